/*
 * Moves the meeting settings and lane counts between a database record and plain structs, and
 * picks the number of lanes for an event. Loading runs a fixed list of steps, each with its own
 * blank value, range rule and reset; a failure resets the rest of the list instead of reaching the
 * caller. Writing turns a struct into a hash of field names and values and stores that on the
 * record the caller has made current.
 */
#include "common/meet/meetsettings.h"

#include "common/core/ages.h"
#include "common/core/dates.h"
#include "common/core/numbers.h"
#include "common/db/fields.h"
#include "common/db/schema/names.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>

namespace dovrin::meet {

MeetSettingsDefaults::MeetSettingsDefaults()
{
    empty.HdElek = u"E"_qs;
    empty.TabPnt = u"T"_qs;
    empty.Aflos = u"I"_qs;
    empty.Nommers = u"N"_qs;
    // Copied only after the four letters are set, so that both sets share them. A value given to
    // empty below this line would not reach reset.
    reset = empty;
    reset.Aantplk = 3; // the reset differs from the empty value here
}

namespace {

/// A stored value read as a number; throws when it is text that is no number.
double asNumber(const QVariant &v, const QString &field)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Infinity and NaN can convert without an error, so they are refused separately. The exception
    // has to be a db::Error, the only type the step loop of loadMeetSettings catches.
    if (!ok || !std::isfinite(d))
        throw db::Error(db::ErrorKind::Failed, {}, db::table::AtlD00, field + u" is not a number"_qs);
    return d;
}

// Whole-number fields: the range rules compare numbers, so a huge stored value only has to land
// outside every range, never overflow.
int asInt(const QVariant &v, const QString &field)
{
    // Limited before the conversion, since turning a double outside the range of int into an int
    // is undefined. A stored 1e12 becomes 2147483647, which the rule for Aantplk then brings down
    // to 15.
    const double d = std::clamp(asNumber(v, field), double(INT_MIN), double(INT_MAX));
    return int(roundHalfEven(d));
}

} // namespace

int altitudeBand(double stored)
{
    // The range is tested before rounding, so 11.4 gives 0 and not 11.
    if (!std::isfinite(stored) || stored < 0 || stored > 11)
        return 0;
    return int(roundHalfEven(stored));
}

