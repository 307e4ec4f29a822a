#pragma once

#include "common/core/eventkinds.h"

namespace dovrin::points {

/// The inputs of the points formula: an event's curve and how the performance was timed. The
/// performance or the points go in as the routine's argument and the other comes out as its value.
struct TvwCalc {
    EventKind kind{}; ///< Tipe: field kinds score higher for more
    bool handTimed = false; ///< scored as the performance plus `handAdjustment`
    double handAdjustment = 0; ///< seconds added to a hand-timed performance (event type's Reg)
    double standard = 0; ///< Std, the performance worth 900 points
    double crv = 0; ///< KA, the shape of the curve
    double top = 0; ///< KB, constant at or better than the reference
    double t = 0; ///< the definition's Reg, divisor at or better than the reference
    double bot = 0; ///< KC, constant worse than the reference
    double b = 0; ///< KD, divisor worse than the reference
};

/// Table points of `performance` (seconds or metres). A performance of 0 gives 0; so do inputs
/// outside the curve's domain (no table, a shape of 1, a reference or divisor of 0, a performance
/// of 0 or less after hand timing), never NaN or infinity. A performance better than the curve
/// reaches keeps the most the curve gives. Not clamped: very poor performances may give negative
/// points, and the curve's most may pass a table's cap; callers bound them as their rules say.
double pointsForPerformance(const TvwCalc &calc, double performance);

/// The performance that earns `points`, rounded to hundredths (half to even), less the hand
/// adjustment when hand-timed. Inputs outside the curve's domain, and points beyond the most the
/// curve gives, give 0.
double performanceForPoints(const TvwCalc &calc, double points);

} // namespace dovrin::points
