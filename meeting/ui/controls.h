#pragma once

#include "meeting/domain/capture.h"
#include "common/ui/grid.h"
#include "common/ui/gridrows.h"
#include "common/ui/namedwidgets.h"

#include <QAbstractButton>
#include <QColor>
#include <QKeySequence>
#include <QGridLayout>
#include <QList>
#include <QPushButton>
#include <QSignalBlocker>
#include <QString>
#include <QTableWidgetItem>
#include <QWidget>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <vector>

namespace dovrin::meeting {

/// Where a page has more captions than letters: a control whose caption has no Alt+letter gets `key`,
/// shown in its tip. Call it after the caption is set, which takes any earlier key away.
inline void giveKey(QAbstractButton *b, const QKeySequence &key, const QString &tip)
{
    if (!QKeySequence::mnemonic(b->text()).isEmpty())
        return;
    b->setShortcut(key);
    b->setToolTip(tip + u" ("_qs + key.toString(QKeySequence::NativeText) + u')');
}

/// Lays the buttons out `columns` to a row, from `row` down.
inline void addInRows(QGridLayout *grid, const QList<QPushButton *> &buttons, int columns, int row = 0)
{
    for (int i = 0; i < buttons.size(); ++i)
        grid->addWidget(buttons[i], row + i / columns, i % columns);
}

/// A grid of the pages with its columns.
inline ui::Grid *namedGrid(QWidget *parent, const QString &name, int cols)
{
    auto *g = ui::named<ui::Grid>(name, parent);
    g->setCols(cols);
    return g;
}

/// A grid of the pages whose rows are picked whole.
inline ui::Grid *rowGrid(QWidget *parent, const QString &name, int cols)
{
    auto *g = namedGrid(parent, name, cols);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

/// The shown data row at `row` or after it, else the last shown before it; 0 when every row is hidden.
inline int shownRowNear(const ui::Grid *g, int row)
{
    for (int r = std::max(row, 1); r < g->rows(); ++r)
        if (!g->isRowHiddenAt(r))
            return r;
    for (int r = std::min(row, g->rows()) - 1; r >= 1; --r)
        if (!g->isRowHiddenAt(r))
            return r;
    return 0;
}

/// Makes the cell in `col` of the first shown row current: rows of other heats are never typed into.
inline void toFirstShownRow(ui::Grid *g, int col)
{
    if (const int row = shownRowNear(g, 1); row > 0)
        g->setCurrentDataRow(row, col);
}

/// Shows entrants in a grid, a column for each text of `columns`, hidden rows too, without the
/// grid's signals; the columns then fitted to what they show. A current cell on a row now hidden moves
/// to the nearest shown row, or goes when none is shown, so no key types into a row out of sight.
inline void fillEntrants(ui::Grid *g, const CaptureSession &session, const std::vector<Entrant> &rows,
                         std::span<const EntrantText> columns)
{
    const QSignalBlocker block(g);
    const ui::Grid::Batch batch(g);
    ui::fillRows(g, rows, [&](const Entrant &e) {
        QStringList cells;
        cells.reserve(qsizetype(columns.size()));
        for (EntrantText c : columns)
            cells << session.entrantText(e, c);
        return cells;
    });
    for (size_t r = 0; r < rows.size(); ++r)
        g->setRowHiddenAt(int(r) + 1, rows[r].hidden);
    if (const QModelIndex current = g->currentIndex(); current.isValid() && g->isRowHidden(current.row())) {
        if (const int row = shownRowNear(g, current.row() + 1); row > 0)
            g->setCurrentDataRow(row, current.column());
        else
            g->setCurrentIndex(QModelIndex());
    }
    g->resizeColumnsToContents();
}

/// The columns of the entry grid, of the available athletes and of the result overview, in the
/// order the grids show them.
namespace entryColumn {
/// The entry grid's column of a text: the grid shows every EntrantText in its order.
constexpr int of(EntrantText t) { return static_cast<int>(t); }
enum : int {
    Athlete = of(EntrantText::Athlete),
    Team = of(EntrantText::Team),
    Performance = of(EntrantText::Performance),
    Place = of(EntrantText::Place),
    TablePoints = of(EntrantText::TablePoints),
    PlacePoints = of(EntrantText::PlacePoints),
    Wind = of(EntrantText::Wind),
    RecordMarks = of(EntrantText::RecordMarks),
    ItemNumber = of(EntrantText::ItemNumber),
    FirstName = of(EntrantText::FirstName),
    Surname = of(EntrantText::Surname),
    Heat = of(EntrantText::Heat),
    VestNumber = of(EntrantText::VestNumber),
    Value = of(EntrantText::Value),
    Lane = of(EntrantText::Lane),
    Number = of(EntrantText::Number),
    CurvePoints = of(EntrantText::CurvePoints),
    Level = of(EntrantText::Level),
    PersonalBest = of(EntrantText::PersonalBest),
    Count = kEntrantTextCount
};
} // namespace entryColumn
inline constexpr auto kEntryColumns = [] {
    std::array<EntrantText, entryColumn::Count> columns{};
    for (int c = 0; c < entryColumn::Count; ++c)
        columns[size_t(c)] = EntrantText(c);
    return columns;
}();
namespace availableColumn {
enum : int {
    Athlete,
    Team,
    VestNumber,
    Number,
    FirstName,
    Surname,
    Heat,
    Lane,
    EntryNumber,
    Level,
    PersonalBest,
    Count
};
}
inline constexpr EntrantText kAvailableColumns[availableColumn::Count] = {
    EntrantText::Athlete,   EntrantText::Team,    EntrantText::VestNumber,  EntrantText::Number,
    EntrantText::FirstName, EntrantText::Surname, EntrantText::Heat,        EntrantText::Lane,
    EntrantText::Number,    EntrantText::Level,   EntrantText::PersonalBest};
namespace resultColumn {
enum : int { Place, Athlete, Team, Performance, RecordMarks, Heat, FirstName, Surname, TablePoints, Count };
}
inline constexpr EntrantText kResultColumns[resultColumn::Count] = {
    EntrantText::Place,       EntrantText::Athlete,     EntrantText::Team,
    EntrantText::Performance, EntrantText::RecordMarks, EntrantText::Heat,
    EntrantText::FirstName,   EntrantText::Surname,     EntrantText::TablePoints};
/// The columns of the add-athletes panel's athletes.
namespace teamAthleteColumn {
enum : int { FirstName, Surname, GenderLetter, Age, VestNumber, Running, Gender, Count };
}

/// The columns of the capture page's records frame: each active set's name, symbol and record as typed.
namespace itemRecordColumn {
enum : int { SetName, Symbol, Record, Count };
}
/// The columns of each record set's slot in the records page's sets grid; the set's number is hidden.
namespace recordSetColumn {
enum : int { Mark, Name, Number, Count };
}
/// The columns of the records page's improved records, in the order of `ImprovedRecord::cells`.
namespace improvedRecordColumn {
enum : int {
    Mark,
    Gender,
    Age,
    Item,
    Current,
    New,
    FirstName,
    Surname,
    Event,
    SetNumber,
    Date,
    Team,
    Track,
    Year,
    Count
};
}
/// The columns of the record-holder frame's sets and of its new data.
namespace holderSetColumn {
enum : int { SetName, Symbol, Current, Mark, SetNumber, Index, Count };
}
namespace holderDataColumn {
enum : int { Caption, Value, Count };
}

/// Marks a cell with a colour; an invalid colour takes the mark away.
inline void markCell(ui::Grid *g, int row, int col, const QColor &colour)
{
    if (colour.isValid())
        g->setCellBackground(row, col, colour);
    else if (QTableWidgetItem *it = g->item(row - 1, col))
        it->setBackground(QBrush());
}

} // namespace dovrin::meeting
