// The team points standings: which rows count, the totals, places, sections and the printout.
#include "reports/tests/fixture.h"

#include "common/docs/printcontrol.h"
#include "reports/domain/reportrun.h"
#include "reports/domain/teamstandings.h"
#include "common/testing/doclines.h"

using namespace dovrin;
using namespace dovrin::reports;
using namespace dovrin::reports::testing;
using dovrin::test::tableRow;

// Builds one small meeting in the constructor and checks the team totals, places, sections and
// analysis tables made from it. The constructor writes teams, athletes, scored rows and relays to
// the database and then reads them into m_data with load(), so a test that changes the database
// has to call load() again before it looks at results. Tests steer the outcome through m_options
// and m_state: totals() runs collectTeamTotals on them, print() the whole report. With the
// starting options Alfa has 25 (10 + 8 + 7), Bravo 24 and Delta 1, and the expected sums build on
// these.
class TeamStandingsTest : public ReportsTest {
protected:
    TeamStandingsTest()
    {
        // Relay event 301 is added here with sex S and age 13; the analysis test finds these again
        // in its label "4x100m  (B-13)".
        addDefinition(301, 17, u"S"_qs, 13);
        m_catalogue->exec(u"UPDATE AtlD10 SET Tipe = 2 WHERE Nommer = 103"_qs);
        {
            // The block ends this builder's life before entry() makes builders of its own on the
            // same meeting.
            test::MeetingBuilder b(*m_meeting);
            b.team(1, u"Alfa"_qs, u"ALF"_qs, 1.5).team(2, u"Bravo"_qs, u"BRA"_qs, 0).team(3, u"Charlie"_qs, u"CHA"_qs);
            b.team(4, u"Delta"_qs, u"DEL"_qs);
            b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 13);
            b.athlete(1, 2, u"Mia"_qs, u"Smit"_qs, u"M"_qs, 13);
            b.athlete(2, 1, u"Piet"_qs, u"Bos"_qs, u"S"_qs, 19);
            b.item(1, 101).item(2, 103);
            b.settings(u"Agp"_qs, 3);
        }
        // Nommer, Tnom, Uvlak, Pres, Tpnt, Pnt, Tvw
        entry(1001, 101, 0, 12.3, 10, 7, 100);
        entry(1001, 107, 0, 5.6, 8, 5, 80);
        entry(1001, 101, 4, 12.5, 9, 6, 90); // a heat never counts
        entry(1001, 105, 5, 12.0, 6, 4, 60); // B competition
        entry(1002, 102, 1, 14.0, 7, 0, 70);
        entry(2001, 103, 0, 3725.6, 24, 10, 240);
        entry(4009, 101, 0, 12.9, 1, 1, 10); // its athlete is missing
        // Relay rows carry the team number where individual rows carry the entry number. Charlie
        // has a final of 4 and a heat of 9 but no individual row, so points for Charlie can only
        // come from relays.
        relay(1, 301, 0, 50.0, 5, 3, 50);
        relay(3, 301, 0, 49.0, 4, 2, 40);
        relay(3, 301, 4, 49.5, 9, 9, 90);
        m_meeting->exec(u"DELETE FROM AtlD14"_qs);
        // Two age groups stand against the Agp of 3 set above, so a section count that trusted Agp
        // alone would be one too high.
        m_meeting->exec(u"INSERT INTO AtlD14 (Onder, Bo) VALUES (9, 10), (13, 13)"_qs);
        load(m_data);
        m_options = startOptions(Language::Afrikaans);
        // The settings are read from m_data, so load() has to run before this line.
        applyActivationValues(m_options, m_data.settings(), 4, 2);
        m_state.AgeFrom = 6;
        m_state.AgeTo = 25;
    }
    // Writes the row first and then gives it its points under the same athlete, event and round.
    // The team follows from the thousands of the number: 1001 scores for team 1, and 4009 for team
    // 4 even though no such athlete exists.
    void entry(int nommer, int tnom, int uvlak, double pres, double tpnt, double pnt, double tvw)
    {
        test::MeetingBuilder(*m_meeting).entry(nommer, tnom, uvlak, pres, 1);
        score(nommer, tnom, uvlak, tpnt, pnt, tvw);
    }
    void relay(int team, int tnom, int uvlak, double pres, double tpnt, double pnt, double tvw)
    {
        // The columns put Pnt before Tpnt while the helper takes tpnt before pnt, so the bound
        // values change places here. Binding them in argument order would swap table points and
        // place points.
        m_meeting->exec(
            u"INSERT INTO AtlD28 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Tvw, PB1, PB2) "
            "VALUES (?, ?, ?, 0, 0, ?, 1, ?, ?, '', ?, '0', 0)"_qs,
            {team, tnom, uvlak, pres, pnt, tpnt, tvw});
    }
    /// "Naam=Total" of every stored team.
    QStringList totals(SeriesRounds rounds = SeriesRounds::Together)
    {
        // Works on a copy, so the event filter set for one call does not stay behind in m_state
        // for the next call or for print().
        RunState s = m_state;
        s.filter = {};
        if (m_options.scores.eventGroups)
            for (int t : eventTypesOfGroup(0))
                s.filter.EventTypeFilter[size_t(t)] = 1;
        QStringList out;
        for (const TeamTotal &t : collectTeamTotals(m_data, m_options, s, rounds))
            out << t.Naam + u'=' + QString::number(t.Total);
        return out;
    }
    // Leaves sex and age mode behind in m_state, and the defaults set both again on the next call.
    // Age mode 1 prints a section for each age group, 2 a single one for all ages.
    Written print(Language l, QChar sex = u' ', int ageMode = 2)
    {
        m_state.ReportSex = sex;
        m_state.AgeMode = ageMode;
        return written(*printed(printTeamStandingsByAgeGroup, m_data, m_options, m_state, l), true);
    }

    ReportData m_data;
    ReportOptions m_options;
    RunState m_state;
};

