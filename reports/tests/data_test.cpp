// What an activation reads: the meeting file named by the pointer, the settings and paths with
// the reports' defaults, the catalogue and programme tables, the repairs and the Mega page.
#include "reports/tests/fixture.h"

#include "common/core/paths.h"
#include "common/db/meetingfile.h"
#include "common/testing/fixtures.h"
#include "reports/domain/mega.h"
#include "reports/domain/megaeditor.h"
#include "reports/domain/megascores.h"
#include "reports/domain/programmelist.h"
#include "reports/domain/repairs.h"

#include <QDir>
#include <QFile>
#include <QLocale>

using namespace dovrin;
using namespace dovrin::reports;
using dovrin::reports::testing::ReportsTest;

TEST_F(ReportsTest, OpensTheMeetingFileThePointerNames)
{
    const QString other = m_folder.path() + u"meets/"_qs;
    QDir().mkpath(other);
    ASSERT_TRUE(QFile::copy(m_folder.file(u"Kvd00.mdb"_qs), other + u"Final.mdb"_qs));
    {
        auto programs = m_folder.open(u"Kvd03.mdb"_qs);
        db::writeMeetingFilePointer(*programs, other, u"Final.mdb"_qs);
    }
    ReportData d;
    load(d);
    EXPECT_TRUE(sameFile(d.meetingFile(), other + u"Final.mdb"_qs));
    EXPECT_TRUE(d.runEnabled());

    // An empty folder or name means Kvd00.mdb of the program folder.
    m_folder.open(u"Kvd03.mdb"_qs)->exec(u"UPDATE Prog SET AfrT = '' WHERE Orde = 13"_qs);
    load(d);
    EXPECT_TRUE(sameFile(d.meetingFile(), m_folder.file(u"Kvd00.mdb"_qs)));
}

TEST_F(ReportsTest, AMissingMeetingFileOrTableDisablesTheRunAndIsNamed)
{
    {
        auto programs = m_folder.open(u"Kvd03.mdb"_qs);
        db::writeMeetingFilePointer(*programs, m_folder.path(), u"Gone.mdb"_qs);
    }
    ReportData d;
    load(d);
    EXPECT_FALSE(d.runEnabled());
    ASSERT_FALSE(d.problems().empty());
    EXPECT_TRUE(d.problems().front().disablesRun);
    EXPECT_TRUE(d.problems().front().error.file().endsWith(u"Gone.mdb"_qs));
    EXPECT_EQ(d.programmeCount(), 0);

    // Back on Kvd00.mdb: the record tables may fail without a word, the teams may not.
    m_folder.open(u"Kvd03.mdb"_qs)->exec(u"UPDATE Prog SET Afr = '' WHERE Orde = 13"_qs);
    m_meeting->exec(u"DROP TABLE AtlD61"_qs);
    m_meeting->forgetLayout();
    load(d);
    EXPECT_TRUE(d.runEnabled());
    ASSERT_EQ(d.problems().size(), 1u);
    EXPECT_TRUE(d.problems()[0].silent);
    EXPECT_EQ(d.rsRecordSets(), nullptr);
    EXPECT_NE(d.rsRecords(), nullptr);

    m_meeting->exec(u"DROP TABLE AtlD20"_qs);
    load(d);
    EXPECT_FALSE(d.runEnabled());
    EXPECT_TRUE(std::any_of(d.problems().begin(), d.problems().end(), [](const ActivationProblem &p) {
        return p.disablesRun && !p.silent && p.error.table() == u"AtlD20"_qs;
    }));

    // Several tables gone make one problem naming them all.
    m_meeting->exec(u"DROP TABLE AtlD30"_qs);
    m_meeting->exec(u"DROP TABLE AtlD37"_qs);
    load(d);
    QStringList named;
    for (const ActivationProblem &p : d.problems())
        if (!p.silent)
            named << p.error.table();
    EXPECT_EQ(named, QStringList{u"AtlD20, AtlD30, AtlD37"_qs});
}

// A table without a field the reports read refuses the meeting file whole: nothing in it is read.
TEST_F(ReportsTest, ATableWithoutAFieldTheReportsReadRefusesTheMeetingFile)
{
    test::MeetingBuilder(*m_meeting).team(1, u"Alfa"_qs, u"ALF"_qs).item(1, 101).commit();
    m_meeting->exec(u"ALTER TABLE AtlD37 DROP COLUMN Tvw"_qs);
    m_meeting->forgetLayout();
    ReportData d;
    load(d);
    EXPECT_FALSE(d.runEnabled());
    EXPECT_EQ(d.programmeCount(), 0);
    EXPECT_EQ(d.rsTeams(), nullptr);
    EXPECT_TRUE(std::any_of(d.problems().begin(), d.problems().end(), [](const ActivationProblem &p) {
        return p.disablesRun && !p.silent && p.error.table() == u"AtlD37"_qs && p.error.field() == u"Tvw"_qs;
    }));
}

