/*
 * Reads numbers out of free text and rounds doubles to whole numbers. leadingNumber hands a text
 * with "&H" or "&O" to radixNumber; otherwise it gathers sign, digits and point into a plain
 * string, adds the exponent if it is complete, and converts the string once. leadingInt builds on
 * it. A text without a number gives 0 rather than an error, so a caller cannot tell it from a
 * typed 0.
 */
#include "common/core/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace dovrin {

namespace {

bool isSkippable(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }

// "&HFF" gives 15 * 16 + 15 = 255. Reading stops at the first character that is no digit of the
// radix, so "&O18" gives 1.
double radixNumber(const QString &text, int from, int radix)
{
    double value = 0;
    bool any = false;
    for (int i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isSkippable(c))
            continue;
        const int digit = c.isDigit()                                     ? c.digitValue()
            : (radix == 16 && c.toUpper() >= u'A' && c.toUpper() <= u'F') ? c.toUpper().unicode() - u'A' + 10
                                                                          : -1;
        if (digit < 0 || digit >= radix)
            break;
        value = value * radix + digit;
        any = true;
    }
    return any ? value : 0;
}

} // namespace

double leadingNumber(const QString &text)
{
    int i = 0;
    const int n = text.size();
    while (i < n && isSkippable(text[i]))
        ++i;
    if (i + 1 < n && text[i] == u'&') {
        const QChar k = text[i + 1].toUpper();
        if (k == u'H')
            return radixNumber(text, i + 2, 16);
        if (k == u'O')
            return radixNumber(text, i + 2, 8);
    }

    // A number's text nearly always fits in the string's own room, with nothing allocated.
    std::string digits;
    bool seenDigit = false, seenPoint = false, seenSign = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isSkippable(c))
            continue;
        // A sign counts only before the first digit or point: "5-3" stops at the minus and gives
        // 5.
        if ((c == u'+' || c == u'-') && !seenSign && !seenDigit && !seenPoint) {
            seenSign = true;
            digits += char(c.unicode());
        } else if (c >= u'0' && c <= u'9') {
            seenDigit = true;
            digits += char(c.unicode());
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
            digits += '.';
        } else {
            break;
        }
    }
    if (!seenDigit)
        return 0;
    // Exponent: E or D followed by an optional sign and at least one digit.
    if (i < n && (text[i].toUpper() == u'E' || text[i].toUpper() == u'D')) {
        // Kept apart from the digits until it proves complete: "12E+" gives 12, while "2D3"
        // becomes "2e3" and gives 2000.
        std::string exponent = "e";
        int j = i + 1;
        bool expDigit = false;
        for (; j < n; ++j) {
            const QChar c = text[j];
            if (isSkippable(c))
                continue;
            if ((c == u'+' || c == u'-') && exponent.size() == 1)
                exponent += char(c.unicode());
            else if (c >= u'0' && c <= u'9') {
                exponent += char(c.unicode());
                expDigit = true;
            } else
                break;
        }
        if (expDigit)
            digits += exponent;
    }
    // Not strtod: it reads the decimal sign of the system's locale, and a comma there would make
    // "11.37" read as 11.
    const char *first = digits.data();
    // from_chars accepts a leading minus but no plus.
    if (*first == '+')
        ++first;
    double v = 0;
    // A value too large for a double, such as "1E999", gives 0 here.
    if (std::from_chars(first, digits.data() + digits.size(), v).ec != std::errc())
        return 0;
    return std::isfinite(v) ? v : 0;
}

int leadingInt(const QString &text)
{
    const double v = std::round(leadingNumber(text));
    // Clamped before the cast, as converting a double outside the int range is undefined.
    if (v >= std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v <= std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(v);
}

// 2.5 gives 2 and 3.5 gives 4, whereas leadingInt takes 2.5 to 3.
long long roundHalfEven(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<long long>(std::nearbyint(value)); // default rounding mode is to nearest, ties to even
}

} // namespace dovrin
