// The programme documents with records and the gate programmes.
#include "programme/tests/fixture.h"

#include "common/docs/document.h"
#include "common/docs/printcontrol.h"
#include "common/meet/meetsettings.h"
#include "programme/domain/documentdata.h"
#include "programme/domain/gateprogramme.h"
#include "programme/domain/recordcells.h"
#include "programme/domain/standardprogramme.h"

#include <QFile>

#include <algorithm>
#include <tuple>

using namespace dovrin;
using namespace dovrin::programme;
using namespace dovrin::programme::testing;

namespace {

// The full date and the year are separate texts, the same in each record, so both RecordDate::Full
// and RecordDate::Year have something to print. An empty rek makes a blank record, which is not
// the same as a record of 0.01.
StoredRecord rec(std::optional<double> rek, const QString &naam = u"Jan"_qs, const QString &van = u"Bok"_qs,
                 const QString &span = u"Noord"_qs, const QString &plek = u"Pta"_qs)
{
    return {rek, naam, van, span, plek, u"14/03/2019"_qs, u"2019"_qs};
}

// Each row holds the set's number, name, symbol and whether it is active. The standard programme
// prints the symbol, as in "S - 12.50", the gate programme the name, as in "Skool - 10.50".
const std::vector<RecordSetRow> kTwoSets{{1, u"Skool"_qs, u"S"_qs, true}, {2, u"Provinsie"_qs, u"P"_qs, true}};

} // namespace

TEST_F(ProgrammeTest, LoadRecordSetSymbolsAppendsTheActiveSetsInOrder)
{
    // Two sets share number 2, so the name decides between them: Area comes before Skool. Set 3 is
    // stored as inactive and must not appear.
    test::MeetingBuilder(meeting())
        .recordSet(5, u"Streek"_qs, u"T"_qs)
        .recordSet(2, u"Skool"_qs, u"S"_qs)
        .recordSet(3, u"Oud"_qs, u"O"_qs, false)
        .recordSet(2, u"Area"_qs, u"A"_qs)
        .commit();
    // Rows already in the vector are kept and the stored sets go after them: 1 + 3 = 4. A caller
    // that wants the stored sets alone has to pass an empty vector.
    std::vector<RecordSetRow> sets{{99, u"Left"_qs, u"X"_qs, true}};
    loadRecordSetSymbols(meeting(), sets);
    ASSERT_EQ(sets.size(), 4u);
    EXPECT_EQ(sets[1].Naam, u"Area"_qs);
    EXPECT_EQ(sets[2].Simb, u"S"_qs);
    EXPECT_EQ(sets[3].Verw, 5);
}

TEST(RecordCells, EntriesPaddingAndLines)
{
    // add() and matching() take the event's definition first and the set second, the other way
    // round from the meeting builder's record().
    RecordIndex index;
    index.add(1, 2, rec(12.5)); // second set only
    index.add(2, 1, rec(12.5)); // first set only
    index.add(3, 1, rec(0.01, u"Piet"_qs)); // no record yet
    index.add(4, 1, rec({})); // a blank row before the record
    index.add(4, 1, rec(7.3));
    index.add(4, 2, rec({})); // blank only

    RecordCells c =
        buildRecordCells(index, kTwoSets, 1, EventKind::Sprint, false, RecordDate::None, Language::Afrikaans);
    EXPECT_EQ(c.value, QStringList{u"P - 12.50"_qs});
    // The count follows the number of sets, not the entries shown: two sets give 2 x (2 - 1) = 2
    // lines although just one entry is there.
    EXPECT_EQ(c.lines, 2);

    c = buildRecordCells(index, kTwoSets, 2, EventKind::Sprint, false, RecordDate::None, Language::Afrikaans);
    // The entry belongs to a set that is not the last one, so it keeps 11 blanks behind it even
    // though the second set has no record. printed() takes them off again.
    EXPECT_EQ(c.value, QStringList{u"S - 12.50"_qs + QString(11, u' ')});
    EXPECT_EQ(RecordCells::printed(c.value), u"S - 12.50"_qs);

    c = buildRecordCells(index, kTwoSets, 3, EventKind::Sprint, true, RecordDate::Year, Language::English);
    // A stored value of 0.01 is not printed as a time; it turns into the new-event text, without
    // the set's symbol, while holder, team, venue and date are still filled in.
    EXPECT_EQ(c.value, QStringList{u" New event"_qs});
    // The padding grows with the text: 42 blanks plus one for each of the holder's 8 characters,
    // and below 32 plus the 5 of the team or the 3 of the venue. One more blank follows as
    // separator.
    EXPECT_EQ(c.holder, QStringList{u"Piet Bok"_qs + QString(42 + 8, u' ') + u" "_qs});
    EXPECT_EQ(c.team, QStringList{u"Noord"_qs + QString(32 + 5, u' ') + u" "_qs});
    EXPECT_EQ(c.venue, QStringList{u"Pta"_qs + QString(32 + 3, u' ') + u" "_qs});
    EXPECT_EQ(c.date, QStringList{u"2019      "_qs});

    c = buildRecordCells(index, kTwoSets, 4, EventKind::Jumps, false, RecordDate::None, Language::Afrikaans);
    // The blank row of the same event and set is passed over, and the value comes from the 7.3
    // added after it.
    EXPECT_EQ(RecordCells::joined(c.value).trimmed(), u"S - 7.30"_qs);
    EXPECT_EQ(c.lines, 0); // 2 x (2 - 1) less the two blank rows met

    c = buildRecordCells(index, kTwoSets, 9, EventKind::Sprint, true, RecordDate::Full, Language::Afrikaans);
    EXPECT_FALSE(c.shown());
    // An event without a single record shows nothing but still counts its 2 x (2 - 1) lines, since
    // no blank row was met that would lower the count.
    EXPECT_EQ(c.lines, 2);

    // Three sets: each event counts n x (n - 1) lines.
    const std::vector<RecordSetRow> three{kTwoSets[0], kTwoSets[1], {3, u"Nasionaal"_qs, u"N"_qs, true}};
    EXPECT_EQ(buildRecordCells(index, three, 1, EventKind::Sprint, false, RecordDate::None, Language::Afrikaans).lines,
              6);
}

