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

} // namespace dovrin::db
