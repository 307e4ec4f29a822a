/*
 * Builds the three tabs on which a new team is chosen, shown and corrected, and hands the result
 * to printing, mail and a workbook. The widgets on the first tab are gathered by criteria(), and
 * onSelectNewTeam() turns them and the meeting's rows into m_team, the selection that the second
 * tab, the documents, the mail panel and the export read. The third tab edits one event at a time
 * through m_choice, and its changes reach m_team when saveEventChoice() runs. activate() must have
 * supplied the data before a selection or export can do anything, and retranslate() must run
 * before the captions, tab titles and grid headings have any text.
 */
#include "utilities/ui/teamselectpage.h"

#include "common/core/numbers.h"
#include "common/docs/logo.h"
#include "utilities/ui/helpform.h"
#include "common/meet/folderpaths.h"
#include "common/ui/busycursor.h"
#include "common/ui/captions.h"
#include "common/ui/gridmarks.h"
#include "common/ui/gridrows.h"
#include "common/ui/lineup.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/preview/previewform.h"
#include "utilities/domain/teamdocs.h"
#include "utilities/domain/teamworkbook.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollArea>
#include <QSet>
#include <QShortcut>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace dovrin::utilities {

namespace {
// Both limits are repeated in the labels and headings that retranslate() sets, so a change here
// needs the same change there.
constexpr int kNameMax = 20;
constexpr int kAbbreviationMax = 6;
// Hidden columns of the team grids: kind, event type, athlete, event, team, position, ID.
constexpr int kTeamHidden[] = {5, 8, 9, 10, 11, 12, 14};
// The grids hold the same kind of data in a different column order. The type is column 5 in the
// team grid and hidden, but column 7 here and left visible, so this list is one shorter.
constexpr int kNamesHidden[] = {8, 9, 10, 11, 12, 14};
// The criteria grids: athletes per event group, ages ticked, age combinations, team sizes by row.
constexpr int kPerEventGroup = 0, kPerEventCount = 1;
// A ticked age holds "x" and an unticked one a single space. criteria() and editAgeCombination()
// compare with exactly these texts.
constexpr int kAgeValue = 0, kAgeTick = 1;
constexpr int kCombinationGender = 0, kCombinationFrom = 1, kCombinationTo = 2;
constexpr int kSizeCaption = 0, kSizeValue = 1;
// Row 0 of a grid is its header, so data rows count from 1 here and throughout the page.
constexpr int kSizeBoysRow = 1, kSizeGirlsRow = 2, kSizeTotalRow = 3;
// The new team's events, keyed by event number, and the athletes chosen and available for one.
constexpr int kEventCaption = 0, kEventVerw = 1;
constexpr int kChoicePlace = 4;

// Makes a grid with just its header row. The parent owns it, and the object name is the handle by
// which it can be found. Columns have no headings until retranslate() runs.
ui::Grid *grid(QWidget *parent, const char16_t *name, int cols)
{
    auto *g = new ui::Grid(parent);
    g->setObjectName(QString::fromUtf16(name));
    g->setCols(cols);
    g->setRows(1);
    return g;
}
/// A line edit with its label before it, in one row of a frame's grid; the label is its buddy, so
/// the label's mnemonic reaches it.
QLineEdit *labelledEdit(QGridLayout *frameGrid, int row, QLabel *&label, const QString &text, const QString &name)
{
    QWidget *frame = frameGrid->parentWidget();
    label = new QLabel(frame);
    auto *edit = new QLineEdit(text, frame);
    edit->setObjectName(name);
    label->setBuddy(edit);
    frameGrid->addWidget(label, row, 0);
    frameGrid->addWidget(edit, row, 1);
    return edit;
}

} // namespace

// The page keeps the language as a function and asks it at each use, so a switch needs no new
// page, only a call of retranslate(). The build methods must run before the unsaved-work hooks at
// the end, because guard() needs m_items, which buildModify() makes.
TeamSelectPage::TeamSelectPage(std::function<Language()> language, QWidget *parent)
    : QWidget(parent), m_language(std::move(language))
{
    m_unsaved = std::make_unique<ui::UnsavedWork>(this, m_language);
    auto *layout = new QVBoxLayout(this);
    m_tabs = ui::named<QTabWidget>(u"tabKies"_qs, this);
    layout->addWidget(m_tabs);
    // The order of this list is the order of the tabs, and other methods rely on the indexes:
    // activate() opens tab 0, onSelectNewTeam() opens tab 1 and retranslate() titles all three.
    for (auto build : {&TeamSelectPage::buildCriteria, &TeamSelectPage::buildNewTeam, &TeamSelectPage::buildModify}) {
        auto *page = new QWidget;
        (this->*build)(page);
        if (build != &TeamSelectPage::buildCriteria) {
            m_tabs->addTab(page, QString());
            continue;
        }
        // The criteria outgrow a small window with every frame open: scroll rather than squeeze the boxes.
        auto *tab = new QWidget;
        // The button row is added below the scroll area and not inside it, so the select button
        // and the progress bar stay in view however far the criteria are scrolled. buildCriteria()
        // has already run here and set m_criteriaButtons; adding that layout also moves its
        // widgets from the page to this tab.
        auto *column = new QVBoxLayout(tab);
        column->setContentsMargins({});
        auto *scroll = new QScrollArea(tab);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        // No Tab stop of its own: Tab goes to the criteria inside.
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setWidget(page);
        column->addWidget(scroll, 1);
        column->addLayout(m_criteriaButtons);
        m_tabs->addTab(tab, QString());
    }
    // Work counts as unsaved when at least one row of the listed event carries a nonzero mark.
    // Before the first selection there is no m_choice, so nothing is unsaved.
    m_unsaved->setDirtyCheck([this] {
        return m_choice && std::any_of(m_choice->rows().begin(), m_choice->rows().end(), [](const ChoiceRow &r) {
                   return r.mark != 0;
               });
    });
    // Saving only updates the selection held in memory and reports no failure, so the answer is
    // true without a condition.
    m_unsaved->setSave([this] {
        saveEventChoice();
        return true;
    });
    // Names the event in the question about unsaved work. The lookup goes through the row key,
    // which onSelectNewTeam() sets to the event number; with no event listed or no matching row
    // the name is empty.
    m_unsaved->setSubject([this] {
        // The event whose choice is listed: while the row moves, the current row is already the next one.
        const int r = m_choice && m_choice->event() ? m_items->findRowByKey(*m_choice->event()) : -1;
        return r >= 1 ? m_items->textMatrix(r, kEventCaption) : QString();
    });
    m_unsaved->guard(m_items);
}

