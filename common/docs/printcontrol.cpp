/*
 * Lays out text, tables and shapes on the pages of a Document and records the same content, in
 * order, as flow blocks for the word-processor file. Output counts between startDocument() and
 * endDocument(). Runs of text wait in m_pending until their line is complete; flushLine() then
 * gives them their height and page, and closeParagraph() adds the paragraph to the flow. m_x and
 * m_y are the pen, while m_flowY and m_flowPage remember where the flow last ended, so that a gap
 * can be written as space before. After setPosition() the paragraphs of that page are recorded by
 * place instead.
 */
#include "common/docs/printcontrol.h"

#include "common/docs/rtf.h"
#include "common/docs/tablefit.h"

#include "common/core/paths.h"

#include <QDir>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <mutex>
#include <vector>

namespace dovrin::docs {

namespace {

// The prefix of `text` that fits into `room`, broken after a blank; 0 when not even the first
// word fits. With `mayBreakWord`, a first word wider than the room is cut between characters.
qsizetype fittingPrefix(const FontSpec &font, const QString &text, double room, bool mayBreakWord)
{
    // Candidates: each break after a run of blanks, then the whole text. Widths grow with the
    // prefix, so the last that fits is found by doubling, then halving: a long cell of names
    // measures a few short prefixes, not every prefix nor the whole rest at each line.
    std::vector<qsizetype> breaks;
    // In "ab  cd" the one break is at 4, after both blanks.
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text.at(i - 1) == u' ' && text.at(i) != u' ')
            breaks.push_back(i);
    const std::size_t total = breaks.size() + 1;
    // A prefix is measured without its trailing blanks, so a blank at the line end never pushes a
    // word down. The whole text is measured as it stands.
    const auto fits = [&](std::size_t c) {
        return textWidth(font, c < breaks.size() ? text.left(breaks[c]).trimmed() : text) <= room;
    };
    // With ten candidates of which 0 to 4 fit, the doubling tries 0, 1, 3 and 7. 7 fails, so the
    // halving searches 4 to 6, tries 5 and then 4, and ends with 4.
    std::ptrdiff_t good = -1;
    std::size_t bound = 1;
    while (bound <= total && fits(bound - 1)) {
        good = std::ptrdiff_t(bound - 1);
        bound *= 2;
    }
    // `hi` is left out of the search: it is either the candidate that just failed or the end of
    // the list.
    std::size_t lo = std::size_t(good + 1), hi = std::min(bound - 1, total);
    while (lo < hi) {
        const std::size_t mid = (lo + hi) / 2;
        if (fits(mid)) {
            good = std::ptrdiff_t(mid);
            lo = mid + 1;
        } else {
            hi = mid;
        }
    }
    if (good == std::ptrdiff_t(total - 1))
        return text.size();
    const qsizetype best = good >= 0 ? breaks[std::size_t(good)] : 0;
    if (best > 0 || !mayBreakWord)
        return best;
    // At least one character is returned even when it is wider than the room, so callers that loop
    // over the rest always get further.
    qsizetype n = 1;
    while (n < text.size() && textWidth(font, text.left(n + 1)) <= room)
        ++n;
    return n;
}

// The lines of a cell's text in its width: "\n" breaks, long lines wrap at blanks, and a word wider
// than the cell is broken between letters, as a word processor does. No more than `maxLines`: a
// runaway text is cut there with "…" rather than running off the bottom of the page. A tab stands as
// four blanks, as in text(); the word-processor file keeps it a tab.
QStringList wrapCell(const FontSpec &font, const QString &text, double width, int maxLines)
{
    QStringList lines;
    if (isNumericText(text))
        return {text}; // a number or a time stands whole
    QString t = text;
    t.remove(u'\r');
    t.replace(u'\t', u"    "_qs);
    for (QString rest : t.split(u'\n')) {
        qsizetype n = fittingPrefix(font, rest, width, false);
        // Blanks are kept where the text is not broken: "DATUM:  " stands off its neighbour.
        if (n == rest.size()) {
            lines.append(rest);
            continue;
        }
        // Gathers at most one line more than maxLines from a wrapped text. That extra line is the
        // sign below that text was left over.
        do {
            if (n == 0) // one word wider than the cell
                n = fittingPrefix(font, rest, width, true);
            lines.append(rest.left(n).trimmed());
            rest = rest.mid(n).trimmed();
            if (!rest.isEmpty())
                n = fittingPrefix(font, rest, width, false);
        } while (!rest.isEmpty() && lines.size() <= maxLines);
        if (lines.size() > maxLines)
            break;
    }
    if (lines.size() > maxLines) {
        // The last line kept gives up characters until the ellipsis fits beside it.
        lines.resize(std::max(1, maxLines));
        QString &last = lines.last();
        while (!last.isEmpty() && textWidth(font, last + u'…') > width)
            last.chop(1);
        last += u'…';
    }
    return lines;
}

// Scales the picture to the largest size of its own proportions and centres it: a 360 x 360
// picture in a box 2000 wide and 1000 high becomes 1000 x 1000, 500 in from the left. An empty
// picture or box has no proportions to keep, so the box is returned.
QRectF fitted(const QSizeF &picture, const QRectF &box)
{
    if (picture.isEmpty() || box.isEmpty())
        return box;
    const QSizeF size = picture.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

} // namespace

PrintControl::PrintControl()
{
    m_header.font.size = 12;
    m_header.font.bold = true;
}

// startDocument() makes m_doc before it sets m_open, so a method that passes this test may use
// m_doc.
bool PrintControl::acceptsOutput() const
{
    if (!m_open)
        qWarning("dovrin::docs: output outside a document is ignored");
    return m_open;
}

double PrintControl::rightLimit() const { return m_doc->pageSize.width() - m_margins.right; }

double PrintControl::bottomLimit() const { return m_pageBottom; }

void PrintControl::startDocument()
{
    m_doc = std::make_shared<Document>();
    m_doc->orientation = m_orientation;
    m_doc->pageSize = paperSize(m_orientation);
    m_doc->margins = m_margins;
    m_doc->header = m_header;
    m_open = true;
    // With no current page, addPage() below does not try to draw a header on a page left behind.
    m_page = -1;
    m_nextLine = 0;
    m_pending.clear();
    m_para = FlowParagraph{};
    m_paraOpen = false;
    addPage(false);
}

// A second call returns the stored result and writes nothing. The waiting line is ended before the
// header is drawn, because ending it can start one more page, and it is the last page that still
// lacks its header.
ExportResult PrintControl::endDocument()
{
    if (!m_open)
        return m_doc ? m_doc->exported : ExportResult{};
    if (!m_pending.empty())
        endLine();
    closeParagraph();
    drawHeader();
    m_doc->header = m_header;
    // Must come before the export, which refuses a document that is still open.
    m_open = false;
    return exportDocument();
}

ExportResult PrintControl::exportDocument()
{
    // The empty result returned here counts as ok().
    if (!m_doc || m_open)
        return {};
    ExportResult result;
    if (!m_exportFile.trimmed().isEmpty()) {
        // A relative name is taken from the program folder, not from the working directory.
        const QString path =
            QFileInfo(m_exportFile).isRelative() ? joinPath(programFolder(), m_exportFile) : m_exportFile;
        // Set before anything can fail, so that the caller can name the file in its message.
        result.path = path;
        const QDir folder = QFileInfo(path).absoluteDir();
        if (!folder.exists() && !QDir().mkpath(folder.absolutePath()))
            result.error = ExportError::FolderNotCreated;
        else if ((result.failure = writeRtf(*m_doc, path)).failed())
            result.error = ExportError::FileNotWritten;
    }
    m_doc->exported = result;
    return result;
}

void PrintControl::addPage(bool asked)
{
    // The page being left gets its header now, while m_page still points at it.
    if (m_page >= 0)
        drawHeader();
    // Only a break the caller asked for goes into the flow. A page that merely ran full leaves no
    // mark there.
    if (asked)
        m_doc->flow.emplace_back(std::in_place_type<FlowPageBreak>);
    m_doc->pages.emplace_back();
    m_page = int(m_doc->pages.size()) - 1;
    m_pageBottom = m_doc->pageSize.height() - m_margins.bottom;
    // A header taller than the top margin pushes the body down.
    m_bodyTop = std::max(m_margins.top, headerBottom());
    m_x = leftLimit();
    m_y = m_bodyTop;
    m_flowY = m_bodyTop;
    m_flowPage = m_page;
    // A new page starts in the flow again, even when the page before had text put at places.
    m_placedPage = -1;
}

double PrintControl::headerBottom() const
{
    if (m_header.text.isEmpty())
        return 0;
    const auto lines = m_header.text.count(u'\n') + 1;
    return HeaderTop + lines * lineMetrics(m_header.font).lineSpacing + 120;
}

void PrintControl::drawHeader()
{
    // Drawn when the page is done, so a header set after the page began heads it too; it goes
    // first among the page's items, where it is read.
    if (m_header.text.isEmpty())
        return;
    const LineMetrics m = lineMetrics(m_header.font);
    double y = HeaderTop;
    const double left = m_margins.left;
    const double right = rightLimit();
    QString text = m_header.text;
    text.remove(u'\r');
    std::vector<PageItem> items;
    for (const QString &line : text.split(u'\n')) {
        // The page number goes in before the split: "Club|Results|Page %d" on page 2 gives the
        // parts "Club", "Results" and "Page 2". Parts after the third are not drawn.
        const QStringList parts = QString(line).replace(u"%d"_qs, QString::number(m_page + 1)).split(u'|');
        for (int i = 0; i < std::min<int>(3, parts.size()); ++i) {
            if (parts[i].isEmpty())
                continue;
            const double w = textWidth(m_header.font, parts[i]);
            const double x = i == 0 ? left : i == 1 ? (left + right - w) / 2 : right - w;
            // The parts share one line number and differ in cell, so pageText() reads them as one
            // line joined by " | ".
            items.push_back(TextItem{{x, y + m.ascent}, parts[i], m_header.font, w, m_nextLine, i});
        }
        ++m_nextLine;
        y += m.lineSpacing;
    }
    page().items.insert(page().items.begin(), items.begin(), items.end());
}

void PrintControl::newPage()
{
    if (!acceptsOutput())
        return;
    if (!m_pending.empty())
        endLine();
    closeParagraph();
    addPage(true);
}

void PrintControl::text(const QString &text)
{
    if (!acceptsOutput())
        return;
    QString t = text;
    // The pair is replaced before the lone return, otherwise it would count as two line ends.
    t.replace(u"\r\n"_qs, u"\n"_qs);
    t.replace(u'\r', u'\n');
    const QStringList lines = t.split(u'\n');
    // What follows the last line end stays pending, so the next call continues on the same line:
    // "a\nb" ends "a" and leaves "b" waiting.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].isEmpty())
            placeRun(lines[i]);
        if (i + 1 < lines.size())
            endLine();
    }
}

