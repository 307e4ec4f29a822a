/*
 * Exercises the race form's maintenance actions: clearing results, athletes or teams, dropping
 * duplicates, backup and restore, plus sorting and the gender cells. The fixture first writes a
 * small race file into a folder, then each test opens a form on it, calls the form's methods
 * directly and compares grids, labels and, in several tests, the stored tables. Message boxes are
 * answered by a scoped object that holds the scripted buttons and records texts, titles and
 * default buttons. Backup and restore take two calls: clearRaceData opens the frame in the wanted
 * mode, and backupRaceDatabase then does the file work for that mode.
 */
#include "crosscountry/domain/racemaintenance.h"
#include "crosscountry/ui/backupframe.h"
#include "crosscountry/ui/raceform.h"
#include "crosscountry/tests/raceformfixture.h"
#include "common/testing/fixtures.h"
#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/widgetapp.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::crosscountry;
using namespace dovrin::crosscountry::testing;

namespace {

/// A race with a group, a team with two athletes, a captured place and a running clock.
class MaintenanceFormTest : public RaceFormFixture {
protected:
    MaintenanceFormTest()
    {
        // The fixed time and the start below decide the clock readings in the tests: the start is
        // 36000 seconds after midnight, 10:00:00, so at 10:01:00 the master clock shows 00:01:00.
        now = QTime(10, 1, 0);
        auto f = RaceFile::open(folder.path());
        f->saveSetup(u"1/5"_qs, u"Skole Landloop"_qs, u"Bloem"_qs, 1, {{10, 11, u"V"_qs, 20, 1, {}}});
        f->database().exec(u"insert into ZAV02 (Naam, Afkort, Nommer) values ('Grey', 'GR', 3)"_qs);
        // Both rows carry the same number, name and team, which gives the duplicate test exactly
        // one athlete to remove. Their 300 seconds match a finish at 10:05:00 against the 10:00:00
        // start, and the captured place below has the same time.
        f->database().exec(
            u"insert into ZAV03 (Nommer, Naam, Span, Klaar, Tyd) values (12, 'Jan', 3, '10:05:00', 300), "
            u"(12, 'Jan', 3, '10:05:00', 300)"_qs);
        f->database().exec(u"insert into ZAV04 (Plek, Tyd, Secs) values (1, '00:05:00', 300)"_qs);
        f->storeStart(0, 36000, {});
        f->storeStart(1, 36000, u"10:00:00"_qs);
    }
};

} // namespace

TEST_F(MaintenanceFormTest, NoChangesNothingAndYesClearsTheResultsAndTheirGrids)
{
    auto form = open(Language::English);
    {
        // The three answers match the three calls in the loop, and the block ends this recorder
        // before another one with a Yes is made.
        test::MessageAnswers no({QMessageBox::No, QMessageBox::No, QMessageBox::No});
        for (const auto what :
             {RaceForm::Maintenance::Results, RaceForm::Maintenance::Athletes, RaceForm::Maintenance::Teams})
            form->clearRaceData(what);
        EXPECT_EQ(no.texts,
                  (QStringList{u"Must all current results be removed?"_qs,
                               u"Must all athletes be deleted? (Team names will remain.)"_qs,
                               u"Must all teams and athletes be removed?"_qs}));
        EXPECT_EQ(no.titles.value(0), form->windowTitle());
        EXPECT_EQ(no.defaults, (QStringList{u"&No"_qs, u"&No"_qs, u"&No"_qs})) << "Enter clears nothing";
    }
    EXPECT_EQ(form->placeGrid()->rowCount(), 1);
    EXPECT_EQ(form->athleteGrid()->rowCount(), 2);
    EXPECT_EQ(form->masterClock()->text(), u"00:01:00");

    test::MessageAnswers yes({QMessageBox::Yes});
    form->clearRaceData(RaceForm::Maintenance::Results);
    EXPECT_EQ(form->placeGrid()->rowCount(), 0);
    EXPECT_EQ(form->savedLabel()->text(), u"0");
    EXPECT_EQ(form->masterClock()->text(), u"00:00:00");
    // Clearing results leaves the group setup alone. The letter stored as V is shown as F because
    // this form is in English.
    EXPECT_EQ(form->groupGrid()->item(0, 2)->text(), u"F");
    // Time still stands at 10:01:00, so a start that survived the clearing would bring back
    // 00:01:00 on this tick. Zero therefore shows that the clock itself stopped and not just that
    // its label was reset.
    form->tickClocks();
    EXPECT_EQ(form->masterClock()->text(), u"00:00:00"); // stopped
    // The athletes' records stay, with their finish emptied and their time set to 0; the dump
    // joins the two columns with a bar, hence "|0" for each.
    EXPECT_EQ(dump(u"ZAV03"_qs, {u"Klaar"_qs, u"Tyd"_qs}), (QStringList{u"|0"_qs, u"|0"_qs}));
    EXPECT_EQ(dump(u"ZAV05"_qs, {u"Groep"_qs}), QStringList{});
    // A restart finds no old clock running.
    auto again = open(Language::English);
    EXPECT_EQ(again->masterClock()->text(), u"00:00:00");
}

