// The Atlete (Athletes) tab of the entries form: a team's athletes and their entries.
#include "common/db/schema/names.h"
#include "entries/ui/entriesform.h"

#include "common/core/athlete.h"
#include "common/core/genderletters.h"
#include "common/core/numbers.h"
#include "entries/domain/eventtext.h"
#include "entries/domain/fields.h"
#include "entries/ui/entrygrid.h"
#include "entries/ui/floatingframe.h"
#include "entries/ui/genderletterdelegate.h"
#include "common/ui/boldtext.h"
#include "common/ui/captions.h"
#include "common/ui/columnfit.h"
#include "common/ui/grid.h"
#include "common/ui/savefocus.h"
#include "common/ui/gridrows.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/unsavedwork.h"
#include "common/ui/windowfit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace dovrin::entries {

// Creates the widgets and connects them, mostly without texts. retranslateAthletesTab supplies the
// captions and headings, and it uses these widgets directly, so it can run only after this.
void EntriesForm::buildAthletesTab(QWidget *page)
{
    m_athleteTeams = ui::named<ui::Grid>(u"flxSpan0"_qs, page);
    m_athleteTeams->setCols(TeamNumber + 1);
    m_athleteTeams->setColHidden(TeamNumber, true);
    m_athleteTeams->setColWidth(TeamAbbreviation, 48);
    m_athleteTeams->setColWidth(TeamMark, 18);
    m_athleteTeams->horizontalHeader()->setSectionResizeMode(TeamName, QHeaderView::Stretch);
    m_athleteTeams->setEditTriggers(QAbstractItemView::NoEditTriggers);
    connectTeamGrid(m_athleteTeams, 0);

    m_athletes = ui::named<ui::Grid>(u"flxAtleet"_qs, page);
    m_athletes->setCols(AthleteColumns);
    // The hidden columns hold the team, the running number and the record id. athleteRow reads
    // them with the visible cells, and the athlete's number and stored identity come from there.
    for (int c : {ColTeam, ColRunning, ColRecord})
        m_athletes->setColHidden(c, true);
    // Gender is missing here because its cells are edited through the combo and the delegate set
    // further down.
    for (int c : {ColName, ColSurname, ColAge, ColVest, ColId})
        m_athletes->setColumnEditable(c, true);
    m_athletes->setColWidth(ColName, 95);
    m_athletes->setColWidth(ColSurname, 115);
    m_athletes->setColWidth(ColGender, 48);
    m_athletes->setColWidth(ColAge, 38);
    m_athletes->setColWidth(ColVest, 42);
    m_athletes->horizontalHeader()->setStretchLastSection(true);
    // An empty team's grid gives a typed name its room; the ID gives way first.
    ui::setKeyColumns(m_athletes, {ColName, ColSurname, ColGender, ColAge, ColVest});
    ui::setSampleRow(
        m_athletes,
        {u"Johannes"_qs, u"van der Merwe"_qs, u"M"_qs, u"99"_qs, u"9999"_qs, {}, {}, {}, u"0000000000000"_qs});
    // Tab in a cell being typed goes to the next cell; otherwise on to the entry grid.
    m_athletes->setTabKeyNavigation(false);
    // Moves made while the code fills the grid are ignored, as is the loss of a current row;
    // otherwise a half-filled grid would be taken as the user's choice of athlete.
    connect(m_athletes, &ui::Grid::currentRowChanged, this, [this](int row, int) {
        if (!m_filling && row > 0)
            selectAthleteRow();
    });
    connect(m_athletes, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (m_filling)
            return;
        // The letter names the age band too: a new age brings the letter of the same gender for it.
        if (item->column() == ColAge) {
            // The table widget counts its items from 0, while the grid's data rows start at 1
            // below the heading.
            const int r = item->row() + 1;
            const QString letter = m_athletes->textMatrix(r, ColGender);
            if (readGenderLetter(letter, language())) {
                // The gender is kept and the letter is chosen afresh for the new age: a man's
                // letter becomes the boy's when the age drops below the adult limit. A letter that
                // can't be read is left as it is.
                const QString fitting =
                    genderLetterOf(genderCodeOfLetter(letter, language()), leadingInt(item->text()), language());
                if (fitting != letter) {
                    // Without the blocker, writing the letter would enter this same handler again
                    // for the gender column.
                    const QSignalBlocker block(m_athletes);
                    m_athletes->setTextMatrix(r, ColGender, fitting);
                }
            }
        }
        // A changed gender or age changes the events offered.
        if (item->row() + 1 == m_athletes->currentDataRow()
            && (item->column() == ColGender || item->column() == ColAge))
            selectAthleteRow();
    });
    // The gender list shows what each letter means and checks the letter against the age.
    m_athletes->setColumnCombo(ColGender, {});
    // The delegate in place must be fetched before it is replaced. Qt views do not own their
    // delegates, so the replaced one is deleted here, once control is back in the event loop.
    QAbstractItemDelegate *plain = m_athletes->itemDelegateForColumn(ColGender);
    m_athletes->setItemDelegateForColumn(
        ColGender,
        new GenderLetterDelegate([this] { return language(); },
                                 [this](int row, const QString &letter) { return acceptGenderLetter(row, letter); },
                                 m_athletes));
    plain->deleteLater();

    m_items = new EntryGrid(EntryGridKind::Athlete, page);
    m_items->setObjectName(u"flxItems0"_qs);
    m_items->setTabKeyNavigation(false);
    // fillAthleteEntries sets the count from the stored rows, and each toggle then adjusts it, so
    // the counter includes ticks that are not saved yet.
    connect(m_items, &EntryGrid::toggled, this, [this](int change) {
        m_enteredEventCount += change;
        updateCounter();
    });

    m_name = ui::named<QLabel>(u"lblNaam"_qs, page);
    m_counter = ui::named<QLabel>(u"lblItm"_qs, page);
    ui::setBold({m_counter, m_name});
    ui::showsData(m_name);

    m_newAthlete = ui::named<QPushButton>(u"cmdNAtleet"_qs, page);
    m_saveAthlete = ui::named<QPushButton>(u"cmdStoor0"_qs, page);
    m_deleteAthlete = ui::named<QPushButton>(u"cmdSkraap0"_qs, page);
    m_sort = ui::named<QPushButton>(u"cmdSort"_qs, page);
    m_teamMove = ui::named<QPushButton>(u"cmdTeamMove"_qs, page);
    m_combine = ui::named<QPushButton>(u"cmdKomb"_qs, page);
    m_unlink = ui::named<QPushButton>(u"cmdOnt"_qs, page);
    m_multiEvent = ui::named<QPushButton>(u"cmdVeelkamp"_qs, page);
    m_progItems = ui::named<QPushButton>(u"cmdPItems"_qs, page);
    m_allItems = ui::named<QPushButton>(u"cmdAlle"_qs, page);
    m_help1 = ui::named<QPushButton>(u"cmdHelp1"_qs, page);
    m_help1->setText(u"&?"_qs);
    m_help1->setFixedWidth(32);
    // There is nothing to unlink until selectAthleteRow finds a stored athlete with the star.
    m_unlink->setEnabled(false);
    connect(m_newAthlete, &QPushButton::clicked, this, [this] { newAthleteRow(); });
    connect(m_saveAthlete, &QPushButton::clicked, this, [this] { onSaveAthlete(); });
    connect(m_deleteAthlete, &QPushButton::clicked, this, [this] { onDeleteAthlete(); });
    connect(m_sort, &QPushButton::clicked, this, [this] { sortAthletes(); });
    connect(m_teamMove, &QPushButton::clicked, this, [this] { moveAthleteToOtherTeam(); });
    connect(m_combine, &QPushButton::clicked, this, [this] { startAthleteCombine(); });
    connect(m_unlink, &QPushButton::clicked, this, [this] { unlinkAthletes(); });
    connect(m_multiEvent, &QPushButton::clicked, this, [this] { enterCombinedEvent(); });
    // A click leaves the official in the athletes grid, whatever the question answered.
    for (QPushButton *b : {m_deleteAthlete, m_teamMove, m_combine, m_unlink, m_multiEvent})
        ui::returnFocusAfter(b);
    connect(m_progItems, &QPushButton::clicked, this, [this] { showProgrammeItems(); });
    connect(m_allItems, &QPushButton::clicked, this, [this] { showAllItems(); });
    connect(m_help1, &QPushButton::clicked, this, [this] { toggleHelp(1); });

    auto *middle = new QVBoxLayout;
    middle->addWidget(m_name);
    middle->addWidget(m_athletes, 1);
    auto *buttons = new QGridLayout;
    buttons->addWidget(m_newAthlete, 0, 0);
    buttons->addWidget(m_saveAthlete, 0, 1);
    buttons->addWidget(m_deleteAthlete, 0, 2);
    buttons->addWidget(m_sort, 0, 3);
    buttons->addWidget(m_teamMove, 1, 0);
    buttons->addWidget(m_combine, 1, 1);
    buttons->addWidget(m_unlink, 1, 2);
    buttons->addWidget(m_multiEvent, 1, 3);
    buttons->addWidget(m_help1, 1, 4);
    middle->addLayout(buttons);

    auto *right = new QVBoxLayout;
    right->addWidget(m_counter);
    right->addWidget(m_items, 1);
    auto *views = new QHBoxLayout;
    views->addWidget(m_progItems);
    views->addWidget(m_allItems);
    right->addLayout(views);

    auto *layout = new QHBoxLayout(page);
    layout->addWidget(m_athleteTeams, 2);
    layout->addLayout(middle, 5);
    layout->addLayout(right, 3);

    // The frame is kept out of the page's layout; startAthleteCombine sizes it and places it over
    // the athletes grid when it is needed.
    m_combineFrame = floatingFrame(u"fraKombi"_qs, page);
    m_combineText = new QLabel(m_combineFrame);
    m_combineText->setWordWrap(true);
    m_combineDone = ui::named<QPushButton>(u"cmdKVoltooi"_qs, m_combineFrame);
    m_combineCancel = ui::named<QPushButton>(u"cmdKKans"_qs, m_combineFrame);
    auto *combineLayout = new QVBoxLayout(m_combineFrame);
    combineLayout->addWidget(m_combineText);
    auto *combineButtons = new QHBoxLayout;
    combineButtons->addWidget(m_combineDone);
    combineButtons->addWidget(m_combineCancel);
    combineLayout->addLayout(combineButtons);
    m_combineFrame->setFixedWidth(260);
    connect(m_combineDone, &QPushButton::clicked, this, [this] { onCombineAthletes(); });
    connect(m_combineCancel, &QPushButton::clicked, this, [this] { hideCombineFrame(); });

    m_moveFrame = floatingFrame(u"fraSkuif"_qs, page);
    m_moveText = floatingNote(m_moveFrame, 250);

    // Qt places the second widget right after the first, so the calls have to follow the chain:
    // teams, athletes, entries, New. Tab can leave both grids because their own Tab navigation is
    // off.
    QWidget::setTabOrder(m_athleteTeams, m_athletes);
    QWidget::setTabOrder(m_athletes, m_items);
    QWidget::setTabOrder(m_items, m_newAthlete);

    m_helpFrame1 = floatingFrame(u"fraHelp1"_qs, page);
    m_helpText1 = floatingNote(m_helpFrame1, 600);
}

