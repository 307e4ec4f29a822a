// The team report: the lines of a team, their orders, the team choice and the pages.
#include "reports/tests/fixture.h"

#include "common/core/levels.h"
#include "common/docs/printcontrol.h"
#include "reports/domain/reportrun.h"
#include "reports/domain/teamreport.h"
#include "common/testing/doclines.h"
#include "common/testing/holdsall.h"

using namespace dovrin;
using namespace dovrin::reports;
using namespace dovrin::reports::testing;
using dovrin::test::tablesOf;

namespace {

// Checks the team report at two levels: the lines collected for one team and the printed document.
// The fixture fills a meeting with three teams, two of them sharing a name, and with results that
// each stand for one case: a final, a heat, a field event, a long time, a status, an empty result
// and relays. Tests adjust m_options or add rows, load() again if rows changed, and then call
// collect() for the lines and medal counts or print() for pages and tables. Lines are compared by
// column number, with the event text in column 6.
QStringList cellsOf(const TeamReportLine &line, int from, int to)
{
    QStringList out;
    // Both ends are included, so 7 to 8 gives two cells.
    for (int c = from; c <= to; ++c)
        out << line[size_t(c)];
    return out;
}

} // namespace

class TeamReportTest : public ReportsTest {
protected:
    TeamReportTest()
    {
        // Events 301 and 302 are the boys' and girls' relays that print as 4x100m.
        addDefinition(301, 17, u"S"_qs, 13);
        addDefinition(302, 17, u"M"_qs, 13);
        // Makes event 107 a field event: its 65.4 must print as 65.40, where a time would read
        // 1:05.40.
        m_catalogue->exec(u"UPDATE AtlD10 SET Tipe = 7 WHERE Nommer = 107"_qs);
        {
            test::MeetingBuilder b(*m_meeting);
            b.team(1, u"Alfa"_qs, u"ALF"_qs).team(2, u"Bravo"_qs, u"BR1"_qs).team(3, u"Bravo"_qs, u"BR2"_qs);
            b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 13);
            b.athlete(1, 2, u"Mia"_qs, u"Smit"_qs, u"M"_qs, 19);
            b.athlete(2, 1, u"Piet"_qs, u"Bos"_qs, u"S"_qs, 19);
            b.athlete(3, 1, u"Kim"_qs, u"Bos"_qs, u"M"_qs, 19);
            // Event 101 has two programme numbers, 5 for its heat and 12 for its final, so a
            // number is found by event and level together. Level 1 makes item 150 a final on time.
            // Events 103 to 105 have no item, and where they are listed the number shows as 0.
            b.item(5, 101, 4).item(12, 101, 0).item(3, 107, 0).item(150, 102, 1);
        }
        // Nommer, Tnom, Uvlak, Pres, Plek, Tpnt, Tvw
        entry(1001, 101, 0, 12.3, 1, 10, 100);
        entry(1001, 101, 4, 12.5, 2, 9, 90);
        entry(1001, 107, 0, 65.4, 4, 8, 80);
        // The stored 0.3 without a place must come out as DNF, while the 0 of the next row is an
        // event without a result, listed on request only.
        entry(1001, 105, 0, 0.3, 0, 0, 0);
        entry(1001, 103, 0, 0, 0, 0, 0);
        entry(1002, 102, 1, 3725.3, 3, 7, 70);
        entry(1002, 104, 0, 60, 2, 6, 60);
        // These two wins belong to the teams named Bravo: they must stay out of team 1's counts,
        // and they give each of those teams its own line and gold medal.
        entry(2001, 101, 0, 12.0, 1, 11, 110);
        entry(3001, 102, 0, 13.0, 1, 11, 110);
        relay(1, 301, 0, 50, 1, 5);
        relay(1, 302, 4, 55, 2, 4);
        load(m_data);
        m_options = startOptions(Language::Afrikaans);
        applyActivationValues(m_options, m_data.settings(), 3, 4);
        // Order 0 puts the highest points first; the line indexes used in the tests depend on it.
        m_options.teamDetails.order = 0;
    }
    void entry(int nommer, int tnom, int uvlak, double pres, int plek, double tpnt, double tvw)
    {
        // The values bind by position, so their order must follow the column list.
        m_meeting->exec(
            u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Wind, Tvw, PB1, PB2) "
            "VALUES (?, ?, ?, 0, 0, ?, ?, 0, ?, '', 0, ?, '0', 0)"_qs,
            {nommer, tnom, uvlak, pres, plek, tpnt, tvw});
    }
    void relay(int team, int tnom, int uvlak, double pres, int plek, double tpnt)
    {
        // A relay row holds the team's number in Nommer, where an athlete's row holds the
        // athlete's. Its Tvw is fixed at '0'.
        m_meeting->exec(
            u"INSERT INTO AtlD28 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Tvw, PB1, PB2) "
            "VALUES (?, ?, ?, 0, 0, ?, ?, 0, ?, '', 0, '0', 0)"_qs,
            {team, tnom, uvlak, pres, plek, tpnt});
    }
    TeamReportLines collect(QChar sex = u' ', int team = 1, Language l = Language::Afrikaans)
    {
        // The rows and programme numbers are built anew from m_data for each call, so they follow
        // the latest load().
        return collectTeamReportLines(m_data, TeamReportRows(m_data), m_options, sex, team, ProgrammeNumbers(m_data),
                                      l);
    }
    /// Column 6 of every line.
    static QStringList events(const TeamReportLines &r)
    {
        QStringList out;
        for (const TeamReportLine &l : r.lines)
            out << l[6];
        return out;
    }
    docs::Document print(Language l, QChar sex = u' ')
    {
        // DocumentStarted keeps its default here, so the first team takes the first page and two
        // teams make two pages.
        RunState state;
        state.ReportSex = sex;
        return *printed(printTeamReport, m_data, m_options, state, l);
    }

    ReportData m_data;
    ReportOptions m_options;
};

