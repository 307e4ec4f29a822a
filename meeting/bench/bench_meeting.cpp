// What result capture does on a generated meeting of 60 teams, 5,000 athletes, 20,000 entry rows
// and 400 items with the shipped catalogue: the main form opening, one item opening, one item of
// 40 entrants captured with new results and saved, the meeting's largest item and every item captured
// and saved, and every item loaded and placed at 1x, 2x and 4x the meeting; each capture beside a bare
// SQLite program doing the same reads and writes on a copy of the file. On the same meeting with stored
// results: the team standings and the records improved at the meeting, each beside the bare read of its
// rows; the Afrikaans result sheet with the attempt detail of a field item of 40 athletes, with six
// stored attempts for every entry row of the meeting.
#include "common/core/athlete.h"
#include "common/core/numbers.h"
#include "meeting/domain/records.h"
#include "meeting/domain/standings.h"
#include "common/docs/printcontrol.h"
#include "meeting/domain/meetdata.h"
#include "meeting/domain/resultsheet.h"
#include "meeting/ui/meetingform.h"
#include "common/points/coefficient.h"
#include "common/points/tvwcalc.h"
#include "common/testing/benchmain.h"
#include "common/testing/fixtures.h"
#include "common/testing/floorratio.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/scaledmeeting.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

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
                          ->scalar(u"SELECT Nommer FROM AtlD10 WHERE "_qs + where
                                   + u" AND Oud BETWEEN 10 AND 18 ORDER BY Nommer LIMIT 1"_qs)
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
    static test::TempProgramFolder made; // removed when the process ends
    static test::TempProgramFolder *f = [] {
        auto db = made.open(u"Kvd00.mdb"_qs);
        test::generateMeeting(*db);
        const int event = addItemOf40(made, *db, kItem40, u"Nommer > 60 AND Tipe = 1"_qs, 1);
        db->exec(u"UPDATE AtlD37 SET Baan = 1 + rowid % 8 WHERE Tnom = ?"_qs, {event});
        // A field final of 40 placed athletes; six attempts stored for every entry row of the meeting.
        const int field = addItemOf40(made, *db, kField40, u"Tipe = 7"_qs, 2);
        db->exec(u"UPDATE AtlD37 SET Pres = 4 + (rowid % 300) / 100.0, Plek = 1 + rowid % 40 WHERE Tnom = ?"_qs,
                 {field});
        db->exec(
            u"INSERT INTO AtlD31 (Tnom, Vlak, Nommer, Poging, Pres, Wind, Opm) "
            "SELECT e.Tnom, e.Uvlak, e.Nommer, p.n, printf('%.2f', 4 + p.n / 10.0), (p.n % 3) * 0.4, '' "
            "FROM AtlD37 e, (SELECT 1 AS n UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION SELECT 5 UNION SELECT 6) p"_qs);
        return &made;
    }();
    return *f;
}

// The large meeting with a stored result in every entry row.
test::TempProgramFolder &resultsFolder()
{
    static test::TempProgramFolder made;
    static const bool filled = [] {
        auto db = made.open(u"Kvd00.mdb"_qs);
        test::generateMeeting(*db);
        test::addMeetingResults(*db);
        return true;
    }();
    (void)filled;
    return made;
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
    sqlite3_open_v2(f.file(u"Kvd00.mdb"_qs).toUtf8().constData(), &d, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                    nullptr);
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
        s.loadItemForCapture(row);
        if (int(s.available.size()) > 0)
            break;
    }
    for (auto _ : state)
        s.loadItemForCapture(row);
    state.counters["entrants"] = int(s.available.size()) + int(s.entrants.size());
}

// The results typed: 11.00 to 13.99 seconds, each written once with two decimals, as an official types
// them. The text is the input, not the work timed; the program reads it as typed, the floor with a plain
// standard parser.
constexpr int kTypedResults = 300;
struct TypedText {
    QString text;
    std::string plain;
};
const TypedText &typedText(int k)
{
    static const std::vector<TypedText> texts = [] {
        std::vector<TypedText> made;
        for (int i = 0; i < kTypedResults; ++i) {
            const QString t = QString::number(11 + double(i) / 100, 'f', 2);
            made.push_back({t, t.toStdString()});
        }
        return made;
    }();
    return texts[size_t(k)];
}

// Typing a result for every entrant of the item, as an official does, and placing them.
void captureItem(CaptureSession &s, int row, const std::function<int(int entryRow)> &typed)
{
    s.loadItemForCapture(row);
    s.enterAllAvailable();
    for (int r = 1; r <= int(s.entrants.size()); ++r) {
        s.typePerformance(r - 1, typedText(typed(r)).text);
    }
    s.placeEntrants();
}

