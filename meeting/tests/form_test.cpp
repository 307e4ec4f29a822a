#include "fixture.h"

#include "meeting/ui/helpform.h"
#include "meeting/ui/meetingform.h"
#include "meeting/ui/roundpages.h"
#include "testing/messageanswers.h"
#include "testing/mnemonics.h"
#include "testing/widgetapp.h"
#include "ui/grid.h"
#include "ui/preview/frmpp.h"
#include "docs/render.h"

#include <QFile>
#include <QFileInfo>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace dovrin::meeting::testing {
namespace {

class FormTest : public CaptureTest {
protected:
    std::unique_ptr<MeetingForm> form(Language l)
    {
        test::app();
        auto f = std::make_unique<MeetingForm>(ui::ModuleStart{m_folder.path(), l, u"Eienaar"_qs});
        f->resize(1300, 800);
        return f;
    }
    template <class T> T *find(QWidget *f, const char *name)
    {
        T *w = f->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Screenshots for a person to look at, when DOVRIN_SHOTS names a folder.
    void shoot(QWidget *f, const QString &name)
    {
        const QString folder = qEnvironmentVariable("DOVRIN_SHOTS");
        if (!folder.isEmpty())
            f->grab().save(folder + u'/' + name + u".png"_qs);
    }
};

TEST_F(FormTest, AnOfficialTypesPlacesAndSavesAnItem)
{
    enter(1001, m_100m, 1, 4);
    enter(2001, m_100m, 1, 5);
    auto f = form(Language::Afrikaans);
    auto *tabs = find<QTabWidget>(f.get(), "TabHoof");
    auto *items = find<ui::Grid>(f.get(), "flxILys");
    EXPECT_EQ(items->rows(), 5);
    EXPECT_EQ(items->textMatrix(1, 5).trimmed(), f->session().flxTab[f->session().items[0].Tabel].Afr);
    tabs->setCurrentIndex(1);
    find<QPushButton>(f.get(), "cmdLeesAlmal")->click();
    auto *entries = find<ui::Grid>(f.get(), "flxInvoer");
    ASSERT_EQ(entries->rows(), 3);
    entries->setTextMatrix(1, ePrestasie, u"12,3"_qs); // as the official types it
    entries->setTextMatrix(2, ePrestasie, u"11.95"_qs);
    EXPECT_EQ(entries->textMatrix(1, ePrestasie), u"12.30");
    find<QPushButton>(f.get(), "cmdPlaas")->click();
    EXPECT_EQ(entries->textMatrix(1, ePlek), u"1");
    EXPECT_EQ(entries->textMatrix(1, ePrestasie), u"11.95");
    shoot(f.get(), u"capture-af"_qs);
    find<QPushButton>(f.get(), "cmdStoor")->click();
    EXPECT_FALSE(f->session().hasUnsavedChanges());
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs, u"Plek"_qs}),
              (QStringList{u"1001|12.3|2"_qs, u"2001|11.95|1"_qs}));
    EXPECT_EQ(dump(u"AtlD40"_qs, {u"Invoer"_qs}).first(), u"X");
    EXPECT_EQ(items->textMatrix(1, 7), u"X");

    // The jump box finds the typed item number.
    find<QLineEdit>(f.get(), "txtAan")->setText(u"4"_qs);
    find<QPushButton>(f.get(), "cmdVolgende2")->click();
    EXPECT_EQ(f->session().CurrentItemRow, 4);
    tabs->setCurrentIndex(0);
    shoot(f.get(), u"itemlist-af"_qs);
}

TEST_F(FormTest, EnglishShowsTheSameFormAndTheWindColumnForLongJump)
{
    enter(1001, m_longJump, 1, 1);
    auto f = form(Language::English);
    EXPECT_EQ(f->windowTitle(), u"Dovrin Sport - During the Meeting");
    EXPECT_TRUE(f->goToItem(2));
    auto *entries = find<ui::Grid>(f.get(), "flxInvoer");
    EXPECT_FALSE(entries->isColumnHidden(eWind));
    EXPECT_EQ(find<QPushButton>(f.get(), "cmdStoor")->text(), u"&Save");
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    find<QPushButton>(f.get(), "cmdETyd")->click();
    f->show();
    shoot(f.get(), u"capture-en"_qs);
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(0);
    shoot(f.get(), u"itemlist-en"_qs);
}