// Lays out the criteria with their starting values. The numbers in the object names chkSel0 to
// chkSel9 are the indexes used by toggleCriteriaFrames(), by the captions in retranslate() and by
// the flag table in criteria(), so a box can't be renumbered in one place alone.
void TeamSelectPage::buildCriteria(QWidget *page)
{
    auto *grid_ = new QGridLayout(page);
    m_criteria = ui::named<QGroupBox>(u"Frame15"_qs, page);
    auto *crit = new QGridLayout(m_criteria);
    for (int i = 0; i < 10; ++i)
        m_criteriaBoxes[size_t(i)] = ui::named<QCheckBox>(u"chkSel"_qs + QString::number(i), m_criteria);
    // These defaults are set before the toggled signals are connected further down, so
    // toggleCriteriaFrames() doesn't run for them. That is why the matching widgets are hidden by
    // hand in this method.
    m_criteriaBoxes[3]->setChecked(true);
    m_criteriaBoxes[6]->setChecked(true);
    m_criteriaBoxes[7]->setChecked(true);
    m_criteriaBoxes[8]->setVisible(false);
    m_criteriaBoxes[9]->setVisible(false);
    int row = 0;
    for (int i : {0, 1}) {
        crit->addWidget(m_criteriaBoxes[size_t(i)], row++, 0, 1, 3);
    }
    m_recSetLabel = new QLabel(m_criteria);
    m_recSet = ui::named<QComboBox>(u"cmbRecSet"_qs, m_criteria);
    m_recSetLabel->setBuddy(m_recSet);
    crit->addWidget(m_recSetLabel, row, 0);
    crit->addWidget(m_recSet, row++, 1, 1, 2);
    crit->addWidget(m_criteriaBoxes[9], row++, 0, 1, 3);
    for (int i : {2, 3}) {
        crit->addWidget(m_criteriaBoxes[size_t(i)], row++, 0, 1, 3);
    }
    m_table = labelledEdit(crit, row++, m_tableLabel, u"0"_qs, u"txtTable"_qs);
    m_perEvent = grid(m_criteria, u"flxAtl", 2);
    m_perEvent->setRows(5);
    // Starting athletes per event, in the row order of the captions set by retranslate(): 2 for
    // the events to 400m, 3 for middle distance, 2 for hurdles and 3 for field events.
    const int perEvent[] = {2, 3, 2, 3};
    for (int r = 1; r <= 4; ++r)
        m_perEvent->setTextMatrix(r, kPerEventCount, QString::number(perEvent[r - 1]));
    m_perEvent->setColumnEditable(kPerEventCount, true);
    m_perEvent->setMaximumHeight(150);
    crit->addWidget(m_perEvent, row++, 0, 1, 3);
    for (int i : {8, 4, 5, 6, 7})
        crit->addWidget(m_criteriaBoxes[size_t(i)], row++, 0, 1, 3);
    m_maxI = labelledEdit(crit, row++, m_maxILabel, u"3"_qs, u"txtMaxI"_qs);
    m_table->setVisible(false);
    m_tableLabel->setVisible(false);
    m_recSet->setVisible(false);
    m_recSetLabel->setVisible(false);
    grid_->addWidget(m_criteria, 0, 0, 3, 1);

    auto *middle = new QVBoxLayout;
    m_ages = grid(page, u"flxOud", 2);
    m_ages->setMaximumWidth(140);
    // The click handler receives the row and column; only the row matters, as a click in either
    // column ticks or unticks that age.
    ui::tickOnClick(m_ages, [this](int r, int) { toggleAgeInclusion(r); });
    middle->addWidget(m_ages, 1);
    grid_->addLayout(middle, 0, 1, 3, 1);

    m_combine = ui::named<QGroupBox>(u"fraKombi1"_qs, page);
    auto *comb = new QVBoxLayout(m_combine);
    // Eight columns: gender, the two ages, and five yes/no flags in columns 3 to 7, which
    // criteria() copies into carry[0] to carry[4].
    m_combinations = grid(m_combine, u"flxOKomb", 8);
    comb->addWidget(m_combinations);
    auto *combButtons = new QHBoxLayout;
    // The index is passed on to editAgeCombination(), where 0 adds a row and 1 deletes one.
    for (int i = 0; i < 2; ++i) {
        m_combineButtons[size_t(i)] = new QPushButton(m_combine);
        m_combineButtons[size_t(i)]->setObjectName(u"cmbKombi"_qs + QString::number(i));
        combButtons->addWidget(m_combineButtons[size_t(i)]);
        connect(m_combineButtons[size_t(i)], &QPushButton::clicked, this, [this, i] { editAgeCombination(i); });
    }
    comb->addLayout(combButtons);
    m_combine->setVisible(false);
    grid_->addWidget(m_combine, 3, 0, 1, 3);

    m_size = ui::named<QGroupBox>(u"fraSGrootte"_qs, page);
    auto *size = new QGridLayout(m_size);
    m_sizes = grid(m_size, u"flxSgroot", 2);
    m_sizes->setRows(4);
    // The two genders start at 0, which the label under the grid explains as any number, while the
    // total starts at 200.
    m_sizes->setTextMatrix(kSizeBoysRow, kSizeValue, u"0"_qs);
    m_sizes->setTextMatrix(kSizeGirlsRow, kSizeValue, u"0"_qs);
    m_sizes->setTextMatrix(kSizeTotalRow, kSizeValue, u"200"_qs);
    m_sizes->setColumnEditable(kSizeValue, true);
    // Header and the three rows, Total included, without scrolling.
    m_sizes->setFixedHeight(4 * m_sizes->verticalHeader()->defaultSectionSize() + 2 * m_sizes->frameWidth() + 4);
    size->addWidget(m_sizes, 0, 0, 1, 2);
    m_anyNumber = new QLabel(m_size);
    size->addWidget(m_anyNumber, 1, 0, 1, 2);
    // Despite its label, criteria() passes this number on as worstPlace.
    m_maxItm = labelledEdit(size, 2, m_maxItmLabel, u"6"_qs, u"txtMaxItm"_qs);
    m_size->setVisible(false);
    grid_->addWidget(m_size, 0, 2);

    m_newTeam = ui::named<QGroupBox>(u"Frame3"_qs, page);
    auto *nt = new QGridLayout(m_newTeam);
    // The position in this list is the index into m_newEdits: 0 name, 1 abbreviation, 2 manager, 3
    // telephone, 4 fax, 5 e-mail. docContext() and exportTeamSheet() read the boxes by these
    // numbers. Each box starts with one space and not empty, and its text is passed on untrimmed.
    const char16_t *names[] = {u"txtNewName", u"txtNewAbr", u"txtMan", u"txtTel", u"txtFax", u"txtEPos"};
    for (int i = 0; i < 6; ++i)
        m_newEdits[size_t(i)] = labelledEdit(nt, i, m_newLabels[size_t(i)], u" "_qs, QString::fromUtf16(names[i]));
    m_newEdits[0]->setMaxLength(kNameMax);
    m_newEdits[1]->setMaxLength(kAbbreviationMax);
    grid_->addWidget(m_newTeam, 1, 2);

    m_identify = ui::named<QGroupBox>(u"Frame11"_qs, page);
    // Fills the five entries of m_sid in order. The index of the checked one is cast straight to
    // SourceShown in exportTeamSheet(), so the order must follow that enumeration.
    ui::namedColumn(m_identify, u"optSId%1"_qs, 5, m_sid.data());
    m_sid[0]->setChecked(true);
    grid_->addWidget(m_identify, 2, 2);

    auto *bottom = new QHBoxLayout;
    m_select = ui::named<QPushButton>(u"cmdSelect"_qs, page);
    m_bar = ui::named<QProgressBar>(u"pbarKies"_qs, page);
    m_bar->setVisible(false);
    bottom->addWidget(m_select);
    bottom->addWidget(m_bar, 1);
    m_helpButton = ui::named<QPushButton>(u"cmdHelp5"_qs, page);
    m_helpButton->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    bottom->addWidget(m_helpButton);
    connect(m_helpButton, &QPushButton::clicked, this, [this] { toggleHelp(); });
    m_criteriaButtons = bottom;
    grid_->setColumnStretch(0, 2);
    grid_->setColumnStretch(2, 1);

    // Connected last, once every widget that toggleCriteriaFrames() shows or hides exists.
    for (int i = 0; i < 10; ++i)
        connect(m_criteriaBoxes[size_t(i)], &QCheckBox::toggled, this,
                [this, i](bool on) { toggleCriteriaFrames(i, on); });
    connect(m_select, &QPushButton::clicked, this, [this] { onSelectNewTeam(); });
}

