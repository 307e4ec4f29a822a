#pragma once

#include <sqlite3.h>

#include <initializer_list>

namespace dovrin::test {

/// Steps through every row of `sql` and touches each column, as the bare comparison read of a benchmark.
/// Returns the rows read.
inline long long readAll(sqlite3 *db, const char *sql, long long &sink)
{
    long long rows = 0;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            sink +=
                sqlite3_column_type(st, c) == SQLITE_TEXT ? sqlite3_column_bytes(st, c) : sqlite3_column_int64(st, c);
        ++rows;
    }
    sqlite3_finalize(st);
    return rows;
}

/// What a bare read of a file read: its rows, and the sum readAll() takes of their columns.
struct BareRead {
    long long rows = 0;
    long long sum = 0;
    BareRead operator+(const BareRead &o) const { return {rows + o.rows, sum + o.sum}; }
};

/// Opens `file`, reads each of `sqls` as readAll does and closes it: the bare read of one file.
/// Opened as the programs open their files, without the engine's lock around every call (a connection
/// is used by one thread), which would cost the floor an eighth of its work.
inline BareRead readFile(const char *file, std::initializer_list<const char *> sqls, int flags = SQLITE_OPEN_READONLY)
{
    BareRead read;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(file, &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    for (const char *sql : sqls)
        read.rows += readAll(db, sql, read.sum);
    sqlite3_close(db);
    return read;
}

} // namespace dovrin::test
