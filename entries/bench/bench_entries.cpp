// What the entries program does at a click, on a generated meeting of 60 teams, 5,000 athletes
// and 20,000 entry rows with the shipped event catalogue: listing a team, filling the entry grids,
// saving an athlete, the handicap pass over every entry row, and the whole form opening and choosing a team.
#include "entries/bench/benchdata.h"
#include "entries/domain/athletes.h"
#include "entries/domain/entrylines.h"
#include "entries/domain/eventtext.h"
#include "entries/domain/handicap.h"
#include "entries/ui/entriesform.h"
#include "common/testing/benchmain.h"
#include "common/testing/fixtures.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/widgetapp.h"
#include "common/ui/grid.h"

#include <QApplication>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace dovrin;
using namespace dovrin::entries;

namespace {

void BM_ListTeamAthletes(benchmark::State &state)
{
    // DoNotOptimize keeps the compiler from dropping a result that nothing else reads. The
    // returned list is also destroyed inside the iteration, so freeing it counts towards the time.
    for (auto _ : state)
        benchmark::DoNotOptimize(loadTeamAthletes(data().meeting(), 13));
}

void BM_FillEntryGrids(benchmark::State &state)
{
    // Loaded before the loop, so finding the athlete is not timed. front() needs team 13 to have
    // at least one athlete.
    const Athlete a = loadTeamAthletes(data().meeting(), 13).front();
    for (auto _ : state) {
        // Both line lists are built anew in each iteration because applyStoredRows works on the
        // list it is given, and a reused list would start out already filled.
        auto lines =
            eligibleLines(data(), EntryGridKind::Athlete, {a.SM, entryAgeGroup(a.age()), false}, Language::English);
        applyStoredRows(lines, entryRowsOf(data().meeting(), EntryTable::Athletes, a.number()), EntryGridKind::Athlete,
                        Language::English);
        auto relays = eligibleLines(data(), EntryGridKind::Relay, {}, Language::English);
        applyStoredRows(relays, entryRowsOf(data().meeting(), EntryTable::Relays, 13), EntryGridKind::Relay,
                        Language::English);
        benchmark::DoNotOptimize(lines);
        benchmark::DoNotOptimize(relays);
    }
}

void BM_SaveAthlete(benchmark::State &state)
{
    const Athlete a = loadTeamAthletes(data().meeting(), 13).front();
    auto lines =
        eligibleLines(data(), EntryGridKind::Athlete, {a.SM, entryAgeGroup(a.age()), false}, Language::English);
    applyStoredRows(lines, entryRowsOf(data().meeting(), EntryTable::Athletes, a.number()), EntryGridKind::Athlete,
                    Language::English);
    // lines outlives the iterations, so each toggle acts on the state left by the one before and
    // the save is not handed the same entries twice running.
    for (auto _ : state) {
        toggleLine(lines.front());
        if (saveAthlete(data().meeting(), {athleteCells(a, Language::English)}, &lines, Language::English).status
            != SavedAthlete::Status::Saved)
            state.SkipWithError("the save was refused");
    }
}

void BM_SetHandicapByTeamSize(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(setHandicapByTeamSize(data().meeting()));
}

void ensureApplication()
{
    // Qt picks its platform plugin when the application object is constructed, so this must be set
    // before test::app().
    qputenv("QT_QPA_PLATFORM", "offscreen");
    test::app();
    // Called here so that any work the first call does stays outside the timed loops.
    test::largeMeetingFolder();
}

// Goal: under 0.3 s from nothing to the main form shown with the first team's athletes and entries.
void BM_MainFormOpens(benchmark::State &state)
{
    ensureApplication();
    for (auto _ : state) {
        // The form lives for one iteration, so its destruction is timed along with its opening.
        EntriesForm form(ui::ModuleStart{test::largeMeetingFolder().path(), Language::Afrikaans, u"Bench"_qs});
        form.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(form.currentTeam());
    }
}

void BM_FormChoosesATeam(benchmark::State &state)
{
    ensureApplication();
    EntriesForm form(ui::ModuleStart{test::largeMeetingFolder().path(), Language::English, u"Bench"_qs});
    form.show();
    auto *teams = form.findChild<ui::Grid *>(u"flxSpan0"_qs);
    int row = 1;
    for (auto _ : state) {
        // Steps through rows 1 to rows() - 1 and wraps. With rows() at 61, row goes 2, 3, up to
        // 60, then 60 % 60 + 1 = 1. A grid with rows() at 1 would divide by zero.
        row = row % (teams->rows() - 1) + 1;
        QTableWidgetItem *it = teams->item(row - 1, 0);
        // visualItemRect is in viewport coordinates, so a row scrolled out of view would put the
        // click outside the visible area.
        teams->scrollToItem(it);
        QTest::mouseClick(teams->viewport(), Qt::LeftButton, {}, teams->visualItemRect(it).center());
    }
}

} // namespace

BENCHMARK(BM_ListTeamAthletes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillEntryGrids)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveAthlete)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetHandicapByTeamSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainFormOpens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FormChoosesATeam)->Unit(benchmark::kMillisecond);
DOVRIN_BENCHMARK_MAIN()
