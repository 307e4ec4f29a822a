/*
 * Checks the athlete history report from results to printed pages. Athletes and their results are
 * flattened into lines of ten texts, which are then sorted, cut by date or by athlete, and laid
 * out through a list of fields that decides which columns show and in what order. The lines carry
 * state from one step to the next: with name repetition off, only the first line of an athlete's
 * run is named, so a removal must leave the names on whatever line now comes first. The printing
 * tests read the pages back as text.
 */
#include "common/docs/document.h"
#include "utilities/domain/historyreport.h"

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::utilities;

namespace {
// Names, event and date vary, the other six texts are fixed. Text 5 is the birth date and text 6
// the date of the result, which is the one that sorting and filtering go by.
ReportLine line(const QString &van, const QString &naam, const QString &item, const QString &date)
{
    return {van, naam, item, u"1"_qs, u"12.00"_qs, u"01/01/2010"_qs, date, u"0"_qs, u"Skole"_qs, u"A"_qs};
}
// Cuts each line down to name, event and date, so one comparison shows both the order and the
// blanked names: a blanked line reads "/100m/2024/01/05".
QStringList names(const HistoryReport &r)
{
    QStringList out;
    for (const ReportLine &l : r.lines)
        out << l[0] + u'/' + l[2] + u'/' + l[6];
    return out;
}
} // namespace

TEST(HistoryReportLines, BuildCopiesResultsSortsAndFindsTheEarliestDate)
{
    HistoryReport r;
    QString begin, end;
    r.buildHistoryReport({{u"Smit"_qs,
                           u"Jan"_qs,
                           u"01/01/2010"_qs,
                           {{u"Verspring"_qs, u"5.10"_qs, u"2"_qs, u"2023/03/14"_qs, u"Skole"_qs, u"410"_qs, u"ALF"_qs},
                            {u"100m"_qs, u"12.50"_qs, u"1"_qs, u"2030/01/01"_qs, u"Later"_qs, u"0"_qs, u"ALF"_qs}}},
                          {u"Adams"_qs, u"Ann"_qs, u"02/02/2011"_qs, {}}},
                         QDate(2024, 3, 15), &begin, &end);
    // Adams has no results and so gives no line; both lines are Smit's.
    ASSERT_EQ(r.lines.size(), 2u);
    // The texts change places on the way: the result holds "5.10" before "2" and "Skole" before
    // "410", the line has them the other way round, and the athlete's birth date goes in ahead of
    // the result's date.
    EXPECT_EQ(r.lines[1],
              (ReportLine{u"Smit"_qs, u"Jan"_qs, u"Verspring"_qs, u"2"_qs, u"5.10"_qs, u"01/01/2010"_qs,
                          u"2023/03/14"_qs, u"410"_qs, u"Skole"_qs, u"ALF"_qs}));
    EXPECT_EQ(r.lines[0][2], u"100m"_qs); // event order
    EXPECT_EQ(begin, u"2023/03/14"_qs); // a date after today never becomes the earliest
    EXPECT_EQ(end, u"2024/03/15"_qs);
}

TEST(HistoryReportLines, OrdersFilterAndNameBlanking)
{
    HistoryReport r;
    r.lines = {line(u"smit"_qs, u"Jan"_qs, u"Verspring"_qs, u"2023/03/14"_qs),
               line(u"Adams"_qs, u"Ann"_qs, u"100m"_qs, u"2022/01/01"_qs),
               line(u"Smit"_qs, u"Jan"_qs, u"100m"_qs, u"2024/01/05"_qs),
               line(u"Smit"_qs, u"Jan"_qs, u"100m"_qs, u"2021/06/30"_qs)};
    // Names come before dates, and case does not count: Adams leads with 2022 although one Smit
    // line is from 2021, and "smit" falls between two "Smit" lines by its 2023 date.
    r.dateOrder();
    EXPECT_EQ(names(r),
              (QStringList{u"Adams/100m/2022/01/01"_qs, u"Smit/100m/2021/06/30"_qs, u"smit/Verspring/2023/03/14"_qs,
                           u"Smit/100m/2024/01/05"_qs}));
    r.itemOrder();
    EXPECT_EQ(names(r).mid(1),
              (QStringList{u"Smit/100m/2021/06/30"_qs, u"Smit/100m/2024/01/05"_qs, u"smit/Verspring/2023/03/14"_qs}));

    // Spells the last line like the two above it, so that the three are one run however the
    // blanking compares case.
    r.lines[3][0] = u"Smit"_qs;
    r.setRepeatNames(false);
    EXPECT_EQ(names(r),
              (QStringList{u"Adams/100m/2022/01/01"_qs, u"Smit/100m/2021/06/30"_qs, u"/100m/2024/01/05"_qs,
                           u"/Verspring/2023/03/14"_qs}));
    // The first line of a run goes: the next takes the names.
    r.removeLine(1);
    EXPECT_EQ(names(r),
              (QStringList{u"Adams/100m/2022/01/01"_qs, u"Smit/100m/2024/01/05"_qs, u"/Verspring/2023/03/14"_qs}));
    // Dates are read by position: a one-digit month reads as day 0.
    r.applyDates(u"2023/01/01"_qs, u"2023/12/31"_qs);
    // Adams (2022) and the named Smit line (2024) both fall outside 2023, so the blank line that
    // is left takes the names in its turn.
    EXPECT_EQ(names(r), QStringList{u"Smit/Verspring/2023/03/14"_qs});
    // In yyyy/mm/dd the day starts at the ninth character, and 2019/3/5 has only eight.
    EXPECT_EQ(ReportDate::read(u"2019/3/5"_qs), (ReportDate{2019, 3, 0}));
    r.setRepeatNames(true);
    r.applyDates(u"2023/01/01"_qs, u""_qs); // "To" empty: every line with a year goes
    EXPECT_TRUE(r.lines.empty());
}

