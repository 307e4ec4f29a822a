// The utilities program on a generated meeting of 60 teams, 5,000 athletes and 20,000 entry rows
// with the shipped catalogue: the main form's activation (goal under 0.3 s), the test of all
// fifteen checks beside a bare read of the tables they walk (goal within 3x), and the age
// adjustment of every athlete on a copy (goal under 2 s), "Kies Span" with the default criteria
// beside a bare read of AtlD37, AtlD30 and AtlD20 (goal under 0.5 s); combining the meeting into an
// empty meeting file and into a copy of itself, and splitting it by teams (goal under 5 s each).
#include "testing/bareread.h"
#include "testing/fixtures.h"
#include "testing/meetingbuilder.h"
#include "testing/widgetapp.h"
#include "utilities/domain/ageadjust.h"
#include "utilities/domain/combine.h"
#include "utilities/domain/split.h"
#include "utilities/domain/datatest.h"
#include "utilities/domain/teamselect.h"
#include "utilities/ui/utilitiesform.h"

#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace dovrin;
using namespace dovrin::utilities;

namespace {

UtilityData &data()
{
    static UtilityData *d = [] {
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

void BM_TestAllChecks(benchmark::State &state)
{
    for (auto _ : state) {
        // One pass as the form runs it: the tables are read afresh by each pass.
        DataTest test(data().meeting(), data().events());
        for (int n = 1; n <= DataTest::kChecks; ++n)
            benchmark::DoNotOptimize(test.test(n));
    }
}

/// Every row and field of `tables` read with the bare engine: the floor under the program's own reads.
void bareRead(benchmark::State &state, std::initializer_list<const char *> tables)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(data().ActiveDataPath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state)
        for (const char *table : tables) {
            long long sum = 0;
            test::readAll(db, (std::string("SELECT rowid, * FROM ") + table).c_str(), sum);
            benchmark::DoNotOptimize(sum);
        }
    sqlite3_close(db);
}

void BM_BareReadOfTheCheckedTables(benchmark::State &state) { bareRead(state, {"AtlD20", "AtlD30", "AtlD37", "AtlD40"}); }

void BM_AgeAdjustmentOfEveryAthlete(benchmark::State &state)
{
    const QString copy = data().programFolder() + u"bench-copy.mdb"_qs;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QFile::copy(data().ActiveDataPath(), copy);
        auto db = db::Database::open(copy);
        state.ResumeTiming();
        ApplyAgeAdjustment(*db, data().events(), defaultAgeMap());
    }
    QFile::remove(copy);
}

void BM_SelectTeam(benchmark::State &state)
{
    SelectionCriteria criteria;
    for (int age = data().settings().MinGrens; age <= data().settings().MaxGrens; ++age)
        criteria.ages.insert(age);
    for (auto _ : state) {
        const MeetRows rows = readMeetRows(data().meeting());
        benchmark::DoNotOptimize(selectNewTeam(rows, data().events(), criteria));
    }
}

void BM_BareReadOfTheSelectionTables(benchmark::State &state) { bareRead(state, {"AtlD37", "AtlD30", "AtlD20"}); }

/// Combines the large meeting into a fresh copy of `into`.
void combineInto(benchmark::State &state, const QString &into)
{
    const QString main = data().programFolder() + u"bench-main.mdb"_qs;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(main);
        QFile::copy(into, main);
        auto target = db::Database::open(main);
        auto second = db::Database::open(data().ActiveDataPath());
        state.ResumeTiming();
        combineMeetings(*target, *second, mapTeams(*target, *second), data().events(), {});
    }
    QFile::remove(main);
}

void BM_CombineIntoAnEmptyMeeting(benchmark::State &state)
{
    static test::TempProgramFolder empty;
    combineInto(state, empty.file(u"Kvd00.mdb"_qs));
}

void BM_CombineIntoACopyOfItself(benchmark::State &state)
{
    combineInto(state, data().ActiveDataPath());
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
        splitMeeting(r, data().events());
    }
    QFile::remove(chosen);
    QFile::remove(copy);
}

} // namespace

BENCHMARK(BM_Activation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestAllChecks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareReadOfTheCheckedTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SelectTeam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareReadOfTheSelectionTables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgeAdjustmentOfEveryAthlete)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK(BM_CombineIntoAnEmptyMeeting)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CombineIntoACopyOfItself)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SplitByTeams)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
