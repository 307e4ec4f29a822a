#pragma once

#include "common/core/filewrite.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace dovrin::db {

class Database;

/// Writes a consistent copy of an open database to `target` with the engine's online backup: the
/// copy is made in a temporary file in the target's folder and renamed over `target` only when it
/// is complete, so an existing target (read-only or not) is never lost to a failed copy.
/// Throws Error naming the target: DiskFull when the disk filled part way, else Failed.
void copyDatabase(Database &source, const QString &target);

/// A free name beside the target, of the kind removeStaleTemporaries clears when a step stopped
/// half-way; and the rename that replaces a file in one step.
using dovrin::renameOver;
using dovrin::temporaryBeside;
/// Removes a temporary database file and its journal.
void removeTemporary(const QString &temp);

/// Removes the temporary copies, and their journals, that a backup stopped half-way left in `folder`,
/// when they were last written before `before` (so a backup running now keeps its own). Returns the
/// names removed.
QStringList removeStaleTemporaries(const QString &folder, const QDateTime &before);

} // namespace dovrin::db
