#include "performance.h"

#include "points/performancetext.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace dovrin::meeting {

std::optional<double> specialValue(const QString &code)
{
    for (const SpecialResult &s : kSpecialResults)
        if (code == QString::fromUtf16(s.code))
            return s.value;
    return std::nullopt;
}

namespace {

bool isSeparator(QChar c) { return c == u'.' || c == u':' || c == u',' || c == u';'; }

} // namespace

std::optional<TypedPerformance> readTypedPerformance(const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty())
        return TypedPerformance{0, twoDecimals(0)};
    QStringList parts{QString()};
    for (QChar c : text) {
        if (isSeparator(c))
            parts.append(QString());
        else if (c.isDigit() && c.unicode() < 128)
            parts.last().append(c);
        else
            return std::nullopt;
    }
    const int separators = int(parts.size()) - 1;
    if (separators > 3)
        return std::nullopt;
    if (std::all_of(parts.begin(), parts.end(), [](const QString &p) { return p.isEmpty(); }))
        return std::nullopt;

    const auto whole = [](const QString &p) { return p.isEmpty() ? 0.0 : p.toDouble(); };
    double fraction = 0;
    if (separators > 0) {
        const QString &f = parts.last();
        fraction = f.isEmpty() ? 0 : f.toDouble() / std::pow(10.0, f.size());
    }
    TypedPerformance r;
    points::PerformanceFormat time;
    time.blankBeforeTime = true;
    time.alwaysMinutes = true;
    switch (separators) {
    case 0:
        r.value = whole(parts[0]);
        r.written = twoDecimals(r.value);
        break;
    case 1:
        r.value = whole(parts[0]) + fraction;
        r.written = twoDecimals(r.value);
        break;
    case 2: {
        const double seconds = whole(parts[1]);
        if (seconds >= 60)
            return std::nullopt;
        r.value = 60 * whole(parts[0]) + seconds + fraction;
        r.written = points::formatPerformance(r.value, time);
        break;
    }
    default: {
        const double minutes = whole(parts[1]), seconds = whole(parts[2]);
        if (minutes >= 60 || seconds >= 60)
            return std::nullopt;
        r.value = 3600 * whole(parts[0]) + 60 * minutes + seconds + fraction;
        r.written = points::formatPerformance(r.value, time);
        break;
    }
    }
    return r;
}

double roundUpToTenth(double value)
{
    // Counted in hundredths so that 10.41 is not read as 10.40999...
    const long long hundredths = std::llround(value * 100);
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
