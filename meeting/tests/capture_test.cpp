#include "meeting/tests/fixture.h"

#include "common/core/ages.h"
#include "common/core/athlete.h"
#include "common/core/numbers.h"
#include "meeting/domain/gridorder.h"
#include "common/db/meetingfile.h"

#include <QFile>

#include <cmath>

namespace dovrin::meeting::testing {
namespace {

using Status = WriteResult::Status;

// The letter of an age group on papers and names: boys and girls under the senior age, men and women from it.
TEST(GenderLetter, FollowsTheSeniorAgeInEachLanguage)
{
    const struct {
        const char16_t *sm;
        int age;
        const char16_t *af, *en;
    } cases[] = {
        {u"S", kSeniorAge - 1, u"S", u"B"}, {u"S", kSeniorAge, u"M", u"M"}, {u"M", kSeniorAge - 1, u"D", u"G"},
        {u"M", kSeniorAge, u"V", u"W"},     {u"M", 35, u"V", u"W"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.age);
        EXPECT_EQ(genderLetter(QString::fromUtf16(c.sm), c.age, Language::Afrikaans), QString::fromUtf16(c.af));
        EXPECT_EQ(genderLetter(QString::fromUtf16(c.sm), c.age, Language::English), QString::fromUtf16(c.en));
    }
}

TEST_F(CaptureTest, OpensTheMeetingAndListsItsItems)
{
    CaptureSession &s = open();
    EXPECT_EQ(s.data.settings.caption(), u"Skole, Noord - 05/03/2024");
    EXPECT_EQ(s.data.PlacePoints[1], 5);
    EXPECT_EQ(s.data.PlacePoints[4], 0);
    ASSERT_EQ(s.items.size(), 4u);
    EXPECT_EQ(s.items[0].number, u"1");
    EXPECT_EQ(s.items[0].Verw, m_100m);
    EXPECT_EQ(genderLetter(s.items[0].Ges, s.items[0].Oud, Language::Afrikaans), u"S");
    EXPECT_EQ(s.activeRecordSets, 2);
    EXPECT_EQ(s.currentItemRow, 1);
    EXPECT_EQ(s.teams.size(), 2u);
    EXPECT_EQ(s.findItemByNumber(u"3"_qs), 3);
    EXPECT_EQ(s.itemDocumentName(Language::Afrikaans), u"1-S14-100m-Finaal");
    // The shot put's document takes the short name of the form's language.
    s.loadItemForCapture(4);
    EXPECT_EQ(s.itemDocumentName(Language::Afrikaans), u"4-S14-GS-Finaal");
    EXPECT_EQ(s.itemDocumentName(Language::English), u"4-B14-SP-Final");
    EXPECT_FALSE(s.findItemByNumber(u"9"_qs));
}

TEST_F(CaptureTest, AHeatItemIsNamedUitdunInItsHeadingAndResultSheet)
{
    {
        test::MeetingBuilder b(*m_meeting);
        b.item(5, m_100m, 4);
        b.commit();
    }
    CaptureSession &s = open();
    s.loadItemForCapture(5);
    EXPECT_EQ(levelCaption(levelOf(s.currentItem()->UVlak), Language::Afrikaans), u"Uitdun");
    EXPECT_EQ(s.itemDocumentName(Language::Afrikaans), u"5-S14-100m-Uitdun");
    EXPECT_EQ(s.itemDocumentName(Language::English), u"5-B14-100m-Heat");
}

TEST_F(CaptureTest, AMissingMeetingFileIsReportedAndNothingElseOpens)
{
    auto progs = m_folder.open(u"Kvd03.mdb"_qs);
    db::writeMeetingFilePointer(*progs, m_folder.path() + u"elsewhere/"_qs, u"Gone.mdb"_qs);
    EXPECT_FALSE(m_session.open(m_folder.path()));
    ASSERT_FALSE(m_session.data.problems().empty());
    EXPECT_EQ(m_session.data.problems().front().file, DataFile::Meeting);
    EXPECT_TRUE(m_session.data.problems().front().error.file().endsWith(u"Gone.mdb"));
    EXPECT_FALSE(m_session.data.hasMeeting());
}

TEST_F(CaptureTest, AMeetingFileWithoutItsTablesIsRefused)
{
    m_meeting->exec(u"DROP TABLE AtlD37"_qs);
    EXPECT_FALSE(m_session.open(m_folder.path()));
    EXPECT_EQ(m_session.data.problems().front().error.kind(), db::ErrorKind::TableMissing);
    EXPECT_EQ(m_session.data.problems().front().error.table(), u"AtlD37");
}

// An item shows the records of the first seven active sets in stored order: an inactive one is passed
// over, an eighth active one left off.
TEST_F(CaptureTest, AnItemShowsTheRecordsOfTheFirstSevenActiveSets)
{
    {
        test::MeetingBuilder b(*m_meeting);
        b.recordSet(3, u"Off"_qs, u"O"_qs, false).record(3, m_100m, 10.5, u"Gone"_qs);
        for (int set = 4; set <= 9; ++set)
            b.recordSet(set, u"Set %1"_qs.arg(set), u"S%1"_qs.arg(set)).record(set, m_100m, 11 + set / 10.0, u"X"_qs);
        b.commit();
    }
    CaptureSession &s = open();
    EXPECT_EQ(s.activeRecordSets, 7);
    QStringList shown;
    for (const ItemRecord &r : s.itemRecords(Language::English))
        shown << r.Naam + u' ' + r.shown;
    EXPECT_EQ(shown,
              (QStringList{u"Meet 11.50"_qs, u"Province 11.00"_qs, u"Set 4 11.40"_qs, u"Set 5 11.50"_qs,
                           u"Set 6 11.60"_qs, u"Set 7 11.70"_qs, u"Set 8 11.80"_qs}));
}

// A damaged table of the programs' file or of the folder paths is named with its file; the meeting file
// still opens (the base file when the pointer cannot be read).
TEST_F(CaptureTest, ADamagedTableOfTheProgramIsNamedAndTheMeetingStillOpens)
{
    m_meeting.reset();
    const struct {
        const char16_t *file, *table;
        DataFile named;
    } cases[] = {
        {u"Kvd03.mdb", u"Prog", DataFile::Programs},
        {u"Kvd07.mdb", u"Paths", DataFile::Paths},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.table).toStdString());
        test::TempProgramFolder folder;
        ASSERT_TRUE(test::zeroRootPage(folder.file(QString::fromUtf16(c.file)), QString::fromUtf16(c.table)));
        CaptureSession s;
        EXPECT_TRUE(s.open(folder.path()));
        ASSERT_EQ(s.data.problems().size(), 1u);
        EXPECT_EQ(s.data.problems().front().file, c.named);
        EXPECT_TRUE(s.data.problems().front().error.file().endsWith(QString::fromUtf16(c.file)))
            << s.data.problems().front().error.file().toStdString();
        EXPECT_EQ(s.data.activeDataPath(), folder.file(u"Kvd00.mdb"_qs));
    }
}

// A file made before the round index, with another file of the program damaged: the start writes
// nothing into the meeting file, as the message about the damage says.
TEST_F(CaptureTest, ADamagedCatalogueIsFoundBeforeAnythingIsWrittenToTheMeetingFile)
{
    m_meeting->exec(u"DROP INDEX IF EXISTS AtlD37_round"_qs);
    m_meeting.reset();
    const QString catalogue = m_folder.file(u"Kvd11.mdb"_qs);
    const QStringList root =
        test::queryRows(catalogue, u"SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = 'AtlD10'"_qs);
    const QStringList pageSize = test::queryRows(catalogue, u"PRAGMA page_size"_qs);
    ASSERT_EQ(root.size(), 1);
    ASSERT_EQ(pageSize.size(), 1);
    {
        QFile f(catalogue);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek((root.front().toLongLong() - 1) * pageSize.front().toLongLong()));
        f.write(QByteArray(pageSize.front().toInt(), '\0'));
    }
    const QString meeting = m_folder.file(u"Kvd00.mdb"_qs);
    const QByteArray before = test::fileDigest(meeting);
    m_session.open(m_folder.path());
    ASSERT_FALSE(m_session.data.problems().empty());
    EXPECT_EQ(m_session.data.problems().front().file, DataFile::Catalogue);
    EXPECT_EQ(test::fileDigest(meeting), before) << "the meeting file was written";

    // Once every file reads, the index is made.
    test::TempProgramFolder whole;
    whole.open(u"Kvd00.mdb"_qs)->exec(u"DROP INDEX IF EXISTS AtlD37_round"_qs);
    CaptureSession again;
    ASSERT_TRUE(again.open(whole.path()));
    EXPECT_EQ(test::queryRows(whole.file(u"Kvd00.mdb"_qs),
                              u"SELECT count(*) FROM sqlite_master WHERE name = 'AtlD37_round'"_qs),
              QStringList{u"1"_qs});
}

TEST_F(CaptureTest, LoadingSplitsStoredResultsFromAvailableAthletes)
{
    enter(1001, m_longJump, 1, 1);
    enter(1002, m_longJump, 1, 2);
    enter(2001, m_longJump, 1, 3);
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 6.1, Plek = 1 WHERE Nommer = 2001"_qs);
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 0.3 WHERE Nommer = 1002"_qs);
    CaptureSession &s = open();
    s.loadItemForCapture(2);
    EXPECT_EQ(s.itemType, EventKind::Jumps);
    EXPECT_TRUE(s.showsWindColumn());
    ASSERT_EQ(int(s.entrants.size()), 2);
    EXPECT_EQ(entryText(s, 0, EntrantText::Athlete), u"Carl, Cronje (3)");
    EXPECT_EQ(entryText(s, 0, EntrantText::Performance), u"6.10");
    EXPECT_EQ(entryText(s, 1, EntrantText::Performance), u"DNF");
    EXPECT_EQ(entryText(s, 1, EntrantText::Value), u"0.3");
    ASSERT_EQ(int(s.available.size()), 1);
    EXPECT_EQ(availableText(s, 0, EntrantText::Number), u"1001");
    EXPECT_EQ(int(s.results.size()), 2);
}

// An older writer kept IAAF points apart from the table points: each column shows and stays as on file.
TEST_F(CaptureTest, StoredPointsShowInTheirOwnColumnsAndAnUnchangedSaveKeepsThem)
{
    enter(1001, m_100m, 1, 3);
    enter(2001, m_100m, 1, 4);
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 12.0, Plek = 1, Pnt = 5, Tpnt = 650, Tvw = 700 WHERE Nommer = 1001"_qs);
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 12.4, Plek = 2, Pnt = 3, Tpnt = 610, Tvw = 590 WHERE Nommer = 2001"_qs);
    CaptureSession &s = open();
    ASSERT_EQ(int(s.entrants.size()), 2);
    const struct {
        const char16_t *table, *iaaf, *place;
    } shown[] = {{u"650", u"700", u"5"}, {u"610", u"590", u"3"}};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(entryText(s, i, EntrantText::TablePoints), QString::fromUtf16(shown[i].table)) << i;
        EXPECT_EQ(entryText(s, i, EntrantText::CurvePoints), QString::fromUtf16(shown[i].iaaf)) << i;
        EXPECT_EQ(entryText(s, i, EntrantText::PlacePoints), QString::fromUtf16(shown[i].place)) << i;
    }
    ASSERT_TRUE(s.saveItemResults().ok());
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tpnt"_qs, u"Tvw"_qs}),
              (QStringList{u"1001|650.0|700.0"_qs, u"2001|610.0|590.0"_qs}));
}

// The load sorts a round's rows itself: in the engine's order, Null heats first, whole and decimal
// numbers alike by value, ties by place, a field item's longest first.
TEST_F(CaptureTest, StoredResultsLoadInTheOrderTheEngineSortsThem)
{
    struct Row {
        long long athlete;
        QVariant heat, performance;
        int place;
    };
    const struct {
        int item, event;
        std::vector<Row> rows;
        std::vector<long long> shown;
    } cases[] = {
        {1,
         m_100m,
         {{1001, 1, 12.5, 2}, {1002, QVariant(), 12.9, 0}, {2001, 1, 12, 3}, {2002, 1.0, 12.0, 1}},
         {1002, 2002, 2001, 1001}},
        {2,
         m_longJump,
         {{1001, 1, 6.5, 0}, {1002, 1, 7, 0}, {2001, 1, 7.0, 2}, {2002, 1, 6.5, 1}},
         {1002, 2001, 1001, 2002}},
    };
    for (const auto &c : cases) {
        for (const Row &r : c.rows)
            m_meeting->exec(
                u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek) VALUES (?, ?, 0, ?, 1, ?, ?)"_qs,
                {r.athlete, c.event, r.heat, r.performance, r.place});
        const QStringList engine =
            test::queryRows(m_folder.file(u"Kvd00.mdb"_qs),
                            u"SELECT Nommer FROM AtlD37 WHERE Tnom = %1 ORDER BY Been COLLATE NOCASE, "
                            "Pres COLLATE NOCASE %2, Plek COLLATE NOCASE, rowid"_qs.arg(c.event)
                                .arg(c.event == m_longJump ? u"DESC"_qs : QString()));
        CaptureSession &s = m_session.items.empty() ? open() : m_session;
        s.loadItemForCapture(c.item);
        QStringList loaded, expected;
        for (const Entrant &e : s.entrants)
            loaded << QString::number(e.number);
        for (long long n : c.shown)
            expected << QString::number(n);
        EXPECT_EQ(loaded, expected) << c.item;
        EXPECT_EQ(engine, expected) << c.item;
    }
}

