/*
 * Keeps the meeting's record sets in one grid and the records of a chosen set in another, as two
 * pages of a stacked widget. showRecordSet moves from the list to the records, and a successful
 * saveSetRecords moves back. Edits stay in the grids, with a changed flag for each, until they are
 * saved; only a new set is written at once. fillRecordSetList is the one way the list is read, and
 * it passes the sets on through m_setsRead. Grid data rows count from 1 and m_recordRows from 0,
 * so grid row r belongs to element r - 1.
 */
#include "programme/ui/recordstab.h"
#include "programme/ui/pageparts.h"

#include "common/core/numbers.h"
#include "common/db/meetingfile.h"
#include "common/meet/recordtext.h"
#include "common/ui/captions.h"
#include "common/ui/commands.h"
#include "common/ui/grid.h"
#include "common/ui/messages.h"
#include "common/ui/savefocus.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace dovrin::programme {

namespace {

/// The record-set list; its rows are keyed by the set's Verw.
enum SetColumn { SetName, SetSymbol, SetNumber, SetActive, SetIndex, SetColumns };
/// The records of the set shown, the rows of m_recordRows in their order.
enum RecordColumn {
    // This order is repeated by hand in the constructor's widths, the headings in retranslate and
    // the addRow call in showRecordSet. A new column has to go into the same place in all of them.
    RecEvent,
    RecGenderAge,
    // The first of seven editable columns, ending with RecPlace. The constructor opens this range
    // for typing and shownRecordRows reads the same range back, so an editable column outside it
    // would be lost on saving.
    RecSurname,
    RecName,
    RecValue,
    RecYear,
    RecDate,
    RecTeam,
    RecPlace,
    // From here on the columns are hidden, by the test c >= RecEventNumber in the constructor; a
    // column the user should see goes above this one.
    RecEventNumber,
    RecRowId,
    RecProgrammeNumber,
    RecType,
    RecSetNumber,
    RecColumns
};

} // namespace

using namespace pages;

