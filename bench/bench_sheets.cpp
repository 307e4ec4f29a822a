// The workbook reader against runaway workbooks, each refused as too large: 1,000,000 rows of three
// cells, as a pasted or generated sheet can be; one cell of 250 MB of text; 2,000,000 elements nested
// in one cell; many long inline strings. Goal: each refused within a second, the reader's peak memory
// under 64 MB more than at rest (the sheet is read as a stream and stopped at the limits, never held
// whole). The floor inflates the same sheet part with libzip and parses nothing.
#include "common/sheets/reader.h"
#include "common/sheets/writer.h"
#include "common/testing/benchmain.h"
#include "common/testing/floorratio.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <functional>

using namespace dovrin;

namespace {

long peakKilobytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

const char *const SheetPart = "xl/worksheets/sheet1.xml";

/// A workbook whose first sheet is what `write` adds to an XML buffer, between the sheet's own tags.
QString workbookOf(const QString &path, const std::function<void(QByteArray &)> &write)
{
    {
        sheets::Writer w(path);
        w.setText(1, 1, u"Naam"_qs);
        w.save();
    }
    QByteArray xml = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    write(xml);
    xml += "</sheetData></worksheet>";
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), 0, &code);
    auto *copy = static_cast<char *>(malloc(size_t(xml.size())));
    memcpy(copy, xml.constData(), size_t(xml.size()));
    zip_file_add(z, SheetPart, zip_source_buffer(z, copy, zip_uint64_t(xml.size()), 1), ZIP_FL_OVERWRITE);
    zip_close(z);
    return path;
}

struct Runaway {
    const char *name;
    std::function<void(QByteArray &)> write;
};

const Runaway Runaways[] = {
    {"million_rows",
     [](QByteArray &xml) {
         // A smoke run's rows are still over the sheet's limit of text.
         const int rows = test::smokeRun() ? 750'000 : 1'000'000;
         xml.reserve(90'000'000);
         for (int r = 1; r <= rows; ++r)
             xml += "<row r=\"" + QByteArray::number(r) + "\"><c><v>" + QByteArray::number(r)
                 + "</v></c><c t=\"inlineStr\"><is><t>Atleet</t></is></c><c><v>0.0007</v></c></row>";
     }},
    {"one_cell_of_250MB",
     [](QByteArray &xml) {
         xml += "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>";
         // A smoke run's cell is still far over every limit.
         xml += QByteArray(test::smokeRun() ? 16'000'000 : 250'000'000, 'A');
         xml += "</t></is></c></row>";
     }},
    {"two_million_nested",
     [](QByteArray &xml) {
         xml += "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is>";
         xml += QByteArray("<r>").repeated(2'000'000);
         xml += QByteArray("</r>").repeated(2'000'000);
         xml += "</is></c></row>";
     }},
    {"many_long_inline_strings",
     [](QByteArray &xml) {
         const QByteArray text = QByteArray("Hoërskool Sentraal ").repeated(50);
         for (int r = 1; r <= 200'000; ++r)
             xml +=
                 "<row r=\"" + QByteArray::number(r) + "\"><c t=\"inlineStr\"><is><t>" + text + "</t></is></c></row>";
     }},
};

/// Made in a child process, so that making it leaves no mark on this process's memory.
QString madeApart(const QString &path, const Runaway &runaway)
{
    if (const pid_t child = fork(); child == 0) {
        workbookOf(path, runaway.write);
        _exit(0);
    } else {
        int status = 0;
        waitpid(child, &status, 0);
    }
    return path;
}

/// The growth of peak memory while one reader refuses the file, measured in a child process so that
/// no earlier case's peak hides it; -1 when the file was not refused as too large.
double refusalGrowthMB(const QString &path)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return -1;
    if (const pid_t child = fork(); child == 0) {
        close(pipeEnds[0]);
        const long before = peakKilobytes();
        sheets::Reader r;
        const bool refused = !r.open(path) && sheets::Reader::isOverLimit(r.errorCode());
        const long growth = refused ? peakKilobytes() - before : -1000;
        [[maybe_unused]] const auto written = write(pipeEnds[1], &growth, sizeof growth);
        _exit(0);
    } else {
        close(pipeEnds[1]);
        long growth = -1000;
        [[maybe_unused]] const auto read = ::read(pipeEnds[0], &growth, sizeof growth);
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        return double(growth) / 1e3;
    }
}

/// The floor: the sheet part inflated whole, a block at a time, and nothing parsed.
qint64 inflateSheet(const QString &path)
{
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    zip_file_t *f = zip_fopen(z, SheetPart, 0);
    static char buffer[65536];
    qint64 total = 0;
    for (zip_int64_t n; (n = zip_fread(f, buffer, sizeof buffer)) > 0;)
        total += n;
    zip_fclose(f);
    zip_discard(z);
    return total;
}

void BM_RefuseRunawayWorkbook(benchmark::State &state)
{
    static QTemporaryDir dir;
    const Runaway &runaway = Runaways[state.range(0)];
    state.SetLabel(runaway.name);
    const QString path = madeApart(dir.filePath(QString::fromLatin1(runaway.name) + u".xlsx"_qs), runaway);
    const double growth = refusalGrowthMB(path);
    if (growth < 0) {
        state.SkipWithError("the runaway workbook was not refused as too large");
        return;
    }
    {
        test::FloorRatio timed(state);
        for (auto _ : state) {
            bool refused = false;
            timed.run(
                [&] {
                    sheets::Reader r;
                    refused = !r.open(path) && sheets::Reader::isOverLimit(r.errorCode());
                },
                [&] { benchmark::DoNotOptimize(inflateSheet(path)); });
            if (!refused)
                state.SkipWithError("the runaway workbook was not refused as too large");
        }
    }
    state.counters["file_MB"] = double(QFile(path).size()) / 1e6;
    state.counters["peak_growth_MB"] = growth;
}

} // namespace

BENCHMARK(BM_RefuseRunawayWorkbook)
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(dovrin::test::turns(3));
DOVRIN_BENCHMARK_MAIN()
