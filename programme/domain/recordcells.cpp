#include "recordcells.h"

#include "core/dates.h"
#include "meet/recordtext.h"

namespace dovrin::programme {

namespace {

QString blanks(qsizetype n) { return QString(std::max<qsizetype>(0, n), u' '); }

} // namespace

QString RecordCells::printed(const QStringList &entries)
{
    QStringList lines;
    for (const QString &e : entries)
        lines << e.trimmed();
    return lines.join(u'\n');
}

RecordCells BuildRecordCells(const RecordIndex &records, const std::vector<ActiveRecordSet> &sets, int tnom, int tipe,
                             bool allData, RecordDate date, Language l)
{
    RecordCells c;
    const int n = int(sets.size());
    for (int k = 1; k <= n; ++k) {
        const ActiveRecordSet &set = sets[size_t(k - 1)];
        const bool notLast = k < n;
        c.lines += n - 1;
        const StoredRecord *found = nullptr;
        for (const StoredRecord &r : records.matching(tnom, set.verw)) {
            if (r.Rek) {
                found = &r;
                break;
            }
            --c.lines; // a blank record met on the way
        }
        if (!found)
            continue;
        const StoredRecord &r = *found;

        QString entry;
        if (*r.Rek == 0.01) {
            entry = tr(l, u" Nuwe item", u" New event");
        } else {
            entry = set.symbol + u" - "_qs + meet::recordValueText(*r.Rek, tipe);
            if (notLast && entry.trimmed().size() < 20)
                entry += blanks(20 - entry.trimmed().size());
        }
        c.value << entry;
        if (!allData)
            continue;

        // Runs of padding are pieces of a 61-blank fill taken from position 20 - L (or 30 - L) on.
        QString holder = (r.Naam + u" "_qs + r.Van).trimmed();
        if (holder.size() > 15)
            holder = (r.Naam.left(1) + u" "_qs + r.Van).trimmed();
        if (notLast && holder.size() < 20)
            holder += blanks(42 + holder.size());
        c.holder << holder + u" "_qs;

        QString team = r.Span.trimmed();
        if (team.size() > 30)
            team = r.Span.left(30);
        if (notLast && team.size() < 30)
            team += blanks(32 + team.size());
        c.team << team + u" "_qs;

        QString venue = r.Plek.trimmed();
        if (venue.size() > 6)
            venue = r.Plek.left(6);
        if (notLast && venue.size() < 30)
            venue += blanks(32 + venue.size());
        c.venue << venue + u" "_qs;

        switch (date) {
        case RecordDate::None: c.date << u" "_qs; break;
        case RecordDate::Full: {
            const QDate d = parseStoredDate(r.Datum);
            c.date << (d.isValid() ? d.toString(u"dd/MM/yyyy"_qs) : r.Datum.trimmed()) + u"  "_qs;
            break;
        }
        case RecordDate::Year: c.date << r.Jaar + u"      "_qs; break;
        }
    }
    return c;
}

} // namespace dovrin::programme
