#pragma once

#include "entries/ui/formcontext.h"
#include "common/office/mail.h"
#include "common/ui/formfwd.h"

#include <QDialog>

#include <functional>
#include <vector>

namespace dovrin::entries {

/// A dialog of the Spanne tab that works on the marked teams and hands a message to the mail program.
/// It stays open beside the form, so the user can change the teams or the text and send again.
class TeamsDialog : public QDialog, protected FormContext {
public:
    /// For tests: where the messages are handed.
    void setMailHandOff(office::MailHandOff mail) { m_mail = std::move(mail); }

protected:
    /// `markedTeams` gives the numbers of the teams marked on the Spanne tab, in grid order.
    TeamsDialog(const QString &name, MeetData &data, std::function<Language()> language,
                std::function<std::vector<int>()> markedTeams, QWidget *parent);

    /// A command button that Enter does not press, so typing a message never sends it.
    QPushButton *button(const QString &name, QWidget *parent);
    /// The message's subject and text, each with its caption as buddy, made in `parent`.
    void makeMessageFields(QWidget *parent, const QString &subjectName, const QString &messageName);

    std::function<std::vector<int>()> m_markedTeams;
    office::MailHandOff m_mail;
    QLabel *m_subjectLabel = nullptr, *m_messageLabel = nullptr;
    QLineEdit *m_subject = nullptr;
    QPlainTextEdit *m_message = nullptr;
};

} // namespace dovrin::entries
