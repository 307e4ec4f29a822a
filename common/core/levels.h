#pragma once

#include "common/core/language.h"

#include <QStringList>

namespace dovrin {

/// Round codes of AtlD40.UFvlak and the entry rows' Uvlak.
enum Level : int {
    LevelFinal = 0,
    LevelFinalOnTime = 1,
    LevelSemiFinal = 2,
    LevelQuarterFinal = 3,
    LevelHeat = 4,
    LevelB = 5,
    LevelC = 6,
    LevelPentathlon = 7,
    LevelHeptathlon = 8,
    LevelOctathlon = 9,
    LevelDecathlon = 10,
};
constexpr int kLevelCount = 11;

inline bool isMultiEventLevel(int level) { return level >= LevelPentathlon && level <= LevelDecathlon; }

/// The level names in code order, as the programme editor lists them.
QStringList levelNames(Language l);
/// The name of one code; empty for a code outside the list.
QString levelName(int level, Language l);
/// The rounds of an event in running order: heats, quarter-final, semi-final, final (either kind);
/// -1 for a level that is no such round (B and C competitions, multi-events).
int roundOrder(int level);

} // namespace dovrin
