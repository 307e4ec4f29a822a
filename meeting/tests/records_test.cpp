#include "meeting/tests/fixture.h"

#include "meeting/domain/records.h"
#include "common/testing/meetingbuilder.h"

namespace dovrin::meeting::testing {
namespace {

/// The capture fixture (100m records 11.50 "Meet" and 11.00 "Province") with stored winners.
class RecordsTest : public CaptureTest {
protected:
    void result(long long athlete, int event, int level, int place, double pres)
    {
        m_meeting->exec(
            u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Wind, Tvw, PB1, PB2) "
            "VALUES (?, ?, ?, 1, 1, ?, ?, 0, 0, '', 0, 0, '0', 0)"_qs,
            {athlete, event, level, pres, place});
    }
    void record(int set, int event, double rek)
    {
        m_meeting->exec(
            u"INSERT INTO AtlD60 (Verw, Tnom, Rek, Naam, Opmerking, Aktief) VALUES (?, ?, ?, 'Old', 'kept', 1)"_qs,
            {set, event, rek});
    }
    std::vector<ImprovedRecord> list(int set) { return listImprovedRecords(m_session, set); }
    QStringList records() const
    {
        return dump(u"AtlD60"_qs,
                    {u"Verw"_qs, u"Tnom"_qs, u"Rek"_qs, u"Naam"_qs, u"Van"_qs, u"Span"_qs, u"Datum"_qs, u"Jaar"_qs,
                     u"Plek"_qs, u"Opmerking"_qs, u"Aktief"_qs});
    }
};

TEST_F(RecordsTest, TheBestQualifyingWinnerOfEachItemIsListed)
{
    // 100m, set "Meet" 11.50: a heat winner in 11.40 beats the final's 11.50 (both qualify) and 2001's later 11.40.
    result(2001, m_100m, 0, 1, 11.5);
    result(2002, m_100m, 4, 1, 11.4);
    result(1002, m_100m, 4, 1, 11.4);
    result(1001, m_100m, 4, 2, 10.0); // second place never counts
    result(2003, m_100m, 0, 0, 10.5); // nor a row with no place yet
    // Long jump: no record in the set, any winner is a record. Shot put: 0.01 is no record yet.
    result(1001, m_longJump, 0, 1, 5.2);
    result(2002, m_shot, 0, 1, 9.5);
    record(1, m_shot, 0.01);
    {
        // The 100m's heats, added to the programme after its final: still one line for the event.
        test::MeetingBuilder b(*m_meeting);
        b.item(5, m_100m, 4);
        b.commit();
    }
    open();
    const auto rows = list(1);
    // By gender, age and new performance.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Tnom, m_longJump);
    EXPECT_EQ(rows[0].current, 0);
    EXPECT_EQ(rows[1].cells(),
              (QStringList{u" "_qs, u"S"_qs, u"14"_qs, rows[1].item, u"0.01"_qs, u"9.5"_qs, u"Dirk"_qs, u"Du Toit"_qs,
                           QString::number(m_shot), u"1"_qs, u"05/03/2024"_qs, u"BET"_qs, u"Noord"_qs, u"2024"_qs}));
    EXPECT_FALSE(rows[1].item.isEmpty());
    EXPECT_EQ(rows[2].Tnom, m_100m);
    EXPECT_EQ(rows[2].current, 11.5);
    EXPECT_EQ(rows[2].newRecord, 11.4);
    EXPECT_EQ(rows[2].Naam + rows[2].Span, u"BenALP");
}

// Within a gender the younger age group comes first, though the older one ran faster.
TEST_F(RecordsTest, TheYoungerAgeGroupIsListedFirst)
{
    const int older = m_folder.open(u"Kvd11.mdb"_qs)
                          ->scalar(u"SELECT Nommer FROM AtlD10 WHERE Besk = '3' AND SM = 'S' AND Oud = 16"_qs)
                          .toInt();
    ASSERT_GT(older, 0);
    {
        test::MeetingBuilder b(*m_meeting);
        b.athlete(1, 3, u"Gert"_qs, u"Groot"_qs, u"S"_qs, 16);
        b.item(5, older);
        b.commit();
    }
    result(1003, older, 0, 1, 10.9);
    result(1001, m_100m, 0, 1, 11.4);
    open();
    const auto rows = list(1);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].age, 14);
    EXPECT_EQ(rows[0].Tnom, m_100m);
    EXPECT_EQ(rows[1].age, 16);
    EXPECT_EQ(rows[1].Naam, u"Gert");
}

