/*
 * Builds the record texts printed beside an event, going through the record sets in order and
 * taking the first record with a value from each. Each set that has one appends an entry to the
 * value list and, with allData, to the other four lists as well, so equal positions in the lists
 * belong to the same set. The padding is part of the entries, and printed() strips it again.
 */
#include "programme/domain/recordcells.h"

#include "common/core/dates.h"
#include "common/meet/recordtext.h"

namespace dovrin::programme {

namespace {

// The padding before the next set's entry: the part of a 61-blank fill from position
// `stop` - L on, for an entry of L characters shorter than `stop`.
QString fillFrom(qsizetype stop, qsizetype length) { return QString(std::max<qsizetype>(0, 62 - stop + length), u' '); }

// Team and venue: trimmed, or the first `most` characters as stored when longer.
QString cutEntry(const QString &stored, qsizetype most, bool notLast)
{
    // The length is tested on the trimmed text but the cut is made on the stored one, so leading
    // blanks use up part of `most`. A venue cut to 6 characters is then filled with 62 - 30 + 6 =
    // 38 blanks when another set follows.
    QString t = stored.trimmed();
    if (t.size() > most)
        t = stored.left(most);
    if (notLast && t.size() < 30)
        t += fillFrom(30, t.size());
    return t + u" "_qs;
}

} // namespace

QString RecordCells::printed(const QStringList &entries)
{
    QStringList lines;
    for (const QString &e : entries)
        lines << e.trimmed();
    return lines.join(u'\n');
}

RecordCells buildRecordCells(const RecordIndex &records, const std::vector<RecordSetRow> &sets, int tnom,
                             EventKind kind, bool allData, RecordDate date, Language l)
{
    RecordCells c;
    const int n = int(sets.size());
    for (int k = 1; k <= n; ++k) {
        const RecordSetRow &set = sets[size_t(k - 1)];
        const bool notLast = k < n;
        // Added for each set, with or without a record: three sets give 3 x 2 = 6 before blank
        // records are taken off.
        c.lines += n - 1;
        const StoredRecord *found = nullptr;
        for (const StoredRecord &r : records.matching(tnom, set.Verw)) {
            if (r.Rek) {
                found = &r;
                break;
            }
            --c.lines; // a blank record met on the way
        }
        // A set without a record leaves no gap in the lists, so a position in them is not a
        // position in `sets`.
        if (!found)
            continue;
        const StoredRecord &r = *found;

        QString entry;
        if (*r.Rek == 0.01) {
            entry = tr(l, u" Nuwe item", u" New event");
        } else {
            entry = set.Simb + u" - "_qs + meet::recordValueText(*r.Rek, kind);
            if (notLast && entry.trimmed().size() < 20)
                entry += QString(20 - entry.trimmed().size(), u' ');
        }
        c.value << entry;
        if (!allData)
            continue;

        QString holder = (r.Naam + u" "_qs + r.Van).trimmed();
        // A first name of 7 letters and a surname of 11 make 19 characters, so only the initial is
        // kept: 13. The short form is not cut again if it is still over 15.
        if (holder.size() > 15)
            holder = (r.Naam.left(1) + u" "_qs + r.Van).trimmed();
        if (notLast && holder.size() < 20)
            holder += fillFrom(20, holder.size());
        c.holder << holder + u" "_qs;
        c.team << cutEntry(r.Span, 30, notLast);
        c.venue << cutEntry(r.Plek, 6, notLast);

        // Each case appends exactly one entry, blank if need be, to keep the dates in step with
        // the values.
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
