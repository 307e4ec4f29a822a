/*
 * Gives tests a throwaway program folder and ways to read or damage its database files with plain
 * SQLite and file writes. The folder object redirects DOVRIN_HOME and puts the old value back when
 * it goes, so nested ones must end in the reverse order of their making. Table dumps and the page
 * zeroing both go through queryRows, which opens a read-only connection for each call.
 */
#include "common/testing/fixtures.h"

#include "common/core/paths.h"
#include "common/db/initialiser.h"

#include <QCryptographicHash>
#include <QFile>

#include <sqlite3.h>

namespace dovrin::test {

TempProgramFolder::TempProgramFolder(bool withFiles)
{
    // The flag is needed because qgetenv gives an empty array both for an unset variable and for
    // an empty one.
    m_hadHome = qEnvironmentVariableIsSet("DOVRIN_HOME");
    m_previousHome = qgetenv("DOVRIN_HOME");
    qputenv("DOVRIN_HOME", m_dir.path().toLocal8Bit());
    if (withFiles)
        db::ensureDataFiles(path());
}

TempProgramFolder::~TempProgramFolder()
{
    if (m_hadHome)
        qputenv("DOVRIN_HOME", m_previousHome);
    else
        qunsetenv("DOVRIN_HOME");
}

QString TempProgramFolder::path() const { return withClosingSeparator(m_dir.path()); }

QString TempProgramFolder::file(const QString &name) const { return findInFolder(path(), name); }

std::unique_ptr<db::Database> TempProgramFolder::open(const QString &name) const
{
    return db::Database::open(file(name));
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray fileDigest(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

QStringList dumpTable(const QString &dbPath, const QString &table, const QStringList &fields)
{
    QStringList quoted;
    for (const QString &f : fields)
        quoted << u'"' + f + u'"';
    return queryRows(dbPath, u"SELECT "_qs + quoted.join(u", ") + u" FROM \""_qs + table + u"\" ORDER BY rowid"_qs);
}

QStringList queryRows(const QString &dbPath, const QString &sql)
{
    QStringList out;
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(dbPath).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and that handle must be
        // closed too; closing null does nothing.
        sqlite3_close(db);
        return out;
    }
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, text.constData(), -1, &st, nullptr) == SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList cells;
            // The type is asked before the text because sqlite3_column_text may convert the value,
            // after which its type is undefined.
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                cells << (sqlite3_column_type(st, c) == SQLITE_NULL
                              ? u"<null>"_qs
                              : QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c))));
            out << cells.join(u'|');
        }
    }
    // The statement goes first, as sqlite3_close refuses while one is outstanding; finalizing null
    // after a failed prepare does nothing.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

bool zeroRootPage(const QString &dbPath, const QString &table)
{
    const QStringList root =
        queryRows(dbPath, u"SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = '"_qs + table + u"'"_qs);
    const QStringList pageSize = queryRows(dbPath, u"PRAGMA page_size"_qs);
    // Page 1 holds the table list: zeroing it makes no file of ours at all.
    if (root.size() != 1 || pageSize.size() != 1 || root.front().toLongLong() <= 1)
        return false;
    // Pages count from 1: root page 5 with 4096-byte pages starts at (5 - 1) * 4096 = 16384.
    const qint64 size = pageSize.front().toLongLong();
    QFile f(dbPath);
    // ReadWrite keeps the rest of the file, where WriteOnly alone would truncate it.
    return f.open(QIODevice::ReadWrite) && f.seek((root.front().toLongLong() - 1) * size)
        && f.write(QByteArray(int(size), '\0')) == size;
}

void clearCatalogues(const TempProgramFolder &folder)
{
    auto catalogue = folder.open(u"Kvd11.mdb"_qs);
    catalogue->exec(u"DELETE FROM AtlD10"_qs);
    catalogue->exec(u"DELETE FROM AtlD11"_qs);
    auto own = folder.open(u"Kvd06.mdb"_qs);
    own->exec(u"DELETE FROM AtlD18"_qs);
    own->exec(u"DELETE FROM AtlD19"_qs);
}

void addEventType(db::Database &catalogue, int nom, const QString &afrikaans, const QString &english)
{
    catalogue.exec(u"INSERT INTO AtlD11 (Nom, Bska, Bske, Ita, Ite, Tipe) VALUES (?, ?, ?, ?, ?, 0)"_qs,
                   {QString::number(nom), afrikaans, english, afrikaans, english});
}

} // namespace dovrin::test
