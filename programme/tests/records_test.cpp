/*
 * Exercises the lists of record sets and the records in them against a meeting database that each
 * fixture test fills through MeetingBuilder. The tests load grid rows, edit a copy and save, then
 * read the raw tables AtlD61 and AtlD60 back with dump as text joined by bars. Saving records
 * takes both the rows as shown and the rows as edited, so the order is always load, copy, edit,
 * save. Several tests change the table directly between load and save to stand for another program
 * writing at the same time.
 */
#include "programme/tests/fixture.h"

#include "programme/domain/recordsets.h"
#include "programme/domain/records.h"

namespace dovrin::programme::testing {
namespace {

using L = Language;

class RecordSets : public ProgrammeTest { };

// The next reference is one above the highest in use, not the first gap: an empty table gives 0,
// while 0, 5 and 1 give 6. The list comes back ordered by reference, so "C" with reference 1 is at
// index 1 although it was added last.
TEST_F(RecordSets, NewSetsTakeTheNextReference)
{
    EXPECT_EQ(newRecordSet(meeting(), L::Afrikaans), 0);
    meeting().exec(u"DELETE FROM AtlD61"_qs);
    test::MeetingBuilder(meeting())
        .recordSet(0, u"A"_qs, u"a"_qs)
        .recordSet(5, u"B"_qs, u"b"_qs)
        .recordSet(1, u"C"_qs, u"c"_qs)
        .commit();
    EXPECT_EQ(newRecordSet(meeting(), L::English), 6);
    const auto rows = fillRecordSetList(meeting());
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].Naam, u"C"_qs);
    EXPECT_EQ(rows[3].Naam, u"(New)"_qs);
    EXPECT_EQ(rows[3].Simb, u"R"_qs);
    EXPECT_FALSE(rows[3].active);
    EXPECT_EQ(toggledActiveMark(u"A"_qs), QString());
    EXPECT_EQ(toggledActiveMark(QString()), u"A"_qs);
    // Toggling looks for the exact mark "A"; other text, even one that marksActive accepts, turns
    // into "A".
    EXPECT_EQ(toggledActiveMark(u"x"_qs), u"A"_qs);
    // An inactive set is shown as one space, and marksActive has to read that space as inactive,
    // or an untouched row would become active on saving.
    EXPECT_EQ(activeMark(rows[3]), u" "_qs);
    EXPECT_FALSE(marksActive(u" "_qs));
}

TEST_F(RecordSets, SaveRewritesSetsAndDropsOnlyTheRemovedSetsRecords)
{
    test::MeetingBuilder(meeting())
        .recordSet(0, u"Skool"_qs, u"S"_qs)
        .recordSet(1, u"Streek"_qs, u"R"_qs, false)
        .recordSet(2, u"Land"_qs, u"L"_qs)
        .record(0, 1, 12.1, u"Jan"_qs)
        .record(1, 1, 11.9, u"Piet"_qs)
        .record(2, 1, 10.5, u"Sarel"_qs)
        .commit();
    auto rows = fillRecordSetList(meeting());
    rows[1].active = marksActive(u"x"_qs); // any mark counts as active
    rows[2].Naam = u"Nasionaal"_qs;
    rows.erase(rows.begin()); // the first set can be removed like any other
    // The last argument lists the removed references. Only records of set 0 go, so Jan disappears
    // while Piet and Sarel keep their references 1 and 2; sets are not renumbered when an earlier
    // one is removed.
    saveRecordSets(meeting(), rows, {0});
    EXPECT_EQ(dump(u"AtlD61"_qs, {u"Verw"_qs, u"Naam"_qs, u"Simb"_qs, u"Aktief"_qs}),
              (QStringList{u"1|Streek|R|1"_qs, u"2|Nasionaal|L|1"_qs}));
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Verw"_qs, u"Naam"_qs}), (QStringList{u"1|Piet"_qs, u"2|Sarel"_qs}));
    // A removed reference that is listed again keeps its records; an empty list empties the table.
    saveRecordSets(meeting(), rows, {1});
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Verw"_qs}).size(), 2);
    saveRecordSets(meeting(), {}, {});
    EXPECT_TRUE(dump(u"AtlD61"_qs, {u"Verw"_qs}).isEmpty());
}

