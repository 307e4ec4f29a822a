/*
 * Takes result cards through their whole round between a workbook and a meeting: a filled-in card
 * is read, its results are imported into a capture session, athletes added by hand are registered,
 * and a card for a later item is written. The reading tests build a workbook with writeCard and
 * compare what readExcelCard returns as joined text. The import tests skip the workbook and hand
 * the session a card made in memory, then look at the entry grid and the stored tables. The
 * writing tests open the saved file cell by cell. Drawn rows start at row 13, and cell A2 holds
 * the first row of the added section.
 */
#include "meeting/tests/fixture.h"

#include "common/testing/meetingbuilder.h"

#include "meeting/domain/excelcard.h"
#include "meeting/domain/nextround.h"
#include "common/sheets/writer.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace dovrin::meeting::testing {

namespace {

// One row to put on a card. The cells are text so that an empty string can stand for a blank one;
// row counts from 1, as the workbook does.
struct WrittenRow {
    int row;
    QString nommer, heat, lane, name, team, place, performance, wind;
};

/// A filled-in card in the cell layout of its kind, as the officials hand it back; A1 holds the kind,
/// or the number given.
QString writeCard(const QString &path, int kind, int a2, const std::vector<WrittenRow> &rows,
                  std::optional<double> a1 = std::nullopt)
{
    // Columns count from 1, so a wind of 0 can mark a layout that has no wind column. The other
    // three are cell names, because the heading cells move with the layout too.
    struct Cells {
        int place, performance, wind;
        const char16_t *item, *name, *age;
    };
    const Cells cells[] = {{17, 16, 0, u"M7", u"N5", u"J9"},
                           {24, 22, 23, u"Q7", u"S5", u"K9"},
                           {40, 39, 0, u"Z7", u"AD5", u"L9"},
                           {10, 9, 11, u"M7", u"N5", u"J9"}};
    // Kinds 1 to 3 have their own layout and every other number takes the fourth, so kind 9 is
    // laid out as kind 4 is. This has to agree with cardKindOf, or the reader would look in the
    // wrong columns.
    const Cells &c = cells[kind >= 1 && kind <= 3 ? kind - 1 : 3];
    sheets::Writer w(path);
    // a1 changes the number in the cell but not the layout chosen above, which lets a test put an
    // out-of-range kind on a track card.
    w.setNumber(1, 1, a1.value_or(kind));
    w.setNumber(2, 1, a2);
    const auto put = [&w](const QString &cell, const QString &text) {
        // Splits a cell name into column and row. The letters are digits in base 26 with A as 1:
        // AD5 gives 1 * 26 + 4 = column 30, row 5. The loop stops at the first digit, so a name
        // needs one.
        int col = 0, i = 0;
        for (; cell.at(i).isLetter(); ++i)
            col = col * 26 + (cell.at(i).unicode() - u'A' + 1);
        w.setText(cell.mid(i).toInt(), col, text);
    };
    // The blanks around the 7 are deliberate: the caption read back must begin with a bare "7".
    put(QString::fromUtf16(c.item), u" 7 "_qs);
    put(QString::fromUtf16(c.name), u"Verspring"_qs);
    put(u"G9"_qs, u"Seuns / Boys"_qs);
    put(QString::fromUtf16(c.age), u"14"_qs);
    // The dividing text stands one row above the added section: an A2 of 17 puts it in G16.
    w.setText(a2 - 1, 7, u"Voeg onder by/Add new below"_qs);
    for (const WrittenRow &r : rows) {
        if (!r.nommer.isEmpty())
            w.setNumber(r.row, 1, r.nommer.toDouble());
        w.setText(r.row, 4, r.heat);
        w.setText(r.row, 5, r.lane);
        w.setText(r.row, 7, r.name);
        w.setText(r.row, 8, r.team);
        bool number = false;
        // A blank place fails the conversion, so no cell is written for it and no 0 appears on the
        // card.
        const double place = r.place.toDouble(&number);
        if (number)
            w.setNumber(r.row, c.place, place);
        // A measured result is stored as a number cell and anything else as text, so the reader
        // has to turn 5.5 back into the text "5.5".
        const double perf = r.performance.toDouble(&number);
        if (number)
            w.setNumber(r.row, c.performance, perf);
        else
            w.setText(r.row, c.performance, r.performance);
        if (c.wind && !r.wind.isEmpty())
            w.setNumber(r.row, c.wind, r.wind.toDouble());
    }
    // EXPECT and not ASSERT, because a failing ASSERT returns without a value and so does not
    // compile in a function that returns a string.
    EXPECT_TRUE(w.save());
    return path;
}

/// The rows as the card's columns read: place, name, team, performance, heat, lane, number, wind;
/// a blank where nothing was written.
QStringList rowsOf(const std::vector<CardRow> &rows)
{
    // A 0 means "nothing there" for place, heat, lane and athlete number. Wind is an optional
    // instead, so a reading of 0 shows as "0" and only a missing one shows as a blank.
    const auto whole = [](long long n) { return n > 0 ? QString::number(n) : QString(); };
    QStringList out;
    for (const CardRow &r : rows)
        out << QStringList{whole(r.place),   r.name,
                           r.team,           r.performance,
                           whole(r.heat),    whole(r.lane),
                           whole(r.athlete), r.wind ? QString::number(*r.wind) : QString()}
                   .join(u'|');
    return out;
}

/// A card row from its cells in the card's column order, as rowsOf shows them.
CardRow cardRow(const QStringList &c)
{
    // Expects eight cells. An empty text converts to 0, which rowsOf shows as a blank again; the
    // wind is tested separately so that a blank stays apart from 0.
    CardRow r{c[0].toInt(), c[1], c[2], c[3], c[4].toInt(), c[5].toInt(), c[6].toLongLong(), std::nullopt};
    if (!c[7].isEmpty())
        r.wind = c[7].toDouble();
    return r;
}

} // namespace

