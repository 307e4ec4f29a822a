#pragma once

#include "common/ui/grid.h"

#include <iterator>
#include <type_traits>

namespace dovrin::ui {

/// No row keys: see fillRows.
struct NoRowKey { };

/// Makes the grid's data rows those of `rows` in one batch: each row's texts from `cells(row)` and,
/// where `key` is given, the key (a rowid) that a write finds the row by from `key(row)`.
template <typename Rows, typename Cells, typename Key = NoRowKey>
void fillRows(Grid *grid, const Rows &rows, Cells &&cells, Key &&key = {})
{
    const Grid::Batch batch(grid);
    grid->setRows(int(std::size(rows)) + 1);
    int r = 0;
    for (const auto &row : rows) {
        grid->setRowTexts(++r, cells(row));
        if constexpr (!std::is_same_v<std::decay_t<Key>, NoRowKey>)
            grid->setRowKey(r, key(row));
    }
}

} // namespace dovrin::ui
