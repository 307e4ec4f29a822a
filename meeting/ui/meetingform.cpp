/*
 * Builds the main window of the meeting program: five tab pages that work on one capture session,
 * with a heading line above them and a status line below. The constructor makes the widgets, then
 * either opens the meeting at once or shows the window with its tabs off and opens it after the
 * first paint. Until m_open is true, retranslate sets captions only; from then on it refills the
 * item list and the item as well. A change of item settles unsaved work first, then openItem reads
 * the programme again before it loads the row.
 */
#include "meeting/ui/meetingform.h"

#include "meeting/ui/attemptspanel.h"
#include "meeting/ui/controls.h"
#include "meeting/ui/helpform.h"
#include "meeting/ui/recordspage.h"
#include "meeting/ui/roundpages.h"

#include "common/ui/grid.h"
#include "common/ui/formkeys.h"
#include "common/ui/lineup.h"
#include "common/ui/messages.h"
#include "common/ui/preview/previewform.h"
#include "common/ui/tabkeys.h"
#include "common/ui/unsavedwork.h"
#include "common/ui/windowfit.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTime>
#include <QTimer>

#include <map>

namespace dovrin::meeting {

namespace {

// The option buttons that share a parent are one choice: Tab enters it once, on the choice made,
// wherever its buttons stand among the other controls.
void oneTabStopPerOptionGroup(QWidget *form)
{
    std::map<QWidget *, QButtonGroup *> groups;
    for (QRadioButton *b : form->findChildren<QRadioButton *>()) {
        // Buttons that already have a group, or that do not exclude each other, keep the behaviour
        // they were given.
        if (b->group() || !b->autoExclusive())
            continue;
        // A parent met for the first time gets a null entry here, and the reference puts the new
        // group into the map. The parent widget owns the group, so it outlives this map.
        QButtonGroup *&group = groups[b->parentWidget()];
        if (!group)
            group = new QButtonGroup(b->parentWidget());
        group->addButton(b);
    }
    // A second loop, because a group is complete only after every button has been visited.
    for (const auto &[parent, group] : groups)
        ui::oneTabStop(group);
}

} // namespace

MeetingForm::MeetingForm(const ui::ModuleStart &start, QWidget *parent, ui::Opening opening)
    : ui::BilingualForm(start.language, parent), m_start(start)
{
    setObjectName(u"frmAfr4"_qs);
    m_session.language = start.language;
    auto *top = new QVBoxLayout(this);
    auto *head = new QHBoxLayout;
    m_meet = ui::named<QLabel>(u"lblMeet"_qs, this);
    m_owner = ui::named<QLabel>(u"lblOwner"_qs, this);
    m_language = ui::named<QPushButton>(u"cmdAE"_qs, this);
    m_exit = ui::named<QPushButton>(u"cmdEinde"_qs, this);
    ui::lineUp(head, {m_owner, ui::kStretch, m_meet, ui::kStretch, m_language, m_exit});
    top->addLayout(head);
    m_tabs = ui::named<QTabWidget>(u"TabHoof"_qs, this);
    auto *listPage = new QWidget;
    auto *capturePage = new QWidget;
    // Titles stay empty until retranslate sets them by index 0 to 4, so the order of the addTab
    // calls must match the order of the titles there.
    m_tabs->addTab(listPage, {});
    m_tabs->addTab(capturePage, {});
    m_drawPage = new DrawPage(m_session);
    m_drawPage->setPreview([this] { return previewForm(); });
    m_drawPage->setStatus([this](const BiText &done) { showStatus(done); });
    m_standingsPage = new StandingsPage(m_session, [this] { return previewForm(); });
    m_tabs->addTab(m_drawPage, {});
    m_tabs->addTab(m_standingsPage, {});
    m_recordsPage = new RecordsPage(m_session);
    m_recordsPage->setStatus([this](const BiText &found) { showStatus(found); });
    m_tabs->addTab(m_recordsPage, {});
    // Connected after the pages are added, since adding the first tab already changes the current
    // index. Pages are compared by widget, so this does not depend on their position.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        if (m_tabs->widget(index) == m_recordsPage)
            m_recordsPage->fillSets();
        // The next round is named by the number the programme on file gives it.
        if (m_tabs->widget(index) == m_drawPage && m_open)
            followProgramme();
    });
    top->addWidget(m_tabs);
    // One line: what the last write stored, so a save is never silent.
    m_status = ui::named<QLabel>(u"lblStatus"_qs, this);
    ui::makeStatusLine(m_status);
    ui::showsData(m_status);
    top->addWidget(m_status);
    // What one page did is no news on another.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { showStatus({}); });
    buildItemListPage(listPage);
    buildCapturePage(capturePage);
    ui::orderTabsByLayout(capturePage);
    keepFocusInWork();
    // Needs the item list and capture pages built already: it sets up all four help buttons but
    // makes only the last two.
    buildHelp();
    m_het[0]->setChecked(true);
    // Runs when the pages are complete, because the search finds only buttons that already stand
    // below the form.
    oneTabStopPerOptionGroup(this);

    connect(m_language, &QPushButton::clicked, this, [this] { switchLanguage(); });
    // The pages' letters are all taken by their buttons: Ctrl+1 to Ctrl+5 open them.
    ui::switchTabsByKeys(m_tabs);
    m_unsaved = new ui::UnsavedWork(this, [this] { return language(); });
    m_unsaved->setDirtyCheck([this] { return m_session.hasUnsavedChanges(); });
    // save() returns nothing, so success is judged by whether the session still has unsaved
    // changes afterwards.
    m_unsaved->setSave([this] {
        save();
        return !m_session.hasUnsavedChanges();
    });
    m_unsaved->setSubject([this] { return m_itemHeading0->text(); });
    setUnsavedWork(m_unsaved);
    connect(m_exit, &QPushButton::clicked, this, [this] { requestEnd(); });
    ui::BilingualForm::addSaveShortcut(this, m_save);

    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this,
            [this] { m_clock->setText(QLocale().toString(QTime::currentTime(), u"HH:mm:ss"_qs)); });
    m_timer->start();

    m_owner->setText(start.owner);
    // With AtOnce the constructor returns only after the open was tried and its problems were
    // shown.
    if (opening == ui::Opening::AtOnce) {
        openMeeting();
    } else {
        // Reading a large meeting takes a while: the window shows first, its pages off until then.
        m_tabs->setEnabled(false);
        // Gives the waiting window its captions. m_open is still false, so no item list or item is
        // asked for yet.
        retranslate();
        ui::afterFirstPaint(this, [this] { openMeeting(); });
    }
}

