#include "entries/domain/draw.h"

#include "common/core/ages.h"
#include "common/core/eventkinds.h"
#include "common/core/numbers.h"
#include "common/db/recordset.h"
#include "common/db/rowreader.h"
#include "common/db/schema/names.h"
#include "common/db/writes.h"
#include "entries/domain/athletes.h"
#include "entries/domain/entryrows.h"
#include "entries/domain/eventtext.h"

#include <QHash>
#include <QSet>

#include "common/core/athlete.h"
#include "common/core/levels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <tuple>
#include <unordered_map>

namespace dovrin::entries {

std::vector<DrawProgrammeItem> loadDrawItems(const MeetData &data, Language l)
{
    std::vector<DrawProgrammeItem> items;
    if (!data.hasMeeting())
        return items;
    QHash<int, size_t> firstDefinition;
    const auto &defs = data.definitions();
    for (size_t i = defs.size(); i-- > 0;)
        firstDefinition.insert(defs[i].Nommer, i);
    db::Recordset rs(data.meeting(), db::Query(db::table::AtlD40).orderedBy(db::col::Nommer).orderedBy(db::col::Sub));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const ProgrammeRow row = meet::readProgrammeRow(rs);
        DrawProgrammeItem item;
        item.number = QString::number(row.Nommer) + row.Sub.trimmed();
        item.time = row.Tyd.left(5);
        item.level = levelOf(row.UFvlak);
        item.event = row.TabVerw;
        item.punt = rs.text(db::col::Punt);
        item.day = rs.isNull(db::col::Draws) ? 1 : int(rs.integer(db::col::Draws));
        item.roundCode = itemListRoundCode(item.level, l);
        const auto it = firstDefinition.constFind(row.TabVerw);
        if (it != firstDefinition.constEnd()) {
            const EventDefinition &def = defs[*it];
            item.kind = def.kind();
            item.gender = def.SM;
            item.age = def.Oud;
            item.genderAge = itemListGenderAge(def.SM, def.Oud, l);
            if (const EventType *type = data.typeOf(def)) {
                const QString name = l == Language::Afrikaans ? type->Ita : type->Ite;
                item.text = (name.trimmed() + u' ' + def.Nota.trimmed()).trimmed();
                item.shortName = (l == Language::Afrikaans ? type->Bska : type->Bske).trimmed();
            }
        }
        items.push_back(item);
    }
    return items;
}

QString drawRoundCode(Level level, Language l)
{
    const bool af = l == Language::Afrikaans;
    // The draw's codes read as the officials' cards do: the quarter-final "Udn", the heat "R4", and the
    // multi-events by their event count (5, 7, 8, 10), not as the level list numbers them.
    switch (level) {
    case Level::Final: return u"Fin"_qs;
    case Level::FinalOnTime: return u"TP"_qs;
    case Level::SemiFinal: return u"SF"_qs;
    case Level::QuarterFinal: return af ? u"Udn"_qs : u"Ht"_qs;
    case Level::Heat: return u"R4"_qs;
    case Level::B: return af ? u"5K"_qs : u"Pen"_qs;
    case Level::Pentathlon: return af ? u"7K"_qs : u"Hep"_qs;
    case Level::Heptathlon: return af ? u"8K"_qs : u"Oct"_qs;
    case Level::Decathlon: return af ? u"10K"_qs : u"Dec"_qs;
    default: return {};
    }
}

QString itemListGenderAge(const QString &gender, int age, Language l)
{
    const bool male = gender == u"S"_qs;
    if (age == kOpenAgeCode)
        return male ? tr(l, u"Mans", u"Men") : tr(l, u"Vroue", u"Women");
    const QString code =
        age < kSeniorAge ? (male ? tr(l, u"S-", u"B-") : tr(l, u"D-", u"G-")) : (male ? u"M-"_qs : tr(l, u"V-", u"W-"));
    return code + u' ' + QString::number(age);
}

QString itemListRoundCode(Level level, Language l)
{
    // The English item list names the levels the draw reads as multi-events by their number.
    if (l == Language::English
        && (level == Level::B || level == Level::Pentathlon || level == Level::Heptathlon || level == Level::Decathlon))
        return QString::number(storedLevel(level)) + u'M';
    return drawRoundCode(level, l);
}

meet::LaneCounts readLaneCounts(db::Database &meeting)
{
    db::Recordset rs(meeting, db::Query(db::table::AtlD95));
    if (rs.eof())
        return {};
    return meet::loadLaneCounts(rs);
}

std::vector<int> loadTeamOrder(db::Database &meeting)
{
    std::vector<int> order;
    db::Recordset rs(meeting, db::Query(db::table::AtlD20).orderedBy(db::col::Naam));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        order.push_back(int(rs.integer(db::col::Nommer)));
    return order;
}

namespace {

// The draw reads a row's numbers as the engine hands them out: a text by its leading number, the
// athlete number and level cut to whole numbers.
long long drawnNumber(const EntryRow &row) { return static_cast<long long>(row.Nommer.value()); }
Level drawnLevel(const EntryRow &row) { return levelOf(int(row.Uvlak.value())); }

/// What an entrant takes from its entry row: the draw, the best performance, whether it holds a result.
void takeRow(DrawEntrant &e, const EntryRow &row, Language l)
{
    e.heat = int(std::lround(row.Been.value()));
    e.lane = int(std::lround(row.Baan.value()));
    e.level = drawnLevel(row);
    e.rowId = row.rowId;
    e.roundCode = drawRoundCode(e.level, l);
    e.pb1 = row.PB1;
    e.pb2 = row.PB2.value();
    e.nommer = drawnNumber(row);
    e.hasResult = row.Pres.value() > 0 || row.Plek.value() > 0;
}

} // namespace

const QStringList &drawnTeamFields()
{
    static const QStringList fields{db::col::Nommer, db::col::Naam, db::col::Afkort};
    return fields;
}

const QStringList &drawnAthleteFields()
{
    static const QStringList fields{db::col::SpanNo, db::col::Nommer, db::col::Naam, db::col::Van, db::col::Bnom};
    return fields;
}

