// The participation analysis: counts per team and sex choice, the age range, chosen teams, and
// the printed table.
#include "reports/tests/fixture.h"

#include "common/docs/printcontrol.h"
#include "reports/domain/participation.h"
#include "reports/domain/reportrun.h"

using namespace dovrin;
using namespace dovrin::reports;
using namespace dovrin::reports::testing;

class ParticipationTest : public ReportsTest {
protected:
    ParticipationTest()
    {
        test::MeetingBuilder b(*m_meeting);
        b.team(1, u"Alfa"_qs, u"ALF"_qs).team(2, u"Bravo"_qs, u"BRA"_qs);
        const long long boy = b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 13);
        const long long girl = b.athlete(1, 2, u"Mia"_qs, u"Smit"_qs, u"M"_qs, 13);
        const long long old = b.athlete(2, 1, u"Piet"_qs, u"Bos"_qs, u"S"_qs, 19);
        b.athlete(2, 2, u"Kim"_qs, u"Bos"_qs, u"X"_qs, 13);
        // The boy: a heat, a semi-final and a won final.
        b.entry(boy, 101, 4, 12.5, 2).entry(boy, 101, 2, 12.4, 3).entry(boy, 101, 0, 12.3, 1);
        // The girl: a final in seventh place, one unplaced, a placed B competition.
        b.entry(girl, 102, 0, 14.0, 7).entry(girl, 102, 4).entry(girl, 104, 5, 4.0, 1);
        // The older boy: sixth in a final; the athlete of neither sex: an unplaced row.
        b.entry(old, 103, 1, 6.0, 6).entry(2002, 102, 4);
        b.relay(1, 17, 0, 50.0);
        b.commit();
        load(m_data);
        m_options = startOptions(Language::Afrikaans);
        applyActivationValues(m_options, m_data.settings(), 2, 0);
    }
    std::vector<QStringList> cells(int choice)
    {
        m_options.participation.sexes = choice;
        return participationCells(countParticipation(m_data, m_options), Language::Afrikaans);
    }

    ReportData m_data;
    ReportOptions m_options;
};

TEST_F(ParticipationTest, AFractionInTheEntryNumberNamesNoAthlete)
{
    const std::vector<QStringList> before = cells(3);
    m_meeting->exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Plek, Pres) VALUES (1001.5, 103, 0, 1, 6.0)"_qs);
    load(m_data);
    EXPECT_EQ(cells(3), before);
}

// Rows that name no athlete of a team, and a place without a round, count in no column.
TEST_F(ParticipationTest, RowsWithoutATeamAthleteOrARoundCountNowhere)
{
    const std::vector<QStringList> before = cells(3);
    m_meeting->exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Plek, Pres) VALUES (NULL, 101, 0, 1, 12.0)"_qs);
    m_meeting->exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Plek, Pres) VALUES (1, 101, 0, 2, 12.1)"_qs);
    m_meeting->exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Plek, Pres) VALUES (1001, 101, NULL, 1, 11.9)"_qs);
    load(m_data);
    EXPECT_EQ(cells(3), before);
}

TEST_F(ParticipationTest, CountsEachSexChoice)
{
    // Athletes, no place, heat, semi, final, first six, bronze, silver, gold.
    const QStringList alfa = {u"ALF"_qs, u" "_qs, u"2"_qs, u"1"_qs, u"1"_qs, u"1"_qs,
                              u"2"_qs,   u"1"_qs, u"0"_qs, u"0"_qs, u"1"_qs};
    const QStringList bravo = {u"BRA"_qs, u" "_qs, u"1"_qs, u"1"_qs, u"0"_qs, u"0"_qs,
                               u"1"_qs,   u"1"_qs, u"0"_qs, u"0"_qs, u"0"_qs};
    const std::vector<QStringList> combined = cells(3);
    ASSERT_EQ(combined.size(), 4u);
    EXPECT_EQ(combined[0], alfa);
    EXPECT_EQ(combined[1], bravo);
    EXPECT_TRUE(combined[2].isEmpty());
    EXPECT_EQ(combined[3],
              (QStringList{u"2"_qs, u" "_qs, u"3"_qs, u"2"_qs, u"1"_qs, u"1"_qs, u"3"_qs, u"2"_qs, u"0"_qs, u"0"_qs,
                           u"1"_qs}));

    const std::vector<QStringList> men = cells(0);
    EXPECT_EQ(men[0],
              (QStringList{u"ALF"_qs, u"Manlik"_qs, u"1"_qs, u"0"_qs, u"1"_qs, u"1"_qs, u"1"_qs, u"1"_qs, u"0"_qs,
                           u"0"_qs, u"1"_qs}));
    EXPECT_EQ(men[1][3], u"0"_qs); // the athlete of neither sex is left out

    const std::vector<QStringList> women = cells(1);
    EXPECT_EQ(women[0],
              (QStringList{u"ALF"_qs, u"Vroulik"_qs, u"1"_qs, u"1"_qs, u"0"_qs, u"0"_qs, u"1"_qs, u"0"_qs, u"0"_qs,
                           u"0"_qs, u"0"_qs}));
    EXPECT_EQ(women[1][2], u"0"_qs);

    const std::vector<QStringList> separate = cells(2);
    ASSERT_EQ(separate.size(), 6u);
    EXPECT_EQ(separate[0][1], u"Manlik"_qs);
    EXPECT_EQ(separate[1][1], u"Vroulik"_qs);
    EXPECT_EQ(separate[0].mid(2), men[0].mid(2));
    EXPECT_EQ(separate[1].mid(2), women[0].mid(2));
    EXPECT_EQ(separate[5][0], u"4"_qs);

    // A second count gives the same figures.
    EXPECT_EQ(cells(3), combined);
}

