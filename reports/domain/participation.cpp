/*
 * Counts athletes and their entries per team and prints the result as a table. countParticipation
 * builds one or two rows for each chosen team, adds athletes and then entries by matching team
 * numbers to the keys in those rows, and sums the totals last. An entry takes its sex and age from
 * its athlete, so the athletes must be read and indexed before the entries. participationCells
 * turns the counts into text, and printParticipationAnalysis sets them between the title, the
 * choices made and the notes.
 */
#include "reports/domain/participation.h"

#include "common/core/athlete.h"
#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/db/fields.h"
#include "common/db/schema/names.h"
#include "common/docs/table.h"
#include "reports/domain/numbertext.h"
#include "reports/domain/programmelist.h"
#include "reports/domain/ranking.h"
#include "reports/domain/reportrun.h"

#include <QHash>

#include <cmath>

namespace dovrin::reports {

namespace {

// These values index ParticipationCounts and also fix the printed column order, so a change here
// must be matched in the table heading.
enum Column { Athletes, NoPlace, Heat, SemiFinal, Final, FirstSix, Bronze, Silver, Gold };

// One entry can raise several columns: a final with place 1 adds to Final, FirstSix and Gold,
// while place 5 adds to Final and FirstSix. A placed entry at a level outside the branches below
// adds nothing.
void countEntry(ParticipationCounts &c, const QVariant &place, const QVariant &level)
{
    const double plek = db::numberOr(place, 0);
    // Tested before the level, so an entry without a place counts here whatever its round, even
    // when the round is blank.
    if (plek <= 0) {
        ++c[NoPlace];
        return;
    }
    if (db::isBlank(level))
        return; // a place without a round counts nowhere
    const double round = db::numberOr(level, 0);
    if (isFinalCode(round)) {
        ++c[Final];
        if (plek < 7)
            ++c[FirstSix];
        if (plek == 3)
            ++c[Bronze];
        if (plek == 2)
            ++c[Silver];
        if (plek == 1)
            ++c[Gold];
    } else if (round == storedLevel(Level::SemiFinal)) {
        ++c[SemiFinal];
    } else if (round == storedLevel(Level::QuarterFinal)
               || round == storedLevel(Level::Heat)) { // quarter-finals count as heats
        ++c[Heat];
    }
}

} // namespace

ParticipationTable countParticipation(const ReportData &data, const ReportOptions &o)
{
    ParticipationTable out;
    const int choice = o.participation.sexes;
    const bool allTeams = o.participation.allTeams;
    const bool allAges = o.participation.allAges;
    const double from = leadingNumber(o.participation.ageFrom);
    const double to = leadingNumber(o.participation.ageTo);
    // Both bounds are included and the age keeps its fraction: for 13 to 15, an age of 15 is in
    // and 15.5 is out. A from above to admits nobody.
    const auto inRange = [&](double age) { return allAges || (from <= age && to >= age); };

    // Team rows in the order of the team list.
    const std::vector<TeamRow> teams = readTeams(data);
    // Selection entry j stands for team j as readTeams returns it, so both must follow the same
    // order.
    const std::vector<bool> &selection = o.teamSelection[2];
    for (const TeamRow &t : teams) {
        if (!allTeams) {
            // The first list entry of that name decides.
            bool taken = false;
            // Teams sharing a name therefore stand or fall together: if positions 1 and 4 have the
            // same Naam, entry 1 decides for both. A position beyond the end of the selection
            // counts as not ticked.
            for (size_t j = 0; j < teams.size(); ++j)
                if (teams[j].Naam == t.Naam) {
                    taken = j < selection.size() && selection[j];
                    break;
                }
            if (!taken)
                continue;
        }
        // With the sexes apart, a team gets a men's row directly followed by a women's row. The
        // women's row has maleKey 0, so the entry loop reaches it through the row before it;
        // nothing may be inserted or sorted between the two.
        if (choice == 2) {
            out.rows.push_back({t.Afkort, u'S', t.Nommer, 0, {}, {}});
            out.rows.push_back({t.Afkort, u'M', 0, t.Nommer, {}, {}});
        } else {
            // A single row carries the team number in both keys, so the athlete loop may fill both
            // sets of counts; shown() later picks the set that prints.
            const QChar sex = choice == 0 ? u'S' : choice == 1 ? u'M' : u' ';
            out.rows.push_back({t.Afkort, sex, t.Nommer, t.Nommer, {}, {}});
        }
    }

    // Athletes, and the first athlete of each team and running number for the entry rows.
    const std::vector<AthleteRow> athletes = readAthletes(data);
    // The map points into the athletes vector, which must stay unchanged until the entries have
    // been counted.
    QHash<QPair<double, double>, const AthleteRow *> byNumber; // as stored, so that entry 1001.5 names no athlete
    for (const AthleteRow &a : athletes) {
        const int team = athleteTeam(a);
        const QPair<double, double> key(team, a.Nommer.value());
        // Indexed before the age test, so the first athlete with a number owns it even when out of
        // range; its entries are then dropped and not passed to a later athlete with the same
        // number.
        if (!byNumber.contains(key))
            byNumber.insert(key, &a);
        if (!inRange(a.Oud.value()))
            continue;
        // No early exit: two rows can belong to the same team when the sexes are apart.
        for (ParticipationRow &row : out.rows) {
            if (team == row.maleKey && a.SM == u"S"_qs)
                ++row.men[Athletes];
            if (team == row.femaleKey && a.SM == u"M"_qs)
                ++row.women[Athletes];
        }
    }
    // A row for both sexes with 12 men and 9 women ends with 21 in men[Athletes]. This must wait
    // until all athletes are counted.
    for (ParticipationRow &row : out.rows) {
        const int n = row.sex == u' ' ? row.men[Athletes] + row.women[Athletes]
            : row.sex == u'S'         ? row.men[Athletes]
                                      : row.women[Athletes];
        // The athletes column of a " " row holds both sexes; keep it where shown() finds it.
        if (row.sex == u'M')
            row.women[Athletes] = n;
        else
            row.men[Athletes] = n;
    }

    if (db::Recordset *rs = data.rsEntries()) {
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            const QVariant nommer = rs->value(db::col::Nommer);
            if (db::isBlank(nommer))
                continue;
            const double number = db::numberOr(nommer, 0);
            const int team = int(teamOfAthlete(number));
            // Zero is also the maleKey of the women's rows when the sexes are apart, so an entry
            // of team 0 would match those rows.
            if (team <= 0)
                continue;
            const AthleteRow *found = byNumber.value({double(team), runningOfAthlete(number)}, nullptr);
            if (!found || !inRange(found->Oud.value()))
                continue;
            const QVariant place = rs->value(db::col::Plek), level = rs->value(db::col::Uvlak);
            // Walked by index because the women's counts go into the row after the matching one.
            for (size_t r = 0; r < out.rows.size(); ++r) {
                ParticipationRow &row = out.rows[r];
                if (row.maleKey != team)
                    continue;
                const QString &sm = found->SM;
                if (choice == 0) {
                    if (sm == u"S"_qs)
                        countEntry(row.men, place, level);
                } else if (choice == 1) {
                    if (sm == u"M"_qs)
                        countEntry(row.women, place, level);
                } else if (choice == 3) {
                    // Both sexes go into the men's counts, the set shown() returns for a row with
                    // a blank sex.
                    countEntry(row.men, place, level);
                } else if (sm == u"S"_qs) {
                    countEntry(row.men, place, level);
                } else if (sm == u"M"_qs && r + 1 < out.rows.size()) {
                    countEntry(out.rows[r + 1].women, place, level);
                    // Steps over the women's row that was just filled.
                    ++r;
                }
            }
        }
    }

