#include "meeting/domain/capturestore.h"

#include "common/db/database.h"
#include "common/db/fields.h"
#include "common/db/keys.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/db/stores/entrystore.h"
#include "common/db/stores/tablerows.h"
#include "common/meet/entryrow.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dovrin::meeting {

namespace {

/// The number a value read from the file holds, for the two kinds of number the file stores; false for
/// anything else. Every load reads thousands: these skip the general conversion.
bool storedNumber(const QVariant &v, double &out)
{
    switch (v.typeId()) {
    case QMetaType::Double: out = *static_cast<const double *>(v.constData()); return true;
    case QMetaType::LongLong: out = double(*static_cast<const qlonglong *>(v.constData())); return true;
    default: return false;
    }
}
/// A stored number as a recordset reads it: 0 for Null, for text that is no number and for infinity.
double numberOf(const QVariant &v)
{
    bool ok = false;
    double d = 0;
    if (storedNumber(v, d))
        return std::isfinite(d) ? d : 0;
    d = v.toDouble(&ok);
    return v.isValid() && ok && std::isfinite(d) ? d : 0;
}
/// A stored number that may be Null.
std::optional<double> optionalNumber(const QVariant &v)
{
    if (double d = 0; storedNumber(v, d))
        return d;
    return v.isValid() ? std::optional<double>(v.toDouble()) : std::nullopt;
}

/// The same of a value as the file stores it: numbers, the usual, at once.
double numberOf(const db::StoredValue &v)
{
    if (v.isNumber()) {
        const double d = v.number();
        return std::isfinite(d) ? d : 0;
    }
    return v.isNull() ? 0 : numberOf(v.variant());
}
std::optional<double> optionalNumber(const db::StoredValue &v)
{
    if (v.isNumber())
        return v.number();
    return v.isNull() ? std::nullopt : optionalNumber(v.variant());
}
QString textOf(const db::StoredValue &v)
{
    return v.kind == db::StoredValue::Kind::Text ? v.text : v.variant().toString();
}

/// Orders two stored values as the engine's ORDER BY with COLLATE NOCASE does: Null first, then numbers
/// by value, then text with A to Z folded (compared as stored, in UTF-8), then blobs.
int storedOrder(const QVariant &a, const QVariant &b)
{
    const auto rank = [](const QVariant &v) {
        if (!v.isValid() || v.isNull())
            return 0;
        switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::Double: return 1;
        case QMetaType::QString: return 2;
        default: return 3;
        }
    };
    const int ra = rank(a), rb = rank(b);
    if (ra != rb)
        return ra < rb ? -1 : 1;
    switch (ra) {
    case 1:
        if (a.typeId() != QMetaType::Double && b.typeId() != QMetaType::Double) {
            const long long x = a.toLongLong(), y = b.toLongLong();
            return x < y ? -1 : x > y;
        } else {
            const double x = a.toDouble(), y = b.toDouble();
            return x < y ? -1 : x > y;
        }
    case 2: {
        const QByteArray x = a.toString().toUtf8(), y = b.toString().toUtf8();
        const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i)
            if (const int d = int(uchar(fold(x[i]))) - int(uchar(fold(y[i]))))
                return d < 0 ? -1 : 1;
        return x.size() < y.size() ? -1 : x.size() > y.size();
    }
    case 3: {
        const QByteArray x = a.toByteArray(), y = b.toByteArray();
        const int c = std::memcmp(x.constData(), y.constData(), size_t(std::min(x.size(), y.size())));
        return c ? (c < 0 ? -1 : 1) : (x.size() < y.size() ? -1 : x.size() > y.size());
    }
    default: return 0;
    }
}

