// The result reprints: texts, item choice, collection and order, the result table's layouts, both
// result sheets, the group order and the improved records.
#include "reports/tests/fixture.h"

#include "common/docs/printcontrol.h"
#include "reports/domain/reportrun.h"
#include "reports/domain/reprints.h"
#include "common/testing/doclines.h"

#include <algorithm>
#include <set>

using namespace dovrin;
using namespace dovrin::reports;
using namespace dovrin::reports::testing;
using dovrin::test::tableRow;

namespace {

const Language Af = Language::Afrikaans;
const Language En = Language::English;

} // namespace

TEST(ReprintTexts, PerformancesInCaptureOrder)
{
    // Track values are plain seconds that get split at sixty: 83.45 is 60 + 23.45, and 3725.5 is
    // 3600 + 2 * 60 + 5.5. Types 1 and 4 put a space before the leading figure and type 3 does
    // not, so the exact text matters. Types 7 and 8 keep 61.25 unsplit. The values 0.1 to 0.5 are
    // not performances but codes, each with its own abbreviation whatever the type.
    const struct {
        double value;
        int type;
        const char16_t *text;
    } cases[] = {
        {83.45, 1, u" 1:23.45"},
        {205.4, 3, u"3:25.40"},
        {61.25, 7, u"61.25"},
        {61.25, 8, u"61.25"},
        {3725.5, 1, u" 1:02:05.50"},
        {3725.5, 4, u" 1:02:05.50"},
        {12.5, 1, u"12.50"},
        {0.1, 1, u"DNS"},
        {0.2, 1, u"DNR"},
        {0.3, 3, u"DNF"},
        {0.4, 7, u"NR"},
        {0.5, 1, u"DQ"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(resultPerformanceText(c.value, eventKind(c.type)), QString::fromUtf16(c.text))
            << c.value << " type " << c.type;
}

TEST(ReprintTexts, CaptionsAndHeadingsInBothLanguages)
{
    // The rows outside 0 to 10 pin the fallback: an empty level, the unknown level 11 and the
    // fraction 2.5 all read as a final. The last one shows that a fraction is not rounded or cut
    // to the semi-final's 2.
    const struct {
        QVariant level;
        const char16_t *af, *en;
    } rounds[] = {
        {QVariant(), u"Finaal", u"Final"},
        {0, u"Finaal", u"Final"},
        {1, u"Finaal, Tydplasing", u"Final, Time placing"},
        {2, u"Semi-Finaal", u"Semi-Final"},
        {3, u"Uitdun", u"Heat"},
        {4, u"Rondte 1", u"Round 1"},
        {5, u"B Kompetisie", u"B Competition"},
        {6, u"C Kompetisie", u"C Competition"},
        {7, u"5 Kamp", u"Pentathlon"},
        {8, u"7 Kamp", u"Heptathlon"},
        {9, u"8 Kamp", u"Octathlon"},
        {10, u"10 Kamp", u"Decathlon"},
        {11, u"Finaal", u"Final"},
        {2.5, u"Finaal", u"Final"},
    };
    for (const auto &c : rounds) {
        EXPECT_EQ(roundCaption(c.level, Af), QString::fromUtf16(c.af)) << c.level.toString().toStdString();
        EXPECT_EQ(roundCaption(c.level, En), QString::fromUtf16(c.en)) << c.level.toString().toStdString();
    }

    // Builds only the fields the caption depends on. The ages below cover its three forms: 12 and
    // 13 name boys or girls with the age, 19 names men but still with the age, and 25 names men or
    // women without it. A definition left at its defaults gives an empty caption.
    const auto def = [](const char *sm, int age) {
        EventDefRow d;
        d.present = true;
        d.SM = QString::fromLatin1(sm);
        d.Oud = age;
        return d;
    };
    EXPECT_EQ(sexCaption(def("S", 13), Af), u"Seuns  13Jaar"_qs);
    EXPECT_EQ(sexCaption(def("S", 25), Af), u"Mans"_qs);
    EXPECT_EQ(sexCaption(def("S", 19), En), u"Men  19Years"_qs);
    EXPECT_EQ(sexCaption(def("M", 12), En), u"Girls  12Years"_qs);
    EXPECT_EQ(sexCaption(def("M", 25), Af), u"Vroue"_qs);
    EXPECT_EQ(sexCaption(EventDefRow{}, Af), QString());

    // The series letter is stored here with a trailing space, which the heading drops: "12A - ",
    // not "12A  - ". The heading carries its own line break at the end.
    const ProgrammeItem item{12, u"A "_qs, 101, 0, 0};
    EXPECT_EQ(eventHeading(item, u"100m"_qs, u"Seuns  13Jaar"_qs, u"Finaal"_qs, Af),
              u"Uitslag Item  12A - 100m Seuns  13Jaar  (Finaal)\n"_qs);
    // The last argument leaves out the word for the result, giving the short heading that the list
    // of improved records prints.
    EXPECT_EQ(eventHeading(item, u"100m"_qs, u"Boys  13Years"_qs, u"Final"_qs, En, true),
              u"Event  12A - 100m Boys  13Years  (Final)\n"_qs);
}

TEST(ReprintTexts, RecordTexts)
{
    // A record is split like a result: 125.4 is 2 * 60 + 5.4 and 3661 is 3600 + 60 + 1. A value
    // under a minute, such as 59.99, stays undivided and has no leading space, and a jump always
    // prints as a plain figure with two decimals. An empty record gives an empty text instead of
    // 0.00.
    EXPECT_EQ(recordText(125.4, EventKind::Distance), u" 2:05.40"_qs);
    EXPECT_EQ(recordText(3661.0, EventKind::Sprint), u" 1:01:01.00"_qs);
    EXPECT_EQ(recordText(6.5, EventKind::Jumps), u"6.50"_qs);
    EXPECT_EQ(recordText(59.99, EventKind::Sprint), u"59.99"_qs);
    EXPECT_EQ(recordText(9.8, EventKind::Sprint), u"9.80"_qs);
    EXPECT_EQ(recordText(QVariant(), EventKind::Sprint), QString());
}

TEST(ReprintChoice, LevelFilter)
{
    // Levels 0..10 and empty, for finals, heats and all, without and with multi-events.
    const auto chosen = [](int herTipe, bool multi) {
        // Each pattern has twelve characters: position n stands for level n from 0 to 10, and the
        // last one for an empty level. So "xx...xxxxxx." accepts levels 0, 1 and 5 to 10 and
        // refuses the empty level.
        QString s;
        for (int level = 0; level <= 10; ++level)
            s += levelChosen(level, herTipe, multi) ? u'x' : u'.';
        return s + (levelChosen(QVariant(), herTipe, multi) ? u'x' : u'.');
    };
    EXPECT_EQ(chosen(0, false), u"xx.........."_qs);
    EXPECT_EQ(chosen(0, true), u"xx...xxxxxx."_qs);
    // Multi-events make no difference to the choice of heats, which stays at levels 2, 3 and 4.
    EXPECT_EQ(chosen(1, false), u"..xxx......."_qs);
    EXPECT_EQ(chosen(1, true), u"..xxx......."_qs);
    // An empty level passes only under this choice, although its caption reads as a final.
    EXPECT_EQ(chosen(2, false), u"xxxxx......x"_qs);
    EXPECT_EQ(chosen(2, true), u"xxxxxxxxxxxx"_qs);
}

TEST(ReprintChoice, EachListSlotPrintsWhatItsNameSays)
{
    // Slots 19 to 21 fix the choice themselves, whatever the second argument holds: 19 gives All
    // even when it is 2. For slots 0 and 18 the second argument decides, and a value outside 0 to
    // 2 chooses nothing.
    EXPECT_EQ(itemChoiceForSlot(19, 2), ItemChoice::All);
    EXPECT_EQ(itemChoiceForSlot(20, 0), ItemChoice::Range);
    EXPECT_EQ(itemChoiceForSlot(21, 0), ItemChoice::Selected);
    EXPECT_EQ(itemChoiceForSlot(0, 0), ItemChoice::All);
    EXPECT_EQ(itemChoiceForSlot(0, 1), ItemChoice::Range);
    EXPECT_EQ(itemChoiceForSlot(18, 2), ItemChoice::Selected);
    EXPECT_EQ(itemChoiceForSlot(0, 3), ItemChoice::None);

    // The expected lists below hold positions in this vector, not item numbers. Items 3A, 3B and
    // 3C share a number but differ in level, the item at position 4 is a multi-event, and the one
    // at position 5 has no number.
    const std::vector<ProgrammeItem> items{{2, {}, 101, 0, {}},      {3, u"A"_qs, 101, 0, {}},
                                           {3, u"B"_qs, 101, 1, {}}, {3, u"C"_qs, 101, 4, {}},
                                           {4, {}, 101, 7, {}},      {QVariant(), {}, 101, 0, {}}};
    ReportOptions o = startOptions(Af);
    o.reprints.seriesFrom = u"3"_qs;
    o.reprints.seriesTo = u"3"_qs;
    // Position 3 also has number 3, but its level 4 is a heat and the start options choose finals,
    // so the level filter still applies inside the range.
    EXPECT_EQ(chosenItems(items, ItemChoice::Range, o), (std::vector<int>{1, 2}));
    // The item without a number is missing from a range but belongs to the choice of all items.
    EXPECT_EQ(chosenItems(items, ItemChoice::All, o), (std::vector<int>{0, 1, 2, 5}));
    // One flag for each position of the vector. Position 3 is ticked and still left out because of
    // its level, while position 4 comes in only because multi-events are switched on in the next
    // line.
    o.programmeSelection[0] = {false, true, false, true, true, true};
    o.reprints.multiEvents = true;
    EXPECT_EQ(chosenItems(items, ItemChoice::Selected, o), (std::vector<int>{1, 4, 5}));
    o.reprints.seriesFrom = u"x"_qs; // no number counts as 0
    // The range now runs from 0 to 3, yet position 5 stays out: an empty item number is not read
    // as 0.
    EXPECT_EQ(chosenItems(items, ItemChoice::Range, o), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(chosenItems(items, ItemChoice::None, o).empty());
}

TEST(ReprintLayout, EveryColumnSetOfTheResultTable)
{
    // The widest layouts in full.
    TableChoice all{false, true, true, true, true, true, false};
    TableLayout full = resultTableLayout(all, Af);
    EXPECT_EQ(full.header.join(u'|'), u"Pos|No|Naam|Van|Span|Uitslag|Wind|Punt|TVW|IAAF|Rek"_qs);
    EXPECT_EQ(full.format, u">1.3cm|>1.4cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|^1.4cm|^1.4cm|>1.5cm|>1.4cm|^1.3cm"_qs);
    // These are indexes into ResultRow::cells, in printing order: the place is cell 1, the
    // performance cell 2, the first name cell 7. They must follow the header and the format column
    // by column, and a change in the order of the cells has to be made here too.
    EXPECT_EQ(full.columns, (std::vector<int>{1, 10, 7, 8, 9, 2, 5, 4, 0, 12, 3}));
    EXPECT_EQ(resultTableLayout(all, En).header.join(u'|'),
              u"Pos|No|Name|Surname|Team|Result|Wind|Point|TVW|IAAF|Rec"_qs);
    TableLayout relay = resultTableLayout({true, false, false, false, false, true, true}, En);
    EXPECT_EQ(relay.header.join(u'|'), u"Pos|Team|Abr|Result|Rec"_qs);
    EXPECT_EQ(relay.format, u">1.3cm|<3.5cm|<3.5cm|>2.3cm|^1.3cm"_qs);

    // Every combination: 16 relay and 32 individual column sets; per heat, exactly ten individual
    // sets differ, each in one column's alignment only.
    std::set<QString> relays, individuals;
    int differing = 0;
    // Five bits switch columns and the lowest one switches between relay and individual. The sets
    // are keyed by the joined header, so combinations with equal headers count once: the 32 relay
    // combinations give 16 headers, while all 32 individual ones differ.
    for (int bits = 0; bits < 64; ++bits) {
        TableChoice c{bool(bits & 1),  bool(bits & 2),  bool(bits & 4), bool(bits & 8),
                      bool(bits & 16), bool(bits & 32), false};
        const TableLayout single = resultTableLayout(c, Af);
        c.perHeat = true;
        const TableLayout heat = resultTableLayout(c, Af);
        // The per-heat flag may change the format only. Equal headers also keep the two split
        // formats below comparable by position.
        ASSERT_EQ(single.header, heat.header);
        ASSERT_EQ(single.header.size(), qsizetype(single.columns.size()));
        (c.relay ? relays : individuals).insert(single.header.join(u'|'));
        if (single.format == heat.format)
            continue;
        EXPECT_FALSE(c.relay);
        ++differing;
        // A column's format is one alignment character followed by its width, so "^1.4cm" against
        // ">1.4cm" is a change of alignment. Cutting off the first character leaves the width to
        // compare.
        const QStringList a = single.format.split(u'|'), b = heat.format.split(u'|');
        int changed = 0;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) {
                ++changed;
                EXPECT_EQ(a[i].mid(1), b[i].mid(1)); // the width stays
            }
        EXPECT_EQ(changed, 1) << single.header.join(u'|').toStdString();
    }
    EXPECT_EQ(relays.size(), 16u);
    EXPECT_EQ(individuals.size(), 32u);
    EXPECT_EQ(differing, 10);
    // The last field is the per-heat flag, so this pins one per-heat format in full, where the
    // loop above only counts and compares.
    EXPECT_EQ(resultTableLayout({false, true, true, false, false, true, true}, Af).format,
              u">1.3cm|>1.4cm|<3.5cm|<3.5cm|<1.9cm|>2.3cm|^1.4cm|>1.4cm|^1.3cm"_qs);
}

/// A meeting with results: a boys' 100m final in heats, a long jump with wind, a relay.
class ReprintTest : public ReportsTest {
protected:
    ReprintTest()
    {
        // The type decides how results are read and which columns appear: 7 makes event 103 a
        // field event with wind, and 3 makes event 110 a relay timed in seconds. The definition of
        // 110 has to exist before its type can be updated.
        m_catalogue->exec(u"UPDATE AtlD10 SET Tipe = 7 WHERE Nommer = 103"_qs);
        addDefinition(110, 17, u"S"_qs, 13);
        m_catalogue->exec(u"UPDATE AtlD10 SET Tipe = 3 WHERE Nommer = 110"_qs);
        test::MeetingBuilder b(*m_meeting);
        b.team(1, u"Alfa"_qs, u"ALF"_qs).team(2, u"Bravo"_qs, u"BRA"_qs);
        m_a = b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 13);
        m_b = b.athlete(1, 2, u"Piet"_qs, u"Bos"_qs, u"S"_qs, 13);
        m_c = b.athlete(2, 1, u"Koos"_qs, u"Vos"_qs, u"S"_qs, 13);
        b.athlete(2, 1, u"Twee"_qs, u"Dubbel"_qs, u"S"_qs, 13); // a second row of the same number
        // Tests address these items by position: 0 is the 100m final, 1 the long jump, 2 the relay
        // and 3 a heat of the same 100m. Item 4 shares its event with item 1 and differs only in
        // level.
        b.item(1, 101, 0).item(2, 103, 0).item(3, 110, 0).item(4, 101, 4);
        m_options = startOptions(Af);
    }
    // Writes one row straight into the meeting's results. The points argument goes into Tpnt; Pnt,
    // Tvw and the lane are fixed at 0 and the wind at 1.2, so a test that needs other values
    // updates the row afterwards. Nothing checks that the athlete exists, which lets tests store
    // rows that should be ignored.
    void result(long long athlete, int event, int level, double pres, int place, double points, int heat = 1,
                const QString &rk = {})
    {
        m_meeting->exec(
            u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Wind, Tvw, PB1, PB2) "
            "VALUES (?, ?, ?, ?, 0, ?, ?, 0, ?, ?, 1.2, 0, '0', 0)"_qs,
            {athlete, event, level, heat, pres, place, points, rk});
    }
    // Call this after the last change to the meeting, because the reports read m_data and not the
    // database. It hides the fixture's load(), hence the qualified call, and the options are
    // prepared second because they need the settings and the number of programme items just
    // loaded.
    void load()
    {
        ReportsTest::load(m_data);
        applyActivationValues(m_options, m_data.settings(), 2, m_data.programmeCount());
    }
    // Runs one generator and returns what it wrote. A resFmt of 1 prints the result table and 2
    // the result form. The settings are written back into m_data on each call, so every run starts
    // from the same title, date and format, whatever an earlier run used.
    Written run(void (*generator)(ReportContext &), int slot, Language l = Af, int resFmt = 1)
    {
        ReportSettings s = m_data.settings();
        s.ResFmt = resFmt;
        s.Opm = u"Skolebyeenkoms"_qs;
        s.Datum = QDate(2026, 3, 14);
        s.Nommers = u"N"_qs;
        s.TabPnt = u"T"_qs;
        m_data.setSettings(s);
        RunState state;
        state.Slot = slot;
        // The document is opened here and not by the generator, so the state has to say that it
        // has been started.
        state.DocumentStarted = 1;
        m_printer.startDocument();
        ReportContext ctx{m_data, m_options, state, m_printer, l, QImage(), {}};
        generator(ctx);
        m_printer.endDocument();
        return written(*m_printer.document());
    }

    // Athlete numbers are the team number times 1000 plus the number within the team: 1001, 1002
    // and 2001. That is why 1005 and 9001 can stand for a missing athlete and a missing team.
    long long m_a = 0, m_b = 0, m_c = 0;
    ReportData m_data;
    ReportOptions m_options;
    docs::PrintControl m_printer;
};

