// The draw tab on the generated meeting (400 programme items, 20,000 entry rows): drawing and
// storing every item in one batch (goal under 1 s, beside the bare read of the same rows), the draw summary and the officials' cards of every
// item laid out (goal at least 50 pages a second), each beside the bare SQLite read of the same rows.
#include "benchdata.h"
#include "docs/printcontrol.h"
#include "entries/domain/draw.h"
#include "entries/domain/drawsummary.h"
#include "entries/domain/officialcards.h"
#include "testing/fixtures.h"
#include "testing/floorratio.h"
#include "testing/meetingbuilder.h"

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

/// The entry, athlete and team rows of every item read straight through SQLite, once per item.
long long bareReadOfTheDrawRows(sqlite3 *db, const std::vector<DrawProgrammeItem> &items)
{
    long long sum = 0;
    for (int i : itemsToDraw(items)) {
        for (const char *sql : {"SELECT rowid, * FROM AtlD37 WHERE Tnom = ? ORDER BY Nommer, Uvlak",
                                "SELECT * FROM AtlD30", "SELECT * FROM AtlD20 ORDER BY Naam"}) {
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
            sqlite3_bind_int(st, 1, items[size_t(i)].event);
            while (sqlite3_step(st) == SQLITE_ROW)
                sum += sqlite3_column_int64(st, 0);
            sqlite3_finalize(st);
        }
    }
    return sum;
}

sqlite3 *openBare()
{
    const QByteArray path = (test::largeMeetingFolder().path() + u"/Kvd00.mdb"_qs).toUtf8();
    sqlite3 *db = nullptr;
    sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    return db;
}

// Wall time, timed beside the bare read in each iteration.
void BM_DrawAndStoreEveryItem(benchmark::State &state)
{
    const auto items = markedItems();
    const auto lanes = readLaneCounts(data().meeting());
    const auto teams = loadTeamOrder(data().meeting());
    BatchOptions options;
    options.method = DrawMethod(state.range(0));
    sqlite3 *bare = openBare();
    {
        test::FloorRatio ratio(state);
        for (auto _ : state)
            ratio.run(
                [&] {
                    benchmark::DoNotOptimize(
                        drawAndStoreMarkedItems(data().meeting(), items, lanes, teams, options, systemRandom()));
                },
                [&] { benchmark::DoNotOptimize(bareReadOfTheDrawRows(bare, items)); });
    }
    sqlite3_close(bare);
    state.counters["items"] = double(itemsToDraw(items).size());
}

void BM_BareReadOfTheDrawRows(benchmark::State &state)
{
    const auto items = markedItems();
    sqlite3 *db = openBare();
    for (auto _ : state)
        benchmark::DoNotOptimize(bareReadOfTheDrawRows(db, items));
    sqlite3_close(db);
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
BENCHMARK(BM_BareReadOfTheDrawRows)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SummaryOfEveryItem)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OfficialCardsOfEveryItem)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
