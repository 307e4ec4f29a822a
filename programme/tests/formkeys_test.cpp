// The programme form driven with the keys an official uses, the file read back with plain SQL.
#include "programme/tests/fixture.h"

#include "programme/domain/programmesave.h"
#include "programme/ui/analysistab.h"
#include "programme/ui/programmeform.h"
#include "common/ui/grid.h"

#include "common/testing/gridkeys.h"
#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/namedchild.h"
#include "common/testing/widgetapp.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

using namespace dovrin;
using namespace dovrin::programme;
using namespace dovrin::programme::testing;

namespace {

// Drives the real programme form with key events and checks message texts, focus, grid contents
// and the rows that dump() reads from the tables. A test fills the meeting first and then calls
// shown(); from there press() and type() send keys to the widget that has the focus, so a step
// depends on where the one before left it. A MessageAnswers object has to be alive before the key
// that raises a box, and it both answers the box and records its text. After a box, backFromBox()
// makes the form active again before the focus is checked.
class ProgrammeKeysTest : public ProgrammeTest {
protected:
    // Runs before the test body, because Qt cannot construct a widget, and so not the form either,
    // without an application object.
    ProgrammeKeysTest() { test::app(); }
    // Opens the form in Afrikaans on the fixture's folder and hands it to the caller, whose scope
    // ends it. The tests commit their items, entries and sets before this call, since the grids
    // are expected to hold them as soon as it returns.
    std::unique_ptr<ProgrammeForm> shown()
    {
        auto form =
            std::make_unique<ProgrammeForm>(ui::ModuleStart{m_folder.path(), Language::Afrikaans, u"Eienaar"_qs});
        form->show();
        form->activateWindow();
        // The window system activates a window some time after show(). Until then
        // QApplication::focusWidget() can be null, and press() and type() would have no widget to
        // send their keys to.
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }
    // Looks a widget up by its object name. The tests use the result without a null check, so a
    // widget renamed in the form has to be renamed in the calls as well.
    template <class T> static T *find(QWidget &f, const char *name)
    {
        return test::child<T>(&f, QString::fromLatin1(name));
    }
    // Asked again for each key instead of being kept, because one key can open a cell editor or
    // move the focus. It is null while no window of the application is active.
    static QWidget *focus() { return QApplication::focusWidget(); }
    // Clicks one key on the focused widget and then runs the pending events, so that a check right
    // after the call sees what the key set going. A box may come up during the call, which is why
    // the MessageAnswers is declared before it.
    static void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(focus(), Qt::Key(key), mods);
        if (mods & Qt::AltModifier)
            QTest::qWait(150); // a mnemonic clicks its button once the press is shown
        QCoreApplication::processEvents();
    }
    /// Types as an official does: each key to whatever has the focus (the cell's editor once it opened).
    static void type(const QString &text)
    {
        // toLatin1() gives 0 for a character outside Latin-1, so texts typed this way have to stay
        // inside that set. No events are run between the characters, unlike with press().
        for (QChar c : text)
            QTest::keyClick(focus(), c.toLatin1());
    }
    // An answered box can leave the form without the active window, and focus() would then not
    // give the form's widget. This activates the form again and lets the queued focus events run,
    // so it belongs before a focus check or a further key.
    static void backFromBox(QWidget *form)
    {
        QApplication::setActiveWindow(form);
        QCoreApplication::processEvents();
    }
    /// The generator page by its keys: the start time typed over, "&Lees Items", then "Skep &Program".
    static void createProgrammeFrom(QWidget &form, const QString &startTime)
    {
        // Ctrl+6 brings up the generator page. The time goes in before Alt+P, which schedules from
        // it, and Alt+L comes before Alt+P because without a list there is nothing to schedule.
        // The letters are those of the Afrikaans captions: on the English form Alt+L deletes an
        // event, so call this before switchLanguage().
        press(Qt::Key_6, Qt::ControlModifier);
        auto *start = find<QLineEdit>(form, "txtBeg");
        start->setFocus(Qt::TabFocusReason);
        start->selectAll();
        type(startTime);
        press(Qt::Key_L, Qt::AltModifier);
        press(Qt::Key_P, Qt::AltModifier);
    }
};

} // namespace

// One set is stored beforehand, so the test can tell naming the new set from overwriting the old
// one. It stays on the keyboard up to the last step, where the records are saved with a click.
TEST_F(ProgrammeKeysTest, ANewRecordSetIsNamedByKeysAndTheOldOneKeepsItsName)
{
    meeting().exec(u"INSERT INTO AtlD61 (Verw, Naam, Simb, Aktief) VALUES (0, 'Skole', 'S', 1)"_qs);
    auto form = shown();
    auto *sets = find<ui::Grid>(*form, "flxRekords");
    press(Qt::Key_4, Qt::ControlModifier);
    sets->setFocus(Qt::TabFocusReason);
    sets->setCurrentDataRow(1, 0);

    press(Qt::Key_N, Qt::AltModifier); // "&Nuut"
    // rows() counts the heading as row 0: heading, Skole and the new set make 3. currentDataRow()
    // counts the same way, so the new set is row 2.
    ASSERT_EQ(sets->rows(), 3);
    EXPECT_EQ(sets->currentDataRow(), 2) << "the new set is the current row";
    ASSERT_EQ(focus(), sets);
    // F2 opens the cell's editor, which then has the focus and gets the text; Return closes it and
    // puts the text in the cell.
    press(Qt::Key_F2);
    QTest::keyClicks(focus(), u"Provinsie"_qs);
    press(Qt::Key_Return);
    {
        test::MessageAnswers ok;
        press(Qt::Key_S, Qt::AltModifier); // "&Stoor"
        // An assertion that stops the test, since the next line reads texts[0] and a list without
        // a message has no such element. The same pattern comes back wherever a message is read by
        // index.
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].startsWith(u"2 rekordstelle is gestoor in ")) << ok.texts[0].toStdString();
    }
    backFromBox(form.get());
    // Only the name was typed. The new set gets the next Verw after 0, and the symbol R and the
    // Aktief value 0 are what it is saved with when nobody fills them in.
    EXPECT_EQ(dump(u"AtlD61"_qs, {u"Verw"_qs, u"Naam"_qs, u"Simb"_qs, u"Aktief"_qs}),
              (QStringList{u"0|Skole|S|1"_qs, u"1|Provinsie|R|0"_qs}));
    EXPECT_EQ(sets->currentDataRow(), 2) << "the saved set stays current";
    EXPECT_EQ(focus(), sets);

    // "Vertoon" shows the set the list stands on.
    press(Qt::Key_V, Qt::AltModifier);
    EXPECT_TRUE(find<QGroupBox>(*form, "fraRek")->title().contains(u"Provinsie"_qs));

    // Saving the records with nothing typed says so.
    test::MessageAnswers ok;
    // cmdRStoor saves the records of the set being shown. The list of sets has its own save
    // button, cmdRSave, which the later tests use.
    find<QPushButton>(*form, "cmdRStoor")->click();
    ASSERT_EQ(ok.texts.size(), 1);
    EXPECT_TRUE(ok.texts[0].startsWith(u"Niks is verander nie: die rekords van Provinsie"))
        << ok.texts[0].toStdString();
}

// No set is stored, so the list has only its heading. Showing and deleting both need a row and
// have to answer with a message instead of doing nothing.
TEST_F(ProgrammeKeysTest, RecordSetActionsWithoutARowSaySo)
{
    auto form = shown();
    press(Qt::Key_4, Qt::ControlModifier);
    for (const char *button : {"cmdSLys", "cmdSSkraap"}) {
        SCOPED_TRACE(button);
        test::MessageAnswers ok;
        find<QPushButton>(*form, button)->click();
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].contains(u"geen rekordstel"_qs)) << ok.texts[0].toStdString();
    }
    // isVisibleTo() asks whether the group is shown relative to the form. The refused actions must
    // leave the list of sets in view and not go on to a page of records.
    EXPECT_EQ(find<QGroupBox>(*form, "fraStel")->isVisibleTo(form.get()), true);

    test::MessageAnswers ok;
    // Saving a list that was not touched has to say that nothing changed, and it does so in one
    // message.
    find<QPushButton>(*form, "cmdRSave")->click();
    ASSERT_EQ(ok.texts.size(), 1);
    EXPECT_TRUE(ok.texts[0].startsWith(u"Niks is verander nie")) << ok.texts[0].toStdString();
}

