/*
 * Keeps the folders, office programs and document names stored in the Paths table, and supplies
 * defaults where nothing is stored. Reading fills a FolderPaths from the first record and, if
 * there is one, the timing and draw-card folders from the second. Its accessors replace blank
 * folders by defaults only when asked, so the struct still shows what was stored. The writers
 * change existing records and never add one: moveToRecord() throws when the record they need is
 * missing.
 */
#include "common/meet/folderpaths.h"

#include "common/core/paths.h"
#include "common/db/meetingfile.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"

#include <QDir>
#include <QStandardPaths>

namespace dovrin::meet {

QString defaultFolder(const QString &kind)
{
    // A blank variable counts as unset. With DOVRIN_HOME at /srv/meet, the kind "Data" gives
    // /srv/meet/Data.
    const QString home = qEnvironmentVariable("DOVRIN_HOME");
    const QString root = !home.trimmed().isEmpty()
        ? home.trimmed()
        : joinPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), u"dovrin"_qs);
    return joinPath(root, kind);
}

// mkpath() also succeeds when the folder already exists, so this can be called before every use.
bool ensureFolder(const QString &folder) { return !folder.isEmpty() && QDir().mkpath(folder); }

namespace {
QString orDefault(const QString &stored, const QString &kind)
{
    return stored.trimmed().isEmpty() ? defaultFolder(kind) : stored.trimmed();
}
} // namespace

QString FolderPaths::dataFolder() const { return orDefault(Data, u"Data"_qs); }
QString FolderPaths::backupFolder() const { return orDefault(Backup, u"Backup"_qs); }
QString FolderPaths::importFolder() const { return orDefault(Import, u"Import"_qs); }
QString FolderPaths::timingFolder() const { return orDefault(TimingFolder, u"Timing"_qs); }
// A blank draw-card folder means the import folder, which has a default of its own, so two
// fallbacks may follow each other.
QString FolderPaths::drawCardFolder() const
{
    return DrawCardFolder.trimmed().isEmpty() ? importFolder() : DrawCardFolder.trimmed();
}

QString FolderPaths::documentPath(const QString &baseName, const QString &extension) const
{
    // The dot is added here, so the extension is passed without one.
    return joinPath(dataFolder(), baseName + u'.' + extension);
}

namespace {

// The order must be that of documentNames(), since names and fields are paired by index alone.
const db::StoredName kDocumentFields[] = {db::col::Prog, db::col::Team, db::col::Stick, db::col::Draw,
                                          db::col::Sum,  db::col::Rep,  db::col::xTeam, db::col::xNTeam};

// With None every text stays empty and only fromDefaults is set. With Reports all the folder
// fields hold the program folder; otherwise each holds a bare name such as "Data".
FolderPaths defaultSet(const QString &programFolder, PathDefaults defaults)
{
    FolderPaths p;
    p.fromDefaults = true;
    if (defaults == PathDefaults::None)
        return p;
    const bool reports = defaults == PathDefaults::Reports;
    const QString folder = withClosingSeparator(programFolder);
    auto f = [&](const char16_t *name) { return reports ? folder : QString::fromUtf16(name); };
    p.Word = f(u"Word");
    p.Excel = f(u"Excel");
    p.Backup = f(u"Backup");
    p.System = f(u"System");
    // Help holds the mail program's folder, the same field writeOfficeProgram() uses for it.
    p.Help = f(u"Outlook");
    p.Data = f(u"Data");
    p.Import = f(u"Import");
    p.Prog = u"Program"_qs;
    p.Team = u"Team"_qs;
    p.Stick = u"Stick"_qs;
    p.Draw = u"Draw"_qs;
    p.Sum = u"Summary"_qs;
    p.Rep = u"Report"_qs;
    p.xTeam = u"Team"_qs;
    p.xNTeam = u"NewTeam"_qs;
    // Windows names: whoever starts a program falls back to the desktop's opener when it is missing.
    p.WP = u"Winword.exe"_qs;
    p.SH = u"Excel.exe"_qs;
    p.Outlook = u"Outlook.exe"_qs;
    return p;
}

/// Stands the recordset on the first record, or on the second when `second`.
void moveToRecord(db::Recordset &rs, bool second)
{
    rs.moveFirst();
    // The eof test keeps moveNext() from running on an empty table; both a missing first and a
    // missing second record then end in the error below.
    if (second && !rs.eof())
        rs.moveNext();
    if (rs.eof())
        throw db::Error(db::ErrorKind::NoCurrentRecord, rs.database().path(), rs.table(),
                        second ? u"Paths holds no second record"_qs : u"Paths holds no record"_qs);
}

// Writes all the given fields of one record in a single transaction. A missing record throws
// before edit(), so nothing has been changed by then.
void writeFields(db::Database &paths, bool second, std::initializer_list<std::pair<db::StoredName, QString>> values)
{
    db::Transaction tx(paths);
    db::Recordset rs(paths, db::Query(db::table::Paths));
    moveToRecord(rs, second);
    rs.edit();
    for (const auto &[field, value] : values)
        rs.setValue(field, value);
    rs.update();
    tx.commit();
}

} // namespace

