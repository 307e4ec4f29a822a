/*
 * Builds the texts behind the race stickers: grid rows for one team's athletes, the lines of a
 * single sticker, the rows of a test page and the path of the document. The functions keep no
 * state and can be called in any order.
 */
#include "crosscountry/domain/stickers.h"

#include "common/core/athlete.h"
#include "common/core/numbers.h"

#include <QDir>

#include <algorithm>

namespace dovrin::crosscountry {

QVector<StickerAthleteRow> stickerAthleteRows(const QVector<Athlete> &all, int team)
{
    QVector<StickerAthleteRow> rows;
    for (int i = 0; i < all.size(); ++i) {
        const Athlete &a = all[i];
        if (a.span != team)
            continue;
        StickerAthleteRow r;
        r.name = a.naam + u' ' + a.van;
        r.genderAge = (a.ges == u"M" ? u"S - "_qs : u"D - "_qs) + QString::number(a.oud);
        r.number = athleteNumber(team, (long long)leadingNumber(a.nommer));
        // Counts from 0 through all athletes, not through the team, so it indexes `all` and not
        // the returned rows.
        r.position = i;
        r.id = a.id;
        rows.push_back(r);
    }
    return rows;
}

QStringList raceStickerLines(const Athlete &a, const std::optional<Team> &team)
{
    return {a.nommer + u" - "_qs + a.naam + u' ' + a.van,
            team ? team->naam + u" ("_qs + team->afkort + u')' : QString(), a.ges + u" - "_qs + QString::number(a.oud)};
}

meet::StickerPage raceStickerTestRows(const meet::LabelLayout &layout)
{
    const int n = std::max(1, layout.perRow());
    // With 8 lines and 2 between, 8 - 4 + 2 + 1 = 7 blanks follow the 3 words; the lower bound
    // keeps one blank.
    const int blanks = std::max(0, layout.lines() - 4 + layout.between()) + 1;
    meet::StickerPage rows;
    for (int r = 0; r < 3; ++r) {
        for (const char16_t *word : {u"Naam", u"Span", u"Geslag"})
            rows.push_back(meet::sameOnEachSticker(n, QString::fromUtf16(word)));
        for (int b = 0; b < blanks; ++b)
            rows.push_back(meet::sameOnEachSticker(n, {}));
    }
    return rows;
}

QString stickerDocumentPath(const QString &programFolder) { return QDir(programFolder).filePath(u"Plak.doc"_qs); }

} // namespace dovrin::crosscountry
