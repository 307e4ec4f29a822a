#include "entries/tests/fixture.h"

#include "entries/ui/drawcardoptions.h"
#include "entries/ui/drawtab.h"
#include "entries/ui/entriesform.h"
#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/unwritablefolder.h"
#include "common/testing/shots.h"
#include "common/testing/widgetapp.h"
#include "common/docs/render.h"
#include "common/ui/grid.h"
#include "common/ui/windowfit.h"
#include "common/ui/preview/previewform.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QGroupBox>
#include <QProgressDialog>
#include <QSet>
#include <QTimer>
#include <QStyle>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>

#include <array>
#include <map>

using namespace dovrin;
using namespace dovrin::entries;
using namespace dovrin::entries::testing;

namespace {

/// The entries form opened on the draw tab.
class DrawTabForm : public EntriesTest {
protected:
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
    QString status() const { return m_form->findChild<QLabel *>(u"lblStatus"_qs)->text(); }
    QTabWidget *tabs() const { return m_form->findChild<QTabWidget *>(u"tabVoor"_qs); }

    std::unique_ptr<EntriesForm> m_form;
};

class DrawTabTest : public DrawTabForm {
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
    {
        // Yes writes them all again.
        test::MessageAnswers answers({QMessageBox::Yes, QMessageBox::Ok});
        press(u"cmdExcelLoot"_qs);
        ASSERT_EQ(answers.texts.size(), 2);
        EXPECT_TRUE(answers.texts[1].startsWith(u"2 kaarte is geskryf"_qs)) << answers.texts[1].toStdString();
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

TEST_F(DrawTabTest, TheBatchSaysHowManyAthletesKeptTheirPlaceForAResultInEveryItem)
{
    // A 100m result captured beside the long jump's, and lanes for the field: both items are drawn.
    meeting().exec(u"UPDATE AtlD37 SET Pres = 12.4, Plek = 1 WHERE Nommer = 1003 AND Tnom = 1"_qs);
    meeting().exec(u"UPDATE AtlD95 SET Veld = 8"_qs);
    DrawTab *tab = open(Language::Afrikaans);
    ASSERT_EQ(tab->currentItem(), 0);
    press(u"cmdMerk"_qs);
    test::MessageAnswers answers({QMessageBox::Ok});
    press(u"cmdAloot"_qs);
    // The batch ends on the last item it drew, its stored draw shown: the six long jumpers.
    EXPECT_EQ(tab->currentItem(), 1);
    EXPECT_EQ(tab->itemGrid()->currentDataRow(), 2);
    EXPECT_EQ(tab->drawGrid()->rows(), 7);
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_EQ(answers.texts[0], u"2 atlete het reeds uitslae: hul uitdun, baan en vlak is nie verander nie."_qs);
    const QStringList rows = dump(u"AtlD37"_qs, {u"Tnom"_qs, u"Nommer"_qs, u"Been"_qs, u"Baan"_qs});
    EXPECT_TRUE(rows.contains(u"1|1003|0|0"_qs)) << rows.join(u' ').toStdString();
    EXPECT_TRUE(rows.contains(u"2|2005|0|0"_qs)) << rows.join(u' ').toStdString();
}

// Each method box draws its own way: with a generator that always gives the first open place, random
// fills the heats in list order, rotation takes the teams in turn, PB placing puts the three best first.
TEST_F(DrawTabTest, EachMethodBoxDrawsByItsOwnMethod)
{
    meeting().exec(u"UPDATE AtlD37 SET PB1 = '12.1', PB2 = 12.1 WHERE Nommer = 2005 AND Tnom = 1"_qs);
    meeting().exec(u"UPDATE AtlD37 SET PB1 = '12.2', PB2 = 12.2 WHERE Nommer = 2004 AND Tnom = 1"_qs);
    meeting().exec(u"UPDATE AtlD37 SET PB1 = '12.3', PB2 = 12.3 WHERE Nommer = 2003 AND Tnom = 1"_qs);
    const char16_t *const drawn[] = {
        u"A1/1/1 A2/1/2 A3/1/3 A4/1/4 A5/2/1 B1/2/2 B2/2/3 B3/2/4 B4/3/1 B5/3/2",
        u"A1/1/1 B1/1/2 A2/1/3 B2/1/4 A3/2/1 B3/2/2 A4/2/3 B4/2/4 A5/3/1 B5/3/2",
        u"B5/1/1 A1/1/2 A2/1/3 A3/1/4 B4/2/1 A4/2/2 A5/2/3 B1/2/4 B3/3/1 B2/3/2",
    };
    for (int m : {2, 0, 1}) {
        DrawTab *tab = open(Language::English); // each draw from the entrants as listed
        tab->findChild<QRadioButton *>(u"optMetode%1"_qs.arg(m))->setChecked(true);
        press(u"cmdLoot"_qs);
        QStringList rows;
        const ui::Grid *g = tab->drawGrid();
        for (int r = 1; r < g->rows(); ++r)
            rows << g->textMatrix(r, 0) + u'/' + g->textMatrix(r, 3) + u'/' + g->textMatrix(r, 4);
        EXPECT_EQ(rows.join(u' '), QString::fromUtf16(drawn[m])) << m;
    }
}

// A language switch gives the item list the event's own name and level in the new language, and keeps the
// marks and the item the official stands on.
TEST_F(DrawTabTest, TheItemListFollowsTheLanguageAndKeepsItsMarks)
{
    DrawTab *tab = open(Language::Afrikaans);
    press(u"cmdMerk"_qs);
    tab->itemGrid()->setCurrentDataRow(2, 1);
    const auto rows = [tab] {
        QStringList out;
        for (int r = 1; r < tab->itemGrid()->rows(); ++r)
            out << QStringList{tab->itemGrid()->textMatrix(r, 0), tab->itemGrid()->textMatrix(r, 4),
                               tab->itemGrid()->textMatrix(r, 5)}
                       .join(u'|');
        return out;
    };
    EXPECT_EQ(rows(), (QStringList{u"x|100m|Finaal"_qs, u"x|Verspring|Finaal"_qs}));
    m_form->setLanguage(Language::English);
    EXPECT_EQ(rows(), (QStringList{u"x|100m|Final"_qs, u"x|Long Jump|Final"_qs}));
    EXPECT_EQ(tab->currentItem(), 1);
    m_form->setLanguage(Language::Afrikaans);
    EXPECT_EQ(rows(), (QStringList{u"x|100m|Finaal"_qs, u"x|Verspring|Finaal"_qs}));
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
    // Shown alone, the current item keeps a card for each of its heats.
    press(u"cmdVertoon"_qs);
    EXPECT_EQ(m_form->preview()->document()->pageCount(), 3);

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
    // The summary lists the stored draw: the current item is drawn and stored first.
    {
        test::MessageAnswers answers;
        press(u"cmdLoot"_qs);
        press(u"cmdStoor1"_qs);
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u" / "_qs).toStdString();
    }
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
    meeting().exec(
        u"INSERT INTO AtlD37 (Nommer, Tnom, Uvlak, Been, Baan, Pres, Plek) VALUES (2006, 1, 0, 1, 1, 0, 0)"_qs);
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
        // The table in words; its name only in the details.
        EXPECT_TRUE(text.contains(l == Language::Afrikaans ? u"(die inskrywings in "_qs : u"(the entries in "_qs))
            << text.toStdString();
        EXPECT_FALSE(text.contains(u"AtlD37"_qs));
        EXPECT_EQ(answers.details[0], u"AtlD37"_qs);
    }
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Been"_qs, u"Baan"_qs}), before);
}

TEST_F(DrawTabTest, ABatchWithNoTracksTypedDrawsNothingAndSaysWhere)
{
    DrawTab *tab = open(Language::English);
    press(u"cmdMerk"_qs);
    tab->findChild<QCheckBox *>(u"chkForseer"_qs)->setChecked(true);
    tab->findChild<QLineEdit *>(u"txtBane"_qs)->setText(u"0"_qs);
    const QStringList before = dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Been"_qs, u"Baan"_qs});
    {
        test::MessageAnswers answers;
        press(u"cmdAloot"_qs);
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].startsWith(u"The number of tracks per heat is 0."_qs))
            << answers.texts[0].toStdString();
        EXPECT_EQ(answers.details[0], u"AtlD95"_qs);
    }
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs, u"Been"_qs, u"Baan"_qs}), before);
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
        EXPECT_TRUE(answers.texts[0].startsWith(
            l == Language::Afrikaans ? u"Item 2 kon nie geloot en gestoor word nie; die items voor dit is gestoor."_qs
                                     : u"Event 2 could not be drawn and saved; the events before it were saved."_qs))
            << answers.texts[0].toStdString();
        EXPECT_EQ(rowsOf(2), jumpBefore);
    }
}

