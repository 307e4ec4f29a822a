#pragma once

#include "crosscountry/domain/racefile.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <optional>
#include <utility>

namespace dovrin::crosscountry {

/// A race time in whole seconds as "hh:mm:ss", with one leading minus when negative; hours take as many
/// digits as they need.
QString raceTimeText(long long seconds);

/// The time of a finish within the athlete's age group: the master clock reading less the group's delay
/// behind the master clock (its start time of day less the master's start second of the day).
long long raceSeconds(const QString &finish, const QString &groupStart, double masterStart);

/// The first group (in the given Nom order) whose ages hold `age` and whose gender is `storedGender`.
const AgeGroup *matchGroup(const QVector<AgeGroup> &groups, double age, const QString &storedGender);

/// The start times of day of the group clocks, found by the group's Nom: the one reading of the clock grid
/// that the link tab, the reports tab and the race documents share.
class GroupStarts {
public:
    GroupStarts() = default;
    /// The start cells of the clock rows, top to bottom: row i belongs to the group with Nom i + 1.
    explicit GroupStarts(QStringList clockRows) : m_rows(std::move(clockRows)) { }
    /// Empty for a group without a clock row.
    QString of(int nom) const { return nom >= 1 && nom <= m_rows.size() ? m_rows[nom - 1] : QString(); }

private:
    QStringList m_rows;
};

/// One athlete row of the link tab, as its cells read.
struct LinkAthleteRow {
    QString nommer, naam, van, oud, ges, span;
    QString tydIn; ///< finish time copied from the linked place
    QString tydGrp; ///< derived: race time within the group
    QString groep; ///< derived: the group's Nom
    QString begin; ///< derived: the group's start time of day
    long long id = -1;
};

/// One place row of the link tab.
struct LinkPlaceRow {
    QString plek, tyd, opm, nommer, secs;
};

/// Fills the derived cells of every row that fits an age group; a row that fits none keeps them.
/// `language` is the form's: the English form shows "F" for the stored "V".
void deriveGroupTimes(QVector<LinkAthleteRow> &rows, const QVector<AgeGroup> &groups, const GroupStarts &starts,
                      double masterStart, Language language);

/// The questions a link may ask before it moves a link; each returns true for Yes.
struct LinkQuestions {
    /// The athlete is linked already, to place row `placeRow` (1-based, 0 when no place carries him).
    std::function<bool(int placeRow)> athleteLinked;
    /// The place carries another athlete's number.
    std::function<bool(int placeRow, const QString &otherNumber)> placeTaken;
};

/// Links place `p` to athlete `a` (indexes of the data rows). An athlete never holds two places and a place
/// never two athletes: a link that would take either from another row asks first. False when nothing changed.
bool linkPlace(QVector<LinkPlaceRow> &places, QVector<LinkAthleteRow> &athletes, int p, int a,
               const LinkQuestions &ask);

/// A place forgotten at the finish: a row after `p` repeating its place number and time, without an athlete.
bool addPlaceAfter(QVector<LinkPlaceRow> &places, int p);

/// Sorts the athlete rows by the keys of grid column `column`; columns without keys leave the rows as they are.
/// Rows equal in every key keep their order.
void sortLinkAthletes(QVector<LinkAthleteRow> &rows, int column);
/// The same order as row indexes into `rows`, for a grid that moves whole rows; empty when the column has no keys.
QVector<int> linkSortOrder(const QVector<LinkAthleteRow> &rows, int column);

/// The grid rows of the stored places and athletes (Reread); the English form shows "F" for "V".
QVector<LinkPlaceRow> linkPlaceRows(const QVector<Place> &places);
QVector<LinkAthleteRow> linkAthleteRows(const QVector<Athlete> &athletes, Language language);

/// Stores both grids in one write that rolls back whole: the places are rewritten numbered 1.. in grid order;
/// listed athletes keep their records (by id), new rows are added and take their ids. An athlete row left
/// wholly empty is not stored.
/// With `stored` (the listed rows as they were read, by id) only the fields that differ from it are written, so an
/// athlete edited elsewhere since keeps what the grid did not change.
void saveLinkData(RaceFile &race, const QVector<LinkPlaceRow> &places, QVector<LinkAthleteRow> &athletes,
                  Language language, const QHash<long long, LinkAthleteRow> *stored = nullptr);

/// Compares two cells: numbers by value before texts, texts as text.
int compareCells(const QString &a, const QString &b);

} // namespace dovrin::crosscountry
