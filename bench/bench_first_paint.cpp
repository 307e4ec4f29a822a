// Each program started on the large meeting beside an empty Qt window of the size of the program's
// window, one after the other, six pairs each: how long after its start each first paints, and how long
// until the program has painted its data (the programme, entries, meeting, reports, utilities and
// points-table programs read and check their files once their window has painted). Reports the medians and the
// program's times over the empty window's, and the same for the processor time, which a busy machine
// disturbs less. Goal: the first paint within 0.1 s of the empty window's; a full-size run past it fails.
// A start counts only when its window painted, showed its data and had the size the empty window was
// given, and when its first frame showed the program's page: as many controls on screen as once its
// data is in (a window that painted an empty shell first and built its page after would show fewer).
#include "common/testing/benchmain.h"
#include "common/testing/fixtures.h"
#include "common/testing/meetingbuilder.h"
#include "common/ui/firstpaint.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

using namespace dovrin;

namespace {

const int kPairs = test::turns(6);
const double kGoalSeconds = 0.1;

QString selfPath() { return QFileInfo(u"/proc/self/exe"_qs).canonicalFilePath(); }

double monotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

/// What a program's line says: when, from its start, and at what processor time, window size and
/// number of controls on screen.
struct Line {
    double wall = -1; ///< seconds from the start; negative when the line never came
    double cpu = 0;
    QSize size;
    int controls = 0;
};

struct Start {
    Line painted, shown;
};

Line lineOf(const QByteArray &out, const char *name, double started)
{
    Line l;
    const qsizetype at = out.indexOf(name);
    const qsizetype end = out.indexOf('\n', at);
    if (at < 0 || end < 0)
        return l;
    const QList<QByteArray> f = out.mid(at, end - at).split(' ');
    if (f.size() != 6)
        return l;
    l.cpu = f[1].toDouble();
    l.wall = f[2].toDouble() - started;
    l.size = QSize(f[3].toInt(), f[4].toInt());
    l.controls = f[5].toInt();
    return l;
}

Start startUntilShown(const QString &program, const QStringList &arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"DOVRIN_REPORT_FIRST_PAINT"_qs, u"1"_qs);
    if (!env.contains(u"DISPLAY"_qs) && !env.contains(u"QT_QPA_PLATFORM"_qs))
        env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    p.setProcessEnvironment(env);
    p.setStandardErrorFile(QProcess::nullDevice());
    const double started = monotonicSeconds();
    p.start(program, arguments);
    Start s;
    QByteArray out;
    while (p.waitForReadyRead(30000)) {
        out += p.readAllStandardOutput();
        s.shown = lineOf(out, "shown ", started);
        if (s.shown.wall >= 0) {
            s.painted = lineOf(out, "painted ", started);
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

// The programs that read their meeting (and check their files) once their window has painted: their data
// shows at a later paint.
bool readsAfterFirstPaint(const char *name)
{
    for (const char *reads : {"ZAV2", "ZAV3", "ZAV4", "ZAV5", "ZAV6", "ZAV7"})
        if (std::strcmp(name, reads) == 0)
            return true;
    return false;
}

void BM_FirstPaint(benchmark::State &state, const char *name)
{
    // The programs find the meeting through DOVRIN_HOME, which the folder sets for them.
    test::largeMeetingFolder();
    const QString program = QFileInfo(selfPath()).absolutePath() + u"/../bin/"_qs + QString::fromLatin1(name);
    // A first start gives the window's size (and fills the file cache as a second start finds it).
    const QSize size = startUntilShown(program, {}).painted.size;
    if (size.isEmpty()) {
        state.SkipWithError("the program's window did not paint");
        return;
    }
    const QStringList emptyWindow{u"--empty-window"_qs, QString::number(size.width()), QString::number(size.height())};
    std::vector<double> empty, painted, shown, emptyCpu, paintedCpu, shownCpu;
    for (auto _ : state) {
        for (int i = 0; i < kPairs; ++i) {
            const Start e = startUntilShown(selfPath(), emptyWindow);
            const Start o = startUntilShown(program, {});
            if (e.painted.wall < 0 || o.painted.wall < 0 || o.shown.wall < o.painted.wall) {
                state.SkipWithError("a window did not paint or did not show its data");
                return;
            }
            // A first paint timed after the meeting's read would be the data's, not the window's.
            if (readsAfterFirstPaint(name) && !(o.shown.wall > o.painted.wall && o.shown.cpu > o.painted.cpu)) {
                state.SkipWithError("the window's first paint was timed with its data, not before it");
                return;
            }
            if (e.painted.size != size || o.painted.size != size) {
                state.SkipWithError("the empty window and the program's differ in size");
                return;
            }
            // The first frame is the program's page, its controls all there, not a shell filled later.
            if (o.painted.controls == 0 || o.painted.controls != o.shown.controls) {
                state.SkipWithError(("the first frame showed " + std::to_string(o.painted.controls)
                                     + " controls, the page with its data " + std::to_string(o.shown.controls))
                                        .c_str());
                return;
            }
            empty.push_back(e.painted.wall);
            painted.push_back(o.painted.wall);
            shown.push_back(o.shown.wall);
            emptyCpu.push_back(e.painted.cpu);
            paintedCpu.push_back(o.painted.cpu);
            shownCpu.push_back(o.shown.cpu);
        }
        state.SetIterationTime(median(shown));
    }
    state.counters["width"] = size.width();
    state.counters["height"] = size.height();
    state.counters["empty_s"] = median(empty);
    state.counters["painted_s"] = median(painted);
    state.counters["shown_s"] = median(shown);
    state.counters["painted_over_empty_s"] = median(painted) - median(empty);
    state.counters["shown_over_empty_s"] = median(shown) - median(empty);
    state.counters["ratio"] = median(shown) / median(empty);
    state.counters["cpu_painted_over_empty_s"] = median(paintedCpu) - median(emptyCpu);
    state.counters["cpu_shown_over_empty_s"] = median(shownCpu) - median(emptyCpu);
    // The smoke run's meeting is a tenth of the size and its one pair says little: it checks the frames.
    if (const double over = median(painted) - median(empty); !test::smokeRun() && over > kGoalSeconds) {
        char why[96];
        std::snprintf(why, sizeof why, "the first paint came %.3f s after the empty window's, past the goal of %g s",
                      over, kGoalSeconds);
        state.SkipWithError(why);
    }
}

int emptyWindow(int argc, char **argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(argc > 3 ? std::atoi(argv[2]) : 640, argc > 3 ? std::atoi(argv[3]) : 480);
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
    return test::runBenchmarks(argc, argv);
}