TEST_F(RecordsTest, EqualledRecordsCountBothWaysOnTheListAndThePanelAndAWorseMarkDoesNot)
{
    const struct {
        bool field;
        double record, winner;
        bool listed;
    } cases[] = {
        {true, 5.20, 5.20, true},    {true, 5.20, 5.19, false},    {true, 0.01, 0.80, true},
        {false, 12.10, 12.10, true}, {false, 12.10, 12.11, false}, {false, 0.01, 12.11, true},
    };
    for (const auto &c : cases) {
        m_meeting->exec(u"DELETE FROM AtlD37"_qs);
        m_meeting->exec(u"DELETE FROM AtlD60"_qs);
        const int event = c.field ? m_longJump : m_100m;
        result(1001, event, 0, 1, c.winner);
        record(2, event, c.record);
        CaptureSession &s = open();
        EXPECT_EQ(list(2).size(), c.listed ? 1u : 0u) << c.field << ' ' << c.record << ' ' << c.winner;
        // The holder panel offers the winner the same records.
        s.loadItemForCapture(c.field ? 2 : 1);
        const auto panel = storeNewRecords(s);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->sets.size(), c.listed ? 1u : 0u) << c.field << ' ' << c.record << ' ' << c.winner;
    }
}

TEST_F(RecordsTest, RelaysAndUnknownAthletesAndNoWinners)
{
    m_meeting->exec(u"INSERT INTO AtlD28 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Tvw, PB1, PB2) "
                    "VALUES (1, ?, 0, 1, 1, 50, 1, 0, 0, '', 0, '0', '0')"_qs,
                    {m_relay});
    open();
    EXPECT_TRUE(list(1).empty());
    result(7005, m_longJump, 0, 1, 4.0); // no such team or athlete
    open();
    const auto rows = list(1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_TRUE((rows[0].Naam + rows[0].Van + rows[0].Span).isEmpty());
}

TEST_F(RecordsTest, WritingOverwritesTheHolderAndKeepsRemarksInOneWrite)
{
    result(1001, m_100m, 0, 1, 11.2);
    result(1002, m_longJump, 0, 1, 6.0);
    m_meeting->exec(u"UPDATE AtlD60 SET Opmerking = 'kept', Aktief = 1 WHERE Verw = 1"_qs);
    open();
    auto rows = list(1);
    ASSERT_EQ(rows.size(), 2u);
    rows[0].marked = rows[1].marked = true;
    EXPECT_EQ(writeMarkedRecords(*m_meeting, rows), 2);
    const QStringList once = records();
    EXPECT_TRUE(once.contains(u"1|%1|11.2|Anna|Smit|ALP|05/03/2024|2024|Noord|kept|1"_qs.arg(m_100m)))
        << once.join(u'\n').toStdString();
    EXPECT_TRUE(once.contains(u"1|%1|6.0|Ben|Botha|ALP|05/03/2024|2024|Noord|<null>|<null>"_qs.arg(m_longJump)));
    EXPECT_EQ(once.filter(u"2|%1|11.0|Older|"_qs.arg(m_100m)).size(), 1); // the other set untouched
    writeMarkedRecords(*m_meeting, rows);
    EXPECT_EQ(records(), once);

    // A failure half-way writes nothing.
    m_meeting->exec(u"CREATE TRIGGER stop BEFORE INSERT ON AtlD60 BEGIN SELECT RAISE(ABORT, 'full'); END"_qs);
    m_meeting->exec(u"DELETE FROM AtlD60 WHERE Tnom = ?"_qs, {m_longJump});
    const QStringList before = records();
    rows[0].newRecord = 10.9;
    EXPECT_THROW(writeMarkedRecords(*m_meeting, rows), db::Error);
    EXPECT_EQ(records(), before);
}

TEST_F(RecordsTest, TheSetGridGrowsAndTheFirstMarkInReadingOrderIsUsed)
{
    std::vector<db::records::RecordSetRow> sets;
    for (int i = 1; i <= 17; ++i)
        sets.push_back({i, u"Set %1"_qs.arg(i), QString(), i == 7 || i == 9});
    RecordSetGrid g;
    g.fill({sets.begin(), sets.begin() + 12}, false);
    EXPECT_EQ(g.dataRows(), 3);
    EXPECT_EQ(g.at(3, 1)->Verw, 12);
    EXPECT_FALSE(g.at(3, 2));
    g.fill(sets, false);
    EXPECT_EQ(g.dataRows(), 4);
    g.fill(sets, false);
    EXPECT_EQ(g.dataRows(), 4);
    EXPECT_EQ(g.chosen()->Verw, 7); // row 2, slot 1
    g.toggle(2, 4); // the name column of set 7
    EXPECT_EQ(g.chosen()->Verw, 9);
    g.toggle(1, 3); // the mark column of set 2
    EXPECT_EQ(g.chosen()->Verw, 2);
    g.toggle(1, 5); // a hidden reference column
    g.toggle(0, 3); // the heading
    g.toggle(4, 9); // an empty slot
    EXPECT_EQ(g.chosen()->Verw, 2);
    g.fill(sets, true);
    EXPECT_EQ(g.at(1, 1)->Verw, 9);
    EXPECT_EQ(g.dataRows(), 4);
    g.fill({}, true);
    EXPECT_FALSE(g.chosen());
}

TEST_F(RecordsTest, RecordTextsAreReadAndShown)
{
    const struct {
        const char *typed;
        std::optional<double> value;
        const char *shown;
    } cases[] = {
        {"12.5", 12.5, "12.50"},
        {"12,53", 12.53, "12.53"},
        {"12.", 12, "12.00"},
        {"1:05.23", 65.23, " 1:05.23"},
        {"1.05.23", 65.23, " 1:05.23"},
        {"2:03:04.5", 7384.5, " 2:03:04.50"},
        {"0", 0, "Geen"},
        {"", 0, "Geen"},
        {"0.01", 0.01, "Nuwe Item"},
        {"Geen", 0, "Geen"},
        {"Nuwe Item", 0.01, "Nuwe Item"},
        {"None", 0, "Geen"},
        {"10.125", 10.13, "10.13"},
        {"1.2.3.4.5", std::nullopt, ""},
        {"abc", std::nullopt, ""},
        {"125.43", 125.43, "125.43"},
    };
    for (const auto &c : cases) {
        const auto e = readRecordEntry(QString::fromLatin1(c.typed), Language::Afrikaans);
        ASSERT_EQ(e.has_value(), c.value.has_value()) << c.typed;
        if (!e)
            continue;
        EXPECT_NEAR(e->value, *c.value, 1e-9) << c.typed;
        EXPECT_EQ(e->shown, QString::fromLatin1(c.shown)) << c.typed;
    }
    EXPECT_EQ(readRecordEntry(u"Nuwe Item"_qs, Language::English)->shown, u"New Event");

    const struct {
        double value;
        int tipe;
        const char *shown;
    } shown[] = {{61.23, 1, "61.23"},     {61.23, 8, "61.23"},    {59.95, 2, "59.95"},
                 {60.0, 2, "60.00"},      {119.6, 2, " 1:59.60"}, {3725.5, 2, " 1:02:05.50"},
                 {125.43, 2, " 2:05.43"}, {0, 2, "None"},         {0.01, 7, "New Event"}};
    for (const auto &c : shown)
        EXPECT_EQ(recordDisplayText(c.value, eventKind(c.tipe), Language::English), QString::fromLatin1(c.shown))
            << c.value;
}

TEST_F(RecordsTest, EditingStoresEveryRowAndTheMarksUseIt)
{
    m_meeting->exec(u"DELETE FROM AtlD60 WHERE Verw = 1"_qs);
    m_meeting->exec(u"UPDATE AtlD60 SET Opmerking = 'kept'"_qs);
    CaptureSession &s = open();
    ASSERT_EQ(s.recordSets.size(), 2u);
    // The first set has no row for the 100m: one is added; the second's row keeps its other fields.
    EXPECT_TRUE(editItemRecords(s, {u"11.2"_qs, u"1.2.3.4.5"_qs}) == std::vector<int>{1});
    EXPECT_EQ(s.recordSets[0].typed, u"11.20");
    EXPECT_EQ(*s.recordSets[1].record, 11.0);
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Verw"_qs, u"Rek"_qs, u"Naam"_qs, u"Opmerking"_qs}),
              (QStringList{u"2|11.0|Older|kept"_qs, u"1|11.2|<null>|<null>"_qs}));
    EXPECT_EQ(s.itemDefinitions[size_t(s.currentItem()->Tabel)].Rek[0], u"11.2");
    // The text typed is the 100m's: the long jump loaded next shows its own records, none.
    s.loadItemForCapture(2);
    ASSERT_EQ(s.itemRecords(Language::English).size(), 2u);
    EXPECT_EQ(s.itemRecords(Language::English)[0].shown, u"None");
    enter(1001, m_100m, 1, 1);
    s.loadItemForCapture(1);
    s.enterAvailable(0, u"11.1"_qs);
    s.evaluatePerformance(1);
    EXPECT_EQ(entryText(s, 0, EntrantText::RecordMarks), u"M");

    EXPECT_TRUE(editItemRecords(s, {u"11.1"_qs, u"11.0"_qs}).empty());
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Verw"_qs, u"Rek"_qs}), (QStringList{u"2|11.0"_qs, u"1|11.1"_qs}));
}

