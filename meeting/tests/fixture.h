#pragma once

#include "meeting/domain/capture.h"
#include "common/testing/fixtures.h"
#include "common/testing/meetingbuilder.h"
#include "common/testing/printto.h"
#include "common/docs/document.h"
#include "common/docs/units.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>

namespace dovrin::meeting::testing {

/// A meeting of two teams for boys of 14: item 1 100m final, item 2 long jump, item 3 relay,
/// item 4 shot put; two record sets with 100m records 11.50 ("M") and 11.00 ("P").
class CaptureTest : public ::testing::Test {
protected:
    CaptureTest();

    /// Opens the session on the folder as the program does.
    CaptureSession &open();
    /// An entry row with heat and lane.
    void enter(long long athlete, int event, int heat, int lane, int level = 0);
    QStringList dump(const QString &table, const QStringList &fields) const;
    /// The 100m semi-final as item 5, added after the generator's finals.
    void semiFinalAdded();
    /// Long jump in two qualifying groups (item 5, heats) to the final (item 2): 1001 and 1002 in group 1,
    /// 2001 and 2002 in group 2.
    void longJumpGroups();
    using Jumps = std::vector<const char16_t *>;
    /// Both groups typed, placed and stored group by group in `s`: 1001 and 2001 win their groups with
    /// 6.50 and 6.40, 1002 and 2002 both jump 6.20; the attempts of an athlete given are stored from the
    /// attempts panel.
    void captureLongJumpGroups(CaptureSession &s, const std::map<long long, Jumps> &attempts);
    int definition(const char *besk) const;

    test::TempProgramFolder m_folder;
    std::unique_ptr<db::Database> m_meeting;
    CaptureSession m_session;
    int m_100m = 0, m_longJump = 0, m_relay = 0, m_shot = 0;
    double m_std100 = 0;
};

/// A square owner's logo, Own.bmp, in the program folder, as an official puts one there.
inline void putOwnLogo(const QString &programFolder)
{
    QImage own(40, 40, QImage::Format_RGB32);
    own.fill(Qt::darkGreen);
    ASSERT_TRUE(own.save(programFolder + u"/Own.bmp"_qs, "BMP"));
}
/// The owner's logo fills its 3 cm box at `ownLeftCm`; the suite's own, kept in shape, stands in the
/// middle of its box at 14 cm. Both hang from 0.1 cm on page `page` (from 0).
inline void expectLogos(const docs::Document &doc, double ownLeftCm, int page = 0)
{
    std::vector<QRectF> boxes;
    for (const docs::PageItem &item : doc.pages.at(size_t(page)).items)
        if (const auto *picture = std::get_if<docs::PictureItem>(&item))
            boxes.push_back(picture->rect);
    ASSERT_EQ(boxes.size(), 2u);
    const QRectF own(docs::cm(ownLeftCm), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0));
    EXPECT_NEAR(boxes[0].x(), own.x(), 0.5);
    EXPECT_NEAR(boxes[0].y(), own.y(), 0.5);
    EXPECT_NEAR(boxes[0].width(), own.width(), 0.5);
    EXPECT_NEAR(boxes[0].height(), own.height(), 0.5);
    const QRectF suite(docs::cm(14.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0));
    EXPECT_NEAR(boxes[1].center().x(), suite.center().x(), 0.5);
    EXPECT_NEAR(boxes[1].center().y(), suite.center().y(), 0.5);
    EXPECT_NEAR(std::max(boxes[1].width(), boxes[1].height()), docs::cm(3.0), 0.5);
}

/// What the entry grid shows of the entrant at `index` (counted from 0).
inline QString entryText(const CaptureSession &s, int index, EntrantText what)
{
    return s.entrantText(s.entrants.at(size_t(index)), what);
}
/// What the grid of available athletes shows of the one at `index`.
inline QString availableText(const CaptureSession &s, int index, EntrantText what)
{
    return s.entrantText(s.available.at(size_t(index)), what);
}
/// The rows the heat filter shows.
inline int shownRows(const std::vector<Entrant> &rows)
{
    return int(std::count_if(rows.begin(), rows.end(), [](const Entrant &e) { return !e.hidden; }));
}

} // namespace dovrin::meeting::testing
