#include "racemaintenance.h"

#include "db/filecopy.h"
#include "db/initialiser.h"
#include "db/schema/schema.h"

namespace dovrin::crosscountry {

namespace {

/// Runs the statements as one write: all of them take effect or none.
void execInOneWrite(RaceFile &race, std::initializer_list<QString> statements)
{
    db::Database &db = race.database();
    db::Transaction tx(db);
    for (const QString &sql : statements)
        db.exec(sql);
    tx.commit();
}

} // namespace

void removeResults(RaceFile &race)
{
    // The stored starts go too, or the next start of the program would run the old race's clocks.
    execInOneWrite(race, {u"delete from ZAV04"_qs, u"update ZAV03 set Begin = '', Klaar = '', Tyd = 0"_qs, u"delete from ZAV05"_qs});
}

void removeAthletes(RaceFile &race) { execInOneWrite(race, {u"delete from ZAV03"_qs}); }

void removeTeams(RaceFile &race) { execInOneWrite(race, {u"delete from ZAV02"_qs, u"delete from ZAV03"_qs}); }

int deleteDuplicates(RaceFile &race)
{
    db::Database &db = race.database();
    db::Transaction tx(db);
    // The athletes are read in the order of Nommer and then of entry, so the lowest rowid is the first.
    db.exec(u"delete from ZAV03 where Span is not null and Nommer is not null and rowid not in "
            u"(select min(rowid) from ZAV03 where Span is not null and Nommer is not null group by Span, Nommer)"_qs);
    const int n = db.changes();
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

void backupRace(RaceFile &race, const QString &target)
{
    db::copyDatabase(race.database(), target);
}

void restoreRace(const QString &source, const QString &liveFile)
{
    // Checked against the race layout first: a meeting file or any other database is refused whole.
    const auto copy = db::openChecked(source, schema::raceFile());
    if (!copy->scalar(u"select count(*) from ZAV00"_qs).toInt())
        copy->fail(u"ZAV00"_qs, u"no race header"_qs);
    db::copyDatabase(*copy, liveFile);
}

} // namespace dovrin::crosscountry
