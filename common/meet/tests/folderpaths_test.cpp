/*
 * Checks the stored folder paths and, at the end, the lists of place points and report groups. The
 * table Paths has two records that use the same columns for different things: the first holds the
 * general folders, programs and document names, the second the timing and draw card folders in
 * Word and Excel. The tests therefore change one record and look at both. They cover reading with
 * each set of defaults, the fallback for blank folders, and writers that must not touch other
 * fields or add records.
 */
#include "common/db/recordset.h"
#include "common/meet/folderpaths.h"
#include "common/meet/meetlists.h"
#include "common/testing/fixtures.h"

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::meet;

namespace {

// Columns dumped to compare a whole record before and after a write. They include Word and Excel,
// where the second record keeps its two folders.
const QStringList kFirst = {u"WP"_qs,     u"Word"_qs,   u"SH"_qs,   u"Excel"_qs, u"Outlook"_qs, u"Help"_qs,
                            u"Import"_qs, u"Backup"_qs, u"Data"_qs, u"Prog"_qs,  u"Rep"_qs,     u"xNTeam"_qs};

} // namespace

TEST(FolderPaths, StoredValuesAndDefaultSets)
{
    test::TempProgramFolder folder;
    FolderPaths p = readFolderPaths(folder.path());
    EXPECT_FALSE(p.fromDefaults);
    EXPECT_EQ(p.Rep, u"Report"_qs);
    // The stored Data folder is blank in the fresh file, so the document path starts at the
    // default folder for Data.
    EXPECT_EQ(p.documentPath(u"Tabel"_qs), defaultFolder(u"Data"_qs) + u"/Tabel.doc"_qs);
    EXPECT_TRUE(p.dataFolder().startsWith(folder.path()));

    auto db = folder.open(u"Kvd07.mdb"_qs);
    // Data is changed in the first record and Excel in the second, which shows that documentPath
    // and drawCardFolder take their folders from different records.
    db->exec(u"UPDATE Paths SET Data = '/srv/uitvoer' WHERE rowid = 1"_qs);
    db->exec(u"UPDATE Paths SET Excel = '/srv/loting' WHERE rowid = 2"_qs);
    p = readFolderPaths(folder.path());
    EXPECT_EQ(p.documentPath(u"Tabel"_qs), u"/srv/uitvoer/Tabel.doc"_qs);
    EXPECT_EQ(p.drawCardFolder(), u"/srv/loting"_qs);

    // Only one record: the second record's folders are empty, the draw cards go to the import folder.
    db->exec(u"DELETE FROM Paths WHERE rowid = 2"_qs);
    db->exec(u"UPDATE Paths SET Import = '/srv/invoer'"_qs);
    EXPECT_EQ(readFolderPaths(folder.path()).drawCardFolder(), u"/srv/invoer"_qs);

    db->exec(u"DELETE FROM Paths"_qs);
    // With no record left the caller's choice of defaults decides: Reports gives the program
    // folder itself for Data and Word, while Modules below gives plain folder names such as
    // 'Data'.
    p = readFolderPaths(folder.path(), PathDefaults::Reports);
    EXPECT_TRUE(p.fromDefaults);
    EXPECT_EQ(p.Data, folder.path());
    EXPECT_EQ(p.Word, folder.path());
    EXPECT_EQ(p.Sum, u"Summary"_qs);
    EXPECT_EQ(p.WP, u"Winword.exe"_qs);
    p = readFolderPaths(folder.path(), PathDefaults::Modules);
    EXPECT_EQ(p.Data, u"Data"_qs);
    // Help is the folder that goes with the mail program, as the writer test below shows, which is
    // why its default is 'Outlook'.
    EXPECT_EQ(p.Help, u"Outlook"_qs);
    EXPECT_EQ(p.xNTeam, u"NewTeam"_qs);
    EXPECT_EQ(p.SH, u"Excel.exe"_qs);
    EXPECT_EQ(p.Outlook, u"Outlook.exe"_qs);
    // None leaves the fields empty, yet fromDefaults is still set, so a caller can tell a missing
    // record from a record of blanks.
    const FolderPaths none = readFolderPaths(folder.path(), PathDefaults::None);
    EXPECT_TRUE(none.fromDefaults);
    EXPECT_TRUE(none.Data.isEmpty() && none.WP.isEmpty() && none.Prog.isEmpty());
}

// Each folder is its own field without its spaces, and its own folder of the suite when the field is blank.
TEST(FolderPaths, EachFolderTakesItsOwnFieldOrItsOwnDefault)
{
    // Pointers to members pair a field with the method that reads it, so one loop body serves the
    // four folders.
    const struct {
        QString FolderPaths::*field;
        QString (FolderPaths::*folder)() const;
        const char *kind;
    } cases[] = {
        {&FolderPaths::Data, &FolderPaths::dataFolder, "Data"},
        {&FolderPaths::Backup, &FolderPaths::backupFolder, "Backup"},
        {&FolderPaths::Import, &FolderPaths::importFolder, "Import"},
        {&FolderPaths::TimingFolder, &FolderPaths::timingFolder, "Timing"},
    };
    for (const auto &c : cases) {
        FolderPaths p;
        p.Data = u"/srv/data"_qs, p.Backup = u"/srv/rugsteun"_qs, p.Import = u"/srv/invoer"_qs;
        p.TimingFolder = u"/srv/tyd"_qs;
        // The other three fields keep different paths, so a method that read the wrong one would
        // show. The blanks around the path go, but the one inside 'eie gids' stays.
        p.*c.field = u"  /srv/eie gids "_qs;
        EXPECT_EQ((p.*c.folder)(), u"/srv/eie gids"_qs) << c.kind;
        p.*c.field = u"   "_qs;
        EXPECT_EQ((p.*c.folder)(), defaultFolder(QString::fromLatin1(c.kind))) << c.kind;
    }
}

