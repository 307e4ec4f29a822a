#pragma once

#include "common/core/language.h"
#include "common/db/database.h"
#include "common/db/stores/racestore.h"

#include <QString>
#include <QVector>

#include <memory>

namespace dovrin::crosscountry {

/// The race program reads Taal the other way round from the module programs: 0 is English.
inline Language raceLanguage(int taal) { return taal == 0 ? Language::English : Language::Afrikaans; }

/// The gender letter a form shows for a stored "M"/"V": the English form shows "F" for "V".
QString shownGender(const QString &stored, Language l);
/// The stored letter of a shown one: "F" is stored as "V".
QString storedGender(const QString &shown);
/// What a form's grid stores for the letter it shows: the English form stores "V" for "F" and "M" for any other.
QString storedGender(const QString &shown, Language l);

using RaceHeader = db::race::RaceHeader;
using AgeGroup = db::race::AgeGroup;
using Team = db::race::Team;
using Athlete = db::race::Athlete;
using Place = db::race::Place;
using ClockStartRow = db::race::ClockStartRow;

/// The text of a group in the clock grid and the group lists.
QString groupLabel(const AgeGroup &g, Language l);

/// Kvd14.mdb with the shared files the race program relies on (Kvd10 sticker layout, Kvd13 owner).
class RaceFile {
public:
    /// Opens the files of the program folder; throws db::Error naming a missing file or table.
    static std::unique_ptr<RaceFile> open(const QString &programFolder);

    db::Database &database() { return *m_race; }
    /// Kvd10.mdb, whose Measure holds the sticker layout.
    db::Database &labels() { return *m_labels; }

    RaceHeader header() const;
    QVector<AgeGroup> groups() const;
    QVector<Team> teams() const;
    QVector<Athlete> athletes() const;
    QVector<Athlete> athletesOfTeam(int span) const;
    QVector<Place> places() const;
    QVector<ClockStartRow> starts() const;

    /// The header fields and the groups, rewritten whole in one write; groups are numbered 1.. by row.
    void saveSetup(const QString &datum, const QString &baan, const QString &plek, double groepe,
                   const QVector<AgeGroup> &groups);

    /// Writes the start of a slot (begin is left alone for the master clock).
    void storeStart(int slot, double secs, const QString &begin);

    /// Rewrites the places from `changedFrom` (the stored ones in place order, Nommer kept), appends the
    /// rest and drops stored places beyond the grid. `changedFrom` below 0 means `savedUpTo`.
    void savePlaces(const QVector<Place> &grid, int savedUpTo, int changedFrom = -1);
    void deleteAllPlaces();

    /// A new team takes the next number inside the write.
    Team addTeam(const QString &naam, const QString &afkort);
    void editTeam(const Team &team);
    /// Adds the new rows (id -1) that have a name and rewrites the stored ones, in one write.
    void saveTeams(const QVector<Team> &rows);
    /// The team and its athletes.
    void deleteTeam(const Team &team);

    /// Adds new athletes and rewrites stored ones (the first six fields) in one write.
    void saveAthletes(QVector<Athlete> &rows);
    void deleteAthlete(long long id);

private:
    std::unique_ptr<db::Database> m_race, m_labels, m_owner;
};

} // namespace dovrin::crosscountry
