#pragma once

#include "crosscountry/domain/linkdata.h"
#include "crosscountry/domain/racefile.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace dovrin::crosscountry {

/// One finisher of the reports tab, as its cells read.
struct Finisher {
    QString nommer, naam, van, oud;
    QString ges; ///< as the form shows it
    QString span, klaar;
    QString tyd, groep, begin; ///< derived, or as stored when no age group fits
    QString gsek; ///< race seconds; empty when no age group fits
    QString tot, gesPlace, grp, punte;
    bool hasGroup() const { return !gsek.isEmpty(); }
};

struct MedalRow {
    QString span;
    int gold = 0, silver = 0, bronze = 0;
    int total() const { return gold + silver + bronze; }
};

struct FinisherData {
    QVector<Finisher> rows;
    QVector<MedalRow> teams; ///< every team with a finisher, in the order its first finisher stands
};

/// Every athlete with a finish time (more than three characters), in the given order, with its age group,
/// the group's start and the race time.
FinisherData readFinishers(const QVector<Athlete> &athletes, const QVector<AgeGroup> &groups, const GroupStarts &starts,
                           double masterStart, Language language);

enum class Ranking { Total = 0, Gender = 1, Group = 2, Medals = 3 };

/// Orders the finishers and numbers their places for one kind of result; the group ranking also gives points
/// (the group's first-place points, one less for each place) and the medal ranking counts and orders medals.
/// A finisher without an age group comes last and gets no group place and no points.
void rankFinishers(FinisherData &data, Ranking ranking, const QVector<AgeGroup> &groups);

enum class Standing { ByGroup, ByGender, Total };

/// A team's points in one standing; `groep` and `ges` are empty where the standing has no such key.
struct TeamPoints {
    QString groep, ges, span;
    double punte = 0;
};

/// The sums of the finishers' points per team, in the order of the standing.
QVector<TeamPoints> sumTeamPoints(const QVector<Finisher> &rows, Standing standing);

} // namespace dovrin::crosscountry