TEST_F(ReportsTest, SettingsTakeTheReportsDefaultsAndNoClamp)
{
    auto set = [&](const QString &field, const QVariant &v) {
        m_meeting->exec(u"UPDATE AtlD00 SET "_qs + field + u" = ?"_qs, {v});
    };
    set(u"Opm"_qs, u"  Interhoër  "_qs);
    set(u"Plek"_qs, u"Paarl"_qs);
    set(u"MinGrens"_qs, QVariant());
    set(u"MaxGrens"_qs, 99);
    set(u"Datum"_qs, QVariant());
    set(u"Agp"_qs, 12);
    ReportData d;
    load(d);
    const ReportSettings &s = d.settings();
    EXPECT_EQ(s.Opm, u"Interhoër"_qs);
    EXPECT_EQ(s.MinGrens, 6);
    EXPECT_EQ(s.MaxGrens, 99);
    EXPECT_EQ(s.Agp, 12);
    EXPECT_EQ(s.Datum, QDate(2026, 3, 14));
    // Whatever the computer's language: no month name of its own on an Afrikaans form.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(s.meetingLine(), u"Interhoër, Paarl - 14/03/2026"_qs);
    QLocale::setDefault(before);

    set(u"MinGrens"_qs, 3);
    set(u"Opm"_qs, QVariant());
    set(u"Datum"_qs, u"02/05/2026"_qs);
    load(d);
    EXPECT_EQ(d.settings().MinGrens, 3);
    EXPECT_EQ(d.settings().meetingLine(), u", Paarl - 02/05/2026"_qs);
    EXPECT_EQ(d.settings().Datum, QDate(2026, 5, 2));
}

TEST_F(ReportsTest, EachEmptyPathTakesItsOwnDefault)
{
    auto paths = m_folder.open(u"Kvd07.mdb"_qs);
    paths->exec(u"DELETE FROM Paths"_qs);
    ReportData d;
    load(d);
    EXPECT_EQ(d.folderPaths().Word, m_folder.path());
    EXPECT_EQ(d.folderPaths().Data, m_folder.path());
    EXPECT_EQ(d.folderPaths().Rep, u"Report"_qs);
    EXPECT_EQ(d.folderPaths().WP, u"Winword.exe"_qs);
    EXPECT_EQ(d.folderPaths().documentFile(), m_folder.path() + u"Report.doc"_qs);

    // One record: an empty Word no longer leaves the rest unread.
    paths->exec(u"INSERT INTO Paths (Word, Data, Rep, WP) VALUES ('', ?, 'Verslag', '')"_qs, {u"/tmp/out"_qs});
    load(d);
    EXPECT_EQ(d.folderPaths().Word, m_folder.path());
    EXPECT_EQ(d.folderPaths().Data, withClosingSeparator(u"/tmp/out"_qs));
    EXPECT_EQ(d.folderPaths().Rep, u"Verslag"_qs);
    EXPECT_EQ(d.folderPaths().WP, u"Winword.exe"_qs);

    // The report name is a file name, never a path.
    paths->exec(u"UPDATE Paths SET Rep = '../elsewhere/Report'"_qs);
    load(d);
    EXPECT_FALSE(d.folderPaths().documentNameSafe());
    EXPECT_TRUE(d.folderPaths().documentFile().isEmpty());
}

TEST_F(ReportsTest, CatalogueTablesHoldOfficialThenOwnRowsAndASpareEntry)
{
    ReportData d;
    load(d);
    EXPECT_EQ(d.eventTypeCount(), 4);
    EXPECT_EQ(d.eventTypes()[3].Nom, 61);
    EXPECT_EQ(d.eventType(999), nullptr);
    EXPECT_EQ(d.eventDefCount(), 8);
    // Official rows by age, sex and type first, then the own rows.
    EXPECT_EQ(d.eventDefinitions()[0].Nommer, 102);
    EXPECT_EQ(d.eventDefinitions()[1].Nommer, 101);
    EXPECT_EQ(d.eventDefinitions()[2].Nommer, 107);
    EXPECT_EQ(d.eventDefinitions()[7].Nommer, 201);
    EXPECT_FALSE(d.definition(999).present);
    EXPECT_FALSE(d.definition(999).age().isValid());
}

