// The documents of the tables program, read back from the document model.
#include "tables/domain/tabledocuments.h"

#include "tables/domain/calculator.h"
#include "common/docs/printcontrol.h"
#include "common/testing/doclines.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <set>

using namespace dovrin;
using namespace dovrin::tables;
using dovrin::test::tableRow;
using dovrin::test::tablesOf;

namespace {

// A row for boys of 12 whose standard is the performance at 900 points, the entry the layout tests
// read back in row 21. The short name doubles as the full name, and the hand adjustment is filled
// in for kinds without a hand column too, so tests override just what they need.
TableRowValues event(int kind, double standard, const QString &shortName = u"100m"_qs)
{
    TableRowValues v;
    v.gender = u"S"_qs;
    v.besk = 3;
    v.age = 12;
    v.shortName = shortName;
    v.fullName = shortName;
    v.standard = standard;
    v.crv = 1.1;
    v.top = 400;
    v.bot = 380;
    v.t = 4;
    v.b = 4.2;
    v.kind = eventKind(kind);
    v.handAdjustment = 0.24;
    return v;
}

// Counts the explicit breaks in the flow, not the pages the text happens to fill.
int pageBreaks(const docs::Document &doc)
{
    int n = 0;
    for (const docs::FlowBlock &b : doc.flow)
        n += std::holds_alternative<docs::FlowPageBreak>(b) ? 1 : 0;
    return n;
}

bool isBold(const docs::Table &t, int row, int col) { return t.cell(row, col).bold.value_or(false); }

} // namespace

// Four blocks of 51 rows cover 1000 down to 0 in steps of 5. That is 201 points, and 750, 500 and
// 250 stand in two blocks, making 4 * 51 = 204 places. With a header and a closing row there are
// 53 rows, and points, hand and electronic columns make 4 * 3 = 12.
TEST(PointsTableDocument, TableWithHandColumn)
{
    const TableRowValues sprint = event(1, 12.0);
    const docs::Table t = pointsTableLayout(sprint, computeTableLists(sprint, 1000), 1000, Language::Afrikaans);
    ASSERT_EQ(t.columnCount(), 12);
    ASSERT_EQ(t.rowCount(), 53);
    const QStringList header = tableRow(t, 0);
    EXPECT_EQ(header.join(u'|'), u"Punt|H|E|Punt|H|E|Punt|H|E|Punt|H|E"_qs);
    EXPECT_EQ(tableRow(t, 52), header);
    EXPECT_EQ(t.headerRows(), 1);
    // Points run 1000 .. 750, 750 .. 500, 500 .. 250, 250 .. 0 in steps of 5, each after a blank.
    for (int p = 0; p < 4; ++p) {
        // Row r of block p holds 1000 - 250p - 5(r - 1) points: in block 1, row 1 is 750, row 21
        // is 650 and row 51 is 500.
        EXPECT_EQ(t.text(1, 3 * p), u' ' + QString::number(1000 - 250 * p));
        EXPECT_EQ(t.text(51, 3 * p), u' ' + QString::number(750 - 250 * p));
        EXPECT_EQ(t.text(21, 3 * p), u' ' + QString::number(900 - 250 * p));
    }
    EXPECT_EQ(t.text(21, 2), u"12.00"_qs); // 900 points is the reference
    double width = 0;
    for (const docs::Column &c : t.columns()) {
        width += c.width;
        EXPECT_EQ(c.align, docs::Align::Centre);
    }
    EXPECT_NEAR(width, docs::cm(16), 1);
    // Bold: header, closing row and the points columns.
    for (int c = 0; c < 12; ++c) {
        EXPECT_TRUE(isBold(t, 0, c));
        EXPECT_TRUE(isBold(t, 52, c));
        EXPECT_EQ(isBold(t, 10, c), c % 3 == 0) << c;
    }
    // Kinds 1 and 5 print seconds in every pair, also above 60.
    const TableRowValues slow = event(1, 70.0, u"400m"_qs);
    const docs::Table s = pointsTableLayout(slow, computeTableLists(slow, 1000), 1000, Language::English);
    EXPECT_EQ(s.text(0, 0), u"Point"_qs);
    for (int r = 1; r <= 51; ++r)
        for (int p = 0; p < 4; ++p)
            EXPECT_FALSE(s.text(r, 3 * p + 2).contains(u':')) << r;
}

