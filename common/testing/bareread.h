#pragma once

#include <sqlite3.h>

namespace dovrin::test {

/// Steps through every row of `sql` and touches each column, as the bare comparison read of a benchmark.
inline void readAll(sqlite3 *db, const char *sql, long long &sink)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            sink += sqlite3_column_type(st, c) == SQLITE_TEXT ? sqlite3_column_bytes(st, c) : sqlite3_column_int64(st, c);
    sqlite3_finalize(st);
}

} // namespace dovrin::test
