/*
 * Prints one section per chosen team, with a table of its athletes' results, its relays after
 * them, and a medal count. printTeamReport reads the programme numbers and all rows once, then
 * collectTeamReportLines joins a team's athletes to their entries by stored athlete number,
 * filters them and formats the cells. Athletes' lines are ordered before the relays are appended,
 * so relays close the table. The teams recordset is walked twice with one cursor, first for the
 * list of names and then for printing.
 */
#include "reports/domain/teamreport.h"

#include "common/core/ages.h"
#include "common/core/athlete.h"
#include "common/core/eventkinds.h"
#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/db/fields.h"
#include "common/db/recordrows.h"
#include "common/db/schema/names.h"
#include "common/docs/table.h"
#include "common/meet/teamlineorder.h"
#include "reports/domain/numbertext.h"
#include "reports/domain/ranking.h"
#include "common/points/performancetext.h"
#include "reports/domain/reportrun.h"

#include <algorithm>
#include <cmath>

namespace dovrin::reports {

namespace {

// Counts result lines only; the heading row that starts every new table comes on top of these.
constexpr int kLinesPerPage = 40;

// A blank gives empty text in both overloads, so a missing number can be told from a stored 0.
QString numberCell(const QVariant &v) { return db::isBlank(v) ? QString() : plainText(db::numberOr(v, 0)); }
QString numberCell(const db::StoredNumber &n) { return n.isBlank() ? QString() : plainText(n.value()); }

/// 1 to 5 for the stored status codes 0.1 to 0.5, else 0.
int statusCode(double pres)
{
    // The tolerance is needed because tenths have no exact binary form. A stored value within 1e-9
    // of 0.3 gives 3, while 0.25 gives 0.
    for (int k = 1; k <= 5; ++k)
        if (std::abs(pres - k / 10.0) < 1e-9)
            return k;
    return 0;
}

// Any sm other than "S" takes the female letters. A junior "S" gives S in Afrikaans and B in
// English, a senior one M in both languages.
QString genderAge(const QString &sm, double age, Language l)
{
    if (sm == u"S"_qs)
        return age > kSeniorAge - 1 ? u"M"_qs : tr(l, u"S", u"B");
    return age > kSeniorAge - 1 ? tr(l, u"V", u"W") : tr(l, u"D", u"G");
}

/// Columns 6 to 11 from one entry row; false when the row is left out.
struct RowFilter {
    const ReportOptions &o;
    bool limitPlaces;
    // Read only when limitPlaces is set, so its value does not matter when all places are wanted.
    double placeLimit;
    bool heats, empty, tvw, iaaf;
};

bool resultCells(const RowFilter &f, const meet::EntryRow &rs, bool field, TeamReportLine &line)
{
    const double pres = rs.Pres.value();
    const QString tpnt = numberCell(rs.Tpnt);
    if (pres > 0.5) {
        points::PerformanceFormat format;
        format.plain = field;
        line[7] = points::formatPerformance(pres, format);
        line[8] = numberCell(rs.Plek);
    } else if (const int code = statusCode(pres)) {
        points::PerformanceFormat format;
        format.statusCodes = points::StatusCodes::DnsDnrDnf;
        line[7] = u" "_qs;
        // The status text goes into the place column, leaving the result column blank. Dividing
        // the whole code by 10 again hands the formatter a clean 0.3 rather than a stored value
        // that is slightly off.
        line[8] = points::formatPerformance(code / 10.0, format);
    } else if (f.empty) {
        line[7] = line[8] = u" "_qs;
    } else {
        return false;
    }
    // The field names and the printed headings differ here: Tpnt is what printTeamReport prints
    // under TVW, from column 9, and the row's Tvw field is what it prints under IAAF, from column
    // 11.
    line[9] = tpnt;
    line[10] = f.tvw ? tpnt : QString();
    line[11] = f.iaaf ? numberCell(rs.Tvw) : QString();
    return true;
}

// The lookups below return references, so a key without rows needs a vector that outlives the
// call. These two serve that purpose and must stay empty.
const std::vector<meet::AthleteRow> kNoAthletes;
const std::vector<meet::EntryRow> kNoEntries;

} // namespace

TeamReportRows::TeamReportRows(const ReportData &data)
{
    // Without a meeting database all three maps stay empty, relays included, and the lookups then
    // return empty lists.
    db::Database *meeting = data.meeting();
    if (!meeting)
        return;
    // One read of each table in the order the report walks it, for every team at once.
    db::Recordset athletes(*meeting,
                           db::Query(db::table::AtlD30)
                               .orderedBy(db::col::SM)
                               .orderedBy(db::col::Van)
                               .orderedBy(db::col::Naam)
                               .orderedBy(db::col::Oud));
    // The team key is taken from the row before push_back moves its contents away. Rows are
    // appended in reading order, so each team's list keeps the sort order of the query.
    for (meet::AthleteRow &athlete : meet::readAthleteRows(&athletes))
        m_athletes[athleteTeam(athlete)].push_back(std::move(athlete));
    db::Recordset entries(*meeting, db::Query(db::table::AtlD37));
    // A blank number cannot be joined to an athlete, so such rows are left out.
    for (meet::EntryRow &entry : meet::readEntryRows(&entries))
        if (!entry.Nommer.isBlank())
            m_entries[entry.Nommer.value()].push_back(std::move(entry));
    // In a relay row Nommer holds the team number itself, not an athlete's number, which is why
    // this map is keyed by team.
    for (meet::EntryRow &relay : meet::readEntryRows(data.rsRelayEntries()))
        m_relays[int(relay.Nommer.value())].push_back(std::move(relay));
}

const std::vector<meet::AthleteRow> &TeamReportRows::athletes(int team) const
{
    const auto it = m_athletes.constFind(team);
    return it == m_athletes.constEnd() ? kNoAthletes : *it;
}

const std::vector<meet::EntryRow> &TeamReportRows::entries(double number) const
{
    // The key is a double and is matched exactly, so callers must build it with
    // storedAthleteNumber rather than by arithmetic of their own.
    const auto it = m_entries.constFind(number);
    return it == m_entries.constEnd() ? kNoEntries : *it;
}

const std::vector<meet::EntryRow> &TeamReportRows::relays(int team) const
{
    const auto it = m_relays.constFind(team);
    return it == m_relays.constEnd() ? kNoEntries : *it;
}

ProgrammeNumbers::ProgrammeNumbers(const ReportData &data)
    : m_items(db::recordRows<Item>(data.rsProgramme(), [](const db::Recordset &rs) {
          // The values must follow the member order of Item. A blank TabVerw or Nommer reads as 0.
          return Item{int(db::numberOr(rs.value(db::col::TabVerw), 0)),
                      levelOf(int(db::numberOr(rs.value(db::col::UFvlak), -1))),
                      int(db::numberOr(rs.value(db::col::Nommer), 0))};
      }))
{ }

QString ProgrammeNumbers::text(int tnom, Level level) const
{
    const Item *found = nullptr;
    // An exact level match ends the search, while the first item of the event is only remembered
    // as a fallback. If event 5 has item 12 at one level and item 30 at another, asking for the
    // second level gives " 30", and asking for a third gives " 12".
    for (const Item &i : m_items)
        if (i.tabverw == tnom) {
            if (i.level == level) {
                found = &i;
                break;
            }
            if (!found)
                found = &i;
        }
    if (!found)
        return u"0"_qs;
    const int n = found->nommer;
    // Padding to three characters makes the texts compare in number order up to 999, as a space
    // sorts before the digits: "  7", " 42", "123".
    return (n < 10 ? u"  "_qs : n < 100 ? u" "_qs : QString()) + QString::number(n);
}

void orderTeamReportLines(std::vector<TeamReportLine> &lines, int order) { meet::orderTeamLines(lines, order); }

TeamReportLines collectTeamReportLines(const ReportData &data, const TeamReportRows &rows, const ReportOptions &o,
                                       QChar sex, int team, const ProgrammeNumbers &programme, Language l)
{
    TeamReportLines out;
    // The initialisers follow the member order of RowFilter. Four of the last five members are
    // plain flags, so two swapped lines would still compile and quietly change the report.
    const RowFilter f{o,
                      !o.teamDetails.allPlaces,
                      leadingNumber(o.teamDetails.lastPlace),
                      o.teamDetails.heats,
                      o.teamDetails.unplaced,
                      o.teamDetails.asaPoints,
                      o.teamDetails.iaafPoints};
    const auto describe = [&](const EventDefRow &d) { return shortName(data.eventType(d.Besk), l); };

    for (const meet::AthleteRow &athlete : rows.athletes(team)) {
        // Only S and M restrict the athletes; with a blank sex both kinds go into the same report.
        if ((sex == u'S' || sex == u'M') && athlete.SM != QString(sex))
            continue;
        // The first five cells are the same for all of an athlete's entries, so they are built
        // once and copied into each line. An athlete without entries adds no line.
        TeamReportLine person;
        person[0] = numberCell(athlete.Nommer);
        person[1] = athlete.Van;
        person[2] = athlete.Naam;
        person[3] = athlete.Bnom;
        person[4] = genderAge(athlete.SM, athlete.Oud.value(), l);

        for (const meet::EntryRow &entry : rows.entries(storedAthleteNumber(team, athlete.Nommer.value()))) {
            const double uvlak = entry.Uvlak.value();
            const double plek = entry.Plek.value();
            if (isFinalCode(uvlak)) {
                // Medals are counted before the filters below, so a final's medal counts even when
                // its line is then left out. Each comparison adds 1 or 0.
                out.gold += plek == 1;
                out.silver += plek == 2;
                out.bronze += plek == 3;
            }
            // With a limit of 3, places 1 to 3 stay and 4 is dropped. A place of 0 also passes,
            // and whether the line then stays is up to resultCells.
            if (f.limitPlaces && plek > f.placeLimit)
                continue;
            const bool heat = isPastFinalCode(uvlak);
            if (heat && !f.heats)
                continue;
            const int tnom = int(entry.Tnom.value());
            const EventDefRow &d = data.definition(tnom);
            TeamReportLine line = person;
            const QString number = programme.text(tnom, levelOf(int(uvlak)));
            line[5] = numberCell(d.age());
            // The star marks a heat and is explained by the note that printTeamReport prints above
            // the table when heats are included.
            line[6] = number + u" - "_qs + describe(d) + (heat ? u"*"_qs : QString());
            line[12] = number;
            if (!resultCells(f, entry, isFieldKind(d.kind()), line))
                continue;
            out.lines.push_back(std::move(line));
        }
    }
    // Must run before the relays are appended, otherwise they would be sorted in among the
    // athletes.
    orderTeamReportLines(out.lines, o.teamDetails.order);

    for (const meet::EntryRow &relay : rows.relays(team)) {
        const EventDefRow &d = data.definition(int(relay.Tnom.value()));
        // Here the sex comes from the event definition, because a relay row belongs to a team and
        // not to one athlete.
        if (sex != u' ' && d.SM != QString(sex))
            continue;
        const double uvlak = relay.Uvlak.value();
        if (f.limitPlaces && relay.Plek.value() > f.placeLimit)
            continue;
        const bool heat = isPastFinalCode(uvlak);
        if (heat && !f.heats)
            continue;
        TeamReportLine line;
        // A relay has no athlete, so the team number stands in column 0, and the surname and vest
        // number are a single space. Column 12 stays empty because no programme number is looked
        // up for relays. Their places add nothing to the medal counts either, as the printed medal
        // line says.
        line[0] = QString::number(team);
        line[1] = line[3] = u" "_qs;
        line[2] = tr(l, u"Aflosse", u" Relays ");
        line[4] = genderAge(d.SM, db::numberOr(d.age(), 0), l);
        line[5] = numberCell(d.age());
        line[6] = describe(d) + (heat ? u"*"_qs : QString());
        // Passing false keeps the plain format for field events out of relay results.
        if (!resultCells(f, relay, false, line))
            continue;
        out.lines.push_back(std::move(line));
    }
    return out;
}

namespace {

// The page number appears from the second page of a team on, so a team that fits on one page has a
// heading without it.
void teamHeading(ReportContext &ctx, const QString &naam, const QString &afkort, int page)
{
    printReportTitle(ctx.printer,
                     tr(ctx.language, u"Spanverslag ", u"Team report for ") + naam + u" ("_qs + afkort + u')'
                         + (page > 1 ? tr(ctx.language, u"  Bladsy ", u"  Page ") + QString::number(page) : QString())
                         + u'\n',
                     11);
}

} // namespace

void printTeamReport(ReportContext &ctx)
{
    const Language l = ctx.language;
    const ReportOptions &o = ctx.options;
    db::Recordset *teams = ctx.data.rsTeams();
    // Leaves before anything is printed, so a meeting without teams produces no section at all.
    if (!teams || teams->recordCount() < 1)
        return;
    docs::PrintControl &printer = ctx.printer;
    printer.setLeftMargin(400);
    const int teamCount = teams->recordCount();
    const bool allTeams = o.teamDetails.allTeams;
    const std::vector<bool> &ticked = o.teamSelection[0];
    QStringList listNames;
    // The ticks are stored by position in the team list, so the names are collected in recordset
    // order to turn a name back into its position. This leaves the cursor at the end, and the
    // printing loop must start with moveFirst again.
    for (teams->moveFirst(); !teams->eof(); teams->moveNext())
        listNames << teams->text(db::col::Naam);
    const ProgrammeNumbers programme(ctx.data);
    const TeamReportRows rows(ctx.data);
    const bool tvw = o.teamDetails.asaPoints, iaaf = o.teamDetails.iaafPoints;
    // Format, heading and the cells built per line must agree in number and order. There are eight
    // fixed columns, then TVW, then IAAF, and an optional one has to be added in all three places
    // under the same condition.
    QString format = u">1.4cm|<3.3cm|<3.8cm|^1.2cm|^1.2cm|<3.1cm|>2.2cm|^1.4cm"_qs;
    QStringList heading =
        tr(l, u"No|Naam|Van|Ges|Oud|Item|Uitslag|Plek", u"No|Name|Surname|Gen|Age|Event|Result|Plc").split(u'|');
    if (tvw) {
        format += u"|>1.4cm"_qs;
        heading << u"TVW"_qs;
    }
    if (iaaf) {
        format += u"|>1.3cm"_qs;
        heading << u"IAAF"_qs;
    }
    const QList<docs::Column> columns = docs::Table::parseFormat(format);
    // Every page gets a table of its own, and this repeats the heading row on it.
    const auto newTable = [&] {
        docs::Table t(columns);
        t.addRow(heading);
        t.setHeaderRows(1);
        t.setBold({0, 0, 0, int(heading.size()) - 1}, true);
        return t;
    };

    int counter = 0;
    for (teams->moveFirst(); !teams->eof(); teams->moveNext()) {
        // Counts the skipped teams too, so the progress still ends at teamCount.
        ctx.setProgress(++counter, teamCount);
        const QString naam = teams->text(db::col::Naam);
        bool chosen = allTeams;
        // A team prints when any ticked list position bears its name. Two teams with the same name
        // are therefore both printed as soon as one of them is ticked. Positions beyond the end of
        // ticked count as not ticked.
        for (int j = 0; !chosen && j < listNames.size(); ++j)
            chosen = listNames[j] == naam && size_t(j) < ticked.size() && ticked[size_t(j)];
        if (!chosen)
            continue;
        const QString afkort = teams->text(db::col::Afkort);
        const int team = int(db::numberOr(teams->value(db::col::Nommer), 0));

        startReportSection(ctx);
        teamHeading(ctx, naam, afkort, 1);
        const TeamReportLines lines =
            collectTeamReportLines(ctx.data, rows, o, ctx.state.ReportSex, team, programme, l);
        if (!o.teamDetails.allPlaces)
            printer.text(tr(l, u"Slegs plasings tot ", u"Only placings up to position ") + o.teamDetails.lastPlace
                         + tr(l, u" ingesluit", u" used.") + u'\n');
        if (o.teamDetails.heats)
            printer.text(tr(l, u"Items gemerk met * is uitdunne.", u"Events marked with * were heats.") + u'\n');
        if (!o.teamDetails.unplaced)
            printer.text(tr(l, u"Items sonder uitslae is weggelaat.", u"Events with no results were omitted.") + u'\n');

        docs::Table table = newTable();
        int page = 1;
        for (size_t i = 0; i < lines.lines.size(); ++i) {
            // The test on i > 0 prevents a break before the first line. With 85 lines the breaks
            // fall at i = 40 and i = 80, giving pages of 40, 40 and 5. The full table must be
            // added before newPage, or its rows would land on the next page.
            if (i > 0 && i % kLinesPerPage == 0) {
                printer.addTable(table);
                printer.newPage();
                drawDocumentHeader(ctx);
                teamHeading(ctx, naam, afkort, ++page);
                table = newTable();
            }
            const TeamReportLine &line = lines.lines[i];
            QStringList cells{line[3], line[2], line[1], line[4], line[5], line[6], line[7], line[8]};
            if (tvw)
                cells << line[9];
            if (iaaf)
                cells << line[11];
            table.addRow(cells);
        }
        // Adds the last, partly filled table. A team without any lines still gets its heading row
        // and the medal line.
        printer.addTable(table);
        printer.text(u"\n"_qs);
        printer.text(tr(l, u"Medaljes (Sonder Aflosse) - Goud: ", u"Medals (excluding relays) - Gold: ")
                     + QString::number(lines.gold) + tr(l, u"   Silwer: ", u"   Silver: ")
                     + QString::number(lines.silver) + tr(l, u"    Brons: ", u"    Bronze: ")
                     + QString::number(lines.bronze) + u'\n');
    }
}

} // namespace dovrin::reports
