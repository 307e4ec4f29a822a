// The Spanne (Teams) tab of the entries form: the team list and details, the team's relays,
// the handicap factors and the participating-teams list.
#include "common/db/schema/names.h"
#include "entries/ui/entriesform.h"
#include "entries/ui/teamcolumns.h"

#include "common/core/numbers.h"
#include "common/core/paths.h"
#include "entries/domain/handicap.h"
#include "entries/domain/relays.h"
#include "entries/domain/teamlist.h"
#include "entries/ui/entrygrid.h"
#include "entries/ui/floatingframe.h"
#include "entries/ui/generalmailframe.h"
#include "entries/ui/stickerstab.h"
#include "entries/ui/teamlistframe.h"
#include "common/ui/captions.h"
#include "common/ui/formkeys.h"
#include "common/ui/grid.h"
#include "common/ui/savefocus.h"
#include "common/ui/gridmarks.h"
#include "common/ui/gridrows.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/preview/previewform.h"
#include "common/ui/unsavedwork.h"

#include <QFileInfo>
#include <QApplication>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace dovrin::entries {

namespace {

// Builds one of the team lists. The columns follow the Team... constants: name, abbreviation, mark
// and number. The number column is hidden because code finds a team by its row key, and users only
// need the name. The name column takes the width left over by the two narrow ones.
ui::Grid *makeTeamGrid(const QString &name, bool editable, QWidget *parent)
{
    auto *g = new ui::Grid(parent);
    g->setObjectName(name);
    g->setCols(4);
    g->setColHidden(TeamNumber, true);
    g->setColumnEditable(TeamName, editable);
    g->setColumnEditable(TeamAbbreviation, editable);
    g->setColWidth(TeamAbbreviation, 55);
    g->setColWidth(TeamMark, 20);
    g->horizontalHeader()->setSectionResizeMode(TeamName, QHeaderView::Stretch);
    // Turns off Qt's own ways of opening an editor for the whole list, on top of the per-column
    // setting. Marking still works, as clicks and Space are handled by connectTeamGrid and not by
    // an editor.
    if (!editable)
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return g;
}

} // namespace

// Turns the index given to connectTeamGrid back into a list: 0 is the athletes' tab, 1 is this
// tab, and any other value gives the sticker list. There is no range check, so a new list needs
// its own index here and its own connectTeamGrid call.
ui::Grid *EntriesForm::teamGrid(int index) const
{
    return index == 0 ? m_athleteTeams : index == 1 ? m_teamsTeams : m_stickerTeams;
}

// Returns row keys from top to bottom, starting at row 1 because row 0 is the heading. Only an
// exact x counts, so an empty cell and the space that toggleTeamMark passes both mean unmarked. A
// new team that is marked before it is saved is included under its provisional number, so a caller
// that needs stored teams must filter, as saveAllTeamRelays does.
std::vector<int> EntriesForm::markedTeams() const
{
    std::vector<int> marked;
    for (int r = 1; r < m_teamsTeams->rows(); ++r)
        if (m_teamsTeams->textMatrix(r, TeamMark) == u"x"_qs)
            marked.push_back(int(m_teamsTeams->rowKey(r)));
    return marked;
}

// Gives a list its selecting and marking behaviour. The index is captured so that selectTeam knows
// which list the user moved in and brings the others into line with it.
void EntriesForm::connectTeamGrid(ui::Grid *grid, int index)
{
    // Whatever moves the current team (mouse, arrows, a screen reader) picks it; a click in the mark
    // column or Space anywhere on the row marks it.
    grid->setTabKeyNavigation(false);
    grid->setSpaceTicks(true);
    // The row counts from 1 here, so 0 or less means that no team is current, as can happen while
    // a list is emptied, and nothing is selected then.
    connect(grid, &ui::Grid::currentRowChanged, this, [this, index](int row, int) {
        if (row > 0)
            selectTeam(index);
    });
    // Qt's cellClicked counts data rows from 0, while the grid's own calls count from 1 below the
    // heading. A click on the first team arrives as 0 and is passed on as 1. The tickRequested
    // signal below already uses the grid's counting, so it needs no correction.
    connect(grid, &QTableWidget::cellClicked, this, [this, grid](int row, int col) {
        if (col == TeamMark)
            toggleTeamMark(grid, row + 1);
    });
    connect(grid, &ui::Grid::tickRequested, this, [this, grid](int row, int) { toggleTeamMark(grid, row); });
}

