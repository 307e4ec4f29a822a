#pragma once

// The officials of Kvd01.mdb: AtlD80 (the meeting's officials) and AtlD81 (the blank template), both
// Pos, Posisie, Naam and TB (the page).

#include "common/db/database.h"

#include <vector>

namespace dovrin::db::officials {

struct OfficialRow {
    QString Pos, Posisie, Naam;
    long long TB = 0; ///< the page, as stored
};

/// The rows of AtlD80 or AtlD81 in stored order.
std::vector<OfficialRow> readRows(Database &file, const QString &table);

/// Rewrites AtlD80 with the rows, as a step of the caller's write.
void writeOfficials(Database &file, const std::vector<OfficialRow> &rows);

} // namespace dovrin::db::officials
