/*
 * Turns a heat's entrants into the tables of the officials' cards and prints the blocks around
 * them. Lane cards go in two steps: runningLanes or drawnLanes picks the lines of one heat, then
 * laneTable writes them into the layout's columns; field cards go straight from the entrants to
 * orderTable. Those functions return a table for the caller to print, while printCardHeading and
 * printCertification write to the given printer themselves. Language and wording reach the texts
 * through CardOptions, and no state is kept here between calls.
 */
#include "common/cards/cardlayout.h"

#include "common/core/numbers.h"
#include "common/docs/logo.h"
#include "common/docs/printcontrol.h"
#include "common/docs/units.h"

#include <algorithm>
#include <cmath>

namespace dovrin::cards {

namespace {

// A yes/no test, so each wording other than DrawTab takes the next-round branch wherever this is
// asked.
bool draw(const CardOptions &o) { return o.wording == Wording::DrawTab; }

// Afrikaans comes first and English second; both have the same type, so swapped arguments would
// still compile.
QString t(const CardOptions &o, const char16_t *af, const char16_t *en) { return tr(o.language, af, en); }

/// Cells of one table row over the columns, from 0.
void fillRow(docs::Table &table, int row, const QStringList &cells)
{
    // The shorter side ends the loop: surplus cells are dropped, and columns without a cell keep
    // what they had.
    for (int c = 0; c < cells.size() && c < table.columnCount(); ++c)
        table.setText(row, c, cells[c]);
}

docs::Table tableOfWidths(const std::vector<double> &widths, int rows)
{
    // Widths are in twips, and every column starts left-aligned; callers set other alignments on
    // the finished table.
    QList<docs::Column> columns;
    for (double w : widths)
        columns.push_back({w, docs::Align::Left});
    return docs::Table(columns, rows);
}

} // namespace

// The blank keeps positive and negative numbers equally wide for the same digits. Zero counts as
// positive and gives " 0".
QString signedNumber(int n) { return n < 0 ? QString::number(n) : u' ' + QString::number(n); }

QStringList cardFontSizes()
{
    QStringList sizes;
    // Thirteen sizes: i = 0 gives "12", i = 1 gives "11.5", i = 8 gives "8" and i = 12 gives "6".
    for (int i = 0; i <= 12; ++i)
        sizes << QString::number(12.0 - 0.5 * i);
    return sizes;
}

double cardFontSize(const QString &text)
{
    const double size = leadingNumber(text);
    // Negative sizes fall back to 8 as well, not just zero or a text without a number.
    return size > 0 ? size : 8;
}

QString headingRecordText(double value, bool timed)
{
    // Rounded to hundredths first, so 59.999 prints as 1:00.00 and never as 0:60.00.
    const double v = std::round(value * 100.0) / 100.0;
    // Distances stop here, so a value of 60 or more is never split into minutes.
    if (!timed)
        return QString::number(v, 'f', 2);
    // Pads seconds below 10 to two digits before the point: 5.5 becomes "05.50". Without it 3725.5
    // would end in ":5.50".
    const auto seconds = [](double s) { return (s < 10 ? u"0"_qs : QString()) + QString::number(s, 'f', 2); };
    // Hours are tested before minutes, as a value of 3600 or more would also pass the minutes
    // test. For 3725.5, h is 1, the remaining 125.5 gives m = 2, and s is 5.5, so the text is "
    // 1:02:05.50".
    if (v >= 3600) {
        const int h = int(v / 3600);
        const int m = int((v - 3600.0 * h) / 60);
        const double s = v - 3600.0 * h - 60.0 * m;
        return signedNumber(h) + u':' + QString::number(m).rightJustified(2, u'0') + u':' + seconds(s);
    }
    if (v >= 60) {
        const int m = int(v / 60);
        return signedNumber(m) + u':' + seconds(v - 60.0 * m);
    }
    // Times under a minute carry no leading blank, unlike the longer forms, whose first part goes
    // through signedNumber.
    return QString::number(v, 'f', 2);
}

int lapCount(const QString &itemText)
{
    // The leading number of "10km Stap" is 10, which would give 0 laps, so this test must come
    // before the division. It is case-sensitive: "10K" falls through and gives 0.
    if (itemText.startsWith(u"10k"_qs))
        return 25;
    // The cast drops the part lap: 1500 / 400 is 3.75 and gives 3.
    return int(leadingNumber(itemText) / 400);
}

void printCardHeading(docs::PrintControl &printer, const CardHeading &h, const CardOptions &o)
{
    // Only the own logo is optional. It stands at 4 cm from the left and the suite logo at 14 cm,
    // both 3 cm square, so neither moves when the other is absent.
    if (!h.ownLogo.isEmpty())
        printer.drawPicture(h.ownLogo, QRectF(docs::cm(4.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
    printer.drawPicture(docs::suiteLogo(o.language),
                        QRectF(docs::cm(14.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));

    // 10400 twips is also the sum of the five block columns below (1700 + 4000 + 1100 + 2000 +
    // 1600), so title and block are equally wide. Change them together.
    docs::Table title(tableOfWidths({10400}, 1));
    title.setBorders(docs::TableBorders::None);
    title.setText(0, 0, h.title);
    title.setFontSize({0, 0, 0, 0}, 14);
    title.setBold({0, 0, 0, 0}, true);
    title.setAlign({0, 0, 0, 0}, docs::Align::Centre);
    printer.addTable(title);
    printer.text(u"\n"_qs);

    // Six record lines fit beside the item block; more sets lengthen the block rather than vanish.
    const int rows = std::max(7, int(h.records.size()) + 1);
    // This is set on the printer, not on the block, and nothing here sets it back, so it still
    // applies when this function returns.
    printer.setTableBorders(docs::TableBorders::Grid);
    docs::Table block(tableOfWidths({1700, 4000, 1100, 2000, 1600}, rows));
    // Column 2 becomes one tall cell that parts the item texts on the left from the records on the
    // right. The two spans after it make room in row 0 for the meeting name and the records title,
    // which is why those go into columns 0 and 3.
    block.setSpan(0, 2, rows, 1);
    block.setSpan(0, 0, 1, 2);
    block.setSpan(0, 3, 1, 2);
    block.setAlign({0, 0, 0, 4}, docs::Align::Centre);
    block.setAlign({1, 0, rows - 1, 0}, docs::Align::Right);
    block.setAlign({1, 3, rows - 1, 3}, docs::Align::Right);
    // The wordings differ in which labels get translated: the next-round page prints ITEM NO and
    // ITEM in both languages, the draw tab prints TYD in both.
    const bool nextRound = !draw(o);
    const QStringList labels{
        t(o, u"DATUM:  ", u"DATE:  "),
        t(o, u"BAAN:  ", u"TRACK:  "),
        nextRound ? u"ITEM NO:  "_qs : t(o, u"ITEM NO:  ", u"EVENT NO:  "),
        nextRound ? u"ITEM:  "_qs : t(o, u"ITEM:  ", u"EVENT:  "),
        nextRound ? t(o, u"TYD:  ", u"TIME:  ") : u"TYD:  "_qs,
    };
    block.setText(0, 0, h.meeting);
    block.setText(0, 3, t(o, u"REKORDS", u"RECORDS"));
    // Must keep the order and count of the labels, because the loop pairs the two lists by index
    // and runs to a fixed five.
    const QStringList values{h.date, h.venue, h.itemNumber, h.itemLine, h.time};
    for (int r = 0; r < 5; ++r) {
        block.setText(r + 1, 0, labels[r]);
        block.setText(r + 1, 1, values[r]);
    }
    // Round and heat always take row 6, under the five labelled rows, so the block needs at least
    // seven rows even without records.
    block.setText(6, 0, h.round + u"  "_qs);
    block.setText(6, 1, h.heat);
    // Record r goes on row r + 1, below the records title. Seven records make eight rows, and the
    // last lies below the round and heat row with its left cells blank.
    for (size_t r = 0; r < h.records.size(); ++r) {
        block.setText(int(r) + 1, 3, h.records[r].left);
        block.setText(int(r) + 1, 4, h.records[r].right);
    }
    printer.addTable(block);
    printer.setBold(false);
    printer.text(u"\n"_qs);
}

void printCertification(docs::PrintControl &printer, const CardOptions &o)
{
    const bool d = draw(o);
    const QString yes = t(o, u"J", u"Y");
    // Both lists hold six statements in the same order, since the table picks them by index. Their
    // Afrikaans texts are identical; only the English differs between the wordings.
    const QStringList statements = d
        ? QStringList{t(o, u"Die item het plaasgevind volgens IAAF/ASA reëls",
                        u"The event was completed under IAAF/ASA rules"),
                      t(o, u"Die wen prestasie is geverifieer teenoor bostaande rekords",
                        u"The winning performance was verified against the above records"),
                      t(o, u"Die windmeter lesings is aangeteken", u"The windmeter reading was recorded"),
                      t(o, u"Die eerste 8 plasings is korrek aangeteken",
                        u"The first 8 placings were placed correctly"),
                      t(o, u"Die tyd aangeteken is elektronies", u"The time recorded was electronic"),
                      t(o, u"Die eerste 8 prestasies is korrek aangeteken",
                        u"The first 8 performances were correctly recorded")}
        : QStringList{
            t(o, u"Die item het plaasgevind volgens IAAF/ASA reëls",
              u"The event was completed according to IAAF/ASA rules"),
            t(o, u"Die wen prestasie is geverifieer teenoor bostaande rekords",
              u"The winning performance was checked against the above records"),
            t(o, u"Die windmeter lesings is aangeteken", u"The wind meter readings were recorded"),
            t(o, u"Die eerste 8 plasings is korrek aangeteken", u"The first 8 placings were correctly recorded"),
            t(o, u"Die tyd aangeteken is elektronies", u"The recorded time was electronic"),
            t(o, u"Die eerste 8 prestasies is korrek aangeteken", u"The first 8 placings were correctly transferred")};
    const QString question = d
        ? t(o,
            u"Indien enige van bostaande 'N'ee is, is die atlete en LOC in kennis gestel dat die item nie-amptelik is?",
            u"If any of the above is marked as No, the athletes & LOC were informed that this event is not official.")
        : t(o,
            u"Indien enige van bostaande 'N'ee is, is die atlete en LOC in kennis gestel dat die item nie-amptelik is?",
            u"If any of the above is marked as No, the athletes & LOC were informed that the event was non-official.");
    // The draw tab prints the block in the card font, the next-round page always in 8 points.
    const double size = d ? o.fontSize : 8;

    docs::Table checks(tableOfWidths({4500, 350, 350, 4500, 340, 340}, 3));
    // Two statements share a row, each followed by its yes and no boxes: row 1 takes statements 2
    // and 3. A seventh statement would need a fourth row and a longer loop.
    for (int r = 0; r < 3; ++r)
        fillRow(checks, r, {statements[2 * r], yes, u"N"_qs, statements[2 * r + 1], yes, u"N"_qs});
    checks.setFontSize({0, 0, 2, 5}, size);
    checks.setRowHeight(250);
    printer.addTable(checks);

    // The question takes a table of its own because it needs one wide cell. 9700 + 340 + 340 makes
    // 10380 twips, the same total as the table above, so the right edges line up.
    docs::Table ask(tableOfWidths({9700, 340, 340}, 1));
    fillRow(ask, 0, {question, yes, u"N"_qs});
    ask.setFontSize({0, 0, 0, 2}, size);
    ask.setRowHeight(250);
    printer.addTable(ask);
    printer.text(u"\n"_qs);

    docs::Table first(tableOfWidths({2590, 2590, 2590, 2590}, 1));
    // The empty cell after each label is the space for that official's signature.
    fillRow(first, 0,
            {t(o, u"Baanbeoordelaar", u"Track Judge"), QString(),
             d ? t(o, u"Tydhouer", u"Timekeeper") : t(o, u"Tydhouer", u"Time Keeper"), QString()});
    printer.addTable(first);
    docs::Table second(tableOfWidths({1727, 1727, 1727, 1727, 1727, 1727}, 1));
    fillRow(second, 0,
            {d ? t(o, u"Skeidsregter", u"Referee") : t(o, u"Skeidsregter", u"Referee"), QString(),
             t(o, u"Nuwe rekord", u"New record"), QString(), t(o, u"Aangekondig", u"Announced"), QString()});
    printer.addTable(second);
}

std::vector<LaneLine> runningLanes(const std::vector<CardEntrant> &entrants, int heat, int laneCount)
{
    std::vector<LaneLine> lines;
    // The next lane to print. It only ever rises, so the order of the entrants matters: position 1
    // met after position 3 lands in lane 4.
    int n = 1;
    for (const CardEntrant &e : entrants) {
        // Heat 0 means not drawn, so asking for heat 0 gives no entrants instead of all undrawn
        // ones.
        if (e.heat == 0 || e.heat != heat)
            continue;
        // Fills the gap up to the entrant's lane. With n at 4 and position 5, lane 4 is added
        // empty. A position at or below n adds nothing, so the entrant takes lane n.
        for (; e.position > n; ++n)
            lines.push_back({n, nullptr});
        // The line points into the caller's vector, which must stay alive and unchanged for as
        // long as the lines are used.
        lines.push_back({n++, &e});
    }
    // Adds the empty lanes after the last entrant; it does nothing when n has already passed
    // laneCount.
    for (; n <= laneCount; ++n)
        lines.push_back({n, nullptr});
    return lines;
}

std::vector<LaneLine> drawnLanes(const std::vector<CardEntrant> &entrants, int heat)
{
    std::vector<LaneLine> lines;
    // Lanes are copied as they are, so duplicates and a position of 0 show up unchanged. These
    // lines too point into the caller's vector.
    for (const CardEntrant &e : entrants)
        if (e.heat != 0 && e.heat == heat)
            lines.push_back({e.position, &e});
    return lines;
}

namespace {
QString laneCell(LaneField f, const LaneLine &line)
{
    switch (f) {
    // The lane number comes from the line, not the entrant, so an empty lane still shows it and a
    // moved entrant shows the lane it was given.
    case LaneField::Lane: return QString::number(line.lane);
    case LaneField::Number: return line.entrant ? line.entrant->vest : QString();
    case LaneField::Name: return line.entrant ? line.entrant->name : QString();
    case LaneField::Surname: return line.entrant ? line.entrant->surname : QString();
    case LaneField::Team: return line.entrant ? line.entrant->team : QString();
    // Performance, record, wind and place stay blank even when the lane has an entrant.
    default: return QString();
    }
}
} // namespace

docs::Table laneTable(const LaneLayout &layout, const std::vector<LaneLine> &lines)
{
    docs::Table table = docs::Table::fromFormat(layout.format, layout.heading);
    table.setHeaderRows(1);
    for (const LaneLine &line : lines) {
        QStringList cells;
        // Cells follow the order of the fields, so these must match the columns of the format and
        // heading one for one.
        for (LaneField f : layout.fields)
            cells << laneCell(f, line);
        table.addRow(cells);
    }
    return table;
}

docs::Table laneResultArea(const LaneLayout &layout, int places)
{
    docs::Table table = docs::Table::fromFormat(layout.format, layout.heading);
    table.setHeaderRows(1);
    // The column number is the field's index in the layout. A layout without a place column still
    // gets its rows, but unnumbered.
    const auto place = std::find(layout.fields.begin(), layout.fields.end(), LaneField::Place);
    for (int p = 1; p <= places; ++p) {
        const int row = table.addRow();
        if (place != layout.fields.end())
            table.setText(row, int(place - layout.fields.begin()), QString::number(p));
    }
    return table;
}

docs::Table lapCounterTable(const std::vector<CardEntrant> &entrants, int heat, int laps, const QString &heading)
{
    QString format = u"<1.3cm|<2.9cm|<3.0cm|<1.6cm"_qs;
    QString head = heading;
    // Format and heading must grow together, one column per lap. At 25 laps the table is 8.8 cm
    // plus 25 times 0.4 cm, or 18.8 cm wide.
    for (int n = 1; n <= laps; ++n) {
        format += u"|^0.4cm"_qs;
        head += u'|' + signedNumber(n);
    }
    docs::Table table = docs::Table::fromFormat(format, head);
    table.setHeaderRows(1);
    // An entrant without a position is left out here, whereas runningLanes would give it the next
    // lane. The row passes four cells and none for the lap columns.
    for (const CardEntrant &e : entrants)
        if (e.heat == heat && e.position > 0)
            table.addRow({e.vest, e.name, e.surname, e.team});
    return table;
}

std::vector<OrderColumn> orderColumns(const std::vector<double> &widths, const QStringList &headings,
                                      const std::vector<OrderField> &fields)
{
    std::vector<OrderColumn> columns;
    // The widths decide the number of columns. Missing headings become empty and missing fields
    // None, while surplus ones are ignored.
    for (size_t c = 0; c < widths.size(); ++c)
        columns.push_back({widths[c], c < size_t(headings.size()) ? headings[int(c)] : QString(),
                           c < fields.size() ? fields[c] : OrderField::None});
    return columns;
}

docs::Table orderTable(const std::vector<OrderColumn> &columns, const std::vector<CardEntrant> &entrants, int heat,
                       int positions, int boxesFrom)
{
    // A negative count is treated as 0, which leaves just the heading row if nobody in the heat
    // has a position.
    int rows = std::max(0, positions);
    for (const CardEntrant &e : entrants)
        if (e.heat == heat && e.position > rows)
            rows = e.position;
    std::vector<double> widths;
    for (const OrderColumn &c : columns)
        widths.push_back(c.width);
    docs::Table table = tableOfWidths(widths, rows + 1);
    table.setHeaderRows(1);
    for (size_t c = 0; c < columns.size(); ++c)
        table.setText(0, int(c), columns[c].heading);
    // boxesFrom counts from 1: with 3, the boxes start at columns 2, 5 and so on to 26, counted
    // from 0. The nine boxes cover 27 columns, so the caller must pass at least boxesFrom + 26.
    if (boxesFrom > 0)
        for (int b = 0; b < 9; ++b)
            table.setSpan(0, boxesFrom - 1 + 3 * b, 1, 3);
    for (const CardEntrant &e : entrants) {
        // Position 0 must be skipped, as row 0 holds the headings.
        if (e.heat != heat || e.position <= 0)
            continue;
        for (size_t c = 0; c < columns.size(); ++c) {
            QString text;
            switch (columns[c].field) {
            case OrderField::Position: text = QString::number(e.position); break;
            case OrderField::Number: text = e.vest; break;
            case OrderField::Name: text = e.name; break;
            case OrderField::Surname: text = e.surname; break;
            case OrderField::Team: text = e.team; break;
            // This continues the column loop, not the switch, so setText is skipped and the cell
            // stays untouched.
            case OrderField::None: continue;
            }
            // The heading fills row 0, so position and row number are equal. Empty texts are
            // written too, so a later entrant on the same row leaves nothing of the earlier one in
            // the filled columns.
            table.setText(e.position, int(c), text);
        }
    }
    return table;
}

docs::Table placeResultArea(const std::vector<OrderColumn> &columns, int placeColumn, int centredColumn)
{
    std::vector<double> widths;
    for (const OrderColumn &c : columns)
        widths.push_back(c.width);
    // One heading row and eight places, which the row ranges below repeat as 0 to 8 and 1 to 8.
    docs::Table table = tableOfWidths(widths, 9);
    table.setHeaderRows(1);
    const int last = int(columns.size()) - 1;
    for (int c = 0; c <= last; ++c)
        table.setText(0, c, columns[size_t(c)].heading);
    for (int p = 1; p <= 8; ++p)
        table.setText(p, placeColumn, QString::number(p));
    table.setAlign({0, 0, 8, last}, docs::alignmentForCode(6));
    // Has to follow the range over the whole table, which would otherwise set this column back.
    table.setAlign({0, centredColumn, 8, centredColumn}, docs::alignmentForCode(7));
    table.setBold({0, 0, 0, last}, true);
    table.setFontSize({1, 0, 8, last}, 10);
    return table;
}

} // namespace dovrin::cards
