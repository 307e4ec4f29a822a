/*
 * Exercises the making, opening, checking and writing of the program's SQLite data files against
 * real files on disk. Each test builds its own temporary program folder, so the tests share no
 * state and can run in any order. The usual path is to bring a file into a known condition, let go
 * of the handle that did so, open the file afresh and look at the rows or at the Error that comes
 * back. Failures are judged by their kind and by the file, table and field they name, since those
 * parts tell the user what is wrong. The later tests cap the size of files to make writes fail
 * midway, and then look at how the row that points to the current meeting file is resolved.
 */
#include "common/core/paths.h"
#include "common/db/initialiser.h"
#include "common/db/meetingfile.h"
#include "common/db/recordset.h"
#include "common/db/requiredtables.h"
#include "common/testing/filesizelimit.h"
#include "common/testing/fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <cerrno>
#include <sqlite3.h>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::db;

namespace {

/// The failure that `step` raises; a step that succeeds fails the test.
Error failureOf(const std::function<void()> &step)
{
    // Only Error is caught here, so an exception of another type leaves this helper and fails the
    // test by itself. An ASSERT inside a step returns from that lambda alone, which then counts as
    // a step that did not fail.
    try {
        step();
    } catch (const Error &e) {
        return e;
    }
    // ADD_FAILURE records the failure without ending the test, so a value must still be returned.
    // A caller that expects ErrorKind::Failed gets that kind from the stand-by Error below, but
    // the test is already marked as failed.
    ADD_FAILURE() << "the step did not fail";
    return Error(ErrorKind::Failed, {}, {}, {});
}

} // namespace

// Looks at a fresh folder without calling ensureDataFiles: the fixture's default constructor has
// already filled it. Layouts are compared with the schema, and seeded rows are checked by count
// and by a few known values.
TEST(Initialiser, MakesEveryFileWithItsTablesAndRows)
{
    test::TempProgramFolder folder;
    for (const schema::FileDef *def : schema::referenceFiles()) {
        auto db = folder.open(QLatin1String(def->fileName));
        EXPECT_TRUE(missingLayout(*db, *def).isEmpty()) << def->fileName;
    }
    // The base meeting file and the template it is copied from must satisfy the same layout and
    // hold the same starting rows, so both go through one loop.
    for (const char *name : {"Kvd00.mdb", "KvdNew.mdb"}) {
        auto db = folder.open(QLatin1String(name));
        EXPECT_TRUE(missingLayout(*db, schema::meetingFile()).isEmpty());
        for (const char *single : {"AtlD00", "AtlD95"})
            EXPECT_EQ(Recordset(*db, Query(QLatin1String(single))).recordCount(), 1) << single;
        EXPECT_EQ(Recordset(*db, Query(u"AtlD15"_qs)).recordCount(), 5);
        EXPECT_EQ(Recordset(*db, Query(u"AtlD30"_qs)).recordCount(), 0);
    }
    auto prog = folder.open(u"Kvd03.mdb"_qs);
    Recordset rs(*prog, Query(u"Prog"_qs).orderedBy(u"Orde"_qs));
    EXPECT_EQ(rs.recordCount(), 28);
    // Positions count from 0, so this is the row with the lowest Orde. The ordering in the query
    // is what makes the expected text certain; without it SQLite promises no order.
    rs.setAbsolutePosition(0);
    EXPECT_EQ(rs.text(u"AfrP"_qs), u"ZAV1"_qs);
    EXPECT_EQ(Recordset(*folder.open(u"Kvd07.mdb"_qs), Query(u"Paths"_qs)).recordCount(), 2);
    Recordset opsies(*folder.open(u"Kvd05.mdb"_qs), Query(u"Opsies"_qs));
    EXPECT_EQ(opsies.integer(u"Taal"_qs), 0);
}

