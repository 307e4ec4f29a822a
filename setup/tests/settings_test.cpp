/*
 * Checks the path between the settings page and the meeting file: settingsFromPage turns page
 * values into stored values or a refusal, storeSettings writes them, and loadStoredSettings with
 * pageFromStored brings them back. The mapping and page tests start from a small set of values and
 * need no database. The StoredMeeting tests work on a file in a temporary folder and keep to the
 * order loadRecords, change, storeSettings, because a save compares against the loaded records to
 * tell its own changes from those of others. The last test covers how openMeetData finds and
 * checks the file.
 */
#include "common/core/dates.h"
#include "common/db/meetingfile.h"
#include "common/db/recordset.h"
#include "setup/domain/meetingdata.h"
#include "setup/domain/settingspage.h"
#include "common/testing/fixtures.h"
#include "common/testing/printto.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::setup;

namespace {

// A fixed day for pageFromStored, so that fallbacks to the current day give the same result
// whenever the tests run.
const QDate kToday(2026, 3, 10);

/// A page as a user would leave it: one day, 5 March 2026, three groups, five places.
SettingsPageValues page()
{
    SettingsPageValues p;
    p.plek = u"Tuks"_qs;
    p.opm = u"Interhoër"_qs;
    // The four rows get the same valid day, so a test can raise daysEntry without being refused
    // for a row it did not set.
    for (DateRow &row : p.dates)
        row = {5, 3, 2026};
    p.atItems = u"4"_qs;
    // Eight lies within the range of the track boxes and of the two wider ones, so it is stored
    // unchanged where a test does not replace it.
    p.lanes.fill(u"8"_qs);
    p.reportGroupCount = 1;
    p.groupMin = {u"5"_qs};
    p.groupMax = {u"25"_qs};
    p.scoringPlaceCount = 5;
    p.points = {u"7"_qs, u"4"_qs, u"3"_qs, u"2"_qs, u"1"_qs};
    return p;
}

// Maps a page that is meant to be valid. EXPECT_EQ is needed because ASSERT_EQ cannot be used in a
// function that returns a value; after a refusal the test therefore goes on with whatever values
// came back.
SettingsToStore accepted(const SettingsPageValues &p, const QDate &day4 = {})
{
    const SaveCheck c = settingsFromPage(p, day4);
    EXPECT_EQ(c.refusal, SaveRefusal::None);
    return c.values;
}

// folder is declared before meeting, so it is built first and destroyed last; the database object
// is gone before the folder it lies in.
class StoredMeeting : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    std::unique_ptr<db::Database> meeting = openMeetData(folder.path());
    // Goes by the file's path and not through the open meeting object. Each row comes back as one
    // string with its fields joined by a bar, and a null field as <null>.
    QStringList dump(const char *table, const QStringList &fields)
    {
        return test::dumpTable(meeting->path(), QLatin1String(table), fields);
    }
};

} // namespace

// Long text is cut and not refused: Plek keeps 20 characters, so Stadium ends as Stad, and Opm
// keeps 30 of the 40 typed. The remaining checks are on fields that page() does not set; an
// invalid QVariant there ends up as null in the file.
TEST(SaveMapping, TextLengthsAndForcedFields)
{
    SettingsPageValues p = page();
    p.plek = u"Loftus Versfeld Stadium Pretoria"_qs; // 32 characters
    p.opm = QString(40, u'x');
    const meet::MeetSettings s = accepted(p).settings;
    EXPECT_EQ(s.Plek, u"Loftus Versfeld Stad"_qs);
    EXPECT_EQ(s.Opm, QString(30, u'x'));
    EXPECT_EQ(s.Aflos, u"A"_qs);
    EXPECT_EQ(s.Tabel, 1);
    EXPECT_FALSE(s.SItems.isValid());
    EXPECT_FALSE(s.MItems.isValid());
    EXPECT_EQ(s.GItems, 0);
}

