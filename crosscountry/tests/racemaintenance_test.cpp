/*
 * Checks the operations on a whole race: clearing results, athletes or teams, deleting duplicate
 * athletes, naming and writing a backup and restoring it. The fixture fills the tables with plain
 * SQL, and the tests count or dump the rows left after each operation. A restore works on file
 * paths and not on an open race, so those tests close the race first and open it again afterwards.
 * The sort order of the athletes is checked here too.
 */
#include "crosscountry/domain/athletesort.h"
#include "crosscountry/domain/racemaintenance.h"
#include "common/db/error.h"
#include "crosscountry/tests/racefixture.h"
#include "common/testing/fixtures.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::crosscountry;
using namespace dovrin::crosscountry::testing;

namespace {

/// A race with two teams, athletes with finish data, a stored place and a stored start.
class RaceMaintenanceTest : public RaceFileTest {
protected:
    // Both athletes have number 12 but run for different teams, so a check for duplicates that
    // looks at the number alone would delete one of them. The team numbers 3 and 4 differ from the
    // rows' positions 1 and 2.
    RaceMaintenanceTest()
    {
        db::Database &db = race->database();
        db.exec(u"insert into ZAV02 (Naam, Afkort, Nommer) values ('Grey', 'GR', 3), ('Eunice', 'EU', 4)"_qs);
        db.exec(
            u"insert into ZAV03 (Nommer, Naam, Van, Span, Klaar, Tyd, Begin) values "
            u"(12, 'Jan', 'Smit', 3, '10:05:00', 300, '10:00:00'), (12, 'Piet', 'Smit', 4, '10:06:00', 360, '10:00:00')"_qs);
        db.exec(u"insert into ZAV04 (Plek, Tyd, Secs) values (1, '00:05:00', 300)"_qs);
        race->storeStart(0, 36000, {});
        race->storeStart(1, 36000, u"10:00:00"_qs);
    }
    int count(const QString &table) { return race->database().scalar(u"select count(*) from "_qs + table).toInt(); }
    // The team and number are variants so that a test can store null by passing {}.
    void addAthlete(const QVariant &span, const QVariant &nommer, const QString &naam)
    {
        race->database().exec(u"insert into ZAV03 (Span, Nommer, Naam) values (?, ?, ?)"_qs, {span, nommer, naam});
    }
};

} // namespace

TEST_F(RaceMaintenanceTest, RemoveResultsClearsPlacesStartsAndFinishDataButKeepsAthletes)
{
    removeResults(*race);
    EXPECT_EQ(count(u"ZAV04"_qs), 0);
    EXPECT_EQ(count(u"ZAV05"_qs), 0);
    // The begin and finish texts are blanked and the time is set to 0, while number, name and team
    // stay.
    EXPECT_EQ(dump(u"ZAV03"_qs, {u"Nommer"_qs, u"Naam"_qs, u"Span"_qs, u"Begin"_qs, u"Klaar"_qs, u"Tyd"_qs}),
              (QStringList{u"12|Jan|3|||0"_qs, u"12|Piet|4|||0"_qs}));
    // Again with nothing captured: still no failure, still blank.
    removeResults(*race);
    EXPECT_EQ(count(u"ZAV03"_qs), 2);
}

TEST_F(RaceMaintenanceTest, RemoveAthletesKeepsTeamsRemoveTeamsEmptiesBoth)
{
    removeAthletes(*race);
    EXPECT_EQ(count(u"ZAV03"_qs), 0);
    EXPECT_EQ(count(u"ZAV02"_qs), 2);
    removeTeams(*race); // teams without athletes
    EXPECT_EQ(count(u"ZAV02"_qs), 0);
    EXPECT_EQ(count(u"ZAV03"_qs), 0);
    EXPECT_EQ(count(u"ZAV04"_qs), 1); // the places are not theirs to clear
}

TEST_F(RaceMaintenanceTest, DeleteDuplicatesKeepsTheFirstOfEachTeamAndNumber)
{
    addAthlete(3, 12, u"Twee"_qs); // a second (3, 12)
    addAthlete(3, 12, u"Drie"_qs); // a third
    addAthlete(3, 13, u"Ander"_qs); // another number of the same team
    addAthlete({}, 12, u"Sonder span"_qs);
    addAthlete({}, 12, u"Sonder span 2"_qs);
    addAthlete(3, {}, u"Sonder nommer"_qs);
    addAthlete(3, {}, u"Sonder nommer 2"_qs);
    // Nine athletes are stored and seven remain. Twee and Drie repeat the pair (3, 12) of Jan, the
    // first stored. A row with null for its team or number equals no other row, so both pairs of
    // those stay.
    EXPECT_EQ(deleteDuplicates(*race), 2);
    EXPECT_EQ(
        dump(u"ZAV03"_qs, {u"Span"_qs, u"Nommer"_qs, u"Naam"_qs}),
        (QStringList{u"3|12|Jan"_qs, u"4|12|Piet"_qs, u"3|13|Ander"_qs, u"<null>|12|Sonder span"_qs,
                     u"<null>|12|Sonder span 2"_qs, u"3|<null>|Sonder nommer"_qs, u"3|<null>|Sonder nommer 2"_qs}));
    EXPECT_EQ(deleteDuplicates(*race), 0);
    removeAthletes(*race);
    EXPECT_EQ(deleteDuplicates(*race), 0);
}