void MeetingForm::openMeeting()
{
    m_open = m_session.open(m_start.programFolder);
    // Problems are shown whatever open returned. After a failed open the caption is empty, the
    // tabs stay off and retranslate skips the lists.
    for (const OpenProblem &p : m_session.data.problems())
        ui::showError(this, language(), p.error);
    m_meet->setText(m_open ? m_session.data.settings.caption() : QString());
    m_tabs->setEnabled(m_open);
    // The first table-points column shows only for tables 1 and 3; the second never.
    m_entries->setColHidden(entryColumn::TablePoints,
                            !(m_session.data.settings.Tabel == 1 || m_session.data.settings.Tabel == 3));
    // Shows the item list and the first item too.
    retranslate();
    // The official starts by picking an item; the language button must not take the first Space.
    m_items->setFocus();
}

void MeetingForm::showStatus(const BiText &done)
{
    // Kept in both languages, so that retranslate can show the same message again after a language
    // switch.
    m_statusText = done;
    // A line cleared is no news a reader must hear again.
    const QString text = done.in(language());
    ui::showStatus(m_status, text, text.isEmpty() ? ui::Announce::OnChange : ui::Announce::Again);
}

QString MeetingForm::statusText() const { return m_status->text(); }

void MeetingForm::followItemRow(ui::Grid *list)
{
    list->setRowGuard([this](int, int) { return settleUnsaved(); });
    connect(list, &ui::Grid::currentRowChanged, this, [this](int row, int) {
        // Skips row changes made while the form fills its grids, the heading row 0, and the row of
        // the item already loaded; making that row current must not load the item a second time.
        if (m_filling || row < 1 || row == m_session.currentItemRow)
            return;
        openItem(row); // the row guard settled what was typed
    });
}

