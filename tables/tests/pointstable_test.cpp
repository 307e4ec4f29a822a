// Loading the catalogue into the points table, and the start-up data.
#include "tables/domain/meetdata.h"
#include "tables/domain/pointstable.h"

#include "common/db/recordset.h"
#include "common/testing/fixtures.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace dovrin;
using namespace dovrin::tables;

namespace {

/// The program folder's catalogues emptied, for rows of a test's own.
class Catalogue : public ::testing::Test {
protected:
    // The shipped files already hold rows, so the four tables are emptied before each test;
    // otherwise the exact counts and orders expected below would mix with catalogue data.
    void SetUp() override
    {
        events = folder.open(u"Kvd11.mdb"_qs);
        own = folder.open(u"Kvd06.mdb"_qs);
        for (const char16_t *table : {u"AtlD10", u"AtlD11"})
            events->exec(u"DELETE FROM "_qs + QString::fromUtf16(table));
        for (const char16_t *table : {u"AtlD18", u"AtlD19"})
            own->exec(u"DELETE FROM "_qs + QString::fromUtf16(table));
    }
    // Adds one definition row. The table name is joined into the statement because a placeholder
    // can stand for a value but not for a table. The bound list puts amp before ka, following the
    // columns and not the parameters. Std, Reg, KB, KC and KD are fixed, so tests can expect 12.5,
    // 4, 400, 380 and 4.2.
    void definition(db::Database &db, const QString &table, int number, const QString &besk, int age, const QString &sm,
                    const QString &ka = u"1.1"_qs, const QString &amp = u"J"_qs)
    {
        db.exec(
            u"INSERT INTO "_qs + table
                + u" (Nommer, Besk, Oud, SM, Std, Reg, Tipe, Nota, Amp, KA, KB, KC, KD) VALUES (?, ?, ?, ?, '12.5', 4, 1, 'n', ?, ?, '400', '380', '4.2')"_qs,
            {number, besk, age, sm, amp, ka});
    }
    // Adds one event type with Reg 0.24 and H2000m 7. The heights between are not written, which
    // the test on blank heights relies on.
    void type(const QString &nom, const QString &bska, double h1000 = 0)
    {
        events->exec(
            u"INSERT INTO AtlD11 (Nom, Bska, Bske, Ita, Ite, Reg, Tipe, H1000m, H2000m) VALUES (?, ?, 'e', 'ita', 'ite', 0.24, 1, ?, 7)"_qs,
            {nom, bska, h1000});
    }
    PointsTable load() { return loadTableRows(*events, *own); }

    // Declared before the databases: members are destroyed in reverse order, so both connections
    // go first and the folder last.
    test::TempProgramFolder folder;
    std::unique_ptr<db::Database> events, own;
};

QStringList column(const PointsTable &table, int col)
{
    QStringList out;
    for (const PointsTableRow &r : table)
        out << cellText(r.col[size_t(col)]);
    return out;
}

} // namespace

// Names sort as text. Number 6 leads with age 11; at age 12 M comes before S and "10" before "3",
// giving 8, 7, 5. The own rows follow as inserted, so 2902 with age 6 stays ahead of 2901 with age
// 5.
TEST_F(Catalogue, OfficialRowsByAgeGenderNameThenOwnRowsInStoredOrder)
{
    type(u"3"_qs, u"100m"_qs, 0.5);
    definition(*events, u"AtlD10"_qs, 5, u"3"_qs, 12, u"S"_qs);
    definition(*events, u"AtlD10"_qs, 6, u"3"_qs, 11, u"S"_qs);
    definition(*events, u"AtlD10"_qs, 7, u"3"_qs, 12, u"M"_qs);
    definition(*events, u"AtlD10"_qs, 8, u"10"_qs, 12, u"M"_qs);
    definition(*own, u"AtlD19"_qs, 2902, u"65"_qs, 6, u"S"_qs, u""_qs, u"N"_qs);
    definition(*own, u"AtlD19"_qs, 2901, u"65"_qs, 5, u"S"_qs, u""_qs, u"N"_qs);

    const PointsTable table = load();
    EXPECT_EQ(column(table, PtNommer), (QStringList{u"6"_qs, u"8"_qs, u"7"_qs, u"5"_qs, u"2902"_qs, u"2901"_qs}));
    // The joined type fills 13 .. 28 of its definitions; a definition without a type keeps them empty.
    const PointsTableRow &joined = table[0];
    EXPECT_EQ(cellText(joined.col[PtIte]), u"ite"_qs);
    EXPECT_EQ(cellText(joined.col[PtIta]), u"ita"_qs);
    EXPECT_EQ(cellText(joined.col[PtBske]), u"e"_qs);
    EXPECT_EQ(cellText(joined.col[PtBska]), u"100m"_qs);
    EXPECT_EQ(cellText(joined.col[PtHandReg]), u"0.24"_qs);
    EXPECT_EQ(cellText(joined.col[PtH1000]), u"0.5"_qs);
    // The heights run from 1000 m in steps of 100, so offset 10 is H2000m, which type() sets to 7.
    EXPECT_EQ(cellText(joined.col[PtH1000 + 10]), u"7"_qs);
    EXPECT_EQ(cellText(joined.col[PtT]), u"4"_qs);
    EXPECT_EQ(cellText(joined.col[PtStd]), u"12.5"_qs);
    EXPECT_EQ(cellText(joined.col[PtCrv]), u"1.1"_qs);
    EXPECT_EQ(cellText(joined.col[PtB]), u"4.2"_qs);
    EXPECT_TRUE(cellText(table[1].col[PtIta]).isEmpty());
    // Own rows fill columns 0 to 11 only.
    const PointsTableRow &ownRow = table[4];
    EXPECT_EQ(cellText(ownRow.col[PtAmp]), u"N"_qs);
    for (int c = PtT; c < kPointsColumns; ++c)
        EXPECT_TRUE(cellText(ownRow.col[size_t(c)]).isEmpty()) << c;
}

