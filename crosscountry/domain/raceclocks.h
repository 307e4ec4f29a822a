#pragma once

#include <QString>

#include <array>

namespace dovrin::crosscountry {

/// Seconds of a clock text "hh:mm:ss", read from its two-digit fields (characters 1-2, 4-5, 7-8).
double clockTextSeconds(const QString &text);
/// "hh:mm:ss" of a number of seconds; hours may take three digits, a negative part shows its sign.
QString elapsedClockText(double seconds);

/// Slot 0 is the master clock, slot g the age group with Nom g. A clock is a start second of the day
/// plus one shared correction, recomputed from the time of day at every tick.
class RaceClocks {
public:
    static constexpr int kSlots = 21;
    static bool isSlot(int slot) { return slot >= 0 && slot < kSlots; }

    void reset();
    /// Recomputes every running slot from the time of day in seconds.
    void tick(double now);
    /// Starts a slot that has never been started; false when it was running already.
    bool startIfNew(int slot, double now);
    /// Moves the start of a slot (the Set of typed start times).
    void setStart(int slot, double secs);
    /// A stored start: the slot runs from it, whatever time has passed.
    void restore(int slot, double secs);

    double start(int slot) const { return isSlot(slot) ? m_start[slot] : 0; }
    double elapsed(int slot) const { return isSlot(slot) ? m_elapsed[slot] : 0; }
    bool running(int slot) const { return isSlot(slot) && m_running[slot]; }
    /// Stops and clears every slot; the correction stays.
    void stopAll()
    {
        m_start = {};
        m_elapsed = {};
        m_running = {};
    }
    double correction() const { return m_correction; }
    void adjust(double seconds) { m_correction += seconds; }

private:
    std::array<double, kSlots> m_start{};
    std::array<double, kSlots> m_elapsed{};
    std::array<bool, kSlots> m_running{};
    double m_correction = 0;
};

} // namespace dovrin::crosscountry
