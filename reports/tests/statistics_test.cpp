// The event statistics: the slot formula, the averages cut to two decimals, the counts and orders
// of the three statistics, and the printed heading block and sections.
#include "reports/tests/fixture.h"

#include "common/core/levels.h"
#include "common/docs/printcontrol.h"
#include "reports/domain/eventstatistics.h"
#include "reports/domain/reportrun.h"

using namespace dovrin;
using namespace dovrin::reports;
using namespace dovrin::reports::testing;

// Follows the event statistics from slot number to printed page. Two plain tests pin how a slot is
// decoded and how averages are cut; the rest share a small meeting that the fixture writes to the
// database. A test adds rows through entry() or SQL, calls load() so that m_data holds them, then
// asks lines() for collected and sorted lines or document() for the printed text. One figure keeps
// returning: the boys' 100m final has five entries, four of them placed, averaging (100 + 100 +
// 102 + 50) / 4 = 88.00.
TEST(StatisticsSlots, TheNumberSaysSexAgesEventsAndStatistic)
{
    // The cases fit a count from slot 24: twelve slots per sex (S, M, blank), in those six with
    // age groups before six without, then three for all events before three for selected ones,
    // then the statistic. Slot 42 is 18 = 12 + 6 past the start: M, no age groups, all events,
    // averages. Slot 59 is 35 = 24 + 6 + 3 + 2.
    const struct {
        int slot;
        QChar sex;
        bool ageGroups, selected;
        Statistic statistic;
    } cases[] = {
        {24, u'S', true, false, Statistic::Averages},      {30, u'S', false, false, Statistic::Averages},
        {42, u'M', false, false, Statistic::Averages},     {28, u'S', true, true, Statistic::AthletesPerEvent},
        {59, u' ', false, true, Statistic::TeamsPerEvent},
    };
    for (const auto &c : cases) {
        StatisticsSlot s;
        ASSERT_TRUE(statisticsSlot(c.slot, s)) << c.slot;
        EXPECT_EQ(s.sex, c.sex) << c.slot;
        EXPECT_EQ(s.ageGroups, c.ageGroups) << c.slot;
        EXPECT_EQ(s.selectedItems, c.selected) << c.slot;
        EXPECT_EQ(s.statistic, c.statistic) << c.slot;
    }
    StatisticsSlot s;
    // The range holds 3 x 2 x 2 x 3 = 36 slots, 24 to 59, so the neighbour on either side must be
    // refused.
    EXPECT_FALSE(statisticsSlot(23, s));
    EXPECT_FALSE(statisticsSlot(60, s));
}

TEST(StatisticsSlots, AveragesAreCutNotRounded)
{
    EXPECT_DOUBLE_EQ(truncatedAverage(4830, 8), 603.75);
    EXPECT_DOUBLE_EQ(truncatedAverage(1990, 3), 663.33);
    // 302 / 3 is 100.666..., which rounding would turn into 100.67.
    EXPECT_DOUBLE_EQ(truncatedAverage(302, 3), 100.66);
    EXPECT_DOUBLE_EQ(truncatedAverage(200, 3), 66.66);
    // With nothing to divide by, the average is 0.
    EXPECT_DOUBLE_EQ(truncatedAverage(500, 0), 0);
}

