#pragma once

#include "reports/domain/pageoptions.h"

#include <vector>

namespace dovrin::reports {

/// The family box that the buttons of page index i (0 to 8, page i + 1) tick.
int familyOfPageButton(int pressedPage);

/// `markPageReports`: the slots the options of the pressed page ask for, ascending.
std::vector<int> slotsForPage(int pressedPage, const ReportOptions &o);

} // namespace dovrin::reports
