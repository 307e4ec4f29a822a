#include "meetingdata.h"

#include "db/meetingfile.h"
#include "db/recordset.h"
#include "db/writes.h"

namespace dovrin::setup {

namespace {

void requireTables(const db::Database &db, std::initializer_list<const char *> tables)
{
    for (const char *table : tables)
        if (!db.hasTable(QLatin1String(table)))
            throw db::Error(db::ErrorKind::TableMissing, db.path(), QLatin1String(table),
                            u"The table is missing: "_qs + QLatin1String(table));
}

} // namespace

std::unique_ptr<db::Database> openMeetData(const QString &programFolder)
{
    auto meeting = db::Database::open(db::resolveMeetingFile(programFolder));
    requireTables(*meeting, {"AtlD00", "AtlD14", "AtlD15", "AtlD95"});
    return meeting;
}

std::unique_ptr<db::Database> openPathsFile(const QString &programFolder)
{
    auto paths = db::openInFolder(programFolder, u"Kvd07.mdb"_qs);
    requireTables(*paths, {"Paths"});
    return paths;
}

StoredSettings loadStoredSettings(db::Database &meeting, const QDate &today)
{
    StoredSettings s;
    s.meet = meet::LoadMeetSettings(meeting, today);
    db::Recordset lanes(meeting, db::Query(u"AtlD95"_qs));
    s.lanes = meet::LoadLaneCounts(lanes);
    s.groups = meet::LoadReportGroups(meeting);
    s.points = meet::LoadPlacePoints(meeting);
    s.records = loadRecords(meeting);
    return s;
}

LoadedRecords loadRecords(db::Database &meeting)
{
    LoadedRecords r;
    db::Recordset settings(meeting, db::Query(u"AtlD00"_qs));
    if (!settings.eof()) {
        r.settingsRowId = settings.rowId();
        r.settings = db::rowValues(settings);
    }
    db::Recordset lanes(meeting, db::Query(u"AtlD95"_qs));
    if (!lanes.eof()) {
        r.lanesRowId = lanes.rowId();
        r.lanes = db::rowValues(lanes);
    }
    r.groups = meet::LoadReportGroups(meeting);
    r.points = meet::LoadPlacePoints(meeting);
    return r;
}

} // namespace dovrin::setup
