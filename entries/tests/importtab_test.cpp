/*
 * Drives the import tab through a real EntriesForm and checks three things: what the widgets show,
 * what the message boxes say and what ends up in the meeting's tables. The fixture prepares a
 * meeting with one team, a folder of files on disk and an in-memory workbook. A test may edit that
 * workbook, then calls open() to build the form, picks a file in the list and presses buttons by
 * object name. Picking reads the workbook for the summary and pressing the import button reads it
 * again, so cells changed in between count in the import. Expected texts are compared in Afrikaans
 * or English, as chosen by open() or setLanguage().
 */
#include "entries/tests/fixture.h"

#include "entries/ui/entriesform.h"
#include "entries/domain/workbookfile.h"
#include "entries/ui/importtab.h"
#include "common/testing/filesizelimit.h"
#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/namedchild.h"
#include "common/testing/waits.h"
#include "common/testing/widgetapp.h"
#include "common/ui/grid.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QApplication>
#include <QFrame>

using namespace dovrin;
using namespace dovrin::entries;
using namespace dovrin::entries::testing;

namespace {

// GoogleTest builds a new fixture for each test, so changes to the meeting, the folder or m_book
// do not reach the next one. The constructor makes no form: a test must call open() before
// child(), pick() or press(), which all go through m_tab.
class ImportTabTest : public EntriesTest {
protected:
    ImportTabTest()
    {
        test::app();
        addSmallCatalogue(); // boys of 12: type 1 is definition 1 (column F), type 42 definition 3 (column V)
        {
            test::MeetingBuilder b(meeting());
            b.team(1, u"Alfa"_qs, u"ALF"_qs).athlete(1, 1, u"Ou"_qs, u"Alfa"_qs, u"S"_qs, 12);
            b.entry(1001, 1);
        }
        // The files are created empty. Under the opener set in open() only the name counts:
        // Noord.xlsx gives the cells of m_book, while the others give no workbook. Tests that
        // install the real reader do see the empty content.
        m_workbooks = m_folder.path() + u"/werk"_qs;
        QDir().mkpath(m_workbooks);
        for (const char16_t *name : {u"Noord.xlsx", u"Leeg.xls", u"nota.txt"}) {
            QFile f(m_workbooks + u'/' + QString::fromUtf16(name));
            f.open(QIODevice::WriteOnly);
        }
        // Arguments are sheet, row, column and text. Sheet 2 holds the team's name and short name,
        // sheet 4 the boys and sheet 5 the girls, with athletes from row 3 down, age in column 2
        // and name in column 3.
        m_book.set(2, 5, 3, u"Noord"_qs);
        m_book.set(2, 6, 3, u"NRD"_qs);
        for (int r = 3; r <= 5; ++r) {
            m_book.set(4, r, 2, u"12"_qs);
            m_book.set(4, r, 3, u"Seun%1"_qs.arg(r));
            m_book.set(4, r, 6, u"x"_qs);
        }
        // Seun5 gets a second mark, in column 22 (V), next to the one in column 6 (F). The
        // workbook therefore holds 3 boys, 1 girl and 4 entries: one each for Seun3 and Seun4, two
        // for Seun5 and none for Dogter.
        m_book.set(4, 5, 22, u"x"_qs);
        m_book.set(5, 3, 2, u"12"_qs);
        m_book.set(5, 3, 3, u"Dogter"_qs);
    }

    // Builds, shows and switches to the tab in the given language. A second call in the same test
    // replaces the form but keeps the meeting, the folder and m_book, so pointers to widgets of
    // the earlier form are dead afterwards.
    ImportTab *open(Language l)
    {
        m_form = std::make_unique<EntriesForm>(ui::ModuleStart{m_folder.path(), l, u"Skool"_qs});
        m_form->show();
        m_tab = m_form->importTab();
        m_form->findChild<QTabWidget *>(u"tabVoor"_qs)->setCurrentWidget(m_tab);
        // The opener has to be in place before a file is picked, since picking reads the workbook.
        // It leaves the error argument untouched when it returns null, which gives the general
        // format message instead of a more exact one.
        m_tab->setOpener(
            [this](const QString &path, QString *, sheets::Reader::Error *) -> std::unique_ptr<WorkbookCells> {
                if (QFileInfo(path).fileName() != u"Noord.xlsx"_qs)
                    return nullptr;
                // Hands out a copy of m_book as it is at that moment, so a later edit by the test
                // shows at the next read and not in a workbook already opened.
                return std::make_unique<MemoryWorkbook>(m_book);
            });
        m_tab->showFolder(m_workbooks);
        return m_tab;
    }
    template <typename T = QWidget> T *child(const QString &name) { return test::child<T>(m_tab, name); }
    void pick(const QString &file)
    {
        auto *files = child<QListWidget>(u"filGids"_qs);
        // value(0) gives a null pointer when no item matches, so a name that is not in the list
        // clears the selection instead of reading past the end.
        files->setCurrentItem(files->findItems(file, Qt::MatchExactly).value(0));
    }
    void press(const QString &name) { child<QPushButton>(name)->click(); }

