/*
 * Drives the teams and athletes form with mouse and keyboard events, then checks what the grids
 * and labels show, which message boxes came up and which rows reached the meeting file. FormTest
 * opens the form on the fixture's temporary folder, and its helpers turn grid rows, cells and keys
 * into events. Rows are written before the form opens, because it reads its lists then; rows
 * changed behind an open form play the part of another program. Message boxes are modal, so the
 * object that answers them has to exist before the click that raises one.
 */
#include "entries/tests/fixture.h"
#include "common/testing/gridkeys.h"

#include "common/db/meetingfile.h"
#include "entries/ui/entriesform.h"
#include "entries/ui/entrygrid.h"
#include "entries/ui/teamcolumns.h"
#include "common/ui/grid.h"
#include "common/ui/columnfit.h"
#include "common/ui/preview/previewform.h"

#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/namedchild.h"
#include "common/testing/waits.h"
#include "common/testing/widgetapp.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

using namespace dovrin;
using namespace dovrin::entries;
using namespace dovrin::entries::testing;

namespace {

QApplication &app() { return dovrin::test::app(); }

using test::MessageAnswer;

// Holds at most one open form at a time, in m_form. The helpers are public because
// addAsASecondProgram, a free function further down, drives a fixture through openActiveIn, alt,
// type, key and tabs.
class FormTest : public EntriesTest {
public:
    FormTest()
    {
        // Qt needs its application object before the first widget is made. Asking for it in the
        // constructor puts it ahead of the test bodies, none of which creates it for itself.
        app();
        // The tests count on the event numbers this gives: 1, 2 and 3 are the 100m, long jump and
        // relay of boys of 12, while 4 and 5 are the girls' 100m and long jump and 6 is a further
        // relay. Changing the catalogue shifts the numbers in nearly every expectation below.
        addSmallCatalogue();
    }

    // A second call replaces the form: the new one is built and has read the file before the old
    // one is destroyed. The old form goes without a close event, so its unsaved edits vanish
    // without a question, which several tests use to start again from what is stored.
    void open(Language l, const QString &owner = u"Hoërskool Sentraal"_qs)
    {
        m_form = std::make_unique<EntriesForm>(ui::ModuleStart{m_folder.path(), l, owner});
        m_form->show();
    }

    // Widgets are found by object name below the form, which makes those names part of what the
    // tests depend on. Renaming a widget in the form means renaming it here as well.
    template <typename T> T *find(const QString &name) const { return test::child<T>(m_form.get(), name); }
    ui::Grid *grid(const QString &name) const { return find<ui::Grid>(name); }
    void click(const QString &button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    // Rows are counted as textMatrix counts them, with the header as row 0, while QTableWidget
    // leaves the header out; hence row - 1 for the item. Data row 1 is item row 0.
    void clickCell(ui::Grid *g, int row, int col)
    {
        QTableWidgetItem *it = g->item(row - 1, col);
        if (!it) {
            // A cell that was never filled may have no item. Writing its own text back makes one
            // without changing what it shows, and both the scrolling and the click position need
            // an item.
            g->setTextMatrix(row, col, g->textMatrix(row, col));
            it = g->item(row - 1, col);
        }
        // The click goes to the centre of the item's rectangle in the viewport. A row below the
        // visible part would have its centre outside, so it is scrolled into view first.
        g->scrollToItem(it);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(it).center());
    }
    // Returns the first data row whose text equals the given one exactly, or -1. The search starts
    // at 1 because row 0 is the header; for the same reason rows() is one more than the number of
    // data rows, and a grid with nothing in it has rows() == 1.
    int rowWith(ui::Grid *g, int col, const QString &text) const
    {
        for (int r = 1; r < g->rows(); ++r)
            if (g->textMatrix(r, col) == text)
                return r;
        return -1;
    }
    QString label(const QString &name) const { return find<QLabel>(name)->text(); }
    /// Types into a cell as a user does: the cell's editor, then Enter.
    void typeInto(ui::Grid *g, int row, int col, const QString &text)
    {
        // Writing the cell's text back makes sure there is an item, which editItem needs further
        // down.
        g->setTextMatrix(row, col, g->textMatrix(row, col));
        QTableWidgetItem *it = g->item(row - 1, col);
        auto *editor = g->viewport()->findChild<QLineEdit *>();
        // An editor may be open already, as after the button for a new row. It is taken over only
        // when it is visible and stands on this very cell; an editor left on another cell would
        // put the text in the wrong place, so then the cell is made current and opened itself.
        if (!editor || !editor->isVisible() || g->currentRow() != row - 1 || g->currentColumn() != col) {
            g->setCurrentDataRow(row, col);
            g->editItem(it);
            editor = g->viewport()->findChild<QLineEdit *>();
        }
        // A fatal assertion returns from this helper alone. The test that called it runs on, so a
        // failure here can be followed by others that merely result from it.
        ASSERT_NE(editor, nullptr);
        // setText replaces the whole content, so a cell that was filled ends with just the new
        // text. An empty string clears it.
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits and closes the editor from its event queue.
        QCoreApplication::processEvents();
        // processEvents leaves deferred deletions waiting. Without this line the closed editor
        // could still be a child of the viewport, and the next findChild might return it instead
        // of a new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// Opens the form as the active window, as a user at the keyboard has it.
    void openActive(Language l)
    {
        // Shortcuts and keyboard focus work in the active window. Tests that go through key, type
        // or alt therefore need this function, while those that only click can do with open.
        open(l);
        m_form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    }
    /// The form on another program folder, as a second program has it.
    void openActiveIn(const QString &folder)
    {
        // The folder comes from the calling process and not from m_folder, so both programs work
        // on one meeting file. The child's own temporary folder plays no part.
        m_form = std::make_unique<EntriesForm>(ui::ModuleStart{folder, Language::Afrikaans, u"Tweede"_qs});
        m_form->show();
        m_form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    }
    QTabWidget *tabs() const { return find<QTabWidget>(u"tabVoor"_qs); }
    /// Where the keyboard's focus is; the form is made active again after a message box closed.
    QWidget *focus() const
    {
        if (!QApplication::activeWindow()) {
            m_form->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
        }
        // With no widget in focus the form itself takes the key, so that its shortcuts still get a
        // chance to answer.
        QWidget *w = QApplication::focusWidget();
        return w ? w : m_form.get();
    }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) const
    {
        // The focus is looked up anew for each key, because the key before may have moved it: Tab
        // from one cell opens the editor of the next, and the following key belongs there.
        QTest::keyClick(focus(), k, m);
        // A closed cell editor goes from the event queue, and the focus with it.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The focus is looked up once for the whole text, so all characters go to the widget that had
    // it at the start. A longer text needs an open editor for that reason.
    void type(const QString &text) const { QTest::keyClicks(focus(), text); }
    /// Alt+letter: the button of that mnemonic clicks once its press has been shown.
    void alt(Qt::Key k) const
    {
        // The button is looked up before the key is sent, since its click may hide it or change
        // its letter. Visibility decides between tabs: Alt+N is the new team on the first tab and
        // the new athlete on the second.
        QAbstractButton *pressed = nullptr;
        for (QAbstractButton *b : m_form->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->shortcut() == QKeySequence(Qt::ALT | k))
                pressed = b;
        key(k, Qt::AltModifier);
        if (pressed) {
            // The key first shows the button pressed and the click follows when it comes up again.
            // Returning earlier would let the test look at the form before the command has run.
            EXPECT_TRUE(QTest::qWaitFor([pressed] { return !pressed->isDown(); }));
        }
    }

    /// Team Grey of a meeting of ages 12 and 13 with items of two events, open on the Atlete tab with
    /// a new athlete's first name being typed (Nuut).
    void startNewAthleteOfGrey(int firstEvent, int secondEvent)
    {
        // The two limits are the ages the meeting allows. A new row starts at the lowest, 12, so
        // the events passed in have to be events of that age if the grid is to offer them.
        test::MeetingBuilder(meeting())
            .settings(u"MinGrens"_qs, 12)
            .settings(u"MaxGrens"_qs, 13)
            .team(1, u"Grey"_qs, u"GK"_qs)
            .item(1, firstEvent)
            .item(2, secondEvent);
        openActive(Language::Afrikaans);
        tabs()->setCurrentIndex(1);
        // The athletes tab has a team list of its own, flxSpan0. Picking the team here settles
        // where the new athlete will belong before Alt+N makes the row.
        clickCell(grid(u"flxSpan0"_qs), 1, 0);
        alt(Qt::Key_N);
    }

    // Members of the derived class are destroyed before the base class, so the form is gone by the
    // time the temporary folder goes.
    std::unique_ptr<EntriesForm> m_form;
};

} // namespace

TEST_F(FormTest, OpensInTheHandedOverLanguageWithTheOwnersName)
{
    test::MeetingBuilder(meeting())
        .settings(u"Opm"_qs, u"Interhoër"_qs)
        .settings(u"Plek"_qs, u"Kimberley"_qs)
        .settings(u"Datum"_qs, u"02/04/2024"_qs);
    // The owner differs from open's default, so the label below can match only if the value handed
    // over was really used.
    open(Language::English, u"Grey College"_qs);
    EXPECT_EQ(find<QTabWidget>(u"tabVoor"_qs)->tabText(0), u"Teams"_qs);
    EXPECT_EQ(find<QPushButton>(u"cmdEinde"_qs)->text(), u"E&xit"_qs);
    EXPECT_EQ(label(u"lblOwner"_qs), u"Grey College"_qs);
    EXPECT_EQ(label(u"lblMeet"_qs), u"Interhoër, Kimberley - 02/04/2024"_qs);
    EXPECT_FALSE(find<QPushButton>(u"cmdHelp0"_qs)->isVisible()); // help on the Afrikaans screen only
    EXPECT_EQ(m_form->windowTitle(), u"Dovrin Sport - Teams and Athletes"_qs);

    click(u"cmdAE"_qs);
    EXPECT_EQ(find<QTabWidget>(u"tabVoor"_qs)->tabText(0), u"Spanne"_qs);
    EXPECT_EQ(find<QPushButton>(u"cmdAE"_qs)->text(), u"En&gels"_qs);
    EXPECT_EQ(m_form->windowTitle(), u"Dovrin Sport - Spanne en Atlete"_qs);

    // Each tab's help button shows its own help and hides it again.
    for (int tab : {0, 1}) {
        tabs()->setCurrentIndex(tab);
        auto *help = find<QFrame>(u"fraHelp%1"_qs.arg(tab));
        // With two tabs, 1 - tab is the other one: 1 for tab 0 and 0 for tab 1. Checking both
        // frames catches a button that opens the help of the wrong tab.
        auto *other = find<QFrame>(u"fraHelp%1"_qs.arg(1 - tab));
        click(u"cmdHelp%1"_qs.arg(tab));
        EXPECT_TRUE(help->isVisible()) << tab;
        EXPECT_FALSE(other->isVisible()) << tab;
        click(u"cmdHelp%1"_qs.arg(tab));
        EXPECT_FALSE(help->isVisible()) << tab;
        // Help left open goes with a switch to English, whose screen has none, and stays shut on return.
        click(u"cmdHelp%1"_qs.arg(tab));
        click(u"cmdAE"_qs);
        EXPECT_FALSE(help->isVisible()) << tab;
        EXPECT_FALSE(find<QPushButton>(u"cmdHelp%1"_qs.arg(tab))->isVisible()) << tab;
        // Back to Afrikaans, where the help button is visible again. The pass for the next tab
        // depends on this too, as it begins with a click on that tab's help button.
        click(u"cmdAE"_qs);
        EXPECT_TRUE(find<QPushButton>(u"cmdHelp%1"_qs.arg(tab))->isVisible()) << tab;
        EXPECT_FALSE(help->isVisible()) << tab;
    }
}

TEST_F(FormTest, AtAProgramsStartTheMeetingIsReadOnceTheWindowHasPainted)
{
    test::MeetingBuilder(meeting()).settings(u"Opm"_qs, u"Interhoër"_qs).team(1, u"Alfa"_qs, u"ALF"_qs);
    m_form = std::make_unique<EntriesForm>(ui::ModuleStart{m_folder.path(), Language::Afrikaans, u"Skool"_qs}, nullptr,
                                           ui::Opening::AfterFirstPaint);
    // The constructor has finished here but nothing has been shown. An enabled tab or a filled
    // label at this point would mean that the meeting was read before the window could appear.
    EXPECT_FALSE(find<QTabWidget>(u"tabVoor"_qs)->isEnabled());
    EXPECT_TRUE(label(u"lblMeet"_qs).isEmpty());
    m_form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
    // The reading happens in the event loop after the window is exposed, at no fixed moment, so
    // the enabled state is polled. The assertion ends the test if it never comes, because the
    // lines below look at loaded data.
    ASSERT_TRUE(QTest::qWaitFor([&] { return find<QTabWidget>(u"tabVoor"_qs)->isEnabled(); }));
    EXPECT_TRUE(label(u"lblMeet"_qs).startsWith(u"Interhoër"_qs));
    // The page is checked besides the tab widget around it, since a meeting file that cannot be
    // found disables the pages themselves.
    EXPECT_TRUE(find<QTabWidget>(u"tabVoor"_qs)->widget(0)->isEnabled());
    EXPECT_EQ(grid(u"flxSpan0"_qs)->textMatrix(1, 0), u"Alfa"_qs);
}

TEST_F(FormTest, EnteringAMultiEventAsksWhatGoesInEitherLanguage)
{
    {
        test::MeetingBuilder b(meeting());
        // The third argument is the level, 7 here. It comes back as Uvlak in the entry that Yes
        // writes at the end of the test.
        b.team(1, u"Alfa"_qs, u"A"_qs).item(1, 1, 7); // a pentathlon on the programme
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.entry(1001, 2); // the long jump, no result
    }
    const QStringList fields{u"Nommer"_qs, u"Tnom"_qs, u"Uvlak"_qs};
    // Both passes answer No, so the file still holds the long jump afterwards. The form of the
    // second pass stays open for the Yes part, which is why the status line at the end is in
    // English.
    for (const auto &[l, question] :
         {std::pair{Language::Afrikaans, u"Nie-veelkamp-items sal vir hierdie atleet geskraap word."_qs},
          std::pair{Language::English, u"Non-multi events for this athlete will be removed."_qs}}) {
        open(l);
        find<QTabWidget>(u"tabVoor"_qs)->setCurrentIndex(1);
        clickCell(grid(u"flxSpan0"_qs), 1, 0);
        ui::Grid *athletes = grid(u"flxAtleet"_qs);
        ASSERT_EQ(athletes->rows(), 2);
        clickCell(athletes, 1, 0);
        test::MessageAnswers answers({QMessageBox::No});
        QMessageBox::StandardButton enter = QMessageBox::NoButton;
        // The callback runs while the box is open and notes which button Enter would press. Once
        // the box has closed there is nothing left to ask.
        answers.seen = [&](QMessageBox *box) { enter = box->standardButton(box->defaultButton()); };
        click(u"cmdVeelkamp"_qs);
        EXPECT_EQ(answers.texts, QStringList{question});
        EXPECT_EQ(enter, QMessageBox::No) << "yes removes entries";
        EXPECT_EQ(dump(u"AtlD37"_qs, fields), QStringList{u"1001|2|0"_qs});
    }
    // Yes enters the multi-event's items in place of the others and says so.
    {
        test::MessageAnswers yes({QMessageBox::Yes});
        click(u"cmdVeelkamp"_qs);
        EXPECT_EQ(yes.texts.size(), 1);
    }
    // A single row is left: event 1 at level 7 has taken the place of event 2 at level 0, under
    // the same athlete number.
    EXPECT_EQ(dump(u"AtlD37"_qs, fields), QStringList{u"1001|1|7"_qs});
    EXPECT_EQ(label(u"lblStatus"_qs), u"Saved: Jan Smit (1001), events: 1."_qs);
}

TEST_F(FormTest, AUserAddsATeamAthletesAndEntriesAndFindsTheRows)
{
    // The programme's first item is event 3, the relay; the 100m and the long jump follow, the
    // long jump at level 4. The entry saved later has level 0 all the same, so the level on the
    // programme is not copied for an ordinary event.
    test::MeetingBuilder(meeting())
        .settings(u"MinGrens"_qs, 12)
        .settings(u"MaxGrens"_qs, 13)
        .item(1, 3)
        .item(2, 1)
        .item(3, 2, 4);
    open(Language::Afrikaans);
    ui::Grid *teams = grid(u"flxSpan1"_qs);
    EXPECT_EQ(teams->rows(), 1);

    // A new team, with a relay ticked.
    click(u"cmdNSpan"_qs);
    // While the new row waits to be saved, the button that made it is hidden. It is checked again
    // after the save, when it has to be back.
    EXPECT_FALSE(find<QPushButton>(u"cmdNSpan"_qs)->isVisible());
    // The blanks around the name are part of the check: the stored row below reads Grey Kollege
    // without them.
    typeInto(teams, 1, 0, u"  Grey Kollege "_qs);
    typeInto(teams, 1, 1, u"GK"_qs);
    find<QLineEdit>(u"txtBestuurder"_qs)->setText(u"Mnr. Botha"_qs);
    EntryGrid *relays = find<EntryGrid>(u"flxItems1"_qs);
    // In the relay grid column 12 holds the event number and column 16 the tick, which is an x or
    // nothing. The row is looked up by number, so the test does not depend on the order of the
    // relays.
    const int relay = rowWith(relays, 12, u"3"_qs);
    ASSERT_GT(relay, 0);
    // Column 1 is the event's name, where a click ticks or unticks the line. Column 0 holds the
    // best performance and is for typing.
    clickCell(relays, relay, 1);
    EXPECT_EQ(relays->textMatrix(relay, 16), u"x"_qs);
    click(u"cmdSStoor"_qs);
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Nommer"_qs, u"Naam"_qs, u"Afkort"_qs, u"Bestuurder"_qs}),
              QStringList{u"1|Grey Kollege|GK|Mnr. Botha"_qs});
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Uvlak"_qs, u"Rk"_qs}), QStringList{u"1|3|0|0"_qs});
    EXPECT_TRUE(find<QPushButton>(u"cmdNSpan"_qs)->isVisible());
    EXPECT_EQ(label(u"lblStatus"_qs), u"Gestoor: span Grey Kollege (GK), aflosse: 1."_qs);

    // Two athletes on the Atlete tab.
    find<QTabWidget>(u"tabVoor"_qs)->setCurrentIndex(1);
    ui::Grid *athleteTeams = grid(u"flxSpan0"_qs);
    clickCell(athleteTeams, 1, 0);
    EXPECT_EQ(m_form->currentTeam(), 1);
    ui::Grid *athletes = grid(u"flxAtleet"_qs);
    click(u"cmdNAtleet"_qs);
    ASSERT_EQ(athletes->rows(), 2);
    EXPECT_EQ(athletes->textMatrix(1, 2), u"S"_qs); // a boy of the lowest age at first
    EXPECT_EQ(athletes->textMatrix(1, 3), u"12"_qs);
    // Column 7 reads -1 as long as the row has no record in the file. After the save it must hold
    // something else, which is checked further down.
    EXPECT_EQ(athletes->textMatrix(1, 7), u"-1"_qs);
    typeInto(athletes, 1, 0, u"Jan"_qs);
    typeInto(athletes, 1, 1, u"Smit"_qs);
    athletes->setTextMatrix(1, 2, u"S"_qs);
    typeInto(athletes, 1, 4, u"27"_qs);

