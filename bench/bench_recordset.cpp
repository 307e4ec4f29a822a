// Opening what the entries program opens at start, through Recordset and through bare sqlite3,
// on a generated meeting of 60 teams, 5,000 athletes, 20,000 entry rows and 400 programme items.
#include "common/db/recordset.h"
#include "common/testing/benchmain.h"
#include "common/testing/fixtures.h"
#include "common/testing/floorratio.h"
#include "common/testing/meetingbuilder.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <string>

using namespace dovrin;

namespace {

struct Opening {
    const char *table;
    std::vector<const char *> order;
};

const std::vector<Opening> &openings()
{
    static const std::vector<Opening> list = {
        {"AtlD20", {"Nommer"}},
        {"AtlD30", {"SpanNo", "Naam", "Van"}},
        {"AtlD37", {"Nommer", "Tnom", "Uvlak"}},
        {"AtlD40", {"Nommer", "Sub"}},
    };
    return list;
}

/// What a pass read: the rows and the sum of their Nommer fields, and of every column of every row the
/// cells that hold a value, the sum of the numbers among them and the bytes of the texts.
struct Read {
    long long rows = 0;
    double sum = 0;
    long long cells = 0;
    double numbers = 0;
    long long textBytes = 0;
    // The sums are added in another order by each reader.
    bool operator==(const Read &o) const
    {
        const auto near = [](double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b)); };
        return rows == o.rows && cells == o.cells && textBytes == o.textBytes && near(sum, o.sum)
            && near(numbers, o.numbers);
    }
};

/// The query the program opens the table with, in its order.
db::Query queryOf(const Opening &o)
{
    db::Query q(QLatin1String(o.table));
    for (const char *f : o.order)
        q.orderedBy(QLatin1String(f));
    return q;
}

Read openThroughRecordsets(db::Database &db)
{
    Read read;
    for (const Opening &o : openings()) {
        db::Recordset rs(db, queryOf(o));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            read.sum += rs.number(u"Nommer"_qs);
            ++read.rows;
        }
    }
    return read;
}

/// The same, with every cell the recordsets hold counted: what the timed pass keeps, checked once.
Read cellsThroughRecordsets(db::Database &db)
{
    Read read;
    for (const Opening &o : openings()) {
        db::Recordset rs(db, queryOf(o));
        const int columns = int(rs.fieldNames().size());
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            read.sum += rs.number(u"Nommer"_qs);
            ++read.rows;
            for (int c = 0; c < columns; ++c) {
                const QVariant &v = rs.valueAt(c);
                if (!v.isValid() || v.isNull())
                    continue;
                ++read.cells;
                if (v.typeId() == QMetaType::QString)
                    read.textBytes += v.toString().toUtf8().size();
                else
                    read.numbers += v.toDouble();
            }
        }
    }
    return read;
}

Read openBare(sqlite3 *db)
{
    Read read;
    for (const Opening &o : openings()) {
        std::string sql = std::string("SELECT rowid, * FROM ") + o.table + " ORDER BY ";
        for (size_t i = 0; i < o.order.size(); ++i)
            sql += std::string(i ? ", " : "") + o.order[i] + " COLLATE NOCASE";
        sql += ", rowid";
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
        const int cols = sqlite3_column_count(st);
        int nommer = 1;
        for (int c = 1; c < cols; ++c)
            if (sqlite3_stricmp(sqlite3_column_name(st, c), "Nommer") == 0)
                nommer = c;
        while (sqlite3_step(st) == SQLITE_ROW) {
            // Every column taken as stored, as the recordset keeps it.
            for (int c = 1; c < cols; ++c)
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER:
                    ++read.cells;
                    read.numbers += double(sqlite3_column_int64(st, c));
                    break;
                case SQLITE_FLOAT:
                    ++read.cells;
                    read.numbers += sqlite3_column_double(st, c);
                    break;
                case SQLITE_NULL: break;
                default:
                    ++read.cells;
                    benchmark::DoNotOptimize(sqlite3_column_text(st, c));
                    read.textBytes += sqlite3_column_bytes(st, c);
                }
            read.sum += sqlite3_column_double(st, nommer);
            ++read.rows;
        }
        sqlite3_finalize(st);
    }
    return read;
}

