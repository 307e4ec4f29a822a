// Two programs saving athletes into one meeting file in turn, 500 each, while a third keeps the file open
// and reads it between the saves; reports saves per second and checks that every athlete is on file with a
// number of its own. (Saves that meet a reader or another writer at the same moment are in db_tests.)
#include "db/writes.h"
#include "testing/fixtures.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QSet>


using namespace dovrin;

namespace {

constexpr int kPerProgram = 500;
constexpr int kTeam = 7;

void saveAthlete(db::Database &db, int program, int i)
{
    db::Transaction tx(db);
    const long long running = db::nextNumber(db, u"AtlD30"_qs, u"Nommer"_qs, {{u"SpanNo"_qs, kTeam}});
    db.exec(u"INSERT INTO AtlD30 (Nommer, SpanNo, Naam, Van, Oud, SM) VALUES (?, ?, ?, ?, 12, 'S')"_qs,
            {running, kTeam, u"Program %1"_qs.arg(program), u"Atleet %1"_qs.arg(i)});
    tx.commit();
}

void BM_TwoProgramsSavingAthletes(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        test::TempProgramFolder folder;
        const QString path = folder.file(u"Kvd00.mdb"_qs);
        folder.open(u"Kvd00.mdb"_qs)->exec(u"DELETE FROM AtlD30"_qs);
        auto first = db::Database::open(path), second = db::Database::open(path), reader = db::Database::open(path);
        long long seen = 0;
        state.ResumeTiming();

        for (int i = 0; i < kPerProgram; ++i) {
            saveAthlete(*first, 1, i);
            seen += reader->scalar(u"SELECT COUNT(*) FROM AtlD30"_qs).toLongLong();
            saveAthlete(*second, 2, i);
            seen += reader->scalar(u"SELECT COUNT(*) FROM AtlD30"_qs).toLongLong();
        }
        benchmark::DoNotOptimize(seen);

        state.PauseTiming();
        QSet<qlonglong> numbers;
        int rows = 0;
        auto db = db::Database::open(path);
        db::Statement st(*db, u"SELECT Nommer FROM AtlD30 WHERE SpanNo = ?"_qs);
        st.bind(1, kTeam);
        while (st.step()) {
            numbers.insert(st.int64(0));
            ++rows;
        }
        state.counters["athletes_on_file"] = rows;
        state.counters["distinct_numbers"] = double(numbers.size());
        if (rows != 2 * kPerProgram || numbers.size() != rows)
            state.SkipWithError("athletes lost or numbers shared");
        state.ResumeTiming();
    }
    state.counters["saves_per_s"] = benchmark::Counter(2.0 * kPerProgram * state.iterations(), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_TwoProgramsSavingAthletes)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
