#pragma once

// The entries of a meeting file: AtlD37 (athletes' entries) and AtlD28 (relay entries), by Tnom (the
// event), Uvlak (the level) and Nommer (the athlete, team * 1000 + running number, or the team).

#include "db/database.h"

#include <QHash>

#include <vector>

namespace dovrin::db::entries {

enum class EntryTable {
    Athletes, ///< AtlD37
    Relays,   ///< AtlD28
};
QString tableName(EntryTable t);

/// The rows of each event (Tnom read as its leading number), none when the table is missing or cannot
/// be read.
QHash<int, int> countByEvent(Database &meeting, EntryTable t);

/// A winner: a row placed first in any round.
struct Winner {
    long long Tnom = 0;
    long long Nommer = 0;
    double Pres = 0;
};

/// The athletes' entries placed first, by athlete number.
std::vector<Winner> readWinners(Database &meeting);

} // namespace dovrin::db::entries
