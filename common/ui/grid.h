#pragma once

#include <QColor>
#include <QStringList>
#include <QTableWidget>

#include <vector>

namespace dovrin::ui {

/// One key of a grid sort: column, numeric or text, and direction.
struct SortKey {
    int col;
    bool numeric = false;
    bool descending = false;
};

/// The grid the forms work with, counted as the original grids count: row 0 is the fixed heading
/// row, data rows are 1..rows()-1. Each data row may carry a key (a rowid) so a write can find the
/// row it means whatever the order on screen.
class Grid : public QTableWidget {
    Q_OBJECT
public:
    explicit Grid(QWidget *parent = nullptr);

    /// Rows including the heading row.
    int rows() const { return rowCount() + 1; }
    void setRows(int rows);
    int cols() const { return columnCount(); }
    void setCols(int cols);

    /// Text of (row, col); row 0 is the heading.
    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString &text);
    /// Fills one data row at once; extra columns are left as they are.
    void setRowTexts(int row, const QStringList &texts);
    /// Appends a data row and returns its number.
    int addRow(const QStringList &texts = {}, qint64 key = 0);
    void removeRowAt(int row);
    void setHeadings(const QStringList &headings);

    void setRowKey(int row, qint64 key);
    qint64 rowKey(int row) const;
    /// The data row carrying `key`, or -1.
    int findRowByKey(qint64 key) const;

    /// Current data row (1-based as counted here), or -1.
    int currentDataRow() const;
    void setCurrentDataRow(int row, int col = 0);

    void setColWidth(int col, int pixels) { setColumnWidth(col, pixels); }
    void setColHidden(int col, bool hidden) { setColumnHidden(col, hidden); }
    void setRowHiddenAt(int row, bool hidden) { setRowHidden(row - 1, hidden); }
    bool isRowHiddenAt(int row) const { return isRowHidden(row - 1); }

    void setCellBackground(int row, int col, const QColor &colour);
    QColor cellBackground(int row, int col) const;
    void setCellBold(int row, int col, bool bold);
    void setCellAlignment(int row, int col, Qt::Alignment alignment);

    /// Stable sort of the data rows on several keys; row keys move with their rows.
    void sortRows(const std::vector<SortKey> &keys);

    /// Makes a column's cells editable with a drop-down list; other columns stay read-only unless
    /// set editable.
    void setColumnCombo(int col, const QStringList &items);
    /// Makes a column's cells editable as text with an input mask ("99:99"), or free text for "".
    void setColumnEditable(int col, bool editable, const QString &inputMask = {});
    bool isColumnEditable(int col) const;

    /// Removes every data row (the headings stay).
    void clearRows() { setRowCount(0); }

private:
    QTableWidgetItem *itemAt(int row, int col);
    std::vector<bool> m_editable;
};

} // namespace dovrin::ui
