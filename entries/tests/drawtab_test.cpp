#include "fixture.h"

#include "entries/ui/drawtab.h"
#include "entries/ui/entriesform.h"
#include "testing/messageanswers.h"
#include "testing/mnemonics.h"
#include "testing/shots.h"
#include "testing/widgetapp.h"
#include "docs/render.h"
#include "ui/grid.h"
#include "ui/preview/frmpp.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

using namespace dovrin;
using namespace dovrin::entries;
using namespace dovrin::entries::testing;

namespace {

class DrawTabTest : public EntriesTest {
protected:
    DrawTabTest()
    {
        test::app();
        addSmallCatalogue();
        test::MeetingBuilder b(meeting());
        addTwoTeamsOfBoys(b, 5);
        for (int i = 1; i <= 5; ++i)
            b.entry(1000 + i, 1).entry(2000 + i, 1).entry(1000 + i, 2);
        b.entry(2005, 2, 0, 5.5, 1); // a long jump result already captured
        b.item(1, 1, 0, u"09:00"_qs).item(2, 2, 0, u"09:30"_qs);
        b.settings(u"Opm"_qs, u"Toets"_qs);
        meeting().exec(u"UPDATE AtlD95 SET B100 = 4, Veld = 0"_qs);
        b.commit();
    }

    DrawTab *open(Language l)
    {
        m_form = std::make_unique<EntriesForm>(ui::ModuleStart{m_folder.path(), l, u"Skool"_qs});
        m_form->show();
        auto *tabs = m_form->findChild<QTabWidget *>(u"tabVoor"_qs);
        tabs->setCurrentWidget(m_form->drawTab());
        m_form->drawTab()->setRandomSource([] { return 0.0; });
        return m_form->drawTab();
    }
    void press(const QString &name) { m_form->drawTab()->findChild<QPushButton *>(name)->click(); }

    std::unique_ptr<EntriesForm> m_form;
};

TEST_F(DrawTabTest, MarkDrawAndStoreEveryItemFromTheButtons)
{
    DrawTab *tab = open(Language::Afrikaans);
    EXPECT_EQ(tab->itemGrid()->rows(), 3);
    EXPECT_EQ(tab->drawGrid()->rows(), 11); // the first item's ten entrants
    for (Language l : {Language::Afrikaans, Language::English}) {
        m_form->setLanguage(l);
        EXPECT_EQ(test::mnemonicProblems(m_form.get()), QStringList()) << int(l);
    }
    m_form->setLanguage(Language::Afrikaans);

    press(u"cmdMerk"_qs);
    EXPECT_EQ(tab->findChild<QPushButton *>(u"cmdMerk"_qs)->text(), u"&Merk geen items"_qs);
    EXPECT_EQ(tab->itemGrid()->textMatrix(2, 0), u"x"_qs);
    {
        // The field item has no lane count: it is refused with a message, the track item is drawn.
        test::MessageAnswers answers({QMessageBox::Ok, QMessageBox::Ok});
        press(u"cmdAloot"_qs);
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].contains(u"0 vir item(s) 2"_qs)) << answers.texts[0].toStdString();
    }
    const QStringList heats = dump(u"AtlD37"_qs, {u"Tnom"_qs, u"Been"_qs});
    EXPECT_EQ(heats.count(u"1|0"_qs), 0);
    EXPECT_EQ(heats.count(u"1|3"_qs), 2); // ten entrants in heats of four: 4, 4, 2
    EXPECT_EQ(heats.count(u"2|0"_qs), 6);

    // The summary lists the stored draw and is saved as the draw document.
    press(u"cmdOpsom"_qs);
    const auto doc = m_form->preview()->document();
    ASSERT_TRUE(doc);
    EXPECT_TRUE(doc->exported.ok());
    EXPECT_TRUE(doc->exported.path.endsWith(u"Draw.doc"_qs)) << doc->exported.path.toStdString();
    EXPECT_TRUE(QFile::exists(doc->exported.path));
    EXPECT_TRUE(doc->dump().contains(u"Lopie  3 van  3"_qs));
    // DOVRIN_SHOTS=folder keeps a picture of the tab and the summary as PDF to look at.
    if (const QString shots = test::shotsFolder(); !shots.isEmpty()) {
        QDir().mkpath(shots);
        m_form->grab().save(shots + u"/drawtab.png"_qs);
        docs::writePdf(*doc, shots + u"/summary.pdf"_qs);
    }

    // The wind gauge sheet goes to the preview (its lines are tested on the document model).
    press(u"cmdWind"_qs);
    EXPECT_TRUE(m_form->preview()->document()->dump().contains(u"Windmeterkaart"_qs));

    // Excel cards for both marked items; a second run asks once before replacing them.
    {
        test::MessageAnswers answers({QMessageBox::Ok});
        press(u"cmdExcelLoot"_qs);
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].startsWith(u"2 kaarte is geskryf"_qs)) << answers.texts[0].toStdString();
    }
    {
        test::MessageAnswers answers({QMessageBox::No, QMessageBox::Ok});
        press(u"cmdExcelLoot"_qs);
        ASSERT_EQ(answers.texts.size(), 2);
        EXPECT_TRUE(answers.texts[0].startsWith(u"2 van die kaarte bestaan reeds"_qs));
        EXPECT_TRUE(answers.texts[1].startsWith(u"0 kaarte"_qs));
    }

    // Long jump with a forced group size: the captured result keeps its row as it was, and the user hears so.
    tab->itemGrid()->setCurrentDataRow(2);
    EXPECT_EQ(tab->currentItem(), 1);
    tab->findChild<QCheckBox *>(u"chkForseer"_qs)->setChecked(true);
    tab->findChild<QLineEdit *>(u"txtBane"_qs)->setText(u"6"_qs);
    press(u"cmdLoot"_qs);
    {
        test::MessageAnswers answers({QMessageBox::Ok});
        press(u"cmdStoor1"_qs);
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].startsWith(u"1 atlete"_qs));
    }
    const QStringList jumps = dump(u"AtlD37"_qs, {u"Tnom"_qs, u"Nommer"_qs, u"Been"_qs, u"Baan"_qs});
    EXPECT_TRUE(jumps.contains(u"2|2005|0|0"_qs));
    int drawn = 0;
    for (const QString &row : jumps)
        if (row.startsWith(u"2|"_qs) && !row.endsWith(u"|0|0"_qs))
            ++drawn;
    EXPECT_EQ(drawn, 5);

    // A forced 0 refuses the draw and leaves the grid as it was.
    tab->findChild<QLineEdit *>(u"txtBane"_qs)->setText(u"0"_qs);
    const QString before = tab->drawGrid()->textMatrix(1, 3);
    {
        test::MessageAnswers answers({QMessageBox::Ok});
        press(u"cmdLoot"_qs);
        EXPECT_EQ(answers.texts.size(), 1);
    }
    EXPECT_EQ(tab->drawGrid()->textMatrix(1, 3), before);
}