    EntryGrid *items = find<EntryGrid>(u"flxItems0"_qs);
    // Gathers the events offered to the new athlete. Only those of boys of 12 may appear, and the
    // relay stays out although it is on the programme, since relays are entered for a team.
    QStringList offered;
    for (int r = 1; r < items->rows(); ++r)
        offered << items->textMatrix(r, 1);
    EXPECT_EQ(offered, (QStringList{u"100m  S-12"_qs, u"Verspring  S-12"_qs}));
    clickCell(items, 1, 1);
    clickCell(items, 2, 1);
    EXPECT_EQ(label(u"lblItm"_qs), u"Items: 2"_qs);
    typeInto(items, 1, 0, u"12.45"_qs);
    click(u"cmdStoor0"_qs);
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Nommer"_qs, u"SpanNo"_qs, u"Naam"_qs, u"Van"_qs, u"SM"_qs, u"Oud"_qs, u"Bnom"_qs}),
              QStringList{u"1|1|Jan|Smit|S|12|27"_qs});
    // Team 1 and athlete 1 make entry number 1001. PB1 keeps the text as typed and PB2 the number;
    // for the long jump, where nothing was typed, they hold a blank and 0.0.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Uvlak"_qs, u"PB1"_qs, u"PB2"_qs}),
              (QStringList{u"1001|1|0|12.45|12.45"_qs, u"1001|2|0| |0.0"_qs}));
    EXPECT_NE(athletes->textMatrix(1, 7), u"-1"_qs);
    EXPECT_EQ(label(u"lblStatus"_qs), u"Gestoor: Jan Smit (1001), items: 2."_qs);
    // The status line has to be put together again in the other language with the same name and
    // count, rather than stay in the language it was written in.
    click(u"cmdAE"_qs);
    EXPECT_EQ(label(u"lblStatus"_qs), u"Saved: Jan Smit (1001), events: 2."_qs);
    click(u"cmdAE"_qs);

    // The second athlete follows the first's gender, age and vest number.
    click(u"cmdNAtleet"_qs);
    EXPECT_EQ(athletes->textMatrix(2, 2), u"S"_qs);
    // The vest number is the one above plus one: 27 + 1 = 28. Column 6 is the athlete's number
    // within the team, 2 after the first.
    EXPECT_EQ(athletes->textMatrix(2, 4), u"28"_qs);
    EXPECT_EQ(athletes->textMatrix(2, 6), u"2"_qs);
    typeInto(athletes, 2, 0, u"Piet"_qs);
    typeInto(athletes, 2, 1, u"Smit"_qs);
    click(u"cmdStoor0"_qs);
    click(u"cmdStoor0"_qs); // saved twice: still one record
    // The second press must update the record the first one wrote. If the row still counted as
    // new, a third athlete would appear here.
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Nommer"_qs}), (QStringList{u"1"_qs, u"2"_qs}));
}

TEST_F(FormTest, AnAgeNoAgeGroupHoldsIsRefusedNamingTheAthleteAndNothingIsStored)
{
    {
        test::MeetingBuilder b(meeting());
        b.settings(u"MinGrens"_qs, 12).settings(u"MaxGrens"_qs, 13).team(1, u"Grey"_qs, u"GK"_qs);
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    }
    open(Language::Afrikaans);
    tabs()->setCurrentIndex(1);
    ui::Grid *athletes = grid(u"flxAtleet"_qs);
    // The stored athlete typed over, and a new one; the ages at both ends of the codes are taken.
    const struct {
        // The cases take in a minus sign, a number too large for an int, the values just outside
        // the range (4 and 95), a letter after digits, nothing at all, both ends of the range, and
        // a valid age with blanks around it.
        const char16_t *typed;
        int stored; ///< 0: refused, Oud stays as it was
    } cases[] = {{u"-5", 0}, {u"999999999999", 0}, {u"4", 0},    {u"95", 0}, {u"12a", 0}, {u"", 0},
                 {u"5", 5},  {u"94", 94},          {u" 13 ", 13}};
    // What the file should hold, carried from case to case. The refused ages leave the 12 from the
    // builder in place, then the accepted ones make it 5, 94 and 13 in turn.
    int stored = 12;
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        typeInto(athletes, 1, 3, typed);
        // A new object for each case, so that texts counts the boxes of this save alone.
        test::MessageAnswers answers;
        click(u"cmdStoor0"_qs);
        if (c.stored == 0) {
            ASSERT_EQ(answers.texts.size(), 1) << typed.toStdString();
            // The message quotes the age without the blanks around it; for the empty cell that
            // leaves a pair of quotes with nothing between them.
            EXPECT_EQ(answers.texts[0],
                      u"Jan Smit is nie gestoor nie: die ouderdom \"%1\" is nie 'n heel getal van 5 tot 94 nie."_qs.arg(
                          typed.trimmed()));
        } else {
            EXPECT_TRUE(answers.texts.isEmpty())
                << typed.toStdString() << ": " << answers.texts.join(u" / "_qs).toStdString();
            stored = c.stored;
        }
        EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs, u"Oud"_qs}), QStringList{u"Jan|%1"_qs.arg(stored)})
            << typed.toStdString();
    }

    click(u"cmdNAtleet"_qs);
    typeInto(athletes, 2, 0, u"Piet"_qs);
    typeInto(athletes, 2, 3, u"-5"_qs);
    click(u"cmdAE"_qs); // the English screen says it in English
    {
        test::MessageAnswers answers;
        click(u"cmdStoor0"_qs);
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_EQ(answers.texts[0], u"Piet was not saved: the age \"-5\" is not a whole number from 5 to 94."_qs);
    }
    // Without a name the message says which athlete it means.
    typeInto(athletes, 2, 0, QString());
    {
        // The refused age still stands in the row. With the name gone, the same save therefore
        // runs into the same check and brings the other wording.
        test::MessageAnswers answers;
        click(u"cmdStoor0"_qs);
        EXPECT_EQ(
            answers.texts,
            QStringList{
                u"The athlete without a name was not saved: the age \"-5\" is not a whole number from 5 to 94."_qs});
    }
    // Neither attempt stored the second athlete, so the file ends with the one record it began
    // with.
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}), QStringList{u"Jan"_qs});
}

TEST_F(FormTest, SwitchingLanguageKeepsTicksAndRendersLettersAgain)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Grey"_qs, u"GR"_qs).athlete(1, 1, u"Anna"_qs, u"Smit"_qs, u"M"_qs, 12);
        // AtItems sets the most events an athlete may have, here 1. Two ticks go over it, which
        // turns the count red with a warning but does not stop the save further down from writing
        // both.
        b.settings(u"AtItems"_qs, 1).item(1, 4).item(2, 5);
    }
    open(Language::Afrikaans);
    find<QTabWidget>(u"tabVoor"_qs)->setCurrentIndex(1);
    ui::Grid *athletes = grid(u"flxAtleet"_qs);
    EntryGrid *items = find<EntryGrid>(u"flxItems0"_qs);
    ASSERT_EQ(athletes->rows(), 2);
    // The file has M for female. At the age of 12 the screen shows D in Afrikaans and G in
    // English, so the letter depends on language and age and cannot be stored as it is seen.
    EXPECT_EQ(athletes->textMatrix(1, 2), u"D"_qs);
    EXPECT_EQ(items->horizontalHeaderItem(1)->text(), u"Item"_qs);
    clickCell(items, 1, 1);
    clickCell(items, 2, 1);
    EXPECT_EQ(label(u"lblItm"_qs), u"Items: 2 - Oorskry die maksimum!"_qs);
    EXPECT_EQ(find<QLabel>(u"lblItm"_qs)->palette().color(QPalette::WindowText), QColor(Qt::red));

    click(u"cmdAE"_qs);
    EXPECT_EQ(athletes->textMatrix(1, 2), u"G"_qs);
    EXPECT_EQ(items->textMatrix(1, 1), u"100m  G-12"_qs);
    EXPECT_EQ(items->horizontalHeaderItem(1)->text(), u"Event"_qs);
    // Neither tick is in the file yet. A language switch that simply filled the grid from the file
    // again would lose them here.
    EXPECT_EQ(items->textMatrix(1, 16), u"x"_qs);
    EXPECT_EQ(label(u"lblItm"_qs), u"Events: 2 - Exceed the maximum!"_qs);

    // Saved on the English screen: "G" stores "M".
    click(u"cmdStoor0"_qs);
    // The screen's G has to be turned back into the file's M. Storing the letter as shown would
    // leave a code that the Afrikaans screen does not use at all.
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"SM"_qs}), QStringList{u"M"_qs});
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Tnom"_qs, u"PB1"_qs}), (QStringList{u"4|0"_qs, u"5|0"_qs}));
}

// The event cell of a line whose stored row holds a result is coloured, so the official sees why it
// cannot be unticked; the line beside it, entered without a result, is not.
TEST_F(FormTest, AnEventWithAResultIsColouredAndTheOneWithoutIsNot)
{
    {
        test::MeetingBuilder b(meeting());
        // The builder returns the number that entries go by, so the entries below need not spell
        // out 1001.
        const long long anna = b.team(1, u"Grey"_qs, u"GR"_qs).athlete(1, 1, u"Anna"_qs, u"Smit"_qs, u"M"_qs, 12);
        // The long jump gets a result of 4.12 and the 100m gets none. That one difference decides
        // both the colour and whether the line can be unticked.
        b.item(1, 4).item(2, 5).entry(anna, 4).entry(anna, 5, 0, 4.12, 1);
    }
    open(Language::Afrikaans);
    find<QTabWidget>(u"tabVoor"_qs)->setCurrentIndex(1);
    EntryGrid *items = find<EntryGrid>(u"flxItems0"_qs);
    ASSERT_EQ(items->textMatrix(2, 1), u"Verspring  D-12"_qs);
    const QColor marked(255, 180, 180);
    for (int row = 1; row <= 2; ++row) {
        EXPECT_EQ(items->textMatrix(row, 16), u"x"_qs) << "row " << row;
        // Comparing two truth values covers both directions at once: on row 2 the cell must have
        // the colour, on row 1 it must not.
        EXPECT_EQ(items->item(row - 1, 2)->background().color() == marked, row == 2) << "row " << row;
    }
    // The event with a result cannot be unticked; the other can.
    EXPECT_EQ(label(u"lblItm"_qs), u"Items: 2"_qs);
    clickCell(items, 2, 1);
    EXPECT_EQ(items->textMatrix(2, 16), u"x"_qs);
    EXPECT_EQ(label(u"lblItm"_qs), u"Items: 2"_qs);
    // The refused click must leave no trace either. If it counted as a change, leaving this
    // athlete would bring up the question about unsaved work with nothing to save.
    EXPECT_FALSE(m_form->athleteDirty());
    clickCell(items, 1, 1);
    EXPECT_TRUE(items->textMatrix(1, 16).isEmpty());
    EXPECT_EQ(label(u"lblItm"_qs), u"Items: 1"_qs);
}

// The best-performance cell fills from the left by how far the line was touched: whole for a stored
// entry, more for a tick than for an untick, and nothing on an untouched line, whose rows alternate.
TEST_F(FormTest, TheBestPerformanceCellFillsByWhatWasDoneToTheLine)
{
    {
        test::MeetingBuilder b(meeting());
        const long long anna = b.team(1, u"Grey"_qs, u"GR"_qs).athlete(1, 1, u"Anna"_qs, u"Smit"_qs, u"M"_qs, 12);
        b.item(1, 4).item(2, 5).entry(anna, 4);
    }
    open(Language::Afrikaans);
    find<QTabWidget>(u"tabVoor"_qs)->setCurrentIndex(1);
    EntryGrid *items = find<EntryGrid>(u"flxItems0"_qs);
    ASSERT_EQ(items->textMatrix(2, 1), u"Verspring  D-12"_qs);
    // Puts a cell's background into words, so that one text comparison covers it: none for no
    // brush, the colour's name for a plain one, and for a gradient its first colour, the position
    // of the second stop and its last colour.
    const auto fill = [&](int row, int col) {
        const QBrush b = items->item(row - 1, col)->background();
        if (b.style() == Qt::NoBrush)
            return u"none"_qs;
        if (const QGradient *g = b.gradient()) {
            const QGradientStops stops = g->stops();
            // The second stop's position is how far the mark reaches from the left, as a share of
            // the width. A tick gives 0.6 and an untick 0.3, as checked below.
            return u"%1 to %2 then %3"_qs.arg(stops.first().second.name(), QString::number(stops[1].first),
                                              stops.last().second.name());
        }
        return b.color().name();
    };
    const QString mark = u"#ffb4b4"_qs, alternate = u"#c0ffc0"_qs;
    // Row 1 has a stored entry and is marked over its whole width. Row 2 is untouched and shows
    // just the green of the alternating rows, in both of the columns looked at.
    EXPECT_EQ(fill(1, 0), mark);
    EXPECT_EQ(fill(2, 0), alternate);
    EXPECT_EQ(fill(1, 1), u"none"_qs);
    EXPECT_EQ(fill(2, 1), alternate);

    clickCell(items, 2, 1);
    // The mark covers the left 0.6 of the cell and the row's own green goes on behind it, so the
    // alternating pattern stays visible to the right.
    EXPECT_EQ(fill(2, 0), mark + u" to 0.6 then "_qs + alternate);
    clickCell(items, 1, 1);
    // Row 1 is not one of the green rows, so the part beyond 0.3 is white. Unticking a stored
    // entry shortens the mark instead of removing it, since the entry is still on file until the
    // save.
    EXPECT_EQ(fill(1, 0), mark + u" to 0.3 then #ffffff"_qs);
    for (int row = 1; row <= 2; ++row)
        EXPECT_TRUE(items->item(row - 1, 0)->textAlignment() & Qt::AlignRight) << row;
    EXPECT_EQ(fill(1, 1), u"none"_qs);
    EXPECT_EQ(fill(2, 1), alternate);
}

// However a best performance is typed, the tick stays on a ticked event and comes on an unticked
// one; the save keeps the stored entry and writes both best performances.
enum class PbEdit { DoubleClick, F2, Typing };

// Runs one test body once for each way of getting into the best-performance cell. The ways differ
// in edit alone, so the expectations are the same whichever one was used.
class BestPerformanceEdit : public FormTest, public ::testing::WithParamInterface<PbEdit> {
protected:
    void edit(EntryGrid *items, int row, const QString &text)
    {
        switch (GetParam()) {
        case PbEdit::DoubleClick: {
            test::doubleClickCell(items, row, 0);
            QLineEdit *editor = test::shownCellEditor(items);
            ASSERT_NE(editor, nullptr) << "a double click opened no editor";
            // The keys are inserted into what the editor holds. With the old text selected the
            // first key replaces it; otherwise a second edit would be joined on to the first.
            editor->selectAll();
            QTest::keyClicks(editor, text);
            QTest::keyClick(editor, Qt::Key_Return);
            break;
        }
        case PbEdit::F2: ASSERT_TRUE(test::typeIntoCell(items, row, 0, text)); break;
        case PbEdit::Typing:
            items->setFocus();
            items->setCurrentDataRow(row, 1); // typing on the event's name writes its best performance
            test::typeAtFocus(items, text);
            // The first character typed on the grid opens an editor, and the focus moves there.
            // Return has to go to whatever has the focus by now; sent to the grid, it would not
            // commit the text.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            break;
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_P(BestPerformanceEdit, NeverUnticksAndTicksAnUntickedEvent)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Grey"_qs, u"GR"_qs).athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        // Event 1 is entered for the athlete and event 2 is only on the programme, which gives one
        // ticked line and one unticked line to edit.
        b.entry(1001, 1).item(1, 1).item(2, 2);
    }
    openActive(Language::Afrikaans);
    tabs()->setCurrentIndex(1);
    EntryGrid *items = find<EntryGrid>(u"flxItems0"_qs);
    ASSERT_EQ(items->rows(), 3);
    ASSERT_EQ(items->textMatrix(1, 16), u"x"_qs);
    ASSERT_EQ(items->textMatrix(2, 16), QString());

    edit(items, 1, u"12.5"_qs);
    // A fatal failure inside edit leaves only edit. This check ends the test as well, so that no
    // expectation is judged on a cell that was never edited.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(items->textMatrix(1, 16), u"x"_qs) << "editing the best performance unticked the event";
    EXPECT_EQ(items->textMatrix(1, 0), u"12.5"_qs);
    EXPECT_EQ(label(u"lblItm"_qs), u"Items: 1"_qs);

    edit(items, 2, u"5.10"_qs);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(items->textMatrix(2, 16), u"x"_qs) << "a best performance typed did not tick its event";
    EXPECT_EQ(items->textMatrix(2, 0), u"5.10"_qs);
    EXPECT_EQ(label(u"lblItm"_qs), u"Items: 2"_qs);

    // A click on the event's name still unticks and ticks.
    clickCell(items, 2, 1);
    EXPECT_EQ(items->textMatrix(2, 16), QString());
    clickCell(items, 2, 1);
    // Typed once more after the untick and the tick, so the save below has a best performance to
    // write whatever the two clicks did to the cell.
    typeInto(items, 2, 0, u"5.10"_qs);

    click(u"cmdStoor0"_qs);
    // Text and number are kept side by side: 5.10 typed stays 5.10 in PB1 and becomes 5.1 in PB2.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"PB1"_qs, u"PB2"_qs}),
              (QStringList{u"1001|1|12.5|12.5"_qs, u"1001|2|5.10|5.1"_qs}));
    EXPECT_EQ(label(u"lblItm"_qs), u"Items: 2"_qs);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, BestPerformanceEdit,
                         ::testing::Values(PbEdit::DoubleClick, PbEdit::F2, PbEdit::Typing),
                         [](const ::testing::TestParamInfo<PbEdit> &info) {
                             // GoogleTest builds the test's full name from this text and takes
                             // only letters, digits and underscores in it. The names make it
                             // possible to run or read off one way by itself.
                             return info.param == PbEdit::DoubleClick ? "DoubleClick"
                                 : info.param == PbEdit::F2           ? "F2"
                                                                      : "Typing";
                         });

TEST_F(FormTest, WithoutTheMeetingFileItSaysSoAndOffersNoEditing)
{
    {
        auto programs = m_folder.open(u"Kvd03.mdb"_qs);
        // The pointer leads to a folder and a file that do not exist, which is how the form comes
        // to have no meeting to open.
        db::writeMeetingFilePointer(*programs, m_folder.path() + u"elders"_qs, u"Weg.mdb"_qs);
    }
    // The answer has to be ready before open, since the box comes up while the form is opening and
    // would otherwise hold the test up.
    MessageAnswer answer(QMessageBox::Ok);
    open(Language::Afrikaans);
    ASSERT_FALSE(answer.texts.isEmpty());
    EXPECT_TRUE(answer.texts.first().contains(u"Weg.mdb"_qs));
    auto *tabs = find<QTabWidget>(u"tabVoor"_qs);
    // Both pages are disabled, so nothing can be typed that would have no file to go to. The form
    // itself still opens.
    EXPECT_FALSE(tabs->widget(0)->isEnabled());
    EXPECT_FALSE(tabs->widget(1)->isEnabled());
    EXPECT_TRUE(label(u"lblMeet"_qs).isEmpty());
}

TEST_F(FormTest, AMissingWordProcessorOrSpreadsheetProgramIsNamedAtStart)
{
    struct Case {
        const char *what;
        QString wp, sh; ///< program files in an empty folder; a Windows name leaves it to the desktop
        Language l;
        QStringList texts;
    };
    // The Afrikaans screen has a message for each program, and the English screen has one for
    // both. With both missing that makes two boxes in Afrikaans and one in English, as the cases
    // expect.
    const QString wpMissing = u"U Woordverwerker kan nie gevind word nie.  Stel dit reg met die 'Gids' opsie."_qs;
    const QString shMissing =
        u"U Sigbladverwerker kan nie gevind word nie.  Gebruik die 'Gids' opsie om dit op te stel."_qs;
    const QString english = u"Please set the path to your word/spreadsheet processor."_qs;
    const Case cases[] = {
        {"both missing", u"woord"_qs, u"sigblad"_qs, Language::Afrikaans, {wpMissing, shMissing}},
        {"word processor only", u"woord"_qs, u"Excel.exe"_qs, Language::Afrikaans, {wpMissing}},
        {"spreadsheet only", u"Winword.exe"_qs, u"sigblad"_qs, Language::Afrikaans, {shMissing}},
        {"both, in English once", u"woord"_qs, u"sigblad"_qs, Language::English, {english}},
        {"left to the desktop", u"Winword.exe"_qs, u"Excel.exe"_qs, Language::Afrikaans, {}},
    };
    for (const Case &c : cases) {
        {
            auto paths = m_folder.open(u"Kvd07.mdb"_qs);
            // The condition picks the table's first row, so one row is changed however many there
            // are. Both folders point to a place that does not exist, and the program names decide
            // the outcome of each case.
            paths->exec(u"UPDATE Paths SET WP = ?, Word = ?, SH = ?, Excel = ? "
                        "WHERE rowid = (SELECT MIN(rowid) FROM Paths)"_qs,
                        {c.wp, m_folder.path() + u"geen"_qs, c.sh, m_folder.path() + u"geen"_qs});
        }
        // Made before open because the boxes come up at the start. It stays alive through the
        // language switch, so that a box raised there would be counted too.
        test::MessageAnswers answers;
        open(c.l);
        EXPECT_EQ(answers.texts, c.texts) << c.what;
        click(u"cmdAE"_qs); // a language switch checks nothing again
        // The list goes on growing with every box, so an unchanged size after the switch means
        // that no further one appeared.
        EXPECT_EQ(answers.texts.size(), c.texts.size()) << c.what;
        m_form.reset();
    }
}

