// "Vertoon" with every shipped points table marked: building the document and writing Tabel.doc.
// The size of the file is reported as the counter doc_MB (goal: under 20 MB).
#include "db/initialiser.h"
#include "pointstable.h"
#include "tabledocuments.h"
#include "tablerows.h"
#include "testing/fixtures.h"

#include "core/paths.h"
#include "docs/printcontrol.h"

#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

using namespace dovrin;

namespace {

std::vector<tables::TableRowValues> everyShippedTable()
{
    test::TempProgramFolder folder;
    auto events = folder.open(u"Kvd11.mdb"_qs);
    auto own = folder.open(u"Kvd06.mdb"_qs);
    std::vector<tables::TableRowValues> rows;
    for (const tables::PointsTableRow &row : tables::loadTableRows(*events, *own))
        rows.push_back(tables::tableRowValues(row, Language::Afrikaans));
    return rows;
}

void BM_EveryTableDocument(benchmark::State &state)
{
    const std::vector<tables::TableRowValues> rows = everyShippedTable();
    QTemporaryDir dir;
    const QString file = dir.filePath(u"Tabel.doc"_qs);
    docs::PrintControl vsp;
    for (auto _ : state)
        tables::printMarkedTables(vsp, file, Language::Afrikaans, rows, u"1400m"_qs);
    state.counters["tables"] = double(rows.size());
    state.counters["pages"] = double(vsp.pageCount());
    state.counters["doc_MB"] = double(QFileInfo(file).size()) / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(BM_EveryTableDocument)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
