#pragma once

#include "common/db/database.h"
#include "common/db/writes.h"
#include "entries/domain/entrylines.h"
#include "common/meet/teamrow.h"

#include <QString>

#include <vector>

namespace dovrin::entries {

/// A team (AtlD20). Nommer is given once and is the base of its athletes' numbers.
struct Team : meet::TeamRow {
    /// The handicap factor as the team screen shows it: 1 when missing or not above 0.
    QString handicapText() const;
};

/// What a detail box shows of a stored field: the field as stored, or nothing when it is only blanks.
QString shownDetail(const QString &stored);

/// Every team in name order.
std::vector<Team> loadTeams(db::Database &meeting);

/// The number a new team gets: one above the highest, 1 without teams.
int nextTeamNumber(const std::vector<Team> &teams);

/// What the team screen saves. The detail fields are stored as typed.
struct TeamInput {
    long long rowId = 0; ///< 0: a new team, numbered when it is saved
    int Nommer = 0; ///< of a stored team
    QString name, abbreviation;
    QString handicap; ///< the Voorgee box; its leading number is stored
    QString Kleure, Plek, Adres1, Adres2, Pkode, Tel, Self, Bestuurder, Epos, Fax;
    Team loaded; ///< what the screen showed of a stored team
};

/// The team as its screen shows it, unchanged: the start of an edit.
TeamInput teamInputFrom(const Team &t);

enum class TeamSaveResult { Saved, NoTeam, NoName, NoAbbreviation, Conflicts, Gone };

struct TeamSave {
    TeamSaveResult result = TeamSaveResult::NoTeam;
    int Nommer = 0; ///< the team's number, a new team's as taken from the file
    std::vector<db::FieldConflict> conflicts;
};

/// Saves the team's row (name trimmed to 25 characters, abbreviation to 6) and, when given, its
/// relay rows from the relay grid filled for this team, in one transaction. A name or abbreviation
/// that is empty or only blanks is refused and nothing is written. A new team takes the next number
/// from the file inside the write; a stored team gets only the fields the user changed, and when
/// another program changed one of them too nothing is written unless `onConflict` says how.
TeamSave saveTeam(db::Database &meeting, const TeamInput &team, const std::vector<EntryLine> *relayLines,
                  db::OnConflict onConflict = db::OnConflict::Report);

/// Deletes the team with its athletes, their entry rows and the team's relay rows, in one transaction.
void deleteTeam(db::Database &meeting, int team);

} // namespace dovrin::entries
