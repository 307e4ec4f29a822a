#pragma once

#include <QString>

namespace dovrin::launcher {

enum class BackupOutcome {
    Done,
    BadName, ///< empty, or holding a separator or ".."
    NameTooLong, ///< longer than a file name can be
    BaseFile, ///< the target is the base meeting file itself
    SuiteFile, ///< the target is another of the suite's own files in the program folder
    FolderMissing, ///< the chosen folder does not exist
    Failed, ///< the copy could not be made; an existing target is unchanged
};

/// Where a backup under the typed name would go, and whether it may go there.
struct BackupTarget {
    BackupOutcome refusal = BackupOutcome::Done; ///< Done when the backup may be made
    QString path;
    bool exists = false; ///< a file of that name is there already (the user is asked first)
};
BackupTarget backupTarget(const QString &programFolder, const QString &folder, const QString &name);

struct BackupResult {
    BackupOutcome outcome = BackupOutcome::Done;
    QString target;
    QString detail;
};

/// Backs up the base meeting file (always the base file, whichever file is active) under the typed
/// name in the chosen folder, replacing a file of that name only once the copy is complete.
BackupResult makeBackup(const QString &programFolder, const QString &folder, const QString &name);

} // namespace dovrin::launcher
