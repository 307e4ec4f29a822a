// The utilities program on a generated meeting of 60 teams, 5,000 athletes and 20,000 entry rows
// with the shipped catalogue: the main form's activation (goal under 0.3 s), the test of all
// fifteen checks beside a floor that reads the fields they read and counts what they count, in the same
// iterations (goal within 3x, and growing no faster than the floor from 1x to 4x), and the age
// adjustment of every athlete on a copy (goal under 2 s), "Kies Span" with the default criteria
// beside a bare read of AtlD37, AtlD30 and AtlD20 in the same iterations (goal under 0.5 s); combining the meeting into
// an empty meeting file and into a copy of itself, and splitting it by teams (goal under 5 s each).
#include "common/core/athlete.h"
#include "common/testing/bareread.h"
#include "common/testing/benchmain.h"
#include "common/testing/fixtures.h"
#include "common/testing/floorratio.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/scaledmeeting.h"
#include "common/testing/widgetapp.h"
#include "utilities/domain/ageadjust.h"
#include "utilities/domain/combine.h"
#include "utilities/domain/split.h"
#include "utilities/domain/datatest.h"
#include "utilities/domain/teamselect.h"
#include "utilities/ui/utilitiesform.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <ctime>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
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
    explicit BareRead(std::initializer_list<const char *> tables) : BareRead(data().activeDataPath(), tables) { }
    BareRead(const QString &file, std::initializer_list<const char *> tables) : m_tables(tables)
    {
        sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    }
    ~BareRead() { sqlite3_close(m_db); }
    BareRead(const BareRead &) = delete;
    BareRead &operator=(const BareRead &) = delete;
    void operator()() const
    {
        m_rows = 0;
        for (const char *table : m_tables) {
            long long sum = 0;
            m_rows += test::readAll(m_db, (std::string("SELECT rowid, * FROM ") + table).c_str(), sum);
            benchmark::DoNotOptimize(sum);
        }
    }
    /// The rows the last pass read.
    long long rows() const { return m_rows; }

private:
    std::vector<const char *> m_tables;
    sqlite3 *m_db = nullptr;
    mutable long long m_rows = 0;
};

