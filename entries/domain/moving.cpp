#include "entries/domain/moving.h"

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
    db::Recordset rs(meeting, db::Query(table).whereEq(u"Nommer"_qs, from));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        rs.edit();
        rs.setValue(u"Nommer"_qs, to);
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
    const int running = std::max(
        leastRunning,
        int(db::nextNumber(meeting, u"AtlD30"_qs, u"Nommer"_qs, {{u"SpanNo"_qs, toTeam, db::Condition::Op::Eq}})));
    if (running > kHighestRunningNumber)
        return MoveResult::TeamFull;
    const long long to = athleteNumber(toTeam, running);

    if (rowId > 0) {
        db::Recordset rs(meeting, db::Query(u"AtlD30"_qs).whereEq(u"SpanNo"_qs, fromTeam));
        if (rs.seekRowId(rowId)) {
            const QString span = rs.text(u"Span"_qs);
            rs.edit();
            rs.setValue(u"SpanNo"_qs, toTeam);
            rs.setValue(u"Nommer"_qs, running);
            rs.update();
            relinkPartner(meeting, span, fromNumber, to);
        }
    }
    renumber(meeting, u"AtlD37"_qs, fromNumber, to);
    renumber(meeting, u"AtlD31"_qs, fromNumber, to);
    tx.commit();
    if (moved)
        *moved = {running, to};
    return MoveResult::Moved;
}

} // namespace dovrin::entries