TEST(SaveMapping, ListEntriesToStoredValues)
{
    const struct {
        int entry;
        const char16_t *tabPnt;
    } tabPnt[] = {{0, u"T"}, {1, u"P"}, {2, u"A"}, {3, u"N"}};
    for (const auto &c : tabPnt) {
        SettingsPageValues p = page();
        p.tabPntEntry = c.entry;
        EXPECT_EQ(accepted(p).settings.TabPnt, QString::fromUtf16(c.tabPnt));
    }
    SettingsPageValues p = page();
    p.nommersEntry = 1;
    p.handTiming = true;
    p.recordsUpdate = true;
    p.asaFormat = true;
    // Entries count from age code 5, so entry 9 is stored as 14 and entry 33, the last of the 34,
    // as 38.
    p.minEntry = 9;
    p.maxEntry = 33;
    p.bpEntry = 1;
    p.plaasEntry = 3;
    p.hoogteEntry = 11;
    p.atItems = u" 5.5 "_qs;
    meet::MeetSettings s = accepted(p).settings;
    EXPECT_EQ(s.Nommers, u"Y"_qs);
    EXPECT_EQ(s.HdElek, u"H"_qs);
    // Geslag carries the choice made in recordsUpdate. ResFmt on the next line runs the other way
    // round: 0 when asaFormat is set, 1 when it is not.
    EXPECT_EQ(s.Geslag, 1);
    EXPECT_EQ(s.ResFmt, 0);
    EXPECT_EQ(s.MinGrens, 14);
    EXPECT_EQ(s.MaxGrens, 38);
    EXPECT_EQ(s.Metode, 1);
    EXPECT_EQ(s.Plaas, 3);
    EXPECT_EQ(s.Hoogte, 11);
    EXPECT_EQ(s.AtItems, 5.5);

    // The opposite choices. Numbers, timing and result format stay at the defaults of
    // SettingsPageValues, so the checks below pin those defaults too.
    p = page();
    p.recordsUpdate = false;
    s = accepted(p).settings;
    EXPECT_EQ(s.Nommers, u"N"_qs);
    EXPECT_EQ(s.HdElek, u"E"_qs);
    EXPECT_EQ(s.Geslag, 0);
    EXPECT_EQ(s.ResFmt, 1);
}

// A count outside its range moves to the nearest end: 20 in box 0 gives 12, 5 in box 8 gives 8, 30
// in box 9 gives 25. Text without a number gives the lower end, a leading number is taken from 10
// lanes, and 8.6 is rounded to 9.
TEST(SaveMapping, LaneCountsAreClampedToTheirRanges)
{
    const struct {
        int box;
        const char16_t *typed;
        double stored;
    } cases[] = {
        {0, u"20", 12}, {1, u"2", 4}, {2, u"abc", 4}, {3, u"10 lanes", 10}, {4, u"8.6", 9}, {7, u"12", 12},
        {8, u"20", 16}, {8, u"5", 8}, {8, u"", 8},    {9, u"30", 25},       {9, u"", 4},    {9, u"25", 25},
    };
    for (const auto &c : cases) {
        SettingsPageValues p = page();
        p.lanes[size_t(c.box)] = QString::fromUtf16(c.typed);
        const meet::LaneCounts l = accepted(p).lanes;
        // Must keep the order of kLaneFields, since c.box indexes this array, the page's lanes and
        // the field name in the message.
        const QVariant values[] = {l.B100, l.B200, l.B300, l.B400, l.H110, l.H200, l.H300, l.H400, l.Bmid, l.Veld};
        EXPECT_EQ(values[c.box].toDouble(), c.stored)
            << QString(kLaneFields[size_t(c.box)]).toStdString() << " " << QString::fromUtf16(c.typed).toStdString();
    }
}

