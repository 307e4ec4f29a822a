// The benchmarks' exit: a run whose check fails, or that runs no benchmark, exits 1, so that a wrong
// result turns CI red; a run whose checks hold exits 0. The test starts itself with each filter.
#include "common/testing/benchmain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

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

} // namespace

BENCHMARK(BM_CheckHolds)->Iterations(1);
BENCHMARK(BM_CheckFails)->Iterations(1);

int main(int argc, char **argv)
{
    if (argc > 1)
        return dovrin::test::runBenchmarks(argc, argv);
    const struct {
        const char *filter;
        int exit;
    } cases[] = {{"CheckHolds", 0}, {"CheckFails", 1}, {"Check", 1}, {"NoSuchBenchmark", 1}};
    int wrong = 0;
    for (const auto &c : cases) {
        const std::string run = std::string("'") + argv[0] + "' --benchmark_filter=" + c.filter + " >/dev/null 2>&1";
        const int status = std::system(run.c_str());
        const int exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (exit != c.exit) {
            std::fprintf(stderr, "filter %s exited %d, not %d\n", c.filter, exit, c.exit);
            ++wrong;
        }
    }
    return wrong == 0 ? 0 : 1;
}
