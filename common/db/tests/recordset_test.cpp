/*
 * Checks that a Recordset reads, moves through and writes the rows of a table, and that a
 * RowReader gives the same rows and cells for the same query. Each test starts on a new database
 * file holding four rows, queries or changes it through db, and compares what the recordset
 * reports with those rows. Tests of writes also read the table back by the file's path, past the
 * recordset, so that a change held only in memory would fail them.
 */
#include "common/db/fields.h"
#include "common/db/recordset.h"
#include "common/db/rowreader.h"
#include "common/testing/fixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::db;

namespace {

class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.filePath(u"t.mdb"_qs);
        db = Database::create(path);
        db->exec(u"CREATE TABLE AtlD30 (Nommer INTEGER, Naam TEXT, Van TEXT, Oud REAL)"_qs);
        db->forgetLayout();
        // The rows go in sorted neither by number nor by name, so stored order can't pass for a
        // sorted one. The lower-case "anna" tells the two ways of sorting apart: by character code
        // it would come last, after "Piet". Van starts as Null in all four rows.
        for (const auto &[nr, naam] : std::vector<std::pair<int, QString>>{
                 {3001, u"Piet"_qs}, {1002, u"anna"_qs}, {2001, u"Koos"_qs}, {1001, u"Bets"_qs}})
            db->exec(u"INSERT INTO AtlD30 (Nommer, Naam, Van, Oud) VALUES (?, ?, ?, ?)"_qs, {nr, naam, QVariant(), 12});
    }
    // Leaves the recordset past its last row, so a caller must move before reading a field again.
    QStringList names(Recordset &rs)
    {
        QStringList out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out << rs.text(u"naam"_qs);
        return out;
    }
    // Declared before db and so destroyed after it: the database object is gone by the time the
    // directory is removed.
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<Database> db;
};

} // namespace

TEST_F(RecordsetTest, StoredOrderOrderByAndKeyCondition)
{
    Recordset all(*db, Query(u"atld30"_qs));
    EXPECT_EQ(all.table(), u"AtlD30"_qs);
    EXPECT_EQ(names(all), (QStringList{u"Piet"_qs, u"anna"_qs, u"Koos"_qs, u"Bets"_qs}));
    EXPECT_EQ(all.recordCount(), 4);

    Recordset byName(*db, Query(u"AtlD30"_qs).orderedBy(u"Naam"_qs));
    EXPECT_EQ(names(byName), (QStringList{u"anna"_qs, u"Bets"_qs, u"Koos"_qs, u"Piet"_qs})); // without regard to case

    Recordset desc(*db, Query(u"AtlD30"_qs).orderedBy(u"Nommer"_qs, true));
    // Read without a move: a new recordset already stands on its first row, here the largest
    // number.
    EXPECT_EQ(desc.integer(u"Nommer"_qs), 3001);

    Recordset one(*db, Query(u"AtlD30"_qs).whereEq(u"Nommer"_qs, 2001));
    EXPECT_EQ(one.recordCount(), 1);
    EXPECT_EQ(one.text(u"NAAM"_qs), u"Koos"_qs);
}

TEST_F(RecordsetTest, MovingAndPositions)
{
    Recordset rs(*db, Query(u"AtlD30"_qs));
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.absolutePosition(), 0);
    rs.moveLast();
    EXPECT_EQ(rs.text(u"Naam"_qs), u"Bets"_qs);
    // One step past the last row there is no current row: the position becomes -1 and reading a
    // field throws instead of giving an empty value.
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.absolutePosition(), -1);
    EXPECT_THROW(rs.value(u"Naam"_qs), Error);
    // Moving back from past the end works without a requery.
    rs.moveLast();
    rs.movePrevious();
    EXPECT_EQ(rs.text(u"Naam"_qs), u"Koos"_qs);
    rs.moveFirst();
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    // Positions count from 0, so 1 is the second stored row, "anna".
    rs.setAbsolutePosition(1);
    EXPECT_EQ(rs.text(u"Naam"_qs), u"anna"_qs);
    const long long id = rs.rowId();
    rs.moveFirst();
    // The row id outlives the move away and finds the same row again.
    EXPECT_TRUE(rs.seekRowId(id));
    EXPECT_EQ(rs.text(u"Naam"_qs), u"anna"_qs);
    EXPECT_THROW(rs.value(u"NoSuchField"_qs), Error);
    EXPECT_THROW(Recordset(*db, Query(u"Missing"_qs)), Error);
}

