/*
 * Builds the main window of the entries program, loads the meeting data into its tab pages and
 * keeps unsaved edits from being lost. The constructor creates the pages, ties them together
 * through callbacks and runs mainFormLoad and then mainFormActivate, at once or after the first
 * paint. The pages share m_data, so the load opens the meeting before it reads anything else.
 * Team, athlete and sticker layout edits have an UnsavedWork object apiece; row moves, tab
 * changes, the exit button and closing the window ask these and stop on a false answer.
 * Retranslate relabels the form and converts language-dependent cells in place.
 */
#include "entries/ui/entriesform.h"
#include "entries/ui/teamcolumns.h"

#include "entries/domain/eventtext.h"
#include "entries/domain/workbookfile.h"
#include "entries/ui/analysistab.h"
#include "entries/ui/documentedit.h"
#include "entries/ui/drawtab.h"
#include "entries/ui/entrygrid.h"
#include "entries/ui/importtab.h"
#include "entries/ui/generalmailframe.h"
#include "entries/ui/stickerstab.h"
#include "entries/ui/teamlistframe.h"
#include "common/ui/boldtext.h"
#include "common/ui/formkeys.h"
#include "common/ui/grid.h"
#include "common/ui/guardedwrite.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/messages.h"
#include "common/ui/conflictquestion.h"
#include "common/ui/preview/previewform.h"
#include "common/ui/tabkeys.h"
#include "common/ui/unsavedwork.h"
#include "common/ui/windowfit.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace dovrin::entries {

