#pragma once

#include <initializer_list>

class QWidget;

namespace dovrin::ui {

/// Sets the widgets' own font bold (the meeting and owner lines, captions over a column of inputs).
void setBold(std::initializer_list<QWidget *> widgets);

} // namespace dovrin::ui
