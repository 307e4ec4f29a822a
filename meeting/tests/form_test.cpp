/*
 * Drives the meeting form through its widgets and holds it to what an official sees and what ends
 * up on file. A test opens a form on the fixture's meeting, often after adding rows, finds widgets
 * by object name, clicks or types, and compares grids, status line, messages and tables. Rows
 * written through m_meeting while a form is open play another program on the same file, so their
 * order against the form's reads matters. A MessageAnswers must be in scope before the action that
 * raises a message. Grid rows() counts the header: data rows start at 1, setCurrentCell at 0.
 */
#include "meeting/tests/formfixture.h"

#include "meeting/ui/excelpanel.h"
#include "meeting/ui/helpform.h"
#include "meeting/ui/controls.h"
#include "meeting/ui/meetingform.h"
#include "meeting/ui/roundpages.h"
#include "common/docs/document.h"
#include "common/docs/printcontrol.h"
#include "common/docs/render.h"
#include "common/db/backuptarget.h"
#include "common/db/meetingfile.h"
#include "common/testing/filesizelimit.h"
#include "common/testing/gridkeys.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/namedchild.h"
#include "common/testing/screenreader.h"
#include "common/testing/shots.h"
#include "common/testing/widgetapp.h"
#include "common/sheets/writer.h"
#include "common/ui/formkeys.h"
#include "common/ui/grid.h"
#include "common/docs/document.h"
#include "common/ui/preview/previewform.h"
#include "common/docs/render.h"

#include <QFile>
#include <QFileInfo>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QDir>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <random>

namespace dovrin::meeting::testing {
namespace {

// The warnings Qt logs while one is in scope: a text built with an argument it has no place for.
class LoggedWarnings {
public:
    // Installing the handler returns the one before it, which is held for the destructor to put
    // back. The list is emptied here because it is static and would otherwise still hold what an
    // earlier object caught.
    LoggedWarnings() : m_was(qInstallMessageHandler(keep)) { kept().clear(); }
    ~LoggedWarnings() { qInstallMessageHandler(m_was); }
    // The lead goes into a regular expression as it stands, anchored to the start of the message,
    // so a lead with characters such as brackets or dots would have to be escaped by the caller.
    QStringList startingWith(const QString &lead) const { return kept().filter(QRegularExpression(u'^' + lead)); }

private:
    // Shared by all objects of the class, since Qt's message handler is a plain function and
    // cannot reach an object. Two of them in scope at once would therefore write to one list, and
    // the inner one would empty it.
    static QStringList &kept()
    {
        static QStringList warnings;
        return warnings;
    }
    // Takes the place of the former handler and does not pass anything on: while an object is in
    // scope, warnings go to the list and messages of other types are dropped.
    static void keep(QtMsgType type, const QMessageLogContext &, const QString &message)
    {
        if (type == QtWarningMsg)
            kept() << message;
    }
    QtMessageHandler m_was;
};

class FormTest : public FormFixture {
protected:
    // Screenshots for a person to look at, when DOVRIN_SHOTS names a folder.
    void shoot(QWidget *f, const QString &name) { test::shoot(f, name + u".png"_qs); }
    // Does nothing unless test::shotPath gives a path, so the tests can call it without a
    // condition and leave no files behind on an ordinary run.
    void shootPdf(const docs::Document &document, const QString &name)
    {
        if (const QString path = test::shotPath(name + u".pdf"_qs); !path.isEmpty())
            docs::writePdf(document, path);
    }
    /// Two semi-finals of the 100m (item 5) run, with eight lanes to a heat: 1001 and 2001 in heat 1,
    /// 1002 and 2002 in heat 2, each heat won by its first.
    void semiFinalsRun()
    {
        // The semi-final has to be on the programme before anyone is entered at level 2. It
        // becomes item 5 after the fixture's four, and the tests that call this open it with
        // goToItem(5).
        semiFinalAdded();
        m_meeting->exec(u"UPDATE AtlD95 SET B100 = 8"_qs);
        int i = 0;
        // i runs 0 to 3 and gives all the values. 1001 gets heat 1, lane 4, 12.0 and place 1; 2001
        // heat 1, lane 5, 13.0 and place 2; 1002 heat 2, lane 4, 14.0 and place 1; 2002 heat 2,
        // lane 5, 15.0 and place 2. So 2001 is faster than the winner of heat 2, which lets a test
        // tell a draw by place from one by time.
        for (long long a : {1001, 2001, 1002, 2002}) {
            enter(a, m_100m, 1 + i / 2, 4 + i % 2, 2);
            m_meeting->exec(
                u"UPDATE AtlD37 SET Pres = ?, Plek = ?, Tpnt = ?, Pnt = ? WHERE Nommer = ? AND Uvlak = 2"_qs,
                {12.0 + i, 1 + i % 2, 800 - i, 5 - i, a});
            ++i;
        }
    }
};

// Takes one form per language through three presses of the place button: one odd mark refused, two
// refused, then one confirmed. Nothing is stored along the way, so the second language starts from
// the same file.
TEST_F(FormTest, AMarkBeyondThePointsTableIsPlacedOnlyOnceTheOfficialConfirmsIt)
{
    enter(1001, m_100m, 1, 4);
    enter(2001, m_100m, 1, 5);
    for (Language l : {Language::English, Language::Afrikaans}) {
        auto f = form(l);
        find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
        find<QPushButton>(f.get(), "cmdLeesAlmal")->click();
        auto *entries = find<ui::Grid>(f.get(), "flxInvoer");
        ASSERT_EQ(entries->rows(), 3);
        entries->setTextMatrix(1, entryColumn::Performance, u"4.10"_qs); // 4:10 typed with a point
        entries->setTextMatrix(2, entryColumn::Performance, u"12.3"_qs);
        const QString athlete = entries->textMatrix(1, entryColumn::Athlete).trimmed();
        {
            // Put in scope before the button is pressed so that it catches a question built with
            // more arguments than its text has places for; Qt only logs that, and the text would
            // still look plausible.
            const LoggedWarnings warnings;
            test::MessageAnswers answers({QMessageBox::No});
            find<QPushButton>(f.get(), "cmdPlaas")->click();
            EXPECT_EQ(warnings.startingWith(u"QString::arg"_qs), QStringList());
            ASSERT_EQ(answers.texts.size(), 1);
            EXPECT_TRUE(answers.texts[0].contains(athlete + u": 4.10"_qs)) << answers.texts[0].toStdString();
            EXPECT_TRUE(answers.texts[0].startsWith(
                l == Language::English
                    ? u"This performance lies beyond the points table (1300 points); was it typed"_qs
                    : u"Hierdie prestasie lê buite die punte-tabel (1300 punte); is dit reg getik?"_qs))
                << answers.texts[0].toStdString();
            // No leaves the whole placing undone: the row has its mark still, but no place.
            EXPECT_EQ(entries->textMatrix(1, entryColumn::Place), u"");
        }
        {
            // Several such marks are spoken of as several.
            entries->setTextMatrix(2, entryColumn::Performance, u"4.20"_qs);
            // The current cell is moved to the second athlete's name first. Otherwise the later
            // check that No leads back to row 1 and its performance could pass without the form
            // having moved anything.
            entries->setCurrentDataRow(2, entryColumn::Athlete);
            test::MessageAnswers answers({QMessageBox::No});
            find<QPushButton>(f.get(), "cmdPlaas")->click();
            ASSERT_EQ(answers.texts.size(), 1);
            EXPECT_TRUE(answers.texts[0].startsWith(
                l == Language::English
                    ? u"These 2 performances lie beyond the points table (1300 points); were they typed as meant?"_qs
                    : u"Hierdie 2 prestasies lê buite die punte-tabel (1300 punte); is hulle reg getik?"_qs))
                << answers.texts[0].toStdString();
            // Enter leaves them unplaced, and No goes back to the first of them to be mended.
            EXPECT_EQ(answers.defaults, QStringList{l == Language::English ? u"&No"_qs : u"&Nee"_qs});
            EXPECT_EQ(entries->currentDataRow(), 1);
            EXPECT_EQ(entries->currentColumn(), entryColumn::Performance);
            // Row 2 gets an ordinary time again, so the last press asks about the 4.10 in row 1
            // alone.
            entries->setTextMatrix(2, entryColumn::Performance, u"12.3"_qs);
        }
        test::MessageAnswers answers({QMessageBox::Yes});
        find<QPushButton>(f.get(), "cmdPlaas")->click();
        EXPECT_EQ(answers.texts.size(), 1);
        EXPECT_EQ(entries->textMatrix(1, entryColumn::Performance), u"4.10");
        // Once confirmed the mark counts like any other: 4.10 is less than 12.30, so its row
        // stands first with place 1 and the mark is kept as typed.
        EXPECT_EQ(entries->textMatrix(1, entryColumn::Place), u"1");
    }
}

// Guards the size of things at a mass start: the accessible table, the length of the question and
// the number of indexes the model keeps track of must all stay within bounds with 600 rows and 200
// odd marks.
TEST_F(FormTest, AnItemOfSixHundredRowsWithAScreenReaderRunningAsksAboutAFewMarksAndFitsTheScreen)
{
    // One heat of six hundred (a mass start): the first of every three typed beyond the table.
    {
        test::MeetingBuilder b(*m_meeting);
        // Starts at 3 because team 1 has athletes 1 and 2 already. An athlete's number in the
        // entries is the team times 1000 plus the number in the team, so these become 1003 to
        // 1600.
        for (int i = 3; i <= 600; ++i)
            b.athlete(1, i, u"Naam%1"_qs.arg(i), u"Van%1"_qs.arg(i), u"S"_qs, 14);
        b.commit();
    }
    for (int i = 0; i < 600; ++i)
        enter(1001 + i, m_100m, 1, 1 + i);
    // The remainder by 3 picks 1003, 1006 and so on up to 1600, which is (1600 - 1003) / 3 + 1 =
    // 200 athletes with 4.1. The others get between 12.00 and 12.89, so a limit of 5 separates the
    // two groups below.
    m_meeting->exec(
        u"UPDATE AtlD37 SET Pres = CASE WHEN Nommer % 3 = 1 THEN 4.1 ELSE 12 + (Nommer % 90) / 100.0 END"_qs);
    // A fatal assertion inside a called function returns from that function only. The macro stops
    // the test here if the screen reader could not be started, instead of letting the accessible
    // checks run without one.
    ASSERT_NO_FATAL_FAILURE(test::startScreenReader());
    auto f = form(Language::Afrikaans);
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    find<QPushButton>(f.get(), "cmdLeesAlmal")->click();
    auto *entries = find<ui::Grid>(f.get(), "flxInvoer");
    ASSERT_EQ(entries->rows(), 601);
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(entries);
    int shown = 0;
    // Counted from the grid rather than written as a number, because which columns are hidden
    // depends on the item; the accessible table must offer cells for the visible ones alone, the
    // header row included.
    for (int c = 0; c < entries->cols(); ++c)
        shown += entries->isColumnHidden(c) ? 0 : 1;
    EXPECT_EQ(grid->childCount(), 601 * shown);
    // Reads every child as a screen reader would. This has to come before the check on tracked
    // indexes at the end, which is there to show that reading cells does not leave the model an
    // index to keep up to date for each of them.
    test::readAllChildren(grid);
    // Gathered before the place button is pressed, as placing may put the rows in another order.
    // The list is in grid order and in the wording of the message, so it can be compared with both
    // the short text and the full details.
    QStringList beyond;
    for (int r = 1; r <= 600; ++r)
        if (leadingNumber(entries->textMatrix(r, entryColumn::Performance)) < 5)
            beyond << entries->textMatrix(r, entryColumn::Athlete).trimmed() + u": "_qs
                    + entries->textMatrix(r, entryColumn::Performance).trimmed();
    ASSERT_EQ(beyond.size(), 200);
    test::MessageAnswers answers({QMessageBox::Yes});
    int height = 0;
    // The hook sees the message box while it exists; by the time click returns it is gone, so its
    // height has to be taken here.
    answers.seen = [&](QMessageBox *box) { height = box->sizeHint().height(); };
    find<QPushButton>(f.get(), "cmdPlaas")->click();
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(answers.texts[0].startsWith(u"Hierdie 200 prestasies lê buite die punte-tabel"_qs));
    EXPECT_EQ(answers.texts[0].count(u'\n'), 4 + 8); // the lead, eight athletes, the count of the rest, the question
    // The eighth athlete is the last one named, followed at once by the count of the rest: 200 - 8
    // = 192. The full list of 200 must then be in the details, where it does not add to the height
    // of the box.
    EXPECT_TRUE(answers.texts[0].contains(beyond[7] + u"\n... en nog 192 (sien Besonderhede)"_qs))
        << answers.texts[0].toStdString();
    EXPECT_EQ(answers.details[0], beyond.join(u'\n'));
    EXPECT_LE(height, 728);
    EXPECT_EQ(entries->textMatrix(1, entryColumn::Place), u"1"_qs);
    EXPECT_LE(test::trackedIndexes(entries->model()), 4); // the current cell's and the selection's
}

// With Opening::AfterFirstPaint the constructor leaves the pages disabled and the item list at its
// header row. The reading follows from the event loop after the window is shown, which is why the
// form is built here directly and not by form().
TEST_F(FormTest, AtAProgramsStartTheMeetingIsReadOnceTheWindowHasPainted)
{
    enter(1001, m_100m, 1, 4);
    // A widget cannot be made before the application object exists, and this test does not get one
    // by way of form().
    test::app();
    MeetingForm f(ui::ModuleStart{m_folder.path(), Language::Afrikaans, u"Eienaar"_qs}, nullptr,
                  ui::Opening::AfterFirstPaint);
    auto *tabs = find<QTabWidget>(&f, "TabHoof");
    auto *items = find<ui::Grid>(&f, "flxILys");
    EXPECT_FALSE(tabs->isEnabled());
    EXPECT_EQ(items->rows(), 1);
    f.resize(1300, 800);
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    // Exposure alone does not mean that the meeting has been read, so the test goes on turning the
    // event loop until the pages are enabled. Then the list holds the header and four items, hence
    // 5.
    ASSERT_TRUE(QTest::qWaitFor([&] { return tabs->isEnabled(); }));
    EXPECT_EQ(items->rows(), 5);
    EXPECT_EQ(find<QLabel>(&f, "lblMeet")->text(), f.session().data.settings.caption());
}

// A meeting file that is not there is told with its name; the pages stay off and no meeting is named.
TEST_F(FormTest, AMeetingFileThatCannotBeOpenedIsToldAndThePagesStayOff)
{
    // The pointer to the active meeting file lies in Kvd03.mdb of the program's folder. It is
    // written before the form is opened, since the form follows it while it is being made.
    db::writeMeetingFilePointer(*m_folder.open(u"Kvd03.mdb"_qs), m_folder.path() + u"elsewhere/"_qs, u"Gone.mdb"_qs);
    test::app();
    // In scope before form(), because the message comes up during opening, when there is no form
    // yet to press anything on.
    test::MessageAnswers answers;
    auto f = form(Language::English);
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(answers.texts[0].contains(u"Gone.mdb"_qs)) << answers.texts[0].toStdString();
    EXPECT_FALSE(find<QTabWidget>(f.get(), "TabHoof")->isEnabled());
    EXPECT_EQ(find<QLabel>(f.get(), "lblMeet")->text(), u""_qs);
}

// One item from typing to file: a decimal comma is accepted and shown as 12.30, placing reorders
// the rows, storing writes the results and the completed mark, and the jump box then leaves the
// item.
TEST_F(FormTest, AnOfficialTypesPlacesAndSavesAnItem)
{
    enter(1001, m_100m, 1, 4);
    enter(2001, m_100m, 1, 5);
    auto f = form(Language::Afrikaans);
    auto *tabs = find<QTabWidget>(f.get(), "TabHoof");
    auto *items = find<ui::Grid>(f.get(), "flxILys");
    EXPECT_EQ(items->rows(), 5);
    // The list shows the name of the event, looked up by the item's Tabel as an index into the
    // definitions. Both sides come from the session, so the test does not depend on the wording.
    EXPECT_EQ(items->textMatrix(1, 5).trimmed(), f->session().itemDefinitions[f->session().items[0].Tabel].Afr);
    tabs->setCurrentIndex(1);
    find<QPushButton>(f.get(), "cmdLeesAlmal")->click();
    auto *entries = find<ui::Grid>(f.get(), "flxInvoer");
    ASSERT_EQ(entries->rows(), 3);
    entries->setTextMatrix(1, entryColumn::Performance, u"12,3"_qs); // as the official types it
    entries->setTextMatrix(2, entryColumn::Performance, u"11.95"_qs);
    EXPECT_EQ(entries->textMatrix(1, entryColumn::Performance), u"12.30");
    find<QPushButton>(f.get(), "cmdPlaas")->click();
    // Placing sorts the grid by result. Row 1 held 12.30 a moment ago and now holds 2001's 11.95;
    // code that keeps a row number across this button would point at another athlete.
    EXPECT_EQ(entries->textMatrix(1, entryColumn::Place), u"1");
    EXPECT_EQ(entries->textMatrix(1, entryColumn::Performance), u"11.95");
    shoot(f.get(), u"capture-af"_qs);
    find<QPushButton>(f.get(), "cmdStoor")->click();
    EXPECT_FALSE(f->session().hasUnsavedChanges());
    // The table holds numbers, so 12.30 on the grid is 12.3 here. The rows come back with 1001
    // first, whatever order the grid was sorted into.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs, u"Plek"_qs}),
              (QStringList{u"1001|12.3|2"_qs, u"2001|11.95|1"_qs}));
    EXPECT_EQ(f->statusText(), u"2 uitslae van item 1 gestoor");
    // The status line is put into the other language after the fact, with its counts kept. The
    // form therefore has to remember what was said and with which values, not just the finished
    // text.
    f->switchLanguage();
    EXPECT_EQ(f->statusText(), u"2 results of event 1 stored");
    f->switchLanguage();
    // Storing results also marks the item as completed: X in the table and, without reading the
    // list again by hand, in column 7 of the item list.
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Invoer"_qs}).first(), u"X");
    EXPECT_EQ(items->textMatrix(1, 7), u"X");

