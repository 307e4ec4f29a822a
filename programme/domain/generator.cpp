/*
 * Builds a first programme from a meeting's entries. The event numbers read from the entry rows
 * are grouped into one item per event, each with an estimated duration, and the list carries
 * totals that say how long a field block lasts and how many blocks the track time fills.
 * Scheduling relies on those totals to mix field and track items and to run a clock for each, so
 * the list has to be read before it is scheduled. The transfer then turns the items into programme
 * rows and hands them to the programme's save.
 */
#include "programme/domain/generator.h"

#include "common/core/ages.h"
#include "common/core/numbers.h"
#include "common/core/textorder.h"
#include "common/db/database.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "programme/domain/programmesave.h"

#include <QHash>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace dovrin::programme {

namespace {

/// The walks' kind in the item list's sort text.
constexpr int kWalkSortCode = 0;

} // namespace

// Reverses the sort text: walks are stored there as 0 to sort first, so 0 has to be mapped back to
// the walk kind before any other number goes to eventKind.
EventKind GeneratorItem::kind() const
{
    const int k = leadingInt(kindText);
    return k == kWalkSortCode ? EventKind::Walk : eventKind(k);
}

// An event number comes back once per entry row, repeats included; readEntryItems counts those
// repeats as the event's entrants.
std::vector<int> readEntryEvents(db::Database &meeting)
{
    db::Recordset rs(meeting, db::Query(db::table::AtlD37).orderedBy(db::col::Nommer).orderedBy(db::col::Tnom));
    std::vector<int> events;
    events.reserve(size_t(rs.recordCount()));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        events.push_back(int(rs.number(db::col::Tnom)));
    return events;
}

namespace {

struct Duration {
    int heatSizeRow; ///< 0-based row of the heat sizes
    double minutesPerHeat;
};

// Picks the heat size row and the minutes per heat from the distance. A 400 m sprint gives row 2
// and 2 minutes; a 1500 m distance race gives row 3 and 6 minutes. Each bound belongs to the
// shorter group, so 800 m still takes 4 minutes.
Duration durationOf(EventKind kind, double d)
{
    switch (kind) {
    case EventKind::Sprint: return {d <= 100 ? 0 : (d <= 200 ? 1 : 2), 2};
    case EventKind::Walk:
    case EventKind::Distance: return {3, d <= 800 ? 4.0 : (d <= 2000 ? 6.0 : (d <= 5000 ? 9.0 : 16.0))};
    case EventKind::Hurdles: return {d <= 110 ? 4 : (d <= 200 ? 5 : 6), 2.5};
    case EventKind::Steeplechase:
    case EventKind::RelaySeconds:
    case EventKind::RelayMinutes:
    case EventKind::Jumps:
    case EventKind::VaultAndThrows:
    case EventKind::WalkHours: break;
    }
    return {3, d <= 2000 ? 6.0 : 10.0}; // steeplechase, and every kind without a rule of its own
}

} // namespace

