// The grid filters, the print-list choice, the cells of both grids and the group marking.
#include "tablegrid.h"

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::tables;

namespace {

// A mix of stored types is deliberate: the standard is the text "11.40" while PtT is the double
// 4.0, so the cell checks cover both kept text and formatted numbers. Only age and amp vary,
// because the filter and print-list cases turn on those two.
PointsTableRow row(const QVariant &age, const QVariant &amp)
{
    PointsTableRow r;
    r.col[PtNommer] = 7;
    r.col[PtTipe] = 1;
    r.col[PtSM] = u"S"_qs;
    r.col[PtOud] = age;
    r.col[PtBesk] = u"3"_qs;
    r.col[PtNota] = u"0.84m"_qs;
    r.col[PtAmp] = amp;
    r.col[PtStd] = u"11.40"_qs;
    r.col[PtCrv] = u"1.1"_qs;
    r.col[PtTop] = u"400"_qs;
    r.col[PtBot] = u"380"_qs;
    r.col[PtB] = u"4.2"_qs;
    r.col[PtT] = 4.0;
    r.col[PtIte] = u"100m Hurdles"_qs;
    r.col[PtIta] = u"100m Hekkies"_qs;
    r.col[PtBske] = u"100mH e"_qs;
    r.col[PtBska] = u"100mH"_qs;
    r.col[PtHandReg] = 0.24;
    // Relies on the eleven height columns following PtH1000 without a gap. i = 0 stores 0.1 and i
    // = 10 stores 1.1, so each height shows its own position.
    for (int i = 0; i < 11; ++i)
        r.col[size_t(PtH1000 + i)] = 0.1 * (i + 1);
    return r;
}

} // namespace

// A row is listed only when it passes both the item choice and the age choice.
TEST(TableGrid, FiltersByItemsAndMeetingAges)
{
    // items and ages are plain ints so that values without a name, such as 7 and 3, can be passed
    // too.
    struct Case {
        QVariant age;
        QVariant amp;
        int items, ages;
        bool listed;
    };
    // Official means exactly "J": lower case, empty and null marks all fail. Both meeting limits
    // are inclusive, so 6 and 25 pass while 5 and 26 fail. An age choice of 3 drops age 26 just as
    // MeetingAges does. The last case has a fitting age but is dropped for its "N".
    const Case cases[] = {
        {12, u"J"_qs, AllItems, AllAges, true},     {12, u"N"_qs, AllItems, AllAges, true},
        {12, u"J"_qs, OfficialItems, AllAges, true}, {12, u"N"_qs, OfficialItems, AllAges, false},
        {12, u"j"_qs, OfficialItems, AllAges, false}, {12, u""_qs, OfficialItems, AllAges, false},
        {12, QVariant(), OfficialItems, AllAges, false}, {12, u"N"_qs, OwnItems, AllAges, true},
        {12, u"J"_qs, OwnItems, AllAges, false},     {12, u"J"_qs, 7, AllAges, false}, // any other value: own items
        {6, u"J"_qs, AllItems, MeetingAges, true},   {25, u"J"_qs, AllItems, MeetingAges, true},
        {5, u"J"_qs, AllItems, MeetingAges, false},  {26, u"J"_qs, AllItems, MeetingAges, false},
        {26, u"J"_qs, AllItems, 3, false},           {20, u"N"_qs, OwnItems, MeetingAges, true},
        {20, u"N"_qs, OfficialItems, MeetingAges, false},
    };
    // 6 and 25 are the meeting's youngest and oldest ages for every case. A null age or mark
    // prints as empty text in the failure message.
    for (const Case &c : cases)
        EXPECT_EQ(passesFilter(row(c.age, c.amp), c.items, c.ages, 6, 25), c.listed)
            << c.age.toString().toStdString() << " " << c.amp.toString().toStdString() << " " << c.items << c.ages;
}

