/*
 * Reads typed text as an int; non-finite values and sizes above 2e9 give 0, so the cast cannot
 * overflow.
 */
#include "entries/domain/fields.h"

#include "common/core/numbers.h"

#include <cmath>

namespace dovrin::entries {

int wholeNumber(const QString &text)
{
    const double d = leadingNumber(text);
    if (!std::isfinite(d) || std::fabs(d) > 2e9)
        return 0;
    return int(roundHalfEven(d));
}

} // namespace dovrin::entries
