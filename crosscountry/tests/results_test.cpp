/*
 * Checks how finish records become result rows, and how those rows are ranked, given points and
 * medals, and summed per team. Small helpers build three age groups and one fixed race; its rows
 * go through readFinishers, then rankFinishers, which reorders and fills the same FinisherData in
 * place, and then, for the standings, sumTeamPoints. Expected results are joined into one string
 * in row order, so a wrong sort fails as plainly as a wrong value. The sums need the group ranking
 * first, because that step fills the points.
 */
#include "crosscountry/domain/results.h"

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::crosscountry;

namespace {

QVector<AgeGroup> groups()
{
    // Groups 1 and 3 overlap for boys of 11 and 12. The expected results put an 11-year-old in
    // group 1 with its 3 points, not in group 3 with 6, so the earlier entry takes him.
    return {AgeGroup{10, 12, u"M"_qs, 3, 1, {}}, AgeGroup{10, 12, u"V"_qs, 0, 2, {}},
            AgeGroup{11, 14, u"M"_qs, 6, 3, {}}};
}

Athlete athlete(const char *nr, double oud, const char *ges, int span, const char *klaar)
{
    Athlete a;
    a.nommer = QString::fromLatin1(nr);
    a.naam = u"N"_qs + a.nommer;
    a.van = u"V"_qs + a.nommer;
    a.oud = oud;
    a.ges = QString::fromLatin1(ges);
    a.span = span;
    a.klaar = QString::fromLatin1(klaar);
    // Neither value can come out of a calculation here: the text is no time and groups() has no
    // group 9. Seeing them in a row proves the stored values were kept.
    a.tyd = u"stored"_qs;
    a.groep = 9;
    return a;
}

// Master started at 0; group 2 started 60 s after the master, group 1 with it.
FinisherData race(Language l = Language::Afrikaans)
{
    // 2001 and 2004 tie at 570 s, and 1001 and 2003 at 600 s although their clocks show 10 and 11
    // minutes. These ties show how equal times are ordered.
    const QVector<Athlete> athletes{
        athlete("1001", 11, "M", 1, "00:10:00"), athlete("1002", 11, "M", 1, "00:09:00"),
        athlete("2001", 11, "M", 2, "00:09:30"), athlete("2002", 11, "V", 2, "00:09:00"),
        athlete("2003", 11, "V", 2, "00:11:00"), athlete("3001", 30, "M", 3, "00:05:00"), // no group
        athlete("3002", 11, "M", 3, "1:2"),      athlete("4001", 11, "M", 4, ""), // not finished
        athlete("2004", 11, "M", 2, "00:09:30"),
    };
    return readFinishers(athletes, groups(), GroupStarts({u"00:00:00"_qs, u"00:01:00"_qs}), 0, l);
}

QString column(const FinisherData &d, QString Finisher::*c)
{
    QStringList out;
    for (const Finisher &f : d.rows)
        out << f.nommer + u'=' + f.*c;
    return out.join(u' ');
}

} // namespace

TEST(ReadFinishers, FinishersTheirGroupTimesAndTeams)
{
    const FinisherData d = race();
    ASSERT_EQ(d.rows.size(), 7); // 3002 ("1:2") and 4001 have not finished
    EXPECT_EQ(column(d, &Finisher::gsek), u"1001=600 1002=540 2001=570 2002=480 2003=600 3001= 2004=570"_qs);
    // Row 3 is 2002: 540 s on the clock less the group's start at 60 s leaves 480 s.
    EXPECT_EQ(d.rows[3].tyd, u"00:08:00"_qs);
    EXPECT_EQ(d.rows[3].begin, u"00:01:00"_qs);
    EXPECT_EQ(d.rows[5].tyd, u"stored"_qs); // no group: the stored values stand
    EXPECT_EQ(d.rows[5].groep, u"9"_qs);
    // Team 4 is absent because its one athlete has not finished; team 3 is there through 3001, who
    // finished without a group.
    QStringList teams;
    for (const MedalRow &t : d.teams)
        teams << t.span;
    EXPECT_EQ(teams.join(u' '), u"1 2 3"_qs);
}

TEST(ReadFinishers, FourCharacterFinishReadsByItsFields)
{
    const FinisherData d = readFinishers({athlete("1", 11, "M", 1, "1:23")}, groups(), {}, 0, Language::Afrikaans);
    ASSERT_EQ(d.rows.size(), 1);
    EXPECT_EQ(d.rows[0].gsek, u"4980"_qs); // 1 h 23 min
}

TEST(ReadFinishers, EnglishFormShowsFAndMatchesAnyOtherGenderAsMen)
{
    QVector<Athlete> athletes{athlete("1", 11, "V", 1, "00:01:00"), athlete("2", 11, "", 1, "00:01:00")};
    FinisherData d = readFinishers(athletes, groups(), {}, 0, Language::English);
    EXPECT_EQ(d.rows[0].ges, u"F"_qs);
    EXPECT_EQ(d.rows[0].groep, u"2"_qs);
    EXPECT_EQ(d.rows[1].ges, u"M"_qs);
    EXPECT_EQ(d.rows[1].groep, u"1"_qs);
    // The same blank gender finds no group in Afrikaans, so falling back to men depends on the
    // language.
    d = readFinishers(athletes, groups(), {}, 0, Language::Afrikaans);
    EXPECT_FALSE(d.rows[1].hasGroup());
}

