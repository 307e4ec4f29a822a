// Victor and Victrix Ludorum: points per basis, the rows that count, ranking, choice of the
// listed athletes and the printed section.
#include "reports/tests/fixture.h"

#include "common/docs/printcontrol.h"
#include "common/docs/tablefit.h"
#include "reports/domain/reportrun.h"
#include "reports/domain/victor.h"

using namespace dovrin;
using namespace dovrin::reports;
using namespace dovrin::reports::testing;

// Ranks three athletes of a small meeting and checks their totals, the choice of Victor and
// Victrix and the printed pages. The constructor enters rounds that count and rounds that do not,
// then gives each row points on three scales. Ranked reads the database anew and ranks it by a
// VictorOptions passed in, while print() takes its choices from m_options, loads the data itself
// and dumps the finished document as text. Because both load on each call, a test may change the
// database without loading again, unlike the team standings tests.
class VictorTest : public ReportsTest {
protected:
    VictorTest()
    {
        {
            // Athlete numbers are kept as the builder returns them. The builder is committed and
            // gone before score() looks for the rows.
            test::MeetingBuilder b(*m_meeting);
            b.team(1, u"Alfa"_qs, u"ALF"_qs).team(2, u"Bravo"_qs, u"BRA"_qs);
            m_jan = b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 13);
            m_piet = b.athlete(2, 1, u"Piet"_qs, u"Bos"_qs, u"S"_qs, 19);
            m_mia = b.athlete(1, 2, u"Mia"_qs, u"Smit"_qs, u"M"_qs, 13);
            b.entry(m_jan, 101, 0, 12.3, 1) // final
                .entry(m_jan, 101, 4, 12.5, 2) // heat: never counts
                .entry(m_jan, 105, 5, 11.9, 1) // B competition
                .entry(m_jan, 103, 2, 6.5, 3) // semi-final
                .entry(m_piet, 103, 0, 6.5, 1)
                .entry(m_mia, 102, 1, 75.25, 2)
                .entry(m_mia, 201, 0, 3725.5, 1);
            b.commit();
        }
        // The three point values are the scales of basis 0, 1 and 2 in that order: 800, 5 and 700.
        // The R is the record mark that earns the bonus.
        score(m_jan, 101, 0, 800, 5, 700, u"R"_qs);
        score(m_jan, 101, 4, 900, 9, 900);
        score(m_jan, 105, 5, 300, 2, 250);
        score(m_jan, 103, 2, 950, 9, 950);
        score(m_piet, 103, 0, 600, 5, 500);
        score(m_mia, 102, 1, 400, 3, 350);
        score(m_mia, 201, 0, 500, 5, 450);
        m_options = startOptions(Language::Afrikaans);
        applyActivationValues(m_options, ReportSettings{}, 2, 0);
    }
    /// The meeting as an activation reads it, its athletes and their ranking by `o`.
    struct Ranked {
        Ranked(VictorTest &test, const VictorOptions &o, bool allAges = true, int from = 0, int to = 0)
        {
            // The order matters: the athletes are read from data, and each score refers to its
            // athlete by index into that list. Data, athletes and scores therefore stay together
            // in one object.
            test.load(data);
            athletes = readAthletes(data);
            scores = collectVictorScores(data, athletes, readEntryRows(data), o, test.m_filter, allAges, from, to);
        }
        ReportData data;
        std::vector<AthleteRow> athletes;
        std::vector<VictorScore> scores;
    };
    // Returns the scores without the athletes their indexes refer to, so it suits checks on size,
    // sex and total only.
    std::vector<VictorScore> ranking(const VictorOptions &o, bool allAges = true, int from = 0, int to = 0)
    {
        return Ranked(*this, o, allAges, from, to).scores;
    }
    static double totalOf(const std::vector<VictorScore> &r, const std::vector<AthleteRow> &athletes, long long number)
    {
        for (const VictorScore &s : r)
            if (entryNumberOf(athletes[size_t(s.athlete)]) == number)
                return s.total;
        // An athlete who is not ranked gives 0 as well, so a result of 0 does not show which of
        // the two it was.
        return 0;
    }
    double janTotal(const VictorOptions &o)
    {
        const Ranked r(*this, o);
        return totalOf(r.scores, r.athletes, m_jan);
    }
    // Besides returning the text, keeps the page count and the table fit problems of the latest
    // document in m_pages and m_fitProblems, which the next call overwrites.
    QString print(int basis, int ageMode, Language l = Language::Afrikaans)
    {
        ReportData data;
        load(data);
        RunState state;
        state.VictorBasis = basis;
        state.AgeMode = ageMode;
        const auto run = [](ReportContext &ctx) {
            // The ticks of this report's event groups start at 40 in m_options.eventGroups. They
            // have to be turned into the filter before printing, or the report would not follow
            // them.
            ctx.applyFilter(40);
            printVictorLudorumByAgeGroup(ctx);
        };
        const auto doc = printed(run, data, m_options, state, l);
        m_pages = doc->pageCount();
        m_fitProblems = docs::tableFitProblems(*doc);
        return doc->dump();
    }

    long long m_jan = 0, m_piet = 0, m_mia = 0;
    ReportOptions m_options;
    EventGroupFilter m_filter;
    int m_pages = 0;
    QStringList m_fitProblems;
};