TEST(PointsTableDocument, ColumnsAndFormsOfOtherKinds)
{
    // Kind 7 has no hand column, so a block is two columns wide, performances stand at 2p + 1 and
    // the table has 4 * 2 = 8 columns.
    const TableRowValues jump = event(7, 6.5, u"VS"_qs);
    const docs::Table f = pointsTableLayout(jump, computeTableLists(jump, 1000), 1000, Language::Afrikaans);
    ASSERT_EQ(f.columnCount(), 8);
    EXPECT_EQ(tableRow(f, 0).join(u'|'), u"Punt|Prestasie|Punt|Prestasie|Punt|Prestasie|Punt|Prestasie"_qs);
    EXPECT_EQ(tableRow(f, 52).join(u'|'), u"Punt|Prestasie|Punt|Prestasie|Punt|Prestasie|Punt|Prestasie"_qs);
    EXPECT_EQ(f.text(21, 1), u"6.50"_qs);
    EXPECT_TRUE(isBold(f, 5, 2));
    EXPECT_FALSE(isBold(f, 5, 3));

    const TableRowValues mile = event(2, 75.5, u"600m"_qs);
    const docs::Table m = pointsTableLayout(mile, computeTableLists(mile, 1000), 1000, Language::English);
    EXPECT_EQ(tableRow(m, 0).join(u'|'), u"Point|Perform|Point|Perform|Point|Perform|Point|Perform"_qs);
    EXPECT_EQ(tableRow(m, 52).join(u'|'), u"Point|Perform|Point|Perform|Point|Perform|Point|Perform"_qs);
    EXPECT_EQ(m.text(21, 1), u"1:15.50"_qs);

    // Past an hour the form gains a part: 3725.5 = 3600 + 2 * 60 + 5.5, with minutes and seconds
    // padded to two digits.
    const TableRowValues walk = event(10, 3725.5, u"20000m Stap"_qs);
    const docs::Table w = pointsTableLayout(walk, computeTableLists(walk, 1000), 1000, Language::Afrikaans);
    EXPECT_EQ(w.text(21, 1), u"1:02:05.50"_qs);

    // A relay of kind 3: seconds in the first pair, the time form in the others.
    const TableRowValues relay = event(3, 75.5, u"4x200m"_qs);
    const docs::Table r = pointsTableLayout(relay, computeTableLists(relay, 1000), 1000, Language::Afrikaans);
    ASSERT_EQ(r.columnCount(), 12);
    EXPECT_EQ(r.text(21, 2), u"75.50"_qs);
    bool timeLater = false;
    for (int row = 1; row <= 51; ++row) {
        EXPECT_FALSE(r.text(row, 2).contains(u':'));
        timeLater = timeLater || r.text(row, 5).contains(u':');
    }
    EXPECT_TRUE(timeLater);
}