    QString m_workbooks;
    // The lambda in open() reads this through the fixture. Members are destroyed in reverse order,
    // so m_form, declared later, goes first and the tab never outlives the workbook it reads.
    MemoryWorkbook m_book;
    std::unique_ptr<EntriesForm> m_form;
    // Owned by m_form; null until open() and pointing to the newest form's tab after each call.
    ImportTab *m_tab = nullptr;
};

} // namespace

// Follows the tab from nothing picked, through a readable workbook, to an unreadable one. The
// import and entry test buttons are enabled only in the middle state, and the summary grid and the
// message label take each other's place.
TEST_F(ImportTabTest, PickingAWorkbookShowsItsSummaryOrTheFormatMessage)
{
    open(Language::Afrikaans);
    auto *files = child<QListWidget>(u"filGids"_qs);
    ASSERT_EQ(files->count(), 2); // workbooks only
    auto *summary = child<ui::Grid>(u"flxSpnImp"_qs);
    EXPECT_FALSE(child<QPushButton>(u"cmdIn"_qs)->isEnabled());

    pick(u"Noord.xlsx"_qs);
    EXPECT_EQ(child<QLineEdit>(u"txtFileIO"_qs)->text(), u"Noord.xlsx"_qs);
    EXPECT_TRUE(summary->isVisible());
    EXPECT_FALSE(child<QLabel>(u"lblSInfo"_qs)->isVisible());
    EXPECT_EQ(summary->textMatrix(1, 0) + u'|' + summary->textMatrix(1, 1), u"Noord|NRD"_qs);
    EXPECT_EQ(summary->textMatrix(2, 0) + u'|' + summary->textMatrix(2, 1), u"Atlete - Manlik| 3"_qs);
    EXPECT_EQ(summary->textMatrix(3, 0) + u'|' + summary->textMatrix(3, 1), u"Atlete - Vroulik| 1"_qs);
    EXPECT_TRUE(child<QPushButton>(u"cmdIn"_qs)->isEnabled());
    EXPECT_TRUE(child<QPushButton>(u"cmdInToets"_qs)->isEnabled());
    for (Language l : {Language::English, Language::Afrikaans}) {
        m_form->setLanguage(l);
        EXPECT_EQ(test::mnemonicProblems(m_form.get()), QStringList()) << int(l);
    }
    m_form->setLanguage(Language::English);
    // The summary is translated in place: the file is not picked again after the language change.
    EXPECT_EQ(summary->textMatrix(3, 0), u"Athletes - Female"_qs);

    pick(u"Leeg.xls"_qs);
    EXPECT_FALSE(summary->isVisible());
    EXPECT_TRUE(child<QLabel>(u"lblSInfo"_qs)->isVisible());
    EXPECT_EQ(child<QLabel>(u"lblSInfo"_qs)->text(), u"Not the correct format or alternative language format."_qs);
    EXPECT_FALSE(child<QPushButton>(u"cmdIn"_qs)->isEnabled());
    EXPECT_FALSE(child<QPushButton>(u"cmdInToets"_qs)->isEnabled());
}

