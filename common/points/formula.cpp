#include "common/points/tvwcalc.h"

#include <cmath>
#include <optional>

namespace dovrin::points {

namespace {

/// k = log10(1 - log10(Crv)) / 20; none where the curve has no shape (Crv outside 0..10, or 1).
std::optional<double> curveFactor(double crv)
{
    if (!(crv > 0 && crv < 10))
        return std::nullopt;
    const double k = std::log10(1 - std::log10(crv)) / 20;
    if (k == 0 || !std::isfinite(k))
        return std::nullopt;
    return k;
}

struct Pair {
    double e;
    double d;
};

} // namespace

double pointsForPerformance(const TvwCalc &calc, double performance)
{
    const double p = performance;
    if (p == 0)
        return 0;
    const bool field = isFieldKind(calc.kind);
    const double q = calc.handTimed ? p + calc.handAdjustment : p;
    const double std = calc.standard;
    if (!(q > 0 && std > 0))
        return 0;
    const double ratio = field ? q / std : std / q;
    const bool worse = field ? q < std : q > std;
    const Pair pair = worse ? Pair{calc.bot, calc.b} : Pair{calc.top, calc.t};
    const auto k = curveFactor(calc.crv);
    if (!k || pair.e == 0 || pair.d == 0 || !(ratio > 0))
        return 0;

    const double m = 3 * *k / (100 * pair.e);
    const double u = 4 * std::log(ratio) / m;
    const double s = 81 * pair.e * pair.e + u;
    if (std::isnan(s))
        return 0;
    double y;
    if (s > 0 && std::isfinite(s)) {
        // sqrt(s) - 9E written without the cancellation, so the reference itself gives y = 0 exactly.
        const double root = std::sqrt(s);
        y = std::floor(pair.e > 0 ? u / (root + 9 * pair.e) : root - 9 * pair.e);
    } else if (!worse && s <= 0) {
        // Better than the curve reaches: the performance keeps the most the curve gives (sqrt(s) = 0),
        // never less than a slower one.
        y = std::floor(-9 * pair.e);
    } else {
        return 0;
    }
    const double points = std::floor(900 - y / pair.d);
    if (!std::isfinite(points))
        return 0;
    return points;
}

double performanceForPoints(const TvwCalc &calc, double points)
{
    const double n = points;
    const bool field = isFieldKind(calc.kind);
    const Pair pair = n < 900 ? Pair{calc.bot, calc.b} : Pair{calc.top, calc.t};
    const double std = calc.standard;
    const auto k = curveFactor(calc.crv);
    if (!k || pair.e == 0 || pair.d == 0 || !(std > 0))
        return 0;

    const double m = 3 * *k / (100 * pair.e);
    const double a = (900 - n) * pair.d;
    // sqrt(s) of the forward direction; a negative root means points the curve never gives.
    if (!(a + 9 * pair.e > 0))
        return 0;
    const double ratio = std::exp(m * a * (a + 18 * pair.e) / 4);
    double p = field ? std * ratio : std / ratio;
    if (!std::isfinite(p) || !(p > 0))
        return 0;
    p = std::nearbyint(p * 100) / 100; // the default rounding mode sends halves to even
    if (calc.handTimed)
        p -= calc.handAdjustment;
    return p;
}

} // namespace dovrin::points
