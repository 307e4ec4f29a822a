/*
 * Drives the programme window as a user would and checks what it shows, says and stores. A test
 * writes a meeting with MeetingBuilder or SQL, opens a form on that folder, then finds widgets by
 * object name and clicks or types into them. The answers for message boxes are set up before the
 * click that raises them, because a modal box runs inside that click. Results are read back from
 * the grids, from the texts of the boxes and from the tables: AtlD40 for the programme, AtlD60 for
 * records and AtlD61 for record sets. Data meant to be loaded must be stored before the form
 * opens; SQL run afterwards plays another program writing to the same file.
 */
#include "programme/tests/fixture.h"

#include "programme/ui/analysistab.h"
#include "programme/ui/pageparts.h"
#include "programme/ui/programmeform.h"
#include "common/ui/grid.h"
#include "common/ui/preview/previewform.h"
#include "common/docs/document.h"

#include "common/testing/accessiblenames.h"
#include "common/testing/fixtures.h"
#include "common/testing/gridkeys.h"
#include "common/testing/gridtexts.h"
#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/namedchild.h"
#include "common/testing/waits.h"
#include "common/testing/widgetapp.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace dovrin;
using namespace dovrin::programme;
using namespace dovrin::programme::testing;

namespace {

using test::MessageAnswers;

// Adds the form to the meeting that the base class prepares. The form is built by open() and not
// in the constructor, so that each test can store its own items, sets and records first and choose
// the language.
class FormTest : public ProgrammeTest {
protected:
    FormTest()
    {
        // Qt widgets need a running application object, so this comes before any test body can
        // build a form.
        test::app();
        // Ages 12 and 13 are the ages the small catalogue has events for, and two days let the
        // tests place an item on day 2 and see the day choice of the print page. A test that needs
        // a one-day meeting changes Dae itself and activates the form again.
        meeting().exec(u"UPDATE AtlD00 SET MinGrens = 12, MaxGrens = 13, Dae = 2"_qs);
    }
    // Returns a shown and active form owned by the caller. Tests that loop over both languages
    // call it once per pass, so each pass starts from what is stored and not from the edits of the
    // pass before.
    std::unique_ptr<ProgrammeForm> open(Language l = Language::Afrikaans)
    {
        auto form = std::make_unique<ProgrammeForm>(ui::ModuleStart{m_folder.path(), l, u"Eienaar"_qs});
        form->show();
        // Keyboard shortcuts such as Ctrl+S are matched against the active window, so the form is
        // made active explicitly. A message box takes this away again, which is why some tests
        // repeat the call after answering one.
        QApplication::setActiveWindow(form.get());
        return form;
    }
    template <class T> static T *find(ProgrammeForm &f, const char *name)
    {
        // The lookup is by object name and type together, so renaming a widget in the form or
        // changing its class breaks the tests that use it. The name is taken as Latin-1, which
        // suffices for the plain identifiers used here.
        return test::child<T>(&f, QString::fromLatin1(name));
    }
    static void click(ProgrammeForm &f, const char *name) { find<QPushButton>(f, name)->click(); }
    // Finds the row of the records grid that holds an event, by the definition number in column 9,
    // because the grid's own order is not something the tests should depend on. Rows count from 1
    // since row 0 is the heading. The result is -1 when the event is not listed, and most callers
    // use it as a row without checking.
    static int rowOfEvent(ui::Grid *records, int tnom)
    {
        for (int r = 1; r < records->rows(); ++r)
            if (records->textMatrix(r, 9) == QString::number(tnom))
                return r;
        return -1;
    }
};

TEST_F(FormTest, EditsSurviveActivationAndLanguageAndSaveWritesThem)
{
    // The items are stored in the order 2, 1, 3, and item 2 is a heat of the girls' 100m (level 4,
    // event 4) on day 2. The grid sorts by day before number, so it must show 1, 3, 2; a sort on
    // number alone would put item 2 in the middle.
    test::MeetingBuilder(meeting()).item(2, 4, 4, u"09:00"_qs, 2).item(1, 1).item(3, 3).commit();
    auto form = open();
    auto *grid = find<ui::Grid>(*form, "flxProg");
    // Row counts include the heading, so three items give 4. This is an ASSERT because the lines
    // below read rows up to 3.
    ASSERT_EQ(grid->rows(), 4);
    EXPECT_EQ(grid->textMatrix(1, ColNo), u"1"_qs);
    EXPECT_EQ(grid->textMatrix(3, ColNo), u"2"_qs); // day 2 last
    EXPECT_EQ(grid->textMatrix(3, ColGender), u"Vroulik"_qs);
    EXPECT_EQ(grid->textMatrix(3, ColLevel), u"Uitdun"_qs);
    EXPECT_FALSE(form->programmeChanged());
    // The keyboard moves the current row, and the editor follows it.
    grid->setFocus();
    // From the first row Down leads to data row 2, which holds item 3, the long jump. The number
    // and event boxes must both change, which shows that the editor follows the keyboard as well
    // as the mouse.
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentDataRow(), 2);
    EXPECT_EQ(find<QLineEdit>(*form, "txtNumber")->text(), u"3"_qs);
    EXPECT_EQ(find<QComboBox>(*form, "cmbItem")->currentText(), u"Verspring"_qs);

    // item() is the table's own zero-based access while textMatrix() counts the heading as row 0,
    // so item(0, ...) and textMatrix(1, ...) are the same cell.
    grid->item(0, ColTime)->setText(u"07:45"_qs); // typing marks the grid changed
    EXPECT_TRUE(form->programmeChanged());
    // An activation reads settings again, and it must not reload the programme over unsaved edits.
    // The typed 07:45 is therefore checked here and once more after the language switch.
    form->mainFormActivate();
    EXPECT_EQ(grid->textMatrix(1, ColTime), u"07:45"_qs);
    find<QPushButton>(*form, "cmdAE")->click();
    EXPECT_EQ(form->language(), Language::English);
    EXPECT_EQ(grid->textMatrix(1, ColTime), u"07:45"_qs);
    // Gender and level are words in the grid, so a switch has to translate the cells already
    // loaded. The typed time beside them must come through untouched.
    EXPECT_EQ(grid->textMatrix(3, ColGender), u"Female"_qs);
    EXPECT_EQ(grid->textMatrix(3, ColLevel), u"Heat"_qs);
    EXPECT_TRUE(form->programmeChanged());
    {
        // Cancel has to keep the window open and must ask once only; the edits are still there for
        // the save that follows.
        MessageAnswers cancel({QMessageBox::Cancel});
        EXPECT_FALSE(form->mayEnd());
        EXPECT_EQ(cancel.texts.size(), 1);
    }
    {
        MessageAnswers ok({QMessageBox::Ok});
        QApplication::setActiveWindow(form.get()); // the question box had it
        QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(ok.texts, QStringList{u"Current data was saved."_qs});
    }
    EXPECT_FALSE(form->programmeChanged());
    // The rows come back as 1, 3, 2, the order the grid showed and not the order they were first
    // stored in. UFvlak 4 and Draws 2 are the level and day of the heat, so the translated words
    // were turned back into the same codes.
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs, u"Tyd"_qs, u"UFvlak"_qs, u"Draws"_qs}),
              (QStringList{u"1|07:45|0|1"_qs, u"3|00:00|0|1"_qs, u"2|09:00|4|2"_qs}));
}

// Follows one edit through the three ways a reload can go: nothing changed and no question, a No
// that keeps the edit, and a Yes that drops it. The final look at the table shows that none of the
// three wrote anything.
TEST_F(FormTest, ReloadAsksBeforeDroppingEditsAndThenShowsWhatIsStored)
{
    test::MeetingBuilder(meeting()).item(1, 1).item(2, 2).commit();
    auto form = open(Language::English);
    auto *grid = find<ui::Grid>(*form, "flxProg");
    // Unchanged, the reload asks nothing and shows what another program stored.
    meeting().exec(u"UPDATE AtlD40 SET Tyd = '10:15' WHERE Nommer = 2"_qs);
    {
        // With no answers prepared the list of texts must stay empty, and the list is printed on
        // failure so that an unexpected question can be read in the test's output.
        MessageAnswers none;
        click(*form, "cmdHerlees");
        EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(u'|').toStdString();
    }
    EXPECT_EQ(test::gridColumn(grid, ColTime), (QStringList{u"00:00"_qs, u"10:15"_qs}));

    grid->item(0, ColTime)->setText(u"07:45"_qs);
    {
        MessageAnswers no({QMessageBox::No});
        click(*form, "cmdHerlees");
        EXPECT_EQ(no.texts, QStringList{u"Changes was made without using Save, Ignore it?"_qs});
    }
    EXPECT_EQ(grid->textMatrix(1, ColTime), u"07:45"_qs);
    EXPECT_TRUE(form->programmeChanged());
    {
        // After Yes row 1 is back at the stored 00:00 and row 2 keeps the 10:15 written from
        // outside, so the grid was filled from the file and not from a copy made when the form
        // opened.
        MessageAnswers yes({QMessageBox::Yes});
        click(*form, "cmdHerlees");
        EXPECT_EQ(yes.texts.size(), 1);
    }
    EXPECT_EQ(test::gridColumn(grid, ColTime), (QStringList{u"00:00"_qs, u"10:15"_qs}));
    EXPECT_FALSE(form->programmeChanged());
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Tyd"_qs}), (QStringList{u"00:00"_qs, u"10:15"_qs}));
}

// "Redigeer" on the print page and "Edit" on the exchange page start the programs the paths name on
// the chosen document or workbook; a program that is not there is said in the texts both forms share.
TEST_F(FormTest, EditStartsThePathsProgramsOnTheChosenFile)
{
    // The paths are stored before the form opens. Folder and program name are separate fields,
    // Word with WP for the documents and Excel with SH for the workbooks, and both programs are
    // looked for in the temporary folder, where they do not exist yet.
    const QString folder = m_folder.path();
    m_folder.open(u"Kvd07.mdb"_qs)
        ->exec(u"UPDATE Paths SET Word = ?, WP = 'skrywer', Excel = ?, SH = 'sigblad', Data = ?, Import = ? "
               "WHERE rowid = 1"_qs,
               {folder, folder, folder, folder});
    auto form = open(Language::Afrikaans);
    {
        // Both buttons are pressed while the programs are still absent, and each must give its own
        // message. The texts are in English although the form is Afrikaans.
        MessageAnswers ok;
        click(*form, "cmdPEdit");
        click(*form, "cmdEdit");
        EXPECT_EQ(ok.texts,
                  (QStringList{u"Please set the path to your word/spreadsheet processor."_qs,
                               u"Your spreadsheet program is unavailable.  Use the Paths option to "
                               u"correct it."_qs}));
    }
    // Each program notes the file it was started on.
    const QString opened = folder + u"opened.txt"_qs;
    // Creates two small shell scripts under the names that the paths give. Each adds a line with
    // its own name and its first argument to opened.txt beside it, so a started program leaves a
    // trace that the test can read. This needs a POSIX shell.
    for (const char *program : {"skrywer", "sigblad"}) {
        const QString path = folder + QString::fromLatin1(program);
        test::writeFile(
            path, "#!/bin/sh\nprintf '%s %s\\n' \"$(basename \"$0\")\" \"$1\" >> \"$(dirname \"$0\")/opened.txt\"\n");
        // A file just written is not executable, and starting it would fail without the owner's
        // execute right.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The programs run on their own after the click returns, so the trace file is polled for up to
    // 10 seconds until it has the expected number of lines. A timeout is reported as a failure but
    // the lines read so far are still returned, so callers that index the list check its size
    // first.
    const auto openedFiles = [&](int count) {
        QStringList lines;
        const bool started = QTest::qWaitFor(
            [&] {
                // The file is opened anew at each poll, and a file that is not there yet counts as
                // no lines.
                QFile f(opened);
                lines = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts)
                                                    : QStringList();
                return lines.size() >= count;
            },
            10000);
        EXPECT_TRUE(started) << lines.join(u'|').toStdString();
        return lines;
    };
    MessageAnswers none;
    click(*form, "cmdPEdit");
    // Both scripts append to one file, so without this wait the second could write first and the
    // expected order of lines would be a matter of chance.
    openedFiles(1); // each program has written its line before the next starts
    find<QRadioButton>(*form, "optDPR2")->setChecked(true);
    click(*form, "cmdPEdit");
    EXPECT_EQ(openedFiles(2),
              (QStringList{u"skrywer "_qs + folder + u"Program.doc"_qs, u"skrywer "_qs + folder + u"Analyze.doc"_qs}));
    click(*form, "cmdEdit");
    const QStringList all = openedFiles(3);
    // Guards the index 2 below, because openedFiles can return fewer lines after a timeout.
    ASSERT_EQ(all.size(), 3);
    EXPECT_TRUE(all[2].startsWith(u"sigblad "_qs)) << all[2].toStdString();
    // Skips the eight characters of "sigblad " to reach the argument. Both sides go through
    // cleanPath because they may differ in a trailing slash.
    EXPECT_EQ(QDir::cleanPath(all[2].mid(8)), QDir::cleanPath(folder)) << "no workbook chosen: the folder";
    EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(u'|').toStdString();
}

