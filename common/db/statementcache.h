#pragma once

// Inside common/db only: the connection's kept statements, for the readers that step them directly.

#include <QString>
#include <QVariant>

struct sqlite3;
struct sqlite3_stmt;

namespace dovrin::db::detail {

/// A prepared statement of `sql` on the connection: a kept one when there is one idle, else freshly
/// prepared; null when it cannot be prepared (the connection's error says why).
sqlite3_stmt *takeStatement(sqlite3 *connection, const QString &sql);
/// Makes sure that a statement of `sql` is kept idle on the connection and returns it: the next
/// Statement of that text on the connection is this one, so that a reader steps it through Statement
/// (waits, errors) and reads its columns directly. Null when it cannot be prepared.
sqlite3_stmt *keptStatement(sqlite3 *connection, const QString &sql);
/// Resets the statement and keeps it for the next use of its text (or finalizes it).
void giveBack(sqlite3_stmt *stmt);
/// Finalizes every kept statement of the connection, before it closes.
void dropStatements(sqlite3 *connection);
/// Binds a value as Statement::bind() does; the SQLite result code.
int bindValue(sqlite3_stmt *stmt, int index, const QVariant &value);

} // namespace dovrin::db::detail
