// The analysis pages on the generated meeting: each count beside the bare read of the tables it uses.
// Goal: each under 0.5 s.
#include "entries/bench/benchdata.h"
#include "common/db/database.h"
#include "entries/domain/analysis.h"
#include "entries/domain/meetdata.h"
#include "common/testing/floorratio.h"

#include <benchmark/benchmark.h>

using namespace dovrin;
using namespace dovrin::entries;

namespace {

// The baseline: steps through every row of the three tables but takes only the first column of
// each, with no analysis done.
void BM_BareReadOfEntriesAthletesRelays(benchmark::State &state)
{
    // Counted outside the timed loop, as the number of rows a pass must see.
    const long long given = rowsOnFile({"AtlD37", "AtlD28", "AtlD30"});
    long long n = 0;
    for (auto _ : state) {
        // Starts again in each pass, so after the loop n holds the rows of one pass: tables of 5,
        // 2 and 3 rows give 10, however many passes ran.
        n = 0;
        for (const char16_t *sql : {u"SELECT * FROM AtlD37", u"SELECT * FROM AtlD28", u"SELECT * FROM AtlD30"}) {
            db::Statement st(data().meeting(), QString::fromUtf16(sql));
            while (st.step())
                benchmark::DoNotOptimize(st.value(0)), ++n;
        }
    }
    // Compares the last pass with the count taken beforehand, so that a read that missed rows does
    // not count as a baseline.
    test::checkFloorRows(state, n, given);
}

// Loading the items and reading the analysis data stand inside the loop, so the time covers the
// reads as well as the count.
void BM_CountEntriesPerItem(benchmark::State &state)
{
    for (auto _ : state) {
        const auto items = loadDrawItems(data(), Language::Afrikaans);
        benchmark::DoNotOptimize(countEntriesPerItem(items, readAnalysisData(data().meeting()), {}));
    }
}

void BM_FindShortRestPeriods(benchmark::State &state)
{
    for (auto _ : state) {
        const auto items = loadDrawItems(data(), Language::Afrikaans);
        benchmark::DoNotOptimize(findShortRestPeriods(items, readAnalysisData(data().meeting()), 30));
    }
}

// Works from the entries and the event definitions and types, so unlike its neighbours it loads no
// draw items.
void BM_FindEntryCountErrors(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(findEntryCountErrors(readAnalysisData(data().meeting()), data().definitions(),
                                                      data().types(), 2, Language::Afrikaans));
}

void BM_FindUnavailableEntries(benchmark::State &state)
{
    for (auto _ : state) {
        const auto items = loadDrawItems(data(), Language::Afrikaans);
        benchmark::DoNotOptimize(findUnavailableEntries(items, readAnalysisData(data().meeting()), data().definitions(),
                                                        data().types(), Language::Afrikaans));
    }
}

} // namespace

// The baseline is registered first, so its time is printed above those to be compared with it.
BENCHMARK(BM_BareReadOfEntriesAthletesRelays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountEntriesPerItem)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindShortRestPeriods)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindEntryCountErrors)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindUnavailableEntries)->Unit(benchmark::kMillisecond);
