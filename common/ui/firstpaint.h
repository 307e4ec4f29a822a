#pragma once

#include <functional>

class QWidget;

namespace dovrin::ui {

/// When a main form reads its meeting: in its constructor (tests, tools), or once its window has first
/// painted (a program's start, so that the window shows at once).
enum class Opening { AtOnce, AfterFirstPaint };

/// Runs `then` once, right after `window` (or a widget inside it) first paints and the paint is on
/// screen: loading a form's first sight does not need waits for it, so the window shows at once.
/// Nothing runs if the window goes before it paints. Then the focus goes to the window's first input
/// unless it is on one (pages kept off until the work is done had none to offer when it showed).
void afterFirstPaint(QWidget *window, std::function<void()> then);

/// The widgets of `window` on screen, scroll bars left out: a window that paints an empty shell first and
/// its page later shows fewer in its first frame than once its data is in.
int controlsOnScreen(const QWidget *window);

/// With DOVRIN_REPORT_FIRST_PAINT set, prints two lines on standard output for the start-up benchmark:
/// "painted" once `window` has first painted, and "shown" once it has painted again after the work
/// waiting for its first paint (its data; at once when there is none). Each gives the processor
/// seconds used until then, the system's monotonic clock in seconds, the window's width and height and
/// its controls on screen (controlsOnScreen), taken when the paint ended, whatever runs before the line is
/// printed.
void reportFirstPaintWhenAsked(QWidget *window);

} // namespace dovrin::ui
