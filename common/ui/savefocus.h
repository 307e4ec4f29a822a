#pragma once

class QAbstractButton;
class QWidget;

namespace dovrin::ui {

/// After `save` has run (pressed by its mnemonic, clicked or by Ctrl+S), the focus goes back to the
/// control the user was in before the button took it (the grid of a cell being typed), even when a
/// message box the save showed handed it to the button on closing. A save that put the focus
/// somewhere else itself keeps it there.
void returnFocusAfter(QAbstractButton *save);

/// Where the focus comes back to after a save from `w`: a cell's editor stands for its grid, as the
/// editor closes.
QWidget *focusReturnPoint(QWidget *w);

} // namespace dovrin::ui