// The coded numbers of the official catalogue are texts the tables program shows as stored: no
// trailing noughts or point ("400", not "400." or "400.00").
TEST(Initialiser, TheOfficialCatalogueWritesItsCodedNumbersPlainly)
{
    test::TempProgramFolder folder;
    auto kvd11 = folder.open(u"Kvd11.mdb"_qs);
    Recordset rs(*kvd11, Query(u"AtlD10"_qs));
    // An assertion rather than an expectation: with an empty table the loop below would check
    // nothing and pass.
    ASSERT_GT(rs.recordCount(), 100);
    int wholeStd = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        for (const QString &field : {u"Std"_qs, u"KA"_qs, u"KB"_qs, u"KC"_qs, u"KD"_qs}) {
            const QString coded = rs.text(field);
            // An empty text would satisfy the check on points and noughts below, so it is ruled
            // out first.
            ASSERT_FALSE(coded.isEmpty()) << field.toStdString();
            // A final nought is wrong only after a point: "400" has no point and passes, "4.2"
            // passes, while "400." and "4.20" fail.
            EXPECT_FALSE(coded.endsWith(u'.') || (coded.contains(u'.') && coded.endsWith(u'0')))
                << field.toStdString() << " " << coded.toStdString();
        }
        // The bool adds 1 for a text without a point and 0 otherwise. The count is needed at the
        // end to show that the whole-number form really occurred in the data.
        wholeStd += !rs.text(u"Std"_qs).contains(u'.');
        // The curves' constants: 100, 95 and 1.05 times the divisor 4.
        EXPECT_EQ(rs.text(u"KB"_qs), u"400"_qs);
        EXPECT_EQ(rs.text(u"KC"_qs), u"380"_qs);
        EXPECT_EQ(rs.text(u"KD"_qs), u"4.2"_qs);
    }
    EXPECT_GT(wholeStd, 0) << "some reference performances are whole numbers";
}

// One file is renamed to capitals and another removed, and just the removed one may be made again.
// The options are set to values unlike the seeded ones (Taal starts at 0), so reading 3 back shows
// that the renamed file was both kept and found.
TEST(Initialiser, LeavesExistingFilesAlone)
{
    test::TempProgramFolder folder;
    writeOptions(folder.path(), {3, u"Laerskool Noord"_qs});
    // A file the user keeps under another case is found, not made again.
    QFile::rename(folder.file(u"Kvd05.mdb"_qs), folder.path() + u"KVD05.MDB"_qs);
    QFile::remove(folder.file(u"Kvd14.mdb"_qs));
    const QStringList made = ensureDataFiles(folder.path());
    // The returned list holds the names of the files made in this call. A search that minded case
    // would add Kvd05.mdb to it.
    EXPECT_EQ(made, QStringList{u"Kvd14.mdb"_qs});
    const Options o = readOptions(folder.path());
    EXPECT_EQ(o.taal, 3);
    EXPECT_EQ(o.owner, u"Laerskool Noord"_qs);
    EXPECT_EQ(o.language(), Language::English);
}

// The template is marked with a text of its own, so finding that text in the new Kvd00.mdb shows
// that the file was copied from KvdNew.mdb and not built from the schema.
TEST(Initialiser, BaseMeetingFileComesFromTheTemplate)
{
    test::TempProgramFolder folder;
    {
        // The inner block lets templ go out of scope, so the change is finished and the handle
        // gone before ensureDataFiles takes the template as its source.
        auto templ = folder.open(u"KvdNew.mdb"_qs);
        templ->exec(u"UPDATE AtlD00 SET Opm = 'Sjabloon'"_qs);
    }
    QFile::remove(folder.file(u"Kvd00.mdb"_qs));
    ensureDataFiles(folder.path());
    Recordset rs(*folder.open(u"Kvd00.mdb"_qs), Query(u"AtlD00"_qs));
    EXPECT_EQ(rs.text(u"Opm"_qs), u"Sjabloon"_qs);
}

// The error must name the template, which is the file at fault, and not the one being made. No
// Kvd00.mdb may be left behind either, because a later run would take it for an existing file and
// leave it alone.
TEST(Initialiser, ADamagedTemplateMakesNoBaseMeetingFile)
{
    test::TempProgramFolder folder;
    QFile::remove(folder.file(u"Kvd00.mdb"_qs));
    test::writeFile(folder.file(u"KvdNew.mdb"_qs), QByteArray("not a database at all"));
    const Error e = failureOf([&] { ensureDataFiles(folder.path()); });
    EXPECT_EQ(e.kind(), ErrorKind::NotMeetingData);
    EXPECT_EQ(QFileInfo(e.file()).fileName(), u"KvdNew.mdb"_qs);
    EXPECT_FALSE(QFileInfo::exists(folder.file(u"Kvd00.mdb"_qs)));
}

