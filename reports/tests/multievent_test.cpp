// Multi-event standings: which rows are listed, the result texts, the blocks with their totals
// under each gender choice, and the printed section.
#include "reports/tests/fixture.h"

#include "common/docs/printcontrol.h"
#include "reports/domain/multievent.h"
#include "reports/domain/reportrun.h"

using namespace dovrin;
using namespace dovrin::reports;
using namespace dovrin::reports::testing;

// A small meeting is built once per test, loaded into m_data and reduced to m_rows, the
// multi-event results that the standings list. The tests then follow those rows through their
// order, the table body with a total per athlete, and the printed section. The result texts are
// checked apart from the database. m_data and m_rows are taken at the end of the constructor, so a
// test that changes the database afterwards has to load a new ReportData to see it.
class MultiEventTest : public ReportsTest {
protected:
    MultiEventTest()
    {
        addDefinition(301, 42, u"S"_qs, 19);
        // Type 7 makes event 301 a field event, so its 65.2 is written as a distance and not as a
        // time.
        m_catalogue->exec(u"UPDATE AtlD10 SET Tipe = 7 WHERE Nommer = 301"_qs);
        {
            test::MeetingBuilder b(*m_meeting);
            b.team(1, u"Alfa"_qs, u"ALF"_qs);
            b.athlete(1, 1, u"Mia"_qs, u"Smit"_qs, u"M"_qs, 18);
            b.athlete(1, 2, u"Kim"_qs, u"Bos"_qs, u"M"_qs, 19);
            b.athlete(1, 3, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 19);
            b.athlete(2, 1, u"Piet"_qs, u"Bos"_qs, u"S"_qs, 18); // team 2 has no row
            // An entry number is the team times 1000 plus the athlete's number, so 1003 is Jan of
            // team 1. The third argument is the level: 7 to 10 are listed here, 0 is a final.
            b.entry(1003, 101, 7, 245.3, 2).entry(1003, 301, 10, 65.2, 1); // two multi-events, one block
            b.entry(1003, 105, 0, 11.0, 1); // a final: not listed
            b.entry(1001, 102, 8, 0.2, 0).entry(1001, 104, 8, 0.3, 0);
            b.entry(1002, 102, 8, 13.0, 1);
            b.entry(2001, 101, 9, 3725.5, 1);
            b.entry(1009, 101, 7, 12.0, 1); // no such athlete
            b.commit();
        }
        // Jan's two results add up to the 1300 that closes his block.
        m_meeting->exec(u"UPDATE AtlD37 SET Tpnt = 600 WHERE Nommer = 1003 AND Tnom = 101"_qs);
        m_meeting->exec(u"UPDATE AtlD37 SET Tpnt = 700 WHERE Nommer = 1003 AND Tnom = 301"_qs);
        m_meeting->exec(u"UPDATE AtlD37 SET Tpnt = 500 WHERE Nommer = 1002"_qs);
        // Missing points must print as an empty cell, yet the block still closes with a total of
        // 0.
        m_meeting->exec(u"UPDATE AtlD37 SET Tpnt = NULL WHERE Nommer = 2001"_qs);
        m_meeting->exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak) VALUES (1002, 104, 8)"_qs); // no performance
        // A number with a fraction names no athlete, neither cut (Kim) nor rounded (Jan).
        m_meeting->exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Pres) VALUES (1002.5, 105, 8, 14.0)"_qs);
        // This must follow all the changes above, as rows added later would not reach m_data or
        // m_rows.
        load(m_data);
        m_rows = collectMultiEventRows(m_data, readEntryRows(m_data));
    }
    ReportData m_data;
    std::vector<MultiEventRow> m_rows;
};

