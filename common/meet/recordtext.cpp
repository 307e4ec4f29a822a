/*
 * Reads typed record performances into numbers and prints stored ones as text. The event kind
 * decides both: reading chooses between time and distance, while printing picks one of three
 * formats from it.
 */
#include "common/meet/recordtext.h"

#include "common/points/performancetext.h"

namespace dovrin::meet {

points::Measure recordMeasure(EventKind kind)
{
    return isTimedInMinutes(kind) ? points::Measure::Time : points::Measure::Distance;
}

std::optional<double> readRecordText(const QString &text, EventKind kind)
{
    const points::TypedPerformance p = points::readPerformance(text, recordMeasure(kind));
    if (!p.ok() || p.empty)
        return std::nullopt;
    return p.value;
}

QString recordValueText(double value, EventKind kind)
{
    if (storedKind(kind) < storedKind(EventKind::Sprint))
        return {};
    points::PerformanceFormat f;
    if (kind == EventKind::Distance || kind == EventKind::RelayMinutes || kind == EventKind::Steeplechase) {
        f.alwaysMinutes = true;
        // Minutes run on past 59 here: 3725 seconds print as 62:05.00, where the walks below give
        // 1:02:05.00.
        f.neverHours = true;
    } else if (storedKind(kind) >= storedKind(EventKind::Walk)) { // the walks, and any number past the list

        f.alwaysMinutes = true;
    } else {
        f.plain = true;
    }
    return points::formatPerformance(value, f);
}

} // namespace dovrin::meet
