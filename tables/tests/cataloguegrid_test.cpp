// The cells both catalogue grids show of a stored row.
#include "tables/ui/cataloguegrid.h"
#include "tables/tests/tablerowfixture.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dovrin;
using namespace dovrin::tables;

// Checks the cell texts that itemsGridRow, printGridRow and CellTexts make of stored values,
// without building a widget. The first two cases pass the fixture's row of age 12 through a row
// function and read the returned list by column constant, so a swapped or shifted column shows up
// as a wrong text. The last case sends a run of mixed values through one CellTexts object, because
// what it made of one value must not change the text of the next.
TEST(CatalogueGrid, ItemsGridCells)
{
    const QStringList cells = itemsGridRow(tableRow(12, u"J"_qs));
    // The reads below index the list directly, so a list of another length has to stop the test
    // here.
    ASSERT_EQ(cells.size(), kItemsColumns);
    EXPECT_EQ(cells[IcMark], u" "_qs);
    EXPECT_EQ(cells[IcGender], u"S"_qs);
    EXPECT_EQ(cells[IcBesk], u"3"_qs);
    EXPECT_EQ(cells[IcAge], u"12"_qs);
    EXPECT_EQ(cells[IcShortName], u"100mH"_qs);
    EXPECT_EQ(cells[IcNote], u"0.84m"_qs);
    EXPECT_EQ(cells[IcOfficial], u"J"_qs);
    EXPECT_EQ(cells[IcStd], u"11.40"_qs);
    EXPECT_EQ(cells[IcCrv], u"1.1"_qs); // KA
    EXPECT_EQ(cells[IcTop], u"400"_qs); // KB
    EXPECT_EQ(cells[IcBot], u"380"_qs); // KC
    EXPECT_EQ(cells[IcT], u"4"_qs); // T is the definition's Reg
    EXPECT_EQ(cells[IcB], u"4.2"_qs); // B is KD
    EXPECT_EQ(cells[IcHeight0], u"0.1"_qs);
    // The heights stand in consecutive columns from IcHeight0 on, so offset 10 is the eleventh:
    // 1.1 against 0.1 for the first.
    EXPECT_EQ(cells[IcHeight0 + 10], u"1.1"_qs);
    EXPECT_EQ(cells[IcHandReg], u"0.24"_qs);
    EXPECT_EQ(cells[IcFullName], u"100m Hekkies"_qs);
    EXPECT_EQ(cells[IcKind], u"1"_qs);
}

TEST(CatalogueGrid, PrintGridNamesFollowTheLanguage)
{
    const QStringList af = printGridRow(tableRow(12, u"J"_qs), Language::Afrikaans);
    const QStringList en = printGridRow(tableRow(12, u"J"_qs), Language::English);
    ASSERT_EQ(af.size(), kPrintColumns);
    EXPECT_EQ(af[PcShortName], u"100mH"_qs);
    EXPECT_EQ(en[PcShortName], u"100mH e"_qs);
    EXPECT_EQ(af[PcFullName], u"100m Hekkies"_qs);
    EXPECT_EQ(en[PcFullName], u"100m Hurdles"_qs);
    EXPECT_EQ((QStringList{af[PcStd], af[PcCrv], af[PcTop], af[PcBot], af[PcT], af[PcB]}),
              (QStringList{u"11.40"_qs, u"1.1"_qs, u"400"_qs, u"380"_qs, u"4"_qs, u"4.2"_qs}));
    EXPECT_EQ(af[PcHandReg], u"0.24"_qs);
    EXPECT_EQ(af[PcKind], u"1"_qs);
    // The print grid leaves its height cell empty, though the same fixture row fills the height
    // cells of the other grid.
    EXPECT_TRUE(af[PcHeight].isEmpty());
}

TEST(CatalogueGrid, SharedNumberTextsReadAsEachCellAlone)
{
    CellTexts texts;
    // The value 0.24 comes twice with others between, and 12 comes as int and as double. Negative
    // zero reads "0" without its sign; NaN, an invalid variant and a null double read as empty
    // text; 1.0 / 3 stops after ten digits.
    const QVariantList values{0.24,
                              12,
                              qlonglong(7),
                              12.0,
                              -0.0,
                              0.0,
                              0.24,
                              std::nan(""),
                              QVariant(),
                              u"abc"_qs,
                              QVariant(QMetaType::fromType<double>()),
                              1.0 / 3};
    const QStringList expected{u"0.24"_qs, u"12"_qs,  u"7"_qs,   u"12"_qs,  u"0"_qs,   u"0"_qs,
                               u"0.24"_qs, QString(), QString(), u"abc"_qs, QString(), u"0.3333333333"_qs};
    ASSERT_EQ(values.size(), expected.size());
    for (int i = 0; i < values.size(); ++i)
        EXPECT_EQ(texts(values[i]), expected[i]) << i;
}
