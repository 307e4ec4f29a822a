/*
 * Checks the functions that move an athlete to another team, combine two records of one person,
 * link and unlink partners, and enter a combined event. The tests fill a meeting through
 * MeetingBuilder, set further columns with plain SQL, call the functions and compare rows read
 * back as text joined with "|". An athlete's number, team * 1000 + running number, ties the tables
 * together: the record in AtlD30, its entries in AtlD37, its attempts in AtlD31 and the partner's
 * Span. Whatever changes or drops a number must therefore keep these in step, and that is what the
 * expected rows show.
 */
#include "entries/tests/fixture.h"
#include "common/testing/fixtures.h"

#include "entries/domain/athletes.h"
#include "entries/domain/combinedevent.h"
#include "entries/domain/combining.h"
#include "entries/domain/moving.h"

using namespace dovrin;
using namespace dovrin::entries;
using namespace dovrin::entries::testing;

namespace {

// Finds the record by team and running number, both of which a move changes, so it has to be
// called with the values held at that moment. The rowid itself stays with the record through a
// move.
long long rowIdOf(db::Database &meeting, int team, int running)
{
    return meeting.scalar(u"SELECT rowid FROM AtlD30 WHERE SpanNo = ? AND Nommer = ?"_qs, {team, running}).toLongLong();
}

} // namespace

using Moving = EntriesTest;

// The old number 5012 stands in four places: the record, its entries, its attempt and the
// partner's Span. One left behind would point at nobody, or later at someone else.
TEST_F(Moving, MovesTheRecordEntriesAttemptsAndPartnerLinkTogether)
{
    {
        // Nothing calls commit() here; the rows are in place once the builder leaves its block,
        // and the SQL below counts on that.
        test::MeetingBuilder b(meeting());
        b.athlete(5, 12, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 14);
        b.athlete(5, 13, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 15); // the same person a group up
        b.athlete(9, 1, u"Koos"_qs, u"Venter"_qs, u"S"_qs, 14);
        b.athlete(9, 4, u"Piet"_qs, u"Venter"_qs, u"S"_qs, 14);
        b.entry(5012, 7, 4, 5.62, 1).entry(5012, 8).entry(5013, 7);
    }
    // Span holds the partner's number, and the two records name each other. Bnom and ID are filled
    // to show that they travel with the record.
    meeting().exec(u"UPDATE AtlD30 SET Span = '5013', Bnom = '27', ID = 'x1' WHERE SpanNo = 5 AND Nommer = 12"_qs);
    meeting().exec(u"UPDATE AtlD30 SET Span = '5012' WHERE SpanNo = 5 AND Nommer = 13"_qs);
    meeting().exec(u"INSERT INTO AtlD31 (Tnom, Vlak, Nommer, Poging, Pres) VALUES (7, 4, 5012, 1, '5.62')"_qs);

    MovedAthlete moved;
    // A refused move leaves the number as it was, so the next call can still use 5012.
    EXPECT_EQ(moveAthlete(meeting(), 5012, rowIdOf(meeting(), 5, 12), 5, 1, &moved), MoveResult::SameTeam);
    // The running number offered is 5, one past the highest stored in team 9, which is 4. The new
    // number is 9 * 1000 + 5 = 9005.
    ASSERT_EQ(moveAthlete(meeting(), 5012, rowIdOf(meeting(), 5, 12), 9, 5, &moved), MoveResult::Moved);
    EXPECT_EQ(moved.running, 5);
    EXPECT_EQ(moved.number, 9005);

    EXPECT_EQ(dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs, u"Naam"_qs, u"Span"_qs, u"Bnom"_qs, u"ID"_qs}),
              (QStringList{u"9|5|Jan|5013|27|x1"_qs, u"5|13|Jan|9005||"_qs, u"9|1|Koos|||"_qs, u"9|4|Piet|||"_qs}));
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Uvlak"_qs, u"Pres"_qs, u"Plek"_qs}),
              (QStringList{u"9005|7|4|5.62|1"_qs, u"9005|8|0|0.0|0"_qs, u"5013|7|0|0.0|0"_qs}));
    EXPECT_EQ(dump(u"AtlD31"_qs, {u"Nommer"_qs, u"Pres"_qs}), QStringList{u"9005|5.62"_qs});

    // The next athlete moved in takes the next number, from the stored records.
    ASSERT_EQ(moveAthlete(meeting(), 5013, rowIdOf(meeting(), 5, 13), 9, 1, &moved), MoveResult::Moved);
    EXPECT_EQ(moved.number, 9006);
    // The link works from this side too: the athlete moved earlier now names 9006.
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Span"_qs}).first(), u"9006"_qs);
}

