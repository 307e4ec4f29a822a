// The Atlete (Athletes) tab of the race form: the teams and their athletes, the team import and the stickers.
#include "crosscountry/ui/raceform.h"
#include "crosscountry/ui/racecells.h"

#include "crosscountry/ui/backupframe.h"
#include "crosscountry/ui/genderlist.h"
#include "crosscountry/ui/stickerpanel.h"
#include "crosscountry/ui/linktab.h"
#include "crosscountry/ui/reportstab.h"
#include "crosscountry/ui/teamimportpanel.h"

#include "crosscountry/domain/athletelist.h"
#include "crosscountry/domain/timeslist.h"

#include "common/core/numbers.h"
#include "common/db/error.h"
#include "common/ui/grid.h"
#include "common/docs/logo.h"
#include "common/ui/messages.h"
#include "common/ui/savefocus.h"
#include "common/ui/stickerlayoutpanel.h"
#include "common/ui/unsavedwork.h"
#include "common/ui/columnfit.h"
#include "common/ui/preview/previewform.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QDir>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QShortcut>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace dovrin::crosscountry {

using namespace racecells;

// The tab is a stack of two pages: the working page with both grids and their buttons, and the
// sticker panel in front of it when opened. On the working page the athlete side and the import
// panel share the right-hand place. Both grids get an unsaved-work guard here, and the code that
// relists a grid relies on the caller having asked that guard first.
QWidget *RaceForm::buildAthletesTab()
{
    auto *w = new QWidget(this);
    auto *l = new QHBoxLayout(w);
    m_teamGrid = makeGrid(w, {QString(), QString(), u"Nommer"_qs}, {TeamNommer});
    m_texts.headings(m_teamGrid, {{u"Span", u"Team"}, {u"Afkort", u"Abr"}, {u"Nommer", u"Nommer"}});
    m_texts.accessibleName(m_teamGrid, {u"Spanne", u"Teams"});
    // Team and Abr are shown on the English form only; they are filled on both, so a switch shows them.
    m_texts.accessibleName(m_teamGrid, {u"Spanne", u"Teams"});
    m_athleteGrid = makeGrid(
        w, {QString(), QString(), QString(), QString(), QString(), u"Span"_qs, u"Team"_qs, u"Abr"_qs}, {AthleteSpan});
    m_texts.accessibleName(m_athleteGrid, {u"Atlete", u"Athletes"});
    m_texts.headings(m_athleteGrid,
                     {{u"Nommer", u"Number"},
                      {u"Naam", u"Name"},
                      {u"Van", u"Surname"},
                      {u"Ouderdom", u"Age"},
                      {u"Geslag", u"Gender"},
                      {u"Span", u"Span"},
                      {u"Span", u"Team"},
                      {u"Afkort", u"Abr"}});
    m_texts.accessibleName(m_athleteGrid, {u"Atlete", u"Athletes"});
    ui::setSampleRow(m_athleteGrid,
                     {u"99999"_qs, u"Johannes"_qs, u"van der Merwe"_qs, u"13"_qs, u"M"_qs, {}, u"Noord"_qs, u"HSN"_qs});
    auto *athleteButtons = new QVBoxLayout;
    auto *addA = button(w, u"N&uut", u"Ne&w", &RaceForm::newAthlete);
    auto *delA = button(w, u"Skr&aap", u"De&lete", &RaceForm::deleteAthlete);
    auto *saveA = button(w, u"Stoor a&tlete", u"Save &athletes", [this] { saveAthletes(true); });
    ui::returnFocusAfter(saveA);
    // Alt+S saves on the other tabs: here it means nothing else.
    auto *sortA = button(w, u"So&rteer", u"S&ort", &RaceForm::sortAthletes);
    // The team buttons beside them say the same word: a screen reader tells them apart by what they act on.
    m_texts.accessibleName(addA, {u"Nuwe atleet", u"New athlete"});
    m_texts.accessibleName(delA, {u"Skraap atleet", u"Delete athlete"});
    // The language is handed over as a function and not as a value, so the gender choices can
    // follow a later switch of language.
    offerGenders(m_athleteGrid, AthleteGes, [this] { return language(); });
    for (QPushButton *b : {addA, delA, saveA, sortA})
        athleteButtons->addWidget(b);
    athleteButtons->addStretch();
    // Typed team and athlete cells are never dropped without the question.
    m_teamsWork = gridWork(
        {m_teamGrid}, [this] { return saveTeams(); }, u"Spanne", u"Teams");
    m_athletesWork = gridWork(
        {m_athleteGrid}, [this] { return saveAthletes(); }, u"Atlete", u"Athletes");
    // The athlete grid follows the current team row. A move within the same row changes nothing,
    // so typed athletes survive a step from the name to the abbreviation.
    connect(m_teamGrid, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int previous, int previousColumn) {
                if (row == previous)
                    return;
                // The athletes of the old team are settled before the grid is refilled. On Cancel
                // the current cell goes back, for example from row 4 to row 2, with signals
                // blocked; unblocked, that step back would enter this handler again and raise the
                // question a second time.
                if (!m_athletesWork->resolve()) {
                    const QSignalBlocker back(m_teamGrid);
                    m_teamGrid->setCurrentCell(previous, previousColumn);
                    return;
                }
                Q_UNUSED(column);
                fillAthletesOfTeam(row);
            });
    auto *buttons = new QVBoxLayout;
    auto *add = button(w, u"&Nuut", u"&New", &RaceForm::newTeam);
    auto *del = button(w, u"S&kraap", u"Dele&te", &RaceForm::deleteTeam);
    auto *save = button(w, u"St&oor", u"Sa&ve", [this] { saveTeams(true); });
    ui::returnFocusAfter(save);
    m_texts.accessibleName(add, {u"Nuwe span", u"New team"});
    m_texts.accessibleName(del, {u"Skraap span", u"Delete team"});
    m_texts.accessibleName(save, {u"Stoor spanne", u"Save teams"});
    auto *import = button(w, u"In&voer", u"&Import", &RaceForm::showTeamImport);
    import->setObjectName(u"cmdSpan3"_qs);
    auto *stickers = button(w, u"&Plakkers", u"Stic&kers", &RaceForm::showStickers);
    stickers->setObjectName(u"cmdSpan4"_qs);
    m_printAthletes = new QPushButton(u"&Print"_qs, w);
    m_selectAll = new QPushButton(u"S&elect all"_qs, w);
    connect(m_printAthletes, &QPushButton::clicked, this, &RaceForm::printAthleteList);
    connect(m_selectAll, &QPushButton::clicked, this, &RaceForm::listAllTeamAthletes);
    for (QPushButton *b : {add, del, save, import, stickers, m_printAthletes, m_selectAll})
        buttons->addWidget(b);
    // Ctrl+S stores what was typed on the tab: the athletes first, as the teams' save lists them again.
    auto *saveKey = new QShortcut(QKeySequence::Save, w);
    saveKey->setContext(Qt::WindowShortcut);
    // The order matters: focus is noted, the open cell is committed, and only then are the dirty
    // flags read. saveTeams() asks about unsaved athletes, so storing these first spares the user
    // that question. When the athletes cannot be stored, the teams are not tried.
    connect(saveKey, &QShortcut::activated, this, [this, save, saveA] {
        QWidget *was = QApplication::focusWidget();
        // The editor of a cell is a child of the grid's viewport and goes away once its text is
        // committed, so the grid is remembered in its place. The QPointer turns null if the
        // remembered widget is destroyed during the save.
        const QPointer<QWidget> back = was && was->parentWidget() == m_athleteGrid->viewport() ? m_athleteGrid
            : was && was->parentWidget() == m_teamGrid->viewport()                             ? m_teamGrid
                                                                                               : was;
        save->setFocus(Qt::ShortcutFocusReason); // commits a cell being typed
        // The athlete buttons are hidden while the import panel is open; the shortcut then leaves
        // the athletes alone.
        const bool athletes = m_athletesWork->isDirty() && saveA->isVisible();
        if (!athletes || saveAthletes(true)) {
            if (m_teamsWork->isDirty())
                saveTeams(true);
        }
        // The typing goes on where it was, not on the button that took the cell's text.
        if (back && back != save && back->isVisible() && back->window()->focusWidget() == save)
            back->setFocus(Qt::ShortcutFocusReason);
    });
    buttons->addStretch();
    l->addWidget(m_teamGrid, 1);
    l->addLayout(buttons);
    // Grid and buttons sit in one widget so that a single hide() or show() swaps the whole athlete
    // side with the import panel.
    m_athleteSide = new QWidget(w);
    auto *side = new QHBoxLayout(m_athleteSide);
    side->setContentsMargins(0, 0, 0, 0);
    side->addWidget(m_athleteGrid, 1);
    side->addLayout(athleteButtons);
    l->addWidget(m_athleteSide, 2);
    m_importPanel = new TeamImportPanel(m_state, language(), w);
    l->addWidget(m_importPanel, 2);
    connect(m_importPanel, &TeamImportPanel::closed, m_athleteSide, &QWidget::show);
    // The athlete grid lists the team just imported.
    connect(m_importPanel, &TeamImportPanel::imported, this, [this](int team) {
        // listTeams() makes the first row current with signals blocked and fills its athletes
        // itself. The loop below then moves to the imported team with signals on, so the row
        // handler lists that team's athletes. When the team is in the first row, nothing more has
        // to change.
        listTeams();
        m_link->relistAthletes();
        for (int r = 0; r < m_teamGrid->rowCount(); ++r)
            if (leadingInt(cell(m_teamGrid, r, TeamNommer)) == team)
                m_teamGrid->setCurrentCell(r, 0);
    });

    // The sticker panel stands in front of the tab while it is open.
    m_athletesPages = new QStackedWidget(this);
    m_athletesPages->addWidget(w);
    // The hooks are called when the panel needs them, so the preview is asked for on demand and
    // m_word is read as it stands at that moment, not as it was while the tab was being built.
    StickerPanel::Hooks hooks;
    hooks.preview = [this] { return ensurePreview(); };
    hooks.wordProcessor = [this] { return m_word; };
    m_stickers = new StickerPanel(m_state, language(), std::move(hooks), m_athletesPages);
    m_athletesPages->addWidget(m_stickers);
    // Unlike the two grids, the sticker layout keeps its own dirty state in the layout panel. This
    // guard asks the panel each time and holds no copy that could fall out of step.
    m_layoutWork = new ui::UnsavedWork(this, [this] { return language(); });
    m_layoutWork->setDirtyCheck([this] { return m_stickers->layoutPanel()->dirty(); });
    m_layoutWork->setSave([this] { return m_stickers->saveStickerLayout(); });
    m_layoutWork->setDiscard([this] { m_stickers->layoutPanel()->discardEdits(); });
    m_layoutWork->setSubject([this] { return t(u"Plakker uitleg", u"Sticker layout"); });
    // Closed by Einde or Escape: the work goes on in the team grid, on the team it was on.
    connect(m_stickers, &StickerPanel::closed, this, [this] {
        // Read before the page changes, as hiding the panel takes the focus away from its widgets.
        // Focus that was elsewhere, such as on another tab, is not pulled to the team grid.
        const bool inside = m_stickers->isAncestorOf(QApplication::focusWidget());
        m_athletesPages->setCurrentIndex(0);
        if (inside)
            m_teamGrid->setFocus(Qt::OtherFocusReason);
    });
    return m_athletesPages;
}

