#pragma once

#include "common/db/database.h"
#include "common/db/schema/schema.h"

#include <QStringList>

#include <span>

namespace dovrin::db {

/// Creates a file with the tables and default rows of `def` (and its registered filler), in one
/// transaction; a failure leaves no file behind.
void createFile(const QString &path, const schema::FileDef &def);

/// Makes every missing reference file of the program folder, the empty meeting template and the base
/// meeting file (from the template). A file that exists is never touched. Returns the names made.
QStringList ensureDataFiles(const QString &programFolder);

/// What of `def` is missing in an open file: "Table" or "Table.Field" entries; empty when complete.
QStringList missingLayout(const Database &db, const schema::FileDef &def);

/// A lookup index one program needs beside the tables' key indexes, e.g. on an expression.
struct LookupIndex {
    const char *name;
    QString table; ///< a stored table name
    const char *on; ///< the indexed columns and expressions, as SQL
};

/// Adds the lookup indexes of `def` and the `extra` ones that an open file lacks (a file made before
/// they were defined), in one write; an index whose table the file lacks is passed over.
/// An index changes no row and no stored order; a file another program is writing (waited on for
/// `waitMs`) or that cannot be written keeps working without it. True when all are there.
bool ensureKeyIndexes(Database &db, const schema::FileDef &def, int waitMs = 250,
                      std::span<const LookupIndex> extra = {});

/// Opens the existing file at `path` and checks its layout against `def`. Throws Error(NotMeetingData)
/// naming what is missing.
std::unique_ptr<Database> openChecked(const QString &path, const schema::FileDef &def);

} // namespace dovrin::db
