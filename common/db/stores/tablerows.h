#pragma once

#include "common/db/database.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <map>
#include <memory>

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

/// The statements of a save that writes each row's changed fields of `table` by rowid: an UPDATE
/// prepared once for each set of changed fields, and a check that an unchanged row is still there.
/// `table` and `fields` (at most 32) are stored names known to the code.
class ChangedFieldUpdates {
public:
    ChangedFieldUpdates(Database &db, QString table, QStringList fields);
    ~ChangedFieldUpdates();
    /// True when the row is on file.
    bool exists(long long rowId);
    /// Sets the fields whose bits are on in `changed` (bit n for fields[n]) of one row: bind their
    /// values in field order from 1, then the rowid; step and reset it.
    Statement &update(quint32 changed);

private:
    Database &m_db;
    QString m_table;
    QStringList m_fields;
    std::map<quint32, std::unique_ptr<Statement>> m_updates;
    std::optional<Statement> m_exists;
};

/// Lets the connection keep what a large write changes, and up to `cacheKiB` of the file's pages, in
/// memory: a write that undoes just part of itself keeps those pages there instead of in a temporary
/// file, and reads from all over the file stay cheap as the file grows. The file's own journal is not
/// touched.
void keepPagesInMemory(Database &db, int cacheKiB);

} // namespace dovrin::db
