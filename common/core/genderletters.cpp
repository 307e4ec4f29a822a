/*
 * Maps a stored gender and an age to the letter a form shows, and a typed letter back to its
 * meaning, both from one table per language.
 */
#include "common/core/genderletters.h"

namespace dovrin {

std::vector<GenderLetter> genderLetterSet(Language l)
{
    if (l == Language::Afrikaans)
        return {{u"D"_qs, Gender::Female, false, u"Dogter"_qs},
                {u"V"_qs, Gender::Female, true, u"Vrou"_qs},
                {u"S"_qs, Gender::Male, false, u"Seun"_qs},
                {u"M"_qs, Gender::Male, true, u"Man"_qs}};
    return {{u"G"_qs, Gender::Female, false, u"Girl"_qs},
            {u"W"_qs, Gender::Female, true, u"Woman"_qs},
            {u"B"_qs, Gender::Male, false, u"Boy"_qs},
            {u"M"_qs, Gender::Male, true, u"Man"_qs}};
}

// The adult letter starts at kAdultLetterAge: in Afrikaans a stored "M" gives "D" at 19 and "V" at
// 20.
QString genderLetterOf(const QString &sm, int age, Language l)
{
    const Gender gender = sm == u"S"_qs ? Gender::Male : Gender::Female;
    const bool adult = age >= kAdultLetterAge;
    for (const GenderLetter &g : genderLetterSet(l))
        if (g.gender == gender && g.adult == adult)
            return g.letter;
    return {};
}

// Trimmed and upper-cased first, so " v" is read as "V" in Afrikaans; an empty text gives none.
std::optional<GenderLetter> readGenderLetter(const QString &letter, Language l)
{
    const QString typed = letter.trimmed().toUpper();
    for (const GenderLetter &g : genderLetterSet(l))
        if (g.letter == typed)
            return g;
    return std::nullopt;
}

} // namespace dovrin
