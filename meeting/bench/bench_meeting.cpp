// What result capture does on a generated meeting of 60 teams, 5,000 athletes, 20,000 entry rows
// and 400 items with the shipped catalogue: the main form opening, one item opening, one item of
// 40 entrants loaded, placed, scored and saved, and every item of the meeting loaded and placed;
// each beside the bare SQLite read of the same rows. On the same meeting with stored results: the
// team standings and the records improved at the meeting, each beside the bare read of its rows; the
// Afrikaans result sheet with the attempt detail of a field item of 40 athletes, with six stored
// attempts for every entry row of the meeting.
#include "core/athlete.h"
#include "meeting/domain/records.h"
#include "meeting/domain/standings.h"
#include "docs/printcontrol.h"
#include "meeting/domain/resultsheet.h"
#include "meeting/ui/meetingform.h"
#include "testing/fixtures.h"
#include "testing/floorratio.h"
#include "testing/meetingbuilder.h"
#include "testing/scaledmeeting.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace dovrin;
using namespace dovrin::meeting;

namespace {

constexpr int kItem40 = 9000; // programme number of the item of 40 entrants
constexpr int kField40 = 9001; // programme number of the long jump of 40 athletes

// A final of 40 entrants (running numbers 1 to 40 of the team) as programme item `number`, of the
// first catalogue event that meets `where`; returns the event.
int addItemOf40(test::TempProgramFolder &folder, db::Database &db, int number, const QString &where, int team)
{
    const int event = folder.open(u"Kvd11.mdb"_qs)
                          ->scalar(u"SELECT Nommer FROM AtlD10 WHERE "_qs + where +
                                   u" AND Oud BETWEEN 10 AND 18 ORDER BY Nommer LIMIT 1"_qs)
                          .toInt();
    test::MeetingBuilder b(db);
    b.item(number, event, 0);
    for (int i = 0; i < 40; ++i)
        b.entry(athleteNumber(1 + i, team), event, 0);
    b.commit();
    return event;
}

// The large meeting plus one 100m final of 40 entrants in five heats of eight lanes.
test::TempProgramFolder &folder()
{
    static test::TempProgramFolder *f = [] {
        auto *made = new test::TempProgramFolder;
        auto db = made->open(u"Kvd00.mdb"_qs);
        test::generateMeeting(*db);
        const int event = addItemOf40(*made, *db, kItem40, u"Nommer > 60 AND Tipe = 1"_qs, 1);
        db->exec(u"UPDATE AtlD37 SET Baan = 1 + rowid % 8 WHERE Tnom = ?"_qs, {event});
        // A field final of 40 placed athletes; six attempts stored for every entry row of the meeting.
        const int field = addItemOf40(*made, *db, kField40, u"Tipe = 7"_qs, 2);
        db->exec(u"UPDATE AtlD37 SET Pres = 4 + (rowid % 300) / 100.0, Plek = 1 + rowid % 40 WHERE Tnom = ?"_qs, {field});
        db->exec(u"INSERT INTO AtlD31 (Tnom, Vlak, Nommer, Poging, Pres, Wind, Opm) "
                 "SELECT e.Tnom, e.Uvlak, e.Nommer, p.n, printf('%.2f', 4 + p.n / 10.0), (p.n % 3) * 0.4, '' "
                 "FROM AtlD37 e, (SELECT 1 AS n UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION SELECT 6) p"_qs);
        return made;
    }();
    return *f;
}

// The large meeting with a stored result in every entry row.
test::TempProgramFolder &resultsFolder()
{
    static test::TempProgramFolder *f = [] {
        auto *made = new test::TempProgramFolder;
        auto db = made->open(u"Kvd00.mdb"_qs);
        test::generateMeeting(*db);
        test::addMeetingResults(*db);
        return made;
    }();
    return *f;
}

// A capture session on the folder's meeting, kept until the process ends.
CaptureSession *openSession(const test::TempProgramFolder &f)
{
    auto *made = new CaptureSession;
    made->open(f.path());
    return made;
}

CaptureSession &resultsSession()
{
    static CaptureSession *s = openSession(resultsFolder());
    return *s;
}

CaptureSession &session()
{
    static CaptureSession *s = openSession(folder());
    return *s;
}

// The item-list row of the item of that programme number.
int itemRow(int number)
{
    for (int i = 0; i < int(session().items.size()); ++i)
        if (session().items[i].number == QString::number(number))
            return i + 1;
    return 1;
}

// The meeting's file opened read-only through bare SQLite, kept until the process ends.
sqlite3 *openBare(const test::TempProgramFolder &f)
{
    sqlite3 *d = nullptr;
    sqlite3_open_v2(f.file(u"Kvd00.mdb"_qs).toUtf8().constData(), &d, SQLITE_OPEN_READONLY, nullptr);
    return d;
}

void BM_MainFormOpens(benchmark::State &state)
{
    for (auto _ : state) {
        MeetingForm form({folder().path(), Language::Afrikaans, u"Bench"_qs});
        benchmark::DoNotOptimize(form.session().items.size());
    }
}

void BM_ItemOpens(benchmark::State &state)
{
    CaptureSession &s = session();
    int row = 1;
    for (; row < int(s.items.size()); ++row) {
        s.LoadItemForCapture(row);
        if (s.flxBesk.dataRows() > 0)
            break;
    }
    for (auto _ : state)
        s.LoadItemForCapture(row);
    state.counters["entrants"] = s.flxBesk.dataRows() + s.flxInvoer.dataRows();
}

// Typing a result for every entrant of the item, as an official does, and placing them.
void captureItem(CaptureSession &s, int row, const std::function<double(int entryRow)> &typed)
{
    s.LoadItemForCapture(row);
    s.MoveAllAvailableToEntry();
    for (int r = 1; r < s.flxInvoer.rows(); ++r) {
        s.flxInvoer.setText(r, ePrestasie, QString::number(typed(r), 'f', 2));
        s.EvaluatePerformance(r);
    }
    s.PlaceEntries();
}

// The result typed for an athlete at the item of that list row. Taken from the athlete, not from its
// place in the grid, which follows the stored results: the floor types the same. Different for each
// item and pass, so that the places move and every save writes, also where the generated meeting lists
// several items of one event and round.
double typedResult(long long athlete, int row, int pass)
{
    return 11 + double((athlete * 37 + row * 7 + pass * 11) % 300) / 100.0;
}

// False when the save was refused.
bool captureAndSave(CaptureSession &s, int row, int pass)
{
    captureItem(s, row, [&](int r) { return typedResult(std::llround(s.flxInvoer.number(r, eAverw)), row, pass); });
    return s.SaveItemResults().ok();
}

void BM_Item40LoadPlaceScoreSave(benchmark::State &state)
{
    CaptureSession &s = session();
    const int row = itemRow(kItem40);
    for (auto _ : state) {
        captureItem(s, row, [](int r) { return 11 + r / 20.0; });
        if (!s.SaveItemResults().ok())
            state.SkipWithError("save failed");
    }
    state.counters["entrants"] = s.flxInvoer.dataRows();
}

// Every row of a query through bare SQLite, with its parameters; returns the rows.
int bareRows(sqlite3 *db, const char *sql, std::initializer_list<int> parameters = {})
{
    int n = 0;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    int i = 0;
    for (int p : parameters)
        sqlite3_bind_int(st, ++i, p);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        ++n;
    }
    sqlite3_finalize(st);
    return n;
}