// A folder is put where the file should be: the path exists, yet SQLite cannot open it as a
// database. That must give the general kind Failed, since FileMissing would send the user looking
// for something that is there.
TEST(Files, AFileThatIsThereButCannotBeReadIsNotCalledMissing)
{
    test::TempProgramFolder folder(false);
    const QString path = folder.path() + u"Kvd00.mdb"_qs;
    ASSERT_TRUE(QDir().mkpath(path));
    const Error e = failureOf([&] { Database::open(path); });
    EXPECT_EQ(e.kind(), ErrorKind::Failed);
    EXPECT_EQ(e.file(), path);
}

TEST(Files, MissingOrForeignFilesFailClearlyAndCreateNothing)
{
    test::TempProgramFolder folder(false);
    const QString missing = folder.path() + u"Gala.mdb"_qs;
    const Error e = failureOf([&] { Database::open(missing); });
    EXPECT_EQ(e.kind(), ErrorKind::FileMissing);
    EXPECT_EQ(e.file(), missing);
    // SQLite can create a file when it opens a path that does not exist. A mistyped name must not
    // leave an empty database behind.
    EXPECT_FALSE(QFileInfo::exists(missing));

    // An Access file, a text file and an empty file are not meeting data.
    const QByteArray jet = QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 19) + QByteArray(2000, '\x01');
    // The length 19 is spelt out for jet because the text has zero bytes in it: 4 leading bytes
    // and the 15 characters of "Standard Jet DB". Without a length the array would end at the
    // first zero. The empty array matters because SQLite itself accepts a file of no bytes as an
    // empty database, so the refusal has to come from openChecked.
    for (const QByteArray &bytes : {jet, QByteArray("Nommer;Naam\n1001;Piet\n"), QByteArray()}) {
        const QString path = folder.path() + u"vreemd.mdb"_qs;
        test::writeFile(path, bytes);
        const Error foreign = failureOf([&] { openChecked(path, schema::meetingFile()); });
        EXPECT_EQ(foreign.kind(), ErrorKind::NotMeetingData);
        EXPECT_EQ(foreign.file(), path);
        QFile::remove(path);
    }
}

// A file lacking fields of several tables is refused naming each; a missing table is named first.
TEST(Files, AFileLackingFieldsIsRefusedNamingThem)
{
    test::TempProgramFolder folder;
    const QString path = folder.file(u"Kvd00.mdb"_qs);
    {
        // Van is dropped before Bnom but expected after it below, so the order of the names in the
        // error does not follow the order of the drops.
        auto meeting = Database::open(path);
        meeting->exec(u"ALTER TABLE AtlD30 DROP COLUMN Van"_qs);
        meeting->exec(u"ALTER TABLE AtlD30 DROP COLUMN Bnom"_qs);
        meeting->exec(u"ALTER TABLE AtlD31 DROP COLUMN Opm"_qs);
    }
    Error e = failureOf([&] { openChecked(path, schema::meetingFile()); });
    EXPECT_EQ(e.kind(), ErrorKind::FieldMissing);
    // With more than one table at fault, each field carries its table's name in front. With one
    // table, as in the next check, the fields stand bare: "Bnom, Van".
    EXPECT_EQ(e.table(), u"AtlD30, AtlD31"_qs);
    EXPECT_EQ(e.field(), u"AtlD30.Bnom, AtlD30.Van, AtlD31.Opm"_qs);

    auto meeting = Database::open(path);
    // Given a list of tables, the check keeps to those: AtlD31 still lacks Opm here but goes
    // unnamed.
    e = failureOf([&] { requireLayout(*meeting, schema::meetingFile(), {u"AtlD20"_qs, u"AtlD30"_qs}); });
    EXPECT_EQ(e.table(), u"AtlD30"_qs);
    EXPECT_EQ(e.field(), u"Bnom, Van"_qs);
    EXPECT_NO_THROW(requireLayout(*meeting, schema::meetingFile(), {u"AtlD20"_qs, u"AtlD37"_qs}));
    meeting->exec(u"DROP TABLE AtlD20"_qs);
    // The table was dropped by plain SQL, so the layout remembered by this handle has to be thrown
    // away, or the check could still go by the columns it read earlier.
    meeting->forgetLayout();
    e = failureOf([&] { requireLayout(*meeting, schema::meetingFile(), {u"AtlD20"_qs, u"AtlD30"_qs}); });
    // AtlD30 still lacks its two fields, but the missing table outranks them and is named alone.
    EXPECT_EQ(e.kind(), ErrorKind::TableMissing);
    EXPECT_EQ(e.table(), u"AtlD20"_qs);
}