void MeetingForm::buildHelp()
{
    m_help = new HelpForm(this);
    // The draw and standings pages are built apart; their help buttons belong to this form.
    m_helpButtons[2] = ui::named<QPushButton>(u"cmdHelp2"_qs, m_drawPage);
    // The button moves into the frame only when the frame exists and has a box layout, which is
    // also what makes the static_cast below valid. Otherwise it stays a child of the draw page.
    if (auto *draw = m_drawPage->findChild<QWidget *>(u"fraLoot"_qs);
        draw && qobject_cast<QBoxLayout *>(draw->layout())) {
        m_helpButtons[2]->setParent(draw);
        static_cast<QBoxLayout *>(draw->layout())->insertWidget(0, m_helpButtons[2], 0, Qt::AlignRight);
    }
    m_helpButtons[3] = ui::named<QPushButton>(u"cmdHelp5"_qs, m_standingsPage);
    if (auto *box = qobject_cast<QBoxLayout *>(m_standingsPage->layout()))
        box->insertWidget(0, m_helpButtons[3], 0, Qt::AlignRight);
    // Help topics by button index; they are not the same numbers, as button 3 opens topic 5.
    const int topics[] = {0, 1, 2, 5};
    for (int i = 0; i < 4; ++i) {
        m_helpButtons[i]->setFixedWidth(32);
        // The topic is copied into the handler, because the loop variable and the array are gone
        // by the time of a click.
        connect(m_helpButtons[i], &QPushButton::clicked, this, [this, topic = topics[i]] { toggleHelp(topic); });
    }
    connect(m_tabs, &QTabWidget::currentChanged, m_help, &QWidget::hide);
}

void MeetingForm::toggleHelp(int topic)
{
    // An open help window is closed even when it shows another topic; the next click opens the
    // topic of the button pressed.
    if (m_help->isVisible()) {
        m_help->hide();
        return;
    }
    m_help->setTopic(topic);
    m_help->show();
    m_help->raise();
}

// The attempts panel goes first. When it refuses, the question about unsaved results is not asked
// and the caller must stay where it is.
bool MeetingForm::settleUnsaved() { return m_attemptsPanel->settle() && m_unsaved->resolve(); }

bool MeetingForm::goToItem(int row)
{
    // Rows count from 1, so with 30 items 1 to 30 pass. The check precedes settleUnsaved, so a row
    // outside the list raises no question. False can also mean that the item has left the
    // programme.
    if (row < 1 || row > int(m_session.items.size()))
        return false;
    return settleUnsaved() && openItem(row);
}

// The row must lie within the list shown, as it is used as an index unchecked. The picked item is
// copied because followProgramme may replace the list: picked at row 4 and now standing at row 6,
// it is loaded from row 6. When it is gone, the item loaded before stays.
bool MeetingForm::openItem(int row)
{
    // The item picked on the list shown, wherever the programme on file puts it now.
    const ItemListRow picked = m_session.items[size_t(row - 1)];
    // The result is ignored here: it tells about the item loaded now, not about the one picked.
    followProgramme();
    row = m_session.itemRowOf(picked.Verw, picked.UVlak);
    if (row == 0)
        return false;
    m_session.loadItemForCapture(row);
    showStatus({});
    showItem();
    return true;
}

