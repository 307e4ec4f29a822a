/*
 * Checks the grid side of the programme: level and age texts, renumbering, moving and sorting of
 * rows, and the building of rows, item lists and settings from a meeting. The plain tests work on
 * rows held in memory, and numbers() folds a result into number-plus-sub texts, so that one
 * comparison covers both order and numbering. The GridData tests write to the meeting first and
 * call load() afterwards, because the catalogue and settings they pass on come from m_data. A
 * change to the stored data after load() would need another load() to be seen there.
 */
#include "programme/tests/fixture.h"

#include "common/core/levels.h"
#include "programme/domain/programmegrid.h"

namespace dovrin::programme::testing {
namespace {

using L = Language;

// Fills number, sub and day alone; a test that depends on another column must set it itself, as
// make() does in DisplayOrders.
ProgrammeGridRow row(const QString &no, const QString &sub, const QString &day = u"1"_qs)
{
    return cellRow(kProgCols, {{ColNo, no}, {ColSub, sub}, {ColDay, day}});
}

// The sub is trimmed because a row without one may hold an empty text or a single blank: number 4
// with sub " " reads as "4", the same as with "".
QStringList numbers(const ProgrammeRows &rows)
{
    QStringList out;
    for (const auto &r : rows)
        out << r[ColNo] + r[ColSub].trimmed();
    return out;
}

// Every row takes the default day 1 of row(), so the rows differ in number and sub alone.
ProgrammeRows rowsOf(std::initializer_list<std::pair<const char *, const char *>> cells)
{
    ProgrammeRows rows;
    for (const auto &[no, sub] : cells)
        rows.push_back(row(QString::fromLatin1(no), QString::fromLatin1(sub)));
    return rows;
}

TEST(ProgrammeGrid, LevelTextsPerLanguage)
{
    EXPECT_EQ(levelNames(L::Afrikaans).size(), 11);
    EXPECT_EQ(levelName(Level::Heat, L::Afrikaans), u"Uitdun"_qs);
    EXPECT_EQ(levelName(Level::Heat, L::English), u"Heat"_qs);
    EXPECT_EQ(levelName(Level::Final, L::English), u"Final"_qs);
    EXPECT_EQ(levelName(Level::QuarterFinal, L::English), u"Quarter-Final"_qs);
    EXPECT_EQ(levelName(Level::Decathlon, L::English), u"Decathlon"_qs);
    // Levels count from 0, so with eleven names 11 is the first value past the list; its name is
    // empty.
    EXPECT_EQ(levelName(levelOf(11), L::English), QString());
}

TEST(ProgrammeGrid, AgeListDecodesMastersCodes)
{
    // Codes up to 25 stand for themselves, so 6 to 25 fill the indexes 0 to 19. Above that each
    // code adds five years: 26, 27 and 28 become 30, 35 and 40.
    const QStringList ages = ageList(6, 28);
    EXPECT_EQ(ages.first(), u" 6"_qs);
    EXPECT_EQ(ages.mid(19), (QStringList{u" 25"_qs, u" 30"_qs, u" 35"_qs, u" 40"_qs}));
    EXPECT_TRUE(ageList(10, 9).isEmpty());
}

TEST(ProgrammeGrid, RenumberAllKeepingSubs)
{
    // Rows with the same number and a sub stay one event: both 3s become 2, the 4 with a blank sub
    // becomes 3 and the 7 becomes 4.
    auto rows = rowsOf({{"1", ""}, {"3", "a"}, {"3", "b"}, {"4", " "}, {"7", ""}});
    renumberEvents(rows, {});
    EXPECT_EQ(numbers(rows), (QStringList{u"1"_qs, u"2a"_qs, u"2b"_qs, u"3"_qs, u"4"_qs}));

    auto plain = rowsOf({{"1", ""}, {"3", "a"}, {"3", "b"}, {"4", ""}, {"7", ""}});
    renumberEvents(plain, {.keepSubs = false});
    EXPECT_EQ(numbers(plain), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs, u"5"_qs}));
    // A dropped sub is overwritten with a single blank, not with an empty text.
    EXPECT_EQ(plain[1][ColSub], u" "_qs);

    // Equal numbers without subs, and a sub followed by another number, each get their own.
    auto same = rowsOf({{"3", ""}, {"3", ""}, {"5", "a"}, {"6", ""}});
    renumberEvents(same, {});
    EXPECT_EQ(numbers(same), (QStringList{u"1"_qs, u"2"_qs, u"3a"_qs, u"4"_qs}));
}

