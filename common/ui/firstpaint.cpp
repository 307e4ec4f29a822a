#include "firstpaint.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace dovrin::ui {

namespace {

class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget *window, std::function<void()> then) : QObject(window), m_window(window), m_then(std::move(then))
    {
        // Children paint themselves without the window's own paint event: watch them all.
        qApp->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_fired && watched->isWidgetType()
            && static_cast<QWidget *>(watched)->window() == m_window) {
            m_fired = true;
            qApp->removeEventFilter(this);
            // The paint is flushed to the screen when this event returns; run after that.
            QTimer::singleShot(0, this, [this] {
                const auto then = std::move(m_then);
                deleteLater();
                then();
            });
        }
        return false;
    }

private:
    QWidget *m_window;
    std::function<void()> m_then;
    bool m_fired = false;
};

} // namespace

void afterFirstPaint(QWidget *window, std::function<void()> then)
{
    new FirstPaintWatch(window, std::move(then));
}

void reportFirstPaintWhenAsked(QWidget *window)
{
    if (!qEnvironmentVariableIsSet("DOVRIN_REPORT_FIRST_PAINT"))
        return;
    afterFirstPaint(window, [] {
        std::fputs("painted\n", stdout);
        std::fflush(stdout);
    });
}

} // namespace dovrin::ui
