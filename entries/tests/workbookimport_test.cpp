/*
 * Runs the import of a team workbook against a small meeting and checks the rows it leaves in the
 * team, athlete, entry and relay tables. The fixture holds the programme, a sample workbook in
 * memory and an import step that loads the meeting, parses the cells and writes them by Replace or
 * Add. Most tests store a state first, import, and compare the tables as lines with fields joined
 * by '|'. Numbers tie the tables together: 5002 is the second athlete of team 5. A refused, failed
 * or stopped import must leave the tables as they were.
 */
#include "entries/tests/fixture.h"

#include "entries/domain/workbookimport.h"

using namespace dovrin;
using namespace dovrin::entries;
using namespace dovrin::entries::testing;

namespace {

/// Boys and girls of 12 and 13 run 100m (type 1, column F) and long jump (type 42, column V);
/// the 4x100m relay (type 20, relay column F) is for 14-year-olds.
class WorkbookImport : public EntriesTest {
protected:
    WorkbookImport()
    {
        addType(1, u"100m"_qs, u"100m"_qs);
        addType(42, u"VS"_qs, u"LJ"_qs);
        addType(20, u"4x100m"_qs, u"4x100m"_qs);
        int n = 1;
        for (int age : {12, 13})
            for (const QString &sm : {u"S"_qs, u"M"_qs}) {
                addDefinition(n++, 1, sm, age, 1); // boys 12: 1, girls 12: 3, boys 13: 5, girls 13: 7
                addDefinition(n++, 42, sm, age, 7); // 2, 4, 6, 8
            }
        // The relay results name these definition numbers: 20 for the boys and 21 for the girls,
        // both of type 20.
        addDefinition(20, 20, u"S"_qs, 14, 3);
        addDefinition(21, 20, u"M"_qs, 14, 3);
    }

    MemoryWorkbook book(const QString &abbreviation = u"LSN"_qs)
    {
        MemoryWorkbook w;
        // The arguments are sheet, row, column and text. The spaces around the name must be gone
        // when it is stored.
        w.set(2, 5, 3, u" Laerskool Noord "_qs);
        w.set(2, 6, 3, abbreviation);
        // Too long for its field: the new team is expected to hold the first 25 characters, up to
        // "met 'n".
        w.set(2, 7, 3, u"Mnr. A. Bestuurder met 'n baie lang naam"_qs);
        w.set(2, 15, 3, u"noord@example.org"_qs);
        // Boys: Jan (12) 100m with a best time, long jump; Piet (13) 100m.
        w.set(4, 3, 1, u"17"_qs);
        w.set(4, 3, 2, u"12"_qs);
        w.set(4, 3, 3, u"Jan"_qs);
        w.set(4, 3, 4, u"Botha"_qs);
        w.set(4, 3, 5, u"1201015000080"_qs);
        w.set(4, 3, 6, u"12.34"_qs);
        w.set(4, 3, 22, u"x"_qs);
        w.set(4, 4, 2, u"13"_qs);
        w.set(4, 4, 3, u"Piet"_qs);
        w.set(4, 4, 6, u"x"_qs);
        // Girls: Anna (12) long jump.
        w.set(5, 3, 2, u"12"_qs);
        w.set(5, 3, 3, u"Anna"_qs);
        w.set(5, 3, 22, u"4.10"_qs);
        // Relays: age 14, boys and girls, 4x100m with a time.
        w.set(3, 5, 3, u"14"_qs);
        w.set(3, 5, 4, u"x"_qs);
        w.set(3, 5, 5, u"x"_qs);
        w.set(3, 5, 6, u"1:02:03"_qs);
        return w;
    }

    ImportResult import(const WorkbookCells &cells, ImportMethod method)
    {
        // Loaded again for each import, so that a second one in the same test works with what the
        // first has written. Parsing touches only the cells; the meeting is written in the last
        // step.
        MeetData &data = load();
        const WorkbookEvents events(data.definitions(), data.programme());
        const auto parsed = readTeamWorkbook(cells);
        EXPECT_TRUE(parsed);
        return importTeamWorkbook(meeting(), events, *parsed, method);
    }

