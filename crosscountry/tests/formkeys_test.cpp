// The race form driven with the keys an official uses: a header, a team and an athlete typed and
// saved, with the file read back with plain SQL after each save.
#include "crosscountry/ui/backupframe.h"
#include "crosscountry/ui/linktab.h"
#include "crosscountry/ui/raceform.h"
#include "crosscountry/ui/reportstab.h"
#include "crosscountry/tests/raceformfixture.h"
#include "common/testing/messageanswers.h"
#include "common/testing/widgetapp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::crosscountry;
using namespace dovrin::crosscountry::testing;

namespace {

// Drives a real form window: shown() opens it, press() and typeCell() send keys to whatever widget
// holds the focus, and dump() reads the saved rows. Keys go to the focused widget and not to a
// named one, so a key sent after focus has strayed lands in the wrong place and the checks that
// follow fail.
class RaceKeysTest : public RaceFormFixture {
protected:
    // Runs before a test opens a form, so each form here starts on three groups: 10 M, 10 V and 12
    // V, numbered 1 to 3. The row counts of 3 below rest on this.
    RaceKeysTest() { saveThreeGroups(*RaceFile::open(folder.path())); }

    // The wait matters because QApplication::focusWidget() is null until a window of the
    // application is active, and press() would then have nowhere to send keys. The check is an
    // EXPECT because a fatal gtest assertion can't stand in a function that returns a value.
    std::unique_ptr<RaceForm> shown(Language l = Language::Afrikaans)
    {
        auto form = open(l);
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }
    static QWidget *focus() { return QApplication::focusWidget(); }
    // The focus is looked up at the moment of the press, so some widget must have it by then.
    // Events are run afterwards so that queued work, such as a focus change, is done before the
    // caller checks anything.
    static void press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::keyClick(focus(), Qt::Key(key), mods);
        if (mods & Qt::AltModifier)
            QTest::qWait(150); // a mnemonic clicks its button once the press is shown
        QCoreApplication::processEvents();
    }
    /// F2 on the current cell, the text, Enter: as a cell is typed over.
    static void typeCell(const QString &text)
    {
        press(Qt::Key_F2);
        // F2 moves the focus to the cell's editor, so focus() is now a different widget from the
        // one that got the key. Selecting all makes the new text replace the old instead of
        // joining it.
        if (auto *editor = qobject_cast<QLineEdit *>(focus()))
            editor->selectAll();
        QTest::keyClicks(focus(), text);
        // In the header the next typeCell() then lands in the next field without an arrow key. In
        // the team and athlete grids the cell stays current, so the tests press Right between
        // fields.
        press(Qt::Key_Return);
    }
    /// The form's window is active again once a message box closes.
    static void backFromBox(QWidget *form)
    {
        // Without an active window focus() would return null, and both the focus checks and the
        // next press() would fail for a reason that has nothing to do with the form.
        QApplication::setActiveWindow(form);
        QCoreApplication::processEvents();
    }
};

} // namespace

TEST_F(RaceKeysTest, HeaderTypedSavedAndTypedOnAfterTheSaveMessage)
{
    auto form = shown();
    QTableWidget *header = form->headerGrid();
    header->setFocus(Qt::TabFocusReason);
    typeCell(u"12/03/2026"_qs);
    typeCell(u"Noordpark"_qs);
    {
        // Must exist before the key that opens the box, since a modal box holds up press() until
        // it is answered. The scope ends the answering before the next step.
        test::MessageAnswers ok;
        press(Qt::Key_S, Qt::AltModifier);
        // An ASSERT, because the lines below index texts[0].
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].contains(u"Kvd14.mdb")) << ok.texts[0].toStdString();
        // The message names the race file, not the tables inside it, whose names start with ZAV0.
        EXPECT_FALSE(ok.texts[0].contains(u"ZAV0")) << ok.texts[0].toStdString();
    }
    backFromBox(form.get());
    // Bloem is not typed in this test; it must stand beside the two typed fields after the save.
    EXPECT_EQ(dump(u"ZAV00"_qs, {u"Datum"_qs, u"Baan"_qs, u"Plek"_qs}), QStringList{u"12/03/2026|Noordpark|Bloem"_qs});
    ASSERT_EQ(focus(), header) << "the typing goes on in the header";

    press(Qt::Key_Up);
    typeCell(u"Noordpark 2026"_qs);
    {
        test::MessageAnswers ok;
        press(Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(ok.texts.size(), 1);
    }
    backFromBox(form.get());
    EXPECT_EQ(focus(), header);
    // Saving a changed header leaves the groups alone: the count is still 3 and so is the number
    // of group rows.
    EXPECT_EQ(dump(u"ZAV00"_qs, {u"Baan"_qs, u"Groepe"_qs}), QStringList{u"Noordpark 2026|3"_qs});
    EXPECT_EQ(dump(u"ZAV01"_qs, {u"Nom"_qs}).size(), 3);
    EXPECT_EQ(form->groupCount()->text(), u"3"_qs);

    // Saving again with nothing typed says so; a click on the button gives the focus back too.
    press(Qt::Key_Down);
    {
        test::MessageAnswers ok;
        // findChild returns the first match, so this relies on Save being the first push button
        // found under the group grid's parent.
        auto *save = form->groupGrid()->parentWidget()->findChild<QPushButton *>();
        QTest::mouseClick(save, Qt::LeftButton);
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].contains(u"Niks is verander nie")) << ok.texts[0].toStdString();
    }
    backFromBox(form.get());
    EXPECT_EQ(focus(), header);
    press(Qt::Key_Up);
    typeCell(u"Bloemfontein"_qs);
    EXPECT_EQ(cell(header, 1, 1), u"Bloemfontein"_qs);
}