TEST_F(CaptureTest, AnAthleteChangedByAnotherProgramShowsAtTheNextLoad)
{
    enter(1001, m_100m, 1, 1);
    CaptureSession &s = open();
    ASSERT_EQ(int(s.available.size()), 1);
    m_meeting->exec(u"UPDATE AtlD30 SET Naam = 'Annie' WHERE SpanNo = 1 AND Nommer = 1"_qs);
    m_meeting->exec(
        u"INSERT INTO AtlD30 (Nommer, SpanNo, Naam, Van, SM, Oud) VALUES (5, 2, 'Frik', 'Fourie', 'S', 14)"_qs);
    enter(2005, m_100m, 1, 2);
    s.loadItemForCapture(1);
    ASSERT_EQ(int(s.available.size()), 2);
    EXPECT_EQ(availableText(s, 0, EntrantText::Athlete), u"Annie, Smit (1)");
    EXPECT_EQ(availableText(s, 1, EntrantText::Athlete), u"Frik, Fourie (2)");

    // A team added since the open is read from the file when first needed, and again at the next load.
    m_meeting->exec(u"INSERT INTO AtlD20 (Nommer, Naam, Afkort, Vrgee) VALUES (3, 'Gamma', 'GAM', 0)"_qs);
    m_meeting->exec(
        u"INSERT INTO AtlD30 (Nommer, SpanNo, Naam, Van, SM, Oud) VALUES (1, 3, 'Gert', 'Gouws', 'S', 14)"_qs);
    enter(3001, m_100m, 1, 3);
    const auto teamOf3001 = [&s] {
        for (int i = 0; i < int(s.available.size()); ++i)
            if (s.available[size_t(i)].number == 3001)
                return availableText(s, i, EntrantText::Team);
        return u"(not listed)"_qs;
    };
    s.loadItemForCapture(1);
    EXPECT_EQ(teamOf3001(), u"GAM");
    m_meeting->exec(u"UPDATE AtlD20 SET Afkort = 'GMA' WHERE Nommer = 3"_qs);
    s.loadItemForCapture(1);
    EXPECT_EQ(teamOf3001(), u"GMA");
}

TEST_F(CaptureTest, EvaluationGivesPointsAndRecordMarks)
{
    enter(1001, m_100m, 1, 1);
    CaptureSession &s = open();
    s.enterAllAvailable();
    ASSERT_EQ(int(s.entrants.size()), 1);
    EXPECT_TRUE(s.typePerformance(0, QString::number(m_std100)));
    EXPECT_EQ(entryText(s, 0, EntrantText::TablePoints), u"900");
    EXPECT_EQ(entryText(s, 0, EntrantText::CurvePoints), u"900");

    s.typePerformance(0, u"11.5"_qs);
    EXPECT_EQ(entryText(s, 0, EntrantText::RecordMarks), u"M"); // equals the meet record, not the provincial one
    s.typePerformance(0, u"10.99"_qs);
    EXPECT_EQ(entryText(s, 0, EntrantText::RecordMarks), u"MP");
    EXPECT_TRUE(s.recordUpdateAvailable);

    EXPECT_FALSE(s.typePerformance(0, u"abc"_qs));
    EXPECT_EQ(entryText(s, 0, EntrantText::RecordMarks), u"");
    EXPECT_EQ(s.saveItemResults().status, Status::UnreadablePerformance);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Pres"_qs}), QStringList{u"0.0"_qs});
}

// "Opdateer" is offered once a record is bettered and the meeting keeps its records, whether the
// result is typed, placed or loaded as stored; another item starts without the offer.
TEST_F(CaptureTest, TheRecordUpdateIsOfferedOnlyForABetteredRecordTheMeetingKeeps)
{
    const struct {
        int keeps;
        const char16_t *typed;
        bool offered;
    } cases[] = {{1, u"11.60", false}, {1, u"11.40", true}, {0, u"11.40", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString() + " keeps " + std::to_string(c.keeps));
        test::MeetingBuilder(*m_meeting).settings(u"Geslag"_qs, c.keeps).commit();
        m_meeting->exec(u"DELETE FROM AtlD37"_qs);
        enter(1001, m_100m, 1, 1);
        enter(2001, m_100m, 1, 2);
        CaptureSession &s = open();
        s.enterAllAvailable();
        ASSERT_EQ(int(s.entrants.size()), 2);
        ASSERT_TRUE(s.typePerformance(0, u"12.30"_qs));
        ASSERT_TRUE(s.typePerformance(1, QString::fromUtf16(c.typed)));
        s.placeEntrants();
        EXPECT_EQ(s.recordUpdateAvailable, c.offered) << "placed";
        ASSERT_EQ(s.saveItemResults().status, Status::Done);

        s.loadItemForCapture(2);
        EXPECT_FALSE(s.recordUpdateAvailable) << "the long jump";
        s.loadItemForCapture(1);
        EXPECT_EQ(s.recordUpdateAvailable, c.offered) << "loaded";
    }
}

// A jump or a throw equal to a record is the record, as an equalled time is.
TEST_F(CaptureTest, AFieldMarkEqualToTheRecordIsMarked)
{
    test::MeetingBuilder(*m_meeting).record(1, m_longJump, 6.2, u"Old"_qs).commit();
    enter(1001, m_longJump, 1, 1);
    CaptureSession &s = open();
    s.loadItemForCapture(2);
    s.enterAllAvailable();
    ASSERT_EQ(int(s.entrants.size()), 1);
    const struct {
        const char16_t *typed, *marks;
    } cases[] = {{u"6.19", u""}, {u"6.20", u"M"}, {u"6.21", u"M"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        ASSERT_TRUE(s.typePerformance(0, QString::fromUtf16(c.typed)));
        EXPECT_EQ(entryText(s, 0, EntrantText::RecordMarks), QString::fromUtf16(c.marks));
        s.placeEntrants();
        EXPECT_EQ(entryText(s, 0, EntrantText::RecordMarks), QString::fromUtf16(c.marks)) << "after placing";
    }
}

TEST_F(CaptureTest, AResultTheItemCannotHoldIsNeitherPlacedNorSaved)
{
    const QString fortyOneDigits(41, u'4');
    const struct {
        int item, event;
        QString typed;
    } cases[] = {{1, m_100m, u"99999"_qs},
                 {1, m_100m, fortyOneDigits},
                 {2, m_longJump, u"1000"_qs},
                 {2, m_longJump, fortyOneDigits}};
    for (long long athlete : {1001, 2001})
        for (int event : {m_100m, m_longJump})
            enter(athlete, event, 1, int(athlete / 1000));
    CaptureSession &s = open();
    for (const auto &c : cases) {
        s.loadItemForCapture(c.item);
        s.enterAllAvailable();
        ASSERT_EQ(int(s.entrants.size()), 2);
        ASSERT_TRUE(s.editEntrant(0, CaptureSession::TypedField::Performance, u"6.10"_qs));
        EXPECT_FALSE(s.editEntrant(1, CaptureSession::TypedField::Performance, c.typed)) << c.typed.toStdString();
        EXPECT_EQ(entryText(s, 1, EntrantText::Value), u"0");
        EXPECT_EQ(entryText(s, 1, EntrantText::RecordMarks), u"");
        s.placeEntrants();
        const int absurd = entryText(s, 0, EntrantText::Performance) == c.typed ? 1 : 2;
        EXPECT_EQ(entryText(s, absurd - 1, EntrantText::Place), u"") << c.typed.toStdString();
        EXPECT_EQ(entryText(s, absurd - 1, EntrantText::TablePoints), u"");
        const WriteResult saved = s.saveItemResults();
        EXPECT_EQ(saved.status, WriteResult::Status::UnreadablePerformance);
        EXPECT_EQ(saved.row, absurd - 1);
    }
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Pres"_qs, u"Plek"_qs}).join(u' '), u"0.0|0 0.0|0 0.0|0 0.0|0");
}

TEST_F(CaptureTest, HandTimingOfSprints)
{
    enter(1001, m_100m, 1, 1);
    CaptureSession &s = open();
    s.enterAllAvailable();
    s.setTiming(CaptureSession::Timing::Hand1);
    s.typePerformance(0, u"10.41"_qs);
    EXPECT_EQ(entryText(s, 0, EntrantText::Performance), u"10.50");
    EXPECT_EQ(entryText(s, 0, EntrantText::Value), u"10.5");
    const QString pointsHand1 = entryText(s, 0, EntrantText::TablePoints);
    s.setTiming(CaptureSession::Timing::Hand2);
    s.typePerformance(0, u"10.41"_qs);
    EXPECT_EQ(entryText(s, 0, EntrantText::Value), u"10.41");
    EXPECT_EQ(entryText(s, 0, EntrantText::TablePoints), pointsHand1); // scored as 10.5 plus the correction
    EXPECT_EQ(s.items[0].HE, u"H");
}

TEST_F(CaptureTest, AHandTimeKeptToTwoDecimalsIsScoredFromTheTenthAbove)
{
    enter(1001, m_100m, 1, 1);
    CaptureSession &s = open();
    s.enterAllAvailable();
    const auto pointsOf = [&s](CaptureSession::Timing timing, const QString &typed) {
        s.setTiming(timing);
        EXPECT_TRUE(s.typePerformance(0, typed));
        return entryText(s, 0, EntrantText::TablePoints).toInt();
    };
    // A tenth a second or more slower than the standard, and the time a hundredth above the tenth before it.
    const double tenth = std::ceil(m_std100 * 10 + 10) / 10;
    const QString slower = QString::number(tenth, 'f', 1);
    const QString hundredthAbove = QString::number(tenth - 0.09, 'f', 2);
    const int ofTheTenth = pointsOf(CaptureSession::Timing::Hand1, slower);
    EXPECT_EQ(pointsOf(CaptureSession::Timing::Hand2, hundredthAbove), ofTheTenth);
    EXPECT_EQ(entryText(s, 0, EntrantText::Value), hundredthAbove) << "shown as typed";
    EXPECT_EQ(pointsOf(CaptureSession::Timing::Hand1, hundredthAbove), ofTheTenth);
    EXPECT_GT(pointsOf(CaptureSession::Timing::Electronic, hundredthAbove), ofTheTenth);
}

TEST_F(CaptureTest, ANewEventRecordGoesToTheWinnerOnlyForEveryKind)
{
    m_meeting->exec(u"INSERT INTO AtlD60 (Verw, Tnom, Rek, Naam, Van) VALUES (1, ?, 0.01, '', '')"_qs, {m_longJump});
    for (int lane = 1; lane <= 3; ++lane)
        enter(athleteNumber(lane > 2 ? 2 : 1, lane == 2 ? 2 : 1), m_longJump, 1, lane);
    CaptureSession &s = open();
    s.loadItemForCapture(2);
    EXPECT_EQ(s.itemRecords(Language::Afrikaans).at(0).shown, u"Nuwe Item");
    EXPECT_EQ(s.itemRecords(Language::English).at(0).shown, u"New Event");
    s.enterAllAvailable();
    ASSERT_EQ(int(s.entrants.size()), 3);
    const char16_t *marks[] = {u"5.10", u"6.20", u"5.50"};
    for (int r = 1; r <= 3; ++r) {
        s.typePerformance(r - 1, QString::fromUtf16(marks[r - 1]));
    }
    s.placeEntrants();
    EXPECT_EQ(entryText(s, 0, EntrantText::Performance), u"6.20");
    EXPECT_EQ(entryText(s, 0, EntrantText::RecordMarks), u"M");
    EXPECT_EQ(entryText(s, 1, EntrantText::RecordMarks), u"");
    EXPECT_EQ(entryText(s, 2, EntrantText::RecordMarks), u"");
}

TEST_F(CaptureTest, PlacingOrdersScoresAndClearsRowsWithoutAResult)
{
    m_meeting->exec(u"UPDATE AtlD00 SET Aantplk = 2"_qs);
    for (long long a : {1001, 1002, 2001, 2002})
        enter(a, m_100m, 1, int(a % 10 + a / 1000 * 2));
    CaptureSession &s = open();
    s.enterAllAvailable();
    ASSERT_EQ(int(s.entrants.size()), 4);
    const char16_t *times[] = {u"12.10", u"11.90", u"", u"12.10"};
    for (int r = 1; r <= 4; ++r) {
        s.typePerformance(r - 1, QString::fromUtf16(times[r - 1]));
    }
    s.editEntrant(3, CaptureSession::TypedField::PlacePoints, u"7"_qs); // left from an earlier placing
    s.setSpecialResult(2, u"DNF"_qs);
    s.windBox = u"1.8"_qs;
    s.placeEntrants();
    QStringList order, places, points;
    for (int r = 1; r <= 4; ++r) {
        order << entryText(s, r - 1, EntrantText::Performance);
        places << entryText(s, r - 1, EntrantText::Place);
        points << entryText(s, r - 1, EntrantText::PlacePoints);
    }
    EXPECT_EQ(order, (QStringList{u"11.90"_qs, u"12.10"_qs, u"12.10"_qs, u"DNF"_qs}));
    EXPECT_EQ(places, (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u""_qs}));
    EXPECT_EQ(points, (QStringList{u"5"_qs, u"3"_qs, u"0"_qs, u""_qs}));
    EXPECT_EQ(entryText(s, 0, EntrantText::Wind), u"1.8");
}

// A time typed over with "DNF" scores nothing once placed: neither on screen nor on file.
TEST_F(CaptureTest, ATimeTypedOverWithASpecialResultKeepsNoTablePoints)
{
    for (long long a : {1001, 1002})
        enter(a, m_100m, 1, int(a % 10));
    CaptureSession &s = open();
    s.enterAllAvailable();
    ASSERT_TRUE(s.typePerformance(0, u"12.10"_qs));
    ASSERT_TRUE(s.typePerformance(1, u"12.40"_qs));
    ASSERT_NE(entryText(s, 1, EntrantText::TablePoints), u"");
    ASSERT_TRUE(s.typePerformance(1, u"DNF"_qs));
    s.placeEntrants();
    EXPECT_EQ(entryText(s, 1, EntrantText::Performance), u"DNF");
    EXPECT_EQ(entryText(s, 1, EntrantText::TablePoints), u"");
    ASSERT_TRUE(s.saveItemResults().ok());
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Plek"_qs, u"Tpnt"_qs}).at(1), u"1002|0|0.0");
}

