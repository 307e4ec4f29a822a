/*
 * Builds the athlete history report as lines of ten text cells, lets the report page sort, filter
 * and thin them out, and prints them as tables. The names may stand on every line or on the first
 * line of each athlete only; operations that move or drop lines fill the names in first and blank
 * them again afterwards. The field list, put in order by sortReportFields, decides through
 * reportLayout which cells are printed and how wide. printAthleteHistory then draws one table, or
 * a page per athlete.
 */
#include "utilities/domain/historyreport.h"

#include "common/core/textorder.h"
#include "common/docs/logo.h"
#include "common/docs/table.h"
#include "common/docs/units.h"
#include "common/points/performancetext.h"

#include <algorithm>

namespace dovrin::utilities {

namespace {
// Cell numbers within a ReportLine; they must match the order in which buildHistoryReport fills
// it.
constexpr int kVan = 0, kNaam = 1, kItem = 2, kDate = 6;

// Reads up to the first character that is not a digit: "5/" gives 5, and empty text gives 0.
int leadingDigits(const QString &text)
{
    int value = 0;
    for (QChar c : text) {
        if (!c.isDigit())
            break;
        value = value * 10 + c.digitValue();
    }
    return value;
}

struct FieldSpec {
    const char16_t *af, *en;
    double width;
    char align;
    int column;
};
// Indexed by field number less one, in the same order as the names in reportFieldName. The last
// value is the cell of the ReportLine, which differs from the field number: field 3, the birth
// date, reads cell 5.
constexpr FieldSpec kFields[10] = {
    {u"Van", u"Surname", 3, '<', 0},      {u"Naam", u"Name", 3, '<', 1},     {u"G Datum", u"B Date", 2.1, '<', 5},
    {u"B Datum", u"M Date", 2.1, '<', 6}, {u"Item", u"Event", 3.5, '<', 2},  {u"Uitslag", u"Result", 2.1, '>', 4},
    {u"Plek", u"Place", 1, '^', 3},       {u"Tabel", u"Table", 1.1, '>', 7}, {u"Byeenkoms", u"Meeting", 4.5, '<', 8},
    {u"Span", u"Team", 1.6, '<', 9},
};
} // namespace

ReportDate ReportDate::read(const QString &text)
{
    // The separators are skipped, not checked, and neither are the ranges. Empty text gives 0/0/0,
    // which sorts before every real date.
    return {leadingDigits(text.mid(0, 4)), leadingDigits(text.mid(5, 2)), leadingDigits(text.mid(8, 2))};
}

void HistoryReport::buildHistoryReport(const std::vector<ReportAthlete> &athletes, const QDate &today, QString *begin,
                                       QString *end)
{
    lines.clear();
    const QString todayText = today.toString(u"yyyy/MM/dd"_qs);
    // Starting from today means that `begin` is today when there are no results, and that a result
    // dated later does not move it.
    ReportDate earliest = ReportDate::read(todayText);
    for (const ReportAthlete &a : athletes)
        for (const ShownResult &r : a.results) {
            lines.push_back(
                {a.Van, a.Naam, r.event, r.place, r.performance, a.GDatum, r.date, r.tablePoints, r.meeting, r.team});
            earliest = std::min(earliest, ReportDate::read(r.date));
        }
    if (begin)
        *begin = QString::number(earliest.year) + u'/' + QString::number(earliest.month).rightJustified(2, u'0') + u'/'
            + QString::number(earliest.day).rightJustified(2, u'0');
    if (end)
        *end = todayText;
    // The lines were added with full names; sorting also brings them into the blanked form when
    // names are not repeated.
    if (lines.size() >= 2)
        itemOrder();
}

void HistoryReport::fillNames()
{
    // Works downwards, so a name just filled in serves the next line too. The surname alone
    // decides whether a line is blank, and the first line must carry its own names.
    for (size_t i = 1; i < lines.size(); ++i)
        if (lines[i][kVan].trimmed().isEmpty()) {
            lines[i][kVan] = lines[i - 1][kVan];
            lines[i][kNaam] = lines[i - 1][kNaam];
        }
}

void HistoryReport::blankNames()
{
    size_t d = 1;
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i - d][kVan] == lines[i][kVan] && lines[i - d][kNaam] == lines[i][kNaam]) {
            lines[i][kVan].clear();
            lines[i][kNaam].clear();
            ++d;
        } else {
            d = 1;
        }
    }
}