TEST_F(MaintenanceFormTest, YesToRemovingAthletesKeepsTheTeamsAndYesToTeamsTakesBoth)
{
    // The teams list is both the expected content of ZAV02 after the clearing and the marker for
    // the case that removes teams as well, so the loop can run the same checks for both.
    const struct {
        RaceForm::Maintenance what;
        QStringList teams;
    } cases[] = {{RaceForm::Maintenance::Athletes, {u"Grey"_qs}}, {RaceForm::Maintenance::Teams, {}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.what));
        auto form = open();
        // Taken before the clearing, because the athletes case must leave the team grid with the
        // same number of rows.
        const int teamRows = form->teamGrid()->rowCount();
        form->athleteGrid()->item(0, 1)->setText(u"Johan"_qs); // typed, then cleared with the rest
        {
            test::MessageAnswers yes({QMessageBox::Yes});
            form->clearRaceData(c.what);
            EXPECT_EQ(yes.texts.size(), 1) << yes.texts.join(u"; "_qs).toStdString();
        }
        EXPECT_EQ(form->athleteGrid()->rowCount(), 0);
        EXPECT_EQ(form->teamGrid()->rowCount(), c.teams.isEmpty() ? 0 : teamRows);
        EXPECT_EQ(dump(u"ZAV03"_qs, {u"Naam"_qs}), QStringList{});
        EXPECT_EQ(dump(u"ZAV02"_qs, {u"Naam"_qs}), c.teams);
        EXPECT_EQ(form->placeGrid()->rowCount(), 1) << "the results stay";
        // No answer is scripted: a question about the edit typed above would be recorded here. The
        // edit must be dropped along with its row, or closing the form would offer to save an
        // athlete that no longer exists.
        test::MessageAnswers none;
        EXPECT_TRUE(form->mayEnd()) << "nothing typed is left to ask about";
        EXPECT_TRUE(none.texts.isEmpty());
        if (c.teams.isEmpty())
            break;
        // The second case starts from the same race: put the athletes back.
        form.reset();
        auto f = RaceFile::open(folder.path());
        f->database().exec(
            u"insert into ZAV03 (Nommer, Naam, Span, Klaar, Tyd) values (12, 'Jan', 3, '10:05:00', 300), "
            u"(12, 'Jan', 3, '10:05:00', 300)"_qs);
    }
}

