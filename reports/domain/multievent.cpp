/*
 * Builds and prints the multi-event standings, one block per athlete closed by a total.
 * collectMultiEventRows joins entries to athletes and teams and sorts them so that an athlete's
 * results lie together; multiEventBody depends on that order, as it starts a new block whenever
 * the athlete number changes. printMultiEventStandings runs the two in turn and lays the lines out
 * as a table. The gender choice is applied in the body, not while collecting.
 */
#include "reports/domain/multievent.h"

#include "common/core/ages.h"
#include "common/core/athlete.h"
#include "common/core/eventkinds.h"
#include "common/core/levels.h"

#include "common/docs/table.h"
#include "reports/domain/numbertext.h"
#include "common/points/performancetext.h"
#include "reports/domain/programmelist.h"
#include "reports/domain/reportrun.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace dovrin::reports {

QString multiEventResultText(double performance, const EventDefRow &definition)
{
    points::PerformanceFormat f;
    // Without a definition the event is not taken for a field event, so its result is written as a
    // time.
    f.plain = definition.present && isFieldKind(definition.kind());
    f.blankBeforeTime = true;
    f.statusCodes = points::StatusCodes::DnsDnrDnf;
    return points::formatPerformance(performance, f);
}

std::vector<MultiEventRow> collectMultiEventRows(const ReportData &data, const std::vector<EntryRow> &entries)
{
    const CatalogueIndex catalogue(data);
    QHash<long long, const AthleteRow *> athleteOf;
    // athleteOf points into this vector, so it has to stay alive and unchanged until the rows are
    // built. When a number occurs twice, the first athlete keeps it.
    const std::vector<AthleteRow> athletes = readAthletes(data);
    for (const AthleteRow &a : athletes)
        if (!athleteOf.contains(entryNumberOf(a)))
            athleteOf.insert(entryNumberOf(a), &a);
    QHash<int, QString> teamOf;
    for (const TeamRow &t : readTeams(data))
        if (!teamOf.contains(t.Nommer))
            teamOf.insert(t.Nommer, t.Afkort);

    std::vector<MultiEventRow> rows;
    for (const EntryRow &r : entries) {
        const auto number = athleteNumberOfEntry(r.Nommer.value());
        if (!isMultiEventCode(r.Uvlak.value()) || r.Pres.isBlank() || !number)
            continue;
        const AthleteRow *a = athleteOf.value(*number, nullptr);
        if (!a)
            continue;
        // Points are kept twice: as a number for the total and as text for the cell, which stays
        // empty when the field is blank.
        rows.push_back({a->SM, a->Oud.value(), r.Nommer.value(), eventOf(r), r.Tpnt.value(),
                        r.Tpnt.isBlank() ? QString() : plainText(r.Tpnt.value()),
                        r.Plek.isBlank() ? QString() : plainText(r.Plek.value()),
                        multiEventResultText(r.Pres.value(), catalogue.definition(eventOf(r))), a->Naam, a->Van,
                        teamOf.value(athleteTeam(*a))});
    }
    // SM sorts in descending order, which puts S, the men, before M, the women. The stable sort
    // keeps the read order among results with the same athlete number.
    std::stable_sort(rows.begin(), rows.end(), [](const MultiEventRow &x, const MultiEventRow &y) {
        if (x.SM != y.SM)
            return QString::compare(x.SM, y.SM) > 0;
        if (x.age != y.age)
            return x.age < y.age;
        return x.athleteNumber < y.athleteNumber;
    });
    return rows;
}