// The order matters: the grids and pages must exist before setUpUnsavedWork hangs guards on them
// and before retranslate labels them. m_shownLanguage starts as the form's own language, so the
// first retranslate sees no change and converts no cells.
EntriesForm::EntriesForm(const ui::ModuleStart &start, QWidget *parent, ui::Opening opening)
    : ui::BilingualForm(start.language, parent), m_start(start), m_shownLanguage(start.language)
{
    setObjectName(u"frmAfr3"_qs);
    resize(1060, 660);

    m_tabs = ui::named<QTabWidget>(u"tabVoor"_qs, this);
    auto *teamsPage = new QWidget;
    auto *athletesPage = new QWidget;
    teamsPage->setObjectName(u"tabSpanne"_qs);
    athletesPage->setObjectName(u"tabAtlete"_qs);
    // Captions stay empty until retranslate sets them. Teams must stay page 0 and athletes page 1,
    // because the tab guards, the Ctrl+S shortcuts and the first two captions use these numbers.
    m_tabs->addTab(teamsPage, QString());
    m_tabs->addTab(athletesPage, QString());
    buildTeamsTab(teamsPage);
    buildAthletesTab(athletesPage);
    // Made without a parent: addTab hands the page to the tab widget, which then deletes it. The
    // import, statistics and sticker pages go the same way.
    m_drawTab = new DrawTab(m_data, [this] { return language(); });
    m_drawTab->setObjectName(u"tabLoting"_qs);
    m_tabs->addTab(m_drawTab, QString());

    m_meet = ui::named<QLabel>(u"lblMeet"_qs, this);
    m_owner = ui::named<QLabel>(u"lblOwner"_qs, this);
    ui::setBold({m_owner, m_meet});
    ui::showsData(m_owner);
    ui::showsData(m_meet);
    m_status = std::make_unique<ui::StatusLine>(this);
    m_language = ui::named<QPushButton>(u"cmdAE"_qs, this);
    m_exit = ui::named<QPushButton>(u"cmdEinde"_qs, this);
    connect(m_language, &QPushButton::clicked, this, [this] { switchLanguage(); });
    connect(m_exit, &QPushButton::clicked, this, [this] {
        if (resolveAllUnsavedWork())
            endProgram();
    });

    auto *bottom = new QHBoxLayout;
    auto *labels = new QVBoxLayout;
    labels->addWidget(m_owner);
    labels->addWidget(m_meet);
    bottom->addLayout(labels, 1);
    bottom->addWidget(m_status->label(), 1);
    bottom->addWidget(m_language);
    bottom->addWidget(m_exit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(bottom);

    // Comes before the statistics page, which takes it in its constructor; the draw page is older
    // and gets it through setPreview below. The language is passed as a function, so that it can
    // be asked again after a switch.
    m_preview = new ui::PreviewForm(
        ui::PreviewProgram::ZAV3, [this] { return language(); }, this);
    m_analysis = new AnalysisTab(
        m_data, [this] { return language(); },
        [this]() -> const std::vector<DrawProgrammeItem> & { return m_drawTab->items(); }, m_preview);
    m_importTab = new ImportTab(m_data, [this] { return language(); });
    // Asked when the import needs a team, so it answers with the row current at that moment and
    // the name and abbreviation as they stand in the grid, saved or not. Row 0 holds the headings,
    // so anything below 1 means no team.
    m_importTab->setTeamSource([this]() -> std::optional<ChosenTeam> {
        const int r = m_teamsTeams->currentDataRow();
        if (r < 1)
            return std::nullopt;
        return ChosenTeam{int(m_teamsTeams->rowKey(r)), m_teamsTeams->textMatrix(r, TeamName),
                          m_teamsTeams->textMatrix(r, TeamAbbreviation)};
    });
    // Called without a team number, so the form stands on the first team after an import.
    m_importTab->setAfterImport([this] { refreshTeamAthleteItems(); });
    m_importTab->setOpener(readWorkbookFile);
    m_tabs->addTab(m_importTab, QString());
    m_tabs->addTab(m_analysis, QString());

    m_drawTab->setPreview(m_preview);
    m_drawTab->setStatusLine([this](const BiText &done) { showStatus(done); });
    m_analysis->setStatusLine([this](const BiText &done) { showStatus(done); });
    m_stickers = new StickersTab(m_data, [this] { return language(); });
    m_stickers->setObjectName(u"tabPlakkers"_qs);
    m_stickers->setPreview(m_preview);
    m_stickers->setStatusLine([this](const BiText &done) { showStatus(done); });
    m_tabs->addTab(m_stickers, QString());
    // Once on the form, where the grid's place in the Tab order is set.
    m_stickers->setTeamGrid(m_stickerTeams);
    // The pages' buttons take every letter: a tab is reached by its number, named in its tooltip;
    // Ctrl for the form's tabs, Alt for those within a page.
    ui::switchTabsByKeys(m_tabs);
    // Found by its object name; if that name changes in the statistics page, the Alt keys are
    // silently not set up.
    if (auto *statistics = m_analysis->findChild<QTabWidget *>(u"tabOntleed"_qs))
        ui::reachTabsByNumber(statistics, Qt::AltModifier);
    // Both frames get this function instead of a list, so they see the marks as they are when they
    // ask.
    const auto marked = [this] { return markedTeams(); };
    m_teamListFrame = new TeamListFrame(
        m_data, [this] { return language(); }, marked, this);
    m_teamListFrame->setPreview(m_preview);
    m_mailFrame = new GeneralMailFrame(
        m_data, [this] { return language(); }, marked, this);
    setUpUnsavedWork();
    retranslate();
    if (opening == ui::Opening::AtOnce) {
        mainFormLoad();
        mainFormActivate();
    } else {
        // Reading a large meeting takes a while: the window shows first, its pages off until then.
        m_tabs->setEnabled(false);
        ui::afterFirstPaint(this, [this] {
            m_tabs->setEnabled(true);
            mainFormLoad();
            mainFormActivate();
        });
    }
}

EntriesForm::~EntriesForm() = default;

// Runs before the first mainFormActivate. The meeting is opened first, since the reads and the
// hasMeeting tests below depend on it.
void EntriesForm::mainFormLoad()
{
    m_data.openMeetData(m_start.programFolder);
    m_data.loadActiveRecordSets();
    m_tabs->setCurrentIndex(0);
    // Back to the values the form starts with, before the grids are filled.
    m_teamMovePending = false;
    m_currentAthleteGender = u" "_qs;
    m_currentAthleteAge = 0;
    m_programmeItemsOnly = false;
    m_data.loadEventDefinitions();
    m_data.loadEventTypes();
    m_data.loadProgrammeItems();
    m_multiEvent->setEnabled(m_data.hasCombinedEvents());
    m_data.loadMeetSettings();
    // The stickers page is loaded with or without a meeting; the team lists and the draw only with
    // one.
    m_stickers->load();
    if (m_data.hasMeeting()) {
        refreshTeamAthleteItems();
        m_drawTab->load();
    }
    // Once, not at every activation: a message box closing must not move the user's browsing.
    m_importTab->showFolder(m_data.folderPaths().importFolder());
    // Without the meeting file nothing here can be edited; say why instead of showing empty lists.
    for (int i = 0; i < m_tabs->count(); ++i)
        m_tabs->widget(i)->setEnabled(m_data.hasMeeting());
    reportOpenProblems();
    warnOfMissingOfficePrograms(this, language(), m_data.folderPaths());
}

// Goes from the outside in: the team decides which athletes are listed, and the athlete whose
// entries are shown.
void EntriesForm::refreshTeamAthleteItems(int standOn)
{
    showTeamFields(standOn);
    fillTeamAthletesGrid();
    fillEntryGrid();
}

void EntriesForm::reportOpenProblems()
{
    for (const OpenProblem &p : m_data.problems())
        ui::showError(this, language(), p.error);
}

// Runs after the load and again whenever the window becomes active with a meeting open. It reads
// the meeting settings again, so the meeting line follows what is stored by then, and it clears
// the mark-all flag before the caption is set.
void EntriesForm::mainFormActivate()
{
    m_owner->setText(m_start.owner);
    // EntryGrid returns early when the colour is the same, so repeating this at each activation
    // redraws nothing.
    m_items->setMarkColour(QColor(255, 180, 180));
    m_relays->setMarkColour(QColor(255, 180, 180));
    m_allTeamsMarked = false;
    m_markTeams->setText(markTeamsCaption());
    m_data.loadMeetSettings();
    m_meet->setText(m_data.hasMeeting() ? m_data.settings().meetingLine() : QString());
    updateCounter();
}

void EntriesForm::showStatus(const BiText &done) { m_status->show(done, language()); }

// Qt sends ActivationChange when the window loses activation too; isActiveWindow lets only the
// gain through.
void EntriesForm::changeEvent(QEvent *event)
{
    ui::BilingualForm::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_data.hasMeeting())
        mainFormActivate();
}

