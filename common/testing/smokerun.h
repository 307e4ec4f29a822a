#pragma once

#include <cstdlib>

namespace dovrin::test {

/// A small run for CI: with DOVRIN_BENCH_SMOKE set, the generated meetings are a tenth of their size
/// and each benchmark takes one turn, so that every benchmark's checks run in seconds.
inline bool smokeRun() { return std::getenv("DOVRIN_BENCH_SMOKE") != nullptr; }

/// `n` turns, or one in a smoke run.
inline int turns(int n) { return smokeRun() ? 1 : n; }

} // namespace dovrin::test
