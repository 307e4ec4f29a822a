/*
 * Drives the team selection page of the utilities form through its widgets: finds them by object
 * name, clicks them and reads the grids, the status text and the files that result. Where a test
 * needs teams, athletes and entries, it puts them into the meeting data first, then opens the form
 * and presses cmdSelect to get a team. From there the paths lead to the two display orders, the
 * change of one event, printing and the export to a workbook. Message boxes are answered in
 * advance through MessageAnswers, which must be alive while the click that raises them runs.
 */
#include "utilities/tests/formfixture.h"

#include "common/testing/widgetapp.h"
#include "utilities/ui/helpform.h"
#include "utilities/ui/utilitiesform.h"

#include "common/docs/render.h"
#include "common/sheets/reader.h"
#include "common/testing/messageanswers.h"
#include "common/testing/gridtexts.h"
#include "common/testing/mnemonics.h"
#include "common/testing/namedchild.h"
#include "common/testing/shots.h"
#include "common/ui/preview/previewform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace dovrin;
using namespace dovrin::utilities;
using namespace dovrin::utilities::testing;

namespace {

// Grids count rows in two ways here: textMatrix, rows() and currentDataRow include the header as
// row 0, while setCurrentCell and item start at 0 with the first data row. After setCurrentCell(0,
// 0), currentDataRow is thus 1.
class Page : public UtilitiesFormTest {
protected:
    template <typename T> static T *find(QWidget *form, const QString &name) { return test::child<T>(form, name); }
    static QCheckBox *chk(QWidget *f, int i) { return find<QCheckBox>(f, u"chkSel"_qs + QString::number(i)); }
    /// Alfa and Bravo, five boys of 13 in the 100m placed 1 to 5 (a field quota of 3), one in the long jump.
    void fiveInTheHundred()
    {
        addSmallCatalogue();
        build().team(1, u"Alfa"_qs, u"ALF"_qs).team(2, u"Bravo"_qs, u"BRA"_qs);
        // 1 + i % 2 puts odd numbers in team 2 and even ones in team 1, and the entries below
        // repeat the sum: runner 1 is 2001, runner 2 is 1002, with times from 12.1 to 12.5.
        for (int i = 1; i <= 5; ++i)
            build().athlete(1 + i % 2, i, u"Naam"_qs + QString::number(i), u"Van"_qs + QString::number(i), u"S"_qs, 13);
        for (int i = 1; i <= 5; ++i)
            build().entry((1 + i % 2) * 1000 + i, event(13, false), 0, 12 + i / 10.0, i);
        build().entry(2001, event(13, false, true), 0, 5.1, 1);
    }
    // The two lists of a changed event keep an athlete on the same row number, and each hides the
    // rows that belong in the other. Reading only the visible rows gives what the user sees.
    static QStringList shown(ui::Grid *g, int col)
    {
        QStringList out;
        for (int r = 1; r < g->rows(); ++r)
            if (!g->isRowHiddenAt(r))
                out << g->textMatrix(r, col);
        return out;
    }
};

TEST_F(Page, CriteriaBoxesKeepTheModesOpposite)
{
    auto form = open();
    QWidget *f = form.get();
    auto *table = find<QLineEdit>(f, u"txtTable"_qs);
    // A new selection starts with a team of up to 200 and no source team shown on the athletes.
    EXPECT_EQ(form->teamSelectPage()->criteria().total, 200);
    EXPECT_TRUE(find<QRadioButton>(f, u"optSId0"_qs)->isChecked());
    // The name and abbreviation boxes take what the new team's workbook holds: 20 and 6 letters.
    for (auto [box, most] : {std::pair{u"txtNewName", 20}, std::pair{u"txtNewAbr", 6}}) {
        auto *edit = find<QLineEdit>(f, QString::fromUtf16(box));
        edit->clear();
        // 25 letters run past both limits, so what stays in the box is the limit itself.
        QTest::keyClicks(edit, QString(25, u'A'));
        EXPECT_EQ(edit->text().size(), most) << edit->objectName().toStdString();
    }
    // isHidden reads the box's own state; isVisible would also depend on its parents being shown.
    EXPECT_TRUE(chk(f, 8)->isHidden()) << "the reserve box starts hidden";
    // Box 3 pulls box 2 along, shows the table box and hides the athlete grid. The second click
    // unticks box 2, hides the table box again and brings out the reserve box, unticked, though it
    // was hidden at the start.
    chk(f, 3)->click();
    EXPECT_TRUE(chk(f, 2)->isChecked());
    EXPECT_FALSE(table->isHidden());
    EXPECT_TRUE(grid(f, "flxAtl")->isHidden());
    EXPECT_TRUE(chk(f, 8)->isHidden());
    chk(f, 3)->click();
    EXPECT_FALSE(chk(f, 2)->isChecked());
    EXPECT_TRUE(table->isHidden());
    EXPECT_FALSE(chk(f, 8)->isHidden());
    EXPECT_FALSE(chk(f, 8)->isChecked());

    // Box 9 follows box 1: it is ticked with it, and on the way back it is cleared as well as
    // hidden, so no tick stays where the user can't see it.
    chk(f, 1)->click();
    EXPECT_TRUE(chk(f, 9)->isChecked());
    EXPECT_FALSE(find<QWidget>(f, u"cmbRecSet"_qs)->isHidden());
    chk(f, 1)->click();
    EXPECT_FALSE(chk(f, 9)->isChecked());
    EXPECT_TRUE(chk(f, 9)->isHidden());

    chk(f, 4)->click();
    EXPECT_FALSE(find<QWidget>(f, u"fraSGrootte"_qs)->isHidden());
    chk(f, 0)->click();
    EXPECT_FALSE(find<QWidget>(f, u"fraKombi1"_qs)->isHidden());
    chk(f, 0)->click();
    EXPECT_TRUE(find<QWidget>(f, u"fraKombi1"_qs)->isHidden());
}

TEST_F(Page, CombinationsAndAgeMarks)
{
    auto form = open();
    QWidget *f = form.get();
    auto *ages = grid(f, "flxOud");
    auto *comb = grid(f, "flxOKomb");
    // Age a stands on row a - min + 1 because row 0 is the header. With both limits counted, the
    // grid has 1 + (MaxGrens - min + 1) rows.
    const int min = form->data().settings().MinGrens;
    ASSERT_EQ(ages->rows(), 1 + form->data().settings().MaxGrens - min + 1);
    button(f, "cmbKombi0")->click();
    const QString nee = u"Nee"_qs;
    EXPECT_EQ(test::gridRow(comb, 1), (QStringList{u"M"_qs, {}, {}, nee, nee, nee, nee, nee}));
    // A lone combination can't be deleted, so the grid keeps its header and one row.
    button(f, "cmbKombi1")->click();
    EXPECT_EQ(comb->rows(), 2) << "the first combination stays";
    form->activate();
    EXPECT_EQ(comb->rows(), 1) << "the activation empties the combinations";

    auto *page = form->teamSelectPage();
    page->toggleAgeInclusion(0); // header: nothing
    page->toggleAgeInclusion(12 - min + 1);
    page->toggleAgeInclusion(13 - min + 1);
    page->toggleAgeInclusion(14 - min + 1);
    page->toggleAgeInclusion(14 - min + 1); // twice: marked again
    // A space, not an empty text, marks an age that is left out; x marks one that takes part.
    EXPECT_EQ(ages->textMatrix(12 - min + 1, 1), u" "_qs);
    EXPECT_EQ(ages->textMatrix(14 - min + 1, 1), u"x"_qs);
    button(f, "cmbKombi0")->click();
    button(f, "cmbKombi0")->click();
    EXPECT_EQ(test::gridRow(comb, 1), (QStringList{u"M"_qs, u"13"_qs, u"14"_qs, nee, nee, nee, nee, nee}));
    EXPECT_EQ(test::gridRow(comb, 2), test::gridRow(comb, 1));
    const auto c = page->criteria();
    EXPECT_FALSE(c.ages.contains(12));
    EXPECT_TRUE(c.ages.contains(14));
    ASSERT_EQ(c.combinations.size(), 2u);
    EXPECT_EQ(c.combinations[0].from, 13);

    // A language switch keeps what the rows mean.
    comb->setTextMatrix(1, 0, u"V"_qs);
    // Columns 3 to 7 are the carry flags 0 to 4, so Ja in column 3 sets carry[0]. The cells hold
    // words in the form's language, and the switch must translate them: V to F, Ja to Yes, Nee to
    // No.
    comb->setTextMatrix(1, 3, u"Ja"_qs);
    form->switchLanguage();
    EXPECT_EQ(test::gridRow(comb, 1),
              (QStringList{u"F"_qs, u"13"_qs, u"14"_qs, u"Yes"_qs, u"No"_qs, u"No"_qs, u"No"_qs, u"No"_qs}));
    // The girls' letter depends on the language, so the gender is compared with girlLetter() of
    // the same criteria and not with a fixed V or F.
    const auto en = page->criteria();
    EXPECT_EQ(en.combinations[0].gender, en.girlLetter());
    {
        // The English form offers its own letter for the girls.
        comb->setCurrentCell(1, 0);
        // Item (1, 0) is the second combination, data row 2, and it is still current later on,
        // which the deletion at the end relies on. The combo box is looked up after this call
        // because the edit creates it.
        comb->editItem(comb->item(1, 0));
        auto *editor = comb->findChild<QComboBox *>();
        ASSERT_NE(editor, nullptr);
        QStringList offered;
        for (int i = 0; i < editor->count(); ++i)
            offered << editor->itemText(i);
        EXPECT_EQ(offered, (QStringList{u"M"_qs, u"F"_qs}));
        comb->closePersistentEditor(comb->item(1, 0));
    }
    EXPECT_TRUE(en.combinations[0].carry[0]);
    EXPECT_FALSE(en.combinations[1].carry[0]);
    form->switchLanguage();
    EXPECT_EQ(test::gridRow(comb, 1), (QStringList{u"V"_qs, u"13"_qs, u"14"_qs, u"Ja"_qs, nee, nee, nee, nee}));
    // Past the first, the current combination is the one deleted.
    ASSERT_EQ(comb->currentDataRow(), 2);
    button(f, "cmbKombi1")->click();
    ASSERT_EQ(comb->rows(), 2);
    EXPECT_EQ(test::gridRow(comb, 1), (QStringList{u"V"_qs, u"13"_qs, u"14"_qs, u"Ja"_qs, nee, nee, nee, nee}));
}

// The team's two orders say which is shown and of how many rows, or that no team is selected yet.
TEST_F(Page, TheTeamsOrdersSayWhatTheyShow)
{
    addSmallCatalogue();
    build().team(1, u"Alfa"_qs, u"ALF"_qs);
    // The third has the first's name: two athletes of one name are still two.
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i == 3 ? 1 : i);
        build().athlete(1, i, u"Naam"_qs + n, u"Van"_qs + n, u"S"_qs, 13);
        build().entry(1000 + i, event(13, false), 0, 12 + i / 10.0, i);
    }
    build().entry(1001, event(13, false, true), 0, 5.1, 1);
    auto form = open();
    QWidget *f = form.get();
    for (const char *order : {"Command1", "Command2"}) {
        button(f, order)->click();
        EXPECT_EQ(form->statusText(), u"Die nuwe span het nog geen atlete nie: kies eers die span."_qs) << order;
    }
    button(f, "cmdSelect")->click();
    ASSERT_EQ(grid(f, "fgTeam")->rows() - 1, 4); // three in the 100m, one of them in the long jump too
    ASSERT_EQ(grid(f, "fgNames")->rows() - 1, 4);
    // The name order counts athletes and the event order counts rows. The athlete with two events
    // makes the difference between 3 and 4.
    button(f, "Command2")->click();
    EXPECT_EQ(form->statusText(), u"Die nuwe span staan in naam-orde (3 atlete)."_qs);
    // A language switch must keep the order on show and not bring the event order back.
    form->setLanguage(Language::English);
    EXPECT_FALSE(grid(f, "fgNames")->isHidden());
    EXPECT_TRUE(grid(f, "fgTeam")->isHidden());
    button(f, "Command1")->click();
    EXPECT_EQ(form->statusText(), u"The new team is shown in event order (4 rows)."_qs);
    // Each order shows its own list, and only that one.
    EXPECT_FALSE(grid(f, "fgTeam")->isHidden());
    EXPECT_TRUE(grid(f, "fgNames")->isHidden());
}