    // The jump box finds the typed item number.
    find<QLineEdit>(f.get(), "txtAan")->setText(u"4"_qs);
    find<QPushButton>(f.get(), "cmdVolgende2")->click();
    EXPECT_EQ(f->session().currentItemRow, 4);
    // A number not on the programme is told, and the item worked on stays.
    find<QLineEdit>(f.get(), "txtAan")->setText(u"9"_qs);
    {
        test::MessageAnswers answers;
        find<QPushButton>(f.get(), "cmdVolgende2")->click();
        EXPECT_EQ(answers.texts, QStringList{u"Daar is geen item met die nommer nie."_qs});
    }
    EXPECT_EQ(f->session().currentItemRow, 4);
    tabs->setCurrentIndex(0);
    shoot(f.get(), u"itemlist-af"_qs);
}

// A tie is first given places 2 and 3 and 1 point for the last. The official evens it out by
// typing into the cells, so this test uses real clicks and keys instead of setting texts, and
// needs the form to be shown.
TEST_F(FormTest, AnOfficialSetsTheSharedPlaceAndPointsOfATieByHand)
{
    enter(1001, m_100m, 1, 4);
    enter(1002, m_100m, 1, 5);
    enter(2001, m_100m, 1, 3);
    auto f = form(Language::Afrikaans);
    f->show();
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    find<QPushButton>(f.get(), "cmdLeesAlmal")->click();
    auto *entries = find<ui::Grid>(f.get(), "flxInvoer");
    ASSERT_EQ(entries->rows(), 4);
    // The order of the rows before placing is not assumed. Each row's number decides its time:
    // 12.00 for 2001 and 12.20 for the other two, who tie.
    for (int r = 1; r <= 3; ++r)
        entries->setTextMatrix(r, entryColumn::Performance,
                               entries->textMatrix(r, entryColumn::Number) == u"2001" ? u"12.00"_qs : u"12.20"_qs);
    find<QPushButton>(f.get(), "cmdPlaas")->click();
    ASSERT_EQ(entries->textMatrix(3, entryColumn::Place), u"3"); // the tie is placed 2 and 3 first
    ASSERT_EQ(entries->textMatrix(3, entryColumn::PlacePoints), u"1");

    // The grid's rows start at 1 below the header while the model's start at 0, hence row - 1.
    // visualRect gives coordinates in the viewport, which is where the clicks must be sent.
    const auto cellCentre = [entries](int row, int col) {
        return entries->visualRect(entries->model()->index(row - 1, col)).center();
    };
    // Gives the open cell editor or null. The visibility test matters since the grid may still
    // have line edits as children that are no longer in use.
    const auto openEditor = [entries] {
        for (QLineEdit *e : entries->findChildren<QLineEdit *>())
            if (e->isVisible())
                return e;
        return static_cast<QLineEdit *>(nullptr);
    };
    // Click a cell and type into it, as the official does.
    const auto typeInto = [&](int row, int col, const QString &text) {
        // The click chooses the cell, the first key opens its editor and becomes its first
        // character, and the rest goes to the editor itself. The event loop is turned afterwards
        // because Enter commits the cell through it. An assertion that fails in here leaves the
        // lambda only, not the test.
        QTest::mouseClick(entries->viewport(), Qt::LeftButton, {}, cellCentre(row, col));
        ASSERT_EQ(entries->currentColumn(), col);
        QTest::keyClick(entries, text.at(0).toLatin1());
        ASSERT_NE(openEditor(), nullptr);
        QTest::keyClicks(openEditor(), text.mid(1));
        QTest::keyClick(openEditor(), Qt::Key_Return);
        QCoreApplication::processEvents();
    };
    // After these three edits both tied athletes have place 2 and 2 points, in place of places 2
    // and 3. Typing points must not make the form work the places out afresh.
    typeInto(3, entryColumn::Place, u"2"_qs);
    typeInto(2, entryColumn::PlacePoints, u"2"_qs);
    typeInto(3, entryColumn::PlacePoints, u"2"_qs);
    // A second double-click on the points edits the points again, not the time.
    QTest::mouseDClick(entries->viewport(), Qt::LeftButton, {}, cellCentre(3, entryColumn::PlacePoints));
    // The editor that a double-click opens must hold the points, 2, and not the 12.20 of the
    // performance column. Escape then closes it without a change, so the next edit starts from the
    // same value.
    ASSERT_NE(openEditor(), nullptr);
    EXPECT_EQ(openEditor()->text(), u"2");
    QTest::keyClick(openEditor(), Qt::Key_Escape);
    {
        // A time typed into the points is refused, naming the athlete, in the form's language.
        test::MessageAnswers answers;
        typeInto(3, entryColumn::PlacePoints, u"3:00"_qs);
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].contains(u"kan nie in Punte staan nie")) << answers.texts[0].toStdString();
        EXPECT_TRUE(answers.texts[0].contains(entries->textMatrix(3, entryColumn::Athlete)));
    }
    // The refused text leaves no trace: the points are what they were, and neither tied time has
    // been replaced by the 3:00.
    EXPECT_EQ(entries->textMatrix(3, entryColumn::PlacePoints), u"2");
    EXPECT_EQ(entries->textMatrix(3, entryColumn::Performance), u"12.20");
    EXPECT_EQ(entries->textMatrix(2, entryColumn::Performance), u"12.20");

    find<QPushButton>(f.get(), "cmdStoor")->click();
    // The shared place and points reach the file for both athletes as typed, and the winner keeps
    // place 1 and 5 points.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs, u"Plek"_qs, u"Pnt"_qs, u"Rk"_qs}),
              (QStringList{u"1001|12.2|2|2.0|"_qs, u"1002|12.2|2|2.0|"_qs, u"2001|12.0|1|5.0|"_qs}));
}

// 99999 seconds is more than the 86400 of a day, which is where the form draws the line for a
// time. The text is refused twice, on being typed and again on saving, so an official who closes
// the first message still cannot store it.
TEST_F(FormTest, AnAbsurdResultIsRefusedNamingTheAthleteAndWhyInTheFormsLanguage)
{
    enter(1001, m_100m, 1, 4);
    enter(2001, m_100m, 1, 5);
    for (const Language l : {Language::Afrikaans, Language::English}) {
        auto f = form(l);
        find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
        find<QPushButton>(f.get(), "cmdLeesAlmal")->click();
        auto *entries = find<ui::Grid>(f.get(), "flxInvoer");
        test::MessageAnswers answers;
        entries->setTextMatrix(2, entryColumn::Performance, u"99999"_qs);
        ASSERT_EQ(answers.texts.size(), 1);
        // The message begins with the athlete as the grid shows him, so that a refusal among many
        // rows can be matched to one of them.
        EXPECT_TRUE(answers.texts[0].startsWith(entries->textMatrix(2, entryColumn::Athlete)))
            << answers.texts[0].toStdString();
        EXPECT_TRUE(answers.texts[0].contains(l == Language::English ? u"too large: a time must be shorter than a day"
                                                                     : u"te groot: 'n tyd moet korter as 'n dag wees"))
            << answers.texts[0].toStdString();
        // A save refuses it again and takes the keys back to the mark, wherever they stood.
        entries->setCurrentDataRow(1, entryColumn::Athlete);
        find<QPushButton>(f.get(), "cmdStoor")->click();
        // The list of texts has grown from 1 to 2: the save told the same thing again. The current
        // cell was put on row 1 just before, so that landing on row 2 shows a real move.
        EXPECT_EQ(answers.texts.size(), 2);
        EXPECT_EQ(entries->currentDataRow(), 2);
        EXPECT_EQ(entries->currentColumn(), int(entryColumn::Performance));
    }
}

// The form compares what it read, what was typed and what is on file now. A value changed by
// someone else since the read makes the save ask instead of overwriting.
TEST_F(FormTest, AConflictingSaveNamesTheAthleteAndBothValuesInTheFormsLanguage)
{
    enter(1001, m_100m, 1, 4);
    enter(2001, m_100m, 1, 5);
    auto f = form(Language::Afrikaans);
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    find<QPushButton>(f.get(), "cmdLeesAlmal")->click();
    auto *entries = find<ui::Grid>(f.get(), "flxInvoer");
    ASSERT_EQ(entries->rows(), 3);
    int row = 1;
    // Finds the grid row of 2001 through the session. Entrants are counted from 0 and grid rows
    // from 1, so row r belongs to entrants[r - 1]. If the number is missing, row ends equal to
    // rows().
    while (row < entries->rows() && f->session().entrants[size_t(row - 1)].number != 2001)
        ++row;
    const QString athlete = entries->textMatrix(row, entryColumn::Athlete).trimmed();
    entries->setTextMatrix(row, entryColumn::Performance, u"12.6"_qs);
    // Must come after the form has read the entries and before the save. Done earlier it would
    // simply be read, and there would be no conflict.
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 12.4 WHERE Nommer = 2001"_qs); // another program, meanwhile
    test::MessageAnswers answers;
    // This question has its own buttons rather than standard ones, so the answer is given by a
    // name for the button.
    answers.press = u"cancel"_qs;
    find<QPushButton>(f.get(), "cmdStoor")->click();
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(answers.texts[0].contains(u"2001 "_qs + athlete + u", Pres: op lêer \"12.4\", u s'n \"12.6"_qs))
        << answers.texts[0].toStdString();
    // The captions arrive in one string with a bar between them. They are sorted because the test
    // is about which buttons are offered, not about the order in which they stand.
    QStringList buttons = answers.buttons[0].split(u'|');
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{u"&Behou hulle s'n"_qs, u"&Kanselleer"_qs, u"&Oorskryf"_qs}));
    EXPECT_TRUE(f->session().hasUnsavedChanges()); // cancelled: nothing written, the typed time stays
    // The file still has the other program's 12.4 and the form still counts its own 12.6 as
    // unsaved, so the official can save again and choose otherwise.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs}).last(), u"2001|12.4"_qs);
}

// "Behou hulle s'n" after another program moved an athlete: the message says in words what was not
// stored where; the table is named in its details only.
TEST_F(FormTest, KeepingTheirsNamesTheAthleteNotStoredAndTheTableOnlyInTheDetails)
{
    enter(1001, m_100m, 1, 4);
    enter(2001, m_100m, 1, 5);
    for (Language l : {Language::Afrikaans, Language::English}) {
        // Puts 2001 back in lane 5 without a time, because the pass for the language before has
        // left him in lane 7. The form must open after this, as it has to know the old lane.
        m_meeting->exec(u"UPDATE AtlD37 SET Baan = 5, Pres = 0 WHERE Nommer = 2001"_qs);
        auto f = form(l);
        find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
        find<QPushButton>(f.get(), "cmdLeesAlmal")->click();
        auto *entries = find<ui::Grid>(f.get(), "flxInvoer");
        ASSERT_EQ(entries->rows(), 3);
        // Both rows are typed so that the save has one row it can store and one that it cannot.
        // Which athlete stands in row 1 is not assumed, and so the time of 1001 is later checked
        // as more than 12.0 and not as an exact value.
        for (int row = 1; row < entries->rows(); ++row)
            entries->setTextMatrix(row, entryColumn::Performance, row == 1 ? u"12.6"_qs : u"12.8"_qs);
        m_meeting->exec(u"UPDATE AtlD37 SET Baan = 7 WHERE Nommer = 2001"_qs); // another program's draw
        test::MessageAnswers answers;
        answers.press = u"keepTheirs"_qs;
        find<QPushButton>(f.get(), "cmdStoor")->click();
        // Two messages in a row: the first is the question about the conflict, answered with
        // keepTheirs; the second, looked at below, tells what could not be stored.
        ASSERT_EQ(answers.texts.size(), 2) << answers.texts.join(u"; "_qs).toStdString();
        const QString &said = answers.texts[1];
        EXPECT_TRUE(said.contains(u"2001 "_qs)) << said.toStdString();
        EXPECT_TRUE(said.contains(l == Language::Afrikaans ? u"is nie by die uitslae van "_qs
                                                           : u"was not stored with the results in "_qs))
            << said.toStdString();
        EXPECT_FALSE(said.contains(u"AtlD"_qs)) << said.toStdString();
        EXPECT_TRUE(answers.details[1].contains(u"AtlD37"_qs)) << answers.details[1].toStdString();
        // 2001's moved row keeps its 0.0, while the time of 1001 was stored all the same. One
        // athlete who cannot be stored does not hold back the others.
        EXPECT_EQ(m_meeting->scalar(u"SELECT Pres FROM AtlD37 WHERE Nommer = 2001"_qs).toDouble(), 0.0);
        EXPECT_GT(m_meeting->scalar(u"SELECT Pres FROM AtlD37 WHERE Nommer = 1001"_qs).toDouble(), 12.0);
    }
}

// The timing chosen on the item list is the capture page's too; a hand time typed after it reads up
// to the tenth, an electronic one as typed.
TEST_F(FormTest, TheTimingChosenOnEitherPageReadsTheTimesTypedAfter)
{
    enter(1001, m_100m, 1, 4);
    auto f = form(Language::Afrikaans);
    f->show();
    // Builds an object name from a stem and a number, as the item list and the capture page each
    // have three buttons numbered 0 to 2 for the same choice.
    const auto option = [&](const char *name, int i) {
        return find<QRadioButton>(f.get(), qPrintable(QString::fromLatin1(name) + QString::number(i)));
    };
    EXPECT_TRUE(option("OptHET", 0)->isChecked()) << "electronic until chosen otherwise";
    EXPECT_EQ(int(f->session().timing), 0);
    // Starts from 0, so the order 1, 2, 0 makes each click a change and ends on electronic timing
    // again. After each one the button of the other page and the session must agree with it.
    for (int i : {1, 2, 0}) {
        option("OptHET", i)->click();
        EXPECT_TRUE(option("optTyd", i)->isChecked()) << i;
        EXPECT_EQ(int(f->session().timing), i);
    }
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    find<QPushButton>(f.get(), "cmdLeesAlmal")->click();
    auto *entries = find<ui::Grid>(f.get(), "flxInvoer");
    // The same 12.31 is typed under both timings. By hand it is taken up to the next tenth, 12.40;
    // electronically it stays 12.31. Typing it anew is what applies the timing, so the cell is
    // filled again after the choice.
    for (const auto &[timing, shown] : {std::pair{1, u"12.40"}, std::pair{0, u"12.31"}}) {
        option("optTyd", timing)->click();
        ASSERT_TRUE(test::typeIntoCell(entries, 1, entryColumn::Performance, u"12.31"_qs));
        EXPECT_EQ(entries->textMatrix(1, entryColumn::Performance), QString::fromUtf16(shown)) << timing;
    }
}

// Item 2 is the long jump, the event here whose results carry a wind reading; its column must
// therefore not be hidden.
TEST_F(FormTest, EnglishShowsTheSameFormAndTheWindColumnForLongJump)
{
    enter(1001, m_longJump, 1, 1);
    auto f = form(Language::English);
    EXPECT_EQ(f->windowTitle(), u"Dovrin Sport - During the Meeting");
    EXPECT_TRUE(f->goToItem(2));
    auto *entries = find<ui::Grid>(f.get(), "flxInvoer");
    EXPECT_FALSE(entries->isColumnHidden(entryColumn::Wind));
    EXPECT_EQ(find<QPushButton>(f.get(), "cmdStoor")->text(), u"&Save");
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    find<QPushButton>(f.get(), "cmdETyd")->click();
    f->show();
    shoot(f.get(), u"capture-en"_qs);
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(0);
    shoot(f.get(), u"itemlist-en"_qs);
}

// The records frame stands beside the grids while a record set is active, one row to a set; with none
// active it is gone.
TEST_F(FormTest, TheRecordsFrameShowsTheActiveSetsOnly)
{
    // Each pass names the sets to switch off and the rows that should be left of the two: none off
    // leaves 2, set 2 off leaves 1, both off leaves 0.
    for (const auto &[inactive, rows] : {std::pair{u"", 2}, std::pair{u"2", 1}, std::pair{u"1, 2", 0}}) {
        // The 0 at the head of the list keeps the SQL whole when nothing is named: the empty case
        // becomes IN (0), and "1, 2" becomes IN (0, 1, 2). The form is opened after the change, so
        // it reads the sets as they now are.
        m_meeting->exec(u"UPDATE AtlD61 SET Aktief = CASE WHEN Verw IN (0%1) THEN 0 ELSE 1 END"_qs.arg(
            QString::fromUtf16(inactive).isEmpty() ? QString() : u", "_qs + QString::fromUtf16(inactive)));
        auto f = form(Language::Afrikaans);
        f->show();
        find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
        // The frame vanishes altogether with no active set, while its grid still has the header
        // row, hence rows + 1 in the next check.
        EXPECT_EQ(find<QWidget>(f.get(), "fraRekords")->isVisible(), rows > 0) << rows;
        EXPECT_EQ(find<ui::Grid>(f.get(), "flxRekords")->rows(), rows + 1);
    }
}

// "Vorige" and "Volgende" walk the list from end to end and stop there; the number box offers the item
// after the one shown, the last offering itself.
TEST_F(FormTest, PreviousAndNextWalkTheItemsFromEndToEnd)
{
    auto f = form(Language::Afrikaans);
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    auto *jump = find<QLineEdit>(f.get(), "txtAan");
    // After a move to row r the jump box must offer r + 1, but not past the fourth and last item:
    // at row 3 it offers 4, and at row 4 it still offers 4.
    const auto press = [&](const char *button, int row) {
        find<QPushButton>(f.get(), button)->click();
        EXPECT_EQ(f->session().currentItemRow, row) << button;
        EXPECT_EQ(jump->text(), QString::number(std::min(row + 1, 4))) << button << " to " << row;
    };
    ASSERT_EQ(f->session().currentItemRow, 1);
    // Already on the first item, so this press must stay there. The extra press of Next after the
    // loop does the same at the other end of the list.
    press("cmdVorige", 1);
    for (int row = 2; row <= 4; ++row)
        press("cmdVolgende", row);
    press("cmdVolgende", 4);
    for (int row = 3; row >= 1; --row)
        press("cmdVorige", row);
}

// Goes through Cancel and Save, first by the Next button and then by way of the item list. Both
// routes have to ask while a typed result is not yet on file.
TEST_F(FormTest, MovingOnWithUnsavedResultsAsksFirst)
{
    enter(1001, m_100m, 1, 4);
    auto f = form(Language::Afrikaans);
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    find<QPushButton>(f.get(), "cmdLeesAlmal")->click();
    find<ui::Grid>(f.get(), "flxInvoer")->setTextMatrix(1, entryColumn::Performance, u"12.5"_qs);
    {
        test::MessageAnswers answers({QMessageBox::Cancel});
        find<QPushButton>(f.get(), "cmdVolgende")->click();
        EXPECT_TRUE(answers.buttons.value(0).contains(u"&Moenie stoor nie")) << answers.buttons.value(0).toStdString();
    }
    EXPECT_EQ(f->session().currentItemRow, 1); // cancelled: still there, still unsaved
    EXPECT_TRUE(f->session().hasUnsavedChanges());
    {
        test::MessageAnswers answers({QMessageBox::Save});
        // Save both stores and moves on: the item changes to row 2 and the 12.5 is found in the
        // table.
        find<QPushButton>(f.get(), "cmdVolgende")->click();
    }
    EXPECT_EQ(f->session().currentItemRow, 2);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs}), QStringList{u"1001|12.5"_qs});

    // The same through the item list, as a click or an arrow key moves it.
    f->goToItem(1);
    find<ui::Grid>(f.get(), "flxInvoer")->setTextMatrix(1, entryColumn::Performance, u"12.4"_qs);
    {
        test::MessageAnswers answers({QMessageBox::Save});
        // setCurrentCell counts from 0, so row 2 here is the third item, and the session must end
        // up on item row 3.
        find<ui::Grid>(f.get(), "flxILys")->setCurrentCell(2, 1);
    }
    EXPECT_EQ(f->session().currentItemRow, 3);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs}), QStringList{u"1001|12.4"_qs});
}

