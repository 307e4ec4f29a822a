/*
 * Draw cards and results sheets are printed from a small in-memory meeting, and their text is
 * compared line by line. The fixture keeps the loaded item and programme in m_session and the
 * coming round in m_next; a test alters these, adds athletes through draw() and then calls
 * print(), which renders the state as it is at that moment. Printed cells come back joined by '|'
 * and a page break as "<page>", so the expected strings pin column order and empty cells as well
 * as wording. Captions, round texts and file paths are checked by direct calls.
 */
#include "meeting/tests/fixture.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include "common/core/ages.h"
#include "common/docs/printcontrol.h"
#include "meeting/domain/drawsheet.h"
#include "common/testing/doclines.h"
#include "common/testing/holdsall.h"

namespace dovrin::meeting::testing {
namespace {

using test::flowLines;

/// A semi-final of an item whose final stands later in the list, without a meeting file.
class DrawSheetTest : public ::testing::Test {
protected:
    // The loaded item is the first row, number 7: currentItemRow counts from one, so 1 means
    // items[0]. Tests that index m_session.items count from zero, and there the final is items[2].
    DrawSheetTest()
    {
        ItemDefinition d;
        d.Afr = u"1500m"_qs, d.Eng = u"1500m"_qs, d.Tipe = 2, d.Ges = u"S"_qs, d.Oud = 14;
        m_session.itemDefinitions = {d};
        ItemListRow semi;
        semi.number = u"7"_qs, semi.Tyd = u"09:00"_qs, semi.Oud = 14, semi.UVlak = 2, semi.Tipe = 2, semi.Ges = u"S"_qs;
        semi.Naam = u"Sipho"_qs, semi.Jaar = u"1999"_qs;
        // A near copy of the loaded row stands between it and its final, so the search for the
        // later round has to pass over number 8 and reach number 21.
        ItemListRow other = semi;
        other.Tabel = 1, other.number = u"8"_qs;
        ItemListRow final = semi;
        // Draws is the day of the round: 2 makes the card take Datum2, 16/03/2024, instead of
        // Datum.
        final.number = u"21"_qs, final.Tyd = u"14:30"_qs, final.UVlak = 0, final.Draws = 2;
        m_session.items = {semi, other, final};
        m_session.currentItemRow = 1;
        m_session.currentLevel = Level::QuarterFinal;
        m_session.data.settings.Opm = u"Interhoër"_qs;
        m_session.data.settings.Plek = u"Tuks"_qs;
        m_session.data.settings.Datum = u"15/03/2024"_qs;
        m_session.data.settings.Datum2 = u"16/03/2024"_qs;
        m_session.data.settings.Dae = 2;
        ItemRecordSet set;
        // The record is held in seconds: 238.2 is 3 x 60 + 58.2 and prints as 3:58.20.
        set.Naam = u"Skool"_qs, set.record = 238.2;
        m_session.itemType = EventKind::Distance;
        m_session.recordSets = {set};
        m_session.activeRecordSets = 1;
        m_next.cardItemType = EventKind::Distance;
        m_next.laneCount = 8;
        m_next.nextHeatCount = 2;
    }
    // Slots are appended in call order, which the track card keeps. The surname is derived from
    // the name ("A" gives "VA"), so a swapped name column shows up. Lane 0 stands for an athlete
    // without a lane.
    void draw(const QString &name, int heat, int lane, const QString &team = u"ALF"_qs)
    {
        DrawSlot slot;
        slot.firstName = name, slot.surname = u"V"_qs + name, slot.team = team, slot.vest = u"9"_qs;
        slot.heat = heat, slot.lane = lane;
        m_next.draw.push_back(slot);
    }
    // Each call prints to a new PrintControl, so the lines of an earlier print do not mix with the
    // next. The default options include the results sheet.
    QStringList print(const DrawSheetOptions &o = {})
    {
        docs::PrintControl printer;
        printDrawSheet(printer, m_session, m_next, o, {});
        return flowLines(*printer.document());
    }
    // Leaves the cards alone by switching off the three parts that are otherwise printed with
    // them; a test then turns on just the part it checks.
    static DrawSheetOptions bare()
    {
        DrawSheetOptions o;
        o.results = o.resultArea = o.certify = false;
        return o;
    }

