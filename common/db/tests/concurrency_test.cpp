/*
 * Opens several connections to one SQLite file, as separate programs would, and checks what
 * happens when their reads and writes meet. The fixture makes a fresh file for each test,
 * connect() plays one more program, and rows() reads back what the file really holds. The tests
 * cover failed commits, waiting writers, running numbers, saves of changed fields, a killed
 * process, lookup indexes and read views. Two groups of checks at the end need no file: they cut
 * and compare field values.
 */
#include "common/db/fields.h"
#include "common/db/initialiser.h"
#include "common/db/readtransaction.h"
#include "common/db/writes.h"
#include "common/testing/fixtures.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

using namespace dovrin;
using namespace dovrin::db;

namespace {

// A file with no teams and one athlete, Piet Smit, number 1 of team 1. Oud is a REAL column, so
// its 12 reads back as "12.0".
class TwoProgramsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.filePath(u"Kvd00.mdb"_qs);
        // This connection closes when SetUp ends, so no test starts with a stray one open.
        auto db = Database::create(path);
        db->exec(u"CREATE TABLE AtlD20 (Nommer INTEGER, Naam TEXT)"_qs);
        db->exec(u"CREATE TABLE AtlD30 (Nommer INTEGER, SpanNo INTEGER, Naam TEXT, Van TEXT, Oud REAL)"_qs);
        db->exec(u"INSERT INTO AtlD30 VALUES (1, 1, 'Piet', 'Smit', 12)"_qs);
    }
    // The short default wait keeps tests that expect a lock error quick. Tests in which a writer
    // has to outlast another pass 10 or 20 seconds instead.
    std::unique_ptr<Database> connect(int waitMs = 50)
    {
        auto db = Database::open(path);
        db->setBusyTimeout(waitMs);
        return db;
    }
    QStringList rows(const QString &table, const QStringList &fields) { return test::dumpTable(path, table, fields); }

    QTemporaryDir dir;
    QString path;
};

/// A second program in the middle of reading: it holds a shared lock until it ends its read.
struct Reader {
    explicit Reader(Database &db) : db(db)
    {
        db.exec(u"BEGIN"_qs);
        // A plain BEGIN takes no lock yet; it is this first SELECT that takes the shared lock,
        // which then lasts until the COMMIT.
        db.scalar(u"SELECT COUNT(*) FROM AtlD30"_qs);
    }
    void end() { db.exec(u"COMMIT"_qs); }
    Database &db;
};

// The number is read inside the same write that uses it. Read before the write, it could be taken
// by another program in between, and nextNumber throws outside a write anyway.
void addTeam(Database &db, const QString &name)
{
    Transaction tx(db);
    db.exec(u"INSERT INTO AtlD20 (Nommer, Naam) VALUES (?, ?)"_qs, {nextNumber(db, u"AtlD20"_qs, u"Nommer"_qs), name});
    tx.commit();
}

} // namespace

TEST_F(TwoProgramsTest, AFailedCommitRollsBackWholeAndLeavesTheFileFree)
{
    auto writer = connect();
    auto readerDb = connect();
    Reader reader(*readerDb);
    // The writer can begin and insert beside a reader; only the commit needs the file to itself.
    // It gives up after the 50 ms wait, and the error must say that nothing was saved.
    try {
        addTeam(*writer, u"Lost"_qs);
        FAIL() << "the commit should meet the reader";
    } catch (const Error &e) {
        EXPECT_EQ(e.kind(), ErrorKind::Locked);
        EXPECT_TRUE(e.nothingSaved());
    }
    // Autocommit is on only when no transaction is open, so this shows that the failed commit was
    // rolled back and not left pending.
    EXPECT_TRUE(sqlite3_get_autocommit(writer->handle()));
    {
        // A third program can take the file for writing while the reader still reads.
        auto third = connect();
        // Starting the write is the whole check: it would throw if the first writer still held its
        // lock. Without a commit it changes nothing.
        Transaction tx(*third);
    }
    reader.end();
    addTeam(*writer, u"Kept"_qs);
    writer.reset();
    // "Lost" had taken number 1 before it was undone, so "Kept" gets 1 again.
    EXPECT_EQ(rows(u"AtlD20"_qs, {u"Nommer"_qs, u"Naam"_qs}), QStringList{u"1|Kept"_qs});
}

