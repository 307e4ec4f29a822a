/*
 * Drives the sticker panel of the race form as a user would: choose a team, mark athletes, print
 * their stickers, correct the layout, and leave. A test fills the race folder first and then opens
 * the form on it, so teams and athletes come from the stored race. Buttons are found by object
 * name, and results are read back from the grids, the preview page, the Plak.doc file and the
 * Measure table. A MessageAnswers object stands in scope before a step that raises a message,
 * answers it and keeps its text for checking. Several tests run in both languages, because
 * captions and shortcut letters differ.
 */
#include "crosscountry/ui/raceform.h"
#include "crosscountry/ui/stickerpanel.h"
#include "common/docs/printcontrol.h"
#include "crosscountry/tests/raceformfixture.h"
#include "common/testing/fixtures.h"
#include "common/testing/gridkeys.h"
#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/namedchild.h"
#include "common/testing/widgetapp.h"
#include "common/ui/grid.h"
#include "common/ui/preview/previewform.h"
#include "common/ui/stickerlayoutpanel.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::crosscountry;
using namespace dovrin::crosscountry::testing;

namespace {

/// Two teams, listed by name: Brandwag (number 2) with one athlete, Grey (number 1) with two.
class StickerPanelTest : public RaceFormFixture {
protected:
    StickerPanelTest() { startPage = 1; }
    void addAthletes()
    {
        auto f = RaceFile::open(folder.path());
        // The order of adding gives the numbers: Grey becomes 1 and Brandwag 2, and the last field
        // of each athlete below refers to them. The panel sorts by name instead, so list position
        // and team number differ on purpose.
        f->addTeam(u"Grey"_qs, u"GRY"_qs);
        f->addTeam(u"Brandwag"_qs, u"BRW"_qs);
        QVector<Athlete> rows{{-1, u"5"_qs, u"Piet"_qs, u"Vos"_qs, 13, u"M"_qs, 2},
                              {-1, u"23"_qs, u"Jan"_qs, u"Smit"_qs, 12, u"M"_qs, 1},
                              {-1, u"24"_qs, u"Ann"_qs, u"Nel"_qs, 11, u"V"_qs, 1}};
        f->saveAthletes(rows);
    }
    template <typename T> T *find(RaceForm &form, const QString &name) { return test::child<T>(&form, name); }
};

} // namespace

TEST_F(StickerPanelTest, NoTeamNoPanel)
{
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = open(l);
        // The Stickers button takes a letter of its own on the Athletes tab.
        const QString problems = test::mnemonicProblems(form.get()).join(u"; "_qs);
        EXPECT_TRUE(problems.isEmpty()) << problems.toStdString();
        test::MessageAnswers ok({QMessageBox::Ok});
        // The race has no teams yet, as addAthletes() was not called. The panel must stay closed
        // and exactly one message must appear.
        form->showStickers();
        EXPECT_FALSE(form->stickerPanel()->isVisibleTo(form.get()));
        EXPECT_EQ(ok.texts.size(), 1) << "the button says why nothing opens";
    }
}