// A field that cannot be read does not throw out of here. Instead complete is cleared, failedStep
// tells which step stopped, and settings holds the values read so far with reset values after
// them, so callers must look at complete before relying on the result.
LoadedSettings loadMeetSettings(const db::Recordset &rs, const QDate &today, const MeetSettingsDefaults &defaults)
{
    LoadedSettings out;
    MeetSettings &s = out.settings;
    s = defaults.empty;

    auto field = [&](db::StoredName name) { return rs.value(name); };
    auto text = [&](db::StoredName name, QString &member, const QString &whenEmpty, bool trim) {
        const QVariant v = field(name);
        // A blank field takes the default untouched; trimming is asked for the two free texts
        // only, and the code letters stay as stored.
        member = db::isBlank(v) ? whenEmpty : (trim ? v.toString().trimmed() : v.toString());
    };
    auto whole = [&](db::StoredName name, int &member, int whenEmpty) {
        const QVariant v = field(name);
        // Blank is tested first because asInt would refuse it, and one empty field would then
        // reset all the fields after it.
        member = db::isBlank(v) ? whenEmpty : asInt(v, name);
    };
    auto real = [&](db::StoredName name, double &member, double whenEmpty) {
        const QVariant v = field(name);
        member = db::isBlank(v) ? whenEmpty : asNumber(v, name);
    };
    auto date = [&](db::StoredName name, QString &member, int daysAhead) {
        const QVariant v = field(name);
        // The offset counts from today, not from the stored first day: read on 3 May, a blank
        // Datum2 becomes 4 May whatever Datum holds. Stored text is not parsed, so a malformed
        // date is kept and does not count as a failure.
        member = db::isBlank(v) ? storedDate(today.addDays(daysAhead)) : v.toString();
    };
    auto optional = [&](db::StoredName name, QVariant &member) {
        const QVariant v = field(name);
        // The stored value is kept in its own type without a number check, so text in these fields
        // passes through.
        member = db::isBlank(v) ? QVariant(0) : v;
    };
    const MeetSettings &e = defaults.empty;
    const MeetSettings &r = defaults.reset;

    // Each step reads one field and knows its reset value, in the order of the record.
    struct Step {
        std::function<void()> read;
        std::function<void()> reset;
    };
    // A step's place in this list is the number reported in failedStep, and kFirstDate below is
    // such a place: Datum is step 12. Inserting a step ahead of the dates shifts these numbers, so
    // the constants must change with it.
    const std::vector<Step> steps = {
        {[&] { text(db::col::Plek, s.Plek, e.Plek, true); }, [&] { s.Plek = r.Plek; }},
        {[&] { text(db::col::Opm, s.Opm, e.Opm, true); }, [&] { s.Opm = r.Opm; }},
        {[&] { text(db::col::HdElek, s.HdElek, e.HdElek, false); }, [&] { s.HdElek = r.HdElek; }},
        {[&] { text(db::col::TabPnt, s.TabPnt, e.TabPnt, false); }, [&] { s.TabPnt = r.TabPnt; }},
        {[&] { text(db::col::Aflos, s.Aflos, e.Aflos, false); }, [&] { s.Aflos = r.Aflos; }},
        {[&] { text(db::col::Nommers, s.Nommers, e.Nommers, false); }, [&] { s.Nommers = r.Nommers; }},
        {[&] {
             whole(db::col::MinGrens, s.MinGrens, e.MinGrens);
             if (defaults.clampRanges && (s.MinGrens < kLowestAgeCode || s.MinGrens > kHighestAgeCode))
                 s.MinGrens = kLowestAgeCode;
         },
         [&] { s.MinGrens = r.MinGrens; }},
        {[&] {
             whole(db::col::MaxGrens, s.MaxGrens, e.MaxGrens);
             // Too high and too low both become the open age, not the nearest limit.
             if (defaults.clampRanges && (s.MaxGrens < kLowestAgeCode || s.MaxGrens > kHighestAgeCode))
                 s.MaxGrens = kOpenAgeCode;
             // Relies on the step before having read MinGrens. With a lower limit of 18 and an
             // upper limit of 12, both within the range, the result is 12 and 12.
             if (defaults.clampRanges && s.MinGrens > s.MaxGrens)
                 s.MinGrens = s.MaxGrens;
         },
         [&] { s.MaxGrens = r.MaxGrens; }},
        {[&] {
             whole(db::col::Plaas, s.Plaas, e.Plaas);
             // Applies even when clampRanges is off, as do the rules for Hoogte, Aantplk, Dae and
             // Metode.
             if (s.Plaas < 0 || s.Plaas > 3)
                 s.Plaas = 0;
         },
         [&] { s.Plaas = r.Plaas; }},
        {[&] {
             whole(db::col::Hoogte, s.Hoogte, e.Hoogte);
             s.Hoogte = altitudeBand(s.Hoogte);
         },
         [&] { s.Hoogte = r.Hoogte; }},
        {[&] {
             whole(db::col::Agp, s.Agp, e.Agp);
             if (defaults.clampRanges)
                 s.Agp = std::clamp(s.Agp, 1, 8);
         },
         [&] { s.Agp = r.Agp; }},
        {[&] {
             whole(db::col::Aantplk, s.Aantplk, e.Aantplk);
             if (s.Aantplk > 15)
                 s.Aantplk = 15;
         },
         [&] { s.Aantplk = r.Aantplk; }},
        // The three dates and the fourth day reset as one group.
        {[&] { date(db::col::Datum, s.Datum, 0); },
         [&] {
             // Sets the whole group, which is why the steps for Datum2 and Datum3 have empty
             // resets. Day4Date has no field of its own and gets a value from today only here.
             s.Datum = storedDate(today);
             s.Datum2 = storedDate(today.addDays(1));
             s.Datum3 = storedDate(today.addDays(2));
             s.Day4Date = today.addDays(3);
         }},
        {[&] { date(db::col::Datum2, s.Datum2, 1); }, [] {}},
        {[&] { date(db::col::Datum3, s.Datum3, 2); }, [] {}},
        {[&] { real(db::col::AtItems, s.AtItems, e.AtItems); }, [&] { s.AtItems = r.AtItems; }},
        {[&] { optional(db::col::SItems, s.SItems); }, [&] { s.SItems = 0; }},
        {[&] { optional(db::col::MItems, s.MItems); }, [&] { s.MItems = 0; }},
        {[&] { real(db::col::GItems, s.GItems, e.GItems); }, [&] { s.GItems = r.GItems; }},
        {[&] {
             whole(db::col::ResFmt, s.ResFmt, e.ResFmt);
             // Any other number becomes 1 rather than the nearer of the two.
             if (defaults.clampRanges && s.ResFmt != 0 && s.ResFmt != 1)
                 s.ResFmt = 1;
         },
         [&] { s.ResFmt = r.ResFmt; }},
        {[&] { real(db::col::Geslag, s.Geslag, e.Geslag); }, [&] { s.Geslag = r.Geslag; }},
        {[&] {
             whole(db::col::Dae, s.Dae, e.Dae);
             if (s.Dae > 4)
                 s.Dae = 4;
         },
         [&] { s.Dae = r.Dae; }},
        {[&] { whole(db::col::Tabel, s.Tabel, e.Tabel); }, [&] { s.Tabel = r.Tabel; }},
        {[&] {
             whole(db::col::Metode, s.Metode, e.Metode);
             s.Metode = std::clamp(s.Metode, 0, 1);
         },
         [&] { s.Metode = r.Metode; }},
    };
    constexpr size_t kFirstDate = 12, kLastDate = LoadedSettings::kLastDateStep;
    for (size_t i = 0; i < steps.size(); ++i) {
        try {
            steps[i].read();
        } catch (const db::Error &) {
            // The dates are kept or replaced together. A failure at Datum3, step 14, goes back to
            // 12 and replaces the two dates already read, so stored days never mix with reset
            // ones. A failure at GItems, step 18, resets only 18 to 23 and leaves the dates as
            // read.
            const size_t from = (i >= kFirstDate && i <= kLastDate) ? kFirstDate : i;
            for (size_t j = from; j < steps.size(); ++j)
                steps[j].reset();
            if (from < kFirstDate)
                steps[kFirstDate].reset();
            out.complete = false;
            out.failedStep = int(i);
            return out;
        }
    }
    return out;
}