// Puts both views of the new team side by side in one row of the layout; setTeamGridOrder() shows
// one and hides the other, so the visible one gets the room. The names grid starts hidden.
void TeamSelectPage::buildNewTeam(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    auto *stack = new QHBoxLayout;
    m_teamsGrid = grid(page, u"fgTeam", 15);
    m_namesGrid = grid(page, u"fgNames", 15);
    for (int c : kTeamHidden)
        m_teamsGrid->setColHidden(c, true);
    for (int c : kNamesHidden)
        m_namesGrid->setColHidden(c, true);
    m_namesGrid->setVisible(false);
    stack->addWidget(m_teamsGrid);
    stack->addWidget(m_namesGrid);
    layout->addLayout(stack, 1);
    m_byEvent = ui::named<QPushButton>(u"Command1"_qs, page);
    m_byName = ui::named<QPushButton>(u"Command2"_qs, page);
    m_print = ui::named<QPushButton>(u"cmdPrint"_qs, page);
    m_notify = ui::named<QPushButton>(u"cmdNotify"_qs, page);
    m_usePB = ui::named<QCheckBox>(u"chkPB"_qs, page);
    m_export = ui::named<QPushButton>(u"cmdExport"_qs, page);
    m_emailTeams = ui::named<QPushButton>(u"cmdEMteams"_qs, page);
    layout->addLayout(ui::lineUp(
        new QHBoxLayout, {m_byEvent, m_byName, ui::kStretch, m_print, m_notify, m_usePB, m_export, m_emailTeams}));
    connect(m_export, &QPushButton::clicked, this, [this] { exportTeamSheet(); });
    connect(m_print, &QPushButton::clicked, this, [this] { onPrintTeamList(); });
    connect(m_notify, &QPushButton::clicked, this, [this] { onPrintTeamNotices(); });
    // The panel gets functions and not values, so a send sees the team and the name boxes as they
    // are then, also after a new selection. The return type of the second lambda must be spelled
    // out: without it the lambda would return a copy, and the reference handed on by std::function
    // would dangle.
    m_mail = new TeamMailPanel(
        m_language, [this] { return docContext(); }, [this]() -> const TeamSelection & { return m_team; }, page);
    layout->addWidget(m_mail, 1);
    // There is no data before the first activate(), and the button then does nothing.
    connect(m_emailTeams, &QPushButton::clicked, this, [this] {
        if (m_data)
            m_mail->showEmailTeams(*m_data);
    });
    connect(m_byEvent, &QPushButton::clicked, this, [this] {
        setTeamGridOrder(1);
        // Counts rows, one per athlete and event, and so says rows in the message; the name view
        // counts athletes.
        const int rows = int(m_team.team.size());
        emit status(rows == 0       ? BiText{u"Die nuwe span het nog geen atlete nie: kies eers die span."_qs,
                                       u"The new team holds no athletes yet: select the team first."_qs}
                        : rows == 1 ? BiText{u"Die nuwe span staan in item-orde (1 ry)."_qs,
                                             u"The new team is shown in event order (1 row)."_qs}
                                    : BiText{u"Die nuwe span staan in item-orde (%1 rye)."_qs.arg(rows),
                                             u"The new team is shown in event order (%1 rows)."_qs.arg(rows)});
    });
    connect(m_byName, &QPushButton::clicked, this, [this] {
        setTeamGridOrder(2);
        // A row per athlete and event: an athlete in two events is still one athlete.
        QSet<QString> athletes;
        // The key is the athlete's number, or team, surname and name when the number is 0. Two
        // rows with number 57 give "57" twice and count once. A number never contains the bar that
        // the joined key does, so the two kinds of key can't be taken for each other.
        for (const TeamRow &r : m_team.names)
            athletes.insert(r.athlete != 0 ? QString::number(r.athlete)
                                           : r.abbreviation + u'|' + r.Van + u'|' + r.Naam);
        const int count = int(athletes.size());
        emit status(count == 0       ? BiText{u"Die nuwe span het nog geen atlete nie: kies eers die span."_qs,
                                        u"The new team holds no athletes yet: select the team first."_qs}
                        : count == 1 ? BiText{u"Die nuwe span staan in naam-orde (1 atleet)."_qs,
                                              u"The new team is shown in name order (1 athlete)."_qs}
                                     : BiText{u"Die nuwe span staan in naam-orde (%1 atlete)."_qs.arg(count),
                                              u"The new team is shown in name order (%1 athletes)."_qs.arg(count)});
    });
}