TEST(RankFinishers, TotalAndGenderPlacesWithTheUngroupedLast)
{
    FinisherData d = race();
    rankFinishers(d, Ranking::Gender, groups());
    // Places restart at 1 for the women. 3001 closes the men despite the shortest clock time, as
    // he has no group time.
    EXPECT_EQ(column(d, &Finisher::gesPlace), u"1002=1 2001=2 2004=3 1001=4 3001=5 2002=1 2003=2"_qs);
    EXPECT_EQ(column(d, &Finisher::tot), u"1002= 2001= 2004= 1001= 3001= 2002= 2003="_qs); // untouched
    rankFinishers(d, Ranking::Total, groups());
    EXPECT_EQ(column(d, &Finisher::tot), u"2002=1 1002=2 2001=3 2004=4 1001=5 2003=6 3001=7"_qs);
}

TEST(RankFinishers, EnglishGenderRankingPutsWomenFirst)
{
    FinisherData d = race(Language::English);
    rankFinishers(d, Ranking::Gender, groups());
    EXPECT_EQ(d.rows[0].nommer, u"2002"_qs);
}

TEST(RankFinishers, GroupPlacesAndPointsNeverShared)
{
    FinisherData d = race();
    rankFinishers(d, Ranking::Group, groups());
    // Group 1 gives 3 points for first; group 2's points are 0; equal times get consecutive places.
    EXPECT_EQ(column(d, &Finisher::grp), u"1002=1 2001=2 2004=3 1001=4 2002=1 2003=2 3001="_qs);
    EXPECT_EQ(column(d, &Finisher::punte), u"1002=3 2001=2 2004=1 1001=0 2002=0 2003=0 3001="_qs);
}

TEST(RankFinishers, MedalTableCountsGroupPlacesOneToThree)
{
    FinisherData d = race();
    rankFinishers(d, Ranking::Medals, groups());
    QStringList got;
    for (const MedalRow &t : d.teams)
        got << u"%1:%2/%3/%4/%5"_qs.arg(t.span).arg(t.gold).arg(t.silver).arg(t.bronze).arg(t.total());
    // Teams 1 and 2 have one gold each, so the silvers of 2001 and 2003 put team 2 first. Team 3
    // is listed with zeros.
    EXPECT_EQ(got.join(u' '), u"2:1/2/1/4 1:1/0/0/1 3:0/0/0/0"_qs);
}

TEST(RankFinishers, MedalTableBreaksEqualGoldBySilverThenBronze)
{
    // Every team has one gold; team 3 has a silver more, team 2 a bronze more than team 1.
    const QVector<Athlete> athletes{
        athlete("1001", 11, "M", 1, "00:10:00"), athlete("2001", 11, "V", 2, "00:09:00"),
        athlete("3001", 11, "V", 3, "00:09:30"), athlete("2002", 11, "V", 2, "00:09:45"),
        athlete("3002", 13, "M", 3, "00:08:00"),
    };
    FinisherData d = readFinishers(athletes, groups(), GroupStarts({u"00:00:00"_qs, u"00:00:00"_qs, u"00:00:00"_qs}), 0,
                                   Language::Afrikaans);
    rankFinishers(d, Ranking::Medals, groups());
    QStringList got;
    for (const MedalRow &t : d.teams)
        got << u"%1:%2/%3/%4"_qs.arg(t.span).arg(t.gold).arg(t.silver).arg(t.bronze);
    EXPECT_EQ(got.join(u' '), u"3:1/1/0 2:1/0/1 1:1/0/0"_qs);
}

TEST(RankFinishers, NoFinishersReadsNoRow)
{
    FinisherData d;
    for (Ranking r : {Ranking::Total, Ranking::Gender, Ranking::Group, Ranking::Medals})
        rankFinishers(d, r, groups());
    EXPECT_TRUE(d.rows.isEmpty());
    EXPECT_TRUE(sumTeamPoints(d.rows, Standing::Total).isEmpty());
}

TEST(SumTeamPoints, ThreeStandings)
{
    FinisherData d = race();
    rankFinishers(d, Ranking::Group, groups());
    const auto text = [](const QVector<TeamPoints> &rows) {
        QStringList out;
        for (const TeamPoints &t : rows)
            out << QStringList{t.groep, t.ges, t.span, QString::number(t.punte)}.join(u'/');
        return out.join(u' ');
    };
    // Team 1 gets 3 + 0 and team 2 gets 2 + 1. Team 3 is left out, since its only finisher has
    // blank points.
    EXPECT_EQ(text(sumTeamPoints(d.rows, Standing::ByGroup)), u"1/M/1/3 1/M/2/3 2/V/2/0"_qs);
    EXPECT_EQ(text(sumTeamPoints(d.rows, Standing::ByGender)), u"/M/1/3 /M/2/3 /V/2/0"_qs);
    EXPECT_EQ(text(sumTeamPoints(d.rows, Standing::Total)), u"//1/3 //2/3"_qs);
}