// Unlike the other removals, this one reports afterwards instead of asking first. The second run
// finds one athlete left and must say that nothing was removed; its text is at index 1 because one
// recorder serves the whole test. The scripted Yes is there for the teams question at the end.
TEST_F(MaintenanceFormTest, DuplicatesGoWithoutAQuestionAndTheAthleteGridFollows)
{
    auto form = open();
    test::MessageAnswers answers({QMessageBox::Yes});
    const QString file = QDir::toNativeSeparators(folder.file(u"Kvd14.mdb"_qs));
    form->clearRaceData(RaceForm::Maintenance::Duplicates);
    EXPECT_EQ(answers.texts, QStringList{u"1 dubbele atleet is uit "_qs + file + u" geskraap."_qs}) << "no question";
    EXPECT_EQ(form->athleteGrid()->rowCount(), 1);
    form->clearRaceData(RaceForm::Maintenance::Duplicates);
    EXPECT_EQ(answers.texts.value(1),
              u"Geen atleet is twee keer met dieselfde nommer vir een span ingeskryf nie: niks "_qs
              u"is uit "_qs
                  + file + u" geskraap nie."_qs);
    form->clearRaceData(RaceForm::Maintenance::Teams);
    EXPECT_EQ(form->teamGrid()->rowCount(), 0);
    EXPECT_EQ(form->athleteGrid()->rowCount(), 0);
    EXPECT_EQ(dump(u"ZAV02"_qs, {u"Naam"_qs}), QStringList{});
}

TEST_F(MaintenanceFormTest, BackupSuggestsTheMeetingNameAndRestoreBringsTheRaceBack)
{
    auto form = open();
    // This only swaps the maintenance buttons for the backup frame; nothing is copied until
    // backupRaceDatabase runs. The suggested name is the first eight characters of the meeting
    // name plus the extension: "Skole Landloop" gives "Skole La.mdb".
    form->clearRaceData(RaceForm::Maintenance::Backup);
    EXPECT_FALSE(form->maintenanceFrame()->isVisibleTo(form.get()));
    EXPECT_EQ(form->backupFrame()->nameBox()->text(), u"Skole La.mdb");
    EXPECT_EQ(form->backupFrame()->caption()->text(), u"Rugsteun");
    // The language switched with the frame open renames it and keeps the name typed.
    form->backupFrame()->nameBox()->setText(u"Skole Landloop.mdb"_qs);
    form->switchLanguage();
    EXPECT_EQ(form->backupFrame()->caption()->text(), u"Backup");
    EXPECT_EQ(form->backupFrame()->nameBox()->text(), u"Skole Landloop.mdb");
    form->switchLanguage();
    // Back to the suggested name, which the message, the file check and the replace questions
    // below all rely on.
    form->backupFrame()->nameBox()->setText(u"Skole La.mdb"_qs);
    {
        test::MessageAnswers ok;
        form->backupRaceDatabase();
        EXPECT_EQ(
            ok.texts,
            QStringList{u"Rugsteun was suksesvol: "_qs + QDir::toNativeSeparators(folder.file(u"Skole La.mdb"_qs))});
    }
    EXPECT_TRUE(form->maintenanceFrame()->isVisibleTo(form.get()));
    // Stops the test here if there is no copy, since the replace questions and the restore below
    // both need it.
    ASSERT_TRUE(QFile::exists(folder.file(u"Skole La.mdb"_qs)));
    {
        test::MessageAnswers no({QMessageBox::No});
        form->clearRaceData(RaceForm::Maintenance::Backup);
        form->backupRaceDatabase();
        EXPECT_EQ(no.texts, QStringList{u"Die rugsteun bestaan reeds, moet dit vervang word?"_qs});
        // Replacing overwrites the backup there: Enter keeps it.
        EXPECT_EQ(no.defaults, QStringList{u"&Nee"_qs});
    }
    form->switchLanguage();
    {
        test::MessageAnswers no({QMessageBox::No});
        form->clearRaceData(RaceForm::Maintenance::Backup);
        form->backupRaceDatabase();
        EXPECT_EQ(no.texts, QStringList{u"The backup exists, must it be replaced?"_qs});
        EXPECT_EQ(no.defaults, QStringList{u"&No"_qs});
    }
    form->switchLanguage();
    {
        // Empties the race first, so that the team, the place and the running clock checked after
        // the restore have to come from the copy.
        test::MessageAnswers yes({QMessageBox::Yes});
        form->clearRaceData(RaceForm::Maintenance::Teams);
        form->clearRaceData(RaceForm::Maintenance::Results);
    }
    // The restore keeps the typed name, reads the copy back and restarts its clocks.
    form->clearRaceData(RaceForm::Maintenance::Restore);
    EXPECT_EQ(form->backupFrame()->nameBox()->text(), u"Skole La.mdb");
    EXPECT_EQ(form->backupFrame()->caption()->text(), u"Terugplaas");
    form->switchLanguage();
    EXPECT_EQ(form->backupFrame()->caption()->text(), u"Restore");
    // The success message is compared in Afrikaans, so the language is switched back before
    // restoring.
    form->switchLanguage();
    form->printFrom()->setText(u"7"_qs); // the times lists printed up to place 6 before
    {
        test::MessageAnswers ok;
        form->backupRaceDatabase();
        EXPECT_EQ(ok.texts, QStringList{u"Terugplasing was suksesvol."_qs});
    }
    EXPECT_EQ(form->teamGrid()->rowCount(), 1);
    EXPECT_EQ(form->placeGrid()->rowCount(), 1);
    EXPECT_EQ(form->masterClock()->text(), u"00:01:00");
    EXPECT_EQ(form->printFrom()->text(), u"1") << "the restored places are listed from the first";
}

