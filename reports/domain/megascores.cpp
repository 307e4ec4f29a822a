/*
 * Turns the table points of finals into Mega team scores. generateMegaScores collects the results
 * of the counted teams and cuts them twice: first to each group's Maks, then to the page's
 * resultsPerTeam, with the best Min of each group shielded from the second cut. The rows left over
 * add up to the totals written into page.teams. Its steps rely on the sorting done by order(),
 * which runs again once empty places have been appended.
 */
#include "reports/domain/megascores.h"

#include "common/core/athlete.h"
#include "common/core/eventkinds.h"
#include "common/core/levels.h"

#include "reports/domain/numbertext.h"
#include "common/points/performancetext.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace dovrin::reports {

namespace {

// The loops below need a team's rows side by side and the best first within a group. The sort is
// stable, so equal points keep the order they were added in, individual results ahead of relays.
void order(std::vector<MegaScoreRow> &rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const MegaScoreRow &a, const MegaScoreRow &b) {
        if (a.team != b.team)
            return a.team < b.team;
        if (a.group != b.group)
            return a.group < b.group;
        return a.points > b.points;
    });
}

struct RelayRow {
    long long rowid;
    double Nommer, Tnom, Uvlak, Tpnt, Pres;
    bool blank;
};

} // namespace

QString megaResultText(double performance, EventKind kind)
{
    points::PerformanceFormat f;
    f.plain = kind == EventKind::Sprint || kind == EventKind::Hurdles || isFieldKind(kind);
    f.blankBeforeTime = true;
    f.timeAboveLimits = true;
    return points::formatPerformance(performance, f);
}

// Only the flag flips: totals and score rows stay as the last generation left them until
// generateMegaScores runs again. A row outside the list is ignored.
void toggleMegaTeam(MegaPage &page, int row)
{
    if (row < 0 || row >= int(page.teams.size()))
        return;
    bool &counted = page.teams[size_t(row)].counted;
    counted = !counted;
}

