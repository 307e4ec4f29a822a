/*
 * Puts a copy of SQLite's default VFS in front as the new default, with its open and last-error
 * calls replaced. A connection keeps the VFS it was opened with, so installJournalSeam() has to
 * run first. RefusedJournal then only flips a shared flag, which both replaced calls read each
 * time.
 */
#include "common/testing/refusedjournal.h"

#include <sqlite3.h>

#include <atomic>
#include <cerrno>

namespace dovrin::test {

namespace {

std::atomic<bool> refusing{false};
sqlite3_vfs *systemFiles = nullptr;
sqlite3_vfs seam;

int openFile(sqlite3_vfs *, const char *name, sqlite3_file *file, int flags, int *outFlags)
{
    if (refusing && (flags & SQLITE_OPEN_MAIN_JOURNAL)) {
        // A null pMethods tells SQLite that nothing was opened, so it will not call xClose on this
        // file.
        file->pMethods = nullptr;
        errno = EACCES;
        return SQLITE_CANTOPEN;
    }
    return systemFiles->xOpen(systemFiles, name, file, flags, outFlags);
}

int lastError(sqlite3_vfs *, int size, char *text)
{
    if (refusing)
        return EACCES;
    return systemFiles->xGetLastError ? systemFiles->xGetLastError(systemFiles, size, text) : 0;
}

} // namespace

void installJournalSeam()
{
    // A second call would find the seam as the default and make it forward to itself.
    if (systemFiles)
        return;
    systemFiles = sqlite3_vfs_find(nullptr);
    seam = *systemFiles;
    seam.zName = "dovrin-journal-seam";
    seam.xOpen = openFile;
    seam.xGetLastError = lastError;
    sqlite3_vfs_register(&seam, 1);
}

RefusedJournal::RefusedJournal() { refusing = true; }

RefusedJournal::~RefusedJournal() { refusing = false; }

} // namespace dovrin::test
