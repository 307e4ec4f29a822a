/*
 * Lays out a list of events as a paged document and saves it. The entry function first settles
 * whether records can be shown; then an object used for one run filters the rows by day, chooses
 * columns and page budgets, and walks the rows. Events collect in a table that goes to the printer
 * when its page ends, after which a new one starts with the headings. The number of columns chosen
 * at the start steers the later steps: above 6 the record is shown, above 7 its details, above 10
 * its date.
 */
#include "programme/domain/standardprogramme.h"

#include "common/core/ages.h"
#include "common/core/dates.h"
#include "common/core/numbers.h"
#include "common/docs/logo.h"
#include "common/docs/printcontrol.h"
#include "common/docs/table.h"
#include "common/docs/units.h"
#include "common/meet/meetsettings.h"
#include "programme/domain/recordcells.h"

namespace dovrin::programme {

QString programmeCaption(const QString &genderText, const QString &age, Language l)
{
    // The text must be in the language `l`: whatever differs from that language's word for male,
    // empty text included, takes the female caption.
    const bool male = genderText == tr(l, u"Manlik", u"Male");
    const QString a = age.trimmed();
    const double years = leadingNumber(a);
    // The open code is tested before the senior limit, so its number never reaches the caption.
    // Other ages are printed as their trimmed text.
    if (years == kOpenAgeCode)
        return male ? tr(l, u"Mans", u"Men") : tr(l, u"Vroue", u"Women");
    if (years < kSeniorAge)
        return (male ? tr(l, u"Seuns - ", u"Boys - ") : tr(l, u"Dogters - ", u"Girls - ")) + a;
    return (male ? tr(l, u"Mans - ", u"Men - ") : tr(l, u"Vroue - ", u"Women - ")) + a;
}

PageBudgets standardPageBudgets(RecordsOption records, int sets)
{
    const int n = sets;
    switch (records) {
    case RecordsOption::None: return {40, 40};
    case RecordsOption::ValuesOnly: {
        // With 3 sets a later page gets 3 * 32 = 96 lines and the first 96 - 6 - 3 = 87, as the
        // first page also lists the record symbols. One set has its own figure: 40, and 35 on the
        // first page.
        const int later = n == 1 ? 40 : n * 32;
        return {later - 2 * n - 3, later};
    }
    case RecordsOption::AllData: {
        // Two sets give 44 lines on later pages and 44 - 6 - 3 = 35 on the first.
        const int later = n == 1 ? 29 : n * 22;
        return {later - 3 * n - 3, later};
    }
    }
    return {};
}

namespace {

class StandardProgramme {
public:
    StandardProgramme(docs::PrintControl &printer, const meet::MeetSettings &meet, const StandardProgrammeOptions &o,
                      const ProgrammeRecords &recs, Language l)
        : printer(printer), meet(meet), o(o), recs(recs), l(l)
    { }