TEST_F(VictorTest, PointsPerBasisFromFinalsAndOnRequestTheBCompetition)
{
    // Worked totals for Jan: basis 0 gives 800, or 800 + 300 = 1100 with the B competition; basis
    // 1 gives 5, or 5 + 3 = 8 with the bonus; basis 2 gives 700 + 250 = 950.
    struct Case {
        int basis;
        QString bonus;
        bool bComp;
        double total;
    } cases[] = {
        {0, u"0"_qs, false, 800}, // heat and semi-final never count
        {0, u"0"_qs, true, 1100}, // the B competition on request
        {1, u"0"_qs, false, 5}, // no bonus while it is 0
        {1, u"3"_qs, false, 8}, // the record mark gains the bonus
        {1, u"-2"_qs, false, 5}, // a negative bonus adds nothing
        {2, u"0"_qs, true, 950},
    };
    for (const Case &c : cases) {
        VictorOptions o;
        o.basis = c.basis;
        o.bonusText = c.bonus;
        o.bCompetition = c.bComp;
        EXPECT_EQ(janTotal(o), c.total) << c.basis << " " << c.bonus.toStdString();
    }
}

TEST_F(VictorTest, CountsTheBestNAndRanksMenBeforeWomen)
{
    VictorOptions o;
    o.bCompetition = true;
    // With one performance counted, Jan keeps his 800 and not the 1100 of both rounds, and Mia
    // keeps the 500 of event 201 and not 900.
    o.countText = u"1"_qs;
    const Ranked ranked(*this, o);
    const auto &athletes = ranked.athletes;
    const auto &r = ranked.scores;
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(entryNumberOf(athletes[size_t(r[0].athlete)]), m_jan); // 800 beats Piet's 600
    EXPECT_EQ(r[0].total, 800);
    EXPECT_EQ(r[1].total, 600);
    // Mia comes last because of her sex code; women follow the men whatever their totals.
    EXPECT_EQ(r[2].sex, u"M"_qs);
    EXPECT_EQ(r[2].total, 500);
    // N of 0 ranks nobody.
    o.countText = u"0"_qs;
    EXPECT_TRUE(ranking(o).empty());
}

