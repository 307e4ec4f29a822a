#include "entries/domain/teams.h"

#include "common/core/athlete.h"
#include "common/core/numbers.h"
#include "common/db/fields.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/db/tablerewrite.h"
#include "entries/domain/nextnumber.h"
#include "entries/domain/relays.h"

namespace dovrin::entries {

QString Team::handicapText() const { return Vrgee > 0 ? QString::number(Vrgee) : u"1"_qs; }

QString shownDetail(const QString &stored) { return stored.trimmed().isEmpty() ? QString() : stored; }

std::vector<Team> loadTeams(db::Database &meeting) { return meet::asTeams<Team>(meet::readTeamRows(meeting)); }

int nextTeamNumber(const std::vector<Team> &teams) { return nextNumber(teams); }

TeamInput teamInputFrom(const Team &t)
{
    TeamInput in;
    in.rowId = t.rowId;
    in.Nommer = t.Nommer;
    in.name = t.Naam;
    in.abbreviation = t.Afkort;
    in.handicap = t.handicapText();
    in.Kleure = shownDetail(t.Kleure);
    in.Plek = shownDetail(t.Plek);
    in.Adres1 = shownDetail(t.Adres1);
    in.Adres2 = shownDetail(t.Adres2);
    in.Pkode = shownDetail(t.Pkode);
    in.Tel = shownDetail(t.Tel);
    in.Self = shownDetail(t.Self);
    in.Bestuurder = shownDetail(t.Bestuurder);
    in.Epos = shownDetail(t.Epos);
    in.Fax = shownDetail(t.Fax);
    in.loaded = t;
    return in;
}

namespace {

/// The fields a team save writes, with what the user typed, and what the screen showed of each.
struct TeamField {
    db::StoredName field;
    QVariant typed;
    QString typedText, shownText;
};

std::vector<TeamField> teamFields(const TeamInput &in)
{
    const Team &t = in.loaded;
    const QString name = db::cutToLength(in.name.trimmed(), 25);
    const QString abbreviation = db::cutToLength(in.abbreviation.trimmed(), 6);
    return {
        {db::col::Naam, name, in.name, t.Naam},
        {db::col::Afkort, abbreviation, in.abbreviation, t.Afkort},
        {db::col::SM, u"S"_qs, u"S"_qs, t.SM},
        {db::col::Vrgee, leadingNumber(in.handicap), in.handicap, t.handicapText()},
        {db::col::Kleure, in.Kleure, in.Kleure, shownDetail(t.Kleure)},
        {db::col::Plek, in.Plek, in.Plek, shownDetail(t.Plek)},
        {db::col::Adres1, in.Adres1, in.Adres1, shownDetail(t.Adres1)},
        {db::col::Adres2, in.Adres2, in.Adres2, shownDetail(t.Adres2)},
        {db::col::Pkode, in.Pkode, in.Pkode, shownDetail(t.Pkode)},
        {db::col::Tel, in.Tel, in.Tel, shownDetail(t.Tel)},
        {db::col::Self, in.Self, in.Self, shownDetail(t.Self)},
        {db::col::Bestuurder, in.Bestuurder, in.Bestuurder, shownDetail(t.Bestuurder)},
        {db::col::Epos, in.Epos, in.Epos, shownDetail(t.Epos)},
        {db::col::Fax, in.Fax, in.Fax, shownDetail(t.Fax)},
    };
}

} // namespace

TeamSave saveTeam(db::Database &meeting, const TeamInput &team, const std::vector<EntryLine> *relayLines,
                  db::OnConflict onConflict)
{
    TeamSave out;
    if (team.rowId > 0 && team.Nommer <= 0)
        return out;
    if (team.name.trimmed().isEmpty()) {
        out.result = TeamSaveResult::NoName;
        return out;
    }
    if (team.abbreviation.trimmed().isEmpty()) {
        out.result = TeamSaveResult::NoAbbreviation;
        return out;
    }

    const std::vector<TeamField> fields = teamFields(team);
    db::Transaction tx(meeting);
    if (team.rowId <= 0) {
        // Numbered inside the write: another program adding a team at the same time gets the next.
        out.Nommer = int(db::nextNumber(meeting, db::table::AtlD20, db::col::Nommer));
        db::Recordset rs(meeting, db::Query(db::table::AtlD20).whereEq(db::col::Nommer, out.Nommer));
        rs.addNew();
        rs.setValue(db::col::Nommer, out.Nommer);
        for (const TeamField &f : fields)
            rs.setValue(QString(f.field), f.typed);
        rs.update();
    } else {
        out.Nommer = team.Nommer;
        // Only what the user changed on the screen is written, so another program's work stays.
        QVariantHash ours = team.loaded.stored;
        for (const TeamField &f : fields) {
            const QString field = QString(f.field);
            if (f.typedText != f.shownText)
                ours.insert(field, f.typed);
        }
        const db::RowSave saved =
            db::saveChangedFields(meeting, db::table::AtlD20, team.rowId, team.loaded.stored, ours, onConflict);
        if (saved.status == db::RowSave::Status::Conflicts) {
            out.result = TeamSaveResult::Conflicts;
            out.conflicts = saved.conflicts;
            return out;
        }
        if (saved.status == db::RowSave::Status::RowGone) {
            out.result = TeamSaveResult::Gone;
            return out;
        }
    }
    if (relayLines)
        writeTeamRelays(meeting, out.Nommer, *relayLines);
    tx.commit();
    out.result = TeamSaveResult::Saved;
    return out;
}

void deleteTeam(db::Database &meeting, int team)
{
    db::Transaction tx(meeting);
    {
        db::Recordset rs(meeting, db::Query(db::table::AtlD30).whereEq(db::col::SpanNo, team));
        db::removeAll(rs);
    }
    {
        db::Query q(db::table::AtlD37);
        q.where.push_back({db::col::Nommer, athleteNumber(team, 0), db::Condition::Op::Ge});
        q.where.push_back({db::col::Nommer, athleteNumber(team + 1, 0), db::Condition::Op::Lt});
        db::Recordset rs(meeting, q);
        db::removeAll(rs);
    }
    {
        db::Recordset rs(meeting, db::Query(db::table::AtlD28).whereEq(db::col::Nommer, team));
        db::removeAll(rs);
    }
    {
        db::Recordset rs(meeting, db::Query(db::table::AtlD20).whereEq(db::col::Nommer, team));
        db::removeAll(rs);
    }
    tx.commit();
}

} // namespace dovrin::entries