// Ticking chkDet brings up the button for the attempts and hides the jump box. The attempts then
// have their own unsaved state, beside that of the item, and are guarded when the athlete changes.
TEST_F(FormTest, AnOfficialStoresAThrowersAttemptsAndIsAskedBeforeTheyAreLeft)
{
    enter(1001, m_shot, 1, 1);
    enter(2001, m_shot, 1, 2);
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 9.5"_qs);
    auto f = form(Language::Afrikaans);
    f->show();
    ASSERT_TRUE(f->goToItem(4));
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    auto *fullData = find<QPushButton>(f.get(), "cmdDet");
    EXPECT_FALSE(fullData->isVisible());
    find<QCheckBox>(f.get(), "chkDet")->setChecked(true);
    EXPECT_TRUE(fullData->isVisible());
    EXPECT_FALSE(find<QLineEdit>(f.get(), "txtAan")->isVisible());

    auto *entries = find<ui::Grid>(f.get(), "flxInvoer");
    // The panel opens for the athlete of the current row, so the row is chosen before the button
    // is pressed; his number is kept for comparing with the table.
    entries->setCurrentDataRow(1, 0);
    const long long first = f->session().entrants.at(0).number;
    fullData->click();
    auto *panel = find<QWidget>(f.get(), "fraDet");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(find<QLabel>(f.get(), "lblAtl")->text(), entryText(f->session(), 0, EntrantText::Athlete));
    auto *attempts = find<ui::Grid>(f.get(), "flxDet");
    // Six attempts of mixed kinds: distances, an X and a dash. They are stored as text, exactly as
    // typed, which is why 10.40 keeps its last 0 in the table below.
    const QStringList marks{u"9.81"_qs, u"X"_qs, u"10.02"_qs, u"10.40"_qs, u"-"_qs, u"10.11"_qs};
    for (int i = 1; i <= 6; ++i)
        attempts->setTextMatrix(i, 1, marks[i - 1]);
    shoot(f.get(), u"attempts-af"_qs);
    {
        // Typed attempts are not dropped by moving to the next athlete unasked.
        test::MessageAnswers answers({QMessageBox::Cancel});
        // Cancel must undo the move as far as the panel goes: the label still names the first
        // athlete, whose marks are still in the grid.
        entries->setCurrentDataRow(2, 0);
        EXPECT_EQ(answers.texts.size(), 1);
        EXPECT_EQ(find<QLabel>(f.get(), "lblAtl")->text(), entryText(f->session(), 0, EntrantText::Athlete));
    }
    // Storing also closes the panel. Six rows go to the table, numbered by attempt, including
    // those for the X and the dash.
    find<QPushButton>(f.get(), "cmdDStoor")->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(dump(u"AtlD31"_qs, {u"Nommer"_qs, u"Poging"_qs, u"Pres"_qs}),
              (QStringList{u"%1|1|9.81"_qs.arg(first), u"%1|2|X"_qs.arg(first), u"%1|3|10.02"_qs.arg(first),
                           u"%1|4|10.40"_qs.arg(first), u"%1|5|-"_qs.arg(first), u"%1|6|10.11"_qs.arg(first)}));

    // The full result of all athletes goes to the preview.
    fullData->click();
    find<QPushButton>(f.get(), "cmdDVertoon")->click();
    // The preview does not exist until something has been shown in it, so the pointer is checked
    // before the document is asked for.
    ASSERT_NE(f->preview(), nullptr);
    EXPECT_TRUE(f->preview()->isVisible());
    ASSERT_TRUE(f->preview()->document());
    shootPdf(*f->preview()->document(), u"full-field-result"_qs);
}

// The same button gives two different papers. The item is first shown as a result sheet, then
// settings.ResFmt is set to 0 on the open form and the next press gives the official form.
TEST_F(FormTest, VertoonPrintsTheSheetOrTheOfficialFormAsTheSettingSays)
{
    enter(1001, m_shot, 1, 1);
    enter(2001, m_shot, 1, 2);
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 9.5, Plek = 1"_qs);
    m_meeting->exec(
        u"INSERT INTO AtlD31 (Tnom, Vlak, Nommer, Poging, Pres, Wind, Opm) VALUES (?, 0, 1001, 1, '9.50', 0, '')"_qs,
        {m_shot});
    // A shot put record for set 2 alone. The sheet has to name both active sets, so the Meet set
    // is printed as having none and the Province set with 12.40.
    m_meeting->exec(u"INSERT INTO AtlD60 (Verw, Tnom, Rek, Naam, Van) VALUES (2, ?, 12.4, 'Sterk', 'Arm')"_qs,
                    {m_shot});
    auto f = form(Language::Afrikaans);
    f->show();
    ASSERT_TRUE(f->goToItem(4));
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    find<QCheckBox>(f.get(), "chkDet")->setChecked(true);
    find<QPushButton>(f.get(), "cmdUitslag")->click();
    ASSERT_NE(f->preview(), nullptr);
    EXPECT_TRUE(f->preview()->isVisible());
    QString text = f->preview()->document()->dump();
    EXPECT_TRUE(text.contains(u"Volle uitslag."_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Huidige rekord(s): Meet (M) - Geen  ;  Province (P) - 12.40"_qs)) << text.toStdString();
    shootPdf(*f->preview()->document(), u"result-sheet"_qs);
    // Showing the sheet also writes it to the documents folder under the item's own document name
    // in the form's language.
    EXPECT_TRUE(
        QFile::exists(f->session().data.FolderPaths.documentPath(f->session().itemDocumentName(Language::Afrikaans))));

    // Changed in the session's settings, not on file. The button must read the setting at each
    // press and not once at opening.
    f->session().data.settings.ResFmt = 0;
    find<QPushButton>(f.get(), "cmdUitslag")->click();
    text = f->preview()->document()->dump();
    EXPECT_TRUE(text.contains(u"UITSLAG VORM"_qs)) << text.toStdString();
    shootPdf(*f->preview()->document(), u"result-form"_qs);
}

// Follows one card from the folder list to the stored results. The card has two drawn athletes
// above a dividing line and three new ones below it, of which one can be registered and two have
// to be refused with a reason.
TEST_F(FormTest, AnOfficialReadsAFilledInCardAndRegistersTheAthleteBelowTheLine)
{
    // Team 1's second athlete takes number 999, so the team has no number left for a new one. That
    // is what makes the third added athlete on the card impossible.
    m_meeting->exec(u"UPDATE AtlD30 SET Nommer = 999 WHERE SpanNo = 1 AND Nommer = 2"_qs);
    enter(1001, m_longJump, 1, 1);
    enter(2001, m_longJump, 1, 2);
    QTemporaryDir cards;
    {
        // A block of its own, so that the workbook is saved and the junk file closed before the
        // form looks into the folder.
        sheets::Writer w(cards.filePath(u"I-002-VS-M-14-F.xlsx"_qs));
        w.setNumber(1, 1, 2);
        w.setNumber(2, 1, 16);
        w.setText(5, 19, u"Verspring"_qs);
        const double drawn[][4] = {{1001, 1, 5.42, 1.1}, {2001, 2, 5.05, 0.4}};
        for (int i = 0; i < 2; ++i) {
            // The drawn athletes start at sheet row 13. Column 1 has the athlete's number and
            // column 22 the distance, which is what turns up as the performance after the card is
            // read.
            w.setNumber(13 + i, 1, drawn[i][0]);
            w.setNumber(13 + i, 24, drawn[i][1]);
            w.setNumber(13 + i, 22, drawn[i][2]);
            w.setNumber(13 + i, 23, drawn[i][3]);
        }
        // The line that splits the card. Rows from 16 on are new athletes without a number, and
        // the messages count from there: sheet row 17 is told as row 2 and sheet row 18 as row 3.
        w.setText(15, 7, u"Voeg onder by/Add new below"_qs);
        w.setText(16, 7, u"Jan Nuwe"_qs);
        w.setText(16, 8, u"BET"_qs);
        w.setNumber(16, 24, 3);
        w.setNumber(16, 22, 4.8);
        w.setText(17, 7, u"Piet Vreemd"_qs); // a team the meeting does not know, and no TEMP team
        w.setText(17, 8, u"XYZ"_qs);
        w.setNumber(17, 24, 4);
        w.setNumber(17, 22, 4.6);
        w.setText(18, 7, u"Vol Span"_qs); // a team whose numbers have run out
        w.setText(18, 8, u"ALP"_qs);
        w.setNumber(18, 24, 5);
        w.setNumber(18, 22, 4.4);
        ASSERT_TRUE(w.save());
        // A file with the extension of a workbook and other contents. It must appear in the list
        // and be refused when it is chosen, not when the folder is listed.
        QFile junk(cards.filePath(u"junk.xls"_qs));
        ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
        junk.write("not a workbook");
    }
    auto f = form(Language::Afrikaans);
    f->show();
    ASSERT_TRUE(f->goToItem(2));
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    find<QPushButton>(f.get(), "cmdExcelInvoer")->click();
    auto *panel = find<ExcelImportPanel>(f.get(), "fraExcelIn");
    ASSERT_TRUE(panel->isVisible());
    panel->setFolder(cards.path());
    auto *files = find<QListWidget>(f.get(), "filExcel");
    ASSERT_EQ(files->count(), 2);
    // The cards are listed below the folder, beside the card's grid.
    QApplication::processEvents();
    // geometry() is measured within the parent, so these three rectangles can be compared as long
    // as the widgets share one. The pending events are handled first, as positions are not settled
    // until the layout has run.
    const QRect list = files->geometry(), folder = find<QLineEdit>(f.get(), "dirExcel")->geometry(),
                drawnGrid = find<ui::Grid>(f.get(), "flxExcLoot")->geometry();
    EXPECT_GE(list.top(), folder.bottom());
    EXPECT_LT(list.right(), drawnGrid.left());
    EXPECT_GE(list.width(), files->sizeHintForColumn(0));
    files->setCurrentRow(0); // the card, by keys or mouse alike
    // Header plus the two drawn athletes. Those from below the line are kept apart, and their
    // presence is what shows the button for them.
    EXPECT_EQ(find<ui::Grid>(f.get(), "flxExcLoot")->rows(), 3);
    EXPECT_TRUE(find<QPushButton>(f.get(), "cmdExcVoegby")->isVisible());
    {
        test::MessageAnswers answers({QMessageBox::Ok});
        // Choosing the junk file gives one message that names it. The grid must go on showing the
        // card read before, so a wrong click does not lose it.
        files->setCurrentRow(1);
        EXPECT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts.value(0).contains(u"junk.xls"_qs));
    }
    EXPECT_EQ(find<ui::Grid>(f.get(), "flxExcLoot")->rows(), 3); // still the card read before
    shoot(f.get(), u"excel-card-af"_qs);

    QStringList drawnViewCaptions;
    for (const char *name : {"cmdExcLees", "cmdExcVoegby", "cmdExcKans"})
        drawnViewCaptions << find<QPushButton>(f.get(), name)->text();
    EXPECT_EQ(drawnViewCaptions, (QStringList{u"Lees in"_qs, u"Bygevoeg"_qs, u"Kanselleer"_qs}));
    // Takes the drawn results over into the capture grid: 5.42 stands first with place 1 without
    // the place button having been pressed.
    find<QPushButton>(f.get(), "cmdExcLees")->click();
    auto *entries = find<ui::Grid>(f.get(), "flxInvoer");
    ASSERT_EQ(entries->rows(), 3);
    EXPECT_EQ(entries->textMatrix(1, entryColumn::Performance), u"5.42"_qs);
    EXPECT_EQ(entries->textMatrix(1, entryColumn::Place), u"1"_qs);

    find<QPushButton>(f.get(), "cmdExcVoegby")->click();
    EXPECT_TRUE(find<ui::Grid>(f.get(), "flxExcByvoeg")->isVisible());
    // A lambda because the captions are read twice, before and after the language is switched
    // while this view is open.
    const auto addedViewCaptions = [&] {
        return QStringList{find<QPushButton>(f.get(), "cmdExcLees1")->text(),
                           find<QPushButton>(f.get(), "cmdExcKans1")->text()};
    };
    EXPECT_EQ(addedViewCaptions(), (QStringList{u"Lees Nuut"_qs, u"Terug"_qs}));
    {
        test::MessageAnswers answers;
        find<QPushButton>(f.get(), "cmdExcLees1")->click();
        find<QPushButton>(f.get(), "cmdExcLees1")->click(); // once only
        // The first new athlete is registered at the first press and is not mentioned again. The
        // two others are tried again at each press, so two presses give the two refusals twice,
        // four texts in all.
        const QStringList refused{u"Ry 2: geen span het die afkorting \"XYZ\" nie en daar is geen span \"TEMP\" nie. "
                                  u"Die atleet is nie geregistreer nie."_qs,
                                  u"Ry 3: span \"ALP\" het reeds 999 atlete. Die atleet is nie geregistreer nie."_qs};
        EXPECT_EQ(answers.texts, refused + refused) << "the refused rows are told at each press";
        // Switched with the view open, so both the captions and the messages that follow have to
        // be in the new language. The texts collected so far are cleared to leave just those of
        // the next press.
        f->switchLanguage();
        EXPECT_EQ(addedViewCaptions(), (QStringList{u"Read New"_qs, u"Back"_qs}));
        answers.texts.clear();
        find<QPushButton>(f.get(), "cmdExcLees1")->click();
        EXPECT_EQ(answers.texts,
                  (QStringList{u"Row 2: no team has the abbreviation \"XYZ\" and there is no team \"TEMP\". "
                               u"The athlete was not registered."_qs,
                               u"Row 3: team \"ALP\" has 999 athletes already. The athlete was not registered."_qs}));
        f->switchLanguage();
    }
    // Three presses, one new row: header, two drawn athletes and the one registered. He went to
    // team BET, which is number 2 in the team column.
    EXPECT_EQ(entries->rows(), 4);
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Naam"_qs, u"Van"_qs}).last(), u"2|Jan|Nuwe"_qs);

    // Closed and opened again, the panel lists the folder the official chose, not the import folder.
    find<QPushButton>(f.get(), "cmdExcKans1")->click();
    find<QPushButton>(f.get(), "cmdExcKans")->click();
    ASSERT_FALSE(panel->isVisible());
    find<QPushButton>(f.get(), "cmdExcelInvoer")->click();
    ASSERT_TRUE(panel->isVisible());
    // The chosen folder outlives the closing of the panel and is shown in the system's own way of
    // writing paths.
    EXPECT_EQ(find<QLineEdit>(f.get(), "dirExcel")->text(), QDir::toNativeSeparators(cards.path()));
    EXPECT_EQ(files->count(), 2);

    find<QPushButton>(f.get(), "cmdStoor")->click();
    // The new athlete is 2003: team 2, whose two athletes had numbers 1 and 2. His 4.8 and place 3
    // are stored with the results of the drawn athletes.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs, u"Plek"_qs}),
              (QStringList{u"1001|5.42|1"_qs, u"2001|5.05|2"_qs, u"2003|4.8|3"_qs}));
}

// flxLys2 is a second view of the item list beside the capture grids. A move in either must show
// in the other, and a move that is refused has to be taken back in both the session and this grid.
TEST_F(FormTest, TheItemNumbersBesideTheCaptureGridsOpenAnItemAndAskAboutUnsavedResultsFirst)
{
    enter(1001, m_100m, 1, 4);
    auto f = form(Language::English);
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    auto *numbers = find<ui::Grid>(f.get(), "flxLys2");
    ASSERT_EQ(numbers->rows(), 5);
    EXPECT_EQ(numbers->textMatrix(0, 1), u"No"); // Afrikaans captions in both languages
    EXPECT_FALSE(numbers->isColumnHidden(1));
    EXPECT_TRUE(numbers->isColumnHidden(5));
    EXPECT_TRUE(find<QRadioButton>(f.get(), "OptItems0")->isChecked());
    EXPECT_FALSE(find<QRadioButton>(f.get(), "OptItems1")->isChecked());
    auto *document = find<QLineEdit>(f.get(), "txtItm");
    EXPECT_EQ(document->text(), f->session().itemDocumentName(Language::English));
    // The document box follows the item opened: its name starts with the item number, 1 here and 3
    // after the move below.
    EXPECT_TRUE(document->text().startsWith(u"1-B14-")) << document->text().toStdString();

    find<QPushButton>(f.get(), "cmdLeesAlmal")->click();
    find<ui::Grid>(f.get(), "flxInvoer")->setTextMatrix(1, entryColumn::Performance, u"12.5"_qs);
    {
        test::MessageAnswers answers({QMessageBox::Cancel});
        numbers->setCurrentCell(2, 1); // as a click or an arrow key moves it
        EXPECT_EQ(answers.texts.size(), 1);
    }
    EXPECT_EQ(f->session().currentItemRow, 1);
    // After Cancel the current row returns to 1. Without that the copy would point at an item
    // other than the one being captured.
    EXPECT_EQ(numbers->currentDataRow(), 1);
    {
        test::MessageAnswers answers({QMessageBox::Discard});
        numbers->setCurrentCell(2, 1);
    }
    // Discard lets the move through. Cell row 2 counted from 0 is item row 3, in the session and
    // in the main list alike.
    EXPECT_EQ(f->session().currentItemRow, 3);
    EXPECT_EQ(find<ui::Grid>(f.get(), "flxILys")->currentDataRow(), 3);
    EXPECT_EQ(document->text(), f->session().itemDocumentName(Language::English));
    EXPECT_TRUE(document->text().startsWith(u"3-")) << document->text().toStdString();
    // The list's own moves show in the copy.
    find<QPushButton>(f.get(), "cmdVorige")->click();
    EXPECT_EQ(numbers->currentDataRow(), 2);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs}), QStringList{u"1001|0.0"_qs}); // discarded
}

// One help form serves all the pages. A help button works as a switch: it opens the help at its
// own page, or closes it if it is open. Changing the tab or leaving Afrikaans closes it too.
TEST_F(FormTest, TheHelpButtonsOpenAndCloseTheHelpAtTheirPageInAfrikaansOnly)
{
    auto f = form(Language::Afrikaans);
    f->show();
    auto *tabs = find<QTabWidget>(f.get(), "TabHoof");
    HelpForm *help = f->help();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->objectName(), u"HelpA");
    EXPECT_EQ(help->windowTitle(), u"Dovrin Sport - Help");
    EXPECT_FALSE(help->isVisible());

    tabs->setCurrentIndex(1);
    find<QPushButton>(f.get(), "cmdHelp1")->click();
    ASSERT_TRUE(help->isVisible());
    // page() is the number of the button that opened the help and subPage() the part shown within
    // it, starting from 0.
    EXPECT_EQ(help->page(), 1);
    EXPECT_EQ(help->subPage(), 0);
    // "Meer ..." goes from the first general page to the second and back; "Algemeen" to the first.
    find<QPushButton>(help, "cmdHlpInvoer5")->click();
    EXPECT_EQ(help->subPage(), 5);
    find<QPushButton>(help, "cmdHlpInvoer6")->click();
    EXPECT_EQ(help->subPage(), 0);
    find<QPushButton>(help, "cmdHlpInvoer4")->click();
    EXPECT_EQ(help->subPage(), 4);
    find<QPushButton>(help, "cmdHlpInvoer0")->click();
    EXPECT_EQ(help->subPage(), 0);
    shoot(help, u"help-af"_qs);

    // Any help button closes the open help; the next press opens it at that button's page.
    find<QPushButton>(help, "cmdHlpInvoer3")->click();
    // The help is left on part 3 before it is closed. That makes the check for part 0 after the
    // next opening mean something.
    find<QPushButton>(f.get(), "cmdHelp1")->click();
    EXPECT_FALSE(help->isVisible());
    tabs->setCurrentIndex(3);
    find<QPushButton>(f.get(), "cmdHelp5")->click();
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(help->page(), 5);
    EXPECT_EQ(help->subPage(), 0); // every showing starts at the first general sub-page
    tabs->setCurrentIndex(0); // changing the page closes it
    EXPECT_FALSE(help->isVisible());
    find<QPushButton>(f.get(), "cmdHelp0")->click();
    EXPECT_EQ(help->page(), 0);

    // There is no English help: the form hides the open one and takes the help buttons away.
    f->switchLanguage();
    EXPECT_FALSE(help->isVisible());
    for (const char *name : {"cmdHelp0", "cmdHelp1", "cmdHelp2", "cmdHelp5"})
        EXPECT_FALSE(find<QPushButton>(f.get(), name)->isVisibleTo(f.get())) << name;
}

