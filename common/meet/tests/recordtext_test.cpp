/*
 * Checks record text in both directions: typed text read into a number, and a number written as
 * text. The event kind, made by eventKind from a type number, steers both. The cases stand in
 * tables, and the failure messages carry the text or value of the row that failed. A separate test
 * pins which type numbers are timed in minutes.
 */
#include "common/meet/recordtext.h"

#include <gtest/gtest.h>

using dovrin::meet::readRecordText;

namespace {

struct Case {
    const char *text;
    int tipe;
    // nullopt marks a text that must be refused, which is not the same as a reading of 0.
    std::optional<double> value;
};

// Timed types (2, 4, 6, 9, 10) read clock times; all others a decimal, the comma as a point.
TEST(RecordText, ReadsTimesDecimalsAndRefusesTheRest)
{
    const Case cases[] = {
        {"1:23.45", 2, 83.45},
        {"1;23.45", 6, 83.45},
        {"1:02:03.5", 9, 3723.5},
        {"0:58.3", 2, 58.3},
        {" 58.3 ", 4, 58.3},
        {"58,3", 2, 58.3},
        {"2:10,5", 10, 130.5},
        {"125.5", 2, 125.5},
        {"5,60", 7, 5.6},
        {"65.3", 8, 65.3},
        {"10,5", 1, 10.5},
        {"1.15.5", 2, std::nullopt},
        {"1:2:3:4", 2, std::nullopt},
        {"abc", 2, std::nullopt},
        {"12m", 7, std::nullopt},
        {"1:05", 7, std::nullopt},
        {"", 2, std::nullopt},
        {"  ", 7, std::nullopt},
        {"-5", 7, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto v = readRecordText(QString::fromLatin1(c.text), dovrin::eventKind(c.tipe));
        // Once this passes, a filled v means that c.value is filled too, so *c.value may be read
        // below.
        ASSERT_EQ(v.has_value(), c.value.has_value()) << c.text << " type " << c.tipe;
        if (v) {
            EXPECT_NEAR(*v, *c.value, 1e-9) << c.text;
        }
    }
}

TEST(RecordText, TimedTypes)
{
    for (int t : {2, 4, 6, 9, 10})
        EXPECT_TRUE(dovrin::isTimedInMinutes(dovrin::eventKind(t))) << t;
    for (int t : {0, 1, 3, 5, 7, 8})
        EXPECT_FALSE(dovrin::isTimedInMinutes(dovrin::eventKind(t))) << t;
}

// The programme documents' record text: the event type decides the form.
TEST(RecordText, ValueTextByType)
{
    struct V {
        double value;
        int tipe;
        const char *text;
    };
    // Type 6 keeps counting in minutes, so 3725 is 62:05.00, while type 9 splits off hours from
    // 3600 up. Rounding comes before the split: 59.999 gives 1:00.00 and not 0:60.00.
    const V cases[] = {
        {125.3, 2, "2:05.30"},     {118.5, 2, "1:58.50"},   {58.3, 4, "0:58.30"},   {3725, 6, "62:05.00"},
        {10.5, 1, "10.50"},        {125.3, 3, "125.30"},    {7.3, 7, "7.30"},       {65.25, 8, "65.25"},
        {3725.5, 9, "1:02:05.50"}, {3600, 9, "1:00:00.00"}, {725.5, 9, "12:05.50"}, {605, 9, "10:05.00"},
        {59.999, 10, "1:00.00"},   {12.3, 11, "0:12.30"},   {12.3, 0, ""},          {12.3, -1, ""},
    };
    for (const V &c : cases)
        EXPECT_EQ(dovrin::meet::recordValueText(c.value, dovrin::eventKind(c.tipe)), QString::fromLatin1(c.text))
            << c.value << " type " << c.tipe;
}

} // namespace