TEST_F(TwoProgramsTest, AFailureInsideTheWriteUndoesItWhole)
{
    auto db = connect();
    try {
        Transaction tx(*db);
        db->exec(u"INSERT INTO AtlD20 VALUES (1, 'A')"_qs);
        {
            // The inner commit only joins the outer write: team 2 must vanish with team 1 when the
            // outer one fails.
            Transaction inner(*db);
            db->exec(u"INSERT INTO AtlD20 VALUES (2, 'B')"_qs);
            inner.commit();
        }
        // The table does not exist, so this throws and the outer transaction is left without its
        // commit.
        db->exec(u"INSERT INTO NoSuchTable VALUES (1)"_qs);
        tx.commit();
        FAIL();
    } catch (const Error &e) {
        EXPECT_TRUE(e.nothingSaved());
    }
    EXPECT_TRUE(sqlite3_get_autocommit(db->handle()));
    EXPECT_TRUE(rows(u"AtlD20"_qs, {u"Nommer"_qs}).isEmpty());
    addTeam(*db, u"C"_qs);
    // The next number is 1 and not 3, so neither of the undone rows counts.
    EXPECT_EQ(rows(u"AtlD20"_qs, {u"Nommer"_qs}), QStringList{u"1"_qs});
}

TEST_F(TwoProgramsTest, ASecondWriterWaitsAtBeginInsteadOfFailingAtCommit)
{
    // Ten seconds is ample for the second writer to outlast the first instead of giving up.
    auto first = connect(10000), second = connect(10000);
    std::mutex m;
    std::condition_variable cv;
    bool waiting = false;
    setBusyNotifier([&](bool w) {
        std::lock_guard lock(m);
        // Once set, the flag stays set: a later call with false must not clear it before the test
        // has looked.
        waiting = waiting || w;
        cv.notify_all();
    });
    {
        Transaction tx(*first);
        first->exec(u"INSERT INTO AtlD20 VALUES (?, 'First')"_qs, {nextNumber(*first, u"AtlD20"_qs, u"Nommer"_qs)});
        // The first write is already open here, so the second program meets its lock as soon as it
        // tries to begin.
        std::thread other([&] { addTeam(*second, u"Second"_qs); });
        bool sawWait = false;
        {
            // A regression that never waits fails the test instead of hanging the run.
            std::unique_lock lock(m);
            sawWait = cv.wait_for(lock, std::chrono::seconds(30), [&] { return waiting; });
        }
        // The commit must come before the join. The other thread waits for this lock, so joining
        // first would hold both until its wait ran out.
        tx.commit();
        other.join();
        EXPECT_TRUE(sawWait);
    }
    // The notifier refers to the mutex, condition and flag of this test, so it has to go before
    // they do.
    setBusyNotifier({});
    // "Second" reads its number only after "First" is committed and so gets 2. Had it read before
    // waiting, both would be 1.
    EXPECT_EQ(rows(u"AtlD20"_qs, {u"Nommer"_qs, u"Naam"_qs}), (QStringList{u"1|First"_qs, u"2|Second"_qs}));
}

TEST_F(TwoProgramsTest, ThreeProgramsAddingAtOnceTakeDistinctNumbers)
{
    // Three programs of 15 make 45 rows in each table.
    constexpr int perProgram = 15;
    std::vector<std::thread> programs;
    for (int p = 0; p < 3; ++p)
        programs.emplace_back([&, p] {
            // Each thread opens a connection of its own, with a wait long enough for its turn
            // among the others.
            auto db = connect(20000);
            for (int i = 0; i < perProgram; ++i) {
                addTeam(*db, u"T"_qs + QString::number(p));
                // Athletes of one team: the running number counts within the team.
                Transaction tx(*db);
                // Piet is in team 1, so the numbers of team 7 start at 1 and are not affected by
                // his.
                const long long n = nextNumber(*db, u"AtlD30"_qs, u"Nommer"_qs, {{u"SpanNo"_qs, 7}});
                db->exec(u"INSERT INTO AtlD30 (Nommer, SpanNo, Naam) VALUES (?, 7, ?)"_qs, {n, QString::number(p)});
                tx.commit();
            }
        });
    for (auto &t : programs)
        t.join();
    // The second value is the team to count. It is empty for AtlD20, where every row counts, and 7
    // for AtlD30, which leaves Piet out.
    for (const auto &[table, where] : {std::pair{u"AtlD20"_qs, QString()}, std::pair{u"AtlD30"_qs, u"7"_qs}}) {
        std::set<QString> numbers;
        int count = 0;
        // AtlD20 has no SpanNo, so its Nommer is read twice to give every line two parts.
        for (const QString &line : rows(table, {u"Nommer"_qs, table == u"AtlD30"_qs ? u"SpanNo"_qs : u"Nommer"_qs})) {
            const QStringList parts = line.split(u'|');
            if (!where.isEmpty() && parts[1] != where)
                continue;
            numbers.insert(parts[0]);
            ++count;
        }
        EXPECT_EQ(count, 3 * perProgram) << table.toStdString();
        // A set drops duplicates, so equal sizes mean that no number was given twice.
        EXPECT_EQ(int(numbers.size()), count) << table.toStdString();
    }
}

