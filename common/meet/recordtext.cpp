#include "recordtext.h"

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

} // namespace dovrin::meet
