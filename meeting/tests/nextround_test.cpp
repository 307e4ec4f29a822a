/*
 * Checks how the placed athletes of one round are ranked into qualifiers, spread over the lanes
 * and heats of the next round and stored as its entries. A filled session comes first, then
 * readRoundResults() copies its placed rows, the counts and method are set, and qualifyAndDraw()
 * rebuilds draw, qualifiers and tie from them; saveNextRound() writes the result. NextRound works
 * on the session it was built with, so tests may fill or reload that session later and read again.
 * DrawTest fills the session by hand, while the fixtures based on CaptureTest go through the
 * tables of a meeting.
 */
#include "meeting/tests/fixture.h"

#include "meeting/domain/attempts.h"
#include "meeting/domain/nextround.h"

#include <QRegularExpression>

namespace dovrin::meeting::testing {
namespace {

using Status = WriteResult::Status;

/// One placed athlete of a round as the entry grid holds it.
struct Runner {
    // Place 0 stands for an athlete without a place: round() then leaves the entrant's place
    // unset.
    int heat, place;
    double points;
    int number;
    // Left at 0 where no tie is under test; rows with equal points then have equal performances
    // too.
    double time = 0;
};

/// The draw engine on an entry grid without a meeting file.
class DrawTest : public ::testing::Test {
protected:
    // Appends to the session's entrants and then reads the results, so a test that calls it again
    // has to clear the entrants first or the rows of both calls are drawn together.
    void round(int heats, const std::vector<Runner> &runners)
    {
        m_session.heatCount = heats;
        m_session.itemType = EventKind::RelaySeconds; // relay teams: each shows by its name alone
        for (const Runner &r : runners) {
            Entrant e;
            e.firstName = u"A%1"_qs.arg(r.number);
            if (r.place)
                e.place = r.place;
            e.heat = r.heat;
            e.tablePoints = r.points;
            e.performance = r.time;
            e.number = r.number;
            m_session.entrants.push_back(e);
        }
        m_next.readRoundResults();
    }
    /// Heats of `perHeat` runners placed 1.. with points falling by place; athlete heat*100+place.
    void heats(int count, int perHeat)
    {
        std::vector<Runner> rs;
        // Points are 900 - 10 * place - heat, so athlete 103 has 900 - 30 - 1 = 869. A place is
        // worth 10 and a heat 1, which keeps all points distinct for fewer than ten heats and
        // every better place ahead of the next one.
        for (int h = 1; h <= count; ++h)
            for (int p = 1; p <= perHeat; ++p)
                rs.push_back({h, p, 900.0 - 10 * p - h, h * 100 + p});
        round(count, rs);
    }
    // countsChanged() works out the places per heat and the next best anew from lanes and heats.
    // The explicit values therefore have to be set after it, or they would be overwritten; -1
    // keeps the derived value.
    void counts(int lanes, int heats, int k = -1, int best = -1)
    {
        m_next.counts.lanes = lanes;
        m_next.counts.heats = heats;
        m_next.countsChanged();
        if (k >= 0)
            m_next.counts.placesPerHeat = k;
        if (best >= 0)
            m_next.counts.nextBest = best;
    }
    /// The athlete number in heat h, lane b of the draw ("" for an empty slot).
    QString at(int h, int b) const
    {
        // The draw is one flat list, heat after heat, with laneCount slots each. With 8 lanes,
        // heat 2 lane 3 is index 3 - 1 + 8 * 1 = 10. A heat or lane outside the draw makes at()
        // throw.
        const DrawSlot &slot = m_next.draw.at(size_t(b - 1 + m_next.laneCount * (h - 1)));
        return slot.empty() ? QString() : QString::number(slot.athleteNumber);
    }
    // Joins mark and name in the order of qualifying: "KA101" is mark K and athlete A101. A
    // capital K means taken by place or by the method's main rule, a small k taken as next best.
    QStringList marks() const
    {
        QStringList l;
        for (const QualifierMark &m : m_next.qualifiers)
            l << m.mark + m.athlete;
        return l;
    }