TEST_F(DrawTabTest, ABatchIntoAFolderThatMayNotBeWrittenSaysSo)
{
    test::UnwritableFolder folder; // before the form opens its files
    open(Language::Afrikaans);
    press(u"cmdMerk"_qs);
    const QStringList fields{u"Tnom"_qs, u"Nommer"_qs, u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs};
    const QStringList before = dump(u"AtlD37"_qs, fields);
    for (Language l : {Language::Afrikaans, Language::English}) {
        m_form->setLanguage(l);
        test::MessageAnswers answers({QMessageBox::Ok});
        folder.refuse(true);
        press(u"cmdAloot"_qs);
        folder.refuse(false);
        ASSERT_EQ(answers.texts.size(), 1);
        const QString said = answers.texts[0];
        EXPECT_TRUE(said.contains(l == Language::Afrikaans ? u"Daar is nie toestemming om die lêer te skryf nie."_qs
                                                           : u"There is no permission to write the file."_qs))
            << said.toStdString();
        EXPECT_FALSE(said.contains(l == Language::Afrikaans ? u"bestaan nie"_qs : u"does not exist"_qs));
        EXPECT_EQ(dump(u"AtlD37"_qs, fields), before);
    }
    m_form.reset(); // while its files still go through the folder's shim
}

TEST_F(DrawTabTest, SortSaysWhatItDidOrWhyItDidNothing)
{
    DrawTab *tab = open(Language::Afrikaans);
    ASSERT_EQ(tab->drawGrid()->rows(), 11);
    // A heat typed over in the grid: the sort takes it.
    tab->drawGrid()->setTextMatrix(1, 3, u"9"_qs);
    press(u"cmdLSort"_qs);
    EXPECT_EQ(status(), u"Item 1: die 10 atlete staan in lotingsorde (vlak, uitdun, baan)."_qs);
    EXPECT_EQ(tab->drawGrid()->textMatrix(10, 3), u"9"_qs);
    m_form->setLanguage(Language::English);
    press(u"cmdLSort"_qs);
    EXPECT_EQ(status(), u"Event 1: the 10 athletes are in draw order (level, heat, lane)."_qs);

    // Two entrants left: nothing to sort, and it says so.
    meeting().exec(u"DELETE FROM AtlD37 WHERE Tnom = 1 AND Nommer NOT IN (1001, 2001)"_qs);
    press(u"cmdAtlete"_qs);
    ASSERT_EQ(tab->drawGrid()->rows(), 3);
    press(u"cmdLSort"_qs);
    EXPECT_EQ(status(), u"Event 1: with fewer than three athletes there is nothing to sort."_qs);
    m_form->setLanguage(Language::Afrikaans);
    press(u"cmdLSort"_qs);
    EXPECT_EQ(status(), u"Item 1: met minder as drie atlete is daar niks om te sorteer nie."_qs);
}

