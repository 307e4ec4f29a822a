// What the programme program does on the generated large meeting (20,000 entry rows, 400
// programme items), each beside the bare SQLite read of the same rows: the main form opening, the
// generator reading the entries and building its item list and schedule, and saving the programme.
#include "programme/domain/analysis.h"
#include "programme/domain/generator.h"
#include "programme/domain/programmedata.h"
#include "programme/domain/programmesave.h"
#include "programme/ui/programmeform.h"
#include "db/database.h"
#include "db/meetingfile.h"
#include "docs/printcontrol.h"
#include "testing/fixtures.h"
#include "testing/meetingbuilder.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace dovrin;
using namespace dovrin::programme;

namespace {

ProgrammeData &data()
{
    static ProgrammeData *d = [] {
        auto *p = new ProgrammeData;
        p->OpenMeetData(test::largeMeetingFolder().path());
        p->LoadMeetSettings();
        return p;
    }();
    return *d;
}

/// Reads every row of a statement with bare sqlite3.
void bareRead(const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(test::largeMeetingFolder().file(u"Kvd00.mdb"_qs).toUtf8().constData(), &db, SQLITE_OPEN_READONLY,
                    nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    long long sum = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            sum += sqlite3_column_bytes(st, c);
    benchmark::DoNotOptimize(sum);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

void BM_FormOpens(benchmark::State &state)
{
    static int argc = 1;
    static char name[] = "bench_programme";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *app = new QApplication(argc, argv); // lives until the process ends
    (void)app;
    test::largeMeetingFolder();
    for (auto _ : state) {
        ProgrammeForm form(ui::ModuleStart{test::largeMeetingFolder().path(), Language::English, u"Bench"_qs});
        form.show();
        QApplication::processEvents();
    }
}

void BM_FormOpens_BareRead(benchmark::State &state)
{
    for (auto _ : state) {
        bareRead("SELECT * FROM AtlD40 ORDER BY Draws, Nommer, Sub");
        bareRead("SELECT * FROM AtlD61 ORDER BY Verw, Naam");
    }
}

void BM_GeneratorReadsAndSchedules(benchmark::State &state)
{
    for (auto _ : state) {
        ItemList list = ReadEntryItems(readEntryEvents(data().meeting()), data().catalogue());
        ScheduleItems(list, u"08:00"_qs);
        benchmark::DoNotOptimize(list);
    }
}

void BM_GeneratorReadsAndSchedules_BareRead(benchmark::State &state)
{
    for (auto _ : state)
        bareRead("SELECT * FROM AtlD37 ORDER BY Nommer, Tnom");
}

void BM_SaveProgramme(benchmark::State &state)
{
    const ProgrammeRows rows = LoadProgrammeGrid(data().meeting(), data().catalogue(), Language::English);
    for (auto _ : state) {
        const ProgrammeSaveCheck check = CheckProgramme(rows, Language::English);
        WriteProgramme(data().meeting(), check.rows);
    }
    state.counters["rows"] = double(rows.size());
}

void BM_SaveProgramme_BareRead(benchmark::State &state)
{
    for (auto _ : state)
        bareRead("SELECT * FROM AtlD40");
}

const std::vector<RecordGridRow> &firstSetRecords()
{
    static const std::vector<RecordGridRow> rows = [] {
        auto catalogue = db::openInFolder(data().programFolder(), u"Kvd11.mdb"_qs);
        const int verw = data().meeting().scalar(u"SELECT MIN(Verw) FROM AtlD61"_qs).toInt();
        return ShowRecordSet(data().meeting(), *catalogue, verw, data().settings().MinGrens, data().settings().MaxGrens,
                             data().settings().Datum);
    }();
    return rows;
}

Analysis readAnalysis(const ProgrammeRows &rows)
{
    const int athletes = data().meeting().scalar(u"SELECT COUNT(*) FROM AtlD30"_qs).toInt();
    return ReadAnalysisData(rows, firstSetRecords(), ReadEntryCounts(data().meeting()), athletes, u"Set"_qs);
}

void BM_AnalysisRead(benchmark::State &state)
{
    const ProgrammeRows rows = LoadProgrammeGrid(data().meeting(), data().catalogue(), Language::English);
    firstSetRecords();
    for (auto _ : state)
        benchmark::DoNotOptimize(readAnalysis(rows));
    state.counters["rows"] = double(rows.size());
}

void BM_AnalysisRead_BareRead(benchmark::State &state)
{
    for (auto _ : state) {
        bareRead("SELECT * FROM AtlD37");
        bareRead("SELECT * FROM AtlD28");
        bareRead("SELECT * FROM AtlD60");
    }
}

void BM_AnalysisReport(benchmark::State &state)
{
    const Analysis a = readAnalysis(LoadProgrammeGrid(data().meeting(), data().catalogue(), Language::English));
    test::TempProgramFolder out(false);
    docs::PrintControl vsp;
    for (auto _ : state)
        PrintAnalysisReport(vsp, a, out.path(), 12, {}, Language::English);
    state.counters["pages"] = vsp.pageCount();
}

void BM_RecordsReport(benchmark::State &state)
{
    RecordsReportFields all;
    std::fill(std::begin(all.ticked), std::end(all.ticked), true);
    test::TempProgramFolder out(false);
    docs::PrintControl vsp;
    for (auto _ : state)
        PrintRecordsReport(vsp, firstSetRecords(), all, u"Set"_qs, u"S"_qs, out.path(), 12, Language::English);
    state.counters["pages"] = vsp.pageCount();
}

} // namespace

BENCHMARK(BM_AnalysisRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisRead_BareRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormOpens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormOpens_BareRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneratorReadsAndSchedules)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneratorReadsAndSchedules_BareRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProgramme)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProgramme_BareRead)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
