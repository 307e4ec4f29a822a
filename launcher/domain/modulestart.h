#pragma once

#include "common/core/language.h"
#include "common/db/meetingfile.h"

#include <QString>

#include <functional>

namespace dovrin::launcher {

/// Called on the launcher's thread when a started program has ended.
using ProgramEnded = std::function<void()>;

/// Starts a program file as a new process, with no arguments and without waiting; false when it
/// could not be started. `ended` runs when the program ends while the launcher still runs.
using ProcessStarter =
    std::function<bool(const QString &programPath, const QString &workingFolder, const ProgramEnded &ended)>;

/// The real start: a process of its own, no shell, that outlives the launcher.
bool startWatchedProcess(const QString &programPath, const QString &workingFolder, const ProgramEnded &ended);

/// Opsies.Taal handed to a module: 0 from the Afrikaans form, 3 from the English one.
inline int moduleLanguageCode(Language formLanguage) { return storedLanguage(formLanguage); }
/// Opsies.Taal handed to an other-sport program: 0 from either form.
constexpr int kOtherSportLanguageCode = 0;

enum class StartOutcome {
    Started,
    ProgramMissing, ///< no such program file (removed since the buttons were enabled)
    OptionsNotWritten, ///< Opsies could not be written: nothing was started
    StartFailed, ///< the options were written, the process did not start
};

struct StartResult {
    StartOutcome outcome = StartOutcome::Started;
    QString program; ///< the program file's path
    QString detail; ///< the data layer's text when the options could not be written
};

/// Hands the language and owner over in Opsies, then starts the program named in the list.
/// Each call starts one more process, also of a program that is already running.
StartResult startProgram(const QString &programFolder, const QString &storedName, const db::Options &handOver,
                         const ProcessStarter &starter = startWatchedProcess, const ProgramEnded &ended = {});

} // namespace dovrin::launcher