// Edit opens a saved document in the word processor: a missing program or a document not made yet is said.
TEST_F(FormTest, EditNamesAMissingWordProcessorOrADocumentNotMadeYet)
{
    // Writes the word processor's name and folder. The spreadsheet is set to a Windows name, which
    // keeps its own check quiet, so that any message is about the word processor.
    const auto setPaths = [&](const QString &folder, const QString &program) {
        auto paths = m_folder.open(u"Kvd07.mdb"_qs);
        paths->exec(u"UPDATE Paths SET WP = ?, Word = ?, SH = 'Excel.exe' "
                    "WHERE rowid = (SELECT MIN(rowid) FROM Paths)"_qs,
                    {program, folder});
    };
    // Presses a button and returns the one message it brought. value(0) gives an empty text where
    // there was none, so the comparison fails instead of reading past the end of the list.
    const auto edit = [&](const char16_t *button) {
        test::MessageAnswers told;
        find<QPushButton>(QString::fromUtf16(button))->click(); // on a tab or frame not shown
        EXPECT_EQ(told.texts.size(), 1) << QString::fromUtf16(button).toStdString();
        return told.texts.value(0);
    };
    test::MeetingBuilder(meeting()).team(1, u"Alpha"_qs, u"A"_qs).item(1, 1);
    setPaths(m_folder.path() + u"geen"_qs, u"woord"_qs);
    {
        // Opening the form with the word processor missing brings a box of its own. This object
        // takes it, and its scope ends before the messages of the edit buttons are counted.
        test::MessageAnswers atStart;
        open(Language::Afrikaans);
    }
    EXPECT_EQ(edit(u"cmdEdit"), u"U Woordverwerker kan nie gevind word nie.  Stel dit reg met die 'Gids' opsie."_qs);
    EXPECT_EQ(edit(u"cmdSEdit"), u"U Woordverwerker kan nie gevind word nie.  Stel dit reg met die 'Gids' opsie."_qs);
    // This button words the second half differently, speaking of setting the program up instead of
    // putting it right, so its text is compared separately.
    EXPECT_EQ(edit(u"cmdWord"),
              u"U Woordverwerker kan nie gevind word nie.  Gebruik die 'Gids' opsie om dit op te stel."_qs);
    m_form.reset();

    // With /bin/true as the program the first check is passed, and what remains to be reported is
    // that the document has not been made.
    setPaths(u"/bin"_qs, u"true"_qs);
    open(Language::English);
    const QString draw = edit(u"cmdEdit");
    // Only the beginning and the end are compared, because the document's name stands between them
    // and is not fixed by this test.
    EXPECT_TRUE(draw.startsWith(u"There is no document "_qs)) << draw.toStdString();
    EXPECT_TRUE(draw.endsWith(u".doc yet: display a sheet first."_qs)) << draw.toStdString();
    for (const char16_t *button : {u"cmdSEdit", u"cmdWord"}) {
        const QString said = edit(button);
        EXPECT_TRUE(said.startsWith(u"There is no document "_qs)) << said.toStdString();
        EXPECT_TRUE(said.endsWith(u".doc yet: display it first."_qs)) << said.toStdString();
    }
}

TEST_F(FormTest, DeletingATeamLeavesNothingThatBringsItBack)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs).team(2, u"Beta"_qs, u"B"_qs).item(1, 3);
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.athlete(2, 1, u"Piet"_qs, u"Botha"_qs, u"S"_qs, 12);
        // Both teams are entered for the relay, and Alpha's athlete also has an entry. The
        // deletion therefore has to reach three tables besides the list on the screen.
        b.entry(1001, 1).relay(1, 3).relay(2, 3);
    }
    open(Language::Afrikaans);
    ui::Grid *teams = grid(u"flxSpan1"_qs);
    clickCell(teams, 1, 0); // Alpha
    {
        MessageAnswer yes(QMessageBox::Yes);
        click(u"cmdSSkraap"_qs);
        EXPECT_EQ(yes.texts, QStringList{u"Moet Alpha en alle atlete van die span geskraap word?"_qs});
    }
    // The form goes on to the next team by itself. The team list then has its header and Beta, and
    // the athletes tab has to show Beta's athlete without being visited.
    EXPECT_EQ(m_form->currentTeam(), 2);
    EXPECT_EQ(teams->rows(), 2);
    EXPECT_EQ(grid(u"flxAtleet"_qs)->textMatrix(1, 0), u"Piet"_qs);
    // Saves now concern Beta only.
    click(u"cmdSStoor"_qs);
    // Both saves write what the form currently holds. A number, a tick or an athlete row left over
    // from Alpha would put that team's rows back into the file.
    click(u"cmdStoor0"_qs);
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Nommer"_qs}), QStringList{u"2"_qs});
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs}), QStringList{u"2"_qs});
    EXPECT_TRUE(dump(u"AtlD37"_qs, {u"Nommer"_qs}).isEmpty());
}

TEST_F(FormTest, MarkingTeamsAndSettingRatiosSayWhatTheyDidOnTheStatusLine)
{
    {
        // Alpha six entries, Beta twelve: by team size Beta gets a ratio of 2.
        test::MeetingBuilder b(meeting());
        // The ratio starts at 3 for both teams, a value neither button gives, so each expected
        // result must have been written by the button.
        b.team(1, u"Alpha"_qs, u"A"_qs, 3).team(2, u"Beta"_qs, u"B"_qs, 3);
        for (int i = 1; i <= 6; ++i)
            b.entry(1000 + i, 1).entry(2000 + i, 1).entry(2000 + i, 2);
    }
    // Reads the ratios from the file, because the status line alone would not show that anything
    // was stored.
    const auto ratios = [&] { return dump(u"AtlD20"_qs, {u"Nommer"_qs, u"Vrgee"_qs}); };
    const struct {
        Language language;
        const char16_t *marked, *unmarked, *bySize, *one;
        const char16_t *markCaption, *removeCaption; ///< what the button offers next
    } cases[] = {
        {Language::Afrikaans, u"Al 2 spanne is gemerk.", u"Die merke van al 2 spanne is verwyder.",
         u"Die voorgee van 2 spanne is volgens hul grootte gestel in Kvd00.mdb; spanne met 'n voorgee bo 1: 1.",
         u"Die voorgee van al 2 spanne is in Kvd00.mdb op 1 gestel.", u"&Merk", u"Verwyder &Merke"},
        {Language::English, u"All 2 teams are marked.", u"The marks of all 2 teams were removed.",
         u"The ratio of 2 teams was set by their size in Kvd00.mdb; teams with a ratio above 1: 1.",
         u"The ratio of all 2 teams was set to 1 in Kvd00.mdb.", u"&Mark", u"Re&move"},
    };
    for (const auto &c : cases) {
        openActive(c.language);
        // The ratio buttons keep their own width; the room left over stays beside them.
        for (const char16_t *name : {u"cmdVgee1", u"cmdVgeeA"}) {
            const auto *b = find<QPushButton>(QString::fromUtf16(name));
            EXPECT_EQ(b->width(), b->sizeHint().width()) << QString::fromUtf16(name).toStdString();
        }
        // The button is looked up once and kept: its caption changes with each press, and the
        // checks below follow that one button through both captions.
        auto *markButton = find<QPushButton>(u"cmdSMerk"_qs);
        EXPECT_EQ(markButton->text(), QString::fromUtf16(c.markCaption));
        click(u"cmdSMerk"_qs);
        EXPECT_EQ(label(u"lblStatus"_qs), QString::fromUtf16(c.marked));
        EXPECT_EQ(grid(u"flxSpan1"_qs)->textMatrix(2, 2), u"x"_qs);
        EXPECT_EQ(markButton->text(), QString::fromUtf16(c.removeCaption)) << "the button now takes the marks off";
        // The marks go by the same key as they came (a letter of its own, not one a caption shares).
        grid(u"flxSpan1"_qs)->setFocus();
        // The key goes to the grid and not to the button, so it is the shortcut that has to find
        // the command.
        QTest::keyClick(grid(u"flxSpan1"_qs), Qt::Key_M, Qt::AltModifier);
        QTest::qWait(200); // a button's key clicks once its press has been shown
        EXPECT_EQ(label(u"lblStatus"_qs), QString::fromUtf16(c.unmarked));
        EXPECT_EQ(grid(u"flxSpan1"_qs)->textMatrix(2, 2), QString());
        EXPECT_EQ(markButton->text(), QString::fromUtf16(c.markCaption));
        click(u"cmdVgeeA"_qs);
        EXPECT_EQ(label(u"lblStatus"_qs), QString::fromUtf16(c.bySize));
        // Twelve entries against six make 2.0 for Beta, and Alpha has 1.0. One ratio lies above 1,
        // which is the 1 that the status line counts.
        EXPECT_EQ(ratios(), (QStringList{u"1|1.0"_qs, u"2|2.0"_qs}));
        click(u"cmdVgee1"_qs);
        EXPECT_EQ(label(u"lblStatus"_qs), QString::fromUtf16(c.one));
        // Both ratios end at 1.0, so in the second language the button that goes by size again has
        // something to change.
        EXPECT_EQ(ratios(), (QStringList{u"1|1.0"_qs, u"2|1.0"_qs}));
    }
}

// The mark button offers what its next press does: through a language switch it still takes the marks
// off; once the form is active again (back from the preview, say) it starts over at marking them.
TEST_F(FormTest, TheMarkButtonFollowsTheMarksAndStartsOverWhenTheFormIsActiveAgain)
{
    test::MeetingBuilder(meeting()).team(1, u"Alpha"_qs, u"A"_qs).team(2, u"Beta"_qs, u"B"_qs);
    openActive(Language::Afrikaans);
    auto *markButton = find<QPushButton>(u"cmdSMerk"_qs);
    click(u"cmdSMerk"_qs);
    ASSERT_EQ(markButton->text(), u"Verwyder &Merke"_qs);
    // The language is set directly, without a press of the button for it. The marks must survive,
    // and with them the caption that offers to take them off.
    m_form->setLanguage(Language::English);
    EXPECT_EQ(markButton->text(), u"Re&move"_qs);
    m_form->setLanguage(Language::Afrikaans);
    EXPECT_EQ(markButton->text(), u"Verwyder &Merke"_qs);

    // A second top-level window takes the activation away. Activating the form afterwards is then
    // a real change of window, which is what makes the button start over.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    m_form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    EXPECT_EQ(markButton->text(), u"&Merk"_qs);
    EXPECT_EQ(grid(u"flxSpan1"_qs)->textMatrix(2, 2), u"x"_qs) << "the marks stay";
    // The caption is back at marking, so this press marks all teams although both carry a mark
    // already. Had the button kept its old state, the marks would have been taken off.
    click(u"cmdSMerk"_qs);
    EXPECT_EQ(label(u"lblStatus"_qs), u"Al 2 spanne is gemerk."_qs);
    EXPECT_EQ(grid(u"flxSpan1"_qs)->textMatrix(1, 2), u"x"_qs);
    EXPECT_EQ(markButton->text(), u"Verwyder &Merke"_qs);
}

TEST_F(FormTest, QuestionsAndCaptionsReadWithoutStrayBlanksOrMixedCapitals)
{
    test::MeetingBuilder(meeting()).team(1, u"Dawid"_qs, u"D"_qs).athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    open(Language::English);
    // A click in the list makes the team current, and the current team is the one the delete
    // button asks about.
    clickCell(grid(u"flxSpan1"_qs), 1, 0);
    {
        MessageAnswer no(QMessageBox::No);
        click(u"cmdSSkraap"_qs);
        // The text is compared as a whole, so a doubled blank or a capital in the wrong place
        // would fail it.
        EXPECT_EQ(no.texts, QStringList{u"Must Dawid and all its athletes be deleted?"_qs});
    }
    EXPECT_EQ(find<QPushButton>(u"cmdAlle"_qs)->text(), u"&All Events"_qs);
    EXPECT_EQ(find<QPushButton>(u"cmdPAll"_qs)->text(), u"All E&vents"_qs);
    m_form->setLanguage(Language::Afrikaans);
    EXPECT_EQ(grid(u"flxAtleet"_qs)->horizontalHeaderItem(8)->text(), u"ID"_qs);
    EXPECT_EQ(find<QRadioButton>(u"optImpOv1"_qs)->text(), u"&Vervang (Huidige data word verwyder)"_qs);
}

TEST_F(FormTest, ANewTeamDoesNotTakeTheRelaysOrDetailsOfTheTeamShownBefore)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs).item(1, 3).relay(1, 3);
    }
    // The colour is put on the one team in the file, so at opening its box is filled and there is
    // something to be cleared.
    meeting().exec(u"UPDATE AtlD20 SET Kleure = 'Rooi'"_qs);
    open(Language::Afrikaans);
    EXPECT_EQ(find<QLineEdit>(u"txtKleure"_qs)->text(), u"Rooi"_qs);
    // Alpha's colour and its relay tick are on the screen when the new row is made. Whatever is
    // not cleared here would be stored as the new team's own.
    click(u"cmdNSpan"_qs);
    EXPECT_TRUE(find<QLineEdit>(u"txtKleure"_qs)->text().isEmpty());
    ui::Grid *teams = grid(u"flxSpan1"_qs);
    typeInto(teams, 2, 0, u"Beta"_qs);
    typeInto(teams, 2, 1, u"B"_qs);
    click(u"cmdSStoor"_qs);
    // Only Alpha's relay is on file, so the tick did not travel to team 2.
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs}), QStringList{u"1"_qs});
    // The emptied box is stored as an empty text. A column that was never written shows as <null>
    // in dump, as the test of a team saved on the way has it.
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Nommer"_qs, u"Kleure"_qs}), (QStringList{u"1|Rooi"_qs, u"2|"_qs}));
}

TEST_F(FormTest, RegisterAllRelaysAsksFirst)
{
    {
        test::MeetingBuilder b(meeting());
        // Events 3 and 6 are both relays, so registering everything means two entries for each of
        // the two teams.
        b.team(1, u"Alpha"_qs, u"A"_qs).team(2, u"Beta"_qs, u"B"_qs).item(1, 3).item(2, 6);
    }
    open(Language::English);
    {
        MessageAnswer no(QMessageBox::No);
        click(u"cmdAflos"_qs);
        EXPECT_EQ(no.texts.size(), 1);
    }
    EXPECT_TRUE(dump(u"AtlD28"_qs, {u"Nommer"_qs}).isEmpty());
    {
        MessageAnswer yes(QMessageBox::Yes);
        click(u"cmdAflos"_qs);
    }
    // Two teams times two relays on the programme. After No the table was still empty, so all four
    // come from this press.
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs}).size(), 4);
    // The relay grid shows the current team's new entries.
    EntryGrid *relays = find<EntryGrid>(u"flxItems1"_qs);
    // The grid on the screen was filled before the entries existed. It has to be read again, or
    // the next save would go by ticks that are out of date.
    EXPECT_EQ(relays->textMatrix(rowWith(relays, 12, u"3"_qs), 16), u"x"_qs);
}

TEST_F(FormTest, RegAlleAsksWithTheCountsAndPickingATeamDoesNotMarkIt)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs).team(2, u"Beta"_qs, u"B"_qs).item(1, 3).item(2, 6).relay(1, 6);
    }
    // A heat and a lane make this an entry that has been drawn. Such entries are counted apart in
    // the question and are kept unless the user says Yes.
    meeting().exec(u"UPDATE AtlD28 SET Been = 1, Baan = 2"_qs);
    open(Language::Afrikaans);
    // The form starts in Afrikaans and switches at the end of each pass, so after two passes it is
    // in Afrikaans again for the messages further down.
    for (const QString &said : {u"Geen span is gemerk nie. Merk die spanne in die merkkolom of met Merk."_qs,
                                u"No team is marked. Mark the teams in the mark column or with Mark."_qs}) {
        test::MessageAnswers told; // nothing marked yet
        click(u"cmdRegAfl"_qs);
        EXPECT_EQ(told.texts, QStringList{said});
        click(u"cmdAE"_qs);
    }
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Tnom"_qs}), QStringList{u"1|6"_qs});
    ui::Grid *teams = grid(u"flxSpan1"_qs);
    // A click on the name or the abbreviation picks the team. The mark has a column of its own,
    // column 2, and these two clicks must leave it empty.
    clickCell(teams, 1, 0);
    clickCell(teams, 2, 1);
    EXPECT_EQ(m_form->currentTeam(), 2);
    EXPECT_NE(teams->textMatrix(1, 2), u"x"_qs);
    EXPECT_NE(teams->textMatrix(2, 2), u"x"_qs);
    clickCell(teams, 1, 2);
    clickCell(teams, 2, 2);
    EXPECT_EQ(teams->textMatrix(1, 2), u"x"_qs);
    EXPECT_EQ(teams->textMatrix(2, 2), u"x"_qs);

    // Beta is shown: relay 3 ticked, relay 6 not, so Alpha's drawn entry in 6 would go.
    EntryGrid *relays = find<EntryGrid>(u"flxItems1"_qs);
    clickCell(relays, rowWith(relays, 12, u"3"_qs), 1);
    const QStringList before = dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Tnom"_qs});
    {
        MessageAnswer cancel(QMessageBox::Cancel);
        click(u"cmdRegAfl"_qs);
        ASSERT_EQ(cancel.texts.size(), 1);
        // Relay 3 is ticked and neither marked team has it, so 2 entries are added. No undrawn
        // entry has to go, which gives the 0; Alpha's drawn entry in relay 6 is mentioned by
        // itself as 1 more.
        EXPECT_TRUE(cancel.texts[0].contains(u"vir 2 gemerkte spanne in: 2 inskrywings word bygevoeg en 0"_qs));
        EXPECT_TRUE(cancel.texts[0].contains(u"Nog 1 inskrywings"_qs));
    }
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Tnom"_qs}), before);
    {
        // The three answers differ: Cancel does nothing at all, No registers but keeps the drawn
        // entry, and Yes takes the drawn entry out as well.
        MessageAnswer no(QMessageBox::No);
        click(u"cmdRegAfl"_qs);
    }
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Been"_qs}),
              (QStringList{u"1|6|1"_qs, u"1|3|0"_qs, u"2|3|0"_qs}));
    {
        MessageAnswer yes(QMessageBox::Yes); // the drawn entry goes too
        click(u"cmdRegAfl"_qs);
        ASSERT_EQ(yes.texts.size(), 1);
        // The additions were made in the round before, so both counts are 0 now and the drawn
        // entry is all that is left to decide on.
        EXPECT_TRUE(yes.texts[0].contains(u"0 inskrywings word bygevoeg en 0"_qs)) << yes.texts[0].toStdString();
    }
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Been"_qs}), (QStringList{u"1|3|0"_qs, u"2|3|0"_qs}));
}

// Where yes removes entries, an official's Enter keeps them.
TEST_F(FormTest, EnterOnRegAlleRegistersOnlyWhereNoEntryIsRemoved)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs).team(2, u"Beta"_qs, u"B"_qs).item(1, 3).item(2, 6).relay(1, 6);
    }
    open(Language::Afrikaans);
    ui::Grid *teams = grid(u"flxSpan1"_qs);
    clickCell(teams, 1, 2);
    clickCell(teams, 2, 2);
    // Clicking the name last makes Beta the team on the screen, whose ticks are the ones given to
    // the marked teams.
    clickCell(teams, 2, 0);
    EntryGrid *relays = find<EntryGrid>(u"flxItems1"_qs);
    const auto pressEnter = [&] {
        // Return is sent to the box itself instead of picking a button, so the result shows which
        // button the form made the default.
        test::WhenModalOpens<QMessageBox> enter([](QMessageBox *box) { QTest::keyClick(box, Qt::Key_Return); });
        click(u"cmdRegAfl"_qs);
    };
    // Beta shows relay 3 ticked and 6 not: Alpha's entry in 6, without a heat or lane, would go.
    clickCell(relays, rowWith(relays, 12, u"3"_qs), 1);
    const QStringList before = dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Tnom"_qs});
    pressEnter();
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Tnom"_qs}), before);
    // With 6 ticked too nothing is removed, and Enter registers.
    clickCell(relays, rowWith(relays, 12, u"6"_qs), 1);
    pressEnter();
    // Two teams with both relays make four entries. Alpha's relay 6 was there before and the other
    // three are added by Enter.
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Tnom"_qs}).size(), 4);
}

