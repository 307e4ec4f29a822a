// The utilities program on a generated meeting of 60 teams, 5,000 athletes and 20,000 entry rows
// with the shipped catalogue: the main form's activation (goal under 0.3 s), the test of all
// fifteen checks beside a bare read of the tables they walk in the same iterations (goal within 3x), and the age
// adjustment of every athlete on a copy (goal under 2 s), "Kies Span" with the default criteria
// beside a bare read of AtlD37, AtlD30 and AtlD20 in the same iterations (goal under 0.5 s); combining the meeting into an
// empty meeting file and into a copy of itself, and splitting it by teams (goal under 5 s each).
#include "testing/bareread.h"
#include "testing/fixtures.h"
#include "testing/floorratio.h"
#include "testing/meetingbuilder.h"
#include "testing/widgetapp.h"
#include "utilities/domain/ageadjust.h"
#include "utilities/domain/combine.h"
#include "utilities/domain/split.h"
#include "utilities/domain/datatest.h"
#include "utilities/domain/teamselect.h"
#include "utilities/ui/utilitiesform.h"

#include <QFile>

#include <vector>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace dovrin;
using namespace dovrin::utilities;

namespace {

UtilityData &data()
{
    static UtilityData *d = [] {
        // A meeting after its results were captured: "Kies Span" chooses from the results.
        test::addMeetingResults(*test::largeMeetingFolder().open(u"Kvd00.mdb"_qs));
        auto *u = new UtilityData;
        u->activate(test::largeMeetingFolder().path());
        return u;
    }();
    return *d;
}

void BM_Activation(benchmark::State &state)
{
    test::app();
    for (auto _ : state) {
        UtilitiesForm form(ui::ModuleStart{test::largeMeetingFolder().path(), Language::English, u"Bench"_qs});
        benchmark::DoNotOptimize(form.activate());
    }
}

/// Every row and field of `tables` read with the bare engine: the floor under the program's own reads.
class BareRead {
public:
    explicit BareRead(std::initializer_list<const char *> tables) : m_tables(tables)
    {
        sqlite3_open_v2(data().ActiveDataPath().toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr);
    }
    ~BareRead() { sqlite3_close(m_db); }
    BareRead(const BareRead &) = delete;
    BareRead &operator=(const BareRead &) = delete;
    void operator()() const
    {
        for (const char *table : m_tables) {
            long long sum = 0;
            test::readAll(m_db, (std::string("SELECT rowid, * FROM ") + table).c_str(), sum);
            benchmark::DoNotOptimize(sum);
        }
    }

private:
    std::vector<const char *> m_tables;
    sqlite3 *m_db = nullptr;
};

// Beside the bare read of the tables the checks walk, in the same iterations.
void BM_TestAllChecks(benchmark::State &state)
{
    const BareRead bare{"AtlD20", "AtlD30", "AtlD37", "AtlD40"};
    test::FloorRatio ratio(state);
    for (auto _ : state) {
        int ran = 0;
        ratio.run(
            [&] {
                // One pass as the form runs it: the tables are read afresh by each pass.
                DataTest test(data().meeting(), data().events());
                for (int n = 1; n <= DataTest::kChecks; ++n, ++ran)
                    benchmark::DoNotOptimize(test.test(n));
            },
            bare);
        if (ran != DataTest::kChecks)
            state.SkipWithError("not every check ran");
    }
}

void BM_AgeAdjustmentOfEveryAthlete(benchmark::State &state)
{
    const QString copy = data().programFolder() + u"bench-copy.mdb"_qs;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QFile::copy(data().ActiveDataPath(), copy);
        auto db = db::Database::open(copy);
        state.ResumeTiming();
        try {
            const AgeAdjustSummary done = applyAgeAdjustment(*db, data().events(), defaultAgeMap());
            if (done.athletesMoved + done.athletesDeleted == 0)
                state.SkipWithError("no athlete adjusted");
        } catch (const db::Error &) {
            state.SkipWithError("the age adjustment was refused");
        }
    }
    QFile::remove(copy);
}

void BM_SelectTeam(benchmark::State &state)
{
    SelectionCriteria criteria;
    for (int age = data().settings().MinGrens; age <= data().settings().MaxGrens; ++age)
        criteria.ages.insert(age);
    const BareRead bare{"AtlD37", "AtlD30", "AtlD20"};
    test::FloorRatio ratio(state);
    for (auto _ : state) {
        size_t chosen = 0;
        ratio.run(
            [&] {
                const MeetRows rows = readMeetRows(data().meeting());
                chosen = selectNewTeam(rows, data().events(), criteria).team.size();
            },
            bare);
        if (chosen == 0)
            state.SkipWithError("no athlete chosen");
    }
}

long long athletesIn(db::Database &db) { return db.scalar(u"SELECT COUNT(*) FROM AtlD30"_qs).toLongLong(); }

/// Combines the large meeting into a fresh copy of `into`; every athlete of the large meeting must be on
/// file afterwards, as many as `expected(athletes of into, athletes of the large meeting)`.
void combineInto(benchmark::State &state, const QString &into, long long (*expected)(long long, long long))
{
    const QString main = data().programFolder() + u"bench-main.mdb"_qs;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(main);
        QFile::copy(into, main);
        auto target = db::Database::open(main);
        auto second = db::Database::open(data().ActiveDataPath());
        const long long want = expected(athletesIn(*target), athletesIn(*second));
        state.ResumeTiming();
        try {
            combineMeetings(*target, *second, mapTeams(*target, *second), data().events(), {});
        } catch (const db::Error &) {
            state.SkipWithError("the combine was refused");
            break;
        }
        state.PauseTiming();
        if (athletesIn(*target) != want)
            state.SkipWithError("athletes missing after the combine");
        state.ResumeTiming();
    }
    QFile::remove(main);
}

void BM_CombineIntoAnEmptyMeeting(benchmark::State &state)
{
    static test::TempProgramFolder empty;
    combineInto(state, empty.file(u"Kvd00.mdb"_qs), [](long long, long long second) { return second; });
}

void BM_CombineIntoACopyOfItself(benchmark::State &state)
{
    // The same athletes are matched, not added again.
    combineInto(state, data().ActiveDataPath(), [](long long main, long long) { return main; });
}

void BM_SplitByTeams(benchmark::State &state)
{
    const QString chosen = data().programFolder() + u"bench-chosen.mdb"_qs;
    const QString copy = data().programFolder() + u"bench-split.mdb"_qs;
    SplitRequest r{chosen, copy, SplitMethod::Teams, {}, {}, 0, false};
    for (int t = 1; t <= 60; ++t) {
        r.teams.push_back(t);
        if (t % 2)
            r.marked.insert(t);
    }
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(chosen);
        QFile::copy(data().ActiveDataPath(), chosen);
        state.ResumeTiming();
        try {
            const SplitSummary done = splitMeeting(r, data().events());
            if (done.sourceRowsRemoved == 0 || done.targetRowsRemoved == 0)
                state.SkipWithError("the split removed nothing");
        } catch (const db::Error &) {
            state.SkipWithError("the split was refused");
        }
    }
    QFile::remove(chosen);
    QFile::remove(copy);
}

} // namespace

BENCHMARK(BM_Activation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestAllChecks)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectTeam)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgeAdjustmentOfEveryAthlete)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK(BM_CombineIntoAnEmptyMeeting)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CombineIntoACopyOfItself)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SplitByTeams)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
