/*
 * Checks the two halves of a team import: readTeamWorkbook() turns an .xlsx or .xls file into a
 * TeamWorkbook, and importTeamAthletes() writes such a book into the race. The reading tests make
 * their files in a temporary folder or use the stored team.xls; the writing tests build the book
 * in memory, so they depend on no file format. Results are compared as text lines, through rows()
 * for a book and dump() for the race tables ZAV02 (teams) and ZAV03 (athletes).
 */
#include "crosscountry/domain/workbookimport.h"
#include "common/db/error.h"
#include "crosscountry/tests/racefixture.h"
#include "crosscountry/tests/teamworkbookfixture.h"
#include "common/testing/fixtures.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::crosscountry;
using namespace dovrin::crosscountry::testing;

namespace {

const QString TeamXls = QStringLiteral(TEST_DATA_DIR "/team.xls");

// One line per athlete as number|gender|age|name|surname. The gender is not a column of the
// workbook: it follows from the sheet, M for the second and V for the third.
QStringList rows(const TeamWorkbook &b)
{
    QStringList out;
    for (const WorkbookAthlete &a : b.athletes)
        out << QStringList{a.nommer, a.ges, a.oud, a.naam, a.van}.join(u'|');
    return out;
}

using test::writeTeamWorkbook;

// Adds to the race fixture a folder that goes away with each test, and book(), whose result has a
// team in every case. book() does not fill in males and females; the import tests pass the
// athletes alone.
class WorkbookImportTest : public RaceFileTest {
protected:
    QTemporaryDir dir;
    QString file(const QString &name) const { return dir.filePath(name); }
    TeamWorkbook book(const QString &naam, const QString &afkort, const QList<WorkbookAthlete> &athletes)
    {
        return {.hasTeam = true, .naam = naam, .afkort = afkort, .athletes = athletes};
    }
};

} // namespace

TEST_F(WorkbookImportTest, XlsxGivesTheMalesThenTheFemalesUpToTheFirstEmptyAge)
{
    // The fourth male has no age, so reading the sheet ends there: 104 is dropped and 105, though
    // complete, with it, which leaves 3 males. The second female has only a number and an age; her
    // missing names come out empty and do not end the list.
    const QString path = writeTeamWorkbook(file(u"Grey.xlsx"_qs), u"Grey"_qs, u"GRY"_qs,
                                           {{u"101"_qs, u"12"_qs, u"Jan"_qs, u"Botha"_qs},
                                            {u"102"_qs, u"13"_qs, u"Piet"_qs, u"Nel"_qs},
                                            {u"103"_qs, u"12.5"_qs, u"Koos"_qs, u"Smit"_qs},
                                            {u"104"_qs, {}, u"Gap"_qs, u"Row"_qs},
                                            {u"105"_qs, u"14"_qs, u"Never"_qs, u"Read"_qs}},
                                           {{u"201"_qs, u"11"_qs, u"Anna"_qs, u"Nel"_qs}, {u"A7"_qs, u"12"_qs}});
    QString error;
    const auto b = readTeamWorkbook(path, &error);
    ASSERT_TRUE(b) << error.toStdString();
    EXPECT_TRUE(b->hasTeam);
    EXPECT_EQ(b->naam, u"Grey");
    EXPECT_EQ(b->afkort, u"GRY");
    EXPECT_EQ(b->males, 3);
    EXPECT_EQ(b->females, 2);
    EXPECT_EQ(rows(*b),
              (QStringList{u"101|M|12|Jan|Botha"_qs, u"102|M|13|Piet|Nel"_qs, u"103|M|12.5|Koos|Smit"_qs,
                           u"201|V|11|Anna|Nel"_qs, u"A7|V|12||"_qs}));
}

TEST_F(WorkbookImportTest, LegacyXlsReadsAlike)
{
    const auto b = readTeamWorkbook(TeamXls);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->naam, u"Hoërskool Grey");
    EXPECT_EQ(b->afkort, u"GRY");
    EXPECT_EQ(b->males, 2); // row 5 has no age
    EXPECT_EQ(b->females, 2);
    EXPECT_EQ(rows(*b),
              (QStringList{u"1001|M|12|Jan|Botha"_qs, u"1002|M|13|Piet|de Wet"_qs, u"1005|V|11|Anna|Nel"_qs,
                           u"1006|V|12||"_qs}));
}

