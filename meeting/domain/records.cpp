/*
 * Finds records that winners have equalled or bettered and writes new values and holders to the
 * meeting database. One path covers a whole record set: RecordSetGrid gives the chosen set,
 * listImprovedRecords compares its records with the winners, and writeMarkedRecords stores the
 * rows marked since. The other covers the loaded item: storeNewRecords builds a panel for
 * saveRecordHolder, while editItemRecords stores typed values. In both, a stored 0 means no record
 * and 0.01 a new event, and either counts as open to a winner with a valid performance. Each
 * writing function commits once, after its last row.
 */
#include "meeting/domain/records.h"

#include "meeting/domain/capture.h"
#include "common/core/athlete.h"
#include "common/core/dates.h"
#include "common/db/database.h"
#include "common/db/recordset.h"
#include "common/db/stores/entrystore.h"
#include "common/db/stores/recordstore.h"
#include "common/db/stores/teamstore.h"
#include "meeting/domain/performance.h"
#include "common/points/performancetext.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace dovrin::meeting {

namespace {

bool higherIsBetter(EventKind kind) { return isFieldKind(kind); }

// Values that round to the same count of hundredths come out as the identical double, which lets
// readRecordEntry compare them with ==.
double hundredths(double v) { return double(std::llround(v * 100)) / 100; }

/// The date of the item's day as "dd/MM/yyyy"; a date that cannot be read is kept as stored. A day
/// without a stored date (a fourth day) gives the meeting's first date, so no record is left undated.
QString itemDate(const meet::MeetSettings &s, const ItemListRow *item)
{
    QString stored = itemDayDate(s.Dae, item ? item->Draws : 1, s.Datum, s.Datum2, s.Datum3);
    if (stored.trimmed().isEmpty())
        stored = s.Datum;
    const QDate d = parseStoredDate(stored);
    return d.isValid() ? storedDate(d) : stored;
}

} // namespace

// ---------------------------------------------------------------- set grid

void RecordSetGrid::fill(const std::vector<db::records::RecordSetRow> &sets, bool activeOnly)
{
    // Sets and marks are refilled together because one index serves both. Marks toggled earlier
    // are lost, and pointers handed out by at() or chosen() point into the old contents, so they
    // must not be kept across a fill.
    m_sets.clear();
    m_marks.clear();
    for (const db::records::RecordSetRow &s : sets) {
        if (activeOnly && !s.active)
            continue;
        m_sets.push_back(s);
        m_marks.push_back(s.active);
    }
    // Rounds up to whole slot rows: 16 sets give (16 + 4) / 5 = 4. Taking the larger count keeps
    // the grid from shrinking, and at() answers null for the rows left over.
    m_rows = std::max(m_rows, int((m_sets.size() + kSlots - 1) / kSlots));
}

const db::records::RecordSetRow *RecordSetGrid::at(int row, int slot) const
{
    // Row 2, slot 3 is index 5 + 3 = 8. The slot has its own limit below, since slot 5 of row 1
    // would otherwise reach the first set of row 2.
    const int i = (row - 1) * kSlots + slot;
    if (row < 1 || slot < 0 || slot >= kSlots || i >= int(m_sets.size()))
        return nullptr;
    return &m_sets[size_t(i)];
}

bool RecordSetGrid::marked(int row, int slot) const
{
    return at(row, slot) && m_marks[size_t((row - 1) * kSlots + slot)];
}

void RecordSetGrid::toggle(int row, int column)
{
    // Columns come in groups of three, and the third of a group does not toggle. Column 7 is the
    // second column of slot 2; column 15 would be slot 5, which at() turns away.
    if (row < 1 || column < 0 || column % 3 == 2)
        return;
    const int slot = column / 3;
    if (!at(row, slot))
        return;
    const size_t i = size_t((row - 1) * kSlots + slot);
    m_marks[i] = !m_marks[i];
}

const db::records::RecordSetRow *RecordSetGrid::chosen() const
{
    for (size_t i = 0; i < m_sets.size(); ++i)
        if (m_marks[i])
            return &m_sets[i];
    return nullptr;
}

