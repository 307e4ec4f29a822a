#include "racefile.h"

#include "core/numbers.h"
#include "core/paths.h"
#include "db/initialiser.h"
#include "db/meetingfile.h"
#include "db/schema/schema.h"

#include <algorithm>

namespace dovrin::crosscountry {

QString shownGender(const QString &stored, Language l)
{
    if (l == Language::Afrikaans)
        return stored;
    return stored == u"V" ? u"F"_qs : u"M"_qs;
}

QString storedGender(const QString &shown)
{
    return shown == u"F" ? u"V"_qs : shown;
}

QString storedGender(const QString &shown, Language l)
{
    if (l == Language::Afrikaans)
        return shown;
    return shown == u"F" ? u"V"_qs : u"M"_qs;
}

QString groupLabel(const AgeGroup &g, Language l)
{
    // A signed number: a blank stands where a minus sign would.
    const auto sign = [](double v) { return v < 0 ? QString::number(v) : u" "_qs + QString::number(v); };
    if (l == Language::Afrikaans)
        return sign(g.min) + u"-"_qs + sign(g.maks) + u" "_qs + g.ges;
    // The gender letter tells the boys' and girls' groups of one age apart at the start line.
    return sign(g.min) + u" - "_qs + sign(g.maks) + u" "_qs + shownGender(g.ges, l);
}

namespace {

QString text(const db::Statement &s, int c) { return s.value(c).isNull() ? QString() : s.value(c).toString(); }
double number(const db::Statement &s, int c) { return s.value(c).toDouble(); }

template <typename Row, typename Fill>
QVector<Row> readAll(const db::Database &db, const QString &sql, const QString &table, Fill fill, const QVariantList &values = {})
{
    db::Statement s(db, sql, table);
    s.bindAll(values);
    QVector<Row> rows;
    while (s.step()) {
        Row r;
        fill(s, r);
        rows.push_back(r);
    }
    return rows;
}

Athlete readAthlete(const db::Statement &s)
{
    Athlete a;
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
    return a;
}

const QString kAthleteSelect = u"select rowid, Nommer, Naam, Van, Oud, Ges, Span, Klaar, Tyd, Groep, Begin from ZAV03"_qs;

} // namespace

std::unique_ptr<RaceFile> RaceFile::open(const QString &programFolder)
{
    auto f = std::unique_ptr<RaceFile>(new RaceFile);
    f->m_owner = db::openInFolder(programFolder, QString::fromLatin1(schema::ownerFile().fileName));
    f->m_labels = db::openChecked(findInFolder(programFolder, QString::fromLatin1(schema::stickerFile().fileName)), schema::stickerFile());
    f->m_race = db::openChecked(findInFolder(programFolder, QString::fromLatin1(schema::raceFile().fileName)), schema::raceFile());
    if (!f->m_race->scalar(u"select count(*) from ZAV00"_qs).toInt())
        f->m_race->fail(u"ZAV00"_qs, u"no race header"_qs);
    return f;
}

RaceHeader RaceFile::header() const
{
    db::Statement s(*m_race, u"select Datum, Baan, Plek, Groepe, Word from ZAV00 order by rowid limit 1"_qs, u"ZAV00"_qs);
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

QVector<AgeGroup> RaceFile::groups() const
{
    return readAll<AgeGroup>(*m_race, u"select Min, Maks, Ges, Punte, Nom, Afstand from ZAV01 order by Nom, rowid"_qs, u"ZAV01"_qs,
                             [](const db::Statement &s, AgeGroup &g) {
                                 g.min = number(s, 0);
                                 g.maks = number(s, 1);
                                 g.ges = text(s, 2);
                                 g.punte = number(s, 3);
                                 g.nom = int(number(s, 4));
                                 g.afstand = text(s, 5);
                             });
}

QVector<Team> RaceFile::teams() const
{
    return readAll<Team>(*m_race, u"select rowid, Naam, Afkort, Nommer from ZAV02 order by Naam, rowid"_qs, u"ZAV02"_qs,
                         [](const db::Statement &s, Team &t) {
                             t.id = s.int64(0);
                             t.naam = text(s, 1);
                             t.afkort = text(s, 2);
                             t.nommer = int(number(s, 3));
                         });
}

QVector<Athlete> RaceFile::athletes() const
{
    return readAll<Athlete>(*m_race, kAthleteSelect + u" order by Nommer, rowid"_qs, u"ZAV03"_qs,
                            [](const db::Statement &s, Athlete &a) { a = readAthlete(s); });
}

QVector<Athlete> RaceFile::athletesOfTeam(int span) const
{
    return readAll<Athlete>(*m_race, kAthleteSelect + u" where Span = ? order by Nommer, rowid"_qs, u"ZAV03"_qs,
                            [](const db::Statement &s, Athlete &a) { a = readAthlete(s); }, {span});
}

QVector<Place> RaceFile::places() const
{
    return readAll<Place>(*m_race, u"select Plek, Tyd, Opm, Nommer, Secs from ZAV04 order by Plek, rowid"_qs, u"ZAV04"_qs,
                          [](const db::Statement &s, Place &p) {
                              p.plek = number(s, 0);
                              p.tyd = text(s, 1);
                              p.opm = text(s, 2);
                              p.nommer = text(s, 3);
                              p.secs = number(s, 4);
                          });
}

QVector<ClockStartRow> RaceFile::starts() const
{
    return readAll<ClockStartRow>(*m_race, u"select Groep, Secs, Begin from ZAV05 order by Groep, rowid"_qs, u"ZAV05"_qs,
                                  [](const db::Statement &s, ClockStartRow &r) {
                                      r.groep = int(number(s, 0));
                                      r.secs = number(s, 1);
                                      r.begin = text(s, 2);
                                  });
}

void RaceFile::saveSetup(const QString &datum, const QString &baan, const QString &plek, double groepe, const QVector<AgeGroup> &groups)
{
    db::Transaction tx(*m_race);
    m_race->exec(u"update ZAV00 set Datum = ?, Baan = ?, Plek = ?, Groepe = ? where rowid = (select min(rowid) from ZAV00)"_qs,
                 {datum, baan, plek, groepe});
    m_race->exec(u"delete from ZAV01"_qs);
    int nom = 0;
    for (const AgeGroup &g : groups)
        m_race->exec(u"insert into ZAV01 (Min, Maks, Ges, Punte, Nom, Afstand) values (?, ?, ?, ?, ?, ?)"_qs,
                     {g.min, g.maks, g.ges, g.punte, ++nom, g.afstand});
    tx.commit();
}

void RaceFile::storeStart(int slot, double secs, const QString &begin)
{
    db::Transaction tx(*m_race);
    const QVariant id = m_race->scalar(u"select min(rowid) from ZAV05 where Groep = ?"_qs, {slot});
    if (id.isNull()) {
        if (slot == 0)
            m_race->exec(u"insert into ZAV05 (Groep, Secs) values (?, ?)"_qs, {slot, secs});
        else
            m_race->exec(u"insert into ZAV05 (Groep, Secs, Begin) values (?, ?, ?)"_qs, {slot, secs, begin});
    } else if (slot == 0) {
        m_race->exec(u"update ZAV05 set Secs = ? where rowid = ?"_qs, {secs, id});
    } else {
        m_race->exec(u"update ZAV05 set Secs = ?, Begin = ? where rowid = ?"_qs, {secs, begin, id});
    }
    tx.commit();
}

void RaceFile::savePlaces(const QVector<Place> &grid, int savedUpTo, int changedFrom)
{
    db::Transaction tx(*m_race);
    const int n = int(grid.size());
    const int from = std::clamp(changedFrom < 0 ? savedUpTo : std::min(changedFrom, savedUpTo), 0, n);
    // Grid row i is the i-th stored place in place order; the link's Nommer stays on it.
    const QVector<long long> ids = readAll<long long>(*m_race, u"select rowid from ZAV04 order by Plek, rowid"_qs, u"ZAV04"_qs,
                                                      [](const db::Statement &st, long long &id) { id = st.int64(0); });
    for (int i = from; i < n; ++i) {
        const Place &p = grid[i];
        if (i < ids.size())
            m_race->exec(u"update ZAV04 set Plek = ?, Tyd = ?, Opm = ?, Secs = ? where rowid = ?"_qs,
                         {p.plek, p.tyd, p.opm, p.secs, ids[i]});
        else
            m_race->exec(u"insert into ZAV04 (Plek, Tyd, Opm, Secs) values (?, ?, ?, ?)"_qs, {p.plek, p.tyd, p.opm, p.secs});
    }
    for (int i = n; i < ids.size(); ++i)
        m_race->exec(u"delete from ZAV04 where rowid = ?"_qs, {ids[i]});
    tx.commit();
}

void RaceFile::deleteAllPlaces()
{
    db::Transaction tx(*m_race);
    m_race->exec(u"delete from ZAV04"_qs);
    tx.commit();
}

Team RaceFile::addTeam(const QString &naam, const QString &afkort)
{
    db::Transaction tx(*m_race);
    Team t;
    t.naam = naam;
    t.afkort = afkort;
    t.nommer = m_race->scalar(u"select coalesce(max(Nommer), 0) + 1 from ZAV02"_qs).toInt();
    m_race->exec(u"insert into ZAV02 (Naam, Afkort, Nommer) values (?, ?, ?)"_qs, {naam, afkort, t.nommer});
    t.id = m_race->lastInsertRowId();
    tx.commit();
    return t;
}

void RaceFile::editTeam(const Team &team)
{
    db::Transaction tx(*m_race);
    m_race->exec(u"update ZAV02 set Naam = ?, Afkort = ? where rowid = ?"_qs, {team.naam, team.afkort, team.id});
    tx.commit();
}

void RaceFile::saveTeams(const QVector<Team> &rows)
{
    db::Transaction tx(*m_race);
    for (const Team &t : rows) {
        if (t.id >= 0)
            m_race->exec(u"update ZAV02 set Naam = ?, Afkort = ?, Nommer = ? where rowid = ?"_qs, {t.naam, t.afkort, t.nommer, t.id});
        else if (!t.naam.isEmpty())
            m_race->exec(u"insert into ZAV02 (Naam, Afkort, Nommer) values (?, ?, ?)"_qs, {t.naam, t.afkort, t.nommer});
    }
    tx.commit();
}

void RaceFile::deleteTeam(const Team &team)
{
    db::Transaction tx(*m_race);
    m_race->exec(u"delete from ZAV03 where Span = ?"_qs, {team.nommer});
    m_race->exec(u"delete from ZAV02 where rowid = ?"_qs, {team.id});
    tx.commit();
}

void RaceFile::saveAthletes(QVector<Athlete> &rows)
{
    db::Transaction tx(*m_race);
    for (Athlete &a : rows) {
        const QVariantList v{leadingNumber(a.nommer), a.naam, a.van, a.oud, a.ges, a.span};
        if (a.id < 0) {
            m_race->exec(u"insert into ZAV03 (Nommer, Naam, Van, Oud, Ges, Span) values (?, ?, ?, ?, ?, ?)"_qs, v);
            a.id = m_race->lastInsertRowId();
        } else {
            m_race->exec(u"update ZAV03 set Nommer = ?, Naam = ?, Van = ?, Oud = ?, Ges = ?, Span = ? where rowid = ?"_qs,
                         v + QVariantList{a.id});
        }
    }
    tx.commit();
}

void RaceFile::deleteAthlete(long long id)
{
    db::Transaction tx(*m_race);
    m_race->exec(u"delete from ZAV03 where rowid = ?"_qs, {id});
    tx.commit();
}

} // namespace dovrin::crosscountry
