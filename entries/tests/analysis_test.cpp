/*
 * Checks the analysis lists of the entries program against a small meeting database: entries per
 * item, thin items, short rest periods, unexpected entry counts, and entries for events off the
 * programme. Most database tests build their rows, take one reading of the meeting and hand that
 * reading to a pure-looking search function, whose rows are compared as joined text. A reading is
 * a snapshot, so a test that deletes rows reads again before searching again. Programme items are
 * often passed in beside the reading, and they decide which events count as being on the
 * programme. The last test prints the lists through one shared printer and looks at the page text.
 */
#include "entries/tests/fixture.h"

#include "common/docs/printcontrol.h"
#include "entries/domain/analysis.h"

using namespace dovrin;
using namespace dovrin::entries;
using namespace dovrin::entries::testing;

namespace {

// Fills in just the fields named here and leaves the rest of the item at its defaults. The kind
// has to be passed because nothing here derives it from the event number, and it decides which
// lane count an item gets.
DrawProgrammeItem item(const QString &no, int tabverw, EventKind kind, const QString &name,
                       const QString &time = u"08:00"_qs, const QString &go = u"S-12"_qs,
                       const QString &level = u"Fin"_qs)
{
    DrawProgrammeItem i;
    i.number = no;
    i.time = time;
    i.genderAge = go;
    i.text = name;
    i.roundCode = level;
    i.event = tabverw;
    i.kind = kind;
    return i;
}

} // namespace

class Analysis : public EntriesTest {
protected:
    // Queries the meeting anew on each call, so a call made after a deletion or an update sees the
    // change.
    AnalysisData read() { return readAnalysisData(meeting()); }
};

TEST_F(Analysis, CountsEntriesOfAllLevelsRelaysApartAndTheLargestDrawnHeat)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs).team(2, u"Beta"_qs, u"B"_qs);
        for (int r = 1; r <= 3; ++r)
            b.athlete(1, r, u"Naam"_qs, u"Van"_qs, u"S"_qs, 12);
        // Event 1 gets three entries over two levels, event 2 gets one, and event 3 gets two relay
        // teams but no athlete entries.
        b.entry(1001, 1, 1).entry(1002, 1, 1).entry(1003, 1, 2).entry(1001, 2).relay(1, 3).relay(2, 3);
    }
    // Heat 4 is the sole heat above zero in event 1, so the expected 4 is the highest heat number
    // and not a count of heats in use.
    meeting().exec(u"UPDATE AtlD37 SET Been = 4 WHERE Nommer = 1002 AND Tnom = 1"_qs);
    // An entry with an empty heat must still count as an athlete and must not disturb the highest
    // heat.
    meeting().exec(u"UPDATE AtlD37 SET Been = NULL WHERE Nommer = 1003"_qs);
    // Items 1a and 1b share event 1, and event 7 has no entries at all, which must give a row of
    // zeros and not a missing row.
    const std::vector<DrawProgrammeItem> items{
        item(u"1a"_qs, 1, EventKind::Sprint, u"100m"_qs, u"08:00"_qs, u"S-12"_qs, u"Voor"_qs),
        item(u"1b"_qs, 1, EventKind::Sprint, u"100m"_qs), item(u"2"_qs, 2, EventKind::Jumps, u"Verspring"_qs),
        item(u"3"_qs, 3, EventKind::RelaySeconds, u"4x100m"_qs), item(u"4"_qs, 7, EventKind::Sprint, u"200m"_qs)};
    // The lane counts all differ, so an item that took its lanes from the wrong group would show:
    // the relay must get the 5 of B400 and the jump the 12 of Veld.
    meet::LaneCounts lanes;
    lanes.B100 = 8;
    lanes.B200 = 6;
    lanes.B400 = 5;
    lanes.Veld = 12;
    const auto counts = countEntriesPerItem(items, read(), lanes);
    ASSERT_EQ(counts.size(), 5u);
    // The item text is the gender and age, a blank and the event name.
    EXPECT_EQ(counts[0].Item, u"S-12 100m"_qs);
    EXPECT_EQ(counts[0].Vlak, u"Voor"_qs);
    EXPECT_EQ(counts[0].Nom, u"1a"_qs);
    // Heats and final of one event show the same count and heat.
    for (int i : {0, 1}) {
        // Two entries at level 1 and one at level 2 make 3, whichever round the item itself is.
        EXPECT_EQ(counts[size_t(i)].Atlete, 3);
        EXPECT_EQ(counts[size_t(i)].Lopies, 4);
        EXPECT_EQ(counts[size_t(i)].Bane, 8);
    }
    EXPECT_EQ(counts[2].Atlete, 1);
    EXPECT_EQ(counts[2].Bane, 12);
    EXPECT_EQ(counts[3].Atlete, 2); // relay teams of AtlD28
    EXPECT_EQ(counts[3].Bane, 5);
    EXPECT_EQ(counts[4].Atlete, 0);
    EXPECT_EQ(counts[4].Lopies, 0);
    EXPECT_EQ(counts[4].Bane, 6);
}

