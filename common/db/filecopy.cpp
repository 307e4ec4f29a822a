/*
 * Copies an open database to another path through SQLite's backup interface. copyDatabase fills a
 * temporary file first and hands it to renameOver only once the copy is complete and closed, so a
 * failed backup leaves the target as it was. Either failure removes the temporary and throws an
 * Error that names the target. removeStaleTemporaries clears old leftovers by name and age.
 */
#include "common/db/filecopy.h"

#include "common/db/database.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

#include <cerrno>

namespace dovrin::db {

namespace {

constexpr int kBusyRetries = 50;
constexpr int kBusyWaitMs = 100;

[[noreturn]] void fail(const QString &target, const QString &what, ErrorKind kind = ErrorKind::Failed)
{
    throw Error(kind, target, {}, what);
}

struct CopyFailure {
    QString text; ///< empty on success
    ErrorKind kind = ErrorKind::Failed;
};

// A disk that filled part way is named as such; any other failure of the copy is one failure.
ErrorKind kindOfCopyFailure(sqlite3 *dest, int rc)
{
    // The system's error is kept in the connection, so this must run before dest is closed.
    const ErrorKind kind = errorKindOf(rc, dest ? sqlite3_system_errno(dest) : 0);
    return kind == ErrorKind::DiskFull ? kind : ErrorKind::Failed;
}

// ".<target name>.<hex>.tmp", and its journal.
const QRegularExpression &temporaryName()
{
    static const QRegularExpression re(u"^\\..+\\.[0-9a-f]+\\.tmp(-journal)?$"_qs);
    return re;
}

// Copies every page of `source` into the file `temp`.
CopyFailure backupInto(sqlite3 *source, const QString &temp)
{
    sqlite3 *dest = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(temp).constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    QString error;
    ErrorKind kind = ErrorKind::Failed;
    if (rc == SQLITE_OK) {
        sqlite3_backup *backup = sqlite3_backup_init(dest, "main", source, "main");
        if (!backup) {
            error = QString::fromUtf8(sqlite3_errmsg(dest));
        } else {
            int tries = 0;
            do {
                // -1 asks for all remaining pages at once, so success is SQLITE_DONE, not
                // SQLITE_OK.
                rc = sqlite3_backup_step(backup, -1);
                if ((rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && ++tries < kBusyRetries)
                    sqlite3_sleep(kBusyWaitMs);
                else
                    break;
            } while (true);
            const int finished = sqlite3_backup_finish(backup);
            // A lock that outlasted the retries does not show in the result of finish; only rc
            // tells that the copy is incomplete.
            if (rc != SQLITE_DONE || finished != SQLITE_OK) {
                const int failed = rc != SQLITE_DONE ? rc : finished;
                error = QString::fromUtf8(sqlite3_errstr(failed));
                kind = kindOfCopyFailure(dest, failed);
            }
        }
    } else {
        error = QString::fromUtf8(dest ? sqlite3_errmsg(dest) : sqlite3_errstr(rc));
    }
    // A failed open can still hand out a handle, so both paths close it; closing null does
    // nothing. An earlier error is kept, being the cause.
    if (sqlite3_close(dest) != SQLITE_OK && error.isEmpty())
        error = u"cannot close the copy"_qs;
    return {error, kind};
}

} // namespace

void removeTemporary(const QString &temp)
{
    QFile::remove(temp);
    QFile::remove(temp + u"-journal"_qs);
}

void copyDatabase(Database &source, const QString &target)
{
    const QString temp = temporaryBeside(target);
    const CopyFailure copied = backupInto(source.handle(), temp);
    if (!copied.text.isEmpty()) {
        removeTemporary(temp);
        fail(target, copied.text, copied.kind);
    }
#ifdef Q_OS_WIN
    // A read-only file cannot be replaced there; the user has agreed to replace it.
    if (QFileInfo::exists(target))
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
#endif
    if (const QString error = renameOver(temp, target); !error.isEmpty()) {
        removeTemporary(temp);
        fail(target, error);
    }
}

QStringList removeStaleTemporaries(const QString &folder, const QDateTime &before)
{
    QStringList removed;
    // An empty path would mean the current directory to QDir, so it returns before anything is
    // listed or removed.
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        return removed;
    // The wildcards only narrow the listing: ".notes.tmp" passes them, but lacks the hex part
    // temporaryName wants and stays.
    const QFileInfoList entries = dir.entryInfoList({u".*.tmp"_qs, u".*.tmp-journal"_qs}, QDir::Files | QDir::Hidden);
    for (const QFileInfo &f : entries)
        if (temporaryName().match(f.fileName()).hasMatch() && f.lastModified() < before
            && QFile::remove(f.absoluteFilePath()))
            removed << f.fileName();
    return removed;
}

} // namespace dovrin::db