// The sticker page comes forward only when its team list could be shown; otherwise the tab stays
// on the page it was on.
void RaceForm::showStickers()
{
    if (!m_stickers->showStickerTeams())
        return;
    m_athletesPages->setCurrentWidget(m_stickers);
    m_stickers->teamGrid()->setFocus();
}

// Rebuilds the team grid from the file and drops whatever was typed in either grid without a
// question, so callers resolve the unsaved work or save it first. Signals stay blocked to the end;
// the row handler therefore does not run, and the athletes are filled by the direct call at the
// end, with -1 when there is no team.
void RaceForm::listTeams()
{
    QSignalBlocker quiet(m_teamGrid);
    m_teamsWork->clear();
    m_teamGrid->setRowCount(0);
    for (const Team &team : m_state->file->teams()) {
        const int r = appendRow(m_teamGrid, {team.naam, team.afkort, QString::number(team.nommer)});
        setStoredId(m_teamGrid, r, team.id);
    }
    // The listed athletes are the current team's, so a move away from it is a move the guard sees.
    if (m_teamGrid->rowCount())
        m_teamGrid->setCurrentCell(0, 0);
    fillAthletesOfTeam(m_teamGrid->rowCount() ? 0 : -1);
}

void RaceForm::newTeam()
{
    // The next number after the highest in the grid, unsaved rows included.
    double n = 1;
    // With teams 3 and 7 in the grid the new number is 8; an empty grid gives 1.
    for (int r = 0; r < m_teamGrid->rowCount(); ++r)
        n = std::max(n, leadingNumber(cell(m_teamGrid, r, TeamNommer)) + 1);
    int r;
    {
        // Blocked until the row has its id of -1, which marks it as not yet in the file. The edit
        // is not announced by the grid either, hence the explicit setDirty() below.
        const QSignalBlocker quiet(m_teamGrid);
        r = appendRow(m_teamGrid, {{}, {}, num(n)});
        setStoredId(m_teamGrid, r, -1);
    }
    m_teamsWork->setDirty();
    // Outside the block on purpose: the row handler has to run so that the athlete grid leaves the
    // previous team. If the user cancels its question about unsaved athletes, the previous row
    // becomes current again and the new team row stays in the grid.
    m_teamGrid->setCurrentCell(r, 0);
    m_teamGrid->setFocus(Qt::OtherFocusReason); // the new team's name is typed next
}

