// Best performances: both selection methods with ties and the cut-off, one row per athlete, the
// filters, the cells and the heading lines per sex and age option.
#include "reports/tests/fixture.h"

#include "common/docs/printcontrol.h"
#include "reports/domain/bestperformances.h"
#include "reports/domain/reportrun.h"

using namespace dovrin;
using namespace dovrin::reports;
using namespace dovrin::reports::testing;

// A meeting with two teams and three athletes whose scores include a tie, a zero and a team that
// is not in the table. Entry numbers are the team times 1000 plus the athlete, so 2001 is athlete
// 1 of team 2.
class BestPerformancesTest : public ReportsTest {
protected:
    BestPerformancesTest()
    {
        {
            test::MeetingBuilder b(*m_meeting);
            b.team(1, u"Alfa"_qs, u"ALF"_qs).team(2, u"Bravo"_qs, u"BRA"_qs);
            b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 13);
            b.athlete(2, 1, u"Piet"_qs, u"Bos"_qs, u"S"_qs, 19);
            b.athlete(1, 2, u"Mia"_qs, u"Smit"_qs, u"M"_qs, 13);
            // Heat and final of one event both count.
            b.entry(1001, 101, 4, 12.5).entry(1001, 101, 0, 12.3).entry(2001, 103, 0, 6.5).entry(2001, 105, 0, 75.3);
            b.entry(1002, 102, 0, 14.0).entry(1002, 201, 0, 3725.4);
            b.entry(9001, 105, 0, 10.9); // team 9 is not in the team table
            b.commit();
        }
        // Entry number, event and level name the row. The first points value ranks it by default,
        // the last one when iaaf is set. Mia's event 201 has 0 and 900, so it is listed in one of
        // the two rankings only.
        score(1001, 101, 4, 850, 0, 700);
        score(1001, 101, 0, 850, 0, 800);
        score(2001, 103, 0, 900, 0, 750);
        score(2001, 105, 0, 840, 0, 600);
        score(1002, 102, 0, 500, 0, 0);
        score(1002, 201, 0, 0, 0, 900);
        score(9001, 105, 0, 950, 0, 950);
        // A second definition with Nommer 101 in the own catalogue: the first one holds.
        addDefinition(101, 42, u"M"_qs, 25, true);
        // Loaded after the scores and definitions are stored. m_entries is a copy, so a test that
        // changes the meeting has to load and read again before it calls cells().
        load(m_data);
        m_entries = readEntryRows(m_data);
    }
    // The defaults take both sexes, through the blank code, and ages 6 to 25, so a test names only
    // the filter it is about.
    std::vector<QStringList> cells(const BestOptions &o, QChar sex = u' ', int from = 6, int to = 25,
                                   Language l = Language::Afrikaans)
    {
        return bestPerformanceCells(m_data, collectBestPerformances(m_data, m_entries, o, m_filter, sex, from, to), l);
    }
    // The columns are 0 place, 1 name, 2 surname, 3 age label, 4 team, 5 event, 6 result and 7
    // points.
    static QStringList column(const std::vector<QStringList> &rows, int c)
    {
        QStringList out;
        for (const QStringList &r : rows)
            out << r[c];
        return out;
    }

    ReportData m_data;
    std::vector<EntryRow> m_entries;
    EventGroupFilter m_filter;
};

TEST_F(BestPerformancesTest, CountModeCutsAfterNWithSharedPlaces)
{
    BestOptions o;
    auto rows = cells(o);
    // 950 (no team row), 900, 850 heat, 850 final, 840, 500; Mia's 0 is never listed.
    EXPECT_EQ(column(rows, 7), (QStringList{u"950"_qs, u"900"_qs, u"850"_qs, u"850"_qs, u"840"_qs, u"500"_qs}));
    // The two rows on 850 share place 3, and the next place is 5 because places count the rows
    // ahead.
    EXPECT_EQ(column(rows, 0), (QStringList{u" 1"_qs, u" 2"_qs, u" 3"_qs, u" 3"_qs, u" 5"_qs, u" 6"_qs}));
    o.limitText = u"3"_qs; // the tie at the cut-off is not extended
    EXPECT_EQ(cells(o).size(), 3u);
    // Zero, a negative number and text without a number all list nothing, rather than falling back
    // to a default.
    for (const QString &n : {u"0"_qs, u"-4"_qs, u"abc"_qs}) {
        o.limitText = n;
        EXPECT_TRUE(cells(o).empty()) << n.toStdString();
    }
    // A fraction is cut off, not rounded: 2.9 lists two rows.
    o.limitText = u"2.9"_qs;
    EXPECT_EQ(cells(o).size(), 2u);
}

