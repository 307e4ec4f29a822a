#include "crosscountry/domain/racemaintenance.h"

#include "common/db/filecopy.h"
#include "common/db/initialiser.h"
#include "common/db/schema/names.h"
#include "common/db/schema/schema.h"

namespace dovrin::crosscountry {

namespace {

/// Runs the steps as one write: all of them take effect or none.
void inOneWrite(RaceFile &race, std::initializer_list<void (*)(db::Database &)> steps)
{
    db::Database &db = race.database();
    db::Transaction tx(db);
    for (const auto step : steps)
        step(db);
    tx.commit();
}

} // namespace

void removeResults(RaceFile &race)
{
    // The stored starts go too, or the next start of the program would run the old race's clocks.
    inOneWrite(race, {db::race::clearPlaces, db::race::clearFinishes, db::race::clearStarts});
}

void removeAthletes(RaceFile &race) { inOneWrite(race, {db::race::clearAthletes}); }

void removeTeams(RaceFile &race) { inOneWrite(race, {db::race::clearTeams, db::race::clearAthletes}); }

int deleteDuplicates(RaceFile &race)
{
    db::Database &db = race.database();
    db::Transaction tx(db);
    const int n = db::race::removeDuplicateAthletes(db);
    tx.commit();
    return n;
}

QString suggestedBackupName(const QString &meeting)
{
    QString name = meeting.left(8).trimmed();
    for (QChar &c : name)
        if (c.unicode() < 32 || QStringLiteral("/\\:*?\"<>|").contains(c))
            c = u'_';
    while (name.contains(u".."_qs))
        name.replace(u".."_qs, u"_"_qs);
    return name + u".mdb"_qs;
}

void backupRace(RaceFile &race, const QString &target) { db::copyDatabase(race.database(), target); }

void restoreRace(const QString &source, const QString &liveFile)
{
    // Checked against the race layout first: a meeting file or any other database is refused whole.
    const auto copy = db::openChecked(source, schema::raceFile());
    if (!db::race::hasHeader(*copy))
        copy->fail(db::table::ZAV00, u"no race header"_qs);
    db::copyDatabase(*copy, liveFile);
}

} // namespace dovrin::crosscountry