// Checks that clearing asks first, that No leaves the grid alone and that Yes empties the grid but
// not the table.
TEST_F(ProgrammeKeysTest, ClearAsksBeforeItEmptiesTheProgrammeGrid)
{
    test::MeetingBuilder(meeting()).item(1, 1).item(2, 2).commit();
    auto form = shown();
    auto *grid = find<ui::Grid>(*form, "flxProg");
    // The heading and two items make 3 rows. The same count after the answer No shows that nothing
    // was removed.
    ASSERT_EQ(grid->rows(), 3);
    grid->setFocus(Qt::TabFocusReason);
    // The editor is opened and closed with nothing added, to see where the focus lands. On
    // cmdClear the next Space would start emptying the list.
    press(Qt::Key_N, Qt::AltModifier); // "&Nuwe Item"
    press(Qt::Key_A, Qt::AltModifier); // "Einde v&an nuwe items"
    EXPECT_EQ(focus(), grid) << "the editor closed: the grid, not \"Skoon\", has the focus";
    {
        test::MessageAnswers no({QMessageBox::No});
        // Here the button is given the focus on purpose, so that Space presses it as the keyboard
        // would. The second round uses click(), as only the answer matters there.
        find<QPushButton>(*form, "cmdClear")->setFocus();
        press(Qt::Key_Space);
        ASSERT_EQ(no.texts.size(), 1);
        EXPECT_TRUE(no.texts[0].startsWith(u"Moet al 2 items uit die program lys verwyder word?"))
            << no.texts[0].toStdString();
    }
    EXPECT_EQ(grid->rows(), 3);
    {
        test::MessageAnswers yes({QMessageBox::Yes});
        find<QPushButton>(*form, "cmdClear")->click();
    }
    // Only the heading is left. The table is read next and still has both items, because clearing
    // works on the grid until a save.
    EXPECT_EQ(grid->rows(), 1);
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs}).size(), 2) << "nothing is written before Stoor";
}

TEST_F(ProgrammeKeysTest, AfterTheSaveMessageTheFocusIsWhereTheOfficialWasTyping)
{
    test::MeetingBuilder(meeting()).item(1, 1).commit();
    auto form = shown();
    auto *grid = find<ui::Grid>(*form, "flxProg");
    grid->setFocus(Qt::TabFocusReason);
    {
        test::MessageAnswers ok;
        // A real mouse click and not click(), because click() never moves the focus, while a mouse
        // press can give it to the button. The grid had the focus before and must have it
        // afterwards.
        QTest::mouseClick(find<QPushButton>(*form, "cmdSave"), Qt::LeftButton);
        ASSERT_EQ(ok.texts.size(), 1);
    }
    backFromBox(form.get());
    EXPECT_EQ(focus(), grid);
}

// The number alone does not identify an item here: all three have number 4. The row after the save
// therefore has to be found by more than the number, or the cursor would land on row 1.
TEST_F(ProgrammeKeysTest, AfterASaveTheGridStaysOnTheSubItemTheOfficialWasOn)
{
    // Three items numbered 4: one without a sub, 4a and 4b.
    test::MeetingBuilder(meeting())
        .item(4, 1, 0, u"09:00"_qs)
        .item(4, 2, 0, u"09:00"_qs)
        .item(4, 3, 0, u"09:00"_qs)
        .commit();
    // The letters are set with SQL after the commit and before the form opens. TabVerw picks the
    // item, as the number is the same for all three.
    meeting().exec(u"UPDATE AtlD40 SET Sub = 'a' WHERE TabVerw = 2"_qs);
    meeting().exec(u"UPDATE AtlD40 SET Sub = 'b' WHERE TabVerw = 3"_qs);
    auto form = shown();
    auto *grid = find<ui::Grid>(*form, "flxProg");
    grid->setFocus(Qt::TabFocusReason);
    // Row 2 is 4a. Return after the time goes down one row in the same column, so the official
    // stands on row 3, 4b, when the save starts.
    grid->setCurrentDataRow(2, ColTime);
    type(u"09:10"_qs);
    press(Qt::Key_Return);
    ASSERT_EQ(grid->currentDataRow(), 3);
    ASSERT_EQ(grid->textMatrix(3, ColSub).trimmed(), u"b"_qs);
    {
        test::MessageAnswers ok;
        press(Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(ok.texts.size(), 1);
    }
    backFromBox(form.get());
    EXPECT_EQ(grid->currentDataRow(), 3) << "item 4b, not the first item numbered 4";
    EXPECT_EQ(grid->textMatrix(grid->currentDataRow(), ColSub).trimmed(), u"b"_qs);
    // The item without a letter reads back as one space, not as an empty text. Only 4a has the new
    // time.
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Sub"_qs, u"Tyd"_qs}), (QStringList{u" |09:00"_qs, u"a|09:10"_qs, u"b|09:00"_qs}));
}

// Compares the captions with their ampersands, so a change of the shortcut letter fails here just
// as a changed word does.
TEST_F(ProgrammeKeysTest, TheExchangeAndRecordsCaptionsSpeakTheFormsLanguage)
{
    meeting().exec(u"INSERT INTO AtlD61 (Verw, Naam, Simb, Aktief) VALUES (0, 'Skole', 'S', 1)"_qs);
    auto form = shown();
    const struct {
        const char *button;
        const char16_t *af, *en;
    } captions[] = {
        {"cmdEdit", u"Re&digeer", u"E&dit"},
        {"cmdProgLees", u"Lees van &Program", u"Read &from Program"},
        {"cmdInvoer", u"Skr&yf na Program", u"&Write to Program"},
        {"cmdRekLees", u"Lees &Rekords", u"Read &Records"},
        {"cmdRekIn", u"Skryf Rek&ords", u"Write Rec&ords"},
        {"cmdUitvoer", u"&Uitvoer", u"Ex&port"},
    };
    // The caption of cmdRItems depends on what is shown, so a set is opened first and the button
    // pressed once. Without that press its text would be the one for the other state.
    find<ui::Grid>(*form, "flxRekords")->setCurrentDataRow(1, 0);
    find<QPushButton>(*form, "cmdSLys")->click();
    auto *items = find<QPushButton>(*form, "cmdRItems");
    items->click(); // only the programme's events: the caption offers all of them again
    // The form opens in Afrikaans and switchLanguage() toggles it at the end of each pass: the
    // first pass reads the Afrikaans captions, the second the English ones, and the last call
    // turns it back.
    for (Language l : {Language::Afrikaans, Language::English}) {
        const bool af = l == Language::Afrikaans;
        for (const auto &c : captions)
            EXPECT_EQ(find<QPushButton>(*form, c.button)->text(), QString::fromUtf16(af ? c.af : c.en)) << c.button;
        EXPECT_EQ(items->text(), af ? u"A&lle Items"_qs : u"A&ll Events"_qs);
        form->switchLanguage();
    }
}

// Types two times with a confirmed save between them and never sets the cell again. If the save
// moved the cursor, the second time would land in another item, which the table would show.
TEST_F(ProgrammeKeysTest, ATimeTypedAfterAConfirmedSaveGoesIntoTheCellTheOfficialWasOn)
{
    // Eight finals, as the generator leaves them: numbers 1 to 8, times on the hour.
    {
        test::MeetingBuilder items(meeting());
        // The hour is 7 + n padded to two digits: n = 1 gives 08:00, n = 3 gives 10:00 and n = 8
        // gives 15:00.
        for (int n = 1; n <= 8; ++n)
            items.item(n, n, 0, u"%1:00"_qs.arg(7 + n, 2, 10, QChar(u'0')));
        items.commit();
    }
    for (Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        // A new form for each language, opened on the same meeting, so the second pass reads what
        // the table holds after the first.
        auto form = shown();
        if (l == Language::English)
            form->switchLanguage();
        auto *grid = find<ui::Grid>(*form, "flxProg");
        grid->setFocus(Qt::TabFocusReason);
        // Starts in column 0 and goes right twice to column 2, the time, by keys as an official
        // would. Return then moves from row 1 to row 2 and keeps the column.
        grid->setCurrentDataRow(1, 0);
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        type(u"08:05"_qs);
        press(Qt::Key_Return);
        ASSERT_EQ(grid->currentDataRow(), 2);
        ASSERT_EQ(grid->currentColumn(), 2);
        {
            test::MessageAnswers ok;
            press(Qt::Key_S, Qt::ControlModifier);
            ASSERT_EQ(ok.texts.size(), 1);
            EXPECT_EQ(ok.texts[0],
                      l == Language::Afrikaans ? u"Huidige data is gestoor."_qs : u"Current data was saved."_qs);
        }
        backFromBox(form.get());
        EXPECT_EQ(focus(), grid);
        EXPECT_EQ(grid->currentDataRow(), 2) << "the row the official was on";
        EXPECT_EQ(grid->currentColumn(), 2) << "the time column";
        // Goes straight to whatever cell is current after the save. Had the cursor fallen back to
        // row 1, this would replace 08:05 and leave item 2 on 09:00.
        type(u"08:15"_qs);
        press(Qt::Key_Return);
        {
            test::MessageAnswers ok;
            press(Qt::Key_S, Qt::ControlModifier);
            ASSERT_EQ(ok.texts.size(), 1);
        }
        backFromBox(form.get());
        // All eight items are compared, to show that only the first two times changed and that no
        // number or TabVerw moved with them.
        EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs, u"TabVerw"_qs, u"Tyd"_qs}),
                  (QStringList{u"1|1|08:05"_qs, u"2|2|08:15"_qs, u"3|3|10:00"_qs, u"4|4|11:00"_qs, u"5|5|12:00"_qs,
                               u"6|6|13:00"_qs, u"7|7|14:00"_qs, u"8|8|15:00"_qs}));
        // The next language starts from the same programme as the first.
        meeting().exec(u"UPDATE AtlD40 SET Tyd = '08:00' WHERE Nommer = 1"_qs);
        meeting().exec(u"UPDATE AtlD40 SET Tyd = '09:00' WHERE Nommer = 2"_qs);
    }
}

