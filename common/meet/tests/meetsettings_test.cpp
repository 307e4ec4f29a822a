/*
 * Checks how the settings in AtlD00 are read, corrected and written back, and how many lanes an
 * event gets. Loading brings numbers into range, trims some texts, fills empty dates from the day
 * passed in, and falls back to reset values from the first field that fails. Several expectations
 * therefore depend on the order in which the loader reads the fields. Writing applies no such
 * rules, so a value out of range is corrected at the next load.
 */
#include "common/core/dates.h"
#include "common/db/recordset.h"
#include "common/meet/folderpaths.h"
#include "common/meet/meetsettings.h"
#include "common/testing/fixtures.h"

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::meet;

namespace {

// A fixed day, passed to the loader as today, keeps the date expectations the same whenever the
// tests run.
const QDate kToday(2026, 3, 10);

class MeetSettingsTest : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    std::unique_ptr<db::Database> db = folder.open(u"Kvd00.mdb"_qs);
    void set(const QString &field, const QVariant &v)
    {
        // A column name cannot be bound as a parameter, so it is quoted into the statement, while
        // the value is bound and keeps its type.
        db->exec(u"UPDATE AtlD00 SET "_qs + db::quoteName(field) + u" = ?"_qs, {v});
    }
    LoadedSettings load() { return loadMeetSettings(*db, kToday); }
};

} // namespace

TEST_F(MeetSettingsTest, ClampsAndDefaults)
{
    // Out of range does not mean the same for each field. Agp and Aantplk go to the nearer end (9
    // gives 8, 20 gives 15), but MaxGrens returns to 25 from either side (4 and 39), and Hoogte
    // and Plaas return to 0. Metode gives 0 for -1 and 1 for 3. A huge MinGrens of 1e20 gives 5,
    // not MaxGrens as 30 does.
    const struct {
        const char *field;
        QVariant stored;
        int MeetSettings::*member;
        int expected;
    } cases[] = {
        {"MinGrens", 3, &MeetSettings::MinGrens, 5},
        {"MaxGrens", 40, &MeetSettings::MaxGrens, 25},
        {"MinGrens", 30, &MeetSettings::MinGrens, 25}, // 30 > MaxGrens 25: follows MaxGrens
        {"Hoogte", 12, &MeetSettings::Hoogte, 0},
        {"Plaas", 5, &MeetSettings::Plaas, 0},
        {"Agp", 0, &MeetSettings::Agp, 1},
        {"Agp", 9, &MeetSettings::Agp, 8},
        {"Aantplk", 20, &MeetSettings::Aantplk, 15},
        {"Aantplk", QVariant(), &MeetSettings::Aantplk, 1},
        {"Dae", 6, &MeetSettings::Dae, 4},
        {"Metode", 3, &MeetSettings::Metode, 1},
        {"ResFmt", 2, &MeetSettings::ResFmt, 1},
        // Each range's ends are kept and the values just past them are not.
        {"MinGrens", 5, &MeetSettings::MinGrens, 5},
        {"MinGrens", 4, &MeetSettings::MinGrens, 5},
        {"MaxGrens", 38, &MeetSettings::MaxGrens, 38},
        {"MaxGrens", 39, &MeetSettings::MaxGrens, 25},
        {"MaxGrens", 4, &MeetSettings::MaxGrens, 25},
        {"Plaas", 3, &MeetSettings::Plaas, 3},
        {"Plaas", 4, &MeetSettings::Plaas, 0},
        {"Plaas", -1, &MeetSettings::Plaas, 0},
        {"Hoogte", 11, &MeetSettings::Hoogte, 11},
        {"Hoogte", -1, &MeetSettings::Hoogte, 0},
        {"Agp", 1, &MeetSettings::Agp, 1},
        {"Agp", 8, &MeetSettings::Agp, 8},
        {"Aantplk", 15, &MeetSettings::Aantplk, 15},
        {"Aantplk", 16, &MeetSettings::Aantplk, 15},
        {"Dae", 4, &MeetSettings::Dae, 4},
        {"Dae", 5, &MeetSettings::Dae, 4},
        {"Metode", 0, &MeetSettings::Metode, 0},
        {"Metode", -1, &MeetSettings::Metode, 0},
        {"ResFmt", 0, &MeetSettings::ResFmt, 0},
        // Huge stored numbers land outside the ranges instead of overflowing.
        {"MinGrens", 1e20, &MeetSettings::MinGrens, 5},
        {"Agp", 1e12, &MeetSettings::Agp, 8},
        {"ResFmt", -1e15, &MeetSettings::ResFmt, 1},
        {"Metode", 1e300, &MeetSettings::Metode, 1},
    };
    for (const auto &c : cases) {
        // A new file for each case, so that no earlier value remains. The MinGrens case of 30, for
        // example, needs MaxGrens to be 25 and not something a previous case stored.
        test::TempProgramFolder f;
        auto meeting = f.open(u"Kvd00.mdb"_qs);
        meeting->exec(u"UPDATE AtlD00 SET "_qs + db::quoteName(QLatin1String(c.field)) + u" = ?"_qs, {c.stored});
        EXPECT_EQ(loadMeetSettings(*meeting, kToday).settings.*c.member, c.expected) << c.field;
    }
}