TEST(RecordCells, CutsOfHolderTeamAndVenueAndTheValueByType)
{
    RecordIndex index;
    index.add(1, 1, rec(118.5, u"Johannes"_qs, u"Bezuidenhout"_qs, QString(35, u'T'), u"Bloemfontein"_qs));
    const std::vector<RecordSetRow> one{kTwoSets[0]};
    RecordCells c = buildRecordCells(index, one, 1, EventKind::Distance, true, RecordDate::Full, Language::Afrikaans);
    EXPECT_EQ(c.value, QStringList{u"S - 1:58.50"_qs}); // last set: no padding
    EXPECT_EQ(c.holder, QStringList{u"J Bezuidenhout "_qs});
    // The team is cut to 30 of its 35 letters and the venue to its first 6, each followed by one
    // separating blank.
    EXPECT_EQ(c.team, QStringList{QString(30, u'T') + u" "_qs});
    EXPECT_EQ(c.venue, QStringList{u"Bloemf "_qs});
    EXPECT_EQ(c.date, QStringList{u"14/03/2019  "_qs});
    EXPECT_EQ(c.lines, 0);
    // A holder's whole name up to 15 letters; past that the first name goes to its initial.
    const struct {
        const char16_t *naam, *van, *holder;
    } holders[] = {{u"Johan", u"Steenkamp", u"Johan Steenkamp "}, {u"Jannie", u"Steenkamp", u"J Steenkamp "}};
    // With the blank between the names the first holder has 5 + 1 + 9 = 15 characters and the
    // second 16, so the two stand on either side of the limit.
    for (const auto &h : holders) {
        RecordIndex named;
        named.add(1, 1, rec(118.5, QString::fromUtf16(h.naam), QString::fromUtf16(h.van)));
        EXPECT_EQ(
            buildRecordCells(named, one, 1, EventKind::Distance, true, RecordDate::Full, Language::Afrikaans).holder,
            QStringList{QString::fromUtf16(h.holder)});
    }
    // An event whose definition is unknown prints an empty value, never another record's.
    c = buildRecordCells(index, one, 1, eventKind(0), false, RecordDate::None, Language::Afrikaans);
    EXPECT_EQ(c.value, QStringList{u"S - "_qs});
}

TEST(StandardProgramme, PageBudgets)
{
    struct Case {
        RecordsOption option;
        int sets, first, later;
    };
    // Each case gives the option, the number of sets and the two budgets expected. Without records
    // both pages have 40 lines, whatever the sets. With records the first page holds fewer than
    // the later ones, and the budgets rise with the sets, as for values only: 35, 57 and 87 on the
    // first page.
    const Case cases[] = {
        {RecordsOption::None, 2, 40, 40},    {RecordsOption::ValuesOnly, 1, 35, 40},
        {RecordsOption::AllData, 1, 23, 29}, {RecordsOption::ValuesOnly, 2, 57, 64},
        {RecordsOption::AllData, 2, 35, 44}, {RecordsOption::ValuesOnly, 3, 87, 96},
        {RecordsOption::AllData, 3, 54, 66},
    };
    for (const Case &c : cases) {
        const PageBudgets b = standardPageBudgets(c.option, c.sets);
        EXPECT_EQ(b.first, c.first) << int(c.option) << " " << c.sets;
        EXPECT_EQ(b.later, c.later) << int(c.option) << " " << c.sets;
    }
}

