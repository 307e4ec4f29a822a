/*
 * Drives the race form through its methods, cells, keys and message boxes, and checks both what
 * the screen shows and what the race file holds. The fixture gives a test a temporary folder with
 * saved groups and a settable time of day, and open() makes a form on them. A second open() in a
 * test plays the part of a restart, so what it shows must have come from the file. MessageAnswers
 * supplies the answers to the boxes in order and records their texts, so an empty list proves that
 * nothing was asked.
 */
#include "crosscountry/ui/raceform.h"
#include "crosscountry/ui/teamimportpanel.h"
#include "crosscountry/tests/raceformfixture.h"
#include "common/testing/fixtures.h"
#include "common/testing/accessiblenames.h"
#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/overlaps.h"
#include "common/testing/printto.h"
#include "common/testing/shots.h"
#include "common/testing/widgetapp.h"
#include "common/ui/preview/previewform.h"
#include "common/ui/unsavedwork.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace dovrin;
using namespace dovrin::crosscountry;
using namespace dovrin::crosscountry::testing;

namespace {

/// A race with two groups, a fake time of day and a form in the chosen language.
class RaceFormTest : public RaceFormFixture {
protected:
    // Saves the groups before a form exists, because a form reads them when it opens.
    RaceFormTest()
    {
        now = QTime(10, 0, 0);
        auto f = RaceFile::open(folder.path());
        saveThreeGroups(*f);
    }
    // Sets the time before ticking; the other way round the clocks would be redrawn for the old
    // time.
    void at(const char *hms, RaceForm &form)
    {
        now = QTime::fromString(QString::fromLatin1(hms), u"HH:mm:ss"_qs);
        form.tickClocks();
    }
    /// Every group started at 10:00:00, then a place captured at each of `times`.
    void startAndCapture(RaceForm &form, std::initializer_list<const char *> times)
    {
        // A second call in one test turns the time back to 10:00:00, but startAll leaves running
        // groups alone, so the new captures still count from the first start. An empty list of
        // times only starts the groups.
        at("10:00:00", form);
        form.startAll();
        for (const char *t : times) {
            at(t, form);
            form.registerPlace();
        }
    }
};

} // namespace

// Opened on saved groups but without places or clocks, the form must show one row per group, and
// zeros rather than blanks in the counters.
TEST_F(RaceFormTest, EmptyRaceLoadsWithHeaderRowsAndZeroCounters)
{
    auto form = open(Language::English);
    EXPECT_EQ(form->windowTitle(), u"Dovrin Sport - Road Races");
    EXPECT_EQ(form->tabs()->tabText(2), u"Time Capture");
    EXPECT_EQ(cell(form->headerGrid(), 1, 1), u"Interskole");
    EXPECT_EQ(form->groupGrid()->rowCount(), 3);
    EXPECT_EQ(cell(form->groupGrid(), 1, 2), u"F"); // stored "V"
    EXPECT_EQ(form->clockGrid()->rowCount(), 3);
    // The blanks belong to the expected label: English has them on both sides of the dash, while
    // the Afrikaans label of the second group reads " 10- 11 V".
    EXPECT_EQ(cell(form->clockGrid(), 0, 0), u" 10 -  11 M");
    EXPECT_EQ(cell(form->clockGrid(), 1, 0), u" 10 -  11 F");
    EXPECT_EQ(form->groupChoice()->itemText(1), u" 10 -  11 F");
    EXPECT_EQ(form->placeGrid()->rowCount(), 0);
    EXPECT_EQ(form->savedLabel()->text(), u"0");
    EXPECT_EQ(form->inLabel()->text(), u"0");
    EXPECT_EQ(form->printTo()->text(), u"0");
    EXPECT_EQ(form->masterClock()->text(), u"00:00:00");
    // The clock and the counters are read from the finish line: large and bold.
    for (QWidget *w : {static_cast<QWidget *>(form->masterClock()), static_cast<QWidget *>(form->savedLabel()),
                       static_cast<QWidget *>(form->inLabel())}) {
        EXPECT_TRUE(w->font().bold()) << w->metaObject()->className();
        EXPECT_EQ(w->font().pointSizeF(), 18);
    }
}

// Follows one race through a group start, a second start, a typed correction of a start and a
// clock adjustment, and then checks which of these a newly opened form still knows.
TEST_F(RaceFormTest, StartGroupRunsMasterAndGroupAndSurvivesARestart)
{
    auto form = open();
    form->groupChoice()->setCurrentIndex(-1);
    form->startGroup();
    EXPECT_FALSE(state->clocks.running(0)); // with no group chosen not even the master starts

    at("10:15:30", *form);
    // The choice counts from 0 and the clocks from 1, with clock 0 as the master: index 1 is group
    // 2 and stands in row 1 of the clock grid.
    form->groupChoice()->setCurrentIndex(1);
    form->startGroup();
    // 10:15:30 is 10 * 3600 + 15 * 60 + 30 = 36930 seconds of the day. The master takes the start
    // of the first group to go.
    EXPECT_EQ(state->clocks.start(0), 36930);
    EXPECT_EQ(cell(form->clockGrid(), 1, 1), u"10:15:30");
    at("10:15:31", *form);
    EXPECT_EQ(form->masterClock()->text(), u"00:00:01");
    EXPECT_EQ(cell(form->clockGrid(), 1, 2), u"00:00:01");

    at("10:20:00", *form);
    form->groupChoice()->setCurrentIndex(2);
    form->startGroup();
    at("10:20:05", *form);
    // The master still counts from 10:15:30, so it reads 4:35, while the group started at 10:20:00
    // reads 5 seconds.
    EXPECT_EQ(form->masterClock()->text(), u"00:04:35");
    EXPECT_EQ(cell(form->clockGrid(), 2, 2), u"00:00:05");

    // A typed earlier start moves the group and the master with it.
    form->clockGrid()->item(1, 1)->setText(u"10:14:00"_qs);
    // The typed cell changes nothing until this call reads it. With 10:14:00 now the earliest
    // start, group and master both read 6:05 at 10:20:05.
    form->setStartTimes();
    at("10:20:05", *form);
    EXPECT_EQ(cell(form->clockGrid(), 1, 2), u"00:06:05");
    EXPECT_EQ(form->masterClock()->text(), u"00:06:05");

    // Three steps of one second bring the master from 6:05 to 6:08.
    form->stepText()->setText(u"1"_qs);
    for (int i = 0; i < 3; ++i)
        form->adjustClock(1);
    EXPECT_EQ(form->masterClock()->text(), u"00:06:08");

    auto again = open();
    at("10:20:05", *again);
    EXPECT_EQ(again->masterClock()->text(), u"00:06:05"); // the correction is not kept
    EXPECT_EQ(cell(again->clockGrid(), 1, 1), u"10:14:00");
    // Group 1 was never started, so its cell must come back empty and not as a time.
    EXPECT_EQ(cell(again->clockGrid(), 0, 1), QString());
    EXPECT_TRUE(state->clocks.running(3));
}

// Start All may be pressed again during a race, so it must start the groups that stand still and
// leave the start of a running group as it is, on the screen and in the file.
TEST_F(RaceFormTest, StartAllStartsAndStoresEveryGroupOnce)
{
    auto form = open();
    at("08:59:00", *form);
    form->groupChoice()->setCurrentIndex(1);
    form->startGroup(); // master and group 2 already run
    at("09:00:00", *form);
    form->startAll();
    // 08:59:00 is 32340 seconds and 09:00:00 is 32400. The master and group 2 keep the earlier
    // start; groups 1 and 3 take the later one.
    EXPECT_EQ(state->clocks.start(0), 32340);
    EXPECT_EQ(state->clocks.start(2), 32340);
    for (int g : {1, 3})
        EXPECT_EQ(state->clocks.start(g), 32400) << g;
    // A running group's cells keep its start, whatever Start All is pressed with.
    const QStringList starts{u"09:00:00"_qs, u"08:59:00"_qs, u"09:00:00"_qs};
    const auto startCells = [&] {
        QStringList out;
        for (int r = 0; r < 3; ++r)
            out << cell(form->clockGrid(), r, 1);
        return out;
    };
    EXPECT_EQ(startCells(), starts);
    at("09:00:06", *form);
    form->startAll();
    form->show();
    // Presses the real button with the space bar too, so that the keyboard way is held to the same
    // rule as the direct call.
    auto *startAll = form->findChild<QPushButton *>(u"cmdBegin(1)"_qs);
    ASSERT_TRUE(startAll);
    startAll->setFocus();
    QTest::keyClick(startAll, Qt::Key_Space);
    EXPECT_EQ(startCells(), starts);
    EXPECT_EQ(state->clocks.start(1), 32400);
    EXPECT_EQ(cell(form->clockGrid(), 0, 2), u"00:00:06");

    auto again = open();
    for (int g = 0; g <= 3; ++g)
        EXPECT_TRUE(state->clocks.running(g)) << g;
    EXPECT_EQ(state->clocks.start(2), 32340);
    EXPECT_EQ(cell(again->clockGrid(), 0, 1), u"09:00:00");
    EXPECT_EQ(cell(again->clockGrid(), 1, 1), u"08:59:00");
    // One start for the master and one for each of the three groups: the repeated presses must not
    // add more.
    EXPECT_EQ(state->file->starts().size(), 4);
}

