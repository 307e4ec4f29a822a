/*
 * Counts the places that teams reached in finals and prints them as a table with two rows per
 * team. `countMedals` indexes the final places by athlete and the athletes by team, joins the two
 * for each chosen team, and adds the relay rows separately. `EventChoice` decides which events
 * count, calling `medalGroupAdmits` when the choice is made by event group. `printMedalStandings`
 * then adds the extra place columns and the weighted total, which do not alter the counts
 * themselves.
 */
#include "reports/domain/medalstandings.h"

#include "common/core/athlete.h"
#include "common/core/eventkinds.h"
#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/db/fields.h"
#include "common/db/schema/names.h"
#include "common/docs/table.h"
#include "reports/domain/eventgroups.h"
#include "reports/domain/numbertext.h"
#include "common/points/performancetext.h"
#include "reports/domain/programmelist.h"
#include "reports/domain/reportrun.h"

#include <QHash>

#include <cmath>

namespace dovrin::reports {

bool medalGroupAdmits(int box, const EventDefRow &d, const meet::EventType *type, Language l)
{
    if (!d.present || !type)
        return false;
    const QString code = shortName(type, l);
    // The length is the number at the start of the short name. A name that does not begin with a
    // digit gives 0, which puts a sprint, distance or hurdles event in the lowest box of its kind.
    const double length = code.isEmpty() || !code.at(0).isDigit() ? 0 : leadingNumber(code);
    const EventKind kind = d.kind();
    const FieldEvent event = fieldEvent(kind, type->names());
    // Upper limits belong to the lower box: a sprint of 100 falls in box 0, one of 200 in box 1
    // and one of 400 in box 2, so no sprint is admitted by two length boxes.
    switch (box) {
    case 0: return kind == EventKind::Sprint && length <= 100;
    case 1: return kind == EventKind::Sprint && length > 100 && length <= 200;
    case 2: return kind == EventKind::Sprint && length > 200;
    case 3: return kind == EventKind::Distance && length <= 1000;
    case 4: return kind == EventKind::Distance && length > 1000 && length <= 2000;
    case 5: return kind == EventKind::Distance && length > 2000;
    case 6: return kind == EventKind::Hurdles && length <= 110;
    case 7: return kind == EventKind::Hurdles && length > 110;
    case 8: return kind == EventKind::Walk || kind == EventKind::WalkHours;
    case 9: return kind == EventKind::Steeplechase;
    case 10: return event == FieldEvent::HighJump;
    case 11: return event == FieldEvent::LongJump;
    case 12: return event == FieldEvent::TripleJump;
    case 13: return event == FieldEvent::Discus;
    case 14: return event == FieldEvent::Javelin;
    case 15: return event == FieldEvent::ShotPut;
    case 16: return event == FieldEvent::Hammer;
    case 17: return event == FieldEvent::PoleVault;
    // The special field events of the catalogue's own types.
    case 18: {
        const std::vector<int> &types = eventTypesOfGroup(18);
        return std::find(types.begin(), types.end(), d.Besk) != types.end();
    }
    default: return false;
    }
}

namespace {

// Answers whether an event counts under the chosen mode: 1 is a list of items, 2 is event groups,
// and other values admit everything. It keeps references to the data and options, so it must not
// outlive them.
class EventChoice {
public:
    EventChoice(const ReportData &data, const ReportOptions &o, Language l) : m_data(data), m_o(o), m_l(l)
    {
        m_mode = o.medals.events;
        if (m_mode == 1) {
            const ProgrammeLists lists = buildProgrammeLists(data, l);
            const std::vector<bool> &selected = o.programmeSelection[2];
            // Blank lines are skipped but still advance `i`, because the selection is indexed by
            // list line and not by event.
            for (int i = 0; i < lists.itemNumbers.size(); ++i) {
                if (lists.itemNumbers[i].trimmed().isEmpty())
                    continue;
                const int tnom = int(leadingNumber(lists.itemNumbers[i]));
                if (!m_items.contains(tnom)) // the first item of an event decides
                    m_items.insert(tnom, size_t(i) < selected.size() && selected[size_t(i)]);
            }
        }
    }
    bool passes(int tnom, bool relay) const
    {
        // An event that is not in the programme list does not pass in this mode, relay or not.
        if (m_mode == 1)
            return m_items.value(tnom, false);
        if (m_mode != 2)
            return true;
        // Box 19 stands for all relays together, so the event definition is not consulted; boxes 0
        // to 18 below are for individual events.
        if (relay)
            return m_o.eventGroups[19];
        const EventDefRow &d = m_data.definition(tnom);
        const meet::EventType *type = m_data.eventType(d.Besk);
        for (int box = 0; box < 19; ++box)
            if (m_o.eventGroups[size_t(box)] && medalGroupAdmits(box, d, type, m_l))
                return true;
        return false;
    }

private:
    const ReportData &m_data;
    const ReportOptions &m_o;
    Language m_l;
    int m_mode = 0;
    QHash<int, bool> m_items;
};

/// 1 to 10 for a whole place in that range, else 0.
int placeIndex(double plek) { return plek >= 1 && plek <= 10 && plek == std::floor(plek) ? int(plek) : 0; }

} // namespace

std::vector<MedalTeam> countMedals(const ReportData &data, const ReportOptions &o, Language l)
{
    std::vector<MedalTeam> out;
    db::Recordset *teams = data.rsTeams();
    if (!teams)
        return out;
    const EventChoice choice(data, o, l);

    // Places of finals by entry number, and the athletes' running numbers by team.
    QHash<long long, std::vector<std::pair<int, int>>> finals;
    if (db::Recordset *rs = data.rsEntries())
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            if (db::isBlank(rs->value(db::col::Uvlak)) || !isFinalCode(db::numberOr(rs->value(db::col::Uvlak), 0)))
                continue;
            // Places outside 1 to 10 and fractional ones such as 2.5 come back as 0 and are
            // dropped below.
            const int k = placeIndex(db::numberOr(rs->value(db::col::Plek), 0));
            const auto number = athleteNumberOfEntry(db::numberOr(rs->value(db::col::Nommer), 0));
            if (k > 0 && number)
                finals[*number].push_back({int(db::numberOr(rs->value(db::col::Tnom), 0)), k});
        }
    // The entries are reached through this list, so a place counts only if its athlete has a row
    // in `rsAthletes` under the team.
    QHash<int, std::vector<long long>> runningByTeam;
    if (db::Recordset *rs = data.rsAthletes())
        for (rs->moveFirst(); !rs->eof(); rs->moveNext())
            runningByTeam[int(db::numberOr(rs->value(db::col::SpanNo), 0))].push_back(
                (long long)db::numberOr(rs->value(db::col::Nommer), 0));
    db::Recordset *relays = data.rsRelayEntries();
    const bool anyRelay = relays && relays->recordCount() > 0;

