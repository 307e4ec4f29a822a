/*
 * Turns the gender, age and type of an event into the short texts the entry grids show, and turns
 * a chosen gender letter back into a stored code. The letters come from shared per-language sets,
 * and a letter that cannot be read is stored as female.
 */
#include "entries/domain/eventtext.h"

#include "common/core/ages.h"
#include "common/core/genderletters.h"

namespace dovrin::entries {

QString genderLetter(const QString &sm, int age, Language l) { return genderLetterOf(sm, age, l); }

QStringList genderLetters(Language l)
{
    QStringList letters;
    for (const GenderLetter &g : genderLetterSet(l))
        letters << g.letter;
    return letters;
}

QString genderCodeOfLetter(const QString &letter, Language l)
{
    const auto g = readGenderLetter(letter, l);
    return storedGender(g ? g->gender : Gender::Female);
}

QString letterIn(const QString &letter, Language from, Language to)
{
    if (from == to)
        return letter;
    const QStringList a = genderLetters(from), b = genderLetters(to);
    // Letters are paired by position, so both languages' sets must have the same length and order.
    const int i = int(a.indexOf(letter));
    return i < 0 ? letter : b[i];
}

int entryAgeGroup(int age) { return ageBand(age); }

QString eventDescription(const EventDefinition &def, const EventType &type, Language l)
{
    return (l == Language::Afrikaans ? type.Bska : type.Bske) + u' ' + def.Nota.trimmed() + u' '
        + genderLetter(def.SM, def.Oud, l) + u'-' + QString::number(def.Oud);
}

} // namespace dovrin::entries
