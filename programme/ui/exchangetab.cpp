/*
 * Runs the page that moves event rows between workbooks, the programme being compiled and the
 * record sets of the meeting's database. The rows live in m_rows: a workbook or the programme
 * replaces them, a record set is read against them, and the write and export commands send them
 * on. The grid is only a picture of m_rows, redrawn by showRows after a change. The programme
 * itself is reached through the callbacks of Host, the database through ProgrammeData. So rows
 * have to be loaded before a write or an export has anything to carry, and both record commands
 * also need a set chosen in the combo box.
 */
#include "programme/ui/exchangetab.h"
#include "programme/ui/pageparts.h"

#include "common/core/filewrite.h"
#include "common/db/error.h"
#include "programme/domain/recordsets.h"
#include "common/ui/captions.h"
#include "common/ui/commands.h"
#include "common/ui/documentopener.h"
#include "common/ui/grid.h"
#include "common/ui/gridrows.h"
#include "common/ui/messages.h"
#include "common/ui/workbooklists.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace dovrin::programme {

namespace {

/// The grid's columns, the same on both forms: its heading, its width and the row's cell it shows.
struct ExchangeColumn {
    // Both captions point at string literals, which live as long as the program, so the table can
    // keep bare pointers.
    const char16_t *af, *en;
    int width;
    // A plain function pointer is enough because the lambdas in the table capture nothing; one
    // that captured would not convert.
    QString (*text)(const ExchangeRow &);
    bool hidden = false;
};
// The order here is the grid's column order, and the constructor, the headings and showRows all
// walk this one table, so a new column needs only a new entry. The two hidden columns at the end
// still take positions 13 and 14 counted from 0. A row without a kind shows an empty cell in the
// last one.
const ExchangeColumn kColumns[] = {
    {u"No", u"No", 40, [](const ExchangeRow &r) { return r.number; }},
    {u"", u"", 30, [](const ExchangeRow &r) { return r.sub; }},
    {u"Tyd", u"Time", 50, [](const ExchangeRow &r) { return r.time; }},
    {u"Ges", u"Gen", 60, [](const ExchangeRow &r) { return r.gender; }},
    {u"Oud", u"Age", 40, [](const ExchangeRow &r) { return r.age; }},
    {u"Item", u"Event", 150, [](const ExchangeRow &r) { return r.event; }},
    {u"U/F", u"H/F", 90, [](const ExchangeRow &r) { return r.level; }},
    {u"Plek", u"Place", 45, [](const ExchangeRow &r) { return r.place; }},
    {u"Rekord", u"Record", 70, [](const ExchangeRow &r) { return r.record; }},
    {u"Jaar", u"Year", 45, [](const ExchangeRow &r) { return r.year; }},
    {u"Naam", u"Name", 80, [](const ExchangeRow &r) { return r.name; }},
    {u"Van", u"Surname", 90, [](const ExchangeRow &r) { return r.surname; }},
    {u"Span", u"Team", 90, [](const ExchangeRow &r) { return r.team; }},
    {u"Tabel", u"Table", 50, [](const ExchangeRow &r) { return r.table; }, true},
    {u"Tipe", u"Tpe", 40,
     [](const ExchangeRow &r) { return r.kind ? QString::number(storedKind(*r.kind)) : QString(); }, true},
};

} // namespace

using namespace pages;

