#pragma once

#include "reports/domain/pageoptions.h"
#include "reports/domain/reportdata.h"

#include <QString>

#include <vector>

namespace dovrin::reports {

struct ReportContext;
struct RunState;

/// Which rounds a section counts. With "Afsonderlik" the first series leaves the B competition
/// out and the second holds only it.
enum class SeriesRounds { Together, WithoutB, OnlyB };

/// One counted result row of a team.
struct TeamPointsRow {
    double Tvw = 0, Tpnt = 0, Pnt = 0, Pres = 0;
    double athlete = 0; ///< Nommer of the entry row as stored, fraction and all; 0 for a relay
    int Tnom = 0;
};

/// One team's standings row and what its analysis page shows.
struct TeamTotal {
    int Nommer = 0;
    QString Naam, Afkort;
    double Total = 0, TvwSum = 0, TpntSum = 0, PntSum = 0, Average = 0;
    double RelayTotal = 0;
    std::vector<TeamPointsRow> best; ///< the best rows, highest key first
};

/// One section's teams in the order of `rsTeams`, every team that has counted rows or relay
/// points added to its total. Any number of teams and rows.
std::vector<TeamTotal> collectTeamTotals(const ReportData &data, const ReportOptions &o, const RunState &state,
                                         SeriesRounds rounds);

/// The standings rows: Total above 0, highest first, equal totals in collection order, each
/// with its place (1, 2, 2, 4).
struct PlacedTeam {
    int place = 0;
    const TeamTotal *team = nullptr;
};
std::vector<PlacedTeam> placeTeams(const std::vector<TeamTotal> &totals);

/// The event or group list lines: entries followed by "; ", a new line before an entry that
/// would take the line beyond 60 characters.
QStringList wrapListLines(const QStringList &entries);

/// `sexCaption` of the analysis page: "D-13", "Vroue", "M-19" / "G-13", "Women", "M-19".
QString analysisAgeLabel(const EventDefRow &definition, Language l);

/// The report of slots 4 to 15 (`printTeamStandingsByAgeGroup`).
void printTeamStandingsByAgeGroup(ReportContext &ctx);

} // namespace dovrin::reports