// ---------------------------------------------------------------- improved records

QStringList ImprovedRecord::cells() const
{
    const auto n = [](double v) { return points::plainNumberText(v); };
    return {marked ? u"x"_qs : u" "_qs,
            gender,
            QString::number(age),
            item,
            n(current),
            n(newRecord),
            Naam,
            Van,
            QString::number(Tnom),
            QString::number(Verw),
            Datum,
            Span,
            Plek,
            Jaar};
}

std::vector<ImprovedRecord> listImprovedRecords(const CaptureSession &session, int setVerw)
{
    db::Database &meeting = session.data.meeting();
    QHash<int, double> records;
    // Should a set hold an event twice, the first row read is the one that counts.
    for (const db::records::EventRecord &r : db::records::recordsOfSet(meeting, setVerw))
        if (!records.contains(int(r.Tnom)))
            records.insert(int(r.Tnom), r.Rek);
    using Winner = db::entries::Winner;
    QHash<int, std::vector<Winner>> winners;
    for (const Winner &w : db::entries::readWinners(meeting))
        winners[int(w.Tnom)].push_back(w);
    QHash<int, QString> teamAbbreviations;
    for (const CaptureSession::Team &t : session.teams)
        teamAbbreviations.insert(t.Nommer, t.Afkort);

    const Language l = session.language;
    std::vector<ImprovedRecord> rows;
    db::teams::AthleteNames athlete(meeting);
    // One line per record bettered: an event run in several rounds is one item-list row a round.
    QSet<int> listed;
    for (const ItemListRow &it : session.items) {
        const auto found = winners.constFind(it.Verw);
        if (found == winners.cend() || listed.contains(it.Verw))
            continue;
        // The first item-list row of an event with winners stands for the event and supplies its
        // gender, age and caption; its later rounds are skipped.
        listed.insert(it.Verw);
        const double record = records.value(it.Verw, 0);
        const bool higher = higherIsBetter(it.kind());
        // Open records need their own case. Against a time record of 0, the test below would find
        // each winner slower (10.41 > 0) and drop them all.
        const bool open = record == 0 || isRecordNotSet(record);
        // The best qualifying winner; on equal performances the lower athlete number (rows come in that order).
        const Winner *best = nullptr;
        for (const Winner &w : *found) {
            if (!isValidPerformance(w.Pres))
                continue;
            // Only a worse mark is dropped, so equalling the record qualifies.
            if (!open && (higher ? w.Pres < record : w.Pres > record))
                continue;
            if (!best || (higher ? w.Pres > best->Pres : w.Pres < best->Pres))
                best = &w;
        }
        if (!best)
            continue;
        ImprovedRecord r;
        const ItemDefinition *d = it.Tabel >= 0 && it.Tabel < int(session.itemDefinitions.size())
            ? &session.itemDefinitions[it.Tabel]
            : nullptr;
        r.gender = genderLetter(it.Ges, it.Oud, l);
        r.age = it.Oud;
        r.item = d ? itemName(*d, l) : QString();
        r.current = record;
        r.newRecord = best->Pres;
        // The team comes out of the athlete number itself. When the name lookup finds nothing,
        // Naam and Van stay empty but the row is still listed.
        const int team = teamOfAthlete(best->Nommer);
        if (const auto names = athlete.find(team, runningOfAthlete(best->Nommer))) {
            r.Naam = names->Naam;
            r.Van = names->Van;
        }
        r.Tnom = it.Verw;
        r.Verw = setVerw;
        // The mark was set on the day of the programme item of its round.
        const ItemListRow *held = &it;
        // The best mark may come from another round than the listed row, and that round may have
        // been on another day. If no row matches the winner's round, the listed row's day is used.
        for (const ItemListRow &round : session.items)
            if (round.Verw == it.Verw && round.UVlak == best->Uvlak) {
                held = &round;
                break;
            }
        const QString date = itemDate(session.data.settings, held);
        r.Datum = date;
        r.Span = teamAbbreviations.value(int(team));
        r.Plek = session.data.settings.Plek;
        // Depends on itemDate giving dd/MM/yyyy, where the year starts at position 6.
        r.Jaar = date.mid(6);
        rows.push_back(std::move(r));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const ImprovedRecord &a, const ImprovedRecord &b) {
        if (a.gender != b.gender)
            return a.gender < b.gender;
        if (a.age != b.age)
            return a.age < b.age;
        return a.newRecord < b.newRecord;
    });
    return rows;
}