void RaceForm::deleteTeam()
{
    const int r = m_teamGrid->currentRow();
    if (r < 0)
        return;
    Team team;
    // The team is copied out of the row before any question is asked. Answering Save relists the
    // grid, after which row r may hold another team.
    team.id = storedId(m_teamGrid, r);
    team.naam = cell(m_teamGrid, r, TeamNaam);
    team.nommer = leadingInt(cell(m_teamGrid, r, TeamNommer));
    // A row that was never stored exists only in the grid, so it goes without a question and
    // without touching the file.
    if (team.id < 0) {
        m_teamGrid->removeRow(r);
        return;
    }
    // Deleting relists both grids: other typed rows are stored or let go first.
    if (!m_teamsWork->resolve() || !m_athletesWork->resolve())
        return;
    if (!ui::askYesNo(this, language(),
                      language() == Language::Afrikaans
                          ? u"Moet die span "_qs + team.naam + u" en alle atlete geskraap word?"_qs
                          : u"The team "_qs + team.naam + u" and all athletes will be removed?"_qs,
                      windowTitle(), false))
        return;
    // The grids are relisted only when the file accepted the deletion. The link tab lists every
    // stored athlete, so it has to drop the deleted team's athletes too.
    if (guard([&] { m_state->file->deleteTeam(team); })) {
        listTeams();
        m_link->relistAthletes();
    }
}

