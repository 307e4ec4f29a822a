/*
 * Checks the splitting of a meeting into the chosen file and a copy beside it, by team, gender,
 * age or programme item. Each side deletes the rows that belong to the other, and teams that were
 * not listed stay in both, except in a split by item. The later tests stop a split at each of its
 * steps by throwing from a hook, and then expect the settling call to undo or finish it, with no
 * hidden file left in the folder. Tests that need several rounds restore the chosen file from
 * Bron.mdb.
 */
#include "utilities/tests/fixture.h"

#include "utilities/domain/split.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace dovrin;
using namespace dovrin::utilities;
using namespace dovrin::utilities::testing;

namespace {

/// The chosen file is the second meeting: two teams, a boy and a girl of 14 and 16 each, entries at
/// two levels of one event and at one level of another, a relay and a programme.
class Split : public TwoMeetingsTest {
protected:
    void SetUp() override
    {
        addType(3, u"Aflos"_qs, u"Relay"_qs);
        addDefinition(400, 3, u"S"_qs, 14);
        m_catalogue->exec(u"UPDATE AtlD10 SET Tipe = 3"_qs);
        second().team(1, u"Een"_qs, u"E"_qs).team(2, u"Twee"_qs, u"T"_qs).team(3, u"Laat"_qs, u"L"_qs);
        second().athlete(1, 1, u"Jan"_qs, u"A"_qs, u"S"_qs, 14);
        second().athlete(1, 2, u"Sara"_qs, u"B"_qs, u"M"_qs, 16);
        second().athlete(2, 1, u"Piet"_qs, u"C"_qs, u"S"_qs, 16);
        second().athlete(2, 2, u"Anna"_qs, u"D"_qs, u"M"_qs, 14);
        second().athlete(3, 1, u"Nuut"_qs, u"E"_qs, u"S"_qs, 14);
        // Athlete numbers are the team times 1000 plus the number within it, so 2001 is Piet. Five
        // athletes with three entries each give the 15 entries that later tests count on.
        for (long long a : {1001, 1002, 2001, 2002, 3001})
            second().entry(a, 100, 4).entry(a, 100, 0, 12.0, 1).entry(a, 200, 0);
        // The items are stored in the order 5, 12, 8, 20, 21, and the item lists below are
        // compared in that order. Item 20 is for event 300, which nobody has entered here.
        second().relay(1, 400).item(5, 100, 4).item(12, 100, 0).item(8, 200, 0).item(20, 300, 0).item(21, 400, 0);
        // Lets go of the second meeting before its file is copied, split and, in some tests,
        // removed.
        m_second.reset();
        chosen = otherFile(u"Kvd00.mdb"_qs);
        // A copy of the file before any split, from which the tests with several rounds start
        // again.
        ASSERT_TRUE(QFile::copy(chosen, otherFile(u"Bron.mdb"_qs)));
        ASSERT_EQ(splitTargetPath(chosen, u"Verdeel"_qs, m_folder.file(u"Kvd00.mdb"_qs), m_folder.path(), target),
                  SplitNameProblem::None);
    }
    // Teams 1 and 2 are listed and team 2 is marked; team 3 is left out on purpose. The limit is
    // an age or an item number, depending on the method, and items asks for the removal of items
    // without entries.
    SplitSummary run(SplitMethod method, double limit = 0, bool items = false)
    {
        SplitRequest r{chosen, target, method, {1, 2}, {2}, limit, items};
        return splitMeeting(r, load().events());
    }
    QStringList entries(const QString &file) const
    {
        return test::dumpTable(file, u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Uvlak"_qs});
    }
    // Builds the rows in the form that entries returns: 1001 with "100|4" gives "1001|100|4", for
    // athlete, event and level. The order is by athlete and then by event, as SetUp stores them,
    // so unsorted comparisons work.
    static QStringList rows(std::initializer_list<long long> athletes, std::initializer_list<const char *> events)
    {
        QStringList out;
        for (long long a : athletes)
            for (const char *e : events)
                out << QString::number(a) + u'|' + QString::fromLatin1(e);
        return out;
    }

    QString chosen, target;
};

} // namespace

TEST_F(Split, RefusesHostileNames)
{
    QString path;
    const QString active = m_folder.file(u"Kvd00.mdb"_qs);
    // Both kinds of slash are refused. A bare "Kvd00" gets its extension before the comparison and
    // so meets the chosen file, while "Deel.MDB" keeps the one that was typed.
    struct Case {
        QString name;
        SplitNameProblem problem;
    } cases[] = {
        {u"  "_qs, SplitNameProblem::Empty},         {u"../x.mdb"_qs, SplitNameProblem::NotAName},
        {u"a/b.mdb"_qs, SplitNameProblem::NotAName}, {u"a\\b"_qs, SplitNameProblem::NotAName},
        {u"Kvd00"_qs, SplitNameProblem::ChosenFile}, {u"Deel.MDB"_qs, SplitNameProblem::None},
    };
    for (const Case &c : cases)
        EXPECT_EQ(splitTargetPath(chosen, c.name, active, m_folder.path(), path), c.problem) << c.name.toStdString();
    // The accepted name is the last case, so path holds its result after the loop.
    EXPECT_TRUE(path.endsWith(u"/Deel.MDB"_qs));
    // A file of the program folder: the active meeting and the suite's own files.
    const QString inProgram = m_folder.file(u"Kvd00.mdb"_qs);
    // The copy goes into the folder of the chosen file. The chosen file therefore has to lie in
    // the program folder here for the name to meet the active meeting or a file of the suite.
    EXPECT_EQ(splitTargetPath(m_folder.file(u"Kvd03.mdb"_qs), u"Kvd00.mdb"_qs, active, m_folder.path(), path),
              SplitNameProblem::ActiveFile);
    EXPECT_EQ(splitTargetPath(inProgram, u"Kvd11.mdb"_qs, active, m_folder.path(), path), SplitNameProblem::SuiteFile);
    test::writeFile(otherFile(u"Vas.mdb"_qs), "x");
    // A file that is already there may be replaced, but not when it is read-only.
    QFile::setPermissions(otherFile(u"Vas.mdb"_qs), QFile::ReadOwner);
    EXPECT_EQ(splitTargetPath(chosen, u"Vas"_qs, active, m_folder.path(), path), SplitNameProblem::ReadOnly);
}

TEST_F(Split, FullCopyLeavesTheChosenFileAsItWas)
{
    const QStringList before = entries(chosen);
    // Team 2 is marked here as well, but a full copy pays no attention to the marks.
    run(SplitMethod::FullCopy);
    EXPECT_EQ(entries(chosen), before);
    EXPECT_EQ(entries(target), before);
}

TEST_F(Split, ByTeamsMovesTheMarkedTeamsToTheCopy)
{
    run(SplitMethod::Teams);
    const QStringList teamFields{u"Nommer"_qs};
    // Team 3 was not listed: it stays whole in both files, as do relays and the programme.
    EXPECT_EQ(test::dumpTable(chosen, u"AtlD20"_qs, teamFields), (QStringList{u"1"_qs, u"3"_qs}));
    EXPECT_EQ(test::dumpTable(target, u"AtlD20"_qs, teamFields), (QStringList{u"2"_qs, u"3"_qs}));
    EXPECT_EQ(test::dumpTable(chosen, u"AtlD30"_qs, {u"Naam"_qs}), (QStringList{u"Jan"_qs, u"Sara"_qs, u"Nuut"_qs}));
    EXPECT_EQ(test::dumpTable(target, u"AtlD30"_qs, {u"Naam"_qs}), (QStringList{u"Piet"_qs, u"Anna"_qs, u"Nuut"_qs}));
    // Entries follow their athletes. The three rows of 3001 are in both files, so the two sides
    // hold 9 rows each, 18 in all from 15.
    EXPECT_EQ(entries(chosen), rows({1001, 1002, 3001}, {"100|4", "100|0", "200|0"}));
    EXPECT_EQ(entries(target), rows({2001, 2002, 3001}, {"100|4", "100|0", "200|0"}));
    EXPECT_EQ(test::dumpTable(target, u"AtlD28"_qs, {u"Tnom"_qs}), QStringList{u"400"_qs});
    EXPECT_EQ(test::dumpTable(chosen, u"AtlD40"_qs, {u"Nommer"_qs}).size(), 5);
}

TEST_F(Split, ByGenderAgeAndItemKeepEveryRowOnOneSide)
{
    // Boys stay and girls go with the copy. At age limit 16 the athletes of 16 (1002, 2001) stay
    // and those of 14 go. At item limit 8, items 5 and 8 stay and 12 goes, for team 3 too, since
    // that split looks at the item and not at the team.
    struct Case {
        SplitMethod method;
        double limit;
        QStringList chosenKeeps, copyKeeps;
    } cases[] = {
        // Team 3 is not listed: its entries stay in both files.
        {SplitMethod::Gender, 0, rows({1001, 2001, 3001}, {"100|4", "100|0", "200|0"}),
         rows({1002, 2002, 3001}, {"100|4", "100|0", "200|0"})},
        {SplitMethod::Age, 16, rows({1002, 2001, 3001}, {"100|4", "100|0", "200|0"}),
         rows({1001, 2002, 3001}, {"100|4", "100|0", "200|0"})},
        // The heats (item 5) stay with the chosen file, the final (item 12) goes with the copy.
        {SplitMethod::Item, 8, rows({1001, 1002, 2001, 2002, 3001}, {"100|4", "200|0"}),
         rows({1001, 1002, 2001, 2002, 3001}, {"100|0"})},
    };
    for (const Case &c : cases) {
        // A fresh chosen file for each method.
        ASSERT_TRUE(QFile::remove(chosen) && QFile::copy(otherFile(u"Bron.mdb"_qs), chosen));
        run(c.method, c.limit);
        QStringList keeps = entries(chosen), copy = entries(target);
        // Sorted, because only the side on which a row ends matters here, not its place in the
        // table.
        keeps.sort();
        copy.sort();
        QStringList want = c.chosenKeeps, wantCopy = c.copyKeeps;
        want.sort();
        wantCopy.sort();
        EXPECT_EQ(keeps, want) << int(c.method);
        EXPECT_EQ(copy, wantCopy) << int(c.method);
        // Only the entries were parted: with these methods all five athletes stay in the chosen
        // file.
        EXPECT_EQ(test::dumpTable(chosen, u"AtlD30"_qs, {u"Naam"_qs}).size(), 5);
    }
}

// Each pass fills half the bar over its file's 15 entries: it climbs without a jump and ends full.
TEST_F(Split, TheProgressClimbsInEvenStepsAndEndsFull)
{
    std::vector<std::pair<int, int>> seen;
    const SplitRequest r{chosen, target, SplitMethod::Teams, {1, 2}, {2}, 0, false};
    splitMeeting(r, load().events(), [&](int done, int total) { seen.push_back({done, total}); });
    // More than 30 calls means more than one for each of the 15 entries in each of the two passes.
    ASSERT_GT(seen.size(), 30u);
    EXPECT_EQ(seen.front(), std::pair(0, 200));
    EXPECT_EQ(seen.back(), std::pair(200, 200));
    // Each pass has 100 of the 200 points. 100 / 15 is 6 in whole numbers, and the 1 allows for
    // rounding: 15 equal parts rounded down run 6, 13, 20, so a step is 6 or 7.
    const int step = 100 / 15 + 1;
    for (size_t i = 1; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].second, 200);
        EXPECT_GE(seen[i].first, seen[i - 1].first) << i;
        EXPECT_LE(seen[i].first - seen[i - 1].first, step) << i;
    }
}