TEST_F(TwoProgramsTest, NextNumberReadsTheFile)
{
    auto db = connect();
    EXPECT_THROW(nextNumber(*db, u"AtlD20"_qs, u"Nommer"_qs), Error); // outside a write
    Transaction tx(*db);
    // Table and field are found whatever their case, and an empty table starts at 1.
    EXPECT_EQ(nextNumber(*db, u"atld20"_qs, u"nommer"_qs), 1);
    // The last argument is the lowest number to give: with no rows yet, the answer is 101 itself.
    EXPECT_EQ(nextNumber(*db, u"AtlD20"_qs, u"Nommer"_qs, {}, 101), 101);
    // The INTEGER column turns the text '12' into the number 12, and the NULL is passed over. The
    // highest is then 12, so the next is 13.
    db->exec(u"INSERT INTO AtlD20 VALUES ('12', 'text number'), (3, 'x'), (NULL, 'none')"_qs);
    EXPECT_EQ(nextNumber(*db, u"AtlD20"_qs, u"Nommer"_qs), 13);
    // Only rows that match the filter count: team 1 has Piet with number 1, team 2 has nobody.
    EXPECT_EQ(nextNumber(*db, u"AtlD30"_qs, u"Nommer"_qs, {{u"SpanNo"_qs, 1}}), 2);
    EXPECT_EQ(nextNumber(*db, u"AtlD30"_qs, u"Nommer"_qs, {{u"SpanNo"_qs, 2}}), 1);
    EXPECT_THROW(nextNumber(*db, u"AtlD30"_qs, u"Nope"_qs), Error);
}

