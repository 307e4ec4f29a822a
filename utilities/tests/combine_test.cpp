/*
 * Checks the merging of a second meeting file into the main one. mapTeams pairs the teams of both
 * files and numbers the new ones; combineMeetings then carries teams, athletes, entries and items
 * along that mapping and runs the clean-up passes the options ask for. The tests fill both files,
 * combine them and compare the main file's rows as text. Where a combination is refused, they
 * expect a CombineError and a main file without any of the new rows. Athletes are known by team *
 * 1000 + running number, so a new team number changes every number that refers to them.
 */
#include "utilities/tests/fixture.h"

#include "common/core/levels.h"
#include "utilities/domain/combine.h"

using namespace dovrin;
using namespace dovrin::utilities;
using namespace dovrin::utilities::testing;

namespace {

class Combine : public TwoMeetingsTest {
protected:
    // Maps the teams afresh on each call, as a mapping made before the main file changed can be
    // refused. Tests of that refusal call combineMeetings with their own rows.
    CombineSummary run(const CombineOptions &options = {})
    {
        return combineMeetings(meeting(), *m_second, mapTeams(meeting(), *m_second), load().events(), options);
    }
};

// One line per team: main abbreviation, number in the combined file, second abbreviation, second
// number, and "new" for a negative mainRowId. A main team without a partner reads "EAG|12|||main".
// Each arg() fills the lowest marker left, so the calls must keep the order of the fields.
QStringList mapped(const std::vector<TeamMapRow> &rows)
{
    QStringList out;
    for (const TeamMapRow &r : rows)
        out << u"%1|%2|%3|%4|%5"_qs.arg(r.mainAbbreviation)
                   .arg(r.number)
                   .arg(r.secondAbbreviation)
                   .arg(r.secondNumber ? QString::number(*r.secondNumber) : QString())
                   .arg(r.mainRowId < 0 ? u"new"_qs : u"main"_qs);
    return out;
}

} // namespace

TEST_F(Combine, PairsTeamsByAbbreviationOnce)
{
    // 12 stands before 3, so counting on from the last row would give 4 where 13 is expected.
    build().team(12, u"Eagles"_qs, u"EAG"_qs).team(3, u"Lions"_qs, u"LIO"_qs);
    second()
        .team(1, u"Lions"_qs, u"LIO"_qs)
        .team(2, u"Hawks"_qs, u"HAW"_qs)
        .team(4, u"Lions B"_qs, u"LIO"_qs)
        .team(5, u"lions"_qs, u"lio"_qs)
        .team(6, u"Owls"_qs, u"OWL "_qs);
    // Exact abbreviations; a main team is paired once; new numbers follow the highest, whatever the order.
    EXPECT_EQ(mapped(mapTeams(meeting(), *m_second)),
              (QStringList{u"EAG|12|||main"_qs, u"LIO|3|LIO|1|main"_qs, u"|13|HAW|2|new"_qs, u"|14|LIO|4|new"_qs,
                           u"|15|lio|5|new"_qs, u"|16|OWL |6|new"_qs}));
}

TEST_F(Combine, FirstAddedTeamOfAnEmptyMainFileIsNumberOne)
{
    // The second file's own number 0 is not taken over: new numbers count on from the highest in
    // the main file, and without teams the first is 1.
    second().team(0, u"Hawks"_qs, u"HAW"_qs);
    const auto rows = mapTeams(meeting(), *m_second);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].number, 1);
}

TEST_F(Combine, SameFileComparesFullPaths)
{
    // The "/./" makes the texts differ while the file is the same. The next check has equal file
    // names in two folders, so comparing names alone would fail it.
    EXPECT_TRUE(sameFile(m_folder.file(u"Kvd00.mdb"_qs), m_folder.path() + u"/./Kvd00.mdb"_qs));
    EXPECT_FALSE(sameFile(m_folder.file(u"Kvd00.mdb"_qs), m_other.file(u"Kvd00.mdb"_qs)));
}