TEST_F(MaintenanceFormTest, ARestoreAsksAboutUnsavedWorkBeforeReadingEveryTabAgain)
{
    auto form = open();
    {
        // The copy is made before the extra place is captured, so it holds one place while the
        // form will show two.
        test::MessageAnswers ok;
        form->clearRaceData(RaceForm::Maintenance::Backup);
        form->backupRaceDatabase();
    }
    form->registerPlace(); // captured, not stored
    ASSERT_EQ(form->placeGrid()->rowCount(), 2);
    form->clearRaceData(RaceForm::Maintenance::Restore);
    {
        test::MessageAnswers cancel({QMessageBox::Cancel});
        form->backupRaceDatabase();
        ASSERT_EQ(cancel.texts.size(), 1);
        EXPECT_TRUE(cancel.texts[0].startsWith(u"Tyd Invoer"_qs)) << cancel.texts[0].toStdString();
    }
    EXPECT_EQ(form->placeGrid()->rowCount(), 2); // nothing restored, the capture kept
    EXPECT_TRUE(form->maintenanceFrame()->isVisibleTo(form.get()));
    // Cancelling brought the maintenance buttons back, so the frame has to be opened again for the
    // second attempt.
    form->clearRaceData(RaceForm::Maintenance::Restore);
    {
        test::MessageAnswers dontSave({QMessageBox::Discard});
        form->backupRaceDatabase();
        // Index 0 is the question about unsaved work, answered with Discard; the success message
        // follows it. The grid then drops from two places to the one in the copy.
        EXPECT_EQ(dontSave.texts.value(1), u"Terugplasing was suksesvol."_qs);
    }
    EXPECT_EQ(form->placeGrid()->rowCount(), 1);
}

TEST_F(MaintenanceFormTest, AFailedRestoreSaysSoAndKeepsTheRace)
{
    auto form = open(Language::English);
    test::writeFile(folder.file(u"stukkend.mdb"_qs), "not a database");
    const QString names[] = {u""_qs, u"stukkend.mdb"_qs, u"Kvd13.mdb"_qs};
    // Each pass opens the frame again, because a failed restore returns to the maintenance
    // buttons, and uses a new recorder, so the count of one message applies to that name alone.
    // The team row shows that the open race was not replaced.
    for (const QString &name : names) {
        form->clearRaceData(RaceForm::Maintenance::Restore);
        form->backupFrame()->nameBox()->setText(name);
        test::MessageAnswers ok;
        form->backupRaceDatabase();
        ASSERT_EQ(ok.texts.size(), 1) << name.toStdString();
        EXPECT_FALSE(ok.texts[0].contains(u"Data was restored."_qs));
        EXPECT_EQ(form->teamGrid()->rowCount(), 1);
        EXPECT_TRUE(form->maintenanceFrame()->isVisibleTo(form.get()));
    }
    // Cancel copies nothing and brings the buttons back.
    form->clearRaceData(RaceForm::Maintenance::Restore);
    // The button is found by its English caption, ampersand included, so this loop depends on the
    // form having been opened in English.
    for (QPushButton *b : form->backupFrame()->findChildren<QPushButton *>())
        if (b->text() == u"C&ancel")
            b->click();
    EXPECT_EQ(form->backupFrame()->mode(), BackupFrame::Restore);
    EXPECT_TRUE(form->maintenanceFrame()->isVisibleTo(form.get()));
    EXPECT_FALSE(form->backupFrame()->isVisibleTo(form.get()));
}

