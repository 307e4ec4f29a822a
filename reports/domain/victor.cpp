/*
 * Ranks athletes by the sum of their best performances and prints the leading men and women as two
 * tables per age section. printVictorLudorumByAgeGroup reads athletes and entries once and writes
 * each section's age range into ctx.state, from where printVictorLudorum takes it. There
 * collectVictorScores builds the ranking, selectVictors picks pointers into it, and victorLines
 * turns each pick into text cells. Scores hold positions in the athletes vector and selections
 * hold addresses in the ranking, so both vectors must stay unchanged until the lines are made.
 */
#include "reports/domain/victor.h"

#include "common/core/athlete.h"
#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/docs/table.h"
#include "reports/domain/numbertext.h"
#include "reports/domain/programmelist.h"
#include "reports/domain/reportrun.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace dovrin::reports {

namespace {

// Descending text order of the sex codes: "S" before "M" before empty.
bool sexBefore(const QString &a, const QString &b) { return QString::compare(a, b) > 0; }

// A basis other than 0 and 2 means place points, and the record bonus belongs to these alone. It
// is added before the caller tests for zero, so a row with Pnt 0, a filled Rk and a bonus of 2
// counts as 2.
double pointsOf(const EntryRow &r, const VictorOptions &o)
{
    switch (o.basis) {
    case 0: return r.Tpnt.value();
    case 2: return r.Tvw.value();
    default: {
        double p = r.Pnt.value();
        const double bonus = leadingNumber(o.bonusText);
        if (bonus > 0 && !r.Rk.trimmed().isEmpty())
            p += bonus;
        return p;
    }
    }
}

} // namespace

VictorOptions VictorOptions::fromPage(const ReportOptions &o, int basis)
{
    VictorOptions v;
    v.basis = basis;
    v.bonusText = o.victor.bonus;
    v.countText = o.victor.eventCount;
    v.listedText = o.victor.listed;
    v.allTeams = o.victor.allTeams;
    v.teams = o.teamSelection[4];
    v.allEvents = o.victor.allEvents;
    v.bCompetition = o.victor.bCompetition;
    return v;
}

std::vector<VictorScore> collectVictorScores(const ReportData &data, const std::vector<AthleteRow> &athletes,
                                             const std::vector<EntryRow> &entries, const VictorOptions &o,
                                             const EventGroupFilter &filter, bool allAges, int ageFrom, int ageTo)
{
    const CatalogueIndex catalogue(data);
    const double n = leadingNumber(o.countText);

    // The entry rows of each athlete number, in read order.
    QHash<long long, std::pair<size_t, size_t>> byNumber;
    // Each run of equal stored numbers becomes a half-open range from i up to j. The rows of one
    // number have to lie together: if a number turns up again in a later run, the first range
    // stays and the later rows are not counted.
    for (size_t i = 0; i < entries.size();) {
        size_t j = i;
        const double number = entries[i].Nommer.value();
        while (j < entries.size() && entries[j].Nommer.value() == number)
            ++j;
        const auto athlete = athleteNumberOfEntry(number);
        if (athlete && !byNumber.contains(*athlete))
            byNumber.insert(*athlete, {i, j});
        i = j;
    }
    // The tick list o.teams carries no team numbers, so the position in the team table links an
    // athlete's team to its tick. A repeated number keeps its first position.
    QHash<int, int> teamPosition;
    const std::vector<TeamRow> teams = readTeams(data);
    for (size_t j = 0; j < teams.size(); ++j)
        if (!teamPosition.contains(teams[j].Nommer))
            teamPosition.insert(teams[j].Nommer, int(j));

    std::vector<VictorScore> ranking;
    std::vector<VictorPerformance> list;
    for (size_t a = 0; a < athletes.size(); ++a) {
        const AthleteRow &athlete = athletes[a];
        if (!o.allTeams) {
            const auto pos = teamPosition.constFind(athleteTeam(athlete));
            // A team that is missing from the table or lies past the end of the tick list counts
            // as not ticked. The size test has to come before the list is indexed.
            if (pos == teamPosition.constEnd() || size_t(*pos) >= o.teams.size() || !o.teams[size_t(*pos)])
                continue;
        }
        list.clear();
        const auto range = byNumber.constFind(entryNumberOf(athlete));
        if (range != byNumber.constEnd()) {
            for (size_t i = range->first; i < range->second; ++i) {
                const EntryRow &r = entries[i];
                const double level = r.Uvlak.value();
                if (!(isFinalCode(level) || (o.bCompetition && level == storedLevel(Level::B))))
                    continue;
                const EventDefRow &def = catalogue.definition(eventOf(r));
                // An event without a definition has no age or type to test, so it passes both
                // filters and is counted with an empty sex.
                if (def.present) {
                    const double age = def.age().toDouble();
                    if (!allAges && (age < ageFrom || age > ageTo))
                        continue;
                    if (!o.allEvents && !filter.passes(def.Besk))
                        continue;
                }
                const double p = pointsOf(r, o);
                if (p <= 0)
                    continue;
                list.push_back({def.present ? def.SM : QString(), p, r});
            }
        }
        // Sex goes before points, so the N places are filled from the first sex code as far as it
        // reaches. With N = 2 and rows S 500, M 900, S 400 the order is 500, 400, 900 and the
        // total is 900.
        std::stable_sort(list.begin(), list.end(), [](const VictorPerformance &x, const VictorPerformance &y) {
            if (x.sex != y.sex)
                return sexBefore(x.sex, y.sex);
            return x.points > y.points;
        });
        // Held between 0 and the list size before the cast, because a negative double has no valid
        // size_t value. 2.9 gives 2, -4 gives 0, and 4 with three rows gives 3.
        const size_t count = size_t(std::clamp<double>(std::floor(n), 0, double(list.size())));
        double total = 0;
        for (size_t i = 0; i < count; ++i)
            total += list[i].points;
        // This also guards list.front(): an empty list or a count of 0 leaves the total at 0.
        if (total > 0)
            ranking.push_back({list.front().sex, total, int(a), {list.begin(), list.begin() + ptrdiff_t(count)}});
    }
    // Puts the S scores in one block ahead of the M scores, which selectVictors relies on.
    std::stable_sort(ranking.begin(), ranking.end(), [](const VictorScore &x, const VictorScore &y) {
        if (x.sex != y.sex)
            return sexBefore(x.sex, y.sex);
        return x.total > y.total;
    });
    return ranking;
}