    // GoogleTest builds a new fixture for each test, so changes do not reach the next test. Within
    // one test they stay in force from one print() to the next.
    CaptureSession m_session;
    // Built from m_session, so it must stay declared below it: members are initialised in
    // declaration order.
    NextRound m_next{m_session};
};

TEST_F(DrawSheetTest, HeadingNamesTheLaterRoundAndTrackCardsListTheHeatAsDrawn)
{
    draw(u"A"_qs, 1, 5);
    draw(u"B"_qs, 1, 1);
    draw(u"C"_qs, 1, 0);
    draw(u"D"_qs, 2, 4);
    DrawSheetOptions o;
    // The results sheet opens with a page break of its own, which would upset the count of
    // "<page>" lines below.
    o.results = false;
    const QStringList lines = print(o);
    // The left cells come from the final (21, 14:30, day 2), not from the loaded item 7. The right
    // cells hold the record set and, under it, the holder's name and year from the item row. The
    // athletes follow in drawn order, 5, 1, 0, not sorted by lane.
    const QStringList expected{
        u"BAANLOTING"_qs,
        u"Interhoër|||REKORDS|"_qs,
        u"DATUM:  |16/03/2024||Skool|3:58.20"_qs,
        u"BAAN:  |Tuks||Sipho|1999"_qs,
        u"ITEM NO:  |21|||"_qs,
        u"ITEM:  |1500m   Seuns -  14|||"_qs,
        u"TYD:  |14:30|||"_qs,
        u"Finaal  | 1 van  2|||"_qs,
        u"Baan|Nom|Naam|Van|Span|Prestasie|Rek|Wind|Plek"_qs,
        u"5|9|A|VA|ALF||||"_qs,
        u"1|9|B|VB|ALF||||"_qs,
        u"0|9|C|VC|ALF||||"_qs,
        u"Uitslae"_qs,
        u"Baan|Nom|Naam|Van|Span|Prestasie|Rek|Wind|Plek"_qs,
    };
    EXPECT_EQ(lines.mid(0, expected.size()), expected);
    EXPECT_TRUE(lines.contains(u"||||||||8"_qs));
    EXPECT_TRUE(lines.contains(u"Baanbeoordelaar||Tydhouer|"_qs));
    EXPECT_EQ(lines.count(u"<page>"_qs), 1) << "heat 2 on a page of its own";
    EXPECT_TRUE(lines.contains(u"4|9|D|VD|ALF||||"_qs));
}

// The heading names the round drawn for, from heats to a quarter-final as from a semi-final to the final.
TEST_F(DrawSheetTest, TheHeadingNamesTheRoundDrawnForInTheSheetsLanguage)
{
    draw(u"A"_qs, 1, 5);
    m_session.items[0].UVlak = 4; // heats
    // Row 8 would otherwise be a semi-final following these heats, and could be taken for the
    // later round in place of row 21, whose UVlak the loop changes.
    m_session.items[1].Verw = 1; // another event's semi-final
    m_session.currentLevel = Level::Heat;
    // Both 0 and 1 must read as a final. The "1 of 2" comes from nextHeatCount, which is still 2
    // although the draw fills heat 1 alone.
    const struct {
        int later;
        const char16_t *af, *en;
    } rounds[] = {{3, u"Kwart-Finaal  | 1 van  2|||", u"Quarter-Final  | 1 of  2|||"},
                  {2, u"Semi-Finaal  | 1 van  2|||", u"Semi-Final  | 1 of  2|||"},
                  {0, u"Finaal  | 1 van  2|||", u"Final  | 1 of  2|||"},
                  {1, u"Finaal  | 1 van  2|||", u"Final  | 1 of  2|||"}};
    for (const auto &r : rounds) {
        SCOPED_TRACE(r.later);
        m_session.items[2].UVlak = r.later;
        DrawSheetOptions o = bare();
        EXPECT_TRUE(print(o).contains(QString::fromUtf16(r.af))) << print(o).join(u'\n').toStdString();
        o.language = Language::English;
        EXPECT_TRUE(print(o).contains(QString::fromUtf16(r.en))) << print(o).join(u'\n').toStdString();
    }
}

// Every card of the next round, lap counter and wind gauge cards too, carries the date of the day
// of the round it is drawn for.
TEST_F(DrawSheetTest, EveryKindOfCardCarriesTheDateOfTheDrawnRoundsDay)
{
    draw(u"A"_qs, 1, 1);
    draw(u"B"_qs, 1, 2);
    m_next.nextHeatCount = 1;
    // The two events of type 7 differ in name only, and just one of them gets a wind card, so the
    // type alone does not decide it.
    const struct {
        const char16_t *name;
        int type;
        int cards; ///< with the lap counter or the wind gauge card
    } kinds[] = {{u"1500m", 2, 2}, {u"4x100m", 3, 1}, {u"Hoogspring", 7, 1}, {u"Verspring", 7, 2}};
    DrawSheetOptions o = bare();
    // Both extras are asked for throughout; an event that does not use them must still print a
    // single card, as the relay and the high jump do.
    o.lapCounter = o.wind = true;
    for (const auto &k : kinds) {
        SCOPED_TRACE(QString::fromUtf16(k.name).toStdString());
        m_session.itemDefinitions[0].Afr = m_session.itemDefinitions[0].Eng = QString::fromUtf16(k.name);
        m_session.itemDefinitions[0].Tipe = k.type;
        // The kind is stored in three places, the definition's Tipe, the next round and the
        // session, and they have to be changed together to describe one event.
        m_next.cardItemType = eventKind(k.type);
        m_session.itemType = eventKind(k.type);
        for (int day : {1, 2}) {
            m_session.items.back().Draws = day;
            QStringList dates;
            for (const QString &line : print(o).filter(QRegularExpression(u"^DATUM:"_qs)))
                dates << line.section(u'|', 1, 1);
            // Comparing with a list of k.cards equal dates also catches a missing or extra card,
            // not just a wrong date.
            EXPECT_EQ(dates, QStringList(k.cards, day == 2 ? u"16/03/2024"_qs : u"15/03/2024"_qs)) << day;
        }
    }
}

TEST_F(DrawSheetTest, HeadingWithoutLaterRoundAndRoundTexts)
{
    // Without the final, the heading falls back to the loaded item 7. Row 8 is still there, but as
    // a semi-final itself it is no later round.
    m_session.items.pop_back();
    // The count of active sets is kept apart from the list, so both must change. The second set
    // then takes the heading cells that otherwise name the record holder.
    m_session.activeRecordSets = 2;
    m_session.recordSets.push_back(m_session.recordSets.front());
    m_session.recordSets.back().Naam = u"Provinsie"_qs;
    m_next.nextHeatCount = 1;
    const QStringList lines = print(bare());
    EXPECT_TRUE(test::holdsAll(lines,
                               {u"DATUM:  |||Skool|3:58.20", // no later round: no date
                                u"BAAN:  |Tuks||Provinsie|3:58.20", // two sets: no holder line
                                u"ITEM NO:  |7|||"}));

    // Code 2 gives "Finaal" here, while the card heading gives "Semi-Finaal" for a row whose UVlak
    // is 2, so the two wordings are not interchangeable.
    const struct {
        int level;
        const char16_t *af, *en;
    } rounds[] = {{1, u"Finaal", u"Final"},      {2, u"Finaal", u"Final"},     {4, u"Uitdun", u"Heat"},
                  {5, u"Rondte", u"Round"},      {6, u"Finaal", u"Final"},     {7, u"5 Kamp", u"Pentathlon"},
                  {8, u"7 Kamp", u"Heptathlon"}, {9, u"8 Kamp", u"Octathlon"}, {10, u"10 Kamp", u"Decathlon"}};
    for (const auto &r : rounds) {
        EXPECT_EQ(nextRoundText(levelOf(r.level), Language::Afrikaans), QString::fromUtf16(r.af));
        EXPECT_EQ(nextRoundText(levelOf(r.level), Language::English), QString::fromUtf16(r.en));
    }
    // This cut-off lies lower than that of the results sheet: 19 is already "Mans" here, whereas
    // the results sheet keeps "Seuns" up to 20. At 25 the age is left out.
    EXPECT_EQ(nextRoundGenderAgeText(u"S"_qs, 19, Language::Afrikaans), u"Mans -  19"_qs);
    EXPECT_EQ(nextRoundGenderAgeText(u"S"_qs, 25, Language::English), u"Men"_qs);
    EXPECT_EQ(nextRoundGenderAgeText(u"M"_qs, 18, Language::Afrikaans), u"Dogters -  18"_qs);
}

TEST_F(DrawSheetTest, LapCounterFollowsOnTheSamePage)
{
    draw(u"A"_qs, 1, 1);
    draw(u"B"_qs, 1, 0);
    m_next.nextHeatCount = 1;
    DrawSheetOptions o = bare();
    o.lapCounter = true;
    const QStringList lines = print(o);
    EXPECT_TRUE(test::holdsAll(lines, {u"Rondte teller", u"Nom|Naam|Van|Span| 1| 2| 3", u"9|A|VA|ALF|||"}));
    // The list's contains() compares whole lines, so the athlete's row on the lane card, which
    // starts with the lane, does not count as a match.
    EXPECT_FALSE(lines.contains(u"9|B|VB|ALF|||"_qs)) << "no lane, no lap counting";
    EXPECT_EQ(lines.count(u"<page>"_qs), 0);
    o.language = Language::English;
    const QStringList english = print(o);
    EXPECT_TRUE(test::holdsAll(english, {u"Round counter", u"Nom|Name|Surname|Team| 1| 2| 3"}));
    EXPECT_FALSE(english.contains(u"Rondte teller"_qs));
    o.language = Language::Afrikaans;

    // Eng and Tipe still describe the 1500m, so the Afrikaans name is what drops the lap counter
    // here.
    m_session.itemDefinitions[0].Afr = u"800m"_qs;
    EXPECT_FALSE(print(o).contains(u"Rondte teller"_qs));
}

TEST_F(DrawSheetTest, RelayLanesAndPlaces)
{
    m_next.nextHeatCount = 1;
    // For a relay the slot's first name is printed as the team and its team field as the
    // abbreviation; the surname is not shown.
    draw(u"Noord"_qs, 1, 3, u"N"_qs);
    // Lane 0 is filled in on a relay card: this team lands on 4, the lane after the 3 of the team
    // drawn before it, not on the free lane 1.
    draw(u"Suid"_qs, 1, 0, u"S"_qs);
    draw(u"Oos"_qs, 1, 6, u"O"_qs);
    DrawSheetOptions o = bare();
    o.resultArea = true;
    o.language = Language::English;
    // Relays timed in seconds (kind 3) and in minutes and seconds (kind 4) get the same lane-draw card.
    for (int kind : {3, 4}) {
        SCOPED_TRACE(kind);
        // Only the next round's kind changes; m_session.itemType stays Distance, so the card
        // layout follows cardItemType.
        m_next.cardItemType = eventKind(kind);
        const QStringList lines = print(o);
        const QStringList expected{u"Track|No|Result|Rec|Wind|Place|Team|Abr"_qs,
                                   u"1|||||||"_qs,
                                   u"2|||||||"_qs,
                                   u"3|9|||||Noord|N"_qs,
                                   u"4|9|||||Suid|S"_qs,
                                   u"5|||||||"_qs,
                                   u"6|9|||||Oos|O"_qs,
                                   u"7|||||||"_qs,
                                   u"8|||||||"_qs,
                                   u"Results"_qs};
        const qsizetype at = lines.indexOf(expected.front());
        // Stops here when the header is missing, since indexOf() then gives -1 and the comparison
        // below would start from a meaningless position.
        ASSERT_GE(at, 0);
        EXPECT_EQ(lines.mid(at, expected.size()), expected);
        EXPECT_TRUE(lines.contains(u"|||||1||"_qs));
        EXPECT_TRUE(lines.contains(u"|||||9||"_qs)) << "places 1 to 9, never a place 0";
        EXPECT_FALSE(lines.contains(u"|||||0||"_qs));
        EXPECT_FALSE(lines.filter(u"LANE DRAW"_qs).isEmpty());
        EXPECT_TRUE(lines.filter(u"PARTICIPATION"_qs).isEmpty());
    }
}

TEST_F(DrawSheetTest, FieldCardsByOrderWithWindCardAndVerticalJumps)
{
    m_session.itemDefinitions[0].Afr = u"Verspring"_qs;
    m_next.cardItemType = EventKind::Jumps;
    m_next.nextHeatCount = 1;
    // For field events the lane is the order of taking part and laneCount the number of rows to
    // start with: order 6 stretches the 4 rows to 6.
    m_next.laneCount = 4;
    draw(u"A"_qs, 1, 2);
    draw(u"B"_qs, 1, 2); // the later one on the same order is printed
    draw(u"C"_qs, 1, 0);
    draw(u"E"_qs, 1, 6); // an order above the places grows the table
    DrawSheetOptions o = bare();
    o.wind = true;
    const QStringList lines = print(o);
    // Rows without an athlete stay blank, the order number included. The athlete with order 0
    // takes none of the six rows.
    const QStringList expected{u"|No.|Naam|Van|Span|1|2|3|Beste|4|5|6|Beste|Plk"_qs,
                               u"|||||||||||||"_qs,
                               u"2|9|B|VB|ALF|||||||||"_qs,
                               u"|||||||||||||"_qs,
                               u"|||||||||||||"_qs,
                               u"|||||||||||||"_qs,
                               u"6|9|E|VE|ALF|||||||||"_qs};
    EXPECT_EQ(lines.mid(lines.indexOf(expected.front()), expected.size()), expected);
    EXPECT_TRUE(lines.contains(u"Windmeter kaart"_qs));
    EXPECT_TRUE(lines.contains(u"2|9||||||||||B|VB|ALF"_qs));
    // The wind card starts a new page, unlike the lap counter, which follows on the same one.
    EXPECT_EQ(lines.count(u"<page>"_qs), 1);

    EXPECT_FALSE(lines.contains(u"Uitslae"_qs));
    EXPECT_TRUE(lines.filter(u"IAAF/ASA"_qs).isEmpty());
    {
        // A copy, so that o stays Afrikaans with the result area off for the checks that follow.
        DrawSheetOptions english = o;
        english.language = Language::English;
        english.resultArea = true;
        const QStringList card = print(english);
        EXPECT_TRUE(test::holdsAll(card,
                                   {u"|No.|Name|Surname|Team|1|2|3|Best|4|5|6|Best|Plc", u"Windmeter Sheet", u"Result",
                                    u"PARTICIPATION ORDER"}))
            << card.join(u'\n').toStdString();
        EXPECT_FALSE(card.contains(u"Uitslae"_qs));
    }
    // The result area and the officials' statement follow the attempts, each when asked for.
    for (const bool area : {true, false}) {
        // Exactly one of the two is on in each pass, which shows that neither part brings the
        // other with it.
        o.resultArea = area;
        o.certify = !area;
        const QStringList shown = print(o);
        EXPECT_EQ(shown.contains(u"Uitslae"_qs), area) << shown.join(u'\n').toStdString();
        EXPECT_EQ(shown.filter(u"Die item het plaasgevind volgens IAAF/ASA"_qs).size(), area ? 0 : 1)
            << shown.join(u'\n').toStdString();
    }
    o.resultArea = o.certify = false;

    // The name is still "Verspring", so here the kind alone removes the wind card. Further down
    // the kind is Jumps again and the name "Hoogspring" removes it: both must fit.
    m_next.cardItemType = EventKind::VaultAndThrows;
    EXPECT_FALSE(print(o).contains(u"Windmeter kaart"_qs)) << "no wind card for throws";

    m_session.itemDefinitions[0].Afr = u"Hoogspring"_qs;
    m_next.cardItemType = EventKind::Jumps;
    o.resultArea = true;
    const QStringList jump = print(o);
    // Five filled cells are followed by 27 empty ones, where the long jump row has nine.
    const QString jumpRow = u"2|9|B|VB|ALF"_qs + QString(27, u'|');
    EXPECT_TRUE(test::holdsAll(jump, {jumpRow, u"Nommer|Naam|Van|Span|Prestasie|Rek|Wind|Plk|Tabel", u"|||||||8|"}));
    EXPECT_FALSE(jump.contains(u"Windmeter kaart"_qs));
    EXPECT_TRUE(jump.filter(u"IAAF/ASA"_qs).isEmpty());
    // The high jump card heads its results "Uitslag", while the long jump card uses "Uitslae"; in
    // English both say "Result".
    EXPECT_TRUE(jump.contains(u"Uitslag"_qs)) << jump.join(u'\n').toStdString();
    o.language = Language::English;
    const QStringList english = print(o);
    EXPECT_TRUE(english.contains(u"Result"_qs)) << english.join(u'\n').toStdString();
    EXPECT_FALSE(english.contains(u"Uitslag"_qs));
    o.language = Language::Afrikaans;
    o.certify = true;
    EXPECT_EQ(print(o).filter(u"Die item het plaasgevind volgens IAAF/ASA"_qs).size(), 1);
}

TEST_F(DrawSheetTest, ResultsSheetMarksTheQualifiers)
{
    m_next.nextHeatCount = 0; // not drawn: the results alone
    // The repeated athlete must keep both rows and be marked on each. Team, performance and points
    // are left unset and print as empty cells.
    for (const char *a : {"Anna (3)", "Ben (4)", "Anna (3)", "Carl (5)"}) {
        RoundResult r;
        r.athlete = QString::fromLatin1(a), r.heat = 1, r.place = 1;
        m_next.results.push_back(r);
    }
    // Marks are found by the athlete's text, not by position: the pairs stand in another order
    // than the results.
    m_next.qualifiers = {{u"k"_qs, u"Ben (4)"_qs}, {u"K"_qs, u"Anna (3)"_qs}};
    const QStringList lines = print();
    // The results sheet begins with a page break even when no card comes before it.
    EXPECT_EQ(lines.front(), u"<page>"_qs);
    // The results belong to the round just held, so the line names the loaded item 7 and not the
    // final, 21.
    EXPECT_TRUE(lines.contains(u"Item: 7    (Seuns - 14)       1500m"_qs));
    EXPECT_TRUE(lines.contains(u"Lopie|Pos|Naam en (baan)|Span|Prestasie|TVW|Kwalifiseer"_qs));
    EXPECT_EQ(lines.count(u"1|1|Anna (3)||||K"_qs), 2);
    EXPECT_TRUE(lines.contains(u"1|1|Ben (4)||||k"_qs));
    // An athlete who does not qualify gets a single space in the last cell, not an empty one.
    EXPECT_TRUE(lines.contains(u"1|1|Carl (5)|||| "_qs));
    EXPECT_TRUE(lines.last().startsWith(u"K - Kwalifiseer deur posisie"_qs));

    // The results page carries the owner's logo when one is chosen, and the suite's always.
    QTemporaryDir folder;
    putOwnLogo(folder.path());
    DrawSheetOptions o;
    o.ownLogo = folder.filePath(u"Own.bmp"_qs);
    // The logo check needs the document itself, and print() hands back only its text, so the
    // printer is kept here.
    docs::PrintControl printer;
    printDrawSheet(printer, m_session, m_next, o, {});
    const auto &pages = printer.document()->pages;
    // Must come before the page index below, which would be -1 for a document without pages.
    ASSERT_FALSE(pages.empty());
    expectLogos(*printer.document(), 4.0, int(pages.size()) - 1);
}

// The summary's own cut-off: juniors up to 20, seniors from 21, the open age by name.
TEST_F(DrawSheetTest, ResultsSheetNamesTheItemsGroupByAge)
{
    // No results are added either: the item line is printed even when no rows follow it.
    m_next.nextHeatCount = 0;
    const struct {
        const char16_t *gender;
        int age;
        Language language;
        const char16_t *line;
    } cases[] = {
        {u"S", 20, Language::Afrikaans, u"Item: 7    (Seuns - 20)       1500m"},
        {u"S", 21, Language::Afrikaans, u"Item: 7    (Mans - 21)       1500m"},
        {u"M", 20, Language::English, u"Event: 7    (Girls - 20)       1500m"},
        {u"M", 21, Language::English, u"Event: 7    (Women - 21)       1500m"},
        {u"M", kOpenAgeCode, Language::Afrikaans, u"Item: 7    (Senior Vroue)       1500m"},
    };
    for (const auto &c : cases) {
        // The item rows keep gender S and age 14, so the group can come only from the definition.
        // The open age prints its name without a number.
        ItemDefinition &d = m_session.itemDefinitions.front();
        d.Ges = QString::fromUtf16(c.gender), d.Oud = c.age;
        DrawSheetOptions o;
        o.language = c.language;
        const QString line = QString::fromUtf16(c.line);
        EXPECT_TRUE(print(o).contains(line)) << line.toStdString();
    }
}

// Each result row gives its own heat, place, team, performance and table points: rows of several heats,
// none in first place, do not read as heat 1 nor one cell as its neighbour's.
TEST_F(DrawSheetTest, ResultsSheetRowsGiveTheirOwnHeatPlaceTeamPerformanceAndPoints)
{
    m_next.nextHeatCount = 0;
    const struct {
        const char *athlete, *team, *performance;
        int heat, place;
        double points;
    } rows[] = {{"Anna (3)", "ALF", "4:10.2", 2, 1, 812},
                {"Ben (4)", "BET", "4:20.5", 1, 3, 745},
                {"Carl (5)", "CEE", "4:15.0", 3, 2, 780}};
    for (const auto &row : rows) {
        RoundResult r;
        r.athlete = QString::fromLatin1(row.athlete), r.team = QString::fromLatin1(row.team);
        r.performance = QString::fromLatin1(row.performance), r.heat = row.heat, r.place = row.place;
        // Points are a double but print without decimals, 812 and not 812.0. The trailing space in
        // the expected rows is the empty qualifying mark.
        r.tablePoints = row.points;
        m_next.results.push_back(r);
    }
    const QStringList lines = print();
    EXPECT_TRUE(lines.contains(u"2|1|Anna (3)|ALF|4:10.2|812| "_qs));
    EXPECT_TRUE(lines.contains(u"1|3|Ben (4)|BET|4:20.5|745| "_qs));
    EXPECT_TRUE(lines.contains(u"3|2|Carl (5)|CEE|4:15.0|780| "_qs));
}

TEST_F(DrawSheetTest, TheSheetIsNamedAfterTheRoundItHolds)
{
    EXPECT_EQ(drawSheetCaption(m_session, Language::Afrikaans), u"21 S-14 1500m Finaal"_qs);
    // The gender letter is translated with the round: S for "Seuns" becomes B for "Boys".
    EXPECT_EQ(drawSheetCaption(m_session, Language::English), u"21 B-14 1500m Final"_qs);
    m_session.items.pop_back(); // no later round on the programme: the item loaded
    EXPECT_EQ(drawSheetCaption(m_session, Language::Afrikaans), u"7 S-14 1500m S-Fin"_qs);
}

TEST(DrawSheetPath, SafeNameInTheDataFolder)
{
    meet::FolderPaths paths;
    paths.Data = u"/data/"_qs;
    // Outer spaces are trimmed, '/' and ':' each become '_', and inner spaces stay. Data already
    // ends in a slash.
    EXPECT_EQ(drawSheetPath(paths, u"  7 S/14: 100m  "_qs, Language::Afrikaans), u"/data/7 S_14_ 100m.doc"_qs);
    EXPECT_EQ(drawSheetPath(paths, u"  "_qs, Language::English), u"/data/Draw.doc"_qs);
    // A name of dots alone is treated like a blank one and gives way to the default word of the
    // language, "Loting" or "Draw".
    EXPECT_EQ(drawSheetPath(paths, u".."_qs, Language::Afrikaans), u"/data/Loting.doc"_qs);
}

} // namespace
} // namespace dovrin::meeting::testing
