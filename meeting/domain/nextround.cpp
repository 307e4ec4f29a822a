/*
 * Works out who goes on from the loaded round and stores them as entries of the next one. The
 * session's placed entrants are copied into results and default counts are derived from them;
 * qualifyAndDraw then picks rows by one of three methods and deals them into draw. A tie across
 * the last qualifying place is reported in tie, and a later draw settles it once tieChoice names
 * the athletes. Slots can still be filled or sorted by hand before saveNextRound swaps the next
 * level's rows for them in one transaction. Results, draw and tie choice outlive a change of item
 * until prepareForItem clears them.
 */
#include "meeting/domain/nextround.h"

#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/meet/meetsettings.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <set>

namespace dovrin::meeting {

namespace {

/// The default places per heat that qualify for a round of `heats` heats.
int defaultPlacesPerHeat(int heats) { return heats == 2 ? 3 : heats == 3 ? 2 : 1; }

/// Slots are handed out from the middle lanes outwards, heat 1 to N for each lane.
class PlacingCursor {
public:
    // With 8 lanes the order is 4, 5, 3, 6, 2, 7, 1, 8: once every heat has had a slot in a lane,
    // the step grows by one and changes sign.
    PlacingCursor(int lanes, int heats) : m_lanes(lanes), m_heats(heats), m_lane(lanes / 2) { }
    bool full() const { return m_placed >= m_lanes * m_heats; }
    int free() const { return std::max(0, m_lanes * m_heats - m_placed); }
    /// The heat and lane of the next slot; moves on.
    std::pair<int, int> next()
    {
        // An odd lane count steps down to 0 while the outermost lane is still free: 7 lanes give
        // 3, 4, 2, 5, 1, 6 and then 0, taken as 7. A single lane starts at 0 and becomes 1.
        if (m_lane == 0)
            m_lane = m_lanes;
        const std::pair<int, int> slot{m_heat, m_lane};
        ++m_placed;
        if (++m_heat > m_heats) {
            m_lane += m_dir * m_step;
            ++m_step;
            m_dir = -m_dir;
            m_heat = 1;
        }
        return slot;
    }

private:
    int m_lanes, m_heats;
    int m_heat = 1, m_lane, m_step = 1, m_dir = 1, m_placed = 0;
};

/// Each result's place within its own heat. Heats captured together under "Almal" carry places
/// across all heats; qualifying by place counts in each heat's own order. Equal places stay equal,
/// and places that already count per heat stay as they are.
std::vector<int> placesInHeat(const std::vector<RoundResult> &results)
{
    std::vector<int> places(results.size(), 0);
    for (size_t r = 0; r < results.size(); ++r) {
        const int place = results[r].place;
        if (place <= 0)
            continue;
        // Counting distinct lower places closes the gaps left by other heats and by ties: places
        // 2, 5, 5, 9 within one heat become 1, 2, 2, 3.
        std::set<int> before;
        for (const RoundResult &other : results)
            if (other.heat == results[r].heat && other.place > 0 && other.place < place)
                before.insert(other.place);
        places[r] = int(before.size()) + 1;
    }
    return places;
}

/// The placed entrants of the loaded round, hidden heats too.
std::vector<RoundResult> placedEntrants(const CaptureSession &session)
{
    std::vector<RoundResult> placed;
    for (const Entrant &e : session.entrants) {
        // An entrant with no place or place 0 never becomes a result, so no method can qualify
        // them.
        if (!(e.place.value_or(0) > 0))
            continue;
        RoundResult row;
        row.athlete = session.athleteCaption(e);
        row.team = e.team;
        row.performance = session.performanceText(e);
        row.performanceValue = e.performance;
        row.place = int(std::lround(*e.place));
        row.event = session.currentEvent;
        row.firstName = e.firstName;
        row.surname = e.surname;
        row.heat = e.heat;
        if (e.lane)
            row.lane = int(std::lround(*e.lane));
        row.vest = e.vestNumber;
        row.athleteNumber = e.number;
        row.tablePoints = e.tablePoints;
        placed.push_back(std::move(row));
    }
    return placed;
}

} // namespace

std::optional<int> typedWholeNumber(const QString &text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return leadingInt(text);
}

const ItemListRow *nextRoundOf(const std::vector<ItemListRow> &items, const ItemListRow &item)
{
    // A negative order means the item's level is not part of the round sequence, so nothing can
    // follow it.
    const int from = roundOrder(levelOf(item.UVlak));
    if (from < 0)
        return nullptr;
    const ItemListRow *next = nullptr;
    for (const ItemListRow &i : items) {
        const int order = roundOrder(levelOf(i.UVlak));
        // The strict comparison keeps the earlier item in the list when two are equally near.
        if (i.Verw == item.Verw && order > from && (!next || order < roundOrder(levelOf(next->UVlak))))
            next = &i;
    }
    return next;
}

QString roundName(Level level, Language l)
{
    // Levels without a case of their own are named as the final.
    switch (level) {
    case Level::SemiFinal: return tr(l, u"S-Finaal", u"S-Final");
    case Level::QuarterFinal: return tr(l, u"K-Finaal", u"Q-Final");
    case Level::Heat: return tr(l, u"Uitdun", u"Heat");
    default: return tr(l, u"Finaal", u"Final");
    }
}

const ItemListRow *NextRound::nextRoundItem() const
{
    const ItemListRow *item = m_session.currentItem();
    return item ? nextRoundOf(m_session.items, *item) : nullptr;
}

bool NextRound::available() const
{
    // With no item loaded the level counts as a final, which makes the answer false. A round run
    // in a single heat has no draw either.
    const ItemListRow *item = m_session.currentItem();
    const Level level = item ? levelOf(item->UVlak) : Level::Final;
    return m_session.heatCount > 1 && isRoundLevel(level) && !isFinal(level);
}

// Clearing the typed flags lets the next reading fill in default lanes and heats for the new item.
// The counts, quotas and qualifier marks stay until that reading or the next draw replaces them.
void NextRound::prepareForItem()
{
    results.clear();
    draw.clear();
    tie.reset();
    tieChoice.clear();
    lanesTyped = heatsTyped = false;
}

bool NextRound::relay() const
{
    const ItemListRow *item = m_session.currentItem();
    return item && isRelayKind(item->kind());
}

QString NextRound::mark(bool byPlace) const
{
    const bool english = m_session.language == Language::English;
    return byPlace ? (english ? u"Q"_qs : u"K"_qs) : (english ? u"q"_qs : u"k"_qs);
}

void NextRound::readPlacedRows() { results = placedEntrants(m_session); }

void NextRound::readRoundResults()
{
    readPlacedRows();
    // Must run before the counts are filled, because it sets the laneCount that becomes the
    // default for counts.lanes.
    chooseCardType();
    quotasShown = std::clamp(m_session.heatCount, 0, kMaxHeats);
    // Lanes and heats the official typed before reading stay; the defaults fill the rest.
    if (!lanesTyped)
        counts.lanes = laneCount;
    if (!heatsTyped)
        counts.heats = 1;
    // countsChanged writes only the quotas of the round's own heats, so those left from a round
    // with more heats are cleared first.
    heatQuotas.fill(0);
    countsChanged();
}

void NextRound::chooseCardType()
{
    // Stays 0 when the kind has a lane band but the table holds no rows; the draw then has no
    // slots until lanes are typed.
    laneCount = 0;
    const ItemListRow *item = m_session.currentItem();
    const ItemDefinition *def = m_session.currentDefinition();
    cardItemType = item ? item->kind() : EventKind{};
    const EventKind kind = cardItemType;
    if (!hasLaneBand(kind)) {
        laneCount = meet::kLanesWithoutBand;
        return;
    }
    db::Recordset rs(m_session.data.meeting(), db::table::AtlD95);
    if (rs.eof())
        return;
    laneCount = meet::laneCount(meet::loadLaneCounts(rs), kind, def ? itemName(*def, Language::Afrikaans) : QString());
}

// Overwrites places per heat, next best and quotas, including values changed by hand. For 3 heats
// going into one heat of 8 lanes: 2 places per heat take 6 slots, leaving 2 for the next best.
// With many heats nextBest can fall below 0, and the standard method then adds nobody on table
// points.
void NextRound::countsChanged()
{
    const int heats = m_session.heatCount;
    laneCount = counts.lanes;
    const int k = defaultPlacesPerHeat(heats);
    counts.placesPerHeat = k;
    const int total = counts.heats * laneCount;
    counts.nextBest = total - heats * k;
    // Without heats there is nothing to share out, and the division below would be by zero.
    if (heats <= 0)
        return;
    const int q = total / heats;
    for (int h = 0; h < std::min(heats, kMaxHeats); ++h)
        heatQuotas[size_t(h)] = q;
    // The remainder of the division goes to the first heat: 8 slots over 3 heats give quotas 4, 2,
    // 2.
    if (const int rest = total - heats * q; rest != 0)
        heatQuotas[0] = q + rest;
}

// Fills the slot and appends to qualifiers together, so the marks are listed in the order the
// slots were handed out.
void NextRound::place(const RoundResult &from, DrawSlot &slot, int heat, int lane, const QString &qualifierMark,
                      bool withTable)
{
    slot = {from.athlete,
            from.team,
            from.event,
            from.firstName,
            from.surname,
            heat,
            lane,
            from.vest,
            from.performanceValue,
            from.athleteNumber,
            withTable ? from.tablePoints : std::nullopt};
    qualifiers.push_back({qualifierMark, from.athlete});
}

int NextRound::qualifyAndDraw()
{
    // Leaves the previous draw, marks and tie untouched when there are no results.
    if (results.empty())
        return 0;
    const int lanes = std::max(0, counts.lanes);
    const int heats = std::max(0, counts.heats);
    nextHeatCount = heats;
    draw.assign(size_t(lanes) * size_t(heats), DrawSlot{});
    qualifiers.clear();

    const std::vector<RoundResult> &work = results;
    PlacingCursor cursor(lanes, heats);
    int leftOut = 0;
    const auto placeRow = [&](size_t r, bool byPlace, bool withTable) {
        if (cursor.full()) {
            ++leftOut; // never past the last slot: the athlete stays in the results
            return;
        }
        const auto [heat, lane] = cursor.next();
        // The draw is stored heat after heat: with 8 lanes, heat 2 lane 4 is index 3 + 8 = 11.
        place(work[r], draw[size_t(lane - 1 + lanes * (heat - 1))], heat, lane, mark(byPlace), withTable);
    };
    std::vector<size_t> order(work.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::vector<double> points(work.size());
    for (size_t r = 0; r < work.size(); ++r)
        points[r] = work[r].tablePoints.value_or(0);
    // Equal table points go by the better performance, equal marks by the attempts as the placing
    // takes them; what is left equal is a tie.
    const bool field = isFieldKind(cardItemType);
    const AttemptMarks attempts = field ? m_session.countBackMarks() : AttemptMarks{};

    // Reads points at the moment of the call, so rows the standard method has since marked as
    // taken rank behind the others. Performance counts upwards for field items and downwards
    // otherwise, where the smaller value is better.
    const auto better = [&](size_t a, size_t b) {
        if (points[a] != points[b])
            return points[a] > points[b];
        const double pa = work[a].performanceValue, pb = work[b].performanceValue;
        if (pa != pb)
            return field ? pa > pb : pa < pb;
        return field && compareByAttempts(attempts, work[a].athleteNumber, work[b].athleteNumber) > 0;
    };
    const auto byTablePoints = [&] { std::stable_sort(order.begin(), order.end(), better); };
    const std::vector<int> heatPlace = placesInHeat(work);
    tie.reset();

    switch (method) {
    case DrawMethod::Standard: {
        // All first places of the heats are dealt before any second place, so the heat winners get
        // the middle lanes.
        for (int p = 1; p <= counts.placesPerHeat; ++p)
            for (size_t r = 0; r < work.size(); ++r)
                if (heatPlace[r] == p) {
                    placeRow(r, true, true);
                    points[r] = -100; // taken
                }
        byTablePoints();
        const int untaken = int(std::count_if(points.begin(), points.end(), [](double p) { return p >= 0; }));
        // The cut is where qualifying really ends: at the next best count, the rows not yet taken
        // or the free slots, whichever is least. Without the limit on untaken rows, two taken rows
        // with equal performances could be reported as a tie.
        settleCut(order, std::min({counts.nextBest, untaken, cursor.free()}), better, attempts);
        for (int i = 0; i < counts.nextBest && i < int(order.size()); ++i) {
            if (points[order[size_t(i)]] < 0)
                break;
            placeRow(order[size_t(i)], false, true); // in on their table points, so they show them
        }
        break;
    }
    case DrawMethod::Results:
        byTablePoints();
        // Here the cut is the slot count itself, so rows beyond it simply do not qualify and are
        // not counted as left out.
        settleCut(order, cursor.free(), better, attempts);
        for (size_t i = 0; i < order.size() && !cursor.full(); ++i)
            placeRow(order[i], true, true);
        break;
    case DrawMethod::Placings: {
        const int roundHeats = m_session.heatCount;
        // Keeps the rows within their heat's quota. A row whose heat number lies outside the
        // round's heats is kept whatever its place, while a heat beyond the last quota box has
        // quota 0 and loses all its rows.
        std::erase_if(order, [&](size_t r) {
            const int heat = work[r].heat;
            if (heat < 1 || heat > roundHeats)
                return false;
            const int quota = heat <= kMaxHeats ? heatQuotas[size_t(heat - 1)] : 0;
            const int p = heatPlace[r];
            return p < 1 || p > quota;
        });
        // Winners of heats 1 to N come first, then the second places, so the better places get the
        // middle lanes. Table points play no part, and the slots carry none.
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            if (heatPlace[a] != heatPlace[b])
                return heatPlace[a] < heatPlace[b];
            return work[a].heat < work[b].heat;
        });
        for (size_t r : order)
            placeRow(r, true, false);
        break;
    }
    }
    // work refers to results itself, so the list may be read again only after the last row has
    // been placed.
    readPlacedRows();
    return leftOut;
}