TEST_F(ProgrammeTest, StandardProgrammeWithRecords)
{
    meet::MeetSettings m;
    m.Opm = u"Meet"_qs;
    m.Dae = 2;
    m.Datum = u"14/03/2026"_qs;
    m.Datum2 = u"15/03/2026"_qs;
    ProgrammeRecords records;
    records.sets = {kTwoSets[0]};
    records.records.add(1, 1, rec(12.5));
    // kindOf gives the event kind of a definition, which decides how a record's value is written.
    // A fixed answer lets the test do without a catalogue.
    records.kindOf = [](int) { return EventKind::Sprint; };
    const QString path = m_folder.path() + u"Program.doc"_qs;

    // Values only, one set: 35 lines on the first page, 40 on the next; a new day lists the symbols
    // again, and the day-2 event after a full page opens a day-2 page.
    docs::PrintControl printer;
    StandardProgrammeOptions o;
    o.records = RecordsOption::ValuesOnly;
    int lastRow = 0;
    o.progress = [&lastRow](int row) { lastRow = row; };
    // Each entry of the list makes one event on that day: 77 on day 1 and 3 on day 2.
    ASSERT_TRUE(printStandardProgramme(printer, programmeRows(QList<int>(77, 1) + QList<int>(3, 2), u"Male"_qs), m,
                                       path, o, records, Language::English)
                    .ok());
    // The last progress value is the count of rows, 80, and not the last index, 79.
    EXPECT_EQ(lastRow, 80);
    auto doc = printer.document();
    ASSERT_EQ(doc->pageCount(), 3);
    // With one set an event takes one line, and a page takes one event more than its budget: 35 +
    // 1 and 40 + 1 hold exactly the 77 events of day 1. The three of day 2 are left for the last
    // page.
    const int perPage[] = {36, 41, 3};
    const bool symbols[] = {true, false, true};
    for (int p = 0; p < 3; ++p) {
        const QString text = doc->pageText(p);
        // The event names in these rows end in x, so each "x |" is one event row; the heading row
        // has no such text.
        EXPECT_EQ(text.count(u"x |"_qs), perPage[p]) << p;
        EXPECT_EQ(text.contains(u"Record symbols in use:\nS - Skool"_qs), symbols[p]) << text.toStdString();
        EXPECT_TRUE(text.contains(u"It No | Time | Gender | Event | Place | Level | Record"_qs));
    }
    EXPECT_TRUE(doc->pageText(0).contains(u"Boys - 12 | Event1x |  |  | S - 12.50"_qs));
    EXPECT_EQ(printer.orientation(), docs::Orientation::Portrait);

    // All data with the full date: eleven columns on a landscape page.
    o.records = RecordsOption::AllData;
    o.recordDate = RecordDate::Full;
    printStandardProgramme(printer, programmeRows({1, 1}, u"Male"_qs), m, path, o, records, Language::Afrikaans);
    EXPECT_TRUE(printer.document()->pageText(0).contains(
        u"It No | Tyd | Geslag | Item | Plek | vlak | Rekord | Atleet | Span | Baan | Datum"_qs));
    EXPECT_TRUE(printer.document()->pageText(0).contains(u"S - 12.50 | Jan Bok | Noord | Pta | 14/03/2019"_qs));
    EXPECT_EQ(printer.orientation(), docs::Orientation::Landscape);

    // No active set: no records, whatever was asked.
    records.sets.clear();
    printStandardProgramme(printer, programmeRows({1, 1}, u"Male"_qs), m, path, o, records, Language::Afrikaans);
    // The option is written back into the caller's struct, so records must be set again before the
    // same options are used for a programme that should show them.
    EXPECT_EQ(o.records, RecordsOption::None);
    EXPECT_FALSE(printer.document()->pageText(0).contains(u"Rekord"_qs));
}