RecordsTab::RecordsTab(ProgrammeData &data, std::function<Language()> language,
                       std::function<void(const std::vector<RecordSetRow> &)> setsRead, QWidget *parent)
    : ProgrammePage(data, std::move(language), parent), m_setsRead(std::move(setsRead))
{
    setObjectName(u"tabRekords"_qs);
    m_recordPages = new QStackedWidget;
    m_setFrame = named<QGroupBox>("fraStel");
    m_sets = named<ui::Grid>("flxRekords");
    m_sets->setCols(SetColumns);
    m_sets->horizontalHeader()->hide();
    // One width for each column up to SetColumns, turned into the grid's measure by the division
    // below: 1605 / 15 + 8 gives 115.
    const int setWidths[] = {1605, 285, 420, 300, 300};
    for (int c = 0; c < SetColumns; ++c) {
        m_sets->setColWidth(c, setWidths[c] / 15 + 8);
        m_sets->setColHidden(c, c == SetNumber || c == SetIndex);
        m_sets->setColumnEditable(c, c == SetName || c == SetSymbol || c == SetActive);
    }
    // Qt counts rows from 0 and textMatrix counts data rows from 1, hence row + 1. A row of -1
    // means that no cell is current. A set named Senior puts "Senior.xls" in the file box.
    connect(m_sets, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0)
            m_setFile->setText(m_sets->textMatrix(row + 1, SetName) + u".xls"_qs);
    });
    // Writing the mark raises itemChanged, so the connection below marks the list as changed
    // without further help.
    connect(m_sets, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        m_sets->setTextMatrix(row + 1, SetActive, toggledActiveMark(m_sets->textMatrix(row + 1, SetActive)));
    });
    // This counts every item change as an edit, so code that fills the list has to block the
    // grid's signals, as fillRecordSetList does.
    connect(m_sets, &QTableWidget::itemChanged, this, [this] { m_setsChanged = true; });
    ui::addCommands(nullptr, this,
                    {{&m_setNew, u"cmdSNuut", [this] { newRecordSet(); }},
                     {&m_setDelete, u"cmdSSkraap", [this] { deleteRecordSet(); }},
                     {&m_setSave, u"cmdRSave", [this] { saveRecordSets(true); }},
                     {&m_setShow, u"cmdSLys", [this] { showRecordSet(); }},
                     {&m_setExport, u"cmdRekUit", [this] { recordsExportMessage(); }}});
    ui::returnFocusAfter(m_setSave);
    m_setImport = button("cmdRekIntrek");
    m_setFile = lineEdit("txtRekstel");
    auto *setButtons = new QVBoxLayout;
    for (QPushButton *b : {m_setNew, m_setDelete, m_setSave, m_setShow, m_setExport, m_setImport})
        setButtons->addWidget(b);
    setButtons->addWidget(m_setFile);
    setButtons->addStretch();
    auto *setLayout = new QHBoxLayout(m_setFrame);
    setLayout->addWidget(m_sets, 1);
    setLayout->addLayout(setButtons);

    m_recordFrame = named<QGroupBox>("fraRek");
    m_records = named<ui::Grid>("flxRek");
    m_records->setCols(RecColumns);
    // The division is whole-number: 1590 / 12 gives 132, and with the 8 added the column is 140
    // wide.
    const int widths[] = {1590, 780, 1200, 1365, 960, 585, 810, 870, 1245, 600, 705, 510, 450, 405};
    for (int c = 0; c < RecColumns; ++c) {
        m_records->setColWidth(c, widths[c] / 12 + 8);
        m_records->setColHidden(c, c >= RecEventNumber);
        m_records->setColumnEditable(c, c >= RecSurname && c <= RecPlace);
    }
    m_recordItems = button("cmdRItems");
    m_recordSelect = button("cmdRKies");
    m_recordSave = button("cmdRStoor");
    // The event and age texts are rewritten when the language changes, which is no edit; m_filling
    // keeps such writes from setting the flag.
    connect(m_records, &QTableWidget::itemChanged, this, [this] {
        if (!m_filling)
            m_recordsChanged = true;
    });
    connect(m_recordItems, &QPushButton::clicked, this, [this] { toggleProgrammeEvents(); });
    connect(m_recordSave, &QPushButton::clicked, this, [this] { saveSetRecords(true); });
    // Another set is chosen from the list, which "Stoor" goes back to once the records are saved.
    connect(m_recordSelect, &QPushButton::clicked, this, [this] {
        say({u"Kies: 'n ander stel word in die lys gekies; \"Stoor\" stoor die rekords van %1 en gaan terug na die lys."_qs
                 .arg(m_shownSetName),
             u"Select: another set is chosen in the list; \"Save\" saves the records of %1 and goes back to the list."_qs
                 .arg(m_shownSetName)});
    });
    auto *recordButtons = new QHBoxLayout;
    for (QPushButton *b : {m_recordItems, m_recordSelect, m_recordSave})
        recordButtons->addWidget(b);
    recordButtons->addStretch();
    auto *recordLayout = new QVBoxLayout(m_recordFrame);
    recordLayout->addWidget(m_records, 1);
    recordLayout->addLayout(recordButtons);

    m_recordPages->addWidget(m_setFrame);
    m_recordPages->addWidget(m_recordFrame);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_recordPages);
}

