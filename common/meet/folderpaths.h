#pragma once

#include <QString>

#include <array>

namespace dovrin::db {
class Database;
}

namespace dovrin::meet {

/// Which default set a reader takes when Paths holds no record.
enum class PathDefaults {
    None, ///< the launcher, the settings and utilities programs: no default set
    Modules, ///< "Word", "Excel", "Data", ... names relative to the current folder
    Reports, ///< every folder the program folder
};

/// The Paths record of Kvd07.mdb, both records, as every program reads it.
struct FolderPaths {
    // First record
    QString WP, Word, SH, Excel, Outlook, Help, Import, Backup, Data, System;
    QString Prog, Team, Stick, Draw, Sum, Rep, xTeam, xNTeam;
    // Second record
    QString TimingFolder; ///< second record's Word: electronic timing files
    QString DrawCardFolder; ///< second record's Excel: Excel draw cards
    bool fromDefaults = false; ///< the table held no record

    /// The output folder for documents: Data, or the suite's own default folder when Data is empty.
    QString dataFolder() const;
    QString backupFolder() const;
    QString importFolder() const;
    QString timingFolder() const;
    /// Excel draw cards; the import folder when none is set.
    QString drawCardFolder() const;
    /// Joins the output folder, a base name and an extension ("doc").
    QString documentPath(const QString &baseName, const QString &extension = u"doc"_qs) const;
};

/// Reads Paths of Kvd07.mdb in the program folder. Throws db::Error when the file or table is missing.
FolderPaths readFolderPaths(const QString &programFolder, PathDefaults defaults = PathDefaults::Modules);
/// The same on an open Kvd07.mdb; `programFolder` serves the Reports default set.
FolderPaths readFolderPaths(db::Database &paths, const QString &programFolder, PathDefaults defaults);

// Writers of the settings program. Each changes only its own fields of one record, addressed by
// position, in one transaction; a missing record throws db::Error(NoCurrentRecord), since no
// program adds records to Paths.

/// The office programs: WP/Word, SH/Excel, Outlook/Help of the first record.
enum class OfficeProgram { WordProcessor, Spreadsheet, Mail };
void writeOfficeProgram(db::Database &paths, OfficeProgram which, const QString &programFile, const QString &folder);

/// The storage folders: Import, Backup, Data of the first record; Word (timing files) and Excel
/// (draw cards) of the second.
enum class StorageFolder { Import, Backup, Data, Timing, DrawCards };
void writeStorageFolder(db::Database &paths, StorageFolder which, const QString &folder);

/// The document base names in the order Prog, Team, Stick, Draw, Sum, Rep, xTeam, xNTeam.
using DocumentNames = std::array<QString, 8>;
DocumentNames documentNames(const FolderPaths &p);
void writeDocumentNames(db::Database &paths, const DocumentNames &names);
/// The document names by their Paths field, for a save of the changed ones only (db::saveChangedFields).
QVariantHash documentNameFields(const DocumentNames &names);
/// The rowid of the first Paths record, which holds the document names. Throws when there is none.
long long documentNamesRowId(db::Database &paths);

/// The suite's own folder of a kind ("Data", "Backup", "Import", "Timing", "Draw") used where Paths names
/// none: under DOVRIN_HOME when set, else under the user's data folder.
QString defaultFolder(const QString &kind);

/// Makes sure a folder exists; false when it cannot be made.
bool ensureFolder(const QString &folder);

} // namespace dovrin::meet
