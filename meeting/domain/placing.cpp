/*
 * Turns a round's performances into an order, places, place points and record marks.
 * sortForPlacing puts the rows in order and reports field ties; scoreShownRows then relies on that
 * order as it counts places from 1. scorePlace and givePlacePoints settle the points of rows that
 * share a place afterwards, with placePointsTyped telling hand-typed points from calculated ones.
 * The rows are changed in place, and hidden rows take no part in the scoring.
 */
#include "meeting/domain/placing.h"

#include "meeting/domain/performance.h"

#include <QSet>

#include <algorithm>

namespace dovrin::meeting {

double placePointsOf(const CaptureData &data, int place)
{
    // The place itself is the index, so its limits are tested before the table is read. With
    // Aantplk at 8, place 9 gives 0.
    return place >= 1 && place <= data.settings.Aantplk && place <= 20 ? data.PlacePoints[size_t(place)] : 0.0;
}

bool hasEqualPerformances(const std::vector<Entrant> &rows)
{
    QSet<double> seen;
    for (const Entrant &e : rows) {
        // Without this test two athletes stored as DNS (0.1) would count as equal performances.
        if (!isValidPerformance(e.performance))
            continue;
        if (seen.contains(e.performance))
            return true;
        seen.insert(e.performance);
    }
    return false;
}

QString recordMarksOf(const std::vector<ItemRecordSet> &sets, bool field, int place, double performance)
{
    QString marks;
    if (!isValidPerformance(performance))
        return marks;
    for (const ItemRecordSet &set : sets) {
        if (!set.record || *set.record <= 0)
            continue;
        const double rec = *set.record;
        bool counts;
        if (isRecordNotSet(rec))
            counts = place == 1; // a new event's first record goes to its winner only
        else
            counts = field ? rec <= performance : rec >= performance;
        if (counts)
            marks += set.Simb;
    }
    return marks;
}

int compareByAttempts(const AttemptMarks &attempts, long long a, long long b)
{
    const auto ia = attempts.constFind(a), ib = attempts.constFind(b);
    if (ia == attempts.cend() || ib == attempts.cend())
        return 0;
    const std::vector<double> &ma = *ia, &mb = *ib;
    for (size_t i = 0; i < std::max(ma.size(), mb.size()); ++i) {
        // A missing attempt counts as 0: after an equal 7.10, a second mark of 6.90 beats an
        // athlete who has no second mark.
        const double x = i < ma.size() ? ma[i] : 0, y = i < mb.size() ? mb[i] : 0;
        if (x != y)
            return x > y ? 1 : -1;
    }
    return 0;
}

std::vector<std::vector<int>> sortForPlacing(std::vector<Entrant> &rows, bool field, const AttemptMarks &attempts)
{
    const auto less = [field, &attempts](const Entrant &a, const Entrant &b) {
        const bool va = isValidPerformance(a.performance), vb = isValidPerformance(b.performance);
        if (va != vb)
            return va;
        // Missing table points count as 0, so where no row has them the performance decides.
        const double pa = a.tablePoints.value_or(0), pb = b.tablePoints.value_or(0);
        if (pa != pb)
            return pa > pb;
        if (a.performance != b.performance)
            return field ? a.performance > b.performance : a.performance < b.performance;
        return va && compareByAttempts(attempts, a.number, b.number) > 0;
    };
    sortRows(rows, less);
    // Field rows still equal after that: their order is the entry order, which the official sets right.
    std::vector<std::vector<int>> ties;
    if (!field)
        return ties;
    int before = -1;
    for (int i = 0; i < int(rows.size()); ++i) {
        const Entrant &e = rows[size_t(i)];
        if (e.hidden || !isValidPerformance(e.performance))
            continue;
        // The rows are already sorted, so a shown row that does not come before its successor is
        // equal to it.
        if (before >= 0 && !less(rows[size_t(before)], e)) {
            // Extends a run that ends at the previous row. Equal rows 0, 1 and 2 first give {0,
            // 1}, then 1 is found at the end and the run becomes {0, 1, 2}.
            if (ties.empty() || ties.back().back() != before)
                ties.push_back({before});
            ties.back().push_back(i);
        }
        before = i;
    }
    return ties;
}

bool scoreShownRows(std::vector<Entrant> &rows, const CaptureData &data, const std::vector<ItemRecordSet> &sets,
                    bool field, bool placesGiven)
{
    bool marked = false;
    int place = 1;
    for (Entrant &e : rows) {
        if (e.hidden)
            continue;
        // Kept before the count moves on: points and record marks follow this running place even
        // when e.place stands as given. Rows without a result do not advance it.
        const int given = place;
        e.placePointsTyped = false;
        if (isValidPerformance(e.performance)) {
            if (!placesGiven)
                e.place = place;
            e.placePoints = placePointsOf(data, place);
            ++place;
        } else {
            e.place.reset();
            e.tablePoints.reset();
            e.placePoints.reset();
        }
        e.recordMarks = recordMarksOf(sets, field, given, e.performance);
        marked = marked || !e.recordMarks.isEmpty();
    }
    return marked;
}

void scorePlace(std::vector<Entrant> &rows, const CaptureData &data, double place, int joined)
{
    // Rows placed alike hold the places from theirs on together, as equal marks do, and carry one points
    // value: their share of those places' points, or the points typed by hand for any of them.
    int holders = 0;
    std::optional<double> held, joining;
    for (int i = 0; i < int(rows.size()); ++i) {
        const Entrant &e = rows[size_t(i)];
        if (e.hidden || e.place != place)
            continue;
        ++holders;
        if (!e.placePointsTyped)
            continue;
        // The joining row's typed points are set aside, so they apply only when no row already at
        // the place has typed points.
        if (i == joined)
            joining = e.placePoints;
        else if (!held)
            held = e.placePoints;
    }
    // The place's own typed points stand for a row that joins it.
    const std::optional<double> typed = held ? held : joining;
    if (holders == 0)
        return;
    double shared = 0;
    // Two rows at place 2 hold places 2 and 3; if those score 6 and 5, each row gets 11 / 2 = 5.5.
    for (int p = int(place); p < int(place) + holders; ++p)
        shared += placePointsOf(data, p);
    shared /= holders;
    for (Entrant &e : rows) {
        if (e.hidden || e.place != place)
            continue;
        e.placePoints = typed ? typed : std::optional<double>(shared);
        e.placePointsTyped = typed.has_value();
    }
}

int givePlacePoints(std::vector<Entrant> &rows, const CaptureData &data, int index, std::optional<double> points)
{
    Entrant &e = rows[size_t(index)];
    e.placePoints = points;
    e.placePointsTyped = points.has_value();
    if (!e.place || e.hidden)
        return 1;
    int holders = 0;
    for (Entrant &other : rows) {
        if (other.hidden || other.place != e.place)
            continue;
        ++holders;
        if (points) {
            other.placePoints = points;
            other.placePointsTyped = true;
        } else {
            // The typed marks must go from the whole place before scorePlace runs, or it would
            // take the old typed points as still standing.
            other.placePointsTyped = false;
        }
    }
    if (!points)
        scorePlace(rows, data, *e.place);
    return holders;
}

std::vector<int> rowsBeyondTable(const std::vector<Entrant> &rows, const std::function<int(double)> &pointsOf,
                                 int mostPoints)
{
    std::vector<int> beyond;
    for (int i = 0; i < int(rows.size()); ++i) {
        const Entrant &e = rows[size_t(i)];
        if (!e.hidden && isValidPerformance(e.performance) && pointsOf(e.performance) >= mostPoints)
            beyond.push_back(i);
    }
    return beyond;
}

} // namespace dovrin::meeting