TEST_F(DrawTabTest, OfficialCardsAndTimekeeperSheetFromTheButtons)
{
    DrawTab *tab = open(Language::English);
    EXPECT_EQ(test::mnemonicProblems(m_form.get()), QStringList());
    m_form->setLanguage(Language::Afrikaans);
    press(u"cmdLoot"_qs); // drawn on screen, not stored: the current item's cards show it
    press(u"cmdVertoon"_qs);
    auto doc = m_form->preview()->document();
    ASSERT_TRUE(doc);
    EXPECT_TRUE(doc->exported.path.endsWith(u"Draw.doc"_qs));
    const QString cards = doc->dump();
    EXPECT_TRUE(cards.contains(u"BAANLOTING"_qs));
    EXPECT_TRUE(cards.contains(u"1 van  3"_qs));
    EXPECT_EQ(doc->pageCount(), 3) << "ten entrants in heats of four";
    if (const QString shots = test::shotsFolder(); !shots.isEmpty()) {
        QDir().mkpath(shots);
        m_form->grab().save(shots + u"/drawtab-cards.png"_qs);
        docs::writePdf(*doc, shots + u"/cards.pdf"_qs);
    }

    // Blank cards of every marked item: one card each, and the draw list on screen is not cut.
    press(u"cmdMerk"_qs);
    tab->findChild<QCheckBox *>(u"chkBlanko"_qs)->setChecked(true);
    press(u"cmdDruk"_qs);
    doc = m_form->preview()->document();
    EXPECT_EQ(doc->pageCount(), 3) << "the track card, the long jump card and its wind gauge card";
    EXPECT_EQ(tab->drawGrid()->rows(), 11);
    EXPECT_EQ(tab->currentItem(), 0) << "printing leaves the current item";

    m_form->setLanguage(Language::English);
    press(u"cmdTyd"_qs);
    doc = m_form->preview()->document();
    EXPECT_TRUE(doc->dump().contains(u"Timekeeper sheet"_qs));
    EXPECT_FALSE(doc->dump().contains(u"Verspring"_qs));
    if (const QString shots = test::shotsFolder(); !shots.isEmpty())
        docs::writePdf(*doc, shots + u"/timekeeper.pdf"_qs);

    // "Own logo" decides whether the owner's picture heads the cards and the sheets of the tab.
    QImage own(40, 40, QImage::Format_RGB32);
    own.fill(Qt::red);
    ASSERT_TRUE(own.save(m_folder.path() + u"/Own.bmp"_qs, "BMP"));
    const auto pictures = [this](const char *button) {
        press(QString::fromLatin1(button));
        int count = 0;
        for (const docs::PageItem &item : m_form->preview()->document()->pages.front().items)
            count += std::holds_alternative<docs::PictureItem>(item) ? 1 : 0;
        return count;
    };
    for (const char *button : {"cmdVertoon", "cmdTyd", "cmdOpsom", "cmdWind"}) {
        tab->findChild<QCheckBox *>(u"chkLogo"_qs)->setChecked(true);
        EXPECT_EQ(pictures(button), 2) << button;
        tab->findChild<QCheckBox *>(u"chkLogo"_qs)->setChecked(false);
        EXPECT_EQ(pictures(button), 1) << button;
    }
}