// Cancelled after any table, the reading says so and reads no further.
TEST_F(Analysis, ReadingStopsAtTheTableWhereItIsCancelled)
{
    test::MeetingBuilder(meeting()).team(1, u"Alpha"_qs, u"A"_qs).athlete(1, 1, u"Ann"_qs, u"Smit"_qs, u"M"_qs, 12);
    for (int stop = 1; stop <= kAnalysisTables; ++stop) {
        QList<int> told;
        AnalysisData d;
        // The callback gets the number of tables read so far and returns false to cancel. It
        // cancels at a different table on each pass, so each stopping point is tried.
        const bool whole = readAnalysisData(meeting(), d, [&](int tables) {
            told << tables;
            return tables != stop;
        });
        EXPECT_FALSE(whole) << stop;
        // Cancelled at table 3, the callback must have been told 1, 2, 3 and nothing after; a
        // further call would lengthen the list.
        QList<int> expected;
        for (int t = 1; t <= stop; ++t)
            expected << t;
        EXPECT_EQ(told, expected) << stop;
    }
    AnalysisData d;
    EXPECT_TRUE(readAnalysisData(meeting(), d, [](int) { return true; }));
    EXPECT_EQ(d.athletes.size(), 1u);
}

TEST(ThinItems, MarksFewEntrantsAndSwitchesViews)
{
    const std::vector<int> counts{0, 2, 3, 5};
    std::vector<RowMark> marks(4);
    // Thin means strictly below the minimum: with 3, the counts 0 and 2 are filled while 3 itself
    // is not.
    remarkThinItems(marks, counts, 3, false);
    EXPECT_TRUE(marks[0].filled && marks[1].filled);
    EXPECT_FALSE(marks[2].filled || marks[3].filled);
    EXPECT_FALSE(marks[2].hidden);

    remarkThinItems(marks, counts, 2, false); // the item with 2 is no longer thin
    EXPECT_TRUE(marks[0].filled);
    EXPECT_FALSE(marks[1].filled);

    // In the view of thin items alone, the fill would mark every visible row, so it is dropped and
    // the other rows are hidden.
    markThinItems(marks, counts, 3, true); // only thin items shown, none filled
    EXPECT_FALSE(marks[0].hidden || marks[1].hidden);
    EXPECT_TRUE(marks[2].hidden && marks[3].hidden);
    EXPECT_FALSE(marks[0].filled || marks[1].filled);

    markThinItems(marks, counts, 3, false); // back: all shown, thin ones filled anew
    for (const auto &m : marks)
        EXPECT_FALSE(m.hidden);
    EXPECT_TRUE(marks[0].filled && marks[1].filled);

    // No count is below 0, not even 0 itself, so the thin-only view hides all four rows.
    remarkThinItems(marks, counts, 0, true); // a minimum that is not a number: nothing thin
    for (const auto &m : marks)
        EXPECT_TRUE(m.hidden && !m.filled);
}

TEST(RestTimes, ReadsHoursAndMinutesAroundTheColon)
{
    // Hours times 60 plus minutes: 14:05 is 14 * 60 + 5 = 845. Text without a colon is taken as
    // whole hours, so 10 gives 600, and empty text gives 0.
    const struct {
        const char16_t *text;
        int minutes;
    } cases[] = {
        {u"08:30", 510}, {u"9:30", 570}, {u"14:05", 845}, {u"", 0}, {u"10", 600},
    };
    for (const auto &c : cases)
        EXPECT_EQ(minutesOfTime(QString::fromUtf16(c.text)), c.minutes) << QString::fromUtf16(c.text).toStdString();
}