TEST_F(Moving, RunningNumbersEndAt999AndATeamWithoutRoomIsRefused)
{
    {
        test::MeetingBuilder b(meeting());
        b.athlete(5, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 14);
        b.athlete(5, 2, u"Piet"_qs, u"Smit"_qs, u"S"_qs, 14);
        b.athlete(9, 998, u"Koos"_qs, u"Venter"_qs, u"S"_qs, 14);
        b.entry(5002, 1);
    }
    MovedAthlete moved;
    // 998 + 1 = 999 is the last running number, and 9 * 1000 + 999 = 9999.
    ASSERT_EQ(moveAthlete(meeting(), 5002, rowIdOf(meeting(), 5, 2), 9, 1, &moved), MoveResult::Moved);
    EXPECT_EQ(moved.number, 9999);
    // 10000 would be team 10's first athlete.
    EXPECT_EQ(moveAthlete(meeting(), 5001, rowIdOf(meeting(), 5, 1), 9, 1, nullptr), MoveResult::TeamFull);
    // Team 8 is empty, yet the offered 1000 is already past the end, so it is refused as well.
    EXPECT_EQ(moveAthlete(meeting(), 5001, rowIdOf(meeting(), 5, 1), 8, 1000, nullptr), MoveResult::TeamFull);
    // Jan is still 5|1 after two refusals, and Piet's entry followed him to 9999.
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs}), (QStringList{u"5|1"_qs, u"9|999"_qs, u"9|998"_qs}));
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs}), QStringList{u"9999"_qs});
}

using Combining = EntriesTest;

