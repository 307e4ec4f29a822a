#pragma once

#include <QAccessibleWidget>
#include <QHash>

#include <vector>

namespace dovrin::ui {

class PlainGrid;

/// What a screen reader sees of a grid (a Grid or a PlainGrid): its heading row and its shown data rows
/// in the columns in sight, so that the columns a grid only carries data in (a catalogue's twenty-odd,
/// a stored record's number), hidden or drawn zero wide, and the rows a filter hides (the other heats
/// of an item) are never announced.
/// Cells are made when a reader asks for them and remember their row and column as numbers, not as
/// model indexes the grid must keep up to date: a reader that has walked fifty thousand cells leaves
/// the next refill as quick as the first. Any change of the rows drops them all at once.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(PlainGrid *grid);
    ~GridAccessible() override;

    /// Installed once for the whole program, by the first grid made: every grid gets this interface.
    static void install();

    PlainGrid *grid() const;
    /// The child number of a cell (model `row`, -1 for its heading), or -1 for a hidden row or column.
    int childIndex(int row, int column) const;
    /// The columns in sight in order, as model columns.
    QList<int> shownColumns() const;
    /// The row a reader counts for a model row (its place among the shown rows), or -1 when it is hidden.
    int readerRow(int modelRow) const;
    /// The model row of the reader's row `row`.
    int modelRow(int row) const;
    bool hasHeadingRow() const;

    void *interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

    /// Forgets every cell made so far (their rows may have moved) and which rows are shown.
    void dropCells();

private:
    /// The shown rows in order, as model rows; null while every row is shown.
    const std::vector<int> *shownRows() const;

    /// The cell of a model row (-1: heading) and column, made on first use.
    QAccessibleInterface *cell(int row, int column) const;

    mutable QHash<qint64, QAccessible::Id> m_cells;
    mutable std::vector<int> m_shownRows;
    mutable bool m_rowsKnown = false;
};

} // namespace dovrin::ui