// Enters two events in a row through the editor and then spoils the second, to show that a save
// stores the complete rows and names the one it left out.
TEST_F(FormTest, NewEventsAreEnteredSavedAndReportedWhenIncomplete)
{
    auto form = open(Language::English);
    auto *grid = find<ui::Grid>(*form, "flxProg");
    // A new meeting has no items, so the heading is the only row.
    ASSERT_EQ(grid->rows(), 1);
    click(*form, "cmdAdd");
    EXPECT_EQ(form->editorMode(), 2);
    EXPECT_EQ(find<QLineEdit>(*form, "txtNumber")->text(), u" 1"_qs);
    EXPECT_EQ(find<QLineEdit>(*form, "txtTime")->text(), u"08:00"_qs);
    auto *items = find<QComboBox>(*form, "cmbItem");
    EXPECT_EQ(items->count(), 3); // the boys' events of 12
    // The list offers the boys' 100m, 800m and long jump, so index 2 is the long jump, definition
    // 3. That is the TabVerw value expected in the table at the end.
    items->setCurrentIndex(2);
    // Storing the event does not close the editor: it proposes the next number, 2, and waits for
    // another event until cmdCancel ends the entry.
    click(*form, "cmdUpdate");
    EXPECT_EQ(find<QLineEdit>(*form, "txtNumber")->text(), u" 2"_qs);
    find<QRadioButton>(*form, "optGen1")->setChecked(true);
    find<QComboBox>(*form, "cmbLevel")->setCurrentIndex(4);
    click(*form, "cmdUpdate");
    click(*form, "cmdCancel");
    ASSERT_EQ(grid->rows(), 3);
    EXPECT_EQ(grid->textMatrix(1, ColItem), u"Long Jump"_qs);
    EXPECT_EQ(grid->textMatrix(2, ColGender), u"Female"_qs);
    grid->item(1, ColTabVerw)->setText(QString()); // a row without an event is left out, and said so
    MessageAnswers ok({QMessageBox::Ok});
    form->saveProgramme();
    // Two texts are expected, first the one that names row 2 and then one more from the save
    // itself. The row number counts data rows from 1, as the user sees them.
    ASSERT_EQ(ok.texts.size(), 2);
    EXPECT_TRUE(ok.texts[0].contains(u"Row 2"_qs)) << ok.texts[0].toStdString();
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"TabVerw"_qs, u"Nommer"_qs, u"Sub"_qs, u"HE"_qs, u"Invoer"_qs, u"Punt"_qs}),
              QStringList{u"3|1| |E| |   "_qs});
}

// Changes gender, age and gender again on one existing row. The row must take each change at once,
// the other half of the group must stay, and the event must become the first of the new group,
// because the old definition number belongs to the old group.
TEST_F(FormTest, AGenderOrAgeChosenInTheEditorShowsInTheRowAndOffersThatGroupsEvents)
{
    test::MeetingBuilder(meeting()).item(1, 2).commit(); // the boys' 800m of 12
    auto form = open();
    auto *grid = find<ui::Grid>(*form, "flxProg");
    grid->setCurrentDataRow(1, ColNo);
    click(*form, "cmdWysig");
    auto *items = find<QComboBox>(*form, "cmbItem");

    find<QRadioButton>(*form, "optGen1")->setChecked(true);
    EXPECT_EQ(grid->textMatrix(1, ColGender), u"Vroulik"_qs);
    EXPECT_EQ(grid->textMatrix(1, ColAge).trimmed(), u"12"_qs);
    // The row held the 800m, the second event of its group, so index 0 shows that the choice was
    // reset and not carried over by position.
    EXPECT_EQ(items->currentIndex(), 0);
    EXPECT_EQ(items->count(), 3);

    auto *age = find<QComboBox>(*form, "cmbAge");
    // The arrow key goes to the combo box only when it has the focus. Using the key and not
    // setCurrentIndex makes the change arrive as a user's choice does.
    age->setFocus(Qt::TabFocusReason);
    QTest::keyClick(age, Qt::Key_Down);
    EXPECT_EQ(grid->textMatrix(1, ColAge), u" 13"_qs);
    EXPECT_EQ(grid->textMatrix(1, ColGender), u"Vroulik"_qs) << "the gender stays";
    EXPECT_EQ(items->currentIndex(), 0) << "the group's first event is offered";
    QTest::keyClick(age, Qt::Key_Down); // no age past the last: nothing changes
    EXPECT_EQ(grid->textMatrix(1, ColAge), u" 13"_qs);

    find<QRadioButton>(*form, "optGen0")->setChecked(true);
    EXPECT_EQ(grid->textMatrix(1, ColGender), u"Manlik"_qs);
    EXPECT_EQ(grid->textMatrix(1, ColAge), u" 13"_qs);
    EXPECT_TRUE(form->programmeChanged());
    click(*form, "cmdVoltooi");
    {
        MessageAnswers ok({QMessageBox::Ok});
        // Definitions run in threes per group: 1 to 3 for the boys of 12, 4 to 6 for the girls of
        // 12, 7 to 9 for the boys of 13. The row went from event 2 to the first event of the last
        // of these, so 7 must be stored under the unchanged number 1.
        EXPECT_TRUE(form->saveProgramme());
    }
    // The first event of the boys of 13: their 100m.
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs, u"TabVerw"_qs}), QStringList{u"1|7"_qs});
}

// Covers a change made only in the editor's time box, without touching the grid. It has to reach
// the row, mark the programme as changed and raise the question when the window is left.
TEST_F(FormTest, ATimeChangedInTheEditorIsKeptAsUnsavedWorkAndAskedAboutOnLeaving)
{
    test::MeetingBuilder(meeting()).item(1, 2).commit();
    auto form = open();
    auto *grid = find<ui::Grid>(*form, "flxProg");
    grid->setCurrentDataRow(1, ColNo);
    click(*form, "cmdWysig");
    auto *time = find<QLineEdit>(*form, "txtTime");
    time->setText(u"10:30"_qs);
    click(*form, "cmdVoltooi");
    EXPECT_EQ(grid->textMatrix(1, ColTime), u"10:30"_qs);
    EXPECT_TRUE(form->programmeChanged());
    {
        MessageAnswers cancel({QMessageBox::Cancel});
        // Cancel means staying, so the window may not end, and the 10:30 must still be in the grid
        // afterwards.
        EXPECT_FALSE(form->mayEnd());
        EXPECT_EQ(cancel.texts.size(), 1);
    }
    EXPECT_EQ(grid->textMatrix(1, ColTime), u"10:30"_qs);
}

// Checks the layout by geometry and not by fixed coordinates: each visible caption must end left
// of its box and stand at about the same height, and no box may cover another.
TEST_F(FormTest, EveryBoxOfTheEditorStandsBesideItsCaptionAndNoneOverlaps)
{
    test::MeetingBuilder(meeting()).item(1, 2).commit();
    auto form = open();
    form->show();
    find<ui::Grid>(*form, "flxProg")->setCurrentDataRow(1, ColNo);
    click(*form, "cmdWysig");
    auto *editor = find<QGroupBox>(*form, "fraData");
    ASSERT_TRUE(editor->isVisible());
    // Positions are relative to a widget's own parent, so labels and boxes in different containers
    // cannot be compared directly. Mapping each to the group box gives them one coordinate system.
    const auto inEditor = [editor](const QWidget *w) { return QRect(w->mapTo(editor, QPoint()), w->size()); };
    std::vector<QRect> boxes;
    int captions = 0;
    for (const QLabel *label : editor->findChildren<QLabel *>()) {
        // A label's buddy is the input its key letter leads to, which pairs captions with boxes
        // without a list of names here. Labels without a buddy or not visible are passed over.
        const QWidget *box = label->buddy();
        if (!box || !label->isVisible())
            continue;
        ++captions;
        const QString name = box->objectName();
        ASSERT_TRUE(box->isVisible()) << name.toStdString();
        const QRect l = inEditor(label), b = inEditor(box);
        EXPECT_LE(l.right(), b.left()) << name.toStdString();
        // Centres are compared with a tolerance of less than 10 pixels, because a label and an
        // input in one row seldom have the same height.
        EXPECT_LT(std::abs(l.center().y() - b.center().y()), 10) << name.toStdString();
        for (const QRect &other : boxes)
            EXPECT_FALSE(other.intersects(b)) << name.toStdString();
        // The box is added after it was compared with the earlier ones, so each pair is tested
        // once and no box is compared with itself.
        boxes.push_back(b);
    }
    // Without a lower limit the loop would also pass if no caption had a buddy and nothing had
    // been compared.
    EXPECT_GE(captions, 10);
    // These two choices are looked up by name: they have to stand side by side on one line without
    // overlapping.
    const QRect all = inEditor(find<QRadioButton>(*form, "optAmp0"));
    const QRect official = inEditor(find<QRadioButton>(*form, "optAmp1"));
    EXPECT_FALSE(all.intersects(official));
    EXPECT_EQ(all.center().y(), official.center().y());
}

// The programme's rows read as bands: white, then light green (192, 255, 192), in turn.
TEST_F(FormTest, EveryOtherRowOfTheProgrammeIsLightGreen)
{
    test::MeetingBuilder(meeting()).item(1, 1).item(2, 2).item(3, 3).item(4, 4).commit();
    auto form = open();
    auto *grid = find<ui::Grid>(*form, "flxProg");
    ASSERT_EQ(grid->rows(), 5);
    // Selected cells are painted in the selection colour, which would hide the band beneath.
    grid->clearSelection();
    // Takes one picture of the painted rows, so the test sees the colours as drawn and not just a
    // property of the cells.
    const QImage shown = grid->viewport()->grab().toImage();
    const auto colourOf = [&](int dataRow) {
        // visualRect gives viewport coordinates, which match the picture of the viewport. The
        // pixel is taken two in from the cell's right edge at mid height, away from text that
        // starts on the left. Data rows count from 1 and model rows from 0, hence the minus 1.
        const QRect cell = grid->visualRect(grid->model()->index(dataRow - 1, ColSub));
        return QColor(shown.pixel(cell.right() - 2, cell.center().y()));
    };
    // The current row is drawn as chosen; the three below it show the bands.
    const QColor green(0xC0, 0xFF, 0xC0);
    // Rows 2 and 3 must differ and rows 2 and 4 must match. The checks after that accept either
    // order of white and green, so they do not depend on which band the first row gets.
    EXPECT_NE(colourOf(2), colourOf(3));
    EXPECT_EQ(colourOf(2), colourOf(4));
    EXPECT_TRUE(colourOf(2) == green || colourOf(3) == green) << colourOf(2).name().toStdString();
    EXPECT_TRUE(colourOf(2) == Qt::white || colourOf(3) == Qt::white) << colourOf(3).name().toStdString();
}

// Two commands that have nothing to do must leave things alone: Modify without a row opens no
// editor and marks no change, and a second New Event does not start the entry over.
TEST_F(FormTest, ModifyOnAnEmptyProgrammeAndNewEventsTwiceKeepWhatIsThere)
{
    auto form = open();
    auto *editor = find<QGroupBox>(*form, "fraData");
    click(*form, "cmdWysig");
    EXPECT_FALSE(editor->isVisible()) << "no event to modify";
    EXPECT_FALSE(form->programmeChanged());
    click(*form, "cmdAdd");
    EXPECT_TRUE(editor->isVisible());
    auto *number = find<QLineEdit>(*form, "txtNumber");
    // The value 5 differs from the proposed number 1, so a second press that proposed again would
    // be seen.
    number->setText(u"5"_qs);
    click(*form, "cmdAdd"); // already entering new events: what is typed stays
    EXPECT_EQ(number->text(), u"5"_qs);
    EXPECT_EQ(form->editorMode(), 2);
}

// The place is limited to three characters, both in the editor and in the grid cell, so the user
// sees what will be kept before saving. The time is treated differently: the editor lets 99:99
// through to the grid and the save refuses it.
TEST_F(FormTest, EditorsTakeWhatTheFileKeepsAndATimeOutsideTheDayIsRefused)
{
    auto form = open();
    auto *grid = find<ui::Grid>(*form, "flxProg");
    click(*form, "cmdAdd");
    auto *point = find<QLineEdit>(*form, "txtPoint");
    point->clear();
    // Typed key by key, as a user would: the box stops taking characters after "Noo".
    QTest::keyClicks(point, u"Noordveld B"_qs);
    EXPECT_EQ(point->text(), u"Noo"_qs);
    auto *time = find<QLineEdit>(*form, "txtTime");
    time->setText(u"99:99"_qs);
    click(*form, "cmdUpdate");
    click(*form, "cmdCancel");
    ASSERT_EQ(grid->rows(), 2);
    EXPECT_EQ(grid->textMatrix(1, ColWhere), u"Noo"_qs);
    // A cell typed in the grid holds no more either.
    grid->item(0, ColWhere)->setText(u"Oosveld A"_qs);
    EXPECT_EQ(grid->textMatrix(1, ColWhere), u"Oos"_qs);

    MessageAnswers ok({QMessageBox::Ok});
    // The refusal must name the row and the text that was typed, return false, leave the programme
    // marked as changed and write no row at all.
    EXPECT_FALSE(form->saveProgramme());
    ASSERT_EQ(ok.texts.size(), 1);
    EXPECT_TRUE(ok.texts[0].startsWith(u"Die tyd van ry 1 (\"99:99\")"_qs)) << ok.texts[0].toStdString();
    EXPECT_TRUE(form->programmeChanged());
    EXPECT_TRUE(dump(u"AtlD40"_qs, {u"Tyd"_qs}).isEmpty());
}

