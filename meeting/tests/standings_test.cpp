/*
 * Each test writes result rows straight into the AtlD37 table of the fixture's meeting, then calls
 * compute(), which runs computeTeamStandings on that meeting with m_options and hands back one row
 * per team in ranking order. The tests compare cells or single fields of those rows, change an
 * option or a team record, and compute again, since nothing refreshes rows already returned.
 * Printing is checked apart from computing: printStandings gets ready-made cell lists and only
 * takes headings, language and page orientation from its other arguments. The last test needs no
 * meeting and checks the time text alone.
 */
#include "meeting/tests/fixture.h"

#include "common/core/levels.h"
#include "common/docs/document.h"
#include "common/docs/printcontrol.h"
#include "meeting/domain/standings.h"

#include <QFileInfo>

namespace dovrin::meeting::testing {
namespace {

/// Teams Alpha (1) and Beta (2) of the capture fixture with final and heat rows.
class StandingsTest : public CaptureTest {
protected:
    // The level is the number stored in Uvlak: fill() passes raw numbers, while the test about
    // rounds converts named levels with storedLevel(). tpnt is read as the ASA table points and
    // tvw as the IAAF ones.
    void result(long long athlete, int level, int place, double pnt, double tpnt, double tvw)
    {
        // Static, so the number keeps rising across calls and tests. No two rows share an event,
        // which is why the Events cell equals a team's number of inserted rows.
        static int event = 1;
        m_meeting->exec(
            u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Wind, Tvw, PB1, PB2) "
            "VALUES (?, ?, ?, 1, 1, 1, ?, ?, ?, '', 0, ?, '0', 0)"_qs,
            {athlete, event++, level, place, pnt, tpnt, tvw});
    }
    /// Five placed finals of Alpha (900..600 ASA, reversed for IAAF) and a few rows of Beta.
    void fill()
    {
        // Place points run 5, 4, 3, 2, 1 and add up to 15, and the ASA points add up to 3850. The
        // IAAF points rise from 100 to 500, so the best rows on one table are the worst on the
        // other.
        const double tpnt[] = {900, 850, 800, 700, 600};
        for (int i = 0; i < 5; ++i)
            result(1001, 0, i + 1, 5 - i, tpnt[i], 100 + 100 * i);
        result(1002, 4, 1, 5, 990, 990); // a heat: an event, not counted
        result(1002, 0, 0, 0, 995, 995); // not placed
        result(2001, 1, 1, 20, 500, 500);
        // Athlete 2000 sits on the lower edge of team 2's thousand, so a range that is off by one
        // would move this row.
        result(2000, 0, 2, 3, 100, 100); // team 2, not team 1
    }
    std::vector<StandingsRow> compute() { return computeTeamStandings(*m_meeting, m_options); }
    StandingsOptions m_options;
};

TEST_F(StandingsTest, DefaultsCountPlacedFinalsAndOrderByPlacePoints)
{
    fill();
    const auto rows = compute();
    ASSERT_EQ(rows.size(), 2u);
    // Beta leads on place points, 20 + 3 = 23, although Alpha has far more table points. Its table
    // cell is 500 + 100 = 600 over two completed events, so the average is 300.0.
    EXPECT_EQ(rows[0].cells(),
              (QStringList{u"Beta (BET)"_qs, u"23"_qs, u"600"_qs, u"2"_qs, u"2"_qs, u"2"_qs, u"300.0"_qs, u"1"_qs,
                           u"1"_qs, u"0"_qs}));
    // Alpha has seven events but five completed, because the heat and the unplaced row count only
    // as events. The average divides by the completed ones: 3850 / 5 = 770.0.
    EXPECT_EQ(rows[1].cells(),
              (QStringList{u"Alpha (ALP)"_qs, u"15"_qs, u"3850"_qs, u"2"_qs, u"7"_qs, u"5"_qs, u"770.0"_qs, u"1"_qs,
                           u"1"_qs, u"1"_qs}));
}

// Beside the finals, every other round and competition with better places, points and table
// points: none of them may count, neither in the points nor the medals nor the best N rows.
TEST_F(StandingsTest, OnlyFinalsCountBesideTheOtherRoundsAndCompetitions)
{
    result(1001, storedLevel(Level::Final), 2, 3, 700, 70);
    result(1001, storedLevel(Level::SemiFinal), 1, 5, 800, 80);
    result(1001, storedLevel(Level::QuarterFinal), 1, 7, 810, 81);
    result(1001, storedLevel(Level::Heat), 1, 11, 820, 82);
    result(1001, storedLevel(Level::B), 1, 13, 830, 83);
    result(1001, storedLevel(Level::Pentathlon), 3, 17, 840, 84);
    result(2001, storedLevel(Level::FinalOnTime), 1, 5, 600, 60);
    result(2001, storedLevel(Level::SemiFinal), 3, 2, 950, 95);
    auto rows = compute();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].cells(),
              (QStringList{u"Beta (BET)"_qs, u"5"_qs, u"600"_qs, u"2"_qs, u"2"_qs, u"1"_qs, u"600.0"_qs, u"1"_qs,
                           u"0"_qs, u"0"_qs}));
    // Four of Alpha's other rows hold first places, yet gold stays 0 and the silver comes from the
    // one final. All six rows still count as events.
    EXPECT_EQ(rows[1].cells(),
              (QStringList{u"Alpha (ALP)"_qs, u"3"_qs, u"700"_qs, u"2"_qs, u"6"_qs, u"1"_qs, u"700.0"_qs, u"0"_qs,
                           u"1"_qs, u"0"_qs}));

    m_options.topOnly = true;
    m_options.topCount = u"1"_qs;
    m_options.iaaf = true;
    rows = compute();
    // The best single IAAF row must be picked among finals: 60 and not the semi-final's 95 for
    // Beta, 70 and not 84 for Alpha.
    EXPECT_EQ(rows[0].table, 60);
    EXPECT_EQ(rows[1].table, 70);
}

