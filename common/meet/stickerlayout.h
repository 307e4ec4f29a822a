#pragma once

#include "common/db/writes.h"

#include <QString>
#include <QVariantHash>

#include <array>
#include <optional>

namespace dovrin::db {
class Database;
}

namespace dovrin::meet {

/// The rows of the sticker layout (the Measure record of Kvd10.mdb), in the order of its grid.
enum LayoutRow { Aantal, Links, Wydte, Regs, Bo, Hoog, Onder, Bladsy, Font, LayoutRowCount };

/// The stored field of each row.
QString layoutField(int row);

/// The nine values as the layout grid holds them: texts, read by their leading number.
using LayoutTexts = std::array<QString, LayoutRowCount>;

/// The nine values as numbers.
struct LabelLayout {
    std::array<double, LayoutRowCount> v{};
    double operator[](int row) const { return v[size_t(row)]; }
    int perRow() const { return int(v[Aantal]); } ///< stickers side by side, 1 to 3 once corrected
    int lines() const { return int(v[Hoog]); }
    int between() const { return int(v[Onder]); }
};

LabelLayout layoutValues(const LayoutTexts &texts);

/// The range corrections of the layout: stickers a row 1 to 3, width at least 3 cm, spaces at least
/// 0, 5 to 15 lines a sticker, at most 15 lines between rows, at least one sticker a page and 5
/// points. A corrected row gets the bound as its text; any other row keeps its text as typed.
LayoutTexts correctLayout(const LayoutTexts &texts);

/// The first Measure record: its rowid (0 when the table holds none), the texts for the grid and
/// the values as read, for a save of the changed fields only.
struct StoredLayout {
    long long rowId = 0;
    LayoutTexts texts;
    QVariantHash loaded;
};

/// Reads the first Measure record. Without one the texts are empty. Throws db::Error.
StoredLayout readLabelLayout(db::Database &kvd10);

/// The values to save, as Measure stores them.
QVariantHash layoutFields(const LabelLayout &layout);

/// Adds the Measure record the file lacks, in one write; when another program added one meanwhile,
/// nothing is added and its rowid comes back, to save the changed fields into. Throws db::Error.
long long addLabelLayout(db::Database &kvd10, const LabelLayout &layout);

} // namespace dovrin::meet
