/*
 * Drives the exchange page of a real ProgrammeForm through clicks, keys and combo choices, then
 * checks grids, message texts, the tables of the meeting and the files in the folder. Rows travel
 * from the programme into the exchange grid, out to a workbook, back into the grid, and from there
 * to the compile page or a record set. Each test calls open() before it touches the form, since
 * the shared widget pointers are null until then. Where a click brings up a message, a
 * MessageAnswers object is in place first to answer it and keep its text.
 */
#include "programme/tests/fixture.h"

#include "common/core/levels.h"
#include "programme/ui/exchangetab.h"
#include "programme/ui/programmeform.h"
#include "common/sheets/reader.h"
#include "common/sheets/writer.h"
#include "common/testing/filesizelimit.h"
#include "common/testing/gridtexts.h"
#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/namedchild.h"
#include "common/testing/shots.h"
#include "common/testing/widgetapp.h"
#include "common/ui/grid.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace dovrin;
using namespace dovrin::programme;
using namespace dovrin::programme::testing;

namespace {

using test::MessageAnswers;

// Holds a meeting of two items and three record sets, written to the database before a form
// exists, so a test can still change the tables ahead of open(). Set 2 is inactive, so list
// position 1 in the combo is set 3. Only event 2 has a record, and only in set 1.
class ExchangePage : public ProgrammeTest {
protected:
    ExchangePage()
    {
        test::app();
        test::MeetingBuilder(meeting())
            .item(1, 2, storedLevel(Level::Heat), u"08:00"_qs, 1)
            .item(2, 3, storedLevel(Level::Final), u"09:30"_qs, 1)
            .recordSet(1, u"Skool"_qs, u"S"_qs)
            .recordSet(2, u"Oud"_qs, u"O"_qs, false)
            .recordSet(3, u"Streek"_qs, u"R"_qs)
            .record(1, 2, 245.3, u"Jan"_qs)
            .commit();
    }
    // Can be called again within one test: the new form is built before the assignment destroys
    // the old one, and tabs, tab and grid are then fetched afresh. Widget pointers a test took
    // from the earlier form are dangling after that.
    void open(Language l)
    {
        form = std::make_unique<ProgrammeForm>(ui::ModuleStart{m_folder.path(), l, u"Eienaar"_qs});
        form->show();
        // Keyboard focus goes only to widgets in the active window, which the Enter test needs for
        // its setFocus().
        QApplication::setActiveWindow(form.get());
        tabs = find<QTabWidget>("tabVoor");
        tabs->setCurrentIndex(4);
        tab = form->exchangeTab();
        grid = find<ui::Grid>("flxBeide");
    }
    template <class T> T *find(const char *name) { return test::child<T>(form.get(), QString::fromLatin1(name)); }
    void click(const char *name) { find<QPushButton>(name)->click(); }
    // Clicks the middle of the entry in the list's viewport, as a user would, so the file must
    // already be listed: call showFolder() after creating one. The assertion returns from this
    // helper only; the calling test goes on after a missing name.
    void clickFile(const QString &name)
    {
        auto *files = find<QListWidget>("filRug");
        const auto found = files->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(found[0]).center());
    }
    // The grid's columns the tests read, in the order the page shows them.
    enum Column { XNo = 0, XGender = 3, XLevel = 6, XRecord = 8, XTable = 13 };
    QStringList column(Column col) const { return test::gridColumn(grid, col); }
    void shot(const QString &name) { test::shoot(form.get(), name); }

    // Owns the window; the three raw pointers below point into it and are valid only until it is
    // replaced.
    std::unique_ptr<ProgrammeForm> form;
    QTabWidget *tabs = nullptr;
    ExchangeTab *tab = nullptr;
    ui::Grid *grid = nullptr;
};