TEST(PointsTableDocument, RepeatedValuesStandOnceAndHandTimesTakeTheirTenths)
{
    // Down to the tenth: 10.54 - 0.24 is 10.3 on paper but a hair under it in binary.
    const struct {
        double electronic, offset, hand;
    } times[] = {
        {10.52, 0.24, 10.2}, {10.34, 0.24, 10.1}, {10.54, 0.24, 10.3},
        {12.04, 0.24, 11.8}, {5.14, 0.24, 4.9},   {10.59, 0.24, 10.3},
    };
    // The result is cut down to the tenth and not rounded: 10.59 - 0.24 = 10.35 gives 10.3, and
    // 10.52 - 0.24 = 10.28 gives 10.2. A plain floor would turn the 10.54 case into 10.2.
    for (const auto &c : times)
        EXPECT_DOUBLE_EQ(handTime(c.electronic, c.offset), c.hand) << c.electronic;
    // Below 300 m the hand allowance is 0.24, from 300 m on 0.14; a name without a distance counts as 0.
    for (const auto &[name, offset] : {std::pair{u"100m", 0.24}, std::pair{u"200m", 0.24}, std::pair{u"300mH", 0.14},
                                       std::pair{u"400m", 0.14}, std::pair{u"HS", 0.24}})
        EXPECT_DOUBLE_EQ(handTimeOffset(QString::fromUtf16(name)), offset) << QString::fromUtf16(name).toStdString();

    // A short sprint on a steep curve: neighbouring points share hundredths and, more often, tenths.
    TableRowValues sprint = event(1, 7.4, u"60m"_qs);
    sprint.crv = 1.01;
    const TableLists lists = computeTableLists(sprint, 1000);
    const points::TvwCalc calc = tvwFromRow(sprint, false);
    // The expected values are worked out again without the blanking, entry n standing for 1000 -
    // 5n points, so the lists can be compared against full runs.
    std::array<double, kTableEntries> raw{}, hand{};
    for (int n = 0; n < kTableEntries; ++n) {
        raw[size_t(n)] = points::performanceForPoints(calc, 1000 - 5 * n);
        hand[size_t(n)] = handTime(raw[size_t(n)], 0.24);
    }
    int blanksE = 0, blanksH = 0;
    for (size_t n = 0; n < size_t(kTableEntries); ++n) {
        // A performance stands on the lowest points of its run, a hand time on the highest.
        const bool sameBelow = n + 1 < size_t(kTableEntries) && raw[n] == raw[n + 1];
        EXPECT_EQ(lists.performances[n], sameBelow ? 0 : raw[n]) << n;
        // Hand times go the other way: of three equal values the first stays and the next two
        // become 0. One line may thus show a hand time without a performance, or the reverse.
        const bool sameAbove = n > 0 && hand[n] == hand[n - 1];
        EXPECT_EQ(lists.handTimes[n], sameAbove ? 0 : hand[n]) << n;
        blanksE += sameBelow ? 1 : 0;
        blanksH += sameAbove ? 1 : 0;
    }
    EXPECT_GT(blanksE, 0);
    EXPECT_GT(blanksH, blanksE);
    const docs::Table t = pointsTableLayout(sprint, lists, 1000, Language::Afrikaans);
    int blankCells = 0, emptyHand = 0;
    for (int r = 1; r <= 51; ++r)
        for (int p = 0; p < 4; ++p) {
            // The layout turns a 0 into two spaces in the electronic column but into an empty
            // string in the hand column, so the two need different tests.
            blankCells += t.text(r, 3 * p + 2) == u"  " ? 1 : 0;
            emptyHand += t.text(r, 3 * p + 1).isEmpty() ? 1 : 0;
        }
    EXPECT_GT(blankCells, 0);
    EXPECT_GT(emptyHand, 0);
}