// A blanked line belongs to the names above it, so moving or deleting lines in that state would
// hand results to the wrong athlete. `work` therefore sees full names on every line, and the
// blanks are set anew for the order it leaves.
template <typename F> void HistoryReport::withNames(F &&work)
{
    if (m_repeat) {
        work();
        return;
    }
    fillNames();
    work();
    blankNames();
}

void HistoryReport::setRepeatNames(bool on)
{
    m_repeat = on;
    if (on)
        fillNames();
    else
        blankNames();
}

void HistoryReport::sortBy(const std::array<int, 4> &columns)
{
    if (lines.empty())
        return;
    // The first column that differs decides; the sort is stable, so lines equal in all four keep
    // their order.
    withNames([&] {
        std::stable_sort(lines.begin(), lines.end(), [&](const ReportLine &a, const ReportLine &b) {
            for (int c : columns)
                if (const int r = compareNumbersOrText(a[size_t(c)], b[size_t(c)]); r != 0)
                    return r < 0;
            return false;
        });
    });
}

void HistoryReport::itemOrder() { sortBy({kVan, kNaam, kItem, kDate}); }
void HistoryReport::dateOrder() { sortBy({kVan, kNaam, kDate, kItem}); }

void HistoryReport::applyDates(const QString &begin, const QString &end)
{
    const ReportDate from = ReportDate::read(begin);
    const ReportDate to = ReportDate::read(end);
    withNames([&] {
        std::erase_if(lines, [&](const ReportLine &l) {
            const ReportDate d = ReportDate::read(l[kDate]);
            return d < from || d > to;
        });
    });
}

void HistoryReport::removeAthlete(int line)
{
    if (line < 0 || line >= int(lines.size()))
        return;
    // Copied before the erase, as the line that holds them goes first.
    const QString van = lines[size_t(line)][kVan];
    const QString naam = lines[size_t(line)][kNaam];
    // Each erase moves the next line up to the same index, so `line` stays put and the size is
    // tested again. With blanked names, an empty surname marks a line of the same athlete. Lines
    // of the athlete above `line` stay.
    do {
        lines.erase(lines.begin() + line);
    } while (line < int(lines.size())
             && (m_repeat ? (lines[size_t(line)][kVan] == van && lines[size_t(line)][kNaam] == naam)
                          : lines[size_t(line)][kVan].isEmpty()));
}

void HistoryReport::removeLine(int line)
{
    if (line < 0 || line >= int(lines.size()))
        return;
    // If the first line of an athlete goes, his next line gets the names back this way.
    withNames([&] { lines.erase(lines.begin() + line); });
}

QString reportFieldName(int k, Language l)
{
    static const char16_t *names[10][2] = {{u"Van", u"Surname"},         {u"Naam", u"Name"},
                                           {u"Geb Datum", u"D O Birth"}, {u"Itm Datum", u"Event Date"},
                                           {u"Item", u"Event"},          {u"Prestasie", u"Performance"},
                                           {u"Plek behaal", u"Placing"}, {u"Tabelpunt", u"Table score"},
                                           {u"Byeenkoms", u"Meeting"},   {u"Span", u"Team"}};
    return k >= 1 && k <= 10 ? tr(l, names[k - 1][0], names[k - 1][1]) : QString();
}

ReportFields defaultReportFields(Language l)
{
    ReportFields f;
    for (int k = 1; k <= 10; ++k)
        f[size_t(k - 1)] = {k, tr(l, u"Ja", u"Yes"), k, true};
    return f;
}

void sortReportFields(ReportFields &fields, Language l)
{
    const QString no = tr(l, u"Nee", u"No");
    // 100 marks a field as unused and sends it to the end, so fields in use must have positions
    // below 100. A field hidden earlier has position 0 and must be marked again here, or it would
    // sort first.
    for (ReportField &f : fields)
        if (f.use == no)
            f.position = 100;
    // The hidden state moves with its field.
    std::stable_sort(fields.begin(), fields.end(),
                     [](const ReportField &a, const ReportField &b) { return a.position < b.position; });
    // The unused fields are all at the end by now, so the index gives the others numbers without
    // gaps: with fields 1, 2 and 3 and the second one off, field 3 becomes 2 and the second gets
    // 0.
    for (size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].position == 100) {
            fields[i].position = 0;
            fields[i].visible = false;
        } else {
            fields[i].position = int(i) + 1;
        }
    }
}

ReportLayout reportLayout(const ReportFields &fields, Language l)
{
    ReportLayout out;
    QStringList format;
    for (const ReportField &f : fields) {
        // The range test also protects the index into kFields.
        if (!f.visible || f.k < 1 || f.k > 10)
            continue;
        const FieldSpec &s = kFields[f.k - 1];
        format << QChar::fromLatin1(s.align) + points::plainNumberText(s.width) + u"cm"_qs;
        out.headings << tr(l, s.af, s.en);
        out.columns.push_back(s.column);
        out.totalCm += s.width;
    }
    out.format = format.join(u'|');
    return out;
}