// One row and one athlete are counted as one, in both languages.
TEST_F(Page, TheTeamsOrdersCountOneRowAndOneAthleteAsOne)
{
    addSmallCatalogue();
    build().team(1, u"Alfa"_qs, u"ALF"_qs);
    build().athlete(1, 1, u"Naam1"_qs, u"Van1"_qs, u"S"_qs, 13);
    build().entry(1001, event(13, false), 0, 12.1, 1);
    auto form = open();
    QWidget *f = form.get();
    button(f, "cmdSelect")->click();
    ASSERT_EQ(grid(f, "fgTeam")->rows() - 1, 1);
    // The same form and team serve all four presses, so just the language and the order change the
    // text.
    const struct {
        Language language;
        const char *order;
        const char16_t *said;
    } presses[] = {
        {Language::Afrikaans, "Command1", u"Die nuwe span staan in item-orde (1 ry)."},
        {Language::Afrikaans, "Command2", u"Die nuwe span staan in naam-orde (1 atleet)."},
        {Language::English, "Command1", u"The new team is shown in event order (1 row)."},
        {Language::English, "Command2", u"The new team is shown in name order (1 athlete)."},
    };
    for (const auto &p : presses) {
        form->setLanguage(p.language);
        button(f, p.order)->click();
        EXPECT_EQ(form->statusText(), QString::fromUtf16(p.said)) << p.order;
    }
}

