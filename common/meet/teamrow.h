#pragma once

#include "common/db/database.h"

#include <QString>
#include <QVariantHash>

#include <vector>

namespace dovrin::meet {

/// A team row (AtlD20) as read: the texts as shown (a Null field is empty) and the row as stored.
struct TeamRow {
    long long rowId = 0;
    int Nommer = 0; ///< given once; the base of its athletes' numbers
    QString Naam, Afkort, Kleure, SM;
    double Vrgee = 1;
    QString Plek, Adres1, Adres2, Pkode, Tel, Self, Bestuurder, Epos, Fax;
    QVariantHash stored; ///< the row as read, to tell the user's changes from another program's
};

/// The order a list of teams is read in: by name, or by name and then abbreviation where two teams
/// may share a name.
enum class TeamOrder { Name, NameThenAbbreviation };

/// Every team in `order`.
std::vector<TeamRow> readTeamRows(db::Database &meeting, TeamOrder order = TeamOrder::Name);

/// The teams of `rows` as a type that adds its own reading of the row to TeamRow.
template <typename T> std::vector<T> asTeams(std::vector<TeamRow> rows)
{
    std::vector<T> teams;
    teams.reserve(rows.size());
    for (TeamRow &r : rows)
        teams.push_back(T{std::move(r)});
    return teams;
}

} // namespace dovrin::meet
