#include "common/core/textorder.h"

namespace dovrin {

int compareNumbersOrText(const QString &a, const QString &b, Qt::CaseSensitivity cs)
{
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB); // blanks around a number are allowed
    if (okA && okB)
        return x < y ? -1 : (x > y ? 1 : 0);
    return QString::compare(a, b, cs);
}

} // namespace dovrin