void NextRound::settleCut(std::vector<size_t> &order, int through, const std::function<bool(size_t, size_t)> &better,
                          const AttemptMarks &attempts)
{
    const size_t n = size_t(std::max(0, through));
    const auto equal = [&](size_t a, size_t b) { return !better(a, b) && !better(b, a); };
    // No tie matters when nobody or everybody qualifies, or when the last one in is better than
    // the first one out.
    if (n == 0 || n >= order.size() || !equal(order[n - 1], order[n]))
        return;
    // Widens the tie to both sides of the cut. With 4 to go through and ranks 3, 4 and 5 equal,
    // first is 2, last is 4, and 2 of the 3 athletes go through.
    size_t first = n - 1, last = n;
    while (first > 0 && equal(order[first - 1], order[n - 1]))
        --first;
    while (last + 1 < order.size() && equal(order[last + 1], order[n - 1]))
        ++last;
    const auto chosen = [&](size_t r) {
        return std::find(tieChoice.begin(), tieChoice.end(), results[r].athleteNumber) != tieChoice.end();
    };
    const auto from = order.begin() + std::ptrdiff_t(first), to = order.begin() + std::ptrdiff_t(last + 1);
    const int places = int(n - first);
    // The choice counts only when it names exactly as many of the tied athletes as there are
    // places; otherwise the order stays and the tie is reported. Matching by athlete number keeps
    // the choice valid when results are read again.
    if (std::count_if(from, to, chosen) == places) {
        std::stable_partition(from, to, chosen);
        return;
    }
    tie = QualifyingTie{
        std::vector<size_t>(from, to), places, isFieldKind(cardItemType) && m_session.tiesGoByAttempts(), {}};
    for (size_t r : tie->athletes)
        tie->attempts.push_back(attempts.value(results[r].athleteNumber));
}