TEST(PointsTableDocument, HeadingsPerGenderAndAge)
{
    struct Case {
        const char *gender;
        double age;
        const char *af;
        const char *en;
    };
    // Age picks the wording: 12 is a child, 19 a junior, 20 to 24 an adult with the age shown, 25
    // and 40 an adult without it. The empty gender lands on the girls' wording. Double spaces are
    // part of the expected text, while the junior captions have single ones.
    const Case cases[] = {
        {"S", 12, "Seuns  12 Jaar", "Boys  12 Year"},
        {"S", 19, "Junior Mans 19 Jaar", "Junior Men 19 Year"},
        {"S", 20, "Mans  20 Jaar", "Men  20 Year"},
        {"S", 24, "Mans  24 Jaar", "Men  24 Year"},
        {"S", 25, "Mans", "Men"},
        {"S", 40, "Mans", "Men"},
        {"M", 12, "Dogters  12 Jaar", "Girls  12 Year"},
        {"M", 19, "Junior Vroue 19 Jaar", "Junior Women 19 Year"},
        {"M", 22, "Vroue  22 Jaar", "Women  22 Year"},
        {"M", 25, "Vroue", "Women"},
        {"", 0, "Dogters  0 Jaar", "Girls  0 Year"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(groupCaption(QString::fromLatin1(c.gender), c.age, Language::Afrikaans), QString::fromLatin1(c.af));
        EXPECT_EQ(groupCaption(QString::fromLatin1(c.gender), c.age, Language::English), QString::fromLatin1(c.en));
    }

    TableRowValues row = event(1, 12);
    row.fullName = u"100m"_qs;
    EXPECT_EQ(tableHeading(row, Language::Afrikaans, u"Seevlak"_qs), u"Seuns  12 Jaar - 100m"_qs);
    // This note comes out as a list of distances without brackets, whereas the 0.84m note below is
    // put in brackets as it stands.
    row.note = u"4,3,2,1"_qs;
    EXPECT_EQ(tableHeading(row, Language::Afrikaans, u"1500m"_qs),
              u"Seuns  12 Jaar - 100m 100m, 200m, 300m, 400m      Hoogte gebruik: 1500m"_qs);
    row.note = u"0.84m"_qs;
    EXPECT_EQ(tableHeading(row, Language::English, u"1500m"_qs),
              u"Boys  12 Year - 100m (0.84m)      Height used: 1500m"_qs);
    EXPECT_EQ(tableHeading(row, Language::English, u"Sea level"_qs), u"Boys  12 Year - 100m (0.84m)"_qs);
    // The sea-level test reads the form's own word: the Afrikaans one on the English form is no sea level.
    EXPECT_TRUE(tableHeading(row, Language::English, u"Seevlak"_qs).endsWith(u"Height used: Seevlak"_qs));
    // The kind now rules the altitude out, although 1500m is passed and the same row showed its
    // altitude before.
    row.kind = EventKind::VaultAndThrows;
    EXPECT_EQ(tableHeading(row, Language::Afrikaans, u"1500m"_qs), u"Seuns  12 Jaar - 100m (0.84m)"_qs);
}

TEST(PointsTableDocument, MarkedTablesOnePerPageSavedInTheDataFolder)
{
    QTemporaryDir dir;
    // One control serves the three print calls, so anything a document leaves on it, such as a
    // header or an export name, would show up in the next.
    docs::PrintControl printer;
    // A list document before leaves its numbered header on the control; the tables set their own (none).
    printTableList(printer, dir.filePath(u"ATabel.doc"_qs), Language::Afrikaans, {event(1, 12)}, u"Seevlak"_qs);
    EXPECT_EQ(printer.document()->header.text, u"| - %d -\n2020 - 2023 TVW Tabel"_qs);
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(u"ATabel.doc"_qs)));

    TableRowValues second = event(7, 6.5, u"VS"_qs);
    second.gender = u"M"_qs;
    second.age = 14;
    second.fullName = u"Verspring"_qs;
    TableRowValues demonstration = event(1, 12);
    // All four shape values are cleared, as the loader does for a row with a short KA.
    demonstration.crv = demonstration.top = demonstration.bot = demonstration.b = 0; // KA not set: no table
    demonstration.fullName = u"Demo"_qs;
    // A row without a table stands first and another between the two real ones. A break tied to
    // the row's position would give extra pages; the expected count is one, between the printed
    // tables.
    printMarkedTables(printer, dir.filePath(u"Tabel.doc"_qs), Language::Afrikaans,
                      {demonstration, event(1, 12), demonstration, second}, u"1500m"_qs);
    const auto doc = printer.document();
    EXPECT_TRUE(doc->header.text.isEmpty());
    EXPECT_EQ(doc->orientation, docs::Orientation::Portrait);
    EXPECT_EQ(tablesOf(*doc).size(), 2u);
    EXPECT_EQ(pageBreaks(*doc), 1);
    EXPECT_TRUE(doc->exported.ok());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(u"Tabel.doc"_qs)));
    EXPECT_TRUE(printer.exportFile().isEmpty());
    const QString text = doc->dump();
    EXPECT_TRUE(text.contains(u"Seuns  12 Jaar - 100m      Hoogte gebruik: 1500m"_qs)) << text.left(300).toStdString();
    EXPECT_TRUE(text.contains(u"Dogters  14 Jaar - Verspring"_qs));
    EXPECT_FALSE(text.contains(u"Verspring      Hoogte"_qs));
    EXPECT_FALSE(text.contains(u"Demo"_qs));

    // No marked row: an empty document, ended and saved all the same.
    printMarkedTables(printer, dir.filePath(u"Table.doc"_qs), Language::English, {}, u"Sea level"_qs);
    EXPECT_TRUE(tablesOf(*printer.document()).empty());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(u"Table.doc"_qs)));
}

