#pragma once

#include <QString>

namespace dovrin::meet {

/// Which default set a reader takes when Paths holds no record.
enum class PathDefaults {
    None,    ///< the launcher, the settings and utilities programs: no default set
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

/// The suite's own folder of a kind ("Data", "Backup", "Import", "Timing", "Draw") used where Paths names
/// none: under DOVRIN_HOME when set, else under the user's data folder.
QString defaultFolder(const QString &kind);

/// Makes sure a folder exists; false when it cannot be made.
bool ensureFolder(const QString &folder);

} // namespace dovrin::meet