// The rows an item load reads, through bare SQLite: its entry rows, then the athletes.
int bareRead(sqlite3 *db, int tnom)
{
    const int entries = bareRows(db, "SELECT * FROM AtlD37 WHERE Tnom = ? ORDER BY Been, Pres, Plek, Tnom", {tnom});
    bareRows(db, "SELECT SpanNo, Nommer, Naam, Van, Bnom FROM AtlD30");
    return entries;
}

sqlite3 *bareDb()
{
    static sqlite3 *db = openBare(folder());
    return db;
}

void BM_Item40BareRead(benchmark::State &state)
{
    const int tnom = session().items[itemRow(kItem40) - 1].Verw;
    int n = 0;
    for (auto _ : state)
        n = bareRead(bareDb(), tnom);
    state.counters["rows"] = n;
}

void BM_ResultSheetWithDetail(benchmark::State &state)
{
    CaptureSession &s = session();
    s.LoadItemForCapture(itemRow(kField40));
    FieldAttempts attempts(s);
    static QTemporaryDir out;
    ResultPrintOptions o;
    o.detail = true;
    o.itemCaption = u"bench"_qs;
    o.dataFolder = out.path();
    o.programFolder = folder().path();
    o.printed = QDateTime::currentDateTime();
    docs::PrintControl vsp;
    for (auto _ : state)
        if (PrintItemResult(vsp, s, attempts, o))
            state.SkipWithError("attempts not read");
    state.counters["athletes"] = s.flxInvoer.dataRows();
    state.counters["pages"] = vsp.pageCount();
}