TEST_F(MaintenanceFormTest, MnemonicsStayUniqueWithTheBackupFrameOpen)
{
    // Captions change with the language and so do their shortcut letters, so both languages are
    // checked.
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = open(l);
        form->clearRaceData(RaceForm::Maintenance::Restore);
        EXPECT_TRUE(test::mnemonicProblems(form.get()).isEmpty())
            << test::mnemonicProblems(form.get()).join(u"; "_qs).toStdString();
    }
}

TEST_F(MaintenanceFormTest, SortMovesWholeRowsSoSaveStillWritesEachAthletesOwnRecord)
{
    auto form = open(Language::English);
    QTableWidget *grid = form->athleteGrid();
    // The item calls below would dereference null if a row were missing.
    ASSERT_EQ(grid->rowCount(), 2);
    grid->item(0, 1)->setText(u"Zed"_qs);
    grid->item(1, 1)->setText(u"Abe"_qs);
    grid->setCurrentCell(1, 1);
    form->sortAthletes();
    EXPECT_EQ(grid->item(0, 1)->text(), u"Abe");
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->currentColumn(), 0);
    form->saveAthletes();
    // Both athletes have number 12 and team 3, so only a link between grid row and record can tell
    // them apart. After the sort Abe is in row 0, yet the second record must receive that name;
    // had only the texts moved, the dump would read Abe, Zed.
    EXPECT_EQ(dump(u"ZAV03"_qs, {u"Naam"_qs}), (QStringList{u"Zed"_qs, u"Abe"_qs}));
}

TEST_F(MaintenanceFormTest, GenderCellsOfferTheFormsTwoLetters)
{
    for (auto [l, letters] : {std::pair{Language::Afrikaans, QStringList{u"M"_qs, u"V"_qs}},
                              std::pair{Language::English, QStringList{u"M"_qs, u"F"_qs}}}) {
        auto form = open(l);
        for (auto [grid, column] : {std::pair{form->athleteGrid(), 4}, std::pair{form->groupGrid(), 2}}) {
            const QModelIndex index = grid->model()->index(0, column);
            // The delegate is called directly, without opening an editor on screen. The viewport
            // is the Qt parent, but the pointer deletes the editor at the end of each pass, before
            // the form goes, and Qt then removes it from its parent.
            std::unique_ptr<QWidget> editor(
                grid->itemDelegateForIndex(index)->createEditor(grid->viewport(), {}, index));
            auto *box = qobject_cast<QComboBox *>(editor.get());
            ASSERT_TRUE(box);
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            EXPECT_EQ(items, letters);
            // The list opens on the cell's letter, on the first for a letter it lacks, and writes the choice.
            QAbstractItemDelegate *delegate = grid->itemDelegateForIndex(index);
            for (auto [shown, at] : {std::pair{letters[1], 1}, std::pair{letters[0], 0}, std::pair{u"X"_qs, 0}}) {
                grid->item(0, column)->setText(shown);
                // Puts the box on the other entry first, so setEditorData has to move it. For "X",
                // which is not in the list, it starts at 1 and must end at 0.
                box->setCurrentIndex(1 - at);
                delegate->setEditorData(box, index);
                EXPECT_EQ(box->currentIndex(), at) << shown.toStdString();
            }
            // The cell still holds "X" from the last round, so finding the second letter there
            // proves that the write took place.
            box->setCurrentIndex(1);
            delegate->setModelData(box, grid->model(), index);
            EXPECT_EQ(grid->item(0, column)->text(), letters[1]);
        }
    }
}
