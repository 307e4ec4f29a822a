#pragma once

#include <QAccessible>
#include <QColor>
#include <QStringList>
#include <QTableWidget>

#include <functional>
#include <vector>

namespace dovrin::ui {

/// One key of a grid sort: column, numeric or text, and direction.
struct SortKey {
    int col;
    bool numeric = false;
    bool descending = false;
};

/// A table a form fills with the table widget's own calls, met by a screen reader as every grid of
/// the suite is (GridAccessible): its heading and the columns in sight only, so the columns that hold
/// stored numbers out of sight are never heard, and a cell that takes the focus is told by its place
/// among the columns in sight.
class PlainGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit PlainGrid(QWidget *parent = nullptr);
    PlainGrid(int rows, int columns, QWidget *parent = nullptr);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;

private:
    /// Tells a screen reader of a cell that took the focus or the selection, counted as it counts them.
    void tellReader(const QModelIndex &index, QAccessible::Event what);
};

/// The grid the forms work with, counted with the heading: row 0 is the fixed heading
/// row, data rows are 1..rows()-1. Each data row may carry a key (a rowid) so a write can find the
/// row it means whatever the order on screen.
///
/// The current row drives a form: `currentRowChanged` fires whatever moved it (mouse, arrows, Page,
/// Home/End, type-ahead, a screen reader, code), so a form fills its details from that one signal.
class Grid : public PlainGrid {
    Q_OBJECT
public:
    explicit Grid(QWidget *parent = nullptr);

    /// Asked before the current row moves by the user (`row`, from `previous`); false puts the
    /// previous row back. Not asked for moves made by code (setCurrentDataRow) nor inside a batch.
    using RowGuard = std::function<bool(int row, int previous)>;
    void setRowGuard(RowGuard guard) { m_guard = std::move(guard); }

    /// Cell changes of a batch reach the view and the accessibility layer once, at its end; the
    /// current-row signal is held back until then too. Nested batches count.
    class Batch {
    public:
        explicit Batch(Grid *grid);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        Grid *m_grid;
    };

    /// Space on a row emits `tickRequested` and never opens an editor: tick cells are toggled, not typed.
    /// Without it Space in an editable cell opens the editor on the cell's text, never typing over it.
    void setSpaceTicks(bool on) { m_spaceTicks = on; }
    bool spaceTicks() const { return m_spaceTicks; }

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
    /// Makes the data rows those given, in one batch: each row's texts and, where `keys` has one, its key.
    /// The cells are made whole before they join the grid, for lists of thousands of rows.
    void replaceRows(const std::vector<QStringList> &rows, const std::vector<qint64> &keys = {});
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
    /// Moves the current row from code: the row guard is not asked, `currentRowChanged` fires.
    void setCurrentDataRow(int row, int col = 0);

    void setColWidth(int col, int pixels) { setColumnWidth(col, pixels); }
    void setColHidden(int col, bool hidden) { setColumnHidden(col, hidden); }
    void setRowHiddenAt(int row, bool hidden) { setRowHidden(row - 1, hidden); }
    bool isRowHiddenAt(int row) const { return isRowHidden(row - 1); }

    void setCellBackground(int row, int col, const QColor &colour);
    QColor cellBackground(int row, int col) const;
    void setCellBold(int row, int col, bool bold);
    void setCellAlignment(int row, int col, Qt::Alignment alignment);
    /// Aligns every cell of a column, those filled later included.
    void setColumnAlignment(int col, Qt::Alignment alignment);

    /// Stable sort of the data rows on several keys; row keys move with their rows.
    void sortRows(const std::vector<SortKey> &keys);
    /// Puts the data rows in the given order (entry i: the 0-based row that becomes row i); keys and
    /// hidden states move with their rows.
    void reorderRows(const std::vector<int> &order);

    /// Makes a column (not the first) one that carries data and is never shown: it is hidden, and its
    /// texts are held with their row, as the row's key is, instead of in cells of their own, so that a
    /// list of thousands of rows is made without a cell for every value out of sight. The grid's own
    /// calls (textMatrix, setTextMatrix, setRowTexts, replaceRows, sortRows) read and write it as any
    /// column; call it before the rows are filled.
    void setDataColumn(int col);
    bool isDataColumn(int col) const;

    /// Makes a column's cells editable with a drop-down list; other columns stay read-only unless
    /// set editable.
    void setColumnCombo(int col, const QStringList &items);
    /// Makes a column's cells editable as text with an input mask ("99:99"), or free text for "".
    void setColumnEditable(int col, bool editable, const QString &inputMask = {});
    /// Makes a column's cells editable as whole numbers from `min` to `max`. Every key typed stays in
    /// the editor; a text that is no such number (an empty one is taken) is not: the cell keeps what
    /// it held, and `refused` is told, once the editor closed, of the cell (data row from 1) and the
    /// text typed, to say why.
    void setColumnNumbers(int col, int min, int max,
                          std::function<void(int row, int col, const QString &typed)> refused);
    bool isColumnEditable(int col) const;

    /// Removes every data row (the headings stay).
    void clearRows() { setRows(1); }

signals:
    /// The current data row changed (`row` and `previous` counted from 1; -1 for none).
    void currentRowChanged(int row, int previous);
    /// Space was pressed on data row `row`, column `col`.
    void tickRequested(int row, int col);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    QTableWidgetItem *itemAt(int row, int col);
    /// A cell of the column, with `text` where one is given (else without a text of its own).
    QTableWidgetItem *newItem(int col, const QString *text = nullptr) const;
    void endBatch();
    void keyPress(QKeyEvent *event);
    void keepCurrentSelected();
    /// Opens the cell's editor on its text, the cursor at its end and nothing selected.
    void editKeepingText(const QModelIndex &index);
    /// The first row below `row` (0-based) that is not hidden; -1 when there is none.
    int nextShownRow(int row) const;
    /// Runs a change of the row count with the model's signals on, as the view must know of it.
    template <typename F> void structural(F &&change);

    std::vector<bool> m_editable;
    std::vector<Qt::Alignment> m_alignment; ///< by column; none set where empty
    std::vector<bool> m_dataColumn;
    RowGuard m_guard;
    int m_batch = 0;
    int m_batchStartRow = -1;
    bool m_restoring = false;
    bool m_codeMove = false;
    bool m_refused = false;
    bool m_spaceTicks = false;
    bool m_updatesWere = true;
};

/// A mark toggled by a mouse click on a data cell and by Space on the current row (Space ticks are
/// switched on). `tick` gets the data row (from 1) and the column clicked or current. With `markColumn`
/// only a click in that column ticks, and `tick` is always given that column.
void tickOnClick(Grid *grid, std::function<void(int row, int col)> tick, int markColumn = -1);
/// The same, where a click ticks only in the columns `clickTicks` accepts; Space ticks in any column.
void tickOnClick(Grid *grid, std::function<void(int row, int col)> tick, std::function<bool(int col)> clickTicks);

} // namespace dovrin::ui
