/*
 * Moves a meeting's athletes to new ages from a typed table and carries their entries along. The
 * table becomes a lookup by present age; a first walk over the athletes notes who changes and
 * builds a plan by athlete number, a second walk moves or deletes entries by that plan, and only
 * then are the athlete rows written. An entry finds its new event through the rule table, which
 * turns its event's code into the one used at the new age. One transaction spans the run.
 */
#include "utilities/domain/ageadjust.h"

#include "common/core/athlete.h"
#include "common/core/numbers.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/meet/athleteorder.h"
#include "utilities/domain/utilitydata.h"

#include <QHash>

#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace dovrin::utilities {

std::vector<AgeMapRow> defaultAgeMap()
{
    std::vector<AgeMapRow> map;
    for (int age = 6; age <= 22; ++age)
        map.push_back({QString::number(age), QString::number(age + 1)});
    // There is no row for 24, so athletes of that age stay as they are. The row 25 to 25 changes
    // nothing either, because the adjustment skips equal ages.
    map.push_back({u"23"_qs, u"25"_qs});
    map.push_back({u"25"_qs, u"25"_qs});
    return map;
}

namespace {

/// One rule: the code, event age and gender it applies to, and the new code by the new age.
struct Shift {
    int code;
    int eventAge;
    const char16_t *gender; ///< null for any
    int (*to)(int newAge);
};

// Picks the code at position newAge - from in the list, above once newAge is past its end, and
// unchanged when newAge is below from. With from 14, codes {31, 32}, above 33 and unchanged 30,
// age 15 gives 32, age 16 gives 33 and age 13 gives 30.
int stepped(int newAge, int from, std::initializer_list<int> codes, int above, int unchanged)
{
    int age = from;
    for (int c : codes) {
        if (newAge == age)
            return c;
        ++age;
    }
    return newAge >= age ? above : unchanged;
}

// The rules in the order they are tried; no rule's result meets a later rule's condition.
const Shift kShifts[] = {
    {36, 15, nullptr, [](int) { return 37; }},
    {35, 14, nullptr, [](int a) { return a == 15 ? 36 : 37; }},
    {34, 12, nullptr, [](int a) { return a == 13 ? 35
                                      : a == 14  ? 36
                                      : a > 14   ? 37
                                                 : 34; }},
    {32, 15, u"S", [](int) { return 33; }},
    {31, 15, u"M", [](int) { return 32; }},
    {31, 14, u"S", [](int a) { return a == 15 ? 32 : 33; }},
    {30, 14, u"M", [](int a) { return a == 15 ? 31 : 32; }},
    {30, 13, u"S",
     [](int a) {
         return stepped(a, 14, {31, 32}, 33, 30);
     }},
    {29, 13, u"M",
     [](int a) {
         return stepped(a, 14, {30, 31}, 32, 29);
     }},
    {29, 12, u"S",
     [](int a) {
         return stepped(a, 13, {30, 31, 32}, 33, 29);
     }},
    {28, 11, u"S",
     [](int a) {
         return stepped(a, 12, {29, 30, 31, 32}, 33, 28);
     }},
    {28, 11, u"M",
     [](int a) {
         // Ages 12 and 13 share code 29; after that 14 gives 30, 15 gives 31, 16 and up give 32,
         // and an age below 12 keeps 28.
         return a == 12 || a == 13 ? 29 : stepped(a, 14, {30, 31}, 32, 28);
     }},
    {11, 12, nullptr, [](int) { return 12; }},
    {4, 12, nullptr, [](int) { return 5; }},
    {2, 9, nullptr, [](int) { return 3; }},
    {1, 9, nullptr, [](int) { return 2; }},
};

/// A cell's whole number by its leading digits; none for an empty cell.
std::optional<int> cellNumber(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return int(std::trunc(leadingNumber(text)));
}

} // namespace

// A code that no rule matches comes back unchanged. The rules test the age of the event, not of
// the athlete: code 34 in an event for age 12 becomes 36 when newAge is 14.
int eventTypeShifts(int besk, int eventAge, const QString &sm, int newAge)
{
    int code = besk;
    for (const Shift &s : kShifts)
        if (code == s.code && eventAge == s.eventAge && (!s.gender || sm == QString::fromUtf16(s.gender)))
            code = s.to(newAge);
    return code;
}