// Goes both ways: a stored row becomes cell texts, then the texts are read back into values, so
// the writer and the reader must agree on the column order.
TEST(TableGrid, ItemsGridCells)
{
    const QStringList cells = itemsGridRow(row(12, u"J"_qs));
    // Stops the test here on a wrong size, since the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(cells.size(), kItemsColumns);
    // The mark column starts as one space, not as empty text.
    EXPECT_EQ(cells[IcMark], u" "_qs);
    EXPECT_EQ(cells[IcGender], u"S"_qs);
    EXPECT_EQ(cells[IcBesk], u"3"_qs);
    EXPECT_EQ(cells[IcAge], u"12"_qs);
    EXPECT_EQ(cells[IcShortName], u"100mH"_qs);
    EXPECT_EQ(cells[IcNote], u"0.84m"_qs);
    EXPECT_EQ(cells[IcOfficial], u"J"_qs);
    // Text is shown as stored, so the trailing zero stays; the number 4.0 below loses its
    // decimals.
    EXPECT_EQ(cells[IcStd], u"11.40"_qs);
    EXPECT_EQ(cells[IcT], u"4"_qs);  // T is the definition's Reg
    EXPECT_EQ(cells[IcB], u"4.2"_qs); // B is KD
    EXPECT_EQ(cells[IcHeight0], u"0.1"_qs);
    // The first and the last height together catch a block that is shifted or cut short.
    EXPECT_EQ(cells[IcHeight0 + 10], u"1.1"_qs);
    EXPECT_EQ(cells[IcHandReg], u"0.24"_qs);
    EXPECT_EQ(cells[IcFullName], u"100m Hekkies"_qs);
    EXPECT_EQ(cells[IcKind], u"1"_qs);

    // The reader asks for a cell's text by column number, so a plain list can stand in for a grid
    // widget.
    const TableRowValues v = itemsRowValues([&](int c) { return cells[c]; });
    EXPECT_EQ(v.gender, u"S"_qs);
    EXPECT_EQ(v.besk, 3);
    EXPECT_EQ(v.age, 12);
    // Exact comparison works because "11.40" parses to the same double as the literal 11.4.
    EXPECT_EQ(v.standard, 11.4);
    EXPECT_EQ(v.t, 4);
    EXPECT_EQ(v.b, 4.2);
    EXPECT_EQ(v.handAdjustment, 0.24);
    EXPECT_EQ(v.fullName, u"100m Hekkies"_qs);
    EXPECT_EQ(v.kind, 1);
}