TEST(ExcelCardRead, EveryKindGapsAndTheAddedSection)
{
    QTemporaryDir dir;
    // With A2 at 17, rows 13 to 15 are drawn, row 16 holds the dividing text and the added section
    // starts at 17. The empty row 14 is passed over, but the blank row 19 ends the added section,
    // so the name in row 20 must not turn up.
    const std::vector<WrittenRow> rows{
        {13, u"1001"_qs, u"1"_qs, u"2"_qs, u"Anna Smit"_qs, u"ALP"_qs, u"1"_qs, u"5.5"_qs, u"1.2"_qs},
        {14, {}, {}, {}, {}, {}, {}, {}, {}}, // an empty draw slot
        {15, u"2001"_qs, u"1"_qs, u"3"_qs, u"Carl Cronje"_qs, u"BET"_qs, {}, {}, {}},
        {17, {}, u"1"_qs, u"4"_qs, u"Jan Nuwe"_qs, u"ALP"_qs, u"3"_qs, u"4.8"_qs, u"-0.4"_qs},
        {18, {}, u"1"_qs, u"5"_qs, u"Solo"_qs, u"BET"_qs, u"4"_qs, u"4.1"_qs, {}},
        {20, {}, {}, {}, u"After a blank"_qs, {}, {}, {}, {}},
    };
    ExcelCard card;
    ASSERT_EQ(readExcelCard(writeCard(dir.filePath(u"k2.xlsx"_qs), 2, 17, rows), card), sheets::Reader::Error::None);
    EXPECT_EQ(card.itemCaption, u"7 Verspring Seuns / Boys 14"_qs);
    EXPECT_EQ(rowsOf(card.drawn),
              (QStringList{u"1|Anna Smit|ALP|5.5|1|2|1001|1.2"_qs, u"|Carl Cronje|BET||1|3|2001|"_qs}));
    EXPECT_EQ(rowsOf(card.added), (QStringList{u"3|Jan Nuwe|ALP|4.8|1|4||-0.4"_qs, u"4|Solo|BET|4.1|1|5||"_qs}));
    EXPECT_TRUE(card.addedShown);

    // The same rows go through the other layouts. 9 is no kind of its own and must read just as 4
    // does.
    for (int kind : {1, 3, 4, 9}) {
        ExcelCard k;
        ASSERT_EQ(readExcelCard(writeCard(dir.filePath(u"k%1.xlsx"_qs.arg(kind)), kind, 17, rows), k),
                  sheets::Reader::Error::None);
        ASSERT_EQ(k.drawn.size(), 2u) << kind;
        EXPECT_EQ(k.drawn[0].place, 1) << kind;
        EXPECT_EQ(k.drawn[0].performance, u"5.5"_qs) << kind;
        const bool noWind = kind == 1 || kind == 3; // the card has no wind column: no wind
        EXPECT_EQ(k.drawn[0].wind, noWind ? 0.0 : 1.2) << kind;
        // The second added row has no wind written. With a wind column that stays unknown; without
        // one it becomes 0.
        EXPECT_EQ(k.added.at(1).wind, noWind ? std::optional(0.0) : std::nullopt) << kind;
    }

    // No drawn entrants: row 13 is not read, the added section starts at 14.
    ExcelCard none;
    // An A2 of 14 puts the dividing row at 13 itself, which leaves no row for a drawn athlete.
    ASSERT_EQ(readExcelCard(writeCard(dir.filePath(u"none.xlsx"_qs), 2, 14,
                                      {{13, u"1001"_qs, {}, {}, u"Stray"_qs, {}, {}, {}, {}},
                                       {14, {}, {}, {}, u"Late Comer"_qs, u"ALP"_qs, u"1"_qs, u"5"_qs, {}}}),
                            none),
              sheets::Reader::Error::None);
    EXPECT_TRUE(none.drawn.empty());
    EXPECT_EQ(rowsOf(none.added), QStringList{u"1|Late Comer|ALP|5||||"_qs});

    // Nothing below the line; a foreign file leaves the card as it was.
    ExcelCard plain;
    ASSERT_EQ(readExcelCard(writeCard(dir.filePath(u"plain.xlsx"_qs), 2, 17, {rows[0]}), plain),
              sheets::Reader::Error::None);
    EXPECT_FALSE(plain.addedShown);
    QFile text(dir.filePath(u"notes.xls"_qs));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("Pos;Naam\n");
    text.close();
    QString detail;
    // The name ends in .xls but the content is plain text, so the content has to decide. plain
    // already holds one drawn row from the read before, which shows whether a failed read touches
    // the card.
    EXPECT_EQ(readExcelCard(text.fileName(), plain, &detail), sheets::Reader::Error::NotAWorkbook);
    EXPECT_FALSE(detail.isEmpty());
    EXPECT_EQ(plain.drawn.size(), 1u);
}

