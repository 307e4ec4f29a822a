#pragma once

class QString;
class QWidget;

namespace dovrin::ui {

/// Names every cell editor of the program's grids by its column's heading once it takes the focus,
/// so that a screen reader says "Van" while a surname is typed, not "text". The heading is the one the
/// grid shows, in the form's language. Installed once for the whole program; calling it again does
/// nothing.
void nameCellEditors();

/// The name of the cell editor `w` (or a field inside one) stands for, from its grid's heading (in a
/// grid without a heading row, the caption its row begins with); empty where `w` is no cell editor or
/// its column has no heading.
QString cellEditorName(const QWidget *w);

} // namespace dovrin::ui