// Clearing the grid and saving the result are two separate questions. The first empties only the
// screen; the second protects the stored programme, which is still there after No and gone after
// Yes.
TEST_F(FormTest, SavingAnEmptyGridAsksFirst)
{
    test::MeetingBuilder(meeting()).item(1, 1).commit();
    auto form = open();
    {
        MessageAnswers yes({QMessageBox::Yes}); // Skoon asks first
        click(*form, "cmdClear");
    }
    {
        MessageAnswers no({QMessageBox::No});
        form->saveProgramme();
        EXPECT_EQ(no.texts.size(), 1);
        // The default button is the one Enter presses, so it has to be No here. The ampersand is
        // part of the caption and marks the key letter.
        EXPECT_EQ(no.defaults, QStringList{u"&Nee"_qs}) << "Enter keeps the stored programme";
    }
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs}).size(), 1);
    MessageAnswers yes({QMessageBox::Yes});
    form->saveProgramme();
    EXPECT_TRUE(dump(u"AtlD40"_qs, {u"Nommer"_qs}).isEmpty());
}

// Walks the record box of the editor through reading, changing set, storing and refusing. The
// item's event is number 2 and both sets hold a record for it, so only the chosen set decides
// which one appears.
TEST_F(FormTest, RecordBoxReadsTheChosenSet)
{
    test::MeetingBuilder(meeting())
        .item(1, 2)
        .recordSet(0, u"Skool"_qs, u"S"_qs)
        .recordSet(1, u"Streek"_qs, u"R"_qs)
        .record(0, 2, 125.5, u"Jan"_qs)
        .record(1, 2, 130, u"Piet"_qs)
        .commit();
    auto form = open();
    click(*form, "cmdWysig");
    auto *sets = find<QComboBox>(*form, "cmbPRek");
    ASSERT_EQ(sets->count(), 2);
    EXPECT_EQ(sets->itemText(1), u"Streek - (R)"_qs);
    click(*form, "cmdPRLees");
    // Performances are stored in seconds and shown with minutes: 125.5 is 2 x 60 + 5.5, shown as
    // 2:5.5.
    EXPECT_EQ(find<QLineEdit>(*form, "txtPRek4")->text(), u"2:5.5"_qs);
    sets->setCurrentIndex(1);
    click(*form, "cmdPRLees");
    EXPECT_EQ(find<QLineEdit>(*form, "txtPRek0")->text(), u"Piet"_qs);
    // The way back: 0:58.3 is 0 x 60 + 58.3 and is stored as 58.3. Only set 1 may change; the
    // record of set 0 keeps 125.5.
    find<QLineEdit>(*form, "txtPRek4")->setText(u"0:58.3"_qs);
    click(*form, "cmdPRek");
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Verw"_qs, u"Rek"_qs}), (QStringList{u"0|125.5"_qs, u"1|58.3"_qs}));
    // This text cannot be read as a performance, so it must be refused with one message and both
    // stored values must stay as they were. The text is left selected, so the next key typed
    // replaces it.
    find<QLineEdit>(*form, "txtPRek4")->setText(u"2 min"_qs);
    {
        MessageAnswers ok({QMessageBox::Ok});
        click(*form, "cmdPRek");
        EXPECT_EQ(ok.texts.size(), 1);
    }
    EXPECT_EQ(find<QLineEdit>(*form, "txtPRek4")->selectedText(), u"2 min"_qs) << "typed over at once";
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Rek"_qs}), (QStringList{u"125.5"_qs, u"58.3"_qs}));
}

// Each box shows and stores its own field; a second save after typing on compares with what the
// first one wrote, so it asks nothing.
TEST_F(FormTest, TheRecordBoxKeepsEachFieldInItsOwnBoxAndSavesAgainWithoutAsking)
{
    test::MeetingBuilder(meeting())
        .item(1, 2)
        .recordSet(0, u"Skool"_qs, u"S"_qs)
        .record(0, 2, 125.5, u"Jan"_qs)
        .commit();
    // Fills the fields that the builder call leaves alone, so that all five boxes have a value of
    // their own to show.
    meeting().exec(u"UPDATE AtlD60 SET Van = 'Uys', Plek = 'Paarl', Jaar = '1999'"_qs);
    auto form = open();
    click(*form, "cmdWysig");
    click(*form, "cmdPRLees");
    // The order follows the boxes txtPRek0 to txtPRek4: name, surname, place, year and
    // performance. The values all differ, so two boxes that were swapped would fail the
    // comparison.
    const QStringList read{u"Jan"_qs, u"Uys"_qs, u"Paarl"_qs, u"1999"_qs, u"2:5.5"_qs};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(find<QLineEdit>(*form, qPrintable(u"txtPRek"_qs + QString::number(i)))->text(), read[i]) << i;
    const QStringList typed{u"Johan"_qs, u"Botha"_qs, u"Worcester"_qs, u"2001"_qs, u"2:4.1"_qs};
    for (int i = 0; i < 5; ++i)
        find<QLineEdit>(*form, qPrintable(u"txtPRek"_qs + QString::number(i)))->setText(typed[i]);
    const QStringList columns{u"Naam"_qs, u"Van"_qs, u"Plek"_qs, u"Jaar"_qs, u"Rek"_qs};
    {
        // The first save finds the record as it was read and has nothing to ask. The performance
        // 2:4.1 must arrive as 2 x 60 + 4.1 = 124.1.
        MessageAnswers none;
        click(*form, "cmdPRek");
        EXPECT_TRUE(none.texts.isEmpty());
    }
    EXPECT_EQ(dump(u"AtlD60"_qs, columns), QStringList{u"Johan|Botha|Worcester|2001|124.1"_qs});
    // Typed on without reading the record again. The save compares the file with the values the
    // box remembers, so these must have been brought up to date by the first save, or the box
    // would take its own change for another program's.
    find<QLineEdit>(*form, "txtPRek4")->setText(u"2:3.9"_qs);
    {
        MessageAnswers none;
        click(*form, "cmdPRek");
        EXPECT_TRUE(none.texts.isEmpty()) << "our own first save is no conflict";
    }
    EXPECT_EQ(dump(u"AtlD60"_qs, columns), QStringList{u"Johan|Botha|Worcester|2001|123.9"_qs});
}

// The record that was read belongs to one event. Once the cursor stands on another event, storing
// it would put one event's record under another, so the button must be disabled until a new read.
TEST_F(FormTest, TheRecordBoxLetsGoOfARecordWhenTheCursorMovesToAnotherEvent)
{
    test::MeetingBuilder(meeting())
        .item(1, 2)
        .item(2, 3)
        .recordSet(0, u"Skool"_qs, u"S"_qs)
        .record(0, 2, 125.5, u"Jan"_qs)
        .commit();
    auto form = open();
    auto *grid = find<ui::Grid>(*form, "flxProg");
    grid->setCurrentDataRow(1, ColNo);
    click(*form, "cmdWysig");
    click(*form, "cmdPRLees");
    auto *store = find<QPushButton>(*form, "cmdPRek");
    ASSERT_TRUE(store->isEnabled());
    grid->setCurrentDataRow(2, ColNo);
    EXPECT_FALSE(store->isEnabled()) << "the record read belongs to the row left";
    find<QLineEdit>(*form, "txtPRek4")->setText(u"1:00.0"_qs);
    {
        // A click on a disabled button does nothing in Qt, so the typed 1:00.0 must not reach the
        // table and the record of event 2 stays whole.
        MessageAnswers ok;
        click(*form, "cmdPRek");
    }
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Tnom"_qs, u"Rek"_qs, u"Naam"_qs}), QStringList{u"2|125.5|Jan"_qs});
}

// Both sides changed the name, while the year was changed only in the box. Keeping the other
// program's values concerns only the field in conflict: its name stays and the typed year 2021 is
// still stored.
TEST_F(FormTest, EnterOnTheRecordBoxConflictKeepsTheOtherProgramsValues)
{
    test::MeetingBuilder(meeting())
        .item(1, 2)
        .recordSet(0, u"Skool"_qs, u"S"_qs)
        .record(0, 2, 125.5, u"Jan"_qs)
        .commit();
    auto form = open(Language::English);
    click(*form, "cmdWysig");
    click(*form, "cmdPRLees");
    ASSERT_EQ(find<QLineEdit>(*form, "txtPRek0")->text(), u"Jan"_qs);
    find<QLineEdit>(*form, "txtPRek0")->setText(u"Johan"_qs);
    find<QLineEdit>(*form, "txtPRek3")->setText(u"2021"_qs);
    meeting().exec(u"UPDATE AtlD60 SET Naam = 'Jan Uys'"_qs); // another program
    {
        // The handler presses a real Enter in the box, so this shows which button is the default
        // and not just what one answer does. It must exist before the click, because the click
        // returns only after the box has closed.
        test::WhenModalOpens<QMessageBox> enter([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); });
        click(*form, "cmdPRek");
    }
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Naam"_qs, u"Jaar"_qs}), QStringList{u"Jan Uys|2021"_qs});
}

// The record box's conflict question: Yes writes the official's values over theirs, Cancel writes
// nothing and keeps what was typed in the box.
TEST_F(FormTest, TheRecordBoxConflictsYesOverwritesAndCancelWritesNothing)
{
    test::MeetingBuilder(meeting())
        .item(1, 2)
        .recordSet(0, u"Skool"_qs, u"S"_qs)
        .record(0, 2, 125.5, u"Jan"_qs)
        .commit();
    // The second half of each case is the expected name and year. Yes stores both typed values;
    // Cancel leaves the other program's name and an empty year, so not even the field without a
    // conflict is written.
    const std::pair<QMessageBox::StandardButton, QString> cases[] = {{QMessageBox::Yes, u"Johan|2021"_qs},
                                                                     {QMessageBox::Cancel, u"Jan Uys|"_qs}};
    for (const auto &[answer, stored] : cases) {
        SCOPED_TRACE(answer);
        // The pass before may have written the record, so it is set back before the form is opened
        // and reads it.
        meeting().exec(u"UPDATE AtlD60 SET Naam = 'Jan', Jaar = ''"_qs);
        auto form = open(Language::English);
        click(*form, "cmdWysig");
        click(*form, "cmdPRLees");
        find<QLineEdit>(*form, "txtPRek0")->setText(u"Johan"_qs);
        find<QLineEdit>(*form, "txtPRek3")->setText(u"2021"_qs);
        meeting().exec(u"UPDATE AtlD60 SET Naam = 'Jan Uys'"_qs); // another program
        {
            MessageAnswers answers({answer});
            click(*form, "cmdPRek");
            EXPECT_EQ(answers.texts.size(), 1);
        }
        EXPECT_EQ(dump(u"AtlD60"_qs, {u"Naam"_qs, u"Jaar"_qs}), QStringList{stored});
        // Whatever the answer, the box keeps the typed name, so after Cancel the user can decide
        // again without typing it once more.
        EXPECT_EQ(find<QLineEdit>(*form, "txtPRek0")->text(), u"Johan"_qs);
    }
}

// A record that has vanished is a different case from a changed one: there is nothing to compare
// with, so it is reported and not created again. The table's name belongs in the details of the
// message, not in the sentence for the user.
TEST_F(FormTest, ARecordAnotherProgramDeletedIsNotWrittenBackFromTheRecordBox)
{
    test::MeetingBuilder(meeting())
        .item(1, 2)
        .recordSet(0, u"Skool"_qs, u"S"_qs)
        .record(0, 2, 125.5, u"Jan"_qs)
        .commit();
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = open(l);
        click(*form, "cmdWysig");
        click(*form, "cmdPRLees");
        ASSERT_EQ(find<QLineEdit>(*form, "txtPRek0")->text(), u"Jan"_qs);
        find<QLineEdit>(*form, "txtPRek0")->setText(u"Johan"_qs);
        meeting().exec(u"DELETE FROM AtlD60"_qs); // another program
        {
            MessageAnswers ok({QMessageBox::Ok});
            click(*form, "cmdPRek");
            ASSERT_EQ(ok.texts.size(), 1);
            EXPECT_EQ(ok.texts[0],
                      l == Language::Afrikaans
                          ? u"'n Ander program het die rekord intussen geskrap; niks is gestoor nie."_qs
                          : u"Another program deleted the record meanwhile; nothing was saved."_qs);
            EXPECT_TRUE(ok.details[0].contains(u"AtlD60"_qs));
        }
        EXPECT_TRUE(dump(u"AtlD60"_qs, {u"Naam"_qs}).isEmpty());
        EXPECT_FALSE(find<QPushButton>(*form, "cmdPRek")->isEnabled()) << "nothing is left to store";
        // Puts the record back for the pass in the second language, which must again find one to
        // read.
        test::MeetingBuilder(meeting()).record(0, 2, 125.5, u"Jan"_qs).commit();
    }
}

