#include "common/meet/entryrow.h"

#include "common/db/recordset.h"

namespace dovrin::meet {

void addNewEntryRow(db::Recordset &rs, bool withWind)
{
    rs.addNew();
    for (const char16_t *zero : {u"Been", u"Baan", u"Pres", u"Plek", u"Pnt", u"Tpnt", u"PB2"})
        rs.setValue(QString::fromUtf16(zero), 0);
    if (withWind)
        rs.setValue(u"Wind"_qs, 0);
    rs.setValue(u"Rk"_qs, QString());
    rs.setValue(u"PB1"_qs, u"0"_qs);
}

} // namespace dovrin::meet
