#include "entries/tests/fixture.h"

#include "entries/domain/workbookexport.h"
#include "common/meet/sheetevents.h"
#include "common/testing/xlsxreadback.h"

#include <QDir>
#include <QFile>

using namespace dovrin;
using namespace dovrin::entries;
using namespace dovrin::entries::testing;

TEST(WorkbookExport, SavedNameKeepsTheTextBeforeItsFirstDot)
{
    const struct {
        const char16_t *typed;
        Language language;
        const char16_t *name;
    } cases[] = {
        {u"", Language::Afrikaans, u"NuweSpan.xlsx"},       {u"", Language::English, u"NewTeam.xlsx"},
        {u"my.team.2024", Language::Afrikaans, u"my.xlsx"}, {u"Seuns", Language::English, u"Seuns.xlsx"},
        {u"Noord.xls", Language::Afrikaans, u"Noord.xlsx"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normaliseWorkbookName(QString::fromUtf16(c.typed), c.language), QString::fromUtf16(c.name));
}

namespace {

class WorkbookExportTeam : public EntriesTest {
protected:
    WorkbookExportTeam()
    {
        addType(4, u"150m"_qs, u"150m"_qs);
        addType(1, u"60m"_qs, u"60m"_qs);
        addType(19, u"4x100m"_qs, u"4x100m"_qs);
        addDefinition(10, 4, u"S"_qs, 13);
        addDefinition(11, 1, u"S"_qs, 13);
        addDefinition(12, 1, u"M"_qs, 12);
        addDefinition(13, 4, u"S"_qs, 35);
        addDefinition(14, 19, u"S"_qs, 13);
        test::MeetingBuilder b(meeting());
        b.team(2, u"Noord"_qs, u"LSN"_qs).team(3, u"Suid"_qs, u"SUI"_qs);
        b.athlete(2, 1, u"Piet"_qs, u"Venter"_qs, u"S"_qs, 13);
        b.athlete(2, 2, u"Anna"_qs, u"Botha"_qs, u"M"_qs, 12);
        b.athlete(2, 3, u"Jan"_qs, u"Botha"_qs, u"S"_qs, 13);
        b.athlete(2, 4, u"Oom"_qs, u"Smit"_qs, u"S"_qs, 37);
        b.athlete(3, 1, u"Ander"_qs, u"Span"_qs, u"S"_qs, 13);
        // Piet: 150m in heats and final (one mark), an unknown event after it, 60m.
        b.entry(2001, 10, 4).entry(2001, 10, 0).entry(2001, 999).entry(2001, 11);
        b.entry(2003, 14); // type 19 stands in table column 53, which has no athlete-sheet column
        b.entry(2002, 12).entry(2004, 13).entry(3001, 11);
    }
};

} // namespace

TEST_F(WorkbookExportTeam, AthletesInSurnameOrderWithTheColumnsOfTheirEntries)
{
    const MeetData &data = load();
    const ExportTeam team = loadExportTeam(meeting(), data.definitions(), 2, u"Noord"_qs, u"LSN"_qs);
    ASSERT_EQ(team.boys.size(), 3u);
    ASSERT_EQ(team.girls.size(), 1u);
    EXPECT_EQ(team.boys[0].Naam, u"Jan"_qs);
    EXPECT_EQ(team.boys[1].Naam, u"Oom"_qs);
    EXPECT_EQ(team.boys[2].Naam, u"Piet"_qs);
    // Type 4 stands in table column 4 (sheet column I), type 1 in column 1.
    EXPECT_EQ(team.boys[2].marks, (std::map<int, QString>{{1, u"x"_qs}, {4, u"x"_qs}}));
    EXPECT_TRUE(team.boys[0].marks.empty());
    // A man of 37 is marked in the row of 35, where the import reads him.
    EXPECT_EQ(team.boys[1].marks, (std::map<int, QString>{{4, u"x"_qs}}));
    EXPECT_EQ(team.girls[0].marks, (std::map<int, QString>{{1, u"x"_qs}}));
}

TEST_F(WorkbookExportTeam, WritesThroughATemporaryFile)
{
    const MeetData &data = load();
    const ExportTeam team = loadExportTeam(meeting(), data.definitions(), 2, u"Noord"_qs, u"LSN"_qs);
    const QString folder = m_folder.path() + u"/uit"_qs;
    QDir().mkpath(folder);
    const QString path = folder + u"/Noord.xlsx"_qs;
    QString error;
    ASSERT_TRUE(writeTeamWorkbook(path, data.types(), Language::Afrikaans, &team, &error)) << error.toStdString();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{u"Noord.xlsx"_qs});
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.read(2), QByteArray("PK"));
    f.close();

    EXPECT_FALSE(writeTeamWorkbook(folder + u"/weg/Noord.xlsx"_qs, data.types(), Language::English, nullptr, &error));
    EXPECT_FALSE(error.isEmpty());
}

