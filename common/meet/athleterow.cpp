/*
 * Copies AtlD30 rows into AthleteRow values. Field names are first resolved to positions, and one
 * shared function then copies each row by those positions. The single-row reader resolves them on
 * each call, while the reader of a whole recordset does so once, which makes it the better choice
 * for many rows.
 */
#include "common/meet/athleterow.h"

#include "common/db/recordrows.h"
#include "common/db/schema/names.h"

namespace dovrin::meet {

namespace {

// Each value indexes both the name list in placesIn() and Places::of, so the two orders must
// change together; FieldCount stays last to give their size.
enum Field { Nommer, SpanNo, Span, Bnom, Naam, Van, SM, Oud, Noud, GJaar, ID, FieldCount };

/// Where each field stands in a recordset, looked up once for all its rows.
struct Places {
    int of[FieldCount];
};

Places placesIn(const db::Recordset &rs)
{
    static const db::StoredName names[FieldCount] = {db::col::Nommer, db::col::SpanNo, db::col::Span, db::col::Bnom,
                                                     db::col::Naam,   db::col::Van,    db::col::SM,   db::col::Oud,
                                                     db::col::Noud,   db::col::GJaar,  db::col::ID};
    Places p;
    for (int f = 0; f < FieldCount; ++f)
        p.of[f] = rs.fieldIndex(names[f]);
    return p;
}

AthleteRow readAt(const db::Recordset &rs, const Places &p)
{
    const auto number = [&](Field f) { return db::StoredNumber::of(rs.valueAt(p.of[f])); };
    const auto text = [&](Field f) { return rs.valueAt(p.of[f]).toString(); };
    AthleteRow a;
    a.rowId = rs.rowId();
    a.Nommer = number(Nommer);
    a.SpanNo = number(SpanNo);
    a.Span = text(Span);
    a.Bnom = text(Bnom);
    a.Naam = text(Naam);
    a.Van = text(Van);
    a.SM = text(SM);
    a.Oud = number(Oud);
    a.Noud = text(Noud);
    a.GJaar = number(GJaar);
    a.ID = text(ID);
    return a;
}

} // namespace

AthleteRow readAthleteRow(const db::Recordset &rs) { return readAt(rs, placesIn(rs)); }

std::vector<AthleteRow> readAthleteRows(db::Recordset *rs)
{
    // Tested first, because placesIn() needs a real recordset.
    if (!rs || rs->recordCount() == 0)
        return {};
    const Places places = placesIn(*rs);
    return db::recordRows<AthleteRow>(rs, [&places](const db::Recordset &row) { return readAt(row, places); });
}

} // namespace dovrin::meet
