#pragma once

#include <QGuiApplication>

namespace dovrin::ui {

/// The wait cursor while a scope runs (a write waiting on a busy file, a long fill).
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace dovrin::ui