// Captured places live in the grid until savePlaces() writes them. The test moves both through
// capture, group entry, saving and deleting, and compares the counts after each save.
TEST_F(RaceFormTest, CaptureSaveAndDeleteKeepGridAndFileInStep)
{
    auto form = open();
    // Two captures fall in the same second and must still become two places.
    startAndCapture(*form, {"10:12:01", "10:12:03", "10:12:03"});
    EXPECT_EQ(cell(form->placeGrid(), 2, 0), u"3");
    EXPECT_EQ(cell(form->placeGrid(), 2, 1), u"00:12:03");
    // Column 3 holds the race time in seconds: 00:12:01 is 12 * 60 + 1 = 721.
    EXPECT_EQ(cell(form->placeGrid(), 0, 3), u"721");
    EXPECT_EQ(form->inLabel()->text(), u"3");
    EXPECT_EQ(form->printTo()->text(), u"3");
    EXPECT_EQ(form->placeGrid()->currentRow(), 2); // the place just taken is the current row

    // Ten more after the three captured give 13 places, so the last one stands in row 12.
    form->groupInCount()->setText(u"10"_qs);
    form->groupIn();
    EXPECT_EQ(form->placeGrid()->rowCount(), 13);
    EXPECT_EQ(form->placeGrid()->currentRow(), 12);
    EXPECT_EQ(cell(form->placeGrid(), 12, 0), u"13");
    EXPECT_EQ(form->printTo()->text(), u"13");

    form->remarkText()->setText(u"fell"_qs);
    form->remark();
    EXPECT_EQ(cell(form->placeGrid(), 12, 2), u"fell");
    EXPECT_TRUE(form->remarkText()->text().isEmpty());

    form->savePlaces();
    // Saving twice must leave 13 stored places and not 26.
    form->savePlaces();
    EXPECT_EQ(state->file->places().size(), 13);
    EXPECT_EQ(form->savedLabel()->text(), u"13");
    // The two deletions change the grid alone; the save after them brings the file from 13 down to
    // 11.
    form->deleteLastPlace();
    form->deleteLastPlace();
    form->savePlaces();
    EXPECT_EQ(state->file->places().size(), 11);
    EXPECT_EQ(form->savedLabel()->text(), u"11");

    form->registerPlace(); // not saved: lost at the next start
    auto again = open();
    EXPECT_EQ(again->placeGrid()->rowCount(), 11);
    EXPECT_EQ(again->printTo()->text(), u"11");

    {
        // The answer "No" must leave the grid as it is.
        test::MessageAnswers no({QMessageBox::No});
        again->deleteAllPlaces();
    }
    EXPECT_EQ(again->placeGrid()->rowCount(), 11);
    {
        test::MessageAnswers yes({QMessageBox::Yes});
        // Unlike the deletion of a last place, this one reaches the file at once, without a
        // savePlaces() call.
        again->deleteAllPlaces();
    }
    EXPECT_EQ(again->placeGrid()->rowCount(), 0);
    EXPECT_TRUE(state->file->places().isEmpty());
    EXPECT_EQ(again->savedLabel()->text(), u"0");
    EXPECT_EQ(again->printTo()->text(), u"0");
}

// After a list is printed the range moves on to the places not yet listed. Here places are added,
// deleted, retaken and listed by a typed range, and the next range must follow each time without a
// gap.
TEST_F(RaceFormTest, TheTimesListRangeFollowsThePlacesInSoNoPlaceIsLeftOffEveryList)
{
    auto form = open();
    // Printing itself moves the range, so each call of this helper changes printFrom for the
    // checks after it. The preview is closed so that the next print starts without it.
    const auto printed = [&] {
        form->printTimesList();
        const QString text = form->preview()->document()->pageText(0);
        form->preview()->close();
        return text;
    };
    startAndCapture(*form, {"10:12:01", "10:12:02", "10:12:03", "10:12:04", "10:12:05"});
    form->savePlaces();
    startAndCapture(*form, {"10:12:06", "10:12:07", "10:12:08"});
    form->savePlaces();
    form->deleteLastPlace();
    form->deleteLastPlace();
    form->savePlaces();
    // Eight places were taken and two deleted, so the range ends at 6 even though 8 had been saved
    // before.
    EXPECT_EQ(form->printFrom()->text(), u"1");
    EXPECT_EQ(form->printTo()->text(), u"6");
    QString text = printed();
    // Two blanks before each number are right: one belongs to the word, the other stands for the
    // sign of a positive number.
    EXPECT_TRUE(text.contains(u"Tye reeds in: Vanaf  1 tot  6"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"6 | 00:12:06"_qs)) << text.toStdString();
    // A start of 7 with an end of 6 says that nothing is waiting. Printing in that state must give
    // a status message instead of a list.
    EXPECT_EQ(form->printFrom()->text(), u"7");
    EXPECT_EQ(form->printTo()->text(), u"6");
    form->printTimesList();
    EXPECT_TRUE(form->timeStatus()->text().startsWith(u"Geen plek is ingeneem ná die laaste lys nie"_qs));

    // Places 7 to 16 in one group: the next list starts at 7.
    form->groupInCount()->setText(u"10"_qs);
    form->groupIn();
    EXPECT_EQ(form->printFrom()->text(), u"7");
    EXPECT_EQ(form->printTo()->text(), u"16");
    text = printed();
    EXPECT_TRUE(text.contains(u"Vanaf  7 tot  16"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Pos | Tyd\n7 | "_qs)) << text.toStdString();
    EXPECT_EQ(form->printFrom()->text(), u"17");

    // Places printed, taken back and taken again are listed again.
    for (int i = 0; i < 3; ++i)
        form->deleteLastPlace();
    // Three of the 16 listed places are gone, so 13 remain and the start falls back from 17 to 14.
    // Left at 17, it would pass over the retaken places 14 to 16.
    EXPECT_EQ(form->printFrom()->text(), u"14");
    EXPECT_EQ(form->printTo()->text(), u"13");
    at("10:13:00", *form);
    form->registerPlace();
    text = printed();
    EXPECT_TRUE(text.contains(u"Pos | Tyd\n14 | 00:13:00"_qs)) << text.toStdString();

    // A typed range beyond the places starts the next list after the last place listed.
    form->printFrom()->setText(u"10"_qs);
    form->printTo()->setText(u"99"_qs);
    // setText() does not send textEdited, so it is sent by hand to make the range count as typed
    // by the official.
    Q_EMIT form->printTo()->textEdited(u"99"_qs);
    printed();
    // Only 14 places exist, so the typed end of 99 counts as 14 and the next list starts at 15,
    // not at 100.
    EXPECT_EQ(form->printFrom()->text(), u"15");
    EXPECT_EQ(form->printTo()->text(), u"14");
}

// A saved place can already be linked to an athlete's number. Saving again after places were
// deleted and retaken must replace times and remarks from the changed row on, but keep the number
// that stands against each place.
TEST_F(RaceFormTest, SaveRewritesStoredPlacesFromTheLowestChangedRowAndKeepsTheirLinks)
{
    auto form = open();
    startAndCapture(*form, {"10:01:00", "10:02:00", "10:03:00"});
    form->savePlaces();
    // Writes the links past the form, straight into the table: places 1 to 3 get the numbers 71 to
    // 73.
    state->file->database().exec(u"update ZAV04 set Nommer = 70 + Plek"_qs);

    form->remarkText()->setText(u"fell"_qs);
    form->remark(); // on the stored place 3
    // Takes away places 3 and 2, so row 2 is the lowest changed one and place 1 must come through
    // untouched.
    form->deleteLastPlace();
    form->deleteLastPlace();
    EXPECT_TRUE(form->placesWork()->isDirty());
    at("10:05:00", *form);
    form->registerPlace();
    form->remarkText()->setText(u"late"_qs);
    // A remark goes on the last place, which is place 2 at this moment; the place registered next
    // must not inherit it.
    form->remark();
    form->registerPlace();
    form->savePlaces();

    const QVector<Place> stored = state->file->places();
    ASSERT_EQ(stored.size(), 3);
    const struct {
        double plek;
        const char *tyd, *opm, *nommer;
        // Places 2 and 3 were retaken at 10:05:00, hence 300 seconds for both. "fell" is gone with
        // the old place 3, while the numbers 72 and 73 have stayed.
        double secs;
    } want[] = {{1, "00:01:00", "", "71", 60}, {2, "00:05:00", "late", "72", 300}, {3, "00:05:00", "", "73", 300}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stored[i].plek, want[i].plek);
        EXPECT_EQ(stored[i].tyd, QString::fromLatin1(want[i].tyd));
        EXPECT_EQ(stored[i].opm, QString::fromLatin1(want[i].opm));
        EXPECT_EQ(stored[i].nommer, QString::fromLatin1(want[i].nommer));
        EXPECT_EQ(stored[i].secs, want[i].secs);
    }
    EXPECT_FALSE(form->placesWork()->isDirty());

    // A remark alone on a stored place is unsaved work and reaches the file.
    form->remarkText()->setText(u"DNF"_qs);
    form->remark();
    EXPECT_TRUE(form->placesWork()->isDirty());
    form->savePlaces();
    EXPECT_EQ(state->file->places().back().opm, u"DNF");
}

// The three answers to the question about unsaved places each have their own outcome: Cancel keeps
// the form open, Save writes and lets it end, Discard lets it end without writing.
TEST_F(RaceFormTest, ExitAndClosingAskAboutCapturedPlacesNotYetStored)
{
    auto form = open();
    form->show();
    form->registerPlace();
    {
        test::MessageAnswers cancel({QMessageBox::Cancel});
        // close() returns false when the form refuses to close, so the captured place is still
        // there to be saved.
        EXPECT_FALSE(form->close());
        ASSERT_EQ(cancel.texts.size(), 1);
        // The question starts with the name of the tab that holds the unsaved work.
        EXPECT_TRUE(cancel.texts[0].startsWith(u"Tyd Invoer"));
    }
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(state->file->places().isEmpty());
    {
        test::MessageAnswers save({QMessageBox::Save});
        EXPECT_TRUE(form->mayEnd());
    }
    EXPECT_EQ(state->file->places().size(), 1);
    {
        test::MessageAnswers none; // all stored: nothing to ask
        EXPECT_TRUE(form->mayEnd());
        EXPECT_TRUE(none.texts.isEmpty());
    }
    form->registerPlace();
    {
        test::MessageAnswers dontSave({QMessageBox::Discard});
        EXPECT_TRUE(form->mayEnd());
        EXPECT_EQ(dontSave.texts.size(), 1);
    }
    // Still the one place saved before: the second capture was given up with Discard.
    EXPECT_EQ(state->file->places().size(), 1);
}

// The number typed as group count, and not the three rows in the grid, decides how many groups are
// stored. The gender typed as "F" on the English form must be stored as "V".
TEST_F(RaceFormTest, SetupSaveFollowsTheGroupCountAndStoresEnglishGenders)
{
    auto form = open(Language::English);
    form->groupCount()->setText(u"2"_qs);
    form->groupGrid()->item(1, 2)->setText(u"F"_qs);
    form->groupGrid()->item(1, 0)->setText(u"14"_qs);
    form->saveSetup();
    const QVector<AgeGroup> groups = state->file->groups();
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[1].ges, u"V");
    EXPECT_EQ(groups[1].min, 14);
    EXPECT_EQ(groups[1].nom, 2);
    // The clock grid and the group choice must follow the saved setup at once, or a group that no
    // longer exists could still be started.
    EXPECT_EQ(form->clockGrid()->rowCount(), 2);
    EXPECT_EQ(form->groupChoice()->count(), 2);
}

