#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace dovrin::test {

/// Times the work beside its floor (the bare read, or a short bare-SQLite program doing the same), one
/// after the other in each iteration, so that a busy machine slows both alike. The benchmark's time is
/// the work's (register it with UseManualTime()); the counters give the floor and the ratio.
class FloorRatio {
public:
    explicit FloorRatio(benchmark::State &state) : m_state(state) { }
    ~FloorRatio()
    {
        if (m_floor <= 0 || m_state.iterations() == 0)
            return;
        m_state.counters["floor_ms"] = m_floor * 1e3 / double(m_state.iterations());
        m_state.counters["ratio"] = m_work / m_floor;
    }
    FloorRatio(const FloorRatio &) = delete;
    FloorRatio &operator=(const FloorRatio &) = delete;

    template <class Work, class Floor> void run(Work &&work, Floor &&floor)
    {
        const double w = seconds(work);
        m_floor += seconds(floor);
        m_work += w;
        m_state.SetIterationTime(w);
    }

    template <class F> static double seconds(F &&f)
    {
        const auto start = std::chrono::steady_clock::now();
        f();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

private:
    benchmark::State &m_state;
    double m_work = 0;
    double m_floor = 0;
};

/// Fails the run unless the floor read the `expected` rows (counted from the inputs): a floor that read
/// nothing, its file missing or a table renamed, would make any ratio look good. Returns whether it did.
inline bool checkFloorRows(benchmark::State &state, long long read, long long expected)
{
    if (expected > 0 && read == expected)
        return true;
    state.SkipWithError(("the floor read " + std::to_string(read) + " rows, not the " + std::to_string(expected)
                         + " the program was given")
                            .c_str());
    return false;
}

} // namespace dovrin::test