// Puts the events of the new team on the left and, for the current event, the chosen and the
// available athletes next to each other. Moving to another event row lists its athletes; the
// buttons change m_choice, and saving carries the change into m_team.
void TeamSelectPage::buildModify(QWidget *page)
{
    auto *layout = new QHBoxLayout(page);
    m_items = grid(page, u"flxItms", 2);
    m_items->setColHidden(kEventVerw, true);
    m_items->setMaximumWidth(220);
    layout->addWidget(m_items);
    auto *right = new QVBoxLayout;
    auto *lists = new QHBoxLayout;
    m_chosenFrame = new QGroupBox(page);
    m_availableFrame = new QGroupBox(page);
    m_chosen = grid(m_chosenFrame, u"flxKies", 5);
    m_available = grid(m_availableFrame, u"flxBesk", 5);
    for (auto [frame, list] : {std::pair{m_chosenFrame, m_chosen}, std::pair{m_availableFrame, m_available}}) {
        auto *l = new QVBoxLayout(frame);
        l->addWidget(list);
        lists->addWidget(frame);
    }
    right->addLayout(lists, 1);
    m_remove = ui::named<QPushButton>(u"cmdSSkraap"_qs, page);
    m_add = ui::named<QPushButton>(u"cmdSAdd"_qs, page);
    m_save = ui::named<QPushButton>(u"cmdSStoor"_qs, page);
    right->addLayout(ui::lineUp(new QHBoxLayout, {m_remove, m_add, ui::kStretch, m_save}));
    layout->addLayout(right, 1);
    connect(m_items, &ui::Grid::currentRowChanged, this, [this] { showEventChoice(); });
    connect(m_add, &QPushButton::clicked, this, [this] { addAthlete(); });
    connect(m_remove, &QPushButton::clicked, this, [this] { removeAthlete(); });
    connect(m_save, &QPushButton::clicked, this, [this] { saveEventChoice(); });
    // Owned by the tab's page, so Ctrl+S responds only while this tab is showing. It does the same
    // as the save button.
    auto *ctrlS = new QShortcut(QKeySequence::Save, page);
    connect(ctrlS, &QShortcut::activated, this, [this] { saveEventChoice(); });
}

