// The workbook exchange on the generated large meeting (400 programme items): the programme and the
// records of a set into the exchange grid, the workbook written, and the workbook read back.
#include "programme/domain/exchange.h"
#include "programme/domain/programmedata.h"
#include "programme/domain/programmegrid.h"
#include "db/database.h"
#include "testing/fixtures.h"
#include "testing/meetingbuilder.h"

#include <QDir>

#include <benchmark/benchmark.h>

using namespace dovrin;
using namespace dovrin::programme;

namespace {

// The object is built on the first call and never deleted, so the opened meeting and catalogue
// stay usable by every benchmark until the process ends.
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

ExchangeRows programmeWithRecords()
{
    ExchangeRows rows = ReadProgrammeForExport(LoadProgrammeGrid(data().meeting(), data().catalogue(), Language::English),
                                               data().catalogue());
    // The set with the lowest Verw is taken. The same rows object is passed on, so programme and
    // records end up in one grid.
    ReadRecordsForExport(data().meeting(), data().meeting().scalar(u"SELECT MIN(Verw) FROM AtlD61"_qs).toInt(), rows);
    return rows;
}

void BM_ProgrammeAndRecordsIntoTheGrid(benchmark::State &state)
{
    size_t rows = 0;
    for (auto _ : state)
        rows = programmeWithRecords().size();
    state.counters["rows"] = double(rows);
}

void BM_ExportWorkbook(benchmark::State &state)
{
    // The grid is built once before the loop, which leaves only the writing of the workbook in the
    // timing.
    const ExchangeRows rows = programmeWithRecords();
    test::TempProgramFolder out(false);
    const QString path = QDir(out.path()).filePath(u"Program.xlsx"_qs);
    for (auto _ : state)
        benchmark::DoNotOptimize(ExportWorkbook(path, rows, true));
}

void BM_ReadWorkbook(benchmark::State &state)
{
    test::TempProgramFolder out(false);
    const QString path = QDir(out.path()).filePath(u"Program.xlsx"_qs);
    // The reader needs a workbook to open, so one is written here, ahead of the timed loop.
    ExportWorkbook(path, programmeWithRecords(), true);
    size_t rows = 0;
    for (auto _ : state) {
        // Each pass reads the file afresh and then fills the event type column from the catalogue,
        // so the time covers both steps. The counter keeps the row count of the last pass.
        WorkbookRead read = ReadSpreadsheet(path, Language::English);
        FillEventTypeColumn(read.rows, data().catalogue());
        rows = read.rows.size();
    }
    state.counters["rows"] = double(rows);
}

} // namespace

BENCHMARK(BM_ProgrammeAndRecordsIntoTheGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportWorkbook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWorkbook)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
