#pragma once

#include <QDate>
#include <QString>

namespace dovrin {

/// Dates are stored as "DD/MM/YYYY" whichever language saved them.
QString storedDate(const QDate &date);

/// Reads a stored date. "DD/MM/YYYY" (or D/M/YYYY); a text that begins with a blank is the
/// old English month-first form (" 3/15/2020"). An invalid QDate when it is neither.
QDate parseStoredDate(const QString &text);

} // namespace dovrin