TEST_F(Combine, CarriesTeamsAthletesAndEntriesAlongTheMapping)
{
    addSmallCatalogue();
    const int e100 = event(14, false), eLong = event(14, false, true);
    // Team 7 here and team 1 of the second file share LIO, so athlete 1001 there is 7001 here. The
    // main file's team name stays.
    build().team(7, u"Lions"_qs, u"LIO"_qs);
    build().athlete(7, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 14);
    build().athlete(7, 2, u"Piet"_qs, u"Bos"_qs, u"S"_qs, 14);
    build().entry(7001, e100, 0, 12.5, 2).entry(7002, e100, 0, 13.0, 3);
    // Set on both main entries, so that the overwritten one can be seen to keep its PB.
    exec(u"UPDATE AtlD37 SET PB1 = '12.40', PB2 = 12.4"_qs);

    second().team(1, u"Leeus"_qs, u"LIO"_qs).team(2, u"Hawks"_qs, u"HAW"_qs);
    second().athlete(1, 1, u" jan "_qs, u"SMIT"_qs, u"S"_qs, 15); // the same person: updated
    second().athlete(1, 2, u"Koos"_qs, u"Nel"_qs, u"S"_qs, 14); // clashes with Piet: renumbered
    second().athlete(2, 5, u"Sara"_qs, u"Vos"_qs, u"M"_qs, 14);
    second().athlete(9, 1, u"Nobody"_qs, u"X"_qs, u"S"_qs, 14); // no such team: left behind
    // The first entry meets 7001 in the same event and level and overwrites it; the second is new
    // to the main file. The third follows its athlete from 1002 to 7003, as 7002 is taken.
    second().entry(1001, e100, 0, 11.9, 1).entry(1001, eLong, 0, 5.4, 1).entry(1002, e100, 4, 12.8, 1);
    second().entry(2005, e100, 0, 14.1, 4).entry(9001, e100);
    // The relay must not be carried over: AtlD28 of the main file is expected empty.
    second().relay(1, 42);
    // Span holds an athlete number and has to be translated too: 1002 becomes 7003. The 9001 set
    // next belongs to no carried athlete and ends up empty.
    m_second->exec(u"UPDATE AtlD30 SET Span = '1002' WHERE Naam = ' jan '"_qs);
    m_second->exec(u"UPDATE AtlD30 SET Span = '9001' WHERE Naam = 'Koos'"_qs);

    const CombineSummary s = run();
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Nommer"_qs, u"Naam"_qs, u"Afkort"_qs}),
              (QStringList{u"7|Lions|LIO"_qs, u"8|Hawks|HAW"_qs}));
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Spanno"_qs, u"Nommer"_qs, u"Naam"_qs, u"Van"_qs, u"Oud"_qs, u"Span"_qs}),
              (QStringList{u"7|1| jan |SMIT|15|7003"_qs, u"7|2|Piet|Bos|14|"_qs, u"7|3|Koos|Nel|14|"_qs,
                           u"8|5|Sara|Vos|14|"_qs}));
    // Overwritten results keep the main file's PB; the renumbered athlete's entries follow it; added
    // entries have no PB, stored as every other writer stores none.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Uvlak"_qs, u"Pres"_qs, u"Plek"_qs, u"PB1"_qs, u"PB2"_qs}),
              (QStringList{u"7001|%1|0|11.9|1|12.40|12.4"_qs.arg(e100), u"7002|%1|0|13.0|3|12.40|12.4"_qs.arg(e100),
                           u"7001|%1|0|5.4|1|0|0.0"_qs.arg(eLong), u"7003|%1|4|12.8|1|0|0.0"_qs.arg(e100),
                           u"8005|%1|0|14.1|4|0|0.0"_qs.arg(e100)}));
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs}), QStringList{});
    EXPECT_EQ(s.teamsAdded, 1);
    EXPECT_EQ(s.athletesAdded, 2);
    EXPECT_EQ(s.athletesUpdated, 1);
    // The three are 7001 in the long event, 7003 and 8005. The entry of 9001 is left behind with
    // its athlete and counted nowhere.
    EXPECT_EQ(s.entriesAdded, 3);
    EXPECT_EQ(s.entriesOverwritten, 1);
}

