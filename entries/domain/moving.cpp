/*
 * Moves an athlete between teams by giving the record a new team and running number, then
 * rewriting the full athlete number in the rows that refer to it. All writes share one
 * transaction, and both refusals return before the first write.
 */
#include "entries/domain/moving.h"

#include "common/db/schema/names.h"
#include "entries/domain/athletes.h"
#include "common/core/athlete.h"
#include "common/db/recordset.h"
#include "common/db/writes.h"

#include <algorithm>

namespace dovrin::entries {

namespace {

/// Gives every row of `table` whose `field` holds `from` the number `to`.
void renumber(db::Database &meeting, const QString &table, long long from, long long to)
{
    db::Recordset rs(meeting, db::Query(table).whereEq(db::col::Nommer, from));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        rs.edit();
        rs.setValue(db::col::Nommer, to);
        rs.update();
    }
}

} // namespace

MoveResult moveAthlete(db::Database &meeting, long long fromNumber, long long rowId, int toTeam, int leastRunning,
                       MovedAthlete *moved)
{
    const int fromTeam = teamOfAthlete(fromNumber);
    if (toTeam == fromTeam)
        return MoveResult::SameTeam;
    db::Transaction tx(meeting);
    // Numbered inside the write, as a new athlete is.
    const int running = std::max(leastRunning,
                                 int(db::nextNumber(meeting, db::table::AtlD30, db::col::Nommer,
                                                    {{db::col::SpanNo, toTeam, db::Condition::Op::Eq}})));
    // The running number is the larger of the stored next number and the caller's minimum: 9
    // stored and 12 asked gives 12.
    if (running > kHighestRunningNumber)
        return MoveResult::TeamFull;
    const long long to = athleteNumber(toTeam, running);

    if (rowId > 0) {
        db::Recordset rs(meeting, db::Query(db::table::AtlD30).whereEq(db::col::SpanNo, fromTeam));
        if (rs.seekRowId(rowId)) {
            const QString span = rs.text(db::col::Span);
            rs.edit();
            rs.setValue(db::col::SpanNo, toTeam);
            // The athlete's record holds only the running number; the entry and attempt rows hold
            // the full number built from team and running number.
            rs.setValue(db::col::Nommer, running);
            rs.update();
            relinkPartner(meeting, span, fromNumber, to);
        }
    }
    renumber(meeting, db::table::AtlD37, fromNumber, to);
    renumber(meeting, db::table::AtlD31, fromNumber, to);
    tx.commit();
    // Filled only after the commit, so a refused move leaves the caller's struct untouched; null
    // is accepted.
    if (moved)
        *moved = {running, to};
    return MoveResult::Moved;
}

} // namespace dovrin::entries
