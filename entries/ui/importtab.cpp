/*
 * Lets the user browse to a team workbook, see a summary of it, test how many events each athlete
 * has, import it into the meeting, or export a chosen team to a new workbook. Picking a file reads
 * it and, if it is accepted, keeps its path in m_previewed and its counts in m_summary. Import and
 * test start from m_previewed and read the workbook again, while editing uses the current row of
 * the file list. The import reports progress through a callback that also lets the window handle
 * events, and m_stopAsked carries a stop request back to it. Captions stay empty until retranslate
 * is called.
 */
#include "entries/ui/importtab.h"

#include "common/core/filewrite.h"
#include "common/core/paths.h"
#include "entries/domain/athletes.h"
#include "entries/domain/meetdata.h"
#include "entries/domain/workbookexport.h"
#include "entries/domain/workbookimport.h"
#include "common/ui/captions.h"
#include "common/ui/documentopener.h"
#include "common/ui/grid.h"
#include "common/ui/gridrows.h"
#include "common/ui/messages.h"
#include "common/ui/namedwidgets.h"
#include "common/ui/workbooklists.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <utility>

namespace dovrin::entries {

namespace {

// The gender column of the entry test, whose letters follow the language.
constexpr int kTestGender = 0;

// Takes the object name, not the text; most texts come later from retranslate. With a buddy, the
// shortcut letter in the caption moves the focus to that widget.
QLabel *label(const QString &name, QWidget *buddy = nullptr)
{
    auto *l = ui::named<QLabel>(name);
    if (buddy)
        l->setBuddy(buddy);
    return l;
}

/// While an import runs the window keeps painting and answering, but only the stop button (and
/// Escape) take input: nothing else may write into the meeting until the import has finished.
class OnlyStopTakesInput : public QObject {
public:
    // Installed on the application, the filter sees the events of every object before the object
    // itself does. It therefore also blocks message boxes, and must live no longer than the
    // import.
    explicit OnlyStopTakesInput(QAbstractButton *stop) : m_stop(stop) { qApp->installEventFilter(this); }
    // Taking the filter out in the destructor gives input back however the scope is left.
    ~OnlyStopTakesInput() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Returning true swallows an event. Shortcuts are judged before the widget test below
        // because their receiver need not be a widget; those sent to the stop button pass, so its
        // shortcut letter keeps working.
        switch (event->type()) {
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride: return watched != m_stop; // also shortcuts held by no widget (Ctrl+S)
        default: break;
        }
        // A window's events reach its widgets next; they are judged there.
        if (!watched->isWidgetType())
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            // Escape counts as a press of the stop button whichever widget it was meant for, and
            // goes no further. The click only sets m_stopAsked; the import notices it at its next
            // progress call.
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
                m_stop->click();
                return true;
            }
            return watched != m_stop;
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu: return watched != m_stop;
        case QEvent::Close:
            // ignore() refuses the close and true keeps the event from the window, so the window
            // stays open while the import is still running. A close of a widget inside a window is
            // let through.
            if (static_cast<QWidget *>(watched)->isWindow()) {
                event->ignore();
                return true;
            }
            return false;
        default: return false;
        }
    }

private:
    QAbstractButton *m_stop;
};

} // namespace