TEST(FolderPaths, EachWriterChangesOnlyItsFieldsOfItsRecord)
{
    test::TempProgramFolder folder;
    auto db = folder.open(u"Kvd07.mdb"_qs);
    const QString file = db->path();
    const QStringList firstBefore = test::dumpTable(file, u"Paths"_qs, kFirst);

    // Timing is stored in Word and DrawCards in Excel, both in the second record; the first
    // record's Word and Excel must stay as they were.
    writeStorageFolder(*db, StorageFolder::Timing, u"/srv/tyd"_qs);
    writeStorageFolder(*db, StorageFolder::DrawCards, u"/srv/loot"_qs);
    EXPECT_EQ(test::dumpTable(file, u"Paths"_qs, kFirst).first(), firstBefore.first());
    EXPECT_EQ(test::dumpTable(file, u"Paths"_qs, {u"Word"_qs, u"Excel"_qs}).last(), u"/srv/tyd|/srv/loot"_qs);

    // Taken after the two writes above, so it already holds their folders. The writers that follow
    // work on the first record and must leave this row alone.
    const QString secondBefore = test::dumpTable(file, u"Paths"_qs, kFirst).last();
    // A program's name and its folder go to two columns: SH and Excel for the spreadsheet, Outlook
    // and Help for mail.
    writeOfficeProgram(*db, OfficeProgram::Spreadsheet, u"localc"_qs, u"/usr/bin"_qs);
    writeOfficeProgram(*db, OfficeProgram::Mail, u"thunderbird"_qs, u"/usr/bin"_qs);
    writeStorageFolder(*db, StorageFolder::Backup, u"/srv/rugsteun"_qs);
    // Eight different letters, so two swapped names would show when documentNames reads them back.
    writeDocumentNames(*db, {u"P"_qs, u"T"_qs, u"S"_qs, u"D"_qs, u"O"_qs, u"R"_qs, u"X"_qs, u"N"_qs});
    EXPECT_EQ(test::dumpTable(file, u"Paths"_qs, kFirst).last(), secondBefore);

    const FolderPaths p = readFolderPaths(folder.path(), PathDefaults::None);
    EXPECT_EQ(p.SH, u"localc"_qs);
    EXPECT_EQ(p.Excel, u"/usr/bin"_qs);
    EXPECT_EQ(p.Outlook, u"thunderbird"_qs);
    EXPECT_EQ(p.Help, u"/usr/bin"_qs);
    EXPECT_TRUE(p.WP.isEmpty()); // the word processor was not touched
    EXPECT_EQ(p.Backup, u"/srv/rugsteun"_qs);
    EXPECT_EQ(p.TimingFolder, u"/srv/tyd"_qs);
    EXPECT_EQ(p.DrawCardFolder, u"/srv/loot"_qs);
    EXPECT_EQ(documentNames(p),
              (DocumentNames{u"P"_qs, u"T"_qs, u"S"_qs, u"D"_qs, u"O"_qs, u"R"_qs, u"X"_qs, u"N"_qs}));
}

TEST(FolderPaths, WritersNeverAddARecord)
{
    test::TempProgramFolder folder;
    auto db = folder.open(u"Kvd07.mdb"_qs);
    db->exec(u"DELETE FROM Paths WHERE rowid = 2"_qs);
    // Caught by hand and not with EXPECT_THROW because the kind of the error matters too.
    try {
        writeStorageFolder(*db, StorageFolder::Timing, u"/srv/tyd"_qs);
        FAIL() << "no second record";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::NoCurrentRecord);
    }
    db->exec(u"DELETE FROM Paths"_qs);
    EXPECT_THROW(writeDocumentNames(*db, {}), db::Error);
    // The failed write must not have made a record of its own to hold the names.
    EXPECT_EQ(db->scalar(u"SELECT count(*) FROM Paths"_qs).toInt(), 0);
}

TEST(MeetLists, ReadInTableOrderAndRewrittenWhole)
{
    test::TempProgramFolder folder;
    auto db = folder.open(u"Kvd00.mdb"_qs);
    EXPECT_EQ(loadPlacePoints(*db), (PlacePoints{7, 4, 3, 2, 1}));
    EXPECT_EQ(loadReportGroups(*db), (ReportGroups{{5, 25}}));

    // The last group starts at 12.5, below the 14 before it, so the dump shows that rows keep the
    // order given and are not sorted, and that a fraction survives.
    writeReportGroups(*db, {{5, 13}, {14, 19}, {12.5, 25}});
    // Three points replace five; reading back exactly three shows that the old rows are gone.
    writePlacePoints(*db, {10, 8, 6});
    EXPECT_EQ(test::dumpTable(db->path(), u"AtlD14"_qs, {u"Onder"_qs, u"bo"_qs}),
              (QStringList{u"5.0|13.0"_qs, u"14.0|19.0"_qs, u"12.5|25.0"_qs}));
    EXPECT_EQ(loadPlacePoints(*db), (PlacePoints{10, 8, 6}));

    // An empty cell counts as 0 points and keeps its place in the list, so third place gives 0 and
    // the list stays three long.
    db->exec(u"UPDATE AtlD15 SET Punt = NULL WHERE rowid = (SELECT max(rowid) FROM AtlD15)"_qs);
    EXPECT_EQ(loadPlacePoints(*db), (PlacePoints{10, 8, 0}));
    writePlacePoints(*db, {});
    EXPECT_TRUE(loadPlacePoints(*db).isEmpty());
}
