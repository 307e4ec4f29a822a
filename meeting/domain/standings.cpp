/*
 * Turns the stored entries of a meeting into a ranked list of teams and prints such a list as a
 * table. computeTeamStandings groups athletes and entry points by team number in memory, then
 * walks the team rows, sums the placed finals and sorts the result. printStandings computes no
 * totals: it takes rows already turned into text, so the standings come first and the caller
 * passes on the cells to print. Headings and column widths follow the ticks handed over at print
 * time.
 */
#include "meeting/domain/standings.h"

#include "common/core/athlete.h"
#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/db/database.h"
#include "common/db/recordset.h"
#include "common/db/schema/names.h"
#include "common/meet/teamrow.h"
#include "common/db/stores/entrystore.h"
#include "common/db/stores/teamstore.h"
#include "common/core/paths.h"
#include "common/docs/logo.h"
#include "common/docs/printcontrol.h"
#include "common/docs/table.h"
#include "common/docs/units.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace dovrin::meeting {

namespace {

QString oneDecimal(double v) { return QString::number(v, 'f', 1); }

// Both kinds of table points are kept, because the choice between tpnt and tvw falls only when a
// team's rows are sorted and summed.
struct EntryPoints {
    Level level = Level::Final;
    int place = 0;
    double pnt = 0, tpnt = 0, tvw = 0;
};

} // namespace

// Gives ten cells whatever the ticks are; hiding columns is left to the caller, and the order here
// is the column numbering.
QStringList StandingsRow::cells() const
{
    return {team,
            points,
            QString::number(table),
            QString::number(athletes),
            QString::number(events),
            QString::number(completed),
            average,
            QString::number(gold),
            QString::number(silver),
            QString::number(bronze)};
}

std::vector<StandingsRow> computeTeamStandings(db::Database &meeting, StandingsOptions &o)
{
    if (!o.placePoints)
        o.handicap = false;
    const int top = int(std::lround(leadingNumber(o.topCount)));

    QHash<long long, int> athletes;
    for (long long team : db::teams::athleteTeams(meeting))
        ++athletes[team];
    // A team's rows are those whose athlete number div 1000 is the team number.
    QHash<long long, std::vector<EntryPoints>> entries;
    // Grouping comes before the walk over the teams, so points whose team number has no team row
    // are simply not picked up.
    db::entries::readPointsRows(meeting, [&](const db::entries::PointsRow &r) {
        if (r.Nommer < 0)
            return;
        // Empty point fields count as 0.
        entries[teamOfAthlete(r.Nommer)].push_back({levelOf(int(r.Uvlak)), int(r.Plek), r.Pnt, r.Tpnt, r.Tvw});
    });

    std::vector<StandingsRow> rows;
    for (const meet::TeamRow &team : meet::readTeamRows(meeting, meet::TeamOrder::NameThenAbbreviation)) {
        StandingsRow row;
        const long long number = team.Nommer;
        row.team = team.Naam + u" ("_qs + team.Afkort + u')';
        row.athletes = athletes.value(number);
        // A team without entries gets an empty list here and still appears in the standings, with
        // zeros.
        std::vector<EntryPoints> list = entries.value(number);
        row.events = int(list.size());
        // Best table points first, so the top N are the first N counted.
        std::stable_sort(list.begin(), list.end(), [&](const EntryPoints &a, const EntryPoints &b) {
            // Highest first; the stable sort leaves rows with equal table points in the order they
            // were read.
            return (o.iaaf ? a.tvw : a.tpnt) > (o.iaaf ? b.tvw : b.tpnt);
        });
        double place = 0, all = 0, best = 0;
        int counted = 0;
        for (const EntryPoints &e : list) {
            // Heats and unplaced rows stay in `events` but add nothing to points, medals or
            // `completed`. They do not use up a place in the top N either, since `counted` moves
            // only past this check.
            if (!isFinalCode(storedLevel(e.level)) || e.place <= 0)
                continue;
            const double t = o.iaaf ? e.tvw : e.tpnt;
            place += e.pnt;
            all += t;
            if (e.place == 1)
                ++row.gold;
            else if (e.place == 2)
                ++row.silver;
            else if (e.place == 3)
                ++row.bronze;
            // With a top count of 3 and table points 900, 850, 800 and 700, `best` becomes 2550
            // and `all` 3250. Place points and medals still come from all four rows.
            if (counted < top)
                best += t;
            ++counted;
        }
        const double factor = team.Vrgee;
        // The team's Vrgee divides the place points: 84 points with a factor of 1.2 give 70.0. A
        // factor of zero or less counts as 1, which also keeps the division defined.
        row.pointsValue = o.handicap ? place / (factor > 0 ? factor : 1) : place;
        row.points = o.handicap ? oneDecimal(row.pointsValue) : QString::number(place);
        row.table = o.topOnly ? best : all;
        // The divisor of the average must match the rows summed in `table`: 2550 over 3 rows gives
        // 850.0. A negative top count is raised to 0, and then the average is "0.0" without a
        // division.
        row.completed = o.topOnly ? std::min(counted, std::max(top, 0)) : counted;
        row.average = row.completed > 0 ? oneDecimal(row.table / row.completed) : u"0.0"_qs;
        rows.push_back(std::move(row));
    }

    // With both ticks off, the key is 0 for every team and the order falls to the team text alone.
    const auto key = [&](const StandingsRow &r) {
        return o.placePoints ? r.pointsValue : o.tablePoints ? r.table : 0.0;
    };
    // Compares the unrounded pointsValue, so two teams showing the same handicapped points can
    // still be ranked by a smaller difference.
    std::stable_sort(rows.begin(), rows.end(), [&](const StandingsRow &a, const StandingsRow &b) {
        if (key(a) != key(b))
            return key(a) > key(b);
        return a.team < b.team;
    });
    return rows;
}