// Widgets are made without a parent and get one when their layout is attached to a widget. The
// order of the pieces matters only where a later line uses an earlier widget, such as a buddy or a
// layout.
ImportTab::ImportTab(MeetData &data, std::function<Language()> language, QWidget *parent)
    : QWidget(parent), FormContext(data, std::move(language))
{
    setObjectName(u"tabInvoer"_qs);

    // The browser, with the entry test shown over it.
    m_drives = ui::named<QComboBox>(u"drvGids"_qs);
    m_folders = ui::named<QListWidget>(u"dirGids"_qs);
    m_files = ui::named<QListWidget>(u"filGids"_qs);
    m_driveLabel = label(u"lblDrive"_qs, m_drives);
    m_folderLabel = label(u"lblDir"_qs, m_folders);
    m_filesLabel = label(u"lblFiles"_qs, m_files);
    m_path = label(u"lblPath"_qs);
    m_path->setWordWrap(true);
    auto *browser = new QWidget;
    auto *bl = new QVBoxLayout(browser);
    bl->setContentsMargins(0, 0, 0, 0);
    bl->addWidget(m_driveLabel);
    bl->addWidget(m_drives);
    bl->addWidget(m_folderLabel);
    bl->addWidget(m_folders, 1);
    bl->addWidget(m_path);
    bl->addWidget(m_filesLabel);
    bl->addWidget(m_files, 1);

    m_testFrame = ui::named<QFrame>(u"fraToets"_qs);
    m_testFrame->setFrameShape(QFrame::StyledPanel);
    m_testCaption = label(u"lblToets"_qs);
    m_testGrid = ui::named<ui::Grid>(u"flxInToets"_qs);
    m_testGrid->setCols(5);
    m_testGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const int testWidths[] = {60, 75, 120, 140, 60};
    for (int c = 0; c < 5; ++c)
        m_testGrid->setColWidth(c, testWidths[c]);
    m_testEnd = ui::named<QPushButton>(u"cmdToetsEnd"_qs);
    m_testNotRead = label(u"lblToetsNieGelees"_qs);
    auto *tl = new QVBoxLayout(m_testFrame);
    tl->addWidget(m_testCaption);
    tl->addWidget(m_testNotRead);
    tl->addWidget(m_testGrid, 1);
    tl->addWidget(m_testEnd, 0, Qt::AlignRight);

    auto *left = new QWidget;
    // The order of adding counts: the browser becomes index 0, to which closeEntryTest returns,
    // and the test frame lies on the second page.
    auto *stack = new QStackedLayout(left);
    stack->addWidget(browser);
    stack->addWidget(m_testFrame);

    // The workbook picked, what it holds, and what can be done with it.
    m_fileName = ui::named<QLineEdit>(u"txtFileIO"_qs);
    m_fileNameLabel = label(u"lblFileIO"_qs, m_fileName);
    m_summaryGrid = ui::named<ui::Grid>(u"flxSpnImp"_qs);
    m_summaryGrid->setCols(2);
    m_summaryGrid->horizontalHeader()->hide();
    m_summaryGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_summaryGrid->setColWidth(0, 220);
    m_summaryGrid->setColWidth(1, 120);
    // The heading row is hidden, so the height is that of the three data rows fillSummary writes
    // (rows 1 to 3 of 4, row 0 being the heading), plus 6 pixels.
    m_summaryGrid->setFixedHeight(3 * m_summaryGrid->verticalHeader()->defaultSectionSize() + 6);
    m_summaryGrid->hide();
    m_formatInfo = label(u"lblSInfo"_qs);
    m_notRead = label(u"lblNieGelees"_qs);
    for (QLabel *l : {m_formatInfo, m_notRead, m_testNotRead}) {
        l->setWordWrap(true);
        l->setStyleSheet(u"color: #b00000; font-weight: bold"_qs);
        l->hide();
    }
    m_replace = ui::named<QRadioButton>(u"optImpOv1"_qs);
    m_add = ui::named<QRadioButton>(u"optImpOv0"_qs);
    // Both radio buttons end up under the same parent, which makes them exclude each other, so the
    // import needs to look at m_replace alone to know the method.
    m_replace->setChecked(true);
    m_import = ui::named<QPushButton>(u"cmdIn"_qs);
    m_test = ui::named<QPushButton>(u"cmdInToets"_qs);
    m_edit = ui::named<QPushButton>(u"cmdRedigeer"_qs);
    m_export = ui::named<QPushButton>(u"cmdUit"_qs);
    // Import and test stay off until a preview has accepted a workbook; setAccepted switches them
    // from then on.
    m_import->setEnabled(false);
    m_test->setEnabled(false);

    m_progressFrame = ui::named<QFrame>(u"fraImport"_qs);
    m_progressFrame->setFrameShape(QFrame::StyledPanel);
    auto *pl = new QGridLayout(m_progressFrame);
    // Each caption with what it shows beside it, two a row in reading order.
    const std::pair<QLabel **, const char16_t *> progressLabels[] = {
        {&m_inOut, u"lblInUit"},        {&m_workbookName, u"lblInv"},  {&m_teamCaption, u"Label4"},
        {&m_team_, u"lblSpan"},         {&m_methodCaption, u"Label5"}, {&m_method, u"lblMet"},
        {&m_progressCaption, u"Label6"}};
    // Even counts go to the left column and odd ones to the right: at 4 is row 2, column 0, and at
    // 5 is row 2, column 1. The seventh label, at 6, stands alone in row 3, so the bars can start
    // at row 4.
    int at = 0;
    for (const auto &[member, name] : progressLabels) {
        *member = label(QString::fromUtf16(name));
        pl->addWidget(*member, at / 2, at % 2);
        ++at;
    }
    // Index i is also the bar number the import passes to its progress callback: 0 for relays, 1
    // for male and 2 for female athletes, as captioned in retranslate. The object names run from
    // Label7 to Label9 and the grid rows from 4 to 6.
    for (int i = 0; i < 3; ++i) {
        m_barCaptions[i] = label(u"Label"_qs + QString::number(7 + i));
        m_bars[i] = ui::named<QProgressBar>(u"pbarInv"_qs + QString::number(i));
        pl->addWidget(m_barCaptions[i], 4 + i, 0);
        pl->addWidget(m_bars[i], 4 + i, 1);
    }
    m_stop = ui::named<QPushButton>(u"cmdInStop"_qs);
    pl->addWidget(m_stop, 7, 1, Qt::AlignRight);
    // A click stops nothing by itself. It sets a flag that the progress callback hands to the
    // import, which can then end in an orderly way.
    connect(m_stop, &QPushButton::clicked, this, [this] { m_stopAsked = true; });
    m_progressFrame->hide();

    auto *right = new QVBoxLayout;
    right->addWidget(m_fileNameLabel);
    right->addWidget(m_fileName);
    right->addWidget(m_summaryGrid);
    right->addWidget(m_notRead);
    right->addWidget(m_formatInfo);
    right->addWidget(m_replace);
    right->addWidget(m_add);
    auto *buttons = new QGridLayout;
    buttons->addWidget(m_import, 0, 0);
    buttons->addWidget(m_test, 0, 1);
    buttons->addWidget(m_edit, 1, 0);
    buttons->addWidget(m_export, 1, 1);
    right->addLayout(buttons);
    right->addWidget(m_progressFrame);
    right->addStretch(1);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(left, 3);
    layout->addLayout(right, 2);

    // The current folder and the programme folder are passed as functions, so their values at the
    // moment of use count, not those at construction.
    ui::followFolderChoices(
        this, m_drives, m_folders, [this] { return m_folder; }, [this] { return m_data.programFolder(); },
        [this](const QString &folder) { showFolder(folder); });
    // The current file drives the summary, whether it moved by mouse, keys or a screen reader.
    connect(m_files, &QListWidget::currentRowChanged, this, [this](int row) {
        // Without a current file the row is -1, as when the list is emptied. That is passed over
        // and the last preview stays as it was.
        if (row >= 0)
            previewTeamWorkbook();
    });
    connect(m_import, &QPushButton::clicked, this, &ImportTab::importTeamWorkbook);
    connect(m_test, &QPushButton::clicked, this, &ImportTab::testWorkbookEntries);
    connect(m_testEnd, &QPushButton::clicked, this, &ImportTab::closeEntryTest);
    connect(m_edit, &QPushButton::clicked, this, &ImportTab::openWorkbookInExcel);
    connect(m_export, &QPushButton::clicked, this, &ImportTab::exportTeamWorkbook);
    m_stack = stack;
}