TEST_F(BestPerformancesTest, ThresholdModeKeepsRowsAtOrAboveTheLimit)
{
    BestOptions o;
    o.threshold = true;
    o.limitText = u"900"_qs;
    // The limit itself is included: 900 stays and 850 goes.
    EXPECT_EQ(column(cells(o), 7), (QStringList{u"950"_qs, u"900"_qs}));
    o.limitText = u"1000"_qs;
    EXPECT_TRUE(cells(o).empty());
    o.limitText = u"0"_qs;
    // Seven rows were scored, but the one with 0 points stays out even at a limit of 0.
    EXPECT_EQ(cells(o).size(), 6u);
    o.iaaf = true; // ranks by Tvw: Mia's own event leads
    o.limitText = u"900"_qs;
    // By the last points value 950 without a name comes first and Mia's 900 second, while Piet's
    // 750 falls below the limit.
    EXPECT_EQ(column(cells(o), 1), (QStringList{QString(), u"Mia"_qs}));
}

TEST_F(BestPerformancesTest, BestOnlyKeepsOneRowPerAthleteTheFirstOnEqualPoints)
{
    BestOptions o;
    o.bestOnly = true;
    const auto rows = cells(o);
    // Piet's 840 and Jan's second 850 drop out. The entry of the unknown team still takes a row of
    // its own, with an empty name.
    EXPECT_EQ(column(rows, 1), (QStringList{QString(), u"Piet"_qs, u"Jan"_qs, u"Mia"_qs}));
    // Jan's heat and final tie on 850: the row read first (the heat) stays.
    EXPECT_EQ(rows[2][6], u"12.50"_qs);
}

TEST_F(BestPerformancesTest, SexAgeTeamAndEventGroupFilters)
{
    BestOptions o;
    // This also shows which definition of event 101 holds: the second one is for M, so Jan's rows
    // would appear here if it were used.
    EXPECT_EQ(column(cells(o, u'M'), 1), (QStringList{u"Mia"_qs}));
    // Ages 13 to 18 leave out Piet, whose long jump is an event for age 19, and keep both of Jan's
    // rows.
    EXPECT_EQ(column(cells(o, u'S', 13, 18), 1), (QStringList{u"Jan"_qs, u"Jan"_qs}));
    // Teams by name; an entry whose team is missing is left out.
    o.allTeams = false;
    // Ticks go by position in the team list: Alfa is off and Bravo is on.
    o.teams = {false, true};
    EXPECT_EQ(column(cells(o), 1), (QStringList{u"Piet"_qs, u"Piet"_qs}));
    o.allTeams = true;
    o.allEvents = false;
    std::array<bool, kEventGroups> ticked{};
    ticked[11] = true; // "Verspring": type 42
    QStringList captions;
    // The captions come from offset 60, the block of event groups that the heading test below
    // ticks through options.eventGroups. One is collected for each group, so that index 11 means
    // the same group in both lists.
    for (int k = 0; k < kEventGroups; ++k)
        captions << eventGroupCaption(60, k, Language::Afrikaans);
    applyEventGroupFilter(m_filter, ticked, captions);
    EXPECT_EQ(column(cells(o), 5), (QStringList{u"Verspring"_qs}));
}

TEST_F(BestPerformancesTest, CellsNameAthleteAgeTeamEventAndResult)
{
    BestOptions o;
    const auto af = cells(o);
    // Without a team row the name, surname and team cells are empty, but age label, event, result
    // and points are still filled.
    EXPECT_EQ(af[0],
              (QStringList{u" 1"_qs, QString(), QString(), u"Mans"_qs, QString(), u"100m"_qs, u"10.90"_qs, u"950"_qs}));
    EXPECT_EQ(
        af[1],
        (QStringList{u" 2"_qs, u"Piet"_qs, u"Bos"_qs, u"M- 19"_qs, u"BRA"_qs, u"Verspring"_qs, u"6.50"_qs, u"900"_qs}));
    // 75.3 seconds is 1 minute and 15.3 seconds. Row 4 is Piet's 840, behind the two rows on 850.
    EXPECT_EQ(af[4][6], u"1:15.30"_qs);
    o.threshold = true;
    o.iaaf = true;
    o.limitText = u"850"_qs;
    const auto en = cells(o, u'M', 6, 25, Language::English);
    ASSERT_EQ(en.size(), 1u);
    EXPECT_EQ(en[0][3], u"G- 13"_qs);
    EXPECT_EQ(en[0][5], u"Weight"_qs);
    // 3725.4 is 3600 + 120 + 5.4, hence one hour, two minutes and 5.40 seconds.
    EXPECT_EQ(en[0][6], u"1:02:05.40"_qs);
    EXPECT_TRUE(column(cells(BestOptions{}, u'S', 6, 25, Language::English), 3).contains(u"B- 13"_qs));
}

