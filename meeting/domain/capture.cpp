#include "meeting/domain/capture.h"

#include "common/core/ages.h"
#include "common/core/athlete.h"
#include "common/core/numbers.h"
#include "common/db/dataversion.h"
#include "common/db/fields.h"
#include "common/db/keys.h"
#include "common/db/readtransaction.h"
#include "common/db/recordset.h"
#include "common/db/stores/entrystore.h"
#include "common/db/stores/programmestore.h"
#include "common/db/stores/tablerows.h"
#include "common/db/stores/teamstore.h"
#include "common/db/writes.h"
#include "meeting/domain/performance.h"
#include "common/points/performancetext.h"
#include "common/points/tvwcalc.h"
#include "common/meet/entryrow.h"
#include "meeting/domain/gridorder.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <numeric>
#include <utility>

namespace dovrin::meeting {

namespace {

QString num(double v)
{
    // Places, points, lanes, heats and wind are mostly small whole numbers: each load shows thousands.
    if (v >= 0 && v < 1000 && v == std::trunc(v)) {
        static const std::vector<QString> small = [] {
            std::vector<QString> texts;
            for (int i = 0; i < 1000; ++i)
                texts.push_back(QString::number(i));
            return texts;
        }();
        return small[size_t(v)];
    }
    return points::plainNumberText(v);
}
QString numVar(const QVariant &v) { return v.isValid() ? num(v.toDouble()) : QString(); }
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

/// A stable sort of the rows that moves each row about once, in place: a row holds many fields, and a
/// fresh array of them for every sort would be new memory each time.
template <class Less> void stableSort(std::vector<Entrant> &rows, Less less)
{
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return less(rows[a], rows[b]); });
    // order[i] is the row that goes to i: follow each cycle once, holding one row aside.
    for (size_t start = 0; start < order.size(); ++start) {
        if (order[start] == start)
            continue;
        Entrant held = std::move(rows[start]);
        size_t at = start;
        while (order[at] != start) {
            const size_t from = order[at];
            rows[at] = std::move(rows[from]);
            order[at] = at;
            at = from;
        }
        rows[at] = std::move(held);
        order[at] = at;
    }
}

/// Asks memory for what `p` points at before it is needed, to be written (a count of users).
inline void prefetchForWriting(const void *p)
{
#if defined(__GNUC__)
    if (p)
        __builtin_prefetch(p, 1);
#else
    (void)p;
#endif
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

    bool isText(size_t f) const { return f == kMarks || f == kBest; }
    const QString &text(size_t f) const { return f == kMarks ? marks : best; }
    QVariant value(size_t f) const
    {
        if (isText(f))
            return text(f);
        if (kWhole & (1u << f))
            return (long long)numbers[f];
        return numbers[f];
    }
    std::vector<QVariant> values() const
    {
        std::vector<QVariant> all;
        all.reserve(count);
        for (size_t f = 0; f < count; ++f)
            all.push_back(value(f));
        return all;
    }
    /// Whether field `f` holds what was loaded, as db::sameValue compares them.
    bool same(size_t f, const db::StoredValue &loaded) const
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
    /// Field `f` as the file holds it once written.
    db::StoredValue stored(size_t f) const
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
    void bind(db::Statement &st, int at, size_t f) const
    {
        if (isText(f))
            st.bindText(at, text(f));
        else if (kWhole & (1u << f))
            st.bindWhole(at, (long long)numbers[f]);
        else
            st.bindNumber(at, numbers[f]);
    }
};

} // namespace

QString numberText(std::optional<double> value) { return value ? num(*value) : QString(); }

std::optional<double> typedNumber(const QString &typed)
{
    return typed.trimmed().isEmpty() ? std::nullopt : std::optional<double>(leadingNumber(typed));
}

QString genderLetter(const QString &sm, int oud, Language l)
{
    const bool af = l == Language::Afrikaans;
    QString letter = af ? u"S"_qs : u"B"_qs;
    if (sm == u"S" && oud >= kSeniorAge)
        letter = u"M"_qs;
    if (sm == u"M" && oud >= kSeniorAge)
        letter = af ? u"V"_qs : u"W"_qs;
    if (sm == u"M" && oud < kSeniorAge)
        letter = af ? u"D"_qs : u"G"_qs;
    return letter;
}

QString levelCaption(int level, Language l)
{
    static const QStringList af = {u"Finaal"_qs, u"TydP"_qs, u"S-Fin"_qs, u"K-Fin"_qs, u"Uitdun"_qs, u"B-kom"_qs,
                                   u"C-kom"_qs,  u"5 K"_qs,  u"7 K"_qs,   u"8 K"_qs,   u"10 K"_qs};
    static const QStringList en = {u"Final"_qs, u"TimeP"_qs, u"S-Fin"_qs, u"Q-Fin"_qs, u"Heat"_qs, u"B-com"_qs,
                                   u"C-com"_qs, u"Penta"_qs, u"Hepta"_qs, u"Octa"_qs,  u"Deca"_qs};
    const QStringList &names = l == Language::Afrikaans ? af : en;
    return level >= 0 && level < names.size() ? names[level] : names[0];
}

QString shownRecord(const RecordSetRow &set, int itemType, Language l)
{
    if (!set.typed.isEmpty())
        return set.typed;
    if (!set.record)
        return tr(l, u"Geen", u"None");
    if (std::fabs(*set.record - 0.01) < 1e-9)
        return tr(l, u"Nuwe Item", u"New Event");
    const bool plain = hasHandTimeColumn(eventKind(itemType)) || isFieldKind(eventKind(itemType));
    return storedPerformanceText(*set.record, plain);
}

QString itemName(const ItemDefinition &d, Language l)
{
    return ((l == Language::Afrikaans ? d.Afr : d.Eng) + u' ' + d.Nota).trimmed();
}

bool CaptureSession::open(const QString &programFolder)
{
    data.openMeetData(programFolder);
    if (!data.hasMeeting())
        return false;
    buildItemList();
    return true;
}

// ---------------------------------------------------------------- item list

