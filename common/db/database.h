#pragma once

#include "common/db/error.h"

#include <QString>
#include <QHash>
#include <QStringList>
#include <QVariant>

#include <QElapsedTimer>

#include <optional>

#include <functional>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace dovrin::db {

class Statement;
struct StoredValue;

/// How long a write waits for another program to let go of the file before it gives up.
constexpr int kWriteWaitMs = 2000;

/// Called with true when a statement starts waiting for another program and with false when the wait ends,
/// so that the forms can show a busy cursor. One for the process; empty by default.
void setBusyNotifier(std::function<void(bool waiting)> notifier);

/// One database file. Open-existing never creates a file; creating is the initialiser's alone.
class Database {
public:
    /// Opens an existing SQLite file for reading and writing. Throws Error(FileMissing) when there
    /// is no file, Error(NotMeetingData) when it is not a SQLite database.
    static std::unique_ptr<Database> open(const QString &path);
    /// Creates a new, empty file (fails when one exists).
    static std::unique_ptr<Database> create(const QString &path);

    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    const QString &path() const { return m_path; }
    sqlite3 *handle() const { return m_db; }

    bool hasTable(const QString &table) const;
    /// Column names as stored, in table order; empty when the table is missing.
    QStringList columns(const QString &table) const;
    /// The stored spelling of a table name, matched without regard to case; empty when missing.
    QString tableName(const QString &table) const;

    /// Runs SQL composed by the code (never from user text). Values are bound in order.
    void exec(const QString &sql, const QVariantList &values = {});
    /// First column of the first row, or an invalid QVariant.
    QVariant scalar(const QString &sql, const QVariantList &values = {});
    long long lastInsertRowId() const;
    int changes() const;

    /// Drops cached layouts after the code changed tables.
    void forgetLayout();

    /// The longest wait for another program's lock (kWriteWaitMs unless set).
    void setBusyTimeout(int ms);
    /// True inside a Transaction: the file is held for writing until it ends.
    bool inWrite() const { return m_depth > 0; }

    [[noreturn]] void fail(const QString &table, const QString &what) const;

private:
    Database(sqlite3 *db, QString path);
    static sqlite3 *openHandle(const QString &path, int flags, int &rc);
    void configure();
    /// A connection that cannot be brought back to autocommit is replaced by a fresh one on the same file.
    void reopen();
    static int busyWait(void *self, int count);
    void endWait() const;
    sqlite3 *m_db;
    QString m_path;
    mutable QHash<QString, QStringList> m_columns;
    mutable QHash<QString, QString> m_tableNames;
    mutable bool m_tablesRead = false;
    void readTables() const;
    friend class Statement;
    friend class Transaction;
    int m_depth = 0;
    /// The failure after which the engine undid the whole write by itself (a full disk, say): the
    /// commit that follows reports it, not the "no transaction" it meets.
    mutable std::optional<Error> m_undoneBy;
    int m_busyTimeoutMs = kWriteWaitMs;
    mutable bool m_waiting = false;
    QElapsedTimer m_waitClock;
};

/// A prepared statement with bound values. The text comes from code only.
class Statement {
public:
    Statement(const Database &db, const QString &sql, const QString &table = {});
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(int index, const QVariant &value); // 1-based
    /// Binds a number straight, without a QVariant: a save binds thousands.
    void bindWhole(int index, long long value);
    void bindNumber(int index, double value);
    void bindText(int index, const QString &value);
    void bindAll(const QVariantList &values);
    /// True while a row is ready.
    bool step();
    void reset();
    /// Ready to step again, the values bound kept: for a statement whose values are all bound afresh.
    void rewind();
    int columnCount() const;
    QVariant value(int column) const;
    /// The column's value as stored, without a QVariant.
    StoredValue stored(int column) const;
    long long int64(int column) const;
    QString columnName(int column) const;

private:
    const Database &m_db;
    sqlite3_stmt *m_stmt = nullptr;
    QString m_table;
};

/// RAII write transaction: rolls back unless committed; nested ones are savepoints of the outermost.
/// The outermost begins IMMEDIATE, so it waits for (or fails on) another writer before it reads anything,
/// and numbers taken inside it stay ours. When the outermost fails anywhere, including at commit, the
/// whole write is rolled back and the connection is back in autocommit (reopened if it has to be):
/// every Error that leaves a write transaction means that none of it is on file.
class Transaction {
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();

private:
    void rollBackWhole();
    Database &m_db;
    QString m_name;
    bool m_done = false;
};

/// The kind of failure of an engine result code; `systemErrno` is the system's error of the failed
/// file operation (a write cut short for want of room is a full disk, whatever code the engine gives).
ErrorKind errorKindOf(int resultCode, int systemErrno);

/// Quotes a name known to the code for use in SQL.
QString quoteName(const QString &name);

} // namespace dovrin::db
