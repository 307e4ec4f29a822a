#pragma once

#include "common/meet/meetlists.h"
#include "common/meet/meetsettings.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <memory>

namespace dovrin::db {
class Database;
}

namespace dovrin::setup {

/// Opens the current meeting file through the pointer row of Prog, checking that the tables the
/// settings program works on are there. Throws db::Error naming the file and what failed.
std::unique_ptr<db::Database> openMeetData(const QString &programFolder);

/// Opens Kvd07.mdb of the program folder with its table Paths.
std::unique_ptr<db::Database> openPathsFile(const QString &programFolder);

/// The records a save may change, as they were read, so that it writes only what the user changed.
struct LoadedRecords {
    long long settingsRowId = 0; ///< the first AtlD00 record; 0 when there is none
    QVariantHash settings;
    long long lanesRowId = 0; ///< the first AtlD95 record
    QVariantHash lanes;
    meet::ReportGroups groups;
    meet::PlacePoints points;
};
LoadedRecords loadRecords(db::Database &meeting);

/// Everything the settings page shows of a meeting file.
struct StoredSettings {
    meet::LoadedSettings meet;
    meet::LaneCounts lanes;
    meet::ReportGroups groups;
    meet::PlacePoints points;
    LoadedRecords records;
};

/// Reads AtlD00 (with its defaults and reset), AtlD95, AtlD14 and AtlD15. Throws db::Error when
/// AtlD95 has no record or a table cannot be read.
StoredSettings loadStoredSettings(db::Database &meeting, const QDate &today);

} // namespace dovrin::setup
