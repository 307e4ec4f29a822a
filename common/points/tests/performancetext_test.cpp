#include "common/points/performancetext.h"

#include <gtest/gtest.h>

#include <limits>

using namespace dovrin::points;

namespace {

PerformanceFormat plain()
{
    PerformanceFormat f;
    f.plain = true;
    return f;
}

PerformanceFormat with(void (*set)(PerformanceFormat &))
{
    PerformanceFormat f;
    set(f);
    return f;
}

} // namespace

TEST(PerformanceText, FormsAndOptions)
{
    struct Case {
        double value;
        PerformanceFormat format;
        const char *text;
    };
    const PerformanceFormat time;
    const PerformanceFormat blank = with([](PerformanceFormat &f) { f.blankBeforeTime = true; });
    const PerformanceFormat above = with([](PerformanceFormat &f) { f.timeAboveLimits = true; });
    const PerformanceFormat minutes = with([](PerformanceFormat &f) { f.alwaysMinutes = true; });
    const Case cases[] = {
        {12.3, time, "12.30"},
        {75.5, time, "1:15.50"},
        {3725.5, time, "1:02:05.50"},
        {60, time, "1:00.00"},
        {3600, time, "1:00:00.00"},
        {0, time, "0.00"},
        {5.5, time, "5.50"},
        // Rounded before it is split: never 1:60.00 or 0:60.00.
        {119.999, time, "2:00.00"},
        {59.996, time, "1:00.00"},
        {3599.999, time, "1:00:00.00"},
        {59.994, time, "59.99"},
        {1.005, time, "1.01"},
        {75.5, plain(), "75.50"},
        {6.5, plain(), "6.50"},
        {3725.5, plain(), "3725.50"},
        {75.5, blank, " 1:15.50"},
        {3725.5, blank, " 1:02:05.50"},
        {12.3, blank, "12.30"},
        {60, above, "60.00"},
        {60.01, above, "1:00.01"},
        {3600, above, "60:00.00"},
        {12.3, minutes, "0:12.30"},
        {-1.5, time, "-1.50"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(formatPerformance(c.value, c.format), QString::fromLatin1(c.text)) << c.value;
}

TEST(PerformanceText, StatusCodesInBothOrders)
{
    PerformanceFormat capture;
    capture.statusCodes = StatusCodes::DnsDnrDnf;
    PerformanceFormat reports;
    reports.statusCodes = StatusCodes::DnsDnfDnr;
    const double values[] = {0.1, 0.2, 0.3, 0.4, 0.5};
    const char *inCapture[] = {"DNS", "DNR", "DNF", "NR", "DQ"};
    const char *inReports[] = {"DNS", "DNF", "DNR", "NR", "DQ"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(formatPerformance(values[i], capture), QString::fromLatin1(inCapture[i]));
        EXPECT_EQ(formatPerformance(values[i], reports), QString::fromLatin1(inReports[i]));
    }
    EXPECT_EQ(formatPerformance(0.2), u"0.20"_qs);
    EXPECT_EQ(formatPerformance(0.6, capture), u"0.60"_qs);
    EXPECT_EQ(formatPerformance(0.25, capture), u"0.25"_qs);
}

TEST(PerformanceText, FixedAndPlainNumbers)
{
    EXPECT_EQ(fixedText(10.2, 1), u"10.2"_qs);
    EXPECT_EQ(fixedText(10.25, 1), u"10.3"_qs);
    EXPECT_EQ(fixedText(0.04, 1), u"0.0"_qs);
    EXPECT_EQ(fixedText(7, 0), u"7"_qs);
    EXPECT_EQ(fixedText(-0.004, 2), u"0.00"_qs);
    EXPECT_EQ(fixedText(std::numeric_limits<double>::quiet_NaN(), 2), QString());

    EXPECT_EQ(plainNumberText(0.24), u"0.24"_qs);
    EXPECT_EQ(plainNumberText(12), u"12"_qs);
    EXPECT_EQ(plainNumberText(1500.5), u"1500.5"_qs);
    EXPECT_EQ(plainNumberText(-0.0), u"0"_qs);
    EXPECT_EQ(plainNumberText(0.00001), u"0.00001"_qs);
    EXPECT_EQ(plainNumberText(0.1 + 0.2), u"0.3"_qs);
    EXPECT_EQ(plainNumberText(-3.25), u"-3.25"_qs);
    EXPECT_EQ(plainNumberText(1.23456789016), u"1.2345678902"_qs); // ten decimals at most, rounded
    EXPECT_EQ(plainNumberText(-0.00000000001), u"0"_qs);
    EXPECT_EQ(plainNumberText(1.0 / 2048), u"0.0004882813"_qs); // an exact half rounds away from zero
    EXPECT_EQ(plainNumberText(-1490741404147.0 - 53.0 / 2048), u"-1490741404147.0258789063"_qs);
    EXPECT_EQ(plainNumberText(1e20), u"100000000000000000000"_qs);
    EXPECT_EQ(plainNumberText(-1e300).size(), 302);
    EXPECT_EQ(plainNumberText(std::numeric_limits<double>::infinity()), QString());
}
