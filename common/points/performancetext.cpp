#include "common/points/performancetext.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dovrin::points {

namespace {

constexpr double kLargest = 1e13; // beyond this a value is written without our own rounding

/// |value| scaled by 10^decimals and rounded half away from zero. A half that the binary fraction
/// holds just below .5 (1.005 is 1.00499999...) still rounds up, as decimal rounding does.
long long scaledUnits(double value, int decimals)
{
    const double scaled = std::fabs(value) * std::pow(10.0, decimals);
    const double whole = std::floor(scaled);
    const double tolerance = std::max(1e-7, scaled * 1e-13);
    return static_cast<long long>(whole) + (scaled - whole >= 0.5 - tolerance ? 1 : 0);
}

QString unitsText(long long units, int decimals, bool negative)
{
    long long scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    QString text = QString::number(units / scale);
    if (decimals > 0)
        text += u'.' + QString::number(units % scale).rightJustified(decimals, u'0');
    return (negative && units != 0 ? u"-"_qs : QString()) + text;
}

QString twoDigits(long long n) { return QString::number(n).rightJustified(2, u'0'); }

QString secondsText(long long hundredths) { return twoDigits(hundredths / 100) + u'.' + twoDigits(hundredths % 100); }

QString statusText(double value, StatusCodes order)
{
    static const char16_t *const dnr[] = {u"DNS", u"DNR", u"DNF", u"NR", u"DQ"};
    static const char16_t *const dnf[] = {u"DNS", u"DNF", u"DNR", u"NR", u"DQ"};
    const double stored[] = {0.1, 0.2, 0.3, 0.4, 0.5};
    for (int i = 0; i < 5; ++i)
        if (value == stored[i])
            return QString::fromUtf16(order == StatusCodes::DnsDnrDnf ? dnr[i] : dnf[i]);
    return {};
}

/// A number with ten decimals without its trailing zeros (nor its point, nor the sign of a zero).
QString trimmedDecimals(const char *digits, qsizetype size)
{
    while (digits[size - 1] == '0')
        --size;
    if (digits[size - 1] == '.')
        --size;
    if (size == 2 && digits[0] == '-' && digits[1] == '0')
        return u"0"_qs;
    return QString::fromLatin1(digits, size);
}

} // namespace

QString fixedText(double value, int decimals)
{
    if (!std::isfinite(value))
        return {};
    if (std::fabs(value) >= kLargest)
        return QString::number(value, 'f', decimals);
    return unitsText(scaledUnits(value, decimals), decimals, value < 0);
}

QString formatPerformance(double value, const PerformanceFormat &format)
{
    if (format.statusCodes != StatusCodes::None) {
        const QString code = statusText(value, format.statusCodes);
        if (!code.isEmpty())
            return code;
    }
    if (!std::isfinite(value) || std::fabs(value) >= kLargest || value < 0 || format.plain)
        return fixedText(value, 2);

    const long long h = scaledUnits(value, 2);
    const auto reaches = [&](long long limit) { return format.timeAboveLimits ? h > limit : h >= limit; };
    const QString lead = format.blankBeforeTime ? u" "_qs : QString();
    constexpr long long hour = 360000, minute = 6000;
    if ((reaches(hour) && !format.neverHours) || format.alwaysHours) {
        const long long rest = h % hour;
        return lead + QString::number(h / hour) + u':' + twoDigits(rest / minute) + u':' + secondsText(rest % minute);
    }
    if (reaches(minute) || format.alwaysMinutes)
        return lead + QString::number(h / minute) + u':' + secondsText(h % minute);
    return unitsText(h, 2, false);
}

QString plainNumberText(double value)
{
    if (!std::isfinite(value))
        return {};
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    // An odd number of 2048ths stops at its eleventh decimal, a 5: such a half rounds away from zero.
    if (const double halves = value * 2048; halves == std::trunc(halves) && value * 1024 != std::trunc(value * 1024)) {
        const QByteArray digits = QString::number(value, 'f', 10).toLatin1();
        return trimmedDecimals(digits.constData(), digits.size());
    }
    // Ten decimals, rounded exactly, then the trailing zeros dropped; written in place, as a grid of
    // thousands of numbers asks for them one by one.
    char digits[400];
    char *end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 10).ptr;
    return trimmedDecimals(digits, end - digits);
}

} // namespace dovrin::points
