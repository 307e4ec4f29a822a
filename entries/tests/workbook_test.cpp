/*
 * Checks how a team's entry workbook is understood, from single cells up to the whole book. A
 * sheet column leads to a table column and so to an event type, which together with sex and age
 * selects the event definitions; the programme then gives the stage. The later tests run
 * readTeamWorkbook over a workbook held in memory and pass the result to the summary and the entry
 * test. They start from workbook(), the smallest book that is accepted, and add the cells they
 * need.
 */
#include "entries/tests/fixture.h"

#include "common/meet/sheetevents.h"
#include "entries/domain/workbook.h"

using namespace dovrin;
using namespace dovrin::entries;

namespace {

EventDefinition def(int nommer, int besk, const QString &sm, int oud)
{
    EventDefinition d;
    d.Nommer = nommer;
    d.Besk = besk;
    d.SM = sm;
    d.Oud = oud;
    return d;
}

// The order of the definitions is kept, so a comparison checks their sequence as well as which
// were found.
std::vector<int> numbers(const std::vector<const EventDefinition *> &defs)
{
    std::vector<int> out;
    for (const EventDefinition *d : defs)
        out.push_back(d->Nommer);
    return out;
}

/// A team workbook with a name, abbreviation and the given athletes (age, first name) on sheet 4.
MemoryWorkbook workbook(const std::vector<std::pair<QString, QString>> &boys = {})
{
    MemoryWorkbook w;
    w.set(2, 5, 3, u"Laerskool Noord"_qs);
    w.set(2, 6, 3, u"LSN"_qs);
    // Athletes start in row 3, with the age in column 2 and the first name in column 3. The age
    // must be filled, since reading stops at the first row without one.
    int row = 3;
    for (const auto &[age, name] : boys) {
        w.set(4, row, 2, age);
        w.set(4, row++, 3, name);
    }
    return w;
}

} // namespace

TEST(WorkbookFormat, ColonRule)
{
    // Text without a dot, comma or colon is only a mark and gives "0" and 0, even when it is a
    // number such as 12. Otherwise the text is kept as typed. Up to four parts between colons
    // count in sixties: 1:02:03.5 is 1 × 3600 + 2 × 60 + 3.5 = 3723.5. With five parts the result
    // is 62, which is 1 × 60 + 2. A comma ends the number, so 5,32 gives 5.
    const struct {
        const char16_t *cell;
        const char16_t *pb1;
        double pb2;
    } cases[] = {
        {u"x", u"0", 0},
        {u"12", u"0", 0},
        {u"12.45", u"12.45", 12.45},
        {u"5,32", u"5,32", 5},
        {u"1:05.2", u"1:05.2", 65.2},
        {u"1:02:03.5", u"1:02:03.5", 3723.5},
        {u"1:02:03", u"1:02:03", 3723},
        {u"1:00:00:01", u"1:00:00:01", 216001},
        {u"1:2:3:4:5", u"1:2:3:4:5", 62},
        {u"ab:cd", u"ab:cd", 0},
        {u" 12.3", u" 12.3", 12.3},
    };
    for (const auto &c : cases) {
        const BestPerformance pb = workbookBestPerformance(QString::fromUtf16(c.cell));
        EXPECT_EQ(pb.PB1, QString::fromUtf16(c.pb1)) << QString::fromUtf16(c.cell).toStdString();
        EXPECT_DOUBLE_EQ(pb.PB2, c.pb2) << QString::fromUtf16(c.cell).toStdString();
    }
}

TEST(WorkbookFormat, AgeBands)
{
    // The ages below 25 stay as they are. From 25 an age goes down to a multiple of five, so 29.9
    // becomes 25 and 47 becomes 45, and 93 falls in the band of 90.
    const std::pair<double, double> cases[] = {{6, 6},   {12, 12}, {25, 25}, {27, 25}, {29.9, 25},
                                               {34, 30}, {47, 45}, {90, 90}, {93, 90}, {4, 4}};
    for (const auto &[age, band] : cases)
        EXPECT_EQ(workbookAgeBand(age), band) << age;
}