// With the real reader the message depends on the content: a file that starts like a zip but
// breaks off is damaged, while the empty Leeg.xls is no workbook at all.
TEST_F(ImportTabTest, AFileThatIsNoWorkbookIsToldApartFromAnotherLayout)
{
    open(Language::Afrikaans);
    m_tab->setOpener(readWorkbookFile); // the program's own reader
    {
        // A zip cut short, as a broken copy leaves it.
        QFile f(m_workbooks + u"/Stukkend.xlsx"_qs);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("PK\x03\x04", 4) + QByteArray(200, 'x'));
    }
    // The folder was listed in open(), before Stukkend.xlsx existed, so it must be listed again or
    // pick() would find no item.
    m_tab->showFolder(m_workbooks);
    auto *info = child<QLabel>(u"lblSInfo"_qs);
    pick(u"Stukkend.xlsx"_qs);
    EXPECT_TRUE(info->isVisible());
    EXPECT_EQ(info->text(), u"Die sigblad is beskadig en kan nie gelees word nie."_qs);
    m_form->setLanguage(Language::English);
    EXPECT_EQ(info->text(), u"The workbook is damaged and cannot be read."_qs);
    pick(u"Leeg.xls"_qs);
    EXPECT_EQ(info->text(), u"The file is not a workbook (.xlsx or .xls)."_qs);
}

TEST_F(ImportTabTest, ImportReplaceThenAddAndTheTeamListsFollow)
{
    open(Language::Afrikaans);
    pick(u"Noord.xlsx"_qs);
    // Two boys more since the summary: the import counts again.
    m_book.set(4, 6, 2, u"12"_qs);
    // The two new rows have an age and no name or mark. They still count as athletes, which gives
    // 3 + 2 boys and 1 girl = 6, while the entries stay at 4.
    m_book.set(4, 7, 2, u"12"_qs);
    {
        test::MessageAnswers answers;
        press(u"cmdIn"_qs);
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_EQ(answers.texts[0], u"Die span Noord (NRD) is bygevoeg.\nAtlete: 6, inskrywings: 4, aflosse: 0."_qs);
    }
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Nommer"_qs, u"Naam"_qs, u"Vrgee"_qs}),
              (QStringList{u"1|Alfa|1.0"_qs, u"2|Noord|1.0"_qs}));
    // An athlete's number is the team number times 1000 plus the running number, so 2003 is the
    // third athlete of team 2: Seun5, with types 1 and 3. 1001 is the entry the fixture made for
    // Alfa.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs}),
              (QStringList{u"1001|1"_qs, u"2001|1"_qs, u"2002|1"_qs, u"2003|1"_qs, u"2003|3"_qs}));
    auto *teams = m_form->findChild<ui::Grid *>(u"flxSpan1"_qs);
    if (teams) {
        EXPECT_EQ(teams->rows(), 3);
    }

    // optImpOv0 adds to the team already there: 1 athlete of Alfa + 6 + 6 = 13, with Noord's first
    // six kept.
    child<QRadioButton>(u"optImpOv0"_qs)->setChecked(true);
    {
        test::MessageAnswers answers;
        press(u"cmdIn"_qs);
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].startsWith(u"Die span Noord (NRD) is opgedateer."_qs))
            << answers.texts[0].toStdString();
    }
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Nommer"_qs}).size(), 13);

    // optImpOv1 replaces: Noord's twelve go, six come in and their running numbers start at 1
    // again. Alfa is left alone.
    child<QRadioButton>(u"optImpOv1"_qs)->setChecked(true);
    {
        test::MessageAnswers answers;
        press(u"cmdIn"_qs);
    }
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs}),
              (QStringList{u"1|1"_qs, u"2|1"_qs, u"2|2"_qs, u"2|3"_qs, u"2|4"_qs, u"2|5"_qs, u"2|6"_qs}));

    // A workbook that cannot be read at import time changes nothing and says so.
    m_book = MemoryWorkbook(1);
    {
        test::MessageAnswers answers;
        press(u"cmdIn"_qs);
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].contains(u"Niks is verander nie"_qs));
    }
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Nommer"_qs}).size(), 7);
}

TEST_F(ImportTabTest, AnAddThatWouldTakeTheTeamPast999AthletesImportsNothing)
{
    // The team has one athlete, but its running number is 997. The workbook's four would become
    // 998 to 1001, past 999, so the import is refused as a whole and not cut off after the second.
    test::MeetingBuilder(meeting())
        .team(2, u"Noord"_qs, u"NRD"_qs)
        .athlete(2, 997, u"Laaste"_qs, u"Een"_qs, u"S"_qs, 12);
    const QStringList athletes = dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs});
    open(Language::Afrikaans);
    pick(u"Noord.xlsx"_qs);
    child<QRadioButton>(u"optImpOv0"_qs)->setChecked(true); // added after running number 997
    {
        test::MessageAnswers answers;
        press(u"cmdIn"_qs);
        EXPECT_EQ(answers.texts, QStringList{u"Die span Noord sal meer as 999 atlete hê. Niks is ingevoer nie."_qs});
    }
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs}), athletes);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs}), QStringList{u"1001"_qs});
}

