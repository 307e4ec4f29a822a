/*
 * Writes the relay entries of teams to AtlD28 from the lines of the relay grid. One team's save
 * goes through writeEntryLines and opens no transaction here, while the two savers for many teams
 * each open and commit their own. Adding the missing relays never deletes a row; copying the ticks
 * can. Counting and saving the copied ticks share one walk, so the plan follows the same rules as
 * the save.
 */
#include "entries/domain/relays.h"

#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "entries/domain/entrywrite.h"

#include <QSet>

namespace dovrin::entries {

void writeTeamRelays(db::Database &meeting, int team, const std::vector<EntryLine> &lines)
{
    writeEntryLines(meeting, EntryGridKind::Relay, team, lines, u"0"_qs);
}

namespace {

/// (team, relay) pairs that already have a row.
QSet<QPair<long long, int>> storedRelayPairs(db::Recordset &rs)
{
    QSet<QPair<long long, int>> pairs;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        pairs.insert({rs.integer(db::col::Nommer), int(rs.integer(db::col::Tnom))});
    return pairs;
}

} // namespace

int registerAllRelays(db::Database &meeting, const std::vector<int> &teams, const std::vector<EntryLine> &lines)
{
    db::Transaction tx(meeting);
    // Opened over all teams, so one pass finds every stored pair and the same recordset takes the
    // new rows.
    db::Recordset rs(meeting, db::Query(db::table::AtlD28));
    QSet<QPair<long long, int>> stored = storedRelayPairs(rs);
    int added = 0;
    for (int team : teams)
        for (const EntryLine &line : lines) {
            if (!line.onProgramme || stored.contains({team, line.Tnom}))
                continue;
            addFreshEntryRow(rs, EntryTable::Relays, team, line.Tnom, Level::Final, u" "_qs, nullptr);
            // Noted at once, so a team or relay given twice in the arguments still adds a single
            // row.
            stored.insert({team, line.Tnom});
            ++added;
        }
    tx.commit();
    return added;
}

namespace {

/// Walks what "Reg. Alle" does to each team; writes only when `write` is set.
AllTeamRelaysPlan copyTickedRelays(db::Database &meeting, const std::vector<int> &teams,
                                   const std::vector<EntryLine> &lines, DrawnRelayRows drawn, bool write)
{
    AllTeamRelaysPlan plan;
    QSet<int> ticked, shown;
    for (const EntryLine &line : lines) {
        shown.insert(line.Tnom);
        if (line.ticked)
            ticked.insert(line.Tnom);
    }
    for (int team : teams) {
        ++plan.teams;
        db::Recordset rs(meeting, db::Query(db::table::AtlD28).whereEq(db::col::Nommer, team));
        QSet<int> has;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const EntryRow row = readEntryRow(rs);
            const int event = entryEvent(row);
            has.insert(event);
            // Rows of hidden or ticked relays and rows with a result stay and are not counted.
            if (!shown.contains(event) || ticked.contains(event) || hasResult(row))
                continue;
            // Worked rows are counted even when they are kept: two drawn and one bare unticked row
            // give removedWorked 2 and removed 1, and with Keep just the bare one is deleted.
            const bool worked = isDrawn(row) || hasBestPerformance(row);
            (worked ? plan.removedWorked : plan.removed)++;
            if (write && (!worked || drawn == DrawnRelayRows::Remove))
                rs.remove();
        }
        for (const EntryLine &line : lines) {
            if (!line.ticked || has.contains(line.Tnom))
                continue;
            // Two ticked lines for the same relay add one row.
            has.insert(line.Tnom);
            ++plan.added;
            if (write)
                addFreshEntryRow(rs, EntryTable::Relays, team, line.Tnom, Level::Final, u"0"_qs, nullptr);
        }
    }
    return plan;
}

} // namespace

AllTeamRelaysPlan planAllTeamRelays(db::Database &meeting, const std::vector<int> &teams,
                                    const std::vector<EntryLine> &lines)
{
    return copyTickedRelays(meeting, teams, lines, DrawnRelayRows::Keep, false);
}

void saveAllTeamRelays(db::Database &meeting, const std::vector<int> &teams, const std::vector<EntryLine> &lines,
                       DrawnRelayRows drawn)
{
    db::Transaction tx(meeting);
    copyTickedRelays(meeting, teams, lines, drawn, true);
    tx.commit();
}

} // namespace dovrin::entries