// A setup saved while groups run keeps each group's start on its own row, so that "Stel begin tye"
// afterwards reads the starts the officials gave.
TEST_F(RaceFormTest, SetupSavedDuringTheRaceKeepsEachGroupsStartOnItsRow)
{
    auto form = open();
    at("10:15:30", *form);
    form->groupChoice()->setCurrentIndex(1);
    form->startGroup();
    at("10:20:00", *form);
    form->groupChoice()->setCurrentIndex(2);
    form->startGroup();
    // Changes a header text that has nothing to do with the groups, so that the setup save has
    // something to write while two groups run.
    form->headerGrid()->item(1, 1)->setText(u"Nuwe naam"_qs);
    form->saveSetup();
    ASSERT_EQ(state->file->header().baan, u"Nuwe naam"_qs);
    at("10:20:05", *form);
    const auto column = [&](int c) {
        QStringList out;
        for (int r = 0; r < form->clockGrid()->rowCount(); ++r)
            out << cell(form->clockGrid(), r, c);
        return out;
    };
    // Group 1 has not started, so its cell must stay empty. A shift by one row would show here as
    // a time in the wrong place.
    EXPECT_EQ(column(1), (QStringList{QString(), u"10:15:30"_qs, u"10:20:00"_qs}));
    // Leaves out the row of the group that has not started and checks the running ones: at
    // 10:20:05 they are 4:35 and 5 seconds on their way.
    EXPECT_EQ(column(2).mid(1), (QStringList{u"00:04:35"_qs, u"00:00:05"_qs}));
    form->setStartTimes();
    // setStartTimes() reads the cells back into the clocks, so this also proves that the cells
    // kept by the save are good enough to work from.
    EXPECT_EQ(state->clocks.start(2), 10 * 3600 + 15 * 60 + 30);
    EXPECT_EQ(state->clocks.start(3), 10 * 3600 + 20 * 60);
}

// Covers the edges of the group count: more than the table holds, none, values that are no usable
// whole number, and more groups than there are clocks.
TEST_F(RaceFormTest, SetupSaveStoresNoMoreGroupsThanTheTableHoldsAndWarnsBeyondTwenty)
{
    auto form = open();
    const struct {
        const char *typed;
        int groups;
        double groepe;
    } cases[] = {{"5", 3, 3}, {"0", 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        // Puts the three rows back for each case, since saving a smaller count may have changed
        // the table.
        form->groupGrid()->setRowCount(3);
        form->groupCount()->setText(QString::fromLatin1(c.typed)); // set, not typed: the table keeps 3 rows
        test::MessageAnswers none;
        form->saveSetup();
        EXPECT_TRUE(none.texts.isEmpty());
        EXPECT_EQ(state->file->groups().size(), c.groups);
        // The stored count follows the groups really written: a typed 5 over three rows is stored
        // as 3.
        EXPECT_EQ(state->file->header().groepe, c.groepe);
        EXPECT_EQ(form->clockGrid()->rowCount(), c.groups);
    }
    // ZAV00.Groepe holds a whole number: anything else is refused and nothing is written.
    for (const char *typed : {"2.5", "-1", "abc", "201"}) {
        SCOPED_TRACE(typed);
        form->groupGrid()->setRowCount(3);
        form->groupCount()->setText(QString::fromLatin1(typed));
        test::MessageAnswers ok;
        EXPECT_FALSE(form->saveSetup());
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].contains(u"\"Aantal groepe\"")) << ok.texts[0].toStdString();
        // The 0 is what the last accepted case wrote, so finding it after each refused value shows
        // that nothing was written.
        EXPECT_EQ(dump(u"ZAV00"_qs, {u"Groepe"_qs}), QStringList{u"0"_qs});
    }

    form->groupCount()->setText(u"abc"_qs);
    {
        test::MessageAnswers refused;
        // setText() does not send editingFinished either, so the test sends it to stand for
        // leaving the field.
        emit form->groupCount()->editingFinished();
        EXPECT_EQ(refused.texts.size(), 1);
    }
    EXPECT_EQ(form->groupGrid()->rowCount(), 3) << "a count that is no number leaves the typed groups";
    form->groupCount()->setText(u"1"_qs);
    emit form->groupCount()->editingFinished();
    EXPECT_EQ(form->groupGrid()->rowCount(), 1);
    // One more than the number of groups with a clock, so the save must succeed and warn in the
    // same box.
    form->groupCount()->setText(u"21"_qs);
    emit form->groupCount()->editingFinished();
    for (int r = 0; r < 21; ++r)
        form->groupGrid()->setItem(r, 0, new QTableWidgetItem(QString::number(5 + r)));
    test::MessageAnswers ok({QMessageBox::Ok});
    form->saveSetup();
    EXPECT_EQ(state->file->groups().size(), 21);
    ASSERT_EQ(ok.texts.size(), 1);
    EXPECT_TRUE(ok.texts[0].startsWith(u"Net die eerste 20 groepe"));
    EXPECT_EQ(ok.titles[0], form->windowTitle());
}

// The message after a save must name the number of groups and the file, with singular and plural
// kept apart, and add the warning about clocks at the right count.
TEST_F(RaceFormTest, SetupSaveButtonSaysWhatItSavedAndWhere)
{
    auto form = open(Language::English);
    // Takes the first button found beside the group grid, so this relies on Save being that
    // button.
    auto *save = form->groupGrid()->parentWidget()->findChild<QPushButton *>();
    ASSERT_TRUE(save);
    const QString file = QDir::toNativeSeparators(state->file->database().path());
    form->groupCount()->setText(u"1"_qs);
    {
        test::MessageAnswers ok;
        save->click();
        EXPECT_EQ(ok.texts, QStringList{u"The race header and 1 age group were saved in "_qs + file + u'.'});
    }
    EXPECT_EQ(state->file->groups().size(), 1);

    // Twenty groups have a clock each; beyond the clocks one box says what was saved and which groups
    // cannot start.
    form->switchLanguage();
    const auto saved = [&](int groups) {
        return u"Die wedloop se opskrif en %1 ouderdomsgroepe is gestoor in "_qs.arg(groups) + file + u'.';
    };
    const QString unclocked =
        u"\n\nNet die eerste 20 groepe het 'n horlosie: die ander groepe kan nie begin word nie."_qs;
    // Tries both sides of the limit: 20 groups bring the plain message, 21 the same message with
    // the warning behind it. The list of one text also proves that no second box appears.
    for (const auto &[groups, told] :
         std::vector<std::pair<int, QString>>{{20, saved(20)}, {21, saved(21) + unclocked}}) {
        SCOPED_TRACE(groups);
        form->groupCount()->setText(QString::number(groups));
        emit form->groupCount()->editingFinished();
        for (int r = 0; r < groups; ++r)
            form->groupGrid()->setItem(r, 0, new QTableWidgetItem(QString::number(5 + r)));
        test::MessageAnswers ok;
        save->click();
        EXPECT_EQ(ok.texts, QStringList{told});
        EXPECT_EQ(state->file->groups().size(), groups);
    }
}

// Any one field of the setup typed alone is a change: it is stored, never "nothing changed".
TEST_F(RaceFormTest, EachSetupFieldTypedAloneIsSaved)
{
    // Each case names the grid, the cell, the typed text and a function that reads the same field
    // back from the file. The functions capture nothing, so they fit in a plain function pointer.
    const struct {
        bool header;
        int row, col;
        QString typed;
        QString (*stored)(RaceFile &);
    } cases[] = {
        {true, 0, 1, u"2/5"_qs, [](RaceFile &f) { return f.header().datum; }},
        {true, 1, 1, u"Noordpark"_qs, [](RaceFile &f) { return f.header().baan; }},
        {true, 2, 1, u"Pretoria"_qs, [](RaceFile &f) { return f.header().plek; }},
        {false, 1, 0, u"9"_qs, [](RaceFile &f) { return QString::number(f.groups()[1].min); }},
        {false, 2, 5, u"3 km"_qs, [](RaceFile &f) { return f.groups()[2].afstand; }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Opens a new form per case on the same file, so the cell typed here is the one unsaved
        // change while the values of earlier cases are already stored.
        auto form = open(Language::English);
        QTableWidget *grid = c.header ? form->headerGrid() : form->groupGrid();
        grid->item(c.row, c.col)->setText(c.typed);
        test::MessageAnswers ok;
        // With `true` the save reports its result in a box; called without it, as in the tests
        // above, a normal save stays silent.
        EXPECT_TRUE(form->saveSetup(true));
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].startsWith(u"The race header and 3 age groups were saved"_qs))
            << ok.texts[0].toStdString();
        EXPECT_EQ(c.stored(*state->file), c.typed);
    }
}