// A special result given with its button takes the row's record marks and wind with its mark: no
// record is offered for it, and neither is stored.
TEST_F(CaptureTest, ASpecialResultButtonClearsTheRowsRecordMarksAndWind)
{
    enter(1001, m_100m, 1, 1);
    enter(1001, m_longJump, 1, 1);
    CaptureSession &s = open();
    s.enterAllAvailable();
    ASSERT_TRUE(s.typePerformance(0, u"10.99"_qs));
    ASSERT_EQ(entryText(s, 0, EntrantText::RecordMarks), u"MP");
    s.setSpecialResult(0, u"DNF"_qs);
    EXPECT_EQ(entryText(s, 0, EntrantText::RecordMarks), u"");
    s.placeEntrants();
    ASSERT_TRUE(s.saveItemResults().ok());
    s.loadItemForCapture(2);
    s.enterAllAvailable();
    ASSERT_TRUE(s.typePerformance(0, u"6.20"_qs));
    ASSERT_TRUE(s.editEntrant(0, CaptureSession::TypedField::Wind, u"1.5"_qs));
    s.setSpecialResult(0, u"DNS"_qs);
    EXPECT_EQ(entryText(s, 0, EntrantText::Wind), u"");
    ASSERT_TRUE(s.saveItemResults().ok());
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Tnom"_qs, u"Rk"_qs, u"Wind"_qs}),
              (QStringList{u"%1||0.0"_qs.arg(m_100m), u"%1||0.0"_qs.arg(m_longJump)}));
}

TEST_F(CaptureTest, APlaceTypedByHandTakesThatPlacesPointsAndRowsOfOnePlaceShareThem)
{
    // Place points 5, 3, 1. Placed: 1001 first, 1002 second, 2001 third, 2002 fourth (no points).
    for (long long a : {1001, 1002, 2001, 2002})
        enter(a, m_100m, 1, int(a % 10 + a / 1000 * 2));
    const QHash<long long, QString> times{
        {1001, u"11.80"_qs}, {1002, u"12.00"_qs}, {2001, u"12.00"_qs}, {2002, u"12.40"_qs}};
    const struct {
        const char *what;
        std::vector<std::pair<long long, const char16_t *>> places, points; // typed in this order: points, then places
        QStringList expected; // Nommer|Plek|Pnt by Nommer
        bool placedAgain = false; // "Plaas" once more after the points were typed
        long long cleared = 0; // whose points are cleared last
    } cases[] = {
        {"the tie turned round",
         {{2001, u"2"}, {1002, u"3"}},
         {},
         {u"1001|1|5"_qs, u"1002|3|1"_qs, u"2001|2|3"_qs, u"2002|4|0"_qs}},
        {"the tie shared", {{2001, u"2"}}, {}, {u"1001|1|5"_qs, u"1002|2|2"_qs, u"2001|2|2"_qs, u"2002|4|0"_qs}},
        {"a place left empty", {{2002, u""}}, {}, {u"1001|1|5"_qs, u"1002|2|3"_qs, u"2001|3|1"_qs, u"2002||"_qs}},
        {"points typed first are the points of the row that joins the place",
         {},
         {{1002, u"2.5"}},
         {u"1001|1|5"_qs, u"1002|2|2.5"_qs, u"2001|2|2.5"_qs, u"2002|4|0"_qs}},
        {"typed points stay the place's for every row that joins it after",
         {{2001, u"2"}, {2002, u"2"}},
         {{1002, u"2.5"}},
         {u"1001|1|5"_qs, u"1002|2|2.5"_qs, u"2001|2|2.5"_qs, u"2002|2|2.5"_qs}},
        {"points cleared after the tie give the rows their share again",
         {},
         {{1002, u"2.5"}},
         {u"1001|1|5"_qs, u"1002|2|2"_qs, u"2001|2|2"_qs, u"2002|4|0"_qs},
         false,
         1002},
        {"the place's typed points stand over those the joining row had",
         {{2001, u"2"}},
         {{1002, u"2.5"}, {2001, u"0.5"}},
         {u"1001|1|5"_qs, u"1002|2|2.5"_qs, u"2001|2|2.5"_qs, u"2002|4|0"_qs}},
        {"points typed and placed over give way to the places' own",
         {},
         {{1002, u"4"}},
         {u"1001|1|5"_qs, u"1002|2|2"_qs, u"2001|2|2"_qs, u"2002|4|0"_qs},
         true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        CaptureSession s;
        ASSERT_TRUE(s.open(m_folder.path()));
        s.enterAllAvailable();
        for (int i = 0; i < int(s.entrants.size()); ++i)
            ASSERT_TRUE(s.typePerformance(i, times.value(s.entrants[size_t(i)].number)));
        s.placeEntrants();
        const auto indexOf = [&s](long long nommer) {
            for (int i = 0; i < int(s.entrants.size()); ++i)
                if (s.entrants[size_t(i)].number == nommer)
                    return i;
            return -1;
        };
        // Placing gives the tie in entry order: 1002 second, 2001 third.
        ASSERT_EQ(entryText(s, indexOf(1002), EntrantText::Place), u"2");
        for (const auto &[nommer, points] : c.points)
            ASSERT_TRUE(
                s.editEntrant(indexOf(nommer), CaptureSession::TypedField::PlacePoints, QString::fromUtf16(points)));
        if (c.placedAgain)
            s.placeEntrants();
        for (const auto &[nommer, place] : c.places)
            ASSERT_TRUE(s.editEntrant(indexOf(nommer), CaptureSession::TypedField::Place, QString::fromUtf16(place)));
        if (c.points.size() == 1) { // then the tie shared by a place typed after the points
            ASSERT_TRUE(s.editEntrant(indexOf(2001), CaptureSession::TypedField::Place, u"2"_qs));
        }
        if (c.cleared) {
            ASSERT_TRUE(s.editEntrant(indexOf(c.cleared), CaptureSession::TypedField::PlacePoints, QString()));
        }
        QStringList shown;
        for (long long a : {1001, 1002, 2001, 2002})
            shown << u"%1|%2|%3"_qs.arg(a).arg(entryText(s, indexOf(a), EntrantText::Place),
                                               entryText(s, indexOf(a), EntrantText::PlacePoints));
        EXPECT_EQ(shown, c.expected);
    }
}

// Each group is placed on its own, so every group has its second place: a tie typed in the group
// shown shares that group's places' points, whatever the group hidden holds at that place.
TEST_F(CaptureTest, APlaceTypedInOneHeatIsSharedByThatHeatsRowsOnly)
{
    longJumpGroups();
    CaptureSession &s = open();
    captureLongJumpGroups(s, {});
    ASSERT_EQ(s.currentHeat, 2);
    // 2002's 6.20 ties no one: the 6.20 of 1002 stands in the group hidden.
    EXPECT_TRUE(s.undecidedTies.empty());
    const auto indexOf = [&s](long long nommer) {
        for (int i = 0; i < int(s.entrants.size()); ++i)
            if (s.entrants[size_t(i)].number == nommer)
                return i;
        return -1;
    };
    ASSERT_TRUE(s.editEntrant(indexOf(2001), CaptureSession::TypedField::Place, u"2"_qs));
    QStringList shown;
    for (long long a : {1001, 1002, 2001, 2002})
        shown << u"%1|%2|%3"_qs.arg(a).arg(entryText(s, indexOf(a), EntrantText::Place),
                                           entryText(s, indexOf(a), EntrantText::PlacePoints));
    // Places 2 and 3 of group 2 give 3 and 1 points: 2 each.
    EXPECT_EQ(shown, (QStringList{u"1001|1|5"_qs, u"1002|2|3"_qs, u"2001|2|2"_qs, u"2002|2|2"_qs}));
}

TEST_F(CaptureTest, RowsStoredWithoutPointsArePlacedByTheirPerformance)
{
    const struct {
        const char *what;
        int item, event;
        double faster, slower;
    } cases[] = {{"timed", 1, m_100m, 11.9, 12.4}, {"field", 2, m_longJump, 6.1, 5.5}};
    for (const auto &c : cases) {
        enter(1001, c.event, 1, 1);
        enter(2001, c.event, 1, 2);
    }
    CaptureSession &s = open();
    for (const auto &c : cases) {
        s.loadItemForCapture(c.item);
        const int slowerPoints = s.curvePointsOf(c.slower, false);
        ASSERT_GT(slowerPoints, 0) << c.what;
        // An older writer stored the better performance without its points.
        m_meeting->exec(u"UPDATE AtlD37 SET Pres = ?, Plek = 2, Tpnt = 0, Tvw = 0 WHERE Nommer = 1001 AND Tnom = ?"_qs,
                        {c.faster, c.event});
        m_meeting->exec(u"UPDATE AtlD37 SET Pres = ?, Plek = 1, Tpnt = ?, Tvw = ? WHERE Nommer = 2001 AND Tnom = ?"_qs,
                        {c.slower, slowerPoints, slowerPoints, c.event});
        s.loadItemForCapture(c.item);
        s.placeEntrants();
        EXPECT_EQ(entryText(s, 0, EntrantText::Number), u"1001") << c.what;
        EXPECT_EQ(entryText(s, 0, EntrantText::Place), u"1") << c.what;
        EXPECT_EQ(entryText(s, 0, EntrantText::TablePoints), QString::number(s.curvePointsOf(c.faster, false)))
            << c.what;
        EXPECT_EQ(entryText(s, 1, EntrantText::TablePoints), QString::number(slowerPoints)) << c.what;
    }
}

TEST_F(CaptureTest, ARunnerFasterThanTheCurveReachesKeepsTheMostPointsAndWins)
{
    // Six boys of 14 in the 100m, the winner far beyond the table's best; entered in lane order
    // with the winner in the last lane, typed, placed and saved as the official does.
    {
        test::MeetingBuilder b(*m_meeting);
        b.athlete(1, 3, u"Eben"_qs, u"Els"_qs, u"S"_qs, 14);
        b.athlete(2, 3, u"Frik"_qs, u"Fourie"_qs, u"S"_qs, 14);
    }
    const struct {
        long long athlete;
        const char16_t *time;
    } runners[] = {{1001, u"12.20"}, {1002, u"12.80"}, {1003, u"12.30"},
                   {2001, u"12.60"}, {2002, u"12.40"}, {2003, u"11.00"}};
    for (int i = 0; i < 6; ++i)
        enter(runners[i].athlete, m_100m, 1, i + 1);
    CaptureSession &s = open();
    s.enterAllAvailable();
    ASSERT_EQ(int(s.entrants.size()), 6);
    for (int i = 0; i < 6; ++i)
        for (const auto &runner : runners)
            if (runner.athlete == s.entrants[size_t(i)].number) {
                ASSERT_TRUE(s.typePerformance(i, QString::fromUtf16(runner.time)));
            }
    s.placeEntrants();
    ASSERT_TRUE(s.saveItemResults().ok());
    const QStringList stored = dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs, u"Plek"_qs, u"Tvw"_qs});
    QStringList byPlace(6);
    std::vector<double> points(7);
    for (const QString &row : stored) {
        const QStringList f = row.split(u'|');
        const int place = f[2].toInt();
        ASSERT_TRUE(place >= 1 && place <= 6) << row.toStdString();
        byPlace[place - 1] = f[0] + u'|' + f[1];
        points[size_t(place)] = f[3].toDouble();
    }
    EXPECT_EQ(byPlace,
              (QStringList{u"2003|11.0"_qs, u"1001|12.2"_qs, u"1003|12.3"_qs, u"2002|12.4"_qs, u"2001|12.6"_qs,
                           u"1002|12.8"_qs}));
    EXPECT_GT(points[1], 0);
    EXPECT_EQ(points[1], s.curvePointsOf(0.01, false)); // a time no runner reaches: the table's most
    for (int place = 2; place <= 6; ++place)
        EXPECT_LE(points[size_t(place)], points[size_t(place - 1)]) << place;
}

TEST_F(CaptureTest, APlaceOrPlacePointsTypedByHandIsTakenOrRefused)
{
    enter(1001, m_100m, 1, 1);
    CaptureSession &s = open();
    s.enterAllAvailable();
    ASSERT_TRUE(s.editEntrant(0, CaptureSession::TypedField::Performance, u"12.2"_qs));
    using Field = CaptureSession::TypedField;
    const struct {
        Field field;
        const char16_t *typed;
        bool taken;
        std::optional<double> held; ///< what the field holds afterwards
    } cases[] = {{Field::PlacePoints, u"1,5", true, 1.5}, {Field::PlacePoints, u"3:00", false, 1.5},
                 {Field::PlacePoints, u"-2", false, 1.5}, {Field::PlacePoints, u"", true, std::nullopt},
                 {Field::Place, u"2", true, 2},           {Field::Place, u"2.5", false, 2},
                 {Field::Place, u"DNF", false, 2},        {Field::Place, u" 3 ", true, 3}};
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        EXPECT_EQ(s.editEntrant(0, c.field, typed), c.taken) << typed.toStdString();
        const Entrant &e = s.entrants[0];
        EXPECT_EQ(c.field == Field::Place ? e.place : e.placePoints, c.held) << typed.toStdString();
    }
    EXPECT_EQ(entryText(s, 0, EntrantText::Performance), u"12.20");
    EXPECT_EQ(entryText(s, 0, EntrantText::Value), u"12.2");
    EXPECT_TRUE(s.hasUnsavedChanges());
}