TEST_F(TwoProgramsTest, ASaveWritesOnlyChangedFieldsAndReportsOthersChanges)
{
    auto ours = connect(), theirs = connect();
    QVariantHash loaded;
    long long rowId = 0;
    {
        // Loaded in a scope of its own, so the recordset is gone before the other program writes.
        Recordset rs(*ours, Query(u"AtlD30"_qs));
        loaded = rowValues(rs);
        rowId = rs.rowId();
    }
    theirs->exec(u"UPDATE AtlD30 SET Naam = 'Pieter', Oud = 13"_qs);

    // Our change of another field leaves theirs in place; a change both made alike is no conflict.
    QVariantHash edited = loaded;
    edited[u"Van"_qs] = u"Smith"_qs;
    // The key's lower case still means the field Oud. The other program has already stored 13, so
    // only Van needs writing.
    edited[u"oud"_qs] = 13;
    RowSave s = saveChangedFields(*ours, u"AtlD30"_qs, rowId, loaded, edited);
    EXPECT_EQ(s.status, RowSave::Status::Saved);
    EXPECT_EQ(s.written, QStringList{u"Van"_qs});
    EXPECT_EQ(rows(u"AtlD30"_qs, {u"Naam"_qs, u"Van"_qs, u"Oud"_qs}), QStringList{u"Pieter|Smith|13.0"_qs});

    // Both changed the name: nothing is written until the user chooses.
    edited[u"Naam"_qs] = u"Petrus"_qs;
    edited[u"Van"_qs] = u"Smuts"_qs;
    // Brings the loaded values up to the save just made. With "Smit" left here, the file's "Smith"
    // would look like another program's change and Van would be a second conflict.
    loaded[u"Van"_qs] = u"Smith"_qs;
    s = saveChangedFields(*ours, u"AtlD30"_qs, rowId, loaded, edited);
    ASSERT_EQ(s.status, RowSave::Status::Conflicts);
    ASSERT_EQ(s.conflicts.size(), 1u);
    EXPECT_EQ(s.conflicts[0].field, u"Naam"_qs);
    EXPECT_EQ(s.conflicts[0].loaded, u"Piet"_qs);
    EXPECT_EQ(s.conflicts[0].onFile, u"Pieter"_qs);
    EXPECT_EQ(s.conflicts[0].ours, u"Petrus"_qs);
    EXPECT_TRUE(s.written.isEmpty());
    // Van has no conflict, yet "Smuts" is not written either: one conflict holds back the whole
    // row.
    EXPECT_EQ(rows(u"AtlD30"_qs, {u"Naam"_qs, u"Van"_qs}), QStringList{u"Pieter|Smith"_qs});

    // The conflicting name stays "Pieter" while the change to Van, which nobody contests, goes
    // through.
    s = saveChangedFields(*ours, u"AtlD30"_qs, rowId, loaded, edited, OnConflict::KeepTheirs);
    EXPECT_EQ(s.status, RowSave::Status::Saved);
    EXPECT_EQ(rows(u"AtlD30"_qs, {u"Naam"_qs, u"Van"_qs}), QStringList{u"Pieter|Smuts"_qs});

    s = saveChangedFields(*ours, u"AtlD30"_qs, rowId, loaded, edited, OnConflict::Overwrite);
    // Van was written by the save before and already matches the file, so only the name is left to
    // write.
    EXPECT_EQ(s.written, QStringList{u"Naam"_qs});
    EXPECT_EQ(rows(u"AtlD30"_qs, {u"Naam"_qs, u"Van"_qs}), QStringList{u"Petrus|Smuts"_qs});

    // A save with nothing changed still finds out whether the row is there.
    EXPECT_EQ(saveChangedFields(*ours, u"AtlD30"_qs, rowId, edited, edited).status, RowSave::Status::Saved);
    theirs->exec(u"DELETE FROM AtlD30"_qs);
    EXPECT_EQ(saveChangedFields(*ours, u"AtlD30"_qs, rowId, loaded, edited).status, RowSave::Status::RowGone);
    EXPECT_EQ(saveChangedFields(*ours, u"AtlD30"_qs, rowId, edited, edited).status, RowSave::Status::RowGone);
    // A field the table does not have is an error, even though the row itself is gone by now.
    EXPECT_THROW(saveChangedFields(*ours, u"AtlD30"_qs, rowId, loaded, {{u"Nope"_qs, 1}}), Error);
}

// A row saver inside one write keeps the checked update of a set of fields for every row saved with
// it: a row another program changed or deleted before the write is still found out, not overwritten.
TEST_F(TwoProgramsTest, ARowSaverInsideAWriteChecksEveryRowWithItsKeptUpdate)
{
    auto ours = connect(), theirs = connect();
    theirs->exec(u"INSERT INTO AtlD30 VALUES (2, 1, 'Anna', 'Botha', 13), (3, 1, 'Sarel', 'Cilliers', 14), "
                 u"(4, 1, 'Dina', 'Du Toit', 15)"_qs);
    // Reads through the other connection, before its changes below, so that the deleted row's id
    // is known too.
    const auto rowOf = [&](int nommer) {
        return theirs->scalar(u"SELECT rowid FROM AtlD30 WHERE Nommer = ?"_qs, {nommer}).toLongLong();
    };
    // Each row loaded as "Naam, Oud" before the other program's changes.
    const QVariant loaded[4][2] = {{u"Piet"_qs, 12.0}, {u"Anna"_qs, 13.0}, {u"Sarel"_qs, 14.0}, {u"Dina"_qs, 15.0}};
    // Each row keeps its name and gets 10 more for Oud, so all four saves change the same set of
    // fields and share one update.
    const QVariant typed[4][2] = {{u"Piet"_qs, 22.0}, {u"Anna"_qs, 23.0}, {u"Sarel"_qs, 24.0}, {u"Dina"_qs, 25.0}};
    const long long ids[4] = {rowOf(1), rowOf(2), rowOf(3), rowOf(4)};
    theirs->exec(u"UPDATE AtlD30 SET Oud = 33 WHERE Nommer = 2"_qs);
    theirs->exec(u"DELETE FROM AtlD30 WHERE Nommer = 3"_qs);

    Transaction tx(*ours);
    // The values of every row saved must stand in the order of these field names.
    RowSaver saver(*ours, u"AtlD30"_qs, {u"Naam"_qs, u"Oud"_qs});
    RowSave s = saver.save(ids[0], loaded[0], typed[0]);
    EXPECT_EQ(s.status, RowSave::Status::Saved);
    EXPECT_EQ(s.written, QStringList{u"Oud"_qs});
    s = saver.save(ids[1], loaded[1], typed[1]);
    ASSERT_EQ(s.status, RowSave::Status::Conflicts);
    ASSERT_EQ(s.conflicts.size(), 1u);
    EXPECT_EQ(s.conflicts[0].onFile.toDouble(), 33.0);
    EXPECT_TRUE(s.written.isEmpty());
    EXPECT_EQ(saver.save(ids[2], loaded[2], typed[2]).status, RowSave::Status::RowGone);
    // A write the file refuses fails alone; the same saver writes the row once the file takes it.
    ours->exec(u"CREATE TRIGGER full BEFORE UPDATE ON AtlD30 BEGIN SELECT RAISE(ABORT, 'full'); END"_qs);
    EXPECT_THROW(saver.save(ids[3], loaded[3], typed[3]), Error);
    ours->exec(u"DROP TRIGGER full"_qs);
    s = saver.save(ids[3], loaded[3], typed[3]);
    EXPECT_EQ(s.status, RowSave::Status::Saved);
    EXPECT_EQ(s.written, QStringList{u"Oud"_qs});
    tx.commit();
    // Rows 1 and 4 hold our values, row 2 keeps the other program's 33, and row 3 stays deleted.
    EXPECT_EQ(rows(u"AtlD30"_qs, {u"Nommer"_qs, u"Oud"_qs}), (QStringList{u"1|22.0"_qs, u"2|33.0"_qs, u"4|25.0"_qs}));
}

