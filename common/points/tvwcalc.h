#pragma once

#include "core/eventkinds.h"

namespace dovrin::points {

/// The argument record of the points formula. The members stand in the order of the record's
/// thirteen slots (0..12); callers fill it, call a routine and read its result slot back.
struct TvwCalc {
    double handAdjustment = 0; ///< 0: seconds added to a hand-timed performance (event type's Reg)
    double age = 0;            ///< 1: age group, carried for the documents
    double kind = 0;           ///< 2: Tipe, the event kind (scoresAsField)
    double performance = 0;    ///< 3: seconds or metres
    double handTimed = 0;      ///< 4: 1 hand-timed, 0 electronic
    double crv = 0;            ///< 5: KA, the shape of the curve
    double top = 0;            ///< 6: KB, constant at or better than the reference
    double bot = 0;            ///< 7: KC, constant worse than the reference
    double standard = 0;       ///< 8: Std, the performance worth 900 points
    double eventNumber = 0;    ///< 9: leading number of the event type's name, carried for the documents
    double points = 0;         ///< 10
    double b = 0;              ///< 11: KD, divisor worse than the reference
    double t = 0;              ///< 12: the definition's Reg, divisor at or better than the reference
};

/// Whether the formula's kind slot holds a field kind (a kind that is no whole number is timed).
inline bool scoresAsField(double kind)
{
    return kind == storedKind(EventKind::Jumps) || kind == storedKind(EventKind::VaultAndThrows);
}


/// Table points of `calc.performance`: written to `calc.points` and returned. A performance of 0
/// gives 0; so do inputs outside the curve's domain (no table, a shape of 1, a reference or
/// divisor of 0, a performance of 0 or less after hand timing), never NaN or infinity. A performance
/// better than the curve reaches keeps the most the curve gives. Not clamped: very poor performances
/// may give negative points, and the curve's most may pass a table's cap; callers bound them as their
/// rules say.
double PointsForPerformance(TvwCalc &calc);

/// The performance that earns `calc.points`, rounded to hundredths (half to even), less the hand
/// adjustment when hand-timed: written to `calc.performance` and returned. Inputs outside the
/// curve's domain, and points beyond the most the curve gives, give 0.
double PerformanceForPoints(TvwCalc &calc);

} // namespace dovrin::points
