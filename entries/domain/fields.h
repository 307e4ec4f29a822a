#pragma once

#include <QString>
#include <QVariant>

namespace dovrin::entries {

/// A stored field counts as empty when it is Null, has no characters or only blanks.
bool isBlank(const QVariant &v);

/// The field as text, or `whenBlank` when it is empty.
QString blankOr(const QVariant &v, const QString &whenBlank);

/// The field as a number (its leading number when it is text), or `whenBlank` when it is empty.
double numberOr(const QVariant &v, double whenBlank);

/// The leading number of a typed text rounded half to even, as a whole-number field takes it.
int wholeNumber(const QString &text);

} // namespace dovrin::entries
