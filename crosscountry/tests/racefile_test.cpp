/*
 * Checks the rules for languages, genders and group labels, and how the race file stores setup,
 * places, starts, teams and athletes. The file tests write through RaceFile and mostly read the
 * tables back with plain SQL, so what is stored is compared and not only what RaceFile reads
 * again. The last test takes the same data through the link rows, which hold texts in the shown
 * language, and back.
 */
#include "crosscountry/domain/linkdata.h"
#include "crosscountry/domain/racefile.h"
#include "common/db/error.h"
#include "crosscountry/tests/racefixture.h"
#include "common/testing/fixtures.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::crosscountry;
using namespace dovrin::crosscountry::testing;

TEST(RaceRules, LanguageAndGenderLetters)
{
    EXPECT_EQ(raceLanguage(0), Language::English);
    EXPECT_EQ(raceLanguage(3), Language::Afrikaans);
    EXPECT_EQ(raceLanguage(7), Language::Afrikaans);
    EXPECT_EQ(shownGender(u"V"_qs, Language::English), u"F");
    // In English a letter other than V shows as M, so an unknown gender reads as male.
    EXPECT_EQ(shownGender(u"X"_qs, Language::English), u"M");
    EXPECT_EQ(shownGender(u"V"_qs, Language::Afrikaans), u"V");
    EXPECT_EQ(storedGender(u"F"_qs), u"V");
    EXPECT_EQ(storedGender(u"M"_qs), u"M");
}

TEST(RaceRules, GroupLabelsInBothLanguages)
{
    AgeGroup g{10, 11, u"M"_qs, 20, 1, u"3km"_qs};
    // A number that isn't negative keeps a blank where the minus sign would stand: 10 gives " 10",
    // while -1 below gives "-1" with no blank before it.
    EXPECT_EQ(groupLabel(g, Language::Afrikaans), u" 10- 11 M");
    EXPECT_EQ(groupLabel(g, Language::English), u" 10 -  11 M");
    g.min = -1;
    EXPECT_EQ(groupLabel(g, Language::Afrikaans), u"-1- 11 M");
    // The girls' group of the same ages reads apart from the boys' in both languages.
    g.ges = u"V"_qs;
    EXPECT_EQ(groupLabel(g, Language::Afrikaans), u"-1- 11 V");
    EXPECT_EQ(groupLabel(g, Language::English), u"-1 -  11 F");
}

TEST_F(RaceFileTest, MissingRaceFileStopsTheOpen)
{
    QFile::remove(folder.file(u"Kvd14.mdb"_qs));
    EXPECT_THROW(RaceFile::open(folder.path()), db::Error);
}

TEST_F(RaceFolderTest, ARaceFileWithoutItsHeaderRowStopsTheOpen)
{
    // The table itself stays, only its row goes, so the open has to look for the row and not just
    // for the table. The error must name both the table and the file.
    db::Database::open(folder.file(u"Kvd14.mdb"_qs))->exec(u"DELETE FROM ZAV00"_qs);
    try {
        RaceFile::open(folder.path());
        FAIL() << "opened";
    } catch (const db::Error &e) {
        EXPECT_EQ(e.table(), u"ZAV00"_qs);
        EXPECT_EQ(QFileInfo(e.file()).fileName(), u"Kvd14.mdb"_qs);
    }
}

TEST_F(RaceFileTest, SetupRewritesTheGroupsNumberedByRow)
{
    race->saveSetup(u"1/5/2026"_qs, u"Interskole"_qs, u"Bloemfontein"_qs, 2,
                    {{10, 11, u"M"_qs, 20, 7, u"3km"_qs}, {12, 13, u"V"_qs, 15, 9, u"4km"_qs}});
    // The second save replaces both groups of the first. The group number passed in (0 here, 7 and
    // 9 above) is not stored: the row's position gives 1. Points keep their fraction.
    race->saveSetup(u"2/5/2026"_qs, u"Interskole"_qs, u"Bloemfontein"_qs, 1, {{14, 15, u"V"_qs, 10.5, 0, u"5km"_qs}});
    EXPECT_EQ(dump(u"ZAV01"_qs, {u"Min"_qs, u"Maks"_qs, u"Ges"_qs, u"Punte"_qs, u"Nom"_qs, u"Afstand"_qs}),
              QStringList{u"14|15|V|10.5|1|5km"_qs});
    const RaceHeader h = race->header();
    EXPECT_EQ(h.datum, u"2/5/2026");
    EXPECT_EQ(h.groepe, 1);
    // The second save changes the header row and adds none.
    EXPECT_EQ(dump(u"ZAV00"_qs, {u"Datum"_qs}).size(), 1);
}

