#include "common/meet/stickersheet.h"

#include "common/docs/units.h"

#include "common/testing/stickerpages.h"

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::meet;

TEST(StickerSheet, ColumnsAreTheLeftSpaceThenGapAndStickerPerColumn)
{
    const QList<docs::Column> columns = stickerColumns(test::stickerLayout(2, 5, 1, 24));
    ASSERT_EQ(columns.size(), 5);
    const double widths[] = {docs::cm(1), docs::cm(0.5), docs::cm(6), docs::cm(0.5), docs::cm(6)};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(columns[i].width, widths[i], 1) << i;
}

TEST(StickerSheet, RowsOfStickersAndPageBreaks)
{
    // Three stickers two a row: the second row is unfinished and takes Hoog lines, its second sticker blank.
    std::vector<StickerPage> pages = layStickers(test::numberedStickers(3), test::stickerLayout(2, 5, 1, 24));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(test::stickerTexts(pages[0]),
              (QStringList{u"A1L1 A2L1"_qs, u"A1L2 A2L2"_qs, u""_qs, u""_qs, u""_qs, u""_qs, u""_qs, u"A3L1"_qs,
                           u"A3L2"_qs, u""_qs, u""_qs, u""_qs}));
    EXPECT_EQ(pages[0][0].size(), 5);

    struct Case {
        double n, bladsy;
        int count;
        std::vector<int> rowsPerPage; ///< rows of stickers on each page
    };
    const Case cases[] = {
        {3, 6, 9, {2, 1}}, // two rows a page: the third starts a new page
        {3, 20, 21, {6, 1}}, // 6.7 rows a page gives 6
        {3, 2, 6, {1, 1}}, // fewer stickers a page than a row: one row a page, the first too
        {2, 4, 4, {2}}, // the row that fills the page exactly is written like the others
        {2, 4, 5, {2, 1}}, // an unfinished row after a full page goes on the next page
    };
    for (const Case &c : cases) {
        const LabelLayout l = test::stickerLayout(c.n, 5, 1, c.bladsy);
        pages = layStickers(test::numberedStickers(c.count), l);
        ASSERT_EQ(pages.size(), c.rowsPerPage.size()) << c.n << ' ' << c.bladsy << ' ' << c.count;
        for (size_t p = 0; p < pages.size(); ++p) {
            int firstLines = 0;
            for (const QString &t : test::stickerTexts(pages[p]))
                firstLines += t.contains(u"L1"_qs);
            EXPECT_EQ(firstLines, c.rowsPerPage[p]) << c.n << ' ' << c.bladsy << " page " << p;
        }
    }
    // The page-filling row keeps its lines in their own columns.
    pages = layStickers(test::numberedStickers(4), test::stickerLayout(2, 5, 1, 4));
    EXPECT_EQ(test::stickerTexts(pages[0])[7], u"A3L1 A4L1"_qs);
}

TEST(StickerSheet, LinesBeyondTheStickerAreNotPrinted)
{
    const std::vector<StickerPage> pages = layStickers(test::numberedStickers(1, 20), test::stickerLayout(1, 5, 2, 10));
    // One a row: Hoog + Onder lines and the empty row; the athlete's further lines are dropped.
    EXPECT_EQ(
        test::stickerTexts(pages[0]),
        (QStringList{u"A1L1"_qs, u"A1L2"_qs, u"A1L3"_qs, u"A1L4"_qs, u"A1L5"_qs, u"A1L6"_qs, u"A1L7"_qs, u""_qs}));
}

TEST(StickerSheet, PreviewBoxesFollowTheLayoutOnItsScale)
{
    LabelLayout l;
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
    l.v[Onder] = -2;
    EXPECT_EQ(stickerPreviewBoxes(l)[3].geometry.top(), 925 - 225);
    l.v[Onder] = 0;
    EXPECT_EQ(stickerPreviewBoxes(l)[3].geometry.top(), 850);
    l.v[Aantal] = 1;
    boxes = stickerPreviewBoxes(l);
    EXPECT_TRUE(boxes[0].visible && boxes[3].visible);
    EXPECT_FALSE(boxes[1].visible || boxes[2].visible || boxes[4].visible || boxes[5].visible);
}
