/*
 * Adds up each team's points and prints the standings, per age group or for all ages together.
 * printTeamStandingsByAgeGroup runs printSeries once, or twice when the B competition is shown
 * apart, and printSeries sets the age range in the shared RunState before each call of
 * printTeamStandings. That method collects the totals, prints the optional analysis per team,
 * ranks the teams and prints the table. EventTest and printOptionLines read sex and ages from the
 * same RunState, so it must be set before they run. Ranked entries point into the list of totals,
 * which has to stay alive and unchanged until the table is printed.
 */
#include "reports/domain/teamstandings.h"

#include "common/core/ages.h"
#include "common/core/athlete.h"
#include "common/core/eventkinds.h"
#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/db/fields.h"
#include "common/db/schema/names.h"
#include "common/docs/table.h"
#include "reports/domain/numbertext.h"
#include "common/points/performancetext.h"
#include "reports/domain/programmelist.h"
#include "reports/domain/ranking.h"
#include "reports/domain/reportrun.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace dovrin::reports {

namespace {

/// Every row of an entry recordset, grouped by team (a relay row's Nommer) in stored order.
QHash<int, std::vector<EntryRow>> rowsByTeam(db::Recordset *rs, bool relay)
{
    // An athlete's entry number has the team packed into it, which teamOfAthlete extracts, while a
    // relay row carries the team number directly.
    QHash<int, std::vector<EntryRow>> out;
    for (EntryRow &e : readEntryRows(rs))
        out[relay ? int(e.Nommer.value()) : int(teamOfAthlete(e.Nommer.value()))].push_back(std::move(e));
    return out;
}

// The values follow the member order of TeamPointsRow, where several neighbours are plain numbers,
// so a swap would compile and mix up the point bases. A relay gets athlete number 0, by which
// printAnalysis knows to print the relay label instead of a name.
TeamPointsRow pointsRow(const EntryRow &e, bool relay)
{
    return {e.Tvw.value(), e.Tpnt.value(), e.Pnt.value(), e.Pres.value(), relay ? 0 : e.Nommer.value(), eventOf(e)};
}

// A blank round fails in every mode. WithoutB and OnlyB ignore withB; only Together uses it, to
// let B rows in beside the finals.
bool passesRounds(const EntryRow &e, SeriesRounds rounds, bool withB)
{
    if (e.Uvlak.isBlank())
        return false;
    const double level = e.Uvlak.value();
    switch (rounds) {
    case SeriesRounds::WithoutB: return isFinalCode(level);
    case SeriesRounds::OnlyB: return level == storedLevel(Level::B);
    case SeriesRounds::Together: break;
    }
    return isFinalCode(level) || (withB && level == storedLevel(Level::B));
}

/// The B rows of the second series stay apart even where a relay counts in any round.
bool inSeries(const EntryRow &e, SeriesRounds rounds)
{
    // A blank round counts as not B. For OnlyB the row must be B, for WithoutB it must not be, and
    // Together takes all. Unlike passesRounds, this lets a heat through under WithoutB.
    const bool b = !e.Uvlak.isBlank() && e.Uvlak.value() == storedLevel(Level::B);
    return rounds == SeriesRounds::Together || (rounds == SeriesRounds::OnlyB) == b;
}

// Decides whether an event counts for the current sex, event groups, ages and ticked items. It
// keeps references to the data and the run state, so both must outlive it, and a change of sex or
// ages in the state affects later calls of passes. The lookup tables are built once, because
// passes runs for every entry row.
class EventTest {
public:
    EventTest(const ReportData &data, const ReportOptions &o, const RunState &state)
        : m_data(data), m_state(state), m_groups(o.scores.eventGroups), m_items(o.scores.chosenEvents)
    {
        const auto &defs = data.eventDefinitions();
        // Several definitions may share one number, so each number keeps a list of indexes in
        // table order.
        for (int i = 0; i < data.eventDefCount(); ++i)
            m_byNommer[defs[size_t(i)].Nommer].push_back(i);
        if (m_items) {
            // The ticks go by programme position, but the set holds event numbers. One ticked item
            // therefore selects its event for all rounds. Positions beyond the end of the tick
            // list count as not ticked.
            const std::vector<bool> &selected = o.programmeSelection[1];
            for (int p = 0; p < data.programmeCount(); ++p)
                if (size_t(p) < selected.size() && selected[size_t(p)])
                    m_selected.insert(data.programme()[size_t(p)].TabVerw);
        }
    }