// Places in the other rounds and competitions of an event win no medal: a semi-final's first
// place, a quarter-final's second, a B competition's third and a multi-event item's first.
TEST_F(TeamReportTest, MedalsAreWonInFinalsOnly)
{
    entry(1001, 101, storedLevel(Level::SemiFinal), 12.2, 1, 9, 90);
    entry(1001, 101, storedLevel(Level::QuarterFinal), 12.4, 2, 9, 90);
    entry(1001, 101, storedLevel(Level::B), 12.6, 3, 9, 90);
    entry(1002, 102, storedLevel(Level::Pentathlon), 13.1, 1, 9, 90);
    load(m_data);
    const TeamReportLines r = collect();
    // The counts are those of the fixture alone: gold from the 100m final, silver from event 104,
    // bronze from the final on time. The relay's first place is not among them.
    EXPECT_EQ((std::array{r.gold, r.silver, r.bronze}), (std::array{1, 1, 1}));
}

// Every level past the final on time counts as a heat, the B and C competitions and the multi-events
// too: left out unless heats are asked for, and then starred; the finals are never starred.
TEST_F(TeamReportTest, EveryLevelPastTheFinalIsLeftOutOrStarredAsAHeat)
{
    // The fixture's lines and a relay run as a final on time.
    const QStringList finals{u" 12 - 100m"_qs, u"  3 - Verspring"_qs, u"150 - 100m"_qs, u"0 - Verspring"_qs,
                             u"0 - 100m"_qs,   u"4x100m"_qs,          u"4x100m"_qs};
    // Each added row gets a slower time, 12.1 up to 12.6, but the same place and points, so the
    // level is what sets them apart.
    double time = 12.0;
    for (const Level level :
         {Level::SemiFinal, Level::QuarterFinal, Level::B, Level::C, Level::Pentathlon, Level::Decathlon})
        entry(1001, 101, storedLevel(level), time += 0.1, 1, 5, 50);
    relay(1, 301, storedLevel(Level::SemiFinal), 51, 1, 3);
    relay(1, 302, storedLevel(Level::B), 56, 1, 3);
    // A relay in a final on time is no heat: it is the second plain 4x100m in the expected list.
    relay(1, 302, storedLevel(Level::FinalOnTime), 54, 1, 3);
    load(m_data);
    EXPECT_EQ(events(collect()), finals);

    m_options.teamDetails.heats = true;
    QStringList starred, plain;
    for (const QString &event : events(collect()))
        (event.endsWith(u'*') ? starred : plain) << event;
    // Splitting keeps the lines' relative order, so the plain ones must match the finals in
    // sequence as well as in content.
    EXPECT_EQ(plain, finals);
    // The heats of the fixture (item 5's heat and the relay's), the six entries and the two relays.
    EXPECT_EQ(starred.size(), 2 + 6 + 2) << starred.join(u'|').toStdString();
}

