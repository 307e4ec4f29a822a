#pragma once

#include "common/core/language.h"
#include "tables/domain/meetdata.h"

namespace dovrin::tables {

/// What both pages of the main form share for the run.
struct TablesState {
    TablesData data;
    Language language = Language::Afrikaans;
    int altitudeLevel = 0; ///< the level chosen in cmbLevel: 0 sea level .. 11; -1 a typed text
};

} // namespace dovrin::tables
