#pragma once

#include "common/core/language.h"

#include <QString>

namespace dovrin::meet {

/// "Seuns -  12", "Mans", "Vroue -  30" ...: the gender and age group in the heading of a drawn item.
/// "S" is male, any other code female; below 19 the young words, 25 the open group without an age,
/// the age written with a blank for its sign. `womenEn` is the English word of women of an age: the
/// entries program's draw summary has always printed "Woman - ".
QString groupCaption(const QString &gender, int age, Language l, const char16_t *womenEn = u"Women - ");

} // namespace dovrin::meet