// A1 is read in range: only 1, 2 and 3 name a field card; every other number, however far beyond a
// whole number of the machine, is the track card.
static_assert(cardKindOf(1) == 1 && cardKindOf(2.5) == 2 && cardKindOf(3.99) == 3);
// The fraction is cut off, not rounded: 0.5 becomes 0 and so falls outside 1 to 3.
static_assert(cardKindOf(0) == 4 && cardKindOf(0.5) == 4 && cardKindOf(4) == 4 && cardKindOf(-1) == 4);
// 4294967297 is 2^32 + 1 and would wrap to 1 in 32 bits, as would -4294967295; the range must
// therefore be tested on the double, before any conversion to a whole number.
static_assert(cardKindOf(4294967297.0) == 4 && cardKindOf(-4294967295.0) == 4 && cardKindOf(1e300) == 4);

TEST(ExcelCardRead, AKindBeyondAWholeNumberReadsAsTheTrackCard)
{
    QTemporaryDir dir;
    const std::vector<WrittenRow> rows{
        {13, u"1001"_qs, u"1"_qs, u"2"_qs, u"Anna Smit"_qs, u"ALP"_qs, u"1"_qs, u"12.5"_qs, u"1.2"_qs}};
    // 4294967298 would wrap to 2, and 9.2e18 lies just under the limit of a 64-bit integer. Read
    // as a field card, place and performance would be sought in the wrong columns and the row
    // below would not match.
    for (double a1 : {4294967297.0, 4294967298.0, -4294967295.0, 1e300, 9.2e18}) {
        ExcelCard card;
        ASSERT_EQ(readExcelCard(writeCard(dir.filePath(u"k.xlsx"_qs), 4, 15, rows, a1), card),
                  sheets::Reader::Error::None);
        EXPECT_EQ(rowsOf(card.drawn), QStringList{u"1|Anna Smit|ALP|12.5|1|2|1001|1.2"_qs}) << a1;
    }
}

TEST(ExcelCardRead, ALegacyCard)
{
    ExcelCard card;
    // The card belongs to the test data of the sheets library and is reached from this suite's
    // data folder; cleanPath folds the ".." steps away.
    ASSERT_EQ(readExcelCard(
                  QDir::cleanPath(QStringLiteral(TEST_DATA_DIR "/../../../common/sheets/tests/data/card.xls")), card),
              sheets::Reader::Error::None);
    EXPECT_EQ(card.itemCaption, u"12 Verspring Seuns 14"_qs);
    EXPECT_EQ(rowsOf(card.drawn),
              (QStringList{u"1|Jan Botha|Hoërskool Sentraal|5.43|1|2|3001|-0.4"_qs,
                           u"2|Piet Nel|Laerskool Oos|5.1|1|3|3002|1.8"_qs, u"|Sarel Cilliers|Oos||2|1|4001|"_qs}));
    EXPECT_EQ(rowsOf(card.added), QStringList{u"|Nuwe Atleet|Oos|||||"_qs});
}

