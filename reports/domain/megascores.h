#pragma once

#include "common/core/eventkinds.h"
#include "common/core/language.h"
#include "reports/domain/mega.h"
#include "reports/domain/ranking.h"
#include "reports/domain/reportdata.h"

#include <QString>

#include <vector>

namespace dovrin::reports {

/// A result that counts for a team in a group, or an empty place.
struct MegaScoreRow {
    int team = 0; ///< the team number: teams are told apart by it, not by abbreviation
    QString teamKey; ///< the team's abbreviation, as printed
    int group = 0;
    double points = 0; ///< table points; 0 for an empty place
    QString performance; ///< "0" for an empty place
    int eventType = 0;
    QString typeName;
    int rank = 0; ///< protection rank 1..Min, else 0
    long long rowid = 0; ///< the entry row (AtlD37 or AtlD28); 0 for an empty place
    bool relay = false;
    bool empty() const { return rowid == 0; }
};

/// The result text of a counted individual result: "##0.00" for kinds 1, 5, 7 and 8, else a time
/// with a leading blank above 60 s and above 3600 s.
QString megaResultText(double performance, EventKind kind);

/// Scores the counted teams of `page.teams` by the rules in `page.groups`,
/// writes their totals (every total 0 first) and orders the teams by total, then name. Returns
/// false, changing nothing, when the meeting holds no individual entry row. Throws the page's
/// `unreadable` failure, changing nothing, when the Mega rules could not be read.
bool generateMegaScores(MegaPage &page, const ReportData &data, Language l, std::vector<MegaScoreRow> &rows);

/// A click or key on team `row` (from 0) toggles whether it is counted.
void toggleMegaTeam(MegaPage &page, int row);

} // namespace dovrin::reports
