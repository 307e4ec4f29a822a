#include "entries/tests/fixture.h"

#include "entries/domain/draw.h"
#include "entries/domain/entryrows.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <map>
#include <set>

namespace dovrin::entries::testing {
namespace {

/// Always picks the first entrant not placed yet: the draw order is the list order.
RandomSource firstOpen()
{
    return [] { return 0.0; };
}

/// Plays back the given numbers, then 0.
RandomSource scripted(std::vector<double> values)
{
    auto state = std::make_shared<std::pair<std::vector<double>, size_t>>(std::move(values), 0);
    return [state] { return state->second < state->first.size() ? state->first[state->second++] : 0.0; };
}

std::vector<DrawEntrant> entrants(int count, int team = 0)
{
    auto list = std::vector<DrawEntrant>(size_t(count));
    for (int i = 0; i < count; ++i) {
        list[size_t(i)].name = QString::number(i + 1);
        list[size_t(i)].teamNumber = team;
        list[size_t(i)].pb1 = u"0"_qs;
        list[size_t(i)].nommer = list[size_t(i)].rowId = team * 1000LL + i + 1;
    }
    return list;
}

/// Heat -> the lanes it holds, in order.
std::map<int, std::vector<int>> lanesByHeat(const std::vector<DrawEntrant> &list)
{
    std::map<int, std::vector<int>> heats;
    for (const DrawEntrant &e : list)
        heats[e.heat].push_back(e.lane);
    return heats;
}

std::vector<int> run(int from, int to)
{
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

DrawRequest request(DrawMethod method, EventKind kind, int lanes, Level level = Level::Heat)
{
    DrawRequest r;
    r.method = method;
    r.kind = kind;
    r.lanes = lanes;
    r.level = level;
    return r;
}

TEST(DrawLanes, ItemListRoundCodesAndAgeTextsByLanguage)
{
    const struct {
        int level;
        Language language;
        const char16_t *code;
    } cases[] = {
        {0, Language::English, u"Fin"},  {3, Language::English, u"Ht"},   {3, Language::Afrikaans, u"Udn"},
        {5, Language::English, u"5M"},   {5, Language::Afrikaans, u"5K"}, {10, Language::English, u"10M"},
        {8, Language::Afrikaans, u"8K"}, {6, Language::English, u""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(itemListRoundCode(levelOf(c.level), c.language), QString::fromUtf16(c.code)) << c.level;
    // The draw's own round code keeps the event names.
    EXPECT_EQ(drawRoundCode(Level::B, Language::English), u"Pen"_qs);
    const char16_t *const afrikaans[] = {u"Fin", u"TP", u"SF", u"Udn", u"R4",  u"5K",
                                         u"",    u"7K", u"8K", u"",    u"10K", u""};
    for (int level = 0; level <= 11; ++level)
        EXPECT_EQ(drawRoundCode(levelOf(level), Language::Afrikaans), QString::fromUtf16(afrikaans[level])) << level;

    const struct {
        const char16_t *gender;
        int age;
        Language language;
        const char16_t *text;
    } ages[] = {
        {u"S", 13, Language::Afrikaans, u"S- 13"}, {u"S", 18, Language::English, u"B- 18"},
        {u"S", 19, Language::Afrikaans, u"M- 19"}, {u"S", 25, Language::Afrikaans, u"Mans"},
        {u"S", 25, Language::English, u"Men"},     {u"S", 30, Language::English, u"M- 30"},
        {u"M", 12, Language::Afrikaans, u"D- 12"}, {u"M", 12, Language::English, u"G- 12"},
        {u"M", 19, Language::Afrikaans, u"V- 19"}, {u"M", 25, Language::English, u"Women"},
        {u"M", 40, Language::English, u"W- 40"},
    };
    for (const auto &c : ages)
        EXPECT_EQ(itemListGenderAge(QString::fromUtf16(c.gender), c.age, c.language), QString::fromUtf16(c.text))
            << c.age;
}

TEST(DrawRandom, HeatsAndLaneSetsByKind)
{
    const struct {
        int type, count, lanes;
        std::map<int, std::vector<int>> heats;
    } cases[] = {
        {1, 9, 8, {{1, run(2, 6)}, {2, run(2, 5)}}},
        {2, 13, 4, {{1, run(1, 4)}, {2, run(1, 4)}, {3, run(1, 4)}, {4, {1}}}},
        {3, 6, 8, {{1, run(2, 7)}}},
        {7, 12, 15, {{1, run(1, 12)}}},
        {1, 8, 8, {{1, run(1, 8)}}},
        {1, 7, 8, {{1, run(1, 7)}}},
        {1, 6, 8, {{1, run(2, 7)}}},
        {2, 16, 6, {{1, run(1, 6)}, {2, run(1, 6)}, {3, run(1, 4)}}}, // forced 6 lanes
    };
    for (const auto &c : cases) {
        auto list = entrants(c.count);
        int heats = 0;
        ASSERT_EQ(drawItem(list, request(DrawMethod::Random, eventKind(c.type), c.lanes), systemRandom(), &heats),
                  DrawResult::Drawn);
        EXPECT_EQ(lanesByHeat(list), c.heats) << c.type << " " << c.count << "/" << c.lanes;
        EXPECT_EQ(heats, int(c.heats.size()));
    }
}

TEST(DrawRandom, FollowsTheGeneratorAndRefusesNoLanes)
{
    // 0.99 always hits the last open entrant: entrant 4 takes the first place.
    auto list = entrants(4);
    drawItem(list, request(DrawMethod::Random, EventKind::Distance, 8, Level::QuarterFinal), [] { return 0.99; });
    QStringList order;
    for (const auto &e : list) {
        order << e.name;
        EXPECT_EQ(e.level, Level::QuarterFinal);
        EXPECT_EQ(e.roundCode, u"Udn"_qs);
    }
    EXPECT_EQ(order, (QStringList{u"4"_qs, u"3"_qs, u"2"_qs, u"1"_qs}));

    // A generator that returns 1 (outside its range) or repeats itself still ends.
    list = entrants(5);
    EXPECT_EQ(drawItem(list, request(DrawMethod::Random, EventKind::Sprint, 8), [] { return 1.0; }), DrawResult::Drawn);
    EXPECT_EQ(lanesByHeat(list).at(1).size(), 5u);

    list = entrants(3);
    list[0].heat = 7;
    EXPECT_EQ(drawItem(list, request(DrawMethod::Random, EventKind::Sprint, 0), firstOpen()), DrawResult::NoLanes);
    EXPECT_EQ(list[0].heat, 7);
    std::vector<DrawEntrant> none;
    EXPECT_EQ(drawItem(none, request(DrawMethod::Random, EventKind::Sprint, 8), firstOpen()), DrawResult::NoEntrants);
}

QString teamsInLaneOrder(const std::vector<DrawEntrant> &list)
{
    QString out;
    for (const auto &e : list)
        out += QChar(u'A' + e.teamNumber - 1);
    return out;
}

TEST(DrawTeamRotation, StartsAtTheItemRowAndTakesTurns)
{
    const struct {
        int itemRow;
        std::vector<int> perTeam; // entrants of A, B, C
        std::vector<int> teamOrder;
        const char *expected;
    } cases[] = {
        {6, {2, 2, 2}, {1, 2, 3}, "BCABCA"}, // 6 mod 4 = 2
        {4, {2, 2, 2}, {1, 2, 3}, "ABCABC"}, // position 0 holds no team
        {5, {2, 2, 2}, {1, 2, 3}, "ABCABC"},
        {1, {3, 1, 1}, {1, 2, 3}, "ABCAA"}, // an exhausted team is passed over
        {2, {1, 0, 2}, {1, 2, 3}, "CAC"}, // a team without entrants is passed over
        {1, {2, 2, 0}, {1}, "AABB"}, // B is missing from the team list: placed after, never lost
        {1, {3, 1, 1}, {1, 2, 1, 3}, "ABACA"}, // a team listed twice takes a turn at each of its places
        {1, {1, 1, 3}, {1, 2, 1, 2, 3}, "ABCCC"}, // and is passed over at both once it has none left
        {3, {2, 1, 2}, {3, 1, 2}, "BCACA"}, // the turns go round the end of the list
        {3, {2, 2, 0}, {1, 2, 3}, "ABAB"}, // a start past the last team with entrants goes round to the first
    };
    for (const auto &c : cases) {
        std::vector<DrawEntrant> list;
        for (int t = 0; t < 3; ++t)
            for (auto e : entrants(c.perTeam[size_t(t)], t + 1))
                list.push_back(e);
        auto r = request(DrawMethod::TeamRotation, EventKind::Distance, 8);
        r.itemRow = c.itemRow;
        r.teamOrder = c.teamOrder;
        ASSERT_EQ(drawItem(list, r, firstOpen()), DrawResult::Drawn);
        EXPECT_EQ(teamsInLaneOrder(list), QString::fromLatin1(c.expected)) << c.itemRow;
        EXPECT_EQ(lanesByHeat(list).at(1), run(1, int(list.size())));
    }
}

TEST(DrawTeamRotation, TakesEachTeamsEntrantsInTheOrderListed)
{
    // Listed mixed: a1 c1 b1 a2 c2 a3 (teams A, B, C are 1, 2, 3); A has three, B one, C two.
    const std::pair<int, const char *> listed[] = {{1, "a1"}, {3, "c1"}, {2, "b1"}, {1, "a2"}, {3, "c2"}, {1, "a3"}};
    std::vector<DrawEntrant> list;
    for (const auto &[team, name] : listed) {
        DrawEntrant e = entrants(1, team).front();
        e.name = QString::fromLatin1(name);
        e.nommer = e.rowId = team * 1000LL + list.size() + 1;
        list.push_back(e);
    }
    auto r = request(DrawMethod::TeamRotation, EventKind::Distance, 8);
    r.itemRow = 1;
    r.teamOrder = {1, 2, 3};
    ASSERT_EQ(drawItem(list, r, firstOpen()), DrawResult::Drawn);
    QStringList inLaneOrder;
    for (const DrawEntrant &e : list)
        inLaneOrder << e.name;
    EXPECT_EQ(inLaneOrder.join(u' '), u"a1 b1 c1 a2 c2 a3"_qs);
}

TEST(DrawTeamRotation, FillsHeatsLikeTheRandomDraw)
{
    std::vector<DrawEntrant> list;
    for (int t = 1; t <= 4; ++t)
        for (auto e : entrants(3, t))
            list.push_back(e);
    auto r = request(DrawMethod::TeamRotation, EventKind::Sprint, 8);
    r.teamOrder = {1, 2, 3, 4};
    drawItem(list, r, firstOpen());
    EXPECT_EQ(lanesByHeat(list), (std::map<int, std::vector<int>>{{1, run(2, 7)}, {2, run(2, 7)}}));
    // Every heat gets a mix of teams rather than one team's three entrants together.
    EXPECT_EQ(teamsInLaneOrder(list), u"ABCDABCDABCD"_qs);
}

TEST(DrawBestPerformance, PlacesTheBestFirstAndSpreadsThem)
{
    // A sprint and a relay run (lower is better); a vertical jump and a throw measure (higher is better).
    const struct {
        int type;
        bool higherIsBetter;
    } kinds[] = {{1, false}, {3, false}, {7, true}, {8, true}};
    for (const auto [type, higherIsBetter] : kinds) {
        auto list = entrants(13);
        // Entrants 1..9 have a best performance, entrant 1 the best of them; a young jumper's best is
        // under a metre (1.30 m down to 0.90 m).
        for (int i = 0; i < 9; ++i) {
            const double best = higherIsBetter ? 1.30 - 0.05 * i : 10 + i;
            list[size_t(i)].pb1 = QString::number(best, 'f', 2);
            list[size_t(i)].pb2 = best;
        }
        int heats = 0;
        ASSERT_EQ(
            drawItem(list, request(DrawMethod::BestPerformance, eventKind(type), 5), scripted({0.5, 0.2, 0.9}), &heats),
            DrawResult::Drawn);
        ASSERT_EQ(heats, 3);
        std::map<int, std::vector<const DrawEntrant *>> byHeat;
        for (const auto &e : list) {
            ASSERT_GE(e.heat, 1);
            ASSERT_LE(e.heat, 3);
            byHeat[e.heat].push_back(&e);
        }
        for (const auto &[heat, members] : byHeat) {
            EXPECT_LE(members.size(), 5u) << heat;
            std::set<int> lanes;
            bool othersStarted = false;
            for (const DrawEntrant *e : members) {
                lanes.insert(e->lane);
                const bool best = e->pb1 != u"0"_qs;
                EXPECT_FALSE(best && othersStarted) << "a best performance placed after the others in heat " << heat;
                othersStarted = othersStarted || !best;
            }
            const auto expected = run(1, int(members.size()));
            EXPECT_EQ(lanes, std::set<int>(expected.begin(), expected.end())) << heat;
        }
        // The three best lead the three heats.
        for (int h = 1; h <= 3; ++h)
            EXPECT_EQ(byHeat[h].front()->name, QString::number(h)) << "kind " << type;
    }
}

// The seeds are dealt 1, 2, 3, 3, 2, 1 over three heats: each heat gets one of the best and one of the
// slowest seeds, not the top three seeds all in heat 1's first lanes.
TEST(DrawBestPerformance, SixSeedsGoSerpentineIntoThreeHeats)
{
    const struct {
        int type, lanes, unseeded;
    } cases[] = {{1, 2, 0}, {2, 3, 3}, {8, 3, 3}};
    for (const auto [type, lanes, unseeded] : cases) {
        SCOPED_TRACE(type);
        const bool higherIsBetter = type == 8;
        // Listed in reverse, so that only the draw's own order can give the seeds their heats.
        auto list = entrants(6 + unseeded);
        for (int seed = 1; seed <= 6; ++seed) {
            DrawEntrant &e = list[size_t(6 - seed)];
            e.name = u"seed%1"_qs.arg(seed);
            e.pb1 = u"1%1"_qs.arg(seed);
            e.pb2 = higherIsBetter ? 100 - seed : 10 + seed;
        }
        int heats = 0;
        ASSERT_EQ(drawItem(list, request(DrawMethod::BestPerformance, eventKind(type), lanes), firstOpen(), &heats),
                  DrawResult::Drawn);
        ASSERT_EQ(heats, 3);
        std::map<int, QStringList> seedsByHeat;
        for (const DrawEntrant &e : list)
            if (e.name.startsWith(u"seed"_qs))
                seedsByHeat[e.heat] << u"%1@%2"_qs.arg(e.name).arg(e.lane);
        for (auto &[heat, seeds] : seedsByHeat)
            seeds.sort();
        EXPECT_EQ(seedsByHeat,
                  (std::map<int, QStringList>{{1, {u"seed1@1"_qs, u"seed6@2"_qs}},
                                              {2, {u"seed2@1"_qs, u"seed5@2"_qs}},
                                              {3, {u"seed3@1"_qs, u"seed4@2"_qs}}}));
    }
}

TEST(DrawOrder, LevelDescendingThenHeatThenLane)
{
    auto list = entrants(4);
    list[0].level = Level::Final, list[0].heat = 1, list[0].lane = 1;
    list[1].level = Level::Heat, list[1].heat = 2, list[1].lane = 1;
    list[2].level = Level::Heat, list[2].heat = 1, list[2].lane = 5;
    list[3].level = Level::Heat, list[3].heat = 1, list[3].lane = 3;
    sortDrawOrder(list);
    QStringList order;
    for (const auto &e : list)
        order << e.name;
    EXPECT_EQ(order, (QStringList{u"4"_qs, u"3"_qs, u"2"_qs, u"1"_qs}));
}

TEST(DrawMarks, MarkingAndTheItemsTheBatchDraws)
{
    std::vector<DrawProgrammeItem> items(6);
    const int types[] = {1, 2, 3, 7, 8, 1};
    const int events[] = {10, 11, 12, 13, 14, 10};
    for (size_t i = 0; i < items.size(); ++i)
        items[i].kind = eventKind(types[i]), items[i].event = events[i];
    auto marks = [&] {
        QString s;
        for (const auto &item : items)
            s += item.marked ? u'x' : u'.';
        return s;
    };
    markAllItems(items, true);
    EXPECT_EQ(marks(), u"xxxxxx"_qs);
    markFieldItems(items);
    EXPECT_EQ(marks(), u"...xx."_qs);
    markTrackItems(items);
    EXPECT_EQ(marks(), u"xxx..x"_qs);
    // Row 5 is the second item of event 10: only its first item is drawn.
    EXPECT_EQ(itemsToDraw(items), (std::vector<int>{0, 1, 2}));
    items[0].marked = false;
    EXPECT_EQ(itemsToDraw(items), (std::vector<int>{1, 2}));
    markAllItems(items, false);
    EXPECT_EQ(marks(), u"......"_qs);
}

/// "Athletes on all levels" not ticked: each item draws its own level only.
BatchOptions ownLevelOnly()
{
    BatchOptions options;
    options.allLevels = false;
    return options;
}

/// The draw tab's batch: its items, every one marked, drawn for teams 1 and 2 in that order.
class DrawBatchTest : public EntriesTest {
protected:
    std::vector<DrawProgrammeItem> markedItems()
    {
        auto items = loadDrawItems(load(), Language::Afrikaans);
        markAllItems(items, true);
        return items;
    }
    std::vector<BatchItemOutcome> drawBatch(const std::vector<DrawProgrammeItem> &items, const meet::LaneCounts &lanes,
                                            const BatchOptions &options = ownLevelOnly())
    {
        return drawAndStoreMarkedItems(meeting(), items, lanes, {1, 2}, options, firstOpen());
    }
};

class DrawData : public DrawBatchTest {
protected:
    DrawData()
    {
        addSmallCatalogue();
        test::MeetingBuilder b(meeting());
        addTwoTeamsOfBoys(b, 3);
        // Event 1 (100m boys 12): heats (level 4) and final (level 0) on the programme.
        b.entry(1001, 1, 4).entry(1002, 1, 4).entry(1003, 1, 0).entry(2001, 1, 4).entry(2002, 1, 4, 12.5, 1);
        b.entry(2009, 1, 4); // no such athlete
        b.relay(1, 3).relay(2, 3).relay(7, 3);
        b.item(1, 1, 4, u"09:00"_qs).item(2, 2, 0, u"09:30"_qs).item(3, 3, 0).item(9, 1, 0);
        b.commit();
    }
};

TEST_F(DrawData, ItemsAndEntrantsAsTheTabListsThem)
{
    const auto items = loadDrawItems(load(), Language::English);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].number, u"1"_qs);
    EXPECT_EQ(items[0].time, u"09:00"_qs);
    EXPECT_EQ(items[0].text, u"100m"_qs);
    EXPECT_EQ(items[0].roundCode, u"R4"_qs);
    EXPECT_EQ(items[0].kind, EventKind::Sprint);
    EXPECT_EQ(items[1].kind, EventKind::Jumps);
    EXPECT_EQ(items[2].kind, EventKind::RelaySeconds);

    auto heats = loadItemEntrants(meeting(), 1, EventKind::Sprint, Level::Heat, false, Language::English);
    QStringList names;
    for (const auto &e : heats)
        names << e.name + u'/' + e.team + u'/' + e.roundCode;
    EXPECT_EQ(names, (QStringList{u"A1/ALF/R4"_qs, u"A2/ALF/R4"_qs, u"B1/BET/R4"_qs, u"B2/BET/R4"_qs}));
    EXPECT_EQ(loadItemEntrants(meeting(), 1, EventKind::Sprint, Level::Heat, true, Language::Afrikaans).size(), 5u);

    const auto relays =
        loadItemEntrants(meeting(), 3, EventKind::RelaySeconds, Level::Final, true, Language::Afrikaans);
    ASSERT_EQ(relays.size(), 2u);
    EXPECT_EQ(relays[0].name, u"Alfa"_qs);
    EXPECT_EQ(relays[0].surname, u" "_qs);
    EXPECT_EQ(relays[0].nommer, 1);
    // Each relay team is its own team for the team rotation.
    EXPECT_EQ(relays[0].teamNumber, 1);
    EXPECT_EQ(relays[1].teamNumber, 2);

    // Relay heats added: each level draws its own teams, and a team number stored as text reads the same.
    test::MeetingBuilder(meeting()).relay(2, 3, 4).relay(1, 3, 4);
    const auto teamsOf = [&](Level level, bool allLevels) {
        QStringList names;
        for (const auto &e :
             loadItemEntrants(meeting(), 3, EventKind::RelaySeconds, level, allLevels, Language::English))
            names << e.team + u'/' + e.roundCode;
        return names.join(u' ');
    };
    for (const char16_t *number : {u"2", u"'2a'"}) {
        meeting().exec(u"UPDATE AtlD28 SET Nommer = %1 WHERE Nommer IN (2, '2a')"_qs.arg(QString::fromUtf16(number)));
        EXPECT_EQ(teamsOf(Level::Final, false), u"ALF/Fin BET/Fin"_qs);
        EXPECT_EQ(teamsOf(Level::Heat, false), u"ALF/R4 BET/R4"_qs);
        EXPECT_EQ(teamsOf(Level::Final, true), u"ALF/R4 BET/R4 ALF/Fin BET/Fin"_qs);
    }
}

// Of two teams stored with one number the draw names the first in name order, as the team list does,
// not the first stored; of two athletes with one team and running number, the first stored.
TEST_F(DrawData, OfTwoTeamsOrAthletesWithOneNumberTheDrawNamesTheFirstAsTheListsDo)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(2, u"Akasia"_qs, u"AKA"_qs);
        b.athlete(2, 1, u"Later"_qs, u"Stored"_qs, u"S"_qs, 12);
        b.commit();
    }
    QStringList names;
    for (const auto &e : loadItemEntrants(meeting(), 1, EventKind::Sprint, Level::Heat, false, Language::English))
        names << e.name + u'/' + e.team;
    EXPECT_EQ(names, (QStringList{u"A1/ALF"_qs, u"A2/ALF"_qs, u"B1/AKA"_qs, u"B2/AKA"_qs}));
    names.clear();
    for (const auto &e : loadItemEntrants(meeting(), 3, EventKind::RelaySeconds, Level::Final, true, Language::English))
        names << e.name;
    EXPECT_EQ(names, (QStringList{u"Alfa"_qs, u"Akasia"_qs}));
}

// The entrants come by place, then by athlete and round, then as stored, whatever order the rows were
// stored in; an athlete number stored as text comes after every number.
TEST_F(DrawData, EntrantsComeInAthleteOrderHoweverTheRowsWereStored)
{
    {
        test::MeetingBuilder b(meeting());
        b.entry(2001, 1, 0).entry(1002, 1, 4).entry(1001, 1, 0);
        b.commit();
    }
    const auto order = [&] {
        QStringList names;
        for (const auto &e : loadItemEntrants(meeting(), 1, EventKind::Sprint, Level::Heat, true, Language::English))
            names << e.name + u'/' + e.roundCode + u'/' + QString::number(e.heat);
        return names.join(u' ');
    };
    EXPECT_EQ(order(), u"A1/R4/0 A2/R4/0 A2/R4/0 B1/R4/0 B2/R4/0 A1/Fin/0 A3/Fin/0 B1/Fin/0"_qs);
    // A blank round comes before a round of 0, as the engine orders them, though stored after it.
    test::MeetingBuilder(meeting()).entry(1003, 1, 0).commit();
    const long long blank = meeting().scalar(u"SELECT MAX(rowid) FROM AtlD37"_qs).toLongLong();
    meeting().exec(u"UPDATE AtlD37 SET Uvlak = NULL WHERE rowid = %1"_qs.arg(blank));
    std::vector<long long> third;
    for (const auto &e : loadItemEntrants(meeting(), 1, EventKind::Sprint, Level::Final, true, Language::English))
        if (e.nommer == 1003)
            third.push_back(e.rowId);
    ASSERT_EQ(third.size(), 2u);
    EXPECT_EQ(third[0], blank);
    meeting().exec(u"DELETE FROM AtlD37 WHERE rowid = %1"_qs.arg(blank));
    meeting().exec(u"UPDATE AtlD37 SET Nommer = '1001x' WHERE Nommer = 1001 AND Uvlak = 4"_qs);
    meeting().exec(u"UPDATE AtlD37 SET Been = 1 WHERE Nommer = 2001 AND Uvlak = 0"_qs);
    EXPECT_EQ(order(), u"A2/R4/0 A2/R4/0 B1/R4/0 B2/R4/0 A1/R4/0 A1/Fin/0 A3/Fin/0 B1/Fin/1"_qs);
}

// A stored fraction or a text in a number cell: the draw cuts the athlete number and level to whole
// numbers and reads a text by its leading number, where the entry grids round them and read the text as 0.
TEST_F(DrawData, TheDrawCutsAStoredFractionWhereTheGridRoundsIt)
{
    meeting().exec(u"UPDATE AtlD37 SET Nommer = 1002.6, Uvlak = 4.6, Been = 1.6, Baan = 2.4 WHERE Nommer = 1002"_qs);
    meeting().exec(u"UPDATE AtlD37 SET Pres = '3abc' WHERE Nommer = 1001"_qs);
    const long long fraction = meeting().scalar(u"SELECT rowid FROM AtlD37 WHERE Nommer = 1002.6"_qs).toLongLong();
    const long long text = meeting().scalar(u"SELECT rowid FROM AtlD37 WHERE Nommer = 1001"_qs).toLongLong();

    std::map<long long, DrawEntrant> drawn;
    for (const DrawEntrant &e :
         loadItemEntrants(meeting(), 1, EventKind::Sprint, Level::Heat, false, Language::English))
        drawn[e.rowId] = e;
    ASSERT_TRUE(drawn.count(fraction) && drawn.count(text));
    EXPECT_EQ(drawn[fraction].nommer, 1002);
    EXPECT_EQ(drawn[fraction].level, Level::Heat);
    EXPECT_EQ(drawn[fraction].name, u"A2"_qs);
    EXPECT_EQ(std::pair(drawn[fraction].heat, drawn[fraction].lane), std::pair(2, 2));
    EXPECT_TRUE(drawn[text].hasResult);

    db::Recordset rs(meeting(), db::Query(u"AtlD37"_qs));
    for (const EntryRow &row : meet::readEntryRows(&rs)) {
        if (row.rowId == fraction) {
            EXPECT_EQ(entryNumber(row), 1003);
            EXPECT_EQ(entryLevel(row), Level::B);
            EXPECT_TRUE(isDrawn(row));
        } else if (row.rowId == text) {
            EXPECT_FALSE(hasResult(row));
        }
    }
}

// A result given by another program while the draw was open keeps its row where it was, and the
// official is told of it.
TEST_F(DrawData, AResultGivenWhileTheDrawWasOpenKeepsItsRowAndIsCounted)
{
    auto list = loadItemEntrants(meeting(), 1, EventKind::Sprint, Level::Final, true, Language::Afrikaans);
    drawItem(list, request(DrawMethod::Random, EventKind::Sprint, 8, Level::Final), firstOpen());
    meeting().exec(u"UPDATE AtlD37 SET Pres = 11.9 WHERE Nommer = 1003 AND Uvlak = 0"_qs);
    const DrawStoreOutcome out = storeDraw(meeting(), EventKind::Sprint, 1, list);
    EXPECT_EQ(out.written, 3);
    EXPECT_EQ(out.keptWithResult, 1);
    const QStringList rows = dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Been"_qs, u"Uvlak"_qs});
    EXPECT_TRUE(rows.contains(u"1003|0|0"_qs)) << rows.join(u' ').toStdString();
    EXPECT_TRUE(rows.contains(u"1001|1|0"_qs)) << rows.join(u' ').toStdString();
}

TEST_F(DrawData, StoreKeepsRowsWithResultsAndRefusesAChangedRow)
{
    auto list = loadItemEntrants(meeting(), 1, EventKind::Sprint, Level::Final, true, Language::Afrikaans);
    ASSERT_EQ(list.size(), 5u);
    auto r = request(DrawMethod::Random, EventKind::Sprint, 8, Level::Final);
    drawItem(list, r, firstOpen());
    const DrawStoreOutcome out = storeDraw(meeting(), EventKind::Sprint, 1, list);
    EXPECT_EQ(out.written, 4);
    EXPECT_EQ(out.keptWithResult, 0); // the result is the heats', not this round's
    const QStringList rows = dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Been"_qs, u"Uvlak"_qs});
    EXPECT_TRUE(rows.contains(u"2002|0|4"_qs)) << rows.join(u' ').toStdString(); // holds a place: untouched
    EXPECT_TRUE(rows.contains(u"1003|1|0"_qs));
    EXPECT_TRUE(rows.contains(u"1001|1|0"_qs));

    // Another program deleted one entrant and gave its rowid to someone else: nothing is written.
    list[0].heat = 9;
    list[1].nommer = 9999;
    EXPECT_THROW(storeDraw(meeting(), EventKind::Sprint, 1, list), db::Error);
    EXPECT_FALSE(dump(u"AtlD37"_qs, {u"Been"_qs}).contains(u"9"_qs));
}

// Team rotation puts the list in a new order before the lanes are stored: each athlete's own row
// takes the lane the turns gave that athlete.
TEST_F(DrawData, TeamRotationStoresEachAthletesLaneInTheAthletesOwnRow)
{
    meeting().exec(u"UPDATE AtlD37 SET Pres = 0, Plek = 0"_qs); // no result anywhere: every heats row is drawn
    auto list = loadItemEntrants(meeting(), 1, EventKind::Sprint, Level::Heat, false, Language::Afrikaans);
    ASSERT_EQ(list.size(), 4u);
    auto r = request(DrawMethod::TeamRotation, EventKind::Sprint, 8);
    r.teamOrder = {2, 1};
    ASSERT_EQ(drawItem(list, r, firstOpen()), DrawResult::Drawn);
    EXPECT_EQ(storeDraw(meeting(), EventKind::Sprint, 1, list).written, 4);
    // Team 2 takes the first turn; four in eight lanes run in lanes 3 to 6.
    std::map<int, long long> byLane;
    for (const QString &line : dump(u"AtlD37"_qs, {u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs, u"Nommer"_qs})) {
        const QStringList f = line.split(u'|');
        if (f[0] == u"4"_qs && f[1] == u"1"_qs)
            byLane[f[2].toInt()] = f[3].toLongLong();
    }
    EXPECT_EQ(byLane, (std::map<int, long long>{{3, 2001}, {4, 1001}, {5, 2002}, {6, 1002}}));
}

TEST_F(DrawData, BatchDrawsTheFirstItemOfEachMarkedEvent)
{
    auto items = loadDrawItems(load(), Language::Afrikaans);
    meet::LaneCounts lanes;
    lanes.B100 = 8, lanes.B400 = 8, lanes.Veld = 15;
    // The final of event 1 (row 4) is marked alone: its heats item (row 1) is not, so nothing is drawn.
    items[3].marked = true;
    EXPECT_TRUE(drawBatch(items, lanes, {}).empty());

    markAllItems(items, true);
    const auto outcomes = drawBatch(items, lanes);
    ASSERT_EQ(outcomes.size(), 3u);
    EXPECT_EQ(outcomes[0].result, DrawResult::Drawn);
    EXPECT_EQ(outcomes[0].store.written, 3);
    EXPECT_EQ(outcomes[0].store.keptWithResult, 1);
    EXPECT_EQ(outcomes[1].result, DrawResult::NoEntrants);
    EXPECT_EQ(outcomes[2].store.written, 2);
    EXPECT_EQ(
        dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Been"_qs, u"Baan"_qs}),
        (QStringList{u"1001|1|3"_qs, u"1002|1|4"_qs, u"1003|0|0"_qs, u"2001|1|5"_qs, u"2002|0|0"_qs, u"2009|0|0"_qs}));
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Been"_qs, u"Baan"_qs}),
              (QStringList{u"1|1|4"_qs, u"2|1|5"_qs, u"7|0|0"_qs}));

