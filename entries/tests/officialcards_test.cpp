/*
 * Prints official cards and timekeeper sheets from entries built in memory and compares the
 * printed text with the expected lines. Most card tests follow one path: cardItem() builds an
 * item, print() sends it with the meeting() settings through printOfficialCards(), and flowLines()
 * turns the document into strings with cells parted by bars and page breaks shown as <page>.
 * slice() then cuts out one table, so that a row can be checked by its index. Options such as
 * blank, combine, namesFirst and certify are varied from test to test. The timekeeper tests call
 * printTimekeeperSheet() themselves, as it takes other options, a file name and a time.
 */
#include "entries/tests/fixture.h"

#include "common/docs/printcontrol.h"
#include "common/docs/render.h"
#include "entries/domain/officialcards.h"
#include "common/testing/doclines.h"
#include "common/testing/holdsall.h"
#include "common/testing/shotpaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace dovrin::entries::testing {
namespace {

using test::flowLines;

// The heat count is taken from the entrants: the highest heat among them, so entrants in heats 1
// and 3 give 3, and an entrant in heat 0 does not raise it. Without entrants the count stays at
// its default, which the tests of empty items rely on.
CardItem cardItem(const QString &text, EventKind kind, std::vector<DrawEntrant> entrants, int lanes = 8)
{
    CardItem c;
    c.item.number = u"12"_qs;
    c.item.time = u"09:30"_qs;
    c.item.text = text;
    c.item.kind = kind;
    c.item.gender = u"S"_qs;
    c.item.age = 14;
    // Event 40 is the one meeting() has a record for; a test that wants an item without a record
    // has to change this number.
    c.item.event = 40;
    c.item.genderAge = u"S-14"_qs;
    // The short name repeats the text. A test that wants the text or the short name to act alone
    // must overwrite it afterwards.
    c.item.shortName = text;
    c.entrants = std::move(entrants);
    for (const DrawEntrant &e : c.entrants)
        c.heatCount = std::max(c.heatCount, e.heat);
    // One argument serves both track and field cards: the lanes of a track card and the places in
    // a field card's order.
    c.laneLines = lanes;
    c.positions = lanes;
    return c;
}

// Two record sets are declared, but a record is stored for set 1 alone. Cards therefore show both
// a filled record line (Skool) and an empty one, printed as "Geen" for Provinsie.
CardMeeting meeting()
{
    CardMeeting m;
    m.settings.Opm = u"Interhoër"_qs;
    m.settings.Plek = u"Tuks"_qs;
    m.settings.Datum = QDate(2024, 3, 15);
    m.sets = {{1, u"Skool"_qs, u"S"_qs, true}, {2, u"Provinsie"_qs, u"P"_qs, true}};
    // The key pairs the set number with the event number. 221.5 seconds is 3 x 60 + 41.5, so a
    // 1500m card prints 3:41.50.
    m.records.insert({1, 40}, 221.5);
    return m;
}

// Returns the whole printed document as lines. An empty result means that nothing was printed at
// all, which the tests of items without cards depend on. A PDF is written just when the caller
// names a shot and a path for it is found.
QStringList print(const std::vector<CardItem> &items, OfficialCardOptions o = {}, const QString &shot = {})
{
    docs::PrintControl printer;
    printOfficialCards(printer, items, meeting(), o, {});
    // DOVRIN_SHOTS=folder keeps the cards as PDF to look at.
    if (const QString path = test::shotPath(shot + u".pdf"_qs); !path.isEmpty() && !shot.isEmpty())
        docs::writePdf(*printer.document(), path);
    return flowLines(*printer.document());
}

/// The lines from the one starting with `from` up to (not with) the one starting with `to`.
QStringList slice(const QStringList &lines, const QString &from, const QString &to, int skip = 0)
{
    // Stays at -1 until a line matches, to tell "not found" from a match on the first line.
    int first = -1;
    // skip is lowered on matching lines alone, because && does not reach it for the others. With
    // skip 0 the first match is taken, with skip 1 the second.
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(from) && skip-- == 0) {
            first = i;
            break;
        }
    // Without a starting line the result is empty, so a test that indexes into it should assert
    // the size first.
    if (first < 0)
        return {};
    // The search for the end starts one line below the start, so `from` and `to` may be the same
    // text, as with the two "Baan|Nom" below. If `to` never comes, the slice runs to the end of
    // the document.
    int last = first + 1;
    while (last < lines.size() && !lines[last].startsWith(to))
        ++last;
    return lines.mid(first, last - first);
}

