/*
 * Picks a new team from the placed results of a meeting's finals and lets single entries be added
 * or taken out afterwards. readMeetRows loads entries, athletes and teams. selectNewTeam narrows
 * the entries to candidates, moves rows from there to a chosen list by points and by place, and
 * returns the same rows in three orders. EventChoice then works on one event at a time: list
 * builds its rows, add and remove only set marks, and save carries the marks into the three lists,
 * sorts them and lists the event again. The marks live in the listed rows, so list has to come
 * before the other three.
 */
#include "utilities/domain/teamselect.h"

#include "common/core/athlete.h"
#include "common/core/eventkinds.h"
#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/core/textorder.h"
#include "common/db/stores/entrystore.h"
#include "common/db/stores/teamstore.h"
#include "common/points/performancetext.h"

#include <algorithm>
#include <cmath>

namespace dovrin::utilities {

namespace {

// Gives -1, 0 or 1 for the sort keys, without a subtraction that could overflow.
template <typename T> int cmp(const T &a, const T &b) { return a < b ? -1 : (a > b ? 1 : 0); }

// A placed final result that may join the new team: the row it would show there (its athlete's
// number, names and team filled only once chosen) and what the selection weighs it by.
struct Candidate : TeamRow {
    int running = 0; // the athlete's running number in the source team
    long long team = 0;
    double pres = 0;
    double points = 0;
    QString rek;
    int position = 0;
};

using List = std::vector<Candidate>;

// The rows that stay keep their order, which matters because choose takes from the top.
void removeIf(List &list, const std::function<bool(const Candidate &)> &drop)
{
    list.erase(std::remove_if(list.begin(), list.end(), drop), list.end());
}

// Rows with equal points keep the order they had, so the earlier steps decide ties.
void byPointsDescending(List &list)
{
    std::stable_sort(list.begin(), list.end(),
                     [](const Candidate &a, const Candidate &b) { return a.points > b.points; });
}

// Takes up to limit candidates that fit, from the top; a limit of 0 takes every one that fits.
void choose(List &from, List &to, int limit, const std::function<bool(const Candidate &)> &fits)
{
    int taken = 0;
    for (auto it = from.begin(); it != from.end();) {
        if (limit > 0 && taken >= limit)
            break;
        if (fits(*it)) {
            // A chosen row leaves `from`, so a later pass cannot pick it again, and the
            // replacements at the end draw on what is left.
            to.push_back(*it);
            it = from.erase(it);
            ++taken;
        } else {
            ++it;
        }
    }
}

// Tells whether a combination row applies to this kind of event. The steeplechase shares the
// hurdles' group but is not carried, and relays and hour walks belong to no group.
bool carries(const AgeCombination &c, EventKind kind)
{
    switch (kindGroup(kind)) {
    case KindGroup::Sprint: return c.carry[0];
    case KindGroup::Middle: return kind == EventKind::Distance && c.carry[1];
    case KindGroup::Hurdles: return kind == EventKind::Hurdles && c.carry[2];
    case KindGroup::Field: return c.carry[3];
    case KindGroup::Walk: return c.carry[4];
    case KindGroup::None: return false;
    }
    return false;
}

// SM "S" and Oud 15 give the type's text followed by " S-15". The age is the event's own, so a
// candidate carried to another age keeps its old caption.
QString caption(const EventDefinition &def, const EventType &type, bool english)
{
    return (english ? type.Bske : type.Bska) + u' ' + def.SM + u'-' + QString::number(def.Oud);
}

// "S" gives M in both languages; any other value gives F or V. The selection compares these
// letters with girlLetter, so the two must agree.
QString genderLetter(const EventDefinition &def, bool english)
{
    return def.SM == u"S"_qs ? u"M"_qs : (english ? u"F"_qs : u"V"_qs);
}

/// The cells an entry shows in a team row from its event and result; its athlete is filled apart.
void eventCells(TeamRow &r, const EventDefinition &def, const EventType &type, const SelectionEntry &e, bool english)
{
    r.caption = caption(def, type, english);
    r.gender = genderLetter(def, english);
    r.age = def.Oud;
    r.place = e.Plek;
    r.kind = def.kind();
    r.performance = selectionPerformanceText(e.Pres, r.kind);
    r.besk = def.Besk;
    r.event = e.Tnom;
}

/// The athlete's names and its team's abbreviation as the meeting holds them; marks where either is gone.
void nameRow(TeamRow &r, const MeetRows &rows, long long team, long long running)
{
    if (const auto *a = rows.athlete(team, running)) {
        r.Naam = a->Naam;
        r.Van = a->Van;
        r.ID = a->ID;
        // An index into this MeetRows' athletes, so it means nothing for another reading of the
        // meeting. A missing athlete leaves the field as it was.
        r.athletePosition = int(a - rows.athletes.data());
    } else {
        r.Naam = u"XXX"_qs;
        r.Van = u"XXXXXXX"_qs;
        r.ID = u"XXX"_qs;
    }
    const auto *t = rows.team(team);
    r.abbreviation = t ? t->Afkort : u"XX"_qs;
}

} // namespace

// The first athlete matching both numbers, or nullptr. The pointer leads into the vector and lasts
// only while that is unchanged.
const SelectionAthlete *MeetRows::athlete(long long team, long long running) const
{
    for (const auto &a : athletes)
        if (a.Spanno == team && a.Nommer == running)
            return &a;
    return nullptr;
}

const SelectionTeam *MeetRows::team(long long number) const
{
    for (const auto &t : teams)
        if (t.Nommer == number)
            return &t;
    return nullptr;
}

// Each entry's last value is its own index, taken from the size before the row is appended;
// selectNewTeam reports it as progress.
MeetRows readMeetRows(db::Database &meeting)
{
    MeetRows rows;
    for (const db::entries::SelectionRow &r : db::entries::selectionRows(meeting))
        rows.entries.push_back(
            {r.Nommer, int(r.Tnom), int(r.Uvlak), r.Pres, int(r.Plek), r.Tpnt, r.Rk, int(rows.entries.size())});
    rows.athletes = db::teams::selectionAthletes(meeting);
    rows.teams = db::teams::selectionTeams(meeting);
    return rows;
}

// Groups kinds for the carry flags and the place quotas. Events in None are not carried to another
// age, and their quota comes from the default branch in selectNewTeam.
KindGroup kindGroup(EventKind kind)
{
    switch (kind) {
    case EventKind::Sprint: return KindGroup::Sprint;
    case EventKind::Distance: return KindGroup::Middle;
    case EventKind::Hurdles:
    case EventKind::Steeplechase: return KindGroup::Hurdles;
    case EventKind::Jumps:
    case EventKind::VaultAndThrows: return KindGroup::Field;
    case EventKind::Walk: return KindGroup::Walk;
    case EventKind::RelaySeconds:
    case EventKind::RelayMinutes:
    case EventKind::WalkHours: return KindGroup::None;
    }
    return KindGroup::None; // a kind outside the list
}

QString selectionPerformanceText(double pres, EventKind kind)
{
    points::PerformanceFormat f;
    f.plain = isFieldKind(kind);
    f.timeAboveLimits = true;
    return points::formatPerformance(pres, f);
}

// The first four cells follow the sort keys of the team list. The last three (athlete position,
// abbreviation, ID) stand at the same index in all three layouts.
QStringList TeamRow::teamCells() const
{
    return {caption,
            gender,
            QString::number(age),
            QString::number(place),
            performance,
            QString::number(storedKind(kind)),
            Naam,
            Van,
            QString::number(besk),
            QString::number(athlete),
            QString::number(event),
            abbreviation,
            QString::number(athletePosition),
            abbreviation,
            ID};
}

// Opens with the sort keys of the name list. Performance comes before place here, the other way
// round from the other two layouts.
QStringList TeamRow::nameCells() const
{
    return {gender,
            QString::number(age),
            Van,
            Naam,
            caption,
            performance,
            QString::number(place),
            QString::number(storedKind(kind)),
            QString::number(besk),
            QString::number(athlete),
            QString::number(event),
            abbreviation,
            QString::number(athletePosition),
            abbreviation,
            ID};
}

// The abbreviation leads because this list is sorted by source team first; it stands again second
// to last, as in the other layouts.
QStringList TeamRow::spanCells() const
{
    return {abbreviation,
            gender,
            QString::number(age),
            Van,
            Naam,
            caption,
            QString::number(place),
            performance,
            QString::number(storedKind(kind)),
            QString::number(besk),
            QString::number(athlete),
            QString::number(event),
            QString::number(athletePosition),
            abbreviation,
            ID};
}

void TeamSelection::sort()
{
    // selectNewTeam and EventChoice::save give the three lists the same rows, so testing one is
    // enough.
    if (team.empty())
        return;
    const auto text = [](QString TeamRow::*field) {
        return [field](const TeamRow &a, const TeamRow &b) { return compareNumbersOrText(a.*field, b.*field); };
    };
    const auto number = [](int TeamRow::*field) {
        return [field](const TeamRow &a, const TeamRow &b) { return cmp(a.*field, b.*field); };
    };
    // The first key that differs decides; rows equal on every key keep their order.
    const auto byKeys = [](std::vector<TeamRow> &rows,
                           std::initializer_list<std::function<int(const TeamRow &, const TeamRow &)>> keys) {
        std::stable_sort(rows.begin(), rows.end(), [&](const TeamRow &a, const TeamRow &b) {
            for (const auto &key : keys)
                if (const int c = key(a, b))
                    return c < 0;
            return false;
        });
    };
    byKeys(team, {text(&TeamRow::caption), text(&TeamRow::gender), number(&TeamRow::age), number(&TeamRow::place)});
    byKeys(names, {text(&TeamRow::gender), number(&TeamRow::age), text(&TeamRow::Van), text(&TeamRow::Naam)});
    // The gender key compares letters as numbers there, so it leaves one team's genders mixed.
    byKeys(span, {text(&TeamRow::abbreviation), number(&TeamRow::age), text(&TeamRow::Van), text(&TeamRow::Naam)});
}

// The steps build on each other: ages, new places, record, points, places, events per athlete.
// Each sees age, place and points as the earlier ones left them, so moving a step changes the
// team.
TeamSelection selectNewTeam(const MeetRows &rows, const EventTables &tables, const SelectionCriteria &crit,
                            const std::function<void(int, int)> &progress)
{
    List candidates, chosen;
    const int count = int(rows.entries.size());

    // Candidates: placed results of the finals.
    for (const auto &e : rows.entries) {
        // Reports the index, so 200 entries give 0 to 199 and `count` itself is not reached.
        if (progress)
            progress(e.position, count);
        if (e.Nommer <= kAthletesPerTeam || !isFinal(levelOf(e.UVlak)) || e.Plek <= 0)
            continue;
        const EventDefinition *def = tables.definition(e.Tnom);
        const EventType *type = def ? tables.type(def->Besk) : nullptr;
        if (!type)
            continue; // nothing to group, caption or sort it by
        Candidate c;
        eventCells(c, *def, *type, e, crit.english);
        // The athlete number is split into team and running number here and joined again by
        // athleteNumber once the row is chosen.
        c.team = teamOfAthlete(e.Nommer);
        c.running = runningOfAthlete(e.Nommer);
        c.pres = e.Pres;
        c.points = e.Tpnt;
        c.rek = e.RK;
        c.position = e.position;
        candidates.push_back(std::move(c));
    }

    // Age combination: a candidate moves once, by the first row that applies.
    bool carried = false;
    if (crit.combineAges) {
        for (auto &c : candidates) {
            // A candidate whose own age was selected is not moved, even if a combination row
            // starts from that age.
            if (crit.ages.contains(c.age))
                continue;
            for (const auto &k : crit.combinations) {
                if (k.gender == c.gender && k.from == c.age && crit.ages.contains(k.to) && carries(k, c.kind)) {
                    // With 17 selected and a row from 16 to 17, a candidate of 16 counts as 17
                    // from here on. Its event number and caption stay, so the re-ranking still
                    // runs within the original event.
                    c.age = k.to;
                    carried = true;
                    break;
                }
            }
        }
    }
    // Has to follow the carrying, or the candidates meant to move would already be gone.
    removeIf(candidates, [&](const Candidate &c) { return !crit.ages.contains(c.age); });

    // Re-ranking after a combination: new places down each event, points held from rising.
    if (carried) {
        // Makes smaller mean better for both sorts of result: field results 6.50 and 6.20 become
        // 193.5 and 193.8, while times stay as they are.
        auto value = [](const Candidate &c) { return isFieldKind(c.kind) ? 200 - c.pres : c.pres; };
        std::stable_sort(candidates.begin(), candidates.end(), [&](const Candidate &a, const Candidate &b) {
            if (a.event != b.event)
                return a.event < b.event;
            return value(a) < value(b);
        });
        int number = 0;
        for (size_t i = 0; i < candidates.size(); ++i) {
            const bool sameEvent = i > 0 && candidates[i - 1].event == candidates[i].event;
            // Places start at 1 in each event and run without gaps, so equal results get
            // successive places. Events without a carried candidate are renumbered too.
            number = sameEvent ? number + 1 : 1;
            candidates[i].place = number;
            // Points of 800, 820 and 810 become 800, 799 and 798, because each is compared with
            // the already lowered value above it.
            if (sameEvent && candidates[i].points > candidates[i - 1].points)
                candidates[i].points = candidates[i - 1].points - 1;
        }
    }

    if (crit.recordSet && crit.recordSymbol) {
        const QString symbol = *crit.recordSymbol;
        removeIf(candidates, [&](const Candidate &c) {
            // Only the first character of the symbol is looked for. With an empty symbol no row
            // counts as carrying it, so only winners can stay, and only if winnerPasses is set.
            const bool carriesSymbol = !symbol.isEmpty() && c.rek.contains(symbol.at(0));
            return !(carriesSymbol || (crit.winnerPasses && c.place == 1));
        });
    }

    if (crit.byPoints) {
        const QString girl = crit.girlLetter();
        if (crit.teamSize) {
            if (crit.male && crit.female) {
                // Cuts the candidates themselves, so the choice by place and the replacements at
                // the end do not see these rows either.
                removeIf(candidates, [&](const Candidate &c) { return c.place > crit.worstPlace; });
                if (crit.boys > 0 || crit.girls > 0) {
                    // Within each gender the best points come first, as the two limited passes
                    // below need.
                    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
                        if (int c = compareNumbersOrText(a.gender, b.gender))
                            return c < 0;
                        return a.points > b.points;
                    });
                    if (crit.boys > 0)
                        choose(candidates, chosen, crit.boys, [](const Candidate &c) { return c.gender == u"M"_qs; });
                    if (crit.girls > 0)
                        choose(candidates, chosen, crit.girls, [&](const Candidate &c) { return c.gender == girl; });
                    // Total 10 with 4 boys and 4 girls leaves 2 places for the best of either
                    // gender. Total 8 leaves 0 and must skip the call, because choose reads a
                    // limit of 0 as no limit.
                    const int rest = crit.total - crit.boys - crit.girls;
                    if (crit.total == 0 || rest > 0) {
                        byPointsDescending(candidates);
                        choose(candidates, chosen, crit.total == 0 ? 0 : rest, [](const Candidate &) { return true; });
                    }
                } else {
                    byPointsDescending(candidates);
                    choose(candidates, chosen, crit.total, [](const Candidate &) { return true; });
                }
            } else {
                // With one gender only the total limits the team; worstPlace, boys and girls play
                // no part.
                byPointsDescending(candidates);
                const QString letter = crit.male ? u"M"_qs : girl;
                choose(candidates, chosen, crit.total, [&](const Candidate &c) { return c.gender == letter; });
            }
            // Applied after the places are filled: with total 3, minimum 500 and points 700, 600
            // and 400, two rows remain. The dropped ones do not return to the candidates.
            removeIf(chosen, [&](const Candidate &c) { return c.points < crit.minPoints; });
        } else {
            choose(candidates, chosen, 0, [&](const Candidate &c) { return c.points >= crit.minPoints; });
        }
    }

    // Works on the candidates the choice by points left over, so with both set the two choices add
    // up.
    if (crit.byPlace) {
        const int reserve = crit.reserve ? 1 : 0;
        std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
            if (a.event != b.event)
                return a.event > b.event;
            return a.place < b.place;
        });
        // The last place still taken, not a head count: with 2 per event and a reserve the quota
        // is 3, and two athletes sharing place 3 both join. With relays set, sprints with a
        // leading number up to 100 get 4, or 5 with the reserve.
        auto quota = [&](const Candidate &c) {
            if (crit.relays && c.kind == EventKind::Sprint && leadingNumber(c.caption) <= 100)
                return 4 + reserve;
            switch (kindGroup(c.kind)) {
            case KindGroup::Sprint: return reserve + crit.perEvent[0];
            case KindGroup::Middle: return reserve + crit.perEvent[1];
            case KindGroup::Hurdles: return reserve + crit.perEvent[2];
            // The walks (and any number past the kinds) take the middle distances' quota.
            default:
                return reserve
                    + (storedKind(c.kind) > storedKind(EventKind::VaultAndThrows) ? crit.perEvent[1]
                                                                                  : crit.perEvent[3]);
            }
        };
        choose(candidates, chosen, 0, [&](const Candidate &c) { return c.place <= quota(c); });
    }

    // Events per athlete: the best by table points stay, the others go to the best remaining
    // entrant of that event and age.
    std::stable_sort(chosen.begin(), chosen.end(), [](const Candidate &a, const Candidate &b) {
        if (a.team != b.team)
            return a.team < b.team;
        if (a.running != b.running)
            return a.running < b.running;
        return a.points > b.points;
    });
    // The current athlete is remembered apart from the list, because a replacement overwrites
    // chosen[i] and the next row could no longer be compared with it.
    long long runTeam = 0;
    int runAthlete = 0, runCount = 0;
    for (size_t i = 0; i < chosen.size(); ++i) {
        if (i == 0 || chosen[i].team != runTeam || chosen[i].running != runAthlete) {
            runTeam = chosen[i].team;
            runAthlete = chosen[i].running;
            runCount = 1;
            continue;
        }
        // With maxEvents 2 an athlete's two rows with the most points stay, and the third and
        // later ones look for a replacement.
        if (++runCount <= crit.maxEvents)
            continue;
        // Takes the first match in the order the steps above left the candidates. Without a match
        // the row stays chosen.
        auto it = std::find_if(candidates.begin(), candidates.end(), [&](const Candidate &c) {
            return c.event == chosen[i].event && c.age == chosen[i].age;
        });
        if (it != candidates.end()) {
            chosen[i] = *it;
            candidates.erase(it);
        }
    }

    TeamSelection out;
    out.english = crit.english;
    QSet<long long> entryNumbers;
    for (const auto &e : rows.entries)
        entryNumbers.insert(e.Nommer);
    for (const auto &c : chosen) {
        TeamRow r = c; // the row without the selection's weights
        const long long n = athleteNumber(c.team, c.running);
        // Becomes 0 when the rebuilt number is not among the meeting's entries.
        r.athlete = entryNumbers.contains(n) ? n : 0;
        nameRow(r, rows, c.team, c.running);
        out.team.push_back(r);
    }
    out.names = out.team;
    out.span = out.team;
    out.sort();
    // Comes after the sort, so the events stand in the order of the team list, one per event
    // number.
    QSet<int> seen;
    for (const auto &r : out.team)
        if (!seen.contains(r.event)) {
            seen.insert(r.event);
            out.events.push_back({r.caption, r.event});
        }
    return out;
}

