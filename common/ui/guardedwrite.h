#pragma once

#include "common/core/language.h"

#include <functional>

class QWidget;

namespace dovrin::ui {

/// Runs a write of the data layer. When it fails (the write rolled back whole by then) the failure is
/// shown in `l` over `parent` and the result is false, so the caller keeps what the user typed.
bool guardedWrite(QWidget *parent, Language l, const std::function<void()> &write);

} // namespace dovrin::ui