TEST_F(RecordsetTest, NullStaysDistinctFromEmptyText)
{
    Recordset rs(*db, Query(u"AtlD30"_qs));
    EXPECT_TRUE(rs.isNull(u"Van"_qs));
    rs.edit();
    rs.setValue(u"Van"_qs, QString(u""_qs));
    rs.update();
    // After update() the recordset still stands on the edited row, so the new value is read
    // without moving.
    EXPECT_FALSE(rs.isNull(u"Van"_qs));
    EXPECT_EQ(rs.text(u"Van"_qs), QString());
    EXPECT_EQ(test::dumpTable(path, u"AtlD30"_qs, {u"Van"_qs}).first(), QString());
    // The second row was never written and must still hold Null.
    EXPECT_EQ(test::dumpTable(path, u"AtlD30"_qs, {u"Van"_qs}).at(1), u"<null>"_qs);
}

TEST_F(RecordsetTest, AddEditDeleteReachTheFile)
{
    // In this order the first row is 1001, "Bets", which is the last one stored.
    Recordset rs(*db, Query(u"AtlD30"_qs).orderedBy(u"Nommer"_qs));
    rs.moveFirst();
    rs.edit();
    rs.setValue(u"Naam"_qs, u"Bettie"_qs);
    rs.update();
    EXPECT_EQ(rs.text(u"Naam"_qs), u"Bettie"_qs);

    rs.addNew();
    rs.setValue(u"Nommer"_qs, 4001);
    rs.setValue(u"Naam"_qs, u"Sipho"_qs);
    rs.update();
    EXPECT_EQ(rs.recordCount(), 5);
    rs.moveLast();
    EXPECT_EQ(rs.text(u"Naam"_qs), u"Sipho"_qs); // added rows stand at the end until requery
    // A field not set between addNew() and update() is stored as Null.
    EXPECT_TRUE(rs.isNull(u"Oud"_qs));

    // Delete every row of team 1 in a loop the way the programs do.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (rs.integer(u"Nommer"_qs) / 1000 == 1)
            rs.remove();
    // Whole-number division makes 1001 and 1002 both team 1, so 5 - 2 = 3 rows stay. They are
    // neighbours in this order: if remove() itself moved on, the loop's moveNext() would skip 1002
    // and leave 4.
    EXPECT_EQ(rs.recordCount(), 3);
    // The file lists its rows as stored, not in the recordset's order by Nommer.
    EXPECT_EQ(test::dumpTable(path, u"AtlD30"_qs, {u"Nommer"_qs, u"Naam"_qs}),
              (QStringList{u"3001|Piet"_qs, u"2001|Koos"_qs, u"4001|Sipho"_qs}));
}

TEST_F(RecordsetTest, ARequeryAfterADeleteStandsOnTheFirstRowAgain)
{
    Recordset rs(*db, Query(u"AtlD30"_qs).orderedBy(u"Nommer"_qs));
    rs.moveFirst();
    rs.moveNext();
    rs.remove(); // anna
    rs.requery();
    // Read on at once, as a loop over the fresh rows does, without moving first.
    EXPECT_EQ(rs.text(u"Naam"_qs), u"Bets"_qs);
    rs.moveNext();
    EXPECT_EQ(rs.text(u"Naam"_qs), u"Koos"_qs);
    EXPECT_EQ(rs.recordCount(), 3);
}

TEST_F(RecordsetTest, AWriteToARowDeletedElsewhereFails)
{
    Recordset rs(*db, Query(u"AtlD30"_qs));
    // Deleted past the recordset, which was filled before and still stands on row 3001.
    db->exec(u"DELETE FROM AtlD30 WHERE Nommer = 3001"_qs);
    rs.edit();
    rs.setValue(u"Naam"_qs, u"x"_qs);
    EXPECT_THROW(rs.update(), Error);
    rs.cancelUpdate();
    // A delete that finds no row must throw as well, not pass as done.
    EXPECT_THROW(rs.remove(), Error);
}

