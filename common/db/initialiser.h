#pragma once

#include "database.h"
#include "schema/schema.h"

#include <QStringList>

namespace dovrin::db {

/// Creates a file with the tables and default rows of `def` (and its registered filler), in one
/// transaction; a failure leaves no file behind.
void createFile(const QString &path, const schema::FileDef &def);

/// Makes every missing reference file of the program folder, the empty meeting template and the base
/// meeting file (from the template). A file that exists is never touched. Returns the names made.
QStringList ensureDataFiles(const QString &programFolder);

/// What of `def` is missing in an open file: "Table" or "Table.Field" entries; empty when complete.
QStringList missingLayout(const Database &db, const schema::FileDef &def);

/// Adds the lookup indexes of `def` that an open file lacks (a file made before they were defined).
/// An index changes no row and no stored order; a file another program is writing (waited on for
/// `waitMs`) or that cannot be written keeps working without it. True when all are there.
bool ensureKeyIndexes(Database &db, const schema::FileDef &def, int waitMs = 250);

/// Opens the existing file at `path` and checks its layout against `def`. Throws Error(NotMeetingData)
/// naming what is missing.
std::unique_ptr<Database> openChecked(const QString &path, const schema::FileDef &def);

} // namespace dovrin::db