TEST_F(StickerPanelTest, MarkedAthletesOfTheChosenTeamArePrintedToPlakDoc)
{
    addAthletes();
    auto form = open(Language::Afrikaans);
    form->showStickers();
    StickerPanel *panel = form->stickerPanel();
    ASSERT_TRUE(panel->isVisibleTo(form.get()));
    EXPECT_TRUE(test::mnemonicProblems(form.get()).isEmpty())
        << test::mnemonicProblems(form.get()).join(u"; "_qs).toStdString();

    ui::Grid *teams = panel->teamGrid(), *athletes = panel->athleteGrid();
    // Row 0 is the heading, so two teams make three rows and data starts at row 1. The same holds
    // for the athlete grid.
    ASSERT_EQ(teams->rows(), 3);
    EXPECT_EQ(teams->textMatrix(1, 0), u"Brandwag"_qs);
    ASSERT_EQ(athletes->rows(), 2); // the first team's athletes
    EXPECT_EQ(athletes->textMatrix(1, 0), u"Piet Vos"_qs);

    // Row 2 is Grey, second by name though it is team number 1. Its two athletes replace the one
    // from Brandwag.
    teams->setCurrentDataRow(2);
    ASSERT_EQ(athletes->rows(), 3);
    // The columns are name, gender letter with age, mark, and a number that joins team 1 and
    // athlete 23 into 1023. The grid shows S and D here, while the printed sticker below keeps the
    // stored M and the plain 23.
    const QStringList jan{u"Jan Smit"_qs, u"S - 12"_qs, QString(), u"1023"_qs};
    for (int c = 0; c < jan.size(); ++c)
        EXPECT_EQ(athletes->textMatrix(1, c), jan[c]) << c;
    EXPECT_EQ(athletes->textMatrix(2, 1), u"D - 11"_qs);

    {
        // None marked: said so, and no empty sheet.
        test::MessageAnswers ok({QMessageBox::Ok});
        find<QPushButton>(*form, u"cmdPDruk"_qs)->click();
        EXPECT_EQ(ok.texts,
                  QStringList{u"Merk eers die atlete wat plakkers kry (Spasie, of \"Merk Atlete\"): geen "_qs
                              u"plakker is gemaak nie."_qs});
        EXPECT_FALSE(form->preview());
        EXPECT_FALSE(QFile::exists(folder.path() + u"Plak.doc"_qs));
    }
    auto *mark = find<QPushButton>(*form, u"cmdPMerk"_qs);
    // The button marks the whole team and turns into its opposite. Space then takes the mark off
    // Ann alone, which leaves Jan as the only athlete to print.
    mark->click();
    EXPECT_EQ(mark->text(), u"Verwyder &Merke"_qs);
    EXPECT_EQ(athletes->textMatrix(2, 2), u"x"_qs);
    test::pressSpaceOn(athletes, 2);
    EXPECT_EQ(athletes->textMatrix(2, 2), QString());

    {
        // Edit before any sheet was displayed: said so, naming the file in the program folder.
        test::MessageAnswers ok({QMessageBox::Ok});
        // Marking alone writes no file: Plak.doc first appears with the print step below, so this
        // click can only explain itself.
        find<QPushButton>(*form, u"cmdWord"_qs)->click();
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_TRUE(ok.texts[0].contains(QDir::toNativeSeparators(folder.path() + u"Plak.doc"_qs)))
            << ok.texts[0].toStdString();
    }
    find<QPushButton>(*form, u"cmdPDruk"_qs)->click();
    ASSERT_TRUE(form->preview());
    // Page 0 is the first page. Jan's three lines must be on it and Ann must not, which shows that
    // the single unmarking by Space reached the printing.
    const QString sheet = form->preview()->printControl().document()->pageText(0);
    for (const QString &line : {u"23 - Jan Smit"_qs, u"Grey (GRY)"_qs, u"M - 12"_qs})
        EXPECT_TRUE(sheet.contains(line)) << line.toStdString() << " in " << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(u"Ann"_qs));
    EXPECT_TRUE(QFile::exists(folder.path() + u"Plak.doc"_qs));

    // Choosing another team lists it unmarked and the button marks again.
    ASSERT_EQ(mark->text(), u"Verwyder &Merke"_qs);
    teams->setCurrentDataRow(1);
    EXPECT_EQ(mark->text(), u"&Merk Atlete"_qs);
    EXPECT_EQ(athletes->textMatrix(1, 2), QString());

    find<QPushButton>(*form, u"PlakEinde"_qs)->click();
    EXPECT_FALSE(panel->isVisibleTo(form.get()));
}

// A team without athletes leaves nothing to mark: the button stays as it was.
TEST_F(StickerPanelTest, MarkingATeamWithoutAthletesChangesNothing)
{
    addAthletes();
    // By name Oranje follows Brandwag and Grey, so it lands in row 3 under the heading.
    RaceFile::open(folder.path())->addTeam(u"Oranje"_qs, u"ORA"_qs);
    auto form = open(Language::Afrikaans);
    form->showStickers();
    StickerPanel *panel = form->stickerPanel();
    ui::Grid *teams = panel->teamGrid();
    ASSERT_EQ(teams->rows(), 4);
    ASSERT_EQ(teams->textMatrix(3, 0), u"Oranje"_qs);
    teams->setCurrentDataRow(3);
    // Only the heading row is left, so the mark button has no row to work on and must not switch
    // its caption to removal.
    ASSERT_EQ(panel->athleteGrid()->rows(), 1);
    auto *mark = find<QPushButton>(*form, u"cmdPMerk"_qs);
    mark->click();
    EXPECT_EQ(mark->text(), u"&Merk Atlete"_qs);
    test::MessageAnswers ok({QMessageBox::Ok});
    find<QPushButton>(*form, u"cmdPDruk"_qs)->click();
    // This text differs from the one for a team whose athletes are merely unmarked; the two cases
    // must stay apart.
    EXPECT_EQ(ok.texts, QStringList{u"Die span het geen atlete nie: geen plakker is gemaak nie."_qs})
        << "not asked to mark athletes it has not got";
    EXPECT_FALSE(form->preview());
}