// Besides the fixed captions this rebuilds the texts that depend on what was last read. They come
// from m_readProblem, m_summary and m_testNotReadCount, so a change of language does not open the
// workbook again.
void ImportTab::retranslate()
{
    m_folders->setAccessibleName(t(u"Lêergids", u"Folder"));
    m_files->setAccessibleName(t(u"Lêers", u"Files"));
    ui::setCaptions(
        m_language(),
        {{m_driveLabel, u"S&kyf:", u"Dri&ve:"},
         {m_folderLabel, u"&Lêergids:", u"F&older:"},
         {m_filesLabel, u"Lêer&s:", u"Fi&les:"},
         {m_fileNameLabel, u"&Data naam in gebruik:", u"Data &name in use:"},
         // Both forms have always shown the Afrikaans tips of the method.
         {m_replace, u"&Vervang (Huidige data word verwyder)", u"&Replace (Current data is removed)",
          u"Skraap bestaande dat en gebruik hierdie data"},
         {m_add, u"Voeg &by (Bestaande data word behou)", u"&Add (Current data remain intact)",
          u"Voeg by bestaande data (Mag dupliseer)"},
         {m_import, u"I&nvoer", u"&Import", u"Lees en stoor die data in die sigblad",
          u"Import the data from the selected spreadsheet"},
         {m_test, u"&Toets", u"&Test", u"Toets die aantal items per atleet", u"Test the number of events per athlete"},
         {m_edit, u"&Redigeer", u"&Edit", u"Redigeer die sigblad met Excel", u"Edit the selected spreadsheet"},
         {m_export, u"&Uitvoer", u"Ex&port", u"Stoor die data as 'n sigblad",
          u"Export the selected team to a spreadsheet"},
         {m_testCaption, u" Toets inskrywings ", u" Events test "},
         {m_testEnd, u"&Einde", u"&Close", u"Sluit die toets area", u"Close the test area"},
         {m_inOut, u"Data word ingevoer vanaf:", u"Data is Imported from:"},
         {m_teamCaption, u"Span:", u"Team:"},
         {m_methodCaption, u"Metode:", u"Method:"},
         {m_progressCaption, u"Vordering:", u"Progress:"},
         {m_barCaptions[0], u"Aflosse:", u"Relays:"},
         {m_barCaptions[1], u"Manlike atlete:", u"Male athletes:"},
         {m_barCaptions[2], u"Vroulike atlete:", u"Female athletes:"},
         {m_stop, u"K&anselleer", u"&Stop", u"Staak die invoer; niks word verander nie (Esc)",
          u"Stop the import; nothing is changed (Esc)"}});
    showFormatInfo();
    m_testGrid->setHeadings({t(u"Geslag", u"Gender"), t(u"Ouderdom", u"Age"), t(u"Naam", u"Name"),
                             t(u"Van", u"Surname"), t(u"Items", u"Events")});
    m_testGrid->setAccessibleName(t(u"Toets inskrywings", u"Events test"));
    m_summaryGrid->setAccessibleName(t(u"Opsomming van die sigblad", u"Summary of the workbook"));
    // fillSummary reads m_summary without checking it, and it is empty until a workbook has been
    // accepted.
    if (m_summary)
        fillSummary();
    showTestNotRead();
    if (!m_testRows.empty()) {
        const Language l = m_language();
        // The letters are changed in the grid itself, from row 1 because row 0 holds the headings.
        // The grid may still show either language, so both male letters are recognised: going to
        // English, S becomes B and any other letter becomes G; going to Afrikaans, B becomes S and
        // the rest M.
        for (int r = 1; r < m_testGrid->rows(); ++r) {
            const QString s = m_testGrid->textMatrix(r, kTestGender);
            const bool male = s == u"S"_qs || s == u"B"_qs;
            m_testGrid->setTextMatrix(r, kTestGender, male ? dovrin::tr(l, u"S", u"B") : dovrin::tr(l, u"M", u"G"));
        }
    }
}

