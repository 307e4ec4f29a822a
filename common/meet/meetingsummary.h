#pragma once

#include <QString>

#include <optional>

namespace dovrin::meet {

/// Date, name and venue of a meeting file: Datum, Opm and Plek of its first AtlD00 record, as stored.
struct MeetingSummary {
    QString date;
    QString meeting;
    QString venue;
};

/// Why the summary of a meeting file could not be read.
enum class SummaryFault {
    None,
    FolderMissing, ///< the file's folder is not there
    FileMissing, ///< the folder is there, the file is not
    NotReadable, ///< the file is there but cannot be opened (a folder, no permission)
    NotMeetingData, ///< not a SQLite database, or without AtlD00
    Locked, ///< another program holds it
    NoSettings, ///< AtlD00 holds no record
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

} // namespace dovrin::meet