    // Has to stand before m_next, which is built from it: members are initialised in the order of
    // their declaration.
    CaptureSession m_session;
    NextRound m_next{m_session};
};

// In each case places per heat times heats plus next best fills the next round exactly: 3 * 2 + 2
// = 8 for two heats, 2 * 3 + 10 = 16 for three heats into two. The quotas share out the same
// slots, with the remainder going to heat 1: 8 over three heats is 2 each and 2 over, so 4, 2, 2;
// 16 over three is 6, 5, 5.
TEST_F(DrawTest, DefaultCountsFollowLanesAndHeats)
{
    struct Case {
        int lanes, heats, nextHeats;
        int k, best;
        std::vector<int> quotas;
    } cases[] = {
        {8, 2, 1, 3, 2, {4, 4}},          {8, 3, 1, 2, 2, {4, 2, 2}},  {8, 4, 1, 1, 4, {2, 2, 2, 2}},
        {8, 5, 1, 1, 3, {4, 1, 1, 1, 1}}, {8, 3, 2, 2, 10, {6, 5, 5}},
    };
    for (const Case &c : cases) {
        // No entrants are needed: the default counts follow from the session's number of heats and
        // the lanes and heats of the next round.
        CaptureSession s;
        s.heatCount = c.heats;
        NextRound n(s);
        n.counts.lanes = c.lanes;
        n.counts.heats = c.nextHeats;
        n.countsChanged();
        SCOPED_TRACE(c.heats);
        EXPECT_EQ(n.laneCount, c.lanes);
        EXPECT_EQ(n.counts.placesPerHeat, c.k);
        EXPECT_EQ(n.counts.nextBest, c.best);
        EXPECT_EQ(std::vector<int>(n.heatQuotas.begin(), n.heatQuotas.begin() + c.heats), c.quotas);
    }
}

// An athlete without a place cannot qualify and is not read. A row hidden in the entry grid still
// has its result and has to stay in the running.
TEST_F(DrawTest, ReadingTakesPlacedRowsOnlyHiddenOnesToo)
{
    round(2, {{1, 1, 800, 101}, {1, 0, 0, 102}, {2, 1, 810, 201}});
    m_session.entrants[2].hidden = true;
    // The second reading replaces the first one; if it added to it, four results would be found
    // below instead of two.
    m_next.readRoundResults();
    ASSERT_EQ(m_next.results.size(), 2u);
    EXPECT_EQ(m_next.results[1].athleteNumber, 201);
    EXPECT_EQ(m_next.results[1].tablePoints, 810);
}

TEST_F(DrawTest, LaneOrderRunsFromTheMiddleOutwards)
{
    // Indexed by lanes - 4. The order starts at lanes / 2 rounded down and goes right and left in
    // turn, so an odd count has the order of the even count below it with the extra lane last: 5
    // lanes give 2 3 1 4, then 5.
    const std::vector<QString> orders = {
        u"2 3 1 4"_qs,         u"2 3 1 4 5"_qs,         u"3 4 2 5 1 6"_qs,         u"3 4 2 5 1 6 7"_qs,
        u"4 5 3 6 2 7 1 8"_qs, u"4 5 3 6 2 7 1 8 9"_qs, u"5 6 4 7 3 8 2 9 1 10"_qs};
    for (int lanes = 4; lanes <= 10; ++lanes) {
        CaptureSession s;
        NextRound n(s);
        s.heatCount = 1;
        for (int i = 0; i < lanes; ++i) {
            Entrant e;
            e.firstName = QString::number(i);
            // Everyone has the same place, so only the falling points can decide the order in
            // which the lanes are filled.
            e.place = 1;
            e.tablePoints = 1000 - i;
            s.entrants.push_back(e);
        }
        n.readRoundResults();
        n.method = DrawMethod::Results;
        // Set without countsChanged(): qualifyAndDraw() takes the lanes straight from counts. Zero
        // places per heat and zero next best do not matter, as the Results method fills every slot
        // by points.
        n.counts = {lanes, 1, 0, 0};
        EXPECT_EQ(n.qualifyAndDraw(), 0);
        QStringList lanesInOrder;
        // Going through the qualifiers in their order and looking up the slot of each gives the
        // lanes in the order they were filled. An unset lane would show as -1.
        for (const QualifierMark &m : n.qualifiers)
            for (const DrawSlot &slot : n.draw)
                if (slot.athlete == m.athlete)
                    lanesInOrder << QString::number(slot.lane.value_or(-1));
        EXPECT_EQ(lanesInOrder.join(u' '), orders[size_t(lanes - 4)]);
    }
}

// The places go first, one place at a time through all heats: the three winners, then the three
// seconds, which makes 6. The two slots left go to the best points among the rest. The lanes below
// are listed in filling order, so the expected athletes read in order of qualifying.
TEST_F(DrawTest, StandardTakesPlacesThenNextBestAcrossHeats)
{
    heats(3, 8);
    counts(8, 1); // K = 2, B = 2
    EXPECT_EQ(m_next.qualifyAndDraw(), 0);
    const QStringList lanes{at(1, 4), at(1, 5), at(1, 3), at(1, 6), at(1, 2), at(1, 7), at(1, 1), at(1, 8)};
    // Next best: third places, heat 1 has the best points (900-30-1).
    EXPECT_EQ(lanes,
              (QStringList{u"101"_qs, u"201"_qs, u"301"_qs, u"102"_qs, u"202"_qs, u"302"_qs, u"103"_qs, u"203"_qs}));
    EXPECT_EQ(marks(),
              (QStringList{u"KA101"_qs, u"KA201"_qs, u"KA301"_qs, u"KA102"_qs, u"KA202"_qs, u"KA302"_qs, u"kA103"_qs,
                           u"kA203"_qs}));
    // Every qualifier carries its table points, the next best too (103: 900 - 30 - 1).
    EXPECT_EQ(m_next.draw[3].tablePoints, 889);
    // Lane 1 is filled seventh and so holds 103, the first of the next best.
    EXPECT_EQ(m_next.draw[0].tablePoints, 869);
    EXPECT_EQ(m_next.nextHeatCount, 1);
}

// Five winners and 11 next best make 16, two full heats of 8. The draw deals to the heats in turn,
// using the same lane in both before moving to the next lane. The fifth winner ends in heat 1, so
// the first next best must go on in heat 2 and not start at heat 1 again.
TEST_F(DrawTest, StandardIntoTwoSemiFinalsContinuesTheCursor)
{
    heats(5, 8);
    counts(8, 2, 1, 11);
    EXPECT_EQ(m_next.qualifyAndDraw(), 0);
    EXPECT_EQ((QStringList{at(1, 4), at(2, 4), at(1, 5), at(2, 5), at(1, 3)}),
              (QStringList{u"101"_qs, u"201"_qs, u"301"_qs, u"401"_qs, u"501"_qs}));
    EXPECT_EQ(at(2, 3), u"102"); // the best second place goes on in heat 2
    for (size_t r = 0; r < m_next.draw.size(); ++r)
        EXPECT_FALSE(m_next.draw[r].empty()) << r;
}

// Six athletes fill lanes 4, 5, 3, 6, 2 and 7, which leaves 1 and 8, the last two in filling
// order. The result is still 0, because it counts qualifiers without a slot and not slots without
// a qualifier.
TEST_F(DrawTest, FewerAthletesThanSlotsLeaveSlotsEmpty)
{
    heats(2, 3);
    counts(8, 1); // K = 3, B = 2: every athlete is taken by place
    EXPECT_EQ(m_next.qualifyAndDraw(), 0);
    EXPECT_EQ((QStringList{at(1, 4), at(1, 5), at(1, 3), at(1, 6), at(1, 2), at(1, 7)}),
              (QStringList{u"101"_qs, u"201"_qs, u"102"_qs, u"202"_qs, u"103"_qs, u"203"_qs}));
    EXPECT_EQ(at(1, 1), u"");
    EXPECT_EQ(at(1, 8), u"");
    EXPECT_EQ(m_next.qualifiers.size(), 6u);
}

TEST_F(DrawTest, MoreQualifiersThanSlotsStopAtTheLastSlot)
{
    heats(3, 8);
    counts(8, 1, 3, 5); // 9 by place and 5 next best for 8 lanes
    // 3 * 3 + 5 = 14 qualifiers for 8 slots leave 6 over: 303 and the five next best.
    EXPECT_EQ(m_next.qualifyAndDraw(), 6);
    EXPECT_EQ(m_next.draw.size(), 8u);
    EXPECT_EQ(m_next.qualifiers.size(), 8u);
    EXPECT_EQ(at(1, 8), u"203"); // 303 found no slot
    EXPECT_EQ(m_next.results.size(), 24u); // the rest stays to be moved by hand

    // This method goes by the quotas instead of the places per heat: 3 * 4 = 12 for 8 slots leave
    // 4 over.
    m_next.method = DrawMethod::Placings;
    m_next.heatQuotas[0] = m_next.heatQuotas[1] = m_next.heatQuotas[2] = 4;
    EXPECT_EQ(m_next.qualifyAndDraw(), 4);

    // Going through counts() puts the places per heat back from 3 to the default 2 for three
    // heats, hence 3 * 2 = 6 and no next best on top.
    m_next.method = DrawMethod::Standard;
    counts(0, 1); // no slots at all: the six taken by place are left out
    EXPECT_EQ(m_next.qualifyAndDraw(), 6);
    EXPECT_TRUE(m_next.draw.empty());
}

// Two athletes share second place in heat 1, so two places per heat take three athletes there.
// Athletes of equal place come heat by heat and not by points: 101 with 800 stands before 201 with
// 810. The next best do go by points, 203 with 650 before 104 with 0, and 202 gets through by
// place with no points at all.
TEST_F(DrawTest, EqualPlacesAreAllTakenAndZeroPointsStillQualify)
{
    round(2,
          {{1, 1, 800, 101},
           {1, 2, 700, 102},
           {1, 2, 690, 103},
           {1, 3, 0, 104},
           {2, 1, 810, 201},
           {2, 2, 0, 202},
           {2, 3, 650, 203}});
    counts(8, 1, 2, 2);
    m_next.qualifyAndDraw();
    QStringList numbers;
    for (const QualifierMark &m : m_next.qualifiers)
        numbers << m.mark + m.athlete;
    EXPECT_EQ(numbers,
              (QStringList{u"KA101"_qs, u"KA201"_qs, u"KA102"_qs, u"KA103"_qs, u"KA202"_qs, u"kA203"_qs, u"kA104"_qs}));
}

// On the same round the two methods differ in the last lane only. Results goes by points over all
// heats, so 203 (868) is eighth. Placings with quotas 4, 2, 2 takes the first two of each heat and
// then only heat 1 has places left, which brings in 103 and 104.
TEST_F(DrawTest, ResultsAndPlacingsMethods)
{
    heats(3, 8);
    counts(8, 1);
    m_next.method = DrawMethod::Results;
    m_next.qualifyAndDraw();
    // Points: 889 (101), 888 (201), 887 (301), 879 (102) ...
    EXPECT_EQ((QStringList{at(1, 4), at(1, 5), at(1, 3), at(1, 6), at(1, 2), at(1, 7), at(1, 1), at(1, 8)}),
              (QStringList{u"101"_qs, u"201"_qs, u"301"_qs, u"102"_qs, u"202"_qs, u"302"_qs, u"103"_qs, u"203"_qs}));
    // The filter tells capitals from small letters, so eight hits mean that nobody is marked as
    // next best under this method.
    EXPECT_EQ(marks().filter(u"K"_qs).size(), 8);
    // Index 6 is lane 7, the sixth one filled.
    EXPECT_EQ(m_next.draw[6].tablePoints, 877); // 302, chosen by its table points

    // The mark is written during the draw in the session's language, so the change shows only
    // after the next qualifyAndDraw().
    m_session.language = Language::English;
    m_next.method = DrawMethod::Placings;
    m_next.heatQuotas[0] = 4;
    m_next.heatQuotas[1] = m_next.heatQuotas[2] = 2;
    m_next.qualifyAndDraw();
    EXPECT_EQ((QStringList{at(1, 4), at(1, 5), at(1, 3), at(1, 6), at(1, 2), at(1, 7), at(1, 1), at(1, 8)}),
              (QStringList{u"101"_qs, u"201"_qs, u"301"_qs, u"102"_qs, u"202"_qs, u"302"_qs, u"103"_qs, u"104"_qs}));
    EXPECT_EQ(m_next.qualifiers.front().mark, u"Q");
    EXPECT_EQ(m_next.results.size(), 24u);
    // The order matters to callers, because tie->athletes and the argument of replaceLaneZero()
    // are positions in results.
    EXPECT_EQ(m_next.results[0].athleteNumber, 101); // the results in the entrants' order again
}

TEST_F(DrawTest, ATieForTheLastQualifyingPlaceIsNamedAndSettledByTheOfficialsChoice)
{
    // Two heats to a final of three lanes: the winners by place and one next best, 102 and 202 both
    // 850 points; equal marks make a tie, a better one does not (the faster time, the longer throw).
    const struct {
        const char *what;
        DrawMethod method;
        int kind;
        double mark102, mark202;
        bool tie;
    } cases[] = {{"standard, equal times", DrawMethod::Standard, 1, 12.3, 12.3, true},
                 {"standard, 202 faster", DrawMethod::Standard, 1, 12.3, 12.29, false},
                 {"results, equal times", DrawMethod::Results, 1, 12.3, 12.3, true},
                 {"standard, 202 throws further", DrawMethod::Standard, 8, 12.3, 12.31, false},
                 {"results, 202 jumps further", DrawMethod::Results, 7, 5.2, 5.21, false},
                 {"standard, equal throws", DrawMethod::Standard, 8, 12.3, 12.3, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // round() appends, so the athletes of the case before have to go first.
        m_session.entrants.clear();
        round(2,
              {{1, 1, 900, 101, 11.9},
               {1, 2, 850, 102, c.mark102},
               {1, 3, 800, 103, 12.6},
               {2, 1, 880, 201, 12.0},
               {2, 2, 850, 202, c.mark202},
               {2, 3, 700, 203, 13.1}});
        // Decides whether the smaller or the larger mark is better: 12.29 beats 12.3 as a time,
        // 12.31 beats it as a throw. It is set on the draw itself and after round(), which gives
        // the session a relay kind.
        m_next.cardItemType = eventKind(c.kind);
        m_next.method = c.method;
        // Starts without the choice that a tied case makes further down; with 202 already chosen
        // there would be no open tie to find.
        m_next.tieChoice.clear();
        counts(3, 1, 1, 1);
        m_next.qualifyAndDraw();
        QStringList drawn;
        for (const DrawSlot &slot : m_next.draw)
            drawn << (slot.empty() ? QString() : QString::number(slot.athleteNumber));
        // Has to stop the test on a mismatch, as the tie is dereferenced below.
        ASSERT_EQ(m_next.tie.has_value(), c.tie);
        if (!c.tie) {
            EXPECT_TRUE(drawn.contains(u"202"_qs));
            EXPECT_FALSE(drawn.contains(u"102"_qs));
            continue;
        }
        // The tie holds positions in results, while tieChoice takes athlete numbers.
        QStringList tied;
        for (size_t r : m_next.tie->athletes)
            tied << QString::number(m_next.results[r].athleteNumber);
        EXPECT_EQ(tied, (QStringList{u"102"_qs, u"202"_qs}));
        // Three lanes less the winners 101 and 201 leave one for the two tied athletes.
        EXPECT_EQ(m_next.tie->places, 1);

        // A choice takes effect only through a new draw, which finds as many chosen athletes as
        // there are places left and so reports no tie.
        m_next.tieChoice = {202};
        m_next.qualifyAndDraw();
        EXPECT_FALSE(m_next.tie);
        drawn.clear();
        for (const DrawSlot &slot : m_next.draw)
            drawn << (slot.empty() ? QString() : QString::number(slot.athleteNumber));
        EXPECT_TRUE(drawn.contains(u"202"_qs));
        EXPECT_FALSE(drawn.contains(u"102"_qs));
    }
}

// The tied athletes have places 2, 3 and 4 but the same points and times, and the Results method
// does not go by place. Three lanes leave two for them after 101, two lanes leave one, and the
// choice names just as many.
TEST_F(DrawTest, ThreeEqualAthletesAtTheCutNameThePlacesLeftForThem)
{
    // 101 goes through; 102, 103 and 104 are equal in points and time for what is left of the lanes.
    const struct {
        int lanes, places;
        std::vector<long long> choice;
    } cases[] = {{3, 2, {104, 102}}, {2, 1, {103}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.lanes);
        m_session.entrants.clear();
        round(1,
              {{1, 1, 900, 101, 11.9},
               {1, 2, 850, 102, 12.3},
               {1, 3, 850, 103, 12.3},
               {1, 4, 850, 104, 12.3},
               {1, 5, 800, 105, 12.6}});
        m_next.method = DrawMethod::Results;
        m_next.tieChoice.clear();
        counts(c.lanes, 1);
        m_next.qualifyAndDraw();
        ASSERT_TRUE(m_next.tie);
        QStringList tied;
        for (size_t r : m_next.tie->athletes)
            tied << QString::number(m_next.results[r].athleteNumber);
        EXPECT_EQ(tied, (QStringList{u"102"_qs, u"103"_qs, u"104"_qs}));
        EXPECT_EQ(m_next.tie->places, c.places);

        m_next.tieChoice = c.choice;
        m_next.qualifyAndDraw();
        EXPECT_FALSE(m_next.tie);
        QStringList drawn;
        for (const DrawSlot &slot : m_next.draw)
            if (!slot.empty())
                drawn << QString::number(slot.athleteNumber);
        // Only who got through is under test and not the lane, so both lists are sorted before
        // they are compared.
        drawn.sort();
        QStringList expected{u"101"_qs};
        for (long long a : c.choice)
            expected << QString::number(a);
        expected.sort();
        EXPECT_EQ(drawn, expected);
    }
}

TEST_F(DrawTest, LanesAndHeatsTypedBeforeReadingTheRoundAreKept)
{
    heats(3, 8);
    m_next.counts.lanes = 6;
    m_next.counts.heats = 2;
    // Without these flags a reading puts the default lanes and heats over the values set above.
    m_next.lanesTyped = m_next.heatsTyped = true;
    m_next.readRoundResults();
    EXPECT_EQ(m_next.laneCount, 6);
    EXPECT_EQ(m_next.counts.heats, 2);
    EXPECT_EQ(m_next.counts.placesPerHeat, 2);
    // Six lanes in two heats are 12 slots; two places from each of three heats take 6 of them and
    // the other 6 are next best. The quotas divide the same 12 into 4 each.
    EXPECT_EQ(m_next.counts.nextBest, 12 - 3 * 2);
    EXPECT_EQ(std::vector<int>(m_next.heatQuotas.begin(), m_next.heatQuotas.begin() + 3), (std::vector<int>{4, 4, 4}));

    m_next.heatsTyped = false; // only the lanes typed: one heat, as by default
    m_next.readRoundResults();
    EXPECT_EQ(m_next.laneCount, 6);
    EXPECT_EQ(m_next.counts.heats, 1);
    EXPECT_EQ(m_next.counts.nextBest, 6 - 3 * 2);

    // Drops the typed flags, so the next reading starts from the defaults for lanes and heats.
    m_next.prepareForItem(); // another item: its own defaults again
    m_next.readRoundResults();
    EXPECT_EQ(m_next.counts.heats, 1);
    EXPECT_EQ(m_next.counts.lanes, m_next.laneCount);
}

// replaceLaneZero() takes a position in results and puts that athlete into the slot whose lane has
// been set to 0. It refuses a negative position, an athlete who is already drawn, and a draw
// without such a slot.
TEST_F(DrawTest, ReplacingLaneZeroAndSorting)
{
    heats(2, 3);
    counts(8, 1);
    m_next.qualifyAndDraw();
    // Slot 4 is A101 in lane 4; the results start with A101.
    EXPECT_EQ(m_next.replaceLaneZero(-1), NextRound::ReplaceResult::NoneSelected);
    EXPECT_EQ(m_next.replaceLaneZero(0), NextRound::ReplaceResult::AlreadyPlaced);

    m_next.draw[4].lane = 0; // A201 in lane 5 is to be replaced
    for (int lane : {1, 8}) { // no empty slot before it
        m_next.draw[size_t(lane - 1)].heat = 1;
        m_next.draw[size_t(lane - 1)].lane = lane;
    }
    RoundResult late;
    late.athlete = u"A999"_qs, late.team = u"X"_qs, late.heat = 1, late.athleteNumber = 999, late.tablePoints = 5;
    // Six results were read, so the added one is at position 6 and the next one added below at 7.
    m_next.results.push_back(late);
    EXPECT_EQ(m_next.replaceLaneZero(6), NextRound::ReplaceResult::Done);
    EXPECT_EQ(m_next.draw[4].athleteNumber, 999);
    EXPECT_EQ(m_next.draw[4].team, u"X");
    EXPECT_EQ(m_next.draw[4].tablePoints, 5);
    // Only the athlete changes: the slot keeps its heat and its lane 0, which sortDraw() then
    // brings to the front of the heat.
    EXPECT_EQ(m_next.draw[4].lane, 0);
    EXPECT_EQ(m_next.draw[4].heat, 1);

    m_next.sortDraw();
    EXPECT_EQ(m_next.draw[0].athleteNumber, 999); // lane 0 first in heat 1
    EXPECT_EQ(m_next.draw[1].lane, 1);

    // With every lane set to 1 no slot is left to be replaced.
    for (DrawSlot &slot : m_next.draw)
        slot.lane = 1;
    late.athlete = u"A998"_qs, late.athleteNumber = 998;
    m_next.results.push_back(late);
    const DrawSlot before = m_next.draw[1];
    EXPECT_EQ(m_next.replaceLaneZero(7), NextRound::ReplaceResult::NoRoom);
    EXPECT_EQ(m_next.draw[1], before);
}

// A place here counts over both heats, so it cannot be compared with the places per heat directly:
// up to 3 would let in only 101, 201 and 102. The athletes are ranked within their own heat
// instead, where places 1, 3, 5 become first to third of heat 1 and 2, 4, 6 those of heat 2. The
// next best are places 7 and 8, with 893 and 892 points.
TEST_F(DrawTest, HeatsPlacedTogetherQualifyByEachHeatsOwnOrder)
{
    // Captured under "Almal": places 1-10 across both heats, the odd ones in heat 1.
    std::vector<Runner> runners;
    for (int place = 1; place <= 10; ++place)
        runners.push_back({place % 2 ? 1 : 2, place, 900.0 - place, (place % 2 ? 100 : 200) + (place + 1) / 2});
    round(2, runners);
    counts(8, 1); // K = 3, B = 2
    m_next.qualifyAndDraw();
    EXPECT_EQ(marks(),
              (QStringList{u"KA101"_qs, u"KA201"_qs, u"KA102"_qs, u"KA202"_qs, u"KA103"_qs, u"KA203"_qs, u"kA104"_qs,
                           u"kA204"_qs}));

    m_next.method = DrawMethod::Placings;
    // Three from each heat make six; the quotas bring no next best, so two of the eight lanes stay
    // empty.
    m_next.heatQuotas[0] = m_next.heatQuotas[1] = 3;
    m_next.qualifyAndDraw();
    EXPECT_EQ(marks(), (QStringList{u"KA101"_qs, u"KA201"_qs, u"KA102"_qs, u"KA202"_qs, u"KA103"_qs, u"KA203"_qs}));
}

TEST(NextRoundOf, IsTheNearestLaterRoundOfTheEventOnTheProgramme)
{
    const auto row = [](const char *number, int event, int level) {
        ItemListRow i;
        i.number = QString::fromLatin1(number), i.Verw = event, i.UVlak = level;
        return i;
    };
    // The final stands before the semi-final in the list; event 8 has heats only. Event 10 runs heats,
    // a quarter-final, a semi-final and the final, the generator's final first and the semi-final
    // numbered before the quarter-final.
    const std::vector<ItemListRow> items{row("1", 7, 0),  row("2", 7, 4),   row("3", 8, 4),   row("4", 7, 2),
                                         row("5", 9, 4),  row("6", 9, 1),   row("7", 8, 5),   row("8", 9, 0),
                                         row("9", 10, 0), row("10", 10, 4), row("11", 10, 2), row("12", 10, 3)};
    // "from" is a position in items, "next" an item number. Nearest goes by level and not by list
    // order or number: heats "10" at level 4 lead to "12" at level 3, although "11" at level 2
    // stands before it. A round at level 1 has no next one even with a final on the programme
    // (item 6), nor does one at level 5 lead to the level 4 round of its event (item 7).
    const struct {
        size_t from;
        const char *next; ///< "" for none
    } cases[] = {{1, "4"}, {3, "1"},  {0, ""},    {2, ""},   {6, ""}, {4, "6"},
                 {5, ""},  {9, "12"}, {11, "11"}, {10, "9"}, {8, ""}};
    for (const auto &c : cases) {
        const ItemListRow *next = nextRoundOf(items, items[c.from]);
        EXPECT_EQ(next ? next->number : QString(), QString::fromLatin1(c.next)) << "item " << c.from + 1;
    }
    // The draw page names each round of event 10 so.
    const struct {
        size_t item;
        const char16_t *af, *en;
    } names[] = {{9, u"Uitdun", u"Heat"},
                 {11, u"K-Finaal", u"Q-Final"},
                 {10, u"S-Finaal", u"S-Final"},
                 {8, u"Finaal", u"Final"}};
    for (const auto &n : names) {
        const Level level = levelOf(items[n.item].UVlak);
        EXPECT_EQ(roundName(level, Language::Afrikaans), QString::fromUtf16(n.af));
        EXPECT_EQ(roundName(level, Language::English), QString::fromUtf16(n.en));
    }
}

/// The long-jump groups of the fixture drawn into a final.
class FieldQualifyingTest : public CaptureTest {
protected:
    FieldQualifyingTest() { longJumpGroups(); }
    void capture(const std::map<long long, Jumps> &attempts) { captureLongJumpGroups(open(), attempts); }
    /// The group round loaded afresh and drawn into a final of three: each group's winner and one next best.
    NextRound &drawn(DrawMethod method, int nextBest = 1)
    {
        // One NextRound serves all cases of a test, so each call loads the item again and resets
        // the draw before reading. The places per heat and next best come after countsChanged(),
        // which would overwrite them.
        m_session.loadItemForCapture(*m_session.findItemByNumber(u"5"_qs));
        m_next.prepareForItem();
        m_next.readRoundResults();
        m_next.method = method;
        m_next.counts.lanes = 3;
        m_next.counts.heats = 1;
        m_next.countsChanged();
        m_next.counts.placesPerHeat = 1;
        m_next.counts.nextBest = nextBest;
        m_next.qualifyAndDraw();
        return m_next;
    }
    QStringList drawnAthletes() const
    {
        QStringList l;
        for (const DrawSlot &slot : m_next.draw)
            if (!slot.empty())
                l << QString::number(slot.athleteNumber);
        l.sort();
        return l;
    }
    NextRound m_next{m_session};
};

// 1002 and 2002 are equal at 6.20 behind the two group winners, with one lane left. Their jumps
// are compared from best to worst, whatever the order they were made in: 6.11 beats 6.05 as second
// best, and in the third case 5.91 beats 5.90 as third. X and - count as no mark.
TEST_F(FieldQualifyingTest, EqualMarksAtTheLastQualifyingPlaceAreDecidedByTheNextBestJumps)
{
    const struct {
        const char *what;
        Jumps of1002, of2002;
        DrawMethod method;
        const char *through;
    } cases[] = {
        {"the second group's next best",
         {u"6.20", u"6.05", u"5.90"},
         {u"6.20", u"6.11", u"X"},
         DrawMethod::Standard,
         "2002"},
        {"the first group's next best",
         {u"6.05", u"6.20", u"6.11"},
         {u"X", u"6.20", u"6.05"},
         DrawMethod::Standard,
         "1002"},
        {"the third jump",
         {u"6.20", u"6.05", u"5.90"},
         {u"5.91", u"-", u"6.20", u"6.05"},
         DrawMethod::Standard,
         "2002"},
        {"by results alone", {u"6.20", u"6.05", u"5.90"}, {u"6.20", u"6.11", u"X"}, DrawMethod::Results, "2002"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        capture({{1002, c.of1002}, {2002, c.of2002}});
        NextRound &n = drawn(c.method);
        EXPECT_FALSE(n.tie);
        QStringList expected{u"1001"_qs, u"2001"_qs, QString::fromLatin1(c.through)};
        expected.sort();
        EXPECT_EQ(drawnAthletes(), expected);
        // The attempts would otherwise still be there when the next case captures its own.
        m_meeting->exec(u"DELETE FROM AtlD31"_qs);
    }
}

// The marks are shown best first in six places, with 0 for a failed, passed or unused attempt. An
// athlete without attempts on file has an empty list and does not lose by it: the tie stays open
// although the other one has marks.
TEST_F(FieldQualifyingTest, ATieTheAttemptsDoNotBreakIsAskedWithTheMarksCompared)
{
    const struct {
        const char *what;
        std::map<long long, Jumps> attempts;
        std::vector<double> of1002, of2002; ///< the marks the tie shows, best first
        int nextBest = 1; ///< more than the one lane left: the tie is for that lane all the same
    } cases[] = {
        {"equal jumps in another order",
         {{1002, {u"6.20", u"X", u"6.05"}}, {2002, {u"6.05", u"6.20", u"-"}}},
         {6.2, 6.05, 0, 0, 0, 0},
         {6.2, 6.05, 0, 0, 0, 0}},
        {"no attempts on file for one", {{1002, {u"6.20", u"6.05", u"5.90"}}}, {6.2, 6.05, 5.9, 0, 0, 0}, {}},
        {"no attempts on file", {}, {}, {}},
        {"more next best asked for than lanes are left", {}, {}, {}, 2},
    };
    // Both methods that go by the marks ask the same question.
    for (const DrawMethod method : {DrawMethod::Standard, DrawMethod::Results})
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            SCOPED_TRACE(method == DrawMethod::Standard ? "standard" : "by results");
            capture(c.attempts);
            // The choice made at the end of the case before must not outlive this reload, or the
            // tie expected next would already be settled.
            NextRound &n = drawn(method, c.nextBest);
            ASSERT_TRUE(n.tie);
            // Tells that the event is one where attempts decide, and holds even when none are on
            // file.
            EXPECT_TRUE(n.tie->byAttempts);
            EXPECT_EQ(n.tie->places, 1);
            ASSERT_EQ(n.tie->athletes.size(), 2u);
            ASSERT_EQ(n.tie->attempts.size(), 2u);
            // The marks belong to the athletes by position, so each list is checked by the number
            // found at that position and no order between the two is assumed.
            for (size_t i = 0; i < 2; ++i) {
                const long long a = n.results[n.tie->athletes[i]].athleteNumber;
                EXPECT_EQ(n.tie->attempts[i], a == 1002 ? c.of1002 : c.of2002) << a;
            }
            // Either athlete may be chosen, and the choice fills the one lane left.
            for (long long chosen : {1002, 2002}) {
                n.tieChoice = {chosen};
                n.qualifyAndDraw();
                EXPECT_FALSE(n.tie);
                QStringList expected{u"1001"_qs, u"2001"_qs, QString::number(chosen)};
                expected.sort();
                EXPECT_EQ(drawnAthletes(), expected);
            }
            m_meeting->exec(u"DELETE FROM AtlD31"_qs);
        }
}

// Equal heights are not decided by the later attempts: the question shows none compared, even with
// attempts on file that a count-back would go by.
TEST_F(CaptureTest, AHighJumpTieForTheLastQualifyingPlaceIsAskedWithoutTheAttempts)
{
    const int highJump = definition("43");
    {
        test::MeetingBuilder b(*m_meeting);
        b.item(5, highJump).item(6, highJump, 4);
        b.commit();
    }
    const struct {
        long long athlete;
        int group;
        double height, points;
        int place;
    } rows[] = {{1001, 1, 1.80, 700, 1}, {1002, 1, 1.70, 600, 2}, {2001, 2, 1.75, 650, 1}, {2002, 2, 1.70, 600, 2}};
    for (const auto &r : rows) {
        enter(r.athlete, highJump, r.group, r.group, 4);
        // Writes height, points and place straight into the entries: 1002 and 2002 are both second
        // in their group with 1.70 and 600 points, behind the winners 1001 and 2001.
        m_meeting->exec(u"UPDATE AtlD37 SET Pres = ?, Tpnt = ?, Plek = ? WHERE Nommer = ?"_qs,
                        {r.height, r.points, r.place, r.athlete});
    }
    int n = 0;
    // Only 1002 gets attempts, numbered 1 to 3 through n.
    for (const char *m : {"1.70", "1.65", "1.60"})
        m_meeting->exec(u"INSERT INTO AtlD31 (Tnom, Vlak, Nommer, Poging, Pres, Wind, Opm) "
                        "VALUES (?, 4, 1002, ?, ?, 0, '')"_qs,
                        {highJump, ++n, QString::fromLatin1(m)});
    CaptureSession &s = open();
    s.loadItemForCapture(*s.findItemByNumber(u"6"_qs));
    NextRound next(s);
    next.prepareForItem();
    next.readRoundResults();
    next.method = DrawMethod::Standard;
    next.counts.lanes = 3;
    next.counts.heats = 1;
    next.countsChanged();
    next.counts.placesPerHeat = 1;
    next.counts.nextBest = 1;
    next.qualifyAndDraw();
    ASSERT_TRUE(next.tie);
    EXPECT_FALSE(next.tie->byAttempts);
    EXPECT_EQ(next.tie->places, 1);
    ASSERT_EQ(next.tie->athletes.size(), 2u);
    // Passes for an empty list as well: what counts is that no marks are offered for comparison.
    for (const std::vector<double> &compared : next.tie->attempts)
        EXPECT_TRUE(compared.empty());
}

/// Storing the draw of heats of the 100m (item 5) and of relay semi-finals (item 6).
class StoreNextRoundTest : public CaptureTest {
protected:
    StoreNextRoundTest()
    {
        test::MeetingBuilder b(*m_meeting);
        b.item(5, m_100m, 4).item(6, m_relay, 2);
        b.commit();
        m_meeting->exec(u"UPDATE AtlD95 SET B100 = 4, B400 = 6"_qs);
        // Lanes 1 and 2 go to heat 1 with 1001 and 2001, lanes 3 and 4 to heat 2 with 1002 and
        // 2002.
        int lane = 1;
        for (long long a : {1001, 2001, 1002, 2002}) {
            enter(a, m_100m, lane <= 2 ? 1 : 2, lane, 4);
            ++lane;
        }
        m_meeting->exec(
            u"UPDATE AtlD37 SET Pres = 12 + Nommer / 1000.0, Plek = 1 + (Nommer % 1000) - 1, Tpnt = 900 - Nommer / 100 WHERE Uvlak = 4"_qs);
        // Replaces the places set just before, which would have given both athletes of a heat the
        // same place. Now 1001 and 1002 win their heats and 2001 and 2002 come second.
        m_meeting->exec(
            u"UPDATE AtlD37 SET Plek = CASE Nommer WHEN 1001 THEN 1 WHEN 2001 THEN 2 WHEN 1002 THEN 1 ELSE 2 END"_qs);
    }
    NextRound &drawn(int item)
    {
        CaptureSession &s = open();
        s.loadItemForCapture(item);
        m_next.readRoundResults();
        m_next.qualifyAndDraw();
        return m_next;
    }
    // The dump joins the columns with "|". The pattern is anchored at the start so that the level
    // is matched in the second column only and not in heat, lane or place.
    QStringList stored(int level) const
    {
        return dump(u"AtlD37"_qs,
                    {u"Nommer"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs, u"Pres"_qs, u"Plek"_qs, u"Wind"_qs})
            .filter(QRegularExpression(u"^\\d+\\|%1\\|"_qs.arg(level)));
    }

    NextRound m_next{m_session};
};

TEST_F(StoreNextRoundTest, HeatsAreStoredAsTheProgrammesFinalAndStoringAgainGivesTheSameRows)
{
    NextRound &n = drawn(5);
    ASSERT_TRUE(n.available());
    ASSERT_TRUE(n.nextRoundItem());
    EXPECT_EQ(n.nextRoundItem()->number, u"1"); // no quarter-final on the programme: the final
    EXPECT_EQ(n.laneCount, 4);
    EXPECT_EQ(n.results.size(), 4u);
    const QStringList heats = stored(4);
    ASSERT_TRUE(n.saveNextRound().ok());
    const QStringList once = stored(0);
    EXPECT_EQ(once.size(), 4);
    EXPECT_TRUE(stored(3).isEmpty());
    // The second store has to replace the rows of the first one, and is not refused because those
    // rows hold no results yet.
    ASSERT_TRUE(n.saveNextRound().ok());
    EXPECT_EQ(stored(0), once);
    EXPECT_EQ(stored(4), heats); // the round just run is untouched
    // 1001 is first in the draw and gets lane 2, where the filling order of four lanes starts;
    // performance, place and wind start at zero.
    EXPECT_TRUE(once.contains(u"1001|0|1|2|0.0|0|0.0"_qs)) << once.join(u"; ").toStdString();

    // The final lists them when it is loaded for capture.
    m_session.loadItemForCapture(1);
    EXPECT_EQ(int(m_session.entrants.size()) + int(m_session.available.size()), 4);
}

// The lanes offered for the next round are the meeting's count for the event; a file without lane
// counts offers none, for the official to type.
TEST_F(StoreNextRoundTest, TheLanesOfferedAreTheMeetingsAndNoneWithoutLaneCounts)
{
    EXPECT_EQ(drawn(5).counts.lanes, 4);
    m_meeting->exec(u"DELETE FROM AtlD95"_qs);
    m_next.prepareForItem();
    m_next.readRoundResults();
    EXPECT_EQ(m_next.laneCount, 0);
    EXPECT_EQ(m_next.counts.lanes, 0);
}

TEST_F(StoreNextRoundTest, WithoutALaterRoundOnTheProgrammeNothingIsStored)
{
    m_meeting->exec(u"DELETE FROM AtlD40 WHERE Nommer = 1"_qs);
    CaptureSession &s = open();
    s.loadItemForCapture(*s.findItemByNumber(u"5"_qs));
    m_next.readRoundResults();
    m_next.qualifyAndDraw();
    // available() speaks of the round being drawn, so a draw can be made and looked at even when
    // there is no later round to store it in.
    EXPECT_TRUE(m_next.available());
    EXPECT_FALSE(m_next.nextRoundItem());
    const QStringList before = dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs});
    EXPECT_EQ(m_next.saveNextRound().status, Status::NothingLoaded);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs}), before);
}

