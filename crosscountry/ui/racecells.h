#pragma once

// The race program's plain grids: their cells read and written as text.
#include <QFont>
#include <QHeaderView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTableWidget>

namespace dovrin::crosscountry::racecells {

inline QTableWidget *makeGrid(QWidget *parent, const QStringList &headers, const QList<int> &hidden = {})
{
    auto *g = new QTableWidget(0, int(headers.size()), parent);
    g->setHorizontalHeaderLabels(headers);
    g->verticalHeader()->setVisible(false);
    // Tab moves on to the next control; arrows move between the cells.
    g->setTabKeyNavigation(false);
    for (int c : hidden)
        g->setColumnHidden(c, true);
    return g;
}

inline QString cell(const QTableWidget *g, int row, int col)
{
    const QTableWidgetItem *it = g->item(row, col);
    return it ? it->text() : QString();
}

inline void setCell(QTableWidget *g, int row, int col, const QString &text)
{
    if (QTableWidgetItem *it = g->item(row, col))
        it->setText(text);
    else
        g->setItem(row, col, new QTableWidgetItem(text));
}

inline int appendRow(QTableWidget *g, const QStringList &cells)
{
    const int r = g->rowCount();
    g->insertRow(r);
    for (int c = 0; c < cells.size(); ++c)
        g->setItem(r, c, new QTableWidgetItem(cells[c]));
    return r;
}

inline QString num(double v) { return QString::number(v); }

inline QFont bold(double points)
{
    QFont f;
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

} // namespace dovrin::crosscountry::racecells
