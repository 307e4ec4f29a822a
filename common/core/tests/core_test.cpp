/*
 * Pins down how stored numbers and texts turn into meanings: athlete numbers, age codes,
 * languages, levels, dates and event kinds. The tests call the core functions directly and share
 * no state, so they can run in any order. The larger ones walk a table with one row per input and
 * a column per predicate, and print the input when a row fails. Many rows sit at or just outside
 * the edge of a list, so a bound moved by one shows up here.
 */
#include "common/core/ages.h"
#include "common/core/athlete.h"
#include "common/core/dates.h"
#include "common/core/eventkinds.h"
#include "common/core/language.h"
#include "common/core/levels.h"

#include <limits>

#include <gtest/gtest.h>

using namespace dovrin;

TEST(Core, AthleteNumbers)
{
    // The number is the team times 1000 plus the running part: 12 * 1000 + 7 = 12007.
    EXPECT_EQ(athleteNumber(12, 7), 12007);
    EXPECT_EQ(teamOfAthlete(12007), 12);
    EXPECT_EQ(runningOfAthlete(12007), 7);
    EXPECT_EQ(teamOfAthlete(999), 0);
    // The team rounds down, not towards zero: -5 / 1000 gives -1, and -5 - (-1 * 1000) leaves 995,
    // so the split still adds up to the number.
    EXPECT_EQ(teamOfAthlete(-5), -1);
    EXPECT_EQ(runningOfAthlete(-5), 995);
    // A number stored with a fraction keeps it in the running part; the team rounds the same way.
    EXPECT_EQ(teamOfAthlete(12007.5), 12.0);
    EXPECT_EQ(runningOfAthlete(12007.5), 7.5);
    // -1000.5 / 1000 is -1.0005, which rounds down to -2; cutting off the fraction would give -1.
    EXPECT_EQ(teamOfAthlete(-1000.5), -2.0);
    EXPECT_EQ(runningOfAthlete(-5.0), 995.0);
    // An entry names an athlete only by a whole, finite number.
    EXPECT_EQ(athleteNumberOfEntry(12007.0), 12007);
    // Converting infinity or NaN to a whole number is undefined in C++, so they must be caught
    // before any conversion. The answer is no athlete, not a rounded one.
    for (double odd : {12007.5, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(athleteNumberOfEntry(odd), std::nullopt) << odd;
}

TEST(Core, AgeCodes)
{
    EXPECT_EQ(ageForCode(19), 19);
    EXPECT_EQ(ageForCode(25), 25);
    // Codes 19 and 25 are the age itself, but from 26 on a code is a step of five years: 30 + (38
    // - 26) * 5 = 90.
    EXPECT_EQ(ageForCode(26), 30);
    EXPECT_EQ(ageForCode(38), 90);
    // The way back from an age: 26 + (50 - 30) / 5 = 30. Age 12 lies below the steps and is its
    // own code.
    EXPECT_EQ(codeForAge(50), 30);
    EXPECT_EQ(codeForAge(12), 12);
    EXPECT_EQ(ageBand(25), 25);
    // A band is named by its lowest age, so 26 falls to 25 and 43 to 40. Age 12 stays 12, although
    // steps of five would make it 10.
    EXPECT_EQ(ageBand(26), 25);
    EXPECT_EQ(ageBand(43), 40);
    EXPECT_EQ(ageBand(12), 12);
}

TEST(Core, LanguagesAndLevels)
{
    EXPECT_EQ(languageFromStored(0), Language::Afrikaans);
    EXPECT_EQ(languageFromStored(1), Language::English);
    // Both 1 and 3 read as English, so the stored number cannot be told back from the language.
    EXPECT_EQ(languageFromStored(3), Language::English);
    // Ties the list of names to kLevelCount: a level added to one but not the other fails here.
    EXPECT_EQ(levelNames(Language::English).size(), kLevelCount);
    EXPECT_EQ(levelName(Level::Heat, Language::Afrikaans), u"Uitdun"_qs);
    EXPECT_EQ(levelName(Level::Decathlon, Language::English), u"Decathlon"_qs);
    // A code that names no level gives an empty text, which callers can test for.
    EXPECT_TRUE(levelName(levelOf(11), Language::English).isEmpty());
}

// Stored codes as the file holds them: every level, the numbers beside the list and codes between
// two levels, which fall where their number puts them.
TEST(Core, StoredLevelCodesByTheirOrder)
{
    // The rows fit these bounds: final below 2, past the final above 1, earlier round above 1 and
    // below 5, past the rounds above 4, multi-event above 6. Neighbouring predicates are not
    // opposites: 1.5 is both final and past the final, and 4.5 is both an earlier round and past
    // the rounds. Replacing one by the negation of another changes the answer for such codes.
    const struct {
        double code;
        bool final, pastFinal, earlierRound, pastRounds, multiEvent;
    } cases[] = {
        {-1, true, false, false, false, false}, {0, true, false, false, false, false},
        {1, true, false, false, false, false},  {1.5, true, true, true, false, false},
        {2, false, true, true, false, false},   {3, false, true, true, false, false},
        {4, false, true, true, false, false},   {4.5, false, true, true, true, false},
        {5, false, true, false, true, false},   {6, false, true, false, true, false},
        {6.5, false, true, false, true, true},  {7, false, true, false, true, true},
        {10, false, true, false, true, true},   {11, false, true, false, true, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(isFinalCode(c.code), c.final) << c.code;
        EXPECT_EQ(isPastFinalCode(c.code), c.pastFinal) << c.code;
        EXPECT_EQ(isEarlierRoundCode(c.code), c.earlierRound) << c.code;
        EXPECT_EQ(isPastRoundsCode(c.code), c.pastRounds) << c.code;
        EXPECT_EQ(isMultiEventCode(c.code), c.multiEvent) << c.code;
    }
}

TEST(Core, StoredDates)
{
    EXPECT_EQ(storedDate(QDate(2020, 3, 5)), u"05/03/2020"_qs);
    EXPECT_EQ(parseStoredDate(u"15/03/2020"_qs), QDate(2020, 3, 15));
    EXPECT_EQ(parseStoredDate(u" 3/15/2020"_qs), QDate(2020, 3, 15)); // old English form
    // All three parts are numbers, but February has no 31st: the date must be invalid, not roll
    // over into March.
    EXPECT_FALSE(parseStoredDate(u"31/02/2020"_qs).isValid());
    EXPECT_FALSE(parseStoredDate(u"gister"_qs).isValid());
    // A part that is no number makes no date, even where a nought would make one.
    for (const char16_t *text : {u"15/03/ab", u"15/mrt/2020", u"dd/03/2020", u"15/03/2020/1"})
        EXPECT_FALSE(parseStoredDate(QString::fromUtf16(text)).isValid()) << QString::fromUtf16(text).toStdString();
    // Years of two digits, as older files hold them: below 50 this century, from 50 the last.
    EXPECT_EQ(parseStoredDate(u"15/03/24"_qs), QDate(2024, 3, 15));
    // 49 and 50 stand on either side of the turn of the century rule, giving 2049 and 1950.
    EXPECT_EQ(parseStoredDate(u"01/12/49"_qs), QDate(2049, 12, 1));
    EXPECT_EQ(parseStoredDate(u"01/12/50"_qs), QDate(1950, 12, 1));
    // The month-first texts here begin with a blank and the day-first ones do not. This one is 1
    // December; read day first it would be 12 January.
    EXPECT_EQ(parseStoredDate(u" 12/1/95"_qs), QDate(1995, 12, 1));
}

// The kinds as the catalogue's kinds table lists them: each predicate against every kind and two
// numbers outside the list.
TEST(Core, EventKindPredicates)
{
    // No row is both timed in minutes and given a hand time column, and kind 10 is the one listed
    // kind without lanes.
    const struct {
        int tipe;
        bool field, relay, minutes, hand, lanes;
    } cases[] = {
        {1, false, false, false, true, true},   {2, false, false, true, false, true},
        {3, false, true, false, true, true},    {4, false, true, true, false, true},
        {5, false, false, false, true, true},   {6, false, false, true, false, true},
        {7, true, false, false, false, true},   {8, true, false, false, false, true},
        {9, false, false, true, false, true},   {10, false, false, true, false, false},
        {0, false, false, false, false, false}, {11, false, false, false, false, false},
    };
    for (const auto &c : cases) {
        const EventKind k = eventKind(c.tipe);
        EXPECT_EQ(isFieldKind(k), c.field) << c.tipe;
        // Timed has no column because it is expected to be the plain opposite of field. Numbers
        // outside the list, 0 and 11, therefore count as timed although their row is false
        // throughout.
        EXPECT_EQ(isTimedKind(k), !c.field) << c.tipe;
        EXPECT_EQ(isRelayKind(k), c.relay) << c.tipe;
        EXPECT_EQ(isTimedInMinutes(k), c.minutes) << c.tipe;
        EXPECT_EQ(hasHandTimeColumn(k), c.hand) << c.tipe;
        EXPECT_EQ(hasLaneBand(k), c.lanes) << c.tipe;
    }
}

TEST(EventKinds, FieldEventsByTheirNamesAsStored)
{
    // Names as catalogues hold them: a leading blank, any case, either language, a short name alone.
    struct Case {
        int tipe;
        const char16_t *afr, *eng, *shortAfr, *shortEng;
        FieldEvent event;
        bool vertical, horizontal, thrown;
    };
    // The kind limits which names count, and a short name decides where the long ones say nothing,
    // as " hs" does beside "Spring". An unknown name still leaves a class by kind: kind 7 falls
    // back to a horizontal jump and kind 8 to a throw, both with FieldEvent::None.
    const Case cases[] = {
        {7, u" Hoogspring", u"", u"", u"", FieldEvent::HighJump, true, false, false},
        {7, u"", u"high Jump", u"", u"", FieldEvent::HighJump, true, false, false},
        {7, u"Spring", u"Jump", u" hs", u"", FieldEvent::HighJump, true, false, false},
        {7, u"", u"", u"", u"HJ ", FieldEvent::HighJump, true, false, false},
        {7, u"Verspring", u"Long Jump", u"VS", u"LJ", FieldEvent::LongJump, false, true, false},
        {7, u"", u"", u"", u"tj", FieldEvent::TripleJump, false, true, false},
        {7, u"Staande sprong", u"", u"", u"", FieldEvent::None, false, true, false},
        {8, u" PAALSPRING", u"", u"", u"", FieldEvent::PoleVault, true, false, false},
        {8, u"", u"", u"PS", u"PV", FieldEvent::PoleVault, true, false, false},
        {8, u"Gewigstoot", u"Shot Put", u"GS", u"SP", FieldEvent::ShotPut, false, false, true},
        {8, u"", u"", u"", u"JT", FieldEvent::Javelin, false, false, true},
        {8, u"Hoogspring", u"", u"", u"", FieldEvent::None, false, false, true}, // a high jump is never kind 8
        {1, u"Hoogspring", u"", u"HS", u"", FieldEvent::None, false, false, false},
    };
    for (const Case &c : cases) {
        const EventKind k = eventKind(c.tipe);
        // The order must be Afrikaans, English, short Afrikaans, short English. All four are
        // QString, so two swapped by mistake would still compile.
        const EventNames names{QString::fromUtf16(c.afr), QString::fromUtf16(c.eng), QString::fromUtf16(c.shortAfr),
                               QString::fromUtf16(c.shortEng)};
        const QString what = QString::fromUtf16(c.afr) + u'/' + QString::fromUtf16(c.shortEng);
        EXPECT_EQ(fieldEvent(k, names), c.event) << qPrintable(what);
        EXPECT_EQ(isVerticalJump(k, names), c.vertical) << qPrintable(what);
        EXPECT_EQ(isHorizontalJump(k, names), c.horizontal) << qPrintable(what);
        // Wind per athlete is checked against the horizontal column, so the two predicates must
        // agree on every row, the unknown jump of kind 7 included.
        EXPECT_EQ(takesAthleteWind(k, names), c.horizontal) << qPrintable(what);
        EXPECT_EQ(isThrow(k, names), c.thrown) << qPrintable(what);
    }
}
