/*
 * Drives the contacts and mail frame of the utilities form through its widgets: cmdEMteams opens
 * it, the grid flxEpos is typed in or clicked, then Save, Cancel or Send is pressed. The tests
 * check the rows left in AtlD20, the message boxes shown and the calls made to a fake mail
 * hand-off. Grid rows follow the team name and the table dump follows Nommer, so Bravo is grid row
 * 2 but contacts()[0]. Rows count from 1 in textMatrix and from 0 in the cellClicked signal. A
 * MessageAnswers object has to exist before the click that brings up a box.
 */
#include "utilities/tests/formfixture.h"

#include "common/testing/gridkeys.h"
#include "common/testing/gridtexts.h"
#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/namedchild.h"
#include "common/testing/shots.h"
#include "common/testing/widgetapp.h"
#include "common/docs/render.h"
#include "utilities/ui/utilitiesform.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace dovrin;
using namespace dovrin::utilities;
using namespace dovrin::utilities::testing;

namespace {

// Bravo and Charlie have an address and open marked; Alfa has blanks alone and opens unmarked. In
// the grid, column 0 is the name, 2 the manager, 3 the phone, 4 the address, 5 the mark and 6 the
// team number.
class MailPanel : public UtilitiesFormTest {
protected:
    void SetUp() override
    {
        build()
            .team(1, u"Bravo"_qs, u"BRA"_qs)
            .team(2, u"Alfa"_qs, u"ALF"_qs)
            .team(3, u"Charlie"_qs, u"CHA"_qs)
            .commit();
        exec(u"UPDATE AtlD20 SET Bestuurder = 'Mnr Botha', Tel = '012', Epos = 'b@x.za' WHERE Nommer = 1"_qs);
        exec(u"UPDATE AtlD20 SET Epos = '  ' WHERE Nommer = 2"_qs);
        exec(u"UPDATE AtlD20 SET Epos = 'c@x.za' WHERE Nommer = 3"_qs);
    }
    // Looks a widget up by its object name, so renaming one in the form breaks these tests at run
    // time, not when compiling.
    template <typename T = QWidget> static T *find(QWidget *form, const char *name)
    {
        return test::child<T>(form, QLatin1String(name));
    }
    // In Nommer order: Bravo, Alfa, Charlie. Null shows as <null>, apart from an empty text.
    QStringList contacts() const { return dump(u"AtlD20"_qs, {u"Naam"_qs, u"Bestuurder"_qs, u"Tel"_qs, u"Epos"_qs}); }
};

TEST_F(MailPanel, OpensWithTheTeamsMarkedByAddressAndMarksFollowClickAndSpace)
{
    auto form = open();
    auto *panel = find(form.get(), "fraEpos");
    // isHidden reads the panel's own state, so it also works while the form is not on screen,
    // where isVisible would be false for every child.
    EXPECT_TRUE(panel->isHidden());
    find<QPushButton>(form.get(), "cmdEMteams")->click();
    EXPECT_FALSE(panel->isHidden());
    auto *g = find<ui::Grid>(form.get(), "flxEpos");
    EXPECT_EQ(test::gridColumn(g, 0), (QStringList{u"Alfa"_qs, u"Bravo"_qs, u"Charlie"_qs}));
    EXPECT_EQ(test::gridColumn(g, 5), (QStringList{QString(), u"x"_qs, u"x"_qs})) << "blanks alone are no address";
    EXPECT_EQ(test::gridColumn(g, 6), (QStringList{u"2"_qs, u"1"_qs, u"3"_qs}));

    // Space is pressed in the address column and still changes the mark of that row.
    test::pressSpaceOn(g, 2, 4);
    EXPECT_EQ(g->textMatrix(2, 5), QString());
    EXPECT_EQ(g->textMatrix(2, 4), u"b@x.za"_qs) << "Space opens no editor";
    emit g->cellClicked(0, 5); // data row 1's mark
    emit g->cellClicked(2, 2); // a typed cell: no mark change
    // Space left the marks as blank, blank, x. The click in column 5 turned Alfa on, and the one
    // in Charlie's column 2 changed nothing.
    EXPECT_EQ(test::gridColumn(g, 5), (QStringList{u"x"_qs, QString(), u"x"_qs}));
}

TEST_F(MailPanel, SaveWritesTheEditedContactsAndCancelAsksAboutEditsNotSaved)
{
    auto form = open(Language::English);
    find<QPushButton>(form.get(), "cmdEMteams")->click();
    auto *g = find<ui::Grid>(form.get(), "flxEpos");
    const QStringList before = contacts();
    g->setTextMatrix(2, 3, u"021 555"_qs);
    // Alfa's address goes from two blanks to empty. That is an edit too, although neither counts
    // as an address.
    g->setTextMatrix(1, 4, QString());
    {
        // The first Cancel answers the question, the button below asks it: cancelling the question
        // means staying in the frame.
        test::MessageAnswers answers({QMessageBox::Cancel});
        find<QPushButton>(form.get(), "cmdEPCancel")->click();
        EXPECT_EQ(answers.texts.size(), 1);
    }
    EXPECT_FALSE(find(form.get(), "fraEpos")->isHidden()) << "Cancel keeps the frame and the edits";
    EXPECT_EQ(contacts(), before);
    {
        test::MessageAnswers answers({QMessageBox::Cancel});
        EXPECT_FALSE(form->mayLeave()) << "Exit asks about the contacts too";
        EXPECT_EQ(answers.texts.size(), 1);
    }

    // The marks set by hand, Alfa on without an address and Charlie off with one, outlive the save.
    emit g->cellClicked(0, 5);
    emit g->cellClicked(2, 5);
    g->setCurrentDataRow(2, 3);
    find<QPushButton>(form.get(), "cmdEPSave")->click();
    EXPECT_EQ(g->currentDataRow(), 2) << "the saved team stays current";
    EXPECT_EQ(g->currentColumn(), 3);
    // The first save wrote both edits, so this one has no changed contact left. It must still keep
    // the current cell and the marks.
    g->setCurrentDataRow(1, 4);
    find<QPushButton>(form.get(), "cmdEPSave")->click();
    EXPECT_EQ(g->currentDataRow(), 1) << "the first team stays current too";
    EXPECT_EQ(g->currentColumn(), 4);
    // The marks opened as blank, x, x and the two clicks made them x, x, blank. Working them out
    // again from the addresses after the save would undo that.
    EXPECT_EQ(test::gridColumn(g, 5), (QStringList{u"x"_qs, u"x"_qs, QString()}));
    // Alfa's emptied address is stored as an empty text, while its manager and phone, Null and not
    // edited, stay Null.
    EXPECT_EQ(contacts(),
              (QStringList{u"Bravo|Mnr Botha|021 555|b@x.za"_qs, u"Alfa|<null>|<null>|"_qs,
                           u"Charlie|<null>|<null>|c@x.za"_qs}));
    {
        test::MessageAnswers answers({QMessageBox::Cancel});
        // What was saved is now what later edits are compared with, so leaving asks nothing.
        EXPECT_TRUE(form->mayLeave());
        EXPECT_TRUE(answers.texts.isEmpty()) << "nothing left unsaved";
    }

    g->setTextMatrix(3, 2, u"Me Cele"_qs);
    {
        // Discard closes the frame and drops the edit; Charlie's manager is still Null on file.
        test::MessageAnswers answers({QMessageBox::Discard});
        find<QPushButton>(form.get(), "cmdEPCancel")->click();
    }
    EXPECT_TRUE(find(form.get(), "fraEpos")->isHidden());
    EXPECT_EQ(contacts()[2], u"Charlie|<null>|<null>|c@x.za"_qs);
}

// Each contact typed alone is unsaved: leaving asks about it, whichever column it is in.
// A team another program deleted meanwhile is named; the contacts of the others are saved.
TEST_F(MailPanel, ASaveNamesTheTeamsAnotherProgramDeletedAndKeepsTheRest)
{
    auto form = open();
    find<QPushButton>(form.get(), "cmdEMteams")->click();
    auto *g = find<ui::Grid>(form.get(), "flxEpos");
    g->setTextMatrix(1, 3, u"011"_qs); // Alfa
    g->setTextMatrix(3, 3, u"033"_qs); // Charlie
    // The row goes after the grid was read and Charlie's phone typed, so the save meets an edit
    // whose team no longer exists.
    exec(u"DELETE FROM AtlD20 WHERE Nommer = 3"_qs);
    {
        test::MessageAnswers answers;
        find<QPushButton>(form.get(), "cmdEPSave")->click();
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].startsWith(
            u"Hierdie spanne is intussen deur 'n ander program geskrap; hulle kontakbesonderhede is nie gestoor nie:"_qs))
            << answers.texts[0].toStdString();
        EXPECT_TRUE(answers.texts[0].contains(u"Charlie"_qs));
        EXPECT_FALSE(answers.texts[0].contains(u"Alfa"_qs) || answers.texts[0].contains(u"Bravo"_qs));
    }
    EXPECT_EQ(contacts(), (QStringList{u"Bravo|Mnr Botha|012|b@x.za"_qs, u"Alfa|<null>|011|  "_qs}));
    // The deleted team leaves the grid after the save; the rows of Alfa and Bravo stay 1 and 2.
    EXPECT_EQ(test::gridColumn(g, 0), (QStringList{u"Alfa"_qs, u"Bravo"_qs}));

    // The language changes while the frame is open, and the next message must already be in
    // English.
    form->setLanguage(Language::English);
    g->setTextMatrix(2, 3, u"022"_qs); // Bravo
    exec(u"DELETE FROM AtlD20 WHERE Nommer = 1"_qs);
    test::MessageAnswers answers;
    find<QPushButton>(form.get(), "cmdEPSave")->click();
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(answers.texts[0].startsWith(
        u"These teams were deleted by another program meanwhile; their contact details were not saved:"_qs))
        << answers.texts[0].toStdString();
    EXPECT_TRUE(answers.texts[0].contains(u"Bravo"_qs));
}

