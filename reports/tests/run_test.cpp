// The report run: list order against run order, the state each slot sets, the document's first
// page, failures that name their slot, and the exported document.
#include "reports/tests/fixture.h"

#include "common/db/error.h"
#include "common/testing/fixtures.h"
#include "reports/domain/reportrun.h"

#include <QFile>
#include <QFileInfo>

using namespace dovrin;
using namespace dovrin::reports;
using dovrin::reports::testing::ReportsTest;

namespace {

struct Seen {
    int slotState; // DocumentStarted when the generator began
    QChar sex;
    int ageMode;
    int filterBase;
    int victorBasis;
    int megaMode;
};

} // namespace

class RunTest : public ReportsTest {
protected:
    RunTest()
    {
        load(m_data);
        m_catalogue.reset(Language::Afrikaans);
    }
    RunResult run(const GeneratorTable &table, const RunObserver &observer = {})
    {
        ReportContext ctx{m_data, m_options, m_state, m_printer, Language::Afrikaans, QImage(), {}};
        return runSelectedReports(ctx, m_catalogue, table, observer);
    }
    /// A table whose every generator records the state it sees and writes one line.
    GeneratorTable recording()
    {
        GeneratorTable t;
        for (int g = int(Generator::TeamReport); g <= int(Generator::MegaResults); ++g)
            t.set(Generator(g), [this](ReportContext &ctx) {
                m_seen.push_back({ctx.state.DocumentStarted, ctx.state.ReportSex, ctx.state.AgeMode,
                                  ctx.state.FilterBase, ctx.state.VictorBasis, ctx.state.MegaReportMode});
                startReportSection(ctx);
                ctx.printer.text(u"Report %1\n"_qs.arg(m_seen.size()));
            });
        return t;
    }

    ReportData m_data;
    ReportCatalogue m_catalogue;
    ReportOptions m_options = startOptions(Language::Afrikaans);
    RunState m_state;
    docs::PrintControl m_printer;
    std::vector<Seen> m_seen;
};

TEST_F(RunTest, ListsByFamilyButRunsBySlot)
{
    for (int slot : {24, 36, 60})
        m_catalogue.mark(slot);
    m_catalogue.mark(16); // its family is not ticked
    m_options.families[8] = true;
    m_options.families[6] = true;
    std::vector<std::pair<int, int>> steps;
    RunObserver observer;
    observer.step = [&](int position, int count) { steps.push_back({position, count}); };
    const RunResult r = run(recording(), observer);
    EXPECT_EQ(r.listed, (std::vector<int>{60, 24, 36}));
    EXPECT_EQ(r.ran, (std::vector<int>{24, 36, 60}));
    ASSERT_EQ(m_seen.size(), 3u);
    EXPECT_EQ(m_seen[0].sex, u'S');
    EXPECT_EQ(m_seen[0].filterBase, 20);
    EXPECT_EQ(m_seen[1].sex, u'M');
    EXPECT_EQ(m_seen[2].filterBase, 40);
    EXPECT_EQ(m_seen[2].ageMode, 2);
    EXPECT_EQ(m_seen[2].victorBasis, 0);
    // The first report starts under the run's header, the others on new pages.
    EXPECT_EQ(m_seen[0].slotState, 0);
    EXPECT_EQ(m_seen[1].slotState, 1);
    EXPECT_EQ(m_printer.pageCount(), 3);
    EXPECT_EQ(steps.back(), std::make_pair(2, 3));
    EXPECT_EQ(m_state.FilterBase, 60);
    EXPECT_EQ(countLabel(0, 1, Language::Afrikaans), u"1 van 1"_qs);
    EXPECT_EQ(countLabel(1, 3, Language::English), u"2 of 3"_qs);
}

TEST_F(RunTest, SetsTheMegaModeAndBestPerformanceBlock)
{
    for (int slot : {84, 85, 74})
        m_catalogue.mark(slot);
    m_options.families[9] = true;
    m_options.families[7] = true;
    run(recording());
    ASSERT_EQ(m_seen.size(), 3u);
    EXPECT_EQ(m_seen[0].filterBase, 60);
    EXPECT_EQ(m_seen[0].ageMode, 1);
    EXPECT_EQ(m_seen[1].megaMode, 1);
    EXPECT_EQ(m_seen[2].megaMode, 2);
}

TEST_F(RunTest, AnEmptyListStartsNoDocument)
{
    m_catalogue.mark(16); // flagged, but its family is unticked
    const RunResult r = run(recording());
    EXPECT_FALSE(r.started());
    EXPECT_EQ(m_printer.document(), nullptr);
    EXPECT_FALSE(QFile::exists(m_data.folderPaths().documentFile()));
}