/// What the checks that count rows against other tables must find, counted with plain SQL on the file:
/// teams without athletes (1), athletes without a team (2), entry rows repeating a key (3), entry rows
/// naming no athlete (7), items without entrants (9) and athletes sharing a number (14).
std::map<int, int> countedWithSql(const QString &file)
{
    static const std::pair<int, const char *> kCounts[] = {
        {1,
         "SELECT COUNT(*) FROM AtlD20 WHERE Nommer IS NULL OR Nommer NOT IN (SELECT Spanno FROM AtlD30 WHERE Spanno IS NOT NULL)"},
        {2,
         "SELECT COUNT(*) FROM AtlD30 WHERE Spanno IS NULL OR Spanno NOT IN (SELECT Nommer FROM AtlD20 WHERE Nommer IS NOT NULL)"},
        {3,
         "SELECT IFNULL(SUM(n - 1), 0) FROM (SELECT COUNT(*) AS n FROM AtlD37 WHERE Nommer IS NOT NULL AND Tnom IS NOT NULL "
         "AND Uvlak IS NOT NULL GROUP BY Nommer, Tnom, Uvlak)"},
        {7,
         "SELECT COUNT(*) FROM AtlD37 WHERE Nommer IS NULL OR Nommer NOT IN "
         "(SELECT Spanno * 1000 + Nommer FROM AtlD30 WHERE Spanno IS NOT NULL AND Nommer IS NOT NULL)"},
        {9,
         "SELECT COUNT(*) FROM AtlD40 WHERE TabVerw IS NULL OR TabVerw NOT IN "
         "(SELECT Tnom FROM AtlD37 WHERE Tnom IS NOT NULL UNION SELECT Tnom FROM AtlD28 WHERE Tnom IS NOT NULL)"},
        {14,
         "SELECT IFNULL(SUM(n - 1), 0) FROM (SELECT COUNT(*) AS n FROM AtlD30 WHERE Spanno IS NOT NULL AND Nommer IS NOT NULL "
         "GROUP BY Spanno, Nommer)"},
    };
    std::map<int, int> out;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    for (const auto &[check, sql] : kCounts) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        out[check] = sqlite3_step(st) == SQLITE_ROW ? std::min(sqlite3_column_int(st, 0), 32767) : -1;
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

/// The floor of the data test: the fields the checks read, read as stored from the same tables (the
/// athletes also in the order the checks list them, sorted by the engine), and the counts countedWithSql()
/// counts worked out from them, each key looked up in the sorted numbers of the other table.
class BareChecks {
public:
    explicit BareChecks(const QString &file)
    {
        sqlite3_open_v2(file.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    }
    ~BareChecks() { sqlite3_close(m_db); }
    BareChecks(const BareChecks &) = delete;
    BareChecks &operator=(const BareChecks &) = delete;

    std::map<int, int> operator()() const
    {
        using Key = std::array<double, 3>;
        std::vector<double> teams, athleteTeams, athleteNumbers, events;
        std::vector<Key> athleteKeys, entryKeys;
        int teamsWithoutAthletes = 0, athletesWithoutTeam = 0, entriesWithoutAthlete = 0, itemsWithoutEvent = 0;
        std::vector<std::optional<double>> teamRows, entryAthletes, itemEvents;
        m_rows = 0;
        read("SELECT Nommer, Naam, Afkort FROM AtlD20 ORDER BY Naam COLLATE NOCASE, rowid", [&](sqlite3_stmt *st) {
            teamRows.push_back(number(st, 0));
            if (teamRows.back())
                teams.push_back(*teamRows.back());
        });
        std::vector<std::optional<double>> athleteTeamOf;
        read("SELECT Spanno, Nommer, Oud, SM, Naam, Van FROM AtlD30", [&](sqlite3_stmt *st) {
            const auto team = number(st, 0), running = number(st, 1);
            athleteTeamOf.push_back(team);
            if (team)
                athleteTeams.push_back(*team);
            if (team && running) {
                athleteNumbers.push_back(double(athleteNumber((long long)*team, (long long)*running)));
                athleteKeys.push_back({*team, *running, 0});
            }
        });
        read("SELECT rowid FROM AtlD30 ORDER BY Span COLLATE NOCASE, SM COLLATE NOCASE, Van COLLATE NOCASE, "
             "Naam COLLATE NOCASE, Oud COLLATE NOCASE, rowid",
             [&](sqlite3_stmt *) {});
        read("SELECT Nommer, Tnom, Uvlak, Plek, Pres FROM AtlD37", [&](sqlite3_stmt *st) {
            const auto athlete = number(st, 0), event = number(st, 1), level = number(st, 2);
            entryAthletes.push_back(athlete);
            if (event)
                events.push_back(*event);
            if (athlete && event && level)
                entryKeys.push_back({*athlete, *event, *level});
        });
        read("SELECT Tnom FROM AtlD28", [&](sqlite3_stmt *st) {
            if (const auto event = number(st, 0))
                events.push_back(*event);
        });
        read("SELECT TabVerw, UFvlak, Nommer, Sub, Tyd FROM AtlD40",
             [&](sqlite3_stmt *st) { itemEvents.push_back(number(st, 0)); });
        for (auto *numbers : {&teams, &athleteTeams, &athleteNumbers, &events}) {
            std::sort(numbers->begin(), numbers->end());
            numbers->erase(std::unique(numbers->begin(), numbers->end()), numbers->end());
        }
        const auto in = [](const std::vector<double> &sorted, const std::optional<double> &v) {
            return v && std::binary_search(sorted.begin(), sorted.end(), *v);
        };
        for (const auto &team : teamRows)
            teamsWithoutAthletes += in(athleteTeams, team) ? 0 : 1;
        for (const auto &team : athleteTeamOf)
            athletesWithoutTeam += in(teams, team) ? 0 : 1;
        for (const auto &athlete : entryAthletes)
            entriesWithoutAthlete += in(athleteNumbers, athlete) ? 0 : 1;
        for (const auto &event : itemEvents)
            itemsWithoutEvent += in(events, event) ? 0 : 1;
        return {{1, capped(teamsWithoutAthletes)}, {2, capped(athletesWithoutTeam)},
                {3, capped(repeats(entryKeys))},   {7, capped(entriesWithoutAthlete)},
                {9, capped(itemsWithoutEvent)},    {14, capped(repeats(athleteKeys))}};
    }
    /// The rows the last pass read.
    long long rows() const { return m_rows; }

private:
    template <class Row> void read(const char *sql, Row &&row) const
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                    benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            row(st);
            ++m_rows;
        }
        sqlite3_finalize(st);
    }

    static std::optional<double> number(sqlite3_stmt *st, int c)
    {
        if (sqlite3_column_type(st, c) == SQLITE_NULL)
            return std::nullopt;
        return sqlite3_column_double(st, c);
    }

    // Rows beyond the first of each key.
    template <class Key> static int repeats(std::vector<Key> &keys)
    {
        std::sort(keys.begin(), keys.end());
        int n = 0;
        for (size_t i = 1; i < keys.size(); ++i)
            n += keys[i] == keys[i - 1] ? 1 : 0;
        return n;
    }

    static int capped(int n) { return std::min(n, 32767); }

    sqlite3 *m_db = nullptr;
    mutable long long m_rows = 0;
};

