/*
 * Presents a grid to a screen reader as a table of the rows and columns in sight. Qt asks
 * makeGridInterface for a grid's interface and gets a GridAccessible, which makes each GridCell on
 * first request and keeps its Qt id in m_cells. Two numberings meet here: a reader counts shown
 * rows and columns, while cells and their keys use model numbers, with row -1 for a heading.
 * shownColumns, readerRow and modelRow convert between them. Cells read text, place and state from
 * the live grid, so a changed text needs no dropCells.
 */
#include "common/ui/gridaccessible.h"

#include "common/ui/grid.h"

#include <QHeaderView>
#include <QPointer>

#include <QWindow>

#include <algorithm>
#include <utility>

namespace dovrin::ui {

namespace {

/// What the heading of a column says where the grid shows its heading row.
QString headingText(const PlainGrid *grid, int column)
{
    return grid->horizontalHeader()->isHidden() ? QString()
                                                : grid->model()->headerData(column, Qt::Horizontal).toString();
}

// Both tests are needed: Qt does not count a column resized to zero width as hidden.
bool inSight(const PlainGrid *grid, int column)
{
    return !grid->isColumnHidden(column) && grid->columnWidth(column) > 0;
}

/// One cell or heading of a grid as a screen reader reads it. It holds its grid weakly, so a cell a
/// reader still holds after its grid went reads as gone rather than as freed memory.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCell(PlainGrid *grid, int row, int column) : m_grid(grid), m_row(row), m_column(column) { }