bool generateMegaScores(MegaPage &page, const ReportData &data, Language l, std::vector<MegaScoreRow> &rows)
{
    if (page.unreadable)
        throw *page.unreadable;
    const std::vector<EntryRow> entries = readEntryRows(data);
    if (entries.empty())
        return false;
    // Cleared only past both early exits, so an unreadable page or a meeting without entries
    // leaves the earlier rows and totals standing.
    rows.clear();
    // No total of an earlier generation may stand as current.
    for (MegaTeam &t : page.teams)
        t.total = 0;

    const CatalogueIndex catalogue(data);
    const std::array<int, 71> eventGroups = megaEventByType();
    QHash<int, int> teamIndex; // team number -> its first team of the page
    for (size_t r = 0; r < page.teams.size(); ++r)
        if (!teamIndex.contains(page.teams[r].number))
            teamIndex.insert(page.teams[r].number, int(r));
    // An event marked in several groups counts for the lowest-numbered one, and 0 means that no
    // group holds it. The event must be at least 1, since it is used as an index after subtracting
    // 1.
    const auto groupOf = [&](int event) {
        for (size_t g = 0; g < page.groups.size(); ++g)
            if (page.groups[g].events[size_t(event - 1)])
                return int(g) + 1;
        return 0;
    };
    // A result failing one of these tests is dropped without a message. The range test on Besk
    // also guards the index into eventGroups, which has 71 entries.
    const auto add = [&](int team, int tnom, double points, double pres, long long rowid, bool relay) {
        const auto found = teamIndex.constFind(team);
        if (found == teamIndex.constEnd() || !page.teams[size_t(*found)].counted)
            return;
        const EventDefRow &def = catalogue.definition(tnom);
        if (!def.present || def.Besk < 0 || def.Besk > 70)
            return;
        const meet::EventType *type = catalogue.eventType(def.Besk);
        if (!type)
            return;
        const int event = eventGroups[size_t(def.Besk)];
        const int group = event ? groupOf(event) : 0;
        if (!group)
            return;
        rows.push_back({team, page.teams[size_t(*found)].abbreviation, group, points,
                        relay ? plainText(pres) : megaResultText(pres, def.kind()), def.Besk, shortName(type, l), 0,
                        rowid, relay});
    };

    // A. Finals with table points, individual then relay.
    const auto countedFinal = [](const EntryRow &r) {
        // Since points must be above 0 here, a row with 0 points can later only be an empty place.
        return !r.Tpnt.isBlank() && !r.Uvlak.isBlank() && r.Tpnt.value() > 0 && isFinalCode(r.Uvlak.value());
    };
    // An individual row yields its team through the athlete's number, while a relay row carries
    // the team number itself in Nommer.
    for (const EntryRow &r : entries)
        if (countedFinal(r))
            add(int(teamOfAthlete(r.Nommer.value())), eventOf(r), r.Tpnt.value(), r.Pres.value(), r.rowId, false);
    for (const EntryRow &r : readEntryRows(data.rsRelayEntries()))
        if (countedFinal(r) && !r.Nommer.isBlank())
            add(int(r.Nommer.value()), eventOf(r), r.Tpnt.value(), r.Pres.value(), r.rowId, true);

    // B, C. Each team keeps its Maks best results of each group.
    order(rows);
    std::vector<MegaScoreRow> kept;
    kept.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        const MegaScoreRow &r = rows[i];
        // The count is this row's position among the kept rows of its team and group. With Maks 2
        // and points 900, 850 and 800, the third row gets count 3 and is dropped; a blank Maks
        // keeps none.
        int count = 1;
        for (size_t j = kept.size(); j-- > 0 && kept[j].team == r.team && kept[j].group == r.group;)
            ++count;
        const size_t g = size_t(r.group - 1);
        if (count <= page.groups[g].max.value_or(0))
            kept.push_back(r);
    }
    rows = std::move(kept);

    // D. Protection ranks for the best Min of each group, empty places for the ones missing.
    std::vector<int> teams;
    // Rows are sorted by team, so comparing with the last number lists each team once. A team
    // without a kept result is not listed and gets no empty places.
    for (const MegaScoreRow &r : rows)
        if (teams.empty() || teams.back() != r.team)
            teams.push_back(r.team);
    // Fixed before the loop, because empty places are appended to rows while it is scanned and the
    // scan must stay within the sorted part.
    const size_t n = rows.size();
    for (size_t g = 1; g <= page.groups.size(); ++g) {
        const double min = page.groups[g - 1].min.value_or(0);
        size_t i = 0;
        for (int team : teams) {
            int count = 0;
            QString key;
            for (; i < n && rows[i].team == team; ++i) {
                key = rows[i].teamKey;
                if (rows[i].group != int(g))
                    continue;
                ++count;
                if (count <= min)
                    rows[i].rank = count;
            }
            // With Min 3 and two kept results, ranks 1 and 2 are given above and one empty place
            // is added here.
            for (int k = count; k < min; ++k)
                rows.push_back({team, key, int(g), 0, u"0"_qs, 0, QString(), 0, 0, false});
        }
    }

    // E, F, G. Past MegaItemsPerTeam the weakest unprotected results go; empty places stay.
    order(rows);
    std::vector<bool> remove(rows.size(), false);
    for (size_t start = 0; start < rows.size();) {
        size_t end = start;
        while (end < rows.size() && rows[end].team == rows[start].team)
            ++end;
        // Empty places count too and so use up the team's allowance: with a limit of 10, nine
        // results and two empty places make 11, and one result has to go.
        const long long c = (long long)(end - start);
        if (c > page.resultsPerTeam) {
            std::vector<size_t> lines(end - start);
            for (size_t k = 0; k < lines.size(); ++k)
                lines[k] = start + k;
            std::stable_sort(lines.begin(), lines.end(),
                             [&](size_t a, size_t b) { return rows[a].points < rows[b].points; });
            long long toGo = c - page.resultsPerTeam;
            // Protected rows and empty places are passed over, so a team stays above the limit
            // when too few other rows remain.
            for (size_t k = 0; k < lines.size() && toGo > 0; ++k)
                if (rows[lines[k]].points > 0 && rows[lines[k]].rank < 1) {
                    remove[lines[k]] = true;
                    --toGo;
                }
        }
        start = end;
    }
    std::vector<MegaScoreRow> counted;
    for (size_t i = 0; i < rows.size(); ++i)
        if (!remove[i])
            counted.push_back(rows[i]);
    rows = std::move(counted);

    // H, I. Totals by team number, then the teams by total and name.
    QHash<int, double> totals;
    for (const MegaScoreRow &r : rows)
        totals[r.team] += r.points;
    // teamIndex holds positions from before the reordering, so the totals must be written before
    // orderMegaTeams moves the teams. Each key is found, since add let in only teams from that
    // index.
    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
        page.teams[size_t(teamIndex.value(it.key()))].total = it.value();
    orderMegaTeams(page.teams);
    page.scored = true;
    return true;
}

} // namespace dovrin::reports
