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

/// What a pass read: the rows and the sum of their Nommer fields.
struct Read {
    long long rows = 0;
    double sum = 0;
    bool operator==(const Read &) const = default;
};

Read openThroughRecordsets(db::Database &db)
{
    Read read;
    for (const Opening &o : openings()) {
        db::Query q(QLatin1String(o.table));
        for (const char *f : o.order)
            q.orderedBy(QLatin1String(f));
        db::Recordset rs(db, q);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            read.sum += rs.number(u"Nommer"_qs);
            ++read.rows;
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
            // Touch every column as the recordset does, so both read the same data.
            for (int c = 1; c < cols; ++c)
                if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                    benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            read.sum += sqlite3_column_double(st, nommer);
            ++read.rows;
        }
        sqlite3_finalize(st);
    }
    return read;
}

/// The rows and the Nommer sum of the opened tables, by one plain query each.
Read expected(sqlite3 *db)
{
    Read read;
    for (const Opening &o : openings()) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, (std::string("SELECT count(*), total(Nommer) FROM ") + o.table).c_str(), -1, &st,
                           nullptr);
        if (sqlite3_step(st) == SQLITE_ROW) {
            read.rows += sqlite3_column_int64(st, 0);
            read.sum += sqlite3_column_double(st, 1);
        }
        sqlite3_finalize(st);
    }
    return read;
}

// Goal: within 1.5x of the bare read, timed in the same iterations.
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
    test::FloorRatio ratio(state);
    for (auto _ : state) {
        Read through, floor;
        ratio.run([&] { through = openThroughRecordsets(*db); }, [&] { floor = openBare(bare); });
        if (!(through == want) || !(floor == want)) {
            state.SkipWithError("a pass read other rows or sums than the tables hold");
            break;
        }
    }
    sqlite3_close(bare);
}

} // namespace

BENCHMARK(BM_Recordset)->UseManualTime()->Unit(benchmark::kMillisecond);
DOVRIN_BENCHMARK_MAIN()