TEST_F(Page, SelectThenChangeOneEvent)
{
    fiveInTheHundred();
    auto form = open();
    QWidget *f = form.get();
    auto *tabs = find<QTabWidget>(f, u"tabKies"_qs);
    button(f, "cmdSelect")->click();
    EXPECT_EQ(tabs->currentIndex(), 1);
    auto *team = grid(f, "fgTeam");
    // Three places in the 100m and one long jumper make four rows under the header.
    ASSERT_EQ(team->rows(), 1 + 4);
    EXPECT_EQ(test::gridRow(team, 1).mid(0, 5),
              (QStringList{u"100m S-13"_qs, u"M"_qs, u"13"_qs, u"1"_qs, u"12.10"_qs}));

    auto *items = grid(f, "flxItms");
    ASSERT_EQ(items->rows(), 3);
    items->setCurrentCell(0, 0);
    auto *chosen = grid(f, "flxKies");
    auto *available = grid(f, "flxBesk");
    EXPECT_EQ(shown(chosen, 4), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs}));
    EXPECT_EQ(shown(available, 4), (QStringList{u"4"_qs, u"5"_qs}));
    // Name, surname, team, performance and place of each athlete.
    EXPECT_EQ(test::gridRow(chosen, 1), (QStringList{u"Naam1"_qs, u"Van1"_qs, u"BRA"_qs, u"12.10"_qs, u"1"_qs}));
    EXPECT_EQ(test::gridRow(available, 4), (QStringList{u"Naam4"_qs, u"Van4"_qs, u"ALF"_qs, u"12.40"_qs, u"4"_qs}));
    available->setCurrentDataRow(4);
    button(f, "cmdSAdd")->click();
    chosen->setCurrentDataRow(1);
    button(f, "cmdSSkraap")->click();
    button(f, "cmdSSkraap")->click(); // its row is hidden now: nothing
    EXPECT_EQ(shown(chosen, 4), (QStringList{u"2"_qs, u"3"_qs, u"4"_qs}));
    {
        // Einde asks about the changed choice before it is lost; Cancel keeps it.
        test::MessageAnswers answers({QMessageBox::Cancel});
        button(f, "cmdExit")->click();
        EXPECT_EQ(answers.texts.size(), 1);
    }
    EXPECT_EQ(shown(chosen, 4), (QStringList{u"2"_qs, u"3"_qs, u"4"_qs}));
    // Saving takes the marks over into the team grid. One runner left and one joined, so the count
    // stays at four, and row 3 now holds place 4 after places 2 and 3.
    button(f, "cmdSStoor")->click();
    EXPECT_EQ(team->rows(), 1 + 4);
    EXPECT_EQ(team->textMatrix(3, 3), u"4"_qs);
    EXPECT_EQ(team->textMatrix(3, 0), u"100m S-13"_qs);
    button(f, "cmdSStoor")->click();
    EXPECT_EQ(team->rows(), 1 + 4) << "saving twice adds nothing";

    auto *page = form->teamSelectPage();
    button(f, "cmdPrint")->click();
    ASSERT_TRUE(page->preview());
    EXPECT_TRUE(QFile::exists(form->data().dataFolder() + u"NewTeam.Doc"_qs))
        << "a blank abbreviation: the default name";
    // The team now has 1002 and 1004 of Alfa, 2003 and the long jumper 2001 of Bravo, so there are
    // two notices.
    button(f, "cmdNotify")->click();
    EXPECT_EQ(page->preview()->document()->pageCount(), 2) << "one page per source team";
    page->preview()->hide();
    button(f, "Command2")->click();
    EXPECT_EQ(page->teamGridOrder(), 2);
    EXPECT_TRUE(team->isHidden());
    EXPECT_FALSE(grid(f, "fgNames")->isHidden());

    // An event chosen, or its choice saved, makes its first chosen athlete and its first one left
    // out current: "Skraap" and "Voeg by" work on them without a click.
    items->setCurrentCell(1, 0);
    // Leaving for the long jump and coming back lists the 100m again. Its changes were saved
    // before, so no question needs an answer here, and the first visible row of each list becomes
    // current.
    items->setCurrentCell(0, 0);
    ASSERT_EQ(shown(chosen, 4), (QStringList{u"2"_qs, u"3"_qs, u"4"_qs}));
    button(f, "cmdSSkraap")->click();
    EXPECT_EQ(shown(chosen, 4), (QStringList{u"3"_qs, u"4"_qs}));
    // Saving lists the event again with places 1, 2 and 5 left out, so the add that follows takes
    // place 1.
    button(f, "cmdSStoor")->click();
    button(f, "cmdSAdd")->click();
    EXPECT_EQ(shown(chosen, 4), (QStringList{u"1"_qs, u"3"_qs, u"4"_qs}));
    EXPECT_EQ(shown(available, 4), (QStringList{u"2"_qs, u"5"_qs}));
    button(f, "cmdSStoor")->click();
}