void EntriesForm::retranslateAthletesTab()
{
    const bool af = language() == Language::Afrikaans;
    m_athleteTeams->setHeadings({t(u"Span", u"Team"), t(u"Afkort", u"Abr"), QString(), u"Nommer"_qs});
    m_athleteTeams->setAccessibleName(t(u"Spanne", u"Teams"));
    m_athletes->setHeadings({t(u"Naam", u"Name"), t(u"Van", u"Surname"), t(u"Geslag", u"Gen"), t(u"Oud", u"Age"),
                             t(u"Nom", u"Num"), u"Span"_qs, u"Atleet"_qs, u"Abs"_qs, u"ID"_qs});
    // The heading items have to exist before one can take a tooltip, so this comes after
    // setHeadings.
    m_athletes->horizontalHeaderItem(ColGender)->setToolTip(genderLetterCaptions(language()).join(u", "_qs));
    m_athletes->setAccessibleName(t(u"Atlete", u"Athletes"));
    m_items->setLanguage(language());
    m_items->setAccessibleName(t(u"Items", u"Events"));

    ui::setCaptions(
        language(),
        {{m_newAthlete, u"&Nuut", u"&New", u"Voeg 'n nuwe atleet by", u"Add a new athlete"},
         {m_saveAthlete, u"&Stoor", u"&Save", u"Stoor wysigings van die gemerkte atleet",
          u"Save the data of the current athlete"},
         {m_deleteAthlete, u"S&kraap", u"&Delete", u"Skraap die huidige ", u"Delete the current athlete"},
         {m_sort, u"S&orteer", u"So&rt", u"Sorteer atlete volgens die veld wat tans gemerk is",
          u"Sort athletes in the selected order"},
         {m_combine, u"Ko&mbineer", u"Co&mbine"},
         {m_unlink, u"Ontkopp&el", u"&Unlink"},
         {m_multiEvent, u"&Veelkamp", u"Multi &Event"},
         {m_progItems, u"P&rog Items", u"&Prog Events", u"Vertoon slegs items op die program",
          u"Display events on the program only"},
         {m_allItems, u"A&lle Items", u"&All Events", u"Vertoon alle beskikbare items", u"Display all possible events"},
         {m_combineText, u"Merk die tweede naam en kies dan Voltooi.", u"Mark the second athlete and select Complete"},
         {m_combineDone, u"Vol&tooi", u"C&omplete"},
         {m_combineCancel, u"K&anselleer", u"&Cancel"},
         {m_moveText,
          u"Kies die span waarheen die atleet geskuif moet word en kliek dan weer op die skuif opsie "
          u"om te voltooi.",
          u"Select the new team of the athlete and then click on 'Move' again to transfer the athlete."}});
    // This caption depends on whether a move is pending as well as on the language, so it is not
    // part of the list above.
    m_teamMove->setText(teamMoveCaption());

    // The help text exists in Afrikaans alone. With the button gone the user could not close an
    // open help frame, so it is hidden as well.
    m_help1->setVisible(af);
    if (!af)
        m_helpFrame1->hide();
    m_helpText1->setText(
        u"<b> Help </b><br>"
        "Span Skuif - Skuif 'n atleet met alle items en uitslae na 'n ander span. Merk die atleet, kliek op Span-->, "
        "Kliek op die ander span en dan op -->Span.<br>"
        "Kombineer - As 'n atleet twee keer voorkom kan dit saamgevoeg word met behoud van alle data en die naam wat "
        "eerste gemerk was. As dit dieselfde naam is maar 2 ouderdomme dan kan die atleet gekoppel word vir "
        "Victor/Victrix doeleindes.<br>"
        "Ontkoppel word gebruik as 'n vorige koppeling verwyder moet word.<br>"
        "Sorteer - kliek inge plek in van die data (bv Oud) en dan Sorteer om in daardie orde te vertoon.<br>"
        "Nuut - Voeg 'n atleet by. Vul die data in en kliek Stoor.<br>"
        "Stoor - Maak alle wysigings aan 'n atleet permanent. As 'n volgende atleet gekies word sonder om te stoor "
        "sal die wysigings nie opgedateer word nie.<br>"
        "Prog Items / Alle Items - Vertoon slegs items op die itemlys of alle items beskikbaar.<br>"
        "Skraap verwyder die atleet en items.<br>"
        "Veelkamp - Dit is slegs beskikbaar as daar veelkamp op die itemlys is en dan word al die betrokke items "
        "gemerk.<br>"
        "Indien bekend kan 'n atleet se PB ingevul word langs die item. Dit word slegs gebruik indien PB loting "
        "gedoen word."_qs);
}