TEST_F(CaptureTest, PlacesBeyondTwentyScoreNothing)
{
    m_meeting->exec(u"UPDATE AtlD00 SET Aantplk = 25"_qs);
    // Twenty points on file, 40 for the winner down to 21 for the twentieth.
    m_meeting->exec(u"DELETE FROM AtlD15"_qs);
    for (int p = 40; p > 20; --p)
        m_meeting->exec(u"INSERT INTO AtlD15 (Punt) VALUES (?)"_qs, {p});
    CaptureSession &s = open();
    for (int i = 1; i <= 22; ++i) {
        Entrant e;
        e.firstName = u"x"_qs;
        e.typed = QString::number(10 + i);
        e.performance = 10 + i;
        e.heat = 1;
        e.lane = i;
        e.number = 1000 + i;
        s.entrants.push_back(e);
    }
    s.placeEntrants();
    EXPECT_EQ(entryText(s, 20, EntrantText::Place), u"21");
    EXPECT_EQ(entryText(s, 20, EntrantText::PlacePoints), u"0");
    EXPECT_EQ(entryText(s, 19, EntrantText::PlacePoints), u"21");
    EXPECT_EQ(entryText(s, 0, EntrantText::PlacePoints), u"40");
}

TEST_F(CaptureTest, SavingWritesRowsAndMarkOnceEvenWhenSavedTwice)
{
    enter(1001, m_100m, 1, 3);
    enter(1001, m_100m, 1, 3, 4); // the same athlete in the heats keeps its row
    CaptureSession &s = open();
    s.enterAllAvailable();
    ASSERT_EQ(int(s.entrants.size()), 1);
    s.typePerformance(0, u"11.9"_qs);
    s.entrants[0].personalBest = u"12,01"_qs;
    s.placeEntrants();
    EXPECT_TRUE(s.hasUnsavedChanges());
    ASSERT_TRUE(s.saveItemResults().ok());
    EXPECT_FALSE(s.hasUnsavedChanges());
    ASSERT_TRUE(s.saveItemResults().ok());
    const QStringList fields{u"Nommer"_qs, u"Uvlak"_qs, u"Pres"_qs, u"Plek"_qs, u"Pnt"_qs, u"Baan"_qs, u"PB1"_qs};
    EXPECT_EQ(dump(u"AtlD37"_qs, fields), (QStringList{u"1001|0|11.9|1|5.0|3|12,01"_qs, u"1001|4|0.0|0|0.0|3|0"_qs}));
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Invoer"_qs}).first(), u"X");
    EXPECT_EQ(s.items[0].Invoer, u"X");

    // An athlete without a row at the level gets one; loading again shows the stored result.
    Entrant ben;
    ben.firstName = u"Ben"_qs;
    ben.typed = u"DQ"_qs;
    ben.performance = 0.5;
    ben.heat = 1;
    ben.lane = 4;
    ben.number = 1002;
    s.entrants.push_back(ben);
    ASSERT_TRUE(s.saveItemResults().ok());
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs}).last(), u"1002|0.5");
    s.loadItemForCapture(1);
    EXPECT_EQ(entryText(s, 0, EntrantText::Performance), u"11.90"); // the result before the special one
    EXPECT_EQ(entryText(s, 1, EntrantText::Performance), u"DQ");
}

TEST_F(CaptureTest, ASaveWritesOnlyTheFieldsThatDifferFromWhatIsStoredWhateverItsKind)
{
    enter(1001, m_100m, 1, 3);
    enter(1002, m_100m, 1, 4);
    // An older writer left a performance as text, Nulls and a result stored as numbers.
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = '11,90', Wind = NULL, Rk = NULL WHERE Nommer = 1001"_qs);
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 12.5, Plek = 2, Wind = NULL, Rk = NULL WHERE Nommer = 1002"_qs);
    m_meeting->exec(u"CREATE TABLE Written (Nommer, Field)"_qs);
    for (const char *field : {"Pres", "Plek", "Baan", "Wind", "Rk"})
        m_meeting->exec(u"CREATE TRIGGER Written%1 AFTER UPDATE OF %1 ON AtlD37 BEGIN "
                        "INSERT INTO Written VALUES (new.Nommer, '%1'); END"_qs.arg(QLatin1String(field)));
    CaptureSession &s = open();
    s.enterAllAvailable();
    ASSERT_EQ(int(s.entrants.size()), 2);
    for (int i = 0; i < 2; ++i)
        s.typePerformance(i, s.entrants[size_t(i)].number == 1001 ? u"11.9"_qs : u"12.5"_qs);
    s.placeEntrants();
    ASSERT_TRUE(s.saveItemResults().ok());
    // 1002 keeps its performance, its place and its lane; a Null is not the 0 or the empty text typed.
    EXPECT_EQ(
        test::queryRows(m_folder.file(u"Kvd00.mdb"_qs), u"SELECT Nommer, Field FROM Written ORDER BY Nommer, Field"_qs),
        (QStringList{u"1001|Plek"_qs, u"1001|Pres"_qs, u"1001|Rk"_qs, u"1001|Wind"_qs, u"1002|Rk"_qs,
                     u"1002|Wind"_qs}));
    EXPECT_EQ(test::queryRows(m_folder.file(u"Kvd00.mdb"_qs),
                              u"SELECT Nommer, typeof(Pres), Pres, Plek, Wind, Rk FROM AtlD37 ORDER BY Nommer"_qs),
              (QStringList{u"1001|real|11.9|1|0.0|"_qs, u"1002|real|12.5|2|0.0|"_qs}));
    // Saved again unchanged: nothing more is written.
    ASSERT_TRUE(s.saveItemResults().ok());
    EXPECT_EQ(dump(u"Written"_qs, {u"Nommer"_qs}).size(), 6);
}

TEST_F(CaptureTest, ResultsChangedByAnotherProgramAreNotOverwrittenUnasked)
{
    enter(1001, m_100m, 1, 3);
    enter(1002, m_100m, 1, 4);
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 12.5, Plek = 1"_qs);
    CaptureSession &s = open();
    ASSERT_EQ(int(s.entrants.size()), 2);
    // Meanwhile another program corrects the first athlete's time; the entries program rewrites
    // the second athlete's row (a new rowid with the same values).
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 12.4 WHERE Nommer = 1001"_qs);
    m_meeting->exec(u"INSERT INTO AtlD37 SELECT * FROM AtlD37 WHERE Nommer = 1002"_qs);
    m_meeting->exec(u"DELETE FROM AtlD37 WHERE rowid = (SELECT MIN(rowid) FROM AtlD37 WHERE Nommer = 1002)"_qs);
    for (int r = 1; r <= 2; ++r) {
        s.typePerformance(r - 1, r == 1 ? u"12.6"_qs : u"12.7"_qs);
    }
    const WriteResult first = s.saveItemResults();
    ASSERT_EQ(first.status, Status::Conflicts);
    ASSERT_EQ(first.conflicts.size(), 1u);
    EXPECT_EQ(first.conflicts[0].first, 1001);
    EXPECT_EQ(first.conflicts[0].second.field.toLower(), u"pres");
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs}), (QStringList{u"1001|12.4"_qs, u"1002|12.5"_qs}));
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Invoer"_qs}).first(), u"");

    ASSERT_TRUE(s.saveItemResults(db::OnConflict::KeepTheirs).ok());
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs}), (QStringList{u"1001|12.4"_qs, u"1002|12.7"_qs}));
    ASSERT_TRUE(s.saveItemResults(db::OnConflict::Overwrite).ok());
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs}), (QStringList{u"1001|12.6"_qs, u"1002|12.7"_qs}));
}

// A row another program removed since the load is written anew by the save, and a second save edits that
// row: the athlete keeps one row.
TEST_F(CaptureTest, ARowRemovedMeanwhileIsWrittenOnceAndEditedByTheNextSave)
{
    enter(1001, m_100m, 1, 3);
    enter(1002, m_100m, 1, 4);
    CaptureSession &s = open();
    s.enterAllAvailable();
    ASSERT_EQ(int(s.entrants.size()), 2);
    m_meeting->exec(u"DELETE FROM AtlD37 WHERE Nommer = 1001"_qs);
    for (const auto &[first, second] : {std::pair{u"12.6"_qs, u"12.7"_qs}, std::pair{u"12.2"_qs, u"12.8"_qs}}) {
        for (int r = 0; r < 2; ++r)
            ASSERT_TRUE(s.typePerformance(r, s.entrants[size_t(r)].number == 1001 ? first : second));
        s.placeEntrants();
        ASSERT_TRUE(s.saveItemResults(db::OnConflict::Overwrite).ok());
        QStringList stored = dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs});
        stored.sort();
        EXPECT_EQ(stored, (QStringList{u"1001|"_qs + first, u"1002|"_qs + second}));
    }
}

TEST_F(CaptureTest, EveryAnswerToARedrawBetweenLoadAndSaveLeavesEveryLaneWithOneAthlete)
{
    // Heat 1 of two, loaded; three times typed; meanwhile another program swaps 1002 (heat 1, lane 4) with
    // 2002 (heat 2, lane 1) and moves 2001 from lane 5 to lane 8 of heat 1.
    const QStringList fields{u"Nommer"_qs, u"Been"_qs, u"Baan"_qs, u"Pres"_qs};
    const QStringList redrawn{u"1001|1|3|0.0"_qs, u"1002|2|1|0.0"_qs, u"2001|1|8|0.0"_qs, u"2002|1|4|0.0"_qs};
    const struct {
        db::OnConflict answer;
        QStringList onFile;
        std::vector<long long> unsaved;
    } answers[] = {
        // Nothing written; the save names every athlete moved.
        {db::OnConflict::Report, redrawn, {}},
        // Only the row left where it was is stored; the moved ones are named, nothing typed lands on them.
        {db::OnConflict::KeepTheirs,
         {u"1001|1|3|12.1"_qs, u"1002|2|1|0.0"_qs, u"2001|1|8|0.0"_qs, u"2002|1|4|0.0"_qs},
         {1002, 2001}},
        // The heat as loaded, whole: 2002 goes back to heat 2, lane 1.
        {db::OnConflict::Overwrite,
         {u"1001|1|3|12.1"_qs, u"1002|1|4|12.4"_qs, u"2001|1|5|12.2"_qs, u"2002|2|1|0.0"_qs},
         {}},
    };
    for (const auto &c : answers) {
        SCOPED_TRACE(int(c.answer));
        m_meeting->exec(u"DELETE FROM AtlD37"_qs);
        m_meeting->exec(u"UPDATE AtlD40 SET Invoer = ''"_qs);
        for (long long a : {1001, 1002, 2001})
            enter(a, m_100m, 1, int(a % 10 + a / 1000 * 2));
        enter(2002, m_100m, 2, 1);
        CaptureSession s;
        ASSERT_TRUE(s.open(m_folder.path()));
        s.enterAllAvailable();
        ASSERT_EQ(shownRows(s.entrants), 3);
        const QHash<long long, const char16_t *> times{{1001, u"12.1"}, {1002, u"12.4"}, {2001, u"12.2"}};
        for (int i = 0; i < int(s.entrants.size()); ++i)
            if (!s.entrants[size_t(i)].hidden) {
                ASSERT_TRUE(s.typePerformance(i, QString::fromUtf16(times.value(s.entrants[size_t(i)].number))));
            }
        s.placeEntrants();
        m_meeting->exec(u"UPDATE AtlD37 SET Been = 2, Baan = 1 WHERE Nommer = 1002"_qs);
        m_meeting->exec(u"UPDATE AtlD37 SET Been = 1, Baan = 4 WHERE Nommer = 2002"_qs);
        m_meeting->exec(u"UPDATE AtlD37 SET Baan = 8 WHERE Nommer = 2001"_qs);
        ASSERT_EQ(dump(u"AtlD37"_qs, fields), redrawn);

        const WriteResult asked = s.saveItemResults();
        ASSERT_EQ(asked.status, Status::Conflicts);
        QStringList moved;
        for (const auto &[nommer, conflict] : asked.conflicts)
            moved << u"%1 %2 %3>%4"_qs.arg(nommer)
                         .arg(conflict.field)
                         .arg(conflict.loaded.toInt())
                         .arg(conflict.onFile.toInt());
        moved.sort();
        EXPECT_EQ(moved, (QStringList{u"1002 Baan 4>1"_qs, u"1002 Been 1>2"_qs, u"2001 Baan 5>8"_qs}));
        if (c.answer != db::OnConflict::Report) {
            const WriteResult r = s.saveItemResults(c.answer);
            ASSERT_TRUE(r.ok());
            std::vector<long long> unsaved = r.unsaved;
            std::sort(unsaved.begin(), unsaved.end());
            EXPECT_EQ(unsaved, c.unsaved);
            EXPECT_EQ(r.stored, 3 - int(c.unsaved.size()));
        }
        EXPECT_EQ(dump(u"AtlD37"_qs, fields), c.onFile);
        EXPECT_EQ(dump(u"AtlD40"_qs, {u"Invoer"_qs}).first(), c.answer == db::OnConflict::Report ? u"" : u"X");
    }
}

TEST_F(CaptureTest, AnOverwriteSendsEveryAthleteMovedIntoTheHeatBackWhereTheLoadShowedHim)
{
    // A round of three moves: 1001 from heat 1 to 2002's place in heat 2, 2002 on to 2001's place in heat 3,
    // and 2001 into 1001's lane of heat 1. Only heat 1 is typed; the overwrite puts all three back.
    enter(1001, m_100m, 1, 1);
    enter(1002, m_100m, 1, 2);
    enter(2002, m_100m, 2, 1);
    enter(2001, m_100m, 3, 1);
    CaptureSession &s = open();
    s.enterAllAvailable();
    ASSERT_EQ(shownRows(s.entrants), 2);
    for (int i = 0; i < int(s.entrants.size()); ++i)
        if (!s.entrants[size_t(i)].hidden) {
            ASSERT_TRUE(s.typePerformance(i, s.entrants[size_t(i)].number == 1001 ? u"12.1"_qs : u"12.5"_qs));
        }
    m_meeting->exec(u"UPDATE AtlD37 SET Been = 2 WHERE Nommer = 1001"_qs);
    m_meeting->exec(u"UPDATE AtlD37 SET Been = 3 WHERE Nommer = 2002"_qs);
    m_meeting->exec(u"UPDATE AtlD37 SET Been = 1 WHERE Nommer = 2001"_qs);
    ASSERT_EQ(s.saveItemResults().status, Status::Conflicts);
    ASSERT_TRUE(s.saveItemResults(db::OnConflict::Overwrite).ok());
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Been"_qs, u"Baan"_qs, u"Pres"_qs}),
              (QStringList{u"1001|1|1|12.1"_qs, u"1002|1|2|12.5"_qs, u"2002|2|1|0.0"_qs, u"2001|3|1|0.0"_qs}));
}