TEST_F(ReprintTest, CollectsOneRowPerEntryInResultOrder)
{
    result(m_a, 101, 0, 0.1, 0, 0); // DNS, no points
    result(m_b, 101, 0, 12.5, 1, 0); // the winner, no table points either
    result(m_c, 101, 0, 12.9, 2, 0); // athlete row twice in AtlD30: one sheet row
    result(m_a, 101, 4, 12.2, 1, 0); // a heat: another item
    result(m_b, 101, 0, 0, 0, 0); // no performance
    result(9001, 101, 0, 11.0, 1, 0); // no such team
    result(1005, 101, 0, 11.0, 1, 0); // no such athlete
    // Relay results live in a table of their own, where Nommer is the team's number, here 2 for
    // Bravo, and not an athlete's.
    m_meeting->exec(u"INSERT INTO AtlD28 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Tvw, PB1, PB2) "
                    "VALUES (2, 110, 0, 1, 0, 205.4, 1, 5, 0, 'R', 0, '0', 0)"_qs);
    // The condition on Pres picks one of this athlete's two rows in the table. The distinct values
    // 7 and 640 show up if the place points and the IAAF points were ever read from each other's
    // field.
    m_meeting->exec(u"UPDATE AtlD37 SET Pnt = 7, Tvw = 640 WHERE Nommer = ? AND Pres = 12.5"_qs, {m_b});
    load();

    const ResultIndex index(m_data);
    const std::vector<ProgrammeItem> items = readProgrammeItems(m_data);
    std::vector<ResultRow> rows = index.collect(items[0], EventKind::Sprint);
    // All three rows have 0 points, so the place decides. The DNS row has place 0 and must still
    // come after places 1 and 2, not before them.
    sortResults(rows);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].cells[7], u"Piet"_qs); // placed before the DNS row at equal points
    EXPECT_EQ(rows[1].cells[7], u"Twee"_qs); // the first of the two rows of athlete 2001 by surname
    EXPECT_EQ(rows[2].cells[2], u"DNS"_qs);
    EXPECT_EQ(rows[0].cells[0], u"0"_qs);
    EXPECT_EQ(rows[0].cells[5], u"1.2"_qs);
    EXPECT_EQ(rows[0].cells[9], u"ALF"_qs);
    // Place, place points, heat and IAAF points, each from its own field.
    EXPECT_EQ((QStringList{rows[0].cells[1], rows[0].cells[4], rows[0].cells[11], rows[0].cells[12]}),
              (QStringList{u"1"_qs, u"7"_qs, u"1"_qs, u"640"_qs}));
    EXPECT_EQ(rows[1].cells[1], u"2"_qs);

    // A relay row uses the same cells as an individual one: the team's name takes the first name's
    // cell, and the surname's cell holds a single space, not an empty text.
    const std::vector<ResultRow> relay = index.collect(items[2], EventKind::RelaySeconds);
    ASSERT_EQ(relay.size(), 1u);
    EXPECT_EQ(relay[0].cells[7], u"Bravo"_qs);
    EXPECT_EQ(relay[0].cells[2], u"3:25.40"_qs);
    EXPECT_EQ(relay[0].cells[8], u" "_qs);
    EXPECT_EQ(relay[0].cells[3], u"R"_qs);
    EXPECT_EQ(relay[0].cells[4], u"5"_qs);
}