QString relaysLeftOutNote(Language l)
{
    return tr(l, u"Aflosse tel nie in hierdie stand nie: net geplaasde individuele finale items word getel.",
              u"Relays are not counted in these standings: only placed individual finals are.");
}

QString standingsMoment(const QDateTime &at, Language l)
{
    return at.toString(u"HH:mm"_qs) + (l == Language::English ? u" on "_qs : u" op "_qs)
        + at.toString(u"dd/MM/yyyy"_qs);
}

void printStandings(docs::PrintControl &printer, const StandingsOptions &ticks,
                    const std::vector<QStringList> &shownRows, const QString &asAt, const QString &dataFolder,
                    const QString &programFolder, Language l)
{
    QString format = u"^1.0cm|<5.5cm"_qs;
    QStringList heading{u"Pos"_qs, tr(l, u"Span", u"Team")};
    // Widths and titles go in together so that the format and the heading keep the same number of
    // columns; each piece starts with the "|" that separates it from the columns before.
    const auto add = [&](const QString &widths, const QStringList &titles) {
        format += widths;
        heading += titles;
    };
    if (ticks.placePoints)
        add(u"|>2.0cm"_qs, {tr(l, u"Punte", u"Points")});
    if (ticks.tablePoints)
        add(u"|>2.0cm"_qs, {ticks.iaaf ? u"IAAF"_qs : u"TVW"_qs});
    add(u"|>2.0cm|>2.0cm|>2.0cm"_qs,
        {tr(l, u"Atlete", u"Athlete"), tr(l, u"Items", u"Events"), tr(l, u"Voltooi", u"Compl")});
    if (ticks.tablePoints)
        add(u"|>2.0cm"_qs, {tr(l, u"Gem Tab", u"Ave Tab")});
    if (ticks.medals)
        add(u"|>2.0cm|>2.0cm|>2.0cm"_qs,
            {tr(l, u"Goud", u"Gold"), tr(l, u"Silwer", u"Silver"), tr(l, u"Brons", u"Bronze")});

    printer.setExportFile(joinPath(dataFolder, tr(l, u"Punte.doc", u"Points.doc")));
    // With both points ticks on, the columns take 18.5 cm; the three medal columns bring that to
    // 24.5 cm, hence the turned page.
    printer.setOrientation(ticks.medals ? docs::Orientation::Landscape : docs::Orientation::Portrait);
    printer.startDocument();
    printer.setLeftMargin(500);
    printer.drawPicture(docs::ownLogoFile(programFolder),
                        QRectF(docs::cm(2.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
    printer.drawPicture(docs::suiteLogo(l), QRectF(docs::cm(14.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
    printer.text(u"\n"_qs);
    printer.text(u"\n"_qs);
    printer.text(tr(l, u"KV Vizedevu\n", u"ZAV Athletics\n"));
    printer.text(asAt + u"\n"_qs);
    printer.text(relaysLeftOutNote(l) + u"\n"_qs);
    printer.text(u"\n"_qs);
    // Cell by cell: the heading and the shown cells may have a different number of columns when a
    // tick changed after the computation; team names print as typed.
    docs::Table table(docs::Table::parseFormat(format));
    table.addRow(heading);
    table.setHeaderRows(1);
    // The position is the row's index plus one, so teams with equal points get successive numbers.
    for (size_t i = 0; i < shownRows.size(); ++i)
        table.addRow(QStringList{QString::number(i + 1)} + shownRows[i]);
    printer.addTable(table);
    printer.endDocument();
    // Clears the file name so that it does not stay set on the caller's printer after this
    // document.
    printer.setExportFile({});
}

} // namespace dovrin::meeting