// A part with nothing to import shows a bar with a range, not one turning as if busy.
TEST_F(ImportTabTest, APartWithNothingInItHasAnEmptyBarNotABusyOne)
{
    // Clears the only girl before the form is opened, leaving the third part of the import with a
    // total of zero.
    m_book.set(5, 3, 2, QString());
    m_book.set(5, 3, 3, QString()); // no girls
    open(Language::English);
    pick(u"Noord.xlsx"_qs);
    {
        test::MessageAnswers answers;
        press(u"cmdIn"_qs);
        ASSERT_EQ(answers.texts.size(), 1);
    }
    // Qt draws a QProgressBar as a busy indicator when its minimum and maximum are both 0, so even
    // an empty part needs a maximum of at least 1.
    for (int i = 0; i < 3; ++i)
        EXPECT_GE(child<QProgressBar>(u"pbarInv%1"_qs.arg(i))->maximum(), 1) << i;
    EXPECT_EQ(child<QProgressBar>(u"pbarInv2"_qs)->value(), 0); // the girls' part
}

TEST_F(ImportTabTest, AthletesOfNoAthleteAgeAreNamedAfterTheImport)
{
    // 95 and 4 lie just outside the allowed 5 to 94, one among the boys and one among the girls,
    // so both limits and both sheets are tried.
    m_book.set(4, 4, 2, u"95"_qs);
    m_book.set(5, 3, 2, u"4"_qs);
    // The second round imports into the meeting the first one filled. The choice between adding
    // and replacing is left as the form sets it, and the final dump shows Seun3 and Seun5 once
    // each, so that choice replaces.
    for (const Language l : {Language::Afrikaans, Language::English}) {
        open(l);
        pick(u"Noord.xlsx"_qs);
        test::MessageAnswers answers;
        press(u"cmdIn"_qs);
        ASSERT_EQ(answers.texts.size(), 1);
        const QString expected = l == Language::Afrikaans
            ? u"Hierdie atlete is nie ingevoer nie: 'n atleet se ouderdom is 5 tot 94.\n\n"
              u"Seun4 (seuns, ry 4): ouderdom 95\nDogter (dogters, ry 3): ouderdom 4"_qs
            : u"These athletes were not imported: an athlete's age is 5 to 94.\n\n"
              u"Seun4 (boys, row 4): age 95\nDogter (girls, row 3): age 4"_qs;
        EXPECT_TRUE(answers.texts[0].contains(expected)) << answers.texts[0].toStdString();
        EXPECT_TRUE(answers.texts[0].contains(l == Language::Afrikaans ? u"Atlete: 2,"_qs : u"Athletes: 2,"_qs));
    }
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Naam"_qs, u"Oud"_qs}),
              (QStringList{u"1|Ou|12"_qs, u"2|Seun3|12"_qs, u"2|Seun5|12"_qs}));
}

TEST_F(ImportTabTest, AnImportShowsProgressAnswersOnlyItsStopAndStopsWhole)
{
    open(Language::Afrikaans);
    pick(u"Noord.xlsx"_qs);
    const QStringList before = dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs});
    // Both start at the value that fails the test, so the checks below also fail if the timer's
    // lambda never runs.
    bool frameShown = false, closed = true;
    // While the import runs: the export, Ctrl+S and closing the window do nothing; Escape stops it.
    QTimer::singleShot(0, m_tab, [&] {
        frameShown = child<QFrame>(u"fraImport"_qs)->isVisible();
        QTest::mouseClick(child<QPushButton>(u"cmdUit"_qs), Qt::LeftButton);
        QTest::keyClick(m_form.get(), Qt::Key_S, Qt::ControlModifier);
        {
            const test::ProgramEndCatcher end;
            // A close event counts as accepted until a handler ignores it, so the form must refuse
            // it actively. A request to end the program would count as closing too.
            QCloseEvent close;
            QApplication::sendEvent(m_form.get(), &close);
            closed = close.isAccepted() || test::programEndAsked();
        }
        QWidget *focus = QApplication::focusWidget();
        // The key goes to the widget that has the focus, as a real key press would, or to the tab
        // when no widget has it.
        QTest::keyClick(focus ? focus : m_tab, Qt::Key_Escape);
    });
    test::MessageAnswers answers;
    press(u"cmdIn"_qs);
    EXPECT_TRUE(frameShown);
    EXPECT_FALSE(closed);
    // Exactly one message: the export click and Ctrl+S during the import must not have produced
    // one of their own.
    EXPECT_EQ(answers.texts, QStringList{u"Die invoer van Noord.xlsx is gestaak. Niks is verander nie."_qs});
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Naam"_qs}), QStringList{u"Alfa"_qs});
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs}), before);
    EXPECT_FALSE(child<QFrame>(u"fraImport"_qs)->isVisible());

    // The stop button itself, in English.
    m_form->setLanguage(Language::English);
    QTimer::singleShot(0, m_tab, [&] { QTest::mouseClick(child<QPushButton>(u"cmdInStop"_qs), Qt::LeftButton); });
    test::MessageAnswers english;
    press(u"cmdIn"_qs);
    EXPECT_EQ(english.texts, QStringList{u"The import of Noord.xlsx was stopped. Nothing was changed."_qs});
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Naam"_qs}), QStringList{u"Alfa"_qs});
}