void BM_ResultSheetAttemptsBareRead(benchmark::State &state)
{
    const ItemListRow &item = session().items[itemRow(kField40) - 1];
    int n = 0;
    for (auto _ : state)
        n = bareRows(bareDb(), "SELECT * FROM AtlD31 WHERE Tnom = ? AND Vlak = ? ORDER BY Nommer, Poging", {item.Verw, item.UVlak});
    state.counters["rows"] = n;
}

void placeEveryItem(CaptureSession &s)
{
    for (int row = 1; row <= int(s.items.size()); ++row) {
        s.LoadItemForCapture(row);
        s.PlaceEntries();
    }
}

void BM_EveryItemPlaced(benchmark::State &state)
{
    CaptureSession &s = session();
    for (auto _ : state)
        placeEveryItem(s);
    state.counters["items"] = double(s.items.size());
}

void BM_EveryItemBareRead(benchmark::State &state)
{
    CaptureSession &s = session();
    for (auto _ : state)
        for (const ItemListRow &item : s.items)
            bareRead(bareDb(), item.Verw);
}

// ---- At the generated meeting's own sizes: its largest item, all its items, and the meeting 2x and 4x.

// Processor time of this thread, reported beside the wall time: on a shared machine the wall time
// varies more from run to run than what is measured differs.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// A session on a fresh copy of the generated meeting `factor` times as large.
CaptureSession &scaledSession(int factor)
{
    static std::map<int, std::pair<test::TempProgramFolder *, CaptureSession *>> made;
    auto &slot = made[factor];
    if (!slot.first) {
        slot.first = new test::TempProgramFolder;
        auto db = slot.first->open(u"Kvd00.mdb"_qs);
        test::generateScaledMeeting(*db, factor);
        slot.second = new CaptureSession;
        slot.second->open(slot.first->path());
    }
    return *slot.second;
}

sqlite3 *bareScaledDb(int factor)
{
    static std::map<int, sqlite3 *> open;
    sqlite3 *&d = open[factor];
    if (!d) {
        // A copy of its own: the session would otherwise see another program's writes and read again.
        const QString path = scaledSession(factor).data.meeting().path();
        QFile::copy(path, path + u".bare"_qs);
        sqlite3_open_v2((path + u".bare"_qs).toUtf8().constData(), &d, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(d, 2000);
    }
    return d;
}

// The list row of the item with the most entrants at its round.
int largestItemRow(CaptureSession &s)
{
    sqlite3 *db = bareScaledDb(1);
    int best = 1, most = -1;
    for (int i = 0; i < int(s.items.size()); ++i) {
        const ItemListRow &item = s.items[size_t(i)];
        const int n = bareRows(db, "SELECT 1 FROM AtlD37 WHERE Tnom = ? AND Uvlak = ?", {item.Verw, item.UVlak});
        if (n > most) {
            most = n;
            best = i + 1;
        }
    }
    return best;
}

// What a short script does for one item (of that list row) on the same file: read its rows, place them
// by the typed performance, write each row's result and mark the item when it has entrants, in one
// transaction.
int bareCaptureItem(sqlite3 *db, const ItemListRow &item, int row, int pass, bool ownTransaction)
{
    if (ownTransaction)
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    struct Row {
        long long rowId;
        double pres;
    };
    std::vector<Row> rows;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, "SELECT rowid, * FROM AtlD37 WHERE Tnom = ? AND Uvlak = ?", -1, &st, nullptr);
    sqlite3_bind_int(st, 1, item.Verw);
    sqlite3_bind_int(st, 2, item.UVlak);
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        rows.push_back({sqlite3_column_int64(st, 0), typedResult(sqlite3_column_int64(st, 1), row, pass)});
    }
    sqlite3_finalize(st);
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.pres < b.pres; });
    sqlite3_prepare_v2(db, "UPDATE AtlD37 SET Pres = ?, Plek = ?, Pnt = ?, Tpnt = ? WHERE rowid = ?", -1, &st, nullptr);
    for (size_t i = 0; i < rows.size(); ++i) {
        sqlite3_bind_double(st, 1, rows[i].pres);
        sqlite3_bind_int(st, 2, int(i) + 1);
        sqlite3_bind_double(st, 3, i < 3 ? 5 - 2.0 * double(i) : 0);
        sqlite3_bind_double(st, 4, 1000 - rows[i].pres * 10);
        sqlite3_bind_int64(st, 5, rows[i].rowId);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    if (!rows.empty()) {
        sqlite3_prepare_v2(db, "UPDATE AtlD40 SET Invoer = 'X' WHERE rowid = ?", -1, &st, nullptr);
        sqlite3_bind_int64(st, 1, item.rowId);
        sqlite3_step(st);
        sqlite3_finalize(st);
    }
    if (ownTransaction)
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return int(rows.size());
}