FolderPaths readFolderPaths(db::Database &paths, const QString &programFolder, PathDefaults defaults)
{
    db::Recordset rs(paths, db::Query(db::table::Paths));
    // Only a table without records gives the default set; a record with blank fields is returned
    // as it is.
    if (rs.eof())
        return defaultSet(programFolder, defaults);
    FolderPaths p;
    rs.moveFirst();
    // The two lists are paired by index, so a new path needs its entry at the same position in
    // both.
    QString *fields[] = {&p.WP,     &p.Word, &p.SH,   &p.Excel, &p.Outlook, &p.Help, &p.Import, &p.Backup, &p.Data,
                         &p.System, &p.Prog, &p.Team, &p.Stick, &p.Draw,    &p.Sum,  &p.Rep,    &p.xTeam,  &p.xNTeam};
    const db::StoredName names[] = {db::col::WP,   db::col::Word,   db::col::SH,     db::col::Excel, db::col::Outlook,
                                    db::col::Help, db::col::Import, db::col::Backup, db::col::Data,  db::col::System,
                                    db::col::Prog, db::col::Team,   db::col::Stick,  db::col::Draw,  db::col::Sum,
                                    db::col::Rep,  db::col::xTeam,  db::col::xNTeam};
    for (size_t i = 0; i < std::size(names); ++i)
        if (rs.hasField(names[i]))
            *fields[i] = rs.text(names[i]);
    rs.moveNext();
    if (!rs.eof()) {
        // In the second record Word and Excel hold the timing and draw-card folders, not office
        // folders. Without that record both stay empty and the accessors fall back.
        p.TimingFolder = rs.text(db::col::Word);
        p.DrawCardFolder = rs.text(db::col::Excel);
    }
    return p;
}

FolderPaths readFolderPaths(const QString &programFolder, PathDefaults defaults)
{
    // The database is open only during this call; the result holds its own strings.
    auto db = db::openInFolder(programFolder, u"Kvd07.mdb"_qs);
    return readFolderPaths(*db, programFolder, defaults);
}

// Program file and folder go into one writeFields() call, so they are saved together.
void writeOfficeProgram(db::Database &paths, OfficeProgram which, const QString &programFile, const QString &folder)
{
    switch (which) {
    case OfficeProgram::WordProcessor:
        writeFields(paths, false, {{db::col::WP, programFile}, {db::col::Word, folder}});
        break;
    case OfficeProgram::Spreadsheet:
        writeFields(paths, false, {{db::col::SH, programFile}, {db::col::Excel, folder}});
        break;
    case OfficeProgram::Mail:
        writeFields(paths, false, {{db::col::Outlook, programFile}, {db::col::Help, folder}});
        break;
    }
}

void writeStorageFolder(db::Database &paths, StorageFolder which, const QString &folder)
{
    // The timing and draw-card folders live in the second record, in the word-processor and spreadsheet fields.
    static const struct {
        StorageFolder which;
        bool second;
        db::StoredName field;
    } places[] = {
        {StorageFolder::Import, false, db::col::Import},  {StorageFolder::Backup, false, db::col::Backup},
        {StorageFolder::Data, false, db::col::Data},      {StorageFolder::Timing, true, db::col::Word},
        {StorageFolder::DrawCards, true, db::col::Excel},
    };
    // Timing, for example, is written to Word in the second record, where readFolderPaths() looks
    // for it, and throws if that record does not exist.
    for (const auto &p : places)
        if (p.which == which)
            writeFields(paths, p.second, {{p.field, folder}});
}

DocumentNames documentNames(const FolderPaths &p)
{
    return {p.Prog, p.Team, p.Stick, p.Draw, p.Sum, p.Rep, p.xTeam, p.xNTeam};
}

// The keys are the stored field names, so the result can stand for the document-name fields of a
// Paths row.
QVariantHash documentNameFields(const DocumentNames &names)
{
    QVariantHash fields;
    for (size_t i = 0; i < names.size(); ++i)
        fields.insert(kDocumentFields[i], names[i]);
    return fields;
}

// Gives the id of the first record, the one writeDocumentNames() changes; an empty table throws.
long long documentNamesRowId(db::Database &paths)
{
    db::Recordset rs(paths, db::Query(db::table::Paths));
    moveToRecord(rs, false);
    return rs.rowId();
}

void writeDocumentNames(db::Database &paths, const DocumentNames &names)
{
    db::Transaction tx(paths);
    db::Recordset rs(paths, db::Query(db::table::Paths));
    moveToRecord(rs, false);
    rs.edit();
    // The loop runs over the names, so kDocumentFields must have an entry for each of them.
    for (size_t i = 0; i < names.size(); ++i)
        rs.setValue(kDocumentFields[i], names[i]);
    rs.update();
    tx.commit();
}

} // namespace dovrin::meet