/// The rows and the Nommer sum of the opened tables, and the cells, numbers and text bytes of all
/// their columns, by plain queries.
Read expected(sqlite3 *db)
{
    Read read;
    const auto scalar = [&](const std::string &sql, auto take) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
        if (sqlite3_step(st) == SQLITE_ROW)
            take(st);
        sqlite3_finalize(st);
    };
    for (const Opening &o : openings()) {
        scalar(std::string("SELECT count(*), total(Nommer) FROM ") + o.table, [&](sqlite3_stmt *st) {
            read.rows += sqlite3_column_int64(st, 0);
            read.sum += sqlite3_column_double(st, 1);
        });
        std::vector<std::string> columns;
        sqlite3_stmt *info = nullptr;
        sqlite3_prepare_v2(db, (std::string("SELECT name FROM pragma_table_info('") + o.table + "')").c_str(), -1,
                           &info, nullptr);
        while (sqlite3_step(info) == SQLITE_ROW)
            columns.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(info, 0)));
        sqlite3_finalize(info);
        for (const std::string &c : columns)
            scalar("SELECT count(\"" + c + "\"), total(CASE WHEN typeof(\"" + c + "\") IN ('integer', 'real') THEN \""
                       + c + "\" END), total(CASE WHEN typeof(\"" + c + "\") = 'text' THEN length(CAST(\"" + c
                       + "\" AS BLOB)) END) FROM " + o.table,
                   [&](sqlite3_stmt *st) {
                       read.cells += sqlite3_column_int64(st, 0);
                       read.numbers += sqlite3_column_double(st, 1);
                       read.textBytes += (long long)sqlite3_column_double(st, 2);
                   });
    }
    return read;
}

/// What differs between two reads; empty when none does.
std::string readDiffers(const Read &got, const Read &want)
{
    if (got == want)
        return {};
    return std::to_string(got.rows) + " rows, Nommer sum " + std::to_string(got.sum) + ", " + std::to_string(got.cells)
        + " cells, numbers " + std::to_string(got.numbers) + ", " + std::to_string(got.textBytes) + " text bytes, not "
        + std::to_string(want.rows) + ", " + std::to_string(want.sum) + ", " + std::to_string(want.cells) + ", "
        + std::to_string(want.numbers) + ", " + std::to_string(want.textBytes);
}

// Goal: within 1.5x of the bare read, timed in the same iterations. The floor reads every column of
// every row as stored, as the recordsets keep them: both are checked against the tables' cells.
void BM_Recordset(benchmark::State &state)
{
    auto db = test::largeMeetingFolder().open(u"Kvd00.mdb"_qs);
    sqlite3 *bare = nullptr;
    sqlite3_open_v2(QFile::encodeName(test::largeMeetingFolder().file(u"Kvd00.mdb"_qs)).constData(), &bare,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    const Read want = expected(bare);
    const test::LargeMeeting size = test::generatedSize();
    if (want.rows != size.teams + size.athletes + size.entries + size.items)
        state.SkipWithError("the file holds other rows than the generated meeting");
    if (const std::string differs = readDiffers(cellsThroughRecordsets(*db), want); !differs.empty())
        state.SkipWithError(("the recordsets hold " + differs).c_str());
    Read rowsAndSum = want;
    rowsAndSum.cells = 0, rowsAndSum.numbers = 0, rowsAndSum.textBytes = 0;
    test::FloorRatio ratio(state, 1.5);
    for (auto _ : state) {
        Read through, floor;
        ratio.run([&] { through = openThroughRecordsets(*db); }, [&] { floor = openBare(bare); });
        if (const std::string differs = readDiffers(through, rowsAndSum); !differs.empty()) {
            state.SkipWithError(("the recordsets read " + differs).c_str());
            break;
        }
        if (const std::string differs = readDiffers(floor, want); !differs.empty()) {
            state.SkipWithError(("the floor read " + differs).c_str());
            break;
        }
    }
    sqlite3_close(bare);
}

} // namespace

BENCHMARK(BM_Recordset)->UseManualTime()->Unit(benchmark::kMillisecond);
DOVRIN_BENCHMARK_MAIN()
