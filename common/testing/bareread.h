#pragma once

#include <sqlite3.h>

#include <initializer_list>

namespace dovrin::test {

/// Steps through every row of `sql` and touches each column, as the bare comparison read of a benchmark.
inline void readAll(sqlite3 *db, const char *sql, long long &sink)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            sink +=
                sqlite3_column_type(st, c) == SQLITE_TEXT ? sqlite3_column_bytes(st, c) : sqlite3_column_int64(st, c);
    sqlite3_finalize(st);
}

/// Opens `file`, reads each of `sqls` as readAll does and closes it: the bare read of one file. Returns the sum.
/// Opened as the programs open their files, without the engine's lock around every call (a connection
/// is used by one thread), which would cost the floor an eighth of its work.
inline long long readFile(const char *file, std::initializer_list<const char *> sqls, int flags = SQLITE_OPEN_READONLY)
{
    long long sink = 0;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(file, &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    for (const char *sql : sqls)
        readAll(db, sql, sink);
    sqlite3_close(db);
    return sink;
}

} // namespace dovrin::test
