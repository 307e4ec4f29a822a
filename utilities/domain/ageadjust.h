#pragma once

#include "utilities/domain/datatest.h"
#include "utilities/domain/utilitydata.h"

#include <QString>

#include <vector>

namespace dovrin::utilities {

/// One row of the age map as typed: From and To cells.
struct AgeMapRow {
    QString from;
    QString to;
};

/// The map as the form offers it: 6..22 each up one, 23 to 25, 25 stays 25.
std::vector<AgeMapRow> defaultAgeMap();

/// The event-type code an entry's event takes before the event of the new age is looked up.
int eventTypeShifts(int besk, int eventAge, const QString &sm, int newAge);

/// What an age adjustment changed.
struct AgeAdjustSummary {
    int athletesMoved = 0, athletesDeleted = 0;
    int entriesMoved = 0, entriesDeleted = 0;
};

/// Moves every athlete to the age the map gives for its present age, with each entry moved to the
/// matching event of the new age (results cleared) or deleted; a To of 0 deletes the athletes of
/// that age with their entries. Relay results and the results-stored marks are cleared. One
/// transaction: a failure throws db::Error and leaves the file as it was.
AgeAdjustSummary applyAgeAdjustment(db::Database &meeting, const EventTables &events, const std::vector<AgeMapRow> &map,
                                    const Progress &progress = {});

} // namespace dovrin::utilities
