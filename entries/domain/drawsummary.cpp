/*
 * Prints two sheets from the stored draw: a listing of the heats per item and a form for wind
 * readings. Both set up the printer, print the same logo header, walk the items in the order given
 * and close the document. For the listing, one Summary object handles the items in turn, printing
 * a heading per heat and then either a lane table or a field table, while its line count decides
 * where new pages start. The wind form filters the items itself and puts them into a single table.
 * Neither sheet changes the draw.
 */
#include "entries/domain/drawsummary.h"

#include "common/docs/logo.h"
#include "common/docs/printcontrol.h"
#include "common/docs/units.h"
#include "common/core/levels.h"
#include "common/core/numbers.h"
#include "common/meet/groupcaption.h"
#include "entries/domain/officialcards.h"

#include <algorithm>
#include <map>

namespace dovrin::entries {

namespace {

// A number that is not negative gets a leading blank where the minus would stand: 3 gives " 3" and
// -3 gives "-3". Headings therefore show two blanks before a heat number.
QString signedNumber(int n) { return n < 0 ? QString::number(n) : u' ' + QString::number(n); }

/// The entrants of one heat in rising lane order; those without a lane last.
std::vector<const DrawEntrant *> heatRows(const std::vector<DrawEntrant> &entrants, int heat)
{
    std::vector<const DrawEntrant *> rows;
    for (const DrawEntrant &e : entrants)
        if (e.heat == heat)
            rows.push_back(&e);
    // The sort is stable, so entrants sharing a lane keep their stored order. Lanes of 0 or less
    // compare as INT_MAX, which puts them behind the real lanes.
    std::stable_sort(rows.begin(), rows.end(), [](const DrawEntrant *a, const DrawEntrant *b) {
        const int la = a->lane > 0 ? a->lane : INT_MAX, lb = b->lane > 0 ? b->lane : INT_MAX;
        return la < lb;
    });
    return rows;
}

// Lives for one document: the line count has to run on from item to item for the page breaks to
// fall right. It keeps a reference to the printer, which must outlive it.
class Summary {
public:
    Summary(docs::PrintControl &printer, Language l, double fontSize) : m_printer(printer), m_l(l), m_fontSize(fontSize)
    { }

    void item(const DrawnItem &drawn)
    {
        // The highest heat sets the number of headings, so a heat left empty between two others
        // still gets its heading and table. Heat 0 means not drawn and is never reached by the
        // loop from 1; an item with no heats prints nothing.
        int heats = 0;
        for (const DrawEntrant &e : drawn.entrants)
            heats = std::max(heats, e.heat);
        for (int h = 1; h <= heats; ++h) {
            heading(drawn.item, h, heats);
            const auto rows = heatRows(drawn.entrants, h);
            if (drawn.item.isField())
                fieldLines(rows);
            else
                laneLines(rows, isRelayKind(drawn.item.kind));
        }
    }

private:
    void heading(const DrawProgrammeItem &item, int heat, int heats)
    {
        // The break is decided only before a heading, so a heading is not parted from its table
        // here. A count of 30 stays on the page, 31 starts a new one.
        if (m_lines > 30) {
            m_printer.newPage();
            m_lines = 0;
        }
        m_printer.text(tr(m_l, u"Item ", u"Event ") + item.number + u"  "_qs + summaryRoundText(item.level, m_l) + u' '
                       + summaryGenderAgeText(item.gender, item.age, m_l) + u"  "_qs + item.text + u"  ("_qs + item.time
                       + u")\n"_qs);
        if (heats > 1)
            m_printer.text(tr(m_l, u"Lopie ", u"Heat ") + signedNumber(heat) + tr(m_l, u" van ", u" of ")
                           + signedNumber(heats) + u'\n');
        m_lines += 2;
    }

