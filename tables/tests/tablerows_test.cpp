// The grid filters, the print-list choice, a stored row's values and the group marking.
#include "tables/tests/tablerowfixture.h"
#include "tables/domain/tablerows.h"

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::tables;

// The item choice and the age choice are joined by "and"; failing either one drops the row.
TEST(TableRows, FiltersByItemsAndMeetingAges)
{
    // The choices are held as ints, which lets the table try numbers outside the named ones.
    struct Case {
        QVariant age;
        QVariant amp;
        int items, ages;
        bool listed;
    };
    // The first nine cases keep the age open and vary the mark: only an exact "J" is official, and
    // OwnItems takes the "N" row that OfficialItems refuses. The rest test the limits, where 6 and
    // 25 are still inside. Age 20 with "N" shows the item choice still counting within the range:
    // listed as an own item, dropped as an official one.
    const Case cases[] = {
        {12, u"J"_qs, AllItems, AllAges, true},
        {12, u"N"_qs, AllItems, AllAges, true},
        {12, u"J"_qs, OfficialItems, AllAges, true},
        {12, u"N"_qs, OfficialItems, AllAges, false},
        {12, u"j"_qs, OfficialItems, AllAges, false},
        {12, u""_qs, OfficialItems, AllAges, false},
        {12, QVariant(), OfficialItems, AllAges, false},
        {12, u"N"_qs, OwnItems, AllAges, true},
        {12, u"J"_qs, OwnItems, AllAges, false},
        {12, u"J"_qs, 7, AllAges, false}, // any other value: own items
        {6, u"J"_qs, AllItems, MeetingAges, true},
        {25, u"J"_qs, AllItems, MeetingAges, true},
        {5, u"J"_qs, AllItems, MeetingAges, false},
        {26, u"J"_qs, AllItems, MeetingAges, false},
        {26, u"J"_qs, AllItems, 3, false},
        {20, u"N"_qs, OwnItems, MeetingAges, true},
        {20, u"N"_qs, OfficialItems, MeetingAges, false},
    };
    // The limits 6 and 25 are passed with every case, including those with AllAges, where they
    // must not change the result.
    for (const Case &c : cases)
        EXPECT_EQ(passesFilter(tableRow(c.age, c.amp), c.items, c.ages, 6, 25), c.listed)
            << c.age.toString().toStdString() << " " << c.amp.toString().toStdString() << " " << c.items << c.ages;
}

// Covers the step from stored columns to typed values without going through cell texts.
TEST(TableRows, ValuesOfAStoredRow)
{
    // The language decides which pair of name columns is read; Afrikaans takes PtBska and PtIta.
    const TableRowValues v = tableRowValues(tableRow(12, u"J"_qs), Language::Afrikaans);
    EXPECT_EQ(v.gender, u"S"_qs);
    EXPECT_EQ(v.besk, 3);
    EXPECT_EQ(v.age, 12);
    EXPECT_EQ(v.shortName, u"100mH"_qs);
    EXPECT_EQ(v.note, u"0.84m"_qs);
    // Stored as the text "11.40", so this also checks the conversion to a number; crv, top, bot
    // and b are stored as text too.
    EXPECT_EQ(v.standard, 11.4);
    EXPECT_EQ(v.crv, 1.1);
    EXPECT_EQ(v.top, 400);
    EXPECT_EQ(v.bot, 380);
    EXPECT_EQ(v.t, 4); // T is the definition's Reg
    EXPECT_EQ(v.b, 4.2); // B is KD
    EXPECT_EQ(v.handAdjustment, 0.24);
    EXPECT_EQ(v.fullName, u"100m Hekkies"_qs);
    // The stored number 1 comes back as an EventKind.
    EXPECT_EQ(v.kind, EventKind::Sprint);
}

