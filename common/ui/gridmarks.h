#pragma once

#include <QString>

#include <functional>

namespace dovrin::ui {

class Grid;

/// Ticks the mark cell of a data row ("x") or, when it holds "x", unticks it to `untick` (empty unless the
/// grid's unticked cells hold a space). A row outside the data rows is left alone.
void toggleMark(Grid *grid, int row, int col, const QString &untick = {});

/// Ticks ("x") or clears the mark cell of every data row, as `marked` says for the row, in one batch.
void setMarks(Grid *grid, int col, const std::function<bool(int row)> &marked);

} // namespace dovrin::ui
