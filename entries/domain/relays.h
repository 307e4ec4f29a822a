#pragma once

#include "common/db/database.h"
#include "entries/domain/entrylines.h"

#include <vector>

namespace dovrin::entries {

/// Writes one team's relay rows from the relay grid filled for that team, inside the caller's
/// transaction. Only the relays the grid shows are touched: an entered line keeps its stored rows
/// (draws and results as they are; a changed best performance is written) or gains a fresh row, an
/// unentered line loses its rows that hold no result. Relays the grid does not show stay as stored.
void writeTeamRelays(db::Database &meeting, int team, const std::vector<EntryLine> &lines);

/// Enters every team in every relay of the grid that is on the programme, adding only the
/// (team, relay) rows that are missing; stored rows keep their draws and results. One transaction.
/// Returns the number of rows added.
int registerAllRelays(db::Database &meeting, const std::vector<int> &teams, const std::vector<EntryLine> &lines);

/// What "Reg. Alle" would do to the given teams: rows added for ticked relays a team lacks, and rows
/// of unticked relays the grid shows that hold no result, those with a heat, lane or best
/// performance counted apart.
struct AllTeamRelaysPlan {
    int teams = 0;
    int added = 0;
    int removed = 0;
    int removedWorked = 0; ///< drawn or with a best performance
};
AllTeamRelaysPlan planAllTeamRelays(db::Database &meeting, const std::vector<int> &teams,
                                    const std::vector<EntryLine> &lines);

enum class DrawnRelayRows { Keep, Remove };

/// Copies the ticked relays of the grid to each of the given teams, as planAllTeamRelays counts:
/// rows with a heat, lane or best performance go only with DrawnRelayRows::Remove. Relays the grid
/// does not show are not touched. One transaction.
void saveAllTeamRelays(db::Database &meeting, const std::vector<int> &teams, const std::vector<EntryLine> &lines,
                       DrawnRelayRows drawn);

} // namespace dovrin::entries