TEST_F(FormTest, MovingOnWithUnsavedResultsAsksFirst)
{
    enter(1001, m_100m, 1, 4);
    auto f = form(Language::Afrikaans);
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    find<QPushButton>(f.get(), "cmdLeesAlmal")->click();
    find<ui::Grid>(f.get(), "flxInvoer")->setTextMatrix(1, ePrestasie, u"12.5"_qs);
    {
        test::MessageAnswers answers({QMessageBox::Cancel});
        find<QPushButton>(f.get(), "cmdVolgende")->click();
        EXPECT_TRUE(answers.buttons.value(0).contains(u"&Moenie stoor nie")) << answers.buttons.value(0).toStdString();
    }
    EXPECT_EQ(f->session().CurrentItemRow, 1); // cancelled: still there, still unsaved
    EXPECT_TRUE(f->session().hasUnsavedChanges());
    {
        test::MessageAnswers answers({QMessageBox::Save});
        find<QPushButton>(f.get(), "cmdVolgende")->click();
    }
    EXPECT_EQ(f->session().CurrentItemRow, 2);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs}), QStringList{u"1001|12.5"_qs});

    // The same through the item list, as a click or an arrow key moves it.
    f->goToItem(1);
    find<ui::Grid>(f.get(), "flxInvoer")->setTextMatrix(1, ePrestasie, u"12.4"_qs);
    {
        test::MessageAnswers answers({QMessageBox::Save});
        find<ui::Grid>(f.get(), "flxILys")->setCurrentCell(2, 1);
    }
    EXPECT_EQ(f->session().CurrentItemRow, 3);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs}), QStringList{u"1001|12.4"_qs});
}

TEST_F(FormTest, AnOfficialStoresAThrowersAttemptsAndIsAskedBeforeTheyAreLeft)
{
    enter(1001, m_shot, 1, 1);
    enter(2001, m_shot, 1, 2);
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 9.5"_qs);
    auto f = form(Language::Afrikaans);
    f->show();
    ASSERT_TRUE(f->goToItem(4));
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    auto *fullData = find<QPushButton>(f.get(), "cmdDet");
    EXPECT_FALSE(fullData->isVisible());
    find<QCheckBox>(f.get(), "chkDet")->setChecked(true);
    EXPECT_TRUE(fullData->isVisible());
    EXPECT_FALSE(find<QLineEdit>(f.get(), "txtAan")->isVisible());

    auto *entries = find<ui::Grid>(f.get(), "flxInvoer");
    entries->setCurrentDataRow(1, 0);
    const long long first = static_cast<long long>(f->session().flxInvoer.number(1, eAverw));
    fullData->click();
    auto *panel = find<QWidget>(f.get(), "fraDet");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(find<QLabel>(f.get(), "lblAtl")->text(), f->session().flxInvoer.text(1, eAtleet));
    auto *attempts = find<ui::Grid>(f.get(), "flxDet");
    const QStringList marks{u"9.81"_qs, u"X"_qs, u"10.02"_qs, u"10.40"_qs, u"-"_qs, u"10.11"_qs};
    for (int i = 1; i <= 6; ++i)
        attempts->setTextMatrix(i, 1, marks[i - 1]);
    shoot(f.get(), u"attempts-af"_qs);
    {
        // Typed attempts are not dropped by moving to the next athlete unasked.
        test::MessageAnswers answers({QMessageBox::Cancel});
        entries->setCurrentDataRow(2, 0);
        EXPECT_EQ(answers.texts.size(), 1);
        EXPECT_EQ(find<QLabel>(f.get(), "lblAtl")->text(), f->session().flxInvoer.text(1, eAtleet));
    }
    find<QPushButton>(f.get(), "cmdDStoor")->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(dump(u"AtlD31"_qs, {u"Nommer"_qs, u"Poging"_qs, u"Pres"_qs}),
              (QStringList{u"%1|1|9.81"_qs.arg(first), u"%1|2|X"_qs.arg(first), u"%1|3|10.02"_qs.arg(first),
                           u"%1|4|10.40"_qs.arg(first), u"%1|5|-"_qs.arg(first), u"%1|6|10.11"_qs.arg(first)}));

    // The full result of all athletes goes to the preview.
    fullData->click();
    find<QPushButton>(f.get(), "cmdDVertoon")->click();
    ASSERT_NE(f->preview(), nullptr);
    EXPECT_TRUE(f->preview()->isVisible());
    ASSERT_TRUE(f->preview()->document());
    const QString folder = qEnvironmentVariable("DOVRIN_SHOTS");
    if (!folder.isEmpty())
        f->preview()->savePdf(folder + u"/full-field-result.pdf"_qs);
}

