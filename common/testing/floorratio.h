#pragma once

#include "common/testing/smokerun.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace dovrin::test {

/// Fails a full-size run whose work took more than `goal` times its floor, naming both figures (in
/// milliseconds a pass); a smoke run checks correctness only, its timing being noise.
inline bool checkRatioGoal(benchmark::State &state, double workMs, double floorMs, double goal)
{
    if (goal <= 0 || smokeRun() || state.error_occurred() || floorMs <= 0 || workMs <= goal * floorMs)
        return true;
    char why[200];
    std::snprintf(why, sizeof why, "the ratio %.2f is past its goal %.2f: %.3f ms a pass against the floor's %.3f ms",
                  workMs / floorMs, goal, workMs, floorMs);
    state.SkipWithError(why);
    return false;
}

/// Times the work beside its floor (the bare read, or a short bare-SQLite program doing the same), one
/// after the other in each iteration, so that a busy machine slows both alike. Which goes first
/// alternates from pass to pass: the second of the two finds the caches the first warmed, and a fixed
/// order would hand that to the same side every time. The benchmark's time is
/// the work's (register it with UseManualTime()); the counters give the floor and the ratio. With a
/// goal, a full-size run whose ratio is past it fails.
class FloorRatio {
public:
    explicit FloorRatio(benchmark::State &state, double goal = 0) : m_state(state), m_goal(goal) { }
    ~FloorRatio()
    {
        if (m_floor <= 0 || m_state.iterations() == 0)
            return;
        const double passes = double(m_state.iterations());
        m_state.counters["floor_ms"] = m_floor * 1e3 / passes;
        m_state.counters["ratio"] = m_work / m_floor;
        if (m_goal > 0)
            m_state.counters["goal"] = m_goal;
        checkRatioGoal(m_state, m_work * 1e3 / passes, m_floor * 1e3 / passes, m_goal);
    }
    FloorRatio(const FloorRatio &) = delete;
    FloorRatio &operator=(const FloorRatio &) = delete;

    template <class Work, class Floor> void run(Work &&work, Floor &&floor)
    {
        double w = 0;
        if (m_passes++ % 2 == 0) {
            w = seconds(work);
            m_floor += seconds(floor);
        } else {
            m_floor += seconds(floor);
            w = seconds(work);
        }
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
    double m_goal;
    double m_work = 0;
    double m_floor = 0;
    long long m_passes = 0;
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