// The result typed for an athlete at the item of that list row (which of the typed texts). Taken from
// the athlete, not from its place in the grid, which follows the stored results: the floor types the
// same. Different for each item and pass, so that the places move and every save writes, also where the
// generated meeting lists several items of one event and round; athletes of the same running number in
// different teams differ too (a team's number counts by thousands).
int typedResultIndex(long long athlete, int row, int pass)
{
    return int((athlete * 37 + athlete / 1000 * 11 + row * 7 + pass * 11) % kTypedResults);
}

// That result as a number.
double typedResult(long long athlete, int row, int pass)
{
    return 11 + double(typedResultIndex(athlete, row, pass)) / 100;
}

// The typed text of that result read by a plain standard parser, as the floor reads what was typed.
double readTyped(long long athlete, int row, int pass)
{
    const std::string &t = typedText(typedResultIndex(athlete, row, pass)).plain;
    double value = 0;
    std::from_chars(t.data(), t.data() + t.size(), value);
    return value;
}

// False when the save was refused.
bool captureAndSave(CaptureSession &s, int row, int pass)
{
    captureItem(s, row, [&](int r) { return typedResultIndex(s.entrants[size_t(r - 1)].number, row, pass); });
    return s.saveItemResults().ok();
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

sqlite3 *bareDb()
{
    static sqlite3 *db = openBare(folder());
    return db;
}

// A copy of the session's file for a floor to write, opened through bare SQLite: on the session's own
// file the floor's writes would make the session read again.
sqlite3 *openBareCopy(const QString &path)
{
    QFile::remove(path + u".bare"_qs);
    QFile::copy(path, path + u".bare"_qs);
    sqlite3 *d = nullptr;
    sqlite3_open_v2((path + u".bare"_qs).toUtf8().constData(), &d, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    sqlite3_busy_timeout(d, 2000);
    // As the meeting program's: the pages kept, and an item's undo inside a larger write kept in memory.
    sqlite3_exec(d, "PRAGMA cache_size = -16384", nullptr, nullptr, nullptr);
    sqlite3_exec(d, "PRAGMA temp_store = MEMORY", nullptr, nullptr, nullptr);
    return d;
}

// Reads each column of the row the statement stands on as it is stored, as a program takes its values.
void touchColumns(sqlite3_stmt *st)
{
    for (int c = 0; c < sqlite3_column_count(st); ++c)
        switch (sqlite3_column_type(st, c)) {
        case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(st, c)); break;
        case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(st, c)); break;
        case SQLITE_NULL: break;
        default: benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        }
}

// The rows of a round as the meeting program finds them: by the event and the round's index.
const std::string &roundCondition()
{
    static const std::string where = std::string(" WHERE Tnom = ? AND ") + kEntryRound + " = ?";
    return where;
}