// Leaves the editor by Escape and by its own button, first with nothing typed, then with a number
// typed and each of the three answers in turn. The question must come only when there is something
// to lose.
TEST_F(ProgrammeKeysTest, EscapeClosesTheNewEventsEditorAskingFirstForWhatWasTyped)
{
    test::MeetingBuilder(meeting()).item(1, 1).item(2, 2).commit();
    for (Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        const bool af = l == Language::Afrikaans;
        auto form = shown();
        if (!af)
            form->switchLanguage();
        auto *grid = find<ui::Grid>(*form, "flxProg");
        auto *editor = find<QGroupBox>(*form, "fraData");
        auto *number = find<QLineEdit>(*form, "txtNumber");
        // Two buttons with the same letter would make the shortcut ambiguous: Qt then only moves
        // the focus between them and clicks neither. The caption is printed on failure to show
        // which letter clashed.
        EXPECT_NE(test::mnemonicOf(find<QPushButton>(*form, "cmdAdd")->text()),
                  test::mnemonicOf(find<QPushButton>(*form, "cmdCancel")->text()))
            << find<QPushButton>(*form, "cmdCancel")->text().toStdString();
        grid->setFocus(Qt::TabFocusReason);
        const Qt::Key end = af ? Qt::Key_A : Qt::Key_W; // "Einde v&an nuwe items", "End of ne&w Events"

        // Opened and left by the keys with nothing typed: no question, the grid has the keys.
        press(Qt::Key_N, Qt::AltModifier);
        ASSERT_TRUE(editor->isVisible());
        EXPECT_EQ(focus(), number);
        {
            // The object is there to catch a box that should not come: its list of texts has to
            // stay empty.
            test::MessageAnswers none;
            press(Qt::Key_Escape);
            EXPECT_TRUE(none.texts.isEmpty());
        }
        EXPECT_FALSE(editor->isVisible());
        EXPECT_EQ(focus(), grid);
        press(Qt::Key_N, Qt::AltModifier);
        press(end, Qt::AltModifier);
        EXPECT_FALSE(editor->isVisible()) << "its own button by its own key";

        // Typed: each answer of the question.
        const struct {
            // The button the question is answered with. Save stands last in the table, because it
            // adds a row and the two cases before it still count 3.
            QMessageBox::StandardButton answer;
            // Whether the editor is still open after the answer; only Cancel keeps it.
            bool open;
            // Grid rows with the heading included: the two stored items make 3, and the item that
            // Save adds makes 4.
            int rows;
        } answers[] = {{QMessageBox::Cancel, true, 3}, {QMessageBox::Discard, false, 3}, {QMessageBox::Save, false, 4}};
        for (const auto &a : answers) {
            SCOPED_TRACE(int(a.answer));
            grid->setFocus(Qt::TabFocusReason);
            press(Qt::Key_N, Qt::AltModifier);
            ASSERT_EQ(focus(), number);
            // The box opens with a proposed number in it. It is selected so that the 9 replaces
            // it, and 9 is what the question and the new row are checked for.
            number->selectAll();
            QTest::keyClicks(number, u"9"_qs);
            {
                test::MessageAnswers answer({a.answer});
                press(Qt::Key_Escape);
                ASSERT_EQ(answer.texts.size(), 1);
                EXPECT_TRUE(
                    answer.texts[0].startsWith(af ? u"Item 9 in die redigeerder"_qs : u"Event 9 in the editor"_qs))
                    << answer.texts[0].toStdString();
            }
            backFromBox(form.get());
            EXPECT_EQ(editor->isVisible(), a.open);
            EXPECT_EQ(grid->rows(), a.rows);
            // The two branches are a line edit and a grid, so one is cast to QWidget to give the
            // conditional a single pointer type.
            EXPECT_EQ(focus(), a.open ? static_cast<QWidget *>(number) : grid);
            // After Cancel the editor is still open with the 9 in it. It is dropped here, so that
            // the next answer starts from a closed editor and an unchanged grid.
            if (a.open) {
                test::MessageAnswers drop({QMessageBox::Discard});
                press(end, Qt::AltModifier); // its button asks too: what was typed is still there
                EXPECT_EQ(drop.texts.size(), 1);
                backFromBox(form.get());
                EXPECT_FALSE(editor->isVisible());
            }
        }
        // Row 3 is the item added by the last answer, Save. It exists only in the grid, so the
        // form opened for the next language starts with two items again.
        EXPECT_EQ(grid->textMatrix(3, 0), u"9"_qs);
        EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs}).size(), 2) << "nothing is written before Stoor";
    }
}

// Covers the number column from both sides: text that is no whole number is refused at the cell,
// while a number used twice is taken by the cell and refused by the save.
TEST_F(ProgrammeKeysTest, TheNumberTakesAWholeNumberOnlyAndTwoItemsWithOneNumberAreRefused)
{
    test::MeetingBuilder(meeting()).item(1, 1).item(2, 2).item(3, 3).commit();
    for (Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        const bool af = l == Language::Afrikaans;
        auto form = shown();
        if (!af)
            form->switchLanguage();
        auto *grid = find<ui::Grid>(*form, "flxProg");
        grid->setFocus(Qt::TabFocusReason);
        // A letter, a time and a fraction are refused aloud when the cell is left, and the cell
        // keeps its number: "2.5" never becomes 25. Enter, which goes down a row, leaves the
        // cursor on the refused cell, above the last row as on it.
        for (const int row : {2, 3}) {
            // Each text runs on a middle row and on the last one, where Return has no row below to
            // go to. In both places the cursor has to end on the refused cell.
            for (const QString &typed : {u"x:"_qs, u"2.5"_qs, u"8:15"_qs}) {
                SCOPED_TRACE(row);
                grid->setCurrentDataRow(row, 0);
                test::MessageAnswers ok;
                type(typed);
                press(Qt::Key_Return);
                // Runs the event loop a little longer than press() does, so that a message coming
                // after the key, or a second one, is counted too.
                QTest::qWait(50);
                ASSERT_EQ(ok.texts.size(), 1) << typed.toStdString();
                // Item n stands on row n, so %1 serves both as the row and as the number that
                // stays. Row 2 with 2.5 typed gives a message naming row 2, the text 2.5 and the
                // number 2.
                EXPECT_EQ(ok.texts[0],
                          (af ? u"Die nommer van ry %1 (\"%2\") is nie 'n heel getal van 0 tot 32767 nie: die "
                                u"nommer bly %1."_qs
                              : u"The number of row %1 (\"%2\") is not a whole number from 0 to 32767: the "
                                u"number stays %1."_qs)
                              .arg(row)
                              .arg(typed));
                backFromBox(form.get());
                EXPECT_EQ(grid->textMatrix(row, 0), QString::number(row));
                EXPECT_EQ(focus(), grid) << "back on the cell";
                EXPECT_EQ(grid->currentDataRow(), row);
                EXPECT_EQ(grid->currentColumn(), 0);
            }
        }
        {
            // A click on a button while the cell is typed is refused the same way, and the official is
            // back on the cell, not on the button.
            grid->setCurrentDataRow(2, 0);
            test::MessageAnswers ok;
            type(u"2.5"_qs);
            // The mouse press takes the focus from the cell's editor, which is what ends the
            // typing here instead of Return.
            QTest::mouseClick(find<QPushButton>(*form, "cmdVolg"), Qt::LeftButton);
            QTest::qWait(50);
            ASSERT_EQ(ok.texts.size(), 1);
            backFromBox(form.get());
            EXPECT_EQ(grid->textMatrix(2, 0), u"2"_qs);
            EXPECT_EQ(focus(), grid) << "back on the cell";
            EXPECT_EQ(grid->currentDataRow(), 2);
            EXPECT_EQ(grid->currentColumn(), 0);
        }
        {
            // The ends of the range are numbers like any other: taken without a word, then typed back.
            test::MessageAnswers ok;
            for (const auto &[row, typed] :
                 {std::pair{1, u"0"_qs}, std::pair{2, u"32767"_qs}, std::pair{1, u"1"_qs}, std::pair{2, u"2"_qs}}) {
                // Rows 1 and 2 go to 0 and 32767 and then back to 1 and 2. The way back matters:
                // the check for a repeated number further down counts on the numbers being 1, 2
                // and 3 again.
                grid->setCurrentDataRow(row, 0);
                type(typed);
                press(Qt::Key_Return);
                QTest::qWait(50);
                EXPECT_EQ(grid->textMatrix(row, 0), typed);
            }
            EXPECT_TRUE(ok.texts.isEmpty()) << ok.texts.join(u'|').toStdString();
        }
        // Gives row 3 the number that row 2 has. The cell accepts it without a message, as the
        // repetition is a matter for the save.
        grid->setCurrentDataRow(3, 0);
        type(u"2"_qs);
        press(Qt::Key_Return);
        ASSERT_EQ(grid->textMatrix(3, 0), u"2"_qs);
        // Moves the cursor away from the repeated number first. Standing on row 3, column 0 after
        // the refusal then proves that the save put it there.
        grid->setCurrentDataRow(1, 2);
        {
            test::MessageAnswers ok;
            press(Qt::Key_S, Qt::ControlModifier);
            ASSERT_EQ(ok.texts.size(), 1);
            EXPECT_TRUE(ok.texts[0].contains(af ? u"item 2 in ry 2, 3"_qs : u"event 2 in rows 2, 3"_qs))
                << ok.texts[0].toStdString();
            EXPECT_TRUE(ok.texts[0].contains(u"Kvd00.mdb"_qs)) << ok.texts[0].toStdString();
            EXPECT_FALSE(ok.texts[0].contains(u"AtlD40"_qs)) << "the table is in the details";
            EXPECT_TRUE(ok.details[0].contains(u"AtlD40"_qs));
        }
        backFromBox(form.get());
        // The refused save has written nothing: item 3 still has its own number in the table,
        // while the grid has the 2 that was typed.
        EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs, u"TabVerw"_qs}), (QStringList{u"1|1"_qs, u"2|2"_qs, u"3|3"_qs}));
        EXPECT_EQ(grid->textMatrix(3, 0), u"2"_qs) << "the grid keeps what was typed";
        EXPECT_EQ(grid->currentDataRow(), 3) << "on the row that repeats the number";
        EXPECT_EQ(grid->currentColumn(), 0);
    }
}