TEST_F(ExchangePage, ProgrammeAndRecordsOutToAWorkbookAndBack)
{
    open(Language::English);
    auto *sets = find<QComboBox>("cmbIRek");
    EXPECT_EQ(sets->count(), 2); // the active sets only
    EXPECT_EQ(sets->itemText(1), u"Streek - (R)"_qs);
    EXPECT_EQ(sets->currentIndex(), -1);
    {
        // Two answers are queued because both record buttons, reading and storing, stop with a
        // message while no set is chosen.
        MessageAnswers ok({QMessageBox::Ok, QMessageBox::Ok});
        click("cmdRekLees");
        click("cmdRekIn");
        EXPECT_EQ(ok.texts, (QStringList{u"No record set is chosen!"_qs, u"No record set is chosen!"_qs}));
    }
    click("cmdProgLees");
    EXPECT_EQ(column(XNo), (QStringList{u"1"_qs, u"2"_qs}));
    EXPECT_EQ(column(XLevel), (QStringList{u"Heat"_qs, u"Final"_qs}));
    sets->setCurrentIndex(0);
    click("cmdRekLees");
    // The stored 245.3 seconds show as 4:05.30, since 4 * 60 + 5.3 = 245.3. Event 3 has no record
    // in this set, so its cell stays blank.
    EXPECT_EQ(column(XRecord), (QStringList{u"4:05.30"_qs, u""_qs}));
    shot(u"exchange-en.png"_qs);

    auto *name = find<QLineEdit>("txtUit");
    name->setText(u"Meet.2024.xls"_qs);
    click("cmdUitvoer");
    // Both ".2024" and ".xls" are dropped before the new extension is added, and the name field
    // shows the name really used.
    EXPECT_EQ(name->text(), u"Meet.xlsx"_qs);
    // A successful export leaves the exchange page for the first tab; refused or failed exports
    // stay on tab 4.
    EXPECT_EQ(tabs->currentIndex(), 0);
    const QString path = QDir(tab->currentFolder()).filePath(u"Meet.xlsx"_qs);
    ASSERT_TRUE(QFile::exists(path));
    // The export ends with a word on what it wrote, in the form's language.
    EXPECT_EQ(find<QLabel>("lblStatus")->text(),
              u"Export: 2 rows written to %1."_qs.arg(QDir::toNativeSeparators(path)));

    // Read back: the same rows, the gender and level in the form's words.
    tabs->setCurrentIndex(4);
    const ExchangeRows before = tab->rows();
    {
        // The block closes the file, which flushes the text to disk before the page tries to read
        // it.
        QFile bad(QDir(tab->currentFolder()).filePath(u"bad.xls"_qs));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("not a workbook");
    }
    // Lists the folder again so that bad.xls appears and can be clicked.
    tab->showFolder(tab->currentFolder());
    {
        MessageAnswers ok({QMessageBox::Ok});
        clickFile(u"bad.xls"_qs);
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].startsWith(u"The workbook "_qs)) << ok.texts[0].toStdString();
        EXPECT_TRUE(ok.texts[0].endsWith(u"The file is not a workbook (.xlsx or .xls)."_qs))
            << ok.texts[0].toStdString();
    }
    EXPECT_EQ(tab->rows(), before); // a failed read leaves the grid
    // Closing the page's own message activates the form: that leaves the folder; a later activation does not.
    const QString browsed = tab->currentFolder();
    QDir(browsed).mkdir(u"Werk"_qs);
    tab->showFolder(QDir(browsed).filePath(u"Werk"_qs));
    ASSERT_TRUE(tab->currentFolder().endsWith(u"/Werk"_qs)) << tab->currentFolder().toStdString();
    {
        // The missing workbook brings up a message, and the activation that directly follows must
        // not move the page out of Werk.
        MessageAnswers ok({QMessageBox::Ok});
        tab->readSpreadsheet(u"missing.xlsx"_qs);
        form->mainFormActivate();
        EXPECT_TRUE(tab->currentFolder().endsWith(u"/Werk"_qs)) << tab->currentFolder().toStdString();
    }
    // Pending events have to run first; only then does the next activation count as a later one
    // and take the page from Werk back to the starting folder.
    QApplication::processEvents();
    form->mainFormActivate();
    EXPECT_EQ(tab->currentFolder(), browsed);
    clickFile(u"Meet.xlsx"_qs);
    ASSERT_EQ(tab->rows().size(), 2u);
    // The event number cells end in a space after a read, and the comparison is on the exact text.
    EXPECT_EQ(column(XTable), (QStringList{u"2 "_qs, u"3 "_qs}));
    EXPECT_EQ(column(XLevel), (QStringList{u"Heat"_qs, u"Final"_qs}));
    EXPECT_EQ(column(XGender), (QStringList{u"Male"_qs, u"Male"_qs}));
    EXPECT_EQ(column(XRecord), (QStringList{u"4:05.30"_qs, u""_qs}));

    // An existing file is replaced only when the user agrees.
    QFile::remove(QDir(tab->currentFolder()).filePath(u"bad.xls"_qs));
    // The time stamp is taken before the refusal, so an unchanged value afterwards shows that
    // answering No left the file alone.
    const QDateTime written = QFileInfo(path).lastModified();
    {
        MessageAnswers no({QMessageBox::No});
        click("cmdUitvoer");
        EXPECT_EQ(no.texts.size(), 1);
        EXPECT_EQ(tabs->currentIndex(), 4);
    }
    EXPECT_EQ(QFileInfo(path).lastModified(), written);
    {
        MessageAnswers yes({QMessageBox::Yes});
        click("cmdUitvoer");
        EXPECT_EQ(tabs->currentIndex(), 0);
    }
    // Names with folders are refused.
    tabs->setCurrentIndex(4);
    name->setText(u"../Meet"_qs);
    {
        MessageAnswers ok({QMessageBox::Ok});
        click("cmdUitvoer");
        EXPECT_EQ(ok.texts.size(), 1);
    }
    // The hidden flag and the *.tmp pattern also catch a temporary file left behind by the
    // replaced or refused exports.
    EXPECT_EQ(QDir(tab->currentFolder()).entryList({u"*Meet*"_qs, u"*.tmp"_qs}, QDir::Files | QDir::Hidden),
              QStringList{u"Meet.xlsx"_qs});
}

