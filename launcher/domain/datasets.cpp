/*
 * Judges meeting files and the names typed for them. checkDataSetFormat runs a chain of probes and
 * returns the last state proved, while checkDataSetName tests the text first and then the file it
 * leads to, found through chosenFile.
 */
#include "launcher/domain/datasets.h"

#include "common/core/paths.h"
#include "common/db/database.h"
#include "common/db/meetingfile.h"
#include "common/db/schema/names.h"
#include "common/db/stores/tablerows.h"
#include "common/db/schema/schema.h"

#include <QFileInfo>

namespace dovrin::launcher {

namespace {

bool hasField(const db::Database &db, const QString &table, const QString &field)
{
    return db.columns(table).contains(field, Qt::CaseInsensitive);
}

bool hasRecord(db::Database &db, const QString &table) { return db::rowCount(db, table) > 0; }

} // namespace

FormatCheck checkDataSetFormat(const QString &path)
{
    FormatCheck check;
    // Kept apart from the state so that a file that is there but does not open (exists true, state
    // 0) differs from one that is absent.
    check.exists = QFileInfo(path).isFile();
    try {
        auto db = db::Database::open(path);
        if (!db->hasTable(db::table::AtlD00))
            return check;
        // The state is raised before the next probe runs, so a db::Error from that probe ends the
        // check with what was proved so far.
        check.state = kMeetingData;
        // The settings record must be there to be read: a file without one is not whole.
        if (!hasField(*db, db::table::AtlD00, db::col::Dae) || !hasRecord(*db, db::table::AtlD00))
            return check;
        check.state = kHasDays;
        if (!hasField(*db, db::table::AtlD37, db::col::PB1) || !hasField(*db, db::table::AtlD37, db::col::PB2)
            || !hasField(*db, db::table::AtlD31, db::col::Tnom))
            return check;
        check.state = kCurrentFormat;
    } catch (const db::Error &) { }
    return check;
}

QString withMdbExtension(const QString &typed)
{
    const QString name = typed.trimmed();
    // A name with the ending comes back untrimmed, and chosenFile trims it later. "Kvd" gives
    // "Kvd.mdb", but "KVD.MDB" gives "KVD.MDB.mdb".
    if (name.isEmpty() || name.endsWith(u".mdb"_qs, Qt::CaseSensitive))
        return typed;
    return name + u".mdb"_qs;
}

QString chosenFile(const QString &folder, const QString &name) { return findInFolder(folder, name.trimmed()); }

NameRefusal checkDataSetName(const QString &programFolder, const QString &folder, const QString &name)
{
    const QString trimmed = name.trimmed();
    // Tested before a path is built, so a separator or ".." cannot lead out of the chosen folder.
    if (!isSafeFileName(trimmed))
        return NameRefusal::BadName;
    const QString path = chosenFile(folder, trimmed);
    // Tested ahead of the suite files so that the base file gets its own reason.
    if (sameFile(path, db::baseMeetingFile(programFolder)))
        return NameRefusal::BaseFile;
    if (isSuiteFile(path, programFolder))
        return NameRefusal::SuiteFile;
    return NameRefusal::None;
}

} // namespace dovrin::launcher
