/*
 * Prints the tables program's documents through a PrintControl: points tables, comparisons of
 * several tables and the altitude adjustments. For a points table, computeTableLists works out the
 * performances, pointsTableLayout arranges them in a grid and printPointsTable puts the heading
 * above it. Each document sets its export file, starts, adds its content and ends. The control is
 * shared between documents and keeps its page header and orientation from one to the next, so each
 * function sets or clears what it depends on.
 */
#include "tables/domain/tabledocuments.h"

#include "tables/domain/calculator.h"
#include "common/core/ages.h"
#include "common/core/eventkinds.h"
#include "common/core/numbers.h"
#include "common/core/paths.h"
#include "common/docs/fonts.h"
#include "common/docs/logo.h"
#include "common/points/performancetext.h"

#include <cmath>

namespace dovrin::tables {

using points::formatPerformance;
using points::PerformanceFormat;

QString pointsTableFileName(Language l) { return tr(l, u"Tabel.doc", u"Table.doc"); }
QString itemsOrderTableFileName(Language l) { return tr(l, u"ATabel.doc", u"ETabel.doc"); }
QString comparisonFileName(Language l) { return tr(l, u"Vergelyk.doc", u"Compare.doc"); }
QString altitudeFileName(Language l) { return tr(l, u"Aanpas.doc", u"Adjust.doc"); }

QString documentFile(const meet::FolderPaths &paths, const QString &fileName)
{
    return joinPath(paths.dataFolder(), fileName);
}

// The number at the start of the short name decides: a name starting with 100 gives 0.24, one
// starting with 400 gives 0.14. 300 itself takes the smaller offset.
double handTimeOffset(const QString &shortName) { return leadingNumber(shortName) < 300 ? 0.24 : 0.14; }

namespace {

PerformanceFormat plainFormat()
{
    PerformanceFormat f;
    f.plain = true;
    return f;
}

/// The age as the tables print it: one blank for the sign, then the number.
QString ageText(double age) { return u' ' + points::plainNumberText(age); }

// The file and the orientation are set before the document starts. The page header is left to the
// caller.
void startDocument(docs::PrintControl &printer, const QString &file, docs::Orientation orientation)
{
    printer.setExportFile(file);
    printer.setOrientation(orientation);
    printer.startDocument();
}

// The export file is cleared only once the document has ended, so that the name does not stay on
// the shared control.
void endDocument(docs::PrintControl &printer)
{
    printer.endDocument();
    printer.setExportFile({});
}

} // namespace

// Cuts down to a whole tenth and never rounds up: 10.60 with an offset of 0.24 is 10.36, which
// becomes 10.3.
double handTime(double electronic, double offset)
{
    // The small allowance keeps 10.54 - 0.24 at 10.3 in binary arithmetic.
    return std::floor((electronic - offset) * 10 + 1e-9) / 10;
}

// Entry n belongs to topPoints - 5 * n points, so with 1000 at the top entry 50 is 750 points. A 0
// in either list means a cell to be left blank.
TableLists computeTableLists(const TableRowValues &row, int topPoints)
{
    TableLists lists;
    const points::TvwCalc calc = tvwFromRow(row, false);
    const EventKind kind = row.kind;
    const double offset = handTimeOffset(row.shortName);
    for (int n = 0; n < kTableEntries; ++n) {
        const double e = points::performanceForPoints(calc, topPoints - 5 * n);
        lists.performances[size_t(n)] = e;
        // Without a hand-time column the list simply repeats the electronic value, and
        // pointsTableLayout does not read it.
        lists.handTimes[size_t(n)] = hasHandTimeColumn(kind) ? handTime(e, offset) : e;
    }
    // Where neighbouring entries share a performance, only the last one, with the fewest points,
    // keeps it: x, x, x becomes 0, 0, x. Going forward, each entry is compared before its
    // neighbour can be cleared.
    for (int n = 0; n < kTableEntries - 1; ++n)
        if (lists.performances[size_t(n)] == lists.performances[size_t(n + 1)])
            lists.performances[size_t(n)] = 0;
    // Hand times keep the first entry of a run instead, the one with the most points: 10.3, 10.3,
    // 10.3 becomes 10.3, 0, 0. The loop runs backwards so that an entry is cleared only after it
    // has been compared with the one below it.
    for (int n = kTableEntries - 2; n >= 0; --n)
        if (lists.handTimes[size_t(n)] == lists.handTimes[size_t(n + 1)])
            lists.handTimes[size_t(n + 1)] = 0;
    return lists;
}

// The loader stores 0 in this column for a definition without a points table, and the printing
// functions pass over such rows.
bool hasPointsTable(const TableRowValues &row) { return row.crv != 0; }

// The order of the tests matters: the open group is taken out first and shows no age, then the
// exact senior age gets the junior wording, and only then are older and younger ages told apart.
// Any gender other than "S" takes the female wording. ageText brings its own leading blank, so
// "Boys " and age 12 give two blanks between them.
QString groupCaption(const QString &gender, double age, Language l)
{
    const bool male = gender == u"S";
    const QString years = ageText(age) + tr(l, u" Jaar", u" Year");
    if (age > kOpenAgeCode - 1) // a stored age above 24, fraction and all
        return male ? tr(l, u"Mans", u"Men") : tr(l, u"Vroue", u"Women");
    if (age == kSeniorAge)
        return (male ? tr(l, u"Junior Mans", u"Junior Men") : tr(l, u"Junior Vroue", u"Junior Women")) + years;
    if (age > kSeniorAge)
        return (male ? tr(l, u"Mans ", u"Men ") : tr(l, u"Vroue ", u"Women ")) + years;
    return (male ? tr(l, u"Seuns ", u"Boys ") : tr(l, u"Dogters ", u"Girls ")) + years;
}

// Returns the heading and the altitude note apart, so that a caller can break the line between
// them. The note is empty for field events and at sea level. Sea level is recognised by the first
// three letters of levelText, which must therefore be in language l.
std::pair<QString, QString> tableHeadingParts(const TableRowValues &row, Language l, const QString &levelText)
{
    QString heading = groupCaption(row.gender, row.age, l) + u" - "_qs + row.fullName;
    if (row.note == u"4,3,2,1")
        heading += u" 100m, 200m, 300m, 400m"_qs;
    else if (!row.note.isEmpty())
        heading += u" ("_qs + row.note + u')';
    QString altitude;
    if (levelText.left(3) != tr(l, u"See", u"Sea") && !isFieldKind(row.kind))
        altitude = tr(l, u"Hoogte gebruik: ", u"Height used: ") + levelText;
    return {heading, altitude};
}

QString tableHeading(const TableRowValues &row, Language l, const QString &levelText)
{
    const auto [heading, altitude] = tableHeadingParts(row, l, levelText);
    return altitude.isEmpty() ? heading : heading + u"      "_qs + altitude;
}

// Sets four blocks of 51 lines side by side, each with a points column, a hand-time column where
// the event has one, and the performance. The lists must hold at least 201 entries, and topPoints
// must be the value they were computed with, because the points are worked out again here.
docs::Table pointsTableLayout(const TableRowValues &row, const TableLists &lists, int topPoints, Language l)
{
    const EventKind kind = row.kind;
    const bool hand = hasHandTimeColumn(kind);
    // The column counts must match the cells added per row: four blocks of three columns with hand
    // times, four of two without.
    const QString format = hand
        ? u"^1.5cm|^1.1cm|^1.4cm|^1.5cm|^1.1cm|^1.4cm|^1.5cm|^1.1cm|^1.4cm|^1.5cm|^1.1cm|^1.4cm"_qs
        : u"^1.5cm|^2.5cm|^1.5cm|^2.5cm|^1.5cm|^2.5cm|^1.5cm|^2.5cm"_qs;
    QStringList header, closing;
    for (int p = 0; p < 4; ++p) {
        if (hand) {
            header << tr(l, u"Punt", u"Point") << u"H"_qs << u"E"_qs;
        } else {
            header << tr(l, u"Punt", u"Point") << tr(l, u"Prestasie", u"Perform");
            closing << tr(l, u"Punt", u"Point") << tr(l, u"Prestasie", u"Perform");
        }
    }
    if (hand)
        closing = header;

    docs::Table table(docs::Table::parseFormat(format));
    table.addRow(header);
    table.setHeaderRows(1);
    const int width = hand ? 3 : 2;
    for (int r = 1; r <= 51; ++r) {
        QStringList cells;
        for (int p = 0; p < 4; ++p) {
            const size_t n = size_t(50 * p + r - 1);
            cells << u' ' + QString::number(topPoints - 250 * p - 5 * (r - 1));
            if (hand)
                cells << (lists.handTimes[n] > 0 ? points::fixedText(lists.handTimes[n], 1) : QString());
            const double e = lists.performances[n];
            // Relays in seconds print seconds in their first pair only; sprints and hurdles always; field
            // events in metres.
            const bool plain = isFieldKind(kind) || kind == EventKind::Sprint || kind == EventKind::Hurdles
                || (kind == EventKind::RelaySeconds && p == 0);
            cells << (e > 0 ? formatPerformance(e, plain ? plainFormat() : PerformanceFormat{}) : u"  "_qs);
        }
        table.addRow(cells);
    }
    table.addRow(closing);
    const int last = table.rowCount() - 1;
    table.setBold({0, 0, 0, table.columnCount() - 1}, true);
    table.setBold({last, 0, last, table.columnCount() - 1}, true);
    // Makes the points column of each block bold between the header and the closing row: columns
    // 0, 3, 6 and 9 with hand times, or 0, 2, 4 and 6 without.
    for (int p = 0; p < 4; ++p)
        table.setBold({1, p * width, last - 1, p * width}, true);
    return table;
}

void printPointsTable(docs::PrintControl &printer, const TableRowValues &row, int topPoints, const QString &levelText,
                      Language l)
{
    const TableLists lists = computeTableLists(row, topPoints);
    printer.setBold(true);
    // A heading too long for its line takes a smaller font, down to 10 points, or else breaks
    // before the altitude, never inside it. The word processor is given a little room to spare.
    const QString heading = tableHeading(row, l, levelText);
    // Bold is switched on before the font is copied below, so the heading is measured in the
    // weight it is printed in.
    const double room = printer.lineWidth() * 0.97;
    docs::FontSpec font = printer.font();
    // Tries 12, 11.5 and so on. The loop stops at 10 without measuring that size, which is why the
    // width is tested once more below.
    for (font.size = 12; font.size > 10 && docs::textWidth(font, heading) > room; font.size -= 0.5) { }
    const auto [main, altitude] = tableHeadingParts(row, l, levelText);
    if (docs::textWidth(font, heading) <= room) {
        printer.setFontSize(font.size);
        printer.text(heading + u"\n"_qs);
    } else {
        // Even 10 points was too wide, so the heading goes back to 12 and the altitude gets its
        // own line. Without an altitude the heading is written whole.
        printer.setFontSize(12);
        printer.text(altitude.isEmpty() ? heading + u"\n"_qs : main + u"\n"_qs + altitude + u"\n"_qs);
    }
    printer.setFontSize(9);
    printer.setBold(false);
    printer.addTable(pointsTableLayout(row, lists, topPoints, l));
}

namespace {

/// One table a page, every table from 1000 points down.
void printTables(docs::PrintControl &printer, const std::vector<TableRowValues> &rows, const QString &levelText,
                 Language l)
{
    constexpr int top = 1000;
    // The page break comes before each printed table except the first. As skipped rows never reach
    // it, they leave no empty pages.
    bool first = true;
    for (const TableRowValues &row : rows) {
        if (!hasPointsTable(row))
            continue;
        if (!first)
            printer.newPage();
        first = false;
        printPointsTable(printer, row, top, levelText, l);
    }
}

} // namespace

void printMarkedTables(docs::PrintControl &printer, const QString &file, Language l,
                       const std::vector<TableRowValues> &marked, const QString &levelText)
{
    // The print list leaves its numbered header on the control; these tables carry none.
    printer.setPageHeader({});
    startDocument(printer, file, docs::Orientation::Portrait);
    printTables(printer, marked, levelText, l);
    endDocument(printer);
}

void printTableList(docs::PrintControl &printer, const QString &file, Language l,
                    const std::vector<TableRowValues> &marked, const QString &levelText)
{
    startDocument(printer, file, docs::Orientation::Portrait);
    printer.setFontSize(10);
    // The header font starts as a copy of the control's current font, so only its size and weight
    // differ from the text.
    docs::FontSpec headerFont = printer.font();
    headerFont.size = 16;
    headerFont.bold = true;
    printer.setHeaderFont(headerFont);
    printer.setPageHeader(u"| - %d -\n"_qs + tr(l, u"2020 - 2023 TVW Tabel", u"2020 - 2023 TVW Table"));
    printTables(printer, marked, levelText, l);
    endDocument(printer);
}

// Unlike groupCaption, this has no junior or open wording and always gives the age, so rows of
// neighbouring ages stay distinct in the item column.
QString comparisonItemText(const TableRowValues &row, Language l)
{
    const bool male = row.gender == u"S";
    const QString group = row.age >= kSeniorAge ? (male ? tr(l, u"Mans", u"Men") : tr(l, u"Vroue", u"Women"))
                                                : (male ? tr(l, u"Seuns", u"Boys") : tr(l, u"Dogters", u"Girls"));
    QString text = group + u' ' + points::plainNumberText(row.age) + u" - "_qs + row.fullName;
    if (!row.note.isEmpty())
        text += u" ("_qs + row.note + u')';
    return text;
}

void compareTables(docs::PrintControl &printer, const QString &file, Language l,
                   const std::vector<TableRowValues> &marked, const QString &levelText, bool handTimed)
{
    printer.setPageHeader({});
    startDocument(printer, file, docs::Orientation::Landscape);
    printer.setFontSize(10);
    // The program's logo, its words in the paper's language.
    printer.drawPicture(docs::suiteLogo(l), QRectF(docs::cm(12.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
    printer.text(u"\n"_qs);
    printer.text(tr(l, u"KV Vizedevu:  TVW Tabel vergelykings - Hoogte gebruik: ",
                    u"RA Varodudir:  TVW Table comparisons - Height used: ")
                 + levelText + u"\n"_qs);

    // Widths in twips: the item column and eight points levels.
    docs::Table table(docs::Table::parseFormat(u"<3200|^1100|^1100|^1100|^1100|^1100|^1100|^1100|^1100"_qs));
    table.setRowHeight(280);
    table.addRow({u"Item"_qs, u"300"_qs, u"400"_qs, u"500"_qs, u"600"_qs, u"700"_qs, u"800"_qs, u"900"_qs, u"1000"_qs});
    table.setHeaderRows(1);
    for (const TableRowValues &row : marked) {
        if (!hasPointsTable(row))
            continue;
        // Hand timing enters through the formula's input here, whereas the points tables subtract
        // an offset from the electronic time.
        const points::TvwCalc calc = tvwFromRow(row, handTimed);
        const EventKind kind = row.kind;
        const bool plain = kind == EventKind::RelaySeconds || isFieldKind(kind);
        QStringList cells{comparisonItemText(row, l)};
        for (int k = 0; k < 8; ++k) {
            // k from 0 to 7 gives 300 to 1000 points, in step with the header row. Changing the
            // levels means changing the header and the column format too.
            const double p = points::performanceForPoints(calc, 300 + 100 * k);
            // A level the curve does not reach stays blank.
            cells << (p > 0 ? formatPerformance(p, plain ? plainFormat() : PerformanceFormat{}) + u' ' : QString());
        }
        table.addRow(cells);
    }
    printer.addTable(table);
    endDocument(printer);
}

// The value for the last height, 2000 m, decides for the whole type: if it is missing or 0, the
// type is left out even when lower heights have values. Walks timed in hours are always left out.
bool listsAltitude(const meet::EventType &type)
{
    const std::optional<double> &h2000 = type.altitudeSeconds.back();
    return type.kind() != EventKind::WalkHours && h2000 && *h2000 != 0;
}

void printAltitudeAdjustments(docs::PrintControl &printer, const QString &file, Language l,
                              const std::vector<meet::EventType> &types)
{
    // The orientation stays as the last document left it.
    printer.setPageHeader({});
    // The startDocument helper is not used here because it would also set the orientation.
    printer.setExportFile(file);
    printer.startDocument();
    printer.setFontSize(12);
    printer.setBold(true);
    printer.text(u"Aanpassing vir baanitems.\n"_qs);
    printer.text(tr(l, u"Hoogte bo seevlak in meter.        Aanpassing in sekondes.\n",
                    u"Height above sea level in meter.        Adjustment in seconds.\n"));
    printer.setFontSize(9);
    printer.setBold(false);

    docs::Table table(docs::Table::parseFormat(
        u"<4.0cm|>1.2cm|>1.2cm|>1.2cm|>1.2cm|>1.2cm|>1.2cm|>1.2cm|>1.2cm|>1.2cm|>1.2cm|>1.2cm"_qs));
    table.addRow({u"Item"_qs, u"1000"_qs, u"1100"_qs, u"1200"_qs, u"1300"_qs, u"1400"_qs, u"1500"_qs, u"1600"_qs,
                  u"1700"_qs, u"1800"_qs, u"1900"_qs, u"2000"_qs});
    table.setHeaderRows(1);
    table.setBold({0, 0, 0, table.columnCount() - 1}, true);
    for (const meet::EventType &type : types) {
        if (!listsAltitude(type))
            continue;
        QStringList cells{type.Ita};
        // One cell per height follows the name, so altitudeSeconds has to match the eleven height
        // columns of the format. A missing height gives an empty cell, which keeps the later ones
        // under their headings.
        for (const std::optional<double> &h : type.altitudeSeconds)
            cells << (h ? cellText(*h) : QString());
        table.addRow(cells);
    }
    printer.addTable(table);
    endDocument(printer);
}

} // namespace dovrin::tables
