#include "mega.h"

#include "db/fields.h"
#include "numbertext.h"

namespace dovrin::reports {

std::array<int, 71> MegaColumnByType()
{
    std::array<int, 71> c{};
    auto range = [&](int from, int to, int column) {
        for (int t = from; t <= to; ++t)
            c[size_t(t)] = column;
    };
    range(1, 3, 3);
    range(4, 7, 4);
    range(8, 12, 5);
    range(13, 16, 6);
    range(17, 27, 9);
    range(28, 33, 7);
    range(34, 37, 8);
    range(38, 41, 10);
    for (int t = 42; t <= 49; ++t)
        c[size_t(t)] = t - 30;
    range(50, 56, 11);
    return c;
}

QStringList megaGroupHeadings(Language l)
{
    if (l == Language::Afrikaans)
        return {u"No"_qs, u"Min"_qs, u"Maks"_qs, u">100m"_qs, u">400m"_qs, u">1500m"_qs, u"1500m+"_qs, u">110mH"_qs,
                u"150mH+"_qs, u"Aflos"_qs, u"Hnis"_qs, u"Stap"_qs, u"VS"_qs, u"HS"_qs, u"DS"_qs, u"PS"_qs, u"GS"_qs,
                u"DG"_qs, u"SG"_qs, u"HG"_qs};
    return {u"No"_qs, u"Min"_qs, u"Max"_qs, u">100m"_qs, u">400m"_qs, u">1500m"_qs, u"1500m+"_qs, u">110mH"_qs,
            u"150mH+"_qs, u"Relay"_qs, u"StCh"_qs, u"Walk"_qs, u"LJ"_qs, u"HJ"_qs, u"TJ"_qs, u"PV"_qs, u"SP"_qs,
            u"DT"_qs, u"JT"_qs, u"HT"_qs};
}

QStringList megaTeamHeadings(Language l)
{
    if (l == Language::Afrikaans)
        return {u"Span"_qs, QString(), u"Nommer"_qs, u"Punte"_qs, u"Afkort"_qs};
    return {u"Team"_qs, QString(), u"Nommer"_qs, u"Points"_qs, u"Afkort"_qs};
}

void LoadMegaPage(MegaPage &page, const ReportData &data, const std::vector<TeamRow> &teams)
{
    page.columnByType = MegaColumnByType();
    if (db::Recordset *rules = data.rsMegaRules()) {
        if (rules->recordCount() > 0) {
            rules->moveFirst();
            page.MegaGroupCount = int(db::numberOr(rules->value(u"Groep"_qs), 0));
            page.MegaItemsPerTeam = int(db::numberOr(rules->value(u"Aantal"_qs), 0));
        } else {
            page.MegaGroupCount = 1;
            page.MegaItemsPerTeam = 10;
        }
        const int count = std::max(0, page.MegaGroupCount);
        page.groups.resize(size_t(count));
        for (int g = 1; g <= count; ++g) {
            MegaGroupRow &row = page.groups[size_t(g - 1)];
            row[0] = plainText(g);
            row[1] = u"0"_qs;
            row[2] = u"0"_qs;
        }
        auto groupOf = [&](const db::Recordset &rs) { return int(db::numberOr(rs.value(u"Groep"_qs), 0)); };
        if (db::Recordset *limits = data.rsMegaGroupLimits())
            for (limits->moveFirst(); !limits->eof(); limits->moveNext()) {
                const int g = groupOf(*limits);
                if (g >= 1 && g <= count) {
                    page.groups[size_t(g - 1)][1] = plainText(db::numberOr(limits->value(u"Min"_qs), 0));
                    page.groups[size_t(g - 1)][2] = plainText(db::numberOr(limits->value(u"Maks"_qs), 0));
                }
            }
        if (db::Recordset *items = data.rsMegaGroupItems())
            for (items->moveFirst(); !items->eof(); items->moveNext()) {
                const int g = groupOf(*items);
                const int item = int(db::numberOr(items->value(u"Item"_qs), 0));
                if (g >= 1 && g <= count && item >= 1 && item <= 17)
                    page.groups[size_t(g - 1)][size_t(item + 2)] = u"x"_qs;
            }
    }
    page.teams.clear();
    for (const TeamRow &t : teams)
        page.teams.push_back({t.Naam, u"x"_qs, plainText(t.Nommer), u"0"_qs, t.Afkort});
}

} // namespace dovrin::reports