// Goes through the generator in order: a bad start time, commands given before a list exists,
// reading, scheduling, transferring, and deleting in both languages.
TEST_F(ProgrammeKeysTest, TheGeneratorRefusesAStartThatIsNoTimeAndSaysWhatEachStepDid)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Span"_qs, u"SP"_qs);
        const long long jan = b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        const long long piet = b.athlete(2, 1, u"Piet"_qs, u"Bok"_qs, u"S"_qs, 12);
        // Three entries in two events: Jan and Piet in event 1, Jan alone in event 3. Item 5 is
        // already in the programme, so a transfer that should not happen would show.
        b.entry(jan, 1).entry(piet, 1).entry(jan, 3).item(5, 2, 0, u"09:00"_qs).commit();
    }
    const QStringList before = dump(u"AtlD40"_qs, {u"TabVerw"_qs, u"Nommer"_qs, u"Tyd"_qs});
    auto form = shown();
    press(Qt::Key_6, Qt::ControlModifier);
    auto *start = find<QLineEdit>(*form, "txtBeg");
    auto *status = find<QLabel>(*form, "lblStatus");
    auto *items = find<ui::Grid>(*form, "flxItemList");
    start->setFocus(Qt::TabFocusReason);
    start->selectAll();
    {
        test::MessageAnswers ok;
        type(u"8:xx"_qs);
        // Tab takes the focus out of the box, and that is when the time is checked. The text stays
        // in the box, selected, with the focus back on it.
        press(Qt::Key_Tab);
        ASSERT_EQ(ok.texts.size(), 1) << "refused where it is typed";
        EXPECT_EQ(ok.texts[0], u"Die begin tyd (\"8:xx\") is nie 'n tyd van 00:00 tot 23:59 nie."_qs);
    }
    backFromBox(form.get());
    EXPECT_EQ(focus(), start);
    EXPECT_EQ(start->selectedText(), u"8:xx"_qs) << "what is typed next replaces it";
    {
        // Typed again, it is refused again.
        test::MessageAnswers again;
        type(u"8:xx"_qs);
        press(Qt::Key_Tab);
        EXPECT_EQ(again.texts.size(), 1);
    }
    backFromBox(form.get());
    EXPECT_EQ(focus(), start);

    // This recorder stays alive to the end of the test, so its size is a running total: 0 until
    // the transfer is refused, 1 after it, and still 1 once a good time is typed.
    test::MessageAnswers ok;
    // Before Lees Items there is no list to schedule or delete from.
    press(Qt::Key_P, Qt::AltModifier); // "Skep &Program"
    EXPECT_EQ(status->text(), u"Skep Program: daar is geen items nie; druk eers \"Lees Items\"."_qs);
    press(Qt::Key_K, Qt::AltModifier); // "S&kraap Item"
    EXPECT_EQ(status->text(), u"Skraap Item: daar is geen item om te skraap nie; druk eers \"Lees Items\"."_qs);
    EXPECT_TRUE(ok.texts.isEmpty());
    press(Qt::Key_L, Qt::AltModifier); // "&Lees Items"
    EXPECT_EQ(status->text(), u"Lees Items: 2 items uit 3 inskrywings in Kvd00.mdb."_qs);
    ASSERT_EQ(items->rows(), 3);
    EXPECT_EQ(items->textMatrix(2, 2), u"Verspring"_qs) << "the Afrikaans short name on the Afrikaans form";
    // The box still holds 8:xx. The scheduling refuses it again, but only in the status line, as a
    // box has already said it.
    press(Qt::Key_P, Qt::AltModifier); // "Skep &Program"
    EXPECT_TRUE(ok.texts.isEmpty()) << "said once in a box; the status line says it again";
    EXPECT_EQ(status->text(),
              u"Skep Program: die begin tyd \"8:xx\" is nie 'n tyd van 00:00 tot 23:59 nie. Niks is "
              u"verander nie."_qs);
    EXPECT_EQ(items->textMatrix(1, 5), QString()) << "no item got a time";
    press(Qt::Key_D, Qt::AltModifier); // "&Dra oor"
    ASSERT_EQ(ok.texts.size(), 1);
    EXPECT_TRUE(ok.texts[0].startsWith(u"Die items het nog geen nommers en tye nie"_qs)) << ok.texts[0].toStdString();
    backFromBox(form.get());
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"TabVerw"_qs, u"Nommer"_qs, u"Tyd"_qs}), before) << "nothing was carried over";

    start->setFocus(Qt::TabFocusReason);
    start->selectAll();
    // The hour is typed with one digit and appears with two, 08:30, in the status line and in the
    // table.
    type(u"8:30"_qs);
    press(Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(ok.texts.size(), 1) << "a time of day is taken without a word";
    EXPECT_TRUE(status->text().startsWith(u"Skep Program: 2 items het nommers en tye gekry, van 08:30 tot "_qs))
        << status->text().toStdString();
    {
        // Two boxes come in a row and take the answers in this order: Yes to the question before
        // the transfer, Ok to the message that the data was saved.
        test::MessageAnswers yes({QMessageBox::Yes, QMessageBox::Ok});
        press(Qt::Key_D, Qt::AltModifier);
        ASSERT_EQ(yes.texts.size(), 2);
        EXPECT_EQ(yes.texts[1], u"Huidige data is gestoor."_qs);
    }
    backFromBox(form.get());
    const QStringList stored = dump(u"AtlD40"_qs, {u"Tyd"_qs});
    // Two rows and not three: the transfer has replaced item 5 by the two scheduled items.
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[0], u"08:30"_qs);
    for (const QString &time : stored)
        EXPECT_TRUE(programmeTime(time)) << time.toStdString();

    items->setFocus(Qt::TabFocusReason);
    items->setCurrentDataRow(1, 2);
    press(Qt::Key_K, Qt::AltModifier); // "S&kraap Item"
    EXPECT_EQ(status->text(), u"Skraap Item: S 12 100m is uit die lys geskraap."_qs);
    EXPECT_EQ(items->rows(), 2);
    form->switchLanguage();
    EXPECT_EQ(items->textMatrix(1, 2), u"Long Jump"_qs) << "the English short name on the English form";
    // The message already shown is worded again by the switch, down to the S that becomes a B; no
    // command ran in between.
    EXPECT_EQ(status->text(), u"Delete Event: B 12 100m was removed from the list."_qs);
    // The last row of the list goes as well.
    items->setFocus(Qt::TabFocusReason);
    items->setCurrentDataRow(1, 2);
    press(Qt::Key_L, Qt::AltModifier); // "De&lete Event"
    EXPECT_EQ(status->text(), u"Delete Event: B 12 Long Jump was removed from the list."_qs);
    // Only the heading is left, so deleting the last item works too and the list can be empty.
    EXPECT_EQ(items->rows(), 1);
    // Read again on the English form: both items are back, from the three entries.
    press(Qt::Key_R, Qt::AltModifier); // "&Read Events"
    EXPECT_EQ(status->text(), u"Read Events: 2 events from 3 entries in Kvd00.mdb."_qs);
    EXPECT_EQ(items->rows(), 3);
    form->switchLanguage();
    EXPECT_EQ(items->textMatrix(2, 2), u"Verspring"_qs) << "the Afrikaans short name again after the switch back";
}

