#pragma once

#include "db/database.h"
#include "entrylines.h"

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
int RegisterAllRelays(db::Database &meeting, const std::vector<int> &teams, const std::vector<EntryLine> &lines);

/// Copies the ticked relays of the grid to each of the given teams: a ticked relay the team lacks is
/// added, an unticked one loses the team's rows that hold no result. One transaction.
void SaveAllTeamRelays(db::Database &meeting, const std::vector<int> &teams, const std::vector<EntryLine> &lines);

} // namespace dovrin::entries