TEST(SaveMapping, ReportGroupsAndPlacePoints)
{
    SettingsPageValues p = page();
    p.reportGroupCount = 3;
    // Three of these four rows count. 14 to 12 becomes 14 to 14, as the upper bound may not lie
    // under the lower one; 3 to 30 is drawn in to 5 to 25; two empty boxes give 5 to 5.
    p.groupMin = {u"14"_qs, u"3"_qs, u""_qs, u"9"_qs};
    p.groupMax = {u"12"_qs, u"30"_qs, u""_qs, u"9"_qs};
    // Sixteen places are cut to 14. The boxes hold 20, 19 and so on down, so the fourteenth and
    // last value stored is 20 - 13 = 7.
    p.scoringPlaceCount = 16;
    p.points.clear();
    for (int k = 0; k < kPointRows; ++k)
        p.points << QString::number(20 - k);
    SettingsToStore v = accepted(p);
    EXPECT_EQ(v.groups, (meet::ReportGroups{{14, 14}, {5, 25}, {5, 5}}));
    EXPECT_EQ(v.settings.Agp, 3);
    EXPECT_EQ(v.settings.Aantplk, 14);
    ASSERT_EQ(v.points.size(), 14);
    EXPECT_EQ(v.points.first(), 20);
    EXPECT_EQ(v.points.last(), 7);

    // No group chosen: the first group spans the meeting's ages.
    p.reportGroupCount = 0;
    p.minEntry = 9; // 14 years
    p.maxEntry = 25; // masters: beyond the report codes
    p.scoringPlaceCount = 1;
    v = accepted(p);
    // Entry 25 is age code 30, which is cut to 25. Agp is stored as 1 although no group was
    // chosen, and the single scoring place is raised to three.
    EXPECT_EQ(v.groups, (meet::ReportGroups{{14, 25}}));
    EXPECT_EQ(v.settings.Agp, 1);
    EXPECT_EQ(v.points.size(), 3);
}

// Datum2 and Datum3 repeat the first day when the meeting is too short for them. Day4Date has its
// own rule: the first day with one or three days, the fourth row's date with two or four.
TEST(SaveMapping, DatesByNumberOfDays)
{
    SettingsPageValues p = page();
    p.dates = {DateRow{5, 3, 2016}, DateRow{6, 3, 2016}, DateRow{7, 3, 2016}, DateRow{8, 3, 2016}};
    const struct {
        int days;
        const char16_t *datum2, *datum3;
        QDate day4;
    } cases[] = {
        {1, u"05/03/2016", u"05/03/2016", QDate(2016, 3, 5)},
        {2, u"06/03/2016", u"05/03/2016", QDate(2016, 3, 8)},
        {3, u"06/03/2016", u"07/03/2016", QDate(2016, 3, 5)},
        {4, u"06/03/2016", u"07/03/2016", QDate(2016, 3, 8)},
    };
    for (const auto &c : cases) {
        p.daysEntry = c.days - 1;
        const meet::MeetSettings s = accepted(p).settings;
        EXPECT_EQ(s.Dae, c.days);
        EXPECT_EQ(s.Datum, u"05/03/2016"_qs) << c.days;
        EXPECT_EQ(s.Datum2, QString::fromUtf16(c.datum2)) << c.days;
        EXPECT_EQ(s.Datum3, QString::fromUtf16(c.datum3)) << c.days;
        EXPECT_EQ(s.Day4Date, c.day4) << c.days;
    }
}

TEST(SaveMapping, ImpossibleDatesAndNonNumbersAreRefused)
{
    SettingsPageValues p = page();
    // Entry 2 means three days, so row 2 is in use and its 31 February is refused; dateRow reports
    // the row counted from 0.
    p.daysEntry = 2;
    p.dates[2] = {31, 2, 2026};
    SaveCheck c = settingsFromPage(p, {});
    EXPECT_EQ(c.refusal, SaveRefusal::InvalidDate);
    EXPECT_EQ(c.dateRow, 2);

    // A hidden row does not count; a hidden fourth row keeps the remembered fourth day.
    p.daysEntry = 1;
    EXPECT_EQ(accepted(p, QDate(2026, 3, 9)).settings.Datum3, u"05/03/2026"_qs);
    p.dates[3] = {30, 2, 2026};
    // With two days the fourth row's date would be stored, but 30 February is no date, so the day
    // passed as second argument stands.
    EXPECT_EQ(accepted(p, QDate(2026, 3, 9)).settings.Day4Date, QDate(2026, 3, 9));
    p.dates[0] = {29, 2, 2028}; // a leap day is a day
    EXPECT_EQ(accepted(p).settings.Datum, u"29/02/2028"_qs);

    // The events limit is not clamped as a lane count is: 4x, -5 and 100 are refused for the same
    // reason as plain text.
    for (const char16_t *typed : {u"", u"abc", u"4x", u"  ", u"-5", u"99999999999", u"100"}) {
        p = page();
        p.atItems = QString::fromUtf16(typed);
        EXPECT_EQ(settingsFromPage(p, {}).refusal, SaveRefusal::AtItemsNotNumber)
            << QString::fromUtf16(typed).toStdString();
    }
}