    bool passes(int tnom) const
    {
        const auto found = m_byNommer.constFind(tnom);
        if (found == m_byNommer.constEnd())
            return false;
        const QChar sex = m_state.ReportSex;
        for (int i : *found) {
            const EventDefRow &d = m_data.eventDefinitions()[size_t(i)];
            if ((sex == u'S' || sex == u'M') && d.SM != QString(sex))
                continue;
            // Relies on the filter being prepared beforehand; printTeamStandings calls applyFilter
            // before it collects the totals.
            if (m_groups && !m_state.filter.passes(d.Besk))
                continue;
            const double age = db::numberOr(d.age(), 0);
            // The first definition that passes the sex and group tests decides the outcome, and
            // later ones with the same number are not tried. Both limits are inclusive, and a
            // blank age counts as 0.
            if (age < m_state.AgeFrom || age > m_state.AgeTo)
                return false;
            return !m_items || m_selected.contains(tnom);
        }
        return false;
    }

private:
    const ReportData &m_data;
    const RunState &m_state;
    bool m_groups, m_items;
    QHash<int, std::vector<int>> m_byNommer;
    QSet<int> m_selected;
};

/// How many results count for the sex: S men, M women, any other the total.
const QString &bestCount(const ScoreChoices &p, QChar sex)
{
    return sex == u'S' ? p.bestCountMen : sex == u'M' ? p.bestCountWomen : p.bestCountTotal;
}

} // namespace