    // A zero lane count refuses that item and stores nothing for it.
    const auto refused = drawBatch(items, meet::LaneCounts{});
    EXPECT_EQ(refused[0].result, DrawResult::NoLanes);
}

// An athlete number stored as text makes the batch read the event again in the engine's order: a
// place a row held before the redraw does not stand in the way of the athlete drawn into it.
TEST_F(DrawData, ARedrawOverAnAthleteNumberStoredAsTextMovesTheAthletesWithoutAClash)
{
    meeting().exec(u"UPDATE AtlD37 SET Nommer = '2001x' WHERE Nommer = 2001"_qs);
    const auto items = markedItems();
    meet::LaneCounts lanes;
    lanes.B100 = 8, lanes.B400 = 8;
    // The three heat entrants without a result, in lanes 4, 5 and 8 of heat 1 in every order: the
    // draw puts three of them in the middle lanes.
    std::array<int, 3> order{4, 5, 8};
    do {
        SCOPED_TRACE(::testing::Message() << order[0] << order[1] << order[2]);
        int i = 0;
        for (const char16_t *athlete : {u"1001", u"1002", u"'2001x'"})
            meeting().exec(u"UPDATE AtlD37 SET Been = 1, Baan = %1 WHERE Uvlak = 4 AND Nommer = %2"_qs.arg(order[i++])
                               .arg(QString::fromUtf16(athlete)));
        const auto outcomes = drawBatch(items, lanes);
        ASSERT_FALSE(outcomes.empty());
        EXPECT_EQ(outcomes[0].itemRow, 0);
        EXPECT_EQ(outcomes[0].result, DrawResult::Drawn);
        EXPECT_FALSE(outcomes[0].clash);
        const QStringList places =
            dump(u"AtlD37"_qs, {u"Been"_qs, u"Baan"_qs, u"Tnom"_qs, u"Uvlak"_qs, u"Plek"_qs, u"Nommer"_qs})
                .filter(QRegularExpression(u"^1\\|\\d+\\|1\\|4\\|0\\|(1001|1002|2001x)$"_qs));
        ASSERT_EQ(places.size(), 3) << places.join(u' ').toStdString();
        QSet<QString> lanesTaken;
        for (const QString &p : places)
            lanesTaken.insert(p.section(u'|', 1, 1));
        EXPECT_EQ(lanesTaken.size(), 3) << places.join(u' ').toStdString();
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(DrawData, BatchKeepsARowWithAPlaceAloneAsItKeepsOneWithAPerformance)
{
    const auto items = markedItems();
    meet::LaneCounts lanes;
    lanes.B100 = 8, lanes.B400 = 8, lanes.Veld = 15;
    // B2 (2002) holds a result in the heats: a performance, a place given without one, or both.
    const struct {
        double performance;
        int place;
    } results[] = {{12.5, 0}, {0, 3}, {12.5, 1}};
    for (const auto &r : results) {
        meeting().exec(
            u"UPDATE AtlD37 SET Pres = %1, Plek = %2, Been = 1, Baan = 7 WHERE Nommer = 2002"_qs.arg(r.performance)
                .arg(r.place));
        const auto outcomes = drawBatch(items, lanes);
        ASSERT_FALSE(outcomes.empty());
        EXPECT_EQ(outcomes[0].result, DrawResult::Drawn);
        EXPECT_EQ(outcomes[0].store.keptWithResult, 1) << r.performance << " " << r.place;
        EXPECT_TRUE(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Been"_qs, u"Baan"_qs}).contains(u"2002|1|7"_qs))
            << r.performance << " " << r.place;
        // Its lane is its own: the draw put no one else there.
        EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs})
                      .filter(QRegularExpression(u"^\\d+\\|4\\|1\\|7$"_qs)),
                  QStringList{u"2002|4|1|7"_qs})
            << r.performance << " " << r.place;
        // Drawn again, the list keeps it where it ran.
        auto list = loadItemEntrants(meeting(), 1, EventKind::Sprint, Level::Heat, false, Language::English);
        ASSERT_EQ(drawItem(list, request(DrawMethod::Random, EventKind::Sprint, 8, Level::Heat), firstOpen()),
                  DrawResult::Drawn);
        for (const DrawEntrant &e : list)
            if (e.nommer == 2002) {
                EXPECT_TRUE(e.hasResult && e.kept) << r.performance << " " << r.place;
                EXPECT_EQ(std::pair(e.heat, e.lane), std::pair(1, 7)) << r.performance << " " << r.place;
            }
    }
}

