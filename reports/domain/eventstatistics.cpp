/*
 * Counts entries, placings and points per event and prints them as tables. `printStatistic` turns
 * the slot number or the page options into a `SectionScope`, writes the headings and hands over to
 * `writeSection`, once for the full age range or once per report age group. A section gets its
 * lines from `collectEventLines`, which joins the programme rows to the final-round entries by
 * event number, then orders them with `sortEventLines` and fills one table. The collecting step
 * moves the cursors of the shared recordsets, rewinding each one before it reads.
 */
#include "reports/domain/eventstatistics.h"

#include "common/core/ages.h"
#include "common/core/athlete.h"
#include "common/core/eventkinds.h"
#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/db/fields.h"
#include "common/db/schema/names.h"
#include "common/docs/printcontrol.h"
#include "common/docs/table.h"
#include "reports/domain/numbertext.h"
#include "common/points/performancetext.h"
#include "reports/domain/programmelist.h"
#include "reports/domain/reportrun.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace dovrin::reports {

bool statisticsSlot(int slot, StatisticsSlot &out)
{
    if (slot < 24 || slot > 59)
        return false;
    // The offset splits into blocks of 12 (sex), 6 (ages), 3 (selection) and 1 (statistic). Slot
    // 46 gives v = 22: s = 1 is 'M', 22 / 6 = 3 is odd so all ages, 22 / 3 = 7 is odd so selected
    // items, and 22 % 3 = 1 is `AthletesPerEvent`.
    const int v = slot - 24, s = v / 12;
    out.sex = s == 0 ? u'S' : s == 1 ? u'M' : u' ';
    out.ageGroups = (v / 6) % 2 == 0;
    out.selectedItems = (v / 3) % 2 == 1;
    out.statistic = Statistic(v % 3);
    return true;
}

// 2000 points over 3 entries give 66666.67 before the cut, so the result is 666.66 and not 666.67.
double truncatedAverage(double points, int counted)
{
    if (counted <= 0)
        return 0;
    // The small allowance keeps 100 x 603.75 from falling to 60374.99...
    return std::floor(100 * points / counted + 1e-7) / 100;
}

namespace {

struct StatEntry {
    double team = 0;
    double place = 0; ///< 0 when empty
    double points = 0;
};

/// Rows of rounds 0 and 1 by event definition, in table order.
std::map<double, std::vector<StatEntry>> finalsByEvent(db::Recordset *rs, bool relay)
{
    std::map<double, std::vector<StatEntry>> out;
    if (!rs)
        return out;
    for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
        const QVariant tnom = rs->value(db::col::Tnom), level = rs->value(db::col::Uvlak);
        // The blank test has to come before the conversion: `numberOr` would turn a blank level
        // into 0, which is itself a final round, and the row would be counted.
        if (db::isBlank(tnom) || db::isBlank(level) || !isFinalCode(db::numberOr(level, 0)))
            continue;
        const double nommer = db::numberOr(rs->value(db::col::Nommer), 0);
        // A relay row carries the team number itself in `Nommer`, while an individual row carries
        // an athlete's number from which the team is derived. Both tables therefore end up keyed
        // and counted by team in the same way.
        out[db::numberOr(tnom, 0)].push_back({relay ? nommer : teamOfAthlete(nommer),
                                              db::numberOr(rs->value(db::col::Plek), 0),
                                              db::numberOr(rs->value(db::col::Tpnt), 0)});
    }
    return out;
}

QString sexAgeLetter(const EventDefRow &d, Language l)
{
    // For whole ages this is the same as age >= `kSeniorAge`; a blank age becomes 0 and takes the
    // junior letter.
    const bool older = db::numberOr(d.age(), 0) > kSeniorAge - 1;
    if (d.SM == u"S"_qs)
        return older ? u"M"_qs : tr(l, u"S", u"B");
    return older ? tr(l, u"V", u"W") : tr(l, u"D", u"G");
}

} // namespace

