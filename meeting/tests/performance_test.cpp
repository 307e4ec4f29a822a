/*
 * Checks how text becomes performances and back: typed marks, hand times rounded up, the text for
 * stored values and the ages behind stored limits, and the result files of two makes of timing
 * equipment. Readers give an optional that is empty on refusal; for a timing file the problem then
 * tells the kind, the line and a printable piece of its text. The tests share no state and build
 * their input in memory, apart from one path that does not exist.
 */
#include "meeting/domain/meetdata.h"
#include "meeting/domain/performance.h"
#include "meeting/domain/timingfile.h"

#include "meeting/tests/fixture.h"

#include <QBuffer>

#include <random>

namespace dovrin::meeting {
namespace {

TEST(TypedPerformance, ReadsEverySeparatorAndWritesTheStandardForm)
{
    struct Case {
        const char16_t *typed;
        double value;
        const char16_t *written;
    };
    // The last separator starts the decimals and those before it divide minutes and hours: "3.2.0"
    // is 3 * 60 + 2 = 182 and "1:23:45.6" is 3600 + 1380 + 45.6 = 5025.6. The value keeps all
    // typed decimals, while the written form rounds to hundredths and puts a blank before a
    // single-digit minute or hour.
    for (const Case &c : {Case{u"12.5", 12.5, u"12.50"},
                          {u"12,05", 12.05, u"12.05"},
                          {u"12:5", 12.5, u"12.50"},
                          {u"12;5", 12.5, u"12.50"},
                          {u"3.2.0", 182, u" 3:02.00"},
                          {u"1:23:45.6", 5025.6, u" 1:23:45.60"},
                          {u"12.", 12, u"12.00"},
                          {u".5", 0.5, u"0.50"},
                          {u"", 0, u"0.00"},
                          {u" 10.41 ", 10.41, u"10.41"},
                          {u"12.345", 12.345, u"12.35"}}) {
        const auto r = readTypedPerformance(QString::fromUtf16(c.typed));
        ASSERT_TRUE(r) << QString::fromUtf16(c.typed).toStdString();
        EXPECT_NEAR(r->value, c.value, 1e-9) << QString::fromUtf16(c.typed).toStdString();
        EXPECT_EQ(r->written(), QString::fromUtf16(c.written));
        // The written form reads back as the same number.
        EXPECT_NEAR(readTypedPerformance(r->written())->value, std::round(c.value * 100) / 100, 1e-9);
    }
}

// Four parts are the most that can be read, as hours, minutes, seconds and decimals. One side of a
// separator may be empty, as in ".5", but ".." has no digit at all. Blanks are accepted around the
// text and not inside it.
TEST(TypedPerformance, RefusesTextItCannotRead)
{
    for (const char16_t *typed : {u"dnf", u"12a", u"1.2.3.4.5", u"-3", u"..", u"1 2"})
        EXPECT_FALSE(readTypedPerformance(QString::fromUtf16(typed))) << QString::fromUtf16(typed).toStdString();
}

TEST(TypedPerformance, HandTimingRaisesToTheNextTenth)
{
    EXPECT_DOUBLE_EQ(roundUpToTenth(10.41), 10.5);
    // A time already on a tenth must stay there: the inexact binary value of 10.40 may not push it
    // up to 10.5.
    EXPECT_DOUBLE_EQ(roundUpToTenth(10.40), 10.4);
    EXPECT_DOUBLE_EQ(roundUpToTenth(62.35), 62.4);
    EXPECT_DOUBLE_EQ(roundUpToTenth(10.49), 10.5);
}

// The flag asks for plain seconds without minutes. Minutes start only above 60, so 60 itself stays
// "60.00". The small values 0.3 and 0.5 are codes and give a word instead of a time, while 0 is an
// ordinary "0.00".
TEST(StoredPerformance, TimesAboveAMinuteAndSpecialCodes)
{
    EXPECT_EQ(storedPerformanceText(245.5, false), u"4:05.50");
    EXPECT_EQ(storedPerformanceText(245.5, true), u"245.50");
    EXPECT_EQ(storedPerformanceText(3725.5, false), u"1:02:05.50");
    EXPECT_EQ(storedPerformanceText(60, false), u"60.00");
    // 299.72 - 240 is not exactly 59.72 in binary; cutting off instead of rounding could show
    // 59.71.
    EXPECT_EQ(storedPerformanceText(299.72, false), u"4:59.72");
    EXPECT_EQ(storedPerformanceText(0.3, true), u"DNF");
    EXPECT_EQ(storedPerformanceText(0.5, false), u"DQ");
    EXPECT_EQ(storedPerformanceText(0, true), u"0.00");
}

// Lower and upper limits need their own mapping: the stored 26 is age 25 as a lower limit and 30
// as an upper one. A missing limit stays missing.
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
    // Only the missing place drops a row. The fourth field "x" is ignored and DNF may stand
    // without a time. The column headings on the second line are no result, and the row after the
    // empty line is not read.
    const QByteArray bytes =
        "Heat 2\t+1.2\t16/12/2026 10:15:02\r\nPlace\tLane\tTime\r\n1\t4\t11.52\r\n2\t6\t11.80\tx\r\n"
        "\t3\t12.00\r\n3\t2\t12.10\r\nDNF\t5\t\r\n\r\n4\t1\t13.00\r\n";
    const auto f = parseTimingFile(bytes, TimingFormat::TimeTronix);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->heading, u"Heat 2");
    EXPECT_EQ(f->wind, u"+1.2");
    EXPECT_EQ(f->dateTime, u"16/12/2026 10:15:02");
    ASSERT_EQ(f->rows.size(), 4u); // a row without a place goes; the empty line ends the file
    EXPECT_EQ(f->rows[0].lane, u"4");
    EXPECT_EQ(f->rows[1].time, u"11.80");
    EXPECT_EQ(f->rows[2].place, u"3");
    EXPECT_EQ(f->rows[3].place, u"DNF");
}

