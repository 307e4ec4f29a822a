/*
 * Keeps athletes in AtlD65 and their results in AtlD66, tied together by a reference number: Verw
 * in the first, aVerw in the second. The functions themselves keep the two in step, so removing or
 * renumbering an athlete has to deal with both tables. Several AtlD65 rows may share a reference,
 * and some functions act on the first of them only.
 */
#include "common/db/stores/historystore.h"

#include "common/db/schema/names.h"
#include "common/db/stores/storerows.h"

namespace dovrin::db::history {

namespace {
// SQLite's NOCASE folds only the letters A to Z, so accented capitals and small letters still sort
// apart.
QString nocase(StoredName column) { return QString(column) + u" COLLATE NOCASE"_qs; }
QString whereIs(StoredName column) { return u" WHERE "_qs + detail::equalsMark(column); }
} // namespace

std::vector<AthleteRow> readAthletes(Database &file)
{
    const detail::Columns c{col::Verw, col::Van, col::Naam, col::GDatum};
    const int verw = c.at(col::Verw), van = c.at(col::Van), naam = c.at(col::Naam), born = c.at(col::GDatum);
    return detail::rowsOf<AthleteRow>(
        file,
        detail::selectSql(c, table::AtlD65,
                          u" ORDER BY "_qs + nocase(col::Van) + u", "_qs + nocase(col::Naam) + u", rowid"_qs),
        db::table::AtlD65, {}, [&](const Statement &st) {
            return AthleteRow{st.value(verw).toLongLong(), st.value(van).toString(), st.value(naam).toString(),
                              st.value(born)};
        });
}

std::vector<ResultRow> readResults(Database &file, long long verw)
{
    const detail::Columns c{col::ItVerw, col::Datum, col::Plek, col::Pres, col::Baan, col::Span, col::Tabel};
    const int item = c.at(col::ItVerw), datum = c.at(col::Datum), plek = c.at(col::Plek), pres = c.at(col::Pres),
              baan = c.at(col::Baan), span = c.at(col::Span), tabel = c.at(col::Tabel);
    return detail::rowsOf<ResultRow>(
        file, detail::selectSql(c, table::AtlD66, whereIs(col::aVerw) + u" ORDER BY rowid"_qs), db::table::AtlD66,
        {verw}, [&](const Statement &st) {
            return ResultRow{st.value(item).toLongLong(), st.value(datum),           st.value(plek).toLongLong(),
                             st.value(pres).toDouble(),   st.value(baan).toString(), st.value(span).toString(),
                             st.value(tabel).toDouble()};
        });
}

long long largestReference(Database &file)
{
    // MAX over an empty table is Null, which reads as 0, so adding one gives 1 for the first
    // athlete.
    return file.scalar(u"SELECT MAX("_qs + QString(col::Verw) + u") FROM "_qs + QString(table::AtlD65)).toLongLong();
}

void addResult(Database &file, long long verw, const ResultRow &r)
{
    const detail::Columns c{col::aVerw, col::ItVerw, col::Datum, col::Plek,
                            col::Pres,  col::Baan,   col::Span,  col::Tabel};
    // The values must stand in the same order as the columns above.
    file.exec(detail::insertSql(table::AtlD66, c), {verw, r.ItVerw, r.Datum, r.Plek, r.Pres, r.Baan, r.Span, r.Tabel});
}

void writeAthlete(Database &file, long long verw, const QString &van, const QString &naam, const QString &gDatum)
{
    // With rowids 4 and 9 under one reference, only row 4 is updated. MIN still returns a row when
    // nothing matches, holding Null, hence the isNull() test before falling back to an insert.
    const QVariant first =
        file.scalar(u"SELECT MIN(rowid) FROM "_qs + QString(table::AtlD65) + whereIs(col::Verw), {verw});
    if (first.isValid() && !first.isNull())
        file.exec(detail::updateSql(table::AtlD65, {col::Van, col::Naam, col::GDatum}, u" WHERE rowid = ?"_qs),
                  {van, naam, gDatum, first});
    else
        addAthlete(file, verw, van, naam, gDatum);
}

void addAthlete(Database &file, long long verw, const QString &van, const QString &naam, const QString &gDatum)
{
    file.exec(detail::insertSql(table::AtlD65, {col::Verw, col::Van, col::Naam, col::GDatum}),
              {verw, van, naam, gDatum});
}

void removeResults(Database &file, long long verw)
{
    file.exec(u"DELETE FROM "_qs + QString(table::AtlD66) + whereIs(col::aVerw), {verw});
}

// Deletes every row with this reference, then its results, so that none are left without an
// athlete.
void removeAthlete(Database &file, long long verw)
{
    file.exec(u"DELETE FROM "_qs + QString(table::AtlD65) + whereIs(col::Verw), {verw});
    removeResults(file, verw);
}

// Takes out the same row that writeAthlete() would update and leaves the results alone. Without a
// match the subquery is Null and nothing is deleted.
void removeFirstAthleteRow(Database &file, long long verw)
{
    file.exec(u"DELETE FROM "_qs + QString(table::AtlD65) + u" WHERE rowid = (SELECT MIN(rowid) FROM "_qs
                  + QString(table::AtlD65) + whereIs(col::Verw) + u')',
              {verw});
}

void moveResults(Database &file, long long from, long long to)
{
    // The SET mark precedes the WHERE mark, so `to` is bound first. Results already under `to`
    // stay, and the athlete row of `from` is not touched.
    file.exec(detail::updateSql(table::AtlD66, {col::aVerw}, whereIs(col::aVerw)), {to, from});
}

} // namespace dovrin::db::history
