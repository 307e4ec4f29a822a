/*
 * Checks draw cards in stages: the short texts on a card, the workbook written from a filled-in
 * card, and the cards planned from a meeting's database. The first stages call plain functions on
 * literal values and need no meeting; sampleCard feeds the workbook tests, which write a file and
 * read its cells back. The planning and record set tests run on the fixture's meeting, where rows
 * are committed first, then loaded, and only then planned from. Changes made by SQL afterwards
 * show up only once the data is read again.
 */
#include "entries/tests/fixture.h"

#include "entries/domain/drawcards.h"
#include "common/testing/xlsxreadback.h"

#include <QTemporaryDir>

namespace dovrin::entries::testing {
namespace {

TEST(DrawCardValues, FileNamesKindsAndTexts)
{
    // The number's digits are padded to three while a trailing letter stays outside the count, so
    // "7a" gives 007a. Characters such as / and ? become underscores, one for one: "4x100/m?"
    // gives 4x100_m_. The sex letter is translated, S to M and M to V, and levels 0 and 1 both end
    // in Fin.
    const struct {
        const char *number, *shortName, *sm;
        int level;
        const char *expected;
    } names[] = {
        {"7", "100m", "S", 0, "I-007-100m-M-12-Fin.xlsx"},        {"45", "Ver", "M", 1, "I-045-Ver-V-12-Fin.xlsx"},
        {"7a", "100m", "S", 4, "I-007a-100m-M-12-R1.xlsx"},       {"123", "Hoog", "S", 2, "I-123-Hoog-M-12-SF.xlsx"},
        {"9", "4x100/m?", "S", 3, "I-009-4x100_m_-M-12-QF.xlsx"},
    };
    for (const auto &n : names)
        EXPECT_EQ(drawCardFileName(QString::fromLatin1(n.number), QString::fromLatin1(n.shortName),
                                   QString::fromLatin1(n.sm), u"12"_qs, levelOf(n.level)),
                  QString::fromLatin1(n.expected));

    // Neither input settles the card alone: type 7 appears with kinds 1, 2, 3 and 4 depending on
    // besk, while besk 1 stays on Baan1 for types 1 and 5. Kind 4 covers two templates, Baan1 and
    // Baan2, so the template has to be checked beside the kind.
    const struct {
        int besk, tipe, kind;
        const char *tmpl;
    } kinds[] = {{42, 0, 2, "Veld2"}, {44, 7, 2, "Veld2"}, {45, 7, 3, "Veld3"}, {46, 7, 1, "Veld1"},
                 {61, 8, 1, "Veld1"}, {50, 7, 4, "Baan2"}, {1, 1, 4, "Baan1"},  {1, 5, 4, "Baan1"}};
    for (const auto &k : kinds) {
        EXPECT_EQ(drawCardKind(k.besk, eventKind(k.tipe)).kind, k.kind) << k.besk;
        EXPECT_EQ(drawCardKind(k.besk, eventKind(k.tipe)).template_, QString::fromLatin1(k.tmpl)) << k.besk;
    }

    // Ages 18 and 19 sit on either side of the change from the youth wording to the adult one. An
    // empty letter falls to the women's caption.
    EXPECT_EQ(cardGenderCaption(u"S"_qs, 18), u"Seuns / Boys"_qs);
    EXPECT_EQ(cardGenderCaption(u"B"_qs, 19), u"Mans / Men"_qs);
    EXPECT_EQ(cardGenderCaption(u"M"_qs, 18), u"Dogters / Girls"_qs);
    EXPECT_EQ(cardGenderCaption(u""_qs, 19), u"Vroue / Women"_qs);

    // Exactly 60 still prints as seconds; minutes begin just above it, so 60.01 becomes 1:00.01
    // and 125.3, being 2 x 60 + 5.3, becomes 2:05.30. Jumps and sprints keep the plain two-decimal
    // form however large the value.
    EXPECT_EQ(cardRecordValue(60, EventKind::Distance), u"60.00"_qs);
    EXPECT_EQ(cardRecordValue(60.01, EventKind::Distance), u"1:00.01"_qs);
    EXPECT_EQ(cardRecordValue(125.3, EventKind::WalkHours), u"2:05.30"_qs);
    EXPECT_EQ(cardRecordValue(65.2, EventKind::Jumps), u"65.20"_qs);
    EXPECT_EQ(cardRecordValue(125.3, EventKind::Sprint), u"125.30"_qs);
    // A short record keeps its neighbours.
    EXPECT_EQ(cardRecordsText({{u"Skool"_qs, 12.34}, {u"Streek"_qs, 0}, {u"SA"_qs, 11.9}}, EventKind::Sprint),
              u"12.34 (Skool) ; 0.00 ( - Streek) ; 11.90 (SA)"_qs);
    // In both lists the whole values, 0 and 12, put " - " before the set's name, while 12.34, 11.9
    // and 1.5 do not. The dash therefore follows the value, not the event kind.
    EXPECT_EQ(cardRecordsText({{u"Skool"_qs, 12}, {u"SA"_qs, 1.5}}, EventKind::Jumps),
              u"12.00 ( - Skool) ; 1.50 (SA)"_qs);
}

// Position matters as well as event: item 12 lists 25 and 30 because they come later in the same
// event. When nothing follows, the brackets stay but are empty, as for 13. Item 23 shows that
// FinalOnTime counts as a final, since 24 follows it in event 9 and is still not named.
TEST(DrawCardValues, ItemTextNamesTheLaterItemsOfTheEvent)
{
    // Every level past the finals names the items of its event that follow; a final names none.
    const struct {
        const char *number;
        int event;
        Level level;
        const char16_t *text;
    } rows[] = {
        {"12", 5, Level::Heat, u"12 (25, 30)"}, {"13", 6, Level::SemiFinal, u"13 ()"},
        {"20", 7, Level::B, u"20 (21)"},        {"21", 7, Level::C, u"21 ()"},
        {"22", 8, Level::Pentathlon, u"22 ()"}, {"23", 9, Level::FinalOnTime, u"23"},
        {"24", 9, Level::Final, u"24"},         {"25", 5, Level::Final, u"25"},
        {"30", 5, Level::Final, u"30"},
    };
    // The whole list is built before the first check because cardItemText looks ahead in it. Items
    // keep the order of rows, so one index serves both.
    std::vector<DrawProgrammeItem> items(std::size(rows));
    for (size_t i = 0; i < items.size(); ++i) {
        items[i].number = QString::fromLatin1(rows[i].number);
        items[i].event = rows[i].event;
        items[i].level = rows[i].level;
    }
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(cardItemText(items, int(i)), QString::fromUtf16(rows[i].text)) << rows[i].number;
}

// Builds a card with fixed heading texts, so that each expected cell can be a literal. The
// template name is the same for each kind; only the kind number and the number of entrants vary.
// Zero entrants leaves the list empty but keeps the three teams.
DrawCard sampleCard(int kind, int entrants)
{
    DrawCard c;
    c.kind = {kind, u"Veld"_qs};
    sheets::DrawCardHeading &h = c.heading;
    h.meetingLine = u"Byeenkoms / Meeting: Interhoër (Stadion)"_qs;
    h.eventName = u"Verspring / Long Jump"_qs;
    h.date = u"15/03/2024"_qs;
    h.time = u"09:30"_qs, h.itemText = u"12 (25)"_qs, h.roundText = u"TP"_qs, h.genderCaption = u"Seuns / Boys"_qs;
    h.age = u"12"_qs, h.records = u"5.50 (Skool)"_qs;
    // Counting from 1 gives the first entrant number 1001 in lane 1, and the eighth lane 8.
    for (int i = 1; i <= entrants; ++i) {
        DrawEntrant e;
        e.nommer = 1000 + i, e.heat = 1, e.lane = i, e.name = u"Jan"_qs, e.surname = u"Smit"_qs, e.team = u"ALF"_qs;
        c.entrants.push_back(e);
    }
    c.teams = {{u"ALF"_qs, u"Alfa"_qs}, {u"BET"_qs, u"Beta"_qs}, {u"GAM"_qs, u"Gamma"_qs}};
    return c;
}

// Writes one card per kind and reads it back. The heading cells move with the kind, hence the
// table of addresses, while the entrant columns A to H stay put. Entrants start in row 13, so
// eight of them fill rows 13 to 20 and the add-new line lands in row 21.
TEST(DrawCardLayout, CellsReadBackForEveryKind)
{
    QTemporaryDir dir;
    const struct {
        int kind;
        const char *eventName, *time, *itemText, *round, *age, *records, *teamAbbr, *teamName;
    } layouts[] = {
        {1, "N5", "J7", "M7", "Q7", "J9", "N9", "X", "Y"},
        {4, "N5", "J7", "M7", "Q7", "J9", "N9", "X", "Y"},
        {2, "S5", "K7", "Q7", "W7", "K9", "S9", "AE", "AF"},
        {3, "AD5", "L7", "Z7", "AM7", "L9", "AD9", "AV", "AW"},
    };
    for (const auto &l : layouts) {
        const QString file = dir.filePath(u"card%1.xlsx"_qs.arg(l.kind));
        // Stops the test when writing fails, as there would be no cells to read back.
        ASSERT_TRUE(writeDrawCard(file, sampleCard(l.kind, 8)));
        const auto cells = test::readCells(file);
        EXPECT_EQ(cells.value(u"A1"_qs), QString::number(l.kind));
        // A2 is the row after the add-new line: 13 + 8 + 1 = 22 here, and 13 + 0 + 1 = 14 for the
        // blank card below.
        EXPECT_EQ(cells.value(u"A2"_qs), u"22"_qs);
        EXPECT_EQ(cells.value(u"D5"_qs), u"Byeenkoms / Meeting: Interhoër (Stadion)"_qs);
        EXPECT_EQ(cells.value(QString::fromLatin1(l.eventName)), u"Verspring / Long Jump"_qs);
        EXPECT_EQ(cells.value(u"G7"_qs), u"15/03/2024"_qs);
        EXPECT_EQ(cells.value(QString::fromLatin1(l.time)), u"09:30"_qs);
        EXPECT_EQ(cells.value(QString::fromLatin1(l.itemText)), u"12 (25)"_qs);
        EXPECT_EQ(cells.value(QString::fromLatin1(l.round)), u"TP"_qs);
        EXPECT_EQ(cells.value(u"G9"_qs), u"Seuns / Boys"_qs);
        EXPECT_EQ(cells.value(QString::fromLatin1(l.age)), u"12"_qs);
        EXPECT_EQ(cells.value(QString::fromLatin1(l.records)), u"5.50 (Skool)"_qs);
        EXPECT_EQ(cells.value(u"A13"_qs), u"1001"_qs);
        EXPECT_EQ(cells.value(u"D20"_qs), u"1"_qs);
        EXPECT_EQ(cells.value(u"E20"_qs), u"8"_qs);
        EXPECT_EQ(cells.value(u"G20"_qs), u"Jan Smit"_qs);
        EXPECT_EQ(cells.value(u"H20"_qs), u"ALF"_qs);
        EXPECT_EQ(cells.value(u"G21"_qs), u"Voeg onder by/Add new below"_qs);
        EXPECT_TRUE(test::italicRed(file, u"G21"_qs));
        EXPECT_FALSE(cells.contains(u"A21"_qs));
        const QString abbr = QString::fromLatin1(l.teamAbbr), name = QString::fromLatin1(l.teamName);
        // Three teams fill rows 5 to 7 of the team columns, so row 8 must have no cell.
        EXPECT_EQ(cells.value(abbr + u'5'), u"ALF"_qs);
        EXPECT_EQ(cells.value(name + u'7'), u"Gamma"_qs);
        EXPECT_FALSE(cells.contains(abbr + u'8'));
    }

    // No entrants: the add-new line in row 13 and 14 in A2, nothing else in A to H from row 13.
    const QString blank = dir.filePath(u"blank.xlsx"_qs);
    ASSERT_TRUE(writeDrawCard(blank, sampleCard(4, 0)));
    const auto cells = test::readCells(blank);
    EXPECT_EQ(cells.value(u"A2"_qs), u"14"_qs);
    EXPECT_EQ(cells.value(u"G13"_qs), u"Voeg onder by/Add new below"_qs);
    for (const QString &c : {u"A13"_qs, u"D13"_qs, u"E13"_qs, u"H13"_qs, u"A14"_qs, u"G14"_qs})
        EXPECT_FALSE(cells.contains(c)) << c.toStdString();

    // A relay line: the team's number, its name and two blanks, its abbreviation.
    DrawCard relay = sampleCard(4, 0);
    relay.relay = true;
    DrawEntrant team;
    // The surname is a single blank on purpose. Name and surname are joined by a blank, as in "Jan
    // Smit", so "Gamma" ends up with two blanks after it.
    team.nommer = 3, team.heat = 1, team.lane = 4, team.name = u"Gamma"_qs, team.surname = u" "_qs,
    team.team = u"GAM"_qs;
    relay.entrants = {team};
    const QString relayFile = dir.filePath(u"relay.xlsx"_qs);
    ASSERT_TRUE(writeDrawCard(relayFile, relay));
    const auto relayCells = test::readCells(relayFile);
    EXPECT_EQ(relayCells.value(u"A13"_qs), u"3"_qs);
    EXPECT_EQ(relayCells.value(u"G13"_qs), u"Gamma  "_qs);
    EXPECT_EQ(relayCells.value(u"H13"_qs), u"GAM"_qs);
}

// Plans cards from a stored meeting, first with all items on one day, then spread over two days.
TEST_F(EntriesTest, DrawCardsPlannedForTheMarkedItems)
{
    addSmallCatalogue();
    {
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alfa"_qs, u"ALF"_qs);
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        // The same athlete is entered in event 1 at level 4 and at level 0, matching items 7 and
        // 9. If rounds were mixed, item 7's card would hold two entrants instead of one.
        b.entry(1001, 1, 4).entry(1001, 1, 0);
        b.item(7, 1, 4).item(9, 1, 0).item(12, 2, 0);
        b.recordSet(1, u"Skool"_qs, u"S"_qs).record(1, 1, 12.34, u"Piet"_qs);
        b.settings(u"Datum"_qs, u"05/03/2024"_qs);
        b.commit();
    }
    MeetData &data = load();
    // The heading's record text is drawn from the active sets, so they are read before planning.
    data.loadActiveRecordSets();
    auto items = loadDrawItems(data, Language::Afrikaans);
    markAllItems(items, true);
    // With the last argument false, items without entrants are left out, giving two cards; with
    // true, item 12 gets a card too, giving three.
    auto cards = planDrawCards(data, items, u"/kaarte"_qs, false);
    ASSERT_EQ(cards.size(), 2u); // item 12 has no entrants
    EXPECT_EQ(cards[0].path, u"/kaarte/I-007-100m-M-12-R1.xlsx"_qs);
    EXPECT_EQ(cards[0].card.heading.itemText, u"7 (9)"_qs);
    EXPECT_EQ(cards[0].card.entrants.size(), 1u); // its own round only
    EXPECT_EQ(cards[0].card.heading.records, u"12.34 (Skool)"_qs);
    EXPECT_EQ(cards[0].card.heading.date, u"05/03/2024"_qs);
    EXPECT_EQ(cards[0].card.kind.kind, 4);
    EXPECT_EQ(planDrawCards(data, items, u"/kaarte"_qs, true).size(), 3u);

    // On a meeting of two days each card carries its item's day: the final and item 12 on day 2.
    meeting().exec(u"UPDATE AtlD00 SET Dae = 2, Datum2 = '06/03/2024'"_qs);
    // Draws holds the day an item falls on: item 7 stays on day 1, items 9 and 12 move to day 2
    // and so take Datum2.
    meeting().exec(u"UPDATE AtlD40 SET Draws = CASE Nommer WHEN 7 THEN 1 ELSE 2 END"_qs);
    // The SQL above went straight to the database, so both the meeting data and the item list are
    // read again. The planning below still uses data, and so relies on load() refilling the object
    // it refers to.
    load();
    items = loadDrawItems(data, Language::Afrikaans);
    markAllItems(items, true);
    QStringList dates;
    for (const auto &planned : planDrawCards(data, items, u"/kaarte"_qs, true))
        dates << planned.card.heading.itemText + u'=' + planned.card.heading.date;
    EXPECT_EQ(dates, (QStringList{u"7 (9)=05/03/2024"_qs, u"9=06/03/2024"_qs, u"12=06/03/2024"_qs}));
}

} // namespace
// The timekeeper's sheets have room for twenty record sets: the first twenty active ones, by their key.
TEST_F(EntriesTest, AtMostTwentyActiveRecordSetsAreTakenInTheOrderOfTheirKeys)
{
    QList<int> expected;
    {
        test::MeetingBuilder b(meeting());
        for (int verw = 26; verw >= 1; --verw) { // made last first: the order is the key's, not the file's
            const bool active = verw % 6 != 0;
            b.recordSet(verw, u"Stel %1"_qs.arg(verw), u"*"_qs, active);
        }
        b.commit();
    }
    // Twenty-six sets, every sixth inactive and set 2 below: one active set more than the sheets have room for.
    // Only 1 marks a set active: a set marked otherwise (True as another program writes it) is not.
    meeting().exec(u"UPDATE AtlD61 SET Aktief = -1 WHERE Verw = 2"_qs);
    // Of 26 sets, 6, 12, 18 and 24 are inactive and set 2 is marked -1, which leaves 21. The
    // twentieth is set 25, so 26 is the one cut off.
    for (int verw = 1; verw <= 26 && expected.size() < 20; ++verw)
        if (verw % 6 != 0 && verw != 2)
            expected << verw;
    MeetData &data = load();
    data.loadActiveRecordSets();
    QList<int> taken;
    for (const auto &set : data.activeRecordSets())
        taken << set.Verw;
    EXPECT_EQ(taken, expected);
    // Guards the expectation itself: two equal but shorter lists would pass the comparison above
    // without reaching the limit.
    EXPECT_EQ(taken.size(), 20);

    // Read again after another program made set 1 inactive: the list is what the file holds now.
    meeting().exec(u"UPDATE AtlD61 SET Aktief = 0 WHERE Verw = 1"_qs);
    expected.clear();
    // With set 1 gone exactly twenty active sets remain, so 26, cut off before, now comes in at
    // the end.
    for (int verw = 1; verw <= 26 && expected.size() < 20; ++verw)
        if (verw % 6 != 0 && verw != 2 && verw != 1)
            expected << verw;
    // Called again without load(): this call alone must query the table afresh and replace the
    // earlier list, not add to it.
    data.loadActiveRecordSets();
    taken.clear();
    for (const auto &set : data.activeRecordSets())
        taken << set.Verw;
    EXPECT_EQ(taken, expected);
    // A record table that can no longer be read leaves no sets behind from the read before.
    meeting().exec(u"DROP TABLE AtlD61"_qs);
    // The list still holds twenty sets at this point, so it ends up empty only if a failed read
    // clears it too.
    data.loadActiveRecordSets();
    EXPECT_TRUE(data.activeRecordSets().empty());
}

} // namespace dovrin::entries::testing