TEST_F(ProgrammeTest, StandardProgrammeKeepsEveryHolderLevelWithItsRecord)
{
    // Two sets on the first event, the first holder too long for the Atleet column, the team of the
    // second too long for the Span column; the next event has one record.
    meet::MeetSettings m;
    m.Opm = u"Meet"_qs;
    m.Dae = 1;
    m.Datum = u"14/03/2026"_qs;
    ProgrammeRecords records;
    records.sets = kTwoSets;
    // This holder is too long to print whole, and even with the first name cut to its initial the
    // 24 characters still have to wrap.
    records.records.add(1, 1, rec(12.5, u"Jacobus"_qs, u"Bezuidenhout-Vermeulen"_qs, u"Noord"_qs, u"Pta"_qs));
    // The team has 32 characters, so it loses two to the limit of 30 and wraps with what is left.
    records.records.add(1, 2, rec(11.2, u"Sarel"_qs, u"Smit"_qs, u"Hoerskool Ferdinand Postma Potch"_qs, u"Bfn"_qs));
    records.records.add(2, 1, rec(13.1, u"Koos"_qs, u"Kok"_qs, u"Oos"_qs, u"Dbn"_qs));
    records.kindOf = [](int) { return EventKind::Sprint; };
    ProgrammeRows rows = programmeRows({1, 1}, u"Manlik"_qs);
    // ColTabVerw holds the definition whose records are looked up; with 2 here the second event
    // gets its own record and not those of the first.
    rows[1][ColTabVerw] = u"2"_qs;

    // Both layouts are checked because the date adds a column, and the widths left to the others
    // decide where a text wraps.
    for (const RecordDate date : {RecordDate::None, RecordDate::Full}) {
        docs::PrintControl printer;
        StandardProgrammeOptions o;
        o.records = RecordsOption::AllData;
        o.recordDate = date;
        ASSERT_TRUE(printStandardProgramme(printer, rows, m, m_folder.path() + u"Program.doc"_qs, o, records,
                                           Language::Afrikaans)
                        .ok());
        const auto doc = printer.document();
        ASSERT_EQ(doc->pageCount(), 1);
        // Where each text of the record columns stands: its column and the top of its line.
        std::vector<std::tuple<int, double, QString>> texts;
        // Cells 0 to 5 belong to the event. The record columns start at 6: Rekord, Atleet, Span
        // and Baan, then Datum when a date is asked for.
        for (const docs::PageItem &item : doc->pages[0].items)
            if (const auto *t = std::get_if<docs::TextItem>(&item); t && t->cell >= 6)
                texts.emplace_back(t->cell, t->origin.y(), t->text);
        // Gives the top of the first text that matches exactly. The ASSERT macros cannot be used
        // in a function that returns a value, so a missing text is added as a failure and -1
        // returned, which lets the remaining checks run.
        const auto lineOf = [&](int col, const QString &text) {
            for (const auto &[c, y, t] : texts)
                if (c == col && t == text)
                    return y;
            ADD_FAILURE() << "no " << text.toStdString() << " in column " << col;
            return -1.0;
        };
        // Both bounds are exclusive, so the texts whose tops serve as bounds are left out
        // themselves. The tops are sorted because the callers read front and back as highest and
        // lowest line, whatever order the page items have.
        const auto linesOf = [&](int col, double above, double below) {
            std::vector<double> ys;
            for (const auto &[c, y, t] : texts)
                if (c == col && y > above && y < below)
                    ys.push_back(y);
            std::sort(ys.begin(), ys.end());
            return ys;
        };
        const double first = lineOf(6, u"S - 12.50"_qs), second = lineOf(6, u"P - 11.20"_qs),
                     third = lineOf(6, u"S - 13.10"_qs);
        // Positions grow down the page, so a smaller value stands higher.
        EXPECT_LT(first, second);
        EXPECT_LT(second, third);
        // The entries of one line beside their record.
        EXPECT_NEAR(lineOf(8, u"Noord"_qs), first, 1);
        EXPECT_NEAR(lineOf(9, u"Pta"_qs), first, 1);
        EXPECT_NEAR(lineOf(7, u"Sarel Smit"_qs), second, 1);
        EXPECT_NEAR(lineOf(9, u"Bfn"_qs), second, 1);
        EXPECT_NEAR(lineOf(7, u"Koos Kok"_qs), third, 1);
        EXPECT_NEAR(lineOf(8, u"Oos"_qs), third, 1);
        EXPECT_NEAR(lineOf(9, u"Dbn"_qs), third, 1);
        // A wrapped entry runs over its record's line and ends before the next record's.
        const std::vector<double> holder = linesOf(7, 0, lineOf(7, u"Sarel Smit"_qs));
        ASSERT_GE(holder.size(), 3u) << "heading and two lines of the long holder";
        // Index 0 is the column heading, so the holder's own first line is at index 1. That line
        // stands at or above the record's line and the last one at or below it.
        EXPECT_LE(holder[1], first);
        EXPECT_GE(holder.back(), first);
        // The bounds are the teams of the records before and after, so only the lines of the long
        // team in between are collected.
        const std::vector<double> team = linesOf(8, lineOf(8, u"Noord"_qs), lineOf(8, u"Oos"_qs));
        ASSERT_GE(team.size(), 2u) << "the long team wraps";
        EXPECT_LE(team.front(), second);
        EXPECT_GE(team.back(), second);
        // The event's six cells, to its level, span its record rows, as the word processor is given them.
        const docs::Table *table = nullptr;
        // The loop does not stop at a match: if the flow holds several tables, the last one is
        // checked.
        for (const docs::FlowBlock &b : doc->flow)
            if (const auto *t = std::get_if<docs::FlowTable>(&b))
                table = &t->table;
        ASSERT_NE(table, nullptr);
        int secondRow = -1;
        for (int r = 0; r < table->rowCount(); ++r)
            if (table->cell(r, 6).text == u"P - 11.20"_qs)
                secondRow = r;
        // Fails both for -1, when the record was not found, and for row 0, which has no row above
        // it that could span down into it.
        ASSERT_GT(secondRow, 0);
        const std::vector<bool> covered = table->coverMap()[size_t(secondRow)];
        for (size_t c = 0; c < covered.size(); ++c)
            EXPECT_EQ(covered[c], c < 6) << c;
    }
}

namespace {

// The second name column gets the name with a 2 added, so a title shows which of the two columns
// it was built from. The definition number stays unset; gateRow() adds it.
ProgrammeGridRow titleRow(const QString &gender, const QString &age, const QString &name, const QString &level)
{
    ProgrammeGridRow r(kProgCols);
    r[ColNo] = u"12"_qs;
    r[ColSub] = u"a"_qs;
    r[ColTime] = u"09:30"_qs;
    r[ColGender] = gender;
    r[ColAge] = age;
    r[ColItem] = name;
    r[ColItem2] = name + u"2"_qs;
    r[ColLevel] = level;
    r[ColWhere] = u"A"_qs;
    return r;
}

} // namespace

