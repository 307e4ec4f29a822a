/*
 * Checks the helpers that write table rows directly, without a recordset: RowInserter, rowCount,
 * removeRow, clearTable and ChangedFieldUpdates. Each test starts with three rows put in by a
 * RowInserter, changes them inside a transaction and compares the whole table, read back by path
 * after the commit.
 */
#include "common/db/stores/tablerows.h"
#include "common/testing/fixtures.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::db;

namespace {

class TableRowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.filePath(u"t.mdb"_qs);
        db = Database::create(path);
        db->exec(u"CREATE TABLE AtlD37 (Nommer INTEGER, Pres REAL, Plek INTEGER, Rk TEXT)"_qs);
        db->forgetLayout();
        Transaction tx(*db);
        RowInserter insert(*db, u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs, u"Plek"_qs, u"Rk"_qs});
        for (int n : {1001, 1002, 1003}) {
            // Positions count from 0 in the order of the names given above. For 1001 the row
            // becomes Pres 11, Plek 1.
            insert.bind(0, n);
            insert.bind(1, 10 + n % 10);
            insert.bind(2, n % 10);
            insert.bind(3, QVariant()); // stays Null
            insert.insert();
        }
        tx.commit();
    }
    // Rk's Null is spelled out because joining a Null with || would make the whole line Null.
    QStringList rows()
    {
        return test::queryRows(
            path,
            u"SELECT rowid || '|' || Nommer || '|' || Pres || '|' || Plek || '|' || IFNULL(Rk, 'null') "
            "FROM AtlD37 ORDER BY rowid"_qs);
    }
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<Database> db;
};

} // namespace

TEST_F(TableRowsTest, InsertsCountsAndRemovesRowsByTheTablesStoredName)
{
    EXPECT_EQ(rows(), (QStringList{u"1|1001|11.0|1|null"_qs, u"2|1002|12.0|2|null"_qs, u"3|1003|13.0|3|null"_qs}));
    // Names are matched as the file spells them.
    EXPECT_EQ(rowCount(*db, u"atld37"_qs), 3);
    Transaction tx(*db);
    EXPECT_EQ(removeRow(*db, u"ATLD37"_qs, 2), 1);
    EXPECT_EQ(removeRow(*db, u"AtlD37"_qs, 2), 0); // already gone
    tx.commit();
    EXPECT_EQ(rows(), (QStringList{u"1|1001|11.0|1|null"_qs, u"3|1003|13.0|3|null"_qs}));
    Transaction clear(*db);
    clearTable(*db, u"AtlD37"_qs);
    clear.commit();
    EXPECT_EQ(rowCount(*db, u"AtlD37"_qs), 0);
}

TEST_F(TableRowsTest, ChangedFieldsAreWrittenByTheirBitsAndAGoneRowIsSeen)
{
    ChangedFieldUpdates updates(*db, u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs, u"Plek"_qs, u"Rk"_qs});
    Transaction tx(*db);
    // Pres and Rk of row 2; Plek of row 3 through the same fields' statement as a second row would.
    for (const auto &[row, bits, values] : std::vector<std::tuple<long long, quint32, QVariantList>>{
             {2, 0b1010u, {9.5, u"R"_qs}}, {3, 0b0100u, {7}}, {1, 0b0100u, {8}}}) {
        // Bit n stands for field n of the list, counted from 0: 0b1010 sets bits 1 and 3, Pres and
        // Rk. The values follow in that order and the rowid is bound last.
        Statement &update = updates.update(bits);
        update.bindAll(values + QVariantList{row});
        update.step();
        // Rows 3 and 1 share the bits 0b0100, so the statement must be ready to be bound again.
        update.reset();
        EXPECT_EQ(db->changes(), 1) << row;
    }
    removeRow(*db, u"AtlD37"_qs, 3);
    EXPECT_TRUE(updates.exists(1));
    EXPECT_FALSE(updates.exists(3));
    tx.commit();
    EXPECT_EQ(rows(), (QStringList{u"1|1001|11.0|8|null"_qs, u"2|1002|9.5|2|R"_qs}));
}
