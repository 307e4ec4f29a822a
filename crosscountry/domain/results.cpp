/*
 * Turns stored athletes with a finish time into display rows, then orders and numbers those rows
 * for one kind of result. readFinishers fills the rows and the team list, rankFinishers sorts the
 * same rows in place and writes the places, and sumTeamPoints adds up the points that a group
 * ranking left in `punte`. Team points therefore need a Group or Medals ranking of the same rows
 * first. An empty `gsek` marks a finisher without an age group, and the rankings put him behind
 * the others by that mark.
 */
#include "crosscountry/domain/results.h"

#include "common/core/numbers.h"
#include "crosscountry/domain/linkdata.h"

#include <algorithm>

namespace dovrin::crosscountry {

FinisherData readFinishers(const QVector<Athlete> &athletes, const QVector<AgeGroup> &groups, const GroupStarts &starts,
                           double masterStart, Language language)
{
    FinisherData data;
    for (const Athlete &a : athletes) {
        // The length alone decides: "DNF" has three characters and leaves the athlete out, "0:12"
        // has four and stays.
        if (a.klaar.size() <= 3)
            continue;
        Finisher f;
        f.nommer = a.nommer;
        f.naam = a.naam;
        f.van = a.van;
        f.oud = QString::number(a.oud);
        f.ges = shownGender(a.ges, language);
        f.span = QString::number(a.span);
        f.klaar = a.klaar;
        f.tyd = a.tyd;
        f.groep = QString::number(a.groep);
        f.begin = a.begin;
        // The English form matches what it shows: "M" as "M", anything else as "V".
        const QString gender = language == Language::English ? (f.ges == u"M" ? u"M"_qs : u"V"_qs) : f.ges;
        // Without a matching group the stored values copied above stand and `gsek` stays empty,
        // which is what hasGroup() tests.
        if (const AgeGroup *g = matchGroup(groups, a.oud, gender)) {
            const QString start = starts.of(g->nom);
            const long long secs = raceSeconds(a.klaar, start, masterStart);
            f.tyd = raceTimeText(secs);
            f.groep = QString::number(g->nom);
            f.begin = start;
            f.gsek = QString::number(secs);
        }
        // Enters a team at its first finisher only, so countMedals finds one row per team.
        if (std::none_of(data.teams.cbegin(), data.teams.cend(),
                         [&](const MedalRow &t) { return leadingNumber(t.span) == a.span; }))
            data.teams.append(MedalRow{f.span});
        data.rows.append(f);
    }
    return data;
}

namespace {

// The sort is stable, so finishers whom `less` holds equal keep their earlier order, and that
// order decides who gets the lower place number.
template <typename Less> void sortRows(QVector<Finisher> &rows, Less less)
{
    // Finishers without an age group have no race time to compare: they stand last.
    std::stable_sort(rows.begin(), rows.end(), [&](const Finisher &l, const Finisher &r) {
        if (l.hasGroup() != r.hasGroup())
            return l.hasGroup();
        return less(l, r);
    });
}

double seconds(const Finisher &f) { return leadingNumber(f.gsek); }

// Falls back on `previous` when no group has the number, so the points of the group before carry
// over.
double firstPlacePoints(const QVector<AgeGroup> &groups, double nom, double previous)
{
    for (const AgeGroup &g : groups)
        if (g.nom == nom)
            return g.punte;
    return previous;
}

// Fifteen significant digits without trailing zeros: 10.0 reads "10" and 9.5 reads "9.5".
QString number(double v) { return QString::number(v, 'g', 15); }

// Sorts by group number and then race time, so one pass can restart the place at each change of
// group.
void rankGroups(QVector<Finisher> &rows, const QVector<AgeGroup> &groups)
{
    sortRows(rows, [](const Finisher &l, const Finisher &r) {
        const double gl = leadingNumber(l.groep), gr = leadingNumber(r.groep);
        return gl != gr ? gl < gr : seconds(l) < seconds(r);
    });
    int place = 0;
    double points = 0;
    double group = 0;
    for (int i = 0; i < rows.size(); ++i) {
        Finisher &f = rows[i];
        if (!f.hasGroup()) {
            // Clears what an earlier ranking may have left, so that countMedals and sumTeamPoints
            // find nothing to count here.
            f.grp.clear();
            f.punte.clear();
            continue;
        }
        const double g = leadingNumber(f.groep);
        // `place` is 0 until the first ranked row, so a first group numbered 0 still opens at
        // place 1.
        if (place == 0 || g != group) {
            place = 1;
            group = g;
            points = firstPlacePoints(groups, g, points);
        } else {
            ++place;
        }
        f.grp = QString::number(place);
        // With 10 points for the first place, place 2 gets 10 - 2 + 1 = 9 and place 11 gets 0;
        // later places stay at 0 rather than go negative.
        f.punte = number(std::max(0.0, points - place + 1));
    }
}

// Reads the places from `grp`, so rankGroups must have run on these rows. The counts restart at 0,
// which keeps a second ranking from doubling them.
void countMedals(FinisherData &data)
{
    for (MedalRow &t : data.teams)
        t.gold = t.silver = t.bronze = 0;
    for (const Finisher &f : std::as_const(data.rows)) {
        // An empty `grp` converts to 0 and falls out of the range check below.
        const int place = f.grp.toInt();
        if (place < 1 || place > 3)
            continue;
        const auto team =
            std::find_if(data.teams.begin(), data.teams.end(), [&](const MedalRow &t) { return t.span == f.span; });
        if (team == data.teams.end())
            continue;
        (place == 1 ? team->gold : place == 2 ? team->silver : team->bronze) += 1;
    }
    // More golds win before silvers are looked at: 2-0-0 stands above 1-5-5. Teams equal in all
    // three keep their order.
    std::stable_sort(data.teams.begin(), data.teams.end(), [](const MedalRow &l, const MedalRow &r) {
        if (l.gold != r.gold)
            return l.gold > r.gold;
        if (l.silver != r.silver)
            return l.silver > r.silver;
        return l.bronze > r.bronze;
    });
}

} // namespace

void rankFinishers(FinisherData &data, Ranking ranking, const QVector<AgeGroup> &groups)
{
    QVector<Finisher> &rows = data.rows;
    switch (ranking) {
    case Ranking::Total:
        sortRows(rows, [](const Finisher &l, const Finisher &r) { return seconds(l) < seconds(r); });
        // Equal times still get different numbers, and finishers without a group are numbered on
        // after the rest.
        for (int i = 0; i < rows.size(); ++i)
            rows[i].tot = QString::number(i + 1);
        break;
    case Ranking::Gender: {
        // Gender first, so that a finisher without a group stands last within his gender.
        std::stable_sort(rows.begin(), rows.end(), [](const Finisher &l, const Finisher &r) {
            if (const int c = compareCells(l.ges, r.ges))
                return c < 0;
            if (l.hasGroup() != r.hasGroup())
                return l.hasGroup();
            return seconds(l) < seconds(r);
        });
        for (int i = 0, place = 0; i < rows.size(); ++i) {
            // Counts on equal genders standing together after the sort: F, F, M gives 1, 2, 1.
            place = i > 0 && rows[i].ges == rows[i - 1].ges ? place + 1 : 1;
            rows[i].gesPlace = QString::number(place);
        }
        break;
    }
    case Ranking::Group: rankGroups(rows, groups); break;
    case Ranking::Medals:
        rankGroups(rows, groups);
        countMedals(data);
        break;
    }
}

QVector<TeamPoints> sumTeamPoints(const QVector<Finisher> &rows, Standing standing)
{
    QVector<TeamPoints> out;
    for (const Finisher &f : rows) {
        if (!f.hasGroup())
            continue;
        TeamPoints key;
        key.span = f.span;
        if (standing == Standing::ByGroup)
            key.groep = f.groep;
        if (standing != Standing::Total)
            key.ges = f.ges;
        // Key fields the standing does not use are empty on both sides, so under Total a team's 10
        // and 8 points meet in one row of 18.
        const auto it = std::find_if(out.begin(), out.end(), [&](const TeamPoints &t) {
            return t.groep == key.groep && t.ges == key.ges && t.span == key.span;
        });
        const double p = leadingNumber(f.punte);
        if (it != out.end())
            it->punte += p;
        else {
            key.punte = p;
            out.append(key);
        }
    }
    std::stable_sort(out.begin(), out.end(), [](const TeamPoints &l, const TeamPoints &r) {
        if (const int c = compareCells(l.groep, r.groep))
            return c < 0;
        if (const int c = compareCells(l.ges, r.ges))
            return c < 0;
        return l.punte > r.punte;
    });
    return out;
}

} // namespace dovrin::crosscountry