// The official reaches a workbook by the keys: Enter on the list reads it as a click does.
TEST_F(ExchangePage, EnterOnTheWorkbookListReadsTheChosenWorkbook)
{
    open(Language::Afrikaans);
    click("cmdProgLees");
    find<QLineEdit>("txtUit")->setText(u"Sport"_qs);
    click("cmdUitvoer");
    tabs->setCurrentIndex(4);
    tab->showFolder(tab->currentFolder());
    // Empties the grid, so the rows checked below can only have come from the workbook and not
    // from the earlier programme read.
    grid->clearRows();
    auto *files = find<QListWidget>("filRug");
    const auto found = files->findItems(u"Sport.xlsx"_qs, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    files->setFocus();
    files->setCurrentItem(found[0]);
    // Return acts on the current item of the focused list, hence the two calls before it.
    QTest::keyClick(files, Qt::Key_Return);
    EXPECT_EQ(column(XNo), (QStringList{u"1"_qs, u"2"_qs}));
    EXPECT_EQ(column(XLevel), (QStringList{u"Uitdun"_qs, u"Finaal"_qs}));
}

// With no programme on the compile page there is nothing to export: the official is taken there.
TEST_F(ExchangePage, AnExportWithoutAProgrammeGoesToTheCompilePageAndWritesNothing)
{
    // The items are removed before the form opens, so it starts with an empty programme.
    meeting().exec(u"DELETE FROM AtlD40"_qs);
    open(Language::Afrikaans);
    find<QLineEdit>("txtUit")->setText(u"Leeg"_qs);
    click("cmdUitvoer");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(QDir(tab->currentFolder()).entryList({u"Leeg*"_qs}, QDir::Files).isEmpty());
}

// Follows rows from the exchange grid to the compile page as unsaved edits, then to the table on
// saving, and copies a record from one set to another.
TEST_F(ExchangePage, WrittenRowsAreKeptAsEditsUntilSavedAndRecordsGoToTheChosenSet)
{
    open(Language::Afrikaans);
    click("cmdProgLees");
    click("cmdInvoer");
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(form->programmeChanged());
    form->mainFormActivate(); // the return from the preview keeps the written rows
    auto *prog = find<ui::Grid>("flxProg");
    // Two items plus the heading row make three; textMatrix() counts that heading as row 0, so row
    // 1 is the first item.
    ASSERT_EQ(prog->rows(), 3);
    EXPECT_EQ(prog->textMatrix(1, ColHE), u"E"_qs) << "the items keep their timing";
    {
        MessageAnswers ok({QMessageBox::Ok});
        EXPECT_TRUE(form->saveProgramme());
    }
    // The level is stored as a number, 4 for the heat and 0 for the final, while the grid shows
    // words.
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs, u"TabVerw"_qs, u"UFvlak"_qs, u"HE"_qs}),
              (QStringList{u"1|2|4|E"_qs, u"2|3|0|E"_qs}));

    tabs->setCurrentIndex(4);
    auto *sets = find<QComboBox>("cmbIRek");
    sets->setCurrentIndex(0);
    click("cmdRekLees");
    // The records were read from Skool; changing the choice now makes Streek the target without
    // touching the rows in the grid.
    sets->setCurrentIndex(1); // Streek
    {
        MessageAnswers ok({QMessageBox::Ok});
        click("cmdRekIn");
        ASSERT_EQ(ok.texts.size(), 1);
        // The count is 1 because row 2 has a blank record; unlike a zero or unreadable one, a
        // blank is not listed as skipped.
        EXPECT_EQ(ok.texts[0], u"1 rekords is in die stel Streek - (R) gestoor."_qs);
    }
    // The copy lands under set 3, the number of Streek, not under its list position 1, and the
    // source record in set 1 stays.
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Verw"_qs, u"Tnom"_qs, u"Rek"_qs, u"Naam"_qs}),
              (QStringList{u"1|2|245.3|Jan"_qs, u"3|2|245.3|Jan"_qs}));

    // The language switch re-renders the gender and level cells; the page's mnemonics stay unique.
    form->setLanguage(Language::English);
    EXPECT_EQ(column(XLevel), (QStringList{u"Heat"_qs, u"Final"_qs}));
    EXPECT_EQ(column(XGender), (QStringList{u"Male"_qs, u"Male"_qs}));
    for (Language l : {Language::English, Language::Afrikaans}) {
        form->setLanguage(l);
        const QStringList problems = test::mnemonicProblems(form.get());
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u"; "_qs).toStdString();
    }
    shot(u"exchange-af.png"_qs);
}