// The highest of 1 and -3 is 1, so the renumbered athlete gets 2. Counting on from the number
// written last would give -2.
TEST_F(Combine, ARenumberedAthleteFollowsTheRunningNumbersAsWritten)
{
    build().team(7, u"Lions"_qs, u"LIO"_qs);
    build().athlete(7, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 14);
    second().team(1, u"Leeus"_qs, u"LIO"_qs);
    second().athlete(1, -3, u"Koos"_qs, u"Nel"_qs, u"S"_qs, 14); // a stray number, carried as it is
    second().athlete(1, 1, u"Piet"_qs, u"Bos"_qs, u"S"_qs, 14); // clashes with Jan: renumbered
    run();
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Spanno"_qs, u"Nommer"_qs, u"Naam"_qs}),
              (QStringList{u"7|1|Jan"_qs, u"7|-3|Koos"_qs, u"7|2|Piet"_qs}));
}

// One past 999 would be 1000, and 7 * 1000 + 1000 is 8000, a number in team 8's range. The search
// therefore falls back to the lowest free number, here 2.
TEST_F(Combine, AClashInATeamUpTo999TakesTheLowestGapOrIsRefused)
{
    build().team(7, u"Lions"_qs, u"LIO"_qs);
    build().athlete(7, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 14);
    build().athlete(7, 999, u"Zed"_qs, u"Zulu"_qs, u"S"_qs, 14);
    second().team(1, u"Leeus"_qs, u"LIO"_qs);
    second().athlete(1, 1, u"Piet"_qs, u"Bos"_qs, u"S"_qs, 14); // clashes with Jan
    run();
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Spanno"_qs, u"Nommer"_qs, u"Naam"_qs}),
              (QStringList{u"7|1|Jan"_qs, u"7|999|Zed"_qs, u"7|2|Piet"_qs}));

    // Every number up to 999 taken: the combination stops and writes nothing.
    exec(u"WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE i < 998) "
         u"INSERT INTO AtlD30 (Spanno, Nommer, Naam, Van) SELECT 7, i, 'X', 'Y' FROM n"_qs);
    // A new first name, so that the checks below can tell whether the refused athlete was written.
    m_second->exec(u"UPDATE AtlD30 SET Naam = 'Koos'"_qs);
    try {
        run();
        FAIL() << "no error";
    } catch (const CombineError &e) {
        EXPECT_EQ(e.step(), CombineStep::Athletes);
    }
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}).count(u"Koos"_qs), 0);
    // Numbers 1, 2 and 999 plus the 996 rows from 3 to 998 make 999, so nothing was added.
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}).size(), 999);
}

TEST_F(Combine, KeepsTheMainResultsWhenAsked)
{
    addSmallCatalogue();
    const int e100 = event(14, false);
    build().team(7, u"Lions"_qs, u"LIO"_qs);
    build().athlete(7, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 14);
    build().entry(7001, e100, 0, 12.5, 2);
    second().team(1, u"Lions"_qs, u"LIO"_qs);
    second().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 14);
    // Both rows meet the main entry 7001 in the same event and level. With replaceExisting off
    // neither may change it, and neither may be added beside it.
    second().entry(1001, e100, 0, 11.9, 1).entry(1001, e100, 0, 11.0, 1);
    CombineOptions keep;
    keep.replaceExisting = false;
    const CombineSummary s = run(keep);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs}), QStringList{u"7001|12.5"_qs});
    EXPECT_EQ(s.entriesOverwritten, 0);
}

// The kind decides first: 61.23 stays plain for kinds 1 and 5, while kinds 2 and 6 turn to minutes
// from 60 seconds on. Hours are not split off, so 3725.456 is 62 minutes and 5.46 seconds.
// Rounding has to come before the split, or 119.999 would read "1:60.00".
TEST(PbText, WritesMinutesOnlyForLongRaces)
{
    struct Case {
        double p;
        int kind;
        const char *text;
    } cases[] = {{245.5, 2, "4:05.50"}, {119.53, 2, "1:59.53"},    {60, 6, "1:00.00"},
                 {59.9, 9, "59.90"},    {61.23, 1, "61.23"},       {61.23, 5, "61.23"},
                 {5.4, 7, "5.40"},      {3725.456, 2, "62:05.46"}, {119.999, 2, "2:00.00"}};
    for (const Case &c : cases)
        EXPECT_EQ(pbText(c.p, eventKind(c.kind)), QString::fromLatin1(c.text)) << c.p;
}

