#include "entries/domain/entryrows.h"

#include "common/meet/entryrow.h"

namespace dovrin::entries {

QString tableName(EntryTable t) { return t == EntryTable::Athletes ? u"AtlD37"_qs : u"AtlD28"_qs; }

EntryRow readEntryRow(const db::Recordset &rs)
{
    EntryRow r;
    r.rowId = rs.rowId();
    r.Nommer = rs.integer(u"Nommer"_qs);
    r.Tnom = int(rs.integer(u"Tnom"_qs));
    r.Uvlak = int(rs.integer(u"Uvlak"_qs));
    r.Been = rs.number(u"Been"_qs);
    r.Baan = rs.number(u"Baan"_qs);
    r.Pres = rs.number(u"Pres"_qs);
    r.Plek = rs.number(u"Plek"_qs);
    r.Pnt = rs.number(u"Pnt"_qs);
    r.Tpnt = rs.number(u"Tpnt"_qs);
    r.Rk = rs.text(u"Rk"_qs);
    if (rs.hasField(u"Wind"_qs))
        r.Wind = rs.number(u"Wind"_qs);
    r.Tvw = rs.value(u"Tvw"_qs);
    r.PB1 = rs.text(u"PB1"_qs);
    r.PB2 = rs.number(u"PB2"_qs);
    return r;
}

std::vector<EntryRow> entryRowsOf(db::Database &meeting, EntryTable table, long long nommer)
{
    db::Recordset rs(
        meeting,
        db::Query(tableName(table)).whereEq(u"Nommer"_qs, nommer).orderedBy(u"Tnom"_qs).orderedBy(u"Uvlak"_qs));
    std::vector<EntryRow> rows;
    rows.reserve(size_t(rs.recordCount()));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows.push_back(readEntryRow(rs));
    return rows;
}

BestPerformance parseBestPerformance(const QString &text, const QString &noneText, points::TextReading reading)
{
    if (text.size() <= 2)
        return {noneText, 0};
    return {text, points::readPerformance(text, reading).value};
}

void addFreshEntryRow(db::Recordset &rs, EntryTable table, long long nommer, int tnom, int uvlak, const QString &rk,
                      const BestPerformance *pb)
{
    meet::addNewEntryRow(rs, table == EntryTable::Athletes);
    rs.setValue(u"Nommer"_qs, nommer);
    rs.setValue(u"Tnom"_qs, tnom);
    rs.setValue(u"Uvlak"_qs, uvlak);
    rs.setValue(u"Rk"_qs, rk);
    if (pb) {
        rs.setValue(u"PB1"_qs, pb->PB1);
        rs.setValue(u"PB2"_qs, pb->PB2);
    }
    rs.update();
}

} // namespace dovrin::entries