namespace {
void pageHeading(docs::PrintControl &printer, const QString &programFolder, Language l, const QDateTime &now,
                 const QString &title)
{
    const auto box = [](double leftCm) {
        return QRectF(docs::cm(leftCm), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0));
    };
    printer.drawPicture(docs::ownLogoFile(programFolder), box(4.0));
    printer.drawPicture(docs::suiteLogo(l), box(12.0));
    printer.setBold(true);
    printer.setFontSize(12);
    printer.paragraph(u"\n"_qs);
    printer.paragraph(u"\n"_qs);
    printer.paragraph(tr(l, u"KV Vizedevu                  Datum: ", u"RA Varodudir                  Date: ")
                      + now.toString(u"dd/MM/yyyy   HH:mm"_qs));
    printer.paragraph(u"\n"_qs);
    printer.paragraph(title);
    printer.paragraph(u"\n"_qs);
    // Puts size and weight back so that the heading's large bold type does not carry over.
    printer.setFontSize(9);
    printer.setBold(false);
}

// Prints lines `from` up to but not including `to`. Row 0 of the table is the heading, so line
// `from` becomes row 1.
void outputTable(docs::PrintControl &printer, const ReportLayout &layout, const std::vector<ReportLine> &lines,
                 size_t from, size_t to, bool largerNames)
{
    docs::Table t(docs::Table::parseFormat(layout.format));
    t.addRow(layout.headings);
    t.setHeaderRows(1);
    for (size_t i = from; i < to; ++i) {
        QStringList cells;
        for (int c : layout.columns)
            cells << lines[i][size_t(c)];
        t.addRow(cells);
    }
    const int last = int(layout.columns.size()) - 1;
    t.setBold({0, 0, 0, last}, true);
    // At most the first four columns are enlarged, whichever fields stand there. Without lines the
    // area would run from row 1 back to row 0, hence the test.
    if (largerNames && to > from)
        t.setFontSize({1, 0, int(to - from), std::min(3, last)}, 10);
    printer.addTable(t);
}
} // namespace

bool printAthleteHistory(docs::PrintControl &printer, const std::vector<ReportLine> &lines, const ReportFields &fields,
                         bool separatePages, Language l, const QString &programFolder, const QDateTime &now)
{
    const ReportLayout layout = reportLayout(fields, l);
    if (layout.columns.empty())
        return false;
    printer.setExportFile({});
    // All ten fields add up to 24 cm and need landscape. Without both names and the place the sum
    // is 17 cm and still fits portrait; the small margin absorbs rounding in adding up the widths.
    printer.setOrientation(layout.totalCm > 17.0 + 1e-9 ? docs::Orientation::Landscape : docs::Orientation::Portrait);
    printer.startDocument();
    if (!separatePages) {
        pageHeading(printer, programFolder, l, now, tr(l, u"Atleet geskiedenis", u"Athlete history") + u"\n"_qs);
        outputTable(printer, layout, lines, 0, lines.size(), false);
    } else {
        // The birth date joins the title when its field is in use (the third row of the list by position).
        const bool birth = fields[2].use == tr(l, u"Ja", u"Yes");
        QString van, naam;
        size_t start = 0;
        bool started = false;
        for (size_t i = 0; i < lines.size(); ++i) {
            const ReportLine &line = lines[i];
            // Handles both forms of the lines: a blank surname or the same names again mean that
            // the athlete goes on.
            if (line[kVan].isEmpty() || (line[kVan] == van && line[kNaam] == naam))
                continue;
            // A table is printed only once the next athlete turns up, before the page changes; the
            // first athlete has none before him.
            if (started) {
                outputTable(printer, layout, lines, start, i, true);
                printer.newPage();
            }
            van = line[kVan];
            naam = line[kNaam];
            pageHeading(printer, programFolder, l, now,
                        tr(l, u"Atleet geskiedenis vir: ", u"Athlete history for: ") + van + u", "_qs + naam
                            + (birth ? u" ("_qs + line[5] + u')' : QString()) + u"\n"_qs);
            start = i;
            started = true;
        }
        // The last athlete's table is still open after the loop. Without any lines this prints
        // just the column headings.
        outputTable(printer, layout, lines, started ? start : 0, lines.size(), true);
    }
    printer.endDocument();
    return true;
}

} // namespace dovrin::utilities