TEST_F(Combine, BestPerformancesComeOnlyFromRealPerformances)
{
    addType(2, u"800m"_qs, u"800m"_qs);
    addDefinition(800, 2, u"S"_qs, 14);
    // Kind 2 is written with minutes, which turns 125.5 into "2:05.50".
    m_catalogue->exec(u"UPDATE AtlD10 SET Tipe = 2"_qs);
    build().team(1, u"Een"_qs, u"E"_qs);
    build().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 14);
    // The second file stays empty, so the pass works on the main file's own entries. Only the
    // first row has a performance that counts; 0.2 without a place and 0 do not.
    build().entry(1001, 800, 0, 125.5, 1).entry(1001, 800, 4, 0.2, 0).entry(1001, 800, 2, 0, 0);
    exec(u"UPDATE AtlD37 SET PB1 = '2:10.00', PB2 = 130"_qs);
    CombineOptions pb;
    pb.keepAsPB = true;
    run(pb);
    // Each entry takes its PB from its own performance. The other two rows keep 2:10.00 although
    // the same athlete ran 2:05.50 in the same event.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Uvlak"_qs, u"PB1"_qs, u"PB2"_qs}),
              (QStringList{u"0|2:05.50|125.5"_qs, u"4|2:10.00|130.0"_qs, u"2|2:10.00|130.0"_qs}));
}

TEST_F(Combine, AddsMissingItemsAndRunsTheCleanUpPasses)
{
    addSmallCatalogue();
    const int e100 = event(14, false);
    build().team(1, u"Een"_qs, u"E"_qs);
    build().athlete(1, 1, u"A"_qs, u"A"_qs, u"S"_qs, 14);
    build().athlete(1, 2, u"B"_qs, u"B"_qs, u"S"_qs, 14);
    build().athlete(1, 3, u"C"_qs, u"C"_qs, u"S"_qs, 14);
    build().entry(1001, e100, 0, 12.1, 2).entry(1001, e100, 4, 12.3, 1).entry(1002, e100, 0, 0, 0);
    build().entry(1003, 999, 4, 9.0, 3); // no kind: stays at any level when placed
    m_catalogue->exec(u"UPDATE AtlD10 SET Tipe = CAST(Besk AS INTEGER)"_qs);
    build().item(1, e100, 0);
    exec(u"UPDATE AtlD40 SET Invoer = 'X'"_qs);
    // Items are matched by event and level, not by number: 5 meets the main item 1, and 7 meets 6,
    // which was added just before. Only 6 and 8 go in.
    second().item(5, e100, 0).item(6, e100, 4).item(7, e100, 4).item(8, 999, 4);

    CombineOptions all;
    // The selection has to read the places before the results are cleared, as afterwards every
    // Plek is 0. Athletes can be judged only once the entries have been thinned out.
    all.selectByTable = all.removeResults = all.removeAthletesWithoutEntries = true;
    const CombineSummary s = run(all);
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs, u"UFvlak"_qs, u"Invoer"_qs}),
              (QStringList{u"1|0| "_qs, u"6|4| "_qs, u"8|4| "_qs}));
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Uvlak"_qs, u"Pres"_qs, u"Plek"_qs}),
              (QStringList{u"1001|0|0.0|0"_qs, u"1003|4|0.0|0"_qs}));
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Nommer"_qs}), (QStringList{u"1"_qs, u"3"_qs}));
    EXPECT_EQ(s.itemsAdded, 2);
    // Two entries go, the placed heat of 1001 and the unplaced row of 1002, and then athlete 2,
    // who has no entry left.
    EXPECT_EQ(s.rowsRemoved, 3);
}

// The selection table counts the placings of finals alone: a placed row of any other level goes,
// semi-finals and heats, B and C competitions and multi-events alike.
TEST_F(Combine, TheSelectionKeepsThePlacedRowsOfFinalsAlone)
{
    addSmallCatalogue();
    m_catalogue->exec(u"UPDATE AtlD10 SET Tipe = CAST(Besk AS INTEGER)"_qs);
    const int e100 = event(14, false);
    build().team(1, u"Een"_qs, u"E"_qs).athlete(1, 1, u"A"_qs, u"A"_qs, u"S"_qs, 14);
    // One placed row per level, with the performance telling the level: 12.1 is level 1.
    for (int level = 0; level < kLevelCount; ++level)
        build().entry(1001, e100, level, 12.0 + level / 10.0, 1);

    CombineOptions select;
    select.selectByTable = true;
    const CombineSummary s = run(select);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Uvlak"_qs, u"Pres"_qs}), (QStringList{u"0|12.0"_qs, u"1|12.1"_qs}));
    EXPECT_EQ(s.rowsRemoved, kLevelCount - 2);
}