/// A stored value as its sort key: numbers (the usual) compared at once, anything else as storedOrder().
class SortValue {
public:
    SortValue() = default;
    explicit SortValue(const db::StoredValue &v) : m_value(&v)
    {
        if (v.isNull())
            m_rank = 0;
        else if (v.isNumber()) {
            m_rank = 1;
            m_number = v.number();
        }
    }
    int compare(const SortValue &o) const
    {
        if (m_rank != o.m_rank)
            return m_rank < o.m_rank ? -1 : 1;
        if (m_rank == 1)
            return m_number < o.m_number ? -1 : m_number > o.m_number;
        return m_rank == 0 ? 0 : storedOrder(m_value->variant(), o.m_value->variant());
    }

private:
    int m_rank = 2; ///< 0 Null, 1 a number, 2 anything else: text and blobs sort after numbers
    double m_number = 0;
    const db::StoredValue *m_value = nullptr;
};

/// The stored row of each entrant at the round, by its number: the first in stored order, which is the
/// row a save writes. An older file may hold two rows of one athlete in one item; the item shows one.
QHash<long long, long long> firstRowOfEach(db::Recordset &rs, int level)
{
    QHash<long long, long long> first;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        if (rs.integer(db::col::Uvlak) != level)
            continue;
        const long long id = rs.rowId();
        const long long nommer = rs.integer(db::col::Nommer);
        const auto it = first.find(nommer);
        if (it == first.end())
            first.insert(nommer, id);
        else if (id < *it)
            *it = id;
    }
    rs.moveFirst();
    return first;
}

/// A row's saved fields as a save writes them, in the order of the saved fields: the numbers as numbers
/// and the two texts, so that comparing them with the loaded values and binding them takes no QVariant.
struct SavedRow {
    static constexpr size_t kMarks = 9, kBest = 11; // Rk, PB1
    /// Nommer, Tnom, Plek, Been, Baan, Uvlak: whole numbers, bound and kept as such
    static constexpr quint32 kWhole = 1u << 0 | 1u << 1 | 1u << 3 | 1u << 6 | 1u << 7 | 1u << 8;
    std::array<double, 13> numbers{};
    QString marks, best;
    size_t count = 13;

    /// The saved fields of an entrant of the round `event`, `level`.
    static SavedRow of(const Entrant &e, int event, int level, bool relay);

    bool isText(size_t f) const { return f == kMarks || f == kBest; }
    const QString &text(size_t f) const { return f == kMarks ? marks : best; }
    QVariant value(size_t f) const;
    std::vector<QVariant> values() const;
    /// Whether field `f` holds what was loaded, as db::sameValue compares them.
    bool same(size_t f, const db::StoredValue &loaded) const;
    /// Field `f` as the file holds it once written.
    db::StoredValue stored(size_t f) const;
    void bind(db::Statement &st, int at, size_t f) const;
};

// Inline: a save compares and binds every field of every shown row.
QVariant SavedRow::value(size_t f) const
{
    if (isText(f))
        return text(f);
    if (kWhole & (1u << f))
        return (long long)numbers[f];
    return numbers[f];
}

std::vector<QVariant> SavedRow::values() const
{
    std::vector<QVariant> all;
    all.reserve(count);
    for (size_t f = 0; f < count; ++f)
        all.push_back(value(f));
    return all;
}

bool SavedRow::same(size_t f, const db::StoredValue &loaded) const
{
    if (isText(f)) {
        if (loaded.kind == db::StoredValue::Kind::Text)
            return loaded.text == text(f);
        return db::sameValue(loaded.variant(), text(f));
    }
    if (loaded.isNumber())
        return loaded.number() == numbers[f];
    return db::sameValue(loaded.variant(), value(f));
}

db::StoredValue SavedRow::stored(size_t f) const
{
    db::StoredValue v;
    if (isText(f)) {
        v.kind = db::StoredValue::Kind::Text;
        v.text = text(f);
    } else if (kWhole & (1u << f)) {
        v.kind = db::StoredValue::Kind::Integer;
        v.integer = (long long)numbers[f];
    } else {
        v.kind = db::StoredValue::Kind::Real;
        v.real = numbers[f];
    }
    return v;
}

void SavedRow::bind(db::Statement &st, int at, size_t f) const
{
    if (isText(f))
        st.bindText(at, text(f));
    else if (kWhole & (1u << f))
        st.bindWhole(at, (long long)numbers[f]);
    else
        st.bindNumber(at, numbers[f]);
}

