#pragma once

#include "common/db/database.h"

namespace dovrin::entries {

/// Where an athlete went.
struct MovedAthlete {
    int running = 0;
    long long number = 0;
};

enum class MoveResult { Moved, SameTeam, TeamFull };

/// Moves an athlete to another team, in one transaction: the record takes the target team and the
/// next running number there (at least `leastRunning`, the number the target team's list would give
/// next); its entry rows and field attempts take the new athlete number, and a linked partner's link
/// follows. Results move with the rows. `rowId` 0: the athlete is not stored, only rows carrying its
/// number move.
MoveResult moveAthlete(db::Database &meeting, long long fromNumber, long long rowId, int toTeam, int leastRunning,
                       MovedAthlete *moved);

} // namespace dovrin::entries
