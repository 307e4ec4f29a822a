#pragma once

// The Mega rules of Kvd04.mdb: AtlD44 (the group count and results counted per team), AtlD45 (the
// event groups of each group) and AtlD46 (each group's limits).

#include "common/db/database.h"

#include <vector>

namespace dovrin::db::mega {

struct GroupRow {
    int group = 0; ///< Groep, 1..
    std::vector<int> items; ///< AtlD45 Item of the group
    double min = 0, max = 0; ///< AtlD46 Min, Maks
};

/// Writes the rule into the first row of AtlD44 (or adds it) and rewrites AtlD45 and AtlD46 with the
/// groups, as steps of the caller's write.
void writeGroups(Database &file, int groupCount, double resultsPerTeam, const std::vector<GroupRow> &groups);

} // namespace dovrin::db::mega
