/*
 * Checks the linking rules on plain rows, without a form, a grid or a race file. Linking writes an
 * athlete's number into a place and the place's time into the athlete; deriveGroupTimes then turns
 * that time into a group, a group start and a race time. The question callbacks are replaced by
 * lambdas that record what was asked and return a set answer. Adding a place and sorting work on
 * the same kinds of rows.
 */
#include "crosscountry/domain/linkdata.h"

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::crosscountry;

namespace {

// Boys 10-12 are group 1, girls 10-12 group 2; a second boys' group overlapping group 1 comes later.
QVector<AgeGroup> groups()
{
    // The first two numbers are the age limits and the fifth is the group number, which needn't
    // match the position: the last group is 7. A boy of 11 fits both 1 and 3.
    return {AgeGroup{10, 12, u"M"_qs, 10, 1, {}}, AgeGroup{10, 12, u"V"_qs, 8, 2, {}},
            AgeGroup{11, 14, u"M"_qs, 6, 3, {}}, AgeGroup{15, 16, u"V"_qs, 5, 7, {}}};
}

// Fills just the fields that the group derivation reads; the rest stay empty, so whatever appears
// in them was put there by the function under test.
LinkAthleteRow athlete(const char *nommer, const char *oud, const char *ges, const char *tydIn)
{
    LinkAthleteRow r;
    r.nommer = QString::fromLatin1(nommer);
    r.oud = QString::fromLatin1(oud);
    r.ges = QString::fromLatin1(ges);
    r.tydIn = QString::fromLatin1(tydIn);
    return r;
}

} // namespace

TEST(RaceTime, OneLeadingMinusAndAsManyHourDigitsAsNeeded)
{
    EXPECT_EQ(raceTimeText(1350), u"00:22:30"_qs);
    EXPECT_EQ(raceTimeText(-90), u"-00:01:30"_qs);
    EXPECT_EQ(raceTimeText(0), u"00:00:00"_qs);
    // 360000 seconds are 100 hours and 61 are 1 minute 1 second, so the hours grow to three digits
    // and don't wrap at 24 or 100.
    EXPECT_EQ(raceTimeText(360000 + 61), u"100:01:01"_qs);
}

TEST(DeriveGroupTimes, GroupDelayIsTakenOffTheMasterReading)
{
    // Master started 09:00:00, group 2 at 09:05:00, group 1's clock never started, group 7 has no clock row.
    const GroupStarts starts({QString(), u"09:05:00"_qs, QString(), QString()});
    // 09:00:00 in seconds. The race time is the reading plus this start less the group's start:
    // 00:27:30 + 09:00:00 - 09:05:00 = 00:22:30. An empty or absent group start counts as 0, which
    // gives 00:10:00 + 09:00:00 = 09:10:00.
    const double s0 = 32400;
    QVector<LinkAthleteRow> rows{
        athlete("101", "11", "V", "00:27:30"), // group 2: 22:30 in the group
        athlete("102", "11", "V", "00:03:30"), // before the group's delay
        athlete("103", "11", "M", "00:10:00"), // groups 1 and 3 fit: 1 wins; empty start
        athlete("104", "11", "V", "1"), // one character: no race time
        athlete("105", "11", "V", "1:2"), // three characters: a race time, read by its fields (1 h 2 min)
        athlete("106", "15", "V", "00:20:00"), // group 7 has no clock row
        athlete("107", "30", "M", "00:20:00"), // no group
    };
    rows[6].tydGrp = u"kept"_qs;
    rows[6].groep = u"9"_qs;
    deriveGroupTimes(rows, groups(), starts, s0, Language::Afrikaans);

    // In the order of the rows above. A reading too short to be a time still gets its group and
    // start, with an empty race time; an athlete without a group keeps what the row held.
    const struct {
        const char *tydGrp, *groep, *begin;
    } want[] = {
        {"00:22:30", "2", "09:05:00"}, {"-00:01:30", "2", "09:05:00"}, {"09:10:00", "1", ""}, {"", "2", "09:05:00"},
        {"00:57:00", "2", "09:05:00"}, {"09:20:00", "7", ""},          {"kept", "9", ""},
    };
    for (int i = 0; i < rows.size(); ++i) {
        // Adds the athlete's number to a failure, as the checks in the loop share the same source
        // lines.
        SCOPED_TRACE(rows[i].nommer.toStdString());
        EXPECT_EQ(rows[i].tydGrp, QString::fromLatin1(want[i].tydGrp));
        EXPECT_EQ(rows[i].groep, QString::fromLatin1(want[i].groep));
        EXPECT_EQ(rows[i].begin, QString::fromLatin1(want[i].begin));
    }
}

