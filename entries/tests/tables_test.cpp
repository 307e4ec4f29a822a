/*
 * Checks three separate parts of the entries program: handicap factors by team size, the fixed
 * tables of event types by age, and the storing of a draw. The handicap and draw tests fill a
 * meeting through a builder in an inner scope, run the function on that meeting and compare both
 * the returned value and the table rows. The event table tests need no database and read the boys'
 * and girls' tables directly.
 */
#include "entries/tests/fixture.h"

#include "entries/domain/draw.h"
#include "entries/domain/drawstore.h"
#include "entries/domain/handicap.h"
#include "common/meet/sheetevents.h"

#include <algorithm>

using namespace dovrin;
using namespace dovrin::entries;
using namespace dovrin::entries::testing;

// The factor is count divided by smallest, to two decimals. Exact halves go to the even digit:
// 13/8 = 1.625 gives 1.62, while 43/40 = 1.075 gives 1.08. Anything below 1, such as 3/8, is
// raised to 1, and a smallest of zero or less also gives 1 instead of a division.
TEST(HandicapFactor, RoundsHalfToEvenAndIsAtLeastOne)
{
    struct Case {
        long long count, smallest;
        double factor;
    } cases[] = {{12, 8, 1.5},  {8, 8, 1},      {3, 8, 1},      {13, 8, 1.62},   {7, 6, 1.17}, {0, 6, 1},
                 {21, 8, 2.62}, {41, 40, 1.02}, {43, 40, 1.08}, {200, 7, 28.57}, {5, 0, 1},    {5, -3, 1}};
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(handicapFactor(c.count, c.smallest), c.factor) << c.count << "/" << c.smallest;
}

using Handicap = EntriesTest;

// Team 1 has 13 entries, team 2 has 8, and teams 3 and 4 stay below six. The smallest team above
// five is therefore team 2, so team 1 gets 13/8 = 1.62 and team 2 gets 8/8 = 1. Team 3 would get
// 3/8, which the lower limit lifts to 1.
TEST_F(Handicap, ComparesEachTeamWithTheSmallestAboveFiveEntries)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"A"_qs, u"A"_qs, 3)
            .team(2, u"B"_qs, u"B"_qs, 3)
            .team(3, u"C"_qs, u"C"_qs, 3)
            .team(4, u"D"_qs, u"D"_qs, 3);
        for (int i = 0; i < 13; ++i)
            b.entry(1001, i, i % 2 ? 4 : 0); // heats and finals both count
        for (int i = 0; i < 8; ++i)
            b.entry(2000 + i, i);
        for (int i = 0; i < 3; ++i)
            b.entry(3001, i);
        b.entry(9001, 1).relay(4, 1).relay(4, 2);
    }
    const QMap<int, double> f = setHandicapByTeamSize(meeting());
    EXPECT_EQ(f.value(1), 1.62);
    EXPECT_EQ(f.value(2), 1.0);
    EXPECT_EQ(f.value(3), 1.0);
    EXPECT_EQ(f.value(4), 1.0);
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Vrgee"_qs}), (QStringList{u"1.62"_qs, u"1.0"_qs, u"1.0"_qs, u"1.0"_qs}));
    // A second run gives the same factors, because they follow from the entries and not from the
    // factors already stored.
    EXPECT_EQ(setHandicapByTeamSize(meeting()), f);

    resetHandicapFactors(meeting());
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Vrgee"_qs}), (QStringList{u"1.0"_qs, u"1.0"_qs, u"1.0"_qs, u"1.0"_qs}));
}

TEST_F(Handicap, NoTeamWithMoreThanFiveEntriesGivesOneToAll)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"A"_qs, u"A"_qs, 2).team(2, u"B"_qs, u"B"_qs, 2);
        // Five entries for each team is the most that still leaves no team to compare with.
        for (int i = 0; i < 5; ++i)
            b.entry(1001, i).entry(2001, i);
    }
    setHandicapByTeamSize(meeting());
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Vrgee"_qs}), (QStringList{u"1.0"_qs, u"1.0"_qs}));
    EXPECT_TRUE(setHandicapByTeamSize(*m_folder.open(u"KvdNew.mdb"_qs)).isEmpty());
}

