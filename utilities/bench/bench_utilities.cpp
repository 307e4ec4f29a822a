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

/// What each check finds in the generated meeting, counted by plain queries on the file itself.
std::vector<CheckResult> checksByPlainQueries()
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(data().ActiveDataPath().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    const QString folder = test::largeMeetingFolder().path();
    for (const auto &[file, name] : {std::pair{u"Kvd11.mdb", "cat"}, std::pair{u"Kvd06.mdb", "own"}}) {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, (std::string("ATTACH ? AS ") + name).c_str(), -1, &st, nullptr);
        const QByteArray path = (folder + QString::fromUtf16(file)).toUtf8();
        sqlite3_bind_text(st, 1, path.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_finalize(st);
    }
    const auto count = [db](const char *sql) {
        sqlite3_stmt *st = nullptr;
        long long n = -1;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        return int(n);
    };
    using K = CheckResult::Kind;
    const auto counted = [](int n) { return CheckResult{K::Count, n}; };
    const auto okOrCounted = [](int n) { return n == 0 ? CheckResult{K::Ok, 0} : CheckResult{K::Count, n}; };
    // An entry's event: the catalogue's definition, else the meeting's own.
    const char *entryEvents = "FROM AtlD37 e JOIN AtlD30 a ON e.Nommer = a.Spanno * 1000 + a.Nommer "
                              "JOIN (SELECT Nommer, Oud, SM FROM cat.AtlD10 UNION ALL SELECT Nommer, Oud, SM FROM own.AtlD19 "
                              "WHERE Nommer NOT IN (SELECT Nommer FROM cat.AtlD10)) d ON d.Nommer = e.Tnom ";
    std::vector<CheckResult> out = {
        counted(count("SELECT count(*) FROM AtlD20 WHERE Nommer IS NULL OR Nommer NOT IN (SELECT Spanno FROM AtlD30 WHERE Spanno IS NOT NULL)")),
        counted(count("SELECT count(*) FROM AtlD30 WHERE Spanno IS NULL OR Spanno NOT IN (SELECT Nommer FROM AtlD20 WHERE Nommer IS NOT NULL)")),
        counted(count("SELECT total(n - 1) FROM (SELECT count(*) AS n FROM AtlD37 GROUP BY Nommer, Tnom, Uvlak)")),
        counted(count((std::string("SELECT count(*) ") + entryEvents + "WHERE a.Oud IS NOT NULL AND a.Oud <> d.Oud").c_str())),
        counted(count((std::string("SELECT count(*) ") + entryEvents + "WHERE a.SM IS NOT NULL AND a.SM <> d.SM").c_str())),
        counted(count("SELECT count(*) FROM AtlD37 WHERE Tnom IS NULL OR Tnom NOT IN (SELECT TabVerw FROM AtlD40 WHERE TabVerw IS NOT NULL)")),
        counted(count("SELECT count(*) FROM AtlD37 WHERE Nommer IS NULL OR Nommer NOT IN (SELECT Spanno * 1000 + Nommer FROM AtlD30)")),
        counted(count("SELECT count(*) FROM (SELECT Nommer, Tnom, Plek, lag(Nommer) OVER w AS n, lag(Tnom) OVER w AS t FROM AtlD37 "
                      "WINDOW w AS (ORDER BY Nommer, Tnom, Uvlak, rowid)) WHERE n = Nommer AND t = Tnom AND Plek = 0")),
        counted(count("SELECT count(*) FROM AtlD40 WHERE TabVerw IS NULL OR TabVerw NOT IN "
                      "(SELECT Tnom FROM AtlD37 WHERE Tnom IS NOT NULL UNION SELECT Tnom FROM AtlD28 WHERE Tnom IS NOT NULL)")),
        counted(count("SELECT count(*) FROM AtlD40 WHERE TabVerw >= 3000")),
        okOrCounted(count("SELECT count(*) FROM AtlD61 WHERE Aktief = 1 AND Verw IS NOT NULL AND Verw NOT IN "
                          "(SELECT Verw FROM AtlD60 WHERE Verw IS NOT NULL)")),
        counted(count("SELECT count(*) FROM AtlD40 WHERE UFvlak > 1 AND UFvlak <= 4 AND (TabVerw IS NULL OR TabVerw NOT IN "
                      "(SELECT TabVerw FROM AtlD40 WHERE UFvlak IN (0, 1) AND TabVerw IS NOT NULL))")),
        okOrCounted(count("SELECT (Aantplk < 3) + (Agp < 1) FROM AtlD00")),
        counted(count("SELECT total(n - 1) FROM (SELECT count(*) AS n FROM AtlD30 GROUP BY Spanno, Nommer)")),
        count("SELECT count(*) FROM sqlite_master WHERE name = 'AtlD31'") > 0 ? CheckResult{K::Ok, 0} : CheckResult{K::Old, 1},
    };
    sqlite3_close(db);
    return out;
}

// Beside the bare read of the tables the checks walk, in the same iterations.
void BM_TestAllChecks(benchmark::State &state)
{
    const std::vector<CheckResult> expected = checksByPlainQueries();
    const BareRead bare{"AtlD20", "AtlD30", "AtlD37", "AtlD40"};
    test::FloorRatio ratio(state);
    for (auto _ : state) {
        std::vector<CheckResult> found;
        ratio.run(
            [&] {
                // One pass as the form runs it: the tables are read afresh by each pass.
                DataTest test(data().meeting(), data().events());
                for (int n = 1; n <= DataTest::kChecks; ++n)
                    found.push_back(test.test(n));
            },
            bare);
        for (size_t n = 0; n < expected.size(); ++n)
            if (found.size() != expected.size() || found[n].kind != expected[n].kind || found[n].count != expected[n].count) {
                const std::string why = "check " + std::to_string(n + 1) + " found " +
                                        (n < found.size() ? found[n].text(Language::English).toStdString() : "nothing") +
                                        ", the meeting holds " + expected[n].text(Language::English).toStdString();
                state.SkipWithError(why.c_str());
                return;
            }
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