TEST(ProgrammeGrid, RenumberRanges)
{
    const auto base = rowsOf({{"5", ""}, {"10", ""}, {"12", ""}, {"20", "a"}, {"20", "b"}, {"25", ""}});
    auto rows = base;
    // The range closes at the first row numbered 20: 10, 12 and 20a become 30, 31 and 32a, while
    // 20b keeps its number.
    renumberEvents(rows, {.allEvents = false, .begin = 10, .end = 20, .newStart = 30});
    EXPECT_EQ(numbers(rows), (QStringList{u"5"_qs, u"30"_qs, u"31"_qs, u"32a"_qs, u"20b"_qs, u"25"_qs}));

    rows = base; // an end above every number runs to the last row
    renumberEvents(rows, {.allEvents = false, .begin = 12, .end = 99, .newStart = 1, .keepSubs = false});
    EXPECT_EQ(numbers(rows), (QStringList{u"5"_qs, u"10"_qs, u"1"_qs, u"2"_qs, u"3"_qs, u"4"_qs}));

    rows = base; // a begin above every number changes nothing
    renumberEvents(rows, {.allEvents = false, .begin = 99, .end = 100, .newStart = 1});
    EXPECT_EQ(numbers(rows), numbers(base));
}

TEST(ProgrammeGrid, MoveTakesRowOutAndPutsItIn)
{
    auto rows = rowsOf({{"1", ""}, {"2", ""}, {"3", ""}, {"4", ""}, {"5", ""}, {"6", ""}, {"7", ""}});
    // Indexes count from 0, and the target is the place the row has after the move: the 7 leaves
    // index 6 and ends at index 2, pushing 3 to 6 down by one.
    EXPECT_TRUE(moveProgrammeRow(rows, 6, 2));
    EXPECT_EQ(numbers(rows), (QStringList{u"1"_qs, u"2"_qs, u"7"_qs, u"3"_qs, u"4"_qs, u"5"_qs, u"6"_qs}));
    EXPECT_TRUE(moveProgrammeRow(rows, 0, 6)); // the last row is a place like the others
    EXPECT_EQ(rows.back()[ColNo], u"1"_qs);
    // A move onto itself, a target of 7 when the last index is 6, and a negative source are all
    // refused with false.
    EXPECT_FALSE(moveProgrammeRow(rows, 3, 3));
    EXPECT_FALSE(moveProgrammeRow(rows, 3, 7));
    EXPECT_FALSE(moveProgrammeRow(rows, -1, 2));
}

TEST(ProgrammeGrid, DisplayOrders)
{
    auto make = [](const char *no, const char *sub, const char *day, const char *gender, const char *age,
                   const char *item) {
        ProgrammeGridRow r = row(QString::fromLatin1(no), QString::fromLatin1(sub), QString::fromLatin1(day));
        r[ColGender] = QString::fromLatin1(gender);
        r[ColAge] = QString::fromLatin1(age);
        r[ColItem] = QString::fromLatin1(item);
        return r;
    };
    const ProgrammeRows base = {
        make("12", "", "1", "Vroulik", "9", "100m"), make("5", "B", "2", "Manlik", "13", "800m"),
        make("5", "A", "2", "Manlik", "12", "100m"), make("5", "", "1", "Manlik", "10", "Verspring")};
    auto rows = base;
    sortProgrammeRows(rows, DisplayOrder::Number);
    // The day comes before the number: 5 and 12 are on day 1, 5A and 5B on day 2. Numbers compare
    // by value, or 12 would stand before 5.
    EXPECT_EQ(numbers(rows), (QStringList{u"5"_qs, u"12"_qs, u"5A"_qs, u"5B"_qs}));
    rows = base;
    sortProgrammeRows(rows, DisplayOrder::Event);
    // The item name leads here, across days: the two 100m rows come first although 5A is on day 2
    // and 12 on day 1.
    EXPECT_EQ(numbers(rows), (QStringList{u"5A"_qs, u"12"_qs, u"5B"_qs, u"5"_qs}));
    rows = base;
    sortProgrammeRows(rows, DisplayOrder::GenderAge); // ages as numbers: 10 after 9
    EXPECT_EQ(numbers(rows), (QStringList{u"5"_qs, u"5A"_qs, u"5B"_qs, u"12"_qs}));
    rows = base;
    // Rows 12 and 5A now agree in gender, age and item. Row 12 stands first in the input, yet 5A
    // is expected first, so input order does not settle the tie.
    rows[0][ColGender] = u"Manlik"_qs;
    rows[0][ColAge] = u"12"_qs;
    sortProgrammeRows(rows, DisplayOrder::GenderAgeEvent);
    EXPECT_EQ(numbers(rows), (QStringList{u"5"_qs, u"5A"_qs, u"12"_qs, u"5B"_qs}));
}

class GridData : public ProgrammeTest { };