// Needs the draw tab, the status line and the buttons to exist. The later tabs are found with
// indexOf, so their order may change without touching the captions.
void EntriesForm::retranslate()
{
    const Language from = m_shownLanguage, to = language();
    setWindowTitle(t(u"Dovrin Sport - Spanne en Atlete", u"Dovrin Sport - Teams and Athletes"));
    m_tabs->setTabText(0, t(u"Spanne", u"Teams"));
    m_tabs->setTabText(1, t(u"Atlete", u"Athletes"));

    if (m_analysis) {
        m_tabs->setTabText(m_tabs->indexOf(m_analysis), t(u"Ontleding", u"Statistics"));
        m_analysis->retranslate();
    }
    m_tabs->setTabText(m_tabs->indexOf(m_drawTab), t(u"Loting", u"Draw"));
    m_drawTab->retranslate();
    if (m_importTab) {
        m_tabs->setTabText(m_tabs->indexOf(m_importTab), t(u"Invoer", u"Import"));
        m_importTab->retranslate();
    }
    // This one test also stands for the team list and mail frames, which the constructor makes
    // after the stickers page; retranslate must not run between the two.
    if (m_stickers) {
        m_tabs->setTabText(m_tabs->indexOf(m_stickers), t(u"Plakkers", u"Stickers"));
        m_stickers->retranslate();
        m_teamListFrame->retranslate();
        m_mailFrame->retranslate();
    }
    // The search goes through all levels, so tab widgets inside a page get their key hints as
    // well.
    for (QTabWidget *tabs : findChildren<QTabWidget *>())
        ui::showTabKeys(tabs);
    m_status->retranslate(to);
    // The caption names the language the button switches to: "Engels" while the form is in
    // Afrikaans. The English tooltip is empty, which removes the Afrikaans one after a switch.
    m_language->setText(t(u"En&gels", u"A&frikaans"));
    m_language->setToolTip(t(u"Skakel oor na Engels", u""));
    m_exit->setText(t(u"E&inde", u"E&xit"));
    m_exit->setToolTip(t(u"Sluit af", u""));
    retranslateTeamsTab();
    retranslateAthletesTab();
    if (from != to) {
        // Language-dependent cells follow; typed values and ticks stay.
        m_relays->retranslateLines(m_data, from, to);
        m_items->retranslateLines(m_data, from, to);
        // Row 0 holds the headings. Only the gender letter is rewritten, from the old language's
        // letter to the new one's.
        for (int r = 1; r < m_athletes->rows(); ++r)
            m_athletes->setTextMatrix(r, ColGender, letterIn(m_athletes->textMatrix(r, ColGender), from, to));
        // Converted along with the cells, so that it stays in the language they show.
        // m_shownLanguage follows last, because the conversions need the old language as well as
        // the new.
        m_currentAthleteLetter = letterIn(m_currentAthleteLetter, from, to);
        m_shownLanguage = to;
    }
    updateCounter();
}