void PrintControl::paragraph(const QString &text)
{
    if (!acceptsOutput())
        return;
    this->text(text);
    // Text ending in "\n" was already ended by text(). An empty text was not, and gives one empty
    // line.
    if (!text.endsWith(u'\n') || !m_pending.empty())
        endLine();
}

// Called at the first output, not when the previous paragraph closes, so the start recorded is
// where the pen stands by then. While a paragraph is open it does nothing.
void PrintControl::beginParagraph()
{
    if (m_paraOpen)
        return;
    m_paraOpen = true;
    m_para = FlowParagraph{};
    m_paraStart = {m_x, m_y};
    m_paraPage = m_page;
}

void PrintControl::closeParagraph()
{
    if (!m_paraOpen)
        return;
    m_paraOpen = false;
    const double docLeft = m_doc->margins.left;
    m_para.endFont = m_font;
    m_para.rightIndent = m_margins.right - m_doc->margins.right;
    if (m_paraPage == m_placedPage) {
        // On a page where text is put at places, the file keeps each line at its place.
        m_para.positioned = true;
        m_para.position = m_paraStart;
        double width = 0;
        for (const FlowRun &r : m_para.runs)
            width += textWidth(r.font, r.text);
        // The measured width gets 200 twips to spare but never reaches beyond the right edge of
        // the page.
        m_para.width = std::min(width + 200, m_doc->pageSize.width() - m_paraStart.x());
    } else {
        m_para.indent = m_paraStart.x() - docLeft;
        // If the flow ended at 3000 and this paragraph began at 3400, it gets 400 before it. A
        // start above the flow's end, or on another page, gives 0.
        m_para.spaceBefore = m_paraPage == m_flowPage ? std::max(0.0, m_paraStart.y() - m_flowY) : 0;
        m_flowY = m_y;
        m_flowPage = m_page;
    }
    // An empty line at a place is only room, which the places of what follows keep.
    if (!m_para.positioned || !m_para.runs.empty())
        m_doc->flow.push_back(std::move(m_para));
    m_para = FlowParagraph{};
}