void ImportTab::showFolder(const QString &folder)
{
    // Keeps the folder the call returns, which need not be the one asked for. chosenPath and the
    // export build their paths on m_folder, so it has to match the listed files.
    m_folder = ui::showWorkbookFolder(folder, m_data.programFolder(), m_drives, m_folders, m_files);
    m_path->setText(QDir::toNativeSeparators(m_folder));
}

// The full path of the current row, or an empty string when no row is current. This may differ
// from m_previewed, which holds the last accepted workbook only.
QString ImportTab::chosenPath() const
{
    const QListWidgetItem *item = m_files->currentItem();
    return item ? joinPath(m_folder, item->text()) : QString();
}

// Sets the text only; setAccepted decides whether it is seen. That is why retranslate can call
// this at any time.
void ImportTab::showFormatInfo()
{
    // A file that is no workbook at all is told apart from a workbook of another layout.
    m_formatInfo->setText(m_readProblem != sheets::Reader::Error::None
                              ? ui::workbookProblem(m_readProblem, m_language())
                              : t(u"Nie die korrekte Span sigblad formaat nie of die uitleg is gewysig!",
                                  u"Not the correct format or alternative language format."));
}

// Gives an empty text when no athlete was left out, which callers take as the sign to hide the
// note. Each arg call fills the lowest marker left, so their order must follow the numbers, and
// both places of %2 get the last row. With 2 boys and 1 girl the sentence says 3, then 2 and 1.
QString ImportTab::notReadText(int boys, int girls) const
{
    if (boys + girls == 0)
        return {};
    return t(u"Net rye %1 tot %2 word gelees: %3 atlete ná ry %2 is nie gelees nie (manlik %4, vroulik %5).",
             u"Only rows %1 to %2 are read: %3 athletes after row %2 were not read (male %4, female %5).")
        .arg(kFirstAthleteRow)
        .arg(kLastAthleteRow)
        .arg(boys + girls)
        .arg(boys)
        .arg(girls);
}

