#pragma once

#include "programmegrid.h"

#include <vector>

namespace dovrin::db {
class Database;
}

namespace dovrin::programme {

/// The values one AtlD40 row receives.
struct StoredProgrammeRow {
    int TabVerw = 0;
    int UFvlak = 0;
    int Nommer = 1;
    QString Tyd;
    QString Punt;
    QString Sub;
    QString Invoer;
    QString HE;
    double Wind = 0;
    int Draws = 1;
    bool operator==(const StoredProgrammeRow &) const = default;
};

/// The grid turned into stored rows, with the rows that cannot be stored.
struct ProgrammeSaveCheck {
    std::vector<StoredProgrammeRow> rows;
    std::vector<int> withoutEvent; ///< grid rows (1-based) without an event definition; left out
    std::vector<int> unknownLevel; ///< grid rows (1-based) whose level text is in no level list
    bool canSave() const { return unknownLevel.empty(); }
};

/// Works out every row before anything is written. A level text is looked for in the form's
/// level list, then in the other language's.
ProgrammeSaveCheck CheckProgramme(const ProgrammeRows &rows, Language l);

/// The number of rows AtlD40 holds now.
int storedProgrammeCount(db::Database &meeting);

/// Replaces AtlD40 with the rows, in their order, in one transaction: on failure the table is as
/// it was.
void WriteProgramme(db::Database &meeting, const std::vector<StoredProgrammeRow> &rows);

} // namespace dovrin::programme
