/*
 * Loads the report age groups and place points of a meeting into lists and writes them back as
 * whole tables. A row's position carries its meaning, so the order must survive editing: removing
 * the first place's points turns those of second place into the new first.
 */
#include "common/meet/meetlists.h"

#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/db/tablerewrite.h"

namespace dovrin::meet {

ReportGroups loadReportGroups(db::Database &meeting)
{
    ReportGroups groups;
    db::Recordset rs(meeting, db::Query(db::table::AtlD14));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        groups.append({rs.number(db::col::Onder), rs.number(db::col::Bo)});
    return groups;
}

PlacePoints loadPlacePoints(db::Database &meeting)
{
    PlacePoints points;
    db::Recordset rs(meeting, db::Query(db::table::AtlD15));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        points.append(rs.number(db::col::Punt));
    return points;
}

void writeReportGroups(db::Database &meeting, const ReportGroups &groups)
{
    // The callback fills row i from entry i; an empty list leaves an empty table.
    db::rewriteTable(meeting, db::table::AtlD14, groups.size(), [&](db::Recordset &rs, qsizetype i) {
        rs.setValue(db::col::Onder, groups[i].Onder);
        rs.setValue(db::col::Bo, groups[i].Bo);
    });
}

void writePlacePoints(db::Database &meeting, const PlacePoints &points)
{
    db::rewriteTable(meeting, db::table::AtlD15, points.size(),
                     [&](db::Recordset &rs, qsizetype i) { rs.setValue(db::col::Punt, points[i]); });
}

} // namespace dovrin::meet