// The gender delegate asks this before it takes a typed letter. A letter passes when it is known
// in the current language and belongs to the athlete's age band; otherwise the answer is false and
// a message says which letters would fit.
bool EntriesForm::acceptGenderLetter(int row, const QString &letter)
{
    const Language l = language();
    const int age = leadingInt(m_athletes->textMatrix(row, ColAge));
    const auto typed = readGenderLetter(letter, l);
    // The two sides must agree: an adult letter needs an age of at least kAdultLetterAge, a junior
    // letter an age below it.
    if (typed && typed->adult == (age >= kAdultLetterAge))
        return true;
    // Only letters of the athlete's own band are listed, so that what the message offers would
    // also be accepted.
    QStringList meanings;
    for (const GenderLetter &g : genderLetterSet(l))
        if (g.adult == (age >= kAdultLetterAge))
            meanings << g.letter + u" = "_qs + g.meaning;
    QString text;
    // For a known letter of the wrong band, the two strings fill %1 and %2 in one pass. Each
    // number then goes to the lowest marker left, so the age limit has to come before the
    // athlete's age.
    if (!typed)
        text = t(u"\"%1\" is nie 'n geslagsletter nie.", u"\"%1\" is not a gender letter.").arg(letter);
    else
        text = (typed->adult ? t(u"\"%1\" is %2 (%3 jaar en ouer), maar die atleet is %4.",
                                 u"\"%1\" is %2 (%3 years and older), but the athlete is %4.")
                             : t(u"\"%1\" is %2 (jonger as %3 jaar), maar die atleet is %4.",
                                 u"\"%1\" is %2 (under %3 years), but the athlete is %4."))
                   .arg(typed->letter, typed->meaning)
                   .arg(kAdultLetterAge)
                   .arg(age);
    text += u' '
        + t(u"Vir %1 jaar: %2. Die geslag is nie verander nie.", u"At %1 years: %2. The gender was not changed.")
              .arg(age)
              .arg(meanings.join(u", "_qs));
    // Told once the cell's editor has closed, so that the box does not cut into the edit.
    QMetaObject::invokeMethod(
        this, [this, text] { ui::warn(this, language(), text); }, Qt::QueuedConnection);
    return false;
}

