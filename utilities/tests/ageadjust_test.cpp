/*
 * Checks how athletes and their entries move to another age, first the rule that shifts an event
 * type, then the whole adjustment on a meeting file. Each file test builds athletes and entries,
 * applies an age map through applyAgeAdjustment and compares the stored rows as text. Entry
 * numbers are team * 1000 + running number, so 1003 is athlete 3 of team 1.
 */
#include "utilities/tests/fixture.h"

#include "utilities/domain/ageadjust.h"

using namespace dovrin;
using namespace dovrin::utilities;
using namespace dovrin::utilities::testing;

// The shift depends on the type, the age of the event, "S" or "M" and the new age. Type 34 at 12
// for "M" climbs one type a year, to 35, 36 and 37 at 13, 14 and 15, but stays 34 at the younger
// age 11. Type 32 from 15 to 16 becomes 33 for "S" and stays 32 for "M"; type 10 does not shift.
TEST(eventTypeShifts, FollowTheTableOfRules)
{
    struct Case {
        int besk, eventAge;
        const char16_t *sm;
        int newAge, expected;
    } cases[] = {
        {36, 15, u"M", 16, 37}, {35, 14, u"S", 15, 36}, {35, 14, u"S", 16, 37}, {34, 12, u"M", 13, 35},
        {34, 12, u"M", 14, 36}, {34, 12, u"M", 15, 37}, {34, 12, u"M", 11, 34}, {32, 15, u"S", 16, 33},
        {32, 15, u"M", 16, 32}, {31, 15, u"M", 16, 32}, {31, 14, u"S", 15, 32}, {31, 14, u"S", 16, 33},
        {30, 14, u"M", 15, 31}, {30, 14, u"M", 16, 32}, {30, 13, u"S", 14, 31}, {30, 13, u"S", 17, 33},
        {30, 13, u"S", 12, 30}, {29, 13, u"M", 15, 31}, {29, 12, u"S", 16, 33}, {28, 11, u"S", 12, 29},
        {28, 11, u"S", 15, 32}, {28, 11, u"M", 13, 29}, {28, 11, u"M", 14, 30}, {28, 11, u"M", 16, 32},
        {11, 12, u"S", 13, 12}, {4, 12, u"M", 13, 5},   {2, 9, u"S", 10, 3},    {1, 9, u"S", 10, 2},
        {10, 14, u"S", 15, 10}, {1, 10, u"S", 11, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(eventTypeShifts(c.besk, c.eventAge, QString::fromUtf16(c.sm), c.newAge), c.expected)
            << c.besk << " " << c.eventAge << " " << c.newAge;
}

namespace {

class AgeAdjustment : public UtilitiesTest {
protected:
    // The catalogue holds one event of type 10 for "S" at 14 and at 15, but hurdles of type 31 at
    // 14 and type 32 at 15. A move from 1431 to 1532 therefore works only when the type is shifted
    // along with the age.
    void SetUp() override
    {
        addType(10, u"Hoogspring"_qs, u"High Jump"_qs);
        addType(31, u"Hekke"_qs, u"Hurdles"_qs);
        addType(32, u"Hekke"_qs, u"Hurdles"_qs);
        addDefinition(1410, 10, u"S"_qs, 14);
        addDefinition(1510, 10, u"S"_qs, 15);
        addDefinition(1431, 31, u"S"_qs, 14);
        addDefinition(1532, 32, u"S"_qs, 15);
        addDefinition(1610, 10, u"M"_qs, 16);
        build().team(1, u"Een"_qs, u"E"_qs);
    }
    // The event tables are loaded at the call, so definitions a test adds beforehand are known to
    // the adjustment.
    void run(const std::vector<AgeMapRow> &map = defaultAgeMap())
    {
        applyAgeAdjustment(meeting(), load().events(), map);
    }
};

} // namespace

TEST_F(AgeAdjustment, MovesEntriesToTheEventsOfTheNewAge)
{
    const long long boy = build().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 14);
    // 1410 goes to 1510 with its type unchanged, 1431 to 1532 through the shift from 31 to 32. 777
    // has no definition, so that entry is deleted.
    build().entry(boy, 1410, 0, 1.55, 1).entry(boy, 1431, 4, 15.2, 2).entry(boy, 777);
    const long long girl = build().athlete(1, 2, u"Sara"_qs, u"Nel"_qs, u"M"_qs, 15);
    // She is 15 but already entered in the event for 16: the entry keeps its number and still
    // loses its result.
    build().entry(girl, 1610);
    build().athlete(1, 3, u"Koos"_qs, u"Bos"_qs, u"S"_qs, 24);
    // Age 24 is left alone by the default map, so this entry must keep its event and its Rk.
    build().entry(1003, 1410);
    build().relay(1, 42, 0, 50.3).item(1, 1410);
    exec(u"UPDATE AtlD40 SET Invoer = 'X'"_qs);
    // Set on every entry so that the expected rows can show the difference: Been and Baan survive
    // a move, Rk becomes a blank.
    exec(u"UPDATE AtlD37 SET Been = 2, Baan = 4, Rk = 'S'"_qs);

    run();
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs, u"Oud"_qs}), (QStringList{u"Jan|15"_qs, u"Sara|16"_qs, u"Koos|24"_qs}));
    // Moved with results cleared and draw kept; unknown events and events missing at the new age go.
    EXPECT_EQ(dump(u"AtlD37"_qs,
                   {u"Nommer"_qs, u"Tnom"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs, u"Pres"_qs, u"Plek"_qs, u"Rk"_qs}),
              (QStringList{u"1001|1510|0|2|4|0.0|0| "_qs, u"1001|1532|4|2|4|0.0|0| "_qs, u"1002|1610|0|2|4|0.0|0| "_qs,
                           u"1003|1410|0|2|4|0.0|0|S"_qs}));
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Pres"_qs, u"Rk"_qs}), QStringList{u"0.0| "_qs});
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Invoer"_qs}), QStringList{u" "_qs});
}