TEST(EventTitles, GenderAgeNamePaddingAndLevels)
{
    const QString b = u" "_qs;
    struct Case {
        const char16_t *gender, *age;
        Language l;
        bool alternative;
        QString g;
    };
    // Age 25 prints no age, and the adult word starts at 19: 18 gives Seuns, 19 gives Mans. Only
    // the male word of the programme's own language counts as male, so an empty gender, or Manlik
    // in an English programme, gets the female word. Alternative titles use the Afrikaans words
    // for either language.
    const Case cases[] = {
        {u"Manlik", u"25", Language::Afrikaans, false, u"Mans"_qs + b.repeated(8)},
        {u"Manlik", u"25", Language::Afrikaans, true, u"Mans"_qs + b.repeated(7)},
        {u"Manlik", u"14", Language::Afrikaans, false, u"Seuns - 14"_qs + b.repeated(4)},
        {u"Manlik", u"18", Language::Afrikaans, true, u"Seuns - 18"_qs + b.repeated(5)},
        {u"Manlik", u"30", Language::Afrikaans, false, u"Mans - 30"_qs + b.repeated(4)},
        {u"Vroulik", u"25", Language::Afrikaans, false, u"Vroulik"_qs + b.repeated(5)},
        {u"", u"19", Language::Afrikaans, false, u"Vroue - 19"_qs},
        {u"Female", u"12", Language::English, true, u"Dogters - 12  "_qs},
        {u"Male", u"25", Language::English, false, u"Men"_qs + b.repeated(8)},
        {u"Male", u"19", Language::English, true, u"Mans - 19"_qs + b.repeated(5)},
        {u"Female", u"25", Language::English, false, u"Women     "_qs},
        {u"Manlik", u"12", Language::English, false, u"Girls - 12"_qs},
    };
    for (const Case &c : cases) {
        // last goes in as the kind of the title before and comes back as the kind just made. With
        // alternation on, a Normal title before leads to an Alternative one; with it off the title
        // is Normal.
        TitleKind last = c.alternative ? TitleKind::Normal : TitleKind::None;
        const QString t = formatEventTitle(
            titleRow(QString::fromUtf16(c.gender), QString::fromUtf16(c.age), u"Verspring"_qs, u"Finaal"_qs), c.l,
            c.alternative, last);
        // The parts of a title are divided by tabs: 0 the number with its sub, 1 the time, 2
        // gender and age, 3 the name, 4 the place and 5 the level.
        EXPECT_EQ(t.section(u'\t', 2, 2), c.g) << t.toStdString();
        EXPECT_EQ(last, c.alternative ? TitleKind::Alternative : TitleKind::Normal);
    }

    TitleKind last = TitleKind::None;
    EXPECT_EQ(formatEventTitle(titleRow(u"Manlik"_qs, u"14"_qs, u"Verspring"_qs, u"Finaal"_qs), Language::Afrikaans,
                               false, last),
              u"Item  12a  \t09:30\tSeuns - 14    \tVerspring"_qs + b.repeated(26) + u"\tA\tFinaal"_qs);
    // Pairs of name length and blanks added behind the name. The total is not a fixed width: 9
    // letters come to 35 characters and 10 letters to 30. From 30 letters on nothing is added, and
    // a name of 31 is not cut.
    const int names[][2] = {{9, 26}, {10, 20}, {30, 0}, {31, 0}};
    for (const auto &n : names) {
        const QString t = formatEventTitle(titleRow(u"Male"_qs, u"12"_qs, QString(n[0], u'n'), u"Heat"_qs),
                                           Language::English, false, last);
        EXPECT_EQ(t.section(u'\t', 3, 3).size(), n[0] + n[1]) << n[0];
    }
    // Alternative titles translate English level names only, and take the second name column.
    const std::pair<const char16_t *, const char16_t *> levels[] = {{u"Heat", u"Uitdun"},
                                                                    {u"Uitdun", u"Uitdun"},
                                                                    {u"Kwart-Finaal", u"Kwart-Finaal"},
                                                                    {u"Quarter-Final", u"Kwart-eind"},
                                                                    {u"Decathlon", u"10 kamp"}};
    for (const auto &[level, shown] : levels) {
        // Reset for each title, since formatEventTitle() changes it; without this every second
        // title would come out as Normal.
        last = TitleKind::Normal;
        const QString t = formatEventTitle(titleRow(u"Male"_qs, u"12"_qs, u"High Jump"_qs, QString::fromUtf16(level)),
                                           Language::English, true, last);
        EXPECT_EQ(t.section(u'\t', 5, 5), QString::fromUtf16(shown));
        EXPECT_TRUE(t.section(u'\t', 3, 3).startsWith(u"High Jump2"_qs));
        EXPECT_TRUE(t.startsWith(u"Event  12a"_qs));
    }
}

TEST(EventTitles, HeatLabels)
{
    EXPECT_EQ(heatLabel(TitleKind::Normal, Language::English), u"Heat :"_qs);
    // The title kind outweighs the programme's language: under an Alternative title an English
    // programme takes the Afrikaans label as well.
    EXPECT_EQ(heatLabel(TitleKind::Alternative, Language::English), u"Lopie :"_qs);
    EXPECT_EQ(heatLabel(TitleKind::Normal, Language::Afrikaans), u"Lopie :"_qs);
}