// Deletes twice, once in the middle and once at the end, since the cursor has to land differently:
// on the item that moves up into the gap, or on the new last item. The editor must follow it both
// times.
TEST_F(FormTest, DeleteEventAsksByNumberAndSubAndLeavesTheCursorOnTheNextItem)
{
    test::MeetingBuilder(meeting()).item(1, 1).item(2, 2).item(3, 3).commit();
    // Gives item 2 a sub letter, so the question has to say 2A. Item 3 has none and must be asked
    // about as plain 3.
    meeting().exec(u"UPDATE AtlD40 SET Sub = 'A' WHERE Nommer = 2"_qs);
    auto form = open();
    auto *grid = find<ui::Grid>(*form, "flxProg");
    ASSERT_EQ(grid->rows(), 4);
    grid->setCurrentDataRow(2, 0);
    {
        MessageAnswers no({QMessageBox::No});
        click(*form, "cmdDelete");
        EXPECT_EQ(no.texts, QStringList{u"Is u seker dat item nommer 2A geskraap moet word?"_qs});
    }
    EXPECT_EQ(test::gridColumn(grid, ColNo), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs}));
    {
        MessageAnswers yes({QMessageBox::Yes});
        click(*form, "cmdDelete");
        EXPECT_EQ(yes.texts.size(), 1);
    }
    EXPECT_EQ(test::gridColumn(grid, ColNo), (QStringList{u"1"_qs, u"3"_qs}));
    // Three rows became two, and row 2 now holds item 3. The row number is unchanged but the item
    // is another, so the editor has to be filled again.
    EXPECT_EQ(grid->currentDataRow(), 2) << "on the item that came after";
    EXPECT_EQ(find<QLineEdit>(*form, "txtNumber")->text(), u"3"_qs) << "the editor shows the row now current";
    EXPECT_TRUE(form->programmeChanged());
    {
        MessageAnswers yes({QMessageBox::Yes});
        click(*form, "cmdDelete");
        EXPECT_EQ(yes.texts, QStringList{u"Is u seker dat item nommer 3 geskraap moet word?"_qs});
    }
    EXPECT_EQ(grid->currentDataRow(), 1) << "on the item that is now the last";
    EXPECT_EQ(find<QLineEdit>(*form, "txtNumber")->text(), u"1"_qs);
    {
        MessageAnswers ok({QMessageBox::Ok});
        EXPECT_TRUE(form->saveProgramme());
    }
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs, u"TabVerw"_qs}), QStringList{u"1|1"_qs});
}

// Goes through the generator's steps: read the events with entries, prepare the list, then carry
// it into the programme. The last step replaces what is stored, so it asks first, and No must
// leave the old item standing.
TEST_F(FormTest, GeneratorCarriesTheProgrammeOverAfterAsking)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Span"_qs, u"SP"_qs);
        const long long a = b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        // Two events have an entry, 1 and 3, while the existing programme holds event 2 under
        // number 5. Old and new programme share nothing, so the table shows plainly which of the
        // two is stored.
        b.entry(a, 1).entry(a, 3).item(5, 2).commit();
    }
    // The mark in Invoer is what the question below counts as an item that already has results.
    meeting().exec(u"UPDATE AtlD40 SET Invoer = 'X'"_qs);
    auto form = open();
    click(*form, "cmdNProg0");
    EXPECT_EQ(form->itemList().items.size(), 2u);
    click(*form, "cmdNProg2");
    {
        MessageAnswers no({QMessageBox::No});
        click(*form, "cmdNProg3");
        ASSERT_EQ(no.texts.size(), 1);
        EXPECT_TRUE(no.texts[0].contains(u"1 items het reeds uitslae"_qs)) << no.texts[0].toStdString();
        EXPECT_TRUE(no.texts[0].startsWith(u"Die huidige program van 1 items in Kvd00.mdb word vervang."_qs))
            << "the programme in words, the table in the details: " << no.texts[0].toStdString();
        EXPECT_TRUE(no.details[0].contains(u"AtlD40"_qs));
    }
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"TabVerw"_qs}), QStringList{u"2"_qs});
    {
        MessageAnswers yes({QMessageBox::Yes});
        click(*form, "cmdNProg3");
    }
    // The two events come in with new numbers from 1, so event 1 is item 1 and event 3 is item 2;
    // the old number 5 has no influence.
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"TabVerw"_qs, u"Nommer"_qs}), (QStringList{u"1|1"_qs, u"3|2"_qs}));
    auto *grid = find<ui::Grid>(*form, "flxProg");
    ASSERT_EQ(grid->rows(), 3);
    EXPECT_EQ(grid->textMatrix(2, ColTabVerw), u"3"_qs);
}

// Moving works in pairs: the first choice picks the row, the second says where it goes. Space must
// do the same as a click for both halves.
TEST_F(FormTest, TheKeyboardMovesRowsAsThePairOfClicksDoes)
{
    test::MeetingBuilder(meeting()).item(1, 1).item(2, 2).item(3, 3).item(4, 4).commit();
    auto form = open();
    auto *grid = find<ui::Grid>(*form, "flxProg");
    // Joins the numbers from top to bottom, so one text shows the whole order after each move.
    const auto numbers = [grid] {
        QStringList n;
        for (int r = 1; r < grid->rows(); ++r)
            n << grid->textMatrix(r, ColNo).trimmed();
        return n.join(u',');
    };
    ASSERT_EQ(numbers(), u"1,2,3,4"_qs);

    click(*form, "cmdMove");
    // Row 3 is picked, two Ups bring the cursor to row 1, and the second Space puts the item
    // there: 1,2,3,4 becomes 3,1,2,4.
    test::pressSpaceOn(grid, 3, ColItem);
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(numbers(), u"3,1,2,4"_qs);
    EXPECT_EQ(grid->currentDataRow(), 1); // the moved row stays current
    // Choosing the same row twice ends the pair without a move. If it did not, the next two
    // presses would be paired wrongly. As it is they take row 1, item 3, to place 3 and restore
    // 1,2,3,4.
    test::pressSpaceOn(grid, 2, ColItem);
    test::pressSpaceOn(grid, 2, ColItem); // its own place: nothing moves and a new pair starts
    test::pressSpaceOn(grid, 1, ColItem);
    test::pressSpaceOn(grid, 3, ColItem);
    EXPECT_EQ(numbers(), u"1,2,3,4"_qs);
}

// Space opens a cell for editing, and it must not replace the number with a blank. Items 7 and 8
// are used because their numbers differ from their rows, so a number made up from the row would
// show too.
TEST_F(FormTest, SpaceOnAnItemNumberOpensItWithoutBlankingIt)
{
    test::MeetingBuilder(meeting()).item(7, 1).item(8, 2).commit();
    auto form = open();
    auto *grid = find<ui::Grid>(*form, "flxProg");
    form->activateWindow();
    // Focus changes only take effect in an active window, and the window system may need a moment
    // to grant that. Going on without it would send the keys nowhere.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    grid->setFocus();
    grid->setCurrentDataRow(1, ColNo);
    // While a cell is open its editor has the focus and not the grid, so each key goes to whatever
    // holds the focus now. The events are then processed so that the editor has opened or closed
    // before the next key.
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
        QCoreApplication::processEvents();
    };
    key(Qt::Key_Space);
    key(Qt::Key_Return); // what Space opened is taken as it stands, and Enter goes on down the column
    key(Qt::Key_Space);
    key(Qt::Key_Return);
    EXPECT_EQ(grid->textMatrix(1, ColNo), u"7"_qs);
    EXPECT_EQ(grid->textMatrix(2, ColNo), u"8"_qs);
    {
        MessageAnswers ok({QMessageBox::Ok});
        key(Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs}), (QStringList{u"7"_qs, u"8"_qs}));
}

// A new event takes over gender and time from the last row and counts on from its number, but not
// its round: after a heat (level 4) the proposal is a final (level 0).
TEST_F(FormTest, NewEventsAfterAHeatsItemStartAsAFinal)
{
    test::MeetingBuilder(meeting()).item(1, 1).item(2, 4, 4, u"09:00"_qs).commit();
    auto form = open();
    auto *level = find<QComboBox>(*form, "cmbLevel");
    click(*form, "cmdAdd");
    // Copied from the last row (the heats of the girls' 100m) except its round.
    EXPECT_EQ(find<QLineEdit>(*form, "txtNumber")->text(), u" 3"_qs);
    EXPECT_TRUE(find<QRadioButton>(*form, "optGen1")->isChecked());
    EXPECT_EQ(find<QLineEdit>(*form, "txtTime")->text(), u"09:00"_qs);
    EXPECT_EQ(level->currentIndex(), 0);
    EXPECT_EQ(level->currentText(), u"Finaal"_qs);
    click(*form, "cmdUpdate");
    click(*form, "cmdCancel");
    auto *grid = find<ui::Grid>(*form, "flxProg");
    ASSERT_EQ(grid->rows(), 4);
    EXPECT_EQ(grid->textMatrix(3, ColLevel), u"Finaal"_qs);
}

// Level names are words in the grid and codes in the table. The test shows the words in both
// languages and then saves from the English form, where the codes 0 and 2 must come out as they
// went in.
TEST_F(FormTest, TheGeneratorAndTheLevelsSpeakTheFormsLanguage)
{
    test::MeetingBuilder(meeting()).item(1, 1).item(2, 2, 2).commit();
    auto form = open();
    auto *note = find<QLabel>(*form, "lblAflosse");
    auto *grid = find<ui::Grid>(*form, "flxProg");
    auto *ages = find<ui::Grid>(*form, "flxNitems");
    EXPECT_TRUE(note->text().contains(u"Aflosse word nie hier geskep nie"_qs)) << note->text().toStdString();
    // Boys are "S" in Afrikaans and "B" in English, girls "G" in English. The first row is a boys'
    // row and the last a girls' row, so both letters are covered.
    EXPECT_EQ(ages->textMatrix(1, 0), u"S"_qs);
    find<QPushButton>(*form, "cmdAE")->click();
    EXPECT_TRUE(note->text().contains(u"Relays are not created here"_qs)) << note->text().toStdString();
    EXPECT_EQ(find<QPushButton>(*form, "cmdNProg0")->text(), u"&Read Events"_qs);
    EXPECT_EQ(find<QCheckBox>(*form, "chkNProg4")->text(), u"Finals only"_qs);
    EXPECT_EQ(find<ui::Grid>(*form, "flxNBane")->textMatrix(1, 0), u"Up to 100m"_qs);
    EXPECT_EQ(ages->textMatrix(1, 0), u"B"_qs); // boys, not "S"
    EXPECT_EQ(ages->textMatrix(ages->rows() - 1, 0), u"G"_qs);
    EXPECT_EQ(grid->textMatrix(1, ColLevel), u"Final"_qs);
    EXPECT_EQ(grid->textMatrix(2, ColLevel), u"Semi-Final"_qs);
    // A save from the English form stores the same level codes.
    MessageAnswers ok({QMessageBox::Ok});
    click(*form, "cmdSave");
    EXPECT_EQ(ok.texts, QStringList{u"Current data was saved."_qs});
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs, u"UFvlak"_qs}), (QStringList{u"1|0"_qs, u"2|2"_qs}));
}

// The print font is not remembered between visits: a change to 8 pt lasts until the next
// activation.
TEST_F(FormTest, EveryActivationSetsThePrintFontBackToTwelvePoints)
{
    auto form = open();
    auto *font = find<QComboBox>(*form, "cmbFont");
    EXPECT_EQ(font->currentText(), u"12 pt"_qs);
    font->setCurrentIndex(font->findText(u"8 pt"_qs));
    form->mainFormActivate();
    EXPECT_EQ(font->currentText(), u"12 pt"_qs);
}

// Compares positions and not fixed numbers: the status line begins no higher than the lower edge
// of the pages, ends before the Exit button and has some width.
TEST_F(FormTest, TheStatusLineStandsBelowThePagesBesideTheButtons)
{
    auto form = open();
    // Gives the layout time to settle, since the geometry is read right after the form is shown.
    QTest::qWait(20);
    const QWidget *status = find<QLabel>(*form, "lblStatus");
    const QWidget *tabs = find<QTabWidget>(*form, "tabVoor");
    const QWidget *exit = find<QPushButton>(*form, "cmdEinde");
    EXPECT_GE(status->geometry().top(), tabs->geometry().bottom());
    EXPECT_LT(status->geometry().right(), exit->geometry().left());
    EXPECT_GT(status->width(), 0);
}

// Starting clean shows ages of the chosen band with no regard to the meeting's own limits of 12
// and 13. The lower band is 6 to 13, the upper 14 to 17 and then 19, and the third is both
// together, boys before girls.
TEST_F(FormTest, BeginCleanShowsTheEventsByAgeOfTheBandChosen)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Span"_qs, u"SP"_qs);
        b.entry(b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12), 1).commit();
    }
    auto form = open();
    auto *stack = find<QStackedWidget>(*form, "stkItems");
    auto *ages = find<ui::Grid>(*form, "flxNitems");
    click(*form, "cmdNProg0"); // Lees Items
    ASSERT_EQ(stack->currentWidget(), find<ui::Grid>(*form, "flxItemList"));
    // Joins gender and age of each row, as in S6, into one line, so a missing, extra or misplaced
    // row is visible in a single comparison.
    const auto agesShown = [&] {
        QStringList out;
        for (int r = 1; r < ages->rows(); ++r)
            out << ages->textMatrix(r, 0) + ages->textMatrix(r, 1);
        return out.join(u' ');
    };
    const struct {
        const char *band;
        const char16_t *rows;
    } cases[] = {
        {"optNoud0", u"S6 S7 S8 S9 S10 S11 S12 S13 D6 D7 D8 D9 D10 D11 D12 D13"},
        {"optNoud1", u"S14 S15 S16 S17 S19 D14 D15 D16 D17 D19"},
        {"optNoud2",
         u"S6 S7 S8 S9 S10 S11 S12 S13 S14 S15 S16 S17 S19 D6 D7 D8 D9 D10 D11 D12 D13 D14 D15 D16 D17 D19"},
    };
    for (const auto &c : cases) {
        find<QRadioButton>(*form, c.band)->setChecked(true);
        click(*form, "cmdNProg4"); // Begin skoon
        EXPECT_EQ(stack->currentWidget(), ages) << c.band;
        EXPECT_EQ(agesShown(), QString::fromUtf16(c.rows)) << c.band;
        // Reading the events turns the stack back to the item list, so the next pass again proves
        // that starting clean switches to the ages.
        click(*form, "cmdNProg0");
    }
}