LoadedSettings loadMeetSettings(db::Database &meeting, const QDate &today, const MeetSettingsDefaults &defaults)
{
    db::Recordset rs(meeting, db::Query(db::table::AtlD00));
    // A fresh query is read where it stands; the other overload likewise reads the current row and
    // does not move it.
    return loadMeetSettings(rs, today, defaults);
}

QVariantHash meetSettingsFields(const MeetSettings &s)
{
    // A stored setting needs an entry here as well as a step in loadMeetSettings, or it is read
    // but not saved. Day4Date is left out because no field holds it.
    return {
        {db::col::Plek, s.Plek},         {db::col::Opm, s.Opm},           {db::col::HdElek, s.HdElek},
        {db::col::TabPnt, s.TabPnt},     {db::col::Aflos, s.Aflos},       {db::col::Nommers, s.Nommers},
        {db::col::MinGrens, s.MinGrens}, {db::col::MaxGrens, s.MaxGrens}, {db::col::Plaas, s.Plaas},
        {db::col::Hoogte, s.Hoogte},     {db::col::Agp, s.Agp},           {db::col::Aantplk, s.Aantplk},
        {db::col::Datum, s.Datum},       {db::col::Datum2, s.Datum2},     {db::col::Datum3, s.Datum3},
        {db::col::AtItems, s.AtItems},   {db::col::SItems, s.SItems},     {db::col::MItems, s.MItems},
        {db::col::GItems, s.GItems},     {db::col::ResFmt, s.ResFmt},     {db::col::Geslag, s.Geslag},
        {db::col::Tabel, s.Tabel},       {db::col::Dae, s.Dae},           {db::col::Metode, s.Metode},
    };
}