TEST_F(RaceFileTest, PlacesAreAppendedOnceAndTrimmedByPlace)
{
    QVector<Place> grid;
    for (int i = 1; i <= 8; ++i)
        grid.push_back({double(i), u"00:12:0%1"_qs.arg(i), {}, {}, 720.0 + i});
    // The second argument follows the number of places already stored: 0, then 5, then 8. Rows 1
    // to 5 are passed again in the second save and must not be stored twice.
    race->savePlaces(grid.mid(0, 5), 0);
    race->savePlaces(grid, 5);
    EXPECT_EQ(race->places().size(), 8);
    grid.resize(6);
    // Six rows against eight stored: places 7 and 8 are removed.
    race->savePlaces(grid, 8);
    const QVector<Place> stored = race->places();
    ASSERT_EQ(stored.size(), 6);
    EXPECT_EQ(stored.back().plek, 6);
    EXPECT_EQ(stored.back().tyd, u"00:12:06");
    race->deleteAllPlaces();
    EXPECT_TRUE(race->places().isEmpty());
}

TEST_F(RaceFileTest, StartsKeepOneRowPerSlotAndTheMasterHasNoBegin)
{
    race->storeStart(0, 36930, u"10:15:30"_qs);
    race->storeStart(2, 36930, u"10:15:30"_qs);
    race->storeStart(2, 36840, u"10:14:00"_qs);
    // An empty begin text is stored as null, which is how slot 0, the master clock, differs from a
    // group's row. Slots 0 and 2 are each stored twice and still have one row.
    race->storeStart(0, 36840, {});
    EXPECT_EQ(dump(u"ZAV05"_qs, {u"Groep"_qs, u"Secs"_qs, u"Begin"_qs}),
              (QStringList{u"0|36840.0|<null>"_qs, u"2|36840.0|10:14:00"_qs}));
}

TEST_F(RaceFileTest, TeamsNumberedInTheWriteAndDeletedWithTheirAthletes)
{
    const Team a = race->addTeam(u"Grey"_qs, u"GRY"_qs);
    const Team b = race->addTeam(u"Brandwag"_qs, u"BRW"_qs);
    EXPECT_EQ(a.nommer, 1);
    EXPECT_EQ(b.nommer, 2);
    // The id -1 marks an athlete who is not stored yet. The save writes the new id back into the
    // row, and by that id the second save updates the athlete instead of adding another.
    QVector<Athlete> rows{{-1, u"101"_qs, u"Jan"_qs, u"Smit"_qs, 12, u"M"_qs, 1, {}, {}, 0, {}},
                          {-1, u"12x"_qs, u"Piet"_qs, u"Botha"_qs, 13, u"M"_qs, 2, {}, {}, 0, {}}};
    race->saveAthletes(rows);
    EXPECT_GE(rows[1].id, 0);
    rows[1].naam = u"Pieter"_qs;
    race->saveAthletes(rows);
    EXPECT_EQ(race->athletesOfTeam(2).value(0).naam, u"Pieter");
    // Only the leading digits of "12x" survive the store.
    EXPECT_EQ(race->athletesOfTeam(2).value(0).nommer, u"12");
    race->deleteTeam(a);
    EXPECT_EQ(race->teams().size(), 1);
    EXPECT_EQ(race->athletes().size(), 1);
    // Team 2 is the only one left, so a number taken from the count of teams would be 2 again and
    // its athletes would belong to two teams.
    EXPECT_EQ(race->addTeam(u"Kovsies"_qs, u"KOV"_qs).nommer, 3);
}

