/*
 * Hands the reading and writing of performance text to the shared points code. A read returns the
 * value together with its separator count, because written() needs both to rebuild the typed form.
 * Special results travel as small stored numbers, so they pass through the same double as real
 * marks.
 */
#include "meeting/domain/performance.h"

#include "common/points/performancereader.h"
#include "common/points/performancetext.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace dovrin::meeting {

std::optional<double> specialValue(const QString &code)
{
    for (const SpecialResult &s : kSpecialResults)
        if (code == QStringView(s.code))
            return s.value;
    return std::nullopt;
}

std::optional<TypedPerformance> readTypedPerformance(const QString &typed, std::optional<points::Measure> measure)
{
    const points::TypedPerformance p =
        measure ? points::readCapturedPerformance(typed, *measure) : points::readCapturedPerformance(typed);
    if (!p.ok())
        return std::nullopt;
    return TypedPerformance{p.value, p.separators};
}

QString TypedPerformance::written() const
{
    points::TypedPerformance p;
    p.value = value;
    p.separators = separators;
    return points::capturedPerformanceText(p);
}

double roundUpToTenth(double value)
{
    // Counted in hundredths so that 10.41 is not read as 10.40999...
    const long long hundredths = std::llround(value * 100);
    // Adding 9 before the whole-number division rounds up: 1041 becomes 1050 / 10 = 105, so 10.5,
    // while 1050 becomes 1059 / 10 = 105 and stays 10.5.
    return double((hundredths + 9) / 10) / 10;
}

QString storedPerformanceText(double value, bool plain)
{
    points::PerformanceFormat f;
    f.plain = plain;
    f.timeAboveLimits = true;
    f.statusCodes = points::StatusCodes::DnsDnrDnf;
    return points::formatPerformance(value, f);
}

QString twoDecimals(double value) { return points::fixedText(value, 2); }

} // namespace dovrin::meeting
