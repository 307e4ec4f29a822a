/*
 * Checks that entry rows of the athlete table AtlD37 and the relay table AtlD28 read the same
 * through a recordset and through a row reader, and that a newly added row starts without a
 * result. The fixture opens a temporary meeting file, and readBoth runs both ways of reading over
 * one table so that the tests can compare them with the same expected values. The last test checks
 * StoredNumber by itself, without a database.
 */
#include "common/meet/entryrow.h"

#include "common/db/recordset.h"
#include "common/db/rowreader.h"
#include "common/testing/fixtures.h"

#include <gtest/gtest.h>

using namespace dovrin;
using dovrin::db::StoredNumber;
using dovrin::meet::EntryRow;

namespace {

class EntryRowTest : public ::testing::Test {
protected:
    // Declared before the database because members are destroyed in reverse order: the database
    // closes before its folder goes.
    test::TempProgramFolder m_folder;
    std::unique_ptr<db::Database> m_meeting = m_folder.open(u"Kvd00.mdb"_qs);

    /// The table's rows read through a recordset and through a row reader.
    std::pair<std::vector<EntryRow>, std::vector<EntryRow>> readBoth(const QString &table)
    {
        db::Recordset rs(*m_meeting, db::Query(table));
        std::vector<EntryRow> byRecordset = meet::readEntryRows(&rs);
        const bool withWind = table == u"AtlD37"_qs;
        // The field list and readEntryRow must get the same withWind flag, since the flag decides
        // whether Wind is among the fields that are read.
        db::RowReader rows(*m_meeting, db::Query(table), meet::entryRowFields(withWind));
        std::vector<EntryRow> byReader;
        while (rows.next())
            byReader.push_back(meet::readEntryRow(rows, withWind));
        return {byRecordset, byReader};
    }
};

// Checks the three views of a stored number together; `where` names the cell, table and cursor,
// because the same line runs for many combinations.
void expectNumber(const StoredNumber &n, bool blank, double value, double strict, const std::string &where)
{
    EXPECT_EQ(n.isBlank(), blank) << where;
    EXPECT_DOUBLE_EQ(n.value(), value) << where;
    EXPECT_DOUBLE_EQ(n.strictValue(), strict) << where;
}

// Every numeric field of a row holds the same stored cell; both cursors read it alike.
TEST_F(EntryRowTest, KeepsABlankApartFromZeroAndTheFraction)
{
    // `sql` is pasted into the statement as a literal, so its quotes decide whether the cell is
    // stored from a number or from a text.
    struct Cell {
        const char *sql;
        bool blank;
        double value, strict;
    };
    // Texts of blanks or of nothing count as blank, but 'x' does not, although both its values are
    // 0. A comma ends the number: '1,5' gives 1, and strictly 0. The literal 9e999 is too large
    // for a double and must read as 0 without being blank.
    const Cell cells[] = {
        {"NULL", true, 0, 0}, {"0", false, 0, 0},     {"5012.6", false, 5012.6, 5012.6}, {"-3", false, -3, -3},
        {"'  '", true, 0, 0}, {"''", true, 0, 0},     {"'12abc'", false, 12, 0},         {"'1,5'", false, 1, 0},
        {"'x'", false, 0, 0}, {"9e999", false, 0, 0}, // an infinity
    };
    const QString numbers = u"Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Tvw, PB2"_qs;
    for (const Cell &c : cells) {
        const QString v = QString::fromLatin1(c.sql);
        for (const QString &table : {u"AtlD37"_qs, u"AtlD28"_qs}) {
            // Emptied first so that the table holds just the row for this cell; the size check
            // below relies on it.
            m_meeting->exec(u"DELETE FROM "_qs + table);
            // The 11 in QStringList(11, v) must equal the number of names in `numbers`, or the
            // insert has more or fewer values than columns.
            m_meeting->exec(u"INSERT INTO %1 (%2) VALUES (%3)"_qs.arg(table, numbers, QStringList(11, v).join(u", ")));
            const auto [byRecordset, byReader] = readBoth(table);
            for (const auto &[rows, cursor] : {std::pair{&byRecordset, "recordset"}, std::pair{&byReader, "reader"}}) {
                ASSERT_EQ(rows->size(), 1u);
                const EntryRow &r = rows->front();
                const std::string where = std::string(c.sql) + " " + table.toStdString() + " " + cursor;
                // Wind is left out of this list because a relay row has none, and the loop runs
                // over both tables.
                for (const StoredNumber *n : {&r.Nommer, &r.Tnom, &r.Uvlak, &r.Been, &r.Baan, &r.Pres, &r.Plek, &r.Pnt,
                                              &r.Tpnt, &r.Tvw, &r.PB2})
                    expectNumber(*n, c.blank, c.value, c.strict, where);
            }
        }
    }
}

// Rows that differ in every field: each field comes from its own column, in either cursor, and a relay
// row has no wind.
TEST_F(EntryRowTest, ReadsEachFieldFromItsColumn)
{
    const QString fields = u"Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Tvw, Rk, PB1, PB2"_qs;
    m_meeting->exec(
        u"INSERT INTO AtlD37 (%1, Wind) VALUES (5012, 101, 2, 3, 4, 12.5, 6, 7, 8, 9, 'A', '12.9', 12.9, 1.5)"_qs.arg(
            fields));
    m_meeting->exec(
        u"INSERT INTO AtlD28 (%1) VALUES (7, 301, 5, 1, 2, 48.5, 3, 4, 5, 6, 'B', '49', 49.1)"_qs.arg(fields));
    for (const QString &table : {u"AtlD37"_qs, u"AtlD28"_qs}) {
        const bool athletes = table == u"AtlD37"_qs;
        const auto [byRecordset, byReader] = readBoth(table);
        for (const std::vector<EntryRow> *rows : {&byRecordset, &byReader}) {
            ASSERT_EQ(rows->size(), 1u);
            const EntryRow &r = rows->front();
            const long long rowId = m_meeting->scalar(u"SELECT rowid FROM "_qs + table).toLongLong();
            EXPECT_EQ(r.rowId, rowId);
            // The order here must follow the order of the `read` list below. Wind, Rk and PB1 are
            // not in it and are checked separately.
            const std::vector<double> expected = athletes
                ? std::vector<double>{5012, 101, 2, 3, 4, 12.5, 6, 7, 8, 9, 12.9}
                : std::vector<double>{7, 301, 5, 1, 2, 48.5, 3, 4, 5, 6, 49.1};
            const std::vector<double> read{r.Nommer.value(), r.Tnom.value(), r.Uvlak.value(), r.Been.value(),
                                           r.Baan.value(),   r.Pres.value(), r.Plek.value(),  r.Pnt.value(),
                                           r.Tpnt.value(),   r.Tvw.value(),  r.PB2.value()};
            EXPECT_EQ(read, expected) << table.toStdString();
            EXPECT_EQ(r.Rk, athletes ? u"A"_qs : u"B"_qs);
            // PB1 is text and PB2 a number, so the same best performance is compared as '12.9'
            // here and as 12.9 in the list above.
            EXPECT_EQ(r.PB1, athletes ? u"12.9"_qs : u"49"_qs);
            EXPECT_EQ(r.Wind.isBlank(), !athletes);
            EXPECT_DOUBLE_EQ(r.Wind.value(), athletes ? 1.5 : 0);
        }
    }
}

// A row added for an entry holds no result yet: noughts, no record mark, "0" for no best performance,
// and a wind of nought only where the table has one.
TEST_F(EntryRowTest, ANewRowHoldsNoResult)
{
    for (const QString &table : {u"AtlD37"_qs, u"AtlD28"_qs}) {
        const bool athletes = table == u"AtlD37"_qs;
        {
            // The inner block ends the recordset's life before dumpTable reads the same file.
            db::Recordset rs(*m_meeting, db::Query(table));
            meet::addNewEntryRow(rs, athletes);
            // The two key fields are set between adding the row and update(), so what the dump
            // shows in the other fields comes from addNewEntryRow.
            rs.setValue(db::col::Nommer, 5012);
            rs.setValue(db::col::Tnom, 101);
            rs.update();
        }
        // The checks below go by position: 0 and 1 are the keys, 2 to 8 the numbers, 9 is Rk, 10
        // is PB1 and 11, for athletes, is Wind.
        QStringList fields{u"Nommer"_qs, u"Tnom"_qs, u"Been"_qs, u"Baan"_qs, u"Pres"_qs, u"Plek"_qs,
                           u"Pnt"_qs,    u"Tpnt"_qs, u"PB2"_qs,  u"Rk"_qs,   u"PB1"_qs};
        if (athletes)
            fields << u"Wind"_qs;
        const QStringList dumped = test::dumpTable(m_folder.file(u"Kvd00.mdb"_qs), table, fields);
        ASSERT_EQ(dumped.size(), 1) << table.toStdString();
        const QStringList cells = dumped.front().split(u'|');
        ASSERT_EQ(cells.size(), fields.size());
        EXPECT_EQ(cells.mid(0, 2), (QStringList{u"5012"_qs, u"101"_qs}));
        // An empty cell would also convert to 0, so the test for text in the cell is what tells a
        // stored nought from NULL. Comparing as numbers accepts both '0' and '0.0'.
        for (int i = 2; i < 9; ++i)
            EXPECT_TRUE(!cells[i].isEmpty() && cells[i].toDouble() == 0)
                << table.toStdString() << " " << fields[i].toStdString() << " " << cells[i].toStdString();
        EXPECT_EQ(cells[9], QString()) << table.toStdString();
        EXPECT_EQ(cells[10], u"0"_qs) << table.toStdString();
        if (athletes) {
            EXPECT_TRUE(!cells[11].isEmpty() && cells[11].toDouble() == 0) << cells[11].toStdString();
        }
    }
}

// A text cell that is wholly a number, as a file with untyped columns may hold it, is that number.
TEST(StoredNumber, ATextThatIsWhollyANumberIsThatNumber)
{
    // Surrounding blanks, a plus sign and an exponent (75e-1 is 7.5) are all part of a whole
    // number, so strictValue() agrees with value() here, unlike for '12abc'.
    for (const char *text : {" 7.5 ", "7.5", "+7.5", "75e-1"}) {
        const StoredNumber n = StoredNumber::of(QVariant(QString::fromLatin1(text)));
        EXPECT_FALSE(n.isBlank()) << text;
        EXPECT_DOUBLE_EQ(n.value(), 7.5) << text;
        EXPECT_DOUBLE_EQ(n.strictValue(), 7.5) << text;
    }
}

} // namespace