// Moving on to another event with the keys asks about the changed choice, naming its event.
TEST_F(Page, MovingToAnotherEventAsksAboutTheChangedChoiceByName)
{
    fiveInTheHundred();
    auto form = open();
    QWidget *f = form.get();
    button(f, "cmdSelect")->click();
    auto *items = grid(f, "flxItms");
    ASSERT_EQ(items->rows(), 3);
    items->setCurrentCell(0, 0);
    items->setFocus();
    auto *available = grid(f, "flxBesk");
    available->setCurrentDataRow(4);
    button(f, "cmdSAdd")->click();
    {
        // Cancel must leave the old event current, or its marks would be shown under another
        // event.
        test::MessageAnswers cancel({QMessageBox::Cancel});
        // The grid has the focus, so the key moves the current row and the question is raised by
        // that move, not by a button.
        QTest::keyClick(items, Qt::Key_Down);
        EXPECT_EQ(cancel.texts,
                  QStringList{u"100m S-13\nDie veranderinge is nog nie gestoor nie.\nWil u dit stoor?"_qs});
    }
    EXPECT_EQ(items->currentDataRow(), 1);
    {
        // Save writes the choice first and then lets the move go through to the long jump.
        test::MessageAnswers save({QMessageBox::Save});
        QTest::keyClick(items, Qt::Key_Down);
        EXPECT_EQ(save.texts.size(), 1);
    }
    EXPECT_EQ(items->currentDataRow(), 2);
    auto *team = grid(f, "fgTeam");
    ASSERT_EQ(team->rows(), 1 + 5) << "the fourth runner is in the team";
    EXPECT_EQ(test::gridRow(team, 4).mid(0, 4), (QStringList{u"100m S-13"_qs, u"M"_qs, u"13"_qs, u"4"_qs}));
}