// Grey is added first and gets number 1, but the grid lists by name, so Brandwag with number 2 is
// in row 0. The athletes shown must follow the number of the selected row and not its position.
TEST_F(RaceFormTest, FirstTeamsAthletesAreListed)
{
    {
        auto f = RaceFile::open(folder.path());
        f->addTeam(u"Grey"_qs, u"GRY"_qs);
        f->addTeam(u"Brandwag"_qs, u"BRW"_qs);
        QVector<Athlete> rows{{-1, u"101"_qs, u"Jan"_qs, u"Smit"_qs, 12, u"V"_qs, 2},
                              {-1, u"5"_qs, u"Piet"_qs, u"Botha"_qs, 13, u"M"_qs, 1}};
        f->saveAthletes(rows);
    }
    auto form = open(Language::English);
    ASSERT_EQ(form->teamGrid()->rowCount(), 2);
    EXPECT_EQ(cell(form->teamGrid(), 0, 0), u"Brandwag");
    ASSERT_EQ(form->athleteGrid()->rowCount(), 1);
    EXPECT_EQ(cell(form->athleteGrid(), 0, 1), u"Jan");
    EXPECT_EQ(cell(form->athleteGrid(), 0, 4), u"F");
    // Row 1 is Grey, team number 1, so the grid must change to Piet.
    form->teamGrid()->setCurrentCell(1, 0);
    EXPECT_EQ(cell(form->athleteGrid(), 0, 1), u"Piet");
}

// Switching the language must change captions and shown genders only. The test fills the form with
// typed edits, a running race, a captured place and a clock correction, switches there and back,
// and then saves to see that nothing was lost on the way.
TEST_F(RaceFormTest, LanguageSwitchReappliesTextsInPlaceAndKeepsEveryGridAsItStands)
{
    {
        auto f = RaceFile::open(folder.path());
        f->addTeam(u"Grey"_qs, u"GRY"_qs);
        QVector<Athlete> rows{{-1, u"101"_qs, u"Jan"_qs, u"Smit"_qs, 12, u"V"_qs, 1}};
        f->saveAthletes(rows);
    }
    auto form = open(Language::Afrikaans);
    form->show();
    at("10:00:00", *form);
    form->startAll();
    form->adjustClock(1);
    form->registerPlace();
    form->printFrom()->setText(u"1"_qs);
    // Typed and not stored, on three tabs.
    form->headerGrid()->item(1, 1)->setText(u"Nuwe naam"_qs);
    form->groupGrid()->item(1, 0)->setText(u"14"_qs);
    form->athleteGrid()->item(0, 1)->setText(u"Johan"_qs);
    // A team stored behind the form: a switch reads nothing.
    RaceFile::open(folder.path())->addTeam(u"Brandwag"_qs, u"BRW"_qs);
    // Kept to check that the grid after the switch is the same object and was not built anew.
    QTableWidget *places = form->placeGrid();

    form->switchLanguage();
    EXPECT_EQ(form->language(), Language::English);
    EXPECT_EQ(form->windowTitle(), u"Dovrin Sport - Road Races");
    EXPECT_EQ(form->tabs()->tabText(2), u"Time Capture");
    EXPECT_EQ(cell(form->headerGrid(), 1, 0), u"Meeting");
    EXPECT_EQ(form->placeGrid(), places);
    EXPECT_EQ(places->rowCount(), 1);
    EXPECT_EQ(form->printTo()->text(), u"1");
    EXPECT_EQ(state->clocks.correction(), 1);
    EXPECT_EQ(cell(form->headerGrid(), 1, 1), u"Nuwe naam");
    EXPECT_EQ(cell(form->groupGrid(), 1, 0), u"14");
    // The gender is shown in the form's language, "F" for the stored "V", while the typed 14 in
    // the same row stays as typed.
    EXPECT_EQ(cell(form->groupGrid(), 1, 2), u"F");
    EXPECT_EQ(cell(form->athleteGrid(), 0, 1), u"Johan");
    EXPECT_EQ(cell(form->athleteGrid(), 0, 4), u"F");
    // Column 6, the team's name, is shown in English and hidden in Afrikaans.
    EXPECT_FALSE(form->athleteGrid()->isColumnHidden(6));
    EXPECT_EQ(cell(form->athleteGrid(), 0, 6), u"Grey");
    // The team added behind the form must not appear, since that would mean the switch had read
    // the file again and put the typed cells at risk.
    EXPECT_EQ(form->teamGrid()->rowCount(), 1);
    EXPECT_EQ(cell(form->clockGrid(), 1, 0), u" 10 -  11 F");
    EXPECT_EQ(form->groupChoice()->itemText(1), u" 10 -  11 F");
    EXPECT_EQ(cell(form->clockGrid(), 1, 1), u"10:00:00");
    for (ui::UnsavedWork *work : {form->placesWork(), form->setupWork()})
        EXPECT_TRUE(work->isDirty());
    EXPECT_TRUE(test::mnemonicProblems(form.get()).isEmpty())
        << test::mnemonicProblems(form.get()).join(u"; "_qs).toStdString();

    form->switchLanguage();
    EXPECT_EQ(form->tabs()->tabText(2), u"Tyd Invoer");
    // Back in Afrikaans the gender must read "V" again, so that two switches leave no English
    // letter behind.
    EXPECT_EQ(cell(form->groupGrid(), 1, 2), u"V");
    EXPECT_EQ(cell(form->athleteGrid(), 0, 4), u"V");
    EXPECT_TRUE(form->athleteGrid()->isColumnHidden(6));
    EXPECT_EQ(form->groupChoice()->itemText(1), u" 10- 11 V");
    {
        // Each edit, typed or captured, is still asked about once.
        test::MessageAnswers cancel({QMessageBox::Cancel});
        EXPECT_FALSE(form->close());
        // Cancel at the first question ends the matter: the other edits are not asked about.
        ASSERT_EQ(cancel.texts.size(), 1);
        EXPECT_TRUE(cancel.texts[0].startsWith(u"Tyd Invoer"));
    }
    {
        // Three answers for three pieces of unsaved work, which the checks below find in the file:
        // the captured place, the setup and the athletes.
        test::MessageAnswers save({QMessageBox::Save, QMessageBox::Save, QMessageBox::Save});
        EXPECT_TRUE(form->mayEnd());
        EXPECT_EQ(save.texts.size(), 3);
    }
    EXPECT_EQ(cell(form->clockGrid(), 1, 1), u"10:00:00"); // the stored setup keeps the running groups' starts
    EXPECT_EQ(state->file->places().size(), 1);
    EXPECT_EQ(state->file->header().baan, u"Nuwe naam");
    EXPECT_EQ(state->file->groups()[1].min, 14);
    // The gender went through "F" and back on the screen and must still be stored as "V".
    EXPECT_EQ(state->file->groups()[1].ges, u"V");
    EXPECT_EQ(state->file->athletesOfTeam(1).value(0).naam, u"Johan");
    EXPECT_EQ(state->file->athletesOfTeam(1).value(0).ges, u"V");
    form->hide();
}

// Takes teams through numbering, saving and deleting. Deleting a stored team asks first and takes
// its athletes along, while an unsaved row goes without a question.
TEST_F(RaceFormTest, TeamRowsAreNumberedSavedAndDeletedWithTheirAthletes)
{
    auto form = open();
    QTableWidget *teams = form->teamGrid();
    form->newTeam();
    EXPECT_EQ(cell(teams, 0, 2), u"1");
    teams->item(0, 2)->setText(u"3"_qs);
    form->newTeam();
    teams->item(1, 2)->setText(u"7"_qs);
    form->newTeam();
    // The new numbers go on from the typed 7, giving 8 and then 9.
    EXPECT_EQ(cell(teams, 2, 2), u"8");
    form->newTeam();
    EXPECT_EQ(cell(teams, 3, 2), u"9");

    teams->setCurrentCell(3, 0);
    form->deleteTeam(); // unsaved: gone without a question or a write
    EXPECT_EQ(teams->rowCount(), 3);

    teams->setItem(0, 0, new QTableWidgetItem(u"Grey"_qs));
    // A new cell item does not have the record id kept under Qt::UserRole. The -1 is put on it so
    // that the save treats the row as a team not stored yet.
    teams->item(0, 0)->setData(Qt::UserRole, -1LL);
    teams->setItem(1, 0, new QTableWidgetItem(u"Brandwag"_qs));
    teams->item(1, 0)->setData(Qt::UserRole, -1LL);
    teams->setItem(0, 1, new QTableWidgetItem(u"GR"_qs));
    teams->setItem(1, 1, new QTableWidgetItem(u"BW"_qs));
    form->saveTeams(); // the nameless third row is not stored
    ASSERT_EQ(state->file->teams().size(), 2);
    ASSERT_EQ(teams->rowCount(), 2);
    // Saving lists the teams by name, so Brandwag, typed in the second row, now stands first.
    EXPECT_EQ(cell(teams, 0, 0), u"Brandwag");

    // One athlete in each team, saved past the form: deleting Brandwag with number 7 must take A
    // and leave B of team 3.
    QVector<Athlete> rows{{-1, u"1"_qs, u"A"_qs, {}, 12, u"M"_qs, 7}, {-1, u"2"_qs, u"B"_qs, {}, 12, u"M"_qs, 3}};
    state->file->saveAthletes(rows);
    teams->setCurrentCell(0, 0);
    {
        test::MessageAnswers no({QMessageBox::No});
        form->deleteTeam();
    }
    EXPECT_EQ(state->file->teams().size(), 2);
    {
        test::MessageAnswers yes({QMessageBox::Yes});
        form->deleteTeam();
        ASSERT_EQ(yes.texts.size(), 1);
        EXPECT_TRUE(yes.texts[0].contains(u"Moet die span Brandwag"));
    }
    EXPECT_EQ(state->file->teams().size(), 1);
    ASSERT_EQ(state->file->athletes().size(), 1);
    EXPECT_EQ(state->file->athletes()[0].naam, u"B");
    EXPECT_EQ(cell(teams, 0, 0), u"Grey");
    // With Brandwag gone, the athlete grid must show the athletes of the team that is now
    // selected.
    EXPECT_EQ(cell(form->athleteGrid(), 0, 1), u"B");

    // An athlete typed but not saved is asked about first: Cancel deletes nothing and keeps the edit.
    form->athleteGrid()->item(0, 1)->setText(u"Bets"_qs);
    teams->setCurrentCell(0, 0);
    {
        test::MessageAnswers cancel({QMessageBox::Cancel});
        form->deleteTeam();
        EXPECT_EQ(cancel.texts.size(), 1) << "no question to delete follows";
    }
    EXPECT_EQ(state->file->teams().size(), 1);
    EXPECT_EQ(cell(form->athleteGrid(), 0, 1), u"Bets");
    // The English question names the team too.
    form->switchLanguage();
    {
        // The first answer gives up the athlete edit, the second refuses the deletion. The team
        // must survive, and with it the stored name "B" instead of the typed "Bets".
        test::MessageAnswers answers({QMessageBox::Discard, QMessageBox::No});
        form->deleteTeam();
        ASSERT_EQ(answers.texts.size(), 2);
        EXPECT_EQ(answers.texts[1], u"The team Grey and all athletes will be removed?"_qs);
    }
    EXPECT_EQ(state->file->teams().size(), 1);
    EXPECT_EQ(state->file->athletes()[0].naam, u"B");
}

