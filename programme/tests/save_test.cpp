/*
 * Checks the way of a programme from the text cells of the editor's grid to the table AtlD40.
 * checkProgramme converts the rows and sorts the problems into lists of row numbers counted from
 * 1, and canSave tells whether the result may be written. writeProgramme then replaces the whole
 * table with the converted rows, so it must be called only after a check that can be saved. The
 * later tests use a real meeting database to show that saving is repeatable and that a failed
 * write changes nothing.
 */
#include "programme/tests/fixture.h"

#include "common/core/levels.h"
#include "programme/domain/programmesave.h"

namespace dovrin::programme::testing {
namespace {

using L = Language;

// Places the cells by column name through kProgCols, so the tests do not depend on column
// positions. All arguments are strings, so two in the wrong order still compile.
ProgrammeGridRow gridRow(const QString &no, const QString &sub, const QString &time, const QString &level,
                         const QString &where, const QString &tabVerw, const QString &invoer, const QString &he,
                         const QString &wind, const QString &day)
{
    return cellRow(kProgCols,
                   {{ColNo, no},
                    {ColSub, sub},
                    {ColTime, time},
                    {ColLevel, level},
                    {ColWhere, where},
                    {ColTabVerw, tabVerw},
                    {ColInvoer, invoer},
                    {ColHE, he},
                    {ColWind, wind},
                    {ColDay, day}});
}

TEST(ProgrammeSave, ConvertsEveryCell)
{
    struct Case {
        ProgrammeGridRow row;
        // Initialised in the order event reference, level, number, time, site, sub, Invoer, HE,
        // wind, day; the site is three characters wide and the sub one.
        ProgrammeRow stored;
    };
    const Case cases[] = {
        // An event entered in the editor: blank Invoer, "E", Wind 0; empty sub and site are padded.
        {gridRow(u" 7"_qs, u""_qs, u"08:30"_qs, u"Finaal"_qs, u""_qs, u"3"_qs, u" "_qs, u"E"_qs, u"0"_qs, u"2"_qs),
         {3, 0, 7, u"08:30"_qs, u"   "_qs, u" "_qs, u" "_qs, u"E"_qs, 0, 2}},
        // A stored event keeps "X" and "H"; a long sub and site are cut; zero number and empty time.
        {gridRow(u"0"_qs, u"ab"_qs, u""_qs, u"Uitdun"_qs, u"ABCD"_qs, u"12"_qs, u"X"_qs, u"H"_qs, u"1.5"_qs, u"1"_qs),
         {12, 4, 1, u"00:00"_qs, u"ABC"_qs, u"a"_qs, u"X"_qs, u"H"_qs, 1.5, 1}},
        // "h" is not "H"; an empty number is 1; site "A" padded; an empty day is day 1; an English level text.
        {gridRow(u""_qs, u"b"_qs, u"10:00"_qs, u"Heat"_qs, u"A"_qs, u"5"_qs, u""_qs, u"h"_qs, u""_qs, u""_qs),
         {5, 4, 1, u"10:00"_qs, u"A  "_qs, u"b"_qs, u""_qs, u"E"_qs, 0, 1}},
        // Day 0 is shown in no day list: it is day 1 too.
        {gridRow(u"9"_qs, u""_qs, u"11:15"_qs, u"Finaal"_qs, u""_qs, u"4"_qs, u""_qs, u"E"_qs, u"-0.5"_qs, u"0"_qs),
         {4, 0, 9, u"11:15"_qs, u"   "_qs, u" "_qs, u""_qs, u"E"_qs, -0.5, 1}},
    };
    for (const Case &c : cases) {
        // Each case is checked alone, so the rule against equal numbers cannot mix one case with
        // another.
        const ProgrammeSaveCheck check = checkProgramme({c.row}, L::Afrikaans);
        ASSERT_EQ(check.rows.size(), 1u) << c.row.join(u'|').toStdString();
        EXPECT_EQ(check.rows[0], c.stored) << c.row.join(u'|').toStdString();
    }
}

TEST(ProgrammeSave, RefusesNumbersThatAreNoneAndPairsStoredTwice)
{
    // Varies only the cells that identify a row, number, sub and day; the rest is valid, so a
    // refusal can come only from these three.
    const auto row = [](const QString &no, const QString &sub, const QString &day = u"1"_qs) {
        return gridRow(no, sub, u"08:00"_qs, u"Finaal"_qs, u""_qs, u"1"_qs, u" "_qs, u"E"_qs, u"0"_qs, day);
    };
    // Rows 1 and 4 are both stored as 5 with a blank sub on day 1, rows 3 and 6 as 1 "A" (an empty
    // number is 1); 2 "A" and 2 "B" differ, and so does 5 on day 2. Row 7 is a time typed into the
    // number, row 11 a fraction (never stored as 3).
    const ProgrammeSaveCheck check = checkProgramme(
        {row(u"5"_qs, u""_qs), row(u"2"_qs, u"A"_qs), row(u""_qs, u"A"_qs), row(u" 5"_qs, u" "_qs),
         row(u"2"_qs, u"B"_qs), row(u"1"_qs, u"A"_qs), row(u"08:15"_qs, u""_qs), row(u"32768"_qs, u""_qs),
         row(u"-1"_qs, u""_qs), row(u"5"_qs, u""_qs, u"2"_qs), row(u"3.5"_qs, u""_qs)},
        L::Afrikaans);
    // Rows are compared as they would be stored, not as typed: " 5" with a space and "5" with an
    // empty sub are one and the same. Each group lists the rows that collide.
    EXPECT_EQ(check.sameNumber, (std::vector<std::vector<int>>{{1, 4}, {3, 6}}));
    // Row 8 is one above the largest accepted number, 32767, and row 9 is negative. A zero is not
    // refused but stored as 1, as the conversion test shows.
    EXPECT_EQ(check.badNumber, (std::vector<int>{7, 8, 9, 11}));
    EXPECT_FALSE(check.canSave());
    EXPECT_TRUE(checkProgramme({row(u"5"_qs, u""_qs), row(u"5"_qs, u"A"_qs), row(u"32767"_qs, u""_qs)}, L::Afrikaans)
                    .canSave());
}

TEST(ProgrammeSave, ReportsRowsItCannotStore)
{
    const ProgrammeRows rows = {
        gridRow(u"1"_qs, u""_qs, u""_qs, u"Finaal"_qs, u""_qs, u""_qs, u""_qs, u"E"_qs, u"0"_qs, u"1"_qs),
        gridRow(u"2"_qs, u""_qs, u""_qs, u"Finaal"_qs, u""_qs, u"x"_qs, u""_qs, u"E"_qs, u"0"_qs, u"1"_qs),
        gridRow(u"3"_qs, u""_qs, u""_qs, u"Finale"_qs, u""_qs, u"4"_qs, u""_qs, u"E"_qs, u"0"_qs, u"1"_qs),
        gridRow(u"4"_qs, u""_qs, u""_qs, u"Tienkamp"_qs, u""_qs, u"4"_qs, u""_qs, u"E"_qs, u"0"_qs, u"1"_qs),
    };
    const ProgrammeSaveCheck check = checkProgramme(rows, L::English);
    // An event reference that is not a number, such as "x", counts as missing just like an empty
    // one.
    EXPECT_EQ(check.withoutEvent, (std::vector<int>{1, 2}));
    EXPECT_EQ(check.unknownLevel, (std::vector<int>{3}));
    EXPECT_FALSE(check.canSave());
    // Only rows that convert reach check.rows, so its indexes do not match grid rows once
    // something is refused. The one left is row 4, whose Afrikaans level text is understood
    // although the language is English.
    ASSERT_EQ(check.rows.size(), 1u);
    EXPECT_EQ(check.rows[0].UFvlak, 10);
}

TEST(ProgrammeSave, RefusesATimeThatIsNoTimeOfDay)
{
    // Pairs of typed and stored text. An hour of one digit is kept as typed and not padded; a cell
    // with no digits, with or without its colon, becomes midnight.
    const std::pair<const char16_t *, const char16_t *> accepted[] = {
        {u"08:30", u"08:30"}, {u"9:05", u"9:05"}, {u"23:59", u"23:59"}, {u"00:00", u"00:00"},
        {u"", u"00:00"},      {u":", u"00:00"},   {u"  :  ", u"00:00"}};
    for (const auto &[typed, stored] : accepted) {
        const ProgrammeSaveCheck check =
            checkProgramme({gridRow(u"1"_qs, u""_qs, QString::fromUtf16(typed), u"Finaal"_qs, u""_qs, u"3"_qs, u""_qs,
                                    u"E"_qs, u"0"_qs, u"1"_qs)},
                           L::Afrikaans);
        ASSERT_TRUE(check.canSave()) << QString::fromUtf16(typed).toStdString();
        EXPECT_EQ(check.rows[0].Tyd, QString::fromUtf16(stored));
    }
    ProgrammeRows rows;
    // Covers values past the end of the day, minutes of one digit, a missing colon, seconds, a
    // sign and text that is no time at all.
    for (const char16_t *typed : {u"99:99", u"%s%n%x", u"24:00", u"12:60", u"9:5", u"0830", u"12:30:00", u"-1:00"})
        rows.push_back(gridRow(u"1"_qs, u""_qs, QString::fromUtf16(typed), u"Finaal"_qs, u""_qs, u"3"_qs, u""_qs,
                               u"E"_qs, u"0"_qs, u"1"_qs));
    // A valid row in second place proves that the reported numbers are grid positions: 2 is
    // skipped and the later bad rows count on from 3.
    rows.insert(
        rows.begin() + 1,
        gridRow(u"2"_qs, u""_qs, u"10:00"_qs, u"Finaal"_qs, u""_qs, u"3"_qs, u""_qs, u"E"_qs, u"0"_qs, u"1"_qs));
    const ProgrammeSaveCheck check = checkProgramme(rows, L::Afrikaans);
    EXPECT_FALSE(check.canSave());
    EXPECT_EQ(check.badTime, (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9}));
}

class ProgrammeWrite : public ProgrammeTest { };

TEST_F(ProgrammeWrite, SavingReloadingAndSavingAgainGivesTheSameTable)
{
    test::MeetingBuilder(meeting())
        .item(1, 1, storedLevel(Level::Final), u"08:00"_qs, 1)
        .item(2, 5, storedLevel(Level::Heat), u"08:30"_qs, 1)
        .item(3, 3, storedLevel(Level::Final), u"09:00"_qs, 2)
        .commit();
    // Gives one event values other than the defaults, so a column lost on the way through the grid
    // would show. The site 'B' is shorter than its stored width and gets padded by the first save,
    // which is why the comparison starts from the table after that save and not from the original.
    meeting().exec(u"UPDATE AtlD40 SET Punt = 'B', Sub = 'a', Invoer = 'X', HE = 'H', Wind = 1.5 WHERE Nommer = 2"_qs);
    ProgrammeRows grid = loadProgrammeGrid(meeting(), load().catalogue(), L::Afrikaans);
    // An event added in the editor, as the editor fills its row.
    ProgrammeGridRow added =
        gridRow(u"4"_qs, u""_qs, u"10:00"_qs, u"Finaal"_qs, u"C"_qs, u"4"_qs, u" "_qs, u"E"_qs, u"0"_qs, u"2"_qs);
    grid.push_back(added);
    const auto save = [this](const ProgrammeRows &rows) {
        const ProgrammeSaveCheck check = checkProgramme(rows, L::Afrikaans);
        // ASSERT_TRUE leaves only the lambda, which must therefore return void: a refused check
        // skips the write, but the test body carries on to its comparisons.
        ASSERT_TRUE(check.canSave());
        writeProgramme(meeting(), check.rows);
    };
    // With rowid in the list, the second save must also give every row the same id again, not just
    // the same contents.
    const QStringList fields = {u"rowid"_qs, u"TabVerw"_qs, u"UFvlak"_qs, u"Nommer"_qs, u"Sub"_qs,   u"Tyd"_qs,
                                u"HE"_qs,    u"Invoer"_qs,  u"Punt"_qs,   u"Wind"_qs,   u"Draws"_qs, u"Tracks"_qs};
    save(grid);
    const QStringList first = dump(u"AtlD40"_qs, fields);
    EXPECT_TRUE(first.last().contains(u"|4| |10:00|E| |C  |"_qs)) << first.last().toStdString();
    save(loadProgrammeGrid(meeting(), load().catalogue(), L::Afrikaans));
    EXPECT_EQ(dump(u"AtlD40"_qs, fields), first);
}

TEST_F(ProgrammeWrite, ReplacesTheTableInGridOrderAndTwiceGivesTheSame)
{
    test::MeetingBuilder(meeting()).item(1, 1).item(2, 2).item(3, 3).commit();
    // Tracks is no part of ProgrammeRow. Setting it first shows that old rows are really replaced:
    // afterwards it is null, not 4.
    meeting().exec(u"UPDATE AtlD40 SET Tracks = 4"_qs);
    const std::vector<ProgrammeRow> rows = {{6, 0, 6, u"09:00"_qs, u"   "_qs, u" "_qs, u" "_qs, u"E"_qs, 0, 1},
                                            {5, 4, 5, u"08:00"_qs, u"A  "_qs, u"a"_qs, u"X"_qs, u"H"_qs, 2, 2}};
    writeProgramme(meeting(), rows);
    const QStringList fields = {u"TabVerw"_qs, u"UFvlak"_qs, u"Nommer"_qs, u"Sub"_qs,   u"Tyd"_qs,   u"HE"_qs,
                                u"Invoer"_qs,  u"Punt"_qs,   u"Wind"_qs,   u"Draws"_qs, u"Tracks"_qs};
    // Event 6 stays ahead of event 5 although its number and time are later, because rows are
    // stored in the order given. The day ends up in the column Draws.
    const QStringList expected = {u"6|0|6| |09:00|E| |   |0.0|1|<null>"_qs, u"5|4|5|a|08:00|H|X|A  |2.0|2|<null>"_qs};
    EXPECT_EQ(dump(u"AtlD40"_qs, fields), expected);
    writeProgramme(meeting(), rows);
    EXPECT_EQ(dump(u"AtlD40"_qs, fields), expected);
    // The second write replaces the first; had it appended, there would be four rows.
    EXPECT_EQ(storedProgrammeCount(meeting()), 2);
}

TEST_F(ProgrammeWrite, AFailedWriteLeavesTheTableAsItWas)
{
    test::MeetingBuilder(meeting()).item(1, 1).item(2, 2).commit();
    const QStringList before = dump(u"AtlD40"_qs, {u"Nommer"_qs, u"TabVerw"_qs});
    // A trigger that refuses the second new row stands in for a failing disk.
    meeting().exec(u"CREATE TRIGGER refuse BEFORE INSERT ON AtlD40 WHEN NEW.Nommer = 9 "
                   "BEGIN SELECT RAISE(ABORT, 'refused'); END"_qs);
    meeting().forgetLayout();
    // Number 8 passes the trigger and 9 is refused, so the write breaks off halfway.
    const std::vector<ProgrammeRow> rows = {{6, 0, 8, u"09:00"_qs, u"   "_qs, u" "_qs, u" "_qs, u"E"_qs, 0, 1},
                                            {5, 0, 9, u"08:00"_qs, u"   "_qs, u" "_qs, u" "_qs, u"E"_qs, 0, 1}};
    EXPECT_THROW(writeProgramme(meeting(), rows), db::Error);
    // In SQLite, ABORT undoes only the statement that failed. The old rows come back, and number 8
    // vanishes, only if writeProgramme runs the removal and all inserts in one transaction and
    // rolls it back.
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Nommer"_qs, u"TabVerw"_qs}), before);
}

} // namespace
} // namespace dovrin::programme::testing