TEST(PageFill, StoredValuesToListEntries)
{
    StoredSettings stored;
    meet::MeetSettings &s = stored.meet.settings;
    const struct {
        const char16_t *tabPnt;
        // An empty or unknown TabPnt falls back to entry 0, the entry for T.
        int entry;
    } tabPnt[] = {{u"N", 3}, {u"A", 2}, {u"T", 0}, {u"", 0}, {u"X", 0}, {u"P", 1}};
    for (const auto &c : tabPnt) {
        s.TabPnt = QString::fromUtf16(c.tabPnt);
        EXPECT_EQ(pageFromStored(stored, {}, kToday).tabPntEntry, c.entry);
    }
    // J is read as yes as well, though a save writes Y.
    for (const auto &[nommers, entry] : {std::pair{u"Y", 1}, {u"J", 1}, {u"N", 0}}) {
        s.Nommers = QString::fromUtf16(nommers);
        EXPECT_EQ(pageFromStored(stored, {}, kToday).nommersEntry, entry);
    }
    s.HdElek = u"H"_qs;
    EXPECT_TRUE(pageFromStored(stored, {}, kToday).handTiming);
    s.HdElek = u"E"_qs;
    EXPECT_FALSE(pageFromStored(stored, {}, kToday).handTiming);
    // The count is brought within 3 and 14. ControlPage::fill uses it minus one as an array index,
    // so a zero must not get through.
    for (const auto &[aantplk, places] : {std::pair{1, 3}, {15, 14}, {16, 14}, {7, 7}}) {
        s.Aantplk = aantplk;
        EXPECT_EQ(pageFromStored(stored, {}, kToday).scoringPlaceCount, places);
    }
    for (const auto &[dae, entry] : {std::pair{0, 0}, {4, 3}, {6, 0}}) {
        s.Dae = dae;
        EXPECT_EQ(pageFromStored(stored, {}, kToday).daysEntry, entry);
    }
    s.Geslag = 1;
    s.ResFmt = 0;
    s.AtItems = 4.5;
    const SettingsPageValues p = pageFromStored(stored, {}, kToday);
    EXPECT_TRUE(p.recordsUpdate);
    EXPECT_TRUE(p.asaFormat);
    EXPECT_EQ(p.atItems, u"4.5"_qs);
}

TEST(PageFill, DatesShowTheirOwnYear)
{
    StoredSettings stored;
    stored.meet.settings.Datum = u"15/03/2024"_qs; // two years back
    stored.meet.settings.Datum2 = u" 3/16/2020"_qs; // the old English form, month first
    stored.meet.settings.Datum3 = u"nonsense"_qs;
    const SettingsPageValues p = pageFromStored(stored, {}, kToday);
    EXPECT_EQ(p.dates[0].day, 15);
    EXPECT_EQ(p.dates[0].year, 2024);
    EXPECT_EQ(p.dates[1].date(), QDate(2020, 3, 16));
    // Unreadable text shows the day passed in. With no fourth day remembered, the fourth row shows
    // three days later, here 13 March 2026.
    EXPECT_EQ(p.dates[2].date(), kToday);
    EXPECT_EQ(p.dates[3].date(), kToday.addDays(3)); // no fourth day remembered yet
    EXPECT_EQ(pageFromStored(stored, QDate(2026, 5, 1), kToday).dates[3].date(), QDate(2026, 5, 1));

    // The list runs from two years back to three ahead. A stored year outside that span is added
    // in its sorted place, and one inside it is not repeated.
    EXPECT_EQ(yearList(2026, 2026), (QList<int>{2024, 2025, 2026, 2027, 2028, 2029}));
    EXPECT_EQ(yearList(2026, 2020), (QList<int>{2020, 2024, 2025, 2026, 2027, 2028, 2029}));
    EXPECT_EQ(yearList(2026, 2031), (QList<int>{2024, 2025, 2026, 2027, 2028, 2029, 2031}));
}