// Sets all texts in the current language and can be called again at each switch. It replaces
// headings, captions and the fixed cells of the criteria grids, but doesn't refill the team, event
// or athlete lists; these keep the texts they were last filled with.
void TeamSelectPage::retranslate()
{
    const bool en = lang() == Language::English;
    m_tabs->setTabText(0, t(u"Kies Opsies", u"Selection Criteria"));
    m_tabs->setTabText(1, t(u"Nuwe Span", u"New Team"));
    m_tabs->setTabText(2, t(u"Wysig Data", u"Modify Data"));
    m_criteria->setTitle(u" Kriteria "_qs);
    // The tips exist in Afrikaans only.
    ui::setCaptions(
        lang(),
        {{m_criteriaBoxes[0], u"Kombineer ouderdomme voor span gekies word.",
          u"Combine ages before selecting the team.", u"Kombineer ouderdomme in die nuwe span"},
         {m_criteriaBoxes[1], u"Maak gebruik van 'n rekordstel as minimum vereistes",
          u"Use a record set to apply minimum requirements."},
         {m_criteriaBoxes[2], u"Gebruik prestasie as seleksie kriteria en nie plasings nie",
          u"Use performance (table scores) as criteria."},
         {m_criteriaBoxes[3], u"Gebruik 'n minimum aantal atlete per item as basis vir die span",
          u"Use a number of athletes per event as criteria."},
         {m_criteriaBoxes[4], u"Aantal atlete in die span deur byvoeging na vaste keuses.",
          u"Number of athletes in the team as criteria"},
         {m_criteriaBoxes[5], u"Aflosse ingesluit. (4 atlete in elke 100m)", u"Include relays (4 athletes in 100m)"},
         {m_criteriaBoxes[6], u"Manlik", u"Male"},
         {m_criteriaBoxes[7], u"Vroulik", u"Female"},
         {m_criteriaBoxes[8], u"Sluit 1 reserwe atleet / item in", u"Include 1 reserve / event",
          u"Sal 1 ekstra atleet per item kies en merk as reserwe"},
         {m_criteriaBoxes[9], u"Sluit minstens 1 atleet per item in", u"At least 1 athlete per event",
          u"Indien geen atleet kwalifiseer nie, kies net 1"}});
    m_recSet->setToolTip(u"Kies die rekordstel (indien nodig) wat gebruik moet word"_qs);
    m_recSetLabel->setText(t(u"Stel se naam", u"Set name"));
    m_table->setToolTip(u"Slegs "_qs);
    m_tableLabel->setText(t(u"Minimum tabelpunte", u"Minimum table score"));
    m_perEvent->setHeadings({t(u"Items", u"Events"), u"Aantal"_qs});
    const char16_t *groups[4][2] = {
        {u"Tot 400m", u"To 400m"}, {u"Middel", u"Middle"}, {u"Hekkies", u"Hurdles"}, {u"Veld", u"Field"}};
    for (int r = 1; r <= 4; ++r)
        m_perEvent->setTextMatrix(r, kPerEventGroup, t(groups[r - 1][0], groups[r - 1][1]));
    m_maxI->setToolTip(u"Maksimum items per atleet"_qs);
    m_maxILabel->setText(t(u"Maksimum items / Atleet", u"Maximum events / athlete"));
    m_ages->setHeadings({t(u"Oud", u"Age"), u"In"_qs});
    m_combine->setTitle(t(u"Kombineer Ouderdomme", u" Combine age group criteria "));
    m_combinations->setHeadings({t(u"Ges", u"Gen"), t(u"Oud 1", u"Age 1"), t(u"Oud 2", u"Age 2"), u"< 400m"_qs,
                                 t(u"Middel", u"Middle"), t(u"Hekkies", u"Hurdles"), t(u"Veld", u"Field"),
                                 t(u"Stap/Hin", u"Walk/SC")});
    // The selection lists offer the words of the current language only, which is why the rows
    // already present are translated below.
    m_combinations->setColumnCombo(0, {u"M"_qs, en ? u"F"_qs : u"V"_qs});
    m_combinations->setColumnEditable(kCombinationFrom, true);
    m_combinations->setColumnEditable(kCombinationTo, true);
    for (int c = 3; c <= 7; ++c)
        m_combinations->setColumnCombo(c, {t(u"Ja", u"Yes"), t(u"Nee", u"No")});
    // The selection compares with the form's own words: rows typed before a language switch keep their meaning.
    for (int r = 1; r < m_combinations->rows(); ++r) {
        const QString g = m_combinations->textMatrix(r, kCombinationGender);
        if (g == u"V"_qs || g == u"F"_qs)
            m_combinations->setTextMatrix(r, kCombinationGender, en ? u"F"_qs : u"V"_qs);
        // Without this, a row entered as "Ja" would no longer equal the "Yes" that criteria()
        // compares with after a switch to English, and the flag would silently read as no. Cells
        // with other text are left alone.
        for (int c = 3; c <= 7; ++c) {
            const QString flag = m_combinations->textMatrix(r, c);
            if (flag == u"Ja"_qs || flag == u"Yes"_qs)
                m_combinations->setTextMatrix(r, c, t(u"Ja", u"Yes"));
            else if (flag == u"Nee"_qs || flag == u"No"_qs)
                m_combinations->setTextMatrix(r, c, t(u"Nee", u"No"));
        }
    }
    ui::setCaptions(lang(),
                    {{m_combineButtons[0], u"&Voeg by", u"&Add", u"Definieer 'n nuwe kombinasie"},
                     {m_combineButtons[1], u"Skr&aap", u"&Delete", u"Skraap 'n kombinasie"}});
    m_size->setTitle(u" Span grootte "_qs);
    m_sizes->setHeadings({t(u"Geslag", u"Gender"), t(u"Aantal", u"Number")});
    const char16_t *sizes[3][2] = {{u"Manlik", u"Male"}, {u"Vroulik", u"Female"}, {u"Totaal", u"Total"}};
    for (int r = 1; r <= 3; ++r)
        m_sizes->setTextMatrix(r, kSizeCaption, t(sizes[r - 1][0], sizes[r - 1][1]));
    m_anyNumber->setText(t(u"0 = enige aantal", u"0 = any number"));
    m_maxItmLabel->setText(t(u"Maksimum /item", u"Maximum / event"));
    m_newTeam->setTitle(t(u" Nuwe Span ", u"New team"));
    const char16_t *labels[6][2] = {{u"Naam (Maks 20)", u"Name (max 20 chr)"},
                                    {u"Afkorting (Maks 6)", u"Abbreviation (6)"},
                                    {u"Bestuurder", u"Manager"},
                                    {u"Telefoon", u"Phone"},
                                    {u"Faks", u"Fax"},
                                    {u"E-Pos", u"E-Mail"}};
    const char16_t *tips[6] = {u"Naam van die nuwe span",
                               u"Afkorting van die nuwe span",
                               u"(Opsioneel)",
                               u"(Opsioneel)",
                               u"(Opsioneel)",
                               u"(Opsioneel)"};
    for (int i = 0; i < 6; ++i) {
        m_newLabels[size_t(i)]->setText(t(labels[i][0], labels[i][1]));
        m_newEdits[size_t(i)]->setToolTip(QString::fromUtf16(tips[i]));
    }
    m_identify->setTitle(t(u" Span Identifikasie ", u"Team identification"));
    const char16_t *sid[5][3] = {
        {u"Geen", u"None", u"Geen inligting tov huidige span"},
        {u"Byeenkoms Nr", u"Meeting number", u"Gerieflik! Huidige span afkorting as atleet nommer"},
        {u"Na Naam", u"After name", u"Huidige afkorting in hakkies na die naam"},
        {u"Na Van", u"After surname", u"Huidige afkorting in hakkies na die van"},
        {u"Na ID Nommer", u"After ID number", u"Huidige afkorting in hakkies na die ID (Word nerens vertoon nie)"},
    };
    for (int i = 0; i < 5; ++i) {
        m_sid[size_t(i)]->setText(t(sid[i][0], sid[i][1]));
        m_sid[size_t(i)]->setToolTip(QString::fromUtf16(sid[i][2]));
    }
    ui::setCaptions(lang(), {{m_select, u"&Kies Span", u"&Select team", u"Kies die span met die kriteria gestel"}});
    // The help exists in Afrikaans only.
    m_helpButton->setText(u"&Hulp"_qs);
    // The button is hidden in English, since there is no English help to show.
    m_helpButton->setVisible(!en);

    m_teamsGrid->setHeadings({t(u"Item", u"Event"), t(u"Geslag", u"Gender"), t(u"Oud", u"Age"), t(u"Plek", u"Place"),
                              t(u"Prestasie", u"Performance"), u"Tipe"_qs, t(u"Naam", u"Name"), t(u"Van", u"Surname"),
                              u"Besk"_qs, u"Atleet"_qs, u"Tabel"_qs, QString(), QString(), t(u"Span", u"Team"),
                              u"ID"_qs});
    m_namesGrid->setHeadings({t(u"Geslag", u"Gender"), t(u"Oud", u"Age"), t(u"Van", u"Surname"), t(u"Naam", u"Name"),
                              t(u"Item", u"Event"), t(u"Prestasie", u"Performance"), t(u"Plek", u"Place"),
                              t(u"Tipe", u"Type"), u"Besk"_qs, u"Atleet"_qs, u"Tabel"_qs, QString(), QString(),
                              t(u"Span", u"Team"), u"ID"_qs});
    ui::setCaptions(
        lang(),
        {{m_byEvent, u"&Items", u"&Events", u"Sorteer data in item orde"},
         {m_byName, u"Na&me", u"Na&mes", u"Sorteer die data in alfabetiese orde"},
         {m_print, u"&Spanlys", u"&Team list", u"Druk die spanlys"},
         {m_notify, u"N&ota vir spanne", u"N&ote for teams", u"Druk kennisgewings vir oorspronklike spanne"},
         {m_usePB, u"&Gebruik PB in uitvoer", u"Use PB &in export"},
         {m_export, u"Sigblad &uitvoer", u"Ex&port Spread Sheet", u"Stoor die span in Excel"},
         {m_emailTeams, u"E-&Pos Nota vir spanne", u"E-M&ail note to teams",
          u"Druk kennisgewings vir oorspronklike spanne"}});
    m_mail->retranslate();

    m_items->setHeadings({t(u"Item", u"Event"), u"Verw"_qs});
    m_chosenFrame->setTitle(t(u" Atlete gekies ", u" Athletes selected "));
    m_availableFrame->setTitle(t(u" Beskikbare Atlete ", u" Available athletes "));
    m_teamsGrid->setAccessibleName(t(u"Span in item orde", u"Team in event order"));
    m_namesGrid->setAccessibleName(t(u"Span in naam orde", u"Team in name order"));
    m_items->setAccessibleName(t(u"Items", u"Events"));
    m_chosen->setAccessibleName(t(u"Atlete gekies", u"Athletes selected"));
    m_available->setAccessibleName(t(u"Beskikbare atlete", u"Available athletes"));
    m_perEvent->setAccessibleName(t(u"Atlete per item", u"Athletes per event"));
    m_ages->setAccessibleName(t(u"Ouderdomme", u"Ages"));
    m_combinations->setAccessibleName(t(u"Kombineer ouderdomme", u"Combine age groups"));
    const QStringList listHeads{t(u"Naam", u"Name"), t(u"Van", u"Surname"), t(u"Span", u"Team"),
                                t(u"Prestasie", u"Performance"), t(u"Plek", u"Place")};
    m_chosen->setHeadings(listHeads);
    m_available->setHeadings(listHeads);
    ui::setCaptions(lang(),
                    {{m_remove, u"S&kraap", u"&Delete", u"Skraap 'n atleet wat gekies was"},
                     {m_add, u"&Voeg by", u"&Add", u"Voeg 'n atleet by wat nie gekies was nie"},
                     {m_save, u"&Stoor", u"&Save", u"Stoor die wysigings"}});
}