/// Where the file holds a row of the round: its heat and lane, and whose row it is.
struct RowPlace {
    QVariant heat, lane;
    long long nommer = 0;
};
using HeatAndLane = std::pair<QVariant, QVariant>;

/// Overwrite: our rows (`goesBack`, by rowid) go back where the load showed them; an athlete the other
/// program moved into a lane one of those now holds goes back to where the load showed him (`loadedOf`
/// his number), and so on, so no lane of a heat is held twice. Lane 0 (or none) is no place: athletes
/// without a lane never clash, and one moved without a lane stays where the other program put him.
/// Returns the rows sent back other than ours (by rowid), with where they go, in the order found.
template <class LoadedOf>
std::vector<std::pair<long long, HeatAndLane>>
chainBack(const QStringList &fields, const QHash<long long, RowPlace> &places,
          const QHash<long long, HeatAndLane> &goesBack, const QSet<long long> &ourRows, LoadedOf loadedOf)
{
    const int beenField = int(fields.indexOf(db::col::Been)), baanField = int(fields.indexOf(db::col::Baan));
    QHash<long long, std::pair<QVariant, QVariant>> at;
    for (auto p = places.cbegin(); p != places.cend(); ++p)
        at.insert(p.key(), {p->heat, p->lane});
    for (auto p = goesBack.cbegin(); p != goesBack.cend(); ++p)
        at[p.key()] = *p;
    const auto placeKey = [](const std::pair<QVariant, QVariant> &p) {
        return p.second.isNull() || p.second.toDouble() <= 0
            ? QString()
            : QString::number(p.first.toDouble()) + u'|' + QString::number(p.second.toDouble());
    };
    QSet<long long> settled = ourRows;
    std::vector<long long> sentBack;
    for (bool again = true; again;) {
        again = false;
        QHash<QString, std::vector<long long>> holders;
        for (auto p = at.cbegin(); p != at.cend(); ++p)
            if (const QString key = placeKey(*p); !key.isEmpty())
                holders[key].push_back(p.key());
        for (const std::vector<long long> &held : std::as_const(holders)) {
            if (held.size() < 2
                || std::none_of(held.begin(), held.end(), [&](long long r) { return settled.contains(r); }))
                continue;
            for (long long r : held) {
                if (settled.contains(r))
                    continue;
                const db::StoredValue *was = loadedOf(places.value(r).nommer);
                if (!was)
                    continue; // on file since the load: it has no place of ours to go back to
                const std::pair<QVariant, QVariant> back{was[beenField].variant(), was[baanField].variant()};
                settled.insert(r);
                if (db::sameValue(back.first, at[r].first) && db::sameValue(back.second, at[r].second))
                    continue;
                at[r] = back;
                sentBack.push_back(r);
                again = true;
            }
        }
    }
    std::vector<std::pair<long long, HeatAndLane>> chain;
    for (long long r : sentBack)
        chain.emplace_back(r, at[r]);
    return chain;
}

} // namespace

struct CaptureStore::Pending {
    /// The rows written from the loaded values, with the fields they changed.
    struct Changed {
        long long nommer;
        quint32 fields;
        SavedRow row;
    };
    std::vector<Changed> changed;
    /// The rows written whole, in order: a later row of one athlete wins.
    std::vector<std::pair<long long, std::vector<QVariant>>> written;
    QHash<long long, long long> rowOf;
    bool loadedHolds = true; ///< the file held the loaded values of the rows not written
};

CaptureStore::CaptureStore() : m_pending(std::make_unique<Pending>()) { }
CaptureStore::~CaptureStore() = default;

// ---------------------------------------------------------------- saved rows

SavedRow SavedRow::of(const Entrant &e, int event, int level, bool relay)
{
    const auto whole = [](std::optional<double> v) { return std::llround(v.value_or(0)); };
    const QString pb = e.personalBest.trimmed();
    SavedRow row;
    row.numbers = {double(e.number),
                   double(event),
                   e.performance,
                   double(whole(e.place)),
                   e.tablePoints.value_or(0),
                   e.placePoints.value_or(0),
                   double(e.heat),
                   double(whole(e.lane)),
                   double(relay ? level : e.level),
                   0,
                   e.curvePoints.value_or(0),
                   0,
                   e.wind.value_or(0)};
    row.marks = e.recordMarks.trimmed();
    row.best = pb.isEmpty() ? u"0"_qs : pb;
    row.count = size_t(CaptureStore::savedFields(relay).size());
    return row;
}