/// The rows BareChecks reads of a file (the athletes twice), counted with plain SQL.
long long rowsTheChecksRead(const QString &file)
{
    return test::queryRows(file,
                           u"SELECT (SELECT COUNT(*) FROM AtlD20) + 2 * (SELECT COUNT(*) FROM AtlD30) "
                           "+ (SELECT COUNT(*) FROM AtlD37) + (SELECT COUNT(*) FROM AtlD28) "
                           "+ (SELECT COUNT(*) FROM AtlD40)"_qs)
        .value(0)
        .toLongLong();
}

/// One pass of the fifteen checks as the form runs it (the tables read afresh); the counts of the
/// checks countedWithSql() counts.
std::map<int, int> testAll(const UtilityData &d, int &ran)
{
    std::map<int, int> counts;
    DataTest test(d.meeting(), d.events());
    for (int n = 1; n <= DataTest::kChecks; ++n, ++ran) {
        const CheckResult r = test.test(n);
        if (r.kind == CheckResult::Kind::Count)
            counts[n] = r.count;
        else if (r.kind == CheckResult::Kind::Failed)
            counts[n] = -1;
    }
    return counts;
}

/// Fails the run when the floor counted other rows than plain SQL does.
void checkFloorCounts(benchmark::State &state, const std::map<int, int> &counts, const std::map<int, int> &expected)
{
    if (counts != expected)
        state.SkipWithError("the floor counted other rows than plain SQL finds");
}

/// Fails the run when a check ran not, or counted other rows than plain SQL does.
void checkCounts(benchmark::State &state, int ran, const std::map<int, int> &counts, const std::map<int, int> &expected)
{
    if (ran != DataTest::kChecks)
        state.SkipWithError("not every check ran");
    for (const auto &[check, n] : expected)
        if (!counts.count(check) || counts.at(check) != n) {
            state.SkipWithError("a check counted other rows than plain SQL finds");
            return;
        }
}

// Beside the bare read of the tables the checks walk, in the same iterations.
void BM_TestAllChecks(benchmark::State &state)
{
    const BareChecks bare(data().activeDataPath());
    const std::map<int, int> expected = countedWithSql(data().activeDataPath());
    // The generated meeting has no relay rows; the athletes are read twice.
    const test::LargeMeeting size = test::generatedSize();
    test::FloorRatio ratio(state, 3);
    for (auto _ : state) {
        int ran = 0;
        std::map<int, int> counts, floorCounts;
        ratio.run([&] { counts = testAll(data(), ran); }, [&] { floorCounts = bare(); });
        checkCounts(state, ran, counts, expected);
        checkFloorCounts(state, floorCounts, expected);
        test::checkFloorRows(state, bare.rows(), size.teams + 2 * size.athletes + size.entries + size.items);
    }
}

