/*
 * Locates the current meeting file and reads and writes the small records the programs share: the
 * pointer row of Prog and the first record of Opsies. resolveMeetingFile goes from pointer row to
 * path and does not open the meeting file itself. Files opened by name go through openInFolder,
 * which checks the layout of reference files. The writers change rows inside a transaction, so an
 * error before commit leaves the old record standing.
 */
#include "common/db/meetingfile.h"

#include "common/core/paths.h"
#include "common/db/initialiser.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/db/schema/schema.h"

namespace dovrin::db {

QString baseMeetingFile(const QString &programFolder)
{
    return findInFolder(programFolder, QLatin1String(schema::kMeetingFileName));
}

MeetingFilePointer readMeetingFilePointer(const Database &programs)
{
    // Recordset takes a non-const Database because it can also write; this function only reads,
    // which is what makes the cast acceptable.
    Recordset rs(const_cast<Database &>(programs), Query(db::table::Prog).orderedBy(db::col::Orde));
    MeetingFilePointer pointer;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (rs.number(db::col::Orde) == kMeetingPointerOrde)
            pointer = {rs.text(db::col::AfrT), rs.text(db::col::Afr)};
    return pointer;
}

QString resolveMeetingFile(const Database &programs, const QString &programFolder)
{
    const MeetingFilePointer pointer = readMeetingFilePointer(programs);
    // Trimming serves the test only: a folder of blanks falls back to the base file, but a usable
    // value is joined as stored.
    if (pointer.folder.trimmed().isEmpty() || pointer.fileName.trimmed().isEmpty())
        return baseMeetingFile(programFolder);
    return findInFolder(pointer.folder, pointer.fileName);
}

QString resolveMeetingFile(const QString &programFolder)
{
    auto programs = openInFolder(programFolder, u"Kvd03.mdb"_qs);
    return resolveMeetingFile(*programs, programFolder);
}

void writeMeetingFilePointer(Database &programs, const QString &folder, const QString &fileName)
{
    Transaction tx(programs);
    Recordset rs(programs, Query(db::table::Prog).orderedBy(db::col::Orde));
    bool found = false;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        // Every row with this Orde is rewritten, without stopping at the first, so the reader,
        // which takes the last, finds the new value.
        if (rs.number(db::col::Orde) != kMeetingPointerOrde)
            continue;
        rs.edit();
        rs.setValue(db::col::Afr, fileName);
        rs.setValue(db::col::AfrT, withClosingSeparator(folder));
        rs.update();
        found = true;
    }
    if (!found)
        throw Error(ErrorKind::NoCurrentRecord, programs.path(), db::table::Prog,
                    u"No meeting-file pointer row in Prog"_qs);
    tx.commit();
}

std::unique_ptr<Database> openInFolder(const QString &programFolder, const QString &fileName)
{
    const QString path = findInFolder(programFolder, fileName);
    // A file of the suite's own is refused whole when it lacks a table or field, before anything reads it.
    for (const schema::FileDef *def : schema::referenceFiles())
        if (fileName.compare(QLatin1String(def->fileName), Qt::CaseInsensitive) == 0)
            return openChecked(path, *def);
    // A name that is not among the reference files is opened without a layout check.
    return Database::open(path);
}

Options readOptions(const QString &programFolder)
{
    auto db = openInFolder(programFolder, u"Kvd05.mdb"_qs);
    Recordset rs(*db, Query(db::table::Opsies));
    // A freshly loaded recordset stands on its first row, so once this has passed, the reads below
    // need no move.
    rs.requireRecord();
    Options o;
    o.taal = int(rs.integer(db::col::Taal));
    o.owner = rs.text(db::col::ProgId);
    return o;
}

void writeOptions(const QString &programFolder, const Options &options)
{
    auto db = openInFolder(programFolder, u"Kvd05.mdb"_qs);
    // db is declared first so that it outlives the transaction and the recordset that refer to it.
    Transaction tx(*db);
    Recordset rs(*db, Query(db::table::Opsies));
    rs.requireRecord();
    rs.edit();
    rs.setValue(db::col::Taal, options.taal);
    rs.setValue(db::col::ProgId, options.owner);
    rs.update();
    tx.commit();
}

} // namespace dovrin::db