TEST_F(DrawData, BatchUndoesARefusedItemAloneAndStoresTheOthers)
{
    const auto items = markedItems();
    const QStringList sprintDrawn{u"1001|1|3"_qs, u"1002|1|4"_qs, u"1003|0|0"_qs,
                                  u"2001|1|5"_qs, u"2002|0|0"_qs, u"2009|0|0"_qs};
    const QStringList relayDrawn{u"1|1|4"_qs, u"2|1|5"_qs, u"7|0|0"_qs};
    const struct {
        const char16_t *hiddenRow; // holds the lane the draw gives the first entrant
        int relayLanes;
        int refusedRow;
    } cases[] = {
        {u"UPDATE AtlD37 SET Been = 1, Baan = 3 WHERE Nommer = 2009", 8, 0}, // the 100m clashes, before the relay
        {u"UPDATE AtlD28 SET Been = 1, Baan = 4 WHERE Nommer = 7", 8, 2}, // the relay clashes, after the 100m
        {u"SELECT 1", 0, 2}, // the relay has no lanes
    };
    for (const auto &c : cases) {
        meeting().exec(u"UPDATE AtlD37 SET Been = 0, Baan = 0"_qs);
        meeting().exec(u"UPDATE AtlD28 SET Been = 0, Baan = 0"_qs);
        meeting().exec(QString::fromUtf16(c.hiddenRow));
        const QStringList sprintBefore = dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Been"_qs, u"Baan"_qs});
        const QStringList relayBefore = dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Been"_qs, u"Baan"_qs});
        meet::LaneCounts lanes;
        lanes.B100 = 8, lanes.B400 = c.relayLanes;
        const auto outcomes = drawBatch(items, lanes);
        ASSERT_EQ(outcomes.size(), 3u);
        for (const BatchItemOutcome &o : outcomes) {
            const bool refused = o.clash || o.result == DrawResult::NoLanes;
            EXPECT_EQ(refused, o.itemRow == c.refusedRow) << "row " << o.itemRow << " case " << c.refusedRow;
        }
        const bool sprintRefused = c.refusedRow == 0;
        EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Been"_qs, u"Baan"_qs}),
                  sprintRefused ? sprintBefore : sprintDrawn);
        EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Been"_qs, u"Baan"_qs}), sprintRefused ? relayDrawn : relayBefore);
    }
}

