/*
 * Turns the programme grid, one record set and the entry counts into an analysis of the meeting,
 * and prints that analysis and the record set as documents. The counts are read from the meeting
 * first and handed to the analysis, which joins them to the programme rows by event-definition
 * number and sorts the result. Both reports take finished data and do not touch the database. Each
 * sets the printer's export file, builds one document and clears the export file again, so a
 * caller can use the same printer for several reports in turn.
 */
#include "programme/domain/analysis.h"

#include "common/core/numbers.h"
#include "common/core/paths.h"
#include "common/db/database.h"
#include "common/db/schema/names.h"
#include "common/db/stores/entrystore.h"
#include "common/db/stores/tablerows.h"
#include "common/docs/logo.h"
#include "common/docs/printcontrol.h"
#include "common/docs/table.h"
#include "common/docs/units.h"

#include <algorithm>

namespace dovrin::programme {

namespace {

// A row may have fewer cells than the column asked for; the missing cell then reads as empty text.
QString cell(const QStringList &row, int col) { return col < row.size() ? row.at(col) : QString(); }

// Event numbers such as "12" and "12a": by their number, then by the rest as text.
bool numberBefore(const QString &a, const QString &b)
{
    // "9a" comes before "12" because 9 is less than 12, where plain text order would put it after.
    // "12" and "12a" tie on the number, so the text decides and "12" comes first.
    const double na = leadingNumber(a), nb = leadingNumber(b);
    if (na != nb)
        return na < nb;
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

} // namespace

EntryCounts readEntryCounts(db::Database &meeting)
{
    return {db::entries::countByEvent(meeting, db::entries::EntryTable::Athletes),
            db::entries::countByEvent(meeting, db::entries::EntryTable::Relays)};
}

int readAthleteCount(db::Database &meeting) { return int(db::rowCount(meeting, db::table::AtlD30)); }

QString analysisSetTitle(const QString &name, const QString &symbol, Language l)
{
    return tr(l, u"Rekord stel: ", u"Record set: ") + name + u" ("_qs + symbol + u")"_qs;
}

Analysis readAnalysisData(const ProgrammeRows &programme, const std::vector<RecordGridRow> &records,
                          const EntryCounts &counts, int athleteCount, const QString &displayedSetTitle,
                          const Analysis &previous)
{
    // Starting from a copy keeps the earlier summary texts. With an empty programme the rows are
    // cleared but those texts are returned unchanged.
    Analysis a = previous;
    a.rows.clear();
    if (programme.empty())
        return a;

    a.rows.reserve(programme.size());
    a.itemCount = QString::number(programme.size());
    int participants = 0, withRecords = 0;
    // Holds the first record of each event in grid order; later ones for the same Tnom are passed
    // over. The pointers lead into the caller's vector, which does not change during this call.
    QHash<int, const RecordGridRow *> firstRecord;
    for (const RecordGridRow &r : records)
        if (!firstRecord.contains(r.Tnom))
            firstRecord.insert(r.Tnom, &r);

    for (const ProgrammeGridRow &p : programme) {
        AnalysisRow row;
        row.number = cell(p, ColNo) + cell(p, ColSub);
        row.event = cell(p, ColItem);
        row.level = cell(p, ColLevel).left(1);
        row.time = cell(p, ColTime);
        row.genderAge = cell(p, ColGender).left(1) + u" - "_qs + cell(p, ColAge);
        const int tnom = int(leadingNumber(cell(p, ColTabVerw)));
        // An event without a record gives a null pointer here, and its record, holder and year
        // stay empty.
        if (const RecordGridRow *r = firstRecord.value(tnom)) {
            row.record = r->recordText;
            row.holder = r->Naam + u","_qs + r->Van;
            row.year = r->Jaar;
            // A record with no text still fills in holder and year, but it does not count as an
            // available record.
            if (!r->recordText.isEmpty())
                ++withRecords;
        }
        // Relay entries show in the row but are left out of the participants. With 12 individual
        // and 4 relay entries the row shows 16 and the total grows by 12.
        const int individual = counts.individual.value(tnom);
        row.entries = individual + counts.relay.value(tnom);
        participants += individual;
        a.rows.push_back(std::move(row));
    }

    a.recordCount = QString::number(withRecords);
    a.athleteCount = QString::number(athleteCount);
    a.participantCount = QString::number(participants);
    // The test avoids a division by zero. With 300 participants and 120 athletes the text is
    // "(2.5/Atleet)"; without athletes it is empty.
    a.perAthlete = athleteCount > 0
        ? u"("_qs + QString::number(double(participants) / athleteCount, 'f', 1) + u"/Atleet)"_qs
        : QString();
    // The title is replaced only when at least one event has a record; otherwise the one copied
    // from the previous analysis stays.
    if (withRecords > 0)
        a.recordSetTitle = displayedSetTitle;
    fillAnalysisGrid(a.rows, AnalysisOrder::Events);
    return a;
}

QStringList analysisCells(const AnalysisRow &row)
{
    return {row.number, row.event,  row.level, row.time, row.genderAge, QString::number(row.entries),
            row.record, row.holder, row.year};
}

void fillAnalysisGrid(std::vector<AnalysisRow> &rows, AnalysisOrder order)
{
    if (rows.size() < 2)
        return;
    // This order goes by the number of entries, fewest first, and then by event number. Events 12a
    // and 9 with 5 entries each and event 20 with 3 come out as 20, 9, 12a.
    if (order == AnalysisOrder::Number) {
        std::stable_sort(rows.begin(), rows.end(), [](const AnalysisRow &x, const AnalysisRow &y) {
            if (x.entries != y.entries)
                return x.entries < y.entries;
            return numberBefore(x.number, y.number);
        });
    } else {
        std::stable_sort(rows.begin(), rows.end(),
                         [](const AnalysisRow &x, const AnalysisRow &y) { return numberBefore(x.number, y.number); });
    }
}

namespace {

void analysisPageHead(docs::PrintControl &printer, const QImage &ownLogo, const QImage &suiteLogo)
{
    printer.drawPicture(ownLogo, QRectF(docs::cm(4.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
    printer.drawPicture(suiteLogo, QRectF(docs::cm(12.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
}

// The heading has to be the first row added, because the header count of 1 refers to the top row
// of the table.
docs::Table headedTable(const QString &format, const QStringList &heading)
{
    docs::Table t(docs::Table::parseFormat(format));
    t.addRow(heading);
    t.setHeaderRows(1);
    return t;
}

} // namespace

docs::ExportResult printAnalysisReport(docs::PrintControl &printer, const Analysis &analysis, const QString &dataFolder,
                                       double fontSize, const QString &ownLogo, Language l)
{
    if (analysis.rows.empty())
        return {};
    // The nine column widths, the nine headings and the nine values from analysisCells() must stay
    // in the same order and number.
    static const QString format = u"<1.4cm|<3.1cm|^1.0cm|^1.2cm|<1.2cm|>1.2cm|>2.5cm|<4.0cm|<1.2cm"_qs;
    const QStringList heading = tr(l, u"Nommer|Item|U/F|Tyd|G - O|Atleet|Rekord|Houer|Jaar",
                                   u"Number|Event|H/F|Time|G - A|Athlete|Record|Holder|Year")
                                    .split(u'|');

    printer.setExportFile(joinPath(dataFolder, u"Analyze.doc"_qs));
    printer.setOrientation(docs::Orientation::Portrait);
    printer.startDocument();
    // Each picture read once, so the saved file holds it once.
    const QImage own = ownLogo.isEmpty() ? QImage() : QImage(ownLogo);
    const QImage suiteLogo = docs::suiteLogo(l);
    analysisPageHead(printer, own, suiteLogo);
    printer.setFontSize(fontSize);
    printer.text(u"\n"_qs);
    printer.text(tr(l, u"     Aantal items: ", u"     No of Events: ") + analysis.itemCount + u"\n"_qs);
    printer.text(tr(l, u"    Aantal atlete: ", u"   No of Athletes: ") + analysis.athleteCount + u"\n"_qs);
    printer.text(tr(l, u"Aantal deelnemers: ", u"No of Competitors: ") + analysis.participantCount + u"    "_qs
                 + analysis.perAthlete + u"\n"_qs);
    printer.text(u"Available Records: "_qs + analysis.recordCount + u"    "_qs + analysis.recordSetTitle + u"\n"_qs);
    printer.text(u"\n"_qs);
    printer.text(u"\n"_qs);
    printer.setFontSize(8);

    // Cells go in one by one: a "|" or ";" typed in a name must not shift the columns.
    docs::Table body = headedTable(format, heading);
    // The first page takes 50 rows, since the summary stands above the table, and later pages take
    // 60. The breaks fall after rows 50, 110 and 170, so 120 rows are split into 50, 60 and 10.
    std::size_t limit = 50;
    for (std::size_t i = 1; i <= analysis.rows.size(); ++i) {
        body.addRow(analysisCells(analysis.rows[i - 1]));
        if (i == limit) {
            limit += 60;
            printer.addTable(body);
            printer.newPage();
            analysisPageHead(printer, own, suiteLogo);
            printer.text(u"\n\n\n"_qs);
            // The filled table has gone to the printer, so a new one is started with its own
            // heading for the next page.
            body = headedTable(format, heading);
        }
    }
    printer.addTable(body);
    const docs::ExportResult result = printer.endDocument();
    // Cleared so that the path does not carry over to the next document made with this printer.
    printer.setExportFile({});
    return result;
}

RecordsReportLayout recordsReportLayout(const RecordsReportFields &fields, Language l)
{
    struct Box {
        const char16_t *af, *en, *format;
        double width;
    };
    // The order follows the first eight values of RecordField and must match the list of optional
    // cells in printRecordsReport(), because all three are reached with the same index.
    static const Box boxes[8] = {
        {u"Naam", u"Name", u"<2.8cm", 2.8},  {u"Van", u"Surname", u"<2.8cm", 2.8}, {u"Ges", u"Gen", u"<0.9cm", 0.9},
        {u"Oud", u"Age", u"<0.9cm", 0.9},    {u"Jaar", u"Year", u"<1.0cm", 1.0},   {u"Datum", u"Date", u"<1.8cm", 1.8},
        {u"Baan", u"Track", u"<2.2cm", 2.2}, {u"Span", u"Team", u"<2.2cm", 2.2},
    };
    // The event column of 3.1 cm and the record column of 2.0 cm are always present, which gives
    // the starting 5.1; their own boxes are not looked at. The default ticks add 2.8 + 2.8 + 0.9 +
    // 0.9 for 12.5 cm, which prints upright. All eight boxes give 19.7 cm, which prints sideways,
    // as does anything from 14.0 up.
    RecordsReportLayout out{u"<3.1cm"_qs, tr(l, u"Item", u"Event"), 5.1};
    for (int b = 0; b < 8; ++b) {
        if (!fields.ticked[b])
            continue;
        out.heading += u"|"_qs + tr(l, boxes[b].af, boxes[b].en);
        out.format += u"|"_qs + QString::fromUtf16(boxes[b].format);
        out.width += boxes[b].width;
    }
    out.heading += tr(l, u"|Rekord", u"|Record");
    out.format += u"|>2.0cm"_qs;
    return out;
}

docs::ExportResult printRecordsReport(docs::PrintControl &printer, const std::vector<RecordGridRow> &records,
                                      const RecordsReportFields &fields, const QString &setName,
                                      const QString &setSymbol, const QString &dataFolder, double fontSize, Language l)
{
    if (records.empty())
        return {};
    const RecordsReportLayout layout = recordsReportLayout(fields, l);
    docs::Table table = headedTable(layout.format, layout.heading.split(u'|'));
    for (const RecordGridRow &r : records) {
        // Grid rows without a record text are left out of the report.
        if (r.recordText.isEmpty())
            continue;
        // Gender and age are cut from one label: its first letter is the gender, and what follows
        // the third character is read as a number for the age.
        const QString label = genderAgeText(r.SM, r.Oud, l).trimmed();
        const QString optional[8] = {
            r.Naam, r.Van, label.left(1).trimmed(), QString::number(leadingNumber(label.mid(3))), r.Jaar, r.Datum,
            r.Plek, r.Span};
        QStringList cells{r.item};
        // The cells are added under the same ticks as the heading and the format, so each row has
        // as many cells as the table has columns.
        for (int b = 0; b < 8; ++b)
            if (fields.ticked[b])
                cells << optional[b];
        cells << r.recordText;
        table.addRow(cells);
    }

    printer.setExportFile(joinPath(dataFolder, u"Rekords.doc"_qs));
    // Widths in cm are kept to one decimal so 14.0 is not missed by rounding.
    printer.setOrientation(qRound(layout.width * 10) < 140 ? docs::Orientation::Portrait
                                                           : docs::Orientation::Landscape);
    printer.startDocument();
    printer.setFontSize(fontSize);
    printer.text(u"\n"_qs);
    printer.text(u"Record set: "_qs + setName + u" ("_qs + setSymbol + u")\n"_qs);
    printer.text(u"\n"_qs);
    printer.text(u"\n"_qs);
    printer.setFontSize(8);
    printer.addTable(table);
    const docs::ExportResult result = printer.endDocument();
    printer.setExportFile({});
    return result;
}

} // namespace dovrin::programme
