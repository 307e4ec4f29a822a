/*
 * Tests the work on meeting files as whole data sets: checking their format, reading their
 * summary, backing up, restoring and converting old ones. Each fixture test starts from a
 * temporary program folder whose base file holds sample meeting 1, and makes other files with
 * other sample numbers, so that a dump of the carried tables tells which meeting a file holds.
 * Most tests follow one pattern: record bytes or dumps, run one operation, then compare. Byte
 * comparisons prove that a file was not written at all, dumps that its content is equal, and exact
 * folder listings that no temporary file stayed behind.
 */
#include "launcher/domain/activedata.h"
#include "launcher/domain/backup.h"
#include "launcher/domain/carriedtables.h"
#include "launcher/domain/conversion.h"
#include "common/core/dates.h"
#include "common/core/paths.h"
#include "common/db/initialiser.h"
#include "launcher/domain/datasets.h"
#include "common/db/filecopy.h"
#include "launcher/domain/restore.h"
#include "launcher/tests/support.h"
#include "common/testing/fixtures.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::launcher;
using namespace dovrin::launcher::test;
using dovrin::test::writeFile;

namespace {

// A program folder with a filled base meeting file, and a folder for backups beside it.
class DataSetTest : public ::testing::Test {
protected:
    dovrin::test::TempProgramFolder home;
    QTemporaryDir backups;
    QString base() const { return home.path() + u"Kvd00.mdb"_qs; }
    QString backupFolder() const { return withClosingSeparator(backups.path()); }
    // Runs before each test of the fixture. The other files in these tests get a sample number
    // other than 1 where their content has to be told from the base file's.
    void SetUp() override { fillSampleMeeting(*home.open(u"Kvd00.mdb"_qs), 1); }

    // A current-format meeting file in the backup folder holding meeting `variant`.
    QString makeBackupFile(const QString &name, int variant, const Dropped &dropped = {})
    {
        // Each entry of `dropped` names a table and a column to leave out, with "*" for the whole
        // table. The columns are gone before the sample rows are written, so the file looks like
        // one that never had them.
        const QString path = backupFolder() + name;
        makeMeetingFile(path, dropped);
        fillSampleMeeting(*db::Database::open(path), variant);
        return path;
    }
};

} // namespace

TEST_F(DataSetTest, FormatCheckStatesLeaveTheFileUnchanged)
{
    writeFile(backupFolder() + u"text.mdb"_qs, "not a database at all\n");
    // The first bytes of an Access file.
    writeFile(backupFolder() + u"access.mdb"_qs,
              QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2000, '\x11'));
    db::Database::create(backupFolder() + u"bare.mdb"_qs)->exec(u"CREATE TABLE Other (A INTEGER)"_qs);
    makeMeetingFile(backupFolder() + u"emptysettings.mdb"_qs);
    // The tables are all there, but without the settings row the file gets no further than
    // kMeetingData, the same as nodays.mdb, which has the row and lacks the Dae column.
    db::Database::open(backupFolder() + u"emptysettings.mdb"_qs)->exec(u"DELETE FROM AtlD00"_qs);
    makeBackupFile(u"nodays.mdb"_qs, 2, {{"AtlD00", "Dae"}});
    // Four files that differ from the current format in one point each: PB1, PB2, the whole of
    // AtlD31, or only its Tnom column. One such gap is enough to hold a file at kHasDays.
    makeBackupFile(u"nopb1.mdb"_qs, 2, {{"AtlD37", "PB1"}});
    makeBackupFile(u"nopb2.mdb"_qs, 2, {{"AtlD37", "PB2"}});
    makeBackupFile(u"noattempts.mdb"_qs, 2, {{"AtlD31", "*"}});
    makeBackupFile(u"notnom.mdb"_qs, 2, {{"AtlD31", "Tnom"}});
    makeBackupFile(u"current.mdb"_qs, 2);
    db::Database::open(backupFolder() + u"current.mdb"_qs)->exec(u"INSERT INTO AtlD31 (Tnom) VALUES (5)"_qs);
    makeMeetingFile(backupFolder() + u"currentempty.mdb"_qs);

    const struct {
        const char *name;
        int state;
        bool exists;
    } cases[] = {
        {"missing.mdb", kNothingProved, false},
        {"text.mdb", kNothingProved, true},
        {"access.mdb", kNothingProved, true},
        {"bare.mdb", kNothingProved, true},
        {"emptysettings.mdb", kMeetingData, true},
        {"nodays.mdb", kMeetingData, true},
        {"nopb1.mdb", kHasDays, true},
        {"nopb2.mdb", kHasDays, true},
        {"noattempts.mdb", kHasDays, true},
        {"notnom.mdb", kHasDays, true},
        {"current.mdb", kCurrentFormat, true},
        {"currentempty.mdb", kCurrentFormat, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = backupFolder() + QString::fromLatin1(c.name);
        // Taken before the check and compared after it, so that even a write that left the data
        // equal would show.
        const QByteArray before = fileBytes(path);
        const FormatCheck check = checkDataSetFormat(path);
        EXPECT_EQ(check.state, c.state);
        EXPECT_EQ(check.exists, c.exists);
        EXPECT_EQ(check.current(), c.state == kCurrentFormat);
        EXPECT_EQ(fileBytes(path), before);
        EXPECT_EQ(QFileInfo::exists(path), c.exists); // never created
    }
    // This file was rated as current although AtlD37 has no rows, so the rating rests on the
    // table's columns and not on its data.
    EXPECT_EQ(dumpCarried(backupFolder() + u"currentempty.mdb"_qs, u"AtlD37"_qs), QStringList());
}

