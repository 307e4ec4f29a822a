#pragma once

// The records of a meeting file: AtlD61 (record sets by Verw) and AtlD60 (a set's record of an event,
// by Verw and Tnom). Every write is a step of the caller's write.

#include "common/db/database.h"

#include <optional>
#include <vector>

namespace dovrin::db::records {

/// A record set (AtlD61).
struct RecordSetRow {
    int Verw = 0; ///< the set's key, which its records carry
    QString Naam;
    QString Simb; ///< the mark of a broken record of the set
    bool active = false; ///< Aktief holds 1; no other value makes a set active
};

/// A set's record of an event as the record box shows and edits it: its row, value and holder.
struct RecordRow {
    long long rowId = -1;
    int Tnom = 0;
    QString Naam, Van, Plek, Jaar;
    double Rek = 0;
};

/// A set's record of one event.
struct EventRecord {
    long long Tnom = 0;
    double Rek = 0;
};

/// One set's record of an event.
struct SetRecord {
    long long Verw = 0;
    double Rek = 0;
};

/// What a new record writes beside its value.
struct Holder {
    double Rek = 0;
    QString Naam, Van, Span, Datum, Jaar, Plek;
};

enum class SetOrder {
    Stored,
    ByKey, ///< Verw, then Naam
};
std::vector<RecordSetRow> readRecordSets(Database &meeting, SetOrder order);
/// The active sets in the order Verw, Naam.
std::vector<RecordSetRow> readActiveRecordSets(Database &meeting);
/// The records of one set in stored order.
std::vector<EventRecord> recordsOfSet(Database &meeting, long long verw);
/// The records of one event in stored order.
std::vector<SetRecord> recordsOfEvent(Database &meeting, long long tnom);
/// The rowid of the first row of the set's record of the event; none when there is none.
std::optional<long long> recordRow(Database &meeting, long long tnom, long long verw);

void writeHolder(Database &meeting, long long rowId, const Holder &h);
void addHolder(Database &meeting, long long verw, long long tnom, const Holder &h);
void writeValue(Database &meeting, long long rowId, double rek);
void addValue(Database &meeting, long long verw, long long tnom, double rek);

} // namespace dovrin::db::records