NextRound::ReplaceResult NextRound::replaceLaneZero(int resultIndex)
{
    if (resultIndex < 0 || resultIndex >= int(results.size()))
        return ReplaceResult::NoneSelected;
    const RoundResult &from = results[size_t(resultIndex)];
    for (const DrawSlot &slot : draw)
        if (!slot.empty() && slot.athleteNumber == from.athleteNumber)
            return ReplaceResult::AlreadyPlaced;
    for (DrawSlot &slot : draw) {
        // A slot without a lane counts as lane 0, so slots the draw left empty qualify. A slot
        // whose lane was set to 0 is overwritten even if it holds an athlete.
        if (slot.lane.value_or(0) >= 1)
            continue;
        // The slot keeps its heat and lane.
        slot = {from.athlete,          from.team,          from.event,      from.firstName,
                from.surname,          slot.heat,          slot.lane,       from.vest,
                from.performanceValue, from.athleteNumber, from.tablePoints};
        return ReplaceResult::Done;
    }
    return ReplaceResult::NoRoom;
}

void NextRound::sortDraw()
{
    // Slots without heat or lane sort as 0 and come first. Afterwards a slot's index no longer
    // follows from its heat and lane; the next draw builds the list anew.
    std::stable_sort(draw.begin(), draw.end(), [](const DrawSlot &a, const DrawSlot &b) {
        return std::pair(a.heat.value_or(0), a.lane.value_or(0)) < std::pair(b.heat.value_or(0), b.lane.value_or(0));
    });
}