// Takes over the data and resets the age, combination and record set lists. Only the address of
// `data` is kept, so the object must outlive its use by this page.
void TeamSelectPage::activate(const UtilityData &data)
{
    m_data = &data;
    m_tabs->setCurrentIndex(0);
    m_order = 1;
    {
        ui::Grid::Batch batch(m_ages);
        // One row for each age from MinGrens to MaxGrens inclusive, all ticked: limits of 9 and 12
        // give four rows. If the upper limit is below the lower, only the header is left.
        m_ages->setRows(1);
        for (int age = data.settings().MinGrens; age <= data.settings().MaxGrens; ++age)
            m_ages->addRow({QString::number(age), u"x"_qs});
    }
    m_combinations->clearRows();
    m_recSet->clear();
    for (const auto &s : data.recordSets())
        m_recSet->addItem(s.Naam);
    // Adding items to an empty combo box selects the first one; -1 takes that back, so that no
    // record set applies until the user picks one. criteria() then leaves recordSymbol at its
    // default.
    m_recSet->setCurrentIndex(-1);
}

// Shows the widgets that belong to a criterion and keeps dependent boxes in step. criteria() reads
// boxes whether or not they are visible, so a box that is hidden must also be unchecked if it
// should have no effect.
void TeamSelectPage::toggleCriteriaFrames(int index, bool on)
{
    switch (index) {
    case 0: m_combine->setVisible(on); break;
    // Box 9 depends on the record set: it appears checked when the set is switched on, and is
    // unchecked and hidden with it.
    case 1:
        m_recSet->setVisible(on);
        m_recSetLabel->setVisible(on);
        m_criteriaBoxes[9]->setVisible(on);
        m_criteriaBoxes[9]->setChecked(on);
        break;
    // Boxes 2 and 3 exclude each other, and one of them is on at any time. Checking 2 unchecks 3,
    // which runs case 3 with `on` false; that checks 2 again, but it already is, so no further
    // signal follows and the exchange ends there.
    case 2:
        m_table->setVisible(on);
        m_tableLabel->setVisible(on);
        m_criteriaBoxes[3]->setChecked(!on);
        m_perEvent->setVisible(!on);
        m_criteriaBoxes[8]->setVisible(!on);
        break;
    case 3:
        m_perEvent->setVisible(on);
        m_table->setVisible(!on);
        m_tableLabel->setVisible(!on);
        m_criteriaBoxes[2]->setChecked(!on);
        m_criteriaBoxes[8]->setVisible(on);
        // The reserve goes with the numbers per event. It is unchecked here so that the hidden box
        // can't still ask for a reserve, and it stays unchecked when it is shown again.
        if (!on)
            m_criteriaBoxes[8]->setChecked(false);
        break;
    case 4: m_size->setVisible(on); break;
    default: break;
    }
}

// Adds or deletes a row of age combinations. A new row copies the last one, to be adjusted by the
// user; only the first row is made up from the ages that are not ticked.
void TeamSelectPage::editAgeCombination(int button)
{
    ui::Grid *g = m_combinations;
    if (button == 0) {
        QStringList cells;
        if (g->rows() > 1) {
            for (int c = 0; c < 8; ++c)
                cells << g->textMatrix(g->rows() - 1, c);
        } else {
            QString from, to;
            // There is no early exit, so the last unticked age counts. With ages 9 to 13 and both
            // 10 and 12 unticked, the row becomes 12 combined into 13. With every age ticked, both
            // cells stay empty.
            for (int r = 1; r < m_ages->rows(); ++r)
                if (m_ages->textMatrix(r, kAgeTick) == u" "_qs) {
                    from = m_ages->textMatrix(r, kAgeValue);
                    to = QString::number(leadingInt(from) + 1);
                }
            cells << u"M"_qs << from << to;
            for (int c = 3; c <= 7; ++c)
                cells << t(u"Nee", u"No");
        }
        g->setCurrentDataRow(g->addRow(cells));
    } else {
        // The first combination can't be deleted, only those from row 2 on. To select without
        // combining, box 0 is unchecked; the rows then stay in the grid.
        const int r = g->currentDataRow();
        if (r >= 2)
            g->removeRowAt(r);
    }
}

// The single space given here as the text of an unticked age is what editAgeCombination() looks
// for. An age counts in criteria() only when its cell holds "x".
void TeamSelectPage::toggleAgeInclusion(int row) { ui::toggleMark(m_ages, row, 1, u" "_qs); }

// Reads the whole first tab into one value, so that the selection itself doesn't touch a widget.
// Numbers come from the leading part of each text, and hidden frames are read as well; the flags
// tell the selection which parts apply.
SelectionCriteria TeamSelectPage::criteria() const
{
    SelectionCriteria c;
    c.english = lang() == Language::English;
    // The order must be that of the boxes: flags[i] takes the state of box i, so box 2 sets
    // byPoints and box 3 byPlace.
    bool *flags[] = {&c.combineAges, &c.recordSet, &c.byPoints, &c.byPlace, &c.teamSize,
                     &c.relays,      &c.male,      &c.female,   &c.reserve, &c.winnerPasses};
    for (int i = 0; i < 10; ++i)
        *flags[i] = m_criteriaBoxes[size_t(i)]->isChecked();
    // The combo box was filled from recordSets() in the same order, so its index is also the index
    // there. The range test covers -1 for no choice.
    const int set = m_recSet->currentIndex();
    if (m_data && set >= 0 && set < int(m_data->recordSets().size()))
        c.recordSymbol = m_data->recordSets()[size_t(set)].Simb;
    c.minPoints = leadingNumber(m_table->text());
    for (int r = 1; r <= 4; ++r)
        c.perEvent[size_t(r - 1)] = leadingInt(m_perEvent->textMatrix(r, kPerEventCount));
    c.maxEvents = leadingInt(m_maxI->text());
    for (int r = 1; r < m_ages->rows(); ++r)
        if (m_ages->textMatrix(r, kAgeTick) == u"x"_qs)
            c.ages.insert(leadingInt(m_ages->textMatrix(r, kAgeValue)));
    // The flags are compared with the word of the current language, which holds because
    // retranslate() rewrites the rows at a switch. Anything else, an empty cell included, counts
    // as no.
    const QString yes = t(u"Ja", u"Yes");
    for (int r = 1; r < m_combinations->rows(); ++r) {
        AgeCombination k;
        k.gender = m_combinations->textMatrix(r, kCombinationGender);
        k.from = leadingInt(m_combinations->textMatrix(r, kCombinationFrom));
        k.to = leadingInt(m_combinations->textMatrix(r, kCombinationTo));
        for (int f = 0; f < 5; ++f)
            k.carry[size_t(f)] = m_combinations->textMatrix(r, 3 + f) == yes;
        c.combinations.push_back(k);
    }
    c.boys = leadingInt(m_sizes->textMatrix(kSizeBoysRow, kSizeValue));
    c.girls = leadingInt(m_sizes->textMatrix(kSizeGirlsRow, kSizeValue));
    c.total = leadingInt(m_sizes->textMatrix(kSizeTotalRow, kSizeValue));
    c.worstPlace = leadingInt(m_maxItm->text());
    return c;
}

