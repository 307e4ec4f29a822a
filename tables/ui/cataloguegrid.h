#pragma once

#include <QStringList>

#include <vector>

class QWidget;

namespace dovrin::ui {
class Grid;
}

namespace dovrin::tables {

/// A grid of catalogue rows as both pages have it, on the left of its page: the mark, gender, age,
/// event and note shown, the other columns hidden and carrying the table's data. Widths in twips.
ui::Grid *makeCatalogueGrid(QWidget *parent, const QString &name, const std::vector<int> &widths);

/// Appends a freshly filled row: gender, event type, age and official mark centred.
int addCatalogueRow(ui::Grid *grid, const QStringList &cells, qint64 key = 0);

} // namespace dovrin::tables
