#include "modulestart.h"

#include "programlist.h"

#include <QProcess>

namespace dovrin::launcher {

bool startDetachedProcess(const QString &programPath, const QString &workingFolder)
{
    return QProcess::startDetached(programPath, {}, workingFolder);
}

StartResult startProgram(const QString &programFolder, const QString &storedName, const db::Options &handOver,
                         const ProcessStarter &starter)
{
    StartResult result;
    result.program = programFile(programFolder, storedName);
    if (result.program.isEmpty() || !programPresent(programFolder, storedName)) {
        result.outcome = StartOutcome::ProgramMissing;
        if (result.program.isEmpty())
            result.program = storedName;
        return result;
    }
    // The record is written and its file closed before the process exists, so the program reads
    // the values meant for it.
    try {
        db::writeOptions(programFolder, handOver);
    } catch (const db::Error &e) {
        result.outcome = StartOutcome::OptionsNotWritten;
        result.detail = e.detail();
        return result;
    }
    if (!starter(result.program, programFolder))
        result.outcome = StartOutcome::StartFailed;
    return result;
}

} // namespace dovrin::launcher