// The default map keeps the seniors at 25: their athletes, entries and results stay as they are.
TEST_F(AgeAdjustment, AnAgeTheMapKeepsLeavesItsAthletesAndResultsAlone)
{
    addDefinition(2510, 10, u"S"_qs, 25);
    const long long senior = build().athlete(1, 1, u"Koos"_qs, u"Bos"_qs, u"S"_qs, 25);
    build().entry(senior, 2510, 0, 1.85, 1);
    const long long boy = build().athlete(1, 2, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 14);
    build().entry(boy, 1410, 0, 1.55, 2);
    exec(u"UPDATE AtlD37 SET Rk = 'S'"_qs);

    const AgeAdjustSummary sum = applyAgeAdjustment(meeting(), load().events(), defaultAgeMap());
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs, u"Oud"_qs}), (QStringList{u"Koos|25"_qs, u"Jan|15"_qs}));
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Pres"_qs, u"Plek"_qs, u"Rk"_qs}),
              (QStringList{u"1001|2510|1.85|1|S"_qs, u"1002|1510|0.0|0| "_qs}));
    // The senior is not counted as moved, although the map has a row for his age.
    EXPECT_EQ(sum.athletesMoved, 1);
    EXPECT_EQ(sum.entriesMoved, 1);
}

TEST_F(AgeAdjustment, AnEntryNumberWithAFractionIsNoAthletesEntry)
{
    build().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 14);
    // Cut to a whole number this would be 1001, and the entry would move with that athlete. It
    // must stay on 1410 instead.
    exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak) VALUES (1001.5, 1410, 0)"_qs);
    run();
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs}), QStringList{u"1001.5|1410"_qs});
}

TEST_F(AgeAdjustment, ReadsTheMapAsTyped)
{
    // The odd numbers are 15 and the even ones 14.
    for (int i = 1; i <= 4; ++i)
        build().athlete(1, i, u"A"_qs + QString::number(i), u"V"_qs, u"S"_qs, 14 + i % 2);
    build().athlete(1, 5, u"B"_qs, u"V"_qs, u"S"_qs, 25);
    build().athlete(1, 6, u"C"_qs, u"V"_qs, u"S"_qs, 25);
    // The only entry belongs to an athlete of 25, the age that is deleted; the last check expects
    // it to go with him.
    build().entry(1006, 1510);
    build().athlete(1, 7, u"D"_qs, u"V"_qs, u"S"_qs, 12);
    // The last row for an age decides; an empty From is ignored; fractions are cut; To 0 deletes the
    // athletes of that age, with or without entries.
    run({{u"15"_qs, u"16"_qs},
         {u"15"_qs, u"17"_qs},
         {u""_qs, u"30"_qs},
         {u"14.7"_qs, u"13.9"_qs},
         {u"25"_qs, u"0"_qs},
         {u"12"_qs, u"12"_qs}});
    // 15 becomes 17 by its second row, and "14.7" to "13.9" is read as 14 to 13. Both athletes of
    // 25 are gone, and 12 mapped to itself changes nothing.
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs, u"Oud"_qs}),
              (QStringList{u"A1|17"_qs, u"A2|13"_qs, u"A3|17"_qs, u"A4|13"_qs, u"D|12"_qs}));
    EXPECT_TRUE(dump(u"AtlD37"_qs, {u"Nommer"_qs}).isEmpty());
}

TEST_F(AgeAdjustment, AFailureLeavesTheFileUnchanged)
{
    const long long boy = build().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 14);
    // The relay is needed for the failure: an SQLite trigger fires for each updated row, so with
    // AtlD28 empty nothing would be raised.
    build().entry(boy, 1410, 0, 1.55, 1).relay(1, 42, 0, 50.3);
    const QStringList before = dump(u"AtlD37"_qs, {u"Tnom"_qs, u"Pres"_qs}) + dump(u"AtlD30"_qs, {u"Oud"_qs});
    exec(u"CREATE TRIGGER forced BEFORE UPDATE ON AtlD28 BEGIN SELECT RAISE(ABORT, 'forced'); END"_qs);
    EXPECT_THROW(run(), db::Error);
    // Athletes and entries are compared although the relay update failed: all the tables must
    // change in one transaction or not at all.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Tnom"_qs, u"Pres"_qs}) + dump(u"AtlD30"_qs, {u"Oud"_qs}), before);
}
