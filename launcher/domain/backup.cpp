#include "backup.h"

#include "core/paths.h"
#include "datasets.h"
#include "db/meetingfile.h"
#include "filecopy.h"

#include <QFileInfo>

namespace dovrin::launcher {

BackupTarget backupTarget(const QString &programFolder, const QString &folder, const QString &name)
{
    BackupTarget t;
    const QString trimmed = name.trimmed();
    if (!isSafeFileName(trimmed)) {
        t.refusal = BackupOutcome::BadName;
        return t;
    }
    t.path = chosenFile(folder, trimmed);
    t.exists = QFileInfo::exists(t.path);
    if (!QFileInfo(folder).isDir())
        t.refusal = BackupOutcome::FolderMissing;
    else if (sameFile(t.path, db::baseMeetingFile(programFolder)))
        t.refusal = BackupOutcome::BaseFile;
    else if (isSuiteFile(t.path, programFolder))
        t.refusal = BackupOutcome::SuiteFile;
    return t;
}

BackupResult makeBackup(const QString &programFolder, const QString &folder, const QString &name)
{
    const BackupTarget t = backupTarget(programFolder, folder, name);
    BackupResult result{t.refusal, t.path, {}};
    if (t.refusal != BackupOutcome::Done)
        return result;
    try {
        auto base = db::Database::open(db::baseMeetingFile(programFolder));
        copyDatabase(*base, t.path);
    } catch (const db::Error &e) {
        result.outcome = BackupOutcome::Failed;
        result.detail = e.detail();
    }
    return result;
}

} // namespace dovrin::launcher