// Covers two kinds of foreign content: a workbook of another layout, refused as a whole with the
// grid untouched, and a programme workbook with one extra row, which is accepted with a notice.
TEST_F(ExchangePage, AWorkbookThatIsNoProgrammeIsRefusedAndUnmatchedRowsAreNamed)
{
    open(Language::Afrikaans);
    click("cmdProgLees");
    const ExchangeRows programmeRows = tab->rows();
    const QString folder = tab->currentFolder();
    {
        // The sheet has text in A1 and A6 only, and the refusal is expected to name the file, the
        // sheet and cell A6.
        sheets::Writer w(QDir(folder).filePath(u"Spanne.xlsx"_qs));
        w.addSheet(u"Spanne"_qs);
        w.setText(1, 1, u"Span"_qs);
        w.setText(6, 1, u"Noord"_qs);
        ASSERT_TRUE(w.save());
    }
    tab->showFolder(folder);
    {
        MessageAnswers ok({QMessageBox::Ok});
        clickFile(u"Spanne.xlsx"_qs);
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].contains(u"Spanne.xlsx"_qs)) << ok.texts[0].toStdString();
        EXPECT_TRUE(ok.texts[0].contains(u"blad \"Spanne\""_qs)) << ok.texts[0].toStdString();
        EXPECT_TRUE(ok.texts[0].contains(u"sel A6"_qs)) << ok.texts[0].toStdString();
    }
    EXPECT_EQ(tab->rows(), programmeRows) << "the grid is as it was";

    // A row the workbook added matches no item: it takes the defaults, and the user is told so.
    QApplication::processEvents();
    form->mainFormActivate();
    tabs->setCurrentIndex(4);
    click("cmdProgLees");
    ExchangeRows added = tab->rows();
    // The extra row copies the last one and differs only in its number, so the number 7 alone is
    // what keeps it from matching an item.
    added.push_back(added.back());
    added.back().number = u"7"_qs;
    ASSERT_EQ(exportWorkbook(QDir(folder).filePath(u"Meer.xlsx"_qs), added, false).status,
              ExportResult::Status::Written);
    tab->showFolder(folder);
    clickFile(u"Meer.xlsx"_qs);
    ASSERT_EQ(tab->rows().size(), 3u);
    {
        MessageAnswers ok({QMessageBox::Ok});
        click("cmdInvoer");
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].startsWith(u"Ry 3 pas by geen item"_qs)) << ok.texts[0].toStdString();
    }
    auto *prog = find<ui::Grid>("flxProg");
    // Three items and the heading row. The unmatched third row gets the default "H", while the
    // first keeps the "E" of the item it matched.
    ASSERT_EQ(prog->rows(), 4);
    EXPECT_EQ(prog->textMatrix(3, ColHE), u"H"_qs);
    EXPECT_EQ(prog->textMatrix(1, ColHE), u"E"_qs);
}