TEST_F(RaceKeysTest, GroupCountThatIsNoWholeNumberIsRefusedAloudAndTheCountStays)
{
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = shown(l);
        QLineEdit *count = form->groupCount();
        count->setFocus(Qt::TabFocusReason);
        count->selectAll();
        // The old 3 is selected, so the text runs through "2", "2." and "2.5". The 2 is a valid
        // count on its own, yet the grid must not shrink to two rows while typing goes on.
        QTest::keyClicks(count, u"2.5"_qs);
        EXPECT_EQ(count->text(), u"2.5"_qs) << "no key typed is dropped";
        EXPECT_EQ(form->groupGrid()->rowCount(), 3);
        {
            test::MessageAnswers ok;
            // Leaving the field is what gets the count judged. After the refusal the old count is
            // back and the focus is in the field again, not on the next control.
            press(Qt::Key_Tab);
            ASSERT_EQ(ok.texts.size(), 1);
            EXPECT_TRUE(ok.texts[0].startsWith(l == Language::Afrikaans
                                                   ? u"\"2.5\" by \"Aantal groepe\" is nie 'n heelgetal"
                                                   : u"\"2.5\" at \"Number of groups\" is not a whole number"))
                << ok.texts[0].toStdString();
        }
        backFromBox(form.get());
        EXPECT_EQ(count->text(), u"3"_qs);
        EXPECT_EQ(focus(), count);
        EXPECT_EQ(form->groupGrid()->rowCount(), 3);
        EXPECT_EQ(cell(form->groupGrid(), 2, 0), u"12"_qs) << "the third group is kept";

        // A count that came in some other way is refused at Save, and nothing is written.
        count->setText(u"drie"_qs);
        {
            test::MessageAnswers ok;
            press(Qt::Key_S, Qt::ControlModifier);
            ASSERT_GE(ok.texts.size(), 1);
            // More than one box is allowed here, so their texts are searched together.
            EXPECT_TRUE(ok.texts.join(u' ').contains(l == Language::Afrikaans ? u"Aantal groepe" : u"Number of groups"))
                << ok.texts.join(u' ').toStdString();
        }
        backFromBox(form.get());
        // The file is unchanged, which also lets the second language start from the same three
        // groups.
        EXPECT_EQ(dump(u"ZAV00"_qs, {u"Groepe"_qs}), QStringList{u"3"_qs});
        EXPECT_EQ(dump(u"ZAV01"_qs, {u"Nom"_qs}).size(), 3);
    }
}

