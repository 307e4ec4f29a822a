/*
 * Lays label texts out on sheets and prints them as borderless tables, one table a page. Stickers
 * are gathered into rows, rows into pages, and each page goes to the printer under margins and a
 * font size set from the layout. Columns and cells must agree on one pattern, an empty first cell
 * and then a gap and a sticker for each place, so the layout should be corrected before it comes
 * here.
 */
#include "common/meet/stickersheet.h"

#include "common/docs/printcontrol.h"
#include "common/docs/units.h"

#include <algorithm>
#include <cmath>

namespace dovrin::meet {

QList<docs::Column> stickerColumns(const LabelLayout &layout)
{
    QList<docs::Column> columns{{docs::cm(layout[Links]), docs::Align::Left}};
    for (int i = 0; i < layout.perRow(); ++i)
        columns << docs::Column{docs::cm(layout[Regs]), docs::Align::Left}
                << docs::Column{docs::cm(layout[Wydte]), docs::Align::Left};
    return columns;
}

QStringList sameOnEachSticker(int perRow, const QString &text)
{
    QStringList cells{QString()};
    for (int c = 0; c < perRow; ++c)
        cells << QString() << text;
    return cells;
}

namespace {

/// One table row of a row of stickers: the first column and each gap empty.
QStringList tableRow(const std::vector<QStringList> &row, int line, int perRow)
{
    QStringList cells{QString()};
    // The column is tested first because an unfinished row has no list for its missing stickers; a
    // sticker with fewer lines than the layout is padded with blanks.
    for (int c = 0; c < perRow; ++c)
        cells << QString() << (c < int(row.size()) && line < row[size_t(c)].size() ? row[size_t(c)][line] : QString());
    return cells;
}

} // namespace

std::vector<StickerPage> layStickers(const std::vector<QStringList> &stickers, const LabelLayout &layout)
{
    // At least 1, as n divides the page count below and a row is full only when its size reaches
    // n.
    const int n = std::max(1, layout.perRow());
    // Kept as a fraction: 8 stickers a page in rows of 3 give 2.67, so two rows fit and the third
    // starts a new page.
    const double rowsPerPage = layout[Bladsy] / n;
    const int rowLines = std::max(0, layout.lines() + layout.between());
    std::vector<StickerPage> pages(1);
    int rowsOnPage = 0;
    // A row of stickers that would pass the page's count starts the next page, the last one too;
    // a page smaller than one row still takes a row rather than staying empty.
    const auto place = [&](const std::vector<QStringList> &row, int lines, bool gap) {
        if (++rowsOnPage > rowsPerPage && rowsOnPage > 1) {
            pages.emplace_back();
            rowsOnPage = 1;
        }
        for (int l = 0; l < lines; ++l)
            pages.back().push_back(tableRow(row, l, n));
        if (gap)
            pages.back().push_back(sameOnEachSticker(n, {}));
    };
    std::vector<QStringList> row;
    for (const QStringList &sticker : stickers) {
        row.push_back(sticker);
        if (int(row.size()) == n) {
            place(row, rowLines, true);
            row.clear();
        }
    }
    // Only an unfinished row goes without its spacing; a full last row still gets Onder and the
    // empty row.
    if (!row.empty())
        place(row, std::max(0, layout.lines()), false);
    return pages;
}

std::array<PreviewBox, 6> stickerPreviewBoxes(const LabelLayout &layout)
{
    const int n = layout.perRow();
    const int width = int(std::lround(200 * layout[Wydte])), height = int(std::lround(75 * layout[Hoog]));
    const int tops[2] = {int(std::lround(400 + 75 * layout[Bo])),
                         int(std::lround(400 + 75 * (layout[Bo] + layout[Hoog] + layout[Onder])))};
    std::array<PreviewBox, 6> boxes;
    for (int i = 0; i < 6; ++i) {
        const int column = i % 3;
        // With Links 1, Wydte 6 and Regs 0.5 a box is 1200 wide and the lefts are 200, 1500 and
        // 2800.
        const int left = int(std::lround(200 * layout[Links] + column * (width + 200 * layout[Regs])));
        boxes[size_t(i)] = {column == 0 || column < n, QRect(left, tops[i / 3], width, height)};
    }
    return boxes;
}

namespace {

void addStickerTable(docs::PrintControl &printer, const QList<docs::Column> &columns, const StickerPage &rows)
{
    docs::Table t(columns);
    t.setBorders(docs::TableBorders::None);
    for (const QStringList &r : rows)
        t.addRow(r);
    printer.addTable(t);
}

void startStickerDocument(docs::PrintControl &printer, const LabelLayout &layout, const QString &exportFile)
{
    printer.setExportFile(exportFile);
    printer.setOrientation(docs::Orientation::Portrait);
    printer.setLeftMargin(0);
    printer.setTopMargin(500 * layout[Bo]);
    // The layout's own rows a page decide where a sheet ends, down to its edge.
    printer.setBottomMargin(0);
    printer.startDocument();
    printer.setFontSize(layout[Font]);
}

} // namespace

void printStickers(docs::PrintControl &printer, const std::vector<QStringList> &stickers, const LabelLayout &layout,
                   const QString &exportFile)
{
    startStickerDocument(printer, layout, exportFile);
    const QList<docs::Column> columns = stickerColumns(layout);
    bool first = true;
    for (const StickerPage &page : layStickers(stickers, layout)) {
        // Breaks come between pages only, so none is asked for before the first page or after the
        // last.
        if (!first)
            printer.newPage();
        first = false;
        addStickerTable(printer, columns, page);
    }
    printer.endDocument();
    // Clears the export name so that it does not stay set on the caller's printer.
    printer.setExportFile({});
}

void printStickerTestPage(docs::PrintControl &printer, const LabelLayout &layout, const StickerPage &rows)
{
    // The test page is held against the label sheet, so it lies where the sheet would.
    startStickerDocument(printer, layout, {});
    // All rows go into one table; Bladsy does not split them into pages here.
    addStickerTable(printer, stickerColumns(layout), rows);
    printer.endDocument();
}

} // namespace dovrin::meet