// Every kind of the table's six rows loses its placed heats; relays and the walks in hours are not in
// the table, so their heats stay.
TEST_F(Combine, TheSelectionCountsTheKindsOfItsTableAlone)
{
    build().team(1, u"Een"_qs, u"E"_qs).athlete(1, 1, u"A"_qs, u"A"_qs, u"S"_qs, 14);
    // Each kind gets its own event, 201 to 210, with a placed row at level 0 and another at level
    // 4.
    for (int kind = 1; kind <= 10; ++kind) {
        MeetingFolder::addDefinition(200 + kind, kind, u"S"_qs, 14, kind);
        build().entry(1001, 200 + kind, 0, kind, 1).entry(1001, 200 + kind, 4, kind, 1);
    }
    CombineOptions select;
    select.selectByTable = true;
    run(select);
    QStringList kept;
    for (int kind = 1; kind <= 10; ++kind) {
        kept << u"%1|0"_qs.arg(200 + kind);
        // The kinds outside the table keep both rows, so 13 of the 20 entries stay.
        if (kind == 3 || kind == 4 || kind == 10)
            kept << u"%1|4"_qs.arg(200 + kind);
    }
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Tnom"_qs, u"Uvlak"_qs}), kept);
}

TEST_F(Combine, RefusesTheMainFileAsSecondFile)
{
    // A second handle on the same file: comparing the database objects would not notice it,
    // comparing their paths does.
    auto again = db::Database::open(m_folder.file(u"Kvd00.mdb"_qs));
    EXPECT_THROW(combineMeetings(meeting(), *again, {}, load().events(), {}), CombineError);
}

TEST_F(Combine, AFailureLeavesTheMainFileAsItWas)
{
    build().team(1, u"Een"_qs, u"E"_qs);
    second().team(1, u"Twee"_qs, u"T"_qs);
    second().athlete(1, 1, u"A"_qs, u"A"_qs, u"S"_qs, 14);
    // The loss of this table lets the combination fail only when it reaches the entries. Teams or
    // athletes written before that step would show in the checks below.
    m_second->exec(u"DROP TABLE AtlD37"_qs);
    const auto rows = mapTeams(meeting(), *m_second);
    try {
        combineMeetings(meeting(), *m_second, rows, load().events(), {});
        FAIL() << "no error";
    } catch (const CombineError &e) {
        EXPECT_EQ(e.step(), CombineStep::Entries);
    }
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Naam"_qs}), QStringList{u"Een"_qs});
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}), QStringList{});
}

TEST_F(Combine, RefusesAMappingTheMainFileNoLongerFits)
{
    build().team(3, u"Leeus"_qs, u"LEE"_qs);
    second().team(1, u"Arende"_qs, u"ARE"_qs);
    second().athlete(1, 1, u"A"_qs, u"A"_qs, u"S"_qs, 14);
    // The mapping is kept across the change that follows, which run() could not do.
    const auto rows = mapTeams(meeting(), *m_second); // Arende would become team 4
    // Meanwhile another program adds team 4 to the main file.
    build().team(4, u"Valke"_qs, u"VAL"_qs);
    try {
        combineMeetings(meeting(), *m_second, rows, load().events(), {});
        FAIL() << "no error";
    } catch (const CombineError &e) {
        // The new team is refused, not quietly given another number. With two teams numbered 4,
        // their athletes would share numbers such as 4001.
        EXPECT_EQ(e.step(), CombineStep::Teams);
    }
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Nommer"_qs, u"Naam"_qs}), (QStringList{u"3|Leeus"_qs, u"4|Valke"_qs}));
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}), QStringList{});
    // A fresh mapping goes through.
    EXPECT_EQ(combineMeetings(meeting(), *m_second, mapTeams(meeting(), *m_second), load().events(), {}).teamsAdded, 1);
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Nommer"_qs}), (QStringList{u"3"_qs, u"4"_qs, u"5"_qs}));
}
