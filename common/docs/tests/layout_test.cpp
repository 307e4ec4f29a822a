/*
 * Lays out small documents through PrintControl and checks what lands on each page: places,
 * wrapping, repeated table headers, frames, pictures and exported files. Settings such as margins,
 * header and export file are given first, then startDocument, the content and endDocument, and the
 * finished pages are read back from document(). The helpers pick text items out of a page by
 * content, so tests compare coordinates in twips or the plain page text instead of rendered
 * output. Export tests work in a temporary folder, and the font name test calls its lookup
 * directly without a document.
 */
#include "common/docs/tests/docs_testing.h"
#include "common/docs/fonts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <map>

#include <gtest/gtest.h>

using namespace dovrin::docs;

namespace {

// The page index counts from 0 and is not checked, so callers assert the page count first or use a
// page that must exist. The pointers lead into the document's own items: they hold only while that
// document lives unchanged, and they keep the order of the items.
std::vector<const TextItem *> texts(const Document &doc, int page)
{
    std::vector<const TextItem *> out;
    for (const PageItem &item : doc.pages[page].items)
        if (const auto *t = std::get_if<TextItem>(&item))
            out.push_back(t);
    return out;
}

// Matches the whole text of an item, not a part of it, and returns the first in item order or
// null. Tests that dereference the result at once rely on the text standing on that page as one
// unbroken item.
const TextItem *find(const Document &doc, int page, const QString &text)
{
    for (const TextItem *t : texts(doc, page))
        if (t->text == text)
            return t;
    return nullptr;
}

// The origin of a text lies on its baseline, so the ascent of its own font is taken off to get the
// upper edge. Only then can texts be compared with margins and given positions, whatever their
// size.
double top(const TextItem &t) { return t.origin.y() - lineMetrics(t.font).ascent; }

TEST(Layout, LongTableContinuesWithItsHeaderOnEveryPage)
{
    PrintControl pc;
    pc.startDocument();
    pc.paragraph(u"Uitslae"_qs);
    QStringList rows;
    // Row 8 becomes "Atleet 8|Span 1|24": every row differs, so one that is lost, doubled or out
    // of order shows up in the comparison below.
    for (int i = 1; i <= 120; ++i)
        rows << QStringLiteral("Atleet %1|Span %2|%3").arg(i).arg(i % 7).arg(i * 3);
    pc.addTable(Table::fromFormat(u"<4.0cm|>1.2cm|^1.5cm"_qs, u"Naam|Span|Punte"_qs, rows.join(u';')));
    pc.paragraph(u"Einde"_qs);
    pc.endDocument();
    const Document &doc = *pc.document();

    ASSERT_GE(doc.pageCount(), 3);
    QStringList body;
    // Peels the known lines off each page, the opening paragraph on the first and the column
    // titles on each, and gathers the rest in body. The closing paragraph must therefore share its
    // page with table rows; alone on a new page it would be taken for the titles and fail here.
    for (int p = 0; p < doc.pageCount(); ++p) {
        QStringList lines = doc.pageText(p).split(u'\n');
        if (p == 0) {
            EXPECT_EQ(lines.takeFirst(), u"Uitslae"_qs);
        }
        EXPECT_EQ(lines.takeFirst(), u"Naam | Span | Punte"_qs) << "page " << p + 1;
        body += lines;
        for (const TextItem *t : texts(doc, p))
            EXPECT_LE(t->origin.y(), doc.pageSize.height() - doc.margins.bottom) << "page " << p + 1;
        if (p > 0) { // a continued table starts at the top of its page
            // The tolerance of 60 twips leaves room for a small gap between the margin and the
            // text inside the cell.
            EXPECT_NEAR(top(*find(doc, p, u"Naam"_qs)), doc.margins.top, 60);
        }
    }
    // The 120 rows and the closing paragraph. The exact count also keeps the indexes in the loop
    // below within the list.
    ASSERT_EQ(body.size(), 121);
    for (int i = 1; i <= 120; ++i)
        EXPECT_EQ(body[i - 1], QStringLiteral("Atleet %1 | Span %2 | %3").arg(i).arg(i % 7).arg(i * 3));
    EXPECT_EQ(body.last(), u"Einde"_qs);
    EXPECT_EQ(pc.currentPage(), doc.pageCount());
}

TEST(Layout, ColumnsTakeTheirWidthsAndAlignments)
{
    PrintControl pc;
    pc.setLeftMargin(500);
    pc.startDocument();
    pc.addTable(Table::fromFormat(u"<4.0cm|>2cm|^2cm"_qs, {}, u"links|regs|middel"_qs));
    pc.endDocument();
    const Document &doc = *pc.document();
    const TextItem *left = find(doc, 0, u"links"_qs);
    const TextItem *right = find(doc, 0, u"regs"_qs);
    const TextItem *centre = find(doc, 0, u"middel"_qs);
    ASSERT_TRUE(left && right && centre);
    // Columns of 4, 2 and 2 cm from a left margin of 500 put the right edge of the second at 500 +
    // 6 cm and the middle of the third at 500 + 7 cm. Left and right texts stand CellPadX inside
    // their column; centred text needs no padding in the sum.
    EXPECT_NEAR(left->origin.x(), 500 + PrintControl::CellPadX, 1);
    EXPECT_NEAR(right->origin.x() + right->width, 500 + cm(6) - PrintControl::CellPadX, 1);
    EXPECT_NEAR(centre->origin.x() + centre->width / 2, 500 + cm(7), 1);
}

TEST(Layout, TextAfterANewPageStartsAtTheTop)
{
    PrintControl pc;
    pc.setTopMargin(1000);
    pc.startDocument();
    pc.text(u"Bladsy een\n"_qs);
    pc.newPage();
    EXPECT_EQ(pc.currentPage(), 2);
    // A new page resets both coordinates, although the text before it had already moved down.
    EXPECT_EQ(pc.position(), QPointF(pc.margins().left, 1000));
    pc.text(u"Bladsy twee"_qs);
    // Flowing text that reaches the bottom margin continues at the top of the next page too.
    for (int i = 0; i < 200; ++i)
        pc.paragraph(QStringLiteral("Reël %1").arg(i));
    pc.endDocument();
    const Document &doc = *pc.document();
    ASSERT_GE(doc.pageCount(), 3);
    // Index 1 is the second page, begun by newPage; index 2 is the third, begun by the flowing
    // text. Both kinds of break must honour the same top margin.
    EXPECT_NEAR(top(*find(doc, 1, u"Bladsy twee"_qs)), 1000, 1);
    EXPECT_NEAR(top(*texts(doc, 2).front()), 1000, 1);
    EXPECT_EQ(doc.pageText(0), u"Bladsy een"_qs);
}

// Text written without a line end still stands on its own line when a page or a table follows it.
TEST(Layout, TextLeftOnALineEndsItBeforeANewPageOrATable)
{
    PrintControl pc;
    pc.startDocument();
    pc.text(u"Sonder einde"_qs);
    pc.newPage();
    pc.text(u"Voor die tabel"_qs);
    Table table(Table::parseFormat(u"<3cm|>2cm"_qs));
    table.addRow({u"Anna Botha"_qs, u"12.34"_qs});
    pc.addTable(table);
    pc.endDocument();
    const Document &doc = *pc.document();
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.pageText(0), u"Sonder einde"_qs);
    const TextItem *before = find(doc, 1, u"Voor die tabel"_qs);
    const TextItem *cell = find(doc, 1, u"Anna Botha"_qs);
    ASSERT_TRUE(before && cell);
    // Top plus ascent is the baseline of the earlier text, so a cell starting on that same line
    // would fail.
    EXPECT_GT(top(*cell), top(*before) + lineMetrics(before->font).ascent) << "the table starts below the text";
}

