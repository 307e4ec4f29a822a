#include "utilities/domain/datatest.h"

#include "common/core/athlete.h"
#include "common/core/levels.h"
#include "common/db/recordset.h"
#include "common/db/rowreader.h"
#include "common/db/schema/names.h"
#include "common/db/stores/tablerows.h"
#include "common/meet/athleteorder.h"

#include <QHash>
#include <QScopeGuard>
#include <QSet>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <tuple>

namespace dovrin::utilities {

namespace {

/// A stored number or none, as std::optional<double> in the size of a double: a pass holds every entry
/// row's numbers at once. None is a NaN that no stored or parsed number carries (the engine stores no
/// NaN, and text gives the plain one).
class Opt {
public:
    Opt() = default;
    Opt(double v) : m_bits(std::bit_cast<std::uint64_t>(v)) { }
    explicit operator bool() const { return m_bits != kNone; }
    double operator*() const { return std::bit_cast<double>(m_bits); }
    double value_or(double other) const { return *this ? **this : other; }

private:
    static constexpr std::uint64_t kNone = 0x7ff8'0000'0000'0d0eULL;
    std::uint64_t m_bits = kNone;
};

/// A stored number; Null, blank or text that is no number gives none, so it never matches.
Opt num(const QVariant &v)
{
    if (!v.isValid())
        return {};
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (v.typeId() == QMetaType::QString && !ok)
        return {};
    return ok ? d : v.toDouble();
}

Opt num(const db::Recordset &rs, const QString &field) { return num(rs.value(field)); }

/// The same of a cell read directly: a number stored as one is taken as it is.
Opt num(const db::RowReader &r, int field)
{
    switch (r.kind(field)) {
    case db::RowReader::Kind::Null: return {};
    case db::RowReader::Kind::Integer: return double(r.integer(field));
    case db::RowReader::Kind::Real: return r.real(field);
    default: return num(r.value(field));
    }
}

std::optional<QString> optionalText(const db::RowReader &r, int field)
{
    return r.kind(field) == db::RowReader::Kind::Null ? std::nullopt : std::optional<QString>(r.text(field));
}

bool same(const Opt &a, const Opt &b) { return a && b && *a == *b; }

constexpr int kMaxCount = 32767;

QString numberText(const Opt &v) { return v ? QString::number(*v) : QString(); }

// The checks' own rows, not the programs' shared ones: those read a blank or a fraction as their
// default, and finding such cells is what the checks are for.
struct Team {
    long long rowid;
    Opt Nommer;
    QString Naam, Afkort;
};

struct Athlete {
    long long rowid;
    Opt Spanno, Nommer, Oud;
    std::optional<QString> SM;
    QString Naam, Van, OudText;

    /// The number its entries carry; none when a part is empty.
    std::optional<long long> entryNumber() const
    {
        if (!Spanno || !Nommer)
            return std::nullopt;
        return athleteNumber((long long)(*Spanno), (long long)(*Nommer));
    }
    QStringList cells() const { return {Naam, Van, SM.value_or(QString()), OudText}; }
};

struct Entry {
    long long rowid;
    Opt Nommer, Tnom, Uvlak, Plek, Pres;
};

struct Item {
    long long rowid;
    Opt TabVerw, UFvlak, Nommer;
    QString NommerText, Sub, Tyd;
};

// Each check reads only the fields it walks, straight from the file.

/// Rows of a large table, read ahead so that its rows are stored once, not moved as they come.
size_t rowsOf(db::Database &db, const QString &table) { return size_t(db::rowCount(db, table)); }

std::vector<Team> readTeams(db::Database &db)
{
    std::vector<Team> out;
    db::RowReader r(db, db::Query(db::table::AtlD20).orderedBy(db::col::Naam),
                    {db::col::Nommer, db::col::Naam, db::col::Afkort});
    while (r.next())
        out.push_back({r.rowId(), num(r, 0), r.text(1), r.text(2)});
    return out;
}

/// Athletes in stored order: what they are walked in matters to the listings only (walkingOrder).
std::vector<Athlete> readAthletes(db::Database &db)
{
    std::vector<Athlete> out;
    db::RowReader r(db, db::Query(db::table::AtlD30),
                    {db::col::SpanNo, db::col::Nommer, db::col::Oud, db::col::SM, db::col::Naam, db::col::Van});
    out.reserve(rowsOf(db, db::table::AtlD30));
    while (r.next())
        out.push_back(
            {r.rowId(), num(r, 0), num(r, 1), num(r, 2), optionalText(r, 3), r.text(4), r.text(5), r.text(2)});
    return out;
}

template <typename Row> std::vector<const Row *> pointersTo(const std::vector<Row> &rows)
{
    std::vector<const Row *> out;
    out.reserve(rows.size());
    for (const Row &r : rows)
        out.push_back(&r);
    return out;
}

/// The athletes (in stored order) in the order every athlete check lists them: by linked record,
/// gender, surname, name and age, sorted by the engine as the other programs sort them.
std::vector<const Athlete *> walkingOrder(db::Database &db, const std::vector<Athlete> &athletes)
{
    db::RowReader r(db, meet::inAthleteOrder(), {});
    std::vector<const Athlete *> out;
    out.reserve(athletes.size());
    std::vector<bool> placed(athletes.size());
    while (r.next()) {
        const auto it = std::lower_bound(athletes.begin(), athletes.end(), r.rowId(),
                                         [](const Athlete &a, long long rowid) { return a.rowid < rowid; });
        const size_t at = size_t(it - athletes.begin());
        if (it != athletes.end() && it->rowid == r.rowId() && !placed[at]) {
            placed[at] = true;
            out.push_back(&*it);
        }
    }
    // An athlete another program removed since the pass read them is still listed, last.
    for (size_t i = 0; i < athletes.size(); ++i)
        if (!placed[i])
            out.push_back(&athletes[i]);
    return out;
}

/// Null first, as the engine orders them.
bool before(const Opt &a, const Opt &b)
{
    if (!a || !b)
        return !a && b;
    return *a < *b;
}

/// Entry rows in stored order.
std::vector<Entry> readEntries(db::Database &db)
{
    std::vector<Entry> out;
    db::RowReader r(db, db::Query(db::table::AtlD37),
                    {db::col::Nommer, db::col::Tnom, db::col::Uvlak, db::col::Plek, db::col::Pres});
    out.reserve(rowsOf(db, db::table::AtlD37));
    while (r.next())
        out.push_back({r.rowId(), num(r, 0), num(r, 1), num(r, 2), num(r, 3), num(r, 4)});
    return out;
}

/// A stored number as a sort key: none first, then numbers by value, then a number that is none of
/// those (NaN read from text), all of which sort alike.
struct SortNumber {
    int rank; ///< 0 none, 1 a number, 2 NaN
    double value;
    explicit SortNumber(const Opt &v) : rank(!v ? 0 : std::isnan(*v) ? 2 : 1), value(rank == 1 ? *v : 0) { }
    auto operator<=>(const SortNumber &) const = default;
};

/// Entry rows by athlete, event and level; rows with one key in stored order. Sorted here, since
/// the file holds no index on these fields. The keys are sorted side by side with the rows' places,
/// not through pointers to the rows: in a large meeting each step through a pointer misses the cache.
std::vector<const Entry *> byKey(const std::vector<Entry> &stored)
{
    struct Key {
        SortNumber nommer, tnom, uvlak;
        size_t at;
        auto operator<=>(const Key &) const = default;
    };
    std::vector<Key> keys;
    keys.reserve(stored.size());
    for (size_t i = 0; i < stored.size(); ++i)
        keys.push_back({SortNumber(stored[i].Nommer), SortNumber(stored[i].Tnom), SortNumber(stored[i].Uvlak), i});
    // Entries are mostly stored athlete by athlete, often already in order.
    if (!std::is_sorted(keys.begin(), keys.end()))
        std::sort(keys.begin(), keys.end());
    std::vector<const Entry *> out;
    out.reserve(keys.size());
    for (const Key &k : keys)
        out.push_back(&stored[k.at]);
    return out;
}

std::vector<Item> readItems(db::Database &db)
{
    std::vector<Item> out;
    db::RowReader r(db, db::Query(db::table::AtlD40),
                    {db::col::TabVerw, db::col::UFvlak, db::col::Nommer, db::col::Sub, db::col::Tyd});
    while (r.next())
        out.push_back({r.rowId(), num(r, 0), num(r, 1), num(r, 2), r.text(2), r.text(3), r.text(4)});
    return out;
}

/// Rows found by a key, sorted once; the rows of one key keep the order they were given in. Rows
/// without a key are left out.
template <typename Row, typename Key> class Lookup {
public:
    template <typename KeyOf> Lookup(const std::vector<const Row *> &rows, KeyOf keyOf)
    {
        // Each key beside its row's place: the sort reads no row through its pointer, which in a large
        // meeting misses the cache at every step.
        std::vector<std::pair<Key, size_t>> keyed;
        keyed.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i)
            if (const auto key = keyOf(*rows[i]))
                keyed.emplace_back(*key, i);
        const auto byKeyOnly = [](const std::pair<Key, size_t> &a, const std::pair<Key, size_t> &b) {
            return a.first < b.first;
        };
        if (!std::is_sorted(keyed.begin(), keyed.end(), byKeyOnly))
            std::stable_sort(keyed.begin(), keyed.end(), byKeyOnly);
        m_keys.reserve(keyed.size());
        m_rows.reserve(keyed.size());
        for (const auto &[key, at] : keyed) {
            m_keys.push_back(key);
            m_rows.push_back(rows[at]);
        }
    }