// Items are struck off one after another: each press takes the item the cursor is left on.
TEST_F(ProgrammeKeysTest, DeleteEventLeavesTheCursorOnTheNextItemOrTheLastOne)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Span"_qs, u"SP"_qs);
        const long long jan = b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        const long long piet = b.athlete(1, 2, u"Piet"_qs, u"Bok"_qs, u"S"_qs, 13);
        b.entry(jan, 1).entry(jan, 2).entry(jan, 3).entry(piet, 7).entry(piet, 9).commit(); // five items
    }
    auto form = shown();
    press(Qt::Key_6, Qt::ControlModifier);
    auto *status = find<QLabel>(*form, "lblStatus");
    auto *items = find<ui::Grid>(*form, "flxItemList");
    press(Qt::Key_L, Qt::AltModifier); // "&Lees Items"
    ASSERT_EQ(items->rows(), 6);
    // Keeps the labels as they were read, before anything is deleted. The list counts from 0 and
    // the grid rows from 1, so row 1 is named[0].
    QStringList named;
    for (int r = 1; r < items->rows(); ++r)
        named << QStringList{items->textMatrix(r, 0), items->textMatrix(r, 1), items->textMatrix(r, 2)}.join(u' ');
    // Builds the status text expected for an item by its place in the original list, whatever row
    // it has moved to since.
    const auto struck = [&](int at) { return u"Skraap Item: "_qs + named[at] + u" is uit die lys geskraap."_qs; };

    items->setFocus(Qt::TabFocusReason);
    // Row 2 is named[1]. Once it is gone, named[2] moves up to row 2, where the cursor stays, so
    // the second press takes named[2] without any move.
    items->setCurrentDataRow(2, 2);
    press(Qt::Key_K, Qt::AltModifier); // "S&kraap Item"
    EXPECT_EQ(status->text(), struck(1));
    EXPECT_EQ(items->currentDataRow(), 2) << "on the item that came after";
    press(Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(status->text(), struck(2));

    // Items 0, 3 and 4 are left, so the last row is 3 with named[4]. Deleting it leaves no row 3,
    // and the cursor goes up to row 2, named[3], which the next press takes.
    items->setCurrentDataRow(items->rows() - 1, 2);
    press(Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(status->text(), struck(4));
    ASSERT_EQ(items->rows(), 3);
    EXPECT_EQ(items->currentDataRow(), 2) << "on the item that is now the last";
    press(Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(status->text(), struck(3));
    EXPECT_EQ(items->rows(), 2);
}

// The field clock runs beside the track's: the item listed last is not the latest.
TEST_F(ProgrammeKeysTest, CreateProgramSaysTheSpanFromTheStartToTheLatestTime)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Span"_qs, u"SP"_qs);
        const long long jan = b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.entry(jan, 1).entry(jan, 2).entry(jan, 3).commit(); // 100m, 800m, long jump
    }
    auto form = shown();
    createProgrammeFrom(*form, u"8:00"_qs);
    auto *items = find<ui::Grid>(*form, "flxItemList");
    ASSERT_EQ(items->rows(), 4);
    // One heat of 2 minutes, then the 800m; the long jump starts with the meeting.
    EXPECT_EQ(items->textMatrix(2, 5), u"08:02"_qs);
    EXPECT_EQ(items->textMatrix(3, 2), u"Verspring"_qs);
    EXPECT_EQ(items->textMatrix(3, 5), u"08:00"_qs);
    // The last row has 08:00, so a span taken from the first and last rows would end at 08:00. The
    // end has to be the latest time of all the rows, 08:02.
    EXPECT_EQ(find<QLabel>(*form, "lblStatus")->text(),
              u"Skep Program: 3 items het nommers en tye gekry, van 08:00 tot 08:02."_qs);
    form->switchLanguage();
    EXPECT_EQ(find<QLabel>(*form, "lblStatus")->text(),
              u"Create Program: 3 events were given numbers and times, from 08:00 to 08:02."_qs);
}

// Without an entry there are no items to schedule: the events by age are shown instead, and said.
TEST_F(ProgrammeKeysTest, ReadEventsWithoutEntriesShowsTheEventsByAgeAndSaysSo)
{
    // Opened without any entry, so reading finds no items to list. The page must then show another
    // grid and say why.
    auto form = shown();
    press(Qt::Key_6, Qt::ControlModifier);
    auto *status = find<QLabel>(*form, "lblStatus");
    press(Qt::Key_L, Qt::AltModifier); // "&Lees Items"
    EXPECT_EQ(status->text(),
              u"Lees Items: daar is geen inskrywings in Kvd00.mdb nie; die items per ouderdom word gewys."_qs);
    // The grid of events by age takes the place of the item list; both visible, or neither, would
    // be wrong.
    EXPECT_TRUE(find<ui::Grid>(*form, "flxNitems")->isVisible());
    EXPECT_FALSE(find<ui::Grid>(*form, "flxItemList")->isVisible());
    form->switchLanguage();
    EXPECT_EQ(status->text(), u"Read Events: there are no entries in Kvd00.mdb; the events by age are shown."_qs);
}

// One item scheduled past 23:59 is enough to refuse the transfer: the save would refuse its time.
TEST_F(ProgrammeKeysTest, TransferRefusesASingleItemTimedPastMidnight)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Span"_qs, u"SP"_qs);
        const long long jan = b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.entry(jan, 1).entry(jan, 2).item(5, 2, 0, u"09:00"_qs).commit();
    }
    const QStringList before = dump(u"AtlD40"_qs, {u"TabVerw"_qs, u"Nommer"_qs, u"Tyd"_qs});
    auto form = shown();
    createProgrammeFrom(*form, u"23:58"_qs); // the 100m's one heat of 2 minutes, then the 800m
    auto *items = find<ui::Grid>(*form, "flxItemList");
    ASSERT_EQ(items->rows(), 3);
    // 23:58 plus the 2 minutes of the one heat gives 24:00. The schedule does not wrap it to
    // 00:00, which is how the transfer can tell that the item is too late.
    ASSERT_EQ(items->textMatrix(2, 5), u"24:00"_qs);
    {
        // No to any question whether to replace the programme: the refusal comes before it.
        test::MessageAnswers ok({QMessageBox::No});
        press(Qt::Key_D, Qt::AltModifier); // "&Dra oor"
        // One message in all: the refusal came alone, with no question before or after it.
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_EQ(ok.texts[0],
                  u"Die tyd van item 2 (\"24:00\") is nie 'n tyd van 00:00 tot 23:59 nie: begin vroeër of "
                  u"skraap items. Niks is oorgedra nie."_qs);
    }
    backFromBox(form.get());
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"TabVerw"_qs, u"Nommer"_qs, u"Tyd"_qs}), before);
}

// Several items past 23:59: the time quoted is the first one's, the item named first.
TEST_F(ProgrammeKeysTest, TransferRefusingSeveralItemsQuotesTheFirstLateTime)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Span"_qs, u"SP"_qs);
        const long long jan = b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.entry(jan, 1).entry(jan, 2).entry(jan, 4).entry(jan, 5).entry(jan, 6).commit();
    }
    // No item was stored here, so this list is empty, and the comparison at the end shows that the
    // refused transfer wrote no row.
    const QStringList before = dump(u"AtlD40"_qs, {u"TabVerw"_qs, u"Nommer"_qs, u"Tyd"_qs});
    auto form = shown();
    createProgrammeFrom(*form, u"23:58"_qs); // two 100m of 2 minutes, then two 800m of 4
    auto *items = find<ui::Grid>(*form, "flxItemList");
    ASSERT_EQ(items->rows(), 6);
    QStringList track;
    // Rows 1 to 4 run one after another: 23:58, plus 2 minutes 24:00, plus 2 minutes 24:02, plus 4
    // minutes 24:06. The fifth item is left out, as it is not among the late ones named below.
    for (int r = 1; r <= 4; ++r)
        track << items->textMatrix(r, 2) + u' ' + items->textMatrix(r, 5);
    ASSERT_EQ(track, (QStringList{u"100m 23:58"_qs, u"100m 24:00"_qs, u"800m 24:02"_qs, u"800m 24:06"_qs}));
    {
        test::MessageAnswers ok({QMessageBox::No});
        press(Qt::Key_D, Qt::AltModifier); // "&Dra oor"
        ASSERT_EQ(ok.texts.size(), 1);
        // Item 1 at 23:58 is still in time. Items 2, 3 and 4 are late and are all named, but only
        // the first late time, 24:00, is quoted.
        EXPECT_EQ(ok.texts[0],
                  u"Die tyd van item 2, 3, 4 (\"24:00\") is nie 'n tyd van 00:00 tot 23:59 nie: begin vroeër of "
                  u"skraap items. Niks is oorgedra nie."_qs);
    }
    backFromBox(form.get());
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"TabVerw"_qs, u"Nommer"_qs, u"Tyd"_qs}), before);
}

// A group of options has to be a single stop for Tab, in both directions, and the stop must be the
// option that is checked and not the first one.
TEST_F(ProgrammeKeysTest, TabEntersAnOptionGroupOnItsCheckedButton)
{
    auto form = shown();
    press(Qt::Key_6, Qt::ControlModifier);
    auto *start = find<QLineEdit>(*form, "txtBeg");
    auto *band = find<QRadioButton>(*form, "optNoud2");
    ASSERT_TRUE(band->isChecked()) << "6-19 at start";
    start->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    EXPECT_EQ(focus(), band);
    press(Qt::Key_Tab);
    EXPECT_FALSE(qobject_cast<QRadioButton *>(focus())) << "one stop for the group";
    press(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focus(), band);
    // The stop follows the option chosen.
    find<QRadioButton>(*form, "optNoud0")->setChecked(true);
    // Goes back to the field before the group, so that Tab enters it from outside. The checked
    // option was changed by the program, and the stop must have moved with it.
    start->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    EXPECT_EQ(focus(), find<QRadioButton>(*form, "optNoud0"));
}