TEST_F(ReprintTest, ResultTableWithHeatsWindAndPlaceRange)
{
    result(m_a, 101, 0, 12.0, 1, 700, 1);
    result(m_b, 101, 0, 12.5, 2, 650, 3);
    result(m_c, 101, 0, 12.9, 3, 600, 3);
    // This is the wind of the item, printed once under its heading. It differs on purpose from the
    // 1.2 that result() stores with each row.
    m_meeting->exec(u"UPDATE AtlD40 SET Wind = 1.8 WHERE Nommer = 1"_qs);
    load();
    m_options.reprints.allPlaces = false; // places 1 to 3: the winner stays in
    m_options.reprints.placeFrom = u"1"_qs;
    m_options.reprints.placeTo = u"2"_qs;

    const Written w = run(reprintEventList, 19);
    ASSERT_TRUE(w.paragraphs.contains(u"Uitslag Item  1 - 100m Seuns  13Jaar  (Finaal)"_qs));
    EXPECT_TRUE(w.paragraphs.contains(u"Wind: 1.8"_qs));
    // The item's heading and its wind stand out in bold; the heat lines under them do not.
    const auto bold = [&](const QString &text) {
        // Joins the runs of each paragraph before comparing, since one line may be made of several
        // runs. A text that is not found fails the test outright; otherwise the check that a line
        // is not bold would pass for a line that was never printed. It reads the printer's current
        // document, so it belongs before the next run().
        for (const docs::FlowBlock &b : m_printer.document()->flow) {
            const auto *p = std::get_if<docs::FlowParagraph>(&b);
            if (!p)
                continue;
            QString t;
            for (const docs::FlowRun &r : p->runs)
                t += r.text;
            if (t == text)
                return std::ranges::all_of(p->runs, [](const docs::FlowRun &r) { return r.font.bold; });
        }
        ADD_FAILURE() << text.toStdString();
        return false;
    };
    EXPECT_TRUE(bold(u"Uitslag Item  1 - 100m Seuns  13Jaar  (Finaal)"_qs));
    EXPECT_TRUE(bold(u"Wind: 1.8"_qs));
    EXPECT_FALSE(bold(u"Lopie  1 van  3"_qs));
    EXPECT_TRUE(w.paragraphs.contains(u"Lopie  1 van  3"_qs));
    // The total of 3 is the highest heat number, not the number of heats with results. In this
    // layout a heat without results gets no line at all.
    EXPECT_FALSE(w.paragraphs.contains(u"Lopie  2 van  3"_qs));
    EXPECT_TRUE(w.paragraphs.contains(u"Lopie  3 van  3"_qs));
    ASSERT_EQ(w.tables.size(), 2u); // slot 19 prints all items: only item 1 has results
    EXPECT_EQ(tableRow(w.tables[0], 0).join(u'|'), u"Pos|Naam|Van|Span|Uitslag|Rek"_qs);
    EXPECT_EQ(tableRow(w.tables[0], 1),
              (QStringList{u"1"_qs, u"Jan"_qs, u"Smit"_qs, u"ALF"_qs, u"12.00"_qs, QString()}));
    ASSERT_EQ(w.tables[1].rowCount(), 2); // heat 3: only place 2 lies in the range
    EXPECT_EQ(w.tables[1].text(1, 1), u"Piet"_qs);
    EXPECT_TRUE(w.tables[0].cell(0, 0).bold.value_or(false));
    EXPECT_EQ(w.tables[0].cell(1, 5).fontSize.value_or(0), 10);

    // Slot 20 prints the range only: items 2 to 3 have no results.
    m_options.reprints.seriesFrom = u"2"_qs;
    EXPECT_TRUE(run(reprintEventList, 20).tables.empty());
    // Slot 21 the selected rows.
    m_options.programmeSelection[0] = {true, false, false, false};
    EXPECT_EQ(run(reprintEventList, 21, En).tables.size(), 2u);
    EXPECT_TRUE(run(reprintEventList, 21, En).paragraphs.contains(u"Heat  3 of  3"_qs));
}

