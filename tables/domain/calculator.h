#pragma once

#include "common/points/performancereader.h"
#include "common/points/tvwcalc.h"
#include "tables/domain/tablerows.h"

#include <QString>

#include <array>

namespace dovrin::tables {

/// How the calculator takes a performance: seconds or metres, minutes and seconds, or hours,
/// minutes and seconds.
enum class PerformanceForm { Single = 1, MinutesSeconds = 2, HoursMinutesSeconds = 3 };

PerformanceForm performanceFormForKind(EventKind kind);

/// The formula's inputs from a table row.
points::TvwCalc tvwFromRow(const TableRowValues &row, bool handTimed);

/// The typed boxes read as one performance.
struct TypedBoxes {
    points::TypedPerformance reading; ///< the sum, or the first refusal
    int refusedBox = -1; ///< index of the box that was refused
};

/// The typed boxes as one performance: [0] the single box, or hours / minutes / seconds as the
/// form has them. The last box is read as the event's measure ("1:15,5" in a seconds box is
/// 75.5); hours and minutes boxes as plain numbers; empty boxes as 0.
TypedBoxes typedPerformance(PerformanceForm form, const std::array<QString, 3> &boxes, points::Measure measure);

/// A performance as the calculator's boxes show it, each as plain text: the single box; minutes
/// and seconds; or hours, minutes and seconds. Seconds are rounded half to even to hundredths.
std::array<QString, 3> performanceBoxes(PerformanceForm form, double performance);

/// Typed points bounded to 0 .. 1200: the text the box then shows (unchanged when inside).
QString boundedPointsText(const QString &typed);

} // namespace dovrin::tables