    std::span<const Row *const> of(const Key &key) const
    {
        const auto [from, to] = std::equal_range(m_keys.begin(), m_keys.end(), key);
        return {m_rows.data() + (from - m_keys.begin()), size_t(to - from)};
    }

private:
    std::vector<Key> m_keys;
    std::vector<const Row *> m_rows;
};

/// Athletes by team and running number.
using AthleteIndex = Lookup<Athlete, std::pair<double, double>>;

AthleteIndex athletesByNumber(std::vector<const Athlete *> athletes)
{
    return {std::move(athletes), [](const Athlete &a) {
                return a.Spanno && a.Nommer ? std::optional(std::pair(*a.Spanno, *a.Nommer)) : std::nullopt;
            }};
}

std::span<const Athlete *const> athletesOf(const AthleteIndex &index, const Opt &entryNumber)
{
    if (!entryNumber)
        return {};
    // A fraction stays in the running part, so that 12003.5 names no athlete.
    return index.of({teamOfAthlete(*entryNumber), runningOfAthlete(*entryNumber)});
}

/// Every athlete's entry rows in stored order, by entry number.
using EntriesByAthlete = Lookup<Entry, long long>;

EntriesByAthlete entriesByAthlete(const std::vector<Entry> &stored)
{
    return {pointersTo(stored),
            [](const Entry &e) { return e.Nommer ? athleteNumberOfEntry(*e.Nommer) : std::nullopt; }};
}

/// Deletes the rows of a table whose rowid is in the set, walking it in stored order.
void deleteRows(db::Database &db, const QString &table, const QSet<long long> &rowids, const Progress &progress)
{
    if (rowids.isEmpty())
        return;
    db::Recordset rs(db, db::Query(table));
    const int total = rs.recordCount();
    int done = 0;
    for (rs.moveFirst(); !rs.eof();) {
        if (progress)
            progress(done, total);
        ++done;
        if (rowids.contains(rs.rowId()))
            rs.remove();
        rs.moveNext();
    }
}

const DataTest::RowTexts kRows[17] = {
    {{u"Spanne sonder Atlete", u"Teams with no Athletes"},
     {u"Geen", u"None"},
     {u"Skraap die spanne", u"Delete the Teams"},
     true,
     true},
    {{u"Atlete wat nie aan 'n Span behoort nie", u"Athletes not linked to a Team"},
     {u"Geen", u"None"},
     {u"Skraap die atlete", u"Delete the Athletes"},
     true,
     true},
    {{u"Atlete met dubbel items", u"Athletes with duplicate Events"},
     {u"Puntestelsel", u"Score results"},
     {u"Skraap dubbel items", u"Delete the duplicates"},
     true,
     true},
    {{u"Atlete met items in ander ouderdom", u"Athletes with Events in a different age group"},
     {u"Puntestelsel", u"Score results"},
     {u"Skraap foutiewe items", u"Delete the Events"},
     true,
     true},
    {{u"Atlete met items van die ander geslag", u"Athletes with Events in the other Gender"},
     {u"Geen", u"None"},
     {u"Skraap hierdie items", u"Delete the Events"},
     false,
     false},
    {{u"Atlete met items wat nie op die program is nie", u"Athletes with Events not on the program"},
     {u"Geen", u"None"},
     {u"Skraap hierdie items", u"Delete the Events"},
     false,
     false},
    {{u"Items wat nie aan 'n atleet gekoppel is nie", u"Events not linked to an Athlete"},
     {u"Uitslag program", u"Capture program"},
     {u"Skraap hierdie items", u"Delete the Events"},
     false,
     false},
    {{u"Atlete in volgende vlak sonder uitslag in huidige", u"Athletes with results in a final but not in the heat"},
     {u"Finale uitslae", u"Final results"},
     {u"Skraap die verwysings", u"Delete the Reference"},
     true,
     true},
    {{u"Items sonder atlete", u"Events with no entries"},
     {u"Geen", u"None"},
     {u"Verwyder items", u"Delete the Events"},
     false,
     false},
    {{u"Spesiale items op die program", u"Special events on the program"},
     {u"Uitslag toevoere", u"Result capture"},
     {u"Verwyder items", u"Delete the Events"},
     true,
     true},
    {{u"Beskikbaarheid van rekordstelle", u"Availability of record sets"},
     {u"Uitslae en loting", u"Results and Draws"},
     {u"Maak stel onaktief", u"Mark as inactive"},
     true,
     true},
    {{u"Uitdunne sonder 'n finale item", u"Heats with no final"},
     {u"Uitslae en punte", u"Results and Scores"},
     {u"Skep finale items", u"Create Final Events"},
     false,
     false},
    {{u"Foute in beheerdata", u"Errors in the control data"},
     {u"Alle funksies", u"All functions"},
     {u"Stel reg met standaard", u"Restore standards"},
     false,
     true},
    {{u"Atlete met duplikaat nommers", u"Athletes with duplicate numbers"},
     {u"Uitslae en punte", u"Results and Scores"},
     {u"Herstel nommers", u"Reallocate numbers"},
     true,
     true},
    {{u"Formaat van die data", u"Format of the data"},
     {u"Alle funksies", u"All functions"},
     {u"Korrigeer formaat", u"Change format"},
     true,
     true},
    {{u"Uitslae sonder atlete", u"Results without athletes"},
     {u"Verslae & Span", u"Reports & Team"},
     {u"Voeg fop name by", u"Add dummy names"},
     true,
     true},
    {{u"Foute in item registrasie", u"Errors in event registration"},
     {u"Verslae & Span", u"Reports & Team"},
     {u"Verwyder fout data", u"Remove faulty data"},
     true,
     true},
};

// ---- the faulty records of each check, shared by its test, listing and repair ----

/// Rows whose key is empty or names no row of the other table.
template <typename Row, typename Other>
std::vector<const Row *> unmatched(const std::vector<const Row *> &rows, Opt Row::*key,
                                   const std::vector<const Other *> &others, Opt Other::*otherKey)
{
    std::set<double> keys;
    for (const Other *o : others)
        if (o->*otherKey)
            keys.insert(*(o->*otherKey));
    std::vector<const Row *> out;
    for (const Row *r : rows)
        if (!(r->*key) || !keys.count(*(r->*key)))
            out.push_back(r);
    return out;
}

/// Teams that no athlete belongs to and that hold no relay entry: a team entered in a relay alone (a
/// school's second team) keeps its entries and results, which a deletion would leave without a team.
std::vector<const Team *> teamsWithoutAthletes(const std::vector<const Team *> &teams,
                                               const std::vector<const Athlete *> &athletes,
                                               const std::set<double> &relayTeams)
{
    std::vector<const Team *> out;
    for (const Team *t : unmatched(teams, &Team::Nommer, athletes, &Athlete::Spanno))
        if (!t->Nommer || !relayTeams.count(*t->Nommer))
            out.push_back(t);
    return out;
}

std::vector<const Athlete *> athletesWithoutTeam(const std::vector<const Athlete *> &athletes,
                                                 const std::vector<const Team *> &teams)
{
    return unmatched(athletes, &Athlete::Spanno, teams, &Team::Nommer);
}

bool sameKey(const Entry &a, const Entry &b)
{
    return same(a.Nommer, b.Nommer) && same(a.Tnom, b.Tnom) && same(a.Uvlak, b.Uvlak);
}
bool hasResult(const Entry &e) { return (e.Pres && *e.Pres > 0) || (e.Plek && *e.Plek > 0); }

/// Entry rows repeating the key of a row kept before them. Of one key the row with a result stays,
/// else the first stored.
std::vector<const Entry *> repeatedEntries(const std::vector<const Entry *> &byKey)
{
    std::vector<const Entry *> out;
    for (size_t i = 0; i < byKey.size();) {
        size_t j = i + 1;
        while (j < byKey.size() && sameKey(*byKey[i], *byKey[j]))
            ++j;
        if (j - i > 1) {
            size_t keep = i;
            for (size_t k = i; k < j; ++k)
                if (hasResult(*byKey[k])) {
                    keep = k;
                    break;
                }
            for (size_t k = i; k < j; ++k)
                if (k != keep)
                    out.push_back(byKey[k]);
        }
        i = j;
    }
    return out;
}

/// Visits the entry rows of each athlete whose event fails a test against the athlete (other age,
/// other gender), with the event's definition.
template <typename Faulty, typename Visit>
void forEachFaultyEntry(const std::vector<const Athlete *> &athletes, const EntriesByAthlete &entries,
                        const EventTables &events, Faulty faulty, const Progress &progress, Visit visit)
{
    int done = 0;
    for (const Athlete *a : athletes) {
        if (progress)
            progress(done++, int(athletes.size()));
        const auto number = a->entryNumber();
        if (!number)
            continue;
        for (const Entry *e : entries.of(*number)) {
            const EventDefinition *d = e->Tnom ? events.definition((long long)*e->Tnom) : nullptr;
            if (d && faulty(*a, *d))
                visit(*a, *e, *d);
        }
    }
}

bool otherAge(const Athlete &a, const EventDefinition &d) { return a.Oud && *a.Oud != double(d.Oud); }
// Null on either side shows no difference; an empty text is a value.
bool otherGender(const Athlete &a, const EventDefinition &d) { return a.SM && *a.SM != d.SM; }

struct FlaggedPair {
    const Entry *next; ///< the later level (first of the pair)
    const Entry *current; ///< the level before it, without a place
};

/// Pairs of an athlete's rows of one event, the later level first, whose earlier level has place 0.
/// A row without a level stands at no level: it is nobody's next level, and the repair of
/// duplicates keeps such rows, so this check leaves them too.
std::vector<FlaggedPair> nextLevelWithoutResult(const std::vector<const Entry *> &byKey)
{
    std::vector<FlaggedPair> out;
    for (size_t i = 1; i < byKey.size(); ++i) {
        const Entry &prev = *byKey[i - 1], &row = *byKey[i];
        if (same(prev.Nommer, row.Nommer) && same(prev.Tnom, row.Tnom) && prev.Uvlak && row.Uvlak && row.Plek
            && *row.Plek == 0)
            out.push_back({&prev, &row});
    }
    return out;
}

std::vector<const Item *> itemsWithoutEntries(const std::vector<Item> &items, const std::set<double> &entered,
                                              bool anyEntries)
{
    std::vector<const Item *> out;
    if (!anyEntries)
        return out;
    for (const Item &i : items)
        if (!i.TabVerw || !entered.count(*i.TabVerw))
            out.push_back(&i);
    return out;
}

/// The numbers a table holds in one field.
std::set<double> numbersOf(db::Database &db, const QString &table, const QString &field)
{
    std::set<double> out;
    db::RowReader r(db, db::Query(table), {field});
    while (r.next())
        if (const Opt v = num(r, 0))
            out.insert(*v);
    return out;
}

/// An entry row's athlete, event and level, as its attempts carry them.
using EntryKey = std::tuple<double, double, double>;

/// The attempts (AtlD31) of the entry rows about to go, that no entry row left keeps: an attempt
/// carries its entry's athlete, event and level.
QSet<long long> attemptsOf(db::Database &db, const std::vector<Entry> &entries, const QSet<long long> &doomed)
{
    QSet<long long> out;
    if (doomed.isEmpty() || !db.hasTable(db::table::AtlD31))
        return out;
    std::set<EntryKey> gone;
    for (const Entry &e : entries)
        if (doomed.contains(e.rowid) && e.Nommer && e.Tnom && e.Uvlak)
            gone.insert({*e.Nommer, *e.Tnom, *e.Uvlak});
    for (const Entry &e : entries)
        if (!doomed.contains(e.rowid) && e.Nommer && e.Tnom && e.Uvlak)
            gone.erase({*e.Nommer, *e.Tnom, *e.Uvlak});
    if (gone.empty())
        return out;
    db::RowReader r(db, db::Query(db::table::AtlD31), {db::col::Nommer, db::col::Tnom, db::col::Vlak});
    while (r.next()) {
        const Opt n = num(r, 0), t = num(r, 1), v = num(r, 2);
        if (n && t && v && gone.count({*n, *t, *v}))
            out.insert(r.rowId());
    }
    return out;
}

/// The event numbers a table refers to: Tnom of the entry tables, TabVerw of the programme.
std::set<double> eventsOf(db::Database &db, const QString &table, int *rows = nullptr)
{
    const QString field = table.compare(db::table::AtlD40, Qt::CaseInsensitive) == 0 ? db::col::TabVerw : db::col::Tnom;
    std::set<double> out;
    int read = 0;
    db::RowReader r(db, db::Query(table), {field});
    for (; r.next(); ++read)
        if (const Opt t = num(r, 0))
            out.insert(*t);
    if (rows)
        *rows = read;
    return out;
}

bool isSpecial(const Item &i) { return i.TabVerw && *i.TabVerw >= 3000; }
/// Semi-finals, quarter-finals and heats: each leads to a final of its event.
bool isHeat(const Item &i) { return i.UFvlak && isEarlierRoundCode(*i.UFvlak); }
bool isFinal(const Item &i)
{
    return i.UFvlak && (*i.UFvlak == storedLevel(Level::Final) || *i.UFvlak == storedLevel(Level::FinalOnTime));
}

/// The events with a final anywhere on the programme: rounds are added after their final, with
/// higher item numbers, so the final may stand before or after them.
std::set<double> eventsWithAFinal(const std::vector<Item> &items)
{
    std::set<double> out;
    for (const Item &i : items)
        if (isFinal(i) && i.TabVerw)
            out.insert(*i.TabVerw);
    return out;
}

/// Heat items whose event has no final on the programme.
std::vector<const Item *> heatsWithoutFinal(const std::vector<Item> &items)
{
    const std::set<double> finals = eventsWithAFinal(items);
    std::vector<const Item *> out;
    for (const Item &i : items)
        if (isHeat(i) && (!i.TabVerw || !finals.count(*i.TabVerw)))
            out.push_back(&i);
    return out;
}

struct RecordSet {
    long long rowid;
    Opt Verw, Aktief;
    QString Naam, Simb;
};

std::vector<RecordSet> readRecordSets(db::Database &db)
{
    std::vector<RecordSet> out;
    db::RowReader r(db, db::Query(db::table::AtlD61), {db::col::Verw, db::col::Aktief, db::col::Naam, db::col::Simb});
    while (r.next())
        out.push_back({r.rowId(), num(r, 0), num(r, 1), r.text(2), r.text(3)});
    return out;
}

std::map<double, int> recordsPerSet(db::Database &db)
{
    std::map<double, int> out;
    db::RowReader r(db, db::Query(db::table::AtlD60), {db::col::Verw});
    while (r.next())
        if (const Opt v = num(r, 0))
            ++out[*v];
    return out;
}

/// An active set without records; a set without a key is never one.
bool emptyActiveSet(const RecordSet &s, const std::map<double, int> &records)
{
    return s.Aktief && *s.Aktief == 1 && s.Verw && !records.count(*s.Verw);
}

struct ControlData {
    bool placesLow = false;
    bool groupsLow = false;
    int count() const { return int(placesLow) + int(groupsLow); }
};

ControlData controlData(db::Database &db)
{
    db::Recordset rs(db, db::Query(db::table::AtlD00));
    ControlData c;
    // A setting that cannot be read counts as below its least value; an empty one does not.
    const auto low = [&](const QString &field, double least) {
        if (rs.eof() || !rs.hasField(field))
            return true;
        const Opt v = num(rs, field);
        return v && *v < least;
    };
    c.placesLow = low(db::col::Aantplk, 3);
    c.groupsLow = low(db::col::Agp, 1);
    return c;
}

/// Athletes by team, number, surname and name (stored order within), as the number check walks them.
std::vector<const Athlete *> athletesByTeamNumber(const std::vector<Athlete> &athletes)
{
    std::vector<const Athlete *> out = pointersTo(athletes);
    std::sort(out.begin(), out.end(), [](const Athlete *a, const Athlete *b) { return a->rowid < b->rowid; });
    std::stable_sort(out.begin(), out.end(), [](const Athlete *a, const Athlete *b) {
        if (!same(a->Spanno, b->Spanno) && (a->Spanno || b->Spanno))
            return before(a->Spanno, b->Spanno);
        if (!same(a->Nommer, b->Nommer) && (a->Nommer || b->Nommer))
            return before(a->Nommer, b->Nommer);
        if (const int c = a->Van.compare(b->Van, Qt::CaseInsensitive))
            return c < 0;
        return a->Naam.compare(b->Naam, Qt::CaseInsensitive) < 0;
    });
    return out;
}

bool sameNumber(const Athlete *a, const Athlete *b) { return same(a->Spanno, b->Spanno) && same(a->Nommer, b->Nommer); }

QString athleteText(const Athlete &a)
{
    return a.Naam + u", "_qs + a.Van + u" ("_qs + a.SM.value_or(QString()) + u'-' + a.OudText + u')';
}

/// The rows a check walks: none of them gives "NVT" / "NA" instead of a count.
enum class Walks { Teams, Athletes, Entries, Items, RecordSets, Nothing };

/// A column of a check's listing: heading in both languages and width in twips.
struct Column {
    const char16_t *af, *en;
    int width;
};

/// What each check walks, where its repair deletes the faulty rows (none where the repair mends them
/// otherwise) and the columns of its listing.
struct CheckLayout {
    Walks walks;
    std::optional<db::StoredName> table;
    std::vector<Column> columns;
};

/// An athlete beside an event of another age or gender, with the event's gender and age.
const std::vector<Column> kOtherEventColumns = {
    {u"Naam", u"Name", 2500},  {u"Van", u"Surname", 2500}, {u"Ges", u"Gen", 800},  {u"Oud", u"Age", 800},
    {u"Item", u"Event", 1500}, {u"AGes", u"OGen", 800},    {u"AOud", u"OAge", 800}};

const CheckLayout kLayouts[DataTest::kChecks] = {
    {Walks::Teams, db::table::AtlD20, {{u"Span", u"Team", 2500}, {u"Afk", u"Abr", 1000}}},
    {Walks::Athletes,
     db::table::AtlD30,
     {{u"Naam", u"Name", 2500}, {u"Van", u"Surname", 2500}, {u"Ges", u"Gen", 800}, {u"Oud", u"Age", 800}}},
    {Walks::Entries,
     db::table::AtlD37,
     {{u"Naam", u"Name", 2500},
      {u"Van", u"Surname", 2500},
      {u"Ges", u"Gen", 800},
      {u"Oud", u"Age", 800},
      {u"Item", u"Event", 1500}}},
    {Walks::Athletes, db::table::AtlD37, kOtherEventColumns},
    {Walks::Athletes, db::table::AtlD37, kOtherEventColumns},
    {Walks::Entries,
     db::table::AtlD37,
     {{u"Naam", u"Name", 2500},
      {u"Van", u"Surname", 2500},
      {u"Ges", u"Gen", 800},
      {u"Oud", u"Age", 800},
      {u"Item", u"Event", 2000}}},
    {Walks::Entries, db::table::AtlD37, {{u"Item", u"Event", 2500}, {u"Ges", u"Gen", 800}, {u"Oud", u"Age", 800}}},
    {Walks::Entries,
     db::table::AtlD37,
     {{u"Naam", u"Name", 2200},
      {u"Van", u"Surname", 2300},
      {u"Ges", u"Gen", 600},
      {u"Oud", u"Age", 600},
      {u"Item", u"Event", 1500},
      {u"Vlak1", u"Lev1", 1200},
      {u"Vlak2", u"Lev2", 1200}}},
    {Walks::Items, db::table::AtlD40, {{u"Nom", u"Num", 1000}, {u"Sub", u"Sub", 800}, {u"Item", u"Event", 2500}}},
    {Walks::Items, db::table::AtlD40, {{u"Nom", u"Num", 1000}, {u"Sub", u"Sub", 800}}},
    {Walks::RecordSets,
     std::nullopt,
     {{u"Stel", u"Set", 1600}, {u"Simb", u"Symb", 1000}, {u"Aktief", u"Active", 1000}, {u"Aantal", u"Number", 1000}}},
    {Walks::Items, std::nullopt, {{u"Nom", u"Num", 1000}, {u"Sub", u"Sub", 800}, {u"Item", u"Event", 2500}}},
    {Walks::Nothing, std::nullopt, {{u"Tipe fout", u"Error type", 4000}}},
    {Walks::Athletes,
     std::nullopt,
     {{u"Atleet 1", u"Athlete 1", 3400}, {u"Atleet 2", u"Athlete 2", 3400}, {u"Span", u"Team", 2000}}},
    {Walks::Nothing, std::nullopt, {}},
};

/// An empty listing of a check: its headings and widths.
Listing listing(Language l, int check)
{
    Listing out;
    for (const Column &c : kLayouts[check - 1].columns) {
        out.headings << tr(l, c.af, c.en);
        out.widths.push_back(c.width);
    }
    return out;
}

} // namespace

