/*
 * Checks how a new team is picked from meet results and how the choice for one event is then
 * changed by hand, all on rows held in memory. The base fixture fills the event tables and opens
 * the age filter; each test adds entries, sets criteria and calls select(), which runs the
 * selection afresh on the shared rows, tables and crit. Results are mostly compared as
 * "athlete@event" texts in list order, so sorting is tested along with membership. Changes by hand
 * go through EventChoice: an event is listed first, then its rows are marked, and save writes the
 * marks into the team.
 */
#include "utilities/domain/teamselect.h"

#include "common/testing/printto.h"

#include <gtest/gtest.h>

namespace dovrin::utilities {
namespace {

// Events: definition = kind base + age (+50 for girls). 100m kind 1 (100..), 200m kind 1 (200..),
// 800m kind 2 (300..), hurdles kind 5 (400..), long jump kind 7 (500..).
constexpr int k100 = 100, k200 = 200, k800 = 300, kHurdles = 400, kLong = 500;

class TeamSelectTest : public ::testing::Test {
protected:
    TeamSelectTest()
    {
        std::vector<EventType> types{{1, u"100m"_qs, u"100m"_qs, u"100m"_qs, u"100m"_qs},
                                     {2, u"200m"_qs, u"200m"_qs, u"200m"_qs, u"200m"_qs},
                                     {3, u"800m"_qs, u"800m"_qs, u"800m"_qs, u"800m"_qs},
                                     {4, u"Hekkies"_qs, u"80mH"_qs, u"Hurdles"_qs, u"80mH"_qs},
                                     {5, u"Verspring"_qs, u"verspring"_qs, u"Long Jump"_qs, u"Long jump"_qs}};
        std::vector<EventDefinition> defs;
        const std::pair<int, int> kinds[] = {{k100, 1}, {k200, 1}, {k800, 2}, {kHurdles, 5}, {kLong, 7}};
        // Gives 5 x 11 x 2 = 110 definitions. Ages end at 20, so the 50 added for girls keeps the
        // two ranges apart: a boy of 12 in the 200m is 212, a girl 262.
        for (auto [base, kind] : kinds)
            for (int age = 10; age <= 20; ++age)
                for (bool girl : {false, true}) {
                    EventDefinition d;
                    d.Nommer = base + age + (girl ? 50 : 0);
                    d.Tipe = kind;
                    // The letter M stands for girls here, while the gender of a TeamRow uses M for
                    // boys and V for girls. A caption such as "verspring M-12" therefore goes with
                    // gender V.
                    d.SM = girl ? u"M"_qs : u"S"_qs;
                    d.Oud = age;
                    d.Besk = base / 100;
                    defs.push_back(d);
                }
        tables.setTypes(types);
        tables.setDefinitions(defs);
        for (int age = 10; age <= 20; ++age)
            crit.ages.insert(age);
    }

    static int ev(int base, int age, bool girl = false) { return base + age + (girl ? 50 : 0); }

    void athlete(int team, int running, const QString &naam, const QString &van)
    {
        // Several athletes may share a team, so the team is added once. Entries refer to an
        // athlete as team * 1000 + running number, for example 2001 for the first of team 2.
        if (!rows.team(team))
            rows.teams.push_back({team, u"T"_qs + QString::number(team), {}});
        rows.athletes.push_back({team, running, naam, van, u"id"_qs + naam});
    }
    void entry(long long nommer, int event, int place, double pres = 10, double points = 0, int level = 0,
               const QString &rk = {})
    {
        rows.entries.push_back({nommer, event, level, pres, place, points, rk, int(rows.entries.size())});
    }
    // One entry per place 1..n in the event, athletes numbered from team 1.
    void field(int event, int n, int firstAthlete = 1)
    {
        for (int p = 1; p <= n; ++p)
            entry(1000 + firstAthlete + p - 1, event, p, 10 + p, 900 - p);
    }
    TeamSelection select() { return selectNewTeam(rows, tables, crit); }
    static QStringList who(const std::vector<TeamRow> &team)
    {
        QStringList out;
        for (const auto &r : team)
            out << QString::number(r.athlete) + u'@' + QString::number(r.event);
        return out;
    }
    static int countEvent(const TeamSelection &t, int event)
    {
        return int(std::count_if(t.team.begin(), t.team.end(), [&](const TeamRow &r) { return r.event == event; }));
    }