TEST_F(DrawTabTest, RemovingAnEntrantAsksFirstAndTakesItOffTheFileTheListAndTheCount)
{
    DrawTab *tab = open(Language::Afrikaans);
    const auto *count = tab->findChild<QLabel *>(u"lblAantal"_qs);
    ASSERT_EQ(tab->drawGrid()->rows(), 11);
    EXPECT_EQ(count->text(), u"10"_qs);
    const QStringList before = dump(u"AtlD37"_qs, {u"Tnom"_qs, u"Nommer"_qs});
    ASSERT_TRUE(before.contains(u"1|1003"_qs));
    ASSERT_TRUE(before.contains(u"2|1003"_qs));
    const auto rowOf = [&](const QString &name) {
        for (int r = 1; r < tab->drawGrid()->rows(); ++r)
            if (tab->drawGrid()->textMatrix(r, 0) == name)
                return r;
        return 0;
    };
    ASSERT_GT(rowOf(u"A3"_qs), 0);

    // No, which Enter answers, leaves everything as it was.
    {
        tab->drawGrid()->setCurrentDataRow(rowOf(u"A3"_qs), 0);
        test::MessageAnswers answers({QMessageBox::No});
        press(u"cmdSkraap1"_qs);
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_EQ(answers.texts[0], u"Is u seker?"_qs);
        EXPECT_EQ(answers.defaults[0], u"&Nee"_qs);
    }
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Tnom"_qs, u"Nommer"_qs}), before);
    EXPECT_EQ(tab->drawGrid()->rows(), 11);
    EXPECT_EQ(count->text(), u"10"_qs);

    // Yes takes A3 off this item only: the row on file, the line in the list and one off the count.
    {
        tab->drawGrid()->setCurrentDataRow(rowOf(u"A3"_qs), 0);
        test::MessageAnswers answers({QMessageBox::Yes});
        press(u"cmdSkraap1"_qs);
        ASSERT_EQ(answers.texts.size(), 1);
    }
    QStringList expected = before;
    expected.removeOne(u"1|1003"_qs);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Tnom"_qs, u"Nommer"_qs}), expected);
    EXPECT_EQ(tab->drawGrid()->rows(), 10);
    EXPECT_EQ(rowOf(u"A3"_qs), 0);
    EXPECT_GT(rowOf(u"B3"_qs), 0);
    EXPECT_EQ(count->text(), u"9"_qs);

    // Another, and the count follows again.
    {
        tab->drawGrid()->setCurrentDataRow(rowOf(u"B3"_qs), 0);
        test::MessageAnswers answers({QMessageBox::Yes});
        press(u"cmdSkraap1"_qs);
    }
    EXPECT_EQ(tab->drawGrid()->rows(), 9);
    EXPECT_EQ(count->text(), u"8"_qs);
    EXPECT_FALSE(dump(u"AtlD37"_qs, {u"Tnom"_qs, u"Nommer"_qs}).contains(u"1|2003"_qs));
}
TEST_F(DrawTabTest, TrackAndFieldMarksAndAStoreOfNothingNewIsSaid)
{
    test::MeetingBuilder(meeting()).item(3, 4, 0, u"10:00"_qs); // girls' 100m: nobody entered
    DrawTab *tab = open(Language::English);
    ASSERT_EQ(tab->itemGrid()->rows(), 4);
    const auto marks = [tab] {
        QString m;
        for (int r = 1; r < tab->itemGrid()->rows(); ++r)
            m += tab->itemGrid()->textMatrix(r, 0) == u"x"_qs ? u'x' : u'-';
        return m;
    };
    press(u"cmdBaan"_qs);
    EXPECT_EQ(marks(), u"x-x"_qs);
    press(u"cmdVeld"_qs);
    EXPECT_EQ(marks(), u"-x-"_qs);

    press(u"cmdLoot"_qs);
    {
        test::MessageAnswers ok;
        press(u"cmdStoor1"_qs);
    }
    EXPECT_TRUE(status().startsWith(u"Event 1: the heat and lane of 10 athletes were saved"_qs))
        << status().toStdString();
    {
        test::MessageAnswers ok;
        press(u"cmdStoor1"_qs); // the draw shown is the one stored
    }
    EXPECT_EQ(status(), u"Event 1: the draw is as it was saved; nothing was changed."_qs);
    m_form->setLanguage(Language::Afrikaans);
    EXPECT_EQ(status(), u"Item 1: die loting is soos dit gestoor is; niks is verander nie."_qs);
}

TEST_F(DrawTabTest, AProgrammeEmptiedMeanwhileLeavesNoEntrantsShown)
{
    DrawTab *tab = open(Language::Afrikaans);
    ASSERT_EQ(tab->drawGrid()->rows(), 11);
    tabs()->setCurrentIndex(0);
    meeting().exec(u"DELETE FROM AtlD40"_qs);
    tabs()->setCurrentWidget(tab);
    EXPECT_EQ(tab->itemGrid()->rows(), 1);
    EXPECT_EQ(tab->drawGrid()->rows(), 1);
    EXPECT_TRUE(tab->entrants().empty());
    EXPECT_EQ(m_form->findChild<QLabel *>(u"lblAantal"_qs)->text(), u"0"_qs);
}

