#include "meet/recordtext.h"

#include <gtest/gtest.h>

using dovrin::meet::readRecordText;

namespace {

struct Case {
    const char *text;
    bool timed;
    std::optional<double> value;
};

TEST(RecordText, ReadsTimesDecimalsAndRefusesTheRest)
{
    const Case cases[] = {
        {"1:23.45", true, 83.45},   {"1;23.45", true, 83.45},   {"1,23.45", true, 83.45},
        {"1:02:03.5", true, 3723.5}, {"0:58.3", true, 58.3},    {" 58.3 ", true, 58.3},
        {"58,3", true, 58.3},        {"2:10,5", true, 130.5},  {"1,02,03", true, 3723},        {"125.5", true, 125.5},    {"2:5.5", true, 125.5},
        {"5,60", false, 5.6},        {"65.3", false, 65.3},     {"1:05", false, 1.05},
        {":58.3", true, std::nullopt}, {"1:2:3:4", true, std::nullopt}, {"1:75", true, std::nullopt},
        {"1.5:20", true, std::nullopt}, {"abc", true, std::nullopt}, {"12m", false, std::nullopt},
        {"5,6.0", false, std::nullopt}, {"1:2:3", false, std::nullopt}, {"", true, std::nullopt},
        {"1..2", false, std::nullopt}, {"-5", false, std::nullopt},
    };
    for (const Case &c : cases) {
        const auto v = readRecordText(QString::fromLatin1(c.text), c.timed);
        ASSERT_EQ(v.has_value(), c.value.has_value()) << c.text;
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
