/*
 * Checks how printTimesList() lists a range of places. Each test prints into a temporary program
 * folder with a fixed date, then reads the text of page 0, the exported file or the returned
 * range. The returned range is the proposal for the next batch, so one test feeds it back into a
 * second call. Only places that exist may appear as rows, whatever range was typed.
 */
#include "crosscountry/domain/timeslist.h"
#include "common/testing/doclines.h"
#include "common/testing/fixtures.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::crosscountry;

namespace {

// Place i gets the time 00:(10 + i):00, so a row in the printed text can be told from its
// neighbours: place 21 has 00:31:00. Up to n = 49 the minutes stay below 60.
QVector<LinkPlaceRow> places(int n)
{
    QVector<LinkPlaceRow> out;
    for (int i = 1; i <= n; ++i)
        out.append({QString::number(i), u"00:%1:00"_qs.arg(10 + i), {}, {}, {}});
    return out;
}

} // namespace

TEST(TimesList, TitleRangeLineRowsAndTheNextBatch)
{
    test::TempProgramFolder folder;
    docs::PrintControl printer;
    docs::ExportResult exported;
    const TimesRange next = printTimesList(printer, places(40), {21, 23}, {u"1/5/2026"_qs, u"Landloop"_qs, u"Bloem"_qs},
                                           folder.path(), QDate(2026, 5, 1), Language::Afrikaans, {}, &exported);
    const QString text = printer.document()->pageText(0);
    EXPECT_TRUE(text.contains(u"Landloop - Bloem - 1/5/2026"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Tye reeds in: Vanaf  21 tot  23"_qs)) << text.toStdString();
    EXPECT_TRUE(test::flowLines(*printer.document()).contains(u"Tye reeds in: Vanaf  21 tot  23"_qs));
    EXPECT_TRUE(text.contains(u"Pos | Tyd\n21 | 00:31:00\n22 | 00:32:00\n23 | 00:33:00"_qs)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"00:34:00"_qs));
    EXPECT_TRUE(text.endsWith(u"\nDovrin Sport - 2026-05-01"_qs)) << text.toStdString();
    EXPECT_TRUE(exported.ok());
    EXPECT_TRUE(QFile::exists(folder.file(u"Tyd.doc"_qs))); // in the program folder
    EXPECT_TRUE(printer.exportFile().isEmpty());
    // The next batch starts after the last place printed and runs to the last of the 40 places.
    EXPECT_EQ(next.from, 24);
    EXPECT_EQ(next.to, 40);
}

TEST(TimesList, OnePlacePrintsAnEmptyOrReversedRangeDoesNothingAndRowsBeyondAreSkipped)
{
    test::TempProgramFolder folder;
    docs::PrintControl printer;
    TimesRange next =
        printTimesList(printer, places(5), {5, 5}, {}, folder.path(), QDate(2026, 5, 1), Language::English);
    ASSERT_TRUE(printer.document());
    EXPECT_TRUE(printer.document()->pageText(0).contains(u"Pos | Time\n5 | 00:15:00"_qs));
    EXPECT_TRUE(QFile::exists(folder.file(u"Time.doc"_qs)));
    EXPECT_EQ(next.from, 6);
    EXPECT_EQ(next.to, 5);

    // The range is now 6 to 5, as place 5 was the last: nothing is printed, and the range comes
    // back with the same start.
    docs::PrintControl idle;
    next = printTimesList(idle, places(5), next, {}, folder.path(), QDate(2026, 5, 1), Language::English);
    EXPECT_FALSE(idle.document());
    EXPECT_EQ(next.from, 6);

    // Only two places exist, yet the range line still names the typed bounds 1 and 9.
    docs::PrintControl beyond;
    printTimesList(beyond, places(2), {1, 9}, {}, folder.path(), QDate(2026, 5, 1), Language::English);
    EXPECT_TRUE(beyond.document()->pageText(0).contains(u"Times registered: From  1 to  9"_qs));
}

TEST(TimesList, TypedRangeFarOutsideThePlacesListsOnlyThePlacesAtOnce)
{
    test::TempProgramFolder folder;
    // Fractions keep their step; huge or negative bounds must not walk the empty steps one by one.
    const struct {
        // From 1.5 the steps are 1.5, 2.5 and 3.5, listing places 1, 2 and 3. From -2.5 a step
        // lands on 1.5, which lists place 1; the next, 2.5, is past the end 2, so place 2 must be
        // absent.
        TimesRange range;
        const char16_t *rows, *absent;
    } cases[] = {
        {{-1e15, 1e15}, u"Pos | Time\n1 | 00:11:00\n2 | 00:12:00\n3 | 00:13:00", u"0 | "},
        {{-2.5, 2}, u"Pos | Time\n1 | 00:11:00\n", u"2 | 00:12:00"},
        {{1.5, 1e12}, u"Pos | Time\n1 | 00:11:00\n2 | 00:12:00\n3 | 00:13:00", u"4 | "},
    };
    for (const auto &c : cases) {
        docs::PrintControl printer;
        printTimesList(printer, places(3), c.range, {}, folder.path(), QDate(2026, 5, 1), Language::English);
        ASSERT_TRUE(printer.document());
        const QString text = printer.document()->pageText(0);
        EXPECT_TRUE(text.contains(QString::fromUtf16(c.rows))) << text.toStdString();
        EXPECT_FALSE(text.contains(QString::fromUtf16(c.absent))) << text.toStdString();
    }
}