// Captions differ between the languages, and so do their mnemonics, so each tab is checked in
// both. A clash would make one key combination stand for two controls.
TEST_F(RaceFormTest, EveryTabHasUniqueMnemonicsAndNamedInputsInBothLanguages)
{
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = open(l);
        for (int tab = 0; tab < form->tabs()->count(); ++tab) {
            form->tabs()->setCurrentIndex(tab);
            EXPECT_TRUE(test::mnemonicProblems(form.get()).isEmpty())
                << "tab " << tab << ": " << test::mnemonicProblems(form.get()).join(u"; "_qs).toStdString();
            EXPECT_TRUE(test::unnamedInputs(form.get()).isEmpty())
                << "tab " << tab << ": " << test::unnamedInputs(form.get()).join(u"; "_qs).toStdString();
        }
    }
}

// Every control of each tab, and of the panels the athletes tab opens, has a place of its own.
TEST_F(RaceFormTest, NoControlLiesOverAnother)
{
    RaceFile::open(folder.path())->addTeam(u"Grey"_qs, u"GRY"_qs);
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = open(l);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        const auto check = [&](const QString &where) {
            // Lets pending layout work finish, since the positions would otherwise be read before
            // the controls have moved to them.
            QCoreApplication::processEvents();
            const QStringList found = test::overlappingControls(form.get());
            EXPECT_TRUE(found.isEmpty()) << where.toStdString() << ": " << found.join(u"; "_qs).toStdString();
        };
        for (int tab = 0; tab < form->tabs()->count(); ++tab) {
            form->tabs()->setCurrentIndex(tab);
            check(u"tab %1"_qs.arg(tab));
        }
        form->tabs()->setCurrentIndex(1);
        form->showTeamImport();
        check(u"the team import"_qs);
        form->importPanel()->findChild<QPushButton *>(u"cmdInKans"_qs)->click();
        form->showStickers();
        check(u"the stickers"_qs);
    }
}

// Buttons that say the same word as another on the tab are named by what they act on.
TEST_F(RaceFormTest, AScreenReaderTellsTheAthletesTabsLikeButtonsApart)
{
    // Pairs each caption, with its mnemonic mark, with the name a screen reader speaks. "&Nuut"
    // and "N&uut" read alike on the screen and differ just in the mark, so the spoken name has to
    // tell team from athlete.
    const struct {
        const char16_t *af, *en, *spokenAf, *spokenEn;
    } buttons[] = {
        {u"&Nuut", u"&New", u"Nuwe span", u"New team"},
        {u"S&kraap", u"Dele&te", u"Skraap span", u"Delete team"},
        {u"St&oor", u"Sa&ve", u"Stoor spanne", u"Save teams"},
        {u"N&uut", u"Ne&w", u"Nuwe atleet", u"New athlete"},
        {u"Skr&aap", u"De&lete", u"Skraap atleet", u"Delete athlete"},
        {u"Invoe&r", u"I&mport", u"Invoer van die span", u"Import the team"},
        {u"Ein&de", u"Ex&it", u"Sluit plakkers", u"Close stickers"},
    };
    auto form = open(Language::Afrikaans);
    for (Language l : {Language::Afrikaans, Language::English}) {
        if (l != form->language())
            form->switchLanguage();
        const bool af = l == Language::Afrikaans;
        for (const auto &b : buttons) {
            const QString caption = QString::fromUtf16(af ? b.af : b.en);
            QStringList spoken;
            for (const QPushButton *p : form->tabs()->widget(1)->findChildren<QPushButton *>())
                if (p->text() == caption)
                    spoken << p->accessibleName();
            // Comparing with a list of one name also checks that the caption occurs once on the
            // tab: a second button with the same text would make the list longer.
            EXPECT_EQ(spoken, QStringList{QString::fromUtf16(af ? b.spokenAf : b.spokenEn)}) << caption.toStdString();
        }
    }
}

TEST_F(RaceFormTest, TheSignButtonsSetTheClockFromTheKeyboard)
{
    auto form = open();
    form->show();
    // Shortcuts reach a window only while it is the active one, so the key clicks below would do
    // nothing without this.
    QApplication::setActiveWindow(form.get());
    form->tabs()->setCurrentIndex(2);
    startAndCapture(*form, {});
    at("10:00:10", *form);
    EXPECT_EQ(form->masterClock()->text(), u"00:00:10");
    // A mnemonic shows its button pressed, then clicks it.
    const auto clockReads = [&](const char16_t *text) {
        // The click follows the key press after a short delay, so the clock is polled until it
        // shows the text or the wait runs out.
        return QTest::qWaitFor([&] { return form->masterClock()->text() == QString::fromUtf16(text); });
    };
    QTest::keyClick(form.get(), Qt::Key_S, Qt::AltModifier); // "+ &Sek": the seconds box holds 1
    EXPECT_TRUE(clockReads(u"00:00:11")) << form->masterClock()->text().toStdString();
    QTest::keyClick(form.get(), Qt::Key_K, Qt::AltModifier); // "- Se&k"
    EXPECT_TRUE(clockReads(u"00:00:10")) << form->masterClock()->text().toStdString();
}

// The same key must save whatever the current tab holds, so the test edits three tabs in turn and
// presses it on each.
TEST_F(RaceFormTest, CtrlSStoresWhatWasTypedOnEachTab)
{
    {
        auto f = RaceFile::open(folder.path());
        f->addTeam(u"Grey"_qs, u"GRY"_qs);
        QVector<Athlete> rows{{-1, u"101"_qs, u"Jan"_qs, u"Smit"_qs, 12, u"M"_qs, 1}};
        f->saveAthletes(rows);
    }
    auto form = open();
    form->show();
    QApplication::setActiveWindow(form.get());
    const auto ctrlS = [&] { QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier); };
    // One recorder serves the whole test, so its texts are cleared after each tab to keep the
    // counts apart.
    test::MessageAnswers answers;

    form->groupCount()->setText(u"2"_qs);
    form->groupGrid()->item(1, 0)->setText(u"15"_qs);
    ctrlS();
    EXPECT_EQ(state->file->groups().value(1).min, 15);
    ASSERT_EQ(answers.texts.size(), 1); // the Control tab's Save says what it saved
    answers.texts.clear();
    QApplication::setActiveWindow(form.get()); // back from the box

    form->tabs()->setCurrentIndex(1);
    form->teamGrid()->item(0, 0)->setText(u"Grey Kollege"_qs);
    form->athleteGrid()->item(0, 1)->setText(u"Johan"_qs);
    ctrlS();
    EXPECT_EQ(state->file->teams().value(0).naam, u"Grey Kollege");
    EXPECT_EQ(state->file->athletes().value(0).naam, u"Johan");
    // The tab holds two grids, teams and athletes, and one key press must save both, each with its
    // own message.
    EXPECT_EQ(answers.texts.size(), 2); // each save says what it stored
    answers.texts.clear();
    QApplication::setActiveWindow(form.get());

    form->tabs()->setCurrentIndex(2);
    startAndCapture(*form, {"10:12:01"});
    ctrlS();
    EXPECT_EQ(state->file->places().size(), 1);
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(answers.texts[0].startsWith(u"1 plek is gestoor in")) << answers.texts[0].toStdString();
}

// The header grid should behave like a column of input fields: focus lands on a value, Return goes
// down to the next one, and Tab leaves the grid instead of walking through its cells.
TEST_F(RaceFormTest, TheHeaderIsTypedLikeAFormOfFieldsAndTabLeavesIt)
{
    auto form = open();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTableWidget *header = form->headerGrid();
    const auto typeWhereTheFocusIs = [](const QString &text, Qt::Key end) {
        // Asks for the focused widget again at each character, because the first key opens an
        // editor in the cell and the focus moves there.
        for (const QChar c : text)
            QTest::keyClicks(QApplication::focusWidget(), c);
        QTest::keyClick(QApplication::focusWidget(), end);
        QCoreApplication::processEvents(); // the cell's editor hands its text over once back in the loop
    };
    header->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), header);
    EXPECT_EQ(std::pair(header->currentRow(), header->currentColumn()), std::pair(0, 1))
        << "starts on the date, not on its caption";
    typeWhereTheFocusIs(u"12/03/2026"_qs, Qt::Key_Return);
    EXPECT_EQ(cell(header, 0, 1), u"12/03/2026");
    EXPECT_EQ(std::pair(header->currentRow(), header->currentColumn()), std::pair(1, 1));
    // Uses the Enter key where the line before used Return, since Qt treats them as two different
    // keys.
    typeWhereTheFocusIs(u"Noordpark"_qs, Qt::Key_Enter);
    EXPECT_EQ(cell(header, 1, 1), u"Noordpark");
    EXPECT_EQ(std::pair(header->currentRow(), header->currentColumn()), std::pair(2, 1));
    EXPECT_EQ(QApplication::focusWidget(), header);
    // Saves a picture of the form only when a folder for such pictures is set; the checks do not
    // depend on it.
    if (const QString shots = test::shotsFolder(); !shots.isEmpty())
        QDir().mkpath(shots), form->grab().save(shots + u"/race-header-enter.png"_qs);
    // Return on the last row commits and stays there; Tab goes on to the next control.
    typeWhereTheFocusIs(u"Tuks"_qs, Qt::Key_Return);
    EXPECT_EQ(cell(header, 2, 1), u"Tuks");
    EXPECT_EQ(header->currentRow(), 2);
    QTest::keyClick(header, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), header);
    // The grid's rows up and down move along the values too.
    header->setFocus(Qt::BacktabFocusReason);
    // The focus came back with the cursor on the last row, so Up leads to row 1 and must stay in
    // the value column.
    QTest::keyClick(header, Qt::Key_Up);
    EXPECT_EQ(std::pair(header->currentRow(), header->currentColumn()), std::pair(1, 1));
}