TEST_F(WorkbookImportTest, NoTeamNameMeansNoTeamAndNothingElseRead)
{
    // Without C5 the athlete sheets are not even looked for.
    const auto b = readTeamWorkbook(writeTeamWorkbook(file(u"Leeg.xlsx"_qs), {}, u"GRY"_qs, {}, {}, 1));
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->hasTeam);
    EXPECT_TRUE(b->athletes.isEmpty());

    const auto teamOnly = readTeamWorkbook(writeTeamWorkbook(file(u"Span.xlsx"_qs), u"Grey"_qs, u"GRY"_qs, {}, {}));
    ASSERT_TRUE(teamOnly);
    EXPECT_TRUE(teamOnly->hasTeam);
    EXPECT_EQ(teamOnly->males + teamOnly->females, 0);
}

TEST_F(WorkbookImportTest, FilesThatCannotBeReadGiveNoWorkbookAndAReason)
{
    QFile text(file(u"notes.xlsx"_qs));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Span,Afkort\nGrey,GRY\n");
    text.close();
    // Keeps only the first 1500 bytes of a real .xls, so the file starts as a workbook but breaks
    // off.
    QFile original(TeamXls);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    QFile cut(file(u"cut.xls"_qs));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(original.readAll().left(1500));
    cut.close();
    // This book names a team but has no athlete sheets, which is an error; the nameless one-sheet
    // book in the test above is read without one.
    const QString oneSheet = writeTeamWorkbook(file(u"one.xlsx"_qs), u"Grey"_qs, u"GRY"_qs, {}, {}, 1);

    for (const QString &path : {file(u"missing.xlsx"_qs), file(u"notes.xlsx"_qs), file(u"cut.xls"_qs), oneSheet}) {
        QString error;
        EXPECT_FALSE(readTeamWorkbook(path, &error)) << path.toStdString();
        EXPECT_FALSE(error.isEmpty()) << path.toStdString();
    }
}

TEST_F(WorkbookImportTest, NewTeamsTakeTheNextNumberAndTheirAthletes)
{
    const TeamImport first = importTeamAthletes(
        *race,
        book(u"Grey"_qs, u"GRY"_qs,
             {{u"101"_qs, u"M"_qs, u"12"_qs, u"Jan"_qs, u"Botha"_qs}, {u"102"_qs, u"V"_qs, u"11"_qs, {}, {}}}));
    EXPECT_EQ(first.team, 1);
    EXPECT_TRUE(first.added);
    EXPECT_EQ(first.athletes, 2);
    EXPECT_EQ(dump(u"ZAV03"_qs, {u"Nommer"_qs, u"Naam"_qs, u"Van"_qs, u"Oud"_qs, u"Ges"_qs, u"Span"_qs, u"Klaar"_qs}),
              (QStringList{u"101|Jan|Botha|12|M|1|<null>"_qs, u"102|||11|V|1|<null>"_qs}));

    // Teams 2 and 5 join team 1, so the highest number is 5 and the next import gets 6; the gap at
    // 3 and 4 is not filled.
    race->saveTeams({{-1, u"B"_qs, u"B"_qs, 2}, {-1, u"E"_qs, u"E"_qs, 5}});
    const TeamImport next =
        importTeamAthletes(*race, book(u"Oos"_qs, u"gry"_qs, {{u"301"_qs, u"M"_qs, u"13"_qs, u"Piet"_qs, u"Nel"_qs}}));
    EXPECT_EQ(next.team, 6); // an abbreviation differing in case only is another team
    EXPECT_TRUE(next.added);
    EXPECT_EQ(dump(u"ZAV02"_qs, {u"Naam"_qs, u"Afkort"_qs, u"Nommer"_qs}).last(), u"Oos|gry|6");
}

