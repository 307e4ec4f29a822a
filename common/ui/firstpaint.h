#pragma once

#include <functional>

class QWidget;

namespace dovrin::ui {

/// When a main form reads its meeting: in its constructor (tests, tools), or once its window has first
/// painted (a program's start, so that the window shows at once).
enum class Opening { AtOnce, AfterFirstPaint };

/// Runs `then` once, right after `window` (or a widget inside it) first paints and the paint is on
/// screen: loading a form's first sight does not need waits for it, so the window shows at once.
/// Nothing runs if the window goes before it paints.
void afterFirstPaint(QWidget *window, std::function<void()> then);

/// With DOVRIN_REPORT_FIRST_PAINT set, prints "painted" and the processor seconds used so far on
/// standard output once `window` has first painted (the start-up benchmark waits for that line).
void reportFirstPaintWhenAsked(QWidget *window);

} // namespace dovrin::ui
