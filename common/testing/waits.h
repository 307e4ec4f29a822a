#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QtCore/qtestsupport_core.h>

#include <functional>

namespace dovrin::test {

/// Waits, at most `timeoutMs`, until the work already queued on the event loop has run (what a form
/// defers with a zero-time timer, a posted call): afterwards, what it deferred has happened, and
/// what has not happened was never asked for. Work that the queued work queues in turn may still wait.
inline bool queuedWorkDone(int timeoutMs = 5000)
{
    QObject marker;
    bool reached = false;
    QTimer::singleShot(0, &marker, [&reached] { reached = true; });
    return QTest::qWaitFor([&reached] { return reached; }, timeoutMs);
}

/// Whether a form asked the program to end (its Exit button, or its main window closed): the
/// request stays for the whole process, and every later dialog's loop would return at once.
inline bool programEndAsked()
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(0); });
    return loop.exec() == -1;
}

/// Takes back an end of the program asked for inside a test, so later dialogs run again; the
/// application's own loop clears the request when it starts and when it ends.
inline void resumeProgram()
{
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

/// While alive, a test may end the program; on leaving it the end is taken back, whatever failed.
class ProgramEndCatcher {
public:
    ProgramEndCatcher() = default;
    ~ProgramEndCatcher()
    {
        if (programEndAsked())
            resumeProgram();
    }
    ProgramEndCatcher(const ProgramEndCatcher &) = delete;
    ProgramEndCatcher &operator=(const ProgramEndCatcher &) = delete;
};

/// While alive, runs `act` once on the first modal dialog of type D that opens, however long it
/// takes to open; a dialog that never opens leaves nothing behind to answer a later test's.
template <class D> class WhenModalOpens {
public:
    explicit WhenModalOpens(std::function<void(D *)> act) : m_act(std::move(act))
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<D *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            m_timer.stop();
            m_act(dialog);
        });
        m_timer.start();
    }
    WhenModalOpens(const WhenModalOpens &) = delete;
    WhenModalOpens &operator=(const WhenModalOpens &) = delete;

private:
    std::function<void(D *)> m_act;
    QTimer m_timer;
};

} // namespace dovrin::test
