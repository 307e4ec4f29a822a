/*
 * Reads teams, athletes and results from a meeting database and turns the results that count into
 * HistoryResult values. MeetingHistorySource passes its queries on to the stores;
 * historyResultsFrom filters with isHistoryResult, while meetingResultText words a result whether
 * it counts or not.
 */
#include "utilities/domain/historyimport.h"

#include "common/core/athlete.h"
#include "common/core/levels.h"
#include "common/db/stores/entrystore.h"
#include "common/db/stores/teamstore.h"

namespace dovrin::utilities {

bool isHistoryResult(const MeetingResult &r)
{
    // A missing round is caught first, because toLongLong() would make it 0 and it would be judged
    // as a real code. A performance of exactly 0.5 does not count.
    if (!r.UVlak.isValid() || r.UVlak.isNull() || r.Pres <= 0.5)
        return false;
    const long long level = r.UVlak.toLongLong();
    return isFinalCode(double(level)) || isPastRoundsCode(double(level));
}

std::vector<std::pair<QString, long long>> MeetingHistorySource::teams() const { return db::teams::teamsByName(m_db); }

std::vector<MeetingAthlete> MeetingHistorySource::athletes(long long team) const
{
    return db::teams::athletesOfTeam(m_db, team);
}

std::vector<MeetingResult> MeetingHistorySource::results(long long team, long long runningNumber) const
{
    return db::entries::resultsOfAthlete(m_db, athleteNumber(team, runningNumber));
}

QString MeetingHistorySource::teamAbbreviation(long long team) const { return db::teams::teamAbbreviation(m_db, team); }

std::optional<std::pair<long long, MeetingAthlete>> MeetingHistorySource::findAthlete(const QString &van,
                                                                                      const QString &naam) const
{
    return db::teams::findAthlete(m_db, van, naam);
}

std::vector<HistoryResult> historyResultsFrom(const std::vector<MeetingResult> &results, const QDate &meetingDate,
                                              const QString &meetingName, const QString &teamAbbreviation)
{
    std::vector<HistoryResult> out;
    // Filled by position, so the order must follow the fields of HistoryResult: the meeting's name
    // lands in Baan, the team in Span.
    for (const MeetingResult &r : results)
        if (isHistoryResult(r))
            out.push_back({r.Tnom, meetingDate, r.Plek, r.Pres, meetingName, teamAbbreviation, r.Tpnt});
    return out;
}

QString importedBirthDate(const QDate &meetingDate, int age)
{
    // A meeting in 2005 and age 17 give "01/01/1988". The date must be valid, as year() of an
    // invalid QDate is 0.
    return u"01/01/"_qs + QString::number(meetingDate.year() - age);
}

QString meetingResultText(const MeetingResult &r, EventKind kind)
{
    const long long level = r.UVlak.toLongLong();
    const QString round = isFinalCode(double(level)) ? u" (F"_qs
        : isPastRoundsCode(double(level))            ? u" (V"_qs
                                                     : u" (U"_qs;
    return formatPerformanceText(r.Pres, kind) + round + QString::number(r.Plek) + u')';
}

} // namespace dovrin::utilities