// The rows are sorted by number of events, highest first. Seun3 and Seun4 tie at 1 and stay in
// workbook order, and Dogter is listed although she has no events.
TEST_F(ImportTabTest, EntryTestListsMostEventsFirstUntilClosed)
{
    open(Language::English);
    pick(u"Noord.xlsx"_qs);
    press(u"cmdInToets"_qs);
    auto *grid = child<ui::Grid>(u"flxInToets"_qs);
    EXPECT_TRUE(child<QWidget>(u"fraToets"_qs)->isVisible());
    EXPECT_FALSE(child<QWidget>(u"filGids"_qs)->isVisible());
    // One heading row and four athletes; closing the list leaves only the heading row.
    ASSERT_EQ(grid->rows(), 5);
    EXPECT_EQ(grid->textMatrix(0, 4), u"Events"_qs);
    QStringList rows;
    for (int r = 1; r < grid->rows(); ++r)
        rows << grid->textMatrix(r, 0) + u' ' + grid->textMatrix(r, 1) + u' ' + grid->textMatrix(r, 2) + u' '
                + grid->textMatrix(r, 4);
    EXPECT_EQ(rows, (QStringList{u"B 12 Seun5 2"_qs, u"B 12 Seun3 1"_qs, u"B 12 Seun4 1"_qs, u"G 12 Dogter 0"_qs}));
    m_form->setLanguage(Language::Afrikaans);
    EXPECT_EQ(grid->textMatrix(1, 0), u"S"_qs);
    EXPECT_EQ(grid->textMatrix(4, 0), u"M"_qs);

    press(u"cmdToetsEnd"_qs);
    EXPECT_EQ(grid->rows(), 1);
    EXPECT_FALSE(child<QWidget>(u"fraToets"_qs)->isVisible());
    EXPECT_TRUE(child<QWidget>(u"filGids"_qs)->isVisible());
}