TEST(WorkbookFormat, OneColumnLayoutForReadersAndWriters)
{
    // Table columns 1 to 47 stand five further on in the sheet, and 62 to 67 follow directly in 53
    // to 58. The columns tried between the two groups have no place on an athlete sheet and give
    // 0.
    const std::pair<int, int> cases[] = {{1, 6},   {47, 52}, {48, 0}, {53, 0}, {61, 0},
                                         {62, 53}, {67, 58}, {0, 0},  {68, 0}};
    for (const auto &[table, sheet] : cases)
        EXPECT_EQ(meet::athleteSheetColumn(table), sheet) << table;
    // The loop runs past both ends of the event columns. Inside them each sheet column must lead
    // to a table column and back to itself, or a written mark would be read as another event.
    for (int w = 1; w <= 70; ++w) {
        const int c = meet::tableColumnOfAthleteSheet(w);
        EXPECT_EQ(c == 0, w < meet::kFirstEventColumn || w > meet::kLastAthleteEventColumn) << w;
        if (c != 0) {
            EXPECT_EQ(meet::athleteSheetColumn(c), w);
        }
    }
    // The relay sheet has its own layout: table columns 54 to 64 stand 48 lower, in 6 to 16. The
    // same sheet column thus means different events on the two kinds of sheet.
    EXPECT_EQ(meet::relaySheetColumn(54), 6);
    EXPECT_EQ(meet::relaySheetColumn(64), 16);
    EXPECT_EQ(meet::relaySheetColumn(65), 0);
    EXPECT_EQ(meet::tableColumnOfRelaySheet(16), 64);
    EXPECT_EQ(meet::tableColumnOfRelaySheet(17), 0);
}