    // Only the printed set is added, so athletes counted for the other sex on a men's or women's
    // row stay out of the totals.
    for (const ParticipationRow &row : out.rows)
        for (int c = 0; c < 9; ++c)
            out.totals[size_t(c)] += row.shown()[size_t(c)];
    return out;
}

std::vector<QStringList> participationCells(const ParticipationTable &table, Language l)
{
    std::vector<QStringList> rows;
    auto sexWord = [&](QChar sex) {
        return sex == u'S' ? tr(l, u"Manlik", u"Male") : sex == u'M' ? tr(l, u"Vroulik", u"Female") : u" "_qs;
    };
    for (const ParticipationRow &row : table.rows) {
        QStringList cells{row.team, sexWord(row.sex)};
        for (int c : row.shown())
            cells << QString::number(c);
        rows.push_back(cells);
    }
    rows.push_back({});
    // The first cell counts rows, not teams: five teams with the sexes apart give 10.
    QStringList totals{QString::number(table.rows.size()), u" "_qs};
    for (double t : table.totals)
        totals << plainText(t);
    rows.push_back(totals);
    return rows;
}

// All counting is finished before the report section starts, so the printing below works from a
// complete table.
void printParticipationAnalysis(ReportContext &ctx)
{
    const Language l = ctx.language;
    const ReportOptions &o = ctx.options;
    db::Recordset *teams = ctx.data.rsTeams();
    const int teamCount = teams ? teams->recordCount() : 0;
    ctx.setProgress(teamCount, teamCount);
    const ParticipationTable table = countParticipation(ctx.data, o);
    if (db::Recordset *entries = ctx.data.rsEntries())
        ctx.setProgress(entries->recordCount(), entries->recordCount());

    docs::PrintControl &printer = ctx.printer;
    startReportSection(ctx);
    printReportTitle(printer, tr(l, u"Deelname ontleding", u"Participation") + u'\n', 12);
    printer.text((o.participation.allTeams ? tr(l, u"Alle spanne", u"All teams")
                                           : tr(l, u"Geselekteerde spanne", u"Selected teams"))
                 + u'\n');
    // The age texts print as typed, whereas the count used just their leading numbers.
    printer.text((o.participation.allAges ? tr(l, u"Alle ouderdomme", u"All ages")
                                          : tr(l, u"Ouderdomme vanaf ", u"Ages from ") + o.participation.ageFrom
                          + tr(l, u" tot ", u" to ") + o.participation.ageTo)
                 + u'\n');
    printer.text(u"\n"_qs);

    printer.setFontSize(10);
    // Eleven columns: team and sex, then the nine counts. The format, the heading and the cells
    // from participationCells must agree in number and order.
    docs::Table t(
        docs::Table::parseFormat(u"<2.0cm|^1.8cm|^1.5cm|^1.5cm|^1.5cm|^1.5cm|^1.5cm|^1.5cm|^1.5cm|^1.5cm|^1.5cm"_qs));
    // Cells are set one by one, so a "|" or ";" in an abbreviation prints as typed.
    t.addRow(tr(l, u"Span|Geslag|Atlete|Geen plek|Uitdun|Semi- Finaal|Finaal|Eerste 6|Brons|Silwer|Goud",
                u"Team|Gender|Athl|No place|Heat|Semi-Final|Final|First 6|Bronze|Silver|Gold")
                 .split(u'|'));
    t.setHeaderRows(1);
    for (const QStringList &cells : participationCells(table, l))
        t.addRow(cells);
    printer.addTable(t);

    printer.setFontSize(12);
    printer.text(u"\n"_qs);
    // Both forms print the notes in Afrikaans.
    printer.text(u"Geen plek: (a)Atlete wat ingeskryf was maar nie deelgeneem het nie.\n"_qs);
    printer.text(u"                  (b)Ongeplaasde atlete.\n\n"_qs);
    printer.text(u"Uitdun atlete wat in semi-finaal geloot is word in albei getel.\n\n"_qs);
    printer.text(u"Semi-finaal atlete wat in finaal geloot is word in albei getel.\n\n"_qs);
    printer.text(u"Eerste 6 sluit medalje wenners in.\n"_qs);
}

} // namespace dovrin::reports