// The steps share m_options and m_state, so each limit is put back before the next one is tried; a
// limit left in place would change the later sums.
TEST_F(TeamStandingsTest, SelectsRowsBySexAgeRoundEventAndPoints)
{
    EXPECT_EQ(totals(), (QStringList{u"Alfa=25"_qs, u"Bravo=24"_qs, u"Delta=1"_qs}));
    m_state.ReportSex = u'S';
    // The sex is that of the event: Delta's athlete is missing, yet its row in event 101 counts as
    // S. Alfa loses Mia's 7, so 25 - 7 = 18.
    EXPECT_EQ(totals(), (QStringList{u"Alfa=18"_qs, u"Bravo=24"_qs, u"Delta=1"_qs}));
    m_state.ReportSex = u'M';
    EXPECT_EQ(totals(), (QStringList{u"Alfa=7"_qs}));
    m_state.ReportSex = u' ';
    m_state.AgeFrom = m_state.AgeTo = 13;
    // Age 13 is the event's age as well. Alfa keeps 10 and 7 and loses the 8 of event 107; Bravo's
    // only event is for age 19.
    EXPECT_EQ(totals(), (QStringList{u"Alfa=17"_qs, u"Delta=1"_qs}));
    m_state.AgeFrom = 6;
    m_state.AgeTo = 25;

    // Event groups: only the sprint group; then only the first programme item.
    m_options.scores.eventGroups = true;
    // The sprint group keeps Alfa's events 101 and 102, 10 + 7 = 17, and drops event 107 and
    // Bravo's long jump.
    EXPECT_EQ(totals(), (QStringList{u"Alfa=17"_qs, u"Delta=1"_qs}));
    m_options.scores.eventGroups = false;
    m_options.scores.chosenEvents = true;
    // The ticks follow the programme items, not the event numbers: item 1 is event 101 and item 2
    // is event 103, so Alfa keeps only its 10.
    m_options.programmeSelection[1] = {true, false};
    EXPECT_EQ(totals(), (QStringList{u"Alfa=10"_qs, u"Delta=1"_qs}));
    m_options.scores.chosenEvents = false;

    // The place points: a row with table points only does not count.
    m_options.scores.sortKey = 1;
    // Sort key 1 adds Pnt in place of Tpnt, so Alfa has 7 + 5 = 12 and Mia's row adds nothing.
    EXPECT_EQ(totals(), (QStringList{u"Alfa=12"_qs, u"Bravo=10"_qs, u"Delta=1"_qs}));
    m_options.scores.sortKey = 0;

    // The chosen teams only: the first list entry of a name decides.
    m_options.scores.allTeams = false;
    // Charlie is ticked too, but with the relays off it has no row that counts, and a team without
    // one is not stored at all.
    m_options.teamSelection[1] = {false, true, true, false};
    EXPECT_EQ(totals(), (QStringList{u"Bravo=24"_qs}));
}

