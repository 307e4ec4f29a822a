/*
 * Loads the settings and team list of the mega page and holds the tables that map event types to
 * its columns. `loadMegaPage` can be called again on a filled page: it rereads rules and groups,
 * then rebuilds the teams while carrying over what the user and the last scoring left.
 * `orderMegaTeams` supplies the ranking once the page is scored.
 */
#include "reports/domain/mega.h"

#include "common/db/fields.h"
#include "common/db/schema/names.h"

#include <algorithm>

namespace dovrin::reports {

bool isMegaMark(const QString &text) { return !text.trimmed().isEmpty(); }

std::array<int, 71> megaEventByType()
{
    // Columns count from 1, and 0 means that the type has no column, as for type 0 and types 57 to
    // 70. A column's name is at index column - 1 in `megaEventNames`: type 45 gives column 13, the
    // entry at index 12.
    std::array<int, 71> c{};
    auto range = [&](int from, int to, int column) {
        for (int t = from; t <= to; ++t)
            c[size_t(t)] = column;
    };
    range(1, 3, 1);
    range(4, 7, 2);
    range(8, 12, 3);
    range(13, 16, 4);
    range(17, 27, 7);
    range(28, 33, 5);
    range(34, 37, 6);
    range(38, 41, 8);
    for (int t = 42; t <= 49; ++t)
        c[size_t(t)] = t - 32;
    range(50, 56, 9);
    return c;
}

QStringList megaEventNames(Language l)
{
    if (l == Language::Afrikaans)
        return {u">100m"_qs, u">400m"_qs, u">1500m"_qs, u"1500m+"_qs, u">110mH"_qs, u"150mH+"_qs,
                u"Aflos"_qs, u"Hnis"_qs,  u"Stap"_qs,   u"VS"_qs,     u"HS"_qs,     u"DS"_qs,
                u"PS"_qs,    u"GS"_qs,    u"DG"_qs,     u"SG"_qs,     u"HG"_qs};
    return {u">100m"_qs, u">400m"_qs, u">1500m"_qs, u"1500m+"_qs, u">110mH"_qs, u"150mH+"_qs,
            u"Relay"_qs, u"StCh"_qs,  u"Walk"_qs,   u"LJ"_qs,     u"HJ"_qs,     u"TJ"_qs,
            u"PV"_qs,    u"SP"_qs,    u"DT"_qs,     u"JT"_qs,     u"HT"_qs};
}

void loadMegaPage(MegaPage &page, const ReportData &data, const std::vector<TeamRow> &teams)
{
    page.unreadable.reset();
    if (const db::Error *problem = data.megaProblem()) {
        page.unreadable = *problem;
        page.groupCount = 0;
        page.resultsPerTeam = 0;
        page.groups.clear();
        page.scored = false;
    } else if (db::Recordset *rules = data.rsMegaRules()) {
        // An empty rules table gives one group with ten results per team.
        if (rules->recordCount() > 0) {
            rules->moveFirst();
            page.groupCount = int(db::numberOr(rules->value(db::col::Groep), 0));
            page.resultsPerTeam = int(db::numberOr(rules->value(db::col::Aantal), 0));
        } else {
            page.groupCount = 1;
            page.resultsPerTeam = 10;
        }
        // A negative stored count is treated as no groups, since it would become a huge size in
        // `resize`.
        const int count = std::max(0, page.groupCount);
        page.groups.resize(size_t(count));
        for (MegaGroup &group : page.groups) {
            group.min = 0.0;
            group.max = 0.0;
        }
        auto groupOf = [&](const db::Recordset &rs) { return int(db::numberOr(rs.value(db::col::Groep), 0)); };
        if (db::Recordset *limits = data.rsMegaGroupLimits())
            for (limits->moveFirst(); !limits->eof(); limits->moveNext()) {
                const int g = groupOf(*limits);
                // Group numbers count from 1; rows for groups beyond the current count are
                // ignored.
                if (g >= 1 && g <= count) {
                    page.groups[size_t(g - 1)].min = db::numberOr(limits->value(db::col::Min), 0);
                    page.groups[size_t(g - 1)].max = db::numberOr(limits->value(db::col::Maks), 0);
                }
            }
        if (db::Recordset *items = data.rsMegaGroupItems())
            for (items->moveFirst(); !items->eof(); items->moveNext()) {
                const int g = groupOf(*items);
                const int item = int(db::numberOr(items->value(db::col::Item), 0));
                if (g >= 1 && g <= count && item >= 1 && item <= kMegaEvents)
                    page.groups[size_t(g - 1)].events[size_t(item - 1)] = true;
            }
    }
    // The new list is built apart from `page.teams`, because the old entries are still searched by
    // team number. Teams missing from `teams` drop out.
    std::vector<MegaTeam> loaded;
    loaded.reserve(teams.size());
    for (const TeamRow &t : teams) {
        MegaTeam team{t.Naam, true, t.Nommer, 0, t.Afkort};
        // A team the official took out stays out: the reload must not put back what the next
        // generation and its summary would then count.
        const auto was =
            std::find_if(page.teams.begin(), page.teams.end(), [&](const MegaTeam &m) { return m.number == t.Nommer; });
        if (was != page.teams.end()) {
            team.counted = was->counted;
            // Totals survive only while the page is scored; otherwise they restart at 0.
            if (page.scored)
                team.total = was->total;
        }
        loaded.push_back(std::move(team));
    }
    // Unscored teams stay in the order of `teams`.
    if (page.scored)
        orderMegaTeams(loaded);
    page.teams = std::move(loaded);
}

void orderMegaTeams(std::vector<MegaTeam> &teams)
{
    // Highest total first, then by name.
    std::stable_sort(teams.begin(), teams.end(), [](const MegaTeam &a, const MegaTeam &b) {
        if (a.total != b.total)
            return a.total > b.total;
        return a.name < b.name;
    });
}

} // namespace dovrin::reports