// Puts all four athletes of the meeting into heat 1 of the long jump, so an import finds them
// available, and builds cards in memory. The entries are stored before a test calls open().
class ExcelImportTest : public CaptureTest {
protected:
    ExcelImportTest()
    {
        enter(1001, m_longJump, 1, 1);
        enter(1002, m_longJump, 1, 2);
        enter(2001, m_longJump, 1, 3);
        enter(2002, m_longJump, 1, 4);
    }
    ExcelCard card(const std::vector<QStringList> &drawn, const std::vector<QStringList> &added = {})
    {
        ExcelCard c;
        for (const QStringList &r : drawn)
            c.drawn.push_back(cardRow(r));
        for (const QStringList &r : added)
            c.added.push_back(cardRow(r));
        // One flag for each added row, all false: nobody on a fresh card has been registered yet.
        c.registered.assign(added.size(), false);
        return c;
    }
    QString entryOf(const CaptureSession &s, int r) const
    {
        // Rows count from 1 here, as in the tests' expectations, while entryText counts from 0.
        const auto text = [&](EntrantText what) { return entryText(s, r - 1, what); };
        return text(EntrantText::Number) + u'|' + text(EntrantText::Place) + u'|' + text(EntrantText::Performance)
            + u'|' + text(EntrantText::PlacePoints) + u'|' + text(EntrantText::Wind);
    }
};

TEST_F(ExcelImportTest, SharedPlacesSpecialResultsAndASecondPress)
{
    CaptureSession &s = open();
    s.loadItemForCapture(2);
    ASSERT_EQ(int(s.available.size()), 4);
    // The rows are out of order on purpose: the grid must follow the places and not the card. 2001
    // and 1002 both have place 2, but NR takes 1002 out of the ranking, so 2001 alone gets the 3
    // points of second place.
    const ExcelCard c = card({{u"2"_qs, {}, {}, u"5.10"_qs, {}, {}, u"2001"_qs, u"0.3"_qs},
                              {u"1"_qs, {}, {}, u"5.50"_qs, {}, {}, u"1001"_qs, u"1.2"_qs},
                              {u"2"_qs, {}, {}, u"NR"_qs, {}, {}, u"1002"_qs, u"0"_qs},
                              {{}, {}, {}, u"4.00"_qs, {}, {}, u"2002"_qs, u"0"_qs}, // no place: passed over
                              {u"3"_qs, {}, {}, u"6.00"_qs, {}, {}, u"9009"_qs, u"0"_qs}}); // not an entrant
    importExcelRows(s, c);
    ASSERT_EQ(int(s.entrants.size()), 3);
    EXPECT_EQ(entryOf(s, 1), u"1001|1|5.50|5|1.2"_qs); // the winner is row 1
    EXPECT_EQ(entryOf(s, 2), u"2001|2|5.10|3|0.3"_qs);
    EXPECT_EQ(entryOf(s, 3), u"1002||NR||0"_qs); // a special result: last, no place, no points
    EXPECT_EQ(int(s.available.size()), 1);

    // The three placed athletes are no longer available, so importing the same card again must
    // neither double them nor change their results.
    importExcelRows(s, c);
    EXPECT_EQ(int(s.entrants.size()), 3);
    EXPECT_EQ(entryOf(s, 1), u"1001|1|5.50|5|1.2"_qs);
}

// A sprint's card gives its heat one wind: the winner's reading stands in the wind box.
TEST_F(ExcelImportTest, ASprintCardFillsTheHeatsWindFromItsWinner)
{
    enter(1001, m_100m, 1, 4);
    enter(2001, m_100m, 1, 5);
    CaptureSession &s = open();
    s.loadItemForCapture(1);
    ASSERT_EQ(int(s.available.size()), 2);
    // The winner stands second on the card, so taking the first row's wind would give -0.4 and not
    // 1.6.
    importExcelRows(s,
                    card({{u"2"_qs, {}, {}, u"12.40"_qs, {}, {}, u"2001"_qs, u"-0.4"_qs},
                          {u"1"_qs, {}, {}, u"12.10"_qs, {}, {}, u"1001"_qs, u"1.6"_qs}}));
    ASSERT_EQ(int(s.entrants.size()), 2);
    EXPECT_EQ(entryOf(s, 1), u"1001|1|12.10|5|1.6"_qs);
    EXPECT_EQ(s.windBox, u"1.6");

    // The long jump has no heat wind: its box stays as it was.
    s.loadItemForCapture(2);
    importExcelRows(s, card({{u"1"_qs, {}, {}, u"5.50"_qs, {}, {}, u"1001"_qs, u"1.2"_qs}}));
    EXPECT_EQ(entryOf(s, 1), u"1001|1|5.50|5|1.2"_qs);
    EXPECT_EQ(s.windBox, u"0");
}

