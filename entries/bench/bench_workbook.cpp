// Team workbooks on a copy of the generated large meeting: importing the fullest workbook a team can
// hold (999 athletes, ten marks each) with Replace, reading the largest team's workbook file, and exporting
// the meeting's largest team. Goals: the import under 2 s with its transaction, the export under 1 s.
#include "entries/domain/meetdata.h"
#include "entries/domain/workbookexport.h"
#include "entries/domain/workbookfile.h"
#include "entries/domain/workbookimport.h"
#include "common/testing/fixtures.h"
#include "common/testing/meetingbuilder.h"

#include <benchmark/benchmark.h>

using namespace dovrin;
using namespace dovrin::entries;

namespace {

struct Setup {
    test::TempProgramFolder folder;
    MeetData data;
    MemoryWorkbook book;
    int largestTeam = 0;

    Setup()
    {
        {
            auto db = folder.open(u"Kvd00.mdb"_qs);
            test::generateMeeting(*db);
        }
        data.openMeetData(folder.path());
        data.loadEventDefinitions();
        data.loadEventTypes();
        data.loadProgrammeItems();
        book.set(2, 5, 3, u"Bank Hoërskool"_qs);
        book.set(2, 6, 3, u"BANK"_qs);
        // A team's running numbers stop at 999: 499 boys and 500 girls of 14 with ten marks each.
        for (const auto &[sheet, count] : {std::pair{4, 499}, std::pair{5, 500}})
            for (int i = 0; i < count; ++i) {
                const int row = 3 + i;
                book.set(sheet, row, 2, u"14"_qs);
                book.set(sheet, row, 3, u"Naam%1"_qs.arg(i));
                book.set(sheet, row, 4, u"Van%1"_qs.arg(i));
                for (int c = 6; c < 16; ++c)
                    book.set(sheet, row, c, c % 2 ? u"x"_qs : u"12.34"_qs);
            }
        largestTeam = int(data.meeting()
                              .scalar(u"SELECT SpanNo FROM AtlD30 GROUP BY SpanNo ORDER BY COUNT(*) DESC LIMIT 1"_qs)
                              .toInt());
    }
};

Setup &setup()
{
    static Setup s; // its folder is removed when the process ends
    return s;
}

void BM_ImportFullWorkbookReplace(benchmark::State &state)
{
    Setup &s = setup();
    const auto parsed = readTeamWorkbook(s.book);
    const WorkbookEvents events(s.data.definitions(), s.data.programme());
    for (auto _ : state) {
        const ImportResult r = importTeamWorkbook(s.data.meeting(), events, *parsed, ImportMethod::Replace);
        state.counters["athletes"] = r.athletes;
        state.counters["entries"] = r.entries;
        if (r.status != ImportResult::Status::Done || r.athletes != 999 || r.entries == 0)
            state.SkipWithError("the import refused or left athletes out");
    }
}

void BM_ReadFullWorkbookFile(benchmark::State &state)
{
    Setup &s = setup();
    const ExportTeam team =
        loadExportTeam(s.data.meeting(), s.data.definitions(), s.largestTeam, u"Groot"_qs, u"GRT"_qs);
    const QString path = s.folder.path() + u"/groot.xlsx"_qs;
    writeTeamWorkbook(path, s.data.types(), Language::Afrikaans, &team);
    for (auto _ : state) {
        const auto cells = readWorkbookFile(path);
        if (!cells || !readTeamWorkbook(*cells))
            state.SkipWithError("the workbook was not read");
    }
}

void BM_ExportLargestTeam(benchmark::State &state)
{
    Setup &s = setup();
    const QString path = s.folder.path() + u"/uit.xlsx"_qs;
    for (auto _ : state) {
        const ExportTeam team =
            loadExportTeam(s.data.meeting(), s.data.definitions(), s.largestTeam, u"Groot"_qs, u"GRT"_qs);
        if (!writeTeamWorkbook(path, s.data.types(), Language::Afrikaans, &team))
            state.SkipWithError("the workbook was not written");
    }
}

} // namespace

BENCHMARK(BM_ImportFullWorkbookReplace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFullWorkbookFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportLargestTeam)->Unit(benchmark::kMillisecond);