EntrantNames loadEntrantNames(db::Database &meeting)
{
    EntrantNames names;
    {
        enum { Nommer, Naam, Afkort };
        // In name order, as the team list reads them: of two teams with one number the first named wins.
        db::RowReader rows(meeting, db::Query(db::table::AtlD20).orderedBy(db::col::Naam), drawnTeamFields());
        while (rows.next()) {
            const int number = int(rows.integer(Nommer));
            if (!names.teams.contains(number))
                names.teams.insert(number, {rows.text(Naam), rows.text(Afkort)});
        }
    }
    enum { SpanNo, Nommer, Naam, Van, Bnom };
    db::RowReader rows(meeting, db::Query(db::table::AtlD30), drawnAthleteFields());
    while (rows.next()) {
        const QPair<int, int> key(wholeNumberOf(db::StoredNumber::of(rows, SpanNo)),
                                  wholeNumberOf(db::StoredNumber::of(rows, Nommer)));
        if (!names.athletes.contains(key))
            names.athletes.insert(key, {rows.text(Naam), rows.text(Van), rows.text(Bnom)});
    }
    return names;
}

std::vector<DrawEntrant> loadItemEntrants(db::Database &meeting, int event, EventKind kind, Level level, bool allLevels,
                                          Language l)
{
    return loadItemEntrants(meeting, loadEntrantNames(meeting), event, kind, level, allLevels, l);
}

const QStringList &drawnEntryFields()
{
    static const QStringList fields{db::col::Nommer, db::col::Uvlak, db::col::Been, db::col::Baan,
                                    db::col::Pres,   db::col::Plek,  db::col::PB1,  db::col::PB2};
    return fields;
}

namespace {

// The fields of an entry row the draw reads, in the order of drawnEntryFields().
enum DrawnField { Nommer, Uvlak, Been, Baan, Pres, Plek, PB1, PB2 };

/// An entry row of the event as the file holds it: where it stands, and the stored values a write
/// checks it still replaces.
struct StoredRow {
    EntrySlot slot;
    bool hasResult = false;
    std::array<QVariant, 3> values; ///< Been, Baan, Uvlak
};

/// A numeric cell of an entry row as the draw reads it, as the engine gives it as a whole number and as
/// a real, and its kind: one look at the cell for all three.
struct DrawnCell {
    db::RowReader::Kind kind = db::RowReader::Kind::Null;
    db::StoredNumber number;
    long long whole = 0;
    double real = 0;

    /// The cell as stored, as RowReader::value gives it.
    QVariant value(const db::RowReader &rows, int field) const
    {
        switch (kind) {
        case db::RowReader::Kind::Integer: return QVariant(qlonglong(whole));
        case db::RowReader::Kind::Real: return QVariant(real);
        default: return rows.value(field);
        }
    }
};

DrawnCell drawnCell(const db::RowReader &rows, int field)
{
    const db::RowReader::Number n = rows.number(field);
    DrawnCell c;
    c.kind = n.kind;
    switch (c.kind) {
    case db::RowReader::Kind::Null: break;
    case db::RowReader::Kind::Integer:
    case db::RowReader::Kind::Real:
        c.whole = n.whole;
        c.real = n.real;
        c.number = db::StoredNumber(c.real);
        break;
    default:
        c.number = db::StoredNumber::of(rows, field);
        c.whole = rows.integer(field);
        c.real = rows.real(field);
    }
    return c;
}

/// Puts the entrants in the order of `keys` (one a entrant, each with the entrant's place), sorted
/// stably by them: the small keys are sorted, and each entrant is moved once.
template <class Key> void orderByKeys(std::vector<DrawEntrant> &entrants, std::vector<Key> &keys)
{
    std::stable_sort(keys.begin(), keys.end());
    std::vector<DrawEntrant> ordered;
    ordered.reserve(entrants.size());
    for (const Key &k : keys)
        ordered.push_back(std::move(entrants[k.at]));
    entrants.swap(ordered);
}

/// Where an entrant read in stored order goes in draw order: by its place (as sortDrawOrder orders),
/// then as the engine orders the rows by athlete number and round (blank first, then by number), then
/// by rowid.
struct ReadKey {
    Level level;
    int heat, lane;
    std::pair<bool, long long> nommer, round; // set, value
    long long rowId;
    size_t at;
    bool operator<(const ReadKey &o) const
    {
        if (level != o.level)
            return level > o.level;
        return std::tie(heat, lane, nommer, round, rowId) < std::tie(o.heat, o.lane, o.nommer, o.round, o.rowId);
    }
};

/// Reads the entry rows of the event into `entrants` (and `stored`), as readItemEntrants describes:
/// `inEngineOrder` in the order of athlete and round the engine sorts them in; otherwise in stored
/// order, each entrant's ReadKey in `keys`, and false as soon as an entrant's athlete number or round
/// is neither blank nor a whole number, which only the engine's order ranks.
bool readEntrantRows(db::Database &meeting, const EntrantNames &names, int event, EventKind kind, Level level,
                     bool allLevels, Language l, std::vector<StoredRow> *stored, bool inEngineOrder,
                     std::vector<DrawEntrant> &entrants, std::vector<ReadKey> &keys)
{
    const auto &teams = names.teams;
    const EntryTable table = entryTableForKind(kind);
    db::Query query = db::Query(tableName(table)).whereEq(db::col::Tnom, event);
    if (inEngineOrder)
        query.orderedBy(db::col::Nommer).orderedBy(db::col::Uvlak);
    // In stored order the engine walks the event's index, with no sort of its own.
    db::RowReader rows(meeting, query, drawnEntryFields());
    // What the draw takes of the row, and the row as the store finds it: each cell looked at once.
    DrawnCell cells[PB2 + 1];
    const auto readRow = [&] {
        for (int f : {Nommer, Uvlak, Been, Baan, Pres, Plek, PB2})
            cells[f] = drawnCell(rows, f);
        EntryRow row;
        row.rowId = rows.rowId();
        row.Nommer = cells[Nommer].number;
        row.Uvlak = cells[Uvlak].number;
        row.Been = cells[Been].number;
        row.Baan = cells[Baan].number;
        row.Pres = cells[Pres].number;
        row.Plek = cells[Plek].number;
        row.PB1 = rows.text(PB1);
        row.PB2 = cells[PB2].number;
        if (stored)
            // Made in place: no row or value is copied or moved.
            stored->emplace_back(EntrySlot{row.rowId, cells[Nommer].whole, levelOf(int(cells[Uvlak].whole)),
                                           int(std::lround(cells[Been].real)), int(std::lround(cells[Baan].real))},
                                 cells[Pres].real > 0 || cells[Plek].real > 0,
                                 std::array<QVariant, 3>{cells[Been].value(rows, Been), cells[Baan].value(rows, Baan),
                                                         cells[Uvlak].value(rows, Uvlak)});
        return row;
    };
    using Kind = db::RowReader::Kind;
    const auto keyed = [](const DrawnCell &c) { return c.kind == Kind::Null || c.kind == Kind::Integer; };
    // The entrant just made, keyed for draw order; false when its row cannot be keyed.
    const auto key = [&](const DrawEntrant &e) {
        if (inEngineOrder)
            return true;
        if (!keyed(cells[Nommer]) || !keyed(cells[Uvlak]))
            return false;
        const auto held = [](const DrawnCell &c) { return std::pair(c.kind != Kind::Null, c.whole); };
        keys.push_back({e.level, e.heat, e.lane, held(cells[Nommer]), held(cells[Uvlak]), e.rowId, keys.size()});
        return true;
    };
    if (table == EntryTable::Athletes) {
        const auto &athletes = names.athletes;
        while (rows.next()) {
            const EntryRow row = readRow();
            if (!allLevels && drawnLevel(row) != level)
                continue;
            const long long number = drawnNumber(row);
            const int team = teamOfAthlete(number);
            const int running = runningOfAthlete(number);
            const auto athlete = athletes.constFind({team, running});
            const auto teamRow = teams.constFind(team);
            if (athlete == athletes.constEnd() || teamRow == teams.constEnd())
                continue;
            DrawEntrant &e = entrants.emplace_back();
            takeRow(e, row, l);
            e.name = athlete->Naam;
            e.surname = athlete->Van;
            e.vest = athlete->Bnom;
            e.team = teamRow->Afkort;
            e.teamNumber = team;
            if (!key(e))
                return false;
        }
    } else {
        while (rows.next()) {
            const EntryRow row = readRow();
            if (!allLevels && drawnLevel(row) != level)
                continue;
            const auto teamRow = teams.constFind(int(drawnNumber(row)));
            if (teamRow == teams.constEnd())
                continue;
            DrawEntrant &e = entrants.emplace_back();
            takeRow(e, row, l);
            e.name = teamRow->Naam;
            e.surname = u" "_qs;
            e.vest = u" "_qs;
            e.team = teamRow->Afkort;
            e.teamNumber = int(drawnNumber(row));
            if (!key(e))
                return false;
        }
    }
    return true;
}

/// The entrants of an item as loadItemEntrants gives them, and, when `stored` is given, every entry
/// row of the event in it: one read serves the draw and its store.
std::vector<DrawEntrant> readItemEntrants(db::Database &meeting, const EntrantNames &names, int event, EventKind kind,
                                          Level level, bool allLevels, Language l, std::vector<StoredRow> *stored)
{
    std::vector<DrawEntrant> entrants;
    std::vector<ReadKey> keys;
    // A batch keeps the rows' scratch from item to item: an item takes about as many as the last.
    if (stored) {
        entrants.reserve(stored->capacity());
        keys.reserve(stored->capacity());
    }
    // Athlete numbers and rounds are whole numbers nearly always: their order is sorted out here.
    if (readEntrantRows(meeting, names, event, kind, level, allLevels, l, stored, false, entrants, keys)) {
        if (!std::is_sorted(keys.begin(), keys.end()))
            orderByKeys(entrants, keys);
        return entrants;
    }
    entrants.clear();
    if (stored)
        stored->clear();
    readEntrantRows(meeting, names, event, kind, level, allLevels, l, stored, true, entrants, keys);
    sortDrawOrder(entrants);
    return entrants;
}

} // namespace