void CaptureSession::buildItemList()
{
    surnameFirst = false;
    activeRecordSets = 0;
    recordSets.clear();
    itemDefinitions.clear();
    items.clear();
    teams.clear();
    db::Database &db = data.meeting();

    db::Recordset sets(db, "AtlD61");
    for (; !sets.eof() && activeRecordSets < 7; sets.moveNext()) {
        if (sets.integer(u"Aktief"_qs) != 1)
            continue;
        recordSets.push_back({sets.text(u"Naam"_qs),
                              sets.text(u"Simb"_qs),
                              {},
                              int(sets.integer(u"Verw"_qs)),
                              activeRecordSets,
                              std::nullopt});
        ++activeRecordSets;
    }

    // Records by event and set, the first in stored order of each pair.
    struct Record {
        QVariant Rek;
        QString holder, Jaar;
    };
    QHash<QPair<int, int>, Record> records;
    if (activeRecordSets > 0) {
        db::Recordset rec(db, "AtlD60");
        for (; !rec.eof(); rec.moveNext()) {
            const QPair<int, int> key(int(rec.integer(u"Tnom"_qs)), int(rec.integer(u"Verw"_qs)));
            if (!records.contains(key))
                records.insert(key,
                               {rec.value(u"Rek"_qs), rec.text(u"Naam"_qs) + u", "_qs + rec.text(u"Van"_qs),
                                rec.text(u"Jaar"_qs)});
        }
    }

    const auto inLimits = [&](int oud) {
        return (!data.ageLimits.lowest || oud >= *data.ageLimits.lowest)
            && (!data.ageLimits.highest || oud <= *data.ageLimits.highest);
    };
    for (const ItemDefinition &definition : data.definitions) {
        if (!inLimits(definition.Oud))
            continue;
        ItemDefinition d = definition;
        for (const RecordSetRow &set : recordSets) {
            const auto it = records.constFind({d.Nommer, set.Verw});
            if (it == records.cend())
                continue;
            d.Rek[set.column] = numVar(it->Rek);
            d.Naam = it->holder;
            d.Jaar = it->Jaar;
        }
        itemDefinitions.push_back(std::move(d));
    }

    QHash<int, int> definitionIndex;
    for (int i = 0; i < int(itemDefinitions.size()); ++i)
        if (!definitionIndex.contains(itemDefinitions[i].Nommer))
            definitionIndex.insert(itemDefinitions[i].Nommer, i);

    db::Recordset prog(db, db::Query("AtlD40").orderedBy(u"Draws"_qs).orderedBy(u"Nommer"_qs).orderedBy(u"Sub"_qs));
    for (; !prog.eof(); prog.moveNext()) {
        const auto it = definitionIndex.constFind(int(prog.integer(u"TabVerw"_qs)));
        if (it == definitionIndex.cend())
            continue;
        const ItemDefinition &d = itemDefinitions[*it];
        ItemListRow row;
        row.Draws = int(prog.integer(u"Draws"_qs));
        row.number = numVar(prog.value(u"Nommer"_qs)) + prog.text(u"Sub"_qs).trimmed();
        row.Tyd = prog.text(u"Tyd"_qs);
        row.Oud = d.Oud;
        row.UVlak = int(prog.integer(u"UFvlak"_qs));
        row.Invoer = prog.text(u"Invoer"_qs);
        row.Verw = d.Nommer;
        row.Tipe = d.Tipe;
        row.HE = prog.text(u"HE"_qs);
        row.Tabel = *it;
        row.rowId = prog.rowId();
        row.Ges = d.Ges;
        row.Naam = d.Naam;
        row.Jaar = d.Jaar;
        items.push_back(std::move(row));
    }

    db::Recordset t(db, db::Query("AtlD20").orderedBy(u"Naam"_qs).orderedBy(u"Afkort"_qs));
    for (; !t.eof(); t.moveNext())
        teams.push_back({t.text(u"Naam"_qs), t.text(u"Afkort"_qs), int(t.integer(u"Nommer"_qs))});
    m_teamIndex.clear();
    for (int i = 0; i < int(teams.size()); ++i)
        if (!m_teamIndex.contains(teams[size_t(i)].Nommer))
            m_teamIndex.insert(teams[size_t(i)].Nommer, i);

    currentTeam = 1;
    currentItemRow = 0;
    if (!items.empty())
        loadItemForCapture(1);
}

const ItemListRow *CaptureSession::currentItem() const
{
    return currentItemRow >= 1 && currentItemRow <= int(items.size()) ? &items[currentItemRow - 1] : nullptr;
}

const ItemDefinition *CaptureSession::currentDefinition() const
{
    const ItemListRow *item = currentItem();
    return item && item->Tabel >= 0 && item->Tabel < int(itemDefinitions.size()) ? &itemDefinitions[item->Tabel]
                                                                                 : nullptr;
}

QString CaptureSession::itemCaption(const ItemListRow &item, Language l) const
{
    const ItemDefinition *d =
        item.Tabel >= 0 && item.Tabel < int(itemDefinitions.size()) ? &itemDefinitions[size_t(item.Tabel)] : nullptr;
    return item.number + u' ' + genderLetter(item.Ges, item.Oud, l) + u'-' + QString::number(item.Oud) + u' '
        + (d ? itemName(*d, l) : QString()) + u' ' + levelCaption(item.UVlak, l);
}

std::vector<ItemRecord> CaptureSession::itemRecords(Language l) const
{
    const ItemDefinition *d = currentDefinition();
    const int tipe = d ? d->Tipe : itemType;
    std::vector<ItemRecord> records;
    records.reserve(recordSets.size());
    for (const RecordSetRow &set : recordSets)
        records.push_back({set.Naam, set.Simb, shownRecord(set, tipe, l)});
    return records;
}

QString CaptureSession::itemDocumentName(Language l) const
{
    const ItemListRow *item = currentItem();
    const ItemDefinition *d = currentDefinition();
    if (!item || !d)
        return {};
    return item->number.trimmed() + u'-' + genderLetter(item->Ges, item->Oud, l) + QString::number(item->Oud) + u'-'
        + d->KortA.trimmed() + u'-' + levelCaption(item->UVlak, l).trimmed();
}

std::optional<int> CaptureSession::findItemByNumber(const QString &typed) const
{
    const QString wanted = typed.trimmed();
    if (wanted.isEmpty())
        return std::nullopt;
    for (int i = 0; i < int(items.size()); ++i)
        if (items[i].number.compare(wanted, Qt::CaseInsensitive) == 0)
            return i + 1;
    return std::nullopt;
}

// ---------------------------------------------------------------- texts of an entrant

QString CaptureSession::athleteCaption(const Entrant &e) const
{
    if (isRelayItem())
        return e.firstName;
    const QString &a = surnameFirst ? e.surname : e.firstName, &b = surnameFirst ? e.firstName : e.surname;
    QString text;
    text.reserve(a.size() + b.size() + 10);
    text += a;
    text += u", ";
    text += b;
    if (e.laneInCaption) {
        text += u" (";
        text += numberText(e.lane);
        text += u')';
    }
    return text;
}

QString CaptureSession::performanceText(const Entrant &e) const
{
    if (e.typed)
        return *e.typed;
    if (e.readAs)
        return TypedPerformance{e.performance, *e.readAs}.written();
    return storedPerformanceText(e.performance, plainMarks());
}

QString CaptureSession::entrantText(const Entrant &e, EntrantText what) const
{
    switch (what) {
    case EntrantText::Athlete: return athleteCaption(e);
    case EntrantText::Team: return e.team;
    case EntrantText::Performance: return performanceText(e);
    case EntrantText::Place: return numberText(e.place);
    case EntrantText::TablePoints: return numberText(e.tablePoints);
    case EntrantText::PlacePoints: return numberText(e.placePoints);
    case EntrantText::Wind: return numberText(e.wind);
    case EntrantText::RecordMarks: return e.recordMarks;
    case EntrantText::ItemNumber: return num(currentEvent);
    case EntrantText::FirstName: return e.firstName;
    case EntrantText::Surname: return e.surname;
    case EntrantText::Heat: return num(e.heat);
    case EntrantText::VestNumber: return e.vestNumber;
    case EntrantText::Value: return num(e.performance);
    case EntrantText::Lane: return numberText(e.lane);
    case EntrantText::Number: return num(double(e.number));
    case EntrantText::CurvePoints: return numberText(e.curvePoints);
    case EntrantText::Level: return num(e.level);
    case EntrantText::PersonalBest: return e.personalBest;
    }
    return {};
}

// ---------------------------------------------------------------- loading an item

void CaptureSession::LoadedValues::reset(int fields, std::vector<db::StoredValue> &&values)
{
    m_fields = size_t(fields);
    m_values = std::move(values);
    m_at.clear();
}

std::vector<db::StoredValue> CaptureSession::LoadedValues::takeRoom()
{
    std::vector<db::StoredValue> room = std::move(m_values);
    room.clear();
    m_values = {};
    m_at.clear();
    return room;
}

const db::StoredValue *CaptureSession::LoadedValues::find(long long nommer) const
{
    const auto it = m_at.constFind(nommer);
    return it == m_at.cend() ? nullptr : m_values.data() + *it;
}

void CaptureSession::LoadedValues::set(long long nommer, const std::vector<QVariant> &values)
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

const QStringList &CaptureSession::savedFields(bool relay)
{
    static const QStringList relays{u"Nommer"_qs, u"Tnom"_qs, u"Pres"_qs,  u"Plek"_qs, u"Tpnt"_qs, u"Pnt"_qs,
                                    u"Been"_qs,   u"Baan"_qs, u"Uvlak"_qs, u"Rk"_qs,   u"Tvw"_qs,  u"PB1"_qs};
    static const QStringList athletes = relays + QStringList{u"Wind"_qs};
    return relay ? relays : athletes;
}