// A bad number passes the export, the read and the transfer to the compile page, and is stopped
// only by saveProgramme(), which then stores nothing. Since the table stays as it was, the second
// language starts from the same data.
TEST_F(ExchangePage, AWorkbookNumberThatIsNoWholeItemNumberIsRefusedAtTheSave)
{
    for (Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        open(l);
        click("cmdProgLees");
        ExchangeRows rows = tab->rows();
        // One value has a fraction and the other lies above the limit of 32767, so both rows fail;
        // the message lists both but quotes just the first value.
        rows[0].number = u"2.5"_qs;
        rows[1].number = u"40000"_qs;
        const QString folder = tab->currentFolder();
        ASSERT_EQ(exportWorkbook(QDir(folder).filePath(u"Nommers.xlsx"_qs), rows, true).status,
                  ExportResult::Status::Written);
        tab->showFolder(folder);
        clickFile(u"Nommers.xlsx"_qs);
        {
            MessageAnswers ok({QMessageBox::Ok});
            click("cmdInvoer"); // neither row matches an item
        }
        auto *prog = find<ui::Grid>("flxProg");
        // Puts the cursor away from the faulty cell, so that finding it on row 1 in the number
        // column afterwards shows the refused save moved it there.
        prog->setCurrentDataRow(2, ColTime);
        {
            MessageAnswers ok({QMessageBox::Ok});
            EXPECT_FALSE(form->saveProgramme());
            ASSERT_EQ(ok.texts.size(), 1);
            EXPECT_EQ(ok.texts[0],
                      l == Language::Afrikaans
                          ? u"Die nommer van ry 1, 2 (\"2.5\") is nie 'n heel getal van 0 tot 32767 nie. Niks is in "
                            u"die program van Kvd00.mdb gestoor nie."_qs
                          : u"The number of row 1, 2 (\"2.5\") is not a whole number from 0 to 32767. Nothing was "
                            u"saved in the programme of Kvd00.mdb."_qs);
            EXPECT_TRUE(ok.details[0].contains(u"AtlD40"_qs));
        }
        EXPECT_EQ(prog->currentDataRow(), 1);
        EXPECT_EQ(prog->currentColumn(), ColNo);
        EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs, u"TabVerw"_qs}), (QStringList{u"1|2"_qs, u"2|3"_qs}));
    }
}