// Builds the widgets first, then the layouts, then the connections, and captions everything last
// through retranslate. Of the host's callbacks only showStatus may be left empty, as it is tested
// before use; the others are called without a test and must be set.
ExchangeTab::ExchangeTab(ProgrammeData &data, Host host, QWidget *parent)
    : QWidget(parent), m_data(data), m_host(std::move(host))
{
    m_frame = named<QGroupBox>("Frame3");
    m_drives = named<QComboBox>("drvRug");
    m_folderLabel = named<QLabel>("lblRugGids");
    m_folders = named<QListWidget>("dirRug");
    m_files = named<QListWidget>("filRug");
    // The labels are kept as members because retranslate gives them their text. The buddy makes
    // the Alt key of a label's "&" letter move the focus to the widget it names.
    auto *driveLabel = m_driveLabel = new QLabel;
    driveLabel->setBuddy(m_drives);
    auto *foldersLabel = m_foldersLabel = new QLabel;
    foldersLabel->setBuddy(m_folders);
    auto *filesLabel = m_filesLabel = new QLabel;
    filesLabel->setBuddy(m_files);
    auto *frameLayout = new QVBoxLayout(m_frame);
    frameLayout->addWidget(driveLabel);
    frameLayout->addWidget(m_drives);
    frameLayout->addWidget(foldersLabel);
    frameLayout->addWidget(m_folderLabel);
    frameLayout->addWidget(m_folders, 1);
    frameLayout->addWidget(filesLabel);
    frameLayout->addWidget(m_files, 1);
    // Wrapping keeps a long folder path from forcing the whole left side wider.
    m_folderLabel->setWordWrap(true);

    m_grid = named<ui::Grid>("flxBeide");
    m_grid->setCols(int(std::size(kColumns)));
    for (int c = 0; c < int(std::size(kColumns)); ++c) {
        m_grid->setColWidth(c, kColumns[c].width);
        m_grid->setColHidden(c, kColumns[c].hidden);
    }
    m_bar = named<QProgressBar>("pbarRead");
    m_bar->hide();

    // The addresses of the button members are handed over to be filled here, so this has to come
    // before the grid layout below, which adds those buttons.
    ui::addCommands(nullptr, this,
                    {{&m_edit, u"cmdEdit", [this] { openWorkbookInExcel(); }},
                     {&m_progRead, u"cmdProgLees", [this] { readProgrammeForExport(); }},
                     {&m_progWrite, u"cmdInvoer", [this] { writeImportToProgramme(); }},
                     {&m_recRead, u"cmdRekLees", [this] { readRecordsForExport(); }},
                     {&m_recWrite, u"cmdRekIn", [this] { writeImportToRecords(); }},
                     {&m_export, u"cmdUitvoer", [this] { exportWorkbook(); }}});
    m_sets = named<QComboBox>("cmbIRek");
    m_setLabel = new QLabel;
    m_setLabel->setBuddy(m_sets);
    m_exportName = named<QLineEdit>("txtUit");
    m_exportLabel = new QLabel;
    m_exportLabel->setBuddy(m_exportName);

    auto *buttons = new QGridLayout;
    buttons->addWidget(m_edit, 0, 0);
    buttons->addWidget(m_progRead, 0, 1);
    buttons->addWidget(m_progWrite, 0, 2);
    buttons->addWidget(m_setLabel, 1, 0);
    buttons->addWidget(m_sets, 1, 1, 1, 2);
    buttons->addWidget(m_recRead, 2, 1);
    buttons->addWidget(m_recWrite, 2, 2);
    buttons->addWidget(m_exportLabel, 3, 0);
    buttons->addWidget(m_exportName, 3, 1);
    buttons->addWidget(m_export, 3, 2);
    auto *left = new QVBoxLayout;
    left->addWidget(m_frame, 1);
    left->addLayout(buttons);
    auto *right = new QVBoxLayout;
    right->addWidget(m_grid, 1);
    right->addWidget(m_bar);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right, 3);

    // The folder is passed as a function, not as a value, because m_folder changes with each
    // showFolder and the connections outlive this constructor.
    ui::followFolderChoices(
        this, m_drives, m_folders, [this] { return m_folder; }, [this] { return m_data.programFolder(); },
        [this](const QString &folder) { showFolder(folder); });
    // One click reads the workbook; Enter on the list does the same (a double click is the click).
    connect(m_files, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { readSpreadsheet(item->text()); });
    // Qt also reports an activation for a double click, while the mouse button is still down. The
    // test on the buttons ignores that one, since the click has read the workbook already;
    // otherwise it would be read twice.
    connect(m_files, &QListWidget::itemActivated, this, [this](QListWidgetItem *item) {
        if (QApplication::mouseButtons() == Qt::NoButton)
            readSpreadsheet(item->text());
    });
    // Comes last because it sets text on the widgets made above, and it ends by drawing the still
    // empty rows.
    retranslate();
}

// Marks that a message box of this page is open. It must be constructed before the box is shown
// and live until the box has closed. A count is used instead of a flag because a second box can
// open before the first one's delayed decrement has run.
ExchangeTab::OwnDialog::OwnDialog(ExchangeTab *t) : tab(t) { ++tab->m_ownDialogs; }

