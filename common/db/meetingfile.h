#pragma once

#include "common/core/language.h"
#include "common/db/database.h"

#include <QString>

namespace dovrin::db {

/// Orde of the Prog row that points at the current meeting file.
constexpr int kMeetingPointerOrde = 13;

/// The folder (AfrT) and name (Afr) of the pointer row of Prog as stored; both empty without a pointer
/// row. When several rows have Orde 13 the last one read decides.
struct MeetingFilePointer {
    QString folder;
    QString fileName;
};
MeetingFilePointer readMeetingFilePointer(const Database &programs);

/// The current meeting file named by the pointer row of Prog (Kvd03.mdb): its folder (AfrT) joined
/// with its name (Afr); Kvd00.mdb in the program folder when either is empty or there is no pointer
/// row. When several rows have Orde 13 the last one read decides.
QString resolveMeetingFile(const Database &programs, const QString &programFolder);
/// The same, opening Kvd03.mdb of the program folder.
QString resolveMeetingFile(const QString &programFolder);

/// Rewrites Afr and AfrT of the pointer row; the folder is stored with its closing separator.
/// Throws when there is no pointer row.
void writeMeetingFilePointer(Database &programs, const QString &folder, const QString &fileName);

/// The base meeting file of the program folder.
QString baseMeetingFile(const QString &programFolder);

/// What the launcher hands over in Opsies (Kvd05.mdb).
struct Options {
    int taal = 0;
    QString owner;
    Language language() const { return languageFromStored(taal); }
};
/// Reads the first Opsies record. Throws Error when the file, table or record is missing.
Options readOptions(const QString &programFolder);
/// Writes Taal and ProgId into the first Opsies record, in one transaction.
void writeOptions(const QString &programFolder, const Options &options);

/// Opens a file of the program folder by name, matched without regard to case. One of the suite's
/// reference files is checked against its layout first (see openChecked).
std::unique_ptr<Database> openInFolder(const QString &programFolder, const QString &fileName);

} // namespace dovrin::db