// Choosing another team replaces the athletes in the grid, so unsaved athlete cells must be asked
// about first. Each of the three answers is tried, and then the same for a typed team name when
// the form ends.
TEST_F(RaceFormTest, TypedTeamAndAthleteCellsAreNotDroppedWithoutTheQuestion)
{
    {
        auto f = RaceFile::open(folder.path());
        f->addTeam(u"Grey"_qs, u"GRY"_qs);
        f->addTeam(u"Oos"_qs, u"OOS"_qs);
        QVector<Athlete> rows{{-1, u"101"_qs, u"Jan"_qs, u"Smit"_qs, 12, u"M"_qs, 1}};
        f->saveAthletes(rows);
    }
    auto form = open();
    QTableWidget *teams = form->teamGrid();
    QTableWidget *athletes = form->athleteGrid();
    ASSERT_EQ(athletes->rowCount(), 1);
    athletes->item(0, 1)->setText(u"Johan"_qs);

    // Starts in column 1, so that the check after Cancel can tell a restored cell from a plain
    // return to the first column.
    teams->setCurrentCell(0, 1);
    {
        test::MessageAnswers cancel({QMessageBox::Cancel});
        teams->setCurrentCell(1, 1);
        ASSERT_EQ(cancel.texts.size(), 1);
        EXPECT_TRUE(cancel.texts[0].startsWith(u"Atlete"));
    }
    EXPECT_EQ(teams->currentRow(), 0);
    EXPECT_EQ(teams->currentColumn(), 1) << "the cursor stays in the cell it was in";
    EXPECT_EQ(cell(athletes, 0, 1), u"Johan");
    {
        test::MessageAnswers save({QMessageBox::Save});
        // After Save the move to the second team goes through; that team has no athletes, hence
        // the empty grid.
        teams->setCurrentCell(1, 0);
    }
    EXPECT_EQ(teams->currentRow(), 1);
    EXPECT_EQ(athletes->rowCount(), 0);
    EXPECT_EQ(state->file->athletes()[0].naam, u"Johan");

    teams->setCurrentCell(0, 0); // nothing typed since: no question
    athletes->item(0, 1)->setText(u"Piet"_qs);
    {
        test::MessageAnswers dontSave({QMessageBox::Discard});
        teams->setCurrentCell(1, 0);
        EXPECT_EQ(dontSave.texts.size(), 1);
    }
    // Discard drops "Piet" and leaves the name saved before.
    EXPECT_EQ(state->file->athletes()[0].naam, u"Johan");

    teams->item(1, 0)->setText(u"Oos-Kaap"_qs);
    {
        test::MessageAnswers cancel({QMessageBox::Cancel});
        EXPECT_FALSE(form->mayEnd());
        ASSERT_EQ(cancel.texts.size(), 1);
        // Names the teams and not the athletes, since a team cell is the one unsaved edit left.
        EXPECT_TRUE(cancel.texts[0].startsWith(u"Spanne"));
    }
    {
        test::MessageAnswers save({QMessageBox::Save});
        EXPECT_TRUE(form->mayEnd());
    }
    EXPECT_EQ(state->file->teams()[1].naam, u"Oos-Kaap");
}

// Follows athlete rows from adding to deleting. A row without a surname is not stored, a stored
// row is rewritten in place, and a deletion is asked about only when the athlete is in the file.
TEST_F(RaceFormTest, AthleteRowsAreNumberedSavedAndDeleted)
{
    {
        // Without a team there is nobody to add an athlete to.
        auto form = open(Language::English);
        form->newAthlete();
        EXPECT_EQ(form->athleteGrid()->rowCount(), 0);
    }
    RaceFile::open(folder.path())->addTeam(u"Grey"_qs, u"GRY"_qs);
    auto form = open(Language::English);
    QTableWidget *grid = form->athleteGrid();
    form->newAthlete();
    EXPECT_EQ(cell(grid, 0, 5), u"1"); // the first row takes the team
    grid->item(0, 0)->setText(u"101"_qs);
    grid->item(0, 1)->setText(u"Jan"_qs);
    grid->item(0, 2)->setText(u"Smit"_qs);
    grid->item(0, 3)->setText(u"12"_qs);
    grid->item(0, 4)->setText(u"F"_qs);
    form->newAthlete();
    // The new row takes the number above plus one, 101 giving 102, and the gender of the row
    // above.
    EXPECT_EQ(cell(grid, 1, 0), u"102");
    EXPECT_EQ(cell(grid, 1, 4), u"F");
    form->saveAthletes(); // the second row has no surname and is not stored
    ASSERT_EQ(state->file->athletes().size(), 1);
    EXPECT_EQ(state->file->athletes()[0].ges, u"V");
    // The row that was not stored must stay in the grid, so the official can still complete it.
    EXPECT_EQ(grid->rowCount(), 2);
    grid->item(0, 1)->setText(u"Johan"_qs);
    form->saveAthletes(); // the stored row is rewritten, not added again
    ASSERT_EQ(state->file->athletes().size(), 1);
    EXPECT_EQ(state->file->athletes()[0].naam, u"Johan");

    grid->setCurrentCell(1, 0);
    // Row 1 was never stored, so it goes without a question; no answer is prepared here for that
    // reason.
    form->deleteAthlete();
    EXPECT_EQ(grid->rowCount(), 1);
    grid->setCurrentCell(0, 0);
    form->switchLanguage();
    {
        test::MessageAnswers no({QMessageBox::No});
        form->deleteAthlete();
        EXPECT_EQ(no.texts, QStringList{u"Moet Johan, Smit geskraap word?"_qs});
    }
    form->switchLanguage();
    EXPECT_EQ(state->file->athletes().size(), 1);
    grid->item(0, 3)->setText(u"13"_qs); // typed, not saved
    {
        test::MessageAnswers cancel({QMessageBox::Cancel});
        form->deleteAthlete();
        EXPECT_EQ(cancel.texts.size(), 1) << "the edit is asked about, the deletion is not";
    }
    EXPECT_EQ(cell(grid, 0, 3), u"13");
    EXPECT_EQ(state->file->athletes().size(), 1);
    {
        // The first answer gives up the typed age, the second confirms the deletion. Both are
        // needed, in this order.
        test::MessageAnswers yes({QMessageBox::Discard, QMessageBox::Yes});
        form->deleteAthlete();
        ASSERT_EQ(yes.texts.size(), 2);
        EXPECT_TRUE(yes.texts[1].contains(u"Must Johan, Smit be deleted?"));
    }
    EXPECT_TRUE(state->file->athletes().isEmpty());
    EXPECT_EQ(grid->rowCount(), 0);
}

// Two things in one save: a new athlete filled in from the row above and a stored one whose team
// number alone changed. Both must be counted and each must end up in the right team.
TEST_F(RaceFormTest, ANewAthleteTakesTheRowAboveAndTheSaveCountsAnAthleteMovedToAnotherTeam)
{
    {
        auto f = RaceFile::open(folder.path());
        f->addTeam(u"Grey"_qs, u"GRY"_qs); // number 1
        f->addTeam(u"Brandwag"_qs, u"BW"_qs); // number 2, listed first
        QVector<Athlete> rows{{-1, u"201"_qs, u"Ann"_qs, u"Kok"_qs, 14, u"V"_qs, 2}};
        f->saveAthletes(rows);
    }
    auto form = open(Language::English);
    QTableWidget *grid = form->athleteGrid();
    ASSERT_EQ(grid->rowCount(), 1);
    form->newAthlete();
    // Number, age, gender and team follow the athlete above: a team's athletes are typed one after another.
    EXPECT_EQ(QStringList({cell(grid, 1, 0), cell(grid, 1, 3), cell(grid, 1, 4), cell(grid, 1, 5)}),
              QStringList({u"202"_qs, u"14"_qs, u"F"_qs, u"2"_qs}));
    grid->item(1, 1)->setText(u"Piet"_qs);
    grid->item(1, 2)->setText(u"Bok"_qs);
    grid->item(0, 5)->setText(u"1"_qs); // Ann runs for Grey now: only her team changed
    const QString file = QDir::toNativeSeparators(state->file->database().path());
    {
        test::MessageAnswers ok;
        form->saveAthletes(true);
        // The two are Piet, who is new, and Ann, who moved. An unnoticed change of team would make
        // the message say 1.
        EXPECT_EQ(ok.texts, QStringList{u"2 athletes were saved in "_qs + file + u'.'});
    }
    // Reads both teams from the file, since the right count alone would not show that Ann left
    // Brandwag.
    ASSERT_EQ(state->file->athletesOfTeam(1).size(), 1);
    EXPECT_EQ(state->file->athletesOfTeam(1)[0].naam, u"Ann");
    ASSERT_EQ(state->file->athletesOfTeam(2).size(), 1);
    EXPECT_EQ(state->file->athletesOfTeam(2)[0].naam, u"Piet");
}