TEST_F(FormTest, ACorrectedAgeOffersToRemoveTheOldGroupsEntries)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs).athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        // The 100m has no result and the long jump has 5.2. One entry may therefore be removed and
        // the other has to stay, which gives the question its two lists.
        b.entry(1001, 1).entry(1001, 2, 0, 5.2);
    }
    open(Language::Afrikaans);
    find<QTabWidget>(u"tabVoor"_qs)->setCurrentIndex(1);
    ui::Grid *athletes = grid(u"flxAtleet"_qs);
    // At 13 the athlete no longer belongs to the events of 12. The new age is only in the grid so
    // far; the save is what raises the question.
    typeInto(athletes, 1, 3, u"13"_qs);
    {
        MessageAnswer cancel(QMessageBox::Cancel);
        click(u"cmdStoor0"_qs);
        ASSERT_EQ(cancel.texts.size(), 1);
        EXPECT_TRUE(cancel.texts[0].contains(u"pas nie meer nie:\n100m  S-12"_qs));
        EXPECT_TRUE(cancel.texts[0].contains(u"bly staan:\nVerspring  S-12"_qs));
    }
    // Cancel stops the whole save, the new age included, and not just the removal of entries.
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Oud"_qs}), QStringList{u"12"_qs});
    {
        MessageAnswer no(QMessageBox::No); // saves the athlete and keeps the entries
        click(u"cmdStoor0"_qs);
        EXPECT_EQ(no.texts.size(), 1);
    }
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Oud"_qs}), QStringList{u"13"_qs});
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Tnom"_qs}), (QStringList{u"1"_qs, u"2"_qs}));
    // The entries kept by No are still those of the group of 12, so the next change of age brings
    // the same question again.
    typeInto(athletes, 1, 3, u"14"_qs);
    {
        MessageAnswer yes(QMessageBox::Yes);
        click(u"cmdStoor0"_qs);
        EXPECT_EQ(yes.texts.size(), 1);
    }
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Oud"_qs}), QStringList{u"14"_qs});
    // Yes takes out the entry without a result. The long jump with its 5.2 stays even so.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Tnom"_qs}), QStringList{u"2"_qs});
    // Only entries with results left: the user is told they stay, and the athlete is saved.
    typeInto(athletes, 1, 3, u"15"_qs);
    {
        test::MessageAnswers told;
        click(u"cmdStoor0"_qs);
        // The list of entries that could be removed is empty this time, which leaves the blank
        // line in the middle of the text. Nothing remains to be decided, so the box just informs
        // and the save goes on.
        EXPECT_EQ(told.texts,
                  QStringList{u"Jan Smit se geslag of ouderdom het verander. Hierdie inskrywings pas nie "
                              u"meer nie:\n\nHierdie inskrywings het uitslae en bly staan:\n"
                              u"Verspring  S-12"_qs});
    }
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Oud"_qs}), QStringList{u"15"_qs});
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Tnom"_qs}), QStringList{u"2"_qs});
}

TEST_F(FormTest, AnAthleteWithAResultIsNotDeletedAndOneWithoutIsAskedAbout)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs);
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.athlete(1, 2, u"Piet"_qs, u"Nel"_qs, u"S"_qs, 12);
        b.entry(1001, 1, 0, 12.5, 1).entry(1002, 1);
    }
    open(Language::English);
    tabs()->setCurrentIndex(1);
    ui::Grid *athletes = grid(u"flxAtleet"_qs);
    // The rows are looked up by first name, so the test does not depend on the order in which the
    // grid lists the athletes.
    clickCell(athletes, rowWith(athletes, 0, u"Jan"_qs), 0);
    {
        test::MessageAnswers told;
        click(u"cmdSkraap0"_qs);
        EXPECT_EQ(told.texts, QStringList{u"Jan Smit has results and can not be deleted."_qs});
    }
    clickCell(athletes, rowWith(athletes, 0, u"Piet"_qs), 0);
    {
        test::MessageAnswers no({QMessageBox::No});
        click(u"cmdSkraap0"_qs);
        EXPECT_EQ(no.texts, QStringList{u"Must Piet Nel be deleted?"_qs});
    }
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}), (QStringList{u"Jan"_qs, u"Piet"_qs}));
    // Neither the refused deletion nor the No may touch the entries, so both tables are compared
    // after the two of them.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs}), (QStringList{u"1001"_qs, u"1002"_qs}));
    {
        test::MessageAnswers yes({QMessageBox::Yes});
        click(u"cmdSkraap0"_qs);
        EXPECT_EQ(yes.texts.size(), 1);
    }
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}), QStringList{u"Jan"_qs});
    // The entries go together with the athlete. One left behind would have a number that belongs
    // to nobody, and could pass to whoever is given that number next.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs}), QStringList{u"1001"_qs});
    ASSERT_EQ(athletes->rows(), 2);
    EXPECT_EQ(athletes->textMatrix(1, 0), u"Jan"_qs);
}

TEST_F(FormTest, TheParticipatingTeamsOpenInThePreview)
{
    {
        // The first name contains the very sign that separates the columns in the page's text, so
        // the name has to come through whole and not be taken for two columns.
        test::MeetingBuilder b(meeting());
        b.team(1, u"Beta | Bees"_qs, u"B"_qs).team(2, u"Alpha"_qs, u"A"_qs);
    }
    meeting().exec(u"UPDATE AtlD20 SET Kleure = 'Blou', Bestuurder = 'Mev. Nel' WHERE Nommer = 2"_qs);
    open(Language::Afrikaans);
    click(u"cmdPItms"_qs);
    ui::PreviewForm *preview = m_form->preview();
    ASSERT_TRUE(preview->isVisible());
    const QString text = preview->document()->pageText(0);
    EXPECT_TRUE(text.contains(u"Deelnemende spanne."_qs));
    EXPECT_TRUE(text.contains(u"Naam | Afkort | Kleure | Bestuurder"_qs));
    // Alpha has the higher number and still comes first, so the list is ordered by name and not by
    // number.
    EXPECT_LT(text.indexOf(u"Alpha | A | Blou | Mev. Nel"_qs), text.indexOf(u"Beta | Bees | B"_qs));
}

TEST_F(FormTest, MovingAnAthleteTakesTwoClicksAndListsItInTheNewTeam)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs).team(2, u"Beta"_qs, u"B"_qs);
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        // Team 2 already has an athlete with number 4, so the one moved in is given 5. That shows
        // that the number follows the highest one there and is not kept from the old team.
        b.athlete(2, 4, u"Piet"_qs, u"Botha"_qs, u"S"_qs, 12);
        b.entry(1001, 1, 0, 12.3, 1);
    }
    open(Language::English);
    find<QTabWidget>(u"tabVoor"_qs)->setCurrentIndex(1);
    auto *move = find<QPushButton>(u"cmdTeamMove"_qs);
    clickCell(grid(u"flxAtleet"_qs), 1, 0);
    {
        // No leaves the button as it was: the next click asks again.
        MessageAnswer no(QMessageBox::No);
        click(u"cmdTeamMove"_qs);
    }
    EXPECT_EQ(move->text(), u"&Team->"_qs);
    EXPECT_FALSE(find<QFrame>(u"fraSkuif"_qs)->isVisible());
    {
        MessageAnswer yes(QMessageBox::Yes);
        click(u"cmdTeamMove"_qs);
        EXPECT_EQ(yes.texts, QStringList{u"Must Jan Smit be moved?"_qs});
    }
    // The first press asks and opens the frame, and the caption then offers the second step. The
    // second press, after a team has been picked, carries the move out.
    EXPECT_EQ(move->text(), u"->&Team"_qs);
    EXPECT_TRUE(find<QFrame>(u"fraSkuif"_qs)->isVisible());
    // Halfway through, the other language names the same next step.
    m_form->setLanguage(Language::Afrikaans);
    EXPECT_EQ(move->text(), u"->S&pan"_qs);
    m_form->setLanguage(Language::English);
    // While a move is open, picking a team names where the athlete is to go.
    clickCell(grid(u"flxSpan0"_qs), 2, 0); // Beta
    click(u"cmdTeamMove"_qs);
    EXPECT_EQ(move->text(), u"&Team->"_qs);
    EXPECT_FALSE(find<QFrame>(u"fraSkuif"_qs)->isVisible());
    ui::Grid *athletes = grid(u"flxAtleet"_qs);
    const int r = rowWith(athletes, 0, u"Jan"_qs);
    ASSERT_GT(r, 0);
    // Column 5 is the team and column 6 the number in it. Both have to change in the grid, since a
    // later save of this row goes by them.
    EXPECT_EQ(athletes->textMatrix(r, 5), u"2"_qs);
    EXPECT_EQ(athletes->textMatrix(r, 6), u"5"_qs);
    // The result went along under the new number: 2 times 1000 plus 5. No row is left under 1001.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs}), QStringList{u"2005|12.3"_qs});
    EXPECT_EQ(athletes->currentDataRow(), r) << "the cursor goes with the athlete to the new team";
    // The row reaches the moved record: saving it again changes nothing else.
    click(u"cmdStoor0"_qs);
    // There are still two records after saving the moved row again, so the save found the athlete
    // under the new team and number and did not add another.
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs, u"Naam"_qs}),
              (QStringList{u"2|5|Jan"_qs, u"2|4|Piet"_qs}));
}

TEST_F(FormTest, MovingToTheSameOrAFullTeamChangesNothingAndANewRowMovesAsItIs)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs).team(2, u"Beta"_qs, u"B"_qs).team(3, u"Gamma"_qs, u"G"_qs);
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.athlete(2, 4, u"Piet"_qs, u"Botha"_qs, u"S"_qs, 12);
        // Number 999 is the last a team can give, so with this one athlete the team already counts
        // as full.
        b.athlete(3, 999, u"Sarel"_qs, u"Nel"_qs, u"S"_qs, 12);
        b.entry(1001, 1);
    }
    const QStringList before = dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs, u"Naam"_qs});
    open(Language::English);
    tabs()->setCurrentIndex(1);
    ui::Grid *teams = grid(u"flxSpan0"_qs);
    ui::Grid *athletes = grid(u"flxAtleet"_qs);
    auto *move = find<QPushButton>(u"cmdTeamMove"_qs);
    // Goes through both steps of a move and returns the texts of all the boxes. The answers are
    // used in order, the first for the question whether to move. Whatever the outcome, the button
    // and the frame must be back as they were before.
    const auto moveTo = [&](const QString &team, const QString &athlete,
                            std::deque<QMessageBox::StandardButton> answers = {QMessageBox::Yes}) {
        clickCell(athletes, rowWith(athletes, 0, athlete), 0);
        test::MessageAnswers yes(std::move(answers));
        click(u"cmdTeamMove"_qs);
        clickCell(teams, rowWith(teams, 0, team), 0);
        click(u"cmdTeamMove"_qs);
        EXPECT_EQ(move->text(), u"&Team->"_qs);
        EXPECT_FALSE(find<QFrame>(u"fraSkuif"_qs)->isVisible());
        return yes.texts;
    };
    clickCell(teams, rowWith(teams, 0, u"Alpha"_qs), 0);
    EXPECT_EQ(moveTo(u"Alpha"_qs, u"Jan"_qs), QStringList{u"Must Jan Smit be moved?"_qs});
    // The room in the target team is looked at in the second step, so the user is asked first and
    // told afterwards that the team is full.
    EXPECT_EQ(moveTo(u"Gamma"_qs, u"Jan"_qs),
              (QStringList{u"Must Jan Smit be moved?"_qs,
                           u"The team already has 999 athletes. No further athlete can be added."_qs}));
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs, u"Naam"_qs}), before);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs}), QStringList{u"1001"_qs});

    // A new athlete whose saving is declined moves as a row, to be saved in the new team.
    clickCell(teams, rowWith(teams, 0, u"Alpha"_qs), 0);
    click(u"cmdNAtleet"_qs);
    typeInto(athletes, athletes->rows() - 1, 0, u"Kobus"_qs);
    typeInto(athletes, athletes->rows() - 1, 1, u"Kok"_qs);
    // Yes agrees to the move and Discard declines to store the new athlete first. The row must go
    // over as it stands and not be dropped along with the answer.
    const QStringList asked = moveTo(u"Beta"_qs, u"Kobus"_qs, {QMessageBox::Yes, QMessageBox::Discard});
    ASSERT_EQ(asked.size(), 2) << asked.join(u" / "_qs).toStdString();
    EXPECT_EQ(asked[0], u"Must Kobus Kok be moved?"_qs);
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs, u"Naam"_qs}), before);
    const int r = rowWith(athletes, 0, u"Kobus"_qs);
    ASSERT_GT(r, 0);
    EXPECT_EQ(athletes->currentDataRow(), r);
    EXPECT_EQ(athletes->textMatrix(r, 5), u"2"_qs);
    // Numbered for the new team while still only a row: Beta's highest is 4, so it shows 5, and
    // the save below stores it as 2|5.
    EXPECT_EQ(athletes->textMatrix(r, 6), u"5"_qs);
    click(u"cmdStoor0"_qs);
    EXPECT_TRUE(dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs, u"Naam"_qs}).contains(u"2|5|Kobus"_qs));
}

// Two results in one event and round are two people: the combine is refused, naming both and the event.
TEST_F(FormTest, CombiningTwoResultsOfOneEventIsRefusedWithTheNamesAndEvent)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs);
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.athlete(1, 2, u"Johan"_qs, u"Smit"_qs, u"S"_qs, 12);
        // Both have a result in event 1 at level 4, the round the messages call Uitdun and Heat. A
        // single entry cannot hold two results, so there is nothing the combine could keep without
        // losing one.
        b.entry(1001, 1, 4, 12.5, 1).entry(1002, 1, 4, 12.9, 2);
    }
    const QStringList before = dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs});
    for (const Language l : {Language::Afrikaans, Language::English}) {
        open(l);
        find<QTabWidget>(u"tabVoor"_qs)->setCurrentIndex(1);
        ui::Grid *athletes = grid(u"flxAtleet"_qs);
        clickCell(athletes, 1, 0);
        click(u"cmdKomb"_qs);
        clickCell(athletes, 2, 0);
        // Made only after both athletes have been chosen, so texts holds the boxes of the last
        // step alone.
        MessageAnswer ok(QMessageBox::Ok);
        click(u"cmdKVoltooi"_qs);
        EXPECT_EQ(ok.texts,
                  QStringList{l == Language::Afrikaans
                                  ? u"Jan Smit en Johan Smit het albei 'n uitslag in 100m S-12 (Uitdun). "
                                    u"Niks is gekombineer nie."_qs
                                  : u"Jan Smit and Johan Smit both have a result in 100m B-12 (Heat). "
                                    u"Nothing was combined."_qs});
        // The header and both athletes: the refusal must leave the grid as complete as the file,
        // which is compared after the loop.
        EXPECT_EQ(athletes->rows(), 3);
    }
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Nommer"_qs}), (QStringList{u"1"_qs, u"2"_qs}));
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs}), before);
}

TEST_F(FormTest, LinkingShowsTheMarkAndTheFirstNamesAtOnce)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs);
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        // The ages differ, and that is what turns the combine into a link: one person entered in
        // two age groups keeps two records that refer to each other.
        b.athlete(1, 2, u"Johan"_qs, u"Smit"_qs, u"S"_qs, 13);
    }
    open(Language::Afrikaans);
    find<QTabWidget>(u"tabVoor"_qs)->setCurrentIndex(1);
    ui::Grid *athletes = grid(u"flxAtleet"_qs);
    EXPECT_FALSE(find<QPushButton>(u"cmdOnt"_qs)->isEnabled()); // the first athlete is linked to nobody
    clickCell(athletes, 1, 0);
    click(u"cmdKomb"_qs);
    EXPECT_TRUE(find<QFrame>(u"fraKombi"_qs)->isVisible());
    clickCell(athletes, 2, 0);
    {
        MessageAnswer yes(QMessageBox::Yes);
        click(u"cmdKVoltooi"_qs);
        // One press brings four boxes in this order: a note that the ages do not match, two
        // questions and a note that it is done. They are answered Yes throughout.
        EXPECT_EQ(
            yes.texts,
            (QStringList{u"Verkeerde geslag of ouderdom."_qs, u"Is dit dieselfde atleet in twee ouderdomme?"_qs,
                         u"Die name verskil en die eerste naam sal gebruik word."_qs, u"Koppeling is gedoen."_qs}));
    }
    EXPECT_EQ(athletes->textMatrix(2, 0), u"Jan"_qs);
    // The star behind the surname marks a linked athlete. It belongs to the display and must not
    // reach the file, as the stored names below show.
    EXPECT_EQ(athletes->textMatrix(2, 1), u"Smit*"_qs);
    EXPECT_EQ(athletes->textMatrix(1, 1), u"Smit*"_qs);
    // Saving the second row keeps the link and its names.
    click(u"cmdStoor0"_qs);
    // Span holds the other one's number on either side: 1002 with the first record and 1001 with
    // the second.
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs, u"Van"_qs, u"Span"_qs}),
              (QStringList{u"Jan|Smit|1002"_qs, u"Jan|Smit|1001"_qs}));

    // Unlink follows the current row, reached by keys as by the mouse.
    athletes->setCurrentDataRow(2, 0);
    athletes->setFocus();
    QTest::keyClick(athletes, Qt::Key_Up);
    ASSERT_EQ(athletes->currentDataRow(), 1);
    EXPECT_TRUE(find<QPushButton>(u"cmdOnt"_qs)->isEnabled());
    clickCell(athletes, 1, 0);
    EXPECT_TRUE(find<QPushButton>(u"cmdOnt"_qs)->isEnabled());
    {
        MessageAnswer ok(QMessageBox::Ok);
        click(u"cmdOnt"_qs);
        EXPECT_EQ(ok.texts, QStringList{u"Ontkoppeling is gedoen."_qs});
    }
    EXPECT_EQ(athletes->textMatrix(1, 1), u"Smit"_qs);
    EXPECT_EQ(athletes->textMatrix(2, 1), u"Smit"_qs);
    // Unlinking one of the two clears the reference in both records; a one-sided link would still
    // show a star on the other athlete.
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Span"_qs}), (QStringList{u""_qs, u""_qs}));
    EXPECT_FALSE(find<QPushButton>(u"cmdOnt"_qs)->isEnabled());
}

// The tab opens on the first athlete's own events; two athletes sort; a new athlete takes the gender
// and age of the row above and the vest number after that row's.
TEST_F(FormTest, ATeamOpensOnItsFirstAthletesEventsAndANewAthleteFollowsTheRowAbove)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs);
        b.athlete(1, 1, u"Jan"_qs, u"Botha"_qs, u"S"_qs, 12);
        b.athlete(1, 2, u"Piet"_qs, u"Smit"_qs, u"S"_qs, 13);
    }
    // The vest numbers run against the surnames: the first has 5 and the second 1. Sorting by
    // either column then gives a different order.
    meeting().exec(u"UPDATE AtlD30 SET Bnom = CASE Nommer WHEN 1 THEN '5' ELSE '1' END"_qs);
    open(Language::Afrikaans);
    tabs()->setCurrentIndex(1);
    EntryGrid *items = find<EntryGrid>(u"flxItems0"_qs);
    ASSERT_GT(items->rows(), 1);
    EXPECT_EQ(items->textMatrix(1, 1), u"100m  S-12"_qs);
    // Two athletes sort too: by vest number, then back by surname.
    ui::Grid *athletes = grid(u"flxAtleet"_qs);
    const auto names = [&] { return athletes->textMatrix(1, 0) + u',' + athletes->textMatrix(2, 0); };
    // Column 4 is the vest number, so 1 comes before 5. Sorting by column 1 afterwards brings the
    // surnames back into order.
    athletes->setCurrentDataRow(1, 4);
    click(u"cmdSort"_qs);
    EXPECT_EQ(names(), u"Piet,Jan"_qs);
    athletes->setCurrentDataRow(1, 1);
    click(u"cmdSort"_qs);
    EXPECT_EQ(names(), u"Jan,Piet"_qs);
    click(u"cmdNAtleet"_qs);
    ASSERT_EQ(athletes->rows(), 4);
    // The last row is the athlete of 13 with vest number 1, which makes 13 and 1 + 1 = 2 for the
    // new one. Going by the first row would have given 12 and 6.
    EXPECT_EQ((QStringList{athletes->textMatrix(3, 2), athletes->textMatrix(3, 3), athletes->textMatrix(3, 4)}),
              (QStringList{u"S"_qs, u"13"_qs, u"2"_qs}));
    // The help button ends the second row of buttons.
    const auto place = [&](const char16_t *name) {
        auto *b = find<QPushButton>(QString::fromUtf16(name));
        // Positions are taken relative to the form, because the buttons' own coordinates count
        // from their parents and could not be compared otherwise.
        return QRect(b->mapTo(m_form.get(), QPoint(0, 0)), b->size());
    };
    EXPECT_EQ(place(u"cmdHelp1").top(), place(u"cmdVeelkamp").top());
    EXPECT_GT(place(u"cmdHelp1").left(), place(u"cmdVeelkamp").right());
    EXPECT_GT(place(u"cmdHelp1").top(), place(u"cmdSort").bottom());
    // A wider window gives its room to the last column, the ID.
    m_form->resize(1060, 660);
    // The new size reaches the columns through the event queue, so the events are worked off
    // before a width is read.
    QApplication::processEvents();
    const int id = athletes->columnWidth(8);
    m_form->resize(1700, 900);
    QApplication::processEvents();
    // The window grows by 640. Asking for more than 100 of it in the last column shows where the
    // room goes without fixing an exact width.
    EXPECT_GT(athletes->columnWidth(8), id + 100);
}

