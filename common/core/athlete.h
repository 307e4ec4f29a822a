#pragma once

#include <QString>

#include <cmath>
#include <optional>

namespace dovrin {

/// An athlete's Nommer is the team number times 1000 plus the running number in the team.
constexpr int kAthletesPerTeam = 1000;

inline long long athleteNumber(long long team, long long running) { return team * kAthletesPerTeam + running; }
/// Integer part of Nommer / 1000 (toward minus infinity, so a stray negative number stays apart).
inline int teamOfAthlete(long long nommer)
{
    const long long q = nommer / kAthletesPerTeam;
    return static_cast<int>((nommer % kAthletesPerTeam != 0 && nommer < 0) ? q - 1 : q);
}
inline int teamOfAthlete(int nommer) { return teamOfAthlete(static_cast<long long>(nommer)); }
inline int runningOfAthlete(long long nommer)
{
    return static_cast<int>(nommer - athleteNumber(teamOfAthlete(nommer), 0));
}
inline int runningOfAthlete(int nommer) { return runningOfAthlete(static_cast<long long>(nommer)); }

/// A Nommer read as a stored number, fraction and all: its team toward minus infinity as above,
/// and what is left of it after the team's thousands.
inline double teamOfAthlete(double nommer) { return std::floor(nommer / kAthletesPerTeam); }
inline double runningOfAthlete(double nommer) { return nommer - kAthletesPerTeam * teamOfAthlete(nommer); }
/// The athlete number an entry's stored Nommer names: none for a number with a fraction (or no finite
/// number), which names no athlete.
inline std::optional<long long> athleteNumberOfEntry(double nommer)
{
    return std::isfinite(nommer) && nommer == std::floor(nommer) ? std::optional((long long)nommer) : std::nullopt;
}
/// The entry number of an athlete whose running number is read as a stored number, fraction and all.
inline double storedAthleteNumber(double team, double running) { return team * kAthletesPerTeam + running; }

/// Gender letters as stored: "S" boys and men, "M" girls and women.
enum class Gender { Male, Female };
inline QString storedGender(Gender g) { return g == Gender::Male ? QStringLiteral("S") : QStringLiteral("M"); }

} // namespace dovrin
