// The workbook reader against a runaway workbook: 1,000,000 rows of three cells, as a
// pasted or generated sheet can be. Goal: refused as too large within a moment, the process's peak
// memory a few times the file's size at most (the sheet is read as a stream and stopped at the
// limits, never held whole).
#include "sheets/reader.h"
#include "sheets/writer.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

using namespace dovrin;

namespace {

long peakKilobytes()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

/// A workbook whose first sheet holds `rows` rows of a number, a text and a time.
QString runawayWorkbook(const QString &folder, int rows)
{
    const QString path = folder + u"/groot.xlsx"_qs;
    {
        sheets::Writer w(path);
        w.setText(1, 1, u"Naam"_qs);
        w.save();
    }
    QByteArray xml = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
    xml.reserve(qsizetype(rows) * 90);
    for (int r = 1; r <= rows; ++r)
        xml += "<row r=\"" + QByteArray::number(r) + "\"><c><v>" + QByteArray::number(r) +
               "</v></c><c t=\"inlineStr\"><is><t>Atleet</t></is></c><c><v>0.0007</v></c></row>";
    xml += "</sheetData></worksheet>";
    int code = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), 0, &code);
    auto *copy = static_cast<char *>(malloc(size_t(xml.size())));
    memcpy(copy, xml.constData(), size_t(xml.size()));
    zip_file_add(z, "xl/worksheets/sheet1.xml", zip_source_buffer(z, copy, zip_uint64_t(xml.size()), 1), ZIP_FL_OVERWRITE);
    zip_close(z);
    return path;
}

/// Made in a child process, so that making it leaves no mark on this process's peak memory.
QString madeApart(const QString &folder, int rows)
{
    if (const pid_t child = fork(); child == 0) {
        runawayWorkbook(folder, rows);
        _exit(0);
    } else {
        int status = 0;
        waitpid(child, &status, 0);
    }
    return folder + u"/groot.xlsx"_qs;
}

void BM_RefuseMillionRowWorkbook(benchmark::State &state)
{
    static QTemporaryDir dir;
    static const QString path = madeApart(dir.path(), 1'000'000);
    const long before = peakKilobytes();
    for (auto _ : state) {
        sheets::Reader r;
        const bool opened = r.open(path);
        if (opened || r.errorCode() != sheets::Reader::Error::TooLarge)
            state.SkipWithError("the runaway workbook was not refused as too large");
        benchmark::DoNotOptimize(opened);
    }
    state.counters["file_MB"] = double(QFile(path).size()) / 1e6;
    state.counters["peak_growth_MB"] = double(peakKilobytes() - before) / 1e3;
}

} // namespace

BENCHMARK(BM_RefuseMillionRowWorkbook)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