void ImportTab::showTestNotRead()
{
    const QString notRead = notReadText(m_testNotReadCount.first, m_testNotReadCount.second);
    m_testNotRead->setText(notRead);
    m_testNotRead->setVisible(!notRead.isEmpty());
}

// Switches the panel between the summary and the format warning. On acceptance m_notRead is left
// alone, because fillSummary has already decided whether it shows.
void ImportTab::setAccepted(bool accepted)
{
    if (!accepted)
        m_notRead->hide();
    m_summaryGrid->setVisible(accepted);
    m_formatInfo->setVisible(!accepted);
    m_import->setEnabled(accepted);
    m_test->setEnabled(accepted);
    if (!accepted) {
        // With m_previewed empty, import and test return at once, so a refused file cannot leave
        // the one before it open to import.
        m_summary.reset();
        m_previewed.clear();
    }
}

// Needs a value in m_summary: retranslate checks for one first and previewTeamWorkbook has just
// stored it.
void ImportTab::fillSummary()
{
    const ui::Grid::Batch batch(m_summaryGrid);
    m_summaryGrid->setRows(4);
    m_summaryGrid->setRowTexts(1, {m_summary->name, m_summary->abbreviation});
    m_summaryGrid->setRowTexts(2, {t(u"Atlete - Manlik", u"Athletes - Male"), u' ' + QString::number(m_summary->boys)});
    m_summaryGrid->setRowTexts(
        3, {t(u"Atlete - Vroulik", u"Athletes - Female"), u' ' + QString::number(m_summary->girls)});
    const QString notRead = notReadText(m_summary->boysNotRead, m_summary->girlsNotRead);
    m_notRead->setText(notRead);
    m_notRead->setVisible(!notRead.isEmpty());
}

void ImportTab::previewTeamWorkbook()
{
    const QListWidgetItem *item = m_files->currentItem();
    if (!item)
        return;
    // The export takes its file name from this same field, so picking a file also proposes its
    // name for the next export.
    m_fileName->setText(item->text());
    m_workbookName->setText(item->text());
    const QString path = chosenPath();
    std::unique_ptr<WorkbookCells> cells;
    // Cleared first, so a problem from the file before is not shown for this one. If it is still
    // None when no team workbook comes out, showFormatInfo speaks of a wrong layout instead.
    m_readProblem = sheets::Reader::Error::None;
    if (m_opener) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        cells = m_opener(path, nullptr, &m_readProblem);
        QGuiApplication::restoreOverrideCursor();
    }
    // There is no book either when the file could not be opened or when its cells do not form a
    // team workbook; both end in the same refusal.
    const std::optional<TeamWorkbook> book = cells ? readTeamWorkbook(*cells) : std::nullopt;
    if (!book) {
        showFormatInfo();
        setAccepted(false);
        return;
    }
    // Only the counts are kept, not the workbook. They must be stored before fillSummary runs.
    m_summary = summaryOf(*book);
    m_previewed = path;
    fillSummary();
    setAccepted(true);
}

// Reads the accepted workbook again from disk, so changes saved since the preview count. On
// failure the user is told here and the result is empty, so callers simply return or carry on
// without data. The error code is local and leaves m_readProblem to the preview.
std::optional<TeamWorkbook> ImportTab::readChosen()
{
    QString error;
    sheets::Reader::Error code = sheets::Reader::Error::None;
    std::unique_ptr<WorkbookCells> cells;
    if (m_opener) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        cells = m_opener(m_previewed, &error, &code);
        QGuiApplication::restoreOverrideCursor();
    }
    std::optional<TeamWorkbook> book = cells ? readTeamWorkbook(*cells) : std::nullopt;
    if (!book) {
        QString text = t(u"Die sigblad %1 kan nie as 'n spansigblad gelees word nie. Niks is verander nie.",
                         u"The workbook %1 cannot be read as a team workbook. Nothing was changed.")
                           .arg(QDir::toNativeSeparators(m_previewed));
        // A reason is added only when the reader itself failed. A readable workbook with another
        // layout gets the general sentence alone.
        if (code != sheets::Reader::Error::None)
            text += u"\n\n"_qs + ui::workbookProblem(code, m_language());
        ui::warnWithDetails(this, m_language(), text, error);
    }
    return book;
}

