#pragma once

// The entries of a meeting file: AtlD37 (athletes' entries) and AtlD28 (relay entries), by Tnom (the
// event), Uvlak (the level) and Nommer (the athlete, team * 1000 + running number, or the team).

#include "common/db/database.h"
#include "common/db/storedvalue.h"

#include <QHash>

#include <functional>
#include <vector>

namespace dovrin::db::entries {

enum class EntryTable {
    Athletes, ///< AtlD37
    Relays, ///< AtlD28
};
QString tableName(EntryTable t);

/// The rows of each event (Tnom read as its leading number), none when the table is missing or cannot
/// be read.
QHash<int, int> countByEvent(Database &meeting, EntryTable t);

/// Where a row is drawn.
struct HeatRow {
    long long rowid = 0;
    long long Nommer = 0;
    int Tnom = 0;
    int Been = 0;
};
/// The athletes' entries by Nommer, Tnom and Uvlak, or the relay entries in stored order.
std::vector<HeatRow> heatRows(Database &meeting, EntryTable t);

/// Deletes an athlete's entry (AtlD37) by rowid, as a step of the caller's write; the rows deleted.
int removeEntry(Database &meeting, long long rowId);

/// What a team list prints of a row; the number fields as stored.
struct TeamListRow {
    long long Nommer = 0, Tnom = 0, Uvlak = 0;
    QVariant Been, Baan, Pres, Plek, Tpnt;
};
/// Hands every row to `take`: the athletes' entries in stored order, the relay entries by Nommer and
/// Tnom. False when the table holds none.
bool readTeamListRows(Database &meeting, EntryTable t, const std::function<void(const TeamListRow &)> &take);

/// What the team standings count of an athlete's entry.
struct PointsRow {
    long long Nommer = 0, Uvlak = 0, Plek = 0;
    double Pnt = 0, Tpnt = 0, Tvw = 0;
};
/// Hands every athlete's entry to `take` in stored order.
void readPointsRows(Database &meeting, const std::function<void(const PointsRow &)> &take);

/// What the team selection weighs of an athlete's entry.
struct SelectionRow {
    long long Nommer = 0, Tnom = 0, Uvlak = 0;
    double Pres = 0;
    long long Plek = 0;
    double Tpnt = 0;
    QString Rk;
};
/// The athletes' entries by Nommer, Tnom and Uvlak.
std::vector<SelectionRow> selectionRows(Database &meeting);

/// One result of an athlete, for the history.
struct AthleteResult {
    long long Tnom = 0;
    QVariant UVlak; ///< as stored
    double Pres = 0;
    long long Plek = 0;
    double Tpnt = 0;
};
/// The athlete's entries with a performance (Pres above 0.5), by Tnom and UVlak.
std::vector<AthleteResult> resultsOfAthlete(Database &meeting, long long nommer);

/// An entry row's round as an item's load matches it (a round left empty counts as 0). The meeting's
/// file gets an index on the event and this, which the load's condition must spell the same way.
inline constexpr char kEntryRound[] = "ROUND(IFNULL(Uvlak, 0))";

/// The rows of one round of an event in AtlD37: the rowid, then `fields` (stored names known to the
/// code), each cell as stored. The statement is kept on the connection for the next load.
class RoundRows {
public:
    RoundRows(Database &meeting, const QStringList &fields, long long event, long long round);
    bool next() { return m_st.step(); }
    long long rowId() const { return m_st.int64(0); }
    /// The field at `field` in `fields`.
    StoredValue stored(int field) const { return m_st.stored(field + 1); }

private:
    Statement m_st;
};

/// Where a row of a round (by Tnom and Uvlak) of `table` (AtlD37 or AtlD28) is drawn, as stored.
struct RoundPlace {
    long long rowId = 0;
    QVariant Been, Baan, Nommer;
};
void readRoundPlaces(Database &meeting, const QString &table, long long tnom, long long uvlak,
                     const std::function<void(const RoundPlace &)> &take);
/// Writes a row's heat and lane, as a step of the caller's write.
void writeHeatAndLane(Database &meeting, const QString &table, long long rowId, const QVariant &been,
                      const QVariant &baan);

/// Every field attempt (AtlD31) of one round of an event: Nommer and Pres as stored text.
std::vector<std::pair<long long, QString>> attempts(Database &meeting, long long tnom, long long vlak);

/// A winner: a row placed first in any round.
struct Winner {
    long long Tnom = 0;
    long long Nommer = 0;
    double Pres = 0;
    long long Uvlak = 0; ///< the round won
};

/// The athletes' entries placed first, by athlete number.
std::vector<Winner> readWinners(Database &meeting);

} // namespace dovrin::db::entries
