/*
 * Ranks the entry rows by their points, cuts the ranking at a count or a threshold, and prints it
 * as one table per age section. The entry rows are read once and shared by all sections; the age
 * bounds and section index pass through the run state, which the section printer reads back. Each
 * section prints its headings, applies the event filter, collects the ranked rows and turns them
 * into text cells. Ranked rows hold pointers into the entry vector, so that vector must outlive
 * them and must not be resized meanwhile.
 */
#include "reports/domain/bestperformances.h"

#include "common/core/ages.h"
#include "common/core/athlete.h"
#include "common/core/numbers.h"
#include "common/docs/table.h"
#include "reports/domain/numbertext.h"
#include "reports/domain/programmelist.h"
#include "reports/domain/reportrun.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace dovrin::reports {

// The page stores its choices as numbers: limit 1 means a threshold and table 1 means Tvw, and
// every other value falls to the alternative, a row count or Tpnt. The limit stays text because
// the headings print it as typed; it becomes a number only when the rows are cut.
BestOptions BestOptions::fromPage(const ReportOptions &o)
{
    BestOptions b;
    b.threshold = o.best.limit == 1;
    b.limitText = o.best.limitText;
    b.iaaf = o.best.table == 1;
    b.allTeams = o.best.allTeams;
    b.teams = o.teamSelection[5];
    b.allEvents = o.best.allEvents;
    b.bestOnly = o.best.bestOnly;
    b.groupAgeLine = o.best.ages[1];
    return b;
}

// Filters first, then optionally reduces to one row per athlete, then ranks, then cuts. The order
// matters: cutting before the reduction would let several rows of one athlete use up the count.
std::vector<BestRow> collectBestPerformances(const ReportData &data, const std::vector<EntryRow> &entries,
                                             const BestOptions &o, const EventGroupFilter &filter, QChar sex,
                                             int ageFrom, int ageTo)
{
    const CatalogueIndex catalogue(data);
    // Teams are matched by name: every team whose name is a selected entry of the list.
    QSet<QString> selectedNames;
    QHash<int, QString> teamName;
    const std::vector<TeamRow> teams = readTeams(data);
    // The selection goes by position in the team list, while the later match goes by name, so a
    // team sharing its name with a ticked one is let in too. For a repeated team number the first
    // name is kept.
    for (size_t j = 0; j < teams.size(); ++j) {
        if (j < o.teams.size() && o.teams[j])
            selectedNames.insert(teams[j].Naam);
        if (!teamName.contains(teams[j].Nommer))
            teamName.insert(teams[j].Nommer, teams[j].Naam);
    }

    std::vector<BestRow> rows;
    for (const EntryRow &r : entries) {
        const double points = o.iaaf ? r.Tvw.value() : r.Tpnt.value();
        // Rows without points in the chosen table drop out here, so even a threshold of 0 lists
        // none of them.
        if (points <= 0)
            continue;
        // The number test belongs to the team selection: entries numbered 999 or less are left out
        // when teams are chosen, but stay in when all teams are included.
        if (!o.allTeams) {
            if (r.Nommer.value() <= 999)
                continue;
            const auto name = teamName.constFind(int(teamOfAthlete(r.Nommer.value())));
            if (name == teamName.constEnd() || !selectedNames.contains(*name))
                continue;
        }
        // Listed once, under the first definition of its number.
        const EventDefRow &def = catalogue.definition(eventOf(r));
        // The lookup returns a reference even when the event has no definition, so this flag must
        // be tested before the age, sex and type are used.
        if (!def.present)
            continue;
        const double age = def.age().toDouble();
        if (age < ageFrom || age > ageTo)
            continue;
        // Sex is taken from the event definition, not from the athlete. A space matches neither
        // letter and so lets every event through.
        if ((sex == u'S' || sex == u'M') && def.SM != QString(sex))
            continue;
        if (!o.allEvents && !filter.passes(def.Besk))
            continue;
        rows.push_back({points, &r});
    }

    // Sorting by entry number brings the rows of one athlete together, so comparing with the last
    // kept row is enough. Only a strictly higher score replaces it: with 700, 850 and 850 the
    // first 850 stays.
    if (o.bestOnly) {
        std::stable_sort(rows.begin(), rows.end(), [](const BestRow &a, const BestRow &b) {
            return a.row->Nommer.value() < b.row->Nommer.value();
        });
        std::vector<BestRow> kept;
        for (const BestRow &r : rows) {
            if (!kept.empty() && kept.back().row->Nommer.value() == r.row->Nommer.value()) {
                if (r.points > kept.back().points)
                    kept.back() = r;
                continue;
            }
            kept.push_back(r);
        }
        rows = std::move(kept);
    }
    // The stable sort leaves equal points in their previous order: by entry number after the
    // reduction above, otherwise in the order of the entry rows.
    std::stable_sort(rows.begin(), rows.end(), [](const BestRow &a, const BestRow &b) { return a.points > b.points; });

    const double limit = leadingNumber(o.limitText);
    if (o.threshold) {
        // The rows already run from high to low, so everything from the first one below the limit
        // can go. A row exactly on the limit stays: with 800, the points 900, 800 and 799 leave
        // two rows.
        const auto end = std::find_if(rows.begin(), rows.end(), [&](const BestRow &r) { return r.points < limit; });
        rows.erase(end, rows.end());
    } else {
        // A negative limit counts as 0 and a fraction is rounded down, so 2.7 keeps two rows. The
        // cut ignores ties, so a row equal to the last one kept can still be dropped. Comparing as
        // doubles means the count is converted only when it is smaller than the list.
        const double count = std::floor(std::max(0.0, limit));
        if (double(rows.size()) > count)
            rows.resize(size_t(count));
    }
    return rows;
}

