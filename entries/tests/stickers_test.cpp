#include "fixture.h"

#include "docs/printcontrol.h"
#include "entries/domain/stickers.h"

#include <QFile>

using namespace dovrin;
using namespace dovrin::entries;
using namespace dovrin::entries::testing;

namespace {

meet::LabelLayout layout(double n, double hoog, double onder, double bladsy, double bo = 0)
{
    meet::LabelLayout l;
    l.v = {n, 1, 6, 0.5, bo, hoog, onder, bladsy, 9};
    return l;
}

std::vector<QStringList> stickers(int count, int lines = 2)
{
    std::vector<QStringList> out;
    for (int i = 1; i <= count; ++i) {
        QStringList s;
        for (int l = 1; l <= lines; ++l)
            s << u"A%1L%2"_qs.arg(i).arg(l);
        out.push_back(s);
    }
    return out;
}

/// The sticker texts of a page's rows, blank gaps left out: "A1L1 A2L1" per row.
QStringList texts(const StickerPage &page)
{
    QStringList out;
    for (const QStringList &row : page) {
        QStringList cells;
        for (int c = 2; c < row.size(); c += 2)
            cells << row[c];
        out << cells.join(u' ').trimmed();
    }
    return out;
}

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
        b.item(3, 7, 4, u"08:00"_qs).item(9, 7, 0, u"14:00"_qs).item(4, 8, 0, u"09:30"_qs);
        b.entry(1001, 7, 0).entry(1001, 7, 4).entry(1001, 8, 0).entry(1001, 99, 0).entry(1001, 9, 0);
        b.entry(1002, 20, 0);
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
    const std::vector<StickerAthlete> athletes = readStickerAthletes(meeting(), 1);
    ASSERT_EQ(athletes.size(), 2u);
    EXPECT_EQ(athletes[1].Naam, u"Jan"_qs); // girls ("M") before boys ("S")
    EXPECT_EQ(stickerGenderAge(athletes[1], Language::Afrikaans), u"S - 13"_qs);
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
    EXPECT_EQ(stickerLines(athletes[0], QString(), data, m_data, false, false, Language::Afrikaans),
              (QStringList{u"Anna Botha"_qs, QString(), u"100m (V-19)"_qs}));
    EXPECT_EQ(stickerLines(athletes[0], QString(), data, m_data, false, false, Language::English).last(),
              u"100m (W-19)"_qs);
}

TEST(StickerSheet, ColumnsAreTheLeftSpaceThenGapAndStickerPerColumn)
{
    const QList<docs::Column> columns = stickerColumns(layout(2, 5, 1, 24));
    ASSERT_EQ(columns.size(), 5);
    const double widths[] = {docs::cm(1), docs::cm(0.5), docs::cm(6), docs::cm(0.5), docs::cm(6)};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(columns[i].width, widths[i], 1) << i;
}

TEST(StickerSheet, RowsOfStickersAndPageBreaks)
{
    // Three stickers two a row: the second row is unfinished and takes Hoog lines, its second sticker blank.
    std::vector<StickerPage> pages = layStickers(stickers(3), layout(2, 5, 1, 24));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(texts(pages[0]), (QStringList{u"A1L1 A2L1"_qs, u"A1L2 A2L2"_qs, u""_qs, u""_qs, u""_qs, u""_qs, u""_qs,
                                            u"A3L1"_qs, u"A3L2"_qs, u""_qs, u""_qs, u""_qs}));
    EXPECT_EQ(pages[0][0].size(), 5);

    struct Case {
        double n, bladsy;
        int count;
        std::vector<int> rowsPerPage; ///< rows of stickers on each page
    };
    const Case cases[] = {
        {3, 6, 9, {2, 1}},        // two rows a page: the third starts a new page
        {3, 20, 21, {6, 1}},      // 6.7 rows a page gives 6
        {3, 2, 6, {0, 1, 1}},     // fewer stickers a page than a row: a break before every row
        {2, 4, 4, {2}},           // the row that fills the page exactly is written like the others
        {2, 4, 5, {2, 1}},        // an unfinished row after a full page goes on the next page
    };
    for (const Case &c : cases) {
        const meet::LabelLayout l = layout(c.n, 5, 1, c.bladsy);
        pages = layStickers(stickers(c.count), l);
        ASSERT_EQ(pages.size(), c.rowsPerPage.size()) << c.n << ' ' << c.bladsy << ' ' << c.count;
        for (size_t p = 0; p < pages.size(); ++p) {
            int firstLines = 0;
            for (const QString &t : texts(pages[p]))
                firstLines += t.contains(u"L1"_qs);
            EXPECT_EQ(firstLines, c.rowsPerPage[p]) << c.n << ' ' << c.bladsy << " page " << p;
        }
    }
    // The page-filling row keeps its lines in their own columns.
    pages = layStickers(stickers(4), layout(2, 5, 1, 4));
    EXPECT_EQ(texts(pages[0])[7], u"A3L1 A4L1"_qs);
}

