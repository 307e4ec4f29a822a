// The calculator's entry forms, its reading of the boxes and the boxes it shows.
#include "tables/domain/calculator.h"

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::tables;

// Kinds go in as plain numbers through eventKind, the way stored rows supply them. The numbers 0
// and 11, on either side of the run 1 to 10, must fall back to the single box.
TEST(Calculator, EntryFormFollowsTheKind)
{
    const std::pair<int, PerformanceForm> cases[] = {
        {1, PerformanceForm::Single},         {2, PerformanceForm::MinutesSeconds},
        {3, PerformanceForm::Single},         {4, PerformanceForm::MinutesSeconds},
        {5, PerformanceForm::Single},         {6, PerformanceForm::MinutesSeconds},
        {7, PerformanceForm::Single},         {8, PerformanceForm::Single},
        {9, PerformanceForm::MinutesSeconds}, {10, PerformanceForm::HoursMinutesSeconds},
        {0, PerformanceForm::Single},         {11, PerformanceForm::Single},
    };
    // The kind is streamed into the message because a failure inside the loop would not otherwise
    // tell which case it was.
    for (const auto &[kind, form] : cases)
        EXPECT_EQ(performanceFormForKind(eventKind(kind)), form) << kind;
}

// Boxes are weighted by their place: 1, 2 and 5.25 give 3600 + 120 + 5.25 = 3725.25 seconds. A
// whole time typed into the last box with the others blank is also taken, so 1:15.5 gives 75.5.
// All boxes blank read as 0 without an error.
TEST(Calculator, TypedBoxesMakeOnePerformance)
{
    using points::Measure;
    using points::ReadError;
    // The defaults let accepted cases stop after the value. A refused case must give both the box,
    // counted from 0, and the error, in that order.
    const struct {
        PerformanceForm form;
        std::array<QString, 3> boxes;
        Measure measure;
        double value;
        int refusedBox = -1;
        ReadError error = ReadError::None;
    } cases[] = {
        {PerformanceForm::MinutesSeconds, {u"1"_qs, u"2.5"_qs, {}}, Measure::Time, 62.5},
        {PerformanceForm::MinutesSeconds, {u"1"_qs, u"2,5"_qs, {}}, Measure::Time, 62.5},
        {PerformanceForm::HoursMinutesSeconds, {u"1"_qs, u"2"_qs, u"5.25"_qs}, Measure::Time, 3725.25},
        {PerformanceForm::Single, {u"12,5"_qs, {}, {}}, Measure::Distance, 12.5},
        {PerformanceForm::Single, {u" 12.3 "_qs, {}, {}}, Measure::Time, 12.3},
        {PerformanceForm::Single, {u"1:15.5"_qs, {}, {}}, Measure::Time, 75.5},
        {PerformanceForm::MinutesSeconds, {QString(), u"1:15.5"_qs, QString()}, Measure::Time, 75.5},
        {PerformanceForm::Single, {}, Measure::Time, 0},
        {PerformanceForm::MinutesSeconds, {QString(), QString(), QString()}, Measure::Time, 0},
        // Refused, never cut to leading digits or taken as 0.
        {PerformanceForm::Single, {u"12.3s"_qs, {}, {}}, Measure::Time, 0, 0, ReadError::Unreadable},
        {PerformanceForm::Single, {u"1:15.5"_qs, {}, {}}, Measure::Distance, 0, 0, ReadError::Unreadable},
        {PerformanceForm::MinutesSeconds, {u""_qs, u"abc"_qs, {}}, Measure::Time, 0, 1, ReadError::Unreadable},
        {PerformanceForm::MinutesSeconds, {u"1:2"_qs, u"3"_qs, {}}, Measure::Time, 0, 0, ReadError::Unreadable},
        {PerformanceForm::HoursMinutesSeconds,
         {u"1"_qs, u"2"_qs, u"1:2:3:4"_qs},
         Measure::Time,
         0,
         2,
         ReadError::TooManyParts},
    };
    // On refusal the value is expected to be 0 as well, so the error, not the value, tells a
    // refused entry from a blank one.
    for (const auto &c : cases) {
        const TypedBoxes typed = typedPerformance(c.form, c.boxes, c.measure);
        const std::string what = (c.boxes[0] + u'|' + c.boxes[1] + u'|' + c.boxes[2]).toStdString();
        EXPECT_EQ(typed.reading.error, c.error) << what;
        EXPECT_EQ(typed.refusedBox, c.refusedBox) << what;
        EXPECT_DOUBLE_EQ(typed.reading.value, c.value) << what;
    }
}