TEST(RaceBackupName, FirstEightCharactersTrimmedAndSafe)
{
    // The name is cut to eight characters before the blanks are trimmed: "Laeveld " loses its
    // blank, and the two leading blanks of "  A/B:C*D" count, so the D falls away. In the last
    // case the six characters before x become four underscores, so no step to a parent folder is
    // left in the name.
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"Skole Landloop", u"Skole La.mdb"},
        {u"Laeveld Skole", u"Laeveld.mdb"},
        {u"Kort", u"Kort.mdb"},
        {u"", u".mdb"},
        {u"  A/B:C*D", u"A_B_C_.mdb"},
        {u"..\\..\\x", u"____x.mdb"},
    };
    for (const auto &[meeting, name] : cases)
        EXPECT_EQ(suggestedBackupName(QString::fromUtf16(meeting)), QString::fromUtf16(name))
            << QString::fromUtf16(meeting).toStdString();
}

TEST_F(RaceMaintenanceTest, BackupAndRestoreRoundTrip)
{
    const QString backup = folder.file(u"Skole La.mdb"_qs);
    backupRace(*race, backup);
    // The live file must differ from the backup now, or a restore that does nothing would pass.
    removeTeams(*race);
    removeResults(*race);
    race.reset(); // the live file is closed before it is replaced
    const QString live = folder.file(u"Kvd14.mdb"_qs);
    restoreRace(backup, live);
    race = RaceFile::open(folder.path());
    EXPECT_EQ(count(u"ZAV03"_qs), 2);
    EXPECT_EQ(count(u"ZAV04"_qs), 1);
    EXPECT_EQ(race->starts().size(), 2);
    // Neither a temporary file nor a database journal may stay behind in the program folder.
    EXPECT_EQ(QDir(folder.path()).entryList({u"*.tmp*"_qs, u"*-journal"_qs}, QDir::Files), QStringList{});
}

TEST_F(RaceMaintenanceTest, BackupOverAReadOnlyFileReplacesItAndAFailedOneReportsIt)
{
    const QString backup = folder.file(u"rugsteun.mdb"_qs);
    test::writeFile(backup, "old");
    // The backup has to get past the write protection of the old file, whose content is not even a
    // database.
    QFile::setPermissions(backup, QFile::ReadOwner);
    backupRace(*race, backup);
    EXPECT_EQ(test::dumpTable(backup, u"ZAV02"_qs, {u"Naam"_qs}), (QStringList{u"Grey"_qs, u"Eunice"_qs}));
    // The folder "geen" does not exist, so the backup can't be written and must say so with an
    // error.
    EXPECT_THROW(backupRace(*race, folder.file(u"geen/rugsteun.mdb"_qs)), db::Error);
}

TEST_F(RaceMaintenanceTest, RefusedRestoreLeavesTheLiveFileAsItWas)
{
    race.reset();
    const QString live = folder.file(u"Kvd14.mdb"_qs);
    QFile f(live);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The live file is compared byte for byte, which also shows a change that leaves the tables
    // readable.
    const QByteArray before = f.readAll();
    f.close();
    test::writeFile(folder.file(u"stukkend.mdb"_qs), "not a database");
    ASSERT_TRUE(QFile::copy(live, folder.file(u"sonder.mdb"_qs)));
    // The header row is deleted from the copy; the live file keeps its own.
    db::Database::open(folder.file(u"sonder.mdb"_qs))->exec(u"DELETE FROM ZAV00"_qs);
    const QString refused[] = {
        folder.file(u"bestaan nie.mdb"_qs), // missing, or an empty name
        folder.file(u"stukkend.mdb"_qs), // damaged
        folder.file(u"Kvd13.mdb"_qs), // a database, but no race file
        folder.file(u"sonder.mdb"_qs), // a race file without its header row
    };
    for (const QString &source : refused) {
        EXPECT_THROW(restoreRace(source, live), db::Error) << source.toStdString();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), before) << source.toStdString();
        f.close();
    }
    race = RaceFile::open(folder.path());
    EXPECT_EQ(count(u"ZAV02"_qs), 2);
}

TEST(AthleteSort, KeysNumbersByValueAndNoKeyLeavesTheOrder)
{
    const QVector<ShownAthlete> rows{
        {u"10"_qs, u"Piet"_qs, u"Smit"_qs, u"12"_qs, u"M"_qs},
        {u"9"_qs, u"Anna"_qs, u"Smit"_qs, u"11"_qs, u"V"_qs},
        {u"100"_qs, u"Piet"_qs, u"Botha"_qs, u"11"_qs, u"M"_qs},
        {u"x"_qs, u"Anna"_qs, u"Cloete"_qs, u"9"_qs, u"V"_qs},
    };
    // Each order lists row indexes in their sorted sequence. Equal keys fall to a second one: by
    // Age, rows 1 and 2 are both 11, and Botha (2) comes before Smit (1).
    const struct {
        std::optional<AthleteSortKey> key;
        QVector<int> order;
    } cases[] = {
        {AthleteSortKey::Number, {1, 0, 2, 3}}, // 9 < 10 < 100 by value; text after numbers
        {AthleteSortKey::Name, {1, 3, 0, 2}}, // name, then number
        {AthleteSortKey::Surname, {2, 3, 1, 0}}, // surname, then name
        {AthleteSortKey::Age, {3, 2, 1, 0}}, // age, then surname
        {AthleteSortKey::Gender, {2, 0, 3, 1}}, // gender, then age
        {std::nullopt, {0, 1, 2, 3}},
    };
    // A failure prints the key's number, or -1 for the case without a key.
    for (const auto &c : cases)
        EXPECT_EQ(athleteSortOrder(rows, c.key), c.order) << (c.key ? int(*c.key) : -1);
    EXPECT_TRUE(athleteSortOrder({}, AthleteSortKey::Number).isEmpty());
}
