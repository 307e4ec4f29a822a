#include "history.h"

#include "core/dates.h"
#include "points/performancetext.h"

namespace dovrin::utilities {

QString historyEventSuffix(const QString &sm, int oud, Language l)
{
    const bool en = l == Language::English;
    const QString age = QString::number(oud);
    if (sm == u"S"_qs) {
        if (oud < 20)
            return (en ? u" (B-"_qs : u" (S-"_qs) + age + u')';
        if (oud == 25)
            return en ? u" (Men)"_qs : u" (Mans)"_qs;
        return u" (M-"_qs + age + u')';
    }
    if (oud < 20)
        return (en ? u" (G-"_qs : u" (D-"_qs) + age + u')';
    if (oud == 25)
        return en ? u" (Fmale)"_qs : u" (Vrlk)"_qs;
    return (en ? u" (F-"_qs : u" (V-"_qs) + age + u')';
}

std::optional<QString> historyEventName(const EventTables &events, long long nommer, Language l)
{
    const EventDefinition *d = events.definition(nommer);
    const EventType *t = d ? events.type(d->Besk) : nullptr;
    if (!t)
        return std::nullopt;
    return (l == Language::English ? t->Bske : t->Bska) + u' ' + d->Nota + historyEventSuffix(d->SM, d->Oud, l);
}

QString formatPerformanceText(double pres, int tipe)
{
    points::PerformanceFormat f;
    f.plain = tipe == 1 || tipe == 7 || tipe == 8;
    f.timeAboveLimits = true;
    return points::formatPerformance(pres, f);
}

QDate readRegisterDate(const QVariant &stored)
{
    if (!stored.isValid() || stored.isNull())
        return {};
    if (stored.typeId() == QMetaType::Double || stored.typeId() == QMetaType::LongLong || stored.typeId() == QMetaType::Int) {
        // A stored day number: days since 30 December 1899.
        const double days = stored.toDouble();
        return days > 0 ? QDate(1899, 12, 30).addDays(qint64(days)) : QDate();
    }
    const QString text = stored.toString().trimmed();
    if (text.isEmpty())
        return {};
    QDate d = parseStoredDate(text);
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
    db::Statement st(m_db,
                     u"SELECT Verw, Van, Naam, GDatum FROM AtlD65 ORDER BY Van COLLATE NOCASE, Naam COLLATE NOCASE, rowid"_qs,
                     u"AtlD65"_qs);
    while (st.step()) {
        HistoryAthlete a;
        a.Verw = st.value(0).toLongLong();
        a.Van = st.value(1).toString();
        a.Naam = st.value(2).toString();
        // An older file may hold a date value: shown as the register writes dates.
        const QVariant g = st.value(3);
        a.GDatum = g.typeId() == QMetaType::QString ? g.toString() : registerDateText(readRegisterDate(g));
        out.push_back(a);
    }
    return out;
}

std::vector<HistoryResult> HistoryRegister::results(long long verw) const
{
    std::vector<HistoryResult> out;
    db::Statement st(m_db, u"SELECT ItVerw, Datum, Plek, Pres, Baan, Span, Tabel FROM AtlD66 WHERE aVerw = ? ORDER BY rowid"_qs,
                     u"AtlD66"_qs);
    st.bind(1, verw);
    while (st.step()) {
        HistoryResult r;
        r.ItVerw = st.value(0).toLongLong();
        r.Datum = readRegisterDate(st.value(1));
        r.Plek = st.value(2).toLongLong();
        r.Pres = st.value(3).toDouble();
        r.Baan = st.value(4).toString();
        r.Span = st.value(5).toString();
        r.Tabel = st.value(6).toDouble();
        out.push_back(r);
    }
    return out;
}

long long HistoryRegister::nextReference(long long largestShown) const
{
    const long long stored = m_db.scalar(u"SELECT MAX(Verw) FROM AtlD65"_qs).toLongLong();
    return std::max({stored, largestShown, 0LL}) + 1;
}

void HistoryRegister::insertResults(long long verw, const std::vector<HistoryResult> &results)
{
    for (const HistoryResult &r : results)
        m_db.exec(u"INSERT INTO AtlD66 (aVerw, ItVerw, Datum, Plek, Pres, Baan, Span, Tabel) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_qs,
                  {verw, r.ItVerw, registerDateText(r.Datum), r.Plek, r.Pres, r.Baan, r.Span, r.Tabel});
}

void HistoryRegister::saveHistoryAthlete(const HistoryAthlete &a, const std::vector<HistoryResult> &results)
{
    db::Transaction tx(m_db);
    const QVariant first = m_db.scalar(u"SELECT MIN(rowid) FROM AtlD65 WHERE Verw = ?"_qs, {a.Verw});
    if (first.isValid() && !first.isNull())
        m_db.exec(u"UPDATE AtlD65 SET Van = ?, Naam = ?, GDatum = ? WHERE rowid = ?"_qs,
                  {a.Van.trimmed(), a.Naam.trimmed(), a.GDatum, first});
    else
        m_db.exec(u"INSERT INTO AtlD65 (Verw, Van, Naam, GDatum) VALUES (?, ?, ?, ?)"_qs,
                  {a.Verw, a.Van.trimmed(), a.Naam.trimmed(), a.GDatum});
    m_db.exec(u"DELETE FROM AtlD66 WHERE aVerw = ?"_qs, {a.Verw});
    insertResults(a.Verw, results);
    tx.commit();
}

void HistoryRegister::deleteAthlete(long long verw)
{
    db::Transaction tx(m_db);
    m_db.exec(u"DELETE FROM AtlD65 WHERE Verw = ?"_qs, {verw});
    m_db.exec(u"DELETE FROM AtlD66 WHERE aVerw = ?"_qs, {verw});
    tx.commit();
}

void HistoryRegister::joinHistoryNames(long long keeper, long long duplicate)
{
    if (keeper == duplicate)
        return;
    db::Transaction tx(m_db);
    m_db.exec(u"DELETE FROM AtlD65 WHERE rowid = (SELECT MIN(rowid) FROM AtlD65 WHERE Verw = ?)"_qs, {duplicate});
    m_db.exec(u"UPDATE AtlD66 SET aVerw = ? WHERE aVerw = ?"_qs, {keeper, duplicate});
    tx.commit();
}

long long HistoryRegister::registerAthlete(const QString &van, const QString &naam, const QString &gDatum,
                                           const std::vector<HistoryResult> &results, long long largestShown)
{
    db::Transaction tx(m_db);
    // Taken inside the write, so another program cannot hand out the same number meanwhile.
    const long long verw = nextReference(largestShown);
    m_db.exec(u"INSERT INTO AtlD65 (Verw, Van, Naam, GDatum) VALUES (?, ?, ?, ?)"_qs, {verw, van.trimmed(), naam.trimmed(), gDatum});
    insertResults(verw, results);
    tx.commit();
    return verw;
}

void HistoryRegister::addResults(long long verw, const std::vector<HistoryResult> &results)
{
    db::Transaction tx(m_db);
    insertResults(verw, results);
    tx.commit();
}

} // namespace dovrin::utilities