TEST_F(CaptureTest, AfterAnOverwriteAHeatTypedBeforeTheRedrawIsComparedWithTheFileAtItsSave)
{
    // Heat 2 typed, then heat 1; meanwhile 1002 moves to heat 2 and 2001 and 2002 swap lanes.
    enter(1001, m_100m, 1, 1);
    enter(1002, m_100m, 1, 2);
    enter(2001, m_100m, 2, 1);
    enter(2002, m_100m, 2, 2);
    CaptureSession &s = open();
    for (int heat : {2, 1}) {
        s.chooseHeat(heat);
        s.enterAllAvailable();
        for (int i = 0; i < int(s.entrants.size()); ++i)
            if (!s.entrants[size_t(i)].hidden) {
                ASSERT_TRUE(s.typePerformance(i, u"1%1.%2"_qs.arg(heat).arg(s.entrants[size_t(i)].number % 10)));
            }
    }
    m_meeting->exec(u"UPDATE AtlD37 SET Been = 2, Baan = 3 WHERE Nommer = 1002"_qs);
    m_meeting->exec(u"UPDATE AtlD37 SET Baan = 3 - Baan WHERE Been = 2 AND Nommer IN (2001, 2002)"_qs);
    ASSERT_EQ(s.saveItemResults().status, Status::Conflicts);
    ASSERT_TRUE(s.saveItemResults(db::OnConflict::Overwrite).ok());
    EXPECT_FALSE(s.followFile()) << "heat 2 holds times typed and not saved";

    s.chooseHeat(2);
    const WriteResult asked = s.saveItemResults();
    ASSERT_EQ(asked.status, Status::Conflicts);
    QStringList moved;
    for (const auto &[nommer, conflict] : asked.conflicts)
        moved << u"%1 %2"_qs.arg(nommer).arg(conflict.field);
    moved.sort();
    EXPECT_EQ(moved, (QStringList{u"2001 Baan"_qs, u"2002 Baan"_qs}));
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Been"_qs, u"Baan"_qs, u"Pres"_qs}),
              (QStringList{u"1001|1|1|11.1"_qs, u"1002|1|2|11.2"_qs, u"2001|2|2|0.0"_qs, u"2002|2|1|0.0"_qs}));
}

TEST_F(CaptureTest, AnOverwriteSendsNobodyBackForAnAthleteWithoutALane)
{
    // 1001 loaded in heat 1 without a lane, 2001 in heat 2, lane 3; another program swaps them, both
    // without a lane. Lane 0 is no place: the two never clash, so 2001 stays where it was put.
    enter(1001, m_100m, 1, 0);
    enter(2001, m_100m, 2, 3);
    CaptureSession &s = open();
    s.enterAllAvailable();
    ASSERT_EQ(shownRows(s.entrants), 1);
    ASSERT_TRUE(s.typePerformance(0, u"12.1"_qs));
    m_meeting->exec(u"UPDATE AtlD37 SET Been = 2, Baan = 0 WHERE Nommer = 1001"_qs);
    m_meeting->exec(u"UPDATE AtlD37 SET Been = 1, Baan = 0 WHERE Nommer = 2001"_qs);
    const WriteResult asked = s.saveItemResults();
    ASSERT_EQ(asked.status, Status::Conflicts);
    EXPECT_TRUE(asked.sentBack.empty()) << "the question names nobody else to be moved";
    const WriteResult r = s.saveItemResults(db::OnConflict::Overwrite);
    ASSERT_TRUE(r.ok());
    EXPECT_TRUE(r.sentBack.empty());
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Been"_qs, u"Baan"_qs, u"Pres"_qs}),
              (QStringList{u"1001|1|0|12.1"_qs, u"2001|1|0|0.0"_qs}));
}

TEST_F(CaptureTest, ASaveCountsTheResultsItStored)
{
    for (long long a : {1001, 1002, 2001, 2002})
        enter(a, m_100m, 1, int(a % 10 + a / 1000 * 2));
    CaptureSession &s = open();
    s.enterAllAvailable();
    ASSERT_TRUE(s.typePerformance(0, u"12.3"_qs));
    s.setSpecialResult(1, u"DNF"_qs);
    const WriteResult r = s.saveItemResults();
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.stored, 2);
    EXPECT_EQ(m_meeting->scalar(u"SELECT COUNT(*) FROM AtlD37 WHERE Pres > 0"_qs).toInt(), 2);
}

TEST_F(CaptureTest, AMarkBeyondThePointsTableIsPickedOutBeforePlacing)
{
    for (long long a : {1001, 1002})
        enter(a, m_100m, 1, int(a % 10));
    CaptureSession &s = open();
    s.enterAllAvailable();
    ASSERT_TRUE(s.typePerformance(0, u"12.3"_qs));
    EXPECT_TRUE(s.rowsBeyondTable().empty());
    ASSERT_TRUE(s.typePerformance(1, u"4.10"_qs)); // 4:10 typed with a point
    EXPECT_EQ(s.rowsBeyondTable(), std::vector<int>{1});
    s.setSpecialResult(1, u"DQ"_qs);
    EXPECT_TRUE(s.rowsBeyondTable().empty());
}

/// Long-jump and high-jump ties: the athlete numbers in place order, and the runs left to the official.
class FieldTieTest : public CaptureTest {
protected:
    FieldTieTest()
    {
        m_highJump = definition("43");
        test::MeetingBuilder b(*m_meeting);
        b.item(5, m_highJump);
        b.commit();
    }
    void attempts(int event, long long athlete, std::initializer_list<const char *> marks)
    {
        int n = 0;
        for (const char *m : marks)
            m_meeting->exec(
                u"INSERT INTO AtlD31 (Tnom, Vlak, Nommer, Poging, Pres, Wind, Opm) VALUES (?, 0, ?, ?, ?, 0, '')"_qs,
                {event, athlete, ++n, QString::fromLatin1(m)});
    }
    /// Places item `item` with these marks, typed in entry order 1001, 1002, 2001.
    QStringList placed(int item, std::initializer_list<const char16_t *> marks)
    {
        loadWithEveryEntrant(item);
        return typedAndPlaced(marks);
    }
    CaptureSession &loadWithEveryEntrant(int item)
    {
        CaptureSession &s = m_session.items.empty() ? open() : m_session;
        s.loadItemForCapture(item);
        s.enterAllAvailable();
        return s;
    }
    /// The loaded item placed with these marks typed in entry order: the athlete numbers and places.
    QStringList typedAndPlaced(std::initializer_list<const char16_t *> marks)
    {
        int i = 0;
        for (const char16_t *m : marks)
            EXPECT_TRUE(m_session.typePerformance(i++, QString::fromUtf16(m)));
        m_session.placeEntrants();
        QStringList order;
        for (const Entrant &e : m_session.entrants)
            order << QString::number(e.number) + u'/' + numberText(e.place);
        return order;
    }
    /// 1001 and 1002 equal at 5.90, 1002's next best the further; 2001 behind them.
    void equalBestLongJumps()
    {
        for (long long a : {1001, 1002, 2001})
            enter(a, m_longJump, 1, int(a % 10 + a / 1000));
        attempts(m_longJump, 1001, {"5.70", "5.90", "5.60"});
        attempts(m_longJump, 1002, {"5.90", "5.80", "X"});
        attempts(m_longJump, 2001, {"5.10", "X", "-"});
    }
    QStringList ties() const
    {
        QStringList runs;
        for (const std::vector<int> &run : m_session.undecidedTies) {
            QStringList places;
            for (int i : run)
                places << numberText(m_session.entrants[size_t(i)].place);
            runs << places.join(u',');
        }
        return runs;
    }
    int m_highJump = 0;
};

TEST_F(FieldTieTest, EqualBestJumpsAreDecidedByTheNextBestAttempts)
{
    equalBestLongJumps();
    EXPECT_EQ(placed(2, {u"5.90", u"5.90", u"5.10"}), (QStringList{u"1002/1"_qs, u"1001/2"_qs, u"2001/3"_qs}));
    EXPECT_TRUE(ties().isEmpty());
}

TEST_F(FieldTieTest, TheNextBestAttemptsAreComparedBestFirstNotInTheOrderJumped)
{
    // 1002's first jump beats 1001's, but 1001's second-best mark is the longer.
    for (long long a : {1001, 1002})
        enter(a, m_longJump, 1, int(a % 10));
    attempts(m_longJump, 1001, {"5.00", "5.90", "5.80"});
    attempts(m_longJump, 1002, {"5.70", "5.90", "5.10"});
    EXPECT_EQ(placed(2, {u"5.90", u"5.90"}), (QStringList{u"1001/1"_qs, u"1002/2"_qs}));
    EXPECT_TRUE(ties().isEmpty());
}

// An item another program took off the programme since its load is still placed as it was: equal best
// jumps go by the next-best attempts on file.
TEST_F(FieldTieTest, AnItemTakenOffTheProgrammeSinceItsLoadStillDecidesTiesByTheAttempts)
{
    equalBestLongJumps();
    CaptureSession &s = loadWithEveryEntrant(2);
    m_meeting->exec(u"DELETE FROM AtlD40 WHERE TabVerw = ?"_qs, {m_longJump});
    ASSERT_TRUE(s.followProgramme().loadedGone);
    EXPECT_EQ(typedAndPlaced({u"5.90", u"5.90", u"5.10"}), (QStringList{u"1002/1"_qs, u"1001/2"_qs, u"2001/3"_qs}));
    EXPECT_TRUE(ties().isEmpty());
}

// A jumper with a further measured attempt on file is ahead of one whose fewer attempts match his.
TEST_F(FieldTieTest, AFurtherMeasuredAttemptDecidesAgainstFewerAttemptsOnFile)
{
    for (long long a : {1001, 1002})
        enter(a, m_longJump, 1, int(a % 10));
    attempts(m_longJump, 1001, {"5.90", "5.80"});
    attempts(m_longJump, 1002, {"5.90", "5.80", "5.10"});
    EXPECT_EQ(placed(2, {u"5.90", u"5.90"}), (QStringList{u"1002/1"_qs, u"1001/2"_qs}));
    EXPECT_TRUE(ties().isEmpty());
}

TEST_F(FieldTieTest, RowsWithoutAValidMarkAreNoTie)
{
    const struct {
        const char *what;
        const char16_t *code; // none: left without a mark
    } cases[] = {{"no mark", nullptr}, {"did not start", u"DNS"}, {"no result", u"NR"}};
    for (const auto &c : cases) {
        for (long long a : {1001, 1002, 2001})
            enter(a, m_longJump, 1, int(a % 10 + a / 1000));
        placed(2, {u"5.50", u"", u""});
        if (c.code) {
            m_session.setSpecialResult(1, QString::fromUtf16(c.code));
            m_session.setSpecialResult(2, QString::fromUtf16(c.code));
            m_session.placeEntrants();
        }
        EXPECT_TRUE(ties().isEmpty()) << c.what << ": " << ties().join(u' ').toStdString();
        m_meeting->exec(u"DELETE FROM AtlD37"_qs);
    }
}

// The attempts decide equal marks only: two jumpers disqualified stay in entry order, the one with the
// better attempts on file second.
TEST_F(FieldTieTest, DisqualifiedJumpersKeepTheirEntryOrderWhateverTheirAttempts)
{
    for (long long a : {1001, 1002, 2001, 2002})
        enter(a, m_longJump, 1, int(a % 10 + 2 * (a / 1000 - 1)));
    attempts(m_longJump, 1001, {"5.90", "5.80"});
    attempts(m_longJump, 1002, {"5.90", "5.70"});
    attempts(m_longJump, 2001, {"5.00", "4.90"});
    attempts(m_longJump, 2002, {"5.50", "5.40"});
    CaptureSession &s = open();
    s.loadItemForCapture(2);
    s.enterAllAvailable();
    ASSERT_TRUE(s.typePerformance(0, u"5.90"_qs));
    ASSERT_TRUE(s.typePerformance(1, u"5.90"_qs));
    s.setSpecialResult(2, u"DQ"_qs);
    s.setSpecialResult(3, u"DQ"_qs);
    s.placeEntrants();
    QStringList order;
    for (const Entrant &e : s.entrants)
        order << QString::number(e.number);
    EXPECT_EQ(order, (QStringList{u"1001"_qs, u"1002"_qs, u"2001"_qs, u"2002"_qs}));
}

TEST_F(FieldTieTest, TiesNothingOnFileDecidesAreLeftToTheOfficial)
{
    const int poleVault = definition("45");
    test::MeetingBuilder(*m_meeting).item(6, poleVault).commit();
    const struct {
        const char *what;
        int item, event;
        bool attemptsStored;
    } cases[] = {{"long jump without attempts", 2, m_longJump, false},
                 {"high jump with attempts", 5, m_highJump, true},
                 {"pole vault with attempts", 6, poleVault, true}};
    for (const auto &c : cases) {
        for (long long a : {1001, 1002, 2001})
            enter(a, c.event, 1, int(a % 10 + a / 1000));
        if (c.attemptsStored) {
            attempts(c.event, 1001, {"1.50", "1.55", "1.60"});
            attempts(c.event, 1002, {"1.60", "X", "X"});
        }
        // The tie is for places 2 and 3; entry order stands.
        EXPECT_EQ(placed(c.item, {u"1.60", u"1.60", u"1.70"}), (QStringList{u"2001/1"_qs, u"1001/2"_qs, u"1002/3"_qs}))
            << c.what;
        EXPECT_EQ(ties(), QStringList{u"2,3"_qs}) << c.what;
    }
    // Two ties at two heights are two questions, each of its own places.
    enter(2002, m_highJump, 1, 4);
    placed(5, {u"1.70", u"1.60", u"1.70", u"1.60"});
    EXPECT_EQ(ties(), (QStringList{u"1,2"_qs, u"3,4"_qs}));
    // Equal times keep the order of entry, and are no question for the official.
    for (long long a : {1001, 1002})
        enter(a, m_100m, 1, int(a % 10));
    EXPECT_EQ(placed(1, {u"12.3", u"12.3"}), (QStringList{u"1001/1"_qs, u"1002/2"_qs}));
    EXPECT_TRUE(ties().isEmpty());
}