TEST_F(MailPanel, AContactTypedInAnyOneColumnIsAskedAboutOnLeaving)
{
    // One case for each contact column: manager, phone and address.
    const struct {
        int col;
        QString typed;
    } cases[] = {{2, u"Me Nel"_qs}, {3, u"021 555"_qs}, {4, u"a@x.za"_qs}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.col);
        // A new form for each case. Nothing is saved here, so each one reads the same contacts.
        auto form = open();
        find<QPushButton>(form.get(), "cmdEMteams")->click();
        auto *g = find<ui::Grid>(form.get(), "flxEpos");
        // For the address this is Alfa's two blanks, for the other two the empty text that stands
        // for Null. The exact text has to go back, or the cell would still count as changed.
        const QString was = g->textMatrix(1, c.col);
        g->setTextMatrix(1, c.col, c.typed); // Alfa
        {
            test::MessageAnswers answers({QMessageBox::Cancel});
            EXPECT_FALSE(form->mayLeave());
            EXPECT_EQ(answers.texts.size(), 1);
        }
        g->setTextMatrix(1, c.col, was);
        test::MessageAnswers none;
        // Unsaved means different from what was read, not touched at some time.
        EXPECT_TRUE(form->mayLeave()) << "typed back as it was, nothing is unsaved";
        EXPECT_TRUE(none.texts.isEmpty());
    }
}

