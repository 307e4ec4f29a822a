/*
 * Registers a hand-filled SQLite VFS as the default for as long as an UnwritableFolder lives, and
 * passes its calls on to the previous default. The exceptions are opening a rollback journal and
 * asking for the last error, which answer with a refusal while g_refusing is set. That flag is
 * shared by the process and read at each call, so refuse() also takes effect on connections
 * already opened through the shim.
 */
#include "common/testing/unwritablefolder.h"

#include <sqlite3.h>

#include <cerrno>

namespace dovrin::test {

namespace {

sqlite3_vfs *g_system = nullptr;
bool g_refusing = false;
sqlite3_vfs g_shim{};

int shimOpen(sqlite3_vfs *, sqlite3_filename name, sqlite3_file *file, int flags, int *outFlags)
{
    // This flag marks a database's rollback journal alone: the database itself, a write-ahead log
    // and temporary files still open while refusing.
    if (g_refusing && (flags & SQLITE_OPEN_MAIN_JOURNAL)) {
        file->pMethods = nullptr;
        errno = EACCES;
        return SQLITE_CANTOPEN;
    }
    return g_system->xOpen(g_system, name, file, flags, outFlags);
}
int shimDelete(sqlite3_vfs *, const char *name, int syncDir) { return g_system->xDelete(g_system, name, syncDir); }
int shimAccess(sqlite3_vfs *, const char *name, int flags, int *out)
{
    return g_system->xAccess(g_system, name, flags, out);
}
int shimFullPathname(sqlite3_vfs *, const char *name, int n, char *out)
{
    return g_system->xFullPathname(g_system, name, n, out);
}
void *shimDlOpen(sqlite3_vfs *, const char *name) { return g_system->xDlOpen(g_system, name); }
void shimDlError(sqlite3_vfs *, int n, char *out) { g_system->xDlError(g_system, n, out); }
void (*shimDlSym(sqlite3_vfs *, void *handle, const char *symbol))(void)
{
    return g_system->xDlSym(g_system, handle, symbol);
}
void shimDlClose(sqlite3_vfs *, void *handle) { g_system->xDlClose(g_system, handle); }
int shimRandomness(sqlite3_vfs *, int n, char *out) { return g_system->xRandomness(g_system, n, out); }
int shimSleep(sqlite3_vfs *, int micros) { return g_system->xSleep(g_system, micros); }
int shimCurrentTime(sqlite3_vfs *, double *now) { return g_system->xCurrentTime(g_system, now); }
int shimGetLastError(sqlite3_vfs *, int n, char *out)
{
    // The engine asks for the system's error only after a failure: a refused journal's is EACCES.
    return g_refusing ? EACCES : g_system->xGetLastError(g_system, n, out);
}
int shimCurrentTimeInt64(sqlite3_vfs *, sqlite3_int64 *now) { return g_system->xCurrentTimeInt64(g_system, now); }

} // namespace

UnwritableFolder::UnwritableFolder()
{
    sqlite3_initialize();
    // Fetched before the shim is registered: afterwards the default would be the shim, and its
    // calls would forward to themselves.
    g_system = sqlite3_vfs_find(nullptr);
    g_shim = {};
    // Version 2 tells SQLite that xCurrentTimeInt64 is present; the system-call methods of version
    // 3 are not offered.
    g_shim.iVersion = 2;
    // SQLite allocates each file object by this size and the system's xOpen fills it in, so a
    // smaller value would let it write past the end.
    g_shim.szOsFile = g_system->szOsFile;
    g_shim.mxPathname = g_system->mxPathname;
    g_shim.zName = "dovrin-unwritable-folder";
    g_shim.xOpen = shimOpen;
    g_shim.xDelete = shimDelete;
    g_shim.xAccess = shimAccess;
    g_shim.xFullPathname = shimFullPathname;
    g_shim.xDlOpen = shimDlOpen;
    g_shim.xDlError = shimDlError;
    g_shim.xDlSym = shimDlSym;
    g_shim.xDlClose = shimDlClose;
    g_shim.xRandomness = shimRandomness;
    g_shim.xSleep = shimSleep;
    g_shim.xCurrentTime = shimCurrentTime;
    g_shim.xGetLastError = shimGetLastError;
    g_shim.xCurrentTimeInt64 = shimCurrentTimeInt64;
    sqlite3_vfs_register(&g_shim, 1);
}

UnwritableFolder::~UnwritableFolder()
{
    // The shim and g_system are file-level variables that outlive this object, so a connection
    // still open through the shim keeps forwarding, with nothing refused any more.
    g_refusing = false;
    sqlite3_vfs_unregister(&g_shim);
    sqlite3_vfs_register(g_system, 1);
}

void UnwritableFolder::refuse(bool on) { g_refusing = on; }

} // namespace dovrin::test
