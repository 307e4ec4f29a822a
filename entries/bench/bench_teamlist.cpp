// The team list of every team of the generated meeting, beside the bare read of the rows it uses.
// Goals: gathering within 3x of the bare read; the whole document under 5 s.
#include "benchdata.h"
#include "db/database.h"
#include "docs/printcontrol.h"
#include "entries/domain/meetdata.h"
#include "entries/domain/teamlistdoc.h"

#include <benchmark/benchmark.h>

using namespace dovrin;
using namespace dovrin::entries;

namespace {

// The same rows and columns, each value read once.
void BM_TeamListBareRead(benchmark::State &state)
{
    data(); // the generated meeting is made before the clock runs
    for (auto _ : state)
        for (const char16_t *sql :
             {u"SELECT * FROM AtlD20 ORDER BY Naam", u"SELECT SpanNo, Nommer, Van, Naam, Bnom, SM, Oud FROM AtlD30",
              u"SELECT Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Tpnt FROM AtlD37",
              u"SELECT Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek, Tpnt FROM AtlD28 ORDER BY Nommer, Tnom",
              u"SELECT TabVerw, Nommer, Tyd FROM AtlD40 ORDER BY Nommer, Sub"}) {
            db::Statement st(data().meeting(), QString::fromUtf16(sql));
            while (st.step())
                for (int c = 0; c < st.columnCount(); ++c)
                    benchmark::DoNotOptimize(st.value(c));
        }
}

void BM_TeamListGatherAllTeams(benchmark::State &state)
{
    const TeamListOptions o{.includeHeats = true, .tableScores = true};
    for (auto _ : state) {
        const TeamListData d = readTeamListData(data());
        size_t rows = 0;
        for (const Team &t : d.teams)
            rows += gatherTeamList(d, t, o, u" "_qs, Language::Afrikaans).rows.size();
        benchmark::DoNotOptimize(rows);
    }
}

void BM_TeamListDocumentAllTeams(benchmark::State &state)
{
    const TeamListOptions o{.allTeams = true, .includeHeats = true, .tableScores = true};
    docs::PrintControl vsp;
    for (auto _ : state) {
        const TeamListData d = readTeamListData(data());
        PrintTeamList(vsp, d, {}, o, u" "_qs, data().programFolder(), {}, Language::Afrikaans);
        benchmark::DoNotOptimize(vsp.pageCount());
    }
}

} // namespace

BENCHMARK(BM_TeamListBareRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamListGatherAllTeams)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamListDocumentAllTeams)->Unit(benchmark::kMillisecond)->Iterations(1);