// A value of listed below 1 selects nobody. Equal totals do not widen the cut-off: with 1 listed
// and two men on 2500, the one earlier in the ranking is taken.
VictorSelection selectVictors(const std::vector<VictorScore> &ranking, double listed)
{
    VictorSelection s;
    const size_t v = size_t(std::max(0.0, std::floor(listed)));
    // Looks at the first v positions instead of counting men. With fewer than v men the remaining
    // positions hold other codes, which the sex test rejects.
    for (size_t i = 0; i < ranking.size() && i < v; ++i)
        if (ranking[i].sex == u"S"_qs)
            s.victor.push_back(&ranking[i]);
    const auto first =
        std::find_if(ranking.begin(), ranking.end(), [](const VictorScore &e) { return e.sex == u"M"_qs; });
    // With 7 men, 3 women and v = 5, first is position 7 and the loop covers positions 7 to 9.
    // Without women it ends at once.
    for (auto it = first; it != ranking.end() && size_t(it - first) < v; ++it)
        if (it->sex == u"M"_qs)
            s.victrix.push_back(&*it);
    return s;
}

// The order of the cells is fixed, as table() picks them by index: 0 total, 1 to 3 name, surname
// and team, 4 age, 5 event, 6 result, 7 table points, 8 Pnt, 9 Plek, 10 Rk. A change here has to
// be carried over there.
std::vector<QStringList> victorLines(const ReportData &data, const std::vector<AthleteRow> &athletes,
                                     const VictorScore &score, const VictorOptions &o)
{
    const CatalogueIndex catalogue(data);
    const AthleteRow &athlete = athletes[size_t(score.athlete)];
    QString team;
    for (const TeamRow &t : readTeams(data))
        if (t.Nommer == athleteTeam(athlete)) {
            team = t.Afkort;
            break;
        }
    std::vector<QStringList> lines;
    for (const VictorPerformance &p : score.counted) {
        const EntryRow &r = p.row;
        if (eventOf(r) <= 0)
            continue;
        // Goes by the lines made, not by the loop position, so total and name still appear when
        // the first counted row was skipped.
        const bool first = lines.empty();
        const EventDefRow &def = catalogue.definition(eventOf(r));
        QStringList cells;
        if (first)
            cells << plainText(score.total) << athlete.Naam << athlete.Van << team;
        else
            cells << u" "_qs << u" "_qs << u" "_qs << u" "_qs;
        cells << (def.present ? signedText(def.age().toDouble()) : QString());
        cells << (def.present ? shortName(catalogue.eventType(def.Besk), Language::Afrikaans) : QString());
        cells << rankingResultText(r.Pres.value(), def);
        cells << plainText(o.basis == 2 ? r.Tvw.value() : r.Tpnt.value());
        cells << plainText(r.Pnt.value()) << plainText(r.Plek.value()) << r.Rk;
        lines.push_back(cells);
    }
    return lines;
}

