/*
 * Moves the sticker layout between its database record, the texts of an editing grid and plain
 * numbers. A stored record is read into texts, the texts are corrected to their ranges and turned
 * into numbers, and those become field values to save or a new record. The row numbers of
 * LayoutRow index the texts, the numbers and the field names alike.
 */
#include "common/meet/stickerlayout.h"

#include "common/core/numbers.h"
#include "common/db/database.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/points/performancetext.h"

namespace dovrin::meet {

namespace {

// Listed in the order of LayoutRow, which indexes it; a swap here would store values under the
// wrong fields.
const db::StoredName kFields[LayoutRowCount] = {db::col::Aantal, db::col::Links,  db::col::Wydte,
                                                db::col::Regs,   db::col::Bo,     db::col::Hoog,
                                                db::col::Onder,  db::col::Bladsy, db::col::Font};

} // namespace

QString layoutField(int row) { return kFields[row]; }

LabelLayout layoutValues(const LayoutTexts &texts)
{
    LabelLayout l;
    for (int r = 0; r < LayoutRowCount; ++r)
        l.v[size_t(r)] = leadingNumber(texts[size_t(r)]);
    return l;
}

LayoutTexts correctLayout(const LayoutTexts &texts)
{
    LayoutTexts out = texts;
    // Tests the number but replaces the text only when it is out of range: a Hoog of 20 becomes
    // 15. A side without a bound is not tested.
    const auto bound = [&](int row, std::optional<double> low, std::optional<double> high) {
        const double v = leadingNumber(out[size_t(row)]);
        if (low && v < *low)
            out[size_t(row)] = QString::number(*low);
        else if (high && v > *high)
            out[size_t(row)] = QString::number(*high);
    };
    bound(Aantal, 1, 3);
    bound(Links, 0, {});
    bound(Wydte, 3, {});
    bound(Regs, 0, {});
    bound(Bo, 0, {});
    bound(Hoog, 5, 15);
    bound(Onder, {}, 15);
    bound(Bladsy, 1, {});
    bound(Font, 5, {});
    return out;
}

StoredLayout readLabelLayout(db::Database &kvd10)
{
    db::Recordset rs(kvd10, db::table::Measure);
    StoredLayout s;
    if (rs.recordCount() == 0)
        return s;
    rs.moveFirst();
    s.rowId = rs.rowId();
    s.loaded = db::rowValues(rs);
    for (int r = 0; r < LayoutRowCount; ++r)
        s.texts[size_t(r)] = rs.isNull(layoutField(r)) ? QString() : points::plainNumberText(rs.number(layoutField(r)));
    return s;
}

QVariantHash layoutFields(const LabelLayout &layout)
{
    QVariantHash h;
    for (int r = 0; r < LayoutRowCount; ++r)
        h.insert(layoutField(r), layout[r]);
    return h;
}

long long addLabelLayout(db::Database &kvd10, const LabelLayout &layout)
{
    db::Transaction tx(kvd10);
    db::Recordset rs(kvd10, db::table::Measure);
    // The table is counted again inside the transaction, since an earlier read that found it empty
    // may be out of date.
    if (rs.recordCount() > 0) {
        rs.moveFirst();
        return rs.rowId();
    }
    rs.addNew();
    for (int r = 0; r < LayoutRowCount; ++r)
        rs.setValue(layoutField(r), layout[r]);
    rs.update();
    const long long id = kvd10.lastInsertRowId();
    tx.commit();
    return id;
}

} // namespace dovrin::meet