    // The null test comes first because the others use the grid. A heading has row -1, so it
    // passes the row count test and must skip isRowHidden.
    bool isValid() const override
    {
        return m_grid && m_row < m_grid->rowCount() && m_column < m_grid->columnCount()
            && (m_row < 0 || !m_grid->isRowHidden(m_row));
    }
    // With no QObject behind it, a cell is known to Qt only by the id GridAccessible::cell
    // registers it under.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_grid ? QAccessible::queryAccessibleInterface(m_grid) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value))
            return {};
        // A heading's text is its name alone; a data cell gives the same text as name and as
        // value.
        if (t == QAccessible::Value && heading())
            return {};
        return heading() ? headingText(m_grid, m_column) : index().data().toString();
    }
    void setText(QAccessible::Text, const QString &) override { }
    QRect rect() const override
    {
        if (!isValid())
            return {};
        if (heading()) {
            const QHeaderView *h = m_grid->horizontalHeader();
            // Section positions are relative to the header's own viewport, so headings are mapped
            // to the screen through that and data cells through the grid's viewport.
            const QRect r(h->sectionViewportPosition(m_column), 0, h->sectionSize(m_column), h->height());
            return QRect(h->viewport()->mapToGlobal(r.topLeft()), r.size());
        }
        const QRect r = m_grid->visualRect(index());
        return QRect(m_grid->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return heading() ? QAccessible::ColumnHeader : QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        if (heading())
            return s;
        // A cell scrolled out of the viewport stays valid and keeps its child number; it is only
        // marked as not on screen.
        s.invisible = !m_grid->visualRect(index()).intersects(m_grid->viewport()->rect());
        s.offscreen = s.invisible;
        s.selectable = true;
        s.selected = isSelected();
        s.focusable = true;
        s.focused = m_grid->hasFocus() && m_grid->currentIndex() == index();
        s.editable = editable();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast moves the pointer to the second base class. A bare this passed as void * would
        // point at the first base and be misread by Qt.
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override
    {
        return isValid() && !heading() && m_grid->selectionModel() && m_grid->selectionModel()->isSelected(index());
    }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        if (heading() || !table())
            return {};
        const auto *grid = static_cast<GridAccessible *>(table());
        return grid->hasHeadingRow() ? QList<QAccessibleInterface *>{grid->child(grid->childIndex(-1, m_column))}
                                     : QList<QAccessibleInterface *>{};
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override
    {
        // The cast is unchecked: it relies on the grid's interface being the GridAccessible that
        // makeGridInterface makes. The result is a place among the shown columns, so with columns
        // 1, 3 and 4 in sight model column 3 answers 1.
        const auto *grid = table() ? static_cast<GridAccessible *>(table()) : nullptr;
        return grid ? int(grid->shownColumns().indexOf(m_column)) : -1;
    }
    int rowIndex() const override
    {
        const auto *grid = table() ? static_cast<GridAccessible *>(table()) : nullptr;
        return grid && !heading() ? grid->readerRow(m_row) : -1;
    }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    const PlainGrid *grid() const { return m_grid; }
    int row() const { return m_row; }
    int column() const { return m_column; }

private:
    bool heading() const { return m_row < 0; }
    QModelIndex index() const { return m_grid->model()->index(m_row, m_column); }
    bool editable() const
    {
        // A Grid decides per column whether it can be edited; for another PlainGrid both the edit
        // triggers and the item's flags must allow it.
        if (const auto *g = qobject_cast<const Grid *>(m_grid))
            return g->isColumnEditable(m_column);
        return m_grid->editTriggers() != QAbstractItemView::NoEditTriggers && (index().flags() & Qt::ItemIsEditable);
    }

    QPointer<PlainGrid> m_grid;
    int m_row;
    int m_column;
};

// Packs row and column into one hash key. The added 1 brings heading row -1 to 0: heading 5 has
// key 5, and row 2, column 5 has 3 * 1048576 + 5 = 3145733. Columns must stay below 1048576 (2 to
// the power 20), or they would run into the row bits.
qint64 cellKey(int row, int column) { return (qint64(row) + 1) << 20 | qint64(column); }

QAccessibleInterface *makeGridInterface(const QString &className, QObject *object)
{
    // Asked for the most derived class first: a Grid is met as a PlainGrid before the table view's own.
    if (className == QLatin1String(PlainGrid::staticMetaObject.className()))
        if (auto *grid = qobject_cast<PlainGrid *>(object))
            return new GridAccessible(grid);
    return nullptr;
}

} // namespace

GridAccessible::GridAccessible(PlainGrid *grid) : QAccessibleWidget(grid, QAccessible::Table)
{
    // Rows that come or go move the cells behind them, whether or not a reader is told of it.
    const QAbstractItemModel *model = grid->model();
    // Cells are keyed by model row and column, so after an insertion or removal an old key could
    // name another cell. Each of these signals therefore empties the whole table.
    const auto drop = [this] { dropCells(); };
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, grid, drop);
    QObject::connect(model, &QAbstractItemModel::rowsInserted, grid, drop);
    QObject::connect(model, &QAbstractItemModel::columnsRemoved, grid, drop);
    QObject::connect(model, &QAbstractItemModel::columnsInserted, grid, drop);
    QObject::connect(model, &QAbstractItemModel::modelReset, grid, drop);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, grid, drop);
    // A row hidden or shown (a heat filter) moves the rows a reader counts after it.
    QObject::connect(grid->verticalHeader(), &QHeaderView::sectionResized, grid, [this](int, int before, int now) {
        // Hiding reaches here as a resize to 0 and showing as a resize from 0. A change from 24 to
        // 30 passes neither test and keeps the cells.
        if ((before == 0) != (now == 0))
            dropCells();
    });
    // A column hidden, shown or drawn zero wide moves the columns a reader counts after it.
    QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionResized, grid, [grid](int, int before, int now) {
        // Column places are worked out afresh on each call, so nothing cached goes stale without a
        // reader. With one active, the reset event tells it to count again, and Qt also hands the
        // event to modelChange, which drops the cells.
        if ((before == 0) != (now == 0) && QAccessible::isActive()) {
            QAccessibleTableModelChangeEvent reset(grid, QAccessibleTableModelChangeEvent::ModelReset);
            QAccessible::updateAccessibility(&reset);
        }
    });
}

