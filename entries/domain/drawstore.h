#pragma once

#include "db/database.h"
#include "entryrows.h"

#include <vector>

namespace dovrin::entries {

/// One entrant of a drawn item: its stored entry row and where the draw put it.
struct DrawPlacement {
    long long rowId = 0;
    double heat = 0;
    double lane = 0; ///< lane, or order of competing
    int round = 0;
};

/// Relay items (kinds 3 and 4) keep their entrants in AtlD28, all others in AtlD37.
EntryTable entryTableForKind(int itemType);

/// Writes heat, lane and round into the rows of the item's entrants (`event`: its definition number),
/// in one transaction; nothing else changes.
/// A row that is no longer there fails the whole store.
void StoreItemDraw(db::Database &meeting, EntryTable table, int event, const std::vector<DrawPlacement> &placements);

/// Deletes one entrant's row of the item whose definition number is `event`.
void RemoveDrawEntrant(db::Database &meeting, EntryTable table, int event, long long rowId);

/// Heats needed for `entrants` in heats of `lanes`: rounded up; 0 when no lane count is known.
int heatCount(int entrants, int lanes);

} // namespace dovrin::entries