TEST_F(TeamStandingsTest, RoundsTogetherAndInTwoSeries)
{
    entry(2001, 105, 6, 12.0, 5, 3, 50); // a C competition counts in no series
    entry(2001, 105, 2, 12.1, 4, 2, 40); // nor does a semi-final
    entry(2001, 105, 3, 12.2, 3, 1, 30); // or a quarter-final
    load(m_data);
    m_options.scores.bCompetition = true;
    // The B competition adds Alfa's 6 to its 25. Bravo stays at 24 because its three new rows are
    // of other rounds; were they counted, it would have 5 + 4 + 3 more.
    EXPECT_EQ(totals(), (QStringList{u"Alfa=31"_qs, u"Bravo=24"_qs, u"Delta=1"_qs}));
    EXPECT_EQ(totals(SeriesRounds::WithoutB), (QStringList{u"Alfa=25"_qs, u"Bravo=24"_qs, u"Delta=1"_qs}));
    // Teams without a B competition row are absent from this series instead of standing in it with
    // 0.
    EXPECT_EQ(totals(SeriesRounds::OnlyB), (QStringList{u"Alfa=6"_qs}));
}

TEST_F(TeamStandingsTest, ARowWithoutALevelCountsInNoSeries)
{
    entry(2001, 105, 0, 12.0, 50, 20, 500);
    relay(1, 302, 0, 46.0, 30, 20, 300);
    // The points pick out the rows: no other individual row has 50 and no other relay row has 30.
    m_meeting->exec(u"UPDATE AtlD37 SET Uvlak = NULL WHERE Tpnt = 50"_qs);
    m_meeting->exec(u"UPDATE AtlD28 SET Uvlak = NULL WHERE Tpnt = 30"_qs);
    load(m_data);
    m_options.scores.bCompetition = true;
    m_options.scores.relays = true;
    m_options.scores.relaysInBest = true;
    // Alfa has 25 + 6 from the B competition + 5 from the relay. Reading the missing level as 0, a
    // final, would lift Bravo from 24 to 74.
    EXPECT_EQ(totals(), (QStringList{u"Alfa=36"_qs, u"Bravo=24"_qs, u"Charlie=4"_qs, u"Delta=1"_qs}));
    EXPECT_EQ(totals(SeriesRounds::WithoutB),
              (QStringList{u"Alfa=30"_qs, u"Bravo=24"_qs, u"Charlie=4"_qs, u"Delta=1"_qs}));
    // The relay finals belong to the series without the B competition, so Alfa has only its 6 here
    // and Charlie is missing.
    EXPECT_EQ(totals(SeriesRounds::OnlyB), (QStringList{u"Alfa=6"_qs}));
}

TEST_F(TeamStandingsTest, RelaysInTheirThreeModes)
{
    m_options.scores.relays = true;
    // Added to the total: a team with relay points alone is stored; the average leaves them out.
    EXPECT_EQ(totals(), (QStringList{u"Alfa=30"_qs, u"Bravo=24"_qs, u"Charlie=4"_qs, u"Delta=1"_qs}));
    const std::vector<TeamTotal> added = collectTeamTotals(m_data, m_options, m_state, SeriesRounds::Together);
    // Only the three individual rows enter the average: 25 / 3, although the total is 30. Charlie
    // has a total of 4 with an empty list of best rows.
    EXPECT_DOUBLE_EQ(added[0].Average, 25.0 / 3);
    EXPECT_EQ(added[0].TpntSum, 25);
    EXPECT_TRUE(added[2].best.empty());

    // Part of the best: the relay competes with the individual rows.
    m_options.scores.relaysInBest = true;
    m_options.scores.allPerformances = false;
    m_options.scores.bestCountTotal = u"4"_qs;
    // Four places are just enough for Alfa's 10, 8, 7 and the relay's 5, so the total equals that
    // of the adding mode. Charlie's heat of 9 is still left out.
    EXPECT_EQ(totals(), (QStringList{u"Alfa=30"_qs, u"Bravo=24"_qs, u"Charlie=4"_qs, u"Delta=1"_qs}));
    // Without the TVW basis a relay counts in any round when it has place points.
    m_options.scores.bases[0] = false;
    // Charlie's heat has 9 place points, so its 9 table points now join the final's 4: 4 + 9 = 13.
    EXPECT_EQ(totals(), (QStringList{u"Alfa=30"_qs, u"Bravo=24"_qs, u"Charlie=13"_qs, u"Delta=1"_qs}));

    // relaysInBest is still true here, so this also shows that switching the relays off overrules
    // it.
    m_options.scores.relays = false;
    EXPECT_EQ(totals(), (QStringList{u"Alfa=25"_qs, u"Bravo=24"_qs, u"Delta=1"_qs}));
}