// Creates the widgets, connects them and lays them out, but leaves nearly all texts to
// retranslateTeamsTab, which must therefore run afterwards. Widgets are created before the layouts
// because the layouts and the final tab order refer to them.
void EntriesForm::buildTeamsTab(QWidget *page)
{
    m_teamsTeams = makeTeamGrid(u"flxSpan1"_qs, true, page);
    connectTeamGrid(m_teamsTeams, 1);
    // The sticker list is created here so that it shares the look and the selection handling of
    // the other list, but it is not part of this page. It has no parent yet, so it depends on the
    // tab that places it to take it over.
    m_stickerTeams = makeTeamGrid(u"flxSpan2"_qs, false, nullptr);
    connectTeamGrid(m_stickerTeams, 2);

    m_relays = new EntryGrid(EntryGridKind::Relay, page);
    m_relays->setObjectName(u"flxItems1"_qs);
    // The relays stand after every team box and button: their caption's letter reaches them at once.
    m_relaysCaption = ui::named<QLabel>(u"lblAflosse"_qs, page);
    m_relaysCaption->setBuddy(m_relays);

    // Makes the caption, edit and shortcut of one detail. The page owns the label and the edit,
    // and the edit owns the shortcut, so a Box only holds pointers and can be copied freely. The
    // object name is what named lookups find, so it must stay the same when a member is renamed.
    auto box = [page](const QString &editName) {
        Box b{new QLabel(page), new QLineEdit(page), nullptr};
        b.edit->setObjectName(editName);
        b.label->setBuddy(b.edit);
        // Set where a caption has no letter of its own left (retranslateTeamsTab).
        b.shortcut = new QShortcut(b.edit);
        // The shortcut is made without a key and does nothing until retranslateTeamsTab gives it
        // one. Qt activates it only while the edit is visible and enabled, so the same letter can
        // serve another tab. Focus is set with the shortcut reason so that it behaves like a buddy
        // letter.
        QObject::connect(b.shortcut, &QShortcut::activated, b.edit,
                         [edit = b.edit] { edit->setFocus(Qt::ShortcutFocusReason); });
        return b;
    };
    m_kleure = box(u"txtKleure"_qs);
    m_vrgee = box(u"txtVrgee"_qs);
    m_adres1 = box(u"txtAdres1"_qs);
    m_adres2 = box(u"txtAdres2"_qs);
    m_town = box(u"Text1"_qs);
    m_pkode = box(u"txtPkode"_qs);
    m_bestuurder = box(u"txtBestuurder"_qs);
    m_tel = box(u"txtTel"_qs);
    m_self = box(u"txtSelf"_qs);
    m_epos = box(u"txtEpos"_qs);
    m_fax = box(u"txtFax"_qs);

    m_newTeam = ui::named<QPushButton>(u"cmdNSpan"_qs, page);
    m_saveTeam = ui::named<QPushButton>(u"cmdSStoor"_qs, page);
    m_deleteTeam = ui::named<QPushButton>(u"cmdSSkraap"_qs, page);
    m_markTeams = ui::named<QPushButton>(u"cmdSMerk"_qs, page);
    m_abbreviations = ui::named<QPushButton>(u"cmdPItms"_qs, page);
    m_progRelays = ui::named<QPushButton>(u"cmdSPItems"_qs, page);
    m_allRelays = ui::named<QPushButton>(u"cmdPAll"_qs, page);
    m_registerAll = ui::named<QPushButton>(u"cmdAflos"_qs, page);
    m_regAll = ui::named<QPushButton>(u"cmdRegAfl"_qs, page);
    m_ratioOne = ui::named<QPushButton>(u"cmdVgee1"_qs, page);
    m_setRatio = ui::named<QPushButton>(u"cmdVgeeA"_qs, page);
    m_help0 = ui::named<QPushButton>(u"cmdHelp0"_qs, page);
    m_teamList = ui::named<QPushButton>(u"cmdSpanlys"_qs, page);
    m_email = ui::named<QPushButton>(u"cmdEpos"_qs, page);
    connect(m_teamList, &QPushButton::clicked, this, [this] { showTeamListOptions(); });
    connect(m_email, &QPushButton::clicked, this, [this] { showGeneralMail(); });
    m_help0->setText(u"&?"_qs);
    m_help0->setFixedWidth(32);
    connect(m_newTeam, &QPushButton::clicked, this, [this] { newTeamRow(); });
    connect(m_saveTeam, &QPushButton::clicked, this, [this] { onSaveTeam(); });
    connect(m_deleteTeam, &QPushButton::clicked, this, [this] { onDeleteTeam(); });
    connect(m_markTeams, &QPushButton::clicked, this, [this] { markAllTeams(); });
    connect(m_abbreviations, &QPushButton::clicked, this, [this] { printTeamAbbreviations(); });
    connect(m_progRelays, &QPushButton::clicked, this, [this] { showProgrammeItems(); });
    connect(m_allRelays, &QPushButton::clicked, this, [this] { showAllItems(); });
    connect(m_registerAll, &QPushButton::clicked, this, [this] { registerAllRelays(); });
    connect(m_regAll, &QPushButton::clicked, this, [this] { saveAllTeamRelays(); });
    // A click leaves the official in the grid they worked in, whatever the question answered.
    for (QPushButton *b : {m_deleteTeam, m_registerAll, m_regAll})
        ui::returnFocusAfter(b);
    connect(m_ratioOne, &QPushButton::clicked, this, [this] { resetHandicapFactors(); });
    connect(m_setRatio, &QPushButton::clicked, this, [this] { setHandicapByTeamSize(); });
    connect(m_help0, &QPushButton::clicked, this, [this] { toggleHelp(0); });

    // The bar stays hidden except while printTeamAbbreviations is running, so it takes no room in
    // the column at other times.
    m_teamListProgress = ui::named<QProgressBar>(u"pbarSpanlys"_qs, page);
    m_teamListProgress->hide();

    // Teams and their buttons
    auto *left = new QVBoxLayout;
    left->addWidget(m_teamsTeams, 1);
    auto *teamButtons = new QGridLayout;
    teamButtons->addWidget(m_newTeam, 0, 0);
    teamButtons->addWidget(m_saveTeam, 0, 1);
    teamButtons->addWidget(m_deleteTeam, 0, 2);
    teamButtons->addWidget(m_markTeams, 1, 0);
    teamButtons->addWidget(m_abbreviations, 1, 1, 1, 2);
    teamButtons->addWidget(m_teamList, 2, 0, 1, 2);
    teamButtons->addWidget(m_email, 2, 2);
    left->addLayout(teamButtons);
    left->addWidget(m_teamListProgress);

    // The team's details
    auto *details = new QGridLayout;
    int row = 0;
    // The order of this list is the order on screen, and it also decides the order in which Tab
    // visits the boxes. A new detail must be added here as well as in showTeamBoxes, teamDirty and
    // onSaveTeam, or it will not be laid out, filled, watched for changes or stored.
    for (Box *b : {&m_kleure, &m_vrgee, &m_adres1, &m_adres2, &m_town, &m_pkode, &m_bestuurder, &m_tel, &m_self,
                   &m_epos, &m_fax}) {
        details->addWidget(b->label, row, 0);
        details->addWidget(b->edit, row, 1);
        ++row;
    }
    // After the loop, row is one past the last box: eleven boxes fill rows 0 to 10 and the stretch
    // goes to the empty row 11. It soaks up spare height so that the boxes stay together at the
    // top.
    details->setRowStretch(row, 1);
    auto *middle = new QVBoxLayout;
    middle->addLayout(details, 1);
    auto *ratio = new QHBoxLayout;
    ratio->addWidget(m_ratioOne);
    ratio->addWidget(m_setRatio);
    ratio->addStretch(1);
    ratio->addWidget(m_help0);
    middle->addLayout(ratio);

    // The team's relays
    auto *right = new QVBoxLayout;
    right->addWidget(m_relaysCaption);
    right->addWidget(m_relays, 1);
    auto *views = new QHBoxLayout;
    views->addWidget(m_progRelays);
    views->addWidget(m_allRelays);
    right->addLayout(views);
    right->addWidget(m_registerAll);
    right->addWidget(m_regAll);

    // The three columns have equal stretch, so they share the width of the page evenly when the
    // window is resized.
    auto *layout = new QHBoxLayout(page);
    layout->addLayout(left, 3);
    layout->addLayout(middle, 3);
    layout->addLayout(right, 3);

    // The help frame floats over the page and is not added to a layout, so showing it does not
    // move the other widgets.
    m_helpFrame0 = floatingFrame(u"fraHelp0"_qs, page);
    m_helpText0 = floatingNote(m_helpFrame0, 560);
    // The teams, their details, then the relays: column by column as they stand.
    ui::orderTabsByLayout(page);
}