// For an event and round that both athletes have, one row survives: a row with a result wins over
// one without, and failing that a drawn row wins over one not drawn. The surviving rows all carry
// the first athlete's number.
TEST_F(Combining, KeepsTheFirstRecordAndMergesDuplicateRowsKeepingResults)
{
    {
        test::MeetingBuilder b(meeting());
        b.athlete(5, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.athlete(5, 2, u"Johannes"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.athlete(6, 3, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 13); // the second's linked partner
        // 1: the second's result; 2: neither has one; 3: the first's result, and the second's in
        // another round; 5: only the second's row is drawn; 4: the second's alone.
        b.entry(5001, 1).entry(5001, 2).entry(5001, 3, 0, 4.1, 1).entry(5001, 5);
        b.entry(5002, 1, 0, 12.9, 3).entry(5002, 2).entry(5002, 3).entry(5002, 3, 4, 4.0, 2).entry(5002, 4);
        b.entry(5002, 5);
    }
    meeting().exec(u"UPDATE AtlD30 SET Span = '6003' WHERE SpanNo = 5 AND Nommer = 2"_qs);
    meeting().exec(u"UPDATE AtlD30 SET Span = '5002' WHERE SpanNo = 6"_qs);
    // Been and Baan set make this row count as drawn, while the first athlete's row for event 5 is
    // not.
    meeting().exec(u"UPDATE AtlD37 SET Been = 2, Baan = 6 WHERE Nommer = 5002 AND Tnom = 5"_qs);
    // Attempts go with the row kept of their event and round; the partner's stay his.
    meeting().exec(u"INSERT INTO AtlD31 (Tnom, Vlak, Nommer, Poging, Pres) VALUES (1, 0, 6003, 1, '9.9'), "
                   u"(1, 0, 5002, 1, '12.9'), (1, 0, 5001, 1, '13.5'), (2, 0, 5002, 1, '2'), (2, 0, 5001, 1, '1'), "
                   u"(3, 0, 5001, 1, '4.1'), (3, 4, 5002, 1, '4.0'), (4, 0, 5002, 1, '4')"_qs);

    const AthleteRef first{5001, rowIdOf(meeting(), 5, 1)}, second{5002, rowIdOf(meeting(), 5, 2)};
    // A rowid of 0 stands for a record not stored yet. Both refusals come before the real call, so
    // they also show that nothing was used up.
    EXPECT_EQ(combineAthletes(meeting(), {5001, 0}, second), CombineResult::FirstNotStored);
    EXPECT_EQ(combineAthletes(meeting(), first, first), CombineResult::SameAthlete);
    ASSERT_EQ(combineAthletes(meeting(), first, second), CombineResult::Combined);

    // 6003 was linked to the record that is now gone, so its link is emptied and not turned to
    // 5001.
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs, u"Naam"_qs, u"Span"_qs}),
              (QStringList{u"5|1|Jan|"_qs, u"6|3|Jan|"_qs}));
    // One row per event and round.
    EXPECT_EQ(
        test::queryRows(
            m_folder.file(u"Kvd00.mdb"_qs),
            u"SELECT Nommer || '|' || Tnom || '|' || Uvlak || '|' || Pres || '|' || CAST(ifnull(Been, 0) AS INTEGER) "
            u"FROM AtlD37 ORDER BY Tnom, Uvlak"_qs),
        (QStringList{u"5001|1|0|12.9|0"_qs, u"5001|2|0|0.0|0"_qs, u"5001|3|0|4.1|0"_qs, u"5001|3|4|4.0|0"_qs,
                     u"5001|4|0|0.0|0"_qs, u"5001|5|0|0.0|2"_qs}));
    // In event 1 the second's row was kept, so its 12.9 stays and the first's 13.5 goes. In event
    // 2 the first's row was kept, so attempt 1 stays and 2 goes. Events 3 and 4 have no attempts
    // to choose between.
    EXPECT_EQ(dump(u"AtlD31"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Vlak"_qs, u"Pres"_qs}),
              (QStringList{u"6003|1|0|9.9"_qs, u"5001|1|0|12.9"_qs, u"5001|2|0|1"_qs, u"5001|3|0|4.1"_qs,
                           u"5001|3|4|4.0"_qs, u"5001|4|0|4"_qs}));
}

TEST_F(Combining, DuplicateRowsOfEqualWeightKeepTheFirstAthletesRow)
{
    {
        test::MeetingBuilder b(meeting());
        b.athlete(5, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.athlete(5, 2, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        // 6: both drawn, in other heats and lanes; 7: neither drawn. Best performances differ in both.
        b.entry(5001, 6).entry(5001, 7).entry(5002, 6).entry(5002, 7);
    }
    meeting().exec(
        u"UPDATE AtlD37 SET Been = 1, Baan = 3, PB1 = '12.40', PB2 = 12.4 WHERE Nommer = 5001 AND Tnom = 6"_qs);
    meeting().exec(
        u"UPDATE AtlD37 SET Been = 2, Baan = 5, PB1 = '12.10', PB2 = 12.1 WHERE Nommer = 5002 AND Tnom = 6"_qs);
    meeting().exec(u"UPDATE AtlD37 SET PB1 = '4.80', PB2 = 4.8 WHERE Nommer = 5001 AND Tnom = 7"_qs);
    meeting().exec(u"UPDATE AtlD37 SET PB1 = '5.05', PB2 = 5.05 WHERE Nommer = 5002 AND Tnom = 7"_qs);

    ASSERT_EQ(combineAthletes(meeting(), {5001, rowIdOf(meeting(), 5, 1)}, {5002, rowIdOf(meeting(), 5, 2)}),
              CombineResult::Combined);
    // The first athlete's row survives whole, with its own heat, lane and best performances.
    // Nothing from the second's row is mixed in, not even the 5.05 against 4.80.
    EXPECT_EQ(test::queryRows(m_folder.file(u"Kvd00.mdb"_qs),
                              u"SELECT Nommer || '|' || Tnom || '|' || Been || '|' || Baan || '|' || PB1 || '|' || PB2 "
                              u"FROM AtlD37 ORDER BY Tnom"_qs),
              (QStringList{u"5001|6|1|3|12.40|12.4"_qs, u"5001|7|0|0|4.80|4.8"_qs}));
}

TEST_F(Combining, TwoResultsInOneEventAndRoundAreRefusedAndNothingChanges)
{
    {
        test::MeetingBuilder b(meeting());
        b.athlete(5, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        b.athlete(5, 2, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        // Event 1 could be merged and event 2 taken over; it is event 3 in round 4, with a result
        // on both sides, that refuses the whole call.
        b.entry(5001, 1).entry(5001, 3, 4, 4.1, 1);
        b.entry(5002, 1).entry(5002, 2).entry(5002, 3, 4, 0, 2); // a place alone is a result too
    }
    // Taken before the call and compared afterwards, so a merge stopped halfway would show.
    const QStringList athletes = dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs});
    const QStringList entries = dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Uvlak"_qs, u"Pres"_qs, u"Plek"_qs});

    CombineClash clash;
    EXPECT_EQ(combineAthletes(meeting(), {5001, rowIdOf(meeting(), 5, 1)}, {5002, rowIdOf(meeting(), 5, 2)}, &clash),
              CombineResult::BothHaveResults);
    // The clash names the event and round, so the caller can tell the user where the two results
    // are.
    EXPECT_EQ(clash.event, 3);
    EXPECT_EQ(clash.level, Level::Heat);
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs}), athletes);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Uvlak"_qs, u"Pres"_qs, u"Plek"_qs}), entries);
}

