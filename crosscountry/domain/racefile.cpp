/*
 * Reads and writes the race database and converts gender letters and group texts between their
 * stored and shown forms. RaceFile::open gathers the three databases, and the other methods pass
 * the race database on to the functions of db::race. The reading methods fetch from it at each
 * call and keep no copy here. Each method that changes data opens a transaction, does its steps
 * and commits last, so steps that belong together take effect together.
 */
#include "crosscountry/domain/racefile.h"

#include "common/core/numbers.h"
#include "common/core/paths.h"
#include "common/db/initialiser.h"
#include "common/db/meetingfile.h"
#include "common/db/schema/names.h"
#include "common/db/schema/schema.h"

#include <algorithm>

namespace dovrin::crosscountry {

// In English every stored value other than "V", an empty one included, is shown as "M".
QString shownGender(const QString &stored, Language l)
{
    if (l == Language::Afrikaans)
        return stored;
    return stored == u"V" ? u"F"_qs : u"M"_qs;
}

// Without a language only "F" is translated; any other text, an empty one included, passes through
// as it is.
QString storedGender(const QString &shown) { return shown == u"F" ? u"V"_qs : shown; }

QString storedGender(const QString &shown, Language l)
{
    if (l == Language::Afrikaans)
        return shown;
    return shown == u"F" ? u"V"_qs : u"M"_qs;
}

// Ages 10 to 11 with gender "V" give " 10- 11 V" in Afrikaans and " 10 -  11 F" in English; the
// second blank before 11 is its sign position.
QString groupLabel(const AgeGroup &g, Language l)
{
    // A signed number: a blank stands where a minus sign would.
    const auto sign = [](double v) { return v < 0 ? QString::number(v) : u" "_qs + QString::number(v); };
    if (l == Language::Afrikaans)
        return sign(g.min) + u"-"_qs + sign(g.maks) + u" "_qs + g.ges;
    // The gender letter tells the boys' and girls' groups of one age apart at the start line.
    return sign(g.min) + u" - "_qs + sign(g.maks) + u" "_qs + shownGender(g.ges, l);
}

// The databases are opened in turn into an object held by a unique_ptr, so when a later one
// throws, those already open are released with it.
std::unique_ptr<RaceFile> RaceFile::open(const QString &programFolder)
{
    auto f = std::unique_ptr<RaceFile>(new RaceFile);
    f->m_owner = db::openInFolder(programFolder, QString::fromLatin1(schema::ownerFile().fileName));
    f->m_labels = db::openChecked(findInFolder(programFolder, QString::fromLatin1(schema::stickerFile().fileName)),
                                  schema::stickerFile());
    f->m_race = db::openChecked(findInFolder(programFolder, QString::fromLatin1(schema::raceFile().fileName)),
                                schema::raceFile());
    // The right tables are not enough: a race file must also hold its header row.
    if (!db::race::hasHeader(*f->m_race))
        f->m_race->fail(db::table::ZAV00, u"no race header"_qs);
    return f;
}

RaceHeader RaceFile::header() const { return db::race::header(*m_race); }
QVector<AgeGroup> RaceFile::groups() const { return db::race::groups(*m_race); }
QVector<Team> RaceFile::teams() const { return db::race::teams(*m_race); }
QVector<Athlete> RaceFile::athletes() const { return db::race::athletes(*m_race); }
QVector<Athlete> RaceFile::athletesOfTeam(int span) const { return db::race::athletesOfTeam(*m_race, span); }
QVector<Place> RaceFile::places() const { return db::race::places(*m_race); }
QVector<ClockStartRow> RaceFile::starts() const { return db::race::starts(*m_race); }

// The old groups are cleared before the new ones are added, so a group left out of the list
// disappears. Nom is counted from the row position and is also the number of the group's clock
// slot, so moving a row gives that group another slot.
void RaceFile::saveSetup(const QString &datum, const QString &baan, const QString &plek, double groepe,
                         const QVector<AgeGroup> &groups)
{
    db::Transaction tx(*m_race);
    db::race::writeHeader(*m_race, datum, baan, plek, groepe);
    db::race::clearGroups(*m_race);
    int nom = 0;
    for (const AgeGroup &g : groups)
        db::race::addGroup(*m_race, g, ++nom);
    tx.commit();
}

void RaceFile::storeStart(int slot, double secs, const QString &begin)
{
    db::Transaction tx(*m_race);
    // The master clock's slot keeps its Begin.
    db::race::writeStart(*m_race, slot, secs, slot == 0 ? std::nullopt : std::optional<QString>(begin));
    tx.commit();
}

void RaceFile::savePlaces(const QVector<Place> &grid, int savedUpTo, int changedFrom)
{
    db::Transaction tx(*m_race);
    const int n = int(grid.size());
    // The first row to write is the smaller of the two positions, kept within the grid. With
    // savedUpTo 4, changedFrom 2 and a grid of 4 rows, writing starts at row 2; without
    // changedFrom it would start at 4 and rewrite nothing.
    const int from = std::clamp(changedFrom < 0 ? savedUpTo : std::min(changedFrom, savedUpTo), 0, n);
    // Grid row i is the i-th stored place in place order; the link's Nommer stays on it.
    const QVector<long long> ids = db::race::placeIds(*m_race);
    for (int i = from; i < n; ++i) {
        if (i < ids.size())
            db::race::writePlace(*m_race, ids[i], grid[i]);
        else
            db::race::addPlace(*m_race, grid[i]);
    }
    // Stored places past the end of the grid go: with 5 stored and 4 in the grid, only ids[4] is
    // removed.
    for (int i = n; i < ids.size(); ++i)
        db::race::removePlace(*m_race, ids[i]);
    tx.commit();
}

void RaceFile::deleteAllPlaces()
{
    db::Transaction tx(*m_race);
    db::race::clearPlaces(*m_race);
    tx.commit();
}

// The returned team carries both the number and the id it was stored under, so the caller can edit
// or delete it without reading the teams again.
Team RaceFile::addTeam(const QString &naam, const QString &afkort)
{
    db::Transaction tx(*m_race);
    Team t;
    t.naam = naam;
    t.afkort = afkort;
    t.nommer = db::race::nextTeamNumber(*m_race);
    t.id = db::race::addTeam(*m_race, naam, afkort, t.nommer);
    tx.commit();
    return t;
}

void RaceFile::editTeam(const Team &team)
{
    db::Transaction tx(*m_race);
    db::race::writeTeamNames(*m_race, team.id, team.naam, team.afkort);
    tx.commit();
}

// A stored row is rewritten even when its name is empty; only new rows need a name. The ids of
// added rows are not handed back, so the caller must reread the teams before saving them again.
void RaceFile::saveTeams(const QVector<Team> &rows)
{
    db::Transaction tx(*m_race);
    for (const Team &t : rows) {
        if (t.id >= 0)
            db::race::writeTeam(*m_race, t);
        else if (!t.naam.isEmpty())
            db::race::addTeam(*m_race, t.naam, t.afkort, t.nommer);
    }
    tx.commit();
}

// The athletes are found by the team's number but the team itself by its id, so `team` must carry
// both as stored.
void RaceFile::deleteTeam(const Team &team)
{
    db::Transaction tx(*m_race);
    db::race::removeAthletesOfTeam(*m_race, team.nommer);
    db::race::removeTeam(*m_race, team.id);
    tx.commit();
}

// A new athlete's id is put back into `rows`, so a later save of the same rows rewrites that
// athlete instead of adding a second one.
void RaceFile::saveAthletes(QVector<Athlete> &rows)
{
    db::Transaction tx(*m_race);
    for (Athlete &a : rows) {
        // The order of these six values is what addAthlete and writeAthlete both receive; the
        // number is passed as a number, the rest as the row holds them.
        const QVariantList v{leadingNumber(a.nommer), a.naam, a.van, a.oud, a.ges, a.span};
        if (a.id < 0)
            a.id = db::race::addAthlete(*m_race, v);
        else
            db::race::writeAthlete(*m_race, a.id, v);
    }
    tx.commit();
}

void RaceFile::deleteAthlete(long long id)
{
    db::Transaction tx(*m_race);
    db::race::removeAthlete(*m_race, id);
    tx.commit();
}

} // namespace dovrin::crosscountry
