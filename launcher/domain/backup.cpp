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
    const NameRefusal refusal = checkDataSetName(programFolder, folder, name);
    if (refusal == NameRefusal::BadName) {
        t.refusal = BackupOutcome::BadName;
        return t;
    }
    t.path = chosenFile(folder, name.trimmed());
    t.exists = QFileInfo::exists(t.path);
    if (!QFileInfo(folder).isDir())
        t.refusal = BackupOutcome::FolderMissing;
    else if (refusal == NameRefusal::BaseFile)
        t.refusal = BackupOutcome::BaseFile;
    else if (refusal == NameRefusal::SuiteFile)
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
