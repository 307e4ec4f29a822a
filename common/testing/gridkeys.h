#pragma once

#include "ui/grid.h"

#include <QTest>

namespace dovrin::test {

/// Space on a cell of a grid's data row, as a user ticks it from the keyboard: the grid takes the focus
/// and the row becomes current first.
inline void pressSpaceOn(ui::Grid *grid, int row, int col = 0)
{
    grid->setFocus();
    grid->setCurrentDataRow(row, col);
    QTest::keyClick(grid, Qt::Key_Space);
}

} // namespace dovrin::test
