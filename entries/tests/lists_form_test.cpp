/*
 * Drives the entries form through its own widgets, looked up by object name, and checks what
 * reaches the preview, the message boxes, the mail hand-off and the database file of the sticker
 * layout. The ListsForm constructor fills a small meeting, and open() then builds the form on that
 * folder and swaps the hand-off of both mail frames for a fake that records into m_calls. find()
 * and mark() work on m_form, so open() has to come first. Within a test the steps build on each
 * other: marks, ticks, typed texts and recorded calls carry over from one step to the next, so
 * moving a step changes what the later ones see.
 */
#include "entries/tests/fixture.h"

#include "entries/ui/entriesform.h"
#include "entries/ui/generalmailframe.h"
#include "entries/ui/stickerstab.h"
#include "entries/ui/teamlistframe.h"
#include "common/testing/gridkeys.h"
#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/namedchild.h"
#include "common/testing/waits.h"
#include "common/testing/widgetapp.h"
#include "common/ui/grid.h"
#include "common/ui/preview/previewform.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <array>

using namespace dovrin;
using namespace dovrin::entries;
using namespace dovrin::entries::testing;

namespace {

// The arguments stay a list, so a test can check their order as well as their text, such as the
// address coming last.
struct Call {
    QString program;
    QStringList arguments;
};

/// Three teams: Alpha and Beta with a manager's address, Gamma without; athletes with entries.
class ListsForm : public EntriesTest {
protected:
    ListsForm()
    {
        // Qt needs its application object before the first widget is made, and open() makes
        // widgets.
        test::app();
        addSmallCatalogue();
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs).team(2, u"Beta"_qs, u"B"_qs).team(3, u"Gamma"_qs, u"G"_qs);
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.athlete(1, 2, u"Sara"_qs, u"Nel"_qs, u"M"_qs, 12);
        b.athlete(2, 1, u"Piet"_qs, u"Botha"_qs, u"S"_qs, 13);
        // An athlete's number is team * 1000 + running number: 1001 is Jan Smit of team 1, 2001
        // Piet Botha of team 2. Behind it come event, round, performance and place, so Jan has
        // 12.5 and first place in event 1. Sara Nel, 1002, is in event 4 without a result.
        b.entry(1001, 1, 0, 12.5, 1).entry(1002, 4).entry(2001, 7);
        b.item(1, 1, 0, u"09:00"_qs);
        b.commit();
        // The teams must be stored by now: an UPDATE that matches no row changes nothing and
        // raises no error, and the mail tests would then fail far from the cause.
        meeting().exec(u"UPDATE AtlD20 SET Epos = 'alpha@skool.za' WHERE Nommer = 1"_qs);
        meeting().exec(u"UPDATE AtlD20 SET Epos = ' beta@skool.za ' WHERE Nommer = 2"_qs);
    }

    // Shows a form in the given language and keeps it in m_form; the returned pointer is not owned
    // by the caller. A second call builds the new form before the old one is destroyed, so a test
    // that must not have two at once resets m_form first. Pointers got from find() do not outlive
    // their form.
    EntriesForm *open(Language l)
    {
        m_form = std::make_unique<EntriesForm>(ui::ModuleStart{m_folder.path(), l, u"Skool"_qs});
        m_form->show();
        // Answering true stands for a mail program that took the message; the tests then expect
        // the text saying it was handed over.
        const auto fake = [this](const QString &p, const QStringList &a) {
            m_calls.push_back({p, a});
            return true;
        };
        // Both frames hold a hand-off of their own. Both are replaced before a test gets the form,
        // so a click on a send button ends in m_calls and starts no program.
        m_form->teamListFrame()->setMailHandOff(office::MailHandOff(fake));
        m_form->mailFrame()->setMailHandOff(office::MailHandOff(fake));
        return m_form.get();
    }
    template <typename T> T *find(const QString &name) const { return test::child<T>(m_form.get(), name); }
    /// Marks the teams by name in the Spanne tab's grid, clearing the others.
    void mark(const QStringList &names)
    {
        ui::Grid *g = find<ui::Grid>(u"flxSpan1"_qs);
        // Row 0 holds the headings, so the teams start at row 1. Column 0 is the team's name and
        // column 2 its mark, "x" or empty; mark({}) therefore leaves no team marked.
        for (int r = 1; r < g->rows(); ++r)
            g->setTextMatrix(r, 2, names.contains(g->textMatrix(r, 0)) ? u"x"_qs : QString());
    }