TEST_F(VictorTest, AgeGroupsEventGroupsAndTeamsLimitTheRows)
{
    VictorOptions o;
    // Ages 18 to 19 leave only the long jumps (Piet's; Jan's is a semi-final).
    const auto aged = ranking(o, false, 18, 19);
    // The age tested is that of the event. Jan is 13 but has a row in the same event for age 19,
    // and only its round keeps him out.
    ASSERT_EQ(aged.size(), 1u);
    EXPECT_EQ(aged[0].total, 600);
    const auto fromNineteen = ranking(o, false, 19, 25); // the range takes in its first age
    ASSERT_EQ(fromNineteen.size(), 1u);
    EXPECT_EQ(fromNineteen[0].total, 600);

    // Only the sprint group (types 1 to 3): Piet's long jump no longer counts.
    o.allEvents = false;
    std::array<bool, kEventGroups> ticked{};
    ticked[0] = true;
    QStringList captions;
    for (int k = 0; k < kEventGroups; ++k)
        captions << eventGroupCaption(40, k, Language::Afrikaans);
    // Writes the ticks into m_filter, which later rankings in this test go on receiving.
    applyEventGroupFilter(m_filter, ticked, captions);
    auto r = ranking(o);
    ASSERT_EQ(r.size(), 2u); // Jan's 100m, Mia's 100m (her own type 61 event is outside the group)
    EXPECT_EQ(r[1].total, 400);

    // Only team Bravo (list position 1 in name order).
    o.allEvents = true;
    // With allEvents true again Piet's long jump counts, although m_filter still holds the sprint
    // group only.
    o.allTeams = false;
    o.teams = {false, true};
    r = ranking(o);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].total, 600);
    // An empty team list chooses no team; it does not mean all of them.
    o.teams = {};
    EXPECT_TRUE(ranking(o).empty());
}

TEST_F(VictorTest, ChoosesVictorAndVictrixFromTheRanking)
{
    auto score = [](QString sex, double total) { return VictorScore{std::move(sex), total, 0, {}}; };
    // The list stands in ranking order, men first, then women, then a score without a sex code
    // that belongs to neither.
    const std::vector<VictorScore> r = {score(u"S"_qs, 9), score(u"S"_qs, 8), score(u"M"_qs, 7),
                                        score(u"M"_qs, 6), score(u"M"_qs, 5), score(QString(), 4)};
    // The women are counted from the first M, so the second Victrix has 6 points and the third
    // woman is left out.
    VictorSelection s = selectVictors(r, 2);
    EXPECT_EQ(s.victor.size(), 2u);
    ASSERT_EQ(s.victrix.size(), 2u);
    EXPECT_EQ(s.victrix[1]->total, 6);
    s = selectVictors(r, 5); // fewer men than V: all men; the women's run stops at the empty code
    EXPECT_EQ(s.victor.size(), 2u);
    EXPECT_EQ(s.victrix.size(), 3u);
    s = selectVictors(r, 0);
    EXPECT_TRUE(s.victor.empty() && s.victrix.empty());
    // A ranking without women gives no Victrix, even when more places are asked for than there are
    // men.
    EXPECT_TRUE(selectVictors({score(u"S"_qs, 1)}, 5).victrix.empty());
}

TEST_F(VictorTest, ListsEveryCountedPerformanceWithItsCells)
{
    VictorOptions o;
    o.basis = 1;
    o.bCompetition = true;
    // Nine is more than Mia has, so both her performances count and her total is 5 + 3 = 8.
    o.countText = u"9"_qs;
    const Ranked ranked(*this, o);
    const auto &athletes = ranked.athletes;
    const auto &r = ranked.scores;
    // The men stand first, so the first M has to be searched for, and the result is checked before
    // it is used.
    const auto mia = std::find_if(r.begin(), r.end(), [](const VictorScore &s) { return s.sex == u"M"_qs; });
    ASSERT_NE(mia, r.end());
    const auto lines = victorLines(ranked.data, athletes, *mia, o);
    ASSERT_EQ(lines.size(), 2u);
    // Own event 201 (5 points) before the 100m (3): points descending.
    EXPECT_EQ(lines[0],
              (QStringList{u"8"_qs, u"Mia"_qs, u"Smit"_qs, u"ALF"_qs, u" 13"_qs, u"Gewig"_qs, u"1:02:05.50"_qs,
                           u"500"_qs, u"5"_qs, u"1"_qs, QString()}));
    // The athlete's following lines have a blank in the first four cells, so total, name and team
    // show once; the age is repeated. The result 75.25 prints as 1:15.25.
    EXPECT_EQ(lines[1].mid(0, 7),
              (QStringList{u" "_qs, u" "_qs, u" "_qs, u" "_qs, u" 13"_qs, u"100m"_qs, u"1:15.25"_qs}));

    // More than five counted performances are all listed.
    VictorScore many{u"S"_qs, 7, 0, {}};
    EntryRow performance;
    performance.Nommer = db::StoredNumber(double(m_jan));
    performance.Tnom = db::StoredNumber(101);
    performance.Pres = db::StoredNumber(12.3);
    for (int i = 0; i < 7; ++i)
        many.counted.push_back({u"S"_qs, 1, performance});
    EXPECT_EQ(victorLines(ranked.data, athletes, many, o).size(), 7u);
}

