/*
 * Checks how tables are fitted to the page, from the cell text up to the laid-out document. Most
 * tests build a table from format strings, pass it through a PrintControl and then read the
 * finished Document in three forms: the fitted table in doc.flow, the items drawn on its pages,
 * and the RTF text made from it. The setup follows one order: margins and orientation before
 * startDocument(), the table next, and document() read after endDocument(). Widths are compared in
 * twips, mostly with a tolerance of 1 for rounding. The last test skips PrintControl, so that an
 * unfitted table reaches tableFitProblems().
 */
#include "common/docs/tests/docs_testing.h"
#include "common/docs/rtf.h"
#include "common/docs/tablefit.h"

#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

using namespace dovrin::docs;

namespace {

TEST(TableFit, NumbersAndTimesAreTold)
{
    // Blanks around the number, a sign, a decimal comma and clock times with one or two colons all
    // count as numeric.
    for (const char *number : {"7", " 12", "-1.5", "+2.1", "10,90", "1:49:03.20", "01:59.60", " 10 "})
        EXPECT_TRUE(isNumericText(QString::fromUtf8(number))) << number;
    // A blank inside the number, a unit after it or a colon with nothing behind it makes the whole
    // cell text, as does an empty cell.
    for (const char *text : {"", " ", "DNS", "12.34w", "1. 2", "S-14", "Bronze", "100m", "1:", "Lopie 1"})
        EXPECT_FALSE(isNumericText(QString::fromUtf8(text))) << text;
}

/// The column edges the word-processor file gives a table's first row.
std::vector<int> rtfEdges(const Document &doc)
{
    const QString rtf = QString::fromLatin1(toRtf(doc));
    // Section 0 is whatever precedes the first \trowd, so section 1 is the first row up to the
    // start of the next.
    const QString firstRow = rtf.section(u"\\trowd"_qs, 1, 1);
    std::vector<int> edges;
    // The pattern takes digits only: a negative edge would not match, and the callers' check for
    // 11 edges would fail.
    static const QRegularExpression cellx(u"\\\\cellx(\\d+)"_qs);
    for (auto it = cellx.globalMatch(firstRow); it.hasNext();)
        edges.push_back(it.next().captured(1).toInt());
    return edges;
}

/// The texts of one table cell on page 1, a line each.
QStringList cellLines(const Document &doc, const QString &startsWith)
{
    // The search fixes on the first cell piece that starts with the given text, then gathers the
    // pieces sharing its line and cell numbers. Pieces of that cell drawn before the match are not
    // returned, so callers pass the beginning of the cell's text.
    int line = -1, cell = -1;
    QStringList out;
    for (const PageItem &item : doc.pages[0].items)
        if (const auto *t = std::get_if<TextItem>(&item)) {
            if (line < 0 && t->cell >= 0 && t->text.startsWith(startsWith))
                line = t->line, cell = t->cell;
            if (t->line == line && t->cell == cell)
                out << t->text;
        }
    return out;
}

// The result table with every column on: 20.9 cm of columns on a page with 16 cm of room.
const QString WideFormat = u">1.3cm|>1.4cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|^1.4cm|^1.4cm|>1.5cm|>1.4cm|^1.3cm"_qs;
// Eleven headings for the eleven columns above; the tests address them by index from 0, so Naam is
// 2, Van is 3 and Uitslag is 5.
const QString WideHeader = u"Pos|No|Naam|Van|Span|Uitslag|Wind|Punt|TVW|IAAF|Rek"_qs;

TEST(TableFit, AWideTableNarrowsItsTextColumnsAndKeepsEveryNumberWhole)
{
    PrintControl pc;
    pc.setMargins({});
    pc.startDocument();
    // Semicolons part the rows and bars the cells; the four bars that end the second row leave its
    // last four cells empty.
    const QString body = u"1|1024|Anna Marie|van der Merwe|S12|1:49:03.20|+1.2|10|1032|1187|B;"
                         u"12|3|Jo|Mol|AB|DNF|-0.4||||"_qs;
    pc.addTable(Table::fromFormat(WideFormat, WideHeader, body));
    pc.endDocument();
    const Document &doc = *pc.document();
    // The margins here are one inch, 1440 twips, on each side.
    const double room = doc.pageSize.width() - 2 * 1440;

    EXPECT_EQ(tableFitProblems(doc), QStringList());
    const std::vector<int> edges = rtfEdges(doc);
    ASSERT_EQ(edges.size(), 11u);
    EXPECT_LE(edges.back(), room + 1) << "the word-processor file has the same columns";
    const Table &fitted = std::get<FlowTable>(doc.flow.back()).table;
    // The numbers' columns keep the widths given; the names gave the room.
    for (int c : {0, 1, 6, 7, 8, 9})
        EXPECT_NEAR(fitted.columns()[c].width, Table::parseFormat(WideFormat)[c].width, 1) << c;
    // Both name columns must end below their given 3.5 cm, about 1984 twips, because the width
    // saved has to come from text that can wrap. Uitslag is missing from the loop above since DNF
    // in row 2 is not numeric text.
    EXPECT_LT(fitted.columns()[2].width, cm(3.5));
    EXPECT_LT(fitted.columns()[3].width, cm(3.5));
    EXPECT_EQ(std::get<FlowTable>(doc.flow.back()).font.size, 10) << "narrowing the names was enough";
    // A single entry in the list means the time was drawn in one piece; a wrapped time would give
    // several.
    EXPECT_EQ(cellLines(doc, u"1:49"_qs), QStringList{u"1:49:03.20"_qs});
    // The match is case-sensitive, so the heading "Van" is passed over and the name "van der
    // Merwe" is found.
    EXPECT_GE(cellLines(doc, u"van"_qs).size(), 2) << "a long name wraps at its blanks";
    EXPECT_EQ(cellLines(doc, u"DNF"_qs), QStringList{u"DNF"_qs});
    // Nothing lies beyond the room on the page either.
    for (const PageItem &item : doc.pages[0].items) {
        if (const auto *b = std::get_if<BoxItem>(&item)) {
            // Box positions count from the paper's edge, so the left margin of 1440 is added to
            // the room.
            EXPECT_LE(b->rect.right(), 1440 + room + 1);
        }
    }
}

TEST(TableFit, AListOfOneAthleteNarrowsItsNamesAsALongerListDoes)
{
    // The first row under the heading is the only one that holds names: it alone must tell which
    // columns may wrap, or the numbers and the font would give the room instead.
    PrintControl pc;
    pc.setMargins({});
    pc.startDocument();
    pc.addTable(Table::fromFormat(WideFormat, WideHeader,
                                  u"1|1024|Anna Marie|van der Merwe|S12|1:49:03.20|+1.2|10|1032|1187|B"_qs));
    pc.endDocument();
    const Document &doc = *pc.document();
    const FlowTable &ft = std::get<FlowTable>(doc.flow.back());
    EXPECT_EQ(ft.font.size, 10);
    // Uitslag, column 5, is checked here too: without the DNF row, its only entry under the
    // heading is a time.
    for (int c : {0, 1, 5, 6, 7, 8, 9})
        EXPECT_NEAR(ft.table.columns()[c].width, Table::parseFormat(WideFormat)[c].width, 1) << c;
    EXPECT_LT(ft.table.columns()[3].width, cm(3.5));
    EXPECT_EQ(cellLines(doc, u"1:49"_qs), QStringList{u"1:49:03.20"_qs});
}

TEST(TableFit, ANumberOrAWordWiderThanItsColumnWidensIt)
{
    PrintControl pc;
    pc.startDocument();
    // The time gets 1.2 cm, about 680 twips, and the heading "Bronze" only 1 cm, about 567 twips.
    // The table is far narrower than the page, so both columns can grow without taking room from
    // the names.
    Table t = Table::fromFormat(u"<3cm|>1.2cm|>1cm"_qs, u"Naam|Tyd|Bronze"_qs, u"Jan|1:49:03.20|12"_qs);
    // The range is first row, first column, last row, last column: the whole heading row. Bold
    // letters change the text width, which is why the width below is measured with a bold font.
    t.setBold({0, 0, 0, 2}, true);
    pc.addTable(t);
    pc.endDocument();
    const Document &doc = *pc.document();
    EXPECT_EQ(tableFitProblems(doc), QStringList());
    EXPECT_EQ(cellLines(doc, u"1:49"_qs), QStringList{u"1:49:03.20"_qs});
    const Table &fitted = std::get<FlowTable>(doc.flow.back()).table;
    FontSpec bold;
    bold.bold = true;
    // The column must hold the word and the cell padding on both sides.
    EXPECT_GE(fitted.columns()[2].width, textWidth(bold, u"Bronze"_qs) + 2 * PrintControl::CellPadX)
        << "a heading is never broken inside its word";
    EXPECT_NEAR(fitted.columns()[0].width, cm(3), 1);
}

// A surname and a team typed 3,000 letters long without a blank: the other columns keep their
// widths and every number stands whole, the long words break inside their own columns (cut short
// before a row outgrows the page), and nothing is drawn or written beyond the room.
TEST(TableFit, AnOverlongWordBreaksInsideItsColumn)
{
    const QString surname = QString(3000, u'W'), team = QString(3000, u'm');
    // The landscape page offers another width and height, so both the sharing of room and the
    // cutting of the tall row are tried twice.
    for (const Orientation orientation : {Orientation::Portrait, Orientation::Landscape}) {
        SCOPED_TRACE(int(orientation));
        PrintControl pc;
        pc.setOrientation(orientation);
        pc.startDocument();
        pc.addTable(Table::fromFormat(WideFormat, WideHeader,
                                      u"1|1024|Anna|"_qs + surname + u'|' + team
                                          + u"|1:49:03.20|+1.2|10|1032|1187|B;"
                                            u"2|7|Jo|Mol|AB|12.31|-0.4|8|||"_qs));
        pc.endDocument();
        const Document &doc = *pc.document();
        // No margins are set in this test, so the limits are taken from the document itself.
        const double left = doc.margins.left, right = doc.pageSize.width() - doc.margins.right;

        EXPECT_EQ(tableFitProblems(doc), QStringList());
        const Table &fitted = std::get<FlowTable>(doc.flow.back()).table;
        // Only narrowing is ruled out here; a number column may still come out wider than its
        // format says.
        for (int c : {0, 1, 5, 6, 7, 8, 9})
            EXPECT_GE(fitted.columns()[c].width, Table::parseFormat(WideFormat)[c].width - 1) << c;
        const std::vector<int> edges = rtfEdges(doc);
        ASSERT_EQ(edges.size(), 11u);
        EXPECT_GT(edges.front(), 0);
        // Edges that ran backwards would mean a column of negative width.
        EXPECT_TRUE(std::is_sorted(edges.begin(), edges.end()));
        EXPECT_LE(edges.back(), right - left + 1);
        // A negative \trleft would start the row left of the margin, which the cell edges alone
        // would not show.
        EXPECT_FALSE(toRtf(doc).contains("\\trleft-"));

        EXPECT_EQ(cellLines(doc, u"1:49"_qs), QStringList{u"1:49:03.20"_qs});
        const QStringList name = cellLines(doc, u"WWW"_qs);
        EXPECT_GT(name.size(), 2);
        // The ellipsis marks a name cut short: its last drawn piece ends with it.
        EXPECT_TRUE(name.last().endsWith(u'…'));
        // The second row may land on a later page, so every page is searched for "Mol"; finding it
        // shows that the giant row did not swallow what follows.
        bool secondRow = false;
        for (const Page &page : doc.pages)
            for (const PageItem &item : page.items)
                if (const auto *t = std::get_if<TextItem>(&item)) {
                    EXPECT_GE(t->origin.x(), left - 1) << t->text.left(20).toStdString();
                    EXPECT_LE(t->origin.x() + t->width, right + 1) << t->text.left(20).toStdString();
                    // The baseline must stay above the bottom margin, which holds only if the tall
                    // row was cut or moved in time.
                    EXPECT_LE(t->origin.y(), doc.pageSize.height() - doc.margins.bottom + 1)
                        << t->text.left(20).toStdString();
                    secondRow = secondRow || t->text == u"Mol"_qs;
                }
        EXPECT_TRUE(secondRow);
    }
}

TEST(TableFit, WhenTheTextCannotGiveEnoughTheFontGetsSmaller)
{
    PrintControl pc;
    pc.setMargins({});
    pc.startDocument();
    QStringList heads, cells;
    // Fourteen columns of 1.5 cm make 21 cm, against about 16 cm of room. Headings and cells are
    // all numeric, so no column can give way by wrapping and only a smaller font remains.
    for (int c = 0; c < 14; ++c)
        heads << QString::number(c + 1), cells << u"12345.67"_qs;
    Table t = Table::fromFormat(QStringList(14, u">1.5cm"_qs).join(u'|'), heads.join(u'|'), cells.join(u'|'));
    // Row 1 gets a font size of its own, which would stay at 10 if only the table's font were
    // reduced.
    t.setFontSize({1, 0, 1, 13}, 10);
    pc.addTable(t);
    pc.endDocument();
    const Document &doc = *pc.document();
    const FlowTable &ft = std::get<FlowTable>(doc.flow.back());
    EXPECT_LT(ft.font.size, 10);
    EXPECT_LT(*ft.table.cell(1, 0).fontSize, 10) << "a cell's own size shrinks with the table";
    EXPECT_EQ(tableFitProblems(doc), QStringList());
    // RTF's \fs counts half points, so a size of 9 is written as \fs18.
    EXPECT_TRUE(QString::fromLatin1(toRtf(doc)).contains(u"\\fs"_qs + QString::number(int(ft.font.size * 2))));
}

TEST(TableFit, ATableThatFitsStaysAsGiven)
{
    PrintControl pc;
    pc.startDocument();
    // The columns add up to 6.7 cm. The widths below are compared exactly, without tolerance,
    // because a table that fits must not be recalculated at all.
    const Table given = Table::fromFormat(u"<4cm|>1.2cm|^1.5cm"_qs, u"Naam|Span|Punte"_qs, u"Jan Smit van Wyk|A|3"_qs);
    pc.addTable(given);
    pc.endDocument();
    const FlowTable &ft = std::get<FlowTable>(pc.document()->flow.back());
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(ft.table.columns()[c].width, given.columns()[c].width);
    EXPECT_EQ(ft.font, pc.font());
}

TEST(TableFit, NoMarginStillKeepsTheTableOffThePaperEdge)
{
    // The timekeeper sheet: left margin 500 twips, none on the right, 20.5 cm of columns.
    PrintControl pc;
    // The columns take about 11622 twips, so with the left margin the table would end near 12122
    // if it were not narrowed.
    pc.setLeftMargin(500);
    pc.setRightMargin(0);
    pc.startDocument();
    QString format = u"<1.3cm|^1.3cm|<1.4cm|<2.0cm|>2.0cm|^1.5cm"_qs;
    for (int c = 0; c < 10; ++c)
        format += u"|^1.1cm"_qs;
    pc.addTable(Table::fromFormat(format, u"Nom|Tyd|Ges|Item|Rekord|Lopie| 1| 2| 3| 4| 5| 6| 7| 8| 9| 10"_qs,
                                  u"12|09:30|Seuns - 14|100m Hekkies|1:02:05.50|1||||||||||"_qs));
    pc.endDocument();
    const Document &doc = *pc.document();
    EXPECT_EQ(tableFitProblems(doc), QStringList());
    // The RTF edges count from the left margin, hence the 500. With a right margin of 0 the limit
    // is PrintableEdge, not the paper's edge.
    EXPECT_LE(rtfEdges(doc).back() + 500, doc.pageSize.width() - PrintableEdge + 1);
    const Table &fitted = std::get<FlowTable>(doc.flow.back()).table;
    EXPECT_NEAR(fitted.columns()[15].width, cm(1.1), 1) << "the timekeepers' columns keep their room";
}

TEST(TableFit, ProblemsNameTheTableAndTheCell)
{
    // The document is put together by hand, so nothing fits the table before it is checked.
    Document doc;
    doc.pageSize = paperSize(Orientation::Portrait);
    doc.margins.left = 500;
    // The columns total 20 cm, about 11339 twips, and start at 500, which gives the first problem.
    // The second is the time in a column of 0.5 cm, about 283 twips.
    Table t = Table::fromFormat(u"<19.5cm|>0.5cm"_qs, u"Naam|Tyd"_qs, u"Jan|1:49:03.20"_qs);
    doc.flow.push_back(FlowTable{t, FontSpec{}});
    const QStringList problems = tableFitProblems(doc);
    ASSERT_EQ(problems.size(), 2);
    EXPECT_TRUE(problems[0].contains(u"ends at"_qs)) << problems[0].toStdString();
    // Rows and columns are counted from 0 with the heading as row 0, so row 1, column 1 is the
    // time.
    EXPECT_TRUE(problems[1].contains(u"\"1:49:03.20\" in row 1, column 1"_qs)) << problems[1].toStdString();
}

} // namespace
