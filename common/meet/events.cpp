#include "common/meet/events.h"

#include "common/core/numbers.h"
#include "common/db/fields.h"

namespace dovrin::meet {

EventDefinition readEventDefinition(const db::Recordset &rs)
{
    EventDefinition d;
    d.Nommer = int(rs.integer(u"Nommer"_qs));
    d.Tipe = int(rs.integer(u"Tipe"_qs));
    d.SM = rs.text(u"SM"_qs);
    d.Oud = int(rs.integer(u"Oud"_qs));
    d.Besk = int(leadingNumber(rs.text(u"Besk"_qs)));
    d.Nota = rs.text(u"Nota"_qs);
    d.Amp = rs.text(u"Amp"_qs);
    return d;
}

EventType readEventType(const db::Recordset &rs)
{
    EventType t;
    t.Nom = int(leadingNumber(rs.text(u"Nom"_qs)));
    t.Ita = rs.text(u"Ita"_qs);
    t.Bska = rs.text(u"Bska"_qs);
    t.Ite = rs.text(u"Ite"_qs);
    t.Bske = rs.text(u"Bske"_qs);
    if (rs.hasField(u"Reg"_qs))
        t.Reg = rs.number(u"Reg"_qs);
    if (!rs.hasField(u"Tipe"_qs))
        return t;
    t.Tipe = int(rs.integer(u"Tipe"_qs));
    static const std::array<QString, 11> heights = [] {
        std::array<QString, 11> names;
        for (size_t i = 0; i < names.size(); ++i)
            names[i] = u"H%1m"_qs.arg(1000 + 100 * i);
        return names;
    }();
    for (size_t i = 0; i < heights.size(); ++i)
        if (rs.hasField(heights[i]) && !db::isBlank(rs.value(heights[i])))
            t.altitudeSeconds[i] = rs.number(heights[i]);
    return t;
}

} // namespace dovrin::meet