// Sets every text that depends on the language, and can be run again whenever the language
// changes. It changes captions, tooltips, shortcuts and visibility but not the team data or the
// marks, so a switch does not lose what the user has typed.
void EntriesForm::retranslateTeamsTab()
{
    const bool af = language() == Language::Afrikaans;
    for (ui::Grid *teams : {m_teamsTeams, m_stickerTeams}) {
        teams->setHeadings({t(u"Span", u"Team"), t(u"Afkort", u"Abbrev"), QString(), u"Nommer"_qs});
        teams->setAccessibleName(t(u"Spanne", u"Teams"));
    }
    m_relays->setLanguage(language());
    m_relays->setAccessibleName(t(u"Aflosse", u"Relays"));
    // Each row gives the widget, the Afrikaans and the English caption, and optionally the two
    // tooltips. The ampersand letters share one page with the shortcuts set further down, so a
    // changed letter must be checked against both lists. The English caption of m_regAll is null
    // because that button is hidden in English.
    ui::setCaptions(
        language(),
        {{m_kleure.label, u"Kle&ure:", u"Colo&urs"},
         {m_vrgee.label, u"V&oorgee:", u"Ra&tio"},
         {m_adres1.label, u"A&dres:", u"Add&ress"},
         {m_town.label, u"S&tad/Dorp:", u"City/To&wn"},
         {m_pkode.label, u"Poskode", u"P&Code"},
         {m_bestuurder.label, u"&Bestuurder:", u"Mana&ger"},
         {m_tel.label, u"Telefoon", u"Telep&hone"},
         {m_self.label, u"Selfoon:", u"Cell"},
         {m_epos.label, u"E-Pos:", u"E-Mail"},
         {m_fax.label, u"Faks:", u"F&ax"},
         {m_newTeam, u"&Nuut", u"&New", u"Voeg 'n nuwe span by", u"Add a new team"},
         {m_saveTeam, u"&Stoor", u"&Save", u"Stoor wysigings aan 'n span se data",
          u"Save the data for the current team "},
         {m_deleteTeam, u"S&kraap", u"&Delete", u"Skraap die span en alle atlete wat aan die span gekoppel is",
          u"Delete the current team and all athletes"},
         {m_abbreviations, u"A&fkortings", u"&Participants"},
         {m_teamList, u"Spanl&ys", u"Team &list", u"Vertoon die spanlys vir alle gemerkte spanne",
          u"Display team lists for all marked teams"},
         {m_email, u"E-&Pos", u"E-Ma&il", u"Stuur E-Pos na bestuurders", u"Send E-Mail to managers"},
         {m_relaysCaption, u"Aflos-inskry&wings:", u"Relays entered &by the team:"},
         {m_progRelays, u"Prog &Aflosse", u"Pr&og Events", u"Vertoon slegs aflosse wat op die itemlys voorkom",
          u"Only display relays on the event list"},
         {m_allRelays, u"A&lle Aflosse", u"All E&vents", u"Vertoon alle beskikbare aflosse",
          u"Display all available relays"},
         {m_registerAll, u"&Registreer alle aflosse", u"Register all Rela&ys"},
         {m_regAll, u"R&eg. Alle", nullptr, u"Skryf die gemerkte aflosse vir al die gemerkte spanne in"},
         {m_ratioOne, u"Voorgee = &1", u"Ratio = &1",
          u"Die voorgee opsie in die verslag sal geen effek op die uitslae veroorsaak nie.",
          u"Set the score ratio for all teams equal to 1 (ignore ratios)"},
         {m_setRatio, u"Stel &Voorgee", u"S&et Ratio",
          u"Voorgee word bereken volgens die verhouding van die aantal atlete per span",
          u"Set optional score ratio according to team size"}});
    // The page has more captions than letters: these boxes are reached by a shortcut in their tooltip.
    const struct {
        Box *box;
        char af, en; ///< the Alt+letter, or 0 where the caption has one
    } reachedByShortcut[] = {
        {&m_pkode, 'C', 0}, {&m_tel, 'H', 0}, {&m_self, 'J', 'J'}, {&m_epos, 'Q', 'Q'}, {&m_fax, 'X', 0}};
    for (const auto &[b, afLetter, enLetter] : reachedByShortcut) {
        const char letter = af ? afLetter : enLetter;
        // For letters A to Z the Qt key code equals the capital's character code, so 'C' gives
        // Alt+C. With 0 an empty sequence is set, which removes the key left from the other
        // language: m_pkode has Alt+C in Afrikaans, and in English its caption carries the letter
        // instead.
        b->shortcut->setKey(letter ? QKeySequence(Qt::ALT | Qt::Key(letter)) : QKeySequence());
        // The tooltip is taken from the key just set, so it is written the way the platform writes
        // it and cannot differ from the real shortcut. Without a letter it is empty, which clears
        // the old tooltip.
        const QString tip = letter ? b->shortcut->key().toString(QKeySequence::NativeText) : QString();
        b->label->setToolTip(tip);
        b->edit->setToolTip(tip);
    }
    // The second address line has no visible caption, so a screen reader gets its name from the
    // edit itself.
    m_adres2.label->setText(QString());
    m_adres2.edit->setAccessibleName(t(u"Adres", u"Address"));

    // This caption depends on whether all teams are marked as well as on the language, so it comes
    // from markTeamsCaption and is not in the table above.
    m_markTeams->setText(markTeamsCaption());
    m_markTeams->setToolTip(t(u"Merk/Verwyder merke vir alle spanne", u"Mark/Unmark teams"));
    m_regAll->setVisible(af);

    // The help frames exist on the Afrikaans screen only.
    m_help0->setVisible(af);
    if (!af)
        m_helpFrame0->hide();
    m_helpFrame0->setToolTip(QString());
    m_helpText0->setText(
        u"<b> Help </b><br>"
        "Nuut - Voeg 'n span by. Vul die naam en afkorting in en kliek Stoor.<br>"
        "Skraap - Verwyder die span en alle atlete van die span. Bevestiging word gevra.<br>"
        "Spanlys - Vertoon/druk/E-pos die lys in die volgorde wat u kies.<br>"
        "Afkortings - Vertoon/druk 'n lys van afkortings vir die aankondiger.<br>"
        "Prog Items - Verkort die lys van aflosse na dit wat op die itemlys is.<br>"
        "Alle Items - Vertoon alle beskikbare aflosse.<br>"
        "Stel Voorgee - Bereken 'n faktor gebaseer op die aantal atlete in die span. <br>"
        "Voorgee = 1 - Stel die faktor op 1 vir alle spanne.<br>"
        "Indien gebruik word die punte van alle spanne vermenigvuldig met die faktor.<br>"
        "Gebruik hierdie skerm om die aflosse te registreer. Merk die span, merk die aflosse, Stoor"_qs);
}