    docs::ExportResult run(const ProgrammeRows &all, const QString &path)
    {
        ProgrammeRows rows;
        for (const ProgrammeGridRow &r : all)
            if (!o.onlyDay || int(leadingNumber(r.value(ColDay))) == *o.onlyDay)
                rows.push_back(r);
        // The starting day is that of the first row kept, so the first event never counts as a
        // change of day.
        day = o.onlyDay ? *o.onlyDay : (rows.empty() ? 1 : int(leadingNumber(rows.front().value(ColDay))));

        format = u"<1.4cm|<1.6cm|<3.0cm|<4.5cm|<1.6cm|<3.1cm"_qs;
        heading = tr(l, u"It No|Tyd|Geslag|Item|Plek|vlak", u"It No|Time|Gender|Event|Place|Level");
        double logoLeft = 12.0;
        auto orientation = docs::Orientation::Portrait;
        if (o.records == RecordsOption::ValuesOnly) {
            format += u"|<3.0cm"_qs;
            heading += tr(l, u"|Rekord", u"|Record");
            columns = 7;
        } else if (o.records == RecordsOption::AllData) {
            format += u"|<3.0cm|<3.5cm|<1.8cm|<2.0cm"_qs;
            heading += tr(l, u"|Rekord|Atleet|Span|Baan", u"|Record|Athlete|Team|Track");
            columns = 10;
            orientation = docs::Orientation::Landscape;
            logoLeft = 22.0;
            if (o.recordDate != RecordDate::None) {
                format += u"|<2.5cm"_qs;
                heading += tr(l, u"|Datum", u"|Date");
                columns = 11;
            }
        }
        // The budgets depend on the option and the number of sets only; the date column does not
        // change them.
        const PageBudgets budgets = standardPageBudgets(o.records, int(recs.sets.size()));
        int budget = budgets.first;
        logo = docs::cm(logoLeft);

        printer.setExportFile(path);
        printer.setOrientation(orientation);
        printer.setLeftMargin(columns == 11 ? 300 : 800);
        printer.setFontSize(o.fontSize);
        printer.startDocument();
        pageHeading(Page::First);
        resetBody();
        int lines = 0;
        // A full page is turned when the next event comes, so an event of a new day is never
        // printed under the heading of the day before.
        bool pageFull = false;
        // Expects the old table to be with the printer already, because resetBody() discards it.
        // The day is compared before it is overwritten, as that decides which heading the new page
        // gets.
        const auto turnFullPage = [&](int rowDay) {
            printer.newPage();
            lines = 0;
            resetBody();
            budget = budgets.later;
            const bool newDay = rowDay != day;
            day = rowDay;
            pageHeading(newDay ? Page::NewDay : Page::Full);
            pageFull = false;
        };
        int row = 0;
        for (const ProgrammeGridRow &r : rows) {
            if (o.progress)
                o.progress(++row);
            const int rowDay = int(leadingNumber(r.value(ColDay)));
            // This must come before the test for a new day: a full page's table was added when it
            // filled, and the other branch would add it a second time.
            if (pageFull) {
                turnFullPage(rowDay);
            } else if (hasRow && rowDay != day) {
                printer.addTable(body);
                printer.newPage();
                day = rowDay;
                pageHeading(Page::NewDay);
                lines = 0;
                resetBody();
            }
            hasRow = true;
            QStringList cells{r.value(ColNo).trimmed() + r.value(ColSub).trimmed(),
                              r.value(ColTime),
                              programmeCaption(r.value(ColGender), r.value(ColAge), l),
                              r.value(ColItem),
                              r.value(ColWhere),
                              r.value(ColLevel)};
            RecordCells rc;
            if (columns > 6) {
                // The record's own lines are counted here and the event's one line below, so an
                // event costs rc.lines + 1.
                const int tnom = int(leadingNumber(r.value(ColTabVerw)));
                rc = buildRecordCells(recs.records, recs.sets, tnom, recs.kindOf(tnom), columns > 7, o.recordDate, l);
                lines += rc.lines;
            }
            addEvent(cells, rc);
            // The event that passes the budget still stands on the page: with a budget of 40 and
            // no records, the 41st event closes it.
            if (++lines > budget) {
                printer.addTable(body);
                pageFull = true;
            }
        }
        // When the last event filled its page, that table is already added. Turning the page first
        // makes the table below a fresh one with headings only, instead of the same table twice.
        if (pageFull)
            turnFullPage(day);
        printer.addTable(body);
        const docs::ExportResult result = printer.endDocument();
        printer.setExportFile({});
        return result;
    }

private:
    enum class Page { First, NewDay, Full };

    void resetBody()
    {
        body = docs::Table(docs::Table::parseFormat(format));
        body.addRow(heading.split(u'|'));
        body.setHeaderRows(1);
        // A table without events must not cause a page turn when the day changes.
        hasRow = false;
    }

