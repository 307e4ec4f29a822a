#pragma once

#include <QApplication>

namespace dovrin::test {

/// The one QApplication of a form-test executable, made on first use.
inline QApplication &app()
{
    static int argc = 1;
    static char name[] = "dovrin_tests";
    static char *argv[] = {name, nullptr};
    // Never destroyed: input devices made by QTest must not outlive the platform at exit.
    static QApplication *a = new QApplication(argc, argv);
    return *a;
}

} // namespace dovrin::test
