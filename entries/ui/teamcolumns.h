#pragma once

namespace dovrin::entries {

/// The columns of the three team lists; their rows are keyed by the team's number.
enum TeamColumn { TeamName = 0, TeamAbbreviation = 1, TeamMark = 2, TeamNumber = 3 };

} // namespace dovrin::entries
