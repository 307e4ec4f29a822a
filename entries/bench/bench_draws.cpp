// The draw tab on the generated meeting (400 programme items, 20,000 entry rows): drawing and
// storing every item in one batch (goal under 1 s and within 1.25 times a bare SQLite program drawing and
// storing the same rows, at 1x and 4x the meeting), the draw summary and the officials' cards of every
// item laid out (goal at least 50 pages a second), each checked against what it was given.
#include "entries/bench/benchdata.h"
#include "common/core/athlete.h"
#include "common/core/eventkinds.h"
#include "common/docs/printcontrol.h"
#include "entries/domain/draw.h"
#include "entries/domain/drawsummary.h"
#include "entries/domain/officialcards.h"
#include "common/testing/benchmain.h"
#include "common/testing/fixtures.h"
#include "common/testing/floorratio.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/scaledmeeting.h"

#include <QFile>

#include <algorithm>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <unordered_set>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

using namespace dovrin;
using namespace dovrin::entries;

namespace {

std::vector<DrawProgrammeItem> markedItems(const MeetData &meeting = data())
{
    auto items = loadDrawItems(meeting, Language::Afrikaans);
    markAllItems(items, true);
    return items;
}

/// The generated meeting `factor` times as large (1: the default one the other benchmarks use), with its
/// data read as the program reads it; made on first use and kept for the run.
struct DrawMeeting {
    QString folder;
    MeetData *data = nullptr;
};
DrawMeeting &meetingAt(int factor)
{
    static std::map<int, DrawMeeting> made;
    static std::vector<std::unique_ptr<test::TempProgramFolder>> folders;
    static std::vector<std::unique_ptr<MeetData>> datas;
    DrawMeeting &m = made[factor];
    if (m.data)
        return m;
    if (factor == 1) {
        m = {test::largeMeetingFolder().path(), &data()};
        return m;
    }
    folders.push_back(std::make_unique<test::TempProgramFolder>());
    test::generateScaledMeeting(*folders.back()->open(u"Kvd00.mdb"_qs), factor);
    datas.push_back(std::make_unique<MeetData>());
    MeetData &d = *datas.back();
    d.openMeetData(folders.back()->path());
    d.loadEventDefinitions();
    d.loadEventTypes();
    d.loadProgrammeItems();
    d.loadMeetSettings();
    m = {folders.back()->path(), &d};
    return m;
}

/// What a floor read from one table: its rows and their cells.
struct TableReads {
    long long rows = 0, cells = 0;
    bool operator==(const TableReads &) const = default;
};
using Reads = std::map<std::string, TableReads>;

/// Takes each column of the row the statement stands on as it is stored (no number read as text);
/// returns the columns taken.
int takeColumns(sqlite3_stmt *st)
{
    const int columns = sqlite3_column_count(st);
    for (int c = 0; c < columns; ++c)
        switch (sqlite3_column_type(st, c)) {
        case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(st, c)); break;
        case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(st, c)); break;
        case SQLITE_NULL: break;
        default: benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        }
    return columns;
}

/// Fields the draw reads, in a select list after the rowid.
std::string selectList(const QStringList &fields)
{
    std::string list;
    for (const QString &f : fields)
        list += ", " + f.toStdString();
    return list;
}
std::string entryFields() { return selectList(drawnEntryFields()); }

