#pragma once

#include "meeting/domain/workgrid.h"
#include "ui/grid.h"
#include "ui/namedwidgets.h"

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

#include <initializer_list>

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

/// Shows a work grid's rows in a screen grid in one batch, hidden rows too, without the grid's signals.
inline void showWorkGrid(ui::Grid *g, const WorkGrid &w)
{
    const QSignalBlocker block(g);
    const ui::Grid::Batch batch(g);
    g->setRows(w.rows());
    for (int r = 1; r < w.rows(); ++r) {
        g->setRowTexts(r, w.row(r));
        g->setRowHiddenAt(r, w.hidden(r));
    }
}

/// showWorkGrid, the columns then fitted to what they show.
inline void fillGrid(ui::Grid *g, const WorkGrid &w)
{
    showWorkGrid(g, w);
    const QSignalBlocker block(g);
    g->resizeColumnsToContents();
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