// The record set chosen in the list gives the symbol its records are looked up by.
TEST_F(Page, TheChosenRecordSetGivesItsSymbol)
{
    build().recordSet(1, u"Skole"_qs, u"S"_qs).recordSet(2, u"Provinsie"_qs, u"P"_qs);
    auto form = open();
    QWidget *f = form.get();
    chk(f, 1)->click();
    auto *sets = find<QComboBox>(f, u"cmbRecSet"_qs);
    ASSERT_EQ(sets->count(), 2);
    ASSERT_EQ(sets->itemText(0), u"Skole"_qs);
    // A filled list isn't a choice: the symbol stays unset until an index is picked, and an unset
    // symbol means no record standard.
    EXPECT_FALSE(form->teamSelectPage()->criteria().recordSymbol) << "none chosen yet";
    // Index 1 goes first so that the later pick of index 0 is a change too.
    for (auto [index, symbol] : {std::pair{1, u"P"}, std::pair{0, u"S"}}) {
        sets->setCurrentIndex(index);
        EXPECT_EQ(form->teamSelectPage()->criteria().recordSymbol, QString::fromUtf16(symbol)) << index;
    }
}

// A sheet's cells from row 3 on, one "|"-joined text per row up to the first empty age.
QStringList athleteRows(sheets::Reader &r, int sheet, const QList<int> &cols)
{
    QStringList out;
    EXPECT_TRUE(r.selectSheet(sheet));
    // The age column decides where the list ends, so an athlete row without an age would hide
    // those below it.
    for (int row = 3; !r.text(row, 2).isEmpty(); ++row) {
        QStringList cells;
        for (int c : cols)
            cells << r.text(row, c);
        out << cells.join(u'|');
    }
    return out;
}

