#pragma once

#include "common/db/database.h"
#include "entries/domain/workbook.h"

#include <functional>
#include <vector>

namespace dovrin::entries {

/// Replace: the team's athletes and their entries go first. Add: they stay and the new ones follow.
enum class ImportMethod { Add, Replace };

/// An athlete row of the workbook that was not imported, as typed.
struct LeftOutAthlete {
    bool boy = true; ///< worksheet 4; worksheet 5 otherwise
    int row = 0;
    QString Naam, Van, age;
};

/// What an import did.
struct ImportResult {
    /// TooManyAthletes: the team's running numbers would pass 999 and run into the next team's
    /// athlete numbers; nothing was written. Cancelled: the progress asked to stop; nothing was written.
    enum class Status { Done, TooManyAthletes, Cancelled } status = Status::Done;
    int team = 0;
    bool teamAdded = false;
    int athletes = 0;
    int entries = 0;
    int relays = 0;
    /// Athletes whose age is no age an athlete can be given (entries/domain/athletes.h), in sheet order;
    /// they take no running number and enter nothing.
    std::vector<LeftOutAthlete> ageLeftOut;
};

/// Progress of an import: bar 0 the relay rows, 1 the boys, 2 the girls. Heard after every row;
/// false stops the import, which then leaves the meeting as it was.
using ImportProgress = std::function<bool(int bar, int value, int maximum)>;

/// Writes a workbook read whole beforehand into the meeting in one transaction: the team (matched by
/// its abbreviation, exactly, or added with the next number and handicap factor 1), its relay entries
/// (always rewritten), its athletes and their entries. A team cannot hold more than 999 athletes. Throws db::Error when
/// a write fails; nothing of the import is then on file.
ImportResult importTeamWorkbook(db::Database &meeting, const WorkbookEvents &events, const TeamWorkbook &book,
                                ImportMethod method, const ImportProgress &progress = {});

} // namespace dovrin::entries