TEST_F(DrawData, AFailureInTheBatchUndoesItsItemKeepsTheItemsBeforeItAndNamesTheItem)
{
    const auto items = markedItems();
    meet::LaneCounts lanes;
    lanes.B100 = 8, lanes.B400 = 8;
    const QStringList fields{u"Nommer"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs, u"Pres"_qs, u"Plek"_qs};
    const QStringList sprintBefore = dump(u"AtlD37"_qs, fields), relayBefore = dump(u"AtlD28"_qs, fields);
    const struct {
        const char *failing; // the table whose rows cannot be written
        int itemRow;
        bool sprintStored;
    } cases[] = {
        // The first item fails: there is nothing before it to keep.
        {"AtlD37", 0, false},
        // The relay (row 2) fails after the 100m (row 0) was written inside the same write.
        {"AtlD28", 2, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.failing);
        const QStringList sprint = dump(u"AtlD37"_qs, fields), relay = dump(u"AtlD28"_qs, fields);
        meeting().exec(u"CREATE TEMP TRIGGER failing BEFORE UPDATE ON "_qs + QLatin1String(c.failing)
                       + u" BEGIN SELECT RAISE(ABORT, 'disk I/O'); END"_qs);
        try {
            drawBatch(items, lanes);
            FAIL() << "the batch reported success";
        } catch (const BatchDrawError &e) {
            EXPECT_EQ(e.itemRow(), c.itemRow);
            EXPECT_EQ(e.earlierKept(), c.sprintStored);
            EXPECT_EQ(e.nothingSaved(), !c.sprintStored);
        }
        EXPECT_EQ(dump(u"AtlD37"_qs, fields) != sprint, c.sprintStored);
        EXPECT_EQ(dump(u"AtlD28"_qs, fields), relay);
        EXPECT_FALSE(meeting().inWrite());
        meeting().exec(u"DROP TRIGGER failing"_qs);
    }

    // The connection is left fit for the next write.
    const auto outcomes = drawBatch(items, lanes);
    EXPECT_EQ(outcomes.size(), 3u);
    EXPECT_NE(dump(u"AtlD37"_qs, fields), sprintBefore);
    EXPECT_NE(dump(u"AtlD28"_qs, fields), relayBefore);
}

