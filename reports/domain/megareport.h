#pragma once

#include "reports/domain/mega.h"
#include "reports/domain/megascores.h"

#include <vector>

namespace dovrin::reports {

struct ReportContext;

/// The Mega page as the results report reads it: the teams and the last generation's rows.
struct MegaResults {
    const MegaPage *page = nullptr;
    const std::vector<MegaScoreRow> *rows = nullptr;
};

/// The summary of the counted teams, and with `MegaReportMode` 2 a page per
/// counted team with its counted results. As a run's section (`ownDocument` false) it opens with
/// `startReportSection`; on its own it starts and ends a document of its own, not exported. The
/// table-border setting it turns off is set back at the end. Throws the page's `unreadable` failure,
/// before anything is written, when the Mega rules could not be read.
void printMegaResults(ReportContext &ctx, const MegaResults &mega, bool ownDocument);

} // namespace dovrin::reports
