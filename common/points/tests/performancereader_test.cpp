// Typed performances: read exactly or refused, never cut to their leading digits or taken as 0.
#include "common/points/performancereader.h"

#include <gtest/gtest.h>

#include <optional>

using namespace dovrin::points;

namespace {

// One row of a reading table. Because `error` defaults to `None`, a row with two entries expects a
// successful reading, while a refusal has to name its reason.
struct Case {
    const char16_t *typed;
    double value;
    ReadError error = ReadError::None;
};

// Runs one table against one reader. The parameter is a pointer to a function with a single text
// argument, so passing `readCapturedPerformance` by name picks its overload without a measure.
void expectReadings(const std::initializer_list<Case> &cases, TypedPerformance (*reader)(const QString &))
{
    for (const Case &c : cases) {
        const TypedPerformance p = reader(QString::fromUtf16(c.typed));
        EXPECT_EQ(p.error, c.error) << QString::fromUtf16(c.typed).toStdString();
        // A refused text must also come back with value 0, whatever number its row carries, so a
        // caller that overlooks the error never gets a half-read number.
        if (c.error == ReadError::None)
            EXPECT_DOUBLE_EQ(p.value, c.value) << QString::fromUtf16(c.typed).toStdString();
        else
            EXPECT_EQ(p.value, 0) << QString::fromUtf16(c.typed).toStdString();
    }
}

// These wrappers fix the measure, since `readPerformance` takes two arguments and cannot be passed
// to `expectReadings` directly.
TypedPerformance time(const QString &t) { return readPerformance(t, Measure::Time); }
TypedPerformance distance(const QString &t) { return readPerformance(t, Measure::Distance); }

} // namespace

TEST(PerformanceReader, TimesReadWithCommaAndClockForms)
{
    // Parts are weighted by 60 from the right: "1:02:15.5" is 3600 + 120 + 15.5 = 3735.5. An empty
    // part counts as 0, so "1:" is 60 and ":58.3" is 58.3, but ":" alone has no digit and is
    // refused. A second decimal point is refused here, although the capture reading takes "1.15.5"
    // as minutes, seconds and fraction.
    expectReadings({{u"12,5", 12.5},
                    {u"12.5", 12.5},
                    {u" 11.62 ", 11.62},
                    {u"12.05", 12.05},
                    {u"12.", 12},
                    {u".5", 0.5},
                    {u"1:15.5", 75.5},
                    {u"1:15,5", 75.5},
                    {u"1;15.5", 75.5},
                    {u"0:58.3", 58.3},
                    {u":58.3", 58.3},
                    {u"1:02:15.5", 3735.5},
                    {u"2:05:00", 7500},
                    {u"0:00:09.99", 9.99},
                    {u"1:2:3:4", 0, ReadError::TooManyParts},
                    {u"12.5s", 0, ReadError::Unreadable},
                    {u"abc", 0, ReadError::Unreadable},
                    {u"-12.5", 0, ReadError::Unreadable},
                    {u"1.15.5", 0, ReadError::Unreadable},
                    {u"12,5,0", 0, ReadError::Unreadable},
                    {u"1.5:30", 0, ReadError::Unreadable},
                    {u"1 : 15", 0, ReadError::Unreadable},
                    {u"1:", 60},
                    {u":", 0, ReadError::Unreadable},
                    {u"DNF", 0, ReadError::Unreadable},
                    {u"1e3", 0, ReadError::Unreadable}},
                   time);
}

TEST(PerformanceReader, DistancesReadOnlyAsDecimals)
{
    // With a distance, a colon counts as a wrong character and not as one part too many, hence
    // `Unreadable` for "1:15.5".
    expectReadings({{u"12,5", 12.5},
                    {u"5.62", 5.62},
                    {u"1:15.5", 0, ReadError::Unreadable},
                    {u"5,6,2", 0, ReadError::Unreadable},
                    {u"6m", 0, ReadError::Unreadable}},
                   distance);
}

TEST(PerformanceReader, EmptyIsZeroAndSaysSo)
{
    for (const Measure m : {Measure::Time, Measure::Distance}) {
        const TypedPerformance p = readPerformance(u"  "_qs, m);
        EXPECT_TRUE(p.ok());
        EXPECT_TRUE(p.empty);
        EXPECT_EQ(p.value, 0);
    }
    EXPECT_TRUE(readCapturedPerformance({}).empty);
    // A typed "0" has the same value as a blank box, so `empty` is the only thing that tells them
    // apart.
    EXPECT_FALSE(readPerformance(u"0"_qs, Measure::Time).empty);
}

