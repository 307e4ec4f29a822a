#pragma once

#include <vector>

namespace dovrin::entries {

/// One above the highest `Nommer` of the rows, 1 for none: the number a new team, or a team's new
/// athlete, gets.
template <typename Row> int nextNumber(const std::vector<Row> &rows)
{
    int next = 1;
    for (const Row &r : rows)
        if (r.Nommer >= next)
            next = r.Nommer + 1;
    return next;
}

} // namespace dovrin::entries
