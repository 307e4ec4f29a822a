#include "meetlists.h"

#include "db/recordset.h"

#include <functional>

namespace dovrin::meet {

namespace {

/// Deletes every row of the table, then adds `count` rows that `fill` sets, all or nothing.
void rewrite(db::Database &meeting, const QString &table, qsizetype count,
             const std::function<void(db::Recordset &, qsizetype)> &fill)
{
    db::Transaction tx(meeting);
    db::Recordset rs(meeting, db::Query(table));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        rs.remove();
    for (qsizetype i = 0; i < count; ++i) {
        rs.addNew();
        fill(rs, i);
        rs.update();
    }
    tx.commit();
}

} // namespace

ReportGroups LoadReportGroups(db::Database &meeting)
{
    ReportGroups groups;
    db::Recordset rs(meeting, db::Query(u"AtlD14"_qs));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        groups.append({rs.number(u"Onder"_qs), rs.number(u"Bo"_qs)});
    return groups;
}

PlacePoints LoadPlacePoints(db::Database &meeting)
{
    PlacePoints points;
    db::Recordset rs(meeting, db::Query(u"AtlD15"_qs));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        points.append(rs.number(u"Punt"_qs));
    return points;
}

void WriteReportGroups(db::Database &meeting, const ReportGroups &groups)
{
    rewrite(meeting, u"AtlD14"_qs, groups.size(), [&](db::Recordset &rs, qsizetype i) {
        rs.setValue(u"Onder"_qs, groups[i].Onder);
        rs.setValue(u"Bo"_qs, groups[i].Bo);
    });
}

void WritePlacePoints(db::Database &meeting, const PlacePoints &points)
{
    rewrite(meeting, u"AtlD15"_qs, points.size(), [&](db::Recordset &rs, qsizetype i) { rs.setValue(u"Punt"_qs, points[i]); });
}

} // namespace dovrin::meet