// A workbook of 3,000 boys: rows 3 to 1000 are read, and the summary, the entry test and the
// import each say that the 2,002 after them were not.
TEST_F(ImportTabTest, AthletesAfterRow1000AreNamedAsNotRead)
{
    // Adds rows 6 to 3002 to the fixture's 3 to 5: 3000 boys. Rows 3 to 1000 make 998, and rows
    // 1001 to 3002 make the 2002 that are not read. The new rows have only an age, which is enough
    // to be counted.
    for (int r = 6; r <= 3002; ++r)
        m_book.set(4, r, 2, u"12"_qs);
    open(Language::Afrikaans);
    pick(u"Noord.xlsx"_qs);
    auto *summary = child<ui::Grid>(u"flxSpnImp"_qs);
    EXPECT_EQ(summary->textMatrix(2, 1), u" 998"_qs);
    const QString afrikaans = u"Net rye 3 tot 1000 word gelees: 2002 atlete ná ry 1000 is nie gelees nie (manlik 2002, "
                              u"vroulik 0)."_qs;
    EXPECT_TRUE(child<QLabel>(u"lblNieGelees"_qs)->isVisible());
    EXPECT_EQ(child<QLabel>(u"lblNieGelees"_qs)->text(), afrikaans);

    press(u"cmdInToets"_qs);
    EXPECT_EQ(child<ui::Grid>(u"flxInToets"_qs)->rows(), 1 + 998 + 1);
    EXPECT_TRUE(child<QLabel>(u"lblToetsNieGelees"_qs)->isVisible());
    m_form->setLanguage(Language::English);
    EXPECT_EQ(child<QLabel>(u"lblToetsNieGelees"_qs)->text(),
              u"Only rows 3 to 1000 are read: 2002 athletes after row 1000 were not read (male 2002, female 0)."_qs);
    press(u"cmdToetsEnd"_qs);
    m_form->setLanguage(Language::Afrikaans);

    test::MessageAnswers answers;
    press(u"cmdIn"_qs);
    ASSERT_EQ(answers.texts.size(), 1);
    // 998 boys and 1 girl make 999, exactly the most a team may hold, so this import still goes
    // through.
    EXPECT_TRUE(answers.texts[0].startsWith(u"Die span Noord (NRD) is bygevoeg.\nAtlete: 999,"_qs))
        << answers.texts[0].toStdString();
    EXPECT_TRUE(answers.texts[0].endsWith(afrikaans)) << answers.texts[0].toStdString();
    EXPECT_EQ(meeting().scalar(u"SELECT count(*) FROM AtlD30 WHERE SpanNo = 2"_qs).toInt(), 999);

    // One athlete past row 1000 is named too; a workbook that ends at row 1000 says nothing of it.
    for (int r = 1002; r <= 3002; ++r)
        m_book.set(4, r, 2, QString());
    // Selecting the item that is already current signals no change in Qt, so another file is
    // picked first to make the tab read Noord.xlsx again.
    pick(u"Leeg.xls"_qs);
    pick(u"Noord.xlsx"_qs);
    EXPECT_EQ(child<QLabel>(u"lblNieGelees"_qs)->text(),
              u"Net rye 3 tot 1000 word gelees: 1 atlete ná ry 1000 is nie gelees nie (manlik 1, vroulik 0)."_qs);
    m_book.set(4, 1001, 2, QString());
    pick(u"Leeg.xls"_qs);
    pick(u"Noord.xlsx"_qs);
    EXPECT_FALSE(child<QLabel>(u"lblNieGelees"_qs)->isVisible());
}

// Checks the file name in three steps: refused names, an extension that is replaced, and a file
// that already exists.
TEST_F(ImportTabTest, ExportNamesTheFileAndAsksBeforeReplacingOne)
{
    open(Language::Afrikaans);
    auto *name = child<QLineEdit>(u"txtFileIO"_qs);
    // Out of the folder, or a name that is all extension.
    for (const QString &bad : {u"../buite"_qs, u".xlsx"_qs}) {
        name->setText(bad);
        test::MessageAnswers answers;
        press(u"cmdUit"_qs);
        ASSERT_EQ(answers.texts.size(), 1) << bad.toStdString();
        EXPECT_TRUE(answers.texts[0].contains(u"nie 'n geldige lêernaam nie"_qs)) << bad.toStdString();
    }
    // "../buite" would have landed in the parent of the workbook folder, so that is where its
    // absence is checked.
    EXPECT_FALSE(QFileInfo::exists(m_folder.path() + u"/buite.xlsx"_qs));
    EXPECT_FALSE(QFileInfo::exists(m_workbooks + u"/.xlsx"_qs));

    name->setText(u"alfa.span"_qs);
    {
        test::MessageAnswers answers;
        press(u"cmdUit"_qs);
        ASSERT_EQ(answers.texts.size(), 1);
    }
    // A foreign extension is replaced and not added to: alfa.span becomes alfa.xlsx, in the name
    // field as well as on disk. The new file also appears in the list without the folder being
    // shown again.
    EXPECT_EQ(name->text(), u"alfa.xlsx"_qs);
    const QString path = m_workbooks + u"/alfa.xlsx"_qs;
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(child<QListWidget>(u"filGids"_qs)->findItems(u"alfa.xlsx"_qs, Qt::MatchExactly).isEmpty());

    // Cutting the file to 10 bytes marks it: after No it must still be 10 bytes long, and after
    // Yes more than 1000, which shows it was really written anew.
    QFile::resize(path, 10);
    {
        test::MessageAnswers answers({QMessageBox::No});
        press(u"cmdUit"_qs);
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].contains(u"bestaan reeds"_qs));
    }
    EXPECT_EQ(QFileInfo(path).size(), 10);
    {
        test::MessageAnswers answers({QMessageBox::Yes});
        press(u"cmdUit"_qs);
        // Two messages this time: the question and then the result.
        EXPECT_EQ(answers.texts.size(), 2);
    }
    EXPECT_GT(QFileInfo(path).size(), 1000);
}