// What a row's points must be, taken from the inputs with plain SQL: the table points (and the curve
// points, the same for a typed result) of the event's curve in the catalogue through the points formula,
// electronically timed, and the meeting's points for the place among those it scores.
class Scoring {
public:
    explicit Scoring(const QString &folder)
    {
        sqlite3 *catalogue = nullptr;
        sqlite3_open_v2((folder + u"Kvd11.mdb"_qs).toUtf8().constData(), &catalogue,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        std::map<std::string, double> handAdjustment;
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(catalogue, "SELECT Nom, Reg FROM AtlD11 ORDER BY Nom, rowid", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            handAdjustment.emplace(text(st, 0), sqlite3_column_double(st, 1));
        sqlite3_finalize(st);
        sqlite3_prepare_v2(catalogue, "SELECT Nommer, Tipe, Besk, Std, KA, KB, KC, KD, Reg FROM AtlD10 ORDER BY rowid",
                           -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const auto coefficient = [&](int c) {
                return leadingNumber(points::descrambleCoefficient(QString::fromStdString(text(st, c))));
            };
            points::TvwCalc c;
            c.kind = eventKind(sqlite3_column_int(st, 1));
            const auto type = handAdjustment.find(text(st, 2));
            c.handAdjustment = type == handAdjustment.end() ? 0 : type->second;
            c.standard = coefficient(3);
            c.crv = coefficient(4);
            c.top = coefficient(5);
            c.bot = coefficient(6);
            c.b = coefficient(7);
            c.t = sqlite3_column_double(st, 8);
            m_curves.emplace(sqlite3_column_int(st, 0), c);
        }
        sqlite3_finalize(st);
        sqlite3_close(catalogue);
        sqlite3 *meeting = nullptr;
        sqlite3_open_v2((folder + u"Kvd00.mdb"_qs).toUtf8().constData(), &meeting,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        sqlite3_prepare_v2(meeting, "SELECT Aantplk FROM AtlD00", -1, &st, nullptr);
        m_scored = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : 0;
        sqlite3_finalize(st);
        sqlite3_prepare_v2(meeting, "SELECT Punt FROM AtlD15 ORDER BY rowid LIMIT 20", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            m_placePoints.push_back(sqlite3_column_double(st, 0));
        sqlite3_finalize(st);
        sqlite3_close(meeting);
    }

    double tablePoints(int event, double performance) const
    {
        const auto curve = m_curves.find(event);
        if (curve == m_curves.end())
            return 0;
        return int(std::clamp(points::pointsForPerformance(curve->second, performance), 0.0, double(kMostTablePoints)));
    }

    double placePoints(long long place) const
    {
        return place >= 1 && place <= m_scored && place <= (long long)m_placePoints.size()
            ? m_placePoints[size_t(place - 1)]
            : 0;
    }

    // Scores a place and a curve: the one the tests check against the stored rows.
    bool scores() const { return m_scored > 0 && !m_placePoints.empty() && !m_curves.empty(); }

private:
    static std::string text(sqlite3_stmt *st, int c)
    {
        const unsigned char *t = sqlite3_column_text(st, c);
        return t ? reinterpret_cast<const char *>(t) : "";
    }

    std::map<int, points::TvwCalc> m_curves;
    std::vector<double> m_placePoints;
    int m_scored = 0;
};

// The scoring of the meeting in that program folder, read once.
const Scoring &scoringOf(const QString &folder)
{
    static std::map<QString, std::unique_ptr<Scoring>> read;
    auto &slot = read[folder];
    if (!slot)
        slot = std::make_unique<Scoring>(folder);
    return *slot;
}

// Field items place the longest first.
bool fieldItem(const ItemListRow &item) { return isFieldKind(item.kind()); }

// What a short script does for one item (of that list row) on the same file: read its round's rows with
// the fields the program loads, through the same index, place them by the typed performance read from the
// typed texts, write each row's result, its points and its curve points where they change (as the program
// writes only the changed fields), and mark the item when it has entrants, in one transaction; inside a larger write,
// in a savepoint of its own, so that an item whose save fails leaves nothing, as the program's save does.
int bareCaptureItem(sqlite3 *db, const Scoring &scoring, const ItemListRow &item, int row, int pass,
                    bool ownTransaction)
{
    sqlite3_exec(db, ownTransaction ? "BEGIN IMMEDIATE" : "SAVEPOINT item", nullptr, nullptr, nullptr);
    struct Row {
        long long rowId;
        double pres;
        double stored[5]; ///< Pres, Plek, Pnt, Tpnt, Tvw as read
    };
    std::vector<Row> rows;
    sqlite3_stmt *st = nullptr;
    const std::string read =
        "SELECT rowid, Nommer, Tnom, Pres, Plek, Tpnt, Pnt, Been, Baan, Uvlak, Rk, Tvw, PB1, Wind FROM AtlD37"
        + roundCondition();
    sqlite3_prepare_v2(db, read.c_str(), -1, &st, nullptr);
    sqlite3_bind_int(st, 1, item.Verw);
    sqlite3_bind_int(st, 2, item.UVlak);
    while (sqlite3_step(st) == SQLITE_ROW) {
        touchColumns(st);
        // The columns of the select list: Pres 3, Plek 4, Tpnt 5, Pnt 6, Tvw 11.
        rows.push_back({sqlite3_column_int64(st, 0),
                        readTyped(sqlite3_column_int64(st, 1), row, pass),
                        {sqlite3_column_double(st, 3), sqlite3_column_double(st, 4), sqlite3_column_double(st, 6),
                         sqlite3_column_double(st, 5), sqlite3_column_double(st, 11)}});
    }
    sqlite3_finalize(st);
    const bool longestFirst = fieldItem(item);
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Row &a, const Row &b) { return longestFirst ? a.pres > b.pres : a.pres < b.pres; });
    // As the program saves: only the fields whose value changes, each set of them by its own statement.
    static const char *const kFields[] = {"Pres", "Plek", "Pnt", "Tpnt", "Tvw"};
    std::map<int, sqlite3_stmt *> updates;
    for (size_t i = 0; i < rows.size(); ++i) {
        const double points = scoring.tablePoints(item.Verw, rows[i].pres);
        const double values[] = {rows[i].pres, double(i + 1), scoring.placePoints((long long)i + 1), points, points};
        int changed = 0;
        for (int f = 0; f < 5; ++f)
            changed |= values[f] != rows[i].stored[f] ? 1 << f : 0;
        if (changed == 0)
            continue;
        sqlite3_stmt *&update = updates[changed];
        if (!update) {
            std::string sql = "UPDATE AtlD37 SET ";
            for (int f = 0, n = 0; f < 5; ++f)
                if (changed & 1 << f)
                    sql += std::string(n++ ? ", " : "") + kFields[f] + " = ?";
            sqlite3_prepare_v2(db, (sql + " WHERE rowid = ?").c_str(), -1, &update, nullptr);
        }
        int at = 0;
        for (int f = 0; f < 5; ++f)
            if (changed & 1 << f)
                sqlite3_bind_double(update, ++at, values[f]);
        sqlite3_bind_int64(update, ++at, rows[i].rowId);
        sqlite3_step(update);
        sqlite3_reset(update);
    }
    for (const auto &[changed, update] : updates)
        sqlite3_finalize(update);
    // The items of the round marked where they are not yet; when all are, the round's item is looked for.
    if (!rows.empty()) {
        sqlite3_prepare_v2(db, "UPDATE AtlD40 SET Invoer = 'X' WHERE TabVerw = ? AND UFvlak = ? AND Invoer IS NOT 'X'",
                           -1, &st, nullptr);
        sqlite3_bind_int(st, 1, item.Verw);
        sqlite3_bind_int(st, 2, item.UVlak);
        sqlite3_step(st);
        sqlite3_finalize(st);
        if (sqlite3_changes(db) == 0) {
            sqlite3_prepare_v2(db, "SELECT EXISTS (SELECT 1 FROM AtlD40 WHERE TabVerw = ? AND UFvlak = ?)", -1, &st,
                               nullptr);
            sqlite3_bind_int(st, 1, item.Verw);
            sqlite3_bind_int(st, 2, item.UVlak);
            sqlite3_step(st);
            benchmark::DoNotOptimize(sqlite3_column_int(st, 0));
            sqlite3_finalize(st);
        }
    }
    sqlite3_exec(db, ownTransaction ? "COMMIT" : "RELEASE item", nullptr, nullptr, nullptr);
    return int(rows.size());
}

// The item's rows on file whose performance is not the one typed for its athlete at that pass, whose
// place does not follow from the typed performances of its round (ties may share a place or take theirs
// in turn), or whose place points, table points or curve points are not those of its place and typed
// performance: a save that wrote nothing, wrote another item's values, placed or scored wrongly shows here.
int rowsNotAsTyped(sqlite3 *db, const Scoring &scoring, const ItemListRow &item, int row, int pass)
{
    struct Stored {
        double typed, pres;
        long long place;
        double placePoints, tablePoints, curvePoints;
    };
    std::vector<Stored> rows;
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db, ("SELECT Nommer, Pres, Plek, Pnt, Tpnt, Tvw FROM AtlD37" + roundCondition()).c_str(), -1,
                       &st, nullptr);
    sqlite3_bind_int(st, 1, item.Verw);
    sqlite3_bind_int(st, 2, item.UVlak);
    while (sqlite3_step(st) == SQLITE_ROW)
        rows.push_back({std::round(typedResult(sqlite3_column_int64(st, 0), row, pass) * 100) / 100,
                        sqlite3_column_double(st, 1), sqlite3_column_int64(st, 2), sqlite3_column_double(st, 3),
                        sqlite3_column_double(st, 4), sqlite3_column_double(st, 5)});
    sqlite3_finalize(st);
    const bool longestFirst = fieldItem(item);
    int wrong = scoring.scores() ? 0 : 1;
    for (const Stored &r : rows) {
        long long better = 0, same = 0;
        for (const Stored &o : rows) {
            better += longestFirst ? o.typed > r.typed : o.typed < r.typed;
            same += o.typed == r.typed;
        }
        const double points = scoring.tablePoints(item.Verw, r.typed);
        if (std::abs(r.pres - r.typed) > 0.004 || r.place < better + 1 || r.place > better + same
            || r.placePoints != scoring.placePoints(r.place) || r.tablePoints != points || r.curvePoints != points)
            ++wrong;
    }
    return wrong;
}

// Loading and saving are checked after the timing of each pass: a refused save, or one that wrote other
// values than typed, fails the benchmark.
void checkCaptured(benchmark::State &state, int refused, int wrong)
{
    if (refused)
        state.SkipWithError("a save was refused");
    else if (wrong)
        state.SkipWithError("rows on file differ from what was typed, placed or scored");
}

// The item of 40 entrants in five heats captured with new results each pass and saved (one commit),
// beside the bare program doing the same on a copy of the file.
void BM_Item40LoadPlaceScoreSave(benchmark::State &state)
{
    CaptureSession &s = session();
    const int row = itemRow(kItem40);
    const ItemListRow item = s.items[size_t(row - 1)];
    static sqlite3 *bare = openBareCopy(s.data.meeting().path());
    const Scoring &scoring = scoringOf(folder().path());
    int pass = 0;
    test::FloorRatio ratio(state, 2);
    for (auto _ : state) {
        ++pass;
        bool saved = false;
        int floorRows = 0;
        ratio.run([&] { saved = captureAndSave(s, row, pass); },
                  [&] { floorRows = bareCaptureItem(bare, scoring, item, row, pass, true); });
        checkCaptured(state, saved ? 0 : 1,
                      rowsNotAsTyped(bareDb(), scoring, item, row, pass)
                          + rowsNotAsTyped(bare, scoring, item, row, pass));
        test::checkFloorRows(state, floorRows, 40);
    }
    state.counters["entrants"] = int(s.entrants.size());
}

void BM_ResultSheetWithDetail(benchmark::State &state)
{
    CaptureSession &s = session();
    s.loadItemForCapture(itemRow(kField40));
    FieldAttempts attempts(s);
    static QTemporaryDir out;
    ResultPrintOptions o;
    o.detail = true;
    o.itemCaption = u"bench"_qs;
    o.dataFolder = out.path();
    o.programFolder = folder().path();
    o.printed = QDateTime::currentDateTime();
    docs::PrintControl printer;
    for (auto _ : state)
        if (printItemResult(printer, s, attempts, o))
            state.SkipWithError("attempts not read");
    state.counters["athletes"] = int(s.entrants.size());
    state.counters["pages"] = printer.pageCount();
}

void BM_ResultSheetAttemptsBareRead(benchmark::State &state)
{
    const ItemListRow &item = session().items[itemRow(kField40) - 1];
    int n = 0;
    for (auto _ : state)
        n = bareRows(bareDb(), "SELECT * FROM AtlD31 WHERE Tnom = ? AND Vlak = ? ORDER BY Nommer, Poging",
                     {item.Verw, item.UVlak});
    test::checkFloorRows(state, n, 40 * 6);
    state.counters["rows"] = n;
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

// A meeting `factor` times as large, in a folder removed when the process ends, with a session on it;
// with a stored result in every entry row when `withResults`.
struct ScaledMeeting {
    test::TempProgramFolder folder;
    CaptureSession session;
    sqlite3 *file = nullptr; ///< the session's file through bare SQLite, to check what it stored
    sqlite3 *bare = nullptr; ///< the floor's copy
    ScaledMeeting(int factor, bool withResults)
    {
        {
            auto db = folder.open(u"Kvd00.mdb"_qs);
            test::generateScaledMeeting(*db, factor);
            if (withResults)
                test::addMeetingResults(*db);
        }
        session.open(folder.path());
        sqlite3_open_v2(folder.file(u"Kvd00.mdb"_qs).toUtf8().constData(), &file,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        // The page cache the meeting program keeps, so that the floor's reads at 4x are not the disk's.
        sqlite3_exec(file, "PRAGMA cache_size = -16384", nullptr, nullptr, nullptr);
        bare = openBareCopy(session.data.meeting().path());
    }
    const Scoring &scoring() const { return scoringOf(folder.path()); }
    ~ScaledMeeting()
    {
        sqlite3_close(file);
        sqlite3_close(bare);
    }
};

ScaledMeeting &scaled(int factor, bool withResults = false)
{
    static std::map<std::pair<int, bool>, std::unique_ptr<ScaledMeeting>> made;
    auto &slot = made[{factor, withResults}];
    if (!slot)
        slot = std::make_unique<ScaledMeeting>(factor, withResults);
    return *slot;
}

// The entry rows of each item's round on the session's file, counted with plain SQL, by list row from 0.
std::vector<int> roundRowsOfItems(ScaledMeeting &m)
{
    std::vector<int> rows;
    for (const ItemListRow &item : m.session.items)
        rows.push_back(bareRows(m.file, ("SELECT 1 FROM AtlD37" + roundCondition()).c_str(), {item.Verw, item.UVlak}));
    return rows;
}

// The list row of the item with the most entrants at its round.
int largestItemRow(ScaledMeeting &m)
{
    const std::vector<int> rows = roundRowsOfItems(m);
    return int(std::max_element(rows.begin(), rows.end()) - rows.begin()) + 1;
}

// The generated meeting's largest item loaded, scored, placed and saved (one commit), beside a bare
// program doing the same for it. Goal: under 5 ms, within 2x of the floor.
void BM_LargestItemLoadPlaceScoreSave(benchmark::State &state)
{
    ScaledMeeting &m = scaled(1);
    CaptureSession &s = m.session;
    const int row = largestItemRow(m);
    const int entrants = roundRowsOfItems(m)[size_t(row - 1)];
    const ItemListRow item = s.items[size_t(row - 1)];
    int pass = 0;
    test::FloorRatio ratio(state, 2);
    for (auto _ : state) {
        ++pass;
        bool saved = false;
        int floorRows = 0;
        ratio.run([&] { saved = captureAndSave(s, row, pass); },
                  [&] { floorRows = bareCaptureItem(m.bare, m.scoring(), item, row, pass, true); });
        checkCaptured(state, saved ? 0 : 1,
                      rowsNotAsTyped(m.file, m.scoring(), item, row, pass)
                          + rowsNotAsTyped(m.bare, m.scoring(), item, row, pass));
        test::checkFloorRows(state, floorRows, entrants);
    }
    state.counters["entrants"] = int(s.entrants.size());
}

// Every item of the meeting captured and saved, beside the bare program placing all its rows. First
// arg 0: each item's save commits, as the program saves; 1: all in one write, as the floor of the goal
// does. Second arg: the meeting 1x or 4x as large. Goal: under 0.3 s at 1x; within 2x of the floor item
// by item, 1.25x in one write.
void BM_EveryItemPlacedAndStored(benchmark::State &state)
{
    ScaledMeeting &m = scaled(int(state.range(1)));
    CaptureSession &s = m.session;
    const bool oneWrite = state.range(0) == 1;
    const std::vector<int> roundRows = roundRowsOfItems(m);
    const int given = std::accumulate(roundRows.begin(), roundRows.end(), 0);
    int pass = 0;
    double cpu = 0, floorCpu = 0;
    test::FloorRatio ratio(state, oneWrite ? 1.25 : 2);
    for (auto _ : state) {
        ++pass;
        int refused = 0, floorRows = 0;
        const int programChangesBefore = sqlite3_total_changes(s.data.meeting().handle());
        const int floorChangesBefore = sqlite3_total_changes(m.bare);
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
                    sqlite3_exec(m.bare, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
                for (int row = 1; row <= int(s.items.size()); ++row)
                    floorRows += bareCaptureItem(m.bare, m.scoring(), s.items[size_t(row - 1)], row, pass, !oneWrite);
                if (oneWrite)
                    sqlite3_exec(m.bare, "COMMIT", nullptr, nullptr, nullptr);
                floorCpu += cpuSeconds() - start;
            });
        // Items listed twice (several items of one round) hold the last of them.
        int wrong = 0;
        std::map<std::pair<int, int>, int> lastRow;
        for (int row = 1; row <= int(s.items.size()); ++row)
            lastRow[{s.items[size_t(row - 1)].Verw, s.items[size_t(row - 1)].UVlak}] = row;
        for (const auto &[round, row] : lastRow)
            wrong += rowsNotAsTyped(m.file, m.scoring(), s.items[size_t(row - 1)], row, pass)
                + rowsNotAsTyped(m.bare, m.scoring(), s.items[size_t(row - 1)], row, pass);
        checkCaptured(state, refused, wrong);
        test::checkFloorRows(state, floorRows, given);
        const int programWrote = sqlite3_total_changes(s.data.meeting().handle()) - programChangesBefore;
        const int floorWrote = sqlite3_total_changes(m.bare) - floorChangesBefore;
        if (programWrote != floorWrote)
            state.SkipWithError(
                ("the floor wrote " + std::to_string(floorWrote) + " rows, the program " + std::to_string(programWrote))
                    .c_str());
    }
    state.counters["items"] = double(s.items.size());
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

// Every item loaded and placed as the meeting program does when an official opens it: the stored
// results fill the entry grid and are placed again. Returns the entrants placed.
int loadAndPlaceEveryItem(CaptureSession &s)
{
    int placed = 0;
    for (int row = 1; row <= int(s.items.size()); ++row) {
        s.loadItemForCapture(row);
        s.placeEntrants();
        placed += int(s.entrants.size());
    }
    return placed;
}

// The same through bare SQLite: the athletes are read once (as the session keeps them), then for each item
// its round's rows with the fields the program loads (by the round's index, each as stored), each row's
// athlete found, and the rows with a
// result placed by performance within their heat. Returns the entrants placed.
class BarePlacing {
public:
    explicit BarePlacing(sqlite3 *db)
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, "SELECT SpanNo, Nommer, Naam, Van, Bnom FROM AtlD30", -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            m_athletes[athleteNumber(sqlite3_column_int(st, 0), sqlite3_column_int(st, 1))] =
                std::string(reinterpret_cast<const char *>(sqlite3_column_text(st, 2))) + ' '
                + reinterpret_cast<const char *>(sqlite3_column_text(st, 3));
        sqlite3_finalize(st);
        for (int relay = 0; relay < 2; ++relay)
            sqlite3_prepare_v2(
                db,
                relay
                    ? "SELECT rowid, Nommer, Tnom, Pres, Plek, Tpnt, Pnt, Been, Baan, Uvlak, Rk, Tvw, PB1 FROM AtlD28 "
                      "WHERE Tnom = ? AND Uvlak = ? ORDER BY Been, Pres, Plek, Tnom, rowid"
                    : ("SELECT rowid, Nommer, Tnom, Pres, Plek, Tpnt, Pnt, Been, Baan, Uvlak, Rk, Tvw, PB1, Wind "
                       "FROM AtlD37"
                       + roundCondition() + " ORDER BY Been, Pres, Plek, Tnom, rowid")
                          .c_str(),
                -1, &m_read[relay], nullptr);
    }
    ~BarePlacing()
    {
        for (sqlite3_stmt *st : m_read)
            sqlite3_finalize(st);
    }
    BarePlacing(const BarePlacing &) = delete;
    BarePlacing &operator=(const BarePlacing &) = delete;

    int place(const std::vector<ItemListRow> &items)
    {
        int placed = 0;
        for (const ItemListRow &item : items) {
            sqlite3_stmt *st = m_read[isRelayKind(item.kind()) ? 1 : 0];

            sqlite3_bind_int(st, 1, item.Verw);
            sqlite3_bind_int(st, 2, item.UVlak);
            struct Row {
                int heat;
                double pres;
                std::string text;
                int place = 0;
            };
            std::vector<Row> rows;
            while (sqlite3_step(st) == SQLITE_ROW) {
                touchColumns(st);
                const auto athlete = m_athletes.find(sqlite3_column_int64(st, 1));
                const double pres = sqlite3_column_double(st, 3);
                if (athlete != m_athletes.end() && pres > 0)
                    rows.push_back({sqlite3_column_int(st, 7), pres, athlete->second});
            }
            sqlite3_reset(st);
            std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
                return a.heat != b.heat ? a.heat < b.heat : a.pres < b.pres;
            });
            for (size_t i = 0; i < rows.size(); ++i)
                rows[i].place = i > 0 && rows[i].heat == rows[i - 1].heat ? rows[i - 1].place + 1 : 1;
            benchmark::DoNotOptimize(rows.data());
            placed += int(rows.size());
        }
        return placed;
    }

private:
    std::unordered_map<long long, std::string> m_athletes;
    sqlite3_stmt *m_read[2] = {};
};

