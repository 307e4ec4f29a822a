/*
 * Wraps a table widget in row numbers that count the heading as row 0, so data row 1 is model row
 * 0. Cells are made when first written and take their editing flag and alignment from settings
 * kept by column. Columns of stored values have no cells: their texts lie in a list on the row's
 * first cell, beside the row key. A move of the current row runs from the view through the row
 * guard to the signal forms listen to, and a batch holds back that signal and the model's notices
 * until its end. Typed texts pass through a delegate set by column, which may turn one down.
 */
#include "common/ui/grid.h"

#include "common/ui/celleditors.h"
#include "common/ui/gridaccessible.h"
#include "common/ui/numberbox.h"

#include "common/core/numbers.h"

#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <numeric>
#include <utility>

namespace dovrin::ui {

namespace {

// The row key lies on the item of column 0, so it travels with that item when rows are reordered.
constexpr int kKeyRole = Qt::UserRole + 1;
// The texts of a row's data columns, held by its first cell.
constexpr int kHeldTextsRole = Qt::UserRole + 2;

/// Whole numbers a column's cells take, when it takes numbers only, and who is told of a text refused.
struct CellNumbers {
    // While this is false the range is not looked at and every text is written.
    bool on = false;
    int min = 0, max = 0;
    std::function<void(int row, int col, const QString &typed)> refused;
};

// The editor of one column. A list of items decides for a drop-down box; with no items it is a
// line edit, where the mask and the number range apply.
class ColumnDelegate : public QStyledItemDelegate {
public:
    ColumnDelegate(QObject *parent, QStringList items, QString mask, CellNumbers numbers = {})
        : QStyledItemDelegate(parent), m_items(std::move(items)), m_mask(std::move(mask)), m_numbers(numbers)
    { }
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        if (!m_items.isEmpty()) {
            auto *box = new QComboBox(parent);
            box->addItems(m_items);
            return box;
        }
        auto *edit = new QLineEdit(parent);
        if (!m_mask.isEmpty())
            edit->setInputMask(m_mask);
        return edit;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        const QString text = index.data(Qt::EditRole).toString();
        // A text missing from the list is found at -1, which is raised to 0, so the box opens on
        // its first entry.
        if (auto *box = qobject_cast<QComboBox *>(editor))
            box->setCurrentIndex(std::max(0, box->findText(text)));
        else if (auto *edit = qobject_cast<QLineEdit *>(editor))
            edit->setText(text);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *box = qobject_cast<QComboBox *>(editor))
            model->setData(index, box->currentText());
        else if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
            const QString typed = edit->text();
            // An empty text skips the number test and is written, so a cell can be cleared. A
            // refused text returns before setData, which is what leaves the old value in the cell.
            if (m_numbers.on && !typed.trimmed().isEmpty() && !readNumber(typed, m_numbers.min, m_numbers.max)) {
                // Said after the editor has closed, so a message box never lands in its closing.
                if (m_numbers.refused)
                    QTimer::singleShot(0, parent(),
                                       [refused = m_numbers.refused, row = index.row(), col = index.column(), typed] {
                                           // The index counts from 0 and the listener from 1, so
                                           // model row 4 is told as row 5. The values are copied
                                           // into the closure because editor and index may be gone
                                           // when it runs.
                                           refused(row + 1, col, typed);
                                       });
                return;
            }
            model->setData(index, typed);
        }
    }

private:
    QStringList m_items;
    QString m_mask;
    CellNumbers m_numbers;
};

} // namespace

PlainGrid::PlainGrid(QWidget *parent) : QTableWidget(parent) { GridAccessible::install(); }

PlainGrid::PlainGrid(int rows, int columns, QWidget *parent) : QTableWidget(rows, columns, parent)
{
    GridAccessible::install();
}

void PlainGrid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // The table view would name the new cell by its place among all columns, hidden ones included;
    // a screen reader counts the columns in sight only (GridAccessible).
    QAbstractItemView::currentChanged(current, previous);
    tellReader(current, QAccessible::Focus);
}