// A file whose table list is whole but a page of a table or of one of its indexes is zeroed (a
// half-copied stick) is refused at the check, naming each damaged table; whole tables pass.
TEST(Files, ATableWithADamagedPageIsRefusedNamingIt)
{
    test::TempProgramFolder folder;
    const QString path = folder.file(u"Kvd00.mdb"_qs);
    {
        auto meeting = Database::open(path);
        // One transaction around the 6000 inserts spares a commit to disk for each of them.
        Transaction tx(*meeting);
        // The sums give distinct keys: i = 0 makes Spanno 1 and Nommer 1, with 1001 in AtlD37, and
        // i = 2999 makes Spanno 30 and Nommer 100, with 30100 in AtlD37. So many rows fill far
        // more than one page.
        for (int i = 0; i < 3000; ++i) {
            meeting->exec(u"INSERT INTO AtlD30 (Spanno, Nommer, Naam, Van) VALUES (?, ?, 'Anna', 'Smit')"_qs,
                          {1 + i / 100, 1 + i % 100});
            meeting->exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak) VALUES (?, ?, 0)"_qs,
                          {(1 + i / 100) * 1000 + 1 + i % 100, 1 + i % 40});
        }
        tx.commit();
    }
    // Overwrites the root page of a table or index with zeros, behind the library's back.
    // sqlite_master lists both sorts by name, and it lives on the first page, which stays whole,
    // so the lookup still works on the second call. The ASSERTs here end this lambda, not the
    // test.
    const auto zeroRootOf = [&](const QString &name) {
        const QStringList root =
            test::queryRows(path, u"SELECT rootpage FROM sqlite_master WHERE name = '"_qs + name + u"'"_qs);
        ASSERT_EQ(root.size(), 1) << name.toStdString();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // SQLite numbers pages from 1, so page N begins at (N - 1) * 4096: page 5 at byte 16384.
        // The size 4096 must match the page size of the file, or the zeros would land across other
        // pages.
        ASSERT_TRUE(f.seek((root.front().toLongLong() - 1) * 4096));
        f.write(QByteArray(4096, '\0'));
    };
    zeroRootOf(u"AtlD30"_qs);
    // Only an index of AtlD37 is damaged: a count of its rows would read that index and fail, or read none.
    zeroRootOf(u"AtlD37_key"_qs);

    auto meeting = Database::open(path);
    const Error e = failureOf([&] {
        requireLayout(*meeting, schema::meetingFile(), {u"AtlD20"_qs, u"AtlD30"_qs, u"AtlD37"_qs, u"AtlD40"_qs});
    });
    EXPECT_EQ(e.kind(), ErrorKind::NotMeetingData);
    EXPECT_EQ(e.file(), path);
    EXPECT_EQ(e.table(), u"AtlD30, AtlD37"_qs);
    // Same file, same handle, but without the two damaged tables in the list: damage elsewhere
    // must not stop work that does not touch it.
    EXPECT_NO_THROW(requireLayout(*meeting, schema::meetingFile(), {u"AtlD20"_qs, u"AtlD40"_qs}));
    EXPECT_EQ(failureOf([&] { openChecked(path, schema::meetingFile()); }).table(), u"AtlD30, AtlD37"_qs);
}

