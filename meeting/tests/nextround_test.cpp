#include "fixture.h"

#include "meeting/domain/nextround.h"

#include <QRegularExpression>

namespace dovrin::meeting::testing {
namespace {

using Status = WriteResult::Status;

/// One placed athlete of a round as the entry grid holds it.
struct Runner {
    int heat, place;
    double points;
    int number;
};

/// The draw engine on an entry grid without a meeting file.
class DrawTest : public ::testing::Test {
protected:
    void round(int heats, const std::vector<Runner> &runners)
    {
        m_session.HeatCount = heats;
        m_session.ItemType = 3; // relay teams: each shows by its name alone
        for (const Runner &r : runners) {
            Entrant e;
            e.firstName = u"A%1"_qs.arg(r.number);
            if (r.place)
                e.place = r.place;
            e.heat = r.heat;
            e.tablePoints = r.points;
            e.number = r.number;
            m_session.entrants.push_back(e);
        }
        m_next.ReadRoundResults();
    }
    /// Heats of `perHeat` runners placed 1.. with points falling by place; athlete heat*100+place.
    void heats(int count, int perHeat)
    {
        std::vector<Runner> rs;
        for (int h = 1; h <= count; ++h)
            for (int p = 1; p <= perHeat; ++p)
                rs.push_back({h, p, 900.0 - 10 * p - h, h * 100 + p});
        round(count, rs);
    }
    void counts(int lanes, int heats, int k = -1, int best = -1)
    {
        m_next.txtLopies[0] = QString::number(lanes);
        m_next.txtLopies[1] = QString::number(heats);
        m_next.UpdateNextRoundCounts(1);
        if (k >= 0)
            m_next.txtLopies[2] = QString::number(k);
        if (best >= 0)
            m_next.txtLopies[3] = QString::number(best);
    }
    /// The athlete number in heat h, lane b of the draw ("" for an empty slot).
    QString at(int h, int b) const { return m_next.flxLUit.text(b + m_next.ItemLaneCount * (h - 1), dAverw); }
    QStringList marks() const
    {
        QStringList l;
        for (const QualifierMark &m : m_next.QualifierMarks)
            l << m.mark + m.athlete;
        return l;
    }

