/*
 * Turns event definitions, performances and dates into the text the history pages show, and reads
 * and writes the athlete register through db::history. HistoryRegister holds nothing but a
 * reference to the database, so each call goes to the file afresh. Dates come in through
 * readRegisterDate, which takes text as well as day numbers, and go out through registerDateText.
 * Each public writing method opens its own transaction and commits last, so a failure halfway
 * leaves the register as it was.
 */
#include "utilities/domain/history.h"

#include "common/core/ages.h"
#include "common/core/dates.h"
#include "common/core/eventkinds.h"
#include "common/db/stores/historystore.h"
#include "common/points/performancetext.h"

namespace dovrin::utilities {

namespace {
// The history's own cut-off: "(S-"/"(D-" up to 19, "(M-"/"(V-" from 20.
constexpr int kHistoryJuniorsBelow = 20;
} // namespace

// A `sm` other than "S" falls through to the girls' and women's forms. The junior cut-off is
// tested before the open code: age 19 with "S" gives " (S-19)", or " (B-19)" in English. From 20
// on, unless it is the open code, men get " (M-" in both languages.
QString historyEventSuffix(const QString &sm, int oud, Language l)
{
    const bool en = l == Language::English;
    const QString age = QString::number(oud);
    if (sm == u"S"_qs) {
        if (oud < kHistoryJuniorsBelow)
            return (en ? u" (B-"_qs : u" (S-"_qs) + age + u')';
        if (oud == kOpenAgeCode)
            return en ? u" (Men)"_qs : u" (Mans)"_qs;
        return u" (M-"_qs + age + u')';
    }
    if (oud < kHistoryJuniorsBelow)
        return (en ? u" (G-"_qs : u" (D-"_qs) + age + u')';
    if (oud == kOpenAgeCode)
        return en ? u" (Fmale)"_qs : u" (Vrlk)"_qs;
    return (en ? u" (F-"_qs : u" (V-"_qs) + age + u')';
}

std::optional<QString> historyEventName(const EventTables &events, long long nommer, Language l)
{
    // An unknown number gives no definition and so no type either; the one test of `t` therefore
    // also guards the use of `d`.
    const EventDefinition *d = events.definition(nommer);
    const EventType *t = d ? events.type(d->Besk) : nullptr;
    if (!t)
        return std::nullopt;
    return (l == Language::English ? t->Bske : t->Bska) + u' ' + d->Nota + historyEventSuffix(d->SM, d->Oud, l);
}

QString formatPerformanceText(double pres, EventKind kind)
{
    points::PerformanceFormat f;
    f.plain = kind == EventKind::Sprint || isFieldKind(kind);
    f.timeAboveLimits = true;
    return points::formatPerformance(pres, f);
}

QDate readRegisterDate(const QVariant &stored)
{
    if (!stored.isValid() || stored.isNull())
        return {};
    if (stored.typeId() == QMetaType::Double || stored.typeId() == QMetaType::LongLong
        || stored.typeId() == QMetaType::Int) {
        // A stored day number: days since 30 December 1899.
        const double days = stored.toDouble();
        // Zero and negative numbers count as no date. The cast drops the time of day held in the
        // fraction: 2.75 gives 1 January 1900.
        return days > 0 ? QDate(1899, 12, 30).addDays(qint64(days)) : QDate();
    }
    const QString text = stored.toString().trimmed();
    if (text.isEmpty())
        return {};
    QDate d = parseStoredDate(text);
    // Cut to ten characters so that a time after the date does no harm: "2004-05-06T00:00:00" is
    // read as 6 May 2004.
    if (!d.isValid())
        d = QDate::fromString(text.left(10), Qt::ISODate);
    if (!d.isValid())
        d = QDate::fromString(text, u"yyyy/MM/dd"_qs);
    return d;
}

QDate readGridDate(const QString &text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    // The second form accepts single digits, as in "2004/5/6"; text that fits neither is left to
    // parseStoredDate.
    for (const auto *form : {u"yyyy/MM/dd", u"yyyy/M/d"}) {
        const QDate d = QDate::fromString(t, QString::fromUtf16(form));
        if (d.isValid())
            return d;
    }
    return parseStoredDate(t);
}

QString registerDateText(const QDate &date) { return date.isValid() ? date.toString(u"dd/MM/yyyy"_qs) : QString(); }

std::vector<HistoryAthlete> HistoryRegister::athletes() const
{
    std::vector<HistoryAthlete> out;
    for (const db::history::AthleteRow &r : db::history::readAthletes(m_db)) {
        HistoryAthlete a;
        a.Verw = r.Verw;
        a.Van = r.Van;
        a.Naam = r.Naam;
        // An older file may hold a date value: shown as the register writes dates.
        const QVariant &g = r.GDatum;
        // Text is passed on unparsed, so even an unreadable date is shown and can be saved back
        // unchanged.
        a.GDatum = g.typeId() == QMetaType::QString ? g.toString() : registerDateText(readRegisterDate(g));
        out.push_back(a);
    }
    return out;
}

std::vector<HistoryResult> HistoryRegister::results(long long verw) const
{
    std::vector<HistoryResult> out;
    for (const db::history::ResultRow &s : db::history::readResults(m_db, verw))
        out.push_back({s.ItVerw, readRegisterDate(s.Datum), s.Plek, s.Pres, s.Baan, s.Span, s.Tabel});
    return out;
}

long long HistoryRegister::nextReference(long long largestShown) const
{
    // The 0 keeps the result at 1 or more for an empty register. With 41 stored and 43 shown, the
    // next reference is 44.
    return std::max({db::history::largestReference(m_db), largestShown, 0LL}) + 1;
}

// Opens no transaction itself: its callers hold one, so an athlete and his results are stored
// together.
void HistoryRegister::insertResults(long long verw, const std::vector<HistoryResult> &results)
{
    for (const HistoryResult &r : results)
        db::history::addResult(m_db, verw,
                               {r.ItVerw, registerDateText(r.Datum), r.Plek, r.Pres, r.Baan, r.Span, r.Tabel});
}

void HistoryRegister::saveHistoryAthlete(const HistoryAthlete &a, const std::vector<HistoryResult> &results)
{
    db::Transaction tx(m_db);
    db::history::writeAthlete(m_db, a.Verw, a.Van.trimmed(), a.Naam.trimmed(), a.GDatum);
    // The old results go before the new ones are written, so `results` must be the full list; what
    // it leaves out is lost.
    db::history::removeResults(m_db, a.Verw);
    insertResults(a.Verw, results);
    tx.commit();
}

void HistoryRegister::deleteAthlete(long long verw)
{
    db::Transaction tx(m_db);
    db::history::removeAthlete(m_db, verw);
    tx.commit();
}

void HistoryRegister::joinHistoryNames(long long keeper, long long duplicate)
{
    // Without this test, joining a reference to itself would delete the keeper's own first row.
    if (keeper == duplicate)
        return;
    db::Transaction tx(m_db);
    db::history::removeFirstAthleteRow(m_db, duplicate);
    db::history::moveResults(m_db, duplicate, keeper);
    tx.commit();
}

long long HistoryRegister::registerAthlete(const QString &van, const QString &naam, const QString &gDatum,
                                           const std::vector<HistoryResult> &results, long long largestShown)
{
    db::Transaction tx(m_db);
    // Taken inside the write, so another program cannot hand out the same number meanwhile.
    const long long verw = nextReference(largestShown);
    db::history::addAthlete(m_db, verw, van.trimmed(), naam.trimmed(), gDatum);
    insertResults(verw, results);
    tx.commit();
    return verw;
}

// Adds without clearing first, unlike saveHistoryAthlete, and does not look here whether the
// athlete exists.
void HistoryRegister::addResults(long long verw, const std::vector<HistoryResult> &results)
{
    db::Transaction tx(m_db);
    insertResults(verw, results);
    tx.commit();
}

} // namespace dovrin::utilities
