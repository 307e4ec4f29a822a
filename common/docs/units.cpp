/*
 * Turns a typed measure into twips by splitting it into a number and the letters at its end.
 */
#include "common/docs/units.h"

#include "common/core/numbers.h"

namespace dovrin::docs {

double measure(const QString &text)
{
    const QString t = text.trimmed().toLower();
    qsizetype unitStart = t.size();
    // For "2.5 cm" the scan stops at index 4, leaving the unit "cm" and 2.5, about 1417 twips.
    while (unitStart > 0 && t.at(unitStart - 1).isLetter())
        --unitStart;
    const QString unit = t.mid(unitStart);
    const double value = leadingNumber(t.left(unitStart));
    if (unit.isEmpty() || unit == u"tw" || unit == u"twips")
        return value;
    if (unit == u"cm")
        return cm(value);
    if (unit == u"mm")
        return cm(value / 10.0);
    if (unit == u"in")
        return value * TwipsPerInch;
    if (unit == u"pt")
        return points(value);
    return 0;
}

} // namespace dovrin::docs
