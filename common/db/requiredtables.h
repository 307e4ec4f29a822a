#pragma once

#include "database.h"
#include "error.h"

#include <QStringList>

namespace dovrin::db {

/// The ones of `tables` that an open file lacks, in the order given.
QStringList missingTables(const Database &db, const QStringList &tables);
/// The failure of a file that lacks tables: one error naming them all (its table reads "AtlD30, AtlD37"),
/// so every program says the same of such a file.
Error tablesMissing(const QString &file, const QStringList &missing);
/// Throws tablesMissing() when the open file lacks any of `tables`.
void requireTables(const Database &db, const QStringList &tables);

} // namespace dovrin::db