// Follows one editor through adding and then modifying. The typed number must replace the
// proposal, a wrong one must keep the editor open, and completing must put the official back on
// the row in the grid.
TEST_F(ProgrammeKeysTest, TheNumberProposedIsReplacedByTheNumberTypedAndCompleteGoesOnInTheGrid)
{
    {
        test::MeetingBuilder items(meeting());
        for (int n = 1; n <= 8; ++n)
            items.item(n, n);
        items.commit();
    }
    auto form = shown();
    auto *grid = find<ui::Grid>(*form, "flxProg");
    auto *number = find<QLineEdit>(*form, "txtNumber");
    grid->setFocus(Qt::TabFocusReason);
    press(Qt::Key_N, Qt::AltModifier); // "&Nuwe Item"
    ASSERT_EQ(focus(), number);
    // The proposal is the next number with a space before it, " 9" after eight items and " 10"
    // after nine. The space is lost once a number is typed over it.
    ASSERT_EQ(number->text(), u" 9"_qs);
    // Typed without selecting anything first: the proposal has to be selected already, or the box
    // would end up with both numbers.
    type(u"9"_qs);
    EXPECT_EQ(number->text(), u"9"_qs);
    press(Qt::Key_S, Qt::AltModifier); // "&Skuif data na program lys"
    // The heading, eight items and the new one make 10. The editor stays open with the next number
    // proposed.
    ASSERT_EQ(grid->rows(), 10);
    EXPECT_EQ(grid->textMatrix(9, ColNo).trimmed(), u"9"_qs);
    ASSERT_EQ(focus(), number);
    ASSERT_EQ(number->text(), u" 10"_qs);
    type(u"12"_qs);
    EXPECT_EQ(number->text(), u"12"_qs) << "the next proposal is replaced as well";
    // An emptied box holds no wrong number: Tab leaves it without a word.
    press(Qt::Key_Backspace);
    press(Qt::Key_Backspace);
    ASSERT_TRUE(number->text().isEmpty());
    {
        test::MessageAnswers none;
        press(Qt::Key_Tab);
        EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(u'|').toStdString();
    }
    backFromBox(form.get());
    // An empty box is let go and a wrong number is not; the next steps show the other half.
    EXPECT_NE(focus(), number) << "the box does not hold the official";
    // A time typed into it is refused as Tab leaves the box, which keeps the official on it.
    number->setFocus(Qt::TabFocusReason);
    type(u"7:30"_qs);
    {
        test::MessageAnswers ok;
        press(Qt::Key_Tab);
        ASSERT_EQ(ok.texts.size(), 1) << "said as the box is left";
        EXPECT_EQ(ok.texts[0], u"Die nommer (\"7:30\") is nie 'n heel getal van 0 tot 32767 nie."_qs);
    }
    backFromBox(form.get());
    EXPECT_EQ(focus(), number);
    EXPECT_EQ(number->selectedText(), u"7:30"_qs);
    EXPECT_EQ(grid->rows(), 10);
    number->setFocus(Qt::TabFocusReason);
    // A fraction stays in the box as typed and is refused aloud, never made 25.
    number->selectAll();
    type(u"2.5"_qs);
    {
        test::MessageAnswers ok;
        press(Qt::Key_S, Qt::AltModifier);
        // Alt+S both leaves the box and asks for the item to be added. The number could be refused
        // at each of the two, but only one message may come.
        ASSERT_EQ(ok.texts.size(), 1) << "said once, as the box is left";
        EXPECT_EQ(ok.texts[0], u"Die nommer (\"2.5\") is nie 'n heel getal van 0 tot 32767 nie."_qs);
    }
    backFromBox(form.get());
    EXPECT_EQ(grid->rows(), 10) << "the event is not added";
    EXPECT_EQ(focus(), number);
    EXPECT_EQ(number->selectedText(), u"2.5"_qs);
    auto *editor = find<QGroupBox>(*form, "fraData");
    {
        // Save at the end: the number is still refused, so the editor stays open on it.
        test::MessageAnswers save({QMessageBox::Save});
        press(Qt::Key_A, Qt::AltModifier); // "Einde v&an nuwe items"
        ASSERT_EQ(save.texts.size(), 1) << "the number was refused already";
        EXPECT_TRUE(save.texts[0].startsWith(u"Item 2.5 in die redigeerder"_qs)) << save.texts[0].toStdString();
    }
    backFromBox(form.get());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(grid->rows(), 10);
    EXPECT_EQ(focus(), number);
    EXPECT_EQ(number->text(), u"2.5"_qs);
    {
        // Discard is what ends an editor whose number is refused. The grid still has 10 rows, so
        // nothing of 2.5 was added.
        test::MessageAnswers dontSave({QMessageBox::Discard});
        press(Qt::Key_A, Qt::AltModifier); // "Einde v&an nuwe items"
        ASSERT_EQ(dontSave.texts.size(), 1);
    }
    backFromBox(form.get());
    ASSERT_EQ(grid->rows(), 10);

    // Modify row 2: a fraction in its number is refused on "Voltooi" as on "Skuif", and the editor
    // stays open on it with the grid's number as it was.
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentDataRow(2, ColNo);
    press(Qt::Key_W, Qt::AltModifier); // "&Wysig"
    ASSERT_EQ(number->text().trimmed(), u"2"_qs);
    number->setFocus(Qt::TabFocusReason);
    number->selectAll();
    type(u"2.5"_qs);
    {
        test::MessageAnswers ok;
        press(Qt::Key_V, Qt::AltModifier); // "&Voltooi"
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_EQ(ok.texts[0], u"Die nommer (\"2.5\") is nie 'n heel getal van 0 tot 32767 nie."_qs);
    }
    backFromBox(form.get());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(grid->textMatrix(2, ColNo).trimmed(), u"2"_qs);
    EXPECT_EQ(focus(), number);
    EXPECT_EQ(number->selectedText(), u"2.5"_qs);
    // The refused text is still selected, so this replaces 2.5 and the number is 2 as before.
    type(u"2"_qs);

    // Then its time, and complete: the official goes on in the grid, on row 2.
    auto *time = find<QLineEdit>(*form, "txtTime");
    time->setFocus(Qt::TabFocusReason);
    type(u"0930"_qs);
    press(Qt::Key_V, Qt::AltModifier); // "&Voltooi"
    EXPECT_EQ(focus(), grid) << "not \"Skoon\"";
    EXPECT_EQ(grid->currentDataRow(), 2);
    // The time is typed without a colon. The grid is compared with what the box itself shows, so
    // the two have to agree whatever form the box gave it.
    EXPECT_EQ(grid->textMatrix(2, ColTime), time->text());
}

// The box takes every number the grid takes, its ends included, and refuses only what lies outside.
TEST_F(ProgrammeKeysTest, TheEditorTakesNumbersFromZeroToTheMostAndRefusesTheRest)
{
    test::MeetingBuilder(meeting()).item(1, 1).commit();
    const struct {
        const char16_t *typed;
        bool taken;
    } cases[] = {{u"0", true}, {u"32767", true}, {u"32768", false}, {u"-1", false}};
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        // Declared first, it also answers whatever the box says of the next number as the form closes.
        test::MessageAnswers ok;
        // A new form for each number reads the one stored item again. A row added for the case
        // before was never saved, so the count starts from 2 each time.
        auto form = shown();
        auto *grid = find<ui::Grid>(*form, "flxProg");
        grid->setFocus(Qt::TabFocusReason);
        press(Qt::Key_N, Qt::AltModifier); // "&Nuwe Item"
        find<QLineEdit>(*form, "txtNumber")->selectAll();
        type(typed);
        press(Qt::Key_S, Qt::AltModifier); // "&Skuif data na program lys"
        backFromBox(form.get());
        // A message has to come exactly when the number is refused, so one comparison covers both
        // kinds of case.
        EXPECT_EQ(ok.texts.isEmpty(), c.taken) << typed.toStdString() << ": " << ok.texts.join(u'|').toStdString();
        ASSERT_EQ(grid->rows(), c.taken ? 3 : 2) << typed.toStdString();
        if (c.taken) {
            EXPECT_EQ(grid->textMatrix(2, ColNo).trimmed(), typed);
        }
    }
}