    CaptureSession m_session;
    NextRound m_next{m_session};
};

TEST_F(DrawTest, DefaultCountsFollowLanesAndHeats)
{
    struct Case {
        int lanes, heats, nextHeats;
        const char *k, *best;
        QStringList quotas;
    } cases[] = {
        {8, 2, 1, "3", "2", {u"4"_qs, u"4"_qs}},
        {8, 3, 1, "2", "2", {u"4"_qs, u"2"_qs, u"2"_qs}},
        {8, 4, 1, "1", "4", {u"2"_qs, u"2"_qs, u"2"_qs, u"2"_qs}},
        {8, 5, 1, "1", "3", {u"4"_qs, u"1"_qs, u"1"_qs, u"1"_qs, u"1"_qs}},
        {8, 3, 2, "2", "10", {u"6"_qs, u"5"_qs, u"5"_qs}},
    };
    for (const Case &c : cases) {
        CaptureSession s;
        s.HeatCount = c.heats;
        NextRound n(s);
        n.txtLopies[0] = QString::number(c.lanes);
        n.txtLopies[1] = QString::number(c.nextHeats);
        n.UpdateNextRoundCounts(0);
        SCOPED_TRACE(c.heats);
        EXPECT_EQ(n.ItemLaneCount, c.lanes);
        EXPECT_EQ(n.txtLopies[2], QString::fromLatin1(c.k));
        EXPECT_EQ(n.txtLopies[3], QString::fromLatin1(c.best));
        EXPECT_EQ(QStringList(n.txtLLp.begin(), n.txtLLp.begin() + c.heats), c.quotas);
    }
}

TEST_F(DrawTest, LaneCountFieldFollowsKindAndDistance)
{
    struct Case {
        int type;
        double distance;
        const char *field;
    } cases[] = {{1, 100, "B100"}, {1, 200, "B200"}, {1, 300, "B300"}, {1, 3000, "B400"}, {1, 0, "B100"},
                 {5, 100, "H110"}, {5, 110, "H200"}, {5, 400, "H400"}, {2, 800, "Bmid"}, {6, 0, "Bmid"},
                 {9, 0, "Bmid"},   {3, 400, "B400"}, {4, 0, "B400"},   {7, 0, "Veld"},  {8, 0, "Veld"},
                 {10, 0, ""},      {0, 0, ""}};
    for (const Case &c : cases)
        EXPECT_EQ(NextRound::laneCountField(c.type, c.distance), QString::fromLatin1(c.field)) << c.type << " " << c.distance;
}

TEST_F(DrawTest, ReadingTakesPlacedRowsOnlyHiddenOnesToo)
{
    round(2, {{1, 1, 800, 101}, {1, 0, 0, 102}, {2, 1, 810, 201}});
    m_session.entrants[2].hidden = true;
    m_next.ReadRoundResults();
    ASSERT_EQ(m_next.flxLIn.dataRows(), 2);
    EXPECT_EQ(m_next.flxLIn.text(2, lAverw), u"201");
    EXPECT_EQ(m_next.flxLIn.text(2, lTabel), u"810");
}

TEST_F(DrawTest, LaneOrderRunsFromTheMiddleOutwards)
{
    const std::vector<QString> orders = {u"2 3 1 4"_qs,       u"2 3 1 4 5"_qs,       u"3 4 2 5 1 6"_qs,
                                         u"3 4 2 5 1 6 7"_qs, u"4 5 3 6 2 7 1 8"_qs, u"4 5 3 6 2 7 1 8 9"_qs,
                                         u"5 6 4 7 3 8 2 9 1 10"_qs};
    for (int lanes = 4; lanes <= 10; ++lanes) {
        CaptureSession s;
        NextRound n(s);
        s.HeatCount = 1;
        for (int i = 0; i < lanes; ++i) {
            Entrant e;
            e.firstName = QString::number(i);
            e.place = 1;
            e.tablePoints = 1000 - i;
            s.entrants.push_back(e);
        }
        n.ReadRoundResults();
        n.method = DrawMethod::Results;
        n.txtLopies = {QString::number(lanes), u"1"_qs, u"0"_qs, u"0"_qs};
        EXPECT_EQ(n.QualifyAndDraw(), 0);
        QStringList lanesInOrder;
        for (const QualifierMark &m : n.QualifierMarks)
            for (int r = 1; r < n.flxLUit.rows(); ++r)
                if (n.flxLUit.text(r, dAtleet) == m.athlete)
                    lanesInOrder << n.flxLUit.text(r, dBn);
        EXPECT_EQ(lanesInOrder.join(u' '), orders[size_t(lanes - 4)]);
    }
}

TEST_F(DrawTest, StandardTakesPlacesThenNextBestAcrossHeats)
{
    heats(3, 8);
    counts(8, 1); // K = 2, B = 2
    EXPECT_EQ(m_next.QualifyAndDraw(), 0);
    const QStringList lanes{at(1, 4), at(1, 5), at(1, 3), at(1, 6), at(1, 2), at(1, 7), at(1, 1), at(1, 8)};
    // Next best: third places, heat 1 has the best points (900-30-1).
    EXPECT_EQ(lanes, (QStringList{u"101"_qs, u"201"_qs, u"301"_qs, u"102"_qs, u"202"_qs, u"302"_qs, u"103"_qs, u"203"_qs}));
    EXPECT_EQ(marks(), (QStringList{u"KA101"_qs, u"KA201"_qs, u"KA301"_qs, u"KA102"_qs, u"KA202"_qs, u"KA302"_qs,
                                    u"kA103"_qs, u"kA203"_qs}));
    // Every qualifier carries its table points, the next best too (103: 900 - 30 - 1).
    EXPECT_EQ(m_next.flxLUit.text(4, dTabel), u"889");
    EXPECT_EQ(m_next.flxLUit.text(1, dTabel), u"869");
    EXPECT_EQ(m_next.NextHeatCount, 1);
}

TEST_F(DrawTest, StandardIntoTwoSemiFinalsContinuesTheCursor)
{
    heats(5, 8);
    counts(8, 2, 1, 11);
    EXPECT_EQ(m_next.QualifyAndDraw(), 0);
    EXPECT_EQ((QStringList{at(1, 4), at(2, 4), at(1, 5), at(2, 5), at(1, 3)}),
              (QStringList{u"101"_qs, u"201"_qs, u"301"_qs, u"401"_qs, u"501"_qs}));
    EXPECT_EQ(at(2, 3), u"102"); // the best second place goes on in heat 2
    for (int r = 1; r < m_next.flxLUit.rows(); ++r)
        EXPECT_FALSE(m_next.flxLUit.text(r, dAverw).isEmpty()) << r;
}

TEST_F(DrawTest, FewerAthletesThanSlotsLeaveSlotsEmpty)
{
    heats(2, 3);
    counts(8, 1); // K = 3, B = 2: every athlete is taken by place
    EXPECT_EQ(m_next.QualifyAndDraw(), 0);
    EXPECT_EQ((QStringList{at(1, 4), at(1, 5), at(1, 3), at(1, 6), at(1, 2), at(1, 7)}),
              (QStringList{u"101"_qs, u"201"_qs, u"102"_qs, u"202"_qs, u"103"_qs, u"203"_qs}));
    EXPECT_EQ(at(1, 1), u"");
    EXPECT_EQ(at(1, 8), u"");
    EXPECT_EQ(m_next.QualifierMarks.size(), 6u);
}

TEST_F(DrawTest, MoreQualifiersThanSlotsStopAtTheLastSlot)
{
    heats(3, 8);
    counts(8, 1, 3, 5); // 9 by place and 5 next best for 8 lanes
    EXPECT_EQ(m_next.QualifyAndDraw(), 6);
    EXPECT_EQ(m_next.flxLUit.dataRows(), 8);
    EXPECT_EQ(m_next.QualifierMarks.size(), 8u);
    EXPECT_EQ(at(1, 8), u"203"); // 303 found no slot
    EXPECT_EQ(m_next.flxLIn.dataRows(), 24); // the rest stays to be moved by hand

    m_next.method = DrawMethod::Placings;
    m_next.txtLLp[0] = m_next.txtLLp[1] = m_next.txtLLp[2] = u"4"_qs;
    EXPECT_EQ(m_next.QualifyAndDraw(), 4);

    m_next.method = DrawMethod::Standard;
    counts(0, 1); // no slots at all: the six taken by place are left out
    EXPECT_EQ(m_next.QualifyAndDraw(), 6);
    EXPECT_EQ(m_next.flxLUit.dataRows(), 0);
}

TEST_F(DrawTest, EqualPlacesAreAllTakenAndZeroPointsStillQualify)
{
    round(2, {{1, 1, 800, 101}, {1, 2, 700, 102}, {1, 2, 690, 103}, {1, 3, 0, 104}, {2, 1, 810, 201}, {2, 2, 0, 202},
              {2, 3, 650, 203}});
    counts(8, 1, 2, 2);
    m_next.QualifyAndDraw();
    QStringList numbers;
    for (const QualifierMark &m : m_next.QualifierMarks)
        numbers << m.mark + m.athlete;
    EXPECT_EQ(numbers, (QStringList{u"KA101"_qs, u"KA201"_qs, u"KA102"_qs, u"KA103"_qs, u"KA202"_qs, u"kA203"_qs,
                                    u"kA104"_qs}));
}

TEST_F(DrawTest, ResultsAndPlacingsMethods)
{
    heats(3, 8);
    counts(8, 1);
    m_next.method = DrawMethod::Results;
    m_next.QualifyAndDraw();
    // Points: 889 (101), 888 (201), 887 (301), 879 (102) ...
    EXPECT_EQ((QStringList{at(1, 4), at(1, 5), at(1, 3), at(1, 6), at(1, 2), at(1, 7), at(1, 1), at(1, 8)}),
              (QStringList{u"101"_qs, u"201"_qs, u"301"_qs, u"102"_qs, u"202"_qs, u"302"_qs, u"103"_qs, u"203"_qs}));
    EXPECT_EQ(marks().filter(u"K"_qs).size(), 8);
    EXPECT_EQ(m_next.flxLUit.text(7, dTabel), u"877"); // 302, chosen by its table points

    m_session.language = Language::English;
    m_next.method = DrawMethod::Placings;
    m_next.txtLLp[0] = u"4"_qs;
    m_next.txtLLp[1] = m_next.txtLLp[2] = u"2"_qs;
    m_next.QualifyAndDraw();
    EXPECT_EQ((QStringList{at(1, 4), at(1, 5), at(1, 3), at(1, 6), at(1, 2), at(1, 7), at(1, 1), at(1, 8)}),
              (QStringList{u"101"_qs, u"201"_qs, u"301"_qs, u"102"_qs, u"202"_qs, u"302"_qs, u"103"_qs, u"104"_qs}));
    EXPECT_EQ(m_next.QualifierMarks.front().mark, u"Q");
    EXPECT_EQ(m_next.flxLIn.dataRows(), 24);
    EXPECT_EQ(m_next.flxLIn.text(1, lAverw), u"101"); // results grid in the entry grid's order again
}

TEST_F(DrawTest, ReplacingLaneZeroAndSorting)
{
    heats(2, 3);
    counts(8, 1);
    m_next.QualifyAndDraw();
    // Row 4 is A101 in lane 4.
    EXPECT_EQ(m_next.ReplaceLaneZero(0), NextRound::ReplaceResult::NoneSelected);
    EXPECT_EQ(m_next.ReplaceLaneZero(1), NextRound::ReplaceResult::AlreadyPlaced);

    m_next.flxLUit.setText(5, dBn, u"0"_qs); // A201 in lane 5 is to be replaced
    for (int lane : {1, 8}) { // no empty slot before it
        m_next.flxLUit.setText(lane, dLopie, u"1"_qs);
        m_next.flxLUit.setText(lane, dBn, QString::number(lane));
    }
    m_next.flxLIn.addRow(u"A999|X||||||1||||999|5"_qs.split(u'|'));
    EXPECT_EQ(m_next.ReplaceLaneZero(7), NextRound::ReplaceResult::Done);
    EXPECT_EQ(m_next.flxLUit.text(5, dAverw), u"999");
    EXPECT_EQ(m_next.flxLUit.text(5, dBn), u"0");
    EXPECT_EQ(m_next.flxLUit.text(5, dLopie), u"1");

    m_next.SortDrawGrid();
    EXPECT_EQ(m_next.flxLUit.text(1, dAverw), u"999"); // lane 0 first in heat 1
    EXPECT_EQ(m_next.flxLUit.text(2, dBn), u"1");

    for (int r = 1; r < m_next.flxLUit.rows(); ++r)
        m_next.flxLUit.setText(r, dBn, u"1"_qs);
    m_next.flxLIn.addRow(u"A998|||||||||||998|"_qs.split(u'|'));
    const QString before = m_next.flxLUit.row(2).join(u'|');
    EXPECT_EQ(m_next.ReplaceLaneZero(8), NextRound::ReplaceResult::NoRoom);
    EXPECT_EQ(m_next.flxLUit.row(2).join(u'|'), before);
}

TEST_F(DrawTest, HeatsPlacedTogetherQualifyByEachHeatsOwnOrder)
{
    // Captured under "Almal": places 1-10 across both heats, the odd ones in heat 1.
    std::vector<Runner> runners;
    for (int place = 1; place <= 10; ++place)
        runners.push_back({place % 2 ? 1 : 2, place, 900.0 - place, (place % 2 ? 100 : 200) + (place + 1) / 2});
    round(2, runners);
    counts(8, 1); // K = 3, B = 2
    m_next.QualifyAndDraw();
    EXPECT_EQ(marks(), (QStringList{u"KA101"_qs, u"KA201"_qs, u"KA102"_qs, u"KA202"_qs, u"KA103"_qs, u"KA203"_qs,
                                    u"kA104"_qs, u"kA204"_qs}));

    m_next.method = DrawMethod::Placings;
    m_next.txtLLp[0] = m_next.txtLLp[1] = u"3"_qs;
    m_next.QualifyAndDraw();
    EXPECT_EQ(marks(), (QStringList{u"KA101"_qs, u"KA201"_qs, u"KA102"_qs, u"KA202"_qs, u"KA103"_qs, u"KA203"_qs}));
}

TEST(NextRoundOf, IsTheNearestLaterRoundOfTheEventOnTheProgramme)
{
    const auto row = [](const char *number, int event, int level) {
        ItemListRow i;
        i.number = QString::fromLatin1(number), i.Verw = event, i.UVlak = level;
        return i;
    };
    // The final stands before the semi-final in the list; event 8 has heats only.
    const std::vector<ItemListRow> items{row("1", 7, 0), row("2", 7, 4), row("3", 8, 4), row("4", 7, 2),
                                         row("5", 9, 4), row("6", 9, 1), row("7", 8, 5), row("8", 9, 0)};
    const struct {
        size_t from;
        const char *next; ///< "" for none
    } cases[] = {{1, "4"}, {3, "1"}, {0, ""}, {2, ""}, {6, ""}, {4, "6"}, {5, ""}};
    for (const auto &c : cases) {
        const ItemListRow *next = nextRoundOf(items, items[c.from]);
        EXPECT_EQ(next ? next->number : QString(), QString::fromLatin1(c.next)) << "item " << c.from + 1;
    }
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
        int lane = 1;
        for (long long a : {1001, 2001, 1002, 2002}) {
            enter(a, m_100m, lane <= 2 ? 1 : 2, lane, 4);
            ++lane;
        }
        m_meeting->exec(u"UPDATE AtlD37 SET Pres = 12 + Nommer / 1000.0, Plek = 1 + (Nommer % 1000) - 1, Tpnt = 900 - Nommer / 100 WHERE Uvlak = 4"_qs);
        m_meeting->exec(u"UPDATE AtlD37 SET Plek = CASE Nommer WHEN 1001 THEN 1 WHEN 2001 THEN 2 WHEN 1002 THEN 1 ELSE 2 END"_qs);
    }
    NextRound &drawn(int item)
    {
        CaptureSession &s = open();
        s.loadItemForCapture(item);
        m_next.ReadRoundResults();
        m_next.QualifyAndDraw();
        return m_next;
    }
    QStringList stored(int level) const
    {
        return dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs, u"Pres"_qs, u"Plek"_qs, u"Wind"_qs})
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
    EXPECT_EQ(n.ItemLaneCount, 4);
    EXPECT_EQ(n.flxLIn.dataRows(), 4);
    const QStringList heats = stored(4);
    ASSERT_TRUE(n.SaveNextRound().ok());
    const QStringList once = stored(0);
    EXPECT_EQ(once.size(), 4);
    EXPECT_TRUE(stored(3).isEmpty());
    ASSERT_TRUE(n.SaveNextRound().ok());
    EXPECT_EQ(stored(0), once);
    EXPECT_EQ(stored(4), heats); // the round just run is untouched
    EXPECT_TRUE(once.contains(u"1001|0|1|2|0.0|0|0.0"_qs)) << once.join(u"; ").toStdString();

