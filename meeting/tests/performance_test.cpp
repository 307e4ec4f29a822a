#include "meeting/domain/meetdata.h"
#include "meeting/domain/performance.h"
#include "meeting/domain/timingfile.h"

#include "fixture.h"

namespace dovrin::meeting {
namespace {

TEST(TypedPerformance, ReadsEverySeparatorAndWritesTheStandardForm)
{
    struct Case {
        const char16_t *typed;
        double value;
        const char16_t *written;
    };
    for (const Case &c : {Case{u"12.5", 12.5, u"12.50"}, {u"12,05", 12.05, u"12.05"}, {u"12:5", 12.5, u"12.50"},
                          {u"12;5", 12.5, u"12.50"}, {u"3.2.0", 182, u" 3:02.00"}, {u"1:23:45.6", 5025.6, u" 1:23:45.60"},
                          {u"12.", 12, u"12.00"}, {u".5", 0.5, u"0.50"}, {u"", 0, u"0.00"}, {u" 10.41 ", 10.41, u"10.41"},
                          {u"12.345", 12.345, u"12.35"}}) {
        const auto r = readTypedPerformance(QString::fromUtf16(c.typed));
        ASSERT_TRUE(r) << QString::fromUtf16(c.typed).toStdString();
        EXPECT_NEAR(r->value, c.value, 1e-9) << QString::fromUtf16(c.typed).toStdString();
        EXPECT_EQ(r->written, QString::fromUtf16(c.written));
        // The written form reads back as the same number.
        EXPECT_NEAR(readTypedPerformance(r->written)->value, std::round(c.value * 100) / 100, 1e-9);
    }
}

TEST(TypedPerformance, RefusesTextItCannotRead)
{
    for (const char16_t *typed : {u"dnf", u"12a", u"1.2.3.4.5", u"-3", u"..", u"1 2"})
        EXPECT_FALSE(readTypedPerformance(QString::fromUtf16(typed))) << QString::fromUtf16(typed).toStdString();
}

TEST(TypedPerformance, HandTimingRaisesToTheNextTenth)
{
    EXPECT_DOUBLE_EQ(roundUpToTenth(10.41), 10.5);
    EXPECT_DOUBLE_EQ(roundUpToTenth(10.40), 10.4);
    EXPECT_DOUBLE_EQ(roundUpToTenth(62.35), 62.4);
    EXPECT_DOUBLE_EQ(roundUpToTenth(10.49), 10.5);
}

TEST(StoredPerformance, TimesAboveAMinuteAndSpecialCodes)
{
    EXPECT_EQ(storedPerformanceText(245.5, false), u"4:05.50");
    EXPECT_EQ(storedPerformanceText(245.5, true), u"245.50");
    EXPECT_EQ(storedPerformanceText(3725.5, false), u"1:02:05.50");
    EXPECT_EQ(storedPerformanceText(60, false), u"60.00");
    EXPECT_EQ(storedPerformanceText(299.72, false), u"4:59.72");
    EXPECT_EQ(storedPerformanceText(0.3, true), u"DNF");
    EXPECT_EQ(storedPerformanceText(0.5, false), u"DQ");
    EXPECT_EQ(storedPerformanceText(0, true), u"0.00");
}

TEST(AgeLimits, StoredCodesMapToAges)
{
    const std::pair<int, int> lower[] = {{5, 5}, {6, 5}, {26, 25}, {27, 30}};
    for (auto [stored, age] : lower)
        EXPECT_EQ(mapLowerAgeLimit(stored), age) << stored;
    const std::pair<int, int> upper[] = {{25, 25}, {26, 30}, {28, 40}};
    for (auto [stored, age] : upper)
        EXPECT_EQ(mapUpperAgeLimit(stored), age) << stored;
    EXPECT_FALSE(mapUpperAgeLimit(std::nullopt));
}

// ---------------------------------------------------------------- timing files

TEST(TimingFile, TimeTronixHeaderAndResults)
{
    const QByteArray bytes = "Heat 2\t+1.2\t16/12/2026 10:15:02\r\nPlace\tLane\tTime\r\n1\t4\t11.52\r\n2\t6\t11.80\tx\r\n"
                             "\t3\t12.00\r\n3\t2\t12.10\r\n\r\n4\t1\t13.00\r\n";
    const TimingFile f = parseTimingFile(bytes, TimingFormat::TimeTronix);
    EXPECT_EQ(f.heading, u"Heat 2");
    EXPECT_EQ(f.wind, u"+1.2");
    EXPECT_EQ(f.dateTime, u"16/12/2026 10:15:02");
    ASSERT_EQ(f.rows.size(), 3u); // a row without a place goes; the empty line ends the file
    EXPECT_EQ(f.rows[0].lane, u"4");
    EXPECT_EQ(f.rows[1].time, u"11.80");
    EXPECT_EQ(f.rows[2].place, u"3");
}

TEST(TimingFile, AlgeTimesLosesLeadingZerosAndSkipsShortOnes)
{
    const QByteArray bytes = "a\t00:10.52\t3\nb\tDNF\t4\nc\t00:11.02\t5\nd\t0:0\t6\ne\t01:02.30\t7\n";
    const TimingFile f = parseTimingFile(bytes, TimingFormat::Alge);
    ASSERT_EQ(f.rows.size(), 3u);
    EXPECT_EQ(f.rows[0].time, u"10.52");
    EXPECT_EQ(f.rows[0].lane, u"3");
    EXPECT_EQ(f.rows[1].place, u"2");
    EXPECT_EQ(f.rows[2].time, u"1:02.30");
}

TEST(TimingFile, DamagedAndLongFilesAreReadWithoutLimits)
{
    // Windows-1252 bytes (0xEB, 0x96) in the heat name; a header of 30 fields.
    QByteArray header = "Hitte \xEB\x96" "A";
    for (int i = 0; i < 30; ++i)
        header += "\tf" + QByteArray::number(i);
    QByteArray bytes = header + "\nheads\n";
    for (int i = 1; i <= 500; ++i)
        bytes += QByteArray::number(i) + "\t" + QByteArray::number(i % 8 + 1) + "\t" + QByteArray::number(10 + i / 100.0) + "\n";
    const TimingFile f = parseTimingFile(bytes, TimingFormat::TimeTronix);
    EXPECT_EQ(f.heading, QString::fromUtf16(u"Hitte ë–A"));
    EXPECT_EQ(f.dateTime, u"f29");
    EXPECT_EQ(f.rows.size(), 500u);

    // UTF-8 with a byte-order mark; a line without tabs is all place.
    const TimingFile u = parseTimingFile("\xEF\xBB\xBFRonde \xC3\xAB\tw\nx\njunk\n", TimingFormat::TimeTronix);
    EXPECT_EQ(u.heading, QString::fromUtf16(u"Ronde ë"));
    ASSERT_EQ(u.rows.size(), 1u);
    EXPECT_EQ(u.rows[0].place, u"junk");
    EXPECT_TRUE(u.rows[0].time.isEmpty());

    // Binary garbage and empty files give no rows and no failure.
    EXPECT_TRUE(parseTimingFile(QByteArray("\x00\x01\xFF\xFE\t\t\t", 7), TimingFormat::Alge).rows.empty());
    EXPECT_TRUE(parseTimingFile({}, TimingFormat::TimeTronix).rows.empty());
    EXPECT_FALSE(readTimingFile(u"/nonexistent/file.txt"_qs, TimingFormat::TimeTronix));
}

} // namespace
} // namespace dovrin::meeting
