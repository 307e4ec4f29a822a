#pragma once

#include <QString>
#include <QVariant>

namespace dovrin::points {

/// A stored value as a grid or a list shows it: a number in plain decimal form (see
/// plainNumberText), text as stored, empty for Null.
QString cellText(const QVariant &value);

} // namespace dovrin::points