/// The tables of one pass, each read once; a repair drops them.
struct DataTestCache {
    explicit DataTestCache(db::Database &d) : db(d) { }
    db::Database &db;
    std::optional<std::vector<Team>> teamRows_;
    std::optional<std::vector<const Team *>> teams_;
    std::optional<std::vector<Athlete>> athleteRows_;
    std::optional<std::vector<const Athlete *>> athletes_, walking_, byTeamNumber_;
    std::optional<AthleteIndex> byNumber_;
    std::optional<std::vector<Entry>> entries_;
    std::optional<std::vector<const Entry *>> byKey_;
    std::optional<EntriesByAthlete> byAthlete_;
    std::optional<std::vector<Item>> items_;
    std::optional<std::vector<RecordSet>> recordSets_;
    std::optional<std::set<double>> relayTeams_;

    const std::vector<const Team *> &teams()
    {
        if (!teams_)
            teams_ = pointersTo(*(teamRows_ = readTeams(db)));
        return *teams_;
    }
    /// In stored order, for the tests and repairs.
    const std::vector<const Athlete *> &athletes()
    {
        if (!athletes_)
            athletes_ = pointersTo(*(athleteRows_ = readAthletes(db)));
        return *athletes_;
    }
    /// In the order the listings show them.
    const std::vector<const Athlete *> &walkingOrder()
    {
        athletes();
        return walking_ ? *walking_ : *(walking_ = utilities::walkingOrder(db, *athleteRows_));
    }
    /// Of one number in walking order, for the listings.
    const AthleteIndex &athleteIndex()
    {
        return byNumber_ ? *byNumber_ : *(byNumber_ = athletesByNumber(walkingOrder()));
    }
    const std::vector<const Athlete *> &athletesByTeamNumber()
    {
        athletes();
        return byTeamNumber_ ? *byTeamNumber_ : *(byTeamNumber_ = utilities::athletesByTeamNumber(*athleteRows_));
    }
    const std::vector<Entry> &entries() { return entries_ ? *entries_ : *(entries_ = readEntries(db)); }
    const std::vector<const Entry *> &entriesByKey() { return byKey_ ? *byKey_ : *(byKey_ = byKey(entries())); }
    const EntriesByAthlete &entriesByAthlete()
    {
        return byAthlete_ ? *byAthlete_ : *(byAthlete_ = utilities::entriesByAthlete(entries()));
    }
    const std::vector<Item> &items() { return items_ ? *items_ : *(items_ = readItems(db)); }
    const std::vector<RecordSet> &recordSets()
    {
        return recordSets_ ? *recordSets_ : *(recordSets_ = readRecordSets(db));
    }
    /// The teams with relay entries.
    const std::set<double> &relayTeams()
    {
        return relayTeams_ ? *relayTeams_ : *(relayTeams_ = numbersOf(db, db::table::AtlD28, db::col::Nommer));
    }
    /// The event numbers of the programme or of the entries, with the table's row count.
    std::set<double> programmeEvents(int *rows)
    {
        std::set<double> out;
        *rows = int(items().size());
        for (const Item &i : items())
            if (i.TabVerw)
                out.insert(*i.TabVerw);
        return out;
    }
    /// The events that have entrants, individual or relay, with the number of entry rows of both.
    std::set<double> enteredEvents(int *rows)
    {
        int relayRows = 0;
        std::set<double> out = eventsOf(db, db::table::AtlD28, &relayRows);
        *rows = int(entries().size()) + relayRows;
        for (const Entry &e : entries())
            if (e.Tnom)
                out.insert(*e.Tnom);
        return out;
    }
};

