#include "relays.h"

#include "db/recordset.h"
#include "entrywrite.h"

#include <QSet>

namespace dovrin::entries {

void writeTeamRelays(db::Database &meeting, int team, const std::vector<EntryLine> &lines)
{
    writeEntryLines(meeting, EntryGridKind::Relay, team, lines, u"0"_qs);
}

namespace {

/// (team, relay) pairs that already have a row.
QSet<QPair<long long, int>> storedRelayPairs(db::Recordset &rs)
{
    QSet<QPair<long long, int>> pairs;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        pairs.insert({rs.integer(u"Nommer"_qs), int(rs.integer(u"Tnom"_qs))});
    return pairs;
}

} // namespace

int RegisterAllRelays(db::Database &meeting, const std::vector<int> &teams, const std::vector<EntryLine> &lines)
{
    db::Transaction tx(meeting);
    db::Recordset rs(meeting, db::Query(u"AtlD28"_qs));
    QSet<QPair<long long, int>> stored = storedRelayPairs(rs);
    int added = 0;
    for (int team : teams)
        for (const EntryLine &line : lines) {
            if (!line.onProgramme || stored.contains({team, line.Tnom}))
                continue;
            addFreshEntryRow(rs, EntryTable::Relays, team, line.Tnom, 0, u" "_qs, nullptr);
            stored.insert({team, line.Tnom});
            ++added;
        }
    tx.commit();
    return added;
}

void SaveAllTeamRelays(db::Database &meeting, const std::vector<int> &teams, const std::vector<EntryLine> &lines)
{
    db::Transaction tx(meeting);
    for (int team : teams) {
        db::Recordset rs(meeting, db::Query(u"AtlD28"_qs).whereEq(u"Nommer"_qs, team));
        QSet<int> handled;
        for (const EntryLine &line : lines) {
            if (handled.contains(line.Tnom))
                continue;
            handled.insert(line.Tnom);
            bool ticked = false;
            for (const EntryLine &other : lines)
                ticked = ticked || (other.Tnom == line.Tnom && other.ticked);
            bool has = false;
            for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
                if (rs.integer(u"Tnom"_qs) != line.Tnom)
                    continue;
                has = true;
                if (!ticked && rs.number(u"Pres"_qs) <= 0)
                    rs.remove();
            }
            if (ticked && !has)
                addFreshEntryRow(rs, EntryTable::Relays, team, line.Tnom, 0, u"0"_qs, nullptr);
        }
    }
    tx.commit();
}

} // namespace dovrin::entries