// The panel opens on unmarked athletes, so its button marks them, the second time as the first.
TEST_F(StickerPanelTest, TheMarkButtonMarksOnEachOpening)
{
    addAthletes();
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = open(l);
        const QString markText = l == Language::Afrikaans ? u"&Merk Atlete"_qs : u"&Mark Athletes"_qs;
        // The button and grid are fetched before the panel first opens and used through both
        // openings, so marks or a caption left over from the first would show in the second.
        auto *mark = find<QPushButton>(*form, u"cmdPMerk"_qs);
        ui::Grid *athletes = form->stickerPanel()->athleteGrid();
        form->showStickers();
        EXPECT_EQ(mark->text(), markText);
        mark->click();
        ASSERT_EQ(athletes->textMatrix(1, 2), u"x"_qs);
        find<QPushButton>(*form, u"PlakEinde"_qs)->click();
        form->showStickers();
        // Closing and reopening drops the marks. The caption has to return with them, or the next
        // click would remove marks that are not there.
        EXPECT_EQ(athletes->textMatrix(1, 2), QString());
        EXPECT_EQ(mark->text(), markText);
        mark->click();
        EXPECT_EQ(athletes->textMatrix(1, 2), u"x"_qs) << "one click marks them";
    }
}

TEST_F(StickerPanelTest, LayoutIsCorrectedSketchedSavedAndTested)
{
    addAthletes();
    auto form = open(Language::English);
    form->showStickers();
    EXPECT_TRUE(test::mnemonicProblems(form.get()).isEmpty())
        << test::mnemonicProblems(form.get()).join(u"; "_qs).toStdString();
    ui::StickerLayoutPanel *layout = form->stickerPanel()->layoutPanel();
    ui::Grid *grid = layout->grid();
    EXPECT_EQ(grid->textMatrix(1, 0), u"Number/Line"_qs);
    EXPECT_EQ(grid->textMatrix(1, 2), u"3"_qs); // as Measure holds it
    EXPECT_EQ(grid->textMatrix(5, 0), u"Space on top"_qs);

    // Each edit is corrected at once and the sketch follows.
    grid->setTextMatrix(1, 2, u"0"_qs);
    EXPECT_EQ(grid->textMatrix(1, 2), u"1"_qs);
    const auto &boxes = layout->sketch()->boxes();
    // The sketch boxes run three to a row, 0 to 2 above and 3 to 5 below. With one sticker per
    // line only the first of each row stays visible.
    EXPECT_TRUE(boxes[0].visible && boxes[3].visible);
    EXPECT_FALSE(boxes[1].visible || boxes[2].visible || boxes[4].visible || boxes[5].visible);
    // Row 6 has an upper limit: 20 becomes 15. Row 7 takes a negative number as typed.
    grid->setTextMatrix(6, 2, u"20"_qs);
    EXPECT_EQ(grid->textMatrix(6, 2), u"15"_qs);
    grid->setTextMatrix(7, 2, u"-3"_qs);
    EXPECT_EQ(grid->textMatrix(7, 2), u"-3"_qs); // no lower limit between rows

    find<QPushButton>(*form, u"cmdPsave"_qs)->click();
    // The saved row holds the corrected values 1 and 15, not the typed 0 and 20. Wydte was not
    // edited and keeps its 6.
    EXPECT_EQ(test::dumpTable(folder.file(u"Kvd10.mdb"_qs), u"Measure"_qs,
                              {u"Aantal"_qs, u"Hoog"_qs, u"Onder"_qs, u"Wydte"_qs}),
              QStringList{u"1.0|15.0|-3.0|6.0"_qs});

    // The test page: the Afrikaans sample words in the English form too, on the layout's columns.
    find<QPushButton>(*form, u"cmdPToets"_qs)->click();
    const QString page = form->preview()->printControl().document()->pageText(0);
    EXPECT_TRUE(page.contains(u"Naam"_qs) && page.contains(u"Geslag"_qs)) << page.toStdString();
    // The test page goes to the preview only; unlike printing marked athletes, it leaves no
    // Plak.doc behind.
    EXPECT_FALSE(QFile::exists(folder.path() + u"Plak.doc"_qs));

    // The next start reads the saved layout.
    auto again = open(Language::Afrikaans);
    EXPECT_EQ(again->stickerPanel()->layoutPanel()->grid()->textMatrix(1, 2), u"1"_qs);
    EXPECT_EQ(again->stickerPanel()->layoutPanel()->grid()->textMatrix(1, 0), u"Aantal/lyn"_qs);
}

