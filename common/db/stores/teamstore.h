#pragma once

// The teams (AtlD20) and athletes (AtlD30) of a meeting file, read in the orders their lists use.

#include "common/db/database.h"

#include <optional>
#include <vector>

namespace dovrin::db::teams {

/// An athlete as the entries' lists name it.
struct ListedAthlete {
    int SpanNo = 0;
    int Nommer = 0;
    QString Naam, Van;
};
/// The athletes by Span, SM, Van, Naam and Oud.
std::vector<ListedAthlete> listedAthletes(Database &meeting);

/// An athlete as the team selection weighs it.
struct SelectionAthlete {
    long long Spanno = 0, Nommer = 0;
    QString Naam, Van, ID;
};
/// The athletes by Span, SM, Van, Naam and Oud.
std::vector<SelectionAthlete> selectionAthletes(Database &meeting);

/// The team number of every athlete, in stored order.
std::vector<long long> athleteTeams(Database &meeting);

/// An athlete of the meeting file as the history import takes it.
struct MeetingAthlete {
    QString Van, Naam, SM;
    int Oud = 0;
    long long Nommer = 0;
};
/// The team's athletes by SM, Van, Naam without regard to case, then Oud.
std::vector<MeetingAthlete> athletesOfTeam(Database &meeting, long long team);
/// The first athlete of that Van and Naam in the athletes' list order (team name, SM, Van, Naam, Oud),
/// with its team number.
std::optional<std::pair<long long, MeetingAthlete>> findAthlete(Database &meeting, const QString &van,
                                                                const QString &naam);

/// A team by Nommer, with its Afkort and Naam.
struct TeamName {
    int Nommer = 0;
    QString Afkort;
};
/// The teams by name.
std::vector<TeamName> teamNames(Database &meeting);

struct SelectionTeam {
    long long Nommer = 0;
    QString Afkort, Naam;
};
/// The teams by name.
std::vector<SelectionTeam> selectionTeams(Database &meeting);

/// Every team's Naam and Nommer, by name without regard to case.
std::vector<std::pair<QString, long long>> teamsByName(Database &meeting);
/// The Afkort of the first team (by name) of that number; empty when there is none.
QString teamAbbreviation(Database &meeting, long long team);

struct Names {
    QString Naam, Van;
};

/// Finds athletes' names by team and running number through one prepared statement.
class AthleteNames {
public:
    explicit AthleteNames(Database &meeting);
    /// The first athlete of that SpanNo and Nommer; none when there is none.
    std::optional<Names> find(long long team, long long number);

private:
    Statement m_find;
};

} // namespace dovrin::db::teams