// Fills the boxes and keeps the team in m_shownTeam as the baseline that teamDirty compares with
// and discardTeamEdits returns to. The name and abbreviation are not set here, because they are
// edited in the row of the list. Both sides must use the same formatting, handicapText and
// shownDetail, or a team would count as changed the moment it was shown.
void EntriesForm::showTeamBoxes(const Team &team)
{
    m_shownTeam = team;
    m_vrgee.edit->setText(team.handicapText());
    const std::pair<Box *, const QString *> boxes[] = {
        {&m_kleure, &team.Kleure}, {&m_adres1, &team.Adres1}, {&m_adres2, &team.Adres2},
        {&m_town, &team.Plek},     {&m_pkode, &team.Pkode},   {&m_bestuurder, &team.Bestuurder},
        {&m_tel, &team.Tel},       {&m_self, &team.Self},     {&m_epos, &team.Epos},
        {&m_fax, &team.Fax},
    };
    for (const auto &[b, value] : boxes)
        b->edit->setText(shownDetail(*value));
}

// Also resets m_shownTeam to a blank team. A caller that is showing a new, unsaved team must set
// its Nommer afterwards, as selectTeam and newTeamRow do, or the boxes belong to no row.
void EntriesForm::clearTeamBoxes() { showTeamBoxes(Team{}); }

// Finds the row by number and not by the highlight, because while the user moves to another team
// the highlight can already be on a different row from the details. Callers treat any result below
// 1 as no row.
int EntriesForm::shownTeamRow() const
{
    if (m_shownTeam.Nommer <= 0)
        return -1;
    return m_teamsTeams->findRowByKey(m_shownTeam.Nommer);
}

namespace {

/// The boxes and what the shown team holds for them.
struct BoxValue {
    QLineEdit *edit;
    QString shown;
};

} // namespace

// Tells whether leaving the shown team would lose work: a new team, an edited name or
// abbreviation, a changed box or a changed relay line. It compares texts with the baseline, so
// typing something and then restoring it does not count as a change.
bool EntriesForm::teamDirty() const
{
    if (!m_unsavedTeams.isEmpty())
        return true; // a new team not saved yet
    const int r = shownTeamRow();
    if (r > 0
        && (m_teamsTeams->textMatrix(r, TeamName) != m_shownTeam.Naam
            || m_teamsTeams->textMatrix(r, TeamAbbreviation) != m_shownTeam.Afkort))
        return true;
    // The boxes are also compared when the shown team has a number but no longer has a row.
    // Without any shown team there is no baseline, and only the relay lines are checked.
    if (r > 0 || m_shownTeam.Nommer > 0) {
        const Team &t = m_shownTeam;
        const BoxValue boxes[] = {
            {m_vrgee.edit, t.handicapText()},
            {m_kleure.edit, shownDetail(t.Kleure)},
            {m_adres1.edit, shownDetail(t.Adres1)},
            {m_adres2.edit, shownDetail(t.Adres2)},
            {m_town.edit, shownDetail(t.Plek)},
            {m_pkode.edit, shownDetail(t.Pkode)},
            {m_bestuurder.edit, shownDetail(t.Bestuurder)},
            {m_tel.edit, shownDetail(t.Tel)},
            {m_self.edit, shownDetail(t.Self)},
            {m_epos.edit, shownDetail(t.Epos)},
            {m_fax.edit, shownDetail(t.Fax)},
        };
        for (const BoxValue &b : boxes)
            if (b.edit->text() != b.shown)
                return true;
    }
    for (const EntryLine &line : m_relays->lines())
        if (line.changed())
            return true;
    return false;
}