// m_data is filled by load(), so a test that changes m_meeting loads again before it collects or
// prints.
class StatisticsTest : public ReportsTest {
protected:
    StatisticsTest()
    {
        {
            // The inner block ends this builder before entry() makes builders of its own on the
            // same meeting.
            test::MeetingBuilder b(*m_meeting);
            b.team(1, u"Alfa"_qs, u"ALF"_qs).team(2, u"Bravo"_qs, u"BRA"_qs).team(5000, u"Groot"_qs, u"GRT"_qs);
            // The arguments are programme number, event and level: 0 is the final, 2 a semi-final,
            // 4 a heat. Event 102 has just a semi-final here, so its final entry below must give
            // no line.
            b.item(1, 101, 0).item(2, 103, 0).item(3, 101, 4).item(4, 102, 2);
        }
        // The boys' 100m final: team 1 three athletes (two placed), team 2 and team 5000 one each.
        entry(1001, 101, 0, 1, 100);
        entry(1002, 101, 0, 2, 100);
        entry(1003, 101, 0, 0, 0);
        entry(2001, 101, 0, 3, 102);
        // The thousands of an athlete's number give the team: 5000001 belongs to team 5000 as 1001
        // does to team 1.
        entry(5000001, 101, 0, 4, 50);
        entry(1001, 101, 4, 1, 900); // its heat: not counted
        entry(2002, 103, 0, 1, 600); // the men's long jump
        entry(1005, 102, 0, 1, 300); // a girls' final without a final in the programme
        m_meeting->exec(u"DELETE FROM AtlD14"_qs);
        // Exactly two age groups, 6 to 13 and 14 to 19; the section and page counts of the printed
        // age-group report rest on them.
        m_meeting->exec(u"INSERT INTO AtlD14 (Onder, Bo) VALUES (6, 13), (14, 19)"_qs);
        load(m_data);
        m_options = startOptions(Language::Afrikaans);
        // Three is the number of teams built above. The flags in the team selection lists follow
        // the same order: Alfa, Bravo, Groot.
        applyActivationValues(m_options, m_data.settings(), 3, m_data.programmeCount());
    }
    // Writes the row with a fixed result of 12.0, then passes the points to score() for the same
    // number, event and level. The caller still has to load().
    void entry(long long nommer, int event, int level, int place, double points)
    {
        test::MeetingBuilder(*m_meeting).entry(nommer, event, level, 12.0, place);
        score(nommer, event, level, points, 0, 0);
    }
    std::vector<EventLine> lines(Statistic s, QChar sex = u'S', Language l = Language::Afrikaans)
    {
        // Ages 6 to 25 are wide enough to take in the event up to 25 that the final-on-time test
        // adds.
        SectionScope scope{sex, 6, 25, nullptr};
        std::vector<EventLine> out = collectEventLines(m_data, m_options, scope, s, l);
        sortEventLines(out, s);
        return out;
    }
    QString document(void (*report)(ReportContext &), int slot)
    {
        RunState state;
        state.Slot = slot;
        // A started document makes the report open on a new page, which is why the start page is
        // part of the page count.
        state.DocumentStarted = 1;
        const auto doc = printed(report, m_data, m_options, state);
        // Holds the count of the latest call alone, so read it before printing again.
        m_pages = doc->pageCount();
        return doc->dump();
    }

    ReportData m_data;
    ReportOptions m_options;
    int m_pages = 0;
};

