#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace dovrin::meeting {

/// A text as the grids' generic order compares it: numbers before text, numbers by value, text
/// without regard to case. Made once per text, it spares the general comparison at every step of a sort.
struct GenericOrderKey {
    GenericOrderKey() = default;
    explicit GenericOrderKey(const QString &text);
    /// Below, equal to or above 0 as this text comes before, with or after the other.
    int compare(const GenericOrderKey &other) const;

    bool isNumber = false;
    bool ascii = false;
    double number = 0;
    QString text;
    std::string folded; ///< the text in lower case, where it is plain ASCII
};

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
    /// Stable sort of every data row by a key that keyOf(row) works out once per row (not at every
    /// comparison: cells are text, and reading them is most of a sort's cost).
    template <class KeyOf, class Less>
    void sortBy(KeyOf keyOf, Less less)
    {
        std::vector<decltype(keyOf(1))> keys;
        keys.reserve(m_rows.size());
        for (int r = 1; r < rows(); ++r)
            keys.push_back(keyOf(r));
        std::vector<int> order(m_rows.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return less(keys[size_t(a)], keys[size_t(b)]); });
        arrange(order);
    }

private:
    /// order[i] is the 0-based data row that comes i-th.
    void arrange(const std::vector<int> &order);
    int m_cols;
    QStringList m_headings;
    std::vector<QStringList> m_rows;
    std::vector<bool> m_hidden;
};

} // namespace dovrin::meeting