// A table whose root page the table list gives as none: its own check fails with an error, not with a
// finding line, and the table is named as damaged all the same; the other tables pass.
TEST(Files, ATableWhoseCheckFailsIsNamedAsDamaged)
{
    test::TempProgramFolder folder;
    const QString path = folder.file(u"Kvd00.mdb"_qs);
    {
        auto meeting = Database::open(path);
        meeting->exec(u"INSERT INTO AtlD30 (Spanno, Nommer, Naam, Van) VALUES (1, 1, 'Anna', 'Smit')"_qs);
    }
    // The sqlite3 library is used directly because the table list can be altered only with
    // writable_schema on, and that setting belongs to one connection. Closing this connection
    // before Database::open makes the new handle read the altered list.
    sqlite3 *raw = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
    char *message = nullptr;
    const int rc =
        sqlite3_exec(raw, "PRAGMA writable_schema = ON; UPDATE sqlite_master SET rootpage = 0 WHERE name = 'AtlD30';",
                     nullptr, nullptr, &message);
    // On success message stays null, and streaming a null char pointer is undefined, hence the
    // empty text. sqlite3_free accepts null.
    EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(raw);

    auto meeting = Database::open(path);
    const Error e = failureOf([&] {
        requireLayout(*meeting, schema::meetingFile(), {u"AtlD20"_qs, u"AtlD30"_qs, u"AtlD37"_qs});
    });
    EXPECT_EQ(e.kind(), ErrorKind::NotMeetingData);
    EXPECT_EQ(e.file(), path);
    EXPECT_EQ(e.table(), u"AtlD30"_qs);
    EXPECT_TRUE(e.detail().startsWith(u"Damaged pages: AtlD30: "_qs)) << e.detail().toStdString();
    EXPECT_NO_THROW(requireLayout(*meeting, schema::meetingFile(), {u"AtlD20"_qs, u"AtlD37"_qs}));
    EXPECT_EQ(failureOf([&] { openChecked(path, schema::meetingFile()); }).table(), u"AtlD30"_qs);
}

// SQLite ignores case in column names, so a file with other spellings works in SQL. The layout
// check and the lookup of fields by name in a Recordset have to be as tolerant.
TEST(Files, FieldNamesWrittenInAnotherCaseAreTheSameFields)
{
    test::TempProgramFolder folder;
    const QString path = folder.file(u"Kvd00.mdb"_qs);
    {
        auto meeting = Database::open(path);
        meeting->exec(u"ALTER TABLE AtlD30 RENAME COLUMN Nommer TO NOMMER"_qs);
        meeting->exec(u"ALTER TABLE AtlD37 RENAME COLUMN Tnom TO tnom"_qs);
        meeting->exec(u"INSERT INTO AtlD30 (NOMMER, SpanNo, Naam) VALUES (7, 3, 'Anna')"_qs);
    }
    // Declared ahead of the assertion because ASSERT_NO_THROW runs its statement in a block of its
    // own, and a variable declared in there would be gone afterwards.
    std::unique_ptr<Database> meeting;
    ASSERT_NO_THROW(meeting = openChecked(path, schema::meetingFile()));
    Recordset rs(*meeting, "AtlD30");
    ASSERT_FALSE(rs.eof());
    EXPECT_EQ(rs.integer(u"Nommer"_qs), 7);
}

// The system cuts a write short for want of room with an I/O error, not SQLITE_FULL: a full disk all the same.
TEST(Files, AWriteOnAFullDiskSaysTheDiskIsFull)
{
    test::TempProgramFolder folder;
    auto meeting = Database::open(folder.file(u"Kvd00.mdb"_qs));
    const qint64 size = QFileInfo(meeting->path()).size();
    const Error e = failureOf([&] {
        // The limit leaves room for one more page of 4096 bytes, while the 200 rows need about
        // 400,000, so the write must fail. It is declared before tx and therefore destroyed after
        // it: whatever tx does on its way out still happens on the full disk.
        const test::FileSizeLimit full(rlim_t(size + 4096));
        Transaction tx(*meeting);
        for (int n = 1; n <= 200; ++n)
            meeting->exec(u"INSERT INTO AtlD20 (Nommer, Naam) VALUES (?, ?)"_qs, {n, QString(2000, u'x')});
        tx.commit();
    });
    EXPECT_EQ(e.kind(), ErrorKind::DiskFull) << e.detail().toStdString();
    EXPECT_TRUE(e.nothingSaved());
    // The limit is gone by now and the same handle must still answer, with none of the 200 rows in
    // the table.
    EXPECT_EQ(meeting->scalar(u"SELECT COUNT(*) FROM AtlD20 WHERE Naam LIKE 'xx%'"_qs).toInt(), 0);

    const struct {
        int code, systemErrno;
        ErrorKind kind;
    } codes[] = {
        {SQLITE_FULL, 0, ErrorKind::DiskFull},
        {SQLITE_IOERR_WRITE, ENOSPC, ErrorKind::DiskFull},
        {SQLITE_IOERR_FSYNC, EDQUOT, ErrorKind::DiskFull},
        {SQLITE_IOERR_WRITE, EFBIG, ErrorKind::DiskFull},
        {SQLITE_IOERR_WRITE, EIO, ErrorKind::Failed},
        {SQLITE_CONSTRAINT, ENOSPC, ErrorKind::Failed}, // an old system error kept from an earlier failure
        {SQLITE_BUSY, 0, ErrorKind::Locked},
        {SQLITE_CANTOPEN, ENOENT, ErrorKind::FileMissing},
        {SQLITE_CANTOPEN, EACCES, ErrorKind::NoPermission}, // no journal in a folder that may not be written
        {SQLITE_CANTOPEN, EROFS, ErrorKind::NoPermission},
    };
    // The system's errno counts for I/O and open errors, where the SQLite code alone is too
    // coarse: SQLITE_IOERR_WRITE is DiskFull with ENOSPC but Failed with EIO. EFBIG is what a
    // write past a file size limit gives, which is how the test above fills the disk.
    for (const auto &c : codes)
        EXPECT_EQ(errorKindOf(c.code, c.systemErrno), c.kind) << c.code << " " << c.systemErrno;
}

