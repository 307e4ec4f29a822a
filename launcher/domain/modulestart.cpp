#include "launcher/domain/modulestart.h"

#include "launcher/domain/programlist.h"

#include <QProcess>

namespace dovrin::launcher {

bool startWatchedProcess(const QString &programPath, const QString &workingFolder, const ProgramEnded &ended)
{
    // Never parented and never deleted while the program runs: deleting a QProcess ends its program,
    // and a module keeps running when the launcher ends. No pipes either, which would break then.
    auto *process = new QProcess;
    process->setProgram(programPath);
    process->setWorkingDirectory(workingFolder);
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, ended] {
        process->deleteLater();
        if (ended)
            ended();
    });
    process->start();
    if (!process->waitForStarted()) {
        delete process;
        return false;
    }
    return true;
}

StartResult startProgram(const QString &programFolder, const QString &storedName, const db::Options &handOver,
                         const ProcessStarter &starter, const ProgramEnded &ended)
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
    if (!starter(result.program, programFolder, ended))
        result.outcome = StartOutcome::StartFailed;
    return result;
}

} // namespace dovrin::launcher
