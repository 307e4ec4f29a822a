#include "performancereader.h"

#include "performancetext.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <array>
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
/// Every typed result is read here: a usual one is copied to the stack, not the heap.
double decimal(QStringView whole, QStringView fraction)
{
    char shortText[64];
    std::string longText;
    const size_t length = size_t(std::max<qsizetype>(whole.size(), 1)) + (fraction.isEmpty() ? 0 : 1 + size_t(fraction.size()));
    char *text = shortText;
    if (length > sizeof shortText) {
        longText.resize(length);
        text = longText.data();
    }
    char *end = text;
    if (whole.isEmpty())
        *end++ = '0';
    for (const QChar c : whole)
        *end++ = char(c.unicode()); // digits only: the callers checked
    if (!fraction.isEmpty()) {
        *end++ = '.';
        for (const QChar c : fraction)
            *end++ = char(c.unicode());
    }
    double value = 0;
    if (std::from_chars(text, end, value).ec == std::errc::result_out_of_range)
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

Measure measureOfKind(EventKind kind) { return isFieldKind(kind) ? Measure::Distance : Measure::Time; }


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
    const QStringView t = QStringView(text).trimmed();
    if (t.isEmpty()) {
        TypedPerformance p;
        p.empty = true;
        return p;
    }
    // The parts between separators; more than four are only counted, as the text is then refused.
    std::array<QStringView, 4> parts;
    int count = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (isDigit(t[i]))
            continue;
        if (!isDecimalPoint(t[i]) && !isTimeSeparator(t[i]))
            return refused(ReadError::Unreadable);
        if (count < int(parts.size()))
            parts[size_t(count)] = t.mid(start, i - start);
        ++count;
        start = i + 1;
    }
    if (count < int(parts.size()))
        parts[size_t(count)] = t.mid(start);
    ++count;
    if (!hasDigit(t))
        return refused(ReadError::Unreadable);
    const int separators = count - 1;
    if (separators > 3)
        return refused(ReadError::TooManyParts);

    // The last two parts are whole units and fraction; the parts before them minutes and hours.
    if (separators == 0)
        return read(decimal(parts[0], {}));
    const size_t n = size_t(count);
    double value = 0;
    for (size_t i = 0; i + 2 < n; ++i)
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
