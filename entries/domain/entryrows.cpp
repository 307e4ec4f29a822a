/*
 * Reads and creates the entry rows of one athlete or relay team, choosing the table by EntryTable.
 * Typed performances pass through parseBestPerformance before they are stored as text and value.
 * addFreshEntryRow expects a recordset open on the matching table.
 */
#include "entries/domain/entryrows.h"

#include "common/db/schema/names.h"
#include "common/meet/entryrow.h"

namespace dovrin::entries {

QString tableName(EntryTable t) { return t == EntryTable::Athletes ? db::table::AtlD37 : db::table::AtlD28; }

EntryRow unstoredEntryRow()
{
    EntryRow r;
    r.Rk = u"0"_qs;
    return r;
}

std::vector<EntryRow> entryRowsOf(db::Database &meeting, EntryTable table, long long nommer)
{
    // The order matters to callers: applyStoredRows lets the last row of an event win, which makes
    // that the highest stored level.
    db::Recordset rs(meeting,
                     db::Query(tableName(table))
                         .whereEq(db::col::Nommer, nommer)
                         .orderedBy(db::col::Tnom)
                         .orderedBy(db::col::Uvlak));
    std::vector<EntryRow> rows;
    rows.reserve(size_t(rs.recordCount()));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rows.push_back(readEntryRow(rs));
    return rows;
}

BestPerformance parseBestPerformance(const QString &text, const QString &noneText, points::TextReading reading)
{
    // "12" counts as none, while "9.8" has three characters and is read.
    if (text.size() <= 2)
        return {noneText, 0};
    return {text, points::readPerformance(text, reading).value};
}

void addFreshEntryRow(db::Recordset &rs, EntryTable table, long long nommer, int tnom, Level level, const QString &rk,
                      const BestPerformance *pb)
{
    meet::addNewEntryRow(rs, table == EntryTable::Athletes);
    rs.setValue(db::col::Nommer, nommer);
    rs.setValue(db::col::Tnom, tnom);
    rs.setValue(db::col::Uvlak, storedLevel(level));
    rs.setValue(db::col::Rk, rk);
    // Without a performance, PB1 and PB2 stay as addNewEntryRow left them.
    if (pb) {
        rs.setValue(db::col::PB1, pb->PB1);
        rs.setValue(db::col::PB2, pb->PB2);
    }
    rs.update();
}

} // namespace dovrin::entries
