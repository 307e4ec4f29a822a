#include "coefficient.h"

namespace dovrin::points {

QString DescrambleCoefficient(const QString &stored) { return stored; }

} // namespace dovrin::points