// Checks the wording on its own, without printing a card. Levels 0, 6, 9 and 11 share the plain
// "Finaal", so the text cannot be turned back into a level.
TEST(OfficialCardTexts, RoundAndGenderAge)
{
    // Every level: the cards number the levels their own way.
    const char16_t *const afrikaans[] = {u"Finaal",      u"Finaal, Tyd Plasing",
                                         u"Semi-Finaal", u"Uitdun",
                                         u"Rondte  4",   u"5 Kamp",
                                         u"Finaal",      u"7 Kamp",
                                         u"8 Kamp",      u"Finaal",
                                         u"10 Kamp",     u"Finaal"};
    // The level is also the index into the array, so the twelve texts must stay in level order.
    for (int level = 0; level <= 11; ++level)
        EXPECT_EQ(cardRoundText(levelOf(level), Language::Afrikaans), QString::fromUtf16(afrikaans[level])) << level;
    EXPECT_EQ(cardRoundText(Level::C, Language::English), u"Final"_qs);
    EXPECT_EQ(cardRoundText(Level::FinalOnTime, Language::English), u"Final, Time Placing"_qs);

    // The word changes with age as well as gender: M is "Dogters" at 18 and "Vroue" at 19. At 25
    // the age itself is dropped and the word stands alone.
    const struct {
        const char16_t *gender;
        int age;
        const char16_t *text;
    } cases[] = {{u"S", 14, u"Seuns -  14"},   {u"S", 21, u"Mans -  21"},  {u"S", 25, u"Mans"},
                 {u"M", 18, u"Dogters -  18"}, {u"M", 19, u"Vroue -  19"}, {u"M", 25, u"Vroue"}};
    for (const auto &c : cases)
        EXPECT_EQ(cardGenderAgeText(QString::fromUtf16(c.gender), c.age, Language::Afrikaans),
                  QString::fromUtf16(c.text));
}

// Follows one track item through its heading, lanes, result area, signature line and lap counter.
// The expected lanes also show what entrant(name, heat, lane) fills in: number 7, surname V plus
// the name, and team T.
TEST(OfficialCards, TrackCardHeadingLanesAndResultArea)
{
    // Heat 1 leaves lanes 1, 4 and 6 to 8 open, which must still print as empty rows. X makes a
    // second heat, while U in heat 0 adds none, hence "1 van  2".
    CardItem item = cardItem(u"1500m"_qs, EventKind::Distance,
                             {entrant(u"A"_qs, 1, 2), entrant(u"B"_qs, 1, 3), entrant(u"C"_qs, 1, 5),
                              entrant(u"X"_qs, 2, 1), entrant(u"U"_qs, 0, 0)});
    // Shows up in brackets behind the event name, as "1500m  (3)".
    item.item.punt = u"3"_qs;
    const QStringList lines = print({item});
    const QStringList expected{
        u"BAANLOTING"_qs,
        u"Interhoër|||REKORDS|"_qs,
        u"DATUM:|15/03/2024||Skool|3:41.50"_qs,
        u"BAAN:|Tuks||Provinsie|Geen"_qs,
        u"ITEM NO:|12|||"_qs,
        u"ITEM:|1500m  (3)   Seuns -  14|||"_qs,
        u"TYD:|09:30|||"_qs,
        u"Finaal|1 van  2|||"_qs,
        u"Baan|Nom|Prestasie|Rek|Wind|Plek|Naam|Van|Span"_qs,
        u"1||||||||"_qs,
        u"2|7|||||A|VA|T"_qs,
        u"3|7|||||B|VB|T"_qs,
        u"4||||||||"_qs,
        u"5|7|||||C|VC|T"_qs,
        u"6||||||||"_qs,
        u"7||||||||"_qs,
        u"8||||||||"_qs,
        u"Uitslae"_qs,
    };
    // Table cells keep their blanks; the flow trims paragraph texts only.
    QStringList got = slice(lines, u"BAANLOTING"_qs, u"Baan|Nom"_qs);
    // The slice begins at the lane heading and is cut to nine lines, the heading and eight lanes.
    // "Uitslae" is appended by hand to close the list; the result area is read from the printed
    // lines further down.
    got << slice(lines, u"Baan|Nom"_qs, u"Baan|Nom"_qs).mid(0, 9) << u"Uitslae"_qs;
    for (QString &l : got)
        l = l.split(u'|').replaceInStrings(QRegularExpression(u"^\\s+|\\s+$"_qs), QString()).join(u'|');
    EXPECT_EQ(got, expected);
    const QStringList area = slice(lines, u"Uitslae"_qs, u"Die item"_qs);
    // The size is asserted because rows 2 and 9 are read next. The title and the column heading
    // take rows 0 and 1, so place n stands at index n + 1: place 1 at 2 and place 8 at 9.
    ASSERT_GE(area.size(), 10);
    EXPECT_EQ(area[2], u"|||||1|||"_qs) << "places in the place column";
    EXPECT_EQ(area[9], u"|||||8|||"_qs);
    EXPECT_TRUE(lines.contains(u"Baanbeoordelaar||Tydhouer|"_qs));
    // A 1500 m race gets its lap counter after each heat's card: three lap columns.
    EXPECT_TRUE(lines.contains(u"Nom|Naam|Van|Span| 1| 2| 3"_qs));
    // Breaks stand between sheets, so two heats with two sheets apiece make four sheets and three
    // breaks.
    EXPECT_EQ(lines.count(u"<page>"_qs), 3) << "heat 1, its lap counter, heat 2, its lap counter";
}