ItemList readEntryItems(const std::vector<int> &entryEvents, const Catalogue &catalogue, const HeatSizes &heatSizes)
{
    ItemList list;
    // Maps an event number to its index in list.items. The indexes hold only until the sort below,
    // so counting has to be finished by then.
    QHash<int, int> itemOf;
    for (int tnom : entryEvents) {
        if (const auto it = itemOf.constFind(tnom); it != itemOf.constEnd()) {
            ++list.items[size_t(*it)].entrants;
            continue;
        }
        GeneratorItem item;
        const EventDefinition *def = catalogue.definition(tnom);
        // Any catalogue code other than "S", and a missing definition too, ends up as "D".
        item.gender = def && def->SM == u"S" ? u"S"_qs : u"D"_qs;
        if (def) {
            item.age = QString::number(def->Oud);
            item.name = catalogue.itemText(*def, Language::English);
            item.nameAf = catalogue.itemText(*def, Language::Afrikaans);
            item.typeCode = QString::number(def->Besk);
            item.kindText = QString::number(def->kind() == EventKind::Walk ? kWalkSortCode : def->Tipe);
            if (const EventType *type = catalogue.typeOf(*def))
                item.fieldEvent = fieldEvent(def->kind(), type->names());
        }
        item.entrants = 1;
        item.tnom = tnom;
        itemOf.insert(tnom, int(list.items.size()));
        list.items.push_back(std::move(item));
    }
    // Sorts by kind, event type, age and gender, in that order. The sort is stable, so items equal
    // in all four stay in the order in which their first entry was read.
    std::stable_sort(list.items.begin(), list.items.end(), [](const GeneratorItem &a, const GeneratorItem &b) {
        for (const auto &[x, y] : {std::pair{&a.kindText, &b.kindText}, std::pair{&a.typeCode, &b.typeCode},
                                   std::pair{&a.age, &b.age}, std::pair{&a.gender, &b.gender}})
            if (const int r = compareNumbersOrText(*x, *y, Qt::CaseSensitive))
                return r < 0;
        return false;
    });

    double longestField = 0;
    for (GeneratorItem &item : list.items) {
        const EventKind kind = item.kind();
        // The distance is the number that opens the English name, so the estimate does not depend
        // on the display language.
        const double d = leadingNumber(item.name);
        if (isFieldKind(kind)) {
            // Ten entrants give 3 * 10 + 12 = 42 minutes. The longest time is noted before the
            // pole vault is doubled, so a pole vault of 84 minutes counts as 42 for the block
            // length.
            item.minutes = 3.0 * item.entrants + 12;
            longestField = std::max(longestField, item.minutes);
            if (item.fieldEvent == FieldEvent::PoleVault)
                item.minutes *= 2;
            item.heats = 1;
            item.timed = true;
        } else if (kind == EventKind::Walk || kind == EventKind::Sprint || kind == EventKind::Distance
                   || kind == EventKind::Hurdles || kind == EventKind::Steeplechase) {

            const Duration dur = durationOf(kind, d);
            // A heat size of zero or less is taken as one, which keeps the division below defined.
            const int size = std::max(1, heatSizes[size_t(dur.heatSizeRow)]);
            item.heats = item.entrants / size + 1;
            item.minutes = item.heats * dur.minutesPerHeat;
            item.timed = true;
            list.trackMinutes += item.minutes;
        }
    }
    // Rounds down to whole quarters of an hour: a longest field event of 42 minutes gives a block
    // of 30. One entrant already makes 15 minutes, so the block is zero only when the list has no
    // field item.
    list.fieldBlock = std::floor(longestField / 15) * 15;
    // Counts only blocks the track time fills completely: 100 track minutes with a block of 30
    // give 3. The check for zero avoids dividing by an empty block.
    list.blocks = list.fieldBlock > 0 ? int(list.trackMinutes / list.fieldBlock) : 0;
    return list;
}

void deleteItem(ItemList &list, int index)
{
    if (index >= 0 && index < int(list.items.size()))
        list.items.erase(list.items.begin() + index);
}

// Tries the formats in turn until one fits the whole text: "8:00 PM" fails the first and gives
// "20:00" by the second, and "8.30" gets through to the last. Text that fits none passes
// unchanged, so checking it is left to programmeTime.
QString to24HourTime(const QString &text)
{
    const QString t = text.trimmed();
    for (const char16_t *format : {u"H:mm", u"h:mm AP", u"h:mm ap", u"h:mmAP", u"h:mmap", u"H.mm"}) {
        const QTime time = QTime::fromString(t, QString::fromUtf16(format));
        if (time.isValid())
            return time.toString(u"HH:mm"_qs);
    }
    return text;
}

std::optional<QString> meetingStartTime(const QString &typed) { return programmeTime(to24HourTime(typed)); }

// Looks only at items with an event number, since transferToProgramme drops the others.
std::vector<int> itemsWithoutTime(const ItemList &list)
{
    std::vector<int> orders;
    for (const GeneratorItem &item : list.items)
        if (item.tnom > 0 && !programmeTime(item.time))
            orders.push_back(item.order);
    return orders;
}

QString addMinutes(const QString &time, double minutes)
{
    long long h = (long long)leadingNumber(time.left(2));
    long long m = (long long)std::floor(leadingNumber(time.mid(3, 2)) + minutes + 0.5);
    while (m >= 60) {
        ++h;
        m -= 60;
    }
    return QStringLiteral("%1:%2").arg(h, 2, 10, QChar(u'0')).arg(m, 2, 10, QChar(u'0'));
}