void PlainGrid::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
    // Only the top left cell of the first range is told, even where a whole row changes.
    if (!selected.isEmpty())
        tellReader(selected.first().topLeft(), QAccessible::SelectionAdd);
    if (!deselected.isEmpty())
        tellReader(deselected.first().topLeft(), QAccessible::SelectionRemove);
}

void PlainGrid::tellReader(const QModelIndex &index, QAccessible::Event what)
{
    // A focus event is sent only while the table itself has the focus; otherwise filling a form
    // from code would be read out as if the user had moved.
    if (!QAccessible::isActive() || !index.isValid() || (what == QAccessible::Focus && !hasFocus()))
        return;
    auto *self = static_cast<GridAccessible *>(QAccessible::queryAccessibleInterface(this));
    const int child = self ? self->childIndex(index.row(), index.column()) : -1;
    if (child < 0)
        return;
    QAccessibleEvent event(this, what);
    event.setChild(child);
    QAccessible::updateAccessibility(&event);
}

Grid::Grid(QWidget *parent) : PlainGrid(parent)
{
    nameCellEditors();
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    setAlternatingRowColors(false);
    // Tab leaves the grid for the next control; arrows move inside it and Tab in a typed cell goes
    // to the next typed cell (closeEditor).
    setTabKeyNavigation(false);
}

// Inside a batch the model's signals are blocked, and a view that misses a change of rows or
// columns keeps headers and indexes for the old shape. They are let through for this one change
// and blocked again. The change must not call this method itself, as the inner call would block
// the signals before the outer change is done.
template <typename F> void Grid::structural(F &&change)
{
    if (m_batch == 0) {
        change();
        return;
    }
    model()->blockSignals(false);
    change();
    model()->blockSignals(true);
}

Grid::Batch::Batch(Grid *grid) : m_grid(grid)
{
    // Only the outermost batch saves the state and switches the signals off; a nested one just
    // raises the count.
    if (m_grid->m_batch++ > 0)
        return;
    m_grid->m_batchStartRow = m_grid->currentDataRow();
    // Only the grid's own setting is put back: while a parent holds back painting (a tab switch does)
    // the grid follows it, and putting that inherited state back for good would leave it unpainted.
    m_grid->m_updatesWere = !m_grid->testAttribute(Qt::WA_ForceUpdatesDisabled);
    m_grid->setUpdatesEnabled(false);
    m_grid->model()->blockSignals(true);
}

Grid::Batch::~Batch() { m_grid->endBatch(); }

void Grid::endBatch()
{
    if (--m_batch > 0)
        return;
    QAbstractItemModel *m = model();
    // Has to come before the notices below, which a blocked model would swallow.
    m->blockSignals(false);
    // One notice for the whole batch instead of one per cell (each is an accessibility event).
    if (rowCount() > 0 && columnCount() > 0)
        emit m->dataChanged(m->index(0, 0), m->index(rowCount() - 1, columnCount() - 1));
    if (columnCount() > 0)
        emit m->headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    setUpdatesEnabled(m_updatesWere);
    viewport()->update();
    if (QAccessible::isActive()) {
        // A screen reader reads the refilled grid afresh once, not cell by cell.
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
    }
    const int row = currentDataRow();
    // Row numbers are compared, not contents. If row 3 was current and the refill leaves no
    // current row, the signal carries -1 and 3; if the batch ends on row 3 again, nothing is sent.
    if (row != m_batchStartRow)
        emit currentRowChanged(row, m_batchStartRow);
}

void Grid::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    PlainGrid::currentChanged(current, previous);
    // Three moves stop here: the nested one made when a refused row is put back, those inside a
    // batch, which endBatch reports once, and a step along the same row.
    if (m_restoring || m_batch > 0 || current.row() == previous.row())
        return;
    const int row = current.isValid() ? current.row() + 1 : -1;
    // After a removal the previous index may lie past the last row. It then counts as no row, and
    // the guard is not asked, as there is no row to go back to.
    const bool hadRow = previous.isValid() && previous.row() < rowCount();
    const int before = hadRow ? previous.row() + 1 : -1;
    // The view has already moved when the guard is asked, so a refusal means moving back rather
    // than stopping the move.
    if (m_guard && !m_codeMove && row > 0 && hadRow && !m_guard(row, before)) {
        m_restoring = true;
        QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
        if (selectionBehavior() == SelectRows)
            flags |= QItemSelectionModel::Rows;
        // This calls currentChanged again before it returns; m_restoring makes that inner call end
        // before the guard and the signal.
        selectionModel()->setCurrentIndex(previous, flags);
        m_restoring = false;
        m_refused = true;
        return;
    }
    emit currentRowChanged(row, before);
}

