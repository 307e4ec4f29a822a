#pragma once

#include "db/database.h"
#include "entrylines.h"

#include <QString>

#include <vector>

namespace dovrin::entries {

/// A team (AtlD20). Nommer is given once and is the base of its athletes' numbers.
struct Team {
    long long rowId = 0;
    int Nommer = 0;
    QString Naam, Afkort, Kleure, SM;
    double Vrgee = 1;
    QString Plek, Adres1, Adres2, Pkode, Tel, Self, Bestuurder, Epos, Fax;

    /// The handicap factor as the team screen shows it: 1 when missing or not above 0.
    QString handicapText() const;
};

/// Every team in name order.
std::vector<Team> loadTeams(db::Database &meeting);

/// The number a new team gets: one above the highest, 1 without teams.
int nextTeamNumber(const std::vector<Team> &teams);

/// What the team screen saves. The detail fields are stored as typed.
struct TeamInput {
    int Nommer = 0;
    QString name, abbreviation;
    QString handicap; ///< the Voorgee box; its leading number is stored
    QString Kleure, Plek, Adres1, Adres2, Pkode, Tel, Self, Bestuurder, Epos, Fax;
};

enum class TeamSaveResult { Saved, NoTeam, NoName, NoAbbreviation };

/// Saves the team's row (name trimmed to 25 characters, abbreviation to 6) and, when given, its
/// relay rows from the relay grid filled for this team, in one transaction. A name or abbreviation
/// that is empty or only blanks is refused and nothing is written.
TeamSaveResult saveTeam(db::Database &meeting, const TeamInput &team, const std::vector<EntryLine> *relayLines);

/// Deletes the team with its athletes, their entry rows and the team's relay rows, in one transaction.
void deleteTeam(db::Database &meeting, int team);

} // namespace dovrin::entries
