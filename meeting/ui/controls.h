#pragma once

#include "ui/grid.h"
#include "ui/namedwidgets.h"

#include <QColor>
#include <QGridLayout>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QTableWidgetItem>
#include <QWidget>

#include <initializer_list>

namespace dovrin::meeting {

/// A button of a page and the member that keeps it.
struct NamedButton {
    QPushButton **member;
    const char16_t *name;
};

/// Makes a page's buttons, named as the forms name them, in the order given: that is their tab order.
inline QList<QPushButton *> namedButtons(QWidget *parent, std::initializer_list<NamedButton> buttons)
{
    QList<QPushButton *> made;
    for (const NamedButton &b : buttons)
        made << (*b.member = ui::named<QPushButton>(QString::fromUtf16(b.name), parent));
    return made;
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

/// Marks a cell with a colour; an invalid colour takes the mark away.
inline void markCell(ui::Grid *g, int row, int col, const QColor &colour)
{
    if (colour.isValid())
        g->setCellBackground(row, col, colour);
    else if (QTableWidgetItem *it = g->item(row - 1, col))
        it->setBackground(QBrush());
}

} // namespace dovrin::meeting
