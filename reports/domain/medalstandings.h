#pragma once

#include "reports/domain/pageoptions.h"
#include "reports/domain/reportdata.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace dovrin::reports {

struct ReportContext;

/// The two lines of one chosen team: places 1 to 10 of its athletes and of its relays.
struct MedalTeam {
    QString Naam, Afkort;
    int athletes = 0;
    std::array<int, 10> individual{};
    std::optional<std::array<int, 10>> relays; ///< empty when the meeting holds no relay row
};

/// The teams of the medal standings in the order of `rsTeams`, counted under page 4's options.
std::vector<MedalTeam> countMedals(const ReportData &data, const ReportOptions &o, Language l);

/// Whether event-group box `box` (0 to 18) admits an individual event.
bool medalGroupAdmits(int box, const EventDefRow &definition, const meet::EventType *type, Language l);

/// The report of slot 17 (`printMedalStandings`).
void printMedalStandings(ReportContext &ctx);

} // namespace dovrin::reports