TEST_F(RecordsetTest, TransactionsRollBackUnlessCommitted)
{
    {
        // Leaving the block without commit() undoes both removals, so four rows are counted below.
        Transaction tx(*db);
        Recordset rs(*db, Query(u"AtlD30"_qs));
        rs.remove();
        rs.moveNext();
        rs.remove();
        // no commit: a failure part-way leaves the file as it was
    }
    EXPECT_EQ(test::dumpTable(path, u"AtlD30"_qs, {u"Nommer"_qs}).size(), 4);
    {
        Transaction outer(*db);
        {
            // The inner transaction undoes only its own delete when it ends uncommitted: 1001
            // stays, while the outer commit still removes 1002.
            Transaction inner(*db);
            db->exec(u"DELETE FROM AtlD30 WHERE Nommer = 1001"_qs);
        }
        db->exec(u"DELETE FROM AtlD30 WHERE Nommer = 1002"_qs);
        outer.commit();
    }
    EXPECT_EQ(test::dumpTable(path, u"AtlD30"_qs, {u"Nommer"_qs}), (QStringList{u"3001"_qs, u"2001"_qs, u"1001"_qs}));
}

TEST_F(RecordsetTest, TextInANumberFieldIsKeptAndReadAsZero)
{
    // The engine keeps text that it can't turn into a number, even in a REAL column.
    db->exec(u"UPDATE AtlD30 SET Oud = 'abc' WHERE Nommer = 3001"_qs);
    Recordset rs(*db, Query(u"AtlD30"_qs));
    EXPECT_EQ(rs.text(u"Oud"_qs), u"abc"_qs);
    EXPECT_EQ(rs.number(u"Oud"_qs), 0);
}

TEST_F(RecordsetTest, WholeNumbersAreStoredWholeInTextAndNumberFields)
{
    // A number given to a text field is stored as its own text, and a whole number past a double's
    // precision keeps every digit.
    const struct {
        // Goes into both the text and the number field, and `stored` is what the file then holds
        // as Van|Nommer. The last case is 2^53 + 1, which a double would round to
        // 9007199254740992.
        QVariant given;
        const char *stored;
    } cases[] = {
        {QVariant(int(12)), "12|12"},
        {QVariant(qlonglong(4001)), "4001|4001"},
        {QVariant(12.5), "12.5|12.5"},
        {QVariant(qlonglong(9007199254740993LL)), "9007199254740993|9007199254740993"},
    };
    for (const auto &c : cases) {
        // The row is found by name because each round overwrites its number: 3001 is gone after
        // the first.
        db->exec(u"UPDATE AtlD30 SET Van = ?, Nommer = ? WHERE Naam = 'Piet'"_qs, {c.given, c.given});
        EXPECT_EQ(test::queryRows(path, u"SELECT Van, Nommer FROM AtlD30 WHERE Naam = 'Piet'"_qs),
                  QStringList{QString::fromLatin1(c.stored)})
            << c.given.typeName();
        Recordset rs(*db, Query(u"AtlD30"_qs).whereEq(u"Naam"_qs, u"Piet"_qs));
        EXPECT_EQ(rs.text(u"Van"_qs), QString::fromLatin1(c.stored).section(u'|', 0, 0)) << c.given.typeName();
    }
}