// ---------------------------------------------------------------- loaded values

void CaptureStore::LoadedValues::reset(int fields, std::vector<db::StoredValue> &&values)
{
    m_fields = size_t(fields);
    m_values = std::move(values);
    m_at.clear();
}

std::vector<db::StoredValue> CaptureStore::LoadedValues::takeRoom()
{
    std::vector<db::StoredValue> room = std::move(m_values);
    room.clear();
    m_values = {};
    m_at.clear();
    return room;
}

const db::StoredValue *CaptureStore::LoadedValues::find(long long nommer) const
{
    const auto it = m_at.constFind(nommer);
    return it == m_at.cend() ? nullptr : m_values.data() + *it;
}

void CaptureStore::LoadedValues::set(long long nommer, const std::vector<QVariant> &values)
{
    db::StoredValue *run = find(nommer);
    if (!run) {
        m_at.insert(nommer, m_values.size());
        m_values.resize(m_values.size() + m_fields);
        run = m_values.data() + m_values.size() - m_fields;
    }
    for (size_t f = 0; f < std::min(values.size(), m_fields); ++f)
        run[f] = db::StoredValue::of(values[f]);
}

const QStringList &CaptureStore::savedFields(bool relay)
{
    static const QStringList relays{db::col::Nommer, db::col::Tnom, db::col::Pres, db::col::Plek,
                                    db::col::Tpnt,   db::col::Pnt,  db::col::Been, db::col::Baan,
                                    db::col::Uvlak,  db::col::Rk,   db::col::Tvw,  db::col::PB1};
    static const QStringList athletes = relays + QStringList{db::col::Wind};
    return relay ? relays : athletes;
}

void CaptureStore::forget()
{
    m_loaded.reset(0, m_loaded.takeRoom());
    m_rowsOnFile.valid = false;
}

bool CaptureStore::holdsLoaded(const Entrant &e, int event, int level, bool relay) const
{
    const db::StoredValue *loaded = m_loaded.find(e.number);
    if (!loaded)
        return false;
    const SavedRow now = SavedRow::of(e, event, level, relay);
    for (size_t f = 0; f < now.count; ++f)
        if (!now.same(f, loaded[f]))
            return false;
    return true;
}

// ---------------------------------------------------------------- loading a round