void ImportTab::importTeamWorkbook()
{
    // An empty m_previewed means no workbook is accepted at present.
    if (m_previewed.isEmpty() || !m_data.hasMeeting())
        return;
    // Read whole, and counted afresh, before anything is written.
    const std::optional<TeamWorkbook> book = readChosen();
    if (!book)
        return;
    // Read once, before events are handled during the import, so the method shown and the method
    // used are the same.
    const bool replace = m_replace->isChecked();
    m_workbookName->setText(QFileInfo(m_previewed).fileName());
    m_team_->setText(book->team.Afkort);
    m_method->setText(replace ? t(u"Data word oorskryf.", u"Data is replaced.")
                              : t(u"Data word bygevoeg.", u"Data is added."));
    for (QProgressBar *bar : m_bars) {
        // A range of 0 to 1 with value 0 draws an empty bar. A range of 0 to 0 would make
        // QProgressBar show its moving busy sign.
        bar->setRange(0, 1);
        bar->setValue(0);
    }
    m_progressFrame->show();
    // Must be cleared before the import starts, or a stop from an earlier run would end this one
    // at its first progress call.
    m_stopAsked = false;
    // May be null when nothing has the focus. The stop button takes over because keys sent to it
    // pass the event filter, and the focus goes back afterwards.
    QWidget *hadFocus = QApplication::focusWidget();
    m_stop->setFocus();

    ImportResult result;
    // The error is kept and shown only after the block has ended. While the filter is in place a
    // message box would get no clicks or keys, and the user could not close it.
    std::optional<db::Error> failure;
    {
        const OnlyStopTakesInput gate(m_stop);
        QElapsedTimer sinceAnswered;
        try {
            const WorkbookEvents events(m_data.definitions(), m_data.programme());
            result = entries::importTeamWorkbook(m_data.meeting(), events, *book,
                                                 replace ? ImportMethod::Replace : ImportMethod::Add,
                                                 [&](int bar, int value, int maximum) {
                                                     // At least 1, so a part with nothing to import shows
                                                     // an empty bar and not the busy sign.
                                                     m_bars[bar]->setRange(0, std::max(1, maximum));
                                                     m_bars[bar]->setValue(value);
                                                     // The window answers and the stop button can be pressed.
                                                     if (!sinceAnswered.isValid() || sinceAnswered.elapsed() >= 40) {
                                                         // Clicks on the stop button and Escape are delivered
                                                         // inside this call, so m_stopAsked can change here.
                                                         // It has to be read afterwards.
                                                         QCoreApplication::processEvents();
                                                         sinceAnswered.restart();
                                                     }
                                                     // False tells the import to stop; the Cancelled
                                                     // status further down then reports that nothing was
                                                     // changed.
                                                     return !m_stopAsked;
                                                 });
        } catch (const db::Error &e) {
            failure = e;
        }
    }
    m_progressFrame->hide();
    if (hadFocus)
        hadFocus->setFocus();
    // Looked at before the status, because after an exception result still holds its default
    // values and says nothing about the import.
    if (failure) {
        ui::showError(this, m_language(), *failure,
                      t(u"Die sigblad %1 is nie ingevoer nie.", u"The workbook %1 was not imported.")
                          .arg(QFileInfo(m_previewed).fileName()));
        return;
    }
    if (result.status == ImportResult::Status::Cancelled) {
        ui::inform(this, m_language(),
                   t(u"Die invoer van %1 is gestaak. Niks is verander nie.",
                     u"The import of %1 was stopped. Nothing was changed.")
                       .arg(QFileInfo(m_previewed).fileName()));
        return;
    }
    if (result.status == ImportResult::Status::TooManyAthletes) {
        ui::warn(this, m_language(),
                 t(u"Die span %1 sal meer as 999 atlete hê. Niks is ingevoer nie.",
                   u"The team %1 would have more than 999 athletes. Nothing was imported.")
                     .arg(book->team.Naam));
        return;
    }
    // Reached only when the import went through: an error, a stop or a team that would grow too
    // large has already returned. It comes before the closing messages, so the callback has run by
    // the time the user reads them.
    if (m_afterImport)
        m_afterImport();
    const QString team = result.teamAdded ? t(u"Die span %1 (%2) is bygevoeg.", u"The team %1 (%2) was added.")
                                          : t(u"Die span %1 (%2) is opgedateer.", u"The team %1 (%2) was updated.");
    // The form of arg with two texts fills both markers in one pass, so a %2 inside a team name is
    // kept as it is. The chained calls below belong to the sentence with the counts alone.
    QString text = team.arg(book->team.Naam, book->team.Afkort) + u"\n"_qs
        + t(u"Atlete: %1, inskrywings: %2, aflosse: %3.", u"Athletes: %1, entries: %2, relays: %3.")
              .arg(result.athletes)
              .arg(result.entries)
              .arg(result.relays);
    if (const QString notRead = notReadText(book->boysNotRead, book->girlsNotRead); !notRead.isEmpty())
        text += u"\n\n"_qs + notRead;
    // With no athlete refused for age, a plain message is enough. Otherwise the same text comes as
    // a warning with a list of those left out.
    if (result.ageLeftOut.empty()) {
        ui::inform(this, m_language(), text);
        return;
    }
    QStringList rows;
    // The outer trim removes the joining space when Naam or Van is empty. The age is printed as
    // the text found in the workbook, since it was not usable as an age, and a blank one shows as
    // a question mark.
    for (const LeftOutAthlete &a : result.ageLeftOut)
        rows << t(u"%1 (%2, ry %3): ouderdom %4", u"%1 (%2, row %3): age %4")
                    .arg((a.Naam.trimmed() + u' ' + a.Van.trimmed()).trimmed(),
                         a.boy ? t(u"seuns", u"boys") : t(u"dogters", u"girls"))
                    .arg(a.row)
                    .arg(a.age.trimmed().isEmpty() ? u"?"_qs : a.age.trimmed());
    ui::warnAbout(this, m_language(),
                  text + u"\n\n"_qs
                      + t(u"Hierdie atlete is nie ingevoer nie: 'n atleet se ouderdom is %1 tot %2.",
                          u"These athletes were not imported: an athlete's age is %1 to %2.")
                            .arg(kLowestAthleteAge)
                            .arg(kHighestAthleteAge),
                  rows);
}