// The decrement waits for the event loop: done at once, the count would be 0 again when the
// activation arrives, and activate would refill the set list and lose the user's choice. With the
// tab as the timer's context, the lambda is dropped if the tab is destroyed first.
ExchangeTab::OwnDialog::~OwnDialog()
{
    // The activation that follows the box's closing arrives through the event loop.
    QTimer::singleShot(0, tab, [t = tab] { --t->m_ownDialogs; });
}

QString ExchangeTab::t(const char16_t *af, const char16_t *en) const { return BiText{af, en}.in(language()); }

// Needs all widgets to exist. Besides the captions it rewrites language-dependent cells in m_rows,
// so rows loaded earlier stay in step with the form.
void ExchangeTab::retranslate()
{
    m_frame->setTitle(QString());
    // The tips stay as the page has always had them; the captions speak the form's language.
    ui::setCaptions(
        language(),
        {
            {m_edit, u"Re&digeer", u"E&dit", u"Maak die sigblad oop in excel.", u"Maak die sigblad oop in excel."},
            {m_progRead, u"Lees van &Program", u"Read &from Program", u"Get current program for export.",
             u"Get current program for export."},
            {m_progWrite, u"Skr&yf na Program", u"&Write to Program", u"Transfer data to the program. It must be saved",
             u"Transfer data to the program. It must be saved"},
            {m_recRead, u"Lees &Rekords", u"Read &Records", u"Read corresponding records from the selected set.",
             u"Read corresponding records from the selected set."},
            {m_recWrite, u"Skryf Rek&ords", u"Write Rec&ords", u"Save the records in the selected set.",
             u"Save the records in the selected set."},
            {m_setLabel, u"Rekord&stel:", u"Record &set:"},
            {m_export, u"&Uitvoer", u"Ex&port", u"Stoor die huidige data in die uitvoer sigblad.",
             u"Stoor die huidige data in die uitvoer sigblad."},
            {m_exportLabel, u"Uitvoer da&ta:", u"Export da&ta:"},
            {m_driveLabel, u"S&kyf:", u"Dri&ve:"},
            {m_foldersLabel, u"&Gids:", u"Fo&lder:"},
            {m_filesLabel, u"Sig&blaaie:", u"Wor&kbooks:"},
        });
    m_grid->setAccessibleName(t(u"Invoer/Uitvoer items", u"Exchange grid"));
    QStringList headings;
    for (const ExchangeColumn &c : kColumns)
        headings << t(c.af, c.en);
    m_grid->setHeadings(headings);
    m_exportName->setToolTip(u"Name of the spreadsheet to be used for the output."_qs);
    m_folders->setAccessibleName(t(u"Gids", u"Folder"));
    m_files->setAccessibleName(t(u"Sigblaaie", u"Workbooks"));
    // Gender and level cells follow the form's language, as the programme grid's do.
    const Language to = language();
    // A row does not say which language its words are in, so the gender is tested against the male
    // word of both. Text that matches neither becomes the female word, which is why empty cells
    // are skipped: they would otherwise gain a gender.
    for (ExchangeRow &row : m_rows) {
        if (!row.gender.isEmpty())
            row.gender = genderWord(
                isMaleWord(row.gender, Language::Afrikaans) || isMaleWord(row.gender, Language::English), to);
        if (!row.level.isEmpty())
            row.level = exchangeLevel(row.level, to);
    }
    showRows();
}

// Goes back to the import folder and refills the record sets, which also clears the chosen set.
// That is why an activation caused by one of the page's own boxes is ignored.
void ExchangeTab::activate()
{
    if (m_ownDialogs > 0)
        return;
    showFolder(m_data.folderPaths().importFolder());
    // Both lists are emptied before the test for a meeting, so without one no set of an earlier
    // meeting can be chosen.
    m_sets->clear();
    m_setNumbers.clear();
    if (!m_data.hasMeeting())
        return;
    try {
        // m_sets and m_setNumbers run in parallel: position n in the combo box is position n in
        // the numbers. Inactive sets are left out of both, so with sets A, B (inactive) and C,
        // index 1 means C in each.
        for (const RecordSetRow &set : fillRecordSetList(m_data.meeting())) {
            if (!set.active)
                continue;
            m_sets->addItem(set.Naam + u" - ("_qs + set.Simb + u")"_qs);
            m_setNumbers.push_back(set.Verw);
        }
    } catch (const db::Error &e) {
        const OwnDialog own(this);
        ui::showError(this, language(), e);
    }
    // Qt selects the first item added to an empty combo box. Resetting to -1 makes the user pick a
    // set, so records are not written to one merely because it was listed first.
    m_sets->setCurrentIndex(-1);
}

