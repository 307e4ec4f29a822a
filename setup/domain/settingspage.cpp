/*
 * Converts between the stored meeting settings and the list positions and box texts of a settings
 * page, and saves the result. pageFromStored fills the page, settingsFromPage checks it and builds
 * the values to store, and storeSettings writes them against the records read at load time. The
 * caller must look at the refusal before storing, because a refused check returns with its values
 * unfilled. List positions are offsets from stored numbers, so the two conversions have to change
 * together.
 */
#include "setup/domain/settingspage.h"

#include "common/db/fields.h"

#include "common/core/dates.h"
#include "common/core/numbers.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"

#include <algorithm>
#include <cmath>

namespace dovrin::setup {

// laneText and settingsFromPage index the lane boxes in this same order; a change here has to be
// made in both.
const std::array<db::StoredName, kLaneBoxes> kLaneFields = {db::col::B100, db::col::B200, db::col::B300, db::col::B400,
                                                            db::col::H110, db::col::H200, db::col::H300, db::col::H400,
                                                            db::col::Bmid, db::col::Veld};

namespace {

DateRow rowOf(const QDate &d) { return {d.day(), d.month(), d.year()}; }

/// A stored date text as a date; the old English month-first form is read too.
QDate shownDate(const QString &stored, const QDate &fallback)
{
    const QDate d = parseStoredDate(stored);
    return d.isValid() ? d : fallback;
}

QString laneText(const meet::LaneCounts &l, int box)
{
    // The box number is not checked, so it must be 0 to 9.
    const QVariant values[] = {l.B100, l.B200, l.B300, l.B400, l.H110, l.H200, l.H300, l.H400, l.Bmid, l.Veld};
    return numberText(values[box]);
}

} // namespace

QString numberText(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return {};
    // Text that is no number is shown unchanged. Twelve significant digits drop trailing zeros and
    // rounding noise, so 12.0 shows as 12 and 0.1 + 0.2 as 0.3.
    bool ok = false;
    const double d = value.toDouble(&ok);
    return ok ? QString::number(d, 'g', 12) : value.toString();
}

QList<int> yearList(int currentYear, int rowYear)
{
    QList<int> years;
    // For 2024 the list runs from 2022 to 2027. A row year of 2019 then goes to the front and 2030
    // to the end, which keeps the order ascending.
    for (int y = currentYear - 2; y <= currentYear + 3; ++y)
        years << y;
    if (!years.contains(rowYear))
        years.insert(rowYear < years.first() ? 0 : years.size(), rowYear);
    return years;
}

// Any other text, an empty one included, gives entry 0, which tabPntFromEntry saves as T.
int tabPntEntry(const QString &tabPnt)
{
    if (tabPnt == u"P")
        return 1;
    if (tabPnt == u"A")
        return 2;
    if (tabPnt == u"N")
        return 3;
    return 0;
}

QString tabPntFromEntry(int entry)
{
    switch (entry) {
    case 1: return u"P"_qs;
    case 2: return u"A"_qs;
    case 3: return u"N"_qs;
    default: return u"T"_qs;
    }
}

// Both Y and J are read as yes, but settingsFromPage writes only Y, so a stored J changes on the
// next save.
int nommersEntry(const QString &nommers) { return (nommers == u"Y" || nommers == u"J") ? 1 : 0; }

SettingsPageValues pageFromStored(const StoredSettings &stored, const QDate &day4, const QDate &today)
{
    const meet::MeetSettings &s = stored.meet.settings;
    SettingsPageValues p;
    p.plek = s.Plek;
    p.opm = s.Opm;
    // Stored counts 1 to 4 become positions 0 to 3; a count outside that range shows as one day.
    p.daysEntry = (s.Dae < 1 || s.Dae > kDateRows) ? 0 : s.Dae - 1;
    p.dates[0] = rowOf(shownDate(s.Datum, today));
    p.dates[1] = rowOf(shownDate(s.Datum2, today));
    p.dates[2] = rowOf(shownDate(s.Datum3, today));
    // With no remembered fourth day the row starts three days after today, which would be day four
    // of a meeting starting today.
    p.dates[3] = rowOf(day4.isValid() ? day4 : today.addDays(3));
    p.asaFormat = s.ResFmt == 0;
    // The clamp keeps the position within 0 to 33: a stored 12 gives 7, and 40 gives 33. Saving
    // adds the 5 back.
    p.minEntry = std::clamp(s.MinGrens, 5, 38) - 5;
    p.maxEntry = std::clamp(s.MaxGrens, 5, 38) - 5;
    p.plaasEntry = std::clamp(s.Plaas, 0, 3);
    p.hoogteEntry = std::clamp(s.Hoogte, 0, 11);
    p.tabPntEntry = tabPntEntry(s.TabPnt);
    p.nommersEntry = nommersEntry(s.Nommers);
    p.bpEntry = std::clamp(s.Metode, 0, 1);
    p.atItems = numberText(s.AtItems);
    p.handTiming = s.HdElek == u"H";
    p.recordsUpdate = s.Geslag == 1;
    for (int i = 0; i < kLaneBoxes; ++i)
        p.lanes[size_t(i)] = laneText(stored.lanes, i);
    p.reportGroupCount = std::clamp(s.Agp, 1, kGroupRows);
    // The list can be shorter than reportGroupCount; settingsFromPage reads the absent rows as
    // empty text.
    for (const meet::ReportGroup &g : stored.groups.mid(0, kGroupRows)) {
        p.groupMin << numberText(g.Onder);
        p.groupMax << numberText(g.Bo);
    }
    p.scoringPlaceCount = std::clamp(s.Aantplk, kFewestPlaces, kMostPlacesStored);
    for (double points : stored.points.mid(0, kPointRows))
        p.points << numberText(points);
    return p;
}

SaveCheck settingsFromPage(const SettingsPageValues &page, const QDate &day4Before)
{
    SaveCheck check;
    // Only the rows in use are checked, so an impossible date in a row beyond the day count does
    // not block the save.
    const int days = std::clamp(page.daysEntry + 1, 1, kDateRows);
    for (int k = 0; k < days; ++k) {
        if (!page.dates[size_t(k)].date().isValid()) {
            check.refusal = SaveRefusal::InvalidDate;
            check.dateRow = k;
            return check;
        }
    }
    bool isNumber = false;
    const double atItems = page.atItems.trimmed().toDouble(&isNumber);
    // A count of events: no sign and no more than an athlete can enter.
    if (!isNumber || !std::isfinite(atItems) || atItems < 0 || atItems > kMostEventsPerAthlete) {
        check.refusal = SaveRefusal::AtItemsNotNumber;
        return check;
    }

    meet::MeetSettings &s = check.values.settings;
    s.Plek = db::cutToLength(page.plek, 20);
    const QDate first = page.dates[0].date();
    s.Datum = storedDate(first);
    s.Datum2 = storedDate(page.dates[1].date());
    s.Datum3 = storedDate(page.dates[2].date());
    const QDate fourth = page.dates[3].date();
    s.Day4Date = fourth.isValid() ? fourth : day4Before;
    // Dates beyond the day count are overwritten with the first day, except that two days leave
    // Day4Date as set above. This also replaces the texts made from unchecked rows: whichever of
    // Datum2 and Datum3 survives comes from a row that passed the check.
    switch (days) {
    case 1:
        s.Datum2 = s.Datum;
        s.Datum3 = s.Datum;
        s.Day4Date = first;
        break;
    case 2: s.Datum3 = s.Datum; break;
    case 3: s.Day4Date = first; break;
    default: break;
    }
    s.Dae = days;
    s.Tabel = 1;
    s.Opm = db::cutToLength(page.opm, 30);
    s.Geslag = page.recordsUpdate ? 1 : 0;
    s.MinGrens = page.minEntry + 5;
    s.MaxGrens = page.maxEntry + 5;
    s.Plaas = page.plaasEntry;
    s.Metode = page.bpEntry;
    s.HdElek = page.handTiming ? u"H"_qs : u"E"_qs;
    s.TabPnt = tabPntFromEntry(page.tabPntEntry);
    s.Hoogte = page.hoogteEntry;
    s.Aflos = u"A"_qs;
    s.Nommers = page.nommersEntry == 1 ? u"Y"_qs : u"N"_qs;
    // The group loop below appends exactly this many groups, so the stored count and the list
    // agree.
    s.Agp = std::max(page.reportGroupCount, 1);
    s.Aantplk = std::clamp(page.scoringPlaceCount, kFewestPlaces, kMostPlacesStored);
    s.AtItems = atItems;
    s.SItems = QVariant();
    s.MItems = QVariant();
    s.GItems = 0;
    s.ResFmt = page.asaFormat ? 0 : 1;

    // Lane counts are whole numbers of lanes.
    auto lane = [&](int box, double lowest, double highest) {
        // Clamping before rounding keeps the result inside the limits, which are whole numbers:
        // with 4 to 12, a 14 becomes 12 and a 2 becomes 4.
        return double(roundHalfEven(std::clamp(leadingNumber(page.lanes[size_t(box)]), lowest, highest)));
    };
    meet::LaneCounts &l = check.values.lanes;
    // The first eight boxes share the limits 4 to 12 and are stored as int. Bmid and Veld have
    // limits of their own and stay double.
    QVariant *shortLanes[] = {&l.B100, &l.B200, &l.B300, &l.B400, &l.H110, &l.H200, &l.H300, &l.H400};
    for (int box = 0; box < 8; ++box)
        *shortLanes[box] = int(lane(box, 4, 12));
    l.Bmid = lane(8, 8, 16);
    l.Veld = lane(9, 4, 25);

    QStringList groupMin = page.groupMin, groupMax = page.groupMax;
    int groupCount = page.reportGroupCount;
    // With no group chosen, one group covers the page's age range. The loop still clamps it, so 5
    // to 38 is stored as 5 to 25.
    if (groupCount < 1) {
        groupCount = 1;
        groupMin = QStringList{QString::number(s.MinGrens)};
        groupMax = QStringList{QString::number(s.MaxGrens)};
    }
    // value(k) gives an empty string past the end of a list, so missing boxes need no length
    // check.
    for (int k = 0; k < groupCount; ++k) {
        meet::ReportGroup g{std::clamp(leadingNumber(groupMin.value(k)), 5.0, 25.0),
                            std::clamp(leadingNumber(groupMax.value(k)), 5.0, 25.0)};
        // A reversed pair is not swapped; the upper bound is raised to the lower, so 20 and 12
        // become 20 and 20.
        if (g.Onder > g.Bo)
            g.Bo = g.Onder;
        check.values.groups << g;
    }
    // The bound is the clamped place count, so 3 to 14 points are stored however many boxes the
    // page holds.
    for (int k = 0; k < s.Aantplk; ++k)
        check.values.points << leadingNumber(page.points.value(k));
    return check;
}

StoreOutcome storeSettings(db::Database &meeting, const SettingsToStore &values, const LoadedRecords &loaded,
                           db::OnConflict onConflict)
{
    StoreOutcome outcome;
    // Nothing below lasts until commit, so a throw or an early return leaves the file as it was.
    db::Transaction tx(meeting);
    const std::tuple<db::StoredName, long long, const QVariantHash *, QVariantHash> records[] = {
        {db::table::AtlD00, loaded.settingsRowId, &loaded.settings, meet::meetSettingsFields(values.settings)},
        {db::table::AtlD95, loaded.lanesRowId, &loaded.lanes, meet::laneCountsFields(values.lanes)},
    };
    for (const auto &[name, rowId, before, ours] : records) {
        const QString table = name;
        // Passing the loaded values along with the new ones lets an untouched field be told from
        // an edited one.
        const db::RowSave r = db::saveChangedFields(meeting, table, rowId, *before, ours, onConflict);
        // An id of 0 means that loading found no record; a positive id means that the record has
        // gone since then.
        if (r.status == db::RowSave::Status::RowGone)
            throw db::Error(rowId > 0 ? db::ErrorKind::RowGone : db::ErrorKind::NoCurrentRecord, meeting.path(), table,
                            table + u" holds no record to save into"_qs);
        // Conflicts of both records are gathered before deciding, so the caller can present them
        // together.
        if (!r.conflicts.empty()) {
            outcome.conflicts.insert(outcome.conflicts.end(), r.conflicts.begin(), r.conflicts.end());
            outcome.tables << table;
        }
        (table == db::table::AtlD00.view() ? outcome.settingsWritten : outcome.lanesWritten) = !r.written.isEmpty();
    }
    // Under the other policies the save goes on, and the conflicts are still returned with saved
    // left true.
    if (!outcome.conflicts.empty() && onConflict == db::OnConflict::Report) {
        outcome.saved = false;
        return outcome; // the transaction undoes what had no conflict
    }
    // The lists are compared and written whole. Since settingsFromPage clamps and fills up rows,
    // they can differ from the loaded ones without an edit by the user.
    outcome.groupsWritten = values.groups != loaded.groups;
    if (outcome.groupsWritten)
        meet::writeReportGroups(meeting, values.groups);
    outcome.pointsWritten = values.points != loaded.points;
    if (outcome.pointsWritten)
        meet::writePlacePoints(meeting, values.points);
    tx.commit();
    return outcome;
}

} // namespace dovrin::setup
