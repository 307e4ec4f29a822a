#pragma once

#include <QString>

namespace dovrin {

/// The number at the start of a text, as every form reads typed numbers and grid cells:
/// an optional sign, digits with at most one decimal point and an optional exponent
/// (E or D followed by digits); blanks, tabs and line ends are skipped wherever they stand;
/// reading stops at the first other character; no number gives 0. "&H" and "&O" introduce
/// hexadecimal and octal whole numbers. "100m" gives 100, " 7" gives 7, "1:23.45" gives 1.
double leadingNumber(const QString &text);

/// leadingNumber rounded to a whole number (half away from zero), clamped to the int range.
int leadingInt(const QString &text);

/// Round half to even: every whole number the suite takes from a double is rounded this way.
long long roundHalfEven(double value);

} // namespace dovrin
