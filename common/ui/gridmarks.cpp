/*
 * Marks are plain cell texts: both functions write "x" or an unticked text into data rows, which
 * start at 1 below the heading row.
 */
#include "common/ui/gridmarks.h"

#include "common/ui/grid.h"

namespace dovrin::ui {

namespace {

const QString kTick = QStringLiteral("x");

} // namespace

void toggleMark(Grid *grid, int row, int col, const QString &untick)
{
    if (row < 1 || row >= grid->rows())
        return;
    // Only an exact "x" counts as ticked; a space becomes "x".
    grid->setTextMatrix(row, col, grid->textMatrix(row, col) == kTick ? untick : kTick);
}

void setMarks(Grid *grid, int col, const std::function<bool(int row)> &marked)
{
    const Grid::Batch batch(grid);
    for (int r = 1; r < grid->rows(); ++r)
        grid->setTextMatrix(r, col, marked(r) ? kTick : QString());
}

} // namespace dovrin::ui
