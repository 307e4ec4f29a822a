#include "nextround.h"

#include "core/levels.h"
#include "core/numbers.h"
#include "db/recordset.h"
#include "meet/meetsettings.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace dovrin::meeting {

namespace {

/// The default places per heat that qualify for a round of `heats` heats.
int defaultPlacesPerHeat(int heats) { return heats == 2 ? 3 : heats == 3 ? 2 : 1; }

/// Slots are handed out from the middle lanes outwards, heat 1 to N for each lane.
class PlacingCursor {
public:
    PlacingCursor(int lanes, int heats) : m_lanes(lanes), m_heats(heats), m_lane(lanes / 2) {}
    bool full() const { return m_placed >= m_lanes * m_heats; }
    /// The heat and lane of the next slot; moves on.
    std::pair<int, int> next()
    {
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

/// Each row's place within its own heat. Heats captured together under "Almal" carry places
/// across all heats; qualifying by place counts in each heat's own order. Equal places stay equal,
/// and places that already count per heat stay as they are.
std::vector<double> placesInHeat(const WorkGrid &g)
{
    std::vector<double> places(size_t(g.rows()), 0);
    for (int r = 1; r < g.rows(); ++r) {
        const double place = g.number(r, lPlek);
        if (!(place > 0))
            continue;
        std::set<double> before;
        for (int o = 1; o < g.rows(); ++o) {
            const double other = g.number(o, lPlek);
            if (g.number(o, lLp) == g.number(r, lLp) && other > 0 && other < place)
                before.insert(other);
        }
        places[size_t(r)] = double(before.size() + 1);
    }
    return places;
}

} // namespace

int NextRound::box(const QString &text) { return int(std::lround(leadingNumber(text))); }

const ItemListRow *nextRoundOf(const std::vector<ItemListRow> &items, const ItemListRow &item)
{
    const int from = roundOrder(item.UVlak);
    if (from < 0)
        return nullptr;
    const ItemListRow *next = nullptr;
    for (const ItemListRow &i : items) {
        const int order = roundOrder(i.UVlak);
        if (i.Verw == item.Verw && order > from && (!next || order < roundOrder(next->UVlak)))
            next = &i;
    }
    return next;
}

QString roundName(int level, Language l)
{
    switch (level) {
    case LevelSemiFinal: return tr(l, u"S-Finaal", u"S-Final");
    case LevelQuarterFinal: return tr(l, u"K-Finaal", u"Q-Final");
    case LevelHeat: return tr(l, u"Uitdun", u"Heat");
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
    const ItemListRow *item = m_session.currentItem();
    const int order = item ? roundOrder(item->UVlak) : -1;
    return m_session.HeatCount > 1 && order >= 0 && order < roundOrder(LevelFinal);
}

void NextRound::PrepareForItem()
{
    flxLIn.clear();
    flxLUit.clear();
}

bool NextRound::relay() const
{
    const ItemListRow *item = m_session.currentItem();
    return item && (item->Tipe == 3 || item->Tipe == 4);
}

QString NextRound::mark(bool byPlace) const
{
    const bool english = m_session.language == Language::English;
    return byPlace ? (english ? u"Q"_qs : u"K"_qs) : (english ? u"q"_qs : u"k"_qs);
}

void NextRound::readResults()
{
    flxLIn.clear();
    using T = EntrantText;
    static constexpr EntrantText from[kRoundResultCols] = {T::Athlete, T::Team, T::Performance, T::Place, T::ItemNumber,
                                                           T::FirstName, T::Surname, T::Heat, T::VestNumber, T::Value,
                                                           T::Lane, T::Number, T::TablePoints};
    for (const Entrant &e : m_session.entrants) {
        if (!(e.place.value_or(0) > 0))
            continue;
        QStringList cells;
        for (int c = 0; c < kRoundResultCols; ++c)
            cells << m_session.entrantText(e, from[c]);
        flxLIn.addRow(cells);
    }
}

void NextRound::ReadRoundResults()
{
    readResults();
    ChooseCardType();
    const int heats = m_session.HeatCount;
    quotaBoxesShown = std::clamp(heats, 0, kMaxHeats);
    const int k = defaultPlacesPerHeat(heats);
    txtLopies[0] = QString::number(ItemLaneCount);
    txtLopies[1] = u"1"_qs;
    txtLopies[2] = QString::number(k);
    txtLopies[3] = QString::number(ItemLaneCount - heats * k);
    for (QString &q : txtLLp)
        q.clear();
    if (heats > 0) {
        const int q = ItemLaneCount / heats;
        for (int h = 0; h < quotaBoxesShown; ++h)
            txtLLp[size_t(h)] = QString::number(q);
        if (const int rest = ItemLaneCount - heats * q; rest != 0)
            txtLLp[0] = QString::number(q + rest);
    }
}

QString NextRound::laneCountField(int itemType, double d)
{
    const auto byDistance = [d](const char16_t *to100, const char16_t *to200, const char16_t *to300, const char16_t *rest) {
        return QString::fromUtf16(d <= 100 ? to100 : d <= 200 ? to200 : d <= 300 ? to300 : rest);
    };
    switch (itemType) {
    case 1: return byDistance(u"B100", u"B200", u"B300", u"B400");
    case 2: case 6: case 9: return u"Bmid"_qs;
    case 3: case 4: return u"B400"_qs;
    case 5: return byDistance(u"H110", u"H200", u"H300", u"H400");
    case 7: case 8: return u"Veld"_qs;
    default: return {};
    }
}

void NextRound::ChooseCardType()
{
    ItemLaneCount = 0;
    const ItemListRow *item = m_session.currentItem();
    const ItemDefinition *def = m_session.currentDefinition();
    CardItemType = item ? item->Tipe : 0;
    if (CardItemType < 1 || CardItemType > 9) {
        ItemLaneCount = 100;
        return;
    }
    const QString field =
        laneCountField(CardItemType, def ? leadingNumber(itemName(*def, Language::Afrikaans)) : 0);
    db::Recordset rs(m_session.data.meeting(), "AtlD95");
    if (rs.eof())
        return;
    const QVariant v = meet::laneCountsFields(meet::LoadLaneCounts(rs)).value(field);
    ItemLaneCount = int(std::lround(v.toDouble()));
}

void NextRound::UpdateNextRoundCounts(int index)
{
    if (index != 0 && index != 1)
        return;
    const int heats = m_session.HeatCount;
    ItemLaneCount = box(txtLopies[0]);
    const int k = defaultPlacesPerHeat(heats);
    txtLopies[2] = QString::number(k);
    const int total = box(txtLopies[1]) * ItemLaneCount;
    txtLopies[3] = QString::number(total - heats * k);
    if (heats <= 0)
        return;
    const int q = total / heats;
    for (int h = 0; h < std::min(heats, kMaxHeats); ++h)
        txtLLp[size_t(h)] = QString::number(q);
    if (const int rest = total - heats * q; rest != 0)
        txtLLp[0] = QString::number(q + rest);
}

void NextRound::place(const WorkGrid &from, int row, int slot, int heat, int lane, const QString &qualifierMark,
                      bool withTable)
{
    const auto c = [&](int col) { return from.text(row, col); };
    const QStringList cells{c(lAtleet), c(lSpan), c(lVerw), c(lNaam), c(lVan), QString::number(heat), c(lBnom),
                            c(lVolWrde), QString::number(lane), c(lAverw), withTable ? c(lTabel) : QString()};
    for (int col = 0; col < kDrawCols; ++col)
        flxLUit.setText(slot, col, cells[col]);
    QualifierMarks.push_back({qualifierMark, c(lAtleet)});
}

int NextRound::QualifyAndDraw()
{
    if (flxLIn.dataRows() == 0)
        return 0;
    const int lanes = std::max(0, box(txtLopies[0]));
    const int heats = std::max(0, box(txtLopies[1]));
    NextHeatCount = heats;
    flxLUit.clear();
    for (int i = 0; i < lanes * heats; ++i)
        flxLUit.addRow(QStringList(kDrawCols, QString()));
    QualifierMarks.clear();

    const WorkGrid work = flxLIn;
    PlacingCursor cursor(lanes, heats);
    int leftOut = 0;
    const auto placeRow = [&](int r, bool byPlace, bool withTable) {
        if (cursor.full()) {
            ++leftOut; // never past the last slot: the athlete stays in the results grid
            return;
        }
        const auto [heat, lane] = cursor.next();
        place(work, r, lane + lanes * (heat - 1), heat, lane, mark(byPlace), withTable);
    };
    std::vector<int> order(size_t(work.dataRows()));
    std::iota(order.begin(), order.end(), 1);
    const auto byTablePoints = [&](std::vector<double> &key) {
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key[size_t(a)] > key[size_t(b)]; });
    };
    std::vector<double> points(size_t(work.rows()));
    for (int r = 1; r < work.rows(); ++r)
        points[size_t(r)] = work.number(r, lTabel);
    const std::vector<double> heatPlace = placesInHeat(work);

