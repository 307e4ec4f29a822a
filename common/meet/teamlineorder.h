#pragma once

#include "common/core/numbers.h"

#include <QString>

#include <algorithm>
#include <array>
#include <vector>

namespace dovrin::meet {

/// Sorts a team's athlete lines by one of the six orders of a team list (0 points; 1 gender, points;
/// 2 surname, name, points; 3 gender, surname, name, points; 4 gender, age, surname, name, points;
/// 5 event). The lines of both team lists hold the surname in column 1, the name in 2, the gender
/// in 4, the age in 5, the event in 6 and the points in 9. Texts compare without case, ages and
/// points from high to low; lines equal on every key keep their order, and an order outside 0..5
/// leaves them as they are.
template <size_t N> void orderTeamLines(std::vector<std::array<QString, N>> &lines, int order)
{
    static_assert(N > 9);
    enum Kind { Text, HighToLow };
    struct Key {
        size_t col;
        Kind kind;
    };
    static const std::vector<Key> keys[6] = {
        {{9, HighToLow}},
        {{4, Text}, {9, HighToLow}},
        {{1, Text}, {2, Text}, {9, HighToLow}},
        {{4, Text}, {1, Text}, {2, Text}, {9, HighToLow}},
        {{4, Text}, {5, HighToLow}, {1, Text}, {2, Text}, {9, HighToLow}},
        {{6, Text}},
    };
    if (order < 0 || order > 5)
        return;
    // The numbers are read once, not at every comparison.
    struct Sortable {
        size_t line;
        double age, points;
    };
    std::vector<Sortable> sortable(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        sortable[i] = {i, leadingNumber(lines[i][5]), leadingNumber(lines[i][9])};
    std::stable_sort(sortable.begin(), sortable.end(), [&](const Sortable &a, const Sortable &b) {
        for (const Key &k : keys[order]) {
            if (k.kind == Text) {
                const int c = QString::compare(lines[a.line][k.col], lines[b.line][k.col], Qt::CaseInsensitive);
                if (c != 0)
                    return c < 0;
            } else {
                const double p = k.col == 5 ? a.age : a.points, q = k.col == 5 ? b.age : b.points;
                if (p != q)
                    return p > q;
            }
        }
        return false;
    });
    std::vector<std::array<QString, N>> sorted;
    sorted.reserve(lines.size());
    for (const Sortable &s : sortable)
        sorted.push_back(std::move(lines[s.line]));
    lines = std::move(sorted);
}

} // namespace dovrin::meet
