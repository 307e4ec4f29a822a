/*
 * Copies the base meeting file to a name the user chose. backupTarget judges the name and folder
 * by itself, so a caller can ask about an existing file before makeBackup, which repeats the check
 * and then copies. Refusals and failures both come back as a BackupOutcome.
 */
#include "launcher/domain/backup.h"

#include "common/core/paths.h"
#include "launcher/domain/datasets.h"
#include "common/db/meetingfile.h"
#include "common/db/backuptarget.h"
#include "common/db/filecopy.h"

#include <QFileInfo>

namespace dovrin::launcher {

BackupTarget backupTarget(const QString &programFolder, const QString &folder, const QString &name)
{
    const db::BackupTarget checked =
        db::checkBackupTarget(programFolder, folder, name, db::baseMeetingFile(programFolder));
    // Done stands for "no refusal" until the switch replaces it; path and exists are passed on
    // even when the target is refused.
    BackupTarget t{BackupOutcome::Done, checked.path, checked.exists};
    switch (checked.refusal) {
    case db::BackupRefusal::None: break;
    case db::BackupRefusal::BadName: t.refusal = BackupOutcome::BadName; break;
    case db::BackupRefusal::NameTooLong: t.refusal = BackupOutcome::NameTooLong; break;
    case db::BackupRefusal::LiveFile: t.refusal = BackupOutcome::BaseFile; break;
    case db::BackupRefusal::SuiteFile: t.refusal = BackupOutcome::SuiteFile; break;
    case db::BackupRefusal::FolderMissing: t.refusal = BackupOutcome::FolderMissing; break;
    }
    return t;
}

BackupResult makeBackup(const QString &programFolder, const QString &folder, const QString &name)
{
    // t.exists is not looked at here: an existing target is replaced without a question, so asking
    // is up to the caller.
    const BackupTarget t = backupTarget(programFolder, folder, name);
    BackupResult result{t.refusal, t.path, {}};
    if (t.refusal != BackupOutcome::Done)
        return result;
    try {
        // Opening is inside the try as well, so a base file that cannot be opened is reported as
        // Failed with its detail.
        auto base = db::Database::open(db::baseMeetingFile(programFolder));
        db::copyDatabase(*base, t.path);
    } catch (const db::Error &e) {
        result.outcome = BackupOutcome::Failed;
        result.detail = e.detail();
    }
    return result;
}

} // namespace dovrin::launcher