TEST_F(MailPanel, AContactAnotherProgramChangedTooIsAskedAboutWithItsTeam)
{
    auto form = open();
    find<QPushButton>(form.get(), "cmdEMteams")->click();
    auto *g = find<ui::Grid>(form.get(), "flxEpos");
    // Bravo's phone was read as 012; 021 is typed here and 044 is put on file below, so neither
    // side still has the value that was shown.
    g->setTextMatrix(2, 3, u"021"_qs);
    exec(u"UPDATE AtlD20 SET Tel = '044' WHERE Nommer = 1"_qs);
    test::MessageAnswers answers;
    // Names the button to press in the conflict question, here the one that puts the typed value
    // over the one on file.
    answers.press = u"overwrite"_qs;
    find<QPushButton>(form.get(), "cmdEPSave")->click();
    ASSERT_EQ(answers.texts.size(), 1);
    // The question names the team, the column heading and both values, with the one on file first.
    EXPECT_TRUE(answers.texts[0].contains(u"Bravo - Telefoon: op lêer \"044\", u s'n \"021\""_qs))
        << answers.texts[0].toStdString();
    EXPECT_EQ(contacts()[0], u"Bravo|Mnr Botha|021|b@x.za"_qs);
    EXPECT_EQ(g->textMatrix(2, 3), u"021"_qs);
}