// A page header reaching below the top margin keeps the text under its last line, on every page.
TEST(Layout, ThePageHeaderKeepsTheTextBelowItsLastLine)
{
    // Each case names the text of its lowest header line, which must match a whole text item to be
    // found.
    const struct {
        QString header;
        QString lastLine;
    } cases[] = {
        {u"Uitslae"_qs, u"Uitslae"_qs},
        {u"Uitslae|Bladsy %d\nSkole-byeenkoms"_qs, u"Skole-byeenkoms"_qs},
    };
    for (const auto &c : cases) {
        PrintControl pc;
        // 200 twips are only 10 points, so the header and not the margin decides where the text
        // may start.
        pc.setTopMargin(200);
        pc.setPageHeader(c.header);
        pc.startDocument();
        for (int i = 0; i < 120; ++i)
            pc.paragraph(QStringLiteral("Reël %1").arg(i));
        pc.endDocument();
        const Document &doc = *pc.document();
        ASSERT_GE(doc.pageCount(), 2);
        for (int p = 0; p < doc.pageCount(); ++p) {
            const TextItem *last = find(doc, p, c.lastLine);
            ASSERT_TRUE(last) << c.header.toStdString() << " page " << p + 1;
            const TextItem *body = nullptr;
            // Looks for the highest body line by its baseline instead of trusting the order of the
            // items. Header texts are passed over because they do not start with the word used in
            // the body.
            for (const TextItem *t : texts(doc, p))
                if (t->text.startsWith(u"Reël"_qs) && (!body || t->origin.y() < body->origin.y()))
                    body = t;
            ASSERT_TRUE(body);
            // Baseline plus descent is the lower edge of the header line; the body may touch it
            // but not overlap it.
            EXPECT_GE(top(*body), last->origin.y() + lineMetrics(last->font).descent)
                << c.header.toStdString() << " page " << p + 1;
        }
    }
}

