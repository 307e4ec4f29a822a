#pragma once

#include <QString>

#include <optional>

namespace dovrin::launcher {

/// Date, name and venue of a meeting file: Datum, Opm and Plek of its first AtlD00 record, as stored.
struct MeetingSummary {
    QString date;
    QString meeting;
    QString venue;
};

/// Why the summary of a meeting file could not be read.
enum class SummaryFault {
    None,
    FolderMissing,  ///< the file's folder is not there
    FileMissing,    ///< the folder is there, the file is not
    NotReadable,    ///< the file is there but cannot be opened (a folder, no permission)
    NotMeetingData, ///< not a SQLite database, or without AtlD00
    Locked,         ///< another program holds it
    NoSettings,     ///< AtlD00 holds no record
};
struct SummaryRead {
    std::optional<MeetingSummary> summary;
    SummaryFault fault = SummaryFault::None;
};
/// The summary of a meeting file, or why there is none. Opened without the create flag, never written.
SummaryRead readMeetingSummaryOrFault(const QString &path);

/// The summary of a meeting file; nothing when the file is missing, is not a SQLite database, or
/// has no AtlD00 record. The file is opened without the create flag and never written.
std::optional<MeetingSummary> readMeetingSummary(const QString &path);

/// The base area is the base meeting file itself; any other active file is the temporary area.
enum class WorkArea { Base, Temporary };
WorkArea workAreaOf(const QString &meetingFile, const QString &programFolder);

/// The active meeting file as the meeting-file pointer names it.
struct ActiveData {
    QString activePath;    ///< ActiveDataPath: the file every module opens
    QString temporaryPath; ///< TemporaryDataPath: the same when the pointer is set, empty when it is empty
    QString folder;        ///< the active folder, with its closing separator
    QString fileName;      ///< the name shown in the data-set frame
    WorkArea area = WorkArea::Base;
};

/// The active data for a pointer's folder and name (Kvd00.mdb of the program folder when either is empty).
ActiveData activeDataOf(const QString &programFolder, const QString &folder, const QString &name);

/// Reads the pointer row of Prog in Kvd03.mdb. Throws db::Error when the file or table cannot be read.
ActiveData readActiveData(const QString &programFolder);

/// Points the whole suite at a meeting file: writes its folder and its real name (as the folder
/// holds it) into the pointer row. Throws db::Error when Kvd03.mdb or the pointer row is missing.
ActiveData pointAtDataSet(const QString &programFolder, const QString &folder, const QString &name);
/// Points the suite back at the base meeting file.
ActiveData pointAtBaseData(const QString &programFolder);

} // namespace dovrin::launcher