TEST_F(CaptureTest, AnItemHoldingTwoRowsOfOneAthleteShowsOneAndSavesWithoutConflict)
{
    // An older file may hold the same athlete twice in one round; the rows differ in lane.
    enter(1001, m_100m, 1, 3);
    enter(1002, m_100m, 1, 4);
    enter(1001, m_100m, 1, 5);
    CaptureSession &s = open();
    ASSERT_EQ(int(s.available.size()), 2);
    s.enterAllAvailable();
    const auto typeIn = [&](const char16_t *first, const char16_t *second) {
        for (int i = 0; i < int(s.entrants.size()); ++i)
            ASSERT_TRUE(
                s.typePerformance(i, QString::fromUtf16(s.entrants[size_t(i)].number == 1001 ? first : second)));
        s.placeEntrants();
    };
    typeIn(u"12.0", u"12.5");
    ASSERT_EQ(s.saveItemResults().status, Status::Done);
    const QStringList fields{u"Nommer"_qs, u"Baan"_qs, u"Pres"_qs, u"Plek"_qs};
    EXPECT_EQ(dump(u"AtlD37"_qs, fields), (QStringList{u"1001|3|12.0|1"_qs, u"1002|4|12.5|2"_qs, u"1001|5|0.0|0"_qs}));

    // Loaded again, the blank row would sort first; the row shown and saved is still the first stored.
    s.loadItemForCapture(1);
    ASSERT_EQ(int(s.entrants.size()), 2);
    typeIn(u"12.8", u"12.5");
    ASSERT_EQ(s.saveItemResults().status, Status::Done);
    EXPECT_EQ(dump(u"AtlD37"_qs, fields), (QStringList{u"1001|3|12.8|2"_qs, u"1002|4|12.5|1"_qs, u"1001|5|0.0|0"_qs}));
}

TEST_F(CaptureTest, ASaveFindsTheRowsAgainWhenTheFileChangedSinceTheLoad)
{
    enter(1001, m_100m, 1, 3);
    CaptureSession &s = open();
    const auto typeAndSave = [&](const char16_t *time) {
        s.enterAllAvailable();
        for (int i = 0; i < int(s.entrants.size()); ++i)
            ASSERT_TRUE(s.typePerformance(i, QString::fromUtf16(time)));
        s.placeEntrants();
        ASSERT_EQ(s.saveItemResults().status, Status::Done);
    };
    const QStringList fields{u"Nommer"_qs, u"Uvlak"_qs, u"Baan"_qs, u"Pres"_qs};

    // Another program moves the row to the heats and enters the athlete in the final afresh: the save
    // writes the final's new row, not the one the load found.
    m_meeting->exec(u"UPDATE AtlD37 SET Uvlak = 4"_qs);
    enter(1001, m_100m, 1, 6);
    s.enterAllAvailable();
    ASSERT_TRUE(s.typePerformance(0, u"12.1"_qs));
    const WriteResult moved = s.saveItemResults();
    ASSERT_EQ(moved.status, Status::Conflicts); // the final's row is in lane 6, not lane 3 as loaded
    ASSERT_EQ(moved.conflicts.size(), 1u);
    EXPECT_EQ(moved.conflicts[0].second.field, u"Baan");
    const WriteResult kept = s.saveItemResults(db::OnConflict::KeepTheirs);
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(kept.unsaved, std::vector<long long>{1001}); // found, and left: it stands in another lane
    EXPECT_EQ(dump(u"AtlD37"_qs, fields), (QStringList{u"1001|4|3|0.0"_qs, u"1001|0|6|0.0"_qs}));

    // This program's own write, open while the item loaded, is undone: the row it added is gone and
    // the save adds it again.
    {
        db::Transaction undone(s.data.meeting());
        s.data.meeting().exec(
            u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Been, Baan, Pres) VALUES (1002, ?, 0, 1, 7, 0)"_qs, {m_100m});
        s.loadItemForCapture(1);
    }
    typeAndSave(u"12.3");
    EXPECT_EQ(dump(u"AtlD37"_qs, fields), (QStringList{u"1001|4|3|0.0"_qs, u"1001|0|6|12.3"_qs, u"1002|0|7|12.3"_qs}));
}

TEST_F(CaptureTest, ASaveEvaluatesATimeDroppedInWithoutEvaluation)
{
    enter(1001, m_100m, 1, 3);
    CaptureSession &s = open();
    s.enterAllAvailable();
    s.timingFile.rows = {{u"1"_qs, u"3"_qs, u"12.34"_qs}};
    s.dropTimingTime(0, 1);
    EXPECT_EQ(entryText(s, 0, EntrantText::Value), u"0");
    ASSERT_TRUE(s.saveItemResults().ok());
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Pres"_qs}), QStringList{u"12.34"_qs});
    // A time dropped in after the save is unsaved work again, asked about before the item is left.
    EXPECT_FALSE(s.hasUnsavedChanges());
    s.timingFile.rows = {{u"1"_qs, u"3"_qs, u"12.56"_qs}};
    s.dropTimingTime(0, 1);
    EXPECT_TRUE(s.hasUnsavedChanges());
}

TEST_F(CaptureTest, AFailedSaveLeavesNoMark)
{
    enter(1001, m_100m, 1, 3);
    CaptureSession &s = open();
    s.enterAllAvailable();
    ASSERT_TRUE(s.typePerformance(0, u"12.34"_qs));
    m_meeting->exec(u"DELETE FROM AtlD40 WHERE Nommer = 1"_qs); // the item went meanwhile
    const WriteResult r = s.saveItemResults();
    EXPECT_EQ(r.status, Status::Failed);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Baan"_qs, u"Pres"_qs}), QStringList{u"3|0.0"_qs});
    EXPECT_EQ(s.items[0].Invoer, u"");
    EXPECT_TRUE(s.hasUnsavedChanges());
}

// Another program writes the programme anew with the final moved to the end and every item renumbered
// (its rows get new rowids): the save marks the item by its event and round, and reading the list
// again names what moved.
TEST_F(CaptureTest, AnItemIsItsEventAndRoundAfterAnotherProgramRewroteTheProgramme)
{
    semiFinalAdded();
    enter(1001, m_100m, 1, 2, 2);
    CaptureSession &s = open();
    s.loadItemForCapture(5);
    s.enterAllAvailable();
    ASSERT_TRUE(s.typePerformance(0, u"12.0"_qs));
    m_meeting->exec(u"CREATE TEMP TABLE Was AS SELECT * FROM AtlD40"_qs);
    m_meeting->exec(u"DELETE FROM AtlD40"_qs);
    m_meeting->exec(u"INSERT INTO AtlD40 SELECT * FROM Was ORDER BY Nommer = 1, Nommer"_qs);
    m_meeting->exec(u"UPDATE AtlD40 SET Nommer = rowid"_qs);

    ASSERT_TRUE(s.saveItemResults().ok());
    const QStringList fields{u"Nommer"_qs, u"UFvlak"_qs, u"Invoer"_qs};
    EXPECT_EQ(dump(u"AtlD40"_qs, fields).mid(3), (QStringList{u"4|2|X"_qs, u"5|0|"_qs}));

    const ProgrammeFollow follow = s.followProgramme();
    EXPECT_TRUE(follow.changed);
    EXPECT_EQ(s.currentItemRow, 4);
    EXPECT_EQ(s.currentItem()->Invoer, u"X");
    ASSERT_EQ(follow.moved.size(), 5u);
    EXPECT_EQ(follow.moved[0].caption, u"1 S-14 100m Finaal");
    EXPECT_EQ(follow.moved[0].numberNow, u"5");
    EXPECT_EQ(follow.moved[4].caption, u"5 S-14 100m S-Fin");
    EXPECT_EQ(follow.moved[4].numberNow, u"4");
    EXPECT_TRUE(follow.gone.isEmpty());
    EXPECT_FALSE(s.followProgramme().changed) << "read again only after another change";

    // The item taken out of the programme: the list says so and the loaded item is no longer on it.
    m_meeting->exec(u"DELETE FROM AtlD40 WHERE UFvlak = 2"_qs);
    const ProgrammeFollow gone = s.followProgramme();
    EXPECT_EQ(gone.gone, QStringList{u"4 S-14 100m S-Fin"_qs});
    EXPECT_TRUE(gone.loadedGone);
    EXPECT_EQ(s.currentItemRow, 0);
    // What is typed next is still stored with the item's entries, and no programme row is marked.
    ASSERT_TRUE(s.typePerformance(0, u"11.9"_qs));
    ASSERT_TRUE(s.saveItemResults().ok());
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Uvlak"_qs, u"Pres"_qs}), QStringList{u"1001|2|11.9"_qs});
    EXPECT_EQ(dump(u"AtlD40"_qs, fields), (QStringList{u"1|0|"_qs, u"2|0|"_qs, u"3|0|"_qs, u"5|0|"_qs}));
}

// Whichever row of the list the item was loaded from, the first one too, it is followed to its row of
// the renumbered programme, and the save marks that item, not the one now on its old row.
TEST_F(CaptureTest, TheLoadedItemIsFollowedToItsNewRowFromAnyRowOfTheList)
{
    semiFinalAdded();
    enter(1001, m_100m, 1, 2, 0);
    enter(1001, m_100m, 1, 2, 2);
    m_meeting->exec(u"CREATE TEMP TABLE Was AS SELECT * FROM AtlD40"_qs);
    const struct {
        const char *what;
        int loadedRow, level, rowNow;
        QStringList marked; ///< Nommer|UFvlak|Invoer of the programme after the save
    } cases[] = {
        {"the final, first on the list", 1, 0, 5, {u"1|0|"_qs, u"2|0|"_qs, u"3|0|"_qs, u"4|2|"_qs, u"5|0|X"_qs}},
        {"the semi-final, last on the list", 5, 2, 4, {u"1|0|"_qs, u"2|0|"_qs, u"3|0|"_qs, u"4|2|X"_qs, u"5|0|"_qs}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        m_meeting->exec(u"DELETE FROM AtlD40"_qs);
        m_meeting->exec(u"INSERT INTO AtlD40 SELECT * FROM Was"_qs);
        CaptureSession s;
        ASSERT_TRUE(s.open(m_folder.path()));
        s.loadItemForCapture(c.loadedRow);
        ASSERT_EQ(s.currentItem()->UVlak, c.level);
        s.enterAllAvailable();
        ASSERT_TRUE(s.typePerformance(0, u"12.0"_qs));
        // The final moved to the end, every item renumbered in its new order.
        m_meeting->exec(u"DELETE FROM AtlD40"_qs);
        m_meeting->exec(u"INSERT INTO AtlD40 SELECT * FROM Was ORDER BY Nommer = 1, Nommer"_qs);
        m_meeting->exec(u"UPDATE AtlD40 SET Nommer = rowid"_qs);

        EXPECT_TRUE(s.followProgramme().changed);
        EXPECT_EQ(s.currentItemRow, c.rowNow);
        ASSERT_TRUE(s.saveItemResults().ok());
        EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs, u"UFvlak"_qs, u"Invoer"_qs}), c.marked);
    }
}

