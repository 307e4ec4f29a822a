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
    std::vector<int> badNumber; ///< grid rows (1-based) whose number is no whole number the file keeps
    /// Grid rows (1-based) that would be stored with one number and sub on one day, one list per pair.
    std::vector<std::vector<int>> sameNumber;
    bool canSave() const { return unknownLevel.empty() && badTime.empty() && badNumber.empty() && sameNumber.empty(); }
};

/// A start time as the programme stores it: "hh:mm" (or "h:mm") from 00:00 to 23:59. An empty
/// time (blanks and the colon of an empty masked cell) is "00:00"; anything else gives none.
std::optional<QString> programmeTime(const QString &typed);

/// The highest item number AtlD40.Nommer takes.
inline constexpr int kMostItemNumber = 32767;

/// Works out every row before anything is written. A level text is looked for in the form's
/// level list, then in the other language's. Number and sub name an item of its day to every
/// program, so two rows that would be stored with the same pair on one day are refused.
ProgrammeSaveCheck checkProgramme(const ProgrammeRows &rows, Language l);

/// The number of rows AtlD40 holds now.
int storedProgrammeCount(db::Database &meeting);

/// Replaces AtlD40 with the rows, in their order, in one transaction: on failure the table is as
/// it was.
void writeProgramme(db::Database &meeting, const std::vector<ProgrammeRow> &rows);

} // namespace dovrin::programme