TEST(Layout, PictureIsFittedKeepingItsAspectRatio)
{
    PrintControl pc;
    pc.startDocument();
    // Pictures are placed by their rectangle alone and must leave the writing position as it was,
    // even one that cannot be loaded.
    const QPointF before = pc.position();
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    pc.drawPicture(wide, QRectF(cm(4), cm(0.1), cm(3), cm(3)));
    QImage tall(50, 150, QImage::Format_RGB32);
    tall.fill(Qt::blue);
    pc.drawPicture(tall, QRectF(cm(14), cm(0.1), cm(3), cm(3)));
    pc.drawPicture(QStringLiteral("/no/such/Own.bmp"), QRectF(0, 0, 100, 100)); // left out
    EXPECT_EQ(pc.position(), before);
    pc.endDocument();

    std::vector<QRectF> boxes;
    for (const PageItem &item : pc.document()->pages[0].items)
        if (const auto *p = std::get_if<PictureItem>(&item))
            boxes.push_back(p->rect);
    ASSERT_EQ(boxes.size(), 2u);
    // The 200 by 100 picture fills the 3 cm width and becomes 1.5 cm high, centred downwards in
    // its box. The 50 by 150 one fills the height and becomes 1 cm wide, centred across at 14 +
    // 1.5 = 15.5 cm.
    EXPECT_NEAR(boxes[0].width(), cm(3), 0.5);
    EXPECT_NEAR(boxes[0].height(), cm(1.5), 0.5);
    EXPECT_NEAR(boxes[0].center().y(), cm(0.1) + cm(1.5), 0.5);
    EXPECT_NEAR(boxes[1].width(), cm(1), 0.5);
    EXPECT_NEAR(boxes[1].height(), cm(3), 0.5);
    EXPECT_NEAR(boxes[1].center().x(), cm(15.5), 0.5);
}