    void laneLines(const std::vector<const DrawEntrant *> &rows, bool relay)
    {
        // The relay table has no surname column; its 6.8 cm team column is as wide as the two 3.4
        // cm name columns together, so the last column starts at the same position in both.
        docs::Table table = relay ? docs::Table(docs::Table::parseFormat(u">1.4cm|<1.4cm|<6.8cm|<2cm"_qs))
                                  : docs::Table(docs::Table::parseFormat(u">1.4cm|<1.4cm|<3.4cm|<3.4cm|<2cm"_qs));
        table.addRow(relay ? QStringList{tr(m_l, u"Baan", u"Lane"), tr(m_l, u"Nom", u"Num"), tr(m_l, u"Span", u"Team"),
                                         tr(m_l, u"Afk", u"Abr")}
                           : QStringList{tr(m_l, u"Baan", u"Lane"), tr(m_l, u"Nom", u"Num"), tr(m_l, u"Naam", u"Name"),
                                         tr(m_l, u"Van", u"Surname"), tr(m_l, u"Span", u"Team")});
        table.setHeaderRows(1);
        int k = 1;
        for (const DrawEntrant *e : rows) {
            if (e->lane <= 0)
                continue; // not drawn into a lane
            // Lists the empty lanes before this entrant, which relies on the rows being in lane
            // order. With lanes 2 and 4 taken, rows 1 and 3 are added with only their number.
            // After a lane k is one past it, so a second entrant in the same lane adds no filler.
            // Lanes beyond the last one taken are not listed.
            for (; k < e->lane; ++k)
                table.addRow({QString::number(k)});
            // Cell by cell, so a "|" or ";" in a name prints as typed; a lane used twice is listed twice.
            if (relay)
                table.addRow({QString::number(e->lane), e->vest, e->name, e->team});
            else
                table.addRow({QString::number(e->lane), e->vest, e->name, e->surname, e->team});
            k = e->lane + 1;
            ++m_lines;
        }
        m_printer.setFontSize(m_fontSize);
        m_printer.addTable(table);
        m_printer.text(u"\n"_qs);
    }

    void fieldLines(const std::vector<const DrawEntrant *> &rows)
    {
        // One table row per entrant plus the header in row 0, so an order of competition can be
        // used directly as a row number.
        const int count = int(rows.size());
        m_printer.setFontSize(10);
        docs::Table table(docs::Table::parseFormat(u"<1cm|<1cm|<1cm|<1cm|<1cm"_qs), count + 1);
        const double widths[] = {450, 800, 2200, 2200, 1150};
        for (int c = 0; c < 5; ++c)
            table.setColumnWidth(c, widths[c]);
        const QStringList head{QString(), u"No."_qs, tr(m_l, u"Naam", u"Name"), tr(m_l, u"Van", u"Surname"),
                               tr(m_l, u"Span", u"Team")};
        for (int c = 0; c < 5; ++c)
            table.setText(0, c, head[c]);
        table.setHeaderRows(1);
        // Indexed by table row; entry 0 belongs to the header and stays unused.
        std::vector<bool> used(size_t(count + 1), false);
        std::vector<const DrawEntrant *> homeless;
        for (const DrawEntrant *e : rows) {
            // First pass: an entrant whose order is a free row of the table gets that row. With
            // three entrants of orders 1, 1 and 5, the first takes row 1 and the other two wait;
            // the second pass puts them in rows 2 and 3, still showing 1 and 5.
            if (e->lane >= 1 && e->lane <= count && !used[size_t(e->lane)]) {
                used[size_t(e->lane)] = true;
                const QStringList cells{QString::number(e->lane), e->vest, e->name, e->surname, e->team};
                for (int c = 0; c < 5; ++c)
                    table.setText(e->lane, c, cells[c]);
                ++m_lines;
            } else {
                homeless.push_back(e);
            }
        }
        // An order beyond the heat's size, or used twice, takes the first free row rather than vanish.
        int row = 1;
        // There are as many rows as entrants and each takes one, so the free rows are just enough
        // for those waiting. The row number only moves forward because rows before it are already
        // taken.
        for (const DrawEntrant *e : homeless) {
            while (row <= count && used[size_t(row)])
                ++row;
            if (row > count)
                break;
            used[size_t(row)] = true;
            // The cell shows the stored order, not the row it landed in, and stays blank for an
            // entrant without one.
            const QStringList cells{e->lane > 0 ? QString::number(e->lane) : QString(), e->vest, e->name, e->surname,
                                    e->team};
            for (int c = 0; c < 5; ++c)
                table.setText(row, c, cells[c]);
            if (e->lane > 0)
                ++m_lines;
        }
        m_printer.addTable(table);
        m_printer.text(u"\n"_qs);
    }