// Of three rows, only the first can be stored: 2:01.50 is a performance, "0" is not above zero and
// "vinnig" is no time. The other two are named by grid row, 2 and 3, not by item number.
TEST_F(ExchangePage, RecordsWithoutAPerformanceAboveZeroAreSkippedAndNamedByRow)
{
    open(Language::Afrikaans);
    click("cmdProgLees");
    ExchangeRows rows = tab->rows();
    rows[0].record = u"2:01.50"_qs;
    rows[0].name = u"Piet"_qs;
    rows[1].record = u"0"_qs;
    rows.push_back(rows[0]);
    rows.back().number = u"7"_qs;
    rows.back().record = u"vinnig"_qs;
    const QString folder = tab->currentFolder();
    ASSERT_EQ(exportWorkbook(QDir(folder).filePath(u"Rekords.xlsx"_qs), rows, false).status,
              ExportResult::Status::Written);
    tab->showFolder(folder);
    clickFile(u"Rekords.xlsx"_qs);
    ASSERT_EQ(tab->rows().size(), 3u);
    find<QComboBox>("cmbIRek")->setCurrentIndex(0);
    {
        MessageAnswers ok({QMessageBox::Ok});
        click("cmdRekIn");
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_EQ(ok.texts[0],
                  u"1 rekords is in die stel Skool - (S) gestoor.\nRye sonder 'n prestasie bo 0 of 'n "
                  u"itemnommer (oorgeslaan): 2, 3"_qs);
    }
    // 2:01.50 is stored as 2 * 60 + 1.5 = 121.5 seconds. It replaces Jan's 245.3 for the same set
    // and event instead of adding a second record.
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Verw"_qs, u"Tnom"_qs, u"Rek"_qs, u"Naam"_qs}), QStringList{u"1|2|121.5|Piet"_qs});

    form->setLanguage(Language::English);
    {
        MessageAnswers ok({QMessageBox::Ok});
        // Storing the same rows again still reports one record, and both the chosen set and the
        // grid survive the language switch.
        click("cmdRekIn");
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_EQ(ok.texts[0],
                  u"1 records were stored in the set Skool - (S).\nRows without a performance above 0 or "
                  u"an event number (skipped): 2, 3"_qs);
    }
}

// Checks two failures, a row without an event number and a write that fails on a full disk. Both
// must explain themselves, stay on the page and leave nothing in the folder.
TEST_F(ExchangePage, AnExportThatCannotBeWrittenSaysWhyAndLeavesNoFile)
{
    open(Language::English);
    auto *prog = find<ui::Grid>("flxProg");
    // item() counts data rows from 0, without the heading, so index 1 is the second event,
    // reported to the user as row 2.
    prog->item(1, ColTabVerw)->setText(QString()); // the second event lost its definition
    click("cmdProgLees");
    auto *name = find<QLineEdit>("txtUit");
    name->setText(u"Uit"_qs);
    const QString folder = tab->currentFolder();
    {
        MessageAnswers ok({QMessageBox::Ok});
        click("cmdUitvoer");
        EXPECT_EQ(ok.texts, QStringList{u"Row 2 holds no event number (Table). Nothing was written."_qs});
    }
    EXPECT_EQ(tabs->currentIndex(), 4);

    form->setLanguage(Language::Afrikaans);
    prog->item(1, ColTabVerw)->setText(u"3"_qs);
    // The exchange grid holds its own copy of the programme, so the restored number reaches it
    // only through another read.
    click("cmdProgLees");
    const QString path = QDir::toNativeSeparators(QDir(folder).filePath(u"Uit.xlsx"_qs));
    {
        MessageAnswers ok({QMessageBox::Ok});
        {
            // The limit is lifted at the end of the inner block, before the checks run, while the
            // message answers outlive it.
            const test::FileSizeLimit full(0);
            click("cmdUitvoer");
        }
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_EQ(ok.texts[0],
                  u"Die werkboek %1 kon nie geskryf word nie. Geen lêer is gemaak nie. Die skyf is vol."_qs.arg(path));
    }
    EXPECT_EQ(tabs->currentIndex(), 4);
    // Looks for hidden files and for any name containing "Uit", so a partly written file under a
    // longer name would show up too.
    EXPECT_EQ(QDir(folder).entryList({u"*Uit*"_qs}, QDir::Files | QDir::Hidden), QStringList());
}

} // namespace