// An empty KA and the one-character "5" zero the four shape columns, while "15" passes. The
// default "1.1" passes too although it is less than 5, so the length of the text decides and not
// its value.
TEST_F(Catalogue, ShortShapeMeansNoTableButKeepsTheReference)
{
    definition(*events, u"AtlD10"_qs, 1, u"3"_qs, 12, u"S"_qs, u""_qs);
    definition(*events, u"AtlD10"_qs, 2, u"3"_qs, 13, u"S"_qs, u"5"_qs);
    definition(*events, u"AtlD10"_qs, 3, u"3"_qs, 14, u"S"_qs, u"15"_qs);
    const PointsTable table = load();
    ASSERT_EQ(table.size(), 3u);
    for (int r : {0, 1}) {
        EXPECT_EQ(cellText(table[size_t(r)].col[PtStd]), u"12.5"_qs);
        for (int c = PtCrv; c <= PtB; ++c)
            EXPECT_EQ(cellText(table[size_t(r)].col[size_t(c)]), u"0"_qs);
    }
    EXPECT_EQ(cellText(table[2].col[PtCrv]), u"15"_qs);
    EXPECT_EQ(cellText(table[2].col[PtTop]), u"400"_qs);
}

TEST_F(Catalogue, FirstTypeOfANameIsJoinedAndNamesCompareExactly)
{
    type(u"a"_qs, u"first"_qs);
    type(u"a"_qs, u"second"_qs);
    definition(*events, u"AtlD10"_qs, 1, u"a"_qs, 12, u"S"_qs);
    definition(*events, u"AtlD10"_qs, 2, u"A"_qs, 13, u"S"_qs);
    const PointsTable table = load();
    EXPECT_EQ(cellText(table[0].col[PtBska]), u"first"_qs);
    // Had the second type doubled the first definition, row 1 would read "second"; the empty cell
    // therefore shows both the exact comparison and the single join.
    EXPECT_TRUE(cellText(table[1].col[PtBska]).isEmpty());
}

TEST_F(Catalogue, NumberZeroIsPassedOverAndEmptyTablesGiveNoRows)
{
    EXPECT_TRUE(load().empty());
    definition(*own, u"AtlD19"_qs, 2901, u"65"_qs, 6, u"S"_qs, u""_qs, u"N"_qs);
    EXPECT_EQ(load().size(), 1u); // own rows without any official ones
    definition(*events, u"AtlD10"_qs, 1, u"3"_qs, 10, u"S"_qs);
    definition(*events, u"AtlD10"_qs, 0, u"3"_qs, 11, u"S"_qs);
    events->exec(u"INSERT INTO AtlD10 (Besk, Oud, SM) VALUES ('3', 11, 'M')"_qs);
    definition(*events, u"AtlD10"_qs, 3, u"3"_qs, 12, u"S"_qs);
    EXPECT_EQ(column(load(), PtNommer), (QStringList{u"1"_qs, u"3"_qs, u"2901"_qs}));
    // A number the file holds as a fraction is a number; a text that reads as none is not.
    definition(*own, u"AtlD19"_qs, 0, u"65"_qs, 7, u"S"_qs, u""_qs, u"N"_qs);
    // definition() takes an int, so the fraction is written afterwards; the age finds the row.
    own->exec(u"UPDATE AtlD19 SET Nommer = 2902.5 WHERE Oud = 7"_qs);
    definition(*own, u"AtlD19"_qs, 0, u"65"_qs, 8, u"S"_qs, u""_qs, u"N"_qs);
    own->exec(u"UPDATE AtlD19 SET Nommer = 'geen' WHERE Oud = 8"_qs);
    // The row of age 8 is missing because its number is the word geen, while 2902.5 keeps the row
    // of age 7.
    EXPECT_EQ(column(load(), PtOud), (QStringList{u"10"_qs, u"12"_qs, u"6"_qs, u"7"_qs}));
}