TEST(PerformanceReader, MeasureOfKind)
{
    // The loop covers the kind numbers 0 to 11, so a kind wrongly moved to metres or to seconds
    // shows up with its number.
    for (int kind = 0; kind <= 11; ++kind)
        EXPECT_EQ(measureOfKind(dovrin::eventKind(kind)), kind == 7 || kind == 8 ? Measure::Distance : Measure::Time)
            << kind;
}

TEST(PerformanceReader, CaptureSeparatorsAreEqualAndCounted)
{
    // What follows the last separator is the fraction and the parts before it are whole numbers:
    // "1.02.35" is 60 + 2 + 0.35 = 62.35. A wrong character outranks the separator count, so
    // "1.2.3.4.5.6x" is `Unreadable` even though it also has too many separators. Three separators
    // are allowed, so "..." fails only for want of a digit.
    expectReadings({{u"12.5", 12.5},
                    {u"12,5", 12.5},
                    {u"12:5", 12.5},
                    {u"12;5", 12.5},
                    {u"12,05", 12.05},
                    {u"3.2.0", 182},
                    {u"1.02.35", 62.35},
                    {u"1:23:45.6", 5025.6},
                    {u"12.", 12},
                    {u".5", 0.5},
                    {u"12.345", 12.345},
                    {u"1.2.3.4.5", 0, ReadError::TooManyParts},
                    {u"1.2.3.4.5.6.7.8", 0, ReadError::TooManyParts},
                    {u"1.2.3.4.5.6x", 0, ReadError::Unreadable},
                    {u" 1:02.5 ", 62.5},
                    {u"dnf", 0, ReadError::Unreadable},
                    {u"12.5m", 0, ReadError::Unreadable},
                    {u"...", 0, ReadError::Unreadable}},
                   readCapturedPerformance);
    // Digits beyond any double are refused, not read as infinity.
    EXPECT_EQ(readCapturedPerformance(QString(400, u'9')).error, ReadError::Unreadable);
    // The box reader must refuse such a whole part as well when a readable fraction follows it.
    EXPECT_EQ(readPerformance(QString(400, u'9') + u".5"_qs, Measure::Time).error, ReadError::Unreadable);
}

TEST(PerformanceReader, CaptureRefusesWhatTheMeasureCannotHold)
{
    // Forty-one digits still fit a double, so this number is refused for its size, unlike the 400
    // digits that are `Unreadable`.
    const QString fortyOneDigits(41, u'7');
    const struct {
        const char16_t *typed;
        Measure measure;
        // True expects `TooLarge`. The rows sit on both sides of each limit: 86399.99 s passes and
        // 24:00:00.00, which is 86400 s, does not; 999.99 m passes and 1000 m does not.
        bool refused;
    } cases[] = {{u"99999", Measure::Time, true},       {u"23:59:59.99", Measure::Time, false},
                 {u"24:00:00.00", Measure::Time, true}, {u"86399.99", Measure::Time, false},
                 {u"999.99", Measure::Distance, false}, {u"1000", Measure::Distance, true},
                 {u"99999", Measure::Distance, true},   {u"", Measure::Distance, false}};
    for (const auto &c : cases) {
        const TypedPerformance p = readCapturedPerformance(QString::fromUtf16(c.typed), c.measure);
        EXPECT_EQ(p.error, c.refused ? ReadError::TooLarge : ReadError::None)
            << QString::fromUtf16(c.typed).toStdString();
        if (c.refused) {
            EXPECT_EQ(p.value, 0);
        }
    }
    for (const Measure m : {Measure::Time, Measure::Distance})
        EXPECT_EQ(readCapturedPerformance(fortyOneDigits, m).error, ReadError::TooLarge);
    // Other refusals keep their reason.
    EXPECT_EQ(readCapturedPerformance(u"12a"_qs, Measure::Time).error, ReadError::Unreadable);
}