    // Each set's record is a row of its own beside the event's cells, which span them: a holder
    // or team that wraps in its narrow column grows its own row, and every entry stays level with
    // its record.
    void addEvent(QStringList cells, const RecordCells &rc)
    {
        if (!rc.shown()) {
            body.addRow(cells);
            return;
        }
        const qsizetype sets = rc.value.size();
        // Taken before the rows are added, since the spans below start from this row.
        const int first = body.rowCount();
        for (qsizetype k = 0; k < sets; ++k) {
            // Blank cells fill the six event columns, which keeps the later sets' records in the
            // seventh.
            if (k > 0)
                cells = QStringList(6, QString());
            cells << rc.value[k].trimmed();
            if (columns > 7)
                cells << rc.holder.value(k).trimmed() << rc.team.value(k).trimmed() << rc.venue.value(k).trimmed();
            if (columns > 10)
                cells << rc.date.value(k).trimmed();
            body.addRow(cells);
        }
        // With 3 sets, each of the six event cells covers the event's row and the two blank ones
        // under it.
        if (sets > 1)
            for (int c = 0; c < 6; ++c)
                body.setSpan(first, c, int(sets), 1);
    }

    void dayLine()
    {
        const QString *dates[] = {&meet.Datum, &meet.Datum2, &meet.Datum3};
        // The settings hold three dates, so a day outside 1 to 3 gets no line and never indexes
        // the array.
        if (day < 1 || day > 3)
            return;
        printer.text(tr(l, u"Dag: ", u"Day: ") + u" "_qs + QString::number(day) + u" - "_qs
                     + parseStoredDate(*dates[day - 1]).toString(u"dd/MM/yyyy"_qs) + u"\n"_qs);
    }

    void pageHeading(Page page)
    {
        printer.drawPicture(ownLogo, QRectF(docs::cm(4.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
        printer.drawPicture(suiteLogo, QRectF(logo, docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
        printer.text(u"\n"_qs);
        printer.text(tr(l, u"Byeenkoms: ", u"Meeting: ") + meet.Opm + u"  ("_qs + meet.Plek + u")\n"_qs);
        printer.text(u"\n"_qs);
        if (page == Page::NewDay || meet.Dae > 1 || o.onlyDay)
            dayLine();
        else
            printer.text(tr(l, u"Datum: ", u"Date: ") + parseStoredDate(meet.Datum).toString(u"dd/MM/yyyy"_qs)
                         + u"\n"_qs);
        if (page != Page::Full && columns > 6) {
            printer.text(tr(l, u"Rekord simbole in gebruik:", u"Record symbols in use:") + u"\n"_qs);
            for (const RecordSetRow &s : recs.sets)
                printer.text(s.Simb + u" - "_qs + s.Naam + u"\n"_qs);
            printer.text(u"\n"_qs);
        }
    }

    // Members are initialised in the order they are declared, and the pictures below read `o` and
    // `l`, so those must stay above them.
    docs::PrintControl &printer;
    const meet::MeetSettings &meet;
    const StandardProgrammeOptions &o;
    const ProgrammeRecords &recs;
    Language l;
    QString format, heading;
    int columns = 6;
    double logo = 0;
    // Each picture read once, so the saved file holds it once.
    const QImage ownLogo = o.ownLogo.isEmpty() ? QImage() : QImage(o.ownLogo);
    const QImage suiteLogo = docs::suiteLogo(l);
    docs::Table body;
    bool hasRow = false;
    int day = 1;
};

} // namespace

docs::ExportResult printStandardProgramme(docs::PrintControl &printer, const ProgrammeRows &rows,
                                          const meet::MeetSettings &meet, const QString &documentPath,
                                          StandardProgrammeOptions &options, const ProgrammeRecords &records,
                                          Language l)
{
    // Done before the layout is chosen, because a record layout with no sets would get a first
    // page budget of -3. The caller's own options are changed.
    if (records.sets.empty())
        options.records = RecordsOption::None;
    return StandardProgramme(printer, meet, options, records, l).run(rows, documentPath);
}

} // namespace dovrin::programme