    switch (method) {
    case DrawMethod::Standard: {
        const int k = box(txtLopies[2]);
        const int best = box(txtLopies[3]);
        for (int p = 1; p <= k; ++p)
            for (int r = 1; r < work.rows(); ++r)
                if (heatPlace[size_t(r)] == p) {
                    placeRow(r, true, true);
                    points[size_t(r)] = -100; // taken
                }
        byTablePoints(points);
        for (int i = 0; i < best && i < int(order.size()); ++i) {
            if (points[size_t(order[size_t(i)])] < 0)
                break;
            placeRow(order[size_t(i)], false, true); // in on their table points, so they show them
        }
        break;
    }
    case DrawMethod::Results:
        byTablePoints(points);
        for (int i = 0; i < int(order.size()) && !cursor.full(); ++i)
            placeRow(order[size_t(i)], true, true);
        break;
    case DrawMethod::Placings: {
        const int roundHeats = m_session.HeatCount;
        std::erase_if(order, [&](int r) {
            const int heat = box(work.text(r, lLp));
            if (heat < 1 || heat > roundHeats)
                return false;
            const int quota = heat <= kMaxHeats ? box(txtLLp[size_t(heat - 1)]) : 0;
            const double p = heatPlace[size_t(r)];
            return p < 1 || p > quota;
        });
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const double pa = heatPlace[size_t(a)], pb = heatPlace[size_t(b)];
            if (pa != pb)
                return pa < pb;
            return work.number(a, lLp) < work.number(b, lLp);
        });
        for (int r : order)
            placeRow(r, true, false);
        break;
    }
    }
    readResults();
    return leftOut;
}