TEST_F(Page, ExportWritesTheNewTeamIntoTheImportFolder)
{
    addSmallCatalogue();
    build().team(1, u"Alfa"_qs, u"ALF"_qs).team(2, u"Bravo"_qs, u"BRA"_qs);
    for (int i = 1; i <= 3; ++i)
        build().athlete(1 + i % 2, i, u"Naam"_qs + QString::number(i), u"Van"_qs + QString::number(i), u"S"_qs, 13);
    build().athlete(1, 4, u"Naam4"_qs, u"Van4"_qs, u"M"_qs, 13);
    for (int i = 1; i <= 3; ++i)
        build().entry((1 + i % 2) * 1000 + i, event(13, false), 0, 12 + i / 10.0, i);
    build().entry(2001, event(13, false, true), 0, 5.1, 1);
    build().entry(1004, event(13, true), 0, 13.5, 1);
    auto form = open();
    QWidget *f = form.get();
    const char16_t *boxes[][2] = {{u"txtNewName", u"Distrik"},
                                  {u"txtNewAbr", u"DIST"},
                                  {u"txtMan", u"Oom Piet"},
                                  {u"txtTel", u"012 345"},
                                  {u"txtFax", u"012 346"}};
    for (const auto &b : boxes)
        find<QLineEdit>(f, QString::fromUtf16(b[0]))->setText(QString::fromUtf16(b[1]));
    // With this choice the source team's abbreviation follows the surname, as in "Van1 (BRA)".
    find<QRadioButton>(f, u"optSId3"_qs)->setChecked(true);
    button(f, "cmdSelect")->click();
    EXPECT_EQ(test::mnemonicProblems(find<QTabWidget>(f, u"tabKies"_qs)->widget(1)), QStringList());
    // The file takes its name from the abbreviation box, so changing the team's name later still
    // writes to the same path.
    const QString path = QDir(form->data().importFolder()).filePath(u"DIST.xlsx"_qs);
    {
        // No answer is prepared because the file is new: nothing has to be replaced, and the one
        // box is the closing message that names the path.
        test::MessageAnswers answers;
        button(f, "cmdExport")->click();
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].contains(QDir::toNativeSeparators(path))) << answers.texts[0].toStdString();
    }
    sheets::Reader r;
    ASSERT_TRUE(r.open(path)) << r.error().toStdString();
    ASSERT_TRUE(r.selectSheet(2));
    EXPECT_EQ((QStringList{r.text(5, 3), r.text(6, 3), r.text(7, 3), r.text(12, 3), r.text(13, 3)}),
              (QStringList{u"Distrik"_qs, u"DIST"_qs, u"Oom Piet"_qs, u"012 345"_qs, u"012 346"_qs}));
    // Event order: one sheet row per athlete, as the import makes an athlete of every row; 100m in
    // F, long jump in L.
    const QList<int> cols{1, 2, 3, 4, 5, 6, 12};
    EXPECT_EQ(
        athleteRows(r, 4, cols),
        (QStringList{u"|13|Naam1|Van1 (BRA)||x|x"_qs, u"|13|Naam2|Van2 (ALF)||x|"_qs, u"|13|Naam3|Van3 (BRA)||x|"_qs}));
    EXPECT_EQ(athleteRows(r, 5, cols), QStringList{u"|13|Naam4|Van4 (ALF)||x|"_qs});

    // Name order with the performances: one row for Naam1 with both marks; the file is replaced
    // only after a yes.
    button(f, "Command2")->click();
    find<QCheckBox>(f, u"chkPB"_qs)->setChecked(true);
    // Only the name changes, which makes cell (5, 3) of sheet 2 tell whether the file on disk is
    // the old or the new one.
    find<QLineEdit>(f, u"txtNewName"_qs)->setText(u"Streek"_qs);
    {
        test::MessageAnswers answers({QMessageBox::No});
        button(f, "cmdExport")->click();
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].contains(u"bestaan reeds"_qs));
    }
    // The workbook is opened again so that the check reads what is on disk after the click.
    ASSERT_TRUE(r.open(path));
    ASSERT_TRUE(r.selectSheet(2));
    EXPECT_EQ(r.text(5, 3), u"Distrik"_qs) << "declined: the earlier file stays";
    {
        // One box asks whether to replace the file, the second reports the export.
        test::MessageAnswers answers({QMessageBox::Yes});
        button(f, "cmdExport")->click();
        EXPECT_EQ(answers.texts.size(), 2);
    }
    ASSERT_TRUE(r.open(path));
    ASSERT_TRUE(r.selectSheet(2));
    EXPECT_EQ(r.text(5, 3), u"Streek"_qs);
    // Columns 6 and 12 hold marks instead of x now that chkPB is ticked.
    const QStringList boys = athleteRows(r, 4, {3, 6, 12});
    EXPECT_EQ(boys.size(), 3);
    EXPECT_TRUE(boys.contains(u"Naam1|12.10|5.10"_qs)) << boys.join(u"; "_qs).toStdString();
}

