#pragma once

#include "common/db/database.h"
#include "common/db/stores/entrystore.h"
#include "common/db/stores/teamstore.h"
#include "utilities/domain/history.h"

#include <QVariant>

#include <vector>

namespace dovrin::utilities {

/// One entry row of a meeting athlete.
/// UVlak is invalid when the row has no round.
using MeetingResult = db::entries::AthleteResult;

/// Results of finals, of the B and C competitions and of the multi-events with a performance
/// above 0.5 count for the register; heats, quarter- and semi-finals and rows without a round never.
bool isHistoryResult(const MeetingResult &r);

/// One meeting athlete of a team.
/// Nommer is the running number in the team.
using db::teams::MeetingAthlete;

/// Reads a meeting for the import page.
class MeetingHistorySource {
public:
    explicit MeetingHistorySource(db::Database &meeting) : m_db(meeting) { }

    /// The teams in name order: name and number.
    std::vector<std::pair<QString, long long>> teams() const;
    /// The team's athletes in the order gender, surname, first name, age.
    std::vector<MeetingAthlete> athletes(long long team) const;
    /// The entry rows of the athlete (team × 1000 + running number) with a performance above 0.5,
    /// in the order event, round.
    std::vector<MeetingResult> results(long long team, long long runningNumber) const;
    /// The team's abbreviation; empty when the team is gone.
    QString teamAbbreviation(long long team) const;
    /// The first athlete whose surname and first name are exactly these; nullopt when none.
    std::optional<std::pair<long long, MeetingAthlete>> findAthlete(const QString &van, const QString &naam) const;

private:
    db::Database &m_db;
};

/// The register's results from a meeting athlete's counted results.
std::vector<HistoryResult> historyResultsFrom(const std::vector<MeetingResult> &results, const QDate &meetingDate,
                                              const QString &meetingName, const QString &teamAbbreviation);

/// "01/01/" and the birth year worked out from the meeting's year and the athlete's age.
QString importedBirthDate(const QDate &meetingDate, int age);

/// The performance with its round and place for the import page: "12.34 (F2)", "2:05.30 (U1)".
QString meetingResultText(const MeetingResult &r, EventKind kind);

} // namespace dovrin::utilities