TEST_F(FormTest, CombiningAGirlWithABoySaysSoAndAsksNothingMore)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs);
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.athlete(1, 2, u"Anna"_qs, u"Smit"_qs, u"M"_qs, 12);
    }
    open(Language::Afrikaans);
    tabs()->setCurrentIndex(1);
    ui::Grid *athletes = grid(u"flxAtleet"_qs);
    clickCell(athletes, 1, 0);
    click(u"cmdKomb"_qs);
    clickCell(athletes, 2, 0);
    {
        // More answers than boxes are expected, so a question that should not come would still be
        // answered and would show up in texts.
        test::MessageAnswers answers({QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Yes});
        click(u"cmdKVoltooi"_qs);
        EXPECT_EQ(answers.texts, QStringList{u"Verkeerde geslag of ouderdom."_qs});
    }
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs, u"Van"_qs}), (QStringList{u"Jan|Smit"_qs, u"Anna|Smit"_qs}));
    EXPECT_FALSE(find<QPushButton>(u"cmdOnt"_qs)->isEnabled()); // the second, stored and linked to nobody
}

TEST_F(FormTest, DownThenStoorWritesTheHighlightedTeamsOwnDetails)
{
    test::MeetingBuilder(meeting()).team(1, u"Alpha"_qs, u"A"_qs).team(2, u"Bravo"_qs, u"B"_qs);
    meeting().exec(u"UPDATE AtlD20 SET Kleure = 'Rooi', Bestuurder = 'Mev. Nel' WHERE Nommer = 1"_qs);
    meeting().exec(u"UPDATE AtlD20 SET Kleure = 'Blou', Bestuurder = 'Mnr. Botha' WHERE Nommer = 2"_qs);
    // Taken before anything is pressed and used as the expected result: moving to a team and
    // saving it unchanged must alter no row.
    const QStringList before = dump(u"AtlD20"_qs, {u"Nommer"_qs, u"Naam"_qs, u"Kleure"_qs, u"Bestuurder"_qs});
    openActive(Language::Afrikaans);
    ui::Grid *teams = grid(u"flxSpan1"_qs);
    teams->setFocus();
    EXPECT_EQ(find<QLineEdit>(u"txtKleure"_qs)->text(), u"Rooi"_qs);
    key(Qt::Key_Down);
    EXPECT_EQ(m_form->currentTeam(), 2);
    // The key only moves the cursor in the list, so the boxes have to follow it. If they still
    // showed the first team, the save below would write that team's details into the second.
    EXPECT_EQ(find<QLineEdit>(u"txtKleure"_qs)->text(), u"Blou"_qs);
    EXPECT_EQ(find<QLineEdit>(u"txtBestuurder"_qs)->text(), u"Mnr. Botha"_qs);
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Nommer"_qs, u"Naam"_qs, u"Kleure"_qs, u"Bestuurder"_qs}), before);
    EXPECT_EQ(m_form->currentTeam(), 2);
    EXPECT_EQ(find<QLineEdit>(u"txtKleure"_qs)->text(), u"Blou"_qs);
    // The keyboard focus stays in the list after the save, so the next Down goes on to the next
    // team.
    EXPECT_EQ(focus(), teams);
}

TEST_F(FormTest, ATeamAnotherProgramChangedOrDeletedMeanwhileIsAskedAboutOrRefused)
{
    test::MeetingBuilder(meeting()).team(1, u"Alpha"_qs, u"A"_qs).team(2, u"Bravo"_qs, u"B"_qs);
    meeting().exec(u"UPDATE AtlD20 SET Bestuurder = 'Mev. Nel'"_qs);
    open(Language::Afrikaans);
    auto *manager = find<QLineEdit>(u"txtBestuurder"_qs);
    ASSERT_EQ(m_form->currentTeam(), 1);
    const auto save = [&](const QString &answer) {
        test::MessageAnswers asked;
        // The button is chosen by its object name, such as keepTheirs, so the same lambda would
        // work whatever language the captions are in.
        asked.press = answer;
        click(u"cmdSStoor"_qs);
        EXPECT_EQ(asked.texts.size(), 1) << answer.toStdString();
        return asked.texts.value(0);
    };
    const auto managers = [&] { return dump(u"AtlD20"_qs, {u"Nommer"_qs, u"Bestuurder"_qs}); };
    // The form has read one manager, the file now has a second and the user types a third. Only
    // when the file no longer agrees with what was read does the save have anything to ask.
    meeting().exec(u"UPDATE AtlD20 SET Bestuurder = 'Mnr. Botha' WHERE Nommer = 1"_qs);
    manager->setText(u"Mnr. Smit"_qs);
    const QString question = save(u"cancel"_qs);
    EXPECT_TRUE(question.contains(u"Tabel: AtlD20"_qs)) << question.toStdString();
    EXPECT_TRUE(question.contains(u"op lêer \"Mnr. Botha\", u s'n \"Mnr. Smit\""_qs)) << question.toStdString();
    // Cancel leaves the other program's value on file, and the typed one stays in its box for
    // another try.
    EXPECT_EQ(managers(), (QStringList{u"1|Mnr. Botha"_qs, u"2|Mev. Nel"_qs}));
    EXPECT_EQ(manager->text(), u"Mnr. Smit"_qs); // cancelled, the edit waits
    EXPECT_FALSE(label(u"lblStatus"_qs).startsWith(u"Gestoor"_qs)) << label(u"lblStatus"_qs).toStdString();
    save(u"keepTheirs"_qs);
    EXPECT_EQ(label(u"lblStatus"_qs), u"Gestoor: span Alpha (A), aflosse: 0."_qs);
    EXPECT_EQ(managers(), (QStringList{u"1|Mnr. Botha"_qs, u"2|Mev. Nel"_qs}));
    // Keeping the other value brings it into the box as well. The save then counts as done, and
    // the status line says so.
    EXPECT_EQ(manager->text(), u"Mnr. Botha"_qs);

    // The last save settled the earlier difference, so a further change from outside is needed
    // before the question comes again.
    meeting().exec(u"UPDATE AtlD20 SET Bestuurder = 'Mnr. Kok' WHERE Nommer = 1"_qs);
    manager->setText(u"Mnr. Smit"_qs);
    save(u"overwrite"_qs);
    EXPECT_EQ(managers(), (QStringList{u"1|Mnr. Smit"_qs, u"2|Mev. Nel"_qs}));

    // With the record gone there is no value to choose between, so the form refuses instead of
    // asking. Writing the team anew would undo the other program's deletion.
    meeting().exec(u"DELETE FROM AtlD20 WHERE Nommer = 1"_qs);
    manager->setText(u"Mnr. Nel"_qs);
    {
        test::MessageAnswers told;
        click(u"cmdSStoor"_qs);
        EXPECT_EQ(told.texts,
                  QStringList{u"Die span is intussen deur 'n ander program geskraap. Niks is gestoor nie."_qs});
    }
    // The refused team is still on the screen, so the same save can be tried once more in the
    // other language.
    click(u"cmdAE"_qs);
    {
        test::MessageAnswers told;
        click(u"cmdSStoor"_qs);
        EXPECT_EQ(told.texts, QStringList{u"The team was deleted by another program meanwhile. Nothing was saved."_qs});
    }
    EXPECT_EQ(managers(), QStringList{u"2|Mev. Nel"_qs});
}

// Every detail box is written to its own column and shown in its own box when the team comes back.
TEST_F(FormTest, EachTeamDetailIsSavedFromItsOwnBoxAndShownThereAgain)
{
    test::MeetingBuilder(meeting()).team(1, u"Alpha"_qs, u"A"_qs);
    const struct {
        // The table pairs each box with its column, since the names do not tell: the box Text1
        // belongs to Plek. A box added to the form needs a line here.
        const char16_t *box, *column, *typed;
    } details[] = {
        {u"txtKleure", u"Kleure", u"Rooi"},       {u"txtAdres1", u"Adres1", u"Kerkstraat 1"},
        {u"txtAdres2", u"Adres2", u"Posbus 9"},   {u"Text1", u"Plek", u"Bloemfontein"},
        {u"txtPkode", u"Pkode", u"9301"},         {u"txtBestuurder", u"Bestuurder", u"Mnr. Botha"},
        {u"txtTel", u"Tel", u"051 444 1111"},     {u"txtSelf", u"Self", u"082 555 2222"},
        {u"txtEpos", u"Epos", u"alpha@skool.za"}, {u"txtFax", u"Fax", u"051 444 3333"},
    };
    openActive(Language::Afrikaans);
    QStringList columns, typed;
    for (const auto &d : details) {
        auto *box = find<QLineEdit>(QString::fromUtf16(d.box));
        box->setFocus();
        // Typed key by key and not set, so the boxes have to accept the text as a user enters it.
        QTest::keyClicks(box, QString::fromUtf16(d.typed));
        columns << QString::fromUtf16(d.column);
        typed << QString::fromUtf16(d.typed);
    }
    key(Qt::Key_S, Qt::ControlModifier);
    // No two texts are alike, so two boxes written to each other's columns would show up here.
    EXPECT_EQ(dump(u"AtlD20"_qs, columns), QStringList{typed.join(u'|')});

    // A new form has only the file to go by, so what it shows must have been stored and read back
    // into the right box.
    open(Language::Afrikaans);
    for (const auto &d : details)
        EXPECT_EQ(find<QLineEdit>(QString::fromUtf16(d.box))->text(), QString::fromUtf16(d.typed))
            << QString::fromUtf16(d.column).toStdString();
}

// A change in any detail box is unsaved work, asked about before another team is shown; every box is
// checked against its own stored field.
TEST_F(FormTest, AnyChangedTeamDetailIsAskedAboutAndAnUnchangedOneIsNot)
{
    test::MeetingBuilder(meeting()).team(1, u"Alpha"_qs, u"A"_qs, 1.5).team(2, u"Bravo"_qs, u"B"_qs);
    // Every detail of team 1 has a value, so each box has something stored to be compared with.
    meeting().exec(u"UPDATE AtlD20 SET Kleure = 'Rooi', Adres1 = 'Kerkstraat 1', Adres2 = 'Posbus 9', "
                   u"Plek = 'Bloemfontein', Pkode = '9301', Bestuurder = 'Mnr. Botha', Tel = '051 1', "
                   u"Self = '082 2', Epos = 'a@alpha.za', Fax = '051 3' WHERE Nommer = 1"_qs);
    open(Language::Afrikaans);
    ui::Grid *teams = grid(u"flxSpan1"_qs);
    ASSERT_EQ(m_form->currentTeam(), 1);
    // Clicks the other team and counts the questions. With none the form goes on to team 2; with
    // one, the prepared Cancel keeps it on team 1. Callers that leave in this way have to come
    // back themselves.
    const auto questionsOnLeaving = [&] {
        test::MessageAnswers cancel({QMessageBox::Cancel});
        clickCell(teams, 2, 0);
        return cancel.texts.size();
    };
    EXPECT_EQ(questionsOnLeaving(), 0);
    ASSERT_EQ(m_form->currentTeam(), 2);
    clickCell(teams, 1, 0);
    ASSERT_EQ(m_form->currentTeam(), 1);
    for (const char16_t *name : {u"txtVrgee", u"txtKleure", u"txtAdres1", u"txtAdres2", u"Text1", u"txtPkode",
                                 u"txtBestuurder", u"txtTel", u"txtSelf", u"txtEpos", u"txtFax"}) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        auto *box = find<QLineEdit>(QString::fromUtf16(name));
        const QString stored = box->text();
        // A digit is added because the ratio box is among them: 1.5 becomes 1.57, which is still a
        // number and still a change.
        box->setText(stored + u"7"_qs);
        EXPECT_EQ(questionsOnLeaving(), 1);
        EXPECT_EQ(m_form->currentTeam(), 1) << "Cancel stays on the team";
        // Putting the stored text back must end the matter. The state is found by comparing with
        // the file's value, so a box that was merely touched does not count as changed.
        box->setText(stored);
    }
    EXPECT_EQ(questionsOnLeaving(), 0);
    EXPECT_EQ(m_form->currentTeam(), 2);

    // A name or abbreviation typed is asked about too; Don't Save puts the stored one back in both lists.
    for (const auto &[column, typed] : {std::pair(TeamName, u"Alfa"_qs), std::pair(TeamAbbreviation, u"AL"_qs)}) {
        SCOPED_TRACE(column);
        clickCell(teams, 1, 0);
        ASSERT_EQ(m_form->currentTeam(), 1);
        test::MessageAnswers dontSave({QMessageBox::Discard});
        typeInto(teams, 1, column, typed); // Enter goes on down to the next team
        // The click is needed only if Enter has not led off the team already. A second way out
        // would otherwise be tried after the question had been answered.
        if (m_form->currentTeam() == 1)
            clickCell(teams, 2, 0);
        EXPECT_EQ(dontSave.texts.size(), 1);
        EXPECT_EQ(m_form->currentTeam(), 2);
        // The teams are listed on both tabs, and both lists have to show the stored name and
        // abbreviation again.
        for (ui::Grid *g : {teams, grid(u"flxSpan0"_qs)})
            EXPECT_EQ(std::pair(g->textMatrix(1, TeamName), g->textMatrix(1, TeamAbbreviation)),
                      std::pair(u"Alpha"_qs, u"A"_qs))
                << g->objectName().toStdString();
    }
}

// A new team saved by the question on the way to another team keeps its row, under the number the
// file gave it (another program took the one offered), and the form goes on from there.
TEST_F(FormTest, ANewTeamSavedOnTheWayToAnotherTeamKeepsItsRowUnderTheNumberItWasGiven)
{
    test::MeetingBuilder(meeting()).team(1, u"Alpha"_qs, u"A"_qs).team(2, u"Bravo"_qs, u"B"_qs);
    openActive(Language::Afrikaans);
    ui::Grid *teams = grid(u"flxSpan1"_qs);
    // A stored team's detail saved on the way is written for that team, not for the one moved to.
    find<QLineEdit>(u"txtKleure"_qs)->setText(u"Groen"_qs);
    {
        // Save for the one question expected, and Cancel for any further one, which would then be
        // counted without storing anything.
        test::MessageAnswers save({QMessageBox::Save, QMessageBox::Cancel, QMessageBox::Cancel});
        clickCell(teams, 2, 0);
        EXPECT_EQ(save.texts.size(), 1);
    }
    // The colour stands with Alpha although the click was already on its way to Bravo. Bravo's own
    // column has not been written at all.
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Naam"_qs, u"Kleure"_qs}), (QStringList{u"Alpha|Groen"_qs, u"Bravo|<null>"_qs}));
    EXPECT_EQ(m_form->currentTeam(), 2);
    click(u"cmdNSpan"_qs);
    // The header, two stored teams and the new row, which is offered number 3.
    ASSERT_EQ(teams->rows(), 4);
    type(u"Charlie"_qs);
    key(Qt::Key_Tab);
    type(u"C"_qs);
    test::MeetingBuilder(meeting()).team(3, u"Ander"_qs, u"AN"_qs); // another program's team 3
    {
        test::MessageAnswers save({QMessageBox::Save, QMessageBox::Cancel, QMessageBox::Cancel});
        clickCell(teams, 1, 0);
        ASSERT_EQ(save.texts.size(), 1);
        EXPECT_TRUE(save.texts[0].contains(u"Span Charlie"_qs)) << save.texts[0].toStdString();
    }
    EXPECT_EQ(m_form->currentTeam(), 1);
    // Number 3 went to the other program's team, so the new one is stored as 4. Neither of the two
    // has overwritten the other.
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Nommer"_qs, u"Naam"_qs}),
              (QStringList{u"1|Alpha"_qs, u"2|Bravo"_qs, u"3|Ander"_qs, u"4|Charlie"_qs}));
    for (ui::Grid *g : {teams, grid(u"flxSpan0"_qs)}) {
        // The row stays in third place while the key behind it changes to 4. If it kept the 3 it
        // was offered, picking this row would lead to the other program's team.
        EXPECT_EQ(std::pair(g->textMatrix(3, TeamName), g->rowKey(3)), std::pair(u"Charlie"_qs, qint64(4)))
            << g->objectName().toStdString();
        EXPECT_EQ(g->textMatrix(3, TeamNumber), u"4"_qs) << g->objectName().toStdString();
    }
    // Saved, it is asked about no more; the next new team takes the number after it.
    {
        test::MessageAnswers none({QMessageBox::Cancel, QMessageBox::Cancel});
        clickCell(teams, 3, 0);
        clickCell(teams, 2, 0);
        EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(u" / "_qs).toStdString();
    }
    EXPECT_EQ(m_form->currentTeam(), 2);
    click(u"cmdNSpan"_qs);
    // Numbers go on from the highest one given so far: 4, so the next new row is offered 5.
    EXPECT_EQ(teams->rowKey(teams->rows() - 1), 5);
}

TEST_F(FormTest, ATeamOfFiveAthletesWithTwoEventsEachIsEnteredWithTheKeyboardAlone)
{
    test::MeetingBuilder(meeting()).settings(u"MinGrens"_qs, 12).settings(u"MaxGrens"_qs, 13).item(1, 1).item(2, 2);
    openActive(Language::Afrikaans);
    test::MessageAnswers none; // any box would be answered and recorded

    alt(Qt::Key_N); // Nuut: a new team, its name being typed
    type(u"Grey Kollege"_qs);
    key(Qt::Key_Tab);
    type(u"GK"_qs);
    key(Qt::Key_Return);
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(dump(u"AtlD20"_qs, {u"Nommer"_qs, u"Naam"_qs, u"Afkort"_qs}), QStringList{u"1|Grey Kollege|GK"_qs});

    QTest::keyClick(find<QTabWidget>(u"tabVoor"_qs), Qt::Key_Tab, Qt::ControlModifier); // to Atlete
    // Checked at once, because the keys that follow mean something else on the teams tab: Alt+N
    // there would start another team.
    ASSERT_EQ(find<QTabWidget>(u"tabVoor"_qs)->currentIndex(), 1);
    const QStringList names{u"Anna"_qs, u"Ben"_qs, u"Chris"_qs, u"Dirk"_qs, u"Eben"_qs};
    for (const QString &name : names) {
        alt(Qt::Key_N); // Nuut: a new athlete, its first name being typed
        type(name);
        key(Qt::Key_Tab);
        type(u"Smit"_qs);
        key(Qt::Key_Return);
        key(Qt::Key_Tab); // on to the athlete's events
        ASSERT_EQ(focus(), find<EntryGrid>(u"flxItems0"_qs));
        // Goes to the first event, so that Space and Down always tick the same two lines whatever
        // the cursor was on before.
        key(Qt::Key_Home, Qt::ControlModifier);
        key(Qt::Key_Space);
        key(Qt::Key_Down);
        key(Qt::Key_Space);
        key(Qt::Key_S, Qt::ControlModifier);
    }
    EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(u" / "_qs).toStdString();
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs, u"Naam"_qs, u"Van"_qs}),
              (QStringList{u"1|1|Anna|Smit"_qs, u"1|2|Ben|Smit"_qs, u"1|3|Chris|Smit"_qs, u"1|4|Dirk|Smit"_qs,
                           u"1|5|Eben|Smit"_qs}));
    const QStringList entries = dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"PB1"_qs});
    // Five athletes with two events each. The loop below then looks for each of the ten rows by
    // itself.
    ASSERT_EQ(entries.size(), 10);
    // The numbers run from 1001 to 1005. The blank behind the last stroke is PB1, which holds a
    // blank when no best performance was typed.
    for (int a = 1; a <= 5; ++a)
        for (int event : {1, 2})
            EXPECT_TRUE(entries.contains(QStringLiteral("%1|%2| ").arg(1000 + a).arg(event))) << a << ' ' << event;
}

TEST_F(FormTest, ANewAthletesEventsStartOnTheFirstEvent)
{
    startNewAthleteOfGrey(1, 2); // the boys' 100m and long jump of 12
    test::MessageAnswers none;
    type(u"Jan"_qs);
    key(Qt::Key_Return);
    key(Qt::Key_Tab);
    key(Qt::Key_Home, Qt::ControlModifier);
    key(Qt::Key_Down);
    key(Qt::Key_Space); // the first athlete: long jump only
    key(Qt::Key_S, Qt::ControlModifier);
    alt(Qt::Key_N);
    type(u"Piet"_qs);
    key(Qt::Key_Return);
    key(Qt::Key_Tab);
    // No Ctrl+Home is pressed for the second athlete. The cursor was last on the long jump, and
    // the new row has to bring it back to the first event, or the next Space would tick the wrong
    // one.
    ASSERT_EQ(focus(), find<EntryGrid>(u"flxItems0"_qs));
    EXPECT_EQ(find<EntryGrid>(u"flxItems0"_qs)->currentColumn(), 1); // on the event, not its best performance
    key(Qt::Key_Space); // the second: the first event offered, the 100m
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(u" / "_qs).toStdString();
    // The first athlete has only event 2 and the second only event 1, so neither tick ended up on
    // the other's lines.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs}), (QStringList{u"1001|2"_qs, u"1002|1"_qs}));
}

