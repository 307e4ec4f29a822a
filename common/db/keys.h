#pragma once

#include "common/db/recordset.h"

#include <QHash>

namespace dovrin::db {

/// For each value of the number field `keyField` (rounded; Null counts as 0) among the rows of `table`
/// that meet `where`, the rowid of its first row in stored order. Finds again the rows a program loaded
/// when another program may have written them anew, without reading every field of every row.
QHash<long long, long long> firstRowByKey(Database &db, const QString &table, const QString &keyField,
                                          const std::vector<Condition> &where);

} // namespace dovrin::db