TEST_F(ExcelImportTest, PointsFollowTheResultsUpToTheScoringPlaces)
{
    CaptureSession &s = open();
    s.loadItemForCapture(2);
    importExcelRows(s,
                    card({{u"1"_qs, {}, {}, u"5.50"_qs, {}, {}, u"1001"_qs, {}},
                          {u"2"_qs, {}, {}, u"5.40"_qs, {}, {}, u"1002"_qs, {}},
                          {u"2"_qs, {}, {}, u"5.40"_qs, {}, {}, u"2001"_qs, {}},
                          {u"4"_qs, {}, {}, u"5.00"_qs, {}, {}, u"2002"_qs, {}}}));
    ASSERT_EQ(int(s.entrants.size()), 4);
    QStringList places, points;
    for (int r = 1; r <= 4; ++r)
        places << entryText(s, r - 1, EntrantText::Place), points << entryText(s, r - 1, EntrantText::PlacePoints);
    EXPECT_EQ(places, (QStringList{u"1"_qs, u"2"_qs, u"2"_qs, u"4"_qs})); // as written on the card
    // Points go by position in the grid, not by the written place: the two who share second get 3
    // and 1, not 2 each.
    EXPECT_EQ(points, (QStringList{u"5"_qs, u"3"_qs, u"1"_qs, u"0"_qs})); // three scoring places
}

TEST_F(ExcelImportTest, RegisteringAddedAthletesOnceEach)
{
    // Team 3 is the fallback for unknown teams. Team 4 gets an athlete numbered 999 below, which
    // leaves no higher number of three digits; 4999 + 1 would already read as team 5.
    m_meeting->exec(u"INSERT INTO AtlD20 (Nommer, Naam, Afkort) VALUES (3, 'Tydelik', 'TEMP'), (4, 'Vol', 'VOL')"_qs);
    m_meeting->exec(
        u"INSERT INTO AtlD30 (Nommer, SpanNo, Naam, Van, SM, Oud) VALUES (12, 1, 'Hoog', 'Nommer', 'S', 14)"_qs);
    m_meeting->exec(
        u"INSERT INTO AtlD30 (Nommer, SpanNo, Naam, Van, SM, Oud) VALUES (999, 4, 'Laaste', 'Een', 'S', 14)"_qs);
    CaptureSession &s = open();
    s.loadItemForCapture(2);
    // The first name has stray blanks inside and around it. The team "alp" differs from ALP in
    // case and counts as unknown, so Solo goes to TEMP.
    ExcelCard c = card({},
                       {{u"1"_qs, u" Jan  van Wyk "_qs, u" ALP "_qs, u"5.60"_qs, u"1"_qs, u"6"_qs, {}, u"0.2"_qs},
                        {u"2"_qs, u"Solo"_qs, u"alp"_qs, u"5.20"_qs, u"1"_qs, u"7"_qs, {}, u"0"_qs},
                        {u"3"_qs, u"Vol Span"_qs, u"VOL"_qs, u"5.00"_qs, u"1"_qs, u"8"_qs, {}, u"0"_qs}});
    const auto problems = registerNewFromExcel(s, c);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, RegisterProblem::Kind::TeamFull);
    EXPECT_EQ(problems[0].row, 3);
    // mid(6) skips the four athletes of the fixture and the two inserted above. The new number
    // follows the highest in the team, 12 + 1 = 13, and does not fill the gap at 3. The first word
    // becomes the first name and the rest the surname; a single word is a surname. The card rows
    // carry no sex or age, so S and 14 are those of the event.
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"SpanNo"_qs, u"Nommer"_qs, u"Naam"_qs, u"Van"_qs, u"SM"_qs, u"Oud"_qs}).mid(6),
              (QStringList{u"1|13|Jan|van Wyk|S|14"_qs, u"3|1||Solo|S|14"_qs}));
    const QString ev = QString::number(m_longJump);
    // The entry number is team * 1000 + number: 1 * 1000 + 13 = 1013 and 3 * 1000 + 1 = 3001. The
    // four entries made by the constructor are skipped.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Been"_qs, u"Uvlak"_qs}).mid(4),
              (QStringList{u"1013|"_qs + ev + u"|1|0"_qs, u"3001|"_qs + ev + u"|1|0"_qs}));
    ASSERT_EQ(int(s.entrants.size()), 2);
    EXPECT_EQ(entryText(s, 0, EntrantText::Athlete), u"Jan, van Wyk"_qs);
    EXPECT_EQ(entryText(s, 0, EntrantText::Team), u"ALP"_qs);
    EXPECT_EQ(entryText(s, 0, EntrantText::PlacePoints), u"5"_qs);
    EXPECT_EQ(entryText(s, 1, EntrantText::Team), u"TEMP"_qs);
    // The add-athletes panel shows the team of the last athlete registered, the new one listed.
    ASSERT_GE(s.currentTeam, 1);
    EXPECT_EQ(s.teams[size_t(s.currentTeam - 1)].Afkort, u"TEMP"_qs);
    ASSERT_EQ(s.teamAthleteRows.size(), 1u);
    EXPECT_EQ(s.teamAthleteRows[0].surname, u"Solo"_qs);
    EXPECT_EQ(s.nextRunningNumber, 2);

    // A second press registers nobody again.
    EXPECT_EQ(registerNewFromExcel(s, c).size(), 1u);
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Nommer"_qs}).size(), 8);
    EXPECT_EQ(int(s.entrants.size()), 2);
}