TEST_F(Combining, LinksAndUnlinksInAnyTeam)
{
    {
        test::MeetingBuilder b(meeting());
        b.athlete(5, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 14);
        b.athlete(5, 2, u"Johan"_qs, u"Smith"_qs, u"S"_qs, 15);
    }
    const AthleteRef first{5001, rowIdOf(meeting(), 5, 1)}, second{5002, rowIdOf(meeting(), 5, 2)};
    EXPECT_EQ(linkAthletes(meeting(), first, {5003, 0}), LinkResult::NotStored);
    // A record another program deleted is named, and neither is changed.
    const QStringList before = dump(u"AtlD30"_qs, {u"Nommer"_qs, u"Naam"_qs, u"Van"_qs, u"Span"_qs});
    // The rowid lies past the records stored here, and the absent record is tried on either side.
    // When it comes second, the first might already have been changed by then; the comparison
    // after the loop shows that no such change is left.
    for (const auto &[a, b] : {std::pair{first, AthleteRef{5003, second.rowId + 100}},
                               std::pair{AthleteRef{5003, second.rowId + 100}, second}}) {
        try {
            linkAthletes(meeting(), a, b);
            ADD_FAILURE() << "linked a record that is not there";
        } catch (const db::Error &e) {
            EXPECT_EQ(e.kind(), db::ErrorKind::RowGone);
            EXPECT_EQ(e.table(), u"AtlD30"_qs);
        }
    }
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Nommer"_qs, u"Naam"_qs, u"Van"_qs, u"Span"_qs}), before);
    ASSERT_EQ(linkAthletes(meeting(), first, second), LinkResult::Linked);
    // Linking gives the second record the first one's name: Johan Smith becomes Jan Smit. The age
    // of 15 stays, as the two are one person in different groups.
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Nommer"_qs, u"Naam"_qs, u"Van"_qs, u"Span"_qs, u"Oud"_qs}),
              (QStringList{u"1|Jan|Smit|5002|14"_qs, u"2|Jan|Smit|5001|15"_qs}));

    // The partner moved to another team: unlinking still reaches it there.
    moveAthlete(meeting(), 5002, second.rowId, 8, 1, nullptr);
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Span"_qs}), (QStringList{u"8001"_qs, u"5001"_qs}));
    // The partner is reached through the stored link, now 8001, and not through the number it had
    // when linked.
    ASSERT_EQ(unlinkAthlete(meeting(), first), UnlinkResult::Unlinked);
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Span"_qs}), (QStringList{u""_qs, u""_qs}));
    EXPECT_EQ(unlinkAthlete(meeting(), {5009, 0}), UnlinkResult::NotStored);
}