std::vector<DrawEntrant> loadItemEntrants(db::Database &meeting, const EntrantNames &names, int event, EventKind kind,
                                          Level level, bool allLevels, Language l)
{
    return readItemEntrants(meeting, names, event, kind, level, allLevels, l, nullptr);
}

namespace {

/// Sprints and relays in seconds start a short heat in the middle lanes; other kinds start in lane 1.
bool centresInLanes(EventKind kind) { return kind == EventKind::Sprint || kind == EventKind::RelaySeconds; }

} // namespace

DrawPlan drawNumbers(int entrants, int lanes, EventKind kind)
{
    DrawPlan plan;
    if (lanes <= 0 || entrants <= 0)
        return plan;
    DrawNumbers &n = plan.numbers;
    n.N = entrants;
    n.L = lanes;
    n.H = heatCount(entrants, lanes);
    n.Q = double(n.N) / n.H;
    n.P = int(std::ceil(n.Q - 1e-9));
    n.S = 1;
    if (centresInLanes(kind))
        n.S = std::max(1, 1 + int(std::floor((n.L - n.Q) / 2)));
    plan.ok = true;
    return plan;
}

RandomSource systemRandom()
{
    auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
    return [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
}

void sortDrawOrder(std::vector<DrawEntrant> &entrants)
{
    struct Key {
        Level level;
        int heat, lane; // the level last drawn first
        size_t at;
        bool operator<(const Key &o) const
        {
            if (level != o.level)
                return level > o.level;
            if (heat != o.heat)
                return heat < o.heat;
            return lane < o.lane;
        }
    };
    std::vector<Key> keys;
    keys.reserve(entrants.size());
    for (size_t i = 0; i < entrants.size(); ++i)
        keys.push_back({entrants[i].level, entrants[i].heat, entrants[i].lane, i});
    if (!std::is_sorted(keys.begin(), keys.end()))
        orderByKeys(entrants, keys);
}

namespace {

/// The heats and lanes of rows the draw keeps (they hold results): no one else is drawn into them,
/// and each takes one of its heat's places.
class KeptSlots {
public:
    void add(int heat, int lane)
    {
        if (heat <= 0)
            return;
        m_slots.insert({heat, lane});
        ++m_perHeat[heat];
    }
    bool holds(int heat, int lane) const { return m_slots.count({heat, lane}) > 0; }
    int inHeat(int heat) const
    {
        const auto it = m_perHeat.find(heat);
        return it == m_perHeat.end() ? 0 : it->second;
    }

private:
    std::set<std::pair<int, int>> m_slots;
    std::map<int, int> m_perHeat;
};

/// Fills places heat by heat: P places in each heat, lanes from S (from 1 when `resetToOne`), passing
/// over the kept slots.
class Placer {
public:
    Placer(const DrawNumbers &n, bool resetToOne, const KeptSlots &kept)
        : m_n(n), m_lane(n.S), m_resetToOne(resetToOne), m_kept(kept)
    { }
    void place(DrawEntrant &e)
    {
        while (m_place > m_n.P - m_kept.inHeat(m_heat)) {
            m_place = 1;
            m_lane = m_resetToOne ? 1 : m_n.S;
            ++m_heat;
        }
        while (m_kept.holds(m_heat, m_lane))
            ++m_lane;
        e.heat = m_heat;
        e.lane = m_lane;
        ++m_place;
        ++m_lane;
    }

private:
    DrawNumbers m_n;
    int m_heat = 1, m_place = 1, m_lane = 1;
    bool m_resetToOne;
    const KeptSlots &m_kept;
};

/// The entrants not placed yet, in list order: a pick takes each with equal chance and always ends.
class Unplaced {
public:
    explicit Unplaced(const std::vector<DrawEntrant> &entrants)
    {
        for (int i = 0; i < int(entrants.size()); ++i)
            if (entrants[size_t(i)].heat == 0)
                m_open.push_back(i);
    }
    /// The entrant picked, no longer open; -1 when none is left.
    int pick(const RandomSource &random)
    {
        if (m_open.empty())
            return -1;
        const double u = std::clamp(random(), 0.0, 1.0);
        const size_t k = std::min(m_open.size() - 1, size_t(u * double(m_open.size())));
        const int picked = m_open[k];
        m_open.erase(m_open.begin() + std::ptrdiff_t(k));
        return picked;
    }

private:
    std::vector<int> m_open;
};

void placeRestAtRandom(std::vector<DrawEntrant> &entrants, Placer &placer, const RandomSource &random)
{
    Unplaced open(entrants);
    for (int x = open.pick(random); x >= 0; x = open.pick(random))
        placer.place(entrants[size_t(x)]);
}

void drawTeamRotation(std::vector<DrawEntrant> &entrants, const DrawRequest &r, const DrawNumbers &n,
                      const KeptSlots &kept, const RandomSource &random)
{
    // The highest team number first, stably.
    struct Key {
        int team;
        size_t at;
        bool operator<(const Key &o) const { return team > o.team; }
    };
    std::vector<Key> keys;
    keys.reserve(entrants.size());
    for (size_t i = 0; i < entrants.size(); ++i)
        keys.push_back({entrants[i].teamNumber, i});
    orderByKeys(entrants, keys);
    const int teams = int(r.teamOrder.size());
    // The rows of each team's entrants not placed yet, in list order, and the positions the team
    // holds in the team order: each turn asks them, and a pick takes its row without searching the list.
    struct Open {
        std::vector<int> rows;
        std::vector<int> positions;
    };
    std::unordered_map<int, Open> open;
    for (int row = 0; row < int(entrants.size()); ++row)
        if (entrants[size_t(row)].heat == 0)
            open[entrants[size_t(row)].teamNumber].rows.push_back(row);
    // The positions (1 to teams) whose team has open entrants, in a ring: a team whose entrants are all
    // placed leaves it, so that a turn never walks past it again.
    std::vector<Open *> teamAt(size_t(teams) + 1, nullptr);
    std::vector<int> after(size_t(teams) + 1, 0), before(size_t(teams) + 1, 0);
    int listedOpen = 0, first = 0, last = 0;
    for (int position = 1; position <= teams; ++position) {
        const auto it = open.find(r.teamOrder[size_t(position - 1)]);
        if (it == open.end())
            continue;
        Open &team = it->second;
        if (team.positions.empty())
            listedOpen += int(team.rows.size());
        team.positions.push_back(position);
        teamAt[size_t(position)] = &team;
        if (last > 0)
            after[size_t(last)] = position, before[size_t(position)] = last;
        else
            first = position;
        last = position;
    }
    Placer placer(n, false, kept);
    if (listedOpen > 0) {
        after[size_t(last)] = first, before[size_t(first)] = last;
        const auto isOpen = [&](int position) { return teamAt[size_t(position)] != nullptr; };
        // The position after `position` in the ring; one that has left it leads on to the ones after.
        const auto next = [&](int position) {
            int t = after[size_t(position)];
            while (!isOpen(t))
                t = after[size_t(t)];
            return t;
        };
        int t = r.itemRow % (teams + 1);
        while (t <= teams && !isOpen(t))
            ++t;
        if (t > teams)
            t = first;
        int from = 0;
        for (;;) {
            // The team's first open entrant from the row after the last pick onwards, round to the start.
            Open &team = *teamAt[size_t(t)];
            auto at = std::lower_bound(team.rows.begin(), team.rows.end(), from);
            if (at == team.rows.end())
                at = team.rows.begin();
            const int found = *at;
            team.rows.erase(at);
            placer.place(entrants[size_t(found)]);
            from = found + 1;
            if (--listedOpen == 0)
                break;
            const int turn = t;
            if (team.rows.empty())
                for (int position : team.positions) {
                    teamAt[size_t(position)] = nullptr;
                    after[size_t(before[size_t(position)])] = after[size_t(position)];
                    before[size_t(after[size_t(position)])] = before[size_t(position)];
                }
            t = next(turn);
        }
    }
    // Entrants of teams missing from the team list take the places left, at random.
    placeRestAtRandom(entrants, placer, random);
}

void drawBestPerformance(std::vector<DrawEntrant> &entrants, const DrawRequest &r, const DrawNumbers &n,
                         const KeptSlots &kept, const RandomSource &random)
{
    const bool higherIsBetter = isFieldKind(r.kind);
    // Each best-performance text is read once, not at every comparison.
    struct Key {
        bool hasBest;
        double best; // pb2, negated where higher is better
        size_t at;
        bool operator<(const Key &o) const { return hasBest != o.hasBest ? hasBest : best < o.best; }
    };
    std::vector<Key> keys;
    keys.reserve(entrants.size());
    // Entrants without a best performance mostly hold one text ("0" or blank): a text like the one
    // before it reads as that one did.
    const QString *lastText = nullptr;
    bool lastHasBest = false;
    for (size_t i = 0; i < entrants.size(); ++i) {
        const QString &pb1 = entrants[i].pb1;
        if (!lastText || pb1 != *lastText)
            lastHasBest = leadingNumber(pb1) > 0;
        lastText = &pb1;
        keys.push_back({lastHasBest, higherIsBetter ? -entrants[i].pb2 : entrants[i].pb2, i});
    }
    orderByKeys(entrants, keys);
    std::vector<bool> hasBestAt(entrants.size());
    for (size_t i = 0; i < keys.size(); ++i)
        hasBestAt[i] = keys[i].hasBest;
    auto hasBest = [&](size_t i) { return bool(hasBestAt[i]); };
    // Heat h holds P entrants, the last one the rest; the best are dealt over the heats in a
    // serpentine (1..H, H..1) so that every heat gets its share of them.
    std::vector<int> capacity(size_t(n.H), n.P);
    capacity.back() = n.N - (n.H - 1) * n.P;
    for (int h = 0; h < n.H; ++h)
        capacity[size_t(h)] = std::max(0, capacity[size_t(h)] - kept.inHeat(h + 1));
    std::vector<int> order; // placing sequence inside each heat
    std::vector<std::vector<int>> members(size_t(n.H));
    for (int h = 0; h < n.H; ++h)
        members[size_t(h)].reserve(size_t(capacity[size_t(h)]));
    int heat = 0, step = 1;
    auto advance = [&] {
        if (n.H == 1)
            return;
        if (heat + step < 0 || heat + step >= n.H)
            step = -step;
        else
            heat += step;
    };
    // N counts the kept rows too; only the entrants in the list are placed here.
    for (int i = 0; i < int(entrants.size()); ++i) {
        if (!hasBest(size_t(i)))
            continue;
        int tries = 0;
        while (int(members[size_t(heat)].size()) >= capacity[size_t(heat)] && tries++ < 2 * n.H)
            advance();
        members[size_t(heat)].push_back(i);
        entrants[size_t(i)].heat = heat + 1;
        advance();
    }
    // The others fill the places left at random.
    Unplaced open(entrants);
    for (int h = 0; h < n.H; ++h) {
        while (int(members[size_t(h)].size()) < capacity[size_t(h)]) {
            const int x = open.pick(random);
            if (x < 0)
                break;
            entrants[size_t(x)].heat = h + 1;
            members[size_t(h)].push_back(x);
        }
    }
    // Lanes (or order) 1, 2, 3 ... within each heat, the best first.
    for (int h = 0; h < n.H; ++h) {
        int lane = 1;
        for (int i : members[size_t(h)]) {
            while (kept.holds(h + 1, lane))
                ++lane;
            entrants[size_t(i)].lane = lane++;
        }
    }
}

} // namespace

namespace {

enum class DrawRole { Left, Drawn, Kept, Cleared };

/// Which rows the draw places: one per athlete (team) at the item's level; see drawItem.
std::vector<DrawRole> drawRoles(const std::vector<DrawEntrant> &entrants, const DrawRequest &r)
{
    const Level level = r.level;
    std::vector<DrawRole> roles(entrants.size(), DrawRole::Left);
    // The rows of each athlete (team) together, in list order.
    std::vector<std::pair<long long, size_t>> byNumber;
    byNumber.reserve(entrants.size());
    for (size_t i = 0; i < entrants.size(); ++i)
        byNumber.push_back({entrants[i].nommer, i});
    // The list comes in athlete order as it was read, unless rows were drawn before.
    if (!std::is_sorted(byNumber.begin(), byNumber.end()))
        std::sort(byNumber.begin(), byNumber.end());
    std::vector<size_t> rows;
    for (size_t g = 0; g < byNumber.size();) {
        const long long nommer = byNumber[g].first;
        rows.clear();
        for (; g < byNumber.size() && byNumber[g].first == nommer; ++g)
            rows.push_back(byNumber[g].second);
        // A later round takes the athletes of the rounds before it, never the entries themselves.
        if (r.laterRound && !r.qualified.contains(nommer))
            continue;
        bool placed = false;
        for (size_t i : rows)
            if (entrants[i].level == level && entrants[i].hasResult) {
                roles[i] = DrawRole::Kept;
                placed = true;
            }
        for (size_t i : rows) {
            if (entrants[i].level != level || entrants[i].hasResult)
                continue;
            roles[i] = placed ? DrawRole::Cleared : DrawRole::Drawn;
            placed = true;
        }
        if (placed || r.laterRound || isOwnCompetition(level))
            continue;
        // No row at this level yet: the entry not drawn anywhere takes part, or else one drawn into a
        // later round of the event without a result (drawn there before this round was on the programme),
        // or for a straight final one drawn into the rounds it replaces.
        const int order = roundOrder(level);
        auto movable = [&](const DrawEntrant &e, bool undrawnOnly) {
            if (e.hasResult || isOwnCompetition(e.level))
                return false;
            if (e.heat == 0 && e.lane == 0)
                return true;
            return !undrawnOnly && (r.straightFinal || roundOrder(e.level) > order);
        };
        for (bool undrawnOnly : {true, false}) {
            const auto it =
                std::find_if(rows.begin(), rows.end(), [&](size_t i) { return movable(entrants[i], undrawnOnly); });
            if (it != rows.end()) {
                roles[*it] = DrawRole::Drawn;
                break;
            }
        }
    }
    return roles;
}

} // namespace

DrawResult drawItem(std::vector<DrawEntrant> &entrants, const DrawRequest &request, const RandomSource &random,
                    int *heats, int *placed)
{
    const std::vector<DrawRole> roles = drawRoles(entrants, request);
    const int drawnCount = int(std::count(roles.begin(), roles.end(), DrawRole::Drawn));
    const int keptCount = int(std::count(roles.begin(), roles.end(), DrawRole::Kept));
    if (drawnCount + keptCount == 0)
        return DrawResult::NoEntrants;
    const DrawPlan plan = drawNumbers(drawnCount + keptCount, request.lanes, request.kind);
    if (!plan.ok)
        return DrawResult::NoLanes;
    const QString code = drawRoundCode(request.level, request.language);
    KeptSlots kept;
    // Nearly always every row is drawn: the methods then reorder the list itself, not a pool of its
    // entrants moved out and back.
    const bool allDrawn = drawnCount == int(entrants.size());
    std::vector<DrawEntrant> pool;
    std::vector<size_t> origin;
    std::vector<long long> rowIds;
    if (!allDrawn) {
        pool.reserve(size_t(drawnCount));
        origin.reserve(size_t(drawnCount));
    }
    rowIds.reserve(size_t(drawnCount));
    for (size_t i = 0; i < entrants.size(); ++i) {
        DrawEntrant &e = entrants[i];
        e.kept = roles[i] == DrawRole::Kept;
        if (roles[i] == DrawRole::Left)
            continue;
        e.level = request.level;
        e.roundCode = code;
        if (e.kept) {
            kept.add(e.heat, e.lane);
            continue;
        }
        e.heat = 0;
        e.lane = 0;
        if (roles[i] == DrawRole::Drawn) {
            // While the methods reorder the drawn entrants, a rowId holds the row's place in `entrants`.
            rowIds.push_back(e.rowId);
            if (allDrawn) {
                e.rowId = (long long)i;
                continue;
            }
            // The entrant moves back when drawn.
            pool.push_back(std::move(e));
            pool.back().rowId = (long long)origin.size();
            origin.push_back(i);
        }
    }
    std::vector<DrawEntrant> &drawn = allDrawn ? entrants : pool;
    const DrawNumbers &n = plan.numbers;
    switch (request.method) {
    case DrawMethod::Random: {
        Placer placer(n, !centresInLanes(request.kind), kept);

        placeRestAtRandom(drawn, placer, random);
        break;
    }
    case DrawMethod::TeamRotation: drawTeamRotation(drawn, request, n, kept, random); break;
    case DrawMethod::BestPerformance: drawBestPerformance(drawn, request, n, kept, random); break;
    }
    if (heats)
        *heats = n.H;
    if (placed)
        *placed = n.N;
    if (allDrawn) {
        // In draw order, places shared kept in the order the rows were read, as sortDrawOrder leaves
        // them: the place a row was read at breaks the tie.
        struct Key {
            Level level;
            int heat, lane;
            size_t read, at;
            bool operator<(const Key &o) const
            {
                if (level != o.level)
                    return level > o.level;
                return std::tie(heat, lane, read) < std::tie(o.heat, o.lane, o.read);
            }
        };
        std::vector<Key> keys;
        keys.reserve(entrants.size());
        for (size_t i = 0; i < entrants.size(); ++i)
            keys.push_back({entrants[i].level, entrants[i].heat, entrants[i].lane, size_t(entrants[i].rowId), i});
        std::sort(keys.begin(), keys.end());
        std::vector<DrawEntrant> ordered;
        ordered.reserve(entrants.size());
        for (const Key &k : keys) {
            ordered.push_back(std::move(entrants[k.at]));
            ordered.back().rowId = rowIds[k.read];
        }
        entrants.swap(ordered);
        return DrawResult::Drawn;
    }
    for (DrawEntrant &p : pool) {
        const size_t at = size_t(p.rowId);
        p.rowId = rowIds[at];
        entrants[origin[at]] = std::move(p);
    }
    sortDrawOrder(entrants);
    return DrawResult::Drawn;
}

namespace {

QString entrantName(const std::vector<DrawEntrant> &entrants, const EntrantNames &names, EntryTable table,
                    long long rowId, long long nommer)
{
    for (const DrawEntrant &e : entrants)
        if (e.rowId == rowId)
            return (e.name.trimmed() + u' ' + e.surname.trimmed()).trimmed();
    if (table == EntryTable::Relays)
        return names.teams.value(int(nommer)).Naam.trimmed();
    const auto a = names.athletes.value({teamOfAthlete(nommer), runningOfAthlete(nommer)});
    return (a.Naam.trimmed() + u' ' + a.Van.trimmed()).trimmed();
}

} // namespace

namespace {

/// The savers of the heats and lanes of each entry table, made at first use: a batch keeps their
/// prepared writes from item to item.
struct DrawSavers {
    std::optional<db::RowSaver> athletes, relays;
    db::RowSaver &of(db::Database &meeting, EntryTable table)
    {
        std::optional<db::RowSaver> &saver = table == EntryTable::Relays ? relays : athletes;
        if (!saver)
            saver.emplace(meeting, tableName(table), QStringList{db::col::Been, db::col::Baan, db::col::Uvlak});
        return *saver;
    }
};

/// Whether two of the rows share level, heat and lane; rows without a heat or lane share nothing.
bool sharesAPlace(const std::vector<StoredRow> &stored)
{
    struct Place {
        Level level;
        int heat, lane;
        auto operator<=>(const Place &) const = default;
    };
    std::vector<Place> places;
    places.reserve(stored.size());
    for (const StoredRow &s : stored)
        if (s.slot.heat > 0 && s.slot.lane > 0)
            places.push_back({s.slot.level, s.slot.heat, s.slot.lane});
    std::sort(places.begin(), places.end());
    return std::adjacent_find(places.begin(), places.end()) != places.end();
}

/// Writes the draw over the event's rows `stored`, read inside the current write.
DrawStoreOutcome storeDrawOver(db::Database &meeting, EventKind kind, int event,
                               const std::vector<DrawEntrant> &entrants, std::vector<StoredRow> &stored,
                               DrawSavers &savers)
{
    const EntryTable table = entryTableForKind(kind);
    DrawStoreOutcome outcome;
    db::Transaction tx(meeting);
    // The rows by their rowid, to find each entrant's.
    std::vector<std::pair<long long, size_t>> byRow;
    byRow.reserve(stored.size());
    for (size_t i = 0; i < stored.size(); ++i)
        byRow.emplace_back(stored[i].slot.row, i);
    // Rows entered athlete by athlete are read in rowid order already.
    if (!std::is_sorted(byRow.begin(), byRow.end()))
        std::sort(byRow.begin(), byRow.end());
    db::RowSaver &saver = savers.of(meeting, table);
    std::vector<long long> written;
    written.reserve(stored.size());
    const auto gone = [&](long long rowId) {
        return db::Error(db::ErrorKind::RowGone, meeting.path(), tableName(table),
                         u"Entry row %1 of event %2 is gone or changed"_qs.arg(rowId).arg(event));
    };
    // Written in rowid order, not in draw order: each write finds its row next to the one before.
    std::vector<std::pair<long long, size_t>> inRowOrder;
    inRowOrder.reserve(entrants.size());
    for (size_t i = 0; i < entrants.size(); ++i)
        inRowOrder.emplace_back(entrants[i].rowId, i);
    std::sort(inRowOrder.begin(), inRowOrder.end());
    for (const auto &[rowId, index] : inRowOrder) {
        const DrawEntrant &e = entrants[index];
        const auto at = std::lower_bound(byRow.begin(), byRow.end(), std::make_pair(e.rowId, size_t(0)));
        if (at == byRow.end() || at->first != e.rowId || stored[at->second].slot.nommer != e.nommer)
            throw gone(e.rowId);
        StoredRow &s = stored[at->second];
        const bool same = s.slot.heat == e.heat && s.slot.lane == e.lane && s.slot.level == e.level;
        if (s.hasResult) {
            if (e.kept || !same)
                ++outcome.keptWithResult;
            continue;
        }
        if (same)
            continue;
        // Only the fields that change are written, each checked to hold what was read.
        const QVariant drawn[] = {double(e.heat), double(e.lane), storedLevel(e.level)};
        if (saver.save(e.rowId, s.values, drawn).status != db::RowSave::Status::Saved)
            throw gone(e.rowId);
        s.slot.heat = e.heat, s.slot.lane = e.lane, s.slot.level = e.level;
        written.push_back(e.rowId);
        ++outcome.written;
    }
    // Nearly always no two rows share a place: which rows do is sorted out only then.
    if (sharesAPlace(stored)) {
        std::vector<EntrySlot> places;
        places.reserve(stored.size());
        for (const StoredRow &s : stored)
            places.push_back(s.slot);
        if (auto clash = findSlotClash(places, QSet<long long>(written.begin(), written.end()))) {
            const EntrantNames names = loadEntrantNames(meeting);
            clash->writtenName = entrantName(entrants, names, table, clash->writtenRow, clash->writtenNommer);
            clash->otherName = entrantName(entrants, names, table, clash->otherRow, clash->otherNommer);
            throw SlotClashError(*clash);
        }
    }
    tx.commit();
    return outcome;
}

} // namespace

DrawStoreOutcome storeDraw(db::Database &meeting, EventKind kind, int event, const std::vector<DrawEntrant> &entrants)
{
    const EntryTable table = entryTableForKind(kind);
    // The event's rows as the file holds them inside the write.
    db::Transaction tx(meeting);
    std::vector<StoredRow> stored;
    {
        enum { Nommer, Uvlak, Been, Baan, Pres, Plek };
        db::RowReader rows(
            meeting, db::Query(tableName(table)).whereEq(db::col::Tnom, event),
            {db::col::Nommer, db::col::Uvlak, db::col::Been, db::col::Baan, db::col::Pres, db::col::Plek});
        while (rows.next()) {
            StoredRow s;
            s.slot = {rows.rowId(), rows.integer(Nommer), levelOf(int(rows.integer(Uvlak))),
                      int(std::lround(rows.real(Been))), int(std::lround(rows.real(Baan)))};
            s.hasResult = rows.real(Pres) > 0 || rows.real(Plek) > 0;
            s.values = {rows.value(Been), rows.value(Baan), rows.value(Uvlak)};
            stored.push_back(std::move(s));
        }
    }
    DrawSavers savers;
    const DrawStoreOutcome outcome = storeDrawOver(meeting, kind, event, entrants, stored, savers);
    tx.commit();
    return outcome;
}

namespace {

/// The earliest round of the event on the programme; -1 when none of its items is in the chain.
int firstRoundOrder(const std::vector<DrawProgrammeItem> &items, int event)
{
    int first = -1;
    for (const DrawProgrammeItem &item : items) {
        const int order = roundOrder(item.level);
        if (item.event == event && order >= 0 && (first < 0 || order < first))
            first = order;
    }
    return first;
}

bool laterThan(Level level, int firstOrder)
{
    const int order = roundOrder(level);
    return order >= 0 && firstOrder >= 0 && order > firstOrder;
}

} // namespace

bool isOwnCompetition(Level level) { return !isRoundLevel(level); }

bool isLaterRound(const std::vector<DrawProgrammeItem> &items, int row)
{
    const DrawProgrammeItem &item = items[size_t(row)];
    return laterThan(item.level, firstRoundOrder(items, item.event));
}

int entryDrawItem(const std::vector<DrawProgrammeItem> &items, int row)
{
    const DrawProgrammeItem &item = items[size_t(row)];
    const bool own = isOwnCompetition(item.level);
    const int first = firstRoundOrder(items, item.event);
    for (int i = 0; i < int(items.size()); ++i) {
        const DrawProgrammeItem &other = items[size_t(i)];
        if (other.event != item.event)
            continue;
        if (own ? other.level == item.level : !isOwnCompetition(other.level) && !laterThan(other.level, first))
            return i;
    }
    return row;
}

int lastRoundItem(const std::vector<DrawProgrammeItem> &items, int row)
{
    const DrawProgrammeItem &item = items[size_t(row)];
    if (isOwnCompetition(item.level))
        return -1;
    int last = -1, lastOrder = -1, firstOrder = -1;
    for (int i = 0; i < int(items.size()); ++i) {
        const DrawProgrammeItem &other = items[size_t(i)];
        const int order = roundOrder(other.level);
        if (other.event != item.event || order < 0)
            continue;
        if (firstOrder < 0 || order < firstOrder)
            firstOrder = order;
        if (order > lastOrder)
            last = i, lastOrder = order;
    }
    return lastOrder > firstOrder ? last : -1;
}

int straightFinalItem(const std::vector<DrawProgrammeItem> &items, int row, const std::vector<DrawEntrant> &entrants,
                      int lanes)
{
    const int last = lastRoundItem(items, row);
    if (last < 0 || lanes <= 0)
        return -1;
    const int finalOrder = roundOrder(items[size_t(last)].level);
    QSet<long long> athletes;
    for (const DrawEntrant &e : entrants) {
        const int order = roundOrder(e.level);
        if (order < 0)
            continue;
        // A round before the final has been run: its results lead on, the final is no longer straight.
        if (e.hasResult && order < finalOrder)
            return -1;
        athletes.insert(e.nommer);
    }
    return !athletes.isEmpty() && athletes.size() <= lanes ? last : -1;
}

int drawTargetItem(db::Database &meeting, const EntrantNames &names, const std::vector<DrawProgrammeItem> &items,
                   int row, int lanes, Language l)
{
    // An event of one round is drawn where it stands: no need to read its entrants.
    if (lastRoundItem(items, row) < 0)
        return row;
    const DrawProgrammeItem &item = items[size_t(row)];
    const std::vector<DrawEntrant> entrants =
        loadItemEntrants(meeting, names, item.event, item.kind, item.level, true, l);
    const int finalRow = straightFinalItem(items, row, entrants, lanes);
    return finalRow >= 0 ? finalRow : row;
}

std::vector<int> roundsBefore(const std::vector<DrawProgrammeItem> &items, int finalRow)
{
    const DrawProgrammeItem &last = items[size_t(finalRow)];
    const int finalOrder = roundOrder(last.level);
    std::vector<int> rows;
    for (int i = 0; i < int(items.size()); ++i) {
        const int order = roundOrder(items[size_t(i)].level);
        if (items[size_t(i)].event == last.event && order >= 0 && order < finalOrder)
            rows.push_back(i);
    }
    return rows;
}

std::vector<int> itemsToDraw(const std::vector<DrawProgrammeItem> &items)
{
    std::vector<int> rows;
    for (int i = 0; i < int(items.size()); ++i)
        if (items[size_t(i)].marked && entryDrawItem(items, i) == i)
            rows.push_back(i);
    return rows;
}

std::vector<SkippedItem> itemsSkipped(const std::vector<DrawProgrammeItem> &items)
{
    std::vector<SkippedItem> skipped;
    for (int i = 0; i < int(items.size()); ++i) {
        const int at = entryDrawItem(items, i);
        if (items[size_t(i)].marked && at != i)
            skipped.push_back({i, isLaterRound(items, i) ? BatchSkip::LaterRound : BatchSkip::SameRound, at});
    }
    return skipped;
}

QSet<long long> earlierRoundEntrants(db::Database &meeting, EventKind kind, int event, Level level)
{
    QSet<long long> athletes;
    const int order = roundOrder(level);
    if (order <= 0)
        return athletes;
    db::Recordset rs(meeting, db::Query(tableName(entryTableForKind(kind))).whereEq(db::col::Tnom, event));
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const int rowOrder = roundOrder(levelOf(int(rs.integer(db::col::Uvlak))));
        if (rowOrder >= 0 && rowOrder < order)
            athletes.insert(rs.integer(db::col::Nommer));
    }
    return athletes;
}