TEST_F(ReportsTest, ProgrammeEntriesInBothLanguages)
{
    {
        test::MeetingBuilder b(*m_meeting);
        b.item(12, 101, 0)
            .item(7, 102, 3)
            .item(8, 103, 11)
            .item(9, 105, 10)
            .item(10, 107, 5)
            .item(11, 999, 1)
            .item(13, 201, 7);
    }
    m_meeting->exec(u"UPDATE AtlD40 SET Sub = 'A' WHERE Nommer = 12"_qs);
    m_meeting->exec(u"INSERT INTO AtlD40 (TabVerw, UFvlak) VALUES (104, NULL)"_qs);
    ReportData d;
    load(d);
    ASSERT_EQ(d.programmeCount(), 8);
    EXPECT_EQ(itemKey(d.programme()[0]), u" 12A"_qs);
    EXPECT_EQ(itemKey(d.programme()[1]), u" 7"_qs);
    EXPECT_EQ(itemKey(d.programme()[7]), u" 1"_qs); // an empty number reads 1

    const ProgrammeLists af = buildProgrammeLists(d, Language::Afrikaans);
    const QStringList expectAf = {u" 12A 100m S- 13 Fin"_qs, u" 7 100m D- 13 KF"_qs,       u" 8 Verspring M- 19 Fin"_qs,
                                  u" 9 100m Mans 10K"_qs,    u" 10 Verspring S- 18 BK"_qs, u" 11   TP"_qs,
                                  u" 13 Gewig D- 13 5K"_qs,  u" 1 Verspring V- 19 Fin"_qs};
    EXPECT_EQ(af.entries, expectAf);
    const ProgrammeLists en = buildProgrammeLists(d, Language::English);
    const QStringList expectEn = {u" 12A 100m B- 13 Fin"_qs, u" 7 100m G- 13 QF"_qs,       u" 8 Long Jump M- 19 Fin"_qs,
                                  u" 9 100m Men 10M"_qs,     u" 10 Long Jump B- 18 BC"_qs, u" 11   TP"_qs,
                                  u" 13 Weight G- 13 5M"_qs, u" 1 Long Jump W- 19 Fin"_qs};
    EXPECT_EQ(en.entries, expectEn);
    EXPECT_EQ(af.itemNumbers[5], QString()); // no definition found
    EXPECT_EQ(af.itemNumbers[0], u"101"_qs);
    EXPECT_EQ(af.tabverw[5], u"999"_qs);

    // An emptied programme empties the lists.
    m_meeting->exec(u"DELETE FROM AtlD40"_qs);
    load(d);
    EXPECT_EQ(d.programmeCount(), 0);
}

TEST_F(ReportsTest, RepairsNamesAndDeletesEntryRowsWithoutAnAthleteNumber)
{
    {
        test::MeetingBuilder b(*m_meeting);
        b.team(1, u"Boland"_qs, u"BOL"_qs)
            .team(2, u"Weskus"_qs, u"WES"_qs)
            .team(3, u"Zebra"_qs, u"ZEB"_qs)
            .team(4, u"Paarl"_qs, u"PAA"_qs);
        b.relay(0, 17);
        for (long long n : {0LL, 999LL, 1000LL, 1001LL})
            b.entry(n, 101);
    }
    m_meeting->exec(u"UPDATE AtlD20 SET Naam = NULL, Afkort = '' WHERE Nommer = 3"_qs);
    m_meeting->exec(u"UPDATE AtlD20 SET Afkort = NULL WHERE Nommer = 2"_qs);
    m_meeting->exec(u"UPDATE AtlD20 SET Afkort = '  ' WHERE Nommer = 4"_qs);
    m_meeting->exec(u"INSERT INTO AtlD37 (Nommer, Tnom) VALUES (NULL, 101)"_qs);

    ReportData d;
    load(d);
    const RepairResult r = repairMeetingData(d);
    EXPECT_TRUE(r.written);
    EXPECT_EQ(r.namesRepaired, 1);
    EXPECT_EQ(r.abbreviationsRepaired, 2);
    EXPECT_EQ(r.entriesDeleted, 3);

    const QString file = m_folder.file(u"Kvd00.mdb"_qs);
    EXPECT_EQ(test::dumpTable(file, u"AtlD20"_qs, {u"Nommer"_qs, u"Naam"_qs, u"Afkort"_qs}),
              (QStringList{u"1|Boland|BOL"_qs, u"2|Weskus|XX3"_qs, u"3|XXXX|XX0"_qs, u"4|Paarl|  "_qs}));
    EXPECT_EQ(test::dumpTable(file, u"AtlD37"_qs, {u"Nommer"_qs}), (QStringList{u"1000"_qs, u"1001"_qs}));
    EXPECT_EQ(test::dumpTable(file, u"AtlD28"_qs, {u"Nommer"_qs}), QStringList{u"0"_qs});
    // The lists show the repaired team first, in the order the recordset was read.
    const std::vector<TeamRow> teams = readTeams(d);
    EXPECT_EQ(teams[0].Naam, u"XXXX"_qs);
    EXPECT_EQ(teams[0].Afkort, u"XX0"_qs);
}

