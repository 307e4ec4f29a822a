#include "entries/domain/drawstore.h"

#include "common/core/eventkinds.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"

#include <cmath>
#include <map>
#include <tuple>

namespace dovrin::entries {

EntryTable entryTableForKind(EventKind kind) { return isRelayKind(kind) ? EntryTable::Relays : EntryTable::Athletes; }

namespace {

void seek(db::Recordset &rs, long long rowId)
{
    if (!rs.seekRowId(rowId))
        throw db::Error(db::ErrorKind::RowGone, rs.database().path(), rs.table(),
                        u"The entry row is no longer in "_qs + rs.table());
}

} // namespace

std::optional<SlotClash> findSlotClash(const std::vector<EntrySlot> &rows, const QSet<long long> &written)
{
    std::map<std::tuple<Level, int, int>, const EntrySlot *> taken;
    for (const EntrySlot &s : rows) {
        if (s.heat <= 0 || s.lane <= 0)
            continue;
        const auto [it, fresh] = taken.emplace(std::make_tuple(s.level, s.heat, s.lane), &s);
        if (fresh)
            continue;
        const EntrySlot &first = *it->second;
        // Report the row being written against the one it would share with.
        const bool secondWritten = written.contains(s.row);
        if (!secondWritten && !written.contains(first.row))
            continue;
        const EntrySlot &mine = secondWritten ? s : first;
        const EntrySlot &theirs = secondWritten ? first : s;
        SlotClash clash;
        clash.writtenRow = mine.row, clash.writtenNommer = mine.nommer;
        clash.otherRow = theirs.row, clash.otherNommer = theirs.nommer;
        clash.level = s.level, clash.heat = s.heat, clash.lane = s.lane;
        return clash;
    }
    return std::nullopt;
}

void removeDrawEntrant(db::Database &meeting, EntryTable table, int event, long long rowId)
{
    db::Transaction tx(meeting);
    db::Recordset rs(meeting, db::Query(tableName(table)).whereEq(db::col::Tnom, event));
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