TEST_F(WorkbookImportTest, AKnownAbbreviationReplacesThatTeamsAthletesAndKeepsItsName)
{
    // The abbreviation GRY picks the team: Grey College keeps its name and number 4 although the
    // book says Grey. Team 7 is there to show that other teams' athletes are left alone.
    race->saveTeams({{-1, u"Grey College"_qs, u"GRY"_qs, 4}, {-1, u"Oos"_qs, u"OOS"_qs, 7}});
    QVector<Athlete> stored(2);
    stored[0].nommer = u"401"_qs, stored[0].van = u"Ou"_qs, stored[0].span = 4;
    stored[1].nommer = u"701"_qs, stored[1].van = u"Ander"_qs, stored[1].span = 7;
    race->saveAthletes(stored);
    // Gives both stored athletes a Klaar value. Afterwards 701 still has it while 402 has none,
    // which shows that 402 is a new row and not athlete 401 changed.
    race->database().exec(u"update ZAV03 set Klaar = '00:20:00', Groep = 2"_qs);

    const TeamImport again = importTeamAthletes(
        *race, book(u"Grey"_qs, u"GRY"_qs, {{u"402"_qs, u"M"_qs, u"12"_qs, u"Nuwe"_qs, u"Atleet"_qs}}));
    EXPECT_EQ(again.team, 4);
    EXPECT_FALSE(again.added);
    EXPECT_EQ(dump(u"ZAV02"_qs, {u"Naam"_qs, u"Afkort"_qs, u"Nommer"_qs}),
              (QStringList{u"Grey College|GRY|4"_qs, u"Oos|OOS|7"_qs}));
    EXPECT_EQ(dump(u"ZAV03"_qs, {u"Nommer"_qs, u"Van"_qs, u"Span"_qs, u"Klaar"_qs}),
              (QStringList{u"701|Ander|7|00:20:00"_qs, u"402|Atleet|4|<null>"_qs}));
}

TEST_F(WorkbookImportTest, AFailedWriteLeavesTheRaceAsItWas)
{
    race->saveTeams({{-1, u"Grey"_qs, u"GRY"_qs, 1}});
    QVector<Athlete> stored(1);
    stored[0].nommer = u"101"_qs, stored[0].van = u"Ou"_qs, stored[0].span = 1;
    race->saveAthletes(stored);
    // The trigger accepts athlete 102 and stops at 999, the second in the list, so an import that
    // writes in list order fails when part of it is already written.
    race->database().exec(
        u"CREATE TRIGGER stop BEFORE INSERT ON ZAV03 WHEN new.Nommer = 999 BEGIN SELECT RAISE(ABORT, 'no'); END"_qs);

    // GRY covers a known team, whose old athlete 101 must still be there; NEW covers a team to be
    // added, which must not stay behind.
    for (const QString &afkort : {u"GRY"_qs, u"NEW"_qs})
        EXPECT_THROW(importTeamAthletes(*race,
                                        book(u"X"_qs, afkort,
                                             {{u"102"_qs, u"M"_qs, u"12"_qs, u"A"_qs, u"B"_qs},
                                              {u"999"_qs, u"M"_qs, u"12"_qs, u"C"_qs, u"D"_qs}})),
                     db::Error);
    EXPECT_EQ(dump(u"ZAV02"_qs, {u"Naam"_qs, u"Nommer"_qs}), QStringList{u"Grey|1"_qs});
    EXPECT_EQ(dump(u"ZAV03"_qs, {u"Nommer"_qs, u"Van"_qs}), QStringList{u"101|Ou"_qs});
}

TEST_F(WorkbookImportTest, ReadingStopsAfterRowOneThousand)
{
    // Rows 3 to 1001 are 999 athletes, each numbered after its sheet row. Reading ends with row
    // 1000, so 1000 - 3 + 1 = 998 are expected and the last number is 1000.
    QList<QStringList> males;
    for (int r = 3; r <= 1001; ++r)
        males.push_back({QString::number(r), u"12"_qs, u"N"_qs, u"V"_qs});
    const auto b = readTeamWorkbook(writeTeamWorkbook(file(u"Groot.xlsx"_qs), u"Groot"_qs, u"GRT"_qs, males, {}));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->males, 998);
    EXPECT_EQ(b->athletes.last().nommer, u"1000");
}
