#pragma once

#include "common/core/language.h"

#include <QString>

namespace dovrin {

/// The kind of an event: Tipe of the catalogue (AtlD10, AtlD19) and of the programme (AtlD90).
enum class EventKind : int {
    Sprint = 1, ///< sprints, with a hand-time column
    Distance = 2, ///< middle and long distances
    RelaySeconds = 3, ///< relays timed in seconds
    RelayMinutes = 4, ///< relays timed in minutes
    Hurdles = 5, ///< hurdles, with a hand-time column
    Steeplechase = 6,
    Jumps = 7, ///< long, triple and high jump
    VaultAndThrows = 8, ///< pole vault and the throws
    Walk = 9,
    WalkHours = 10, ///< walks timed in hours
};

/// The kind of a stored Tipe; a number outside the list stays what it is and answers no predicate.
constexpr EventKind eventKind(int tipe) { return static_cast<EventKind>(tipe); }
constexpr int storedKind(EventKind kind) { return static_cast<int>(kind); }

/// Field events are measured in metres, higher is better.
constexpr bool isFieldKind(EventKind kind) { return kind == EventKind::Jumps || kind == EventKind::VaultAndThrows; }
constexpr bool isRelayKind(EventKind kind)
{
    return kind == EventKind::RelaySeconds || kind == EventKind::RelayMinutes;
}
/// Every kind but the field events is run against the clock.
constexpr bool isTimedKind(EventKind kind) { return !isFieldKind(kind); }
/// Kinds whose times are written with minutes (m:ss.hh) and hours.
constexpr bool isTimedInMinutes(EventKind kind)
{
    return kind == EventKind::Distance || kind == EventKind::RelayMinutes || kind == EventKind::Steeplechase
        || kind == EventKind::Walk || kind == EventKind::WalkHours;
}
/// Sprints, relays in seconds and hurdles: the kinds timed by hand or electronically.
constexpr bool hasHandTimeColumn(EventKind kind)
{
    return kind == EventKind::Sprint || kind == EventKind::RelaySeconds || kind == EventKind::Hurdles;
}
/// Individual races timed in minutes: middle and long distances, steeplechase and the walks (not in hours).
constexpr bool isDistanceRace(EventKind kind)

{
    return kind == EventKind::Distance || kind == EventKind::Steeplechase || kind == EventKind::Walk;
}
/// Kinds whose heats take their lane count from the meeting's lane counts (every kind but the walks in hours).
constexpr bool hasLaneBand(EventKind kind)
{
    return storedKind(kind) >= storedKind(EventKind::Sprint) && storedKind(kind) <= storedKind(EventKind::Walk);
}

/// The names an event goes by: its names and short names in both languages (Afr, Eng, KortA, KortE
/// of a definition; Ita, Ite, Bska, Bske of a type). A caller that holds only one name leaves the rest
/// empty.
struct EventNames {
    QString afrikaans, english;
    QString shortAfrikaans, shortEnglish;
    /// A name and short name of one language; the rules read every name in both.
    static EventNames of(const QString &name, const QString &shortName) { return {name, {}, shortName, {}}; }
};

/// The field events a rule tells apart. Every rule over jumps, throws and winds asks this one
/// function, so that a name is read the same way by the placing, the cards, the sheets and the reports.
enum class FieldEvent { None, HighJump, PoleVault, LongJump, TripleJump, Discus, Javelin, ShotPut, Hammer };

/// The field event of a kind and its names: a short name of either language (HS/HJ, VS/LJ, DS/TJ of
/// the jumps; PS/PV, DG/DT, SG/JT, GS/SP, HG/HT of kind 8) or else how a name begins ("Hoog", "High",
/// "Paal", "Pole" ...), trimmed and case-blind. Catalogues type blanks and capitals as they please.
FieldEvent fieldEvent(EventKind kind, const EventNames &names);

/// High jump and pole vault: heights, no wind, ties not decided by later attempts, their own card.
inline bool isVerticalJump(EventKind kind, const EventNames &names)
{
    const FieldEvent e = fieldEvent(kind, names);
    return e == FieldEvent::HighJump || e == FieldEvent::PoleVault;
}
/// Every jump but the high jump: long and triple jump, and a jump the catalogue names otherwise.
inline bool isHorizontalJump(EventKind kind, const EventNames &names)
{
    return kind == EventKind::Jumps && !isVerticalJump(kind, names);
}
/// Every event of kind 8 but the pole vault.
inline bool isThrow(EventKind kind, const EventNames &names)
{
    return kind == EventKind::VaultAndThrows && !isVerticalJump(kind, names);
}
/// The horizontal jumps are the events whose every athlete has a wind reading.
inline bool takesAthleteWind(EventKind kind, const EventNames &names) { return isHorizontalJump(kind, names); }

} // namespace dovrin
