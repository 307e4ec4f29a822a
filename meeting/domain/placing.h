#pragma once

#include "meeting/domain/entrant.h"
#include "meeting/domain/meetdata.h"

#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace dovrin::meeting {

/// The stored attempt marks (AtlD31) of a field round by athlete number, best first.
using AttemptMarks = QHash<long long, std::vector<double>>;

/// The place points of `place` at this meeting: those of the points table for the places it scores
/// (AtlD00.Aantplk, at most 20), 0 for any other.
double placePointsOf(const CaptureData &data, int place);

/// Whether two rows hold the same valid performance.
bool hasEqualPerformances(const std::vector<Entrant> &rows);

/// The symbols of the record sets a performance at `place` equals or betters: a field mark from the
/// record up, a time from it down; a new event's first record goes to its winner only.
QString recordMarksOf(const std::vector<ItemRecordSet> &sets, bool field, int place, double performance);

/// The count-back of two equal marks of a horizontal jump or a throw: the athletes' attempts in `attempts`,
/// best first, compared one by one. Above 0 when `a`'s are the better, below 0 when `b`'s, 0 when they
/// are equal or either athlete has none on file.
int compareByAttempts(const AttemptMarks &attempts, long long a, long long b);

/// Orders the rows for placing: rows with a result first, then table points, then performance (the
/// longest first in a field item); equal field marks then by their next-best attempts in `attempts`
/// (compareByAttempts).
/// Returns, for a field item, the runs of shown rows (indexes, in place order) still equal after that.
std::vector<std::vector<int>> sortForPlacing(std::vector<Entrant> &rows, bool field, const AttemptMarks &attempts);

/// The shown rows in their order: each with a result gets the place points of its place (and that place,
/// unless the places stand as given); one without loses place and points. Each row's record marks are
/// set; returns whether any row holds one.
bool scoreShownRows(std::vector<Entrant> &rows, const CaptureData &data, const std::vector<ItemRecordSet> &sets,
                    bool field, bool placesGiven);

/// The place points of the shown rows placed at `place`: one value for all of them, the points typed by
/// hand for one of them (those of the rows that held the place before `joined` came to it first), else
/// each a share of the points of the places they hold together.
void scorePlace(std::vector<Entrant> &rows, const CaptureData &data, double place, int joined = -1);

/// Points typed for the row at `index` (empty clears them): they become the points of every shown row
/// of its place; cleared, the place's share stands again. Returns how many rows carry them.
int givePlacePoints(std::vector<Entrant> &rows, const CaptureData &data, int index, std::optional<double> points);

/// The shown rows whose performance scores `mostPoints` or more by `pointsOf`.
std::vector<int> rowsBeyondTable(const std::vector<Entrant> &rows, const std::function<int(double)> &pointsOf,
                                 int mostPoints);

} // namespace dovrin::meeting