void PrintControl::placeRun(const QString &run)
{
    beginParagraph();
    const FontSpec &f = m_font;
    // The flow keeps the run whole, with its tabs. The line breaks found below exist only on the
    // laid-out page.
    m_para.runs.push_back({run, f});
    QString rest = run;
    rest.replace(u'\t', u"    "_qs);
    while (!rest.isEmpty()) {
        const bool lineEmpty = m_pending.empty();
        // A word is cut only on an empty line; on a started line it moves down whole. As an empty
        // line always takes at least one character, the loop comes to an end.
        const qsizetype n = fittingPrefix(f, rest, rightLimit() - m_x, lineEmpty);
        if (n > 0) {
            emitRun(rest.left(n));
            rest = rest.mid(n);
        }
        if (!rest.isEmpty()) {
            flushLine(true); // a wrap inside the paragraph
            // Blanks at a wrap would otherwise indent the next line.
            while (rest.startsWith(u' '))
                rest.remove(0, 1);
        }
    }
}

void PrintControl::emitRun(const QString &text)
{
    const LineMetrics m = lineMetrics(m_font);
    const double w = textWidth(m_font, text);
    // The height and line number are still 0 here; flushLine() fills them in once the tallest run
    // of the line is known.
    m_pending.push_back({TextItem{{m_x, 0}, text, m_font, w, 0, -1}, m.ascent, m.lineSpacing});
    m_x += w;
}

