/*
 * Checks the analysis of a programme and the records report, from counting entries to the saved
 * documents. Some tests build rows in memory and compare the computed cells, totals, order or
 * column layout; those on the shared fixture use a meeting database or a folder to write in. The
 * report tests read the printed pages back as text, so they cover page breaks and cell contents
 * together. Empty input is checked too: it must leave neither pages nor a file.
 */
#include "programme/tests/fixture.h"

#include "common/docs/document.h"
#include "common/docs/printcontrol.h"
#include "programme/domain/analysis.h"

#include <QFile>

using namespace dovrin;
using namespace dovrin::programme;
using namespace dovrin::programme::testing;

namespace {

// Cells not set here stay empty, and each row has the same time. The last argument is the number
// that ties a row to its records and entry counts.
ProgrammeGridRow progRow(const QString &no, const QString &sub, const QString &gender, const QString &age,
                         const QString &item, const QString &level, int tabverw)
{
    ProgrammeGridRow r(kProgCols);
    r[ColNo] = no;
    r[ColSub] = sub;
    r[ColTime] = u"09:00"_qs;
    r[ColGender] = gender;
    r[ColAge] = age;
    r[ColItem] = item;
    r[ColLevel] = level;
    r[ColTabVerw] = QString::number(tabverw);
    return r;
}

// Gender S and age 13 are fixed, so a test that needs another class changes the row afterwards.
RecordGridRow recRow(int tnom, const QString &text, const QString &naam = {}, const QString &van = {},
                     const QString &jaar = {})
{
    RecordGridRow r;
    r.item = u"100m"_qs;
    r.SM = u"S"_qs;
    r.Oud = 13;
    r.Tnom = tnom;
    r.recordText = text;
    r.Naam = naam;
    r.Van = van;
    r.Jaar = jaar;
    return r;
}

} // namespace

TEST_F(ProgrammeTest, EntryCountsAreOneGroupedReadPerTable)
{
    test::MeetingBuilder b(meeting());
    b.team(1, u"Noord"_qs, u"NRD"_qs);
    const long long a = b.athlete(1, 1, u"Jan"_qs, u"Bok"_qs, u"S"_qs, 13);
    const long long c = b.athlete(1, 2, u"Piet"_qs, u"Vos"_qs, u"S"_qs, 13);
    // Event 5 gets three entries, one of them athlete `a` again at level 4; event 7 gets one, and
    // relay event 9 gets two teams.
    b.entry(a, 5).entry(c, 5).entry(a, 5, 4).entry(c, 7).relay(1, 9).relay(2, 9);
    b.commit();
    const EntryCounts counts = readEntryCounts(meeting());
    EXPECT_EQ(counts.individual.value(5), 3); // all rounds together
    EXPECT_EQ(counts.individual.value(7), 1);
    EXPECT_EQ(counts.relay.value(9), 2);
    // Relay teams must not appear among the individual counts, even under the same event number.
    EXPECT_EQ(counts.individual.value(9), 0);

    // An event number stored as text, as a decimal comma leaves it, counts with that event's numbers.
    meeting().exec(u"UPDATE AtlD37 SET Tnom = '7,0' WHERE Nommer = ? AND Uvlak = 4"_qs, {a});
    const EntryCounts mixed = readEntryCounts(meeting());
    EXPECT_EQ(mixed.individual.value(5), 2);
    EXPECT_EQ(mixed.individual.value(7), 2);
}

