#pragma once

#include <QString>

namespace dovrin::points {

/// The decimal text of a stored catalogue coefficient (Std, KA, KB, KC, KD). The suite stores
/// them as plain decimal text, so the stored text is its own value; an empty text stays empty.
QString descrambleCoefficient(const QString &stored);

} // namespace dovrin::points
