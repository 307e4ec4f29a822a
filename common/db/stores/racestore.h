#pragma once

// The race file Kvd14.mdb: ZAV00 (the header), ZAV01 (age groups), ZAV02 (teams), ZAV03 (athletes with
// their finish), ZAV04 (finishing places) and ZAV05 (clock starts). Every write is a step of the
// caller's write.

#include "common/db/database.h"

#include <QString>
#include <QVector>

#include <optional>

namespace dovrin::db::race {

struct RaceHeader {
    QString datum, baan, plek;
    double groepe = 0;
    QString word;
};

struct AgeGroup {
    double min = 0, maks = 0;
    QString ges;
    double punte = 0;
    int nom = 0;
    QString afstand;
};

struct Team {
    long long id = -1;
    QString naam, afkort;
    int nommer = 0;
};

struct Athlete {
    long long id = -1; ///< -1 until stored
    QString nommer, naam, van;
    double oud = 0;
    QString ges;
    int span = 0;
    QString klaar, tyd;
    int groep = 0;
    QString begin;
};

struct Place {
    double plek = 0;
    QString tyd, opm, nommer;
    double secs = 0;
};

struct ClockStartRow {
    int groep = 0;
    double secs = 0;
    QString begin;
};

/// True when ZAV00 holds its row.
bool hasHeader(Database &race);
/// The first ZAV00 row; empty fields when there is none.
RaceHeader header(const Database &race);
/// By group number.
QVector<AgeGroup> groups(const Database &race);
/// By name.
QVector<Team> teams(const Database &race);
/// By bib number.
QVector<Athlete> athletes(const Database &race);
QVector<Athlete> athletesOfTeam(const Database &race, int span);
/// In place order.
QVector<Place> places(const Database &race);
QVector<long long> placeIds(const Database &race);
/// By slot.
QVector<ClockStartRow> starts(const Database &race);

void writeHeader(Database &race, const QString &datum, const QString &baan, const QString &plek, double groepe);
void clearGroups(Database &race);
/// Adds the group under the number `nom`.
void addGroup(Database &race, const AgeGroup &g, int nom);

/// Writes the start of a slot into its first row, or adds one; `begin` only when given.
void writeStart(Database &race, int slot, double secs, const std::optional<QString> &begin);

void clearPlaces(Database &race);
/// Rewrites a place's Plek, Tyd, Opm and Secs (the linked Nommer stays).
void writePlace(Database &race, long long id, const Place &p);
/// Adds a place without a linked Nommer.
void addPlace(Database &race, const Place &p);
/// Adds a place with its Nommer as `nommer` gives it.
void addLinkedPlace(Database &race, int plek, const QString &tyd, const QString &opm, const QString &nommer,
                    double secs);
void removePlace(Database &race, long long id);

/// The next team number: the largest on file plus one.
int nextTeamNumber(Database &race);
/// The rowid of the added team.
long long addTeam(Database &race, const QString &naam, const QString &afkort, int nommer);
void writeTeamNames(Database &race, long long id, const QString &naam, const QString &afkort);
void writeTeam(Database &race, const Team &t);
void removeTeam(Database &race, long long id);
void clearTeams(Database &race);
/// Nommer, Naam and Afkort of every team by name.
struct TeamKey {
    QString afkort;
    QVariant nommer;
    QString naam;
};
QVector<TeamKey> teamKeys(const Database &race);

/// The six fields a team list gives: Nommer, Naam, Van, Oud, Ges, Span. The rowid of an added athlete.
long long addAthlete(Database &race, const QVariantList &six);
void writeAthlete(Database &race, long long id, const QVariantList &six);
/// Every field of ZAV03 but the rowid, in table order (Nommer .. Begin). The rowid of the added athlete.
long long addFullAthlete(Database &race, const QVariantList &ten);
/// Writes the named fields of ZAV03 (stored names known to the code) with their values.
void writeAthleteFields(Database &race, long long id, const QStringList &fields, const QVariantList &values);
void removeAthlete(Database &race, long long id);
void removeAthletesOfTeam(Database &race, int span);
int athleteCountOfTeam(Database &race, int span);
void clearAthletes(Database &race);
/// Clears the athletes' finish (Begin, Klaar and Tyd).
void clearFinishes(Database &race);
/// Deletes every athlete but the first of each team and bib number; the rows deleted.
int removeDuplicateAthletes(Database &race);
void clearStarts(Database &race);

} // namespace dovrin::db::race
