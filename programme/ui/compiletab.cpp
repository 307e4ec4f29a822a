/*
 * Holds the meeting's programme as rows of text in an editable grid and checks them before they
 * are written to the meeting file. The grid is the working copy: gridRows reads it out, the domain
 * functions sort, change or check those rows, and setGridRows puts them back. The editor shows the
 * current row and is written back through writeEditorInto. m_filling mutes the handlers while code
 * fills widgets, m_changed marks edits not yet saved, and m_editorMode is 2 while new events are
 * typed and 1 otherwise. Data rows count from 1, because the heading is row 0.
 */
#include "programme/ui/compiletab.h"
#include "common/db/schema/names.h"
#include "programme/ui/pageparts.h"
#include "programme/ui/recordbox.h"

#include "common/core/ages.h"
#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/db/database.h"
#include "common/db/error.h"
#include "common/db/schema/schema.h"
#include "common/meet/meetdata.h"
#include "programme/domain/programmesave.h"
#include "common/ui/numberbox.h"
#include "common/ui/captions.h"
#include "common/ui/formkeys.h"
#include "common/ui/grid.h"
#include "common/ui/lineup.h"
#include "common/ui/messages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace dovrin::programme {

using namespace pages;

namespace {

// An editor takes no more than AtlD40 keeps of its field, so what the grid shows is what is stored.
int storedSize(const QString &field)
{
    // The result is 0 for a field that is unknown or not text; the itemChanged handler takes it as
    // no limit.
    const schema::Table *programme = schema::meetingFile().table(db::table::AtlD40);
    const schema::Field *f = programme ? programme->field(field) : nullptr;
    return f && f->type == schema::Type::Text ? f->size : 0;
}

} // namespace

