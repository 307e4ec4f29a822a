/*
 * Maps an option number from 0 to 7 to its fields in the folder paths, and reads, saves, checks or
 * creates what those fields name. Saves go to the Paths database first and to the in-memory copies
 * after it, so the two agree once a call returns. Creating a storage folder is a separate step
 * that touches only the disk: createStorageFolder returns the folder, and recordStorageFolder is
 * what stores it.
 */
#include "setup/domain/pathoptions.h"

#include "common/core/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace dovrin::setup {

namespace {

// The pointer leads into p and lives no longer than p does. A storage option has no program file
// and gives null.
QString *programField(meet::FolderPaths &p, int option)
{
    QString *fields[] = {&p.WP, &p.SH, &p.Outlook};
    return isProgramOption(option) ? fields[option] : nullptr;
}

QString *folderField(meet::FolderPaths &p, int option)
{
    // The position is the option number, so the order must match the options. Option 2 is split:
    // its file is in Outlook, its folder in Help.
    QString *fields[] = {&p.Word, &p.Excel, &p.Help, &p.Import, &p.Backup, &p.Data, &p.TimingFolder, &p.DrawCardFolder};
    return (option >= 0 && option < kPathOptions) ? fields[option] : nullptr;
}

} // namespace

QString programOf(const meet::FolderPaths &copies, int option)
{
    // The cast only lets the lookup be shared with the writing methods; nothing is changed through
    // the pointer.
    const QString *field = programField(const_cast<meet::FolderPaths &>(copies), option);
    return field ? *field : QString();
}

QString folderOf(const meet::FolderPaths &copies, int option)
{
    const QString *field = folderField(const_cast<meet::FolderPaths &>(copies), option);
    return field ? *field : QString();
}

void saveProgramPath(db::Database &paths, meet::FolderPaths &copies, int option, const QString &programFile,
                     const QString &folder)
{
    // This guard also makes the two dereferences below valid, since both lookups give a field for
    // options 0 to 2.
    if (!isProgramOption(option))
        return;
    // The database comes first: if the write throws, the copies still hold the old values.
    meet::writeOfficeProgram(paths, meet::OfficeProgram(option), programFile, folder);
    *programField(copies, option) = programFile;
    *folderField(copies, option) = folder;
}

void recordStorageFolder(db::Database &paths, meet::FolderPaths &copies, int option, const QString &folder)
{
    if (!isStorageOption(option))
        return;
    // Storage options start at 3 but the enum value is counted from 0, so option 3 becomes 0 and
    // option 7 becomes 4.
    meet::writeStorageFolder(paths, meet::StorageFolder(option - kProgramOptions), folder);
    *folderField(copies, option) = folder;
}

bool pathPresent(const meet::FolderPaths &copies, int option)
{
    const QString folder = folderOf(copies, option).trimmed();
    if (folder.isEmpty())
        return false;
    if (!isProgramOption(option))
        return QFileInfo(QDir::fromNativeSeparators(folder)).isDir();
    const QString program = programOf(copies, option).trimmed();
    return !program.isEmpty() && isOrdinaryFile(joinPath(folder, program));
}

FolderLevels withLevelCount(const FolderLevels &levels, bool three)
{
    // Without this return, asking for the current count again would shift the names once more.
    if (three == levels.three)
        return levels;
    // Going up, {A, B, C} becomes {Data, A, B} and C is lost. Going back gives {A, B, B}, where
    // the last name is a leftover that createStorageFolder ignores at two levels.
    FolderLevels out = levels;
    out.three = three;
    if (three)
        out.names = {u"Data"_qs, levels.names[0], levels.names[1]};
    else
        out.names = {levels.names[1], levels.names[2], levels.names[2]};
    return out;
}

FolderOutcome createStorageFolder(const QString &root, const FolderLevels &levels)
{
    FolderOutcome out;
    QStringList names;
    const int count = levels.three ? 3 : 2;
    for (int i = 0; i < count; ++i) {
        // Blank levels are skipped, not refused: Data, blank, Run gives Data/Run below the root.
        const QString name = levels.names[size_t(i)].trimmed();
        if (name.isEmpty())
            continue;
        if (!isSafeFileName(name)) {
            out.problem = FolderProblem::BadName;
            out.name = name;
            return out;
        }
        names << name;
    }
    if (names.isEmpty()) {
        out.problem = FolderProblem::NoName;
        return out;
    }
    QString folder = QDir::fromNativeSeparators(root);
    for (const QString &name : names)
        folder = joinPath(folder, name);
    // Set before the attempt, so that a NotCreated result can also tell which folder was meant.
    out.folder = QDir::toNativeSeparators(QDir::cleanPath(folder));
    // mkpath also succeeds for a folder that already exists, so choosing an existing one is no
    // problem.
    if (!QDir().mkpath(QDir::cleanPath(folder)) || !QFileInfo(folder).isDir())
        out.problem = FolderProblem::NotCreated;
    return out;
}

int firstUnsafeDocumentName(const meet::DocumentNames &names)
{
    for (size_t i = 0; i < names.size(); ++i)
        if (!isSafeFileName(names[i]))
            return int(i);
    return -1;
}

QStringList driveRoots()
{
    QStringList roots;
#ifdef Q_OS_WIN
    for (const QFileInfo &drive : QDir::drives())
        roots << QDir::toNativeSeparators(drive.absolutePath());
#else
    roots << QDir::homePath() << QDir::rootPath();
    // Removable and extra drives; the system's own mounts (/run, /boot, snaps) are no place for data.
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString path = volume.rootPath();
        const bool drive =
            path.startsWith(u"/media/"_qs) || path.startsWith(u"/mnt/"_qs) || path.startsWith(u"/run/media/"_qs);
        // The trailing slashes above limit the match to mounts below those folders, and the
        // contains test keeps a path from being listed twice.
        if (drive && volume.isValid() && volume.isReady() && !volume.isReadOnly() && !roots.contains(path))
            roots << path;
    }
#endif
    return roots;
}

} // namespace dovrin::setup