// The generated meeting's largest item loaded, scored, placed and saved (one commit), beside a bare
// program doing the same for it. Goal: under 5 ms, within 2x of the floor.
void BM_LargestItemLoadPlaceScoreSave(benchmark::State &state)
{
    CaptureSession &s = scaledSession(1);
    const int row = largestItemRow(s);
    const ItemListRow item = s.items[size_t(row - 1)];
    int pass = 0, refused = 0;
    test::FloorRatio ratio(state);
    for (auto _ : state) {
        ++pass;
        ratio.run(
            [&] { refused += captureAndSave(s, row, pass) ? 0 : 1; },
            [&] { bareCaptureItem(bareScaledDb(1), item, row, pass, true); });
    }
    state.counters["entrants"] = s.flxInvoer.dataRows();
    state.counters["refused"] = refused;
}

// Every item of the meeting captured and saved, beside the bare program placing all its rows. Arg 0:
// each item's save commits, as the program saves; arg 1: all in one write, as the floor of the goal
// does. Goal: under 0.3 s.
void BM_EveryItemPlacedAndStored(benchmark::State &state)
{
    CaptureSession &s = scaledSession(1);
    sqlite3 *bare = bareScaledDb(1);
    const bool oneWrite = state.range(0) == 1;
    int pass = 0, refused = 0;
    double cpu = 0, floorCpu = 0;
    test::FloorRatio ratio(state);
    for (auto _ : state) {
        ++pass;
        ratio.run(
            [&] {
                const double start = cpuSeconds();
                std::optional<db::Transaction> tx;
                if (oneWrite)
                    tx.emplace(s.data.meeting());
                for (int row = 1; row <= int(s.items.size()); ++row)
                    refused += captureAndSave(s, row, pass) ? 0 : 1;
                if (tx)
                    tx->commit();
                cpu += cpuSeconds() - start;
            },
            [&] {
                const double start = cpuSeconds();
                if (oneWrite)
                    sqlite3_exec(bare, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
                for (int row = 1; row <= int(s.items.size()); ++row)
                    bareCaptureItem(bare, s.items[size_t(row - 1)], row, pass, !oneWrite);
                if (oneWrite)
                    sqlite3_exec(bare, "COMMIT", nullptr, nullptr, nullptr);
                floorCpu += cpuSeconds() - start;
            });
    }
    state.counters["items"] = double(s.items.size());
    state.counters["refused"] = refused;
    state.counters["cpu_ms"] = cpu * 1e3 / double(state.iterations());
    state.counters["floor_cpu_ms"] = floorCpu * 1e3 / double(state.iterations());
    state.counters["cpu_ratio"] = cpu / floorCpu;
}

// SQLite's page cache on the session's connection: pages found in it and pages read from the file,
// since the last call.
struct PageCounts {
    int hits = 0, reads = 0;
};
PageCounts takePageCounts(CaptureSession &s)
{
    PageCounts c;
    int unused = 0;
    sqlite3 *d = s.data.meeting().handle();
    sqlite3_db_status(d, SQLITE_DBSTATUS_CACHE_HIT, &c.hits, &unused, 1);
    sqlite3_db_status(d, SQLITE_DBSTATUS_CACHE_MISS, &c.reads, &unused, 1);
    return c;
}

// The meeting of that size with every item loaded once: at a meeting the file is open all day, and
// what is timed is then the load itself, not the first read of the file from the disk.
CaptureSession &warmSession(int factor)
{
    static std::map<int, bool> warm;
    CaptureSession &s = scaledSession(factor);
    if (!warm[factor]) {
        placeEveryItem(s);
        warm[factor] = true;
    }
    takePageCounts(s);
    return s;
}

// Every item loaded and placed in the meeting 1x, 2x and 4x as large (more teams, athletes, events
// and items; fields of the same size), the sizes taking turns. Goal: the time per item within 1.2x
// from 1x to 4x. Also reported: the least processor time per item of any iteration (the one other
// programs disturbed least) and the pages of SQLite's cache each item takes, which no other program
// changes.
void BM_EveryItemPlacedAtEachSize(benchmark::State &state)
{
    double wall[3] = {}, cpu[3] = {}, least[3] = {1e9, 1e9, 1e9}, pages[3] = {};
    for (int i = 0; i < 3; ++i)
        warmSession(1 << i);
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            CaptureSession &s = scaledSession(1 << i);
            const double items = double(s.items.size());
            const double startCpu = cpuSeconds();
            wall[i] += test::FloorRatio::seconds([&] { placeEveryItem(s); }) * 1e3 / items;
            const double used = (cpuSeconds() - startCpu) * 1e3 / items;
            cpu[i] += used;
            least[i] = std::min(least[i], used);
            const PageCounts p = takePageCounts(s);
            pages[i] += double(p.hits + p.reads) / items;
        }
    }
    const double n = double(state.iterations());
    for (int i = 0; i < 3; ++i) {
        const std::string size = std::to_string(1 << i) + "x";
        state.counters["ms_per_item_" + size] = wall[i] / n;
        state.counters["cpu_ms_per_item_" + size] = cpu[i] / n;
        state.counters["least_cpu_ms_per_item_" + size] = least[i];
        state.counters["pages_per_item_" + size] = pages[i] / n;
    }
    state.counters["ratio_4x_1x"] = wall[2] / wall[0];
    state.counters["cpu_ratio_4x_1x"] = cpu[2] / cpu[0];
    state.counters["least_cpu_ratio_4x_1x"] = least[2] / least[0];
}