// Each tip is checked before and after a switch. The tip of the language button names the language
// it leads to, so it speaks of English on the Afrikaans form and of Afrikaans on the English one.
TEST_F(FormTest, CompileTooltipsFollowTheFormsLanguage)
{
    auto form = open();
    const struct {
        const char *control;
        const char16_t *af, *en;
    } tips[] = {
        {"cmdClear", u"Verwyder al die huidige items", u"Clear all current events"},
        {"cmdHerlees", u"Laai die laaste gestoorde data weer", u"Reload the last saved data"},
        {"txtSub", u"Opsioneel vir items met dieselfde nommer", u"Optional for events with the same number"},
        {"cmdAE", u"Skakel oor na Engels", u"Change to the Afrikaans version"},
    };
    for (const auto &tip : tips)
        EXPECT_EQ(find<QWidget>(*form, tip.control)->toolTip(), QString::fromUtf16(tip.af)) << tip.control;
    click(*form, "cmdAE");
    for (const auto &tip : tips)
        EXPECT_EQ(find<QWidget>(*form, tip.control)->toolTip(), QString::fromUtf16(tip.en)) << tip.control;
}

// Follows the records tab through a whole session: add a set, show one, type a record, save, then
// remove the set. In the records grid column 0 is the event, 1 the group, 3 the name and 4 the
// performance.
TEST_F(FormTest, RecordSetsAndRecordsOnTheRecordsTab)
{
    test::MeetingBuilder(meeting()).recordSet(0, u"Skool"_qs, u"S"_qs).record(0, 1, 12.5, u"Jan"_qs).commit();
    catalogue().exec(u"update AtlD10 set Nota = 'wind' where Nommer = 3"_qs);
    auto form = open(Language::English);
    click(*form, "cmdSNuut");
    auto *sets = find<ui::Grid>(*form, "flxRekords");
    // Heading, the stored set and the new one, which starts under the name "(New)" until it is
    // renamed.
    ASSERT_EQ(sets->rows(), 3);
    EXPECT_EQ(sets->textMatrix(2, 0), u"(New)"_qs);
    sets->setCurrentDataRow(1);
    click(*form, "cmdSLys");
    auto *records = find<ui::Grid>(*form, "flxRek");
    ASSERT_EQ(records->rows(), 13); // 12 events of ages 12 and 13
    const int boys100 = rowOfEvent(records, 1), boys800 = rowOfEvent(records, 2);
    EXPECT_EQ(records->textMatrix(boys100, 4), u"12.50"_qs);
    EXPECT_EQ(records->textMatrix(boys100, 1), u"B - 12"_qs);
    // The event's short name follows the form's language, as its gender does, its note in either.
    const int boysLongJump = rowOfEvent(records, 3);
    EXPECT_EQ(records->textMatrix(boysLongJump, 0), u"Long Jump (wind)"_qs);
    EXPECT_EQ(records->textMatrix(boys100, 0), u"100m"_qs);
    form->switchLanguage();
    EXPECT_EQ(records->textMatrix(boysLongJump, 0), u"Verspring (wind)"_qs);
    EXPECT_EQ(records->textMatrix(boysLongJump, 1), u"S - 12"_qs);
    form->switchLanguage();
    // A decimal comma is accepted: 2:10,5 is 2 x 60 + 10.5 and is stored as 130.5.
    records->setTextMatrix(boys800, 4, u"2:10,5"_qs);
    records->setTextMatrix(boys800, 3, u"Piet"_qs);
    {
        MessageAnswers cancel({QMessageBox::Cancel}); // typed records are not dropped silently
        EXPECT_FALSE(form->mayEnd());
        EXPECT_EQ(cancel.texts.size(), 1);
    }
    {
        MessageAnswers ok;
        click(*form, "cmdRStoor");
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].startsWith(u"The records of Skool were saved in "_qs)) << ok.texts[0].toStdString();
        // Only the typed record counts as new. The stored 100m record was shown but not touched,
        // so it is neither new nor changed.
        EXPECT_TRUE(ok.texts[0].endsWith(u": 1 new, 0 changed, 0 deleted."_qs)) << ok.texts[0].toStdString();
    }
    EXPECT_TRUE(form->mayEnd());
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Tnom"_qs, u"Rek"_qs, u"Naam"_qs}),
              (QStringList{u"1|12.5|Jan"_qs, u"2|130.5|Piet"_qs}));
    // Remove the first set and save: its records go with it.
    sets->setCurrentDataRow(1);
    // Removes the set from the grid only; the tables change with the save below. An activation in
    // between must not read the removed set back in.
    click(*form, "cmdSSkraap");
    form->mainFormActivate(); // an activation keeps the removal
    EXPECT_EQ(sets->rows(), 2);
    {
        MessageAnswers ok;
        click(*form, "cmdRSave");
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].endsWith(u". 1 set was deleted with its records."_qs)) << ok.texts[0].toStdString();
    }
    // The new set is what remains, and no record may be left that points to the removed one.
    EXPECT_EQ(dump(u"AtlD61"_qs, {u"Naam"_qs}), QStringList{u"(New)"_qs});
    EXPECT_TRUE(dump(u"AtlD60"_qs, {u"Naam"_qs}).isEmpty());
}

// One form goes through Save, a refused Save, Don't Save and a Save with a single kind of change.
// The order matters, as each step starts from what the one before stored or dropped.
TEST_F(FormTest, EndingWithUnsavedWorkDoesWhatEachAnswerSays)
{
    test::MeetingBuilder(meeting())
        .item(1, 1)
        .recordSet(0, u"Skool"_qs, u"S"_qs)
        .record(0, 1, 12.5, u"Jan"_qs)
        .commit();
    auto form = open(Language::English);
    auto *grid = find<ui::Grid>(*form, "flxProg");
    auto *sets = find<ui::Grid>(*form, "flxRekords");
    auto *records = find<ui::Grid>(*form, "flxRek");
    // Shows set 1 afresh and types a name for event 1, so that records count as unsaved work
    // whatever state the grid was left in.
    const auto editRecord = [&](const QString &name) {
        sets->setCurrentDataRow(1);
        click(*form, "cmdSLys");
        records->setTextMatrix(rowOfEvent(records, 1), 3, name);
    };
    // Save: the programme, the set list and the records shown are all written.
    grid->item(0, ColTime)->setText(u"07:45"_qs);
    sets->setTextMatrix(1, 0, u"Skool A"_qs);
    editRecord(u"Johan"_qs);
    {
        MessageAnswers save({QMessageBox::Save});
        EXPECT_TRUE(form->mayEnd());
        EXPECT_EQ(save.texts.value(0), u"The changes have not been saved.\nDo you want to save them?"_qs);
    }
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Tyd"_qs}), QStringList{u"07:45"_qs});
    EXPECT_EQ(dump(u"AtlD61"_qs, {u"Naam"_qs}), QStringList{u"Skool A"_qs});
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Naam"_qs}), QStringList{u"Johan"_qs});

    // Save while the programme holds a time it refuses: nothing else is written, and the form stays.
    grid->item(0, ColTime)->setText(u"99:99"_qs);
    editRecord(u"Koos"_qs);
    {
        MessageAnswers save({QMessageBox::Save});
        EXPECT_FALSE(form->mayEnd());
        // First the question, then the refusal of the time. The time is checked before anything is
        // written, so the record typed in the same session must still have its old name in the
        // table.
        ASSERT_EQ(save.texts.size(), 2);
        EXPECT_TRUE(save.texts[1].startsWith(u"The time of row 1 (\"99:99\")"_qs)) << save.texts[1].toStdString();
    }
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Naam"_qs}), QStringList{u"Johan"_qs});

    // Don't Save: the edits are dropped, nothing is written, and the next end asks nothing.
    {
        MessageAnswers discard({QMessageBox::Discard});
        // Don't Save also has to clear the marks of unsaved work, or the end asked for again just
        // below would raise the same question.
        EXPECT_TRUE(form->mayEnd());
        EXPECT_EQ(discard.texts.size(), 1);
    }
    EXPECT_FALSE(form->programmeChanged());
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Tyd"_qs}), QStringList{u"07:45"_qs});
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Naam"_qs}), QStringList{u"Johan"_qs});
    {
        MessageAnswers none;
        EXPECT_TRUE(form->mayEnd());
        EXPECT_TRUE(none.texts.isEmpty());
    }

    // Save with only a record typed: the record alone is written, and the programme is not saved again.
    editRecord(u"Koos"_qs);
    {
        MessageAnswers save({QMessageBox::Save});
        EXPECT_TRUE(form->mayEnd());
        // The question is the only box. A second text would mean that the unchanged programme had
        // been saved and reported as well.
        EXPECT_EQ(save.texts.size(), 1) << save.texts.join(u'|').toStdString();
    }
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Naam"_qs}), QStringList{u"Koos"_qs});
}

// A double click on a set switches its active mark, which "Stoor" keeps; the file box names the set the
// cursor is on.
TEST_F(FormTest, ADoubleClickSwitchesASetsActiveMarkAndTheFileBoxFollowsTheCursor)
{
    // The second set is stored as not active, so the two sets start with different marks and a
    // switch can be seen in both directions.
    test::MeetingBuilder(meeting())
        .recordSet(0, u"Skool"_qs, u"S"_qs)
        .recordSet(1, u"Streek"_qs, u"R"_qs, false)
        .commit();
    auto form = open();
    // The tab must be the one on view, because a double click needs a cell that is visible on the
    // screen.
    find<QTabWidget>(*form, "tabVoor")->setCurrentIndex(3);
    auto *sets = find<ui::Grid>(*form, "flxRekords");
    auto *file = find<QLineEdit>(*form, "txtRekstel");
    ASSERT_EQ(sets->rows(), 3);
    // Moving the cursor is enough to fill the file box; no set has to be displayed for it.
    sets->setCurrentDataRow(2, 0);
    EXPECT_EQ(file->text(), u"Streek.xls"_qs);
    sets->setCurrentDataRow(1, 0);
    EXPECT_EQ(file->text(), u"Skool.xls"_qs);
    const auto marks = [&] { return sets->textMatrix(1, 3).trimmed() + u'|' + sets->textMatrix(2, 3).trimmed(); };
    ASSERT_EQ(marks(), u"A|"_qs);
    test::doubleClickCell(sets, 2, 0);
    // The same double click also opens the name for editing. Escape closes that editor without a
    // change, so only the mark is affected.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); // the name's editor, left as it was
    EXPECT_EQ(marks(), u"A|A"_qs);
    test::doubleClickCell(sets, 1, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(marks(), u"|A"_qs);
    {
        MessageAnswers ok;
        click(*form, "cmdRSave");
        EXPECT_EQ(ok.texts.size(), 1);
    }
    EXPECT_EQ(dump(u"AtlD61"_qs, {u"Naam"_qs, u"Aktief"_qs}), (QStringList{u"Skool|0"_qs, u"Streek|1"_qs}));
}

// A record that cannot be read refuses the whole save: the cursor goes to it, the set stays shown,
// nothing is written; put right, the save goes through.
TEST_F(FormTest, AnUnreadableRecordIsRefusedWithTheCursorOnIt)
{
    // One good edit and one bad one are made in the same set. The good one must not be stored on
    // its own, since a save that is half done would be hard for the user to follow.
    test::MeetingBuilder(meeting()).recordSet(0, u"Skool"_qs, u"S"_qs).record(0, 1, 12.5, u"Jan"_qs).commit();
    auto form = open();
    find<QTabWidget>(*form, "tabVoor")->setCurrentIndex(3);
    auto *sets = find<ui::Grid>(*form, "flxRekords");
    sets->setCurrentDataRow(1);
    click(*form, "cmdSLys");
    auto *records = find<ui::Grid>(*form, "flxRek");
    const int boys100 = rowOfEvent(records, 1), boys800 = rowOfEvent(records, 2);
    // A result of -1 would send the typing below to a row that does not exist.
    ASSERT_GT(boys800, 0);
    ASSERT_TRUE(test::typeIntoCell(records, boys800, 4, u"2:1x"_qs));
    ASSERT_TRUE(test::typeIntoCell(records, boys100, 3, u"Johan"_qs));
    {
        MessageAnswers ok;
        click(*form, "cmdRStoor");
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].startsWith(u"Die prestasie \"2:1x\" kan nie gelees word nie."_qs))
            << ok.texts[0].toStdString();
        EXPECT_TRUE(ok.texts[0].contains(u" Niks is in die rekords van Skool gestoor nie."_qs))
            << ok.texts[0].toStdString();
    }
    // The cursor goes to the cell that must be corrected, row and column, while the typed name in
    // the other row is still there to be saved later.
    EXPECT_EQ(records->currentDataRow(), boys800);
    EXPECT_EQ(records->currentColumn(), 4);
    EXPECT_EQ(records->rows(), 13) << "the set is still shown";
    EXPECT_EQ(records->textMatrix(boys100, 3), u"Johan"_qs);
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Tnom"_qs, u"Rek"_qs, u"Naam"_qs}), QStringList{u"1|12.5|Jan"_qs});

    ASSERT_TRUE(test::typeIntoCell(records, boys800, 4, u"2:10,5"_qs));
    {
        MessageAnswers ok;
        click(*form, "cmdRStoor");
        ASSERT_EQ(ok.texts.size(), 1);
        // The 800m record is new and the 100m record has a changed name. The new one has no name
        // typed, which is allowed: the performance alone makes a record.
        EXPECT_TRUE(ok.texts[0].endsWith(u": 1 nuut, 1 verander, 0 geskraap."_qs)) << ok.texts[0].toStdString();
    }
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Tnom"_qs, u"Rek"_qs, u"Naam"_qs}),
              (QStringList{u"1|12.5|Johan"_qs, u"2|130.5|"_qs}));
}

