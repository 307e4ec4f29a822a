#pragma once

// The athlete history of Kvd02.mdb: AtlD65 (athletes by Verw) and AtlD66 (their results by aVerw).
// Every write is a step of the caller's write.

#include "common/db/database.h"

#include <vector>

namespace dovrin::db::history {

struct AthleteRow {
    long long Verw = 0;
    QString Van, Naam;
    QVariant GDatum; ///< as stored: an older file may hold a date value
};

struct ResultRow {
    long long ItVerw = 0;
    QVariant Datum; ///< as stored when read; the text to store when written
    long long Plek = 0;
    double Pres = 0;
    QString Baan, Span;
    double Tabel = 0;
};

/// The athletes by Van and Naam without regard to case, then in stored order.
std::vector<AthleteRow> readAthletes(Database &file);
/// The results of one athlete in stored order.
std::vector<ResultRow> readResults(Database &file, long long verw);
/// The largest Verw on file; 0 when there is none.
long long largestReference(Database &file);

void addResult(Database &file, long long verw, const ResultRow &r);
/// Writes the names and date into the athlete's first row, or adds the athlete when it has none.
void writeAthlete(Database &file, long long verw, const QString &van, const QString &naam, const QString &gDatum);
void addAthlete(Database &file, long long verw, const QString &van, const QString &naam, const QString &gDatum);
void removeResults(Database &file, long long verw);
/// Every row of the athlete and its results.
void removeAthlete(Database &file, long long verw);
/// The athlete's first row only.
void removeFirstAthleteRow(Database &file, long long verw);
/// Gives the results of `from` to `to`.
void moveResults(Database &file, long long from, long long to);

} // namespace dovrin::db::history
