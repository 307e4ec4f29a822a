#pragma once

// What the history page's three tabs share: the grids' mark and key columns and how they are laid out.
#include "ui/grid.h"

#include <QGridLayout>
#include <QPushButton>
#include <QString>

namespace dovrin::utilities::historycells {

inline constexpr int kAthleteMark = 3;
inline constexpr int kAthleteRef = 4;
inline constexpr int kImportMark = 2;
inline constexpr int kImportNumber = 4;
inline const QString kX = u"x"_qs;

inline int twips(int t) { return t * 128 / 1440; }

/// Wide enough to show every visible column beside a scroll bar.
inline int fullWidth(const ui::Grid *g)
{
    int width = 28;
    for (int c = 0; c < g->cols(); ++c)
        if (!g->isColumnHidden(c))
            width += g->columnWidth(c);
    return width;
}

template <typename F> QPushButton *addButton(QObject *owner, QWidget *page, QGridLayout *layout, const char *name, int r, int c, F slot)
{
    auto *b = new QPushButton(page);
    b->setObjectName(QLatin1String(name));
    QObject::connect(b, &QPushButton::clicked, owner, slot);
    layout->addWidget(b, r, c);
    return b;
}

inline void toggle(ui::Grid *g, int row, int col)
{
    if (row >= 1 && row < g->rows())
        g->setTextMatrix(row, col, g->textMatrix(row, col) == kX ? QString() : kX);
}

} // namespace dovrin::utilities::historycells
