#pragma once

#include "common/meet/folderpaths.h"

#include <QString>
#include <QStringList>

#include <array>

namespace dovrin::db {
class Database;
}

namespace dovrin::setup {

/// The eight path options of the paths page: 0..2 the word processor, spreadsheet and mail
/// program; 3..7 the storage folders Import, Backup, Data (output), timing files and draw cards.
constexpr int kPathOptions = 8;
constexpr int kProgramOptions = 3;
inline bool isProgramOption(int option) { return option >= 0 && option < kProgramOptions; }
inline bool isStorageOption(int option) { return option >= kProgramOptions && option < kPathOptions; }

/// The page's copy of an option's program file (empty for a storage folder) and folder.
QString programOf(const meet::FolderPaths &copies, int option);
QString folderOf(const meet::FolderPaths &copies, int option);

/// Writes a program option's file and folder into Paths, then into the copies.
void saveProgramPath(db::Database &paths, meet::FolderPaths &copies, int option, const QString &programFile,
                     const QString &folder);
/// Records a storage option's folder in Paths, then in the copies.
void recordStorageFolder(db::Database &paths, meet::FolderPaths &copies, int option, const QString &folder);

/// Whether the option's path exists: the program file in its folder, or the folder. An empty value
/// names nothing and counts as missing.
bool pathPresent(const meet::FolderPaths &copies, int option);

/// The level names of a storage folder to create, two or three of them.
struct FolderLevels {
    std::array<QString, 3> names;
    bool three = false;
    bool operator==(const FolderLevels &) const = default;
};

/// Switching to three levels moves the names down one and puts "Data" on top; back to two drops the top name.
FolderLevels withLevelCount(const FolderLevels &levels, bool three);

enum class FolderProblem {
    None,
    NoName, ///< every level box is empty
    BadName, ///< a name holds a separator, ":", ".." or a character the file system refuses
    NotCreated ///< the file system refused the folder
};

struct FolderOutcome {
    FolderProblem problem = FolderProblem::None;
    QString name; ///< the refused name (BadName)
    QString folder; ///< the folder made, or the one that could not be made
};

/// The folder under `root` named by the non-empty level boxes; every name is checked before any folder is made.
FolderOutcome createStorageFolder(const QString &root, const FolderLevels &levels);

/// -1 when every document base name can be a file name; else the index of the first that cannot.
int firstUnsafeDocumentName(const meet::DocumentNames &names);

/// The roots offered in the drive list: the drives on Windows; elsewhere the home folder first, then
/// the root and the other mounted volumes.
QStringList driveRoots();

} // namespace dovrin::setup