TEST_F(RaceKeysTest, RowsLeftEmptyAreNoGroups)
{
    auto form = shown();
    QLineEdit *count = form->groupCount();
    count->setFocus(Qt::TabFocusReason);
    count->selectAll();
    QTest::keyClicks(count, u"25"_qs);
    press(Qt::Key_Return);
    ASSERT_EQ(form->groupGrid()->rowCount(), 25);
    EXPECT_EQ(cell(form->groupGrid(), 2, 0), u"12"_qs) << "typing 25 over 3 passes 2 and keeps the third group";
    // Row 9 has just a distance and counts as a group; row 11 has just a blank and does not. With
    // the first three that makes 4. The table takes ownership of both items.
    form->groupGrid()->setItem(9, 5, new QTableWidgetItem(u"5 km"_qs));
    form->groupGrid()->setItem(11, 1, new QTableWidgetItem(u" "_qs));
    {
        test::MessageAnswers ok;
        press(Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].contains(u"4 ouderdomsgroepe")) << ok.texts[0].toStdString();
    }
    backFromBox(form.get());
    EXPECT_EQ(dump(u"ZAV00"_qs, {u"Groepe"_qs}), QStringList{u"4"_qs});
    // The empty rows between are closed up: grid row 9 is saved as group 4, with 0 for the age
    // that was not filled in.
    EXPECT_EQ(dump(u"ZAV01"_qs, {u"Min"_qs, u"Ges"_qs, u"Nom"_qs, u"Afstand"_qs}),
              (QStringList{u"10|M|1|"_qs, u"10|V|2|"_qs, u"12|V|3|"_qs, u"0||4|5 km"_qs}));
    // After the save the form shows what was kept, so the count and the grid drop from 25 to 4.
    EXPECT_EQ(count->text(), u"4"_qs);
    EXPECT_EQ(form->groupGrid()->rowCount(), 4);
}

TEST_F(RaceKeysTest, TeamAndAthleteTypedInTheirOwnGrids)
{
    auto form = shown();
    // The page with both grids has to be up first, because a hidden widget can't hold the keyboard
    // focus.
    press(Qt::Key_2, Qt::ControlModifier);
    QTableWidget *teams = form->teamGrid();
    QTableWidget *athletes = form->athleteGrid();
    teams->setFocus(Qt::TabFocusReason);

    press(Qt::Key_N, Qt::AltModifier); // "&Nuut": a new team
    ASSERT_EQ(focus(), teams);
    EXPECT_EQ(teams->currentRow(), 0);
    typeCell(u"Grey Kollege"_qs);
    press(Qt::Key_Right);
    typeCell(u"GRY"_qs);
    {
        test::MessageAnswers ok;
        press(Qt::Key_O, Qt::AltModifier); // "St&oor": the teams
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].contains(u"1 span")) << ok.texts[0].toStdString();
    }
    backFromBox(form.get());
    // The number 1 was not typed; the team gets it on the way to the file.
    EXPECT_EQ(dump(u"ZAV02"_qs, {u"Naam"_qs, u"Afkort"_qs, u"Nommer"_qs}), QStringList{u"Grey Kollege|GRY|1"_qs});
    EXPECT_EQ(focus(), teams);

    press(Qt::Key_U, Qt::AltModifier); // "N&uut": a new athlete of the team
    ASSERT_EQ(focus(), athletes) << "the athlete is typed in the athlete grid";
    EXPECT_EQ(athletes->currentRow(), 0);
    typeCell(u"Jan"_qs);
    press(Qt::Key_Right);
    typeCell(u"Smit"_qs);
    press(Qt::Key_Right);
    typeCell(u"12"_qs);
    {
        test::MessageAnswers ok;
        press(Qt::Key_T, Qt::AltModifier); // "Stoor a&tlete"
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].contains(u"1 atleet")) << ok.texts[0].toStdString();
    }
    backFromBox(form.get());
    // Saving the athlete must not write the team a second time.
    EXPECT_EQ(dump(u"ZAV02"_qs, {u"Naam"_qs}), QStringList{u"Grey Kollege"_qs});
    // The last value, 1, is the Nommer of Grey Kollege and ties the athlete to the team.
    EXPECT_EQ(dump(u"ZAV03"_qs, {u"Naam"_qs, u"Van"_qs, u"Oud"_qs, u"Span"_qs}), QStringList{u"Jan|Smit|12|1"_qs});
    EXPECT_EQ(focus(), athletes);
}

TEST_F(RaceKeysTest, AltSIsNoSortOnTheAthletesTab)
{
    // Alt+S saves on the Control tab: on the Athletes tab it must not sort the grid instead.
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = shown(l);
        form->tabs()->setCurrentIndex(1);
        // Button texts differ by language, so the letters after "&" do too, and both languages are
        // tried. Hidden buttons are passed over because their shortcuts don't fire.
        for (QAbstractButton *b : form->tabs()->currentWidget()->findChildren<QAbstractButton *>()) {
            if (b->isVisible()) {
                EXPECT_NE(QKeySequence::mnemonic(b->text()), QKeySequence(Qt::ALT | Qt::Key_S))
                    << b->text().toStdString();
            }
        }
    }
}