TEST_F(MeetSettingsTest, MastersAgesAndTextRules)
{
    set(u"MaxGrens"_qs, 38);
    set(u"MinGrens"_qs, 30);
    set(u"Plek"_qs, u"  Tuks  "_qs);
    set(u"HdElek"_qs, u"H "_qs);
    set(u"TabPnt"_qs, u" P"_qs);
    set(u"Aflos"_qs, u"A "_qs);
    set(u"Nommers"_qs, u" Y "_qs);
    set(u"Opm"_qs, u" Gala  "_qs);
    set(u"Datum"_qs, u"15/03/2020"_qs);
    // MinGrens keeps its 30 here because MaxGrens is 38; with MaxGrens at 25 the same 30 becomes
    // 25.
    const MeetSettings s = load().settings;
    EXPECT_EQ(s.MinGrens, 30);
    EXPECT_EQ(s.Plek, u"Tuks"_qs);
    // The one-letter settings are taken as stored, blanks and all.
    EXPECT_EQ(s.HdElek, u"H "_qs);
    EXPECT_EQ(s.TabPnt, u" P"_qs);
    EXPECT_EQ(s.Aflos, u"A "_qs);
    EXPECT_EQ(s.Nommers, u" Y "_qs);
    // The caption is built from the trimmed texts: ' Gala  ' and '  Tuks  ' leave no stray blanks
    // around the comma and the dash.
    EXPECT_EQ(s.caption(), u"Gala, Tuks - 15/03/2020"_qs);
}

TEST_F(MeetSettingsTest, EmptyDatesTakeTodayAndTheDaysAfter)
{
    set(u"Datum2"_qs, u"11/11/2026"_qs);
    // The dates are filled one by one. Datum3 becomes 12 March 2026, two days after today, and
    // does not follow the stored Datum2.
    const MeetSettings s = load().settings;
    EXPECT_EQ(s.Datum, storedDate(kToday));
    EXPECT_EQ(s.Datum2, u"11/11/2026"_qs);
    EXPECT_EQ(s.Datum3, storedDate(kToday.addDays(2)));
}

