#include "common/points/tvwcalc.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace dovrin::points;

namespace {

// A curve shaped like the shipped ones: Crv above 1, divisors above 1, wide constants.
TvwCalc curve(int kind, double standard)
{
    TvwCalc c;
    c.kind = dovrin::eventKind(kind);
    c.standard = standard;
    c.crv = 1.1;
    c.top = 400;
    c.t = 4;
    c.bot = 380;
    c.b = 4.2;
    return c;
}

double points(const TvwCalc &c, double performance) { return pointsForPerformance(c, performance); }

double performance(const TvwCalc &c, double pts) { return performanceForPoints(c, pts); }

} // namespace

TEST(PointsFormula, ZeroPerformanceGivesZeroWhateverTheCoefficients)
{
    for (const TvwCalc &c : {curve(1, 12), curve(7, 6.5), TvwCalc{}})
        EXPECT_EQ(points(c, 0), 0);
}

TEST(PointsFormula, ReferenceGivesNineHundredBothWaysForEveryKind)
{
    struct Case {
        int kind;
        double standard;
        double crv;
    };
    for (const Case &k : {Case{1, 11.4, 1.1}, Case{2, 248.37, 1.04}, Case{3, 44, 2.5}, Case{7, 6.9, 1.3},
                          Case{8, 14.53, 9.9}, Case{10, 6150, 1.0001}}) {
        TvwCalc c = curve(k.kind, k.standard);
        c.crv = k.crv;
        EXPECT_EQ(points(c, k.standard), 900) << k.kind << " " << k.crv;
        EXPECT_DOUBLE_EQ(performance(c, 900), k.standard) << k.kind;
    }
}

TEST(PointsFormula, PairSwitchesAtTheReference)
{
    // The pair in use is told by making the other one unusable (a divisor of 0 scores 0).
    struct Case {
        int kind;
        double performance;
        bool topPair;
    };
    for (const Case &k : {Case{1, 11.99, true}, Case{1, 12.01, false}, Case{7, 6.01, true}, Case{7, 5.99, false}}) {
        const double standard = k.kind == 7 ? 6.0 : 12.0;
        TvwCalc onlyTop = curve(k.kind, standard);
        onlyTop.b = 0;
        TvwCalc onlyBot = curve(k.kind, standard);
        onlyBot.t = 0;
        EXPECT_EQ(points(onlyTop, k.performance) != 0, k.topPair) << k.kind << " " << k.performance;
        EXPECT_EQ(points(onlyBot, k.performance) != 0, !k.topPair) << k.kind << " " << k.performance;
    }
    TvwCalc onlyTop = curve(1, 12);
    onlyTop.b = 0;
    TvwCalc onlyBot = curve(1, 12);
    onlyBot.t = 0;
    EXPECT_EQ(performance(onlyTop, 899), 0);
    EXPECT_GT(performance(onlyBot, 899), 12);
    EXPECT_DOUBLE_EQ(performance(onlyTop, 900), 12);
    EXPECT_EQ(performance(onlyBot, 900), 0);
}

TEST(PointsFormula, BetterPerformancesScoreMoreOnBothSides)
{
    const TvwCalc timed = curve(2, 250);
    const TvwCalc field = curve(8, 14.5);
    double lastTimed = -1e9, lastField = -1e9;
    for (int i = 0; i <= 100; ++i) {
        const double t = points(timed, 400 - i * 1.9); // 400 s down to 210 s
        const double f = points(field, 7 + i * 0.1); // 7 m up to 17 m
        EXPECT_GE(t, lastTimed);
        EXPECT_GE(f, lastField);
        lastTimed = t;
        lastField = f;
    }
    EXPECT_GT(lastTimed, 1000);
    EXPECT_LT(points(timed, 400), 300);
}

TEST(PointsFormula, NonPositiveRootGivesZeroForAPoorPerformance)
{
    // Crv below 1 turns the curve over: a very poor performance drives s below 0.
    TvwCalc c = curve(1, 12);
    c.crv = 0.5;
    c.top = c.bot = 1;
    EXPECT_EQ(points(c, 40), 0);
}

TEST(PointsFormula, BeyondTheCurvesBestAPerformanceKeepsItsMost)
{
    // With the usual shape the root of a performance far better than the reference comes to 0
    // (here from 9.95 s, and from 6.03 m): from there on the points stay 900 + 9 Top / T.
    TvwCalc timed = curve(1, 10);
    timed.crv = 2;
    timed.top = timed.bot = 1;
    TvwCalc field = curve(7, 6);
    field.crv = 2;
    field.top = field.bot = 1;
    const double most = std::floor(900 + 9.0 / 4);
    for (double t : {9.95, 9.9, 8.0, 0.01})
        EXPECT_EQ(points(timed, t), most) << t;
    for (double m : {6.03, 6.5, 60.0})
        EXPECT_EQ(points(field, m), most) << m;
    EXPECT_LT(points(timed, 9.99), most);
    EXPECT_LT(points(timed, 10.5), points(timed, 9.9));
    // A hand time is placed on the curve with its adjustment, then kept the same way.
    timed.handTimed = true;
    timed.handAdjustment = 0.24;
    EXPECT_EQ(points(timed, 9.5), most);
}