TEST(Layout, TextWritesAtThePositionAndWrapsInsideTheMargins)
{
    PrintControl pc;
    pc.startDocument();
    pc.setPosition({4800, 1400});
    pc.text(u"Titel"_qs);
    // Without a line end the writing position stays on the same line.
    EXPECT_NEAR(pc.position().y(), 1400, 0.01);
    pc.setPosition({1200, 5600});
    pc.text(u"Lopie 2 van  3\n"_qs);
    EXPECT_EQ(pc.position().x(), pc.margins().left); // the next line starts at the left margin
    const QString words = QString(u"woord "_qs).repeated(120);
    pc.paragraph(words);
    pc.endDocument();
    const Document &doc = *pc.document();
    EXPECT_NEAR(find(doc, 0, u"Titel"_qs)->origin.x(), 4800, 0.01);
    EXPECT_NEAR(top(*find(doc, 0, u"Titel"_qs)), 1400, 0.01);
    EXPECT_NEAR(top(*find(doc, 0, u"Lopie 2 van  3"_qs)), 5600, 0.01);
    int lines = 0;
    for (const TextItem *t : texts(doc, 0))
        if (t->text.startsWith(u"woord"_qs)) {
            ++lines;
            EXPECT_LE(t->origin.x() + t->width, doc.pageSize.width() - doc.margins.right + 0.5);
        }
    // Makes sure the text really wrapped; with no matching lines the margin check in the loop
    // would pass without testing anything.
    EXPECT_GT(lines, 2);
}

TEST(Layout, SpannedAndStyledCells)
{
    PrintControl pc;
    pc.startDocument();
    Table t(Table::parseFormat(u"<1700|<4000|<1100|<2000|<1600"_qs), 3);
    t.setSpan(0, 2, 3, 1); // the separating column, down all rows
    // The arguments are row, column, number of rows and number of columns: this joins the first
    // two cells of the top row.
    t.setSpan(0, 0, 1, 2);
    t.setText(0, 0, u"Byeenkoms van die jaar"_qs);
    t.setText(1, 0, u"DATUM:  "_qs);
    t.setText(1, 1, u"01/03/2024"_qs);
    // A range is first row, first column, last row, last column, both ends included, so this takes
    // all five cells of the top row.
    t.setBold({0, 0, 0, 4}, true);
    t.setFontSize({0, 0, 0, 4}, 14);
    pc.addTable(t);
    pc.endDocument();
    const Document &doc = *pc.document();
    const TextItem *title = find(doc, 0, u"Byeenkoms van die jaar"_qs);
    ASSERT_TRUE(title);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->font.size, 14);
    // Covered cells are not printed: four cells in the first row, the separator once.
    EXPECT_EQ(doc.pageText(0), u"Byeenkoms van die jaar |  |  | \nDATUM:   | 01/03/2024 |  | \n |  |  | "_qs);
}

TEST(Layout, AGridFramesEachCellOnceAndASpannedCellAsAWhole)
{
    PrintControl pc;
    pc.startDocument();
    Table t(Table::parseFormat(u"<1700|<2000|<1100|<2000|<1600"_qs), 3);
    t.setSpan(0, 2, 3, 1);
    t.setSpan(0, 0, 1, 2);
    pc.addTable(t);
    pc.endDocument();
    const Document &doc = *pc.document();
    const double left = pc.margins().left;
    std::map<double, std::vector<std::pair<double, double>>> rows; // top: (left, width) of each frame
    double tableBottom = 0;
    for (const PageItem &item : doc.pages[0].items)
        if (const auto *b = std::get_if<BoxItem>(&item)) {
            // Frames are grouped by their exact top edge, so the cells of one row must share the
            // same value. The map sorts by it, which puts the rows in order down the page.
            rows[b->rect.top()].push_back({b->rect.left() - left, b->rect.width()});
            tableBottom = std::max(tableBottom, b->rect.bottom());
        }
    ASSERT_EQ(rows.size(), 3u);
    using Frames = std::vector<std::pair<double, double>>;
    auto it = rows.begin();
    // The widths give left edges 0, 1700, 3700, 4800 and 6800. The joined cell is 1700 + 2000 =
    // 3700 wide, and the separator at 3700 is framed in the first row only, since the rows below
    // it are covered.
    EXPECT_EQ(it->second, (Frames{{0, 3700}, {3700, 1100}, {4800, 2000}, {6800, 1600}}));
    EXPECT_EQ((++it)->second, (Frames{{0, 1700}, {1700, 2000}, {4800, 2000}, {6800, 1600}}));
    EXPECT_EQ((++it)->second, (Frames{{0, 1700}, {1700, 2000}, {4800, 2000}, {6800, 1600}}));
    // The separator runs down all three rows.
    for (const PageItem &item : doc.pages[0].items) {
        const auto *b = std::get_if<BoxItem>(&item);
        if (b && b->rect.left() - left == 3700) {
            EXPECT_EQ(b->rect.bottom(), tableBottom);
        }
    }
}

