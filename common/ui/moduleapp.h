#pragma once

#include "common/core/language.h"

#include <QString>

#include <functional>

class QWidget;

namespace dovrin::ui {

/// What every program knows when its main form is made.
struct ModuleStart {
    QString programFolder; ///< with its closing separator
    Language language = Language::Afrikaans;
    QString owner;
};

/// Starts a program: makes missing data files, reads the hand-over in Opsies, makes the main form
/// and runs the event loop. A missing or unreadable file gives a clear message, then the program ends.
/// `readOptions` false: the program keeps its own language (the launcher).
int runProgram(int argc, char **argv, const QString &name,
               const std::function<QWidget *(const ModuleStart &)> &makeMainForm, bool readOptions = true);

/// The fonts the suite's forms use ("MS Sans Serif" maps to a metric-compatible face).
void applySuiteFont();

} // namespace dovrin::ui
