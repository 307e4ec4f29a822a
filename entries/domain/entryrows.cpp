#include "entries/domain/entryrows.h"

#include "common/meet/entryrow.h"

namespace dovrin::entries {

QString tableName(EntryTable t) { return t == EntryTable::Athletes ? u"AtlD37"_qs : u"AtlD28"_qs; }

EntryRow unstoredEntryRow()
{
    EntryRow r;
    r.Rk = u"0"_qs;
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
