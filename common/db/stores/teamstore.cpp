#include "common/db/stores/teamstore.h"

#include "common/db/schema/names.h"
#include "common/db/stores/storerows.h"

namespace dovrin::db::teams {

std::vector<ListedAthlete> listedAthletes(Database &meeting)
{
    return detail::rowsOf<ListedAthlete>(
        meeting, u"SELECT SpanNo, Nommer, Naam, Van FROM AtlD30 ORDER BY Span, SM, Van, Naam, Oud, rowid"_qs,
        db::table::AtlD30, {}, [](const Statement &st) {
            return ListedAthlete{st.value(0).toInt(), st.value(1).toInt(), st.value(2).toString(),
                                 st.value(3).toString()};
        });
}

std::vector<SelectionAthlete> selectionAthletes(Database &meeting)
{
    return detail::rowsOf<SelectionAthlete>(
        meeting, u"SELECT SpanNo, Nommer, Naam, Van, ID FROM AtlD30 ORDER BY Span, SM, Van, Naam, Oud, rowid"_qs,
        db::table::AtlD30, {}, [](const Statement &st) {
            return SelectionAthlete{st.int64(0), st.int64(1), st.value(2).toString(), st.value(3).toString(),
                                    st.value(4).toString()};
        });
}

std::vector<long long> athleteTeams(Database &meeting)
{
    return detail::rowsOf<long long>(meeting, u"SELECT Spanno FROM AtlD30"_qs, db::table::AtlD30, {},
                                     [](const Statement &st) { return st.int64(0); });
}

std::vector<MeetingAthlete> athletesOfTeam(Database &meeting, long long team)
{
    return detail::rowsOf<MeetingAthlete>(
        meeting,
        u"SELECT Van, Naam, SM, Oud, Nommer FROM AtlD30 WHERE Spanno = ? "
        "ORDER BY SM COLLATE NOCASE, Van COLLATE NOCASE, Naam COLLATE NOCASE, Oud, rowid"_qs,
        db::table::AtlD30, {team}, [](const Statement &st) {
            return MeetingAthlete{st.value(0).toString(), st.value(1).toString(), st.value(2).toString(),
                                  st.value(3).toInt(), st.value(4).toLongLong()};
        });
}

std::optional<std::pair<long long, MeetingAthlete>> findAthlete(Database &meeting, const QString &van,
                                                                const QString &naam)
{
    Statement st(
        meeting,
        u"SELECT a.Spanno, a.Van, a.Naam, a.SM, a.Oud, a.Nommer FROM AtlD30 a LEFT JOIN AtlD20 t ON t.Nommer = a.Spanno "
        "WHERE a.Van = ? AND a.Naam = ? "
        "ORDER BY t.Naam COLLATE NOCASE, a.SM COLLATE NOCASE, a.Van COLLATE NOCASE, a.Naam COLLATE NOCASE, a.Oud, a.rowid LIMIT 1"_qs,
        db::table::AtlD30);
    st.bind(1, van);
    st.bind(2, naam);
    if (!st.step())
        return std::nullopt;
    return std::pair{st.value(0).toLongLong(),
                     MeetingAthlete{st.value(1).toString(), st.value(2).toString(), st.value(3).toString(),
                                    st.value(4).toInt(), st.value(5).toLongLong()}};
}

std::vector<TeamName> teamNames(Database &meeting)
{
    return detail::rowsOf<TeamName>(meeting, u"SELECT Nommer, Afkort FROM AtlD20 ORDER BY Naam, rowid"_qs,
                                    db::table::AtlD20, {}, [](const Statement &st) {
                                        return TeamName{st.value(0).toInt(), st.value(1).toString()};
                                    });
}

std::vector<SelectionTeam> selectionTeams(Database &meeting)
{
    return detail::rowsOf<SelectionTeam>(
        meeting, u"SELECT Nommer, Afkort, Naam FROM AtlD20 ORDER BY Naam, rowid"_qs, db::table::AtlD20, {},
        [](const Statement &st) {
            return SelectionTeam{st.int64(0), st.value(1).toString(), st.value(2).toString()};
        });
}

std::vector<std::pair<QString, long long>> teamsByName(Database &meeting)
{
    return detail::rowsOf<std::pair<QString, long long>>(
        meeting, u"SELECT Naam, Nommer FROM AtlD20 ORDER BY Naam COLLATE NOCASE, rowid"_qs, db::table::AtlD20, {},
        [](const Statement &st) {
            return std::pair{st.value(0).toString(), st.value(1).toLongLong()};
        });
}

QString teamAbbreviation(Database &meeting, long long team)
{
    return meeting
        .scalar(u"SELECT Afkort FROM AtlD20 WHERE Nommer = ? ORDER BY Naam COLLATE NOCASE, rowid LIMIT 1"_qs, {team})
        .toString();
}

AthleteNames::AthleteNames(Database &meeting)
    : m_find(meeting, u"SELECT Naam, Van FROM AtlD30 WHERE SpanNo = ? AND Nommer = ? LIMIT 1"_qs, db::table::AtlD30)
{ }

std::optional<Names> AthleteNames::find(long long team, long long number)
{
    m_find.reset();
    m_find.bind(1, team);
    m_find.bind(2, number);
    if (!m_find.step())
        return std::nullopt;
    return Names{m_find.value(0).toString(), m_find.value(1).toString()};
}

} // namespace dovrin::db::teams
