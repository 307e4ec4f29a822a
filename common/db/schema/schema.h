#pragma once

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace dovrin::db {
class Database;
}

namespace dovrin::schema {

/// Stored types. Text keeps a width for the checks of what forms may store; SQLite itself
/// does not enforce it.
enum class Type { Integer, Real, Text };

struct Field {
    const char *name;
    Type type;
    int size = 0; ///< text width in characters, 0 when open
};

struct Table {
    const char *name;
    std::vector<Field> fields;
    std::vector<const char *> key = {}; ///< fields of an index for lookups by key; empty for none
    const Field *field(const QString &name) const;
};

/// One row of default content: field name and value, in the table's field order or any order.
struct Row {
    const char *table;
    std::vector<std::pair<const char *, QVariant>> values;
};

/// One database file of the suite with its tables and the rows a fresh file holds.
struct FileDef {
    const char *fileName; ///< e.g. "Kvd03.mdb"
    std::vector<Table> tables;
    std::vector<Row> defaultRows;
    const Table *table(const QString &name) const;
};

// The meeting file; KvdNew.mdb, the empty meeting template, has the same layout and rows.
const FileDef &meetingFile(); // Kvd00.mdb
const FileDef &officialsFile(); // Kvd01.mdb
const FileDef &historyFile(); // Kvd02.mdb
const FileDef &programsFile(); // Kvd03.mdb
const FileDef &megaFile(); // Kvd04.mdb
const FileDef &optionsFile(); // Kvd05.mdb
const FileDef &ownCatalogueFile(); // Kvd06.mdb
const FileDef &pathsFile(); // Kvd07.mdb
const FileDef &stickerFile(); // Kvd10.mdb
const FileDef &catalogueFile(); // Kvd11.mdb
const FileDef &ownerFile(); // Kvd13.mdb
const FileDef &raceFile(); // Kvd14.mdb

/// Every reference file that the initialiser keeps present, in file-name order.
std::vector<const FileDef *> referenceFiles();

/// Name of the empty meeting template.
inline constexpr const char *kTemplateFileName = "KvdNew.mdb";
/// Name of the base meeting file.
inline constexpr const char *kMeetingFileName = "Kvd00.mdb";

/// Content made by code rather than listed rows; it runs inside the transaction that creates the file.
using Filler = void (*)(db::Database &);
Filler filler(const QString &fileName);

/// The shipped event catalogue (Kvd11.mdb: AtlD10, AtlD11) and the own catalogue (Kvd06.mdb: AtlD18, AtlD19).
void fillEventCatalogue(db::Database &db);
void fillOwnEventCatalogue(db::Database &db);

} // namespace dovrin::schema