// Walks through the pages and the panels of the capture page in both languages and asks at each
// stop whether two buttons share a key or one has none. A new button or caption in the form is
// thus tested here without being named.
TEST_F(FormTest, EveryButtonHasAMnemonicUniqueOnItsPageAndPanelInBothLanguages)
{
    enter(1001, m_shot, 1, 1);
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 9.5"_qs);
    auto f = form(Language::Afrikaans);
    f->show();
    ASSERT_TRUE(f->goToItem(4));
    auto *tabs = find<QTabWidget>(f.get(), "TabHoof");
    // Every letter of "Wysig"/"Modify", "Vertoon"/"Display" and "Excel Import" is taken on the capture page already.
    QStringList full;
    // Written in the form in which mnemonicProblems reports them, so they can be struck from its
    // result. Captions of both languages are in one list; removing one that was not reported does
    // no harm.
    for (const char16_t *caption : {u"cmdRekords \"Wysig\"", u"cmdRekords \"Modify\"", u"cmdUitslag \"Vertoon\"",
                                    u"cmdUitslag \"Display\"", u"cmdExcelInvoer \"Excel Import\""})
        full << u"no mnemonic: "_qs + QString::fromUtf16(caption);
    const auto check = [&](const char *where) {
        QStringList problems = test::mnemonicProblems(f.get());
        for (const QString &p : full)
            problems.removeAll(p);
        // The backup folder's "..." is reached by its caption's key.
        problems.removeAll(u"no mnemonic: drvRug \"...\""_qs);
        // What is left is joined into one string, so that a failure prints the problems
        // themselves. The line added to it tells the stop, the language and the tab.
        EXPECT_EQ(problems.join(u'\n').toStdString(), "")
            << where << " " << int(f->language()) << " tab " << tabs->currentIndex();
    };
    const auto click = [&](const char *name) { find<QPushButton>(f.get(), name)->click(); };
    for (Language l : {Language::Afrikaans, Language::English}) {
        f->setLanguage(l);
        for (int tab = 0; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            check("page");
        }
        // click() works on a button whose page is not in front, so the reset choice can be opened
        // before the tab is changed back to the item list.
        click("cmdHerstel");
        tabs->setCurrentIndex(0);
        check("reset choice");
        tabs->setCurrentIndex(1);
        // The panels of the capture page, each over the page as it is then.
        click("cmdHetNie");
        check("special results");
        click("cmdSpesKanseleer");
        click("cmdETyd");
        check("timing panel");
        click("cmdEtydT");
        click("cmdAdA");
        check("add-athletes panel");
        click("cmdAddS3");
        // The button for the attempts appears only with this box ticked, and an athlete must be
        // chosen for it. The box is cleared at the end so that the next language starts with the
        // page as it was here.
        find<QCheckBox>(f.get(), "chkDet")->setChecked(true);
        find<ui::Grid>(f.get(), "flxInvoer")->setCurrentDataRow(1, 0);
        click("cmdDet");
        check("attempts panel");
        find<QCheckBox>(f.get(), "chkDet")->setChecked(false);
    }
}

// The long way round: read the semi-final, place the final, store it, write its card, print the
// sheet, open the final and read the standings. Each step uses what the one before has put in the
// form or on file.
TEST_F(FormTest, AnOfficialDrawsAndStoresTheFinalAndReadsTheStandings)
{
    semiFinalsRun();
    auto f = form(Language::Afrikaans);
    ASSERT_TRUE(f->goToItem(5));
    ASSERT_EQ(f->session().heatCount, 2);
    auto *tabs = find<QTabWidget>(f.get(), "TabHoof");
    tabs->setCurrentIndex(2);
    EXPECT_EQ(tabs->tabText(2), u"Lotingskaart");
    EXPECT_EQ(find<QLabel>(f.get(), "lblNou")->text(), u"S-Finaal");
    EXPECT_EQ(find<QLabel>(f.get(), "lblVolg")->text(), u"Finaal (item 1)");
    find<QPushButton>(f.get(), "cmdLLees")->click();
    EXPECT_EQ(find<QLineEdit>(f.get(), "txtLopies3")->text(), u"2"); // 8 lanes less 2 heats of 3
    {
        // Nobody placed yet: the store and the card say why they do nothing.
        test::MessageAnswers answers;
        // The round has been read but nothing placed. Both buttons must explain themselves and
        // leave nothing behind, neither rows of level 0 nor a card in the folder.
        find<QPushButton>(f.get(), "cmdLStoor")->click();
        find<QPushButton>(f.get(), "cmdExcKaart")->click();
        ASSERT_EQ(answers.texts.size(), 2);
        EXPECT_TRUE(answers.texts[0].contains(u"Niks is gestoor nie"_qs)) << answers.texts[0].toStdString();
        EXPECT_TRUE(answers.texts[1].contains(u"Geen kaart is geskryf nie"_qs)) << answers.texts[1].toStdString();
        EXPECT_TRUE(dump(u"AtlD37"_qs, {u"Uvlak"_qs}).filter(QRegularExpression(u"^0$"_qs)).isEmpty());
        EXPECT_TRUE(QDir(f->session().data.FolderPaths.drawCardFolder()).entryList({u"I-*.xlsx"_qs}).isEmpty());
    }
    find<QPushButton>(f.get(), "cmdLPlaas")->click();
    auto *draw = find<ui::Grid>(f.get(), "flxLUit");
    // A row for each of the eight lanes besides the header, though there are only four athletes.
    // 1001, the faster of the two heat winners, stands in row 4.
    EXPECT_EQ(draw->rows(), 9);
    EXPECT_EQ(draw->textMatrix(4, drawAthleteNumber), u"1001");
    shoot(f.get(), u"draw-af"_qs);
    {
        test::MessageAnswers answers;
        find<QPushButton>(f.get(), "cmdLStoor")->click();
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u"; ").toStdString();
    }
    EXPECT_EQ(f->statusText(), u"4 atlete in 1 lopie(s) van item 1 gestoor");
    // The level is the middle of the three values, so "|0|" finds rows of the final and cannot
    // match the athlete's number or lane.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Uvlak"_qs, u"Baan"_qs}).filter(u"|0|"_qs).size(), 4);
    {
        // The officials' card of the final (item 1); a second press asks before replacing it.
        test::MessageAnswers answers({QMessageBox::No});
        // The answer No is there for the second press. The first finds no card of the final and
        // has to write one without asking.
        find<QPushButton>(f.get(), "cmdExcKaart")->click();
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u"; ").toStdString();
        const QDir cards(f->session().data.FolderPaths.drawCardFolder());
        EXPECT_EQ(cards.entryList({u"I-001-*.xlsx"_qs}).size(), 1) << cards.path().toStdString();
        if (const QString path = test::shotPath(u"drawcard.xlsx"_qs); !path.isEmpty() && !cards.isEmpty())
            QFile::copy(cards.filePath(cards.entryList({u"I-001-*.xlsx"_qs}).value(0)), path);
        find<QPushButton>(f.get(), "cmdExcKaart")->click();
        EXPECT_EQ(answers.texts.size(), 1);
    }

    // The draw sheet: the final's lane card and the semi-final's results, saved under the caption of
    // the final it holds, not of the semi-final that is open.
    find<QPushButton>(f.get(), "cmdLDruk")->click();
    ASSERT_TRUE(f->preview());
    const auto sheet = f->preview()->document();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->exported.ok());
    // The document is named after the item that was drawn, item 1, although item 5 is the one open
    // in the form.
    EXPECT_EQ(QFileInfo(sheet->exported.path).fileName(), u"1 S-14 100m Finaal.doc"_qs);
    EXPECT_TRUE(QFile::exists(sheet->exported.path)) << sheet->exported.path.toStdString();
    EXPECT_EQ(sheet->pageCount(), 2) << "the final's card and the results";
    EXPECT_TRUE(sheet->dump().contains(u"BAANLOTING"_qs));
    EXPECT_TRUE(sheet->dump().contains(u"Kwalifiseer"_qs));
    shootPdf(*sheet, u"drawsheet"_qs);

    {
        test::MessageAnswers answers;
        // The draw is stored, so leaving the draw page raises no question about unsaved work. The
        // final then has the four drawn athletes, counted over both lists as they may be in
        // either.
        ASSERT_TRUE(f->goToItem(1));
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u"; ").toStdString();
    }
    EXPECT_EQ(int(f->session().entrants.size() + f->session().available.size()), 4);
    // isVisibleTo asks whether the frame would show if the form did, as this test does not call
    // show(). The final has no round after it, so the frame with the draw is gone.
    EXPECT_FALSE(find<QWidget>(f.get(), "fraLoot")->isVisibleTo(f.get()));

    f->switchLanguage();
    tabs->setCurrentIndex(3);
    EXPECT_EQ(tabs->tabText(3), u"Scores / Backup");
    {
        test::MessageAnswers answers;
        find<QPushButton>(f.get(), "cmdPLees")->click();
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u"; ").toStdString();
    }
    auto *standings = find<ui::Grid>(f.get(), "flxPunte");
    // Header and two teams. The label beneath says that relays are left out, since the points come
    // from placed individual finals.
    ASSERT_EQ(standings->rows(), 3);
    EXPECT_EQ(standings->textMatrix(1, 0), u"Alpha (ALP)");
    EXPECT_TRUE(find<QLabel>(f.get(), "lblRelaysLeftOut")->isVisibleTo(f.get()));
    EXPECT_EQ(find<QLabel>(f.get(), "lblRelaysLeftOut")->text(),
              u"Relays are not counted in these standings: only placed individual finals are.");
    EXPECT_EQ(find<QLineEdit>(f.get(), "txtBpk")->text(), u"");
    shoot(f.get(), u"standings-en"_qs);
}

TEST_F(FormTest, ALongJumpTieAtTheLastQualifyingPlaceIsAskedOnlyWhereTheAttemptsLeaveItAndEachAnswerHolds)
{
    // Both 6.20s for the one next-best place of a final of three lanes; the groups' winners go through by place.
    longJumpGroups();
    // Compared best first: 1002 has 6.20, 6.05, 5.90 and 2002 has 6.20, 6.11. The second-best
    // jumps differ, 6.11 against 6.05, so 2002 goes through and nobody is asked.
    const Jumps decided1002{u"6.20", u"6.05", u"5.90"}, decided2002{u"6.20", u"6.11", u"X"};
    // The same jumps in another order: both have 6.20 then 6.05, and neither X nor the dash counts
    // as a distance. Nothing separates them, so the official must choose.
    const Jumps equal1002{u"6.20", u"6.05", u"X"}, equal2002{u"6.05", u"-", u"6.20"};
    const struct {
        const char *what;
        Language l;
        Jumps of1002, of2002;
        const char *press; ///< the question's button; none where nothing is asked
        const char *through; ///< the third finalist; none where nobody is drawn
        bool overADraw = false; ///< a draw of four lanes made first, which takes both 6.20s without asking
    } cases[] = {
        {"the attempts decide", Language::Afrikaans, decided1002, decided2002, nullptr, "2002"},
        {"1002 chosen", Language::Afrikaans, equal1002, equal2002, "tied1002", "1002"},
        {"2002 chosen", Language::Afrikaans, equal1002, equal2002, "tied2002", "2002"},
        {"cancelled over a draw made", Language::English, equal1002, equal2002, "cancel", nullptr, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The attempts of the case before are taken away, as this table would otherwise mix them
        // with those captured next.
        m_meeting->exec(u"DELETE FROM AtlD31"_qs);
        {
            // A session without a form captures the jumps. The block ends it before the form is
            // opened, so the form reads finished data.
            CaptureSession s;
            ASSERT_TRUE(s.open(m_folder.path()));
            captureLongJumpGroups(s, {{1002, c.of1002}, {2002, c.of2002}});
        }
        auto f = form(c.l);
        ASSERT_TRUE(f->goToItem(*f->session().findItemByNumber(u"5"_qs)));
        find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(2);
        find<QPushButton>(f.get(), "cmdLLees")->click();
        const auto typeCounts = [&](const char *lanes, const char *nextBest) {
            // The lanes are typed first and the next-best count last, because a change of the
            // lanes makes the form work that count out again and would replace one typed earlier.
            for (const auto &[box, typed] :
                 {std::pair{"txtLopies0", lanes}, {"txtLopies1", "1"}, {"txtLopies2", "1"}, {"txtLopies3", nextBest}}) {
                auto *edit = find<QLineEdit>(f.get(), box);
                edit->selectAll();
                QTest::keyClicks(edit, QString::fromLatin1(typed));
            }
        };
        if (c.overADraw) {
            // Four lanes with one winner from each of two groups leave two places, which both
            // athletes with 6.20 fill. There is no tie to settle, so this draw must be made in
            // silence.
            typeCounts("4", "2");
            test::MessageAnswers first;
            find<QPushButton>(f.get(), "cmdLPlaas")->click();
            ASSERT_TRUE(first.texts.isEmpty()) << first.texts.join(u"; ").toStdString();
            ASSERT_GT(find<ui::Grid>(f.get(), "flxLUit")->rows(), 1);
        }
        // Now three lanes: 3 less the two winners leaves one place for two equal athletes.
        typeCounts("3", "1");
        test::MessageAnswers answers;
        if (c.press)
            answers.press = QString::fromLatin1(c.press);
        find<QPushButton>(f.get(), "cmdLPlaas")->click();
        if (!c.press) {
            EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u"; ").toStdString();
        } else {
            ASSERT_EQ(answers.texts.size(), 1);
            const QString &asked = answers.texts[0];
            const bool english = c.l == Language::English;
            // Each tied athlete is listed with his best and the attempts behind it. As the figures
            // are the same for both, the same words must be found twice.
            EXPECT_EQ(asked.count(english ? u"6.20; attempts 6.20, 6.05)"_qs : u"6.20; pogings 6.20, 6.05)"_qs), 2)
                << asked.toStdString();
            EXPECT_TRUE(asked.contains(english ? u"Their attempts, best first, do not decide it."_qs
                                               : u"Hulle pogings, die beste eerste, beslis dit nie."_qs))
                << asked.toStdString();
            // One place left: the first and only choice of one.
            EXPECT_TRUE(asked.endsWith(english ? u"Who goes through? Choose one (1 of 1)."_qs
                                               : u"Wie gaan deur? Kies een (1 van 1)."_qs))
                << asked.toStdString();
        }
        // Empty lanes are skipped, and the numbers are sorted before they are compared: the case
        // is about who goes through, not about the lane he gets.
        auto *draw = find<ui::Grid>(f.get(), "flxLUit");
        QStringList drawn;
        for (int r = 1; r < draw->rows(); ++r)
            if (const QString a = draw->textMatrix(r, drawAthleteNumber); !a.isEmpty())
                drawn << a;
        drawn.sort();
        QStringList expected;
        // Without a third finalist the expected list is empty. After Cancel the earlier draw of
        // four is therefore not left standing, as it would not match the counts now typed.
        if (c.through)
            expected = QStringList{u"1001"_qs, u"2001"_qs, QString::fromLatin1(c.through)};
        expected.sort();
        EXPECT_EQ(drawn, expected);
    }
}

// Only the lanes and heats typed before the round is read are kept: places a heat typed first leave
// the heats to the read.
TEST_F(FormTest, PlacesAHeatTypedBeforeTheReadLeaveTheHeatsToIt)
{
    longJumpGroups();
    {
        CaptureSession s;
        ASSERT_TRUE(s.open(m_folder.path()));
        captureLongJumpGroups(s, {{1002, {u"6.20", u"6.05", u"5.90"}}, {2002, {u"6.10", u"6.11", u"X"}}});
    }
    auto f = form(Language::English);
    ASSERT_TRUE(f->goToItem(*f->session().findItemByNumber(u"5"_qs)));
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(2);
    // Typed before the read on purpose. The form keeps some typed boxes when it reads the round,
    // and this one must not make it treat the count of heats as typed too.
    auto *places = find<QLineEdit>(f.get(), "txtLopies2");
    places->selectAll();
    QTest::keyClicks(places, u"2"_qs);
    test::MessageAnswers answers;
    find<QPushButton>(f.get(), "cmdLLees")->click();
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u"; ").toStdString();
    // The read has filled in the heats: 1, with no message about a box that holds no number.
    EXPECT_EQ(find<QLineEdit>(f.get(), "txtLopies1")->text(), u"1");
}

// Each case spoils one count box and leaves it by Enter, presses the place button by its key, and
// then mends the box. The text must survive, the reason must stand on the status line, and the
// draw grid must stay at its header until the box is mended.
TEST_F(FormTest, ACountBoxOfTheDrawThatHoldsNoWholeNumberIsRefusedAloudAndNothingIsDrawn)
{
    semiFinalsRun();
    // Covers a number with letters after it, a 0, an empty box, a fraction, a letter and a
    // negative number. The limits differ by box: lanes and heats go from 1, the places per heat
    // from 0, and the next best from -999. txtLLp1 is named as heat 2, as the boxes are numbered
    // from 0.
    const struct {
        const char *box;
        const char *typed, *mended;
        DrawMethod method;
        Language l;
        const char16_t *said; ///< the status line once the box is left
    } cases[] = {
        {"txtLopies0", "8qz", "8", DrawMethod::Standard, Language::Afrikaans,
         u"\"8qz\" by \"Aantal Bane\" is nie 'n heelgetal van 1 tot 999 nie"},
        {"txtLopies0", "0", "8", DrawMethod::Results, Language::Afrikaans,
         u"\"0\" by \"Aantal Bane\" is nie 'n heelgetal van 1 tot 999 nie"},
        {"txtLopies1", "", "1", DrawMethod::Standard, Language::English,
         u"\"\" at \"No of heats\" is not a whole number from 1 to 999"},
        {"txtLopies3", "2.5", "2", DrawMethod::Standard, Language::Afrikaans,
         u"\"2.5\" by \"Volgende Beste Tye\" is nie 'n heelgetal van -999 tot 999 nie"},
        {"txtLopies2", "a", "1", DrawMethod::Standard, Language::Afrikaans,
         u"\"a\" by \"Volgens Plek/Lopie\" is nie 'n heelgetal van 0 tot 999 nie"},
        {"txtLLp1", "-1", "2", DrawMethod::Placings, Language::English,
         u"\"-1\" at \"Number of heat 2\" is not a whole number from 0 to 999"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        test::app();
        // Stays in scope for the whole case and must end empty: a bad count is told on the status
        // line and not in a message box.
        test::MessageAnswers none;
        auto f = form(c.l);
        f->show();
        // Focus and keys with Alt work in the active window, so the form is made active; otherwise
        // focusWidget() could not be relied on below.
        QApplication::setActiveWindow(f.get());
        ASSERT_TRUE(f->goToItem(5));
        find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(2);
        find<QRadioButton>(f.get(), ("optMetode" + std::to_string(int(c.method))).c_str())->setChecked(true);
        find<QPushButton>(f.get(), "cmdLLees")->click();
        auto *box = find<QLineEdit>(f.get(), c.box);
        box->setFocus();
        box->selectAll();
        // Empties the box by a key, which also serves the case where nothing is typed after it.
        // Enter then makes the form judge the text.
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_EQ(box->text(), QString::fromLatin1(c.typed)) << "what was typed stays for the official to mend";
        EXPECT_EQ(f->statusText(), QString::fromUtf16(c.said));
        // The button that reads it, pressed from the next box, draws nothing, says why and gives the box
        // back the keys, its text chosen to be typed over.
        auto *placing = find<QPushButton>(f.get(), "cmdLPlaas");
        QTest::keyClick(box, Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), box);
        // The key goes to whatever has the focus after Tab, as it would for an official who has
        // moved on to the next box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::AltModifier);
        // A button pressed by its key goes down and clicks a moment later. Waiting until it is up
        // again makes sure the click has been handled before the results are looked at.
        EXPECT_TRUE(QTest::qWaitFor([placing] { return !placing->isDown(); }));
        QApplication::processEvents();
        EXPECT_EQ(f->statusText(),
                  (c.l == Language::English ? u"Place Athletes: "_qs : u"Plaas Atlete: "_qs)
                      + QString::fromUtf16(c.said)
                      + (c.l == Language::English ? u"; nothing was drawn"_qs : u"; niks is geloot nie"_qs));
        EXPECT_EQ(find<ui::Grid>(f.get(), "flxLUit")->rows(), 1);
        EXPECT_EQ(QApplication::focusWidget(), box);
        // The whole text is selected, so the next key replaces it.
        EXPECT_EQ(box->selectedText(), box->text());
        // Compared as std::string, so by contents and not by address. Reading the round again
        // keeps what was typed in these two boxes, and hence has to refuse the same text instead
        // of filling in a number.
        if (c.box == std::string("txtLopies0") || c.box == std::string("txtLopies1")) {
            // The lanes and heats typed stay when the round is read again: they must be numbers too.
            find<QPushButton>(f.get(), "cmdLLees")->click();
            EXPECT_TRUE(
                f->statusText().startsWith(c.l == Language::English ? u"Read Data: \""_qs : u"Lees Data: \""_qs))
                << f->statusText().toStdString();
            EXPECT_EQ(box->text(), QString::fromLatin1(c.typed));
        }

        // Mended, the draw is made.
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(c.mended));
        find<QPushButton>(f.get(), "cmdLPlaas")->click();
        // More than the header row means that a draw was made; how it came out is the business of
        // other tests.
        EXPECT_GT(find<ui::Grid>(f.get(), "flxLUit")->rows(), 1) << f->statusText().toStdString();
        EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(u"; ").toStdString();
    }
}

