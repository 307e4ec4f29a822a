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
/// The jumps are the only kind whose results may carry a wind reading.
constexpr bool mayHaveWind(EventKind kind) { return kind == EventKind::Jumps; }

/// The officials' cards draw a vertical-jump card for high jump (kind Jumps) and pole vault
/// (kind VaultAndThrows), told apart by the first four letters of the name in the card's language.
inline bool isVerticalJumpCard(EventKind kind, const QString &name, Language l)
{
    if (kind == EventKind::Jumps)
        return name.left(4) == tr(l, u"Hoog", u"High");
    if (kind == EventKind::VaultAndThrows)
        return name.left(4) == tr(l, u"Paal", u"Pole");
    return false;
}

} // namespace dovrin