TEST_F(DrawData, AFailureAfterOnlyRefusedItemsSaysNothingWasStored)
{
    const auto items = markedItems();
    meet::LaneCounts lanes;
    lanes.B100 = 0, lanes.B400 = 8; // the 100m items are refused for want of lanes
    meeting().exec(
        u"CREATE TEMP TRIGGER failing BEFORE UPDATE ON AtlD28 BEGIN SELECT RAISE(ABORT, 'disk I/O'); END"_qs);
    try {
        drawBatch(items, lanes);
        FAIL() << "the batch reported success";
    } catch (const BatchDrawError &e) {
        EXPECT_EQ(e.itemRow(), 2);
        EXPECT_FALSE(e.earlierKept());
        EXPECT_TRUE(e.nothingSaved());
    }
    EXPECT_FALSE(meeting().inWrite());
}

/// A 100m of boys 12 with heats (item 1, level 4) and a final (item 2, level 0) on the programme, the
/// heats drawn before and the final's qualifiers already in their lanes.
class DrawRounds : public DrawBatchTest {
protected:
    DrawRounds()
    {
        addSmallCatalogue();
        test::MeetingBuilder b(meeting());
        addTwoTeamsOfBoys(b, 5);
        for (long long a : {1001, 1002, 1003, 1004, 1005, 2001, 2003, 2004})
            b.entry(a, 1, 4);
        b.entry(2002, 1, 4, 12.5, 3); // its heat is run: heat 2, lane 7
        b.entry(1001, 1, 0).entry(1004, 1, 0).entry(2003, 1, 0); // the final's qualifiers
        b.entry(2005, 1, 0); // entered late: not drawn anywhere yet
        b.item(1, 1, 4).item(2, 1, 0);
        b.commit();
        meeting().exec(u"UPDATE AtlD37 SET Been = 2, Baan = 7 WHERE Nommer = 2002"_qs);
        // The earlier draw and the final share heat and lane numbers, so a mix-up cannot hide.
        meeting().exec(u"UPDATE AtlD37 SET Been = 1, Baan = Nommer % 10 + 1 WHERE Uvlak = 4 AND Nommer <> 2002"_qs);
        meeting().exec(u"UPDATE AtlD37 SET Been = 1, Baan = Nommer % 10 + 2 WHERE Uvlak = 0 AND Nommer <> 2005"_qs);
        m_lanes.B100 = 8;
    }

    struct Row {
        long long nommer;
        int level, heat, lane;
    };
    std::vector<Row> rows()
    {
        std::vector<Row> out;
        for (const QString &line : dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs})) {
            const QStringList f = line.split(u'|');
            out.push_back({f[0].toLongLong(), f[1].toInt(), f[2].toInt(), f[3].toInt()});
        }
        return out;
    }
    /// Every athlete once in the level, and no heat and lane of it taken twice.
    void expectOnceEachAndNoSharedLane(int level, int athletes)
    {
        std::map<long long, int> perAthlete;
        std::set<std::pair<int, int>> taken;
        for (const Row &r : rows()) {
            if (r.level != level)
                continue;
            ++perAthlete[r.nommer];
            EXPECT_TRUE(taken.insert({r.heat, r.lane}).second)
                << r.nommer << " shares heat " << r.heat << " lane " << r.lane;
        }
        EXPECT_EQ(int(perAthlete.size()), athletes);
        for (const auto &[nommer, count] : perAthlete)
            EXPECT_EQ(count, 1) << nommer << " has " << count << " rows at level " << level;
    }

    meet::LaneCounts m_lanes;
};

TEST_F(DrawRounds, BatchDrawOfAllLevelsLeavesTheFinalAndDrawsEachAthleteOnce)
{
    const auto finalRows = [this] {
        QStringList out;
        for (const Row &r : rows())
            if (r.level == 0)
                out << u"%1|%2|%3"_qs.arg(r.nommer).arg(r.heat).arg(r.lane);
        return out;
    };
    QStringList finalBefore = finalRows();
    ASSERT_TRUE(finalBefore.removeOne(u"2005|0|0"_qs));
    const auto items = markedItems();
    for (DrawMethod method : {DrawMethod::Random, DrawMethod::TeamRotation, DrawMethod::BestPerformance}) {
        BatchOptions options; // "Athletes on all levels" ticked
        options.method = method;
        const auto outcomes = drawBatch(items, m_lanes, options);
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_FALSE(outcomes[0].clash);
        // Ten athletes in the heats: the late entry moved in, the final's rows stayed where they were.
        expectOnceEachAndNoSharedLane(4, 10);
        EXPECT_EQ(finalRows(), finalBefore) << int(method);
        for (const Row &r : rows()) {
            if (r.nommer == 2002) {
                EXPECT_EQ(std::make_pair(r.heat, r.lane), std::make_pair(2, 7)) << "the result holder keeps its lane";
            }
        }
    }
}

TEST_F(DrawRounds, AResultHolderKeepsItsLaneAndTheOthersAreDrawnAroundIt)
{
    // Ten in the heats of eight lanes: two heats of five from lane 2; the holder's place counts in its heat.
    const struct {
        int heat, lane;
        std::map<int, std::vector<int>> lanes; // of the heats, the holder's lane among them
    } cases[] = {
        {2, 7, {{1, run(2, 6)}, {2, {2, 3, 4, 5, 7}}}},
        {2, 3, {{1, run(2, 6)}, {2, run(2, 6)}}},
        {1, 2, {{1, run(2, 6)}, {2, run(2, 6)}}},
    };
    for (const auto &c : cases) {
        meeting().exec(u"UPDATE AtlD37 SET Been = ?, Baan = ? WHERE Nommer = 2002"_qs, {c.heat, c.lane});
        for (DrawMethod method : {DrawMethod::Random, DrawMethod::TeamRotation, DrawMethod::BestPerformance}) {
            auto list = loadItemEntrants(meeting(), 1, EventKind::Sprint, Level::Heat, false, Language::Afrikaans);
            auto r = request(method, EventKind::Sprint, 8, Level::Heat);
            r.teamOrder = {1, 2};
            for (const DrawEntrant &e :
                 loadItemEntrants(meeting(), 1, EventKind::Sprint, Level::Final, false, Language::Afrikaans))
                if (e.nommer == 2005) // undrawn
                    list.push_back(e);
            ASSERT_EQ(drawItem(list, r, firstOpen()), DrawResult::Drawn);
            storeDraw(meeting(), EventKind::Sprint, 1, list);
            std::map<int, std::vector<int>> lanes;
            for (const Row &row : rows())
                if (row.level == 4)
                    lanes[row.heat].push_back(row.lane);
            for (auto &[heat, l] : lanes)
                std::sort(l.begin(), l.end());
            // The best-performance draw numbers its lanes from 1 in each heat.
            if (method != DrawMethod::BestPerformance) {
                EXPECT_EQ(lanes, c.lanes) << c.heat << "/" << c.lane << " method " << int(method);
            }
            expectOnceEachAndNoSharedLane(4, 10);
        }
        // Put the late entry back to the final's level for the next case.
        meeting().exec(u"UPDATE AtlD37 SET Uvlak = 0, Been = 0, Baan = 0 WHERE Nommer = 2005"_qs);
    }
}

/// Twenty fresh entries in the 100m of boys 12 (event 1) and a long jump between its rounds; the
/// programme is built as the programs build it: the generator's items first, rounds added later.
class DrawFirstRound : public DrawBatchTest {
protected:
    DrawFirstRound()
    {
        addSmallCatalogue();
        test::MeetingBuilder b(meeting());
        addTwentySprinters(b);
        b.commit();
        m_lanes.B100 = 8;
        m_lanes.Veld = 15;
    }
    /// The programme: the long jump as item 5 and the 100m's rounds as (item number, level).
    void programme(std::initializer_list<std::pair<int, int>> rounds)
    {
        meeting().exec(u"DELETE FROM AtlD40"_qs);
        test::MeetingBuilder b(meeting());
        b.item(5, 2, 0);
        for (const auto &[number, level] : rounds)
            b.item(number, 1, level);
        b.commit();
    }
    std::map<int, std::pair<int, int>> sprintLevels() const { return levelsOf(1); }
    int rowOf(const std::vector<DrawProgrammeItem> &items, const QString &number)
    {
        for (int i = 0; i < int(items.size()); ++i)
            if (items[size_t(i)].number == number)
                return i;
        return -1;
    }
    meet::LaneCounts m_lanes;
};

