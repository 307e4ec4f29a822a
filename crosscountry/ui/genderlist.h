#pragma once

#include "common/core/language.h"

#include <QStringList>

#include <functional>

class QTableWidget;

namespace dovrin::crosscountry {

/// The two letters a form offers: "M" and "V" in Afrikaans, "M" and "F" in English.
QStringList genderLetters(Language language);

/// Makes the cells of a gender column edited through a drop-down list of the form's two letters:
/// "M" and "V" in Afrikaans, "M" and "F" in English, as the form's language stands when a cell is edited.
void offerGenders(QTableWidget *grid, int column, std::function<Language()> language);

/// The letters of a gender column shown for `to`: "V" and "F" change places; anything else stands.
void reshowGenders(QTableWidget *grid, int column, Language to);
/// The same for one shown letter.
QString reshownGender(const QString &shown, Language to);

} // namespace dovrin::crosscountry