TEST_F(DrawTabTest, AStoreThatWouldShareALaneIsRefusedNamingBothAthletes)
{
    DrawTab *tab = open(Language::Afrikaans);
    press(u"cmdLoot"_qs); // ten entrants in heats of four: heat 1 from lane 1
    const auto first = std::find_if(tab->entrants().begin(), tab->entrants().end(),
                                    [](const DrawEntrant &e) { return e.heat == 1 && e.lane == 1; });
    ASSERT_NE(first, tab->entrants().end());
    // Meanwhile the meeting program put an athlete added on the day into heat 1, lane 1.
    {
        test::MeetingBuilder b(meeting());
        b.athlete(2, 6, u"Nuwe"_qs, u"Dag"_qs, u"S"_qs, 12);
        b.commit();
    }
    meeting().exec(u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek) VALUES (2006, 1, 0, 1, 1, 0, 0)"_qs);
    const QStringList before = dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Been"_qs, u"Baan"_qs});
    for (Language l : {Language::Afrikaans, Language::English}) {
        m_form->setLanguage(l);
        test::MessageAnswers answers({QMessageBox::Ok});
        press(u"cmdStoor1"_qs);
        ASSERT_EQ(answers.texts.size(), 1);
        const QString text = answers.texts[0];
        EXPECT_TRUE(text.contains(first->name + u' ' + first->surname)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"Nuwe Dag"_qs)) << text.toStdString();
        EXPECT_TRUE(text.contains(l == Language::Afrikaans ? u"uitdun 1, baan 1"_qs : u"heat 1, lane 1"_qs))
            << text.toStdString();
        EXPECT_TRUE(text.contains(u"AtlD37"_qs));
    }
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Been"_qs, u"Baan"_qs}), before);
}

TEST_F(DrawTabTest, ABatchThatFailsSaysWhichItemAndThatTheItemsBeforeItWereStored)
{
    open(Language::Afrikaans);
    press(u"cmdMerk"_qs);
    m_form->drawTab()->findChild<QCheckBox *>(u"chkForseer"_qs)->setChecked(true);
    m_form->drawTab()->findChild<QLineEdit *>(u"txtBane"_qs)->setText(u"6"_qs);
    // The long jump (item 2) cannot be written; the 100m before it was, in the same write.
    meeting().exec(u"CREATE TRIGGER failJump BEFORE UPDATE ON AtlD37 WHEN OLD.Tnom = 2 "
                   u"BEGIN SELECT RAISE(ABORT, 'disk I/O'); END"_qs);
    const QStringList fields{u"Tnom"_qs, u"Nommer"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs};
    const auto rowsOf = [&](int tnom) {
        return dump(u"AtlD37"_qs, fields).filter(QRegularExpression(u"^"_qs + QString::number(tnom) + u"\\|"_qs));
    };
    const QStringList jumpBefore = rowsOf(2);
    for (Language l : {Language::Afrikaans, Language::English}) {
        m_form->setLanguage(l);
        test::MessageAnswers answers({QMessageBox::Ok});
        press(u"cmdAloot"_qs);
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].startsWith(l == Language::Afrikaans
                                                    ? u"Item 2 kon nie geloot en gestoor word nie; die items voor dit is gestoor."_qs
                                                    : u"Event 2 could not be drawn and saved; the events before it were saved."_qs))
            << answers.texts[0].toStdString();
        EXPECT_EQ(rowsOf(2), jumpBefore);
    }
}

} // namespace
