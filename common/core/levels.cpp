/*
 * Gives the level codes their names and their running order; a code without a name gives an empty
 * string, one outside the rounds -1.
 */
#include "common/core/levels.h"

namespace dovrin {

QStringList levelNames(Language l)
{
    // The position in both lists is the stored code, 4 being "Uitdun" and "Heat", so a name may
    // not move without its code.
    static const QStringList af = {u"Finaal"_qs,   u"Finaal TP"_qs,    u"Semi-Finaal"_qs,  u"Kwart-Finaal"_qs,
                                   u"Uitdun"_qs,   u"B Kompetisie"_qs, u"C Kompetisie"_qs, u"Vyfkamp"_qs,
                                   u"Sewekamp"_qs, u"Agtkamp"_qs,      u"Tienkamp"_qs};
    static const QStringList en = {u"Final"_qs,      u"Final TP"_qs,      u"Semi-Final"_qs,    u"Quarter-Final"_qs,
                                   u"Heat"_qs,       u"B Competition"_qs, u"C Competition"_qs, u"Pentathlon"_qs,
                                   u"Heptathlon"_qs, u"Octathlon"_qs,     u"Decathlon"_qs};
    return l == Language::Afrikaans ? af : en;
}

QString levelName(Level level, Language l)
{
    const QStringList names = levelNames(l);
    const int code = storedLevel(level);
    return code >= 0 && code < names.size() ? names[code] : QString();
}

int roundOrder(Level level)
{
    // The codes fall from the heats (4) to the final (0), so they cannot serve as the running
    // order themselves.
    switch (level) {
    case Level::Heat: return 0;
    case Level::QuarterFinal: return 1;
    case Level::SemiFinal: return 2;
    case Level::Final:
    case Level::FinalOnTime: return 3;
    default: return -1;
    }
}

} // namespace dovrin