// A team's name or abbreviation typed over, or a new team named, is what the save counts; saved
// again, nothing. Brandwag is listed first, Grey second.
TEST_F(RaceFormTest, EachTeamFieldTypedAloneCountsTheTeamAsSaved)
{
    {
        auto f = RaceFile::open(folder.path());
        f->addTeam(u"Grey"_qs, u"GRY"_qs);
        f->addTeam(u"Brandwag"_qs, u"BW"_qs);
    }
    auto form = open(Language::English);
    QTableWidget *teams = form->teamGrid();
    ASSERT_EQ(teams->rowCount(), 2);
    const QString file = QDir::toNativeSeparators(state->file->database().path());
    // Saves twice and returns both messages. The second must say that nothing changed, or the
    // first save has not taken over the typed values as the stored ones.
    const auto saved = [&] {
        test::MessageAnswers ok;
        form->saveTeams(true);
        form->saveTeams(true);
        return ok.texts;
    };
    const QStringList once{u"1 team was saved in "_qs + file + u'.',
                           u"Nothing changed: the teams in "_qs + file + u" are as they were."_qs};
    teams->item(1, 0)->setText(u"Grey High"_qs);
    EXPECT_EQ(saved(), once);
    teams->item(0, 1)->setText(u"BRW"_qs);
    EXPECT_EQ(saved(), once);
    form->newTeam();
    // The last row is the one newTeam() just added; it takes the next number by itself, so name
    // and abbreviation are typed here.
    teams->item(teams->rowCount() - 1, 0)->setText(u"Ceder"_qs);
    teams->item(teams->rowCount() - 1, 1)->setText(u"CED"_qs);
    EXPECT_EQ(saved(), once);
    QStringList stored;
    for (const Team &t : state->file->teams())
        stored << t.naam + u'|' + t.afkort;
    // Sorted so that the comparison does not depend on the order in which the file lists the
    // teams.
    stored.sort();
    EXPECT_EQ(stored, (QStringList{u"Brandwag|BRW"_qs, u"Ceder|CED"_qs, u"Grey High|GRY"_qs}));
}

// Whichever one field of an athlete is typed over, the save counts that athlete; saved again, none.
TEST_F(RaceFormTest, EachFieldOfAnAthleteTypedAloneCountsTheAthleteAsSaved)
{
    {
        auto f = RaceFile::open(folder.path());
        f->addTeam(u"Grey"_qs, u"GRY"_qs);
        f->addTeam(u"Brandwag"_qs, u"BW"_qs);
        QVector<Athlete> rows{{-1, u"201"_qs, u"Ann"_qs, u"Kok"_qs, 14, u"V"_qs, 2},
                              {-1, u"202"_qs, u"Bea"_qs, u"Bos"_qs, 13, u"V"_qs, 2}};
        f->saveAthletes(rows);
    }
    auto form = open(Language::English);
    QTableWidget *grid = form->athleteGrid();
    ASSERT_EQ(grid->rowCount(), 2);
    const QString file = QDir::toNativeSeparators(state->file->database().path());
    // One case for each of the columns 0 to 5: number, name, surname, age, gender and team.
    const struct {
        int column;
        const char16_t *typed;
    } cases[] = {{0, u"205"}, {1, u"Anna"}, {2, u"Koks"}, {3, u"15"}, {4, u"M"}, {5, u"1"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.column);
        // The edits add up on the same athlete. This relies on row 0 staying Ann's after a save,
        // even when her number has become 205 and stands above Bea's 202.
        grid->item(0, c.column)->setText(QString::fromUtf16(c.typed));
        test::MessageAnswers ok;
        form->saveAthletes(true);
        form->saveAthletes(true);
        EXPECT_EQ(ok.texts,
                  (QStringList{u"1 athlete was saved in "_qs + file + u'.',
                               u"Nothing changed: the athletes in "_qs + file + u" are as they were."_qs}));
    }
    // The last case moved Ann to team 1, so she is looked for there, and she must carry the values
    // of all the earlier cases.
    const auto ann = state->file->athletesOfTeam(1);
    ASSERT_EQ(ann.size(), 1);
    EXPECT_EQ(QStringList({ann[0].nommer, ann[0].naam, ann[0].van, QString::number(ann[0].oud), ann[0].ges}),
              QStringList({u"205"_qs, u"Anna"_qs, u"Koks"_qs, u"15"_qs, u"M"_qs}));
    // Bea was not touched and must still be alone in team 2.
    EXPECT_EQ(state->file->athletesOfTeam(2).size(), 1);
}

// Lists the athletes of all teams one after another and prints that list. The data has a team
// without athletes and an athlete whose team number 9 belongs to no team, so both kinds of gap are
// covered.
TEST_F(RaceFormTest, SelectAllListsEveryTeamInListOrderAndPrintTakesTheGridAsItStands)
{
    {
        auto f = RaceFile::open(folder.path());
        f->addTeam(u"Akker"_qs, u"AKK"_qs);
        f->addTeam(u"Berg"_qs, u"BRG"_qs);
        f->addTeam(u"Ceder"_qs, u"CED"_qs);
        QVector<Athlete> rows{{-1, u"2"_qs, u"Ann"_qs, u"A2"_qs, 12, u"V"_qs, 1},
                              {-1, u"1"_qs, u"Bea"_qs, u"A1"_qs, 12, u"V"_qs, 1},
                              {-1, u"99"_qs, u"Orphan"_qs, u"X"_qs, 12, u"M"_qs, 9}};
        for (int i = 1; i <= 5; ++i)
            rows.append({-1, QString::number(10 + i), u"C%1"_qs.arg(i), u"Cs"_qs, 13, u"M"_qs, 3});
        f->saveAthletes(rows);
    }
    auto form = open(Language::English);
    QTableWidget *g = form->athleteGrid();
    ASSERT_EQ(g->rowCount(), 2);
    g->item(0, 1)->setText(u"Bets"_qs); // typed, not saved: asked about, and Cancel lists nothing
    {
        test::MessageAnswers cancel({QMessageBox::Cancel});
        form->listAllTeamAthletes();
        EXPECT_EQ(cancel.texts.size(), 1);
    }
    EXPECT_EQ(g->rowCount(), 2);
    EXPECT_EQ(cell(g, 0, 1), u"Bets");
    {
        test::MessageAnswers discard({QMessageBox::Discard});
        form->listAllTeamAthletes();
    }
    ASSERT_EQ(g->rowCount(), 7); // 2 + 0 + 5; the athlete of no listed team is left out
    // Within a team the athletes stand by number: Bea with 1 comes before Ann with 2, although Ann
    // was saved first.
    EXPECT_EQ(cell(g, 0, 1), u"Bea");
    EXPECT_EQ(cell(g, 1, 1), u"Ann");
    EXPECT_EQ(cell(g, 0, 6), u"Akker");
    EXPECT_EQ(cell(g, 0, 7), u"AKK");
    EXPECT_EQ(cell(g, 6, 1), u"C5");
    EXPECT_EQ(cell(g, 6, 7), u"CED");
    // The list ends with the last team, Ceder, and the team grid is left standing on it.
    EXPECT_EQ(form->teamGrid()->currentRow(), 2);
    EXPECT_TRUE(g->item(0, 0)->data(Qt::UserRole).isValid()); // a Save still finds each record

    // Prints from the grid, with the columns in another order than on the screen and the team
    // given by its abbreviation.
    form->printAthleteList();
    ASSERT_TRUE(form->preview() && form->preview()->document());
    const QString text = form->preview()->document()->pageText(0);
    EXPECT_TRUE(text.contains(
        u"Gen | Age | Surname | Name | Team\nF | 12 | A1 | Bea | AKK\nF | 12 | A2 | Ann | AKK\nM | 13 | Cs | C1 | CED"_qs))
        << text.toStdString();
    EXPECT_FALSE(text.contains(u"Orphan"_qs));
    EXPECT_TRUE(QFile::exists(folder.file(u"List.doc"_qs)));
    form->preview()->close();

    // The team list goes to its last team in the column the official was in.
    form->teamGrid()->setCurrentCell(0, 1);
    form->listAllTeamAthletes();
    EXPECT_EQ(form->teamGrid()->currentRow(), 2);
    EXPECT_EQ(form->teamGrid()->currentColumn(), 1);
}

// A header typed over and back again is asked about on leaving; Save finds nothing to write and lets
// the program end.
TEST_F(RaceFormTest, AHeaderTypedBackAsItWasIsSavedAsNothingAndTheFormEnds)
{
    auto form = open();
    QTableWidget *header = form->headerGrid();
    const QString was = cell(header, 0, 1);
    header->item(0, 1)->setText(u"2/5"_qs);
    header->item(0, 1)->setText(was);
    // The mark is set by typing and not by comparing with the file, so the restored text still
    // counts as unsaved work.
    ASSERT_TRUE(form->setupWork()->isDirty());
    test::MessageAnswers save({QMessageBox::Save});
    EXPECT_TRUE(form->mayEnd());
    // One text, the question itself: the save that finds nothing to write must not add a message
    // of its own, and must clear the mark so that the form can end.
    EXPECT_EQ(save.texts.size(), 1) << save.texts.join(u" | "_qs).toStdString();
    EXPECT_FALSE(form->setupWork()->isDirty());
    EXPECT_EQ(state->file->header().datum, was);
}

// A space typed into a selected cell could replace its text. Here it must open the editor on the
// stored date, and closing it with Return must leave the date as it was, in the grid and in the
// file.
TEST_F(RaceFormTest, SpaceOnTheRaceDateOpensItWithoutBlankingIt)
{
    auto form = open();
    QTableWidget *header = form->headerGrid();
    header->item(0, 1)->setText(u"12/03/2024"_qs);
    form->saveSetup();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    header->setFocus();
    header->setCurrentCell(0, 1);
    // Sends each key to the widget that has the focus at that moment: first the grid, then the
    // editor that Space opened. The events are run so that the editor hands its text back before
    // the next check.
    const auto key = [](Qt::Key k) {
        QTest::keyClick(QApplication::focusWidget(), k);
        QCoreApplication::processEvents();
    };
    key(Qt::Key_Space);
    key(Qt::Key_Return); // what Space opened is stored as it stands
    EXPECT_EQ(cell(header, 0, 1), u"12/03/2024"_qs);
    form->saveSetup();
    EXPECT_EQ(state->file->header().datum, u"12/03/2024"_qs);
}