TEST(DeriveGroupTimes, EnglishFormMatchesShownFAgainstStoredV)
{
    QVector<LinkAthleteRow> rows{athlete("101", "11", "F", "00:10:00")};
    deriveGroupTimes(rows, groups(), {}, 0, Language::English);
    EXPECT_EQ(rows[0].groep, u"2"_qs);
    // Starts from a fresh row, because the first call has already filled in the group. In an
    // Afrikaans form the letter F matches no stored gender.
    rows = {athlete("101", "11", "F", "00:10:00")};
    deriveGroupTimes(rows, groups(), {}, 0, Language::Afrikaans);
    EXPECT_TRUE(rows[0].groep.isEmpty());
}

TEST(DeriveGroupTimes, NoGroupsLeavesEveryRowAsItIs)
{
    QVector<LinkAthleteRow> rows{athlete("101", "11", "M", "00:10:00")};
    rows[0].tydGrp = u"x"_qs;
    deriveGroupTimes(rows, {}, {}, 0, Language::Afrikaans);
    EXPECT_EQ(rows[0].tydGrp, u"x"_qs);
}

namespace {

// Three places and two athletes, with 101 linked to place 1 and 205 free. GoogleTest builds the
// fixture anew for each test, so links made in one don't reach the next.
struct LinkFixture : ::testing::Test {
    QVector<LinkPlaceRow> places{{u"1"_qs, u"00:20:00"_qs, {}, u"101"_qs, {}},
                                 {u"2"_qs, u"00:21:00"_qs, {}, {}, {}},
                                 {u"3"_qs, u"00:22:00"_qs, {}, {}, {}}};
    QVector<LinkAthleteRow> athletes{athlete("101", "11", "M", "00:20:00"), athlete("205", "11", "M", "")};
    QVector<int> askedAthlete;
    QVector<QString> askedPlace;
    bool answer = true;
    // The lambdas read answer when they are called, so a test may change it after the fixture is
    // built. They receive rows counted from 1, while linkPlace() takes indexes from 0.
    LinkQuestions ask{[this](int row) {
                          askedAthlete << row;
                          return answer;
                      },
                      [this](int row, const QString &other) {
                          askedPlace << QString::number(row) + u':' + other;
                          return answer;
                      }};
};

} // namespace

TEST_F(LinkFixture, FreePlaceAndFreeAthleteLinkWithoutAQuestion)
{
    EXPECT_TRUE(linkPlace(places, athletes, 1, 1, ask));
    EXPECT_EQ(places[1].nommer, u"205"_qs);
    EXPECT_EQ(athletes[1].tydIn, u"00:21:00"_qs);
    EXPECT_TRUE(askedAthlete.isEmpty());
    EXPECT_TRUE(askedPlace.isEmpty());
}

TEST_F(LinkFixture, RelinkAsksNamingTheOldPlaceAndMovesTheLinkOnYes)
{
    EXPECT_TRUE(linkPlace(places, athletes, 2, 0, ask));
    // Athlete 101 holds the place at index 0, which is reported as row 1. The braces make a list
    // holding the value 1, not a list of length 1.
    EXPECT_EQ(askedAthlete, QVector<int>{1});
    EXPECT_TRUE(places[0].nommer.isEmpty());
    EXPECT_EQ(places[2].nommer, u"101"_qs);
    EXPECT_EQ(athletes[0].tydIn, u"00:22:00"_qs);
}

TEST_F(LinkFixture, NoChangesNothing)
{
    answer = false;
    const auto p = places;
    // Each call meets one of the two questions: the first athlete already has a place, the second
    // place already has an athlete.
    EXPECT_FALSE(linkPlace(places, athletes, 2, 0, ask)); // athlete linked already
    EXPECT_FALSE(linkPlace(places, athletes, 0, 1, ask)); // place taken
    for (int i = 0; i < p.size(); ++i)
        EXPECT_EQ(places[i].nommer, p[i].nommer);
    EXPECT_EQ(athletes[0].tydIn, u"00:20:00"_qs);
    EXPECT_TRUE(athletes[1].tydIn.isEmpty());
}