// Runs of different sizes share one baseline, set by the largest ascent. An empty line takes its
// height from the current font. Without `advance` the runs are placed but the pen stays where it
// is.
void PrintControl::flushLine(bool advance)
{
    const LineMetrics current = lineMetrics(m_font);
    double ascent = m_pending.empty() ? current.ascent : 0;
    double height = m_pending.empty() ? current.lineSpacing : 0;
    for (const Pending &p : m_pending) {
        ascent = std::max(ascent, p.ascent);
        height = std::max(height, p.lineSpacing);
    }
    // A line already at the top of the body stays there even if it is too tall, since a new page
    // would give it no more room. The break comes before the runs are placed, so they land on the
    // new page.
    if (advance && m_y + height > bottomLimit() && m_y > m_bodyTop + 0.5) {
        const double x = m_x;
        addPage(false);
        m_x = x;
    }
    for (Pending &p : m_pending) {
        p.item.origin.setY(m_y + ascent);
        p.item.line = m_nextLine;
        page().items.push_back(std::move(p.item));
    }
    if (!m_pending.empty())
        ++m_nextLine;
    m_pending.clear();
    if (advance) {
        m_y += height;
        m_x = leftLimit();
    }
}

// Opening a paragraph first lets an empty line reach the flow too. The line is flushed before the
// paragraph closes, because closeParagraph() records m_y as the end of the flow.
void PrintControl::endLine()
{
    beginParagraph();
    flushLine(true);
    closeParagraph();
}

void PrintControl::setPosition(const QPointF &position)
{
    if (!acceptsOutput())
        return;
    if (!m_pending.empty())
        flushLine(false);
    // Closed before m_placedPage is set, so that text written before the first move on a page
    // stays in the flow.
    closeParagraph();
    m_x = position.x();
    m_y = position.y();
    m_placedPage = m_page;
}

