#pragma once

#include "common/core/language.h"
#include "common/meet/teamworkbook.h"
#include "utilities/domain/teamselect.h"

#include <QString>

#include <vector>

namespace dovrin::utilities {

/// The new team's boxes as typed.
struct NewTeamBoxes {
    QString Naam, Afkort, Bestuurder, Tel, Fax;
};

/// The new team's name and abbreviation as every output names it: as typed, or "Nuwe Span" and
/// "Nuut" ("New Team", "New") where the boxes are blank or too short to name a team.
struct NewTeamName {
    QString Naam, Afkort;
};
NewTeamName newTeamName(const QString &typedName, const QString &typedAbbreviation, Language language);

/// Where an athlete's source team shows in the workbook (the five choices in order).
enum class SourceShown { None, Number, AfterName, AfterSurname, AfterID };

struct NewTeamWorkbook {
    meet::ExportTeam team;
    QString fileBase; ///< safe file name without extension
    int marksLeftOut = 0; ///< chosen events without a column on the athlete sheets (relays among them)
};

/// The new team as a team workbook, its athletes in the order of `rows` (event or name order). All
/// rows of one athlete share one sheet row. The mark is the performance text when `usePB`, else "x";
/// an age or event type without a column gives no mark and is counted. A blank name becomes the
/// default name, as the import needs one.
NewTeamWorkbook newTeamWorkbook(const std::vector<TeamRow> &rows, const NewTeamBoxes &boxes, SourceShown shown,
                                bool usePB, Language language);

} // namespace dovrin::utilities