CompileTab::CompileTab(ProgrammeData &data, std::function<Language()> language, QWidget *parent)
    : ProgrammePage(data, std::move(language), parent)
{
    setObjectName(u"tabSaamstel"_qs);
    m_grid = named<ui::Grid>("flxProg");
    m_grid->setCols(kProgCols);
    const int widths[kProgCols] = {540, 405, 630, 885, 480, 1500, 1080, 600, 690, 825, 615, 465, 960, 960, 795, 435};
    for (int c = 0; c < kProgCols; ++c) {
        m_grid->setColWidth(c, widths[c] / 15 + 8);
        // ColRecord to ColEng are hidden and closed to typing, but gridRow still reads them, so
        // their values survive a sort or a move of the rows. The test needs these columns to stand
        // together in the enum, with ColDay after them.
        m_grid->setColHidden(c, c >= ColRecord && c <= ColEng);
        m_grid->setColumnEditable(c, !(c >= ColRecord && c <= ColEng), c == ColTime ? u"99:99"_qs : QString());
    }
    // A time or a fraction typed into the number would be stored as its leading digits: it is
    // refused aloud, and the cell keeps its number.
    m_grid->setColumnNumbers(ColNo, 0, kMostItemNumber, [this](int row, int col, const QString &typed) {
        ui::warn(this, this->language(),
                 t(u"Die nommer van ry %1 (\"%2\") is nie 'n heel getal van 0 tot %3 nie: die nommer bly %4.",
                   u"The number of row %1 (\"%2\") is not a whole number from 0 to %3: the number stays %4.")
                     .arg(row)
                     .arg(typed.trimmed())
                     .arg(kMostItemNumber)
                     .arg(m_grid->textMatrix(row, col).trimmed()));
        m_grid->setFocus(Qt::OtherFocusReason);
        m_grid->setCurrentDataRow(row, col);
    });
    m_grid->setAlternatingRowColors(true);
    QPalette palette = m_grid->palette();
    palette.setColor(QPalette::AlternateBase, QColor(0xC0, 0xFF, 0xC0));
    palette.setColor(QPalette::Base, Qt::white);
    m_grid->setPalette(palette);
    connect(m_grid, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (m_filling)
            return;
        m_changed = true;
        // A cell takes no more than the file keeps of it.
        const int most = item->column() == ColSub ? storedSize(db::col::Sub)
            : item->column() == ColWhere          ? storedSize(db::col::Punt)
                                                  : 0;
        // Setting the text runs this handler again; the shortened text passes the test, so it ends
        // there.
        if (most > 0 && item->text().size() > most)
            item->setText(item->text().left(most));
    });
    // A new current row is shown in the editor. setGridRows and the methods that add rows mute
    // this with m_filling, and the event is then shown by an explicit call where it is needed.
    connect(m_grid, &ui::Grid::currentRowChanged, this, [this](int row, int previous) {
        if (m_filling || row == previous || row < 1)
            return;
        m_recordBox->forget();
        showSelectedEvent();
    });
    // cellPressed counts from 0 and moveClick from 1, so one is added; tickRequested already gives
    // the data row.
    connect(m_grid, &QTableWidget::cellPressed, this, [this](int row, int) { moveClick(row + 1); });
    connect(m_grid, &ui::Grid::tickRequested, this, [this](int row, int) { moveClick(row); });

    // Editor
    m_editor = named<QGroupBox>("fraData");
    m_number = lineEdit("txtNumber");
    m_sub = lineEdit("txtSub");
    m_time = lineEdit("txtTime");
    m_point = lineEdit("txtPoint");
    // Every key typed stays in the number box; what is no whole number is refused aloud once typed,
    // as the grid's number column refuses it, and never reaches the grid.
    connect(m_number, &QLineEdit::textEdited, this, [this] { m_numberRefused.clear(); });
    connect(m_number, &QLineEdit::editingFinished, this, [this] { refuseEditorNumber(); });
    m_sub->setMaxLength(storedSize(db::col::Sub));
    m_point->setMaxLength(storedSize(db::col::Punt));
    m_day = named<QComboBox>("cmbDagn");
    m_age = named<QComboBox>("cmbAge");
    m_item = named<QComboBox>("cmbItem");
    m_level = named<QComboBox>("cmbLevel");
    m_genderMale = named<QRadioButton>("optGen0");
    m_genderFemale = named<QRadioButton>("optGen1");
    m_genderMale->setChecked(true);
    m_ampAll = named<QRadioButton>("optAmp0");
    m_ampOfficial = named<QRadioButton>("optAmp1");
    m_ampAll->setChecked(true);
    // The four radio buttons share one parent and would exclude one another without groups:
    // choosing a gender would clear the choice of all or official events.
    auto *genders = new QButtonGroup(m_editor);
    genders->addButton(m_genderMale);
    genders->addButton(m_genderFemale);
    auto *amps = new QButtonGroup(m_editor);
    amps->addButton(m_ampAll);
    amps->addButton(m_ampOfficial);
    ui::oneTabStop(genders);
    ui::oneTabStop(amps);
    m_numberLabel = buddyLabel(m_number);
    m_subLabel = buddyLabel(m_sub);
    m_timeLabel = buddyLabel(m_time);
    m_dayLabel = buddyLabel(m_day);
    m_dayLabel->setObjectName(u"lblDagn"_qs);
    m_genderLabel = buddyLabel(m_genderMale);
    m_ageLabel = buddyLabel(m_age);
    m_itemLabel = buddyLabel(m_item);
    m_levelLabel = buddyLabel(m_level);
    m_pointLabel = buddyLabel(m_point);
    m_pointNote = new QLabel;
    m_ampLabel = buddyLabel(m_ampAll);
    auto *form = new QGridLayout(m_editor);
    int r = 0;
    const auto addRow = [&](QLabel *label, QWidget *w, QWidget *extra = nullptr) {
        form->addWidget(label, r, 0);
        form->addWidget(w, r, 1);
        if (extra)
            form->addWidget(extra, r, 2);
        ++r;
    };
    addRow(m_numberLabel, m_number);
    addRow(m_subLabel, m_sub);
    addRow(m_timeLabel, m_time);
    addRow(m_dayLabel, m_day);
    addRow(m_genderLabel, m_genderMale, m_genderFemale);
    addRow(m_ageLabel, m_age);
    addRow(m_ampLabel, m_ampAll, m_ampOfficial);
    addRow(m_itemLabel, m_item);
    addRow(m_levelLabel, m_level);
    addRow(m_pointLabel, m_point, m_pointNote);
    connect(m_genderMale, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !m_filling)
            genderChosen(true);
    });
    connect(m_genderFemale, &QRadioButton::toggled, this, [this](bool on) {
        if (on && !m_filling)
            genderChosen(false);
    });
    connect(m_age, &QComboBox::activated, this, [this] { ageChosen(); });

    // The record box gets a function and not a number, so it can ask for the event chosen at the
    // moment it needs it.
    m_recordBox = new RecordBox(m_data, m_language, [this] { return chosenEvent(); });

    buildButtonFrames();

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_grid, 3);
    layout->addLayout(ui::lineUp(new QVBoxLayout, {m_editor, m_recordBox, ui::kStretch}), 2);
    layout->addLayout(ui::lineUp(new QVBoxLayout, {m_frames, m_display}), 1);
    // The editor opens for an item chosen: the page shows without it from its first frame, as once read.
    m_editor->hide();
    m_recordBox->hide();
}