void Grid::keepCurrentSelected()
{
    // A key or click selects its cell after the refused move: show the row that stayed current.
    if (m_refused && currentIndex().isValid()) {
        QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
        if (selectionBehavior() == SelectRows)
            flags |= QItemSelectionModel::Rows;
        // Changes the selection alone, not the current cell, so the guard is not asked a second
        // time.
        selectionModel()->select(currentIndex(), flags);
    }
    m_refused = false;
}

void Grid::keyPressEvent(QKeyEvent *event)
{
    // Cleared first, so that a refusal left over from a move outside key and mouse handling is not
    // taken for one caused by this key.
    m_refused = false;
    keyPress(event);
    keepCurrentSelected();
}

void Grid::keyPress(QKeyEvent *event)
{
    // Ctrl+Tab belongs to the tab widget around the grid, not to cell navigation.
    if ((event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        && (event->modifiers() & Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    const QModelIndex cur = currentIndex();
    // The keypad flag is set aside so that Enter on the number pad counts as a plain key. With
    // Shift, Ctrl or Alt held, the key goes to the table widget unchanged.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (cur.isValid() && state() != EditingState && plain) {
        // Space never types over a cell: it ticks, or opens the editor on the text as it stands; on a
        // read-only cell it stays part of a name typed to find a row.
        if (event->key() == Qt::Key_Space && m_spaceTicks) {
            emit tickRequested(cur.row() + 1, cur.column());
            event->accept();
            return;
        }
        if (event->key() == Qt::Key_Space && (model()->flags(cur) & Qt::ItemIsEditable)
            && editTriggers() != NoEditTriggers) {
            editKeepingText(cur);
            event->accept();
            return;
        }
        // Enter in a typed column moves down instead of opening the editor. On the last shown row
        // the cell stays, but the key is still accepted, so it does not travel on to the form
        // around the grid.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && isColumnEditable(cur.column())) {
            if (const int next = nextShownRow(cur.row()); next >= 0)
                setCurrentIndex(model()->index(next, cur.column()));
            event->accept();
            return;
        }
    }
    QTableWidget::keyPressEvent(event);
}

void Grid::editKeepingText(const QModelIndex &index)
{
    if (!edit(index, QAbstractItemView::EditKeyPressed, nullptr))
        return;
    // The view opens a line edit with its whole text selected, so the next key would replace it. A
    // drop-down editor is no line edit and is left as it opened.
    if (auto *line = qobject_cast<QLineEdit *>(indexWidget(index))) {
        line->deselect();
        line->end(false);
    }
}

void Grid::mousePressEvent(QMouseEvent *event)
{
    m_refused = false;
    QTableWidget::mousePressEvent(event);
    keepCurrentSelected();
}

void Grid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Read before the base class runs, since closing with a hint can itself move the current cell.
    const QModelIndex cur = currentIndex();
    // A grid that hands Tab on to the form: Tab in a typed cell goes to the next typed cell of the
    // row, and from the last one on to the next control (Shift+Tab the other way).
    if (!tabKeyNavigation() && cur.isValid()
        && (hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem)) {
        const bool forward = hint == QAbstractItemDelegate::EditNextItem;
        int col = cur.column() + (forward ? 1 : -1);
        // Passes over hidden and read-only columns. With columns 1 and 4 typed, Tab from 1 steps
        // over 2 and 3 and stops at 4. A result of -1 or columnCount() means that no typed cell is
        // left in that direction.
        while (col >= 0 && col < columnCount() && (isColumnHidden(col) || !isColumnEditable(col)))
            col += forward ? 1 : -1;
        // With NoHint the base class only closes the editor; given the real hint it would also
        // move on and open a cell of its own choosing.
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (col >= 0 && col < columnCount()) {
            const QModelIndex next = model()->index(cur.row(), col);
            setCurrentIndex(next);
            edit(next);
        } else {
            QWidget::focusNextPrevChild(forward);
        }
        return;
    }
    QTableWidget::closeEditor(editor, hint);
    // Enter in a typed cell goes on to the same column of the next row, as a list is typed.
    if (hint == QAbstractItemDelegate::SubmitModelCache && cur.isValid() && isColumnEditable(cur.column()))
        if (const int next = nextShownRow(cur.row()); next >= 0)
            setCurrentIndex(model()->index(next, cur.column()));
}

