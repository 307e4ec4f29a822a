#pragma once

#include <QString>

namespace dovrin::db {
class Database;
}

namespace dovrin::launcher {

/// Writes a consistent copy of an open database to `target` with the engine's online backup: the
/// copy is made in a temporary file in the target's folder and renamed over `target` only when it
/// is complete, so an existing target (read-only or not) is never lost to a failed copy.
/// Throws db::Error(Failed) naming the target.
void copyDatabase(db::Database &source, const QString &target);

} // namespace dovrin::launcher
