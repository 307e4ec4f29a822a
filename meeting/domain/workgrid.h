#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace dovrin::meeting {

/// One key of a multi-column sort of a work grid.
struct GridSortKey {
    int col;
    enum class Kind { Numeric, Generic } kind = Kind::Numeric;
    bool descending = false;
};

/// The rows of one capture grid held in memory, counted as the screen counts them: row 0 holds
/// the headings, data rows are 1..rows()-1. Cells are text; a row may be hidden (the heat filter).
class WorkGrid {
public:
    explicit WorkGrid(int cols = 0, QStringList headings = {});

    int rows() const { return int(m_rows.size()) + 1; }
    int dataRows() const { return int(m_rows.size()); }
    int cols() const { return m_cols; }
    const QStringList &headings() const { return m_headings; }
    void setHeadings(const QStringList &headings) { m_headings = headings; }

    /// Empty text outside the grid.
    QString text(int row, int col) const;
    /// The leading number of the cell (0 for none).
    double number(int row, int col) const;
    void setText(int row, int col, const QString &text);

    int addRow(QStringList cells);
    void removeRow(int row);
    void clear() { m_rows.clear(); m_hidden.clear(); }
    const QStringList &row(int r) const { return m_rows[r - 1]; }

    bool hidden(int row) const { return row >= 1 && row < rows() && m_hidden[row - 1]; }
    void setHidden(int row, bool hidden);
    int visibleRows() const;

    /// Stable sort of every data row (hidden ones too) by the keys, left to right.
    void sort(const std::vector<GridSortKey> &keys);
    /// Stable sort of every data row by a comparison of their cells.
    void sortWith(const std::function<bool(const QStringList &, const QStringList &)> &less);

private:
    void reorder(const std::vector<int> &order);
    int m_cols;
    QStringList m_headings;
    std::vector<QStringList> m_rows;
    std::vector<bool> m_hidden;
};

} // namespace dovrin::meeting