    std::unique_ptr<EntriesForm> m_form;
    // Nothing empties this during a test, so a check on its size counts from the test's start. An
    // unchanged size is how a refused mail shows.
    std::vector<Call> m_calls;
};

} // namespace

// Stuur is decided when the list is displayed, so the steps mark teams first, then click cmdSlys1,
// then look at the button. It needs the send option ticked, a single reported team and an address
// for that team.
TEST_F(ListsForm, TeamListIsSavedAndSentOnlyForOneReportedTeam)
{
    open(Language::Afrikaans);
    find<QPushButton>(u"cmdSpanlys"_qs)->click();
    TeamListFrame *frame = m_form->teamListFrame();
    ASSERT_TRUE(frame->isVisible());
    EXPECT_EQ(test::mnemonicProblems(frame), QStringList());
    auto *send = find<QPushButton>(u"cmdStuur"_qs);
    auto *sendTick = find<QCheckBox>(u"chkSlys2"_qs);
    auto *display = find<QPushButton>(u"cmdSlys1"_qs);
    // No list has been displayed yet, so there is nothing to attach.
    EXPECT_FALSE(send->isEnabled());

    // Nothing marked: it says what to choose and writes nothing.
    const QString doc = teamListDocumentPath(m_form->data().folderPaths(), Language::Afrikaans);
    mark({});
    {
        // Catches the message boxes raised while it is in scope and keeps their texts in order, so
        // the click returns without a person at the screen.
        test::MessageAnswers answers;
        display->click();
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].startsWith(u"Merk eers die spanne vir die spanlys"_qs))
            << answers.texts[0].toStdString();
    }
    EXPECT_FALSE(QFile::exists(doc));
    EXPECT_FALSE(m_form->preview()->isVisible());

    mark({u"Alpha"_qs});
    sendTick->setChecked(true);
    display->click();
    EXPECT_TRUE(QFile::exists(doc));
    EXPECT_TRUE(m_form->preview()->isVisible());
    // The title is built from name and abbreviation, "Alpha" and "A". The two blanks after "vir:"
    // belong to the text, and the mail's subject has them too.
    EXPECT_TRUE(m_form->preview()->printControl().document()->pageText(0).contains(u"Spanverslag vir:  Alpha (A)"_qs));
    EXPECT_EQ(find<QLabel>(u"lblEpos"_qs)->text(), u"alpha@skool.za"_qs);
    EXPECT_EQ(find<QLineEdit>(u"txtOpsk"_qs)->text(), u"Spanlys vir:  Alpha (A)"_qs);
    ASSERT_TRUE(send->isEnabled());
    // The official types on under the message given.
    auto *message = find<QPlainTextEdit>(u"txtBdskp"_qs);
    // Ctrl+End puts the cursor behind the given text. The body expected below has a line break
    // before "Groete, Jan" that is not typed here, so the given message itself has to end in one.
    QTest::keyClick(message, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(message, u"Groete, Jan"_qs);
    {
        test::MessageAnswers answers;
        send->click();
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_EQ(answers.texts[0], u"Die boodskap aan alpha@skool.za is aan die e-posprogram oorhandig."_qs);
    }
    ASSERT_EQ(m_calls.size(), 1u);
    EXPECT_EQ(m_calls[0].program, u"xdg-email"_qs);
    // The options come first and the address last. The attachment is the document file checked
    // above, so what is mailed is the list as last displayed.
    EXPECT_EQ(m_calls[0].arguments,
              (QStringList{u"--utf8"_qs, u"--subject"_qs, u"Spanlys vir:  Alpha (A)"_qs, u"--body"_qs,
                           u"Gaan asb u spanlys na.\nGroete, Jan"_qs, u"--attach"_qs, doc, u"alpha@skool.za"_qs}));

    // Displayed again without "Stuur E-Pos", the recipient and Stuur stay as they were.
    sendTick->setChecked(false);
    display->click();
    EXPECT_EQ(find<QLabel>(u"lblEpos"_qs)->text(), u"alpha@skool.za"_qs);
    EXPECT_TRUE(send->isEnabled());
    sendTick->setChecked(true);

    // Two marked teams: no recipient, Stuur off and the option cleared.
    mark({u"Alpha"_qs, u"Beta"_qs});
    display->click();
    EXPECT_FALSE(send->isEnabled());
    EXPECT_FALSE(sendTick->isChecked());
    // With two teams marked the subject names the later one in the grid, Beta. It is still filled
    // in although nothing can be sent.
    EXPECT_EQ(find<QLineEdit>(u"txtOpsk"_qs)->text(), u"Spanlys vir:  Beta (B)"_qs);

    // All teams with one marked: one manager never gets every team's list.
    mark({u"Alpha"_qs});
    sendTick->setChecked(true);
    find<QCheckBox>(u"chkSSpanne"_qs)->setChecked(true);
    display->click();
    EXPECT_FALSE(send->isEnabled());
    // An emptied recipient is a single blank, not an empty string, and the comparison is exact.
    EXPECT_EQ(find<QLabel>(u"lblEpos"_qs)->text(), u" "_qs);
    // One page a team: Gamma gets its page too, although it has no athletes.
    EXPECT_EQ(m_form->preview()->printControl().pageCount(), 3);

    // A team without an address.
    find<QCheckBox>(u"chkSSpanne"_qs)->setChecked(false);
    mark({u"Gamma"_qs});
    display->click();
    EXPECT_FALSE(send->isEnabled());

    // The place box shows only while "Alle plekke behaal" is cleared.
    auto *places = find<QCheckBox>(u"chkSPlek"_qs);
    // isVisible() is also false while a parent is hidden, so the opposite check below relies on
    // the parents of this box still showing.
    EXPECT_FALSE(find<QWidget>(u"fraSplek"_qs)->isVisible());
    places->setChecked(false);
    EXPECT_TRUE(find<QWidget>(u"fraSplek"_qs)->isVisible());
    // The captions change with the language and bring other access keys, so a set without clashes
    // in Afrikaans says nothing about the English one.
    m_form->setLanguage(Language::English);
    EXPECT_EQ(test::mnemonicProblems(frame), QStringList());
}