// A woman's event of a senior age is named by her age in the report's language: "V-" or "W-".
TEST_F(BestPerformancesTest, ASeniorWomansEventIsNamedByItsAgeInEachLanguage)
{
    test::MeetingBuilder(*m_meeting).entry(1002, 104, 0, 5.1).commit();
    score(1002, 104, 0, 880, 0, 0);
    load(m_data);
    m_entries = readEntryRows(m_data);
    const struct {
        Language l;
        const char16_t *label;
    } cases[] = {{Language::Afrikaans, u"V- 19"}, {Language::English, u"W- 19"}};
    // Mia's other event is listed too, so the label is looked for among all rows instead of at a
    // fixed place.
    for (const auto &c : cases)
        EXPECT_TRUE(column(cells(BestOptions{}, u'M', 6, 25, c.l), 3).contains(QString::fromUtf16(c.label)))
            << column(cells(BestOptions{}, u'M', 6, 25, c.l), 3).join(u", ").toStdString();
}

TEST_F(BestPerformancesTest, AWomanOfTheOpenAgeIsNamedSoAndAnEventWithoutDefinitionIsLeftOut)
{
    // Event 999 has no definition. Its 995 points would put it first, so the 990 at the top proves
    // that it was left out.
    test::MeetingBuilder(*m_meeting).entry(1002, 106, 0, 12.9).entry(1002, 999, 0, 10.0).commit();
    score(1002, 106, 0, 990, 0, 0);
    score(1002, 999, 0, 995, 0, 0);
    load(m_data);
    m_entries = readEntryRows(m_data);
    const auto af = cells(BestOptions{});
    EXPECT_EQ(column(af, 7).first(2), (QStringList{u"990"_qs, u"950"_qs}));
    EXPECT_EQ(af[0][3], u"Vroue"_qs);
    EXPECT_EQ(cells(BestOptions{}, u' ', 6, 25, Language::English)[0][3], u"Women"_qs);
    // Whatever ages the range takes in, the event without a definition stays out.
    EXPECT_EQ(column(cells(BestOptions{}, u' ', 0, 25), 7).first(2), (QStringList{u"990"_qs, u"950"_qs}));
}

TEST_F(BestPerformancesTest, AFractionInTheEntryNumberNamesNoAthlete)
{
    // Only Piet's long jump gets the fraction. His other row keeps 2001, and the order by points
    // does not change, so the row is still at index 1.
    m_meeting->exec(u"UPDATE AtlD37 SET Nommer = 2001.5 WHERE Tnom = 103"_qs);
    load(m_data);
    m_entries = readEntryRows(m_data);
    const auto rows = cells(BestOptions{});
    ASSERT_EQ(rows[1][7], u"900"_qs);
    EXPECT_EQ(rows[1][1], QString());
    EXPECT_EQ(rows[1][4], u"BRA"_qs); // the team still counts
}

TEST_F(BestPerformancesTest, HeadingLinesPerSexAndAgeOption)
{
    // Two age groups replace the stored ones: 13 alone, which prints a single age, and 14 to 19,
    // which prints a range.
    m_meeting->exec(u"DELETE FROM AtlD14"_qs);
    m_meeting->exec(u"INSERT INTO AtlD14 (Onder, bo) VALUES (13, 13)"_qs);
    m_meeting->exec(u"INSERT INTO AtlD14 (Onder, bo) VALUES (14, 19)"_qs);
    m_meeting->exec(u"UPDATE AtlD00 SET Agp = 5"_qs);
    // A fresh ReportData is loaded after the SQL changes, so the run sees the new groups.
    ReportData data;
    load(data);
    ReportOptions options = startOptions(Language::Afrikaans);
    options.best.ages[1] = true;
    options.best.bestOnly = true;
    RunState state;
    state.ReportSex = u'M';
    state.AgeMode = 1;
    const QString text = printed(printBestPerformancesByAgeGroup, data, options, state)->dump();
    // The title appears once for the whole run, while the line on the best event and the table
    // header come once per group.
    EXPECT_EQ(text.count(u"Beste prestasies (Vroulik)"_qs), 1);
    EXPECT_TRUE(text.contains(u"Alle vroulike atlete"_qs));
    EXPECT_TRUE(text.contains(u"Ouderdom  13\n"_qs));
    EXPECT_TRUE(text.contains(u"Ouderdomme: Van  14 tot  19"_qs));
    EXPECT_EQ(text.count(u"Slegs die beste item van elke atleet word gebruik."_qs),
              2); // two groups: Agp stops at the last row
    EXPECT_EQ(text.count(u"Naam | Van | Oud | Span | Item | Uitslag | Tabel"_qs), 2);
}