// The name is trimmed only when the extension is added: "  Rugsteun  " becomes "Rugsteun.mdb", but
// "  Rugsteun.mdb" keeps its leading blanks. The ending is compared with its case, so
// "Rugsteun.MDB" gets a second one. Empty and blank texts come back as they are, without an
// extension.
TEST(DataSetNames, MdbExtensionOnLeavingTheNameBox)
{
    const struct {
        const char *typed, *result;
    } cases[] = {
        {"Rugsteun", "Rugsteun.mdb"},
        {"  Rugsteun  ", "Rugsteun.mdb"},
        {"Rugsteun.mdb", "Rugsteun.mdb"},
        {"  Rugsteun.mdb", "  Rugsteun.mdb"},
        {"Rugsteun.MDB", "Rugsteun.MDB.mdb"},
        {"ab", "ab.mdb"},
        {"", ""},
        {"   ", "   "},
    };
    for (const auto &c : cases)
        EXPECT_EQ(withMdbExtension(QString::fromLatin1(c.typed)), QString::fromLatin1(c.result)) << c.typed;
}

TEST_F(DataSetTest, MeetingSummaryOfAFile)
{
    // The expected texts below belong to sample meeting 1, which SetUp wrote into the base file.
    const auto summary = readMeetingSummary(base());
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->date, u"01/03/2024"_qs);
    EXPECT_EQ(summary->meeting, u"Byeenkoms 1"_qs);
    EXPECT_EQ(summary->venue, u"Baan 1"_qs);
    writeFile(backupFolder() + u"text.mdb"_qs, "hello");
    // A file that is no database and a file that does not exist both give an empty result instead
    // of an exception, and asking for the missing one must not create it.
    EXPECT_FALSE(readMeetingSummary(backupFolder() + u"text.mdb"_qs));
    EXPECT_FALSE(readMeetingSummary(backupFolder() + u"missing.mdb"_qs));
    EXPECT_FALSE(QFileInfo::exists(backupFolder() + u"missing.mdb"_qs));
}

TEST_F(DataSetTest, BackupIsAWholeCopyOfTheBaseFile)
{
    // Whichever file is active, the backup is of the base file.
    const QString other = makeBackupFile(u"Ander.mdb"_qs, 7);
    // From here the active data set is meeting 7, so a backup taken from the active file instead
    // of the base file would fail the comparison of the dumps.
    pointAtDataSet(home.path(), backupFolder(), u"Ander.mdb"_qs);

    const BackupResult r = makeBackup(home.path(), backupFolder(), u"Rugsteun.mdb"_qs);
    ASSERT_EQ(r.outcome, BackupOutcome::Done) << r.detail.toStdString();
    EXPECT_EQ(r.target, backupFolder() + u"Rugsteun.mdb"_qs);
    EXPECT_EQ(dumpAllCarried(r.target), dumpAllCarried(base()));
    EXPECT_EQ(checkDataSetFormat(r.target).state, kCurrentFormat);
    // The exact listing would also show a temporary file left beside the finished backup.
    EXPECT_EQ(folderEntries(backupFolder()), (QStringList{u"Ander.mdb"_qs, u"Rugsteun.mdb"_qs}));
    // Guards the test itself: if meetings 7 and 1 gave equal dumps, the comparison above would
    // prove nothing about the source.
    EXPECT_NE(dumpAllCarried(other), dumpAllCarried(base()));
}

