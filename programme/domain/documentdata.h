#pragma once

#include "common/core/eventkinds.h"
#include "common/core/levels.h"
#include "common/db/stores/recordstore.h"
#include "common/meet/teamrow.h"

#include <QHash>
#include <QPair>
#include <QString>

#include <optional>
#include <vector>

namespace dovrin::db {
class Database;
}

namespace dovrin::programme {

class Catalogue;

/// What the records option of the Print tab puts into a programme.
enum class RecordsOption { None, ValuesOnly, AllData };
/// What the record date shows with all data.
enum class RecordDate { None, Full, Year };

using db::records::RecordSetRow;

/// Appends the active record sets to `sets`, in the order Verw, Naam; any number of them.
void loadRecordSetSymbols(db::Database &meeting, std::vector<RecordSetRow> &sets);

/// One AtlD60 row as the programme documents read it.
struct StoredRecord {
    std::optional<double> Rek; ///< none for a blank record
    QString Naam, Van, Span, Plek, Datum, Jaar;
};

/// The records of all sets by event and set, in stored order: one read in place of a walk of the
/// whole table per event and set.
class RecordIndex {
public:
    void add(int tnom, int verw, StoredRecord record);
    /// The rows of an event and set in the order Tnom, Verw; empty when there are none.
    const std::vector<StoredRecord> &matching(int tnom, int verw) const;

private:
    QHash<QPair<int, int>, std::vector<StoredRecord>> m_rows;
};
RecordIndex readRecords(db::Database &meeting);

/// An entry row of an event in the gate programmes.
struct Entrant {
    int Nommer = 0; ///< athlete number, or the team number of a relay
    int Been = 0; ///< heat
    int Baan = 0; ///< lane or order of competing
};

struct Person {
    QString Naam, Van;
};
/// What the gate programmes read of the meeting: entry rows grouped by (Tnom, Uvlak) in the order
/// Nommer, Tnom, athletes by (team, running number) and teams by number.
struct GateData {
    QHash<QPair<int, int>, std::vector<Entrant>> individual; ///< AtlD37
    QHash<QPair<int, int>, std::vector<Entrant>> relay; ///< AtlD28
    QHash<QPair<int, int>, Person> athletes; ///< AtlD30 by (SpanNo, Nommer)
    QHash<int, meet::TeamRow> teams; ///< AtlD20 by Nommer, the first in name order

    const std::vector<Entrant> &entrants(bool relayEvent, int tnom, Level level) const;
};
GateData readGateData(db::Database &meeting);

/// The event kind of a definition number; kind 0 when no definition has that number.
EventKind eventKindOf(const Catalogue &catalogue, int tnom);

} // namespace dovrin::programme