// A table of more than 64 columns (a file with fields of its own added) has no room in the keys of
// the kept updates: a save of one set of fields never writes with the update of another.
TEST_F(TwoProgramsTest, ARowSaverOfAWideTableWritesEachRowsOwnChangedFields)
{
    auto theirs = connect();
    QStringList columns;
    // Counting from 0 up to and including 64 gives 65 columns, one more than 64 bits can tell
    // apart.
    for (int c = 0; c <= 64; ++c)
        columns << u"c%1 REAL"_qs.arg(c);
    theirs->exec(u"CREATE TABLE Wyd ("_qs + columns.join(u", "_qs) + u')');
    // c0 serves as the row's number, by which rowOf finds it; the columns not named here stay
    // NULL.
    for (int r = 1; r <= 3; ++r)
        theirs->exec(u"INSERT INTO Wyd (c0, c1, c64) VALUES (?, 0, 0)"_qs, {r});
    auto ours = connect();
    const auto rowOf = [&](int r) {
        return theirs->scalar(u"SELECT rowid FROM Wyd WHERE c0 = ?"_qs, {r}).toLongLong();
    };
    theirs->exec(u"UPDATE Wyd SET c64 = 9 WHERE c0 = 3"_qs);
    const QVariant loaded[2] = {0.0, 0.0};
    // Row 1 changes c1 alone and row 2 changes both fields, so an update wrongly shared between
    // them would show. Row 3 also changes both, but its c64 was loaded as 0 and is 9 on file,
    // which makes a conflict.
    const QVariant typed[3][2] = {{1.0, 0.0}, {2.0, 2.0}, {3.0, 3.0}};
    for (const bool inWrite : {false, true}) {
        SCOPED_TRACE(inWrite);
        // Empty in the first round, so the same steps run once without a surrounding write and
        // once inside one.
        std::optional<Transaction> tx;
        if (inWrite)
            tx.emplace(*ours);
        RowSaver saver(*ours, u"Wyd"_qs, {u"c1"_qs, u"c64"_qs});
        RowSave s = saver.save(rowOf(1), loaded, typed[0]);
        EXPECT_EQ(s.written, QStringList{u"c1"_qs});
        s = saver.save(rowOf(2), loaded, typed[1]);
        EXPECT_EQ(s.written, (QStringList{u"c1"_qs, u"c64"_qs}));
        s = saver.save(rowOf(3), loaded, typed[2]);
        EXPECT_EQ(s.status, RowSave::Status::Conflicts);
        if (tx)
            tx->commit();
        EXPECT_EQ(rows(u"Wyd"_qs, {u"c0"_qs, u"c1"_qs, u"c64"_qs}),
                  (QStringList{u"1.0|1.0|0.0"_qs, u"2.0|2.0|2.0"_qs, u"3.0|0.0|9.0"_qs}));
        // Puts rows 1 and 2 back to the loaded values for the second round. Row 3 was never
        // written and still has its 9.
        theirs->exec(u"UPDATE Wyd SET c1 = 0, c64 = 0 WHERE c0 < 3"_qs);
    }
}

