#pragma once

#include <QSize>

class QLabel;
class QWidget;

namespace dovrin::ui {

/// The size a window opens at where `available` is the usable part of its screen: its design size,
/// grown towards a larger screen so lists and grids get the room, never below its minimum and never
/// beyond the screen.
QSize openingSize(QSize design, QSize minimum, QSize available);

/// Sizes a window before it first shows so that it lies whole on the usable part of its screen:
/// a main window centred there, a dialog over its parent. Given `keepClear` (the button that opened
/// the window, say), the window goes where it leaves that control uncovered if the screen has room.
void fitToScreen(QWidget *window, const QWidget *keepClear = nullptr);

/// A label that shows data (a name, a file) takes the width its layout gives and never widens its
/// window; a text it cuts is shown whole in its tooltip.
void showsData(QLabel *label);

/// The suite's layout rules for every window of the running program: each window opens fitted to
/// its screen (fitToScreen) and every table sizes its columns to its contents (ColumnFit).
/// runProgram installs them once.
void installLayoutRules();

} // namespace dovrin::ui