    /// Team LSN stored with one athlete, an entry and a relay, for imports that must leave it alone.
    void addStoredTeam()
    {
        // Athlete 1 of team 1 has the number 1001. The manager is left unset, so a later value
        // there would betray an import that wrote the team.
        test::MeetingBuilder b(meeting());
        b.team(1, u"Laerskool Noord"_qs, u"LSN"_qs).athlete(1, 1, u"Oud"_qs, u"Een"_qs, u"S"_qs, 12);
        b.entry(1001, 1).relay(1, 20);
    }
    void expectStoredTeamAsItWas() const
    {
        // One check for each of the four tables an import writes. dump shows a field without a
        // value as "<null>".
        EXPECT_EQ(athletes(), QStringList{u"1|1|Oud|S|12"_qs});
        EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs}), QStringList{u"1001"_qs});
        EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Tnom"_qs}), QStringList{u"1|20"_qs});
        EXPECT_EQ(dump(u"AtlD20"_qs, {u"Bestuurder"_qs}), QStringList{u"<null>"_qs});
    }

    QStringList athletes() const
    {
        return dump(u"AtlD30"_qs, {u"Nommer"_qs, u"SpanNo"_qs, u"Naam"_qs, u"SM"_qs, u"Oud"_qs});
    }
    QStringList entries() const
    {
        return dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Uvlak"_qs, u"PB1"_qs, u"PB2"_qs});
    }
    QStringList relays() const { return dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"PB1"_qs, u"PB2"_qs}); }
};

} // namespace

TEST_F(WorkbookImport, NewTeamWithAthletesEntriesAndRelays)
{
    {
        test::MeetingBuilder b(meeting());
        // The second argument is the definition and the third the level. Definition 1 has items at
        // levels 4 and 0, definition 2 at 0 and 5, so Jan's entries are expected at 4 and at 0.
        // Piet's definition 5 has no item and gives 0.
        b.team(4, u"Ander"_qs, u"AND"_qs).item(1, 1, 4).item(2, 1, 0).item(3, 2, 0).item(4, 2, 5);
    }
    const ImportResult r = import(book(), ImportMethod::Replace);
    EXPECT_EQ(r.status, ImportResult::Status::Done);
    // The highest stored team number is 4, so the new team gets 5.
    EXPECT_EQ(r.team, 5);
    EXPECT_TRUE(r.teamAdded);
    EXPECT_EQ(r.athletes, 3);
    // Jan has two entries, Piet and Anna one each.
    EXPECT_EQ(r.entries, 4);
    EXPECT_EQ(r.relays, 2);
    EXPECT_EQ(
        dump(u"AtlD20"_qs, {u"Nommer"_qs, u"Naam"_qs, u"Afkort"_qs, u"Vrgee"_qs, u"Bestuurder"_qs, u"Epos"_qs}).last(),
        u"5|Laerskool Noord|LSN|1.0|Mnr. A. Bestuurder met 'n|noord@example.org"_qs);
    // Running numbers go on from the boys to the girls; the age is stored as read.
    EXPECT_EQ(athletes(), (QStringList{u"1|5|Jan|S|12"_qs, u"2|5|Piet|S|13"_qs, u"3|5|Anna|M|12"_qs}));
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Bnom"_qs, u"ID"_qs, u"Span"_qs}).first(), u"17|1201015000080|<null>"_qs);
    // 100m has heats: entered there; long jump has a final and a B competition: the final.
    EXPECT_EQ(
        entries(),
        (QStringList{u"5001|1|4|12.34|12.34"_qs, u"5001|2|0|0|0.0"_qs, u"5002|5|0|0|0.0"_qs, u"5003|4|0|4.10|4.1"_qs}));
    // The time counts as hours, minutes and seconds: 3600 + 2 * 60 + 3 = 3723. The text is kept
    // beside it as typed.
    EXPECT_EQ(relays(), (QStringList{u"5|20|1:02:03|3723.0"_qs, u"5|21|1:02:03|3723.0"_qs}));
}