// For each chosen team this gathers the relay rows, then the athletes' rows, sorts them by the
// chosen points, keeps the best ones and sums them. A team with neither a counting row nor relay
// points is left out of the result. The list comes back in recordset order; ranking is left to
// placeTeams.
std::vector<TeamTotal> collectTeamTotals(const ReportData &data, const ReportOptions &o, const RunState &state,
                                         SeriesRounds rounds)
{
    std::vector<TeamTotal> out;
    db::Recordset *teams = data.rsTeams();
    if (!teams)
        return out;
    const bool allTeams = o.scores.allTeams;
    const bool relays = o.scores.relays;
    const bool relaysInBest = relays && o.scores.relaysInBest;
    const bool byTpnt = o.scores.sortKey == 0;
    const bool withB = o.scores.bCompetition;
    const bool tvwBasis = o.scores.bases[0];
    const bool allRows = o.scores.allPerformances;
    // This is the index of the last row that counts, not the number of rows: a count of "8" gives
    // 7. A count of 0 gives -1, which leaves the best list empty, and only relay points can then
    // make up the total.
    const int bestLimit = int(std::floor(leadingNumber(bestCount(o.scores, state.ReportSex)))) - 1;
    const EventTest eventTest(data, o, state);

    const QHash<int, std::vector<EntryRow>> entries = rowsByTeam(data.rsEntries(), false);
    // With relays switched off the map is empty, so the relay loop below does nothing.
    const QHash<int, std::vector<EntryRow>> relayRows =
        relays ? rowsByTeam(data.rsRelayEntries(), true) : QHash<int, std::vector<EntryRow>>();
    const std::vector<bool> &selection = o.teamSelection[1];
    const std::vector<TeamRow> teamList = readTeams(data);

    int position = 0;
    for (teams->moveFirst(); !teams->eof(); teams->moveNext(), ++position) {
        const QString naam = teams->text(db::col::Naam);
        if (!allTeams) {
            // The first list entry of that name decides.
            bool taken = false;
            // The tick belongs to the position in this list, not to the team number. Stopping at
            // the first match means that teams sharing a name all follow the tick of the first
            // one.
            for (size_t j = 0; j < teamList.size(); ++j)
                if (teamList[j].Naam == naam) {
                    taken = j < selection.size() && selection[j];
                    break;
                }
            if (!taken)
                continue;
        }
        TeamTotal t;
        t.Nommer = int(db::numberOr(teams->value(db::col::Nommer), 0));
        t.Naam = naam;
        t.Afkort = teams->text(db::col::Afkort);
        std::vector<TeamPointsRow> rows;

        for (const EntryRow &e : relayRows.value(t.Nommer)) {
            if (!eventTest.passes(eventOf(e)))
                continue;
            if (relaysInBest) {
                // With the TVW basis ticked, a relay must pass the same round rules as an athlete
                // and have Tpnt above 0. Otherwise a Pnt above 0 is enough in any round, and
                // inSeries only keeps the B rows out of the first series and the others out of the
                // second.
                const bool counts = tvwBasis ? passesRounds(e, rounds, withB) && e.Tpnt.value() > 0
                                             : e.Pnt.value() > 0 && inSeries(e, rounds);
                if (counts)
                    rows.push_back(pointsRow(e, true));
            } else if (passesRounds(e, rounds, withB)) {
                const double points = byTpnt ? e.Tpnt.value() : e.Pnt.value();
                // Relays outside the best list do not compete for a place in it; their points are
                // held here and added to the total at the end.
                if (points > 0)
                    t.RelayTotal += points;
            }
        }
        for (const EntryRow &e : entries.value(t.Nommer)) {
            if (!eventTest.passes(eventOf(e)))
                continue;
            if (((byTpnt && e.Tpnt.value() > 0) || e.Pnt.value() > 0) && passesRounds(e, rounds, withB))
                rows.push_back(pointsRow(e, false));
        }

        if (rows.empty() && t.RelayTotal <= 0)
            continue;
        const auto key = [byTpnt](const TeamPointsRow &r) { return byTpnt ? r.Tpnt : r.Pnt; };
        // Ties keep their order, which matters at the cut-off. Relay rows were added first, so a
        // relay goes ahead of an athlete with equal points.
        std::stable_sort(rows.begin(), rows.end(),
                         [&](const TeamPointsRow &a, const TeamPointsRow &b) { return key(a) > key(b); });
        // With 10 rows and a count of 8 this is min(9, 7) = 7, so 8 rows count. With 3 rows it is
        // min(2, 7) = 2 and all of them do. No rows gives -1, which the next test catches.
        const int last = allRows ? int(rows.size()) - 1 : std::min(int(rows.size()) - 1, bestLimit);
        if (last >= 0)
            t.best.assign(rows.begin(), rows.begin() + last + 1);
        // Total follows the sort key, while the three sums are kept for the basis columns,
        // whichever key is chosen.
        for (const TeamPointsRow &r : t.best) {
            t.Total += key(r);
            t.TvwSum += r.Tvw;
            t.TpntSum += r.Tpnt;
            t.PntSum += r.Pnt;
        }
        // Must come before the relay points and the ratio are applied, so the average covers just
        // the rows in the best list.
        t.Average = t.best.empty() ? 0 : t.Total / double(t.best.size());
        t.Total += t.RelayTotal;
        if (o.scores.ratios) {
            const double vrgee = db::numberOr(teams->value(db::col::Vrgee), 0);
            // A blank, zero or negative Vrgee counts as 1. A total of 125 with 1.2 gives 104.1667,
            // times 10 is 1041.667, rounded to 1042 and so 104.2. Only Total is scaled; the
            // average and the three sums stay as they were.
            t.Total = double(roundHalfEven(t.Total / (vrgee > 0 ? vrgee : 1) * 10)) / 10;
        }
        out.push_back(std::move(t));
    }
    return out;
}

// The result holds pointers into totals, so the caller must keep that vector and not add to or
// reorder it while the places are in use. Teams whose total is not above 0 get no place.
std::vector<PlacedTeam> placeTeams(const std::vector<TeamTotal> &totals)
{
    std::vector<PlacedTeam> out;
    for (const TeamTotal &t : totals)
        if (t.Total > 0)
            out.push_back({0, &t});
    std::stable_sort(out.begin(), out.end(),
                     [](const PlacedTeam &a, const PlacedTeam &b) { return a.team->Total > b.team->Total; });
    // Equal totals share a place and the next team skips ahead: 50, 40, 40, 30 gives 1, 2, 2, 4.
    // This needs the descending order made just above, since it compares neighbours only.
    for (size_t i = 0; i < out.size(); ++i)
        out[i].place = i > 0 && out[i].team->Total == out[i - 1].team->Total ? out[i - 1].place : int(i) + 1;
    return out;
}