TEST_F(FormTest, AVestNumberTheTeamAlreadyHasIsAskedAboutNamingItsWearer)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Grey"_qs, u"GK"_qs);
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.athlete(1, 2, u"Piet"_qs, u"Botha"_qs, u"S"_qs, 12);
    }
    // Fixed vest numbers, so that the one proposed for the next row, 101 + 1, runs into the number
    // of the other athlete.
    meeting().exec(u"UPDATE AtlD30 SET Bnom = CASE Naam WHEN 'Jan' THEN '101' ELSE '102' END"_qs);
    open(Language::Afrikaans);
    tabs()->setCurrentIndex(1);
    ui::Grid *athletes = grid(u"flxAtleet"_qs);
    click(u"cmdNAtleet"_qs); // after Smit (101) in the list: proposed 102, Piet Botha's
    ASSERT_EQ(athletes->textMatrix(3, 4), u"102"_qs);
    typeInto(athletes, 3, 0, u"Kobus"_qs);
    typeInto(athletes, 3, 1, u"Nel"_qs);
    {
        test::MessageAnswers no({QMessageBox::No});
        click(u"cmdStoor0"_qs);
        ASSERT_EQ(no.texts.size(), 1);
        EXPECT_EQ(no.texts[0],
                  u"Die borsnommer 102 is reeds dié van Piet Botha in hierdie span. Moet Kobus Nel tog "
                  u"met dieselfde nommer gestoor word?"_qs);
    }
    // No leaves the new athlete unsaved, but the row stays in the grid so that the number can be
    // corrected there.
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}).size(), 2);
    typeInto(athletes, 3, 4, u"103"_qs); // a free number saves without a word
    {
        test::MessageAnswers none;
        click(u"cmdStoor0"_qs);
        EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(u" / "_qs).toStdString();
    }
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs, u"Bnom"_qs}).last(), u"Kobus|103"_qs);
    // Yes saves the clash.
    typeInto(athletes, 3, 4, u"101"_qs);
    {
        // The athlete has a record by now. The check therefore covers a number changed later as
        // well as the number of a new row.
        test::MessageAnswers yes({QMessageBox::Yes});
        click(u"cmdStoor0"_qs);
        ASSERT_EQ(yes.texts.size(), 1);
        EXPECT_TRUE(yes.texts[0].contains(u"Jan Smit"_qs));
    }
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs, u"Bnom"_qs}).last(), u"Kobus|101"_qs);
}

// Another program changed the name the user is changing too: each answer of the question holds.
TEST_F(FormTest, AnAthleteAnotherProgramChangedMeanwhileIsAskedAboutAndEachAnswerHolds)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Grey"_qs, u"GK"_qs);
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    }
    open(Language::Afrikaans);
    tabs()->setCurrentIndex(1);
    ui::Grid *athletes = grid(u"flxAtleet"_qs);
    ASSERT_EQ(athletes->rows(), 2);
    // Changed behind the form, after it has read the old name. The grid still shows the old one
    // when the user types over it.
    meeting().exec(u"UPDATE AtlD30 SET Naam = 'Johannes'"_qs);
    typeInto(athletes, 1, 0, u"Jannie"_qs);
    const auto save = [&](const QString &answer) {
        test::MessageAnswers asked;
        asked.press = answer;
        click(u"cmdStoor0"_qs);
        EXPECT_EQ(asked.texts.size(), 1) << answer.toStdString();
        return asked.texts.value(0);
    };
    const QString question = save(u"cancel"_qs);
    // The question has to name the field with both values and the table, since the user can decide
    // only by seeing what each side wrote.
    EXPECT_TRUE(question.contains(u"Naam: op lêer \"Johannes\", u s'n \"Jannie\""_qs)) << question.toStdString();
    EXPECT_TRUE(question.contains(u"Tabel: AtlD30"_qs)) << question.toStdString();
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}), QStringList{u"Johannes"_qs});
    EXPECT_EQ(athletes->textMatrix(1, 0), u"Jannie"_qs); // cancelled, the edit waits

    save(u"keepTheirs"_qs);
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}), QStringList{u"Johannes"_qs});
    // Keeping the other program's name puts it into the grid as well, so the screen and the file
    // agree again.
    EXPECT_EQ(athletes->textMatrix(1, 0), u"Johannes"_qs);

    // After that answer the row is level with the file, and a further change from outside is
    // needed to bring the question back.
    meeting().exec(u"UPDATE AtlD30 SET Naam = 'Hans'"_qs);
    typeInto(athletes, 1, 0, u"Jannie"_qs);
    save(u"overwrite"_qs);
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}), QStringList{u"Jannie"_qs});
    EXPECT_EQ(athletes->textMatrix(1, 0), u"Jannie"_qs);

    // The English screen asks in English.
    click(u"cmdAE"_qs);
    meeting().exec(u"UPDATE AtlD30 SET Naam = 'Koos'"_qs);
    typeInto(athletes, 1, 0, u"Jan"_qs);
    const QString english = save(u"cancel"_qs);
    EXPECT_TRUE(english.contains(u"on file \"Koos\", yours \"Jan\""_qs)) << english.toStdString();
    EXPECT_TRUE(english.contains(u"Table: AtlD30"_qs)) << english.toStdString();
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}), QStringList{u"Koos"_qs});
}

TEST_F(FormTest, AnAthleteDeletedByAnotherProgramIsNotSavedAndLeavesTheGrid)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Grey"_qs, u"GK"_qs);
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.athlete(1, 2, u"Piet"_qs, u"Botha"_qs, u"S"_qs, 12);
    }
    open(Language::English);
    tabs()->setCurrentIndex(1);
    ui::Grid *athletes = grid(u"flxAtleet"_qs);
    ASSERT_EQ(athletes->rows(), 3);
    const int jan = rowWith(athletes, 0, u"Jan"_qs);
    // The record goes while the form still shows the athlete. The row number was looked up before,
    // and the grid knows nothing of the deletion yet.
    meeting().exec(u"DELETE FROM AtlD30 WHERE Naam = 'Jan'"_qs);
    typeInto(athletes, jan, 0, u"Jannie"_qs);
    {
        test::MessageAnswers told;
        click(u"cmdStoor0"_qs);
        EXPECT_EQ(told.texts,
                  QStringList{u"The athlete was deleted or moved by another program meanwhile. Nothing was saved."_qs});
    }
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}), QStringList{u"Piet"_qs});
    // The header and one athlete: the row without a record has left the grid, and the name typed
    // into it went along.
    ASSERT_EQ(athletes->rows(), 2);
    EXPECT_EQ(athletes->textMatrix(1, 0), u"Piet"_qs);
}

// Running number 999 is the last: a full team gets no new row, and one filled meanwhile saves none.
TEST_F(FormTest, AFullTeamTakesNoFurtherAthlete)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Grey"_qs, u"GK"_qs).team(2, u"Kies"_qs, u"KS"_qs);
        // The first team's only athlete has number 999, which makes it full at once. The second is
        // at 998 and has room for just one more.
        b.athlete(1, 999, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.athlete(2, 998, u"Piet"_qs, u"Nel"_qs, u"S"_qs, 12);
    }
    open(Language::Afrikaans);
    tabs()->setCurrentIndex(1);
    ui::Grid *athletes = grid(u"flxAtleet"_qs);
    const QString full = u"Die span het reeds 999 atlete. Geen verdere atleet kan bygevoeg word nie."_qs;
    clickCell(grid(u"flxSpan0"_qs), rowWith(grid(u"flxSpan0"_qs), 0, u"Grey"_qs), 0);
    ASSERT_EQ(athletes->rows(), 2);
    {
        test::MessageAnswers told;
        click(u"cmdNAtleet"_qs);
        // The button is refused before a row is made, so the user does not type an athlete who
        // could not be saved.
        EXPECT_EQ(told.texts, QStringList{full});
    }
    EXPECT_EQ(athletes->rows(), 2);

    clickCell(grid(u"flxSpan0"_qs), rowWith(grid(u"flxSpan0"_qs), 0, u"Kies"_qs), 0);
    {
        test::MessageAnswers none; // 999 is still free
        click(u"cmdNAtleet"_qs);
        EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(u" / "_qs).toStdString();
    }
    ASSERT_EQ(athletes->rows(), 3);
    typeInto(athletes, 2, 0, u"Kobus"_qs);
    // Another program takes the last number while the new row is still open. The free place seen
    // when the row was made is no longer enough, so the save has to look again.
    test::MeetingBuilder(meeting()).athlete(2, 999, u"Sarel"_qs, u"Nel"_qs, u"S"_qs, 12);
    {
        test::MessageAnswers told;
        click(u"cmdStoor0"_qs);
        EXPECT_EQ(told.texts, QStringList{full});
    }
    // The typed athlete is not among them, and the one stored from outside has kept number 999.
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}), (QStringList{u"Jan"_qs, u"Piet"_qs, u"Sarel"_qs}));
}

// Sort orders the athletes by the column the cursor is in, numbers as numbers, and keeps each row whole.
TEST_F(FormTest, SortOrdersTheAthletesByTheCurrentColumn)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Grey"_qs, u"GK"_qs);
        b.athlete(1, 1, u"Anna"_qs, u"Botha"_qs, u"M"_qs, 13);
        b.athlete(1, 2, u"Piet"_qs, u"Aardt"_qs, u"S"_qs, 12);
        b.athlete(1, 3, u"Jan"_qs, u"Botha"_qs, u"S"_qs, 13);
        // An age of 9 beside 12 and 13 shows how the column is compared: as text it would come
        // last, as a number it comes first.
        b.athlete(1, 4, u"Anna"_qs, u"Cilliers"_qs, u"M"_qs, 9);
    }
    // The vest numbers 2, 9 and 100 serve the same end, since 100 would lead the list if they were
    // compared as text.
    meeting().exec(u"UPDATE AtlD30 SET Bnom = CASE Nommer WHEN 1 THEN '9' WHEN 2 THEN '9' WHEN 3 THEN '2' "
                   u"ELSE '100' END"_qs);
    open(Language::Afrikaans);
    tabs()->setCurrentIndex(1);
    ui::Grid *athletes = grid(u"flxAtleet"_qs);
    ASSERT_EQ(athletes->rows(), 5);
    // Joins each row's name, surname, gender letter, age and vest number. A sort that moved some
    // cells without the others would give a combination that does not exist.
    const auto shown = [&] {
        QStringList rows;
        for (int r = 1; r < athletes->rows(); ++r)
            rows << athletes->textMatrix(r, 0) + u' ' + athletes->textMatrix(r, 1) + u' ' + athletes->textMatrix(r, 2)
                    + athletes->textMatrix(r, 3) + u'/' + athletes->textMatrix(r, 4);
        return rows.join(u", "_qs);
    };
    const struct {
        int column;
        const char16_t *order;
    } cases[] = {
        {1, u"Piet Aardt S12/9, Anna Botha D13/9, Jan Botha S13/2, Anna Cilliers D9/100"},
        {0, u"Anna Botha D13/9, Anna Cilliers D9/100, Jan Botha S13/2, Piet Aardt S12/9"},
        {2, u"Anna Cilliers D9/100, Anna Botha D13/9, Piet Aardt S12/9, Jan Botha S13/2"},
        {3, u"Anna Cilliers D9/100, Piet Aardt S12/9, Anna Botha D13/9, Jan Botha S13/2"},
        {4, u"Jan Botha S13/2, Anna Botha D13/9, Piet Aardt S12/9, Anna Cilliers D9/100"},
    };
    for (const auto &c : cases) {
        // The column of the cursor decides what is sorted by. It starts on row 3, so finding it on
        // row 1 afterwards shows that the sort moved it.
        athletes->setCurrentDataRow(3, c.column);
        click(u"cmdSort"_qs);
        EXPECT_EQ(shown(), QString::fromUtf16(c.order)) << c.column;
        EXPECT_EQ(athletes->currentDataRow(), 1) << c.column;
    }
    // The entries shown are the first athlete's after the sort.
    click(u"cmdStoor0"_qs);
    // The save was pressed without picking anybody, so the name tells which athlete the form
    // holds. After the last sort row 1 is number 3 of the team, hence 1003.
    EXPECT_EQ(label(u"lblStatus"_qs), u"Gestoor: Jan Botha (1003), items: 0."_qs);
    // A name typed and not saved is asked about first: Cancel leaves the order and the name as they are.
    const QString before = shown();
    {
        test::MessageAnswers cancel({QMessageBox::Cancel, QMessageBox::Cancel});
        typeInto(athletes, 1, 0, u"Johan"_qs);
        athletes->setCurrentDataRow(1, 0);
        // Enter at the end of the typing may have moved the cursor and brought a question of its
        // own. The cursor is put back and the list emptied, so that the count below is that of the
        // sort alone.
        cancel.texts.clear();
        click(u"cmdSort"_qs);
        EXPECT_EQ(cancel.texts.size(), 1);
    }
    // The old order with the typed name in it: Cancel stops the sort, and the change still waits
    // to be saved.
    EXPECT_EQ(shown(), QString(before).replace(u"Jan Botha"_qs, u"Johan Botha"_qs));
}

TEST_F(FormTest, AnEmptyTeamsAthleteGridGivesTheNameItsRoom)
{
    test::MeetingBuilder(meeting()).team(1, u"Grey"_qs, u"GK"_qs);
    open(Language::Afrikaans);
    tabs()->setCurrentIndex(1);
    ui::Grid *athletes = grid(u"flxAtleet"_qs);
    // The widths are worked out again on demand, so the check does not depend on when the form
    // last did so. With no athletes there is no text in the grid to go by.
    ui::ColumnFit::of(athletes)->refit();
    const QFontMetrics fm(athletes->font());
    // The sample names are measured in the grid's own font, so the limit follows whatever font the
    // machine has.
    EXPECT_GE(athletes->columnWidth(0), fm.horizontalAdvance(u"Johannes"_qs));
    EXPECT_GE(athletes->columnWidth(1), fm.horizontalAdvance(u"van der Merwe"_qs));
}

TEST_F(FormTest, TabWalksTheAthleteRowOnToItsEventsWhereSpaceTicks)
{
    startNewAthleteOfGrey(4, 5); // the girls' 100m and long jump of 12
    test::MessageAnswers none;
    type(u"Anna"_qs);
    key(Qt::Key_Tab);
    type(u"Smit"_qs);
    key(Qt::Key_Tab); // the gender list
    type(u"D"_qs);
    // Three steps lead from the gender to the ID, so Tab passes over columns 5 to 7, which the
    // form fills itself.
    for (int i = 0; i < 3; ++i) // age, vest number, ID
        key(Qt::Key_Tab);
    type(u"0101"_qs);
    key(Qt::Key_Tab); // from the row's last cell on to its events
    EntryGrid *items = find<EntryGrid>(u"flxItems0"_qs);
    ASSERT_EQ(focus(), items);
    key(Qt::Key_Home, Qt::ControlModifier);
    key(Qt::Key_Space);
    // The events offered have to be those of a girl by now, although the row began as a boy: the D
    // typed on the way has changed the list.
    EXPECT_EQ(items->textMatrix(1, 16), u"x"_qs);
    // Shift+Tab goes back to the athletes.
    key(Qt::Key_Backtab);
    EXPECT_EQ(focus(), grid(u"flxAtleet"_qs));
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(u" / "_qs).toStdString();
    // The letter D is stored as M, and the ID keeps its leading zero, so it is held as a text and
    // not as a number.
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs, u"Van"_qs, u"SM"_qs, u"Oud"_qs, u"ID"_qs}),
              QStringList{u"Anna|Smit|M|12|0101"_qs});
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs}), QStringList{u"1001|4"_qs});
}

TEST_F(FormTest, AGenderLetterIsCheckedAgainstTheAgeAndItsMeaningShown)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Grey"_qs, u"GK"_qs);
        b.athlete(1, 1, u"Anna"_qs, u"Smit"_qs, u"M"_qs, 12);
        // A woman of 22 beside the girl of 12. Both have M on file, and neither record may change
        // in the course of the test.
        b.athlete(1, 2, u"Bets"_qs, u"Smit"_qs, u"M"_qs, 22);
    }
    for (Language l : {Language::Afrikaans, Language::English}) {
        openActive(l);
        const bool af = l == Language::Afrikaans;
        tabs()->setCurrentIndex(1);
        ui::Grid *athletes = grid(u"flxAtleet"_qs);
        ASSERT_EQ(athletes->rows(), 3);
        const int girl = rowWith(athletes, 0, u"Anna"_qs);
        EXPECT_EQ(athletes->textMatrix(girl, 2), af ? u"D"_qs : u"G"_qs);
        // "M" typed for the girl of 12: a man's letter, refused with what the letters mean.
        athletes->setFocus();
        athletes->setCurrentDataRow(girl, 2);
        {
            test::MessageAnswers ok({QMessageBox::Ok});
            // The letter opens the list at the entry beginning with it. On the screen M stands for
            // a man, while in the file it stands for female, so the two must not be taken for each
            // other.
            key(Qt::Key_M);
            auto *list = athletes->viewport()->findChild<QComboBox *>();
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->currentText(), u"M  Man"_qs);
            EXPECT_EQ(list->itemText(0), af ? u"D  Dogter"_qs : u"G  Girl"_qs);
            key(Qt::Key_Return);
            // The refusal does not come within the key press but a little later from the event
            // queue, so the text is waited for.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !ok.texts.isEmpty(); }));
            EXPECT_TRUE(ok.texts[0].contains(af ? u"\"M\" is Man"_qs : u"\"M\" is Man"_qs))
                << ok.texts[0].toStdString();
            EXPECT_TRUE(ok.texts[0].contains(af ? u"D = Dogter"_qs : u"G = Girl"_qs)) << ok.texts[0].toStdString();
        }
        EXPECT_EQ(athletes->textMatrix(girl, 2), af ? u"D"_qs : u"G"_qs);
        // A new age brings the letter of the same gender for it.
        athletes->setTextMatrix(girl, 3, u"21"_qs);
        // At 21 the adult letter takes over, V or W, and going back to 12 brings the girl's letter
        // back. The gender itself is the same throughout.
        EXPECT_EQ(athletes->textMatrix(girl, 2), af ? u"V"_qs : u"W"_qs);
        athletes->setTextMatrix(girl, 3, u"12"_qs);
        EXPECT_EQ(athletes->textMatrix(girl, 2), af ? u"D"_qs : u"G"_qs);
        key(Qt::Key_S, Qt::ControlModifier);
        // The letter changed on the screen several times, yet the file still has M for both.
        EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs, u"SM"_qs}), (QStringList{u"Anna|M"_qs, u"Bets|M"_qs}));
        m_form.reset();
    }
}

TEST_F(FormTest, TheAdultLettersAreTakenFromTwentyAndTheOthersUpToNineteen)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Grey"_qs, u"GK"_qs).athlete(1, 1, u"Anna"_qs, u"Smit"_qs, u"M"_qs, 12);
    }
    openActive(Language::Afrikaans);
    tabs()->setCurrentIndex(1);
    ui::Grid *athletes = grid(u"flxAtleet"_qs);
    // The age typed first brings the letter of the same gender; the other gender's letter is then typed.
    const struct {
        // One line reads in this order: the age typed, the letter it brings, a letter that is
        // refused and the text that says so, the letter then taken, and the row stored. The second
        // line goes on from the man of 20 stored by the first, which is why 19 shows S.
        const char16_t *age, *shown, *refused, *said, *taken, *stored;
    } cases[] = {{u"20", u"V", u"S",
                  u"\"S\" is Seun (jonger as 20 jaar), maar die atleet is 20. Vir 20 jaar: V = Vrou, M = Man. Die "
                  u"geslag is nie verander nie.",
                  u"M", u"S|20"},
                 {u"19", u"S", u"V",
                  u"\"V\" is Vrou (20 jaar en ouer), maar die atleet is 19. Vir 19 jaar: D = Dogter, S = Seun. Die "
                  u"geslag is nie verander nie.",
                  u"D", u"M|19"}};
    for (const auto &c : cases) {
        const QString age = QString::fromUtf16(c.age);
        typeInto(athletes, 1, 3, age);
        ASSERT_EQ(athletes->textMatrix(1, 2), QString::fromUtf16(c.shown)) << age.toStdString();
        athletes->setFocus();
        athletes->setCurrentDataRow(1, 2);
        {
            test::MessageAnswers ok({QMessageBox::Ok});
            type(QString::fromUtf16(c.refused));
            key(Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !ok.texts.isEmpty(); })) << age.toStdString();
            EXPECT_EQ(ok.texts[0], QString::fromUtf16(c.said));
        }
        // The refusal leaves the letter that the age brought, so the row is never without a valid
        // one.
        EXPECT_EQ(athletes->textMatrix(1, 2), QString::fromUtf16(c.shown)) << age.toStdString();
        {
            test::MessageAnswers none;
            athletes->setFocus();
            athletes->setCurrentDataRow(1, 2);
            type(QString::fromUtf16(c.taken));
            key(Qt::Key_Return);
            key(Qt::Key_S, Qt::ControlModifier);
            EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(u" / "_qs).toStdString();
        }
        // The letter taken is stored by gender: M at 20 becomes S for male and D at 19 becomes M
        // for female.
        EXPECT_EQ(dump(u"AtlD30"_qs, {u"SM"_qs, u"Oud"_qs}), QStringList{QString::fromUtf16(c.stored)})
            << age.toStdString();
    }
}