TEST_F(TwoProgramsTest, AWriterKilledMidWriteLeavesTheFileAsItWas)
{
    // The child opens the file itself after the fork, because an SQLite connection must not be
    // carried across one.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Enough rows that pages reach the file itself before the end, so only the journal can undo them.
        auto db = Database::open(path);
        db->exec(u"PRAGMA cache_size = 5"_qs);
        Transaction tx(*db);
        db->exec(u"DELETE FROM AtlD30"_qs);
        for (int i = 0; i < 3000; ++i)
            db->exec(u"INSERT INTO AtlD20 VALUES (?, ?)"_qs, {i, QString(200, u'x')});
        ::kill(::getpid(), SIGKILL);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Death by signal shows that the child was stopped with its write open and did not reach its
    // normal exit.
    ASSERT_TRUE(WIFSIGNALED(status));
    // The journal left behind proves that there is something to undo; without it the checks below
    // would prove little.
    ASSERT_TRUE(QFileInfo::exists(path + u"-journal"_qs));

    auto db = connect();
    // The first read finds the leftover journal and rolls the file back before it answers.
    EXPECT_EQ(db->scalar(u"PRAGMA integrity_check"_qs).toString(), u"ok"_qs);
    addTeam(*db, u"After"_qs);
    EXPECT_FALSE(QFileInfo::exists(path + u"-journal"_qs));
    // The new team gets number 1, so none of the 3000 killed rows is left; Piet's deletion is
    // undone as well.
    EXPECT_EQ(rows(u"AtlD20"_qs, {u"Nommer"_qs, u"Naam"_qs}), QStringList{u"1|After"_qs});
    EXPECT_EQ(rows(u"AtlD30"_qs, {u"Naam"_qs}), QStringList{u"Piet"_qs});
}

TEST_F(TwoProgramsTest, AnIndexTheFileCannotTakeLeavesTheOthersMade)
{
    const schema::FileDef def{
        "Kvd00.mdb",
        {{"AtlD30", {{"Nommer", schema::Type::Integer}, {"SpanNo", schema::Type::Integer}}, {"SpanNo"}}},
        {}};
    // The first names a field the file does not have.
    const LookupIndex extra[] = {{"AtlD30_level", "AtlD30", "Uvlak"}, {"AtlD30_team", "AtlD30", "SpanNo, Nommer"}};
    auto db = connect();
    // False because one index could not be made, yet the key index and the second extra one must
    // both exist afterwards.
    EXPECT_FALSE(ensureKeyIndexes(*db, def, 250, extra));
    // The inner ORDER BY gives the names a fixed order to compare with.
    EXPECT_EQ(db->scalar(u"SELECT group_concat(name, ' ') FROM "
                         "(SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name)"_qs)
                  .toString(),
              u"AtlD30_key AtlD30_team"_qs);
    EXPECT_FALSE(db->inWrite());
}

TEST_F(TwoProgramsTest, AnOlderFileGetsItsLookupIndexWhenItCanAndWorksWithoutItWhenNot)
{
    const schema::FileDef def{
        "Kvd00.mdb",
        {{"AtlD30", {{"Nommer", schema::Type::Integer}, {"SpanNo", schema::Type::Integer}}, {"SpanNo"}},
         {"AtlD99", {{"Tnom", schema::Type::Integer}}, {"Tnom"}}},
        {}};
    // A program's own index, on an expression; one on a table the file lacks is passed over.
    const LookupIndex extra[] = {{"AtlD30_team", "AtlD30", "ROUND(IFNULL(SpanNo, 0)), Nommer"},
                                 {"AtlD99_x", "AtlD99", "Tnom"}};
    const auto indexes = [&](Database &db) {
        return db
            .scalar(u"SELECT group_concat(name, ' ') FROM "
                    "(SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name)"_qs)
            .toString();
    };
    auto ours = connect();
    auto other = connect();
    {
        // Another program writing: no wait beyond the short one, nothing changed, reads still work.
        Transaction theirs(*other);
        EXPECT_FALSE(ensureKeyIndexes(*ours, def, 20, extra));
        // With no indexes group_concat gives NULL, which reads as an empty string.
        EXPECT_EQ(indexes(*ours), QString());
        EXPECT_EQ(ours->scalar(u"SELECT Naam FROM AtlD30 WHERE SpanNo = 1"_qs).toString(), u"Piet");
    }
    ours->exec(u"INSERT INTO AtlD30 VALUES (2, 1, 'Anna', 'Smit', 11)"_qs);
    EXPECT_TRUE(ensureKeyIndexes(*ours, def, 250, extra)); // the table it lacks (AtlD99) is passed over
    EXPECT_EQ(indexes(*other), u"AtlD30_key AtlD30_team");
    EXPECT_TRUE(ensureKeyIndexes(*other, def, 250, extra)); // there already: no write
    // The condition repeats the indexed expression word for word, which SQLite requires before it
    // can use such an index. The answer must be right either way.
    EXPECT_EQ(ours->scalar(u"SELECT Nommer FROM AtlD30 WHERE ROUND(IFNULL(SpanNo, 0)) = 1 AND Nommer = 2"_qs).toInt(),
              2);
    EXPECT_EQ(rows(u"AtlD30"_qs, {u"Nommer"_qs, u"Naam"_qs}), (QStringList{u"1|Piet"_qs, u"2|Anna"_qs}));
}

