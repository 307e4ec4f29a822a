#pragma once

#include "core/language.h"
#include "office/mail.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace dovrin::meet {
class MeetData;
} // namespace dovrin::meet

namespace dovrin::entries {

using meet::MeetData;

/// The general e-mail (fraEposA): one message to every address of a list, typed or built from the
/// marked teams. Hiding it keeps its texts.
class GeneralMailFrame : public QDialog {
    Q_OBJECT
public:
    GeneralMailFrame(MeetData &data, std::function<Language()> language, std::function<std::vector<int>()> markedTeams,
                     QWidget *parent = nullptr);

    void setMailHandOff(office::MailHandOff mail) { m_mail = std::move(mail); }
    void retranslate();

    /// "Bou lys": the addresses of the marked teams.
    void BuildEmailList();
    /// "Stuur": one message to each address of the list, each outcome told.
    void SendGeneralEmail();

private:
    QString t(const char16_t *af, const char16_t *en) const { return dovrin::tr(m_language(), af, en); }

    MeetData &m_data;
    std::function<Language()> m_language;
    std::function<std::vector<int>()> m_markedTeams;
    office::MailHandOff m_mail;

    QLabel *m_toLabel, *m_subjectLabel, *m_messageLabel;
    QPlainTextEdit *m_to, *m_message;
    QLineEdit *m_subject;
    QPushButton *m_build, *m_send, *m_cancel;
};

} // namespace dovrin::entries
