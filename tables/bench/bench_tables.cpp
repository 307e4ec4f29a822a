// The points-table form with a screen reader's accessibility layer on: opening on the shipped
// catalogue, "Merk Groep" over every row, and refilling the grid. Goals: opening under 0.3 s,
// marking and refilling under 0.5 s each.
#include "tables/ui/mainform.h"
#include "tables/ui/tablepage.h"
#include "common/testing/benchmain.h"
#include "common/testing/fixtures.h"
#include "common/testing/widgetapp.h"
#include "common/ui/grid.h"
#include "tables/ui/cataloguegrid.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>

#include <vector>

#include <benchmark/benchmark.h>

using namespace dovrin;
using namespace dovrin::tables;

namespace {

void startApplication()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    test::app();
    // As with a screen reader attached: every change becomes an accessibility event.
    QAccessible::setActive(true);
}

const test::TempProgramFolder &folder()
{
    static test::TempProgramFolder f; // removed when the process ends
    return f;
}

std::unique_ptr<TablesForm> openForm()
{
    std::unique_ptr<TablesForm> form(
        TablesForm::create(ui::ModuleStart{folder().path(), Language::Afrikaans, u"Bench"_qs}));
    form->show();
    return form;
}

void BM_FormOpens(benchmark::State &state)
{
    startApplication();
    for (auto _ : state) {
        auto form = openForm();
        benchmark::DoNotOptimize(form->tablePage()->grid()->rows());
    }
}

// The boys' and the girls' tables of all ages marked in turn, so that every pass changes the mark of
// every row, as a user choosing another group does.
void BM_MarkGroupOverTheWholeCatalogue(benchmark::State &state)
{
    startApplication();
    auto form = openForm();
    TablePage *page = form->tablePage();
    ui::Grid *grid = page->grid();
    form->findChild<QLineEdit *>(u"txtVan"_qs)->setText(u"0"_qs);
    form->findChild<QLineEdit *>(u"txtTot"_qs)->setText(u"99"_qs);
    QRadioButton *genders[2] = {form->findChild<QRadioButton *>(u"optGes(0)"_qs),
                                form->findChild<QRadioButton *>(u"optGes(1)"_qs)};
    const auto marked = [&] {
        std::vector<int> rows;
        for (int r = 1; r < grid->rows(); ++r)
            if (!grid->textMatrix(r, IcMark).isEmpty())
                rows.push_back(r);
        return rows;
    };
    int pass = 0;
    std::vector<int> before = marked();
    for (auto _ : state) {
        state.PauseTiming();
        genders[pass++ % 2]->setChecked(true);
        state.ResumeTiming();
        page->markGroup();
        state.PauseTiming();
        std::vector<int> now = marked();
        if (now.empty() || now == before)
            state.SkipWithError("the group's marks did not change");
        before = std::move(now);
        state.ResumeTiming();
    }
    state.counters["rows"] = grid->rows() - 1;
    state.counters["marked"] = double(before.size());
}

void BM_RefillTheGrid(benchmark::State &state)
{
    startApplication();
    auto form = openForm();
    TablePage *page = form->tablePage();
    page->grid()->setCurrentDataRow(1);
    for (auto _ : state)
        page->fillTableGrid();
    state.counters["rows"] = page->grid()->rows() - 1;
}

} // namespace

BENCHMARK(BM_FormOpens)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MarkGroupOverTheWholeCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RefillTheGrid)->Unit(benchmark::kMillisecond);
DOVRIN_BENCHMARK_MAIN()
