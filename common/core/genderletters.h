#pragma once

#include "common/core/ages.h"
#include "common/core/athlete.h"
#include "common/core/language.h"

#include <QString>

#include <optional>
#include <vector>

namespace dovrin {

/// A gender letter as the forms show and take it: one set per language, by gender and age band.
/// Afrikaans S (seun), D (dogter), M (man), V (vrou); English B (boy), G (girl), M (man), W (woman).
/// Stored, a gender is "S" or "M" (storedGender): the letter "M" on a form is a man, never a girl.
struct GenderLetter {
    QString letter;
    Gender gender = Gender::Male;
    bool adult = false; ///< for ages from kAdultLetterAge
    QString meaning; ///< "Seun", "Dogter", "Man", "Vrou" / "Boy", "Girl", "Man", "Woman"
};

/// The four letters of a language in the order of the lists: girl, woman, boy, man.
std::vector<GenderLetter> genderLetterSet(Language l);
/// The letter of stored gender `sm` (any but "S" is female) at `age`.
QString genderLetterOf(const QString &sm, int age, Language l);
/// What `letter` stands for in the language; none for a letter it does not have.
std::optional<GenderLetter> readGenderLetter(const QString &letter, Language l);

} // namespace dovrin
