#pragma once

#include "common/core/language.h"
#include "entries/domain/meetdata.h"

#include <QStringList>

namespace dovrin::entries {

/// The gender letter of the grids from SM and the age: "S" boy, "M" man, "D" girl, "V" woman on the
/// Afrikaans screen; "B", "M", "G", "W" on the English one. Any SM but "S" is female.
QString genderLetter(const QString &sm, int age, Language l);

/// The letters offered by the athletes grid's gender list.
QStringList genderLetters(Language l);

/// "S" (male) for S and M (English B and M), "M" for every other letter.
QString genderCodeOfLetter(const QString &letter, Language l);

/// A letter shown in one language as the other language shows it; other texts stay as they are.
QString letterIn(const QString &letter, Language from, Language to);

/// The age group the entry grid offers events for: ages above 25 fall to their five-year band.
int entryAgeGroup(int age);

/// The description of an event line: the type's short name, the trimmed note, the gender letter,
/// "-" and the age ("100m  S-12" without a note).
QString eventDescription(const EventDefinition &def, const EventType &type, Language l);

} // namespace dovrin::entries