// Each field is named by its own column in the question, and each answer does what it says.
TEST_F(MailPanel, AConflictNamesItsColumnAndEachAnswerKeepsTheRightContact)
{
    // field is the column in the table, heading the name the user sees for it, press the answer
    // given and stored Bravo's row afterwards. With a single edit, keepTheirs and cancel both
    // leave Hulle on file; overwrite puts Ons there.
    const struct {
        int col;
        const char16_t *field;
        const char16_t *heading;
        const char16_t *press;
        const char16_t *stored;
    } cases[] = {
        {2, u"Bestuurder", u"Bestuurder", u"keepTheirs", u"Bravo|Hulle|012|b@x.za"},
        {3, u"Tel", u"Telefoon", u"overwrite", u"Bravo|Mnr Botha|Ons|b@x.za"},
        {4, u"Epos", u"E-Pos", u"cancel", u"Bravo|Mnr Botha|012|Hulle"},
    };
    for (const auto &c : cases) {
        const QString heading = QString::fromUtf16(c.heading);
        SCOPED_TRACE(heading.toStdString());
        // Puts Bravo back as seeded, since the case before left a changed contact. It runs before
        // open so that the form reads these values.
        exec(u"UPDATE AtlD20 SET Bestuurder = 'Mnr Botha', Tel = '012', Epos = 'b@x.za' WHERE Nommer = 1"_qs);
        auto form = open();
        find<QPushButton>(form.get(), "cmdEMteams")->click();
        auto *g = find<ui::Grid>(form.get(), "flxEpos");
        g->setTextMatrix(2, c.col, u"Ons"_qs); // Bravo
        // The other program writes to the same field after the form has read it, which is what
        // makes the conflict.
        exec(u"UPDATE AtlD20 SET %1 = 'Hulle' WHERE Nommer = 1"_qs.arg(QString::fromUtf16(c.field)));
        test::MessageAnswers answers;
        answers.press = QString::fromUtf16(c.press);
        find<QPushButton>(form.get(), "cmdEPSave")->click();
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].contains(u"Bravo - %1: op lêer \"Hulle\", u s'n \"Ons\""_qs.arg(heading)))
            << answers.texts[0].toStdString();
        EXPECT_EQ(contacts()[0], QString::fromUtf16(c.stored));
    }
}

// A message the user wrote is theirs: only the default one follows the language.
TEST_F(MailPanel, AWrittenMessageOutlivesALanguageChange)
{
    auto form = open();
    find<QPushButton>(form.get(), "cmdEMteams")->click();
    auto *message = find<QPlainTextEdit>(form.get(), "txtEPMes");
    // Replaces the default text before the language changes, so the panel has to tell a written
    // message from its own.
    message->setPlainText(u"Sien aangeheg."_qs);
    form->setLanguage(Language::English);
    EXPECT_EQ(message->toPlainText(), u"Sien aangeheg."_qs);
}

