/*
 * Tests the card functions by comparing plain texts. Lane lines are squeezed into one string by a
 * helper, tables are read cell by cell, and the heading and certification are printed into a
 * document whose first page is searched for expected words. Small builders supply the entrants, so
 * each test names only the positions and heats it is about.
 */
#include "common/cards/cardlayout.h"
#include "common/docs/printcontrol.h"
#include "common/testing/holdsall.h"

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::cards;

namespace {

// Builds entrants of any one heat, despite the name; 1 is just the default. The other fields
// derive from the name, so "A" gets surname "Van A" and vest "1A", and a mixed-up column shows in
// a failure.
std::vector<CardEntrant> heat1(std::initializer_list<std::pair<QString, int>> people, int heat = 1)
{
    std::vector<CardEntrant> out;
    for (const auto &[name, position] : people)
        out.push_back({name, u"Van "_qs + name, u"TM"_qs, u"1"_qs + name, heat, position});
    return out;
}

/// "lane:name" per line, "-" for an empty lane.
QString lines(const std::vector<LaneLine> &ls)
{
    QStringList out;
    for (const LaneLine &l : ls)
        out << QString::number(l.lane) + u':' + (l.entrant ? l.entrant->name : u"-"_qs);
    return out.join(u' ');
}

/// The text of a page holding only the heading and the certification.
QString headingPage(const CardHeading &h, const CardOptions &o)
{
    // Follows the order the printing functions rely on: the document is started before either one
    // prints and ended before the page text is read.
    docs::PrintControl printer;
    printer.startDocument();
    printCardHeading(printer, h, o);
    printCertification(printer, o);
    printer.endDocument();
    return printer.document()->pageText(0);
}

} // namespace