TEST_F(RaceKeysTest, SpaceOpensATeamCellOnItsTextAndATeamWithoutNameOrAbbreviationIsRefused)
{
    // Written before a form opens, so the form reads both teams. Numbers 3 and 4 differ from grid
    // rows 0 and 1, so a mix-up of row and number would show.
    RaceFile::open(folder.path())
        ->database()
        .exec(u"insert into ZAV02 (Naam, Afkort, Nommer) values ('Bellville', 'BEL', 3), ('Grey', 'GRY', 4)"_qs);
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = shown(l);
        press(Qt::Key_2, Qt::ControlModifier);
        QTableWidget *teams = form->teamGrid();
        teams->setFocus(Qt::TabFocusReason);
        teams->setCurrentCell(0, 0);
        // Space, then Enter: the name and the abbreviation stay as they were.
        press(Qt::Key_Space);
        press(Qt::Key_Return);
        press(Qt::Key_Right);
        press(Qt::Key_Space);
        press(Qt::Key_Return);
        EXPECT_EQ(cell(teams, 0, 0), u"Bellville"_qs);
        EXPECT_EQ(cell(teams, 0, 1), u"BEL"_qs);
        // What is typed after Space stands behind the text.
        press(Qt::Key_Space);
        // Had Space selected the text, " X" would replace BEL; had it been typed itself, there
        // would be two blanks.
        QTest::keyClicks(focus(), u" X"_qs);
        press(Qt::Key_Return);
        EXPECT_EQ(cell(teams, 0, 1), u"BEL X"_qs);

        // Grey's name blanked (a blank is no name): the save is refused, naming the row.
        teams->setCurrentCell(1, 0);
        typeCell(u" "_qs);
        {
            test::MessageAnswers ok;
            press(Qt::Key_S, Qt::ControlModifier);
            ASSERT_EQ(ok.texts.size(), 1);
            EXPECT_TRUE(ok.texts[0].contains(l == Language::Afrikaans ? u"ry 2 (GRY) het geen naam nie"
                                                                      : u"row 2 (GRY) has no name"))
                << ok.texts[0].toStdString();
        }
        backFromBox(form.get());
        EXPECT_EQ(teams->currentRow(), 1);
        // A refused save writes none of the teams: "BEL X" in row 1 is valid, yet the file still
        // has BEL.
        EXPECT_EQ(dump(u"ZAV02"_qs, {u"Naam"_qs, u"Afkort"_qs, u"Nommer"_qs}),
                  (QStringList{u"Bellville|BEL|3"_qs, u"Grey|GRY|4"_qs}));

        // A new team with a name and no abbreviation is refused too; one left empty is let go.
        typeCell(u"Grey"_qs);
        press(Qt::Key_N, Qt::AltModifier);
        typeCell(u"Oranje"_qs);
        // This fourth row stays empty, and the message below is about row 3 alone.
        press(Qt::Key_N, Qt::AltModifier);
        {
            test::MessageAnswers ok;
            press(Qt::Key_S, Qt::ControlModifier);
            ASSERT_EQ(ok.texts.size(), 1);
            EXPECT_TRUE(ok.texts[0].contains(l == Language::Afrikaans ? u"ry 3 (Oranje) het geen afkorting nie"
                                                                      : u"row 3 (Oranje) has no abbreviation"))
                << ok.texts[0].toStdString();
        }
        backFromBox(form.get());
        EXPECT_EQ(dump(u"ZAV02"_qs, {u"Naam"_qs}).size(), 2);
        teams->setCurrentCell(2, 1);
        typeCell(u"ORA"_qs);
        {
            test::MessageAnswers ok;
            press(Qt::Key_S, Qt::ControlModifier);
            ASSERT_EQ(ok.texts.size(), 1);
        }
        backFromBox(form.get());
        // Oranje gets 5, one above the highest number in the file, and the empty fourth row leaves
        // no team behind.
        EXPECT_EQ(dump(u"ZAV02"_qs, {u"Naam"_qs, u"Afkort"_qs, u"Nommer"_qs}),
                  (QStringList{u"Bellville|BEL X|3"_qs, u"Grey|GRY|4"_qs, u"Oranje|ORA|5"_qs}));
        auto race = RaceFile::open(folder.path());
        // Puts the two teams back as inserted, since the next language expects the same starting
        // rows and the number 5 to be free.
        race->database().exec(u"delete from ZAV02 where Nommer = 5"_qs);
        race->database().exec(u"update ZAV02 set Afkort = 'BEL' where Nommer = 3"_qs);
    }
}

