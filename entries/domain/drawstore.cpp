/*
 * Checks a drawn field for two entrants in one place, and supports the draw with single-row
 * deletion and heat arithmetic. findSlotClash is pure: it sorts the rows that have a place, walks
 * each run of equal places and returns the clash lowest in row order. removeDrawEntrant works on
 * the database inside its own transaction, going through seek so that a missing row throws before
 * anything is deleted.
 */
#include "entries/domain/drawstore.h"

#include "common/core/eventkinds.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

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
    // The rows with a place, by place and then in row order: each place's first row leads its run.
    struct Key {
        Level level;
        int heat, lane;
        long long row;
        size_t at;
        bool operator<(const Key &o) const
        {
            return std::tie(level, heat, lane, row, at) < std::tie(o.level, o.heat, o.lane, o.row, o.at);
        }
        bool samePlace(const Key &o) const { return level == o.level && heat == o.heat && lane == o.lane; }
    };
    std::vector<Key> keys;
    keys.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].heat > 0 && rows[i].lane > 0)
            keys.push_back({rows[i].level, rows[i].heat, rows[i].lane, rows[i].row, i});
    // Sorting brings equal places together, and the row number in the key makes the lowest row
    // lead each run whatever the input order.
    std::sort(keys.begin(), keys.end());
    // The first row in row order that shares its place with an earlier one, either of them written.
    size_t clashAt = rows.size(), firstAt = 0;
    for (size_t k = 1, lead = 0; k < keys.size(); ++k) {
        if (!keys[k].samePlace(keys[lead])) {
            lead = k;
            continue;
        }
        const size_t first = keys[lead].at, at = keys[k].at;
        // Runs come in place order, not row order, so a later run can still hold a lower clashing
        // row and replace the one found.
        const bool earlier = clashAt == rows.size() || keys[k].row < rows[clashAt].row;
        if (earlier && (written.contains(rows[at].row) || written.contains(rows[first].row)))
            clashAt = at, firstAt = first;
    }
    if (clashAt == rows.size())
        return std::nullopt;
    const EntrySlot &s = rows[clashAt], &first = rows[firstAt];
    // Report the row being written against the one it would share with.
    const bool secondWritten = written.contains(s.row);
    // If both rows are being written, the later one is reported as the written row.
    const EntrySlot &mine = secondWritten ? s : first;
    const EntrySlot &theirs = secondWritten ? first : s;
    SlotClash clash;
    clash.writtenRow = mine.row, clash.writtenNommer = mine.nommer;
    clash.otherRow = theirs.row, clash.otherNommer = theirs.nommer;
    clash.level = s.level, clash.heat = s.heat, clash.lane = s.lane;
    return clash;
}

void removeDrawEntrant(db::Database &meeting, EntryTable table, int event, long long rowId)
{
    db::Transaction tx(meeting);
    // Limited to the event, so a row id belonging to another event counts as gone.
    db::Recordset rs(meeting, db::Query(tableName(table)).whereEq(db::col::Tnom, event));
    seek(rs, rowId);
    rs.remove();
    tx.commit();
}

int heatCount(int entrants, int lanes)
{
    if (lanes <= 0 || entrants <= 0)
        return 0;
    // With 8 lanes, 16 entrants give 23 / 8 = 2 heats and 17 give 24 / 8 = 3.
    return (entrants + lanes - 1) / lanes;
}

} // namespace dovrin::entries