std::vector<LoadedEntry> CaptureStore::loadAthleteRound(db::Database &db, int event, int level, bool longestFirst)
{
    // Only the round's rows and the fields shown and saved; a round left empty counts as 0.
    const QStringList &fields = savedFields(false);
    enum { fNommer, fTnom, fPres, fPlek, fTpnt, fPnt, fBeen, fBaan, fUvlak, fRk, fTvw, fPB1, fWind };
    struct Row {
        long long rowId;
        long long nommer;
        size_t offset; ///< where its values start in `values`
    };
    std::vector<Row> rows;
    // The rows' fields, a run of them per row, in the room the last item's took.
    std::vector<db::StoredValue> values = m_loaded.takeRoom();
    QHash<long long, long long> first; // the row a save writes: the first in stored order
    // The rows a save of this round finds by key; a round that is not a plain number has none.
    RowsOnFile onFile{true, true, db::fileStamp(db), event, level, {}};
    bool everyLevelPlain = true; // then the rows a save finds are the first ones
    rows.reserve(values.capacity() / size_t(fields.size()));
    first.reserve(qsizetype(rows.capacity()));
    {
        db::entries::RoundRows st(db, fields, event, level);
        while (st.next()) {
            Row row{st.rowId(), 0, values.size()};
            for (int f = 0; f < fields.size(); ++f)
                values.push_back(st.stored(f));
            const db::StoredValue *v = values.data() + row.offset;
            row.nommer = std::llround(numberOf(v[fNommer]));
            const auto it = first.find(row.nommer);
            if (it == first.end())
                first.insert(row.nommer, row.rowId);
            else if (row.rowId < *it)
                *it = row.rowId;
            const db::StoredValue &uvlak = v[fUvlak];
            everyLevelPlain = everyLevelPlain && uvlak.isNumber() && uvlak.number() == level;
            rows.push_back(std::move(row));
        }
    }
    if (everyLevelPlain) {
        onFile.rows = first;
    } else {
        for (const Row &row : rows) {
            const db::StoredValue &uvlak = values[row.offset + fUvlak];
            if (!uvlak.isNumber() || uvlak.number() != level)
                continue;
            const auto at = onFile.rows.find(row.nommer);
            if (at == onFile.rows.end())
                onFile.rows.insert(row.nommer, row.rowId);
            else if (row.rowId < *at)
                *at = row.rowId;
        }
    }
    // In order of heat, performance (the longest first in a field item), place and row, as the engine's
    // ORDER BY ... COLLATE NOCASE gives them: sorted here, where a round's rows are few, cheaper than
    // by the engine's sorter.
    constexpr int kSortFields[] = {fBeen, fPres, fPlek, fTnom};
    struct Sorted {
        std::array<SortValue, 4> keys;
        const Row *row;
    };
    std::vector<Sorted> sorted;
    sorted.reserve(rows.size());
    for (const Row &row : rows) {
        Sorted k{{}, &row};
        for (size_t i = 0; i < 4; ++i)
            k.keys[i] = SortValue(values[row.offset + size_t(kSortFields[i])]);
        sorted.push_back(k);
    }
    std::sort(sorted.begin(), sorted.end(), [&](const Sorted &a, const Sorted &b) {
        for (size_t i = 0; i < 4; ++i)
            if (const int c = a.keys[i].compare(b.keys[i]))
                return (kSortFields[i] == fPres && longestFirst ? -c : c) < 0;
        return a.row->rowId < b.row->rowId;
    });
    std::vector<Row> inOrder;
    inOrder.reserve(rows.size());
    for (const Sorted &k : sorted)
        inOrder.push_back(*k.row);
    rows = std::move(inOrder);
    m_rowsOnFile = std::move(onFile);
    m_loaded.reset(int(fields.size()), std::move(values));
    std::vector<LoadedEntry> entries;
    entries.reserve(rows.size());
    for (const Row &row : rows) {
        if (row.nommer <= 1000 || first.value(row.nommer) != row.rowId)
            continue;
        const db::StoredValue *v = m_loaded.run(row.offset);
        LoadedEntry e;
        e.rowId = row.rowId;
        e.number = row.nommer;
        e.heat = int(std::llround(numberOf(v[fBeen])));
        e.lane = optionalNumber(v[fBaan]);
        e.performance = numberOf(v[fPres]);
        e.place = numberOf(v[fPlek]);
        e.storedPlace = optionalNumber(v[fPlek]);
        e.tablePoints = optionalNumber(v[fTpnt]);
        e.placePoints = optionalNumber(v[fPnt]);
        e.wind = optionalNumber(v[fWind]);
        e.recordMarks = textOf(v[fRk]);
        e.curvePoints = optionalNumber(v[fTvw]);
        e.personalBest = textOf(v[fPB1]);
        e.offset = row.offset;
        entries.push_back(std::move(e));
    }
    return entries;
}

