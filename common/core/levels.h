#pragma once

#include "common/core/language.h"

#include <QHashFunctions>
#include <QStringList>

namespace dovrin {

/// Round codes of AtlD40.UFvlak and the entry rows' Uvlak, in the order the codes rise.
enum class Level : int {
    Final = 0,
    FinalOnTime = 1,
    SemiFinal = 2,
    QuarterFinal = 3,
    Heat = 4,
    B = 5,
    C = 6,
    Pentathlon = 7,
    Heptathlon = 8,
    Octathlon = 9,
    Decathlon = 10,
};
constexpr int kLevelCount = 11;

/// The level of a stored code; a code outside the list stays what it is and answers no predicate.
constexpr Level levelOf(int code) { return static_cast<Level>(code); }
constexpr int storedLevel(Level level) { return static_cast<int>(level); }
inline size_t qHash(Level level, size_t seed = 0) noexcept { return ::qHash(storedLevel(level), seed); }

/// Either kind of final: placed in one race, or on time over several.
constexpr bool isFinal(Level level) { return level == Level::Final || level == Level::FinalOnTime; }
constexpr bool isMultiEventLevel(Level level) { return level >= Level::Pentathlon && level <= Level::Decathlon; }
/// A round of an event's own sequence (heats up to the final), not a B or C competition or a multi-event.
constexpr bool isRoundLevel(Level level) { return level >= Level::Final && level <= Level::Heat; }

// What a stored code (a number of AtlD40.UFvlak or an entry row's Uvlak, read as it is) means, where the
// programs read it by its order: a code outside the list falls where its number puts it.

/// A final of either kind: any code below the semi-final's.
constexpr bool isFinalCode(double code) { return code < storedLevel(Level::SemiFinal); }
/// Past the finals: a round before the final, a B or C competition or a multi-event.
constexpr bool isPastFinalCode(double code) { return code > storedLevel(Level::FinalOnTime); }
/// A round before the final: heats, quarter-final, semi-final.
constexpr bool isEarlierRoundCode(double code)
{
    return code > storedLevel(Level::FinalOnTime) && code < storedLevel(Level::B);
}
/// Past an event's own rounds: a B or C competition or a multi-event.
constexpr bool isPastRoundsCode(double code) { return code > storedLevel(Level::Heat); }
/// A multi-event: any code past the C competition's.
constexpr bool isMultiEventCode(double code) { return code > storedLevel(Level::C); }

/// The level names in code order, as the programme editor lists them.
QStringList levelNames(Language l);
/// The name of one level; empty for a code outside the list.
QString levelName(Level level, Language l);
/// The rounds of an event in running order: heats, quarter-final, semi-final, final (either kind);
/// -1 for a level that is no such round (B and C competitions, multi-events).
int roundOrder(Level level);

} // namespace dovrin