bool NextRound::nextLevelHasResults() const
{
    const ItemListRow *next = nextRoundItem();
    if (!next)
        return false;
    const int level = next->UVlak;
    db::Recordset rs(
        m_session.data.meeting(),
        db::Query(relay() ? db::table::AtlD28 : db::table::AtlD37).whereEq(db::col::Tnom, m_session.currentEvent));
    // The same test as in saveNextRound: a non-zero performance or place marks a row as a captured
    // result, while rows stored by a draw hold 0 in both.
    for (; !rs.eof(); rs.moveNext())
        if (rs.integer(db::col::Uvlak) == level && (rs.number(db::col::Pres) != 0 || rs.number(db::col::Plek) != 0))
            return true;
    return false;
}

WriteResult NextRound::saveNextRound(bool replaceResults)
{
    const ItemListRow *next = nextRoundItem();
    if (!next)
        return {WriteResult::Status::NothingLoaded};
    const int level = next->UVlak;
    const bool relayItem = relay();
    db::Database &db = m_session.data.meeting();
    try {
        // Removing the old rows and adding the new ones succeed or fail together, so an error
        // halfway leaves the earlier entries in place.
        db::Transaction tx(db);
        db::Recordset rs(db,
                         db::Query(relayItem ? db::table::AtlD28 : db::table::AtlD37)
                             .whereEq(db::col::Tnom, m_session.currentEvent));
        for (; !rs.eof(); rs.moveNext()) {
            // The query selects the whole event, so rows of its other rounds must be passed over
            // here or they would be removed.
            if (rs.integer(db::col::Uvlak) != level)
                continue;
            if (!replaceResults && (rs.number(db::col::Pres) != 0 || rs.number(db::col::Plek) != 0))
                return {WriteResult::Status::Refused}; // the transaction rolls back
            rs.remove();
        }
        // A draw without athletes adds nothing, which leaves the next level without entries.
        for (const DrawSlot &slot : draw) {
            if (slot.empty())
                continue; // an empty slot is nobody's entry
            rs.addNew();
            rs.setValue(db::col::Nommer, slot.athleteNumber);
            rs.setValue(db::col::Tnom, m_session.currentEvent);
            for (const db::StoredName f : {db::col::Pres, db::col::Plek, db::col::Tpnt, db::col::Pnt})
                rs.setValue(f, 0);
            // Only the individual entries get a wind value; relay rows go to the other table
            // without one.
            if (!relayItem)
                rs.setValue(db::col::Wind, 0);
            rs.setValue(db::col::Been, slot.heat.value_or(0));
            rs.setValue(db::col::Baan, slot.lane.value_or(0));
            rs.setValue(db::col::Uvlak, level);
            rs.setValue(db::col::Rk, QString());
            rs.update();
        }
        tx.commit();
    } catch (const db::Error &e) {
        return {WriteResult::Status::Failed, e};
    }
    return {};
}

} // namespace dovrin::meeting