TEST_F(GridData, StoredRowsBuildGridRowsInTheirOrder)
{
    // Events 7 and 2 point at definitions 3 and 1; definition 99 of event 5 is not in the
    // catalogue.
    test::MeetingBuilder(meeting()).item(7, 3, 4, u"09:30"_qs, 2).item(2, 1, 0, u"08:00"_qs, 1).item(5, 99).commit();
    meeting().exec(u"UPDATE AtlD40 SET Sub = 'b', Punt = 'A', HE = NULL, Invoer = 'X' WHERE Nommer = 7"_qs);
    // Draws holds the day, so Null here puts event 5 before the others, while its grid cell still
    // shows day 1.
    meeting().exec(u"UPDATE AtlD40 SET Tyd = ' ', Draws = NULL WHERE Nommer = 5"_qs);
    load();
    const ProgrammeRows af = loadProgrammeGrid(meeting(), m_data.catalogue(), L::Afrikaans);
    ASSERT_EQ(af.size(), 3u);
    // A row without a day sorts first, as the engine puts Null first.
    EXPECT_EQ(af[1],
              (QStringList{u"2"_qs, u""_qs, u"08:00"_qs, u"Manlik"_qs, u"12"_qs, u"100m"_qs, u"Finaal"_qs, u""_qs,
                           u"1"_qs, u"1"_qs, u""_qs, u"E"_qs, u"100m"_qs, u"0"_qs, u"100m"_qs, u"1"_qs}))
        << af[1].join(u'|').toStdString();
    // Unknown definition: female word, empty age and item; blank time and day take their defaults.
    EXPECT_EQ(af[0][ColGender], u"Vroulik"_qs);
    EXPECT_EQ(af[0][ColAge], QString());
    EXPECT_EQ(af[0][ColItem], QString());
    EXPECT_EQ(af[0][ColTime], u"00:00"_qs);
    EXPECT_EQ(af[0][ColDay], u"1"_qs);
    EXPECT_EQ(af[2][ColItem], u"Verspring"_qs);
    EXPECT_EQ(af[2][ColLevel], u"Uitdun"_qs);
    EXPECT_EQ(af[2][ColHE], u"E"_qs);
    EXPECT_EQ(af[2][ColInvoer], u"X"_qs);

    ProgrammeRows en = af;
    // Rows translated in place must equal rows loaded in English, so a language-dependent column
    // added to the loader has to be handled in retranslateRows() too.
    retranslateRows(en, m_data.catalogue(), L::Afrikaans, L::English);
    EXPECT_EQ(en, loadProgrammeGrid(meeting(), m_data.catalogue(), L::English));
}

TEST_F(GridData, ItemListByGenderAgeAndOfficialMark)
{
    addDefinition(50, 7, u"S"_qs, 12, 7, u" wind "_qs, u"N"_qs);
    addDefinition(51, 99, u"S"_qs, 12, 7); // type unknown: never offered
    load();
    auto texts = [](const std::vector<ItemChoice> &items) {
        QStringList out;
        for (const auto &i : items)
            out << i.text + u"="_qs + QString::number(i.nommer);
        return out;
    };
    EXPECT_EQ(texts(fillItemCombo(m_data.catalogue(), true, 12, false, L::English)),
              (QStringList{u"100m=1"_qs, u"800m=2"_qs, u"Long Jump=3"_qs, u"Long Jump - wind=50"_qs}));
    // The fourth argument keeps official definitions only: 50, marked N, drops out. Where it does
    // show, its extra text is trimmed and joined to the item name with a dash.
    EXPECT_EQ(texts(fillItemCombo(m_data.catalogue(), true, 12, true, L::Afrikaans)),
              (QStringList{u"100m=1"_qs, u"800m=2"_qs, u"Verspring=3"_qs}));
    EXPECT_EQ(texts(fillItemCombo(m_data.catalogue(), false, 13, false, L::Afrikaans)),
              (QStringList{u"100m=10"_qs, u"800m=11"_qs, u"Verspring=12"_qs}));
}

TEST_F(GridData, SettingsDefaultsOfTheProgrammeProgram)
{
    // The Nulls are written before load(), so the values read back below are what the settings
    // hold when nothing is stored.
    meeting().exec(u"UPDATE AtlD00 SET MinGrens = NULL, MaxGrens = NULL, Dae = NULL, Datum = NULL"_qs);
    load();
    EXPECT_EQ(m_data.settings().MinGrens, 5);
    EXPECT_EQ(m_data.settings().MaxGrens, 25);
    EXPECT_EQ(m_data.settings().Dae, 1);
    EXPECT_EQ(m_data.settings().Datum, u"15/03/2024"_qs);
}

} // namespace
} // namespace dovrin::programme::testing