// The file list shows each make's own files.
TEST(TimingFile, EachMakeListsItsOwnFiles)
{
    EXPECT_EQ(timingFilePattern(TimingFormat::TimeTronix), u"*.txt");
    EXPECT_EQ(timingFilePattern(TimingFormat::Alge), u"*.dat");
}

// Blanks padding the fields, as some equipment writes them, are no part of what is read; a tab still
// divides the fields.
TEST(TimingFile, BlanksAroundTheFieldsAreDropped)
{
    const auto t = parseTimingFile("  Heat 1 \t +0.4 \t now  \n h \n  1 \t 4  \t 11.52 \n 2\t5\t  11.87\n",
                                   TimingFormat::TimeTronix);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->heading, u"Heat 1");
    EXPECT_EQ(t->wind, u"+0.4");
    EXPECT_EQ(t->dateTime, u"now");
    ASSERT_EQ(t->rows.size(), 2u);
    EXPECT_EQ(t->rows[0].place + u'|' + t->rows[0].lane + u'|' + t->rows[0].time, u"1|4|11.52");
    EXPECT_EQ(t->rows[1].place + u'|' + t->rows[1].lane + u'|' + t->rows[1].time, u"2|5|11.87");

    // In this format the time is the second field and the lane the third.
    const auto a = parseTimingFile(" a \t 00:10.52 \t 3 \n", TimingFormat::Alge);
    ASSERT_TRUE(a);
    ASSERT_EQ(a->rows.size(), 1u);
    EXPECT_EQ(a->rows[0].lane, u"3");
    EXPECT_EQ(a->rows[0].time, u"10.52");
}

