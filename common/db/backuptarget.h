#pragma once

#include <QString>
#include <QStringList>

namespace dovrin::db {

/// The work copy of a conversion, in the program folder.
inline constexpr const char *kWorkCopyName = "KvdWerk.mdb";

/// True for a database file that the suite itself keeps in the program folder (the base meeting
/// file, the template, the work copy and the reference files), which no backup may overwrite.
bool isSuiteFile(const QString &path, const QString &programFolder);

enum class BackupRefusal {
    None,
    BadName, ///< empty, or holding a separator, "..", a wildcard or a character file systems refuse
    NameTooLong, ///< longer than a file system takes for one name
    LiveFile, ///< the meeting file being backed up, under whatever spelling
    SuiteFile, ///< another of the suite's own files in the program folder
    FolderMissing, ///< the chosen folder does not exist
};

/// Where a backup under a typed name would go, and whether it may go there.
struct BackupTarget {
    BackupRefusal refusal = BackupRefusal::None;
    QString path; ///< the chosen folder and the name, an existing file found without regard to case
    bool exists = false; ///< a file of that name is there already (the user is asked first)
    QStringList refused; ///< BadName: what of the name was refused (refusedInFileName); none for an empty one
};

/// The most bytes a backup's name may take: a file system takes 255 for one name, and the copy is
/// written first beside it under that name and 30 more (a dot, a random part and ".tmp-journal").
inline constexpr qsizetype kMostBackupNameBytes = 255 - 30;

/// Checks a backup of `liveFile` into `folder` under the typed `name`: a plain file name (no
/// extension is added) of at most kMostBackupNameBytes, not the live file itself and none of the
/// suite's own files.
BackupTarget checkBackupTarget(const QString &programFolder, const QString &folder, const QString &name,
                               const QString &liveFile);

} // namespace dovrin::db
