/*
 * Holds the work behind linking finishing places to athletes, on rows whose cells are mostly text.
 * Stored places and athletes become rows, linkPlace ties a pair together by number and finish
 * time, and deriveGroupTimes then fills in group, start and group time from that finish, so it has
 * to run after a link. saveLinkData turns the cells back into stored values and writes them in one
 * transaction. Sorting works on the same rows and compares cells as numbers where it can.
 */
#include "crosscountry/domain/linkdata.h"

#include "common/core/numbers.h"
#include "common/db/schema/names.h"
#include "crosscountry/domain/raceclocks.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace dovrin::crosscountry {

// The sign is set apart first, so -75 gives "-00:01:15". Hours are not wrapped at 24.
QString raceTimeText(long long seconds)
{
    const long long a = std::llabs(seconds);
    const auto two = [](long long v) { return QString::number(v).rightJustified(2, u'0'); };
    return (seconds < 0 ? u"-"_qs : QString()) + two(a / 3600) + u':' + two(a % 3600 / 60) + u':' + two(a % 60);
}

// The finish counts from the master start, so a group that left later has its delay taken off:
// finish "00:20:00", start "09:01:00" and master 32400 give 1200 - 60 = 1140 seconds.
long long raceSeconds(const QString &finish, const QString &groupStart, double masterStart)
{
    return roundHalfEven(clockTextSeconds(finish) - (clockTextSeconds(groupStart) - masterStart));
}

// Both age bounds are included and the first match wins. The pointer goes into `groups` and is
// valid only while that vector is unchanged; it is null when no group fits.
const AgeGroup *matchGroup(const QVector<AgeGroup> &groups, double age, const QString &storedGender)
{
    for (const AgeGroup &g : groups)
        if (g.min <= age && age <= g.maks && g.ges == storedGender)
            return &g;
    return nullptr;
}

void deriveGroupTimes(QVector<LinkAthleteRow> &rows, const QVector<AgeGroup> &groups, const GroupStarts &starts,
                      double masterStart, Language language)
{
    for (LinkAthleteRow &r : rows) {
        // Groups hold the stored gender letter, so one shown in English is turned back before the
        // match.
        const QString gender = language == Language::English ? storedGender(r.ges) : r.ges;
        const AgeGroup *g = matchGroup(groups, leadingNumber(r.oud), gender);
        // A row that fits no group keeps the group, start and time it had.
        if (!g)
            continue;
        const QString start = starts.of(g->nom);
        // Without a finish the group time is emptied, yet group and start are still filled in
        // below.
        r.tydGrp = r.tydIn.size() > 1 ? raceTimeText(raceSeconds(r.tydIn, start, masterStart)) : QString();
        r.groep = QString::number(g->nom);
        r.begin = start;
    }
}

namespace {

bool isLinked(const LinkAthleteRow &a) { return a.tydIn.size() > 3; }

void unlink(LinkAthleteRow &a)
{
    a.tydIn.clear();
    a.tydGrp.clear();
    a.groep.clear();
    a.begin.clear();
}

} // namespace

// Both questions are asked before anything is changed, so a refusal leaves all rows as they were.
// A question with no callback counts as refused.
bool linkPlace(QVector<LinkPlaceRow> &places, QVector<LinkAthleteRow> &athletes, int p, int a, const LinkQuestions &ask)
{
    if (p < 0 || p >= places.size() || a < 0 || a >= athletes.size())
        return false;
    LinkPlaceRow &place = places[p];
    LinkAthleteRow &athlete = athletes[a];
    const QString number = athlete.nommer;

    // Linking a pair that already belongs together asks nothing and only copies the time again.
    if (place.nommer != number) {
        if (isLinked(athlete)) {
            // `first` counts from 1, so 0 tells the question that no place holds the number.
            int first = 0;
            for (int i = 0; i < places.size() && !first; ++i)
                if (places[i].nommer == number)
                    first = i + 1;
            if (!ask.athleteLinked || !ask.athleteLinked(first))
                return false;
        }
        if (!place.nommer.trimmed().isEmpty()) {
            if (!ask.placeTaken || !ask.placeTaken(p + 1, place.nommer))
                return false;
            // Must run while `place.nommer` still holds the old number, which is how the displaced
            // athlete is found.
            for (LinkAthleteRow &other : athletes)
                if (other.nommer == place.nommer && &other != &athlete)
                    unlink(other);
        }
        // Frees the number from other places, so the athlete ends up with this one alone.
        for (LinkPlaceRow &other : places)
            if (other.nommer == number)
                other.nommer.clear();
    }
    place.nommer = number;
    athlete.tydIn = place.tyd;
    return true;
}