TEST(Layout, DumpOfASmallDocumentIsStable)
{
    PrintControl pc;
    pc.setPageHeader(u"| - %d -\nTVW Tabel"_qs);
    pc.startDocument();
    pc.setBold(true);
    pc.text(u"Span: "_qs);
    pc.setBold(false);
    pc.text(u"Noord\n\n"_qs);
    Table t({{cm(3), Align::Left}, {cm(2), Align::Right}});
    t.addRow({u"Naam"_qs, u"Punte"_qs});
    t.setHeaderRows(1);
    t.addRow({u"Smit | Jones; Jr"_qs, u"12"_qs});
    t.addRow({u"Twee\nreëls"_qs, {}});
    pc.addTable(t);
    pc.newPage();
    pc.paragraph(u"Einde"_qs);
    pc.endDocument();
    // Two texts in different fonts on one line come out joined, the empty line after them leaves
    // no trace, a line break inside a cell turns into a blank, and an empty last cell still keeps
    // its bar.
    EXPECT_EQ(pc.document()->dump(),
              u"--- page 1 ---\n"
              " - 1 -\n"
              "TVW Tabel\n"
              "Span: Noord\n"
              "Naam | Punte\n"
              "Smit | Jones; Jr | 12\n"
              "Twee reëls | \n"
              "--- page 2 ---\n"
              " - 2 -\n"
              "TVW Tabel\n"
              "Einde\n"_qs);
}

TEST(Layout, SettingsStayAndANewDocumentReplacesTheLast)
{
    PrintControl pc;
    pc.setOrientation(Orientation::Landscape);
    pc.setFontSize(9);
    pc.startDocument();
    pc.text(u"eerste"_qs);
    pc.endDocument();
    // Taken before the next startDocument, which puts a new document in place of this one.
    const auto first = pc.document();
    pc.startDocument();
    pc.text(u"tweede"_qs);
    pc.endDocument();
    EXPECT_EQ(first->pageText(0), u"eerste"_qs); // a holder of the last document keeps it
    EXPECT_EQ(pc.document()->pageText(0), u"tweede"_qs);
    EXPECT_EQ(pc.document()->orientation, Orientation::Landscape);
    EXPECT_GT(pc.document()->pageSize.width(), pc.document()->pageSize.height());
    EXPECT_EQ(find(*pc.document(), 0, u"tweede"_qs)->font.size, 9);
    pc.text(u"after the end"_qs); // ignored
    EXPECT_EQ(pc.document()->pageText(0), u"tweede"_qs);
}

TEST(Layout, ExportMakesAMissingFolderOrReportsIt)
{
    QTemporaryDir tmp;
    PrintControl pc;
    // Two levels of folders are missing here, and both have to be made before the file can be
    // written.
    const QString made = tmp.filePath(u"Data/Nuut/Tabel.doc"_qs);
    pc.setExportFile(made);
    pc.startDocument();
    pc.text(u"inhoud"_qs);
    EXPECT_TRUE(pc.endDocument().ok());
    EXPECT_TRUE(QFile::exists(made));

    // A folder that cannot be made (a file stands in its place): reported, the pages remain.
    QFile blocker(tmp.filePath(u"Blok"_qs));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    pc.setExportFile(tmp.filePath(u"Blok/Tabel.doc"_qs));
    pc.startDocument();
    pc.text(u"inhoud"_qs);
    const ExportResult failed = pc.endDocument();
    EXPECT_EQ(failed.error, ExportError::FolderNotCreated);
    // The result is returned and also kept in the document, so code that only sees the document
    // can still report the failure.
    EXPECT_EQ(pc.document()->exported.error, ExportError::FolderNotCreated);
    EXPECT_EQ(pc.document()->pageText(0), u"inhoud"_qs);

    // The name is taken by a folder: the file cannot be written.
    ASSERT_TRUE(QDir(tmp.path()).mkdir(u"Tabel.doc"_qs));
    pc.setExportFile(tmp.filePath(u"Tabel.doc"_qs));
    pc.startDocument();
    EXPECT_EQ(pc.endDocument().error, ExportError::FileNotWritten);

    // Cleared after the document, as builders do: the next one writes nothing.
    pc.setExportFile({});
    pc.startDocument();
    EXPECT_TRUE(pc.endDocument().path.isEmpty());
}

