#pragma once

#include "common/db/database.h"
#include "common/db/error.h"
#include "common/db/schema/schema.h"

#include <QStringList>

namespace dovrin::db {

/// The ones of `tables` that an open file lacks, in the order given.
QStringList missingTables(const Database &db, const QStringList &tables);
/// The failure of a file that lacks tables: one error naming them all (its table reads "AtlD30, AtlD37"),
/// so every program says the same of such a file.
Error tablesMissing(const QString &file, const QStringList &missing);
/// Throws tablesMissing() when the open file lacks any of `tables`.
void requireTables(const Database &db, const QStringList &tables);
/// Throws Error(NotMeetingData) naming the ones of `tables` with a damaged page (of the table or of one of
/// its indexes), the engine's findings in its detail; Error(Locked) while another program holds the file.
void requireReadable(const Database &db, const QStringList &tables);
/// The check of an open file before a program reads or writes anything in it: throws tablesMissing()
/// when it lacks any of `tables`, else Error(FieldMissing) naming the table(s) and the fields that
/// `def` gives them and the file lacks, else requireReadable's failure. Empty `tables` means every table
/// of `def`.
void requireLayout(const Database &db, const schema::FileDef &def, const QStringList &tables = {});

} // namespace dovrin::db