// Sets headings, labels and tips. The words inside the cells and the lists of levels and items are
// changed by retranslateCells, which needs to know the former language.
void CompileTab::retranslate()
{
    const QStringList af = {u"No"_qs,     u"Sub"_qs,  u"Tyd"_qs,    u"Geslag"_qs,  u"Oud"_qs,    u"Item"_qs,
                            u"Vlak"_qs,   u"Waar"_qs, u"Rekord"_qs, u"TabVerw"_qs, u"Invoer"_qs, u"HE"_qs,
                            u"Item 2"_qs, u"Wind"_qs, u"Eng"_qs,    u"Dag"_qs};
    // The English list starts as a copy, so headings left alone, such as No and Sub, and those of
    // the hidden columns are the same in both.
    QStringList en = af;
    en[ColTime] = u"Time"_qs;
    en[ColGender] = u"Gender"_qs;
    en[ColAge] = u"Age"_qs;
    en[ColItem] = u"Event"_qs;
    en[ColLevel] = u"Level"_qs;
    en[ColWhere] = u"Where"_qs;
    en[ColDay] = u"Day"_qs;
    m_grid->setHeadings(language() == Language::Afrikaans ? af : en);
    m_grid->setAccessibleName(t(u"Program", u"Programme"));
    m_editor->setTitle(QString());
    ui::setCaptions(language(),
                    {
                        {m_numberLabel, u"Nommer", u"Number"},
                        {m_subLabel, u"Sub"},
                        {m_timeLabel, u"Tyd", u"Time"},
                        {m_dayLabel, u"Dag", u"Day"},
                        {m_genderLabel, u"Geslag", u"Gender"},
                        {m_genderMale, u"Manlik", u"Male"},
                        {m_genderFemale, u"Vroulik", u"Female"},
                        {m_ageLabel, u"Ouderdom", u"Age"},
                        {m_itemLabel, u"Item", u"Event"},
                        {m_levelLabel, u"Vlak", u"Level"},
                        {m_pointLabel, u"Deelname punt", u"Participation point"},
                        {m_pointNote, u"Veld items (A,B)", u"Field events (A,B)"},
                        {m_ampLabel, u"Items", u"Events"},
                        {m_ampAll, u"Alle", u"All"},
                        {m_ampOfficial, u"Amptelik", u"Official"},
                    });
    setTips(
        language(),
        {{m_number, u"Itemnommer op die program", u"Event number on the program"},
         {m_sub, u"Opsioneel vir items met dieselfde nommer", u"Optional for events with the same number"},
         {m_time, u"Aanvangstyd van die item", u"Starting time of the event"},
         {m_day, u"Dag nommer van die item", u"Day number of the event"},
         {m_age, u"Ouderdom van die atlete", u"Age of athletes"},
         {m_item, u"Kies die item uit hierdie lys", u"Select the event from this list"},
         {m_level, u"Kies die vlak van die item", u"Select the level of the event"},
         {m_point, u"Deelname punt vir veld items (opsioneel)", u"Participating point for field events (optional)"}});

    retranslateFrames();
    m_recordBox->retranslate();
}

// The position in the list is the position in m_itemNumbers, as fillItemCombo fills the two side
// by side. No choice gives index -1 and so no value.
std::optional<int> CompileTab::chosenEvent() const
{
    const int item = m_item->currentIndex();
    if (item < 0 || item >= int(m_itemNumbers.size()))
        return std::nullopt;
    return m_itemNumbers[size_t(item)];
}

