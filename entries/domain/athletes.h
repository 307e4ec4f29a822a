#pragma once

#include "common/core/ages.h"
#include "common/core/language.h"
#include "common/db/database.h"
#include "common/db/recordset.h"
#include "common/db/writes.h"
#include "common/meet/athleterow.h"
#include "entries/domain/entrylines.h"
#include "entries/domain/meetdata.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <optional>
#include <vector>

namespace dovrin::entries {

/// The most athletes a team holds: the athlete number keeps the running number below 1000.
constexpr int kHighestRunningNumber = 999;

// Entries read an athlete's numbers as the file's whole numbers, a text that is not wholly one as 0.
inline int wholeNumberOf(const db::StoredNumber &n) { return int(std::llround(n.strictValue())); }
inline int athleteTeam(const meet::AthleteRow &a) { return wholeNumberOf(a.SpanNo); }
inline int athleteRunning(const meet::AthleteRow &a) { return wholeNumberOf(a.Nommer); }

/// An athlete as the athletes grid edits it: its own type, as it keeps the row as read beside the
/// stored fields, so that a save writes only what the user changed.
struct Athlete : meet::AthleteRow {
    QVariantHash stored; ///< the row as read, to tell the user's changes from another program's

    int running() const { return athleteRunning(*this); }
    int team() const { return athleteTeam(*this); }
    int age() const { return wholeNumberOf(Oud); }
    long long number() const;
    /// Linked when the link text is longer than two characters.
    bool linked() const { return Span.size() > 2; }
};

/// The athletes `query` (of AtlD30) selects, in its order.
std::vector<Athlete> readAthletes(db::Database &meeting, const db::Query &query);

/// The athletes of a team in the order SM, Van, Naam, Oud.
std::vector<Athlete> loadTeamAthletes(db::Database &meeting, int team);

/// Another athlete of the list (not `rowId`) who wears the vest number `vest`: the same text, or
/// the same number ("102" and "102.0"). None for an empty vest number.
std::optional<Athlete> otherAthleteWithVest(const std::vector<Athlete> &athletes, const QString &vest, long long rowId);

/// One more than the highest running number of the list, 1 for none.
int nextRunningNumber(const std::vector<Athlete> &athletes);

/// Columns of the athletes grid.
enum AthleteColumn {
    ColName = 0,
    ColSurname = 1, ///< with "*" for a linked athlete
    ColGender = 2, ///< the gender letter
    ColAge = 3,
    ColVest = 4,
    ColTeam = 5,
    ColRunning = 6,
    ColRecord = 7, ///< the record's rowid, -1 while not stored
    ColId = 8,
    AthleteColumns = 9,
};

/// The ages an athlete can be given: those the age codes hold, from the youngest group to the oldest
/// masters class (90 to 94).
constexpr int kLowestAthleteAge = kLowestAgeCode;
constexpr int kHighestAthleteAge = ageForCode(kHighestAgeCode) + 4;
/// The age typed into the athletes grid when it is a whole number within those; none otherwise.
std::optional<int> typedAge(const QString &text);

/// The nine cells of an athlete's grid row.
QStringList athleteCells(const Athlete &a, Language l);

/// An athletes-grid row as typed, to be saved.
struct AthleteGridRow {
    QStringList cells; ///< the nine columns

    QString cell(int col) const { return col < cells.size() ? cells[col] : QString(); }
    int team() const;
    int running() const;
    long long number() const;
    long long rowId() const; ///< 0 while not stored
    /// The surname without the link mark.
    QString surname() const;
};

/// The stored record of an athlete of the team, if it is still there.
std::optional<Athlete> storedAthlete(db::Database &meeting, int team, long long rowId);

/// An entry row whose event is not held for the athlete's gender and age.
struct MisfitEntry {
    long long rowId = 0;
    int Tnom = 0;
    QString description;
    bool result = false;
};

/// The athlete's stored entry rows that no longer fit its gender and age (the exact age or its age
/// group); rows of events no catalogue knows are left out, as nothing says they do not fit.
std::vector<MisfitEntry> entriesNotFitting(db::Database &meeting, const MeetData &data, long long athleteNumber,
                                           const QString &gender, int age, Language l);

/// What a save of an athlete wrote.
struct SavedAthlete {
    enum class Status {
        Saved,
        Conflicts, ///< another program changed a field the user changed too; nothing was written
        Gone, ///< the record is no longer there; nothing was written
        TeamFull, ///< a new athlete would need a running number above 999; nothing was written
        AgeRefused, ///< the age cell holds no age an athlete can have (typedAge); nothing was written
    };
    Status status = Status::Saved;
    long long rowId = 0;
    int running = 0; ///< the running number; a new athlete's as taken from the file
    QString genderCode; ///< "S" or "M"
    std::vector<db::FieldConflict> conflicts;
};

/// Saves the athlete's record and brings its entry rows in line with the entry grid (see
/// writeEntryLines), in one transaction. `lines` are written only when filled for this athlete.
/// `dropRows` (rows that no longer fit) are removed in the same transaction unless they hold a result.
/// A new athlete (no record yet) takes the next running number of its team from the file inside the
/// write, and its entry rows carry that number. With `loaded`, a stored athlete gets only the fields
/// the user changed from what was loaded (see db::saveChangedFields and `onConflict`); without it
/// every field of the row is written.
SavedAthlete saveAthlete(db::Database &meeting, const AthleteGridRow &row, const std::vector<EntryLine> *lines,
                         Language l, const std::vector<long long> &dropRows = {}, const Athlete *loaded = nullptr,
                         db::OnConflict onConflict = db::OnConflict::Report);

/// True when any stored entry row of the athlete holds a result.
bool athleteHasResults(db::Database &meeting, long long athleteNumber);

enum class DeleteAthleteResult { Deleted, HasResults };

/// Deletes the athlete's entry rows, field attempts and, when stored, its record; a link partner
/// pointing at it is unlinked. Refused while any of its entry rows holds a result. One transaction.
DeleteAthleteResult deleteAthlete(db::Database &meeting, long long athleteNumber, long long rowId);

/// The partner named by a link text points back at `from`: its link then names `to` instead, or
/// nothing when `to` is 0. Inside the caller's transaction.
void relinkPartner(db::Database &meeting, const QString &span, long long from, long long to);

} // namespace dovrin::entries