void PrintControl::addTable(const Table &given)
{
    if (!acceptsOutput())
        return;
    if (!m_pending.empty())
        endLine();
    closeParagraph();

    // The page, the printout and the word-processor file all take the table as it fits the page.
    const FittedTable fitted =
        fitTable(given, m_font, tableRoom(m_doc->pageSize.width(), leftLimit(), m_margins.right));
    const Table &table = fitted.table;
    const FontSpec base = fitted.font;
    const TableBorders borders = table.borders().value_or(m_tableBorders);
    const int rows = table.rowCount();
    const int cols = table.columnCount();
    const double docLeft = m_doc->margins.left;
    const double spaceBefore = m_page == m_flowPage ? std::max(0.0, m_y - m_flowY) : 0;
    m_doc->flow.push_back(FlowTable{table, base, borders, leftLimit() - docLeft});
    if (spaceBefore > 1)
        std::get<FlowTable>(m_doc->flow.back()).spaceBefore = spaceBefore;
    // A table without rows or columns is still recorded in the flow but draws nothing and leaves
    // the pen alone.
    if (rows == 0 || cols == 0)
        return;

    // Left edges of the columns plus the right edge of the last: from 1440, widths of 1000 and
    // 2000 give 1440, 2440 and 4440.
    std::vector<double> colX(cols + 1, leftLimit());
    for (int c = 0; c < cols; ++c)
        colX[c + 1] = colX[c] + table.columns()[c].width;
    // Marks the cells hidden under another cell's span. They are skipped when measuring and when
    // drawing.
    const auto cover = table.coverMap();

    struct CellLayout {
        FontSpec font;
        QStringList lines;
        double lineSpacing = 0;
        double ascent = 0;
    };
    std::vector<std::vector<CellLayout>> cells(rows, std::vector<CellLayout>(cols));
    const double minRow = std::max(table.rowHeight(), lineMetrics(base).lineSpacing + 2 * CellPadY);
    std::vector<double> rowH(rows, minRow);
    const double bodyHeight = bottomLimit() - m_bodyTop;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            if (cover[r][c])
                continue;
            const Table::Cell &cell = table.cell(r, c);
            CellLayout &l = cells[r][c];
            l.font = base;
            if (cell.bold)
                l.font.bold = *cell.bold;
            if (cell.fontSize)
                l.font.size = *cell.fontSize;
            const LineMetrics m = lineMetrics(l.font);
            l.lineSpacing = m.lineSpacing;
            l.ascent = m.ascent;
            // A span that runs past the last column is cut off at it.
            const double width = colX[std::min(cols, c + cell.colSpan)] - colX[c] - 2 * CellPadX;
            l.lines =
                wrapCell(l.font, cell.text, width, std::max(1, int((bodyHeight - 2 * CellPadY) / l.lineSpacing) - 2));
            // Cells spanning several rows are left for the next pass, which needs the heights of
            // all their rows.
            if (cell.rowSpan == 1)
                rowH[r] = std::max(rowH[r], l.lines.size() * l.lineSpacing + 2 * CellPadY);
        }
    // A cell spanning rows that needs more room gives it to its last row; rows it spans
    // are kept together on one page.
    std::vector<int> groupEnd(rows);
    for (int r = 0; r < rows; ++r) {
        groupEnd[r] = r;
        for (int c = 0; c < cols; ++c) {
            const Table::Cell &cell = table.cell(r, c);
            if (cover[r][c] || cell.rowSpan == 1)
                continue;
            const int last = std::min(rows, r + cell.rowSpan) - 1;
            groupEnd[r] = std::max(groupEnd[r], last);
            double h = 0;
            for (int k = r; k <= last; ++k)
                h += rowH[k];
            const double need = cells[r][c].lines.size() * cells[r][c].lineSpacing + 2 * CellPadY;
            // Two rows of 300 under a cell that needs 800 leave 200 short, so the second row
            // becomes 500.
            if (need > h)
                rowH[last] += need - h;
        }
    }

    const auto spanHeight = [&](int from, int to) {
        double h = 0;
        for (int r = from; r <= to; ++r)
            h += rowH[r];
        return h;
    };
    // Draws the rows from `from` to `to` at the pen and moves the pen below them. Fills go first,
    // then texts, then frames, so that no fill covers a text. The range must hold whole groups,
    // because a span is cut off at `to`.
    const auto placeRows = [&](int from, int to) {
        std::vector<double> rowY(to - from + 2, m_y);
        for (int r = from; r <= to; ++r)
            rowY[r - from + 1] = rowY[r - from] + rowH[r];
        const auto cellRect = [&](int r, int c) {
            const Table::Cell &cell = table.cell(r, c);
            const int lastRow = std::min(to, r + cell.rowSpan - 1);
            const int lastCol = std::min(cols, c + cell.colSpan);
            return QRectF(colX[c], rowY[r - from], colX[lastCol] - colX[c], rowY[lastRow - from + 1] - rowY[r - from]);
        };
        for (int r = from; r <= to; ++r)
            for (int c = 0; c < cols; ++c)
                if (!cover[r][c] && table.cell(r, c).background.isValid())
                    page().items.push_back(BoxItem{cellRect(r, c), 0, table.cell(r, c).background});
        for (int r = from; r <= to; ++r) {
            for (int c = 0; c < cols; ++c) {
                if (cover[r][c])
                    continue;
                const CellLayout &l = cells[r][c];
                const QRectF rect = cellRect(r, c);
                const Align align = table.alignOf(r, c);
                double y = rect.top() + (rect.height() - l.lines.size() * l.lineSpacing) / 2;
                for (const QString &line : l.lines) {
                    const double w = textWidth(l.font, line);
                    const double x = align == Align::Left ? rect.left() + CellPadX
                        : align == Align::Right           ? rect.right() - CellPadX - w
                                                          : rect.center().x() - w / 2;
                    // All the lines of a row carry the same line number, and the lines of a cell
                    // the same column, so pageText() joins a wrapped cell back into one text.
                    page().items.push_back(TextItem{{x, y + l.ascent}, line, l.font, w, m_nextLine, c});
                    y += l.lineSpacing;
                }
            }
            ++m_nextLine;
        }
        if (borders == TableBorders::Grid)
            for (int r = from; r <= to; ++r)
                for (int c = 0; c < cols; ++c)
                    if (!cover[r][c])
                        page().items.push_back(BoxItem{cellRect(r, c), 10, {}});
        m_y = rowY.back();
    };

    const int headerRows = std::min(table.headerRows(), rows);
    // Rows tied to the first row by a span count as header too. Without header rows this is -1,
    // and the body starts at row 0.
    const int headerEnd = headerRows > 0 ? std::max(headerRows - 1, groupEnd[0]) : -1;
    const double headerH = headerEnd >= 0 ? spanHeight(0, headerEnd) : 0;
    int r = headerEnd + 1;
    const auto startOnPage = [&](bool newPage) {
        if (newPage)
            addPage(false);
        if (headerEnd >= 0)
            placeRows(0, headerEnd);
    };
    // Header and the first rows go together: a table that cannot start here starts on the next page.
    double firstH = headerH;
    if (r < rows) {
        int end = r;
        // `end` grows while the loop runs, so linked spans are followed: if row 2 reaches to 3 and
        // row 3 to 5, rows 2 to 5 stay together.
        for (int k = r; k <= end; ++k)
            end = std::max(end, groupEnd[k]);
        firstH += spanHeight(r, end);
    }
    startOnPage(m_y + firstH > bottomLimit() && m_y > m_bodyTop + 0.5);
    // Taken below the header rows, so it tells whether a body row already stands on this page.
    double pageStart = m_y;
    while (r < rows) {
        int end = r;
        for (int k = r; k <= end; ++k)
            end = std::max(end, groupEnd[k]);
        // A group too tall for any page is placed directly under the header instead of being moved
        // on again and again.
        if (m_y + spanHeight(r, end) > bottomLimit() && m_y > pageStart + 0.5) {
            // The new page repeats the header rows but adds no page break to the flow.
            startOnPage(true);
            pageStart = m_y;
        }
        placeRows(r, end);
        r = end + 1;
    }
    m_x = leftLimit();
    // The flow now ends at the table's bottom, so text that follows directly gets no space before.
    m_flowY = m_y;
    m_flowPage = m_page;
}