TEST_F(Analysis, RestPeriodsPairAnAthletesItemsWithinTheLimit)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs).team(2, u"Beta"_qs, u"B"_qs);
        b.athlete(1, 1, u"Anna"_qs, u"Smit"_qs, u"M"_qs, 12); // three items close together
        b.athlete(1, 2, u"Zak"_qs, u"Nel"_qs, u"S"_qs, 12); // one event in two rounds and one far item
        b.athlete(1, 3, u"Piet"_qs, u"Kok"_qs, u"S"_qs, 12); // one matched item only
        b.athlete(2, 1, u"Zak"_qs, u"Nel"_qs, u"S"_qs, 12); // same name, other team
        b.athlete(2, 2, u"Bea"_qs, u"Roos"_qs, u"M"_qs, 12); // 31 minutes apart
        b.entry(1001, 1).entry(1001, 2).entry(1001, 4);
        b.entry(1002, 1, 1).entry(1002, 1, 2).entry(1002, 5);
        // Event 99 has no item and so no time, which leaves this athlete with nothing to pair.
        b.entry(1003, 1).entry(1003, 99);
        b.entry(2001, 1, 1).entry(2001, 1, 2);
        b.entry(2002, 1).entry(2002, 4);
    }
    // Event 1 stands here twice, at 8:00 and 09:00, and its entries take the time of the first
    // item. Were the 09:00 item used, Anna's 08:31 event would pair with it at 29 minutes. The
    // times also mix one-digit and two-digit hours, so they must be compared as minutes and not as
    // text.
    const std::vector<DrawProgrammeItem> items{item(u"1"_qs, 1, EventKind::Sprint, u"100m"_qs, u"8:00"_qs),
                                               item(u"2"_qs, 2, EventKind::Jumps, u"Ver"_qs, u"08:30"_qs),
                                               item(u"3"_qs, 4, EventKind::Sprint, u"200m"_qs, u"08:31"_qs),
                                               item(u"4"_qs, 5, EventKind::Jumps, u"Hoog"_qs, u"12:00"_qs),
                                               item(u"5"_qs, 1, EventKind::Sprint, u"100m F"_qs, u"09:00"_qs)};
    const auto rows = findShortRestPeriods(items, read(), 30);
    QStringList got;
    for (const auto &r : rows)
        got << u"%1 %2 %3 %4-%5 %6"_qs.arg(r.rest).arg(r.athlete, r.team, r.item1, r.item2, r.time2);
    // Rest first, then names from Z to A; both Zak Nel rows stay, each team once; 30 is in, 31 is not.
    EXPECT_EQ(got,
              QStringList({u"0 Zak Nel A 100m-100m 8:00"_qs, u"0 Zak Nel B 100m-100m 8:00"_qs,
                           u"1 Anna Smit A Ver-200m 08:31"_qs, u"30 Anna Smit A 100m-Ver 08:30"_qs}));
    // Anna is entered as M, yet the row says S-12: the text comes from the programme item and not
    // from the athlete.
    EXPECT_EQ(rows[2].genderAge, u"S-12"_qs);
    EXPECT_EQ(rows[2].time1, u"08:30"_qs);
    // Raising the limit by one minute adds both 31-minute pairs. Anna's 100m and 200m have the
    // jump between them, so pairs are not limited to neighbouring items.
    EXPECT_EQ(findShortRestPeriods(items, read(), 31).size(), 6u); // Anna's 100m-200m and Bea's pair
}

TEST_F(Analysis, EntryCountErrorsListEachTeamAndEventOnceWithNamesAndCount)
{
    addSmallCatalogue();
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Beta"_qs, u"B"_qs).team(2, u"Alpha"_qs, u"A"_qs);
        for (int r = 1; r <= 6; ++r)
            b.athlete(1, r, u"N%1"_qs.arg(r), u"V"_qs, u"S"_qs, 12);
        b.athlete(2, 1, u"Ann"_qs, u"Smit"_qs, u"M"_qs, 12);
        b.athlete(2, 2, u"Bea"_qs, u"Roos"_qs, u"M"_qs, 12);
        for (int r = 1; r <= 6; ++r)
            b.entry(1000 + r, 1); // six in the 100m
        b.entry(1001, 2, 1).entry(1001, 2, 2); // one athlete in two levels
        b.entry(2001, 1).entry(2002, 1); // the expected two
        b.entry(2009, 2).entry(2001, 2); // an entry without its athlete
        // These two relay rows leave the count for event 3 at 0, because relay teams are not among
        // the athlete entries being counted.
        b.relay(1, 3).relay(1, 3);
        b.item(1, 1, 1).item(2, 1, 2).item(3, 2).item(4, 3).item(5, 77);
    }
    // Loaded after the builder's block has ended, so that the definitions and types come from the
    // finished meeting.
    MeetData &d = load();
    const auto rows = findEntryCountErrors(read(), d.definitions(), d.types(), 2, Language::Afrikaans);
    QStringList got;
    for (const auto &r : rows)
        got << r.join(u'|');
    // Teams by name; a heat and final of one event give one row; relays count 0; an event without a
    // definition has no name columns; the count always follows the last name.
    EXPECT_EQ(
        got,
        QStringList({u"A|3|4x100m|S|12|0"_qs, u"A|77|0"_qs, u"B|1|100m|S|12|N1, V|N2, V|N3, V|N4, V|N5, V|N6, V|6"_qs,
                     u"B|3|4x100m|S|12|0"_qs, u"B|77|0"_qs}));
    // With 1 expected, the events that had exactly two entries and were silent above now become
    // rows.
    const auto english = findEntryCountErrors(read(), d.definitions(), d.types(), 1, Language::English);
    QStringList en;
    for (const auto &r : english)
        en << r.join(u'|');
    // An entry whose athlete does not exist still counts and shows its number where the name would
    // be. It comes after Ann although it was entered first.
    EXPECT_TRUE(en.contains(u"A|2|Long Jump|B|12|Ann, Smit|2009|2"_qs)) << en.join(u'\n').toStdString();
    // Entries are counted, not athletes: one athlete in two levels gives 2 and the name appears
    // twice.
    EXPECT_TRUE(en.contains(u"B|2|Long Jump|B|12|N1, V|N1, V|2"_qs));
    // With 0 expected, events 3 and 77 of both teams agree and drop out, leaving events 1 and 2 of
    // each team.
    EXPECT_EQ(findEntryCountErrors(read(), d.definitions(), d.types(), 0, Language::English).size(), 4u);
}

