/*
 * Lists the teams and one team's athletes in two grids, lets athletes be marked, and prints a
 * sticker for the marked ones through the preview form. Data runs from the race file to
 * m_listedTeams, from the current team row to the athlete rows and m_filledTeam, and from the
 * marks and the typed layout to the printed sheet. showStickerTeams has to run before the athlete
 * grid can fill, because the fill finds its team in the list kept there. Athlete marks live in the
 * grid cells alone; m_marking only remembers what the mark button does next.
 */
#include "crosscountry/ui/stickerpanel.h"

#include "crosscountry/ui/racedocument.h"
#include "crosscountry/ui/raceform.h"

#include "crosscountry/domain/stickers.h"

#include "common/core/numbers.h"
#include "common/db/error.h"
#include "common/docs/printcontrol.h"
#include "common/ui/grid.h"
#include "common/ui/gridmarks.h"
#include "common/ui/gridrows.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/panelkeys.h"
#include "common/ui/preview/previewform.h"
#include "common/ui/stickerlayoutpanel.h"

#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>

namespace dovrin::crosscountry {

namespace {

// Column indexes of the team grid. The headings and the cells given in showStickerTeams are
// positional, so a column moved here must move there too.
enum TeamColumn { TeamName = 0, TeamAbbreviation = 1, TeamMark = 2, TeamNumber = 3 };
// Column indexes of the athlete grid, in the order of the cells that fillStickerAthletes builds.
enum AthleteColumn { AthleteName = 0, GenderAge = 1, Mark = 2, Number = 3, Position = 4 };

// Each row holds the Afrikaans caption, the English caption, then the unit in Afrikaans and in
// English; empty units mark plain counts.
constexpr ui::StickerLayoutPanel::Captions kCaptions{{
    {u"Aantal/lyn", u"Number/Line", u"", u""},
    {u"Spasie links", u"Space left", u"(cm)", u"(cm)"},
    {u"Wydte", u"Width", u"(cm)", u"(cm)"},
    {u"Spasie regs", u"Space right", u"(cm)", u"(cm)"},
    {u"Spasie bokant", u"Space on top", u"(cm)", u"(cm)"},
    {u"Hoogte", u"Height", u"lyne", u"lines"},
    {u"Lyne tussen rye", u"Lines between", u"lyne", u"lines"},
    {u"Aantal/Bladsy", u"Number/Page", u"", u""},
    {u"Font grootte", u"Font size", u"8-12", u"8-12"},
}};

} // namespace

StickerPanel::StickerPanel(std::shared_ptr<RaceState> state, Language language, Hooks hooks, QWidget *parent)
    : QWidget(parent), m_state(std::move(state)), m_lang(language), m_texts(language), m_hooks(std::move(hooks))
{
    setObjectName(u"fraPlak"_qs);

    m_teams = new ui::Grid(this);
    m_teams->setObjectName(u"flxSpan1"_qs);
    m_teams->setCols(4);
    m_texts.headings(m_teams, {{u"Span", u"Team"}, {u"Afkort", u"Abr"}, {u"", u""}, {u"Nommer", u"Nommer"}});
    // The mark and the number stay in the grid as data, but only the name and abbreviation are
    // shown.
    m_teams->setColHidden(TeamMark, true);
    m_teams->setColHidden(TeamNumber, true);
    m_teams->setColWidth(TeamAbbreviation, 50);
    m_teams->horizontalHeader()->setSectionResizeMode(TeamName, QHeaderView::Stretch);
    m_teams->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_teams->setTabKeyNavigation(false);
    m_texts.accessibleName(m_teams, {u"Spanne vir plakkers", u"Teams for stickers"});
    // A change of current row, by mouse or keys, chooses the team; showStickerTeams blocks this
    // signal while it lists.
    connect(m_teams, &ui::Grid::currentRowChanged, this, [this](int row, int) { selectStickerTeam(row); });

    m_athletes = ui::newStickerAthleteGrid(this, [this](int row) { toggleStickerMark(row); });
    m_texts.headings(
        m_athletes,
        {{u"Atleet", u"Athlete"}, {u"G - O", u"G - A"}, {u"", u""}, {u"Atleet", u"Atleet"}, {u"Abs", u"Abs"}});
    m_texts.accessibleName(m_athletes, {u"Atlete vir plakkers", u"Athletes for stickers"});

    // Makes a button whose caption goes through m_texts, so that it follows the language; the tip
    // is set once and does not.
    const auto button = [this](const QString &name, BiText caption, const char16_t *tip) {
        auto *b = m_texts.text(new QPushButton(this), std::move(caption));
        b->setObjectName(name);
        b->setToolTip(QString::fromUtf16(tip)); // the same tip in both forms
        return b;
    };
    // Made without m_texts, because its caption depends on m_marking as well as on the language;
    // setMarking writes it.
    m_mark = ui::named<QPushButton>(u"cmdPMerk"_qs, this);
    m_mark->setToolTip(u"Merk atlete"_qs);
    m_print = button(u"cmdPDruk"_qs, {u"&Vertoon", u"&Display"}, u"Vertoon die drukstuk van die plakkers");
    m_edit = button(u"cmdWord"_qs, {u"&Redigeer", u"&Edit"}, u"Maak die verslag oop met u Woordverwerker");
    m_exit = button(u"PlakEinde"_qs, {u"Ein&de", u"Ex&it"}, u"Maak die verslag oop met u Woordverwerker");
    m_save = button(u"cmdPsave"_qs, {u"&Stoor Uitleg", u"&Save Layout"}, u"Stoor die plakker instellings");
    m_test = button(u"cmdPToets"_qs, {u"&Toets Uitleg", u"&Test Layout"}, u"Toets die plakker instellings ");
    // Gives the mark button its first caption, so it must come after m_mark is made.
    setMarking(false);
    connect(m_mark, &QPushButton::clicked, this, &StickerPanel::markAllStickerAthletes);
    connect(m_print, &QPushButton::clicked, this, &StickerPanel::printStickers);
    connect(m_edit, &QPushButton::clicked, this, &StickerPanel::editStickerDocument);
    connect(m_exit, &QPushButton::clicked, this, &StickerPanel::closed);
    ui::holdKeys(this, {.cancel = m_exit, .first = m_teams});
    // The form's own Einde stands beside it: a screen reader hears which one closes the panel.
    m_texts.accessibleName(m_exit, {u"Sluit plakkers", u"Close stickers"});
    connect(m_save, &QPushButton::clicked, this, &StickerPanel::saveStickerLayout);
    ui::BilingualForm::addSaveShortcut(this, m_save);
    connect(m_test, &QPushButton::clicked, this, &StickerPanel::printStickerTest);
    m_progress = ui::named<QProgressBar>(u"pbarPlak"_qs, this);
    // Seen only while printStickers gathers and prints.
    m_progress->hide();

    m_layout = new ui::StickerLayoutPanel([this] { return m_lang; }, this);
    // What m_texts cannot translate by itself: the layout's captions, and the mark button, which
    // is written again for the marking it already has.
    m_texts.add([this](Language) {
        m_layout->retranslate(kCaptions, t(u" Plakker uitleg ", u" Sticker layout "),
                              t(u"Plakker uitleg", u"Sticker layout"));
        setMarking(m_marking);
    });
    m_layout->addButton(m_save);
    m_layout->addButton(m_test);

    auto *athletesColumn = new QVBoxLayout;
    athletesColumn->addWidget(m_athletes, 1);
    // The casts give the braced list one element type, which the loop needs to deduce it.
    for (QWidget *w : {static_cast<QWidget *>(m_mark), static_cast<QWidget *>(m_print), static_cast<QWidget *>(m_edit),
                       static_cast<QWidget *>(m_progress), static_cast<QWidget *>(m_exit)})
        athletesColumn->addWidget(w);
    auto *layout = new QHBoxLayout(this);
    // Stretch shares of 2, 3 and 3: of 800 spare pixels the teams get about 200 and the other two
    // columns about 300 each, as far as their size limits allow.
    layout->addWidget(m_teams, 2);
    layout->addLayout(athletesColumn, 3);
    layout->addWidget(m_layout, 3);
}

void StickerPanel::setLanguage(Language language)
{
    // Set before the texts are applied, because the callback added in the constructor reads m_lang
    // through t().
    m_lang = language;
    m_texts.apply(language);
}

// Records whether the button's next press removes marks, and words it so. It leaves the marks in
// the grid alone, so callers change those themselves.
void StickerPanel::setMarking(bool marking)
{
    m_marking = marking;
    m_mark->setText(marking ? t(u"Verwyder &Merke", u"Remove &Marks") : t(u"&Merk Atlete", u"&Mark Athletes"));
}

void StickerPanel::loadStickerLayout()
{
    // With no open file the layout panel is given a null table.
    m_layout->load(m_state->file ? &m_state->file->labels() : nullptr);
    setMarking(false);
}

// False without an open file, in which case the layout panel is not asked to save.
bool StickerPanel::saveStickerLayout() { return m_state->file && m_layout->save(&m_state->file->labels()); }

// Reads the teams, lists them with the first one current, then fills that team's athletes. A
// failed read or an empty list is reported here and leaves both grids as they were.
bool StickerPanel::showStickerTeams()
{
    if (!m_state->file)
        return false;
    QVector<Team> teams;
    try {
        teams = m_state->file->teams();
    } catch (const db::Error &e) {
        ui::showError(this, m_lang, e);
        return false;
    }
    if (teams.isEmpty()) {
        ui::inform(this, m_lang,
                   t(u"Daar is nog geen spanne nie: tik of voer eers 'n span in. Geen plakker kan gemaak word nie.",
                     u"There are no teams yet: type or import a team first. No sticker can be made."));
        return false;
    }
    // Kept beside the grid so that fillStickerAthletes can find the whole team from a row's key
    // without reading the teams again.
    m_listedTeams = teams;
    {
        // Listing makes the first team current without choosing it: its athletes follow below.
        const QSignalBlocker quiet(m_teams);
        // Declared after the signal blocker and so destroyed before it: whatever the batch does at
        // its end still happens with the grid's signals blocked.
        ui::Grid::Batch batch(m_teams);
        ui::fillRows(
            m_teams, teams,
            [](const auto &team) -> QStringList {
                return {team.naam, team.afkort, QString(), QString::number(team.nommer)};
            },
            [](const auto &team) { return team.id; });
        // Row 0 is the heading, so the first team stands in row 1.
        m_teams->setCurrentDataRow(1);
    }
    fillStickerAthletes();
    // The athletes are listed again unmarked: a marking left from the last opening would undo nothing.
    setMarking(false);
    return true;
}

// Toggles the team's mark and lists its athletes again. Rows outside the data, such as the heading
// or no row at all, are ignored. The fill goes by the grid's current row and not by `row`, so a
// direct caller should make the row current first.
void StickerPanel::selectStickerTeam(int row)
{
    if (row < 1 || row >= m_teams->rows())
        return;
    ui::toggleMark(m_teams, row, TeamMark, u" "_qs);
    bool anyAthlete = false;
    try {
        anyAthlete = m_state->file && !m_state->file->athletes().isEmpty();
    } catch (const db::Error &e) {
        ui::showError(this, m_lang, e);
        return;
    }
    // With no athletes in the whole race there is nothing to list, so the athlete grid is left
    // alone.
    if (!anyAthlete)
        return;
    fillStickerAthletes();
    // The new rows come unmarked, so the button must offer marking again.
    setMarking(false);
}

// Goes from the current row's key to the team in m_listedTeams, and from that team's number to its
// athletes. Every early return leaves the grid and m_filledTeam as they were, so the two keep
// matching.
void StickerPanel::fillStickerAthletes()
{
    const int row = m_teams->currentDataRow();
    if (row < 1 || !m_state->file)
        return;
    const auto listed = std::find_if(m_listedTeams.cbegin(), m_listedTeams.cend(),
                                     [key = m_teams->rowKey(row)](const Team &t) { return t.id == key; });
    if (listed == m_listedTeams.cend())
        return;
    const Team team = *listed;
    QVector<StickerAthleteRow> rows;
    try {
        rows = stickerAthleteRows(m_state->file->athletes(), team.nommer);
    } catch (const db::Error &e) {
        ui::showError(this, m_lang, e);
        return;
    }
    // Set only once the read has succeeded, so that a failure cannot pair the old rows with a new
    // team.
    m_filledTeam = team;
    ui::fillRows(
        m_athletes, rows,
        [](const StickerAthleteRow &r) -> QStringList {
            // The empty third cell is the Mark column: each fill starts without marks.
            return {r.name, r.genderAge, QString(), QString::number(r.number), QString::number(r.position)};
        },
        [](const StickerAthleteRow &r) { return r.id; });
}

// Marks or unmarks one athlete. m_marking does not follow, so the mark button keeps the wording of
// the last change to all rows.
void StickerPanel::toggleStickerMark(int row) { ui::toggleMark(m_athletes, row, Mark); }

// Marks all athletes or clears all marks, by turns. With m_marking false, `mark` is true: every
// row is marked and the button then offers removal; the next press clears them. Single marks set
// by hand are overwritten either way.
void StickerPanel::markAllStickerAthletes()
{
    // Fewer than two rows means the heading alone.
    if (m_athletes->rows() < 2)
        return;
    const bool mark = !m_marking;
    ui::setMarks(m_athletes, Mark, [mark](int) { return mark; });
    setMarking(mark);
}

// Prints a test page with the layout as it now stands in the panel, saved or not. It uses no race
// data, so it works without an open file.
void StickerPanel::printStickerTest()
{
    ui::PreviewForm *pp = m_hooks.preview();
    const meet::LabelLayout layout = m_layout->layout();
    meet::printStickerTestPage(pp->printControl(), layout, raceStickerTestRows(layout));
    pp->showPreview();
}

// Prints stickers for the marked rows in grid order. It first makes sure a mark exists, then reads
// the athletes afresh, then gathers the lines and hands them to the preview.
void StickerPanel::printStickers()
{
    if (!m_state->file)
        return;
    bool anyMarked = false;
    // Starts below the heading and stops at the first mark found.
    for (int r = 1; r < m_athletes->rows() && !anyMarked; ++r)
        anyMarked = !m_athletes->textMatrix(r, Mark).isEmpty();
    if (!anyMarked) {
        // The reason given depends on the grid: a heading alone means a team without athletes,
        // otherwise the marks are what is missing.
        ui::inform(this, m_lang,
                   m_athletes->rows() < 2
                       ? t(u"Die span het geen atlete nie: geen plakker is gemaak nie.",
                           u"The team has no athletes: no sticker was made.")
                       : t(u"Merk eers die atlete wat plakkers kry (Spasie, of \"Merk Atlete\"): geen plakker is "
                           u"gemaak nie.",
                           u"Mark the athletes who get stickers first (Space, or \"Mark Athletes\"): no sticker was "
                           u"made."));
        return;
    }
    const meet::LabelLayout layout = m_layout->layout();
    // Read again so that changes made since the grid was filled reach the stickers. It is done
    // before the progress bar appears, so the error return has no bar to hide.
    QHash<long long, Athlete> now; // the athletes as stored now, by the rows the grid lists
    try {
        for (const Athlete &a : m_state->file->athletes())
            now.insert(a.id, a);
    } catch (const db::Error &e) {
        ui::showError(this, m_lang, e);
        return;
    }
    // One step for each data row, marked or not: with 6 grid rows the range is 0 to 5.
    m_progress->setRange(0, m_athletes->rows() - 1);
    m_progress->show();
    std::vector<QStringList> stickers;
    for (int r = 1; r < m_athletes->rows(); ++r) {
        m_progress->setValue(r);
        if (m_athletes->textMatrix(r, Mark).isEmpty())
            continue;
        const auto a = now.constFind(m_athletes->rowKey(r));
        // An athlete no longer on file is passed over. The team is the one the grid was filled
        // for, whichever team row is current now.
        if (a != now.cend())
            stickers.push_back(raceStickerLines(*a, m_filledTeam));
    }
    ui::PreviewForm *pp = m_hooks.preview();
    meet::printStickers(pp->printControl(), stickers, layout, stickerDocumentPath(m_state->programFolder));
    m_progress->hide();
    pp->showPreview();
}

// Uses the same path that printStickers gives the printed sheet, so the two must stay in step.
void StickerPanel::editStickerDocument()
{
    editRaceDocument(this, m_lang, m_hooks.wordProcessor(), stickerDocumentPath(m_state->programFolder));
}

} // namespace dovrin::crosscountry
