// What the programme program does on the generated large meeting (20,000 entry rows, 400
// programme items), each beside the bare SQLite read of the same rows: the main form opening, the
// generator reading the entries and building its item list and schedule, and saving the programme.
#include "programme/domain/analysis.h"
#include "programme/domain/exchange.h"
#include "programme/domain/gateprogramme.h"
#include "programme/domain/generator.h"
#include "programme/domain/programmedata.h"
#include "programme/domain/programmesave.h"
#include "programme/domain/standardprogramme.h"
#include "programme/ui/programmeform.h"
#include "common/db/database.h"
#include "common/db/meetingfile.h"
#include "common/docs/printcontrol.h"
#include "common/testing/bareread.h"
#include "common/testing/benchmain.h"
#include "common/testing/fixtures.h"
#include "common/testing/floorratio.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/widgetapp.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace dovrin;
using namespace dovrin::programme;

namespace {

// Opened on first use and kept for the life of the process. The benchmarks share this one meeting,
// so the record sets that threeSets() adds and the programme that BM_SaveProgramme writes are also
// what later benchmarks read.
ProgrammeData &data()
{
    static ProgrammeData *d = [] {
        auto *p = new ProgrammeData;
        p->openMeetData(test::largeMeetingFolder().path());
        p->loadMeetSettings();
        return p;
    }();
    return *d;
}

/// Reads every row of a statement with bare sqlite3; returns the rows.
long long bareRead(const char *sql)
{
    // The statement goes to the meeting file by its path and not through data(), so none of the
    // domain code is part of the floor.
    const test::BareRead read =
        test::readFile(test::largeMeetingFolder().file(u"Kvd00.mdb"_qs).toUtf8().constData(), {sql});
    // Handing the sum to the benchmark library keeps the compiler from treating the read values as
    // unused.
    benchmark::DoNotOptimize(read.sum);
    return read.rows;
}

// Declared ahead because BM_FormOpens_BareRead needs the three sets before the definition further
// down.
ProgrammeRecords threeSets();

void BM_FormOpens(benchmark::State &state)
{
    // Qt picks its platform plugin when the application object is constructed, so the variable has
    // to be set before test::app() is called.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    test::app();
    // Called once before the loop so that any first-use work on the folder stays out of the
    // timing.
    test::largeMeetingFolder();
    for (auto _ : state) {
        // The form lives for one iteration, so its construction, its showing and its destruction
        // are all timed.
        ProgrammeForm form(ui::ModuleStart{test::largeMeetingFolder().path(), Language::English, u"Bench"_qs});
        form.show();
        // Showing a window leaves work in the event queue. Handling the pending events here brings
        // that work into the same iteration.
        QApplication::processEvents();
    }
}

void BM_FormOpens_BareRead(benchmark::State &state)
{
    // The sets must be in the file before the reads, because the check below counts on three rows
    // in AtlD61.
    threeSets();
    long long rows = 0;
    for (auto _ : state)
        rows = bareRead("SELECT * FROM AtlD40 ORDER BY Draws, Nommer, Sub")
            + bareRead("SELECT * FROM AtlD61 ORDER BY Verw, Naam");
    // The expected count is one row for each programme item plus the three sets: with 400 items,
    // 403 rows.
    test::checkFloorRows(state, rows, test::generatedSize().items + 3);
}

void BM_GeneratorReadsAndSchedules(benchmark::State &state)
{
    for (auto _ : state) {
        // The list is read again in every pass, so scheduling starts from a fresh list and not
        // from one that already has its times.
        ItemList list = readEntryItems(readEntryEvents(data().meeting()), data().catalogue());
        scheduleItems(list, u"08:00"_qs);
        benchmark::DoNotOptimize(list);
    }
}

void BM_GeneratorReadsAndSchedules_BareRead(benchmark::State &state)
{
    long long rows = 0;
    for (auto _ : state)
        rows = bareRead("SELECT * FROM AtlD37 ORDER BY Nommer, Tnom");
    test::checkFloorRows(state, rows, test::generatedSize().entries);
}

// What a short script does for the same save on a copy of the file: the table emptied and every row
// inserted again, in one transaction. Returns the rows inserted.
int bareWriteProgramme(sqlite3 *db, const std::vector<ProgrammeRow> &rows)
{
    int inserted = 0;
    // BEGIN IMMEDIATE takes the write lock at once. The delete and the inserts that follow stay in
    // one transaction until the COMMIT at the end.
    sqlite3_exec(db, "BEGIN IMMEDIATE; DELETE FROM AtlD40", nullptr, nullptr, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO AtlD40 (TabVerw, UFvlak, Nommer, Tyd, Punt, Sub, Invoer, HE, Wind, Draws) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &st, nullptr);
    for (const ProgrammeRow &r : rows) {
        sqlite3_bind_int(st, 1, r.TabVerw);
        sqlite3_bind_int(st, 2, r.UFvlak);
        sqlite3_bind_int(st, 3, r.Nommer);
        // Parameters 1 to 3 are bound above, the five texts take 4 to 8 through this counter, and
        // Wind and Draws take 9 and 10. The order must follow the column list of the INSERT.
        int column = 4;
        for (const QString *text : {&r.Tyd, &r.Punt, &r.Sub, &r.Invoer, &r.HE}) {
            const QByteArray utf8 = text->toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes during the call. The byte array is gone
            // at the end of this pass, before the statement is stepped.
            sqlite3_bind_text(st, column++, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        sqlite3_bind_double(st, 9, r.Wind);
        sqlite3_bind_int(st, 10, r.Draws);
        // Only a row that SQLite reports as done is counted, so a failed insert shows up as a
        // count that is too low.
        inserted += sqlite3_step(st) == SQLITE_DONE ? 1 : 0;
        // A statement must be reset before it can be bound and stepped again. Old bindings survive
        // a reset, but all ten are set anew for each row.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    // A failed commit returns 0 however many rows were stepped, so the caller's row check notices
    // it.
    return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK ? inserted : 0;
}

// The grid checked and saved, beside the bare save of the same rows in the same iterations.
void BM_SaveProgramme(benchmark::State &state)
{
    const ProgrammeRows rows = loadProgrammeGrid(data().meeting(), data().catalogue(), Language::English);
    // The bare save works on its own copy of the meeting, so the two writers never compete for the
    // lock on one file.
    const QString copy = test::largeMeetingFolder().file(u"bench-save.mdb"_qs);
    // QFile::copy does not overwrite an existing file, so a copy left by an earlier run has to go
    // first.
    QFile::remove(copy);
    QFile::copy(test::largeMeetingFolder().file(u"Kvd00.mdb"_qs), copy);
    sqlite3 *bare = nullptr;
    // Without the create flag SQLite opens only a file that exists. The connection is used from
    // this one thread, so it does without SQLite's own mutexes.
    sqlite3_open_v2(copy.toUtf8().constData(), &bare, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    test::FloorRatio ratio(state);
    for (auto _ : state) {
        // Declared outside both lambdas because the bare save writes the rows that the checked
        // save produced; it depends on the first lambda having run.
        ProgrammeSaveCheck check;
        int floorRows = 0;
        ratio.run(
            [&] {
                check = checkProgramme(rows, Language::English);
                writeProgramme(data().meeting(), check.rows);
            },
            [&] { floorRows = bareWriteProgramme(bare, check.rows); });
        // The pass counts only if the check allows saving, the rows are not empty, and the meeting
        // afterwards stores exactly as many rows as were written.
        if (!check.canSave() || check.rows.empty() || storedProgrammeCount(data().meeting()) != int(check.rows.size()))
            state.SkipWithError("the programme was not saved whole");
        // The bare save must have inserted as many rows as the grid holds, so both sides of the
        // ratio did the same amount of work.
        test::checkFloorRows(state, floorRows, int(rows.size()));
    }
    // The connection is closed before the copy is removed, since some platforms refuse to delete
    // an open file.
    sqlite3_close(bare);
    QFile::remove(copy);
    state.counters["rows"] = double(rows.size());
}

// Read once and kept, so callers after the first get the same rows without touching the database.
// Sets added later do not change them.
const std::vector<RecordGridRow> &firstSetRecords()
{
    static const std::vector<RecordGridRow> rows = [] {
        auto catalogue = db::openInFolder(data().programFolder(), u"Kvd11.mdb"_qs);
        // threeSets() adds only the numbers 2 and 3 beside set 1, so the lowest Verw is the same
        // before and after it has run.
        const int verw = data().meeting().scalar(u"SELECT MIN(Verw) FROM AtlD61"_qs).toInt();
        return showRecordSet(data().meeting(), *catalogue, verw, data().settings().MinGrens, data().settings().MaxGrens,
                             data().settings().Datum);
    }();
    return rows;
}

// The athlete count and the entry counts are read from the meeting on every call, while the
// records come from the kept rows. Timing this function therefore covers the entry reads and the
// building of the analysis, not the reading of records.
Analysis readAnalysis(const ProgrammeRows &rows)
{
    const int athletes = data().meeting().scalar(u"SELECT COUNT(*) FROM AtlD30"_qs).toInt();
    return readAnalysisData(rows, firstSetRecords(), readEntryCounts(data().meeting()), athletes, u"Set"_qs);
}

void BM_AnalysisRead(benchmark::State &state)
{
    const ProgrammeRows rows = loadProgrammeGrid(data().meeting(), data().catalogue(), Language::English);
    // The result is ignored: this call only fills the kept rows before the timing starts.
    firstSetRecords();
    for (auto _ : state)
        benchmark::DoNotOptimize(readAnalysis(rows));
    state.counters["rows"] = double(rows.size());
}

// The generated meeting has no relay rows; its records stand in three sets.
long long entryAndRecordRows()
{
    const test::LargeMeeting size = test::generatedSize();
    // With 20,000 entries and, say, 100 records in a set, the expected count is 20,000 + 3 * 100 =
    // 20,300.
    return size.entries + 3 * size.records;
}

void BM_AnalysisRead_BareRead(benchmark::State &state)
{
    // Brings the records up to three sets first, as entryAndRecordRows() expects.
    threeSets();
    long long rows = 0;
    for (auto _ : state)
        rows = bareRead("SELECT * FROM AtlD37") + bareRead("SELECT * FROM AtlD28") + bareRead("SELECT * FROM AtlD60");
    test::checkFloorRows(state, rows, entryAndRecordRows());
}

void BM_AnalysisReport(benchmark::State &state)
{
    // The analysis is made once outside the loop, so only the building and saving of the report is
    // timed.
    const Analysis a = readAnalysis(loadProgrammeGrid(data().meeting(), data().catalogue(), Language::English));
    test::TempProgramFolder out(false);
    docs::PrintControl printer;
    for (auto _ : state)
        printAnalysisReport(printer, a, out.path(), 12, {}, Language::English);
    // The printer is reused in every pass, and the counter reads its page count after the last
    // report.
    state.counters["pages"] = printer.pageCount();
}

void BM_RecordsReport(benchmark::State &state)
{
    RecordsReportFields all;
    // Ticking every box gives the widest table, with all eight optional columns between event and
    // record.
    std::fill(std::begin(all.ticked), std::end(all.ticked), true);
    test::TempProgramFolder out(false);
    docs::PrintControl printer;
    for (auto _ : state)
        printRecordsReport(printer, firstSetRecords(), all, u"Set"_qs, u"S"_qs, out.path(), 12, Language::English);
    state.counters["pages"] = printer.pageCount();
}

/// The records of three active sets: the large meeting's set and two copies of it.
ProgrammeRecords threeSets()
{
    // The static makes the inserts run once in a process, and the count keeps a meeting that
    // already has three sets unchanged. Everything after this block is read again on each call.
    static const bool made = [] {
        db::Database &m = data().meeting();
        if (m.scalar(u"SELECT COUNT(*) FROM AtlD61"_qs).toInt() < 3) {
            for (int verw : {2, 3}) {
                m.exec(u"INSERT INTO AtlD61 (Verw, Naam, Simb, Aktief) VALUES (?, ?, ?, 1)"_qs,
                       {verw, u"Set %1"_qs.arg(verw), u"S%1"_qs.arg(verw)});
                // The records of set 1 are copied under the new number with all other columns the
                // same, so each set adds an equal share of rows.
                m.exec(u"INSERT INTO AtlD60 (Verw, Tnom, Rek, Naam, Van, Span, Jaar, Datum, Plek) "
                       "SELECT ?, Tnom, Rek, Naam, Van, Span, Jaar, Datum, Plek FROM AtlD60 WHERE Verw = 1"_qs,
                       {verw});
            }
        }
        return true;
    }();
    (void)made;
    ProgrammeRecords r;
    loadRecordSetSymbols(data().meeting(), r.sets);
    r.records = readRecords(data().meeting());
    const Catalogue &catalogue = data().catalogue();
    // The lambda holds a reference to the catalogue inside data(). That object is never deleted,
    // so the returned records may outlive this call.
    r.kindOf = [&catalogue](int tnom) { return eventKindOf(catalogue, tnom); };
    return r;
}

void BM_StandardProgrammeAllDataThreeSets(benchmark::State &state)
{
    const ProgrammeRows rows = loadProgrammeGrid(data().meeting(), data().catalogue(), Language::English);
    // The first call does the inserts, if any are needed, before the loop. The calls inside the
    // loop then only read.
    threeSets();
    test::TempProgramFolder out(false);
    docs::PrintControl printer;
    for (auto _ : state) {
        const ProgrammeRecords records = threeSets(); // the reads belong to the document
        StandardProgrammeOptions o;
        o.records = RecordsOption::AllData;
        o.recordDate = RecordDate::Full;
        printStandardProgramme(printer, rows, data().settings(), out.path() + u"Program.doc"_qs, o, records,
                               Language::English);
    }
    state.counters["sets"] = double(threeSets().sets.size());
    state.counters["pages"] = printer.pageCount();
}

void BM_GateProgrammeDrawOrderWithNames(benchmark::State &state)
{
    const ProgrammeRows rows = loadProgrammeGrid(data().meeting(), data().catalogue(), Language::English);
    test::TempProgramFolder out(false);
    docs::PrintControl printer;
    for (auto _ : state) {
        // The gate data is read in every pass, so the time covers the reading as well as the
        // document.
        const GateData gate = readGateData(data().meeting());
        // Only the lookup of event kinds is filled in; the sets and the records stay empty for
        // this document.
        ProgrammeRecords records;
        const Catalogue &catalogue = data().catalogue();
        records.kindOf = [&catalogue](int tnom) { return eventKindOf(catalogue, tnom); };
        GateProgrammeOptions o;
        o.drawOrder = true;
        printGateProgramme(printer, rows, gate, records, o, out.path() + u"Program.doc"_qs, Language::English);
    }
    state.counters["pages"] = printer.pageCount();
}

void BM_ProgrammeDocuments_BareRead(benchmark::State &state)
{
    threeSets();
    long long rows = 0;
    // One floor serves both document benchmarks: entries, relay entries and the records of all
    // three sets. The ordering costs time but does not change the number of rows.
    for (auto _ : state)
        rows = bareRead("SELECT * FROM AtlD37 ORDER BY Nommer, Tnom")
            + bareRead("SELECT * FROM AtlD28 ORDER BY Nommer, Tnom")
            + bareRead("SELECT * FROM AtlD60 ORDER BY Tnom, Verw");
    test::checkFloorRows(state, rows, entryAndRecordRows());
}

// The workbook exchange: the programme and the records of a set into the exchange grid, the
// workbook written, and the workbook read back.
ExchangeRows programmeWithRecords()
{
    ExchangeRows rows = readProgrammeForExport(
        loadProgrammeGrid(data().meeting(), data().catalogue(), Language::English), data().catalogue());
    // The records go into the same grid as the programme, taken from the set with the lowest Verw.
    readRecordsForExport(data().meeting(), data().meeting().scalar(u"SELECT MIN(Verw) FROM AtlD61"_qs).toInt(), rows);
    return rows;
}

void BM_ProgrammeAndRecordsIntoTheGrid(benchmark::State &state)
{
    size_t rows = 0;
    for (auto _ : state)
        rows = programmeWithRecords().size();
    state.counters["rows"] = double(rows);
}

void BM_ExportWorkbook(benchmark::State &state)
{
    // Built before the loop, so the timing holds the workbook writing alone.
    const ExchangeRows rows = programmeWithRecords();
    test::TempProgramFolder out(false);
    const QString path = QDir(out.path()).filePath(u"Program.xlsx"_qs);
    for (auto _ : state)
        benchmark::DoNotOptimize(exportWorkbook(path, rows, true));
}

void BM_ReadWorkbook(benchmark::State &state)
{
    test::TempProgramFolder out(false);
    const QString path = QDir(out.path()).filePath(u"Program.xlsx"_qs);
    // Writes the workbook that the loop reads back; this export is not timed.
    exportWorkbook(path, programmeWithRecords(), true);
    size_t rows = 0;
    for (auto _ : state) {
        WorkbookRead read = readSpreadsheet(path, Language::English);
        // Filling in the event kinds from the catalogue is timed together with the reading.
        fillEventKinds(read.rows, data().catalogue());
        rows = read.rows.size();
    }
    state.counters["rows"] = double(rows);
}

} // namespace

// Benchmarks run in the order of registration. This one calls threeSets(), so in a full run the
// extra sets are already there when BM_FormOpens starts, which does not add them itself.
BENCHMARK(BM_StandardProgrammeAllDataThreeSets)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GateProgrammeDrawOrderWithNames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgrammeDocuments_BareRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisRead_BareRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalysisReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsReport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormOpens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormOpens_BareRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneratorReadsAndSchedules)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GeneratorReadsAndSchedules_BareRead)->Unit(benchmark::kMillisecond);
// With manual time the library uses the time reported for each iteration instead of its own clock,
// so the checks in the loop body need not count.
BENCHMARK(BM_SaveProgramme)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProgrammeAndRecordsIntoTheGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportWorkbook)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadWorkbook)->Unit(benchmark::kMillisecond);
DOVRIN_BENCHMARK_MAIN()