    docs::PrintControl &m_printer;
    Language m_l;
    double m_fontSize;
    int m_lines = 0;
};

/// The two logos and the date line that head the draw tab's sheets.
void printLogoHeader(docs::PrintControl &printer, const QString &programFolder, Language l, const QDateTime &now,
                     bool ownLogo)
{
    // Without the own logo its place at the left stays empty; the suite logo does not move.
    if (ownLogo)
        printer.drawPicture(docs::ownLogoFile(programFolder),
                            QRectF(docs::cm(4.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
    printer.drawPicture(docs::suiteLogo(l), QRectF(docs::cm(14.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
    printer.text(u"\n\n"_qs);
    printer.text(tr(l, u"KV Vizedevu                  Datum: ", u"RA Varodudir                  Date: ")
                 + now.toString(u"dd/MM/yyyy   HH:mm"_qs) + u'\n');
    printer.text(u"\n"_qs);
}

} // namespace

QString summaryRoundText(Level level, Language l)
{
    // The summary writes "placing" small; the rest read as on the cards.
    if (l == Language::English && level == Level::FinalOnTime)
        return u"Final, Time placing"_qs;
    return cardRoundText(level, l);
}

QString summaryGenderAgeText(const QString &gender, int age, Language l)
{
    return meet::groupCaption(gender, age, l, u"Woman - ");
}

bool inDrawSummary(const DrawnItem &drawn)
{
    // A heat is enough, a lane is not needed. This agrees with Summary::item, which prints at
    // least one heading as soon as a heat is above 0.
    return std::any_of(drawn.entrants.begin(), drawn.entrants.end(), [](const DrawEntrant &e) { return e.heat > 0; });
}

void printDrawSummary(docs::PrintControl &printer, const std::vector<DrawnItem> &items, const QString &programFolder,
                      const QString &exportFile, Language l, const QDateTime &now, double cardFontSize, bool ownLogo)
{
    printer.setExportFile(exportFile);
    printer.startDocument();
    printer.setLeftMargin(500);
    printer.setRightMargin(0);
    printer.setBottomMargin(0);
    printLogoHeader(printer, programFolder, l, now, ownLogo);
    // Created once for all items, so that page breaks take account of what earlier items printed.
    Summary summary(printer, l, cardFontSize);
    for (const DrawnItem &drawn : items)
        summary.item(drawn);
    printer.endDocument();
    // Cleared so that the file name does not carry over to the printer's next document.
    printer.setExportFile({});
}

bool onWindGaugeSheet(const DrawProgrammeItem &item)
{
    // The limit is inclusive: a sprint whose text starts with 200 is on the sheet, one starting
    // with 300 is not.
    return item.kind == EventKind::Sprint && leadingNumber(item.text) <= 200;
}

void printWindGaugeSheet(docs::PrintControl &printer, const std::vector<DrawnItem> &items, const EntrySettings &meeting,
                         const QString &programFolder, const QString &exportFile, Language l, const QDateTime &now,
                         double cardFontSize, bool ownLogo)
{
    printer.setExportFile(exportFile);
    printer.startDocument();
    printer.setLeftMargin(1000);
    printer.setRightMargin(0);
    printer.setBottomMargin(500);
    printLogoHeader(printer, programFolder, l, now, ownLogo);
    printer.setFontSize(14);
    printer.setBold(true);
    printer.text(tr(l, u"Windmeterkaart", u"Wind meter Sheet") + u"\n\n"_qs + meeting.Opm + u"\n\n"_qs + meeting.Plek
                 + u"     "_qs + meeting.Datum.toString(u"dd/MM/yyyy"_qs) + u'\n');
    // Ends the large bold type of the title before the table is built and printed.
    printer.setFontSize(cardFontSize);
    printer.setBold(false);
    printer.text(u"\n"_qs);
    docs::Table table(docs::Table::parseFormat(u"<2cm|^2cm|<2cm|<2.8cm|^2cm|^2cm"_qs));
    table.addRow({tr(l, u"Nom", u"No"), tr(l, u"Tyd", u"Time"), tr(l, u"Ges", u"Gen"), tr(l, u"Item", u"Event"),
                  tr(l, u"Lopie", u"Heat"), u"Wind"_qs});
    table.setHeaderRows(1);
    for (const DrawnItem &drawn : items) {
        if (!onWindGaugeSheet(drawn.item))
            continue;
        // Only entrants of the item's own round count, so a higher heat number stored for another
        // round adds no lines. Items without a heat in this round get no line at all.
        int heats = 0;
        for (const DrawEntrant &e : drawn.entrants)
            if (e.level == drawn.item.level)
                heats = std::max(heats, e.heat);
        for (int h = 1; h <= heats; ++h) {
            // An item with three heats gives one full line with heat 1, then two lines holding
            // only 2 and 3. Each row has five cells for six columns, leaving the wind cell to be
            // filled in by hand.
            if (h == 1)
                table.addRow({drawn.item.number, drawn.item.time, drawn.item.genderAge, drawn.item.text, u"1"_qs});
            else
                table.addRow({QString(), QString(), QString(), QString(), QString::number(h)});
        }
    }
    printer.addTable(table);
    printer.endDocument();
    printer.setExportFile({});
}

} // namespace dovrin::entries
