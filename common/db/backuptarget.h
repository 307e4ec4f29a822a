#pragma once

#include <QString>

namespace dovrin::db {

/// The work copy of a conversion, in the program folder.
inline constexpr const char *kWorkCopyName = "KvdWerk.mdb";

/// True for a database file that the suite itself keeps in the program folder (the base meeting
/// file, the template, the work copy and the reference files), which no backup may overwrite.
bool isSuiteFile(const QString &path, const QString &programFolder);

enum class BackupRefusal {
    None,
    BadName, ///< empty, or holding a separator, "..", a wildcard or a character file systems refuse
    LiveFile, ///< the meeting file being backed up, under whatever spelling
    SuiteFile, ///< another of the suite's own files in the program folder
    FolderMissing, ///< the chosen folder does not exist
};

/// Where a backup under a typed name would go, and whether it may go there.
struct BackupTarget {
    BackupRefusal refusal = BackupRefusal::None;
    QString path; ///< the chosen folder and the name, an existing file found without regard to case
    bool exists = false; ///< a file of that name is there already (the user is asked first)
};

/// Checks a backup of `liveFile` into `folder` under the typed `name`: a plain file name (no
/// extension is added), not the live file itself and none of the suite's own files.
BackupTarget checkBackupTarget(const QString &programFolder, const QString &folder, const QString &name,
                               const QString &liveFile);

} // namespace dovrin::db