    // The final lists them when it is loaded for capture.
    m_session.loadItemForCapture(1);
    EXPECT_EQ(int(m_session.entrants.size()) + int(m_session.available.size()), 4);
}

TEST_F(StoreNextRoundTest, WithoutALaterRoundOnTheProgrammeNothingIsStored)
{
    m_meeting->exec(u"DELETE FROM AtlD40 WHERE Nommer = 1"_qs);
    CaptureSession &s = open();
    s.loadItemForCapture(*s.findItemByNumber(u"5"_qs));
    m_next.ReadRoundResults();
    m_next.QualifyAndDraw();
    EXPECT_TRUE(m_next.available());
    EXPECT_FALSE(m_next.nextRoundItem());
    const QStringList before = dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs});
    EXPECT_EQ(m_next.SaveNextRound().status, Status::NothingLoaded);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs}), before);
}

TEST_F(StoreNextRoundTest, EmptySlotsAreSkippedAndTypedTextIsStoredAsNumbers)
{
    NextRound &n = drawn(5);
    n.txtLopies[0] = u"6"_qs;
    n.QualifyAndDraw();
    n.flxLUit.setText(3, dLopie, u" 2"_qs);
    n.flxLUit.setText(3, dBn, u"5"_qs);
    ASSERT_TRUE(n.SaveNextRound().ok());
    const QStringList rows = stored(0);
    EXPECT_EQ(rows.size(), 4); // six slots, four athletes
    EXPECT_EQ(rows.filter(u"|0|2|5|"_qs).size(), 1);
}

