/*
 * Finds an installed office or mail program and returns its file name and folder, or an empty
 * result. findOfficeProgram picks the route by platform: on Windows it walks the drive's program
 * folders for the typed name, elsewhere it tries a list of names through PATH and then the install
 * folders. In both routes the first hit ends the search, so the order of the lists decides which
 * program wins.
 */
#include "setup/domain/officesearch.h"

#include "common/core/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace dovrin::setup {

namespace {

/// The subfolder of `folder` named `name` (matched without regard to case), or empty.
QString subfolder(const QString &folder, const QString &name)
{
    // An empty path makes QDir stand for the working directory, so a missing parent has to stop
    // here. That lets searchOfficeFolders chain two calls without testing the first.
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    for (const QString &entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

/// The program file in `folder`, matched without regard to case.
QString fileIn(const QString &folder, const QString &programFile)
{
    // The name comes back as the disk spells it, not as it was typed.
    const QDir dir(folder);
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (entry.compare(programFile, Qt::CaseInsensitive) == 0)
            return entry;
    return {};
}

FoundProgram onPath(const QString &name, const QStringList &installFolders)
{
    // The check precedes the lookup because findExecutable takes an absolute path as it is,
    // without searching PATH.
    if (!isSafeFileName(name))
        return {};
    QString path = QStandardPaths::findExecutable(name);
    // The list must not be empty here: findExecutable given no folders searches PATH a second
    // time.
    if (path.isEmpty() && !installFolders.isEmpty())
        path = QStandardPaths::findExecutable(name, installFolders);
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    return {info.fileName(), QDir::toNativeSeparators(info.absolutePath())};
}

} // namespace

FoundProgram searchOfficeFolders(const QString &driveRoot, const QString &programFile)
{
    const QString target = programFile.trimmed();
    if (target.isEmpty() || !isSafeFileName(target))
        return {};
    // The old search compared "Program Files(x86)" without the blank and so never found that folder.
    for (const QString &programs : {u"Program Files"_qs, u"Program Files (x86)"_qs}) {
        const QString programFolder = subfolder(driveRoot, programs);
        const QString office = subfolder(programFolder, u"Microsoft Office"_qs);
        // Order is priority: the program folder itself, then Microsoft Office, then its subfolders
        // by name. With the file in both Office14 and Office16, the one in Office14 is returned.
        QStringList work = {programFolder, office};
        if (!office.isEmpty())
            for (const QString &entry :
                 QDir(office).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
                work << QDir(office).filePath(entry);
        for (const QString &folder : work) {
            // Either of the first two entries is empty when its folder does not exist; fileIn
            // would then list the working directory.
            if (folder.isEmpty())
                continue;
            const QString file = fileIn(folder, target);
            if (!file.isEmpty())
                return {file, QDir::toNativeSeparators(folder)};
        }
    }
    return {};
}

QStringList officeProgramCandidates(int option)
{
    // Earlier names are preferred. An unknown option gives an empty list, so only a typed name is
    // then looked up.
    switch (option) {
    case 0: return {u"lowriter"_qs, u"libreoffice"_qs, u"soffice"_qs, u"abiword"_qs};
    case 1: return {u"localc"_qs, u"libreoffice"_qs, u"soffice"_qs, u"gnumeric"_qs};
    case 2: return {u"thunderbird"_qs, u"evolution"_qs, u"kmail"_qs, u"geary"_qs, u"claws-mail"_qs};
    default: return {};
    }
}

QStringList usualInstallFolders()
{
    // The fixed folders are listed whether or not they exist; only the /opt entries are read from
    // the disk, so /opt/libreoffice adds /opt/libreoffice/program.
    QStringList folders = {u"/usr/bin"_qs,
                           u"/usr/local/bin"_qs,
                           u"/snap/bin"_qs,
                           u"/usr/lib/libreoffice/program"_qs,
                           u"/usr/lib/thunderbird"_qs,
                           u"/opt/thunderbird"_qs};
    const QDir opt(u"/opt"_qs);
    for (const QString &entry : opt.entryList({u"libreoffice*"_qs}, QDir::Dirs | QDir::NoDotAndDotDot))
        folders << opt.filePath(entry) + u"/program"_qs;
    return folders;
}

FoundProgram findOfficeProgram(int option, const QString &typedName, const QString &driveRoot,
                               const QStringList &installFolders)
{
#ifdef Q_OS_WIN
    Q_UNUSED(option);
    Q_UNUSED(installFolders);
    return searchOfficeFolders(driveRoot, typedName);
#else
    Q_UNUSED(driveRoot);
    QStringList names = officeProgramCandidates(option);
    // The typed name goes first and so beats the usual ones. If it is refused or not found, the
    // loop carries on with the candidates.
    if (!typedName.trimmed().isEmpty())
        names.prepend(typedName.trimmed());
    for (const QString &name : names) {
        const FoundProgram found = onPath(name, installFolders);
        if (found.found())
            return found;
    }
    return {};
#endif
}

} // namespace dovrin::setup
