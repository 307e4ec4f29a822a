#include "teams.h"

#include "core/athlete.h"
#include "core/numbers.h"
#include "db/recordset.h"
#include "relays.h"

namespace dovrin::entries {

QString Team::handicapText() const { return Vrgee > 0 ? QString::number(Vrgee) : u"1"_qs; }

std::vector<Team> loadTeams(db::Database &meeting)
{
    db::Recordset rs(meeting, db::Query(u"AtlD20"_qs).orderedBy(u"Naam"_qs));
    std::vector<Team> teams;
    teams.reserve(size_t(rs.recordCount()));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        Team t;
        t.rowId = rs.rowId();
        t.Nommer = int(rs.integer(u"Nommer"_qs));
        t.Naam = rs.text(u"Naam"_qs);
        t.Afkort = rs.text(u"Afkort"_qs);
        t.Kleure = rs.text(u"Kleure"_qs);
        t.SM = rs.text(u"SM"_qs);
        t.Vrgee = rs.number(u"Vrgee"_qs);
        t.Plek = rs.text(u"Plek"_qs);
        t.Adres1 = rs.text(u"Adres1"_qs);
        t.Adres2 = rs.text(u"Adres2"_qs);
        t.Pkode = rs.text(u"Pkode"_qs);
        t.Tel = rs.text(u"Tel"_qs);
        t.Self = rs.text(u"Self"_qs);
        t.Bestuurder = rs.text(u"Bestuurder"_qs);
        t.Epos = rs.text(u"Epos"_qs);
        t.Fax = rs.text(u"Fax"_qs);
        teams.push_back(std::move(t));
    }
    return teams;
}

int nextTeamNumber(const std::vector<Team> &teams)
{
    int next = 1;
    for (const Team &t : teams)
        if (t.Nommer >= next)
            next = t.Nommer + 1;
    return next;
}

TeamSaveResult saveTeam(db::Database &meeting, const TeamInput &team, const std::vector<EntryLine> *relayLines)
{
    if (team.Nommer <= 0)
        return TeamSaveResult::NoTeam;
    if (team.name.trimmed().isEmpty())
        return TeamSaveResult::NoName;
    if (team.abbreviation.trimmed().isEmpty())
        return TeamSaveResult::NoAbbreviation;

    db::Transaction tx(meeting);
    db::Recordset rs(meeting, db::Query(u"AtlD20"_qs).whereEq(u"Nommer"_qs, team.Nommer).orderedBy(u"Naam"_qs));
    if (rs.eof()) {
        rs.addNew();
        rs.setValue(u"Nommer"_qs, team.Nommer);
    } else {
        rs.edit();
    }
    rs.setValue(u"Naam"_qs, team.name.trimmed().left(25));
    rs.setValue(u"Afkort"_qs, team.abbreviation.trimmed().left(6));
    rs.setValue(u"SM"_qs, u"S"_qs);
    rs.setValue(u"Vrgee"_qs, leadingNumber(team.handicap));
    const std::pair<const char16_t *, const QString *> details[] = {
        {u"Kleure", &team.Kleure}, {u"Plek", &team.Plek}, {u"Adres1", &team.Adres1}, {u"Adres2", &team.Adres2},
        {u"Pkode", &team.Pkode},   {u"Tel", &team.Tel},   {u"Self", &team.Self},     {u"Bestuurder", &team.Bestuurder},
        {u"Epos", &team.Epos},     {u"Fax", &team.Fax},
    };
    for (const auto &[field, value] : details)
        rs.setValue(QString::fromUtf16(field), *value);
    rs.update();
    if (relayLines)
        writeTeamRelays(meeting, team.Nommer, *relayLines);
    tx.commit();
    return TeamSaveResult::Saved;
}

namespace {

void removeAll(db::Recordset &rs)
{
    rs.moveFirst();
    while (!rs.eof()) {
        rs.remove();
        rs.moveNext();
    }
}

} // namespace

void deleteTeam(db::Database &meeting, int team)
{
    db::Transaction tx(meeting);
    {
        db::Recordset rs(meeting, db::Query(u"AtlD30"_qs).whereEq(u"SpanNo"_qs, team));
        removeAll(rs);
    }
    {
        db::Query q(u"AtlD37"_qs);
        q.where.push_back({u"Nommer"_qs, athleteNumber(team, 0), db::Condition::Op::Ge});
        q.where.push_back({u"Nommer"_qs, athleteNumber(team + 1, 0), db::Condition::Op::Lt});
        db::Recordset rs(meeting, q);
        removeAll(rs);
    }
    {
        db::Recordset rs(meeting, db::Query(u"AtlD28"_qs).whereEq(u"Nommer"_qs, team));
        removeAll(rs);
    }
    {
        db::Recordset rs(meeting, db::Query(u"AtlD20"_qs).whereEq(u"Nommer"_qs, team));
        removeAll(rs);
    }
    tx.commit();
}

} // namespace dovrin::entries