TEST_F(WorkbookImport, ReplaceRenumbersAndLeavesOtherTeamsAlone)
{
    {
        test::MeetingBuilder b(meeting());
        b.team(3, u"Laerskool Noord"_qs, u"LSN"_qs, 1.5).team(4, u"Ander"_qs, u"AND"_qs);
        b.athlete(3, 1, u"Oud"_qs, u"Een"_qs, u"S"_qs, 12);
        b.athlete(3, 7, u"Oud"_qs, u"Twee"_qs, u"M"_qs, 12);
        b.athlete(4, 1, u"Ander"_qs, u"Een"_qs, u"S"_qs, 12);
        b.entry(3001, 1).entry(3007, 6).entry(3009, 2); // 3009: left without its athlete
        // 3000 is no athlete's number, for running numbers start at 1, so this entry must outlive
        // the replacement, while 3001, 3007 and 3009 go. Team 4 must keep its entry and its relay.
        b.entry(3000, 1).entry(4001, 1).relay(3, 20).relay(4, 20);
    }
    meeting().exec(u"UPDATE AtlD20 SET Kleure = 'Rooi', SM = 'S' WHERE Nommer = 3"_qs);
    const ImportResult r = import(book(), ImportMethod::Replace);
    EXPECT_EQ(r.team, 3);
    EXPECT_FALSE(r.teamAdded);
    // These values were on file before the import and stay for a team that exists already; a new
    // team starts with Vrgee 1.0.
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Nommer"_qs, u"Vrgee"_qs, u"Kleure"_qs, u"SM"_qs}).first(), u"3|1.5|Rooi|S"_qs);
    // Rows that were kept come first and the new ones follow. Jan gets number 1 again, not 8 after
    // the old highest 7.
    EXPECT_EQ(athletes(),
              (QStringList{u"1|4|Ander|S|12"_qs, u"1|3|Jan|S|12"_qs, u"2|3|Piet|S|13"_qs, u"3|3|Anna|M|12"_qs}));
    EXPECT_EQ(entries(),
              (QStringList{u"3000|1|0|0|0.0"_qs, u"4001|1|0|0|0.0"_qs, u"3001|1|0|12.34|12.34"_qs, u"3001|2|0|0|0.0"_qs,
                           u"3002|5|0|0|0.0"_qs, u"3003|4|0|4.10|4.1"_qs}));
    EXPECT_EQ(dump(u"AtlD28"_qs, {u"Nommer"_qs, u"Tnom"_qs}), (QStringList{u"4|20"_qs, u"3|20"_qs, u"3|21"_qs}));
}

TEST_F(WorkbookImport, AddTwiceUpdatesTheTeamAndAddsTheAthletesAgain)
{
    EXPECT_EQ(import(book(), ImportMethod::Add).team, 1);
    MemoryWorkbook second = book();
    // The abbreviation is unchanged, so the same team is found and takes the new name.
    second.set(2, 5, 3, u"Noord"_qs);
    const ImportResult r = import(second, ImportMethod::Add);
    EXPECT_EQ(r.team, 1);
    EXPECT_FALSE(r.teamAdded);
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Nommer"_qs, u"Naam"_qs}), QStringList{u"1|Noord"_qs});
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Nommer"_qs}), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs}));
    // Four entries from each import; the second set belongs to athletes 4 to 6, so nothing
    // overwrites the first.
    EXPECT_EQ(entries().size(), 8);
    EXPECT_EQ(entries().last(), u"1006|4|0|4.10|4.1"_qs);
    EXPECT_EQ(relays().size(), 2); // rewritten, not doubled
}

