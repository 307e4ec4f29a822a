/*
 * Keeps a table as a rectangular grid of cells next to its list of columns, filled from joined
 * text or cell by cell. The columns have to be there first, since each added row takes its length
 * from them. Settings over a block of cells share one helper that cuts the block to the table.
 * Effective alignments and the map of covered cells are worked out on request.
 */
#include "common/docs/table.h"

#include "common/docs/units.h"

#include <algorithm>

namespace dovrin::docs {

namespace {

bool isSign(QChar c) { return c == u'<' || c == u'>' || c == u'^'; }

Align alignFromSign(QChar c)
{
    if (c == u'>')
        return Align::Right;
    if (c == u'^')
        return Align::Centre;
    return Align::Left;
}

} // namespace

Table::Table(QList<Column> columns, int rows) : m_columns(std::move(columns)) { setRowCount(rows); }

// Reads one character at a time; "|", a sign after a width, or the end of the text finishes a
// column. In "<1cm<6cm" the second "<" finds "1cm" collected and closes that column before setting
// its own alignment.
QList<Column> Table::parseFormat(const QString &format)
{
    QList<Column> columns;
    Column current;
    QString width;
    bool open = false;
    const auto close = [&] {
        // Something must have been read for the entry: a trailing "|" adds no column, a lone sign
        // does.
        if (open || !width.trimmed().isEmpty()) {
            current.width = measure(width);
            columns.append(current);
        }
        current = Column{};
        width.clear();
        open = false;
    };
    for (const QChar c : format) {
        if (c == u'|') {
            close();
        } else if (isSign(c)) {
            if (!width.trimmed().isEmpty())
                close();
            current.align = alignFromSign(c);
            open = true;
        } else {
            width += c;
            open = true;
        }
    }
    close();
    return columns;
}

Table Table::fromFormat(const QString &format, const QString &header, const QString &body)
{
    Table t(parseFormat(format));
    const auto addSplit = [&t](const QString &row) {
        QStringList cells = row.split(u'|');
        if (cells.size() > t.columnCount())
            cells.resize(t.columnCount());
        t.addRow(cells);
    };
    if (!header.isEmpty()) {
        addSplit(header);
        t.setHeaderRows(1);
    }
    if (!body.isEmpty()) {
        QStringList rows = body.split(u';');
        // Drops one empty piece only: "1|2;" gives one row, "1|2;;" a second, empty one.
        if (rows.last().isEmpty())
            rows.removeLast();
        for (const QString &row : rows)
            addSplit(row);
    }
    return t;
}

void Table::setColumnCount(int count)
{
    m_columns.resize(std::max(0, count));
    // Rows must stay as long as the column list, because index checks and coverMap() rely on the
    // column count alone.
    for (auto &row : m_cells)
        row.resize(m_columns.size());
}

void Table::setColumnWidth(int col, double twips)
{
    if (col >= 0 && col < columnCount())
        m_columns[col].width = twips;
}

void Table::setColumnAlign(int col, Align align)
{
    if (col >= 0 && col < columnCount())
        m_columns[col].align = align;
}

int Table::addRow(const QStringList &cells)
{
    std::vector<Cell> row(m_columns.size());
    for (int c = 0; c < std::min<int>(cells.size(), columnCount()); ++c)
        row[c].text = cells[c];
    m_cells.push_back(std::move(row));
    return rowCount() - 1;
}

void Table::setRowCount(int rows) { m_cells.resize(std::max(0, rows), std::vector<Cell>(m_columns.size())); }

// Does no range check; callers test or cut their indices first.
Table::Cell &Table::at(int row, int col) { return m_cells[row][col]; }

void Table::setText(int row, int col, const QString &text)
{
    if (row >= 0 && row < rowCount() && col >= 0 && col < columnCount())
        at(row, col).text = text;
}

QString Table::text(int row, int col) const
{
    if (row >= 0 && row < rowCount() && col >= 0 && col < columnCount())
        return m_cells[row][col].text;
    return {};
}

const Table::Cell &Table::cell(int row, int col) const
{
    // Shared, so an index outside the table still yields a reference that stays valid.
    static const Cell none;
    if (row >= 0 && row < rowCount() && col >= 0 && col < columnCount())
        return m_cells[row][col];
    return none;
}

template <typename F> void Table::forRange(const CellRange &range, F apply)
{
    // The ends may come in either order: rows 5 to 2 of a 4-row table become 2 to 3. A block
    // wholly outside gives a first index above the last, and nothing is applied.
    const int r1 = std::max(0, std::min(range.firstRow, range.lastRow));
    const int r2 = std::min(rowCount() - 1, std::max(range.firstRow, range.lastRow));
    const int c1 = std::max(0, std::min(range.firstCol, range.lastCol));
    const int c2 = std::min(columnCount() - 1, std::max(range.firstCol, range.lastCol));
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            apply(at(r, c));
}

void Table::setAlign(const CellRange &range, Align align)
{
    forRange(range, [align](Cell &c) { c.align = align; });
}

void Table::setBold(const CellRange &range, bool bold)
{
    forRange(range, [bold](Cell &c) { c.bold = bold; });
}

void Table::setFontSize(const CellRange &range, double points)
{
    forRange(range, [points](Cell &c) { c.fontSize = points; });
}

void Table::setBackground(const CellRange &range, const QColor &colour)
{
    forRange(range, [&colour](Cell &c) { c.background = colour; });
}

void Table::setSpan(int row, int col, int rowSpan, int colSpan)
{
    if (row < 0 || row >= rowCount() || col < 0 || col >= columnCount())
        return;
    Cell &c = at(row, col);
    // The check above keeps both upper limits at 1 or more, as std::clamp needs. A span of 5 from
    // row 2 of 4 becomes 2.
    c.rowSpan = std::clamp(rowSpan, 1, rowCount() - row);
    c.colSpan = std::clamp(colSpan, 1, columnCount() - col);
}

Align Table::alignOf(int row, int col) const
{
    const Cell &c = cell(row, col);
    if (c.align)
        return *c.align;
    return col >= 0 && col < columnCount() ? m_columns[col].align : Align::Left;
}

std::vector<std::vector<bool>> Table::coverMap() const
{
    std::vector<std::vector<bool>> covered(m_cells.size(), std::vector<bool>(m_columns.size(), false));
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            // A covered cell's own span has no effect. A 2 by 2 span at (0, 0) marks (0, 1), (1,
            // 0) and (1, 1); the anchor itself stays false.
            if (covered[r][c])
                continue;
            const Cell &anchor = m_cells[r][c];
            // Limited again here, as rows or columns may have been cut after setSpan().
            for (int rr = r; rr < std::min(rowCount(), r + anchor.rowSpan); ++rr)
                for (int cc = c; cc < std::min(columnCount(), c + anchor.colSpan); ++cc)
                    if (rr != r || cc != c)
                        covered[rr][cc] = true;
        }
    return covered;
}

Align alignmentForCode(int code)
{
    // Must come before the remainder, which is negative for a code such as -1.
    if (code < 0 || code > 8)
        return Align::Left;
    static constexpr Align byColumn[] = {Align::Left, Align::Centre, Align::Right};
    return byColumn[code % 3];
}

} // namespace dovrin::docs