TEST_F(StoredMeeting, SaveLandsInAllFourTablesAndReadsBack)
{
    SettingsPageValues p = page();
    p.daysEntry = 1;
    p.dates[1] = {6, 3, 2026};
    p.reportGroupCount = 2;
    p.groupMin = {u"5"_qs, u"14"_qs};
    p.groupMax = {u"13"_qs, u"19"_qs};
    p.scoringPlaceCount = 3;
    p.points = {u"5"_qs, u"3"_qs, u"1"_qs};
    p.lanes[8] = u"14"_qs;
    EXPECT_TRUE(storeSettings(*meeting, accepted(p), loadRecords(*meeting)).saved);

    EXPECT_EQ(dump("AtlD00",
                   {u"Plek"_qs, u"Opm"_qs, u"Datum"_qs, u"Datum2"_qs, u"Datum3"_qs, u"Dae"_qs, u"Agp"_qs, u"aantplk"_qs,
                    u"Aflos"_qs, u"SItems"_qs}),
              QStringList{u"Tuks|Interhoër|05/03/2026|06/03/2026|05/03/2026|2|2|3|A|<null>"_qs});
    EXPECT_EQ(dump("AtlD95", {u"B100"_qs, u"Bmid"_qs, u"Veld"_qs}), QStringList{u"8|14|8"_qs});
    EXPECT_EQ(dump("AtlD14", {u"Onder"_qs, u"Bo"_qs}), (QStringList{u"5.0|13.0"_qs, u"14.0|19.0"_qs}));
    EXPECT_EQ(dump("AtlD15", {u"Punt"_qs}), (QStringList{u"5.0"_qs, u"3.0"_qs, u"1.0"_qs}));

    // Exactly two groups and three points must come back; rows left over from before the save
    // would show here as extra entries.
    const SettingsPageValues back = pageFromStored(loadStoredSettings(*meeting, kToday), {}, kToday);
    EXPECT_EQ(back.plek, p.plek);
    EXPECT_EQ(back.dates[1].date(), QDate(2026, 3, 6));
    EXPECT_EQ(back.groupMax, (QStringList{u"13"_qs, u"19"_qs}));
    EXPECT_EQ(back.points, p.points);
    EXPECT_EQ(back.lanes[8], u"14"_qs);
}

TEST_F(StoredMeeting, AFailedSaveWritesNothing)
{
    const QStringList before = dump("AtlD00", {u"Plek"_qs, u"Datum"_qs});
    const QStringList pointsBefore = dump("AtlD15", {u"Punt"_qs});
    // Has to be loaded while AtlD95 still has its row, so that the save itself is what meets the
    // missing record.
    const LoadedRecords loaded = loadRecords(*meeting);
    meeting->exec(u"DELETE FROM AtlD95"_qs); // the lanes record is gone: the save cannot finish
    EXPECT_THROW(storeSettings(*meeting, accepted(page()), loaded), db::Error);
    EXPECT_EQ(dump("AtlD00", {u"Plek"_qs, u"Datum"_qs}), before);
    EXPECT_EQ(dump("AtlD15", {u"Punt"_qs}), pointsBefore);
}