const std::vector<CaptureSession::Athlete> &CaptureSession::teamAthletes(int team)
{
    db::Database &db = data.meeting();
    const long long version = db::dataVersion(db);
    if (!m_athletes.valid || version != m_athletes.version) {
        m_athletes.byTeam.clear();
        m_athletes.byRunning.clear();
        const auto whole = [](const QVariant &v) -> std::optional<int> {
            if (!v.isValid() || v.toString().trimmed().isEmpty())
                return std::nullopt;
            return int(std::llround(v.toDouble()));
        };
        db::teams::readStoredAthletes(db, [&](const db::teams::StoredAthlete &a) {
            m_athletes.byTeam[whole(a.SpanNo).value_or(0)].push_back(
                {whole(a.Nommer), a.Naam, a.Van, a.Bnom, a.SM, whole(a.Oud)});
        });
        // Each load finds its rows' athletes here: a team's athletes are not walked for every row.
        for (auto team = m_athletes.byTeam.cbegin(); team != m_athletes.byTeam.cend(); ++team)
            for (const Athlete &a : *team)
                if (a.Nommer) {
                    const Athlete *&first = m_athletes.byRunning[AthleteCache::athleteKey(team.key(), *a.Nommer)];
                    if (!first)
                        first = &a;
                }
        m_athletes.version = version;
        m_athletes.valid = true;
    }
    static const std::vector<Athlete> none;
    const auto it = m_athletes.byTeam.constFind(team);
    return it == m_athletes.byTeam.cend() ? none : *it;
}

void CaptureSession::refreshFromItem()
{
    const ItemListRow *item = currentItem();
    if (!item)
        return;
    currentEvent = item->Verw;
    currentLevel = item->UVlak;
    const ItemDefinition *d = currentDefinition();
    itemType = d ? d->Tipe : item->Tipe;
}

namespace {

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
        if (rs.integer(u"Uvlak"_qs) != level)
            continue;
        const long long id = rs.rowId();
        const long long nommer = rs.integer(u"Nommer"_qs);
        const auto it = first.find(nommer);
        if (it == first.end())
            first.insert(nommer, id);
        else if (id < *it)
            *it = id;
    }
    rs.moveFirst();
    return first;
}

} // namespace