std::vector<LoadedEntry> CaptureStore::loadRelayRound(db::Database &db, int event, int level)
{
    db::Query q(db::table::AtlD28);
    q.whereEq(db::col::Tnom, event)
        .orderedBy(db::col::Been)
        .orderedBy(db::col::Pres)
        .orderedBy(db::col::Plek)
        .orderedBy(db::col::Tnom);
    db::Recordset rs(db, q);
    const QHash<long long, long long> shown = firstRowOfEach(rs, level);
    m_loaded.reset(int(savedFields(true).size()));
    std::vector<LoadedEntry> entries;
    for (; !rs.eof(); rs.moveNext()) {
        const long long nommer = rs.integer(db::col::Nommer);
        if (nommer <= 0 || shown.value(nommer) != rs.rowId())
            continue;
        if (!m_loaded.find(nommer)) {
            std::vector<QVariant> loaded;
            for (const QString &f : savedFields(true))
                loaded.push_back(rs.value(f));
            m_loaded.set(nommer, loaded);
        }
        LoadedEntry e;
        e.rowId = rs.rowId();
        e.number = nommer;
        e.heat = int(rs.integer(db::col::Been));
        e.lane = optionalNumber(rs.value(db::col::Baan));
        e.performance = rs.number(db::col::Pres);
        e.place = rs.number(db::col::Plek);
        e.storedPlace = optionalNumber(rs.value(db::col::Plek));
        e.tablePoints = optionalNumber(rs.value(db::col::Tpnt));
        e.placePoints = optionalNumber(rs.value(db::col::Pnt));
        e.wind = 0;
        e.recordMarks = rs.text(db::col::Rk);
        e.curvePoints = optionalNumber(rs.value(db::col::Tvw));
        entries.push_back(std::move(e));
    }
    return entries;
}

// ---------------------------------------------------------------- saving a round