TEST_F(DrawTabTest, AProgrammeSavedByTheProgrammeProgramShowsWhenTheTabIsShownAgain)
{
    DrawTab *tab = open(Language::Afrikaans);
    press(u"cmdLoot"_qs); // drawn on screen, not stored
    press(u"cmdVeld"_qs); // marks the long jump, item 2
    const auto column = [tab](int col) {
        QStringList cells;
        for (int r = 1; r < tab->drawGrid()->rows(); ++r)
            cells << tab->drawGrid()->textMatrix(r, col);
        return cells;
    };
    const QStringList heats = column(3), lanes = column(4);
    ASSERT_NE(heats.join(QString()), QString(10, u'0'));

    tabs()->setCurrentIndex(0);
    {
        // The programme program saves a relay as item 3 meanwhile.
        test::MeetingBuilder b(meeting());
        b.item(3, 3, 0);
        b.commit();
    }
    tabs()->setCurrentWidget(tab);
    ASSERT_EQ(tab->itemGrid()->rows(), 4);
    EXPECT_EQ(tab->itemGrid()->textMatrix(3, 1), u"3"_qs);
    EXPECT_EQ(tab->itemGrid()->textMatrix(2, 0), u"x"_qs) << "the mark stays";
    EXPECT_EQ(tab->currentItem(), 0);
    EXPECT_EQ(column(3), heats) << "the unstored draw stays";
    EXPECT_EQ(column(4), lanes);
}

TEST_F(DrawTabTest, TheGridsKeepPaintingAfterTheTabIsShownAgainAndTheMarkedItemsAreDrawn)
{
    // The tab refills its grids as it is shown, while the tabs hold back painting for the switch; the
    // grids must paint again once the switch is over, through the batch draw and later switches.
    DrawTab *tab = open(Language::Afrikaans);
    test::MessageAnswer ok(QMessageBox::Ok);
    const auto painting = [tab] {
        for (ui::Grid *grid : {tab->itemGrid(), tab->drawGrid()})
            if (!grid->updatesEnabled() || !grid->viewport()->updatesEnabled())
                return false;
        return true;
    };
    ASSERT_TRUE(painting());
    for (int round = 0; round < 2; ++round) {
        tabs()->setCurrentIndex(0);
        {
            // Another program changes the programme meanwhile, so the tab refills as it is shown.
            test::MeetingBuilder b(meeting());
            b.item(3 + round, 3, 0);
            b.commit();
        }
        tabs()->setCurrentWidget(tab);
        EXPECT_EQ(tab->itemGrid()->rows(), 4 + round);
        EXPECT_TRUE(painting()) << "after the switch, round " << round;
        press(u"cmdMerk"_qs);
        press(u"cmdAloot"_qs);
        EXPECT_TRUE(painting()) << "after the batch draw, round " << round;
    }
}

TEST_F(DrawTabTest, TheAllSingleSwitchShowsOneFrameAndEveryButtonHasItsOwnLetter)
{
    DrawTab *tab = open(Language::Afrikaans);
    auto *all = tab->findChild<QGroupBox *>(u"FraTipe0"_qs);
    auto *single = tab->findChild<QGroupBox *>(u"FraTipe1"_qs);
    const auto shown = [&] { return std::make_pair(all->isVisible(), single->isVisible()); };
    EXPECT_EQ(shown(), std::make_pair(true, false));
    for (Language l : {Language::Afrikaans, Language::English}) {
        m_form->setLanguage(l);
        // One letter per command of the form, whichever frame shows, so a letter always means one button.
        QMap<QString, QSet<QString>> letters;
        for (int frame : {1, 0}) {
            tab->showItemFrame(frame);
            for (const QPushButton *b : m_form->findChildren<QPushButton *>())
                if (b->isVisibleTo(m_form.get()) && !b->text().isEmpty())
                    letters[test::mnemonicOf(b->text())] << b->objectName();
        }
        for (auto it = letters.cbegin(); it != letters.cend(); ++it)
            EXPECT_TRUE(!it.key().isEmpty() && it.value().size() == 1)
                << "Alt+" << it.key().toStdString() << ": "
                << QStringList(it.value().values()).join(u", "_qs).toStdString();
        for (int frame : {1, 0}) {
            press(u"cmdHuidig"_qs);
            EXPECT_EQ(shown(), std::make_pair(frame == 0, frame == 1));
            EXPECT_EQ(test::mnemonicProblems(m_form.get()), QStringList()) << int(l) << " frame " << frame;
        }
    }
    // Back on the tab, the marked items' buttons show first.
    press(u"cmdHuidig"_qs);
    tabs()->setCurrentIndex(0);
    tabs()->setCurrentWidget(tab);
    EXPECT_EQ(shown(), std::make_pair(true, false));
}

// The entrants button names the list a press reads next, and flips with each press; what it reads
// follows "Athletes on all levels" alone.
TEST_F(DrawTabTest, TheEntrantsButtonFlipsItsCaptionWithEachPress)
{
    const struct {
        Language language;
        const char16_t *atStart, *afterPress;
    } cases[] = {
        {Language::Afrikaans, u"Alle atlete ingeskry&f", u"Atlete h&uidige vlak"},
        {Language::English, u"All Athletes E&ntered", u"Current &level Athletes"},
    };
    for (const auto &c : cases) {
        DrawTab *tab = open(c.language);
        auto *reload = tab->findChild<QPushButton *>(u"cmdAtlete"_qs);
        EXPECT_EQ(reload->text(), QString::fromUtf16(c.atStart));
        press(u"cmdAtlete"_qs);
        EXPECT_EQ(reload->text(), QString::fromUtf16(c.afterPress));
        EXPECT_EQ(tab->drawGrid()->rows(), 11);
        press(u"cmdAtlete"_qs);
        EXPECT_EQ(reload->text(), QString::fromUtf16(c.atStart));
    }
}