    // The names are gathered in a separate pass, because the second loop moves the same cursor and
    // needs the complete list.
    QStringList names;
    for (teams->moveFirst(); !teams->eof(); teams->moveNext())
        names << teams->text(db::col::Naam);
    const std::vector<bool> &selection = o.teamSelection[3];
    const bool allTeams = o.medals.allTeams;
    for (teams->moveFirst(); !teams->eof(); teams->moveNext()) {
        MedalTeam t;
        t.Naam = teams->text(db::col::Naam);
        bool chosen = allTeams;
        // The choice goes by name: a team counts if a ticked row bears its name, so teams with the
        // same name are chosen together.
        for (int j = 0; !chosen && j < names.size(); ++j)
            chosen = names[j] == t.Naam && size_t(j) < selection.size() && selection[size_t(j)];
        if (!chosen)
            continue;
        t.Afkort = teams->text(db::col::Afkort);
        const int team = int(db::numberOr(teams->value(db::col::Nommer), 0));
        const std::vector<long long> running = runningByTeam.value(team);
        // This counts the team's athlete rows whether or not they entered an event, and it is the
        // divisor of the total per athlete.
        t.athletes = int(running.size());
        for (long long r : running)
            for (const auto &[tnom, k] : finals.value(athleteNumber(team, r)))
                if (choice.passes(tnom, false))
                    ++t.individual[size_t(k - 1)];
        if (anyRelay) {
            std::array<int, 10> counts{};
            // The relay rows are scanned afresh for every team. An empty place is rejected as text
            // first, and the rest is read by its leading number.
            for (relays->moveFirst(); !relays->eof(); relays->moveNext()) {
                if (db::numberOr(relays->value(db::col::Nommer), 0) != team
                    || relays->text(db::col::Plek).trimmed().isEmpty() || db::isBlank(relays->value(db::col::Uvlak))
                    || !isFinalCode(db::numberOr(relays->value(db::col::Uvlak), 0)))
                    continue;
                const int k = placeIndex(leadingNumber(relays->text(db::col::Plek)));
                if (k > 0 && choice.passes(int(db::numberOr(relays->value(db::col::Tnom), 0)), true))
                    ++counts[size_t(k - 1)];
            }
            // Assigned even when all counts are 0, so a team without placed relays prints zeros;
            // blank cells mean that the meeting has no relay rows.
            t.relays = counts;
        }
        out.push_back(std::move(t));
    }
    return out;
}

