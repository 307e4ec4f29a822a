#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace dovrin::docs {

enum class Align { Left, Centre, Right };

/// Lines around the cells of a table.
enum class TableBorders { None, Grid };

struct Column {
    double width = 0; ///< twips
    Align align = Align::Left;
};

/// A block of cells, both ends included, counted from 0.
struct CellRange {
    int firstRow = 0;
    int firstCol = 0;
    int lastRow = 0;
    int lastCol = 0;
};

/// A table as the print control lays it out: columns with width and alignment, rows of cells
/// counted from 0 with the header row(s) first, and per-cell settings over blocks of cells.
/// A header row is repeated at the top of every page the table continues on.
///
/// Build it cell by cell for any text that comes from users: a cell holds its text as typed,
/// "|" and ";" included. `fromFormat` reads the joined-text form ("<4.0cm|>1.2cm", "A|B", "1|2;3|4").
class Table {
public:
    struct Cell {
        QString text; ///< "\n" breaks a line inside the cell
        std::optional<Align> align;
        std::optional<bool> bold;
        std::optional<double> fontSize;
        QColor background; ///< invalid: none
        int rowSpan = 1;
        int colSpan = 1;
    };

    Table() = default;
    explicit Table(QList<Column> columns, int rows = 0);

    /// The column format: one entry per column, "|" between entries, each an optional alignment
    /// sign ("<" left, "^" centred, ">" right; none: left) and a width with its unit ("4.0cm";
    /// a bare number is twips). A sign right after a width also starts a new column ("<1cm<6cm").
    static QList<Column> parseFormat(const QString &format);
    /// A table from the three joined texts: format, header ("|" between titles; empty: no
    /// header row) and body (";" ends a row, "|" between cells; a trailing ";" adds no row).
    /// Cells beyond the columns are dropped; a short row leaves the rest empty.
    static Table fromFormat(const QString &format, const QString &header = {}, const QString &body = {});

    int rowCount() const { return int(m_cells.size()); }
    int columnCount() const { return int(m_columns.size()); }
    const QList<Column> &columns() const { return m_columns; }
    void setColumnCount(int count);
    void setColumnWidth(int col, double twips);
    /// The alignment of a whole column, for cells without their own.
    void setColumnAlign(int col, Align align);

    /// Adds a row at the end; returns its index.
    int addRow(const QStringList &cells = {});
    /// Grows or cuts the table to `rows` rows, keeping the cells of the rows that remain.
    void setRowCount(int rows);
    /// Rows at the top that are repeated on every page the table continues on.
    void setHeaderRows(int rows) { m_headerRows = std::max(0, rows); }
    int headerRows() const { return std::min(m_headerRows, rowCount()); }
    /// The least height of every row, in twips (0: as the text needs).
    void setRowHeight(double twips) { m_rowHeight = twips; }
    double rowHeight() const { return m_rowHeight; }

    void setText(int row, int col, const QString &text);
    QString text(int row, int col) const;
    const Cell &cell(int row, int col) const;

    /// Settings over a block of cells; a block reaching beyond the table is cut to it.
    void setAlign(const CellRange &range, Align align);
    void setBold(const CellRange &range, bool bold);
    void setFontSize(const CellRange &range, double points);
    void setBackground(const CellRange &range, const QColor &colour);
    /// The cell at (row, col) covers `rowSpan` rows and `colSpan` columns; the cells it covers
    /// are not drawn.
    void setSpan(int row, int col, int rowSpan, int colSpan);

    /// The table's own borders; without, the print control's current style applies.
    void setBorders(TableBorders borders) { m_borders = borders; }
    std::optional<TableBorders> borders() const { return m_borders; }

    /// The cell's alignment: its own, else its column's.
    Align alignOf(int row, int col) const;
    /// For every cell, true when a spanning cell covers it.
    std::vector<std::vector<bool>> coverMap() const;

private:
    template <typename F> void forRange(const CellRange &range, F apply);
    Cell &at(int row, int col);

    QList<Column> m_columns;
    std::vector<std::vector<Cell>> m_cells;
    int m_headerRows = 0;
    double m_rowHeight = 0;
    std::optional<TableBorders> m_borders;
};

/// The cell alignment codes 0 to 8 that callers pass, three rows of
/// left, centred, right (so 6 left, 7 centred, 8 right); the vertical part is not kept, cells
/// are centred vertically. Any other code gives left.
Align alignmentForCode(int code);

} // namespace dovrin::docs