TEST_F(Combining, UnlinkLeavesAPartnerLinkedToSomeoneElse)
{
    {
        test::MeetingBuilder b(meeting());
        b.athlete(5, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 14);
        b.athlete(5, 2, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 15);
    }
    meeting().exec(u"UPDATE AtlD30 SET Span = '5002' WHERE Nommer = 1"_qs);
    meeting().exec(u"UPDATE AtlD30 SET Span = '7001' WHERE Nommer = 2"_qs);
    // 5001 names 5002, but 5002 names 7001. Emptying both would break a link that belongs to
    // someone else, so only the first is cleared.
    unlinkAthlete(meeting(), {5001, rowIdOf(meeting(), 5, 1)});
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Span"_qs}), (QStringList{u""_qs, u"7001"_qs}));
}

using CombinedEvent = EntriesTest;

TEST_F(CombinedEvent, EntersTheMatchingItemsAndKeepsResults)
{
    addType(70, u"Vyfkamp 100m"_qs, u"Pentathlon 100m"_qs);
    addType(71, u"Vyfkamp Ver"_qs, u"Pentathlon LJ"_qs);
    addDefinition(101, 70, u"S"_qs, 14);
    addDefinition(102, 71, u"S"_qs, 14);
    addDefinition(103, 70, u"M"_qs, 14);
    addDefinition(104, 70, u"S"_qs, 33);
    {
        test::MeetingBuilder b(meeting());
        // For a boy of 14 the items 1, 2 and 4 match. Item 3 is for M, 5 for another age, 6 is in
        // round 5, and 7 is an event outside the combined ones.
        b.item(1, 101, 7).item(2, 102, 7).item(3, 103, 7).item(4, 101, 8).item(5, 104, 7).item(6, 101, 5).item(7, 1, 0);
        b.athlete(5, 12, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 14);
        // Event 1 has no performance and goes. Event 2 with 11.9 stays although it is not part of
        // the combined event, and 102 with 5.1 stays and is not entered twice.
        b.entry(5012, 1).entry(5012, 2, 0, 11.9).entry(5012, 102, 7, 5.1);
    }
    meeting().exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak) VALUES (5012, 3, 0)"_qs); // Null: no result either
    load();
    AthleteGridRow row{athleteCells(loadTeamAthletes(meeting(), 5)[0], Language::Afrikaans)};
    // Changed in the grid row but not in the file, to show further down that entering also saves
    // the athlete's record.
    row.cells[ColId] = u"0501015800081"_qs;
    enterCombinedEvent(meeting(), m_data, row, Language::Afrikaans);
    const QStringList fields{u"Nommer"_qs, u"Tnom"_qs, u"Uvlak"_qs, u"Pres"_qs, u"Rk"_qs};
    const QStringList once = dump(u"AtlD37"_qs, fields);
    EXPECT_EQ(
        once,
        (QStringList{u"5012|2|0|11.9|"_qs, u"5012|102|7|5.1|"_qs, u"5012|101|7|0.0| "_qs, u"5012|101|8|0.0| "_qs}));
    // The first two rows are the kept ones, so mid(2) leaves the new entries, which start with
    // zero as best performance.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"PB1"_qs, u"PB2"_qs}).mid(2), (QStringList{u"0|0.0"_qs, u"0|0.0"_qs}));
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"ID"_qs}), QStringList{u"0501015800081"_qs});

    // Again: the rows without a performance go and come back; nothing doubles.
    enterCombinedEvent(meeting(), m_data, row, Language::Afrikaans);
    EXPECT_EQ(dump(u"AtlD37"_qs, fields).size(), once.size());

    // A new athlete's record is added once, numbered from the file, and handed back for the next save.
    AthleteGridRow fresh{{u"Anna"_qs, u"Smit"_qs, u"D"_qs, u"14"_qs, QString(), u"5"_qs, u"1"_qs, u"-1"_qs, QString()}};
    const SavedAthlete saved = enterCombinedEvent(meeting(), m_data, fresh, Language::Afrikaans);
    EXPECT_GT(saved.rowId, 0);
    EXPECT_EQ(saved.running, 13);
    EXPECT_EQ(dump(u"AtlD37"_qs, fields).filter(u"5013|"_qs), QStringList{u"5013|103|7|0.0| "_qs});
}
