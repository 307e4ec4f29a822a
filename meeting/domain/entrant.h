#pragma once

#include "common/core/levels.h"

#include <QString>

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace dovrin::meeting {

/// One entrant of the loaded item: an athlete, or a relay team, with what the capture holds of it.
/// The same row serves the entries, the available athletes and the result overview.
struct Entrant {
    long long number = 0; ///< Nommer: team * 1000 + running number; a relay team's own number
    QString firstName, surname; ///< a relay team's name stands as its first name
    QString team; ///< the team's abbreviation
    QString vestNumber; ///< Bnom; a relay team shows its team number
    int heat = 0; ///< Been
    std::optional<double> lane; ///< Baan; none where the file holds none
    Level level = Level::Final; ///< Uvlak
    double performance = 0; ///< Pres: the mark read, a special result's value (0.1 to 0.5), or 0
    std::optional<QString> typed; ///< text typed and not read yet, refused, or a special result's code
    std::optional<int> readAs; ///< a performance read from what was typed: the time separators it is written with
    bool unreadable = false; ///< typed text that could not be read: the save refuses the row
    bool awaitingReading = false; ///< a time copied in from the timing file, read at "Bereken", an edit or the save
    std::optional<double> place; ///< Plek
    std::optional<double> tablePoints; ///< Tpnt: the points placing orders by (the grid's "TVW")
    std::optional<double> placePoints; ///< Pnt
    bool placePointsTyped = false; ///< typed by hand: a place typed after them leaves them
    std::optional<double> wind;
    QString recordMarks; ///< Rk: the symbols of the record sets equalled or bettered
    std::optional<double> curvePoints; ///< Tvw: the points on the item's curve when it was evaluated
    QString personalBest; ///< PB1
    long long storedRow = 0; ///< the rowid it was loaded from; 0 for one not on file
    bool laneInCaption = true; ///< the caption names the lane, as the load shows it
    bool hidden = false; ///< outside the chosen heat
};

/// The rows stably ordered by `less` over their indexes, each row moved once.
template <class IndexLess> void arrangeRows(std::vector<Entrant> &rows, IndexLess less)
{
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), less);
    std::vector<Entrant> arranged;
    arranged.reserve(rows.size());
    for (size_t i : order)
        arranged.push_back(std::move(rows[i]));
    rows = std::move(arranged);
}

/// The rows stably sorted by `less`, each row moved once.
template <class Less> void sortRows(std::vector<Entrant> &rows, Less less)
{
    arrangeRows(rows, [&](size_t a, size_t b) { return less(rows[a], rows[b]); });
}

} // namespace dovrin::meeting