// "Program Items" keeps the rows of the events the programme holds, "Alle Items" brings back the rest.
TEST_F(FormTest, ProgramItemsShowsOnlyTheRecordsOfTheProgrammesEvents)
{
    // The programme holds events 2 and 10 as items 1 and 2, while the set has records for events 1
    // and 2. The filter must go by the programme, so event 10 appears although it has no record,
    // and event 1 goes although it has one.
    test::MeetingBuilder(meeting())
        .recordSet(0, u"Skool"_qs, u"S"_qs)
        .record(0, 1, 12.5, u"Jan"_qs)
        .record(0, 2, 130.5, u"Piet"_qs)
        .item(1, 2)
        .item(2, 10)
        .commit();
    auto form = open();
    find<ui::Grid>(*form, "flxRekords")->setCurrentDataRow(1);
    click(*form, "cmdSLys");
    auto *records = find<ui::Grid>(*form, "flxRek");
    auto *toggle = find<QPushButton>(*form, "cmdRItems");
    ASSERT_EQ(records->rows(), 13);
    // Hidden rows stay in the grid and are only skipped here, so rows() remains 13. Each entry
    // joins the event number with the programme number. The sort is by text, which puts 10/2
    // before 2/1.
    const auto shownEvents = [&] {
        QStringList events;
        for (int r = 1; r < records->rows(); ++r)
            if (!records->isRowHiddenAt(r))
                events << records->textMatrix(r, 9) + u'/' + records->textMatrix(r, 11);
        events.sort();
        return events;
    };
    EXPECT_EQ(shownEvents().size(), 12);
    EXPECT_EQ(toggle->text(), u"&Program Items"_qs);
    click(*form, "cmdRItems");
    EXPECT_EQ(shownEvents(), (QStringList{u"10/2"_qs, u"2/1"_qs})) << "event/programme number";
    // The caption names what the next press will do, so it changes together with the rows.
    EXPECT_EQ(toggle->text(), u"A&lle Items"_qs);
    click(*form, "cmdRItems");
    EXPECT_EQ(shownEvents().size(), 12);
    EXPECT_EQ(toggle->text(), u"&Program Items"_qs);
}

TEST_F(FormTest, EnterOnTheRecordsTabConflictKeepsTheOtherProgramsValues)
{
    test::MeetingBuilder(meeting()).recordSet(0, u"Skool"_qs, u"S"_qs).record(0, 1, 12.5, u"Jan"_qs).commit();
    auto form = open(Language::English);
    find<ui::Grid>(*form, "flxRekords")->setCurrentDataRow(1);
    click(*form, "cmdSLys");
    auto *records = find<ui::Grid>(*form, "flxRek");
    const int boys100 = rowOfEvent(records, 1);
    ASSERT_EQ(records->textMatrix(boys100, 3), u"Jan"_qs);
    records->setTextMatrix(boys100, 3, u"Johan"_qs);
    meeting().exec(u"UPDATE AtlD60 SET Naam = 'Jan Uys'"_qs); // another program
    {
        // Enter on the question, then on the message that says what was saved.
        const auto enter = [](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); };
        // Two boxes follow each other within the one click, so there are two handlers: one for the
        // question, one for the message after the save.
        test::WhenModalOpens<QMessageBox> question(enter);
        test::WhenModalOpens<QMessageBox> saved(enter);
        click(*form, "cmdRStoor");
    }
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Naam"_qs}), QStringList{u"Jan Uys"_qs});
}

// Covers the counts a save reports. A save without edits must say that nothing changed, and then
// one record is emptied, one changed and one added, so that each count is exactly 1.
TEST_F(FormTest, SavingTheRecordsCountsWhatWasTypedChangedAndEmptied)
{
    test::MeetingBuilder(meeting())
        .recordSet(0, u"Skool"_qs, u"S"_qs)
        .record(0, 1, 12.5, u"Jan"_qs)
        .record(0, 2, 125.5, u"Piet"_qs)
        .commit();
    auto form = open(Language::English);
    auto *records = find<ui::Grid>(*form, "flxRek");
    const auto show = [&] {
        find<ui::Grid>(*form, "flxRekords")->setCurrentDataRow(1);
        click(*form, "cmdSLys");
    };
    // The message shows the file's path with the separators of the platform, so the expected text
    // has to be built the same way.
    const QString file = QDir::toNativeSeparators(meeting().path());
    show();
    {
        MessageAnswers ok;
        click(*form, "cmdRStoor");
        EXPECT_EQ(ok.texts, QStringList{u"Nothing changed: the records of Skool in %1 are as they were."_qs.arg(file)});
    }
    show();
    // A record without a performance is no record, so emptying this cell deletes it from the table
    // although the name is still in the row.
    records->setTextMatrix(rowOfEvent(records, 1), 4, QString()); // emptied
    records->setTextMatrix(rowOfEvent(records, 2), 3, u"Pieter"_qs); // changed
    records->setTextMatrix(rowOfEvent(records, 3), 4, u"5,20"_qs); // typed
    records->setTextMatrix(rowOfEvent(records, 3), 3, u"Koos"_qs);
    {
        MessageAnswers ok;
        click(*form, "cmdRStoor");
        EXPECT_EQ(ok.texts,
                  QStringList{u"The records of Skool were saved in %1: 1 new, 1 changed, 1 deleted."_qs.arg(file)});
    }
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Tnom"_qs, u"Rek"_qs, u"Naam"_qs}),
              (QStringList{u"2|125.5|Pieter"_qs, u"3|5.2|Koos"_qs}));
}

// Records another program changed while the grid was open: each answer of the question, Enter
// keeping their values.
TEST_F(FormTest, RecordsAnotherProgramChangedAreAskedAboutAndEachAnswerDoesWhatItSays)
{
    test::MeetingBuilder(meeting())
        .recordSet(0, u"Skool"_qs, u"S"_qs)
        .record(0, 1, 12.5, u"Jan"_qs)
        .record(0, 2, 125.5, u"Piet"_qs)
        .commit();
    // Both records are edited here, but only that of event 1 is changed from outside. Yes stores
    // both typed names, No stores only the one without a conflict, and Cancel stores neither.
    const struct {
        QMessageBox::StandardButton answer;
        QStringList stored;
    } cases[] = {
        {QMessageBox::Yes, {u"1|Johan"_qs, u"2|Pieter"_qs}},
        {QMessageBox::No, {u"1|Jan Uys"_qs, u"2|Pieter"_qs}},
        {QMessageBox::Cancel, {u"1|Jan Uys"_qs, u"2|Piet"_qs}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer);
        // Restores both names before the form reads them, since the pass before may have changed
        // them.
        meeting().exec(u"UPDATE AtlD60 SET Naam = CASE Tnom WHEN 1 THEN 'Jan' ELSE 'Piet' END"_qs);
        auto form = open(Language::English);
        find<ui::Grid>(*form, "flxRekords")->setCurrentDataRow(1);
        click(*form, "cmdSLys");
        auto *records = find<ui::Grid>(*form, "flxRek");
        const int boys100 = rowOfEvent(records, 1);
        records->setTextMatrix(boys100, 3, u"Johan"_qs);
        records->setTextMatrix(rowOfEvent(records, 2), 3, u"Pieter"_qs);
        meeting().exec(u"UPDATE AtlD60 SET Naam = 'Jan Uys' WHERE Tnom = 1"_qs); // another program
        {
            // The second answer is for the message that follows a save. After Cancel nothing was
            // saved and that message must not appear, so one text is expected and not two.
            MessageAnswers answers({c.answer, QMessageBox::Ok});
            click(*form, "cmdRStoor");
            ASSERT_GE(answers.texts.size(), 1);
            EXPECT_EQ(answers.texts[0],
                      u"Another program changed the records in row %1 meanwhile. Overwrite their "
                      u"values? (No: keep their values and save the rest.)"_qs.arg(boys100));
            EXPECT_EQ(answers.defaults[0].remove(u'&'), u"No"_qs) << "Enter keeps their values";
            EXPECT_EQ(answers.texts.size(), c.answer == QMessageBox::Cancel ? 1 : 2) << "a save says what it stored";
        }
        EXPECT_EQ(dump(u"AtlD60"_qs, {u"Tnom"_qs, u"Naam"_qs}), c.stored);
    }
}

// A deleted record cannot be saved over, but it must not hold up the others: the first message
// names its row, the second reports the save, and the record of event 2 gets its new name.
TEST_F(FormTest, RecordsAnotherProgramDeletedAreNamedByRowAndTheRestIsSaved)
{
    test::MeetingBuilder(meeting())
        .recordSet(0, u"Skool"_qs, u"S"_qs)
        .record(0, 1, 12.5, u"Jan"_qs)
        .record(0, 2, 125.5, u"Piet"_qs)
        .commit();
    auto form = open(Language::English);
    find<ui::Grid>(*form, "flxRekords")->setCurrentDataRow(1);
    click(*form, "cmdSLys");
    auto *records = find<ui::Grid>(*form, "flxRek");
    const int boys100 = rowOfEvent(records, 1), boys800 = rowOfEvent(records, 2);
    records->setTextMatrix(boys100, 3, u"Johan"_qs);
    records->setTextMatrix(boys800, 3, u"Pieter"_qs);
    meeting().exec(u"DELETE FROM AtlD60 WHERE Tnom = 1"_qs); // another program
    {
        MessageAnswers ok({QMessageBox::Ok, QMessageBox::Ok});
        click(*form, "cmdRStoor");
        ASSERT_EQ(ok.texts.size(), 2);
        EXPECT_EQ(ok.texts[0],
                  u"Another program deleted the record of row %1 meanwhile; it was not saved."_qs.arg(boys100));
        EXPECT_TRUE(ok.details[0].contains(u"AtlD60"_qs));
    }
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Tnom"_qs, u"Naam"_qs}), QStringList{u"2|Pieter"_qs});
}

// With the renumber panel open, the program's Stoor stands hidden behind it: its key says to close
// the panel first instead of doing nothing, and the panel's Exit is told apart from the window's.
TEST_F(FormTest, SaveByItsKeyOnTheRenumberPanelSaysToCloseItFirst)
{
    test::MeetingBuilder(meeting()).item(1, 1).item(2, 2).commit();
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = open(l);
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // The panel is opened by the keyboard, because the point is where the focus goes next: it
        // must move into the panel and not stay on a button that is now covered.
        find<QPushButton>(*form, "cmdRenum")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        auto *panel = find<QWidget>(*form, "fraHerN");
        ASSERT_TRUE(panel->isVisible());
        QWidget *at = QApplication::focusWidget();
        ASSERT_TRUE(panel->isAncestorOf(at)) << "the panel takes the focus";
        // The rows as stored before the key is pressed. Comparing with them shows that the hidden
        // save did not run behind the panel.
        const QStringList before = dump(u"AtlD40"_qs, {u"Nommer"_qs, u"TabVerw"_qs});
        {
            MessageAnswers ok({QMessageBox::Ok});
            QTest::keyClick(at, Qt::Key_S, Qt::AltModifier);
            ASSERT_EQ(ok.texts.size(), 1) << int(l);
            // The message has to name the button in the words of the form's language, so that the
            // user can find it.
            EXPECT_TRUE(ok.texts[0].contains(l == Language::Afrikaans ? u"\"Einde\""_qs : u"\"Exit\""_qs))
                << ok.texts[0].toStdString();
        }
        EXPECT_TRUE(panel->isVisible());
        EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs, u"TabVerw"_qs}), before);
        // Reads the name that a screen reader would announce, which can differ from the caption.
        // Two buttons that both say only "Exit" could not be told apart by ear.
        const auto spoken = [](QWidget *w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        EXPECT_NE(spoken(find<QPushButton>(*form, "cmdHerEinde")), spoken(find<QPushButton>(*form, "cmdEinde")));
        EXPECT_NE(test::mnemonicOf(find<QPushButton>(*form, "cmdHerEinde")->text()),
                  test::mnemonicOf(find<QPushButton>(*form, "cmdEinde")->text()));
        QApplication::setActiveWindow(form.get()); // as the desktop does once the message is closed
        {
            // The window's Exit with the panel open asks first: the renumbering is unsaved.
            MessageAnswers cancel({QMessageBox::Cancel});
            QTest::keyClick(at, l == Language::Afrikaans ? Qt::Key_I : Qt::Key_X, Qt::AltModifier); // E&inde, E&xit
            QTest::qWait(200);
            EXPECT_EQ(cancel.texts.size(), 1);
        }
        EXPECT_TRUE(form->isVisible());
        QApplication::setActiveWindow(form.get());
        // Its letters stay its own with the display order shown beside it.
        find<QPushButton>(*form, "cmdHerEinde")->click();
        click(*form, "cmdVolg");
        click(*form, "cmdRenum");
        EXPECT_EQ(test::mnemonicProblems(form.get()).join(u"; "_qs).toStdString(), "");
        at = QApplication::focusWidget();
        // Escape inside the panel closes the panel and not the window, and the focus returns to
        // the grid so that the keyboard user can go on from there.
        QTest::keyClick(at, Qt::Key_Escape);
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(form->focusWidget(), find<ui::Grid>(*form, "flxProg"))
            << "the focus is back in the grid the renumbering shows in";
    }
}

