#include "common/ui/numberbox.h"

#include "common/testing/widgetapp.h"

#include <QLineEdit>
#include <QTest>
#include <QValidator>

#include <gtest/gtest.h>

#include <optional>

using namespace dovrin;
using namespace dovrin::ui;

// What a number box takes key by key: a text on the way to a number in range waits, one that no
// more keys can bring into range is refused.
TEST(NumberBox, TakesWhatCanStillBecomeANumberInRangeAndNothingElse)
{
    test::app();
    using S = QValidator::State;
    const struct {
        double min, max;
        int decimals;
        const char *typed;
        S state;
    } cases[] = {
        // A count of lanes: whole, 0 to 99, no sign.
        {0, 99, 0, "", S::Intermediate},
        {0, 99, 0, " 7 ", S::Acceptable},
        {0, 99, 0, "0", S::Acceptable},
        {0, 99, 0, "99", S::Acceptable},
        {0, 99, 0, "100", S::Invalid},
        {0, 99, 0, "-", S::Invalid},
        {0, 99, 0, "-0", S::Invalid},
        {0, 99, 0, "1.5", S::Invalid},
        {0, 99, 0, "1.", S::Invalid},
        {0, 99, 0, "7a", S::Invalid},
        // Points either side of nought, to two places, with either point.
        {-10, 10, 2, "-", S::Intermediate},
        {-10, 10, 2, "-10", S::Acceptable},
        {-10, 10, 2, "-10.01", S::Invalid},
        {-10, 10, 2, "10.01", S::Invalid},
        {-10, 10, 2, "3,25", S::Acceptable},
        {-10, 10, 2, ",5", S::Acceptable},
        {-10, 10, 2, "3.255", S::Invalid},
        // A least of 10: a first digit waits for the next.
        {10, 20, 0, "1", S::Intermediate},
        {10, 20, 0, "9", S::Intermediate},
        {10, 20, 0, "10", S::Acceptable},
        {10, 20, 0, "21", S::Invalid},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " '" << c.typed << "'");
        QLineEdit box;
        acceptNumbers(&box, c.min, c.max, c.decimals);
        QString text = QString::fromLatin1(c.typed);
        int at = 0;
        EXPECT_EQ(box.validator()->validate(text, at), c.state);
        const std::optional<double> read = readNumber(QString::fromLatin1(c.typed), c.min, c.max, c.decimals);
        EXPECT_EQ(read.has_value(), c.state == S::Acceptable);
        box.setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(numberIn(&box), read);
    }
    EXPECT_EQ(readNumber(u"3,25"_qs, -10, 10, 2), 3.25);
    EXPECT_EQ(readNumber(u" -10 "_qs, -10, 10, 2), -10.0);

    // Typed key by key, a sign or a letter never reaches a box of counts.
    QLineEdit lanes;
    acceptNumbers(&lanes, 0, 99);
    QTest::keyClicks(&lanes, u"-1x2"_qs);
    EXPECT_EQ(lanes.text(), u"12"_qs);
    EXPECT_EQ(numberIn(&lanes), 12.0);
    // A box without the rule holds no number the rule allows.
    QLineEdit plain;
    plain.setText(u"12"_qs);
    EXPECT_EQ(numberIn(&plain), std::nullopt);
}
