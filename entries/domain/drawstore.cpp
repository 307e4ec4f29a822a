#include "drawstore.h"

#include "db/recordset.h"

namespace dovrin::entries {

EntryTable entryTableForKind(int itemType)
{
    return itemType == 3 || itemType == 4 ? EntryTable::Relays : EntryTable::Athletes;
}

namespace {

void seek(db::Recordset &rs, long long rowId)
{
    if (!rs.seekRowId(rowId))
        throw db::Error(db::ErrorKind::RowGone, rs.database().path(), rs.table(),
                        u"The entry row is no longer in "_qs + rs.table());
}

} // namespace

void StoreItemDraw(db::Database &meeting, EntryTable table, int event, const std::vector<DrawPlacement> &placements)
{
    db::Transaction tx(meeting);
    db::Recordset rs(meeting, db::Query(tableName(table)).whereEq(u"Tnom"_qs, event));
    for (const DrawPlacement &p : placements) {
        seek(rs, p.rowId);
        rs.edit();
        rs.setValue(u"Been"_qs, p.heat);
        rs.setValue(u"Baan"_qs, p.lane);
        rs.setValue(u"Uvlak"_qs, p.round);
        rs.update();
    }
    tx.commit();
}

void RemoveDrawEntrant(db::Database &meeting, EntryTable table, int event, long long rowId)
{
    db::Transaction tx(meeting);
    db::Recordset rs(meeting, db::Query(tableName(table)).whereEq(u"Tnom"_qs, event));
    seek(rs, rowId);
    rs.remove();
    tx.commit();
}

int heatCount(int entrants, int lanes)
{
    if (lanes <= 0 || entrants <= 0)
        return 0;
    return (entrants + lanes - 1) / lanes;
}

} // namespace dovrin::entries