// Turns the columns round and the language to English, and switches off the signature line and the
// lap counter. The lane row A|VA|T|2|7 holds the same values as in the usual layout, with the name
// moved to the front.
TEST(OfficialCards, AlternativeLayoutAndEnglishTexts)
{
    OfficialCardOptions o;
    o.namesFirst = true;
    o.language = Language::English;
    o.certify = false;
    o.lapCounter = false;
    const QStringList lines = print({cardItem(u"100m"_qs, EventKind::Sprint, {entrant(u"A"_qs, 1, 2)}, 2)}, o);
    EXPECT_TRUE(test::holdsAll(lines,
                               {u"Name|Surname|Team|Lane|Num|Perform|Rec|Wind|Place", u"A|VA|T|2|7||||",
                                u"||||||||1", // the place column, not the performance column
                                u"LANE DRAW"}));
    // The signature line belongs to certify, which is off here; the Afrikaans one is expected in
    // the test above, where the options keep their defaults.
    EXPECT_FALSE(lines.contains(u"Track Judge||Timekeeper|"_qs));
}

// With the names first, every kind of card leads its rows with the name or team, in either language.
TEST(OfficialCards, WithTheNamesFirstEveryCardLeadsWithTheNameOrTeam)
{
    std::vector<DrawEntrant> teams{entrant(u"Noord"_qs, 1, 2)};
    // A relay team uses the entrant's fields differently: the name is the team's name, team holds
    // the abbreviation, and the printed number comes from teamNumber. The row therefore reads
    // Noord|N|2|11 and not 7.
    teams[0].team = u"N"_qs, teams[0].vest = u" "_qs, teams[0].teamNumber = 11;
    const std::vector<DrawEntrant> two{entrant(u"A"_qs, 1, 1), entrant(u"B"_qs, 1, 2)};
    // A vertical jump row has 27 empty cells after the number, where a long jump row has nine.
    const QString boxes(27, u'|');
    const struct {
        const char16_t *text;
        EventKind kind;
        Language language;
        QStringList expected;
        // Tells whether a wind gauge card is expected. Verspring and Hoogspring share the kind
        // Jumps, yet just the first gets one, so the kind alone does not settle it.
        bool wind;
    } cases[] = {
        {u"4x100m",
         EventKind::RelaySeconds,
         Language::Afrikaans,
         {u"Span|Afk|Baan|Nom|Prestasie|Rek|Wind|Plek"_qs, u"Noord|N|2|11||||"_qs, u"Uitslae"_qs},
         false},
        {u"4x100m",
         EventKind::RelaySeconds,
         Language::English,
         {u"Team|Abr|Lane|Num|Perform|Rec|Wind|Place"_qs, u"Noord|N|2|11||||"_qs, u"Results"_qs},
         false},
        {u"Verspring",
         EventKind::Jumps,
         Language::Afrikaans,
         {u"Naam|Van|Span||No.|1|2|3|Beste|4|5|6|Beste|Plk"_qs, u"B|VB|T|2|7|||||||||"_qs,
          u"Naam|Van|Span||No.|1|2|3|4|5|6|||"_qs},
         true},
        {u"Long Jump",
         EventKind::Jumps,
         Language::English,
         {u"Name|Surname|Team||No.|1|2|3|Best|4|5|6|Best|Plc"_qs, u"Name|Surname|Team||No.|1|2|3|4|5|6|||"_qs,
          u"Number|Perform|Rec|Wind|Plc|Name|Surname|Team|Table"_qs},
         true},
        {u"Gewig",
         EventKind::VaultAndThrows,
         Language::Afrikaans,
         {u"Naam|Van|Span||No.|1|2|3|Beste|4|5|6|Beste|Plk"_qs, u"A|VA|T|1|7|||||||||"_qs},
         false},
        {u"Hoogspring",
         EventKind::Jumps,
         Language::Afrikaans,
         {u"Naam|Van|Span||No."_qs + boxes, u"A|VA|T|1|7"_qs + boxes, u"Uitslag"_qs,
          u"Nommer|Prestasie|Rek|Wind|Plk|Naam|Van|Span|Tabel"_qs},
         false},
        {u"High Jump",
         EventKind::Jumps,
         Language::English,
         {u"Name|Surname|Team||No."_qs + boxes, u"Result"_qs,
          u"Number|Performance|Rec|Wind|Plc|Name|Surname|Team|Table"_qs},
         false},
    };
    for (const auto &c : cases) {
        // The language is part of the trace because 4x100m occurs twice with the same text.
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString() + (c.language == Language::English ? " en" : " af"));
        OfficialCardOptions o;
        o.namesFirst = true;
        o.certify = false;
        o.language = c.language;
        const QStringList lines =
            print({cardItem(QString::fromUtf16(c.text), c.kind, isRelayKind(c.kind) ? teams : two, 3)}, o);
        // The listed lines are looked for anywhere in the document; neither their order nor the
        // lines between them are checked.
        for (const QString &line : c.expected)
            EXPECT_TRUE(lines.contains(line)) << line.toStdString() << " in:\n" << lines.join(u'\n').toStdString();
        const QString windCard = c.language == Language::English ? u"Windmeter"_qs : u"Windmeter kaart"_qs;
        // Comparing with the flag covers both sides: the card must be there for the long jump and
        // must be missing for the others.
        EXPECT_EQ(lines.contains(windCard), c.wind);
    }
}