TEST_F(WorkbookImport, TeamMatchedByItsStoredAbbreviationExactly)
{
    {
        test::MeetingBuilder b(meeting());
        // Two teams share NOORDS, and Alfa comes before Zulu, so team 2 is expected although team
        // 1 has the lower number.
        b.team(1, u"Zulu"_qs, u"NOORDS"_qs).team(2, u"Alfa"_qs, u"NOORDS"_qs).team(3, u"Klein"_qs, u"lsn"_qs);
    }
    // Longer than six characters: the first six, as stored, find the team first in name order.
    ImportResult r = import(book(u"NOORDSKOOL"_qs), ImportMethod::Add);
    EXPECT_EQ(r.team, 2);
    EXPECT_FALSE(r.teamAdded);
    // Another case is another team.
    r = import(book(u"LSN"_qs), ImportMethod::Add);
    EXPECT_TRUE(r.teamAdded);
    EXPECT_EQ(r.team, 4);
    // The team added just before must now be found, so no fifth team appears below.
    r = import(book(u"LSN"_qs), ImportMethod::Add);
    EXPECT_EQ(r.team, 4);
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Afkort"_qs}), (QStringList{u"NOORDS"_qs, u"NOORDS"_qs, u"lsn"_qs, u"LSN"_qs}));
}

// Three athletes added after the team's highest running number: 999 is the last that fits, for 1000
// would be the next team's first athlete number.
TEST_F(WorkbookImport, RunningNumbersEndAt999AndOneMoreWritesNothing)
{
    // 996 + 3 = 999 still fits; 997 + 3 = 1000 does not. Both rounds use one meeting, so its
    // tables are emptied first.
    for (const int highest : {996, 997}) {
        SCOPED_TRACE(highest);
        for (const QString &table : {u"AtlD20"_qs, u"AtlD28"_qs, u"AtlD30"_qs, u"AtlD37"_qs})
            meeting().exec(u"DELETE FROM "_qs + table);
        {
            test::MeetingBuilder b(meeting());
            b.team(1, u"Laerskool Noord"_qs, u"LSN"_qs).athlete(1, highest, u"A"_qs, u"B"_qs, u"S"_qs, 12);
        }
        // Add goes on from the highest number, whereas Replace would begin at 1 again and never
        // reach the limit.
        const ImportResult r = import(book(), ImportMethod::Add);
        if (highest == 996) {
            EXPECT_EQ(r.status, ImportResult::Status::Done);
            EXPECT_EQ(meeting().scalar(u"SELECT max(Nommer) FROM AtlD30"_qs).toInt(), 999);
            // 1 * 1000 + 999: the last athlete's entry is still inside the team's own range.
            EXPECT_EQ(meeting().scalar(u"SELECT max(Nommer) FROM AtlD37"_qs).toLongLong(), 1999);
        } else {
            EXPECT_EQ(r.status, ImportResult::Status::TooManyAthletes);
            EXPECT_EQ(athletes(), QStringList{u"997|1|A|S|12"_qs});
            EXPECT_TRUE(entries().isEmpty());
            // The team's row must be untouched too, so the count has to be checked before anything
            // is written.
            EXPECT_EQ(dump(u"AtlD20"_qs, {u"Bestuurder"_qs}), QStringList{u"<null>"_qs});
        }
    }
}

TEST_F(WorkbookImport, AFailingWriteLeavesTheMeetingAsItWas)
{
    addStoredTeam();
    // Loading and parsing come before the table is renamed, so that the import itself is the step
    // that fails.
    MeetData &data = load();
    const WorkbookEvents events(data.definitions(), data.programme());
    const auto parsed = readTeamWorkbook(book());
    meeting().exec(u"ALTER TABLE AtlD37 RENAME TO Weg"_qs);
    meeting().forgetLayout();
    EXPECT_THROW(importTeamWorkbook(meeting(), events, *parsed, ImportMethod::Replace), db::Error);
    // The rename keeps the rows, and the table needs its old name back before the stored entry can
    // be checked.
    meeting().exec(u"ALTER TABLE Weg RENAME TO AtlD37"_qs);
    expectStoredTeamAsItWas();
}