/// The 100m of boys 12 as the generator made it (final, item 3) with its heats added later as item 8,
/// a long jump as item 5, and twenty fresh entries.
class DrawTabRoundsTest : public DrawTabForm {
protected:
    DrawTabRoundsTest()
    {
        test::app();
        addSmallCatalogue();
        test::MeetingBuilder b(meeting());
        addTwentySprinters(b);
        b.item(3, 1, 0).item(5, 2, 0).item(8, 1, 4);
        meeting().exec(u"UPDATE AtlD95 SET B100 = 8, Veld = 15"_qs);
        b.commit();
    }
};

// The draw tab names levels as the rest of the suite does: no "R4", no blank for a C competition.
TEST_F(DrawTabRoundsTest, TheDrawTabNamesTheLevelsInWords)
{
    test::MeetingBuilder(meeting()).item(9, 2, 6);
    const struct {
        Language language;
        QStringList items;
        const char16_t *heat;
    } cases[] = {
        {Language::Afrikaans, {u"Finaal"_qs, u"Finaal"_qs, u"Uitdun"_qs, u"C Kompetisie"_qs}, u"Uitdun"},
        {Language::English, {u"Final"_qs, u"Final"_qs, u"Heat"_qs, u"C Competition"_qs}, u"Heat"},
    };
    for (const auto &c : cases) {
        DrawTab *tab = open(c.language);
        QStringList levels;
        for (int r = 1; r < tab->itemGrid()->rows(); ++r)
            levels << tab->itemGrid()->textMatrix(r, 5);
        EXPECT_EQ(levels, c.items);
        tab->itemGrid()->setCurrentDataRow(3);
        press(u"cmdLoot"_qs);
        ASSERT_GT(tab->drawGrid()->rows(), 1);
        EXPECT_EQ(tab->drawGrid()->textMatrix(1, 7), QString::fromUtf16(c.heat));

        // No lanes: the setup is named in words, its table only in the details.
        tab->findChild<QCheckBox *>(u"chkForseer"_qs)->setChecked(true);
        tab->findChild<QLineEdit *>(u"txtBane"_qs)->setText(u"0"_qs);
        test::MessageAnswers answers;
        press(u"cmdLoot"_qs);
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_FALSE(answers.texts[0].contains(u"AtlD95"_qs)) << answers.texts[0].toStdString();
        EXPECT_TRUE(answers.texts[0].contains(c.language == Language::Afrikaans ? u"opstelling van die byeenkoms"_qs
                                                                                : u"the meeting setup"_qs));
        EXPECT_EQ(answers.details[0], u"AtlD95"_qs);
    }
}

TEST_F(DrawTabRoundsTest, TheBatchDrawsTheHeatsSaysSoAndEveryPaperPrintsItsOwnRound)
{
    DrawTab *tab = open(Language::Afrikaans);
    press(u"cmdAloot"_qs);
    EXPECT_TRUE(status().startsWith(u"Geen item is gemerk nie"_qs)) << status().toStdString();
    press(u"cmdDruk"_qs);
    EXPECT_TRUE(status().startsWith(u"Geen item is gemerk nie: merk eers die items wie se kaarte"_qs));
    EXPECT_FALSE(m_form->preview()->document()) << "nothing printed";

    press(u"cmdMerk"_qs);
    {
        test::MessageAnswers answers;
        press(u"cmdAloot"_qs);
        EXPECT_TRUE(answers.texts.isEmpty()) << "said in the status line, not in a box";
    }
    EXPECT_EQ(status(), u"22 atlete in 4 uitdunne van 2 items geloot en gestoor; 1 oorgeslaan (sien Besonderhede)."_qs);
    EXPECT_EQ(tab->batchDetails().af, u"Item 3 oorgeslaan: 'n latere rondte van item 8."_qs);
    m_form->setLanguage(Language::English);
    EXPECT_EQ(status(), u"22 athletes drawn into 4 heats of 2 events and saved; 1 skipped (see Batch Details)."_qs);
    EXPECT_EQ(tab->batchDetails().en, u"Event 3 skipped: a later round of event 8."_qs);
    m_form->setLanguage(Language::Afrikaans);
    EXPECT_EQ(levelsOf(1), (std::map<int, std::pair<int, int>>{{4, {20, 3}}}));

    // The heats can be drawn and stored again by themselves.
    tab->itemGrid()->setCurrentDataRow(3);
    tab->setRandomSource([] { return 0.99; });
    press(u"cmdLoot"_qs);
    EXPECT_EQ(status(), u"Item 8: 20 atlete in 3 uitdunne geloot; nog nie gestoor nie."_qs);
    press(u"cmdStoor1"_qs);
    EXPECT_TRUE(status().startsWith(u"Item 8: die uitdun en baan van "_qs)) << status().toStdString();
    EXPECT_EQ(levelsOf(1), (std::map<int, std::pair<int, int>>{{4, {20, 3}}}));

    // The final takes only athletes of the heats, and there are none yet.
    tab->itemGrid()->setCurrentDataRow(1);
    press(u"cmdLoot"_qs);
    EXPECT_TRUE(status().startsWith(u"Item 3 is 'n latere rondte van item 8"_qs)) << status().toStdString();
    for (int r = 1; r < tab->drawGrid()->rows(); ++r)
        EXPECT_EQ(tab->drawGrid()->textMatrix(r, 5), u"4"_qs) << "the heats' rows stay in the heats";

    // The final's papers list no runner of the heats; the heats' papers do.
    press(u"cmdMerk"_qs); // unmark all
    tab->itemGrid()->setCurrentDataRow(1);
    QTest::keyClick(tab->itemGrid(), Qt::Key_Space);
    ASSERT_EQ(tab->itemGrid()->textMatrix(1, 0), u"x"_qs);
    // Nobody is in the final yet: its cards say so on the status line and make no document at all.
    const QString drawDocument = m_folder.path() + u"/Draw.doc"_qs;
    ASSERT_FALSE(QFile::exists(drawDocument));
    press(u"cmdDruk"_qs);
    EXPECT_EQ(status(), u"Niemand is nog in item 3 geloot nie: daar is geen kaart om te vertoon nie."_qs);
    EXPECT_FALSE(m_form->preview()->document());
    EXPECT_FALSE(QFile::exists(drawDocument));
    press(u"cmdHuidig"_qs);
    press(u"cmdVertoon"_qs);
    EXPECT_FALSE(m_form->preview()->document()) << "the current item, the final, has no card either";
    if (const QString shots = test::shotsFolder(); !shots.isEmpty())
        QDir().mkpath(shots), m_form->grab().save(shots + u"/drawtab-nobody-drawn.png"_qs);
    m_form->setLanguage(Language::English);
    EXPECT_EQ(status(), u"Nobody is drawn in event 3 yet: there is no sheet to display."_qs);
    m_form->setLanguage(Language::Afrikaans);
    // The summary of the final alike: nothing to list, no document.
    press(u"cmdOpsom"_qs);
    EXPECT_EQ(status(), u"Niemand is nog in item 3 geloot nie: daar is geen opsomming om te vertoon nie."_qs);
    EXPECT_FALSE(m_form->preview()->document());
    EXPECT_FALSE(QFile::exists(drawDocument));

    // With the heats marked too, their cards print and the final is named.
    tab->itemGrid()->setCurrentDataRow(3);
    QTest::keyClick(tab->itemGrid(), Qt::Key_Space);
    for (const char *button : {"cmdDruk", "cmdOpsom"}) {
        press(QString::fromLatin1(button));
        EXPECT_TRUE(m_form->preview()->document()->dump().contains(u"Beta"_qs)) << button;
    }
    press(u"cmdDruk"_qs);
    EXPECT_EQ(status(), u"Niemand is nog in item 3 geloot nie: sy kaart is weggelaat."_qs);
    EXPECT_EQ(m_form->preview()->document()->dump().count(u"BAANLOTING"_qs), 3) << "the heats' three cards";
    press(u"cmdOpsom"_qs);
    EXPECT_EQ(status(), u"Niemand is nog in item 3 geloot nie: dit is uit die opsomming gelaat."_qs);
    m_form->setLanguage(Language::English);
    EXPECT_EQ(status(), u"Nobody is drawn in event 3 yet: it is left out of the summary."_qs);
    m_form->setLanguage(Language::Afrikaans);

    // With nothing marked, the summary asks for marks.
    press(u"cmdMerk"_qs); // all
    press(u"cmdMerk"_qs); // none
    press(u"cmdOpsom"_qs);
    EXPECT_TRUE(status().startsWith(u"Geen item is gemerk nie: merk eers die items vir die opsomming"_qs))
        << status().toStdString();
}