TEST_F(LinkFixture, TakingAnotherAthletesPlaceAsksAndUnlinksHimOnYes)
{
    // Filled by hand, so that the test can see the derived fields being cleared along with the
    // finish time.
    athletes[0].tydGrp = u"00:20:00"_qs;
    athletes[0].groep = u"1"_qs;
    EXPECT_TRUE(linkPlace(places, athletes, 0, 1, ask));
    EXPECT_EQ(askedPlace, QVector<QString>{u"1:101"_qs});
    EXPECT_EQ(places[0].nommer, u"205"_qs);
    EXPECT_TRUE(athletes[0].tydIn.isEmpty());
    EXPECT_TRUE(athletes[0].tydGrp.isEmpty());
    EXPECT_TRUE(athletes[0].groep.isEmpty());
    EXPECT_EQ(athletes[1].tydIn, u"00:20:00"_qs);
}

TEST_F(LinkFixture, WithoutASelectedRowNothingHappens)
{
    EXPECT_FALSE(linkPlace(places, athletes, -1, 1, ask));
    // Athlete index 5 lies past the two rows, and is refused just as -1 is.
    EXPECT_FALSE(linkPlace(places, athletes, 1, 5, ask));
    EXPECT_FALSE(addPlaceAfter(places, -1));
    EXPECT_EQ(places.size(), 3);
}

TEST_F(LinkFixture, AddInRepeatsPlaceAndTimeButNeverTheAthlete)
{
    ASSERT_TRUE(addPlaceAfter(places, 0));
    ASSERT_EQ(places.size(), 4);
    EXPECT_EQ(places[1].plek, u"1"_qs);
    EXPECT_EQ(places[1].tyd, u"00:20:00"_qs);
    EXPECT_TRUE(places[1].nommer.isEmpty());
    // The following place keeps its number 2: adding a place doesn't renumber the rest.
    EXPECT_EQ(places[2].plek, u"2"_qs);
}

TEST(SortLinkAthletes, KeysOfEachColumnAndStableTies)
{
    const auto row = [](const char *nr, const char *naam, const char *van, const char *oud, const char *ges,
                        const char *span) {
        LinkAthleteRow r;
        r.nommer = QString::fromLatin1(nr);
        r.naam = QString::fromLatin1(naam);
        r.van = QString::fromLatin1(van);
        r.oud = QString::fromLatin1(oud);
        r.ges = QString::fromLatin1(ges);
        r.span = QString::fromLatin1(span);
        return r;
    };
    // Two Annas with the same surname show whether ties keep their order, and 905 against the
    // four-digit numbers shows whether numbers are compared by value.
    const QVector<LinkAthleteRow> rows{
        row("1002", "Jan", "Venter", "12", "M", "2"), row("905", "Anna", "Botha", "9", "V", "10"),
        row("1001", "Piet", "Botha", "12", "M", "2"), row("1003", "Anna", "Botha", "12", "V", "2")};
    // In column 4 both boys are 12, yet 1001 Botha comes before 1002 Venter although 1002 stands
    // first in the input, so a further key decides after the age.
    const struct {
        int column;
        const char *order;
    } cases[] = {
        {0, "905 1001 1002 1003"}, // numbers by value, not as text
        {1, "905 1003 1002 1001"}, // first name only; the two Annas keep their order
        {2, "905 1003 1001 1002"}, // surname, first name
        {3, "905 1003 1001 1002"}, // age (9 before 12), surname, first name
        {4, "1001 1002 905 1003"}, // gender, age
        {5, "1001 1002 1003 905"}, // team 2 before 10, gender, age, ...
        {7, "1002 905 1001 1003"}, // no keys: unchanged
    };
    for (const auto &c : cases) {
        // Sorts a copy, as the order kept by ties and by column 7 is only predictable from the
        // same starting order.
        auto sorted = rows;
        sortLinkAthletes(sorted, c.column);
        QStringList got;
        for (const auto &r : sorted)
            got << r.nommer;
        EXPECT_EQ(got.join(u' '), QString::fromLatin1(c.order)) << c.column;
    }
    // An age not yet typed sorts after the typed ones, whichever stood first.
    for (bool blankFirst : {true, false}) {
        // Same surname, and Anna would come before Bets by name too; the loop tries both starting
        // orders, so the result can't come from where the blank row stood.
        QVector<LinkAthleteRow> mixed{row("2001", "Bets", "Cele", "", "V", "2"),
                                      row("2002", "Anna", "Cele", "13", "V", "2")};
        if (!blankFirst)
            std::swap(mixed[0], mixed[1]);
        sortLinkAthletes(mixed, 3);
        EXPECT_EQ(mixed[0].nommer, u"2002"_qs) << blankFirst;
    }
}