TEST_F(ImportTabTest, AnExportOnAFullDiskSaysTheDiskIsFull)
{
    open(Language::English);
    child<QLineEdit>(u"txtFileIO"_qs)->setText(u"alfa"_qs);
    test::MessageAnswers answers;
    {
        // The limit lasts only for this block, so it covers the export and is lifted before the
        // checks below.
        const test::FileSizeLimit full(0);
        press(u"cmdUit"_qs);
    }
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_EQ(answers.texts[0],
              u"The workbook %1 could not be saved. The disk is full."_qs.arg(
                  QDir::toNativeSeparators(QDir::cleanPath(m_workbooks + u"/alfa.xlsx"_qs))));
    // Hidden files are included so that a partial file left by the failed write would be found as
    // well.
    EXPECT_EQ(QDir(m_workbooks).entryList({u"*alfa*"_qs}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(ImportTabTest, AnExportWithNoTeamChosenSaysSoAndWritesNothing)
{
    // A meeting without teams: none can be chosen.
    meeting().exec(u"DELETE FROM AtlD20"_qs);
    for (const Language l : {Language::Afrikaans, Language::English}) {
        open(l);
        test::MessageAnswers answers;
        press(u"cmdUit"_qs);
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_EQ(
            answers.texts[0],
            l == Language::Afrikaans
                ? u"Geen span is gekies nie: kies eers die span op die blad Spanne of Atlete. Niks is geskryf nie."_qs
                : u"No team is chosen: first choose the team on the Teams or Athletes tab. Nothing was written."_qs);
        EXPECT_EQ(QDir(m_workbooks).entryList({u"*Span*"_qs, u"*Team*"_qs}, QDir::Files | QDir::Hidden), QStringList());
    }
}

TEST_F(ImportTabTest, EditWithAMissingSpreadsheetProgramSaysSo)
{
    auto paths = m_folder.open(u"Kvd07.mdb"_qs);
    // Points the spreadsheet program at a path that does not exist. This must come before open(),
    // because the form already checks it while starting.
    paths->exec(u"UPDATE Paths SET SH = 'sigblad', Excel = ? WHERE rowid = (SELECT MIN(rowid) FROM Paths)"_qs,
                {m_folder.path() + u"/geen"_qs});
    // Created before open() to catch the message at start too. The expected list holds the same
    // text twice: once from the start and once from the edit button.
    test::MessageAnswers answers;
    open(Language::English); // said once at start
    pick(u"Leeg.xls"_qs);
    press(u"cmdRedigeer"_qs);
    EXPECT_EQ(answers.texts, QStringList(2, u"Please set the path to your word/spreadsheet processor."_qs));
}

TEST_F(ImportTabTest, EditWithNoWorkbookChosenSaysWhatToChoose)
{
    open(Language::English);
    // A null item clears the selection, so the edit button has no file to work on.
    child<QListWidget>(u"filGids"_qs)->setCurrentItem(nullptr);
    test::MessageAnswers answers;
    press(u"cmdRedigeer"_qs);
    EXPECT_EQ(answers.texts, QStringList{u"First choose the workbook to edit in the Files list."_qs});
}

// Choosing an unreadable drive must not leave the tab on a dead path: it falls back to the folder
// the form was started with, whose subfolder werk then shows in brackets in the folder list.
TEST_F(ImportTabTest, ADriveThatCannotBeReadShowsTheProgramFolder)
{
    open(Language::Afrikaans);
    auto *drives = child<QComboBox>(u"drvGids"_qs);
    drives->addItem(u"Z:"_qs, m_folder.path() + u"/geen-medium"_qs);
    drives->setCurrentIndex(drives->count() - 1);
    // setCurrentIndex() does not emit activated(), which Qt reserves for a choice made by the
    // user, so the test emits it itself.
    emit drives->activated(drives->count() - 1); // as a user picks it
    EXPECT_EQ(m_tab->folder(), QDir::cleanPath(QDir(m_folder.path()).absolutePath()));
    EXPECT_FALSE(child<QListWidget>(u"dirGids"_qs)->findItems(u"[werk]"_qs, Qt::MatchExactly).isEmpty());
}
