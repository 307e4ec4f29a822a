// "Vertoon" with every shipped points table marked: building the document and writing Tabel.doc.
// The size of the file is reported as the counter doc_MB (goal: under 20 MB).
#include "common/db/initialiser.h"
#include "tables/domain/pointstable.h"
#include "tables/domain/tabledocuments.h"
#include "tables/domain/tablerows.h"
#include "common/testing/benchmain.h"
#include "common/testing/fixtures.h"

#include "common/core/paths.h"
#include "common/docs/printcontrol.h"

#include <benchmark/benchmark.h>

#include <algorithm>

#include <QFile>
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
    int n = 0;
    // A smoke run writes every tenth.
    for (const tables::PointsTableRow &row : tables::loadTableRows(*events, *own))
        if (!test::smokeRun() || n++ % 10 == 0)
            rows.push_back(tables::tableRowValues(row, Language::Afrikaans));
    return rows;
}

void BM_EveryTableDocument(benchmark::State &state)
{
    const std::vector<tables::TableRowValues> rows = everyShippedTable();
    // A row with its curve set has a table, one to a page.
    const auto withTable =
        std::count_if(rows.begin(), rows.end(), [](const tables::TableRowValues &r) { return r.crv != 0; });
    QTemporaryDir dir;
    const QString file = dir.filePath(u"Tabel.doc"_qs);
    docs::PrintControl printer;
    for (auto _ : state) {
        QFile::remove(file);
        tables::printMarkedTables(printer, file, Language::Afrikaans, rows, u"1400m"_qs);
    }
    const qint64 bytes = QFileInfo(file).size();
    state.counters["tables"] = double(withTable);
    state.counters["pages"] = double(printer.pageCount());
    state.counters["doc_MB"] = double(bytes) / (1024.0 * 1024.0);
    if (withTable == 0 || printer.pageCount() != withTable)
        state.SkipWithError("the document does not hold one page for each marked table");
    // A table's page takes some 8 kB of the file: much less means the file was cut short.
    else if (!printer.document()->exported.ok() || bytes < withTable * 4000)
        state.SkipWithError("Tabel.doc was not written whole");
}

} // namespace

BENCHMARK(BM_EveryTableDocument)->Unit(benchmark::kMillisecond)->Iterations(1);

DOVRIN_BENCHMARK_MAIN()