TEST_F(DrawTabRoundsTest, TheDrawListShowsWholeNamesOnALaptopScreen)
{
    meeting().exec(u"UPDATE AtlD30 SET Naam = 'Christiaan' || Nommer, Van = 'Janse van Rensburg'"_qs);
    ui::installLayoutRules();
    DrawTab *tab = open(Language::Afrikaans);
    m_form->resize(1366, 728);
    tab->itemGrid()->setCurrentDataRow(3);
    ui::Grid *grid = tab->drawGrid();
    const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
    const auto fits = [&](int r, int c) {
        return grid->columnWidth(c) >= grid->fontMetrics().horizontalAdvance(grid->textMatrix(r, c)) + margins;
    };
    // The columns are fitted once the events are through.
    const bool fitted = QTest::qWaitFor([&] {
        for (int c : {0, 1, 2})
            for (int r = 1; r < grid->rows(); ++r)
                if (!fits(r, c))
                    return false;
        return grid->rows() > 1;
    });
    EXPECT_TRUE(fitted);
    for (int c : {0, 1, 2})
        for (int r = 1; r < grid->rows(); ++r)
            EXPECT_TRUE(fits(r, c)) << grid->textMatrix(r, c).toStdString() << " is cut";
}

// A wider window gives its room to the surnames, the longest names of the list.
TEST_F(DrawTabRoundsTest, AWiderWindowGivesTheSurnamesTheRoom)
{
    DrawTab *tab = open(Language::Afrikaans);
    m_form->resize(1366, 728);
    tab->itemGrid()->setCurrentDataRow(3);
    QApplication::processEvents();
    ui::Grid *grid = tab->drawGrid();
    const int surname = grid->columnWidth(1), name = grid->columnWidth(0);
    m_form->resize(1900, 1000);
    QApplication::processEvents();
    EXPECT_GT(grid->columnWidth(1), surname + 100);
    EXPECT_EQ(grid->columnWidth(0), name);
}

/// The 4x100m of boys 12 as the generator made it (final, item 11) with heats added later as item 12,
/// and four teams in it: they fit in one heat of six lanes.
class DrawTabStraightFinalTest : public DrawTabForm {
protected:
    DrawTabStraightFinalTest()
    {
        test::app();
        addSmallCatalogue();
        test::MeetingBuilder b(meeting());
        for (int t = 1; t <= 4; ++t)
            b.team(t, u"Hoerskool Noordelike Voorstede %1"_qs.arg(t), u"HNV%1"_qs.arg(t)).relay(t, 3);
        b.item(11, 3, 0).item(12, 3, 4);
        meeting().exec(u"UPDATE AtlD95 SET B400 = 6"_qs);
        b.commit();
    }
    /// Relay rows as level|heat|lane, each row once.
    QStringList relayRows() const
    {
        QStringList out = dump(u"AtlD28"_qs, {u"Uvlak"_qs, u"Been"_qs, u"Baan"_qs});
        out.sort();
        return out;
    }
};

