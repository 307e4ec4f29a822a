#pragma once

#include "common/db/storednumber.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace dovrin::db {
class Recordset;
class RowReader;
} // namespace dovrin::db

namespace dovrin::meet {

/// One row of an entry table, AtlD37 (athletes) or AtlD28 (relay teams, no Wind): every number as
/// stored, for each program to read its own way.
struct EntryRow {
    long long rowId = 0;
    db::StoredNumber Nommer; ///< team * 1000 + running number; the team in AtlD28
    db::StoredNumber Tnom; ///< the event definition
    db::StoredNumber Uvlak; ///< the level
    db::StoredNumber Been, Baan; ///< heat and lane, 0 when not drawn
    db::StoredNumber Pres; ///< seconds or metres, 0 for none
    db::StoredNumber Plek, Pnt, Tpnt, Wind, Tvw; ///< place, place points, the two tables' points
    QString Rk; ///< symbols of the record sets broken
    QString PB1; ///< the best performance as typed
    db::StoredNumber PB2; ///< the same as a number
};

/// The current row of an AtlD37 or AtlD28 recordset.
EntryRow readEntryRow(const db::Recordset &rs);
/// Every row of an entry recordset in its order; none without the recordset.
std::vector<EntryRow> readEntryRows(db::Recordset *rs);

/// The fields a RowReader of an entry table reads for readEntryRow(RowReader), AtlD28 without Wind.
QStringList entryRowFields(bool withWind);
/// The current row of a RowReader opened with entryRowFields(withWind).
EntryRow readEntryRow(const db::RowReader &rows, bool withWind);

/// Starts a new row of an entry table (AtlD37, or AtlD28, which has no wind) with the values every
/// writer gives it before its own: not drawn, no result, no record symbols and no best performance
/// ("0" and 0), so that readers never meet a Null where another writer left a 0.
void addNewEntryRow(db::Recordset &rs, bool withWind);

} // namespace dovrin::meet
