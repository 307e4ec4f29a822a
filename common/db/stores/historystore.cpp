#include "common/db/stores/historystore.h"

#include "common/db/schema/names.h"
#include "common/db/stores/storerows.h"

namespace dovrin::db::history {

std::vector<AthleteRow> readAthletes(Database &file)
{
    return detail::rowsOf<AthleteRow>(
        file, u"SELECT Verw, Van, Naam, GDatum FROM AtlD65 ORDER BY Van COLLATE NOCASE, Naam COLLATE NOCASE, rowid"_qs,
        db::table::AtlD65, {}, [](const Statement &st) {
            return AthleteRow{st.value(0).toLongLong(), st.value(1).toString(), st.value(2).toString(), st.value(3)};
        });
}

std::vector<ResultRow> readResults(Database &file, long long verw)
{
    return detail::rowsOf<ResultRow>(
        file, u"SELECT ItVerw, Datum, Plek, Pres, Baan, Span, Tabel FROM AtlD66 WHERE aVerw = ? ORDER BY rowid"_qs,
        db::table::AtlD66, {verw}, [](const Statement &st) {
            return ResultRow{st.value(0).toLongLong(), st.value(1),
                             st.value(2).toLongLong(), st.value(3).toDouble(),
                             st.value(4).toString(),   st.value(5).toString(),
                             st.value(6).toDouble()};
        });
}

long long largestReference(Database &file) { return file.scalar(u"SELECT MAX(Verw) FROM AtlD65"_qs).toLongLong(); }

void addResult(Database &file, long long verw, const ResultRow &r)
{
    file.exec(
        u"INSERT INTO AtlD66 (aVerw, ItVerw, Datum, Plek, Pres, Baan, Span, Tabel) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_qs,
        {verw, r.ItVerw, r.Datum, r.Plek, r.Pres, r.Baan, r.Span, r.Tabel});
}

void writeAthlete(Database &file, long long verw, const QString &van, const QString &naam, const QString &gDatum)
{
    const QVariant first = file.scalar(u"SELECT MIN(rowid) FROM AtlD65 WHERE Verw = ?"_qs, {verw});
    if (first.isValid() && !first.isNull())
        file.exec(u"UPDATE AtlD65 SET Van = ?, Naam = ?, GDatum = ? WHERE rowid = ?"_qs, {van, naam, gDatum, first});
    else
        addAthlete(file, verw, van, naam, gDatum);
}

void addAthlete(Database &file, long long verw, const QString &van, const QString &naam, const QString &gDatum)
{
    file.exec(u"INSERT INTO AtlD65 (Verw, Van, Naam, GDatum) VALUES (?, ?, ?, ?)"_qs, {verw, van, naam, gDatum});
}

void removeResults(Database &file, long long verw) { file.exec(u"DELETE FROM AtlD66 WHERE aVerw = ?"_qs, {verw}); }

void removeAthlete(Database &file, long long verw)
{
    file.exec(u"DELETE FROM AtlD65 WHERE Verw = ?"_qs, {verw});
    removeResults(file, verw);
}

void removeFirstAthleteRow(Database &file, long long verw)
{
    file.exec(u"DELETE FROM AtlD65 WHERE rowid = (SELECT MIN(rowid) FROM AtlD65 WHERE Verw = ?)"_qs, {verw});
}

void moveResults(Database &file, long long from, long long to)
{
    file.exec(u"UPDATE AtlD66 SET aVerw = ? WHERE aVerw = ?"_qs, {to, from});
}

} // namespace dovrin::db::history
