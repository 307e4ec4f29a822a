#include "meet/recordtext.h"

#include <gtest/gtest.h>

using dovrin::meet::readRecordText;

namespace {

struct Case {
    const char *text;
    int tipe;
    std::optional<double> value;
};

// Timed types (2, 4, 6, 9, 10) read clock times; all others a decimal, the comma as a point.
TEST(RecordText, ReadsTimesDecimalsAndRefusesTheRest)
{
    const Case cases[] = {
        {"1:23.45", 2, 83.45},   {"1;23.45", 6, 83.45},    {"1:02:03.5", 9, 3723.5}, {"0:58.3", 2, 58.3},
        {" 58.3 ", 4, 58.3},     {"58,3", 2, 58.3},        {"2:10,5", 10, 130.5},    {"125.5", 2, 125.5},
        {"5,60", 7, 5.6},        {"65.3", 8, 65.3},        {"10,5", 1, 10.5},        {"1.15.5", 2, std::nullopt},
        {"1:2:3:4", 2, std::nullopt}, {"abc", 2, std::nullopt}, {"12m", 7, std::nullopt}, {"1:05", 7, std::nullopt},
        {"", 2, std::nullopt},   {"  ", 7, std::nullopt},  {"-5", 7, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto v = readRecordText(QString::fromLatin1(c.text), c.tipe);
        ASSERT_EQ(v.has_value(), c.value.has_value()) << c.text << " type " << c.tipe;
        if (v)
            EXPECT_NEAR(*v, *c.value, 1e-9) << c.text;
    }
}

TEST(RecordText, TimedTypes)
{
    for (int t : {2, 4, 6, 9, 10})
        EXPECT_TRUE(dovrin::meet::isTimedRecordType(t)) << t;
    for (int t : {0, 1, 3, 5, 7, 8})
        EXPECT_FALSE(dovrin::meet::isTimedRecordType(t)) << t;
}

} // namespace