TEST_F(StoredMeeting, ASaveWritesOnlyWhatChangedAndAsksAboutOthersChanges)
{
    // Puts page() into the file first, so that in the next save Opm is the one field in which the
    // page differs from loaded.
    storeSettings(*meeting, accepted(page()), loadRecords(*meeting));
    const LoadedRecords loaded = loadRecords(*meeting);
    // Another program corrects the venue, a lane count and the place points meanwhile.
    auto other = db::Database::open(meeting->path());
    other->exec(u"UPDATE AtlD00 SET Plek = 'Loftus'"_qs);
    other->exec(u"UPDATE AtlD95 SET B200 = 6"_qs);
    other->exec(u"UPDATE AtlD15 SET Punt = 9 WHERE Punt = 7"_qs);

    // This page still says Tuks, 8 lanes and 7 points. Those equal the loaded values, so they must
    // not undo what the other program wrote.
    SettingsPageValues p = page();
    p.opm = u"Atletiekdag"_qs;
    StoreOutcome out = storeSettings(*meeting, accepted(p), loaded);
    EXPECT_TRUE(out.saved);
    EXPECT_EQ(dump("AtlD00", {u"Plek"_qs, u"Opm"_qs}), QStringList{u"Loftus|Atletiekdag"_qs});
    EXPECT_EQ(dump("AtlD95", {u"B200"_qs}), QStringList{u"6"_qs});
    EXPECT_EQ(dump("AtlD15", {u"Punt"_qs}).first(), u"9.0"_qs);

    // Both changed the venue and a lane: nothing is written until the user chooses.
    const LoadedRecords before = loadRecords(*meeting);
    other->exec(u"UPDATE AtlD00 SET Plek = 'Kings Park'"_qs);
    other->exec(u"UPDATE AtlD95 SET B100 = 6"_qs);
    p.plek = u"Tuks"_qs;
    p.opm = u"Sportdag"_qs;
    p.lanes[0] = u"10"_qs;
    // Measured against before, the page also differs in B200 and the first place's points, but the
    // other side left those alone. Plek and B100 changed on both sides, hence two conflicts.
    out = storeSettings(*meeting, accepted(p), before);
    EXPECT_FALSE(out.saved);
    ASSERT_EQ(out.conflicts.size(), 2u);
    EXPECT_EQ(out.tables, (QStringList{u"AtlD00"_qs, u"AtlD95"_qs}));
    EXPECT_EQ(out.conflicts[0].onFile, u"Kings Park"_qs);
    EXPECT_EQ(out.conflicts[0].ours, u"Tuks"_qs);
    EXPECT_EQ(dump("AtlD00", {u"Plek"_qs, u"Opm"_qs}), QStringList{u"Kings Park|Atletiekdag"_qs});

    // KeepTheirs leaves the disputed fields as they are on file and still writes the undisputed
    // Opm.
    storeSettings(*meeting, accepted(p), before, db::OnConflict::KeepTheirs);
    EXPECT_EQ(dump("AtlD00", {u"Plek"_qs, u"Opm"_qs}), QStringList{u"Kings Park|Sportdag"_qs});
    EXPECT_EQ(dump("AtlD95", {u"B100"_qs}), QStringList{u"6"_qs});
    // before is passed again unchanged, so Plek and B100 still count as changed on both sides;
    // this time the page wins.
    storeSettings(*meeting, accepted(p), before, db::OnConflict::Overwrite);
    EXPECT_EQ(dump("AtlD00", {u"Plek"_qs}), QStringList{u"Tuks"_qs});
    EXPECT_EQ(dump("AtlD95", {u"B100"_qs}), QStringList{u"10"_qs});
}

TEST(MeetData, OpenedThroughThePointerAndChecked)
{
    test::TempProgramFolder folder;
    // The meeting gets a folder and a name of its own, so openMeetData has to follow the pointer
    // to reach it.
    QDir(folder.path()).mkdir(u"gala"_qs);
    QFile::copy(folder.file(u"KvdNew.mdb"_qs), folder.path() + u"gala/Gala.mdb"_qs);
    {
        auto programs = folder.open(u"Kvd03.mdb"_qs);
        db::writeMeetingFilePointer(*programs, folder.path() + u"gala"_qs, u"Gala.mdb"_qs);
    }
    EXPECT_TRUE(openMeetData(folder.path())->path().endsWith(u"gala/Gala.mdb"_qs));

    auto gala = db::Database::open(folder.path() + u"gala/Gala.mdb"_qs);
    gala->exec(u"DROP TABLE AtlD14"_qs);
    try {
        // The file itself opens, but a table is gone: the error must say which one. FAIL is
        // reached when no exception comes.
        openMeetData(folder.path());
        FAIL() << "AtlD14 is missing";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::TableMissing);
        EXPECT_EQ(e.table(), u"AtlD14"_qs);
    }

    QFile::remove(folder.path() + u"gala/Gala.mdb"_qs);
    EXPECT_THROW(openMeetData(folder.path()), db::Error);
    EXPECT_FALSE(QFile::exists(folder.path() + u"gala/Gala.mdb"_qs)); // never created by opening
}
