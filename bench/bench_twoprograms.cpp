// Two programs, each in a thread of its own with its own connection, adding athletes to one team of one
// meeting file at the same time through the entries program's athlete save (each save begins immediate,
// takes the team's next running number from the file and commits), while a third keeps the file open and
// reads it; beside two bare-SQLite threads doing the same saves on a file of their own, with the same
// reader. Reports saves per second and checks that every athlete is on file with a number of its own.
#include "entries/domain/athletes.h"
#include "common/testing/benchmain.h"
#include "common/testing/fixtures.h"
#include "common/testing/floorratio.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QFile>
#include <QSet>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

using namespace dovrin;

namespace {

// Below a team's highest running number (999) for both programs together.
const int kPerProgram = test::smokeRun() ? 20 : 450;
constexpr int kTeam = 7;

// The program's save of a new athlete; false when it was refused or failed.
bool saveAthlete(db::Database &db, int program, int i)
{
    const entries::AthleteGridRow row{{u"Program %1"_qs.arg(program), u"Atleet %1"_qs.arg(i), u"S"_qs, u"12"_qs,
                                       QString(), QString::number(kTeam), QString(), u"-1"_qs, QString()}};
    try {
        return entries::saveAthlete(db, row, nullptr, Language::Afrikaans).status
            == entries::SavedAthlete::Status::Saved;
    } catch (const db::Error &) {
        return false;
    }
}

// The same save through bare SQLite; false when it failed.
bool bareSaveAthlete(sqlite3 *db, int program, int i)
{
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO AtlD30 (Nommer, SpanNo, Naam, Van, Oud, SM, Bnom, ID) "
                       "SELECT COALESCE(MAX(Nommer), 0) + 1, ?1, ?2, ?3, 12, 'S', '', '' FROM AtlD30 WHERE SpanNo = ?1",
                       -1, &st, nullptr);
    const QByteArray name = u"Program %1"_qs.arg(program).toUtf8(), surname = u"Atleet %1"_qs.arg(i).toUtf8();
    sqlite3_bind_int(st, 1, kTeam);
    sqlite3_bind_text(st, 2, name.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, surname.constData(), -1, SQLITE_TRANSIENT);
    const bool inserted = sqlite3_step(st) == SQLITE_DONE;
    sqlite3_finalize(st);
    if (!inserted || sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

// A program's save bound to a connection of its own, opened by `open` in the program's thread.
using Save = std::function<bool(int program, int i)>;

// Runs the two saving programs at once, each in a thread with the save `open` gives it, with a reader
// beside them; returns the saves that failed.
int runTogether(const std::function<Save()> &open, const QString &path)
{
    std::atomic<int> failed = 0;
    std::atomic<bool> saving = true;
    std::thread reader([&] {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_busy_timeout(db, db::kWriteWaitMs);
        while (saving) {
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM AtlD30", -1, &st, nullptr);
            sqlite3_step(st);
            benchmark::DoNotOptimize(sqlite3_column_int(st, 0));
            sqlite3_finalize(st);
            // A program showing the file reads it now and then, not without pause.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        sqlite3_close(db);
    });
    std::thread programs[2];
    for (int p = 0; p < 2; ++p)
        programs[p] = std::thread([&, p] {
            const Save save = open();
            for (int i = 0; i < kPerProgram; ++i) {
                failed += save(p + 1, i) ? 0 : 1;
                // No one saves again the moment a save ends: without the pause one program takes the
                // file back before the other's wait for it wakes, until that wait gives up.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    for (std::thread &t : programs)
        t.join();
    saving = false;
    reader.join();
    return failed;
}

// The athletes of the team on file and their distinct running numbers.
std::pair<int, int> athletesOnFile(const QString &path)
{
    auto db = db::Database::open(path);
    QSet<qlonglong> numbers;
    int rows = 0;
    db::Statement st(*db, u"SELECT Nommer FROM AtlD30 WHERE SpanNo = ?"_qs);
    st.bind(1, kTeam);
    while (st.step()) {
        numbers.insert(st.int64(0));
        ++rows;
    }
    return {rows, int(numbers.size())};
}

void BM_TwoProgramsSavingAthletes(benchmark::State &state)
{
    test::FloorRatio ratio(state);
    for (auto _ : state) {
        test::TempProgramFolder folder;
        const QString path = folder.file(u"Kvd00.mdb"_qs), barePath = folder.file(u"bare.mdb"_qs);
        folder.open(u"Kvd00.mdb"_qs)->exec(u"DELETE FROM AtlD30"_qs);
        QFile::copy(path, barePath);
        int failed = 0, bareFailed = 0;
        ratio.run(
            [&] {
                failed = runTogether(
                    [&]() -> Save {
                        std::shared_ptr<db::Database> own = db::Database::open(path);
                        return [own](int program, int i) { return saveAthlete(*own, program, i); };
                    },
                    path);
            },
            [&] {
                bareFailed = runTogether(
                    [&]() -> Save {
                        sqlite3 *opened = nullptr;
                        sqlite3_open_v2(QFile::encodeName(barePath).constData(), &opened,
                                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
                        // SQLite's own wait naps longer than the suite's; a longer limit keeps its saves.
                        sqlite3_busy_timeout(opened, 5 * db::kWriteWaitMs);
                        std::shared_ptr<sqlite3> own(opened, sqlite3_close);
                        return [own](int program, int i) { return bareSaveAthlete(own.get(), program, i); };
                    },
                    barePath);
            });
        const auto [rows, numbers] = athletesOnFile(path);
        const auto [bareRows, bareNumbers] = athletesOnFile(barePath);
        state.counters["athletes_on_file"] = rows;
        state.counters["distinct_numbers"] = numbers;
        if (failed || bareFailed || rows != 2 * kPerProgram || numbers != rows || bareRows != rows
            || bareNumbers != rows) {
            const std::string why = "saves failed " + std::to_string(failed) + " (floor " + std::to_string(bareFailed)
                + "), athletes " + std::to_string(rows) + " with " + std::to_string(numbers) + " numbers (floor "
                + std::to_string(bareRows) + " with " + std::to_string(bareNumbers) + ")";
            state.SkipWithError(why.c_str());
        }
    }
    state.counters["saves_per_s"] =
        benchmark::Counter(2.0 * kPerProgram * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_TwoProgramsSavingAthletes)
    ->Iterations(dovrin::test::turns(3))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

DOVRIN_BENCHMARK_MAIN()