/// A large meeting of 200 events whose two athletes each fit in one heat: the generator's finals
/// (items 1 to 200), their heats added after (201 to 400).
class DrawTabLargeMeetingTest : public DrawTabForm {
protected:
    DrawTabLargeMeetingTest()
    {
        test::app();
        addType(1, u"100m"_qs, u"100m"_qs);
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alfa"_qs, u"ALF"_qs).team(2, u"Beta"_qs, u"BET"_qs);
        for (int e = 1; e <= kEvents; ++e) {
            addDefinition(100 + e, 1, u"S"_qs, 12, 1);
            b.item(e, 100 + e, 0).item(kEvents + e, 100 + e, 4);
            for (int t = 1; t <= 2; ++t)
                b.entry(b.athlete(t, e, u"A%1"_qs.arg(e), u"V"_qs, u"S"_qs, 12), 100 + e, 0);
        }
        b.commit();
    }
    static constexpr int kEvents = 200;
};

TEST_F(DrawTabLargeMeetingTest, TheStatusLineGivesTheCountsAndTheDetailsListEveryItem)
{
    ui::installLayoutRules();
    DrawTab *tab = open(Language::Afrikaans);
    m_form->resize(1366, 728);
    press(u"cmdMerk"_qs);
    press(u"cmdAloot"_qs);
    ASSERT_EQ(dump(u"AtlD37"_qs, {u"Uvlak"_qs}).filter(u"4"_qs).size(), 0) << "every event straight into its final";
    auto *details = tab->findChild<QPushButton *>(u"cmdBesonderhede"_qs);
    ASSERT_NE(details, nullptr);
    for (Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        m_form->setLanguage(l);
        QTest::qWait(20);
        EXPECT_EQ(status(),
                  l == Language::Afrikaans
                      ? u"400 atlete in 200 uitdunne van 200 items geloot en gestoor; 200 reguit in die "
                        u"eindronde (sien Besonderhede)."_qs
                      : u"400 athletes drawn into 200 heats of 200 events and saved; 200 straight into the "
                        u"final (see Batch Details)."_qs);
        auto *label = m_form->findChild<QLabel *>(u"lblStatus"_qs);
        EXPECT_GE(label->contentsRect().height(), label->heightForWidth(label->width())) << "the status line is cut";
        EXPECT_LE(m_form->height(), 768);
        EXPECT_LE(label->geometry().bottom(), m_form->height());
        ASSERT_TRUE(details->isVisible());
        EXPECT_EQ(test::mnemonicProblems(m_form.get()), QStringList());

        test::MessageAnswers answers;
        QSize boxSize;
        answers.seen = [&](QMessageBox *box) { boxSize = box->sizeHint(); };
        QTest::mouseClick(details, Qt::LeftButton);
        ASSERT_EQ(answers.details.size(), 1);
        const QStringList lines = answers.details[0].split(u'\n');
        EXPECT_EQ(lines.size(), kEvents);
        EXPECT_EQ(
            lines.value(0),
            l == Language::Afrikaans
                ? u"Item 201 bly leeg: sy 2 atlete pas in een uitdun en is reguit in die eindronde, item 1, geloot."_qs
                : u"Event 201 stays empty: its 2 athletes fit in one heat and were drawn straight into the final, event 1."_qs);
        EXPECT_LE(boxSize.height(), 768);
        EXPECT_LE(boxSize.width(), 1366);
    }
}

TEST_F(DrawTabStraightFinalTest, TeamsThatFitInOneHeatAreDrawnIntoTheFinalAndTheStatusSaysSo)
{
    // Four teams in lanes 2 to 5 of the final's one heat; nothing in the heats.
    const QStringList final{u"0|1|2"_qs, u"0|1|3"_qs, u"0|1|4"_qs, u"0|1|5"_qs};
    ui::installLayoutRules();
    DrawTab *tab = open(Language::Afrikaans);
    m_form->resize(1366, 728);
    press(u"cmdMerk"_qs);
    press(u"cmdAloot"_qs);
    EXPECT_EQ(relayRows(), final);
    EXPECT_EQ(status(),
              u"4 atlete in 1 uitdunne van 1 items geloot en gestoor; 1 reguit in die eindronde (sien "
              u"Besonderhede)."_qs);
    EXPECT_EQ(tab->batchDetails().af,
              u"Item 12 bly leeg: sy 4 atlete pas in een uitdun en is reguit in die eindronde, "
              u"item 11, geloot."_qs);
    const auto readWhole = [this](Language l) {
        auto *label = m_form->findChild<QLabel *>(u"lblStatus"_qs);
        auto *language = m_form->findChild<QPushButton *>(u"cmdAE"_qs);
        const auto whole = [label] {
            return label->wordWrap()
                ? label->contentsRect().height() >= label->heightForWidth(label->width())
                : label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
        };
        // The layout takes the new text on its next pass: wait for it, not for a fixed time.
        (void)QTest::qWaitFor([&] { return whole() && label->geometry().right() <= language->geometry().left(); },
                              2000);
        EXPECT_TRUE(whole()) << "the status line is cut, " << int(l);
        if (const QString shots = test::shotsFolder(); !shots.isEmpty())
            QDir().mkpath(shots), m_form->grab().save(shots + u"/drawtab-status-%1.png"_qs.arg(int(l)));
        EXPECT_LE(label->geometry().right(), language->geometry().left()) << "the status line runs under the button";
    };
    readWhole(Language::Afrikaans);
    m_form->setLanguage(Language::English);
    EXPECT_EQ(
        status(),
        u"4 athletes drawn into 1 heats of 1 events and saved; 1 straight into the final (see Batch Details)."_qs);
    EXPECT_EQ(tab->batchDetails().en,
              u"Event 12 stays empty: its 4 athletes fit in one heat and were drawn straight "
              u"into the final, event 11."_qs);
    readWhole(Language::English);
    m_form->setLanguage(Language::Afrikaans);

    // Drawn into the heats before: the single draw of either item puts them into the final.
    for (int row : {1, 2}) {
        meeting().exec(u"UPDATE AtlD28 SET Uvlak = 4, Been = 1, Baan = Nommer + 1"_qs);
        tab->itemGrid()->setCurrentDataRow(row);
        press(u"cmdHuidig"_qs);
        press(u"cmdLoot"_qs);
        EXPECT_EQ(status(),
                  u"Item 11: die 4 atlete pas in een uitdun en is reguit in die eindronde geloot; item 12 bly "
                  u"leeg; nog nie gestoor nie."_qs)
            << row;
        press(u"cmdStoor1"_qs);
        press(u"cmdHuidig"_qs);
        EXPECT_EQ(relayRows(), final) << row;
        // The file by its name: no table, no folder.
        EXPECT_EQ(status(),
                  u"Item %1: die uitdun en baan van 4 atlete is gestoor in Kvd00.mdb."_qs.arg(
                      tab->items()[size_t(row - 1)].number))
            << row;
    }
}