int Grid::nextShownRow(int row) const
{
    // Hidden rows are out of the user's sight: Enter passes over them as the arrows do.
    for (int r = row + 1; r < rowCount(); ++r)
        if (!isRowHidden(r))
            return r;
    return -1;
}

void Grid::setRows(int rows)
{
    // The count includes the heading: 5 makes four data rows, and 1 or less makes none.
    structural([&] { setRowCount(std::max(0, rows - 1)); });
}

void Grid::setCols(int cols)
{
    structural([&] { setColumnCount(cols); });
    // Columns added here start read-only.
    m_editable.resize(size_t(std::max(0, cols)), false);
}

QTableWidgetItem *Grid::newItem(int col, const QString *text) const
{
    // Made whole before it joins the table: no change notice per field.
    auto *it = text ? new QTableWidgetItem(*text) : new QTableWidgetItem;
    if (!isColumnEditable(col))
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    // An empty alignment marks a column for which none was set; its cells keep the default.
    if (size_t(col) < m_alignment.size() && m_alignment[size_t(col)] != Qt::Alignment())
        it->setTextAlignment(m_alignment[size_t(col)]);
    return it;
}

// Gives a cell to write to, making it with the column's settings if there is none; the table owns
// it from then on. The row must exist. The reading methods use item() instead, so that reading
// does not fill the table with empty cells.
QTableWidgetItem *Grid::itemAt(int row, int col)
{
    QTableWidgetItem *it = item(row - 1, col);
    if (!it) {
        it = newItem(col);
        setItem(row - 1, col, it);
    }
    return it;
}

QString Grid::textMatrix(int row, int col) const
{
    if (row == 0) {
        const QTableWidgetItem *h = horizontalHeaderItem(col);
        return h ? h->text() : QString();
    }
    if (isDataColumn(col)) {
        const QTableWidgetItem *first = item(row - 1, 0);
        // A list shorter than the column asked for gives an empty text, as does a row whose first
        // cell was never made.
        return first ? first->data(kHeldTextsRole).toStringList().value(col) : QString();
    }
    const QTableWidgetItem *it = item(row - 1, col);
    return it ? it->text() : QString();
}

void Grid::setTextMatrix(int row, int col, const QString &text)
{
    if (row == 0) {
        QTableWidgetItem *h = horizontalHeaderItem(col);
        if (!h) {
            h = new QTableWidgetItem;
            setHorizontalHeaderItem(col, h);
        }
        h->setText(text);
        return;
    }
    if (isDataColumn(col)) {
        // Checked before itemAt, which would otherwise make a first cell for a row the table does
        // not have.
        if (row < 1 || row >= rows())
            return;
        QTableWidgetItem *first = itemAt(row, 0);
        QStringList held = first->data(kHeldTextsRole).toStringList();
        // A missing entry counts as empty here, so writing an empty text over nothing neither
        // grows the list nor sends a change notice.
        if (held.value(col) == text)
            return;
        // The list is indexed by grid column, with empty places for the shown ones: a first write
        // to column 5 makes six entries, 0 to 5.
        if (held.size() <= col)
            held.resize(col + 1);
        held[col] = text;
        first->setData(kHeldTextsRole, held);
        return;
    }
    if (QTableWidgetItem *it = item(row - 1, col))
        it->setText(text);
    else
        setItem(row - 1, col, newItem(col, &text));
}

