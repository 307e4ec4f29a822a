#pragma once

#include "error.h"

#include <QString>
#include <QHash>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace dovrin::db {

class Statement;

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

    [[noreturn]] void fail(const QString &table, const QString &what) const;

private:
    Database(sqlite3 *db, QString path);
    sqlite3 *m_db;
    QString m_path;
    mutable QHash<QString, QStringList> m_columns;
    mutable QHash<QString, QString> m_tableNames;
    mutable bool m_tablesRead = false;
    void readTables() const;
    friend class Statement;
    friend class Transaction;
    int m_depth = 0;
};

/// A prepared statement with bound values. The text comes from code only.
class Statement {
public:
    Statement(const Database &db, const QString &sql, const QString &table = {});
    ~Statement();
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    void bind(int index, const QVariant &value); // 1-based
    void bindAll(const QVariantList &values);
    /// True while a row is ready.
    bool step();
    void reset();
    int columnCount() const;
    QVariant value(int column) const;
    long long int64(int column) const;
    QString columnName(int column) const;

private:
    const Database &m_db;
    sqlite3_stmt *m_stmt = nullptr;
    QString m_table;
};

/// RAII transaction: rolls back unless committed. Nests through savepoints.
class Transaction {
public:
    explicit Transaction(Database &db);
    ~Transaction();
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;
    void commit();

private:
    Database &m_db;
    QString m_name;
    bool m_done = false;
};

/// Quotes a name known to the code for use in SQL.
QString quoteName(const QString &name);

} // namespace dovrin::db