TEST_F(ReprintTest, ALongItemStartsANewPage)
{
    {
        test::MeetingBuilder b(*m_meeting);
        for (int i = 0; i < 47; ++i) {
            // The athlete numbers start at 10 to stay clear of number 1, which the fixture has
            // already used in this team.
            const long long a = b.athlete(2, 10 + i, u"A%1"_qs.arg(i), u"B"_qs, u"S"_qs, 13);
            b.entry(a, 101, 0, 12.0 + i / 10.0, i + 1);
        }
    }
    load();
    const Written w = run(reprintEventList, 19);
    // The start block's page, then the page break of the 51 counted lines before the heading.
    const qsizetype heading = w.sequence.indexOf(u"Uitslag Item  1 - 100m Seuns  13Jaar  (Finaal)"_qs);
    // A missing heading would give -1, and mid(0, -1) takes the whole sequence, so the count below
    // would then cover every page.
    ASSERT_GT(heading, 0);
    EXPECT_EQ(w.sequence.mid(0, heading).count(u"<page>"_qs), 2);
}

TEST_F(ReprintTest, ResultFormWithRecordsBlockAndHeatTables)
{
    {
        test::MeetingBuilder b(*m_meeting);
        // The second set is inactive. It holds the better record of 11.00, so it would be noticed
        // if it reached the block.
        b.recordSet(1, u"Skole"_qs, u"S"_qs).recordSet(2, u"Oud"_qs, u"O"_qs, false).recordSet(3, u"Baan"_qs, u"B"_qs);
        b.record(1, 101, 11.5, u"Jan"_qs).record(2, 101, 11.0, u"Oud"_qs);
    }
    result(m_a, 101, 0, 12.0, 1, 700, 1);
    result(m_b, 101, 0, 12.5, 1, 650, 3);
    load();

    const auto block = recordsBlock(m_data, readProgrammeItems(m_data)[0], EventKind::Sprint, u"100m  "_qs,
                                    u"Seuns  13Jaar"_qs, u"Finaal"_qs, Af);
    // One heading row and two active sets fill three rows, but the block keeps five because its
    // left half needs them. With twelve active sets it grows to thirteen.
    ASSERT_EQ(block.size(), 5u);
    EXPECT_EQ(block[0][3], u"           REKORDS"_qs);
    EXPECT_EQ(block[1][3], u"Skole"_qs);
    EXPECT_EQ(block[1][4], u"11.50"_qs);
    EXPECT_EQ(block[2][3], u"Baan"_qs); // the inactive set is left out
    EXPECT_EQ(block[2][4], u"Geen"_qs);
    EXPECT_EQ(block[3][3], QString());
    EXPECT_EQ(block[4][1], u" 1           (Finaal)"_qs);

    const Written w = run(reprintEventList, 19, Af, 2);
    ASSERT_EQ(w.tables.size(), 3u); // the block and the tables of heats 1 and 3
    EXPECT_EQ(w.tables[0].text(2, 1), u"14/03/2026"_qs);
    EXPECT_EQ(w.tables[0].text(3, 1), u"100m    Seuns  13Jaar"_qs);
    EXPECT_EQ(w.tables[0].cell(0, 3).colSpan, 2);
    EXPECT_EQ(tableRow(w.tables[1], 0).join(u'|'), u"No|Uitslag|Rek|Wind|Pos|Naam|Van|Span|Tabel"_qs);
    // The wind here comes from the result row, and the first cell is empty because the athlete has
    // no race number.
    EXPECT_EQ(tableRow(w.tables[1], 1),
              (QStringList{QString(), u"12.00"_qs, QString(), u"1.2"_qs, u"1"_qs, u"Jan"_qs, u"Smit"_qs, u"ALF"_qs,
                           u"700"_qs}));
    // Heat 2 has its line and no table; the sheet ends on a new page.
    const qsizetype second = w.sequence.indexOf(u"Lopie  2 of  3"_qs);
    ASSERT_GT(second, 0);
    EXPECT_EQ(w.sequence[second + 2], u"Lopie  3 of  3"_qs);
    // Tables are numbered from 0 in the sequence, so this one is the table of heat 3, the last on
    // the sheet.
    EXPECT_EQ(w.sequence.mid(w.sequence.lastIndexOf(u"<table 2>"_qs)).count(u"<page>"_qs), 1);
}