// The dates the page fills in after a read are the first result's and today's: applied as they stand
// they keep every line, and a line on either day stays when the official narrows them.
TEST(HistoryReportLines, TheDatesKeepTheLinesOnBothDays)
{
    const std::vector<ReportAthlete> jan{
        {u"Smit"_qs,
         u"Jan"_qs,
         u"01/01/2010"_qs,
         {{u"Verspring"_qs, u"5.10"_qs, u"2"_qs, u"2023/03/14"_qs, u"Skole"_qs, u"410"_qs, u"ALF"_qs},
          {u"100m"_qs, u"12.50"_qs, u"1"_qs, u"2024/03/15"_qs, u"Vandag"_qs, u"0"_qs, u"ALF"_qs},
          {u"200m"_qs, u"25.10"_qs, u"3"_qs, u"2023/09/01"_qs, u"Liga"_qs, u"0"_qs, u"ALF"_qs}}}};
    const QDate today(2024, 3, 15);
    const auto kept = [](const HistoryReport &r) {
        QStringList events;
        for (const ReportLine &l : r.lines)
            events << l[2];
        return events;
    };
    HistoryReport r;
    QString begin, end;
    r.buildHistoryReport(jan, today, &begin, &end);
    // The bounds are now 2023/03/14 and 2024/03/15, each the day of a result, so a bound that shut
    // out its own day would lose a line here.
    r.applyDates(begin, end);
    EXPECT_EQ(kept(r), (QStringList{u"100m"_qs, u"200m"_qs, u"Verspring"_qs}));

    // The ranges close in by a day: a start on 2023/03/15 drops Verspring of the 14th, the single
    // day 2023/09/01 still holds 200m, and 2023/09/02 to 2024/03/14 just misses a result at either
    // end.
    struct Case {
        const char16_t *from, *to;
        QStringList kept;
    } cases[] = {
        {u"2023/03/14", u"2023/09/01", {u"200m"_qs, u"Verspring"_qs}},
        {u"2023/03/15", u"2024/03/15", {u"100m"_qs, u"200m"_qs}},
        {u"2023/09/01", u"2023/09/01", {u"200m"_qs}},
        {u"2023/09/02", u"2024/03/14", {}},
    };
    for (const Case &c : cases) {
        // applyDates removes lines for good, so each case builds them afresh. The build replaces
        // the lines already there and accepts null when the two dates are not wanted.
        r.buildHistoryReport(jan, today, nullptr, nullptr);
        r.applyDates(QString::fromUtf16(c.from), QString::fromUtf16(c.to));
        EXPECT_EQ(kept(r), c.kept) << QString::fromUtf16(c.from).toStdString();
    }
}

TEST(HistoryReportLines, RemoveAthleteTakesTheLineAndTheRestOfItsRun)
{
    // Row 1 is the second of three Botha lines. With repetition off, rows 1 and 2 have blank
    // names, yet the outcome must be the same: "1" above stays, "2" and "3" go, and Cele ends the
    // run.
    for (bool repeat : {true, false}) {
        HistoryReport r;
        r.lines = {line(u"Botha"_qs, u"A"_qs, u"1"_qs, {}), line(u"Botha"_qs, u"A"_qs, u"2"_qs, {}),
                   line(u"Botha"_qs, u"A"_qs, u"3"_qs, {}), line(u"Cele"_qs, u"B"_qs, u"4"_qs, {})};
        r.setRepeatNames(repeat);
        r.removeAthlete(1);
        ASSERT_EQ(r.lines.size(), 2u) << repeat;
        EXPECT_EQ(r.lines[0][2], u"1"_qs);
        EXPECT_EQ(r.lines[1][0], u"Cele"_qs);
    }
}