TEST_F(TeamReportTest, LinesResultsStatusesAndMedals)
{
    const TeamReportLines r = collect();
    EXPECT_EQ(r.gold, 1);
    EXPECT_EQ(r.silver, 1); // the heat's second place is no medal
    EXPECT_EQ(r.bronze, 1);
    // Highest points first; the status line after every line with points; the relay last.
    EXPECT_EQ(events(r),
              (QStringList{u" 12 - 100m"_qs, u"  3 - Verspring"_qs, u"150 - 100m"_qs, u"0 - Verspring"_qs,
                           u"0 - 100m"_qs, u"4x100m"_qs}));
    // The programme number is padded to three characters in the event text and repeated in column
    // 12. Columns 10 and 11 stay empty until their points are asked for.
    EXPECT_EQ(cellsOf(r.lines[0], 0, 12),
              (QStringList{u"1"_qs, u"Smit"_qs, u"Jan"_qs, u""_qs, u"S"_qs, u"13"_qs, u" 12 - 100m"_qs, u"12.30"_qs,
                           u"1"_qs, u"10"_qs, u""_qs, u""_qs, u" 12"_qs}));
    EXPECT_EQ(cellsOf(r.lines[1], 7, 8), (QStringList{u"65.40"_qs, u"4"_qs})); // a field event stays plain
    // 3725.3 seconds are 3600 + 2 x 60 + 5.3, hence 1:02:05.30.
    EXPECT_EQ(cellsOf(r.lines[2], 4, 8), (QStringList{u"V"_qs, u"13"_qs, u"150 - 100m"_qs, u"1:02:05.30"_qs, u"3"_qs}));
    EXPECT_EQ(cellsOf(r.lines[3], 7, 8), (QStringList{u"1:00.00"_qs, u"2"_qs}));
    // A status takes the place column and leaves the result blank, but the points still show as 0.
    EXPECT_EQ(cellsOf(r.lines[4], 7, 9), (QStringList{u" "_qs, u"DNF"_qs, u"0"_qs}));
    EXPECT_EQ(
        cellsOf(r.lines[5], 0, 8),
        (QStringList{u"1"_qs, u" "_qs, u"Aflosse"_qs, u" "_qs, u"S"_qs, u"13"_qs, u"4x100m"_qs, u"50.00"_qs, u"1"_qs}));

    m_options.teamDetails.heats = true;
    m_options.teamDetails.unplaced = true;
    m_options.teamDetails.asaPoints = true;
    m_options.teamDetails.iaafPoints = true;
    const TeamReportLines all = collect(u' ', 1, Language::English);
    // The heat shows its own item's number; the relay heat is marked too.
    EXPECT_TRUE(events(all).contains(u"  5 - 100m*"_qs));
    EXPECT_TRUE(events(all).contains(u"4x100m*"_qs));
    // The six lines from before, the heat, the relay heat and the event without a result make
    // nine.
    EXPECT_EQ(all.lines.size(), 9u);
    // Column 9 holds the points, column 10 the value switched on by asaPoints and column 11 that
    // of iaafPoints, which is the 100 stored in Tvw.
    EXPECT_EQ(cellsOf(all.lines[0], 9, 11), (QStringList{u"10"_qs, u"10"_qs, u"100"_qs}));
    EXPECT_EQ(all.lines[0][4], u"B"_qs);
    // Seven athlete lines come first, so index 7 is the first relay.
    EXPECT_EQ(all.lines[7][2], u" Relays "_qs);
}

TEST_F(TeamReportTest, SexAndPlaceLimitFilterLinesButNotMedals)
{
    const TeamReportLines men = collect(u'S');
    // The silver and the bronze were both won by the team's female athlete, so the sex filter does
    // reach the medal counts.
    EXPECT_EQ(men.silver + men.bronze, 0);
    EXPECT_EQ(events(men), (QStringList{u" 12 - 100m"_qs, u"  3 - Verspring"_qs, u"0 - 100m"_qs, u"4x100m"_qs}));
    m_options.teamDetails.heats = true;
    EXPECT_EQ(events(collect(u'M')), (QStringList{u"150 - 100m"_qs, u"0 - Verspring"_qs, u"4x100m*"_qs}));

    m_options.teamDetails.allPlaces = false;
    m_options.teamDetails.heats = false;
    m_options.teamDetails.lastPlace = u"3"_qs;
    // The field event was placed fourth, one past the limit.
    EXPECT_FALSE(events(collect()).contains(u"  3 - Verspring"_qs));
    // An empty limit acts as zero: each line with a place goes, the relay included, and the DNF
    // line with place 0 stays. The gold medal is still counted.
    m_options.teamDetails.lastPlace = QString();
    const TeamReportLines none = collect();
    EXPECT_EQ(events(none), (QStringList{u"0 - 100m"_qs}));
    EXPECT_EQ(none.gold, 1);
}