// Stores all rows or none: each row is checked before the file is written, and the first
// incomplete one stops the save. With `tell` the user hears how many teams were written; without
// it a successful save is silent. Afterwards the grid is listed again and the first team is
// current.
bool RaceForm::saveTeams(bool tell)
{
    // The relist after the save refills the athlete grid too.
    if (!m_athletesWork->resolve())
        return false;
    QVector<Team> stored;
    // The teams as they were before the save, needed later to count the changes. They are read
    // only when there is something to tell, and a failed read stops the save before anything is
    // written.
    if (tell && !guard([&] { stored = m_state->file->teams(); }))
        return false;
    QVector<Team> rows;
    for (int r = 0; r < m_teamGrid->rowCount(); ++r) {
        Team team;
        team.id = storedId(m_teamGrid, r);
        team.naam = cell(m_teamGrid, r, TeamNaam);
        team.afkort = cell(m_teamGrid, r, TeamAfkort);
        team.nommer = leadingInt(cell(m_teamGrid, r, TeamNommer));
        const bool noName = team.naam.trimmed().isEmpty(), noAbbreviation = team.afkort.trimmed().isEmpty();
        // A new row left empty is not stored; a team needs both its name and the abbreviation an
        // import finds it by.
        if (team.id < 0 && noName && noAbbreviation)
            continue;
        if (noName || noAbbreviation) {
            refuseTeamRow(r, noName);
            return false;
        }
        rows.push_back(team);
    }
    if (!guard([&] { m_state->file->saveTeams(rows); }))
        return false;
    listTeams();
    m_link->relistAthletes();
    if (tell) {
        // New rows with a name and stored rows that differ from the file are what the save wrote.
        int written = 0;
        // Rows are matched to the earlier teams by id, as the name, abbreviation and number may
        // all have been edited. Three stored teams with one renamed, plus one new row, give 2.
        for (const Team &row : rows) {
            const auto same = std::find_if(stored.begin(), stored.end(), [&](const Team &s) { return s.id == row.id; });
            if (row.id < 0 ? !row.naam.isEmpty()
                           : same == stored.end() || same->naam != row.naam || same->afkort != row.afkort
                        || same->nommer != row.nommer)
                ++written;
        }
        tellSaved(written, {u"1 span is gestoor in %2.", u"1 team was saved in %2."},
                  {u"%1 spanne is gestoor in %2.", u"%1 teams were saved in %2."},
                  {u"Niks is verander nie: die spanne in %2 is soos hulle was.",
                   u"Nothing changed: the teams in %2 are as they were."});
    }
    return true;
}

