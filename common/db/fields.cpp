#include "fields.h"

#include "core/numbers.h"

#include <cmath>

namespace dovrin::db {

bool isBlank(const QVariant &v) { return !v.isValid() || v.isNull() || v.toString().trimmed().isEmpty(); }

QString blankOr(const QVariant &v, const QString &whenBlank) { return isBlank(v) ? whenBlank : v.toString(); }

double numberOr(const QVariant &v, double whenBlank)
{
    if (isBlank(v))
        return whenBlank;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && std::isfinite(d) ? d : leadingNumber(v.toString());
}

} // namespace dovrin::db