// The opposite way to typedPerformance: seconds are split over the boxes of the form, and boxes
// the form doesn't use stay empty.
TEST(Calculator, PerformanceShownInTheBoxesOfTheForm)
{
    using Boxes = std::array<QString, 3>;
    EXPECT_EQ(performanceBoxes(PerformanceForm::HoursMinutesSeconds, 3725.25), (Boxes{u"1"_qs, u"2"_qs, u"5.25"_qs}));
    EXPECT_EQ(performanceBoxes(PerformanceForm::MinutesSeconds, 62.5), (Boxes{u"1"_qs, u"2.5"_qs, {}}));
    // Just under two minutes, the seconds must stay at 59.99 and not round up to 60.
    EXPECT_EQ(performanceBoxes(PerformanceForm::MinutesSeconds, 119.99), (Boxes{u"1"_qs, u"59.99"_qs, {}}));
    EXPECT_EQ(performanceBoxes(PerformanceForm::Single, 12.3), (Boxes{u"12.3"_qs, {}, {}}));
    // 10.125 is exact in binary, so this is a true tie; rounding half up would show 10.13.
    EXPECT_EQ(performanceBoxes(PerformanceForm::Single, 10.125), (Boxes{u"10.12"_qs, {}, {}})); // half to even
    // A zero performance shows as "0", not as a blank box.
    EXPECT_EQ(performanceBoxes(PerformanceForm::Single, 0), (Boxes{u"0"_qs, {}, {}}));
    // Under a minute, the minutes box still shows "0".
    EXPECT_EQ(performanceBoxes(PerformanceForm::MinutesSeconds, 45), (Boxes{u"0"_qs, u"45"_qs, {}}));
}

// Texts outside 0 to 1200 are replaced by the nearer bound, while those inside, the bound 1200
// included, come back as typed.
TEST(Calculator, TypedPointsAreBounded)
{
    EXPECT_EQ(boundedPointsText(u"1500"_qs), u"1200"_qs);
    EXPECT_EQ(boundedPointsText(u"-20"_qs), u"0"_qs);
    EXPECT_EQ(boundedPointsText(u"850"_qs), u"850"_qs);
    EXPECT_EQ(boundedPointsText(u"1200"_qs), u"1200"_qs);
    EXPECT_EQ(boundedPointsText(u"abc"_qs), u"abc"_qs); // reads as 0, inside the bounds
}

// The record takes its fields from the row, but the hand-timed flag from the caller.
TEST(Calculator, RecordFilledFromTheRow)
{
    TableRowValues row;
    row.handAdjustment = 0.24;
    row.age = 14;
    row.kind = EventKind::Hurdles;
    row.crv = 1.1;
    row.top = 400;
    row.bot = 380;
    row.standard = 14.2;
    row.besk = 32;
    row.b = 4.2;
    row.t = 4;
    const points::TvwCalc hand = tvwFromRow(row, true);
    EXPECT_TRUE(hand.handTimed);
    EXPECT_EQ(hand.kind, EventKind::Hurdles);
    // Exact comparison suits these fields, since they are expected to come over from the row
    // unchanged.
    EXPECT_EQ(hand.handAdjustment, 0.24);
    EXPECT_EQ(hand.t, 4);
    EXPECT_EQ(hand.b, 4.2);
    EXPECT_FALSE(tvwFromRow(row, false).handTimed);

    // Both ways on the row: the reference scores 900, hand-timed 0.24 s earlier.
    EXPECT_EQ(points::pointsForPerformance(hand, 13.96), 900);
    // The offset works in both directions: 13.96 + 0.24 = 14.2, the row's standard, and 900 points
    // lead back to 14.2 - 0.24 = 13.96. The tolerance allows for floating-point rounding on the
    // way back.
    EXPECT_NEAR(points::performanceForPoints(hand, 900), 13.96, 1e-9);
}