int writeMarkedRecords(db::Database &meeting, const std::vector<ImprovedRecord> &rows)
{
    // The commit comes after the last row, so an error thrown on the way leaves before it and no
    // part of the list is stored.
    db::Transaction tx(meeting);
    int written = 0;
    for (const ImprovedRecord &r : rows) {
        if (!r.marked)
            continue;
        const db::records::Holder holder{r.newRecord, r.Naam, r.Van, r.Span, r.Datum, r.Jaar, r.Plek};
        if (const auto id = db::records::recordRow(meeting, r.Tnom, r.Verw))
            db::records::writeHolder(meeting, *id, holder);
        else
            db::records::addHolder(meeting, r.Verw, r.Tnom, holder);
        ++written;
    }
    tx.commit();
    return written;
}

// ---------------------------------------------------------------- the item's records

std::optional<RecordEntry> readRecordEntry(const QString &typed, Language l)
{
    const QString s = typed.trimmed();
    // The words of both languages are accepted whatever the current one is; the answer is always
    // written in the language `l`.
    for (Language each : {Language::Afrikaans, Language::English}) {
        if (s.compare(tr(each, u"Geen", u"None"), Qt::CaseInsensitive) == 0)
            return RecordEntry{0, tr(l, u"Geen", u"None")};
        if (s.compare(tr(each, u"Nuwe Item", u"New Event"), Qt::CaseInsensitive) == 0)
            return RecordEntry{0.01, tr(l, u"Nuwe Item", u"New Event")};
    }
    const auto p = readTypedPerformance(s);
    if (!p)
        return std::nullopt;
    const double value = hundredths(p->value);
    // Tested after rounding, so 0.004 typed becomes no record, and 0.01 typed becomes a new event
    // just as the words do.
    if (value == 0)
        return RecordEntry{0, tr(l, u"Geen", u"None")};
    if (isRecordNotSet(value))
        return RecordEntry{0.01, tr(l, u"Nuwe Item", u"New Event")};
    // Digits past the hundredths are rounded away, so the text shows what is stored.
    const QString written = p->written();
    const auto shown = readTypedPerformance(written);
    // The written form is read back and kept only if it gives the stored value again; otherwise
    // the cell shows the value with two decimals.
    return RecordEntry{value, shown && hundredths(shown->value) == value ? written : twoDecimals(value)};
}

QString recordDisplayText(double value, EventKind kind, Language l)
{
    if (value == 0)
        return tr(l, u"Geen", u"None");
    if (isRecordNotSet(value))
        return tr(l, u"Nuwe Item", u"New Event");
    // Field marks and kinds with a hand-time column stay plain numbers even above 60: a throw of
    // 65.20 must not turn into minutes. For the other kinds 245.5 shows as 4:05.50 after a blank.
    const bool plain = hasHandTimeColumn(kind) || isFieldKind(kind);

    if (!plain && value > 60)
        return u" "_qs + storedPerformanceText(value, false);
    return twoDecimals(value);
}