DataTestCache &DataTest::cache() const
{
    if (!m_cache)
        m_cache = std::make_shared<DataTestCache>(m_db);
    return *m_cache;
}

QString CheckResult::text(Language l) const
{
    // By Kind, after Count, which shows the number itself.
    static constexpr const char16_t *kWords[][2] = {
        {u"NVT", u"NA"}, {u"Reg", u"OK"}, {u"Oud", u"Old"}, {u"Fout", u"Failed"}};
    if (kind == Kind::Count)
        return QString::number(count);
    const auto &words = kWords[int(kind) - int(Kind::NotApplicable)];
    return tr(l, words[0], words[1]);
}

const DataTest::RowTexts &DataTest::rowTexts(int row) { return kRows[std::clamp(row, 1, 17) - 1]; }

bool DataTest::walksNothing(int check) const
{
    switch (kLayouts[check - 1].walks) {
    case Walks::Teams: return cache().teams().empty();
    case Walks::Athletes: return cache().athletes().empty();
    case Walks::Entries: return cache().entries().empty();
    case Walks::Items: return cache().items().empty();
    case Walks::RecordSets: return cache().recordSets().empty();
    case Walks::Nothing: break;
    }
    return false;
}

void DataTest::faultyRows(int check, const Progress &progress, const std::function<void(long long rowid)> &take) const
{
    DataTestCache &c = cache();
    const auto takeAll = [&take](const auto &rows) {
        for (const auto *r : rows)
            take(r->rowid);
    };
    switch (check) {
    case 1: takeAll(teamsWithoutAthletes(c.teams(), c.athletes(), c.relayTeams())); break;
    case 2: takeAll(athletesWithoutTeam(c.athletes(), c.teams())); break;
    case 3: takeAll(repeatedEntries(c.entriesByKey())); break;
    case 4:
    case 5:
        forEachFaultyEntry(c.athletes(), c.entriesByAthlete(), m_events, check == 4 ? otherAge : otherGender, progress,
                           [&take](const Athlete &, const Entry &e, const EventDefinition &) { take(e.rowid); });
        break;
    case 6: {
        int items = 0;
        const auto onProgramme = c.programmeEvents(&items);
        // The rows, not their order, count here: walked as stored.
        if (items > 0)
            for (const Entry &e : c.entries())
                if (!e.Tnom || !onProgramme.count(*e.Tnom))
                    take(e.rowid);
        break;
    }
    case 7: {
        // Only whether a number has an athlete counts here, so stored order serves.
        const AthleteIndex index = athletesByNumber(c.athletes());
        for (const Entry &e : c.entries())
            if (athletesOf(index, e.Nommer).empty())
                take(e.rowid);
        break;
    }
    case 8:
        for (const FlaggedPair &p : nextLevelWithoutResult(c.entriesByKey()))
            take(p.next->rowid);
        break;
    case 9: {
        int entries = 0;
        const auto entered = c.enteredEvents(&entries);
        takeAll(itemsWithoutEntries(c.items(), entered, entries > 0));
        break;
    }
    case 10:
        for (const Item &i : c.items())
            if (isSpecial(i))
                take(i.rowid);
        break;
    default: break;
    }
}

