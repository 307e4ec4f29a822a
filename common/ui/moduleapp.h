#pragma once

#include "common/core/language.h"

#include <QApplication>
#include <QString>

#include <functional>

class QWidget;

namespace dovrin::db {
class Error;
}

namespace dovrin::ui {

/// The application of every program, with its last guard: a read or write that fails where no step
/// caught it (a page of the file damaged after the open, a disk gone) is told to the official in the
/// language of the form on show, naming the file and table, instead of ending in an abort, and the
/// program goes on. A write that failed was rolled back whole, and the message says that nothing was saved.
class ModuleApplication : public QApplication {
public:
    /// `language` speaks until a form is on show.
    ModuleApplication(int &argc, char **argv, Language language);
    void setLanguage(Language language) { m_language = language; }
    bool notify(QObject *receiver, QEvent *event) override;

private:
    void tell(const db::Error &e);
    Language m_language;
    bool m_telling = false;
};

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
