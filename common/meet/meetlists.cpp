#include "common/meet/meetlists.h"

#include "common/db/recordset.h"
#include "common/db/tablerewrite.h"

namespace dovrin::meet {

ReportGroups loadReportGroups(db::Database &meeting)
{
    ReportGroups groups;
    db::Recordset rs(meeting, db::Query(u"AtlD14"_qs));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        groups.append({rs.number(u"Onder"_qs), rs.number(u"Bo"_qs)});
    return groups;
}

PlacePoints loadPlacePoints(db::Database &meeting)
{
    PlacePoints points;
    db::Recordset rs(meeting, db::Query(u"AtlD15"_qs));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        points.append(rs.number(u"Punt"_qs));
    return points;
}

void writeReportGroups(db::Database &meeting, const ReportGroups &groups)
{
    db::rewriteTable(meeting, u"AtlD14"_qs, groups.size(), [&](db::Recordset &rs, qsizetype i) {
        rs.setValue(u"Onder"_qs, groups[i].Onder);
        rs.setValue(u"Bo"_qs, groups[i].Bo);
    });
}

void writePlacePoints(db::Database &meeting, const PlacePoints &points)
{
    db::rewriteTable(meeting, u"AtlD15"_qs, points.size(),
                     [&](db::Recordset &rs, qsizetype i) { rs.setValue(u"Punt"_qs, points[i]); });
}

} // namespace dovrin::meet