TEST_F(TeamStandingsTest, EveryRelayOfATeamCounts)
{
    // Alfa's second relay final, of another event: 6 table points beside its 5.
    addDefinition(302, 19, u"S"_qs, 13);
    relay(1, 302, 0, 46.0, 6, 2, 60);
    load(m_data);
    m_options.scores.relays = true;
    // Added to the total: 25 of its athletes and 5 + 6.
    EXPECT_EQ(totals().first(), u"Alfa=36"_qs);
    // Part of the best four: 10, 8, 7 and the 6 of the second relay, which beats the first's 5.
    m_options.scores.relaysInBest = true;
    m_options.scores.allPerformances = false;
    m_options.scores.bestCountTotal = u"4"_qs;
    EXPECT_EQ(totals().first(), u"Alfa=31"_qs);
    // Five places take in both relays: 10 + 8 + 7 + 6 + 5 = 36.
    m_options.scores.bestCountTotal = u"5"_qs;
    EXPECT_EQ(totals().first(), u"Alfa=36"_qs);
}

TEST_F(TeamStandingsTest, BestRowsAverageAndHandicap)
{
    m_options.scores.allPerformances = false;
    // The box holds the count as typed text. With 2, Alfa keeps 10 + 8 and averages 18 / 2 = 9.
    // The blank before the 9 does no harm, and the average is divided by the three rows found, not
    // by nine. Empty or non-numeric text counts no rows: the team stays in the list with a total
    // and an average of 0.
    const struct {
        const char16_t *box;
        const char16_t *alfa;
        double average;
    } cases[] = {{u"2", u"Alfa=18", 9}, {u" 9", u"Alfa=25", 25.0 / 3}, {u"", u"Alfa=0", 0}, {u"x", u"Alfa=0", 0}};
    for (const auto &c : cases) {
        m_options.scores.bestCountTotal = QString::fromUtf16(c.box);
        const std::vector<TeamTotal> t = collectTeamTotals(m_data, m_options, m_state, SeriesRounds::Together);
        EXPECT_EQ(t[0].Naam + u'=' + QString::number(t[0].Total), QString::fromUtf16(c.alfa))
            << QString::fromUtf16(c.box).toStdString();
        EXPECT_DOUBLE_EQ(t[0].Average, c.average) << QString::fromUtf16(c.box).toStdString();
    }

    m_options.scores.allPerformances = true;
    m_options.scores.ratios = true;
    // 25 / 1.5 = 16.67; Vrgee 0 keeps the total; 25 / 4 = 6.25 rounds to the even 6.2.
    EXPECT_EQ(totals(), (QStringList{u"Alfa=16.7"_qs, u"Bravo=24"_qs, u"Delta=1"_qs}));
    // The ratio is part of the loaded data, so the new value needs the load() below to take
    // effect.
    m_meeting->exec(u"UPDATE AtlD20 SET Vrgee = 4 WHERE Nommer = 1"_qs);
    load(m_data);
    EXPECT_EQ(totals()[0], u"Alfa=6.2"_qs);
}

TEST(TeamPlaces, EqualTotalsSharePlacesAndZeroIsLeftOut)
{
    std::vector<TeamTotal> t(6);
    const double totals[] = {5, 9, 7, 7, 0, 7};
    for (size_t i = 0; i < t.size(); ++i) {
        t[i].Naam = QString::number(i);
        t[i].Total = totals[i];
    }
    QStringList got;
    for (const PlacedTeam &p : placeTeams(t))
        got << QString::number(p.place) + u':' + p.team->Naam;
    // Each entry is place:index. The three teams with 7 share place 2 and keep their input order;
    // the 5 has four teams ahead of it and so gets place 5, not 3. Index 4, with 0 points, gets no
    // place.
    EXPECT_EQ(got, (QStringList{u"1:1"_qs, u"2:2"_qs, u"2:3"_qs, u"2:5"_qs, u"5:0"_qs}));
}