void printMedalStandings(ReportContext &ctx)
{
    const Language l = ctx.language;
    const ReportOptions &o = ctx.options;
    db::Recordset *teams = ctx.data.rsTeams();
    if (!teams || teams->recordCount() < 1)
        return;
    const double P = leadingNumber(o.medals.places);
    std::array<double, 10> weight{};
    // The total column appears when it says more than the counts do. With three places, weights 1,
    // 1, 1 leave it out, while 3, 2, 1 bring it in.
    bool showTotal = o.medals.perAthlete;
    for (int k = 1; k <= 10; ++k) {
        weight[size_t(k - 1)] = leadingNumber(o.medals.placeWeights[size_t(k - 1)]);
        if (k <= P && weight[size_t(k - 1)] != 1)
            showTotal = true;
    }
    // The first three places are included whatever `P` is, matching the three fixed medal columns.
    // With P = 5, places 4 and 5 are added as well (5 > 4 holds), and place 6 is not (5 > 5
    // fails).
    const auto weighted = [&](const std::array<int, 10> &c) {
        double sum = 0;
        for (int k = 1; k <= 10; ++k)
            if (k <= 3 || P > k - 1)
                sum += weight[size_t(k - 1)] * c[size_t(k - 1)];
        return sum;
    };

    docs::PrintControl &printer = ctx.printer;
    startReportSection(ctx);
    printReportTitle(printer, tr(l, u"Stand van medaljes", u"Medal standings") + u'\n', 12);
    printer.text(u"\n"_qs);
    const int mode = o.medals.events;
    printer.text((mode == 1       ? tr(l, u"Spesifieke items.", u"Specific events.")
                      : mode == 2 ? tr(l, u"Groepe items.", u"Group events.")
                                  : tr(l, u"Alle items.", u"All events."))
                 + u'\n');
    const int teamCount = teams->recordCount();
    const std::vector<MedalTeam> counted = countMedals(ctx.data, o, l);
    ctx.setProgress(teamCount, teamCount);

    QString format = u"<4.7cm|>1.5cm|^1.5cm|^1.5cm|^1.5cm"_qs;
    QStringList heading = tr(l, u"Span|Tipe|Goud|Silwer|Brons", u"Team|Type|Gold|Silver|Bronze").split(u'|');
    // Column format, heading and the cells built by `places` must grow by the same rule, or the
    // rows no longer fit the table.
    for (int k = 4; k <= P && k <= 10; ++k) {
        format += u"|^1.0cm"_qs;
        heading << QString::number(k) + u'e';
    }
    if (showTotal) {
        format += u"|^1.6cm"_qs;
        heading << tr(l, u"Totaal", u"Total");
    }
    docs::Table table(docs::Table::parseFormat(format));
    table.addRow(heading);
    table.setHeaderRows(1);
    const auto places = [&](const std::optional<std::array<int, 10>> &c) {
        QStringList cells;
        for (int k = 1; k <= 10 && (k <= 3 || k <= P); ++k)
            cells << (c ? QString::number((*c)[size_t(k - 1)]) : QString());
        return cells;
    };
    // The first row holds the athletes' places, the second the relays' places with the team's
    // short name and athlete count.
    for (const MedalTeam &t : counted) {
        table.addRow(QStringList{t.Naam, tr(l, u"Atlete", u"Athletes")} + places(t.individual));
        QStringList relay =
            QStringList{t.Afkort + u"   ("_qs + QString::number(t.athletes) + u')', tr(l, u"Aflosse", u"Relays")}
            + places(t.relays);
        if (showTotal) {
            // The total covers both rows but stands in the relay row. With weights 3, 2, 1, two
            // golds and a silver by athletes plus a relay gold make 8 + 3 = 11; for four athletes
            // the figure per athlete is 2.75. A team without athletes shows 0 there.
            const double total = weighted(t.individual) + (t.relays ? weighted(*t.relays) : 0);
            relay << (o.medals.perAthlete ? points::fixedText(t.athletes > 0 ? total / t.athletes : 0, 3)
                                          : plainText(total));
        }
        table.addRow(relay);
    }
    table.setFontSize({1, 0, table.rowCount() - 1, 1}, 10);
    // The last column is taken from the table because the number of columns varies with the places
    // and the total.
    table.setBold({0, 0, 0, table.columnCount() - 1}, true);
    printer.addTable(table);
}

} // namespace dovrin::reports
