#include "common/db/stores/racestore.h"

#include "common/db/schema/names.h"

namespace dovrin::db::race {

namespace {

QString text(const Statement &s, int c) { return s.value(c).isNull() ? QString() : s.value(c).toString(); }
double number(const Statement &s, int c) { return s.value(c).toDouble(); }

template <typename Row, typename Fill>
QVector<Row> readAll(const Database &db, const QString &sql, const QString &table, Fill fill,
                     const QVariantList &values = {})
{
    Statement s(db, sql, table);
    s.bindAll(values);
    QVector<Row> rows;
    while (s.step()) {
        Row r;
        fill(s, r);
        rows.push_back(r);
    }
    return rows;
}

void readAthlete(const Statement &s, Athlete &a)
{
    a.id = s.int64(0);
    a.nommer = text(s, 1);
    a.naam = text(s, 2);
    a.van = text(s, 3);
    a.oud = number(s, 4);
    a.ges = text(s, 5);
    a.span = int(number(s, 6));
    a.klaar = text(s, 7);
    a.tyd = text(s, 8);
    a.groep = int(number(s, 9));
    a.begin = text(s, 10);
}

const QString kAthleteSelect =
    u"select rowid, Nommer, Naam, Van, Oud, Ges, Span, Klaar, Tyd, Groep, Begin from ZAV03"_qs;

} // namespace

bool hasHeader(Database &race) { return race.scalar(u"select count(*) from ZAV00"_qs).toInt() != 0; }

RaceHeader header(const Database &race)
{
    Statement s(race, u"select Datum, Baan, Plek, Groepe, Word from ZAV00 order by rowid limit 1"_qs, db::table::ZAV00);
    RaceHeader h;
    if (s.step()) {
        h.datum = text(s, 0);
        h.baan = text(s, 1);
        h.plek = text(s, 2);
        h.groepe = number(s, 3);
        h.word = text(s, 4);
    }
    return h;
}

QVector<AgeGroup> groups(const Database &race)
{
    return readAll<AgeGroup>(race, u"select Min, Maks, Ges, Punte, Nom, Afstand from ZAV01 order by Nom, rowid"_qs,
                             db::table::ZAV01, [](const Statement &s, AgeGroup &g) {
                                 g.min = number(s, 0);
                                 g.maks = number(s, 1);
                                 g.ges = text(s, 2);
                                 g.punte = number(s, 3);
                                 g.nom = int(number(s, 4));
                                 g.afstand = text(s, 5);
                             });
}

QVector<Team> teams(const Database &race)
{
    return readAll<Team>(race, u"select rowid, Naam, Afkort, Nommer from ZAV02 order by Naam, rowid"_qs,
                         db::table::ZAV02, [](const Statement &s, Team &t) {
                             t.id = s.int64(0);
                             t.naam = text(s, 1);
                             t.afkort = text(s, 2);
                             t.nommer = int(number(s, 3));
                         });
}

QVector<Athlete> athletes(const Database &race)
{
    return readAll<Athlete>(race, kAthleteSelect + u" order by Nommer, rowid"_qs, db::table::ZAV03, readAthlete);
}

QVector<Athlete> athletesOfTeam(const Database &race, int span)
{
    return readAll<Athlete>(race, kAthleteSelect + u" where Span = ? order by Nommer, rowid"_qs, db::table::ZAV03,
                            readAthlete, {span});
}

QVector<Place> places(const Database &race)
{
    return readAll<Place>(race, u"select Plek, Tyd, Opm, Nommer, Secs from ZAV04 order by Plek, rowid"_qs,
                          db::table::ZAV04, [](const Statement &s, Place &p) {
                              p.plek = number(s, 0);
                              p.tyd = text(s, 1);
                              p.opm = text(s, 2);
                              p.nommer = text(s, 3);
                              p.secs = number(s, 4);
                          });
}

QVector<long long> placeIds(const Database &race)
{
    return readAll<long long>(race, u"select rowid from ZAV04 order by Plek, rowid"_qs, db::table::ZAV04,
                              [](const Statement &st, long long &id) { id = st.int64(0); });
}

QVector<ClockStartRow> starts(const Database &race)
{
    return readAll<ClockStartRow>(race, u"select Groep, Secs, Begin from ZAV05 order by Groep, rowid"_qs,
                                  db::table::ZAV05, [](const Statement &s, ClockStartRow &r) {
                                      r.groep = int(number(s, 0));
                                      r.secs = number(s, 1);
                                      r.begin = text(s, 2);
                                  });
}

void writeHeader(Database &race, const QString &datum, const QString &baan, const QString &plek, double groepe)
{
    race.exec(
        u"update ZAV00 set Datum = ?, Baan = ?, Plek = ?, Groepe = ? where rowid = (select min(rowid) from ZAV00)"_qs,
        {datum, baan, plek, groepe});
}

void clearGroups(Database &race) { race.exec(u"delete from ZAV01"_qs); }

void addGroup(Database &race, const AgeGroup &g, int nom)
{
    race.exec(u"insert into ZAV01 (Min, Maks, Ges, Punte, Nom, Afstand) values (?, ?, ?, ?, ?, ?)"_qs,
              {g.min, g.maks, g.ges, g.punte, nom, g.afstand});
}

void writeStart(Database &race, int slot, double secs, const std::optional<QString> &begin)
{
    const QVariant id = race.scalar(u"select min(rowid) from ZAV05 where Groep = ?"_qs, {slot});
    if (id.isNull()) {
        if (!begin)
            race.exec(u"insert into ZAV05 (Groep, Secs) values (?, ?)"_qs, {slot, secs});
        else
            race.exec(u"insert into ZAV05 (Groep, Secs, Begin) values (?, ?, ?)"_qs, {slot, secs, *begin});
    } else if (!begin) {
        race.exec(u"update ZAV05 set Secs = ? where rowid = ?"_qs, {secs, id});
    } else {
        race.exec(u"update ZAV05 set Secs = ?, Begin = ? where rowid = ?"_qs, {secs, *begin, id});
    }
}

void clearPlaces(Database &race) { race.exec(u"delete from ZAV04"_qs); }

void writePlace(Database &race, long long id, const Place &p)
{
    race.exec(u"update ZAV04 set Plek = ?, Tyd = ?, Opm = ?, Secs = ? where rowid = ?"_qs,
              {p.plek, p.tyd, p.opm, p.secs, id});
}

void addPlace(Database &race, const Place &p)
{
    race.exec(u"insert into ZAV04 (Plek, Tyd, Opm, Secs) values (?, ?, ?, ?)"_qs, {p.plek, p.tyd, p.opm, p.secs});
}

void addLinkedPlace(Database &race, int plek, const QString &tyd, const QString &opm, const QString &nommer,
                    double secs)
{
    race.exec(u"insert into ZAV04 (Plek, Tyd, Opm, Nommer, Secs) values (?, ?, ?, ?, ?)"_qs,
              {plek, tyd, opm, nommer, secs});
}

void removePlace(Database &race, long long id) { race.exec(u"delete from ZAV04 where rowid = ?"_qs, {id}); }

int nextTeamNumber(Database &race) { return race.scalar(u"select coalesce(max(Nommer), 0) + 1 from ZAV02"_qs).toInt(); }

long long addTeam(Database &race, const QString &naam, const QString &afkort, int nommer)
{
    race.exec(u"insert into ZAV02 (Naam, Afkort, Nommer) values (?, ?, ?)"_qs, {naam, afkort, nommer});
    return race.lastInsertRowId();
}

void writeTeamNames(Database &race, long long id, const QString &naam, const QString &afkort)
{
    race.exec(u"update ZAV02 set Naam = ?, Afkort = ? where rowid = ?"_qs, {naam, afkort, id});
}

void writeTeam(Database &race, const Team &t)
{
    race.exec(u"update ZAV02 set Naam = ?, Afkort = ?, Nommer = ? where rowid = ?"_qs,
              {t.naam, t.afkort, t.nommer, t.id});
}

void removeTeam(Database &race, long long id) { race.exec(u"delete from ZAV02 where rowid = ?"_qs, {id}); }

void clearTeams(Database &race) { race.exec(u"delete from ZAV02"_qs); }

QVector<TeamKey> teamKeys(const Database &race)
{
    return readAll<TeamKey>(race, u"select Afkort, Nommer, Naam from ZAV02 order by Naam, rowid"_qs, db::table::ZAV02,
                            [](const Statement &s, TeamKey &k) {
                                k.afkort = s.value(0).toString();
                                k.nommer = s.value(1);
                                k.naam = s.value(2).toString();
                            });
}

long long addAthlete(Database &race, const QVariantList &six)
{
    race.exec(u"insert into ZAV03 (Nommer, Naam, Van, Oud, Ges, Span) values (?, ?, ?, ?, ?, ?)"_qs, six);
    return race.lastInsertRowId();
}

void writeAthlete(Database &race, long long id, const QVariantList &six)
{
    race.exec(u"update ZAV03 set Nommer = ?, Naam = ?, Van = ?, Oud = ?, Ges = ?, Span = ? where rowid = ?"_qs,
              six + QVariantList{id});
}

long long addFullAthlete(Database &race, const QVariantList &ten)
{
    race.exec(u"insert into ZAV03 (Nommer, Naam, Van, Oud, Ges, Span, Klaar, Tyd, Groep, Begin) "
              "values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_qs,
              ten);
    return race.lastInsertRowId();
}

void writeAthleteFields(Database &race, long long id, const QStringList &fields, const QVariantList &values)
{
    QStringList set;
    for (const QString &f : fields)
        set << f + u" = ?"_qs;
    race.exec(u"update ZAV03 set "_qs + set.join(u", "_qs) + u" where rowid = ?"_qs, values + QVariantList{id});
}

void removeAthlete(Database &race, long long id) { race.exec(u"delete from ZAV03 where rowid = ?"_qs, {id}); }

void removeAthletesOfTeam(Database &race, int span) { race.exec(u"delete from ZAV03 where Span = ?"_qs, {span}); }

int athleteCountOfTeam(Database &race, int span)
{
    return race.scalar(u"select count(*) from ZAV03 where Span = ?"_qs, {span}).toInt();
}

void clearAthletes(Database &race) { race.exec(u"delete from ZAV03"_qs); }

void clearFinishes(Database &race) { race.exec(u"update ZAV03 set Begin = '', Klaar = '', Tyd = 0"_qs); }

int removeDuplicateAthletes(Database &race)
{
    // The athletes are read in the order of Nommer and then of entry, so the lowest rowid is the first.
    race.exec(u"delete from ZAV03 where Span is not null and Nommer is not null and rowid not in "
              u"(select min(rowid) from ZAV03 where Span is not null and Nommer is not null group by Span, Nommer)"_qs);
    return race.changes();
}

void clearStarts(Database &race) { race.exec(u"delete from ZAV05"_qs); }

} // namespace dovrin::db::race