TEST_F(Analysis, UnavailableEntriesAreThoseOfEventsOffTheProgrammeAndDeleteExactly)
{
    addSmallCatalogue();
    // The note is appended to the event name after a blank, which is why names without a note end
    // in a blank in the expected rows.
    m_catalogue->exec(u"UPDATE AtlD10 SET Nota = 'B' WHERE Nommer = 8"_qs);
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs);
        b.athlete(1, 1, u"Ann"_qs, u"Smit"_qs, u"M"_qs, 12);
        b.athlete(1, 2, u"Bea"_qs, u"Roos"_qs, u"M"_qs, 13);
        b.entry(1001, 1); // on the programme
        b.entry(1001, 7, 1).entry(1001, 7, 2); // off it, two levels
        // Event 2 is in the catalogue but not in the item list below, so this entry is unavailable
        // too.
        b.entry(1002, 8).entry(1002, 2);
        b.entry(999, 2); // no team
        b.entry(1003, 2); // no athlete
        b.entry(1002, 500); // not in the catalogue
        b.relay(1, 9);
        b.item(1, 1);
    }
    MeetData &d = load();
    const std::vector<DrawProgrammeItem> items{item(u"1"_qs, 1, EventKind::Sprint, u"100m"_qs)};
    auto rows = findUnavailableEntries(items, read(), d.definitions(), d.types(), Language::Afrikaans);
    QStringList got;
    for (const auto &r : rows)
        got << u"%1|%2|%3|%4|%5"_qs.arg(r.item, r.genderAge, r.athlete, r.team).arg(r.Tnom);
    // The entries without a team, athlete or catalogue event and the relay are absent. Gender and
    // age come from the event, hence S beside athletes entered as M.
    EXPECT_EQ(got,
              QStringList({u"100m |S -  13|Ann Smit|A|7"_qs, u"100m |S -  13|Ann Smit|A|7"_qs,
                           u"Verspring |S -  12|Bea Roos|A|2"_qs, u"Verspring B|S -  13|Bea Roos|A|8"_qs}));

    // One level of the two goes; the other stays.
    EXPECT_EQ(deleteUnavailableEntries(meeting(), {rows[1].rowid}), 1);
    // The result counts rows really removed, so a row already gone gives 0 and no error.
    EXPECT_EQ(deleteUnavailableEntries(meeting(), {rows[1].rowid}), 0);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs}).count(u"1001|7"_qs), 1);

    rows = findUnavailableEntries(items, read(), d.definitions(), d.types(), Language::English);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].item, u"Long Jump "_qs);
    std::vector<long long> all;
    for (const auto &r : rows)
        all.push_back(r.rowid);
    // The row ids come from the fresh search, since the earlier list still holds the one already
    // deleted.
    EXPECT_EQ(deleteUnavailableEntries(meeting(), all), 3);
    EXPECT_TRUE(findUnavailableEntries(items, read(), d.definitions(), d.types(), Language::English).empty());
    // Eight entries less the four deleted: the one on the programme and the three the list passes
    // over must survive.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs}).size(), 4);
}