// Works in three steps: give provisional order numbers, sort by them, then hand out times in the
// final order. It uses the list's stored totals and does not recompute them.
void scheduleItems(ItemList &list, const QString &startTime)
{
    auto &items = list.items;
    const int n = int(items.size());
    // A second run starts afresh, so no number is given twice.
    for (GeneratorItem &item : items)
        item.order = 0;
    int next = 1;
    const double block = list.fieldBlock;
    const auto firstField =
        std::find_if(items.begin(), items.end(), [](const GeneratorItem &i) { return i.isField(); });
    // The totals survive deleteItem, so a block length can remain after the last field item is
    // gone; both conditions are needed.
    if (block > 0 && firstField != items.end()) {
        const int first = int(firstField - items.begin());
        // Declared outside the block loop so that each block resumes at the track item where the
        // previous one stopped.
        int trackRow = 0;
        for (int b = 0; b < list.blocks; ++b) {
            int lastType = 0;
            for (int r = first; r < n; ++r) {
                if (items[size_t(r)].order > 0)
                    continue;
                items[size_t(r)].order = next++;
                const int type = leadingInt(items[size_t(r)].typeCode);
                if (type != lastType) {
                    lastType = type;
                    continue;
                }
                // Two items of one event type never follow one another in a block.
                for (int s = r; s < n; ++s)
                    if (leadingInt(items[size_t(s)].typeCode) != lastType) {
                        items[size_t(s)].order = next++;
                        r = s;
                        break;
                    }
            }
            double used = 0;
            while (trackRow < n) {
                if (items[size_t(trackRow)].isField()) {
                    ++trackRow;
                    continue;
                }
                // A block must stay shorter than its full length. With a block of 30 and items of
                // 12, 12 and 6 minutes, the first two fit (24) and the third, which would reach
                // 30, waits for the next block.
                if (used + items[size_t(trackRow)].minutes >= block)
                    break;
                items[size_t(trackRow)].order = next++;
                used += items[size_t(trackRow)].minutes;
                ++trackRow;
            }
        }
    }
    // Items that no block took follow in list order. With no block at all, this loop numbers the
    // whole list.
    for (GeneratorItem &item : items)
        if (item.order <= 0)
            item.order = next++;
    std::stable_sort(items.begin(), items.end(),
                     [](const GeneratorItem &a, const GeneratorItem &b) { return a.order < b.order; });

    const QString start = to24HourTime(startTime);
    // Field and track run side by side on separate clocks, both from the meeting start.
    QString trackClock = start, fieldClock = start;
    bool fieldLast = false;
    for (int r = 0; r < n; ++r) {
        GeneratorItem &item = items[size_t(r)];
        // The position replaces the provisional number, so the final numbers run from 1 without
        // gaps.
        item.order = r + 1;
        // Field items in a row share one start time, because their clock stands still until a
        // track item follows.
        if (item.isField()) {
            item.time = fieldClock;
            fieldLast = true;
            continue;
        }
        // The first track item after a run of field items closes that run, so the next run starts
        // one block later: 08:00, then 08:30 with a block of 30.
        if (fieldLast) {
            fieldClock = addMinutes(fieldClock, block);
            fieldLast = false;
        }
        item.time = trackClock;
        // Track items follow one another, each starting when the estimate for the one before it
        // ends. An item without an estimate has 0 minutes and leaves the clock where it is.
        trackClock = addMinutes(trackClock, item.minutes);
    }
}

// The transfer does not consult this count itself, so a caller who wants to protect existing
// results has to ask for it first.
int programmeResultCount(db::Database &meeting)
{
    db::Recordset rs(meeting, db::Query(db::table::AtlD40).whereEq(db::col::Invoer, u"X"_qs));
    return rs.recordCount();
}

void transferToProgramme(db::Database &meeting, const ItemList &list)
{
    std::vector<ProgrammeRow> rows;
    for (const GeneratorItem &item : list.items) {
        if (item.tnom <= 0)
            continue;
        ProgrammeRow s;
        s.TabVerw = item.tnom;
        s.UFvlak = 0;
        // An item that was never scheduled is still transferred, as number 1 at "00:00".
        s.Nommer = item.order > 0 ? item.order : 1;
        s.Tyd = item.time.isEmpty() ? u"00:00"_qs : item.time;
        s.Punt = u" "_qs;
        s.Sub = u" "_qs;
        s.Invoer = u"0"_qs;
        s.HE = u"E"_qs;
        s.Wind = 0;
        s.Draws = 1;
        rows.push_back(std::move(s));
    }
    writeProgramme(meeting, rows);
}

// Both age bounds are inclusive, but 18 gets no row even when it lies between them, so an age
// cannot be worked out from a row's index.
std::vector<TemplateRow> fillAgeTemplate(AgeBand band)
{
    const int low = band == AgeBand::FourteenToNineteen ? kLastPrimaryAge + 1 : kFirstPrimaryAge;
    const int high = band == AgeBand::SixToThirteen ? kLastPrimaryAge : kLastHighSchoolAge;
    std::vector<TemplateRow> rows;
    for (const QString &gender : {u"S"_qs, u"D"_qs})
        for (int age = low; age <= high; ++age)
            if (age != 18)
                rows.push_back({gender, age});
    return rows;
}

} // namespace dovrin::programme