TEST_F(ListsForm, TeamListHoldsTheAthletesOfTheGenderTicked)
{
    open(Language::Afrikaans);
    find<QPushButton>(u"cmdSpanlys"_qs)->click();
    mark({u"Alpha"_qs}); // Jan Smit a boy, Sara Nel a girl
    // Index 0 lists the boys, 1 the girls and 2 both, as the cases below expect.
    const std::array<QCheckBox *, 3> genders{find<QCheckBox>(u"chkSSges0"_qs), find<QCheckBox>(u"chkSSges1"_qs),
                                             find<QCheckBox>(u"chkSSges2"_qs)};
    // The order of the cases matters, because a -1 case has the result of the case before it:
    // after 0 the list stays with the boys, after 1 with the girls.
    const struct {
        int ticked; ///< -1: none, the list keeps to the gender of the list before
        bool boy, girl;
    } cases[] = {{0, true, false}, {-1, true, false}, {1, false, true}, {-1, false, true}, {2, true, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ticked);
        // -1 equals none of the indexes, so it clears all three boxes.
        for (int g = 0; g < 3; ++g)
            genders[size_t(g)]->setChecked(g == c.ticked);
        find<QPushButton>(u"cmdSlys1"_qs)->click();
        const auto doc = m_form->preview()->printControl().document();
        QString text;
        // The pages are joined before the search, so a name counts wherever the list breaks.
        for (int p = 0; p < doc->pageCount(); ++p)
            text += doc->pageText(p);
        EXPECT_EQ(text.contains(u"Smit"_qs), c.boy);
        EXPECT_EQ(text.contains(u"Nel"_qs), c.girl);
    }
}

