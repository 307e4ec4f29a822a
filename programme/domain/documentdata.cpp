#include "programme/domain/documentdata.h"

#include "programme/domain/catalogue.h"
#include "common/db/database.h"
#include "common/db/recordset.h"

namespace dovrin::programme {

namespace {

const std::vector<StoredRecord> kNoRecords;
const std::vector<Entrant> kNoEntrants;

QHash<QPair<int, int>, std::vector<Entrant>> readEntries(db::Database &meeting, const QString &table)
{
    QHash<QPair<int, int>, std::vector<Entrant>> out;
    if (!meeting.hasTable(table))
        return out;
    db::Recordset rs(meeting, db::Query(table).orderedBy(u"Nommer"_qs).orderedBy(u"Tnom"_qs));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out[{int(rs.integer(u"Tnom"_qs)), int(rs.integer(u"Uvlak"_qs))}].push_back(
            {int(rs.integer(u"Nommer"_qs)), int(rs.integer(u"Been"_qs)), int(rs.integer(u"Baan"_qs))});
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
    const auto it = m_rows.constFind({tnom, verw});
    return it == m_rows.cend() ? kNoRecords : *it;
}

RecordIndex readRecords(db::Database &meeting)
{
    RecordIndex index;
    db::Recordset rs(meeting, db::Query(u"AtlD60"_qs).orderedBy(u"Tnom"_qs).orderedBy(u"Verw"_qs));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        StoredRecord r;
        const QVariant rek = rs.value(u"Rek"_qs);
        if (rek.isValid() && !rek.toString().trimmed().isEmpty())
            r.Rek = rs.number(u"Rek"_qs);
        r.Naam = rs.text(u"Naam"_qs);
        r.Van = rs.text(u"Van"_qs);
        r.Span = rs.text(u"Span"_qs);
        r.Plek = rs.text(u"Plek"_qs);
        r.Datum = rs.text(u"Datum"_qs);
        r.Jaar = rs.text(u"Jaar"_qs);
        index.add(int(rs.integer(u"Tnom"_qs)), int(rs.integer(u"Verw"_qs)), std::move(r));
    }
    return index;
}

const std::vector<Entrant> &GateData::entrants(bool relayEvent, int tnom, int level) const
{
    const auto &map = relayEvent ? relay : individual;
    const auto it = map.constFind({tnom, level});
    return it == map.cend() ? kNoEntrants : *it;
}

GateData readGateData(db::Database &meeting)
{
    GateData d;
    d.individual = readEntries(meeting, u"AtlD37"_qs);
    d.relay = readEntries(meeting, u"AtlD28"_qs);
    db::Recordset athletes(meeting, db::Query(u"AtlD30"_qs));
    for (athletes.moveFirst(); !athletes.eof(); athletes.moveNext()) {
        const QPair<int, int> key{int(athletes.integer(u"SpanNo"_qs)), int(athletes.integer(u"Nommer"_qs))};
        if (!d.athletes.contains(key))
            d.athletes.insert(key, {athletes.text(u"Naam"_qs), athletes.text(u"Van"_qs)});
    }
    db::Recordset teams(meeting, db::Query(u"AtlD20"_qs).orderedBy(u"Naam"_qs));
    for (teams.moveFirst(); !teams.eof(); teams.moveNext()) {
        const int nommer = int(teams.integer(u"Nommer"_qs));
        if (!d.teams.contains(nommer))
            d.teams.insert(nommer, {teams.text(u"Naam"_qs), teams.text(u"Afkort"_qs)});
    }
    return d;
}

int eventTypeOf(const Catalogue &catalogue, int tnom)
{
    const EventDefinition *def = catalogue.definition(tnom);
    return def ? def->Tipe : 0;
}

} // namespace dovrin::programme