TEST_F(RecordsTest, TheWinnerIsOfferedOnlyTheRecordsHeTookOver)
{
    const int lj = m_longJump;
    m_meeting->exec(u"INSERT INTO AtlD61 (Verw, Naam, Simb, Aktief) VALUES (3, 'School', 'S', 1)"_qs);
    record(1, lj, 6.10);
    record(2, lj, 6.50);
    record(3, lj, 0);
    record(9, lj, 1.0); // a set that is not in AtlD61
    result(1002, lj, 0, 1, 6.3);
    CaptureSession &s = open();
    s.loadItemForCapture(2);
    auto panel = storeNewRecords(s);
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->sets.size(), 2u);
    EXPECT_EQ(panel->sets[0].Naam + panel->sets[0].current, u"Meet6.10");
    EXPECT_EQ(panel->sets[1].Naam + panel->sets[1].current, u"SchoolGeen");
    EXPECT_EQ(panel->value, 6.3);
    EXPECT_EQ(panel->data,
              (QStringList{entryText(s, 0, EntrantText::Performance), u"Ben"_qs, u"Botha"_qs, u"ALP"_qs,
                           u"05/03/2024"_qs, u"2024"_qs, u"Noord"_qs}));

    // Nothing marked writes nothing; the marked set gets the winner, its remark kept.
    const QStringList before = records();
    EXPECT_EQ(saveRecordHolder(*m_meeting, *panel), 0);
    EXPECT_EQ(records(), before);
    panel->sets[0].marked = true;
    s.loadItemForCapture(1); // the panel keeps its own item
    EXPECT_EQ(saveRecordHolder(*m_meeting, *panel), 1);
    EXPECT_TRUE(records().contains(u"1|%1|6.3|Ben|Botha|ALP|05/03/2024|2024|Noord|kept|1"_qs.arg(lj)));

    // A track winner is offered only records he equalled or bettered (or 0 / 0.01).
    record(3, m_100m, 0.01);
    result(2001, m_100m, 0, 1, 11.2);
    s.loadItemForCapture(1);
    panel = storeNewRecords(s);
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->sets.size(), 2u);
    EXPECT_EQ(panel->sets[0].Naam, u"Meet");
    EXPECT_EQ(panel->sets[1].current, u"Nuwe Item");

    // No entry row: no panel.
    s.loadItemForCapture(4);
    EXPECT_FALSE(storeNewRecords(s));
}