// Covers how the general mail collects its addresses, from marks set in code and then by keyboard,
// and how it splits and checks the typed ones. Each usable address is handed over as a mail of its
// own, and each refused one gets a message of its own.
TEST_F(ListsForm, GeneralMailGoesToEachAddressAndRefusesBadOnes)
{
    open(Language::English);
    auto *button = find<QPushButton>(u"cmdEpos"_qs);
    ASSERT_TRUE(button->isEnabled()); // the English screen offers it too
    button->click();
    GeneralMailFrame *frame = m_form->mailFrame();
    ASSERT_TRUE(frame->isVisible());
    EXPECT_EQ(test::mnemonicProblems(frame), QStringList());
    auto *to = find<QPlainTextEdit>(u"txtEAan"_qs);
    EXPECT_EQ(find<QLineEdit>(u"txtEopsk"_qs)->text(), u"Heading"_qs);
    // Each box stands beside its caption, not over it.
    for (QLabel *caption : frame->findChildren<QLabel *>())
        if (QWidget *box = caption->buddy()) {
            // geometry() is measured from the widget's parent, so the comparison means something
            // only while caption and box share one.
            EXPECT_GT(box->geometry().left(), caption->geometry().right()) << caption->text().toStdString();
        }

    // The names are given out of order on purpose: mark() walks the grid's rows, and the addresses
    // follow the rows too, Alpha before Beta. Gamma has no address and leaves no empty place
    // between semicolons.
    mark({u"Alpha"_qs, u"Gamma"_qs, u"Beta"_qs});
    find<QPushButton>(u"cmdSoek"_qs)->click();
    EXPECT_EQ(to->toPlainText(), u"alpha@skool.za;beta@skool.za"_qs);
    mark({});
    // Soek replaces the text and does not add to it, so with no marks the box ends up empty.
    find<QPushButton>(u"cmdSoek"_qs)->click();
    EXPECT_EQ(to->toPlainText(), QString());

    // Marked with the keyboard: Space on a team's row, whatever its cell.
    m_form->activateWindow();
    // Keyboard focus takes effect in the active window, so the keys below wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    ui::Grid *teams = find<ui::Grid>(u"flxSpan1"_qs);
    teams->setFocus();
    teams->setCurrentDataRow(1, 0);
    // The event loop runs after each key, so work queued by one key is done before the next
    // arrives.
    const auto key = [](QWidget *w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(w, k, m);
        QCoreApplication::processEvents();
    };
    key(teams, Qt::Key_Space); // Alpha, on its name
    key(teams, Qt::Key_Down);
    key(teams, Qt::Key_Right);
    key(teams, Qt::Key_Space); // Beta, on its abbreviation
    // Row 3 is Gamma, which the cursor did not reach, so it must still be unmarked.
    EXPECT_EQ(teams->textMatrix(3, 2), QString());
    QTest::mouseClick(find<QPushButton>(u"cmdSoek"_qs), Qt::LeftButton);
    EXPECT_EQ(to->toPlainText(), u"alpha@skool.za;beta@skool.za"_qs);

    to->setPlainText(u" a@x.za , manager ;; b@y.za\nc@z.za;"_qs);
    auto *message = find<QPlainTextEdit>(u"txtEBskp"_qs);
    QTest::keyClick(message, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(message, u"Regards"_qs);
    {
        test::MessageAnswers answers;
        find<QPushButton>(u"cmdEStuur"_qs)->click();
        ASSERT_EQ(answers.texts.size(), 3) << answers.texts.join(u"\n").toStdString();
        EXPECT_EQ(answers.texts[0], u"The message to a@x.za was handed to the mail program."_qs);
        EXPECT_TRUE(answers.texts[1].startsWith(u"The e-mail was not sent: the address cannot be used.\n\n"_qs));
        EXPECT_TRUE(answers.texts[1].contains(u"\"manager\""_qs));
        EXPECT_TRUE(answers.texts[2].contains(u"line break"_qs));
    }
    ASSERT_EQ(m_calls.size(), 1u);
    EXPECT_EQ(m_calls[0].arguments.last(), u"a@x.za"_qs);
    // mid(1, 4) skips the leading option and takes the subject and body pairs. As with the team
    // list, the typed words land on a new line under the given text.
    EXPECT_EQ(m_calls[0].arguments.mid(1, 4),
              (QStringList{u"--subject"_qs, u"Heading"_qs, u"--body"_qs, u"Message\nRegards"_qs}));

    // With no address nothing is handed over, and the official is told why.
    to->setPlainText(u" ; "_qs);
    {
        test::MessageAnswers answers;
        find<QPushButton>(u"cmdEStuur"_qs)->click();
        EXPECT_EQ(answers.texts,
                  QStringList{u"The e-mail was not sent: the address cannot be used.\n\nThere is no address."_qs});
    }
    EXPECT_EQ(m_calls.size(), 1u);
    to->setPlainText(u" a@x.za , manager ;; b@y.za\nc@z.za;"_qs);

    // Cancelling keeps the texts for the next showing.
    find<QPushButton>(u"cmdEKanseleer"_qs)->click();
    EXPECT_FALSE(frame->isVisible());
    button->click();
    EXPECT_EQ(to->toPlainText(), u" a@x.za , manager ;; b@y.za\nc@z.za;"_qs);
}

// Without its file the sticker layout cannot be saved: the official is told which file, in each language.
TEST_F(ListsForm, SavingTheStickerLayoutWithoutItsFileSaysItWasNotSaved)
{
    ASSERT_TRUE(QFile::remove(m_folder.file(u"Kvd10.mdb"_qs)));
    for (const auto &[l, told] :
         {std::pair{Language::Afrikaans,
                    u"Kvd10.mdb kon nie oopgemaak word nie: die plakker uitleg is nie gestoor nie."},
          std::pair{Language::English, u"Kvd10.mdb could not be opened: the sticker structure was not saved."}}) {
        // Must be in place before open(), which already raises a message here.
        test::MessageAnswers answers; // the file's problem is reported as the form opens
        open(l);
        EXPECT_FALSE(answers.texts.isEmpty());
        auto *tabs = find<QTabWidget>(u"tabVoor"_qs);
        tabs->setCurrentWidget(m_form->stickersTab());
        find<QPushButton>(u"cmdPsave"_qs)->click();
        // std::pair deduces a plain char16_t pointer from the literal, hence the conversion.
        EXPECT_EQ(find<QLabel>(u"lblStatus"_qs)->text(), QString::fromUtf16(told));
        // A failed save must not leave a new file of that name behind; the second language also
        // depends on it still being gone.
        EXPECT_FALSE(QFile::exists(m_folder.file(u"Kvd10.mdb"_qs)));
        // Destroys this form while the answers are still in scope, and before the next open()
        // builds another.
        m_form.reset();
    }
}

// A layout typed and saved as the program ends, where the save fails (its table gone), keeps the
// program open with the layout as typed.
TEST_F(ListsForm, ALayoutThatCannotBeSavedAsTheProgramEndsKeepsItOpen)
{
    test::MessageAnswers answers({QMessageBox::Save});
    open(Language::English);
    find<QTabWidget>(u"tabVoor"_qs)->setCurrentWidget(m_form->stickersTab());
    ui::Grid *layout = m_form->stickersTab()->layoutGrid();
    layout->setTextMatrix(9, 2, u"11"_qs);
    // Dropped over a second connection once the form is open, so the layout has been read and it
    // is the save that fails.
    m_folder.open(u"Kvd10.mdb"_qs)->exec(u"DROP TABLE Measure"_qs);
    // Forgets whatever was reported so far, so the count of two below belongs to the click on
    // cmdEinde alone.
    answers.texts.clear();
    {
        const test::ProgramEndCatcher end;
        find<QPushButton>(u"cmdEinde"_qs)->click();
        EXPECT_FALSE(test::programEndAsked());
    }
    ASSERT_EQ(answers.texts.size(), 2) << answers.texts.join(u'\n').toStdString(); // the question, the failure
    EXPECT_TRUE(answers.texts[0].contains(u"Sticker Structure"_qs)) << answers.texts[0].toStdString();
    EXPECT_TRUE(m_form->isVisible());
    EXPECT_EQ(layout->textMatrix(9, 2), u"11"_qs);
    // A status line claiming success would contradict the failure just reported.
    EXPECT_NE(find<QLabel>(u"lblStatus"_qs)->text(), u"The sticker structure was saved in Kvd10.mdb."_qs);
}

// Each tick box of the stickers adds its own line: the ID number, or the event's item and time.
TEST_F(ListsForm, EachStickerBoxAddsItsOwnLine)
{
    // Written before the form opens, so the athletes are read with the number in place.
    meeting().exec(u"UPDATE AtlD30 SET ID = '0801015009087' WHERE SpanNo = 1 AND Nommer = 1"_qs);
    open(Language::Afrikaans);
    find<QTabWidget>(u"tabVoor"_qs)->setCurrentWidget(m_form->stickersTab());
    find<ui::Grid>(u"flxSpan2"_qs)->setCurrentDataRow(1); // Alpha
    find<QPushButton>(u"cmdPMerk"_qs)->click();
    const struct {
        bool id, times;
    } cases[] = {{true, false}, {false, true}};
    // One box is ticked at a time, so a line on the sheet can be traced to its box. The second
    // case also shows that the ID number goes away again.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.id ? "ID ticked" : "times ticked");
        find<QCheckBox>(u"chkID"_qs)->setChecked(c.id);
        find<QCheckBox>(u"chkTyd"_qs)->setChecked(c.times);
        find<QPushButton>(u"cmdPDruk"_qs)->click();
        const QString sheet = m_form->preview()->printControl().document()->pageText(0);
        EXPECT_TRUE(sheet.contains(u"Jan Smit"_qs)) << sheet.toStdString();
        // Holds in both cases: the longer line with item and time contains the same words.
        EXPECT_TRUE(sheet.contains(u"100m (S-12)"_qs));
        EXPECT_EQ(sheet.contains(u"0801015009087"_qs), c.id);
        EXPECT_EQ(sheet.contains(u"1 - 100m (S-12) - 09:00"_qs), c.times);
    }
}