TEST_F(RunTest, AFailingReportIsNamedAndTheRunGoesOn)
{
    GeneratorTable t = recording();
    t.set(Generator::Participation,
          [](ReportContext &) { throw db::Error(db::ErrorKind::Failed, u"Kvd00.mdb"_qs, u"AtlD37"_qs, u"broken"_qs); });
    m_catalogue.mark(16);
    m_catalogue.mark(17);
    m_options.families[2] = true;
    m_options.families[3] = true;
    const RunResult r = run(t);
    ASSERT_EQ(r.failures.size(), 1u);
    EXPECT_EQ(r.failures[0].slot, 16);
    EXPECT_EQ(r.ran, std::vector<int>{17});
    // The report after the failure still starts on the first page: nothing was written before it.
    EXPECT_EQ(m_seen[0].slotState, 0);
    EXPECT_TRUE(r.exported.ok());
}

TEST_F(RunTest, ASlotWithoutGeneratorPrintsNothingAndTheDocumentIsSaved)
{
    m_catalogue.mark(16);
    m_catalogue.mark(17);
    m_options.families[2] = true;
    m_options.families[3] = true;
    GeneratorTable t;
    t.set(Generator::Participation, [](ReportContext &ctx) {
        startReportSection(ctx);
        ctx.printer.text(u"only this\n"_qs);
    });
    const RunResult r = run(t);
    EXPECT_EQ(r.ran, std::vector<int>{16});
    EXPECT_EQ(m_printer.pageCount(), 1);
    const QString file = m_folder.path() + u"Report.doc"_qs;
    EXPECT_EQ(r.exported.path, file);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(m_printer.exportFile().isEmpty());
}

TEST_F(RunTest, AReportNameThatIsAPathSavesNothing)
{
    m_folder.open(u"Kvd07.mdb"_qs)->exec(u"UPDATE Paths SET Rep = '../Report'"_qs);
    load(m_data);
    m_catalogue.mark(16);
    m_options.families[2] = true;
    const RunResult r = run(recording());
    EXPECT_TRUE(r.badDocumentName);
    EXPECT_TRUE(r.exported.path.isEmpty());
    EXPECT_FALSE(QFile::exists(m_folder.path() + u"../Report.doc"_qs));
}

// A run that writes nothing but its header keeps the report file of the run before; a run with text
// replaces it. Folders that cannot be read name no place, so nothing is written where the defaults say.
TEST_F(RunTest, OnlyARunWithTextReplacesTheReportFile)
{
    const QString file = m_folder.path() + u"Report.doc"_qs;
    test::writeFile(file, "{\\rtf1 the last run}");
    m_catalogue.mark(16);
    m_options.families[2] = true;
    GeneratorTable silent;
    // Blank lines are no text either.
    silent.set(Generator::Participation, [](ReportContext &ctx) {
        startReportSection(ctx);
        ctx.printer.text(u"\n \n\t\n"_qs);
    });
    RunResult r = run(silent);
    EXPECT_FALSE(r.heldText);
    EXPECT_TRUE(r.exported.path.isEmpty());
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("{\\rtf1 the last run}"));
    }

    r = run(recording());
    EXPECT_TRUE(r.heldText);
    EXPECT_EQ(r.exported.path, file);
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains("Report 1"));
    }

    const QByteArray before = test::fileDigest(file);
    ASSERT_TRUE(test::zeroRootPage(m_folder.file(u"Kvd07.mdb"_qs), u"Paths"_qs));
    load(m_data);
    EXPECT_FALSE(m_data.pathsRead());
    r = run(recording());
    EXPECT_TRUE(r.pathsUnread);
    EXPECT_TRUE(r.heldText);
    EXPECT_TRUE(r.exported.path.isEmpty());
    EXPECT_EQ(test::fileDigest(file), before);
}

// What a report write cut off before its rename leaves is its complete copy under the file's name, a
// dot and six letters: that goes; every other file stays, however alike its name.
TEST_F(RunTest, ReportLeftoversGoAndNothingElse)
{
    const QString doc = m_folder.path() + u"Report.doc"_qs;
    const QByteArray rtf = "{\\rtf1\\ansi a whole report}";
    const QStringList gone{u"Report.doc.AbCdEf"_qs, u"Report.doc.qWeRtY"_qs};
    const QStringList kept{u"Report.doc"_qs,        u"Report.doc.AbCd"_qs,  u"Report.doc.AbCdEfG"_qs,
                           u"Report.doc.Ab3dEf"_qs, u"Other.doc.AbCdEf"_qs, u"Report.docx.AbCdEf"_qs,
                           u"Report.doc.ZyXwVu"_qs};
    for (const QString &name : gone + kept)
        test::writeFile(m_folder.path() + name, name == u"Report.doc.ZyXwVu"_qs ? QByteArray("notes") : rtf);
    // A link of the official's under a leftover's name, to a report: no write of ours makes one.
    const QString link = m_folder.path() + u"Report.doc.LiNkEd"_qs;
    ASSERT_TRUE(QFile::link(doc, link));
    EXPECT_EQ(removeReportLeftovers(doc), 2);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    for (const QString &name : gone)
        EXPECT_FALSE(QFile::exists(m_folder.path() + name)) << name.toStdString();
    for (const QString &name : kept)
        EXPECT_TRUE(QFile::exists(m_folder.path() + name)) << name.toStdString();
    EXPECT_EQ(removeReportLeftovers({}), 0);
}