void RaceForm::refuseTeamRow(int row, bool noName)
{
    // The message names the row by the field that is filled in. Grid row 2 without a name but with
    // abbreviation HSN is reported as "3 (HSN)"; with both fields empty it is just "3".
    const QString other = cell(m_teamGrid, row, noName ? TeamAfkort : TeamNaam).trimmed();
    const QString which = other.isEmpty() ? QString::number(row + 1) : u"%1 (%2)"_qs.arg(row + 1).arg(other);
    ui::warn(this, language(),
             (noName ? t(u"Die span in ry %1 het geen naam nie: tik sy naam. Niks is gestoor nie.",
                         u"The team in row %1 has no name: type its name. Nothing was saved.")
                     : t(u"Die span in ry %1 het geen afkorting nie: tik sy afkorting. Niks is gestoor nie.",
                         u"The team in row %1 has no abbreviation: type its abbreviation. Nothing was saved."))
                 .arg(which),
             windowTitle());
    // The athletes listed are those of the current team, stored already.
    m_teamGrid->setCurrentCell(row, noName ? TeamNaam : TeamAfkort);
    m_teamGrid->setFocus(Qt::OtherFocusReason);
}

void RaceForm::tellSaved(int count, BiText one, BiText many, BiText none)
{
    const QString file = QDir::toNativeSeparators(m_state->file->database().path());
    const BiText &text = count == 0 ? none : count == 1 ? one : many;
    QString said = text.in(language());
    // The count is filled in only where the text has a %1. In a text with only %2, arg() would put
    // the number where the file path belongs.
    if (said.contains(u"%1"))
        said = said.arg(count);
    // The path goes in last and by plain replacement, so a percent sign followed by a digit in a
    // folder name is not taken for a place marker.
    ui::inform(this, language(), said.replace(u"%2"_qs, file), windowTitle());
}

void RaceForm::newAthlete()
{
    if (m_teamGrid->rowCount() == 0)
        return;
    const int n = m_athleteGrid->rowCount();
    QStringList cells(AthleteSpan + 1);
    // A last row with number 120, age 13 and team 4 gives a new row with 121, 13 and 4, the name
    // and surname left empty. The first athlete in an empty grid gets only the team number, from
    // the first team when no team row is current.
    if (n > 0) {
        // The next number after the last row, with its age, gender and team.
        cells[AthleteNommer] = num(leadingNumber(cell(m_athleteGrid, n - 1, AthleteNommer)) + 1);
        for (int c = AthleteOud; c <= AthleteSpan; ++c)
            cells[c] = cell(m_athleteGrid, n - 1, c);
    } else {
        cells[AthleteSpan] = cell(m_teamGrid, std::max(0, m_teamGrid->currentRow()), TeamNommer);
    }
    m_filling = true;
    const int r = appendRow(m_athleteGrid, cells);
    setStoredId(m_athleteGrid, r, -1);
    m_filling = false;
    // Set by hand, as the row was written while m_filling was on.
    m_athletesWork->setDirty();
    m_athleteGrid->setCurrentCell(r, AthleteNaam);
    m_athleteGrid->setFocus(Qt::OtherFocusReason); // the new athlete's name is typed next, not over the team's
}