// The letter M has two meanings here. As the event's sex code it stands for women, as a label
// before an age it stands for men: code S at age 20 gives M-20, while code M at 20 gives V-20 or
// W-20. At 25 the age disappears and a word is printed.
TEST(TeamAnalysis, AgeLabelsSplitJuniorsAtTwentyAndNameTheOpenAge)
{
    const struct {
        const char *sm;
        int age;
        const char16_t *af, *en;
    } cases[] = {
        {"S", 13, u"S-13", u"B-13"},   {"S", 19, u"S-19", u"B-19"}, {"S", 20, u"M-20", u"M-20"},
        {"S", 25, u"Mans", u"Men"},    {"M", 19, u"D-19", u"G-19"}, {"M", 20, u"V-20", u"W-20"},
        {"M", 25, u"Vroue", u"Women"},
    };
    for (const auto &c : cases) {
        EventDefRow d;
        d.present = true;
        d.SM = QString::fromLatin1(c.sm);
        d.Oud = c.age;
        EXPECT_EQ(analysisAgeLabel(d, Language::Afrikaans), QString::fromUtf16(c.af)) << c.sm << c.age;
        EXPECT_EQ(analysisAgeLabel(d, Language::English), QString::fromUtf16(c.en)) << c.sm << c.age;
    }
}

TEST(TeamListLines, WrapBeforeSixtyCharacters)
{
    const QString long61(61, u'x');
    // An entry that is too long by itself is still broken before, which leaves an empty first
    // line, and it is never cut.
    EXPECT_EQ(wrapListLines({long61}), (QStringList{QString(), long61 + u"; "_qs}));
    const QString thirty(30, u'a');
    // The first thirty characters and their separator take 32; another thirty would pass sixty, so
    // they start a new line, where the b still fits.
    EXPECT_EQ(wrapListLines({thirty, thirty, u"b"_qs}), (QStringList{thirty + u"; "_qs, thirty + u"; b; "_qs}));
}

TEST_F(TeamStandingsTest, PrintsSectionsByAgeGroupWithinTheGroupRows)
{
    m_options.scores.averages = true;
    // Age mode 1 with sex S gives one section for ages 9 to 10 and one for age 13.
    const Written af = print(Language::Afrikaans, u'S', 1);
    // Agp is 3 but the table holds two groups.
    EXPECT_EQ(af.paragraphs.filter(u"Puntestand (Manlik) - TVW punte"_qs).size(), 2);
    EXPECT_TRUE(af.paragraphs.contains(u"Ouderdomme: Van  9 tot  10"_qs));
    EXPECT_TRUE(af.paragraphs.contains(u"Ouderdom  13"_qs));
    EXPECT_TRUE(af.paragraphs.contains(u"Alle manlike atlete"_qs));
    // The footnote belongs to the report and not to a section, so it appears once under two
    // sections.
    EXPECT_EQ(af.paragraphs.filter(u"Spanne met 0 punte is nie ingesluit nie."_qs).size(), 1);
    // Only the second section has points: the boy's 100m and the team without its athlete.
    ASSERT_EQ(af.tables.size(), 1u);
    const docs::Table &t = af.tables[0];
    EXPECT_EQ(tableRow(t, 0),
              (QStringList{u"Pos"_qs, u"Span"_qs, u"Afkort"_qs, u"Totaal"_qs, u"Gem"_qs, u"TVW"_qs, u"Punte"_qs}));
    EXPECT_TRUE(t.cell(0, 6).bold);
    EXPECT_EQ(tableRow(t, 1), (QStringList{u" 1"_qs, u"Alfa"_qs, u"ALF"_qs, u"10"_qs, u"10.0"_qs, u"10"_qs, u"7"_qs}));
    EXPECT_EQ(tableRow(t, 2), (QStringList{u" 2"_qs, u"Delta"_qs, u"DEL"_qs, u"1"_qs, u"1.0"_qs, u"1"_qs, u"1"_qs}));

    // These settings come on top of the averages switched on above, which is why the English table
    // still has its Av. column.
    m_options.scores.bCompetition = true;
    m_options.scores.bCompetitionShown = 1;
    m_options.scores.relays = true;
    const Written en = print(Language::English);
    EXPECT_EQ(en.paragraphs.filter(u"Total Scores - TVW scores"_qs).size(), 2);
    EXPECT_EQ(en.paragraphs.filter(u"B Competition values shown separately."_qs).size(), 2);
    EXPECT_TRUE(en.paragraphs.contains(u"All ages used"_qs));
    EXPECT_TRUE(en.paragraphs.contains(u"Relays added to the total"_qs));
    EXPECT_EQ(en.paragraphs.last(), u"Teams with 0 scores omitted."_qs);
    ASSERT_EQ(en.tables.size(), 2u);
    EXPECT_EQ(tableRow(en.tables[0], 0).mid(0, 5),
              (QStringList{u"Pos"_qs, u"Team"_qs, u"Abr."_qs, u"Total"_qs, u"Av."_qs}));
    EXPECT_EQ(tableRow(en.tables[0], 1).mid(0, 4), (QStringList{u" 1"_qs, u"Alfa"_qs, u"ALF"_qs, u"30"_qs}));
    // Charlie's 4 points all come from the relay, so its average is 0.0: there are no individual
    // rows to divide by.
    EXPECT_EQ(tableRow(en.tables[0], 3).mid(0, 5),
              (QStringList{u" 3"_qs, u"Charlie"_qs, u"CHA"_qs, u"4"_qs, u"0.0"_qs}));
    // The second series: the B competition rows alone.
    EXPECT_EQ(en.tables[1].rowCount(), 2);
    EXPECT_EQ(tableRow(en.tables[1], 1).mid(0, 4), (QStringList{u" 1"_qs, u"Alfa"_qs, u"ALF"_qs, u"6"_qs}));
}