struct DataTest::DeletePlan {
    QString table; ///< the check's own table
    QSet<long long> rows;
    QSet<long long> entries; ///< AtlD37 rows of athletes deleted
    QSet<long long> attempts; ///< AtlD31 rows of entry rows deleted

    std::vector<Deletion> deletions() const
    {
        std::vector<Deletion> out;
        for (const auto &[t, r] : {std::pair(table, &rows), std::pair(QString(db::table::AtlD37), &entries),
                                   std::pair(QString(db::table::AtlD31), &attempts)})
            if (!r->isEmpty())
                out.push_back({t, int(r->size())});
        return out;
    }
};

DataTest::DeletePlan DataTest::deletePlan(int check, const Progress &progress) const
{
    DeletePlan plan;
    if (check < 1 || check > kChecks || !kLayouts[check - 1].table)
        return plan;
    DataTestCache &c = cache();
    plan.table = *kLayouts[check - 1].table;
    if (check == 2 && c.athletes().empty()) {
        // No athlete at all: every entry row belongs to nobody.
        plan.table = db::table::AtlD37;
        for (const Entry &e : c.entries())
            plan.rows.insert(e.rowid);
    } else {
        faultyRows(check, progress, [&plan](long long rowid) { plan.rows.insert(rowid); });
    }
    if (check == 2 && !plan.rows.isEmpty()) {
        // The entries of the athletes that go, unless an athlete who stays carries the same number.
        const AthleteIndex index = athletesByNumber(c.athletes());
        for (const Entry &e : c.entries()) {
            const auto of = athletesOf(index, e.Nommer);
            if (!of.empty()
                && std::all_of(of.begin(), of.end(), [&](const Athlete *a) { return plan.rows.contains(a->rowid); }))
                plan.entries.insert(e.rowid);
        }
    }
    const bool entryRows = plan.table.compare(db::table::AtlD37, Qt::CaseInsensitive) == 0;
    plan.attempts = attemptsOf(m_db, c.entries(), entryRows ? plan.rows : plan.entries);
    return plan;
}