// Every item of the meeting with stored results loaded and placed, in the meeting 1x, 2x or 4x as large
// (arg; more teams, athletes, events and items, fields of the same size), beside the bare read and
// placing of the same rows. One size a process: the sizes share no caches. Every item is loaded once
// before the timing, as the file is open all day at a meeting. Also reported: the processor time, the
// least of any pass (the one other programs disturbed least) and the pages of SQLite's cache each item
// takes, which no other program changes.
void BM_EveryItemLoadedAndPlacedAtSize(benchmark::State &state)
{
    ScaledMeeting &m = scaled(int(state.range(0)), true);
    CaptureSession &s = m.session;
    BarePlacing bare(m.file);
    // The rows with a result of every item's round, counted with plain SQL.
    int expected = 0;
    for (const ItemListRow &item : s.items)
        expected += bareRows(m.file,
                             (std::string("SELECT 1 FROM ") + (isRelayKind(eventKind(item.Tipe)) ? "AtlD28" : "AtlD37")
                              + roundCondition() + " AND Pres > 0")
                                 .c_str(),
                             {item.Verw, item.UVlak});
    loadAndPlaceEveryItem(s);
    takePageCounts(s);
    double cpu = 0, least = 1e9;
    int placed = 0, floorPlaced = 0;
    test::FloorRatio ratio(state);
    for (auto _ : state) {
        ratio.run(
            [&] {
                const double start = cpuSeconds();
                placed = loadAndPlaceEveryItem(s);
                const double used = cpuSeconds() - start;
                cpu += used;
                least = std::min(least, used);
            },
            [&] { floorPlaced = bare.place(s.items); });
        if (expected == 0 || placed != expected || floorPlaced != expected)
            state.SkipWithError("the entrants placed differ from the rows with a result");
    }
    const PageCounts pages = takePageCounts(s);
    const double items = double(s.items.size());
    const double perItem = items * double(state.iterations());
    state.counters["items"] = items;
    state.counters["placed"] = placed;
    state.counters["cpu_ms_per_item"] = cpu * 1e3 / perItem;
    state.counters["least_cpu_ms_per_item"] = least * 1e3 / items;
    state.counters["pages_per_item"] = double(pages.hits + pages.reads) / perItem;
    state.counters["page_reads_per_item"] = double(pages.reads) / perItem;
}

