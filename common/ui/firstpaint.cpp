#include "common/ui/firstpaint.h"

#include "common/ui/formkeys.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <vector>

namespace dovrin::ui {

namespace {

/// The window's own helper of that class (these helpers have no meta-object of their own).
template <class T> T *helperOf(QWidget *window)
{
    for (QObject *child : window->children())
        if (auto *helper = dynamic_cast<T *>(child))
            return helper;
    return nullptr;
}

bool paintsIn(QObject *watched, QWidget *window)
{
    return watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == window;
}

bool workWaitsForFirstPaint(QWidget *window);

// Prints when a window's first paint ended, and when its next paint after the work waiting for the
// first one ended: an event posted at the paint's start comes once the frame is on screen, before the
// work that paint let go (posted at a lower priority), whichever was registered first.
class PaintReport : public QObject {
public:
    explicit PaintReport(QWidget *window) : QObject(window), m_window(window) { qApp->installEventFilter(this); }

    // The work waiting for the first paint has run: its data shows at the next paint.
    void workDone()
    {
        if (m_stage != Stage::WaitingForWork)
            return;
        m_stage = Stage::WaitingForShown;
        m_window->update();
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((m_stage == Stage::WaitingForPaint || m_stage == Stage::WaitingForShown) && event->type() == QEvent::Paint
            && paintsIn(watched, m_window)) {
            if (m_stage == Stage::WaitingForPaint)
                m_workWaits = workWaitsForFirstPaint(m_window);
            m_stage = m_stage == Stage::WaitingForPaint ? Stage::Painting : Stage::PaintingShown;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::HighEventPriority);
        } else if (watched == this && event->type() == QEvent::User) {
            const QByteArray line = taken();
            if (m_stage == Stage::Painting)
                std::printf("painted %s", line.constData());
            if (m_stage == Stage::PaintingShown || !m_workWaits)
                std::printf("shown %s", line.constData());
            std::fflush(stdout);
            if (m_stage == Stage::Painting && m_workWaits) {
                m_stage = Stage::WaitingForWork;
            } else {
                m_stage = Stage::Done;
                qApp->removeEventFilter(this);
            }
            return true;
        }
        return false;
    }

private:
    enum class Stage { WaitingForPaint, Painting, WaitingForWork, WaitingForShown, PaintingShown, Done };

    QByteArray taken() const
    {
        timespec cpu{}, now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        clock_gettime(CLOCK_MONOTONIC, &now);
        char line[112];
        std::snprintf(line, sizeof line, "%.4f %.6f %d %d %d\n", double(cpu.tv_sec) + double(cpu.tv_nsec) * 1e-9,
                      double(now.tv_sec) + double(now.tv_nsec) * 1e-9, m_window->width(), m_window->height(),
                      controlsOnScreen(m_window));
        return line;
    }

    QWidget *m_window;
    bool m_workWaits = false; ///< work waited for the window's first paint
    Stage m_stage = Stage::WaitingForPaint;
};

// One watch a window, its work run in the order it was asked for.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(QWidget *window) : QObject(window), m_window(window)
    {
        // Children paint themselves without the window's own paint event: watch them all.
        qApp->installEventFilter(this);
    }

    static FirstPaintWatch *of(QWidget *window)
    {
        for (QObject *child : window->children())
            if (auto *watch = dynamic_cast<FirstPaintWatch *>(child); watch && !watch->m_fired)
                return watch;
        return new FirstPaintWatch(window);
    }

    void add(std::function<void()> then) { m_work.push_back(std::move(then)); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_fired && paintsIn(watched, m_window)) {
            m_fired = true;
            qApp->removeEventFilter(this);
            // The paint is flushed to the screen when this event returns; run after that.
            QTimer::singleShot(0, this, [this] {
                const auto work = std::move(m_work);
                QPointer<QWidget> window = m_window;
                delete this;
                for (const auto &then : work)
                    if (window)
                        then();
                // Pages kept off until this work was done were not there for the start focus.
                if (window)
                    startOnFirstInputOnceLoaded(window);
                if (window)
                    if (auto *report = helperOf<PaintReport>(window))
                        report->workDone();
            });
        }
        return false;
    }

private:
    QWidget *m_window;
    std::vector<std::function<void()>> m_work;
    bool m_fired = false;
};

bool workWaitsForFirstPaint(QWidget *window) { return helperOf<FirstPaintWatch>(window) != nullptr; }

} // namespace

int controlsOnScreen(const QWidget *window)
{
    int controls = 0;
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        // Scroll bars come and go with the rows a list holds.
        if (qobject_cast<const QScrollBar *>(w) || w->objectName().startsWith(u"qt_scrollarea_"))
            continue;
        controls += w->isVisible();
    }
    return controls;
}

void afterFirstPaint(QWidget *window, std::function<void()> then) { FirstPaintWatch::of(window)->add(std::move(then)); }

void reportFirstPaintWhenAsked(QWidget *window)
{
    if (!qEnvironmentVariableIsSet("DOVRIN_REPORT_FIRST_PAINT"))
        return;
    // Without work waiting for the first paint, the window's data shows at its first paint. A form may
    // ask for its work only once shown, after this: which it is is known at the first paint.
    new PaintReport(window);
}

} // namespace dovrin::ui