std::vector<Deletion> DataTest::deletions(int check) const { return deletePlan(check, {}).deletions(); }

CheckResult DataTest::test(int check, const Progress &progress) const
{
    using K = CheckResult::Kind;
    const auto counted = [](size_t n) { return CheckResult{K::Count, int(std::min<size_t>(n, kMaxCount))}; };
    if (check < 1 || check > kChecks)
        return {K::Failed, 0};
    try {
        if (check == kFormat)
            return m_db.hasTable(db::table::AtlD31) ? CheckResult{K::Ok, 0} : CheckResult{K::Old, 1};
        if (walksNothing(check))
            return {K::NotApplicable, 0};
        switch (check) {
        case 11: {
            const auto &sets = cache().recordSets();
            const auto records = recordsPerSet(m_db);
            const auto n =
                std::count_if(sets.begin(), sets.end(), [&](const RecordSet &s) { return emptyActiveSet(s, records); });
            return n == 0 ? CheckResult{K::Ok, 0} : counted(size_t(n));
        }
        case 12: return counted(heatsWithoutFinal(cache().items()).size());
        case 13: {
            const int n = controlData(m_db).count();
            return n == 0 ? CheckResult{K::Ok, 0} : CheckResult{K::Count, n};
        }
        case 14: {
            const auto &athletes = cache().athletesByTeamNumber();
            size_t n = 0;
            for (size_t i = 1; i < athletes.size(); ++i)
                if (sameNumber(athletes[i - 1], athletes[i]))
                    ++n;
            return counted(n);
        }
        case 7:
            // With no athlete at all the test reports no entry; its repair still clears them.
            if (cache().athletes().empty())
                return counted(0);
            [[fallthrough]];
        default: {
            size_t n = 0;
            faultyRows(check, progress, [&n](long long) { ++n; });
            return counted(n);
        }
        }
    } catch (const db::Error &) {
        return {K::Failed, 0};
    }
}