TEST_F(Handicap, TheSmallestTeamComparedWithIsTheSmallestWithSixEntriesOrMore)
{
    // Five entries are not "more than five"; six are.
    const struct {
        std::vector<int> entries; // per team
        QStringList factors;
    } cases[] = {
        {{5, 9}, {u"1.0"_qs, u"1.0"_qs}}, // compared with the team of nine
        {{5, 6, 9}, {u"1.0"_qs, u"1.0"_qs, u"1.5"_qs}}, // compared with the team of six
        {{6, 9, 4}, {u"1.0"_qs, u"1.5"_qs, u"1.0"_qs}},
        {{5, 5}, {u"1.0"_qs, u"1.0"_qs}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.factors.join(u' ').toStdString());
        // All cases share one meeting, so teams or entries left from the last case would change
        // the counts.
        meeting().exec(u"DELETE FROM AtlD20"_qs);
        meeting().exec(u"DELETE FROM AtlD37"_qs);
        {
            test::MeetingBuilder b(meeting());
            for (int t = 1; t <= int(c.entries.size()); ++t) {
                b.team(t, u"T"_qs + QString::number(t), QString::number(t), 1);
                // One athlete number holds all entries of a team, so the size compared is the
                // number of entries and not of athletes.
                for (int i = 0; i < c.entries[size_t(t - 1)]; ++i)
                    b.entry(t * 1000 + 1, i);
            }
        }
        setHandicapByTeamSize(meeting());
        EXPECT_EQ(dump(u"AtlD20"_qs, {u"Vrgee"_qs}), c.factors);
    }
}

// Column 0 holds the age of a row. Rows 1 to 20 run from 6 to 25 year by year, and from row 21 the
// ages go from 30 to 90 in steps of five, so 35 is row 22. An age between the steps, such as 26,
// has no row and gives -1; it is not rounded down to a group.
TEST(SheetEvents, HoldTheEventTypesOfTheirAgeRanges)
{
    const meet::SheetEvents &boys = meet::sheetEventsBoys(), &girls = meet::sheetEventsGirls();
    EXPECT_EQ(boys.at(1, 0), 6);
    EXPECT_EQ(boys.at(20, 0), 25);
    EXPECT_EQ(boys.at(21, 0), 30);
    EXPECT_EQ(boys.at(33, 0), 90);
    for (int age : {5, 26, 29, 91})
        EXPECT_EQ(boys.rowForAge(age), -1) << age;
    EXPECT_EQ(boys.rowForAge(35), 22);
    EXPECT_EQ(boys.rowForAge(35, 20), -1); // the export looks at rows 1 to 20 only

    // Use this only with ages that have a row, since a -1 from rowForAge would go straight into
    // at().
    const auto typeAt = [](const meet::SheetEvents &t, int age, int col) { return t.at(t.rowForAge(age), col); };
    for (int age : {6, 13, 25, 30, 90}) {
        for (int col : {48, 49, 50})
            EXPECT_EQ(typeAt(boys, age, col), 0);
        EXPECT_EQ(typeAt(boys, age, 1), 1);
        EXPECT_EQ(typeAt(girls, age, 53), 19);
        EXPECT_EQ(typeAt(girls, age, 30), 0);
    }
    // Ranges: first and last age in, one outside.
    struct Range {
        // The column is not the event type: column 25 holds type 28 and column 51 type 17. A cell
        // holds its type when the event is open to that age and 0 otherwise. The ages need not
        // form one range, as girls' column 32 has 13, 14 and 19 but not 15 or 18.
        const meet::SheetEvents *table;
        int col, type;
        std::vector<int> in, out;
    } ranges[] = {
        {&boys, 12, 12, {8, 90}, {7}},
        {&girls, 12, 12, {9, 90}, {8}},
        {&boys, 13, 13, {14, 90}, {13}},
        {&boys, 25, 28, {10, 11}, {9, 12}},
        {&girls, 26, 29, {12, 13}, {14}},
        {&boys, 27, 30, {13}, {12, 14}},
        {&girls, 27, 30, {14}, {13, 15}},
        {&boys, 29, 32, {14, 15}, {16}},
        {&girls, 29, 32, {16, 90}, {15}},
        {&boys, 30, 33, {16, 90}, {15}},
        {&girls, 32, 35, {13, 14, 19}, {12, 15, 18, 20}},
        {&boys, 35, 50, {12, 90}, {11}},
        {&girls, 35, 50, {14, 90}, {13}},
        {&girls, 41, 56, {20}, {19, 25}},
        {&boys, 41, 56, {17, 90}, {16}},
        {&boys, 46, 62, {6, 19}, {20}},
        {&boys, 51, 17, {8, 9}, {7, 10}},
        {&boys, 52, 18, {6, 13}, {14}},
        {&boys, 62, 57, {10, 25}, {9, 30}},
        {&girls, 67, 63, {14, 90}, {13}},
    };
    for (const Range &r : ranges) {
        for (int age : r.in)
            EXPECT_EQ(typeAt(*r.table, age, r.col), r.type) << "col " << r.col << " age " << age;
        for (int age : r.out)
            EXPECT_EQ(typeAt(*r.table, age, r.col), 0) << "col " << r.col << " age " << age;
    }
    // The two tables differ only in columns 12, 26 to 30, 32, 35 and 41.
    for (int row = 1; row < meet::SheetEvents::kRows; ++row) {
        // Column 0 is compared too, so both tables must have the same age in each row. The
        // excepted columns are skipped, not required to differ.
        for (int col = 0; col < meet::SheetEvents::kCols; ++col) {
            const bool mayDiffer = col == 12 || (col >= 26 && col <= 30) || col == 32 || col == 35 || col == 41;
            if (!mayDiffer) {
                EXPECT_EQ(boys.at(row, col), girls.at(row, col)) << row << "," << col;
            }
        }
    }
}

