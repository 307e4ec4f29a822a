#pragma once

#include "reports/domain/reportdata.h"

namespace dovrin::reports {

struct RepairResult {
    int namesRepaired = 0;
    int abbreviationsRepaired = 0;
    int entriesDeleted = 0;
    bool written = false; ///< false when the write failed and was rolled back whole
};

/// The two repairs of every activation, in one transaction on the meeting file: a team without a
/// name becomes "XXXX", one without an abbreviation "XX" and its position in name order; individual
/// entry rows whose Nommer is empty or reads below 1000 are deleted. Relay rows are never touched.
/// A failed write rolls back whole and leaves the recordsets as the file holds them.
RepairResult repairMeetingData(ReportData &data);

} // namespace dovrin::reports
