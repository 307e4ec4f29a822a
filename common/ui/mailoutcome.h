#pragma once

#include "core/language.h"
#include "office/mail.h"

class QWidget;

namespace dovrin::ui {

/// The text that tells the user what became of one message: handed to the mail program, or the
/// error form "Fout: n terwyl pos gestuur was." with the reason, naming the address or file.
QString mailOutcomeText(Language l, const office::MailResult &result, const QString &address);

/// Shows that text in a message box, as information or as a warning.
void reportMailOutcome(QWidget *parent, Language l, const office::MailResult &result, const QString &address);

} // namespace dovrin::ui
