/*
 * Common ground for the team dialogs: a modeless window, a button maker and the subject and
 * message fields, whose captions are left to the derived class.
 */
#include "entries/ui/teamsdialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace dovrin::entries {

TeamsDialog::TeamsDialog(const QString &name, MeetData &data, std::function<Language()> language,
                         std::function<std::vector<int>()> markedTeams, QWidget *parent)
    : QDialog(parent), FormContext(data, std::move(language)), m_markedTeams(std::move(markedTeams))
{
    setObjectName(name);
    setModal(false);
}

QPushButton *TeamsDialog::button(const QString &name, QWidget *parent)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(name);
    // Buttons in a QDialog are auto-default otherwise, and Enter in a text field could then press
    // one.
    b->setAutoDefault(false);
    return b;
}

void TeamsDialog::makeMessageFields(QWidget *parent, const QString &subjectName, const QString &messageName)
{
    m_subjectLabel = new QLabel(parent);
    m_subject = new QLineEdit(parent);
    m_subject->setObjectName(subjectName);
    m_subjectLabel->setBuddy(m_subject);
    m_messageLabel = new QLabel(parent);
    m_message = new QPlainTextEdit(parent);
    m_message->setObjectName(messageName);
    // Tab moves on to the next control instead of typing a tab into the message.
    m_message->setTabChangesFocus(true);
    m_messageLabel->setBuddy(m_message);
}

} // namespace dovrin::entries