namespace {

struct VictorPrinter {
    ReportContext &ctx;
    const VictorOptions &o;
    Language l;

    // The repeated heading above a Victrix table on a new page passes false, which drops the B
    // competition line.
    void headings(bool withBComp)
    {
        docs::PrintControl &printer = ctx.printer;
        printReportTitle(
            printer,
            (ctx.state.AgeMode == 2
                 ? tr(l, u"Victor/Victrix Ludorum (alle ouderdomme)", u"Victor/Victrix Ludorum (all ages)")
                 : tr(l, u"Victor/Victrix Ludorum (ouderdomsgroepe)", u"Victor/Victrix Ludorum (age groups)"))
                + u'\n',
            11);
        if (o.basis == 0) {
            printer.text(tr(l, u"TVW Tabel punte gebruik", u"TVW Table used") + u'\n');
        } else if (o.basis == 2) {
            printer.text(tr(l, u"IAAF Tabel punte gebruik", u"IAAF Table used") + u'\n');
        } else {
            printer.text(tr(l, u"Puntestelsel gebruik", u"Point system used") + u'\n');
            if (leadingNumber(o.bonusText) > 0)
                printer.text(tr(l, u"Bonuspunte vir rekords = ", u"Bonus points for records = ") + o.bonusText + u'\n');
        }
        printer.text(tr(l, u"Aantal prestasies in ag geneem ", u"Number of performances used ") + o.countText + u'\n');
        if (withBComp && o.bCompetition)
            printer.text(tr(l, u"B Kompetisie items word in ag geneem.", u"B Competition events are considered.")
                         + u'\n');
        if (o.allEvents) {
            printer.text(tr(l, u"Alle items in ag geneem", u"All events used") + u'\n');
        } else {
            printer.text(tr(l, u"Items in ag geneem:", u"Events used:") + u'\n');
            const EventGroupFilter &f = ctx.state.filter;
            // EventGroupLineLast is the index of the last line, not a count, hence the <=.
            for (int i = 0; i <= f.EventGroupLineLast; ++i)
                printer.text(f.EventGroupLines[size_t(i)] + u'\n');
        }
        if (o.allTeams) {
            printer.text(tr(l, u"Alle spanne gebruik", u"All teams used") + u'\n');
        } else {
            printer.text(tr(l, u"Die volgende spanne is gebruik:", u"Teams used:") + u'\n');
            QStringList names;
            const std::vector<TeamRow> teams = readTeams(ctx.data);
            for (size_t j = 0; j < teams.size(); ++j)
                if (j < o.teams.size() && o.teams[j])
                    names << teams[j].Naam;
            printer.text(names.join(u", "_qs) + u'\n');
        }
    }

    void ageLine()
    {
        if (ctx.state.AgeMode == 2)
            return;
        const int from = ctx.state.AgeFrom, to = ctx.state.AgeTo;
        if (from != to)
            ctx.printer.text(tr(l, u"Ouderdomme: Van ", u"Ages: From ") + signedText(from) + tr(l, u" tot ", u" to ")
                             + signedText(to) + u'\n');
        else
            ctx.printer.text(tr(l, u"Ouderdom ", u"Age ") + signedText(from) + u'\n');
    }

