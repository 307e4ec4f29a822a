/*
 * Checks tables as plain data, before any layout: how a format string becomes columns, how joined
 * texts become rows, how ranges and spans are cut to the table, and how measures become twips. The
 * tables are built directly and read back through their accessors, so no PrintControl takes part.
 */
#include "common/docs/tests/docs_testing.h"
#include "common/docs/table.h"
#include "common/docs/units.h"

#include <gtest/gtest.h>

using namespace dovrin::docs;

namespace {

struct FormatCase {
    const char *format;
    std::vector<std::pair<Align, double>> columns; // alignment and width in twips
};

// Adds nothing of its own; it only hands each FormatCase to the test body below.
class ColumnFormat : public ::testing::TestWithParam<FormatCase> { };

TEST_P(ColumnFormat, ReadsSignsAndWidths)
{
    const FormatCase &c = GetParam();
    const QList<Column> columns = Table::parseFormat(QString::fromUtf8(c.format));
    // Stops here when the number of columns differs, so the loop never reads past the end of the
    // result.
    ASSERT_EQ(columns.size(), qsizetype(c.columns.size())) << c.format;
    for (size_t i = 0; i < c.columns.size(); ++i) {
        EXPECT_EQ(columns[i].align, c.columns[i].first) << c.format << " column " << i;
        EXPECT_NEAR(columns[i].width, c.columns[i].second, 0.5) << c.format << " column " << i;
    }
}

// A column without a sign is left aligned, blanks are ignored and a closing bar adds no column. A
// number without a unit counts as twips; other units are converted, so 15mm equals 1.5 cm and 1in
// is 1440.
INSTANTIATE_TEST_SUITE_P(
    Tables, ColumnFormat,
    ::testing::Values(
        FormatCase{"<4.0cm|>1.2cm|^1.5cm", {{Align::Left, cm(4)}, {Align::Right, cm(1.2)}, {Align::Centre, cm(1.5)}}},
        FormatCase{"1.1cm|>1.1cm", {{Align::Left, cm(1.1)}, {Align::Right, cm(1.1)}}},
        FormatCase{"<2cm", {{Align::Left, cm(2)}}},
        FormatCase{"^ 3.5 cm |<1.7cm|", {{Align::Centre, cm(3.5)}, {Align::Left, cm(1.7)}}},
        // The sticker sheet writes its first two columns without a bar between them.
        FormatCase{"<1cm<6cm|<0.5cm|<6cm",
                   {{Align::Left, cm(1)}, {Align::Left, cm(6)}, {Align::Left, cm(0.5)}, {Align::Left, cm(6)}}},
        FormatCase{">1000|<15mm|^1in", {{Align::Right, 1000}, {Align::Left, cm(1.5)}, {Align::Centre, 1440}}},
        FormatCase{"", {}}));

TEST(Table, FromJoinedTextsSplitsHeaderAndRows)
{
    const Table t = Table::fromFormat(u"<3cm|>1cm|^1cm"_qs, u"Naam|Span|Pnt"_qs, u"Jan|A|3;Piet|B;Sarie|C|1|extra;"_qs);
    ASSERT_EQ(t.rowCount(), 4); // header and three rows: the trailing ";" adds none
    EXPECT_EQ(t.headerRows(), 1);
    EXPECT_EQ(t.text(0, 2), u"Pnt"_qs);
    EXPECT_EQ(t.text(2, 0), u"Piet"_qs);
    EXPECT_EQ(t.text(2, 2), QString()); // a short row leaves the rest empty
    EXPECT_EQ(t.text(3, 2), u"1"_qs); // cells beyond the columns are dropped

    const Table noHeader = Table::fromFormat(u"<3cm"_qs, {}, u";;x"_qs);
    EXPECT_EQ(noHeader.headerRows(), 0);
    EXPECT_EQ(noHeader.rowCount(), 3); // empty rows stand, as sticker sheets use them
}

TEST(Table, CellByCellKeepsAnyText)
{
    Table t({{cm(3), Align::Left}, {cm(2), Align::Right}});
    t.addRow({u"Naam"_qs, u"Span"_qs});
    t.setHeaderRows(1);
    // Texts given cell by cell are not split, so the bar and semicolon that separate joined texts
    // stay part of the cell.
    t.addRow({u"Smit | Jones; Jr"_qs, u"A;B"_qs});
    EXPECT_EQ(t.text(1, 0), u"Smit | Jones; Jr"_qs);
    EXPECT_EQ(t.text(1, 1), u"A;B"_qs);
}

TEST(Table, RangesAreCutToTheTableAndSpansCover)
{
    Table t(Table::parseFormat(u"<1cm|<1cm|<1cm"_qs), 3);
    t.setBold({0, 0, 0, 99}, true); // reaches beyond the last column
    t.setFontSize({1, 1, 50, 2}, 8); // beyond the last row
    t.setAlign({2, 2, 2, 2}, alignmentForCode(8));
    EXPECT_TRUE(t.cell(0, 2).bold.value_or(false));
    // A cell outside the range has no value at all, which differs from one set to not bold.
    EXPECT_FALSE(t.cell(1, 0).bold.has_value());
    EXPECT_EQ(t.cell(2, 2).fontSize.value_or(0), 8);
    EXPECT_EQ(t.alignOf(2, 2), Align::Right);
    // A cell without an alignment of its own takes that of its column, here left.
    EXPECT_EQ(t.alignOf(2, 1), Align::Left);

    t.setSpan(0, 1, 5, 2); // cut to the table: rows 0-2, columns 1-2
    // Indexed by row, then column. It marks the cells hidden by a span, but not the first cell,
    // which holds the text.
    const auto cover = t.coverMap();
    EXPECT_FALSE(cover[0][1]);
    EXPECT_TRUE(cover[0][2]);
    EXPECT_TRUE(cover[2][2]);
    EXPECT_FALSE(cover[2][0]);
}

TEST(Table, AlignmentCodes)
{
    EXPECT_EQ(alignmentForCode(6), Align::Left);
    EXPECT_EQ(alignmentForCode(7), Align::Centre);
    EXPECT_EQ(alignmentForCode(8), Align::Right);
    // An unknown code falls back to left.
    EXPECT_EQ(alignmentForCode(42), Align::Left);
}

TEST(Units, Measures)
{
    // An inch is 2.54 cm or 1440 twips, so 3 / 2.54 * 1440 gives 1700.8; a point is 20 twips.
    EXPECT_NEAR(measure(u"3.0cm"_qs), 1700.8, 0.1);
    EXPECT_NEAR(measure(u"0.1cm"_qs), 56.7, 0.1);
    EXPECT_EQ(measure(u"500"_qs), 500);
    EXPECT_EQ(measure(u"12pt"_qs), 240);
    // An unknown unit gives 0 instead of the bare number.
    EXPECT_EQ(measure(u"2furlongs"_qs), 0);
}

} // namespace