// The 4100 rows share one name and just 20 pairs of age and gender, so 205 rows tie on each set of
// sort keys; ties must not merge or drop rows.
TEST_F(Catalogue, NoRowLimit)
{
    {
        db::Transaction tx(*events);
        for (int i = 1; i <= 4100; ++i)
            definition(*events, u"AtlD10"_qs, i, u"3"_qs, 6 + i % 20, i % 2 ? u"S"_qs : u"M"_qs);
        tx.commit();
    }
    EXPECT_EQ(load().size(), 4100u);
}

TEST_F(Catalogue, EventTypesKeepBlankHeightsApartFromZero)
{
    type(u"3"_qs, u"100m"_qs, 0);
    events->exec(u"INSERT INTO AtlD11 (Nom, Ita, Tipe, H1500m) VALUES ('12', 'Stap', 10, 2.5)"_qs);
    const std::vector<meet::EventType> types = loadEventTypes(*events);
    ASSERT_EQ(types.size(), 2u);
    EXPECT_EQ(types[0].Nom, 3);
    EXPECT_EQ(types[0].Tipe, 1);
    // An empty optional is unequal to 0.0, so this passes on a stored zero but not on a blank.
    EXPECT_EQ(types[0].altitudeSeconds[0], 0.0);
    EXPECT_EQ(types[0].altitudeSeconds[1], std::nullopt);
    EXPECT_EQ(types[0].altitudeSeconds[10], 7.0);
    EXPECT_EQ(types[1].Tipe, 10);
    EXPECT_EQ(types[1].altitudeSeconds[5], 2.5);
    EXPECT_EQ(types[1].altitudeSeconds[10], std::nullopt);
}

TEST(MeetData, LimitsFromTheSettingsRecord)
{
    test::TempProgramFolder folder;
    auto meeting = folder.open(u"Kvd00.mdb"_qs);
    struct Case {
        QVariant min, max, height;
        int ageMin, ageMax, altitude;
    };
    // Blank or space-only settings give ages 6 to 25 at sea level. The two masters cases fit five
    // years a code, starting with code 26 at 30: code 38 is 30 + 12 * 5 = 90. Altitude 11 is the
    // highest kept; 12, 14 and -3 become 0.
    const Case cases[] = {
        {QVariant(), QVariant(), QVariant(), 6, 25, 0},
        {u"  "_qs, u""_qs, u" "_qs, 6, 25, 0},
        {8, 19, 5, 8, 19, 5},
        {25, 26, 11, 25, 30, 11}, // codes above 25 are the masters classes
        {5, 38, 14, 5, 90, 0}, // outside 0..11 is sea level, as the settings program reads it
        {6, 25, 12, 6, 25, 0},
        {6, 25, -3, 6, 25, 0},
    };
    for (const Case &c : cases) {
        meeting->exec(u"UPDATE AtlD00 SET MinGrens = ?, MaxGrens = ?, Hoogte = ?"_qs, {c.min, c.max, c.height});
        const MeetLimits l = loadMeetLimits(*meeting);
        EXPECT_EQ(l.ageMin, c.ageMin);
        EXPECT_EQ(l.ageMax, c.ageMax);
        EXPECT_EQ(l.altitude, c.altitude);
    }
    // Blank fields fall back to defaults, but a missing record throws.
    meeting->exec(u"DELETE FROM AtlD00"_qs);
    EXPECT_THROW(loadMeetLimits(*meeting), db::Error);
}

TEST(MeetData, OpensTheShippedFilesOfAFreshFolder)
{
    test::TempProgramFolder folder;
    {
        // The inner block lets go of this connection before openMeetData opens the folder. With no
        // Paths rows left, the data folder is still expected to be Data.
        auto paths = folder.open(u"Kvd07.mdb"_qs);
        paths->exec(u"DELETE FROM Paths"_qs);
    }
    const TablesData data = openMeetData(folder.path());
    EXPECT_GT(data.table.size(), 1000u);
    EXPECT_EQ(data.eventTypes.size(), 64u);
    EXPECT_EQ(cellText(data.table.back().col[PtAmp]), u"N"_qs); // own rows last
    EXPECT_EQ(data.paths.dataFolder(), u"Data"_qs);
    EXPECT_TRUE(data.meetingFile.endsWith(u"Kvd00.mdb"_qs));
}

TEST(MeetData, MissingCatalogueIsAnError)
{
    test::TempProgramFolder folder;
    QFile::remove(folder.file(u"Kvd11.mdb"_qs));
    EXPECT_THROW(openMeetData(folder.path()), db::Error);
}