/// What a short script does for the same batch on a copy of the file, in one write with a savepoint an
/// item: the teams (by name) and the athletes read once, each row with the columns the program keeps of
/// them; then per item its event's entry rows read once with the fields the draw takes, each as
/// stored, in athlete order, the rows of athletes on file at the item's round shuffled into heats of its
/// lanes, and each row whose heat, lane or round changes written. Counts what it read in `reads` and
/// returns the rows written.
int bareDrawAndStore(sqlite3 *db, const std::vector<DrawProgrammeItem> &items, const meet::LaneCounts &laneCounts,
                     std::mt19937 &random, Reads &reads)
{
    int written = 0;
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    std::unordered_set<int> teams;
    std::unordered_set<long long> athletes;
    sqlite3_stmt *st = nullptr;
    // The columns of drawnTeamFields() and drawnAthleteFields() after the rowid: Nommer, and SpanNo, Nommer.
    sqlite3_prepare_v2(
        db,
        ("SELECT rowid" + selectList(drawnTeamFields()) + " FROM AtlD20 ORDER BY Naam COLLATE NOCASE, rowid").c_str(),
        -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        reads["AtlD20"].cells += takeColumns(st) - 1;
        ++reads["AtlD20"].rows;
        teams.insert(sqlite3_column_int(st, 1));
    }
    sqlite3_finalize(st);
    sqlite3_prepare_v2(db, ("SELECT rowid" + selectList(drawnAthleteFields()) + " FROM AtlD30 ORDER BY rowid").c_str(),
                       -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        reads["AtlD30"].cells += takeColumns(st) - 1;
        ++reads["AtlD30"].rows;
        athletes.insert(athleteNumber(sqlite3_column_int64(st, 1), sqlite3_column_int64(st, 2)));
    }
    sqlite3_finalize(st);
    // As the program writes: the heat and lane, and the round where it changes.
    struct Table {
        std::string name;
        bool relays;
        sqlite3_stmt *rows = nullptr, *update = nullptr, *updateRound = nullptr;
    };
    std::vector<Table> tables = {{"AtlD37", false}, {"AtlD28", true}};
    for (Table &t : tables) {
        sqlite3_prepare_v2(
            db,
            ("SELECT rowid" + entryFields() + " FROM " + t.name + " WHERE Tnom = ? ORDER BY Nommer, Uvlak, rowid")
                .c_str(),
            -1, &t.rows, nullptr);
        sqlite3_prepare_v2(db, ("UPDATE " + t.name + " SET Been = ?, Baan = ? WHERE rowid = ?").c_str(), -1, &t.update,
                           nullptr);
        sqlite3_prepare_v2(db, ("UPDATE " + t.name + " SET Been = ?, Baan = ?, Uvlak = ? WHERE rowid = ?").c_str(), -1,
                           &t.updateRound, nullptr);
    }
    // The columns of drawnEntryFields() after the rowid.
    enum { RowId, Nommer, Uvlak, Been, Baan };
    for (int i : itemsToDraw(items)) {
        const DrawProgrammeItem &item = items[size_t(i)];
        const Table &table = tables[isRelayKind(item.kind) ? 1 : 0];
        const int lanes = std::max(1, meet::laneCount(laneCounts, item.kind, item.text));
        sqlite3_exec(db, "SAVEPOINT item", nullptr, nullptr, nullptr);
        struct Row {
            long long rowId;
            double heat, lane;
            int level;
        };
        // One row an entrant: its row at the item's round, or else its first (the rows come in athlete
        // order); no row holds a result on the generated meeting.
        std::vector<Row> round;
        long long last = -1;
        TableReads &read = reads[table.name];
        sqlite3_bind_int(table.rows, 1, item.event);
        while (sqlite3_step(table.rows) == SQLITE_ROW) {
            read.cells += takeColumns(table.rows) - 1;
            ++read.rows;
            const long long nommer = sqlite3_column_int64(table.rows, Nommer);
            const bool onFile = table.relays ? teams.count(int(nommer)) > 0
                                             : athletes.count(nommer) > 0 && teams.count(teamOfAthlete(nommer)) > 0;
            if (!onFile)
                continue;
            const Row row{sqlite3_column_int64(table.rows, RowId), sqlite3_column_double(table.rows, Been),
                          sqlite3_column_double(table.rows, Baan), sqlite3_column_int(table.rows, Uvlak)};
            if (nommer != last)
                round.push_back(row);
            else if (row.level == storedLevel(item.level) && round.back().level != row.level)
                round.back() = row;
            last = nommer;
        }
        sqlite3_reset(table.rows);
        std::vector<int> order(round.size());
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), random);
        for (size_t r = 0; r < round.size(); ++r) {
            const int heat = 1 + order[r] / lanes, lane = 1 + order[r] % lanes;
            if (heat == round[r].heat && lane == round[r].lane && round[r].level == storedLevel(item.level))
                continue;
            const bool roundChanges = round[r].level != storedLevel(item.level);
            sqlite3_stmt *update = roundChanges ? table.updateRound : table.update;
            int at = 0;
            sqlite3_bind_int(update, ++at, heat);
            sqlite3_bind_int(update, ++at, lane);
            if (roundChanges)
                sqlite3_bind_int(update, ++at, storedLevel(item.level));
            sqlite3_bind_int64(update, ++at, round[r].rowId);
            sqlite3_step(update);
            sqlite3_reset(update);
            ++written;
        }
        sqlite3_exec(db, "RELEASE item", nullptr, nullptr, nullptr);
    }
    for (Table &t : tables) {
        sqlite3_finalize(t.rows);
        sqlite3_finalize(t.update);
        sqlite3_finalize(t.updateRound);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return written;
}