// m_folder takes the folder the helper returns, not the one asked for. Reading, opening and
// exporting all build their paths from it.
void ExchangeTab::showFolder(const QString &folder)
{
    m_folder = ui::showWorkbookFolder(folder, m_data.programFolder(), m_drives, m_folders, m_files);
    m_folderLabel->setText(QDir::toNativeSeparators(m_folder));
}

// A list can have a current item that is not selected, so both are tested. An empty result means
// no file, and openWorkbookInExcel then opens the folder.
QString ExchangeTab::selectedFile() const
{
    const QListWidgetItem *item = m_files->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

// Rebuilds the whole grid from m_rows. Nothing is read back from the grid, so code that changes
// m_rows must call this to make the change visible.
void ExchangeTab::showRows()
{
    ui::Grid::Batch batch(m_grid);
    m_grid->clearRows();
    ui::fillRows(m_grid, m_rows, [](const ExchangeRow &row) {
        QStringList cells;
        cells.reserve(qsizetype(std::size(kColumns)));
        for (const ExchangeColumn &c : kColumns)
            cells << c.text(row);
        return cells;
    });
}

// Each failure returns before m_rows is touched, which is what lets the messages say the grid is
// as it was. Only a successful read replaces the rows.
void ExchangeTab::readSpreadsheet(const QString &fileName)
{
    const QString path = QDir(m_folder).filePath(fileName);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The namespace is written out because this method has the same name and would hide the free
    // function.
    WorkbookRead read = programme::readSpreadsheet(path, language());
    // The wait cursor goes before any message box opens, so the user does not meet the box with a
    // busy pointer.
    QApplication::restoreOverrideCursor();
    if (read.status == WorkbookRead::Status::Failed) {
        const OwnDialog own(this);
        ui::warnWithDetails(this, language(),
                            t(u"Die werkboek %1 kon nie gelees word nie. Die rooster is soos dit was.",
                              u"The workbook %1 could not be read. The grid is as it was.")
                                    .arg(QDir::toNativeSeparators(path))
                                + u"\n\n"_qs + ui::workbookProblem(read.error, language()),
                            read.detail);
        return;
    }
    if (read.status == WorkbookRead::Status::NotItems || read.status == WorkbookRead::Status::TextInNumberCell) {
        const OwnDialog own(this);
        // Path and sheet go into one arg call, which fills both places in a single pass; a "%2"
        // inside the path is therefore left alone.
        const QString where = t(u"Die werkboek %1, blad \"%2\", is nie 'n program nie: ",
                                u"The workbook %1, sheet \"%2\", is not a programme: ")
                                  .arg(QDir::toNativeSeparators(path), read.sheet);
        const QString why = read.status == WorkbookRead::Status::NotItems
            ? t(u"sel %1 hou nie die eerste item se nommer (A6) en ouderdom (G6) nie.",
                u"cell %1 does not hold the first event's number (A6) and age (G6).")
            : t(u"sel %1 hou teks waar 'n getal hoort.", u"cell %1 holds text where a number belongs.");
        // The cell is put into the second half alone, before the halves are joined, so a "%1" in
        // the path or sheet name cannot take its place.
        ui::warn(this, language(),
                 where + why.arg(read.cell) + t(u" Die rooster is soos dit was.", u" The grid is as it was."));
        return;
    }
    m_rows = std::move(read.rows);
    // The kinds are filled before the rows are drawn because the last, hidden column shows them.
    fillEventKinds(m_rows, m_data.catalogue());
    showRows();
}

void ExchangeTab::openWorkbookInExcel()
{
    const meet::FolderPaths &paths = m_data.folderPaths();
    const ui::WordProcessor sheetProgram = ui::findWordProcessor(paths.Excel, paths.SH);
    if (sheetProgram.kind == ui::WordProcessor::Kind::Missing) {
        const OwnDialog own(this);
        ui::inform(this, language(),
                   u"Your spreadsheet program is unavailable.  Use the Paths option to correct it."_qs);
        return;
    }
    const QString file = selectedFile();
    const QString path = file.isEmpty() ? m_folder : QDir(m_folder).filePath(file);
    if (!ui::openDocument(sheetProgram, path)) {
        const OwnDialog own(this);
        ui::warn(this, language(),
                 t(u"Die sigbladprogram kon nie begin word nie: ", u"The spreadsheet program could not be started: ")
                     + QDir::toNativeSeparators(path));
    }
}

void ExchangeTab::readProgrammeForExport()
{
    // Replaces whatever was loaded before, including rows from a workbook. The rows come from the
    // host at the moment of the click.
    m_rows = programme::readProgrammeForExport(m_host.programmeRows(), m_data.catalogue());
    showRows();
    if (m_host.showStatus) {
        const auto rows = qsizetype(m_rows.size());
        m_host.showStatus(
            rows == 0 ? BiText{u"Lees van Program: die program het geen items nie; daar is niks om uit te voer nie."_qs,
                               u"Read from Program: the programme has no events; there is nothing to export."_qs}
                : rows == 1
                ? BiText{u"Lees van Program: 1 item van die program gelees, gereed vir \"Uitvoer\"."_qs,
                         u"Read from Program: 1 event of the programme read, ready to \"Export\"."_qs}
                : BiText{u"Lees van Program: %1 items van die program gelees, gereed vir \"Uitvoer\"."_qs.arg(rows),
                         u"Read from Program: %1 events of the programme read, ready to \"Export\"."_qs.arg(rows)});
    }
}

// Merges m_rows with the host's present rows and hands the result back before anything is
// reported; the message only tells which rows took default values. With defaulted rows 3 and 7 it
// reads "Rows 3, 7 match no event...", with row 4 alone "Row 4 matches no event...".
void ExchangeTab::writeImportToProgramme()
{
    const ProgrammeImport written = programme::writeImportToProgramme(m_rows, m_host.programmeRows());
    m_host.replaceProgramme(written.rows);
    if (written.defaulted.empty())
        return;
    QStringList rows;
    for (int r : written.defaulted)
        rows << QString::number(r);
    const OwnDialog own(this);
    const bool one = rows.size() == 1;
    ui::inform(this, language(),
               (one ? t(u"Ry %1 pas by geen item van die program nie en kry dag 1, handtyd \"H\" en wind 0.",
                        u"Row %1 matches no event of the programme and takes day 1, hand timing \"H\" and wind 0.")
                    : t(u"Rye %1 pas by geen item van die program nie en kry dag 1, handtyd \"H\" en wind 0.",
                        u"Rows %1 match no event of the programme and take day 1, hand timing \"H\" and wind 0."))
                   .arg(rows.join(u", "_qs)));
}

// Returns a position in the list, not the set's own number; callers look that up in m_setNumbers.
// The bounds test covers both no choice and a position without a number, and gives -1.
int ExchangeTab::chosenSet() const
{
    const int index = m_sets->currentIndex();
    return index >= 0 && index < int(m_setNumbers.size()) ? index : -1;
}

// As chosenSet, but tells the user when nothing is chosen, so callers only need to stop on a
// negative result.
int ExchangeTab::chosenSetOrSay()
{
    const int set = chosenSet();
    if (set < 0) {
        const OwnDialog own(this);
        ui::inform(this, language(), t(u"Geen rekordstel is gekies nie!", u"No record set is chosen!"));
    }
    return set;
}

void ExchangeTab::readRecordsForExport()
{
    const int set = chosenSetOrSay();
    if (set < 0)
        return;
    try {
        // Works on the rows already loaded instead of returning a new list, so the programme or a
        // workbook is read first.
        programme::readRecordsForExport(m_data.meeting(), m_setNumbers[size_t(set)], m_rows);
    } catch (const db::Error &e) {
        const OwnDialog own(this);
        ui::showError(this, language(), e);
        return;
    }
    showRows();
}

void ExchangeTab::writeImportToRecords()
{
    const int set = chosenSetOrSay();
    if (set < 0)
        return;
    // Declared outside the try block because the report after it needs the counts.
    RecordsWrite written;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        written = programme::writeImportToRecords(m_data.meeting(), m_setNumbers[size_t(set)], m_rows);
        QApplication::restoreOverrideCursor();
    } catch (const db::Error &e) {
        // The cursor is restored on this path too, and before the error box; override cursors
        // stack, so a missed restore would leave the wait cursor on for the whole application.
        QApplication::restoreOverrideCursor();
        const OwnDialog own(this);
        ui::showError(this, language(), e,
                      t(u"Die rekords van die stel %1 kon nie gestoor word nie.",
                        u"The records of the set %1 could not be stored.")
                          .arg(m_sets->itemText(set)));
        return;
    }
    // The count goes in first and the set's name last: digits cannot form a new place marker,
    // while a name containing "%1" would be altered by a later arg.
    QString text = t(u"%1 rekords is in die stel %2 gestoor.", u"%1 records were stored in the set %2.")
                       .arg(written.stored)
                       .arg(m_sets->itemText(set));
    // Skipped rows are added to the same message on a second line, so a partial write is not
    // reported as a complete one. Rows 2 and 5 appear there as "2, 5".
    if (!written.skipped.empty()) {
        QStringList rows;
        for (int r : written.skipped)
            rows << QString::number(r);
        text += u"\n"_qs
            + t(u"Rye sonder 'n prestasie bo 0 of 'n itemnommer (oorgeslaan): ",
                u"Rows without a performance above 0 or an event number (skipped): ")
            + rows.join(u", "_qs);
    }
    const OwnDialog own(this);
    ui::inform(this, language(), text);
}