RoundSave CaptureStore::save(db::Database &db, bool relay, int event, int level, const std::vector<Entrant> &entrants,
                             db::OnConflict onConflict)
{
    const int tnom = event;
    const QString table = relay ? db::table::AtlD28 : db::table::AtlD37;
    const QStringList &fields = savedFields(relay);
    // What is on file once the save commits, in order: a later row of one athlete wins. Rows written
    // from the loaded values keep the fields they changed; the others every field.
    *m_pending = {};
    m_pending->changed.reserve(entrants.size());
    RoundSave saved;
    std::optional<db::RowSaver> rowSaver; // only for a row checked against the file
    const auto saver = [&]() -> db::RowSaver & {
        if (!rowSaver)
            rowSaver.emplace(db, table, fields);
        return *rowSaver;
    };
    // The entries program rewrites an athlete's rows, so each row is found by its key: the first in
    // stored order, the row the load showed. Unless the file changed since the load or the last
    // save, those are the rows they found.
    const db::FileStamp stamp = db::fileStamp(db);
    bool known = !relay && m_rowsOnFile.valid && m_rowsOnFile.loadedHolds && m_rowsOnFile.tnom == tnom
        && m_rowsOnFile.level == level && stamp.unchangedSince(m_rowsOnFile.stamp);
    const auto rowsByKey = [&] {
        return db::firstRowByKey(db, table, db::col::Nommer, {{db::col::Tnom, tnom}, {db::col::Uvlak, level}});
    };
    QHash<long long, long long> rowOf = known ? m_rowsOnFile.rows : rowsByKey();
    // The heat and lane on file of the round's rows, read only when the file changed since the load.
    const int beenField = int(fields.indexOf(db::col::Been)), baanField = int(fields.indexOf(db::col::Baan));
    std::optional<QHash<long long, RowPlace>> places;
    const auto placesOnFile = [&]() -> const QHash<long long, RowPlace> & {
        if (!places) {
            places.emplace();
            db::entries::readRoundPlaces(db, table, tnom, level, [&](const db::entries::RoundPlace &p) {
                places->insert(p.rowId, {p.Been, p.Baan, std::llround(p.Nommer.toDouble())});
            });
        }
        return *places;
    };
    // Read before this save writes a row: where the other program left every row of the round.
    if (!known)
        placesOnFile();
    // Overwrite: the rows of ours another program moved go back where the load showed them, by rowid.
    QHash<long long, std::pair<QVariant, QVariant>> goesBack;
    QSet<long long> ourRows;
    std::optional<db::Recordset> rows; // only for a row to add, or one stored since the load
    const auto recordset = [&]() -> db::Recordset & {
        if (!rows)
            rows.emplace(db, db::Query(table).whereEq(db::col::Tnom, tnom));
        return *rows;
    };
    // A file unchanged since the load holds the loaded values: each row's changed fields are written
    // without reading them back, by an UPDATE prepared once for the save. False when the row is gone.
    db::ChangedFieldUpdates updates(db, table, fields);
    const auto writeChanged = [&](long long rowId, const db::StoredValue *was, const SavedRow &now, quint32 &changed) {
        changed = 0;
        for (size_t f = 0; f < now.count; ++f)
            if (!now.same(f, was[f]))
                changed |= 1u << f;
        if (!changed)
            return updates.exists(rowId);
        db::Statement &update = updates.update(changed);
        int at = 1;
        for (size_t f = 0; f < now.count; ++f)
            if (changed & (1u << f))
                now.bind(update, at++, f);
        update.bindWhole(at, rowId);
        update.step();
        update.reset();
        return db.changes() == 1;
    };
    for (size_t i = 0; i < entrants.size(); ++i) {
        const Entrant &e = entrants[i];
        if (e.hidden)
            continue;
        const long long nommer = e.number;
        SavedRow now = SavedRow::of(e, event, level, relay);

        const auto at = rowOf.constFind(nommer);
        const db::StoredValue *loaded = m_loaded.find(nommer);
        if (at != rowOf.cend() && loaded && known) {
            quint32 changed = 0;
            if (!writeChanged(*at, loaded, now, changed)) {
                // Kept from a write that was undone since: find the rows afresh and save this one again.
                rowOf = rowsByKey();
                known = false;
                --i;
                continue;
            }
            if (changed)
                m_pending->changed.push_back({nommer, changed, std::move(now)});
            continue;
        }
        std::vector<QVariant> ours = now.values();
        if (at != rowOf.cend() && loaded) {
            std::vector<QVariant> was;
            for (size_t f = 0; f < ours.size(); ++f)
                was.push_back(loaded[f].variant());
            // A draw run meanwhile may have put the athlete in another heat or lane: the result typed
            // for where the load showed him must not land there unasked.
            const auto place = placesOnFile().constFind(*at);
            bool moved = false;
            for (int k = 0; k < 2 && place != placesOnFile().cend(); ++k) {
                const size_t f = size_t(k == 0 ? beenField : baanField);
                const QVariant &onFile = k == 0 ? place->heat : place->lane;
                if (db::sameValue(was[f], onFile))
                    continue;
                moved = true;
                if (!db::sameValue(was[f], ours[f]))
                    continue; // changed here too: the saver checks it
                if (onConflict == db::OnConflict::Report)
                    saved.conflicts.push_back({nommer, {fields[int(f)], was[f], onFile, ours[f]}});
                was[f] = onFile; // overwritten: ours goes back on file
            }
            if (moved && onConflict == db::OnConflict::KeepTheirs) {
                // Where the draw put him another heat's result is still to come: nothing typed here is his.
                saved.unsaved.push_back(nommer);
                continue;
            }
            ourRows.insert(*at);
            if (moved)
                goesBack.insert(*at, {ours[size_t(beenField)], ours[size_t(baanField)]});
            const db::RowSave rowSave = saver().save(*at, was, ours, onConflict);
            if (rowSave.status == db::RowSave::Status::Conflicts)
                for (const db::FieldConflict &c : rowSave.conflicts)
                    saved.conflicts.push_back({nommer, c});
            if (onConflict == db::OnConflict::KeepTheirs)
                for (const db::FieldConflict &c : rowSave.conflicts)
                    if (const int f = saver().indexOf(c.field); f >= 0)
                        ours[size_t(f)] = c.onFile; // theirs stays on file
            m_pending->written.emplace_back(nommer, std::move(ours));
            continue;
        }
        db::Recordset &rs = recordset();
        const bool stored = at != rowOf.cend();
        if (stored) {
            if (!rs.seekRowId(*at))
                throw db::Error(db::ErrorKind::RowGone, db.path(), table, u"The row is no longer in "_qs + table);
            rs.edit();
        } else {
            rs.addNew();
        }
        for (int f = 0; f < fields.size(); ++f)
            rs.setValue(fields[f], ours[size_t(f)]);
        rs.update();
        if (!stored) {
            rs.moveLast();
            rowOf.insert(nommer, rs.rowId());
        }
        m_pending->written.emplace_back(nommer, std::move(ours));
    }
    // Who an overwrite would send back, to be named before it is chosen, and sent back once it is.
    const auto chain = goesBack.empty()
        ? std::vector<std::pair<long long, HeatAndLane>>{}
        : chainBack(fields, *places, goesBack, ourRows, [this](long long nommer) { return m_loaded.find(nommer); });
    for (const auto &[rowId, back] : chain) {
        const RowPlace &now = places->value(rowId);
        saved.sentBack.push_back({now.nommer, now.heat, now.lane, back.first, back.second});
    }
    if (!saved.conflicts.empty())
        return saved; // the caller's write rolls back: nothing of this save is on file
    for (const auto &[rowId, back] : chain)
        db::entries::writeHeatAndLane(db, table, rowId, back.first, back.second);
    m_pending->rowOf = std::move(rowOf);
    // Rows of the round this save did not write may have been moved since the load: until the next load,
    // every save compares them with the file.
    m_pending->loadedHolds = known;
    return saved;
}