bool MeetingForm::followProgramme()
{
    const ProgrammeFollow follow = m_session.followProgramme();
    if (!follow.changed)
        return m_session.currentItem() != nullptr;
    // The list is shown anew before the message, so the numbers named in it match the window
    // behind.
    showItemList();
    QStringList rows;
    for (const ProgrammeMove &m : follow.moved)
        rows << (m.dayNow != m.dayBefore ? t(u"%1: nou item %2 op dag %3", u"%1: now event %2 on day %3")
                                               .arg(m.caption, m.numberNow)
                                               .arg(m.dayNow)
                                         : t(u"%1: nou item %2", u"%1: now event %2").arg(m.caption, m.numberNow));
    for (const QString &gone : follow.gone)
        rows << t(u"%1: nie meer op die program nie", u"%1: no longer on the programme").arg(gone);
    // A programme that changed without moving or removing a listed item refreshes the list without
    // a message.
    if (!rows.isEmpty())
        ui::informAbout(this, language(),
                        t(u"'n Ander program het die program in %1 (tabel AtlD40) verander. Die itemlys is weer "
                          u"gelees; hierdie items het 'n ander nommer of plek:",
                          u"Another program changed the programme in %1 (table AtlD40). The event list was read "
                          u"again; these events have another number or place:")
                            .arg(m_session.data.activeDataPath()),
                        rows,
                        follow.loadedGone ? t(u"Die item op die skerm is nie meer op die program nie; wat getik is, "
                                              u"bly op die skerm.",
                                              u"The event on screen is no longer on the programme; what was typed "
                                              u"stays on screen.")
                                          : QString());
    // The loaded item gets its new heading and document name without being loaded again. When it
    // has left the programme there is no current item, and the old headings stay.
    if (const ItemListRow *item = m_session.currentItem()) {
        const QString heading = m_session.itemCaption(*item, language());
        m_itemHeading0->setText(heading);
        m_itemHeading1->setText(heading);
        m_documentName->setText(m_session.itemDocumentName(language()));
        m_drawPage->itemLoaded(heading);
    }
    return m_session.currentItem() != nullptr;
}

// The draw and standings pages reach this one form through their callbacks. It gets the language
// as a function, so it can ask for the current one after a switch.
ui::PreviewForm *MeetingForm::previewForm()
{
    if (!m_preview)
        m_preview = new ui::PreviewForm(
            ui::PreviewProgram::ZAV4, [this] { return language(); }, this);
    return m_preview;
}

void MeetingForm::retranslate()
{
    // Set first, because the captions and headings made below are taken from the session in its
    // language.
    m_session.language = language();
    setObjectName(language() == Language::Afrikaans ? u"frmAfr4"_qs : u"frmEng4"_qs);
    setWindowTitle(t(u"Dovrin Sport - Tydens die Byeenkoms", u"Dovrin Sport - During the Meeting"));
    m_language->setText(t(u"En&gels", u"&Afrikaans"));
    m_exit->setText(t(u"E&inde", u"E&xit"));
    m_tabs->setTabText(0, t(u"Itemlys", u"Item List"));
    m_tabs->setTabText(1, t(u"Invoer", u"Capture"));
    m_tabs->setTabText(2, t(u"Lotingskaart", u"Draw Sheet"));
    m_tabs->setTabText(3, t(u"Puntestand / Rugsteun", u"Scores / Backup"));
    m_tabs->setTabText(4, t(u"Rekord opdatering", u"Record Update"));
    ui::showTabKeys(m_tabs);
    m_recordsPage->retranslate(language());
    m_recordHolder->retranslate(language());
    m_drawPage->retranslate(language());
    m_standingsPage->retranslate(language());
    // Help exists in Afrikaans only.
    for (QPushButton *b : m_helpButtons) {
        b->setText(u"&?"_qs);
        b->setVisible(language() == Language::Afrikaans);
    }
    // The help buttons are hidden now, so a help window left open could no longer be closed with
    // them.
    if (language() != Language::Afrikaans)
        m_help->hide();
    retranslateItemListPage();
    retranslateCapturePage();
    retranslateTimingPanel();
    retranslateAddPanel();
    // Shows the last message in the new language without asking for it to be announced again, as
    // showStatus does.
    ui::showStatus(m_status, m_statusText.in(language()));
    fitSideColumn();
    if (m_open) {
        showItemList();
        showItem();
    }
}

} // namespace dovrin::meeting
