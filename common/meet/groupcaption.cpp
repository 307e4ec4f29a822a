/*
 * Builds the gender and age heading of an event in Afrikaans or English, choosing young, open or
 * adult wording by age.
 */
#include "common/meet/groupcaption.h"

#include "common/core/ages.h"

namespace dovrin::meet {

QString groupCaption(const QString &gender, int age, Language l, const char16_t *womenEn)
{
    const bool male = gender == u"S"_qs;
    const QString years = age < 0 ? QString::number(age) : u' ' + QString::number(age);
    if (age < kSeniorAge)
        return (male ? tr(l, u"Seuns - ", u"Boys - ") : tr(l, u"Dogters - ", u"Girls - ")) + years;
    // Tested before the adult wording, which would add the age.
    if (age == kOpenAgeCode)
        return male ? tr(l, u"Mans", u"Men") : tr(l, u"Vroue", u"Women");
    return (male ? tr(l, u"Mans - ", u"Men - ") : tr(l, u"Vroue - ", womenEn)) + years;
}

} // namespace dovrin::meet