bool addPlaceAfter(QVector<LinkPlaceRow> &places, int p)
{
    if (p < 0 || p >= places.size())
        return false;
    LinkPlaceRow added;
    // The new row repeats the place number until the save, which numbers by position: a row added
    // after place 3 also shows 3 but is saved as 4.
    added.plek = places[p].plek;
    added.tyd = places[p].tyd;
    places.insert(p + 1, added);
    return true;
}

namespace {

QString numberText(double v) { return QString::number(v, 'g', 15); }

bool blank(const LinkAthleteRow &r)
{
    for (const QString *s :
         {&r.nommer, &r.naam, &r.van, &r.oud, &r.ges, &r.span, &r.tydIn, &r.tydGrp, &r.groep, &r.begin})
        if (!s->trimmed().isEmpty())
            return false;
    return true;
}

} // namespace

QVector<LinkPlaceRow> linkPlaceRows(const QVector<Place> &places)
{
    QVector<LinkPlaceRow> out;
    out.reserve(places.size());
    for (const Place &p : places)
        out.append({numberText(p.plek), p.tyd, p.opm, p.nommer, numberText(p.secs)});
    return out;
}

QVector<LinkAthleteRow> linkAthleteRows(const QVector<Athlete> &athletes, Language language)
{
    QVector<LinkAthleteRow> out;
    out.reserve(athletes.size());
    for (const Athlete &a : athletes) {
        LinkAthleteRow r;
        r.nommer = a.nommer;
        r.naam = a.naam;
        r.van = a.van;
        r.oud = numberText(a.oud);
        r.ges = shownGender(a.ges, language);
        r.span = QString::number(a.span);
        r.tydIn = a.klaar;
        r.tydGrp = a.tyd;
        r.groep = QString::number(a.groep);
        r.begin = a.begin;
        r.id = a.id;
        out.append(r);
    }
    return out;
}