TEST_F(TeamStandingsTest, TheHeadingSaysWhichEventsRelaysRatiosAndRoundsCount)
{
    m_options.scores.chosenEvents = true;
    // The second programme item is event 103, the long jump, so the line below the heading must
    // name it and leave out the 100m.
    m_options.programmeSelection[1] = {false, true};
    m_options.scores.relays = false;
    m_options.scores.ratios = true;
    m_options.scores.bCompetition = true;
    // With 0 the B competition is counted within the one series; the value 1 in the test above
    // printed it as a series of its own.
    m_options.scores.bCompetitionShown = 0;
    Written af = print(Language::Afrikaans);
    const qsizetype used = af.paragraphs.indexOf(u"Items in ag geneem:"_qs);
    // Has to stop the test when the heading is missing, because the next lines use the index after
    // it.
    ASSERT_GE(used, 0) << af.paragraphs.join(u'|').toStdString();
    EXPECT_TRUE(af.paragraphs[used + 1].contains(u"Verspring"_qs)) << af.paragraphs[used + 1].toStdString();
    EXPECT_FALSE(af.paragraphs[used + 1].contains(u"100m"_qs)) << "only the chosen entry";
    EXPECT_FALSE(af.paragraphs.contains(u"Alle items in ag geneem"_qs));
    for (const char16_t *said :
         {u"Aflosse uitgesluit", u"Voorgee vermenigvuldiger is gebruik", u"B Kompetisie punte ingesluit"})
        EXPECT_TRUE(af.paragraphs.contains(QString::fromUtf16(said))) << QString::fromUtf16(said).toStdString();

    m_options.scores.relays = true;
    m_options.scores.relaysInBest = true;
    const Written en = print(Language::English);
    for (const char16_t *said : {u"Events used:", u"Relays included in total", u"Ratio multiplier was used",
                                 u"B Competition values included."})
        EXPECT_TRUE(en.paragraphs.contains(QString::fromUtf16(said))) << QString::fromUtf16(said).toStdString();
    EXPECT_FALSE(en.paragraphs.contains(u"Relays ignored"_qs));
}