// The flow gets a copy first, as the item is then moved into the page. The pen and any waiting
// line are left as they are.
void PrintControl::addShape(PageItem item)
{
    m_doc->flow.push_back(FlowShape{item});
    page().items.push_back(std::move(item));
}

void PrintControl::drawPicture(const QImage &picture, const QRectF &box)
{
    if (!acceptsOutput() || picture.isNull())
        return;
    addShape(PictureItem{fitted(picture.size(), box), picture});
}

namespace {

// A picture file read once, not for every card heading that shows it: the copies share one image,
// which the .doc then encodes once. Kept by path, size and time, so a replaced file is read afresh.
QImage pictureFile(const QString &file)
{
    static std::mutex guard;
    static QHash<QString, QImage> read;
    const QFileInfo info(file);
    const QString key = info.absoluteFilePath() + u'|' + QString::number(info.size()) + u'|'
        + QString::number(info.lastModified().toMSecsSinceEpoch());
    // Held while the file is read as well, so two threads asking for the same picture load it
    // once.
    const std::lock_guard lock(guard);
    if (const auto it = read.constFind(key); it != read.cend())
        return *it;
    // At 16 pictures the store is emptied, which bounds the memory it holds on to.
    if (read.size() >= 16)
        read.clear();
    // A file that cannot be read is kept as a null image, which drawPicture() then leaves out.
    return *read.insert(key, QImage(file));
}

} // namespace

void PrintControl::drawPicture(const QString &file, const QRectF &box)
{
    // A missing file is passed over without a warning.
    if (file.trimmed().isEmpty() || !QFileInfo(file).isFile())
        return;
    drawPicture(pictureFile(file), box);
}

void PrintControl::drawLine(const QLineF &line, double penWidth)
{
    if (acceptsOutput())
        addShape(LineItem{line, penWidth});
}

void PrintControl::drawBox(const QRectF &box, double penWidth, const QColor &fill)
{
    if (acceptsOutput())
        addShape(BoxItem{box, penWidth, fill});
}

} // namespace dovrin::docs
