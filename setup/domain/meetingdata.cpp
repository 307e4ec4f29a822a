/*
 * Opens the meeting database and the paths database, and turns the meeting's tables into the
 * values a settings page needs. The meeting handle goes first to loadStoredSettings, which gathers
 * the interpreted settings and then calls loadRecords for the records as they stand. That second
 * set is the baseline a later save compares with, so it should stay as read.
 */
#include "setup/domain/meetingdata.h"

#include "common/db/meetingfile.h"
#include "common/db/recordset.h"
#include "common/db/requiredtables.h"
#include "common/db/schema/names.h"
#include "common/db/writes.h"

namespace dovrin::setup {

std::unique_ptr<db::Database> openMeetData(const QString &programFolder)
{
    auto meeting = db::Database::open(db::resolveMeetingFile(programFolder));
    db::requireLayout(*meeting, schema::meetingFile(),
                      {db::table::AtlD00, db::table::AtlD14, db::table::AtlD15, db::table::AtlD95});
    return meeting;
}

std::unique_ptr<db::Database> openPathsFile(const QString &programFolder)
{
    return db::openInFolder(programFolder, u"Kvd07.mdb"_qs);
}

StoredSettings loadStoredSettings(db::Database &meeting, const QDate &today)
{
    StoredSettings s;
    s.meet = meet::loadMeetSettings(meeting, today);
    db::Recordset lanes(meeting, db::Query(db::table::AtlD95));
    s.lanes = meet::loadLaneCounts(lanes);
    s.groups = meet::loadReportGroups(meeting);
    s.points = meet::loadPlacePoints(meeting);
    // Groups and points are read again here, so that the baseline in records is separate from the
    // lists shown on the page.
    s.records = loadRecords(meeting);
    return s;
}

LoadedRecords loadRecords(db::Database &meeting)
{
    LoadedRecords r;
    db::Recordset settings(meeting, db::Query(db::table::AtlD00));
    // An empty table leaves the row id at 0 and the hash empty, which storeSettings later reports
    // as NoCurrentRecord rather than RowGone.
    if (!settings.eof()) {
        r.settingsRowId = settings.rowId();
        r.settings = db::rowValues(settings);
    }
    db::Recordset lanes(meeting, db::Query(db::table::AtlD95));
    if (!lanes.eof()) {
        r.lanesRowId = lanes.rowId();
        r.lanes = db::rowValues(lanes);
    }
    r.groups = meet::loadReportGroups(meeting);
    r.points = meet::loadPlacePoints(meeting);
    return r;
}

} // namespace dovrin::setup