TEST_F(ReportsTest, MegaPageLoadsDefaultsLimitsAndMarks)
{
    ReportData d;
    load(d);
    MegaPage page;
    loadMegaPage(page, d, {});
    EXPECT_EQ(page.groupCount, 1);
    EXPECT_EQ(page.resultsPerTeam, 10);
    ASSERT_EQ(page.groups.size(), 1u);
    EXPECT_EQ(page.groups[0].min, 0);
    EXPECT_TRUE(page.teams.empty());

    auto mega = m_folder.open(u"Kvd04.mdb"_qs);
    mega->exec(u"INSERT INTO AtlD44 (Groep, Aantal) VALUES (3, 12)"_qs);
    for (auto [g, min, max] : {std::tuple{1, 1, 2}, std::tuple{2, 0, 3}, std::tuple{3, 2, 2}, std::tuple{5, 9, 9}})
        mega->exec(u"INSERT INTO AtlD46 (Groep, Min, Maks) VALUES (?, ?, ?)"_qs, {g, min, max});
    for (auto [g, item] : {std::pair{1, 1}, std::pair{2, 10}, std::pair{5, 3}})
        mega->exec(u"INSERT INTO AtlD45 (Groep, Item) VALUES (?, ?)"_qs, {g, item});
    load(d);
    page.groups[0].events[2] = true; // a mark added without saving stays
    loadMegaPage(page, d, {{7, u"Boland"_qs, u"BOL"_qs}});
    EXPECT_EQ(page.groupCount, 3);
    EXPECT_EQ(page.resultsPerTeam, 12);
    ASSERT_EQ(page.groups.size(), 3u);
    EXPECT_EQ(page.groups[0].min, 1);
    EXPECT_EQ(page.groups[1].max, 3);
    EXPECT_EQ(page.groups[2].min, 2);
    EXPECT_TRUE(page.groups[0].events[0]);
    EXPECT_TRUE(page.groups[1].events[9]);
    EXPECT_TRUE(page.groups[0].events[2]);
    ASSERT_EQ(page.teams.size(), 1u);
    const MegaTeam &team = page.teams[0];
    EXPECT_EQ(team.name, u"Boland"_qs);
    EXPECT_TRUE(team.counted);
    EXPECT_EQ(team.number, 7);
    EXPECT_EQ(team.total, 0);
    EXPECT_EQ(team.abbreviation, u"BOL"_qs);
    EXPECT_EQ(megaEventNames(Language::Afrikaans)[9], u"VS"_qs);

    // The event group of a type is its column of the group grid less No, Min and Maks.
    const auto events = megaEventByType();
    EXPECT_EQ(events[0], 0);
    EXPECT_EQ(events[57], 0);
    EXPECT_EQ(events[70], 0);
    EXPECT_EQ(events[3], 3 - 2);
    EXPECT_EQ(events[17], 9 - 2);
    EXPECT_EQ(events[42], 12 - 2);
    EXPECT_EQ(events[49], 19 - 2);
    EXPECT_EQ(events[56], 11 - 2);
}