void RecordsTab::retranslate()
{
    ui::setCaptions(language(),
                    {
                        {m_setFrame, u"Beskikbare Rekords", u" Available Records "},
                        {m_setNew, u"&Nuut", u"&New", u"Add a new record set"},
                        {m_setDelete, u"S&kraap", u"&Delete", u"Delete the current record set"},
                        {m_setSave, u"&Stoor", u"&Save", u"Save changes in set data"},
                        {m_setShow, u"&Vertoon", u"Dis&play", u"Display the selected record set"},
                        {m_setExport, u"&Uitvoer", u"Expor&t"},
                        {m_setImport, u"In&trek", u"&Import"},
                        {m_recordSelect, u"&Kies", u"&Select", u"Select another record set"},
                        {m_recordSave, u"&Stoor", u"Sa&ve", u"Save all changes to the current record set"},
                    });
    m_records->setAccessibleName(t(u"Rekords", u"Records"));
    m_sets->setAccessibleName(t(u"Rekordstelle", u"Record sets"));
    m_records->setHeadings(
        language() == Language::Afrikaans
            ? QStringList{u"Item"_qs, u"Ges-Oud"_qs, u"Van"_qs, u"Naam"_qs, u"Rekord"_qs, u"Jaar"_qs, u"Datum"_qs,
                          u"Span"_qs, u"Baan"_qs, u"Tabel"_qs, u"Abs"_qs, u"Prog"_qs, u"Tipe"_qs, u"Stel"_qs}
            : QStringList{u"Event"_qs, u"Gen-Age"_qs, u"Surname"_qs, u"Name"_qs, u"Record"_qs, u"Year"_qs, u"Date"_qs,
                          u"Team"_qs, u"Track"_qs, u"Tabel"_qs, u"Abs"_qs, u"Prog"_qs, u"Tipe"_qs, u"Stel"_qs});
    // The title of a shown set is made of its own name and symbol and needs no translation; only
    // the placeholder does.
    if (m_recordRows.empty())
        showNoSet();
    // This caption depends on the filter as well as the language, so it is set apart from the
    // table above.
    showItemsCaption();
    m_recordItems->setToolTip(u"Select the events to be displayed"_qs);
}

void RecordsTab::showNoSet() { m_recordFrame->setTitle(t(u"(Geen stel gekies nie)", u" (No set selected) ")); }

// The caption says what the next click will do: while only programme events are shown, it offers
// all of them.
void RecordsTab::showItemsCaption()
{
    m_recordItems->setText(m_programmeEventsOnly ? t(u"A&lle Items", u"A&ll Events")
                                                 : t(u"&Program Items", u"&Program Events"));
}

// Reads the sets from the file and rebuilds the list from them, which drops whatever was edited in
// it. Callers with edits to protect must ask or save first.
void RecordsTab::fillRecordSetList()
{
    // The read goes into a local list, so a failure returns with the grid, its edits and the
    // changed flag as they were.
    std::vector<RecordSetRow> sets;
    if (!guarded([&] { sets = programme::fillRecordSetList(m_data.meeting()); }))
        return;
    // The current set is remembered by its key, because its row may move: Verw 8 in row 3 is found
    // again in row 2 when a set above it has gone. The value -1 stands for no current row.
    const int current = m_sets->currentDataRow();
    const int currentVerw = current >= 1 ? int(m_sets->rowKey(current)) : -1;
    // Without the block, itemChanged would mark the list as changed while it is being filled. The
    // signals are on again before the current row is restored, so the file box can follow it.
    m_sets->blockSignals(true);
    m_sets->clearRows();
    for (int i = 0; i < int(sets.size()); ++i) {
        const RecordSetRow &s = sets[size_t(i)];
        m_sets->addRow({s.Naam, s.Simb, QString::number(s.Verw), activeMark(s), QString::number(i)}, s.Verw);
    }
    m_sets->blockSignals(false);
    // The set worked on stays current through a refill, so "Vertoon" shows it.
    if (const int r = setRowOf(currentVerw); r > 0)
        m_sets->setCurrentDataRow(r, 0);
    // What was removed from the list but not saved comes back with the refill.
    m_removedSets.clear();
    m_setsChanged = false;
    // Called last, when the grid, the removed sets and the flag already agree with the file.
    m_setsRead(sets);
}

// Reads the list back as the user left it. rows() includes the heading row, so a value of 3 means
// two sets, in rows 1 and 2. The Verw comes from the row key, not from the hidden column.
std::vector<RecordSetRow> RecordsTab::recordSetRows() const
{
    std::vector<RecordSetRow> rows;
    for (int r = 1; r < m_sets->rows(); ++r)
        rows.push_back({int(m_sets->rowKey(r)), m_sets->textMatrix(r, SetName), m_sets->textMatrix(r, SetSymbol),
                        marksActive(m_sets->textMatrix(r, SetActive))});
    return rows;
}