// Readies the page for a meeting: any move or editing is ended, the lists are filled from the
// settings, and the stored programme is loaded last, because showing its event looks up level, age
// and day in those lists.
void CompileTab::activate(const meet::MeetSettings &s)
{
    m_filling = true;
    showFrame(m_action);
    m_editor->hide();
    m_recordBox->hide();
    m_editorMode = 1;
    setMoving(false);
    m_moveStep = 0;
    m_moveFromRow = 0;
    m_level->clear();
    m_level->addItems(levelNames(language()));
    m_age->clear();
    m_age->addItems(ageList(s.MinGrens, s.MaxGrens));
    m_selectedAge = ageForCode(s.MinGrens);
    m_day->clear();
    m_day->addItems({u"1"_qs, u"2"_qs, u"3"_qs});
    // A meeting of one day hides the day box but keeps it filled, since writeEditorInto still
    // reads the day from it.
    const bool oneDay = s.Dae == 1;
    m_dayLabel->setVisible(!oneDay);
    m_day->setVisible(!oneDay);
    m_filling = false;
    fillProgrammeGrid(true);
}

// Puts the words in the cells and in the level and item lists into the other language. This is not
// an edit, so m_changed is put back as it was.
void CompileTab::retranslateCells(Language from, Language to)
{
    ProgrammeRows rows = gridRows();
    retranslateRows(rows, m_data.catalogue(), from, to);
    const bool changed = m_changed;
    setGridRows(rows, std::max(1, m_grid->currentDataRow()));
    m_changed = changed;
    // The choices are kept by index because the texts differ between languages; this relies on
    // both languages listing the levels and items in the same order.
    const int level = m_level->currentIndex();
    const bool filling = m_filling;
    m_filling = true;
    m_level->clear();
    m_level->addItems(levelNames(to));
    m_level->setCurrentIndex(level);
    const int item = m_item->currentIndex();
    fillItemCombo(false);
    m_item->setCurrentIndex(item);
    m_filling = filling;
}

// Loads the stored programme over the grid without asking about edits, and starts at the first
// event rather than in the former cell.
void CompileTab::showStoredProgramme()
{
    endHalfDoneMove();
    // The grid shows what was carried over, not the former programme.
    showFrame(m_action);
    m_editor->hide();
    fillProgrammeGrid();
}

// Leaves out the heading, so data row r stands at index r - 1. Callers change this copy and hand
// it to setGridRows.
ProgrammeRows CompileTab::gridRows() const
{
    ProgrammeRows rows;
    rows.reserve(size_t(m_grid->rows()));
    for (int r = 1; r < m_grid->rows(); ++r)
        rows.push_back(gridRow(r));
    return rows;
}

ProgrammeGridRow CompileTab::gridRow(int row) const
{
    ProgrammeGridRow cells;
    for (int c = 0; c < kProgCols; ++c)
        cells << m_grid->textMatrix(row, c);
    return cells;
}

void CompileTab::setGridRow(int row, const ProgrammeGridRow &cells)
{
    m_grid->setRowTexts(row, cells);
    m_grid->setCellAlignment(row, ColDay, Qt::AlignCenter);
}

// Replaces all rows and selects currentRow. Neither the filling nor the selection counts as an
// edit or as a change of row: callers set m_changed and call showSelectedEvent themselves where
// they need it.
void CompileTab::setGridRows(const ProgrammeRows &rows, int currentRow, int currentCol)
{
    m_filling = true;
    m_grid->setUpdatesEnabled(false);
    m_grid->blockSignals(true);
    m_grid->clearRows();
    m_grid->setRows(int(rows.size()) + 1);
    for (int r = 0; r < int(rows.size()); ++r)
        setGridRow(r + 1, rows[size_t(r)]);
    m_grid->blockSignals(false);
    m_grid->setUpdatesEnabled(true);
    // std::clamp needs an upper limit of at least 1, hence the test for rows. With 4 rows a wanted
    // row 5 becomes 4.
    if (!rows.empty())
        m_grid->setCurrentDataRow(std::clamp(currentRow, 1, int(rows.size())), currentCol);
    m_filling = false;
}

