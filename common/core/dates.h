#pragma once

#include <QDate>
#include <QString>

namespace dovrin {

/// Dates are stored as "DD/MM/YYYY" whichever language saved them.
QString storedDate(const QDate &date);

/// Reads a stored date. "DD/MM/YYYY" (or D/M/YYYY); a text that begins with a blank is the
/// old English month-first form (" 3/15/2020"). An invalid QDate when it is neither.
QDate parseStoredDate(const QString &text);

/// The stored date of a programme item's day (AtlD40 Draws) on a meeting of `days` days: Datum on a
/// one-day meeting, else Datum, Datum2 or Datum3 by the day; empty for another day.
QString itemDayDate(int days, int day, const QString &datum, const QString &datum2, const QString &datum3);

} // namespace dovrin