// Another program that puts an item on another day, its number kept, moves it among that day's items:
// the list is read again, the move named, and the item loaded found at its row of the list.
TEST_F(CaptureTest, AnItemPutOnAnotherDayKeepingItsNumberIsFollowed)
{
    const struct {
        const char *what;
        int moved, loaded; ///< the item put on day 2, the item loaded (numbers)
        QStringList list; ///< number/day of the list read again
        int loadedRowNow;
    } cases[] = {
        {"the last item, its row kept", 4, 2, {u"1/1"_qs, u"2/1"_qs, u"3/1"_qs, u"4/2"_qs}, 2},
        {"an item before others, to the end", 2, 4, {u"1/1"_qs, u"3/1"_qs, u"4/1"_qs, u"2/2"_qs}, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        m_meeting->exec(u"UPDATE AtlD40 SET Draws = 1"_qs);
        CaptureSession s;
        ASSERT_TRUE(s.open(m_folder.path()));
        s.loadItemForCapture(*s.findItemByNumber(QString::number(c.loaded)));
        const ItemListRow before = *s.currentItem();
        m_meeting->exec(u"UPDATE AtlD40 SET Draws = 2 WHERE Nommer = ?"_qs, {c.moved});

        const ProgrammeFollow follow = s.followProgramme();
        EXPECT_TRUE(follow.changed);
        ASSERT_EQ(follow.moved.size(), 1u);
        EXPECT_EQ(follow.moved[0].numberBefore, QString::number(c.moved));
        EXPECT_EQ(follow.moved[0].numberNow, QString::number(c.moved));
        EXPECT_EQ(follow.moved[0].dayBefore, 1);
        EXPECT_EQ(follow.moved[0].dayNow, 2);
        QStringList list;
        for (const ItemListRow &item : s.items)
            list << item.number + u'/' + QString::number(item.Draws);
        EXPECT_EQ(list, c.list);
        EXPECT_EQ(s.currentItemRow, c.loadedRowNow);
        ASSERT_TRUE(s.currentItem());
        EXPECT_EQ(s.currentItem()->Verw, before.Verw);
    }
}

TEST_F(CaptureTest, RelaysAreSavedIntoTheRelayTable)
{
    m_meeting->exec(u"INSERT INTO AtlD28 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Tvw, PB1, PB2) "
                    "VALUES (2, ?, 0, 1, 5, 0, 0, 0, 0, '', 0, '0', 0)"_qs,
                    {m_relay});
    CaptureSession &s = open();
    s.loadItemForCapture(3);
    ASSERT_EQ(int(s.available.size()), 1);
    EXPECT_EQ(availableText(s, 0, EntrantText::Athlete), u"Beta");
    s.enterAvailable(0);
    s.typePerformance(0, u"48.2"_qs);
    s.placeEntrants();
    ASSERT_TRUE(s.saveItemResults().ok());
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Pres"_qs, u"Plek"_qs, u"Uvlak"_qs}), QStringList{u"2|48.2|1|0"_qs});
    EXPECT_TRUE(dump(u"AtlD37"_qs, {u"Nommer"_qs}).isEmpty());
}

// A relay team with two rows in the final (an older writer's) shows the first stored, though the other
// sorts ahead of it; its row of another round stays out of the final.
TEST_F(CaptureTest, ARelayTeamShowsItsFirstStoredRowOfTheRoundOnly)
{
    const QString insert = u"INSERT INTO AtlD28 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Tvw, PB1, "
                           "PB2) VALUES (?, ?, ?, ?, 4, ?, ?, 0, 0, '', 0, '0', 0)"_qs;
    m_meeting->exec(insert, {2, m_relay, 2, 1, 47.5, 1}); // the semi-final
    m_meeting->exec(insert, {1, m_relay, 0, 2, 49.1, 2});
    m_meeting->exec(insert, {1, m_relay, 0, 1, 48.0, 1});
    CaptureSession &s = open();
    s.loadItemForCapture(3);
    ASSERT_EQ(s.entrants.size(), 1u);
    EXPECT_TRUE(s.available.empty());
    EXPECT_EQ(entryText(s, 0, EntrantText::Athlete), u"Alpha");
    EXPECT_EQ(entryText(s, 0, EntrantText::Performance), u"49.10");
    EXPECT_EQ(entryText(s, 0, EntrantText::VestNumber), u"1"); // a team runs under its number
    EXPECT_EQ(s.entrants[0].heat, 2);
}

TEST_F(CaptureTest, ScratchingClearsTheStoredResultOfThatLevelOnly)
{
    enter(1001, m_100m, 1, 3);
    enter(1001, m_100m, 1, 3, 4);
    m_meeting->exec(
        u"UPDATE AtlD37 SET Pres = 12.0, Plek = 1, Pnt = 5, Tpnt = 650, Wind = 1.5, Rk = 'M', Tvw = 700, PB1 = '12.1'"_qs);
    m_meeting->exec(u"UPDATE AtlD30 SET Bnom = '17' WHERE SpanNo = 1 AND Nommer = 1"_qs);
    CaptureSession &s = open();
    ASSERT_EQ(int(s.entrants.size()), 1);
    ASSERT_TRUE(s.scratchEntrant(0).ok());
    EXPECT_EQ(int(s.entrants.size()), 0);
    EXPECT_EQ(int(s.available.size()), 1);
    // Back among the available with all but the result: name, team, vest, heat, lane and best.
    EXPECT_EQ(availableText(s, 0, EntrantText::Surname) + u'|' + availableText(s, 0, EntrantText::Team) + u'|'
                  + availableText(s, 0, EntrantText::VestNumber) + u'|' + availableText(s, 0, EntrantText::Heat) + u'|'
                  + availableText(s, 0, EntrantText::Lane) + u'|' + availableText(s, 0, EntrantText::PersonalBest),
              u"Smit|ALP|17|1|3|12.1");
    EXPECT_EQ(s.items[0].Invoer, u""); // a scratch does not mark the item captured
    // The result and all it scored go; the standings would count a place or points left behind.
    EXPECT_EQ(dump(u"AtlD37"_qs,
                   {u"Uvlak"_qs, u"Pres"_qs, u"Plek"_qs, u"Pnt"_qs, u"Tpnt"_qs, u"Wind"_qs, u"Rk"_qs, u"Tvw"_qs}),
              (QStringList{u"0|0.0|0|0.0|0.0|0.0||700.0"_qs, u"4|12.0|1|5.0|650.0|1.5|M|700.0"_qs}));
    EXPECT_EQ(s.scratchEntrant(0).status, Status::NothingLoaded);

    // The scratch is what the next save compares with: entering the athlete again is no conflict.
    s.enterAvailable(0);
    s.typePerformance(0, u"12.3"_qs);
    ASSERT_TRUE(s.saveItemResults().ok());
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Uvlak"_qs, u"Pres"_qs, u"Been"_qs, u"Baan"_qs}),
              (QStringList{u"0|12.3|1|3"_qs, u"4|12.0|1|3"_qs}));
}

TEST_F(CaptureTest, CompletionMarks)
{
    CaptureSession &s = open();
    ASSERT_TRUE(s.markItemCompleted(2).ok());
    ASSERT_TRUE(s.markItemCompleted(3).ok());
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Invoer"_qs}), (QStringList{u""_qs, u"X"_qs, u"X"_qs, u""_qs}));
    ASSERT_TRUE(s.resetItemCompleted(2).ok());
    EXPECT_EQ(s.items[1].Invoer, u"");
    ASSERT_TRUE(s.resetAllItemsCompleted().ok());
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Invoer"_qs}), (QStringList{u""_qs, u""_qs, u""_qs, u""_qs}));
    EXPECT_EQ(s.markItemCompleted(0).status, Status::NothingLoaded);
    // A mark another program set, and nothing else it changed, shows once the list is read again.
    m_meeting->exec(u"UPDATE AtlD40 SET Invoer = 'X' WHERE Nommer = 4"_qs);
    EXPECT_TRUE(s.followProgramme().changed);
    EXPECT_EQ(s.items[3].Invoer, u"X");
    EXPECT_EQ(s.items[2].Invoer, u"");
}

// A start time, a timing mark or a sub-number another program changed, and nothing else, shows on its
// own item once the list is read again; the item is named as moved only for its new number.
TEST_F(CaptureTest, ATimeTimingOrNumberAnotherProgramChangedShowsOnceTheListIsReadAgain)
{
    CaptureSession &s = open();
    const struct {
        const char *column, *value;
        QString ItemListRow::*field;
        const char *shown;
        bool moved;
    } cases[] = {{"Tyd", "15:45", &ItemListRow::Tyd, "15:45", false},
                 {"HE", "H", &ItemListRow::HE, "H", false},
                 {"Sub", "a", &ItemListRow::number, "3a", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.column);
        const QString shown = QString::fromLatin1(c.shown);
        ASSERT_NE(s.items[2].*c.field, shown);
        m_meeting->exec(u"UPDATE AtlD40 SET %1 = ? WHERE Nommer = 3"_qs.arg(QString::fromLatin1(c.column)),
                        {QString::fromLatin1(c.value)});
        const ProgrammeFollow follow = s.followProgramme();
        EXPECT_TRUE(follow.changed);
        EXPECT_EQ(s.items[2].*c.field, shown);
        EXPECT_NE(s.items[1].*c.field, shown);
        ASSERT_EQ(follow.moved.size(), c.moved ? 1u : 0u);
        if (c.moved) {
            EXPECT_EQ(follow.moved[0].numberBefore, u"3");
            EXPECT_EQ(follow.moved[0].numberNow, shown);
        }
    }
}

// A mark belongs to one round: the final of an event run in rounds is not marked with its semi-final,
// nor reset with it.
TEST_F(CaptureTest, ACompletionMarkIsOfTheOneRoundMarked)
{
    semiFinalAdded();
    CaptureSession &s = open();
    ASSERT_EQ(s.items[4].Verw, s.items[0].Verw);
    ASSERT_TRUE(s.markItemCompleted(5).ok());
    EXPECT_EQ(s.items[0].Invoer, u"");
    EXPECT_EQ(s.items[4].Invoer, u"X");
    ASSERT_TRUE(s.markItemCompleted(1).ok());
    ASSERT_TRUE(s.resetItemCompleted(5).ok());
    EXPECT_EQ(s.items[0].Invoer, u"X");
    EXPECT_EQ(s.items[4].Invoer, u"");
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs, u"Invoer"_qs}),
              (QStringList{u"1|X"_qs, u"2|"_qs, u"3|"_qs, u"4|"_qs, u"5|"_qs}));
    // Results saved for the semi-final mark it on the list, not the final beside it.
    ASSERT_TRUE(s.resetAllItemsCompleted().ok());
    enter(1001, m_100m, 1, 2, 2);
    s.loadItemForCapture(5);
    s.enterAllAvailable();
    ASSERT_TRUE(s.typePerformance(0, u"12.0"_qs));
    ASSERT_TRUE(s.saveItemResults().ok());
    EXPECT_EQ(s.items[4].Invoer, u"X");
    EXPECT_EQ(s.items[0].Invoer, u"");
}

// Another program took an item off the programme while the list showed it: its mark is refused, and a
// reset of all the marks writes none of them, so the list and the file still agree.
TEST_F(CaptureTest, CompletionMarksOfAnItemGoneFromTheProgrammeAreRefused)
{
    CaptureSession &s = open();
    ASSERT_TRUE(s.markItemCompleted(2).ok());
    ASSERT_TRUE(s.markItemCompleted(3).ok());
    m_meeting->exec(u"DELETE FROM AtlD40 WHERE Nommer = 4"_qs);

    EXPECT_EQ(s.markItemCompleted(4).status, Status::Failed);
    EXPECT_EQ(s.items[3].Invoer, u"");
    EXPECT_EQ(s.resetAllItemsCompleted().status, Status::Failed);
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs, u"Invoer"_qs}), (QStringList{u"1|"_qs, u"2|X"_qs, u"3|X"_qs}));
    EXPECT_EQ(s.items[1].Invoer, u"X");
    EXPECT_EQ(s.items[2].Invoer, u"X");
}

TEST_F(CaptureTest, HeatFilterShowsOneHeatAndItsWind)
{
    enter(1001, m_100m, 1, 1);
    enter(1002, m_100m, 2, 1);
    enter(2001, m_100m, 2, 2);
    enter(2002, m_100m, 3, 1);
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 12, Plek = 1, Wind = 1.5 WHERE Nommer = 2001"_qs);
    CaptureSession &s = open();
    EXPECT_EQ(s.heatCount, 3);
    EXPECT_EQ(s.currentHeat, 1);
    EXPECT_EQ(shownRows(s.available), 1);
    EXPECT_EQ(shownRows(s.entrants), 0);
    s.chooseHeat(2);
    EXPECT_EQ(s.windBox, u"1.5");
    s.chooseHeat(3);
    EXPECT_EQ(s.windBox, u"0") << "heat 3 has no result yet, nor a wind of its own";
    s.chooseHeat(2);
    s.enterAllAvailable();
    EXPECT_EQ(int(s.entrants.size()), 2);
    EXPECT_EQ(int(s.available.size()), 2);
    s.chooseHeat(0);
    EXPECT_EQ(shownRows(s.available), 2);
    EXPECT_EQ(s.windBox, u"1.5");
    s.enterAllAvailable(); // 1001 of heat 1 and 2002 of heat 3 too
    ASSERT_TRUE(s.saveItemResults().ok());
    ASSERT_FALSE(s.hasUnsavedChanges());
    s.sameHeat();
    for (const Entrant &e : s.entrants)
        EXPECT_EQ(e.heat, s.entrants[0].heat);
    EXPECT_TRUE(s.hasUnsavedChanges()) << "the heats changed are yet to be saved";
}

TEST_F(CaptureTest, ReadAllTakesEveryHeatWhenTheFilterIsHidden)
{
    enter(1001, m_100m, 0, 2);
    enter(1002, m_100m, 1, 1);
    CaptureSession &s = open();
    s.currentHeat = 2; // left from an item with heats
    s.loadItemForCapture(1);
    EXPECT_FALSE(s.heatFilterShown());
    s.enterAllAvailable();
    ASSERT_EQ(int(s.entrants.size()), 2);
    EXPECT_EQ(entryText(s, 0, EntrantText::Lane), u"1"); // ordered by lane
}

TEST_F(CaptureTest, ReadAndPlaceMovesTimedLanesOfTheHeatShown)
{
    enter(1001, m_100m, 1, 4);
    enter(1002, m_100m, 2, 4);
    enter(2001, m_100m, 2, 5);
    enter(2002, m_100m, 2, 6);
    CaptureSession &s = open();
    s.chooseHeat(2);
    s.timingFile = *parseTimingFile("H2\t0.0\tnow\nh\n1\t5\t11.80\n2\t4\t12.02\n3\t4\t12.50\n4\t9\t13.00\nDNF\t6\t\n",
                                    TimingFormat::TimeTronix);
    s.placeTimingTimes();
    ASSERT_EQ(int(s.entrants.size()), 2);
    EXPECT_EQ(entryText(s, 0, EntrantText::Number), u"2001");
    EXPECT_EQ(entryText(s, 0, EntrantText::Place), u"1");
    EXPECT_EQ(entryText(s, 1, EntrantText::Performance), u"12.02");
    EXPECT_EQ(int(s.available.size()), 2); // heat 1 lane 4 and the athlete without a time stay
}

// The available athletes read in the order the names now stand: Anna before Ben, Botha before Smit.
TEST_F(CaptureTest, NameOrderSwapsTheTextsAndTheOrderOfTheAvailable)
{
    enter(1001, m_100m, 1, 4);
    enter(1002, m_100m, 1, 5);
    CaptureSession &s = open();
    ASSERT_EQ(s.available.size(), 2u);
    EXPECT_EQ(availableText(s, 0, EntrantText::Athlete), u"Anna, Smit (4)");
    s.swapNameOrder();
    EXPECT_EQ(availableText(s, 0, EntrantText::Athlete), u"Botha, Ben");
    EXPECT_EQ(availableText(s, 1, EntrantText::Athlete), u"Smit, Anna");
    s.swapNameOrder();
    EXPECT_EQ(availableText(s, 0, EntrantText::Athlete), u"Anna, Smit");
    EXPECT_EQ(availableText(s, 1, EntrantText::Athlete), u"Ben, Botha");

    // A relay team has one name: either order shows it alone.
    m_meeting->exec(u"INSERT INTO AtlD28 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Tvw, PB1, PB2) "
                    "VALUES (2, ?, 0, 1, 5, 0, 0, 0, 0, '', 0, '0', 0)"_qs,
                    {m_relay});
    s.loadItemForCapture(3);
    s.swapNameOrder();
    ASSERT_EQ(s.available.size(), 1u);
    EXPECT_EQ(availableText(s, 0, EntrantText::Athlete), u"Beta");
}