// A chosen relay has no column on the athlete sheets: the message counts what was left out.
TEST_F(Page, ExportCountsTheEventsTheWorkbookLeavesOut)
{
    addSmallCatalogue();
    addType(17, u"4x100m"_qs, u"4x100m"_qs);
    MeetingFolder::addDefinition(917, 17, u"S"_qs, 13, 3);
    build().team(1, u"Alfa"_qs, u"ALF"_qs);
    build().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 13);
    build().athlete(1, 2, u"Piet"_qs, u"Bos"_qs, u"S"_qs, 13);
    build().entry(1001, event(13, false), 0, 12.1, 1).entry(1001, 917, 0, 50.2, 1);
    const struct {
        Language l;
        QString leftOut;
    } cases[] = {
        {Language::Afrikaans,
         u"1 item is uitgelaat: die sigblad het nie 'n kolom daarvoor nie (aflosse, of 'n ouderdom buite die tabel)."_qs},
        {Language::English,
         u"2 events were left out: the workbook has no columns for them (relays, or ages outside the table)."_qs},
        {Language::Afrikaans,
         u"2 items is uitgelaat: die sigblad het nie kolomme daarvoor nie (aflosse, of ouderdomme buite die tabel)."_qs},
        {Language::English,
         u"1 event was left out: the workbook has no column for it (relays, or an age outside the table)."_qs},
    };
    // Cases 0 and 3 have one relay row, cases 1 and 2 have two, because i % 3 is 0 only for the
    // first pair. The two rows belong to the same relay, so the message counts rows left out, not
    // different events.
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The meeting data lasts across the loop. Without the delete, 1002 would be entered twice
        // in case 2 and still be there in case 3.
        exec(u"DELETE FROM AtlD37 WHERE Nommer = 1002"_qs);
        if (i % 3)
            build().entry(1002, 917, 0, 51.0, 2);
        auto form = open(cases[i].l);
        button(form.get(), "cmdSelect")->click();
        // From the second case on the workbook exists and the export asks first, so the text
        // checked is the last one.
        test::MessageAnswers answers({QMessageBox::Yes});
        button(form.get(), "cmdExport")->click();
        ASSERT_FALSE(answers.texts.isEmpty());
        EXPECT_TRUE(answers.texts.last().endsWith(u"\n\n"_qs + cases[i].leftOut)) << answers.texts.last().toStdString();
    }
}

TEST_F(Page, ExportThatFailsSaysWhyAndLeavesNoSuccess)
{
    auto form = open(Language::English);
    QWidget *f = form.get();
    // A folder where the file should go: the save cannot replace it.
    const QString path = QDir(form->data().importFolder()).filePath(u"New.xlsx"_qs);
    // mkpath makes a folder named New.xlsx, the file name used when the abbreviation is blank. The
    // export finds something at that path and asks to replace it, gets a yes and then fails, which
    // gives the two boxes.
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_EQ(test::mnemonicProblems(find<QTabWidget>(f, u"tabKies"_qs)->widget(1)), QStringList());
    test::MessageAnswers answers({QMessageBox::Yes});
    button(f, "cmdExport")->click();
    ASSERT_EQ(answers.texts.size(), 2);
    EXPECT_TRUE(answers.texts[1].contains(u"could not be saved"_qs)) << answers.texts[1].toStdString();
    EXPECT_TRUE(answers.texts[1].contains(QDir::toNativeSeparators(path)));
    EXPECT_FALSE(answers.details[1].isEmpty()) << "the reason is in the details";
    // The failed save must not have removed what stood at the path.
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(Page, ExportIntoAFolderThatCannotBeMadeNamesTheFolder)
{
    // A file stands where the import folder's parent should be.
    test::writeFile(m_folder.file(u"blok"_qs), "a file");
    // A folder can't be made below a file, so creating the import folder fails whatever the rights
    // of the user running the test.
    const QString folder = m_folder.file(u"blok"_qs) + u"/Invoer"_qs;
    // Set before the form is opened, which then takes its import folder from this table.
    m_folder.open(u"Kvd07.mdb"_qs)->exec(u"UPDATE Paths SET Import = ?"_qs, {folder});
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = open(l);
        test::MessageAnswers answers;
        button(form.get(), "cmdExport")->click();
        // There is no file to replace, so the failure is the only box; the reason, with the
        // folder, stands in its details.
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].contains(l == Language::Afrikaans ? u"kon nie gestoor word nie"_qs
                                                                       : u"could not be saved"_qs))
            << answers.texts[0].toStdString();
        const QString shown = QDir::toNativeSeparators(form->data().importFolder());
        EXPECT_EQ(answers.details[0],
                  (l == Language::Afrikaans ? u"Die gids %1 kan nie gemaak word nie."_qs
                                            : u"The folder %1 cannot be made."_qs)
                      .arg(shown));
    }
}

TEST_F(Page, HelpShowsTheSelectionRulesOnTheAfrikaansFormOnly)
{
    // The temporary form lives to the end of this statement, long enough for the button to be
    // read.
    EXPECT_TRUE(button(open(Language::English).get(), "cmdHelp5")->isHidden());
    auto form = open();
    form->show();
    QPushButton *help = button(form.get(), "cmdHelp5");
    ASSERT_FALSE(help->isHidden());
    EXPECT_EQ(help->text(), u"&Hulp"_qs); // the Afrikaans form's own word
    help->click();
    HelpForm *window = form->teamSelectPage()->help();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), u"Dovrin Sport - Help"_qs);
    EXPECT_TRUE(window->page()->isVisible());
    EXPECT_EQ(window->page()->title(), u" Spankies "_qs);
    QStringList lines;
    for (int i = 0; i < 8; ++i)
        lines << window->findChild<QLabel *>(u"txtHelp"_qs + QString::number(i))->text();
    // Topic 5 leaves the first three labels empty, so the rules start at txtHelp3.
    EXPECT_EQ(lines.mid(0, 3), (QStringList{QString(), QString(), QString()}));
    EXPECT_TRUE(lines[3].startsWith(u"Eers word die minimum Seuns/Dogters gekies"_qs));
    EXPECT_TRUE(lines[7].startsWith(u"As minimum tabelpunte gebruik word"_qs));
    EXPECT_EQ(window->helpTopic(), 5);

    window->findChild<QPushButton *>(u"cmdEnd"_qs)->click();
    EXPECT_FALSE(window->isVisible());
    // Closing hides the help page along with its window, so showing the window again must bring
    // back both.
    EXPECT_TRUE(window->page()->isHidden());
    help->click();
    EXPECT_EQ(form->teamSelectPage()->help(), window) << "made once, then shown again";
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->page()->isVisible()) << "its page comes back";
    window->hide();
}