TEST_F(DrawFirstRound, TheBatchDrawsTheEntriesIntoTheEventsFirstRoundWhateverItsNumber)
{
    const struct {
        std::initializer_list<std::pair<int, int>> rounds;
        const char16_t *drawnAt;
        std::vector<std::pair<const char16_t *, BatchSkip>> skipped;
    } cases[] = {
        {{{3, 0}, {8, 4}}, u"8", {{u"3", BatchSkip::LaterRound}}},
        {{{3, 4}, {8, 0}}, u"3", {{u"8", BatchSkip::LaterRound}}},
        {{{3, 0}, {6, 2}, {8, 4}}, u"8", {{u"3", BatchSkip::LaterRound}, {u"6", BatchSkip::LaterRound}}},
        {{{3, 4}, {8, 4}, {9, 0}}, u"3", {{u"8", BatchSkip::SameRound}, {u"9", BatchSkip::LaterRound}}},
        // The generator's final, then the rounds added, the semi-final listed before the quarter-final.
        {{{3, 0}, {8, 2}, {9, 3}, {10, 4}},
         u"10",
         {{u"3", BatchSkip::LaterRound}, {u"8", BatchSkip::LaterRound}, {u"9", BatchSkip::LaterRound}}},
    };
    for (const auto &c : cases) {
        meeting().exec(u"UPDATE AtlD37 SET Uvlak = 0, Been = 0, Baan = 0"_qs);
        programme(c.rounds);
        const auto items = markedItems();
        const int heatsRow = rowOf(items, QString::fromUtf16(c.drawnAt));
        BatchOptions options; // "Athletes on all levels" ticked
        const auto outcomes = drawBatch(items, m_lanes, options);
        ASSERT_EQ(outcomes.size(), 2u) << "the long jump and one round of the 100m";
        const auto sprint = std::find_if(outcomes.begin(), outcomes.end(), [&](const BatchItemOutcome &o) {
            return items[size_t(o.itemRow)].event == 1;
        });
        EXPECT_EQ(sprint->itemRow, heatsRow);
        EXPECT_EQ(sprint->placed, 20);
        EXPECT_EQ(sprint->heats, 3);
        // Twenty in heats of eight lanes: three heats; no other round holds a row.
        EXPECT_EQ(sprintLevels(), (std::map<int, std::pair<int, int>>{{4, {20, 3}}})) << heatsRow;

        std::vector<std::pair<QString, BatchSkip>> skipped;
        for (const SkippedItem &s : itemsSkipped(items)) {
            skipped.push_back({items[size_t(s.itemRow)].number, s.why});
            EXPECT_EQ(s.drawnAt, heatsRow);
        }
        std::vector<std::pair<QString, BatchSkip>> expected;
        for (const auto &[number, why] : c.skipped)
            expected.push_back({QString::fromUtf16(number), why});
        EXPECT_EQ(skipped, expected);
    }
}

TEST_F(DrawFirstRound, HeatsAddedAfterTheFinalWasDrawnTakeItsEntriesBack)
{
    // The final alone was on the programme and drawn; then the heats were added.
    programme({{3, 0}});
    drawBatch(markedItems(), m_lanes, BatchOptions{});
    ASSERT_EQ(sprintLevels(), (std::map<int, std::pair<int, int>>{{0, {20, 3}}}));
    programme({{3, 0}, {8, 4}});
    const auto items = markedItems();
    const int heats = rowOf(items, u"8"_qs);

    // The single draw of the heats item draws all twenty, and storing it moves them into the heats.
    auto list = loadItemEntrants(meeting(), 1, EventKind::Sprint, Level::Heat, true, Language::Afrikaans);
    DrawRequest r = request(DrawMethod::Random, EventKind::Sprint, 8, Level::Heat);
    ASSERT_FALSE(isLaterRound(items, heats));
    int placed = 0, heatCount = 0;
    ASSERT_EQ(drawItem(list, r, firstOpen(), &heatCount, &placed), DrawResult::Drawn);
    EXPECT_EQ(std::make_pair(placed, heatCount), std::make_pair(20, 3));
    EXPECT_EQ(storeDraw(meeting(), EventKind::Sprint, 1, list).written, 20);
    EXPECT_EQ(sprintLevels(), (std::map<int, std::pair<int, int>>{{4, {20, 3}}}));
}

TEST_F(DrawFirstRound, ALaterRoundDrawsOnlyTheAthletesOfTheEarlierRounds)
{
    programme({{3, 0}, {8, 4}});
    auto items = markedItems();
    drawBatch(items, m_lanes, BatchOptions{});
    // The meeting program wrote three qualifiers into the final; an athlete entered late stands there alone.
    {
        test::MeetingBuilder b(meeting());
        b.athlete(2, 11, u"Laat"_qs, u"Beta"_qs, u"S"_qs, 12);
        b.entry(1001, 1, 0).entry(1002, 1, 0).entry(2001, 1, 0).entry(2011, 1, 0);
        b.commit();
    }
    const QStringList heatsBefore = dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs})
                                        .filter(QRegularExpression(u"\\|4\\|"_qs));
    const int final = rowOf(items, u"3"_qs);
    ASSERT_TRUE(isLaterRound(items, final));
    EXPECT_EQ(earlierRoundEntrants(meeting(), EventKind::Sprint, 1, Level::Final).size(), 20);

    auto list = loadItemEntrants(meeting(), 1, EventKind::Sprint, Level::Final, true, Language::Afrikaans);
    DrawRequest r = request(DrawMethod::Random, EventKind::Sprint, 8, Level::Final);
    r.laterRound = true;
    r.qualified = earlierRoundEntrants(meeting(), EventKind::Sprint, 1, Level::Final);
    int placed = 0;
    ASSERT_EQ(drawItem(list, r, firstOpen(), nullptr, &placed), DrawResult::Drawn);
    EXPECT_EQ(placed, 3);
    storeDraw(meeting(), EventKind::Sprint, 1, list);
    QStringList finalRows;
    for (const QString &line : dump(u"AtlD37"_qs, {u"Tnom"_qs, u"Nommer"_qs, u"Uvlak"_qs, u"Been"_qs}))
        if (line.startsWith(u"1|"_qs) && line.section(u'|', 2, 2) == u"0"_qs)
            finalRows << line.section(u'|', 1, 1) + u'|' + line.section(u'|', 3, 3);
    EXPECT_EQ(finalRows, (QStringList{u"1001|1"_qs, u"1002|1"_qs, u"2001|1"_qs, u"2011|0"_qs}));
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs})
                  .filter(QRegularExpression(u"\\|4\\|"_qs)),
              heatsBefore);

    // Without qualifiers a later round has nothing to draw.
    meeting().exec(u"DELETE FROM AtlD37 WHERE Uvlak = 4"_qs);
    list = loadItemEntrants(meeting(), 1, EventKind::Sprint, Level::Final, true, Language::Afrikaans);
    r.qualified = earlierRoundEntrants(meeting(), EventKind::Sprint, 1, Level::Final);
    EXPECT_EQ(drawItem(list, r, firstOpen()), DrawResult::NoEntrants);
}

/// Two events each with a competition of its own beside its final: the 100m of boys 12 (event 1) with
/// a B competition, the 100m of boys 13 (event 7) with a multi-event item.
class DrawOwnCompetitions : public DrawBatchTest {
protected:
    DrawOwnCompetitions()
    {
        addSmallCatalogue();
        test::MeetingBuilder b(meeting());
        addTwoTeamsOfBoys(b, 12);
        for (int i = 1; i <= 10; ++i)
            b.entry(1000 + i, 1, 0).entry(2000 + i, 1, 0);
        for (long long a : {1011, 1012, 2011, 2012})
            b.entry(a, 1, 5);
        for (long long a : {1001, 1002, 1003, 1004, 2001, 2002, 2003, 2004})
            b.entry(a, 7, 0);
        // 1005 is in the multi-event only; 1001 in both the final and the multi-event.
        for (long long a : {1005, 2005, 1001})
            b.entry(a, 7, 7);
        b.commit();
        m_lanes.B100 = 8;
    }
    void programme(std::initializer_list<std::tuple<int, int, int>> items)
    {
        meeting().exec(u"DELETE FROM AtlD40"_qs);
        test::MeetingBuilder b(meeting());
        for (const auto &[number, event, level] : items)
            b.item(number, event, level);
        b.commit();
    }
    meet::LaneCounts m_lanes;
};

TEST_F(DrawOwnCompetitions, EachIsDrawnFromItsOwnEntrantsAndNoRowChangesLevel)
{
    using Levels = std::map<int, std::pair<int, int>>;
    const std::initializer_list<std::tuple<int, int, int>> programmes[] = {
        {{1, 1, 0}, {2, 1, 5}, {3, 7, 0}, {4, 7, 7}},
        {{1, 1, 5}, {2, 1, 0}, {3, 7, 7}, {4, 7, 0}}, // the competitions of their own numbered first
    };
    for (const auto &items : programmes) {
        programme(items);
        for (bool batch : {true, false}) {
            meeting().exec(u"UPDATE AtlD37 SET Been = 0, Baan = 0"_qs);
            const auto list = markedItems();
            if (batch) {
                const auto outcomes = drawBatch(list, m_lanes, BatchOptions{}); // "Athletes on all levels" ticked
                EXPECT_EQ(outcomes.size(), 4u);
                EXPECT_TRUE(itemsSkipped(list).empty());
            } else {
                for (int row = 0; row < int(list.size()); ++row) {
                    const DrawProgrammeItem &item = list[size_t(row)];
                    auto entrants =
                        loadItemEntrants(meeting(), item.event, item.kind, item.level, true, Language::Afrikaans);
                    ASSERT_EQ(
                        drawItem(entrants, request(DrawMethod::Random, EventKind::Sprint, 8, item.level), firstOpen()),
                        DrawResult::Drawn);
                    storeDraw(meeting(), item.kind, item.event, entrants);
                }
            }
            // Twenty in three heats and the B competition's four in one; the final's eight and the
            // multi-event's three each in one heat.
            EXPECT_EQ(levelsOf(1), (Levels{{0, {20, 3}}, {5, {4, 1}}})) << batch;
            EXPECT_EQ(levelsOf(7), (Levels{{0, {8, 1}}, {7, {3, 1}}})) << batch;
            const QString undrawn = u"SELECT COUNT(*) FROM AtlD37 WHERE Been = 0 OR Baan = 0"_qs;
            EXPECT_EQ(meeting().scalar(undrawn).toInt(), 0) << batch;
        }
    }
}