NextRound::ReplaceResult NextRound::ReplaceLaneZero(int r)
{
    if (r < 1 || r >= flxLIn.rows())
        return ReplaceResult::NoneSelected;
    const double athlete = flxLIn.number(r, lAverw);
    for (int t = 1; t < flxLUit.rows(); ++t)
        if (!flxLUit.text(t, dAverw).trimmed().isEmpty() && flxLUit.number(t, dAverw) == athlete)
            return ReplaceResult::AlreadyPlaced;
    for (int t = 1; t < flxLUit.rows(); ++t) {
        if (flxLUit.number(t, dBn) >= 1)
            continue;
        const auto c = [&](int col) { return flxLIn.text(r, col); };
        flxLUit.setText(t, dAtleet, c(lAtleet));
        flxLUit.setText(t, dSpan, c(lSpan));
        flxLUit.setText(t, dVerw, c(lVerw));
        flxLUit.setText(t, dNaam, c(lNaam));
        flxLUit.setText(t, dVan, c(lVan));
        flxLUit.setText(t, dBnom, c(lBnom));
        flxLUit.setText(t, dVolWrde, c(lVolWrde));
        flxLUit.setText(t, dAverw, c(lAverw));
        flxLUit.setText(t, dTabel, c(lTabel));
        return ReplaceResult::Done;
    }
    return ReplaceResult::NoRoom;
}

void NextRound::SortDrawGrid() { flxLUit.sort({{dLopie}, {dBn}}); }

bool NextRound::NextLevelHasResults() const
{
    const ItemListRow *next = nextRoundItem();
    if (!next)
        return false;
    const int level = next->UVlak;
    db::Recordset rs(m_session.data.meeting(),
                     db::Query(relay() ? "AtlD28" : "AtlD37").whereEq(u"Tnom"_qs, m_session.CurrentItemRef));
    for (; !rs.eof(); rs.moveNext())
        if (rs.integer(u"Uvlak"_qs) == level && (rs.number(u"Pres"_qs) != 0 || rs.number(u"Plek"_qs) != 0))
            return true;
    return false;
}

WriteResult NextRound::SaveNextRound(bool replaceResults)
{
    const ItemListRow *next = nextRoundItem();
    if (!next)
        return {WriteResult::Status::NothingLoaded};
    const int level = next->UVlak;
    const bool relayItem = relay();
    db::Database &db = m_session.data.meeting();
    try {
        db::Transaction tx(db);
        db::Recordset rs(db, db::Query(relayItem ? "AtlD28" : "AtlD37").whereEq(u"Tnom"_qs, m_session.CurrentItemRef));
        for (; !rs.eof(); rs.moveNext()) {
            if (rs.integer(u"Uvlak"_qs) != level)
                continue;
            if (!replaceResults && (rs.number(u"Pres"_qs) != 0 || rs.number(u"Plek"_qs) != 0))
                return {WriteResult::Status::Refused}; // the transaction rolls back
            rs.remove();
        }
        for (int r = 1; r < flxLUit.rows(); ++r) {
            const long long nommer = std::llround(flxLUit.number(r, dAverw));
            if (nommer <= 0)
                continue; // an empty slot is nobody's entry
            rs.addNew();
            rs.setValue(u"Nommer"_qs, nommer);
            rs.setValue(u"Tnom"_qs, m_session.CurrentItemRef);
            for (const char16_t *f : {u"Pres", u"Plek", u"Tpnt", u"Pnt"})
                rs.setValue(QString::fromUtf16(f), 0);
            if (!relayItem)
                rs.setValue(u"Wind"_qs, 0);
            rs.setValue(u"Been"_qs, std::llround(flxLUit.number(r, dLopie)));
            rs.setValue(u"Baan"_qs, std::llround(flxLUit.number(r, dBn)));
            rs.setValue(u"Uvlak"_qs, level);
            rs.setValue(u"Rk"_qs, QString());
            rs.update();
        }
        tx.commit();
    } catch (const db::Error &e) {
        return {WriteResult::Status::Failed, e};
    }
    return {};
}

} // namespace dovrin::meeting
