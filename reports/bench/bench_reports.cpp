// The reports program on a generated meeting of 60 teams, 5,000 athletes, 20,000 entry rows and
// 400 programme items: the main form opening (goal under 0.3 s), one activation's data side
// (every table reloaded, the 60-team and 400-item lists, the repairs) beside a bare SQLite read of
// the same rows (goal within 3x), and the participation analysis.
#include "reports/domain/mega.h"
#include "reports/domain/participation.h"
#include "reports/domain/programmelist.h"
#include "reports/domain/repairs.h"
#include "reports/domain/reportrun.h"
#include "reports/ui/reportsform.h"
#include "testing/fixtures.h"
#include "testing/meetingbuilder.h"
#include "testing/widgetapp.h"

#include <sqlite3.h>

#include <benchmark/benchmark.h>

using namespace dovrin;
using namespace dovrin::reports;

namespace {

QString folder() { return test::largeMeetingFolder().path(); }

void BM_OpenMainForm(benchmark::State &state)
{
    test::app();
    ui::ModuleStart start{folder(), Language::Afrikaans, u"Eienaar"_qs};
    for (auto _ : state) {
        ReportsForm form(start, Language::Afrikaans);
        form.activate();
        benchmark::DoNotOptimize(form.megaPage().teams.size());
    }
}
BENCHMARK(BM_OpenMainForm)->Unit(benchmark::kMillisecond);

void BM_ActivationData(benchmark::State &state)
{
    ReportData data;
    MegaPage mega;
    for (auto _ : state) {
        data.loadAll(folder());
        RepairMeetingData(data);
        const std::vector<TeamRow> teams = readTeams(data);
        const ProgrammeLists lists = buildProgrammeLists(data, Language::Afrikaans);
        LoadMegaPage(mega, data, teams);
        benchmark::DoNotOptimize(lists.entries.size());
    }
}
BENCHMARK(BM_ActivationData)->Unit(benchmark::kMillisecond);

void readAll(sqlite3 *db, const char *sql, long long &sink)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_TEXT: sink += sqlite3_column_bytes(st, c); break;
            default: sink += sqlite3_column_int64(st, c); break;
            }
    sqlite3_finalize(st);
}

void BM_BareSqliteRead(benchmark::State &state)
{
    const QByteArray meeting = (folder() + u"Kvd00.mdb"_qs).toUtf8();
    const QByteArray catalogue = (folder() + u"Kvd11.mdb"_qs).toUtf8();
    for (auto _ : state) {
        long long sink = 0;
        sqlite3 *db = nullptr;
        sqlite3_open_v2(meeting.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
        for (const char *sql : {"SELECT rowid, * FROM AtlD00", "SELECT rowid, * FROM AtlD14",
                                "SELECT rowid, * FROM AtlD20 ORDER BY Naam COLLATE NOCASE",
                                "SELECT rowid, * FROM AtlD28 ORDER BY Nommer, Tnom",
                                "SELECT rowid, * FROM AtlD30 ORDER BY Span, SM, Van COLLATE NOCASE, Naam COLLATE NOCASE, Oud",
                                "SELECT rowid, * FROM AtlD37 ORDER BY Nommer, Tnom", "SELECT rowid, * FROM AtlD40",
                                "SELECT rowid, * FROM AtlD60", "SELECT rowid, * FROM AtlD61"})
            readAll(db, sql, sink);
        sqlite3_close(db);
        sqlite3_open_v2(catalogue.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        readAll(db, "SELECT rowid, * FROM AtlD10 ORDER BY Oud, SM, Besk", sink);
        readAll(db, "SELECT rowid, * FROM AtlD11", sink);
        sqlite3_close(db);
        benchmark::DoNotOptimize(sink);
    }
}
BENCHMARK(BM_BareSqliteRead)->Unit(benchmark::kMillisecond);

void BM_ParticipationAnalysis(benchmark::State &state)
{
    ReportData data;
    data.loadAll(folder());
    ReportOptions options = startOptions(Language::Afrikaans);
    for (auto _ : state)
        benchmark::DoNotOptimize(countParticipation(data, options).rows.size());
}
BENCHMARK(BM_ParticipationAnalysis)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