namespace {

// The open age gets a word without a number, so it is tested before the prefixes. Other ages get a
// prefix that changes at kSeniorAge: for S events it is S- or B- below it and M- from it on in
// both languages. Any sex other than S is labelled as female.
QString ageLabel(const EventDefRow &def, Language l)
{
    const double oud = def.age().toDouble();
    QString prefix;
    if (def.SM == u"S"_qs) {
        if (oud == kOpenAgeCode)
            return tr(l, u"Mans", u"Men");
        prefix = oud < kSeniorAge ? tr(l, u"S-", u"B-") : u"M-"_qs;
    } else {
        if (oud == kOpenAgeCode)
            return tr(l, u"Vroue", u"Women");
        prefix = oud < kSeniorAge ? tr(l, u"D-", u"G-") : tr(l, u"V-", u"W-");
    }
    return prefix + signedText(oud);
}

} // namespace

// Expects the rows in ranked order, because places are worked out from neighbouring rows.
std::vector<QStringList> bestPerformanceCells(const ReportData &data, const std::vector<BestRow> &rows, Language l)
{
    const CatalogueIndex catalogue(data);
    QHash<int, QString> teamAbbreviation;
    for (const TeamRow &t : readTeams(data))
        if (!teamAbbreviation.contains(t.Nommer))
            teamAbbreviation.insert(t.Nommer, t.Afkort);
    QHash<long long, const AthleteRow *> athleteOf;
    // The lookup keeps pointers into this vector, so it must stay alive and unchanged until the
    // cells are built. The first athlete wins for a repeated entry number.
    const std::vector<AthleteRow> athletes = readAthletes(data);
    for (const AthleteRow &a : athletes)
        if (!athleteOf.contains(entryNumberOf(a)))
            athleteOf.insert(entryNumberOf(a), &a);

    std::vector<QStringList> out;
    int place = 1;
    QString previous;
    for (size_t i = 0; i < rows.size(); ++i) {
        const EntryRow &r = *rows[i].row;
        const QString pointsText = plainText(rows[i].points);
        // Ties are judged on the printed text, so points that look the same in the table share a
        // place. The next different row takes its position in the list: 900, 850, 850 and 800 get
        // places 1, 2, 2 and 4.
        if (i > 0 && pointsText != previous)
            place = int(i) + 1;
        previous = pointsText;
        const int team = int(teamOfAthlete(r.Nommer.value()));
        const auto number = athleteNumberOfEntry(r.Nommer.value());
        // An entry that yields no athlete number, or whose athlete is not found, is still listed,
        // with empty name and surname.
        const AthleteRow *a = number ? athleteOf.value(*number, nullptr) : nullptr;
        const EventDefRow &def = catalogue.definition(eventOf(r));
        out.push_back({signedText(place), a ? a->Naam : QString(), a ? a->Van : QString(), ageLabel(def, l),
                       teamAbbreviation.value(team), shortName(catalogue.eventType(def.Besk), l),
                       rankingResultText(r.Pres.value(), def), pointsText});
    }
    return out;
}

