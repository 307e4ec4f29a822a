// The team reports on the generated meeting of 60 teams, 5,000 athletes and 20,000 entry rows,
// every final placed and given points: the team points standings of both sexes for all ages
// without analysis (goal under 0.5 s) and the team report of all 60 teams (goal under 1 s), each
// beside a bare SQLite read of the rows it needs.
#include "common/testing/bareread.h"
#include "common/docs/printcontrol.h"
#include "reports/domain/reportrun.h"
#include "reports/domain/teamreport.h"
#include "reports/domain/teamstandings.h"
#include "common/testing/benchmain.h"
#include "common/testing/fixtures.h"
#include "common/testing/floorratio.h"
#include "common/testing/meetingbuilder.h"

#include <benchmark/benchmark.h>

using namespace dovrin;
using namespace dovrin::reports;

namespace {

using dovrin::test::readFile;

QString folder()
{
    static test::TempProgramFolder made; // removed when the process ends
    static const bool filled = [] {
        auto db = made.open(u"Kvd00.mdb"_qs);
        test::generateMeeting(*db);
        db->exec(u"UPDATE AtlD37 SET Pres = 10 + (rowid % 50) / 10.0, Plek = 1 + rowid % 8, "
                 "Tpnt = 1 + rowid % 90, Pnt = 8 - rowid % 8, Tvw = rowid % 700"_qs);
        db->exec(
            u"INSERT INTO AtlD28 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Pnt, Tpnt, Rk, Tvw, PB1, PB2) "
            "SELECT Nommer, 17, 0, 0, 0, 50, 1 + Nommer % 8, 8 - Nommer % 8, Nommer, '', 0, '0', 0 FROM AtlD20"_qs);
        return true;
    }();
    (void)filled;
    return made.path();
}

struct Run {
    ReportData data;
    ReportOptions options = startOptions(Language::Afrikaans);
    RunState state;
    Run()
    {
        data.loadAll(folder());
        applyActivationValues(options, data.settings(), data.rsTeams()->recordCount(), data.programmeCount());
    }
    int print(void (*generator)(ReportContext &))
    {
        docs::PrintControl printer;
        printer.startDocument();
        state.DocumentStarted = 0;
        ReportContext ctx{data, options, state, printer, Language::Afrikaans, QImage(), {}};
        generator(ctx);
        printer.endDocument();
        return printer.pageCount();
    }
};

void BM_TeamStandingsAllAges(benchmark::State &state)
{
    Run run;
    run.state.AgeMode = 2;
    run.state.ReportSex = u' ';
    run.options.scores.relays = true;
    for (auto _ : state)
        if (run.print(printTeamStandingsByAgeGroup) == 0)
            state.SkipWithError("the report wrote nothing");
}
BENCHMARK(BM_TeamStandingsAllAges)->Unit(benchmark::kMillisecond);

void BM_TeamReportAllTeams(benchmark::State &state)
{
    Run run;
    run.state.ReportSex = u' ';
    for (auto _ : state)
        if (run.print(printTeamReport) == 0)
            state.SkipWithError("the report wrote nothing");
}
BENCHMARK(BM_TeamReportAllTeams)->Unit(benchmark::kMillisecond);

// The lines alone, every entry row a line: what the report reads and orders before printing.
void BM_TeamReportLinesAllTeams(benchmark::State &state)
{
    Run run;
    run.options.teamDetails.unplaced = true;
    run.options.teamDetails.heats = true;
    for (auto _ : state) {
        const TeamReportRows rows(run.data);
        const ProgrammeNumbers programme(run.data);
        size_t n = 0;
        for (int team = 1; team <= 60; ++team)
            n += collectTeamReportLines(run.data, rows, run.options, u' ', team, programme, Language::Afrikaans)
                     .lines.size();
        if (n == 0)
            state.SkipWithError("no line collected");
    }
}
BENCHMARK(BM_TeamReportLinesAllTeams)->Unit(benchmark::kMillisecond);

void BM_BareSqliteTeamRows(benchmark::State &state)
{
    const QByteArray meeting = (folder() + u"Kvd00.mdb"_qs).toUtf8();
    test::BareRead read;
    for (auto _ : state) {
        read =
            readFile(meeting.constData(),
                     {"SELECT rowid, * FROM AtlD20 ORDER BY Naam COLLATE NOCASE",
                      "SELECT rowid, * FROM AtlD28 ORDER BY Nommer, Tnom",
                      "SELECT rowid, * FROM AtlD30 ORDER BY SpanNo, SM, Van COLLATE NOCASE, Naam COLLATE NOCASE, Oud",
                      "SELECT rowid, * FROM AtlD37 ORDER BY Nommer, Tnom", "SELECT rowid, * FROM AtlD40"});
        benchmark::DoNotOptimize(read.sum);
    }
    // A relay row of each team beside the generated meeting.
    const test::LargeMeeting size = test::generatedSize();
    test::checkFloorRows(state, read.rows, 2 * size.teams + size.athletes + size.entries + size.items);
}
BENCHMARK(BM_BareSqliteTeamRows)->Unit(benchmark::kMillisecond);

} // namespace

DOVRIN_BENCHMARK_MAIN()