// Checks the status line after commands that otherwise show little. Numbers 3 and 7 are chosen so
// that renumbering from 1 changes both.
TEST_F(ProgrammeKeysTest, RenumberRecordsAndExchangeActionsSayWhatTheyDid)
{
    test::MeetingBuilder(meeting())
        .item(3, 1)
        .item(7, 2)
        .recordSet(0, u"Skole"_qs, u"S"_qs)
        .recordSet(1, u"Streek"_qs, u"R"_qs)
        .commit();
    auto form = shown();
    auto *status = find<QLabel>(*form, "lblStatus");
    // Presses a button with Space and returns the status text it left. It goes by object name and
    // not by shortcut, so it works on the form in either language.
    const auto pressed = [&](const char *button) {
        find<QPushButton>(*form, button)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        return status->text();
    };
    press(Qt::Key_H, Qt::AltModifier); // "&Hernommer", all events from 1
    // The first press turns 3 and 7 into 1 and 2. The second, with the same settings, finds each
    // number already right and must say so instead of counting 2 again.
    EXPECT_EQ(pressed("cmdHerNou"), u"Hernommer: 2 van 2 items het 'n nuwe nommer; druk Stoor om dit te bewaar."_qs);
    EXPECT_EQ(pressed("cmdHerNou"), u"Hernommer: elke item het reeds sy nommer; niks is verander nie."_qs);
    pressed("cmdHerEinde");

    press(Qt::Key_5, Qt::ControlModifier);
    EXPECT_EQ(pressed("cmdProgLees"), u"Lees van Program: 2 items van die program gelees, gereed vir \"Uitvoer\"."_qs);

    press(Qt::Key_4, Qt::ControlModifier);
    auto *sets = find<ui::Grid>(*form, "flxRekords");
    sets->setCurrentDataRow(2, 0);
    pressed("cmdSLys");
    EXPECT_EQ(
        pressed("cmdRKies"),
        u"Kies: 'n ander stel word in die lys gekies; \"Stoor\" stoor die rekords van Streek en gaan terug na die lys."_qs);
    {
        // Only there to answer the box of the save; its text is not checked here.
        test::MessageAnswers ok;
        pressed("cmdRStoor");
    }
    backFromBox(form.get());
    sets->setCurrentDataRow(1, 0);
    EXPECT_EQ(
        pressed("cmdSSkraap"),
        u"Skraap: die stel Skole is uit die lys geskraap; \"Stoor\" verwyder dit met sy rekords uit Kvd00.mdb."_qs);
    form->switchLanguage();
    EXPECT_EQ(
        status->text(),
        u"Delete: the set Skole was removed from the list; \"Save\" removes it with its records from Kvd00.mdb."_qs);
    // The English form says the same steps in its own words.
    sets->setCurrentDataRow(1, 0);
    // With Skole gone from the list, row 1 is now Streek, which is why the message below names
    // that set.
    pressed("cmdSLys");
    EXPECT_EQ(pressed("cmdRKies"),
              u"Select: another set is chosen in the list; \"Save\" saves the records of Streek and "
              u"goes back to the list."_qs);
    press(Qt::Key_5, Qt::ControlModifier);
    EXPECT_EQ(pressed("cmdProgLees"), u"Read from Program: 2 events of the programme read, ready to \"Export\"."_qs);
    {
        test::MessageAnswers no({QMessageBox::No});
        press(Qt::Key_1, Qt::ControlModifier);
        find<QPushButton>(*form, "cmdClear")->click();
        ASSERT_EQ(no.texts.size(), 1);
        EXPECT_TRUE(no.texts[0].startsWith(u"Must all 2 events be removed from the programme list?"_qs))
            << no.texts[0].toStdString();
    }
}

// Covers the singular, 1 item, and the empty programme, which needs a sentence of its own in both
// languages.
TEST_F(ProgrammeKeysTest, ReadFromProgramCountsASingleEventAndSaysWhenThereIsNone)
{
    test::MeetingBuilder(meeting()).item(4, 1).commit();
    auto form = shown();
    auto *status = find<QLabel>(*form, "lblStatus");
    // Goes to the exchange page on each call, because the step between the calls empties the list
    // on the first page.
    const auto readFromProgram = [&] {
        press(Qt::Key_5, Qt::ControlModifier);
        find<QPushButton>(*form, "cmdProgLees")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        return status->text();
    };
    EXPECT_EQ(readFromProgram(), u"Lees van Program: 1 item van die program gelees, gereed vir \"Uitvoer\"."_qs);

    // The list emptied on the first page: nothing is left to export.
    press(Qt::Key_1, Qt::ControlModifier);
    {
        test::MessageAnswers yes({QMessageBox::Yes});
        find<QPushButton>(*form, "cmdClear")->click();
        ASSERT_EQ(yes.texts.size(), 1);
    }
    backFromBox(form.get());
    ASSERT_EQ(find<ui::Grid>(*form, "flxProg")->rows(), 1);
    // The emptied list was not saved, so the stored item is still in its table. The command
    // reports none, which shows that it reads the grid and not the file.
    EXPECT_EQ(readFromProgram(),
              u"Lees van Program: die program het geen items nie; daar is niks om uit te voer nie."_qs);
    form->switchLanguage();
    EXPECT_EQ(readFromProgram(), u"Read from Program: the programme has no events; there is nothing to export."_qs);
}

// The count in the message must be the number of items that really changed, where losing a letter
// counts as a change and being renumbered to the same number does not.
TEST_F(ProgrammeKeysTest, RenumberCountsOnlyTheEventsWhoseNumberChanged)
{
    test::MeetingBuilder(meeting()).item(1, 1).item(2, 2).commit();
    auto form = shown();
    auto *status = find<QLabel>(*form, "lblStatus");
    auto *grid = find<ui::Grid>(*form, "flxProg");
    auto *keepSubs = find<QCheckBox>(*form, "chkHer");
    // Opens the renumber panel, sets the box for keeping the letters, renumbers and closes the
    // panel again. The next call can so start with Alt+H as this one did.
    const auto renumber = [&](bool withSubs) {
        press(Qt::Key_H, Qt::AltModifier); // "&Hernommer", all events from 1
        // Space toggles the box, so it is pressed only when the box stands differently from what
        // is asked, for instance after an earlier call changed it.
        if (keepSubs->isChecked() != withSubs) {
            keepSubs->setFocus(Qt::TabFocusReason);
            press(Qt::Key_Space);
        }
        find<QPushButton>(*form, "cmdHerNou")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        const QString said = status->text();
        find<QPushButton>(*form, "cmdHerEinde")->click();
        return said;
    };
    // Declared here, it covers the rest of the test: none of the typing or renumbering below may
    // raise a box.
    test::MessageAnswers none;
    // Added with the number proposed and no sub: every event already has its number, subs kept or
    // cleared.
    grid->setFocus(Qt::TabFocusReason);
    press(Qt::Key_N, Qt::AltModifier); // "&Nuwe Item"
    ASSERT_EQ(find<QLineEdit>(*form, "txtNumber")->text(), u" 3"_qs);
    press(Qt::Key_S, Qt::AltModifier); // "&Skuif data na program lys"
    ASSERT_EQ(grid->rows(), 4);
    press(Qt::Key_A, Qt::AltModifier); // "Einde v&an nuwe items"
    for (const bool withSubs : {true, false})
        EXPECT_EQ(renumber(withSubs), u"Hernommer: elke item het reeds sy nommer; niks is verander nie."_qs)
            << withSubs;

    // Only the event whose number is out of step is counted.
    ASSERT_TRUE(test::typeIntoCell(grid, 2, ColNo, u"7"_qs));
    ASSERT_EQ(grid->textMatrix(2, ColNo).trimmed(), u"7"_qs);
    // The numbers are 1, 7 and 3 before and 1, 2 and 3 after, so only the middle item counts.
    EXPECT_EQ(renumber(false), u"Hernommer: 1 van 3 items het 'n nuwe nommer; druk Stoor om dit te bewaar."_qs);

    // Sub-items 2a and 2b: kept, nothing changes; cleared, 2a keeps its number but loses its
    // letter, and that counts as a new number too.
    ASSERT_TRUE(test::typeIntoCell(grid, 2, ColSub, u"a"_qs));
    ASSERT_TRUE(test::typeIntoCell(grid, 3, ColNo, u"2"_qs));
    ASSERT_TRUE(test::typeIntoCell(grid, 3, ColSub, u"b"_qs));
    ASSERT_EQ(grid->textMatrix(2, ColSub).trimmed() + grid->textMatrix(3, ColNo).trimmed()
                  + grid->textMatrix(3, ColSub).trimmed(),
              u"a2b"_qs);
    EXPECT_EQ(renumber(true), u"Hernommer: elke item het reeds sy nommer; niks is verander nie."_qs);
    // 1, 2a and 2b become 1, 2 and 3: item 2a loses its letter, 2b gets another number, and item 1
    // is the one that does not count.
    EXPECT_EQ(renumber(false), u"Hernommer: 2 van 3 items het 'n nuwe nommer; druk Stoor om dit te bewaar."_qs);
    EXPECT_EQ(grid->textMatrix(2, ColNo).trimmed() + grid->textMatrix(2, ColSub).trimmed(), u"2"_qs);
    EXPECT_EQ(grid->textMatrix(3, ColNo).trimmed() + grid->textMatrix(3, ColSub).trimmed(), u"3"_qs);
    EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(u'|').toStdString();
    form->switchLanguage();
    EXPECT_EQ(status->text(), u"Renumber: 2 of 3 events have a new number; press Save to keep them."_qs);
}