// Works on the workbook alone and so needs no open meeting, unlike the import.
void ImportTab::testWorkbookEntries()
{
    if (m_previewed.isEmpty())
        return;
    m_stack->setCurrentWidget(m_testFrame);
    // Paints at once, without waiting for the event loop, so the test page is seen before the
    // reading holds up the window.
    repaint();
    const std::optional<TeamWorkbook> book = readChosen();
    // When the workbook can no longer be read, readChosen has already warned. The rows become
    // empty and the counts zero, which clears the grid and hides the note of an earlier test.
    m_testRows = book ? entries::testWorkbookEntries(*book, m_language()) : std::vector<EntryTestRow>{};
    m_testNotReadCount = book ? std::pair{book->boysNotRead, book->girlsNotRead} : std::pair{0, 0};
    showTestNotRead();
    {
        const ui::Grid::Batch batch(m_testGrid);
        ui::fillRows(m_testGrid, m_testRows, [](const EntryTestRow &r) {
            return QStringList{r.sex, QString::number(r.age), r.Naam, r.Van, QString::number(r.events)};
        });
        // Starts after the heading row and centres gender, age and number of events; the two name
        // columns keep their alignment.
        for (int r = 1; r < m_testGrid->rows(); ++r)
            for (const int c : {0, 1, 4})
                m_testGrid->setCellAlignment(r, c, Qt::AlignCenter);
    }
    // Without rows there is no data row 1 to make current.
    if (!m_testRows.empty())
        m_testGrid->setCurrentDataRow(1, 0);
    m_testGrid->setFocus();
}

void ImportTab::closeEntryTest()
{
    // One row is the heading alone. Emptying m_testRows as well keeps retranslate from going
    // through the letters of a closed test.
    m_testGrid->setRows(1);
    m_testRows.clear();
    m_stack->setCurrentIndex(0);
}

