#pragma once

#include "common/db/database.h"

#include <QString>

#include <memory>

namespace dovrin::test {

/// Fills a meeting file with teams, athletes, entry rows and programme items, for tests and
/// benchmarks. Writes straight through SQL in one transaction per call of commit().
class MeetingBuilder {
public:
    explicit MeetingBuilder(db::Database &db);
    ~MeetingBuilder();

    MeetingBuilder &team(int number, const QString &name, const QString &abbreviation, double handicap = 1);
    /// Returns the athlete number (team * 1000 + running).
    long long athlete(int team, int running, const QString &name, const QString &surname, const QString &gender,
                      int age);
    MeetingBuilder &entry(long long athleteNumber, int event, int level = 0, double performance = 0, int place = 0);
    MeetingBuilder &relay(int team, int event, int level = 0, double performance = 0);
    MeetingBuilder &item(int number, int event, int level = 0, const QString &time = u"00:00"_qs, int day = 1);
    MeetingBuilder &recordSet(int reference, const QString &name, const QString &symbol, bool active = true);
    MeetingBuilder &record(int set, int event, double value, const QString &name);
    MeetingBuilder &settings(const QString &field, const QVariant &value);
    void commit();

private:
    db::Database &m_db;
    std::unique_ptr<db::Transaction> m_tx;
    void begin();
};

/// Fills an empty meeting file with a meeting of the given size, the same for every run.
struct LargeMeeting {
    int teams = 60;
    int athletes = 5000;
    int entries = 20000;
    int items = 400;
    int records = 300;
};
void generateMeeting(db::Database &db, const LargeMeeting &size = {});
/// The rows generateMeeting() writes for `asked` (a tenth in a smoke run, every team kept): a team row
/// each (AtlD20), an athlete row each (AtlD30), an entry row each (AtlD37), an item row each (AtlD40)
/// and a record row each (AtlD60) of one record set (AtlD61).
LargeMeeting generatedSize(const LargeMeeting &asked = {});
/// The rows generateScaledMeeting() writes for `factor`, as generatedSize() counts them.
LargeMeeting scaledSize(int factor);
/// Gives every entry row of a generated meeting a stored result, the same for every run:
/// performance, place 1 to 8, place points for the first three and both table points.
void addMeetingResults(db::Database &db);

class TempProgramFolder;
/// A program folder whose base meeting file holds the default large meeting; made on first use and
/// kept for the rest of the run, so benchmarks share one copy.
TempProgramFolder &largeMeetingFolder();

} // namespace dovrin::test