TEST(PerformanceReader, CaptureWrittenForm)
{
    // The number of separators chooses the form, not the size of the value: "75.0.0" stays in
    // minutes although it is over an hour, and "0.30.0" keeps its zero minutes. Rounding comes
    // before splitting, so "1.59.999", which is 119.999 s, carries over to " 2:00.00" and not to
    // sixty seconds.
    const std::pair<const char16_t *, const char16_t *> cases[] = {
        {u"12.5", u"12.50"},          {u"12,05", u"12.05"},
        {u"3.2.0", u" 3:02.00"},      {u"0.30.0", u" 0:30.00"},
        {u"75.0.0", u" 75:00.00"},    {u"1:23:45.6", u" 1:23:45.60"},
        {u"0.1.2.3", u" 0:01:02.30"}, {u"1.59.999", u" 2:00.00"},
        {u"12.", u"12.00"},           {u"", u"0.00"},
    };
    for (const auto &[typed, written] : cases) {
        const TypedPerformance p = readCapturedPerformance(QString::fromUtf16(typed));
        EXPECT_EQ(capturedPerformanceText(p), QString::fromUtf16(written)) << QString::fromUtf16(typed).toStdString();
        // The written form reads back to the same number and form.
        const TypedPerformance again = readCapturedPerformance(capturedPerformanceText(p));
        // The text holds hundredths only, so the second reading is compared with the rounded
        // value: 119.999 comes back as 120.
        EXPECT_NEAR(again.value, std::round(p.value * 100) / 100, 1e-9);
        EXPECT_EQ(capturedPerformanceText(again), QString::fromUtf16(written));
    }
    // A refused reading has value 0, so without this rule it would be written like a real "0.00".
    EXPECT_EQ(capturedPerformanceText(readCapturedPerformance(u"x"_qs)), QString());
}

TEST(PerformanceReader, TextReadingsWhereTheyDiffer)
{
    // Columns: Colons, ColonsFourAsMinutes, StrictColons (nullopt: refused), SeparatorsFraction.
    const struct {
        // Worked rows: "1:2:3:4:5" is 216000 + 7200 + 180 + 4 = 223384 for `Colons`, which drops
        // the fifth part, 60 + 2 = 62 for `ColonsFourAsMinutes`, and 3600 + 120 + 3 + 0.4 = 3723.4
        // for `SeparatorsFraction`. In "1.5:30" the colon readings take 1.5 minutes plus 30
        // seconds, 120, while the separator reading sees 1 minute, 5 seconds and .30, 65.3.
        const char16_t *text;
        double colons, fourAsMinutes;
        std::optional<double> strict;
        double separators;
    } cases[] = {
        {u"1:02,5", 62, 62, 62.5, 62.5}, // a comma ends a leading number, or is a point
        {u"5,32", 5, 5, 5.32, 5.32},
        {u"1:05", 65, 65, 65, 1.05}, // one separator alone is a decimal point
        {u"1.5:30", 120, 120, 120, 65.3}, // a point inside a colon part
        {u"1:00:00:01", 216001, 216001, std::nullopt, 3600.01},
        {u"1:2:3:4:5", 223384, 62, std::nullopt, 3723.4},
        {u"12abc", 12, 12, std::nullopt, 12}, // trailing text
        {u" 1 : 30 ", 90, 90, 90, 1}, // blanks inside
        {u"4:", 240, 240, std::nullopt, 4}, // an empty part
        {u"-5", -5, -5, std::nullopt, -5},
        {u"", 0, 0, std::nullopt, 0},
        {u"2:05:30", 7530, 7530, 7530, 125.3}, // the last part a fraction
        {u"1:02:03.45", 3723.45, 3723.45, 3723.45, 3723.45}, // the usual forms agree
        {u"12.45", 12.45, 12.45, 12.45, 12.45},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf16(c.text);
        SCOPED_TRACE(text.toStdString());
        // These sums of parts and fractions are not exact in binary, so a small tolerance replaces
        // equality.
        EXPECT_NEAR(readPerformance(text, TextReading::Colons).value, c.colons, 1e-9);
        EXPECT_NEAR(readPerformance(text, TextReading::ColonsFourAsMinutes).value, c.fourAsMinutes, 1e-9);
        EXPECT_NEAR(readPerformance(text, TextReading::SeparatorsFraction).value, c.separators, 1e-9);
        const TypedPerformance strict = readPerformance(text, TextReading::StrictColons);
        // A mismatch here ends the test, because the value compared next depends on whether the
        // text was refused.
        ASSERT_EQ(strict.ok(), c.strict.has_value());
        // For a refused text the expected value falls back to 0, so the strict reading must not
        // leak a partial sum.
        EXPECT_NEAR(strict.value, c.strict.value_or(0), 1e-9);
        for (const TextReading r :
             {TextReading::Colons, TextReading::ColonsFourAsMinutes, TextReading::SeparatorsFraction}) {
            EXPECT_TRUE(readPerformance(text, r).ok());
            // `isEmpty` is enough to predict the flag because no row consists of blanks alone.
            EXPECT_EQ(readPerformance(text, r).empty, text.isEmpty());
        }
    }
    // The table records only that a strict reading was refused, so the two reasons are told apart
    // here.
    EXPECT_EQ(readPerformance(u"1:2:3:4"_qs, TextReading::StrictColons).error, ReadError::TooManyParts);
    EXPECT_EQ(readPerformance(u"1:x"_qs, TextReading::StrictColons).error, ReadError::Unreadable);
}