// One long run on a single form: the picked team followed between the tabs, values corrected and
// saved, marks and printing, and last the question about unsaved changes. The later parts rely on
// the layout and team left by the earlier ones.
TEST_F(ListsForm, StickerLayoutIsCorrectedSavedAndPrinted)
{
    test::TempProgramFolder &folder = m_folder;
    {
        // The block releases this connection before the form uses the same file. With the record
        // deleted, the first save has to add one, not change one.
        auto kvd10 = folder.open(u"Kvd10.mdb"_qs);
        kvd10->exec(u"DELETE FROM Measure"_qs);
    }
    open(Language::Afrikaans);
    auto *tabs = find<QTabWidget>(u"tabVoor"_qs);
    StickersTab *tab = m_form->stickersTab();
    tabs->setCurrentWidget(tab);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), u"Plakkers"_qs);
    EXPECT_EQ(test::mnemonicProblems(m_form.get()), QStringList());

    // Picking Beta on the Spanne tab fills the sticker lists for Beta.
    ui::Grid *teams = find<ui::Grid>(u"flxSpan1"_qs);
    teams->setCurrentDataRow(2);
    ui::Grid *stickerTeams = find<ui::Grid>(u"flxSpan2"_qs);
    EXPECT_EQ(stickerTeams->textMatrix(stickerTeams->currentDataRow(), 0), u"Beta"_qs);
    ui::Grid *athletes = tab->athleteGrid();
    // The heading and Beta's one athlete.
    ASSERT_EQ(athletes->rows(), 2);
    EXPECT_EQ(athletes->textMatrix(1, 0), u"Piet Botha"_qs);
    EXPECT_EQ(athletes->textMatrix(1, 1), u"S - 13"_qs);
    // And picking Alpha here follows on the other tabs.
    stickerTeams->setCurrentDataRow(1);
    EXPECT_EQ(teams->currentDataRow(), 1);
    EXPECT_EQ(m_form->currentTeam(), 1);
    ASSERT_EQ(athletes->rows(), 3);
    EXPECT_EQ(athletes->textMatrix(1, 0), u"Sara Nel"_qs); // girls first

    // Out-of-range values are corrected before the save; the missing record is added.
    ui::Grid *layout = tab->layoutGrid();
    // Row by row, typed and stored: 0 becomes 1, 1 stays, 2,5 with a decimal comma becomes 3, 0.5
    // and 1 stay, 20 and 16 both become 15, 0 becomes 1 and 4 becomes 5.
    const char16_t *typed[] = {u"0", u"1", u"2,5", u"0.5", u"1", u"20", u"16", u"0", u"4"};
    for (int r = 0; r < 9; ++r)
        layout->setTextMatrix(r + 1, 2, QString::fromUtf16(typed[r]));
    find<QPushButton>(u"cmdPsave"_qs)->click();
    // The correction shows in the grid as well as in the file, so the user sees what was stored.
    EXPECT_EQ(layout->textMatrix(1, 2), u"1"_qs);
    EXPECT_EQ(test::dumpTable(folder.file(u"Kvd10.mdb"_qs), u"Measure"_qs,
                              {u"Aantal"_qs, u"Links"_qs, u"Wydte"_qs, u"Regs"_qs, u"Bo"_qs, u"Hoog"_qs, u"Onder"_qs,
                               u"Bladsy"_qs, u"Font"_qs}),
              QStringList{u"1.0|1.0|3.0|0.5|1.0|15.0|15.0|1.0|5.0"_qs});
    EXPECT_EQ(find<QLabel>(u"lblStatus"_qs)->text(), u"Die plakker uitleg is in Kvd10.mdb gestoor."_qs);
    layout->setTextMatrix(1, 2, u"2"_qs);
    layout->setTextMatrix(6, 2, u"6"_qs);
    layout->setTextMatrix(7, 2, u"1"_qs);
    layout->setTextMatrix(8, 2, u"8"_qs);
    find<QPushButton>(u"cmdPsave"_qs)->click();
    // These values are within range and come back as typed. A single row again shows that the
    // second save changed the record and did not add another.
    EXPECT_EQ(test::dumpTable(folder.file(u"Kvd10.mdb"_qs), u"Measure"_qs, {u"Aantal"_qs, u"Hoog"_qs, u"Bladsy"_qs}),
              QStringList{u"2.0|6.0|8.0"_qs});

    // Marking: all, then one cleared by Space; only the marked athlete gets a sticker.
    auto *markAll = find<QPushButton>(u"cmdPMerk"_qs);
    markAll->click();
    EXPECT_EQ(markAll->text(), u"Ver&wyder Merke"_qs);
    EXPECT_EQ(athletes->textMatrix(2, 2), u"x"_qs);
    // Row 1 is Sara and row 2 Jan, the reverse of their running numbers, so this clears Sara and
    // the sheet must hold Jan alone.
    test::pressSpaceOn(athletes, 1);
    EXPECT_EQ(athletes->textMatrix(1, 2), QString());
    find<QCheckBox>(u"chkTyd"_qs)->setChecked(true);
    find<QPushButton>(u"cmdPDruk"_qs)->click();
    const QString sheet = m_form->preview()->printControl().document()->pageText(0);
    EXPECT_TRUE(sheet.contains(u"Jan Smit"_qs)) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(u"Alpha (A)"_qs));
    EXPECT_TRUE(sheet.contains(u"1 - 100m (S-12) - 09:00"_qs));
    EXPECT_FALSE(sheet.contains(u"Sara"_qs));
    EXPECT_TRUE(QFile::exists(stickerDocumentPath(m_form->data().folderPaths())));

    find<QPushButton>(u"cmdPToets"_qs)->click();
    EXPECT_TRUE(m_form->preview()->printControl().document()->pageText(0).contains(u"Naam"_qs));

    // Picking another team clears the marks and the caption.
    stickerTeams->setCurrentDataRow(2);
    // The caption tells what the next click will do, so it has to go back together with the marks.
    EXPECT_EQ(markAll->text(), u"&Merk Atlete"_qs);
    EXPECT_EQ(athletes->textMatrix(1, 2), QString());

    // A team without athletes has no stickers to print: the preview keeps what it showed.
    stickerTeams->setCurrentDataRow(3);
    ASSERT_EQ(athletes->rows(), 1);
    // The documents themselves are compared, not their text: a fresh sheet with the same words
    // would count as a change.
    const auto shown = m_form->preview()->printControl().document();
    find<QPushButton>(u"cmdPDruk"_qs)->click();
    EXPECT_TRUE(m_form->preview()->printControl().document() == shown);

    // A layout typed and not saved is asked about before the program ends.
    layout->setTextMatrix(9, 2, u"11"_qs);
    {
        // Cancelling leaves the typed 11 in the grid, so the Save step further down still has a
        // change to store.
        test::MessageAnswers cancel({QMessageBox::Cancel});
        find<QPushButton>(u"cmdEinde"_qs)->click();
        ASSERT_EQ(cancel.texts.size(), 1);
        EXPECT_TRUE(cancel.texts[0].contains(u"Plakker uitleg"_qs)) << cancel.texts[0].toStdString();
    }
    EXPECT_TRUE(m_form->isVisible());
    EXPECT_FALSE(test::programEndAsked());
    {
        // Set up before the click, since this time the form does ask for the program to end.
        const test::ProgramEndCatcher end;
        test::MessageAnswers save({QMessageBox::Save});
        find<QPushButton>(u"cmdEinde"_qs)->click();
        EXPECT_TRUE(test::programEndAsked());
    }
    EXPECT_EQ(test::dumpTable(folder.file(u"Kvd10.mdb"_qs), u"Measure"_qs, {u"Font"_qs}), QStringList{u"11.0"_qs});
    // Don't Save puts back the layout as stored and writes nothing.
    layout->setTextMatrix(9, 2, u"12"_qs);
    {
        const test::ProgramEndCatcher end;
        test::MessageAnswers discard({QMessageBox::Discard});
        find<QPushButton>(u"cmdEinde"_qs)->click();
        EXPECT_EQ(discard.texts.size(), 1);
        EXPECT_TRUE(test::programEndAsked());
    }
    // Back to the 11 stored by the Save step, not to the value from before it.
    EXPECT_EQ(layout->textMatrix(9, 2), u"11"_qs);
    EXPECT_EQ(test::dumpTable(folder.file(u"Kvd10.mdb"_qs), u"Measure"_qs, {u"Font"_qs}), QStringList{u"11.0"_qs});
}
