#pragma once

#include "common/core/language.h"

class QMessageBox;

namespace dovrin::ui {

/// Runs a box built for its own buttons or details so that every button speaks `l`: the standard
/// buttons and the details button, before and after the details are opened. Returns exec()'s value.
int execBox(QMessageBox &box, Language l);

} // namespace dovrin::ui