/// Four to nine entrants of an event with the generator's final as item 11 and its heats added after
/// as item 12.
class DrawStraightFinal : public DrawBatchTest {
protected:
    DrawStraightFinal()
    {
        addSmallCatalogue();
        test::MeetingBuilder b(meeting());
        for (int t = 1; t <= 9; ++t) {
            b.team(t, u"Span %1"_qs.arg(t), u"S%1"_qs.arg(t));
            b.athlete(t, 1, u"A%1"_qs.arg(t), u"Van"_qs, u"S"_qs, 12);
        }
        b.item(11, 1, 0).item(12, 1, 4).item(21, 3, 0).item(22, 3, 4);
        b.commit();
    }
    /// `count` entrants, fresh at the final's level as the entries program makes them.
    void enter(int event, int count)
    {
        meeting().exec(u"DELETE FROM AtlD37"_qs);
        meeting().exec(u"DELETE FROM AtlD28"_qs);
        test::MeetingBuilder b(meeting());
        for (int t = 1; t <= count; ++t) {
            if (event == 3)
                b.relay(t, 3, 0);
            else
                b.entry(t * 1000LL + 1, 1, 0);
        }
        b.commit();
    }
    std::map<int, std::pair<int, int>> levels(int event)
    {
        std::map<int, std::pair<int, int>> out;
        const QString table = event == 3 ? u"AtlD28"_qs : u"AtlD37"_qs;
        for (const QString &line : dump(table, {u"Tnom"_qs, u"Uvlak"_qs, u"Been"_qs})) {
            const QStringList f = line.split(u'|');
            auto &[rows, heats] = out[f[1].toInt()];
            ++rows;
            heats = std::max(heats, f[2].toInt());
        }
        return out;
    }
};

TEST_F(DrawStraightFinal, AnEventThatFitsInOneHeatIsDrawnIntoItsFinal)
{
    using Levels = std::map<int, std::pair<int, int>>;
    const struct {
        int event, entrants, lanes;
        Levels expected;
    } cases[] = {
        {3, 4, 6, {{0, {4, 1}}}},
        {3, 6, 8, {{0, {6, 1}}}},
        {1, 6, 6, {{0, {6, 1}}}},
        {1, 7, 6, {{4, {7, 2}}}}, // two heats: drawn into the heats as before
    };
    for (const auto &c : cases) {
        meet::LaneCounts lanes;
        lanes.B100 = c.lanes;
        lanes.B400 = c.lanes;
        const bool fits = c.expected.count(0) > 0;
        for (bool allLevels : {true, false}) {
            if (!fits && !allLevels)
                continue; // fresh entries stand at the final's level: the heats' own level holds none
            enter(c.event, c.entrants);
            const auto items = markedItems();
            BatchOptions options;
            options.allLevels = allLevels;
            const auto outcomes = drawBatch(items, lanes, options);
            const auto drawn = std::find_if(outcomes.begin(), outcomes.end(), [&](const BatchItemOutcome &o) {
                return items[size_t(o.itemRow)].event == c.event;
            });
            ASSERT_NE(drawn, outcomes.end());
            EXPECT_EQ(items[size_t(drawn->itemRow)].number,
                      fits ? u"%1"_qs.arg(c.event == 3 ? 21 : 11) : u"%1"_qs.arg(c.event == 3 ? 22 : 12));
            EXPECT_EQ(drawn->leftEmpty.size(), fits ? 1u : 0u);
            EXPECT_EQ(drawn->placed, c.entrants);
            EXPECT_EQ(levels(c.event), c.expected) << c.event << "/" << c.entrants << " all levels " << allLevels;
        }
    }
}

TEST_F(DrawStraightFinal, TheFinalTakesTheOneHeatDrawnBeforeUnlessItWasRun)
{
    meet::LaneCounts lanes;
    lanes.B400 = 8;
    enter(3, 4);
    // Drawn into the heats item before, as the batch used to: one heat of four.
    meeting().exec(u"UPDATE AtlD28 SET Uvlak = 4, Been = 1, Baan = Nommer + 2"_qs);
    const auto items = markedItems();
    const int finalRow = 2, heatsRow = 3;
    ASSERT_EQ(items[size_t(finalRow)].number, u"21"_qs);
    for (int shown : {finalRow, heatsRow}) {
        auto all = loadItemEntrants(meeting(), 3, EventKind::RelaySeconds, items[size_t(shown)].level, true,
                                    Language::Afrikaans);
        EXPECT_EQ(straightFinalItem(items, shown, all, 8), finalRow);
        EXPECT_EQ(straightFinalItem(items, shown, all, 3), -1) << "four teams need two heats of three";
    }
    EXPECT_EQ(roundsBefore(items, finalRow), std::vector<int>{heatsRow});
    auto all = loadItemEntrants(meeting(), 3, EventKind::RelaySeconds, Level::Final, true, Language::Afrikaans);
    DrawRequest r = request(DrawMethod::Random, EventKind::RelaySeconds, 8, Level::Final);
    r.straightFinal = true;
    ASSERT_EQ(drawItem(all, r, firstOpen()), DrawResult::Drawn);
    storeDraw(meeting(), EventKind::RelaySeconds, 3, all);
    EXPECT_EQ(levels(3), (std::map<int, std::pair<int, int>>{{0, {4, 1}}}));

    // Once the heat is run its results lead on: the final is a later round again.
    meeting().exec(u"UPDATE AtlD28 SET Uvlak = 4"_qs);
    meeting().exec(u"UPDATE AtlD28 SET Pres = 51 WHERE Nommer = 1"_qs);
    all = loadItemEntrants(meeting(), 3, EventKind::RelaySeconds, Level::Final, true, Language::Afrikaans);
    EXPECT_EQ(straightFinalItem(items, finalRow, all, 8), -1);
}

TEST_F(DrawRounds, TheStoreRefusesTwoRowsInOneHeatAndLane)
{
    // A row the draw list does not show (its athlete is gone from the team) holds heat 1, lane 2.
    meeting().exec(u"UPDATE AtlD37 SET Been = 0, Baan = 0 WHERE Uvlak = 4"_qs);
    meeting().exec(
        u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek) VALUES (2009, 1, 4, 1, 2, 0, 0)"_qs);
    const QStringList before = dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs});
    auto list = loadItemEntrants(meeting(), 1, EventKind::Sprint, Level::Heat, false, Language::Afrikaans);
    ASSERT_EQ(drawItem(list, request(DrawMethod::Random, EventKind::Sprint, 8, Level::Heat), firstOpen()),
              DrawResult::Drawn);
    const auto first =
        std::find_if(list.begin(), list.end(), [](const DrawEntrant &e) { return e.heat == 1 && e.lane == 2; });
    ASSERT_NE(first, list.end());
    try {
        storeDraw(meeting(), EventKind::Sprint, 1, list);
        FAIL() << "stored a second row into heat 1 lane 2";
    } catch (const SlotClashError &e) {
        EXPECT_EQ(e.clash().writtenName, first->name + u' ' + first->surname);
        EXPECT_EQ(e.clash().otherNommer, 2009);
        EXPECT_EQ(std::make_tuple(e.clash().level, e.clash().heat, e.clash().lane), std::make_tuple(Level::Heat, 1, 2));
    }
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs}), before);

    // The batch names the item it refused and goes on.
    const auto outcomes = drawBatch(markedItems(), m_lanes);
    ASSERT_EQ(outcomes.size(), 1u);
    ASSERT_TRUE(outcomes[0].clash);
    EXPECT_EQ(outcomes[0].clash->otherNommer, 2009);
}

TEST(DrawStore, TwoSharedPlacesNameTheFirstRowOfTheFileHoweverTheRowsWereRead)
{
    // Heat 1 lane 2 is shared by rows 10 and 30, heat 2 lane 5 by rows 5 and 20. Row 80 stands in heat 1
    // lane 2 of the final, rows 40 and 50 in heat 3 without a lane, rows 60 and 70 in lane 4 without a
    // heat: they share nothing.
    const std::vector<EntrySlot> asRead{
        {30, 3003, Level::Heat, 1, 2}, {10, 1001, Level::Heat, 1, 2}, {20, 2002, Level::Heat, 2, 5},
        {5, 1005, Level::Heat, 2, 5},  {40, 4004, Level::Heat, 3, 0}, {50, 5005, Level::Heat, 3, 0},
        {60, 6006, Level::Heat, 0, 4}, {70, 7007, Level::Heat, 0, 4}, {80, 8008, Level::Final, 1, 2}};
    const struct {
        QSet<long long> written;
        std::optional<std::tuple<long long, long long, long long, long long, int>> clash; ///< rows, numbers, heat
    } cases[] = {
        // Row 20 comes first in the file of the two that share with an earlier one.
        {{20, 30}, std::tuple{20LL, 2002LL, 5LL, 1005LL, 2}},
        // The first of a place written: it is the one named as written, against the row after it.
        {{5}, std::tuple{5LL, 1005LL, 20LL, 2002LL, 2}},
        {{10, 80}, std::tuple{10LL, 1001LL, 30LL, 3003LL, 1}},
        // Places shared by rows of which neither was written are the file's own: the store lets them be.
        {{40, 60, 80}, std::nullopt},
    };
    for (const auto &c : cases) {
        for (const bool reversed : {false, true}) {
            QStringList written;
            for (long long r : c.written)
                written << QString::number(r);
            SCOPED_TRACE(written.join(u',').toStdString() + (reversed ? " reversed" : ""));
            std::vector<EntrySlot> rows = asRead;
            if (reversed)
                std::reverse(rows.begin(), rows.end());
            const std::optional<SlotClash> clash = findSlotClash(rows, c.written);
            ASSERT_EQ(clash.has_value(), c.clash.has_value());
            if (!clash)
                continue;
            const auto [mine, mineNommer, other, otherNommer, heat] = *c.clash;
            EXPECT_EQ(std::make_tuple(clash->writtenRow, clash->writtenNommer, clash->otherRow, clash->otherNommer),
                      std::make_tuple(mine, mineNommer, other, otherNommer));
            EXPECT_EQ(std::make_tuple(clash->level, clash->heat), std::make_tuple(Level::Heat, heat));
            EXPECT_EQ(clash->lane, heat == 1 ? 2 : 5);
        }
    }
}

} // namespace
} // namespace dovrin::entries::testing

