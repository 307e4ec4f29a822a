/*
 * Gathers what the tables program needs at start from the meeting file and the two catalogue
 * files. openMeetData runs the steps in order and returns one TablesData filled with plain values,
 * while the databases it opened are local to it and are released when it returns.
 */
#include "tables/domain/meetdata.h"

#include "common/core/ages.h"
#include "common/core/numbers.h"
#include "common/core/paths.h"
#include "common/db/fields.h"
#include "common/db/initialiser.h"
#include "common/db/meetingfile.h"
#include "common/db/recordset.h"
#include "common/db/requiredtables.h"
#include "common/db/schema/names.h"
#include "common/meet/folderpaths.h"
#include "common/meet/meetsettings.h"

#include <algorithm>

namespace dovrin::tables {

MeetLimits loadMeetLimits(db::Database &meeting)
{
    db::Recordset rs(meeting, db::Query(db::table::AtlD00));
    rs.requireRecord();
    MeetLimits limits;
    const auto number = [&](db::StoredName field) { return leadingNumber(rs.text(field)); };
    // A blank field is skipped rather than read as a number, which leaves the default from
    // MeetLimits in place.
    if (!db::isBlank(rs.value(db::col::MinGrens)))
        limits.ageMin = ageForCode(int(number(db::col::MinGrens)));
    if (!db::isBlank(rs.value(db::col::MaxGrens)))
        limits.ageMax = ageForCode(int(number(db::col::MaxGrens)));
    if (!db::isBlank(rs.value(db::col::Hoogte)))
        limits.altitude = meet::altitudeBand(number(db::col::Hoogte));
    return limits;
}

std::vector<meet::EventType> loadEventTypes(db::Database &events)
{
    std::vector<meet::EventType> types;
    // The reader is built in the loop's first clause and starts on the first record, so an empty
    // table gives an empty list.
    for (db::Recordset rs(events, db::Query(db::table::AtlD11)); !rs.eof(); rs.moveNext())
        types.push_back(meet::readEventType(rs));
    return types;
}

TablesData openMeetData(const QString &programFolder)
{
    TablesData data;
    data.programFolder = programFolder;
    data.paths = meet::readFolderPaths(programFolder);
    data.meetingFile = db::resolveMeetingFile(programFolder);
    auto meeting = db::Database::open(data.meetingFile);
    // The layout is checked before loadMeetLimits reads AtlD00 fields by name.
    db::requireLayout(*meeting, schema::meetingFile(), {db::table::AtlD00});
    data.limits = loadMeetLimits(*meeting);
    auto events = db::openChecked(findInFolder(programFolder, u"Kvd11.mdb"_qs), schema::catalogueFile());
    auto ownEvents = db::openChecked(findInFolder(programFolder, u"Kvd06.mdb"_qs), schema::ownCatalogueFile());
    // The event types are read twice from the same open file: here to be joined to the
    // definitions, and below as a list of their own.
    data.table = loadTableRows(*events, *ownEvents);
    data.eventTypes = loadEventTypes(*events);
    return data;
}

} // namespace dovrin::tables
