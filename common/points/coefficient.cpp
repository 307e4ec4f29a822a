/*
 * Hands the stored text back unchanged, without checking its form.
 */
#include "common/points/coefficient.h"

namespace dovrin::points {

QString descrambleCoefficient(const QString &stored) { return stored; }

} // namespace dovrin::points