TEST_F(StatisticsTest, CountsEntriesPlacesAndTeamsPerFinal)
{
    entry(2003, 101, storedLevel(Level::SemiFinal), 1, 800); // its semi-final: not counted either
    load(m_data);
    std::vector<EventLine> averages = lines(Statistic::Averages);
    ASSERT_EQ(averages.size(), 2u); // the heat and the girls' semi-final give no line
    EXPECT_EQ(averages[0].label, u"Verspring M- 19"_qs);
    EXPECT_EQ(averages[0].averageText, u"600.00"_qs);
    const EventLine &sprint = averages[1];
    EXPECT_EQ(sprint.label, u"100m S- 13"_qs);
    // The unplaced athlete is entered but not counted. The average divides 352 points by 4;
    // dividing by the 5 entries would give 70.40.
    EXPECT_EQ((std::array{sprint.entries, sprint.chosen, sprint.placed, sprint.counted}), (std::array{5, 5, 4, 4}));
    EXPECT_EQ(sprint.averageText, u"88.00"_qs);

    // Teams: team 1 counts once, team 5000 as well.
    const std::vector<EventLine> teams = lines(Statistic::TeamsPerEvent);
    ASSERT_EQ(teams.size(), 2u);
    EXPECT_EQ(teams[0].label, u"100m S- 13"_qs); // more teams first
    // The first three figures now count teams, but counted still holds the four placed rows, so
    // the average remains one per athlete.
    EXPECT_EQ((std::array{teams[0].entries, teams[0].chosen, teams[0].placed, teams[0].counted}),
              (std::array{3, 3, 3, 4}));

    // Places 1 to 3 only, and only the chosen team Bravo.
    m_options.statistics.allPlaces = false;
    m_options.statistics.placeFrom = u"1"_qs;
    m_options.statistics.placeTo = u"3"_qs;
    // Fourth place drops out with its 50 points: (100 + 100 + 102) / 3 = 100.666..., cut to
    // 100.66.
    EXPECT_EQ(lines(Statistic::Averages)[1].averageText, u"100.66"_qs);
    m_options.statistics.allTeams = false;
    // List 6 is the one the statistics read; its second flag stands for Bravo.
    m_options.teamSelection[6] = {false, true, false};
    const EventLine chosen = lines(Statistic::TeamsPerEvent)[0];
    // The team choice leaves the entries at 3 and narrows just the chosen and placed figures.
    EXPECT_EQ((std::array{chosen.entries, chosen.chosen, chosen.placed}), (std::array{3, 1, 1}));
    EXPECT_EQ(lines(Statistic::Averages)[1].chosen, 1);
}

TEST_F(StatisticsTest, EventLabelsNameSexAndAgeInTheReportsLanguage)
{
    test::MeetingBuilder(*m_meeting).item(5, 102, 0); // the girls' final now in the programme
    load(m_data);
    const auto labels = [this](QChar sex, Language l) {
        QStringList out;
        // Keeps the last two words of a label, so "Verspring M- 19" gives "M- 19" and the event's
        // name plays no part.
        for (const EventLine &line : lines(Statistic::Averages, sex, l))
            out << line.label.section(u' ', -2);
        return out;
    };
    // Sex S covers both men and boys. The letter for men is M in both languages, while that for
    // boys changes from S to B.
    EXPECT_EQ(labels(u'S', Language::Afrikaans), (QStringList{u"M- 19"_qs, u"S- 13"_qs}));
    EXPECT_EQ(labels(u'S', Language::English), (QStringList{u"M- 19"_qs, u"B- 13"_qs}));
    EXPECT_EQ(labels(u'M', Language::Afrikaans).size(), 1);
    EXPECT_TRUE(labels(u'M', Language::Afrikaans)[0].startsWith(u"D-"_qs));
    EXPECT_TRUE(labels(u'M', Language::English)[0].startsWith(u"G-"_qs));
}

// A final on time is the event's final: its line counts its rows as those of a final.
TEST_F(StatisticsTest, AFinalOnTimeCountsAsAFinal)
{
    test::MeetingBuilder(*m_meeting).item(5, 105, storedLevel(Level::FinalOnTime));
    entry(1004, 105, storedLevel(Level::FinalOnTime), 1, 400);
    entry(2004, 105, storedLevel(Level::FinalOnTime), 2, 200);
    load(m_data);
    const std::vector<EventLine> averages = lines(Statistic::Averages);
    ASSERT_EQ(averages.size(), 3u);
    // Found by its upper age of 25, so the check does not depend on where the average sorts the
    // line.
    const auto onTime =
        std::find_if(averages.begin(), averages.end(), [](const EventLine &l) { return l.label.endsWith(u" 25"_qs); });
    // Stops the test here if the line is absent, as the next checks dereference the iterator.
    ASSERT_NE(onTime, averages.end());
    EXPECT_EQ((std::array{onTime->entries, onTime->chosen, onTime->placed, onTime->counted}), (std::array{2, 2, 2, 2}));
    EXPECT_EQ(onTime->averageText, u"300.00"_qs);
}

