/*
 * Checks the stickers printed for athletes, from rows in a meeting database to the pages of a
 * sheet. A fixture fills one meeting, and the first test reads the sticker data and a team's
 * athletes from it and compares the text lines made from them. The other tests use dummy or
 * numbered stickers, so they cover layout, page breaks and the saved file apart from the athletes'
 * text.
 */
#include "entries/tests/fixture.h"

#include "common/docs/printcontrol.h"
#include "entries/domain/stickers.h"
#include "common/testing/stickerpages.h"

#include <QFile>

using namespace dovrin;
using namespace dovrin::entries;
using namespace dovrin::entries::testing;

namespace {

class Stickers : public EntriesTest {
protected:
    Stickers()
    {
        addSmallCatalogue();
        addDefinition(20, 1, u"M"_qs, 19, 1);
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs);
        b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 13);
        b.athlete(1, 2, u"Anna"_qs, u"Botha"_qs, u"M"_qs, 19);
        // The arguments are item number, event, level and time. Event 7 has its heat as item 3 and
        // its final as item 9, event 8 is item 4, and event 9 has no item at all.
        b.item(3, 7, 4, u"08:00"_qs).item(9, 7, 0, u"14:00"_qs).item(4, 8, 0, u"09:30"_qs);
        b.entry(1001, 7, 0).entry(1001, 7, 4).entry(1001, 8, 0).entry(1001, 99, 0).entry(1001, 9, 0);
        b.entry(1002, 20, 0);
        // The rows must be committed before the direct updates below change them, and load() comes
        // after both.
        b.commit();
        meeting().exec(u"UPDATE AtlD30 SET Bnom = '17', ID = '0801015800085' WHERE Nommer = 1"_qs);
        meeting().exec(u"UPDATE AtlD40 SET Sub = 'a' WHERE Nommer = 4"_qs);
        load();
    }
};

} // namespace

TEST_F(Stickers, LinesCarryNameTeamAndOneLinePerEvent)
{
    const StickerData data = readStickerData(meeting());
    const std::vector<Athlete> athletes = readStickerAthletes(meeting(), 1);
    ASSERT_EQ(athletes.size(), 2u);
    EXPECT_EQ(athletes[1].Naam, u"Jan"_qs); // girls ("M") before boys ("S")
    EXPECT_EQ(stickerGenderAge(athletes[1], Language::Afrikaans), u"S - 13"_qs);
    // The athlete's own code is still G at 19, while an event line for the same age has W, as the
    // last check on Anna shows.
    EXPECT_EQ(stickerGenderAge(athletes[0], Language::English), u"G - 19"_qs);

    const QString team = u"Alpha (A)"_qs;
    // The 100m in a heat and a final gives one line; event 99 has no definition and gives none.
    EXPECT_EQ(stickerLines(athletes[1], team, data, m_data, false, false, Language::Afrikaans),
              (QStringList{u"Jan Smit (17)"_qs, u"Alpha (A)"_qs, u"100m (S-13)"_qs, u"Verspring (S-13)"_qs,
                           u"4x100m (S-13)"_qs}));
    // With times: the first item of the event in programme order, once; an event off the programme
    // keeps its untimed line.
    EXPECT_EQ(stickerLines(athletes[1], team, data, m_data, true, true, Language::English),
              (QStringList{u"Jan Smit (17)"_qs, u"0801015800085"_qs, u"Alpha (A)"_qs, u"3 - 100m (B-13) - 08:00"_qs,
                           u"4a - Long Jump (B-13) - 09:30"_qs, u"4x100m (B-13)"_qs}));
    // An empty team name keeps its line, so the first event stays on line three.
    EXPECT_EQ(stickerLines(athletes[0], QString(), data, m_data, false, false, Language::Afrikaans),
              (QStringList{u"Anna Botha"_qs, QString(), u"100m (V-19)"_qs}));
    EXPECT_EQ(stickerLines(athletes[0], QString(), data, m_data, false, false, Language::English).last(),
              u"100m (W-19)"_qs);

    // An athlete without entries still gets the name and team lines.
    test::MeetingBuilder(meeting()).athlete(1, 3, u"Piet"_qs, u"Nel"_qs, u"S"_qs, 12);
    const std::vector<Athlete> three = readStickerAthletes(meeting(), 1);
    const auto piet = std::find_if(three.begin(), three.end(), [](const Athlete &a) { return a.Naam == u"Piet"_qs; });
    ASSERT_NE(piet, three.end());
    // Piet has no ID number; with the switches on, its line is left empty instead of dropped.
    EXPECT_EQ(stickerLines(*piet, team, readStickerData(meeting()), m_data, true, true, Language::Afrikaans),
              (QStringList{u"Piet Nel"_qs, QString(), u"Alpha (A)"_qs}));
}

TEST(StickerSheet, TestPageHasThreeRowsOfDummyStickers)
{
    meet::StickerPage rows = stickerTestRows(test::stickerLayout(3, 5, 1, 24, 2), Language::Afrikaans);
    QStringList t = test::stickerTexts(rows);
    // Three rows of 5 text lines and 2 gap lines make 21, so the gap after the last row counts
    // too.
    ASSERT_EQ(t.size(), 3 * (5 + 2));
    EXPECT_EQ(t.mid(0, 7),
              (QStringList{u"Naam Naam Naam"_qs, u"Span Span Span"_qs, u"Item Item Item"_qs, u"Item Item Item"_qs,
                           u"Item Item Item"_qs, u""_qs, u""_qs}));
    rows = stickerTestRows(test::stickerLayout(1, 5, 1, 24, 0), Language::English);
    t = test::stickerTexts(rows);
    ASSERT_EQ(t.size(), 15);
    EXPECT_EQ(t[5], u"Name"_qs); // the next row follows directly
    EXPECT_EQ(rows[0].size(), 3);
}

TEST_F(Stickers, SheetIsSavedAndTestPageWritesNoFile)
{
    const QString file = stickerDocumentPath(m_data.folderPaths());
    EXPECT_TRUE(file.endsWith(u"/Stick.doc"_qs)) << file.toStdString();
    docs::PrintControl printer;
    // Seven stickers on a layout of 6 run over to a second page, where the seventh must appear.
    meet::printStickers(printer, test::numberedStickers(7), test::stickerLayout(3, 5, 1, 6), file);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(printer.exportFile().isEmpty());
    EXPECT_EQ(printer.pageCount(), 2);
    EXPECT_TRUE(printer.document()->pageText(1).contains(u"A7L1"_qs));
    // The file has to go first, or its absence after the test page would prove nothing.
    QFile::remove(file);
    printStickerTestPage(printer, test::stickerLayout(3, 5, 1, 6, 1), Language::English);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(printer.document()->pageText(0).contains(u"Name"_qs));
}
