#pragma once

#include "common/core/language.h"

class QMessageBox;

namespace dovrin::ui {

/// Runs a box built for its own buttons or details so that every button speaks `l`: the standard
/// buttons and the details button, before and after the details are opened. Returns exec()'s value.
/// With DOVRIN_REPORT_MESSAGES set (the tests that start a program), the box's text is printed on
/// standard output as one line, "message " and the text, and its default button is pressed at once.
int execBox(QMessageBox &box, Language l);

} // namespace dovrin::ui
