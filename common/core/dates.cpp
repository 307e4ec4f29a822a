/*
 * Converts dates to and from the stored text and picks the one for a meeting's day; unreadable
 * input gives an invalid QDate.
 */
#include "common/core/dates.h"

#include <QStringList>

namespace dovrin {

QString storedDate(const QDate &date) { return date.isValid() ? date.toString(u"dd/MM/yyyy"_qs) : QString(); }

QDate parseStoredDate(const QString &text)
{
    // Has to be read before the text is trimmed, since the leading blank alone marks the
    // month-first form.
    const bool monthFirst = text.startsWith(u' ');
    const QStringList parts = text.trimmed().split(u'/');
    if (parts.size() != 3)
        return {};
    bool ok1 = false, ok2 = false, ok3 = false;
    const int a = parts[0].trimmed().toInt(&ok1);
    const int b = parts[1].trimmed().toInt(&ok2);
    int year = parts[2].trimmed().toInt(&ok3);
    if (!ok1 || !ok2 || !ok3)
        return {};
    // A year of one or two digits gets its century here: 49 gives 2049, 50 gives 1950.
    if (parts[2].trimmed().size() <= 2)
        year += year < 50 ? 2000 : 1900;
    return monthFirst ? QDate(year, a, b) : QDate(year, b, a);
}

QString itemDayDate(int days, int day, const QString &datum, const QString &datum2, const QString &datum3)
{
    if (days <= 1)
        return datum;
    switch (day) {
    case 1: return datum;
    case 2: return datum2;
    case 3: return datum3;
    default: return {};
    }
}

} // namespace dovrin