TEST_F(TeamStandingsTest, NoTeamsPrintsNothingAndNoGroupsOnlyTheFootnote)
{
    // Without age group rows there is no section to print, so heading and table both fall away and
    // the footnote is left alone.
    m_meeting->exec(u"DELETE FROM AtlD14"_qs);
    load(m_data);
    const Written f = print(Language::Afrikaans, u' ', 1);
    EXPECT_TRUE(f.tables.empty());
    EXPECT_EQ(f.paragraphs.filter(u"Puntestand"_qs).size(), 0);
    EXPECT_EQ(f.paragraphs.filter(u"Spanne met 0 punte"_qs).size(), 1);

    m_meeting->exec(u"DELETE FROM AtlD20"_qs);
    load(m_data);
    // With no teams even the footnote is gone, although this call asks for all ages.
    EXPECT_TRUE(print(Language::Afrikaans).paragraphs.filter(u"Spanne"_qs).isEmpty());
}

TEST_F(TeamStandingsTest, AFractionInTheEntryNumberNamesNoAthlete)
{
    m_meeting->exec(u"UPDATE AtlD37 SET Nommer = 2001.5 WHERE Nommer = 2001"_qs);
    load(m_data);
    m_options.scores.analysis = true;
    const Written af = print(Language::Afrikaans);
    ASSERT_GE(af.tables.size(), 2u);
    // The number 2001.5 is not cut to Piet's 2001: the name stays blank. The row still counts for
    // team 2, with its event and its result of 3725.6 seconds, 1:02:05.60.
    EXPECT_EQ(tableRow(af.tables[1], 1).mid(0, 3),
              (QStringList{QString(), u"Verspring  (S-19)"_qs, u" 1:02:05.60"_qs}));
}

TEST_F(TeamStandingsTest, AnalysisPagesShowTheBestRows)
{
    m_options.scores.analysis = true;
    m_options.scores.relays = true;
    // The second basis brings the IAAF column into the analysis.
    m_options.scores.bases[1] = true;
    const Written af = print(Language::Afrikaans);
    EXPECT_TRUE(af.paragraphs.contains(u"Ontleding van items vir: Alfa (ALF)"_qs));
    // Alfa, Bravo and Delta have best rows; Charlie's relay points are no best row.
    ASSERT_EQ(af.tables.size(), 4u);
    // Analysis tables come in team order, Alfa, Bravo and Delta, so the indexes below depend on
    // Charlie having none.
    const docs::Table &alfa = af.tables[0];
    EXPECT_EQ(tableRow(alfa, 0),
              (QStringList{u"Atlete"_qs, u"Item"_qs, u"Prestasie"_qs, u"TVW"_qs, u"IAAF"_qs, u"Punte"_qs}));
    EXPECT_EQ(tableRow(alfa, 1),
              (QStringList{u"Smit, Jan"_qs, u"100m  (S-13)"_qs, u"12.30"_qs, u"10"_qs, u"100"_qs, u"7"_qs}));
    EXPECT_EQ(tableRow(alfa, 3),
              (QStringList{u"Smit, Mia"_qs, u"100m  (D-13)"_qs, u"14.00"_qs, u"7"_qs, u"70"_qs, u"0"_qs}));
    // In the adding mode the relay is a line of its own, and the total under it leaves it out: 10
    // + 8 + 7 = 25, 100 + 80 + 70 = 250 and 7 + 5 + 0 = 12.
    EXPECT_EQ(tableRow(alfa, 4).mid(2, 2), (QStringList{u"  Aflosse"_qs, u"5"_qs}));
    EXPECT_EQ(tableRow(alfa, 5), (QStringList{u""_qs, u""_qs, u"   Totaal"_qs, u"25"_qs, u"250"_qs, u"12"_qs}));
    EXPECT_EQ(tableRow(af.tables[1], 1).mid(0, 3),
              (QStringList{u"Bos, Piet"_qs, u"Verspring  (S-19)"_qs, u" 1:02:05.60"_qs}));
    EXPECT_EQ(tableRow(af.tables[2], 1)[0], QString()); // the missing athlete

    // As part of the best, the relay becomes an ordinary row with event and result. Its 5 points
    // put it behind Alfa's 10, 8 and 7, and Charlie now gets an analysis too.
    m_options.scores.relaysInBest = true;
    const Written en = print(Language::English);
    EXPECT_TRUE(en.paragraphs.contains(u"Event analysis for: Charlie (CHA)"_qs));
    EXPECT_EQ(tableRow(en.tables[0], 4).mid(0, 3), (QStringList{u"Relays"_qs, u"4x100m  (B-13)"_qs, u"50.00"_qs}));
}