void Grid::setRowTexts(int row, const QStringList &texts)
{
    const int cols = std::min(int(texts.size()), columnCount());
    // The first pass writes the shown cells and only notes that there are data columns. Their
    // texts follow together, so the list on the first cell is read and stored once and not once
    // per column.
    bool holds = false;
    for (int c = 0; c < cols; ++c) {
        // In the heading row a data column has an ordinary header item, so its text takes the
        // other branch.
        if (row > 0 && isDataColumn(c))
            holds = true;
        else
            setTextMatrix(row, c, texts[c]);
    }
    if (!holds || row >= rows())
        return;
    QTableWidgetItem *first = itemAt(row, 0);
    QStringList held = first->data(kHeldTextsRole).toStringList();
    if (held.size() < cols)
        held.resize(cols);
    for (int c = 0; c < cols; ++c)
        if (isDataColumn(c))
            held[c] = texts[c];
    first->setData(kHeldTextsRole, held);
}

void Grid::replaceRows(const std::vector<QStringList> &rows, const std::vector<qint64> &keys)
{
    const Batch batch(this);
    // Emptying the grid first drops the old rows with their keys and hidden states. Merely
    // adjusting the count would keep those, and also any cell the new texts do not reach.
    clearRows();
    setRows(int(rows.size()) + 1);
    const int cols = columnCount();
    for (int r = 0; r < int(rows.size()); ++r) {
        const QStringList &texts = rows[size_t(r)];
        // The list of keys may be shorter than the rows; a row past its end gets no key and reads
        // as 0.
        const bool keyed = size_t(r) < keys.size();
        const int filled = std::min(int(texts.size()), cols);
        QStringList held;
        // Gathered before any cell is made, because the first cell must carry the list when it
        // joins the table. Column 0 cannot be a data column, so the search starts at 1.
        for (int c = 1; c < filled; ++c) {
            if (isDataColumn(c)) {
                if (held.isEmpty())
                    held.resize(filled);
                held[c] = texts[c];
            }
        }
        for (int c = 0; c < filled; ++c) {
            if (isDataColumn(c))
                continue;
            QTableWidgetItem *it = newItem(c, &texts[c]);
            if (c == 0 && keyed)
                it->setData(kKeyRole, keys[size_t(r)]);
            if (c == 0 && !held.isEmpty())
                it->setData(kHeldTextsRole, held);
            setItem(r, c, it);
        }
        // A row without texts has made no first cell to hold its key, so setRowKey makes one. With
        // no columns there is nowhere to put it.
        if (keyed && filled == 0 && cols > 0)
            setRowKey(r + 1, keys[size_t(r)]);
    }
}

int Grid::addRow(const QStringList &texts, qint64 key)
{
    // With three data rows the new one is number 4, and setRows(5) then makes four rows under the
    // heading.
    const int row = rowCount() + 1;
    setRows(row + 1);
    setRowTexts(row, texts);
    // Key 0 stands for no key, which is also what rowKey gives for a row without one.
    if (key)
        setRowKey(row, key);
    return row;
}

void Grid::removeRowAt(int row)
{
    structural([&] { removeRow(row - 1); });
}

void Grid::setHeadings(const QStringList &headings)
{
    // Adds columns for headings that do not fit but takes none away; columns past the end of the
    // list keep the heading they had.
    if (columnCount() < headings.size())
        setCols(int(headings.size()));
    for (int c = 0; c < headings.size(); ++c)
        setTextMatrix(0, c, headings[c]);
}

void Grid::setRowKey(int row, qint64 key) { itemAt(row, 0)->setData(kKeyRole, key); }

qint64 Grid::rowKey(int row) const
{
    const QTableWidgetItem *it = item(row - 1, 0);
    return it ? it->data(kKeyRole).toLongLong() : 0;
}