void EntriesForm::tellTeamFull()
{
    ui::warn(this, language(),
             t(u"Die span het reeds 999 atlete. Geen verdere atleet kan bygevoeg word nie.",
               u"The team already has 999 athletes. No further athlete can be added."));
}

// Used for an age refused before saving and for one refused by saveAthlete itself. The age is
// quoted as typed, since it may not be a number at all.
void EntriesForm::tellAgeRefused(const AthleteGridRow &row)
{
    QString name = (row.cell(ColName).trimmed() + u' ' + row.surname().trimmed()).trimmed();
    if (name.isEmpty())
        name = t(u"Die atleet sonder naam", u"The athlete without a name");
    ui::warn(this, language(),
             t(u"%1 is nie gestoor nie: die ouderdom \"%2\" is nie 'n heel getal van %3 tot %4 nie.",
               u"%1 was not saved: the age \"%2\" is not a whole number from %3 to %4.")
                 .arg(name, row.cell(ColAge).trimmed())
                 .arg(kLowestAthleteAge)
                 .arg(kHighestAthleteAge));
}

// The cells are listed in column order, hidden ones included, so the Col constants index them
// directly. The result is a copy: changes to it reach the grid only when they are written back.
AthleteGridRow EntriesForm::athleteRow(int row) const
{
    AthleteGridRow a;
    for (int c = 0; c < AthleteColumns; ++c)
        a.cells << m_athletes->textMatrix(row, c);
    return a;
}

void EntriesForm::setAthleteRow(int row, const QStringList &cells)
{
    // The former value is restored instead of false, so that a caller in the middle of filling the
    // grid stays protected from the change handler.
    const bool was = m_filling;
    m_filling = true;
    m_athletes->setRowTexts(row, cells);
    m_filling = was;
}

// Searches by the athlete's number, which is built from the hidden cells, and gives -1 when the
// athlete is not listed. Data rows start at 1, so any positive result is a row that can be used.
int EntriesForm::athleteRowOfNumber(long long number) const
{
    for (int r = 1; r < m_athletes->rows(); ++r)
        if (athleteRow(r).number() == number)
            return r;
    return -1;
}

// Reads the current team from the file and renews the rows, the stored copies and the next running
// number together. Row 1 becomes the current athlete, but the entry grid is not touched: callers
// follow up with fillAthleteEntries or selectAthleteRow.
void EntriesForm::fillTeamAthletesGrid()
{
    m_nextRunningNumber = 1;
    m_filling = true;
    m_athletes->clearRows();
    std::vector<Athlete> athletes;
    // With no team, or when reading fails, the list stays empty and the rest runs as for a team
    // without athletes.
    if (m_currentTeam > 0)
        guarded([&] { athletes = loadTeamAthletes(m_data.meeting(), m_currentTeam); });
    m_nextRunningNumber = nextRunningNumber(athletes);
    // These copies are what athleteDirty compares with and discardAthleteEdits goes back to, so
    // they must come from the same read as the rows.
    m_loadedAthletes.clear();
    for (const Athlete &a : athletes)
        m_loadedAthletes.insert(a.rowId, a);
    ui::fillRows(
        m_athletes, athletes, [this](const Athlete &a) { return athleteCells(a, language()); },
        [](const Athlete &a) { return a.rowId; });
    m_filling = false;
    if (athletes.empty()) {
        m_name->setText(u" "_qs);
        // No athlete of this team is current: the entry grid offers nothing.
        m_currentAthleteGender = u" "_qs;
        // Number 0 belongs to no athlete, and fillAthleteEntries looks up no stored entries for
        // it.
        m_currentAthleteNo = 0;
        return;
    }
    {
        // The signal would run selectAthleteRow and fill the entry grid at once. The current
        // athlete's fields are set by hand below instead, and the caller decides when the entries
        // follow.
        const QSignalBlocker block(m_athletes);
        m_athletes->setCurrentDataRow(1);
    }
    // Row 1 shows the first athlete of the list, so the cells of this row and athletes.front()
    // describe the same person.
    const int r = 1;
    m_currentAthleteLetter = m_athletes->textMatrix(r, ColGender);
    m_currentAthleteGender = genderCodeOfLetter(m_currentAthleteLetter, language());
    m_currentAthleteAge = entryAgeGroup(athletes.front().age());
    m_currentAthleteNo = athleteNumber(m_currentTeam, athletes.front().running());
}