TEST(Analysis, RowsCountsRecordsAndTotals)
{
    // The rows are out of order on purpose, and the last has an event number that no record row or
    // count knows.
    const ProgrammeRows prog = {
        progRow(u"2"_qs, u""_qs, u"Vroulik"_qs, u"13"_qs, u"800m"_qs, u"Finaal"_qs, 2),
        progRow(u"1"_qs, u"a"_qs, u"Manlik"_qs, u"12"_qs, u"100m"_qs, u"Uitdun"_qs, 1),
        progRow(u"3"_qs, u""_qs, u"Manlik"_qs, u"12"_qs, u"4x100m"_qs, u"Finaal"_qs, 9), // relay
        progRow(u"4"_qs, u""_qs, u"Manlik"_qs, u"25"_qs, u"Hoogspring"_qs, u"Finaal"_qs, 40), // no grid row
    };
    const std::vector<RecordGridRow> recs = {
        recRow(1, u"12.10"_qs, u"Jan"_qs, u"Bok"_qs, u"2019"_qs),
        recRow(1, u"11.00"_qs, u"Later"_qs, u"Row"_qs, u"2020"_qs), // only the first row of an event counts
        recRow(2, u""_qs), // event without a record
        recRow(9, u"48.50"_qs, u"Noord"_qs), // the relay's
    };
    EntryCounts counts;
    // Event 1 has 70 entries and event 2 has 50. The relay's 6 are kept apart so that the totals
    // can show they are left out.
    counts.individual = {{1, 70}, {2, 50}};
    counts.relay = {{9, 6}};
    const Analysis a = readAnalysisData(prog, recs, counts, 50, u"Rekord stel: Skool (S)"_qs);

    ASSERT_EQ(a.rows.size(), 4u);
    // sorted by event number
    EXPECT_EQ(analysisCells(a.rows[0]),
              (QStringList{u"1a"_qs, u"100m"_qs, u"U"_qs, u"09:00"_qs, u"M - 12"_qs, u"70"_qs, u"12.10"_qs,
                           u"Jan,Bok"_qs, u"2019"_qs}));
    // An event whose record is empty still gets the comma that joins name and surname, while an
    // event with no record row at all has three empty cells, as row 4 shows.
    EXPECT_EQ(
        analysisCells(a.rows[1]),
        (QStringList{u"2"_qs, u"800m"_qs, u"F"_qs, u"09:00"_qs, u"V - 13"_qs, u"50"_qs, u""_qs, u","_qs, u""_qs}));
    EXPECT_EQ(a.rows[2].entries, 6);
    EXPECT_EQ(analysisCells(a.rows[3]).mid(6), (QStringList{u""_qs, u""_qs, u""_qs}));
    EXPECT_EQ(a.itemCount, u"4"_qs);
    EXPECT_EQ(a.athleteCount, u"50"_qs);
    EXPECT_EQ(a.participantCount, u"120"_qs); // relay teams are not participants
    // 70 + 50 = 120 participants over 50 athletes gives 2.4.
    EXPECT_EQ(a.perAthlete, u"(2.4/Atleet)"_qs);
    // Events 1 and 9 have a record. The second row of event 1 and the empty text of event 2 add
    // nothing.
    EXPECT_EQ(a.recordCount, u"2"_qs);
    EXPECT_EQ(a.recordSetTitle, u"Rekord stel: Skool (S)"_qs);
}

TEST(Analysis, NoRecordsKeepsTheSetTitleAndNoAthletesLeavesTheAverageEmpty)
{
    Analysis before;
    before.recordSetTitle = u"Record set: Old (O)"_qs;
    const ProgrammeRows prog = {progRow(u"1"_qs, u""_qs, u"Male"_qs, u"12"_qs, u"100m"_qs, u"Final"_qs, 1)};
    // The earlier analysis is passed in last: with no records its title stays and the new one is
    // not taken. With 0 athletes there is no average to work out.
    const Analysis a = readAnalysisData(prog, {}, {}, 0, u"Record set: New (N)"_qs, before);
    EXPECT_EQ(a.recordCount, u"0"_qs);
    EXPECT_EQ(a.recordSetTitle, u"Record set: Old (O)"_qs);
    EXPECT_EQ(a.perAthlete, u""_qs);

    // An empty programme clears the rows but keeps the labels of the analysis passed in.
    const Analysis empty = readAnalysisData({}, {}, {}, 10, u"x"_qs, a);
    EXPECT_TRUE(empty.rows.empty());
    EXPECT_EQ(empty.itemCount, a.itemCount); // labels untouched
}

