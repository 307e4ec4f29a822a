/*
 * Reads teams and athletes of a meeting file into plain structs. Most functions follow one
 * pattern: a Columns list gives both the SELECT text and each column's place, and a lambda turns
 * the current row into a struct by those places. The lookup of one athlete by name joins two
 * tables and so writes its SQL by hand, and AthleteNames keeps one prepared statement for repeated
 * lookups. Nothing here writes to the file.
 */
#include "common/db/stores/teamstore.h"

#include "common/db/schema/names.h"
#include "common/db/stores/storerows.h"

namespace dovrin::db::teams {

using detail::noCase;
using detail::orderSql;

namespace {
/// The athletes in the order of the team lists.
QString inTeamListOrder() { return orderSql({col::Span, col::SM, col::Van, col::Naam, col::Oud}); }
// Starts with a space so that it can follow a table name directly. Its mark is the first of the
// statement, so the value compared must be the first one bound.
QString whereIs(StoredName column) { return u" WHERE "_qs + detail::equalsMark(column); }
} // namespace

std::vector<ListedAthlete> listedAthletes(Database &meeting)
{
    // The order also uses Span, SM and Oud, which are not selected: SQL can sort by columns that
    // the result leaves out.
    const detail::Columns c{col::SpanNo, col::Nommer, col::Naam, col::Van};
    // Places are looked up once, before any row is read. A column missing from the list above
    // throws here, even when the table is empty.
    const int team = c.at(col::SpanNo), number = c.at(col::Nommer), naam = c.at(col::Naam), van = c.at(col::Van);
    return detail::rowsOf<ListedAthlete>(meeting, detail::selectSql(c, table::AtlD30, inTeamListOrder()),
                                         db::table::AtlD30, {}, [&](const Statement &st) {
                                             return ListedAthlete{st.value(team).toInt(), st.value(number).toInt(),
                                                                  st.value(naam).toString(), st.value(van).toString()};
                                         });
}

std::vector<SelectionAthlete> selectionAthletes(Database &meeting)
{
    // The same rows in the same order as listedAthletes, with the ID added and the numbers read as
    // 64-bit values.
    const detail::Columns c{col::SpanNo, col::Nommer, col::Naam, col::Van, col::ID};
    const int team = c.at(col::SpanNo), number = c.at(col::Nommer), naam = c.at(col::Naam), van = c.at(col::Van),
              id = c.at(col::ID);
    return detail::rowsOf<SelectionAthlete>(meeting, detail::selectSql(c, table::AtlD30, inTeamListOrder()),
                                            db::table::AtlD30, {}, [&](const Statement &st) {
                                                return SelectionAthlete{
                                                    st.int64(team), st.int64(number), st.value(naam).toString(),
                                                    st.value(van).toString(), st.value(id).toString()};
                                            });
}

std::vector<long long> athleteTeams(Database &meeting)
{
    const detail::Columns c{col::SpanNo};
    const int team = c.at(col::SpanNo);
    return detail::rowsOf<long long>(meeting, detail::selectSql(c, table::AtlD30), db::table::AtlD30, {},
                                     [&](const Statement &st) { return st.int64(team); });
}

std::vector<MeetingAthlete> athletesOfTeam(Database &meeting, long long team)
{
    // The list may stand in any order, since the lambda reads by place and not by position in the
    // struct. SpanNo is left out because the caller already has it.
    const detail::Columns c{col::Van, col::Naam, col::SM, col::Oud, col::Nommer};
    const int van = c.at(col::Van), naam = c.at(col::Naam), sm = c.at(col::SM), oud = c.at(col::Oud),
              number = c.at(col::Nommer);
    return detail::rowsOf<MeetingAthlete>(
        meeting,
        detail::selectSql(c, table::AtlD30,
                          whereIs(col::SpanNo)
                              + orderSql({noCase(col::SM), noCase(col::Van), noCase(col::Naam), col::Oud})),
        db::table::AtlD30, {team}, [&](const Statement &st) {
            return MeetingAthlete{st.value(van).toString(), st.value(naam).toString(), st.value(sm).toString(),
                                  st.value(oud).toInt(), st.value(number).toLongLong()};
        });
}

// Van and Naam are compared by the columns' own collation; only the sorting is told to ignore
// case. The LEFT JOIN keeps an athlete whose SpanNo matches no team: its team name is then NULL,
// which SQLite sorts before any text, so such an athlete comes ahead of a namesake in a named
// team.
std::optional<std::pair<long long, MeetingAthlete>> findAthlete(Database &meeting, const QString &van,
                                                                const QString &naam)
{
    // The athlete's columns and keys as "a.<name>", the team's as "t.<name>".
    const auto a = [](StoredName column) { return u"a."_qs + QString(column); };
    const auto t = [](StoredName column) { return u"t."_qs + QString(column); };
    // Works on keys that already carry their "a." or "t." prefix, which detail::noCase cannot
    // take. orderSql is not used either: it ends with a bare rowid, which is ambiguous when two
    // tables are joined, so the key below is "a.rowid".
    const auto nocase = [](const QString &key) { return key + u" COLLATE NOCASE"_qs; };
    const QStringList columns{a(col::SpanNo), a(col::Van), a(col::Naam), a(col::SM), a(col::Oud), a(col::Nommer)};
    // Places in the list above, counted from 0, so both must keep the same order: Sm is 3 because
    // a.SM is the fourth column.
    enum { Team, Van, Naam, Sm, Oud, Number };
    Statement st(meeting,
                 u"SELECT "_qs + columns.join(u", ") + u" FROM "_qs + QString(table::AtlD30) + u" a LEFT JOIN "_qs
                     + QString(table::AtlD20) + u" t ON "_qs + t(col::Nommer) + u" = "_qs + a(col::SpanNo)
                     + u" WHERE "_qs + a(col::Van) + u" = ? AND "_qs + a(col::Naam) + u" = ? ORDER BY "_qs
                     + QStringList{nocase(t(col::Naam)), nocase(a(col::SM)), nocase(a(col::Van)), nocase(a(col::Naam)),
                                   a(col::Oud), u"a.rowid"_qs}
                           .join(u", ")
                     + u" LIMIT 1"_qs,
                 db::table::AtlD30);
    // Marks count from 1, unlike the places of the columns read below.
    st.bind(1, van);
    st.bind(2, naam);
    if (!st.step())
        return std::nullopt;
    return std::pair{st.value(Team).toLongLong(),
                     MeetingAthlete{st.value(Van).toString(), st.value(Naam).toString(), st.value(Sm).toString(),
                                    st.value(Oud).toInt(), st.value(Number).toLongLong()}};
}

std::vector<TeamName> teamNames(Database &meeting)
{
    const detail::Columns c{col::Nommer, col::Afkort};
    const int number = c.at(col::Nommer), afkort = c.at(col::Afkort);
    return detail::rowsOf<TeamName>(meeting, detail::selectSql(c, table::AtlD20, orderSql({col::Naam})),
                                    db::table::AtlD20, {}, [&](const Statement &st) {
                                        return TeamName{st.value(number).toInt(), st.value(afkort).toString()};
                                    });
}

std::vector<SelectionTeam> selectionTeams(Database &meeting)
{
    const detail::Columns c{col::Nommer, col::Afkort, col::Naam};
    const int number = c.at(col::Nommer), afkort = c.at(col::Afkort), naam = c.at(col::Naam);
    return detail::rowsOf<SelectionTeam>(
        meeting, detail::selectSql(c, table::AtlD20, orderSql({col::Naam})), db::table::AtlD20, {},
        [&](const Statement &st) {
            return SelectionTeam{st.int64(number), st.value(afkort).toString(), st.value(naam).toString()};
        });
}

std::vector<std::pair<QString, long long>> teamsByName(Database &meeting)
{
    // Ignoring case puts "alpha" before "Beta"; a plain byte order would put the capital first.
    const detail::Columns c{col::Naam, col::Nommer};
    const int naam = c.at(col::Naam), number = c.at(col::Nommer);
    return detail::rowsOf<std::pair<QString, long long>>(
        meeting, detail::selectSql(c, table::AtlD20, orderSql({noCase(col::Naam)})), db::table::AtlD20, {},
        [&](const Statement &st) {
            return std::pair{st.value(naam).toString(), st.value(number).toLongLong()};
        });
}

QString teamAbbreviation(Database &meeting, long long team)
{
    // The rowid that orderSql adds as last key settles teams with equal names, so the same one is
    // taken at every call.
    return meeting
        .scalar(detail::selectSql({col::Afkort}, table::AtlD20,
                                  whereIs(col::Nommer) + orderSql({noCase(col::Naam)}) + u" LIMIT 1"_qs),
                {team})
        .toString();
}

namespace {
const detail::Columns &nameColumns()
{
    // Built at the first call and shared from then on. The constructor's SQL and the places used
    // in find() both come from this list, so they cannot drift apart.
    static const detail::Columns c{col::Naam, col::Van};
    return c;
}
} // namespace

// The SQL reads "WHERE SpanNo = ? AND Nommer = ?", which fixes the order in which find() binds:
// team first, then number.
AthleteNames::AthleteNames(Database &meeting)
    : m_find(meeting,
             detail::selectSql(nameColumns(), table::AtlD30,
                               whereIs(col::SpanNo) + u" AND "_qs + detail::equalsMark(col::Nommer) + u" LIMIT 1"_qs),
             db::table::AtlD30)
{ }

std::optional<Names> AthleteNames::find(long long team, long long number)
{
    // Reset comes first because an earlier find that met an athlete left the statement standing on
    // that row, and it must be reset before new values are bound.
    m_find.reset();
    m_find.bind(1, team);
    m_find.bind(2, number);
    if (!m_find.step())
        return std::nullopt;
    const detail::Columns &c = nameColumns();
    return Names{m_find.value(c.at(col::Naam)).toString(), m_find.value(c.at(col::Van)).toString()};
}

} // namespace dovrin::db::teams