// Finds a row by its event key, since the position depends on catalogue order. The result refers
// into the vector, so edits through it change the grid, and it is valid only until rows are added
// or removed. A missing event throws, which fails the test instead of editing a wrong row.
RecordGridRow &at(std::vector<RecordGridRow> &rows, int tnom)
{
    for (auto &r : rows)
        if (r.Tnom == tnom)
            return r;
    throw std::runtime_error("no row");
}

class Records : public ProgrammeTest {
protected:
    Records()
    {
        // Both age limits are 12, the same range and date that show passes on. A row without a
        // record takes this date, which is how the tests tell new records from the builder's
        // 01/03/2020.
        meeting().exec(u"UPDATE AtlD00 SET MinGrens = 12, MaxGrens = 12, Datum = '15/03/2024'"_qs);
        test::MeetingBuilder(meeting())
            .recordSet(3, u"Skool"_qs, u"S"_qs)
            .recordSet(4, u"Streek"_qs, u"R"_qs)
            .item(9, 2)
            .commit();
    }
    std::vector<RecordGridRow> show(int verw)
    {
        return showRecordSet(meeting(), catalogue(), verw, 12, 12, u"15/03/2024"_qs);
    }
};

TEST_F(Records, ASetListsEveryEventOfTheAgeRange)
{
    // Neither definition may add a row: the count of six below is three events for each gender at
    // age 12.
    addDefinition(40, 99, u"S"_qs, 12, 1); // type unknown: not listed
    addDefinition(41, 1, u"S"_qs, 14, 1); // outside the ages
    test::MeetingBuilder(meeting()).record(3, 2, 125.5, u"Jan"_qs).record(4, 2, 130, u"Piet"_qs).commit();
    auto rows = show(3);
    ASSERT_EQ(rows.size(), 6u); // girls, then boys of 12 (catalogue order): 100m, 800m, long jump
    EXPECT_EQ(rows[0].Tnom, 4);
    EXPECT_EQ(rows[3].Tnom, 1);
    // A row id of -1 marks an event that has no record in this set yet.
    EXPECT_EQ(rows[0].rowId, -1);
    EXPECT_EQ(rows[0].Datum, u"15/03/2024"_qs);
    EXPECT_EQ(at(rows, 2).item, u"800m"_qs);
    EXPECT_EQ(at(rows, 2).Naam, u"Jan"_qs);
    // 125.5 seconds is 2 x 60 + 5.5, shown with two-digit seconds and two decimals. Piet's 130 for
    // the same event belongs to set 4 and must not appear here.
    EXPECT_EQ(at(rows, 2).recordText, u" 2:05.50"_qs);
    EXPECT_EQ(at(rows, 2).Datum, u"01/03/2020"_qs);
    EXPECT_EQ(at(rows, 2).programmeNumber, 9);
    EXPECT_EQ(at(rows, 3).item, u"Long Jump"_qs);
    EXPECT_EQ(genderAgeText(rows[0].SM, rows[0].Oud, L::English), u"G - 12"_qs);
}