// By place per heat, each heat's count box stands under its heat's number, so the official types
// each heat's quota where it belongs.
TEST_F(FormTest, EachHeatsCountBoxOfTheDrawByPlacesStandsUnderItsHeatsNumber)
{
    semiFinalsRun();
    test::MessageAnswers none;
    auto f = form(Language::Afrikaans);
    f->show();
    QApplication::setActiveWindow(f.get());
    ASSERT_TRUE(f->goToItem(5));
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(2);
    // The method is chosen before the round is read, so that the boxes for each heat are there
    // once the number of heats is known.
    find<QRadioButton>(f.get(), ("optMetode" + std::to_string(int(DrawMethod::Placings))).c_str())->setChecked(true);
    find<QPushButton>(f.get(), "cmdLLees")->click();
    QApplication::processEvents();
    int shown = 0;
    for (int i = 0; i < 8; ++i) {
        auto *box = f->findChild<QLineEdit *>(u"txtLLp%1"_qs.arg(i));
        auto *label = f->findChild<QLabel *>(u"lblLLp%1"_qs.arg(i));
        // A box that does not exist or is hidden is passed over, so the loop can run over more
        // numbers than the round has heats. The count after it makes sure that two were really
        // looked at.
        if (!box || !box->isVisible())
            continue;
        ++shown;
        ASSERT_TRUE(label && label->isVisible()) << i;
        EXPECT_EQ(label->text(), QString::number(i + 1));
        const QRect b = box->geometry(), l = label->geometry();
        EXPECT_GE(b.top(), l.bottom()) << i << ": the box stands below its number";
        // In the same column means that the middle of the number falls between the left and right
        // edge of the box, which allows the two to differ in width.
        EXPECT_TRUE(b.left() <= l.center().x() && l.center().x() <= b.right()) << i << ": and in its column";
    }
    EXPECT_EQ(shown, 2) << "a box for each heat run, no more";
}

// The capture page's actions that open nothing say on the status line, in the form's language, what
// they did or why they did nothing; another page starts with an empty line.
TEST_F(FormTest, EveryCaptureActionSaysOnTheStatusLineWhatItDidOrWhyNot)
{
    enter(1001, m_100m, 1, 4);
    enter(2001, m_100m, 1, 5);
    // The one athlete of heat 2, there to be read at the end. Heat 1 has two, the fewest with
    // which the same-heat button does its work.
    enter(1002, m_100m, 2, 3);
    struct Said {
        Language language;
        QStringList noneToDelete, tooFewForSameHeat, noneToCalculate, moved, noneLeft, calculated, oneUnread, sameHeat,
            surnameFirst, nameFirst, deleted, emptyHeat;
    };
    // Each list holds pieces of text that must all occur in the line, in the order of the struct's
    // members. Words are compared, not whole lines, where the line also contains a name or more
    // than matters here.
    const Said cases[] = {
        {Language::Afrikaans,
         {u"Skraap: kies eers die atleet"_qs, u"niks is geskraap nie"_qs},
         {u"minder as twee atlete"_qs},
         {u"geen atlete in die uitslae"_qs, u"niks is bereken nie"_qs},
         {u"2 atlete van lopie 1 na die uitslae geskuif"_qs},
         {u"Geen beskikbare atlete in lopie 1 nie"_qs},
         {u"Tabelpunte en rekords van 2 atlete herbereken"_qs},
         {u"Tabelpunte en rekords van 1 atlete herbereken; 1 prestasie(s) kon nie gelees word nie"_qs},
         {u"Al 2 atlete in lopie 1 geplaas"_qs},
         {u"Van, Naam"_qs},
         {u"Naam, Van"_qs},
         {u"uit die uitslae geneem"_qs},
         {u"Geen beskikbare atlete in lopie 2 nie"_qs}},
        {Language::English,
         {u"Delete: choose the athlete"_qs, u"nothing was deleted"_qs},
         {u"fewer than two athletes"_qs},
         {u"no athletes in the results"_qs, u"nothing was calculated"_qs},
         {u"2 athletes of heat 1 moved to the results"_qs},
         {u"No available athletes in heat 1"_qs},
         {u"Table points and records of 2 athletes recalculated"_qs},
         {u"Table points and records of 1 athletes recalculated; 1 performance(s) could not be read"_qs},
         {u"All 2 athletes put in heat 1"_qs},
         {u"Surname, Name"_qs},
         {u"Name, Surname"_qs},
         {u"taken out of the results"_qs},
         {u"No available athletes in heat 2"_qs}},
    };
    // A screen reader hears each line, the same line again included.
    static QStringList heard;
    // The call returns the listener that was there before. It is put back after the loop, or later
    // tests would go on adding to this list.
    const ui::StatusListener before = ui::listenToStatusLines([](QAccessibleEvent *e) {
        if (e->type() == QAccessible::ValueChanged)
            heard << static_cast<QAccessibleValueChangeEvent *>(e)->value().toString();
    });
    for (const Said &said : cases) {
        auto f = form(said.language);
        auto *tabs = find<QTabWidget>(f.get(), "TabHoof");
        tabs->setCurrentIndex(1);
        ASSERT_EQ(f->session().heatCount, 2);
        const auto says = [&](const char *button, const QStringList &words) {
            heard.clear();
            find<QPushButton>(f.get(), button)->click();
            // Exactly one announcement per press, equal to the line shown. The list is cleared
            // before the click so that a line with the same text as the last one must still be
            // announced again to pass.
            EXPECT_EQ(heard, QStringList{f->statusText()}) << button;
            for (const QString &w : words)
                EXPECT_TRUE(f->statusText().contains(w))
                    << button << ": \"" << f->statusText().toStdString() << "\" lacks \"" << w.toStdString() << '"';
        };
        // The order counts from here on. These three want an empty results grid; the next press
        // fills it with heat 1, and the one after that finds nobody left in the heat.
        says("cmdSkraap", said.noneToDelete);
        says("cmdSLopie", said.tooFewForSameHeat);
        says("cmdBereken", said.noneToCalculate);
        says("cmdLeesAlmal", said.moved);
        says("cmdLeesAlmal", said.noneLeft);
        auto *entries = find<ui::Grid>(f.get(), "flxInvoer");
        ASSERT_EQ(entries->rows(), 3);
        entries->setTextMatrix(1, entryColumn::Performance, u"12.3"_qs);
        entries->setTextMatrix(2, entryColumn::Performance, u"12.5"_qs);
        says("cmdBereken", said.calculated);
        {
            test::MessageAnswers answers; // the unreadable time is told as it is typed and again
            // The text is told twice, when typed and when the points are calculated, hence two
            // messages. The calculation still goes through for the other athlete and counts the
            // two apart: 1 done, 1 not read.
            entries->setTextMatrix(2, entryColumn::Performance, u"12x5"_qs);
            says("cmdBereken", said.oneUnread);
            EXPECT_EQ(answers.texts.size(), 2);
            entries->setTextMatrix(2, entryColumn::Performance, u"12.5"_qs);
        }
        // The time was made readable again first, so that the steps from here start with two good
        // results.
        says("cmdSLopie", said.sameHeat);
        // One button switches the order of names back and forth, and the line tells the order now
        // in use.
        says("cmdOrde", said.surnameFirst);
        says("cmdOrde", said.nameFirst);
        entries->setCurrentDataRow(2, entryColumn::Performance);
        // Read before the press, as the row is gone after it and the status line is expected to
        // name this athlete.
        const QString second = entries->textMatrix(2, entryColumn::Athlete).trimmed();
        says("cmdSkraap", said.deleted + QStringList{second});
        EXPECT_EQ(entries->rows(), 2);
        // Heat 2 chosen, read and all moved: the line still speaks of what was done last.
        find<QRadioButton>(f.get(), "optGrp2")->setChecked(true);
        says("cmdLeesAlmal",
             {said.language == Language::Afrikaans ? u"1 atlete van lopie 2"_qs : u"1 athletes of heat 2"_qs});
        says("cmdLeesAlmal", said.emptyHeat);
        tabs->setCurrentIndex(0);
        EXPECT_EQ(f->statusText(), u""_qs) << "the item list does not keep what the capture page said";
    }
    ui::listenToStatusLines(before);
}

// A store over results of the next round and a card over one on file are asked about, No leaving
// what is there; a card that cannot be written says so and names it.
TEST_F(FormTest, TheDrawPageWritesOverWhatIsOnFileOnlyWhenTheOfficialSaysSo)
{
    semiFinalsRun();
    auto f = form(Language::Afrikaans);
    ASSERT_TRUE(f->goToItem(5));
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(2);
    find<QPushButton>(f.get(), "cmdLLees")->click();
    find<QPushButton>(f.get(), "cmdLPlaas")->click();
    find<QPushButton>(f.get(), "cmdLStoor")->click();
    // The level comes first in these rows, so a leading 0 and a bar picks out the final. Read anew
    // from the file at each call.
    const auto finalRows = [this] {
        return dump(u"AtlD37"_qs, {u"Uvlak"_qs, u"Nommer"_qs, u"Pres"_qs}).filter(QRegularExpression(u"^0\\|"_qs));
    };
    ASSERT_EQ(finalRows().size(), 4);
    // Gives the stored final a result, as if it had been run. Without one there would be nothing
    // to protect and the next store would have no reason to ask.
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 11.8, Plek = 1 WHERE Uvlak = 0 AND Nommer = 1001"_qs);
    const QStringList withResult = finalRows();
    ASSERT_TRUE(withResult.contains(u"0|1001|11.8"_qs));
    // No comes first, because Yes destroys the result that No has to leave alone.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        test::MessageAnswers answers({answer});
        find<QPushButton>(f.get(), "cmdLStoor")->click();
        EXPECT_EQ(
            answers.texts,
            QStringList{
                u"Die volgende vlak van hierdie item het reeds uitslae. Die stoor vervang hulle. Gaan voort?"_qs});
        EXPECT_EQ(answers.defaults, QStringList{u"&Nee"_qs});
        if (answer == QMessageBox::No) {
            EXPECT_EQ(finalRows(), withResult);
        }
    }
    QStringList replaced = finalRows();
    replaced.sort();
    // Replacing starts the round afresh: the same four athletes, and the 11.8 of 1001 is back at
    // 0.0.
    EXPECT_EQ(replaced, (QStringList{u"0|1001|0.0"_qs, u"0|1002|0.0"_qs, u"0|2001|0.0"_qs, u"0|2002|0.0"_qs}));

    find<QPushButton>(f.get(), "cmdExcKaart")->click();
    const QDir cards(f->session().data.FolderPaths.drawCardFolder());
    ASSERT_EQ(cards.entryList({u"I-001-*.xlsx"_qs}).size(), 1);
    const QString card = cards.filePath(cards.entryList({u"I-001-*.xlsx"_qs}).first());
    // Opens the file at each call, so what it gives is on disk and not held over. A file that
    // cannot be opened gives an empty array, which matches neither check.
    const auto onFile = [&card] {
        QFile file(card);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Each pass first puts other contents in the card's place. No must leave those words, and Yes
    // must replace them.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        {
            QFile file(card);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("the officials' results");
        }
        test::MessageAnswers answers({answer});
        find<QPushButton>(f.get(), "cmdExcKaart")->click();
        EXPECT_EQ(answers.texts,
                  QStringList{u"Die kaart %1 bestaan reeds en mag die beamptes se uitslae bevat. "
                              u"Vervang dit?"_qs.arg(QDir::toNativeSeparators(card))});
        EXPECT_EQ(answers.defaults, QStringList{u"&Nee"_qs});
        if (answer == QMessageBox::No) {
            EXPECT_EQ(onFile(), "the officials' results");
        }
    }
    // An xlsx workbook is a zip archive, and those begin with the letters PK. That is enough to
    // tell the new card from the words written above.
    EXPECT_TRUE(onFile().startsWith("PK")) << "the card is written anew";

    // A folder where the card goes, and a file where its folder goes: neither takes a card.
    const QString cannot =
        u"Die kaart %1 kon nie geskryf word nie. Geen kaart is geskryf nie."_qs.arg(QDir::toNativeSeparators(card));
    ASSERT_TRUE(QFile::remove(card));
    // A folder with the card's name. The form sees that something is there and asks, is told Yes,
    // and then cannot write: two messages.
    ASSERT_TRUE(cards.mkdir(card));
    {
        test::MessageAnswers answers({QMessageBox::Yes});
        find<QPushButton>(f.get(), "cmdExcKaart")->click();
        ASSERT_EQ(answers.texts.size(), 2);
        EXPECT_EQ(answers.texts[1], cannot);
    }
    ASSERT_TRUE(QDir(card).removeRecursively());
    // Now the card's folder is replaced by an ordinary file. No card can exist inside it, so the
    // question falls away and the one message is that it could not be written.
    ASSERT_TRUE(QDir(cards.path()).removeRecursively());
    {
        QFile file(cards.path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    {
        test::MessageAnswers answers;
        find<QPushButton>(f.get(), "cmdExcKaart")->click();
        EXPECT_EQ(answers.texts, QStringList{cannot});
    }
}

// "---->" puts the athlete marked in the results into the slot whose lane was typed as 0, and says why
// it cannot: nobody marked, the athlete placed already, no lane 0 to take.
TEST_F(FormTest, TheMoveButtonReplacesTheAthleteInLaneZeroAndSaysWhyNot)
{
    semiFinalsRun();
    auto f = form(Language::English);
    ASSERT_TRUE(f->goToItem(5));
    f->show();
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(2);
    find<QPushButton>(f.get(), "cmdLLees")->click();
    auto *lanes = find<QLineEdit>(f.get(), "txtLopies0");
    lanes->selectAll();
    // Two lanes leave room for the two heat winners, and the two athletes who came second are
    // reported as left over. They are the ones to be moved in by hand.
    QTest::keyClicks(lanes, u"2"_qs); // the two heat winners go through
    {
        test::MessageAnswers answers;
        find<QPushButton>(f.get(), "cmdLPlaas")->click();
        // The others stay available for the official to place by hand.
        EXPECT_EQ(
            answers.texts,
            QStringList{u"2 qualifiers found no place in the draw; they stay in the list of available athletes."_qs});
    }
    auto *results = find<ui::Grid>(f.get(), "flxLIn");
    auto *draw = find<ui::Grid>(f.get(), "flxLUit");
    ASSERT_EQ(results->rows(), 5);
    ASSERT_EQ(draw->rows(), 3);
    // One text for each slot, made of number, heat and lane, and sorted so that two readings can
    // be compared whatever the order of the rows.
    const auto drawn = [draw] {
        QStringList rows;
        for (int r = 1; r < draw->rows(); ++r)
            rows << draw->textMatrix(r, drawAthleteNumber) + u'|' + draw->textMatrix(r, drawHeat) + u'|'
                    + draw->textMatrix(r, drawLane);
        rows.sort();
        return rows;
    };
    // Gives the grid row of an athlete counted from 1, or 0 if he is not there. A 0 passed to move
    // chooses nobody.
    const auto resultRow = [results](const QString &athlete) {
        for (int r = 1; r < results->rows(); ++r)
            if (results->textMatrix(r, resultAthleteNumber) == athlete)
                return r;
        return 0;
    };
    const QStringList winners = drawn();
    ASSERT_EQ(winners.size(), 2);
    ASSERT_TRUE(winners[0].startsWith(u"1001|1|"_qs) && winners[1].startsWith(u"1002|1|"_qs))
        << winners.join(u' ').toStdString();
    const auto move = [&](int row) {
        // row - 1 turns the grid row into a cell row. For row 0 this is -1, which clears the
        // current cell and so makes the case of nobody being chosen.
        results->setCurrentCell(row - 1, 0);
        test::MessageAnswers answers;
        find<QPushButton>(f.get(), "cmdLSkuif")->click();
        return answers.texts;
    };
    EXPECT_EQ(move(0), QStringList{u"No athlete selected for placement."_qs});
    EXPECT_EQ(move(resultRow(u"1002"_qs)), QStringList{u"This athlete is already placed!"_qs});
    EXPECT_EQ(move(resultRow(u"2001"_qs)),
              QStringList{u"The move is not possible.\nCreate space by numbering the required track as 0."_qs});
    // None of the three refused moves has touched the draw.
    EXPECT_EQ(drawn(), winners);

    // 1002's lane typed as 0: 2001 takes his slot, heat and lane kept.
    int slot = 1;
    // Looks the slot up by athlete, as the lanes of the two winners are not assumed.
    while (slot < draw->rows() && draw->textMatrix(slot, drawAthleteNumber) != u"1002")
        ++slot;
    ASSERT_TRUE(test::typeIntoCell(draw, slot, drawLane, u"0"_qs));
    EXPECT_EQ(move(resultRow(u"2001"_qs)), QStringList());
    // The first winner's slot is as before, and 2001 is in heat 1 with lane 0. The 0 is not
    // replaced by the lane that was there; the official still has to type the real one.
    EXPECT_EQ(drawn(), (QStringList{winners[0], u"2001|1|0"_qs}));
}

// The draw page's buttons that fill its grids say what they did, or why they did nothing.
TEST_F(FormTest, TheDrawPagesButtonsSayWhatTheyReadPlacedAndSorted)
{
    semiFinalsRun();
    auto f = form(Language::Afrikaans);
    // The final has no draw: the page says so in the middle of the page.
    EXPECT_EQ(find<QLabel>(f.get(), "FraNiks")->alignment(), Qt::AlignCenter);
    ASSERT_TRUE(f->goToItem(5));
    auto *tabs = find<QTabWidget>(f.get(), "TabHoof");
    tabs->setCurrentIndex(2);
    // Sorting, then placing, then reading is the wrong way round on purpose: the first two have
    // nothing to work on and must name the button to press first.
    find<QPushButton>(f.get(), "cmdLSort")->click();
    EXPECT_EQ(f->statusText(), u"Sorteer: die loting is leeg; druk eers \"Plaas Atlete\""_qs);
    find<QPushButton>(f.get(), "cmdLPlaas")->click();
    EXPECT_EQ(f->statusText(), u"Plaas Atlete: niemand is gelees nie; druk eers \"Lees Data\"; niks is geloot nie"_qs);
    find<QPushButton>(f.get(), "cmdLLees")->click();
    EXPECT_EQ(f->statusText(), u"4 atlete met 'n plek uit 2 lopie(s) gelees"_qs);
    find<QPushButton>(f.get(), "cmdLPlaas")->click();
    EXPECT_EQ(f->statusText(), u"4 atlete in 1 lopie(s) van die volgende ronde geplaas (nog nie gestoor nie)"_qs);
    auto *draw = find<ui::Grid>(f.get(), "flxLUit");
    // Puts the keys on row 3, so that finding them on row 1 afterwards is the work of the sort.
    draw->setCurrentDataRow(3, 0);
    find<QPushButton>(f.get(), "cmdLSort")->click();
    EXPECT_EQ(f->statusText(), u"Die loting is volgens lopie en baan gesorteer"_qs);
    EXPECT_EQ(draw->currentDataRow(), 1) << "the sorted draw is read from its first slot";

    // The same round with no place on file: the English page says why nothing is read.
    m_meeting->exec(u"UPDATE AtlD37 SET Plek = 0"_qs);
    auto english = form(Language::English);
    ASSERT_TRUE(english->goToItem(5));
    find<QTabWidget>(english.get(), "TabHoof")->setCurrentIndex(2);
    find<QPushButton>(english.get(), "cmdLLees")->click();
    // The same four athletes are entered as before, but without places there is nobody to read,
    // and the line points to the page where places are given.
    EXPECT_EQ(english->statusText(),
              u"Read Data: no athlete of this round has a place on Capture; place and save each heat first"_qs);
    EXPECT_EQ(find<ui::Grid>(english.get(), "flxLIn")->rows(), 1);
}

// "Kry Rekords" with nothing bettered lists nothing and says so, naming the set.
TEST_F(FormTest, GettingRecordsWhereNoneWasBetteredSaysSo)
{
    // A 12.5 in the 100m, with a place but too slow for the record on file. It makes sure that the
    // list is empty by comparison and not for want of results.
    enter(1001, m_100m, 1, 4);
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 12.5, Plek = 1 WHERE Nommer = 1001"_qs);
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto f = form(l);
        find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(4);
        find<QPushButton>(f.get(), "cmdRekLees")->click();
        EXPECT_EQ(find<ui::Grid>(f.get(), "flxRekNuut")->rows(), 1);
        EXPECT_EQ(f->statusText(),
                  l == Language::Afrikaans
                      ? u"Geen rekord van Meet is by hierdie byeenkoms verbeter of geëwenaar nie"_qs
                      : u"No record of Meet was improved or equalled at this meeting"_qs);

        // Every set's mark taken off by Space: there is nothing to read the records of.
        auto *sets = find<ui::Grid>(f.get(), "flxRekStel");
        sets->setFocus();
        // Sets stand side by side in the grid, three columns to a set with the mark in the first,
        // hence the step of 3. Space takes a mark off from the keyboard, as clicking would.
        for (int r = 1; r < sets->rows(); ++r)
            for (int c = 0; c < sets->columnCount(); c += 3)
                if (sets->textMatrix(r, c) == u"x") {
                    sets->setCurrentCell(r - 1, c);
                    QTest::keyClick(sets, Qt::Key_Space);
                }
        test::MessageAnswers answers;
        find<QPushButton>(f.get(), "cmdRekLees")->click();
        // With no set marked the read is refused by a message, whereas a set without improvements
        // is told on the status line.
        EXPECT_EQ(
            answers.texts,
            QStringList{l == Language::Afrikaans ? u"Merk eers 'n rekordstel."_qs : u"Mark a record set first."_qs});
    }
}

