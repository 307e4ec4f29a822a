#include "common/ui/grid.h"
#include "common/ui/stickerlayoutpanel.h"

#include "common/db/database.h"
#include "common/testing/fixtures.h"
#include "common/testing/messageanswers.h"
#include "common/testing/widgetapp.h"

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::ui;

namespace {

constexpr int kValue = 2;
constexpr int kHoog = 6; // the grid row of Measure.Hoog

} // namespace

// Another program may hold the sticker file while the panel reads it: what a failed read shows and
// asks about is what a panel shows that read nothing, and a read or save after it counts edits again.
TEST(StickerLayoutPanel, AFailedReadKeepsNothingOfTheReadBeforeIt)
{
    test::app();
    test::TempProgramFolder folder;
    auto kvd10 = folder.open(u"Kvd10.mdb"_qs);
    kvd10->exec(u"UPDATE Measure SET Aantal = 2, Hoog = 9"_qs);
    const auto english = [] { return Language::English; };
    StickerLayoutPanel unread(english);
    unread.load(nullptr);
    unread.grid()->setTextMatrix(kHoog, kValue, u"7"_qs);
    EXPECT_FALSE(unread.dirty()) << "without a file there is nothing an edit differs from";
    unread.load(nullptr);

    StickerLayoutPanel panel(english);
    panel.load(kvd10.get());
    ASSERT_EQ(panel.grid()->textMatrix(1, kValue), u"2"_qs);
    ASSERT_EQ(panel.grid()->textMatrix(kHoog, kValue), u"9"_qs);
    panel.grid()->setTextMatrix(kHoog, kValue, u"8"_qs);
    EXPECT_TRUE(panel.dirty());

    kvd10->exec(u"ALTER TABLE Measure RENAME TO Weg"_qs);
    {
        test::MessageAnswers answers;
        panel.load(kvd10.get());
        EXPECT_EQ(answers.texts.size(), 1);
    }
    EXPECT_EQ(panel.texts(), unread.texts()) << "nothing of the earlier read is shown";
    EXPECT_FALSE(panel.dirty());
    panel.grid()->setTextMatrix(kHoog, kValue, u"7"_qs);
    EXPECT_FALSE(panel.dirty()) << "nothing was read that an edit could lose";

    kvd10->exec(u"ALTER TABLE Weg RENAME TO Measure"_qs);
    {
        test::MessageAnswers answers;
        EXPECT_TRUE(panel.save(kvd10.get()));
        EXPECT_TRUE(answers.texts.isEmpty());
    }
    EXPECT_EQ(test::dumpTable(folder.file(u"Kvd10.mdb"_qs), u"Measure"_qs, {u"Aantal"_qs, u"Hoog"_qs}),
              QStringList{u"%1.0|7.0"_qs.arg(unread.texts()[0])})
        << "the record there takes what the grid shows; no second one is added";
    panel.grid()->setTextMatrix(kHoog, kValue, u"6"_qs);
    EXPECT_TRUE(panel.dirty()) << "once saved, an edit is work to keep";
    panel.load(kvd10.get());
    EXPECT_EQ(panel.grid()->textMatrix(kHoog, kValue), u"7"_qs);
    EXPECT_FALSE(panel.dirty());
    panel.load(nullptr);
    EXPECT_EQ(panel.texts(), unread.texts()) << "without the file nothing of it is shown";
}
