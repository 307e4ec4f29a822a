/*
 * Keeps clocks as start seconds of the day and converts between clock texts and seconds. A slot
 * gets its start from startIfNew, setStart or restore. At each tick the elapsed time of a running
 * slot is derived afresh from the current second of the day and the shared correction, so a late
 * tick loses no time.
 */
#include "crosscountry/domain/raceclocks.h"

#include "common/core/numbers.h"

#include <QStringList>

#include <cmath>

namespace dovrin::crosscountry {

double clockTextSeconds(const QString &text)
{
    // Fields are split on ':' so a one-digit field ("7:30:15") is read as typed.
    const QStringList f = text.split(u':');
    // A field that is not there counts as 0, so "7:30" gives 7 * 3600 + 30 * 60 = 27000.
    const auto field = [&](int i) { return i < f.size() ? leadingNumber(f[i].left(2)) : 0.0; };
    return field(0) * 3600 + field(1) * 60 + field(2);
}

// 3725.5 rounds to 3726 and gives "01:02:06"; -65 gives "00:-01:-05", because every negative part
// carries its own sign.
QString elapsedClockText(double seconds)
{
    // Integer division rounds both sides half to even and truncates the quotient.
    const long long e = roundHalfEven(seconds);
    const long long h = e / 3600;
    const long long r = e - h * 3600;
    const long long m = r / 60;
    const long long s = r - m * 60;
    const auto two = [](long long v) {
        return v < 0 ? u"-"_qs + QString::number(-v).rightJustified(2, u'0')
                     : QString::number(v).rightJustified(2, u'0');
    };
    return two(h) + u':' + two(m) + u':' + two(s);
}

void RaceClocks::reset()
{
    m_start.fill(0);
    m_elapsed.fill(0);
    m_running.fill(false);
    m_correction = 0;
}

void RaceClocks::tick(double now)
{
    for (int i = 0; i < kSlots; ++i)
        if (m_running[i])
            m_elapsed[i] = (now - m_start[i]) + m_correction;
}

// A start of 0 stands for never started; any other start is kept and the call changes nothing.
bool RaceClocks::startIfNew(int slot, double now)
{
    if (!isSlot(slot) || m_start[slot] != 0)
        return false;
    m_elapsed[slot] = 0;
    m_start[slot] = now;
    m_running[slot] = true;
    return true;
}

// Leaves the running flag and the elapsed time alone; a running slot shows the new start at the
// next tick.
void RaceClocks::setStart(int slot, double secs)
{
    if (!isSlot(slot))
        return;
    m_start[slot] = secs;
}

void RaceClocks::restore(int slot, double secs)
{
    if (!isSlot(slot))
        return;
    m_start[slot] = secs;
    m_running[slot] = true;
}

} // namespace dovrin::crosscountry
