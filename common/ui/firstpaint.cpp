#include "firstpaint.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <vector>

namespace dovrin::ui {

namespace {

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
        if (event->type() == QEvent::Paint && !m_fired && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window) {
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
            });
        }
        return false;
    }

private:
    QWidget *m_window;
    std::vector<std::function<void()>> m_work;
    bool m_fired = false;
};

} // namespace

void afterFirstPaint(QWidget *window, std::function<void()> then)
{
    FirstPaintWatch::of(window)->add(std::move(then));
}

void reportFirstPaintWhenAsked(QWidget *window)
{
    if (!qEnvironmentVariableIsSet("DOVRIN_REPORT_FIRST_PAINT"))
        return;
    afterFirstPaint(window, [] {
        // The processor time too: on a busy machine it varies less than the wall time.
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        std::printf("painted %.4f\n", double(cpu.tv_sec) + double(cpu.tv_nsec) * 1e-9);
        std::fflush(stdout);
    });
}

} // namespace dovrin::ui