void markAllItems(std::vector<DrawProgrammeItem> &items, bool mark)
{
    for (auto &item : items)
        item.marked = mark;
}

void markTrackItems(std::vector<DrawProgrammeItem> &items)
{
    for (auto &item : items)
        item.marked = !item.isField();
}

void markFieldItems(std::vector<DrawProgrammeItem> &items)
{
    for (auto &item : items)
        item.marked = item.isField();
}

namespace {

BatchItemOutcome drawAndStoreItem(db::Database &meeting, const EntrantNames &names,
                                  const std::vector<DrawProgrammeItem> &items, int row, const meet::LaneCounts &lanes,
                                  const std::vector<int> &teamOrder, const BatchOptions &options,
                                  const RandomSource &random, std::vector<StoredRow> &stored, DrawSavers &savers)
{
    const DrawProgrammeItem *item = &items[size_t(row)];
    const int laneCount =
        options.forcedLanes > 0 ? options.forcedLanes : meet::laneCount(lanes, item->kind, item->text);
    // Read inside the batch's write, so that the store writes over the rows the draw read.
    stored.clear();
    std::vector<DrawEntrant> entrants =
        readItemEntrants(meeting, names, item->event, item->kind, item->level, true, options.language, &stored);
    BatchItemOutcome outcome;
    const int finalRow = straightFinalItem(items, row, entrants, laneCount);
    if (finalRow >= 0) {
        outcome.leftEmpty = roundsBefore(items, finalRow);
        row = finalRow;
        item = &items[size_t(finalRow)];
    } else if (!options.allLevels) {
        std::erase_if(entrants, [&](const DrawEntrant &e) { return e.level != item->level; });
    }
    DrawRequest request;
    request.method = options.method;
    request.kind = item->kind;
    request.level = item->level;
    request.lanes = laneCount;
    request.itemRow = row + 1;
    request.teamOrder = teamOrder;
    request.language = options.language;
    request.straightFinal = finalRow >= 0;
    outcome.itemRow = row;
    outcome.result = drawItem(entrants, request, random, &outcome.heats, &outcome.placed);
    if (outcome.result == DrawResult::Drawn) {
        try {
            outcome.store = storeDrawOver(meeting, item->kind, item->event, entrants, stored, savers);
        } catch (const SlotClashError &e) {
            outcome.clash = e.clash();
        }
    }
    return outcome;
}

} // namespace