TEST_F(FormTest, PickingAnotherAthleteWithUnsavedTicksAsksAndCancelKeepsThem)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs).item(1, 1).item(2, 2);
        b.athlete(1, 1, u"Jan"_qs, u"Botha"_qs, u"S"_qs, 12);
        b.athlete(1, 2, u"Piet"_qs, u"Smit"_qs, u"S"_qs, 12);
    }
    openActive(Language::Afrikaans);
    find<QTabWidget>(u"tabVoor"_qs)->setCurrentIndex(1);
    EntryGrid *items = find<EntryGrid>(u"flxItems0"_qs);
    items->setFocus();
    key(Qt::Key_Home, Qt::ControlModifier);
    key(Qt::Key_Space);
    ASSERT_EQ(items->textMatrix(1, 16), u"x"_qs);
    EXPECT_TRUE(items->textMatrix(1, 0).isEmpty()); // Space ticks; it writes no blank best performance

    ui::Grid *athletes = grid(u"flxAtleet"_qs);
    athletes->setFocus();
    {
        test::MessageAnswers cancel({QMessageBox::Cancel});
        // The unsaved tick belongs to the first athlete, so the step down has to wait for an
        // answer.
        key(Qt::Key_Down);
        ASSERT_EQ(cancel.texts.size(), 1);
        EXPECT_TRUE(cancel.texts[0].startsWith(u"Atleet Jan Botha"_qs));
        EXPECT_EQ(cancel.buttons[0], u"&Stoor|&Kanselleer|&Moenie stoor nie"_qs);
    }
    // Cancel puts the cursor back on the row it came from. If it stayed on the second athlete, the
    // ticks on the screen would seem to be his.
    EXPECT_EQ(athletes->currentDataRow(), 1);
    EXPECT_EQ(items->textMatrix(1, 16), u"x"_qs);
    EXPECT_TRUE(dump(u"AtlD37"_qs, {u"Nommer"_qs}).isEmpty());
    {
        test::MessageAnswers save({QMessageBox::Save});
        QTest::keyClick(athletes, Qt::Key_Down);
    }
    EXPECT_EQ(athletes->currentDataRow(), 2);
    // Saved for the athlete being left, 1001, and not for the one the cursor was moving to.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs}), QStringList{u"1001|1"_qs});
    EXPECT_EQ(label(u"lblNaam"_qs), u"Smit, Piet"_qs);

    // Don't Save puts back the name as stored and drops the tick.
    typeInto(athletes, 2, 0, u"Pieter"_qs);
    items->setFocus();
    key(Qt::Key_Home, Qt::ControlModifier);
    key(Qt::Key_Space);
    ASSERT_EQ(items->textMatrix(1, 16), u"x"_qs);
    athletes->setFocus();
    {
        test::MessageAnswers discard({QMessageBox::Discard});
        key(Qt::Key_Up);
        EXPECT_EQ(discard.texts.size(), 1);
    }
    EXPECT_EQ(athletes->currentDataRow(), 1);
    // Don't Save puts back the stored name in the grid row, even though the cursor has moved on to
    // another row.
    EXPECT_EQ(athletes->textMatrix(2, 0), u"Piet"_qs);
    EXPECT_FALSE(m_form->athleteDirty());
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}), (QStringList{u"Jan"_qs, u"Piet"_qs}));
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs}), QStringList{u"1001|1"_qs});
    EXPECT_EQ(items->textMatrix(1, 16), u"x"_qs); // Jan's own entry, from the file
    {
        // No answers are prepared because no question may come: neither the dropped name nor the
        // dropped tick counts as unsaved any more.
        test::MessageAnswers none;
        QTest::keyClick(athletes, Qt::Key_Down);
        EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(u" / "_qs).toStdString();
    }
    EXPECT_TRUE(items->textMatrix(1, 16).isEmpty()); // Piet's tick went with the discard

    // A new athlete not saved goes with Don't Save when another athlete is picked.
    click(u"cmdNAtleet"_qs);
    ASSERT_EQ(athletes->rows(), 4);
    type(u"Koos"_qs);
    key(Qt::Key_Return);
    athletes->setFocus();
    // The cursor is put on the new row itself, so that the Up key leaves it for the athlete above.
    athletes->setCurrentDataRow(3, 0);
    {
        test::MessageAnswers discard({QMessageBox::Discard});
        key(Qt::Key_Up);
        EXPECT_EQ(discard.texts.size(), 1);
    }
    EXPECT_EQ(athletes->currentDataRow(), 2);
    // The header and the two stored athletes. A row that was never stored has nothing to go back
    // to, so it goes altogether.
    EXPECT_EQ(athletes->rows(), 3);
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}), (QStringList{u"Jan"_qs, u"Piet"_qs}));

    // Einde asks too; Cancel keeps the program and the tick.
    items->setFocus();
    key(Qt::Key_Space);
    {
        test::MessageAnswers cancel({QMessageBox::Cancel});
        click(u"cmdEinde"_qs);
        EXPECT_EQ(cancel.texts.size(), 1);
    }
    EXPECT_TRUE(m_form->isVisible());
    EXPECT_TRUE(m_form->athleteDirty());
    // Closing the window asks the same: Cancel keeps it open, Don't Save lets it close and ends the
    // program without writing.
    for (const auto &[answer, closes] :
         {std::pair{QMessageBox::Cancel, false}, std::pair{QMessageBox::Discard, true}}) {
        // Has to exist before the close event, since Don't Save makes the form ask for the end of
        // the program, which must not end the test run.
        const test::ProgramEndCatcher end;
        test::MessageAnswers asked({answer});
        QCloseEvent close;
        // The event is sent straight to the form, so isAccepted tells what the form decided while
        // the window itself stays for the next pass.
        QApplication::sendEvent(m_form.get(), &close);
        EXPECT_EQ(asked.texts.size(), 1);
        EXPECT_EQ(close.isAccepted(), closes);
        EXPECT_EQ(test::programEndAsked(), closes);
    }
    // Still just the one entry saved near the beginning. The ticks made since then were cancelled
    // or dropped and left nothing behind.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs}), QStringList{u"1001|1"_qs});
}

TEST_F(FormTest, AStraySpaceInTheRelayGridTicksVisiblyAndUnsavedRelaysAreAskedAbout)
{
    test::MeetingBuilder(meeting()).team(1, u"Alpha"_qs, u"A"_qs).team(2, u"Bravo"_qs, u"B"_qs).item(1, 3);
    openActive(Language::English);
    EntryGrid *relays = find<EntryGrid>(u"flxItems1"_qs);
    relays->setFocus();
    key(Qt::Key_Home, Qt::ControlModifier);
    key(Qt::Key_Space);
    EXPECT_EQ(relays->textMatrix(1, 16), u"x"_qs);
    // Space on a cell could also begin an edit and write a blank. The best performance has to stay
    // empty, so the key may do no more than tick.
    EXPECT_TRUE(relays->textMatrix(1, 0).isEmpty());
    key(Qt::Key_Space); // and off again: nothing to enter
    EXPECT_TRUE(relays->textMatrix(1, 16).isEmpty());
    // A third press leaves the relay ticked, so there is something unsaved when the team is left.
    key(Qt::Key_Space);
    grid(u"flxSpan1"_qs)->setFocus();
    {
        test::MessageAnswers dontSave({QMessageBox::Discard});
        key(Qt::Key_Down);
        EXPECT_EQ(dontSave.texts.size(), 1);
    }
    EXPECT_EQ(m_form->currentTeam(), 2);
    // Nothing is stored for either team: the tick was not saved for the one left and did not pass
    // to the one reached.
    EXPECT_TRUE(dump(u"AtlD28"_qs, {u"Nommer"_qs}).isEmpty());
}

// Ctrl+S on a team that is not the first: the form stays on that team, its details and its relays,
// and the keys go on in the relay grid.
TEST_F(FormTest, ARelaySavedByKeysStaysOnItsTeamAndInTheRelayGrid)
{
    test::MeetingBuilder(meeting())
        .team(1, u"Alpha"_qs, u"A"_qs)
        .team(2, u"Bravo"_qs, u"B"_qs)
        .team(3, u"Charlie"_qs, u"C"_qs)
        .item(1, 3);
    meeting().exec(u"UPDATE AtlD20 SET Kleure = 'Blou' WHERE Nommer = 2"_qs);
    openActive(Language::Afrikaans);
    grid(u"flxSpan1"_qs)->setFocus();
    key(Qt::Key_Down);
    ASSERT_EQ(m_form->currentTeam(), 2);
    EntryGrid *relays = find<EntryGrid>(u"flxItems1"_qs);
    relays->setFocus();
    key(Qt::Key_Home, Qt::ControlModifier);
    key(Qt::Key_Space);
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs}), QStringList{u"2"_qs});
    EXPECT_EQ(m_form->currentTeam(), 2);
    // The save must not send the team list back to its first row. Otherwise the boxes and ticks on
    // the screen would belong to a team other than the highlighted one.
    EXPECT_EQ(grid(u"flxSpan1"_qs)->textMatrix(grid(u"flxSpan1"_qs)->currentDataRow(), 0), u"Bravo"_qs);
    EXPECT_EQ(find<QLineEdit>(u"txtKleure"_qs)->text(), u"Blou"_qs);
    EXPECT_EQ(relays->textMatrix(1, 16), u"x"_qs);
    // The keys go on where they were, so the next relay can be ticked straight after the save.
    EXPECT_EQ(focus(), relays);
}

TEST_F(FormTest, ATeamWithoutAbbreviationIsRefusedWithAReasonAndTheFormStaysUsable)
{
    test::MeetingBuilder(meeting()).team(1, u"Alpha"_qs, u"A"_qs);
    openActive(Language::Afrikaans);
    alt(Qt::Key_N);
    type(u"Beta"_qs);
    key(Qt::Key_Return);
    {
        test::MessageAnswers ok;
        // Only the name has been typed so far. The save has to stop and say what is missing before
        // anything is written.
        key(Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].contains(u"afkorting"_qs));
    }
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Naam"_qs}), QStringList{u"Alpha"_qs});
    // The button for a new team is still hidden, since the refused row is still the one being
    // entered.
    EXPECT_FALSE(find<QPushButton>(u"cmdNSpan"_qs)->isVisible());
    // The cursor waits in the cell to fill.
    ui::Grid *teams = grid(u"flxSpan1"_qs);
    EXPECT_EQ(std::pair(teams->currentDataRow(), teams->currentColumn()), std::pair(2, int(TeamAbbreviation)));
    EXPECT_EQ(focus(), teams);
    teams->setFocus();
    {
        test::MessageAnswers dontSave({QMessageBox::Discard});
        key(Qt::Key_Up);
    }
    EXPECT_EQ(m_form->currentTeam(), 1);
    EXPECT_EQ(teams->rows(), 2); // the new row went
    // Both buttons are back once the unsaved row has gone, so the form is not left in the state of
    // a team being entered.
    EXPECT_TRUE(find<QPushButton>(u"cmdNSpan"_qs)->isVisible());
    EXPECT_TRUE(find<QPushButton>(u"cmdSSkraap"_qs)->isVisible());
}

TEST_F(FormTest, EveryCommandHasAMnemonicOfItsOwnInBothLanguages)
{
    for (Language l : {Language::Afrikaans, Language::English}) {
        open(l);
        auto *tabs = find<QTabWidget>(u"tabVoor"_qs);
        for (int tab : {0, 1}) {
            tabs->setCurrentIndex(tab);
            // The check looks at the form as it stands, so each tab is brought up in turn. A
            // letter may serve again on another tab, as Alt+N does for a new team and a new
            // athlete.
            EXPECT_EQ(test::mnemonicProblems(m_form.get()), QStringList()) << int(l) << ' ' << tab;
        }
        // The further tabs, with each of their own pages.
        for (int tab = 2; tab < tabs->count(); ++tab) {
            tabs->setCurrentIndex(tab);
            EXPECT_EQ(test::mnemonicProblems(m_form.get()), QStringList()) << int(l) << ' ' << tab;
            // Tabs with pages inside them are gone through page by page, because each page brings
            // its own captions beside those of the form around it.
            for (auto *pages : tabs->widget(tab)->findChildren<QTabWidget *>())
                for (int page = 0; page < pages->count(); ++page) {
                    pages->setCurrentIndex(page);
                    EXPECT_EQ(test::mnemonicProblems(m_form.get()), QStringList())
                        << int(l) << ' ' << tab << ' ' << page;
                }
        }
        // Every tab and every input's caption has its key: a letter, or a shortcut in its tooltip.
        for (int tab = 0; tab < tabs->count(); ++tab) {
            if (tabs->widget(tab)->objectName() == u"tabLoting"_qs) // the draw tab keeps its own
                continue;
            tabs->setCurrentIndex(tab);
            EXPECT_EQ(test::unreachableCaptions(m_form.get()), QStringList()) << int(l) << ' ' << tab;
        }
        // Destroyed before the next language opens, so that just one form at a time is there to
        // answer for the letters.
        m_form.reset();
    }
}

// What a screen reader names each grid and box by, on every tab, in the form's language.
TEST_F(FormTest, AReaderHearsEachGridAndBoxNamedInTheFormsLanguage)
{
    test::MeetingBuilder(meeting()).team(1, u"Grey"_qs, u"GK"_qs);
    open(Language::Afrikaans);
    const struct {
        // Each line has a widget's object name, then what a reader is to hear in Afrikaans and in
        // English. A further grid or box needs a line here to be checked.
        const char16_t *name, *af, *en;
    } named[] = {
        {u"flxSpan1", u"Spanne", u"Teams"},
        {u"flxItems1", u"Aflosse", u"Relays"},
        {u"txtAdres2", u"Adres", u"Address"},
        {u"flxSpan0", u"Spanne", u"Teams"},
        {u"flxAtleet", u"Atlete", u"Athletes"},
        {u"flxItems0", u"Items", u"Events"},
        {u"flxILys", u"Items", u"Events"},
        {u"flxAtlete", u"Loting", u"Draw"},
        {u"dirGids", u"Lêergids", u"Folder"},
        {u"filGids", u"Lêers", u"Files"},
        {u"flxInToets", u"Toets inskrywings", u"Events test"},
        {u"flxSpnImp", u"Opsomming van die sigblad", u"Summary of the workbook"},
        {u"flxAItems", u"Atlete per item", u"Athletes per event"},
        {u"flxtyd", u"Tydsverskille", u"Rest periods"},
        {u"flxOnb", u"Onbeskikbare items", u"Unavailable events"},
        {u"flxFout", u"Inskryf foute", u"Entry errors"},
        {u"txtAantal", u"Verwagte aantal", u"Expected number"},
        {u"flxSpan2", u"Spanne", u"Teams"},
        {u"stickerAthletes", u"Atlete vir plakkers", u"Athletes for stickers"},
    };
    for (const Language l : {Language::Afrikaans, Language::English}) {
        // The form opens in Afrikaans, so the button is pressed for the English pass alone. Both
        // passes thus run on the same form, and the names have to change with the switch.
        if (m_form->language() != l)
            click(u"cmdAE"_qs);
        for (const auto &n : named) {
            auto *w = find<QWidget>(QString::fromUtf16(n.name));
            ASSERT_TRUE(w) << QString::fromUtf16(n.name).toStdString();
            // The name is asked of the accessibility interface, where a screen reader gets it, so
            // it does not matter whether it was set outright or comes from a label.
            EXPECT_EQ(QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name),
                      QString::fromUtf16(l == Language::Afrikaans ? n.af : n.en))
                << QString::fromUtf16(n.name).toStdString();
        }
    }
}

TEST_F(FormTest, TheRelaysAreOneKeyFromTheTeams)
{
    test::MeetingBuilder(meeting()).team(1, u"Alpha"_qs, u"A"_qs);
    for (const auto &[l, letter] :
         {std::pair{Language::Afrikaans, Qt::Key_W}, std::pair{Language::English, Qt::Key_B}}) {
        openActive(l);
        // The focus starts in the team list, so finding it in the relay grid afterwards is the
        // work of the key.
        grid(u"flxSpan1"_qs)->setFocus();
        key(letter, Qt::AltModifier);
        EXPECT_EQ(focus(), find<EntryGrid>(u"flxItems1"_qs)) << int(l);
        EXPECT_EQ(test::mnemonicProblems(m_form.get()), QStringList()) << int(l);
        m_form.reset();
    }
}

TEST_F(FormTest, ANewTeamRowIsCurrentAndTypedInItsOwnGridTabGoingOnToItsAbbreviation)
{
    test::MeetingBuilder(meeting()).team(1, u"Alpha"_qs, u"A"_qs).team(2, u"Bravo"_qs, u"B"_qs);
    openActive(Language::Afrikaans);
    ui::Grid *teams = grid(u"flxSpan1"_qs);
    // From a team box, by mouse and by key: the new row is the teams grid's current row, its name open.
    for (const bool byKey : {false, true}) {
        // The focus starts in a detail box outside the list, so the new row has to bring it into
        // the grid by itself.
        find<QLineEdit>(u"txtKleure"_qs)->setFocus();
        if (byKey)
            alt(Qt::Key_N);
        else
            click(u"cmdNSpan"_qs);
        const int row = teams->rows() - 1;
        EXPECT_EQ(teams->currentDataRow(), row) << byKey;
        EXPECT_EQ(teams->currentColumn(), 0) << byKey;
        // A cell's editor is a child of its grid's viewport. This shows in one check that the cell
        // is open for typing and that it belongs to this grid, not to the team list on the other
        // tab.
        ASSERT_EQ(focus()->parentWidget(), teams->viewport()) << byKey;
        type(byKey ? u"Delta"_qs : u"Charlie"_qs);
        key(Qt::Key_Tab);
        ASSERT_EQ(focus()->parentWidget(), teams->viewport()) << byKey;
        type(byKey ? u"D"_qs : u"C"_qs);
        key(Qt::Key_Return);
        test::MessageAnswers none;
        // Saved within each pass, so the second new team starts from a list with nothing unsaved
        // in it.
        key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(u" / "_qs).toStdString();
    }
    // The team started by mouse comes before the one started by key, and each has the abbreviation
    // that was typed after Tab.
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Naam"_qs, u"Afkort"_qs}),
              (QStringList{u"Alpha|A"_qs, u"Bravo|B"_qs, u"Charlie|C"_qs, u"Delta|D"_qs}));
}