// On a two-day meeting a record set on day 2 is dated day 2, in the listing's write and the
// holder panel alike; day 1's items keep day 1's date.
TEST_F(RecordsTest, ARecordSetOnTheSecondDayTakesThatDaysDate)
{
    m_meeting->exec(u"UPDATE AtlD00 SET Dae = 2, Datum = '13/03/2027', Datum2 = '14/03/2027'"_qs);
    // The shot put stands on a third day the meeting has no date for: it takes the first day's.
    m_meeting->exec(u"UPDATE AtlD40 SET Draws = CASE Nommer WHEN 2 THEN 2 WHEN 4 THEN 3 ELSE 1 END"_qs);
    result(1001, m_100m, 0, 1, 11.2);
    result(1002, m_longJump, 0, 1, 6.0);
    result(2001, m_shot, 0, 1, 9.1);
    CaptureSession &s = open();
    auto rows = list(1);
    ASSERT_EQ(rows.size(), 3u);
    rows[0].marked = rows[1].marked = rows[2].marked = true;
    writeMarkedRecords(*m_meeting, rows);
    const QStringList stored = records();
    EXPECT_TRUE(stored.contains(u"1|%1|11.2|Anna|Smit|ALP|13/03/2027|2027|Noord|<null>|<null>"_qs.arg(m_100m)))
        << stored.join(u'\n').toStdString();
    EXPECT_TRUE(stored.contains(u"1|%1|6.0|Ben|Botha|ALP|14/03/2027|2027|Noord|<null>|<null>"_qs.arg(m_longJump)));
    EXPECT_TRUE(stored.contains(u"1|%1|9.1|Carl|Cronje|BET|13/03/2027|2027|Noord|<null>|<null>"_qs.arg(m_shot)))
        << stored.join(u'\n').toStdString();

    // The item list runs day by day: each item is found by its number.
    for (const auto &[item, date] : {std::pair{u"2", u"14/03/2027"}, std::pair{u"1", u"13/03/2027"}}) {
        const std::optional<int> row = s.findItemByNumber(QString::fromUtf16(item));
        ASSERT_TRUE(row);
        s.loadItemForCapture(*row);
        const auto panel = storeNewRecords(s);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->data.value(4), QString::fromUtf16(date)) << *row;
        EXPECT_EQ(panel->data.value(5), u"2027"_qs);
    }
}

} // namespace
} // namespace dovrin::meeting::testing
