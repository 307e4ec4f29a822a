/*
 * Reads entry rows from two kinds of source, a Recordset or a RowReader, into the same EntryRow,
 * and starts new rows with their zeros. Both sources go through assemble(), which alone knows
 * which field fills which member. RowField ties everything together: it indexes the name list, the
 * looked-up places and the columns of the RowReader.
 */
#include "common/meet/entryrow.h"

#include "common/db/recordrows.h"
#include "common/db/rowreader.h"
#include "common/db/schema/names.h"

namespace dovrin::meet {

namespace {

// The fields in the order a RowReader of entryRowFields() gives them; Wind last, as AtlD28 lacks it.
enum RowField { Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Tvw, Rk, PB1, PB2, Wind };

// The order must match RowField, or values would land in the wrong members.
const QStringList &fieldNames()
{
    static const QStringList names{db::col::Nommer, db::col::Tnom, db::col::Uvlak, db::col::Been, db::col::Baan,
                                   db::col::Pres,   db::col::Plek, db::col::Pnt,   db::col::Tpnt, db::col::Tvw,
                                   db::col::Rk,     db::col::PB1,  db::col::PB2,   db::col::Wind};
    return names;
}

// The number and text arguments are callables taking a RowField, so each source supplies only its
// own way of fetching a value.
template <class Number, class Text>
EntryRow assemble(long long rowId, bool withWind, const Number &number, const Text &text)
{
    EntryRow r;
    r.rowId = rowId;
    r.Nommer = number(Nommer);
    r.Tnom = number(Tnom);
    r.Uvlak = number(Uvlak);
    r.Been = number(Been);
    r.Baan = number(Baan);
    r.Pres = number(Pres);
    r.Plek = number(Plek);
    r.Pnt = number(Pnt);
    r.Tpnt = number(Tpnt);
    // Without wind the accessor must not be asked for it: its place is -1, or the RowReader has no
    // such column.
    if (withWind)
        r.Wind = number(Wind);
    r.Tvw = number(Tvw);
    r.Rk = text(Rk);
    r.PB1 = text(PB1);
    r.PB2 = number(PB2);
    return r;
}

} // namespace

namespace {

/// Where each entry field stands in a recordset, looked up once for all its rows; no Wind in AtlD28.
struct Places {
    int of[Wind + 1];
};

Places placesIn(const db::Recordset &rs)
{
    const QStringList &names = fieldNames();
    Places p;
    for (int f = Nommer; f < Wind; ++f)
        p.of[f] = rs.fieldIndex(names[f]);
    // Only Wind may be absent; -1 records that, and readAt() turns it into withWind.
    p.of[Wind] = rs.hasField(names[Wind]) ? rs.fieldIndex(names[Wind]) : -1;
    return p;
}

EntryRow readAt(const db::Recordset &rs, const Places &p)
{
    return assemble(
        rs.rowId(), p.of[Wind] >= 0, [&](RowField f) { return db::StoredNumber::of(rs.valueAt(p.of[f])); },
        [&](RowField f) { return rs.valueAt(p.of[f]).toString(); });
}

} // namespace

EntryRow readEntryRow(const db::Recordset &rs) { return readAt(rs, placesIn(rs)); }

std::vector<EntryRow> readEntryRows(db::Recordset *rs)
{
    if (!rs || rs->recordCount() == 0)
        return {};
    const Places places = placesIn(*rs);
    return db::recordRows<EntryRow>(rs, [&places](const db::Recordset &row) { return readAt(row, places); });
}

// Wind is 13, so this gives the first 13 names, or all 14 with wind.
QStringList entryRowFields(bool withWind) { return fieldNames().mid(0, withWind ? Wind + 1 : Wind); }

EntryRow readEntryRow(const db::RowReader &rows, bool withWind)
{
    return assemble(
        rows.rowId(), withWind, [&](RowField f) { return db::StoredNumber::of(rows, f); },
        [&](RowField f) { return rows.text(f); });
}

// The row is left open: the caller sets its own values and saves it. Nommer, Tnom, Uvlak and Tvw
// are not set here.
void addNewEntryRow(db::Recordset &rs, bool withWind)
{
    rs.addNew();
    for (const db::StoredName zero :
         {db::col::Been, db::col::Baan, db::col::Pres, db::col::Plek, db::col::Pnt, db::col::Tpnt, db::col::PB2})
        rs.setValue(zero, 0);
    if (withWind)
        rs.setValue(db::col::Wind, 0);
    rs.setValue(db::col::Rk, QString());
    rs.setValue(db::col::PB1, u"0"_qs);
}

} // namespace dovrin::meet
