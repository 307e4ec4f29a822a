#pragma once

#include "core/language.h"

#include <QString>

class QWidget;

namespace dovrin::ui {

/// A warning in the form's language whose library text (a reader's reason, say) is shown only in
/// the box's details, under "Besonderhede..." / "Show Details...".
void warnWithDetails(QWidget *parent, Language l, const QString &text, const QString &details);

} // namespace dovrin::ui