// The time per item at 4x and 2x the meeting against 1x, each size run alone in a process of its own
// (BM_EveryItemLoadedAndPlacedAtSize), the sizes taking turns. Goal: within 1.2x from 1x to 4x.
void BM_EveryItemLoadedAndPlacedAtEachSize(benchmark::State &state)
{
    const int sizes[3] = {1, 2, 4};
    double wallPerItem[3] = {}, cpuPerItem[3] = {}, least[3] = {1e9, 1e9, 1e9}, floorRatio[3] = {};
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            QProcess child;
            child.start(QCoreApplication::applicationFilePath(),
                        {u"--benchmark_filter=^BM_EveryItemLoadedAndPlacedAtSize/%1/"_qs.arg(sizes[i]),
                         u"--benchmark_format=json"_qs});
            child.waitForFinished(-1);
            const QJsonArray runs =
                QJsonDocument::fromJson(child.readAllStandardOutput()).object()[u"benchmarks"_qs].toArray();
            const QJsonObject run = runs.isEmpty() ? QJsonObject() : runs[0].toObject();
            if (child.exitCode() != 0 || run.isEmpty() || run.contains(u"error_occurred"_qs)) {
                state.SkipWithError("a size's run failed");
                return;
            }
            const double items = run[u"items"_qs].toDouble();
            wallPerItem[i] += run[u"real_time"_qs].toDouble() / items;
            cpuPerItem[i] += run[u"cpu_ms_per_item"_qs].toDouble();
            least[i] = std::min(least[i], run[u"least_cpu_ms_per_item"_qs].toDouble());
            floorRatio[i] += run[u"ratio"_qs].toDouble();
        }
    }
    const double n = double(state.iterations());
    for (int i = 0; i < 3; ++i) {
        const std::string size = std::to_string(sizes[i]) + "x";
        state.counters["ms_per_item_" + size] = wallPerItem[i] / n;
        state.counters["cpu_ms_per_item_" + size] = cpuPerItem[i] / n;
        state.counters["least_cpu_ms_per_item_" + size] = least[i];
        state.counters["floor_ratio_" + size] = floorRatio[i] / n;
    }
    state.counters["ratio_4x_1x"] = wallPerItem[2] / wallPerItem[0];
    state.counters["cpu_ratio_4x_1x"] = cpuPerItem[2] / cpuPerItem[0];
    state.counters["least_cpu_ratio_4x_1x"] = least[2] / least[0];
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
        teams = computeTeamStandings(meeting, o).size();
    }
    state.counters["teams"] = double(teams);
}