// Visits each view of the form in both languages, since a key letter can be unique in one language
// and taken twice in the other, and panels add letters to those already on view.
TEST_F(FormTest, MnemonicsInEveryViewAndLanguage)
{
    test::MeetingBuilder(meeting()).item(1, 1).recordSet(0, u"Skool"_qs, u"S"_qs).commit();
    auto form = open();
    auto *tabs = find<QTabWidget>(*form, "tabVoor");
    // Collects all problems of a view in one message with the view's name. It looks for key
    // letters and for inputs without an accessible name.
    const auto check = [&](const char *view) {
        const QStringList problems = test::mnemonicProblems(form.get());
        EXPECT_TRUE(problems.isEmpty()) << view << ": " << problems.join(u"; "_qs).toStdString();
        const QStringList unnamed = test::unnamedInputs(form.get());
        EXPECT_TRUE(unnamed.isEmpty()) << view << ": " << unnamed.join(u"; "_qs).toStdString();
    };
    for (Language l : {Language::Afrikaans, Language::English}) {
        form->setLanguage(l);
        tabs->setCurrentIndex(0);
        check("compile");
        // Each pair is a button that opens a panel or mode and the one that closes it. Closing
        // before the next pair keeps each view separate.
        const std::pair<const char *, const char *> views[] = {{"cmdVolg", "cmdSluit"},
                                                               {"cmdAdd", "cmdCancel"},
                                                               {"cmdWysig", "cmdVoltooi"},
                                                               {"cmdMove", "cmdMoveEnd"},
                                                               {"cmdRenum", "cmdHerEinde"}};
        for (const auto &[open, close] : views) {
            click(*form, open);
            check(open);
            click(*form, close);
        }
        tabs->setCurrentIndex(3);
        check("record sets");
        find<ui::Grid>(*form, "flxRekords")->setCurrentDataRow(1);
        // Lives until the end of the pass, so messages raised by the save below are taken up and
        // do not block the test.
        MessageAnswers said; // the saves say what they stored
        click(*form, "cmdSLys");
        check("records");
        click(*form, "cmdRStoor");
        tabs->setCurrentIndex(5);
        check("generator");
        tabs->setCurrentIndex(1);
        for (const char *doc : {"optDPR0", "optDPR1", "optDPR2"}) {
            find<QRadioButton>(*form, doc)->setChecked(true);
            check(doc);
        }
        // The programme with every option frame shown at once.
        find<QRadioButton>(*form, "optDPR0")->setChecked(true);
        find<QRadioButton>(*form, "optPrt1")->setChecked(true);
        find<QRadioButton>(*form, "optRec2")->setChecked(true);
        find<QCheckBox>(*form, "chkPopt0")->setChecked(true);
        find<QCheckBox>(*form, "chkDDae")->setChecked(false);
        check("programme options");
        tabs->setCurrentIndex(2);
        check("analysis");
    }
}

} // namespace

namespace {

TEST_F(FormTest, AnalysisAndReportsNameTheDisplayedSet)
{
    // Three sets are stored: the first with a record, the second without any, the third with a
    // record but no symbol. The reports must follow the set that was displayed last and not the
    // one the cursor is on.
    test::MeetingBuilder b(meeting());
    b.team(1, u"Noord"_qs, u"NRD"_qs);
    const long long a = b.athlete(1, 1, u"Jan"_qs, u"Bok"_qs, u"S"_qs, 12);
    b.entry(a, 1).item(1, 1).item(2, 2);
    b.recordSet(1, u"Skool"_qs, u"S"_qs).recordSet(2, u"Provinsie"_qs, u"P"_qs).recordSet(3, u"Klub"_qs, QString());
    b.record(1, 1, 12.5, u"Jan"_qs).record(3, 1, 12.9, u"Piet"_qs).commit();
    auto form = open();
    find<QTabWidget>(*form, "tabVoor")->setCurrentIndex(3);
    auto *sets = find<ui::Grid>(*form, "flxRekords");
    sets->setCurrentDataRow(1);
    click(*form, "cmdSLys");
    // The cursor moves to the second set without displaying it. The label and the record in the
    // analysis must still be those of the first.
    sets->setCurrentDataRow(2); // chosen, never displayed

    click(*form, "cmdLees");
    auto *anal = find<ui::Grid>(*form, "flxAnal");
    ASSERT_EQ(anal->rows(), 3);
    // One athlete is entered for event 1, so its row shows one entry and the record of the
    // displayed set, 12.5 written with two decimals.
    EXPECT_EQ(anal->textMatrix(1, AnEntries), u"1"_qs);
    EXPECT_EQ(anal->textMatrix(1, AnRecord).trimmed(), u"12.50"_qs);
    // The counts and the records stand right, under each other; the names stay left.
    for (int r = 1; r <= 2; ++r) {
        const auto right = [&](int c) { return bool(anal->item(r - 1, c)->textAlignment() & Qt::AlignRight); };
        EXPECT_TRUE(right(AnEntries) && right(AnRecord)) << r;
        EXPECT_FALSE(right(AnEvent)) << r;
    }
    EXPECT_EQ(find<QLabel>(*form, "lblReks")->text(), u"Rekord stel: Skool (S)"_qs);
    EXPECT_EQ(find<QLabel>(*form, "lblAtl")->text(), u"1"_qs);
    sets->setCurrentDataRow(3);
    click(*form, "cmdSLys");
    click(*form, "cmdLees");
    EXPECT_EQ(find<QLabel>(*form, "lblReks")->text(), u"Rekord stel: Klub ()"_qs) << "a set without a symbol";
    // Returns to the first set so that the documents printed below have a symbol and a known
    // record to show.
    sets->setCurrentDataRow(1);
    click(*form, "cmdSLys");
    click(*form, "cmdLees");
    // Each grid filled by the load, the display and the read paints again.
    for (const QAbstractItemView *view : form->findChildren<QAbstractItemView *>())
        EXPECT_TRUE(qobject_cast<const QHeaderView *>(view) || view->updatesEnabled())
            << view->objectName().toStdString();

    find<QRadioButton>(*form, "optDPR2")->setChecked(true);
    click(*form, "cmdPView");
    const auto analysisDoc = form->preview()->printControl().document();
    ASSERT_TRUE(analysisDoc);
    EXPECT_TRUE(analysisDoc->pageText(0).contains(u"Available Records: 1    Rekord stel: Skool (S)"_qs));
    EXPECT_TRUE(QFile::exists(form->data().folderPaths().documentPath(u"Analyze"_qs)));

    find<QRadioButton>(*form, "optDPR1")->setChecked(true);
    auto *date = find<QCheckBox>(*form, "Check1_5");
    // The date column makes the table wider, and the page is expected to turn to landscape for it.
    date->click(); // Date ticked: the page turns
    for (const char *always : {"Check1_8", "Check1_9"}) { // the record and event columns cannot be switched off
        SCOPED_TRACE(always);
        find<QCheckBox>(*form, always)->click();
        EXPECT_TRUE(find<QCheckBox>(*form, always)->isChecked());
    }
    click(*form, "cmdPView");
    const auto recordsDoc = form->preview()->printControl().document();
    EXPECT_TRUE(recordsDoc->pageText(0).contains(u"Record set: Skool (S)"_qs));
    EXPECT_EQ(form->preview()->printControl().orientation(), docs::Orientation::Landscape);
    EXPECT_TRUE(QFile::exists(form->data().folderPaths().documentPath(u"Rekords"_qs)));

    find<QRadioButton>(*form, "optDPR0")->setChecked(true);
    click(*form, "cmdPView");
    // Both items are boys' events of 12, so the group is printed once for each.
    EXPECT_EQ(form->preview()->printControl().document()->pageText(0).count(u"Seuns - 12"_qs), 2);
    EXPECT_TRUE(QFile::exists(form->data().folderPaths().documentPath(u"Program"_qs)));
}

} // namespace

namespace {

// Walks through the print page's options in one form: which frames each choice shows, which
// choices are kept while hidden, and how the print order and the display order stay the same.
TEST_F(FormTest, PrintOptionsShowTheirFramesAndFollowTheDisplayOrder)
{
    test::MeetingBuilder(meeting()).item(2, 4).item(1, 1).commit();
    auto form = open();
    find<QTabWidget>(*form, "tabVoor")->setCurrentIndex(1);
    // isVisibleTo asks whether a widget would be seen if the form itself is, so a frame the form
    // has hidden is told apart from one that is merely off the screen. The pages of other tabs
    // count as hidden, which is why the print tab is chosen first.
    const auto shown = [&](const char *name) { return find<QWidget>(*form, name)->isVisibleTo(form.get()); };
    const auto choose = [&](const char *name) { find<QRadioButton>(*form, name)->setChecked(true); };
    const auto tick = [&](const char *name, bool on) { find<QCheckBox>(*form, name)->setChecked(on); };

    EXPECT_TRUE(shown("fraPAction"));
    choose("optDPR1");
    EXPECT_FALSE(shown("fraPAction"));
    EXPECT_TRUE(shown("fraRAction"));
    choose("optDPR2");
    EXPECT_TRUE(shown("fraAnal"));
    // The steps of the analysis stand in a box, wrapped to the column's width.
    EXPECT_TRUE(find<QLabel>(*form, "fraAnal")->wordWrap());
    EXPECT_EQ(find<QLabel>(*form, "fraAnal")->frameShape(), QFrame::Box);
    EXPECT_FALSE(shown("fraRAction"));
    choose("optDPR0");

    EXPECT_FALSE(shown("fraGate"));
    choose("optPrt1");
    EXPECT_TRUE(shown("fraGate"));
    // The gate programme prints 3, 6 or 9 results of an item, each option named by its count.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(find<QRadioButton>(*form, ("optPlace" + std::to_string(i)).c_str())->text(),
                  u"&%1"_qs.arg(3 * (i + 1)));
    EXPECT_FALSE(shown("fraVoor"));
    // Either of the two name options is enough to show the frame, so each is ticked alone, and it
    // must go again when both are off.
    tick("chkPopt1", true);
    EXPECT_TRUE(shown("fraVoor"));
    tick("chkPopt1", false);
    tick("chkPopt0", true);
    EXPECT_TRUE(shown("fraVoor"));
    tick("chkPopt0", false);
    EXPECT_FALSE(shown("fraVoor"));
    choose("optPrt0");
    EXPECT_FALSE(shown("fraGate"));

    choose("optRec2");
    EXPECT_TRUE(shown("fraRDat"));
    choose("optRDat2");
    choose("optRec1");
    EXPECT_FALSE(shown("fraRDat"));
    EXPECT_TRUE(find<QRadioButton>(*form, "optRDat2")->isChecked()); // kept while hidden

    // A meeting of two days offers the day list while "All days" is cleared.
    EXPECT_TRUE(shown("fraDae"));
    EXPECT_FALSE(shown("cmbDDae"));
    tick("chkDDae", false);
    EXPECT_TRUE(shown("cmbDDae"));
    EXPECT_TRUE(shown("lblDDag"));
    // Index 1 is day 2. Both items are stored without a day of their own, so the page must carry
    // the heading for that day and no events.
    find<QComboBox>(*form, "cmbDDae")->setCurrentIndex(1);
    form->displaySelectedDocument(); // only day 2, which has no events here
    const QString page = form->preview()->printControl().document()->pageText(0);
    EXPECT_TRUE(page.contains(u"Dag:  2"_qs)) << page.toStdString();
    EXPECT_FALSE(page.contains(u"Seuns"_qs));

    // The print order and the display order are one choice.
    auto *grid = find<ui::Grid>(*form, "flxProg");
    EXPECT_EQ(grid->textMatrix(1, ColNo), u"1"_qs);
    // The order buttons exist twice, optDisp0 onward on the compile page and optDisp10 onward on
    // the print page. Choosing one must check its partner, tested here in both directions.
    choose("optDisp12"); // gender, then age: "Manlik" first
    EXPECT_TRUE(find<QRadioButton>(*form, "optDisp2")->isChecked());
    EXPECT_EQ(grid->textMatrix(1, ColGender), u"Manlik"_qs);
    choose("optDisp0");
    EXPECT_TRUE(find<QRadioButton>(*form, "optDisp10")->isChecked());

    // Every activation begins again at the programme, all days ticked.
    choose("optDPR1");
    form->mainFormActivate();
    EXPECT_TRUE(find<QRadioButton>(*form, "optDPR0")->isChecked());
    EXPECT_TRUE(find<QCheckBox>(*form, "chkDDae")->isChecked());
    // A meeting of one day has no day to choose.
    meeting().exec(u"UPDATE AtlD00 SET Dae = 1"_qs);
    // The number of days is read at each activation, so the change made in the file is seen
    // without opening the form again.
    form->mainFormActivate();
    EXPECT_FALSE(shown("fraDae"));
}