// Gives each kind of unsaved work its check, save, discard and name, then decides which moves ask
// about it. The grids, the stickers page and the save buttons must already exist.
void EntriesForm::setUpUnsavedWork()
{
    const auto language = [this] { return this->language(); };
    m_teamWork = new ui::UnsavedWork(this, language);
    m_teamWork->setDirtyCheck([this] { return teamDirty(); });
    m_teamWork->setSave([this] { return onSaveTeam(); });
    m_teamWork->setDiscard([this] { discardTeamEdits(); });
    // The name in the grid wins, even when not saved yet. With that blank, a new team is called
    // "The new team" and a stored one goes by the name it was loaded with.
    m_teamWork->setSubject([this] {
        const int r = shownTeamRow();
        const QString name = r > 0 ? m_teamsTeams->textMatrix(r, TeamName).trimmed() : QString();
        if (!name.isEmpty())
            return t(u"Span ", u"Team ") + name;
        // A team still without a name is named by what it is.
        if (m_shownTeam.rowId <= 0 || m_unsavedTeams.contains(m_shownTeam.Nommer))
            return t(u"Die nuwe span", u"The new team");
        return t(u"Span ", u"Team ") + m_shownTeam.Naam.trimmed();
    });
    m_athleteWork = new ui::UnsavedWork(this, language);
    m_athleteWork->setDirtyCheck([this] { return athleteDirty(); });
    m_athleteWork->setSave([this] { return onSaveAthlete(); });
    m_athleteWork->setDiscard([this] { discardAthleteEdits(); });
    // The outer trim matters when one part is blank: "Anna" without a surname gives "Athlete
    // Anna", with no space left at the end. Without a shown row the answer is "The athlete".
    m_athleteWork->setSubject([this] {
        const int r = shownAthleteRow();
        const QString name = r > 0
            ? (athleteRow(r).cell(ColName).trimmed() + u' ' + athleteRow(r).surname().trimmed()).trimmed()
            : QString();
        if (!name.isEmpty())
            return t(u"Atleet ", u"Athlete ") + name;
        return r > 0 && athleteRow(r).rowId() <= 0 ? t(u"Die nuwe atleet", u"The new athlete")
                                                   : t(u"Die atleet", u"The athlete");
    });

    // No row or tab guard is set for the layout, so leaving the stickers page does not ask about
    // it; resolveAllUnsavedWork does so before the program ends.
    m_layoutWork = new ui::UnsavedWork(this, language);
    m_layoutWork->setDirtyCheck([this] { return m_stickers->layoutDirty(); });
    m_layoutWork->setSave([this] { return m_stickers->saveStickerLayout(); });
    m_layoutWork->setDiscard([this] { m_stickers->discardLayoutEdits(); });
    m_layoutWork->setSubject([this] { return t(u"Plakker uitleg", u"Sticker Structure"); });

    // Picking another team refills the team's details and the athletes; another athlete its entries.
    // A save asked for on the way to another row must not rebuild the grid under the move.
    const auto guardMove = [this](const std::function<bool()> &resolve) {
        // Set only while the question and a possible save run. A false result from the guard keeps
        // the grid on its row.
        m_rowMoving = true;
        const bool goOn = resolve();
        m_rowMoving = false;
        return goOn;
    };
    // Another team replaces the athletes too, so both kinds of work are asked about, from
    // whichever of the three grids the move starts.
    for (ui::Grid *g : {m_teamsTeams, m_athleteTeams, m_stickerTeams})
        g->setRowGuard([this, guardMove](int, int) { return guardMove([this] { return resolveUnsavedWork(); }); });
    // Another athlete leaves the team as it is, so only the athlete's work is asked about.
    m_athletes->setRowGuard(
        [this, guardMove](int, int) { return guardMove([this] { return m_athleteWork->resolve(); }); });
    // The test looks at the page being left: going from 0 to 1 asks about the team, from 1 to 0
    // about the athlete.
    m_teamWork->guard(m_tabs, [](int from, int) { return from == 0; });
    m_athleteWork->guard(m_tabs, [](int from, int) { return from == 1; });

    // One Ctrl+S per tab page, so that the page shown decides what is saved.
    addSaveShortcut(m_tabs->widget(0), m_saveTeam);
    addSaveShortcut(m_tabs->widget(1), m_saveAthlete);
}