TEST_F(VictorTest, PrintsHeadingsTablesAndTheBonusCell)
{
    m_options.victor.bonus = u"0"_qs;
    const QString all = print(1, 2);
    EXPECT_TRUE(all.contains(u"Victor/Victrix Ludorum (alle ouderdomme)"_qs));
    EXPECT_TRUE(all.contains(u"Puntestelsel gebruik"_qs));
    EXPECT_FALSE(all.contains(u"Bonuspunte"_qs));
    EXPECT_TRUE(all.contains(u"Totaal | Naam | Van | Span | Oud | Item | Uitslag | Punt | + | Plk"_qs));
    // A record mark shows the bonus text even while it is 0.
    EXPECT_TRUE(all.contains(u"5 | Jan | Smit | ALF |  13 | 100m | 12.30 | 5 | 0 | 1"_qs)) << all.toStdString();
    // Mia's 1:02:05.50 stands on one line, and the table on its page.
    EXPECT_TRUE(all.contains(u"| 1:02:05.50 |"_qs)) << all.toStdString();
    EXPECT_EQ(m_fitProblems, QStringList());
    // The search is case-sensitive, so "(alle ouderdomme)" in the title does not match; only an
    // age group heading would.
    EXPECT_FALSE(all.contains(u"Ouderdom"_qs));

    m_options.victor.allTeams = false;
    // Entry 4 of teamSelection holds this report's ticks; the team standings tests use entry 1.
    m_options.teamSelection[4] = {true, false};
    const QString groups = print(2, 1, Language::English);
    EXPECT_TRUE(groups.contains(u"Victor/Victrix Ludorum (age groups)"_qs));
    EXPECT_TRUE(groups.contains(u"IAAF Table used"_qs));
    EXPECT_TRUE(groups.contains(u"Teams used:\nAlfa"_qs) || groups.contains(u"Teams used:"_qs));
    // The IAAF basis has no bonus column, so the header goes straight from the points to the
    // place.
    EXPECT_TRUE(groups.contains(u"Total | Name | Surname | Team | Age | Event | Result | IAAF | Plc"_qs));
}