TEST_F(StandingsTest, BestNRowsOnTheChosenTable)
{
    fill();
    m_options.topOnly = true;
    m_options.topCount = u"3"_qs;
    // Alpha is row 1 throughout this test because Beta's 23 place points beat its 15, whatever the
    // table settings are.
    auto alpha = compute()[1];
    // The best three are 900 + 850 + 800 = 2550. Completed shrinks to 3 with them, so the average
    // is 2550 / 3 = 850.0.
    EXPECT_EQ(alpha.table, 2550);
    EXPECT_EQ(alpha.completed, 3);
    EXPECT_EQ(alpha.average, u"850.0");
    EXPECT_EQ(alpha.points, u"15"); // place points and medals keep every row
    EXPECT_EQ(alpha.bronze, 1);

    m_options.iaaf = true;
    alpha = compute()[1];
    // The best rows are chosen on the active table. Keeping the three ASA rows would give 100 +
    // 200 + 300 instead.
    EXPECT_EQ(alpha.table, 500 + 400 + 300);

    // An empty count selects no rows, and the average must then read 0.0 instead of dividing by
    // zero.
    m_options.topCount.clear();
    alpha = compute()[1];
    EXPECT_EQ(alpha.table, 0);
    EXPECT_EQ(alpha.completed, 0);
    EXPECT_EQ(alpha.average, u"0.0");
}

TEST_F(StandingsTest, HandicapAndTheSortKeys)
{
    fill();
    m_meeting->exec(u"UPDATE AtlD20 SET Vrgee = 4 WHERE Nommer = 2"_qs);
    m_options.handicap = true;
    auto rows = compute();
    EXPECT_EQ(rows[0].team, u"Alpha (ALP)"); // 15 against 23 / 4
    // 23 / 4 = 5.75, shown with one decimal as 5.8.
    EXPECT_EQ(rows[1].points, u"5.8");
    // A factor typed below 1 still divides; one not above 0 counts as 1.
    for (const auto &[factor, points] : {std::pair{0.5, u"30.0"}, std::pair{0.0, u"15.0"}, std::pair{-2.0, u"15.0"}}) {
        // Alpha's 15 points become 15 / 0.5 = 30.0, while 0 and -2 leave 15.0.
        m_meeting->exec(u"UPDATE AtlD20 SET Vrgee = ? WHERE Nommer = 1"_qs, {factor});
        EXPECT_EQ(compute()[0].points, QString::fromUtf16(points)) << factor;
    }

    m_options.placePoints = false; // clears the handicap; table points decide
    rows = compute();
    // compute() passes m_options itself, and the calculation writes the cleared handicap back into
    // it.
    EXPECT_FALSE(m_options.handicap);
    EXPECT_EQ(rows[0].team, u"Alpha (ALP)");
    EXPECT_EQ(rows[1].points, u"23");

    m_options.tablePoints = false;
    m_meeting->exec(u"UPDATE AtlD20 SET Naam = 'Aardvark' WHERE Nommer = 2"_qs);
    // With both kinds of points off, the team text alone decides the order.
    EXPECT_EQ(compute()[0].team, u"Aardvark (BET)");
}