void BM_TeamStandingsBareRead(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state)
        n = bareRows(bareResultsDb(), "SELECT Nommer, Naam, Afkort, Vrgee FROM AtlD20 ORDER BY Naam, Afkort")
            + bareRows(bareResultsDb(), "SELECT Spanno FROM AtlD30")
            + bareRows(bareResultsDb(), "SELECT Nommer, Uvlak, Plek, Pnt, Tpnt, Tvw FROM AtlD37");
    const test::LargeMeeting size = test::generatedSize();
    test::checkFloorRows(state, n, size.teams + size.athletes + size.entries);
    state.counters["rows"] = n;
}

// Goal: under 100 ms for the meeting's 400 items.
void BM_ImprovedRecordsListing(benchmark::State &state)
{
    CaptureSession &s = resultsSession();
    size_t listed = 0;
    for (auto _ : state)
        listed = listImprovedRecords(s, 1).size();
    state.counters["items"] = double(s.items.size());
    state.counters["listed"] = double(listed);
}

void BM_ImprovedRecordsBareRead(benchmark::State &state)
{
    int n = 0;
    for (auto _ : state)
        n = bareRows(bareResultsDb(), "SELECT Tnom, Rek FROM AtlD60 WHERE Verw = 1")
            + bareRows(bareResultsDb(), "SELECT Tnom, Nommer, Pres FROM AtlD37 WHERE Plek = 1 ORDER BY Nommer");
    // Every record is of set 1; addMeetingResults() places every eighth entry row first.
    const test::LargeMeeting size = test::generatedSize();
    test::checkFloorRows(state, n, size.records + size.entries / 8);
    state.counters["rows"] = n;
}

} // namespace

BENCHMARK(BM_MainFormOpens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ItemOpens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Item40LoadPlaceScoreSave)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultSheetWithDetail)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResultSheetAttemptsBareRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargestItemLoadPlaceScoreSave)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EveryItemPlacedAndStored)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 4})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    // Six passes: the first alone writes the items' marks, and a pass slowed by the host counts less.
    ->Iterations(dovrin::test::turns(6));
BENCHMARK(BM_EveryItemLoadedAndPlacedAtSize)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(dovrin::test::turns(5));
BENCHMARK(BM_EveryItemLoadedAndPlacedAtEachSize)->Unit(benchmark::kMillisecond)->Iterations(dovrin::test::turns(3));
BENCHMARK(BM_TeamStandings)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeamStandingsBareRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImprovedRecordsListing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImprovedRecordsBareRead)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication *app = new QApplication(argc, argv); // lives until the process ends
    (void)app;
    return test::runBenchmarks(argc, argv);
}
