/*
 * Decides where a backup would go and whether it may go there, without writing anything.
 * checkBackupTarget judges the name first, then finds the path, then uses isSuiteFile to protect
 * the suite's own files.
 */
#include "common/db/backuptarget.h"

#include "common/core/paths.h"
#include "common/db/schema/schema.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace dovrin::db {

bool isSuiteFile(const QString &path, const QString &programFolder)
{
    QStringList names{QLatin1String(schema::kMeetingFileName), QLatin1String(schema::kTemplateFileName),
                      QLatin1String(kWorkCopyName)};
    for (const schema::FileDef *def : schema::referenceFiles())
        names << QLatin1String(def->fileName);
    // Compares with both the plain join and the entry found on disk, which may be spelled in
    // another case.
    for (const QString &name : names)
        if (sameFile(path, joinPath(programFolder, name)) || sameFile(path, findInFolder(programFolder, name)))
            return true;
    return false;
}

BackupTarget checkBackupTarget(const QString &programFolder, const QString &folder, const QString &name,
                               const QString &liveFile)
{
    BackupTarget t;
    const QString trimmed = name.trimmed();
    if (!isSafeFileName(trimmed)) {
        t.refusal = BackupRefusal::BadName;
        t.refused = refusedInFileName(trimmed);
        return t;
    }
    // Counts encoded bytes, not characters: in UTF-8, 113 letters of two bytes make 226, one over
    // the limit.
    if (QFile::encodeName(trimmed).size() > kMostBackupNameBytes) {
        t.refusal = BackupRefusal::NameTooLong;
        return t;
    }
    t.path = findInFolder(folder, trimmed);
    t.exists = QFileInfo::exists(t.path);
    // Only the first reason that applies is reported; path and exists stay filled in beside it.
    if (!QFileInfo(folder).isDir())
        t.refusal = BackupRefusal::FolderMissing;
    else if (sameFile(t.path, liveFile))
        t.refusal = BackupRefusal::LiveFile;
    else if (isSuiteFile(t.path, programFolder))
        t.refusal = BackupRefusal::SuiteFile;
    return t;
}

} // namespace dovrin::db