TEST_F(Split, RemovesOnlyItemsWithoutEntries)
{
    // Item 12 stays in the chosen file although its level 0 entries went with the copy: event 100
    // still has its level 4 entries there.
    run(SplitMethod::Item, 8, true);
    // Item 20 has no entries anywhere; the relay item keeps its relay entry; no entry row is lost.
    EXPECT_EQ(test::dumpTable(chosen, u"AtlD40"_qs, {u"Nommer"_qs}),
              (QStringList{u"5"_qs, u"12"_qs, u"8"_qs, u"21"_qs}));
    // In a split by item each entry is in exactly one file, so the two counts add up to the 15 of
    // SetUp.
    EXPECT_EQ(entries(chosen).size() + entries(target).size(), 15);
}

// An event entered by one side only is empty in the other file once its entries have gone there.
TEST_F(Split, AnItemWhoseEntriesAllWentToTheOtherFileIsRemoved)
{
    {
        auto db = db::Database::open(chosen);
        // Event 300 (item 20) is entered by two girls and event 500 (item 22) by two boys. After a
        // split by gender the chosen file has no entries left for item 20 and the copy none for
        // item 22.
        test::MeetingBuilder(*db).entry(1002, 300).entry(2002, 300).item(22, 500).entry(1001, 500).entry(2001, 500);
    }
    run(SplitMethod::Gender, 0, true);
    EXPECT_EQ(test::dumpTable(chosen, u"AtlD40"_qs, {u"Nommer"_qs}),
              (QStringList{u"5"_qs, u"12"_qs, u"8"_qs, u"21"_qs, u"22"_qs}));
    EXPECT_EQ(test::dumpTable(target, u"AtlD40"_qs, {u"Nommer"_qs}),
              (QStringList{u"5"_qs, u"12"_qs, u"8"_qs, u"20"_qs, u"21"_qs}));
}

