/*
 * Reads and writes the tables of a race file. The list readers go through readAll, which runs a
 * select and has a small function fill one record per row, with column positions looked up once
 * beforehand. The writers build an insert, update or delete and bind their values in column order,
 * the rowid last where one row is meant. No function here opens a transaction, so a caller that
 * needs several of them to hold together must wrap them itself. Row ids returned by the readers
 * and the add functions are what the single-row writers and removers expect.
 */
#include "common/db/stores/racestore.h"

#include "common/db/schema/names.h"
#include "common/db/stores/storerows.h"

namespace dovrin::db::race {

namespace {

using detail::Columns;
using detail::orderSql;

// A NULL cell becomes a null string, which also counts as empty.
QString text(const Statement &s, int c) { return s.value(c).isNull() ? QString() : s.value(c).toString(); }
// NULL and text that is no number both give 0, so a reader of the result cannot tell them from a
// stored 0.
double number(const Statement &s, int c) { return s.value(c).toDouble(); }

// Runs the select with `values` bound to its marks in order and collects one Row per result row. A
// plain Row such as long long starts without a value, so `fill` must set it. No matching rows give
// an empty vector.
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

// Starts with a space so that it can follow a select list or DELETE directly.
QString from(StoredName table) { return u" FROM "_qs + QString(table); }
QString deleteFrom(StoredName table) { return u"DELETE"_qs + from(table); }
QString whereIs(StoredName column) { return u" WHERE "_qs + detail::equalsMark(column); }
// Its mark stands at the end of each statement that uses it, so the rowid must be the last value
// bound.
const QString kWhereRow = u" WHERE rowid = ?"_qs;

/// An athlete's columns in the order of `Athlete`, after its rowid.
const Columns &athleteColumns()
{
    // The positions are looked up by column, so reordering this list does not disturb readAthlete.
    // A column dropped here must also go from AthleteAt.
    static const Columns c{detail::kRowId, col::Nommer, col::Naam, col::Van,   col::Oud,  col::Ges,
                           col::Span,      col::Klaar,  col::Tyd,  col::Groep, col::Begin};
    return c;
}

/// Where each of `athleteColumns()` stands in a selected row.
struct AthleteAt {
    // The members are filled by position in athleteAt(), so their order here and in that
    // initialiser must match.
    int id, nommer, naam, van, oud, ges, span, klaar, tyd, groep, begin;
};

const AthleteAt &athleteAt()
{
    // Built on the first call and kept, so reading many athletes does not search the column list
    // for each row.
    static const AthleteAt at = [] {
        const Columns &c = athleteColumns();
        return AthleteAt{c.at(detail::kRowId), c.at(col::Nommer), c.at(col::Naam), c.at(col::Van),
                         c.at(col::Oud),       c.at(col::Ges),    c.at(col::Span), c.at(col::Klaar),
                         c.at(col::Tyd),       c.at(col::Groep),  c.at(col::Begin)};
    }();
    return at;
}

// Fills one athlete from a row selected by athleteSelect(); both athlete readers hand this to
// readAll.
void readAthlete(const Statement &s, Athlete &a)
{
    const AthleteAt &at = athleteAt();
    a.id = s.int64(at.id);
    a.nommer = text(s, at.nommer);
    a.naam = text(s, at.naam);
    a.van = text(s, at.van);
    a.oud = number(s, at.oud);
    a.ges = text(s, at.ges);
    // The number is read as a double and then cut to an int, so a stored 3.7 becomes 3; groep is
    // treated the same way.
    a.span = int(number(s, at.span));
    a.klaar = text(s, at.klaar);
    a.tyd = text(s, at.tyd);
    a.groep = int(number(s, at.groep));
    a.begin = text(s, at.begin);
}

// Ends after the table name, so callers can append a condition, an order or both, in that
// sequence.
QString athleteSelect() { return detail::selectSql(athleteColumns(), table::ZAV03); }

/// The six fields of an athlete a form types, in the order the callers give them.
const Columns &typedAthleteColumns()
{
    // addAthlete and writeAthlete both take their values in this order, so a change here changes
    // what their callers must pass.
    static const Columns c{col::Nommer, col::Naam, col::Van, col::Oud, col::Ges, col::Span};
    return c;
}

} // namespace

bool hasHeader(Database &race) { return race.scalar(u"SELECT COUNT(*)"_qs + from(table::ZAV00)).toInt() != 0; }

RaceHeader header(const Database &race)
{
    const Columns c{col::Datum, col::Baan, col::Plek, col::Groepe, col::Word};
    // At most one row is fetched, so the positions are looked up in place instead of beforehand.
    Statement s(race, detail::selectSql(c, table::ZAV00, orderSql({}) + u" LIMIT 1"_qs), db::table::ZAV00);
    RaceHeader h;
    if (s.step()) {
        h.datum = text(s, c.at(col::Datum));
        h.baan = text(s, c.at(col::Baan));
        h.plek = text(s, c.at(col::Plek));
        h.groepe = number(s, c.at(col::Groepe));
        h.word = text(s, c.at(col::Word));
    }
    return h;
}

QVector<AgeGroup> groups(const Database &race)
{
    const Columns c{col::Min, col::Maks, col::Ges, col::Punte, col::Nom, col::Afstand};
    // Looked up before the read because the function below runs once per row.
    const int min = c.at(col::Min), maks = c.at(col::Maks), ges = c.at(col::Ges), punte = c.at(col::Punte),
              nom = c.at(col::Nom), afstand = c.at(col::Afstand);
    return readAll<AgeGroup>(race, detail::selectSql(c, table::ZAV01, orderSql({col::Nom})), db::table::ZAV01,
                             [&](const Statement &s, AgeGroup &g) {
                                 g.min = number(s, min);
                                 g.maks = number(s, maks);
                                 g.ges = text(s, ges);
                                 g.punte = number(s, punte);
                                 g.nom = int(number(s, nom));
                                 g.afstand = text(s, afstand);
                             });
}

QVector<Team> teams(const Database &race)
{
    const Columns c{detail::kRowId, col::Naam, col::Afkort, col::Nommer};
    // The rowid is read along with the fields, since writeTeam, writeTeamNames and removeTeam find
    // their row by it.
    const int rowId = c.at(detail::kRowId), naam = c.at(col::Naam), afkort = c.at(col::Afkort),
              nommer = c.at(col::Nommer);
    return readAll<Team>(race, detail::selectSql(c, table::ZAV02, orderSql({col::Naam})), db::table::ZAV02,
                         [&](const Statement &s, Team &t) {
                             t.id = s.int64(rowId);
                             t.naam = text(s, naam);
                             t.afkort = text(s, afkort);
                             t.nommer = int(number(s, nommer));
                         });
}

QVector<Athlete> athletes(const Database &race)
{
    return readAll<Athlete>(race, athleteSelect() + orderSql({col::Nommer}), db::table::ZAV03, readAthlete);
}

QVector<Athlete> athletesOfTeam(const Database &race, int span)
{
    // The team number is bound to the mark that whereIs() puts between the select and the order.
    return readAll<Athlete>(race, athleteSelect() + whereIs(col::Span) + orderSql({col::Nommer}), db::table::ZAV03,
                            readAthlete, {span});
}

QVector<Place> places(const Database &race)
{
    // The rowid is not among these columns, because a Place carries none; placeIds() supplies it.
    const Columns c{col::Plek, col::Tyd, col::Opm, col::Nommer, col::Secs};
    const int plek = c.at(col::Plek), tyd = c.at(col::Tyd), opm = c.at(col::Opm), nommer = c.at(col::Nommer),
              secs = c.at(col::Secs);
    return readAll<Place>(race, detail::selectSql(c, table::ZAV04, orderSql({col::Plek})), db::table::ZAV04,
                          [&](const Statement &s, Place &p) {
                              p.plek = number(s, plek);
                              p.tyd = text(s, tyd);
                              p.opm = text(s, opm);
                              p.nommer = text(s, nommer);
                              p.secs = number(s, secs);
                          });
}

QVector<long long> placeIds(const Database &race)
{
    const Columns c{detail::kRowId};
    const int rowId = c.at(detail::kRowId);
    // Uses the same table and order clause as places(), so that the two lists can be matched by
    // index, provided nothing is written between the two reads.
    return readAll<long long>(race, detail::selectSql(c, table::ZAV04, orderSql({col::Plek})), db::table::ZAV04,
                              [&](const Statement &st, long long &id) { id = st.int64(rowId); });
}

QVector<ClockStartRow> starts(const Database &race)
{
    const Columns c{col::Groep, col::Secs, col::Begin};
    const int groep = c.at(col::Groep), secs = c.at(col::Secs), begin = c.at(col::Begin);
    return readAll<ClockStartRow>(race, detail::selectSql(c, table::ZAV05, orderSql({col::Groep})), db::table::ZAV05,
                                  [&](const Statement &s, ClockStartRow &r) {
                                      r.groep = int(number(s, groep));
                                      r.secs = number(s, secs);
                                      r.begin = text(s, begin);
                                  });
}

void writeHeader(Database &race, const QString &datum, const QString &baan, const QString &plek, double groepe)
{
    // Only the row with the lowest rowid is changed, and its Word is left alone. In an empty table
    // MIN(rowid) is NULL, which equals nothing, so no row is written; hasHeader() tells a caller
    // beforehand.
    race.exec(detail::updateSql(table::ZAV00, {col::Datum, col::Baan, col::Plek, col::Groepe},
                                u" WHERE rowid = (SELECT MIN(rowid)"_qs + from(table::ZAV00) + u')'),
              {datum, baan, plek, groepe});
}

void clearGroups(Database &race) { race.exec(deleteFrom(table::ZAV01)); }

void addGroup(Database &race, const AgeGroup &g, int nom)
{
    // The group's own g.nom is ignored in favour of the `nom` argument, which lets a caller
    // renumber groups without altering them.
    race.exec(detail::insertSql(table::ZAV01, {col::Min, col::Maks, col::Ges, col::Punte, col::Nom, col::Afstand}),
              {g.min, g.maks, g.ges, g.punte, nom, g.afstand});
}

void writeStart(Database &race, int slot, double secs, const std::optional<QString> &begin)
{
    // With no row for the slot MIN gives NULL, which leads to the insert. If a slot has rows 4 and
    // 9, only row 4 is updated.
    const QVariant id = race.scalar(u"SELECT MIN(rowid)"_qs + from(table::ZAV05) + whereIs(col::Groep), {slot});
    if (id.isNull()) {
        // Without `begin` the column is left out altogether, so an existing Begin survives the
        // update. An empty string is not the same as no value: it is written and replaces what was
        // there.
        if (!begin)
            race.exec(detail::insertSql(table::ZAV05, {col::Groep, col::Secs}), {slot, secs});
        else
            race.exec(detail::insertSql(table::ZAV05, {col::Groep, col::Secs, col::Begin}), {slot, secs, *begin});
    } else if (!begin) {
        race.exec(detail::updateSql(table::ZAV05, {col::Secs}, kWhereRow), {secs, id});
    } else {
        race.exec(detail::updateSql(table::ZAV05, {col::Secs, col::Begin}, kWhereRow), {secs, *begin, id});
    }
}

void clearPlaces(Database &race) { race.exec(deleteFrom(table::ZAV04)); }

void writePlace(Database &race, long long id, const Place &p)
{
    // p.nommer is not written. The id is bound last, for the mark in kWhereRow.
    race.exec(detail::updateSql(table::ZAV04, {col::Plek, col::Tyd, col::Opm, col::Secs}, kWhereRow),
              {p.plek, p.tyd, p.opm, p.secs, id});
}

void addPlace(Database &race, const Place &p)
{
    // A Nommer held by `p` is dropped here; addLinkedPlace() is the one that stores it.
    race.exec(detail::insertSql(table::ZAV04, {col::Plek, col::Tyd, col::Opm, col::Secs}),
              {p.plek, p.tyd, p.opm, p.secs});
}

void addLinkedPlace(Database &race, int plek, const QString &tyd, const QString &opm, const QString &nommer,
                    double secs)
{
    race.exec(detail::insertSql(table::ZAV04, {col::Plek, col::Tyd, col::Opm, col::Nommer, col::Secs}),
              {plek, tyd, opm, nommer, secs});
}

void removePlace(Database &race, long long id) { race.exec(deleteFrom(table::ZAV04) + kWhereRow, {id}); }

int nextTeamNumber(Database &race)
{
    // MAX over an empty table is NULL, which COALESCE turns into 0, so the first team gets 1.
    // Teams 3 and 7 give 8: gaps are not filled, but the number of a removed last team is given
    // again.
    return race.scalar(u"SELECT COALESCE(MAX("_qs + QString(col::Nommer) + u"), 0) + 1"_qs + from(table::ZAV02))
        .toInt();
}

long long addTeam(Database &race, const QString &naam, const QString &afkort, int nommer)
{
    race.exec(detail::insertSql(table::ZAV02, {col::Naam, col::Afkort, col::Nommer}), {naam, afkort, nommer});
    // Must be read before another insert on this connection, which would replace it.
    return race.lastInsertRowId();
}

void writeTeamNames(Database &race, long long id, const QString &naam, const QString &afkort)
{
    // Leaves Nommer as stored; writeTeam() is the variant that changes it too.
    race.exec(detail::updateSql(table::ZAV02, {col::Naam, col::Afkort}, kWhereRow), {naam, afkort, id});
}

void writeTeam(Database &race, const Team &t)
{
    race.exec(detail::updateSql(table::ZAV02, {col::Naam, col::Afkort, col::Nommer}, kWhereRow),
              {t.naam, t.afkort, t.nommer, t.id});
}

// Removes the team's row alone. Its athletes stay in ZAV03 until removeAthletesOfTeam() or another
// delete takes them.
void removeTeam(Database &race, long long id) { race.exec(deleteFrom(table::ZAV02) + kWhereRow, {id}); }

void clearTeams(Database &race) { race.exec(deleteFrom(table::ZAV02)); }

QVector<TeamKey> teamKeys(const Database &race)
{
    const Columns c{col::Afkort, col::Nommer, col::Naam};
    const int afkort = c.at(col::Afkort), nommer = c.at(col::Nommer), naam = c.at(col::Naam);
    return readAll<TeamKey>(race, detail::selectSql(c, table::ZAV02, orderSql({col::Naam})), db::table::ZAV02,
                            [&](const Statement &s, TeamKey &k) {
                                k.afkort = s.value(afkort).toString();
                                // Kept as stored rather than turned into an int, so a missing
                                // number stays distinct from 0, which teams() would give for both.
                                k.nommer = s.value(nommer);
                                k.naam = s.value(naam).toString();
                            });
}

long long addAthlete(Database &race, const QVariantList &six)
{
    // `six` needs exactly one value per typed column. The finish columns are not named, so the new
    // row starts with their defaults.
    race.exec(detail::insertSql(table::ZAV03, typedAthleteColumns()), six);
    return race.lastInsertRowId();
}

void writeAthlete(Database &race, long long id, const QVariantList &six)
{
    // The rowid is appended after the six values to meet the last mark. The athlete's finish
    // fields are not touched.
    race.exec(detail::updateSql(table::ZAV03, typedAthleteColumns(), kWhereRow), six + QVariantList{id});
}

long long addFullAthlete(Database &race, const QVariantList &ten)
{
    // The same order as athleteColumns() without the rowid, so `ten` runs from Nommer to Begin.
    const Columns c{col::Nommer, col::Naam,  col::Van, col::Oud,   col::Ges,
                    col::Span,   col::Klaar, col::Tyd, col::Groep, col::Begin};
    race.exec(detail::insertSql(table::ZAV03, c), ten);
    return race.lastInsertRowId();
}

void writeAthleteFields(Database &race, long long id, const QStringList &fields, const QVariantList &values)
{
    // Klaar and Tyd, for example, give "SET Klaar = ?, Tyd = ? WHERE rowid = ?". The names become
    // part of the statement as they are and only the values are bound, so `fields` must hold at
    // least one real column name and `values` one entry for each, in the same order.
    QStringList set;
    for (const QString &f : fields)
        set << f + u" = ?"_qs;
    race.exec(u"UPDATE "_qs + QString(table::ZAV03) + u" SET "_qs + set.join(u", "_qs) + kWhereRow,
              values + QVariantList{id});
}

void removeAthlete(Database &race, long long id) { race.exec(deleteFrom(table::ZAV03) + kWhereRow, {id}); }

void removeAthletesOfTeam(Database &race, int span)
{
    // Takes the same condition as athleteCountOfTeam(), so that count, asked first, is the number
    // of rows deleted here.
    race.exec(deleteFrom(table::ZAV03) + whereIs(col::Span), {span});
}

int athleteCountOfTeam(Database &race, int span)
{
    return race.scalar(u"SELECT COUNT(*)"_qs + from(table::ZAV03) + whereIs(col::Span), {span}).toInt();
}

void clearAthletes(Database &race) { race.exec(deleteFrom(table::ZAV03)); }

void clearFinishes(Database &race)
{
    // Applies to every athlete, having no condition. Begin and Klaar become empty text while Tyd
    // becomes the number 0; Groep keeps its value.
    race.exec(u"UPDATE "_qs + QString(table::ZAV03) + u" SET "_qs + QString(col::Begin) + u" = '', "_qs
              + QString(col::Klaar) + u" = '', "_qs + QString(col::Tyd) + u" = 0"_qs);
}

int removeDuplicateAthletes(Database &race)
{
    // The athletes are read in the order of Nommer and then of entry, so the lowest rowid is the first.
    const QString both =
        u" WHERE "_qs + QString(col::Span) + u" IS NOT NULL AND "_qs + QString(col::Nommer) + u" IS NOT NULL"_qs;
    // One row per team and bib number is kept. If rows 4, 9 and 12 all hold team 2 and bib 15, row
    // 4 stays and the result is 2. The outer NOT NULL test matters: athletes lacking a team or a
    // bib are not in the kept list and would otherwise be deleted with the duplicates.
    race.exec(deleteFrom(table::ZAV03) + both + u" AND rowid NOT IN (SELECT MIN(rowid)"_qs + from(table::ZAV03) + both
              + u" GROUP BY "_qs + QString(col::Span) + u", "_qs + QString(col::Nommer) + u')');
    // Counts the rows of the latest statement, so nothing may run between the delete and this
    // call.
    return race.changes();
}

// Empties the clock starts only; the Begin stored with each athlete is cleared by clearFinishes().
void clearStarts(Database &race) { race.exec(deleteFrom(table::ZAV05)); }

} // namespace dovrin::db::race