TEST(RecordLines, ValuesHoldersDatesAndResultLines)
{
    RecordIndex index;
    index.add(1, 1, rec({}));
    index.add(1, 1, rec(125.3));
    index.add(1, 2, rec(0.01));
    // Times are stored in seconds: 3725.5 is 3600 + 2 x 60 + 5.5 and prints as 1:02:05.50, while
    // 725.5 below stays under an hour and prints as 12:05.50. Exactly 3600 already takes the form
    // with hours.
    index.add(2, 1, rec(3725.5));
    index.add(2, 2, rec(725.5, u"Sarie"_qs, u"Marais"_qs));
    const std::vector<RecordSetRow> three{kTwoSets[0], kTwoSets[1], {3, u"Nasionaal"_qs, u"N"_qs, true}};
    index.add(2, 3, rec(3600.0));

    // With values only, the sets follow each other on one line. The blank row added first is
    // passed over, and the 0.01 of the second set becomes the new-event text without the set's
    // name.
    EXPECT_EQ(formatEventRecords(index, kTwoSets, 1, EventKind::Distance, false, RecordDate::None, Language::Afrikaans),
              u"Skool - 2:05.30    Nuwe item"_qs);
    // With all data each set gets its own line, and the lines after the first are indented, here
    // by 18 blanks as no date is printed.
    EXPECT_EQ(formatEventRecords(index, kTwoSets, 1, EventKind::Distance, true, RecordDate::None, Language::English),
              u"Skool - 2:05.30   Jan Bok  Noord  Pta  \r\n"_qs + QString(18, u' ') + u" New Event"_qs);
    EXPECT_EQ(formatEventRecords(index, kTwoSets, 9, EventKind::Distance, true, RecordDate::None, Language::English),
              QString());
    const QString full =
        formatEventRecords(index, three, 2, EventKind::Walk, true, RecordDate::Full, Language::Afrikaans);
    EXPECT_EQ(full.split(u"\r\n"_qs),
              (QStringList{u"Skool - 1:02:05.50   Jan Bok  Noord  Pta  14/03/2019"_qs,
                           QString(14, u' ') + u"Provinsie - 12:05.50   Sarie Marais  Noord  Pta  14/03/2019"_qs,
                           QString(14, u' ') + u"Nasionaal - 1:00:00.00   Jan Bok  Noord  Pta  14/03/2019"_qs}));
    // The indent depends on the place in the output and not on the set's number: the third set,
    // passed alone, starts at the left edge.
    EXPECT_EQ(formatEventRecords(index, {three[2]}, 2, EventKind::Walk, true, RecordDate::Year, Language::Afrikaans),
              u"Nasionaal - 1:00:00.00   Jan Bok  Noord  Pta  2019"_qs);
    // Each date form indents the next set's line under the first one's its own width.
    EXPECT_EQ(formatEventRecords(index, three, 2, EventKind::Walk, true, RecordDate::Year, Language::Afrikaans)
                  .split(u"\r\n"_qs),
              (QStringList{u"Skool - 1:02:05.50   Jan Bok  Noord  Pta  2019"_qs,
                           QString(16, u' ') + u"Provinsie - 12:05.50   Sarie Marais  Noord  Pta  2019"_qs,
                           QString(16, u' ') + u"Nasionaal - 1:00:00.00   Jan Bok  Noord  Pta  2019"_qs}));

    const QString l1 = u"1 __________________\t2 __________________\t3 __________________"_qs;
    const QString l2 = u"4 __________________\t5 __________________\t6 __________________"_qs;
    const QString l3 = u"7 __________________\t8 __________________\t9 __________________"_qs;
    // Three places have two line breaks in front, six and nine just one. Each form ends with a
    // line break and three blanks, which the checks on gate programme cells rely on.
    EXPECT_EQ(addResultLines(3), u"\r\n\r\n"_qs + l1 + u"\r\n   "_qs);
    EXPECT_EQ(addResultLines(6), u"\r\n"_qs + l1 + u"\r\n\r\n"_qs + l2 + u"\r\n   "_qs);
    EXPECT_EQ(addResultLines(9), u"\r\n"_qs + l1 + u"\r\n\r\n"_qs + l2 + u"\r\n\r\n"_qs + l3 + u"\r\n   "_qs);
}

namespace {

/// Teams 1 Noord (NRD) and 2 Suid (SUI); athletes 1001 Jan Bok, 1002 Piet Pot, 2001 Sarie Marais;
/// 2002 has no athlete row, 3001 no team row.
GateData gateData()
{
    GateData d;
    const auto addTeam = [&d](int number, const QString &name, const QString &abbreviation) {
        meet::TeamRow &t = d.teams[number];
        t.Nommer = number;
        t.Naam = name;
        t.Afkort = abbreviation;
    };
    addTeam(1, u"Noord"_qs, u"NRD"_qs);
    addTeam(2, u"Suid"_qs, u"SUI"_qs);
    // Athletes are keyed by team and their number within it, while an entry holds both in one
    // number: 1002 is team 1, athlete 2.
    d.athletes.insert({1, 1}, {u"Jan"_qs, u"Bok"_qs});
    d.athletes.insert({1, 2}, {u"Piet"_qs, u"Pot"_qs});
    d.athletes.insert({2, 1}, {u"Sarie"_qs, u"Marais"_qs});
    d.athletes.insert({3, 1}, {u"Los"_qs, u"Een"_qs});
    return d;
}

// The level text selects the entrants: Finaal finds those stored under level 0 and Heat those
// under 4, in an English programme too.
ProgrammeGridRow gateRow(int tabVerw, const QString &level = u"Finaal"_qs)
{
    ProgrammeGridRow r = titleRow(u"Male"_qs, u"12"_qs, u"100m"_qs, level);
    r[ColTabVerw] = QString::number(tabVerw);
    return r;
}

QString entrantsLine(const QString &cell) { return cell.split(u"\r\n"_qs).value(1); }

} // namespace