// A card read into the second heat of the heats round enters the new athlete in that heat and round.
TEST_F(ExcelImportTest, ARegisteredAthleteJoinsTheHeatAndRoundShown)
{
    {
        test::MeetingBuilder b(*m_meeting);
        b.item(5, m_longJump, 4);
        b.commit();
    }
    enter(1001, m_longJump, 1, 1, 4);
    enter(2001, m_longJump, 2, 1, 4);
    CaptureSession &s = open();
    const std::optional<int> row = s.findItemByNumber(u"5"_qs);
    ASSERT_TRUE(row);
    s.loadItemForCapture(*row);
    ASSERT_EQ(s.heatCount, 2);
    s.chooseHeat(2);
    // The row's own heat cell says 1 while heat 2 is shown; the new entry must follow the heat
    // shown.
    ExcelCard c = card({}, {{u"1"_qs, u"Jan van Wyk"_qs, u"ALP"_qs, u"5.60"_qs, u"1"_qs, u"6"_qs, {}, u"0.2"_qs}});
    const QStringList columns{u"Nommer"_qs, u"Tnom"_qs, u"Been"_qs, u"Uvlak"_qs, u"Wind"_qs};
    const QStringList before = dump(u"AtlD37"_qs, columns);
    EXPECT_TRUE(registerNewFromExcel(s, c).empty());
    QStringList added = dump(u"AtlD37"_qs, columns);
    // Takes out the entries that were there before, one match at a time, so the new one is found
    // wherever the table lists it and a doubled entry would remain visible.
    for (const QString &r : before)
        added.removeOne(r);
    ASSERT_EQ(added.size(), 1) << added.join(u'\n').toStdString();
    // The row holds a wind of 0 as every entry row does, not an empty one.
    EXPECT_TRUE(added[0].endsWith(u"|%1|2|4|0.0"_qs.arg(m_longJump))) << added[0].toStdString();
}

TEST_F(ExcelImportTest, AnUnknownTeamWithoutTempIsNamedAndSkipped)
{
    CaptureSession &s = open();
    s.loadItemForCapture(2);
    // A new athlete typed in the add-athletes panel, not stored yet.
    s.pickTeam(1);
    ASSERT_TRUE(s.newAthlete());
    s.teamAthleteRows.back().surname = u"Nuut"_qs;
    // Count and selection are kept to compare later. A successful registration reloads this panel
    // for the athlete's team, which would lose the surname just typed.
    const size_t listed = s.teamAthleteRows.size();
    const int current = s.currentTeamAthlete;
    ExcelCard c = card({}, {{u"1"_qs, u"Jan Nuwe"_qs, u"XYZ"_qs, u"5.60"_qs, u"1"_qs, u"6"_qs, {}, u"0"_qs}});
    const auto problems = registerNewFromExcel(s, c);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].kind, RegisterProblem::Kind::NoTeam);
    EXPECT_EQ(problems[0].team, u"XYZ"_qs);
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Nommer"_qs}).size(), 4);
    EXPECT_EQ(dump(u"AtlD20"_qs, {u"Nommer"_qs}).size(), 2); // no team is made
    // Nobody registered: the panel keeps what was typed in it.
    ASSERT_EQ(s.teamAthleteRows.size(), listed);
    EXPECT_EQ(s.teamAthleteRows.back().surname, u"Nuut"_qs);
    EXPECT_TRUE(s.teamAthleteRows.back().isNew);
    EXPECT_EQ(s.currentTeamAthlete, current);
}

} // namespace dovrin::meeting::testing