QStringList wrapListLines(const QStringList &entries)
{
    QStringList lines;
    QString line;
    for (const QString &entry : entries) {
        // The limit is tested before the separator is added, so a line of exactly 60 grows to 62
        // characters with its "; ".
        if (line.size() + entry.size() > 60) {
            lines << line;
            line.clear();
        }
        line += entry + u"; "_qs;
    }
    // Adds the line still being filled. An empty list therefore gives one empty line, not an empty
    // result.
    lines << line;
    return lines;
}

// The analysis' own cut-off: "S-"/"D-" up to 19, "M-"/"V-" from 20.
constexpr int kAnalysisJuniorsBelow = 20;

// SM "M" takes the women's labels and any other value the men's. A women's event for age 15 gives
// "D-15" in Afrikaans and "G-15" in English. The junior test comes first, so the open code is
// recognised only from 20 up, and a blank age is labelled as 0.
QString analysisAgeLabel(const EventDefRow &d, Language l)
{
    const double age = db::numberOr(d.age(), 0);
    const QString digits = plainText(age);
    if (d.SM == u"M"_qs)
        return age < kAnalysisJuniorsBelow ? tr(l, u"D-", u"G-") + digits
            : age == kOpenAgeCode          ? tr(l, u"Vroue", u"Women")
                                           : tr(l, u"V-", u"W-") + digits;
    return age < kAnalysisJuniorsBelow ? tr(l, u"S-", u"B-") + digits
        : age == kOpenAgeCode          ? tr(l, u"Mans", u"Men")
                                       : u"M-"_qs + digits;
}

namespace {

// Rows are the bases in the order of the page's tick boxes, columns the language with English
// second. addColumns and addValues use the same row index, so the order must stay the same
// everywhere.
const char *const kBasis[3][2] = {{"TVW", "TVW"}, {"IAAF", "IAAF"}, {"Punte", "Points"}};

/// The point bases ticked on the page, each a column after the report's own ones.
struct ChosenBases {
    explicit ChosenBases(const ReportOptions &o)
    {
        for (int b = 0; b < 3; ++b)
            ticked[b] = o.scores.bases[size_t(b)];
    }
    // Format and heading grow together here, and addValues skips the same unticked bases, which
    // keeps headings and cells aligned. Call it after the report's own columns are in place.
    void addColumns(QString &format, QStringList &heading, Language l) const
    {
        for (int b = 0; b < 3; ++b)
            if (ticked[b]) {
                format += u"|>1.7cm"_qs;
                heading << QString::fromLatin1(kBasis[b][l == Language::English ? 1 : 0]);
            }
    }
    /// `values` in the order of the bases (TVW, IAAF, points).
    void addValues(QStringList &cells, const double (&values)[3]) const
    {
        for (int b = 0; b < 3; ++b)
            if (ticked[b])
                cells << plainText(values[b]);
    }