TEST_F(ProgrammeTest, TheProgrammesRecordsAreReadFieldByField)
{
    test::MeetingBuilder(meeting()).recordSet(1, u"Skool"_qs, u"S"_qs).record(1, 2, 125.3, u"Jan"_qs).commit();
    // The year stored in Jaar differs from the one in Datum, so a mix-up of the two columns would
    // show in the comparison below.
    meeting().exec(u"UPDATE AtlD60 SET Van = 'Bok', Span = 'Noord', Plek = 'Pta', Datum = '14/03/2019', "
                   "Jaar = '2018'"_qs);
    // A row with a Null value has to stay in the index as a blank record, because
    // buildRecordCells() takes the blank rows it meets off its line count.
    meeting().exec(u"INSERT INTO AtlD60 (Verw, Tnom, Rek, Naam) VALUES (1, 3, NULL, 'Leeg')"_qs);
    const RecordIndex index = readRecords(meeting());
    ASSERT_EQ(index.matching(2, 1).size(), 1u);
    const StoredRecord &r = index.matching(2, 1)[0];
    EXPECT_EQ(r.Rek, 125.3);
    EXPECT_EQ((QStringList{r.Naam, r.Van, r.Span, r.Plek, r.Datum, r.Jaar}),
              (QStringList{u"Jan"_qs, u"Bok"_qs, u"Noord"_qs, u"Pta"_qs, u"14/03/2019"_qs, u"2018"_qs}));
    ASSERT_EQ(index.matching(3, 1).size(), 1u);
    EXPECT_FALSE(index.matching(3, 1)[0].Rek) << "a blank record holds no value";
    EXPECT_TRUE(index.matching(2, 2).empty());
}

TEST(GateProgramme, CellsWithNamesInitialsRelaysAndLevels)
{
    GateData d = gateData();
    // The key is the event's definition and the level; each entrant is a number followed by heat
    // and lane, where zeros mean not drawn.
    d.individual[{1, 0}] = {{1001, 0, 0}, {1002, 0, 0}, {2002, 0, 0}, {3001, 0, 0}};
    d.individual[{1, 4}] = {{2001, 1, 1}}; // the heats of the same event
    // In a relay the first figure is a team number and not an athlete's. The order given here, 2
    // before 1, is the order printed.
    d.relay[{4, 0}] = {{2, 0, 0}, {1, 0, 0}, {7, 0, 0}}; // team 7 has no team row
    ProgrammeRecords records;
    // The kind decides where entrants are looked up: definition 4 as a relay reads d.relay, the
    // others read d.individual.
    records.kindOf = [](int tnom) { return tnom == 4 ? EventKind::RelayMinutes : EventKind::Sprint; };
    GateProgrammeOptions o;

    const QString bare = gateProgrammeCells({gateRow(1)}, d, records, o, Language::English).value(0);
    // One line break ends the title, two open the block of three result lines and one closes it,
    // which makes four.
    EXPECT_EQ(bare.count(u"\r\n"_qs), 4);
    EXPECT_TRUE(bare.contains(u"\tFinaal\r\n\r\n\r\n1 ____"_qs));
    EXPECT_TRUE(bare.endsWith(u"\r\n   "_qs));

    o.includeNames = true;
    QStringList cells =
        gateProgrammeCells({gateRow(1), gateRow(4), gateRow(1, u"Nonsense"_qs)}, d, records, o, Language::English);
    // 2002 has no athlete row, so just the blank and its team's abbreviation print; 3001 has a
    // name but no team row, so the brackets are left out. Each entrant ends with three blanks.
    EXPECT_EQ(entrantsLine(cells[0]), u"Jan Bok (NRD)   Piet Pot (NRD)    (SUI)   Los Een   "_qs);
    // Team 7 prints as an empty entry, and its three blanks add to the three behind the entry
    // before it.
    EXPECT_EQ(entrantsLine(cells[1]), u"Suid (SUI)   Noord (NRD)      "_qs);
    EXPECT_EQ(entrantsLine(cells[2]), QString()); // a level not in the list: no entrants
    o.initials = true;
    cells = gateProgrammeCells({gateRow(1, u"Heat"_qs)}, d, records, o, Language::English);
    EXPECT_EQ(entrantsLine(cells[0]), u"S Marais (SUI)   "_qs);

    // Records: the heading, then the lines; none without an active set.
    records.sets = {kTwoSets[0]};
    records.records.add(1, 1, rec(10.5));
    o.records = RecordsOption::ValuesOnly;
    o.includeNames = false;
    cells = gateProgrammeCells({gateRow(1)}, d, records, o, Language::Afrikaans);
    EXPECT_TRUE(cells[0].contains(u"\r\n\r\nRekord(s): Skool - 10.50   \r\n\r\n\r\n1 ___"_qs))
        << cells[0].toStdString();
    // The option still asks for values; with no set left the heading disappears along with the
    // lines.
    records.sets.clear();
    EXPECT_FALSE(gateProgrammeCells({gateRow(1)}, d, records, o, Language::Afrikaans)[0].contains(u"Rekord"_qs));
}

