#pragma once

#include "common/db/storednumber.h"

#include <QString>

#include <vector>

namespace dovrin::db {
class Recordset;
} // namespace dovrin::db

namespace dovrin::meet {

/// One athlete of the meeting file (AtlD30): every number as stored, for each program to read its
/// own way; the texts as shown (a Null field is empty). The athlete number is SpanNo * 1000 + Nommer.
struct AthleteRow {
    long long rowId = 0;
    db::StoredNumber Nommer; ///< the running number within the team
    db::StoredNumber SpanNo; ///< the team
    QString Span; ///< the athlete number of a linked record of the same person
    QString Bnom; ///< the vest number
    QString Naam, Van;
    QString SM; ///< "S" male, "M" female
    db::StoredNumber Oud;
    QString Noud;
    db::StoredNumber GJaar; ///< the year of birth
    QString ID;
};

/// The current row of an AtlD30 recordset.
AthleteRow readAthleteRow(const db::Recordset &rs);
/// Every row of an AtlD30 recordset in its order; none without the recordset.
std::vector<AthleteRow> readAthleteRows(db::Recordset *rs);

} // namespace dovrin::meet
