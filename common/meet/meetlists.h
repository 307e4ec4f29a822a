#pragma once

#include <QList>

namespace dovrin::db {
class Database;
}

namespace dovrin::meet {

/// One report age group (a row of AtlD14): age codes from Onder to Bo.
struct ReportGroup {
    double Onder = 0;
    double Bo = 0;
    bool operator==(const ReportGroup &) const = default;
};
/// AtlD14 in table order: the first row is group 1.
using ReportGroups = QList<ReportGroup>;

/// AtlD15 in table order: entry k holds the points of place k + 1.
using PlacePoints = QList<double>;

/// Reads every row as stored; a field without a value reads as 0. Throws db::Error when the
/// table or a field is missing.
ReportGroups loadReportGroups(db::Database &meeting);
PlacePoints loadPlacePoints(db::Database &meeting);

/// Rewrite the table as a whole: every row is deleted and the given rows added, in one transaction.
void writeReportGroups(db::Database &meeting, const ReportGroups &groups);
void writePlacePoints(db::Database &meeting, const PlacePoints &points);

} // namespace dovrin::meet
