#pragma once

#include "common/core/eventkinds.h"
#include "common/core/language.h"
#include "common/db/database.h"
#include "utilities/domain/utilitydata.h"

#include <QDate>
#include <QString>

#include <vector>

namespace dovrin::utilities {

/// The suffix of an event's name by gender and age: " (S-13)", " (Mans)", " (G-19)", " (Fmale)".
QString historyEventSuffix(const QString &sm, int oud, Language l);
/// The description of the event's type, a blank, its note and the suffix; empty when the
/// definition or its type is not in the catalogue.
std::optional<QString> historyEventName(const EventTables &events, long long nommer, Language l);
/// A performance as the history pages show it: "##0.00" for kinds 1, 7 and 8; the others in
/// minutes above 60 s and in hours above 3600 s ("1:59.60", "1:02:05.50").
QString formatPerformanceText(double pres, EventKind kind);

/// Dates of the register are "dd/MM/yyyy" text; a value of an older file (ISO date or a day
/// number) is still read. Invalid when the value holds no date.
QDate readRegisterDate(const QVariant &stored);
/// A date typed into a grid: "yyyy/MM/dd" (as the results are shown) or "dd/MM/yyyy".
QDate readGridDate(const QString &text);
/// The date as the register stores it; empty text for no date.
QString registerDateText(const QDate &date);

struct HistoryAthlete {
    long long Verw = 0;
    QString Van;
    QString Naam;
    QString GDatum; ///< as stored
};

struct HistoryResult {
    long long ItVerw = 0;
    QDate Datum;
    long long Plek = 0;
    double Pres = 0;
    QString Baan;
    QString Span;
    double Tabel = 0;
};

/// The athlete history register (Kvd02.mdb: AtlD65 athletes, AtlD66 results). Every write is
/// one transaction: it is stored whole or not at all.
class HistoryRegister {
public:
    explicit HistoryRegister(db::Database &file) : m_db(file) { }

    /// In the order surname, first name (stable for equal names).
    std::vector<HistoryAthlete> athletes() const;
    /// The results of one athlete in stored order.
    std::vector<HistoryResult> results(long long verw) const;
    /// One more than the largest stored reference and `largestShown`, at least 1.
    long long nextReference(long long largestShown = 0) const;

    /// Stores the athlete (the first row of its reference edited, else a new row) and replaces
    /// all its results by `results`.
    void saveHistoryAthlete(const HistoryAthlete &athlete, const std::vector<HistoryResult> &results);
    /// Deletes every athlete row of the reference and all its results.
    void deleteAthlete(long long verw);
    /// The duplicate's results move to the keeper and its first athlete row goes.
    void joinHistoryNames(long long keeper, long long duplicate);
    /// Adds an athlete with a new reference (one more than the largest stored and
    /// `largestShown`) and its results; returns the reference.
    long long registerAthlete(const QString &van, const QString &naam, const QString &gDatum,
                              const std::vector<HistoryResult> &results, long long largestShown = 0);
    /// Adds results to an athlete of the register.
    void addResults(long long verw, const std::vector<HistoryResult> &results);

    db::Database &file() const { return m_db; }

private:
    void insertResults(long long verw, const std::vector<HistoryResult> &results);
    db::Database &m_db;
};

} // namespace dovrin::utilities