// Three heats share one card and one lap counter, so a single page break is left. The heading and
// the later heat titles are each counted twice, once per sheet. A lap counter row for 3000m has
// seven empty lap cells after the team, against the three columns of 1500m.
TEST(OfficialCards, CombinedHeatsAndTheirLapCounter)
{
    OfficialCardOptions o;
    o.combine = true;
    o.resultArea = false;
    o.certify = false;
    const QStringList lines =
        print({cardItem(u"3000m"_qs, EventKind::Distance,
                        {entrant(u"A"_qs, 1, 1), entrant(u"B"_qs, 2, 1), entrant(u"C"_qs, 3, 1)}, 1)},
              o);
    EXPECT_EQ(lines.count(u"<page>"_qs), 1) << "one card and one lap counter";
    EXPECT_EQ(lines.count(u"Finaal  | 1 van  3|||"_qs), 2) << "each headed from heat 1, never heat 0";
    EXPECT_EQ(lines.count(u"Lopie  2 van  3"_qs), 2);
    EXPECT_EQ(lines.count(u"Lopie  3 van  3"_qs), 2);
    // Every heat's runners on the lap counter, one table per heat.
    for (const char16_t *name : {u"A", u"B", u"C"})
        EXPECT_TRUE(
            lines.contains(u"7|"_qs + QString::fromUtf16(name) + u"|V"_qs + QString::fromUtf16(name) + u"|T|||||||"_qs))
            << QString::fromUtf16(name).toStdString();
}

// Covers a team with a heat but no lane. Wes, with lane 0, is put on lane 6, the line after the
// highest drawn lane, while the open lanes 1 and 4 stay empty.
TEST(OfficialCards, RelayLanesAndPlacesOneToNine)
{
    std::vector<DrawEntrant> teams{entrant(u"Noord"_qs, 1, 2), entrant(u"Suid"_qs, 1, 3), entrant(u"Oos"_qs, 1, 5),
                                   entrant(u"Wes"_qs, 1, 0)};
    int number = 11;
    // The numbers run from 11 in list order, so a row shows which team it came from: Noord 11,
    // Suid 12, Oos 13, Wes 14.
    for (DrawEntrant &e : teams)
        e.team = e.name.left(1), e.vest = u" "_qs, e.teamNumber = number++;
    OfficialCardOptions o;
    o.certify = false;
    // Relays timed in seconds (kind 3) and in minutes and seconds (kind 4) get the same lane-draw card.
    for (EventKind kind : {EventKind::RelaySeconds, EventKind::RelayMinutes}) {
        SCOPED_TRACE(storedKind(kind));
        const QStringList lines =
            print({cardItem(kind == EventKind::RelaySeconds ? u"4x100m"_qs : u"4x400m"_qs, kind, teams, 8)}, o,
                  u"relaycard"_qs);
        // Heading plus eight lanes, compared as a whole, so an extra or missing lane row fails
        // too.
        const QStringList lanes = slice(lines, u"Baan|Nom"_qs, u"Uitslae"_qs);
        const QStringList expected{u"Baan|Nom|Prestasie|Rek|Wind|Plek|Span|Afk"_qs,
                                   u"1|||||||"_qs,
                                   u"2|11|||||Noord|N"_qs,
                                   u"3|12|||||Suid|S"_qs,
                                   u"4|||||||"_qs,
                                   u"5|13|||||Oos|O"_qs,
                                   u"6|14|||||Wes|W"_qs,
                                   u"7|||||||"_qs,
                                   u"8|||||||"_qs};
        EXPECT_EQ(lanes, expected);
        const QStringList area = slice(lines, u"Uitslae"_qs, u"<page>"_qs);
        // Title, heading and nine places make 11 lines. The places go to nine although the item
        // has eight lanes, and place 9 stands at index 10.
        ASSERT_EQ(area.size(), 11);
        EXPECT_EQ(area[2], u"|||||1||"_qs);
        EXPECT_EQ(area[10], u"|||||9||"_qs);
        EXPECT_FALSE(lines.filter(u"BAANLOTING"_qs).isEmpty());
        // "DEELNAME" belongs to the heading of the field cards and must not appear on a relay
        // card.
        EXPECT_TRUE(lines.filter(u"DEELNAME"_qs).isEmpty());
    }
}

