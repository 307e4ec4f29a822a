#pragma once

#include "common/core/language.h"
#include "reports/domain/mega.h"
#include "reports/domain/megascores.h"

#include <QStringList>

namespace dovrin::reports {

/// The columns of the Mega group grid: the group's number, its limits, then its event groups.
enum MegaGroupColumn : int { GroupNumberColumn = 0, GroupMinColumn = 1, GroupMaxColumn = 2, FirstEventColumn = 3 };
constexpr int kMegaGroupColumns = FirstEventColumn + kMegaEvents;

/// The columns of the Mega team grid.
enum MegaTeamColumn : int {
    TeamNameColumn = 0,
    TeamMarkColumn = 1,
    TeamNumberColumn = 2,
    TeamTotalColumn = 3,
    TeamKeyColumn = 4
};
constexpr int kMegaTeamColumns = 5;

/// The headings of the group grid: "No", "Min", "Maks" / "Max" and the seventeen event groups.
QStringList megaGroupHeadings(Language l);
/// The headings of the team grid.
QStringList megaTeamHeadings(Language l);
/// The headings of the grid of the generated scores.
QStringList megaScoreHeadings(Language l);

/// The cells of group `number` (from 1), of a team and of a generated score.
QStringList megaGroupCells(const MegaGroup &group, int number);
QStringList megaTeamCells(const MegaTeam &team);
QStringList megaScoreCells(const MegaScoreRow &score);

/// A cell of group `group` typed into: the limit or event mark it shows takes the typed text (an
/// emptied limit shows blank again and counts as 0).
void takeTypedGroupCell(MegaGroup &group, int column, const QString &text);

} // namespace dovrin::reports
