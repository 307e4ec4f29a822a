#include "recordtext.h"

#include "points/performancetext.h"

namespace dovrin::meet {

bool isTimedRecordType(int tipe)
{
    return tipe == 2 || tipe == 4 || tipe == 6 || tipe == 9 || tipe == 10;
}

points::Measure recordMeasure(int tipe)
{
    return isTimedRecordType(tipe) ? points::Measure::Time : points::Measure::Distance;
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
    if (tipe < 1)
        return {};
    points::PerformanceFormat f;
    if (tipe == 2 || tipe == 4 || tipe == 6) {
        f.alwaysMinutes = true;
        f.neverHours = true;
    } else if (tipe >= 9) {
        f.alwaysMinutes = true;
    } else {
        f.plain = true;
    }
    return points::formatPerformance(value, f);
}

} // namespace dovrin::meet