void ImportTab::openWorkbookInExcel()
{
    // Uses the current row of the list and not m_previewed, so a workbook the preview refused can
    // still be opened and put right.
    const QString path = chosenPath();
    if (path.isEmpty()) {
        ui::inform(this, m_language(),
                   t(u"Kies eers die sigblad om te redigeer in die lys Lêers.",
                     u"First choose the workbook to edit in the Files list."));
        return;
    }
    // The same finder serves for spreadsheets here, being given the Excel and SH paths of the
    // folder settings.
    const ui::WordProcessor program = ui::findWordProcessor(m_data.folderPaths().Excel, m_data.folderPaths().SH);
    if (program.kind == ui::WordProcessor::Kind::Missing) {
        ui::warn(this, m_language(),
                 t(u"U Sigbladverwerker kan nie gevind word nie.  Stel dit reg met die 'Gids' opsie.",
                   u"Please set the path to your word/spreadsheet processor."));
        return;
    }
    if (!ui::openDocument(program, path))
        ui::warn(this, m_language(),
                 t(u"Die sigblad %1 kon nie oopgemaak word nie.", u"The workbook %1 could not be opened.")
                     .arg(QDir::toNativeSeparators(path)));
}

void ImportTab::exportTeamWorkbook()
{
    if (!m_data.hasMeeting())
        return;
    // The team comes from a callback that may not be set; that counts as no team, just as a name
    // of nothing but spaces does.
    const std::optional<ChosenTeam> team = m_team ? m_team() : std::nullopt;
    if (!team || team->Naam.trimmed().isEmpty()) {
        ui::warn(this, m_language(),
                 t(u"Geen span is gekies nie: kies eers die span op die blad Spanne of Atlete. Niks is geskryf nie.",
                   u"No team is chosen: first choose the team on the Teams or Athletes tab. Nothing was written."));
        return;
    }
    // The text is tested both as typed and after normalising, so a bad name is not quietly turned
    // into a good one. An empty field skips the first test, and the normalised name alone decides.
    const QString typed = m_fileName->text();
    const QString name = normaliseWorkbookName(typed, m_language());
    // The typed text names a file in the listed folder, nothing else.
    if ((!typed.isEmpty() && !isSafeFileName(typed)) || !isSafeFileName(name) || name.startsWith(u'.')) {
        ui::warn(
            this, m_language(),
            t(u"\"%1\" is nie 'n geldige lêernaam nie.", u"\"%1\" is not a valid file name.").arg(m_fileName->text()));
        return;
    }
    // From here the field shows the name really used, also when the user then declines to replace
    // the file.
    m_fileName->setText(name);
    const QString path = joinPath(m_folder, name);
    if (QFileInfo::exists(path)
        && !ui::askYesNo(this, m_language(),
                         t(u"Die lêer %1 bestaan reeds. Vervang dit?", u"The file %1 already exists. Replace it?")
                             .arg(QDir::toNativeSeparators(path)),
                         {}, false))
        return;
    QString error;
    bool written = false;
    bool diskFull = false;
    try {
        // Each override cursor needs its own restore. It is done on the normal way and in the
        // catch, both times before a message appears, so no box opens under the wait cursor.
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const ExportTeam data =
            loadExportTeam(m_data.meeting(), m_data.definitions(), team->Nommer, team->Naam, team->Afkort);
        // A failed write comes back as false, not as db::Error, with the details in error and a
        // full disk marked in diskFull. The message below adds the sentence about the disk only
        // for the latter.
        written = writeTeamWorkbook(path, m_data.types(), m_language(), &data, &error, &diskFull);
        QGuiApplication::restoreOverrideCursor();
    } catch (const db::Error &e) {
        QGuiApplication::restoreOverrideCursor();
        ui::showError(this, m_language(), e);
        return;
    }
    if (!written) {
        ui::warnWithDetails(this, m_language(),
                            t(u"Die sigblad %1 kon nie gestoor word nie.", u"The workbook %1 could not be saved.")
                                    .arg(QDir::toNativeSeparators(path))
                                + (diskFull ? u' ' + diskFullText(m_language()) : QString()),
                            error);
        return;
    }
    // Lists the folder again so that the new workbook appears among the files.
    showFolder(m_folder);
    ui::inform(this, m_language(),
               t(u"Die span %1 is gestoor in %2.", u"The team %1 was saved in %2.")
                   .arg(team->Naam, QDir::toNativeSeparators(path)));
}

} // namespace dovrin::entries