TEST_F(FormTest, TabsAndTeamBoxesWithoutALetterAnswerTheShortcutInTheirTooltip)
{
    test::MeetingBuilder(meeting()).team(1, u"Alpha"_qs, u"A"_qs);
    openActive(Language::Afrikaans);
    auto *tel = find<QLineEdit>(u"txtTel"_qs);
    EXPECT_EQ(tel->toolTip(), u"Alt+H"_qs);
    key(Qt::Key_H, Qt::AltModifier);
    EXPECT_EQ(focus(), tel);
    key(Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(focus(), find<QLineEdit>(u"txtFax"_qs));
    EXPECT_EQ(tabs()->tabText(3), u"Invoer"_qs);
    EXPECT_EQ(tabs()->tabToolTip(3), u"Invoer (Ctrl+4)"_qs);
    // The number in the shortcut counts from 1 and the tab index from 0, so Ctrl+4 leads to index
    // 3.
    key(Qt::Key_4, Qt::ControlModifier);
    EXPECT_EQ(tabs()->currentIndex(), 3);
    key(Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(tabs()->currentIndex(), 1);
    // The statistics tab's own pages: Alt and their number.
    key(Qt::Key_5, Qt::ControlModifier);
    auto *statistics = find<QTabWidget>(u"tabOntleed"_qs);
    // The pages answer to Alt and a number only where they are shown, so the statistics tab has to
    // be up before the next key. There Alt+3 leads to index 2.
    ASSERT_TRUE(statistics->isVisible());
    EXPECT_EQ(statistics->tabToolTip(2), u"Onbeskikbare items (Alt+3)"_qs);
    key(Qt::Key_3, Qt::AltModifier);
    EXPECT_EQ(statistics->currentIndex(), 2);

    click(u"cmdAE"_qs); // English: "Telep&hone" has its letter, "Cell" a shortcut
    // In English the caption has a letter of its own, so the tooltip must no longer offer a
    // shortcut for this box.
    EXPECT_TRUE(tel->toolTip().isEmpty());
    // The statistics tab is still in front. The box belongs to the teams tab, which has to be
    // shown for the box to take the focus.
    key(Qt::Key_1, Qt::ControlModifier);
    key(Qt::Key_J, Qt::AltModifier);
    EXPECT_EQ(focus(), find<QLineEdit>(u"txtSelf"_qs));
}

namespace {

/// What a second program does in the test below, run in a process of its own: three teams, then three
/// athletes of team Alpha with two events each, all with the keyboard. `child` is "folder|id".
void addAsASecondProgram(FormTest &t, const QString &child);

} // namespace

TEST_F(FormTest, TwoProgramsAddingAtOnceLeaveEveryTeamAndAthleteWithItsOwnNumber)
{
    // The test starts its own executable twice, with this variable set. A process that finds it
    // set plays the second program and returns, so the children start no further processes.
    const QString child = qEnvironmentVariable("DOVRIN_ENTRIES_CHILD");
    if (!child.isEmpty()) {
        addAsASecondProgram(*this, child);
        return;
    }
    test::MeetingBuilder(meeting())
        .team(1, u"Alpha"_qs, u"A"_qs)
        .settings(u"MinGrens"_qs, 12)
        .settings(u"MaxGrens"_qs, 13)
        .item(1, 1)
        .item(2, 2);
    std::vector<std::unique_ptr<QProcess>> programs;
    for (const char *id : {"1", "2"}) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The folder and the child's number travel in one value, separated by a stroke, and
        // addAsASecondProgram takes it apart again.
        env.insert(u"DOVRIN_ENTRIES_CHILD"_qs, m_folder.path() + u'|' + QLatin1String(id));
        // A sharded run's shard would leave the filtered child with no test to run.
        env.remove(u"GTEST_TOTAL_SHARDS"_qs);
        env.remove(u"GTEST_SHARD_INDEX"_qs);
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        // The filter has to name this very test. After a renaming the children would find nothing
        // to run, and the counts below would come out short.
        p->start(QCoreApplication::applicationFilePath(),
                 {u"--gtest_filter=FormTest.TwoProgramsAddingAtOnceLeaveEveryTeamAndAthleteWithItsOwnNumber"_qs});
        programs.push_back(std::move(p));
    }
    for (auto &p : programs) {
        // Two minutes at most for each child, well above the 30 seconds a child may spend waiting
        // for the other. What it printed is added to the message if it fails.
        ASSERT_TRUE(p->waitForFinished(120000));
        const QByteArray out = p->readAll();
        EXPECT_EQ(p->exitCode(), 0) << out.toStdString();
    }

    const QStringList teams = dump(u"AtlD20"_qs, {u"Nommer"_qs, u"Naam"_qs});
    // One team from the builder and three from each of the two programs make 7.
    EXPECT_EQ(teams.size(), 7) << teams.join(u", "_qs).toStdString();
    QSet<QString> numbers;
    for (const QString &t : teams)
        numbers.insert(t.section(u'|', 0, 0));
    // A set keeps each number once, so seven numbers for seven teams means that no two programs
    // were given the same one.
    EXPECT_EQ(numbers.size(), 7);

    const QStringList athletes = dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs, u"Naam"_qs});
    ASSERT_EQ(athletes.size(), 6) << athletes.join(u", "_qs).toStdString();
    const QStringList entries = dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs});
    // Two programs with three athletes each, and two events for each athlete: 2 * 3 * 2 = 12.
    EXPECT_EQ(entries.size(), 12) << entries.join(u", "_qs).toStdString() << " / "
                                  << athletes.join(u", "_qs).toStdString();
    QSet<QString> running;
    for (const QString &a : athletes) {
        EXPECT_TRUE(a.startsWith(u"1|"_qs));
        // All six athletes belong to team 1, so the entry number is 1000 plus the running number:
        // athlete 4 has the entries under 1004.
        const QString number = QString::number(1000 + a.section(u'|', 1, 1).toInt());
        running.insert(number);
        // Exactly two entries for each number. Had two athletes shared one, four would be found
        // under it. The stroke in the pattern ends the number, so a longer one cannot match.
        EXPECT_EQ(entries.filter(QRegularExpression(u"^"_qs + number + u"\\|"_qs)).size(), 2) << a.toStdString();
    }
    EXPECT_EQ(running.size(), 6);
}

namespace {

void addAsASecondProgram(FormTest &t, const QString &child)
{
    // The child's number goes into the names it types, so the rows of the two programs can be told
    // apart when a count is wrong.
    const QString folder = child.section(u'|', 0, 0), id = child.section(u'|', 1, 1);
    t.openActiveIn(folder);
    test::MessageAnswers none;
    // Both programs have the lists open before either adds anything.
    test::writeFile(folder + u"ready-"_qs + id, "1");
    const QString other = folder + u"ready-"_qs + (id == u"1"_qs ? u"2"_qs : u"1"_qs);
    QElapsedTimer waited;
    waited.start();
    // Waits until the other program has reported that its form is open, for 30 seconds at most.
    // After that it goes on alone, and the counts still have to come out right.
    while (!QFileInfo::exists(other) && waited.elapsed() < 30000)
        QThread::msleep(5);

    for (int i = 1; i <= 3; ++i) {
        t.alt(Qt::Key_N);
        // Names differ in both the program and the turn, such as Span 2-3, so no team can be taken
        // for one already there.
        t.type(QStringLiteral("Span %1-%2").arg(id).arg(i));
        t.key(Qt::Key_Tab);
        t.type(QStringLiteral("S%1%2").arg(id).arg(i));
        t.key(Qt::Key_Return);
        t.key(Qt::Key_S, Qt::ControlModifier);
    }
    // A save stays on its team; the athletes are Alpha's, the first of the list.
    t.key(Qt::Key_Home, Qt::ControlModifier);
    // Ctrl+Tab goes to the tab widget itself, which takes the form from the teams to the athletes,
    // whatever the last save left in focus.
    QTest::keyClick(t.tabs(), Qt::Key_Tab, Qt::ControlModifier);
    for (int i = 1; i <= 3; ++i) {
        t.alt(Qt::Key_N);
        t.type(QStringLiteral("Atleet %1-%2").arg(id).arg(i));
        t.key(Qt::Key_Return);
        t.key(Qt::Key_Tab);
        // Back to the first event for each athlete, so that the two ticks fall on the same two
        // events every time.
        t.key(Qt::Key_Home, Qt::ControlModifier);
        t.key(Qt::Key_Space);
        t.key(Qt::Key_Down);
        t.key(Qt::Key_Space);
        t.key(Qt::Key_S, Qt::ControlModifier);
    }
    // A number taken by the other program has to be settled inside the save. A box here would mean
    // that one program was stopped or asked because of the other.
    EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(u" / "_qs).toStdString();
}

} // namespace

TEST_F(FormTest, AQuestionWhoseYesRemovesDataLeavesEnterOnNo)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs).team(2, u"Beta"_qs, u"B"_qs).item(1, 3).item(2, 6).relay(1, 6);
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.athlete(1, 2, u"Piet"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.athlete(1, 3, u"Koos"_qs, u"Smit"_qs, u"S"_qs, 13);
        // One entry has no result and the other has 5.2, so a change of age later on has an entry
        // that may be removed and one that must stay.
        b.entry(1002, 1).entry(1002, 2, 0, 5.2);
    }
    const QStringList teams = dump(u"AtlD20"_qs, {u"Nommer"_qs}), athletes = dump(u"AtlD30"_qs, {u"Naam"_qs});
    // Each question is answered by what Enter presses; nothing may go.
    const auto enterAnswers = [](const std::function<void()> &ask) {
        QStringList enters;
        test::MessageAnswers answers;
        // Called for every box while it is open. It notes the default button's caption without the
        // mnemonic sign, gives that button a name and has it pressed by that name, so the box is
        // answered by just what Enter would do. A box without a default button leaves an empty
        // text.
        answers.seen = [&](QMessageBox *box) {
            QAbstractButton *enter = box->defaultButton();
            enters << (enter ? enter->text().remove(u'&') : QString());
            answers.press = enter ? u"enterButton"_qs : QString();
            if (enter)
                enter->setObjectName(u"enterButton"_qs);
        };
        ask();
        return enters;
    };
    open(Language::Afrikaans);
    ui::Grid *teamGrid = grid(u"flxSpan1"_qs);
    // The first two clicks mark both teams in the mark column. The third picks Beta by its
    // abbreviation, which leaves Beta's ticks on the screen as those to be given to both.
    clickCell(teamGrid, 1, 2);
    clickCell(teamGrid, 2, 2);
    clickCell(teamGrid, 2, 1);
    EntryGrid *relays = find<EntryGrid>(u"flxItems1"_qs);
    clickCell(relays, rowWith(relays, 12, u"3"_qs), 1);
    // Reg. Alle would remove Alpha's relay 6: not drawn, then drawn.
    EXPECT_EQ(enterAnswers([&] { click(u"cmdRegAfl"_qs); }), QStringList{u"Nee"_qs});
    meeting().exec(u"UPDATE AtlD28 SET Been = 1, Baan = 2"_qs);
    // With a heat and a lane on file the question is another one, but Enter must still fall on the
    // answer that removes nothing.
    EXPECT_EQ(enterAnswers([&] { click(u"cmdRegAfl"_qs); }), QStringList{u"Nee"_qs});
    // No goes on and keeps the drawn entry.
    EXPECT_TRUE(dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Tnom"_qs}).contains(u"1|6"_qs));
    clickCell(teamGrid, 1, 1);
    EXPECT_EQ(enterAnswers([&] { click(u"cmdSSkraap"_qs); }), QStringList{u"Nee"_qs});
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Nommer"_qs}), teams);

    find<QTabWidget>(u"tabVoor"_qs)->setCurrentIndex(1);
    ui::Grid *athleteGrid = grid(u"flxAtleet"_qs);
    const auto rowOf = [&](const QString &name) { return rowWith(athleteGrid, 0, name); };
    // The three rows are found once, before any question is asked. They stay valid because none of
    // the answers removes or reorders a row.
    const int jan = rowOf(u"Jan"_qs), piet = rowOf(u"Piet"_qs), koos = rowOf(u"Koos"_qs);
    // Linking Koos (13) to Jan (12) would give Koos Jan's name.
    athleteGrid->setCurrentDataRow(jan, 0);
    click(u"cmdKomb"_qs);
    athleteGrid->setCurrentDataRow(koos, 0);
    // Four boxes in turn. The first and the last only inform and have OK. Whether it is the same
    // athlete defaults to yes, since no data is lost by it; whether one name is to replace the
    // other defaults to no.
    EXPECT_EQ(enterAnswers([&] { click(u"cmdKVoltooi"_qs); }), (QStringList{u"OK"_qs, u"Ja"_qs, u"Nee"_qs, u"OK"_qs}));
    athleteGrid->setCurrentDataRow(jan, 0);
    EXPECT_EQ(enterAnswers([&] { click(u"cmdSkraap0"_qs); }), QStringList{u"Nee"_qs});
    // All three first names are unchanged, so neither the link nor the deletion took anything
    // away.
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}), athletes);
    // A corrected age offers to remove the entries of the old group (Piet is the last row: Enter stays).
    ASSERT_EQ(piet, athleteGrid->rows() - 1);
    typeInto(athleteGrid, piet, 3, u"13"_qs);
    EXPECT_EQ(enterAnswers([&] { click(u"cmdStoor0"_qs); }), QStringList{u"Nee"_qs});
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Tnom"_qs}).size(), 2) << "No saves the athlete and keeps the entries";
}

TEST_F(FormTest, ProgrammeOnlyListsSayWhatTheyTookOffOrWhyNothing)
{
    {
        // Jan is offered 100m and long jump of 12 and the four relays of boys and girls of 12 and 13;
        // 100m and the boys' relay of 12 are on the programme.
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs).item(1, 1).item(2, 3);
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.team(2, u"Beta"_qs, u"B"_qs).athlete(2, 1, u"Piet"_qs, u"Nel"_qs, u"S"_qs, 12);
    }
    const struct {
        Language language;
        const char *button, *all;
        const char16_t *said;
    } cases[] = {
        {Language::Afrikaans, "cmdSPItems", "cmdPAll",
         u"Net items op die program word gewys: 1 items en 3 aflosse is uit die lyste gehaal."},
        {Language::English, "cmdPItems", "cmdAlle",
         u"Only events on the programme are shown: 1 events and 3 relays were taken off the lists."},
    };
    for (const auto &c : cases) {
        open(c.language);
        EntryGrid *items = find<EntryGrid>(u"flxItems0"_qs), *relays = find<EntryGrid>(u"flxItems1"_qs);
        // Two events and four relays, each list with its header row: 2 + 1 = 3 and 4 + 1 = 5.
        ASSERT_EQ(items->rows(), 3);
        ASSERT_EQ(relays->rows(), 5);
        // Each pair of buttons is used in one of the two languages. Whichever button is pressed,
        // both lists have to change, the events and the relays alike.
        click(QString::fromLatin1(c.button));
        // One of two events and one of four relays are on the programme, so 1 and 3 are taken off.
        // The grids then have one line each below the header.
        EXPECT_EQ(label(u"lblStatus"_qs), QString::fromUtf16(c.said));
        EXPECT_EQ(items->rows(), 2);
        EXPECT_EQ(relays->rows(), 2);
        click(QString::fromLatin1(c.all)); // every event again
        EXPECT_EQ(items->rows(), 3);
        EXPECT_EQ(relays->rows(), 5);
    }
    {
        // An unsaved tick is asked about before the lists are filled again; Don't Save drops it.
        EntryGrid *items = find<EntryGrid>(u"flxItems0"_qs);
        tabs()->setCurrentIndex(1);
        clickCell(items, 1, 1);
        ASSERT_EQ(items->textMatrix(1, 16), u"x"_qs);
        // Filling the lists again would wipe the tick without a word, so the question has to come
        // before that. No entry may be stored by it either.
        test::MessageAnswers discard({QMessageBox::Discard});
        click(u"cmdAlle"_qs);
        EXPECT_EQ(discard.texts.size(), 1);
        EXPECT_TRUE(items->textMatrix(1, 16).isEmpty());
        EXPECT_EQ(items->rows(), 3);
        EXPECT_TRUE(dump(u"AtlD37"_qs, {u"Nommer"_qs}).isEmpty());
    }
    {
        // The lists filled again for another team and athlete keep to the programme.
        open(Language::English);
        // The restriction has to outlast the press. Picking another team or athlete fills the
        // lists anew, and they must come back as short as they were.
        click(u"cmdSPItems"_qs);
        clickCell(grid(u"flxSpan1"_qs), 2, 0);
        ASSERT_EQ(m_form->currentTeam(), 2);
        EXPECT_EQ(find<EntryGrid>(u"flxItems1"_qs)->rows(), 2);
        tabs()->setCurrentIndex(1);
        clickCell(grid(u"flxSpan0"_qs), 2, 0);
        clickCell(grid(u"flxAtleet"_qs), 1, 0);
        ASSERT_EQ(grid(u"flxAtleet"_qs)->textMatrix(1, 0), u"Piet"_qs);
        EXPECT_EQ(find<EntryGrid>(u"flxItems0"_qs)->rows(), 2);
    }
    // Without a programme the lists stay, and the line says why.
    meeting().exec(u"DELETE FROM AtlD40"_qs);
    open(Language::Afrikaans);
    click(u"cmdSPItems"_qs);
    EXPECT_EQ(label(u"lblStatus"_qs), u"Die program het geen items nie: die lyste bly soos hulle is."_qs);
    EXPECT_EQ(find<EntryGrid>(u"flxItems1"_qs)->rows(), 5);
}

TEST_F(FormTest, CombineAndDeleteWithNoAthleteChosenSayWhy)
{
    test::MeetingBuilder(meeting()).team(1, u"Alpha"_qs, u"A"_qs);
    const struct {
        // Each language has its two texts in the order in which the buttons are pressed: first the
        // combine, then the delete.
        Language language;
        QStringList said;
    } cases[] = {
        {Language::Afrikaans,
         {u"Geen atleet is gekies nie. Kies eers die eerste atleet in die lys en dan Kombineer."_qs,
          u"Geen atleet is gekies nie: niks is geskraap nie."_qs}},
        {Language::English,
         {u"No athlete is selected. First select the first athlete in the list, then Combine."_qs,
          u"No athlete is selected: nothing was deleted."_qs}},
    };
    for (const auto &c : cases) {
        open(c.language);
        find<QTabWidget>(u"tabVoor"_qs)->setCurrentIndex(1);
        // Only the header: the team has no athletes, so there is no row that either command could
        // work on.
        ASSERT_EQ(grid(u"flxAtleet"_qs)->rows(), 1);
        test::MessageAnswers ok;
        click(u"cmdKomb"_qs);
        // The frame for choosing the second athlete must not open when there is no first one.
        EXPECT_FALSE(find<QFrame>(u"fraKombi"_qs)->isVisible());
        click(u"cmdSkraap0"_qs);
        // One object covers both presses, so this also shows that each of them brought a single
        // box.
        EXPECT_EQ(ok.texts, c.said);
    }
}

TEST_F(FormTest, TheUnsavedQuestionNamesATeamOrAthleteTypedWithoutANameByWhatItIs)
{
    test::MeetingBuilder(meeting()).team(1, u"Alpha"_qs, u"A"_qs).athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
    const struct {
        // The first two names are for rows that were never stored and the last two for stored
        // ones. The rest of the question is the same for all four.
        Language language;
        const char16_t *team, *athlete, *rest;
        const char16_t *savedTeam, *savedAthlete;
    } cases[] = {
        {Language::Afrikaans, u"Die nuwe span", u"Die nuwe atleet",
         u"\nDie veranderinge is nog nie gestoor nie.\nWil u dit stoor?", u"Span Alpha", u"Die atleet"},
        {Language::English, u"The new team", u"The new athlete",
         u"\nThe changes have not been saved.\nDo you want to save them?", u"Team Alpha", u"The athlete"},
    };
    for (const auto &c : cases) {
        openActive(c.language);
        const QString rest = QString::fromUtf16(c.rest);
        // Nuut, Enter on the empty name, and up to Alpha again.
        alt(Qt::Key_N);
        key(Qt::Key_Return);
        {
            // Cancel keeps the nameless row, so the same Up key can be pressed again and answered
            // with Don't Save.
            test::MessageAnswers cancel({QMessageBox::Cancel});
            key(Qt::Key_Up);
            EXPECT_EQ(cancel.texts, QStringList{QString::fromUtf16(c.team) + rest});
        }
        {
            test::MessageAnswers dontSave({QMessageBox::Discard});
            key(Qt::Key_Up);
        }
        // Back on the stored team before the athletes tab is opened. The new athlete below has to
        // belong to a team that is on file.
        ASSERT_EQ(m_form->currentTeam(), 1);
        find<QTabWidget>(u"tabVoor"_qs)->setCurrentIndex(1);
        grid(u"flxAtleet"_qs)->setFocus();
        alt(Qt::Key_N);
        key(Qt::Key_Return);
        {
            test::MessageAnswers cancel({QMessageBox::Cancel});
            key(Qt::Key_Up);
            EXPECT_EQ(cancel.texts, QStringList{QString::fromUtf16(c.athlete) + rest});
        }

        // A stored team whose name was typed away goes by the name it has on file; a stored
        // athlete without names is the athlete, not a new one.
        openActive(c.language);
        typeInto(grid(u"flxSpan1"_qs), 1, 0, QString()); // the name
        {
            // A new team is what would leave the emptied one here, so the question about the
            // changed name comes before the row is made.
            test::MessageAnswers cancel({QMessageBox::Cancel});
            alt(Qt::Key_N);
            EXPECT_EQ(cancel.texts, QStringList{QString::fromUtf16(c.savedTeam) + rest});
        }
        // A fresh form drops the name that Cancel left typed away. Otherwise the team's question
        // could come before the athlete's.
        openActive(c.language);
        find<QTabWidget>(u"tabVoor"_qs)->setCurrentIndex(1);
        typeInto(grid(u"flxAtleet"_qs), 1, ColName, QString());
        typeInto(grid(u"flxAtleet"_qs), 1, ColSurname, QString());
        test::MessageAnswers cancel({QMessageBox::Cancel});
        // Both names of the stored athlete are empty in the grid, so the question can name neither
        // and falls back on the general word, without calling the athlete new.
        alt(Qt::Key_N);
        EXPECT_EQ(cancel.texts, QStringList{QString::fromUtf16(c.savedAthlete) + rest});
    }
}
