#include "common/meet/recordtext.h"

#include "common/points/performancetext.h"

namespace dovrin::meet {

points::Measure recordMeasure(int tipe)
{
    return isTimedInMinutes(eventKind(tipe)) ? points::Measure::Time : points::Measure::Distance;
}

std::optional<double> readRecordText(const QString &text, int tipe)
{
    const points::TypedPerformance p = points::readPerformance(text, recordMeasure(tipe));
    if (!p.ok() || p.empty)
        return std::nullopt;
    return p.value;
}

QString recordValueText(double value, int tipe)
{
    if (tipe < storedKind(EventKind::Sprint))
        return {};
    const EventKind kind = eventKind(tipe);
    points::PerformanceFormat f;
    if (kind == EventKind::Distance || kind == EventKind::RelayMinutes || kind == EventKind::Steeplechase) {
        f.alwaysMinutes = true;
        f.neverHours = true;
    } else if (tipe >= storedKind(EventKind::Walk)) { // the walks, and any number past the list

        f.alwaysMinutes = true;
    } else {
        f.plain = true;
    }
    return points::formatPerformance(value, f);
}

} // namespace dovrin::meet
