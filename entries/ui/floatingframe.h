#pragma once

#include "common/ui/formfwd.h"

#include <QString>

namespace dovrin::entries {

/// A boxed frame that floats over a page, hidden until the form shows it.
QFrame *floatingFrame(const QString &name, QWidget *page);

/// The text of a floating frame that holds a note alone (a help text, the move question),
/// word-wrapped at `width`.
QLabel *floatingNote(QFrame *frame, int width);

} // namespace dovrin::entries