TEST_F(RecordsetTest, BlankFieldsTakeTheirDefaults)
{
    // Stored values as the recordset hands them over: Null, blanks, numbers, text with a leading number.
    const struct {
        QVariant stored;
        bool blank;
        // What numberOr gives with -1 to fall back on. Blanks take the -1, but "abc" is not blank
        // and reads as 0.
        double number;
    } cases[] = {
        {QVariant(), true, -1}, {u""_qs, true, -1},   {u"  "_qs, true, -1},       {0, false, 0},
        {12.5, false, 12.5},    {u" 7"_qs, false, 7}, {u"12 jaar"_qs, false, 12}, {u"abc"_qs, false, 0},
    };
    for (const auto &c : cases) {
        db->exec(u"UPDATE AtlD30 SET Van = ? WHERE Nommer = 3001"_qs, {c.stored});
        Recordset rs(*db, Query(u"AtlD30"_qs).whereEq(u"Nommer"_qs, 3001));
        const QVariant v = rs.value(u"Van"_qs);
        const QString name = c.stored.toString();
        EXPECT_EQ(isBlank(v), c.blank) << name.toStdString();
        EXPECT_EQ(numberOr(v, -1), c.number) << name.toStdString();
        EXPECT_EQ(blankOr(v, u"-"_qs), c.blank ? u"-"_qs : v.toString()) << name.toStdString();
    }
}

TEST_F(RecordsetTest, ARowReaderGivesTheRecordsetsRowsAndCells)
{
    // Every kind of cell in every column, and names that sort differently with and without case.
    db->exec(u"UPDATE AtlD30 SET Van = 'Smit', Oud = 'abc' WHERE Nommer = 3001"_qs);
    db->exec(u"UPDATE AtlD30 SET Van = '', Oud = 11.5 WHERE Nommer = 1002"_qs);
    db->exec(
        u"INSERT INTO AtlD30 (Nommer, Naam, Van, Oud) VALUES ('x7', 'BETS', x'00ff', NULL), (NULL, 'anna', 42, 0)"_qs);
    using Kind = RowReader::Kind;
    // Neither the table's order nor its spelling: the reader's cell index is the place in this
    // list, so 0 is Oud although that is the table's last column.
    const QStringList fields{u"Oud"_qs, u"naam"_qs, u"Van"_qs, u"Nommer"_qs};
    for (const Query &q : {Query(u"atld30"_qs), Query(u"AtlD30"_qs).orderedBy(u"Naam"_qs).orderedBy(u"Nommer"_qs, true),
                           Query(u"AtlD30"_qs).whereEq(u"Oud"_qs, 12)}) {
        Recordset rs(*db, q);
        RowReader r(*db, q, fields);
        rs.moveFirst();
        // The reader needs next() to reach its first row, while the recordset already stands on
        // its own; from there they advance together.
        for (; r.next(); rs.moveNext()) {
            ASSERT_FALSE(rs.eof());
            EXPECT_EQ(r.rowId(), rs.rowId());
            for (int f = 0; f < fields.size(); ++f) {
                const QVariant v = rs.value(fields[f]);
                EXPECT_EQ(r.value(f), v) << f;
                EXPECT_EQ(r.text(f), rs.text(fields[f])) << f;
                const Kind kind = r.kind(f);
                // Compared as two truths, so a wrong kind fails in either direction.
                EXPECT_EQ(kind == Kind::Null, !v.isValid()) << f;
                if (kind == Kind::Integer) {
                    EXPECT_EQ(r.integer(f), v.toLongLong());
                }
                if (kind == Kind::Real) {
                    EXPECT_EQ(r.real(f), v.toDouble());
                }
                EXPECT_EQ(kind == Kind::Text, v.typeId() == QMetaType::QString) << f;
                EXPECT_EQ(kind == Kind::Other, v.typeId() == QMetaType::QByteArray) << f;
            }
        }
        // Catches a reader that stops early; the check at the top of the loop catches one that
        // gives too many rows.
        EXPECT_TRUE(rs.eof());
    }

    // Gives the kind of error the constructor throws, or nothing when it succeeds, which then
    // fails the comparison. No row is read, so the names must be checked on construction.
    const auto kindOf = [&](const QString &table, const QStringList &names) -> std::optional<ErrorKind> {
        try {
            RowReader r(*db, Query(table), names);
        } catch (const Error &e) {
            return e.kind();
        }
        return std::nullopt;
    };
    EXPECT_EQ(kindOf(u"AtlD99"_qs, {u"Naam"_qs}), ErrorKind::TableMissing);
    EXPECT_EQ(kindOf(u"AtlD30"_qs, {u"Naam"_qs, u"Bnom"_qs}), ErrorKind::FieldMissing);
}