// Runs the selection and replaces m_rows, m_team and m_choice together, as the lists, the notices
// and the editing all have to speak of the same selection. It ends on the tab with the new team.
void TeamSelectPage::onSelectNewTeam()
{
    // Pending changes to an event are settled first, because the new selection replaces the choice
    // that holds them. If that isn't resolved, the present team stays as it is. The busy cursor
    // comes only after this, so it isn't shown over a question.
    if (!m_data || !m_data->isOpen() || !m_unsaved->resolve())
        return;
    ui::BusyCursor busy;
    m_rows = readMeetRows(m_data->meeting());
    m_bar->setVisible(true);
    // At least 1, since a progress bar with the range 0 to 0 shows as endlessly busy. The step
    // below also needs the minimum: 40 entries divided by 100 give 0, and the callback divides by
    // it.
    m_bar->setRange(0, std::max(1, int(m_rows.entries.size())));
    // The bar moves in steps of a hundredth; painting every entry would cost more than the choice.
    const int step = std::max(1, int(m_rows.entries.size()) / 100);
    m_team = selectNewTeam(m_rows, m_data->events(), criteria(), [this, step](int done, int) {
        if (done % step == 0)
            m_bar->setValue(done);
    });
    // The last entry is seldom a multiple of the step: 1250 entries give steps of 12, and the last
    // update would be at 1248.
    m_bar->setValue(m_bar->maximum());
    m_choice = std::make_unique<EventChoice>(m_rows, m_data->events());
    m_order = 1;
    showTeam();
    {
        // The event number is stored as the row key, by which showEventChoice() finds the event
        // for a row and the unsaved-work question finds the row for an event.
        ui::Grid::Batch batch(m_items);
        m_items->clearRows();
        for (const auto &e : m_team.events)
            m_items->addRow({e.caption, QString::number(e.event)}, e.event);
    }
    // Starts with no event listed. Athletes appear once an event row becomes current, and until
    // then saveEventChoice() does nothing.
    m_choice->list(std::nullopt, m_team, lang() == Language::English);
    showChoice();
    m_tabs->setCurrentIndex(1);
}

// Refills both views from m_team, so it is needed after each change to it. The same routine serves
// both; the member function passed in decides the order of the cells.
void TeamSelectPage::showTeam()
{
    auto fill = [](ui::Grid *g, const std::vector<TeamRow> &rows, QStringList (TeamRow::*cells)() const) {
        ui::Grid::Batch batch(g);
        g->clearRows();
        ui::fillRows(g, rows, [cells](const TeamRow &row) { return (row.*cells)(); });
        // Row 1 exists only if there is data; the header can't be the current row.
        if (!rows.empty())
            g->setCurrentDataRow(1);
    };
    fill(m_teamsGrid, m_team.team, &TeamRow::teamCells);
    fill(m_namesGrid, m_team.names, &TeamRow::nameCells);
    m_teamsGrid->resizeColumnsToContents();
    m_namesGrid->resizeColumnsToContents();
}

// Takes 1 for event order and 2 for name order; another value would hide both grids. The stored
// order also decides which rows the export takes, and it is passed to the printed team list.
void TeamSelectPage::setTeamGridOrder(int order)
{
    m_order = order;
    m_teamsGrid->setVisible(order == 1);
    m_namesGrid->setVisible(order == 2);
    (order == 1 ? m_teamsGrid : m_namesGrid)->setFocus();
}

// Lists the athletes of the event in the current row. Without a current data row it lists for no
// event.
void TeamSelectPage::showEventChoice()
{
    if (!m_choice)
        return;
    const int r = m_items->currentDataRow();
    std::optional<int> event;
    if (r >= 1)
        event = int(m_items->rowKey(r));
    m_choice->list(event, m_team, lang() == Language::English);
    showChoice();
}

// Fills both grids with all rows of the choice, in the same order, so that grid row r is entry r -
// 1 in either of them. moveChoice() depends on this: it only hides and shows rows and never adds
// or removes one.
void TeamSelectPage::showChoice()
{
    // Stands in while there is no choice yet, so that both grids are cleared by the same path.
    const std::vector<ChoiceRow> empty;
    const auto &rows = m_choice ? m_choice->rows() : empty;
    for (ui::Grid *g : {m_chosen, m_available}) {
        ui::Grid::Batch batch(g);
        g->clearRows();
        g->setRows(int(rows.size()) + 1);
        for (size_t i = 0; i < rows.size(); ++i) {
            const auto &c = rows[i];
            g->setRowTexts(int(i) + 1, {c.Naam, c.Van, c.Afkort, c.performance, QString::number(c.place)});
            g->setCellAlignment(int(i) + 1, kChoicePlace, Qt::AlignCenter);
            // Each athlete is visible in exactly one grid. A chosen one gives true != true in the
            // chosen grid and is shown, and true != false in the available grid and is hidden.
            g->setRowHiddenAt(int(i) + 1, c.chosen != (g == m_chosen));
        }
        g->resizeColumnsToContents();
        // Makes the first visible row current, so that a press of the add or delete button has an
        // athlete to act on. If all rows are hidden, none is picked.
        for (size_t i = 0; i < rows.size(); ++i)
            if (!g->isRowHiddenAt(int(i) + 1)) {
                g->setCurrentDataRow(int(i) + 1);
                break;
            }
    }
}

void TeamSelectPage::addAthlete() { moveChoice(m_available, m_chosen, &EventChoice::add); }

void TeamSelectPage::removeAthlete() { moveChoice(m_chosen, m_available, &EventChoice::remove); }