TEST(RecordTexts, GridBoxAndGenderAge)
{
    // The grid text splits off hours: 3723.5 = 3600 + 2 x 60 + 3.5. The event kind decides whether
    // a value is split at all, so 65.3 stays 65.30 for jumps and sprints.
    EXPECT_EQ(recordGridText(3723.5, EventKind::Distance), u" 1:02:03.50"_qs);
    EXPECT_EQ(recordGridText(83.45, EventKind::Steeplechase), u" 1:23.45"_qs);
    EXPECT_EQ(recordGridText(9.5, EventKind::Distance), u"9.50"_qs);
    EXPECT_EQ(recordGridText(65.3, EventKind::Jumps), u"65.30"_qs);
    EXPECT_EQ(recordGridText(65.3, EventKind::Sprint), u"65.30"_qs);
    EXPECT_EQ(recordBoxText(125.5, EventKind::Distance), u"2:5.5"_qs);
    // The box text has no hours and pads nothing: 62 x 60 + 3.5 gives 62:3.5.
    EXPECT_EQ(recordBoxText(3723.5, EventKind::Distance), u"62:3.5"_qs);
    EXPECT_EQ(recordBoxText(58.3, EventKind::Distance), u"58.3"_qs);
    EXPECT_EQ(recordBoxText(65.3, EventKind::Jumps), u"65.3"_qs);
    // Age 25 is written as a word without a number. Other ages get a letter and the age, and the
    // letter changes between 18 and 19.
    EXPECT_EQ(genderAgeText(u"S"_qs, 25, L::Afrikaans), u"Manlik"_qs);
    EXPECT_EQ(genderAgeText(u"M"_qs, 25, L::English), u"Women"_qs);
    EXPECT_EQ(genderAgeText(u"M"_qs, 30, L::Afrikaans), u"V - 30"_qs);
    EXPECT_EQ(genderAgeText(u"S"_qs, 19, L::English), u"M - 19"_qs);
    EXPECT_EQ(genderAgeText(u"S"_qs, 18, L::Afrikaans), u"S - 18"_qs);
}

TEST_F(Records, SaveAddsChangesAndDeletesByIdentity)
{
    // Two records of the set for one event: the grid shows and edits the first only.
    test::MeetingBuilder(meeting())
        .record(3, 1, 12.5, u"Eerste"_qs)
        .record(3, 1, 12.9, u"Tweede"_qs)
        .record(3, 3, 5.1, u"Spring"_qs)
        .record(4, 3, 5.9, u"Ander stel"_qs)
        .commit();
    // The untouched copy is what saveSetRecords compares the edited rows with, so it must stay as
    // loaded.
    const auto shown = show(3);
    auto rows = shown;
    ASSERT_EQ(rows.size(), 6u);
    at(rows, 1).recordText.clear(); // 100m: deletes "Eerste", not "Tweede"
    at(rows, 2).recordText = u"1:23.45"_qs; // 800m: a new record
    at(rows, 2).Naam = u"Nuut"_qs;
    at(rows, 3).recordText = u"5,60"_qs; // long jump: changes "Spring"
    at(rows, 5).Naam = u"Sonder rekord"_qs; // a name without a record is not written
    EXPECT_TRUE(saveSetRecords(meeting(), shown, rows).saved);
    // Changed records are updated in place and keep their old date, while the new one comes last
    // with the grid's date. "5,60" is read with a decimal comma as 5.6, and 1:23.45 becomes 60 +
    // 23.45 = 83.45.
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Verw"_qs, u"Tnom"_qs, u"Rek"_qs, u"Naam"_qs, u"Datum"_qs}),
              (QStringList{u"3|1|12.9|Tweede|01/03/2020"_qs, u"3|3|5.6|Spring|01/03/2020"_qs,
                           u"4|3|5.9|Ander stel|01/03/2020"_qs, u"3|2|83.45|Nuut|15/03/2024"_qs}));
    auto again = show(3);
    EXPECT_EQ(at(again, 2).recordText, u" 1:23.45"_qs);
}

TEST_F(Records, UnreadableTextRefusesTheWholeSave)
{
    test::MeetingBuilder(meeting()).record(3, 1, 12.5, u"Jan"_qs).commit();
    const auto shown = show(3);
    auto rows = shown;
    at(rows, 1).recordText.clear();
    rows[1].recordText = u"2 min"_qs;
    // Row numbers in the result count from 1, so index 1 is reported as 2.
    EXPECT_EQ(checkSetRecords(rows), (std::vector<int>{2}));
    EXPECT_THROW(saveSetRecords(meeting(), shown, rows), db::Error);
    // The cleared record would have been deleted by a valid save; that Jan is still there shows
    // that nothing is written when one row is unreadable.
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Naam"_qs}), (QStringList{u"Jan"_qs}));
}