TEST_F(MailPanel, SendHandsEachMarkedTeamItsListAndSaysHowManyWentToTheMailProgram)
{
    auto form = open();
    auto *page = form->teamSelectPage();
    QTemporaryDir lists;
    std::vector<QStringList> calls;
    // The folder and the hand-off are set before Send is pressed, so that the lists land in a
    // temporary folder and no mail program is started.
    page->mailPanel()->setListFolder(lists.path());
    page->mailPanel()->setMailHandOff(office::MailHandOff([&](const QString &, const QStringList &a) {
        calls.push_back(a);
        return true;
    }));
    find<QPushButton>(form.get(), "cmdEMteams")->click();
    auto *g = find<ui::Grid>(form.get(), "flxEpos");
    emit g->cellClicked(0, 5); // Alfa, marked by hand with only blanks for an address
    find<QPlainTextEdit>(form.get(), "txtEPMes")->setPlainText(u"Sien aangeheg."_qs);
    test::MessageAnswers answers;
    find<QPushButton>(form.get(), "cmdEPSend")->click();
    // Three teams are marked but two calls are made, as Alfa has no address to send to.
    ASSERT_EQ(calls.size(), 2u);
    // The address is the last argument, and index 4 holds the message, the value after --body.
    EXPECT_EQ(calls[0].last(), u"b@x.za"_qs);
    EXPECT_EQ(calls[1].last(), u"c@x.za"_qs);
    EXPECT_EQ(calls[0][4], u"Sien aangeheg."_qs);
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_EQ(
        answers.texts[0],
        u"Die lyste van 2 spanne is aan die e-posprogram oorhandig.\r\n\r\nGeen e-pos vir:\r\nAlfa (ALF): geen e-posadres nie"_qs);
}

// Only a send that handed every marked team over is told as news; nothing marked is a warning.
TEST_F(MailPanel, SendWarnsUnlessEveryMarkedTeamWentToTheMailProgram)
{
    // Clicks switch the marks the frame opens with, which are Bravo and Charlie. No click sends to
    // both and gives news. Clicking rows 1 and 2 leaves nothing marked, so no call and a warning.
    // Clicking row 0 adds Alfa, which has no address: still two calls, but a warning.
    const struct {
        std::vector<int> clicks; ///< mark cells clicked, by grid row
        size_t calls;
        QMessageBox::Icon icon;
    } cases[] = {
        {{}, 2, QMessageBox::Information},
        {{1, 2}, 0, QMessageBox::Warning},
        {{0}, 2, QMessageBox::Warning},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.clicks.size());
        // A new form for each case, so that the marks start from the addresses again and not from
        // the clicks before.
        auto form = open();
        auto *page = form->teamSelectPage();
        QTemporaryDir lists;
        size_t calls = 0;
        page->mailPanel()->setListFolder(lists.path());
        page->mailPanel()->setMailHandOff(office::MailHandOff([&](const QString &, const QStringList &) {
            ++calls;
            return true;
        }));
        find<QPushButton>(form.get(), "cmdEMteams")->click();
        auto *g = find<ui::Grid>(form.get(), "flxEpos");
        for (int row : c.clicks)
            emit g->cellClicked(row, 5);
        std::vector<QMessageBox::Icon> icons;
        test::MessageAnswers answers;
        // Called with each box that comes up. Comparing the whole list of icons below also checks
        // that Send shows exactly one.
        answers.seen = [&](QMessageBox *box) { icons.push_back(box->icon()); };
        find<QPushButton>(form.get(), "cmdEPSend")->click();
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(icons, std::vector<QMessageBox::Icon>{c.icon});
    }
}