/// What the program reads for the batch, counted with plain SQL on its file: every team and athlete
/// row with the fields it keeps of them, and the entry rows of each drawn item's event with the fields the draw
/// takes.
Reads readsOfBatch(const QString &file, const std::vector<DrawProgrammeItem> &items)
{
    Reads want;
    const auto count = [&](const QString &sql) {
        const QStringList rows = test::queryRows(file, sql);
        return rows.isEmpty() ? 0LL : rows.front().toLongLong();
    };
    for (const auto &[table, fields] :
         {std::pair{"AtlD20", drawnTeamFields()}, std::pair{"AtlD30", drawnAthleteFields()}}) {
        const QString name = QString::fromLatin1(table);
        want[table].rows = count(u"SELECT COUNT(*) FROM "_qs + name);
        // Each field once, and only fields the table has.
        want[table].cells = want[table].rows
            * count(u"SELECT COUNT(*) FROM pragma_table_info('"_qs + name + u"') WHERE name COLLATE NOCASE IN ('"_qs
                    + fields.join(u"', '"_qs) + u"')"_qs);
    }
    for (int i : itemsToDraw(items)) {
        const bool relays = isRelayKind(items[size_t(i)].kind);
        const char *table = relays ? "AtlD28" : "AtlD37";
        const long long rows = count(u"SELECT COUNT(*) FROM "_qs + QString::fromLatin1(table) + u" WHERE Tnom = "_qs
                                     + QString::number(items[size_t(i)].event));
        want[table].rows += rows;
        want[table].cells += rows * drawnEntryFields().size();
    }
    return want;
}

/// The first table whose rows or cells the floor read otherwise than the program; empty when none.
std::string readsDiffer(const Reads &floor, const Reads &want)
{
    for (const char *table : {"AtlD20", "AtlD30", "AtlD37", "AtlD28"}) {
        const auto f = floor.find(table), w = want.find(table);
        const TableReads got = f == floor.end() ? TableReads{} : f->second;
        const TableReads wanted = w == want.end() ? TableReads{} : w->second;
        if (!(got == wanted))
            return std::string(table) + ": " + std::to_string(got.rows) + " rows and " + std::to_string(got.cells)
                + " cells, not " + std::to_string(wanted.rows) + " and " + std::to_string(wanted.cells);
    }
    return {};
}

