#include "recordtext.h"

#include <QStringList>

#include <algorithm>

namespace dovrin::meet {

bool isTimedRecordType(int tipe)
{
    return tipe == 2 || tipe == 4 || tipe == 6 || tipe == 9 || tipe == 10;
}

namespace {

bool isSeparator(QChar c) { return c == u':' || c == u';' || c == u','; }

/// Digits with at most one decimal point; `allowFraction` false for the hour and minute parts.
std::optional<double> readPart(const QString &part, bool allowFraction)
{
    if (part.isEmpty())
        return std::nullopt;
    bool point = false;
    int digits = 0;
    for (QChar c : part) {
        if (c == u'.') {
            if (point || !allowFraction)
                return std::nullopt;
            point = true;
        } else if (c.isDigit() && c.unicode() < 128) {
            ++digits;
        } else {
            return std::nullopt;
        }
    }
    if (digits == 0)
        return std::nullopt;
    return part.toDouble();
}

} // namespace

std::optional<double> readRecordText(const QString &text, bool timed)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    int separators = 0;
    for (QChar c : t)
        separators += isSeparator(c) ? 1 : 0;

    // A comma is a decimal comma when it is the last separator and no point is typed: "58,3" and
    // "2:10,5". A lone separator of an untimed event is a decimal point whatever it is.
    const int last = int(std::find_if(t.rbegin(), t.rend(), isSeparator).base() - t.begin()) - 1;
    const bool earlierColon = last > 0 && (t.left(last).contains(u':') || t.left(last).contains(u';'));
    const bool decimalComma = last >= 0 && t[last] == u',' && !t.contains(u'.') && (separators == 1 || earlierColon);
    if ((separators == 1 && !timed) || decimalComma) {
        if (t.contains(u'.'))
            return std::nullopt;
        t[last] = u'.';
        --separators;
        if (separators == 0)
            return readPart(t, true);
    }
    if (!timed && separators > 0)
        return std::nullopt;
    if (separators > 2)
        return std::nullopt;

    QStringList parts;
    QString current;
    for (QChar c : t) {
        if (isSeparator(c)) {
            parts << current;
            current.clear();
        } else {
            current += c;
        }
    }
    parts << current;
    double value = 0;
    for (int i = 0; i < parts.size(); ++i) {
        const bool last = i == parts.size() - 1;
        const auto part = readPart(parts[i], last);
        if (!part)
            return std::nullopt;
        if (i > 0 && *part >= 60)
            return std::nullopt;
        value = value * 60 + *part;
    }
    return value;
}

} // namespace dovrin::meet