namespace dovrin::meeting::testing {

// Makes two rounds of the long jump: item 2 becomes the heats and item 5 the final, so a card
// written from item 2 is the card of item 5.
class CardWriteTest : public CaptureTest {
protected:
    CardWriteTest()
    {
        m_meeting->exec(u"UPDATE AtlD40 SET UFvlak = 4 WHERE Nommer = 2"_qs);
        test::MeetingBuilder b(*m_meeting);
        b.item(5, m_longJump, 0);
        b.record(2, m_longJump, 6.2, u"Springer"_qs);
        b.commit();
    }
    std::vector<DrawSlot> draw(int count) const
    {
        const DrawSlot filled[] = {
            {u"Smit, Anna"_qs, u"ALP"_qs, 0, u"Anna"_qs, u"Smit"_qs, 1, 1, u"17"_qs, 0, 1001, std::nullopt},
            {}, // an empty slot
            {u"Cronje, Carl"_qs, u"BET"_qs, 0, u"Carl"_qs, u"Cronje"_qs, 1, 3, u"23"_qs, 0, 2001, std::nullopt},
        };
        std::vector<DrawSlot> g;
        // The pattern repeats after three slots, so draw(3) gives two athletes around an empty
        // slot and draw(1) a single athlete.
        for (int i = 0; i < count; ++i)
            g.push_back(filled[i % 3]);
        return g;
    }
};

TEST_F(CardWriteTest, TheCardOfTheNextRoundReadsBackCellByCell)
{
    CaptureSession &s = open();
    s.loadItemForCapture(2);
    // The session stays on item 2, yet the file name and cell Q7 must carry number 5, the item the
    // card is for.
    const CardWriteResult written = writeExcelDrawCard(s, draw(3), Language::Afrikaans, false);
    ASSERT_EQ(written.status, CardWriteResult::Status::Written) << written.detail.toStdString();
    EXPECT_TRUE(QFileInfo(written.path).fileName().startsWith(u"I-005-"_qs)) << written.path.toStdString();
    EXPECT_TRUE(written.path.endsWith(u"-M-14-Finaal.xlsx"_qs)) << written.path.toStdString();

    sheets::Reader r;
    ASSERT_TRUE(r.open(written.path));
    EXPECT_EQ(r.text(u"A1"_qs), u"2"_qs); // a long jump: the Veld2 card
    // Two athletes fill rows 13 and 14 and the dividing text takes 15, so the added section starts
    // at 16.
    EXPECT_EQ(r.text(u"A2"_qs), u"16"_qs);
    EXPECT_EQ(r.text(u"D5"_qs), u"Byeenkoms / Meeting:   Skole (Noord)"_qs);
    EXPECT_EQ(r.text(u"G7"_qs), u"05/03/2024"_qs);
    EXPECT_EQ(r.text(u"Q7"_qs), u"5"_qs);
    EXPECT_EQ(r.text(u"G9"_qs), u"Seuns / Boys"_qs);
    EXPECT_EQ(r.text(u"K9"_qs), u"14"_qs);
    EXPECT_EQ(r.text(u"A13"_qs), u"1001"_qs);
    EXPECT_EQ(r.text(u"F13"_qs), u"17"_qs);
    EXPECT_EQ(r.text(u"G13"_qs), u"Anna Smit"_qs);
    EXPECT_EQ(r.text(u"A14"_qs), u"2001"_qs); // the empty slot takes no row
    EXPECT_EQ(r.text(u"E14"_qs), u"3"_qs);
    EXPECT_EQ(r.text(u"G15"_qs), u"Voeg onder by/Add new below"_qs);
    EXPECT_EQ(r.text(u"S9"_qs), u"Meet - Geen ; Province - 6.20"_qs); // as stored before the run

    ExcelCard card;
    ASSERT_EQ(readExcelCard(written.path, card), sheets::Reader::Error::None);
    EXPECT_EQ(card.drawn.size(), 2u);

    // The card may hold the officials' results: it is replaced only when asked.
    EXPECT_EQ(writeExcelDrawCard(s, draw(3), Language::Afrikaans, false).status, CardWriteResult::Status::Exists);
    EXPECT_EQ(writeExcelDrawCard(s, draw(3), Language::Afrikaans, true).status, CardWriteResult::Status::Written);
    // The permission to replace does not help here: a draw of one slot is refused although the
    // file may be overwritten.
    EXPECT_EQ(writeExcelDrawCard(s, draw(1), Language::Afrikaans, true).status, CardWriteResult::Status::TooFewRows);
    s.loadItemForCapture(1); // the 100m has no later item
    EXPECT_EQ(writeExcelDrawCard(s, draw(3), Language::Afrikaans, true).status, CardWriteResult::Status::NoNextItem);
}

// A B competition has no later round: its card goes to the next item of its event below it on the list.
// A weight throw's card names the meeting as a throws card of that kind does.
TEST_F(CardWriteTest, ACompetitionWithoutALaterRoundWritesTheCardOfItsEventsNextItem)
{
    const int weight = definition("60");
    // definition gives 0 when the catalogue yields no number, and the items below would then
    // belong to no event.
    ASSERT_GT(weight, 0);
    {
        test::MeetingBuilder b(*m_meeting);
        // Item 7 is another event between two long jumps and must be skipped, so item 6 leads to
        // item 8. The long jumps above it, items 2 and 5, do not count.
        b.item(6, m_longJump, 5).item(7, m_shot, 0).item(8, m_longJump, 6).item(9, weight, 5).item(10, weight, 6);
        b.commit();
    }
    CaptureSession &s = open();
    s.loadItemForCapture(*s.findItemByNumber(u"6"_qs));
    const CardWriteResult jump = writeExcelDrawCard(s, draw(3), Language::Afrikaans, false);
    ASSERT_EQ(jump.status, CardWriteResult::Status::Written) << jump.detail.toStdString();
    EXPECT_TRUE(QFileInfo(jump.path).fileName().startsWith(u"I-008-"_qs)) << jump.path.toStdString();
    EXPECT_TRUE(jump.path.endsWith(u"-M-14-C-kom.xlsx"_qs)) << jump.path.toStdString();
    sheets::Reader r;
    ASSERT_TRUE(r.open(jump.path));
    EXPECT_EQ(r.text(u"D5"_qs), u"Byeenkoms / Meeting:   Skole (Noord)"_qs);

    s.loadItemForCapture(*s.findItemByNumber(u"9"_qs));
    const CardWriteResult thrown = writeExcelDrawCard(s, draw(3), Language::Afrikaans, false);
    ASSERT_EQ(thrown.status, CardWriteResult::Status::Written) << thrown.detail.toStdString();
    EXPECT_TRUE(QFileInfo(thrown.path).fileName().startsWith(u"I-010-"_qs)) << thrown.path.toStdString();
    ASSERT_TRUE(r.open(thrown.path));
    // One blank after the colon, where the long jump's card has three.
    EXPECT_EQ(r.text(u"D5"_qs), u"Byeenkoms / Meeting: Skole (Noord)"_qs);

    s.loadItemForCapture(*s.findItemByNumber(u"10"_qs)); // the last of its event
    EXPECT_EQ(writeExcelDrawCard(s, draw(3), Language::Afrikaans, false).status, CardWriteResult::Status::NoNextItem);
}

TEST_F(CardWriteTest, TheNextRoundsCardIsDatedByItsOwnDay)
{
    m_meeting->exec(u"UPDATE AtlD00 SET Dae = 2, Datum2 = '06/03/2024'"_qs);
    // The session is opened again for each day, after the change to the item. Both passes write
    // the card of item 5, hence the permission to replace.
    for (int day : {2, 1}) {
        m_meeting->exec(u"UPDATE AtlD40 SET Draws = ? WHERE Nommer = 5"_qs, {day});
        CaptureSession &s = open();
        s.loadItemForCapture(2);
        const CardWriteResult written = writeExcelDrawCard(s, draw(3), Language::Afrikaans, true);
        ASSERT_EQ(written.status, CardWriteResult::Status::Written) << written.detail.toStdString();
        sheets::Reader r;
        ASSERT_TRUE(r.open(written.path));
        EXPECT_EQ(r.text(u"G7"_qs), day == 2 ? u"06/03/2024"_qs : u"05/03/2024"_qs);
    }
}

TEST(CardFileName, NumbersPaddedAndRefusedCharactersReplaced)
{
    ItemListRow item;
    // An item with M here gives V in the file name, while the S events above give M.
    item.Ges = u"M"_qs;
    item.Oud = 19;
    const struct {
        const char16_t *number, *name;
    } cases[] = {{u"7", u"I-007-Ver/spring-V-19-Finaal.xlsx"},
                 {u"12", u"I-012-Ver/spring-V-19-Finaal.xlsx"},
                 {u"7a", u"I-007a-Ver/spring-V-19-Finaal.xlsx"},
                 {u"123", u"I-123-Ver/spring-V-19-Finaal.xlsx"}};
    for (const auto &c : cases) {
        item.number = QString::fromUtf16(c.number);
        // Padding counts the leading digits alone, so 7a becomes 007a. The expected names keep the
        // slash of the event name and have it replaced here.
        EXPECT_EQ(drawCardFileNameOf(item, u"Ver/spring"_qs, u"Finaal"_qs),
                  QString::fromUtf16(c.name).replace(u'/', u'_'));
    }
}

} // namespace dovrin::meeting::testing