/// A meeting `factor` times as large (more teams, athletes, events and items, fields of the same size)
/// with faults of every kind the SQL counts, in proportion to its size, opened as the form opens it.
struct SizedMeeting {
    test::TempProgramFolder folder;
    UtilityData data;
    std::map<int, int> expected;
    long long rows = 0; ///< what the floor reads, faults included
    std::unique_ptr<BareChecks> bare;
    explicit SizedMeeting(int factor)
    {
        {
            auto db = folder.open(u"Kvd00.mdb"_qs);
            test::generateScaledMeeting(*db, factor);
            db->exec(
                u"INSERT INTO AtlD20 (Nommer, Naam, Afkort) SELECT 900 + rowid, 'Leeg ' || rowid, 'L' || rowid FROM AtlD20 "
                "WHERE rowid % 20 = 0"_qs);
            db->exec(
                u"INSERT INTO AtlD30 (Spanno, Nommer, Naam, Van, SM, Oud) SELECT 800 + rowid % 7, Nommer, Naam, Van, SM, Oud "
                "FROM AtlD30 WHERE rowid % 500 = 3"_qs);
            db->exec(
                u"INSERT INTO AtlD30 (Spanno, Nommer, Naam, Van, SM, Oud) SELECT Spanno, Nommer, Naam || 'e', Van, SM, Oud "
                "FROM AtlD30 WHERE rowid % 400 = 5"_qs);
            db->exec(
                u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Pres, Plek) SELECT Nommer, Tnom, Uvlak, 0, 0 FROM AtlD37 "
                "WHERE rowid % 300 = 7"_qs);
            db->exec(
                u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Pres, Plek) SELECT 999000 + rowid % 1000, Tnom, Uvlak, 0, 0 "
                "FROM AtlD37 WHERE rowid % 700 = 11"_qs);
            db->exec(
                u"INSERT INTO AtlD40 (Nommer, TabVerw, UFvlak) SELECT 5000 + rowid, 2900 + rowid % 50, 0 FROM AtlD40 "
                "WHERE rowid % 40 = 13"_qs);
        }
        data.activate(folder.path());
        expected = countedWithSql(data.activeDataPath());
        rows = rowsTheChecksRead(data.activeDataPath());
        bare = std::make_unique<BareChecks>(data.activeDataPath());
    }
};

// Processor time of this thread.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return (v[v.size() / 2] + v[(v.size() - 1) / 2]) / 2;
}

SizedMeeting &sizedMeeting(int factor)
{
    static std::map<int, std::unique_ptr<SizedMeeting>> made;
    auto &slot = made[factor];
    if (!slot)
        slot = std::make_unique<SizedMeeting>(factor);
    return *slot;
}

// The fifteen checks on the meeting 1x, 2x or 4x as large (arg), alone beside the bare read of the tables
// they walk: one size a run, as a profiler counts it.
void BM_TestAllChecksAtSize(benchmark::State &state)
{
    SizedMeeting &m = sizedMeeting(int(state.range(0)));
    test::FloorRatio ratio(state);
    for (auto _ : state) {
        int ran = 0;
        std::map<int, int> counts, floorCounts;
        ratio.run([&] { counts = testAll(m.data, ran); }, [&] { floorCounts = (*m.bare)(); });
        checkCounts(state, ran, counts, m.expected);
        checkFloorCounts(state, floorCounts, m.expected);
        test::checkFloorRows(state, m.bare->rows(), m.rows);
    }
}