TEST_F(FormTest, TheItemNumbersBesideTheCaptureGridsOpenAnItemAndAskAboutUnsavedResultsFirst)
{
    enter(1001, m_100m, 1, 4);
    auto f = form(Language::English);
    find<QTabWidget>(f.get(), "TabHoof")->setCurrentIndex(1);
    auto *numbers = find<ui::Grid>(f.get(), "flxLys2");
    ASSERT_EQ(numbers->rows(), 5);
    EXPECT_EQ(numbers->textMatrix(0, 1), u"No"); // Afrikaans captions in both languages
    EXPECT_FALSE(numbers->isColumnHidden(1));
    EXPECT_TRUE(numbers->isColumnHidden(5));
    EXPECT_TRUE(find<QRadioButton>(f.get(), "OptItems0")->isChecked());
    EXPECT_FALSE(find<QRadioButton>(f.get(), "OptItems1")->isChecked());
    auto *document = find<QLineEdit>(f.get(), "txtItm");
    EXPECT_EQ(document->text(), f->session().itemDocumentName(Language::English));
    EXPECT_TRUE(document->text().startsWith(u"1-B14-")) << document->text().toStdString();

    find<QPushButton>(f.get(), "cmdLeesAlmal")->click();
    find<ui::Grid>(f.get(), "flxInvoer")->setTextMatrix(1, ePrestasie, u"12.5"_qs);
    {
        test::MessageAnswers answers({QMessageBox::Cancel});
        numbers->setCurrentCell(2, 1); // as a click or an arrow key moves it
        EXPECT_EQ(answers.texts.size(), 1);
    }
    EXPECT_EQ(f->session().CurrentItemRow, 1);
    EXPECT_EQ(numbers->currentDataRow(), 1);
    {
        test::MessageAnswers answers({QMessageBox::Discard});
        numbers->setCurrentCell(2, 1);
    }
    EXPECT_EQ(f->session().CurrentItemRow, 3);
    EXPECT_EQ(find<ui::Grid>(f.get(), "flxILys")->currentDataRow(), 3);
    EXPECT_EQ(document->text(), f->session().itemDocumentName(Language::English));
    EXPECT_TRUE(document->text().startsWith(u"3-")) << document->text().toStdString();
    // The list's own moves show in the copy.
    find<QPushButton>(f.get(), "cmdVorige")->click();
    EXPECT_EQ(numbers->currentDataRow(), 2);
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs}), QStringList{u"1001|0.0"_qs}); // discarded
}

