#pragma once

#include "common/meet/meetingsummary.h"

#include <QString>

namespace dovrin::launcher {

// The summary of a meeting file is shared with the utilities' choosers.
using meet::MeetingSummary;
using meet::readMeetingSummary;
using meet::readMeetingSummaryOrFault;
using meet::SummaryFault;
using meet::SummaryRead;

/// The base area is the base meeting file itself; any other active file is the temporary area.
enum class WorkArea { Base, Temporary };
WorkArea workAreaOf(const QString &meetingFile, const QString &programFolder);

/// The active meeting file as the meeting-file pointer names it.
struct ActiveData {
    QString activePath; ///< activeDataPath: the file every module opens
    QString temporaryPath; ///< TemporaryDataPath: the same when the pointer is set, empty when it is empty
    QString folder; ///< the active folder, with its closing separator
    QString fileName; ///< the name shown in the data-set frame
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
