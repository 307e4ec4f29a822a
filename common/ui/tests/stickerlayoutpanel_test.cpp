#include "common/ui/grid.h"
#include "common/ui/stickerlayoutpanel.h"

#include "common/db/database.h"
#include "common/testing/fixtures.h"
#include "common/testing/gridkeys.h"
#include "common/testing/messageanswers.h"
#include "common/testing/widgetapp.h"

#include <QHeaderView>
#include <QVBoxLayout>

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

// A value typed out of range is put right as Enter commits it, each row showing its unit in the form's
// language; a narrow window still shows the units and values whole.
TEST(StickerLayoutPanel, ATypedValueIsCorrectedOnEnterAndTheUnitsAndValuesStayInView)
{
    test::app();
    test::TempProgramFolder folder;
    auto kvd10 = folder.open(u"Kvd10.mdb"_qs);
    Language language = Language::Afrikaans;
    QWidget window;
    auto *panel = new StickerLayoutPanel([&] { return language; }, &window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(panel);
    StickerLayoutPanel::Captions captions{};
    for (auto &c : captions)
        c = {u"Ry", u"Row", u"sm", u"cm"};
    captions[meet::Aantal] = {u"Aantal langs mekaar", u"Stickers side by side", u"", u""};
    panel->retranslate(captions, u"Uitleg"_qs, u"Uitleg"_qs);
    panel->load(kvd10.get());
    window.resize(40, 500);
    window.show();
    QCoreApplication::processEvents();

    Grid *grid = panel->grid();
    EXPECT_EQ(grid->textMatrix(kHoog, 1), u"sm"_qs);
    EXPECT_EQ(grid->textMatrix(1, 0), u"Aantal langs mekaar"_qs);
    language = Language::English;
    panel->retranslate(captions, u"Layout"_qs, u"Layout"_qs);
    EXPECT_EQ(grid->textMatrix(kHoog, 1), u"cm"_qs);
    EXPECT_EQ(grid->textMatrix(kHoog, 0), u"Row"_qs);

    ASSERT_TRUE(test::typeIntoCell(grid, kHoog, kValue, u"20"_qs));
    EXPECT_EQ(grid->textMatrix(kHoog, kValue), u"15"_qs);
    EXPECT_EQ(grid->currentDataRow(), kHoog + 1);
    // Enter on the last row leaves the cell current: the commit alone puts it right.
    ASSERT_TRUE(test::typeIntoCell(grid, meet::LayoutRowCount, kValue, u"2"_qs));
    EXPECT_EQ(grid->currentDataRow(), meet::LayoutRowCount);
    EXPECT_EQ(grid->textMatrix(meet::LayoutRowCount, kValue), u"5"_qs);
    ASSERT_TRUE(test::typeIntoCell(grid, 1, kValue, u"0"_qs));
    EXPECT_EQ(grid->textMatrix(1, kValue), u"1"_qs);

    const QHeaderView *header = grid->horizontalHeader();
    EXPECT_LE(header->sectionViewportPosition(kValue) + header->sectionSize(kValue), grid->viewport()->width());
    EXPECT_GE(header->sectionSize(0), grid->fontMetrics().horizontalAdvance(u"Stickers side by side"_qs));
    // The grid takes the window's height; the sketch under it is still large enough to read.
    const StickerSketch *sketch = panel->sketch();
    EXPECT_GE(sketch->width(), 200);
    EXPECT_GE(sketch->height(), 140);
}

// Another program changed the height while the official typed another: each answer to the question
// stores what it says, and Cancel stores nothing and keeps the edit as work to save.
TEST(StickerLayoutPanel, ASaveOverAnotherProgramsChangeDoesWhatTheAnswerSays)
{
    test::app();
    const struct {
        const char *press;
        bool saved;
        const char *stored; // Hoog
    } cases[] = {
        {"cancel", false, "9.0"},
        {"keepTheirs", true, "9.0"},
        {"overwrite", true, "8.0"},
    };
    for (const auto &c : cases) {
        test::TempProgramFolder folder;
        auto kvd10 = folder.open(u"Kvd10.mdb"_qs);
        StickerLayoutPanel panel([] { return Language::English; });
        panel.load(kvd10.get());
        ASSERT_EQ(panel.grid()->textMatrix(kHoog, kValue), u"7"_qs);
        kvd10->exec(u"UPDATE Measure SET Hoog = 9"_qs);
        panel.grid()->setTextMatrix(kHoog, kValue, u"8"_qs);
        panel.grid()->setTextMatrix(1, kValue, u"2"_qs); // Aantal: only the panel changed it
        test::MessageAnswers answers;
        answers.press = QString::fromLatin1(c.press);
        EXPECT_EQ(panel.save(kvd10.get()), c.saved) << c.press;
        EXPECT_EQ(answers.texts.size(), 1) << c.press;
        EXPECT_EQ(test::dumpTable(folder.file(u"Kvd10.mdb"_qs), u"Measure"_qs, {u"Aantal"_qs, u"Hoog"_qs}),
                  QStringList{(c.saved ? u"2.0|"_qs : u"3.0|"_qs) + QLatin1String(c.stored)})
            << c.press;
        if (QLatin1String(c.press) != "keepTheirs") { // kept, their height differs from the one typed
            EXPECT_EQ(panel.dirty(), !c.saved) << c.press;
        }
    }
}