// The fifteen checks on the meeting 1x, 2x and 4x as large, each size beside the bare read of the
// tables the checks walk, the sizes taking turns in every iteration so that a busy machine slows them
// alike. Goal: the checks grow no faster than the bare read (within 1.2x of its growth, 1x to 4x).
void BM_TestAllChecksAtEachSize(benchmark::State &state)
{
    static const int kSizes[3] = {1, 2, 4};
    SizedMeeting *sized[3];
    for (int i = 0; i < 3; ++i)
        sized[i] = &sizedMeeting(kSizes[i]);
    std::vector<double> work[3], floor[3], workCpu[3], floorCpu[3];
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            int ran = 0;
            std::map<int, int> counts, floorCounts;
            double cpu = cpuSeconds();
            work[i].push_back(test::FloorRatio::seconds([&] { counts = testAll(sized[i]->data, ran); }));
            workCpu[i].push_back(cpuSeconds() - cpu);
            cpu = cpuSeconds();
            floor[i].push_back(test::FloorRatio::seconds([&] { floorCounts = (*sized[i]->bare)(); }));
            floorCpu[i].push_back(cpuSeconds() - cpu);
            checkCounts(state, ran, counts, sized[i]->expected);
            checkFloorCounts(state, floorCounts, sized[i]->expected);
            test::checkFloorRows(state, sized[i]->bare->rows(), sized[i]->rows);
        }
        state.SetIterationTime(work[0].back() + work[1].back() + work[2].back());
    }
    // Wall time by medians, and processor time, which a busy machine disturbs less.
    for (const auto &[name, times, floors] : {std::tuple{"", work, floor}, std::tuple{"cpu_", workCpu, floorCpu}}) {
        double ms[3], floorMs[3];
        for (int i = 0; i < 3; ++i) {
            ms[i] = median(times[i]) * 1e3;
            floorMs[i] = median(floors[i]) * 1e3;
            const std::string size = std::to_string(kSizes[i]) + "x";
            state.counters[name + ("ms_" + size)] = ms[i];
            state.counters[name + ("floor_ms_" + size)] = floorMs[i];
        }
        state.counters[name + std::string("growth_4x")] = ms[2] / ms[0];
        state.counters[name + std::string("floor_growth_4x")] = floorMs[2] / floorMs[0];
        state.counters[name + std::string("growth_over_floor_2x")] = (ms[1] / ms[0]) / (floorMs[1] / floorMs[0]);
        state.counters[name + std::string("growth_over_floor_4x")] = (ms[2] / ms[0]) / (floorMs[2] / floorMs[0]);
    }
    // Goal by processor time, which a busy machine disturbs less than the wall time.
    const double growth = median(workCpu[2]) / median(workCpu[0]),
                 floorGrowth = median(floorCpu[2]) / median(floorCpu[0]);
    if (!test::smokeRun() && !state.error_occurred() && growth > 1.2 * floorGrowth) {
        char why[200];
        std::snprintf(
            why, sizeof why,
            "the checks grow %.2fx from 1x to 4x, their floor %.2fx: %.2f times its growth, past the goal 1.2", growth,
            floorGrowth, growth / floorGrowth);
        state.SkipWithError(why);
    }
}

void BM_AgeAdjustmentOfEveryAthlete(benchmark::State &state)
{
    const QString copy = data().programFolder() + u"bench-copy.mdb"_qs;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(copy);
        QFile::copy(data().activeDataPath(), copy);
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
    const test::LargeMeeting size = test::generatedSize();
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
        test::checkFloorRows(state, bare.rows(), size.entries + size.athletes + size.teams);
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
        auto second = db::Database::open(data().activeDataPath());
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
    combineInto(state, data().activeDataPath(), [](long long main, long long) { return main; });
}

void BM_SplitByTeams(benchmark::State &state)
{
    const QString chosen = data().programFolder() + u"bench-chosen.mdb"_qs;
    const QString copy = data().programFolder() + u"bench-split.mdb"_qs;
    SplitRequest r{chosen, copy, SplitMethod::Teams, {}, {}, 0, false, {}};
    for (int t = 1; t <= 60; ++t) {
        r.teams.push_back(t);
        if (t % 2)
            r.marked.insert(t);
    }
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(chosen);
        QFile::copy(data().activeDataPath(), chosen);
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
BENCHMARK(BM_TestAllChecksAtSize)->Arg(1)->Arg(2)->Arg(4)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestAllChecksAtEachSize)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(dovrin::test::turns(9));
BENCHMARK(BM_SelectTeam)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgeAdjustmentOfEveryAthlete)->Unit(benchmark::kMillisecond)->Iterations(dovrin::test::turns(3));

BENCHMARK(BM_CombineIntoAnEmptyMeeting)->Unit(benchmark::kMillisecond)->Iterations(dovrin::test::turns(3));
BENCHMARK(BM_CombineIntoACopyOfItself)->Unit(benchmark::kMillisecond)->Iterations(dovrin::test::turns(3));
BENCHMARK(BM_SplitByTeams)->Unit(benchmark::kMillisecond)->Iterations(dovrin::test::turns(3));

DOVRIN_BENCHMARK_MAIN()