TEST_F(StickerPanelTest, ExitAsksBeforeALayoutEditIsDropped)
{
    addAthletes();
    auto form = open(Language::Afrikaans);
    form->showStickers();
    ui::Grid *grid = form->stickerPanel()->layoutPanel()->grid();
    grid->setTextMatrix(6, 2, u"9"_qs);
    {
        test::MessageAnswers cancel({QMessageBox::Cancel});
        // Cancel must both refuse the exit and leave the edit in the grid, so that the user can
        // carry on with it.
        EXPECT_FALSE(form->mayEnd());
        ASSERT_EQ(cancel.texts.size(), 1);
        EXPECT_TRUE(cancel.texts[0].startsWith(u"Plakker uitleg"_qs)) << cancel.texts[0].toStdString();
    }
    EXPECT_EQ(grid->textMatrix(6, 2), u"9"_qs);
    {
        test::MessageAnswers save({QMessageBox::Save});
        // Save allows the exit and writes the 9 first, which the table dump confirms. After that
        // the layout counts as stored, so the third call may not ask again.
        EXPECT_TRUE(form->mayEnd());
    }
    EXPECT_EQ(test::dumpTable(folder.file(u"Kvd10.mdb"_qs), u"Measure"_qs, {u"Hoog"_qs}), QStringList{u"9.0"_qs});
    {
        test::MessageAnswers none; // stored: nothing to ask
        EXPECT_TRUE(form->mayEnd());
        EXPECT_TRUE(none.texts.isEmpty());
    }
}

TEST_F(StickerPanelTest, EscapeGivesTheFocusBackToTheTeamItCameFrom)
{
    addAthletes();
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = open(l);
        form->show();
        form->activateWindow();
        // Focus and Alt shortcuts work only in an active window, so the test waits for that before
        // it sends any key.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTableWidget *teams = form->teamGrid();
        ASSERT_EQ(teams->rowCount(), 2);
        teams->setFocus(Qt::TabFocusReason);
        // The second team is chosen, not the first, so that a list which reset itself on return
        // would be noticed. This table counts its rows without the heading, unlike the grids in
        // the panel.
        teams->setCurrentCell(1, 0);
        QTest::keyClick(teams, l == Language::Afrikaans ? Qt::Key_P : Qt::Key_K, Qt::AltModifier); // Plakkers
        // Waiting with qWaitFor keeps events running while the panel opens or closes; a plain
        // check right after the key could come too early.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->stickerPanel()->isVisible(); }, 1000));
        // Focus has to move into the panel, because the Escape that follows is sent to whichever
        // widget holds it.
        ASSERT_TRUE(form->stickerPanel()->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->stickerPanel()->isVisible(); }, 1000));
        // Handles whatever events are still queued after the panel is hidden, so the focus has
        // settled before it is compared.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), teams);
        EXPECT_EQ(teams->currentRow(), 1);
        // Opened with the mouse, the button took the focus: the work still goes on in the team grid.
        auto *stickers = form->findChild<QPushButton *>(u"cmdSpan4"_qs);
        // click() does not move the focus by itself, so the test sets it on the button as a real
        // mouse press would.
        stickers->setFocus(Qt::MouseFocusReason);
        stickers->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->stickerPanel()->isVisible(); }, 1000));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->stickerPanel()->isVisible(); }, 1000));
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), teams);
        EXPECT_EQ(teams->currentRow(), 1);

        // Escape on the form's tabs closes the panel too; the focus stays on the tabs.
        QTest::keyClick(teams, l == Language::Afrikaans ? Qt::Key_P : Qt::Key_K, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->stickerPanel()->isVisible(); }, 1000));
        // An empty name matches any tab widget, so the search is held to the form's direct
        // children to get its own tabs and not some nested in a page.
        QTabBar *tabs = form->findChild<QTabWidget *>(QString(), Qt::FindDirectChildrenOnly)->tabBar();
        tabs->setFocus(Qt::TabFocusReason);
        QTest::keyClick(tabs, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !form->stickerPanel()->isVisible(); }, 1000));
        QCoreApplication::processEvents();
        // Here the focus was outside the panel when it closed, so it must not jump back to the
        // team grid as in the two cases above.
        EXPECT_EQ(QApplication::focusWidget(), tabs);
    }
}