TEST(PointsTableDocument, LongHeadingsShrinkOrBreakBeforeTheAltitude)
{
    // The heading's texts outside the table, each with its size and line.
    const auto headingTexts = [](const docs::Document &doc) {
        std::vector<const docs::TextItem *> texts;
        for (const docs::PageItem &item : doc.pages[0].items)
            if (const auto *t = std::get_if<docs::TextItem>(&item);
                t && t->cell < 0 && t->font.bold && t->font.size >= 10)
                texts.push_back(t);
        return texts;
    };
    const auto lineOf = [](const std::vector<const docs::TextItem *> &texts, int line) {
        QString text;
        for (const docs::TextItem *t : texts)
            if (t->line == line)
                text += t->text;
        return text.trimmed();
    };
    docs::PrintControl printer;
    const struct {
        const char16_t *fullName;
        const char16_t *note;
        double size; ///< 0: broken before the altitude at 12 points
    } cases[] = {
        {u"100m", u"", 12},
        {u"Hekkies 80m (0.762m) Seuns A-span", u"Uitdun", 11.5},
        {u"4x100m Aflos Gemengde Spanne", u"4,3,2,1", 0},
    };
    for (const auto &c : cases) {
        TableRowValues row = event(1, 12);
        row.fullName = QString::fromUtf16(c.fullName);
        row.note = QString::fromUtf16(c.note);
        // printPointsTable writes into a document that its caller has started, and the page items
        // are read after endDocument.
        printer.startDocument();
        printPointsTable(printer, row, 1000, u"1400m"_qs, Language::Afrikaans);
        printer.endDocument();
        const auto texts = headingTexts(*printer.document());
        ASSERT_FALSE(texts.empty());
        const QString heading = tableHeading(row, Language::Afrikaans, u"1400m"_qs);
        // A size above 0 is an upper bound: 11.5 makes the middle heading shrink from 12 by at
        // least half a point, with 10 as the floor. The whole heading must then stand on one line
        // within the printer's width.
        if (c.size > 0) {
            EXPECT_EQ(lineOf(texts, texts.front()->line), heading);
            EXPECT_LE(texts.front()->font.size, c.size) << heading.toStdString();
            EXPECT_GE(texts.front()->font.size, 10);
            EXPECT_LE(texts.front()->width, printer.lineWidth());
        } else {
            // The first line must equal the part before the altitude and the next line the
            // altitude text alone; lineOf trims, so spaces at the break do not count.
            EXPECT_EQ(lineOf(texts, texts.front()->line),
                      tableHeadingParts(row, Language::Afrikaans, u"1400m"_qs).first);
            EXPECT_EQ(lineOf(texts, texts.front()->line + 1), u"Hoogte gebruik: 1400m"_qs);
            EXPECT_EQ(texts.front()->font.size, 12);
        }
    }
}

TEST(PointsTableDocument, PrintListHeadsItsPagesWithNumbersAndTitle)
{
    QTemporaryDir dir;
    docs::PrintControl printer;
    printTableList(printer, dir.filePath(u"ETabel.doc"_qs), Language::English, {event(1, 12), event(1, 13)},
                   u"Sea level"_qs);
    const auto doc = printer.document();
    EXPECT_EQ(doc->header.text, u"| - %d -\n2020 - 2023 TVW Table"_qs);
    EXPECT_EQ(doc->header.font.size, 16);
    EXPECT_TRUE(doc->header.font.bold);
    EXPECT_EQ(pageBreaks(*doc), 1);
    EXPECT_TRUE(doc->pageText(0).contains(u"- 1 -"_qs));
    EXPECT_TRUE(doc->pageText(doc->pageCount() - 1).contains(QString(u"- %1 -"_qs).arg(doc->pageCount())));
}