std::vector<BatchItemOutcome> drawAndStoreMarkedItems(db::Database &meeting,
                                                      const std::vector<DrawProgrammeItem> &items,
                                                      const meet::LaneCounts &lanes, const std::vector<int> &teamOrder,
                                                      const BatchOptions &options, const RandomSource &random,
                                                      const std::function<void(int)> &progress)
{
    std::vector<BatchItemOutcome> outcomes;
    int current = -1;
    try {
        // One write, so one disk sync, for the whole batch; the store of each item is a savepoint of
        // its own inside it, so a refused or failing item is undone alone.
        db::Transaction tx(meeting);
        const EntrantNames names = loadEntrantNames(meeting);
        std::vector<StoredRow> rows; // each item's, its room kept for the next
        // Their statements go before the write ends, which may open the file afresh.
        auto savers = std::make_unique<DrawSavers>();
        bool stored = false;
        for (int row : itemsToDraw(items)) {
            current = row;
            if (progress)
                progress(row);
            try {
                outcomes.push_back(
                    drawAndStoreItem(meeting, names, items, row, lanes, teamOrder, options, random, rows, *savers));
            } catch (const db::Error &e) {
                // The items before it stay stored, as they would have item by item; a write the engine
                // has already undone fails this commit and says nothing was stored.
                savers.reset();
                tx.commit();
                throw BatchDrawError(e, row, stored);
            }
            const BatchItemOutcome &done = outcomes.back();
            stored = stored || (done.result == DrawResult::Drawn && !done.clash);
        }
        current = -1;
        savers.reset();
        tx.commit();
    } catch (const BatchDrawError &) {
        throw;
    } catch (const db::Error &e) {
        throw BatchDrawError(e, current, false);
    }
    return outcomes;
}

} // namespace dovrin::entries
