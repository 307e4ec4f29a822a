#pragma once

namespace dovrin::db {
class Recordset;
}

namespace dovrin::meet {

/// Starts a new row of an entry table (AtlD37, or AtlD28, which has no wind) with the values every
/// writer gives it before its own: not drawn, no result, no record symbols and no best performance
/// ("0" and 0), so that readers never meet a Null where another writer left a 0.
void addNewEntryRow(db::Recordset &rs, bool withWind);

} // namespace dovrin::meet
