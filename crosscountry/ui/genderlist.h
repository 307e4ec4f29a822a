#pragma once

#include "core/language.h"

class QTableWidget;

namespace dovrin::crosscountry {

/// Makes the cells of a gender column edited through a drop-down list of the form's two letters:
/// "M" and "V" in Afrikaans, "M" and "F" in English.
void offerGenders(QTableWidget *grid, int column, Language language);

} // namespace dovrin::crosscountry