TEST(TimingFile, AlgeTimesLosesLeadingZerosAndSkipsShortOnes)
{
    // The file has no places, so they are counted over the rows kept: DNF and "0:0" are too short
    // to be times and are skipped, which makes the 11.02 of line c second.
    const QByteArray bytes = "a\t00:10.52\t3\nb\tDNF\t4\nc\t00:11.02\t5\nd\t0:0\t6\ne\t01:02.30\t7\n";
    const auto f = parseTimingFile(bytes, TimingFormat::Alge);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->rows.size(), 3u);
    EXPECT_EQ(f->rows[0].time, u"10.52");
    EXPECT_EQ(f->rows[0].lane, u"3");
    EXPECT_EQ(f->rows[1].place, u"2");
    EXPECT_EQ(f->rows[2].time, u"1:02.30");
}

// The literal is split after \x96 because the A is a hexadecimal digit and would be read as part
// of the escape.
TEST(TimingFile, LongButWellFormedFilesAreRead)
{
    // Windows-1252 bytes (0xEB, 0x96) in the heat name; a header of 30 fields; 500 results.
    QByteArray header = "Hitte \xEB\x96"
                        "A";
    for (int i = 0; i < 30; ++i)
        header += "\tf" + QByteArray::number(i);
    QByteArray bytes = header + "\nheads\n";
    // Numbers are written without trailing zeros, so times such as "11" and "10.1" have to be
    // accepted beside "10.01".
    for (int i = 1; i <= 500; ++i)
        bytes += QByteArray::number(i) + "\t" + QByteArray::number(i % 8 + 1) + "\t"
            + QByteArray::number(10 + i / 100.0) + "\n";
    const auto f = parseTimingFile(bytes, TimingFormat::TimeTronix);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->heading, QString::fromUtf16(u"Hitte ë–A"));
    // The date and time are the last field of the header, wherever it stands, and not the third.
    EXPECT_EQ(f->dateTime, u"f29");
    EXPECT_EQ(f->rows.size(), 500u);

    // UTF-8 with a byte-order mark; a heading line of exactly the longest length taken.
    const auto u =
        parseTimingFile("\xEF\xBB\xBFRonde \xC3\xAB\tw\n" + QByteArray(kTimingLineMaxChars, 'h') + "\n1\t4\t11.00\n",
                        TimingFormat::TimeTronix);
    // The byte-order mark must not end up in the heading.
    ASSERT_TRUE(u);
    EXPECT_EQ(u->heading, QString::fromUtf16(u"Ronde ë"));
}

