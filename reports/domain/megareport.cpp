/*
 * Prints the Mega results from a page and score rows that are already filled; nothing is scored
 * here. A summary of the counted teams comes first, in page order, and in mode 2 each counted team
 * then gets a page of its own rows, with athlete names looked up through the entry rows. The
 * printer is shared with the rest of the run, so the settings changed here are read beforehand and
 * put back at the end.
 */
#include "reports/domain/megareport.h"

#include "common/core/athlete.h"
#include "common/docs/table.h"
#include "reports/domain/numbertext.h"
#include "reports/domain/ranking.h"
#include "reports/domain/reportrun.h"

#include <QHash>

namespace dovrin::reports {

namespace {
// The official catalogue's relay event types; an empty place carries no event type.
constexpr int kFirstRelayType = 17, kLastRelayType = 27, kNoEventType = 0;
} // namespace

// Either pointer in mega may be null and then prints as an empty page or as no rows. The
// unreadable test stands before the first printer call, so its throw leaves the printer's settings
// and output untouched.
void printMegaResults(ReportContext &ctx, const MegaResults &mega, bool ownDocument)
{
    // Scores by rules nobody set would read as the meeting's result.
    if (mega.page && mega.page->unreadable)
        throw *mega.page->unreadable;
    const Language l = ctx.language;
    docs::PrintControl &printer = ctx.printer;
    const docs::TableBorders borders = printer.tableBorders();
    const QString exportFile = printer.exportFile();
    if (ownDocument) {
        // Cleared before startDocument and given back only after endDocument, so the whole
        // document runs with no export file set.
        printer.setExportFile({});
        printer.startDocument();
        printer.setTableBorders(docs::TableBorders::None);
        drawDocumentHeader(ctx);
    } else {
        startReportSection(ctx);
        printer.setTableBorders(docs::TableBorders::None);
    }
    static const MegaPage noPage;
    static const std::vector<MegaScoreRow> noRows;
    const MegaPage &page = mega.page ? *mega.page : noPage;
    const std::vector<MegaScoreRow> &rows = mega.rows ? *mega.rows : noRows;

    printer.setBold(true);
    printer.setFontSize(12);
    printer.text(tr(l, u"Megacup Uitslae", u"Megacup results") + u'\n');
    printer.text(tr(l, u"Puntestand opsomming", u"Score summary") + u'\n');
    printer.text(u"\n"_qs);
    docs::Table summary(docs::Table::parseFormat(u"^2.0cm|<7.0cm|<3.0cm|>2.0cm"_qs));
    summary.addRow(tr(l, u"Plek|Span|Afkort|Punt", u"Place|Team|Abr|Points").split(u'|'));
    summary.setHeaderRows(1);
    // Only printed teams use up a place: with the second of three teams not counted, the third
    // gets place 2. Equal totals still get successive places.
    int place = 0;
    for (const MegaTeam &t : page.teams)
        if (t.counted)
            summary.addRow({QString::number(++place), t.name, t.abbreviation, plainText(t.total)});
    summary.setBold({0, 0, 0, 3}, true);
    // Row 0 is the header, so the teams fill rows 1 to place; without a counted team that range
    // would run backwards.
    if (place > 0)
        summary.setFontSize({1, 0, place, 3}, 10);
    printer.addTable(summary);
    printer.text(u"\n"_qs);

    if (ctx.state.MegaReportMode == 2) {
        // The athlete of a counted result, by the entry row's key kept at the generation.
        QHash<long long, const AthleteRow *> athleteOf;
        // athleteOf holds pointers into this vector, so it must outlive the lookups and stay
        // unchanged.
        const std::vector<AthleteRow> athletes = readAthletes(ctx.data);
        for (const AthleteRow &a : athletes)
            if (!athleteOf.contains(entryNumberOf(a)))
                athleteOf.insert(entryNumberOf(a), &a);
        // A name takes two steps: the row key gives the entry number here, and
        // athleteNumberOfEntry then gives the key into athleteOf.
        QHash<long long, double> entryNumber;
        for (const EntryRow &e : readEntryRows(ctx.data))
            entryNumber.insert(e.rowId, e.Nommer.value());

        for (const MegaTeam &t : page.teams) {
            if (!t.counted)
                continue;
            const int team = t.number;
            printer.newPage();
            drawDocumentHeader(ctx);
            printer.text(tr(l, u"Megacup Uitslae", u"Megacup results") + u'\n');
            printer.text(tr(l, u"Puntestand vir ", u"Scores for ") + t.name + u'\n');
            printer.text(u"\n"_qs);
            docs::Table results(docs::Table::parseFormat(u"<7.0cm|<3.0cm|^1.8cm|>3.0cm|>2.0cm"_qs));
            results.addRow(
                tr(l, u"Atleet|Item|Groep|Prestasie|Punt", u"Athlete|Event|Group|Result|Points").split(u'|'));
            results.setHeaderRows(1);
            for (const MegaScoreRow &r : rows) {
                if (r.team != team)
                    continue;
                QString athlete;
                if (r.eventType >= kFirstRelayType && r.eventType <= kLastRelayType) {
                    athlete = tr(l, u"Span", u"Team");
                } else if (r.eventType == kNoEventType) {
                    athlete = tr(l, u"(Geen)", u"(None)");
                } else if (!r.relay) {
                    // Relay rows take their rowid from another table, where the same key can
                    // belong to an unrelated entry; the relay test above keeps them out. A key or
                    // athlete that is not found leaves the name cell blank.
                    const auto number = entryNumber.constFind(r.rowid);
                    const auto athleteNumber =
                        number == entryNumber.constEnd() ? std::nullopt : athleteNumberOfEntry(*number);
                    const AthleteRow *a = athleteNumber ? athleteOf.value(*athleteNumber, nullptr) : nullptr;
                    if (a)
                        athlete = a->Van + u", "_qs + a->Naam;
                }
                results.addRow({athlete, r.typeName, QString::number(r.group), r.performance, plainText(r.points)});
            }
            printer.addTable(results);
            printer.text(u"\n"_qs);
            // The total is read from the page, not summed from the rows above, so page and rows
            // must come from the same generation.
            printer.text(tr(l, u"Totale punte = ", u"Total score = ") + plainText(t.total) + u'\n');
        }
    }
    printer.setTableBorders(borders);
    if (ownDocument) {
        printer.endDocument();
        printer.setExportFile(exportFile);
    }
}

} // namespace dovrin::reports
