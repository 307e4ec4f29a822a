/*
 * Decides when loosely typed stored values count as empty, as numbers or as equal. blankOr and
 * numberOr ask isBlank first, so a field of blanks gives the caller's fallback. sameValue does not
 * ask it, and keeps Null apart from an empty text.
 */
#include "common/db/fields.h"

#include "common/core/numbers.h"

#include <QTextBoundaryFinder>

#include <cmath>

namespace dovrin::db {

bool isBlank(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return true;
    // A number is never blank: only text is worth turning into text to look at.
    const int type = v.typeId();
    if (type == QMetaType::LongLong || type == QMetaType::Int || type == QMetaType::Double)
        return false;
    return v.toString().trimmed().isEmpty();
}

QString blankOr(const QVariant &v, const QString &whenBlank) { return isBlank(v) ? whenBlank : v.toString(); }

double numberOr(const QVariant &v, double whenBlank)
{
    if (isBlank(v))
        return whenBlank;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && std::isfinite(d) ? d : leadingNumber(v.toString());
}

QString cutToLength(const QString &text, int length)
{
    if (length <= 0)
        return {};
    if (text.size() <= length)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(length);
    // For "a", "e" and a combining accent cut to 2, position 2 lies inside the accented letter;
    // the finder steps back to 1 and only "a" stays.
    if (!finder.isAtBoundary())
        finder.toPreviousBoundary();
    return text.left(std::max<qsizetype>(finder.position(), 0));
}

namespace {

bool isNumberType(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float: return true;
    default: return false;
    }
}

} // namespace

bool sameValue(const QVariant &a, const QVariant &b)
{
    // A save compares every field of every row: the usual numbers skip the general conversion.
    if (double x = 0, y = 0; plainNumber(a, x) && plainNumber(b, y))
        return x == y;
    const bool nullA = !a.isValid() || a.isNull(), nullB = !b.isValid() || b.isNull();
    if (nullA || nullB)
        return nullA == nullB;
    // One number type is enough: 12 equals "12.0" here, while the two texts "12" and "12.0" differ
    // below.
    if (isNumberType(a) || isNumberType(b)) {
        bool okA = false, okB = false;
        const double x = a.toDouble(&okA), y = b.toDouble(&okB);
        if (okA && okB)
            return x == y;
    }
    return a.toString() == b.toString();
}

} // namespace dovrin::db