// Puts everything back to what was last loaded, using m_shownTeam for the row and the boxes and
// the stored entries for the relays. It reads nothing for the team itself, so changes by another
// program appear only at the next load.
void EntriesForm::discardTeamEdits()
{
    const int r = shownTeamRow();
    // A new team has no stored name to go back to. Its row is either removed below or kept because
    // the user is moving onto it, so its text is left alone.
    if (r > 0 && !m_unsavedTeams.contains(m_shownTeam.Nommer)) {
        m_teamsTeams->setTextMatrix(r, TeamName, m_shownTeam.Naam);
        m_teamsTeams->setTextMatrix(r, TeamAbbreviation, m_shownTeam.Afkort);
    }
    showTeamBoxes(m_shownTeam);
    fillRelayEntries(m_relayEntriesOf);
    // A new team not saved goes, unless the user is moving onto it.
    const int current = m_teamsTeams->currentDataRow();
    // Runs from the bottom up, because removing a row shifts those below it. With rows 6 and 7
    // unsaved, removing 7 leaves 6 where it was, whereas the other way round the old 7 would
    // become 6 and be skipped.
    for (int row = m_teamsTeams->rows() - 1; row >= 1; --row)
        if (m_unsavedTeams.contains(int(m_teamsTeams->rowKey(row))) && row != current) {
            // The number is read from the row, so it must leave the set before the row is removed.
            m_unsavedTeams.remove(int(m_teamsTeams->rowKey(row)));
            m_teamsTeams->removeRowAt(row);
            // newTeamRow added a row at the same position in the athletes' list, and it must go
            // too, because selectTeam pairs these two lists by row. The sticker list never
            // received one.
            if (row < m_athleteTeams->rows())
                m_athleteTeams->removeRowAt(row);
        }
    m_newTeam->show();
    m_deleteTeam->show();
}

// Reloads the teams into all three lists in the same order, which is what lets one row number
// serve them all. Marks and rows not yet saved are lost in the refill, so unsaved work must be
// settled before this is called.
void EntriesForm::showTeamFields(int standOn)
{
    for (ui::Grid *g : {m_athleteTeams, m_teamsTeams, m_stickerTeams})
        g->clearRows();
    std::vector<Team> teams;
    // When loading fails, teams stays empty, so the lists stay empty too and the early return
    // below is taken.
    guarded([&] { teams = loadTeams(m_data.meeting()); });
    m_nextTeamNumber = nextTeamNumber(teams);
    for (ui::Grid *g : {m_athleteTeams, m_teamsTeams, m_stickerTeams})
        ui::fillRows(
            g, teams,
            [](const Team &team) -> QStringList {
                return {team.Naam, team.Afkort, QString(), QString::number(team.Nommer)};
            },
            [](const Team &team) { return team.Nommer; });
    // The new rows disappeared when the lists were cleared. A number left in the set would make
    // teamDirty report unsaved work for a row that no longer exists.
    m_unsavedTeams.clear();
    if (teams.empty()) {
        m_currentTeam = 0;
        m_stickers->showTeam(0);
        return;
    }
    // The lists stand on the team asked for (the one just saved), else on the first.
    const auto at = std::find_if(teams.begin(), teams.end(), [standOn](const Team &t) { return t.Nommer == standOn; });
    // The list index counts from 0 and the grid row from 1. If the team asked for is third, its
    // index is 2 and the row is 3. A number of 0 or one that is not found, such as a team just
    // deleted, gives row 1.
    const int row = standOn > 0 && at != teams.end() ? int(at - teams.begin()) + 1 : 1;
    showTeamBoxes(teams[size_t(row - 1)]);
    // Without the blockers, setting the current row would call selectTeam for each list, and each
    // call would load the teams again and refill the athletes and entries.
    const QSignalBlocker blockA(m_athleteTeams), blockB(m_teamsTeams), blockC(m_stickerTeams);
    for (ui::Grid *g : {m_athleteTeams, m_teamsTeams, m_stickerTeams})
        g->setCurrentDataRow(row);
    m_currentTeam = int(m_athleteTeams->rowKey(row));
    m_stickers->showTeam(m_currentTeam);
}

// Makes the team under the cursor of one list the current team everywhere: the other lists follow,
// then the boxes are filled from a fresh load, then the athletes and entries. Settling unsaved
// work is not done here, so it has to happen before the row changes.
void EntriesForm::selectTeam(int index)
{
    ui::Grid *clicked = teamGrid(index);
    const int r = clicked->currentDataRow();
    if (r < 1)
        return;
    m_currentTeam = int(clicked->rowKey(r));
    for (ui::Grid *other : {m_athleteTeams, m_teamsTeams, m_stickerTeams}) {
        if (other == clicked)
            continue;
        // The sticker list holds only stored teams, so it follows by number; the other two by row.
        const int row = other == m_stickerTeams || clicked == m_stickerTeams ? other->findRowByKey(m_currentTeam) : r;
        if (row < 1 || row >= other->rows())
            continue;
        // Moving the other lists would otherwise come back here through currentRowChanged with
        // their own index, and the lists would go on selecting each other.
        const QSignalBlocker block(other);
        // A list that has never had a current cell reports column -1, for which column 0 is used.
        // Otherwise its column is kept, so the user returns to the cell they left.
        other->setCurrentDataRow(row, other->currentColumn() < 0 ? 0 : other->currentColumn());
    }
    m_stickers->showTeam(m_currentTeam);
    m_newTeam->show();
    m_deleteTeam->show();

    std::vector<Team> teams;
    if (!guarded([&] { teams = loadTeams(m_data.meeting()); }) || teams.empty())
        return;
    bool stored = false;
    for (const Team &team : teams)
        if (team.Nommer == m_currentTeam) {
            showTeamBoxes(team);
            stored = true;
            break;
        }
    // Only the list of this tab carries the provisional number of a new team, so the case is
    // limited to index 1. Setting Nommer ties the empty boxes to that row, which shownTeamRow
    // needs in order to find it.
    if (!stored && index == 1) {
        // A new team not saved yet: its own empty details, so that Stoor writes this row.
        clearTeamBoxes();
        m_shownTeam.Nommer = m_currentTeam;
    }
    fillTeamAthletesGrid();
    fillEntryGrid();
}