    bool ticked[3];
};

void boldHeading(docs::Table &t, int lastCol)
{
    t.setHeaderRows(1);
    t.setBold({0, 0, 0, lastCol}, true);
}

/// The athlete of an entry number; a fraction in it names none.
QString athleteName(const ReportData &data, double athlete)
{
    // Searches from the first row on every call and leaves the cursor of the shared recordset
    // where it stopped, so do not call this while walking the athletes. Blank numbers read as -1,
    // and without a match the name is empty.
    db::Recordset *rs = data.rsAthletes();
    const double team = teamOfAthlete(athlete);
    if (!rs)
        return {};
    for (rs->moveFirst(); !rs->eof(); rs->moveNext())
        if (int(db::numberOr(rs->value(db::col::SpanNo), -1)) == team
            && int(db::numberOr(rs->value(db::col::Nommer), -1)) == runningOfAthlete(athlete))
            return rs->text(db::col::Van) + u", "_qs + rs->text(db::col::Naam);
    return {};
}

// Prints one team's counting rows in the order in which collectTeamTotals ranked them. The caller
// skips teams whose best list is empty, so there is at least one row to show.
void printAnalysis(ReportContext &ctx, const TeamTotal &t)
{
    const Language l = ctx.language;
    const ReportOptions &o = ctx.options;
    docs::PrintControl &printer = ctx.printer;
    startReportSection(ctx);
    printer.setBold(true);
    printer.text(tr(l, u"Ontleding van items vir: ", u"Event analysis for: ") + t.Naam + u" ("_qs + t.Afkort
                 + u")\n"_qs);
    printer.text(u"\n"_qs);
    printer.setBold(false);

    const ChosenBases bases(o);
    QString format = u"<6.0cm|<5.5cm|>2.8cm"_qs;
    QStringList heading = tr(l, u"Atlete|Item|Prestasie", u"Athlete|Event|Performance").split(u'|');
    bases.addColumns(format, heading, l);
    docs::Table table(docs::Table::parseFormat(format));
    table.addRow(heading);
    table.setHeaderRows(1);
    table.setBold({0, 0, 0, 2}, true);
    for (const TeamPointsRow &r : t.best) {
        const EventDefRow &d = ctx.data.definition(r.Tnom);
        points::PerformanceFormat f;
        // Sprints, relays timed in seconds and field events are formatted as plain numbers; the
        // other kinds use the formatter's normal form.
        f.plain = d.kind() == EventKind::Sprint || d.kind() == EventKind::RelaySeconds || isFieldKind(d.kind());
        f.blankBeforeTime = true;
        f.timeAboveLimits = true;
        QStringList cells{
            teamOfAthlete(r.athlete) > 0 ? athleteName(ctx.data, r.athlete) : tr(l, u"Aflos item", u"Relays"),
            shortName(ctx.data.eventType(d.Besk), l) + u' ' + d.Nota + u" ("_qs + analysisAgeLabel(d, l) + u')',
            points::formatPerformance(r.Pres, f)};
        // Tpnt belongs to the TVW column and the Tvw field to the IAAF column, so the order
        // differs from what the names suggest. The total rows must pass their sums in the same
        // order.
        bases.addValues(cells, {r.Tpnt, r.Tvw, r.Pnt});
        table.addRow(cells);
    }
    // Relays added separately are not among the rows above, so their points get a line of their
    // own.
    if (o.scores.relays && !o.scores.relaysInBest)
        table.addRow({{}, {}, tr(l, u"  Aflosse", u"  Relays"), plainText(t.RelayTotal)});
    QStringList totals{{}, {}, tr(l, u"   Totaal", u"   Total")};
    // These sums cover the listed rows only, so relay points from the line above are not in them.
    bases.addValues(totals, {t.TpntSum, t.TvwSum, t.PntSum});
    table.addRow(totals);
    printer.addTable(table);
}

// Prints the choices behind the figures, so that a reader can tell how the totals came about. Sex
// and ages come from the run state, not from the options, because they change from one section to
// the next.
void printOptionLines(ReportContext &ctx, bool allAges)
{
    const Language l = ctx.language;
    const ReportOptions &o = ctx.options;
    const QChar sex = ctx.state.ReportSex;
    docs::PrintControl &printer = ctx.printer;
    const auto line = [&](const QString &s) { printer.text(s + u'\n'); };

    line(sex == u'S'       ? tr(l, u"Alle manlike atlete", u"All male athletes")
             : sex == u'M' ? tr(l, u"Alle vroulike atlete", u"All female athletes")
                           : tr(l, u"Alle atlete", u"All athletes"));
    line(o.scores.allPerformances ? tr(l, u"Alle prestasies in ag geneem", u"All performances used")
                                  : tr(l, u"Beste ", u"Best ") + bestCount(o.scores, sex)
                 + tr(l, u" prestasies is gebruik", u" performances used"));
    if (!o.scores.relays)
        line(tr(l, u"Aflosse uitgesluit", u"Relays ignored"));
    else if (o.scores.relaysInBest)
        line(tr(l, u"Aflosse ingesluit in totaal", u"Relays included in total"));
    else
        line(tr(l, u"Aflosse Bygetel by totaal", u"Relays added to the total"));

    // Printed only when nothing restricts the events. With both restrictions on, both lists
    // follow, since EventTest then requires an event to pass both.
    if (!o.scores.chosenEvents && !o.scores.eventGroups)
        line(tr(l, u"Alle items in ag geneem", u"All events used"));
    if (o.scores.chosenEvents) {
        line(tr(l, u"Items in ag geneem:", u"Events used:"));
        const ProgrammeLists lists = buildProgrammeLists(ctx.data, l);
        // The same ticks that EventTest reads, so the printed list names the items that were
        // really used.
        const std::vector<bool> &selected = o.programmeSelection[1];
        QStringList entries;
        for (int p = 0; p < int(lists.entries.size()); ++p)
            if (size_t(p) < selected.size() && selected[size_t(p)])
                entries << lists.entries[p];
        for (const QString &s : wrapListLines(entries))
            line(s);
    }
    if (o.scores.eventGroups) {
        line(tr(l, u"Groepe in ag geneem:", u"Groups used:"));
        QStringList groups;
        for (int k = 0; k < kEventGroups; ++k)
            if (o.eventGroups[size_t(80 + k)])
                groups << eventGroupCaption(80, k, l);
        for (const QString &s : wrapListLines(groups))
            line(s);
    }
    if (o.scores.ratios)
        line(tr(l, u"Voorgee vermenigvuldiger is gebruik", u"Ratio multiplier was used"));
    if (o.scores.bCompetition)
        line(o.scores.bCompetitionShown == 1
                 ? tr(l, u"B Kompetisie punte afsonderlik", u"B Competition values shown separately.")
                 : tr(l, u"B Kompetisie punte ingesluit", u"B Competition values included."));
    const RunState &s = ctx.state;
    // The flag is needed because an all-ages run also has limits in the state and would otherwise
    // print as a range. Limits of 14 and 15 print as "Ages: From 14 to 15", and 17 twice as "Age
    // 17".
    if (allAges)
        line(tr(l, u"Alle ouderdomme gebruik", u"All ages used"));
    else if (s.AgeFrom != s.AgeTo)
        line(tr(l, u"Ouderdomme: Van ", u"Ages: From ") + signedText(s.AgeFrom) + tr(l, u" tot ", u" to ")
             + signedText(s.AgeTo));
    else
        line(tr(l, u"Ouderdom ", u"Age ") + signedText(s.AgeFrom));
}

void printTeamStandings(ReportContext &ctx, bool allAges, SeriesRounds rounds)
{
    const Language l = ctx.language;
    const ReportOptions &o = ctx.options;
    docs::PrintControl &printer = ctx.printer;
    printer.setLeftMargin(400);
    // Must come before collectTeamTotals, whose event test asks the filter about each event type
    // when groups are chosen.
    ctx.applyFilter(80);
    const int teamCount = ctx.data.rsTeams() ? ctx.data.rsTeams()->recordCount() : 0;
    ctx.setProgress(0, teamCount);
    const std::vector<TeamTotal> totals = collectTeamTotals(ctx.data, o, ctx.state, rounds);
    // The analyses come first, in team order and not by place. A team with only separate relay
    // points has an empty best list and gets none.
    if (o.scores.analysis)
        for (const TeamTotal &t : totals)
            if (!t.best.empty())
                printAnalysis(ctx, t);
    ctx.setProgress(teamCount, teamCount);

    // Points into totals, so that vector has to live until the table below is filled.
    const std::vector<PlacedTeam> placed = placeTeams(totals);
    startReportSection(ctx);
    const QChar sex = ctx.state.ReportSex;
    printReportTitle(printer,
                     (sex == u'S'       ? tr(l, u"Puntestand (Manlik)", u"Scores (Male)")
                          : sex == u'M' ? tr(l, u"Puntestand (Vroulik)", u"Scores (Female)")
                                        : tr(l, u"Puntestand Totaal", u"Total Scores"))
                         + (o.scores.sortKey == 0 ? tr(l, u" - TVW punte", u" - TVW scores")
                                                  : tr(l, u" - Puntestelsel", u" - Point system"))
                         + u"\n\n"_qs,
                     12);
    printOptionLines(ctx, allAges);
    // The title and the option lines are already out by now, so a section in which no team scored
    // still shows what was asked for.
    if (placed.empty())
        return;

    const bool average = o.scores.averages;
    QString format = u"<1.2cm|<5.5cm|<2.2cm|>1.7cm"_qs;
    QStringList heading = tr(l, u"Pos|Span|Afkort|Totaal", u"Pos|Team|Abr.|Total").split(u'|');
    // The average column must come before the basis columns here and in the cells below.
    if (average) {
        format += u"|>1.8cm"_qs;
        heading << tr(l, u"Gem", u"Av.");
    }
    const ChosenBases bases(o);
    bases.addColumns(format, heading, l);
    docs::Table table(docs::Table::parseFormat(format));
    table.addRow(heading);
    boldHeading(table, int(heading.size()) - 1);
    for (const PlacedTeam &p : placed) {
        const TeamTotal &t = *p.team;
        QStringList cells{signedText(p.place), t.Naam, t.Afkort, plainText(t.Total)};
        if (average)
            cells << points::fixedText(t.Average, 1);
        // These sums leave out separately added relays and are not scaled by the ratio, so they
        // can differ from the Total column.
        bases.addValues(cells, {t.TpntSum, t.TvwSum, t.PntSum});
        table.addRow(cells);
    }
    printer.addTable(table);
}

// Prints one pass of the standings for the given rounds. AgeMode 2 makes a single section from the
// lowest to the highest age limit in the settings; other modes make one section per report group.
// The state keeps the last range afterwards, which does no harm to a second pass because it sets
// its own.
void printSeries(ReportContext &ctx, SeriesRounds rounds)
{
    RunState &s = ctx.state;
    if (s.AgeMode == 2) {
        s.AgeGroupIndex = 1;
        s.AgeFrom = ctx.data.settings().MinGrens;
        s.AgeTo = ctx.data.settings().MaxGrens;
        printTeamStandings(ctx, true, rounds);
        return;
    }
    db::Recordset *groups = ctx.data.rsReportGroups();
    if (!groups)
        return;
    // Agp sections, or fewer when the table holds fewer rows.
    struct Range {
        int from, to;
    };
    // The ranges are copied out first, so the groups recordset is no longer being walked while the
    // sections print.
    std::vector<Range> ranges;
    for (groups->moveFirst(); !groups->eof() && int(ranges.size()) < ctx.data.settings().Agp; groups->moveNext())
        ranges.push_back(
            {int(db::numberOr(groups->value(db::col::Onder), 0)), int(db::numberOr(groups->value(db::col::Bo), 0))});
    for (size_t i = 0; i < ranges.size(); ++i) {
        // Group numbers count from 1. Index and both limits must be set before the call, which
        // reads the ages from the state.
        s.AgeGroupIndex = int(i) + 1;
        s.AgeFrom = ranges[i].from;
        s.AgeTo = ranges[i].to;
        printTeamStandings(ctx, false, rounds);
    }
}

} // namespace

void printTeamStandingsByAgeGroup(ReportContext &ctx)
{
    ctx.setProgress(0, 0);
    db::Recordset *teams = ctx.data.rsTeams();
    if (!teams || teams->recordCount() < 1)
        return;
    // Showing B apart needs both the competition switched on and display choice 1. Otherwise one
    // Together pass runs, in which withB decides whether B rows count.
    const bool separate = ctx.options.scores.bCompetition && ctx.options.scores.bCompetitionShown == 1;
    printSeries(ctx, separate ? SeriesRounds::WithoutB : SeriesRounds::Together);
    // The second pass repeats all age sections with B rows only, after the complete first series.
    if (separate)
        printSeries(ctx, SeriesRounds::OnlyB);
    // Printed once after all series; it explains the teams that placeTeams left out.
    ctx.printer.text(tr(ctx.language, u"Spanne met 0 punte is nie ingesluit nie.", u"Teams with 0 scores omitted.")
                     + u'\n');
}

} // namespace dovrin::reports