// A round at level 4 whose final is removed from the programme. Athletes have places, so the
// missing later round is the only thing in the way, and both reading and storing must say so.
TEST_F(FormTest, HeatsWithoutALaterRoundOnTheProgrammeAreNotDrawn)
{
    {
        test::MeetingBuilder b(*m_meeting);
        b.item(5, m_100m, 4);
        b.commit();
    }
    m_meeting->exec(u"DELETE FROM AtlD40 WHERE Nommer = 1"_qs);
    for (long long a : {1001, 2001, 1002, 2002}) {
        // The numbers above 2000 go to heat 2 and the others to heat 1. The last argument is the
        // level and must match the 4 of the item added above.
        enter(a, m_100m, a > 2000 ? 2 : 1, 4, 4);
        m_meeting->exec(u"UPDATE AtlD37 SET Pres = 12, Plek = 1 WHERE Nommer = ?"_qs, {a});
    }
    auto f = form(Language::Afrikaans);
    ASSERT_TRUE(f->goToItem(*f->session().findItemByNumber(u"5"_qs)));
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(2);
    EXPECT_EQ(find<QLabel>(f.get(), "lblVolg")->text(), u"geen op die program nie");
    test::MessageAnswers answers;
    find<QPushButton>(f.get(), "cmdLLees")->click();
    find<QPushButton>(f.get(), "cmdLStoor")->click();
    ASSERT_EQ(answers.texts.size(), 2);
    EXPECT_TRUE(answers.texts[0].startsWith(u"Die program het geen latere ronde"_qs)) << answers.texts[0].toStdString();
    EXPECT_EQ(find<ui::Grid>(f.get(), "flxLIn")->rows(), 1);
}

// The B competition is a second item of the same event at its own level. Entering someone for it
// must add a row and leave his row of the final alone, result and all.
TEST_F(FormTest, AthletesOfTheFinalAreEnteredForTheBCompetitionFromTheirTeamsList)
{
    {
        test::MeetingBuilder b(*m_meeting);
        b.item(5, m_100m, 5); // the B competition beside the final, item 1
        b.commit();
    }
    enter(1001, m_100m, 1, 4);
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 12.1, Plek = 1 WHERE Nommer = 1001"_qs);
    enter(1002, m_100m, 1, 5);
    auto f = form(Language::Afrikaans);
    f->show();
    ASSERT_TRUE(f->goToItem(*f->session().findItemByNumber(u"5"_qs)));
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    auto *available = find<ui::Grid>(f.get(), "flxBesk");
    // The header alone. Having a row in the final of the same event does not make an athlete
    // available here.
    ASSERT_EQ(available->rows(), 1); // nobody is entered for it yet
    find<QPushButton>(f.get(), "cmdAdA")->click();
    // Clicks the middle of the row's first cell. Rows are counted from 1 by the caller and from 0
    // by the grid.
    const auto clickRow = [](ui::Grid *g, int row) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(row - 1, 0)).center());
    };
    clickRow(find<ui::Grid>(f.get(), "flxNSpan"), 1); // Alpha
    auto *list = find<ui::Grid>(f.get(), "flxNAtleet");
    ASSERT_EQ(list->rows(), 3);
    auto *add = find<QPushButton>(f.get(), "cmdAddS2");
    test::MessageAnswers answers;
    for (int row : {2, 1}) { // Ben, then Anna, who won the final
        clickRow(list, row);
        add->click();
    }
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u"; ").toStdString();
    // The line speaks of the last press. Nothing has been asked, although the athlete has already
    // won the final.
    EXPECT_EQ(f->statusText(), u"1 atleet by item 5 ingeskryf: Anna Smit");
    // Their final rows stay as they were, the result included.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs, u"Pres"_qs}),
              (QStringList{u"1001|%1|0|1|4|12.1"_qs.arg(m_100m), u"1002|%1|0|1|5|0.0"_qs.arg(m_100m),
                           u"1002|%1|5|1|0|0.0"_qs.arg(m_100m), u"1001|%1|5|1|0|0.0"_qs.arg(m_100m)}));
    QStringList shown;
    for (int r = 1; r < available->rows(); ++r)
        shown << available->textMatrix(r, 0);
    EXPECT_EQ(shown, (QStringList{u"Ben, Botha"_qs, u"Anna, Smit"_qs}));

    // Entered once: a second "Voeg by" says so and adds no row.
    add->click();
    // The check is made per item: the athlete has a row in the final too, but it is the one at
    // this level that stands in the way.
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_EQ(answers.texts[0], u"Die atleet is reeds vir hierdie item ingeskryf.");
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs}).size(), 4);
}

// The labels over the add panel's grids name the team whose athletes are listed, as the keys move
// from team to team.
TEST_F(FormTest, TheAddPanelNamesTheTeamTheKeysStandOnAndListsItsAthletes)
{
    auto f = form(Language::Afrikaans);
    f->show();
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    find<QPushButton>(f.get(), "cmdAdA")->click();
    auto *teams = find<ui::Grid>(f.get(), "flxNSpan");
    auto *athletes = find<ui::Grid>(f.get(), "flxNAtleet");
    // Reads name and surname of all the listed athletes, so that a list left over from the team
    // before would be noticed.
    const auto listed = [athletes] {
        QStringList names;
        for (int r = 1; r < athletes->rows(); ++r)
            names << athletes->textMatrix(r, 0) + u' ' + athletes->textMatrix(r, 1);
        return names;
    };
    ASSERT_EQ(teams->currentDataRow(), 1);
    EXPECT_EQ(find<QLabel>(f.get(), "lblNSpan")->text(), u"Alpha"_qs);
    EXPECT_EQ(listed(), (QStringList{u"Anna Smit"_qs, u"Ben Botha"_qs}));
    teams->setFocus();
    // The list and both labels must follow the current row as the keys move it, without a click or
    // Enter.
    QTest::keyClick(teams, Qt::Key_Down);
    ASSERT_EQ(teams->currentDataRow(), 2);
    EXPECT_EQ(find<QLabel>(f.get(), "lblNSpan")->text(), u"Beta"_qs);
    EXPECT_EQ(find<QLabel>(f.get(), "lblNAtleet")->text(), u"Carl, Cronje"_qs);
    EXPECT_EQ(listed(), (QStringList{u"Carl Cronje"_qs, u"Dirk Du Toit"_qs}));
    QTest::keyClick(teams, Qt::Key_Up);
    EXPECT_EQ(find<QLabel>(f.get(), "lblNSpan")->text(), u"Alpha"_qs);
    EXPECT_EQ(find<QLabel>(f.get(), "lblNAtleet")->text(), u"Anna, Smit"_qs);
}

// A team whose numbers run out gets no new row; an athlete whose number another program took meanwhile
// is named as not stored, Stoor staying for him; a relay takes no athlete from the panel.
TEST_F(FormTest, TheAddPanelTellsWhyAnAthleteIsNotNumberedStoredOrEntered)
{
    // One athlete of team 2 takes the highest number there is. The form numbers from the highest
    // in use, so the team is full with two athletes.
    m_meeting->exec(u"UPDATE AtlD30 SET Nommer = 999 WHERE SpanNo = 2 AND Nommer = 2"_qs);
    const auto openPanel = [this](MeetingForm *f) {
        find<QTabWidget>(f, "TabHoof")->setCurrentIndex(1);
        find<QPushButton>(f, "cmdAdA")->click();
        find<ui::Grid>(f, "flxNSpan")->setCurrentDataRow(2, 0); // Beta
    };
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto f = form(l);
        f->show();
        openPanel(f.get());
        test::MessageAnswers answers;
        find<QPushButton>(f.get(), "cmdAddS0")->click();
        EXPECT_EQ(answers.texts,
                  QStringList{l == Language::Afrikaans
                                  ? u"Die span het reeds 999 atlete: daar is geen nommer meer nie."_qs
                                  : u"The team already has 999 athletes: no number is left."_qs});
        // Still the header and two athletes: no empty row was added, and with nothing new there is
        // nothing to store.
        EXPECT_EQ(find<ui::Grid>(f.get(), "flxNAtleet")->rows(), 3);
        EXPECT_FALSE(find<QPushButton>(f.get(), "cmdAddS1")->isEnabled());
    }

    // Now 999 is free, exactly one number. The new athlete gets it on the form, and another
    // program takes it before he is stored.
    m_meeting->exec(u"UPDATE AtlD30 SET Nommer = 998 WHERE SpanNo = 2 AND Nommer = 999"_qs);
    const QStringList before = dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs, u"Naam"_qs});
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto f = form(l);
        f->show();
        openPanel(f.get());
        find<QPushButton>(f.get(), "cmdAddS0")->click();
        auto *list = find<ui::Grid>(f.get(), "flxNAtleet");
        ASSERT_EQ(list->rows(), 4);
        list->setTextMatrix(3, teamAthleteColumn::FirstName, u"Hanna"_qs);
        // Must come after the new row was added, as that is when the form gives it its number.
        m_meeting->exec(
            u"INSERT INTO AtlD30 (Nommer, SpanNo, Naam, Van, SM, Oud) VALUES (999, 2, 'Ivan', 'X', 'S', 14)"_qs);
        {
            test::MessageAnswers answers;
            find<QPushButton>(f.get(), "cmdAddS1")->click();
            ASSERT_EQ(answers.texts.size(), 1);
            EXPECT_EQ(answers.texts[0],
                      (l == Language::Afrikaans ? u"Hierdie atlete is nie by die atlete van %1 gestoor nie:\n"
                                                  u"Hanna: die span het reeds 999 atlete"_qs
                                                : u"These athletes were not stored with the athletes of %1:\n"
                                                  u"Hanna: the team already has 999 athletes"_qs)
                          .arg(f->session().data.activeDataPath()));
            EXPECT_EQ(answers.details,
                      QStringList{l == Language::Afrikaans ? u"Tabel: AtlD30"_qs : u"Table: AtlD30"_qs});
        }
        // Nothing was stored, so the status line claims nothing. The store button remains for
        // another try, and the entry button stays off until the athlete is on file.
        EXPECT_EQ(f->statusText(), u""_qs);
        EXPECT_TRUE(find<QPushButton>(f.get(), "cmdAddS1")->isEnabled());
        EXPECT_FALSE(find<QPushButton>(f.get(), "cmdAddS2")->isEnabled());
        // The table has gained the other program's athlete and nobody else, and his row was not
        // overwritten by the form's.
        EXPECT_EQ(dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs, u"Naam"_qs}), before + QStringList{u"2|999|Ivan"_qs});
        // Makes 999 free again for the pass in the other language.
        m_meeting->exec(u"DELETE FROM AtlD30 WHERE Nommer = 999"_qs);
    }

    for (Language l : {Language::Afrikaans, Language::English}) {
        auto f = form(l);
        f->show();
        // Item 3 is run by teams. An athlete is chosen before the button is pressed, so the
        // refusal can only come from the kind of item.
        ASSERT_TRUE(f->goToItem(3)); // the relay
        openPanel(f.get());
        find<ui::Grid>(f.get(), "flxNAtleet")->setCurrentDataRow(1, 0);
        test::MessageAnswers answers;
        find<QPushButton>(f.get(), "cmdAddS2")->click();
        EXPECT_EQ(answers.texts,
                  QStringList{l == Language::Afrikaans ? u"Atlete kan nie by 'n aflos gevoeg word nie."_qs
                                                       : u"Athletes cannot be added to a relay."_qs});
        EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs}), QStringList());
    }
}

// Under the new athletes the panel's buttons stand two by two as they are used: "Nuwe Atleet" and
// "Stoor" above, "Voeg by" and "Kanselleer" below.
TEST_F(FormTest, TheAddPanelsButtonsStandTwoByTwoInTheOrderOfUse)
{
    auto f = form(Language::Afrikaans);
    f->show();
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    find<QPushButton>(f.get(), "cmdAdA")->click();
    // The layout must have run before positions mean anything, so the pending events are handled
    // first.
    QApplication::processEvents();
    QRect at[4];
    for (int i = 0; i < 4; ++i)
        at[i] = find<QPushButton>(f.get(), qPrintable(u"cmdAddS%1"_qs.arg(i)))->geometry();
    // The four buttons are numbered in the order of use, 0 and 1 above, 2 and 3 below. Equal tops
    // make a row, equal left edges a column.
    EXPECT_EQ(at[0].top(), at[1].top());
    EXPECT_EQ(at[2].top(), at[3].top());
    EXPECT_GT(at[2].top(), at[0].bottom());
    EXPECT_EQ(at[0].left(), at[2].left());
    EXPECT_EQ(at[1].left(), at[3].left());
    EXPECT_GT(at[1].left(), at[0].right());
    EXPECT_GT(at[0].top(), find<ui::Grid>(f.get(), "flxNAtleet")->geometry().bottom());
}

// New athletes collect as unsaved rows and one save writes them together. Entry for the item goes
// by the current row, which need not be a row that was just saved.
TEST_F(FormTest, TwoAthletesTypedOnTheDayAreBothStoredWithOneSave)
{
    auto f = form(Language::Afrikaans);
    f->show();
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    find<QPushButton>(f.get(), "cmdAdA")->click();
    find<ui::Grid>(f.get(), "flxNSpan")->setCurrentDataRow(2, 0); // Beta
    auto *list = find<ui::Grid>(f.get(), "flxNAtleet");
    // Typing into a cell opens its editor with the first key; Tab goes on to the surname's editor
    // and Enter closes it.
    const auto editor = [list] {
        QLineEdit *open = nullptr;
        for (QLineEdit *e : list->findChildren<QLineEdit *>())
            if (e->isVisible())
                open = e;
        return open;
    };
    EXPECT_FALSE(find<QPushButton>(f.get(), "cmdAddS1")->isEnabled()) << "nothing to store yet";
    // Two rounds without a save in between. The second new row must not drop the first, nor be
    // given the same number.
    for (const auto &[name, surname] : {std::pair{u"Eva"_qs, u"Ernst"_qs}, std::pair{u"Fia"_qs, u"Fourie"_qs}}) {
        find<QPushButton>(f.get(), "cmdAddS0")->click();
        // A new athlete is stored before he is entered.
        EXPECT_TRUE(find<QPushButton>(f.get(), "cmdAddS1")->isEnabled());
        EXPECT_FALSE(find<QPushButton>(f.get(), "cmdAddS2")->isEnabled());
        QTest::keyClick(list, name.at(0).toLatin1());
        ASSERT_NE(editor(), nullptr);
        QTest::keyClicks(editor(), name.mid(1));
        QTest::keyClick(editor(), Qt::Key_Tab);
        ASSERT_NE(editor(), nullptr);
        QTest::keyClicks(editor(), surname);
        QTest::keyClick(editor(), Qt::Key_Return);
        QCoreApplication::processEvents(); // Enter commits the cell through the event loop
    }
    auto *save = find<QPushButton>(f.get(), "cmdAddS1");
    {
        test::MessageAnswers answers;
        save->click();
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u"; ").toStdString();
    }
    // The first four rows are the fixture's athletes, two to a team, and are skipped. The new ones
    // follow with numbers 3 and 4 in team 2.
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs, u"Naam"_qs, u"Van"_qs}).mid(4),
              (QStringList{u"2|3|Eva|Ernst"_qs, u"2|4|Fia|Fourie"_qs}));
    EXPECT_FALSE(save->isEnabled());
    EXPECT_TRUE(find<QPushButton>(f.get(), "cmdAddS2")->isEnabled());
    find<QPushButton>(f.get(), "cmdAddS2")->click();
    // The one entered is the athlete whose row was typed last and is still current; the other is
    // stored but not entered.
    EXPECT_EQ(f->statusText(), u"1 atleet by item 1 ingeskryf: Fia Fourie");
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs}), QStringList{u"2004|%1"_qs.arg(m_100m)});
    // One more typed, then the team's first athlete chosen before the save: the save stores the new one
    // and leaves the first, stored long since, ready to be entered.
    find<QPushButton>(f.get(), "cmdAddS0")->click();
    QTest::keyClick(list, 'G');
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), u"us"_qs);
    QTest::keyClick(editor(), Qt::Key_Tab);
    ASSERT_NE(editor(), nullptr);
    QTest::keyClicks(editor(), u"Gouws"_qs);
    QTest::keyClick(editor(), Qt::Key_Return);
    QCoreApplication::processEvents();
    // Moves to an athlete stored long ago while the new row is still unsaved. The save button has
    // to stay on, as it answers for the whole list and not for the current row.
    list->setCurrentDataRow(1, 0);
    ASSERT_TRUE(save->isEnabled());
    {
        test::MessageAnswers answers;
        save->click();
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u"; ").toStdString();
    }
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs, u"Naam"_qs, u"Van"_qs}).last(), u"2|5|Gus|Gouws");
    ASSERT_TRUE(find<QPushButton>(f.get(), "cmdAddS2")->isEnabled());
    find<QPushButton>(f.get(), "cmdAddS2")->click();
    // The save has not moved the keys: the athlete entered is the one chosen before it, not the
    // one it stored.
    EXPECT_EQ(f->statusText(), u"1 atleet by item 1 ingeskryf: Carl Cronje");
}