TEST_F(DrawTabRoundsTest, CancelledCardsLeaveNoDocument)
{
    DrawTab *tab = open(Language::English);
    press(u"cmdMerk"_qs);
    // Cancel as soon as the count shows: the cards were only being read.
    QTimer::singleShot(0, tab, [tab] {
        if (auto *progress = tab->findChild<QProgressDialog *>(u"dlgVordering"_qs))
            progress->cancel();
    });
    press(u"cmdDruk"_qs);
    EXPECT_EQ(status(), u"Cancelled: no sheets were made."_qs);
    EXPECT_FALSE(m_form->preview()->document());
    EXPECT_FALSE(tab->findChild<QProgressDialog *>(u"dlgVordering"_qs)) << "the count is gone";

    // The summary and the wind sheet read the stored draws the same way, and stop the same way.
    press(u"cmdAloot"_qs);
    for (const char16_t *button : {u"cmdOpsom", u"cmdWind"}) {
        QTimer::singleShot(0, tab, [tab] {
            if (auto *progress = tab->findChild<QProgressDialog *>(u"dlgVordering"_qs))
                progress->cancel();
        });
        press(QString::fromUtf16(button));
        EXPECT_EQ(status(), u"Cancelled: nothing was made."_qs) << QString::fromUtf16(button).toStdString();
        EXPECT_FALSE(m_form->preview()->document()) << QString::fromUtf16(button).toStdString();
    }
}

} // namespace

TEST(DrawCardOptionsTest, EachCardBoxSetsItsOwnOptionOnly)
{
    test::app();
    using Flags = std::array<bool, 5>;
    const auto flags = [](const OfficialCardOptions &o) {
        return Flags{o.combine, o.certify, o.lapCounter, o.resultArea, o.wind};
    };
    const Flags defaults{false, true, true, true, true};
    const char16_t *boxes[] = {u"chkKombi", u"chkOnder", u"chkRondte", u"chkUitslag", u"chkWind"};
    for (size_t i = 0; i < std::size(boxes); ++i) {
        SCOPED_TRACE(QString::fromUtf16(boxes[i]).toStdString());
        DrawCardOptions options;
        EXPECT_EQ(flags(options.cardOptions(Language::English, {})), defaults);
        options.findChild<QCheckBox *>(QString::fromUtf16(boxes[i]))->click();
        Flags expected = defaults;
        expected[i] = !expected[i];
        EXPECT_EQ(flags(options.cardOptions(Language::English, {})), expected);
    }
}

TEST(DrawCardOptionsTest, TheOtherChoicesStartAsDrawnAndFollowWhatIsChosen)
{
    test::app();
    DrawCardOptions options;
    options.retranslate(Language::Afrikaans);
    OfficialCardOptions cards = options.cardOptions(Language::Afrikaans, {});
    EXPECT_FALSE(cards.blank);
    EXPECT_FALSE(cards.namesFirst);
    EXPECT_EQ(cards.fontSize, 8.0);
    TimekeeperOptions sheet = options.timekeeperOptions(Language::Afrikaans, {});
    EXPECT_EQ(sheet.places, u"10"_qs);
    EXPECT_EQ(sheet.lines, u"40"_qs);
    EXPECT_EQ(sheet.fontSize, 8.0);

    options.findChild<QCheckBox *>(u"chkBlanko"_qs)->click();
    options.findChild<QRadioButton *>(u"OptUitleg1"_qs)->click();
    options.findChild<QComboBox *>(u"cmbFomt"_qs)->setCurrentText(u"10.5"_qs);
    options.findChild<QLineEdit *>(u"txtPlekke"_qs)->setText(u"6"_qs);
    options.findChild<QLineEdit *>(u"txtLyn"_qs)->setText(u"30"_qs);
    cards = options.cardOptions(Language::Afrikaans, {});
    EXPECT_TRUE(cards.blank);
    EXPECT_TRUE(cards.namesFirst);
    EXPECT_EQ(cards.fontSize, 10.5);
    sheet = options.timekeeperOptions(Language::Afrikaans, {});
    EXPECT_EQ(sheet.places, u"6"_qs);
    EXPECT_EQ(sheet.lines, u"30"_qs);
    EXPECT_EQ(sheet.fontSize, 10.5);
    options.findChild<QRadioButton *>(u"OptUitleg0"_qs)->click();
    EXPECT_FALSE(options.cardOptions(Language::Afrikaans, {}).namesFirst);
}
