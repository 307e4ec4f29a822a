#pragma once

#include "common/core/language.h"
#include "common/office/mail.h"

class QWidget;

namespace dovrin::ui {

/// The text that tells the user what became of one message: handed to the mail program, or a first
/// line that says in words what failed (naming the address), with the particulars after it.
QString mailOutcomeText(Language l, const office::MailResult &result, const QString &address);

/// Shows that text in a message box, as information or as a warning.
void reportMailOutcome(QWidget *parent, Language l, const office::MailResult &result, const QString &address);

} // namespace dovrin::ui