/// Reads the stored draw back with plain SQL and compares it with what the batch said it drew: each
/// drawn item's round holds its `placed` entrants in heats 1 to `heats`, lanes from 1 to its lane
/// count, no heat and lane taken twice. Empty when all agree, else what differs.
std::string storedDrawDiffers(const QString &file, const std::vector<DrawProgrammeItem> &items,
                              const std::vector<BatchItemOutcome> &outcomes, const meet::LaneCounts &laneCounts)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(
        db,
        "SELECT COUNT(*), COUNT(DISTINCT Been * 1000 + Baan), MIN(Been), MAX(Been), MIN(Baan), MAX(Baan) "
        "FROM AtlD37 WHERE Tnom = ? AND Uvlak = ?",
        -1, &st, nullptr);
    std::string differs;
    for (const BatchItemOutcome &o : outcomes) {
        const DrawProgrammeItem &item = items[size_t(o.itemRow)];
        if (o.result != DrawResult::Drawn)
            continue;
        const int lanes = meet::laneCount(laneCounts, item.kind, item.text);
        sqlite3_bind_int(st, 1, item.event);
        sqlite3_bind_int(st, 2, storedLevel(item.level));
        sqlite3_step(st);
        int v[6];
        for (int c = 0; c < 6; ++c)
            v[c] = sqlite3_column_int(st, c);
        sqlite3_reset(st);
        if (v[0] != o.placed || v[1] != o.placed || v[2] != 1 || v[3] != o.heats || v[4] < 1 || v[5] > lanes) {
            differs = "item " + item.number.toStdString() + ": " + std::to_string(v[0]) + " rows, "
                + std::to_string(v[1]) + " places, heats " + std::to_string(v[2]) + ".." + std::to_string(v[3])
                + ", lanes " + std::to_string(v[4]) + ".." + std::to_string(v[5]) + " for " + std::to_string(o.placed)
                + " drawn into " + std::to_string(o.heats) + " heats";
            break;
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return differs;
}

/// The entry rows of an event and the athletes they enter.
struct EventRows {
    int rows = 0, athletes = 0;
};

/// Reads the floor's draw back with plain SQL: a row of each athlete of each drawn event (counted on the
/// program's file) lies at its item's round in heats 1 to as many as its lanes need, lanes from 1 to its lane count, no
/// heat and lane taken twice. Empty when it drew so, else what differs.
std::string floorDrawDiffers(sqlite3 *db, const std::vector<DrawProgrammeItem> &items,
                             const std::map<int, EventRows> &rowsOfEvent, const meet::LaneCounts &laneCounts)
{
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(
        db,
        "SELECT COUNT(*), COUNT(DISTINCT Been * 1000 + Baan), MIN(Been), MAX(Been), MIN(Baan), MAX(Baan) "
        "FROM AtlD37 WHERE Tnom = ? AND Uvlak = ?",
        -1, &st, nullptr);
    std::string differs;
    for (int i : itemsToDraw(items)) {
        const DrawProgrammeItem &item = items[size_t(i)];
        const auto rows = rowsOfEvent.find(item.event);
        if (rows == rowsOfEvent.end() || rows->second.athletes == 0)
            continue;
        const int lanes = std::max(1, meet::laneCount(laneCounts, item.kind, item.text));
        const int n = rows->second.athletes, heats = (n + lanes - 1) / lanes;
        sqlite3_bind_int(st, 1, item.event);
        sqlite3_bind_int(st, 2, storedLevel(item.level));
        sqlite3_step(st);
        int v[6];
        for (int c = 0; c < 6; ++c)
            v[c] = sqlite3_column_int(st, c);
        sqlite3_reset(st);
        if (v[0] != n || v[1] != n || v[2] != 1 || v[3] != heats || v[4] < 1 || v[5] > lanes) {
            differs = "item " + item.number.toStdString() + ": " + std::to_string(v[0]) + " rows, "
                + std::to_string(v[1]) + " places, heats " + std::to_string(v[2]) + ".." + std::to_string(v[3])
                + ", lanes " + std::to_string(v[4]) + ".." + std::to_string(v[5]) + " for " + std::to_string(n)
                + " entrants in " + std::to_string(lanes) + " lanes";
            break;
        }
    }
    sqlite3_finalize(st);
    return differs;
}

/// The entry rows of each event and the athletes they enter, counted with plain SQL.
std::map<int, EventRows> entryRowsByEvent(const QString &file)
{
    std::map<int, EventRows> rows;
    for (const QString &line :
         test::queryRows(file, u"SELECT Tnom, COUNT(*), COUNT(DISTINCT Nommer) FROM AtlD37 GROUP BY Tnom"_qs))
        rows[line.section(u'|', 0, 0).toInt()] = {line.section(u'|', 1, 1).toInt(), line.section(u'|', 2, 2).toInt()};
    return rows;
}

// Wall time, timed beside the bare draw and store in each iteration, at the generated meeting's size
// times the second argument. Before each pass, untimed, the heats and lanes of both files are cleared,
// so that every pass writes its draw, also where the method draws the same as before (team rotation,
// best performance). Goal: within 1.25x of the floor.
void BM_DrawAndStoreEveryItem(benchmark::State &state)
{
    DrawMeeting &m = meetingAt(int(state.range(1)));
    MeetData &meeting = *m.data;
    const auto items = markedItems(meeting);
    const auto lanes = readLaneCounts(meeting.meeting());
    const auto teams = loadTeamOrder(meeting.meeting());
    BatchOptions options;
    options.method = DrawMethod(state.range(0));
    const QString copy = m.folder + u"bench-draw.mdb"_qs;
    QFile::remove(copy);
    QFile::copy(m.folder + u"Kvd00.mdb"_qs, copy);
    sqlite3 *bare = nullptr;
    sqlite3_open_v2(copy.toUtf8().constData(), &bare, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    std::mt19937 random(1);
    // What the floor must draw and read: the rows the program was given.
    const std::map<int, EventRows> rowsOfEvent = entryRowsByEvent(m.folder + u"Kvd00.mdb"_qs);
    const Reads programReads = readsOfBatch(m.folder + u"Kvd00.mdb"_qs, items);
    int given = 0;
    for (const auto &[event, rows] : rowsOfEvent)
        given += rows.rows;
    if (given != test::scaledSize(int(state.range(1))).entries)
        state.SkipWithError("the meeting holds other entry rows than the generated one");
    int written = 0, floorWritten = 0;
    {
        test::FloorRatio ratio(state, 1.25);
        for (auto _ : state) {
            meeting.meeting().exec(u"UPDATE AtlD37 SET Been = 0, Baan = 0"_qs);
            sqlite3_exec(bare, "UPDATE AtlD37 SET Been = 0, Baan = 0", nullptr, nullptr, nullptr);
            std::vector<BatchItemOutcome> outcomes;
            Reads floorReads;
            int floorPass = 0;
            ratio.run(
                [&] {
                    outcomes = drawAndStoreMarkedItems(meeting.meeting(), items, lanes, teams, options, systemRandom());
                },
                [&] { floorPass = bareDrawAndStore(bare, items, lanes, random, floorReads); });
            int drawn = 0, pass = 0;
            for (const BatchItemOutcome &o : outcomes) {
                if (o.clash) {
                    state.SkipWithError("the store refused an item");
                    break;
                }
                drawn += o.result == DrawResult::Drawn ? 1 : 0;
                pass += o.store.written;
            }
            written += pass;
            floorWritten += floorPass;
            if (drawn == 0)
                state.SkipWithError("no item drawn");
            const std::string differs = storedDrawDiffers(meeting.meeting().path(), items, outcomes, lanes);
            if (!differs.empty()) {
                state.SkipWithError(("the stored draw differs from the batch's: " + differs).c_str());
                break;
            }
            const std::string floorDiffers = floorDrawDiffers(bare, items, rowsOfEvent, lanes);
            if (!floorDiffers.empty()) {
                state.SkipWithError(("the floor's stored draw is not whole: " + floorDiffers).c_str());
                break;
            }
            const std::string readOtherwise = readsDiffer(floorReads, programReads);
            if (!readOtherwise.empty()) {
                state.SkipWithError(("the floor read otherwise than the program: " + readOtherwise).c_str());
                break;
            }
            if (floorPass != pass) {
                state.SkipWithError(
                    ("the floor wrote " + std::to_string(floorPass) + " rows, the program " + std::to_string(pass))
                        .c_str());
                break;
            }
        }
    }
    sqlite3_close(bare);
    QFile::remove(copy);
    state.counters["items"] = double(itemsToDraw(items).size());
    state.counters["rows_written"] = double(written) / double(std::max<int64_t>(1, state.iterations()));
    state.counters["floor_rows_written"] = double(floorWritten) / double(std::max<int64_t>(1, state.iterations()));
}

/// Pages per processor second and the wall time of a pass, beside it.
void pageCounters(benchmark::State &state, int pages, double wallSeconds)
{
    state.counters["pages/s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
    state.counters["pages"] = double(pages) / double(std::max<int64_t>(1, state.iterations()));
    state.counters["wall_ms"] = wallSeconds * 1e3 / double(std::max<int64_t>(1, state.iterations()));
}

/// Every marked item of the large meeting drawn at random and stored, as the draw tab's batch does, so
/// that the summary and the cards print a draw; false when the batch drew nothing or refused an item.
bool drawEveryItem()
{
    MeetData &meeting = data();
    meeting.meeting().exec(u"UPDATE AtlD37 SET Been = 0, Baan = 0"_qs);
    const auto outcomes =
        drawAndStoreMarkedItems(meeting.meeting(), markedItems(meeting), readLaneCounts(meeting.meeting()),
                                loadTeamOrder(meeting.meeting()), BatchOptions{}, systemRandom());
    int drawn = 0;
    for (const BatchItemOutcome &o : outcomes) {
        if (o.clash)
            return false;
        drawn += o.result == DrawResult::Drawn ? 1 : 0;
    }
    return drawn > 0;
}

/// The entrants of each item counted with plain SQL from the rows of its event and round (relay teams
/// for a relay) as they stand on file.
std::vector<int> entrantsOfItems(const std::vector<DrawProgrammeItem> &items)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(data().meeting().path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    sqlite3_stmt *entries = nullptr, *relays = nullptr;
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM AtlD37 WHERE Tnom = ? AND Uvlak = ?", -1, &entries, nullptr);
    sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM AtlD28 WHERE Tnom = ? AND Uvlak = ?", -1, &relays, nullptr);
    std::vector<int> out;
    for (const DrawProgrammeItem &item : items) {
        sqlite3_stmt *st = isRelayKind(item.kind) ? relays : entries;
        sqlite3_bind_int(st, 1, item.event);
        sqlite3_bind_int(st, 2, storedLevel(item.level));
        out.push_back(sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0);
        sqlite3_reset(st);
    }
    sqlite3_finalize(entries);
    sqlite3_finalize(relays);
    sqlite3_close(db);
    return out;
}

/// The draw summary of every item, drawn first. Each heat gets a heading; a new page starts at a heading
/// once the page holds more than 30 lines (two a heading, one an entrant). From the drawn file: an item of
/// n entrants at its round in l lanes takes n / l heats, rounded up, of at most l entrants, so the pages
/// lie between the lines over 30 plus the most lanes and the lines over 31, plus one.
void BM_SummaryOfEveryItem(benchmark::State &state)
{
    const auto items = markedItems();
    const auto laneCounts = readLaneCounts(data().meeting());
    // Counted after the draw, which moves each entrant to its item's round.
    if (!drawEveryItem()) {
        state.SkipWithError("the draw drew nothing or refused an item");
        return;
    }
    const std::vector<int> entrants = entrantsOfItems(items);
    int lines = 0, mostLanes = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const int lanes = std::max(1, meet::laneCount(laneCounts, items[i].kind, items[i].text));
        lines += entrants[i] + 2 * ((entrants[i] + lanes - 1) / lanes);
        mostLanes = std::max(mostLanes, entrants[i] > 0 ? lanes : 0);
    }
    if (lines == 0) {
        state.SkipWithError("no item holds entrants after the draw");
        return;
    }
    std::vector<DrawnItem> drawn;
    const EntrantNames names = loadEntrantNames(data().meeting());
    for (const auto &item : items)
        drawn.push_back(
            {item,
             loadItemEntrants(data().meeting(), names, item.event, item.kind, item.level, true, Language::Afrikaans)});
    const int fewest = lines / (32 + mostLanes), most = lines / 31 + 1;
    docs::PrintControl printer;
    int pages = 0;
    double wall = 0;
    for (auto _ : state) {
        wall += test::FloorRatio::seconds([&] {
            printDrawSummary(printer, drawn, data().programFolder(), {}, Language::Afrikaans,
                             QDateTime::currentDateTime());
        });
        if (printer.pageCount() < fewest || printer.pageCount() > most) {
            state.SkipWithError(("the summary has " + std::to_string(printer.pageCount()) + " pages, not "
                                 + std::to_string(fewest) + " to " + std::to_string(most))
                                    .c_str());
            break;
        }
        pages += printer.pageCount();
    }
    pageCounters(state, pages, wall);
}

/// Every item's cards (laid out, not saved) from its stored entrants, read once beforehand: one card,
/// one page, a heat (no lap counter or wind gauge cards beside them).
void BM_OfficialCardsOfEveryItem(benchmark::State &state)
{
    std::vector<CardItem> items;
    const EntrantNames names = loadEntrantNames(data().meeting());
    const auto lanes = readLaneCounts(data().meeting());
    int heats = 0;
    for (const auto &item : markedItems()) {
        CardItem c;
        c.item = item;
        c.entrants =
            loadItemEntrants(data().meeting(), names, item.event, item.kind, item.level, false, Language::Afrikaans);
        c.laneLines = c.positions = meet::laneCount(lanes, item.kind, item.text);
        c.heatCount = heatCount(int(c.entrants.size()), c.laneLines);
        for (const DrawEntrant &e : c.entrants)
            c.heatCount = std::max(c.heatCount, e.heat);
        heats += c.heatCount;
        items.push_back(std::move(c));
    }
    CardMeeting meeting;
    meeting.settings = data().settings();
    meeting.sets = data().activeRecordSets();
    meeting.records = loadRecordTable(data().meeting());
    OfficialCardOptions options;
    options.lapCounter = false;
    options.wind = false;
    docs::PrintControl printer;
    int pages = 0;
    double wall = 0;
    for (auto _ : state) {
        wall += test::FloorRatio::seconds([&] { printOfficialCards(printer, items, meeting, options, {}); });
        if (printer.pageCount() != heats) {
            state.SkipWithError(("the cards take " + std::to_string(printer.pageCount()) + " pages for "
                                 + std::to_string(heats) + " heats")
                                    .c_str());
            break;
        }
        pages += printer.pageCount();
    }
    pageCounters(state, pages, wall);
}

} // namespace

BENCHMARK(BM_DrawAndStoreEveryItem)
    ->ArgsProduct({{0, 1, 2}, {1, 4}})
    ->Unit(benchmark::kMillisecond)
    // Ten passes: a pass slowed by the host moves the ratio of ten a tenth as much.
    ->Iterations(dovrin::test::turns(10))
    ->UseManualTime();
BENCHMARK(BM_SummaryOfEveryItem)->Unit(benchmark::kMillisecond)->Iterations(dovrin::test::turns(3));
BENCHMARK(BM_OfficialCardsOfEveryItem)->Unit(benchmark::kMillisecond)->Iterations(1);
DOVRIN_BENCHMARK_MAIN()
