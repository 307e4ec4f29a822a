#pragma once

#include "common/db/database.h"

#include <QTemporaryDir>

#include <memory>

namespace dovrin::test {

/// A temporary program folder holding fresh database files of every kind; DOVRIN_HOME points at it
/// while it lives, so code that asks for the program folder finds it.
class TempProgramFolder {
public:
    explicit TempProgramFolder(bool withFiles = true);
    ~TempProgramFolder();
    /// The folder with its closing separator.
    QString path() const;
    QString file(const QString &name) const;
    std::unique_ptr<db::Database> open(const QString &name) const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previousHome;
    bool m_hadHome = false;
};

/// Empties the shipped and own event catalogues (Kvd11.mdb, Kvd06.mdb), so a test states the events it needs.
void clearCatalogues(const TempProgramFolder &folder);
/// Adds an event type to AtlD11 with its Afrikaans and English names.
void addEventType(db::Database &catalogue, int nom, const QString &afrikaans, const QString &english);

/// Writes a file with the given bytes (for hostile inputs).
void writeFile(const QString &path, const QByteArray &bytes);
/// The SHA-256 of a file's bytes, to show a file was left as it was; empty when it cannot be read.
QByteArray fileDigest(const QString &path);

/// All rows of a table read with plain SQL, not through the recordset layer, as "a|b|c" lines in
/// rowid order; Null is written as "<null>".
QStringList dumpTable(const QString &dbPath, const QString &table, const QStringList &fields);
/// The rows of any query read with plain SQL, as dumpTable gives them (none when it cannot be prepared).
QStringList queryRows(const QString &dbPath, const QString &sql);

/// Writes zeros over the root page of `table` (a half-copied stick, a bad sector): the table list stays
/// whole, the table cannot be read. False when the table or its page is not found or not written.
bool zeroRootPage(const QString &dbPath, const QString &table);

} // namespace dovrin::test
