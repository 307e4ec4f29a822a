#include "common/db/dataversion.h"

#include "common/db/database.h"

#include <sqlite3.h>

namespace dovrin::db {

long long dataVersion(const Database &db)
{
    try {
        Statement st(db, u"PRAGMA data_version"_qs);
        return st.step() ? st.int64(0) : -1;
    } catch (const Error &) {
        return -1;
    }
}

FileStamp fileStamp(const Database &db) { return {dataVersion(db), sqlite3_total_changes64(db.handle())}; }

} // namespace dovrin::db