TEST_F(ReprintTest, TheResultFormOfOneHeatIsOneTableAndARelayNamesItsTeam)
{
    result(m_a, 101, 0, 12.0, 1, 700, 1);
    result(m_b, 101, 0, 12.5, 2, 650, 1);
    m_meeting->exec(u"INSERT INTO AtlD28 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Tvw, PB1, PB2) "
                    "VALUES (2, 110, 0, 1, 0, 205.4, 1, 5, 0, 'R', 0, '0', 0)"_qs);
    // Bnom is the race number printed in the first column. It is set for Piet only, so the rows
    // below show both a filled and an empty cell.
    m_meeting->exec(u"UPDATE AtlD30 SET Bnom = 77 WHERE Naam = 'Piet'"_qs);
    load();
    const Written w = run(reprintEventList, 19, En, 2);
    // Item 1: its block and one table; item 3: its block and the relay's table.
    ASSERT_EQ(w.tables.size(), 4u) << w.sequence.join(u'|').toStdString();
    EXPECT_TRUE(w.paragraphs.filter(u"Lopie"_qs).isEmpty()) << "one heat has no heat line";
    EXPECT_EQ(tableRow(w.tables[1], 0).join(u'|'), u"No|Result|Rec|Wind|Pos|Name|Surname|Team|Table"_qs);
    ASSERT_EQ(w.tables[1].rowCount(), 3);
    EXPECT_EQ(tableRow(w.tables[1], 2).mid(0, 8),
              (QStringList{u"77"_qs, u"12.50"_qs, QString(), u"1.2"_qs, u"2"_qs, u"Piet"_qs, u"Bos"_qs, u"ALF"_qs}));
    EXPECT_EQ(w.tables[1].text(1, 0), QString()) << "Jan has no race number";
    // The relay's header keeps nine columns by leaving the one after the team untitled, so the
    // columns before and after it stay in the same positions as for individuals.
    EXPECT_EQ(tableRow(w.tables[3], 0).join(u'|'), u"No|Result|Rec|Wind|Pos|Team||Abr|Table"_qs);
    ASSERT_EQ(w.tables[3].rowCount(), 2);
    EXPECT_EQ(w.tables[3].text(1, 1), u"3:25.40"_qs);
    EXPECT_EQ(w.tables[3].text(1, 2), u"R"_qs);
    EXPECT_EQ(w.tables[3].text(1, 5), u"Bravo"_qs);
}

