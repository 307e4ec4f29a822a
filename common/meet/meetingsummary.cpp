/*
 * Reads the settings record of a meeting file for display and turns each failure into a fault
 * value, so callers need not catch db::Error.
 */
#include "common/meet/meetingsummary.h"

#include "common/db/database.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"

#include <QDir>
#include <QFileInfo>

namespace dovrin::meet {

SummaryRead readMeetingSummaryOrFault(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {std::nullopt, info.dir().exists() ? SummaryFault::FileMissing : SummaryFault::FolderMissing};
    try {
        auto db = db::Database::open(path);
        db::Recordset rs(*db, db::Query(db::table::AtlD00));
        if (rs.eof())
            return {std::nullopt, SummaryFault::NoSettings};
        return {MeetingSummary{rs.text(db::col::Datum), rs.text(db::col::Opm), rs.text(db::col::Plek)},
                SummaryFault::None};
    } catch (const db::Error &e) {
        switch (e.kind()) {
        case db::ErrorKind::Locked: return {std::nullopt, SummaryFault::Locked};
        // The existence check has already passed, so a file reported missing here has gone since
        // then and counts as not readable.
        case db::ErrorKind::FileMissing:
        case db::ErrorKind::Failed: return {std::nullopt, SummaryFault::NotReadable};
        // Other kinds mean that the file opened or was reached but does not hold the expected
        // data.
        default: return {std::nullopt, SummaryFault::NotMeetingData};
        }
    }
}

std::optional<MeetingSummary> readMeetingSummary(const QString &path)
{
    return readMeetingSummaryOrFault(path).summary;
}

} // namespace dovrin::meet
