/*
 * Checks the conversion between clock texts and seconds, and the table of race clocks that counts
 * from stored starts. Each clock test sets starts, gives the time of day with tick and then reads
 * the elapsed seconds. One correction is shared by the slots.
 */
#include "crosscountry/domain/raceclocks.h"

#include <gtest/gtest.h>

using namespace dovrin::crosscountry;

TEST(ClockTexts, SecondsReadFromTheColonSeparatedFields)
{
    const struct {
        const char *text;
        double secs;
    } cases[] = {
        {"10:15:30", 36930},
        {"00:00:00", 0},
        {"", 0},
        {"xx:yy:zz", 0},
        {"7:30:15", 7 * 3600 + 30 * 60 + 15},
        {"07:3:5", 7 * 3600 + 3 * 60 + 5},
        {"01:02", 3720},
        {"10:15:30 ", 36930},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(clockTextSeconds(QString::fromLatin1(c.text)), c.secs) << c.text;
}

TEST(ClockTexts, ElapsedTextOfSeconds)
{
    // Seconds are rounded before they are split, so 59.5 carries into the minute, and a half goes
    // to the even second, 2.5 to 2. Below zero every field that isn't zero carries its own sign.
    const struct {
        double secs;
        const char *text;
    } cases[] = {
        {3725, "01:02:05"}, {360000, "100:00:00"}, {0, "00:00:00"},        {59.5, "00:01:00"},
        {2.5, "00:00:02"},  {-5, "00:00:-05"},     {-3725, "-01:-02:-05"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(elapsedClockText(c.secs), QString::fromLatin1(c.text)) << c.secs;
}

TEST(RaceClocks, SlotsCountFromTheirStartWithOneSharedCorrection)
{
    RaceClocks c;
    EXPECT_TRUE(c.startIfNew(0, 36930));
    EXPECT_TRUE(c.startIfNew(2, 36930));
    EXPECT_TRUE(c.startIfNew(3, 37200));
    EXPECT_FALSE(c.startIfNew(2, 37300)); // a running group keeps its start
    c.tick(37300);
    EXPECT_EQ(c.elapsed(0), 370);
    EXPECT_EQ(c.elapsed(2), 370);
    EXPECT_EQ(c.elapsed(3), 100);
    EXPECT_EQ(c.elapsed(1), 0);
    EXPECT_FALSE(c.running(1));
    // Three steps of 1 add 3 seconds to both slots read below: 370 becomes 373 and 100 becomes
    // 103.
    for (int i = 0; i < 3; ++i)
        c.adjust(1);
    c.tick(37300);
    EXPECT_EQ(c.elapsed(0), 373);
    EXPECT_EQ(c.elapsed(3), 103);
    // The correction outlives a new start: 37300 - 36840 + 3 = 463.
    c.setStart(2, 36840);
    c.tick(37300);
    EXPECT_EQ(c.elapsed(2), 463);
}

TEST(RaceClocks, SlotsOutsideTheTableAreIgnored)
{
    RaceClocks c;
    EXPECT_FALSE(c.startIfNew(21, 100));
    EXPECT_FALSE(c.startIfNew(-1, 100));
    c.restore(25, 100);
    c.setStart(25, 100);
    EXPECT_FALSE(c.running(21));
    c.restore(4, 100);
    c.tick(160);
    EXPECT_TRUE(c.running(4));
    EXPECT_EQ(c.elapsed(4), 60);
    c.reset();
    EXPECT_FALSE(c.running(4));
    EXPECT_EQ(c.start(4), 0);
}