TEST_F(BestPerformancesTest, HeadingLinesNameTheLimitTheEventGroupsAndTheChosenTeams)
{
    // Names of 23 and 27 letters fill the first team line to exactly 60.
    test::MeetingBuilder(*m_meeting)
        .team(3, u"Noordelike Atletiekklub"_qs, u"NAK"_qs)
        .team(4, u"Suidelike Atletiekklub Suid"_qs, u"SAK"_qs)
        .team(5, u"Wes"_qs, u"WES"_qs)
        .team(6, u"Zulu"_qs, u"ZUL"_qs);
    ReportData data;
    load(data);
    ReportOptions options = startOptions(Language::Afrikaans);
    options.best.limit = 1;
    options.best.limitText = u"850"_qs;
    options.best.allEvents = false;
    options.best.allTeams = false;
    // Five ticks for six teams: Bravo is off, and Zulu at position 5 has no tick at all. Both must
    // be missing from the printed list.
    options.teamSelection[5] = {true, false, true, true, true}; // by name: Zulu lies past the list
    options.eventGroups.fill(false);
    options.eventGroups[60 + 0] = true;
    options.eventGroups[60 + 11] = true;
    RunState state;
    state.ReportSex = u'S';
    QStringList captions;
    for (int k = 0; k < kEventGroups; ++k)
        captions << eventGroupCaption(60, k, Language::Afrikaans);
    // The report prints the group lines held in the state, so the test fills the filter itself
    // before the run.
    applyEventGroupFilter(state.filter, options.block(60), captions);
    const QString text = printed(printBestPerformancesByAgeGroup, data, options, state)->dump();
    EXPECT_TRUE(text.contains(u"Prestasies beter as 850 TVW Punte\n"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Items in ag geneem:\n60 tot 100m, Verspring\n"_qs));
    EXPECT_FALSE(text.contains(u"Alle items"_qs));
    EXPECT_TRUE(text.contains(u"Spanne ingesluit:\nAlfa ; Noordelike Atletiekklub ; Suidelike Atletiekklub Suid ; \n"
                              "Wes ; \n"_qs))
        << text.toStdString();
    EXPECT_FALSE(text.contains(u"Bravo"_qs));
    EXPECT_FALSE(text.contains(u"Zulu"_qs));

    // With the same method and filters, the other table changes only the name of the points in the
    // limit line.
    options.best.table = 1;
    options.best.limitText = u"700"_qs;
    const QString english = printed(printBestPerformancesByAgeGroup, data, options, state, Language::English)->dump();
    EXPECT_TRUE(english.contains(u"Performances better than 700 IAAF Points\n"_qs)) << english.toStdString();
    EXPECT_TRUE(english.contains(u"Events used:\n"_qs));
    EXPECT_TRUE(english.contains(u"Teams included:\n"_qs));
}

TEST_F(BestPerformancesTest, TheEnglishReportSpeaksEnglishThroughout)
{
    ReportData data;
    load(data);
    ReportOptions options = startOptions(Language::English);
    options.best.allTeams = true;
    options.best.bestOnly = true;
    const std::tuple<QChar, const char16_t *, const char16_t *> sexes[] = {
        {u'S', u"All male athletes", u"Best performances (Male)"},
        {u'M', u"All female athletes", u"Best performances (female)"}};
    for (const auto &[sex, line, title] : sexes) {
        // A new state for each sex keeps the second run free of what the first one left in it.
        RunState state;
        state.ReportSex = sex;
        const QString text = printed(printBestPerformancesByAgeGroup, data, options, state, Language::English)->dump();
        EXPECT_TRUE(text.contains(QString::fromUtf16(line))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromUtf16(title)));
        EXPECT_TRUE(text.contains(u"All teams included"_qs));
        EXPECT_TRUE(text.contains(u"Only one event (best) per athlete was used."_qs));
        // Looks for two Afrikaans words that the English lines do not contain; "All" alone does
        // not match "Alle".
        EXPECT_FALSE(text.contains(u"Alle"_qs));
        EXPECT_FALSE(text.contains(u"Beste"_qs));
    }
}

TEST(BestPerformancesPage, ActivationResetsTheLimitToTheChosenMethodsDefault)
{
    // The count method resets to 20 with either table, while the threshold depends on the table:
    // 900 or 750. The typed 812 equals none of these, so a limit that was not reset would show.
    const struct {
        int method, table;
        const char16_t *limit;
    } cases[] = {{0, 0, u"20"}, {0, 1, u"20"}, {1, 0, u"900"}, {1, 1, u"750"}};
    for (const auto &c : cases) {
        ReportOptions o = startOptions(Language::Afrikaans);
        o.best.limit = c.method;
        o.best.table = c.table;
        o.best.limitText = u"812"_qs;
        applyActivationValues(o, ReportSettings{}, 0, 0);
        EXPECT_EQ(o.best.limitText, QString::fromUtf16(c.limit)) << c.method << c.table;
    }
}
