/*
 * Shows one framed page of Afrikaans help lines in a window of its own, with a button that closes
 * it. The constructor builds everything once; afterwards only visibility changes. toggleHelp
 * brings the window to the front and then stores the topic, which End and event both test. For
 * topic 5, End hides the page along with the window, and the next show or activation event brings
 * the page back.
 */
#include "utilities/ui/helpform.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace dovrin::utilities {

namespace {
constexpr int kTeamSelectTopic = 5;
}

// Qt::Window keeps this a separate window even when a parent is given; the parent still owns and
// deletes it.
HelpForm::HelpForm(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(u"frmHelpA"_qs);
    setWindowTitle(u"Dovrin Sport - Help"_qs);
    auto *layout = new QVBoxLayout(this);
    m_teamsFrame = new QGroupBox(u" Spankies "_qs, this);
    m_teamsFrame->setObjectName(u"fra5"_qs);
    auto *lines = new QVBoxLayout(m_teamsFrame);
    const char16_t *texts[] = {
        u"",
        u"",
        u"",
        u"Eers word die minimum Seuns/Dogters gekies en dan word die res gevul ongeag van geslag.",
        u"As maksimum items per atleet toegepas word. dan word beste items vvolgens tabel toegepas.",
        u"Sluit reserwe in sal 1 meer atleet kies as wat vir die item van toepassing is.",
        u" Minstems 1 atleet per item sal rekordstel inligting ignoreer as geen atleet aan vereiste voldoen nie.",
        u"As minimum tabelpunte gebruik word mag die span kleiner wees as wat aangevra is.",
    };
    for (int i = 0; i < int(std::size(texts)); ++i) {
        auto *text = new QLabel(QString::fromUtf16(texts[i]), m_teamsFrame);
        text->setObjectName(u"txtHelp"_qs + QString::number(i));
        text->setWordWrap(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        lines->addWidget(text);
    }
    lines->addStretch();
    layout->addWidget(m_teamsFrame, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_end = new QPushButton(u"&Einde"_qs, this);
    m_end->setObjectName(u"cmdEnd"_qs);
    buttons->addWidget(m_end);
    layout->addLayout(buttons);
    connect(m_end, &QPushButton::clicked, this, &HelpForm::End);
    resize(520, 360);
}

void HelpForm::toggleHelp(int topic)
{
    show();
    raise();
    activateWindow();
    // Stored after show(), so a show event sent by that call still sees the previous topic.
    m_topic = topic;
}

void HelpForm::End()
{
    if (m_topic == kTeamSelectTopic)
        m_teamsFrame->hide();
    // Hides without deleting: the widgets and m_topic stay as they are for the next toggleHelp.
    hide();
}

bool HelpForm::event(QEvent *e)
{
    // Its page comes back whenever the window is shown or made active again.
    if ((e->type() == QEvent::Show || e->type() == QEvent::WindowActivate) && m_topic == kTeamSelectTopic) {
        m_teamsFrame->show();
        m_teamsFrame->raise();
    }
    return QWidget::event(e);
}

} // namespace dovrin::utilities