Listing DataTest::list(int check, Language l) const
{
    const bool english = l == Language::English;
    const auto withEvent = [&](QStringList cells, const Opt &tnom) {
        if (tnom)
            if (const auto text = m_events.eventText((long long)*tnom, english))
                cells << *text;
        return cells;
    };
    if (check < 1 || check >= kFormat)
        return {};
    Listing out = listing(l, check);
    switch (check) {
    case 1:
        for (const Team *t : teamsWithoutAthletes(cache().teams(), cache().athletes(), cache().relayTeams()))
            out.rows.push_back({t->Naam, t->Afkort});
        break;
    case 2:
        for (const Athlete *a : athletesWithoutTeam(cache().walkingOrder(), cache().teams()))
            out.rows.push_back(a->cells());
        break;
    case 3: {
        const AthleteIndex &index = cache().athleteIndex();
        for (const Entry *e : repeatedEntries(cache().entriesByKey()))
            for (const Athlete *a : athletesOf(index, e->Nommer))
                out.rows.push_back(withEvent(a->cells(), e->Tnom));
        break;
    }
    case 4:
    case 5:
        forEachFaultyEntry(
            cache().walkingOrder(), cache().entriesByAthlete(), m_events, check == 4 ? otherAge : otherGender, {},
            [&](const Athlete &a, const Entry &, const EventDefinition &d) {
                if (const EventType *t = m_events.type(d.Besk))
                    out.rows.push_back(a.cells() << (english ? t->Ite : t->Ita) << d.SM << QString::number(d.Oud));
            });
        break;
    case 6: {
        int items = 0;
        const auto &onProgramme = cache().programmeEvents(&items);
        if (items == 0)
            return out;
        const AthleteIndex &index = cache().athleteIndex();
        for (const Entry *e : cache().entriesByKey())
            if (!e->Tnom || !onProgramme.count(*e->Tnom))
                for (const Athlete *a : athletesOf(index, e->Nommer))
                    out.rows.push_back(withEvent(a->cells(), e->Tnom));
        break;
    }
    case 7: {
        const AthleteIndex &index = cache().athleteIndex();
        for (const Entry *e : cache().entriesByKey()) {
            if (!athletesOf(index, e->Nommer).empty())
                continue;
            const auto text = e->Tnom ? m_events.eventText((long long)*e->Tnom, english) : std::nullopt;
            if (text) {
                const EventDefinition *d = m_events.definition((long long)*e->Tnom);
                out.rows.push_back({*text, d->SM, QString::number(d->Oud)});
            } else {
                out.rows.push_back({QString(), QString(), QString()});
            }
        }
        break;
    }
    case 8: {
        const AthleteIndex &index = cache().athleteIndex();
        for (const FlaggedPair &p : nextLevelWithoutResult(cache().entriesByKey()))
            for (const Athlete *a : athletesOf(index, p.current->Nommer)) {
                QStringList cells = a->cells();
                if (const auto text = m_events.eventText((long long)*p.current->Tnom, english))
                    cells << *text << numberText(p.next->Pres) << numberText(p.current->Pres);
                out.rows.push_back(cells);
            }
        break;
    }
    case 9:
    case 10:
    case 12: {
        const auto &items = cache().items();
        std::vector<const Item *> faulty;
        if (check == 9) {
            int entries = 0;
            const auto &entered = cache().enteredEvents(&entries);
            faulty = itemsWithoutEntries(items, entered, entries > 0);
        } else if (check == 10) {
            for (const Item &i : items)
                if (isSpecial(i))
                    faulty.push_back(&i);
        } else {
            faulty = heatsWithoutFinal(items);
        }
        for (const Item *i : faulty)
            out.rows.push_back(check == 10 ? QStringList{i->NommerText, i->Sub}
                                           : withEvent({i->NommerText, i->Sub}, i->TabVerw));
        break;
    }
    case 11: {
        const auto records = recordsPerSet(m_db);
        for (const RecordSet &s : cache().recordSets()) {
            const auto it = s.Verw ? records.find(*s.Verw) : records.end();
            out.rows.push_back({s.Naam, s.Simb,
                                s.Aktief && *s.Aktief == 0 ? tr(l, u"Nee", u"No") : tr(l, u"Ja", u"Yes"),
                                QString::number(it == records.end() ? 0 : it->second)});
        }
        break;
    }
    case 13: {
        const ControlData c = controlData(m_db);
        if (c.placesLow)
            out.rows.push_back({tr(l, u"Aantal plekpunte < 3", u"Place points < 3")});
        if (c.groupsLow)
            out.rows.push_back({tr(l, u"Aantal Groepe < 1", u"Number of groups < 1")});
        break;
    }
    case 14: {
        const auto &athletes = cache().athletesByTeamNumber();
        const auto &teams = cache().teams();
        for (size_t i = 1; i < athletes.size(); ++i) {
            if (!sameNumber(athletes[i - 1], athletes[i]))
                continue;
            const auto team = std::find_if(teams.begin(), teams.end(),
                                           [&](const Team *t) { return same(t->Nommer, athletes[i]->Spanno); });
            if (team != teams.end())
                out.rows.push_back({athleteText(*athletes[i - 1]), athleteText(*athletes[i]), (*team)->Naam});
        }
        break;
    }
    default: break;
    }
    return out;
}

namespace {

/// Gives every later athlete of a shared number a free number of its team and moves the entry rows
/// whose event fits that athlete with it.
RepairReport renumberDuplicates(db::Database &db, const EventTables &events, const Progress &progress)
{
    RepairReport report;
    const std::vector<Athlete> all = readAthletes(db);
    const auto athletes = athletesByTeamNumber(all);
    std::map<double, std::set<long long>> used;
    for (const Athlete &a : all)
        if (a.Spanno && a.Nommer)
            used[*a.Spanno].insert((long long)*a.Nommer);

    struct Move {
        long long rowid;
        long long number;
        long long oldEntry, newEntry;
        const Athlete *athlete;
    };
    std::vector<Move> moves;
    for (size_t i = 1; i < athletes.size(); ++i) {
        if (progress)
            progress(int(i), int(athletes.size()));
        // Compare with the first athlete of the group, so every later one is renumbered.
        size_t first = i - 1;
        while (first > 0 && sameNumber(athletes[first - 1], athletes[i]))
            --first;
        if (!sameNumber(athletes[first], athletes[i]))
            continue;
        const Athlete &a = *athletes[i];
        std::set<long long> &numbers = used[*a.Spanno];
        long long next = numbers.empty() ? 1 : *numbers.rbegin() + 1;
        if (next > 999) {
            // The entry numbers hold running numbers below 1000: take the lowest free one.
            next = 0;
            for (long long n = 1; n <= 999; ++n)
                if (!numbers.count(n)) {
                    next = n;
                    break;
                }
        }
        if (next == 0) {
            report.notRepaired << athleteText(a);
            continue;
        }
        numbers.insert(next);
        const long long team = (long long)*a.Spanno;
        moves.push_back({a.rowid, next, athleteNumber(team, (long long)*a.Nommer), athleteNumber(team, next), &a});
    }
    if (moves.empty())
        return report;

    db::Recordset rs(db, db::Query(db::table::AtlD30));
    for (const Move &m : moves) {
        if (!rs.seekRowId(m.rowid))
            throw db::Error(db::ErrorKind::RowGone, db.path(), db::table::AtlD30, u"athlete row is gone"_qs);
        rs.edit();
        rs.setValue(db::col::Nommer, m.number);
        rs.update();
        ++report.rows;
    }
    QHash<long long, std::vector<const Move *>> byOld;
    for (const Move &m : moves)
        byOld[m.oldEntry].push_back(&m);
    std::map<EntryKey, long long> movedEntries; // the new number of each entry moved
    db::Recordset entries(db, db::Query(db::table::AtlD37));
    for (entries.moveFirst(); !entries.eof(); entries.moveNext()) {
        const Opt n = num(entries, db::col::Nommer);
        if (!n || !byOld.contains((long long)*n))
            continue;
        const Opt tnom = num(entries, db::col::Tnom);
        const EventDefinition *d = tnom ? events.definition((long long)*tnom) : nullptr;
        if (!d)
            continue;
        for (const Move *m : byOld.value((long long)*n))
            if (m->athlete->SM && *m->athlete->SM == d->SM && m->athlete->Oud && *m->athlete->Oud == double(d->Oud)) {
                if (const Opt level = num(entries, db::col::Uvlak))
                    movedEntries[{*n, *tnom, *level}] = m->newEntry;
                entries.edit();
                entries.setValue(db::col::Nommer, m->newEntry);
                entries.update();
                ++report.rows;
                break;
            }
    }
    // The attempts go with their entry, or they would stand under the athlete who kept the number.
    if (movedEntries.empty() || !db.hasTable(db::table::AtlD31))
        return report;
    db::Recordset attempts(db, db::Query(db::table::AtlD31));
    for (attempts.moveFirst(); !attempts.eof(); attempts.moveNext()) {
        const Opt n = num(attempts, db::col::Nommer), t = num(attempts, db::col::Tnom),
                  v = num(attempts, db::col::Vlak);
        if (!n || !t || !v)
            continue;
        const auto it = movedEntries.find({*n, *t, *v});
        if (it == movedEntries.end())
            continue;
        attempts.edit();
        attempts.setValue(db::col::Nommer, it->second);
        attempts.update();
        ++report.rows;
    }
    return report;
}

} // namespace