TEST_F(MeetSettingsTest, AFailedFieldResetsItAndEveryLaterOne)
{
    set(u"Plek"_qs, u"Tuks"_qs);
    set(u"Nommers"_qs, u"Y"_qs);
    set(u"MinGrens"_qs, u"abc"_qs);
    set(u"Dae"_qs, 3);
    // The text 'abc' makes MinGrens fail. Plek and Nommers are read before it and keep their
    // values; Aantplk, the dates and Dae come later and are reset, so the stored Dae of 3 is lost.
    LoadedSettings l = load();
    EXPECT_FALSE(l.complete);
    EXPECT_EQ(l.settings.Plek, u"Tuks"_qs);
    EXPECT_EQ(l.settings.Nommers, u"Y"_qs);
    EXPECT_EQ(l.settings.MinGrens, 5);
    // An empty Aantplk loads as 1, as the cases above show, so 3 can come from the reset alone.
    EXPECT_EQ(l.settings.Aantplk, 3); // the reset value, not the empty value
    EXPECT_EQ(l.settings.Dae, 1);
    EXPECT_EQ(l.settings.Day4Date, kToday.addDays(3));
    EXPECT_TRUE(l.datesReset());

    // A meeting file of its own that lacks `column`, after `update`.
    const auto loadWithout = [](const QString &column, const QString &update) {
        test::TempProgramFolder f;
        auto meeting = f.open(u"Kvd00.mdb"_qs);
        meeting->exec(u"ALTER TABLE AtlD00 DROP COLUMN "_qs + column);
        meeting->exec(update);
        // Needed between dropping the column and loading, so that the load does not work from a
        // layout that still has the column.
        meeting->forgetLayout();
        return loadMeetSettings(*meeting, kToday);
    };

    // A meeting file without Metode reads every other field.
    l = loadWithout(u"Metode"_qs, u"UPDATE AtlD00 SET Dae = 2, Datum = '01/02/2026'"_qs);
    EXPECT_FALSE(l.complete);
    EXPECT_EQ(l.settings.Dae, 2);
    EXPECT_EQ(l.settings.Datum, u"01/02/2026"_qs);
    EXPECT_EQ(l.settings.Metode, 0);
    EXPECT_FALSE(l.datesReset()); // a failure after the dates leaves them, and Day4Date, alone

    // Without Datum2 the dates reset as a group and everything after too.
    l = loadWithout(u"Datum2"_qs, u"UPDATE AtlD00 SET Dae = 2, Datum = '01/02/2026', Aantplk = 7"_qs);
    // Aantplk is read before the dates, so its 7 stays. Datum was stored correctly but falls back
    // to today because Datum2, in the same group, failed.
    EXPECT_EQ(l.settings.Aantplk, 7);
    EXPECT_EQ(l.settings.Datum, storedDate(kToday));
    EXPECT_EQ(l.settings.Datum3, storedDate(kToday.addDays(2)));
    EXPECT_EQ(l.settings.Dae, 1);
}

TEST_F(MeetSettingsTest, WriteStoresMembersUnchanged)
{
    MeetSettings s = load().settings;
    s.Aantplk = 20; // not clamped on write
    s.Opm = u"Interhoër"_qs;
    db::Recordset rs(*db, db::Query(u"AtlD00"_qs));
    writeMeetSettings(rs, s);
    EXPECT_EQ(test::dumpTable(db->path(), u"AtlD00"_qs, {u"Aantplk"_qs, u"Opm"_qs}).first(), u"20|Interhoër"_qs);
    // The table still holds 20; it is the load that brings it down to 15.
    EXPECT_EQ(load().settings.Aantplk, 15);
}

// Each band of each kind reads its own count, so a mixed-up field shows.
TEST(LaneCounts, ByKindAndDistanceOfTheName)
{
    // The ten counts all differ, so a wrong result also tells which field was read by mistake.
    LaneCounts lanes;
    lanes.B100 = 8, lanes.B200 = 7, lanes.B300 = 6, lanes.B400 = 5, lanes.Bmid = 12;
    lanes.H110 = 4, lanes.H200 = 3, lanes.H300 = 2, lanes.H400 = 1, lanes.Veld = 15;
    // For kind 1 the number in the name picks the band: 1500m falls in the 400 band and a name
    // without a number in the 100 band. In kind 5, 80mH takes H110 but 110mH already takes H200.
    // The relay kinds 3 and 4 use B400 even for 4x100. Kind 10 and numbers outside the known kinds
    // give 100.
    const struct {
        int kind;
        const char *name;
        int lanes;
    } cases[] = {
        {1, "100m", 8},   {1, "200m", 7},    {1, "300m", 6},    {1, "400m", 5},  {1, "1500m", 5}, {1, "Sprint", 8},
        {2, "800m", 12},  {3, "4x100", 5},   {4, "4x400", 5},   {5, "80mH", 4},  {5, "110mH", 3}, {5, "300mH", 2},
        {5, "400mH", 1},  {6, "3000", 12},   {7, "Hoog", 15},   {8, "Paal", 15}, {9, "Stap", 12}, {10, "", 100},
        {0, "100m", 100}, {11, "100m", 100}, {-1, "100m", 100},
    };
    for (const auto &c : cases)
        EXPECT_EQ(laneCount(lanes, eventKind(c.kind), QString::fromLatin1(c.name)), c.lanes) << c.kind << " " << c.name;
    // A count the file leaves empty gives no lanes, for a band of every shape.
    for (int kind : {1, 2, 3, 5, 7})
        EXPECT_EQ(laneCount(LaneCounts{}, eventKind(kind), u"100m"_qs), 0) << kind;
}
