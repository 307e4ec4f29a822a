#pragma once

#include "common/meet/events.h"
#include "common/meet/folderpaths.h"
#include "tables/domain/pointstable.h"

#include <QString>
#include <QVariant>

#include <array>
#include <vector>

namespace dovrin::tables {

/// The meeting's limits the tables program uses (AtlD00).
struct MeetLimits {
    int ageMin = 6; ///< years; a masters code of MinGrens is decoded to its age
    int ageMax = 25;
    int altitude = 0; ///< level 0 (sea level) .. 11 (2000 m)
};

/// Everything the tables program reads at start; it writes nothing back.
struct TablesData {
    QString programFolder;
    QString meetingFile;
    meet::FolderPaths paths; ///< the documents are saved in its data folder
    MeetLimits limits;
    PointsTable table;
    std::vector<meet::EventType> eventTypes; ///< AtlD11 in stored order
};

/// Reads the limits from the first record of the meeting settings. Empty fields take 6, 25 and
/// sea level; age codes above 25 are masters classes; a level outside 0..11 is sea level.
/// Throws db::Error when the table has no record.
MeetLimits loadMeetLimits(db::Database &meeting);

/// Opens the paths, the meeting file (through the meeting-file pointer) and both catalogues of the
/// program folder and loads what the program shows. Throws db::Error naming what failed.
TablesData openMeetData(const QString &programFolder);

/// The event types of AtlD11 in stored order.
std::vector<meet::EventType> loadEventTypes(db::Database &events);

} // namespace dovrin::tables