TEST_F(FormTest, TheHelpButtonsOpenAndCloseTheHelpAtTheirPageInAfrikaansOnly)
{
    auto f = form(Language::Afrikaans);
    f->show();
    auto *tabs = find<QTabWidget>(f.get(), "TabHoof");
    HelpForm *help = f->help();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->objectName(), u"HelpA");
    EXPECT_EQ(help->windowTitle(), u"Dovrin Sport - Help");
    EXPECT_FALSE(help->isVisible());

    tabs->setCurrentIndex(1);
    find<QPushButton>(f.get(), "cmdHelp1")->click();
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(help->page(), 1);
    EXPECT_EQ(help->subPage(), 0);
    // "Meer ..." goes from the first general page to the second and back; "Algemeen" to the first.
    find<QPushButton>(help, "cmdHlpInvoer5")->click();
    EXPECT_EQ(help->subPage(), 5);
    find<QPushButton>(help, "cmdHlpInvoer6")->click();
    EXPECT_EQ(help->subPage(), 0);
    find<QPushButton>(help, "cmdHlpInvoer4")->click();
    EXPECT_EQ(help->subPage(), 4);
    find<QPushButton>(help, "cmdHlpInvoer0")->click();
    EXPECT_EQ(help->subPage(), 0);
    shoot(help, u"help-af"_qs);

    // Any help button closes the open help; the next press opens it at that button's page.
    find<QPushButton>(help, "cmdHlpInvoer3")->click();
    find<QPushButton>(f.get(), "cmdHelp1")->click();
    EXPECT_FALSE(help->isVisible());
    tabs->setCurrentIndex(3);
    find<QPushButton>(f.get(), "cmdHelp5")->click();
    ASSERT_TRUE(help->isVisible());
    EXPECT_EQ(help->page(), 5);
    EXPECT_EQ(help->subPage(), 0); // every showing starts at the first general sub-page
    tabs->setCurrentIndex(0); // changing the page closes it
    EXPECT_FALSE(help->isVisible());
    find<QPushButton>(f.get(), "cmdHelp0")->click();
    EXPECT_EQ(help->page(), 0);

    f->switchLanguage();
    EXPECT_FALSE(help->isVisible());
    for (const char *name : {"cmdHelp0", "cmdHelp1", "cmdHelp2", "cmdHelp5"})
        EXPECT_FALSE(find<QPushButton>(f.get(), name)->isVisibleTo(f.get())) << name;
}

TEST_F(FormTest, EveryButtonHasAMnemonicUniqueOnItsPageAndPanelInBothLanguages)
{
    enter(1001, m_shot, 1, 1);
    m_meeting->exec(u"UPDATE AtlD37 SET Pres = 9.5"_qs);
    auto f = form(Language::Afrikaans);
    f->show();
    ASSERT_TRUE(f->goToItem(4));
    auto *tabs = find<QTabWidget>(f.get(), "TabHoof");
    const auto check = [&](const char *where) {
        EXPECT_EQ(test::mnemonicProblems(f.get()).join(u'\n').toStdString(), "")
            << where << " " << int(f->language()) << " tab " << tabs->currentIndex();
    };
    const auto click = [&](const char *name) { find<QPushButton>(f.get(), name)->click(); };
    for (Language l : {Language::Afrikaans, Language::English}) {
        f->setLanguage(l);
        for (int tab = 0; tab < 2; ++tab) {
            tabs->setCurrentIndex(tab);
            check("page");
        }
        click("cmdHerstel");
        tabs->setCurrentIndex(0);
        check("reset choice");
        tabs->setCurrentIndex(1);
        // The panels of the capture page, each over the page as it is then.
        click("cmdHetNie");
        check("special results");
        click("cmdSpesKanseleer");
        click("cmdETyd");
        check("timing panel");
        click("cmdEtydT");
        click("cmdAdA");
        check("add-athletes panel");
        click("cmdAddS3");
        find<QCheckBox>(f.get(), "chkDet")->setChecked(true);
        find<ui::Grid>(f.get(), "flxInvoer")->setCurrentDataRow(1, 0);
        click("cmdDet");
        check("attempts panel");
        find<QCheckBox>(f.get(), "chkDet")->setChecked(false);
    }
}

