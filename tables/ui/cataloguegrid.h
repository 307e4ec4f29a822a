#pragma once

#include "core/language.h"
#include "ui/formfwd.h"

#include <QStringList>

#include <functional>
#include <vector>

namespace dovrin::tables {

/// A grid of catalogue rows as both pages have it, on the left of its page: the mark, gender, age,
/// event and note shown, the other columns hidden and carrying the table's data. Widths in twips.
ui::Grid *makeCatalogueGrid(QWidget *parent, const QString &name, const std::vector<int> &widths);

/// Lets a page drawn at fixed places grow with its window: the grid takes the room gained, the
/// controls drawn to its right keep their places beside it, and `overGrid` (a frame drawn over the
/// grid's foot) stays on that foot.
void growWithGrid(QWidget *page, ui::Grid *grid, QWidget *overGrid = nullptr);

/// The catalogue grid's headings: the columns both pages share, then `heights`, then Reg, Vol and Tipe.
QStringList catalogueHeadings(Language language, const QStringList &heights);

/// Refills the grid with freshly filled rows in one batch (keys by row, or none): gender, event
/// type, age and official mark centred.
void fillCatalogueGrid(ui::Grid *grid, const std::vector<QStringList> &rows, const std::vector<qint64> &keys = {});

} // namespace dovrin::tables