void CaptureStore::commitSave(db::Database &db, bool relay, int event, int level)
{
    if (!relay)
        m_rowsOnFile = {true,
                        m_pending->loadedHolds && m_rowsOnFile.loadedHolds,
                        db::fileStamp(db),
                        event,
                        level,
                        std::move(m_pending->rowOf)};
    // What is on file now is what the next save compares with.
    for (const Pending::Changed &c : m_pending->changed)
        if (db::StoredValue *run = m_loaded.find(c.nommer))
            for (size_t f = 0; f < c.row.count; ++f)
                if (c.fields & (1u << f))
                    run[f] = c.row.stored(f);
    for (auto &[nommer, values] : m_pending->written)
        m_loaded.set(nommer, values);
    *m_pending = {};
}

// ---------------------------------------------------------------- entering and scratching an entrant

bool CaptureStore::enterAthlete(db::Database &db, long long number, int event, int level, int heat)
{
    db::Recordset rs(db, db::Query(db::table::AtlD37).whereEq(db::col::Tnom, event));
    for (; !rs.eof(); rs.moveNext())
        if (rs.integer(db::col::Nommer) == number && rs.integer(db::col::Uvlak) == level)
            return false;
    meet::addNewEntryRow(rs, true);
    rs.setValue(db::col::Nommer, number);
    rs.setValue(db::col::Tnom, event);
    rs.setValue(db::col::Been, heat);
    rs.setValue(db::col::Uvlak, level);
    rs.update();
    return true;
}

void CaptureStore::scratch(db::Database &db, bool relay, long long number, int event, int level)
{
    db::Recordset rs(db, db::Query(relay ? db::table::AtlD28 : db::table::AtlD37).whereEq(db::col::Nommer, number));
    for (; !rs.eof(); rs.moveNext()) {
        if (rs.integer(db::col::Tnom) != event || rs.integer(db::col::Uvlak) != level)
            continue;
        rs.edit();
        rs.setValue(db::col::Pres, 0);
        rs.setValue(db::col::Plek, 0);
        rs.setValue(db::col::Tpnt, 0);
        rs.setValue(db::col::Pnt, 0);
        if (!relay)
            rs.setValue(db::col::Wind, 0);
        rs.setValue(db::col::Rk, QString());
        rs.update();
        break;
    }
}

void CaptureStore::scratched(long long number, bool relay)
{
    if (db::StoredValue *loaded = m_loaded.find(number)) {
        const QStringList &fields = savedFields(relay);
        for (int f = 0; f < fields.size(); ++f)
            if (fields[f] == db::col::Rk.view())
                loaded[f] = db::StoredValue::of(QString());
            else if (QStringList{db::col::Pres, db::col::Plek, db::col::Tpnt, db::col::Pnt, db::col::Wind}.contains(
                         fields[f]))
                loaded[f] = db::StoredValue::of(0);
    }
}

} // namespace dovrin::meeting