TEST(CardLanes, RunningLaneGivesEveryLaneOneLine)
{
    // In the second case the gap loop fills lanes 2 to 6, then B and C follow on 7 and 8 although
    // only six lanes were asked for. In the two cases after it, B's position is not above the
    // running lane 4, so B takes lane 4.
    struct Case {
        const char *what;
        std::vector<CardEntrant> entrants;
        int lanes;
        const char16_t *expected;
    } cases[] = {
        {"gaps filled", heat1({{u"A"_qs, 2}, {u"B"_qs, 3}, {u"C"_qs, 5}}), 8, u"1:- 2:A 3:B 4:- 5:C 6:- 7:- 8:-"},
        {"beyond the lane count", heat1({{u"A"_qs, 1}, {u"B"_qs, 7}, {u"C"_qs, 8}}), 6,
         u"1:A 2:- 3:- 4:- 5:- 6:- 7:B 8:C"},
        {"same lane twice takes the next", heat1({{u"A"_qs, 3}, {u"B"_qs, 3}}), 4, u"1:- 2:- 3:A 4:B"},
        {"no lane takes the running one", heat1({{u"A"_qs, 3}, {u"B"_qs, 0}}), 5, u"1:- 2:- 3:A 4:B 5:-"},
        {"no lanes and nobody", {}, 0, u""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(lines(runningLanes(c.entrants, 1, c.lanes)), QString::fromUtf16(c.expected)) << c.what;
}

TEST(CardLanes, OtherHeatsAndUndrawnRowsNeverAppear)
{
    // Heats 1, 2 and 0 share one list, so each call below has to pick its own entrants.
    auto entrants = heat1({{u"A"_qs, 1}});
    auto other = heat1({{u"X"_qs, 2}}, 2);
    auto undrawn = heat1({{u"Z"_qs, 3}}, 0);
    entrants.insert(entrants.end(), other.begin(), other.end());
    entrants.insert(entrants.end(), undrawn.begin(), undrawn.end());
    EXPECT_EQ(lines(runningLanes(entrants, 1, 3)), u"1:A 2:- 3:-"_qs);
    // A belongs to heat 1, so its lane 1 comes out empty here and is not skipped.
    EXPECT_EQ(lines(runningLanes(entrants, 2, 2)), u"1:- 2:X"_qs);
    // Same list as the first check, but drawnLanes adds no empty lanes.
    EXPECT_EQ(lines(drawnLanes(entrants, 1)), u"1:A"_qs);
    // Without the test for heat 0, Z would match and the result would be "1:- 2:- 3:Z".
    EXPECT_EQ(lines(runningLanes(entrants, 0, 0)), u""_qs) << "heat 0 is never a heat";
}

TEST(CardLanes, TableTakesNamesCellByCellAndNumbersPlaces)
{
    const LaneLayout layout{u">1.4cm|<1.4cm|^1.4cm|<3.4cm"_qs,
                            u"Baan|Nom|Plek|Naam"_qs,
                            {LaneField::Lane, LaneField::Number, LaneField::Place, LaneField::Name}};
    // The separators in the name would split it into extra cells if it went through a format
    // string. The entrant has lane 2, so row 1 is the empty lane and row 2 holds the name.
    std::vector<CardEntrant> e{{u"Jo|an;na"_qs, u""_qs, u""_qs, u"7"_qs, 1, 2}};
    const docs::Table table = laneTable(layout, runningLanes(e, 1, 2));
    // One heading row plus two lanes.
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.text(2, 3), u"Jo|an;na"_qs);
    EXPECT_EQ(table.text(1, 0), u"1"_qs);
    EXPECT_EQ(table.text(1, 3), u""_qs);
    const docs::Table area = laneResultArea(layout, 9);
    ASSERT_EQ(area.rowCount(), 10);
    // Place is the third field of the layout, so its numbers belong in column 2; the lane column
    // of the same rows stays blank.
    EXPECT_EQ(area.text(1, 2), u"1"_qs);
    EXPECT_EQ(area.text(9, 2), u"9"_qs);
    EXPECT_EQ(area.text(9, 0), u""_qs);
}

TEST(CardOrder, EntrantsStandOnTheRowOfTheirPositionAndGrowTheTable)
{
    const auto columns = orderColumns({400, 800, 1500}, {QString(), u"No."_qs, u"Naam"_qs},
                                      {OrderField::Position, OrderField::Number, OrderField::Name});
    // B and D share position 1 to test replacement, and C has none, so it must not appear, least
    // of all on heading row 0.
    auto entrants = heat1({{u"A"_qs, 5}, {u"B"_qs, 1}, {u"C"_qs, 0}, {u"D"_qs, 1}});
    docs::Table t = orderTable(columns, entrants, 1, 12);
    // Twelve positions plus the heading row.
    ASSERT_EQ(t.rowCount(), 13);
    EXPECT_EQ(t.text(1, 2), u"D"_qs) << "the later row on one position wins";
    EXPECT_EQ(t.text(5, 0), u"5"_qs);
    // Nobody has position 2, so even the position column is blank there: the number comes from an
    // entrant, not from the row.
    EXPECT_EQ(t.text(2, 0), u""_qs);
    EXPECT_EQ(t.text(0, 1), u"No."_qs);

    // Position 11 against 8 asked for gives 11 rows plus the heading, which makes 12.
    entrants.push_back({u"E"_qs, {}, {}, u"9"_qs, 1, 11});
    t = orderTable(columns, entrants, 1, 8);
    ASSERT_EQ(t.rowCount(), 12) << "a position beyond the table grows it";
    EXPECT_EQ(t.text(11, 2), u"E"_qs);
}

TEST(CardOrder, HeightBoxesSpanThreeAttemptColumns)
{
    // Thirty-two columns leave some over after the boxes, which start at 2 and cover up to column
    // 28.
    std::vector<OrderColumn> columns(32, OrderColumn{200, {}, OrderField::None});
    const docs::Table t = orderTable(columns, {}, 1, 3, 3);
    EXPECT_EQ(t.cell(0, 2).colSpan, 3);
    EXPECT_EQ(t.cell(0, 26).colSpan, 3);
    // Column 29 is the first one past the ninth box, so a tenth box would show here.
    EXPECT_EQ(t.cell(0, 29).colSpan, 1);
    EXPECT_EQ(t.rowCount(), 4);
}

TEST(CardTexts, RecordsLapsAndFontSizes)
{
    // The values sit on the borders between forms. 59.999 and 3599.999 are rounded up first and so
    // must move to the next longer form, while 7.2 is a distance and takes two decimals only.
    struct {
        double value;
        bool timed;
        const char16_t *text;
    } records[] = {{45.3, true, u"45.30"},  {221.5, true, u" 3:41.50"},   {3725.5, true, u" 1:02:05.50"},
                   {7.2, false, u"7.20"},   {59.999, true, u" 1:00.00"},  {3605, true, u" 1:00:05.00"},
                   {60, true, u" 1:00.00"}, {3600, true, u" 1:00:00.00"}, {3599.999, true, u" 1:00:00.00"}};
    for (const auto &r : records)
        EXPECT_EQ(headingRecordText(r.value, r.timed), QString::fromUtf16(r.text)) << r.value;

    EXPECT_EQ(lapCount(u"1500m"_qs), 3);
    EXPECT_EQ(lapCount(u"10000m"_qs), 25);
    // Reaches 25 through the "10k" beginning, whereas "10000m" above gets there by division.
    EXPECT_EQ(lapCount(u"10km Stap"_qs), 25);
    EXPECT_EQ(lapCount(u"800m"_qs), 2);
    // A capital K misses that beginning, and 10 / 400 comes to 0.
    EXPECT_EQ(lapCount(u"10K"_qs), 0);

    EXPECT_EQ(cardFontSizes().size(), 13);
    // The ninth entry, index 8, must stay at 8 points for callers that preselect it by position.
    EXPECT_EQ(cardFontSizes()[8], u"8"_qs);
    // A comma ends the number, so the half point is lost; only a point, as in the next line, keeps
    // it.
    EXPECT_EQ(cardFontSize(u"10,5"_qs), 10);
    EXPECT_EQ(cardFontSize(u"11.5"_qs), 11.5);
    EXPECT_EQ(cardFontSize(u"groot"_qs), 8) << "no number: the usual size, never an invisible 0";
}

TEST(CardHeading, SevenRecordSetsLengthenTheBlock)
{
    CardHeading h;
    h.title = u"BAANLOTING"_qs;
    h.meeting = u"Interhoër"_qs;
    h.round = u"Finaal"_qs;
    h.heat = u" 1 van  2"_qs;
    // Seven records need eight rows, one more than the minimum of seven. The last has "Stel 7" on
    // the left and "17.00" on the right, both searched for below.
    for (int r = 1; r <= 7; ++r)
        h.records.push_back({u"Stel "_qs + QString::number(r) + u"  "_qs, u"1"_qs + QString::number(r) + u".00"_qs});
    // Default options mean Afrikaans and the draw tab wording, hence the Afrikaans words expected.
    const QString page = headingPage(h, CardOptions{});
    EXPECT_TRUE(test::holdsAll(page,
                               {u"BAANLOTING", u"Finaal  ", u" 1 van  2",
                                u"Stel 7", // the seventh set is shown
                                u"17.00", u"Baanbeoordelaar", u"Indien enige van bostaande"}));
}

TEST(CardHeading, EachProgramKeepsItsWording)
{
    const auto text = [](Wording w) {
        CardOptions o;
        o.language = Language::English;
        o.wording = w;
        // An empty heading is enough, since the labels and statements come from the options alone.
        return headingPage(CardHeading{}, o);
    };
    const QString draw = text(Wording::DrawTab), next = text(Wording::NextRound);
    // TYD is expected on an English card because the draw tab does not translate that label, just
    // as the next-round page keeps ITEM NO.
    EXPECT_TRUE(test::holdsAll(draw, {u"EVENT NO:", u"TYD:", u"Referee"}));
    EXPECT_TRUE(test::holdsAll(next, {u"ITEM NO:", u"TIME:", u"Referee", u"the event was non-official."}));
}