// An item can be completed without a result, for instance when nobody turned up, but not by
// accident. No must leave the mark empty and Yes must set it.
TEST_F(FormTest, SavingAnItemWithoutResultsAsksBeforeMarkingItDone)
{
    enter(1001, m_100m, 1, 4);
    auto f = form(Language::Afrikaans);
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    {
        test::MessageAnswers answers({QMessageBox::No});
        find<QPushButton>(f.get(), "cmdStoor")->click();
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_EQ(answers.texts[0], u"Hierdie item het nog geen uitslag nie. Merk dit tog as voltooi?");
    }
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Invoer"_qs}).first(), u"");
    {
        test::MessageAnswers answers({QMessageBox::Yes});
        find<QPushButton>(f.get(), "cmdStoor")->click();
    }
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Invoer"_qs}).first(), u"X");
}

// Down the item list to the semi-final added after the finals, its last row: "Voltooi" marks each row
// the keys stand on, and "Herstel, Hierdie" takes the mark off the last row only.
TEST_F(FormTest, TheItemListMarksAndResetsTheItemOfEveryRowTheKeysStandOnTheLastToo)
{
    semiFinalAdded();
    auto f = form(Language::Afrikaans);
    auto *items = find<ui::Grid>(f.get(), "flxILys");
    ASSERT_EQ(items->rows(), 6);
    const auto marks = [&] { return dump(u"AtlD40"_qs, {u"Nommer"_qs, u"Invoer"_qs}); };
    QStringList expected{u"1|"_qs, u"2|"_qs, u"3|"_qs, u"4|"_qs, u"5|"_qs};
    EXPECT_TRUE(find<QFrame>(f.get(), "fraHerstel")->isHidden()) << "the reset choice waits for Herstel";
    // No row chosen: nothing is marked or reset, and the line says why.
    items->setCurrentCell(-1, -1);
    find<QPushButton>(f.get(), "cmdVoltooi")->click();
    EXPECT_EQ(f->statusText(), u"Voltooi: kies eers 'n item in die lys; niks is gemerk nie");
    EXPECT_EQ(marks(), expected);
    // A mark put on file by hand gives the reset something it could take off by mistake. It must
    // still be there after a reset with no row chosen, and is removed again before the loop.
    m_meeting->exec(u"UPDATE AtlD40 SET Invoer = 'X' WHERE Nommer = 2"_qs);
    find<QPushButton>(f.get(), "cmdHerstel")->click();
    find<QPushButton>(f.get(), "cmdHerHierdie")->click();
    EXPECT_TRUE(find<QFrame>(f.get(), "fraHerstel")->isHidden());
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Invoer"_qs}).value(1), u"X");
    m_meeting->exec(u"UPDATE AtlD40 SET Invoer = '' WHERE Nommer = 2"_qs);
    items->setFocus();
    items->setCurrentDataRow(1, 1);
    // Steps down with the Down key from row 1, marking at each stop. The expected list grows by
    // one X per row, so a mark on the wrong item shows at once, and row 5 is the last one.
    for (int row = 1; row <= 5; ++row) {
        if (row > 1)
            QTest::keyClick(items, Qt::Key_Down);
        ASSERT_EQ(items->currentDataRow(), row);
        find<QPushButton>(f.get(), "cmdVoltooi")->click();
        expected[row - 1] += u'X';
        EXPECT_EQ(marks(), expected) << "row " << row;
        EXPECT_EQ(f->statusText(), u"Item %1 as voltooi gemerk"_qs.arg(row));
        EXPECT_EQ(items->textMatrix(row, 7), u"X");
    }
    // The keys are still on row 5. A second press changes nothing and says that the mark was
    // there.
    find<QPushButton>(f.get(), "cmdVoltooi")->click();
    EXPECT_EQ(f->statusText(), u"Item 5 was reeds as voltooi gemerk; die merk bly staan");

    auto *resetChoice = find<QFrame>(f.get(), "fraHerstel");
    find<QPushButton>(f.get(), "cmdHerstel")->click();
    EXPECT_FALSE(resetChoice->isHidden());
    find<QPushButton>(f.get(), "cmdHerHierdie")->click();
    EXPECT_TRUE(resetChoice->isHidden()) << "the choice closes once made";
    // Only the fifth mark goes. The fourth is looked at too, since an error of one row would take
    // that one off instead.
    expected[4] = u"5|"_qs;
    EXPECT_EQ(marks(), expected);
    EXPECT_EQ(items->textMatrix(5, 7).trimmed(), u"");
    EXPECT_EQ(items->textMatrix(4, 7), u"X");

    // "Herstel, Alle" takes every mark off, on file and on the list.
    find<QPushButton>(f.get(), "cmdHerstel")->click();
    find<QPushButton>(f.get(), "cmdHerAlle")->click();
    EXPECT_TRUE(resetChoice->isHidden());
    EXPECT_EQ(marks(), (QStringList{u"1|"_qs, u"2|"_qs, u"3|"_qs, u"4|"_qs, u"5|"_qs}));
    for (int row = 1; row <= 5; ++row)
        EXPECT_EQ(items->textMatrix(row, 7).trimmed(), u"") << "row " << row;

    // The semi-final taken off the programme by another program meanwhile: it is named, nothing marked.
    m_meeting->exec(u"DELETE FROM AtlD40 WHERE Nommer = 5"_qs);
    items->setCurrentDataRow(5, 1);
    {
        test::MessageAnswers answers;
        find<QPushButton>(f.get(), "cmdVoltooi")->click();
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].contains(u"nie meer op die program nie"_qs)) << answers.texts[0].toStdString();
    }
    EXPECT_EQ(marks(), (QStringList{u"1|"_qs, u"2|"_qs, u"3|"_qs, u"4|"_qs}));
    EXPECT_EQ(items->rows(), 5);

    // The shot put taken off too, then picked from the list as it was: nothing else is opened.
    ASSERT_TRUE(f->goToItem(1));
    m_meeting->exec(u"DELETE FROM AtlD40 WHERE Nommer = 4"_qs);
    {
        test::MessageAnswers answers;
        // An item that can no longer be opened makes goToItem return false. The session must stay
        // on the item it had, here the first, and not be left without one or with a neighbour.
        EXPECT_FALSE(f->goToItem(4));
    }
    EXPECT_EQ(f->session().currentItemRow, 1);
    ASSERT_TRUE(f->session().currentItem());
    EXPECT_EQ(f->session().currentItem()->Verw, m_100m);
}

// A meeting of one day lists no day; once an item is on a second day the list shows the day of each.
TEST_F(FormTest, TheItemListShowsTheDayOnlyForAMeetingOfMoreDays)
{
    {
        // In a block, so that this form is closed before the meeting is changed.
        auto f = form(Language::Afrikaans);
        EXPECT_TRUE(find<ui::Grid>(f.get(), "flxILys")->isColumnHidden(0));
    }
    test::MeetingBuilder b(*m_meeting);
    // The last argument puts the added item on day 2, which makes this a meeting of two days.
    b.item(5, m_100m, 2, u"09:00"_qs, 2);
    b.commit();
    auto f = form(Language::Afrikaans);
    auto *items = find<ui::Grid>(f.get(), "flxILys");
    ASSERT_EQ(items->rows(), 6);
    EXPECT_FALSE(items->isColumnHidden(0));
    EXPECT_EQ(items->textMatrix(1, 0), u"1");
    EXPECT_EQ(items->textMatrix(5, 0), u"2");
}

// A completed item's event, level and mark stand out on the list; the loaded item's number is red on
// both lists and moves with the item opened.
TEST_F(FormTest, TheItemListsMarkTheCompletedItemsAndTheLoadedOne)
{
    m_meeting->exec(u"UPDATE AtlD40 SET Invoer = 'X' WHERE Nommer = 2"_qs);
    auto f = form(Language::Afrikaans);
    auto *items = find<ui::Grid>(f.get(), "flxILys");
    auto *numbers = find<ui::Grid>(f.get(), "flxLys2");
    const QColor completed(190, 220, 255), loaded(255, 170, 170);
    // Columns 4 and 8 are included to show that the colour does not spread past 5 to 7. An invalid
    // QColor stands for a cell with no background of its own.
    for (int row = 1; row <= 4; ++row)
        for (int c = 4; c <= 8; ++c)
            EXPECT_EQ(items->cellBackground(row, c), row == 2 && c >= 5 && c <= 7 ? completed : QColor())
                << "row " << row << ", column " << c;
    // Two items in turn, so that the colour must also leave the row it was on. Both grids are
    // checked, as each has its own copy of the number column.
    for (int item : {1, 3}) {
        ASSERT_TRUE(f->goToItem(item));
        for (ui::Grid *g : {items, numbers})
            for (int row = 1; row <= 4; ++row)
                EXPECT_EQ(g->cellBackground(row, 1), row == item ? loaded : QColor())
                    << g->objectName().toStdString() << " row " << row << ", item " << item;
    }
}

// Covers the three ways to change a record: typing it, handing it to a winner, and writing the
// marked ones from the list of improvements. The records changed by the first two are what the
// third compares with, so the parts cannot be run in another order.
TEST_F(FormTest, AnOfficialEditsListsAndWritesImprovedRecords)
{
    enter(1001, m_100m, 1, 4);
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 11.2, Plek = 1, Rk = 'M' WHERE Nommer = 1001"_qs);
    enter(2001, m_longJump, 1, 1);
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 6.1, Plek = 1 WHERE Nommer = 2001"_qs);
    auto f = form(Language::Afrikaans);
    auto *tabs = find<QTabWidget>(f.get(), "TabHoof");
    tabs->setCurrentIndex(1);

    // "Wysig": the first set's record typed anew, the second refused and marked.
    auto *records = find<ui::Grid>(f.get(), "flxRekords");
    records->setTextMatrix(1, 2, u"11.45"_qs);
    // Not readable as a time. Its cell is coloured and set 2 keeps 11.0 on file, while the good
    // value in the row above is stored by the same press.
    records->setTextMatrix(2, 2, u"1.2.3.4.5"_qs);
    find<QPushButton>(f.get(), "cmdRekords")->click();
    EXPECT_EQ(records->textMatrix(1, 2), u"11.45");
    EXPECT_TRUE(records->cellBackground(2, 2).isValid());
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Verw"_qs, u"Rek"_qs}), (QStringList{u"1|11.45"_qs, u"2|11.0"_qs}));

    // "Opdateer": the winner takes over the first set.
    auto *update = find<QPushButton>(f.get(), "cmdRUpd");
    ASSERT_TRUE(update->isEnabled());
    update->click();
    auto *holder = find<QWidget>(f.get(), "fraRekOp");
    ASSERT_TRUE(holder->isVisibleTo(f.get()));
    auto *sets = find<ui::Grid>(f.get(), "flxHrek");
    // The winner ran 11.20: better than the 11.45 just typed for set 1, not better than 11.0 of
    // set 2. So one set is offered below the header.
    ASSERT_EQ(sets->rows(), 2); // 11.00 was not bettered
    // "Kanselleer" closes the panel and writes nothing; "Opdateer" opens it again.
    sets->setCurrentDataRow(1, 0);
    // Marks the set before cancelling, so that the empty mark after the panel is opened again
    // shows that the choice was dropped.
    QTest::keyClick(sets, Qt::Key_Space);
    find<QPushButton>(f.get(), "cmdREnd")->click();
    EXPECT_FALSE(holder->isVisibleTo(f.get()));
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Verw"_qs, u"Rek"_qs}), (QStringList{u"1|11.45"_qs, u"2|11.0"_qs}));
    update->click();
    ASSERT_TRUE(holder->isVisibleTo(f.get()));
    EXPECT_EQ(sets->textMatrix(1, 3), u"");
    sets->setCurrentDataRow(1, 0);
    QTest::keyClick(sets, Qt::Key_Space);
    EXPECT_EQ(sets->textMatrix(1, 3), u"X");
    EXPECT_EQ(find<ui::Grid>(f.get(), "flxNRek")->textMatrix(2, 1), u"Anna");
    // Every line of the holder is shown down to the place, as it will be written.
    QStringList holderLines;
    // Seven lines from the time to the place, compared in one go. They show the new holder as he
    // will be written to the table.
    for (int r = 1; r <= 7; ++r)
        holderLines << find<ui::Grid>(f.get(), "flxNRek")->textMatrix(r, 1);
    EXPECT_EQ(holderLines,
              (QStringList{u"11.20"_qs, u"Anna"_qs, u"Smit"_qs, u"ALP"_qs, u"05/03/2024"_qs, u"2024"_qs, u"Noord"_qs}));
    shoot(f.get(), u"record-holder-af"_qs);
    find<QPushButton>(f.get(), "cmdRStoor")->click();
    EXPECT_FALSE(holder->isVisibleTo(f.get()));
    EXPECT_TRUE(dump(u"AtlD60"_qs, {u"Verw"_qs, u"Rek"_qs, u"Naam"_qs, u"Span"_qs}).contains(u"1|11.2|Anna|ALP"_qs));

    // "Rekord opdatering": the province's list, the long jump and the 100m, written.
    tabs->setCurrentIndex(4);
    EXPECT_EQ(tabs->tabText(4), u"Rekord opdatering");
    auto *setGrid = find<ui::Grid>(f.get(), "flxRekStel");
    EXPECT_EQ(setGrid->rows(), 4);
    EXPECT_EQ(setGrid->textMatrix(1, 0) + setGrid->textMatrix(1, 1), u"xMeet");
    // Takes the mark off the first set so that the second is the one read.
    setGrid->setCurrentCell(0, 0);
    QTest::keyClick(setGrid, Qt::Key_Space); // the first set off: the province is listed
    auto *read = find<QPushButton>(f.get(), "cmdRekLees");
    read->click();
    auto *improved = find<ui::Grid>(f.get(), "flxRekNuut");
    // Compared with the province, 11.20 does not reach 11.0. The long jump had no record at all,
    // so any result counts as an improvement there.
    ASSERT_EQ(improved->rows(), 2); // the long jump only: 11.20 is no province record
    EXPECT_EQ(improved->model()->headerData(4, Qt::Horizontal).toString(), u"Province");
    auto *mark = find<QPushButton>(f.get(), "cmdRekMerk");
    // One record listed is spoken of as the one, marked and then no longer.
    mark->click();
    EXPECT_EQ(f->statusText(), u"Die een rekord is gemerk om geskryf te word");
    EXPECT_EQ(improved->textMatrix(1, 0), u"x");
    mark->click();
    EXPECT_EQ(f->statusText(), u"Die een rekord is nie meer gemerk nie");
    EXPECT_EQ(improved->textMatrix(1, 0), u" ");
    // Away from the first mark on purpose, since the read below must bring the keys back to it.
    improved->setCurrentDataRow(1, 3);
    QTest::keyClick(setGrid, Qt::Key_Space);
    read->click();
    // With the first set again, the 100m equals the 11.2 stored above and is listed too: an
    // equalled record counts as well as a better one.
    ASSERT_EQ(improved->rows(), 3); // the long jump, and the 100m record equalled
    // The list read again puts the keys on its first mark, for Space to mark it.
    EXPECT_EQ(improved->currentDataRow(), 1);
    EXPECT_EQ(improved->currentColumn(), int(improvedRecordColumn::Mark));
    EXPECT_EQ(improved->textMatrix(2, 3).left(4), u"100m");
    {
        test::MessageAnswers answers;
        find<QPushButton>(f.get(), "cmdRekWysig")->click(); // listed, none marked
        EXPECT_EQ(
            answers.texts,
            QStringList{u"Geen rekord is gemerk nie: merk die rekords wat geskryf moet word. Niks is geskryf nie."_qs});
        // Still the two records of before. Listing improvements and pressing the button with none
        // marked writes nothing.
        EXPECT_EQ(dump(u"AtlD60"_qs, {u"Rek"_qs}).size(), 2);
    }
    // Each press says what it did.
    mark->click();
    EXPECT_EQ(f->statusText(), u"Al 2 rekords is gemerk om geskryf te word");
    mark->click();
    EXPECT_EQ(f->statusText(), u"Geen van die 2 rekords is nog gemerk nie");
    EXPECT_EQ(improved->textMatrix(1, 0), u" ");
    mark->click();
    EXPECT_EQ(mark->text(), u"&Merk geen");
    EXPECT_EQ(improved->textMatrix(2, 0), u"x");
    // Everything is marked at this point; Space on row 2 takes the 100m out, leaving the long jump
    // to be written.
    improved->setCurrentDataRow(2, 0);
    QTest::keyClick(improved, Qt::Key_Space); // the 100m stays as it is
    shoot(f.get(), u"records-af"_qs);
    {
        test::MessageAnswers answers;
        find<QPushButton>(f.get(), "cmdRekWysig")->click();
        EXPECT_EQ(answers.texts, QStringList{u"Rekords is opgedateer."_qs});
    }
    const QStringList written = dump(u"AtlD60"_qs, {u"Verw"_qs, u"Tnom"_qs, u"Rek"_qs, u"Naam"_qs});
    EXPECT_TRUE(written.contains(u"1|%1|6.1|Carl"_qs.arg(m_longJump))) << written.join(u'\n').toStdString();
    // Two records there were, and one was added. The 100m was listed but not marked, and so no row
    // was made or changed for it.
    EXPECT_EQ(written.size(), 3);

    // The same page in English keeps its rows, marks and the set's name over column 4.
    f->switchLanguage();
    EXPECT_EQ(tabs->tabText(4), u"Record Update");
    EXPECT_EQ(mark->text(), u"&Select None");
    // The heading of column 4 is the name of the set and has to be put back after the other
    // captions are translated.
    EXPECT_EQ(improved->model()->headerData(4, Qt::Horizontal).toString(), u"Meet");
    EXPECT_EQ(improved->model()->headerData(5, Qt::Horizontal).toString(), u"New");
    EXPECT_EQ(improved->textMatrix(1, 0), u"x");
    shoot(f.get(), u"records-en"_qs);
    mark->click();
    EXPECT_EQ(f->statusText(), u"None of the 2 records is marked any longer");
    EXPECT_EQ(improved->textMatrix(1, 0), u" ");
}

