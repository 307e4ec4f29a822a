#pragma once

#include "db/database.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace dovrin::db {

/// How many rows `table` holds (its stored spelling found without regard to case).
long long rowCount(Database &db, const QString &table);

/// Deletes the row with that rowid from `table`, as a step of the caller's write; the rows deleted (0 or 1).
int removeRow(Database &db, const QString &table, long long rowId);

/// Deletes every row of `table`, as a step of the caller's write.
void clearTable(Database &db, const QString &table);

/// Adds rows that name the same columns to one table through one prepared statement, as steps of the
/// caller's write. `table` and `columns` are stored names known to the code.
class RowInserter {
public:
    RowInserter(Database &db, const QString &table, const QStringList &columns);
    /// Binds the value of the column at `column` in `columns` (0-based) for the next insert().
    void bind(int column, const QVariant &value) { m_insert.bind(column + 1, value); }
    void insert();

private:
    Statement m_insert;
};

/// Lets the connection keep what a large write changes, and up to `cacheKiB` of the file's pages, in
/// memory: a write that undoes just part of itself keeps those pages there instead of in a temporary
/// file, and reads from all over the file stay cheap as the file grows. The file's own journal is not
/// touched.
void keepPagesInMemory(Database &db, int cacheKiB);

} // namespace dovrin::db