TEST_F(ParticipationTest, TheAgeRangeAndTheTeamChoiceLimitTheCounts)
{
    m_options.participation.allAges = false;
    m_options.participation.ageFrom = u"10"_qs;
    m_options.participation.ageTo = u"12"_qs;
    std::vector<QStringList> rows = cells(3);
    for (int c = 2; c < 11; ++c)
        EXPECT_EQ(rows[3][c], u"0"_qs);
    m_options.participation.ageTo = u"18"_qs;
    rows = cells(3);
    EXPECT_EQ(rows[0][2], u"2"_qs);
    EXPECT_EQ(rows[1][6], u"0"_qs); // the older boy's final is out of range
    // Both ends of the range are ages in it.
    m_options.participation.ageFrom = m_options.participation.ageTo = u"13"_qs;
    rows = cells(3);
    EXPECT_EQ(rows[0][2], u"2"_qs);
    EXPECT_EQ(rows[1][6], u"0"_qs);
    m_options.participation.ageFrom = m_options.participation.ageTo = u"19"_qs;
    rows = cells(3);
    EXPECT_EQ(rows[0][2], u"0"_qs);
    EXPECT_EQ(rows[1][6], u"1"_qs);

    m_options.participation.allAges = true;
    m_options.participation.allTeams = false;
    m_options.teamSelection[2] = {false, true};
    rows = cells(3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0][0], u"BRA"_qs);
    m_options.teamSelection[2] = {false, false};
    rows = cells(3);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][0], u"0"_qs);
}

TEST_F(ParticipationTest, HoldsAnyNumberOfTeams)
{
    {
        test::MeetingBuilder b(*m_meeting);
        for (int t = 3; t <= 202; ++t) {
            b.team(t, u"Span %1"_qs.arg(t, 3, 10, QChar(u'0')), u"S%1"_qs.arg(t));
            b.entry(b.athlete(t, 1, u"A"_qs, u"B"_qs, u"M"_qs, 14), 102, 0, 1.0, 1);
        }
    }
    load(m_data);
    const std::vector<QStringList> rows = cells(2);
    EXPECT_EQ(rows.size(), size_t(2 * 202 + 2));
    EXPECT_EQ(rows.back()[0], u"404"_qs);
    EXPECT_EQ(rows.back()[10], u"201"_qs); // every girl of the new teams won gold, and the boy of Alfa
}

TEST_F(ParticipationTest, PrintsTitleOptionsTableAndNotes)
{
    RunState state;
    m_options.participation.allAges = false;
    m_options.participation.ageFrom = u"10"_qs;
    m_options.participation.ageTo = u"12"_qs;
    const auto doc = printed(printParticipationAnalysis, m_data, m_options, state, Language::English);
    EXPECT_EQ(state.DocumentStarted, 1);
    const QString text = doc->pageText(0);
    EXPECT_TRUE(text.contains(u"Participation"_qs));
    EXPECT_TRUE(text.contains(u"All teams"_qs));
    EXPECT_TRUE(text.contains(u"Ages from 10 to 12"_qs));
    EXPECT_TRUE(text.contains(u"No place"_qs));
    EXPECT_TRUE(text.contains(u"Eerste 6 sluit medalje wenners in."_qs));
}