TEST_F(Split, AFailureInEitherPassLeavesBothFilesAsTheyWere)
{
    // 1001 goes in the copy's pass, 1002 in the chosen file's pass.
    for (const long long refused : {1001, 1002}) {
        SCOPED_TRACE(refused);
        {
            auto db = db::Database::open(chosen);
            // Both rounds use the same chosen file, so the trigger of the first round has to go
            // before the second sets its own.
            db->exec(u"DROP TRIGGER IF EXISTS stop"_qs);
            // The trigger refuses to delete one athlete's entries. It sits in the chosen file and
            // so is carried into the copy. The copy deletes the boys, which stops at 1001, and the
            // chosen file deletes the girls, which stops at 1002.
            db->exec(u"CREATE TRIGGER stop BEFORE DELETE ON AtlD37 WHEN old.Nommer = "_qs + QString::number(refused)
                     + u" BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs);
        }
        // The first round ends with an older file under this name; without the removal, the check
        // that no copy appears would find it.
        QFile::remove(target);
        const QStringList before = entries(chosen);
        EXPECT_THROW(run(SplitMethod::Gender), SplitError);
        EXPECT_EQ(entries(chosen), before);
        EXPECT_FALSE(QFile::exists(target));

        // An older file of the copy's name survives the failure whole.
        ASSERT_TRUE(QFile::copy(otherFile(u"Bron.mdb"_qs), target));
        const QStringList older = entries(target);
        EXPECT_THROW(run(SplitMethod::Gender), SplitError);
        EXPECT_EQ(entries(target), older);
        EXPECT_EQ(entries(chosen), before);
        // Names with a leading dot are listed only with QDir::Hidden, so a working file left
        // behind would be missed without it.
        EXPECT_EQ(QDir(QFileInfo(target).path()).entryList({u".*.tmp*"_qs}, QDir::Files | QDir::Hidden), QStringList());
    }
}

TEST_F(Split, ReplacesAnOlderFileOfTheCopysName)
{
    // The older file is plain text, so this passes only if the split replaces it without needing
    // to read it as a meeting.
    test::writeFile(target, "not a meeting");
    run(SplitMethod::Gender);
    EXPECT_EQ(entries(target),
              rows({1002, 2002}, {"100|4", "100|0", "200|0"}) + rows({3001}, {"100|4", "100|0", "200|0"}));
}

namespace {
// Thrown from the afterStep hook in place of a real kill. It is no SplitError, and splitMeeting
// must let it through and leave its files lying as they are, which is the state that the settling
// call has to deal with.
struct Killed { };
} // namespace

TEST_F(Split, AKillAtAnyStepEndsAsAWholeSplitOrNoneOnceSettled)
{
    const QString folder = QFileInfo(target).absolutePath();
    const QStringList whole = entries(chosen);
    const QStringList chosenKeeps = rows({1001, 1002, 3001}, {"100|4", "100|0", "200|0"}),
                      copyKeeps = rows({2001, 2002, 3001}, {"100|4", "100|0", "200|0"});
    const QStringList teamFields{u"Nommer"_qs};
    // The turning point is the copy reaching its final name. A split stopped before that is
    // undone, and one stopped from then on is finished, because the plan and the copy are both
    // there to work from.
    struct Case {
        SplitStep step;
        bool done; ///< the copy was in place: settling finishes the split
    } cases[] = {
        {SplitStep::CopyMade, false},   {SplitStep::PlanWritten, false},  {SplitStep::OlderSetAside, false},
        {SplitStep::CopyInPlace, true}, {SplitStep::ChosenPassRun, true}, {SplitStep::ChosenPassCommitted, true},
    };
    for (const Case &c : cases) {
        for (const bool older : {false, true}) {
            if (c.step == SplitStep::OlderSetAside && !older)
                continue; // there is nothing to set aside
            // The last digit is 1 when an older file was there, the digits before it are the step.
            SCOPED_TRACE(int(c.step) * 10 + int(older));
            // Every round starts from an unsplit chosen file and either no target or one with
            // known text.
            ASSERT_TRUE(QFile::remove(chosen) && QFile::copy(otherFile(u"Bron.mdb"_qs), chosen));
            QFile::remove(target);
            if (older)
                test::writeFile(target, "an older file");
            SplitRequest r{chosen, target, SplitMethod::Teams, {1, 2}, {2}, 0, false};
            r.afterStep = [&c](SplitStep s) {
                if (s == c.step)
                    throw Killed{};
            };
            EXPECT_THROW(splitMeeting(r, load().events()), Killed);

            // The time is the start of whoever settles, and only what was written before it counts
            // as left behind. One second ahead makes the files of this round old enough.
            const SplitRecovery settled =
                finishInterruptedSplits(folder, load().events(), QDateTime::currentDateTime().addSecs(1));
            EXPECT_TRUE(settled.failed.isEmpty());
            if (c.done) {
                EXPECT_EQ(entries(chosen), chosenKeeps);
                EXPECT_EQ(entries(target), copyKeeps);
                EXPECT_EQ(test::dumpTable(chosen, u"AtlD20"_qs, teamFields), (QStringList{u"1"_qs, u"3"_qs}));
            } else {
                EXPECT_EQ(entries(chosen), whole);
                EXPECT_EQ(test::dumpTable(chosen, u"AtlD20"_qs, teamFields).size(), 3);
                if (older) {
                    QFile f(target);
                    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
                    // The older file has to come back byte for byte, not just under its name.
                    EXPECT_EQ(f.readAll(), QByteArray("an older file"));
                } else {
                    EXPECT_FALSE(QFileInfo::exists(target));
                }
            }
            // Nothing of the split stays hidden in the folder.
            EXPECT_EQ(QDir(folder).entryList({u".*"_qs}, QDir::Files | QDir::Hidden), QStringList());
        }
    }
}

TEST_F(Split, TheNextSplitSettlesAnInterruptedOneFirst)
{
    SplitRequest r{chosen, target, SplitMethod::Teams, {1, 2}, {2}, 0, false};
    r.afterStep = [](SplitStep s) {
        if (s == SplitStep::ChosenPassRun)
            throw Killed{};
    };
    EXPECT_THROW(splitMeeting(r, load().events()), Killed);
    // Killed just before the chosen file's commit: the marked team is in both files for now.
    EXPECT_EQ(test::dumpTable(chosen, u"AtlD20"_qs, {u"Nommer"_qs}).size(), 3);
    // A second split elsewhere in the folder finishes the first before it begins.
    QString second;
    ASSERT_EQ(splitTargetPath(chosen, u"Tweede"_qs, {}, m_folder.path(), second), SplitNameProblem::None);
    // A full copy takes what the chosen file holds at that moment. Team 2 is absent from it below
    // only because the first split was finished before the copying began.
    SplitRequest full{chosen, second, SplitMethod::FullCopy, {1, 2}, {}, 0, false};
    splitMeeting(full, load().events());
    EXPECT_EQ(test::dumpTable(chosen, u"AtlD20"_qs, {u"Nommer"_qs}), (QStringList{u"1"_qs, u"3"_qs}));
    EXPECT_EQ(test::dumpTable(second, u"AtlD20"_qs, {u"Nommer"_qs}), (QStringList{u"1"_qs, u"3"_qs}));
    EXPECT_EQ(test::dumpTable(target, u"AtlD20"_qs, {u"Nommer"_qs}), (QStringList{u"2"_qs, u"3"_qs}));
}

TEST_F(Split, AStaleHiddenCopyIsRemovedButARunningSplitsIsNot)
{
    const QString folder = QFileInfo(target).absolutePath();
    SplitRequest r{chosen, target, SplitMethod::Teams, {1, 2}, {2}, 0, false};
    // Stopping right after the copy is made leaves a single hidden file and no plan, so there is
    // nothing to finish and the copy can only be removed.
    r.afterStep = [](SplitStep s) {
        if (s == SplitStep::CopyMade)
            throw Killed{};
    };
    EXPECT_THROW(splitMeeting(r, load().events()), Killed);
    const QStringList hidden = QDir(folder).entryList({u".*"_qs}, QDir::Files | QDir::Hidden);
    ASSERT_EQ(hidden.size(), 1);
    // Written after the start of whoever settles: a split running now, left alone.
    EXPECT_EQ(finishInterruptedSplits(folder, load().events(), QDateTime::currentDateTime().addSecs(-60)).staleRemoved,
              0);
    EXPECT_EQ(QDir(folder).entryList({u".*"_qs}, QDir::Files | QDir::Hidden), hidden);
    // With the start after the writing, the same file is stale, and it is counted and removed.
    EXPECT_EQ(finishInterruptedSplits(folder, load().events(), QDateTime::currentDateTime().addSecs(1)).staleRemoved,
              1);
    EXPECT_EQ(QDir(folder).entryList({u".*"_qs}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(Split, AnInterruptedSplitWhoseFileIsHeldIsFinishedOnceItIsFree)
{
    const QString folder = QFileInfo(target).absolutePath();
    SplitRequest r{chosen, target, SplitMethod::Teams, {1, 2}, {2}, 0, false};
    r.afterStep = [](SplitStep s) {
        if (s == SplitStep::ChosenPassRun)
            throw Killed{};
    };
    EXPECT_THROW(splitMeeting(r, load().events()), Killed);
    // Taken once and used for both attempts, so that the lock is the only thing that differs
    // between them.
    const QDateTime later = QDateTime::currentDateTime().addSecs(1);
    {
        // Another program is writing the chosen file.
        auto other = db::Database::open(chosen);
        db::Transaction tx(*other);
        // Sets each name to itself: no data changes, but the open transaction now holds the file
        // against other writers until the block ends.
        other->exec(u"UPDATE AtlD20 SET Naam = Naam"_qs);
        const SplitRecovery held = finishInterruptedSplits(folder, load().events(), later);
        // A split is reported under the path of its copy, not of the chosen file, and a held file
        // counts as failed, neither finished nor undone.
        EXPECT_EQ(held.failed, QStringList{QFileInfo(target).absoluteFilePath()});
        EXPECT_TRUE(held.finished.isEmpty() && held.undone.isEmpty());
    }
    // The failed attempt has changed nothing in the chosen file and has kept what the next attempt
    // needs to finish.
    EXPECT_EQ(test::dumpTable(chosen, u"AtlD20"_qs, {u"Nommer"_qs}).size(), 3);
    const SplitRecovery freed = finishInterruptedSplits(folder, load().events(), later);
    EXPECT_EQ(freed.finished, QStringList{QFileInfo(target).absoluteFilePath()});
    EXPECT_EQ(test::dumpTable(chosen, u"AtlD20"_qs, {u"Nommer"_qs}), (QStringList{u"1"_qs, u"3"_qs}));
    EXPECT_EQ(QDir(folder).entryList({u".*"_qs}, QDir::Files | QDir::Hidden), QStringList());
}