TEST(StickerSheet, LinesBeyondTheStickerAreNotPrinted)
{
    const std::vector<StickerPage> pages = layStickers(stickers(1, 20), layout(1, 5, 2, 10));
    // One a row: Hoog + Onder lines and the empty row; the athlete's further lines are dropped.
    EXPECT_EQ(texts(pages[0]), (QStringList{u"A1L1"_qs, u"A1L2"_qs, u"A1L3"_qs, u"A1L4"_qs, u"A1L5"_qs, u"A1L6"_qs,
                                            u"A1L7"_qs, u""_qs}));
}

TEST(StickerSheet, TestPageHasThreeRowsOfDummyStickers)
{
    StickerPage rows = stickerTestRows(layout(3, 5, 1, 24, 2), Language::Afrikaans);
    QStringList t = texts(rows);
    ASSERT_EQ(t.size(), 3 * (5 + 2));
    EXPECT_EQ(t.mid(0, 7), (QStringList{u"Naam Naam Naam"_qs, u"Span Span Span"_qs, u"Item Item Item"_qs,
                                        u"Item Item Item"_qs, u"Item Item Item"_qs, u""_qs, u""_qs}));
    rows = stickerTestRows(layout(1, 5, 1, 24, 0), Language::English);
    t = texts(rows);
    ASSERT_EQ(t.size(), 15);
    EXPECT_EQ(t[5], u"Name"_qs); // the next row follows directly
    EXPECT_EQ(rows[0].size(), 3);
}

TEST_F(Stickers, SheetIsSavedAndTestPageWritesNoFile)
{
    const QString file = stickerDocumentPath(m_data.folderPaths());
    EXPECT_TRUE(file.endsWith(u"/Stick.doc"_qs)) << file.toStdString();
    docs::PrintControl vsp;
    PrintStickers(vsp, stickers(7), layout(3, 5, 1, 6), file);
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_TRUE(vsp.exportFile().isEmpty());
    EXPECT_EQ(vsp.pageCount(), 2);
    EXPECT_TRUE(vsp.document()->pageText(1).contains(u"A7L1"_qs));
    QFile::remove(file);
    PrintStickerTestPage(vsp, layout(3, 5, 1, 6, 1), Language::English);
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(vsp.document()->pageText(0).contains(u"Name"_qs));
}

TEST(StickerSheet, PreviewBoxesFollowTheLayoutOnItsScale)
{
    meet::LabelLayout l;
    l.v = {2, 1, 6, 0.5, 0, 6, 1, 24, 9};
    std::array<PreviewBox, 6> boxes = stickerPreviewBoxes(l);
    EXPECT_EQ(boxes[0].geometry, QRect(200, 400, 1200, 450));
    EXPECT_EQ(boxes[1].geometry, QRect(1500, 400, 1200, 450));
    EXPECT_EQ(boxes[3].geometry.top(), 925);
    EXPECT_EQ(boxes[4].geometry.topLeft(), QPoint(1500, 925));
    const bool shown[] = {true, true, false, true, true, false};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(boxes[size_t(i)].visible, shown[i]) << i;
    // Lines between rows of -2 move the second row up by 150 twips against 0.
    l.v[meet::Onder] = -2;
    EXPECT_EQ(stickerPreviewBoxes(l)[3].geometry.top(), 925 - 225);
    l.v[meet::Onder] = 0;
    EXPECT_EQ(stickerPreviewBoxes(l)[3].geometry.top(), 850);
    l.v[meet::Aantal] = 1;
    boxes = stickerPreviewBoxes(l);
    EXPECT_TRUE(boxes[0].visible && boxes[3].visible);
    EXPECT_FALSE(boxes[1].visible || boxes[2].visible || boxes[4].visible || boxes[5].visible);
}