// Rebuilds the rows from the meeting, which drops marks not yet saved. Without an event the list
// stays empty.
void EventChoice::list(std::optional<int> event, const TeamSelection &team, bool english)
{
    m_list.clear();
    m_event = event;
    m_english = english;
    if (!event)
        return;
    QSet<long long> inTeam;
    for (const auto &r : team.team)
        if (r.event == *event)
            inTeam.insert(r.athlete);
    for (const auto &e : m_rows.entries) {
        // Unlike the selection this lets unplaced athletes through, so they can be added by hand.
        if (!isFinal(levelOf(e.UVlak)) || e.Nommer <= kAthletesPerTeam || e.Tnom != *event)
            continue;
        const EventDefinition *def = m_tables.definition(e.Tnom);
        const EventType *type = def ? m_tables.type(def->Besk) : nullptr;
        if (!type)
            continue;
        ChoiceRow c;
        c.athlete = e.Nommer;
        c.eventName = english ? type->Ite : type->Ita;
        c.genderWord =
            def->SM == u"S"_qs ? (english ? u"Male"_qs : u"Manlik"_qs) : (english ? u"Female"_qs : u"Vroulik"_qs);
        TeamRow &r = c.row;
        // The row takes the team's language rather than the `english` argument, so an added row
        // reads like those already in the team; eventName and genderWord follow the argument.
        eventCells(r, *def, *type, e, team.english);
        r.athlete = e.Nommer;
        nameRow(r, m_rows, teamOfAthlete(e.Nommer), runningOfAthlete(e.Nommer));
        c.performance = r.performance;
        // Negative places become 0 as well, which the sort below treats as 99.
        c.place = std::max(0, e.Plek);
        c.Naam = r.Naam;
        c.Van = r.Van;
        c.Afkort = r.abbreviation;
        c.chosen = inTeam.contains(e.Nommer);
        m_list.push_back(std::move(c));
    }
    // Placed athletes by place, the unplaced last.
    std::stable_sort(m_list.begin(), m_list.end(), [](const ChoiceRow &a, const ChoiceRow &b) {
        return (a.place == 0 ? 99 : a.place) < (b.place == 0 ? 99 : b.place);
    });
}

