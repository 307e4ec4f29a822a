#pragma once

#include "common/core/language.h"
#include "entries/domain/teams.h"

#include <QDateTime>

#include <functional>
#include <vector>

namespace dovrin::docs {
class PrintControl;
}

namespace dovrin::entries {

/// The file the participating-teams list is saved as: its own name, so it overwrites no other document.
QString teamAbbreviationsFileName(Language l);

/// The participating teams for the announcer: the two logos, the date line, the heading and a
/// table of name, abbreviation, colours and manager per team, in the order given. Saved as
/// `exportFile` when one is given. `progress` hears the number of teams done.
void printTeamAbbreviations(docs::PrintControl &printer, const std::vector<Team> &teams, const QString &programFolder,
                            const QString &exportFile, Language l, const QDateTime &now,
                            const std::function<void(int)> &progress = {});

} // namespace dovrin::entries