    // Place points need one more column, "+", so format, header and row must change together: ten
    // columns with basis 1, nine otherwise. Without lines the header row stands alone.
    void table(const std::vector<QStringList> &lines)
    {
        const bool place = o.basis == 1;
        const QString format = place ? u">1.4cm|<3.3cm|3.3cm|<1.9cm|^1.2cm|<2cm|>2cm|>1.4cm|^0.5cm|^1cm"_qs
                                     : u">1.4cm|<3.3cm|3.3cm|<1.9cm|^1.2cm|<2cm|>2cm|>1.4cm|^1cm"_qs;
        QString header;
        if (o.basis == 0)
            header = tr(l, u"Totaal|Naam|Van|Span|Oud|Item|Uitslag|TVW|Plk",
                        u"Total|Name|Surname|Team|Age|Event|Result|TVW|Plc");
        else if (o.basis == 2)
            header = tr(l, u"Totaal|Naam|Van|Span|Oud|Item|Uitslag|IAAF|Plk",
                        u"Total|Name|Surname|Team|Age|Event|Result|IAAF|Plc");
        else
            header = tr(l, u"Totaal|Naam|Van|Span|Oud|Item|Uitslag|Punt|+|Plk",
                        u"Total|Name|Surname|Team|Age|Event|Result|Pnt|+|Plc");
        docs::Table t(docs::Table::parseFormat(format));
        t.addRow(header.split(u'|'));
        t.setHeaderRows(1);
        for (const QStringList &c : lines) {
            QStringList row = c.mid(0, 7);
            // Pnt is shown without the bonus. With Pnt 8, a filled Rk and a bonus of 2 the row
            // reads 8 and 2, while 10 went into the total.
            if (place)
                row << c[8] << (c[10].trimmed().isEmpty() ? QString() : o.bonusText) << c[9];
            else
                row << c[7] << c[9];
            t.addRow(row);
        }
        // The number of separators is the index of the last column, 9 or 8.
        t.setBold({0, 0, 0, int(format.count(u'|'))}, true);
        ctx.printer.addTable(t);
    }
};

std::vector<QStringList> linesOf(ReportContext &ctx, const std::vector<AthleteRow> &athletes,
                                 const std::vector<const VictorScore *> &chosen, const VictorOptions &o)
{
    std::vector<QStringList> lines;
    for (const VictorScore *s : chosen)
        for (QStringList &line : victorLines(ctx.data, athletes, *s, o))
            lines.push_back(std::move(line));
    return lines;
}

void printVictorLudorum(ReportContext &ctx, const std::vector<AthleteRow> &athletes,
                        const std::vector<EntryRow> &entries, const VictorOptions &o)
{
    if (entries.empty())
        return;
    ctx.printer.setLeftMargin(400);
    startReportSection(ctx);
    VictorPrinter p{ctx, o, ctx.language};
    p.headings(true);

    ctx.setProgress(0, int(athletes.size()));
    const std::vector<VictorScore> ranking = collectVictorScores(
        ctx.data, athletes, entries, o, ctx.state.filter, ctx.state.AgeMode == 2, ctx.state.AgeFrom, ctx.state.AgeTo);
    ctx.setProgress(int(athletes.size()), int(athletes.size()));
    const VictorSelection chosen = selectVictors(ranking, leadingNumber(o.listedText));

    const std::vector<QStringList> victor = linesOf(ctx, athletes, chosen.victor, o);
    ctx.printer.text(u"Victor Ludorum\n"_qs);
    p.ageLine();
    p.table(victor);

    const std::vector<QStringList> victrix = linesOf(ctx, athletes, chosen.victrix, o);
    // The women's table moves to a new page once both tables together have more than 35 lines.
    // Five men and five women with four lines each give 40 + 15 = 55 and it moves; 12 and 20 lines
    // give 47 and it stays.
    if (victrix.size() + victor.size() + 15 > 50) {
        ctx.printer.newPage();
        drawDocumentHeader(ctx);
        p.headings(false);
    }
    ctx.printer.text(u"Victrix Ludorum\n"_qs);
    p.ageLine();
    p.table(victrix);
}

} // namespace

void printVictorLudorumByAgeGroup(ReportContext &ctx)
{
    db::Recordset *teams = ctx.data.rsTeams();
    if (!teams || teams->recordCount() == 0)
        return;
    const VictorOptions o = VictorOptions::fromPage(ctx.options, ctx.state.VictorBasis);
    const std::vector<AthleteRow> athletes = readAthletes(ctx.data);
    const std::vector<EntryRow> entries = readEntryRows(ctx.data);
    ctx.state.AgeGroupIndex = 1;
    for (const AgeSection &s : ageSections(ctx.data, ctx.state.AgeMode)) {
        // Set before the call, since both the age filter and the printed age line read the state.
        ctx.state.AgeGroupIndex = s.index;
        ctx.state.AgeFrom = s.from;
        ctx.state.AgeTo = s.to;
        printVictorLudorum(ctx, athletes, entries, o);
    }
}

} // namespace dovrin::reports
