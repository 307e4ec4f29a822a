#include "dataversion.h"

#include "database.h"

#include <sqlite3.h>

namespace dovrin::db {

long long dataVersion(const Database &db)
{
    sqlite3_stmt *st = nullptr;
    long long version = -1;
    if (sqlite3_prepare_v2(db.handle(), "PRAGMA data_version", -1, &st, nullptr) == SQLITE_OK
        && sqlite3_step(st) == SQLITE_ROW)
        version = sqlite3_column_int64(st, 0);
    sqlite3_finalize(st);
    return version;
}

} // namespace dovrin::db