// Goes from the top and stops at the first match, so of two rows with the same key the upper one
// is found. Searching for 0 finds the first row without a key.
int Grid::findRowByKey(qint64 key) const
{
    for (int r = 1; r < rows(); ++r)
        if (rowKey(r) == key)
            return r;
    return -1;
}

int Grid::currentDataRow() const { return currentRow() < 0 ? -1 : currentRow() + 1; }

void Grid::setCurrentDataRow(int row, int col)
{
    // The view calls currentChanged before setCurrentCell returns, so raising the flag around this
    // one call is enough to skip the guard.
    m_codeMove = true;
    setCurrentCell(row - 1, col);
    m_codeMove = false;
}

void Grid::setCellBackground(int row, int col, const QColor &colour) { itemAt(row, col)->setBackground(colour); }

QColor Grid::cellBackground(int row, int col) const
{
    const QTableWidgetItem *it = item(row - 1, col);
    // A cell with no background gives an invalid colour, not the black an unset brush would
    // report, so the two can be told apart.
    return it && it->background().style() != Qt::NoBrush ? it->background().color() : QColor();
}

void Grid::setCellBold(int row, int col, bool bold)
{
    QTableWidgetItem *it = itemAt(row, col);
    QFont f = it->font();
    f.setBold(bold);
    it->setFont(f);
}

void Grid::setCellAlignment(int row, int col, Qt::Alignment alignment)
{
    itemAt(row, col)->setTextAlignment(alignment | Qt::AlignVCenter);
}

void Grid::setColumnAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0)
        return;
    // Places added in between hold no flags, which newItem reads as no alignment set.
    if (size_t(col) >= m_alignment.size())
        m_alignment.resize(size_t(col) + 1);
    const Qt::Alignment align = alignment | Qt::AlignVCenter;
    m_alignment[size_t(col)] = align;
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem *it = item(r, col))
            it->setTextAlignment(align);
}

void Grid::sortRows(const std::vector<SortKey> &keys)
{
    // Reads through textMatrix, so a data column can be a sort key although it has no cells.
    auto text = [&](int r, int col) { return textMatrix(r + 1, col); };
    std::vector<int> order(static_cast<size_t>(rowCount()));
    std::iota(order.begin(), order.end(), 0);
    // Sorts row numbers, not the rows themselves. Texts C, A, B in rows 0 to 2 give the order 1,
    // 2, 0, which reorderRows then carries out. A later key is looked at only where the earlier
    // ones are equal.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (const SortKey &k : keys) {
            int cmp;
            if (k.numeric) {
                const double x = leadingNumber(text(a, k.col)), y = leadingNumber(text(b, k.col));
                cmp = x < y ? -1 : (x > y ? 1 : 0);
            } else {
                cmp = text(a, k.col).compare(text(b, k.col), Qt::CaseInsensitive);
            }
            if (cmp != 0)
                return k.descending ? cmp > 0 : cmp < 0;
        }
        // Rows equal in every key come before each other in neither direction, as the sort
        // requires, and so keep their present order.
        return false;
    });
    reorderRows(order);
}

void Grid::reorderRows(const std::vector<int> &order)
{
    const int n = rowCount();
    const int c = columnCount();
    // Only the length is checked. The caller must name each row exactly once, as a row named twice
    // would put the same items in two places.
    if (order.size() != static_cast<size_t>(n))
        return;
    const size_t rowsN = static_cast<size_t>(n), colsN = static_cast<size_t>(c);
    std::vector<std::vector<QTableWidgetItem *>> taken(rowsN, std::vector<QTableWidgetItem *>(colsN));
    std::vector<bool> hidden(rowsN);
    for (int r = 0; r < n; ++r) {
        // Being hidden belongs to the row's place and not to its items, so it is saved apart and
        // set again below.
        hidden[size_t(r)] = isRowHidden(r);
        // All items are taken out before the first goes back, because setItem deletes an item
        // standing in its way. takeItem hands the item over without deleting it.
        for (int col = 0; col < c; ++col)
            taken[size_t(r)][size_t(col)] = takeItem(r, col);
    }
    for (int r = 0; r < n; ++r) {
        const size_t from = static_cast<size_t>(order[size_t(r)]);
        for (int col = 0; col < c; ++col)
            setItem(r, col, taken[from][size_t(col)]);
        setRowHidden(r, hidden[from]);
    }
}