TEST(TeamReportOrders, SixOrdersKeepEqualLinesInPlace)
{
    const auto line = [](const char16_t *van, const char16_t *naam, const char16_t *ges, const char16_t *oud,
                         const char16_t *event, const char16_t *points) {
        TeamReportLine l;
        l[1] = QString::fromUtf16(van);
        l[2] = QString::fromUtf16(naam);
        l[4] = QString::fromUtf16(ges);
        l[5] = QString::fromUtf16(oud);
        l[6] = QString::fromUtf16(event);
        l[9] = QString::fromUtf16(points);
        // Column 0 gets surname plus event as a label, so the expected orders below can name each
        // line.
        l[0] = l[1] + l[6];
        return l;
    };
    // The first and last lines tie on 5 points and one line has none, so ties and empty points are
    // both put to the test.
    const std::vector<TeamReportLine> start = {
        line(u"smit", u"Jan", u"S", u"13", u" 12 - 100m", u"5"),
        line(u"Bos", u"Kim", u"D", u"13", u"  3 - Ver", u""),
        line(u"Bos", u"Kim", u"D", u"15", u"150 - Hoog", u"9"),
        line(u"Aal", u"Piet", u"S", u"15", u" 40 - 200m", u"5"),
    };
    // Order 0 goes by points: 9, the two 5s in their starting order, then the empty one. Order 1
    // puts sex D before S and then goes by points. Order 2 goes by surname, with the 9 before the
    // empty points for the two equal names. Order 5 goes by programme number: 3, 12, 40, 150.
    const struct {
        int order;
        QStringList first;
    } cases[] = {
        {0, {u"Bos150 - Hoog"_qs, u"smit 12 - 100m"_qs, u"Aal 40 - 200m"_qs, u"Bos  3 - Ver"_qs}},
        {1, {u"Bos150 - Hoog"_qs, u"Bos  3 - Ver"_qs, u"smit 12 - 100m"_qs, u"Aal 40 - 200m"_qs}},
        {2, {u"Aal 40 - 200m"_qs, u"Bos150 - Hoog"_qs, u"Bos  3 - Ver"_qs, u"smit 12 - 100m"_qs}},
        {3, {u"Bos150 - Hoog"_qs, u"Bos  3 - Ver"_qs, u"Aal 40 - 200m"_qs, u"smit 12 - 100m"_qs}},
        {4, {u"Bos150 - Hoog"_qs, u"Bos  3 - Ver"_qs, u"Aal 40 - 200m"_qs, u"smit 12 - 100m"_qs}},
        {5, {u"Bos  3 - Ver"_qs, u"smit 12 - 100m"_qs, u"Aal 40 - 200m"_qs, u"Bos150 - Hoog"_qs}},
    };
    for (const auto &c : cases) {
        // Each order sorts a fresh copy, so ties are judged against the same starting order and
        // not against the previous result.
        std::vector<TeamReportLine> lines = start;
        orderTeamReportLines(lines, c.order);
        QStringList got;
        for (const TeamReportLine &l : lines)
            got << l[0];
        EXPECT_EQ(got, c.first) << c.order;
    }
}