TEST_F(StandingsTest, EqualPointsGoByTeamTextAndNoTeamsGiveNoRows)
{
    result(1001, 0, 1, 5, 0, 0);
    result(2001, 0, 1, 5, 0, 0);
    // Renaming team 1 to Zulu sets name order against team number order, so the tie can only be
    // settled by the text.
    m_meeting->exec(u"UPDATE AtlD20 SET Naam = 'Zulu' WHERE Nommer = 1"_qs);
    EXPECT_EQ(compute()[0].team, u"Beta (BET)");
    // The result rows stay in AtlD37; without team records they yield no standings.
    m_meeting->exec(u"DELETE FROM AtlD20"_qs);
    EXPECT_TRUE(compute().empty());
}

TEST_F(StandingsTest, ThePrintoutFollowsTheTicksAndTheShownCells)
{
    fill();
    const auto rows = compute();
    std::vector<QStringList> shown;
    for (const StandingsRow &r : rows)
        shown.push_back(r.cells().mid(0, 7)); // medals hidden
    // Medals ticked after computing: the heading follows the ticks, the cells what was shown; a
    // "|" in a team name prints as typed.
    shown[1][0] = u"Alpha | A;B (ALP)"_qs;
    m_options.medals = true;
    // The heading must change to IAAF while the cells keep the ASA sums 600 and 3850, since
    // printing does not recalculate.
    m_options.iaaf = true;
    putOwnLogo(m_folder.path());
    docs::PrintControl printer;
    printStandings(printer, m_options, shown, u"Scores as available at  09:07 on 05/03/2024"_qs,
                   m_folder.path() + u"Data"_qs, m_folder.path(), Language::English);
    expectLogos(*printer.document(), 2.0);
    const QString page = printer.document()->pageText(0);
    EXPECT_TRUE(page.contains(u"ZAV Athletics\nScores as available at  09:07 on 05/03/2024\n"
                              "Relays are not counted in these standings: only placed individual finals are.\n"_qs))
        << page.toStdString();
    EXPECT_TRUE(
        page.contains(u"Pos | Team | Points | IAAF | Athlete | Events | Compl | Ave Tab | Gold | Silver | Bronze\n"
                      "1 | Beta (BET) | 23 | 600 | 2 | 2 | 2 | 300.0 |  |  | \n"
                      "2 | Alpha | A;B (ALP) | 15 | 3850 | 2 | 7 | 5 | 770.0 |  |  | "_qs))
        << page.toStdString();
    EXPECT_EQ(printer.document()->orientation, docs::Orientation::Landscape);
    EXPECT_TRUE(QFileInfo::exists(m_folder.path() + u"Data/Points.doc"_qs));

    m_options = {};
    m_options.tablePoints = false;
    // The same printer is used again, so page 0 must now hold this printout and not the previous
    // one. No rows are passed, and the headings must still print.
    printStandings(printer, m_options, {}, u"Puntestand soos bekend om 09:07 op 05/03/2024"_qs,
                   m_folder.path() + u"Data"_qs, m_folder.path(), Language::Afrikaans);
    EXPECT_TRUE(printer.document()->pageText(0).contains(u"KV Vizedevu\n"_qs));
    EXPECT_TRUE(printer.document()->pageText(0).contains(u"Pos | Span | Punte | Atlete | Items | Voltooi"_qs));
    EXPECT_EQ(printer.document()->orientation, docs::Orientation::Portrait);
    EXPECT_TRUE(QFileInfo::exists(m_folder.path() + u"Data/Punte.doc"_qs));

    // Only the medals turn the page: table points alone still fit upright.
    m_options.tablePoints = true;
    printStandings(printer, m_options, {}, QString(), m_folder.path() + u"Data"_qs, m_folder.path(), Language::English);
    EXPECT_TRUE(
        printer.document()->pageText(0).contains(u"Pos | Team | Points | TVW | Athlete | Events | Compl | Ave Tab"_qs))
        << printer.document()->pageText(0).toStdString();
    EXPECT_EQ(printer.document()->orientation, docs::Orientation::Portrait);
}

TEST(StandingsMoment, SpeaksTheLanguage)
{
    // Single-digit hour, day and month show the zero padding, and 5 March shows that the day comes
    // before the month.
    const QDateTime at(QDate(2024, 3, 5), QTime(9, 7));
    EXPECT_EQ(standingsMoment(at, Language::Afrikaans), u"09:07 op 05/03/2024");
    EXPECT_EQ(standingsMoment(at, Language::English), u"09:07 on 05/03/2024");
}

} // namespace
} // namespace dovrin::meeting::testing