// Takes the current row over into the fields that the entry grid works from: letter, gender, age
// group and number. It runs on a row change, on an edit of the current athlete's gender or age,
// and after steps that rewrite rows.
void EntriesForm::selectAthleteRow()
{
    const int r = m_athletes->currentDataRow();
    if (r < 1)
        return;
    const AthleteGridRow row = athleteRow(r);
    m_currentAthleteLetter = row.cell(ColGender);
    m_currentAthleteGender = genderCodeOfLetter(m_currentAthleteLetter, language());
    m_currentAthleteAge = entryAgeGroup(leadingInt(row.cell(ColAge)));
    m_currentAthleteNo = athleteNumber(m_currentTeam, row.running());
    // Unlinking works on a stored record, so the star alone is not enough.
    m_unlink->setEnabled(row.cell(ColSurname).endsWith(u'*') && row.rowId() > 0);
    // A click on the athlete already shown keeps the ticks not saved yet.
    if (entriesKey() != m_athleteEntriesKey)
        fillAthleteEntries();
    m_name->setText(row.cell(ColSurname) + u", "_qs + row.cell(ColName));
}

// Finds the athlete whose entries are on show by number, because the highlight may have moved on
// and sorting changes the positions. The current row is used when no entries are on show or that
// athlete is no longer listed.
int EntriesForm::shownAthleteRow() const
{
    const int r = m_athleteEntriesOf > 0 ? athleteRowOfNumber(m_athleteEntriesOf) : -1;
    return r > 0 ? r : m_athletes->currentDataRow();
}

// Reads the stored copies again without touching the rows. The link and unlink steps use it after
// they have written their own changes into the grid.
void EntriesForm::rememberLoadedAthletes()
{
    m_loadedAthletes.clear();
    if (m_currentTeam > 0)
        guarded([&] {
            for (const Athlete &a : loadTeamAthletes(m_data.meeting(), m_currentTeam))
                m_loadedAthletes.insert(a.rowId, a);
        });
}

// Work counts as unsaved when an entry line was changed, when a row has no stored record yet, or
// when a visible cell differs from the stored athlete.
bool EntriesForm::athleteDirty() const
{
    for (const EntryLine &line : m_items->lines())
        if (line.changed())
            return true;
    for (int r = 1; r < m_athletes->rows(); ++r) {
        const AthleteGridRow row = athleteRow(r);
        if (row.rowId() <= 0)
            return true; // a new athlete not saved yet
        const auto loaded = m_loadedAthletes.constFind(row.rowId());
        // Without a stored copy there is nothing to compare the row with, so it does not count as
        // changed.
        if (loaded == m_loadedAthletes.constEnd())
            continue;
        // The stored athlete goes through the same formatting as the grid, so that a difference in
        // notation alone does not look like an edit.
        const QStringList stored = athleteCells(*loaded, language());
        for (int c : {ColName, ColSurname, ColGender, ColAge, ColVest, ColId})
            if (row.cell(c) != stored.value(c))
                return true;
    }
    return false;
}

void EntriesForm::discardAthleteEdits()
{
    m_filling = true;
    const int current = m_athletes->currentDataRow();
    // Going from the bottom up keeps the indexes valid. When row 4 is removed, only rows already
    // visited shift, so r still matches the value of current read before the loop.
    for (int r = m_athletes->rows() - 1; r >= 1; --r) {
        const AthleteGridRow row = athleteRow(r);
        if (row.rowId() <= 0) {
            if (r != current) // a new athlete not saved goes, unless the user is moving onto it
                m_athletes->removeRowAt(r);
            continue;
        }
        const auto loaded = m_loadedAthletes.constFind(row.rowId());
        if (loaded != m_loadedAthletes.constEnd())
            m_athletes->setRowTexts(r, athleteCells(*loaded, language()));
    }
    m_filling = false;
    // The entry grid is filled again from the file for whichever athlete is current next.
    m_athleteEntriesKey.clear();
    fillAthleteEntries();
}

void EntriesForm::newAthleteRow()
{
    // Unsaved work on the present athlete is settled first; if it is not resolved, no row is
    // added.
    if (!m_athleteWork->resolve())
        return;
    // A team row not saved yet has no number in this list: its athletes would belong to no team.
    const int teamRow = m_athleteTeams->currentDataRow();
    if (m_currentTeam <= 0 || teamRow < 1 || m_athleteTeams->rowKey(teamRow) != m_currentTeam)
        return;
    if (m_nextRunningNumber > kHighestRunningNumber) {
        tellTeamFull();
        return;
    }
    m_filling = true;
    const int r = m_athletes->addRow();
    QStringList cells(AthleteColumns);
    // A further athlete starts from the row above: same gender and age, and the next vest number,
    // so 41 above gives 42. Without a positive number above, the vest stays empty.
    if (r > 1) {
        cells[ColGender] = m_athletes->textMatrix(r - 1, ColGender);
        cells[ColAge] = m_athletes->textMatrix(r - 1, ColAge);
        const double vest = leadingNumber(m_athletes->textMatrix(r - 1, ColVest));
        if (vest > 0)
            cells[ColVest] = QString::number(vest + 1);
    } else {
        // Male, in the letter of the lowest age ("M" is a man's letter).
        cells[ColGender] = genderLetterOf(storedGender(Gender::Male), m_data.settings().MinGrens, language());
        cells[ColAge] = QString::number(m_data.settings().MinGrens);
    }
    cells[ColTeam] = QString::number(m_currentTeam);
    cells[ColRunning] = QString::number(m_nextRunningNumber);
    // A record id of 0 or less marks a row as not stored, which athleteDirty, discardAthleteEdits
    // and fillAthleteEntries all test for.
    cells[ColRecord] = u"-1"_qs;
    m_athletes->setRowTexts(r, cells);
    m_filling = false;
    // The athlete takes the number before the counter moves on: with 7 next, this row gets 7 and
    // the following one 8. It is provisional, since saving may give another.
    m_currentAthleteNo = athleteNumber(m_currentTeam, m_nextRunningNumber);
    ++m_nextRunningNumber;
    // m_filling is off again by now, so making the row current runs selectAthleteRow and the entry
    // grid follows the new athlete.
    m_athletes->setCurrentDataRow(r, ColName);
    m_athletes->scrollToItem(m_athletes->item(r - 1, ColName));
    m_athletes->setFocus();
    m_athletes->editItem(m_athletes->item(r - 1, ColName));
}