// A team registered by another program after the list was read shows its own abbreviation for each of
// its athletes; an athlete of a team on no row shows none.
TEST_F(CaptureTest, ATeamAddedSinceTheListWasReadIsShownByItsOwnRow)
{
    CaptureSession &s = open();
    m_meeting->exec(u"INSERT INTO AtlD20 (Nommer, Naam, Afkort) VALUES (3, 'Gamma', 'GAM'), (5, 'Delta', 'DEL')"_qs);
    for (const char *row :
         {"1, 3, 'Gert', 'Gouws'", "2, 3, 'Hans', 'Human'", "1, 4, 'Ivo', 'Ikkies'", "1, 5, 'Jaco', 'Joubert'"})
        m_meeting->exec(u"INSERT INTO AtlD30 (Nommer, SpanNo, Naam, Van, SM, Oud) VALUES (%1, 'S', 14)"_qs.arg(
            QString::fromLatin1(row)));
    for (long long a : {1001, 3001, 3002, 4001, 5001})
        enter(a, m_100m, 1, 0);
    s.loadItemForCapture(1);
    QStringList shown;
    for (int i = 0; i < int(s.available.size()); ++i)
        shown << availableText(s, i, EntrantText::Surname) + u'|' + availableText(s, i, EntrantText::Team);
    shown.sort();
    EXPECT_EQ(shown, (QStringList{u"Gouws|GAM"_qs, u"Human|GAM"_qs, u"Ikkies|"_qs, u"Joubert|DEL"_qs, u"Smit|ALP"_qs}));
}

TEST_F(CaptureTest, AthletesAddedOnTheDay)
{
    m_meeting->exec(u"UPDATE AtlD30 SET Nommer = 7 WHERE SpanNo = 1 AND Nommer = 2"_qs);
    m_meeting->exec(u"INSERT INTO AtlD30 (Nommer, SpanNo, Naam, Van, SM, Oud) VALUES (3, 1, 'Girl', 'X', 'M', 14)"_qs);
    m_meeting->exec(u"INSERT INTO AtlD30 (Nommer, SpanNo, Naam, Van, SM, Oud) VALUES (5, 1, 'No', 'Age', 'S', NULL), "
                    "(6, 1, 'No', 'Gender', '', 14)"_qs);
    CaptureSession &s = open();
    s.pickTeam(1);
    EXPECT_EQ(s.teamAthleteRows.size(), 2u); // the girl and those without age or gender count but are not listed
    EXPECT_EQ(s.nextRunningNumber, 8);
    ASSERT_TRUE(s.newAthlete());
    s.teamAthleteRows[size_t(s.currentTeamAthlete)].firstName = u"Eva"_qs;
    s.teamAthleteRows[size_t(s.currentTeamAthlete)].surname = u"Ernst"_qs;
    EXPECT_EQ(s.addToItem(), AddResult::NoAthlete); // not stored yet
    ASSERT_TRUE(s.storeAthletes().empty());
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Nommer"_qs, u"SpanNo"_qs, u"Naam"_qs, u"SM"_qs, u"Oud"_qs, u"GJaar"_qs}).last(),
              u"8|1|Eva|S|14|0");
    EXPECT_EQ(s.addToItem(), AddResult::Added);
    EXPECT_EQ(s.addToItem(), AddResult::AlreadyEntered);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Been"_qs, u"PB1"_qs}),
              QStringList{u"1008|%1|1|0"_qs.arg(m_100m)});
    ASSERT_EQ(int(s.available.size()), 1);
    EXPECT_EQ(availableText(s, 0, EntrantText::Athlete), u"Eva, Ernst");

    // Two typed before one "Stoor" are both stored, each under its own number.
    for (const char16_t *name : {u"Fia", u"Gus"}) {
        ASSERT_TRUE(s.newAthlete());
        s.teamAthleteRows[size_t(s.currentTeamAthlete)].firstName = QString::fromUtf16(name);
    }
    EXPECT_TRUE(s.hasUnstoredAthletes());
    ASSERT_TRUE(s.storeAthletes().empty());
    EXPECT_FALSE(s.hasUnstoredAthletes());
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Nommer"_qs, u"SpanNo"_qs, u"Naam"_qs}).mid(7),
              (QStringList{u"8|1|Eva"_qs, u"9|1|Fia"_qs, u"10|1|Gus"_qs}));

    s.loadItemForCapture(3);
    EXPECT_EQ(s.addToItem(), AddResult::RelayItem);
}

// A listed athlete renamed in the panel is stored on his own row; the team's other athletes and the
// athletes of the other team keep theirs.
TEST_F(CaptureTest, AListedAthleteRenamedIsStoredOnHisOwnRow)
{
    CaptureSession &s = open();
    s.pickTeam(1);
    ASSERT_EQ(s.teamAthleteRows.size(), 2u);
    s.currentTeamAthlete = 1;
    ASSERT_EQ(s.teamAthleteRows[1].firstName, u"Ben");
    s.teamAthleteRows[1].firstName = u"Benjamin"_qs;
    s.teamAthleteRows[1].surname = u"Botha-Smit"_qs;
    ASSERT_TRUE(s.storeAthletes().empty());
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs, u"Naam"_qs, u"Van"_qs, u"SM"_qs, u"Oud"_qs}),
              (QStringList{u"1|1|Anna|Smit|S|14"_qs, u"1|2|Benjamin|Botha-Smit|S|14"_qs, u"2|1|Carl|Cronje|S|14"_qs,
                           u"2|2|Dirk|Du Toit|S|14"_qs}));
    EXPECT_EQ(s.nextRunningNumber, 3);
}

// An older writer's heats stored as text or bytes keep the order the file's own sort gives them: none
// first, then numbers, then texts with capitals folded, then bytes. The places run the other way, so
// that heats read as equal would show.
TEST_F(CaptureTest, HeatsStoredAsTextOrBytesAreListedInTheFilesOwnOrder)
{
    // In the order expected; stored in another.
    const char *heats[] = {"NULL", "1", "'A'", "'a2'", "'B'", "'y'", "'Z'", "x'01'", "x'0102'", "x'02'"};
    const int stored[] = {7, 2, 9, 4, 0, 5, 3, 8, 1, 6};
    {
        test::MeetingBuilder b(*m_meeting);
        for (int running = 3; running <= 10; ++running)
            b.athlete(1, running, u"A%1"_qs.arg(running), u"S%1"_qs.arg(running), u"S"_qs, 14);
        b.commit();
    }
    for (int i : stored)
        m_meeting->exec(
            u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Wind, Tvw, "
            "PB1, PB2) VALUES (?, ?, 0, %1, 0, 12, ?, 0, 0, '', 0, 0, '0', 0)"_qs.arg(QString::fromLatin1(heats[i])),
            {1001 + i, m_100m, 10 - i});
    CaptureSession &s = open();
    ASSERT_EQ(s.entrants.size(), 10u);
    QList<long long> order;
    for (const Entrant &e : s.entrants)
        order << e.number;
    EXPECT_EQ(order, (QList<long long>{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010}));
}

TEST_F(CaptureTest, RunningNumbersStopAt999)
{
    m_meeting->exec(u"UPDATE AtlD30 SET Nommer = 999 WHERE SpanNo = 2 AND Nommer = 2"_qs);
    CaptureSession &s = open();
    s.pickTeam(2);
    EXPECT_EQ(s.nextRunningNumber, 1000);
    EXPECT_FALSE(s.newAthlete());

    // The last number taken by another program meanwhile: the form learns which athlete was not stored.
    m_meeting->exec(u"UPDATE AtlD30 SET Nommer = 998 WHERE SpanNo = 2 AND Nommer = 999"_qs);
    s.athletesChanged();
    s.pickTeam(2);
    ASSERT_TRUE(s.newAthlete());
    s.teamAthleteRows[size_t(s.currentTeamAthlete)].firstName = u"Hanna"_qs;
    m_meeting->exec(
        u"INSERT INTO AtlD30 (Nommer, SpanNo, Naam, Van, SM, Oud) VALUES (999, 2, 'Ivan', 'X', 'S', 14)"_qs);
    const auto notStored = s.storeAthletes();
    ASSERT_EQ(notStored.size(), 1u);
    EXPECT_EQ(s.teamAthleteRows[size_t(notStored[0].first)].firstName, u"Hanna");
    EXPECT_EQ(notStored[0].second.status, WriteResult::Status::Refused);
    EXPECT_TRUE(s.hasUnstoredAthletes());
}

TEST_F(CaptureTest, AnItemWithoutResultsIsMarkedOnlyWhenAsked)
{
    enter(1001, m_100m, 1, 3);
    CaptureSession &s = open();
    ASSERT_EQ(int(s.entrants.size()), 0); // before "Lees almal"
    ASSERT_TRUE(s.saveItemResults().ok());
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Invoer"_qs}).first(), u"");
    EXPECT_EQ(s.items[0].Invoer, u"");

    s.enterAllAvailable(); // in the grid, still without a performance
    ASSERT_TRUE(s.saveItemResults().ok());
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Invoer"_qs}).first(), u"");
    ASSERT_TRUE(s.saveItemResults(db::OnConflict::Report, true).ok());
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Invoer"_qs}).first(), u"X");
    EXPECT_EQ(s.items[0].Invoer, u"X");
}

/// The texts in the grids' generic order.
QStringList inGenericOrder(const QStringList &texts)
{
    std::vector<GenericOrderKey> keys;
    for (const QString &t : texts)
        keys.emplace_back(t);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const GenericOrderKey &a, const GenericOrderKey &b) { return a.compare(b) < 0; });
    QStringList order;
    for (const GenericOrderKey &k : keys)
        order << k.text;
    return order;
}

TEST(GenericOrder, PutsNumbersFirstThenTextWithoutCase)
{
    QStringList cells;
    for (const char16_t *cell : {u"b", u"10", u"Ina", u"2", u"inf", u"Anna", u" 3 ", u"Nel", u"e5"})
        cells << QString::fromUtf16(cell);
    EXPECT_EQ(
        inGenericOrder(cells),
        (QStringList{u"2"_qs, u" 3 "_qs, u"10"_qs, u"inf"_qs, u"Anna"_qs, u"b"_qs, u"e5"_qs, u"Ina"_qs, u"Nel"_qs}));
}

TEST(GenericOrder, AvailableAthletesSortAsTheirCaptionsWouldInEitherNameOrder)
{
    // Names that the parts alone would order otherwise than the captions: a blank or a mark below the
    // caption's comma, a first name that begins another, accents, cases and lanes of one and two digits.
    const struct {
        const char16_t *first, *surname;
        std::optional<double> lane;
        bool laneShown;
    } athletes[] = {{u"Ann", u"Smit", 9, true},     {u"Ann Marie", u"Botha", 1, true},
                    {u"Ann", u"Smit", 10, true},    {u"ann", u"smit", std::nullopt, true},
                    {u"D'Arcy", u"Kok", 2, true},   {u"D", u"Kok", 3, true},
                    {u"Anna", u"Botha", 4, true},   {u"\u00c9mile", u"Nel", 5, true},
                    {u"Emile", u"Nel", 6, false},   {u"", u"Zulu", 7, true},
                    {u"Ann-Marie", u"Els", 8, true}};
    for (bool surnameFirst : {false, true}) {
        CaptureSession s;
        s.surnameFirst = surnameFirst;
        for (const auto &a : athletes) {
            Entrant e;
            e.firstName = QString::fromUtf16(a.first);
            e.surname = QString::fromUtf16(a.surname);
            e.lane = a.lane;
            e.laneInCaption = a.laneShown;
            s.available.push_back(e);
        }
        QStringList captions;
        for (const Entrant &e : s.available)
            captions << s.athleteCaption(e);
        s.sortAvailable();
        QStringList sorted;
        for (const Entrant &e : s.available)
            sorted << s.athleteCaption(e);
        EXPECT_EQ(sorted, inGenericOrder(captions)) << surnameFirst;
    }
}

TEST(GenericOrder, OrdersNamesAsTheCaseBlindComparisonWhateverTheirLetters)
{
    // Plain and accented names, marks between the upper- and lower-case letters, equal names in
    // other cases (which keep their order), prefixes and blanks.
    const QStringList names{u"van der Merwe"_qs,
                            u"Van Der Merwe"_qs,
                            u"O'Neil"_qs,
                            u"ONeil"_qs,
                            u"Zulu"_qs,
                            u"_Smit"_qs,
                            u"[Kok"_qs,
                            u"^Nel"_qs,
                            u"`Le Roux"_qs,
                            u"\u00c9mile"_qs,
                            u"emile"_qs,
                            u"\u00e9mile"_qs,
                            u"\u00c5ngstr\u00f6m"_qs,
                            u"Botha"_qs,
                            u"botha"_qs,
                            u"BOTHA"_qs,
                            u"Both"_qs,
                            QString(),
                            u" "_qs,
                            u"du Toit"_qs,
                            u"Du Toit-Smit"_qs,
                            u"\u00d8stby"_qs,
                            u"Ostby"_qs,
                            u"zulu"_qs};
    QStringList want = names;
    std::stable_sort(want.begin(), want.end(), [](const QString &a, const QString &b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    EXPECT_EQ(inGenericOrder(names), want);
}

} // namespace
} // namespace dovrin::meeting::testing