// Writes m_rows, though the first test asks the host for the programme: when that is empty, the
// user is taken to the compile page and no file is made.
void ExchangeTab::exportWorkbook()
{
    if (m_host.programmeRows().empty()) {
        m_host.showCompilePage();
        return;
    }
    const QString typed = m_exportName->text();
    // The text is tested as typed, before normalising, and the name finally used is put back in
    // the field so the user sees which file is meant.
    if (exportNameRefused(typed)) {
        const OwnDialog own(this);
        ui::warn(this, language(),
                 t(u"Tik net 'n lêernaam, sonder gidse: %1", u"Type a file name only, without folders: %1").arg(typed));
        return;
    }
    const QString name = normaliseExportName(typed);
    m_exportName->setText(name);
    const QString path = QDir(m_folder).filePath(name);
    // Looked up once and used twice: it decides whether the user is asked, and it is passed to the
    // writer. The writer is therefore told of an existing file only after the user has agreed to
    // replace it.
    const bool exists = QFileInfo::exists(path);
    // One guard for the rest of the method, since the question and the later warnings are all
    // boxes of this page.
    const OwnDialog own(this);
    if (exists
        && !ui::askYesNo(this, language(),
                         t(u"Die lêer %1 bestaan reeds. Vervang dit?", u"The file %1 exists already. Replace it?")
                             .arg(QDir::toNativeSeparators(path)),
                         {}, false))
        return;
    const ExportResult result = programme::exportWorkbook(path, m_rows, exists);
    switch (result.status) {
    case ExportResult::Status::Written:
        // Lists the folder again so that a newly made workbook appears among the files.
        showFolder(m_folder);
        m_host.showCompilePage();
        if (m_host.showStatus) {
            const QString file = QDir::toNativeSeparators(path);
            const int rows = int(m_rows.size());
            m_host.showStatus({u"Uitvoer: %1 rye in %2 geskryf."_qs.arg(rows).arg(file),
                               u"Export: %1 rows written to %2."_qs.arg(rows).arg(file)});
        }
        return;
    case ExportResult::Status::NoEventNumber:
        ui::warn(this, language(),
                 t(u"Ry %1 het geen itemnommer (Table) nie. Niks is geskryf nie.",
                   u"Row %1 holds no event number (Table). Nothing was written.")
                     .arg(result.row));
        return;
    case ExportResult::Status::Exists: return;
    case ExportResult::Status::WriteFailed:
        // The remark about a full disk is added only when the writer reports that cause; the
        // technical detail is passed separately from the message.
        ui::warnWithDetails(this, language(),
                            t(u"Die werkboek %1 kon nie geskryf word nie. Geen lêer is gemaak nie.",
                              u"The workbook %1 could not be written. No file was made.")
                                    .arg(QDir::toNativeSeparators(path))
                                + (result.diskFull ? u' ' + diskFullText(language()) : QString()),
                            result.detail);
        return;
    }
}

} // namespace dovrin::programme