// The next round writes no heat (0) for an item run in one go: its results print in one table.
TEST_F(ReprintTest, ResultsStoredWithoutAHeatPrintInOneTableInBothLayouts)
{
    result(m_a, 101, 0, 12.0, 1, 700, 0);
    result(m_b, 101, 0, 12.5, 2, 650, 0);
    load();
    for (const int resFmt : {1, 2}) {
        SCOPED_TRACE(resFmt);
        const Written w = run(reprintEventList, 19, Af, resFmt);
        ASSERT_FALSE(w.tables.empty());
        // The form prints its records block first and the table layout has no such block, so the
        // last table holds the results in both.
        const docs::Table &results = w.tables.back();
        ASSERT_EQ(results.rowCount(), 3);
        // The two layouts order their columns differently, so both rows are joined and searched
        // for the names instead of comparing cells.
        const QString rows = tableRow(results, 1).join(u'|') + u'\n' + tableRow(results, 2).join(u'|');
        EXPECT_TRUE(rows.contains(u"Jan"_qs) && rows.contains(u"Piet"_qs)) << rows.toStdString();
        EXPECT_TRUE(w.paragraphs.filter(u"Lopie"_qs).isEmpty());
    }
}

TEST_F(ReprintTest, TheRecordsBlockGrowsWithTheActiveSets)
{
    {
        test::MeetingBuilder b(*m_meeting);
        for (int i = 1; i <= 12; ++i)
            b.recordSet(i, u"Stel %1"_qs.arg(i), u"S"_qs);
    }
    load();
    // Thirteen rows are one heading and twelve sets, which puts the last set at index 12. None of
    // the sets holds a record, so the value reads "None".
    const auto block = recordsBlock(m_data, readProgrammeItems(m_data)[0], EventKind::Sprint, {}, {}, {}, En);
    ASSERT_EQ(block.size(), 13u);
    EXPECT_EQ(block[12][3], u"Stel 12"_qs);
    EXPECT_EQ(block[12][4], u"None"_qs);
}