void EntriesForm::sortAthletes()
{
    // rows() includes the heading, so fewer than 3 means at most one athlete. Unsaved work is
    // settled before the rows change places.
    if (m_athletes->rows() < 3 || !m_athleteWork->resolve())
        return;
    const int col = m_athletes->currentColumn();
    const ui::SortKey name{ColName}, surname{ColSurname}, letter{ColGender}, age{ColAge, true}, vest{ColVest, true};
    std::vector<ui::SortKey> keys;
    // The column holding the cursor decides the first key and the others break ties. From the age
    // column, two athletes of the same age and letter are ordered by surname, then name.
    switch (col) {
    case ColSurname: keys = {surname, name, letter, age}; break;
    case ColGender: keys = {letter, age, surname, name}; break;
    case ColAge: keys = {age, letter, surname, name}; break;
    case ColVest: keys = {vest, name, surname, letter}; break;
    default: keys = {name, surname, letter, age}; break;
    }
    m_filling = true;
    m_athletes->sortRows(keys);
    m_filling = false;
    // Row 1 may have been current already while a different athlete has moved into it. No row
    // change is signalled then, so the selection is renewed directly.
    m_athletes->setCurrentDataRow(1, 0);
    selectAthleteRow();
}

// Age, vest number and entries that no longer fit are settled before anything is written, and each
// of these can stop the save. True is returned only after the athlete was stored and the grid
// brought up to date.
bool EntriesForm::onSaveAthlete()
{
    // The athlete whose entries are shown is saved, whatever row is highlighted.
    const int r = shownAthleteRow();
    if (r < 1)
        return false;
    AthleteGridRow row = athleteRow(r);
    if (!typedAge(row.cell(ColAge))) {
        tellAgeRefused(row);
        return false;
    }
    // The pointer leads into m_loadedAthletes and is null for a new athlete. That container must
    // stay unchanged until the last saveAthlete call; afterAthleteSaved updates it later.
    const auto loadedAt = m_loadedAthletes.constFind(row.rowId());
    const Athlete *loaded = loadedAt != m_loadedAthletes.constEnd() ? &*loadedAt : nullptr;
    if (!confirmVestNumber(row, loaded))
        return false;
    std::vector<long long> drop;
    if (!askAboutEntriesNotFitting(row, drop))
        return false;
    // The entry grid is written only for the athlete it was filled for.
    const std::vector<EntryLine> *lines = m_athleteEntriesOf == row.number() ? &m_items->lines() : nullptr;
    SavedAthlete saved;
    if (!guarded([&] { saved = saveAthlete(m_data.meeting(), row, lines, language(), drop, loaded); }))
        return false;
    // The first attempt reports the conflicts, and the second repeats the save with the user's
    // choice. The status checks below then judge the second result, so they have to stay after
    // this step.
    if (saved.status == SavedAthlete::Status::Conflicts) {
        const std::optional<db::OnConflict> how = conflictChoice(db::table::AtlD30, saved.conflicts);
        if (!how
            || !guarded([&] { saved = saveAthlete(m_data.meeting(), row, lines, language(), drop, loaded, *how); }))
            return false;
    }
    if (saved.status == SavedAthlete::Status::TeamFull) {
        tellTeamFull();
        return false;
    }
    if (saved.status == SavedAthlete::Status::AgeRefused) {
        tellAgeRefused(row);
        return false;
    }
    if (saved.status == SavedAthlete::Status::Gone) {
        ui::warn(this, language(),
                 t(u"Die atleet is intussen deur 'n ander program geskraap of geskuif. Niks is gestoor nie.",
                   u"The athlete was deleted or moved by another program meanwhile. Nothing was saved."));
        // While m_rowMoving is set the rows are left alone and the caller gets just the false
        // answer.
        if (!m_rowMoving) {
            fillTeamAthletesGrid();
            fillAthleteEntries();
        }
        return false;
    }
    afterAthleteSaved(r, row, saved);
    return true;
}

