#include "cataloguegrid.h"

#include "tablegrid.h"
#include "twips.h"
#include "ui/grid.h"

#include <QHeaderView>

namespace dovrin::tables {

QStringList catalogueHeadings(Language l, const QStringList &heights)
{
    return QStringList{QString(), tr(l, u"Ges", u"Gen"), u"Bsk"_qs, tr(l, u"Oud", u"Age"), tr(l, u"Item", u"Event"),
                       tr(l, u"Nota", u"Note"), u"Off"_qs, u"Std"_qs, u"Crv"_qs, u"Top"_qs, u"Bot"_qs, u"T"_qs, u"B"_qs} +
           heights + QStringList{u"Reg"_qs, u"Vol"_qs, u"Tipe"_qs};
}

ui::Grid *makeCatalogueGrid(QWidget *parent, const QString &name, const std::vector<int> &widths)
{
    auto *grid = placed<ui::Grid>(parent, name, twips(120, 0, 3255, 7635));
    grid->setCols(int(widths.size()));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->horizontalHeader()->setMinimumSectionSize(8);
    for (int c = 0; c < int(widths.size()); ++c) {
        grid->setColWidth(c, twipsWide(widths[size_t(c)]));
        grid->setColHidden(c, !(c == IcMark || c == IcGender || c == IcAge || c == IcShortName || c == IcNote));
    }
    return grid;
}

void fillCatalogueGrid(ui::Grid *grid, const std::vector<QStringList> &rows, const std::vector<qint64> &keys)
{
    ui::Grid::Batch batch(grid);
    grid->clearRows();
    grid->setRows(int(rows.size()) + 1);
    for (int r = 1; r <= int(rows.size()); ++r) {
        grid->setRowTexts(r, rows[size_t(r - 1)]);
        if (size_t(r - 1) < keys.size())
            grid->setRowKey(r, keys[size_t(r - 1)]);
        for (int c : {IcGender, IcBesk, IcAge, IcOfficial})
            grid->setCellAlignment(r, c, Qt::AlignHCenter);
    }
}

} // namespace dovrin::tables
