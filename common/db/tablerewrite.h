#pragma once

#include "common/db/recordset.h"

#include <QString>

#include <functional>

namespace dovrin::db {

/// Removes every row of the set, as a step of the caller's write.
void removeAll(Recordset &rs);

/// Deletes every row of `table`, then adds `count` rows that `fill` sets, in one write: all or nothing.
void rewriteTable(Database &db, const QString &table, qsizetype count,
                  const std::function<void(Recordset &, qsizetype)> &fill);

} // namespace dovrin::db