void Grid::setColumnCombo(int col, const QStringList &items)
{
    // Given again (other letters after a language switch), the column's old list goes.
    QAbstractItemDelegate *old = itemDelegateForColumn(col);
    setItemDelegateForColumn(col, new ColumnDelegate(this, items, {}));
    // Only a delegate that belongs to this grid may be deleted, and only when no other column
    // still uses it. The new one is already in place, so the column is not left without an editor.
    if (old && old->parent() == this) {
        bool shared = false;
        for (int c = 0; c < columnCount(); ++c)
            shared = shared || itemDelegateForColumn(c) == old;
        if (!shared)
            old->deleteLater();
    }
    if (size_t(col) >= m_editable.size())
        m_editable.resize(size_t(col) + 1, false);
    m_editable[size_t(col)] = true;
}

void Grid::setDataColumn(int col)
{
    // Column 0 is refused because its cell holds the texts of the others. A column that does not
    // exist yet is ignored, so the column count has to be set first.
    if (col < 1 || col >= columnCount() || isDataColumn(col))
        return;
    if (size_t(col) >= m_dataColumn.size())
        m_dataColumn.resize(size_t(col) + 1, false);
    m_dataColumn[size_t(col)] = true;
    setColumnHidden(col, true);
}

bool Grid::isDataColumn(int col) const
{
    // The test against 0 comes first, so a negative column never becomes a huge index.
    return col > 0 && size_t(col) < m_dataColumn.size() && m_dataColumn[size_t(col)];
}

void Grid::setColumnEditable(int col, bool editable, const QString &inputMask)
{
    if (size_t(col) >= m_editable.size())
        m_editable.resize(size_t(col) + 1, false);
    m_editable[size_t(col)] = editable;
    if (editable)
        setItemDelegateForColumn(col, new ColumnDelegate(this, {}, inputMask));
    // Cells already made carry their own flag and are changed one by one; those made later get it
    // from newItem.
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem *it = item(r, col))
            it->setFlags(editable ? it->flags() | Qt::ItemIsEditable : it->flags() & ~Qt::ItemIsEditable);
}

void Grid::setColumnNumbers(int col, int min, int max,
                            std::function<void(int row, int col, const QString &typed)> refused)
{
    // Has to come first: it installs a plain text delegate, which the next line replaces with the
    // one that checks the range.
    setColumnEditable(col, true);
    setItemDelegateForColumn(col, new ColumnDelegate(this, {}, {}, {true, min, max, std::move(refused)}));
}

// A column past the end of the list, or a negative one turned into a very large index, counts as
// read-only.
bool Grid::isColumnEditable(int col) const { return size_t(col) < m_editable.size() && m_editable[size_t(col)]; }

void tickOnClick(Grid *grid, std::function<void(int row, int col)> tick, int markColumn)
{
    if (markColumn < 0) {
        // The lambda as third argument selects the overload taking a predicate, not this one
        // taking a column number, so the call does not come back here.
        tickOnClick(grid, std::move(tick), [](int) { return true; });
        return;
    }
    tickOnClick(
        grid, [tick, markColumn](int row, int) { tick(row, markColumn); },
        [markColumn](int col) { return col == markColumn; });
}

void tickOnClick(Grid *grid, std::function<void(int row, int col)> tick, std::function<bool(int col)> clickTicks)
{
    grid->setSpaceTicks(true);
    // tickRequested already counts rows from 1 while cellClicked counts from 0, so only the click
    // below adds one. Both connections last as long as the grid; calling this twice on one grid
    // would tick twice for each press.
    QObject::connect(grid, &Grid::tickRequested, grid, tick);
    QObject::connect(grid, &QTableWidget::cellClicked, grid, [tick, clickTicks](int row, int col) {
        if (clickTicks(col))
            tick(row + 1, col);
    });
}

} // namespace dovrin::ui
