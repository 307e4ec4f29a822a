/*
 * Reads the teams of a meeting into plain rows. One sorted query runs over the team table, and
 * each record becomes a TeamRow that carries converted fields for display together with the record
 * as it was stored.
 */
#include "common/meet/teamrow.h"

#include "common/db/recordrows.h"
#include "common/db/schema/names.h"
#include "common/db/writes.h"

namespace dovrin::meet {

std::vector<TeamRow> readTeamRows(db::Database &meeting, TeamOrder order)
{
    db::Query query = db::Query(db::table::AtlD20).orderedBy(db::col::Naam);
    // The abbreviation is added as a second key, so it decides only between teams of the same
    // name.
    if (order == TeamOrder::NameThenAbbreviation)
        query.orderedBy(db::col::Afkort);
    db::Recordset rs(meeting, query);
    return db::recordRows<TeamRow>(&rs, [](const db::Recordset &rs) {
        TeamRow t;
        t.rowId = rs.rowId();
        t.Nommer = int(rs.integer(db::col::Nommer));
        t.Naam = rs.text(db::col::Naam);
        t.Afkort = rs.text(db::col::Afkort);
        t.Kleure = rs.text(db::col::Kleure);
        t.SM = rs.text(db::col::SM);
        t.Vrgee = rs.number(db::col::Vrgee);
        t.Plek = rs.text(db::col::Plek);
        t.Adres1 = rs.text(db::col::Adres1);
        t.Adres2 = rs.text(db::col::Adres2);
        t.Pkode = rs.text(db::col::Pkode);
        t.Tel = rs.text(db::col::Tel);
        t.Self = rs.text(db::col::Self);
        t.Bestuurder = rs.text(db::col::Bestuurder);
        t.Epos = rs.text(db::col::Epos);
        t.Fax = rs.text(db::col::Fax);
        // Taken beside the converted members, which can no longer tell a Null text from an empty
        // one.
        t.stored = db::rowValues(rs);
        return t;
    });
}

} // namespace dovrin::meet