TEST(Analysis, OrdersByEventNumberOrByEntriesThenNumber)
{
    auto row = [](const QString &no, int entries) {
        AnalysisRow r;
        r.number = no;
        r.entries = entries;
        return r;
    };
    std::vector<AnalysisRow> rows = {row(u"10"_qs, 3), row(u"9b"_qs, 8), row(u"2"_qs, 3), row(u"9a"_qs, 1)};
    // Reads `rows` by reference, so each call shows the order left by the latest sort.
    auto numbers = [&] {
        QStringList out;
        for (const auto &r : rows)
            out << r.number;
        return out;
    };
    fillAnalysisGrid(rows, AnalysisOrder::Events);
    // Numbers sort by value and then by their letter; a plain text sort would put 10 before 2.
    EXPECT_EQ(numbers(), (QStringList{u"2"_qs, u"9a"_qs, u"9b"_qs, u"10"_qs}));
    // Entry counts rise 1, 3, 3, 8, and the two events with 3 entries follow their numbers, 2
    // before 10.
    fillAnalysisGrid(rows, AnalysisOrder::Number);
    EXPECT_EQ(numbers(), (QStringList{u"9a"_qs, u"2"_qs, u"10"_qs, u"9b"_qs})); // equal counts by number
}

TEST_F(ProgrammeTest, AnalysisReportPagesAndSummary)
{
    struct Case {
        int rows;
        QList<int> perPage; // data rows on each page
    };
    // The first page takes 50 rows and later ones 60, so 120 rows split into 50, 60 and 10.
    // Exactly 50 rows leave a second page with headings but no data.
    for (const Case &c : {Case{120, {50, 60, 10}}, Case{50, {50, 0}}, Case{3, {3}}}) {
        Analysis a;
        for (int i = 0; i < c.rows; ++i) {
            AnalysisRow r;
            r.number = u"E%1"_qs.arg(i);
            r.holder = u"A|B;C"_qs; // typed separators stay in their cell
            a.rows.push_back(r);
        }
        a.itemCount = QString::number(c.rows);
        a.recordSetTitle = u"Rekord stel: Skool (S)"_qs;
        docs::PrintControl printer;
        const auto result = printAnalysisReport(printer, a, m_folder.path(), 12, {}, Language::Afrikaans);
        EXPECT_TRUE(result.ok());
        EXPECT_TRUE(QFile::exists(m_folder.path() + u"/Analyze.doc"_qs));
        const auto doc = printer.document();
        // Stops the test on a wrong page count, because the loop below indexes `perPage` by page.
        ASSERT_EQ(doc->pageCount(), c.perPage.size()) << c.rows;
        int first = 0;
        for (int p = 0; p < doc->pageCount(); ++p) {
            const QString text = doc->pageText(p);
            EXPECT_EQ(text.count(u"A|B;C"_qs), c.perPage[p]) << c.rows << " page " << p;
            EXPECT_TRUE(text.contains(u"Nommer"_qs)) << "heading on page " << p;
            if (c.perPage[p] > 0) {
                EXPECT_TRUE(text.contains(u"E%1"_qs.arg(first))) << c.rows << " page " << p;
            }
            // Keeps the index of the next page's first row: 0, then 50, then 110 for the 120 rows.
            first += c.perPage[p];
        }
        const QString head = doc->pageText(0);
        EXPECT_TRUE(head.contains(u"Aantal items: %1"_qs.arg(c.rows)));
        EXPECT_TRUE(head.contains(u"Available Records: "_qs));
        EXPECT_TRUE(head.contains(u"Rekord stel: Skool (S)"_qs));
    }
}