// A caller that decides after the end whether the document is worth a file exports the ended
// document; asked while the document is still being written, nothing is written.
TEST(Layout, ADocumentIsExportedOnlyOnceItIsEnded)
{
    QTemporaryDir tmp;
    const QString later = tmp.filePath(u"Later.doc"_qs);
    PrintControl pc;
    pc.startDocument();
    pc.text(u"inhoud"_qs);
    pc.setExportFile(later);
    EXPECT_TRUE(pc.exportDocument().path.isEmpty());
    EXPECT_FALSE(QFile::exists(later));
    // Cleared again so that endDocument does not write the file itself and the later explicit
    // export is what creates it.
    pc.setExportFile({});
    EXPECT_TRUE(pc.endDocument().path.isEmpty());
    EXPECT_FALSE(QFile::exists(later));

    pc.setExportFile(later);
    const ExportResult written = pc.exportDocument();
    EXPECT_TRUE(written.ok());
    EXPECT_EQ(written.path, later);
    EXPECT_TRUE(QFile::exists(later));
    EXPECT_EQ(pc.document()->exported.path, later);
}

} // namespace

namespace {

TEST(Layout, LongCellsBreakEachLineAtTheLastBlankThatFits)
{
    // Enough words for many lines, not for a row taller than the page (that one is cut short).
    QStringList words;
    // Word 5 becomes "w5w5": the lengths vary, so lines end at different distances from the edge.
    for (int i = 0; i < 120; ++i)
        words << QStringLiteral("w%1").arg(i).repeated(1 + i % 4);
    const QString text = words.join(u' ') + u"\tend"_qs;
    PrintControl pc;
    pc.startDocument();
    Table t(Table::parseFormat(u"<6cm"_qs), 1);
    t.setText(0, 0, text);
    pc.addTable(t);
    pc.endDocument();
    QStringList lines;
    for (int p = 0; p < pc.pageCount(); ++p)
        for (const TextItem *item : texts(*pc.document(), p))
            lines << item->text;
    ASSERT_GT(lines.size(), 20);
    // The text has the column width less the padding on both sides.
    const double room = cm(6) - 2 * PrintControl::CellPadX;
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_LE(textWidth(pc.font(), lines[i]), room + 0.5) << i;
        if (i + 1 < lines.size()) { // the next line's first word would not have fitted
            // Together with the check above this proves the break is the last one possible: the
            // line fits, but with one more blank and word it would not.
            EXPECT_GT(textWidth(pc.font(), lines[i] + u" "_qs + lines[i + 1].section(u' ', 0, 0)), room) << i;
        }
    }
    // Joining with single blanks gives back the full text only if each break used up exactly one
    // blank and no word was lost or split.
    EXPECT_EQ(lines.join(u' '), QString(text).replace(u'\t', u"    "_qs)); // a tab measures as four blanks
}

} // namespace

// Settings of older files name their fonts in any case; each still lays out in its local twin.
TEST(Layout, AWindowsFontNameInAnyCaseTakesItsLocalTwin)
{
    const struct {
        const char16_t *stored, *local;
    } names[] = {{u"Arial", u"Liberation Sans"},
                 {u"arial", u"Liberation Sans"},
                 {u"MS SANS SERIF", u"Liberation Sans"},
                 {u" times new roman ", u"Liberation Serif"},
                 {u"Calibri", u"Carlito"},
                 {u"Gentium", u"Gentium"},
                 {u"", u"Liberation Sans"}};
    // Case and blanks around the name do not matter, and a name without a twin comes back as it
    // is.
    for (const auto &n : names)
        EXPECT_EQ(localFamily(QString::fromUtf16(n.stored)), QString::fromUtf16(n.local))
            << QString::fromUtf16(n.stored).toStdString();
}