// Walks through the time capture actions in one sequence per language and reads the status line
// after each. The steps build on each other, so the times and counts in the later texts depend on
// the earlier calls.
TEST_F(RaceFormTest, EveryTimeCaptureActionSaysOnTheStatusLineWhatItDidOrWhyNot)
{
    for (Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        auto form = open(l);
        const bool af = l == Language::Afrikaans;
        const auto said = [&] { return form->timeStatus()->text(); };
        // The first calls are made on a race without places or running clocks, so each must give
        // the reason why it did nothing.
        form->remark();
        EXPECT_EQ(said(),
                  af ? u"Daar is nog geen plek om die opmerking by te sit nie."
                     : u"There is no place yet to put the remark on.");
        form->deleteLastPlace();
        EXPECT_EQ(said(), af ? u"Daar is geen plek om te skraap nie." : u"There is no place to delete.");
        form->setStartTimes();
        EXPECT_EQ(said(),
                  af ? u"Geen groep het nog begin nie: daar is geen begintyd om te stel nie."
                     : u"No group has started yet: there is no start time to set.");
        form->groupChoice()->setCurrentIndex(-1);
        form->startGroup();
        EXPECT_EQ(said(),
                  af ? u"Kies eers die groep wat begin: geen klok is begin nie."
                     : u"Choose the group that starts first: no clock was started.");
        form->groupChoice()->setCurrentIndex(1);
        at("10:00:00", *form);
        form->startGroup();
        const QString second = form->groupChoice()->itemText(1).trimmed();
        EXPECT_EQ(said(),
                  (af ? u"Groep %1 het om 10:00:00 begin."_qs : u"Group %1 started at 10:00:00."_qs).arg(second));
        at("10:00:30", *form);
        // Group 2 already runs from 10:00:00. Pressed again, its start cell takes the new time,
        // and setStartTimes() further down reads that cell.
        form->startGroup();
        EXPECT_TRUE(said().startsWith((af ? u"Groep %1 loop reeds; sy begintyd lees nou 10:00:30"_qs
                                          : u"Group %1 is running already; its start time now reads 10:00:30"_qs)
                                          .arg(second)))
            << said().toStdString();
        // Group 2 is running, so groups 1 and 3 are the two that start now.
        form->startAll();
        EXPECT_EQ(said(), af ? u"2 groepe het om 10:00:30 begin." : u"2 groups started at 10:00:30.");
        form->startAll();
        EXPECT_EQ(said(),
                  af ? u"Al die groepe loop reeds: geen klok is weer begin nie."
                     : u"Every group is running already: no clock was started again.");
        // The three start cells now read 10:00:30, group 2's because of the second press, so the
        // master counts from there too.
        form->setStartTimes();
        EXPECT_EQ(said(),
                  af ? u"Die begintye van 3 groepe is gestel; die hoofklok tel van 10:00:30."
                     : u"The start times of 3 groups were set; the master clock counts from 10:00:30.");
        form->stepText()->setText(u"2"_qs);
        form->adjustClock(1);
        EXPECT_EQ(said(),
                  af ? u"Die klokke is 2 sekondes vorentoe gesit (altesaam 2 s)."
                     : u"The clocks were put forward by 2 seconds (2 s in all).");
        form->adjustClock(-1);
        EXPECT_EQ(said(),
                  af ? u"Die klokke is 2 sekondes teruggesit (altesaam 0 s)."
                     : u"The clocks were put back by 2 seconds (0 s in all).");
        form->stepText()->setText(u"1"_qs); // one second is no "seconds"
        form->adjustClock(1);
        EXPECT_EQ(said(),
                  af ? u"Die klokke is 1 sekonde vorentoe gesit (altesaam 1 s)."
                     : u"The clocks were put forward by 1 second (1 s in all).");
        form->adjustClock(-1);
        EXPECT_EQ(said(),
                  af ? u"Die klokke is 1 sekonde teruggesit (altesaam 0 s)."
                     : u"The clocks were put back by 1 second (0 s in all).");
        // The step may be a fraction. Taking it back below leaves a correction of 0, so the race
        // times that follow are not shifted.
        form->stepText()->setText(u"0.5"_qs); // less than a second is still "seconds"
        form->adjustClock(1);
        EXPECT_EQ(said(),
                  af ? u"Die klokke is 0.5 sekondes vorentoe gesit (altesaam 0.5 s)."
                     : u"The clocks were put forward by 0.5 seconds (0.5 s in all).");
        form->adjustClock(-1);
        form->stepText()->clear();
        form->adjustClock(1);
        EXPECT_EQ(said(),
                  af ? u"Tik eers die getal sekondes om die klokke mee te stel: hulle is nie verstel nie."
                     : u"Type the number of seconds to set the clocks by first: they were not changed.");
        at("10:12:00", *form);
        form->registerPlace();
        // From 10:00:30 to 10:12:00 is 11 minutes 30 seconds.
        EXPECT_EQ(said(), af ? u"Plek 1 is ingeneem om 00:11:30." : u"Place 1 was taken at 00:11:30.");
        form->groupInCount()->setText(u"3"_qs);
        form->groupIn();
        EXPECT_EQ(said(), af ? u"Plekke 2 tot 4 is ingeneem om 00:11:30." : u"Places 2 to 4 were taken at 00:11:30.");
        form->groupInCount()->setText(u"0"_qs);
        form->groupIn();
        EXPECT_EQ(said(),
                  af ? u"Tik eers hoeveel plekke \"Groep in\" inneem: geen plek is ingeneem nie."
                     : u"Type how many places \"Group In\" takes first: no place was taken.");
        EXPECT_EQ(form->placeGrid()->rowCount(), 4);
        form->remarkText()->setText(u"DNF"_qs);
        form->remark();
        EXPECT_EQ(said(), af ? u"Die opmerking is by plek 4 gesit." : u"The remark was put on place 4.");
        // Stores the four places first, so that the deletion after it concerns a place in the file
        // and the message can say so.
        form->savePlaces();
        form->deleteLastPlace();
        EXPECT_EQ(said(),
                  af ? u"Plek 4 is geskraap; \"Stoor tye\" haal dit ook uit die lêer."
                     : u"Place 4 was deleted; \"Save Data\" takes it out of the file too.");
        const QString file = QDir::toNativeSeparators(state->file->database().path());
        {
            test::MessageAnswers saved;
            form->savePlaces(true);
            EXPECT_EQ(
                saved.texts,
                QStringList{(af ? u"1 plek is uit %1 geskraap."_qs : u"1 place was deleted from %1."_qs).arg(file)});
            // Three places are stored at this point; taking two away leaves one.
            form->deleteLastPlace();
            form->deleteLastPlace();
            form->savePlaces(true);
            ASSERT_EQ(saved.texts.size(), 2);
            EXPECT_EQ(saved.texts[1],
                      (af ? u"2 plekke is uit %1 geskraap."_qs : u"2 places were deleted from %1."_qs).arg(file));
            // Nothing has changed since the last save, so this call must report just that; its
            // text is the third in the list.
            form->savePlaces(true);
            form->registerPlace();
            form->registerPlace();
            form->savePlaces(true);
            ASSERT_EQ(saved.texts.size(), 4);
            EXPECT_EQ(saved.texts[2],
                      (af ? u"Niks is verander nie: die plekke in %1 is soos hulle was."_qs
                          : u"Nothing changed: the places in %1 are as they were."_qs)
                          .arg(file));
            EXPECT_EQ(saved.texts[3],
                      (af ? u"2 plekke is gestoor in %1."_qs : u"2 places were saved in %1."_qs).arg(file));
        }
        // One place was left after the deletions and two were added.
        EXPECT_EQ(state->file->places().size(), 3);
        // The next language starts on a race without places or clocks.
        state->file->database().exec(u"delete from ZAV04"_qs);
        state->file->database().exec(u"delete from ZAV05"_qs);
    }
}

// Only the first 20 groups have a clock of their own.
TEST_F(RaceFormTest, AGroupPastTheTwentiethHasNoClockToStart)
{
    // 21 groups make the last one the first without a clock. The numbers run from 1, so the
    // choice's index 20 is group 21.
    QVector<AgeGroup> groups;
    for (int g = 1; g <= 21; ++g)
        groups.push_back({double(g), double(g), u"M"_qs, 20, g, {}});
    RaceFile::open(folder.path())->saveSetup(u"1/5"_qs, u"Interskole"_qs, u"Bloem"_qs, 21, groups);
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = open(l);
        ASSERT_EQ(form->groupChoice()->count(), 21);
        form->groupChoice()->setCurrentIndex(20);
        const QString last = form->groupChoice()->currentText().trimmed();
        form->startGroup();
        EXPECT_EQ(form->timeStatus()->text(),
                  (l == Language::Afrikaans ? u"Groep %1 het geen klok nie: net die eerste 20 groepe het een."_qs
                                            : u"Group %1 has no clock: only the first 20 groups have one."_qs)
                      .arg(last));
        // The refused start must not set the master going either, or the race would run without a
        // group in it.
        EXPECT_FALSE(state->clocks.running(0));
        // Index 19 is group 20, the last one with a clock, which must start normally.
        form->groupChoice()->setCurrentIndex(19);
        form->startGroup();
        EXPECT_TRUE(state->clocks.running(20));
        // Clears places and starts for the next language; a master clock still running from this
        // round would fail the check above.
        state->file->database().exec(u"delete from ZAV04"_qs);
        state->file->database().exec(u"delete from ZAV05"_qs);
    }
}

// Answers No, so that the wording is checked without deleting anything.
TEST_F(RaceFormTest, DeleteAllAsksInPlainAfrikaans)
{
    auto form = open();
    test::MessageAnswers no({QMessageBox::No});
    form->deleteAllPlaces();
    EXPECT_EQ(no.texts, QStringList{u"Is u seker dat al die bestaande tye geskraap moet word?"_qs});
}

// Columns 6 and 7 hold the team's name and abbreviation. Their headings are read again after the
// switch, as a heading set once at the start would stay Afrikaans.
TEST_F(RaceFormTest, TheAthleteGridsTeamColumnsAreHeadedInTheFormsLanguage)
{
    auto form = open();
    const auto heading = [&](int c) { return form->athleteGrid()->horizontalHeaderItem(c)->text(); };
    EXPECT_EQ(heading(6), u"Span");
    EXPECT_EQ(heading(7), u"Afkort");
    form->switchLanguage();
    EXPECT_EQ(heading(6), u"Team");
    EXPECT_EQ(heading(7), u"Abr");
}