// The age band is tested first with official off, then the mark with all ages allowed, so a
// failure points to one of the two conditions.
TEST(TableRows, PrintListTakesRowsByAgeAndOfficialMark)
{
    struct Case {
        QVariant age;
        QVariant amp;
        int ages;
        bool official;
        bool taken;
    };
    // Both sides of each limit are here: 13 and 14 for primary, 13, 14, 19 and 20 for high school.
    // A null age belongs to neither band, yet PrintAllAges takes it. The mark "N" is refused with
    // official on and taken with it off.
    const Case cases[] = {
        {13, u"J"_qs, PrintPrimaryAges, false, true},
        {14, u"J"_qs, PrintPrimaryAges, false, false},
        {14, u"J"_qs, PrintHighSchoolAges, false, true},
        {19, u"J"_qs, PrintHighSchoolAges, false, true},
        {20, u"J"_qs, PrintHighSchoolAges, false, false},
        {13, u"J"_qs, PrintHighSchoolAges, false, false},
        {30, u"J"_qs, PrintAllAges, false, true},
        {QVariant(), u"J"_qs, PrintAllAges, false, true},
        {QVariant(), u"J"_qs, PrintPrimaryAges, false, false},
        {QVariant(), u"J"_qs, PrintHighSchoolAges, false, false},
        {12, u"N"_qs, PrintAllAges, true, false},
        {12, u"j"_qs, PrintAllAges, true, false},
        {12, u""_qs, PrintAllAges, true, false},
        {12, QVariant(), PrintAllAges, true, true}, // no Amp at all stays
        {12, u"N"_qs, PrintAllAges, false, true},
    };
    // A null age shows as nothing before the space in the message, which tells those cases from
    // the numbered ones.
    for (const Case &c : cases)
        EXPECT_EQ(takenForPrintList(tableRow(c.age, c.amp), c.ages, c.official), c.taken)
            << c.age.toString().toStdString() << " " << c.amp.toString().toStdString() << " " << c.ages;
}

// The same stored row is read twice, so any difference comes from the language alone.
TEST(TableRows, NamesFollowTheLanguage)
{
    const TableRowValues af = tableRowValues(tableRow(12, u"J"_qs), Language::Afrikaans);
    const TableRowValues en = tableRowValues(tableRow(12, u"J"_qs), Language::English);
    EXPECT_EQ(af.shortName, u"100mH"_qs);
    EXPECT_EQ(en.shortName, u"100mH e"_qs);
    EXPECT_EQ(af.fullName, u"100m Hekkies"_qs);
    EXPECT_EQ(en.fullName, u"100m Hurdles"_qs);
    // Kind and hand adjustment must survive the change of language, as only the names have two
    // columns.
    EXPECT_EQ(en.kind, EventKind::Sprint);
    EXPECT_EQ(en.handAdjustment, 0.24);
}

// Works on typed values, so the age is a number here and needs no parsing.
TEST(TableRows, GroupMarking)
{
    // Sets just the gender, age and full name, the fields these cases vary; the others keep their
    // defaults.
    const auto values = [](const char *gender, double age, const char *fullName) {
        TableRowValues v;
        v.gender = QString::fromLatin1(gender);
        v.age = age;
        v.fullName = QString::fromLatin1(fullName);
        return v;
    };
    const QString all = u"Alle items"_qs;
    struct Case {
        const char *gender;
        double age;
        const char *fullName;
        int option;
        double from, to;
        const char *item;
        bool marked;
    };
    // The first four cases walk the range 10 to 12: both ends match, 9 and 13 do not. Then the
    // gender options: M needs option 1, and X matches under 2 but not under 1. Item names must be
    // equal including case. With from above to, as in 12 to 10, even age 11 is left out.
    const Case cases[] = {
        {"S", 10, "100m", 0, 10, 12, "Alle items", true},  {"S", 12, "100m", 0, 10, 12, "Alle items", true},
        {"S", 13, "100m", 0, 10, 12, "Alle items", false}, {"S", 9, "100m", 0, 10, 12, "Alle items", false},
        {"M", 11, "100m", 0, 10, 12, "Alle items", false}, {"M", 11, "100m", 1, 10, 12, "Alle items", true},
        {"X", 11, "100m", 2, 10, 12, "Alle items", true},  {"X", 11, "100m", 1, 10, 12, "Alle items", false},
        {"S", 11, "100m", 0, 10, 12, "100m", true},        {"S", 11, "200m", 0, 10, 12, "100m", false},
        {"S", 11, "100m", 0, 10, 12, "100M", false},       {"S", 11, "", 0, 10, 12, "Onbekend", false},
        {"S", 11, "100m", 0, 12, 10, "Alle items", false}, {"S", 0, "100m", 0, 0, 0, "Alle items", true},
    };
    // The item and the all-items text are separate arguments; a row matches when the two are equal
    // or when its own full name equals the item.
    for (const Case &c : cases)
        EXPECT_EQ(
            groupMatches(values(c.gender, c.age, c.fullName), c.option, c.from, c.to, QString::fromLatin1(c.item), all),
            c.marked)
            << c.gender << c.age << " " << c.fullName << " " << c.option << " " << c.item;
    // Another wording for all items works as long as both arguments carry it.
    EXPECT_TRUE(groupMatches(values("S", 11, "100m"), 0, 10, 12, u"All events"_qs, u"All events"_qs));
}