TEST(TimingFile, FilesOfAnotherShapeAreRefusedNamingTheFirstBadLine)
{
    std::mt19937 random(40);
    QByteArray noise;
    for (int i = 0; i < 20000; ++i)
        noise += char(random() & 0xFF);
    using Kind = TimingFileProblem::Kind;
    const struct {
        const char *what;
        QByteArray bytes;
        TimingFormat format;
        Kind kind;
        int line;
        const char16_t *shown;
    } cases[] = {
        {"random bytes as Time Tronix", noise, TimingFormat::TimeTronix, Kind::NotTheFormat, 1, nullptr},
        {"random bytes as Alge", noise, TimingFormat::Alge, Kind::NotTheFormat, 1, nullptr},
        {"semicolons for tabs", "Heat 1;+0.5;now\nPlace;Lane;Time\n1;4;11.52\n", TimingFormat::TimeTronix,
         Kind::NotTheFormat, 3, u"1;4;11.52"},
        {"a line without tabs", "Heat\tw\nx\n1\t4\t11.52\njunk\n", TimingFormat::TimeTronix, Kind::NotTheFormat, 4,
         u"junk"},
        {"a time that is no time", "H\tw\nx\n1\t4\t11.5x\n", TimingFormat::TimeTronix, Kind::NotTheFormat, 3,
         u"1 4 11.5x"},
        {"a lane that is no number", "H\tw\nx\n1\tfour\t11.52\n", TimingFormat::TimeTronix, Kind::NotTheFormat, 3,
         nullptr},
        {"a control character inside a line",
         QByteArray("H\tw\nx\n1\t4\t11\x00"
                    "52\n",
                    16),
         TimingFormat::TimeTronix, Kind::NotTheFormat, 3, u"1 4 11 52"},
        {"an Alge time that is no time", "a\t00:10.52\t3\nb\t12:xx.00\t4\n", TimingFormat::Alge, Kind::NotTheFormat, 2,
         nullptr},
        {"an Alge line without fields", "a\t00:10.52\t3\n00:11.00\n", TimingFormat::Alge, Kind::NotTheFormat, 2,
         nullptr},
        {"an empty file", "", TimingFormat::TimeTronix, Kind::NoResults, 0, nullptr},
        {"a header cut short", "Heat 2\t+1.", TimingFormat::TimeTronix, Kind::NoResults, 0, nullptr},
        {"a header and headings only", "Heat 2\t+1.2\tnow\nPlace\tLane\tTime\n", TimingFormat::TimeTronix,
         Kind::NoResults, 0, nullptr},
        {"results without places", "H\tw\nx\n\t4\t11.52\n", TimingFormat::TimeTronix, Kind::NoResults, 0, nullptr},
        {"only short Alge times", "a\tDNF\t3\n", TimingFormat::Alge, Kind::NoResults, 0, nullptr},
        {"a line one character too long", "H\tw\n" + QByteArray(kTimingLineMaxChars + 1, 'h') + "\n1\t4\t11.00\n",
         TimingFormat::TimeTronix, Kind::LineTooLong, 2, nullptr},
    };
    for (const auto &c : cases) {
        TimingFileProblem problem;
        EXPECT_FALSE(parseTimingFile(c.bytes, c.format, &problem)) << c.what;
        EXPECT_EQ(problem.kind, c.kind) << c.what;
        EXPECT_EQ(problem.line, c.line) << c.what;
        if (c.shown) {
            EXPECT_EQ(problem.lineText, QString::fromUtf16(c.shown)) << c.what;
        }
        // The line is meant for display: cut to 60 characters at most, with tabs and control
        // characters shown as blanks.
        EXPECT_LE(problem.lineText.size(), 60) << c.what;
        for (QChar ch : problem.lineText)
            EXPECT_GE(ch.unicode(), 0x20) << c.what;
    }
}

TEST(TimingFile, HugeFilesAndLinesAreRefusedBeforeTheyAreReadWhole)
{
    QBuffer longLine;
    longLine.setData("Heat " + QByteArray(2 * 1024 * 1024, 'x') + "\nx\n1\t4\t11.00\n");
    longLine.open(QIODevice::ReadOnly);
    TimingFileProblem problem;
    EXPECT_FALSE(readTimingFile(longLine, TimingFormat::TimeTronix, &problem));
    EXPECT_EQ(problem.kind, TimingFileProblem::Kind::LineTooLong);
    EXPECT_EQ(problem.line, 1);
    // The line is 2 MiB long, so the position shows that reading stopped soon after the limit and
    // did not look for the end of the line.
    EXPECT_LT(longLine.pos(), 64 * 1024);

    QBuffer huge;
    huge.setData(QByteArray(kTimingFileMaxBytes + 1, '\t'));
    huge.open(QIODevice::ReadOnly);
    EXPECT_FALSE(readTimingFile(huge, TimingFormat::Alge, &problem));
    EXPECT_EQ(problem.kind, TimingFileProblem::Kind::TooLarge);
    // Refused by its size alone: nothing was read from the device.
    EXPECT_EQ(huge.pos(), 0);

    EXPECT_FALSE(readTimingFile(u"/nonexistent/file.txt"_qs, TimingFormat::TimeTronix, &problem));
    EXPECT_EQ(problem.kind, TimingFileProblem::Kind::CannotRead);
    EXPECT_FALSE(problem.detail.isEmpty());
}

} // namespace
} // namespace dovrin::meeting
