/*
 * Checks how rows of AtlD30 turn into AthleteRow values, using two inserted rows in a temporary
 * meeting file. The same second row is read once as part of the whole table and once at the
 * cursor, and both results must meet the same expectations.
 */
#include "common/meet/athleterow.h"

#include "common/db/recordset.h"
#include "common/testing/fixtures.h"

#include <gtest/gtest.h>

using namespace dovrin;
using dovrin::meet::AthleteRow;

namespace {

// Rows that differ in every field: each field comes from its own column, whether the rows are read
// together or one at a time, and a blank number stays apart from 0.
TEST(AthleteRow, ReadsEachFieldFromItsColumn)
{
    test::TempProgramFolder folder;
    std::unique_ptr<db::Database> meeting = folder.open(u"Kvd00.mdb"_qs);
    meeting->exec(u"INSERT INTO AtlD30 (Nommer, SpanNo, Span, Bnom, Naam, Van, SM, Oud, Noud, GJaar, ID) VALUES "
                  "(3, 5, '7004', '117', 'Anna', 'Botha', 'M', 14, '13', 2012, 'A1'), "
                  "(NULL, 7.5, '', ' ', 'Piet', 'Smit', 'S', '12abc', NULL, 0, NULL)"_qs);
    db::Recordset rs(*meeting, db::Query(u"AtlD30"_qs));
    const std::vector<AthleteRow> rows = meet::readAthleteRows(&rs);
    ASSERT_EQ(rows.size(), 2u);
    rs.moveFirst();
    rs.moveNext();
    // readAthleteRow takes the row the recordset stands on, so the cursor is first put back to the
    // start and moved on by one.
    const AthleteRow second = meet::readAthleteRow(rs);
    const long long firstId = meeting->scalar(u"SELECT MIN(rowid) FROM AtlD30"_qs).toLongLong();

    const AthleteRow &a = rows[0];
    EXPECT_EQ(a.rowId, firstId);
    EXPECT_EQ((std::vector<double>{a.Nommer.value(), a.SpanNo.value(), a.Oud.value(), a.GJaar.value()}),
              (std::vector<double>{3, 5, 14, 2012}));
    EXPECT_EQ((QStringList{a.Span, a.Bnom, a.Naam, a.Van, a.SM, a.Noud, a.ID}),
              (QStringList{u"7004"_qs, u"117"_qs, u"Anna"_qs, u"Botha"_qs, u"M"_qs, u"13"_qs, u"A1"_qs}));

    for (const AthleteRow *b : {&rows[1], &second}) {
        EXPECT_EQ(b->rowId, firstId + 1);
        EXPECT_TRUE(b->Nommer.isBlank());
        EXPECT_DOUBLE_EQ(b->SpanNo.value(), 7.5);
        EXPECT_DOUBLE_EQ(b->Oud.value(), 12);
        // For '12abc' value() takes the leading digits, 12, while strictValue() refuses text that
        // is not wholly a number and gives 0.
        EXPECT_DOUBLE_EQ(b->Oud.strictValue(), 0);
        EXPECT_FALSE(b->GJaar.isBlank());
        // Qt compares a null and an empty QString as equal, so this accepts either for the NULL
        // and '' cells. The single space in Bnom must survive untrimmed.
        EXPECT_EQ((QStringList{b->Span, b->Bnom, b->Naam, b->Van, b->SM, b->Noud, b->ID}),
                  (QStringList{QString(), u" "_qs, u"Piet"_qs, u"Smit"_qs, u"S"_qs, QString(), QString()}));
    }
}

} // namespace