// Adds an empty row for typing and stores nothing. The team exists only in the grids and in
// m_unsavedTeams until onSaveTeam writes it or discardTeamEdits removes it.
void EntriesForm::newTeamRow()
{
    // The details and relays shown make way for the new team.
    if (!m_teamWork->resolve())
        return;
    // The row count includes the heading, so before the row is added it equals the number the new
    // row will get. With four teams rows() is 5 and the new team becomes row 5, which Qt's own
    // item calls address as 4.
    const int n = m_teamsTeams->rows();
    // The number is provisional and serves as the row key until the team is saved. The store may
    // give another one, which is why onSaveTeam takes saved.Nommer afterwards.
    const int number = m_nextTeamNumber++;
    m_teamsTeams->addRow({QString(), QString(), QString(), QString::number(number)}, number);
    m_unsavedTeams.insert(number);
    // The athletes' list has no number for it until it is saved: no athlete can join a team not stored.
    m_athleteTeams->addRow({QString(), QString(), QString(), QString()});
    {
        // Stops the new row from triggering selectTeam, which would load the teams and show New
        // and Delete again. The boxes and relays are set directly below instead.
        const QSignalBlocker block(m_teamsTeams);
        m_teamsTeams->setCurrentDataRow(n, TeamName);
    }
    m_teamsTeams->scrollToItem(m_teamsTeams->item(n - 1, TeamName));
    // A new team starts with empty details and no relays, not with those of the team shown before.
    clearTeamBoxes();
    m_shownTeam.Nommer = number;
    fillRelayEntries(number);
    m_teamsTeams->setFocus();
    m_teamsTeams->editItem(m_teamsTeams->item(n - 1, TeamName));
    // With these buttons hidden there can be one new team at a time, and a row that is not stored
    // cannot be deleted. They come back when the team is saved, discarded or left for another one.
    m_newTeam->hide();
    m_deleteTeam->hide();
}

// Returns true only when the team was written. Every refusal, cancelled question or error returns
// false and leaves the row and boxes as typed, so a caller that is moving to another team knows
// that it must not go on.
bool EntriesForm::onSaveTeam()
{
    // The team whose details are shown is saved, whatever row is highlighted.
    const int shown = shownTeamRow();
    const int r = shown > 0 ? shown : m_teamsTeams->currentDataRow();
    if (r < 1)
        return false;
    const int shownNumber = int(m_teamsTeams->rowKey(r));
    const bool isStored = !m_unsavedTeams.contains(shownNumber);
    // A stored team starts from the loaded record, so that whatever the boxes do not cover is
    // carried along with it. A new row, or a row other than the team shown, starts blank. The
    // visible fields are then laid over either one.
    TeamInput team = isStored && m_shownTeam.rowId > 0 && m_shownTeam.Nommer == shownNumber ? teamInputFrom(m_shownTeam)
                                                                                            : TeamInput{};
    team.name = m_teamsTeams->textMatrix(r, TeamName);
    team.abbreviation = m_teamsTeams->textMatrix(r, TeamAbbreviation);
    team.handicap = m_vrgee.edit->text();
    team.Kleure = m_kleure.edit->text();
    team.Plek = m_town.edit->text();
    team.Adres1 = m_adres1.edit->text();
    team.Adres2 = m_adres2.edit->text();
    team.Pkode = m_pkode.edit->text();
    team.Tel = m_tel.edit->text();
    team.Self = m_self.edit->text();
    team.Bestuurder = m_bestuurder.edit->text();
    team.Epos = m_epos.edit->text();
    team.Fax = m_fax.edit->text();
    // The relay grid is written only for the team it was filled for.
    const std::vector<EntryLine> *relays = m_relayEntriesOf == shownNumber ? &m_relays->lines() : nullptr;
    TeamSave saved;
    if (!guarded([&] { saved = saveTeam(m_data.meeting(), team, relays); }))
        return false;
    // The first attempt is made without an answer to conflicts. If it reports any, the user
    // chooses and the same input is saved once more with that choice. The checks below then apply
    // to the result of the second attempt.
    if (saved.result == TeamSaveResult::Conflicts) {
        const std::optional<db::OnConflict> how = conflictChoice(db::table::AtlD20, saved.conflicts);
        if (!how || !guarded([&] { saved = saveTeam(m_data.meeting(), team, relays, *how); }))
            return false;
    }
    if (saved.result == TeamSaveResult::Gone) {
        ui::warn(this, language(),
                 t(u"Die span is intussen deur 'n ander program geskraap. Niks is gestoor nie.",
                   u"The team was deleted by another program meanwhile. Nothing was saved."));
        return false;
    }
    // A refusal says why; the row stays as typed so the user can complete it.
    if (saved.result == TeamSaveResult::NoName || saved.result == TeamSaveResult::NoAbbreviation) {
        ui::warn(this, language(),
                 saved.result == TeamSaveResult::NoName
                     ? t(u"Die span kan nie gestoor word nie: tik eers sy naam in die kolom Span.",
                         u"The team cannot be saved: first type its name in the Team column.")
                     : t(u"Die span kan nie gestoor word nie: tik eers sy afkorting in die kolom Afkort.",
                         u"The team cannot be saved: first type its abbreviation in the Abbrev column."));
        // The cursor goes to the missing cell only if the user is still on that row. While moving
        // to another team, jumping back would interfere with the move.
        if (m_teamsTeams->currentDataRow() == r) {
            m_teamsTeams->setCurrentDataRow(r, saved.result == TeamSaveResult::NoName ? TeamName : TeamAbbreviation);
            m_teamsTeams->setFocus();
        }
        return false;
    }
    if (saved.result != TeamSaveResult::Saved)
        return false;
    // A set counts each relay event once, however many entry rows it has: rows for events 4, 4 and
    // 7 are reported as 2 relays. This serves the status message only, so an error in reading does
    // not turn the completed save into a failure.
    QSet<int> relayEvents;
    guarded([&] {
        for (const EntryRow &e : entryRowsOf(m_data.meeting(), EntryTable::Relays, saved.Nommer))
            relayEvents.insert(entryEvent(e));
    });
    const QString name = team.name.trimmed() + u" ("_qs + team.abbreviation.trimmed() + u')';
    showStatus({u"Gestoor: span %1, aflosse: %2."_qs.arg(name).arg(relayEvents.size()),
                u"Saved: team %1, relays: %2."_qs.arg(name).arg(relayEvents.size())});
    m_newTeam->show();
    m_deleteTeam->show();
    // m_rowMoving is set while a change of row is under way. Rebuilding the lists now would put
    // the cursor back on the saved team, so only the saved row is updated in place and the full
    // refresh at the end is skipped.
    if (m_rowMoving) {
        // Saved on the way to another team: that move goes on, so the lists are not rebuilt under it.
        std::vector<Team> teams;
        guarded([&] { teams = loadTeams(m_data.meeting()); });
        for (const Team &stored : teams)
            if (stored.Nommer == saved.Nommer) {
                // The two lists use the same row number. Each keeps its own mark, and both take
                // the stored number as key, which is how a new team first becomes known by number
                // in the athletes' list.
                for (ui::Grid *g : {m_teamsTeams, m_athleteTeams}) {
                    g->setRowTexts(
                        r, {stored.Naam, stored.Afkort, g->textMatrix(r, TeamMark), QString::number(stored.Nommer)});
                    g->setRowKey(r, stored.Nommer);
                }
                // The provisional number must be removed, not the stored one, as the two can
                // differ. Replacing m_shownTeam makes the saved values the new baseline, so
                // teamDirty no longer sees them as changes.
                m_unsavedTeams.remove(shownNumber);
                m_shownTeam = stored;
            }
        // Keeps new numbers above the one just stored. With the next number at 8 and a team saved
        // as 9, the next new team gets 10, and a lower stored number changes nothing.
        m_nextTeamNumber = std::max(m_nextTeamNumber, saved.Nommer + 1);
        return true;
    }
    refreshTeamAthleteItems(saved.Nommer);
    return true;
}