// A placed row without a round is in no final: the counts and the average stay those of the final.
TEST_F(StatisticsTest, ARowWithoutARoundCountsInNoFinal)
{
    // Were this row taken for a final, its 500 points would lift the average to (352 + 500) / 5 =
    // 170.40.
    m_meeting->exec(
        u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Pres, Plek, Tpnt) VALUES (2003, 101, NULL, 11.9, 1, 500)"_qs);
    load(m_data);
    {
        // A row of the final without a place is entered, never placed.
        m_meeting->exec(
            u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Pres, Plek, Tpnt) VALUES (2004, 101, 0, 13.9, NULL, 0)"_qs);
        load(m_data);
        const EventLine sprint = lines(Statistic::Averages)[1];
        EXPECT_EQ((std::array{sprint.entries, sprint.chosen, sprint.placed, sprint.counted}), (std::array{6, 6, 4, 4}));
        EXPECT_EQ(sprint.averageText, u"88.00"_qs);
        // Leaves the row with the NULL round as the sole addition for the checks that follow.
        m_meeting->exec(u"DELETE FROM AtlD37 WHERE Nommer = 2004"_qs);
        load(m_data);
    }
    const std::vector<EventLine> averages = lines(Statistic::Averages);
    ASSERT_EQ(averages.size(), 2u);
    const EventLine &sprint = averages[1];
    EXPECT_EQ(sprint.label, u"100m S- 13"_qs);
    EXPECT_EQ((std::array{sprint.entries, sprint.chosen, sprint.placed, sprint.counted}), (std::array{5, 5, 4, 4}));
    EXPECT_EQ(sprint.averageText, u"88.00"_qs);
}

TEST_F(StatisticsTest, AnAgeGroupTakesInTheEventsAtBothItsBounds)
{
    const auto labels = [this](double from, double to) {
        QStringList out;
        for (const EventLine &line :
             collectEventLines(m_data, m_options, {u' ', from, to, nullptr}, Statistic::Averages, Language::Afrikaans))
            out << line.label;
        // The lines come straight from collectEventLines() without sortEventLines(), so the labels
        // are sorted to compare in a fixed order.
        out.sort();
        return out;
    };
    EXPECT_EQ(labels(13, 19), (QStringList{u"100m S- 13"_qs, u"Verspring M- 19"_qs}));
    // Moving the lower bound from 13 to 14 loses the event for 13; moving the upper from 19 to 18
    // loses the one for 19.
    EXPECT_EQ(labels(14, 19), QStringList{u"Verspring M- 19"_qs});
    EXPECT_EQ(labels(13, 18), QStringList{u"100m S- 13"_qs});
}

TEST_F(StatisticsTest, AthletesPerEventOrder)
{
    entry(2003, 103, 0, 2, 700);
    entry(2004, 103, 0, 3, 800);
    entry(2005, 103, 0, 0, 0);
    // The long jump now has five entries, three of them counted, averaging (600 + 700 + 800) / 3 =
    // 700.00 against 88.00 for the 100m, so the two statistics must order the events in opposite
    // ways.
    entry(2006, 103, 0, 0, 0);
    load(m_data);
    // Five entries each: four counted entries before three, whatever the averages.
    std::vector<EventLine> l = lines(Statistic::AthletesPerEvent);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].entries, 5);
    EXPECT_EQ(l[1].entries, 5);
    EXPECT_EQ(l[0].label, u"100m S- 13"_qs);
    // The averages report orders by the average alone.
    EXPECT_EQ(lines(Statistic::Averages)[0].label, u"Verspring M- 19"_qs);
}