std::vector<int> editItemRecords(CaptureSession &session, const QStringList &typed)
{
    std::vector<int> refused;
    const ItemDefinition *def = session.currentDefinition();
    if (!def)
        return refused;
    const int tnom = def->Nommer;
    std::vector<std::optional<RecordEntry>> entries;
    for (int i = 0; i < int(session.recordSets.size()); ++i) {
        // A missing text is read as empty, so a list shorter than the record sets stores 0 for the
        // remaining ones. A refused text leaves an empty entry, which keeps the indexes in step
        // with recordSets.
        entries.push_back(readRecordEntry(i < typed.size() ? typed[i] : QString(), session.language));
        if (!entries.back())
            refused.push_back(i);
    }
    db::Database &meeting = session.data.meeting();
    {
        db::Transaction tx(meeting);
        for (size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i])
                continue;
            const int verw = session.recordSets[i].Verw;
            if (const auto id = db::records::recordRow(meeting, tnom, verw))
                db::records::writeValue(meeting, *id, entries[i]->value);
            else
                db::records::addValue(meeting, verw, tnom, entries[i]->value);
        }
        tx.commit();
    }
    // The session is changed only after the commit. If the database throws, the record marks go on
    // using the values that are still stored.
    ItemDefinition &d = session.itemDefinitions[size_t(session.currentItem()->Tabel)];
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i])
            continue;
        ItemRecordSet &set = session.recordSets[i];
        set.record = entries[i]->value;
        set.typed = entries[i]->shown;
        d.Rek[size_t(set.column)] = points::plainNumberText(entries[i]->value);
    }
    return refused;
}

std::optional<RecordHolderPanel> storeNewRecords(const CaptureSession &session)
{
    const ItemDefinition *def = session.currentDefinition();
    if (!def || session.entrants.empty())
        return std::nullopt;
    RecordHolderPanel panel;
    panel.Tnom = def->Nommer;
    // The first entrant is taken as the winner without looking at its place, so the rows must
    // already be in placing order.
    const Entrant &winner = session.entrants.front();
    panel.value = winner.performance;
    const EventKind tipe = session.itemType;
    const bool higher = higherIsBetter(tipe);
    const Language l = session.language;

    QHash<int, db::records::RecordSetRow> sets;
    for (const db::records::RecordSetRow &s :
         db::records::readRecordSets(session.data.meeting(), db::records::SetOrder::Stored))
        if (!sets.contains(s.Verw))
            sets.insert(s.Verw, s);
    // Without a valid performance the panel still carries the winner's details, but offers no
    // sets.
    if (isValidPerformance(panel.value)) {
        for (const db::records::SetRecord &r : db::records::recordsOfEvent(session.data.meeting(), panel.Tnom)) {
            const int verw = int(r.Verw);
            const double rek = r.Rek;
            const auto set = sets.constFind(verw);
            if (set == sets.cend())
                continue;
            const bool beaten = rek == 0 || isRecordNotSet(rek) || (higher ? rek <= panel.value : panel.value <= rek);
            if (beaten)
                panel.sets.push_back({set->Naam, set->Simb, recordDisplayText(rek, tipe, l), verw, false});
        }
    }
    const QString date = itemDate(session.data.settings, session.currentItem());
    // saveRecordHolder reads this list by position: 1 to 3 are first name, surname and team, 4 to
    // 6 date, year and venue. Position 0 is for display, as the number stored comes from
    // panel.value.
    panel.data = {session.performanceText(winner), winner.firstName, winner.surname, winner.team, date, date.mid(6),
                  session.data.settings.Plek};
    return panel;
}

int saveRecordHolder(db::Database &meeting, const RecordHolderPanel &panel)
{
    db::Transaction tx(meeting);
    int written = 0;
    for (const RecordHolderPanel::Row &row : panel.sets) {
        if (!row.marked)
            continue;
        const auto id = db::records::recordRow(meeting, panel.Tnom, row.Verw);
        // Unlike writeMarkedRecords, this adds no row: a set whose record row is gone by now is
        // skipped and not counted.
        if (!id)
            continue;
        // value() gives an empty string for a position the list does not have, so a short list
        // stores blanks and does not read past its end.
        db::records::writeHolder(meeting, *id,
                                 {panel.value, panel.data.value(1), panel.data.value(2), panel.data.value(3),
                                  panel.data.value(4), panel.data.value(5), panel.data.value(6)});
        ++written;
    }
    tx.commit();
    return written;
}

} // namespace dovrin::meeting
