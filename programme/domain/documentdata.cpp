/*
 * Reads what the programme documents need from the meeting database up front and groups it in
 * hashes, so that later lookups touch no database. Records are grouped by event and set, entries
 * by event and level, athletes by team and running number. A lookup of records or entrants that
 * finds nothing returns a reference to a shared empty list, so callers can loop over the result
 * without a check.
 */
#include "programme/domain/documentdata.h"

#include "common/db/schema/names.h"
#include "programme/domain/catalogue.h"
#include "common/db/database.h"
#include "common/db/recordset.h"

namespace dovrin::programme {

namespace {

// These live at file scope so that matching() and entrants() can return them by reference.
const std::vector<StoredRecord> kNoRecords;
const std::vector<Entrant> kNoEntrants;

QHash<QPair<int, int>, std::vector<Entrant>> readEntries(db::Database &meeting, const QString &table)
{
    QHash<QPair<int, int>, std::vector<Entrant>> out;
    if (!meeting.hasTable(table))
        return out;
    // The groups keep this order, so within one event and level the entrants stand by Nommer.
    db::Recordset rs(meeting, db::Query(table).orderedBy(db::col::Nommer).orderedBy(db::col::Tnom));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out[{int(rs.integer(db::col::Tnom)), int(rs.integer(db::col::Uvlak))}].push_back(
            {int(rs.integer(db::col::Nommer)), int(rs.integer(db::col::Been)), int(rs.integer(db::col::Baan))});
    return out;
}

} // namespace

void loadRecordSetSymbols(db::Database &meeting, std::vector<RecordSetRow> &sets)
{
    for (RecordSetRow &s : db::records::readActiveRecordSets(meeting))
        sets.push_back(std::move(s));
}

void RecordIndex::add(int tnom, int verw, StoredRecord record) { m_rows[{tnom, verw}].push_back(std::move(record)); }

const std::vector<StoredRecord> &RecordIndex::matching(int tnom, int verw) const
{
    // constFind adds nothing for an absent key, where operator[] would insert an empty list. The
    // returned reference holds only until the next add().
    const auto it = m_rows.constFind({tnom, verw});
    return it == m_rows.cend() ? kNoRecords : *it;
}

RecordIndex readRecords(db::Database &meeting)
{
    RecordIndex index;
    db::Recordset rs(meeting, db::Query(db::table::AtlD60).orderedBy(db::col::Tnom).orderedBy(db::col::Verw));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        StoredRecord r;
        const QVariant rek = rs.value(db::col::Rek);
        // A blank Rek leaves the optional empty, which keeps it apart from a stored 0 and lets
        // formatEventRecords pass over the row.
        if (rek.isValid() && !rek.toString().trimmed().isEmpty())
            r.Rek = rs.number(db::col::Rek);
        r.Naam = rs.text(db::col::Naam);
        r.Van = rs.text(db::col::Van);
        r.Span = rs.text(db::col::Span);
        r.Plek = rs.text(db::col::Plek);
        r.Datum = rs.text(db::col::Datum);
        r.Jaar = rs.text(db::col::Jaar);
        index.add(int(rs.integer(db::col::Tnom)), int(rs.integer(db::col::Verw)), std::move(r));
    }
    return index;
}

const std::vector<Entrant> &GateData::entrants(bool relayEvent, int tnom, Level level) const
{
    const auto &map = relayEvent ? relay : individual;
    // The level is turned into its stored code because readEntries grouped by the raw Uvlak value.
    const auto it = map.constFind({tnom, storedLevel(level)});
    return it == map.cend() ? kNoEntrants : *it;
}

GateData readGateData(db::Database &meeting)
{
    GateData d;
    d.individual = readEntries(meeting, db::table::AtlD37);
    d.relay = readEntries(meeting, db::table::AtlD28);
    db::Recordset athletes(meeting, db::Query(db::table::AtlD30));
    for (athletes.moveFirst(); !athletes.eof(); athletes.moveNext()) {
        const QPair<int, int> key{int(athletes.integer(db::col::SpanNo)), int(athletes.integer(db::col::Nommer))};
        // The first row read for a key wins; later ones with the same key are ignored.
        if (!d.athletes.contains(key))
            d.athletes.insert(key, {athletes.text(db::col::Naam), athletes.text(db::col::Van)});
    }
    for (meet::TeamRow &t : meet::readTeamRows(meeting))
        if (!d.teams.contains(t.Nommer))
            d.teams.insert(t.Nommer, std::move(t));
    return d;
}

EventKind eventKindOf(const Catalogue &catalogue, int tnom)
{
    const EventDefinition *def = catalogue.definition(tnom);
    return def ? def->kind() : EventKind{};
}

} // namespace dovrin::programme