// The journal fills inside a savepoint: the engine undoes the whole write at once, and the commit
// that follows names the full disk, not the transaction it no longer finds.
TEST(Files, ACommitAfterTheEngineUndidTheWriteNamesWhatUndidIt)
{
    test::TempProgramFolder folder;
    auto meeting = Database::open(folder.file(u"Kvd00.mdb"_qs));
    for (int n = 1; n <= 60; ++n)
        meeting->exec(u"INSERT INTO AtlD20 (Nommer, Naam) VALUES (?, ?)"_qs, {n, QString(2000, u'x')});
    const Error e = failureOf([&] {
        Transaction tx(*meeting);
        // The inner failure is swallowed on purpose, as a caller might do to skip one item. The
        // outer commit is then the last chance to report that the whole write is lost.
        try {
            // The 60 rows of 2000 characters take up about 120,000 bytes. Changing them makes the
            // rollback journal keep the old pages, which soon passes 8 KB.
            const test::FileSizeLimit full(rlim_t(8 * 1024));
            Transaction item(*meeting);
            meeting->exec(u"UPDATE AtlD20 SET Naam = 'y' || Naam"_qs);
            item.commit();
        } catch (const Error &) { }
        tx.commit();
    });
    EXPECT_EQ(e.kind(), ErrorKind::DiskFull) << e.detail().toStdString();
    EXPECT_TRUE(e.nothingSaved());
    // The handle must know that no write is open any more; otherwise the next Transaction would be
    // taken for one nested in the lost write.
    EXPECT_FALSE(meeting->inWrite());
    EXPECT_EQ(meeting->scalar(u"SELECT COUNT(*) FROM AtlD20 WHERE Naam LIKE 'y%'"_qs).toInt(), 0);
    // The next write starts afresh.
    Transaction again(*meeting);
    meeting->exec(u"UPDATE AtlD20 SET Naam = 'z' WHERE Nommer = 1"_qs);
    again.commit();
    EXPECT_EQ(meeting->scalar(u"SELECT Naam FROM AtlD20 WHERE Nommer = 1"_qs).toString(), u"z"_qs);
    // A second write the engine undoes names its own failure, not the first one's.
    const Error second = failureOf([&] {
        Transaction tx(*meeting);
        try {
            const test::FileSizeLimit full(rlim_t(8 * 1024));
            Transaction item(*meeting);
            meeting->exec(u"UPDATE AtlD20 SET Naam = 'w' || Naam WHERE Nommer > 1"_qs);
            item.commit();
        } catch (const Error &) { }
        tx.commit();
    });
    EXPECT_EQ(second.kind(), ErrorKind::DiskFull);
    // The detail quotes the statement that failed. 'w' occurs in the second update and not in the
    // first, so it tells the two failures apart.
    EXPECT_TRUE(second.detail().contains(u"'w'"_qs)) << second.detail().toStdString();
    EXPECT_TRUE(second.nothingSaved());
    EXPECT_EQ(meeting->scalar(u"SELECT COUNT(*) FROM AtlD20 WHERE Naam LIKE 'w%'"_qs).toInt(), 0);
    // A column added and read inside a write the engine undoes is gone from the layout with it.
    const Error third = failureOf([&] {
        Transaction tx(*meeting);
        meeting->exec(u"ALTER TABLE AtlD20 ADD COLUMN Ekstra TEXT"_qs);
        // Forgetting the layout and reading it again puts Ekstra into the remembered columns while
        // the write is still open. The lost write must clear that memory too, or the last check
        // would see a column the file does not have.
        meeting->forgetLayout();
        ASSERT_TRUE(meeting->columns(u"AtlD20"_qs).contains(u"Ekstra"_qs));
        try {
            const test::FileSizeLimit full(rlim_t(8 * 1024));
            meeting->exec(u"UPDATE AtlD20 SET Naam = 'v' || Naam"_qs);
        } catch (const Error &) { }
        tx.commit();
    });
    EXPECT_TRUE(third.nothingSaved());
    EXPECT_FALSE(meeting->columns(u"AtlD20"_qs).contains(u"Ekstra"_qs));
}