void CaptureSession::loadItemForCapture(int row)
{
    if (items.empty())
        return;
    currentItemRow = std::clamp(row, 1, int(items.size()));
    results.clear();
    available.clear();
    entrants.clear();
    m_loaded.reset(0, m_loaded.takeRoom());
    m_rowsOnFile.valid = false;
    refreshFromItem();
    const ItemDefinition *def = currentDefinition();
    const QString shortA = def ? def->KortA : QString();
    const QString shortE = def ? def->KortE : QString();
    windColumnShown =
        mayHaveWind(eventKind(itemType)) && (shortA == u"VS" || shortA == u"DS" || shortE == u"LJ" || shortE == u"TJ");

    for (RecordSetRow &set : recordSets) {
        set.typed.clear();
        const QString rek = def ? def->Rek[set.column] : QString();
        if (rek.isEmpty()) {
            set.record.reset();
            continue;
        }
        set.record = leadingNumber(rek);
    }

    heatCount = 0;
    recordUpdateAvailable = false;
    bool recordMark = false;
    bool withoutResult = false; ///< an entry row with a special result or none
    db::Database &db = data.meeting();
    const db::ReadTransaction view(db);

    // Teams missing from the list (added since) are read on demand.
    std::map<int, Team> unlisted;
    const auto teamOf = [&](int number) -> const Team & {
        if (const auto it = m_teamIndex.constFind(number);
            it != m_teamIndex.cend() && size_t(*it) < teams.size() && teams[size_t(*it)].Nommer == number)
            return teams[size_t(*it)];
        if (const auto it = unlisted.find(number); it != unlisted.end())
            return it->second;
        db::Recordset rs(db, db::Query("AtlD20").whereEq(u"Nommer"_qs, number));
        return unlisted
            .emplace(
                number,
                Team{rs.eof() ? QString() : rs.text(u"Naam"_qs), rs.eof() ? QString() : rs.text(u"Afkort"_qs), number})
            .first->second;
    };
    // A loaded row goes to the entries when it holds a result, else to the available athletes.
    const auto take = [&](Entrant &&e, std::optional<double> storedPlace) {
        if (e.performance > 0 || e.place) {
            withoutResult = withoutResult || !isValidPerformance(e.performance);
            recordMark = recordMark || !e.recordMarks.isEmpty();
            Entrant overview = e;
            overview.place = storedPlace;
            results.push_back(std::move(overview));
            entrants.push_back(std::move(e));
        } else {
            e.place.reset();
            available.push_back(std::move(e));
        }
    };

    if (!isRelayItem()) {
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
        RowsOnFile onFile{true, db::fileStamp(db), currentEvent, currentLevel, {}};
        bool everyLevelPlain = true; // then the rows a save finds are the first ones
        rows.reserve(values.capacity() / size_t(fields.size()));
        first.reserve(qsizetype(rows.capacity()));
        {
            db::entries::RoundRows st(db, fields, currentEvent, currentLevel);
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
                const db::StoredValue &level = v[fUvlak];
                everyLevelPlain = everyLevelPlain && level.isNumber() && level.number() == currentLevel;
                rows.push_back(std::move(row));
            }
        }
        if (everyLevelPlain) {
            onFile.rows = first;
        } else {
            for (const Row &row : rows) {
                const db::StoredValue &level = values[row.offset + fUvlak];
                if (!level.isNumber() || level.number() != currentLevel)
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
        const bool longestFirst = isFieldItem();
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
        entrants.reserve(rows.size());
        available.reserve(rows.size());
        teamAthletes(0); // read again once here if another program changed the file, not per row
        // The rows' athletes are found first and their names asked of memory all at once: at a large
        // meeting they lie all over the athletes kept, and taking them one by one waits for each in turn.
        std::vector<const Athlete *> athleteOf(rows.size(), nullptr);
        for (size_t i = 0; i < rows.size(); ++i)
            if (const long long nommer = rows[i].nommer; nommer > 1000)
                athleteOf[i] = m_athletes.byRunning.value(
                    AthleteCache::athleteKey(teamOfAthlete(nommer), runningOfAthlete(nommer)), nullptr);
        for (const Athlete *a : athleteOf)
            if (a)
                for (const QString *name : {&a->Naam, &a->Van, &a->Bnom})
                    prefetchForWriting(const_cast<QString *>(name)->data_ptr().d_ptr());
        for (size_t i = 0; i < rows.size(); ++i) {
            const Row &row = rows[i];
            const long long nommer = row.nommer;
            const db::StoredValue *v = m_loaded.run(row.offset);
            if (nommer <= 1000 || first.value(nommer) != row.rowId)
                continue;
            const int teamNo = teamOfAthlete(nommer);
            const Athlete *a = athleteOf[i];
            if (!a)
                continue;
            Entrant e;
            e.number = nommer;
            e.firstName = a->Naam;
            e.surname = a->Van;
            e.team = teamOf(teamNo).Afkort;
            e.vestNumber = a->Bnom;
            e.heat = int(std::llround(numberOf(v[fBeen])));
            heatCount = std::max(heatCount, e.heat);
            e.lane = optionalNumber(v[fBaan]);
            e.level = currentLevel;
            e.performance = numberOf(v[fPres]);
            const double plek = numberOf(v[fPlek]);
            if (plek > 0)
                e.place = plek;
            e.tablePoints = optionalNumber(v[fTpnt]);
            e.placePoints = optionalNumber(v[fPnt]);
            e.wind = optionalNumber(v[fWind]);
            e.recordMarks = textOf(v[fRk]);
            e.curvePoints = optionalNumber(v[fTvw]);
            e.personalBest = textOf(v[fPB1]);
            e.storedRow = row.rowId;
            take(std::move(e), optionalNumber(v[fPlek]));
            m_loaded.keep(nommer, row.offset);
        }
    } else {
        db::Query q("AtlD28");
        q.whereEq(u"Tnom"_qs, currentEvent)
            .orderedBy(u"Been"_qs)
            .orderedBy(u"Pres"_qs)
            .orderedBy(u"Plek"_qs)
            .orderedBy(u"Tnom"_qs);
        db::Recordset rs(db, q);
        const QHash<long long, long long> shown = firstRowOfEach(rs, currentLevel);
        m_loaded.reset(int(savedFields(true).size()));
        for (; !rs.eof(); rs.moveNext()) {
            const long long nommer = rs.integer(u"Nommer"_qs);
            if (nommer <= 0 || shown.value(nommer) != rs.rowId())
                continue;
            if (!m_loaded.find(nommer)) {
                std::vector<QVariant> loaded;
                for (const QString &f : savedFields(true))
                    loaded.push_back(rs.value(f));
                m_loaded.set(nommer, loaded);
            }
            const Team &team = teamOf(int(nommer));
            Entrant e;
            e.number = nommer;
            e.firstName = team.Naam;
            e.team = team.Afkort;
            e.vestNumber = num(team.Nommer);
            e.heat = int(rs.integer(u"Been"_qs));
            heatCount = std::max(heatCount, e.heat);
            e.lane = optionalNumber(rs.value(u"Baan"_qs));
            e.level = currentLevel;
            e.performance = rs.number(u"Pres"_qs);
            const double plek = rs.number(u"Plek"_qs);
            if (plek > 0)
                e.place = plek;
            e.tablePoints = optionalNumber(rs.value(u"Tpnt"_qs));
            e.placePoints = optionalNumber(rs.value(u"Pnt"_qs));
            e.wind = 0;
            e.recordMarks = rs.text(u"Rk"_qs);
            e.curvePoints = optionalNumber(rs.value(u"Tvw"_qs));
            e.storedRow = rs.rowId();
            take(std::move(e), optionalNumber(rs.value(u"Plek"_qs)));
        }
    }
    if (recordMark && data.settings.Geslag == 1)
        recordUpdateAvailable = true;
    // Stored in order of performance, a special result (0.1 to 0.5) would lead a timed item.
    if (withoutResult)
        resultsFirst();

    timingFrameShown = hasHandTimeColumn(eventKind(itemType));
    windFrameShown = timingFrameShown && def && leadingNumber(itemName(*def, Language::Afrikaans)) <= 200;
    windBox = u"0"_qs;

    if (heatCount > 1)
        chooseHeat(1);
    if (available.size() >= 2)
        sortAvailable();
    listTeamAthletes();
    m_dirty = false;
}

// ---------------------------------------------------------------- evaluation and points

int CaptureSession::curvePointsOf(double performance, bool handTimed) const
{
    const ItemDefinition *d = currentDefinition();
    if (!d)
        return 0;
    points::TvwCalc c = d->curve;
    c.kind = d->Tipe;
    c.handTimed = handTimed;
    const double p = points::pointsForPerformance(c, performance);
    return int(std::clamp(p, 0.0, double(kMostTablePoints)));
}

bool CaptureSession::evaluatePerformance(int index)
{
    if (index < 0 || index >= int(entrants.size()) || !currentItem())
        return false;
    Entrant &e = entrants[size_t(index)];
    e.awaitingReading = false;
    const QString text = performanceText(e).trimmed();
    if (const auto special = specialValue(text)) {
        e.typed = text;
        e.readAs.reset();
        e.performance = *special;
        e.unreadable = false;
        return true;
    }
    itemType = currentItem()->Tipe;
    const auto typed = readTypedPerformance(text, points::measureOfKind(eventKind(itemType)));
    m_dirty = true;
    if (!typed) {
        // Unreadable text keeps no number: the save refuses the row until it is corrected.
        e.typed = performanceText(e);
        e.readAs.reset();
        e.unreadable = true;
        e.performance = 0;
        e.tablePoints.reset();
        e.curvePoints.reset();
        e.recordMarks.clear();
        return false;
    }
    double number = typed->value;
    int separators = typed->separators;
    if (timing != Timing::Electronic && eventKind(itemType) == EventKind::Sprint) {
        if (timing == Timing::Hand1)
            number = roundUpToTenth(number);
        separators = 0; // a hand time shows as seconds with two decimals
    }
    e.typed.reset(); // shown as read: "12,3" as "12.30"
    e.readAs = separators;
    e.unreadable = false;
    e.performance = number;
    const double points = pointsOf(number);
    e.tablePoints = points;
    e.curvePoints = points;
    checkRecords(index, 1, number);
    return true;
}

bool CaptureSession::typePerformance(int index, const QString &typed)
{
    if (index < 0 || index >= int(entrants.size()))
        return false;
    entrants[size_t(index)].typed = typed;
    entrants[size_t(index)].readAs.reset();
    m_dirty = true;
    return evaluatePerformance(index);
}

bool CaptureSession::editEntrant(int index, TypedField field, const QString &typed)
{
    if (index < 0 || index >= int(entrants.size()))
        return false;
    Entrant &e = entrants[size_t(index)];
    switch (field) {
    case TypedField::Performance: return typePerformance(index, typed);
    case TypedField::Place:
    case TypedField::PlacePoints: {
        // A tie's places and points are set by hand; a time typed here is no place.
        const QString t = typed.trimmed();
        bool ok = t.isEmpty();
        double value = 0;
        if (!ok) {
            value = QString(t).replace(u',', u'.').toDouble(&ok);
            ok = ok && std::isfinite(value) && value >= 0 && value < 1e6
                && (field == TypedField::PlacePoints || value == std::floor(value));
        }
        if (!ok)
            return false;
        const std::optional<double> given = t.isEmpty() ? std::nullopt : std::optional<double>(value);
        if (field == TypedField::PlacePoints) {
            e.placePoints = given;
            e.placePointsTyped = given.has_value();
            break;
        }
        const std::optional<double> left = std::exchange(e.place, given);
        if (left == given)
            break;
        if (!given && !e.placePointsTyped)
            e.placePoints.reset();
        for (const std::optional<double> &p : {left, given})
            if (p)
                scorePlace(*p);
        break;
    }
    case TypedField::Wind: e.wind = typedNumber(typed); break;
    case TypedField::Heat: e.heat = int(std::llround(leadingNumber(typed))); break;
    }
    m_dirty = true;
    return true;
}

std::vector<int> CaptureSession::calculate()
{
    std::vector<int> refused;
    for (int i = 0; i < int(entrants.size()); ++i)
        if (!entrants[size_t(i)].hidden && !evaluatePerformance(i))
            refused.push_back(i);
    return refused;
}

int CaptureSession::pointsOf(double number) const
{
    const bool hand = timing != Timing::Electronic;
    // With two decimals kept, a hand time is still scored from the tenth above it.
    const double scored =
        hand && eventKind(itemType) == EventKind::Sprint && timing == Timing::Hand2 ? roundUpToTenth(number) : number;

    return curvePointsOf(scored, hand);
}

void CaptureSession::checkRecords(int index, int place, double performance)
{
    QString marks;
    if (isValidPerformance(performance)) {
        for (const RecordSetRow &set : recordSets) {
            if (!set.record || *set.record <= 0)
                continue;
            const double rec = *set.record;
            bool counts;
            if (isRecordNotSet(rec))
                counts = place == 1; // a new event's first record goes to its winner only
            else
                counts = isFieldItem() ? rec <= performance : rec >= performance;
            if (counts)
                marks += set.Simb;
        }
    }
    if (!marks.isEmpty() && data.settings.Geslag == 1)
        recordUpdateAvailable = true;
    entrants[size_t(index)].recordMarks = marks;
}

// ---------------------------------------------------------------- placing

void CaptureSession::sortForPlacing()
{
    // A row stored by an older writer may hold a performance without its points; placed by those
    // it would fall behind slower rows.
    for (Entrant &e : entrants) {
        if (!isValidPerformance(e.performance) || e.tablePoints.value_or(0) > 0)
            continue;
        const double points = pointsOf(e.performance);
        e.tablePoints = points;
        if (e.curvePoints.value_or(0) <= 0)
            e.curvePoints = points;
    }
    const bool field = isFieldItem();
    // In a horizontal jump or a throw, equal best marks are decided by the next-best attempts.
    QHash<long long, std::vector<double>> attempts;
    if (field && !isVerticalJump() && hasEqualPerformances())
        attempts = attemptMarks();
    const auto marksOf = [&attempts](const Entrant &e) -> const std::vector<double> * {
        const auto it = attempts.constFind(e.number);
        return it == attempts.cend() ? nullptr : &*it;
    };
    const auto less = [field, &marksOf](const Entrant &a, const Entrant &b) {
        const bool va = isValidPerformance(a.performance), vb = isValidPerformance(b.performance);
        if (va != vb)
            return va;
        const double pa = a.tablePoints.value_or(0), pb = b.tablePoints.value_or(0);
        if (pa != pb)
            return pa > pb;
        if (a.performance != b.performance)
            return field ? a.performance > b.performance : a.performance < b.performance;
        const std::vector<double> *ma = va ? marksOf(a) : nullptr, *mb = vb ? marksOf(b) : nullptr;
        if (ma && mb)
            for (size_t i = 0; i < std::max(ma->size(), mb->size()); ++i) {
                const double x = i < ma->size() ? (*ma)[i] : 0, y = i < mb->size() ? (*mb)[i] : 0;
                if (x != y)
                    return x > y;
            }
        return false;
    };
    stableSort(entrants, less);
    // Field rows still equal after that: their order is the entry order, which the official sets right.
    undecidedTies.clear();
    if (!field)
        return;
    int before = -1;
    for (int i = 0; i < int(entrants.size()); ++i) {
        const Entrant &e = entrants[size_t(i)];
        if (e.hidden || !isValidPerformance(e.performance))
            continue;
        if (before >= 0 && !less(entrants[size_t(before)], e)) {
            if (undecidedTies.empty() || undecidedTies.back().back() != before)
                undecidedTies.push_back({before});
            undecidedTies.back().push_back(i);
        }
        before = i;
    }
}

bool CaptureSession::isVerticalJump() const
{
    const ItemDefinition *d = currentDefinition();
    if (!d)
        return false;
    for (const QString &name : {d->Afr, d->Eng})
        for (const char16_t *word : {u"Hoog", u"High", u"Paal", u"Pole"})
            if (name.trimmed().startsWith(QString::fromUtf16(word), Qt::CaseInsensitive))
                return true;
    return false;
}

bool CaptureSession::hasEqualPerformances() const
{
    QSet<double> seen;
    for (const Entrant &e : entrants) {
        if (!isValidPerformance(e.performance))
            continue;
        if (seen.contains(e.performance))
            return true;
        seen.insert(e.performance);
    }
    return false;
}

QHash<long long, std::vector<double>> CaptureSession::attemptMarks() const
{
    // Marks such as "X" or "-" read as 0: a failed attempt ranks below every measured one.
    QHash<long long, std::vector<double>> marks;
    try {
        for (const auto &[nommer, pres] : db::entries::attempts(data.meeting(), currentEvent, currentLevel))
            marks[nommer].push_back(leadingNumber(pres));
    } catch (const db::Error &) {
        return {}; // without attempts the ties stay for the official to decide
    }
    for (std::vector<double> &m : marks)
        std::sort(m.begin(), m.end(), std::greater<>());
    return marks;
}

void CaptureSession::scoreShownRows(bool placesGiven)
{
    const int scoring = data.settings.Aantplk;
    int place = 1;
    for (int i = 0; i < int(entrants.size()); ++i) {
        Entrant &e = entrants[size_t(i)];
        if (e.hidden)
            continue;
        const int given = place;
        e.placePointsTyped = false;
        if (isValidPerformance(e.performance)) {
            if (!placesGiven)
                e.place = place;
            e.placePoints = place <= scoring && place <= 20 ? data.PlacePoints[place] : 0;
            ++place;
        } else {
            e.place.reset();
            e.tablePoints.reset();
            e.placePoints.reset();
        }
        checkRecords(i, given, e.performance);
    }
}

void CaptureSession::scorePlace(double place)
{
    // Rows placed alike hold the places from theirs on together, as equal marks do, and share their points.
    const int scoring = data.settings.Aantplk;
    const auto pointsOf = [&](int p) { return p >= 1 && p <= scoring && p <= 20 ? data.PlacePoints[p] : 0.0; };
    int holders = 0;
    for (const Entrant &e : entrants)
        holders += !e.hidden && e.place == place;
    if (holders == 0)
        return;
    double shared = 0;
    for (int p = int(place); p < int(place) + holders; ++p)
        shared += pointsOf(p);
    shared /= holders;
    for (Entrant &e : entrants)
        if (!e.hidden && e.place == place && !e.placePointsTyped)
            e.placePoints = shared;
}

std::vector<int> CaptureSession::rowsBeyondTable() const
{
    std::vector<int> rows;
    for (int i = 0; i < int(entrants.size()); ++i) {
        const Entrant &e = entrants[size_t(i)];
        if (!e.hidden && isValidPerformance(e.performance) && pointsOf(e.performance) >= kMostTablePoints)
            rows.push_back(i);
    }
    return rows;
}

void CaptureSession::placeEntrants()
{
    if (!currentItem() || entrants.empty())
        return;
    itemType = currentItem()->Tipe;
    sortForPlacing();
    scoreShownRows(false);
    if (windFrameShown) {
        const double wind = leadingNumber(windBox);
        for (Entrant &e : entrants)
            if (!e.hidden)
                e.wind = wind;
    }
    m_dirty = true;
}

// ---------------------------------------------------------------- saving

bool CaptureSession::hasShownResults() const
{
    for (const Entrant &e : entrants)
        if (!e.hidden && (e.performance > 0 || e.place.value_or(0) > 0 || !performanceText(e).trimmed().isEmpty()))
            return true;
    return false;
}

int CaptureSession::shownEntrants() const
{
    return int(std::count_if(entrants.begin(), entrants.end(), [](const Entrant &e) { return !e.hidden; }));
}

WriteResult CaptureSession::saveItemResults(db::OnConflict onConflict, bool markEmpty)
{
    const ItemListRow *item = currentItem();
    if (!item)
        return {WriteResult::Status::NothingLoaded};
    refreshFromItem();
    const int tnom = currentEvent;

    for (int i = 0; i < int(entrants.size()); ++i) {
        const Entrant &e = entrants[size_t(i)];
        if (!e.hidden && (e.awaitingReading ? !evaluatePerformance(i) : e.unreadable))
            return {WriteResult::Status::UnreadablePerformance, std::nullopt, i};
    }

    // An item without a result is not done: it is marked only when the user says so.
    const bool mark = markEmpty || hasShownResults();
    db::Database &db = data.meeting();
    const bool relay = isRelayItem();
    const QString table = relay ? u"AtlD28"_qs : u"AtlD37"_qs;
    const QStringList &fields = savedFields(relay);
    // What is on file once the save commits, in order: a later row of one athlete wins. Rows written
    // from the loaded values keep the fields they changed; the others every field.
    struct Changed {
        long long nommer;
        quint32 fields;
        SavedRow row;
    };
    std::vector<Changed> changedRows;
    changedRows.reserve(entrants.size());
    std::vector<std::pair<long long, std::vector<QVariant>>> written;
    WriteResult result;
    try {
        db::Transaction tx(db);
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
        bool known = !relay && m_rowsOnFile.valid && m_rowsOnFile.tnom == tnom && m_rowsOnFile.level == currentLevel
            && stamp.unchangedSince(m_rowsOnFile.stamp);
        const auto rowsByKey = [&] {
            return db::firstRowByKey(db, table, u"Nommer"_qs, {{u"Tnom"_qs, tnom}, {u"Uvlak"_qs, currentLevel}});
        };
        QHash<long long, long long> rowOf = known ? m_rowsOnFile.rows : rowsByKey();
        // The heat and lane on file of the round's rows, read only when the file changed since the load.
        const int beenField = int(fields.indexOf(u"Been"_qs)), baanField = int(fields.indexOf(u"Baan"_qs));
        struct Place {
            QVariant heat, lane;
            long long nommer = 0;
        };
        std::optional<QHash<long long, Place>> places;
        const auto placesOnFile = [&]() -> const QHash<long long, Place> & {
            if (!places) {
                places.emplace();
                db::entries::readRoundPlaces(db, table, tnom, currentLevel, [&](const db::entries::RoundPlace &p) {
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
                rows.emplace(db, db::Query(table).whereEq(u"Tnom"_qs, tnom));
            return *rows;
        };
        // A file unchanged since the load holds the loaded values: each row's changed fields are written
        // without reading them back, by an UPDATE prepared once for the save. False when the row is gone.
        db::ChangedFieldUpdates updates(db, table, fields);
        const auto writeChanged = [&](long long rowId, const db::StoredValue *was, const SavedRow &now,
                                      quint32 &changed) {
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
            Entrant &e = entrants[i];
            if (e.hidden)
                continue;
            const long long nommer = e.number;
            const auto whole = [](std::optional<double> v) { return std::llround(v.value_or(0)); };
            const QString pb = e.personalBest.trimmed();
            SavedRow now;
            now.numbers = {double(nommer),
                           double(tnom),
                           e.performance,
                           double(whole(e.place)),
                           e.tablePoints.value_or(0),
                           e.placePoints.value_or(0),
                           double(e.heat),
                           double(whole(e.lane)),
                           double(relay ? currentLevel : e.level),
                           0,
                           e.curvePoints.value_or(0),
                           0,
                           e.wind.value_or(0)};
            now.marks = e.recordMarks.trimmed();
            now.best = pb.isEmpty() ? u"0"_qs : pb;
            now.count = size_t(fields.size());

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
                    changedRows.push_back({nommer, changed, std::move(now)});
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
                        result.conflicts.push_back({nommer, {fields[int(f)], was[f], onFile, ours[f]}});
                    was[f] = onFile; // overwritten: ours goes back on file
                }
                if (moved && onConflict == db::OnConflict::KeepTheirs) {
                    // Where the draw put him another heat's result is still to come: nothing typed here is his.
                    result.unsaved.push_back(nommer);
                    continue;
                }
                ourRows.insert(*at);
                if (moved && onConflict == db::OnConflict::Overwrite)
                    goesBack.insert(*at, {ours[size_t(beenField)], ours[size_t(baanField)]});
                const db::RowSave saved = saver().save(*at, was, ours, onConflict);
                if (saved.status == db::RowSave::Status::Conflicts)
                    for (const db::FieldConflict &c : saved.conflicts)
                        result.conflicts.push_back({nommer, c});
                if (onConflict == db::OnConflict::KeepTheirs)
                    for (const db::FieldConflict &c : saved.conflicts)
                        if (const int f = saver().indexOf(c.field); f >= 0)
                            ours[size_t(f)] = c.onFile; // theirs stays on file
                written.emplace_back(nommer, std::move(ours));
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
            written.emplace_back(nommer, std::move(ours));
        }
        if (!result.conflicts.empty()) {
            result.status = WriteResult::Status::Conflicts;
            return result; // the transaction rolls back: nothing of this save is on file
        }
        if (!goesBack.empty()) {
            // Our rows go back where the load showed them; an athlete the other program moved into one of
            // those places goes back to where the load showed him, and so on, so no place is held twice.
            QHash<long long, std::pair<QVariant, QVariant>> at;
            for (auto p = places->cbegin(); p != places->cend(); ++p)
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
                        const db::StoredValue *was = m_loaded.find(places->value(r).nommer);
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
            for (long long r : sentBack)
                db::entries::writeHeatAndLane(db, table, r, at[r].first, at[r].second);
        }
        if (mark) {
            if (!db::programme::markCaptured(db, item->rowId, item->Verw))
                throw db::Error(db::ErrorKind::RowGone, db.path(), u"AtlD40"_qs, u"the programme item is gone"_qs);
        }
        tx.commit();
        if (!relay)
            m_rowsOnFile = {true, db::fileStamp(db), tnom, currentLevel, std::move(rowOf)};
    } catch (const db::Error &e) {
        return {WriteResult::Status::Failed, e};
    }
    // What is on file now is what the next save compares with.
    for (const Changed &c : changedRows)
        if (db::StoredValue *run = m_loaded.find(c.nommer))
            for (size_t f = 0; f < c.row.count; ++f)
                if (c.fields & (1u << f))
                    run[f] = c.row.stored(f);
    for (auto &[nommer, values] : written)
        m_loaded.set(nommer, values);
    for (Entrant &e : entrants)
        if (!e.hidden && e.storedRow == 0)
            e.storedRow = m_rowsOnFile.valid ? m_rowsOnFile.rows.value(e.number) : 0;
    if (mark)
        items[currentItemRow - 1].Invoer = u"X"_qs;
    m_dirty = false;
    WriteResult done;
    done.unsaved = std::move(result.unsaved);
    done.stored = int(std::count_if(entrants.begin(), entrants.end(), [&done](const Entrant &e) {
        return !e.hidden && e.performance > 0
            && std::find(done.unsaved.begin(), done.unsaved.end(), e.number) == done.unsaved.end();
    }));
    return done;
}

WriteResult CaptureSession::scratchEntrant(int index)
{
    if (index < 0 || index >= int(entrants.size()) || !currentItem())
        return {WriteResult::Status::NothingLoaded};
    refreshFromItem();
    const bool relay = isRelayItem();
    const long long nommer = entrants[size_t(index)].number;
    db::Database &db = data.meeting();
    try {
        db::Transaction tx(db);
        db::Recordset rs(db, db::Query(relay ? "AtlD28" : "AtlD37").whereEq(u"Nommer"_qs, nommer));
        for (; !rs.eof(); rs.moveNext()) {
            if (rs.integer(u"Tnom"_qs) != currentEvent || rs.integer(u"Uvlak"_qs) != currentLevel)
                continue;
            rs.edit();
            rs.setValue(u"Pres"_qs, 0);
            rs.setValue(u"Plek"_qs, 0);
            rs.setValue(u"Tpnt"_qs, 0);
            rs.setValue(u"Pnt"_qs, 0);
            if (!relay)
                rs.setValue(u"Wind"_qs, 0);
            rs.setValue(u"Rk"_qs, QString());
            rs.update();
            break;
        }
        tx.commit();
        if (db::StoredValue *loaded = m_loaded.find(nommer)) {
            const QStringList &fields = savedFields(relay);
            for (int f = 0; f < fields.size(); ++f)
                if (fields[f] == u"Rk")
                    loaded[f] = db::StoredValue::of(QString());
                else if (QStringList{u"Pres"_qs, u"Plek"_qs, u"Tpnt"_qs, u"Pnt"_qs, u"Wind"_qs}.contains(fields[f]))
                    loaded[f] = db::StoredValue::of(0);
        }
    } catch (const db::Error &e) {
        return {WriteResult::Status::Failed, e};
    }
    // Back among the available athletes with what the grid held of it but its result.
    Entrant back = std::move(entrants[size_t(index)]);
    entrants.erase(entrants.begin() + index);
    Entrant a;
    a.number = back.number;
    a.firstName = back.firstName;
    a.surname = back.surname;
    a.team = back.team;
    a.vestNumber = back.vestNumber;
    a.heat = back.heat;
    a.lane = back.lane;
    a.level = back.level;
    a.personalBest = back.personalBest;
    a.storedRow = back.storedRow;
    a.laneInCaption = back.laneInCaption;
    available.push_back(std::move(a));
    sortAvailable();
    return {};
}

namespace {

WriteResult writeInvoer(db::Database &db, std::vector<ItemListRow> &items, const std::vector<int> &rows,
                        const QString &mark)
{
    try {
        db::Transaction tx(db);
        db::Recordset prog(db, "AtlD40");
        for (int r : rows) {
            ItemListRow &item = items[r - 1];
            if (!prog.seekRowId(item.rowId) || prog.integer(u"TabVerw"_qs) != item.Verw)
                throw db::Error(db::ErrorKind::RowGone, db.path(), u"AtlD40"_qs, u"the programme item is gone"_qs);
            prog.edit();
            prog.setValue(u"Invoer"_qs, mark);
            prog.update();
        }
        tx.commit();
    } catch (const db::Error &e) {
        return {WriteResult::Status::Failed, e};
    }
    for (int r : rows)
        items[r - 1].Invoer = mark;
    return {};
}

} // namespace

WriteResult CaptureSession::markItemCompleted(int listRow)
{
    if (listRow < 1 || listRow > int(items.size()))
        return {WriteResult::Status::NothingLoaded};
    return writeInvoer(data.meeting(), items, {listRow}, u"X"_qs);
}

WriteResult CaptureSession::resetItemCompleted(int listRow)
{
    if (listRow < 1 || listRow > int(items.size()))
        return {WriteResult::Status::NothingLoaded};
    return writeInvoer(data.meeting(), items, {listRow}, QString());
}

WriteResult CaptureSession::resetAllItemsCompleted()
{
    std::vector<int> rows(items.size());
    for (int i = 0; i < int(items.size()); ++i)
        rows[i] = i + 1;
    return writeInvoer(data.meeting(), items, rows, QString());
}

// ---------------------------------------------------------------- specials and heats

void CaptureSession::setSpecialResult(int index, const QString &code)
{
    const auto value = specialValue(code);
    if (!value || index < 0 || index >= int(entrants.size()))
        return;
    Entrant &e = entrants[size_t(index)];
    e.typed = code;
    e.readAs.reset();
    e.unreadable = false;
    e.performance = *value;
    e.place.reset();
    e.tablePoints.reset();
    e.placePoints.reset();
    e.wind.reset();
    e.recordMarks.clear();
    m_dirty = true;
}

void CaptureSession::resultsFirst()
{
    stableSort(entrants, [](const Entrant &a, const Entrant &b) {
        if (a.heat != b.heat)
            return a.heat < b.heat;
        return isValidPerformance(a.performance) && !isValidPerformance(b.performance);
    });
}

void CaptureSession::chooseHeat(int heat)
{
    if (entrants.size() >= 2) {
        stableSort(entrants, [](const Entrant &a, const Entrant &b) {
            if (a.heat != b.heat)
                return a.heat < b.heat;
            const double pa = a.tablePoints.value_or(0), pb = b.tablePoints.value_or(0);
            if (pa != pb)
                return pa > pb;
            return a.place.value_or(0) < b.place.value_or(0);
        });
        resultsFirst(); // a row without a place has none to sort by
    }
    currentHeat = heat;
    if (heat >= 1) {
        for (Entrant &a : available)
            a.hidden = a.heat != heat;
        windBox = u"0"_qs;
        for (Entrant &e : entrants) {
            e.hidden = e.heat != heat;
            if (!e.hidden)
                windBox = numberText(e.wind);
        }
    } else {
        for (Entrant &a : available)
            a.hidden = false;
        for (Entrant &e : entrants)
            e.hidden = false;
    }
}

void CaptureSession::sameHeat()
{
    if (entrants.size() < 2)
        return;
    for (Entrant &e : entrants)
        e.heat = entrants.front().heat;
    m_dirty = true;
}

// ---------------------------------------------------------------- available athletes and entrants

void CaptureSession::takeIntoEntries(Entrant &&e, const QString &performance)
{
    e.hidden = false;
    e.typed = performance;
    e.readAs.reset();
    e.performance = 0;
    entrants.push_back(std::move(e));
    if (!performance.trimmed().isEmpty())
        evaluatePerformance(int(entrants.size()) - 1);
    m_dirty = true;
}

void CaptureSession::enterAvailable(int index, const QString &performance)
{
    if (index < 0 || index >= int(available.size()) || !currentItem())
        return;
    Entrant e = std::move(available[size_t(index)]);
    available.erase(available.begin() + index);
    takeIntoEntries(std::move(e), performance);
}

bool CaptureSession::moveHeatMatches(int heatOfRow) const
{
    return !heatFilterShown() || currentHeat == 0 || heatOfRow == currentHeat;
}

void CaptureSession::enterAllAvailable()
{
    if (!currentItem())
        return;
    // The athletes left stay in order where they were, in the list's own room.
    size_t left = 0;
    for (size_t i = 0; i < available.size(); ++i)
        if (moveHeatMatches(available[i].heat))
            takeIntoEntries(std::move(available[i]), {});
        else if (left++ != i)
            available[left - 1] = std::move(available[i]);
    available.erase(available.begin() + qsizetype(left), available.end());
    if (entrants.size() < 2)
        return;
    stableSort(entrants, [](const Entrant &a, const Entrant &b) { return a.lane.value_or(0) < b.lane.value_or(0); });
}

namespace {

/// An athlete's caption, "Naam, Van (lane)", kept as its parts.
struct CaptionParts {
    std::array<QStringView, 6> parts;
    size_t count = 0;
    QString lane;
};

/// The case-blind comparison of two captions, a character at a time as the grids' order compares
/// texts, without the captions being made.
int compareCaseBlind(const CaptionParts &x, const CaptionParts &y)
{
    struct Cursor {
        const CaptionParts &caption;
        size_t part = 0;
        qsizetype at = 0;
        int next() // the folded character, -1 at the end
        {
            while (part < caption.count && at >= caption.parts[part].size()) {
                ++part;
                at = 0;
            }
            if (part >= caption.count)
                return -1;
            const QChar c = caption.parts[part][at++];
            return c.isSurrogate() ? c.unicode() : int(QChar::toCaseFolded(char32_t(c.unicode())));
        }
    } cx{x}, cy{y};
    for (;;) {
        const int a = cx.next(), b = cy.next();
        if (a != b)
            return a < b ? -1 : 1;
        if (a < 0)
            return 0;
    }
}

/// The rows in the order of their keys, each moved once.
template <class Key, class Compare>
void arrangeByKeys(std::vector<Entrant> &rows, const std::vector<Key> &keys, Compare compare)
{
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return compare(keys[a], keys[b]) < 0; });
    std::vector<Entrant> sorted;
    sorted.reserve(rows.size());
    for (size_t i : order)
        sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
}

} // namespace

void CaptureSession::sortAvailable()
{
    // By the caption as the grid shows it, in the grids' generic order. A team's caption is its name,
    // which may be a number; an athlete's holds ", " and is never one, so it is compared by its parts.
    if (isRelayItem()) {
        std::vector<GenericOrderKey> names;
        names.reserve(available.size());
        for (const Entrant &a : available)
            names.emplace_back(a.firstName);
        arrangeByKeys(available, names,
                      [](const GenericOrderKey &a, const GenericOrderKey &b) { return a.compare(b); });
        return;
    }
    std::vector<CaptionParts> captions(available.size());
    for (size_t i = 0; i < available.size(); ++i) {
        const Entrant &e = available[i];
        CaptionParts &c = captions[i];
        c.parts[c.count++] = surnameFirst ? e.surname : e.firstName;
        c.parts[c.count++] = u", ";
        c.parts[c.count++] = surnameFirst ? e.firstName : e.surname;
        if (e.laneInCaption) {
            c.lane = numberText(e.lane);
            c.parts[c.count++] = u" (";
            c.parts[c.count++] = c.lane;
            c.parts[c.count++] = u")";
        }
    }
    arrangeByKeys(available, captions, compareCaseBlind);
}

void CaptureSession::swapNameOrder()
{
    // The captions of every list then name no lane.
    for (std::vector<Entrant> *list : {&results, &entrants, &available})
        for (Entrant &e : *list)
            e.laneInCaption = false;
    surnameFirst = !surnameFirst;
    if (available.size() >= 2)
        sortAvailable();
}

void CaptureSession::entrantClicked(int index)
{
    if (index < 0 || index >= int(entrants.size()))
        return;
    if (timingPanelOpen && timingFileRow >= 1 && timingFileRow <= int(timingFile.rows.size())) {
        Entrant &e = entrants[size_t(index)];
        e.typed = timingFile.rows[timingFileRow - 1].time;
        e.readAs.reset();
        e.awaitingReading = true;
        m_dirty = true;
    }
}

void CaptureSession::setTiming(Timing t)
{
    timing = t;
    if (currentItemRow >= 1 && currentItemRow <= int(items.size()))
        items[currentItemRow - 1].HE = t == Timing::Electronic ? u"E"_qs : u"H"_qs;
}

// ---------------------------------------------------------------- timing files

bool CaptureSession::takeTimingFile(const QString &path, TimingFormat format, TimingFileProblem *problem)
{
    auto file = readTimingFile(path, format, problem);
    if (!file)
        return false;
    timingFile = std::move(*file);
    return true;
}

void CaptureSession::placeTimingTimes()
{
    if (!currentItem())
        return;
    for (const meeting::TimingRow &t : timingFile.rows) {
        if (!(leadingNumber(t.place) > 0))
            continue;
        const double lane = leadingNumber(t.lane);
        for (int i = 0; i < int(available.size()); ++i) {
            const Entrant &a = available[size_t(i)];
            const bool heatOk = !heatFilterShown() || a.heat == currentHeat;
            if (heatOk && a.lane.value_or(0) == lane) {
                enterAvailable(i, t.time);
                break;
            }
        }
    }
    for (int i = 0; i < int(entrants.size()); ++i)
        evaluatePerformance(i);
    itemType = currentItem()->Tipe;
    sortForPlacing();
    scoreShownRows(false);
    m_dirty = true;
}

// ---------------------------------------------------------------- athletes added on the day

void CaptureSession::listTeamAthletes()
{
    teamAthleteRows.clear();
    currentTeamAthlete = -1;
    const ItemListRow *item = currentItem();
    if (!item || currentTeam < 1 || currentTeam > int(teams.size()))
        return;
    currentGender = item->Ges;
    int next = 1;
    for (const Athlete &a : teamAthletes(teams[currentTeam - 1].Nommer)) {
        if (a.Nommer && *a.Nommer >= next)
            next = *a.Nommer + 1;
        if (!a.Oud || a.SM.isEmpty())
            continue;
        const int oud = *a.Oud;
        const int ageClass = ageBand(oud);
        if (ageClass == item->Oud && a.SM == currentGender)
            teamAthleteRows.push_back({a.Naam, a.Van, a.Bnom, oud, a.Nommer, currentGender, false});
    }
    nextRunningNumber = next;
    if (!teamAthleteRows.empty())
        currentTeamAthlete = 0;
}

void CaptureSession::pickTeam(int row)
{
    if (row < 1 || row > int(teams.size()))
        return;
    currentTeam = row;
    listTeamAthletes();
}

bool CaptureSession::newAthlete()
{
    const ItemListRow *item = currentItem();
    if (!item || nextRunningNumber >= kAthletesPerTeam)
        return false;
    teamAthleteRows.push_back({QString(), QString(), QString(), item->Oud, nextRunningNumber, item->Ges, true});
    currentTeamAthlete = int(teamAthleteRows.size()) - 1;
    ++nextRunningNumber;
    return true;
}

std::vector<std::pair<int, WriteResult>> CaptureSession::storeAthletes()
{
    std::vector<std::pair<int, WriteResult>> notStored;
    for (int r = 0; r < int(teamAthleteRows.size()); ++r) {
        if (r != currentTeamAthlete && !teamAthleteRows[size_t(r)].isNew)
            continue;
        WriteResult result = storeAthlete(r);
        if (!result.ok())
            notStored.emplace_back(r, std::move(result));
    }
    return notStored;
}

bool CaptureSession::hasUnstoredAthletes() const
{
    return std::any_of(teamAthleteRows.begin(), teamAthleteRows.end(), [](const TeamAthleteRow &a) { return a.isNew; });
}

WriteResult CaptureSession::storeAthlete(int r)
{
    if (r < 0 || r >= int(teamAthleteRows.size()) || currentTeam < 1 || currentTeam > int(teams.size()))
        return {WriteResult::Status::NothingLoaded};
    TeamAthleteRow &athlete = teamAthleteRows[size_t(r)];
    const int team = teams[currentTeam - 1].Nommer;
    const bool isNew = athlete.isNew;
    int running = athlete.running.value_or(0);
    db::Database &db = data.meeting();
    try {
        db::Transaction tx(db);
        db::Recordset rs(db, db::Query("AtlD30").whereEq(u"SpanNo"_qs, team));
        bool found = false;
        for (; !isNew && !rs.eof(); rs.moveNext()) {
            if (rs.integer(u"Nommer"_qs) == running) {
                found = true;
                break;
            }
        }
        if (found) {
            rs.edit();
        } else {
            if (isNew) // taken inside the write: another program may have added one since the list was read
                running = int(db::nextNumber(db, u"AtlD30"_qs, u"Nommer"_qs, {{u"SpanNo"_qs, team}}));
            if (running >= kAthletesPerTeam)
                return {WriteResult::Status::Refused};
            rs.addNew();
            rs.setValue(u"Nommer"_qs, running);
            rs.setValue(u"SpanNo"_qs, team);
            rs.setValue(u"Noud"_qs, QString());
            rs.setValue(u"GJaar"_qs, 0);
            rs.setValue(u"Span"_qs, QString());
            rs.setValue(u"ID"_qs, QString());
        }
        rs.setValue(u"Bnom"_qs, athlete.vestNumber);
        rs.setValue(u"Naam"_qs, athlete.firstName);
        rs.setValue(u"SM"_qs, athlete.gender);
        rs.setValue(u"Oud"_qs, athlete.age);
        rs.setValue(u"Van"_qs, athlete.surname);
        rs.update();
        tx.commit();
    } catch (const db::Error &e) {
        return {WriteResult::Status::Failed, e};
    }
    m_athletes.valid = false;
    athlete.running = running;
    athlete.isNew = false;
    nextRunningNumber = std::max(nextRunningNumber, running + 1);
    return {};
}

AddResult CaptureSession::addToItem(std::optional<db::Error> *error)
{
    const ItemListRow *item = currentItem();
    if (!item)
        return AddResult::NoItem;
    refreshFromItem();
    if (isRelayItem())
        return AddResult::RelayItem;
    const int r = currentTeamAthlete;
    if (r < 0 || r >= int(teamAthleteRows.size()) || teamAthleteRows[size_t(r)].isNew || currentTeam < 1
        || currentTeam > int(teams.size()))
        return AddResult::NoAthlete;
    const TeamAthleteRow &athlete = teamAthleteRows[size_t(r)];
    const Team &team = teams[currentTeam - 1];
    const int running = athlete.running.value_or(0);
    const long long nommer = athleteNumber(team.Nommer, running);
    const int heat = heatFilterShown() ? currentHeat : 1;
    bool exists = false;
    db::Database &db = data.meeting();
    try {
        db::Transaction tx(db);
        db::Recordset rs(db, db::Query("AtlD37").whereEq(u"Tnom"_qs, currentEvent));
        for (; !rs.eof() && !exists; rs.moveNext())
            exists = rs.integer(u"Nommer"_qs) == nommer && rs.integer(u"Uvlak"_qs) == currentLevel;
        if (!exists) {
            meet::addNewEntryRow(rs, true);
            rs.setValue(u"Nommer"_qs, nommer);
            rs.setValue(u"Tnom"_qs, currentEvent);
            rs.setValue(u"Been"_qs, heat);
            rs.setValue(u"Uvlak"_qs, currentLevel);
            rs.update();
        }
        tx.commit();
    } catch (const db::Error &e) {
        if (error)
            *error = e;
        return AddResult::Failed;
    }
    const auto isThem = [nommer](const Entrant &e) { return e.number == nommer; };
    const bool shown = std::any_of(available.begin(), available.end(), isThem)
        || std::any_of(entrants.begin(), entrants.end(), isThem);
    if (!shown) {
        Entrant e;
        e.number = nommer;
        e.firstName = athlete.firstName;
        e.surname = athlete.surname;
        e.team = team.Afkort;
        e.vestNumber = athlete.vestNumber;
        e.heat = heat;
        e.lane = 0;
        e.level = currentLevel;
        e.laneInCaption = false;
        available.push_back(std::move(e));
    }
    return exists ? AddResult::AlreadyEntered : AddResult::Added;
}

} // namespace dovrin::meeting