TEST_F(ReprintTest, GroupsPrintByEventTypeWithinTheAgeRange)
{
    const long long old =
        test::MeetingBuilder(*m_meeting).athlete(2, 5, u"Ou"_qs, u"Man"_qs, u"S"_qs, 19); // committed at once
    result(old, 103, 0, 6.5, 1, 600); // item 2, long jump (type 42), age 19
    result(m_a, 101, 0, 12.0, 1, 700); // item 1, 100m (type 1), age 13
    // By item number the long jump, 2, would now come before the 100m, 9. Only an order by event
    // type still puts the 100m first.
    m_meeting->exec(u"UPDATE AtlD40 SET Nommer = 9 WHERE Nommer = 1"_qs); // 100m after the long jump in number
    load();
    m_options.eventGroups.fill(false);
    m_options.eventGroups[20] = true; // 60 to 100m
    m_options.eventGroups[31] = true; // long jump
    Written w = run(reprintEventGroups, 22);
    QStringList headings = w.paragraphs.filter(u"Uitslag Item"_qs);
    ASSERT_EQ(headings.size(), 2);
    EXPECT_TRUE(headings[0].contains(u"100m"_qs)); // type 1 before type 42
    EXPECT_TRUE(headings[1].contains(u"Verspring"_qs));
    // The long jump's wind column: a field event of kind 7.
    EXPECT_TRUE(tableRow(w.tables[1], 0).contains(u"Wind"_qs));

    // The range from 14 to 25 drops the 100m for age 13 and keeps the long jump for age 19.
    m_options.reprints.allAges = false;
    m_options.reprints.ageFrom = u"14"_qs;
    m_options.reprints.ageTo = u"25"_qs;
    headings = run(reprintEventGroups, 22).paragraphs.filter(u"Uitslag Item"_qs);
    ASSERT_EQ(headings.size(), 1);
    EXPECT_TRUE(headings[0].contains(u"Verspring"_qs));
}

