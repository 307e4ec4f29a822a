// The team list of every team of the generated meeting, beside the bare SQLite read of the rows it uses.
// Goals: gathering within 3x of the bare read; the whole document under 5 s.
#include "entries/bench/benchdata.h"
#include "common/db/database.h"
#include "common/docs/printcontrol.h"
#include "entries/domain/meetdata.h"
#include "entries/domain/teamlistdoc.h"
#include "common/testing/bareread.h"
#include "common/testing/floorratio.h"

#include <QFile>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

using namespace dovrin;
using namespace dovrin::entries;

namespace {

// Every team's list gathered, beside a bare SQLite read of the same rows and columns in the same
// iterations, each value read once.
void BM_TeamListGatherAllTeams(benchmark::State &state)
{
    const TeamListOptions o{.includeHeats = true, .tableScores = true};
    sqlite3 *bare = nullptr;
    sqlite3_open_v2(QFile::encodeName(data().meeting().path()).constData(), &bare,
                    SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    size_t rows = 0;
    long long floorRows = 0;
    const long long given = rowsOnFile({"AtlD20", "AtlD30", "AtlD37", "AtlD28", "AtlD40"});
    test::FloorRatio ratio(state);
    for (auto _ : state) {
        ratio.run(
            [&] {
                const TeamListData d = readTeamListData(data());
                rows = 0;
                for (const Team &t : d.teams)
                    rows += gatherTeamList(d, t, o, u" "_qs, Language::Afrikaans).rows.size();
            },
            [&] {
                long long sink = 0;
                floorRows = 0;
                for (const char *sql :
                     {"SELECT * FROM AtlD20 ORDER BY Naam",
                      "SELECT SpanNo, Nommer, Van, Naam, Bnom, SM, Oud FROM AtlD30",
                      "SELECT Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Tpnt FROM AtlD37",
                      "SELECT Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Tpnt FROM AtlD28 ORDER BY Nommer, Tnom",
                      "SELECT TabVerw, Nommer, Tyd FROM AtlD40 ORDER BY Nommer, Sub"})
                    floorRows += test::readAll(bare, sql, sink);
                benchmark::DoNotOptimize(sink);
            });
        if (rows == 0)
            state.SkipWithError("no team list gathered");
        test::checkFloorRows(state, floorRows, given);
    }
    sqlite3_close(bare);
    state.counters["rows"] = double(rows);
}

void BM_TeamListDocumentAllTeams(benchmark::State &state)
{
    const TeamListOptions o{.allTeams = true, .includeHeats = true, .tableScores = true};
    docs::PrintControl printer;
    for (auto _ : state) {
        const TeamListData d = readTeamListData(data());
        printTeamList(printer, d, {}, o, u" "_qs, data().programFolder(), {}, Language::Afrikaans);
        if (printer.pageCount() == 0)
            state.SkipWithError("no page written");
    }
}

} // namespace

BENCHMARK(BM_TeamListGatherAllTeams)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamListDocumentAllTeams)->Unit(benchmark::kMillisecond)->Iterations(1);