// Ages and the official mark are separate conditions, and the mark counts only when official is
// true.
TEST(TableGrid, PrintListTakesRowsByAgeAndOfficialMark)
{
    struct Case {
        QVariant age;
        QVariant amp;
        int ages;
        bool official;
        bool taken;
    };
    // Primary ends at 13 and high school runs from 14 to 19 inclusive. A row without an age is
    // taken only under PrintAllAges. With official set, an empty mark is refused but a null one is
    // kept, unlike in passesFilter, where null is not official.
    const Case cases[] = {
        {13, u"J"_qs, PrintPrimaryAges, false, true},  {14, u"J"_qs, PrintPrimaryAges, false, false},
        {14, u"J"_qs, PrintHighSchoolAges, false, true}, {19, u"J"_qs, PrintHighSchoolAges, false, true},
        {20, u"J"_qs, PrintHighSchoolAges, false, false}, {13, u"J"_qs, PrintHighSchoolAges, false, false},
        {30, u"J"_qs, PrintAllAges, false, true},     {QVariant(), u"J"_qs, PrintAllAges, false, true},
        {QVariant(), u"J"_qs, PrintPrimaryAges, false, false}, {QVariant(), u"J"_qs, PrintHighSchoolAges, false, false},
        {12, u"N"_qs, PrintAllAges, true, false},      {12, u"j"_qs, PrintAllAges, true, false},
        {12, u""_qs, PrintAllAges, true, false},       {12, QVariant(), PrintAllAges, true, true}, // no Amp at all stays
        {12, u"N"_qs, PrintAllAges, false, true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(takenForPrintList(row(c.age, c.amp), c.ages, c.official), c.taken)
            << c.age.toString().toStdString() << " " << c.amp.toString().toStdString() << " " << c.ages;
}

// Only the two name columns depend on the language.
TEST(TableGrid, PrintGridNamesFollowTheLanguage)
{
    const QStringList af = printGridRow(row(12, u"J"_qs), Language::Afrikaans);
    const QStringList en = printGridRow(row(12, u"J"_qs), Language::English);
    ASSERT_EQ(af.size(), kPrintColumns);
    EXPECT_EQ(af[PcShortName], u"100mH"_qs);
    EXPECT_EQ(en[PcShortName], u"100mH e"_qs);
    EXPECT_EQ(af[PcFullName], u"100m Hekkies"_qs);
    EXPECT_EQ(en[PcFullName], u"100m Hurdles"_qs);
    EXPECT_EQ(af[PcHandReg], u"0.24"_qs);
    EXPECT_EQ(af[PcKind], u"1"_qs);
    // The print grid has a single height column, and the row leaves it blank.
    EXPECT_TRUE(af[PcHeight].isEmpty());
    // Reading back gives whichever name the grid shows, here the English one.
    const TableRowValues v = printRowValues([&](int c) { return en[c]; });
    EXPECT_EQ(v.fullName, u"100m Hurdles"_qs);
    EXPECT_EQ(v.kind, 1);
    EXPECT_EQ(v.handAdjustment, 0.24);
}

// A row is marked when gender, age range and item all fit.
TEST(TableGrid, GroupMarking)
{
    const QString all = u"Alle items"_qs;
    struct Case {
        const char *gender;
        const char *age;
        const char *fullName;
        int option;
        double from, to;
        const char *item;
        bool marked;
    };
    // Option 0 takes S, 1 takes M but not X, and 2 takes X. The age limits are inclusive, so a
    // reversed range of 12 to 10 matches nothing, while 0 to 0 still takes age 0. Names compare
    // with case, so "100M" misses "100m", and an empty name does not match "Onbekend".
    const Case cases[] = {
        {"S", "10", "100m", 0, 10, 12, "Alle items", true},  {"S", "12", "100m", 0, 10, 12, "Alle items", true},
        {"S", "13", "100m", 0, 10, 12, "Alle items", false}, {"S", "9", "100m", 0, 10, 12, "Alle items", false},
        {"M", "11", "100m", 0, 10, 12, "Alle items", false}, {"M", "11", "100m", 1, 10, 12, "Alle items", true},
        {"X", "11", "100m", 2, 10, 12, "Alle items", true},  {"X", "11", "100m", 1, 10, 12, "Alle items", false},
        {"S", "11", "100m", 0, 10, 12, "100m", true},         {"S", "11", "200m", 0, 10, 12, "100m", false},
        {"S", "11", "100m", 0, 10, 12, "100M", false},        {"S", "11", "", 0, 10, 12, "Onbekend", false},
        {"S", "11", "100m", 0, 12, 10, "Alle items", false},  {"S", "0", "100m", 0, 0, 0, "Alle items", true},
    };
    for (const Case &c : cases)
        EXPECT_EQ(groupMatches(QString::fromLatin1(c.gender), QString::fromLatin1(c.age), QString::fromLatin1(c.fullName), c.option,
                               c.from, c.to, QString::fromLatin1(c.item), all),
                  c.marked)
            << c.gender << c.age << " " << c.fullName << " " << c.option << " " << c.item;
    // The text for all items comes from the caller: "100m" is not "All events", so the match can
    // only come from item being equal to the last argument.
    EXPECT_TRUE(groupMatches(u"S"_qs, u"11"_qs, u"100m"_qs, 0, 10, 12, u"All events"_qs, u"All events"_qs));
}