TEST_F(ReprintTest, ImprovedRecordsInBothModes)
{
    result(m_a, 101, 0, 12.0, 1, 700, 1, u"R"_qs); // item 1: the winner holds a record
    result(m_b, 101, 0, 12.5, 2, 650, 1);
    result(m_a, 103, 0, 6.0, 1, 500, 1); // item 2: a lower row holds it only
    result(m_c, 103, 0, 5.0, 2, 400, 1, u"R"_qs);
    load();
    m_options.reprints.asaPoints = true;

    Written w = run(reprintImprovedRecords, 23);
    EXPECT_TRUE(w.tables.empty());
    const qsizetype heading = w.paragraphs.indexOf(u"Item  1 - 100m Seuns  13Jaar  (Finaal)"_qs);
    ASSERT_GE(heading, 0);
    EXPECT_EQ(w.paragraphs[heading + 1], u"1  Jan Smit ALF 12.00 700 R"_qs);
    // The long jump is left out although its second row carries a record mark: in this list the
    // item's winner has to hold it.
    EXPECT_TRUE(w.paragraphs.filter(u"Verspring"_qs).isEmpty());

    // Gives the IAAF points a value that cannot be confused with the 700 table points. The line
    // then shows 700, 812 or both, in that order, depending on the two options.
    m_meeting->exec(u"UPDATE AtlD37 SET Tvw = 812 WHERE Nommer = ? AND Tnom = 101"_qs, {m_a});
    load();
    m_options.reprints.iaafPoints = true;
    w = run(reprintImprovedRecords, 23);
    EXPECT_TRUE(w.paragraphs.contains(u"1  Jan Smit ALF 12.00 700 812 R"_qs)) << w.paragraphs.join(u'|').toStdString();
    m_options.reprints.asaPoints = false;
    w = run(reprintImprovedRecords, 23);
    EXPECT_TRUE(w.paragraphs.contains(u"1  Jan Smit ALF 12.00 812 R"_qs)) << w.paragraphs.join(u'|').toStdString();

    // This switches from the list of winners to full result tables under the long heading. There
    // is still one table only, as the long jump stays out here too.
    m_options.reprints.recordsShown = 0;
    w = run(reprintImprovedRecords, 23, En);
    ASSERT_EQ(w.tables.size(), 1u);
    EXPECT_TRUE(w.paragraphs.contains(u"Result Event  1 - 100m Boys  13Years  (Final)"_qs));
}

TEST_F(ReprintTest, TheFirstPlaceListNamesEachHeatsWinnerUnderOneHeading)
{
    result(m_a, 101, 0, 12.0, 1, 700, 1, u"R"_qs);
    // Heat 3's second place is stored before its winner, so the list has to go by place and not by
    // the order of storage.
    result(m_c, 101, 0, 12.9, 2, 600, 3);
    result(m_b, 101, 0, 12.5, 1, 650, 3);
    load();
    m_options.reprints.asaPoints = true;

    Written w = run(reprintImprovedRecords, 23);
    EXPECT_EQ(w.paragraphs.filter(u"Item "_qs).size(), 1) << w.paragraphs.join(u'\n').toStdString();
    const qsizetype heading = w.paragraphs.indexOf(u"Item  1 - 100m Seuns  13Jaar  (Finaal)"_qs);
    ASSERT_GE(heading, 0) << w.paragraphs.join(u'\n').toStdString();
    EXPECT_EQ(w.paragraphs.mid(heading + 1, 2),
              (QStringList{u"Lopie  1 van  3"_qs, u"1  Jan Smit ALF 12.00 700 R"_qs}));
    const qsizetype third = w.paragraphs.indexOf(u"Lopie  3 van  3"_qs);
    ASSERT_GT(third, heading);
    // Piet is listed without a record of his own, because Jan's mark brings in the whole item with
    // the winner of each heat.
    EXPECT_TRUE(w.paragraphs[third + 1].startsWith(u"1  Piet Bos ALF 12.50 650"_qs))
        << w.paragraphs[third + 1].toStdString();
    EXPECT_TRUE(w.paragraphs.filter(u"Lopie  2"_qs).isEmpty());

    w = run(reprintImprovedRecords, 23, En);
    EXPECT_TRUE(w.paragraphs.contains(u"Heat  1 of  3"_qs)) << w.paragraphs.join(u'\n').toStdString();
    EXPECT_TRUE(w.paragraphs.contains(u"Heat  3 of  3"_qs));
}

TEST_F(ReprintTest, TheFirstPlaceListStartsAPageEverySeventeenItems)
{
    {
        test::MeetingBuilder b(*m_meeting);
        // Results belong to an event and a level, not to an item number, so these seventeen items
        // all show the same rows as item 1.
        for (int i = 0; i < 17; ++i)
            b.item(10 + i, 101, 0);
    }
    result(m_a, 101, 0, 12.0, 1, 700, 1, u"R"_qs);
    load();
    const Written w = run(reprintImprovedRecords, 23);
    // Eighteen items carry the same rows: the 17th opens a page, the 18th stays on it.
    EXPECT_EQ(w.paragraphs.filter(u"Item "_qs).size(), 18);
    // Item 1 comes first and item 10 second, so item n is number n - 8 on the list: 24 is the
    // sixteenth and 25 the seventeenth. Items 2 and 3 have no results and do not count.
    const qsizetype sixteenth = w.sequence.indexOf(u"Item  24 - 100m Seuns  13Jaar  (Finaal)"_qs);
    const qsizetype seventeenth = w.sequence.indexOf(u"Item  25 - 100m Seuns  13Jaar  (Finaal)"_qs);
    ASSERT_GT(sixteenth, 0);
    ASSERT_GT(seventeenth, sixteenth);
    EXPECT_EQ(w.sequence.mid(sixteenth, seventeenth - sixteenth).count(u"<page>"_qs), 1);
}
