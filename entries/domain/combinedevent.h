#pragma once

#include "entries/domain/athletes.h"
#include "entries/domain/meetdata.h"

namespace dovrin::entries {

/// Enters the athlete in every combined-event item of the programme (levels 7 to 10) held for its
/// gender and exact age, in one transaction: its entry rows without a performance go, a fresh row
/// (Rk a blank) is added per matching item unless the athlete already has a row for that event and
/// level, and the athlete's record is saved from the grid row (the ID as typed).
/// Returns what the save of the record gave (its rowid and running number), so that a later save of
/// the row edits it.
SavedAthlete enterCombinedEvent(db::Database &meeting, const MeetData &data, const AthleteGridRow &row, Language l);

} // namespace dovrin::entries