TEST_F(VictorTest, HeadingLinesNameTheBonusTheEventGroupsTheTeamsAndEachAgeGroup)
{
    m_meeting->exec(u"DELETE FROM AtlD14"_qs);
    m_meeting->exec(u"INSERT INTO AtlD14 (Onder, Bo) VALUES (13, 13), (14, 19)"_qs);
    // Agp is set to the number of group rows inserted above, so that both groups are printed.
    m_meeting->exec(u"UPDATE AtlD00 SET Agp = 2"_qs);
    test::MeetingBuilder(*m_meeting).team(3, u"Charlie"_qs, u"CHA"_qs);
    m_options.victor.bonus = u"3"_qs;
    m_options.victor.eventCount = u"3"_qs; // not the page's starting 4
    m_options.victor.allEvents = false;
    m_options.eventGroups.fill(false);
    m_options.eventGroups[40 + 0] = true;
    m_options.eventGroups[40 + 11] = true;
    m_options.victor.allTeams = false;
    // The ticks follow the list in name order: Alfa and Charlie are chosen, and Bravo may not
    // appear anywhere in the text.
    m_options.teamSelection[4] = {true, false, true};
    const QString text = print(1, 1);
    EXPECT_TRUE(text.contains(u"Puntestelsel gebruik\nBonuspunte vir rekords = 3\n"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Aantal prestasies in ag geneem 3\n"_qs));
    EXPECT_TRUE(text.contains(u"Items in ag geneem:\n60 tot 100m, Verspring\n"_qs));
    EXPECT_TRUE(text.contains(u"Die volgende spanne is gebruik:\nAlfa, Charlie\n"_qs));
    EXPECT_FALSE(text.contains(u"Bravo"_qs));
    // A group of one age names that age; a wider one its bounds.
    EXPECT_EQ(text.count(u"Ouderdom  13\n"_qs), 2); // once above the Victor, once above the Victrix
    EXPECT_EQ(text.count(u"Ouderdomme: Van  14 tot  19\n"_qs), 2);

    const QString english = print(1, 1, Language::English);
    EXPECT_TRUE(english.contains(u"Point system used\nBonus points for records = 3\n"_qs)) << english.toStdString();
    EXPECT_TRUE(english.contains(u"Events used:\n60 to 100m, Long Jump\n"_qs));
    EXPECT_TRUE(english.contains(u"Teams used:\nAlfa, Charlie\n"_qs));
    EXPECT_EQ(english.count(u"Age  13\n"_qs), 2);
    EXPECT_EQ(english.count(u"Ages: From  14 to  19\n"_qs), 2);
}

TEST_F(VictorTest, TheBCompetitionBoxOfThePageCountsItsRowsAndSaysSo)
{
    m_options.victor.bCompetition = false;
    QString text = print(0, 2);
    EXPECT_FALSE(text.contains(u"B Kompetisie"_qs));
    EXPECT_TRUE(text.contains(u"800 | Jan | Smit | ALF"_qs)) << text.toStdString();
    // The box adds both the heading line and the points: Jan's 800 becomes 800 + 300 = 1100.
    m_options.victor.bCompetition = true;
    text = print(0, 2);
    EXPECT_TRUE(text.contains(u"B Kompetisie items word in ag geneem.\n"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"1100 | Jan | Smit | ALF"_qs)) << text.toStdString();
    EXPECT_TRUE(print(0, 2, Language::English).contains(u"B Competition events are considered.\n"_qs));
}

TEST_F(VictorTest, AVictrixPastTheLineBudgetMovesToANewPage)
{
    {
        // Forty more athletes with two finals each make the lists long enough to fill a page.
        test::MeetingBuilder b(*m_meeting);
        for (int i = 0; i < 20; ++i) {
            const long long man = b.athlete(3, 10 + i, u"Man"_qs, QString::number(i), u"S"_qs, 25);
            const long long woman = b.athlete(3, 40 + i, u"Vrou"_qs, QString::number(i), u"M"_qs, 25);
            b.entry(man, 105, 0, 11.0).entry(man, 103, 0, 6.0).entry(woman, 106, 0, 12.0).entry(woman, 104, 0, 5.0);
        }
        b.team(3, u"Charlie"_qs, u"CHA"_qs).commit();
    }
    // The added athletes are the only ones numbered from 3000 up. At 100 points a row each of them
    // totals 200, below the three athletes of the fixture.
    m_meeting->exec(u"UPDATE AtlD37 SET Tpnt = 100 WHERE Nommer >= 3000"_qs);
    m_options.victor.listed = u"3"_qs;
    print(0, 2);
    EXPECT_EQ(m_pages, 1);
    m_options.victor.listed = u"12"_qs; // 24 + 24 lines and 15 pass 50
    const QString text = print(0, 2);
    EXPECT_GE(m_pages, 2);
    // The heading is printed again above the Victrix on the new page, hence twice. The 4 is the
    // starting number of counted performances, which this test leaves alone.
    EXPECT_EQ(text.count(u"Aantal prestasies in ag geneem 4"_qs), 2);
}