void TeamSelectPage::moveChoice(ui::Grid *from, ui::Grid *to, bool (EventChoice::*change)(int))
{
    // Both grids hold every entrant; a row shows in the one its choice puts it in.
    if (!m_choice)
        return;
    // Grid row 3 is entry 2 of the choice. The change is made there first, and if it is refused,
    // both grids stay as they are. A hidden row may still be the current one after a move, so it
    // is turned away here.
    const int r = from->currentDataRow();
    if (r < 1 || from->isRowHiddenAt(r) || !((*m_choice).*change)(r - 1))
        return;
    from->setRowHiddenAt(r, true);
    to->setRowHiddenAt(r, false);
    // The moved athlete becomes the current row on the other side, so the opposite button can undo
    // the move directly.
    to->setCurrentDataRow(r);
}

// Carries the changes for the listed event into m_team and redraws both the team views and the
// athlete lists from the result. Nothing happens unless an event is listed. The unsaved state is
// cleared last, when the changes have been taken over.
void TeamSelectPage::saveEventChoice()
{
    if (!m_choice || !m_choice->event())
        return;
    m_choice->save(m_team);
    showTeam();
    showChoice();
    m_unsaved->clear();
}

} // namespace dovrin::utilities

namespace dovrin::utilities {

// Collects what the printed lists, the notices and the mail need besides the team itself. It is
// built afresh at each call, so the names typed last and the current time are used. Without data,
// the folder, default abbreviation and logo keep their initial values.
TeamDocContext TeamSelectPage::docContext() const
{
    TeamDocContext c;
    c.language = lang();
    if (m_data) {
        c.dataFolder = m_data->dataFolder();
        c.newTeamAbbrDefault = m_data->newTeamAbbrDefault();
        c.logoFile = docs::ownLogoFile(m_data->programFolder());
    }
    c.newName = m_newEdits[0]->text();
    c.newAbbreviation = m_newEdits[1]->text();
    c.now = QDateTime::currentDateTime();
    return c;
}

// Creates the preview at first use and returns the same one afterwards. The top-level window is
// its parent and so deletes it; this page only keeps the pointer.
ui::PreviewForm &TeamSelectPage::previewForm()
{
    if (!m_preview)
        m_preview = new ui::PreviewForm(ui::PreviewProgram::ZAV6, m_language, window());
    return *m_preview;
}

// The document is written first and shown after. The call of previewForm() in the first statement
// also ensures that m_preview is set for the second.
void TeamSelectPage::onPrintTeamList()
{
    printTeamList(previewForm().printControl(), docContext(), m_team, m_order);
    m_preview->showPreview();
}

// Besides the team this needs m_rows, the meeting's entries from which that team was chosen. The
// order of the grids plays no part here.
void TeamSelectPage::onPrintTeamNotices()
{
    printTeamNotices(previewForm().printControl(), docContext(), m_team, m_rows);
    m_preview->showPreview();
}

// The help window is made at the first request, owned by the top-level window, and reused after
// that.
void TeamSelectPage::toggleHelp()
{
    if (!m_help)
        m_help = new HelpForm(window());
    m_help->toggleHelp(5);
}

// Writes the new team as a workbook into the import folder, asking before an existing file is
// replaced, and then tells the user how it went. The rows follow the stored order: event order
// takes m_team.team, and otherwise m_team.names is used.
void TeamSelectPage::exportTeamSheet()
{
    // Without open data the import folder is not known.
    if (!m_data || !m_data->isOpen() || m_data->importFolder().isEmpty())
        return;
    const Language l = lang();
    NewTeamBoxes boxes;
    boxes.Naam = m_newEdits[0]->text();
    boxes.Afkort = m_newEdits[1]->text();
    boxes.Bestuurder = m_newEdits[2]->text();
    boxes.Tel = m_newEdits[3]->text();
    boxes.Fax = m_newEdits[4]->text();
    // The position of the checked option is the value: the third, after name, has index 2. With
    // none checked it stays at None.
    SourceShown shown = SourceShown::None;
    for (int i = 0; i < int(m_sid.size()); ++i)
        if (m_sid[size_t(i)]->isChecked())
            shown = SourceShown(i);
    const NewTeamWorkbook book =
        newTeamWorkbook(m_order == 1 ? m_team.team : m_team.names, boxes, shown, m_usePB->isChecked(), l);
    const QString folder = m_data->importFolder();
    const QString path = QDir(folder).filePath(book.fileBase + u".xlsx"_qs);
    // The path with the system's own separators is for messages only; files are opened with the Qt
    // form.
    const QString shownPath = QDir::toNativeSeparators(path);
    if (QFileInfo::exists(path)
        && !ui::askYesNo(
            this, l,
            t(u"Die lêer %1 bestaan reeds. Vervang dit?", u"The file %1 already exists. Replace it?").arg(shownPath),
            {}, false))
        return;
    QString error;
    bool written = false;
    {
        // The inner block ends the busy cursor before a message box opens. The folder is ensured
        // first, and if that fails no write is tried. Both failures leave `written` false and put
        // their reason in `error`, so one warning below serves for either.
        ui::BusyCursor busy;
        if (!meet::ensureFolder(folder))
            error = t(u"Die gids %1 kan nie gemaak word nie.", u"The folder %1 cannot be made.")
                        .arg(QDir::toNativeSeparators(folder));
        else
            written = meet::writeTeamWorkbook(path, m_data->events().types(), l, &book.team, &error);
    }
    if (!written) {
        ui::warnWithDetails(
            this, l,
            t(u"Die sigblad %1 kon nie gestoor word nie.", u"The workbook %1 could not be saved.").arg(shownPath),
            error);
        return;
    }
    QString text = t(u"Die nuwe span is gestoor in %1.", u"The new team was saved in %1.").arg(shownPath);
    // Events without a column don't stop the export; the file is saved and their number is added
    // to the message. One gives the singular sentence, and 3 gives "3 events were left out" in the
    // English text.
    if (book.marksLeftOut > 0)
        text += u"\n\n"_qs
            + (book.marksLeftOut == 1
                   ? t(u"1 item is uitgelaat: die sigblad het nie 'n kolom daarvoor nie (aflosse, of 'n ouderdom buite die tabel).",
                       u"1 event was left out: the workbook has no column for it (relays, or an age outside the table).")
                   : t(u"%1 items is uitgelaat: die sigblad het nie kolomme daarvoor nie (aflosse, of ouderdomme buite die tabel).",
                       u"%1 events were left out: the workbook has no columns for them (relays, or ages outside the table).")
                         .arg(book.marksLeftOut));
    ui::inform(this, l, text);
}

} // namespace dovrin::utilities
