#pragma once

#include <QString>

namespace dovrin::docs {

/// Every position and size of a document is in twips: 1440 to the inch, 20 to the point.
constexpr double TwipsPerInch = 1440.0;
constexpr double TwipsPerCm = TwipsPerInch / 2.54;
constexpr double TwipsPerPoint = 20.0;

constexpr double cm(double value) { return value * TwipsPerCm; }
constexpr double points(double value) { return value * TwipsPerPoint; }

/// A measure as builders write it, in twips: "3.0cm", "15mm", "1in", "12pt", "2.5 cm"; a bare
/// number is already in twips ("500"). An unknown unit or no number gives 0.
double measure(const QString &text);

} // namespace dovrin::docs
