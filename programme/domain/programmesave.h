#pragma once

#include "programme/domain/programmegrid.h"

#include <optional>
#include <vector>

namespace dovrin::db {
class Database;
}

namespace dovrin::programme {

/// The grid turned into stored rows, with the rows that cannot be stored.
struct ProgrammeSaveCheck {
    std::vector<ProgrammeRow> rows;
    std::vector<int> withoutEvent; ///< grid rows (1-based) without an event definition; left out
    std::vector<int> unknownLevel; ///< grid rows (1-based) whose level text is in no level list
    std::vector<int> badTime; ///< grid rows (1-based) whose time is no time of day 00:00 to 23:59
    bool canSave() const { return unknownLevel.empty() && badTime.empty(); }
};

/// A start time as the programme stores it: "hh:mm" (or "h:mm") from 00:00 to 23:59. An empty
/// time (blanks and the colon of an empty masked cell) is "00:00"; anything else gives none.
std::optional<QString> programmeTime(const QString &typed);

/// Works out every row before anything is written. A level text is looked for in the form's
/// level list, then in the other language's.
ProgrammeSaveCheck checkProgramme(const ProgrammeRows &rows, Language l);

/// The number of rows AtlD40 holds now.
int storedProgrammeCount(db::Database &meeting);

/// Replaces AtlD40 with the rows, in their order, in one transaction: on failure the table is as
/// it was.
void writeProgramme(db::Database &meeting, const std::vector<ProgrammeRow> &rows);

} // namespace dovrin::programme
