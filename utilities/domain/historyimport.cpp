#include "historyimport.h"

#include "core/athlete.h"
#include "core/levels.h"

namespace dovrin::utilities {

bool isHistoryResult(const MeetingResult &r)
{
    if (!r.UVlak.isValid() || r.UVlak.isNull() || r.Pres <= 0.5)
        return false;
    const long long level = r.UVlak.toLongLong();
    return level < LevelSemiFinal || level > LevelHeat;
}

std::vector<std::pair<QString, long long>> MeetingHistorySource::teams() const
{
    std::vector<std::pair<QString, long long>> out;
    db::Statement st(m_db, u"SELECT Naam, Nommer FROM AtlD20 ORDER BY Naam COLLATE NOCASE, rowid"_qs, u"AtlD20"_qs);
    while (st.step())
        out.emplace_back(st.value(0).toString(), st.value(1).toLongLong());
    return out;
}

std::vector<MeetingAthlete> MeetingHistorySource::athletes(long long team) const
{
    std::vector<MeetingAthlete> out;
    db::Statement st(m_db,
                     u"SELECT Van, Naam, SM, Oud, Nommer FROM AtlD30 WHERE Spanno = ? "
                     "ORDER BY SM COLLATE NOCASE, Van COLLATE NOCASE, Naam COLLATE NOCASE, Oud, rowid"_qs,
                     u"AtlD30"_qs);
    st.bind(1, team);
    while (st.step())
        out.push_back({st.value(0).toString(), st.value(1).toString(), st.value(2).toString(), st.value(3).toInt(),
                       st.value(4).toLongLong()});
    return out;
}

std::vector<MeetingResult> MeetingHistorySource::results(long long team, long long runningNumber) const
{
    std::vector<MeetingResult> out;
    db::Statement st(m_db, u"SELECT Tnom, UVlak, Pres, Plek, Tpnt FROM AtlD37 WHERE Nommer = ? AND Pres > 0.5 ORDER BY Tnom, UVlak, rowid"_qs,
                     u"AtlD37"_qs);
    st.bind(1, athleteNumber(team, runningNumber));
    while (st.step())
        out.push_back({st.value(0).toLongLong(), st.value(1), st.value(2).toDouble(), st.value(3).toLongLong(), st.value(4).toDouble()});
    return out;
}

QString MeetingHistorySource::teamAbbreviation(long long team) const
{
    return m_db.scalar(u"SELECT Afkort FROM AtlD20 WHERE Nommer = ? ORDER BY Naam COLLATE NOCASE, rowid LIMIT 1"_qs, {team}).toString();
}

std::optional<std::pair<long long, MeetingAthlete>> MeetingHistorySource::findAthlete(const QString &van, const QString &naam) const
{
    // The athletes' list order: team name, gender, surname, first name, age.
    db::Statement st(m_db,
                     u"SELECT a.Spanno, a.Van, a.Naam, a.SM, a.Oud, a.Nommer FROM AtlD30 a LEFT JOIN AtlD20 t ON t.Nommer = a.Spanno "
                     "WHERE a.Van = ? AND a.Naam = ? "
                     "ORDER BY t.Naam COLLATE NOCASE, a.SM COLLATE NOCASE, a.Van COLLATE NOCASE, a.Naam COLLATE NOCASE, a.Oud, a.rowid LIMIT 1"_qs,
                     u"AtlD30"_qs);
    st.bind(1, van);
    st.bind(2, naam);
    if (!st.step())
        return std::nullopt;
    return std::pair{st.value(0).toLongLong(), MeetingAthlete{st.value(1).toString(), st.value(2).toString(), st.value(3).toString(),
                                                               st.value(4).toInt(), st.value(5).toLongLong()}};
}

std::vector<HistoryResult> historyResultsFrom(const std::vector<MeetingResult> &results, const QDate &meetingDate,
                                              const QString &meetingName, const QString &teamAbbreviation)
{
    std::vector<HistoryResult> out;
    for (const MeetingResult &r : results)
        if (isHistoryResult(r))
            out.push_back({r.Tnom, meetingDate, r.Plek, r.Pres, meetingName, teamAbbreviation, r.Tpnt});
    return out;
}

QString importedBirthDate(const QDate &meetingDate, int age)
{
    return u"01/01/"_qs + QString::number(meetingDate.year() - age);
}

QString meetingResultText(const MeetingResult &r, int tipe)
{
    const long long level = r.UVlak.toLongLong();
    const QString round = level < LevelSemiFinal ? u" (F"_qs : level > LevelHeat ? u" (V"_qs : u" (U"_qs;
    return formatPerformanceText(r.Pres, tipe) + round + QString::number(r.Plek) + u')';
}

} // namespace dovrin::utilities