TEST_F(Records, ChangesOfAnotherProgramAreNotOverwrittenUnasked)
{
    test::MeetingBuilder(meeting()).record(3, 1, 12.345, u"Jan"_qs).record(3, 3, 5.1, u"Spring"_qs).commit();
    const auto shown = show(3);
    auto rows = shown;
    at(rows, 1).Naam = u"Johan"_qs;
    at(rows, 3).Plek = u"Stadion"_qs;
    meeting().exec(u"UPDATE AtlD60 SET Naam = 'Jan Uys' WHERE Tnom = 1"_qs); // another program
    // By default a conflict in one row holds back the whole save, so even the harmless change of
    // Plek in the other row is not written.
    const SetRecordsSave first = saveSetRecords(meeting(), shown, rows);
    EXPECT_FALSE(first.saved);
    ASSERT_EQ(first.conflictRows.size(), 1u);
    EXPECT_EQ(rows[size_t(first.conflictRows[0] - 1)].Tnom, 1);
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Naam"_qs, u"Plek"_qs}), (QStringList{u"Jan Uys|"_qs, u"Spring|"_qs}));
    EXPECT_TRUE(saveSetRecords(meeting(), shown, rows, db::OnConflict::KeepTheirs).saved);
    // Their name stays; the untouched record keeps its stored value, not the rounded "12.35".
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Naam"_qs, u"Plek"_qs, u"Rek"_qs}),
              (QStringList{u"Jan Uys||12.345"_qs, u"Spring|Stadion|5.1"_qs}));
}

TEST_F(Records, RecordBoxReadsTheChosenSetAndStoresIntoTheFoundRow)
{
    test::MeetingBuilder(meeting()).record(3, 2, 125.5, u"Jan"_qs).record(4, 2, 130, u"Piet"_qs).commit();
    // An event without a record in the chosen set gives an empty result, not a blank row.
    EXPECT_FALSE(readEventRecord(meeting(), 3, 1));
    auto found = readEventRecord(meeting(), 4, 2);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->Naam, u"Piet"_qs);
    RecordRow ours = *found;
    ours.Naam = u"Pieter"_qs;
    ours.Rek = 129.5;
    // Both sets hold a record for event 2; only the row that was read, in set 4, may change.
    EXPECT_EQ(storeEventRecord(meeting(), *found, ours).status, db::RowSave::Status::Saved);
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Verw"_qs, u"Rek"_qs, u"Naam"_qs, u"Jaar"_qs}),
              (QStringList{u"3|125.5|Jan|2020"_qs, u"4|129.5|Pieter|2020"_qs}));
    // Another program changed the name meanwhile: nothing is written until the user chooses.
    meeting().exec(u"UPDATE AtlD60 SET Naam = 'Piet Uys' WHERE Verw = 4"_qs);
    const RecordRow loaded = ours;
    ours.Naam = u"P. Botha"_qs;
    ours.Jaar = u"2021"_qs;
    // Three versions meet here: loaded has "Pieter", the table "Piet Uys" and ours "P. Botha".
    // Naam changed on both sides and conflicts, while Jaar changed only on ours, so KeepTheirs
    // still stores 2021.
    EXPECT_EQ(storeEventRecord(meeting(), loaded, ours).status, db::RowSave::Status::Conflicts);
    EXPECT_EQ(storeEventRecord(meeting(), loaded, ours, db::OnConflict::KeepTheirs).status, db::RowSave::Status::Saved);
    EXPECT_EQ(dump(u"AtlD60"_qs, {u"Naam"_qs, u"Jaar"_qs})[1], u"Piet Uys|2021"_qs);
    meeting().exec(u"DELETE FROM AtlD60 WHERE Verw = 4"_qs);
    EXPECT_EQ(storeEventRecord(meeting(), loaded, ours).status, db::RowSave::Status::RowGone);
}

} // namespace
} // namespace dovrin::programme::testing