AgeAdjustSummary applyAgeAdjustment(db::Database &meeting, const EventTables &events, const std::vector<AgeMapRow> &map,
                                    const Progress &progress)
{
    AgeAdjustSummary sum;
    // Each athlete is looked up once by the age it had before the run; the last matching row decides.
    std::map<int, int> newAges;
    for (const AgeMapRow &row : map) {
        // A row with an empty From is ignored, but an empty To counts as 0 and so deletes that
        // age.
        const auto from = cellNumber(row.from);
        if (from)
            newAges[*from] = cellNumber(row.to).value_or(0);
    }
    using EventKey = std::tuple<int, QString, int>;
    // When several events share age, gender and code, emplace keeps the first definition.
    std::map<EventKey, int> eventFor;
    for (const EventDefinition &d : events.definitions())
        eventFor.emplace(EventKey{d.Oud, d.SM, d.Besk}, d.Nommer);

    db::Transaction tx(meeting);
    db::Recordset athletes(meeting, meet::inAthleteOrder());

    // What happens to the entries of each athlete number: the new age, or 0 to delete them.
    QHash<long long, int> plan;
    struct Change {
        long long rowid;
        int newAge;
    };
    std::vector<Change> changes;
    for (athletes.moveFirst(); !athletes.eof(); athletes.moveNext()) {
        const auto old = storedNumber(athletes.value(db::col::Oud));
        if (!old)
            continue;
        const auto it = newAges.find(int(*old));
        // Ages without a row, ages that would not change and negative new ages leave the athlete
        // and its entries alone.
        if (it == newAges.end() || double(it->second) == *old || it->second < 0)
            continue;
        changes.push_back({athletes.rowId(), it->second});
        const auto team = storedNumber(athletes.value(db::col::SpanNo));
        const auto running = storedNumber(athletes.value(db::col::Nommer));
        if (team && running) {
            const long long number = athleteNumber((long long)*team, (long long)*running);
            // If several changing athletes carry the same number, the first one read decides for
            // their entries.
            if (!plan.contains(number))
                plan.insert(number, it->second);
        }
    }

    db::Recordset entries(meeting, db::Query(db::table::AtlD37));
    const int total = entries.recordCount();
    int done = 0;
    for (entries.moveFirst(); !entries.eof(); entries.moveNext()) {
        if (progress)
            progress(done++, total);
        const auto stored = storedNumber(entries.value(db::col::Nommer));
        const auto number = stored ? athleteNumberOfEntry(*stored) : std::nullopt;
        if (!number || !plan.contains(*number))
            continue;
        const int newAge = plan.value(*number);
        const auto tnom = storedNumber(entries.value(db::col::Tnom));
        // A new age of 0 or an unknown event leaves this null, so no target is found and the entry
        // is deleted below.
        const EventDefinition *present = (newAge > 0 && tnom) ? events.definition((long long)*tnom) : nullptr;
        std::optional<int> target;
        if (present) {
            const int code = eventTypeShifts(present->Besk, present->Oud, present->SM, newAge);
            // An entry in an event for age 12 with code 34, whose athlete turns 13, looks for age
            // 13, the same gender and code 35.
            const auto it = eventFor.find({newAge, present->SM, code});
            if (it != eventFor.end())
                target = it->second;
        }
        if (!target) {
            entries.remove();
            ++sum.entriesDeleted;
            continue;
        }
        entries.edit();
        entries.setValue(db::col::Tnom, *target);
        clearResultFields(entries, true);
        entries.update();
        ++sum.entriesMoved;
    }

    for (const Change &c : changes) {
        // The throw comes before the commit, so the entry changes made above are not kept either.
        if (!athletes.seekRowId(c.rowid))
            throw db::Error(db::ErrorKind::RowGone, meeting.path(), db::table::AtlD30, u"athlete row is gone"_qs);
        if (c.newAge == 0) {
            athletes.remove();
            ++sum.athletesDeleted;
            continue;
        }
        athletes.edit();
        athletes.setValue(db::col::Oud, c.newAge);
        athletes.update();
        ++sum.athletesMoved;
    }

    clearRelayResultsAndMarks(meeting);
    tx.commit();
    return sum;
}

} // namespace dovrin::utilities