// Officials type into the sheets as they open: each column wide enough for what goes in it, and the
// marks and ages of the relay sheet kept apart.
TEST_F(WorkbookExportTeam, EachSheetGivesItsColumnsTheirWidths)
{
    const MeetData &data = load();
    const ExportTeam team = loadExportTeam(meeting(), data.definitions(), 2, u"Noord"_qs, u"LSN"_qs);
    const QString path = m_folder.path() + u"/Noord.xlsx"_qs;
    ASSERT_TRUE(writeTeamWorkbook(path, data.types(), Language::Afrikaans, &team));
    // The file holds the width with the cell's padding added: less than a character more.
    const auto widths = [&](int sheet, std::map<int, double> expected) {
        const QMap<int, double> got = test::columnWidths(path, sheet);
        for (const auto &[col, width] : expected) {
            EXPECT_GE(got.value(col), width) << "sheet " << sheet << " column " << col;
            EXPECT_LT(got.value(col), width + 1) << "sheet " << sheet << " column " << col;
        }
    };
    widths(1, {{1, 100}});
    widths(meet::kTeamSheet, {{2, 22}, {3, 40}});
    std::map<int, double> relay{{3, 10}, {4, 8}, {5, 8}};
    for (int c = meet::kFirstEventColumn; c <= meet::kLastRelayEventColumn; ++c)
        relay[c] = 10;
    widths(meet::kRelaySheet, relay);
    std::map<int, double> athletes{{1, 12}, {2, 10}, {3, 16}, {4, 18}, {5, 15}};
    for (int c = meet::kFirstEventColumn; c <= meet::kLastAthleteEventColumn; ++c)
        athletes[c] = 9;
    widths(meet::kBoysSheet, athletes);
    widths(meet::kGirlsSheet, athletes);
}

// The headings an official reads are bold; what the team types, and what was filled in for it, is plain.
TEST_F(WorkbookExportTeam, HeadingsAreBoldAndTheTeamsCellsPlain)
{
    const MeetData &data = load();
    const ExportTeam team = loadExportTeam(meeting(), data.definitions(), 2, u"Noord"_qs, u"LSN"_qs);
    const QString path = m_folder.path() + u"/Noord.xlsx"_qs;
    ASSERT_TRUE(writeTeamWorkbook(path, data.types(), Language::English, &team));
    const struct {
        int sheet;
        const char *cell;
        bool bold;
    } cases[] = {
        {1, "A1", true}, // the instructions' title
        {1, "A3", false}, // a line of them
        {meet::kTeamSheet, "B2", true},
        {meet::kTeamSheet, "B5", true}, // the team name's label
        {meet::kTeamSheet, "C5", false}, // the team name
        {meet::kRelaySheet, "A1", true},
        {meet::kRelaySheet, "D2", true},
        {meet::kBoysSheet, "A1", true},
        {meet::kBoysSheet, "C2", true},
        {meet::kBoysSheet, "I1", true}, // an event's name
        {meet::kBoysSheet, "I2", true}, // and its band
        {meet::kBoysSheet, "C3", false}, // a boy's name
        {meet::kBoysSheet, "I5", false}, // a boy's mark
    };
    for (const auto &c : cases)
        EXPECT_EQ(test::cellFont(path, c.sheet, QString::fromLatin1(c.cell)).bold, c.bold)
            << "sheet " << c.sheet << " " << c.cell;
}
