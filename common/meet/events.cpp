/*
 * Copies the catalogue row a recordset stands on into plain structs, without moving the recordset.
 * Event types come from tables with different columns, so the optional ones are tested before they
 * are read. Besk and Nom are both parsed from text to int, which lets a definition be matched to
 * its event type.
 */
#include "common/meet/events.h"

#include "common/core/numbers.h"
#include "common/db/fields.h"
#include "common/db/schema/names.h"

namespace dovrin::meet {

EventDefinition readEventDefinition(const db::Recordset &rs)
{
    EventDefinition d;
    d.Nommer = int(rs.integer(db::col::Nommer));
    d.Tipe = int(rs.integer(db::col::Tipe));
    d.SM = rs.text(db::col::SM);
    d.Oud = int(rs.integer(db::col::Oud));
    d.Besk = int(leadingNumber(rs.text(db::col::Besk)));
    d.Nota = rs.text(db::col::Nota);
    d.Amp = rs.text(db::col::Amp);
    return d;
}

EventType readEventType(const db::Recordset &rs)
{
    EventType t;
    t.Nom = int(leadingNumber(rs.text(db::col::Nom)));
    t.Ita = rs.text(db::col::Ita);
    t.Bska = rs.text(db::col::Bska);
    t.Ite = rs.text(db::col::Ite);
    t.Bske = rs.text(db::col::Bske);
    if (rs.hasField(db::col::Reg))
        t.Reg = rs.number(db::col::Reg);
    if (!rs.hasField(db::col::Tipe))
        return t;
    t.Tipe = int(rs.integer(db::col::Tipe));
    static const std::array<QString, 11> heights = [] {
        std::array<QString, 11> names;
        // Index 0 gives H1000m and index 10 gives H2000m, in steps of 100 m.
        for (size_t i = 0; i < names.size(); ++i)
            names[i] = u"H%1m"_qs.arg(1000 + 100 * i);
        return names;
    }();
    // A blank field leaves the entry without a value, distinct from a stored 0.
    for (size_t i = 0; i < heights.size(); ++i)
        if (rs.hasField(heights[i]) && !db::isBlank(rs.value(heights[i])))
            t.altitudeSeconds[i] = rs.number(heights[i]);
    return t;
}

} // namespace dovrin::meet
