/*
 * Lets the user write one text and mail it separately to each address in a list. The list is typed
 * by hand or filled from the marked teams, and sending reads whatever the field holds at that
 * moment. Captions follow the form's language through retranslate, while the user's own texts stay
 * as they are. Cancelling only hides the frame.
 */
#include "entries/ui/generalmailframe.h"

#include "entries/domain/meetdata.h"
#include "entries/domain/teamlistdoc.h"
#include "common/ui/captions.h"
#include "common/ui/mailoutcome.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/panelkeys.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace dovrin::entries {

GeneralMailFrame::GeneralMailFrame(MeetData &data, std::function<Language()> language,
                                   std::function<std::vector<int>()> markedTeams, QWidget *parent)
    : TeamsDialog(u"fraEposA"_qs, data, std::move(language), std::move(markedTeams), parent)
{
    m_toLabel = new QLabel(this);
    m_to = ui::named<QPlainTextEdit>(u"txtEAan"_qs, this);
    m_to->setTabChangesFocus(true);
    m_to->setMaximumHeight(70);
    m_toLabel->setBuddy(m_to);
    makeMessageFields(this, u"txtEopsk"_qs, u"txtEBskp"_qs);
    m_build = button(u"cmdSoek"_qs, this);
    m_send = button(u"cmdEStuur"_qs, this);
    m_cancel = button(u"cmdEKanseleer"_qs, this);
    connect(m_build, &QPushButton::clicked, this, [this] { buildEmailList(); });
    connect(m_send, &QPushButton::clicked, this, [this] { sendGeneralEmail(); });
    connect(m_cancel, &QPushButton::clicked, this, &QWidget::hide);
    ui::holdKeys(this, {.cancel = m_cancel, .first = m_to});

    auto *layout = new QGridLayout(this);
    layout->addWidget(m_toLabel, 0, 0, Qt::AlignTop);
    layout->addWidget(m_to, 0, 1);
    layout->addWidget(m_build, 0, 2, Qt::AlignTop);
    layout->addWidget(m_subjectLabel, 1, 0);
    layout->addWidget(m_subject, 1, 1, 1, 2);
    layout->addWidget(m_messageLabel, 2, 0, Qt::AlignTop);
    layout->addWidget(m_message, 2, 1, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_send);
    buttons->addWidget(m_cancel);
    layout->addLayout(buttons, 3, 1, 1, 2);
    resize(460, 320);

    // The starting heading and message are set here once, not in retranslate, so a later change of
    // language cannot overwrite what the user has typed.
    retranslate();
    m_subject->setText(t(u"Opskrif", u"Heading"));
    m_message->setPlainText(t(u"Boodskap\n", u"Message\n"));
}

void GeneralMailFrame::retranslate()
{
    setWindowTitle(t(u" Algemene E-Pos ", u" General E-Mail ").trimmed());
    ui::setCaptions(m_language(),
                    {{m_toLabel, u"&Aan:", u"&To:"},
                     {m_subjectLabel, u"&Opskrif", u"&Heading"},
                     {m_messageLabel, u"&Boodskap", u"&Message"},
                     {m_build, u"Bou &lys", u"&Get List"},
                     {m_send, u"&Stuur", u"&Send"},
                     {m_cancel, u"&Kanselleer", u"&Cancel"}});
}

void GeneralMailFrame::buildEmailList()
{
    if (!m_data.hasMeeting())
        return;
    try {
        // Replaces the whole field, typed addresses included. The teams are loaded before the
        // field is touched, so a db::Error leaves the old list standing. The entries:: prefix is
        // needed because this method hides the free function of the same name.
        m_to->setPlainText(entries::buildEmailList(loadTeams(m_data.meeting()), m_markedTeams()));
    } catch (const db::Error &e) {
        ui::showError(this, m_language(), e);
    }
}

void GeneralMailFrame::sendGeneralEmail()
{
    const Language l = m_language();
    // Taken once, before the first message goes out, so the loop runs over a fixed list.
    const QStringList addresses = office::splitAddresses(m_to->toPlainText());
    if (addresses.isEmpty()) {
        // An empty list is still handed to m_mail, so its own outcome for a message without
        // addresses is what the user gets to see. No address is named in that report.
        ui::reportMailOutcome(this, l, m_mail.send({QStringList(), m_subject->text(), m_message->toPlainText(), {}}),
                              QString());
        return;
    }
    // One message to each address; each outcome is told, and a refusal does not stop the rest.
    for (const QString &address : addresses)
        ui::reportMailOutcome(this, l, m_mail.send({{address}, m_subject->text(), m_message->toPlainText(), {}}),
                              address);
}

} // namespace dovrin::entries
