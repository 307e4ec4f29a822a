#pragma once

#include <Qt>

namespace dovrin::ui {

/// A program's help window: a window of its own beside the main form, with a close and a minimise
/// button but no maximise button, since its pages are laid out for one size.
inline constexpr Qt::WindowFlags kHelpWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
    | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint;

} // namespace dovrin::ui