namespace {

/// What names an item on the programme: its number, sub and day as stored.
bool sameItem(const ProgrammeGridRow &a, const ProgrammeGridRow &b)
{
    // Number and day are compared as integers and the sub without blanks around it, so " 7" and
    // "7" are the same item. The day is part of it: the same number on two days names two items.
    return leadingInt(a[ColNo]) == leadingInt(b[ColNo]) && a[ColSub].trimmed() == b[ColSub].trimmed()
        && leadingInt(a[ColDay]) == leadingInt(b[ColDay]);
}

} // namespace

void CompileTab::fillProgrammeGrid(bool keepCell)
{
    // A message or a save activates the form again: the official goes on in the cell they were in,
    // on the same item where the stored order moved it.
    int row = 1, col = 0;
    // The former row number is the fallback: it is used when the item is no longer found, and
    // setGridRows limits it to the rows there are. If item 12 was on row 9 and is now stored on
    // row 10, row 10 is selected.
    if (const int was = m_grid->currentDataRow(); keepCell && was >= 1) {
        row = was;
        col = std::max(0, m_grid->currentColumn());
    }
    const std::optional<ProgrammeGridRow> item =
        keepCell && m_grid->currentDataRow() >= 1 ? std::optional(gridRow(m_grid->currentDataRow())) : std::nullopt;
    // The rows are loaded before the grid is touched: on a database error the grid and m_changed
    // stay as they were.
    try {
        const ProgrammeRows rows = loadProgrammeGrid(m_data.meeting(), m_data.catalogue(), language());
        if (item)
            for (int r = 0; r < int(rows.size()); ++r)
                if (sameItem(rows[size_t(r)], *item)) {
                    row = r + 1;
                    break;
                }
        setGridRows(rows, row, col);
    } catch (const db::Error &e) {
        ui::showError(this, language(), e);
        return;
    }
    m_changed = false;
    if (m_grid->rows() > 1)
        showSelectedEvent();
}

void CompileTab::showFrame(QWidget *frame) { m_frames->setCurrentWidget(frame); }

int CompileTab::currentAge() const { return int(leadingNumber(m_age->currentText())); }

// An age that is not in the list selects the last entry, and an empty list gives -1. Setting the
// index by code does not run ageChosen.
void CompileTab::selectAge(int age)
{
    int found = m_age->count() - 1;
    for (int i = 0; i < m_age->count(); ++i)
        if (int(leadingNumber(m_age->itemText(i))) == age) {
            found = i;
            break;
        }
    m_age->setCurrentIndex(found);
}

// Lists the events for m_male, m_selectedAge and the official choice, so a caller must set these
// first. With selectFirst false nothing is chosen, and the caller picks the entry.
void CompileTab::fillItemCombo(bool selectFirst)
{
    // The former value is put back at the end, so a call from within a filling does not end that
    // filling early.
    const bool filling = m_filling;
    m_filling = true;
    m_item->clear();
    m_itemNumbers.clear();
    for (const ItemChoice &c :
         programme::fillItemCombo(m_data.catalogue(), m_male, m_selectedAge, m_ampOfficial->isChecked(), language())) {
        m_item->addItem(c.text);
        m_itemNumbers.push_back(c.nommer);
    }
    m_item->setCurrentIndex(selectFirst && m_item->count() > 0 ? 0 : -1);
    m_filling = filling;
}

// Returns true when the number is refused and the caller must stop. An empty number passes; a
// fraction such as "12.5" does not.
bool CompileTab::refuseEditorNumber()
{
    const QString typed = m_number->text();
    if (typed.trimmed().isEmpty() || ui::readNumber(typed, 0, kMostItemNumber))
        return false;
    // Leaving the box and then pressing a button both come here: the same text is warned about
    // once, but refused each time.
    if (m_numberRefused != typed) {
        m_numberRefused = typed;
        ui::warn(this, language(),
                 t(u"Die nommer (\"%1\") is nie 'n heel getal van 0 tot %2 nie.",
                   u"The number (\"%1\") is not a whole number from 0 to %2.")
                     .arg(typed.trimmed())
                     .arg(kMostItemNumber));
    }
    m_number->setFocus(Qt::OtherFocusReason);
    m_number->selectAll();
    return true;
}

