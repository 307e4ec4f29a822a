#pragma once

#include "common/db/database.h"
#include "entries/domain/entrylines.h"

#include <vector>

namespace dovrin::entries {

/// Brings the stored rows of one athlete (AtlD37) or relay team (AtlD28) in line with the lines of
/// its entry grid, inside the caller's transaction:
/// - an entered line keeps the event's stored rows as they are (every round, with draws and results);
///   a best performance changed in the grid is written to the row the line shows; without a stored
///   row a fresh one is added (round 0, no draw, no result, Rk "0");
/// - a line that showed a stored entry and is no longer entered loses the event's rows that hold no
///   result;
/// - events the grid does not show are not touched.
/// An athlete line is entered when ticked, a relay line also when a best performance is typed beside it.
void writeEntryLines(db::Database &meeting, EntryGridKind kind, long long nommer, const std::vector<EntryLine> &lines,
                     const QString &noneText);

} // namespace dovrin::entries