// The values 0.1 to 0.5 stand for special results, while 0 is an ordinary "0.00". From there the
// definition decides: 65.2 is "65.20" in a field event but " 1:05.20" on the track, and an empty
// definition is treated like a track event.
TEST(MultiEventText, WritesSpecialResultsTimesAndFieldDistances)
{
    const auto definition = [](int nommer, int tipe, int oud, int besk) {
        EventDefRow d;
        d.present = true;
        d.Nommer = nommer;
        d.Tipe = tipe;
        d.SM = u"S"_qs;
        d.Oud = oud;
        d.Besk = besk;
        return d;
    };
    const EventDefRow track = definition(101, 1, 13, 1);
    const EventDefRow field = definition(301, 7, 19, 42);
    const struct {
        double value;
        // A reference, so the definitions must outlive the table. The unnamed one in the last case
        // does, because brace initialization extends its life to that of cases; passing it through
        // a constructor would not.
        const EventDefRow &def;
        const char16_t *text;
    } cases[] = {
        {0, track, u"0.00"},     {12.3, track, u"12.30"},    {245.3, track, u" 4:05.30"},
        {65.2, field, u"65.20"}, {65.2, track, u" 1:05.20"}, {3725.5, track, u" 1:02:05.50"},
        {0.1, track, u"DNS"},    {0.2, track, u"DNR"},       {0.3, track, u"DNF"},
        {0.4, track, u"NR"},     {0.5, track, u"DQ"},        {65.2, EventDefRow{}, u" 1:05.20"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(multiEventResultText(c.value, c.def), QString::fromUtf16(c.text)) << c.value;
}

// Gender comes before age, so Jan at 19 still precedes Mia at 18. Jan and Mia each appear twice,
// once per result.
TEST_F(MultiEventTest, ListsMultiEventRowsByGenderAgeAndAthlete)
{
    QStringList order;
    for (const MultiEventRow &r : m_rows)
        order << r.Naam;
    // Men first (Piet 18, Jan 19), then women (Mia 18, Kim 19); no final, no row without a
    // performance or an athlete.
    EXPECT_EQ(order, (QStringList{u"Piet"_qs, u"Jan"_qs, u"Jan"_qs, u"Mia"_qs, u"Mia"_qs, u"Kim"_qs}));
    // Team 2 has athletes but no row of its own; Piet is listed all the same, with an empty team
    // name.
    EXPECT_EQ(m_rows[0].team, QString());
    EXPECT_EQ(m_rows[0].pointsText, QString());
}

// Choice 0 takes the men, 1 the women and 2 both. The men give five lines: Piet's result and
// total, then Jan's two results and total. The women also give five, so both together give ten.
TEST_F(MultiEventTest, BlocksCloseWithTheirTotalsUnderEachChoice)
{
    const auto men = multiEventBody(m_data, m_rows, 0, Language::Afrikaans);
    // The cells before the word are single spaces, not empty strings, and the comparison tells the
    // two apart.
    const QStringList total0 = {u" "_qs, u" "_qs, u" "_qs, u" "_qs, u" "_qs, u" "_qs, u"Totaal"_qs, u"0"_qs};
    ASSERT_EQ(men.size(), 5u);
    EXPECT_EQ(men[0],
              (QStringList{u"S - 18"_qs, u"Piet"_qs, u"Bos"_qs, QString(), u"100m"_qs, u" 1:02:05.50"_qs, u"1"_qs,
                           QString()}));
    EXPECT_EQ(men[1], total0);
    EXPECT_EQ(
        men[2],
        (QStringList{u"M - 19"_qs, u"Jan"_qs, u"Smit"_qs, u"ALF"_qs, u"100m"_qs, u" 4:05.30"_qs, u"2"_qs, u"600"_qs}));
    // Only the first line of a block names the athlete; later ones leave the first four cells
    // blank.
    EXPECT_EQ(men[3].mid(0, 6), (QStringList{u" "_qs, u" "_qs, u" "_qs, u" "_qs, u"Verspring"_qs, u"65.20"_qs}));
    EXPECT_EQ(men[4].last(), u"1300"_qs);

    const auto women = multiEventBody(m_data, m_rows, 1, Language::English);
    ASSERT_EQ(women.size(), 5u);
    // The letter before the age depends on age and language: English has G at 18 and W at 19, and
    // the printed Afrikaans section below has D at 18.
    EXPECT_EQ(women[0][0], u"G - 18"_qs);
    EXPECT_EQ(women[0][5], u"DNR"_qs);
    EXPECT_EQ(women[1][5], u"DNF"_qs);
    EXPECT_EQ(women[3][0], u"W - 19"_qs);
    EXPECT_EQ(women[4].mid(6), (QStringList{u"Total"_qs, u"500"_qs}));

    EXPECT_EQ(multiEventBody(m_data, m_rows, 2, Language::Afrikaans).size(), 10u);
    // A choice that leaves nobody: an empty line and a 0 total.
    const auto none = multiEventBody(m_data, {}, 2, Language::Afrikaans);
    ASSERT_EQ(none.size(), 2u);
    EXPECT_TRUE(none[0].isEmpty());
    EXPECT_EQ(none[1], total0);
}

TEST_F(MultiEventTest, PrintsOnlyWhenAMultiEventRowIsListed)
{
    ReportOptions options = startOptions(Language::Afrikaans);
    options.multiEvents.sexes = 1;
    // Each call gets a new RunState, so a document started by the first print cannot count for the
    // second.
    auto print = [&](ReportData &data) {
        RunState state;
        const QString text = printed(printMultiEventStandings, data, options, state)->dump();
        return std::make_pair(state.DocumentStarted, text);
    };
    const auto [started, text] = print(m_data);
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(text.contains(u"Veelkamp puntestand.\n"_qs));
    EXPECT_TRUE(text.contains(u"Slegs Vroulike atlete."_qs));
    EXPECT_TRUE(text.contains(u"Geslag | Naam | Van | Span | Item | Prest | Plek | Punt"_qs));
    EXPECT_TRUE(text.contains(u"D - 18 | Mia | Smit | ALF | 100m | DNR"_qs)) << text.toStdString();

    // Level 6 lies just below the listed ones, so this leaves no multi-event row. The section must
    // then print no heading and not start the document.
    m_meeting->exec(u"UPDATE AtlD37 SET Uvlak = 6 WHERE Uvlak > 6"_qs);
    ReportData none;
    load(none);
    const auto [noneStarted, noneText] = print(none);
    EXPECT_EQ(noneStarted, 0);
    EXPECT_FALSE(noneText.contains(u"Veelkamp"_qs));
}

// The reports read an athlete's stored numbers with a text's leading number, cut the team and running
// number to whole ones and keep the age's fraction.
TEST_F(ReportsTest, AthletesReadOddStoredNumbers)
{
    // A gets 7 from 7.6 and 3 from '3abc', hence 7003; B gets 8 and 2, hence 8002. C has no team,
    // which counts as 0 and leaves 4, and its missing age reads as 0.
    m_meeting->exec(u"DELETE FROM AtlD30"_qs);
    m_meeting->exec(u"INSERT INTO AtlD30 (SpanNo, Nommer, Naam, Oud) VALUES "
                    "(7.6, '3abc', 'A', 13.5), ('8x', 2.9, 'B', '12abc'), (NULL, 4, 'C', NULL)"_qs);
    ReportData data;
    load(data);
    QStringList read;
    for (const AthleteRow &a : readAthletes(data))
        read << u"%1 %2 %3"_qs.arg(a.Naam).arg(entryNumberOf(a)).arg(a.Oud.value());
    EXPECT_EQ(read, (QStringList{u"A 7003 13.5"_qs, u"B 8002 12"_qs, u"C 4 0"_qs}));
}