// Copies the current row to the editor. Gender and age are read first, because the item list
// depends on them and the item is looked up in that list.
void CompileTab::showSelectedEvent()
{
    const int r = m_grid->currentDataRow();
    if (r < 1)
        return;
    const ProgrammeGridRow row = gridRow(r);
    const bool filling = m_filling;
    m_filling = true;
    m_number->setText(row[ColNo]);
    m_sub->setText(row[ColSub]);
    m_time->setText(row[ColTime]);
    m_point->setText(row[ColWhere]);
    m_male = isMaleWord(row[ColGender], language());
    (m_male ? m_genderMale : m_genderFemale)->setChecked(true);
    m_level->setCurrentIndex(m_level->findText(row[ColLevel]));
    m_day->setCurrentIndex(std::max(0, m_day->findText(row[ColDay].trimmed())));
    m_selectedAge = int(leadingNumber(row[ColAge]));
    selectAge(m_selectedAge);
    fillItemCombo(false);
    const int item = m_item->findText(row[ColItem]);
    // An item missing from the list for this gender and age shows as the first entry; the grid
    // keeps its own text unless the editor is written back.
    m_item->setCurrentIndex(item >= 0 ? item : (m_item->count() > 0 ? 0 : -1));
    m_recordBox->clearTexts();
    m_filling = filling;
}

// Writes the editor's fields into a row that must already have all its cells. Columns such as
// ColInvoer, ColHE and ColWind are left to the caller.
void CompileTab::writeEditorInto(ProgrammeGridRow &row) const
{
    const int item = m_item->currentIndex();
    row[ColNo] = m_number->text();
    row[ColSub] = m_sub->text();
    row[ColTime] = m_time->text();
    row[ColGender] = genderWord(m_genderMale->isChecked(), language());
    row[ColAge] = m_age->currentText();
    row[ColItem] = m_item->currentText();
    row[ColLevel] = m_level->currentText();
    row[ColWhere] = m_point->text();
    row[ColRecord] = u"0"_qs;
    row[ColTabVerw] =
        item >= 0 && item < int(m_itemNumbers.size()) ? QString::number(m_itemNumbers[size_t(item)]) : QString();
    row[ColDay] = m_day->currentText();
}

// In mode 2 the choice counts as typing in the new event. Otherwise, with the editor open, it goes
// into the current row at once.
void CompileTab::genderChosen(bool male)
{
    m_male = male;
    m_newTyped = m_newTyped || m_editorMode == 2;
    const int r = m_grid->currentDataRow();
    if (m_editorMode != 2 && r >= 1 && m_editor->isVisible()) {
        m_grid->setTextMatrix(r, ColGender, genderWord(male, language()));
        m_changed = true;
    }
    fillItemCombo(true);
}

void CompileTab::ageChosen()
{
    const int age = currentAge();
    // Choosing the same age again must not refill the list, which would reset the chosen event to
    // the first.
    if (age == m_selectedAge)
        return;
    m_selectedAge = age;
    const int r = m_grid->currentDataRow();
    if (m_editorMode != 2 && r >= 1 && m_editor->isVisible()) {
        m_grid->setTextMatrix(r, ColAge, u" "_qs + QString::number(age));
        m_changed = true;
    }
    fillItemCombo(true);
}