TEST_F(TwoProgramsTest, AReadViewSharesOneLockAndNeverHidesAnotherProgramsCommitAfterIt)
{
    auto ours = connect();
    auto other = connect(20);
    {
        // The view keeps its shared lock between the reads below; without it each SELECT would
        // take and drop a lock of its own.
        const ReadTransaction view(*ours);
        EXPECT_EQ(ours->scalar(u"SELECT COUNT(*) FROM AtlD30"_qs).toInt(), 1);
        // While we read, another program cannot commit a change under us.
        EXPECT_THROW(addTeam(*other, u"Alpha"_qs), Error);
        EXPECT_EQ(ours->scalar(u"SELECT COUNT(*) FROM AtlD20"_qs).toInt(), 0);
        const ReadTransaction nested(*ours); // inside another read: nothing more
    }
    addTeam(*other, u"Beta"_qs);
    // The view has ended, so the commit succeeds and our next read sees it at once.
    EXPECT_EQ(ours->scalar(u"SELECT COUNT(*) FROM AtlD20"_qs).toInt(), 1);
    {
        Transaction write(*ours);
        // Still alive when the write commits, so a view inside a write must not get in the way of
        // that commit.
        const ReadTransaction inside(*ours); // inside a write: the write's view
        ours->exec(u"INSERT INTO AtlD20 VALUES (3, 'Gamma')"_qs);
        write.commit();
    }
    EXPECT_EQ(rows(u"AtlD20"_qs, {u"Naam"_qs}), (QStringList{u"Beta"_qs, u"Gamma"_qs}));
}

TEST(FieldTextTest, CutsOnWholeCharacters)
{
    const struct {
        QString text;
        int length;
        QString expected;
    } cases[] = {
        {u"Pretoria"_qs, 3, u"Pre"_qs},
        {u"Kaap"_qs, 10, u"Kaap"_qs},
        {u"Kaap"_qs, 0, QString()},
        {u"a\U0001F600b"_qs, 2, u"a"_qs}, // half an emoji is dropped
        {u"a\U0001F600b"_qs, 3, u"a\U0001F600"_qs},
        {u"Rene\u0301e"_qs, 4, u"Ren"_qs}, // e without its accent is not the letter typed
        {u"\U0001F1FF\U0001F1E6x"_qs, 3, QString()}, // a flag is one character of four units
    };
    for (const auto &c : cases)
        EXPECT_EQ(cutToLength(c.text, c.length), c.expected) << c.text.toStdString() << " " << c.length;
}

TEST(FieldTextTest, SameValueComparesAsStored)
{
    // NULL equals NULL but not the empty text. A number equals text that spells it, and 12.0
    // equals 12, while case and trailing letters make a difference.
    EXPECT_TRUE(sameValue(QVariant(), QVariant()));
    EXPECT_FALSE(sameValue(QVariant(), u""_qs));
    EXPECT_TRUE(sameValue(12, u"12"_qs));
    EXPECT_TRUE(sameValue(12.0, 12LL));
    EXPECT_FALSE(sameValue(u"Piet"_qs, u"piet"_qs));
    EXPECT_FALSE(sameValue(12, u"12a"_qs));
}