using Draws = EntriesTest;

// Event 5 has entries in both the athletes' and the relay table, and the event kind decides which
// one is loaded and stored. The dumps show that the round changes along with heat and lane, that
// Pres stays as it was, and that athlete 1003 in event 6 is untouched.
TEST_F(Draws, StoreHeatLaneAndRoundOnlyAndRemoveOneEntrant)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alfa"_qs, u"ALF"_qs).team(2, u"Beta"_qs, u"BET"_qs);
        for (int running = 1; running <= 3; ++running)
            b.athlete(1, running, u"Atleet%1"_qs.arg(running), u"Alfa"_qs, u"S"_qs, 12);
        b.entry(1001, 5, 0, 0).entry(1002, 5).entry(1003, 6).relay(1, 5).relay(2, 5);
    }
    // As the draw tab stores a draw: the item's entrants loaded, placed, then stored.
    const auto entrant = [](std::vector<DrawEntrant> &list, long long nommer) -> DrawEntrant & {
        // The reference points into the caller's list, so placing an entrant changes the very row
        // that storeDraw receives. It must not be kept across a push_back, which can move the
        // rows.
        const auto at =
            std::find_if(list.begin(), list.end(), [&](const DrawEntrant &e) { return e.nommer == nommer; });
        EXPECT_NE(at, list.end()) << nommer;
        return *at;
    };
    const auto place = [](DrawEntrant &e, int heat, int lane, int level) {
        e.heat = heat, e.lane = lane, e.level = levelOf(level);
    };
    std::vector<DrawEntrant> athletes =
        loadItemEntrants(meeting(), 5, EventKind::Sprint, Level::Heat, true, Language::Afrikaans);
    ASSERT_EQ(athletes.size(), 2u);
    place(entrant(athletes, 1001), 1, 4, 4);
    place(entrant(athletes, 1002), 2, 3, 4);
    EXPECT_EQ(storeDraw(meeting(), EventKind::Sprint, 5, athletes).written, 2);
    std::vector<DrawEntrant> relays =
        loadItemEntrants(meeting(), 5, EventKind::RelaySeconds, Level::Final, true, Language::Afrikaans);
    ASSERT_EQ(relays.size(), 2u);
    place(entrant(relays, 2), 1, 6, 0);
    // Two teams are loaded but only team 2 is placed, so one row is written and team 1 keeps 0|0.
    EXPECT_EQ(storeDraw(meeting(), EventKind::RelaySeconds, 5, relays).written, 1);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Been"_qs, u"Baan"_qs, u"Uvlak"_qs, u"Pres"_qs}),
              (QStringList{u"1001|1|4|4|0.0"_qs, u"1002|2|3|4|0.0"_qs, u"1003|0|0|0|0.0"_qs}));
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Been"_qs, u"Baan"_qs}), (QStringList{u"1|0|0"_qs, u"2|1|6"_qs}));

    // A row of another event fails the whole store.
    std::vector<DrawEntrant> other =
        loadItemEntrants(meeting(), 6, EventKind::Sprint, Level::Final, true, Language::Afrikaans);
    ASSERT_EQ(other.size(), 1u);
    // The valid row is changed first and the row of event 6 comes last. Heat 1 still on file after
    // the error shows that the change to 1001 was not kept either.
    place(entrant(athletes, 1001), 9, 9, 9);
    athletes.push_back(other[0]);
    place(athletes.back(), 1, 1, 1);
    EXPECT_THROW(storeDraw(meeting(), EventKind::Sprint, 5, athletes), db::Error);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Been"_qs}).first(), u"1"_qs);

    // Removal goes by the row id that came with loading, not by the athlete's number.
    const long long secondRow = entrant(athletes, 1002).rowId;
    removeDrawEntrant(meeting(), EntryTable::Athletes, 5, secondRow);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs}), (QStringList{u"1001"_qs, u"1003"_qs}));

    // A part-filled heat counts as a whole one: 17 entrants in 8 lanes need 3. With no lanes the
    // answer is 0.
    EXPECT_EQ(heatCount(16, 8), 2);
    EXPECT_EQ(heatCount(17, 8), 3);
    EXPECT_EQ(heatCount(10, 8), 2);
    EXPECT_EQ(heatCount(10, 0), 0);
}