// Every level's suffix on the programme list, in both languages, and a level outside the list.
TEST(ProgrammeList, LevelSuffixOfEveryLevel)
{
    const struct {
        int level;
        const char16_t *af, *en;
    } cases[] = {
        {0, u" Fin", u" Fin"},  {1, u" TP", u" TP"}, {2, u" SF", u" SF"},    {3, u" KF", u" QF"},
        {4, u" R1", u" R1"},    {5, u" BK", u" BC"}, {6, u" CK", u" CC"},    {7, u" 5K", u" 5M"},
        {8, u" 7K", u" 7M"},    {9, u" 8K", u" 8M"}, {10, u" 10K", u" 10M"}, {11, u" Fin", u" Fin"},
        {-1, u" Fin", u" Fin"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(levelSuffix(levelOf(c.level), Language::Afrikaans), QString::fromUtf16(c.af)) << c.level;
        EXPECT_EQ(levelSuffix(levelOf(c.level), Language::English), QString::fromUtf16(c.en)) << c.level;
    }
}

// A Mega rules file with a damaged page in any of its tables: the activation names the file and the
// table, and the page holds no rules in place of the stored ones, so nothing is scored, printed or
// saved from defaults; the file is left as it was. Once the file reads again, so does the page.
TEST_F(ReportsTest, DamagedMegaRulesAreNamedAndStandInForNothing)
{
    const QString path = m_folder.file(u"Kvd04.mdb"_qs);
    {
        auto mega = m_folder.open(u"Kvd04.mdb"_qs);
        mega->exec(u"INSERT INTO AtlD44 (Groep, Aantal) VALUES (2, 5)"_qs);
        mega->exec(u"INSERT INTO AtlD45 (Groep, Item) VALUES (1, 1), (2, 10)"_qs);
        mega->exec(u"INSERT INTO AtlD46 (Groep, Min, Maks) VALUES (1, 1, 2), (2, 0, 3)"_qs);
    }
    QFile whole(path);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    const QByteArray good = whole.readAll();
    whole.close();
    // One page and one data through every load, as the form keeps both from activation to activation.
    MegaPage page;
    ReportData d;
    for (const QString &table : {u"AtlD44"_qs, u"AtlD45"_qs, u"AtlD46"_qs}) {
        SCOPED_TRACE(table.toStdString());
        test::writeFile(path, good);
        ASSERT_TRUE(test::zeroRootPage(path, table));
        const QByteArray damaged = test::fileDigest(path);
        load(d);
        EXPECT_TRUE(d.runEnabled()); // the other reports do not read the Mega rules
        ASSERT_NE(d.megaProblem(), nullptr);
        EXPECT_TRUE(sameFile(d.megaProblem()->file(), path));
        EXPECT_EQ(d.megaProblem()->table(), table);
        EXPECT_TRUE(std::any_of(d.problems().begin(), d.problems().end(), [&](const ActivationProblem &p) {
            return !p.silent && !p.disablesRun && p.error.table() == table;
        }));

        loadMegaPage(page, d, {{7, u"Boland"_qs, u"BOL"_qs}});
        ASSERT_TRUE(page.unreadable);
        EXPECT_EQ(page.groupCount, 0);
        EXPECT_TRUE(page.groups.empty());
        EXPECT_EQ(page.teams.size(), 1u);
        const QString said = megaUnreadableMessage(*page.unreadable, Language::Afrikaans);
        EXPECT_TRUE(said.contains(path) && said.contains(u"tabel "_qs + table)) << said.toStdString();
        EXPECT_TRUE(megaUnreadableMessage(*page.unreadable, Language::English).contains(u"table "_qs + table));

        std::vector<MegaScoreRow> rows;
        EXPECT_THROW(generateMegaScores(page, d, Language::Afrikaans, rows), db::Error);
        // What the page would hold after the user typed a group: still no write over the unread file.
        page.groups.resize(1);
        page.groups[0].events[0] = true;
        page.groupCount = 1;
        const MegaSave s = saveMegaGroups(m_folder.path(), page, u"10"_qs, Language::Afrikaans);
        EXPECT_FALSE(s.saved);
        EXPECT_TRUE(s.message.contains(table)) << s.message.toStdString();
        EXPECT_EQ(test::fileDigest(path), damaged);
    }
    test::writeFile(path, good);
    load(d);
    EXPECT_EQ(d.megaProblem(), nullptr);
    loadMegaPage(page, d, {});
    EXPECT_FALSE(page.unreadable);
    EXPECT_EQ(page.groupCount, 2);
    EXPECT_EQ(page.resultsPerTeam, 5);
}

// The event catalogues name and rank every event: a damaged one stops the run instead of letting it
// print events it cannot tell apart.
TEST_F(ReportsTest, ADamagedEventCatalogueDisablesTheRunAndIsNamed)
{
    for (const auto &[file, table] :
         {std::pair{u"Kvd11.mdb"_qs, u"AtlD11"_qs}, std::pair{u"Kvd06.mdb"_qs, u"AtlD19"_qs}}) {
        SCOPED_TRACE(file.toStdString());
        const QString path = m_folder.file(file);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray good = f.readAll();
        f.close();
        ASSERT_TRUE(test::zeroRootPage(path, table));
        ReportData d;
        load(d);
        EXPECT_FALSE(d.runEnabled());
        EXPECT_TRUE(std::any_of(d.problems().begin(), d.problems().end(), [&](const ActivationProblem &p) {
            return p.disablesRun && !p.silent && p.error.table() == table && sameFile(p.error.file(), path);
        }));
        test::writeFile(path, good);
        load(d);
        EXPECT_TRUE(d.runEnabled());
    }
}