// The common end of an ordinary save and of entering a combined event. The row first takes its
// final number and record id, then shows the stored values, and only then are the entries filled
// for it.
void EntriesForm::afterAthleteSaved(int r, const AthleteGridRow &row, const SavedAthlete &saved)
{
    // A new athlete's number came from the file: the row and the current athlete take it.
    m_filling = true;
    // The record id goes into the hidden cell and into the row key, since both are read elsewhere.
    // If the cell kept -1, the saved athlete would still count as new.
    m_athletes->setTextMatrix(r, ColRunning, QString::number(saved.running));
    m_athletes->setTextMatrix(r, ColRecord, QString::number(saved.rowId));
    m_athletes->setRowKey(r, saved.rowId);
    m_filling = false;
    // The file may have given a higher number than the row was offered: with 8 next and 11 given,
    // the next becomes 12.
    m_nextRunningNumber = std::max(m_nextRunningNumber, saved.running + 1);
    guarded([&] {
        if (const std::optional<Athlete> stored = storedAthlete(m_data.meeting(), row.team(), saved.rowId)) {
            // The stored copy is replaced along with the row, or athleteDirty would compare the
            // saved row with its former state.
            m_loadedAthletes.insert(saved.rowId, *stored);
            // The row shows what is stored now (a man's letter under 20 becomes the boy's).
            setAthleteRow(r, athleteCells(*stored, language()));
        }
    });
    // The key may be the same as before the save, and selectAthleteRow would then keep the old
    // lines with their changed marks. An empty key makes it read the entries again.
    m_athleteEntriesKey.clear();
    selectAthleteRow();
    // The message counts what the file holds, not the ticks on screen. A set is used so that
    // several rows for one event count once.
    QSet<int> events;
    guarded([&] {
        for (const EntryRow &e :
             entryRowsOf(m_data.meeting(), EntryTable::Athletes, athleteNumber(row.team(), saved.running)))
            events.insert(entryEvent(e));
    });
    const QString who = (row.cell(ColName).trimmed() + u' ' + row.surname().trimmed()).trimmed();
    // The row copy may still carry the provisional number, so the running number is taken from the
    // save result.
    const long long number = athleteNumber(row.team(), saved.running);
    showStatus({u"Gestoor: %1 (%2), items: %3."_qs.arg(who).arg(number).arg(events.size()),
                u"Saved: %1 (%2), events: %3."_qs.arg(who).arg(number).arg(events.size())});
}

// True lets the save go on: the vest is empty, unchanged or free, or the user accepts sharing it.
// A failed lookup counts as a no.
bool EntriesForm::confirmVestNumber(const AthleteGridRow &row, const Athlete *loaded)
{
    const QString vest = row.cell(ColVest).trimmed();
    // A number the athlete already has in the file is not questioned again, even when someone else
    // in the team wears it too.
    if (vest.isEmpty() || (loaded && loaded->Bnom.trimmed() == vest))
        return true;
    std::optional<Athlete> other;
    if (!guarded(
            [&] { other = otherAthleteWithVest(loadTeamAthletes(m_data.meeting(), row.team()), vest, row.rowId()); }))
        return false;
    if (!other)
        return true;
    const QString otherName = (other->Naam.trimmed() + u' ' + other->Van.trimmed()).trimmed();
    const QString name = (row.cell(ColName).trimmed() + u' ' + row.surname().trimmed()).trimmed();
    return ui::askYesNo(this, language(),
                        t(u"Die borsnommer %1 is reeds dié van %2 in hierdie span. Moet %3 tog met dieselfde nommer "
                          u"gestoor word?",
                          u"The vest number %1 is already worn by %2 in this team. Must %3 be saved with the same "
                          u"number all the same?")
                            .arg(vest, otherName, name));
}

// True lets the save go on, with drop holding the record ids of the entries to delete along with
// it. A row not stored yet has no entries of its own that could stop fitting, so it passes at
// once.
bool EntriesForm::askAboutEntriesNotFitting(const AthleteGridRow &row, std::vector<long long> &drop)
{
    if (row.rowId() <= 0)
        return true;
    const QString gender = genderCodeOfLetter(row.cell(ColGender), language());
    const int age = wholeNumber(row.cell(ColAge));
    std::vector<MisfitEntry> misfits;
    if (!guarded([&] {
            // The comparison is with the file, not with the loaded copy. A stored gender other
            // than "S" is read as "M", so that an odd or empty code does not pass for a correction
            // of a male athlete.
            const std::optional<Athlete> stored = storedAthlete(m_data.meeting(), row.team(), row.rowId());
            // Only a corrected gender or age leaves entries of the old group behind.
            if (stored && ((stored->SM == u"S"_qs ? u"S"_qs : u"M"_qs) != gender || stored->age() != age))
                misfits = entriesNotFitting(m_data.meeting(), m_data, row.number(), gender, age, language());
        }))
        return false;
    QStringList removable, staying;
    for (const MisfitEntry &m : misfits) {
        (m.result ? staying : removable) << m.description;
        // Entries with a result are listed for the user but do not get into drop, so no answer
        // below can delete them.
        if (!m.result)
            drop.push_back(m.rowId);
    }
    if (misfits.empty())
        return true;
    const QString name = row.cell(ColName).trimmed() + u' ' + row.surname().trimmed();
    QString text = t(u"%1 se geslag of ouderdom het verander. Hierdie inskrywings pas nie meer nie:",
                     u"%1's gender or age has changed. These entries no longer fit:")
                       .arg(name);
    if (!removable.isEmpty())
        text += u"\n"_qs + removable.join(u'\n');
    if (!staying.isEmpty())
        text += u"\n\n"_qs
            + t(u"Hierdie inskrywings het uitslae en bly staan:", u"These entries have results and stay:") + u"\n"_qs
            + staying.join(u'\n');
    // When all the misfits have results there is nothing to decide, so the user is told and the
    // save goes on.
    if (removable.isEmpty()) {
        ui::inform(this, language(), text);
        return true;
    }
    const auto answer = ui::askYesNoCancel(
        this, language(),
        text + u"\n\n"_qs
            + t(u"Moet die inskrywings sonder uitslae geskraap word? (Nee stoor die atleet en hou hulle.)",
                u"Must the entries without results be deleted? (No saves the athlete and keeps them.)"),
        {}, {}, QMessageBox::No);
    // Cancel gives up the whole save. No saves the athlete but empties drop, so the entries stay;
    // Yes leaves drop as collected above.
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer != QMessageBox::Yes)
        drop.clear();
    return true;
}

