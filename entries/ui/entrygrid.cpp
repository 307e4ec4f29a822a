/*
 * Shows entry lines as a table and turns clicks, the space bar and typed best performances into
 * changes of m_lines, the working copy a save reads. A click goes through toggleRow, a typed value
 * through the itemChanged handler; both change the line first, then redraw its row and emit
 * toggled. m_rendering marks the grid's own cell writes, so that they are not taken for typing.
 * Rows passed to the methods count from 1, with 0 for the headings, while m_lines and the table's
 * items count from 0.
 */
#include "entries/ui/entrygrid.h"

#include <QHeaderView>
#include <QLinearGradient>
#include <QSignalBlocker>

namespace dovrin::entries {

namespace {

// Must equal the number of headings in setLanguage; the tick column is the last of them.
constexpr int kColumns = 17;
constexpr int kTickColumn = 16;
const QColor kAlternateRow(192, 255, 192);

/// A cell flooded from the left to `percent` of its width.
QBrush markBrush(int percent, const QColor &mark, const QColor &base)
{
    // An invalid base colour stands for an unshaded row, and the empty brush leaves the cell its
    // normal background.
    if (percent <= 0)
        return base.isValid() ? QBrush(base) : QBrush();
    if (percent >= 100)
        return QBrush(mark);
    QLinearGradient g(0, 0, 1, 0);
    // Positions run from 0 to 1 across the painted cell, so the mark keeps its share when the
    // column width changes.
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    const QColor rest = base.isValid() ? base : QColor(Qt::white);
    const double at = percent / 100.0;
    g.setColorAt(0, mark);
    g.setColorAt(at, mark);
    // A second stop just after the first makes a sharp edge: at 40 percent the mark ends at 0.4
    // and the rest starts at 0.401, where a single stop would fade across the cell.
    g.setColorAt(std::min(1.0, at + 0.001), rest);
    g.setColorAt(1, rest);
    return QBrush(g);
}

} // namespace

EntryGrid::EntryGrid(EntryGridKind kind, QWidget *parent) : ui::Grid(parent), m_kind(kind)
{
    setCols(kColumns);
    // Leaves columns 0, 1, 2 and 16 in view; the hidden ones still get their texts from the line.
    for (int c = 3; c <= 15; ++c)
        setColHidden(c, true);
    setColumnEditable(0, true);
    // A click on the event ticks; a double click on the best performance, typing or F2 edits it.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed
                    | QAbstractItemView::EditKeyPressed);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    setColWidth(0, kind == EntryGridKind::Relay ? 48 : 52);
    setColWidth(1, 150);
    setColWidth(2, 18);
    setColWidth(kTickColumn, 18);
    setLanguage(Language::Afrikaans);

    // Space ticks as a click does and never opens the best-performance cell. A click on that cell
    // only selects it: the first click of a double click that edits it must not untick the event.
    ui::tickOnClick(
        this, [this](int row, int) { toggleRow(row); }, [](int col) { return col != 0; });
    // Typed text goes into the line before enterForBestPerformance decides what it means for the
    // entry. The redraw changes items again, and the m_rendering test stops that from coming back
    // in here.
    connect(this, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (m_rendering || item->column() != 0 || item->row() >= int(m_lines.size()))
            return;
        EntryLine &line = m_lines[size_t(item->row())];
        line.pb = item->text();
        const ToggleOutcome out = enterForBestPerformance(line);
        if (!out.changed)
            return;
        renderRow(item->row() + 1);
        emit toggled(out.countChange);
    });
}

void EntryGrid::setLanguage(Language l)
{
    m_language = l;
    const bool af = l == Language::Afrikaans;
    setHeadings({u"PB"_qs, af ? u"Item"_qs : u"Event"_qs, QString(), u"Prestasie"_qs, u"Plek"_qs, u"Punt"_qs,
                 u"TPunt"_qs, u"Been"_qs, u"Baan"_qs, u"Uvlak"_qs, u"Rek"_qs, u"Wind"_qs, u"Tnom"_qs, u"Abs"_qs,
                 af && m_kind == EntryGridKind::Athlete ? u"PB"_qs : u"PB1"_qs, u"PB2"_qs, QString()});
}

void EntryGrid::setMarkColour(const QColor &colour)
{
    if (colour == m_markColour)
        return;
    m_markColour = colour;
    render();
}

// Replaces the working copy, ticks and typed values included. No toggled signal goes out, so a
// caller that keeps a count must renew it.
void EntryGrid::setLines(std::vector<EntryLine> lines)
{
    m_lines = std::move(lines);
    render();
}

void EntryGrid::render()
{
    m_rendering = true;
    setRows(int(m_lines.size()) + 1);
    for (int r = 1; r <= int(m_lines.size()); ++r)
        renderRow(r);
    m_rendering = false;
}

// Restores the earlier flag instead of clearing it, so that a call from render leaves the flag set
// for the remaining rows.
void EntryGrid::renderRow(int row)
{
    const bool was = m_rendering;
    m_rendering = true;
    const EntryLine &line = m_lines[size_t(row - 1)];
    setRowTexts(row, line.cells());
    const QColor base = row % 2 == 0 ? kAlternateRow : QColor();
    // Resets the whole row first, which wipes the marks of an earlier state; columns 0 and 2 are
    // then coloured on top.
    for (int c = 0; c < kColumns; ++c)
        item(row - 1, c)->setBackground(base.isValid() ? QBrush(base) : QBrush());
    item(row - 1, 0)->setBackground(markBrush(line.mark, m_markColour, base));
    if (line.resultMark)
        item(row - 1, 2)->setBackground(QBrush(m_markColour));
    setCellAlignment(row, 0, Qt::AlignRight);
    m_rendering = was;
}

// Row 0 and rows past the last line are ignored. When toggleLine reports no change, nothing is
// redrawn or signalled.
void EntryGrid::toggleRow(int row)
{
    if (row < 1 || row > int(m_lines.size()))
        return;
    const ToggleOutcome out = toggleLine(m_lines[size_t(row - 1)]);
    if (!out.changed)
        return;
    renderRow(row);
    emit toggled(out.countChange);
}

bool EntryGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Only keys are sent on to column 0; a double click elsewhere keeps its own cell. The current
    // cell moves along, so that the selection is where the editor opens.
    if (index.isValid() && index.column() != 0 && (trigger == AnyKeyPressed || trigger == EditKeyPressed)) {
        const QModelIndex pb = model()->index(index.row(), 0);
        setCurrentIndex(pb);
        return ui::Grid::edit(pb, trigger, event);
    }
    return ui::Grid::edit(index, trigger, event);
}

// Dropped lines take their ticks and typed values with them; the others keep their order.
void EntryGrid::removeLinesNotOnProgramme()
{
    std::vector<EntryLine> kept;
    for (EntryLine &line : m_lines)
        if (line.onProgramme)
            kept.push_back(std::move(line));
    setLines(std::move(kept));
}

void EntryGrid::retranslateLines(const MeetData &data, Language from, Language to)
{
    // The namespace is spelled out because this method's name hides the free function.
    entries::retranslateLines(m_lines, data, m_kind, from, to);
    setLanguage(to);
    render();
}

} // namespace dovrin::entries
