// The draw tab on the generated meeting (400 programme items, 20,000 entry rows): drawing and
// storing every item in one batch (goal under 1 s, beside a bare SQLite program drawing and storing the
// same rows), the draw summary and the officials' cards of every item laid out (goal at least 50 pages a
// second).
#include "benchdata.h"
#include "docs/printcontrol.h"
#include "entries/domain/draw.h"
#include "entries/domain/drawsummary.h"
#include "entries/domain/officialcards.h"
#include "testing/fixtures.h"
#include "testing/floorratio.h"
#include "testing/meetingbuilder.h"

#include <QFile>

#include <algorithm>
#include <numeric>
#include <random>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

using namespace dovrin;
using namespace dovrin::entries;

namespace {

std::vector<DrawProgrammeItem> markedItems()
{
    auto items = loadDrawItems(data(), Language::Afrikaans);
    markAllItems(items, true);
    return items;
}

/// What a short script does for the same batch on a copy of the file, in one write with a savepoint an
/// item: the item's entry rows, the athletes and the teams read, its entrants shuffled into heats of
/// eight lanes of its round, each row whose heat, lane or round changes written, and the rows read again
/// for a shared lane. Returns the rows written.
int bareDrawAndStore(sqlite3 *db, const std::vector<DrawProgrammeItem> &items, std::mt19937 &random)
{
    int written = 0;
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt *update = nullptr;
    sqlite3_prepare_v2(db, "UPDATE AtlD37 SET Been = ?, Baan = ?, Uvlak = ? WHERE rowid = ?", -1, &update, nullptr);
    for (int i : itemsToDraw(items)) {
        const DrawProgrammeItem &item = items[size_t(i)];
        sqlite3_exec(db, "SAVEPOINT item", nullptr, nullptr, nullptr);
        struct Row {
            long long rowId;
            int heat, lane, level;
        };
        std::vector<Row> round;
        const char *const entryRows = "SELECT rowid, Uvlak, Been, Baan, * FROM AtlD37 WHERE Tnom = ? ORDER BY Nommer, Uvlak";
        for (const char *sql : {entryRows, "SELECT * FROM AtlD30", "SELECT * FROM AtlD20 ORDER BY Naam",
                                "SELECT rowid, Uvlak, Been, Baan FROM AtlD37 WHERE Tnom = ?"}) {
            const bool entries = sql == entryRows;
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
            sqlite3_bind_int(st, 1, item.event);
            while (sqlite3_step(st) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    benchmark::DoNotOptimize(sqlite3_column_text(st, c));
                if (entries)
                    round.push_back({sqlite3_column_int64(st, 0), sqlite3_column_int(st, 2), sqlite3_column_int(st, 3),
                                     sqlite3_column_int(st, 1)});
            }
            sqlite3_finalize(st);
            if (entries) {
                std::vector<int> order(round.size());
                std::iota(order.begin(), order.end(), 0);
                std::shuffle(order.begin(), order.end(), random);
                for (size_t r = 0; r < round.size(); ++r) {
                    const int heat = 1 + order[r] / 8, lane = 1 + order[r] % 8;
                    if (heat == round[r].heat && lane == round[r].lane && item.level == round[r].level)
                        continue;
                    sqlite3_bind_int(update, 1, heat);
                    sqlite3_bind_int(update, 2, lane);
                    sqlite3_bind_int(update, 3, item.level);
                    sqlite3_bind_int64(update, 4, round[r].rowId);
                    sqlite3_step(update);
                    sqlite3_reset(update);
                    ++written;
                }
            }
        }
        sqlite3_exec(db, "RELEASE item", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(update);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return written;
}

// Wall time, timed beside the bare draw and store in each iteration. Before each pass, untimed, the
// heats and lanes of both files are cleared, so that every pass writes its draw, also where the method
// draws the same as before (team rotation, best performance).
void BM_DrawAndStoreEveryItem(benchmark::State &state)
{
    const auto items = markedItems();
    const auto lanes = readLaneCounts(data().meeting());
    const auto teams = loadTeamOrder(data().meeting());
    BatchOptions options;
    options.method = DrawMethod(state.range(0));
    const QString copy = test::largeMeetingFolder().file(u"bench-draw.mdb"_qs);
    QFile::remove(copy);
    QFile::copy(test::largeMeetingFolder().file(u"Kvd00.mdb"_qs), copy);
    sqlite3 *bare = nullptr;
    sqlite3_open_v2(copy.toUtf8().constData(), &bare, SQLITE_OPEN_READWRITE, nullptr);
    std::mt19937 random(1);
    int written = 0, floorWritten = 0;
    {
        test::FloorRatio ratio(state);
        for (auto _ : state) {
            data().meeting().exec(u"UPDATE AtlD37 SET Been = 0, Baan = 0"_qs);
            sqlite3_exec(bare, "UPDATE AtlD37 SET Been = 0, Baan = 0", nullptr, nullptr, nullptr);
            std::vector<BatchItemOutcome> outcomes;
            ratio.run([&] { outcomes = drawAndStoreMarkedItems(data().meeting(), items, lanes, teams, options, systemRandom()); },
                      [&] { floorWritten += bareDrawAndStore(bare, items, random); });
            int drawn = 0;
            for (const BatchItemOutcome &o : outcomes) {
                if (o.clash) {
                    state.SkipWithError("the store refused an item");
                    break;
                }
                drawn += o.result == DrawResult::Drawn ? 1 : 0;
                written += o.store.written;
            }
            if (drawn == 0)
                state.SkipWithError("no item drawn");
        }
    }
    sqlite3_close(bare);
    QFile::remove(copy);
    state.counters["items"] = double(itemsToDraw(items).size());
    state.counters["rows_written"] = double(written) / double(std::max<int64_t>(1, state.iterations()));
    state.counters["floor_rows_written"] = double(floorWritten) / double(std::max<int64_t>(1, state.iterations()));
}

void BM_SummaryOfEveryItem(benchmark::State &state)
{
    std::vector<DrawnItem> drawn;
    const EntrantNames names = loadEntrantNames(data().meeting());
    for (const auto &item : markedItems())
        drawn.push_back({item, loadItemEntrants(data().meeting(), names, item.event, item.type, item.level, true,
                                                Language::Afrikaans)});
    docs::PrintControl vsp;
    int pages = 0;
    for (auto _ : state) {
        PrintDrawSummary(vsp, drawn, data().programFolder(), {}, Language::Afrikaans, QDateTime::currentDateTime());
        pages += vsp.pageCount();
    }
    state.counters["pages/s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
}

/// Every item's cards (laid out, not saved) from its stored entrants, read once beforehand.
void BM_OfficialCardsOfEveryItem(benchmark::State &state)
{
    std::vector<CardItem> items;
    const EntrantNames names = loadEntrantNames(data().meeting());
    const auto lanes = readLaneCounts(data().meeting());
    for (const auto &item : markedItems()) {
        CardItem c;
        c.item = item;
        c.entrants = loadItemEntrants(data().meeting(), names, item.event, item.type, item.level, false,
                                      Language::Afrikaans);
        c.laneLines = c.positions = laneCountForItem(item.type, item.text, lanes);
        c.heatCount = heatCount(int(c.entrants.size()), c.laneLines);
        for (const DrawEntrant &e : c.entrants)
            c.heatCount = std::max(c.heatCount, e.heat);
        items.push_back(std::move(c));
    }
    CardMeeting meeting;
    meeting.settings = data().settings();
    meeting.sets = data().activeRecordSets();
    meeting.records = loadRecordTable(data().meeting());
    docs::PrintControl vsp;
    int pages = 0;
    for (auto _ : state) {
        PrintOfficialCards(vsp, items, meeting, OfficialCardOptions{}, {});
        pages += vsp.pageCount();
    }
    state.counters["pages/s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
    state.counters["pages"] = double(vsp.pageCount());
}

} // namespace

BENCHMARK(BM_DrawAndStoreEveryItem)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(BM_SummaryOfEveryItem)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OfficialCardsOfEveryItem)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
