#pragma once

#include "common/core/eventkinds.h"
#include "common/db/database.h"
#include "common/db/stores/teamstore.h"
#include "utilities/domain/utilitydata.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace dovrin::utilities {

/// The meeting rows a team selection reads, in the orders the program holds them.
struct SelectionEntry {
    long long Nommer = 0;
    int Tnom = 0;
    int UVlak = 0;
    double Pres = 0;
    int Plek = 0;
    double Tpnt = 0;
    QString RK;
    int position = 0; ///< in entry order, 0 for the first
};

using db::teams::SelectionAthlete;
using db::teams::SelectionTeam;

struct MeetRows {
    std::vector<SelectionEntry> entries;
    std::vector<SelectionAthlete> athletes; ///< in athlete order: the index is the athlete's position
    std::vector<SelectionTeam> teams;

    /// First athlete of the team with that running number, or null.
    const SelectionAthlete *athlete(long long team, long long running) const;
    const SelectionTeam *team(long long number) const;
};

/// Entries by athlete number, event and round; athletes in the program's athlete order; teams by name.
MeetRows readMeetRows(db::Database &meeting);

/// The event kinds as the selection groups them.
enum class KindGroup { Sprint, Middle, Hurdles, Field, Walk, None };
KindGroup kindGroup(EventKind kind);

/// The performance text of team lists: times only above 60 and 3600 seconds, field events plain.
QString selectionPerformanceText(double pres, EventKind kind);

/// One age carried into another before selecting.
struct AgeCombination {
    QString gender; ///< "M" boys, "V" (or "F") girls, as the selection writes them
    int from = 0;
    int to = 0;
    std::array<bool, 5> carry{}; ///< sprint, middle, hurdles, field, walk
};

struct SelectionCriteria {
    bool english = false;
    bool combineAges = false;
    bool recordSet = false;
    bool byPoints = false;
    bool byPlace = true;
    bool teamSize = false;
    bool relays = false;
    bool male = true;
    bool female = true;
    bool reserve = false;
    bool winnerPasses = false;
    std::optional<QString> recordSymbol; ///< the chosen set's symbol; none when no set is chosen
    double minPoints = 0;
    std::array<int, 4> perEvent{2, 3, 2, 3}; ///< sprints, middle, hurdles, field
    int maxEvents = 3;
    QSet<int> ages; ///< the ages marked "x"
    std::vector<AgeCombination> combinations;
    int boys = 0, girls = 0, total = 200; ///< 0 = no fixed share / any number
    int worstPlace = 6;

    QString girlLetter() const { return english ? QStringLiteral("F") : QStringLiteral("V"); }
};

/// One chosen result: one athlete of a source team in one event of the new team.
struct TeamRow {
    QString caption; ///< "100m S-13"
    QString gender; ///< "M", "V" or "F"
    int age = 0;
    int place = 0;
    QString performance;
    EventKind kind{}; ///< Tipe of the event
    QString Naam, Van;
    int besk = 0;
    long long athlete = 0; ///< team * 1000 + running number; 0 when no entry has it
    int event = 0;
    QString abbreviation;
    int athletePosition = 0;
    QString ID;

    /// The 15 cells of each team grid.
    QStringList teamCells() const;
    QStringList nameCells() const;
    QStringList spanCells() const;
};

struct TeamEvent {
    QString caption;
    int event = 0;
};

/// The new team in its three orders, and its events in event order.
struct TeamSelection {
    std::vector<TeamRow> team; ///< event order
    std::vector<TeamRow> names; ///< name order
    std::vector<TeamRow> span; ///< source-team order
    std::vector<TeamEvent> events;
    /// The form's language at the selection: rows added later use its captions and gender letters,
    /// so they sort with their event whatever the form shows meanwhile.
    bool english = false;

    void sort();
};

/// Chooses the new team from the finals of the meeting by the criteria. progress (may be null) is
/// told how many entries were read of how many.
TeamSelection selectNewTeam(const MeetRows &rows, const EventTables &tables, const SelectionCriteria &criteria,
                            const std::function<void(int, int)> &progress = {});

/// One athlete's final result in the event being changed.
struct ChoiceRow {
    QString Naam, Van, Afkort, performance;
    int place = 0; ///< 0 when unplaced
    long long athlete = 0;
    QString eventName, genderWord;
    TeamRow row; ///< what a save adds to the new team
    bool chosen = false;
    int mark = 0; ///< 0 as listed, 1 added, 2 removed
};

/// The athletes of one event of the new team, chosen and available, moved between the two and
/// saved into the team.
class EventChoice {
public:
    EventChoice(const MeetRows &rows, const EventTables &tables) : m_rows(rows), m_tables(tables) { }

    /// Lists the event afresh from the meeting and the team, every mark 0; none empties the lists.
    void list(std::optional<int> event, const TeamSelection &team, bool english);
    const std::vector<ChoiceRow> &rows() const { return m_list; }
    std::optional<int> event() const { return m_event; }

    /// Moves an available row to the chosen ones; false (nothing done) for any other row.
    bool add(int row);
    /// Moves a chosen row to the available ones; false (nothing done) for any other row.
    bool remove(int row);
    /// Writes the marks into the team, sorts it and lists the event again.
    void save(TeamSelection &team);

private:
    const MeetRows &m_rows;
    const EventTables &m_tables;
    std::vector<ChoiceRow> m_list;
    std::optional<int> m_event;
    bool m_english = false;
};

} // namespace dovrin::utilities
