#pragma once

#include "ui/grid.h"

#include <QString>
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

} // namespace dovrin::meeting