namespace {

void writeFields(db::Recordset &rs, const QVariantHash &fields)
{
    rs.edit();
    // The hash has no fixed order, so no field may depend on another having been set before it.
    // All of them go into a single edit and update of the current record.
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        rs.setValue(it.key(), it.value());
    rs.update();
}

} // namespace

// Settings from an incomplete load carry reset values, and writing them replaces what the record
// held in those fields.
void writeMeetSettings(db::Recordset &rs, const MeetSettings &s) { writeFields(rs, meetSettingsFields(s)); }

LaneCounts loadLaneCounts(const db::Recordset &rs)
{
    LaneCounts l;
    // The counts by distance stay variants, so an empty field remains distinct from 0; Bmid and
    // Veld are read as numbers and lose that difference.
    l.B100 = rs.value(db::col::B100);
    l.B200 = rs.value(db::col::B200);
    l.B300 = rs.value(db::col::B300);
    l.B400 = rs.value(db::col::B400);
    l.Bmid = rs.number(db::col::Bmid);
    l.H110 = rs.value(db::col::H110);
    l.H200 = rs.value(db::col::H200);
    l.H300 = rs.value(db::col::H300);
    l.H400 = rs.value(db::col::H400);
    l.Veld = rs.number(db::col::Veld);
    return l;
}

QVariantHash laneCountsFields(const LaneCounts &l)
{
    return {{db::col::B100, l.B100}, {db::col::B200, l.B200}, {db::col::B300, l.B300}, {db::col::B400, l.B400},
            {db::col::Bmid, l.Bmid}, {db::col::H110, l.H110}, {db::col::H200, l.H200}, {db::col::H300, l.H300},
            {db::col::H400, l.H400}, {db::col::Veld, l.Veld}};
}

void writeLaneCounts(db::Recordset &rs, const LaneCounts &l) { writeFields(rs, laneCountsFields(l)); }

int laneCount(const LaneCounts &lanes, EventKind kind, const QString &eventName)
{
    const auto whole = [](const QVariant &v) {
        // An empty field counts as no lanes; a fraction is rounded to the nearest whole number, so
        // 7.5 gives 8.
        return v.isValid() && !v.isNull() ? int(std::lround(v.toDouble())) : 0;
    };
    const double d = leadingNumber(eventName);
    const auto byDistance = [&](const QVariant &to100, const QVariant &to200, const QVariant &to300,
                                const QVariant &longer) {
        // Each bound belongs to the lower band: a sprint of 100 uses B100, one of 150 uses B200,
        // and whatever exceeds 300 uses B400.
        return whole(d <= 100 ? to100 : d <= 200 ? to200 : d <= 300 ? to300 : longer);
    };
    // Kinds without a lane band get the fixed number, whatever the record says.
    if (!hasLaneBand(kind))
        return kLanesWithoutBand;
    switch (kind) {
    case EventKind::Sprint: return byDistance(lanes.B100, lanes.B200, lanes.B300, lanes.B400);
    case EventKind::Hurdles: return byDistance(lanes.H110, lanes.H200, lanes.H300, lanes.H400);
    case EventKind::RelaySeconds:
    // Relays use this count without looking at the number in their name.
    case EventKind::RelayMinutes: return whole(lanes.B400);
    case EventKind::Jumps:
    case EventKind::VaultAndThrows: return int(std::lround(lanes.Veld));
    case EventKind::Distance:
    case EventKind::Steeplechase:
    case EventKind::Walk:
    // These leave the switch for the return below. Naming them instead of using a default lets a
    // compiler warn when a new kind is not handled.
    case EventKind::WalkHours: break;
    }
    return int(std::lround(lanes.Bmid)); // distances, steeplechase, walks, and a kind outside the list
}

} // namespace dovrin::meet