TEST_F(StoreNextRoundTest, CapturedResultsOfTheNextLevelAreReplacedOnlyWhenConfirmed)
{
    NextRound &n = drawn(5);
    ASSERT_TRUE(n.SaveNextRound().ok());
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 11.9, Plek = 1 WHERE Uvlak = 0 AND Nommer = 2001"_qs);
    const QStringList captured = stored(0);
    EXPECT_TRUE(n.NextLevelHasResults());
    EXPECT_EQ(n.SaveNextRound().status, Status::Refused);
    EXPECT_EQ(stored(0), captured);
    n.flxLUit.clear();
    ASSERT_TRUE(n.SaveNextRound(true).ok());
    EXPECT_TRUE(stored(0).isEmpty());
}

TEST_F(StoreNextRoundTest, AFailureRollsBackTheWholeStore)
{
    NextRound &n = drawn(5);
    ASSERT_TRUE(n.SaveNextRound().ok());
    const QStringList before = stored(0);
    m_meeting->exec(u"CREATE TRIGGER refuse BEFORE INSERT ON AtlD37 WHEN NEW.Nommer = 2002 "
                    "BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs);
    const WriteResult r = n.SaveNextRound();
    EXPECT_EQ(r.status, Status::Failed);
    ASSERT_TRUE(r.error);
    EXPECT_EQ(stored(0), before);
}

TEST_F(StoreNextRoundTest, RelaysGoToTheRelayTableAtTheFinal)
{
    for (int team : {1, 2})
        m_meeting->exec(u"INSERT INTO AtlD28 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Tvw, PB1, PB2) "
                        "VALUES (?, ?, 2, ?, 1, 50, 1, 0, 700, '', 0, '0', 0)"_qs,
                        {team, m_relay, team});
    NextRound &n = drawn(6);
    ASSERT_TRUE(n.available());
    ASSERT_TRUE(n.SaveNextRound().ok());
    const QStringList rows =
        dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs, u"Pres"_qs}).filter(QRegularExpression(u"\\|0\\|1\\|"_qs));
    EXPECT_EQ(rows.size(), 2) << dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Uvlak"_qs}).join(u"; ").toStdString();
    EXPECT_TRUE(stored(0).isEmpty());
}

TEST_F(StoreNextRoundTest, OnlyRoundsWithSeveralHeatsHaveADraw)
{
    CaptureSession &s = open();
    s.loadItemForCapture(1); // a final
    EXPECT_FALSE(m_next.available());
    EXPECT_EQ(m_next.SaveNextRound().status, Status::NothingLoaded);
}

} // namespace
} // namespace dovrin::meeting::testing