void RaceForm::deleteAthlete()
{
    const int r = m_athleteGrid->currentRow();
    if (m_teamGrid->rowCount() == 0 || r < 0)
        return;
    // The id and the name are taken before the unsaved work is resolved, so the question and the
    // deletion concern the athlete that was chosen even if the grid changes in between.
    const long long id = storedId(m_athleteGrid, r);
    if (id < 0) {
        m_athleteGrid->removeRow(r);
        return;
    }
    const QString who = cell(m_athleteGrid, r, AthleteNaam) + u", "_qs + cell(m_athleteGrid, r, AthleteVan);
    // Deleting relists the grid: other typed rows are stored or let go first.
    if (!m_athletesWork->resolve())
        return;
    if (!ui::askYesNo(this, language(),
                      language() == Language::Afrikaans ? u"Moet "_qs + who + u" geskraap word?"_qs
                                                        : u"Must "_qs + who + u" be deleted?"_qs,
                      windowTitle(), false))
        return;
    // Lists the current team only, so after "Select all" the grid narrows to the team whose row is
    // current.
    if (guard([&] { m_state->file->deleteAthlete(id); }))
        fillAthletesOfTeam(m_teamGrid->currentRow());
}

// Unlike saveTeams(), this does not relist the grid: the rows and the current cell stay put and
// only the ids are updated. Without any team there is nothing to store and the result is still
// true, so a caller that saves before moving on is not held up.
bool RaceForm::saveAthletes(bool tell)
{
    if (m_teamGrid->rowCount() == 0)
        return true;
    QVector<Athlete> stored;
    if (tell && !guard([&] { stored = m_state->file->athletes(); }))
        return false;
    QVector<Athlete> rows;
    // Skipped rows make the two indexes differ. With grid rows 0, 1 and 2, where 1 is new and has
    // no surname, rows has two entries and gridRows holds 0 and 2.
    QVector<int> gridRows;
    for (int r = 0; r < m_athleteGrid->rowCount(); ++r) {
        Athlete a;
        a.id = storedId(m_athleteGrid, r);
        a.van = cell(m_athleteGrid, r, AthleteVan);
        // A new row without a surname stays in the grid unstored.
        if (a.id < 0 && a.van.isEmpty())
            continue;
        a.nommer = cell(m_athleteGrid, r, AthleteNommer);
        a.naam = cell(m_athleteGrid, r, AthleteNaam);
        a.oud = leadingNumber(cell(m_athleteGrid, r, AthleteOud));
        // The grid shows the gender letter of the current language; the file keeps one form
        // whatever the language. shownGender() does the reverse when the grid is filled.
        a.ges = storedGender(cell(m_athleteGrid, r, AthleteGes), language());
        a.span = leadingInt(cell(m_athleteGrid, r, AthleteSpan));
        rows.push_back(a);
        gridRows.push_back(r);
    }
    if (!guard([&] { m_state->file->saveAthletes(rows); }))
        return false;
    m_filling = true;
    for (int i = 0; i < rows.size(); ++i) {
        // A new athlete must get its id here. Left at -1, the row would count as new again at the
        // next save.
        setStoredId(m_athleteGrid, gridRows[i], rows[i].id);
    }
    m_filling = false;
    m_athletesWork->clear();
    if (tell) {
        int written = 0;
        for (int i = 0; i < rows.size(); ++i) {
            const Athlete &row = rows[i];
            const auto same =
                std::find_if(stored.begin(), stored.end(), [&](const Athlete &s) { return s.id == row.id; });
            // A new athlete has no match among those read before the save and so counts as
            // written; a stored one counts only when a field differs.
            if (same == stored.end() || same->nommer != row.nommer || same->naam != row.naam || same->van != row.van
                || same->oud != row.oud || same->ges != row.ges || same->span != row.span)
                ++written;
        }
        tellSaved(written, {u"1 atleet is gestoor in %2.", u"1 athlete was saved in %2."},
                  {u"%1 atlete is gestoor in %2.", u"%1 athletes were saved in %2."},
                  {u"Niks is verander nie: die atlete in %2 is soos hulle was.",
                   u"Nothing changed: the athletes in %2 are as they were."});
    }
    return true;
}