// An option the program chose (the display order from the Compile tab, records put back to none
// without an active set) is where Tab comes into its group: the official's Space keeps it.
TEST_F(ProgrammeKeysTest, TabComesIntoAPrintOptionGroupOnTheOptionChosenElsewhere)
{
    auto form = shown();
    find<QPushButton>(*form, "cmdVolg")->click();
    // Starts on the first option and goes down twice, which checks optDisp2, as an arrow key in a
    // group also selects.
    find<QRadioButton>(*form, "optDisp0")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_TRUE(find<QRadioButton>(*form, "optDisp2")->isChecked());

    press(Qt::Key_2, Qt::ControlModifier);
    auto *allData = find<QRadioButton>(*form, "optRec2");
    auto *standard = find<QRadioButton>(*form, "optPrt0");
    standard->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Tab);
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    // The arrows have left both the focus and the check on optRec2. The next click changes the
    // check by program, and the stop for Tab has to leave this button.
    ASSERT_EQ(focus(), allData);
    find<QPushButton>(*form, "cmdPView")->click(); // the meeting has no record set
    ASSERT_TRUE(find<QRadioButton>(*form, "optRec0")->isChecked());

    // Walks the whole round of stops once forward and once back, and lists the option buttons it
    // meets. A group with two stops would put an extra name in the list.
    for (bool back : {false, true}) {
        standard->setFocus(Qt::TabFocusReason);
        QStringList options;
        // The limit ends the walk when Tab never comes back to the starting option, so a broken
        // order fails the comparison instead of running on for ever.
        for (int i = 0; i < 20; ++i) {
            // The form must be the active window for each key, since otherwise focus() may not
            // give one of its widgets.
            backFromBox(form.get());
            press(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            if (focus() == standard)
                break;
            if (auto *option = qobject_cast<QRadioButton *>(focus()); option && option->objectName() != u"optDPR0"_qs)
                options << option->objectName();
        }
        // optRec0 is the option put back by the program, and optDisp12 is the one on this page
        // that goes with optDisp2, chosen on the other page.
        QStringList expected{u"optRec0"_qs, u"optDisp12"_qs};
        if (back)
            std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(options, expected) << (back ? "Shift+Tab" : "Tab");
    }
}

// The editor shows the gender of the event being modified: Tab comes into the gender options on it,
// so that the official's arrow starts from the event's gender.
TEST_F(ProgrammeKeysTest, TabComesIntoTheEditorsGenderOnTheGenderOfTheEventModified)
{
    test::MeetingBuilder(meeting()).item(1, 1).item(2, 4).commit(); // boys, then girls of 12
    auto form = shown();
    auto *grid = find<ui::Grid>(*form, "flxProg");
    auto *number = find<QLineEdit>(*form, "txtNumber");
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentDataRow(2, ColNo);
    press(Qt::Key_W, Qt::AltModifier); // "&Wysig"
    ASSERT_TRUE(find<QRadioButton>(*form, "optGen1")->isChecked());
    for (bool back : {false, true}) {
        number->setFocus(Qt::TabFocusReason);
        QStringList options;
        // At most 12 steps, so the loop ends even if the order never returns to the number box.
        for (int i = 0; i < 12; ++i) {
            press(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            if (focus() == number)
                break;
            // Other option groups of the editor may be met on the way; only the gender buttons,
            // picked by the start of their names, are collected.
            if (auto *option = qobject_cast<QRadioButton *>(focus());
                option && option->objectName().startsWith(u"optGen"_qs))
                options << option->objectName();
        }
        EXPECT_EQ(options, QStringList{u"optGen1"_qs}) << (back ? "Shift+Tab" : "Tab");
    }
}

// The analysis read by its key: the totals stand each by its caption, and the order chosen with the
// arrows (events, or number of entrants) orders the grid again without a new read.
TEST_F(ProgrammeKeysTest, TheAnalysisShowsItsTotalsAndTheOrderChosenByTheArrows)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Noord"_qs, u"NRD"_qs);
        const long long jan = b.athlete(1, 1, u"Jan"_qs, u"Bok"_qs, u"S"_qs, 12);
        const long long piet = b.athlete(1, 2, u"Piet"_qs, u"Pot"_qs, u"S"_qs, 12);
        // Event 1 has two entrants and event 2 has one, so the two orders differ: by event 1 then
        // 2, by number of entrants 2 then 1.
        b.entry(jan, 1).entry(piet, 1).entry(jan, 2).item(1, 1).item(2, 2).commit();
    }
    auto form = shown();
    press(Qt::Key_3, Qt::ControlModifier);
    auto *grid = find<ui::Grid>(*form, "flxAnal");
    auto *read = find<QPushButton>(*form, "cmdLees");
    read->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    // Writes each row as number and entrants, so 1:2 means event 1 with two entrants. Row 0 is the
    // heading and is skipped.
    const auto numbers = [grid] {
        QStringList out;
        for (int r = 1; r < grid->rows(); ++r)
            out << grid->textMatrix(r, AnNumber).trimmed() + u':' + grid->textMatrix(r, AnEntries).trimmed();
        return out;
    };
    EXPECT_EQ(numbers(), (QStringList{u"1:2"_qs, u"2:1"_qs}));
    EXPECT_EQ(grid->currentDataRow(), 1) << "the read starts on the first event";
    // Two events, two athletes and three entries; 3 / 2 gives the 1.5 per athlete. No record is
    // stored, hence the 0.
    const std::pair<const char *, QString> totals[] = {{"lblItms", u"2"_qs},
                                                       {"lblAtl", u"2"_qs},
                                                       {"lblDeel", u"3"_qs},
                                                       {"lblGem", u"(1.5/Atleet)"_qs},
                                                       {"lblRek", u"0"_qs}};
    for (const auto &[name, value] : totals)
        EXPECT_EQ(find<QLabel>(*form, name)->text(), value) << name;

    // Moves off the first row, so that being on row 1 after the new order shows that the ordering
    // put the cursor back at the top.
    grid->setCurrentDataRow(2);
    find<QRadioButton>(*form, "optAOrde0")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Right); // "Nommer": the fewest entrants first, from the top
    EXPECT_TRUE(find<QRadioButton>(*form, "optAOrde1")->isChecked());
    EXPECT_EQ(numbers(), (QStringList{u"2:1"_qs, u"1:2"_qs}));
    EXPECT_EQ(grid->currentDataRow(), 1);
    // The first order comes back from the arrow alone; the read button is not pressed a second
    // time.
    press(Qt::Key_Left);
    EXPECT_EQ(numbers(), (QStringList{u"1:2"_qs, u"2:1"_qs}));
}

// A set struck from the list and then read back with "Nuut" (its removal dropped) is no longer
// waiting to be deleted: a later save keeps it and its records, and says what it did.
TEST_F(ProgrammeKeysTest, ASetStruckAndReadBackIsKeptByTheNextSave)
{
    meeting().exec(u"INSERT INTO AtlD61 (Verw, Naam, Simb, Aktief) VALUES (0, 'Skole', 'S', 1), "
                   u"(1, 'Streek', 'R', 1), (2, 'Land', 'L', 1)"_qs);
    test::MeetingBuilder(meeting()).record(1, 1, 12.5, u"Jan"_qs).commit();
    auto form = shown();
    auto *sets = find<ui::Grid>(*form, "flxRekords");
    press(Qt::Key_4, Qt::ControlModifier);
    sets->setFocus(Qt::TabFocusReason);
    // Saves the list of sets and returns the first message, or an empty text when none came, as
    // value(0) gives a default instead of failing on an empty list.
    const auto save = [&] {
        test::MessageAnswers ok;
        find<QPushButton>(*form, "cmdRSave")->click();
        backFromBox(form.get());
        return ok.texts.value(0);
    };
    sets->setCurrentDataRow(2, 0); // Streek
    find<QPushButton>(*form, "cmdSSkraap")->click();
    ASSERT_EQ(sets->rows(), 3);
    {
        test::MessageAnswers yes({QMessageBox::Yes});
        // With a removal waiting, Alt+N asks first. Yes reads the list again and adds a new set to
        // it: the heading, three stored sets and the new one make 5 rows.
        press(Qt::Key_N, Qt::AltModifier); // "&Nuut": the removal is dropped
        EXPECT_EQ(yes.texts.size(), 1);
    }
    backFromBox(form.get());
    ASSERT_EQ(sets->rows(), 5);
    // The new set has no name yet and does not count as a change, and neither does the set that
    // came back.
    EXPECT_TRUE(save().startsWith(u"Niks is verander nie"_qs)) << "the list is as it was read";
    sets->setFocus(Qt::TabFocusReason);
    sets->setCurrentDataRow(4, 0);
    press(Qt::Key_F2);
    QTest::keyClicks(focus(), u"Provinsie"_qs);
    press(Qt::Key_Return);
    // Only the new name may be saved. A removal still waiting from before would be carried out
    // here, and the message would mention it.
    EXPECT_FALSE(save().contains(u"geskraap"_qs));
    EXPECT_EQ(dump(u"AtlD61"_qs, {u"Naam"_qs}), (QStringList{u"Skole"_qs, u"Streek"_qs, u"Land"_qs, u"Provinsie"_qs}));
    // The record belongs to Streek, the set that was struck and read back, so it would have gone
    // with the set.
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Verw"_qs, u"Naam"_qs}), QStringList{u"1|Jan"_qs});

    // Two struck at once are counted as two.
    for (int row : {4, 3}) {
        // Row 4 goes first and then row 3: from the bottom up, taking one row away does not shift
        // the other. These are Provinsie and Land.
        sets->setCurrentDataRow(row, 0);
        find<QPushButton>(*form, "cmdSSkraap")->click();
    }
    EXPECT_TRUE(save().endsWith(u" 2 stelle is met hulle rekords geskraap."_qs));
    EXPECT_EQ(dump(u"AtlD61"_qs, {u"Naam"_qs}), (QStringList{u"Skole"_qs, u"Streek"_qs}));
}