TEST_F(DataSetTest, BackupReplacesAnExistingFileOnlyWhenComplete)
{
    const QString existing = makeBackupFile(u"Ou.mdb"_qs, 5);
    // The old backup is made read-only, and the backup made further down must replace it all the
    // same.
    QFile::setPermissions(existing, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    // Asked for as "OU.mdb", the target must come back as the existing "Ou.mdb". Otherwise a file
    // system that tells case apart would end up with two backups.
    const BackupTarget t = backupTarget(home.path(), backupFolder(), u"OU.mdb"_qs);
    EXPECT_EQ(t.refusal, BackupOutcome::Done);
    EXPECT_TRUE(t.exists);
    EXPECT_EQ(t.path, existing);

    ASSERT_EQ(makeBackup(home.path(), backupFolder(), u"Ou.mdb"_qs).outcome, BackupOutcome::Done);
    EXPECT_EQ(dumpAllCarried(existing), dumpAllCarried(base()));

    // A base file that cannot be copied leaves the old backup as it was, and no temporary file.
    fillSampleMeeting(*db::Database::open(existing), 9);
    // The backup now holds meeting 9 and the base file meeting 1, so a replacement by mistake
    // could not pass unnoticed.
    const QStringList before = dumpAllCarried(existing);
    // The base file still exists after this, but as plain text, so the backup has a source that it
    // can find and cannot copy as a database.
    QFile::remove(base());
    writeFile(base(), "broken");
    const BackupResult failed = makeBackup(home.path(), backupFolder(), u"Ou.mdb"_qs);
    EXPECT_EQ(failed.outcome, BackupOutcome::Failed);
    EXPECT_EQ(dumpAllCarried(existing), before);
    EXPECT_EQ(folderEntries(backupFolder()), QStringList{u"Ou.mdb"_qs});
}

TEST_F(DataSetTest, BackupRefusesNamesAndTheSuitesOwnFiles)
{
    // The bytes of both files are kept, because a refusal has to come before the first write to
    // either of them.
    const QByteArray baseBefore = fileBytes(base());
    const QByteArray programsBefore = fileBytes(home.file(u"Kvd03.mdb"_qs));
    // Besides plain bad names, the cases spell the suite's files in other ways: in other case,
    // with blanks around the name, and with a folder that lacks its closing separator. Each
    // spelling must still be recognised, as BaseFile for Kvd00.mdb and as SuiteFile for the
    // others.
    const struct {
        QString folder;
        const char *name;
        BackupOutcome outcome;
    } cases[] = {
        {backupFolder(), "", BackupOutcome::BadName},
        {backupFolder(), "sub/x.mdb", BackupOutcome::BadName},
        {backupFolder(), "..", BackupOutcome::BadName},
        {backupFolder(), "../x.mdb", BackupOutcome::BadName},
        {home.path(), "Kvd00.mdb", BackupOutcome::BaseFile},
        {home.path(), "KVD00.MDB", BackupOutcome::BaseFile},
        {home.path().chopped(1), " Kvd00.mdb ", BackupOutcome::BaseFile},
        {home.path(), "Kvd03.mdb", BackupOutcome::SuiteFile},
        {home.path(), "kvdnew.mdb", BackupOutcome::SuiteFile},
        {backupFolder() + u"nowhere"_qs, "x.mdb", BackupOutcome::FolderMissing},
    };
    for (const auto &c : cases)
        EXPECT_EQ(makeBackup(home.path(), c.folder, QString::fromLatin1(c.name)).outcome, c.outcome) << c.name;
    // A name no file name can hold is refused as such, before anything is written.
    EXPECT_EQ(makeBackup(home.path(), backupFolder(), QString(230, u'a')).outcome, BackupOutcome::NameTooLong);
    EXPECT_EQ(fileBytes(base()), baseBefore);
    EXPECT_EQ(fileBytes(home.file(u"Kvd03.mdb"_qs)), programsBefore);
    // Another name in the program folder is an ordinary backup.
    EXPECT_EQ(makeBackup(home.path(), home.path(), u"Kopie.mdb"_qs).outcome, BackupOutcome::Done);
}

TEST_F(DataSetTest, OneNameRuleForBackupActivationAndRestore)
{
    // No Ou.mdb or Kopie.mdb is created in this test, yet both names are accepted: the rule judges
    // folder and name, not whether the file exists. A backslash counts as a separator on every
    // platform, and the names of the suite's files are matched without regard to case.
    const struct {
        QString folder;
        const char *name;
        NameRefusal refusal;
    } cases[] = {
        {backupFolder(), "Ou.mdb", NameRefusal::None},
        {home.path(), "Kopie.mdb", NameRefusal::None},
        {backupFolder(), "../other.mdb", NameRefusal::BadName},
        {backupFolder(), "sub\\x.mdb", NameRefusal::BadName},
        {backupFolder(), "", NameRefusal::BadName},
        {home.path(), "KvdNew.mdb", NameRefusal::SuiteFile},
        {home.path(), "KVDWERK.MDB", NameRefusal::SuiteFile},
        {home.path(), "Kvd07.mdb", NameRefusal::SuiteFile},
        {home.path(), "kVD00.mdb", NameRefusal::BaseFile},
    };
    for (const auto &c : cases)
        EXPECT_EQ(checkDataSetName(home.path(), c.folder, QString::fromLatin1(c.name)), c.refusal) << c.name;
}

TEST_F(DataSetTest, StaleTemporaryBackupFilesAreRemoved)
{
    // This moment is the dividing line: temporaries last changed before it are leftovers, later
    // ones may belong to a backup that is still running.
    const QDateTime started = QDateTime::currentDateTime();
    const QString stale = backupFolder() + u".Ou.mdb.3fa9c.tmp"_qs;
    // All four files are old, but only the first two may go: a temporary and its journal.
    // "Ou.mdb.1.tmp" lacks the leading dot and ".notes.tmp" lacks the ".mdb" part, so neither has
    // the full shape of a temporary backup name.
    const QStringList oldFiles{stale, stale + u"-journal"_qs, backupFolder() + u"Ou.mdb.1.tmp"_qs,
                               backupFolder() + u".notes.tmp"_qs};
    for (const QString &f : oldFiles) {
        writeFile(f, "x");
        QFile file(f);
        // QFile can set a file time only while the file is open.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Set after the content is written, since writing would move the modification time back to
        // now. The file ends up one hour older than the dividing line.
        file.setFileTime(started.addSecs(-3600), QFileDevice::FileModificationTime);
    }
    const QString running = backupFolder() + u".Nuut.mdb.77.tmp"_qs;
    writeFile(running, "x");
    QFile f(running);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Five seconds past the dividing line, so this file has the name of a temporary but not the
    // age of a leftover, and has to stay.
    f.setFileTime(started.addSecs(5), QFileDevice::FileModificationTime);
    f.close();

    // The two are the stale temporary and its journal; a higher count would mean that a file
    // outside the pattern or the running one was taken as well.
    EXPECT_EQ(db::removeStaleTemporaries(backupFolder(), started).size(), 2);
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_FALSE(QFileInfo::exists(stale + u"-journal"_qs));
    for (const QString &kept : {oldFiles[2], oldFiles[3], running})
        EXPECT_TRUE(QFileInfo::exists(kept)) << kept.toStdString();
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(db::removeStaleTemporaries(backupFolder() + u"nowhere"_qs, started).isEmpty());
}

TEST_F(DataSetTest, TheSummaryTellsWhyAFileCannotBeRead)
{
    makeBackupFile(u"Leeg.mdb"_qs, 2);
    // The tables stay and only the settings row goes, which must be told apart from a file that
    // holds no meeting data at all.
    db::Database::open(backupFolder() + u"Leeg.mdb"_qs)->exec(u"DELETE FROM AtlD00"_qs);
    writeFile(backupFolder() + u"Teks.mdb"_qs, "Nommer;Naam");
    // A folder can carry the name of a data set. It exists, so it must be reported as not readable
    // and not as missing.
    QDir().mkpath(backupFolder() + u"Gids.mdb"_qs);
    const struct {
        QString path;
        SummaryFault fault;
    } cases[] = {
        {base(), SummaryFault::None},
        {backupFolder() + u"Weg.mdb"_qs, SummaryFault::FileMissing},
        {backupFolder() + u"weg/Ou.mdb"_qs, SummaryFault::FolderMissing},
        {backupFolder() + u"Teks.mdb"_qs, SummaryFault::NotMeetingData},
        {backupFolder() + u"Gids.mdb"_qs, SummaryFault::NotReadable},
        {backupFolder() + u"Leeg.mdb"_qs, SummaryFault::NoSettings},
    };
    // The two missing paths differ in their folder: for "Weg.mdb" the backup folder exists, while
    // for "weg/Ou.mdb" the folder itself is absent, and that is the fault to report.
    for (const auto &c : cases) {
        const SummaryRead r = readMeetingSummaryOrFault(c.path);
        EXPECT_EQ(r.fault, c.fault) << c.path.toStdString();
        // A summary is present exactly when there is no fault, so a caller may test either one.
        EXPECT_EQ(r.summary.has_value(), c.fault == SummaryFault::None);
    }
    // A file another program holds is in use, not damaged.
    makeBackupFile(u"Besig.mdb"_qs, 2);
    auto holder = db::Database::open(backupFolder() + u"Besig.mdb"_qs);
    // The exclusive transaction keeps other connections out of the file, so the read below meets a
    // lock. `holder` has to live until that read is over, and the rollback then lets go of the
    // file.
    holder->exec(u"BEGIN EXCLUSIVE"_qs);
    const SummaryRead held = readMeetingSummaryOrFault(backupFolder() + u"Besig.mdb"_qs);
    EXPECT_EQ(held.fault, SummaryFault::Locked);
    EXPECT_FALSE(held.summary.has_value());
    holder->exec(u"ROLLBACK"_qs);
}

TEST_F(DataSetTest, RestoreCarriesTheTablesAndKeepsAttemptsAndLanes)
{
    auto baseDb = db::Database::open(base());
    // The base file gets an attempt and a lane count of its own, so that it shows below whether
    // the restore left AtlD31 and AtlD95 alone.
    baseDb->exec(u"INSERT INTO AtlD31 (Tnom, Nommer, Poging, Pres) VALUES (101, 1001, 1, '5.5')"_qs);
    baseDb->exec(u"UPDATE AtlD95 SET B100 = 6"_qs);
    // Let go of here, so that the restore does not meet a connection to the base file that this
    // test still holds.
    baseDb.reset();
    const QStringList attempts = dovrin::test::dumpTable(base(), u"AtlD31"_qs, {u"Tnom"_qs, u"Nommer"_qs, u"Pres"_qs});
    const QStringList lanes = dovrin::test::dumpTable(base(), u"AtlD95"_qs, {u"B100"_qs, u"Veld"_qs});

    const QString backup = makeBackupFile(u"Rugsteun.mdb"_qs, 4);
    // If the restore carried AtlD31 too, this row with Tnom 999 would turn up in the base file and
    // the dump of attempts would no longer match.
    db::Database::open(backup)->exec(u"INSERT INTO AtlD31 (Tnom) VALUES (999)"_qs);
    const QByteArray backupBefore = fileBytes(backup);

    std::vector<int> counters, positions;
    int lastCount = 0;
    // The three callbacks receive the number of the table being carried, the count of its rows and
    // the position of the row. lastCount keeps only the last table's count, while the two vectors
    // keep the whole sequence.
    CarryProgress progress{[&](int c) { counters.push_back(c); }, [&](int n) { lastCount = n; },
                           [&](int p) { positions.push_back(p); }};
    const RestoreResult r = restoreTablesFromBackup(home.path(), backup, &progress);
    ASSERT_EQ(r.outcome, RestoreOutcome::Done) << r.detail.toStdString();

    // Equal dumps mean that the rows of meeting 4 replaced those of meeting 1 and were not added
    // to them.
    EXPECT_EQ(dumpAllCarried(base()), dumpAllCarried(backup));
    EXPECT_EQ(dovrin::test::dumpTable(base(), u"AtlD31"_qs, {u"Tnom"_qs, u"Nommer"_qs, u"Pres"_qs}), attempts);
    EXPECT_EQ(dovrin::test::dumpTable(base(), u"AtlD95"_qs, {u"B100"_qs, u"Veld"_qs}), lanes);
    // Nulls stay Null.
    EXPECT_EQ(dovrin::test::dumpTable(base(), u"AtlD00"_qs, {u"Datum3"_qs, u"Geslag"_qs}),
              QStringList{u"<null>|<null>"_qs});
    // Two rows with Null are expected; an empty text in their place would mean that the carry had
    // changed the value.
    EXPECT_EQ(dovrin::test::dumpTable(base(), u"AtlD20"_qs, {u"Epos"_qs}), (QStringList{u"<null>"_qs, u"<null>"_qs}));
    EXPECT_EQ(fileBytes(backup), backupBefore);

    EXPECT_EQ(counters.front(), 1);
    EXPECT_EQ(counters.back(), 14);
    // Together with the first value 1 and the last value 14, this size means one report for each
    // carried table.
    EXPECT_EQ(counters.size(), 14u);
    EXPECT_EQ(lastCount, 1); // AtlD81 has one row; its only position is 0
    EXPECT_EQ(positions.back(), 0);

    // Restoring the same backup again gives the same content.
    ASSERT_EQ(restoreTablesFromBackup(home.path(), backup).outcome, RestoreOutcome::Done);
    // On this second run the base tables are already full, so rows would be doubled or rejected if
    // the tables were not emptied before filling.
    EXPECT_EQ(dumpAllCarried(base()), dumpAllCarried(backup));
}

TEST_F(DataSetTest, RestoreOfEmptyTablesEmptiesTheBaseTables)
{
    const QString backup = backupFolder() + u"Leeg.mdb"_qs;
    makeMeetingFile(backup);
    // Works only because a newly made meeting file already has its settings row; the summary read
    // at the end depends on this text.
    db::Database::open(backup)->exec(u"UPDATE AtlD00 SET Opm = 'Leeg'"_qs);
    ASSERT_EQ(restoreTablesFromBackup(home.path(), backup).outcome, RestoreOutcome::Done);
    // A source table without rows must still empty its counterpart. If the carry skipped empty
    // tables, rows of meeting 1 would be left mixed with the settings of the backup.
    for (const char *table : {"AtlD20", "AtlD30", "AtlD37", "AtlD28", "AtlD40", "AtlD60", "AtlD81"})
        EXPECT_TRUE(dumpCarried(base(), QString::fromLatin1(table)).isEmpty()) << table;
    EXPECT_EQ(readMeetingSummary(base())->meeting, u"Leeg"_qs);
}

TEST_F(DataSetTest, AFailedRestoreLeavesTheBaseFileUntouched)
{
    const QStringList before = dumpAllCarried(base());
    // AtlD40 without Draws fails after nine tables were already carried.
    const QString broken = makeBackupFile(u"Stukkend.mdb"_qs, 3, {{"AtlD40", "Draws"}});
    // The failure comes late, when tables of the base file have already been emptied and refilled
    // inside the open transaction. The unchanged dump further down therefore proves the rollback,
    // not just an early refusal.
    RestoreResult r = restoreTablesFromBackup(home.path(), broken);
    EXPECT_EQ(r.outcome, RestoreOutcome::Failed);
    EXPECT_FALSE(r.detail.isEmpty());
    EXPECT_EQ(dumpAllCarried(base()), before);

    // A backup without one of the carried tables.
    const QString noTable = makeBackupFile(u"Geen81.mdb"_qs, 3, {{"AtlD81", "*"}});
    // Here a whole table is absent instead of one column; the result must be the same failure with
    // the base file unchanged.
    EXPECT_EQ(restoreTablesFromBackup(home.path(), noTable).outcome, RestoreOutcome::Failed);
    EXPECT_EQ(dumpAllCarried(base()), before);

    // A base file that lacks a carried field or table takes nothing, and the detail names what it lacks.
    const QString whole = makeBackupFile(u"Heel.mdb"_qs, 3);
    const QString kept = home.path() + u"Kvd00.kept"_qs;
    // Each round of the loop below damages the base file itself, so a whole copy is set aside to
    // start the next round from.
    ASSERT_TRUE(QFile::copy(base(), kept));
    for (const auto &[drop, named] : {std::pair{u"ALTER TABLE AtlD60 DROP COLUMN Opmerking"_qs, u"AtlD60.Opmerking"_qs},
                                      std::pair{u"DROP TABLE AtlD81"_qs, u"AtlD81"_qs}}) {
        db::Database::open(base())->exec(drop);
        // Dumped after the drop, because the restore has to leave the base file as it found it,
        // which here means without the column or table.
        const QStringList lacking = dumpAllCarried(base());
        r = restoreTablesFromBackup(home.path(), whole);
        EXPECT_EQ(r.outcome, RestoreOutcome::Failed) << named.toStdString();
        EXPECT_TRUE(r.detail.contains(named)) << r.detail.toStdString();
        EXPECT_EQ(dumpAllCarried(base()), lacking);
        // QFile::copy does not overwrite, so the damaged base file must be removed before the kept
        // copy can take its place.
        ASSERT_TRUE(QFile::remove(base()) && QFile::copy(kept, base()));
    }

    // The base file onto itself, under any spelling of its name.
    for (const QString &self : {base(), home.path() + u"KVD00.MDB"_qs})
        EXPECT_EQ(restoreTablesFromBackup(home.path(), self).outcome, RestoreOutcome::BaseFile);
    EXPECT_EQ(dumpAllCarried(base()), before);
}

TEST_F(DataSetTest, ConversionOfAFileWithoutDays)
{
    // Without Dae the file is rated kMeetingData. Datum2 and Tabel go as well, so the conversion
    // has to supply values for them.
    const QString old = makeBackupFile(u"Ou.mdb"_qs, 2, {{"AtlD00", "Dae"}, {"AtlD00", "Datum2"}, {"AtlD00", "Tabel"}});
    db::Database::open(old)->exec(u"INSERT INTO AtlD31 (Tnom) VALUES (77)"_qs);
    // Marks the template with Veld 9, as the line above marks the old file with Tnom 77. The dumps
    // of AtlD31 and AtlD95 then show which of the two files each table came from.
    db::Database::open(home.file(u"KvdNew.mdb"_qs))->exec(u"UPDATE AtlD95 SET Veld = 9"_qs);
    // The leftover is not even a database, so the conversion must replace it and cannot build on
    // it.
    writeFile(home.path() + u"KvdWerk.mdb"_qs, "left by an earlier run");
    const FormatCheck check = checkDataSetFormat(old);
    ASSERT_EQ(check.state, kMeetingData);

    // A fixed day makes the outcome independent of when the test runs. For a file without days it
    // fills both Datum2 and Datum3, expected below as 09/03/2024, while Dae and Tabel become 1.
    const QDate today(2024, 3, 9);
    const ConversionResult r = convertOldDataSet(home.path(), old, check.state, today);
    ASSERT_EQ(r.state, kConverted) << r.detail.toStdString();
    EXPECT_EQ(r.savedAs, old);
    EXPECT_EQ(checkDataSetFormat(old).state, kCurrentFormat);

    EXPECT_EQ(
        dovrin::test::dumpTable(old, u"AtlD00"_qs, {u"Dae"_qs, u"Datum2"_qs, u"Datum3"_qs, u"Tabel"_qs, u"Opm"_qs}),
        QStringList{u"1|09/03/2024|09/03/2024|1|Byeenkoms 2"_qs});
    // The Tvw column was not dropped from the old file, yet it comes out as 0.0: for a file
    // without days its values are replaced. Compare the next test, where the same sample meeting
    // has days and keeps 456.0.
    EXPECT_EQ(dovrin::test::dumpTable(old, u"AtlD37"_qs, {u"Nommer"_qs, u"Tvw"_qs, u"PB1"_qs, u"PB2"_qs, u"Wind"_qs}),
              (QStringList{u"1001|0.0|0|0.0|-1.2"_qs, u"2001|0.0|0|0.0|-1.2"_qs}));
    EXPECT_EQ(dovrin::test::dumpTable(old, u"AtlD28"_qs, {u"Tvw"_qs, u"PB1"_qs}),
              (QStringList{u"0.0|0"_qs, u"0.0|0"_qs}));
    EXPECT_EQ(
        dovrin::test::dumpTable(old, u"AtlD40"_qs,
                                {u"Tracks"_qs, u"Athletes"_qs, u"Places"_qs, u"Times"_qs, u"Draws"_qs, u"Invoer"_qs}),
        QStringList{u"0|0|0|0|1|X"_qs});
    // The template's field attempts and lanes, not the old file's.
    EXPECT_EQ(dovrin::test::dumpTable(old, u"AtlD31"_qs, {u"Tnom"_qs}), QStringList());
    EXPECT_EQ(dovrin::test::dumpTable(old, u"AtlD95"_qs, {u"Veld"_qs}), QStringList{u"9"_qs});
    EXPECT_EQ(dumpCarried(old, u"AtlD20"_qs).size(), 2);
    // The work copy stays behind with the converted content.
    EXPECT_EQ(dumpAllCarried(home.path() + u"KvdWerk.mdb"_qs), dumpAllCarried(old));
    // The old file was replaced under its own name, with no second copy or temporary file beside
    // it.
    EXPECT_EQ(folderEntries(backupFolder()), QStringList{u"Ou.mdb"_qs});
}

TEST_F(DataSetTest, ConversionOfAFileWithDaysKeepsItsValues)
{
    // The dropped columns are spread over three tables, and AtlD31 is missing entirely. The Dae
    // column stays, which is what lifts the file to kHasDays, so the conversion must cope with
    // these gaps without treating the file as one without days.
    const QString old = makeBackupFile(
        u"Ou.mdb"_qs, 2,
        {{"AtlD37", "PB1"}, {"AtlD28", "PB2"}, {"AtlD40", "Tracks"}, {"AtlD40", "Draws"}, {"AtlD31", "*"}});
    const FormatCheck check = checkDataSetFormat(old);
    ASSERT_EQ(check.state, kHasDays);
    // No day is passed, and none is needed: a file with days keeps its own dates. Datum2 stays
    // 12/03/2024 and Datum3 stays Null, where the test before had both filled in.
    const ConversionResult r = convertOldDataSet(home.path(), old, check.state);
    ASSERT_EQ(r.state, kConverted) << r.detail.toStdString();
    EXPECT_EQ(dovrin::test::dumpTable(old, u"AtlD00"_qs, {u"Dae"_qs, u"Datum2"_qs, u"Datum3"_qs, u"Tabel"_qs}),
              QStringList{u"3|12/03/2024|<null>|2"_qs});
    // Tvw is kept; PB1 and PB2 become "0" even where the old file had values.
    EXPECT_EQ(dovrin::test::dumpTable(old, u"AtlD37"_qs, {u"Tvw"_qs, u"PB1"_qs, u"PB2"_qs}),
              (QStringList{u"456.0|0|0.0"_qs, u"456.0|0|0.0"_qs}));
    EXPECT_EQ(dovrin::test::dumpTable(old, u"AtlD28"_qs, {u"Tvw"_qs, u"PB1"_qs}),
              (QStringList{u"321.0|0"_qs, u"321.0|0"_qs}));
    // Tracks and Draws were missing and Times was not, and they come out as 0, 1 and 0, the same
    // as for a file without days.
    EXPECT_EQ(dovrin::test::dumpTable(old, u"AtlD40"_qs, {u"Tracks"_qs, u"Times"_qs, u"Draws"_qs}),
              QStringList{u"0|0|1"_qs});
    EXPECT_EQ(checkDataSetFormat(old).state, kCurrentFormat);
}

TEST_F(DataSetTest, AFailedConversionLeavesTheOldFileAsItWas)
{
    const QString old = makeBackupFile(u"Ou.mdb"_qs, 2, {{"AtlD00", "Dae"}});
    const QByteArray before = fileBytes(old);

    // No template.
    QFile::remove(home.file(u"KvdNew.mdb"_qs));
    // A failed conversion gives back the state it was called with, so the caller can see that the
    // file has not moved on. The cases below expect the same for their own states.
    ConversionResult r = convertOldDataSet(home.path(), old, kMeetingData);
    EXPECT_EQ(r.state, kMeetingData);
    EXPECT_EQ(fileBytes(old), before);

    // A file without AtlD00.
    db::ensureDataFiles(home.path());
    // The data files are ensured again just before this. Otherwise the template removed above
    // would by itself make the remaining conversions fail, and they would prove nothing about
    // their own gaps.
    const QString noSettings = makeBackupFile(u"Geen.mdb"_qs, 2, {{"AtlD00", "*"}});
    const QByteArray noSettingsBefore = fileBytes(noSettings);
    r = convertOldDataSet(home.path(), noSettings, kNothingProved);
    EXPECT_EQ(r.state, kNothingProved);
    EXPECT_EQ(fileBytes(noSettings), noSettingsBefore);

    // An old file lacking a carried table.
    const QString noTeams = makeBackupFile(u"Spanloos.mdb"_qs, 2, {{"AtlD00", "Dae"}, {"AtlD20", "*"}});
    // This file does have its settings row, so unlike the one before it can fail only on the
    // absent AtlD20.
    const QByteArray noTeamsBefore = fileBytes(noTeams);
    EXPECT_EQ(convertOldDataSet(home.path(), noTeams, kMeetingData).state, kMeetingData);
    EXPECT_EQ(fileBytes(noTeams), noTeamsBefore);

    // The work copy and the template are never converted in place.
    for (const char *own : {"KvdWerk.mdb", "KvdNew.mdb"}) {
        const QString path = home.path() + QString::fromLatin1(own);
        // KvdWerk.mdb holds whatever the calls above left in it, so the comparison is with its
        // bytes just before the call and not with fixed content.
        const QByteArray ownBefore = fileBytes(path);
        // kHasDays is handed in without a format check, a state that the test before converted
        // successfully. The refusal must therefore come from the path.
        EXPECT_EQ(convertOldDataSet(home.path(), path, kHasDays).state, kHasDays);
        EXPECT_EQ(fileBytes(path), ownBefore);
    }
}
