#pragma once

#include "common/core/language.h"
#include "reports/domain/programmelist.h"
#include "reports/domain/reportdata.h"

#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace dovrin::reports {

/// The event groups a Mega group can hold (AtlD45's Item 1 .. 17).
constexpr int kMegaEvents = 17;

/// One Mega group: the results of its events each team has protected (Min) and may count (Maks).
struct MegaGroup {
    std::optional<double> min; ///< AtlD46 Min; blank, counted as 0, until given
    std::optional<double> max; ///< AtlD46 Maks
    std::array<bool, kMegaEvents> events{}; ///< AtlD45 Item n at n - 1
};

/// A team of the Mega page.
struct MegaTeam {
    QString name; ///< Naam
    bool counted = true; ///< scored by the generation
    int number = 0; ///< Nommer
    double total = 0; ///< of the last generation
    QString abbreviation; ///< Afkort
};

/// Whether a typed mark marks: any text but blanks.
bool isMegaMark(const QString &text);

/// The event group 1 .. 17 of each event type 0 to 70 (0: the type takes no part).
std::array<int, 71> megaEventByType();
/// The short names of the seventeen event groups.
QStringList megaEventNames(Language l);

/// What every activation loads into the Mega page of one form.
struct MegaPage {
    int groupCount = 1;
    int resultsPerTeam = 10;
    /// Groups 1 to groupCount (index g - 1). Groups that remain keep their limits and events from
    /// one load to the next, so a mark added without saving stays.
    std::vector<MegaGroup> groups;
    std::vector<MegaTeam> teams;
    /// The teams hold a generation's totals, which the score rows add up to.
    bool scored = false;
    /// Why the Mega rules file could not be read: the page then holds no group and no count, and
    /// nothing is scored, printed or saved from it.
    std::optional<db::Error> unreadable;
};

/// The teams by total, highest first, equal totals by name.
void orderMegaTeams(std::vector<MegaTeam> &teams);

/// Loads the Mega rules file into the page: the group count and counting results (1 and 10 when
/// AtlD44 holds no row), the limits and marks of the groups that exist, and the teams: each keeps
/// the mark the official gave it, a team new to the page is marked. After a generation the teams
/// also keep the totals it scored, in its order, so that a report printed after the reload shows
/// the totals its score rows add up to. When the Mega rules file could not be read the page holds
/// no rules at all (no defaults stand in for them) and says why in `unreadable`.
void loadMegaPage(MegaPage &page, const ReportData &data, const std::vector<TeamRow> &teams);

} // namespace dovrin::reports