// Field cards list athletes by their drawn order, with the row index equal to that order. An order
// nobody holds keeps its empty row, whereas an athlete without an order is left off.
TEST(OfficialCards, FieldCardRowsByOrderAndWindCard)
{
    std::vector<DrawEntrant> athletes;
    // The orders run against the list: A1 gets 5 and A5 gets 1. A card that kept the list order
    // would fail on rows 1 and 5.
    for (int p = 1; p <= 5; ++p)
        athletes.push_back(entrant(u"A"_qs + QString::number(p), 1, 6 - p));
    athletes.push_back(entrant(u"Z"_qs, 1, 0));
    athletes.push_back(entrant(u"Late"_qs, 1, 14)); // beyond the twelve places: the table grows
    OfficialCardOptions o;
    o.certify = false;
    const QStringList lines = print({cardItem(u"Verspring"_qs, EventKind::Jumps, athletes, 12)}, o, u"fieldcards"_qs);
    const QStringList table = slice(lines, u"|No.|1|2|3|Beste"_qs, u"Uitslae"_qs);
    // One heading and 14 rows, since order 14 stretches the table past the twelve places asked
    // for. Rows 6 to 13 have no athlete.
    ASSERT_EQ(table.size(), 15);
    EXPECT_EQ(table[1], u"1|7||||||||||A5|VA5|T"_qs);
    EXPECT_EQ(table[5], u"5|7||||||||||A1|VA1|T"_qs);
    EXPECT_EQ(table[6], u"|||||||||||||"_qs);
    EXPECT_EQ(table[14], u"14|7||||||||||Late|VLate|T"_qs);
    EXPECT_FALSE(lines.join(u'\n').contains(u"|Z|"_qs)) << "no order, no row";
    EXPECT_TRUE(test::holdsAll(lines,
                               {u"Nommer|Prestasie|Rek|Wind|Plk|Naam|Van|Span|Tabel", u"Windmeter kaart",
                                u"|No.|1|2|3||4|5|6|||Naam|Van|Span"}));

    // Shot put (type 8) has no wind card; "Paal" goes to the vertical jump card.
    const QStringList shot = print({cardItem(u"Gewig"_qs, EventKind::VaultAndThrows, athletes, 12)}, o);
    EXPECT_FALSE(shot.contains(u"Windmeter kaart"_qs));
    // The same kind as the shot put above, so it is the name that brings up the other card.
    const QStringList pole =
        print({cardItem(u"Paalspring"_qs, EventKind::VaultAndThrows, athletes, 12)}, o, u"polecard"_qs);
    EXPECT_TRUE(pole.contains(u"DEELNAME VOLGORDE"_qs));
    // The order and number come first here, then the 27 empty cells, then the names.
    EXPECT_TRUE(pole.contains(u"5|7|"_qs + QString(27, u'|') + u"A1|VA1|T"_qs));
}

