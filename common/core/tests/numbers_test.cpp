/*
 * Checks how a number is read from the start of a text, how it becomes a whole number, and that
 * the system's locale has no say in it. The first two tests are plain calls; the last changes the
 * locale of the whole process and must put it back before it ends.
 */
#include "common/core/numbers.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <limits>

using dovrin::leadingNumber;

TEST(LeadingNumber, ReadsTheNumberAtTheStart)
{
    // Reading stops at the first character that cannot continue the number, so "1.2.3" gives 1.2,
    // and an exponent without digits is dropped. "&H1F" is 1 * 16 + 15 = 31 and "&o17" is 8 + 7 =
    // 15. A value too large for a double, "1e400", gives 0 and not infinity.
    const struct {
        const char16_t *text;
        double value;
    } cases[] = {
        {u"100m", 100},
        {u" 7", 7},
        {u"1:23.45", 1},
        {u"", 0},
        {u"abc", 0},
        {u"12.5", 12.5},
        {u"-3.25x", -3.25},
        {u"+4", 4},
        {u"1 2 3", 123},
        {u"\t5\n6", 56},
        {u"1.2.3", 1.2},
        {u".5", 0.5},
        {u"1E3", 1000},
        {u"2d2", 200},
        {u"1e", 1},
        {u"1e+", 1},
        {u"&H1F", 31},
        {u"&o17", 15},
        {u"&Hz", 0},
        {u"-", 0},
        {u"12,5", 12},
        {u"9.58s", 9.58},
        {u"--1", 0},
        {u"1e400", 0},
        // Blanks are passed over in a hexadecimal number and in an exponent too.
        {u"&H 1 F", 31},
        {u"&o1 7", 15},
        {u"1.5 E 3", 1500},
        {u"2e- 1", 0.2},
        {u"&O8", 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromUtf16(c.text)), c.value)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(LeadingNumber, WholeNumbersAndHalfEven)
{
    // 7.5 lies halfway and goes to the even neighbour, 8; by the same rule 2.5 goes down to 2.
    EXPECT_EQ(dovrin::leadingInt(u"7.5"_qs), 8);
    EXPECT_EQ(dovrin::leadingInt(u"x"_qs), 0);
    // Values beyond the range of int stop at its limits instead of overflowing.
    EXPECT_EQ(dovrin::leadingInt(u"-1e20"_qs), std::numeric_limits<int>::min());
    EXPECT_EQ(dovrin::leadingInt(u"1e20"_qs), std::numeric_limits<int>::max());
    EXPECT_EQ(dovrin::roundHalfEven(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(dovrin::roundHalfEven(2.5), 2);
    EXPECT_EQ(dovrin::roundHalfEven(3.5), 4);
    EXPECT_EQ(dovrin::roundHalfEven(-2.5), -2);
}

// A laptop set to a language that writes decimals with a comma must still read "11.37" as 11.37.
TEST(LeadingNumber, ReadsAPointWhateverTheSystemLocale)
{
    QTemporaryDir dir;
    const QString made = dir.filePath(u"de_DE.UTF-8"_qs);
    // The locale is built in the temporary folder, so none need be installed. A missing localedef
    // also gives a nonzero result and skips the test.
    if (QProcess::execute(u"localedef"_qs, {u"-i"_qs, u"de_DE"_qs, u"-f"_qs, u"UTF-8"_qs, made}) != 0)
        GTEST_SKIP() << "no locale with a decimal comma can be made here";
    setenv("LOCPATH", dir.path().toLocal8Bit().constData(), 1);
    const bool set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    const double read = leadingNumber(u"11.37"_qs), large = leadingNumber(u"2.5E3"_qs);
    // Locale and LOCPATH are restored before the skip and the checks below, since either could
    // leave the function early and the setting would reach later tests.
    std::setlocale(LC_NUMERIC, "C");
    unsetenv("LOCPATH");
    if (!set)
        GTEST_SKIP() << "the locale could not be set";
    EXPECT_DOUBLE_EQ(read, 11.37);
    EXPECT_DOUBLE_EQ(large, 2500);
}
