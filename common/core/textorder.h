#pragma once

#include <QString>

namespace dovrin {

/// The order of two grid cells: numbers held as text (blanks around them allowed) compare as
/// numbers, any other pair as texts with the given case rule. Negative, zero or positive.
int compareNumbersOrText(const QString &a, const QString &b, Qt::CaseSensitivity cs = Qt::CaseInsensitive);

} // namespace dovrin