// The team is deleted by the number of its row, and the name serves only for the question.
// m_currentTeam is set after the answer, so refusing leaves the selection as it was.
void EntriesForm::onDeleteTeam()
{
    const int r = m_teamsTeams->currentDataRow();
    if (r < 1)
        return;
    const QString name = m_teamsTeams->textMatrix(r, TeamName);
    if (!ui::askYesNo(this, language(),
                      t(u"Moet ", u"Must ") + name
                          + t(u" en alle atlete van die span geskraap word?", u" and all its athletes be deleted?"),
                      {}, false))
        return;
    m_currentTeam = int(m_teamsTeams->rowKey(r));
    guarded([&] { deleteTeam(m_data.meeting(), m_currentTeam); });
    // Nothing may go on showing the deleted team, or a later save would bring its rows back.
    refreshTeamAthleteItems();
}

void EntriesForm::toggleTeamMark(ui::Grid *grid, int row) { ui::toggleMark(grid, row, TeamMark, u" "_qs); }

// The caption names what the next click will do. It follows the last click on this button and not
// the cells, so ticking or clearing single teams by hand does not change it.
QString EntriesForm::markTeamsCaption() const
{
    return m_allTeamsMarked ? t(u"Ver&wyder", u"Re&move") : t(u"&Merk", u"&Mark");
}

// The flag is turned over first, because the marks, caption and message all depend on the new
// state. Marks that were set by hand are overwritten in every row.
void EntriesForm::markAllTeams()
{
    m_allTeamsMarked = !m_allTeamsMarked;
    for (int r = 1; r < m_teamsTeams->rows(); ++r)
        m_teamsTeams->setTextMatrix(r, TeamMark, m_allTeamsMarked ? u"x"_qs : QString());
    m_markTeams->setText(markTeamsCaption());
    const int teams = m_teamsTeams->rows() - 1;
    showStatus(m_allTeamsMarked
                   ? BiText{u"Al %1 spanne is gemerk."_qs.arg(teams), u"All %1 teams are marked."_qs.arg(teams)}
                   : BiText{u"Die merke van al %1 spanne is verwyder."_qs.arg(teams),
                            u"The marks of all %1 teams were removed."_qs.arg(teams)});
}

// Unsaved work is settled first because the relays are read again at the end, which would drop
// ticks that were not stored. The teams come from the file and not from the grid, so new rows
// without a stored record are not entered.
void EntriesForm::registerAllRelays()
{
    if (!m_teamWork->resolve())
        return;
    if (!ui::askYesNo(
            this, language(),
            t(u"Moet al die spanne vir elke aflos op die program ingeskryf word?  Bestaande inskrywings bly soos "
              u"hulle is.",
              u"Must every team be entered for every relay on the program?  Existing entries stay as they are.")))
        return;
    std::vector<int> teams;
    guarded([&] {
        for (const Team &team : loadTeams(m_data.meeting()))
            teams.push_back(team.Nommer);
        entries::registerAllRelays(m_data.meeting(), teams, m_relays->lines());
    });
    fillRelayEntries(m_relayEntriesOf);
}

// Works in three steps: plan what would change, let the user confirm the counts, then write. The
// plan and the write get the same teams and relay lines, so the counts shown describe what is then
// carried out.
void EntriesForm::saveAllTeamRelays()
{
    std::vector<int> marked;
    AllTeamRelaysPlan plan;
    if (!guarded([&] {
            std::vector<int> stored;
            for (const Team &team : loadTeams(m_data.meeting()))
                stored.push_back(team.Nommer);
            for (int r = 1; r < m_teamsTeams->rows(); ++r) {
                // A mark counts only if its team is stored. This drops new rows with a provisional
                // number and teams that another program has deleted since the list was filled.
                const int number = int(m_teamsTeams->rowKey(r));
                if (m_teamsTeams->textMatrix(r, TeamMark) == u"x"_qs
                    && std::find(stored.begin(), stored.end(), number) != stored.end())
                    marked.push_back(number);
            }
            plan = planAllTeamRelays(m_data.meeting(), marked, m_relays->lines());
        }))
        return;
    if (marked.empty()) {
        ui::inform(this, language(),
                   t(u"Geen span is gemerk nie. Merk die spanne in die merkkolom of met Merk.",
                     u"No team is marked. Mark the teams in the mark column or with Mark."));
        return;
    }
    // Nothing is written before the user has seen what will be added and removed.
    const QString counts =
        t(u"Reg. Alle skryf die gemerkte aflosse vir %1 gemerkte spanne in: %2 inskrywings word bygevoeg en %3 "
          u"sonder uitslag verwyder.",
          u"Reg. Alle enters the ticked relays for %1 marked teams: %2 entries are added and %3 without a result "
          u"removed.")
            .arg(plan.teams)
            .arg(plan.added)
            .arg(plan.removed);
    DrawnRelayRows drawn = DrawnRelayRows::Keep;
    // Three answers are offered only when entries with a heat, lane or best performance are at
    // stake. With 6 added, 2 removed and 1 of those, Yes also removes that one, No keeps it and
    // still makes the other changes, and Cancel writes nothing.
    if (plan.removedWorked == 0) {
        if (!ui::askYesNo(this, language(), counts + u"\n\n"_qs + t(u"Gaan voort?", u"Continue?")))
            return;
    } else {
        const auto answer = ui::askYesNoCancel(
            this, language(),
            counts + u"\n\n"_qs
                + t(u"Nog %1 inskrywings sonder uitslag het 'n reeks, baan of beste prestasie. Moet hulle ook verwyder "
                    u"word? (Nee hou hulle.)",
                    u"A further %1 entries without a result have a heat, lane or best performance. Must they be "
                    u"removed too? (No keeps them.)")
                      .arg(plan.removedWorked));
        if (answer == QMessageBox::Cancel)
            return;
        drawn = answer == QMessageBox::Yes ? DrawnRelayRows::Remove : DrawnRelayRows::Keep;
    }
    guarded([&] { entries::saveAllTeamRelays(m_data.meeting(), marked, m_relays->lines(), drawn); });
    // The grid shows what was written for the shown team; another team's ticks stay as they are.
    if (std::find(marked.begin(), marked.end(), m_relayEntriesOf) != marked.end())
        fillRelayEntries(m_relayEntriesOf);
}