// Places are cleared and written again in full, while athletes are added or updated field by
// field. `stored` maps an id to the row as last known; without it all fields of an existing
// athlete are written.
void saveLinkData(RaceFile &race, const QVector<LinkPlaceRow> &places, QVector<LinkAthleteRow> &athletes,
                  Language language, const QHash<long long, LinkAthleteRow> *stored)
{
    // `cells` and the value list `v` must keep this same order, since the three are matched by
    // index.
    static const QStringList fields{db::col::Nommer, db::col::Naam,  db::col::Van, db::col::Oud,   db::col::Ges,
                                    db::col::Span,   db::col::Klaar, db::col::Tyd, db::col::Groep, db::col::Begin};
    const auto cells = [](const LinkAthleteRow &a) {
        return QStringList{a.nommer, a.naam, a.van, a.oud, a.ges, a.span, a.tydIn, a.tydGrp, a.groep, a.begin};
    };
    db::Database &db = race.database();
    db::Transaction tx(db);
    db::race::clearPlaces(db);
    for (int i = 0; i < places.size(); ++i) {
        const LinkPlaceRow &p = places[i];
        db::race::addLinkedPlace(db, i + 1, p.tyd, p.opm, p.nommer, leadingNumber(p.secs));
    }
    QVector<long long> ids(athletes.size(), -1);
    for (int i = 0; i < athletes.size(); ++i) {
        const LinkAthleteRow &a = athletes[i];
        // Only a new row is skipped when blank. An existing athlete whose cells were emptied is
        // still updated.
        if (a.id < 0 && blank(a))
            continue;
        const QString ges = storedGender(a.ges, language);
        const QVariantList v{leadingNumber(a.nommer), a.naam,  a.van,    leadingNumber(a.oud),   ges,
                             leadingNumber(a.span),   a.tydIn, a.tydGrp, leadingNumber(a.groep), a.begin};
        if (a.id < 0) {
            ids[i] = db::race::addFullAthlete(db, v);
            continue;
        }
        ids[i] = a.id;
        // With no `stored` the iterator is only a placeholder; `known` is then false and it is
        // never read.
        const auto was = stored ? stored->constFind(a.id) : QHash<long long, LinkAthleteRow>::const_iterator();
        const bool known = stored && was != stored->cend();
        const QStringList now = cells(a), before = known ? cells(*was) : QStringList();
        QStringList changed;
        QVariantList values;
        for (int f = 0; f < fields.size(); ++f)
            if (!known || now[f] != before[f]) {
                changed << fields[f];
                values << v[f];
            }
        if (changed.isEmpty())
            continue;
        db::race::writeAthleteFields(db, a.id, changed, values);
    }
    tx.commit();
    // The rows learn their ids only once the write is in.
    for (int i = 0; i < athletes.size(); ++i)
        athletes[i].id = ids[i];
}

// Numbers compare by value, so "9" comes before "10". A number goes before text, and an empty cell
// counts as text.
int compareCells(const QString &a, const QString &b)
{
    bool an = false, bn = false;
    const double x = a.trimmed().toDouble(&an);
    const double y = b.trimmed().toDouble(&bn);
    if (an && bn)
        return x < y ? -1 : (y < x ? 1 : 0);
    if (an != bn)
        return an ? -1 : 1;
    return QString::localeAwareCompare(a, b);
}

// Each column brings its own tie-breakers, tried in turn until two cells differ. A column without
// keys gives an empty order.
QVector<int> linkSortOrder(const QVector<LinkAthleteRow> &rows, int column)
{
    using Key = QString LinkAthleteRow::*;
    QVector<Key> keys;
    switch (column) {
    case 0: keys = {&LinkAthleteRow::nommer}; break;
    case 1: keys = {&LinkAthleteRow::naam}; break;
    case 2: keys = {&LinkAthleteRow::van, &LinkAthleteRow::naam}; break;
    case 3: keys = {&LinkAthleteRow::oud, &LinkAthleteRow::van, &LinkAthleteRow::naam}; break;
    case 4: keys = {&LinkAthleteRow::ges, &LinkAthleteRow::oud, &LinkAthleteRow::van, &LinkAthleteRow::naam}; break;
    case 5:
        keys = {&LinkAthleteRow::span, &LinkAthleteRow::ges, &LinkAthleteRow::oud, &LinkAthleteRow::van,
                &LinkAthleteRow::naam};
        break;
    default: return {};
    }
    QVector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int l, int r) {
        for (Key k : keys)
            if (const int c = compareCells(rows[l].*k, rows[r].*k))
                return c < 0;
        return false;
    });
    return order;
}

void sortLinkAthletes(QVector<LinkAthleteRow> &rows, int column)
{
    const QVector<int> order = linkSortOrder(rows, column);
    // Empty means an unsortable column or no rows, and the rows stay as they are.
    if (order.isEmpty())
        return;
    QVector<LinkAthleteRow> sorted;
    sorted.reserve(rows.size());
    for (int i : order)
        sorted.append(rows[i]);
    rows = std::move(sorted);
}

} // namespace dovrin::crosscountry
