#include "eventtext.h"

namespace dovrin::entries {

QString genderLetter(const QString &sm, int age, Language l)
{
    const bool male = sm == u"S"_qs;
    const bool young = age < 20;
    if (male)
        return young ? tr(l, u"S", u"B") : u"M"_qs;
    return young ? tr(l, u"D", u"G") : tr(l, u"V", u"W");
}

QStringList genderLetters(Language l)
{
    return l == Language::Afrikaans ? QStringList{u"D"_qs, u"V"_qs, u"S"_qs, u"M"_qs}
                                    : QStringList{u"G"_qs, u"W"_qs, u"B"_qs, u"M"_qs};
}

QString genderCodeOfLetter(const QString &letter, Language l)
{
    const bool male = letter == u"M"_qs || letter == (l == Language::Afrikaans ? u"S"_qs : u"B"_qs);
    return male ? u"S"_qs : u"M"_qs;
}

QString letterIn(const QString &letter, Language from, Language to)
{
    if (from == to)
        return letter;
    const QStringList a = genderLetters(from), b = genderLetters(to);
    const int i = int(a.indexOf(letter));
    return i < 0 ? letter : b[i];
}

int entryAgeGroup(int age) { return age > 25 ? 5 * (age / 5) : age; }

QString eventDescription(const EventDefinition &def, const EventType &type, Language l)
{
    return (l == Language::Afrikaans ? type.Bska : type.Bske) + u' ' + def.Nota.trimmed() + u' ' +
           genderLetter(def.SM, def.Oud, l) + u'-' + QString::number(def.Oud);
}

} // namespace dovrin::entries
