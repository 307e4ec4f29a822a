#include "common/meet/entryrow.h"

#include "common/db/recordrows.h"
#include "common/db/rowreader.h"

namespace dovrin::meet {

EntryRow readEntryRow(const db::Recordset &rs)
{
    const auto number = [&rs](const QString &field) { return db::StoredNumber::of(rs.value(field)); };
    EntryRow r;
    r.rowId = rs.rowId();
    r.Nommer = number(u"Nommer"_qs);
    r.Tnom = number(u"Tnom"_qs);
    r.Uvlak = number(u"Uvlak"_qs);
    r.Been = number(u"Been"_qs);
    r.Baan = number(u"Baan"_qs);
    r.Pres = number(u"Pres"_qs);
    r.Plek = number(u"Plek"_qs);
    r.Pnt = number(u"Pnt"_qs);
    r.Tpnt = number(u"Tpnt"_qs);
    if (rs.hasField(u"Wind"_qs))
        r.Wind = number(u"Wind"_qs);
    r.Tvw = number(u"Tvw"_qs);
    r.Rk = rs.text(u"Rk"_qs);
    r.PB1 = rs.text(u"PB1"_qs);
    r.PB2 = number(u"PB2"_qs);
    return r;
}

std::vector<EntryRow> readEntryRows(db::Recordset *rs)
{
    return db::recordRows<EntryRow>(rs, [](const db::Recordset &row) { return readEntryRow(row); });
}

namespace {

enum RowField { Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Tvw, Rk, PB1, PB2, Wind };

} // namespace

QStringList entryRowFields(bool withWind)
{
    QStringList fields{u"Nommer"_qs, u"Tnom"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs, u"Pres"_qs, u"Plek"_qs,
                       u"Pnt"_qs,    u"Tpnt"_qs, u"Tvw"_qs,   u"Rk"_qs,   u"PB1"_qs,  u"PB2"_qs};
    if (withWind)
        fields << u"Wind"_qs;
    return fields;
}

EntryRow readEntryRow(const db::RowReader &rows, bool withWind)
{
    const auto number = [&rows](RowField field) { return db::StoredNumber::of(rows, field); };
    EntryRow r;
    r.rowId = rows.rowId();
    r.Nommer = number(Nommer);
    r.Tnom = number(Tnom);
    r.Uvlak = number(Uvlak);
    r.Been = number(Been);
    r.Baan = number(Baan);
    r.Pres = number(Pres);
    r.Plek = number(Plek);
    r.Pnt = number(Pnt);
    r.Tpnt = number(Tpnt);
    if (withWind)
        r.Wind = number(Wind);
    r.Tvw = number(Tvw);
    r.Rk = rows.text(Rk);
    r.PB1 = rows.text(PB1);
    r.PB2 = number(PB2);
    return r;
}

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