// The Compile tab's commands by their captions in each language and their English tips, after each
// switch: a caption or tip given to the next command shows here.
TEST_F(FormTest, TheCompileCommandsSpeakTheFormsLanguageAfterEachSwitch)
{
    auto form = open();
    const struct {
        const char *name;
        const char16_t *af, *en, *tip;
    } commands[] = {
        {"cmdClear", u"Skoon", u"Clear", u"Clear all current events"},
        {"cmdAdd", u"Nuwe Item", u"New Event", u"Add a new event"},
        {"cmdMove", u"Skuif Item(s)", u"Move Event(s)", u"Move event(s) to new positions"},
        {"cmdDelete", u"Skraap", u"Delete", u"Delete the current event"},
        {"cmdRenum", u"Hernommer", u"Renumber", u"Renumber events in the displayed order"},
        {"cmdWysig", u"Wysig", u"Modify", u"Modify the current event"},
        {"cmdVolg", u"Volgorde", u"Order", u"Select a display order"},
        {"cmdSave", u"Stoor", u"Save", u"Save all modifications"},
        {"cmdHerlees", u"Herlaai", u"Reload", u"Reload the last saved data"},
    };
    // Three passes lead to English and back. The return matters: a caption set only when the form
    // is built would be right in the first pass and wrong in the third.
    for (Language l : {Language::Afrikaans, Language::English, Language::Afrikaans}) {
        const bool af = l == Language::Afrikaans;
        for (const auto &c : commands) {
            auto *b = find<QPushButton>(*form, c.name);
            // The ampersand marking the key letter is removed, so a letter can be moved without
            // touching this table.
            EXPECT_EQ(b->text().remove(u'&'), QString::fromUtf16(af ? c.af : c.en)) << c.name;
            if (!af)
                EXPECT_EQ(b->toolTip(), QString::fromUtf16(c.tip)) << c.name;
            else
                EXPECT_FALSE(b->toolTip().isEmpty()) << c.name;
        }
        click(*form, "cmdAE");
    }
}

// Each print option and the form's own buttons in the form's language, read without the key letter:
// a caption given to its neighbour, or left in the other language after a switch, shows here.
TEST_F(FormTest, ThePrintOptionsAndTheFormsButtonsSpeakItsLanguageAfterEachSwitch)
{
    auto form = open();
    find<QTabWidget>(*form, "tabVoor")->setCurrentIndex(1);
    const struct {
        const char *name;
        const char16_t *af, *en;
    } captions[] = {
        {"optPrt0", u"Standaard program", u"Standard program"},
        {"optPrt1", u"Volle hek program", u"Full gate program"},
        {"chkTaal", u"Alternatiewe taal", u"Alternative Language"},
        {"chkPopt0", u"Sluit name in", u"Include names"},
        {"chkPopt1", u"Name in loting orde", u"Draw order names"},
        {"optVol0", u"Volle name", u"Full Name"},
        {"optVol1", u"Voorletters", u"Initials"},
        {"optRec0", u"Geen", u"None"},
        {"optRec1", u"Net waardes", u"Values only"},
        {"optRec2", u"Alle Data", u"All Data"},
        {"optRDat0", u"Geen", u"None"},
        {"optRDat1", u"Vol", u"Full"},
        {"optRDat2", u"Jaar", u"Year"},
        {"chkDDae", u"Alle dae", u"All Days"},
    };
    // Takes its text by value because remove() changes the string it is called on.
    const auto plain = [](QString text) { return text.remove(u'&'); };
    for (Language l : {Language::Afrikaans, Language::English, Language::Afrikaans}) {
        const bool af = l == Language::Afrikaans;
        for (const auto &c : captions)
            EXPECT_EQ(plain(find<QAbstractButton>(*form, c.name)->text()), QString::fromUtf16(af ? c.af : c.en))
                << c.name << (af ? " af" : " en");
        EXPECT_EQ(plain(find<QGroupBox>(*form, "fraRDat")->title()), af ? u"Rekord data"_qs : u"Record Date"_qs);
        EXPECT_EQ(plain(find<QLabel>(*form, "lblDDag")->text()), af ? u"Dag"_qs : u"Day"_qs);
        // The tips stay in Afrikaans, each on its own option.
        EXPECT_EQ(find<QWidget>(*form, "optRec0")->toolTip(), u"Moenie rekords op die drukstuk aantoon nie"_qs);
        EXPECT_EQ(find<QWidget>(*form, "optRec1")->toolTip(), u"Vertoon slegs die prestasie waardes van rekords"_qs);
        EXPECT_EQ(find<QWidget>(*form, "optRec2")->toolTip(), u"Vertoon die naam en prestasie van rekordhouers"_qs);
        EXPECT_EQ(find<QWidget>(*form, "optPrt0")->toolTip(), u"Druk die program soos hierbo vertoon word"_qs);
        // The form's own buttons below the pages.
        EXPECT_EQ(plain(find<QPushButton>(*form, "cmdAE")->text()), af ? u"Engels"_qs : u"Afrikaans"_qs);
        EXPECT_EQ(find<QWidget>(*form, "cmdAE")->toolTip(),
                  af ? u"Skakel oor na Engels"_qs : u"Change to the Afrikaans version"_qs);
        EXPECT_EQ(plain(find<QPushButton>(*form, "cmdEinde")->text()), af ? u"Einde"_qs : u"Exit"_qs);
        EXPECT_EQ(find<QWidget>(*form, "cmdEinde")->toolTip(), af ? u"Sluit af"_qs : u"Terminate this option"_qs);
        click(*form, "cmdAE");
    }
}

// Prints the same item first as the standard programme with full record data and then as the gate
// programme with names in draw order, and last checks what happens when no set is active.
TEST_F(FormTest, ProgrammesWithRecordsAndTheGateProgrammeFromTheForm)
{
    long long jan = 0, piet = 0;
    {
        // The braces end the builder before the updates below, which need its rows in the file.
        test::MeetingBuilder b(meeting());
        b.team(1, u"Noord"_qs, u"NRD"_qs);
        jan = b.athlete(1, 1, u"Jan"_qs, u"Bok"_qs, u"S"_qs, 12);
        piet = b.athlete(1, 2, u"Piet"_qs, u"Pot"_qs, u"S"_qs, 12);
        b.entry(jan, 1).entry(piet, 1).item(1, 1);
        b.recordSet(1, u"Skool"_qs, u"S"_qs).record(1, 1, 12.5, u"Sarel"_qs);
    }
    // The first athlete entered gets lane 3 and the second lane 2, so the order of entry and the
    // order of lanes are opposite and only a sort by lane gives the expected print.
    meeting().exec(u"UPDATE AtlD37 SET Been = 1, Baan = 3 WHERE Nommer = ?"_qs, {jan});
    meeting().exec(u"UPDATE AtlD37 SET Been = 1, Baan = 2 WHERE Nommer = ?"_qs, {piet});
    auto form = open();
    const auto choose = [&](const char *name) { find<QRadioButton>(*form, name)->setChecked(true); };
    const auto text = [&] { return form->preview()->printControl().document()->pageText(0); };

    choose("optRec2");
    choose("optRDat2");
    form->displaySelectedDocument();
    EXPECT_TRUE(text().contains(u"Rekord simbole in gebruik:\nS - Skool"_qs)) << text().toStdString();
    EXPECT_TRUE(text().contains(u"S - 12.50 | Sarel"_qs)) << text().toStdString();

    choose("optPrt1");
    find<QCheckBox>(*form, "chkPopt1")->setChecked(true);
    // With initials chosen, a name is printed as its first letter, the surname and the team's
    // short name, which is the form the order check below looks for.
    choose("optVol1");
    form->displaySelectedDocument();
    EXPECT_TRUE(text().contains(u"Rekord(s): Skool - 12.50"_qs)) << text().toStdString();
    EXPECT_LT(text().indexOf(u"P Pot (NRD)"_qs), text().indexOf(u"J Bok (NRD)"_qs)); // lane 2 before lane 3
    EXPECT_TRUE(QFile::exists(form->data().folderPaths().documentPath(u"Program"_qs)));

    // Without an active set the records option goes back to none.
    meeting().exec(u"UPDATE AtlD61 SET Aktief = 0"_qs);
    // Record data was still chosen from before. With no active set there is nothing to print for
    // it, so showing the document moves the choice back to none.
    choose("optPrt0");
    form->displaySelectedDocument();
    EXPECT_TRUE(find<QRadioButton>(*form, "optRec0")->isChecked());
}

} // namespace

TEST(ProgrammeQuestions, DroppingUnsavedChangesIsAskedUnderTheProgrammesTitle)
{
    // This test has no fixture to create the application, and the question box needs one.
    test::app();
    for (const auto &[l, title] : {std::pair{Language::Afrikaans, u"Program wysigings."_qs},
                                   std::pair{Language::English, u"Program modifications."_qs}}) {
        test::MessageAnswers answers({QMessageBox::No});
        // No must come back as false, meaning the changes are not dropped. The window title is
        // compared because it tells the user which changes are meant.
        EXPECT_FALSE(pages::askDropChanges(nullptr, l));
        EXPECT_EQ(answers.titles, QStringList{title});
    }
}

// With no set displayed there is nothing to report. The form must say so, keep the preview closed
// and leave no document behind, rather than print an empty one.
TEST_F(FormTest, TheRecordsReportBeforeAnySetIsShownSaysSoAndWritesNothing)
{
    test::MeetingBuilder(meeting())
        .item(1, 1)
        .recordSet(1, u"Skool"_qs, u"S"_qs)
        .record(1, 1, 12.5, u"Jan"_qs)
        .commit();
    for (Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        auto form = open(l);
        find<QTabWidget>(*form, "tabVoor")->setCurrentIndex(1);
        // Leaves a finished document in the preview. If the records report failed quietly, this
        // old page could appear in its place, and that is what the check on the hidden preview
        // would catch.
        click(*form, "cmdPView"); // the programme first, as an official does
        ASSERT_TRUE(form->preview()->isVisible());
        form->preview()->hide();
        find<QRadioButton>(*form, "optDPR1")->setChecked(true);
        MessageAnswers ok;
        click(*form, "cmdPView");
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].startsWith(l == Language::Afrikaans ? u"Geen rekordstel word vertoon nie."_qs
                                                                    : u"No record set is shown."_qs))
            << ok.texts[0].toStdString();
        EXPECT_FALSE(form->preview()->isVisible()) << "the programme is not shown as the records report";
        EXPECT_FALSE(QFile::exists(form->data().folderPaths().documentPath(u"Rekords"_qs)));
    }
}

// Gathers texts from several pages that are easily left in one language. A fresh form is opened
// for each, and the event added in a pass is not saved, so the second pass again starts with two
// items.
TEST_F(FormTest, ExchangeRecordsAndDeleteTextsSpeakTheFormsLanguage)
{
    test::MeetingBuilder(meeting()).item(1, 1).item(2, 2).recordSet(1, u"Skool"_qs, u"S"_qs).commit();
    for (Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        const bool af = l == Language::Afrikaans;
        auto form = open(l);
        // The labels of the workbook lists, the grid's name and headings.
        const std::pair<const char *, QString> labels[] = {{"drvRug", af ? u"S&kyf:"_qs : u"Dri&ve:"_qs},
                                                           {"dirRug", af ? u"&Gids:"_qs : u"Fo&lder:"_qs},
                                                           {"filRug", af ? u"Sig&blaaie:"_qs : u"Wor&kbooks:"_qs}};
        for (const auto &[input, caption] : labels) {
            // The labels have no names to look up, so each is found through the input it belongs
            // to.
            QLabel *label = nullptr;
            for (QLabel *candidate : form->findChildren<QLabel *>())
                if (candidate->buddy() == find<QWidget>(*form, input))
                    label = candidate;
            ASSERT_NE(label, nullptr) << input;
            EXPECT_EQ(label->text(), caption) << input;
        }
        auto *exchange = find<ui::Grid>(*form, "flxBeide");
        EXPECT_EQ(exchange->accessibleName(), af ? u"Invoer/Uitvoer items"_qs : u"Exchange grid"_qs);
        EXPECT_EQ(exchange->horizontalHeaderItem(2)->text(), af ? u"Tyd"_qs : u"Time"_qs);
        EXPECT_EQ(exchange->horizontalHeaderItem(12)->text(), af ? u"Span"_qs : u"Team"_qs);
        {
            MessageAnswers ok;
            click(*form, "cmdRekLees"); // no set chosen
            ASSERT_EQ(ok.texts.size(), 1);
            EXPECT_EQ(ok.texts[0], af ? u"Geen rekordstel is gekies nie!"_qs : u"No record set is chosen!"_qs);
        }
        // A new event as the editor proposes it (" 3"), then its delete question.
        click(*form, "cmdAdd");
        click(*form, "cmdUpdate");
        click(*form, "cmdCancel");
        auto *grid = find<ui::Grid>(*form, "flxProg");
        // Heading, two stored items and the new one. The editor proposes its number with a leading
        // blank, yet the question below must show it as a plain 3.
        ASSERT_EQ(grid->rows(), 4);
        grid->setCurrentDataRow(3);
        {
            MessageAnswers no({QMessageBox::No});
            click(*form, "cmdDelete");
            ASSERT_EQ(no.texts.size(), 1);
            EXPECT_EQ(no.texts[0],
                      af ? u"Is u seker dat item nommer 3 geskraap moet word?"_qs
                         : u"Are you sure that event number 3 must be deleted?"_qs);
        }
        {
            MessageAnswers ok;
            click(*form, "cmdRekUit");
            // The button answers only on the Afrikaans form, where it says that records are not
            // exported here; on the English form no message is expected.
            if (af) {
                ASSERT_EQ(ok.texts.size(), 1);
                EXPECT_TRUE(ok.texts[0].startsWith(u"Rekords word nie hier uitgevoer nie."_qs))
                    << "nothing is exported";
            } else {
                EXPECT_TRUE(ok.texts.isEmpty()) << "the English form's button says nothing";
            }
        }
    }
}
