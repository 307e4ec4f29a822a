// Each program started on the large meeting beside an empty Qt window, one after the other, six pairs
// each: how long after its start each first paints. Reports the medians and the program's time over
// the empty window's (the goal: within 0.2 s), and the same for the processor time, which a busy
// machine disturbs less. A start counts only when its window painted.
#include "testing/fixtures.h"
#include "testing/meetingbuilder.h"
#include "ui/firstpaint.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace dovrin;

namespace {

constexpr int kPairs = 6;

QString selfPath() { return QFileInfo(u"/proc/self/exe"_qs).canonicalFilePath(); }

struct Start {
    double wall = -1; ///< seconds from the start to the "painted" line; negative when it never painted
    double cpu = 0;   ///< processor seconds the program used until then
};

Start startUntilFirstPaint(const QString &program, const QStringList &arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DOVRIN_REPORT_FIRST_PAINT"_qs, u"1"_qs);
    if (!env.contains(u"DISPLAY"_qs) && !env.contains(u"QT_QPA_PLATFORM"_qs))
        env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    p.setProcessEnvironment(env);
    p.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    p.start(program, arguments);
    Start s;
    QByteArray out;
    while (p.waitForReadyRead(30000)) {
        out += p.readAllStandardOutput();
        const qsizetype at = out.indexOf("painted ");
        if (at >= 0 && out.indexOf('\n', at) > at) {
            s.wall = double(clock.nsecsElapsed()) * 1e-9;
            s.cpu = out.mid(at + 8, out.indexOf('\n', at) - at - 8).toDouble();
            break;
        }
    }
    p.kill();
    p.waitForFinished();
    return s;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return (v[v.size() / 2] + v[(v.size() - 1) / 2]) / 2;
}

void BM_FirstPaint(benchmark::State &state, const char *name)
{
    // The programs find the meeting through DOVRIN_HOME, which the folder sets for them.
    test::largeMeetingFolder();
    const QString program = QFileInfo(selfPath()).absolutePath() + u"/../bin/"_qs + QString::fromLatin1(name);
    std::vector<double> empty, own, emptyCpu, ownCpu;
    for (auto _ : state) {
        for (int i = 0; i < kPairs; ++i) {
            const Start e = startUntilFirstPaint(selfPath(), {u"--empty-window"_qs});
            const Start o = startUntilFirstPaint(program, {});
            if (e.wall < 0 || o.wall < 0) {
                state.SkipWithError("a window did not paint");
                return;
            }
            empty.push_back(e.wall);
            own.push_back(o.wall);
            emptyCpu.push_back(e.cpu);
            ownCpu.push_back(o.cpu);
        }
        state.SetIterationTime(median(own));
    }
    state.counters["empty_s"] = median(empty);
    state.counters["program_s"] = median(own);
    state.counters["over_empty_s"] = median(own) - median(empty);
    state.counters["ratio"] = median(own) / median(empty);
    state.counters["cpu_over_empty_s"] = median(ownCpu) - median(emptyCpu);
}

int emptyWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(640, 480);
    ui::reportFirstPaintWhenAsked(&window);
    window.show();
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--empty-window") == 0)
        return emptyWindow(argc, argv);
    for (const char *name : {"ZAV", "ZAV1", "ZAV2", "ZAV3", "ZAV4", "ZAV5", "ZAV6", "ZAV7", "ZAV8"})
        benchmark::RegisterBenchmark((std::string("BM_FirstPaint/") + name).c_str(), BM_FirstPaint, name)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
