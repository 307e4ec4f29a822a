#include "cataloguegrid.h"

#include "tablegrid.h"
#include "twips.h"
#include "ui/grid.h"

#include <QHeaderView>

namespace dovrin::tables {

ui::Grid *makeCatalogueGrid(QWidget *parent, const QString &name, const std::vector<int> &widths)
{
    auto *grid = new ui::Grid(parent);
    grid->setObjectName(name);
    grid->setGeometry(twips(120, 0, 3255, 7635));
    grid->setCols(int(widths.size()));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->horizontalHeader()->setMinimumSectionSize(8);
    for (int c = 0; c < int(widths.size()); ++c) {
        grid->setColWidth(c, twipsWide(widths[size_t(c)]));
        grid->setColHidden(c, !(c == IcMark || c == IcGender || c == IcAge || c == IcShortName || c == IcNote));
    }
    return grid;
}

int addCatalogueRow(ui::Grid *grid, const QStringList &cells, qint64 key)
{
    const int row = grid->addRow(cells, key);
    for (int c : {IcGender, IcBesk, IcAge, IcOfficial})
        grid->setCellAlignment(row, c, Qt::AlignHCenter);
    return row;
}

} // namespace dovrin::tables