namespace {

void printSection(ReportContext &ctx, const std::vector<EntryRow> &entries, const BestOptions &o)
{
    const Language l = ctx.language;
    docs::PrintControl &printer = ctx.printer;
    const QChar sex = ctx.state.ReportSex;
    printer.setLeftMargin(400);
    // Only the first age section opens the report and prints the title block; later sections add
    // just their own age, team and table parts.
    if (ctx.state.AgeGroupIndex == 1) {
        startReportSection(ctx);
        printReportTitle(printer,
                         (sex == u'S'       ? tr(l, u"Beste prestasies (Manlik)", u"Best performances (Male)")
                              : sex == u'M' ? tr(l, u"Beste prestasies (Vroulik)", u"Best performances (female)")
                                            : tr(l, u"Beste prestasies Totaal", u"Best performances Total"))
                             + u'\n',
                         11);
        if (o.threshold)
            printer.text(tr(l, u"Prestasies beter as ", u"Performances better than ") + o.limitText
                         + (o.iaaf ? tr(l, u" IAAF Punte", u" IAAF Points") : tr(l, u" TVW Punte", u" TVW Points"))
                         + u'\n');
        else
            printer.text(o.limitText + tr(l, u" Beste prestasies", u" Best performances") + u'\n');
        printer.text((sex == u'S'       ? tr(l, u"Alle manlike atlete", u"All male athletes")
                          : sex == u'M' ? tr(l, u"Alle vroulike atlete", u"All female athletes")
                                        : tr(l, u"Alle atlete", u"All athletes"))
                     + u'\n');
        printer.text(tr(l, u"Alle Ouderdomme", u"All ages") + u'\n');
        if (o.allEvents) {
            printer.text(tr(l, u"Alle items in ag geneem", u"All events used") + u'\n');
        } else {
            printer.text(tr(l, u"Items in ag geneem:", u"Events used:") + u'\n');
            // The last line index is -1 when no group is ticked, and the loop then prints nothing.
            for (int i = 0; i <= ctx.state.filter.EventGroupLineLast; ++i)
                printer.text(ctx.state.filter.EventGroupLines[size_t(i)] + u'\n');
        }
    }
    const int from = ctx.state.AgeFrom, to = ctx.state.AgeTo;
    if (o.groupAgeLine)
        printer.text((from != to ? tr(l, u"Ouderdomme: Van ", u"Ages: From ") + signedText(from)
                              + tr(l, u" tot ", u" to ") + signedText(to)
                                 : tr(l, u"Ouderdom ", u"Age ") + signedText(from))
                     + u'\n');
    else
        printer.text(tr(l, u"Alle ouderdomme gebruik", u"All ages used") + u'\n');
    if (o.bestOnly)
        printer.text(
            tr(l, u"Slegs die beste item van elke atleet word gebruik.", u"Only one event (best) per athlete was used.")
            + u'\n');
    if (o.allTeams) {
        printer.text(tr(l, u"Alle spanne ingesluit", u"All teams included") + u'\n');
    } else {
        printer.text(tr(l, u"Spanne ingesluit:", u"Teams included:") + u'\n');
        QString line;
        const std::vector<TeamRow> teams = readTeams(ctx.data);
        for (size_t j = 0; j < teams.size(); ++j) {
            if (j >= o.teams.size() || !o.teams[j])
                continue;
            // The width test leaves out the separator about to be added: 55 characters and a name
            // of 5 still fit, a name of 6 starts a new line.
            if (line.size() + teams[j].Naam.size() > 60) {
                printer.text(line + u'\n');
                line.clear();
            }
            line += teams[j].Naam + u" ; "_qs;
        }
        // Prints the line still being filled; it is empty when no team was ticked.
        if (line.size() > 1)
            printer.text(line + u'\n');
    }

    // The filter of this page's own block, whatever the run left.
    ctx.applyFilter(60);
    ctx.setProgress(0, int(entries.size()));
    const std::vector<BestRow> rows = collectBestPerformances(ctx.data, entries, o, ctx.state.filter, sex, from, to);
    ctx.setProgress(int(entries.size()), int(entries.size()));

    // The eight column formats must match the heading row and the cells from bestPerformanceCells
    // in number and order.
    docs::Table t(docs::Table::parseFormat(u"^1.3cm|<3.5cm|<3.5cm|<1.8cm|<2cm|<2.2cm|>2.3cm|>1.5cm"_qs));
    t.addRow({QString(), tr(l, u"Naam", u"Name"), tr(l, u"Van", u"Surname"), tr(l, u"Oud", u"Age"),
              tr(l, u"Span", u"Team"), tr(l, u"Item", u"Event"), tr(l, u"Uitslag", u"Result"),
              tr(l, u"Tabel", u"Table")});
    t.setHeaderRows(1);
    for (const QStringList &cells : bestPerformanceCells(ctx.data, rows, l))
        t.addRow(cells);
    t.setBold({0, 0, 0, 7}, true);
    // Row 0 is the heading, so 20 listed rows are rows 1 to 20. Without rows the range would end
    // before it starts, hence the test.
    if (!rows.empty())
        t.setFontSize({1, 0, int(rows.size()), 7}, 10);
    printer.addTable(t);
}

} // namespace

// Without entry rows nothing is printed, not even the title.
void printBestPerformancesByAgeGroup(ReportContext &ctx)
{
    const std::vector<EntryRow> entries = readEntryRows(ctx.data);
    if (entries.empty())
        return;
    const BestOptions o = BestOptions::fromPage(ctx.options);
    ctx.state.AgeGroupIndex = 1;
    for (const AgeSection &s : ageSections(ctx.data, ctx.state.AgeMode)) {
        ctx.state.AgeGroupIndex = s.index;
        ctx.state.AgeFrom = s.from;
        ctx.state.AgeTo = s.to;
        printSection(ctx, entries, o);
    }
}

} // namespace dovrin::reports
