#include "common/core/textorder.h"

#include <gtest/gtest.h>

namespace dovrin {
namespace {

int sign(int v) { return (v > 0) - (v < 0); }

TEST(TextOrder, NumbersAsNumbersOtherCellsAsTexts)
{
    const struct {
        const char *a, *b;
        Qt::CaseSensitivity cs;
        int order;
    } cases[] = {
        {"9", "10", Qt::CaseInsensitive, -1}, // as text "9" would follow "10"
        {" 12 ", "12", Qt::CaseInsensitive, 0}, // blanks around a number
        {"-1.5", "-2", Qt::CaseInsensitive, 1},
        {"2", "10a", Qt::CaseInsensitive, 1}, // one side no number: both compare as text
        {"abc", "ABD", Qt::CaseInsensitive, -1},
        {"abc", "ABC", Qt::CaseInsensitive, 0},
        {"abc", "ABC", Qt::CaseSensitive, 1},
        {"", "0", Qt::CaseInsensitive, -1}, // an empty cell is no number
    };
    for (const auto &c : cases)
        EXPECT_EQ(sign(compareNumbersOrText(QString::fromLatin1(c.a), QString::fromLatin1(c.b), c.cs)), c.order)
            << c.a << " / " << c.b;
}

} // namespace
} // namespace dovrin