// Checks the rows, asks before emptying a stored programme, and then writes. It returns false on a
// refusal, a no or a failure; the edits then stay in the grid and m_changed is left as it was.
bool CompileTab::saveProgramme()
{
    if (!m_data.hasMeeting())
        return false;
    const ProgrammeSaveCheck check = checkProgramme(gridRows(), language());
    const QString file = QFileInfo(m_data.meeting().path()).fileName();
    const QString table = u"AtlD40"_qs;
    // What was refused names the rows and the file; the table is in the details.
    const auto refuse = [&](int row, int col, const QString &why) {
        ui::warnWithDetails(this, language(),
                            why + t(u" Niks is in die program van ", u" Nothing was saved in the programme of ") + file
                                + t(u" gestoor nie.", u"."),
                            t(u"Tabel: ", u"Table: ") + table);
        m_grid->setCurrentDataRow(row, col);
        return false;
    };
    // The checks are reported one kind at a time: the first kind that finds something ends the
    // save with one of its rows selected.
    if (!check.badTime.empty()) {
        const int first = check.badTime.front();
        return refuse(
            first, ColTime,
            t(u"Die tyd van ry ", u"The time of row ") + rowList(check.badTime) + u" (\""_qs
                + m_grid->textMatrix(first, ColTime)
                + t(u"\") is nie 'n tyd van 00:00 tot 23:59 nie.", u"\") is not a time from 00:00 to 23:59."));
    }
    if (!check.badNumber.empty()) {
        const int first = check.badNumber.front();
        return refuse(first, ColNo,
                      t(u"Die nommer van ry ", u"The number of row ") + rowList(check.badNumber) + u" (\""_qs
                          + m_grid->textMatrix(first, ColNo)
                          + t(u"\") is nie 'n heel getal van 0 tot %1 nie.", u"\") is not a whole number from 0 to %1.")
                                .arg(kMostItemNumber));
    }
    if (!check.unknownLevel.empty())
        return refuse(check.unknownLevel.front(), ColLevel,
                      t(u"Die vlak van ry ", u"The level of row ") + rowList(check.unknownLevel)
                          + t(u" is nie in die vlak lys nie.", u" is not in the level list."));
    if (!check.sameNumber.empty()) {
        QStringList pairs;
        for (const std::vector<int> &rows : check.sameNumber) {
            const int first = rows.front();
            const QString sub = m_grid->textMatrix(first, ColSub).trimmed();
            // A number of 0 is named as 1 in the message, and the sub is joined on: 12 with sub B
            // is item 12B.
            const QString item =
                QString::number(std::max(1, int(leadingNumber(m_grid->textMatrix(first, ColNo))))) + sub;
            pairs << t(u"item %1 in ry %2", u"event %1 in rows %2").arg(item, rowList(rows));
        }
        // The last row of the first group is selected, so the cursor stands on the repeat and not
        // on the first event with that number.
        return refuse(check.sameNumber.front().back(), ColNo,
                      t(u"Twee items kan nie dieselfde nommer en sub hê nie: ",
                        u"Two events cannot have the same number and sub: ")
                          + pairs.join(u"; "_qs)
                          + t(u". Gee elkeen sy eie nommer of sub, of gebruik \"Hernommer\".",
                              u". Give each its own number or sub, or use \"Renumber\"."));
    }
    int stored = 0;
    if (!guarded([&] { stored = storedProgrammeCount(m_data.meeting()); }))
        return false;
    if (check.rows.empty() && stored > 0
        && !ui::askYesNo(this, language(),
                         t(u"Die program sal leeg wees: al %1 items van die program in %2 word geskrap. Gaan voort?",
                           u"The programme will be empty: all %1 events of the programme in %2 will be deleted. "
                           u"Continue?")
                             .arg(stored)
                             .arg(file),
                         t(u"Stoor", u"Save"), false))
        return false;
    if (!guarded([&] { writeProgramme(m_data.meeting(), check.rows); }))
        return false;
    m_changed = false;
    m_editorMode = 1;
    setMoving(false);
    m_moveStep = 0;
    m_moveFromRow = 0;
    // Rows without an event do not stop the save: the others are written and these are named
    // afterwards.
    if (!check.withoutEvent.empty())
        ui::warn(this, language(),
                 t(u"Ry ", u"Row ") + rowList(check.withoutEvent)
                     + t(u" het geen item nie en is nie gestoor nie.", u" names no event and was not saved."));
    ui::inform(this, language(), t(u"Huidige data is gestoor.", u"Current data was saved."),
               t(u"Stoor voltooid", u"Save completed"));
    return true;
}

void CompileTab::replaceProgrammeRows(const ProgrammeRows &rows)
{
    endHalfDoneMove();
    showFrame(m_action);
    m_editor->hide();
    m_recordBox->hide();
    setGridRows(rows);
    // Kept as edits, so an activation (the return from the preview) does not read the stored programme over them.
    m_changed = true;
}

void CompileTab::reloadProgramme()
{
    // Without edits it loads at once. The question comes before the load, which clears m_changed
    // and selects the first event.
    if (m_changed && !pages::askDropChanges(this, language()))
        return;
    fillProgrammeGrid();
}

} // namespace dovrin::programme
