#pragma once

#include "ui/grid.h"

#include <QColor>
#include <QString>
#include <QTableWidgetItem>
#include <QWidget>

namespace dovrin::meeting {

/// A control of the pages, named as the forms name it.
template <typename W> W *named(QWidget *parent, const QString &name)
{
    auto *w = new W(parent);
    w->setObjectName(name);
    return w;
}

/// A grid of the pages with its columns.
inline ui::Grid *namedGrid(QWidget *parent, const QString &name, int cols)
{
    auto *g = named<ui::Grid>(parent, name);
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

/// Marks a cell with a colour; an invalid colour takes the mark away.
inline void markCell(ui::Grid *g, int row, int col, const QColor &colour)
{
    if (colour.isValid())
        g->setCellBackground(row, col, colour);
    else if (QTableWidgetItem *it = g->item(row - 1, col))
        it->setBackground(QBrush());
}

} // namespace dovrin::meeting