TEST(OfficialCards, VerticalJumpsByTheirNamesAsStored)
{
    // A leading blank, another case, the other language or the short name alone: still a vertical
    // jump card, without a wind card; a long jump keeps its field card and wind card.
    const std::vector<DrawEntrant> two{entrant(u"A"_qs, 1, 1), entrant(u"B"_qs, 1, 2)};
    const struct {
        const char16_t *text, *shortName;
        // The type number as stored, turned into a kind by eventKind(): 7 gives jumps, 8 gives
        // vault and throws.
        int type;
        bool vertical;
    } cases[] = {{u" Hoogspring", u"", 7, true},       {u"hoogspring", u"", 7, true},  {u"High Jump", u"", 7, true},
                 {u"Spring - Junior", u"HS", 7, true}, {u" paalspring", u"", 8, true}, {u" Verspring", u"VS", 7, false},
                 {u"Gewigstoot", u"GS", 8, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        CardItem item = cardItem(QString::fromUtf16(c.text), eventKind(c.type), two);
        // Replaces the copy of the text made by cardItem(). Otherwise "Spring - Junior" could not
        // show that the short name HS is enough by itself.
        item.item.shortName = QString::fromUtf16(c.shortName);
        const QStringList lines = print({item});
        // This heading belongs to the field card with six attempts, so its absence marks a
        // vertical jump card.
        EXPECT_EQ(lines.contains(u"|No.|1|2|3|Beste|4|5|6|Beste|Plk|Naam|Van|Span"_qs), !c.vertical);
        // A wind card needs both conditions: Gewigstoot keeps the field card but is of type 8, and
        // the high jumps are of type 7 but vertical.
        EXPECT_EQ(lines.contains(u"Windmeter kaart"_qs), !c.vertical && c.type == 7);
    }
}

// The order of the sheets matters here: each heat's card is followed by its own wind card. The
// first heat is titled "PARTICIPATION ORDER" and the later ones "ORDER OF DRAW". Six sheets leave
// five page breaks.
TEST(OfficialCards, FieldCardsOfThreeHeatsAlternateWithWindCards)
{
    OfficialCardOptions o;
    o.language = Language::English;
    const QStringList lines =
        print({cardItem(u"Long Jump"_qs, EventKind::Jumps,
                        {entrant(u"A"_qs, 1, 1), entrant(u"B"_qs, 2, 1), entrant(u"C"_qs, 3, 1)}, 4)},
              o);
    QStringList titles;
    for (const QString &l : lines)
        if (l == u"PARTICIPATION ORDER"_qs || l == u"ORDER OF DRAW"_qs || l == u"Windmeter"_qs)
            titles << l;
    EXPECT_EQ(titles,
              (QStringList{u"PARTICIPATION ORDER"_qs, u"Windmeter"_qs, u"ORDER OF DRAW"_qs, u"Windmeter"_qs,
                           u"ORDER OF DRAW"_qs, u"Windmeter"_qs}));
    EXPECT_EQ(lines.count(u"<page>"_qs), 5);
}

// Sets blank cards for marked items against those for the current item, and both against the usual
// printing.
TEST(OfficialCards, BlankCardsAndItemsWithoutEntrants)
{
    std::vector<DrawEntrant> many;
    // A1 to A6 take lanes 1 to 6 of heat 1, and A7 to A12 the same lanes of heat 2. A name on a
    // card thus tells which heat it came from.
    for (int i = 1; i <= 12; ++i)
        many.push_back(entrant(u"A"_qs + QString::number(i), i <= 6 ? 1 : 2, i <= 6 ? i : i - 6));
    CardItem drawn = cardItem(u"100m"_qs, EventKind::Sprint, many, 8);
    drawn.marked = true;
    CardItem empty = cardItem(u"200m"_qs, EventKind::Sprint, {}, 8);
    empty.marked = true;
    OfficialCardOptions o;
    o.certify = false;
    o.resultArea = false;
    EXPECT_EQ(print({empty}, o).size(), 0) << "no heats, no card";

    // With blank on, a marked item gets exactly one card whatever its heats: the drawn item shows
    // heat 1 alone, and the empty one gets a card it had not got before.
    o.blank = true;
    const QStringList lines = print({drawn, empty}, o);
    EXPECT_EQ(lines.count(u"BAANLOTING"_qs), 2) << "one card per marked item";
    EXPECT_TRUE(lines.contains(u"6|7|||||A6|VA6|T"_qs));
    EXPECT_FALSE(lines.join(u'\n').contains(u"A7"_qs)) << "heat 2 is not on the one blank card";
    EXPECT_EQ(lines.count(u"8||||||||"_qs), 2);

    // The current item (not printed as a marked one) keeps its heats; only the first nine rows count.
    drawn.marked = false;
    // The first nine entrants end with A9, who is in heat 2 on lane 3. Both heats are printed, and
    // A10 on lane 4 is gone.
    const QStringList current = print({drawn}, o);
    EXPECT_EQ(current.count(u"BAANLOTING"_qs), 2);
    EXPECT_FALSE(current.join(u'\n').contains(u"A10"_qs));
    EXPECT_TRUE(current.contains(u"3|7|||||A9|VA9|T"_qs));

    o.blank = false;
    // Combining also gives an empty track item its card, without blank.
    o.combine = true;
    EXPECT_EQ(print({empty}, o).count(u"Baan|Nom|Prestasie|Rek|Wind|Plek|Naam|Van|Span"_qs), 1);
}

// hasOfficialCards() and the printing itself are held to the same expected flag, so a change to
// one of them has to be made in the other as well.
TEST(OfficialCards, AnItemWithNobodyInItsRoundHasCardsOnlyWhenBlankOrCombinedCardsAskForThem)
{
    struct Case {
        const char *what;
        int type;
        bool withEntrants, marked, blank, combine, cards;
    };
    // Combining helps an empty track item but not an empty relay or field item. Blank cards help
    // all three sorts, provided that the item is marked.
    const Case cases[] = {
        {"track, drawn", 1, true, false, false, false, true},
        {"track, nobody", 1, false, false, false, false, false},
        {"track, nobody, combined", 1, false, false, false, true, true},
        {"track, nobody, blank, current item", 1, false, false, true, false, false},
        {"track, nobody, blank, marked", 1, false, true, true, false, true},
        {"relay, nobody, combined", 3, false, true, false, true, false},
        {"relay, nobody, blank, marked", 4, false, true, true, false, true},
        {"long jump, nobody, combined", 7, false, true, false, true, false},
        {"long jump, drawn", 7, true, true, false, false, true},
        {"pole vault, nobody, blank, marked", 8, false, true, true, false, true},
    };
    for (const Case &c : cases) {
        // The text is the same throughout, so the cases differ by type number, entrants and flags
        // and not by name.
        CardItem item = cardItem(u"Verspring"_qs, eventKind(c.type),
                                 c.withEntrants ? std::vector{entrant(u"A"_qs, 1, 1)} : std::vector<DrawEntrant>{});
        item.marked = c.marked;
        OfficialCardOptions o;
        o.blank = c.blank;
        o.combine = c.combine;
        EXPECT_EQ(hasOfficialCards(item, o), c.cards) << c.what;
        EXPECT_EQ(!print({item}, o).isEmpty(), c.cards) << c.what << ": the cards printed";
    }
}

// On a meeting of more days every card of an item, lap counter and wind gauge cards too, carries
// the date of the item's own day.
TEST(OfficialCards, EveryCardCarriesTheDateOfItsItemsDay)
{
    CardMeeting m = meeting();
    // The number of days decides whether an item's day is looked at; the last check sets it to 1.
    m.settings.Dae = 2;
    m.settings.Datum = QDate(2027, 3, 13);
    m.settings.Datum2 = u"14/03/2027"_qs;
    m.settings.Datum3 = u"15/03/2027"_qs;
    const std::vector<DrawEntrant> two{entrant(u"A"_qs, 1, 1), entrant(u"B"_qs, 1, 2)};
    const std::vector<CardItem> kinds{
        cardItem(u"1500m"_qs, EventKind::Distance, two), cardItem(u"4x100m"_qs, EventKind::RelaySeconds, two),
        cardItem(u"Hoogspring"_qs, EventKind::Jumps, two), cardItem(u"Verspring"_qs, EventKind::Jumps, two),
        cardItem(u"100m"_qs, EventKind::Sprint, two)};
    // Prints the items with the given settings and collects the second cell of each DATUM: line,
    // in printing order. It works on a copy of the meeting, so the calls do not affect one
    // another.
    const auto dates = [&](const std::vector<CardItem> &items, const EntrySettings &settings) {
        docs::PrintControl printer;
        CardMeeting cm = m;
        cm.settings = settings;
        printOfficialCards(printer, items, cm, {}, {});
        QStringList out;
        for (const QString &line : flowLines(*printer.document()))
            if (line.startsWith(u"DATUM:"_qs))
                out << line.section(u'|', 1, 1).trimmed();
        return out;
    };
    for (const CardItem &kind : kinds) {
        SCOPED_TRACE(kind.item.text.toStdString());
        // Days 1, 2 and 1 again: the third item shows that the date returns to the first day and
        // is not carried over from the card before.
        std::vector<CardItem> days{kind, kind, kind};
        days[0].item.day = 1;
        days[1].item.day = 2;
        days[2].item.day = 1;
        const QStringList got = dates(days, m.settings);
        // Lap counter (1500m) and wind gauge (long jump) cards follow their item's card.
        const int perItem = kind.item.text == u"1500m"_qs || kind.item.text == u"Verspring"_qs ? 2 : 1;
        ASSERT_EQ(got.size(), 3 * perItem) << got.join(u", "_qs).toStdString();
        // i / perItem gives the item a card belongs to. With two cards per item, cards 2 and 3
        // give 1, the item on day 2, and cards 0, 1, 4 and 5 fall on day 1.
        for (int i = 0; i < got.size(); ++i)
            EXPECT_EQ(got[i], i / perItem == 1 ? u"14/03/2027"_qs : u"13/03/2027"_qs) << i;
    }
    // A one-day meeting prints its one date whatever day an item names.
    EntrySettings one = m.settings;
    one.Dae = 1;
    std::vector<CardItem> day2{kinds.back()};
    day2[0].item.day = 2;
    EXPECT_EQ(dates(day2, one), QStringList{u"13/03/2027"_qs});
}

// The first half checks how the columns follow from the places asked for and the record sets; the
// second half checks the rows, the page change and the written file.
TEST(TimekeeperSheet, PlaceColumnsRecordsAndPages)
{
    // Returns the column heading of a sheet, or an empty string if there is none. Clearing the
    // sets removes the "Rekord" column.
    const auto head = [](const QString &places, bool records) {
        CardMeeting m = meeting();
        if (!records)
            m.sets.clear();
        TimekeeperOptions o;
        o.places = places;
        docs::PrintControl printer;
        printTimekeeperSheet(printer, {cardItem(u"100m"_qs, EventKind::Sprint, {})}, m, o, {},
                             QDateTime(QDate(2024, 3, 15), QTime(8, 0)));
        for (const QString &l : flowLines(*printer.document()))
            if (l.startsWith(u"Nom|"_qs))
                return l;
        return QString();
    };
    EXPECT_EQ(head(u"10"_qs, true), u"Nom|Tyd|Ges|Item|Rekord|Lopie| 1| 2| 3| 4| 5| 6| 7| 8| 9| 10"_qs);
    EXPECT_EQ(head(u"8"_qs, false), u"Nom|Tyd|Ges|Item|Lopie|1. 1|1. 2|1. 3| 1| 2| 3| 4| 5| 6| 7| 8"_qs);
    // Two places asked for still give three columns.
    EXPECT_EQ(head(u"2"_qs, false), u"Nom|Tyd|Ges|Item|Lopie|1. 1|1. 2|1. 3| 1| 2| 3"_qs);
    // 14 bars mean 15 columns. Five are taken by Nom to Lopie, which leaves ten, so asking for 15
    // places does not give 15 columns.
    EXPECT_EQ(head(u"15"_qs, false).count(u'|'), 14);

    std::vector<CardItem> items{
        cardItem(u"100m"_qs, EventKind::Sprint,
                 {entrant(u"A"_qs, 1, 1), entrant(u"B"_qs, 3, 1), entrant(u"C"_qs, 5, 1, Level::SemiFinal)}),
        cardItem(u"Verspring"_qs, EventKind::Jumps, {entrant(u"A"_qs, 1, 1)}),
        cardItem(u"1500m"_qs, EventKind::Distance, {}),
    };
    // Moves the item off event 40, so that no record is found for it and its record cell stays
    // empty.
    items[2].item.event = 41;
    items[2].item.number = u"14"_qs;
    TimekeeperOptions o;
    // With this setting the short list already reaches a second page, whose heading is looked for
    // below.
    o.lines = u"4"_qs;
    docs::PrintControl printer;
    // The folder is removed when this object goes out of scope, so it has to outlive the check for
    // the file.
    QTemporaryDir folder;
    const QString file = folder.filePath(u"Timekeeper.doc"_qs);
    printTimekeeperSheet(printer, items, meeting(), o, file, QDateTime(QDate(2024, 3, 15), QTime(8, 0)));
    EXPECT_FALSE(printer.isOpen()) << "the sheet is ended";
    EXPECT_TRUE(QFile::exists(file)) << "and written to its file";
    const QStringList lines = flowLines(*printer.document());
    const QStringList rows = slice(lines, u"12|"_qs, u"<page>"_qs);
    EXPECT_EQ(
        rows,
        (QStringList{u"12|09:30|S-14|100m|221.50|1||||||||||"_qs, u"|||||2||||||||||"_qs, u"|||||3||||||||||"_qs}))
        << "heats of the item's own round only";
    EXPECT_TRUE(lines.contains(u"Tydkaart (Bladsy  2)"_qs));
    EXPECT_TRUE(lines.contains(u"14|09:30|S-14|1500m||1||||||||||"_qs)) << "no record, one line without entrants";
    EXPECT_FALSE(lines.join(u'\n').contains(u"Verspring"_qs));
}

// The parts grow with the time: 3725.5 is 1 hour, 2 minutes and 5.5 seconds, 119.6 is 01:59.60,
// and 48.2 has no minutes at all. The kind matters too: the sheet above prints the 221.5 of a
// sprint as 221.50, not as minutes.
TEST(TimekeeperSheet, RecordTexts)
{
    EXPECT_EQ(timekeeperRecordText(3725.5, EventKind::Distance), u"1:02:05.50"_qs);
    EXPECT_EQ(timekeeperRecordText(3605, EventKind::Distance), u"1:00:05.00"_qs);
    EXPECT_EQ(timekeeperRecordText(119.6, EventKind::Distance), u"01:59.60"_qs);
    EXPECT_EQ(timekeeperRecordText(48.2, EventKind::Distance), u"48.20"_qs);
    EXPECT_EQ(timekeeperRecordText(10.9, EventKind::Sprint), u"10.90"_qs);
}

} // namespace
} // namespace dovrin::entries::testing
