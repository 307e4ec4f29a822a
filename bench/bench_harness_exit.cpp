// The benchmarks' exit: a run whose check fails, that runs no benchmark, or whose ratio is past its
// goal at full size, exits 1, so that a wrong result turns CI red; a run whose checks hold exits 0. The
// test starts itself with each filter, at full size and as CI's smoke runs start it, and with each
// benchmark alone.
#include "common/testing/benchmain.h"
#include "common/testing/floorratio.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include <sys/wait.h>

namespace {

void BM_CheckHolds(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(state.iterations());
}

void BM_CheckFails(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(state.iterations());
    state.SkipWithError("a wrong result");
}

void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Twice its floor's time against a goal of 1.25, and as long as its floor against a goal of 3.
void BM_PastItsGoal(benchmark::State &state)
{
    dovrin::test::FloorRatio ratio(state, 1.25);
    for (auto _ : state)
        ratio.run([] { pause(20); }, [] { pause(10); });
}

void BM_WithinItsGoal(benchmark::State &state)
{
    dovrin::test::FloorRatio ratio(state, 3);
    for (auto _ : state)
        ratio.run([] { pause(10); }, [] { pause(10); });
}

// Which of the two goes first alternates, so that neither always finds the caches the other warmed.
void BM_TakesTurnsFirst(benchmark::State &state)
{
    dovrin::test::FloorRatio ratio(state);
    std::string order;
    for (auto _ : state)
        ratio.run([&] { order += 'w'; }, [&] { order += 'f'; });
    if (order != "wffwwf")
        state.SkipWithError(("the work and the floor ran in the order " + order).c_str());
}

// Holds only after BM_CheckHolds ran in the same process.
bool g_earlierRan = false;
void BM_Earlier(benchmark::State &state)
{
    for (auto _ : state)
        g_earlierRan = true;
}
void BM_NeedsTheEarlier(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(g_earlierRan);
    if (!g_earlierRan)
        state.SkipWithError("holds only after the benchmark before it");
}

} // namespace

BENCHMARK(BM_CheckHolds)->Iterations(1);
BENCHMARK(BM_CheckFails)->Iterations(1);
BENCHMARK(BM_PastItsGoal)->Iterations(2)->UseManualTime();
BENCHMARK(BM_WithinItsGoal)->Iterations(2)->UseManualTime();
BENCHMARK(BM_TakesTurnsFirst)->Iterations(3)->UseManualTime();
BENCHMARK(BM_Earlier)->Iterations(1);
BENCHMARK(BM_NeedsTheEarlier)->Iterations(1);

int main(int argc, char **argv)
{
    if (argc > 1)
        return dovrin::test::runBenchmarks(argc, argv);
    const struct {
        const char *options;
        int fullSize, smoke;
    } cases[] = {
        {"--benchmark_filter=CheckHolds", 0, 0},
        {"--benchmark_filter=CheckFails", 1, 1},
        {"--benchmark_filter=Check", 1, 1},
        {"--benchmark_filter=NoSuchBenchmark", 1, 1},
        {"--benchmark_filter=PastItsGoal", 1, 0},
        {"--benchmark_filter=WithinItsGoal", 0, 0},
        {"--benchmark_filter=TakesTurnsFirst", 0, 0},
        {"'--benchmark_filter=Earlier|NeedsTheEarlier'", 0, 0},
        {"--dovrin_each_alone '--benchmark_filter=Earlier|NeedsTheEarlier'", 1, 1},
        {"--dovrin_each_alone '--benchmark_filter=CheckHolds|WithinItsGoal'", 0, 0},
        {"--dovrin_each_alone --benchmark_filter=NoSuchBenchmark", 1, 1},
    };
    int wrong = 0;
    for (const bool smoke : {false, true}) {
        if (smoke)
            setenv("DOVRIN_BENCH_SMOKE", "1", 1);
        else
            unsetenv("DOVRIN_BENCH_SMOKE");
        for (const auto &c : cases) {
            const std::string run = std::string("'") + argv[0] + "' " + c.options + " >/dev/null 2>&1";
            const int status = std::system(run.c_str());
            const int exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            const int expected = smoke ? c.smoke : c.fullSize;
            if (exit != expected) {
                std::fprintf(stderr, "%s %s exited %d, not %d\n", smoke ? "smoke run" : "full-size run", c.options,
                             exit, expected);
                ++wrong;
            }
        }
    }
    return wrong == 0 ? 0 : 1;
}