TEST(PointsFormula, InnerIntRoundsTowardMinusInfinity)
{
    // Just better than the reference sqrt(s) - 9E lies between -1 and 0: y is -1, so the points
    // are Int(900 + 1 / D), 902 with D = 0.5.
    TvwCalc c = curve(1, 10);
    c.crv = 2;
    c.top = 1;
    c.t = 0.5;
    EXPECT_EQ(points(c, 9.9999), 902);
    c.t = 2;
    EXPECT_EQ(points(c, 9.9999), 900);
}

TEST(PointsFormula, HandTimingAddsTheAdjustmentAndTheInverseTakesItOff)
{
    TvwCalc electronic = curve(1, 12);
    TvwCalc hand = electronic;
    hand.handTimed = true;
    hand.handAdjustment = 0.24;
    EXPECT_EQ(points(hand, 11.76), 900);
    EXPECT_EQ(points(hand, 11.5), points(electronic, 11.74));
    for (double pts : {300.0, 899.0, 900.0, 1100.0})
        EXPECT_NEAR(performance(hand, pts), performance(electronic, pts) - 0.24, 1e-9) << pts;
}

TEST(PointsFormula, InverseRoundsHalvesToEven)
{
    // At 900 points R = 1, so the reference itself comes back; 10.125 and 10.375 are exact halves.
    EXPECT_DOUBLE_EQ(performance(curve(1, 10.125), 900), 10.12);
    EXPECT_DOUBLE_EQ(performance(curve(1, 10.375), 900), 10.38);
    EXPECT_DOUBLE_EQ(performance(curve(7, 10.125), 900), 10.12);
}

TEST(PointsFormula, InverseMatchesForwardAcrossTheTable)
{
    const TvwCalc c = curve(1, 12);
    for (int n = 0; n <= 1200; n += 5) {
        const double p = performance(c, n);
        ASSERT_GT(p, 0) << n;
        // The rounding to hundredths moves the points a little either way.
        EXPECT_NEAR(points(c, p), n, 8) << n;
    }
}

TEST(PointsFormula, OutsideTheDomainGivesZeroNeverNaN)
{
    struct Case {
        const char *what;
        void (*spoil)(TvwCalc &);
    };
    const Case cases[] = {
        {"no table",
         [](TvwCalc &c) {
             c = TvwCalc{};
             c.kind = dovrin::EventKind::Sprint;
         }},
        {"Crv 1", [](TvwCalc &c) { c.crv = 1; }},
        {"Crv 0", [](TvwCalc &c) { c.crv = 0; }},
        {"Crv 10", [](TvwCalc &c) { c.crv = 10; }},
        {"Crv negative", [](TvwCalc &c) { c.crv = -2; }},
        {"Top 0", [](TvwCalc &c) { c.top = c.bot = 0; }},
        {"T 0", [](TvwCalc &c) { c.t = c.b = 0; }},
        {"Std 0", [](TvwCalc &c) { c.standard = 0; }},
        {"Std negative", [](TvwCalc &c) { c.standard = -12; }},
        {"Crv NaN", [](TvwCalc &c) { c.crv = std::nan(""); }},
    };
    for (const Case &k : cases) {
        for (double perf : {9.0, 12.0, 20.0}) {
            TvwCalc c = curve(1, 12);
            k.spoil(c);
            EXPECT_EQ(points(c, perf), 0) << k.what;
        }
        for (double pts : {0.0, 899.0, 900.0, 1200.0}) {
            TvwCalc c = curve(1, 12);
            k.spoil(c);
            EXPECT_EQ(performance(c, pts), 0) << k.what;
        }
    }
    // A hand adjustment that takes the performance to 0 or below, and a negative performance.
    TvwCalc c = curve(1, 12);
    c.handTimed = true;
    c.handAdjustment = -12;
    EXPECT_EQ(points(c, 12), 0);
    EXPECT_EQ(points(curve(7, 6), -5), 0);
}

TEST(PointsFormula, PointsBeyondTheCurveGiveNoPerformance)
{
    // The forward direction never passes 900 + 9 Top / T (here 900 + 9 * 10 / 1 = 990).
    TvwCalc c = curve(1, 12);
    c.top = 10;
    c.t = 1;
    EXPECT_GT(performance(c, 980), 0);
    EXPECT_EQ(performance(c, 995), 0);
}