// Works on the highlighted row, unlike onSaveAthlete, which follows the athlete whose entries are
// shown.
void EntriesForm::onDeleteAthlete()
{
    const int r = m_athletes->currentDataRow();
    if (r < 1) {
        ui::inform(
            this, language(),
            t(u"Geen atleet is gekies nie: niks is geskraap nie.", u"No athlete is selected: nothing was deleted."));
        return;
    }
    const AthleteGridRow row = athleteRow(r);
    const QString name = row.cell(ColName) + u' ' + row.cell(ColSurname);
    const QString refusal =
        name + t(u" het uitslae en kan nie geskraap word nie.", u" has results and can not be deleted.");
    bool results = false;
    // Results are checked before the question, so that the user is not asked to confirm something
    // that would be refused.
    if (!guarded([&] { results = athleteHasResults(m_data.meeting(), row.number()); }))
        return;
    if (results) {
        ui::inform(this, language(), refusal);
        return;
    }
    if (!ui::askYesNo(this, language(), t(u"Moet ", u"Must ") + name + t(u" geskraap word?", u" be deleted?"), {},
                      false))
        return;
    DeleteAthleteResult result = DeleteAthleteResult::Deleted;
    if (!guarded([&] { result = deleteAthlete(m_data.meeting(), row.number(), row.rowId()); }))
        return;
    // deleteAthlete reports results too, which covers one entered while the question was open. The
    // grid is read again in either case.
    if (result == DeleteAthleteResult::HasResults)
        ui::inform(this, language(), refusal);
    fillTeamAthletesGrid();
    m_athleteEntriesKey.clear();
    fillAthleteEntries();
}

// Names what the entry lines depend on: athlete, gender and age group. A change in any part makes
// selectAthleteRow fill the grid again. The choice between programme events and all events is not
// part of it, so a change of view has to refill the grid itself.
QString EntriesForm::entriesKey() const
{
    return QStringLiteral("%1/%2/%3").arg(m_currentAthleteNo).arg(m_currentAthleteGender).arg(m_currentAthleteAge);
}

// Refills the athlete's entries and the current team's relay entries from the file, whatever the
// grids show now.
void EntriesForm::fillEntryGrid()
{
    m_athleteEntriesKey.clear();
    fillAthleteEntries();
    fillRelayEntries(m_currentTeam);
}

// Builds the lines the current athlete may enter, lays the stored entries over them and hands them
// to the grid. It reads the current athlete fields, so selectAthleteRow or fillTeamAthletesGrid
// must have set them first. Ticks not saved yet are replaced.
void EntriesForm::fillAthleteEntries()
{
    std::vector<EntryLine> lines =
        eligibleLines(m_data, EntryGridKind::Athlete,
                      {m_currentAthleteGender, m_currentAthleteAge, m_programmeItemsOnly}, language());
    int count = 0;
    // A new athlete has no rows yet: rows that carry the number it is offered belong to another
    // program's athlete, who took that number first.
    const int r = m_athletes->currentDataRow();
    const bool unsaved = r >= 1 && athleteRow(r).rowId() <= 0;
    if (m_currentAthleteNo > 0 && !lines.empty() && !unsaved)
        guarded([&] {
            count = applyStoredRows(lines, entryRowsOf(m_data.meeting(), EntryTable::Athletes, m_currentAthleteNo),
                                    EntryGridKind::Athlete, language());
        });
    // This has to be worked out before m_athleteEntriesOf takes the new number below.
    const bool otherAthlete = m_athleteEntriesOf != m_currentAthleteNo;
    // The lines are given away here, so their count was taken before and the code below asks the
    // grid for its rows.
    m_items->setLines(std::move(lines));
    // Another athlete's events are gone through from the top, not from where the last one stopped;
    // so are a new athlete's, whose events change with each gender or age typed, and lines that
    // appear in a grid that had none (no current line would let the arrows start anywhere).
    if ((otherAthlete || unsaved || m_items->currentDataRow() < 1) && m_items->rows() > 1)
        m_items->setCurrentDataRow(1, std::max(m_items->currentColumn(), 1));
    // These two record what the grid now shows. The number tells onSaveAthlete whose entries the
    // lines are, and the key lets selectAthleteRow leave them alone when the same athlete is
    // clicked again.
    m_athleteEntriesOf = m_currentAthleteNo;
    m_athleteEntriesKey = entriesKey();
    m_enteredEventCount = count;
    if (r >= 1)
        m_name->setText(m_athletes->textMatrix(r, ColSurname) + u", "_qs + m_athletes->textMatrix(r, ColName));
    updateCounter();
}

// Relay entries are looked up by team number, and no gender or age narrows the lines. Without a
// team the lines are still listed, but with no stored entries on them.
void EntriesForm::fillRelayEntries(int team)
{
    std::vector<EntryLine> lines =
        eligibleLines(m_data, EntryGridKind::Relay, {QString(), 0, m_programmeItemsOnly}, language());
    if (team > 0 && !lines.empty())
        guarded([&] {
            applyStoredRows(lines, entryRowsOf(m_data.meeting(), EntryTable::Relays, team), EntryGridKind::Relay,
                            language());
        });
    m_relays->setLines(std::move(lines));
    m_relayEntriesOf = team;
}

// Runs after each refill and each tick, so the count and its colour follow the grid. Red marks a
// count that exceeds the meeting's AtItems setting.
void EntriesForm::updateCounter()
{
    const double maximum = m_data.settings().AtItems;
    m_counter->setText(counterText(m_enteredEventCount, maximum, language()));
    QPalette p = m_counter->palette();
    p.setColor(QPalette::WindowText, counterExceeds(m_enteredEventCount, maximum) ? Qt::red : Qt::black);
    m_counter->setPalette(p);
}

} // namespace dovrin::entries