std::vector<EventLine> collectEventLines(const ReportData &data, const ReportOptions &o, const SectionScope &scope,
                                         Statistic statistic, Language l)
{
    std::vector<EventLine> lines;
    db::Recordset *programme = data.rsProgramme();
    if (!programme)
        return lines;
    const auto individual = finalsByEvent(data.rsEntries(), false);
    const auto relays = finalsByEvent(data.rsRelayEntries(), true);
    const bool haveRelays = data.rsRelayEntries() && data.rsRelayEntries()->recordCount() > 0;

    const bool allTeams = o.statistics.allTeams;
    const bool allPlaces = o.statistics.allPlaces;
    const double from = leadingNumber(o.statistics.placeFrom), to = leadingNumber(o.statistics.placeTo);
    // A team is chosen by the list entry of its first row in `rsTeams`.
    QHash<double, bool> chosenTeam;
    const std::vector<TeamRow> teams = readTeams(data);
    const std::vector<bool> &selection = o.teamSelection[6];
    // List entries match rows by position, so a team number that occurs twice follows its first
    // row. Rows beyond the end of the selection count as not chosen.
    for (size_t i = 0; i < teams.size(); ++i)
        if (!chosenTeam.contains(teams[i].Nommer))
            chosenTeam.insert(teams[i].Nommer, i < selection.size() && selection[i]);

    // `k` is the row's position in the programme and the index into `programmeChoice`. It advances
    // in the loop header, so rows skipped by `continue` are counted too; moving it into the body
    // would shift the selection.
    int k = 0;
    for (programme->moveFirst(); !programme->eof(); programme->moveNext(), ++k) {
        if (scope.programmeChoice
            && (size_t(k) >= scope.programmeChoice->size() || !(*scope.programmeChoice)[size_t(k)]))
            continue;
        const QVariant level = programme->value(db::col::UFvlak), tabverw = programme->value(db::col::TabVerw);
        if (db::isBlank(level) || !isFinalCode(db::numberOr(level, 0)) || db::isBlank(tabverw))
            continue;
        const EventDefRow &d = data.definition(int(db::numberOr(tabverw, 0)));
        if (!d.present)
            continue;
        if (scope.sex != u' ' && QString(scope.sex) != d.SM)
            continue;
        const double age = db::numberOr(d.age(), 0);
        if (age < scope.ageFrom || age > scope.ageTo)
            continue;
        // When the meeting has no relay rows at all, a relay event is looked up among the
        // individual entries instead.
        const bool relay = isRelayKind(d.kind()) && haveRelays;
        const auto &table = relay ? relays : individual;
        // An event without a final-round row gets no line, rather than a line of zeros.
        const auto rows = table.find(d.Nommer);
        if (rows == table.end())
            continue;

        EventLine line;
        line.label = shortName(data.eventType(d.Besk), l) + u' ' + sexAgeLetter(d, l) + u'-' + signedText(age);
        std::set<double> entered, chosenEntered, chosenPlaced;
        // The counters form a funnel in which a row stops at the first test it fails. With places
        // 1 to 3 in use, a chosen team's rows at places 2, 5 and empty plus another team's row at
        // place 1 give entries 4, chosen 3, placed 2 and counted 1, and the points come from place
        // 2 alone.
        for (const StatEntry &e : rows->second) {
            ++line.entries;
            entered.insert(e.team);
            if (!allTeams && !chosenTeam.value(e.team, false))
                continue;
            ++line.chosen;
            chosenEntered.insert(e.team);
            if (e.place <= 0)
                continue;
            ++line.placed;
            chosenPlaced.insert(e.team);
            if (!allPlaces && (e.place < from || e.place > to))
                continue;
            ++line.counted;
            line.points += e.points;
        }
        line.average = truncatedAverage(line.points, line.counted);
        line.averageText = points::fixedText(line.average, 2);
        // A team with four athletes in an individual event counts once here, so the set sizes
        // replace the row counts. Relay events keep their row counts, and `counted` stays a number
        // of rows because the average was divided by it.
        if (statistic == Statistic::TeamsPerEvent && !isRelayKind(d.kind())) {
            line.entries = int(entered.size());
            line.chosen = int(chosenEntered.size());
            line.placed = int(chosenPlaced.size());
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

void sortEventLines(std::vector<EventLine> &lines, Statistic statistic)
{
    // The comparison uses the truncated average, so lines that differ only beyond the second
    // decimal are ties and stay in programme order.
    if (statistic == Statistic::Averages) {
        std::stable_sort(lines.begin(), lines.end(),
                         [](const EventLine &a, const EventLine &b) { return a.average > b.average; });
        return;
    }
    // `entries` covers every team, whereas the printed Entered column shows `chosen`; with a team
    // selection the table need not look sorted by that column.
    std::stable_sort(lines.begin(), lines.end(), [](const EventLine &a, const EventLine &b) {
        if (a.entries != b.entries)
            return a.entries > b.entries;
        if (a.counted != b.counted)
            return a.counted > b.counted;
        return a.average > b.average;
    });
}

namespace {

struct Titles {
    const char16_t *titleAf, *titleEn, *allAgesEn, *groupsEn, *allPlacesEn;
};

// The members point at string literals, which live as long as the program, so the struct can be
// returned and copied freely.
Titles titlesOf(Statistic s)
{
    switch (s) {
    case Statistic::Averages:
        return {u"Ontleding van prestasies per item", u"Analysis of performances by event",
                u"Event statistics (all ages)", u"Event statistics (Age groups)", u"All results used"};
    case Statistic::AthletesPerEvent:
        return {u"Ontleding van atlete per item", u"Athletes per event", u"Event Statistics (all ages)",
                u"Event Statistics (Age groups)", u"All results used"};
    default:
        return {u"Ontleding van spanne per item", u"Teams per event", u"Event Statistics (all ages)",
                u"Event Statistics (Age groups)", u"All results used"};
    }
}

void writeSection(ReportContext &ctx, Statistic statistic, const SectionScope &scope)
{
    const Language l = ctx.language;
    std::vector<EventLine> lines = collectEventLines(ctx.data, ctx.options, scope, statistic, l);
    // An averages section without events is left out, but the other two statistics still print
    // their heading row.
    if (statistic == Statistic::Averages && lines.empty())
        return;
    sortEventLines(lines, statistic);
    docs::PrintControl &printer = ctx.printer;
    // This statistic begins a new page for every section, so the document header is drawn again
    // here.
    if (statistic == Statistic::TeamsPerEvent) {
        printer.newPage();
        drawDocumentHeader(ctx);
        ctx.state.DocumentStarted = 1;
    }
    docs::Table t(docs::Table::parseFormat(u"<3cm|^3cm|^3cm|^3cm"_qs));
    t.addRow(tr(l, u"Item|Ingeskryf|Geplaas|Gemiddeld", u"Event|Entered|Placed|Average").split(u'|'));
    t.setHeaderRows(1);
    for (const EventLine &line : lines)
        t.addRow({line.label, QString::number(line.chosen), QString::number(line.placed), line.averageText});
    t.setBold({0, 0, 0, 3}, true);
    // With the heading row alone the range would run from row 1 back to row 0.
    if (t.rowCount() > 1)
        t.setFontSize({1, 0, t.rowCount() - 1, 3}, 10);
    printer.addTable(t);
    printer.paragraph(u"\n"_qs);
}

void printStatistic(ReportContext &ctx, Statistic statistic)
{
    const ReportData &data = ctx.data;
    db::Recordset *programme = data.rsProgramme();
    if (!programme || programme->recordCount() == 0)
        return;
    const Language l = ctx.language;
    const ReportOptions &o = ctx.options;
    StatisticsSlot slot;
    // The slot fixes sex, age grouping and item selection together. Outside 24 to 59 `slot` keeps
    // its defaults, so sex comes from the run state and all programme rows are used. The statistic
    // is the caller's argument in both cases.
    const bool fromSlot = statisticsSlot(ctx.state.Slot, slot);
    // Called on its own, the page's boxes decide.
    const bool ageGroups = fromSlot ? slot.ageGroups : !o.statistics.ages[0];
    SectionScope scope;
    scope.sex = fromSlot ? slot.sex : ctx.state.ReportSex;
    if (fromSlot && slot.selectedItems)
        scope.programmeChoice = &o.programmeSelection[3];

    startReportSection(ctx);
    docs::PrintControl &printer = ctx.printer;
    const Titles titles = titlesOf(statistic);
    printer.setFontSize(14);
    printer.setBold(true);
    printer.paragraph(u'\n'
                      + (ageGroups ? tr(l, u"Itemstatistiek (ouderdomsgroepe)", titles.groupsEn)
                                   : tr(l, u"Itemstatistiek (alle ouderdomme)", titles.allAgesEn)));
    printer.setFontSize(12);
    printer.setBold(false);
    printer.paragraph(tr(l, titles.titleAf, titles.titleEn) + u'\n');
    // The limits pass through the same `leadingNumber` as in `collectEventLines`, so the printed
    // range is the one applied.
    if (o.statistics.allPlaces)
        printer.paragraph(tr(l, u"Alle uitslae is gebruik", titles.allPlacesEn) + u'\n');
    else
        printer.paragraph(tr(l, u"Plasings van ", u"Placings from ") + plainText(leadingNumber(o.statistics.placeFrom))
                          + tr(l, u" tot ", u" to ") + plainText(leadingNumber(o.statistics.placeTo))
                          + tr(l, u" is gebruik", u" used") + u'\n');
    if (o.statistics.allTeams) {
        printer.paragraph(tr(l, u"Alle spanne", u"All teams") + u'\n');
    } else {
        printer.paragraph(tr(l, u"Die volgende spanne is gebruik:", u"Teams used:") + u'\n');
        QStringList names;
        const std::vector<TeamRow> teams = readTeams(data);
        for (size_t i = 0; i < teams.size(); ++i)
            if (i < o.teamSelection[6].size() && o.teamSelection[6][i])
                names << teams[i].Naam;
        printer.paragraph(names.join(u", "_qs) + u'\n');
    }
    const QChar sex = scope.sex;
    printer.paragraph((sex == u'S'       ? tr(l, u"Alle manlike atlete", u"All male athletes")
                           : sex == u'M' ? tr(l, u"Alle vroulike atlete", u"All female athletes")
                                         : tr(l, u"Alle atlete", u"All athletes"))
                      + u'\n');
    printer.paragraph(u"\n"_qs);

    if (!ageGroups) {
        ctx.state.AgeFrom = data.settings().MinGrens;
        ctx.state.AgeTo = data.settings().MaxGrens;
        scope.ageFrom = ctx.state.AgeFrom;
        scope.ageTo = ctx.state.AgeTo;
        writeSection(ctx, statistic, scope);
        return;
    }
    db::Recordset *groups = data.rsReportGroups();
    if (!groups)
        return;
    // The ranges are copied out first, so the writing loop does not depend on the cursor of this
    // recordset.
    std::vector<std::pair<double, double>> ranges;
    for (groups->moveFirst(); !groups->eof(); groups->moveNext())
        ranges.emplace_back(db::numberOr(groups->value(db::col::Onder), 0),
                            db::numberOr(groups->value(db::col::Bo), 0));
    for (const auto &[from, to] : ranges) {
        // The run state takes whole ages while `scope` keeps the values as read; both are set
        // before `writeSection`, which may draw a page header from `ctx`.
        ctx.state.AgeFrom = int(from);
        ctx.state.AgeTo = int(to);
        scope.ageFrom = from;
        scope.ageTo = to;
        writeSection(ctx, statistic, scope);
    }
}

} // namespace

void printEventAverages(ReportContext &ctx) { printStatistic(ctx, Statistic::Averages); }
void printAthletesPerEvent(ReportContext &ctx) { printStatistic(ctx, Statistic::AthletesPerEvent); }
void printTeamsPerEvent(ReportContext &ctx) { printStatistic(ctx, Statistic::TeamsPerEvent); }

} // namespace dovrin::reports
