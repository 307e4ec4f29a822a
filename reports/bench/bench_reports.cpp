// The reports program on a generated meeting of 60 teams, 5,000 athletes, 20,000 entry rows and
// 400 programme items: the main form opening (goal under 0.3 s), one activation's data side
// (every table reloaded, the 60-team and 400-item lists, the repairs) beside a bare SQLite read of
// the same rows (goal within 3x), and the participation analysis.
#include "common/testing/bareread.h"
#include "common/db/fields.h"
#include "common/docs/logo.h"
#include "reports/domain/eventstatistics.h"
#include "reports/domain/mega.h"
#include "reports/domain/participation.h"
#include "reports/domain/programmelist.h"
#include "reports/domain/repairs.h"
#include "reports/domain/reportrun.h"
#include "reports/domain/reprints.h"
#include "reports/domain/catalogue.h"
#include "reports/ui/reportsform.h"
#include "common/testing/benchmain.h"
#include "common/testing/fixtures.h"
#include "common/testing/floorratio.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/widgetapp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <set>

#include <benchmark/benchmark.h>

using namespace dovrin;
using namespace dovrin::reports;

namespace {

using dovrin::test::readFile;

QString folder() { return test::largeMeetingFolder().path(); }
QString resultsFolder();

void BM_OpenMainForm(benchmark::State &state)
{
    test::app();
    ui::ModuleStart start{folder(), Language::Afrikaans, u"Eienaar"_qs};
    for (auto _ : state) {
        ReportsForm form(start, Language::Afrikaans);
        form.activate();
        benchmark::DoNotOptimize(form.megaPage().teams.size());
    }
}
BENCHMARK(BM_OpenMainForm)->Unit(benchmark::kMillisecond);

void BM_ActivationData(benchmark::State &state)
{
    ReportData data;
    MegaPage mega;
    for (auto _ : state) {
        data.loadAll(folder());
        repairMeetingData(data);
        const std::vector<TeamRow> teams = readTeams(data);
        const ProgrammeLists lists = buildProgrammeLists(data, Language::Afrikaans);
        loadMegaPage(mega, data, teams);
        benchmark::DoNotOptimize(lists.entries.size());
    }
}
BENCHMARK(BM_ActivationData)->Unit(benchmark::kMillisecond);

void BM_BareSqliteRead(benchmark::State &state)
{
    const QByteArray meeting = (folder() + u"Kvd00.mdb"_qs).toUtf8();
    const QByteArray catalogue = (folder() + u"Kvd11.mdb"_qs).toUtf8();
    // The generated meeting's rows, a fresh file's settings row and report age group, and the shipped
    // catalogue's rows.
    const test::LargeMeeting size = test::generatedSize();
    const long long given = 2 + size.teams + size.athletes + size.entries + size.items + size.records + 1
        + test::queryRows(folder() + u"Kvd11.mdb"_qs,
                          u"SELECT (SELECT COUNT(*) FROM AtlD10) + (SELECT COUNT(*) FROM AtlD11)"_qs)
              .value(0)
              .toLongLong();
    test::BareRead read;
    for (auto _ : state) {
        read = readFile(meeting.constData(),
                        {"SELECT rowid, * FROM AtlD00", "SELECT rowid, * FROM AtlD14",
                         "SELECT rowid, * FROM AtlD20 ORDER BY Naam COLLATE NOCASE",
                         "SELECT rowid, * FROM AtlD28 ORDER BY Nommer, Tnom",
                         "SELECT rowid, * FROM AtlD30 ORDER BY Span, SM, Van COLLATE NOCASE, Naam COLLATE NOCASE, Oud",
                         "SELECT rowid, * FROM AtlD37 ORDER BY Nommer, Tnom", "SELECT rowid, * FROM AtlD40",
                         "SELECT rowid, * FROM AtlD60", "SELECT rowid, * FROM AtlD61"},
                        SQLITE_OPEN_READWRITE)
            + readFile(catalogue.constData(),
                       {"SELECT rowid, * FROM AtlD10 ORDER BY Oud, SM, Besk", "SELECT rowid, * FROM AtlD11"});
        benchmark::DoNotOptimize(read.sum);
    }
    test::checkFloorRows(state, read.rows, given);
}
BENCHMARK(BM_BareSqliteRead)->Unit(benchmark::kMillisecond);

void BM_ParticipationAnalysis(benchmark::State &state)
{
    ReportData data;
    data.loadAll(folder());
    ReportOptions options = startOptions(Language::Afrikaans);
    for (auto _ : state)
        benchmark::DoNotOptimize(countParticipation(data, options).rows.size());
}
BENCHMARK(BM_ParticipationAnalysis)->Unit(benchmark::kMillisecond);

// The tables the reprints read, straight from SQLite.
void BM_BareReprintRead(benchmark::State &state)
{
    const QByteArray meeting = (resultsFolder() + u"Kvd00.mdb"_qs).toUtf8();
    test::BareRead read;
    for (auto _ : state) {
        read = readFile(meeting.constData(),
                        {"SELECT rowid, * FROM AtlD37 ORDER BY Nommer, Tnom",
                         "SELECT rowid, * FROM AtlD30 ORDER BY Span, SM, Van COLLATE NOCASE, Naam COLLATE NOCASE, Oud",
                         "SELECT rowid, * FROM AtlD20 ORDER BY Naam COLLATE NOCASE", "SELECT rowid, * FROM AtlD40"});
        benchmark::DoNotOptimize(read.sum);
    }
    const test::LargeMeeting size = test::generatedSize();
    test::checkFloorRows(state, read.rows, size.entries + size.athletes + size.teams + size.items);
}
BENCHMARK(BM_BareReprintRead)->Unit(benchmark::kMillisecond);

// The same tables read again through the recordsets, and every item's rows collected and sorted.
void BM_CollectAllItems(benchmark::State &state)
{
    ReportData data;
    data.loadAll(resultsFolder());
    for (auto _ : state) {
        for (db::Recordset *rs : {data.rsEntries(), data.rsAthletes(), data.rsTeams(), data.rsProgramme()})
            rs->requery();
        const ResultIndex index(data);
        size_t rows = 0;
        for (const ProgrammeItem &item : readProgrammeItems(data)) {
            const EventDefRow &d = data.definition(int(db::numberOr(item.Tabverw, -1)));
            std::vector<ResultRow> collected = index.collect(item, d.kind());
            sortResults(collected);
            rows += collected.size();
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_CollectAllItems)->Unit(benchmark::kMillisecond);

// The generated meeting after its results were captured: a copy whose entry rows carry
// performances, places, points and heats.
QString resultsFolder()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString to = dir.path() + u'/';
        QDir from(folder());
        for (const QString &name : from.entryList(QDir::Files))
            QFile::copy(from.filePath(name), to + name);
        sqlite3 *db = nullptr;
        sqlite3_open_v2((to + u"Kvd00.mdb"_qs).toUtf8().constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                        nullptr);
        sqlite3_exec(
            db,
            "UPDATE AtlD37 SET Pres = 10 + (rowid % 50) / 10.0, Plek = 1 + rowid % 8, Tpnt = 800 - rowid % 300, "
            "Been = 1 + rowid % 3, Rk = CASE WHEN rowid % 97 = 0 THEN 'R' ELSE '' END;"
            "UPDATE AtlD28 SET Pres = 50 + rowid % 10, Plek = 1 + rowid % 8, Tpnt = 700 - rowid % 200;",
            nullptr, nullptr, nullptr);
        sqlite3_close(db);
        return to;
    }();
    return path;
}

void runSlot(benchmark::State &state, int slot, void (*generator)(ReportContext &))
{
    ReportData data;
    data.loadAll(resultsFolder());
    ReportSettings settings = data.settings();
    settings.ResFmt = 1;
    data.setSettings(settings);
    ReportOptions options = startOptions(Language::Afrikaans);
    applyActivationValues(options, data.settings(), data.rsTeams()->recordCount(), data.programmeCount());
    options.reprints.rounds = 2;
    options.statistics.ages[0] = true;
    docs::PrintControl printer;
    for (auto _ : state) {
        RunState run;
        run.Slot = slot;
        printer.startDocument();
        ReportContext ctx{data, options, run, printer, Language::Afrikaans, QImage(), {}};
        generator(ctx);
        printer.endDocument();
        state.counters["pages"] = printer.pageCount();
    }
}

/// What the whole run must show of the meeting, counted with plain SQL: the entry rows with a result
/// (individual and relay), each reprinted at least once with its performance, and the names of the teams.
struct MeetingShown {
    int resultRows = 0;
    QStringList teams;
};
MeetingShown meetingShown(const QString &file)
{
    MeetingShown m;
    sqlite3 *db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_stmt *st = nullptr;
    sqlite3_prepare_v2(
        db, "SELECT (SELECT COUNT(*) FROM AtlD37 WHERE Pres > 0) + (SELECT COUNT(*) FROM AtlD28 WHERE Pres > 0)", -1,
        &st, nullptr);
    if (sqlite3_step(st) == SQLITE_ROW)
        m.resultRows = sqlite3_column_int(st, 0);
    sqlite3_finalize(st);
    sqlite3_prepare_v2(db, "SELECT Naam FROM AtlD20", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        m.teams << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return m;
}

/// Table rows of an RTF document: its \row control words.
int tableRows(const QByteArray &rtf)
{
    int rows = 0;
    for (qsizetype at = rtf.indexOf("\\row"); at >= 0; at = rtf.indexOf("\\row", at + 4)) {
        const char next = at + 4 < rtf.size() ? rtf[at + 4] : ' ';
        rows += (next >= 'a' && next <= 'z') ? 0 : 1;
    }
    return rows;
}

/// Table cells of an RTF document that end in a performance as the reports write it, with two decimals
/// ("10.40").
int performanceCells(const QByteArray &rtf)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    int cells = 0;
    for (qsizetype at = rtf.indexOf("\\cell"); at >= 0; at = rtf.indexOf("\\cell", at + 5))
        if (at >= 4 && digit(rtf[at - 4]) && (rtf[at - 3] == '.' || rtf[at - 3] == ',') && digit(rtf[at - 2])
            && digit(rtf[at - 1]))
            ++cells;
    return cells;
}

// Most table rows a page of the run holds (about 37 on average); fewer pages than the result rows
// over this mean rows were left out.
constexpr int kMostRowsAPage = 60;

/// The slots of 1 to 85 that name a generator of the table: those the whole run must lay out.
std::vector<int> slotsWithAGenerator(const GeneratorTable &generators)
{
    std::vector<int> toRun;
    for (int slot = 1; slot <= 85; ++slot)
        if (generators.has(slotRule(slot).generator))
            toRun.push_back(slot);
    return toRun;
}

/// The pages the slots of `toRun` take on the meeting each laid out alone by its generator, in slot order,
/// in a document of its own with the header, each and added up, and the slots that laid out nothing after
/// the header. Each slot gets the event-group block its slot sets; the run-state values the slots set and
/// the printer with its settings go on from slot to slot, as they do in the run (the reprints take 555
/// pages on the printer the slots before them used, 468 on a fresh one). Pages -1 when a slot alone made
/// no document.
struct PagesAlone {
    int pages = 0;
    std::map<int, int> ofSlot; ///< the pages of each slot alone
    std::set<int> showNothing; ///< the slots that laid out nothing after the header
};
PagesAlone pagesOfSlotsAlone(ReportData &data, const ReportOptions &options, const GeneratorTable &generators,
                             const std::vector<int> &toRun)
{
    PagesAlone alone;
    RunState carried;
    docs::PrintControl printer;
    for (int slot : toRun) {
        const SlotRule rule = slotRule(slot);
        carried.ReportSex = rule.reportSex.value_or(carried.ReportSex);
        carried.AgeMode = rule.ageMode.value_or(carried.AgeMode);
        carried.VictorBasis = rule.victorBasis.value_or(carried.VictorBasis);
        carried.MegaReportMode = rule.megaReportMode.value_or(carried.MegaReportMode);
        RunState run = carried;
        run.Slot = slot;
        ReportContext ctx{data, options, run, printer, Language::Afrikaans, docs::suiteLogo(Language::Afrikaans), {}};
        printer.startDocument();
        drawDocumentHeader(ctx);
        const auto itemsOnFile = [&] {
            size_t items = printer.document()->flow.size();
            for (const docs::Page &page : printer.document()->pages)
                items += page.items.size();
            return items;
        };
        const size_t headerItems = itemsOnFile();
        ctx.applyFilter(rule.filterBase);
        (*generators.find(rule.generator))(ctx);
        if (itemsOnFile() == headerItems)
            alone.showNothing.insert(slot);
        printer.endDocument();
        if (printer.pageCount() == 0)
            return {-1, {}, {}};
        alone.pages += printer.pageCount();
        alone.ofSlot[slot] = printer.pageCount();
    }
    return alone;
}

/// Compares the pages each slot added to the run (`runPages`: the document's pages after each listed
/// slot, in slot order) with those it takes alone: the same, but for a slot that lays out nothing alone on
/// the meeting (it takes the header's page), which takes that page or none. A slot without a generator
/// takes none. Empty when all agree, else the first slot that differs.
std::string slotPagesDiffer(std::vector<int> listed, const std::vector<int> &runPages, const PagesAlone &alone)
{
    std::sort(listed.begin(), listed.end());
    for (size_t i = 0; i < listed.size() && i < runPages.size(); ++i) {
        const int slot = listed[i], added = runPages[i] - (i > 0 ? runPages[i - 1] : 0);
        const auto pages = alone.ofSlot.find(slot);
        const int expected = pages == alone.ofSlot.end() ? 0 : pages->second;
        if (pages != alone.ofSlot.end() && alone.showNothing.count(slot) > 0) {
            if (added > expected)
                return "slot " + std::to_string(slot) + " took " + std::to_string(added)
                    + " pages in the run, showing nothing alone";
        } else if (added != expected) {
            return "slot " + std::to_string(slot) + " took " + std::to_string(added) + " pages in the run, not the "
                + std::to_string(expected) + " it takes alone";
        }
    }
    return {};
}

// Every report of the run list (slots 1 to 85, every family) into one Report.doc, as "Druk alles" does.
// Goal: the file under 15 MB; each logo is encoded once per size and its copies are small.
void BM_WholeReportRun(benchmark::State &state)
{
    ReportData data;
    data.loadAll(resultsFolder());
    ReportOptions options = startOptions(Language::Afrikaans);
    applyActivationValues(options, data.settings(), data.rsTeams()->recordCount(), data.programmeCount());
    options.families.fill(true);
    ReportCatalogue catalogue;
    catalogue.reset(Language::Afrikaans);
    for (int slot = 1; slot <= 85; ++slot)
        catalogue.mark(slot);
    const GeneratorTable generators = GeneratorTable::builtIn();
    docs::PrintControl printer;
    RunResult result;
    std::vector<int> runPages; // the document's pages after each listed slot
    for (auto _ : state) {
        RunState run;
        ReportContext ctx{data, options, run, printer, Language::Afrikaans, docs::suiteLogo(Language::Afrikaans), {}};
        RunObserver observer;
        runPages.clear();
        observer.done = [&](int position) { runPages.push_back(printer.pageCount()); };
        result = runSelectedReports(ctx, catalogue, generators, observer);
        if (!result.exported.ok() || !result.failures.empty() || result.ran.empty())
            state.SkipWithError("the run refused, failed a slot or saved no document");
    }
    // Checked against the meeting: every result reprinted, pages enough for them, every team named.
    const MeetingShown shown = meetingShown(resultsFolder() + u"Kvd00.mdb"_qs);
    QFile doc(result.exported.path);
    const QByteArray rtf = doc.open(QIODevice::ReadOnly) ? doc.readAll() : QByteArray();
    const int rows = tableRows(rtf), performances = performanceCells(rtf);
    const QString text = QString::fromLatin1(rtf);
    const auto unnamed =
        std::find_if(shown.teams.begin(), shown.teams.end(), [&](const QString &t) { return !text.contains(t); });
    if (shown.resultRows == 0 || performances < shown.resultRows || rows < shown.resultRows
        || printer.pageCount() < shown.resultRows / kMostRowsAPage)
        state.SkipWithError(("the document shows " + std::to_string(performances) + " performances in "
                             + std::to_string(rows) + " table rows on " + std::to_string(printer.pageCount())
                             + " pages for " + std::to_string(shown.resultRows) + " results")
                                .c_str());
    else if (unnamed != shown.teams.end())
        state.SkipWithError(("the document does not name the team " + unnamed->toStdString()).c_str());
    // Every slot with a generator ran, and the document holds the pages each takes on this meeting alone.
    const std::vector<int> toRun = slotsWithAGenerator(generators);
    const PagesAlone alone = pagesOfSlotsAlone(data, options, generators, toRun);
    if (result.ran != toRun || runPages.size() != result.listed.size())
        state.SkipWithError(
            ("the run laid out " + std::to_string(result.ran.size()) + " slots, not " + std::to_string(toRun.size()))
                .c_str());
    else if (const std::string differs = slotPagesDiffer(result.listed, runPages, alone); !differs.empty())
        state.SkipWithError(differs.c_str());
    state.counters["pages_alone"] = alone.pages;
    state.counters["table_rows"] = rows;
    state.counters["performances"] = performances;
    state.counters["results"] = shown.resultRows;
    state.counters["slots"] = double(result.ran.size());
    state.counters["pages"] = printer.pageCount();
    state.counters["doc_MB"] = double(QFileInfo(result.exported.path).size()) / (1024.0 * 1024.0);
    // The run's folder goes when the bench ends; DOVRIN_KEEP_REPORT_DOC names where to keep the
    // document, for bench/report_doc_floor.py.
    const QString keep = qEnvironmentVariable("DOVRIN_KEEP_REPORT_DOC");
    if (!keep.isEmpty() && !result.exported.path.isEmpty()) {
        QFile::remove(keep);
        if (!QFile::copy(result.exported.path, keep))
            state.SkipWithError("could not copy Report.doc to DOVRIN_KEEP_REPORT_DOC");
    }
}
BENCHMARK(BM_WholeReportRun)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReprintAllItems(benchmark::State &state) { runSlot(state, 19, reprintEventList); }
BENCHMARK(BM_ReprintAllItems)->Unit(benchmark::kMillisecond);
void BM_EventAverages(benchmark::State &state) { runSlot(state, 54, printEventAverages); }
BENCHMARK(BM_EventAverages)->Unit(benchmark::kMillisecond);
void BM_AthletesPerEvent(benchmark::State &state) { runSlot(state, 55, printAthletesPerEvent); }
BENCHMARK(BM_AthletesPerEvent)->Unit(benchmark::kMillisecond);
void BM_TeamsPerEvent(benchmark::State &state) { runSlot(state, 56, printTeamsPerEvent); }
BENCHMARK(BM_TeamsPerEvent)->Unit(benchmark::kMillisecond);

} // namespace

DOVRIN_BENCHMARK_MAIN()