TEST(GateProgramme, DrawOrderHeatsLanesAndLabels)
{
    GateData d = gateData();
    d.individual[{1, 0}] = {{2001, 2, 3}, {1002, 1, 2}, {1001, 1, 1}}; // sorted by heat and lane
    d.individual[{7, 0}] = {{1001, 2, 1}, {1002, 1, 1}}; // a field event: no headings
    d.individual[{5, 0}] = {{1001, 0, 0}, {1002, 2, 1}, {2001, 2, 1}}; // undrawn first; equal keys keep order
    ProgrammeRecords records;
    records.kindOf = [](int tnom) { return tnom == 7 ? EventKind::Jumps : EventKind::Sprint; };
    GateProgrammeOptions o;
    o.drawOrder = true;
    const QString results = addResultLines(3);

    const QStringList cells =
        gateProgrammeCells({gateRow(1), gateRow(7), gateRow(5), gateRow(9)}, d, records, o, Language::English);
    // The title ends at the first line break. It is cut off so that the rest can be compared
    // exactly, without repeating the title's padding here.
    const QString title1 = cells[0].left(cells[0].indexOf(u"\r\n"_qs));
    EXPECT_EQ(cells[0].mid(title1.size()),
              u"\r\nHeat : 1\r\nJan Bok (NRD)   Piet Pot (NRD)   "_qs + results
                  + u"\r\nHeat : 2\r\nSarie Marais (SUI)   "_qs + results);
    // The field event is still sorted by heat, so heat 1 comes before heat 2, but all entrants
    // share one line and one block of result lines.
    EXPECT_TRUE(cells[1].endsWith(u"\r\n\r\nPiet Pot (NRD)   Jan Bok (NRD)   "_qs + results));
    EXPECT_EQ(cells[1].count(u"Heat"_qs), 0);
    // Undrawn entrants form a heat 0 of their own in front. The two with heat 2 and lane 1 keep
    // the order in which they were stored.
    EXPECT_TRUE(cells[2].contains(u"\r\nHeat : 0\r\nJan Bok (NRD)   "_qs + results
                                  + u"\r\nHeat : 2\r\nPiet Pot (NRD)   Sarie Marais (SUI)   "_qs));
    EXPECT_TRUE(cells[3].endsWith(u"\tFinaal\r\n\r\n"_qs + results)); // no entrants

    // Alternating titles: the heat label speaks the title's language; a reprint starts the same.
    o.alternativeLanguage = true;
    const ProgrammeRows two{gateRow(1), gateRow(1)};
    const QStringList first = gateProgrammeCells(two, d, records, o, Language::English);
    EXPECT_TRUE(first[0].contains(u"Heat : 1"_qs));
    EXPECT_TRUE(first[1].contains(u"Lopie : 1"_qs));
    EXPECT_EQ(gateProgrammeCells(two, d, records, o, Language::English), first);
}

TEST_F(ProgrammeTest, GateProgrammeReadsEntriesByEventAndLevelAndPrints)
{
    test::MeetingBuilder b(meeting());
    b.team(1, u"Noord"_qs, u"NRD"_qs);
    const long long jan = b.athlete(1, 1, u"Jan"_qs, u"Bok"_qs, u"S"_qs, 12);
    const long long piet = b.athlete(1, 2, u"Piet"_qs, u"Pot"_qs, u"S"_qs, 12);
    // The entries go in with the higher athlete number first, so the order checked below has to
    // come from the reading and not from the inserts. The entry with 4 is the same athlete in the
    // heats.
    b.entry(piet, 1).entry(jan, 1).entry(jan, 1, 4).relay(1, 2).commit();
    // Uvlak limits the draw to the heats entry; without it the final entry of the same athlete
    // would get heat 2 and lane 5 as well.
    meeting().exec(u"UPDATE AtlD37 SET Been = 2, Baan = 5 WHERE Nommer = ? AND Uvlak = 4"_qs, {jan});
    const GateData d = readGateData(meeting());
    ASSERT_EQ(d.entrants(false, 1, Level::Final).size(), 2u);
    EXPECT_EQ(d.entrants(false, 1, Level::Final)[0].Nommer, jan); // athlete-number order
    EXPECT_EQ(d.entrants(false, 1, Level::Heat)[0].Been, 2);
    // The first argument picks relay entries instead of individual ones; the team was entered for
    // definition 2.
    EXPECT_EQ(d.entrants(true, 2, Level::Final).size(), 1u);
    EXPECT_EQ(d.athletes.value({1, 2}).Van, u"Pot"_qs);

    docs::PrintControl printer;
    const QString path = m_folder.path() + u"Program.doc"_qs;
    GateProgrammeOptions o;
    o.includeNames = true;
    // The records are left at their defaults, with no sets and no kindOf set by the test; the
    // individual entrants must still be found and printed.
    ASSERT_TRUE(printGateProgramme(printer, {gateRow(1)}, d, {}, o, path, Language::English).ok());
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(printer.document()->pageText(0).contains(u"Jan Bok (NRD)"_qs));
    // A programme without rows is not an error: it prints successfully and gives one page.
    ASSERT_TRUE(printGateProgramme(printer, {}, d, {}, o, path, Language::English).ok());
    EXPECT_EQ(printer.pageCount(), 1);
}