TEST_F(Analysis, AFailedDeletionLeavesEveryEntry)
{
    {
        test::MeetingBuilder b(meeting());
        b.entry(1001, 1).entry(1001, 2);
    }
    // The trigger blocks just the entry of event 2, so the entry of event 1 could be deleted on
    // its own. SQLite's ABORT undoes no more than the failing statement, so an earlier separate
    // deletion survives unless a transaction surrounds the list.
    meeting().exec(
        u"CREATE TRIGGER stop BEFORE DELETE ON AtlD37 WHEN old.Tnom = 2 BEGIN SELECT RAISE(ABORT, 'no'); END"_qs);
    const auto data = read();
    EXPECT_THROW(deleteUnavailableEntries(meeting(), {data.entries[0].rowid, data.entries[1].rowid}), db::Error);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Tnom"_qs}).size(), 2);
}

TEST_F(Analysis, ListsPageWithContinuationTitles)
{
    // A fixed date and time keep the printed page heading the same on each run.
    const ListPrint p{m_folder.path(), Language::Afrikaans, QDateTime(QDate(2024, 3, 15), QTime(9, 5))};
    std::vector<ItemCount> counts;
    // The athlete counts run 0, 1, 2, 3 and repeat. With 37 rows and 36 to the first page, a
    // single row is carried over.
    for (int i = 0; i < 37; ++i)
        counts.push_back({u"S-12 100m"_qs, u"08:00"_qs, u"Fin"_qs, i % 4, 8, 0, QString::number(i + 1)});
    docs::PrintControl printer;
    printEntryDistribution(printer, counts, 3, u"3"_qs, false, p);
    ASSERT_EQ(printer.pageCount(), 2);
    EXPECT_TRUE(printer.exportFile().isEmpty());
    const QString first = printer.document()->pageText(0);
    EXPECT_TRUE(first.contains(u"KV Vizedevu                  Datum: 15/03/2024   09:05"_qs)) << first.toStdString();
    EXPECT_TRUE(first.contains(u"Inskrywings ontleding.\n"_qs));
    // The line naming the minimum belongs to the thin-only list and must not appear when all items
    // are printed.
    EXPECT_FALSE(first.contains(u"Slegs items"_qs));
    EXPECT_TRUE(first.contains(u"36 | S-12 100m"_qs));
    const QString second = printer.document()->pageText(1);
    EXPECT_TRUE(second.contains(u"Inskrywings ontleding. (Vervolg)"_qs));
    EXPECT_TRUE(second.contains(u"37 | S-12 100m"_qs)) << second.toStdString();

    // Only the thin items, with the minimum as typed; 28 of 37 are below 3.
    printEntryDistribution(printer, counts, 3, u"3 "_qs, true, {m_folder.path(), Language::English, p.now});
    // Printing again on the same printer replaces the earlier document; adding to it would give
    // more than one page.
    ASSERT_EQ(printer.pageCount(), 1);
    const QString thin = printer.document()->pageText(0);
    // The typed minimum keeps its trailing blank, so two blanks stand before the word.
    EXPECT_TRUE(thin.contains(u"Events with less than 3  athletes."_qs)) << thin.toStdString();
    EXPECT_FALSE(thin.contains(u"| 3 | 8 |"_qs));
    EXPECT_TRUE(thin.contains(u"| 2 | 8 |"_qs));

    // 26 rest rows fill the first page; the second keeps its empty continuation table.
    std::vector<RestRow> rest(
        26, RestRow{5, u"Ann Smit"_qs, u"A"_qs, u"100m"_qs, u"08:00"_qs, u"Ver"_qs, u"08:05"_qs, u"M-12"_qs});
    printShortRestList(printer, rest, p);
    EXPECT_EQ(printer.orientation(), docs::Orientation::Landscape);
    ASSERT_EQ(printer.pageCount(), 2);
    EXPECT_TRUE(printer.document()->pageText(1).contains(u"Atlete met min rus tussen items. (Vervolg)"_qs));
    EXPECT_TRUE(printer.document()->pageText(1).contains(u"Atleet | G - O | Span"_qs));

    // An empty list leaves the printer untouched, so the two pages counted next are still those of
    // the rest list.
    printUnavailableEntries(printer, {}, p); // nothing to list: nothing printed
    EXPECT_EQ(printer.pageCount(), 2);
    printUnavailableEntries(printer, {{u"100m "_qs, u"S -  13"_qs, u"Ann Smit"_qs, u"A"_qs, 1001, 7, 1}}, p);
    // The rest list left the printer in landscape, so this list has to set portrait itself.
    EXPECT_EQ(printer.orientation(), docs::Orientation::Portrait);
    EXPECT_TRUE(printer.document()->pageText(0).contains(u"100m  | S -  13 | Ann Smit | A"_qs))
        << printer.document()->pageText(0).toStdString();
}