// Qt's registry owns the cells, so they would outlive this interface if their ids were not given
// back here.
GridAccessible::~GridAccessible() { dropCells(); }

void GridAccessible::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(makeGridInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

PlainGrid *GridAccessible::grid() const { return static_cast<PlainGrid *>(widget()); }

void *GridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QList<int> GridAccessible::shownColumns() const
{
    QList<int> out;
    const PlainGrid *g = grid();
    for (int c = 0; c < g->columnCount(); ++c)
        if (inSight(g, c))
            out << c;
    return out;
}

// Null means that model rows and reader rows are the same, which spares an unfiltered grid the
// list. Otherwise the list is rebuilt after dropCells, or when its size no longer matches the
// count of shown rows. The pointer is to a member that a later call may refill, so use it at once.
const std::vector<int> *GridAccessible::shownRows() const
{
    const PlainGrid *g = grid();
    const int hidden = g->verticalHeader()->hiddenSectionCount();
    if (hidden == 0)
        return nullptr;
    if (!m_rowsKnown || int(m_shownRows.size()) != g->rowCount() - hidden) {
        m_shownRows.clear();
        m_shownRows.reserve(size_t(std::max(0, g->rowCount() - hidden)));
        for (int r = 0; r < g->rowCount(); ++r)
            if (!g->isRowHidden(r))
                m_shownRows.push_back(r);
        m_rowsKnown = true;
    }
    return &m_shownRows;
}

// The list is ascending, so a binary search finds the place. With rows 0, 2 and 5 shown, model row
// 2 gives 1, while model row 3 lands on 5, which differs, and gives -1.
int GridAccessible::readerRow(int modelRow) const
{
    const std::vector<int> *shown = shownRows();
    if (!shown)
        return modelRow;
    const auto at = std::lower_bound(shown->begin(), shown->end(), modelRow);
    return at != shown->end() && *at == modelRow ? int(at - shown->begin()) : -1;
}

// The caller must have checked that row is from 0 to rowCount() - 1: the list is indexed without a
// test.
int GridAccessible::modelRow(int row) const
{
    const std::vector<int> *shown = shownRows();
    return shown ? (*shown)[size_t(row)] : row;
}

bool GridAccessible::hasHeadingRow() const { return !grid()->horizontalHeader()->isHidden(); }

int GridAccessible::childIndex(int row, int column) const
{
    const QList<int> shown = shownColumns();
    const int slot = int(shown.indexOf(column));
    if (slot < 0 || (row < 0 && !hasHeadingRow()))
        return -1;
    if (row >= 0 && (row = readerRow(row)) < 0)
        return -1;
    // Children are numbered row by row, headings first. With a heading row and columns 1, 3 and 4
    // in sight, model row 2 (none hidden) and column 3 give (2 + 1) * 3 + 1 = 10. A heading's row
    // of -1 becomes 0 and leaves just the slot. child() undoes this sum, so the two must change
    // together.
    return (row + (hasHeadingRow() ? 1 : 0)) * int(shown.size()) + slot;
}

int GridAccessible::columnCount() const { return int(shownColumns().size()); }

int GridAccessible::rowCount() const
{
    const std::vector<int> *shown = shownRows();
    return shown ? int(shown->size()) : grid()->rowCount();
}

int GridAccessible::childCount() const { return (rowCount() + (hasHeadingRow() ? 1 : 0)) * columnCount(); }

// Takes model numbers and does not check them. The registry takes ownership of a new cell, so only
// its id is kept, and asking again gives the same interface until dropCells.
QAccessibleInterface *GridAccessible::cell(int row, int column) const
{
    const qint64 key = cellKey(row, column);
    if (const auto found = m_cells.constFind(key); found != m_cells.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto *made = new GridCell(grid(), row, column);
    m_cells.insert(key, QAccessible::registerAccessibleInterface(made));
    return made;
}

QAccessibleInterface *GridAccessible::child(int index) const
{
    const QList<int> shown = shownColumns();
    // The test for no columns must come before the division by their number below.
    if (index < 0 || shown.isEmpty() || index >= childCount())
        return nullptr;
    // Undoes childIndex: with three columns in sight and a heading row, child 10 is row 10 / 3 - 1
    // = 2 and slot 10 % 3 = 1. A heading's -1 goes past modelRow, which takes no negative row.
    const int row = index / int(shown.size()) - (hasHeadingRow() ? 1 : 0);
    return cell(row < 0 ? row : modelRow(row), shown[index % int(shown.size())]);
}

int GridAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Children that are not cells, and cells of another grid, answer -1.
    const auto *c = dynamic_cast<const GridCell *>(child);
    return c && c->grid() == grid() ? childIndex(c->row(), c->column()) : -1;
}

QAccessibleInterface *GridAccessible::childAt(int x, int y) const
{
    const PlainGrid *g = grid();
    const QModelIndex index = g->indexAt(g->viewport()->mapFromGlobal(QPoint(x, y)));
    // indexAt answers in model numbers and cellAt expects the reader's, so both are converted; a
    // -1 from either conversion ends as null in cellAt.
    return index.isValid() ? cellAt(readerRow(index.row()), int(shownColumns().indexOf(index.column()))) : nullptr;
}

QAccessibleInterface *GridAccessible::cellAt(int row, int column) const
{
    const QList<int> shown = shownColumns();
    if (row < 0 || row >= rowCount() || column < 0 || column >= shown.size())
        return nullptr;
    return cell(modelRow(row), shown[column]);
}

QString GridAccessible::columnDescription(int column) const
{
    const QList<int> shown = shownColumns();
    return column >= 0 && column < shown.size() ? headingText(grid(), shown[column]) : QString();
}

int GridAccessible::selectedCellCount() const { return int(selectedCells().size()); }

QList<QAccessibleInterface *> GridAccessible::selectedCells() const
{
    QList<QAccessibleInterface *> out;
    if (const QItemSelectionModel *s = grid()->selectionModel())
        for (const QModelIndex &i : s->selectedIndexes())
            if (inSight(grid(), i.column()) && !grid()->isRowHidden(i.row()))
                out << cell(i.row(), i.column());
    return out;
}

int GridAccessible::selectedRowCount() const { return int(selectedRows().size()); }

QList<int> GridAccessible::selectedRows() const
{
    QList<int> out;
    // selectedRows() of the selection model yields only rows selected in full. Hidden ones turn
    // into -1 and are left out.
    if (const QItemSelectionModel *s = grid()->selectionModel())
        for (const QModelIndex &i : s->selectedRows())
            if (const int row = readerRow(i.row()); row >= 0)
                out << row;
    return out;
}

bool GridAccessible::isRowSelected(int row) const
{
    const QItemSelectionModel *s = grid()->selectionModel();
    // The range tests must stand before modelRow, which does not check its argument.
    return s && row >= 0 && row < rowCount() && s->isRowSelected(modelRow(row), QModelIndex());
}

bool GridAccessible::selectRow(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    // A reader choosing a row moves the current row, as the keys do: the form follows it.
    grid()->setCurrentCell(modelRow(row), std::max(0, grid()->currentColumn()));
    return true;
}

void GridAccessible::modelChange(QAccessibleTableModelChangeEvent *event)
{
    // A changed text is read afresh from the grid; rows that came or went move the cells behind them.
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged)
        dropCells();
}

void GridAccessible::dropCells()
{
    m_rowsKnown = false;
    // The table is emptied before the first cell is deleted, so no lookup can find the id of a
    // deleted cell.
    const QHash<qint64, QAccessible::Id> cells = std::exchange(m_cells, {});
    for (const QAccessible::Id id : cells)
        QAccessible::deleteAccessibleInterface(id);
}

} // namespace dovrin::ui
