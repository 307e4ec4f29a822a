#include "performancereader.h"

#include "performancetext.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace dovrin::points {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isDecimalPoint(QChar c) { return c == u'.' || c == u','; }
bool isTimeSeparator(QChar c) { return c == u':' || c == u';'; }

bool allDigits(QStringView part)
{
    for (const QChar c : part)
        if (!isDigit(c))
            return false;
    return true;
}

/// Digits on both sides of a point as one number, parsed whole so that "12.05" is the same double as
/// the literal 12.05 (adding a scaled fraction is not), and with a point whatever the system's locale.
double decimal(QStringView whole, QStringView fraction)
{
    std::string text = whole.isEmpty() ? std::string("0") : whole.toString().toStdString();
    if (!fraction.isEmpty())
        text += '.' + fraction.toString().toStdString();
    double value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        // Too large is infinite (and refused by the callers); too small is nothing.
        return std::any_of(whole.begin(), whole.end(), [](QChar c) { return c != u'0'; })
                   ? std::numeric_limits<double>::infinity()
                   : 0.0;
    return value;
}

TypedPerformance refused(ReadError e)
{
    TypedPerformance p;
    p.error = e;
    return p;
}

TypedPerformance read(double value, int separators = 0)
{
    if (!std::isfinite(value))
        return refused(ReadError::Unreadable);
    TypedPerformance p;
    p.value = value;
    p.separators = separators;
    return p;
}

bool hasDigit(QStringView text)
{
    for (const QChar c : text)
        if (isDigit(c))
            return true;
    return false;
}

/// The last time part: digits with at most one decimal point.
bool readSeconds(QStringView part, double &value)
{
    const qsizetype point = [&] {
        for (qsizetype i = 0; i < part.size(); ++i)
            if (isDecimalPoint(part[i]))
                return i;
        return qsizetype(-1);
    }();
    const QStringView whole = point < 0 ? part : part.left(point);
    const QStringView fraction = point < 0 ? QStringView() : part.mid(point + 1);
    if (!allDigits(whole) || !allDigits(fraction))
        return false;
    value = decimal(whole, fraction);
    return true;
}

} // namespace

Measure measureOfKind(int kind) { return kind == 7 || kind == 8 ? Measure::Distance : Measure::Time; }

TypedPerformance readPerformance(const QString &text, Measure measure)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        TypedPerformance p;
        p.empty = true;
        return p;
    }
    if (!hasDigit(t))
        return refused(ReadError::Unreadable);

    QList<QStringView> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (!isTimeSeparator(t[i]))
            continue;
        if (measure == Measure::Distance)
            return refused(ReadError::Unreadable);
        parts.append(QStringView(t).mid(start, i - start));
        start = i + 1;
    }
    parts.append(QStringView(t).mid(start));
    if (parts.size() > 3)
        return refused(ReadError::TooManyParts);

    double seconds = 0;
    if (!readSeconds(parts.last(), seconds))
        return refused(ReadError::Unreadable);
    double value = 0;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        if (!allDigits(parts[i]))
            return refused(ReadError::Unreadable);
        value = value * 60 + decimal(parts[i], {});
    }
    return read(value * 60 + seconds);
}

TypedPerformance readCapturedPerformance(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        TypedPerformance p;
        p.empty = true;
        return p;
    }
    QList<QStringView> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (isDigit(t[i]))
            continue;
        if (!isDecimalPoint(t[i]) && !isTimeSeparator(t[i]))
            return refused(ReadError::Unreadable);
        parts.append(QStringView(t).mid(start, i - start));
        start = i + 1;
    }
    parts.append(QStringView(t).mid(start));
    if (!hasDigit(t))
        return refused(ReadError::Unreadable);
    const int separators = int(parts.size()) - 1;
    if (separators > 3)
        return refused(ReadError::TooManyParts);

    // The last two parts are whole units and fraction; the parts before them minutes and hours.
    if (separators == 0)
        return read(decimal(parts[0], {}));
    const qsizetype n = parts.size();
    double value = 0;
    for (qsizetype i = 0; i + 2 < n; ++i)
        value = value * 60 + decimal(parts[i], {});
    return read(value * 60 + decimal(parts[n - 2], parts[n - 1]), separators);
}

TypedPerformance readCapturedPerformance(const QString &text, Measure measure)
{
    TypedPerformance p = readCapturedPerformance(text);
    const double most = measure == Measure::Time ? 24 * 3600 : 1000;
    if (p.ok() && p.value >= most)
        return refused(ReadError::TooLarge);
    return p;
}

QString capturedPerformanceText(const TypedPerformance &p)
{
    if (!p.ok())
        return {};
    PerformanceFormat f;
    if (p.separators < 2) {
        f.plain = true;
    } else {
        f.blankBeforeTime = true;
        f.alwaysMinutes = true;
        f.alwaysHours = p.separators == 3;
        f.neverHours = p.separators == 2;
    }
    return formatPerformance(p.value, f);
}

} // namespace dovrin::points