TEST_F(StatisticsTest, PrintsTheHeadingBlockAndASectionPerAgeGroup)
{
    const QString text = document(printTeamsPerEvent, 26); // boys, age groups, all events
    EXPECT_TRUE(text.contains(u"Itemstatistiek (ouderdomsgroepe)"_qs));
    EXPECT_TRUE(text.contains(u"Ontleding van spanne per item"_qs));
    EXPECT_TRUE(text.contains(u"Alle uitslae is gebruik"_qs));
    EXPECT_TRUE(text.contains(u"Alle spanne"_qs));
    EXPECT_TRUE(text.contains(u"Alle manlike atlete"_qs));
    EXPECT_EQ(text.count(u"Item | Ingeskryf | Geplaas | Gemiddeld"_qs), 2);
    EXPECT_TRUE(text.contains(u"100m S- 13 | 3 | 3 | 88.00"_qs));
    EXPECT_EQ(m_pages, 4); // the start page, the heading block, one page per group

    // The selective slot limits the sections to the chosen programme rows.
    m_options.programmeSelection[3] = {false, true, false, false};
    const QString chosen = document(printEventAverages, 33);
    EXPECT_TRUE(chosen.contains(u"Itemstatistiek (alle ouderdomme)"_qs));
    EXPECT_TRUE(chosen.contains(u"Verspring M- 19"_qs));
    EXPECT_FALSE(chosen.contains(u"100m"_qs));

    // No women's final: the averages print no table, athletes per event a header alone.
    EXPECT_FALSE(document(printEventAverages, 42).contains(u"Gemiddeld"_qs));
    const QString women = document(printAthletesPerEvent, 43);
    EXPECT_TRUE(women.contains(u"Alle vroulike atlete"_qs));
    EXPECT_EQ(women.count(u"Item | Ingeskryf | Geplaas | Gemiddeld"_qs), 1);
}

TEST_F(StatisticsTest, TheHeadingBlockNamesThePlaceRangeAndTheChosenTeams)
{
    m_options.statistics.allPlaces = false;
    m_options.statistics.placeFrom = u"2"_qs;
    m_options.statistics.placeTo = u"5"_qs;
    m_options.statistics.allTeams = false;
    // Flags one and three choose Alfa and Groot. The line break in the expected text shows that no
    // further name follows.
    m_options.teamSelection[6] = {true, false, true};
    const QString text = document(printEventAverages, 24);
    EXPECT_TRUE(text.contains(u"Plasings van 2 tot 5 is gebruik\n"_qs)) << text.left(600).toStdString();
    EXPECT_TRUE(text.contains(u"Die volgende spanne is gebruik:\nAlfa, Groot\n"_qs));
    EXPECT_FALSE(text.contains(u"Bravo"_qs));
    EXPECT_FALSE(text.contains(u"Alle spanne"_qs));

    m_options.teamSelection[6] = {false, true}; // a list shorter than the teams chooses none past it
    // document() prints in the default language, so the English print sets up its own state.
    RunState state;
    state.Slot = 24;
    state.DocumentStarted = 1;
    const QString english = printed(printEventAverages, m_data, m_options, state, Language::English)->dump();
    EXPECT_TRUE(english.contains(u"Placings from 2 to 5 used\n"_qs)) << english.left(600).toStdString();
    EXPECT_TRUE(english.contains(u"Teams used:\nBravo\n"_qs));
}

TEST_F(StatisticsTest, EveryEnglishHeadingBlockSaysAllResultsWereUsed)
{
    // Fresh options discard what the fixture had applied, so the activation values are applied
    // again.
    m_options = startOptions(Language::English);
    applyActivationValues(m_options, m_data.settings(), 3, m_data.programmeCount());
    m_options.statistics.allPlaces = true;
    for (auto report : {printEventAverages, printAthletesPerEvent, printTeamsPerEvent}) {
        RunState state;
        // One slot serves the three functions, as the check concerns just a sentence that their
        // headings share.
        state.Slot = 26;
        state.DocumentStarted = 1;
        const QString text = printed(report, m_data, m_options, state, Language::English)->dump();
        EXPECT_TRUE(text.contains(u"All results used"_qs)) << text.left(400).toStdString();
    }
}
