#pragma once

#include <QString>
#include <QStringList>

namespace dovrin::setup {

/// A program file found by the search: its bare file name and its folder.
struct FoundProgram {
    QString file;
    QString folder;
    bool found() const { return !file.isEmpty(); }
};

/// The search of a Windows drive: "Program Files", "Program Files\Microsoft Office" and each folder
/// directly inside it, then the same under "Program Files (x86)"; the file name is matched without
/// regard to case. Nothing deeper is searched.
FoundProgram searchOfficeFolders(const QString &driveRoot, const QString &programFile);

/// The programs of each kind (0 word processor, 1 spreadsheet, 2 mail) on a desktop without Office.
QStringList officeProgramCandidates(int option);

/// Folders where those programs are installed outside PATH.
QStringList usualInstallFolders();

/// Looks for the program of a path option. On Windows the drive's Office folders are searched for the
/// typed file name. Elsewhere the typed name and then the usual programs of the kind are looked up on
/// PATH and in `installFolders`.
FoundProgram findOfficeProgram(int option, const QString &typedName, const QString &driveRoot,
                               const QStringList &installFolders = usualInstallFolders());

} // namespace dovrin::setup