#include "common/docs/printcontrol.h"
#include "entries/domain/drawsummary.h"
#include "common/testing/doclines.h"

namespace dovrin::entries::testing {
namespace {

using test::flowLines;

TEST(DrawSummaryTexts, RoundAndGenderAgeTexts)
{
    const struct {
        int level;
        const char16_t *af, *en;
    } rounds[] = {{0, u"Finaal", u"Final"},
                  {3, u"Uitdun", u"Heat"},
                  {4, u"Rondte  4", u"Round  4"},
                  {5, u"5 Kamp", u"Pentathlon"},
                  {6, u"Finaal", u"Final"},
                  {9, u"Finaal", u"Final"},
                  {1, u"Finaal, Tyd Plasing", u"Final, Time placing"}};
    for (const auto &r : rounds) {
        EXPECT_EQ(summaryRoundText(levelOf(r.level), Language::Afrikaans), QString::fromUtf16(r.af));
        EXPECT_EQ(summaryRoundText(levelOf(r.level), Language::English), QString::fromUtf16(r.en));
    }
    const struct {
        const char *gender;
        int age;
        const char16_t *af, *en;
    } people[] = {{"S", 12, u"Seuns -  12", u"Boys -  12"},
                  {"S", 25, u"Mans", u"Men"},
                  {"S", 30, u"Mans -  30", u"Men -  30"},
                  {"M", 18, u"Dogters -  18", u"Girls -  18"},
                  {"", 25, u"Vroue", u"Women"},
                  {"X", 21, u"Vroue -  21", u"Woman -  21"}};
    for (const auto &p : people) {
        EXPECT_EQ(summaryGenderAgeText(QString::fromLatin1(p.gender), p.age, Language::Afrikaans),
                  QString::fromUtf16(p.af));
        EXPECT_EQ(summaryGenderAgeText(QString::fromLatin1(p.gender), p.age, Language::English),
                  QString::fromUtf16(p.en));
    }
}

TEST(DrawSummaryDocument, HeadingsLaneGapsAndEveryDrawnEntrant)
{
    DrawProgrammeItem track;
    track.number = u"3"_qs, track.time = u"09:00"_qs, track.text = u"100m"_qs, track.kind = EventKind::Sprint,
    track.level = Level::QuarterFinal;
    track.gender = u"S"_qs, track.age = 12;
    DrawProgrammeItem field = track;
    field.number = u"4"_qs, field.text = u"Verspring"_qs, field.kind = EventKind::Jumps, field.level = Level::Final,
    field.gender = u"M"_qs;
    DrawProgrammeItem empty = track;
    empty.number = u"5"_qs;
    std::vector<DrawnItem> items{
        {track,
         {entrant(u"A"_qs, 1, 2), entrant(u"B"_qs, 1, 3), entrant(u"C"_qs, 1, 5), entrant(u"D"_qs, 3, 1),
          entrant(u"E"_qs, 3, 1), entrant(u"F|G"_qs, 3, 0)}},
        {field, {entrant(u"P"_qs, 1, 2), entrant(u"Q"_qs, 1, 9), entrant(u"R"_qs, 1, 0), entrant(u"S"_qs, 1, 2)}},
        {empty, {entrant(u"Z"_qs, 0, 0)}},
    };
    docs::PrintControl printer;
    printDrawSummary(printer, items, u"/nonexistent"_qs, {}, Language::Afrikaans,
                     QDateTime(QDate(2024, 3, 15), QTime(9, 5)));
    const QStringList lines = flowLines(*printer.document());
    const QStringList expected{
        u"KV Vizedevu                  Datum: 15/03/2024   09:05"_qs,
        u"Item 3  Uitdun Seuns -  12  100m  (09:00)"_qs,
        u"Lopie  1 van  3"_qs,
        u"Baan|Nom|Naam|Van|Span"_qs,
        u"1||||"_qs,
        u"2|7|A|VA|T"_qs,
        u"3|7|B|VB|T"_qs,
        u"4||||"_qs,
        u"5|7|C|VC|T"_qs,
        // Heat 2 holds nobody: its heading and an empty table.
        u"Item 3  Uitdun Seuns -  12  100m  (09:00)"_qs,
        u"Lopie  2 van  3"_qs,
        u"Baan|Nom|Naam|Van|Span"_qs,
        // A lane drawn twice lists both entrants; one without a lane stays out of a lane table.
        u"Item 3  Uitdun Seuns -  12  100m  (09:00)"_qs,
        u"Lopie  3 van  3"_qs,
        u"Baan|Nom|Naam|Van|Span"_qs,
        u"1|7|D|VD|T"_qs,
        u"1|7|E|VE|T"_qs,
        // Field: order 9 of four entrants, an order given twice and one without an order still appear,
        // each in a free row.
        u"Item 4  Finaal Dogters -  12  Verspring  (09:00)"_qs,
        u"|No.|Naam|Van|Span"_qs,
        u"2|7|S|VS|T"_qs,
        u"2|7|P|VP|T"_qs,
        u"9|7|Q|VQ|T"_qs,
        u"|7|R|VR|T"_qs,
    };
    EXPECT_EQ(lines, expected);
}

} // namespace
} // namespace dovrin::entries::testing

namespace dovrin::entries::testing {
namespace {

TEST(DrawWindGaugeSheet, OneLinePerHeatOfTheSprints)
{
    auto item = [](const char *number, EventKind kind, const char *text, Level level = Level::Final) {
        DrawProgrammeItem i;
        i.number = QString::fromLatin1(number), i.kind = kind, i.text = QString::fromLatin1(text), i.level = level;
        i.time = u"09:00"_qs, i.genderAge = u"S-12"_qs;
        return i;
    };
    auto heats = [](std::initializer_list<std::pair<int, Level>> heatAndLevel) {
        std::vector<DrawEntrant> list;
        for (auto [heat, level] : heatAndLevel) {
            DrawEntrant e = entrant(u"X"_qs, heat, 1);
            e.level = level;
            list.push_back(e);
        }
        return list;
    };
    const std::vector<DrawnItem> items{
        {item("1", EventKind::Sprint, "100m", Level::Heat),
         heats({{1, Level::Heat}, {3, Level::Heat}, {2, Level::Heat}, {5, Level::Final}})}, // another round's heat 5 is
                                                                                            // not this item's
        {item("2", EventKind::Sprint, "400m"), heats({{1, Level::Final}})},
        {item("3", EventKind::Hurdles, "100mH"), heats({{1, Level::Final}})},
        {item("4", EventKind::Sprint, "200m"), heats({{1, Level::Final}, {2, Level::Final}})},
        {item("5", EventKind::Sprint, "100m"), {}},
        {item("6", EventKind::Sprint, "Sprint"), heats({{0, Level::Final}})}, // not drawn
    };
    docs::PrintControl printer;
    EntrySettings meeting;
    meeting.Opm = u"Interhoër"_qs, meeting.Plek = u"Stadion"_qs, meeting.Datum = QDate(2024, 3, 15);
    printWindGaugeSheet(printer, items, meeting, u"/nonexistent"_qs, {}, Language::English,
                        QDateTime(QDate(2024, 3, 15), QTime(9, 5)));
    const QStringList lines = flowLines(*printer.document());
    const QStringList expected{
        u"RA Varodudir                  Date: 15/03/2024   09:05"_qs,
        u"Wind meter Sheet"_qs,
        u"Interhoër"_qs,
        u"Stadion     15/03/2024"_qs,
        u"No|Time|Gen|Event|Heat|Wind"_qs,
        u"1|09:00|S-12|100m|1|"_qs,
        u"||||2|"_qs,
        u"||||3|"_qs,
        u"4|09:00|S-12|200m|1|"_qs,
        u"||||2|"_qs,
    };
    EXPECT_EQ(lines, expected);
}

} // namespace
} // namespace dovrin::entries::testing

#include "common/testing/filesizelimit.h"

#include <QFileInfo>

namespace dovrin::entries::testing {
namespace {

// The batch's write on a disk that fills: the journal that keeps the file's old pages cannot grow.
// The engine undoes the whole write, and the batch names a full disk, not a failure to read or write.
TEST_F(DrawBatchTest, AFullDiskUndoesTheWholeBatchAndSaysSo)
{
    test::generateMeeting(meeting(), {.teams = 20, .athletes = 2000, .entries = 8000, .items = 200, .records = 10});
    const auto items = markedItems();
    meet::LaneCounts lanes;
    lanes.B100 = lanes.B200 = lanes.B300 = lanes.B400 = 8, lanes.Bmid = lanes.Veld = 12;
    const QStringList fields{u"rowid"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs};
    const QStringList before = dump(u"AtlD37"_qs, fields);
    const qint64 size = QFileInfo(meeting().path()).size();
    std::optional<db::ErrorKind> kind;
    QString detail;
    try {
        // Far below the file's own size: the first pages the journal takes fill it.
        const test::FileSizeLimit full(rlim_t(16 * 1024));
        ASSERT_GT(size, 16 * 1024);
        drawBatch(items, lanes, {});
    } catch (const BatchDrawError &e) {
        kind = e.kind();
        detail = e.detail();
        EXPECT_TRUE(e.nothingSaved());
        EXPECT_FALSE(e.earlierKept());
    }
    ASSERT_TRUE(kind) << "the batch reported success";
    EXPECT_EQ(*kind, db::ErrorKind::DiskFull) << detail.toStdString();
    EXPECT_EQ(dump(u"AtlD37"_qs, fields), before);
    EXPECT_FALSE(meeting().inWrite());
}

} // namespace
} // namespace dovrin::entries::testing
