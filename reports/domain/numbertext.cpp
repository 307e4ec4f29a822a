/*
 * Turns numbers into text with up to 15 significant digits, so 0.1 + 0.2 reads 0.3.
 */
#include "reports/domain/numbertext.h"

namespace dovrin::reports {

QString plainText(double value) { return QString::number(value, 'g', 15); }

QString signedText(double value)
{
    const QString s = plainText(value);
    return value < 0 ? s : u' ' + s;
}

} // namespace dovrin::reports