TEST_F(FormTest, AnOfficialDrawsAndStoresTheFinalAndReadsTheStandings)
{
    {
        test::MeetingBuilder b(*m_meeting);
        b.item(5, m_100m, 2);
        b.commit();
    }
    m_meeting->exec(u"UPDATE AtlD95 SET B100 = 8"_qs);
    int i = 0;
    for (long long a : {1001, 2001, 1002, 2002}) {
        enter(a, m_100m, 1 + i / 2, 4 + i % 2, 2);
        m_meeting->exec(u"UPDATE AtlD37 SET Pres = ?, Plek = ?, Tpnt = ?, Pnt = ? WHERE Nommer = ? AND Uvlak = 2"_qs,
                        {12.0 + i, 1 + i % 2, 800 - i, 5 - i, a});
        ++i;
    }
    auto f = form(Language::Afrikaans);
    ASSERT_TRUE(f->goToItem(5));
    ASSERT_EQ(f->session().HeatCount, 2);
    auto *tabs = find<QTabWidget>(f.get(), "TabHoof");
    tabs->setCurrentIndex(2);
    EXPECT_EQ(tabs->tabText(2), u"Lotingskaart");
    find<QPushButton>(f.get(), "cmdLLees")->click();
    EXPECT_EQ(find<QLineEdit>(f.get(), "txtLopies3")->text(), u"2"); // 8 lanes less 2 heats of 3
    find<QPushButton>(f.get(), "cmdLPlaas")->click();
    auto *draw = find<ui::Grid>(f.get(), "flxLUit");
    EXPECT_EQ(draw->rows(), 9);
    EXPECT_EQ(draw->textMatrix(4, dAverw), u"1001");
    shoot(f.get(), u"draw-af"_qs);
    {
        test::MessageAnswers answers;
        find<QPushButton>(f.get(), "cmdLStoor")->click();
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u"; ").toStdString();
    }
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Uvlak"_qs, u"Baan"_qs}).filter(u"|0|"_qs).size(), 4);

    // The draw sheet: the final's lane card and the semi-final's results, saved under the item's caption.
    find<QPushButton>(f.get(), "cmdLDruk")->click();
    ASSERT_TRUE(f->preview());
    const auto sheet = f->preview()->document();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->exported.ok());
    EXPECT_TRUE(QFileInfo(sheet->exported.path).fileName().endsWith(u".doc"_qs));
    EXPECT_TRUE(QFile::exists(sheet->exported.path)) << sheet->exported.path.toStdString();
    EXPECT_EQ(sheet->pageCount(), 2) << "the final's card and the results";
    EXPECT_TRUE(sheet->dump().contains(u"BAANLOTING"_qs));
    EXPECT_TRUE(sheet->dump().contains(u"Kwalifiseer"_qs));
    if (const QString shots = qEnvironmentVariable("DOVRIN_SHOTS"); !shots.isEmpty())
        docs::writePdf(*sheet, shots + u"/drawsheet.pdf"_qs);

    {
        test::MessageAnswers answers;
        ASSERT_TRUE(f->goToItem(1));
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u"; ").toStdString();
    }
    EXPECT_EQ(f->session().flxInvoer.dataRows() + f->session().flxBesk.dataRows(), 4);
    EXPECT_FALSE(find<QWidget>(f.get(), "fraLoot")->isVisibleTo(f.get()));

    f->switchLanguage();
    tabs->setCurrentIndex(3);
    EXPECT_EQ(tabs->tabText(3), u"Scores / Backup");
    {
        test::MessageAnswers answers;
        find<QPushButton>(f.get(), "cmdPLees")->click();
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u"; ").toStdString();
    }
    auto *standings = find<ui::Grid>(f.get(), "flxPunte");
    ASSERT_EQ(standings->rows(), 3);
    EXPECT_EQ(standings->textMatrix(1, 0), u"Alpha (ALP)");
    EXPECT_EQ(find<QLineEdit>(f.get(), "txtBpk")->text(), u"");
    shoot(f.get(), u"standings-en"_qs);
}

} // namespace
} // namespace dovrin::meeting::testing