// The choice is remembered even when the program is empty, but then no lines are taken out, as
// none of them could be on it and both grids would end up bare. Lines are removed from the grids
// only, not from the file.
void EntriesForm::showProgrammeItems()
{
    m_programmeItemsOnly = true;
    if (m_data.programme().empty())
        return;
    m_items->removeLinesNotOnProgramme();
    m_relays->removeLinesNotOnProgramme();
}

// The flag changes only after unsaved work is settled. If the user cancels there, the shorter view
// and its contents stay as they are.
void EntriesForm::showAllItems()
{
    // Both entry grids are filled again from the file.
    if (!resolveUnsavedWork())
        return;
    m_programmeItemsOnly = false;
    fillEntryGrid();
}

// The box is refreshed even when the reset fails, so that it shows what is really stored. The
// message appears only on success.
void EntriesForm::resetHandicapFactors()
{
    int teams = 0;
    const bool done = guarded([&] {
        entries::resetHandicapFactors(m_data.meeting());
        teams = int(loadTeams(m_data.meeting()).size());
    });
    refreshHandicapBox();
    if (done) {
        const QString file = QFileInfo(m_data.meetingFile()).fileName();
        showStatus({u"Die voorgee van al %1 spanne is in %2 op 1 gestel."_qs.arg(teams).arg(file),
                    u"The ratio of all %1 teams was set to 1 in %2."_qs.arg(teams).arg(file)});
    }
}

void EntriesForm::setHandicapByTeamSize()
{
    QMap<int, double> factors;
    const bool done = guarded([&] { factors = entries::setHandicapByTeamSize(m_data.meeting()); });
    refreshHandicapBox();
    if (!done)
        return;
    const QString file = QFileInfo(m_data.meetingFile()).fileName();
    // Iterating a QMap gives its values, here the factors. With factors 1, 1.25 and 1.5 the
    // message reports 3 teams, 2 of them above 1.
    const auto above = int(std::count_if(factors.begin(), factors.end(), [](double f) { return f > 1; }));
    showStatus(
        {u"Die voorgee van %1 spanne is volgens hul grootte gestel in %2; spanne met 'n voorgee bo 1: %3."_qs
             .arg(factors.size())
             .arg(file)
             .arg(above),
         u"The ratio of %1 teams was set by their size in %2; teams with a ratio above 1: %3."_qs.arg(factors.size())
             .arg(file)
             .arg(above)});
}

// Looks up the team of the current row, with 0 standing for no row. Only the ratio box is
// rewritten, so unsaved text in the other boxes survives. The baseline is replaced as well, or
// teamDirty would take the new factor for an edit by the user.
void EntriesForm::refreshHandicapBox()
{
    // The box shows the stored factor, so that the next team save does not write the old one back.
    const int r = m_teamsTeams->currentDataRow();
    const int number = r < 1 ? 0 : int(m_teamsTeams->rowKey(r));
    guarded([&] {
        for (const Team &team : loadTeams(m_data.meeting()))
            if (team.Nommer == number) {
                m_vrgee.edit->setText(team.handicapText());
                // Our own write is not another program's change.
                if (team.rowId == m_shownTeam.rowId)
                    m_shownTeam = team;
            }
    });
}

// The frame is kept and shown again, so what was set in it earlier is still there. Raising and
// activating matter when it is already open behind the form, where show alone would do nothing.
void EntriesForm::showTeamListOptions()
{
    m_teamListFrame->show();
    m_teamListFrame->raise();
    m_teamListFrame->activateWindow();
}

void EntriesForm::showGeneralMail()
{
    m_mailFrame->show();
    m_mailFrame->raise();
    m_mailFrame->activateWindow();
}

// Prints the teams as stored, so names still being typed are not on the list. A row count below 2
// means that only the heading is there and nothing is printed.
void EntriesForm::printTeamAbbreviations()
{
    if (m_teamsTeams->rows() < 2)
        return;
    std::vector<Team> teams;
    if (!guarded([&] { teams = loadTeams(m_data.meeting()); }))
        return;
    m_teamListProgress->setRange(0, int(teams.size()));
    m_teamListProgress->setValue(0);
    m_teamListProgress->show();
    const QString file = joinPath(m_data.folderPaths().dataFolder(), teamAbbreviationsFileName(language()));
    // The callback receives how many teams are done and moves the bar, whose range was set to the
    // number of teams. The output file goes into the data folder under a name that depends on the
    // language, so each language has its own. The preview opens only after printing has filled it.
    entries::printTeamAbbreviations(m_preview->printControl(), teams, m_data.programFolder(), file, language(),
                                    QDateTime::currentDateTime(),
                                    [this](int done) { m_teamListProgress->setValue(done); });
    m_teamListProgress->hide();
    m_preview->showPreview();
}

} // namespace dovrin::entries