TEST_F(MailPanel, CaptionsAndMnemonicsInBothLanguages)
{
    auto form = open();
    form->show();
    // Both tabs are turned to the page with the mail frame before its captions and mnemonics are
    // checked.
    find<QTabWidget>(form.get(), "tabNuts")->setCurrentWidget(form->teamSelectPage());
    find<QTabWidget>(form.get(), "tabKies")->setCurrentIndex(1);
    find<QPushButton>(form.get(), "cmdEMteams")->click();
    // English comes last, so the captions checked after the loop are the English ones.
    for (Language l : {Language::Afrikaans, Language::English}) {
        form->setLanguage(l);
        EXPECT_EQ(test::mnemonicProblems(form.get()), QStringList()) << int(l);
    }
    auto *panel = find<QGroupBox>(form.get(), "fraEpos");
    EXPECT_EQ(panel->title(), u" E-Mail notes to managers "_qs);
    EXPECT_EQ(find<ui::Grid>(form.get(), "flxEpos")->horizontalHeaderItem(3)->text(), u"Phone"_qs);
    EXPECT_EQ(find<QPlainTextEdit>(form.get(), "txtEPMes")->toPlainText().trimmed(),
              u"Urgently check this list and reply if any changes or retractions"_qs);
    form->setLanguage(Language::Afrikaans);
    EXPECT_EQ(find<QPushButton>(form.get(), "cmdEPCancel")->text(), u"&Kanselleer"_qs);
    // The message was not edited in this test, so it is still the default and follows the language
    // back.
    EXPECT_TRUE(find<QPlainTextEdit>(form.get(), "txtEPMes")->toPlainText().startsWith(u"Gaan die lys drngend na"_qs));
}

// Makes pictures and sample lists to look at and compares nothing; it is skipped when no folder is
// set.
TEST_F(MailPanel, Screenshots)
{
    const QString folder = test::shotsFolder();
    if (folder.isEmpty())
        GTEST_SKIP() << "DOVRIN_SHOTS not set";
    addSmallCatalogue();
    for (int i = 1; i <= 6; ++i) {
        // 1 + i % 2 is 2 for odd i and 1 for even i, so the six athletes split evenly. The entry
        // below gets 2001 for i = 1 and 1002 for i = 2.
        build().athlete(1 + i % 2, i, u"Naam"_qs + QString::number(i), u"Van"_qs + QString::number(i), u"S"_qs, 13);
        build().entry((1 + i % 2) * 1000 + i, event(13, false), 0, 12 + i * 0.37, i);
    }
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = open(l);
        form->resize(1100, 760);
        form->show();
        // Both languages write into the same folder; the tag in each name keeps the second from
        // replacing the first.
        const QString tag = l == Language::English ? u"en"_qs : u"af"_qs;
        find<QTabWidget>(form.get(), "tabNuts")->setCurrentIndex(2);
        find<QLineEdit>(form.get(), "txtNewName")->setText(u"Distrik"_qs);
        find<QLineEdit>(form.get(), "txtNewAbr")->setText(u"DIST"_qs);
        // Select is pressed after the name and abbreviation are typed and before anything is
        // printed, since the lists below are made from page->team().
        find<QPushButton>(form.get(), "cmdSelect")->click();
        find<QPushButton>(form.get(), "cmdEMteams")->click();
        form->grab().save(folder + u"/mail-frame-"_qs + tag + u".png"_qs);
        auto *page = form->teamSelectPage();
        docs::PrintControl printer;
        // This context is filled by hand, so its name and abbreviation have to repeat what was
        // typed into the form. The time is the current one, so the date line differs from run to
        // run.
        TeamDocContext c;
        c.language = l;
        c.newName = u"Distrik"_qs;
        c.newAbbreviation = u"DIST"_qs;
        c.now = QDateTime::currentDateTime();
        printTeamMailList(printer, c, folder + u"/mail-list-"_qs + tag + u".doc"_qs, u"Bravo"_qs, u"BRA"_qs,
                          page->team());
        // Takes the document that the call above left in printer, so the PDF shows the same list
        // as the .doc file.
        docs::writePdf(*printer.document(), folder + u"/mail-list-"_qs + tag + u".pdf"_qs);
        page->mailPanel()->setListFolder(folder + u"/lists-"_qs + tag);
        page->mailPanel()->setMailHandOff(
            office::MailHandOff([](const QString &, const QStringList &) { return true; }));
        test::MessageAnswers answers;
        // The box is grabbed from within the callback, while it is still open; once the click
        // returns it has been answered.
        answers.seen = [&](QMessageBox *box) { box->grab().save(folder + u"/mail-sent-"_qs + tag + u".png"_qs); };
        find<QPushButton>(form.get(), "cmdEPSend")->click();
    }
}

} // namespace