TEST(ComparisonDocument, OneLinePerMarkedTableInLandscape)
{
    QTemporaryDir dir;
    docs::PrintControl printer;
    TableRowValues relay = event(3, 75.5, u"4x200m"_qs);
    relay.fullName = u"4x200m Aflos"_qs;
    TableRowValues jump = event(7, 6.5, u"VS"_qs);
    jump.fullName = u"Verspring"_qs;
    jump.gender = u"M"_qs;
    TableRowValues broken = event(1, 12);
    // A curve value of 1 still counts as a table, so the line is printed with blank levels, unlike
    // the cleared row below, which gets no line at all.
    broken.crv = 1; // no curve: every level blank
    TableRowValues demonstration = event(1, 12);
    demonstration.crv = demonstration.top = demonstration.bot = demonstration.b = 0; // KA not set: no line
    compareTables(printer, dir.filePath(u"Vergelyk.doc"_qs), Language::Afrikaans,
                  {event(2, 75.5), demonstration, relay, jump, broken}, u"1500m"_qs, false);
    const auto doc = printer.document();
    EXPECT_EQ(doc->orientation, docs::Orientation::Landscape);
    EXPECT_TRUE(doc->header.text.isEmpty());
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(u"Vergelyk.doc"_qs)));
    EXPECT_TRUE(doc->dump().contains(u"KV Vizedevu:  TVW Tabel vergelykings - Hoogte gebruik: 1500m"_qs));
    const auto ts = tablesOf(*doc);
    ASSERT_EQ(ts.size(), 1u);
    const docs::Table &t = ts[0];
    // Five rows were passed and one has no table: four lines and the header make 5.
    ASSERT_EQ(t.rowCount(), 5);
    ASSERT_EQ(t.columnCount(), 9);
    // Column c holds the level 200 + 100c, so column 7 is 900 points, where the standard itself
    // must appear.
    EXPECT_EQ(tableRow(t, 0).join(u'|'), u"Item|300|400|500|600|700|800|900|1000"_qs);
    EXPECT_EQ(t.columns()[0].width, 3200);
    EXPECT_EQ(t.columns()[1].width, 1100);
    EXPECT_EQ(t.rowHeight(), 280);
    EXPECT_EQ(t.text(1, 7), u"1:15.50 "_qs); // 900 points, kind 2 in the time form
    EXPECT_EQ(t.text(2, 7), u"75.50 "_qs); // kind 3 always in seconds here
    EXPECT_EQ(t.text(3, 7), u"6.50 "_qs);
    EXPECT_EQ(t.text(1, 0), u"Seuns 12 - 100m"_qs);
    EXPECT_EQ(t.text(3, 0), u"Dogters 12 - Verspring"_qs);
    for (int c = 1; c < 9; ++c)
        EXPECT_TRUE(t.text(4, c).isEmpty()) << c; // blank, never the text before it
    // Hand timing: the electronic performance less the adjustment.
    compareTables(printer, dir.filePath(u"Compare.doc"_qs), Language::English, {event(1, 12.0)}, u"Sea level"_qs, true);
    // 12.00 - 0.24 = 11.76 keeps its hundredths here; the points table would cut the hand time to
    // 11.7.
    EXPECT_EQ(tablesOf(*printer.document())[0].text(1, 7), u"11.76 "_qs);
    EXPECT_TRUE(
        printer.document()->dump().contains(u"RA Varodudir:  TVW Table comparisons - Height used: Sea level"_qs));
}

TEST(AltitudeDocument, ListsAdjustedTypesButNotKindTen)
{
    // Heights 1000 to 1900 m get 0.5 to 5 seconds in all types; the value for 2000 m is passed
    // separately because the listing turns on it.
    const auto type = [](const char *name, int kind, std::optional<double> h2000) {
        meet::EventType t;
        t.Ita = QString::fromLatin1(name);
        t.Tipe = kind;
        for (int i = 0; i < 10; ++i)
            t.altitudeSeconds[size_t(i)] = 0.5 * (i + 1);
        t.altitudeSeconds[10] = h2000;
        return t;
    };
    // Of the five types just 1500m and 800m are listed. 20000m Stap drops out by kind 10, 100m by
    // its zero at 2000 m and Sonder by its blank there, though both have values at the lower
    // heights.
    const std::vector<meet::EventType> types{type("1500m", 2, 6.0), type("20000m Stap", 10, 9.0), type("100m", 1, 0.0),
                                             type("Sonder", 2, std::nullopt), type("800m", 2, 1.25)};
    QTemporaryDir dir;
    docs::PrintControl printer;
    // The document takes over the orientation it finds on the control, so landscape has to be set
    // before the call.
    printer.setOrientation(docs::Orientation::Landscape);
    printAltitudeAdjustments(printer, dir.filePath(u"Adjust.doc"_qs), Language::English, types);
    const auto doc = printer.document();
    EXPECT_EQ(doc->orientation, docs::Orientation::Landscape); // not set by this document
    const QString text = doc->dump();
    EXPECT_TRUE(text.contains(u"Aanpassing vir baanitems."_qs));
    EXPECT_TRUE(text.contains(u"Height above sea level in meter.        Adjustment in seconds."_qs));
    const docs::Table t = tablesOf(*doc)[0];
    ASSERT_EQ(t.rowCount(), 3);
    EXPECT_EQ(tableRow(t, 0).join(u'|'), u"Item|1000|1100|1200|1300|1400|1500|1600|1700|1800|1900|2000"_qs);
    // Adjustments print without trailing zeros, and the last column shows the 6.0 passed in, not a
    // continued 5.5.
    EXPECT_EQ(tableRow(t, 1).join(u'|'), u"1500m|0.5|1|1.5|2|2.5|3|3.5|4|4.5|5|6"_qs);
    EXPECT_EQ(t.text(2, 0), u"800m"_qs);
    EXPECT_EQ(t.text(2, 11), u"1.25"_qs);
    EXPECT_TRUE(isBold(t, 0, 5));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(u"Adjust.doc"_qs)));
    EXPECT_EQ(altitudeFileName(Language::Afrikaans), u"Aanpas.doc"_qs);
}