// Unlike the other edits of the list, a new set is written to the file straight away, and the list
// is then read again to show it.
void RecordsTab::newRecordSet()
{
    // The list is read again with the new set, which would drop its edits.
    if (m_setsChanged && !pages::askDropChanges(this, language()))
        return;
    int verw = -1;
    if (!guarded([&] { verw = programme::newRecordSet(m_data.meeting(), language()); }))
        return;
    fillRecordSetList();
    // The new set is the row worked on next: F2 names it, not the set that was current.
    const int r = setRowOf(verw);
    // A result below 1 means the key was not found; the last row is then made current instead.
    m_sets->setCurrentDataRow(r > 0 ? r : m_sets->rows() - 1, 0);
    m_sets->setFocus(Qt::OtherFocusReason);
}

// Callers take a result below 1 as not found, since data rows start at 1.
int RecordsTab::setRowOf(int verw) const { return m_sets->findRowByKey(verw); }

// Guards the commands that need a current set. When there is none, it tells an empty list from one
// without a choice by rows() > 1, and gives the focus to the list.
bool RecordsTab::currentSetChosen()
{
    if (m_sets->currentDataRow() >= 1)
        return true;
    ui::inform(this, language(),
               m_sets->rows() > 1 ? t(u"Kies eers 'n rekordstel in die lys.", u"Choose a record set in the list first.")
                                  : t(u"Daar is nog geen rekordstel nie: voeg eers een by met \"Nuut\".",
                                      u"There is no record set yet: add one first with \"New\"."));
    m_sets->setFocus(Qt::OtherFocusReason);
    return false;
}

// Takes the set out of the list only. Its key waits in m_removedSets until saveRecordSets passes
// it on, and a refill before then brings the set back.
void RecordsTab::deleteRecordSet()
{
    if (!currentSetChosen())
        return;
    const int r = m_sets->currentDataRow();
    // The name and the key are taken before the row is removed; afterwards r would point to the
    // next set.
    const QString name = m_sets->textMatrix(r, SetName).trimmed();
    m_removedSets.push_back(int(m_sets->rowKey(r)));
    m_sets->removeRowAt(r);
    // Set by hand, because taking out a row changes no item and so raises no itemChanged.
    m_setsChanged = true;
    const QString file = QFileInfo(m_data.meeting().path()).fileName();
    // Both values go in with one arg call, which fills the places in a single pass; a set name
    // that itself contains "%2" is therefore left as typed.
    say({u"Skraap: die stel %1 is uit die lys geskraap; \"Stoor\" verwyder dit met sy rekords uit %2."_qs.arg(name,
                                                                                                              file),
         u"Delete: the set %1 was removed from the list; \"Save\" removes it with its records from %2."_qs.arg(name,
                                                                                                               file)});
}

// Writes the list and the removals, then reads the list again. With nothing changed it writes
// nothing and still returns true. The button asks for a message through tell, while the form's
// saveAll leaves it at its default.
bool RecordsTab::saveRecordSets(bool tell)
{
    // The row number is kept beside the key for the case that the set itself is gone. It is held
    // within the list: with current at 4 and three sets left, rows() is 4 and min(max(4, 1), 3)
    // selects row 3.
    const int current = m_sets->currentDataRow();
    const int currentVerw = current >= 1 ? int(m_sets->rowKey(current)) : -1;
    // The flag, the rows and the number of removals are taken now, because the refill after the
    // save resets the flag and empties m_removedSets, and the message needs them.
    const bool changed = m_setsChanged;
    const std::vector<RecordSetRow> rows = recordSetRows();
    const size_t removed = m_removedSets.size();
    if (changed && !guarded([&] { programme::saveRecordSets(m_data.meeting(), rows, m_removedSets); }))
        return false;
    if (changed)
        fillRecordSetList();
    // A current set removed by the save leaves its place to the row that took it.
    if (setRowOf(currentVerw) < 1 && m_sets->rows() > 1 && m_sets->currentDataRow() < 1)
        m_sets->setCurrentDataRow(std::min(std::max(current, 1), m_sets->rows() - 1), 0);
    if (tell) {
        const QString file = QDir::toNativeSeparators(m_data.meeting().path());
        QString text;
        if (!changed)
            text = t(u"Niks is verander nie: die rekordstelle in %1 is soos hulle was.",
                     u"Nothing changed: the record sets in %1 are as they were.")
                       .arg(file);
        else {
            // The plural wording has its %1 filled first. Both wordings then have only %2 left, so
            // one replace puts the path into either.
            text = (rows.size() == 1
                        ? t(u"1 rekordstel is gestoor in %2.", u"1 record set was saved in %2.")
                        : t(u"%1 rekordstelle is gestoor in %2.", u"%1 record sets were saved in %2.").arg(rows.size()))
                       .replace(u"%2"_qs, file);
            if (removed > 0)
                text += u' '
                    + (removed == 1
                           ? t(u"1 stel is met sy rekords geskraap.", u"1 set was deleted with its records.")
                           : t(u"%1 stelle is met hulle rekords geskraap.", u"%1 sets were deleted with their records.")
                                 .arg(removed));
        }
        ui::inform(this, language(), text);
    }
    return true;
}

