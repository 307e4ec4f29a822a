#pragma once

#include "crosscountry/domain/racefile.h"
#include "common/meet/stickersheet.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

namespace dovrin::crosscountry {

/// A row of the sticker athlete grid: one athlete of the chosen team.
struct StickerAthleteRow {
    QString name; ///< Naam and Van
    QString genderAge; ///< "S - 12" for a stored "M", "D - 11" otherwise, in both forms
    long long number = 0; ///< Nommer + 1000 * team
    int position = 0; ///< the athlete's place among all athletes in Nommer order
    long long id = -1;
};

/// The athletes of `team` out of all athletes (in Nommer order), as the sticker grid lists them.
QVector<StickerAthleteRow> stickerAthleteRows(const QVector<Athlete> &all, int team);

/// The three lines of a race sticker: "23 - Jan Smit", "Team (T)", and the stored gender and age
/// ("M - 12"). Without a team the team line is empty.
QStringList raceStickerLines(const Athlete &a, const std::optional<Team> &team);

/// The test page's rows: three sample rows of "Naam", "Span" and "Geslag" (in both forms), each
/// Hoog + Onder lines deep and at least four.
meet::StickerPage raceStickerTestRows(const meet::LabelLayout &layout);

/// "Plak.doc" in the program folder.
QString stickerDocumentPath(const QString &programFolder);

} // namespace dovrin::crosscountry