// Changes only the mark; the team follows in save. Mark 1 means to be added, 2 to be taken out and
// 0 no change, so adding back a row marked 2 returns it to 0 and save leaves it alone.
bool EventChoice::add(int row)
{
    if (row < 0 || row >= int(m_list.size()) || m_list[row].chosen)
        return false;
    auto &c = m_list[row];
    c.chosen = true;
    c.mark = c.mark == 0 ? 1 : 0;
    return true;
}

// The mirror of add: a row added since the last listing goes from 1 back to 0, a team member from
// 0 to 2.
bool EventChoice::remove(int row)
{
    if (row < 0 || row >= int(m_list.size()) || !m_list[row].chosen)
        return false;
    auto &c = m_list[row];
    c.chosen = false;
    c.mark = c.mark == 1 ? 0 : 2;
    return true;
}

void EventChoice::save(TeamSelection &team)
{
    // Matches on athlete and event together, since an athlete can be in the team for several
    // events, and takes out at most one row per list.
    auto dropFirst = [](std::vector<TeamRow> &rows, long long athlete, int event) {
        auto it = std::find_if(rows.begin(), rows.end(),
                               [&](const TeamRow &r) { return r.athlete == athlete && r.event == event; });
        if (it != rows.end())
            rows.erase(it);
    };
    for (const auto &c : m_list) {
        if (c.mark == 2) {
            dropFirst(team.team, c.row.athlete, c.row.event);
            dropFirst(team.names, c.row.athlete, c.row.event);
            dropFirst(team.span, c.row.athlete, c.row.event);
        } else if (c.mark == 1) {
            team.team.push_back(c.row);
            team.names.push_back(c.row);
            team.span.push_back(c.row);
        }
    }
    // Added rows were appended at the end, so the order is restored before listing again. The new
    // listing also clears the marks, which keeps a second save from adding the same rows twice.
    team.sort();
    list(m_event, team, m_english);
}

} // namespace dovrin::utilities
