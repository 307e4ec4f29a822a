#pragma once

#include <QString>
#include <QVariant>

namespace dovrin::db {

/// A stored field counts as empty when it is Null, has no characters or only blanks.
bool isBlank(const QVariant &v);

/// The field as text, or `whenBlank` when it is empty.
QString blankOr(const QVariant &v, const QString &whenBlank);

/// The field as a number (its leading number when it is text), or `whenBlank` when it is empty.
double numberOr(const QVariant &v, double whenBlank);

/// The text cut to at most `length` UTF-16 units on a whole character: never half of a surrogate pair
/// or of a letter with its combining marks.
QString cutToLength(const QString &text, int length);

/// The value of the number types the file and the forms hand over, read directly; false for any other.
inline bool plainNumber(const QVariant &v, double &out)
{
    switch (v.typeId()) {
    case QMetaType::LongLong: out = double(*static_cast<const qlonglong *>(v.constData())); return true;
    case QMetaType::Int: out = *static_cast<const int *>(v.constData()); return true;
    case QMetaType::Double: out = *static_cast<const double *>(v.constData()); return true;
    default: return false;
    }
}

/// True when two stored values mean the same: both Null, equal numbers (12 and "12"), or the same text.
bool sameValue(const QVariant &a, const QVariant &b);
/// As sameValue, the usual two numbers compared without a call.
inline bool sameStoredValue(const QVariant &a, const QVariant &b)
{
    double x = 0, y = 0;
    return plainNumber(a, x) && plainNumber(b, y) ? x == y : sameValue(a, b);
}

} // namespace dovrin::db