TEST_F(StoreNextRoundTest, EmptySlotsAreSkippedAndTypedTextIsStoredAsNumbers)
{
    NextRound &n = drawn(5);
    // Six lanes for four athletes leave slots 1 and 6 empty. Index 2 is lane 3, the first one
    // filled, so the heat and lane typed below belong to a real athlete.
    n.counts.lanes = 6;
    n.qualifyAndDraw();
    n.draw[2].heat = typedWholeNumber(u" 2"_qs);
    n.draw[2].lane = typedWholeNumber(u"5"_qs);
    ASSERT_TRUE(n.saveNextRound().ok());
    const QStringList rows = stored(0);
    EXPECT_EQ(rows.size(), 4); // six slots, four athletes
    EXPECT_EQ(rows.filter(u"|0|2|5|"_qs).size(), 1);
}

TEST_F(StoreNextRoundTest, CapturedResultsOfTheNextLevelAreReplacedOnlyWhenConfirmed)
{
    NextRound &n = drawn(5);
    ASSERT_TRUE(n.saveNextRound().ok());
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 11.9, Plek = 1 WHERE Uvlak = 0 AND Nommer = 2001"_qs);
    const QStringList captured = stored(0);
    EXPECT_TRUE(n.nextLevelHasResults());
    EXPECT_EQ(n.saveNextRound().status, Status::Refused);
    EXPECT_EQ(stored(0), captured);
    // With an empty draw the confirmed store has nothing to insert, so the empty level shows that
    // the captured rows were removed.
    n.draw.clear();
    ASSERT_TRUE(n.saveNextRound(true).ok());
    EXPECT_TRUE(stored(0).isEmpty());
}