// Turns the user's answer into the policy for the write; an empty result means that the save is to
// be given up.
std::optional<db::OnConflict> EntriesForm::conflictChoice(const QString &table,
                                                          const std::vector<db::FieldConflict> &conflicts)
{
    // Asked with no write open, so that the other program is not held up meanwhile.
    switch (ui::askConflicts(this, language(), m_data.meeting().path(), table, conflicts)) {
    case ui::ConflictAnswer::Overwrite: return db::OnConflict::Overwrite;
    case ui::ConflictAnswer::KeepTheirs: return db::OnConflict::KeepTheirs;
    case ui::ConflictAnswer::Cancel: break;
    }
    return std::nullopt;
}

// Athlete first, then team. A cancel at the first question returns false at once, and the second
// is not asked.
bool EntriesForm::resolveUnsavedWork() { return m_athleteWork->resolve() && m_teamWork->resolve(); }

bool EntriesForm::resolveAllUnsavedWork() { return resolveUnsavedWork() && m_layoutWork->resolve(); }

// Ignoring the event keeps the window open with its edits; the base class sees only a close that
// may go on.
void EntriesForm::closeEvent(QCloseEvent *event)
{
    if (!resolveAllUnsavedWork()) {
        event->ignore();
        return;
    }
    ui::BilingualForm::closeEvent(event);
}

bool EntriesForm::guarded(const std::function<void()> &write)
{
    // A failed write was rolled back: the file is as it was and the grids keep what was typed.
    return ui::guardedWrite(this, language(), write);
}

// Index 0 is the teams page's help, any other value the athletes page's. The same call shows a
// hidden frame and hides a visible one.
void EntriesForm::toggleHelp(int index)
{
    QFrame *frame = index == 0 ? m_helpFrame0 : m_helpFrame1;
    if (frame->isVisible()) {
        frame->hide();
        return;
    }
    // Sized before it is moved, because the centring needs its final width. On a page 1000 wide a
    // frame of 600 starts at 200; on one of 500 the sum gives -50, and the limit puts it at 0 so
    // that its left edge stays in view.
    frame->adjustSize();
    frame->move(std::max(0, (frame->parentWidget()->width() - frame->width()) / 2), 40);
    frame->show();
    // Brings the frame above its siblings on the page, which could otherwise cover it.
    frame->raise();
}

} // namespace dovrin::entries