// The pointer is the row of Prog with Orde 13: AfrT holds the folder and Afr the file name. When
// either is empty, blank or NULL the base file is used. Gala.mdb is not created here, so a path is
// resolved without the file having to exist.
TEST(MeetingFilePointer, ResolvesThePointerRow)
{
    test::TempProgramFolder folder;
    const QString base = folder.path() + u"Kvd00.mdb"_qs;
    auto prog = folder.open(u"Kvd03.mdb"_qs);
    EXPECT_EQ(resolveMeetingFile(*prog, folder.path()), base);

    QDir(folder.path()).mkdir(u"meet"_qs);
    const QString meet = folder.path() + u"meet"_qs;
    const struct {
        QVariant folder, name;
        QString expected;
    } cases[] = {
        {meet + u'/', u"Gala.mdb"_qs, meet + u"/Gala.mdb"_qs},
        {meet, u"Gala.mdb"_qs, meet + u"/Gala.mdb"_qs}, // no closing separator: joined soundly
        {meet + u'/', u""_qs, base},
        {u""_qs, u"Gala.mdb"_qs, base},
        {QVariant(), QVariant(), base},
        {u"   "_qs, u"Gala.mdb"_qs, base},
    };
    for (const auto &c : cases) {
        // The values are bound, not written into the text, so a default QVariant reaches the table
        // as NULL and is tried apart from the empty text.
        prog->exec(u"UPDATE Prog SET AfrT = ?, Afr = ? WHERE Orde = 13"_qs, {c.folder, c.name});
        EXPECT_EQ(resolveMeetingFile(*prog, folder.path()), c.expected) << c.folder.toString().toStdString();
    }

    writeMeetingFilePointer(*prog, meet, u"Gala.mdb"_qs);
    // Index 12 is the thirteenth row of the dump, the one with Orde 13. The folder was passed
    // without a closing separator and must be stored with one.
    EXPECT_EQ(test::dumpTable(prog->path(), u"Prog"_qs, {u"AfrT"_qs, u"Afr"_qs}).at(12),
              withClosingSeparator(meet) + u"|Gala.mdb"_qs);

    // Without a pointer row the base file is used; writing one is refused.
    prog->exec(u"DELETE FROM Prog WHERE Orde = 13"_qs);
    EXPECT_EQ(resolveMeetingFile(*prog, folder.path()), base);
    // The writer updates the row that is there and does not add one, so without it the call must
    // throw, or the user's choice would be lost unnoticed.
    EXPECT_THROW(writeMeetingFilePointer(*prog, meet, u"x.mdb"_qs), Error);
}

// The expected path has the spelling found on disk, not the usual one. On a system that minds
// case, the usual spelling would not open the file.
TEST(MeetingFilePointer, MatchesNamesWithoutRegardToCase)
{
    test::TempProgramFolder folder;
    QFile::rename(folder.file(u"Kvd00.mdb"_qs), folder.path() + u"KVD00.MDB"_qs);
    EXPECT_EQ(resolveMeetingFile(folder.path()), folder.path() + u"KVD00.MDB"_qs);
}
