#pragma once

#include "core/language.h"
#include "programmelist.h"
#include "reportdata.h"

#include <QStringList>

#include <array>
#include <vector>

namespace dovrin::reports {

/// The columns of the Mega group grid `flxGroep`.
constexpr int kMegaGridColumns = 20;
using MegaGroupRow = std::array<QString, kMegaGridColumns>;

/// The group-grid column of each event type 0 to 70 (0: the type takes no part).
std::array<int, 71> MegaColumnByType();
/// The headings of `flxGroep`: "No", "Min", "Maks" / "Max" and the seventeen event groups.
QStringList megaGroupHeadings(Language l);
/// The headings of the team grid `flxSpan`.
QStringList megaTeamHeadings(Language l);

/// What every activation loads into the Mega page of one form.
struct MegaPage {
    std::array<int, 71> columnByType{};
    int MegaGroupCount = 1;
    int MegaItemsPerTeam = 10;
    /// Group rows 1 to MegaGroupCount of `flxGroep` (index g - 1). Rows that remain keep their
    /// cells from one load to the next, so a mark added without saving stays.
    std::vector<MegaGroupRow> groups;
    /// The team rows of `flxSpan`: Naam, "x", Nommer, 0, Afkort.
    std::vector<QStringList> teams;
};

/// Loads the Mega rules file into the page: the group count and counting results (1 and 10 when
/// AtlD44 holds no row), the limits and marks of the groups that exist, and every team marked.
/// When the Mega rules file is not open the page keeps its groups.
void LoadMegaPage(MegaPage &page, const ReportData &data, const std::vector<TeamRow> &teams);

} // namespace dovrin::reports