// Writes just the two columns that depend on the language, so typed text in the others survives a
// switch. With no set shown, m_recordRows is empty and nothing happens.
void RecordsTab::fillRecordGridTexts()
{
    // The old value is put back at the end instead of false, so the method can also be called from
    // within a longer fill.
    const bool filling = m_filling;
    m_filling = true;
    for (int i = 0; i < int(m_recordRows.size()) && i + 1 < m_records->rows(); ++i) {
        const RecordGridRow &row = m_recordRows[size_t(i)];
        m_records->setTextMatrix(i + 1, RecEvent, row.itemIn(language()));
        m_records->setTextMatrix(i + 1, RecGenderAge, genderAgeText(row.SM, row.Oud, language()));
    }
    m_filling = filling;
}

// Loads the records of the current set and turns to their page. The grid and m_recordRows are
// built from the same rows in the same order, which saving and the filter rely on.
void RecordsTab::showRecordSet()
{
    if (!currentSetChosen())
        return;
    const int r = m_sets->currentDataRow();
    const int verw = int(m_sets->rowKey(r));
    // Read into a local list first: if the catalogue or the meeting cannot be read, the page and
    // the rows held so far stay unchanged.
    std::vector<RecordGridRow> rows;
    const bool ok = guarded([&] {
        auto catalogue = db::openInFolder(m_data.programFolder(), u"Kvd11.mdb"_qs);
        rows = programme::showRecordSet(m_data.meeting(), *catalogue, verw, m_data.settings().MinGrens,
                                        m_data.settings().MaxGrens, m_data.settings().Datum);
    });
    if (!ok)
        return;
    // This is the state the edits are later compared with, so it must not be altered while the
    // user types.
    m_recordRows = rows;
    // Copied, because the list may be refilled or edited while these records are shown, and the
    // messages must still name the set they belong to.
    m_shownSetName = m_sets->textMatrix(r, SetName);
    m_shownSetSymbol = m_sets->textMatrix(r, SetSymbol);
    // The rows added below are all visible, so the filter and its caption have to start from there
    // too.
    m_programmeEventsOnly = false;
    showItemsCaption();
    m_recordFrame->setTitle(u" "_qs + m_sets->textMatrix(r, SetName) + u" ("_qs + m_sets->textMatrix(r, SetSymbol)
                            + u") "_qs);
    m_records->setUpdatesEnabled(false);
    m_records->clearRows();
    for (const RecordGridRow &row : rows) {
        // The first two cells are left empty for fillRecordGridTexts; the others follow the order
        // of RecordColumn.
        const int gr = m_records->addRow({QString(), QString(), row.Van, row.Naam, row.recordText, row.Jaar, row.Datum,
                                          row.Span, row.Plek, QString::number(row.Tnom), QString::number(row.rowId),
                                          QString::number(row.programmeNumber), QString::number(row.Tipe),
                                          QString::number(row.Verw)});
        m_records->setCellAlignment(gr, RecValue, Qt::AlignRight | Qt::AlignVCenter);
    }
    fillRecordGridTexts();
    m_records->setUpdatesEnabled(true);
    // Cleared after the fill, not before it, because adding rows can raise itemChanged while
    // m_filling is off.
    m_recordsChanged = false;
    m_recordPages->setCurrentWidget(m_recordFrame);
}

