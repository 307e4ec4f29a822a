#include "common/meet/teamrow.h"

#include "common/db/recordrows.h"
#include "common/db/writes.h"

namespace dovrin::meet {

std::vector<TeamRow> readTeamRows(db::Database &meeting)
{
    db::Recordset rs(meeting, db::Query(u"AtlD20"_qs).orderedBy(u"Naam"_qs));
    return db::recordRows<TeamRow>(&rs, [](const db::Recordset &rs) {
        TeamRow t;
        t.rowId = rs.rowId();
        t.Nommer = int(rs.integer(u"Nommer"_qs));
        t.Naam = rs.text(u"Naam"_qs);
        t.Afkort = rs.text(u"Afkort"_qs);
        t.Kleure = rs.text(u"Kleure"_qs);
        t.SM = rs.text(u"SM"_qs);
        t.Vrgee = rs.number(u"Vrgee"_qs);
        t.Plek = rs.text(u"Plek"_qs);
        t.Adres1 = rs.text(u"Adres1"_qs);
        t.Adres2 = rs.text(u"Adres2"_qs);
        t.Pkode = rs.text(u"Pkode"_qs);
        t.Tel = rs.text(u"Tel"_qs);
        t.Self = rs.text(u"Self"_qs);
        t.Bestuurder = rs.text(u"Bestuurder"_qs);
        t.Epos = rs.text(u"Epos"_qs);
        t.Fax = rs.text(u"Fax"_qs);
        t.stored = db::rowValues(rs);
        return t;
    });
}

} // namespace dovrin::meet