TEST_F(WorkbookImport, AStopAskedForDuringTheGirlsLeavesTheMeetingAsItWas)
{
    addStoredTeam();
    MeetData &data = load();
    const WorkbookEvents events(data.definitions(), data.programme());
    const auto parsed = readTeamWorkbook(book());
    QStringList heard;
    const ImportResult r =
        importTeamWorkbook(meeting(), events, *parsed, ImportMethod::Replace, [&](int bar, int value, int maximum) {
            heard << QStringLiteral("%1:%2/%3").arg(bar).arg(value).arg(maximum);
            // Returning false asks the import to stop. Bar 1 counts the boys and bar 2 the girls,
            // so the stop comes after both boys and the one girl have been handled.
            return !(bar == 2 && value == 1); // the first girl is written
        });
    EXPECT_EQ(r.status, ImportResult::Status::Cancelled);
    // Nothing stays written, so the result counts no athletes either.
    EXPECT_EQ(r.athletes, 0);
    // Every boy was heard before the stop.
    EXPECT_TRUE(heard.contains(u"1:1/2"_qs) && heard.contains(u"1:2/2"_qs)) << heard.join(u' ').toStdString();
    EXPECT_EQ(heard.last(), u"2:1/1"_qs);
    expectStoredTeamAsItWas();
}

TEST_F(WorkbookImport, AthletesOfNoAthleteAgeAreLeftOutAndNamed)
{
    MemoryWorkbook w = book();
    // Boys after Jan and Piet: 4 and 95 are no athlete's age, 5 and 94 are; a girl of 95 too.
    const std::pair<const char16_t *, const char16_t *> boys[] = {
        {u"4", u"Klein"}, {u"5", u"Vyf"}, {u"94", u"Oupa"}, {u"95", u"Oorgrens"}, {u"12", u"Laaste"}};
    // Jan and Piet fill rows 3 and 4, so the five boys take rows 5 to 9, and Oorgrens stands in
    // row 8 as reported below.
    int row = 5;
    for (const auto &[age, name] : boys) {
        w.set(4, row, 2, QString::fromUtf16(age));
        w.set(4, row, 3, QString::fromUtf16(name));
        w.set(4, row, 6, u"x"_qs);
        ++row;
    }
    w.set(5, 4, 2, u"95"_qs);
    w.set(5, 4, 3, u"Ouma"_qs);
    const ImportResult r = import(w, ImportMethod::Replace);
    EXPECT_EQ(r.status, ImportResult::Status::Done);
    // Three from the sample workbook, and Vyf, Oupa and Laaste.
    EXPECT_EQ(r.athletes, 6);
    // The left-out take no running number; Laaste (12) still enters the 100m.
    EXPECT_EQ(athletes(),
              (QStringList{u"1|1|Jan|S|12"_qs, u"2|1|Piet|S|13"_qs, u"3|1|Vyf|S|5"_qs, u"4|1|Oupa|S|94"_qs,
                           u"5|1|Laaste|S|12"_qs, u"6|1|Anna|M|12"_qs}));
    // Klein and Oorgrens are skipped in the numbering, which makes Laaste the fifth athlete: 1 *
    // 1000 + 5.
    EXPECT_EQ(meeting().scalar(u"SELECT count(*) FROM AtlD37 WHERE Nommer = 1005 AND Tnom = 1"_qs).toInt(), 1);
    EXPECT_EQ(meeting().scalar(u"SELECT count(*) FROM AtlD37 WHERE Nommer > 1006"_qs).toInt(), 0);
    // Boys are listed before girls, each with the row of their own sheet. ASSERT, because the
    // three elements are read below.
    ASSERT_EQ(r.ageLeftOut.size(), 3u);
    const auto named = [](const LeftOutAthlete &a) {
        return u"%1|%2|%3|%4"_qs.arg(a.boy ? u"S"_qs : u"M"_qs).arg(a.row).arg(a.Naam, a.age);
    };
    EXPECT_EQ(named(r.ageLeftOut[0]), u"S|5|Klein|4"_qs);
    EXPECT_EQ(named(r.ageLeftOut[1]), u"S|8|Oorgrens|95"_qs);
    EXPECT_EQ(named(r.ageLeftOut[2]), u"M|4|Ouma|95"_qs);
}