// Switches between all records of the set and those with a programme number. Rows are hidden, not
// removed, so edits in a hidden row are still read back and saved.
void RecordsTab::toggleProgrammeEvents()
{
    m_programmeEventsOnly = !m_programmeEventsOnly;
    // The grid's rows are those of m_recordRows, in their order.
    for (int r = 1; r < m_records->rows() && r <= int(m_recordRows.size()); ++r)
        m_records->setRowHiddenAt(r, m_programmeEventsOnly && m_recordRows[size_t(r - 1)].programmeNumber == 0);
    showItemsCaption();
}

// Starts from a copy of the loaded rows, so that row ids, event numbers and the other fields the
// user cannot edit carry over. The seven editable columns are then read from the grid, hidden rows
// included.
std::vector<RecordGridRow> RecordsTab::shownRecordRows() const
{
    std::vector<RecordGridRow> rows = m_recordRows;
    for (int i = 0; i < int(rows.size()) && i + 1 < m_records->rows(); ++i) {
        RecordGridRow &row = rows[size_t(i)];
        row.Van = m_records->textMatrix(i + 1, RecSurname);
        row.Naam = m_records->textMatrix(i + 1, RecName);
        row.recordText = m_records->textMatrix(i + 1, RecValue);
        row.Jaar = m_records->textMatrix(i + 1, RecYear);
        row.Datum = m_records->textMatrix(i + 1, RecDate);
        row.Span = m_records->textMatrix(i + 1, RecTeam);
        row.Plek = m_records->textMatrix(i + 1, RecPlace);
    }
    return rows;
}