TEST_F(StoreNextRoundTest, AFailureRollsBackTheWholeStore)
{
    NextRound &n = drawn(5);
    ASSERT_TRUE(n.saveNextRound().ok());
    const QStringList before = stored(0);
    // 2002 is drawn into lane 4, the last slot. Storing replaces the rows of the level, so without
    // the rollback the final would lose its earlier entries to a draw that was never completed.
    m_meeting->exec(u"CREATE TRIGGER refuse BEFORE INSERT ON AtlD37 WHEN NEW.Nommer = 2002 "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs);
    const WriteResult r = n.saveNextRound();
    EXPECT_EQ(r.status, Status::Failed);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(stored(0), before);
}

TEST_F(StoreNextRoundTest, RelaysGoToTheRelayTableAtTheFinal)
{
    // One team in each of two semi-final heats, so that the round counts as one with several heats
    // and has a draw.
    for (int team : {1, 2})
        m_meeting->exec(
            u"INSERT INTO AtlD28 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Tvw, PB1, PB2) "
            "VALUES (?, ?, 2, ?, 1, 50, 1, 0, 700, '', 0, '0', 0)"_qs,
            {team, m_relay, team});
    NextRound &n = drawn(6);
    ASSERT_TRUE(n.available());
    ASSERT_TRUE(n.saveNextRound().ok());
    const QStringList rows = dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs, u"Pres"_qs})
                                 .filter(QRegularExpression(u"\\|0\\|1\\|"_qs));
    EXPECT_EQ(rows.size(), 2) << dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Uvlak"_qs}).join(u"; ").toStdString();
    // The athletes' own entry table gets nothing from a relay.
    EXPECT_TRUE(stored(0).isEmpty());
}

// A final has a single heat. Nothing is read into the draw first: available() answers from the
// loaded session.
TEST_F(StoreNextRoundTest, OnlyRoundsWithSeveralHeatsHaveADraw)
{
    CaptureSession &s = open();
    s.loadItemForCapture(1); // a final
    EXPECT_FALSE(m_next.available());
    EXPECT_EQ(m_next.saveNextRound().status, Status::NothingLoaded);
}

} // namespace
} // namespace dovrin::meeting::testing
