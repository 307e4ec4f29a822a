// The ranking reports and the Mega generation on the generated meeting (5,000 athletes, 20,000
// entry rows), each with its document, beside a bare SQLite read of AtlD37, AtlD30 and AtlD20.
// Goal: each report under 300 ms.
#include "common/testing/bareread.h"
#include "reports/domain/bestperformances.h"
#include "reports/domain/mega.h"
#include "reports/domain/megaeditor.h"
#include "reports/domain/megareport.h"
#include "reports/domain/megascores.h"
#include "reports/domain/multievent.h"
#include "reports/domain/programmelist.h"
#include "reports/domain/reportrun.h"
#include "reports/domain/victor.h"
#include "common/db/meetingfile.h"
#include "common/testing/benchmain.h"
#include "common/testing/fixtures.h"
#include "common/testing/floorratio.h"
#include "common/testing/meetingbuilder.h"

#include <benchmark/benchmark.h>

using namespace dovrin;
using namespace dovrin::reports;

namespace {

using dovrin::test::readFile;

QString folder() { return test::largeMeetingFolder().path(); }

ReportData &data()
{
    static ReportData d = [] {
        // The generated meeting holds entries only: give its rows performances, places and points, mark
        // every fiftieth a record and put every tenth in a multi-event, so every report has results to rank.
        auto meeting = db::openInFolder(folder(), u"Kvd00.mdb"_qs);
        test::addMeetingResults(*meeting);
        meeting->exec(u"UPDATE AtlD37 SET Rk = CASE WHEN rowid % 50 = 0 THEN 'R' ELSE '' END, "
                      u"Uvlak = CASE WHEN rowid % 10 = 0 THEN 7 ELSE Uvlak END"_qs);
        ReportData r;
        r.loadAll(folder());
        return r;
    }();
    return d;
}

/// Runs `report` on the page filter of `filterBase`, every age and both sexes (a run's defaults).
void runReport(benchmark::State &state, void (*report)(ReportContext &), int filterBase)
{
    ReportOptions options = startOptions(Language::Afrikaans);
    applyActivationValues(options, data().settings(), data().rsTeams()->recordCount(), data().programmeCount());
    docs::PrintControl printer;
    for (auto _ : state) {
        RunState s;
        s.FilterBase = filterBase;
        printer.startDocument();
        ReportContext ctx{data(), options, s, printer, Language::Afrikaans, QImage(), {}};
        ctx.applyFilter(filterBase);
        report(ctx);
        printer.endDocument();
        benchmark::DoNotOptimize(printer.document());
        if (printer.pageCount() == 0)
            state.SkipWithError("the report wrote nothing");
    }
    state.counters["pages"] = printer.pageCount();
}

void BM_VictorAllAges(benchmark::State &state) { runReport(state, printVictorLudorumByAgeGroup, 40); }
BENCHMARK(BM_VictorAllAges)->Unit(benchmark::kMillisecond);

void BM_BestPerformancesBothSexes(benchmark::State &state) { runReport(state, printBestPerformancesByAgeGroup, 60); }
BENCHMARK(BM_BestPerformancesBothSexes)->Unit(benchmark::kMillisecond);

void BM_MultiEventStandings(benchmark::State &state) { runReport(state, printMultiEventStandings, 80); }
BENCHMARK(BM_MultiEventStandings)->Unit(benchmark::kMillisecond);

void BM_MegaGenerationAndFullReport(benchmark::State &state)
{
    MegaPage page;
    const std::vector<TeamRow> teams = readTeams(data());
    // Four groups over every item column, two counting and one protected result each, set again after
    // each load, which takes the groups from the file.
    const auto setGroups = [&] {
        setMegaGroupCount(page, u"4"_qs);
        for (int item = 1; item <= 17; ++item)
            page.groups[size_t(item % 4)].events[size_t(item - 1)] = true;
        for (MegaGroup &g : page.groups) {
            g.min = 1;
            g.max = 3;
        }
    };
    std::vector<MegaScoreRow> rows;
    const ReportOptions options = startOptions(Language::Afrikaans);
    docs::PrintControl printer;
    for (auto _ : state) {
        loadMegaPage(page, data(), teams); // every team marked again
        setGroups();
        generateMegaScores(page, data(), Language::Afrikaans, rows);
        RunState s;
        s.MegaReportMode = 2;
        ReportContext ctx{data(), options, s, printer, Language::Afrikaans, QImage(), {}};
        printMegaResults(ctx, {&page, &rows}, true);
        benchmark::DoNotOptimize(printer.document());
        if (rows.empty())
            state.SkipWithError("no Mega score");
    }
    state.counters["rows"] = double(rows.size());
}
BENCHMARK(BM_MegaGenerationAndFullReport)->Unit(benchmark::kMillisecond);

void BM_BareSqliteEntriesAthletesTeams(benchmark::State &state)
{
    const QByteArray meeting = (folder() + u"Kvd00.mdb"_qs).toUtf8();
    test::BareRead read;
    for (auto _ : state) {
        read = readFile(meeting.constData(),
                        {"SELECT rowid, * FROM AtlD37 ORDER BY Nommer, Tnom",
                         "SELECT rowid, * FROM AtlD30 ORDER BY Span, SM, Van, Naam, Oud",
                         "SELECT rowid, * FROM AtlD20 ORDER BY Naam"});
        benchmark::DoNotOptimize(read.sum);
    }
    const test::LargeMeeting size = test::generatedSize();
    test::checkFloorRows(state, read.rows, size.entries + size.athletes + size.teams);
}
BENCHMARK(BM_BareSqliteEntriesAthletesTeams)->Unit(benchmark::kMillisecond);

} // namespace

DOVRIN_BENCHMARK_MAIN()