RepairReport DataTest::repair(int check, const Progress &progress)
{
    // A repair reads the file as it stands and leaves the next test to read it afresh.
    m_cache.reset();
    const auto dropCache = qScopeGuard([this] { m_cache.reset(); });
    RepairReport report;
    db::Transaction tx(m_db);
    switch (check) {
    case 11: {
        const auto records = recordsPerSet(m_db);
        db::Recordset rs(m_db, db::Query(db::table::AtlD61));
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            const RecordSet s{rs.rowId(), num(rs, db::col::Verw), num(rs, db::col::Aktief), {}, {}};
            if (emptyActiveSet(s, records)) {
                rs.edit();
                rs.setValue(db::col::Aktief, 0);
                rs.update();
                ++report.rows;
            }
        }
        break;
    }
    case 12: {
        const std::vector<Item> items = cache().items();
        std::set<double> finals = eventsWithAFinal(items);
        // Numbered after the highest item, so no number is taken twice, at the time of the last
        // item in stored order.
        double lastNumber = 0;
        for (const Item &i : items)
            lastNumber = std::max(lastNumber, i.Nommer.value_or(0));
        const QString lastTime = items.empty() ? QString() : items.back().Tyd;
        // The final follows its event's round of the latest day, first in stored order: on that day,
        // with that round's draw setting, so that a programme of several days prints it after its rounds.
        static const QStringList carried = {db::col::Draws, db::col::Tracks, db::col::Athletes, db::col::Places,
                                            db::col::Times};
        std::map<double, QVariantList> roundOf; // by event
        {
            std::map<long long, double> eventOf; // the rounds without a final, by row
            for (const Item &i : items)
                if (isHeat(i) && i.TabVerw && !finals.count(*i.TabVerw))
                    eventOf[i.rowid] = *i.TabVerw;
            db::RowReader r(m_db, db::Query(db::table::AtlD40), carried);
            while (r.next()) {
                const auto it = eventOf.find(r.rowId());
                if (it == eventOf.end())
                    continue;
                QVariantList values;
                for (int f = 0; f < carried.size(); ++f)
                    values << r.value(f);
                const auto day = [](const QVariantList &v) { return num(v[0]).value_or(1); };
                auto [kept, added] = roundOf.try_emplace(it->second, values);
                if (!added && day(values) > day(kept->second))
                    kept->second = values;
            }
        }
        db::Recordset rs(m_db, db::Query(db::table::AtlD40));
        for (size_t i = 0; i < items.size(); ++i) {
            if (progress)
                progress(int(i), int(items.size()));
            if (!isHeat(items[i]) || !items[i].TabVerw || finals.count(*items[i].TabVerw))
                continue;
            const double number = lastNumber + double(report.added.size()) + 1;
            rs.addNew();
            rs.setValue(db::col::TabVerw, *items[i].TabVerw);
            rs.setValue(db::col::Nommer, number);
            rs.setValue(db::col::Sub, u" "_qs);
            rs.setValue(db::col::Tyd, lastTime);
            rs.setValue(db::col::UFvlak, 0);
            rs.setValue(db::col::HE, u"E"_qs);
            rs.setValue(db::col::Wind, 0);
            const QVariantList &round = roundOf[*items[i].TabVerw];
            for (int f = 0; f < carried.size() && f < round.size(); ++f)
                rs.setValue(carried[f], round[f]);
            rs.update();
            ++report.rows;
            report.added.push_back({number, *items[i].TabVerw});
            finals.insert(*items[i].TabVerw);
        }
        break;
    }
    case 13: {
        db::Recordset rs(m_db, db::Query(db::table::AtlD00));
        if (!rs.eof()) {
            const ControlData c = controlData(m_db);
            if (c.placesLow || c.groupsLow) {
                rs.edit();
                if (c.placesLow)
                    rs.setValue(db::col::Aantplk, 3);
                if (c.groupsLow)
                    rs.setValue(db::col::Agp, 1);
                rs.update();
                ++report.rows;
            }
        }
        break;
    }
    case 14: report = renumberDuplicates(m_db, m_events, progress); break;
    default: {
        if (check < 1 || check > kChecks || !kLayouts[check - 1].table)
            return report;
        const DeletePlan plan = deletePlan(check, progress);
        // What points at a row goes before it.
        deleteRows(m_db, db::table::AtlD31, plan.attempts, progress);
        deleteRows(m_db, db::table::AtlD37, plan.entries, progress);
        deleteRows(m_db, plan.table, plan.rows, progress);
        report.deleted = plan.deletions();
        report.rows += int(plan.rows.size() + plan.entries.size() + plan.attempts.size());
        break;
    }
    }
    tx.commit();
    return report;
}

void clearResultFields(db::Recordset &rs, bool wind)
{
    for (const db::StoredName field : {db::col::Pres, db::col::Plek, db::col::Pnt, db::col::Tpnt, db::col::Tvw})
        rs.setValue(field, 0);
    if (wind)
        rs.setValue(db::col::Wind, 0);
    rs.setValue(db::col::Rk, u" "_qs);
}

int clearRelayResultsAndMarks(db::Database &meeting)
{
    int rows = 0;
    db::Recordset relays(
        meeting,
        db::Query(db::table::AtlD28).orderedBy(db::col::Nommer).orderedBy(db::col::Tnom).orderedBy(db::col::Uvlak));
    for (relays.moveFirst(); !relays.eof(); relays.moveNext()) {
        relays.edit();
        clearResultFields(relays, false);
        relays.update();
        ++rows;
    }
    clearCaptureMarks(meeting);
    return rows;
}

void clearCaptureMarks(db::Database &meeting)
{
    db::Recordset items(meeting, db::Query(db::table::AtlD40));
    for (items.moveFirst(); !items.eof(); items.moveNext()) {
        items.edit();
        items.setValue(db::col::Invoer, u" "_qs);
        items.update();
    }
}

int removeAllResults(db::Database &meeting, const Progress &progress)
{
    db::Transaction tx(meeting);
    int rows = 0;
    db::Recordset rs(
        meeting,
        db::Query(db::table::AtlD37).orderedBy(db::col::Nommer).orderedBy(db::col::Tnom).orderedBy(db::col::Uvlak));
    int done = 0;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        if (progress)
            progress(done++, rs.recordCount());
        rs.edit();
        clearResultFields(rs, true);
        rs.update();
        ++rows;
    }
    rows += clearRelayResultsAndMarks(meeting);
    tx.commit();
    return rows;
}

} // namespace dovrin::utilities