TEST(HistoryReportFields, SortHidesUnusedFieldsAndTheLayoutFollows)
{
    ReportFields f = defaultReportFields(Language::Afrikaans);
    ReportLayout all = reportLayout(f, Language::Afrikaans);
    EXPECT_EQ(all.format, u"<3cm|<3cm|<2.1cm|<2.1cm|<3.5cm|>2.1cm|^1cm|>1.1cm|<4.5cm|<1.6cm"_qs);
    EXPECT_NEAR(all.totalCm, 24.0, 1e-9);
    // Indexes count from 0 and k from 1: f[1] is field 2, f[4] field 5 and f[7] field 8.
    f[1].use = u"Nee"_qs;
    f[4].position = 0; // the event first
    f[7].position = 100; // a hand-typed 100 hides the field even in use
    sortReportFields(f, Language::Afrikaans);
    // A hidden field is noted as a negative number, so -2 and -8 show both that the fields are
    // hidden and that they went to the end.
    std::vector<int> order;
    for (const ReportField &x : f)
        order.push_back(x.visible ? x.k : -x.k);
    EXPECT_EQ(order, (std::vector<int>{5, 1, 3, 4, 6, 7, 9, 10, -2, -8}));
    // Sorting also numbers the positions anew: the event's 0 becomes 1, and the 100 of hidden
    // field 8 becomes 0.
    EXPECT_EQ(f[0].position, 1);
    EXPECT_EQ(f[9].position, 0);
    const ReportLayout some = reportLayout(f, Language::English);
    EXPECT_EQ(some.headings.first(), u"Event"_qs);
    // Columns hold indexes into a ReportLine, not field numbers: field 5, the event, is text 2 of
    // the line.
    EXPECT_EQ(some.columns.front(), 2);
}

TEST(HistoryReportDocument, OneTableOrOnePagePerAthleteAndOrientationByWidth)
{
    // The second line has blank names and so belongs to Botha: with a page per athlete it must
    // land on the first page, not on one of its own.
    std::vector<ReportLine> lines = {line(u"Botha"_qs, u"A"_qs, u"100m"_qs, u"2023/01/01"_qs),
                                     line(u""_qs, u""_qs, u"Verspring"_qs, u"2023/01/01"_qs),
                                     line(u"Cele"_qs, u"B"_qs, u"100m"_qs, u"2023/01/01"_qs)};
    const QDateTime now(QDate(2024, 3, 15), QTime(9, 5));
    docs::PrintControl printer;
    ReportFields f = defaultReportFields(Language::Afrikaans);
    ASSERT_TRUE(printAthleteHistory(printer, lines, f, false, Language::Afrikaans, QString(), now));
    EXPECT_EQ(printer.document()->pageCount(), 1);
    EXPECT_EQ(printer.document()->orientation, docs::Orientation::Landscape);
    const QString page = printer.document()->pageText(0);
    EXPECT_TRUE(page.contains(u"KV Vizedevu                  Datum: 15/03/2024   09:05"_qs));
    EXPECT_TRUE(page.contains(u"Atleet geskiedenis"_qs));
    EXPECT_TRUE(page.contains(u"Van | Naam | G Datum"_qs));

    f = defaultReportFields(Language::English);
    for (int i = 0; i < 3; ++i)
        f[size_t(i)].visible = false; // separate pages: the names go into the titles
    ASSERT_TRUE(printAthleteHistory(printer, lines, f, true, Language::English, QString(), now));
    ASSERT_EQ(printer.document()->pageCount(), 2);
    // The three hidden columns took 3 + 3 + 2.1 cm of the 24.0, and the rest fits an upright page.
    EXPECT_EQ(printer.document()->orientation, docs::Orientation::Portrait); // 15.9 cm
    EXPECT_TRUE(printer.document()->pageText(0).contains(u"Athlete history for: Botha, A (01/01/2010)"_qs));
    EXPECT_TRUE(printer.document()->pageText(0).contains(u"Verspring"_qs));
    EXPECT_TRUE(printer.document()->pageText(1).contains(u"Athlete history for: Cele, B"_qs));

    // With no visible field there is nothing to lay out, and printing answers false.
    for (ReportField &x : f)
        x.visible = false;
    EXPECT_FALSE(printAthleteHistory(printer, lines, f, false, Language::English, QString(), now));
}