TEST_F(RaceFileTest, ATeamsNewNamesGoToItsOwnFieldsOnly)
{
    const Team grey = race->addTeam(u"Grey"_qs, u"GRY"_qs);
    race->addTeam(u"Brandwag"_qs, u"BRW"_qs);
    Team renamed = grey;
    renamed.naam = u"Grey Kollege"_qs;
    renamed.afkort = u"GRK"_qs;
    // The team is renamed in its own row; its number, to which the athletes refer, stays 1.
    race->editTeam(renamed);
    EXPECT_EQ(dump(u"ZAV02"_qs, {u"Naam"_qs, u"Afkort"_qs, u"Nommer"_qs}),
              (QStringList{u"Grey Kollege|GRK|1"_qs, u"Brandwag|BRW|2"_qs}));
}

// A file another program wrote holds its rows in any order: each list still reads in its own, and a
// save changes the rows the official sees, not the rows stored first.
TEST_F(RaceFileTest, EachListReadsInItsOwnOrderWhateverOrderTheFileHoldsItIn)
{
    {
        // A second connection writes behind the open race file, with the higher group and place
        // first. It ends with this block, before the lists are read.
        auto file = folder.open(u"Kvd14.mdb"_qs);
        file->exec(u"INSERT INTO ZAV00 (Datum, Baan, Plek, Groepe) VALUES ('9/9', 'Ander', 'Elders', 5)"_qs);
        file->exec(u"INSERT INTO ZAV01 (Min, Maks, Ges, Punte, Nom, Afstand) VALUES "
                   "(12, 13, 'V', 20, 2, '4km'), (10, 11, 'M', 20, 1, '3km')"_qs);
        file->exec(u"INSERT INTO ZAV04 (Plek, Tyd, Opm, Secs) VALUES "
                   "(2, '00:12:02', '', 722), (1, '00:12:01', 'Val', 721)"_qs);
    }
    QStringList groups;
    for (const AgeGroup &g : race->groups())
        groups << g.afstand;
    EXPECT_EQ(groups, (QStringList{u"3km"_qs, u"4km"_qs}));

    QVector<Athlete> rows{{-1, u"1003"_qs, u"Jan"_qs, u"Smit"_qs, 12, u"M"_qs, 1, {}, {}, 0, {}},
                          {-1, u"1001"_qs, u"Piet"_qs, u"Botha"_qs, 13, u"M"_qs, 1, {}, {}, 0, {}},
                          {-1, u"1002"_qs, u"Anna"_qs, u"Venter"_qs, 11, u"V"_qs, 1, {}, {}, 0, {}}};
    race->saveAthletes(rows);
    QStringList numbers;
    for (const Athlete &a : race->athletes())
        numbers << a.nommer;
    EXPECT_EQ(numbers, (QStringList{u"1001"_qs, u"1002"_qs, u"1003"_qs}));

    race->storeStart(3, 36900, u"10:15:00"_qs);
    race->storeStart(1, 36600, u"10:10:00"_qs);
    QStringList starts;
    for (const ClockStartRow &r : race->starts())
        starts << QString::number(r.groep) + u' ' + r.begin;
    EXPECT_EQ(starts, (QStringList{u"1 10:10:00"_qs, u"3 10:15:00"_qs}));

    QVector<Place> places = race->places();
    ASSERT_EQ(places.size(), 2);
    EXPECT_EQ(places[0].opm, u"Val"_qs);
    places[0].tyd = u"00:11:59"_qs;
    // Place 1 is stored second. Although 0 is passed as the count, the save finds both stored rows
    // by their place, updates them where they stand and appends nothing.
    race->savePlaces(places, 0);
    EXPECT_EQ(dump(u"ZAV04"_qs, {u"Plek"_qs, u"Tyd"_qs, u"Opm"_qs}),
              (QStringList{u"2|00:12:02|"_qs, u"1|00:11:59|Val"_qs}));

    // The race's details are the first row's: a save writes them there, the other row stays.
    race->saveSetup(u"1/5"_qs, u"Interskole"_qs, u"Bloem"_qs, 2, race->groups());
    EXPECT_EQ(race->header().baan, u"Interskole"_qs);
    EXPECT_EQ(dump(u"ZAV00"_qs, {u"Baan"_qs}).value(1), u"Ander"_qs);
}