// Fills the athlete grid for the team in `row` of the team grid, or for no team when it is -1.
// Unsaved athletes are dropped without a question, so callers settle them first. The team number
// comes from the grid cell and not from the file, so a number typed but not yet saved already
// decides who is listed.
void RaceForm::fillAthletesOfTeam(int row)
{
    // Restored on each way out, the early return without a file included.
    const QScopedValueRollback filling(m_filling, true);
    m_athletesWork->clear();
    m_athleteGrid->setRowCount(0);
    if (!m_state->file)
        return;
    // Without a team the athletes of no team (Span 0) are listed.
    const int span = row >= 0 ? leadingInt(cell(m_teamGrid, row, TeamNommer)) : 0;
    QStringList team;
    if (row >= 0)
        team << cell(m_teamGrid, row, TeamNaam) << cell(m_teamGrid, row, TeamAfkort);
    // Painting is held back until all rows are in; otherwise a long team would be redrawn as each
    // row is added.
    m_athleteGrid->setUpdatesEnabled(false);
    for (const Athlete &a : m_state->file->athletesOfTeam(span)) {
        const int r = appendRow(
            m_athleteGrid,
            QStringList{a.nommer, a.naam, a.van, num(a.oud), shownGender(a.ges, language()), QString::number(a.span)}
                + team);
        setStoredId(m_athleteGrid, r, a.id);
    }
    m_athleteGrid->setUpdatesEnabled(true);
}

void RaceForm::listAllTeamAthletes()
{
    if (!m_athletesWork->resolve())
        return;
    const QScopedValueRollback filling(m_filling, true);
    m_athletesWork->clear();
    m_athleteGrid->setRowCount(0);
    if (!m_state->file || m_teamGrid->rowCount() == 0)
        return;
    {
        // Moving through the team list must not relist one team's athletes each time.
        const QSignalBlocker block(m_teamGrid);
        // The last team becomes current, so a later relist of one team shows that one. A current
        // column of -1, meaning no current cell, becomes 0.
        m_teamGrid->setCurrentCell(m_teamGrid->rowCount() - 1,
                                   m_teamGrid->currentColumn() < 0 ? 0 : m_teamGrid->currentColumn());
    }
    m_athleteGrid->setUpdatesEnabled(false);
    // Athletes are listed by team, in the order of the team grid. Those whose Span matches no
    // number in that grid do not appear.
    for (int r = 0; r < m_teamGrid->rowCount(); ++r) {
        const QStringList team{cell(m_teamGrid, r, TeamNaam), cell(m_teamGrid, r, TeamAfkort)};
        for (const Athlete &a : m_state->file->athletesOfTeam(leadingInt(cell(m_teamGrid, r, TeamNommer)))) {
            const int row = appendRow(m_athleteGrid,
                                      QStringList{a.nommer, a.naam, a.van, num(a.oud), shownGender(a.ges, language()),
                                                  QString::number(a.span)}
                                          + team);
            setStoredId(m_athleteGrid, row, a.id);
        }
    }
    m_athleteGrid->setUpdatesEnabled(true);
}

void RaceForm::printAthleteList()
{
    // Has to come first, as the print control used below belongs to the preview form.
    ensurePreview();
    QVector<AthleteListRow> rows;
    // What is printed is the grid as it stands, unsaved rows and edits included: one team, or all
    // of them after "Select all".
    for (int r = 0; r < m_athleteGrid->rowCount(); ++r)
        rows.append({cell(m_athleteGrid, r, AthleteGes), cell(m_athleteGrid, r, AthleteOud),
                     cell(m_athleteGrid, r, AthleteVan), cell(m_athleteGrid, r, AthleteNaam),
                     cell(m_athleteGrid, r, AthleteAbr)});
    // The namespace is spelled out because inside the class the plain name would find this member
    // function, which takes no arguments.
    crosscountry::printAthleteList(m_pp->printControl(), rows, m_state->programFolder, QDate::currentDate());
    m_pp->showPreview();
}

void RaceForm::showTeamImport()
{
    // The import relists the teams and their athletes.
    if (!m_teamsWork->resolve() || !m_athletesWork->resolve())
        return;
    // The athlete side comes back when the panel emits closed().
    m_athleteSide->hide();
    m_importPanel->open();
}

} // namespace dovrin::crosscountry
