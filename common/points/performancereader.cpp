/*
 * Turns typed result text into a number, with times in seconds, and captured numbers back into
 * text. The reader chosen decides what a separator means: readPerformance with a Measure takes
 * clock parts and one decimal point, readCapturedPerformance takes the last separated part as a
 * fraction whatever the separator, and a TextReading selects one of the other readings. A refusal
 * travels in the error field of TypedPerformance. The captured reader also stores its separator
 * count, from which capturedPerformanceText chooses the form, so the whole result must be passed
 * on.
 */
#include "common/points/performancereader.h"

#include "common/points/performancetext.h"

#include "common/core/numbers.h"

#include <QList>
#include <QStringList>
#include <QStringView>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace dovrin::points {

namespace {

// Only the ASCII digits count. QChar::isDigit would also accept digits of other scripts, which
// decimal could not narrow to char.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool isDecimalPoint(QChar c) { return c == u'.' || c == u','; }
bool isTimeSeparator(QChar c) { return c == u':' || c == u';'; }

// An empty part passes, which lets ".5" and "5." through; callers use hasDigit to refuse a text
// without any digit.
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
    // The whole digits, or one "0" in their place, then the point and the fraction: "12" and "05"
    // need 2 + 1 + 2 = 5 characters. from_chars is given the end, so no closing zero byte is
    // counted.
    const size_t length =
        size_t(std::max<qsizetype>(whole.size(), 1)) + (fraction.isEmpty() ? 0 : 1 + size_t(fraction.size()));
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
    // from_chars leaves value untouched when the number is out of range, so the digits must tell
    // the two cases apart.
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
    // Catches infinity from decimal as well as an overflow in the callers' base-60 sums.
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
    // Finds the first point only. A second one stays in the fraction, where allDigits refuses it:
    // "1.2.3" splits into "1" and "2.3".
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
    // Since empty parts are accepted, ":" or "." would otherwise read as 0.
    if (!hasDigit(t))
        return refused(ReadError::Unreadable);

    QList<QStringView> parts;
    qsizetype start = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (!isTimeSeparator(t[i]))
            continue;
        if (measure == Measure::Distance)
            return refused(ReadError::Unreadable);
        // The parts are views into t, so t must stay alive and unchanged while they are used.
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
    // Folds hours and minutes in base 60: "1:02:03.5" gives 1, then 62, and finally 62 * 60 + 3.5
    // = 3723.5. Parts of 60 or more are accepted, so "1:75" is 135.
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
    // The limit itself is refused: a time must stay below 86400 seconds, any other measure below
    // 1000.
    if (p.ok() && p.value >= most)
        return refused(ReadError::TooLarge);
    return p;
}

namespace {

/// The parts between the first `most` colons as leading numbers, base-60 digits.
double colonParts(const QString &text, int most)
{
    double value = 0;
    qsizetype from = 0;
    for (int colons = 0; colons < most; ++colons) {
        const qsizetype at = text.indexOf(u':', from);
        // Without a further colon the rest is the last part. When `most` is reached first, the
        // rest goes to leadingNumber in one piece, later colons included.
        if (at < 0)
            break;
        value = value * 60 + leadingNumber(text.mid(from, at - from));
        from = at + 1;
    }
    return value * 60 + leadingNumber(text.mid(from));
}

// Any part may hold a decimal, so "1.5:10" is 1.5 * 60 + 10 = 100. An empty part fails the
// conversion, so a blank text is Unreadable here and not marked empty.
TypedPerformance strictColons(const QString &text)
{
    const QStringList parts = text.trimmed().split(u':');
    if (parts.size() > 3)
        return refused(ReadError::TooManyParts);
    double value = 0;
    for (const QString &part : parts) {
        QString p = part.trimmed();
        p.replace(u',', u'.');
        bool ok = false;
        const double n = p.toDouble(&ok);
        if (!ok || !std::isfinite(n) || n < 0)
            return refused(ReadError::Unreadable);
        value = value * 60 + n;
    }
    TypedPerformance p;
    p.value = value;
    return p;
}

/// The digits right after a separator as a decimal fraction ("05" is 0.05, "234" is 0.234).
double fractionAfter(const QString &t, qsizetype from)
{
    QString digits;
    for (qsizetype i = from; i < t.size() && t[i].isDigit(); ++i)
        digits += t[i];
    return digits.isEmpty() ? 0.0 : (u"0."_qs + digits).toDouble();
}

double separatorsFraction(const QString &text)
{
    const QString t = text.trimmed();
    std::vector<qsizetype> seps;
    for (qsizetype i = 0; i < t.size() && seps.size() < 4; ++i)
        if (isDecimalPoint(t[i]) || isTimeSeparator(t[i]))
            seps.push_back(i);
    // A fourth separator ends the text: it and what follows are cut off, and its position is
    // dropped so that the switch sees three. "1:2:3.4.5" reads as 3600 + 120 + 3 + 0.4 = 3723.4.
    const QString s = seps.size() == 4 ? t.left(seps[3]) : t;
    if (seps.size() == 4)
        seps.pop_back();
    const auto part = [&](qsizetype from, qsizetype to) { return leadingNumber(s.mid(from, to - from)); };
    switch (seps.size()) {
    case 0: return leadingNumber(s);
    case 1: return part(0, seps[0]) + fractionAfter(s, seps[0] + 1);
    case 2: return 60 * part(0, seps[0]) + part(seps[0] + 1, seps[1]) + fractionAfter(s, seps[1] + 1);
    default:
        return 3600 * part(0, seps[0]) + 60 * part(seps[0] + 1, seps[1]) + part(seps[1] + 1, seps[2])
            + fractionAfter(s, seps[2] + 1);
    }
}

} // namespace

TypedPerformance readPerformance(const QString &text, TextReading reading)
{
    // This reading alone can refuse a text; the others give a value for whatever was typed and
    // mark a blank text as empty beside it.
    if (reading == TextReading::StrictColons)
        return strictColons(text);
    TypedPerformance p;
    p.empty = text.trimmed().isEmpty();
    switch (reading) {
    case TextReading::Colons: p.value = colonParts(text, 3); break;
    // With four or more colons only the first one separates: the number before it counts as
    // minutes.
    case TextReading::ColonsFourAsMinutes: p.value = colonParts(text, text.count(u':') >= 4 ? 1 : 3); break;
    case TextReading::StrictColons: break;
    case TextReading::SeparatorsFraction: p.value = separatorsFraction(text); break;
    }
    return p;
}

QString capturedPerformanceText(const TypedPerformance &p)
{
    if (!p.ok())
        return {};
    PerformanceFormat f;
    // None or one separator gives the plain form, two give minutes without hours, three always
    // hours. The value has no say: 65.3 read from "1.05.30" is written with minutes, but from
    // "65.3" plain.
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