TEST_F(RaceFileTest, LinkSaveRenumbersPlacesKeepsAthletesAndRereads)
{
    QVector<Athlete> stored(2);
    stored[0].nommer = u"1001"_qs;
    stored[0].van = u"Botha"_qs;
    stored[0].ges = u"V"_qs;
    stored[1].nommer = u"1002"_qs;
    stored[1].van = u"Venter"_qs;
    stored[1].ges = u"M"_qs;
    race->saveAthletes(stored);

    QVector<LinkAthleteRow> athletes = linkAthleteRows(race->athletes(), Language::English);
    ASSERT_EQ(athletes.size(), 2);
    EXPECT_EQ(athletes[0].ges, u"F"_qs);
    const long long botha = athletes[0].id;
    athletes[0].tydIn = u"00:20:00"_qs;
    athletes[0].tydGrp = u"00:19:00"_qs;
    athletes[0].groep = u"2"_qs;
    athletes[0].begin = u"00:01:00"_qs;
    // This row gets no record: its id is still -1 after the save, and the table ends with three
    // athletes, not four.
    athletes.append(LinkAthleteRow{}); // New, left empty
    LinkAthleteRow added;
    added.nommer = u"2001"_qs;
    added.van = u"Nel"_qs;
    added.ges = u"F"_qs;
    added.oud = u"12"_qs;
    athletes.append(added);
    // After an Add in the grid shows place 2 twice; the store numbers them 1..3.
    const QVector<LinkPlaceRow> places{{u"1"_qs, u"00:20:00"_qs, u"a"_qs, u"1001"_qs, u"1200"_qs},
                                       {u"2"_qs, u"00:21:00"_qs, {}, {}, {}},
                                       {u"2"_qs, u"00:21:00"_qs, {}, {}, {}}};
    saveLinkData(*race, places, athletes, Language::English);

    // The ids show what happened to each row: Botha keeps the stored one, the empty row has none,
    // and Nel, who was added, received one.
    EXPECT_EQ(athletes[0].id, botha);
    EXPECT_EQ(athletes[2].id, -1);
    EXPECT_GT(athletes[3].id, 0);
    // The places are numbered by row, so the shown 1, 2, 2 become 1, 2, 3. An empty seconds text
    // is stored as 0.
    EXPECT_EQ(dump(u"ZAV04"_qs, {u"Plek"_qs, u"Tyd"_qs, u"Nommer"_qs, u"Secs"_qs}),
              (QStringList{u"1|00:20:00|1001|1200.0"_qs, u"2|00:21:00||0.0"_qs, u"3|00:21:00||0.0"_qs}));
    // The finish reading tydIn goes to Klaar and the group time tydGrp to Tyd. The shown F is
    // stored as V, and an empty group as 0.
    EXPECT_EQ(dump(u"ZAV03"_qs, {u"Nommer"_qs, u"Van"_qs, u"Ges"_qs, u"Klaar"_qs, u"Tyd"_qs, u"Groep"_qs}),
              (QStringList{u"1001|Botha|V|00:20:00|00:19:00|2"_qs, u"1002|Venter|M|||0"_qs, u"2001|Nel|V|||0"_qs}));

    // Reread gives the rows back as saved, the places in their new numbers.
    const auto reread = linkPlaceRows(race->places());
    ASSERT_EQ(reread.size(), 3);
    EXPECT_EQ(reread[2].plek, u"3"_qs);
    // The stored 1200.0 comes back without decimals, as it was entered.
    EXPECT_EQ(reread[0].secs, u"1200"_qs);
    const QVector<LinkAthleteRow> again = linkAthleteRows(race->athletes(), Language::English);
    ASSERT_EQ(again.size(), 3);
    // The finish reading and the group time are two columns: each comes back from its own.
    EXPECT_EQ(again[0].nommer, u"1001"_qs);
    EXPECT_EQ(again[0].tydIn, u"00:20:00"_qs);
    EXPECT_EQ(again[0].tydGrp, u"00:19:00"_qs);
    EXPECT_EQ(again[0].groep, u"2"_qs);
    EXPECT_EQ(again[0].begin, u"00:01:00"_qs);
    EXPECT_EQ(again[2].nommer, u"2001"_qs);
    EXPECT_EQ(again[2].oud, u"12"_qs);
}