TEST_F(TeamReportTest, TwoTeamsOfOneNameAndTheColumns)
{
    m_options.teamDetails.allTeams = false;
    // Just one of the two is ticked, yet both are printed, each under its own code: the choice
    // works by team name.
    m_options.teamSelection[0] = {false, false, true}; // the second "Bravo" entry
    const docs::Document af = print(Language::Afrikaans);
    const QString text = af.dump();
    EXPECT_FALSE(text.contains(u"Spanverslag Alfa"_qs));
    EXPECT_TRUE(
        test::holdsAll(text,
                       {u"Spanverslag Bravo (BR1)", u"Spanverslag Bravo (BR2)", u"Items sonder uitslae is weggelaat.",
                        u"Medaljes (Sonder Aflosse) - Goud: 1   Silwer: 0    Brons: 0"}));
    EXPECT_EQ(af.pageCount(), 2);
    ASSERT_EQ(tablesOf(af).size(), 2u);
    // Eight columns is the width without points; each points option adds one more.
    EXPECT_EQ(tablesOf(af)[0].columnCount(), 8);

    m_options.teamDetails.allTeams = true;
    // One option leaves Plc as the last heading but one; with both, TVW comes before IAAF.
    const struct {
        bool tvw, iaaf;
        QStringList tail;
    } cases[] = {{true, false, {u"Plc"_qs, u"TVW"_qs}},
                 {false, true, {u"Plc"_qs, u"IAAF"_qs}},
                 {true, true, {u"TVW"_qs, u"IAAF"_qs}}};
    for (const auto &c : cases) {
        m_options.teamDetails.asaPoints = c.tvw;
        m_options.teamDetails.iaafPoints = c.iaaf;
        const docs::Table t = tablesOf(print(Language::English))[0];
        EXPECT_EQ((QStringList{t.text(0, t.columnCount() - 2), t.text(0, t.columnCount() - 1)}), c.tail);
        // Row 0 holds the headings, so row 1 is Alfa's best line. Its Tpnt of 10 prints under TVW
        // and its Tvw of 100 under IAAF.
        EXPECT_EQ(t.text(1, t.columnCount() - 1), c.iaaf ? u"100"_qs : u"10"_qs);
    }
}

TEST_F(TeamReportTest, TheNotesUnderTheHeadingSayWhichLinesAreLeftOut)
{
    m_options.teamDetails.allTeams = false;
    m_options.teamSelection[0] = {true, false, false};
    m_options.teamDetails.allPlaces = false;
    m_options.teamDetails.lastPlace = u"3"_qs;
    m_options.teamDetails.heats = true;
    // With empty results listed, the note about omitted events must disappear, which the check for
    // "weggelaat" confirms.
    m_options.teamDetails.unplaced = true;
    const QString af = print(Language::Afrikaans).dump();
    EXPECT_TRUE(test::holdsAll(af, {u"Slegs plasings tot 3 ingesluit\n", u"Items gemerk met * is uitdunne.\n"}));
    EXPECT_FALSE(af.contains(u"weggelaat"_qs));
    const QString en = print(Language::English).dump();
    EXPECT_TRUE(test::holdsAll(en, {u"Only placings up to position 3 used.\n", u"Events marked with * were heats.\n"}));

    // The opposite settings: the notes on places and heats go, and the one on omitted events
    // returns.
    m_options.teamDetails.allPlaces = true;
    m_options.teamDetails.heats = false;
    m_options.teamDetails.unplaced = false;
    const QString plain = print(Language::English).dump();
    EXPECT_FALSE(plain.contains(u"Only placings"_qs));
    EXPECT_FALSE(plain.contains(u"were heats"_qs));
    EXPECT_TRUE(plain.contains(u"Events with no results were omitted.\n"_qs));
}

TEST_F(TeamReportTest, FortyLinesFillOnePageAndTheFortyFirstStartsTheNext)
{
    m_options.teamDetails.unplaced = true;
    m_options.teamDetails.allTeams = false;
    m_options.teamSelection[0] = {true, false, false};
    // Alfa has 7 lines; 33 with empty results give exactly 40.
    for (int i = 0; i < 33; ++i)
        entry(1001, 101, 0, 0, 0, 0, 0);
    // The 33 rows are identical, and each must still give a line of its own.
    load(m_data);
    std::vector<docs::Table> t = tablesOf(print(Language::Afrikaans));
    ASSERT_EQ(t.size(), 1u);
    // Forty lines and the heading row.
    EXPECT_EQ(t[0].rowCount(), 41);

    entry(1001, 101, 0, 0, 0, 0, 0);
    load(m_data);
    const docs::Document d = print(Language::English);
    t = tablesOf(d);
    ASSERT_EQ(t.size(), 2u);
    // The repeated heading and the single line that did not fit.
    EXPECT_EQ(t[1].rowCount(), 2);
    // The second page's table needs its own bold heading, so every cell of its first row is
    // checked.
    for (int c = 0; c < t[1].columnCount(); ++c)
        EXPECT_TRUE(t[1].cell(0, c).bold) << c;
    EXPECT_TRUE(d.dump().contains(u"Team report for Alfa (ALF)  Page 2"_qs));
}