TEST(WorkbookFormat, EventCellsEnterTheDefinitionsOfTheirColumnAgeAndSex)
{
    // AT (46) is table column 41, type 56: boys from 17, girls only at 20. BA (53) is column 62, type 57.
    const std::vector<EventDefinition> defs{
        def(1, 56, u"M"_qs, 20), def(2, 56, u"M"_qs, 21), def(3, 56, u"S"_qs, 17), def(4, 56, u"S"_qs, 25),
        def(5, 57, u"S"_qs, 12), def(6, 1, u"S"_qs, 12),  def(7, 1, u"S"_qs, 12),  def(8, 0, u"S"_qs, 12),
        def(9, 13, u"S"_qs, 12), def(10, 1, u"S"_qs, 90), def(11, 1, u"M"_qs, 12),
    };
    // The programme is left empty because finding definitions does not need it; only the stage
    // does.
    const WorkbookEvents events(defs, {});
    // A boy of 27 is looked up at 25 and finds definition 4. A girl of 21 finds nothing in column
    // 46, although definition 2 has that type and age, because the column serves girls only at 20.
    // Two definitions alike in type, sex and age are both entered, as 6 and 7 are. An age of 12.5
    // matches no definition, and columns 5 and 59 lie just outside the events.
    const struct {
        const char16_t *sm;
        double age;
        int sheetColumn;
        std::vector<int> entered;
    } cases[] = {
        {u"M", 20, 46, {1}}, {u"M", 21, 46, {}},    {u"S", 17, 46, {3}}, {u"S", 27, 46, {4}},
        {u"S", 12, 53, {5}}, {u"S", 12, 6, {6, 7}}, {u"M", 12, 6, {11}}, {u"S", 93, 6, {10}},
        {u"S", 95, 6, {}},   {u"S", 12, 18, {}}, // column 13 (R) has no event at 12: not the definitions of type 0
        {u"S", 12, 5, {}},   {u"S", 12, 59, {}},    {u"S", 12.5, 6, {}}, {u"S", 4, 6, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(numbers(events.athleteCell(QString::fromUtf16(c.sm), c.age, c.sheetColumn)), c.entered)
            << QString::fromUtf16(c.sm).toStdString() << c.age << " col " << c.sheetColumn;
}

TEST(WorkbookFormat, RelayCellsUseTheRowAgeUnbanded)
{
    // F is table column 54, type 20, from 14; N is column 62, type 57, from 10 to 25.
    const std::vector<EventDefinition> defs{def(1, 20, u"S"_qs, 14), def(2, 20, u"M"_qs, 14), def(3, 20, u"S"_qs, 25),
                                            def(4, 57, u"M"_qs, 10)};
    const WorkbookEvents events(defs, {});
    EXPECT_EQ(numbers(events.relayCell(u"S"_qs, 14, 6)), std::vector<int>{1});
    EXPECT_EQ(numbers(events.relayCell(u"M"_qs, 14, 6)), std::vector<int>{2});
    // Definition 3 is at 25, where an athlete of 27 would be placed, but a relay row must give the
    // age exactly.
    EXPECT_EQ(numbers(events.relayCell(u"S"_qs, 27, 6)), std::vector<int>{});
    // Sheet column 14 is table column 62. Column 17, tried next, is one past the last relay
    // column.
    EXPECT_EQ(numbers(events.relayCell(u"M"_qs, 10, 14)), std::vector<int>{4});
    EXPECT_EQ(numbers(events.relayCell(u"M"_qs, 10, 17)), std::vector<int>{});
}

TEST(WorkbookFormat, EntryGoesIntoTheEventsEarliestStage)
{
    // Each row is a definition number and a level. Of the levels 1 to 4 the highest present is the
    // earliest stage, wherever it stands in the list; 0 is taken when none of them is there.
    // Levels 5 and 9 are passed over, and so are the rows of definition 8.
    const struct {
        std::vector<ProgrammeRow> items;
        int level;
    } cases[] = {
        {{}, 0},
        {{{7, 0}, {7, 4}}, 4},
        {{{7, 2}, {7, 0}}, 2},
        {{{7, 0}, {7, 5}}, 0},
        {{{7, 1}}, 1},
        {{{7, 3}, {7, 4}, {7, 2}, {8, 4}}, 4},
        {{{8, 4}}, 0},
        {{{7, 9}}, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(storedLevel(WorkbookEvents({}, c.items).entryLevel(7)), c.level);
}

TEST(WorkbookFormat, NoTeamWorkbookWithoutFiveSheetsOrATeamName)
{
    MemoryWorkbook one(1);
    one.set(2, 5, 3, u"Noord"_qs);
    EXPECT_FALSE(readTeamWorkbook(one));
    MemoryWorkbook blank = workbook();
    blank.set(2, 5, 3, u"   "_qs);
    EXPECT_FALSE(readTeamWorkbook(blank));
    MemoryWorkbook four(4);
    // The name is valid here, so only the number of sheets can be the cause of the refusal.
    four.set(2, 5, 3, u"Noord"_qs);
    EXPECT_FALSE(readTeamWorkbook(four));
    EXPECT_TRUE(readTeamWorkbook(workbook()));
}

TEST(WorkbookFormat, EachTeamDetailIsReadFromItsOwnRowAndCutToItsField)
{
    MemoryWorkbook w = workbook();
    // These 62 characters are longer than the longest field, so each cut shows. The row number put
    // in front tells the rows apart and counts towards the length: row 11 cut to 4 is "11ab".
    const QString longText = u"abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmnopqrstuvwxyz"_qs;
    for (int row = 7; row <= 15; ++row)
        w.set(2, row, 3, QString::number(row) + longText);
    const auto book = readTeamWorkbook(w);
    ASSERT_TRUE(book);
    const WorkbookTeam &t = book->team;
    const auto cut = [&](int row, int length) { return (QString::number(row) + longText).left(length); };
    EXPECT_EQ(t.Bestuurder, cut(7, 25));
    EXPECT_EQ(t.Adres1, cut(8, 25));
    EXPECT_EQ(t.Adres2, cut(9, 25));
    EXPECT_EQ(t.Plek, cut(10, 25));
    EXPECT_EQ(t.Pkode, cut(11, 4));
    EXPECT_EQ(t.Tel, cut(12, 15));
    EXPECT_EQ(t.Fax, cut(13, 25));
    EXPECT_EQ(t.Self, cut(14, 15));
    EXPECT_EQ(t.Epos, cut(15, 50));
}

TEST(WorkbookFormat, AthletesEndAtTheFirstEmptyAgeOrRowThousand)
{
    MemoryWorkbook w = workbook(
        {{u"12"_qs, u"A"_qs}, {u"12"_qs, u"B"_qs}, {u"13"_qs, u"C"_qs}, {u"13"_qs, u"D"_qs}, {u"11"_qs, u"E"_qs}});
    w.set(4, 9, 2, u"12"_qs); // below the gap in row 8
    // Rows 3 to 1001 are 999 girls: the 998 up to row 1000 are read and one is left over.
    for (int r = 3; r <= 1001; ++r)
        w.set(5, r, 2, u"14"_qs);
    w.set(2, 6, 3, u" ABCDEFGH "_qs);
    const auto book = readTeamWorkbook(w);
    ASSERT_TRUE(book);
    const WorkbookSummary s = summaryOf(*book);
    EXPECT_EQ(s.name, u"Laerskool Noord"_qs);
    EXPECT_EQ(s.abbreviation, u"ABCDEF"_qs);
    EXPECT_EQ(s.boys, 5);
    EXPECT_EQ(s.girls, 998);
    // The rows past row 1000 are counted to the first empty age, so that the user hears of them.
    EXPECT_EQ(s.boysNotRead, 0);
    EXPECT_EQ(s.girlsNotRead, 1);
    // Rows 1001 to 3002 now follow without a gap, which makes 2002 not read. The count ends at the
    // empty row 3003.
    for (int r = 1002; r <= 3002; ++r)
        w.set(5, r, 2, u"14"_qs);
    w.set(5, 3004, 2, u"14"_qs); // below the gap
    EXPECT_EQ(summaryOf(*readTeamWorkbook(w)).girlsNotRead, 2002);
    // The count starts at row 1001, so an empty age there gives 0 although the rows below it are
    // still filled.
    w.set(5, 1001, 2, QString());
    EXPECT_EQ(summaryOf(*readTeamWorkbook(w)).girlsNotRead, 0);
}

TEST(WorkbookFormat, EntryTestCountsFilledEventCellsMostFirst)
{
    MemoryWorkbook w = workbook({{u"12"_qs, u"Jan"_qs}, {u"13"_qs, u"Piet"_qs}, {u"12"_qs, u"Koos"_qs}});
    w.set(4, 3, 6, u"x"_qs);
    w.set(4, 4, 6, u" "_qs); // a blank counts
    w.set(4, 4, 58, u"12.3"_qs); // BF is the last event column
    w.set(4, 4, 59, u"x"_qs); // BG is not
    w.set(4, 5, 5, u"x"_qs); // nor E (the ID)
    w.set(4, 5, 7, u"x"_qs);
    // The age is the number at the start of the text, so this counts as 14.
    w.set(5, 3, 2, u"14 jaar"_qs);
    w.set(5, 3, 3, u"Anna"_qs);
    for (int c = 6; c <= 8; ++c)
        w.set(5, 3, c, u"x"_qs);
    const auto book = readTeamWorkbook(w);
    ASSERT_TRUE(book);
    const std::vector<EntryTestRow> af = testWorkbookEntries(*book, Language::Afrikaans);
    ASSERT_EQ(af.size(), 4u);
    const QStringList order{af[0].Naam, af[1].Naam, af[2].Naam, af[3].Naam};
    // Jan and Koos both have one event, so equal counts must keep the order of the sheet.
    EXPECT_EQ(order, (QStringList{u"Anna"_qs, u"Piet"_qs, u"Jan"_qs, u"Koos"_qs})); // Jan before Koos: sheet order
    EXPECT_EQ(af[0].events, 3);
    EXPECT_EQ(af[1].events, 2);
    EXPECT_EQ(af[2].events, 1);
    EXPECT_EQ(af[3].events, 1);
    EXPECT_EQ(af[0].age, 14);
    // The sex comes from the sheet the athlete stands on, not from a cell.
    EXPECT_EQ(af[0].sex, u"M"_qs);
    EXPECT_EQ(af[1].sex, u"S"_qs);
    const std::vector<EntryTestRow> en = testWorkbookEntries(*book, Language::English);
    // The language changes the letter shown: the same girl is M in Afrikaans and G in English.
    EXPECT_EQ(en[0].sex, u"G"_qs);
    EXPECT_EQ(en[1].sex, u"B"_qs);
}