// Checks the typed performances, saves, settles conflicts with the user and returns to the list of
// sets. Each return of false leaves the grid, its edits and the changed flag alone, so the user
// can correct something and save again, and saveAll knows to stop.
bool RecordsTab::saveSetRecords(bool tell)
{
    std::vector<RecordGridRow> rows = shownRecordRows();
    // The row numbers that come back count from 1 like the grid: a first bad row of 5 is rows[4]
    // here and data row 5 in setCurrentDataRow. One bad row stops the whole save.
    if (const auto bad = checkSetRecords(rows); !bad.empty()) {
        const RecordGridRow &row = rows[size_t(bad.front() - 1)];
        // Read once more only to learn the reason for the message.
        const points::TypedPerformance p = points::readPerformance(row.recordText, meet::recordMeasure(row.kind()));
        ui::warnWithDetails(
            this, language(),
            ui::unreadablePerformance(language(), row.recordText.trimmed(), meet::recordMeasure(row.kind()), p.error)
                + t(u" Niks is in die rekords van %1 gestoor nie.", u" Nothing was saved in the records of %1.")
                      .arg(m_shownSetName),
            t(u"Tabel: AtlD60", u"Table: AtlD60"));
        // Column 4 is RecValue, the performance that could not be read.
        m_records->setCurrentDataRow(bad.front(), 4);
        return false;
    }
    SetRecordsSave saved;
    // Takes the rows as loaded and as typed, so that a row changed by another program since
    // loading can be told apart. Without a choice, conflicts are reported back instead of being
    // settled.
    if (!guarded([&] { saved = programme::saveSetRecords(m_data.meeting(), m_recordRows, rows); }))
        return false;
    if (!saved.saved) {
        const auto answer = ui::askYesNoCancel(
            this, language(),
            t(u"'n Ander program het die rekords in ry ", u"Another program changed the records in row ")
                + rowList(saved.conflictRows)
                + t(u" intussen verander. Oorskryf hulle waardes? (Nee: hou hulle waardes en stoor die res.)",
                    u" meanwhile. Overwrite their values? (No: keep their values and save the rest.)"),
            {}, t(u"Tabel: AtlD60", u"Table: AtlD60"), QMessageBox::No);
        // Cancel keeps the user on the records page with everything still typed in.
        if (answer == QMessageBox::Cancel)
            return false;
        // Cancel has already returned, so anything but Yes means No. Closing the question with its
        // default answer thus keeps the other program's values.
        const db::OnConflict choice =
            answer == QMessageBox::Yes ? db::OnConflict::Overwrite : db::OnConflict::KeepTheirs;
        if (!guarded([&] { saved = programme::saveSetRecords(m_data.meeting(), m_recordRows, rows, choice); }))
            return false;
    }
    // Rows deleted elsewhere are reported but do not fail the save; the method goes on and returns
    // true.
    if (!saved.goneRows.empty())
        ui::warnWithDetails(this, language(),
                            t(u"'n Ander program het die rekord van ry ", u"Another program deleted the record of row ")
                                + rowList(saved.goneRows)
                                + t(u" intussen geskrap; dit is nie gestoor nie.", u" meanwhile; it was not saved."),
                            t(u"Tabel: AtlD60", u"Table: AtlD60"));
    if (tell) {
        // What the grid changed against what it showed: records typed, changed and emptied.
        int added = 0, changed = 0, deleted = 0;
        // A record counts as present when its performance is not blank. From blank to "10.5" is
        // new, from "10.5" to blank is deleted, and a different performance, name, year, date,
        // team or place is a change. A row blank before and after is not counted, even if a name
        // was typed.
        for (size_t i = 0; i < rows.size() && i < m_recordRows.size(); ++i) {
            const RecordGridRow &was = m_recordRows[i], &now = rows[i];
            const bool had = !was.recordText.trimmed().isEmpty(), has = !now.recordText.trimmed().isEmpty();
            if (!had && has)
                ++added;
            else if (had && !has)
                ++deleted;
            else if (has
                     && (was.recordText.trimmed() != now.recordText.trimmed() || was.Van != now.Van
                         || was.Naam != now.Naam || was.Jaar != now.Jaar || was.Datum != now.Datum
                         || was.Span != now.Span || was.Plek != now.Plek))
                ++changed;
        }
        const QString file = QDir::toNativeSeparators(m_data.meeting().path());
        ui::inform(this, language(),
                   added + changed + deleted == 0
                       ? t(u"Niks is verander nie: die rekords van %1 in %2 is soos hulle was.",
                           u"Nothing changed: the records of %1 in %2 are as they were.")
                             .arg(m_shownSetName, file)
                       : t(u"Die rekords van %1 is gestoor in %2: %3 nuut, %4 verander, %5 geskraap.",
                           u"The records of %1 were saved in %2: %3 new, %4 changed, %5 deleted.")
                             .arg(m_shownSetName, file)
                             .arg(added)
                             .arg(changed)
                             .arg(deleted));
    }
    // Emptied only now, because the counts above still compare with these rows. An empty
    // m_recordRows is also how the other methods tell that no set is loaded.
    m_recordRows.clear();
    m_records->clearRows();
    // Comes after the grid is cleared, so that no signal from clearing can leave the flag set.
    m_recordsChanged = false;
    showNoSet();
    m_recordPages->setCurrentWidget(m_setFrame);
    m_sets->setFocus(Qt::OtherFocusReason); // back on the list of sets, on the set just saved
    return true;
}

// Only tells the user where exporting is done. rows() includes the heading row, so the test rows <
// 5 catches sets of up to three records: three give 4, four give 5. With no records loaded the
// number is 50 and the test does not apply.
void RecordsTab::recordsExportMessage()
{
    if (language() != Language::Afrikaans)
        return;
    // The grid held 49 empty rows before any set was shown.
    const int rows = m_recordRows.empty() ? 50 : m_records->rows();
    // The button exports nothing itself: it says where the records are exported.
    ui::inform(this, language(),
               rows < 5 ? u"Onvoldoende rekords in die stel."_qs
                        : u"Rekords word nie hier uitgevoer nie. Kies die stel op die blad \"Invoer/Uitvoer\", druk "
                          u"\"Lees Rekords\" en dan \"Uitvoer\"."_qs,
               u"Rekord uitvoer"_qs);
}

} // namespace dovrin::programme