TEST_F(ProgrammeTest, EmptyAnalysisBuildsNothing)
{
    docs::PrintControl printer;
    const auto result = printAnalysisReport(printer, {}, m_folder.path(), 12, {}, Language::English);
    EXPECT_TRUE(result.path.isEmpty());
    EXPECT_EQ(printer.pageCount(), 0);
    EXPECT_FALSE(QFile::exists(m_folder.path() + u"/Analyze.doc"_qs));
}

TEST(RecordsReport, ColumnsWidthAndOrientation)
{
    struct Case {
        QList<int> ticked;
        double width;
        QString heading;
    };
    // The last case gives the bare width of 5.1 for event and record alone. Against the first
    // case, the year adds 1.0 and the date 1.8.
    const Case cases[] = {
        {{RfName, RfSurname, RfGender, RfAge}, 12.5, u"Event|Name|Surname|Gen|Age|Record"_qs},
        {{RfName, RfSurname, RfGender, RfAge, RfYear}, 13.5, u"Event|Name|Surname|Gen|Age|Year|Record"_qs},
        {{RfName, RfSurname, RfGender, RfAge, RfDate}, 14.3, u"Event|Name|Surname|Gen|Age|Date|Record"_qs},
        {{0, 1, 2, 3, 4, 5, 6, 7}, 19.7, u"Event|Name|Surname|Gen|Age|Year|Date|Track|Team|Record"_qs},
        {{}, 5.1, u"Event|Record"_qs},
    };
    for (const Case &c : cases) {
        RecordsReportFields f;
        for (int b = 0; b < 8; ++b)
            f.ticked[b] = c.ticked.contains(b);
        const auto layout = recordsReportLayout(f, Language::English);
        EXPECT_NEAR(layout.width, c.width, 1e-9);
        EXPECT_EQ(layout.heading, c.heading);
        // Format and heading are separate texts split by the same sign, so a column added to one
        // and not the other would shift the table.
        EXPECT_EQ(layout.format.split(u'|').size(), c.heading.split(u'|').size());
    }
}

TEST_F(ProgrammeTest, RecordsReportPrintsRecordsOnly)
{
    RecordGridRow open = recRow(3, u"10.90"_qs, u"Sam"_qs, u"Ras"_qs, u"2001"_qs);
    open.SM = u"S"_qs;
    open.Oud = 25;
    open.item = u"100m open"_qs;
    // The middle row has no record text and must not be printed. The last has the open age, which
    // the report writes in its own way.
    const std::vector<RecordGridRow> recs = {recRow(1, u"12.10"_qs, u"Jan"_qs, u"Bok"_qs), recRow(2, u""_qs), open};
    RecordsReportFields f; // Name, Surname, Gender, Age
    docs::PrintControl printer;
    ASSERT_TRUE(
        printRecordsReport(printer, recs, f, u"Skool"_qs, u"S"_qs, m_folder.path(), 12, Language::Afrikaans).ok());
    EXPECT_EQ(printer.orientation(), docs::Orientation::Portrait);
    EXPECT_TRUE(QFile::exists(m_folder.path() + u"/Rekords.doc"_qs));
    const QString text = printer.document()->pageText(0);
    EXPECT_TRUE(text.contains(u"Record set: Skool (S)"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Item"_qs));
    EXPECT_EQ(text.count(u"Bok"_qs), 1);
    EXPECT_TRUE(text.contains(u"12.10"_qs));
    EXPECT_TRUE(text.contains(u"10.90"_qs));
    // the open age prints its gender letter and age 0; boys of 13 print S and 13
    EXPECT_TRUE(text.contains(u"100m open | Sam | Ras | M | 0 | 10.90"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"100m | Jan | Bok | S | 13 | 12.10"_qs)) << text.toStdString();

    // A second printer is used because the first already holds pages, and its page count must stay
    // 0.
    docs::PrintControl none;
    EXPECT_TRUE(
        printRecordsReport(none, {}, f, u"x"_qs, u"y"_qs, m_folder.path(), 12, Language::English).path.isEmpty());
    EXPECT_EQ(none.pageCount(), 0);
}
