#include "common/points/valuetext.h"

#include "common/points/performancetext.h"

namespace dovrin::points {

QString cellText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt: return plainNumberText(value.toDouble());
    default: return value.toString();
    }
}

} // namespace dovrin::points
