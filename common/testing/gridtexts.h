#pragma once

#include "common/ui/grid.h"

#include <QStringList>

namespace dovrin::test {

/// The texts of a grid's column in its data rows (below the fixed row), top to bottom.
inline QStringList gridColumn(const ui::Grid *grid, int col)
{
    QStringList texts;
    for (int r = 1; r < grid->rows(); ++r)
        texts << grid->textMatrix(r, col);
    return texts;
}

/// The texts of one data row of a grid, left to right.
inline QStringList gridRow(const ui::Grid *grid, int row)
{
    QStringList texts;
    for (int c = 0; c < grid->cols(); ++c)
        texts << grid->textMatrix(row, c);
    return texts;
}

} // namespace dovrin::test