// A table that is missing stands for any read that fails half way. The form must report it and
// keep the rows it had, not show an empty table as if no team had points.
TEST_F(FormTest, StandingsThatCannotBeReadAreReportedAndTheGridLeftAsItWas)
{
    semiFinalsRun();
    auto f = form(Language::English);
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(3);
    auto *standings = find<ui::Grid>(f.get(), "flxPunte");
    const int rowsBefore = standings->rows();
    // Done after the form has opened, so that the failure comes from the button and not from the
    // opening.
    m_meeting->exec(u"DROP TABLE AtlD37"_qs); // another program took the entries away
    test::MessageAnswers answers;
    find<QPushButton>(f.get(), "cmdPLees")->click();
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(answers.texts[0].contains(u"AtlD37"_qs)) << answers.texts[0].toStdString();
    EXPECT_EQ(standings->rows(), rowsBefore);
}

TEST_F(FormTest, StandingsArePrintedAndTheActiveMeetingIsBackedUp)
{
    // Another meeting file is active: the backup is of it.
    QDir(m_folder.path()).mkpath(u"Ander"_qs);
    const QString other = m_folder.path() + u"Ander/Ander.mdb"_qs;
    QFile::copy(m_folder.file(u"Kvd00.mdb"_qs), other);
    // The copy is made to differ in one team's name. Each later check of a file's contents goes by
    // it: Other means the active meeting, Alpha the one in the program's own folder.
    db::Database::open(other)->exec(u"UPDATE AtlD20 SET Naam = 'Other' WHERE Nommer = 1"_qs);
    // Written before the form is opened, as the form takes its meeting from here.
    db::writeMeetingFilePointer(*m_folder.open(u"Kvd03.mdb"_qs), m_folder.path() + u"Ander/"_qs, u"Ander.mdb"_qs);
    auto f = form(Language::English);
    auto *tabs = find<QTabWidget>(f.get(), "TabHoof");
    tabs->setCurrentIndex(3);
    find<QPushButton>(f.get(), "cmdPLees")->click();
    find<QCheckBox>(f.get(), "chkPunte4")->setChecked(true);
    find<QPushButton>(f.get(), "cmdPDruk")->click();
    ASSERT_TRUE(f->preview());
    const QString page = f->preview()->printControl().document()->pageText(0);
    EXPECT_TRUE(
        page.contains(u"Pos | Team | Points | TVW | Athlete | Events | Compl | Ave Tab | Gold | Silver | Bronze"_qs))
        << page.toStdString();
    EXPECT_TRUE(page.contains(u"Other (ALP)"_qs));
    shootPdf(*f->preview()->printControl().document(), u"points-en"_qs);

    auto *page3 = f->standingsPage();
    const QString backups = m_folder.path() + u"Rugsteun"_qs;
    QDir().mkpath(backups);
    page3->setBackupFolder(backups);
    auto *name = find<QLineEdit>(f.get(), "txtFile");
    // The limit is in bytes, and the letter R takes one byte, so this name has as many letters as
    // the limit has bytes. One more letter is the first length to be refused.
    const QString longest(db::kMostBackupNameBytes, u'R');
    // A name can fail for its characters, its length, or where it would land. The characters found
    // are named in the order in which they occur, two control characters as one. ANDER.mdb is
    // refused although the file is spelt Ander.mdb, so capitals do not get round the protection of
    // the open meeting.
    const struct {
        QString folder;
        QString name;
        const char *says;
    } refused[] = {
        {backups, u""_qs, "Type a name for the backup."},
        {backups, u"*.mdb"_qs, "The backup's name may not hold \"*\": a file name cannot hold it."},
        {backups, u"Rug>x"_qs, "The backup's name may not hold \">\": a file name cannot hold it."},
        {backups, u"a/b:c/d"_qs, "may not hold \"/\" or \":\": a file name cannot hold them."},
        {backups, u"a/b:c*d"_qs, "may not hold \"/\", \":\" or \"*\": a file name cannot hold them."},
        {backups, u"x\tb\x01?"_qs, "may not hold a control character or \"?\": a file name"},
        // Two control characters are named as one thing, and said as one.
        {backups, u"x\tb\x01"_qs, "may not hold a control character: a file name cannot hold it."},
        {backups, longest + u'R', "The backup's name is too long for a file name: 225 letters at most"},
        {m_folder.path() + u"Ander"_qs, u"ANDER.mdb"_qs, "meeting's data itself"},
        {m_folder.path(), u"Kvd00.mdb"_qs, "program's own files"},
        {m_folder.path() + u"weg"_qs, u"Kopie"_qs, "The folder does not exist:\n"},
    };
    for (const auto &c : refused) {
        page3->setBackupFolder(c.folder);
        name->setText(c.name);
        test::MessageAnswers answers;
        find<QPushButton>(f.get(), "cmdARug")->click();
        ASSERT_EQ(answers.texts.size(), 1) << c.name.toStdString();
        EXPECT_TRUE(answers.texts[0].contains(QString::fromLatin1(c.says))) << answers.texts[0].toStdString();
    }
    // None of the refused names left anything in the folder, not even a part of a file, and the
    // folder that did not exist was not made.
    EXPECT_TRUE(QDir(backups).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(m_folder.path() + u"weg"_qs));
    // The Afrikaans form says the same.
    f->switchLanguage();
    for (const auto &[typed, says] :
         {std::pair{u"Rug>x"_qs, u"Die naam van die rugsteun mag nie \">\" bevat nie"_qs},
          std::pair{u"a/b:c*d"_qs, u"Die naam van die rugsteun mag nie \"/\", \":\" of \"*\" bevat nie"_qs},
          std::pair{longest + u'R', u"Die naam van die rugsteun is te lank"_qs}}) {
        page3->setBackupFolder(backups);
        name->setText(typed);
        test::MessageAnswers answers;
        find<QPushButton>(f.get(), "cmdARug")->click();
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].startsWith(says)) << answers.texts[0].toStdString();
    }
    f->switchLanguage();
    // The longest name a backup may take is a backup like any other.
    page3->setBackupFolder(backups);
    name->setText(longest);
    {
        test::MessageAnswers answers;
        find<QPushButton>(f.get(), "cmdARug")->click();
        EXPECT_EQ(answers.texts,
                  QStringList{u"Backup completed: "_qs + QDir::toNativeSeparators(backups + u'/' + longest)});
    }
    QFile::remove(backups + u'/' + longest);
    page3->setBackupFolder(backups);
    name->setText(u"Kopie"_qs);
    {
        test::MessageAnswers answers;
        find<QPushButton>(f.get(), "cmdARug")->click();
        // The file written, named as the official's system writes paths.
        EXPECT_EQ(answers.texts,
                  QStringList{u"Backup completed: "_qs + QDir::toNativeSeparators(backups + u"/Kopie"_qs)});
    }
    // Read back as a database, which shows both that the copy is whole and that it is of the
    // active meeting.
    EXPECT_EQ(test::dumpTable(backups + u"/Kopie"_qs, u"AtlD20"_qs, {u"Naam"_qs}).first(), u"Other");
    EXPECT_EQ(find<QListWidget>(f.get(), "filRug")->count(), 0); // no extension, not listed

    // A file picked from the list is asked about; No leaves it as it was.
    QFile::copy(m_folder.file(u"Kvd00.mdb"_qs), backups + u"/Ou.mdb"_qs);
    page3->setBackupFolder(backups);
    // Choosing a file in the list puts its name in the box, which is how an existing backup comes
    // to be overwritten.
    find<QListWidget>(f.get(), "filRug")->setCurrentRow(0);
    EXPECT_EQ(name->text(), u"Ou.mdb");
    {
        test::MessageAnswers answers({QMessageBox::No});
        find<QPushButton>(f.get(), "cmdARug")->click();
        EXPECT_EQ(answers.texts, QStringList{u"The backup exists, must it be replaced?"_qs});
        // Replacing overwrites the file there: Enter keeps it.
        EXPECT_EQ(answers.defaults, QStringList{u"&No"_qs});
    }
    EXPECT_EQ(test::dumpTable(backups + u"/Ou.mdb"_qs, u"AtlD20"_qs, {u"Naam"_qs}).first(), u"Alpha");
    {
        test::MessageAnswers answers({QMessageBox::Yes});
        find<QPushButton>(f.get(), "cmdARug")->click();
        // The question and then the report that the backup is done.
        EXPECT_EQ(answers.texts.size(), 2);
    }
    EXPECT_EQ(test::dumpTable(backups + u"/Ou.mdb"_qs, u"AtlD20"_qs, {u"Naam"_qs}).first(), u"Other");
    shoot(f.get(), u"standings-backup-en"_qs);

    // On a disk that fills part way the backup is refused, in either language, and the one there stays.
    const QByteArray before = test::fileDigest(backups + u"/Ou.mdb"_qs);
    for (const char16_t *said : {u"The backup could not be made; an existing backup is unchanged.",
                                 u"Die rugsteun kon nie gemaak word nie; 'n bestaande rugsteun is onveranderd."}) {
        test::MessageAnswers answers({QMessageBox::Yes});
        {
            // Stands in for a full disk: no file may grow past 4096 bytes while it is in scope.
            // The block ends before the results are looked at.
            const test::FileSizeLimit full(4096);
            find<QPushButton>(f.get(), "cmdARug")->click();
        }
        ASSERT_EQ(answers.texts.size(), 2);
        EXPECT_TRUE(answers.texts[1].startsWith(QString::fromUtf16(said))) << answers.texts[1].toStdString();
        EXPECT_EQ(test::fileDigest(backups + u"/Ou.mdb"_qs), before);
        // The texts are listed English first and the form starts in English, so switching at the
        // end of each pass keeps the two in step.
        f->switchLanguage();
    }
}

// Two files: random bytes that must load nothing, and a proper one whose first line is far too
// long to be shown whole.
TEST_F(FormTest, ATimingFileOfAnotherShapeIsRefusedAndLongHeadersKeepTheirWidth)
{
    QTemporaryDir dir;
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    QByteArray noise;
    for (int i = 0; i < 4096; ++i)
        noise += char(random() & 0xFF);
    const QString junk = dir.filePath(u"ruis.txt"_qs), good = dir.filePath(u"hitte.txt"_qs);
    for (const auto &[path, bytes] :
         {std::pair{junk, noise}, std::pair{good, "Heat " + QByteArray(3000, 'x') + "\t+0.4\tnow\nh\n1\t4\t11.52\n"}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    auto f = form(Language::Afrikaans);
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    find<QPushButton>(f.get(), "cmdETyd")->click();
    auto *timing = find<ui::Grid>(f.get(), "flxETyd");
    {
        test::MessageAnswers answers;
        // Takes the picture while the message is still open.
        answers.seen = [&](QMessageBox *box) { shoot(box, u"timing-refused-af"_qs); };
        EXPECT_FALSE(f->takeTimingFile(junk));
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].contains(u"ruis.txt"_qs)) << answers.texts[0].toStdString();
        EXPECT_TRUE(answers.texts[0].contains(u"nie 'n Time Tronix-lêer nie: reël 1"_qs))
            << answers.texts[0].toStdString();
        EXPECT_TRUE(answers.texts[0].contains(u"Niks is gelaai nie."_qs));
    }
    // Header row alone and no heading: the refused file has left nothing of itself in the panel.
    EXPECT_EQ(timing->rows(), 1);
    EXPECT_TRUE(find<QLabel>(f.get(), "Data1_3")->text().isEmpty());

    const int width = f->width();
    EXPECT_TRUE(f->takeTimingFile(good));
    EXPECT_EQ(timing->rows(), 2);
    auto *heading = find<QLabel>(f.get(), "Data1_3");
    EXPECT_LT(heading->text().size(), 200);
    // The heading is 5 characters of "Heat " and 3000 more, 3005 in all. The label shows a
    // shortened form and the tooltip keeps all of it.
    EXPECT_EQ(heading->toolTip().size(), 3005);
    // A label asks for room for its text, and a text this long could stretch the window. The width
    // must be what it was before the file was taken.
    EXPECT_EQ(f->width(), width);
    shoot(f.get(), u"timing-long-header-af"_qs);
}

// Each refusal names the file, the make chosen and why, in the form's language, and loads nothing.
TEST_F(FormTest, ATimingFileRefusedSaysWhyForEachKindOfFault)
{
    QTemporaryDir dir;
    const struct {
        const char *name;
        QByteArray bytes; // no file at all when empty and named "weg"
        bool alge;
        Language language;
        const char16_t *said;
    } cases[] = {
        {"weg.txt", {}, false, Language::English, u"The timing file %1 cannot be read: "},
        {"weg.txt", {}, false, Language::Afrikaans, u"Die tydlêer %1 kan nie gelees word nie: "},
        {"groot.txt", QByteArray(kTimingFileMaxBytes + 1, 'x'), false, Language::English,
         u"The timing file %1 is larger than 10 MB and is not a file of timing equipment."},
        {"groot.dat", QByteArray(kTimingFileMaxBytes + 1, 'x'), true, Language::Afrikaans,
         u"Die tydlêer %1 is groter as 10 MB en is nie 'n lêer van 'n tydtoestel nie."},
        {"lank.txt", "H\tw\n" + QByteArray(kTimingLineMaxChars + 1, 'h') + "\n1\t4\t11.00\n", false, Language::English,
         u"Line 2 of the timing file %1 is longer than 4000 characters and is not a Time Tronix line."},
        {"lank.dat", "a\t00:10.52\t3\n" + QByteArray(kTimingLineMaxChars + 1, 'h') + "\n", true, Language::Afrikaans,
         u"Reël 2 van die tydlêer %1 is langer as 4000 karakters en is nie 'n Alge-reël nie."},
        {"leeg.dat", "a\tDNF\t3\n", true, Language::English, u"The timing file %1 holds no Alge result line."},
        {"leeg.txt", "Heat 2\t+1.2\tnow\nPlace\tLane\tTime\n", false, Language::Afrikaans,
         u"Die tydlêer %1 bevat geen Time Tronix-uitslagreël nie."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        // A case without bytes makes no file, so the path leads nowhere.
        if (!c.bytes.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        auto f = form(c.language);
        find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
        find<QPushButton>(f.get(), "cmdETyd")->click();
        // The make is chosen before the file is taken, as it decides how the lines are read and
        // which name the refusal gives.
        find<QRadioButton>(f.get(), c.alge ? "optETyd1" : "optETyd0")->setChecked(true);
        test::MessageAnswers answers;
        EXPECT_FALSE(f->takeTimingFile(path));
        ASSERT_EQ(answers.texts.size(), 1);
        const QString said = QString::fromUtf16(c.said).arg(path);
        EXPECT_TRUE(answers.texts[0].startsWith(said)) << answers.texts[0].toStdString();
        // What remains after the expected opening. For most cases that is just the closing
        // sentence, but a file that cannot be read has the system's reason in between.
        const QString rest = answers.texts[0].mid(said.size());
        EXPECT_TRUE(
            rest.endsWith(c.language == Language::English ? u"\n\nNothing was loaded." : u"\n\nNiks is gelaai nie."))
            << rest.toStdString();
        if (c.bytes.isEmpty()) { // the reason the system gave follows
            // The closing words have the same length in both languages, 21 characters with the two
            // line breaks, so one comparison serves for both.
            EXPECT_GT(rest.size(), QStringLiteral("\n\nNothing was loaded.").size());
        }
        EXPECT_EQ(find<ui::Grid>(f.get(), "flxETyd")->rows(), 1);
    }
}

TEST_F(FormTest, WhatIsTypedOnTheDrawPageIsWhatIsDrawnAndStored)
{
    semiFinalsRun();
    auto f = form(Language::Afrikaans);
    ASSERT_TRUE(f->goToItem(5));
    auto *tabs = find<QTabWidget>(f.get(), "TabHoof");
    f->show();
    tabs->setCurrentIndex(2);
    find<QPushButton>(f.get(), "cmdLLees")->click();
    // Six lanes: the next best follow (6 less 2 heats of 3), the box typed in keeps what was typed.
    auto *lanes = find<QLineEdit>(f.get(), "txtLopies0");
    lanes->selectAll();
    // With a blank after the 6. The form reads it as 6 for its sums, 6 - 2 x 3 = 0 next best, but
    // must not tidy the box while the official is still typing.
    QTest::keyClicks(lanes, u"6 "_qs);
    EXPECT_EQ(lanes->text(), u"6 ");
    EXPECT_EQ(find<QLineEdit>(f.get(), "txtLopies3")->text(), u"0");
    find<QPushButton>(f.get(), "cmdLPlaas")->click();
    auto *draw = find<ui::Grid>(f.get(), "flxLUit");
    // Header and six lanes. Had the blank upset the reading, the count of rows would show it.
    ASSERT_EQ(draw->rows(), 7);
    // By place from the middle lanes outwards: 1001 and 1002 won their heats, 2001 and 2002 were second.
    ASSERT_EQ(draw->textMatrix(3, drawAthleteNumber), u"1001");
    ASSERT_EQ(draw->textMatrix(4, drawAthleteNumber), u"1002");
    // A typed lane moves that athlete only; a heat typed with a blank is read as its number.
    ASSERT_TRUE(test::typeIntoCell(draw, 3, drawLane, u"6"_qs));
    ASSERT_TRUE(test::typeIntoCell(draw, 3, drawHeat, u" 1"_qs));
    ASSERT_TRUE(test::typeIntoCell(draw, 4, drawLane, u"1"_qs));
    {
        test::MessageAnswers answers;
        find<QPushButton>(f.get(), "cmdLStoor")->click();
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u"; ").toStdString();
    }
    QStringList stored =
        dump(u"AtlD37"_qs, {u"Uvlak"_qs, u"Nommer"_qs, u"Been"_qs, u"Baan"_qs}).filter(QRegularExpression(u"^0\\|"_qs));
    stored.sort();
    // 1001 has moved to lane 6 and 1002 to lane 1; 2001 and 2002 keep the lanes 2 and 5 they were
    // drawn in. The heat typed as " 1" is stored as 1 like the others.
    EXPECT_EQ(stored, (QStringList{u"0|1001|1|6"_qs, u"0|1002|1|1"_qs, u"0|2001|1|2"_qs, u"0|2002|1|5"_qs}));

    // A name and team typed over one athlete's are what his lane card prints; the other keeps his own.
    ASSERT_TRUE(test::typeIntoCell(draw, 4, drawFirstName, u"Bennie"_qs));
    ASSERT_TRUE(test::typeIntoCell(draw, 4, drawSurname, u"Bothma"_qs));
    ASSERT_TRUE(test::typeIntoCell(draw, 4, drawTeam, u"GAM"_qs));
    // Leaves the results of the round out of the print, so that the names searched for below come
    // from the lane card and not from the list of results.
    find<QCheckBox>(f.get(), "chkResult")->setChecked(false);
    find<QPushButton>(f.get(), "cmdLDruk")->click();
    ASSERT_TRUE(f->preview() && f->preview()->document());
    const QString sheet = f->preview()->document()->dump();
    EXPECT_TRUE(sheet.contains(u"1 |  | Bennie | Bothma | GAM"_qs)) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(u"6 |  | Anna | Smit | ALP"_qs)) << sheet.toStdString();
}

} // namespace
} // namespace dovrin::meeting::testing