// Every item loaded and placed in the meeting of one size alone (arg: 1, 2 or 4), for counting what
// one size does (e.g. instructions under callgrind, collected in LoadItemForCapture and PlaceEntries)
// without the other sizes in the process.
void BM_EveryItemPlacedAtSize(benchmark::State &state)
{
    CaptureSession &s = warmSession(int(state.range(0)));
    double cpu = 0;
    for (auto _ : state) {
        const double start = cpuSeconds();
        placeEveryItem(s);
        cpu += cpuSeconds() - start;
    }
    const PageCounts pages = takePageCounts(s);
    const double items = double(s.items.size()) * double(state.iterations());
    state.counters["items"] = double(s.items.size());
    state.counters["cpu_ms_per_item"] = cpu * 1e3 / items;
    state.counters["pages_per_item"] = double(pages.hits + pages.reads) / items;
    state.counters["page_reads_per_item"] = double(pages.reads) / items;
}

sqlite3 *bareResultsDb()
{
    static sqlite3 *db = openBare(resultsFolder());
    return db;
}

// Goal: within 3x of BM_TeamStandingsBareRead.
void BM_TeamStandings(benchmark::State &state)
{
    db::Database &meeting = resultsSession().data.meeting();
    size_t teams = 0;
    for (auto _ : state) {
        StandingsOptions o;
        o.topOnly = true;
        o.topCount = u"10"_qs;
        teams = ComputeTeamStandings(meeting, o).size();
    }
    state.counters["teams"] = double(teams);
}

void BM_TeamStandingsBareRead(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state)
        n = bareRows(bareResultsDb(), "SELECT Nommer, Naam, Afkort, Vrgee FROM AtlD20 ORDER BY Naam, Afkort") +
            bareRows(bareResultsDb(), "SELECT Spanno FROM AtlD30") +
            bareRows(bareResultsDb(), "SELECT Nommer, Uvlak, Plek, Pnt, Tpnt, Tvw FROM AtlD37");
    state.counters["rows"] = n;
}

// Goal: under 100 ms for the meeting's 400 items.
void BM_ImprovedRecordsListing(benchmark::State &state)
{
    CaptureSession &s = resultsSession();
    size_t listed = 0;
    for (auto _ : state)
        listed = ListImprovedRecords(s, 1).size();
    state.counters["items"] = double(s.items.size());
    state.counters["listed"] = double(listed);
}

void BM_ImprovedRecordsBareRead(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state)
        n = bareRows(bareResultsDb(), "SELECT Tnom, Rek FROM AtlD60 WHERE Verw = 1") +
            bareRows(bareResultsDb(), "SELECT Tnom, Nommer, Pres FROM AtlD37 WHERE Plek = 1 ORDER BY Nommer");
    state.counters["rows"] = n;
}

} // namespace

BENCHMARK(BM_MainFormOpens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ItemOpens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Item40LoadPlaceScoreSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Item40BareRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultSheetWithDetail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultSheetAttemptsBareRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryItemPlaced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryItemBareRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestItemLoadPlaceScoreSave)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryItemPlacedAndStored)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_EveryItemPlacedAtEachSize)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EveryItemPlacedAtSize)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_TeamStandings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamStandingsBareRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImprovedRecordsListing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImprovedRecordsBareRead)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *app = new QApplication(argc, argv); // lives until the process ends
    (void)app;
    session(); // the generated meetings are made before any timing starts
    resultsSession();
    for (int factor : {1, 2, 4})
        bareScaledDb(factor);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