    EventTables tables;
    MeetRows rows;
    SelectionCriteria crit;
};

// Sends one entry for each reason to keep or drop a result. Levels 0 and 1 count as finals and
// pass, level 2 does not, and place 0 means no placing. Three of the seven entries survive.
TEST_F(TeamSelectTest, CandidatesArePlacedFinalResultsOfTeamAthletes)
{
    athlete(1, 1, u"Anna"_qs, u"Smit"_qs);
    entry(1000, ev(k100, 12), 1); // number 1000: no team athlete
    entry(1001, ev(k100, 12), 1, 11.2); // final
    entry(1001, ev(k200, 12), 1, 25, 0, 2); // semi-final
    entry(1001, ev(k800, 12), 0); // unplaced
    entry(1001, ev(kLong, 12), 1, 5, 0, 1); // final on time placing
    entry(1001, 9999, 1); // unknown event: dropped
    entry(2005, ev(k100, 13), 1); // athlete and team missing
    const auto t = select();
    EXPECT_EQ(who(t.team), (QStringList{u"1001@112"_qs, u"2005@113"_qs, u"1001@512"_qs}));
    EXPECT_EQ(t.team[0].teamCells(),
              (QStringList{u"100m S-12"_qs, u"M"_qs, u"12"_qs, u"1"_qs, u"11.20"_qs, u"1"_qs, u"Anna"_qs, u"Smit"_qs,
                           u"1"_qs, u"1001"_qs, u"112"_qs, u"T1"_qs, u"0"_qs, u"T1"_qs, u"idAnna"_qs}));
    EXPECT_EQ(t.team[1].Naam, u"XXX"_qs);
    EXPECT_EQ(t.team[1].Van, u"XXXXXXX"_qs);
    EXPECT_EQ(t.team[1].ID, u"XXX"_qs);
    EXPECT_EQ(t.team[1].abbreviation, u"XX"_qs);
    ASSERT_EQ(t.events.size(), 3u);
    EXPECT_EQ(t.events[0].caption, u"100m S-12"_qs);
    EXPECT_EQ(t.events[2].event, ev(kLong, 12));
}

// The form with minutes begins above 60 seconds, not at it: 60 stays 60.00 but 60.5 becomes
// 1:00.50. In the case with hours, 3725.5 - 3600 leaves 125.5, which is 2 minutes and 5.5 seconds.
// Kinds 7 and 8 keep the plain number even above 60, so 61.25 isn't split.
TEST(TeamSelectText, PerformanceTexts)
{
    const struct {
        double p;
        int kind;
        const char *text;
    } cases[] = {
        {11.2, 1, "11.20"},    {60, 1, "60.00"},          {60.5, 1, "1:00.50"}, {125.4, 2, "2:05.40"},
        {3600, 2, "60:00.00"}, {3725.5, 9, "1:02:05.50"}, {61.25, 7, "61.25"},  {65.3, 8, "65.30"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(selectionPerformanceText(c.p, eventKind(c.kind)), QString::fromLatin1(c.text))
            << c.p << " kind " << c.kind;
}

// Checks the quota of each event first with relays on, then with a reserve as well. The reserve
// adds one place to each quota counted again: the 100m goes from 4 to 5, the 200m from 2 to 3.
TEST_F(TeamSelectTest, PlaceQuotasWithRelaysReserveAndTies)
{
    for (int e : {ev(k100, 12), ev(k200, 12), ev(kLong, 12), ev(kHurdles, 12), ev(k800, 12)})
        field(e, 6);
    crit.maxEvents = 10;
    crit.relays = true;
    auto t = select();
    EXPECT_EQ(countEvent(t, ev(k100, 12)), 4);
    EXPECT_EQ(countEvent(t, ev(k200, 12)), 2);
    EXPECT_EQ(countEvent(t, ev(kLong, 12)), 3);
    EXPECT_EQ(countEvent(t, ev(kHurdles, 12)), 2);
    EXPECT_EQ(countEvent(t, ev(k800, 12)), 3);

    crit.reserve = true;
    t = select();
    EXPECT_EQ(countEvent(t, ev(k100, 12)), 5);
    EXPECT_EQ(countEvent(t, ev(k200, 12)), 3);
    EXPECT_EQ(countEvent(t, ev(kLong, 12)), 4);
    EXPECT_EQ(countEvent(t, ev(kHurdles, 12)), 3);

    // Two sharing second place in a quota of 2 both go; fewer finishers give fewer.
    rows.entries.clear();
    // crit still carries the reserve and relay flags from above. With the reserve left on, the
    // 200m quota would be 3 and 1004 would get in.
    crit.reserve = crit.relays = false;
    entry(1001, ev(k200, 13), 1);
    entry(1002, ev(k200, 13), 2);
    entry(1003, ev(k200, 13), 2);
    entry(1004, ev(k200, 13), 3);
    entry(1005, ev(kLong, 13), 1);
    t = select();
    EXPECT_EQ(who(t.team), (QStringList{u"1001@213"_qs, u"1002@213"_qs, u"1003@213"_qs, u"1005@513"_qs}));
}

// Age 12 is out of the filter, so a 12-year-old can get into the team only by being carried to 13.
// The second combination, 13 to 14, must not pick the same athlete up again: 1001 ends at 13, not
// 14.
TEST_F(TeamSelectTest, AgeCombinationCarriesOnceReranksAndFilters)
{
    crit.ages.remove(12);
    crit.combineAges = true;
    AgeCombination k{u"M"_qs, 12, 13, {true, false, false, false, false}};
    crit.combinations = {k, AgeCombination{u"M"_qs, 13, 14, {true, true, true, true, true}}};
    // A 12-year-old's 100m (12.0 s, 700 points) joins the 13s; the 13-year-olds ran 12.5 and 12.1.
    entry(1001, ev(k100, 12), 1, 12.0, 700);
    entry(1002, ev(k100, 13), 1, 12.5, 650);
    entry(1003, ev(k100, 13), 2, 12.1, 690);
    entry(1004, ev(kLong, 12), 1, 4.0, 500); // field not carried: removed with its age
    crit.perEvent = {3, 3, 3, 3};
    const auto t = select();
    ASSERT_EQ(t.team.size(), 3u);
    // Re-ranked within the event definition of each candidate: 1001 stays in its own definition,
    // with age 13; the two of definition 113 are numbered by time, points held from rising.
    std::map<long long, TeamRow> by;
    for (const auto &r : t.team)
        by[r.athlete] = r;
    EXPECT_EQ(by[1001].age, 13);
    EXPECT_EQ(by[1001].caption, u"100m S-12"_qs);
    EXPECT_EQ(by[1003].place, 1);
    EXPECT_EQ(by[1002].place, 2);
    EXPECT_FALSE(by.count(1004));

    // An empty age set means no ages, not all of them.
    crit.ages.clear();
    EXPECT_TRUE(select().team.empty());
}

// Each flag of a combination row carries its own kinds alone; relays, steeplechase and the walks in
// hours never combine.
TEST_F(TeamSelectTest, EachCarryFlagCarriesItsOwnKinds)
{
    std::vector<EventDefinition> defs;
    for (int kind = 1; kind <= 10; ++kind) {
        EventDefinition d;
        d.Nommer = 1000 + kind;
        d.Tipe = kind;
        d.SM = u"S"_qs;
        d.Oud = 12;
        d.Besk = 1;
        defs.push_back(d);
        entry(1000 + kind, d.Nommer, 1, 10 + kind, 500);
    }
    tables.setDefinitions(defs);
    // Every entry is of age 12, so what isn't carried to 13 is filtered out and only the flag
    // under test can bring a row in.
    crit.ages = {13};
    crit.combineAges = true;
    crit.maxEvents = 10;
    const std::vector<int> carried[] = {{1}, {2}, {5}, {7, 8}, {9}};
    for (size_t flag = 0; flag < 5; ++flag) {
        AgeCombination k{u"M"_qs, 12, 13, {}};
        k.carry[flag] = true;
        crit.combinations = {k};
        QStringList expected;
        for (int kind : carried[flag])
            expected << u"%1@%1"_qs.arg(1000 + kind);
        QStringList got = who(select().team);
        got.sort();
        EXPECT_EQ(got, expected) << "flag " << flag;
    }
}

// Carried up, the 12-year-olds are placed again by time: the winner's hand-timed 12.0 scored fewer
// points than the 12.1 behind it, which is held one point below the winner, and a minimum sees that.
TEST_F(TeamSelectTest, APlaceBehindHoldsThePointsBelowTheAthleteAhead)
{
    crit.ages.remove(12);
    crit.combineAges = true;
    crit.combinations = {AgeCombination{u"M"_qs, 12, 13, {true, true, true, true, true}}};
    entry(1001, ev(k100, 12), 1, 12.0, 680);
    entry(1002, ev(k100, 12), 2, 12.1, 690);
    crit.byPlace = false;
    crit.byPoints = true;
    // 1002 brought 690 points but is held at 680 - 1 = 679, so a minimum of 680 shuts it out and
    // 679 lets it in.
    crit.minPoints = 680;
    const auto t = select();
    EXPECT_EQ(who(t.team), QStringList{u"1001@112"_qs});
    crit.minPoints = 679;
    EXPECT_EQ(who(select().team), (QStringList{u"1001@112"_qs, u"1002@112"_qs}));
}

// A record mark counts if it contains the chosen symbol, so BN meets N and A doesn't. With
// winnerPasses, first place is enough by itself, which adds 1001 and 1003 but not 1004, second
// without a record.
TEST_F(TeamSelectTest, RecordSetStandardAndWinners)
{
    entry(1001, ev(k100, 12), 1, 11, 0, 0, u"A"_qs);
    entry(1002, ev(k100, 12), 2, 12, 0, 0, u"BN"_qs);
    entry(1003, ev(kLong, 12), 1, 5, 0, 0, {});
    entry(1004, ev(kLong, 12), 2, 4, 0, 0, {});
    crit.recordSet = true;
    crit.recordSymbol = u"N"_qs;
    EXPECT_EQ(who(select().team), (QStringList{u"1002@112"_qs}));
    crit.winnerPasses = true;
    EXPECT_EQ(who(select().team), (QStringList{u"1001@112"_qs, u"1002@112"_qs, u"1003@512"_qs}));
    crit.recordSymbol.reset(); // no set chosen: no standard
    EXPECT_EQ(select().team.size(), 4u);
}

// Switches the selection from places to points with a team size. Each girl scores 5 more than the
// boy with the same number, so the order across the genders is known: 895, 890, 885, 880 and so on
// down. The ages spread each gender over three events, while the place runs on from 1 to 8.
class TablePoints : public TeamSelectTest {
protected:
    TablePoints()
    {
        crit.byPlace = false;
        crit.byPoints = true;
        crit.teamSize = true;
        crit.maxEvents = 10;
        // Eight boys and eight girls, one event each, points falling with the number.
        for (int i = 1; i <= 8; ++i) {
            entry(1000 + i, ev(k100, 12 + i % 3), i, 11, 900 - i * 10);
            entry(2000 + i, ev(k100, 12 + i % 3, true), i, 12, 905 - i * 10);
        }
    }
    int gender(const TeamSelection &t, const QString &g)
    {
        return int(std::count_if(t.team.begin(), t.team.end(), [&](const TeamRow &r) { return r.gender == g; }));
    }
};

TEST_F(TablePoints, FixedSharesThenTheBestOfEither)
{
    crit.boys = crit.girls = 3;
    crit.total = 8;
    auto t = select();
    // 3 boys, 3 girls, then 2 best left (girl 4: 865, boy 4: 860) within the worst place 6.
    EXPECT_EQ(gender(t, u"M"_qs), 4);
    EXPECT_EQ(gender(t, u"V"_qs), 4);
    crit.worstPlace = 2;
    t = select();
    EXPECT_EQ(t.team.size(), 4u) << "no one placed below the worst place";
}

TEST_F(TablePoints, ZeroMeansNoShareAndAnyNumber)
{
    crit.boys = 0;
    crit.girls = 2;
    crit.total = 3;
    auto t = select();
    EXPECT_EQ(gender(t, u"V"_qs), 2 + 0) << "girl 3 has 875, boy 1 890";
    EXPECT_EQ(t.team.size(), 3u);
    crit.girls = 0;
    crit.total = 0;
    crit.worstPlace = 8;
    EXPECT_EQ(select().team.size(), 16u);
    // A share is a minimum, not a cap: with an open total, asking for one girl still lets all
    // eight in.
    crit.girls = 1;
    crit.total = 0;
    EXPECT_EQ(select().team.size(), 16u);
}

TEST_F(TablePoints, OneGenderMinimumAndWithoutTeamSize)
{
    crit.female = false;
    crit.total = 3;
    auto t = select();
    EXPECT_EQ(gender(t, u"M"_qs), 3);
    EXPECT_EQ(t.team.size(), 3u);
    crit.minPoints = 875;
    EXPECT_EQ(select().team.size(), 2u) << "chosen below the minimum are dropped";
    // Without a team size the gender setting no longer applies: boys at 890 and 880 and girls at
    // 895, 885 and 875 make the five.
    crit.teamSize = false;
    EXPECT_EQ(select().team.size(), 5u) << "every candidate at or above the minimum";
    crit.minPoints = 0;
    EXPECT_EQ(select().team.size(), 16u);
}

TEST_F(TeamSelectTest, EventsPerAthleteGoToTheBestRemainingEntrant)
{
    crit.perEvent = {1, 1, 1, 1};
    crit.maxEvents = 3;
    const int events[] = {ev(k100, 12), ev(k200, 12), ev(k800, 12), ev(kHurdles, 12), ev(kLong, 12)};
    for (int i = 0; i < 5; ++i) {
        // Points fall from 900 to 896 in list order, so the best three of 1001 are the 100m, 200m
        // and 800m, and the hurdles with 897 are given up.
        entry(1001, events[i], 1, 10, 900 - i);
        if (i < 4)
            entry(1002, events[i], 2, 11, 500);
    }
    auto t = select();
    QStringList names;
    for (const auto &r : t.names)
        names << QString::number(r.athlete) + u'@' + QString::number(r.event);
    // 1001 keeps its three best, 1002 takes hurdles; long jump has no one else and stays.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (QStringList{u"1001@112"_qs, u"1001@212"_qs, u"1001@312"_qs, u"1001@512"_qs, u"1002@412"_qs}));

    // A limit of 0 is taken as 1.
    crit.maxEvents = 0;
    t = select();
    EXPECT_EQ(int(std::count_if(t.team.begin(), t.team.end(), [](const TeamRow &r) { return r.athlete == 1001; })), 2)
        << "one event, plus long jump without a replacement";
}

TEST_F(TeamSelectTest, TheThreeOrders)
{
    athlete(1, 1, u"anna"_qs, u"Smit"_qs);
    athlete(1, 2, u"Ben"_qs, u"de Wet"_qs);
    athlete(2, 1, u"Carla"_qs, u"Botha"_qs);
    // The abbreviations make a wrong sort show: by character code Zz would come before ab, and by
    // team number team 1 would come before team 2.
    rows.teams = {{2, u"ab"_qs, {}}, {1, u"Zz"_qs, {}}};
    crit.maxEvents = 5;
    entry(1001, ev(kLong, 12, true), 1);
    entry(1002, ev(k100, 13), 2);
    entry(2001, ev(k100, 13), 1);
    // 2001 is in a boys' and a girls' event: gender and age in a row come from the event, not from
    // the athlete.
    entry(2001, ev(kHurdles, 12, true), 1);
    const auto t = select();
    EXPECT_EQ(who(t.team), (QStringList{u"2001@113"_qs, u"1002@113"_qs, u"2001@462"_qs, u"1001@562"_qs}))
        << "caption without regard to case, then place";
    EXPECT_EQ(who(t.names), (QStringList{u"2001@113"_qs, u"1002@113"_qs, u"2001@462"_qs, u"1001@562"_qs}))
        << "gender, age, surname";
    EXPECT_EQ(who(t.span), (QStringList{u"2001@462"_qs, u"2001@113"_qs, u"1001@562"_qs, u"1002@113"_qs}))
        << "team, age, surname";
    ASSERT_EQ(t.events.size(), 3u);
    EXPECT_EQ(t.events[1].caption, u"80mH M-12"_qs);
}

class EventChoiceTest : public TeamSelectTest {
protected:
    EventChoiceTest()
    {
        athlete(1, 1, u"A"_qs, u"One"_qs);
        athlete(1, 2, u"B"_qs, u"Two"_qs);
        athlete(1, 3, u"C"_qs, u"Three"_qs);
        athlete(1, 4, u"D"_qs, u"Four"_qs);
        crit.perEvent = {2, 2, 2, 2};
        entry(1000, e, 1);
        entry(1001, e, 2, 12.1);
        entry(1002, e, 1, 12.0);
        entry(1003, e, 0, 0);
        entry(1004, e, 3, 12.5, 0, 1);
        entry(1004, e, 0, 0, 0, 4); // a heat
        entry(1001, ev(kLong, 12), 1, 5);
        team = select();
    }
    // mark is 0 for no change, 1 for a row to be added and 2 for one to be removed.
    QStringList listed(bool chosen) const
    {
        QStringList out;
        for (const auto &r : choice.rows())
            if (r.chosen == chosen)
                out << QString::number(r.athlete) + u':' + QString::number(r.place) + u':' + QString::number(r.mark);
        return out;
    }
    const int e = ev(k100, 12);
    TeamSelection team;
    // Built before the constructor body adds the entries, and still lists them: it looks at rows
    // when asked, so rows must outlive it, as a base class member does.
    EventChoice choice{rows, tables};
};

TEST_F(EventChoiceTest, ListingPairsChosenAndAvailableByPlace)
{
    choice.list(std::nullopt, team, false);
    EXPECT_TRUE(choice.rows().empty());
    choice.list(e, team, false);
    EXPECT_EQ(listed(true), (QStringList{u"1002:1:0"_qs, u"1001:2:0"_qs}));
    // Place 0 sorts after the placed athletes, not before them. 1004 appears once, with the
    // final's place 3 rather than the 0 of the heat.
    EXPECT_EQ(listed(false), (QStringList{u"1004:3:0"_qs, u"1003:0:0"_qs}));
    const auto &r = choice.rows()[0];
    EXPECT_EQ(r.eventName, u"100m"_qs);
    EXPECT_EQ(r.genderWord, u"Manlik"_qs);
    EXPECT_EQ(r.performance, u"12.00"_qs);
    choice.list(ev(kLong, 12), team, true);
    EXPECT_EQ(listed(true), (QStringList{u"1001:1:0"_qs}));
    EXPECT_EQ(choice.rows()[0].genderWord, u"Male"_qs);
}

TEST_F(EventChoiceTest, MarksOfAddAndRemove)
{
    choice.list(e, team, false);
    // rows: 0 = 1002 chosen, 1 = 1001 chosen, 2 = 1004 available, 3 = 1003 available
    EXPECT_FALSE(choice.add(0)) << "already chosen";
    EXPECT_FALSE(choice.remove(2)) << "not chosen";
    EXPECT_FALSE(choice.add(9));
    EXPECT_FALSE(choice.remove(-1));
    // The opposite action takes a mark back instead of setting its own: add then remove returns
    // row 2 to 0, and remove then add does the same for row 0. Saving without marks leaves the
    // team as it was.
    ASSERT_TRUE(choice.add(2));
    EXPECT_EQ(choice.rows()[2].mark, 1);
    ASSERT_TRUE(choice.remove(2));
    EXPECT_EQ(choice.rows()[2].mark, 0);
    ASSERT_TRUE(choice.remove(0));
    EXPECT_EQ(choice.rows()[0].mark, 2);
    ASSERT_TRUE(choice.add(0));
    EXPECT_EQ(choice.rows()[0].mark, 0);
    const auto before = who(team.team);
    choice.save(team);
    EXPECT_EQ(who(team.team), before);
}

TEST_F(EventChoiceTest, SavingWritesTheMarksOnceAndRelists)
{
    choice.list(e, team, false);
    ASSERT_TRUE(choice.remove(1)); // 1001 leaves the 100m but keeps long jump
    ASSERT_TRUE(choice.add(2)); // 1004 joins
    choice.save(team);
    EXPECT_EQ(who(team.team), (QStringList{u"1002@112"_qs, u"1004@112"_qs, u"1001@512"_qs}));
    EXPECT_EQ(team.names.size(), 3u);
    EXPECT_EQ(team.span.size(), 3u);
    const TeamRow &added = team.team[1];
    EXPECT_EQ(added.caption, u"100m S-12"_qs);
    EXPECT_EQ(added.gender, u"M"_qs);
    EXPECT_EQ(added.place, 3);
    EXPECT_EQ(added.performance, u"12.50"_qs);
    EXPECT_EQ(added.Van, u"Four"_qs);
    EXPECT_EQ(listed(true), (QStringList{u"1002:1:0"_qs, u"1004:3:0"_qs}));
    choice.save(team);
    EXPECT_EQ(team.team.size(), 3u) << "a second save adds nothing twice";

    // Everyone removed: no rows of the event; the event itself stays listed.
    choice.remove(0);
    // Rows run by place, not chosen first. After the save 1001, now left out, still holds row 1,
    // so 1004 is row 2.
    choice.remove(2);
    choice.save(team);
    EXPECT_EQ(who(team.team), (QStringList{u"1001@512"_qs}));
    EXPECT_EQ(listed(true), QStringList{});
    EXPECT_EQ(team.events.size(), 2u);
}

TEST_F(EventChoiceTest, AnAddedRowKeepsTheLanguageOfTheSelection)
{
    const int jump = ev(kLong, 12, true);
    entry(1002, jump, 1, 4.1);
    entry(1003, jump, 2, 4.0);
    entry(1004, jump, 3, 3.9);
    // The quota of 2 takes 1002 and 1003, which leaves 1004 as row 2 for the add by hand.
    team = select(); // on the Afrikaans form
    choice.list(jump, team, true); // the form was switched to English since
    EXPECT_EQ(choice.rows()[2].genderWord, u"Female"_qs);
    ASSERT_TRUE(choice.add(2));
    choice.save(team);
    QStringList rowsOfJump;
    for (const auto &r : team.names)
        if (r.event == jump)
            rowsOfJump << r.caption + u'/' + r.gender;
    // The added row must match the two from the selection, Afrikaans caption and V included, even
    // though the list itself shows Female.
    EXPECT_EQ(rowsOfJump, QStringList(3, u"verspring M-12/V"_qs));
}

} // namespace
} // namespace dovrin::utilities
