/*
 * Works out which meeting file is active and moves the pointer that names it. Reading and writing
 * both end in activeDataOf, which turns a folder and a name into paths and a work area. A write
 * goes to Kvd03.mdb first, so a db::Error there leaves the caller without a result.
 */
#include "launcher/domain/activedata.h"

#include "common/core/paths.h"
#include "common/db/meetingfile.h"
#include "common/db/recordset.h"

#include <QDir>
#include <QFileInfo>

namespace dovrin::launcher {

WorkArea workAreaOf(const QString &meetingFile, const QString &programFolder)
{
    // The area depends on the file alone: a pointer that names the base file outright still gives
    // Base.
    return sameFile(meetingFile, db::baseMeetingFile(programFolder)) ? WorkArea::Base : WorkArea::Temporary;
}

ActiveData activeDataOf(const QString &programFolder, const QString &folder, const QString &name)
{
    ActiveData a;
    // One blank part discards the other: a valid folder with the name "  " gives the base file,
    // and temporaryPath stays empty.
    if (folder.trimmed().isEmpty() || name.trimmed().isEmpty()) {
        a.activePath = db::baseMeetingFile(programFolder);
        a.folder = withClosingSeparator(programFolder);
        a.fileName = QFileInfo(a.activePath).fileName();
    } else {
        a.activePath = findInFolder(folder, name);
        a.temporaryPath = a.activePath;
        a.folder = withClosingSeparator(folder);
        a.fileName = name;
    }
    a.area = workAreaOf(a.activePath, programFolder);
    return a;
}

namespace {

// The name as the folder holds it ("Kvd00.mdb" for a typed "KVD00.mdb").
QString realName(const QString &folder, const QString &name)
{
    // A name not found is kept as typed, only trimmed, so this lookup does not stop a pointer to
    // an absent file.
    const QFileInfo found(findInFolder(folder, name.trimmed()));
    return found.exists() ? found.fileName() : name.trimmed();
}

} // namespace

ActiveData readActiveData(const QString &programFolder)
{
    auto programs = db::openInFolder(programFolder, u"Kvd03.mdb"_qs);
    const db::MeetingFilePointer pointer = db::readMeetingFilePointer(*programs);
    return activeDataOf(programFolder, pointer.folder, pointer.fileName);
}

ActiveData pointAtDataSet(const QString &programFolder, const QString &folder, const QString &name)
{
    const QString stored = realName(folder, name);
    auto programs = db::openInFolder(programFolder, u"Kvd03.mdb"_qs);
    db::writeMeetingFilePointer(*programs, folder, stored);
    return activeDataOf(programFolder, withClosingSeparator(folder), stored);
}

ActiveData pointAtBaseData(const QString &programFolder)
{
    const QString base = db::baseMeetingFile(programFolder);
    // The pointer now holds a real folder and name, so activeDataOf fills temporaryPath as for any
    // set pointer; it is cleared below.
    ActiveData a = pointAtDataSet(programFolder, programFolder, QFileInfo(base).fileName());
    a.temporaryPath.clear();
    return a;
}

} // namespace dovrin::launcher