std::vector<QStringList> multiEventBody(const ReportData &data, const std::vector<MultiEventRow> &rows, int choice,
                                        Language l)
{
    const CatalogueIndex catalogue(data);
    std::vector<QStringList> body;
    // Eight cells to match the table's columns: six blanks, the label under the place column and
    // the sum under the points column.
    const auto totalLine = [&](double total) {
        return QStringList{u" "_qs,         u" "_qs, u" "_qs, u" "_qs, u" "_qs, u" "_qs, tr(l, u"Totaal", u"Total"),
                           plainText(total)};
    };
    bool open = false;
    double openNumber = 0, total = 0;
    for (const MultiEventRow &r : rows) {
        // The choice works by exclusion: 0 drops the M rows and 1 the S rows, while another value
        // keeps both.
        if ((choice == 0 && r.SM == u"M"_qs) || (choice == 1 && r.SM == u"S"_qs))
            continue;
        QStringList line;
        // A change of number closes the block before it: results of 700 and 650 followed by
        // another athlete give two lines and a total of 1350. The open flag keeps a total line
        // from appearing ahead of the first athlete.
        if (!open || r.athleteNumber != openNumber) {
            if (open)
                body.push_back(totalLine(total));
            open = true;
            openNumber = r.athleteNumber;
            total = 0;
            // For whole ages this means kSeniorAge or older.
            const bool adult = r.age > kSeniorAge - 1;
            // An SM of M marks a female athlete, while the printed prefix "M - " marks an adult
            // man. A value other than M takes the male prefixes.
            const QString prefix = r.SM == u"M"_qs ? (adult ? tr(l, u"V - ", u"W - ") : tr(l, u"D - ", u"G - "))
                                                   : (adult ? u"M - "_qs : tr(l, u"S - ", u"B - "));
            line << prefix + plainText(r.age) << r.Naam << r.Van << r.team;
        } else {
            line << u" "_qs << u" "_qs << u" "_qs << u" "_qs;
        }
        const EventDefRow &def = catalogue.definition(r.event);
        line << (def.present ? shortName(catalogue.eventType(def.Besk), l) : QString()) << r.performance << r.placeText
             << r.pointsText;
        total += r.points;
        body.push_back(line);
    }
    // A choice that leaves no athlete still closes the table with an empty line and a 0 total.
    if (!open)
        body.push_back({});
    // The loop closes a block only when the next athlete begins, so the last one is still open
    // here.
    body.push_back(totalLine(total));
    return body;
}

void printMultiEventStandings(ReportContext &ctx)
{
    const Language l = ctx.language;
    const std::vector<EntryRow> entries = readEntryRows(ctx.data);
    if (entries.empty())
        return;
    ctx.setProgress(0, int(entries.size()));
    const std::vector<MultiEventRow> rows = collectMultiEventRows(ctx.data, entries);
    ctx.setProgress(int(entries.size()), int(entries.size()));
    // Both early returns come before startReportSection, so a meeting without multi-event results
    // prints no section at all. A gender choice that matches nobody does print one, because rows
    // is tested before the choice is applied.
    if (rows.empty())
        return;
    const int choice = ctx.options.multiEvents.sexes;
    const std::vector<QStringList> body = multiEventBody(ctx.data, rows, choice, l);

    docs::PrintControl &printer = ctx.printer;
    startReportSection(ctx);
    printer.text(tr(l, u"Veelkamp puntestand.", u"Multi event scores.") + u"\n\n"_qs);
    printer.text((choice == 0       ? tr(l, u"Slegs Manlike atlete.", u"Male athletes.")
                      : choice == 1 ? tr(l, u"Slegs Vroulike atlete.", u"Female athletes.")
                                    : tr(l, u"Alle atlete.", u"All athletes."))
                 + u"\n\n"_qs);
    docs::Table t(docs::Table::parseFormat(u"^1.9cm|<3cm|<3.2cm|<2cm|<2cm|<2cm|<1.5cm|<1.5cm"_qs));
    t.addRow(tr(l, u"Geslag|Naam|Van|Span|Item|Prest|Plek|Punt", u"Gender|Name|Surname|Team|Event|Result|Place|Point")
                 .split(u'|'));
    t.setHeaderRows(1);
    for (const QStringList &line : body)
        t.addRow(line);
    t.setBold({0, 0, 0, 7}, true);
    // The body holds at least one line and a total, so the range from row 1, below the header, is
    // never empty. Only the first four columns, gender to team, are set to size 10.
    t.setFontSize({1, 0, int(body.size()), 3}, 10);
    printer.addTable(t);
    printer.text(u"\n"_qs);
}

} // namespace dovrin::reports