TEST_F(RaceKeysTest, BackupOpensOnTheSuggestedNameAndAFileNamesTheCopyOnlyWhenPicked)
{
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = shown(l);
        press(l == Language::Afrikaans ? Qt::Key_R : Qt::Key_B, Qt::AltModifier); // "Maak 'n &rugsteun"
        BackupFrame *frame = form->backupFrame();
        ASSERT_TRUE(frame->isVisible());
        QListWidget *files = frame->fileList();
        ASSERT_GT(files->count(), 0) << "the program folder holds the race file";
        EXPECT_EQ(focus(), frame->nameBox());
        EXPECT_EQ(frame->nameBox()->text(), u"Intersko.mdb"_qs);
        // The proposal is typed over, not typed on.
        QTest::keyClicks(focus(), u"qz"_qs);
        EXPECT_EQ(frame->nameBox()->text(), u"qz"_qs);
        // Puts a known name back, so that a change made by merely entering the list would show.
        frame->nameBox()->setText(u"Intersko.mdb"_qs);
        // Going through the list is no choice; Space on a file is.
        files->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(frame->nameBox()->text(), u"Intersko.mdb"_qs);
        press(Qt::Key_Space);
        EXPECT_EQ(frame->nameBox()->text(), files->currentItem()->text());
        press(Qt::Key_Escape);
        EXPECT_FALSE(frame->isVisible());
    }
}

TEST_F(RaceKeysTest, EveryPagesBoxesCarryTheFormsTitle)
{
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = shown(l);
        const QString title = form->windowTitle();
        ASSERT_FALSE(title.isEmpty());
        // The one No is for the deletion, the first box to come up; the other four calls just
        // report something.
        test::MessageAnswers answers({QMessageBox::No});
        form->deleteAllPlaces(); // Time Capture, a question
        form->showStickers(); // Athletes: no team yet
        form->reportsTab()->printRaceReport(); // Reports: nothing read
        form->linkTab()->linkPlaceToAthlete(LinkTab::Save); // Link: nothing changed
        form->groupCount()->setText(u"drie"_qs);
        form->saveSetup(true); // Control: the count refused
        // One box is expected from each of the five calls. The loop runs over the titles that
        // really came, so a wrong total can't make it read past the end.
        EXPECT_EQ(answers.titles.size(), 5) << answers.texts.join(u" | "_qs).toStdString();
        for (int i = 0; i < answers.titles.size(); ++i)
            EXPECT_EQ(answers.titles[i], title) << answers.texts[i].toStdString();
    }
}

// Save and Delete All answer in a box. While it is up a desktop may leave the form without a focus,
// which would start it again on its first control: the typing goes on in the places grid, on its cell.
TEST_F(RaceKeysTest, SaveAndDeleteAllGiveTheFocusBackToThePlacesGridAfterTheirBox)
{
    // Has to be set before shown() opens the form.
    startPage = 2;
    auto form = shown();
    form->startAll();
    for (int i = 0; i < 3; ++i)
        form->registerPlace();
    QTableWidget *places = form->placeGrid();
    ASSERT_EQ(places->rowCount(), 3);
    // Runs while the box is up. The form's own focusWidget() still names the child that had the
    // focus although the box is now the active window, so clearing it there takes away what Qt
    // would otherwise restore by itself.
    const auto loseTheFocus = [&form](QMessageBox *) {
        if (QWidget *had = form->focusWidget())
            had->clearFocus();
    };
    // Both cases keep 3 places: saving removes none, and the deletion is answered No.
    const struct {
        int key;
        QMessageBox::StandardButton answer;
        int placesLeft;
    } cases[] = {{Qt::Key_Y, QMessageBox::Ok, 3}, {Qt::Key_V, QMessageBox::No, 3}}; // "Stoor t&ye", "&Verwyder tye"
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        places->setFocus(Qt::TabFocusReason);
        // A cell away from the first row and column, so a grid that started again at its top left
        // would be noticed. It is set anew for each case, so neither depends on the other.
        places->setCurrentCell(1, 2);
        {
            test::MessageAnswers answers({c.answer});
            answers.seen = loseTheFocus;
            press(c.key, Qt::AltModifier);
            ASSERT_EQ(answers.texts.size(), 1);
        }
        backFromBox(form.get());
        EXPECT_EQ(focus(), places);
        EXPECT_EQ(places->currentRow(), 1);
        EXPECT_EQ(places->currentColumn(), 2);
        EXPECT_EQ(places->rowCount(), c.placesLeft);
    }
}