// Pictures of the page in both languages for looking at (DOVRIN_SHOTS=folder).
TEST_F(Page, Screenshots)
{
    const QString folder = test::shotsFolder();
    // Skipped unless a folder is given, as the pictures are for the eye and nothing here is
    // compared.
    if (folder.isEmpty())
        GTEST_SKIP() << "DOVRIN_SHOTS not set";
    addSmallCatalogue();
    build().team(1, u"Alfa"_qs, u"ALF"_qs).team(2, u"Bravo"_qs, u"BRA"_qs);
    // Numbers 3 and 6 are girls. Times from 61.37 up show the form with minutes, and the jumps get
    // longer with i, so 7 - i gives the longest one the best place.
    for (int i = 1; i <= 6; ++i) {
        build().athlete(1 + i % 2, i, u"Naam"_qs + QString::number(i), u"Van"_qs + QString::number(i),
                        i % 3 ? u"S"_qs : u"M"_qs, 13);
        build().entry((1 + i % 2) * 1000 + i, event(13, i % 3 == 0), 0, 60 + i * 1.37, i);
        build().entry((1 + i % 2) * 1000 + i, event(13, i % 3 == 0, true), 0, 4 + i / 10.0, 7 - i);
    }
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = open(l);
        form->resize(1100, 760);
        form->show();
        const QString tag = l == Language::English ? u"en"_qs : u"af"_qs;
        auto *tabs = find<QTabWidget>(form.get(), u"tabNuts"_qs);
        tabs->setCurrentIndex(2);
        // Opens the team size and combination frames, so the picture has the page at its fullest.
        chk(form.get(), 4)->click();
        chk(form.get(), 0)->click();
        QCoreApplication::sendPostedEvents(); // lay the opened frames out before the picture
        form->grab().save(folder + u"/select-criteria-"_qs + tag + u".png"_qs);
        find<QLineEdit>(form.get(), u"txtNewName"_qs)->setText(u"Distrik"_qs);
        find<QLineEdit>(form.get(), u"txtNewAbr"_qs)->setText(u"DIST"_qs);
        button(form.get(), "cmdSelect")->click();
        form->grab().save(folder + u"/select-team-"_qs + tag + u".png"_qs);
        {
            // The second language finds the workbook of the first in the import folder, and the
            // yes lets the export replace it.
            test::MessageAnswers answers({QMessageBox::Yes});
            answers.seen = [&](QMessageBox *box) {
                box->grab().save(folder + u"/select-export-"_qs + tag + u".png"_qs);
            };
            button(form.get(), "cmdExport")->click();
        }
        QFile::copy(QDir(form->data().importFolder()).filePath(u"DIST.xlsx"_qs),
                    folder + u"/select-export-"_qs + tag + u".xlsx"_qs);
        find<QTabWidget>(form.get(), u"tabKies"_qs)->setCurrentIndex(2);
        grid(form.get(), "flxItms")->setCurrentCell(0, 0);
        form->grab().save(folder + u"/select-modify-"_qs + tag + u".png"_qs);
        auto *page = form->teamSelectPage();
        page->onPrintTeamList();
        page->preview()->resize(900, 700);
        page->preview()->grab().save(folder + u"/select-list-"_qs + tag + u".png"_qs);
        docs::writePdf(*page->preview()->document(), folder + u"/select-list-"_qs + tag + u".pdf"_qs);
        page->onPrintTeamNotices();
        docs::writePdf(*page->preview()->document(), folder + u"/select-notices-"_qs + tag + u".pdf"_qs);
        page->preview()->hide();
        // The English form hides its help button, so there is just one help picture.
        if (l == Language::Afrikaans) {
            page->toggleHelp();
            page->help()->grab().save(folder + u"/select-help-af.png"_qs);
            page->help()->hide();
        }
    }
}

} // namespace
