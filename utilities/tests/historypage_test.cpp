/*
 * Drives the whole utilities form through its widgets, found by object name, and checks the
 * history, import, report and officials pages. A test stores rows with SQL, opens the form so that
 * it reads them, then types into grids and presses buttons. The outcome is checked in three
 * places: the grids and labels, the status line or messages, and a dump of the stored tables.
 * Message boxes are answered in advance by a MessageAnswers object, which also records their
 * texts, so a test can count the questions asked. Rows stored after the form was opened are listed
 * only once it is activated again.
 */
#include "utilities/tests/formfixture.h"

#include "common/docs/logo.h"
#include "common/docs/printcontrol.h"
#include "common/docs/render.h"
#include "common/docs/units.h"
#include "common/testing/messageanswers.h"
#include "common/testing/shots.h"
#include "common/testing/widgetapp.h"
#include "common/ui/columnfit.h"
#include "common/ui/preview/previewform.h"
#include "utilities/ui/utilitiesform.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

using namespace dovrin;
using namespace dovrin::utilities;
using namespace dovrin::utilities::testing;

namespace {

// Each test starts with its own register and officials files in the fixture's folder. The rows a
// form is to show must be inserted before open(), or be followed by activate().
class Pages : public UtilitiesFormTest {
protected:
    // The small catalogue gives the items their names, such as "100m o13" for item 230. It and
    // both files have to be there before a form is opened.
    void SetUp() override
    {
        addSmallCatalogue();
        m_history = m_folder.open(u"Kvd02.mdb"_qs);
        m_officials = m_folder.open(u"Kvd01.mdb"_qs);
    }
    QStringList athletes() const
    {
        return test::dumpTable(m_folder.file(u"Kvd02.mdb"_qs), u"AtlD65"_qs,
                               {u"Verw"_qs, u"Van"_qs, u"Naam"_qs, u"GDatum"_qs});
    }
    // Place, meeting and points are left out of the dump. Rows come in stored order, and saving an
    // athlete puts that athlete's results after the others, so tests that don't care about this
    // sort the list first.
    QStringList results() const
    {
        return test::dumpTable(m_folder.file(u"Kvd02.mdb"_qs), u"AtlD66"_qs,
                               {u"aVerw"_qs, u"ItVerw"_qs, u"Datum"_qs, u"Pres"_qs, u"Span"_qs});
    }
    // Dates are stored as day/month/year: Botha's '03/04/2011' is 3 April, which the form shows as
    // 2011/04/03. Each athlete has one result with its own item, performance and team, so a result
    // that lands under the wrong athlete can be told apart.
    void twoAthletes()
    {
        m_history->exec(
            u"INSERT INTO AtlD65 (Verw, Van, Naam, GDatum) VALUES (1, 'Botha', 'Jan', '03/04/2011'), (2, 'Cloete', 'Sue', '05/06/2010')"_qs);
        m_history->exec(
            u"INSERT INTO AtlD66 (aVerw, ItVerw, Datum, Plek, Pres, Baan, Span, Tabel) VALUES "
            "(1, 230, '14/03/2023', 1, 12.5, 'Skole', 'A', 0), (2, 245, '14/03/2023', 2, 5.25, 'Skole', 'B', 0)"_qs);
    }
    /// The form opened and shown at 1000 x 600.
    std::unique_ptr<UtilitiesForm> openShown()
    {
        auto form = open();
        form->resize(1000, 600);
        form->show();
        return form;
    }
    /// Both athletes, Botha with a result of 2022 besides, both marked and their report shown ("Vertoon").
    std::unique_ptr<UtilitiesForm> reportOfBothAthletes()
    {
        // The rows go in before the form opens. Column 3 of the athlete list holds the mark, and
        // the report takes the marked athletes only, so both are marked before the button is
        // pressed. The report then has three lines, two of Botha and one of Cloete, and its grid
        // four rows with the heading.
        twoAthletes();
        m_history->exec(
            u"INSERT INTO AtlD66 (aVerw, ItVerw, Datum, Plek, Pres, Baan, Span, Tabel) VALUES (1, 231, '01/02/2022', 3, 4.5, 'Vroeg', 'A', 0)"_qs);
        auto form = openShown();
        ui::Grid *list = grid(form.get(), "flxAtleet");
        list->setTextMatrix(1, 3, u"x"_qs);
        list->setTextMatrix(2, 3, u"x"_qs);
        button(form.get(), "cmdVertoon")->click();
        return form;
    }
    /// With DOVRIN_SHOTS set, a picture of the form to look at.
    static void shot(QWidget *form, const QString &name)
    {
        // Without a folder for pictures this does nothing, so the tests give the same result with
        // or without it.
        if (const QString folder = test::shotsFolder(); !folder.isEmpty()) {
            QDir().mkpath(folder);
            test::shoot(form, name + u".png"_qs);
        }
    }
    // The test's own connections stay open beside the form. Through them a test can store a row
    // behind the form's back, as another program would.
    std::unique_ptr<db::Database> m_history;
    std::unique_ptr<db::Database> m_officials;
};

} // namespace

TEST_F(Pages, HistoryListsAndSavesTheAthleteInView)
{
    twoAthletes();
    auto form = openShown();
    ui::Grid *list = grid(form.get(), "flxAtleet");
    ui::Grid *items = grid(form.get(), "flxItems");
    // rows() counts the heading row, so two athletes make 3, and data rows are numbered from 1.
    ASSERT_EQ(list->rows(), 3);
    const QLabel *current = form->findChild<QLabel *>(u"lblHuidig"_qs);
    EXPECT_EQ(current->text(), u"Botha, Jan (2011/04/03)"_qs);
    EXPECT_TRUE(current->font().bold()) << "the athlete in view stands out above the results";
    ASSERT_EQ(items->rows(), 2);
    EXPECT_EQ(items->textMatrix(1, 0), u"100m o13 (S-13)"_qs);
    EXPECT_EQ(items->textMatrix(1, 1), u"12.50"_qs);
    EXPECT_EQ(items->textMatrix(1, 3), u"2023/03/14"_qs);
    form->findChild<QTabWidget *>(u"tabNuts"_qs)->setCurrentWidget(form->historyPage());
    shot(form.get(), u"history-af"_qs);

    // An edit of Botha's result, then the keyboard moves to Cloete: the question saves Botha's.
    items->setTextMatrix(1, 1, u"1:05.23"_qs);
    list->setFocus();
    // Botha's row is made current first, which is the athlete already in view, so nothing is asked
    // yet. The Down key then leaves him with an unsaved result, and that brings up the one
    // question.
    list->setCurrentDataRow(1, 0);
    {
        test::MessageAnswers answers({QMessageBox::Save});
        QTest::keyClick(list, Qt::Key_Down);
        EXPECT_EQ(answers.texts.size(), 1);
    }
    EXPECT_EQ(form->historyPage()->shownAthlete(), 2);
    // "1:05.23" is stored as 60 + 5.23 = 65.23. Botha's results were replaced and not changed in
    // place, so his row now stands after Cloete's.
    EXPECT_EQ(results(), (QStringList{u"2|245|14/03/2023|5.25|B"_qs, u"1|230|14/03/2023|65.23|A"_qs}));

    // A mark ticked on another row leaves the results in view with their athlete.
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(list->textMatrix(2, 3), u"x"_qs);
    // Cloete is in view with nothing changed. Saving her must leave both athletes as they were and
    // must not double her result.
    button(form.get(), "cmdStoor")->click();
    EXPECT_EQ(athletes(), (QStringList{u"1|Botha|Jan|03/04/2011"_qs, u"2|Cloete|Sue|05/06/2010"_qs}));
    EXPECT_EQ(results().size(), 2);

    // Ctrl+S where the result is typed saves it as the button does.
    QApplication::setActiveWindow(form.get());
    items->setTextMatrix(1, 1, u"5.40"_qs);
    items->setFocus();
    QTest::keyClick(items, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(form->historyPage()->unsaved().isDirty());
    QStringList stored = results();
    stored.sort();
    EXPECT_EQ(stored, (QStringList{u"1|230|14/03/2023|65.23|A"_qs, u"2|245|14/03/2023|5.4|B"_qs}));
}

// A new athlete takes the birth date of the last one in the list once it holds two or more; below
// that it starts at 01/01/2000.
TEST_F(Pages, NewAthleteTakesTheLastBirthDateOnlyFromTwoAthletesOn)
{
    // The number of athletes stored beforehand and the birth date the new one should get. A null
    // date means that it is copied from the last row of the list.
    const struct {
        int athletes;
        const char16_t *born;
    } cases[] = {{0, u"01/01/2000"}, {1, u"01/01/2000"}, {2, nullptr}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.athletes);
        // The same file serves all three rounds, so the athletes of the round before are removed
        // first. The form is made anew in each round and reads just that round's rows.
        m_history->exec(u"DELETE FROM AtlD65"_qs);
        for (int i = 1; i <= c.athletes; ++i)
            m_history->exec(u"INSERT INTO AtlD65 (Verw, Van, Naam, GDatum) VALUES (?, ?, 'Jan', ?)"_qs,
                            {i, u"Van"_qs + QString::number(i), i == 1 ? u"03/04/2011"_qs : u"05/06/2010"_qs});
        auto form = open();
        ui::Grid *list = grid(form.get(), "flxAtleet");
        button(form.get(), "cmdNuut")->click();
        ASSERT_EQ(list->rows(), c.athletes + 2);
        // The new athlete stands in row athletes + 1, under the heading and the old rows. With two
        // athletes the expected date is read from row 2, as the grid shows it. The two have
        // different birth dates, so a copy from the first one would be noticed.
        const QString expected = c.born ? QString::fromUtf16(c.born) : list->textMatrix(c.athletes, 2);
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(list->textMatrix(c.athletes + 1, 2), expected);
        if (c.athletes == 2) {
            EXPECT_NE(expected, list->textMatrix(1, 2)) << "the last athlete's, not the first's";
        }
    }
}

TEST_F(Pages, NewAthleteAddEventAndSave)
{
    twoAthletes();
    // Zulu has number 9 and no birth date, and is the last in the list. The row stored after the
    // form has opened has number 12, which the list doesn't know, so the new reference must look
    // at the file too: 12 + 1 = 13.
    m_history->exec(u"INSERT INTO AtlD65 (Verw, Van, Naam) VALUES (9, 'Zulu', 'Zed')"_qs);
    // The meeting's name and date are set before the form opens. An event added later takes its
    // date from there: 15/03/2024 shows as 2024/03/15.
    build().settings(u"Opm"_qs, u"Skole"_qs).settings(u"Datum"_qs, u"15/03/2024"_qs);
    auto form = open(Language::English);
    ui::Grid *list = grid(form.get(), "flxAtleet");
    ui::Grid *items = grid(form.get(), "flxItems");
    m_history->exec(u"INSERT INTO AtlD65 (Verw, Van, Naam) VALUES (12, 'Later', 'By another')"_qs);
    button(form.get(), "cmdNuut")->click();
    ASSERT_EQ(list->rows(), 5);
    EXPECT_EQ(list->textMatrix(4, 4), u"13"_qs); // past the file's 12 as well as the list's 9
    EXPECT_EQ(list->textMatrix(4, 2), list->textMatrix(3, 2));
    // An added event goes to the athlete in view, so the new row is made current before anything
    // is typed or added.
    list->setCurrentDataRow(4);
    list->setTextMatrix(4, 0, u" Du Toit "_qs);
    list->setTextMatrix(4, 1, u"Anna"_qs);
    list->setTextMatrix(4, 2, u"07/08/2012"_qs);
    button(form.get(), "cmdVoegBy")->click();
    ASSERT_EQ(items->rows(), 2);
    EXPECT_EQ(items->textMatrix(1, 2), u"1"_qs);
    EXPECT_EQ(items->textMatrix(1, 3), u"2024/03/15"_qs);
    auto *gender = form->findChild<QComboBox *>(u"cmbGeslag"_qs);
    auto *age = form->findChild<QComboBox *>(u"cmbOud"_qs);
    auto *item = form->findChild<QComboBox *>(u"cmbItem"_qs);
    gender->setCurrentIndex(1);
    // The age list starts at 6, so age 14 is at index 8. Gender and age together narrow the items
    // to the two for girls of 14.
    age->setCurrentIndex(14 - 6);
    ASSERT_EQ(item->count(), 2);
    EXPECT_EQ(item->itemText(0), u"100m o14 (G-14)"_qs);
    // A QComboBox emits activated only when a user picks an entry, not on setCurrentIndex, so the
    // signal is sent by hand. Index 1 is item 246, which the saved row shows.
    emit item->activated(1);
    items->setTextMatrix(1, 1, u"5,1"_qs);
    form->resize(1000, 600);
    form->findChild<QTabWidget *>(u"tabNuts"_qs)->setCurrentWidget(form->historyPage());
    shot(form.get(), u"history-en"_qs);
    // The next row copies place, date and meeting and presets the lists from " (G-14)".
    button(form.get(), "cmdVoegBy")->click();
    EXPECT_EQ(gender->currentIndex(), 1);
    EXPECT_EQ(age->currentIndex(), 14 - 6);
    // The copied row was added only to check its presets. It is taken off again, so one result is
    // left to save.
    button(form.get(), "cmdVerwyder")->click();
    ASSERT_TRUE(form->historyPage()->unsaved().isDirty());
    button(form.get(), "cmdStoor")->click();
    // The spaces typed around " Du Toit " are gone in the file, and "5,1" is stored as 5.1. The
    // team is empty because the result was typed and not imported.
    EXPECT_EQ(athletes().last(), u"13|Du Toit|Anna|07/08/2012"_qs);
    EXPECT_EQ(results().last(), u"13|246|15/03/2024|5.1|"_qs);
    // The list shows the names as they were stored, and nothing is left to save.
    EXPECT_EQ(list->textMatrix(4, 0), u"Du Toit"_qs);
    EXPECT_FALSE(form->historyPage()->unsaved().isDirty());
}

TEST_F(Pages, DeleteJoinAndMarkAll)
{
    twoAthletes();
    m_history->exec(u"INSERT INTO AtlD65 (Verw, Van, Naam) VALUES (3, 'Dippenaar', 'Kim')"_qs);
    auto form = open();
    ui::Grid *list = grid(form.get(), "flxAtleet");
    button(form.get(), "cmdVoegSaam")->click(); // nothing marked: nothing happens
    EXPECT_EQ(athletes().size(), 3);
    // Marks all three athletes, yet the join uses only the first two marked: the first keeps its
    // row and takes the results of the second. The mark of the third, Dippenaar, stays and moves
    // up to row 2 with the row.
    button(form.get(), "cmdMerk1")->click();
    button(form.get(), "cmdVoegSaam")->click(); // the first two: Cloete joins Botha
    EXPECT_EQ(athletes(), (QStringList{u"1|Botha|Jan|03/04/2011"_qs, u"3|Dippenaar|Kim|<null>"_qs}));
    EXPECT_EQ(results().last().left(2), u"1|"_qs);
    EXPECT_EQ(grid(form.get(), "flxItems")->rows(), 3); // Botha in view shows both results
    EXPECT_EQ(list->textMatrix(2, 3), u"x"_qs);
    // With every athlete marked, the same button takes the marks away.
    button(form.get(), "cmdMerk1")->click();
    EXPECT_EQ(list->textMatrix(1, 3), QString());
    // Botha now owns both results, his own and the one that came from Cloete, so deleting him
    // empties the results table.
    list->setCurrentDataRow(1);
    button(form.get(), "cmdSkraap")->click();
    EXPECT_EQ(athletes(), QStringList{u"3|Dippenaar|Kim|<null>"_qs});
    EXPECT_TRUE(results().isEmpty());
    // The deleted athlete's results are gone from view, so a save cannot bring it back.
    button(form.get(), "cmdStoor")->click();
    EXPECT_EQ(athletes().size(), 1);
    // The one athlete left is marked like many, and the status line says so.
    button(form.get(), "cmdMerk1")->click();
    EXPECT_EQ(list->textMatrix(1, 3), u"x"_qs);
    EXPECT_EQ(form->statusText(), u"Al 1 atlete is gemerk."_qs);
}

// Joined, the keeper's results stand in view with the duplicate's, whichever of the two was in view.
TEST_F(Pages, AJoinShowsTheKeepersResultsWhicheverOfTheTwoWasInView)
{
    for (int inView : {1, 2}) {
        SCOPED_TRACE(inView);
        // Both rounds use one file, and the join of the first round changed it. The tables are
        // emptied and filled again before the second form is opened.
        m_history->exec(u"DELETE FROM AtlD65"_qs);
        m_history->exec(u"DELETE FROM AtlD66"_qs);
        twoAthletes();
        m_history->exec(u"INSERT INTO AtlD65 (Verw, Van, Naam) VALUES (3, 'Dippenaar', 'Kim')"_qs);
        auto form = open();
        ui::Grid *list = grid(form.get(), "flxAtleet");
        list->setCurrentDataRow(inView);
        ASSERT_EQ(form->historyPage()->shownAthlete(), inView);
        // The keeper is the first marked row of the list, Botha, even in the round where Cloete is
        // the one in view.
        list->setTextMatrix(1, 3, u"x"_qs);
        list->setTextMatrix(2, 3, u"x"_qs);
        button(form.get(), "cmdVoegSaam")->click();
        EXPECT_EQ(form->historyPage()->shownAthlete(), 1);
        EXPECT_EQ(form->findChild<QLabel *>(u"lblHuidig"_qs)->text(), u"Botha, Jan (2011/04/03)"_qs);
        ui::Grid *items = grid(form.get(), "flxItems");
        ASSERT_EQ(items->rows(), 3);
        QStringList shown{items->textMatrix(1, 1), items->textMatrix(2, 1)};
        // Sorted as text, "12.50" comes before "5.25" because "1" comes before "5". The check is
        // about which results are shown and not about their order.
        shown.sort();
        EXPECT_EQ(shown, (QStringList{u"12.50"_qs, u"5.25"_qs}));
        // A result added goes to the athlete in view, whichever row the join left current.
        button(form.get(), "cmdVoegBy")->click();
        // The new result is number 3: one of Botha's, one taken over from Cloete, and the one just
        // added.
        EXPECT_EQ(form->statusText(),
                  u"Nuwe uitslag 3 vir Botha, Jan: kies die item en tik die prestasie; Stoor hou dit."_qs);
    }
}

TEST_F(Pages, ImportRegistersMarkedAthletesAndLinksToTheMarkedOne)
{
    build().settings(u"Opm"_qs, u"Winterskole"_qs).settings(u"Datum"_qs, u"15/03/2024"_qs);
    build().team(1, u"Alfa"_qs, u"ALF"_qs).team(2, u"Bravo"_qs, u"BRV"_qs);
    build().athlete(1, 1, u"Jan"_qs, u"Botha"_qs, u"S"_qs, 13);
    build().athlete(1, 2, u"Piet"_qs, u"Smit"_qs, u"S"_qs, 12);
    build().athlete(2, 1, u"Sue"_qs, u"Cloete"_qs, u"M"_qs, 14);
    // An entry gives the athlete's number, the event, the level, the performance and the place;
    // 1001 is athlete 1 of team 1. Botha has a final (level 0) and a heat (level 4) of the same
    // event, Cloete one final, and Smit nothing.
    build()
        .entry(1001, event(13, false), 0, 12.5, 1)
        .entry(1001, event(13, false), 4, 12.9, 1)
        .entry(2001, event(14, true), 0, 13.1, 2);
    m_history->exec(u"INSERT INTO AtlD65 (Verw, Van, Naam) VALUES (5, 'Cloete', 'Sue')"_qs);
    auto form = openShown();
    ui::Grid *teams = grid(form.get(), "flxSpan");
    ui::Grid *meet = grid(form.get(), "flxBAtleet");
    ui::Grid *meetItems = grid(form.get(), "flxBItems");
    ASSERT_EQ(teams->rows(), 3);
    ASSERT_EQ(meet->rows(), 3);
    EXPECT_EQ(meet->textMatrix(1, 3), u"S-13"_qs);
    ASSERT_EQ(meetItems->rows(), 3);
    EXPECT_EQ(meetItems->textMatrix(1, 1), u"12.50 (F1)"_qs);
    EXPECT_EQ(meetItems->textMatrix(2, 2), QString()); // the heat is shown, not taken

    // Marks only athletes with a place in a final. Botha has one and Smit has no result at all, so
    // 1 of the 2 is marked.
    button(form.get(), "cmdMerk")->click();
    EXPECT_EQ(meet->textMatrix(1, 2), u"x"_qs);
    EXPECT_EQ(meet->textMatrix(2, 2), QString());
    EXPECT_EQ(form->statusText(), u"1 van die 2 atlete met 'n plek in 'n finaal is gemerk."_qs);
    button(form.get(), "cmdRegistreer")->click();
    // The register already has number 5, so Botha becomes 6. His age of 13 in a meeting of 2024
    // gives the birth date 01/01/2011, and of his two results only the final is stored.
    EXPECT_EQ(athletes().last(), u"6|Botha|Jan|01/01/2011"_qs);
    EXPECT_EQ(results(), QStringList{u"6|"_qs + QString::number(event(13, false)) + u"|15/03/2024|12.5|ALF"_qs});
    // The registered athlete is added at the foot of the list and not sorted in by surname, so
    // Cloete is still in row 1 for the search below.
    EXPECT_EQ(grid(form.get(), "flxAtleet")->textMatrix(2, 0), u"Botha"_qs);

    // Search Cloete from the register: team Bravo is flooded and her row marked.
    ui::Grid *list = grid(form.get(), "flxAtleet");
    list->setCurrentDataRow(1);
    ASSERT_EQ(list->textMatrix(1, 0), u"Cloete"_qs);
    auto *importTab = form->findChild<QTabWidget *>(u"tabGesk"_qs);
    form->findChild<QTabWidget *>(u"tabNuts"_qs)->setCurrentWidget(form->historyPage());
    importTab->setCurrentIndex(1);
    auto *teamLabel = form->findChild<QLabel *>(u"lblHSpan"_qs);
    ASSERT_EQ(teamLabel->text(), u"Alfa"_qs);
    // The search takes the surname and name of the history athlete in view and looks through all
    // teams. It moves the import lists from Alfa to Bravo, colours the team's row and marks her
    // there, which is also the mark the link needs.
    button(form.get(), "cmdSoek")->click();
    EXPECT_NE(teams->cellBackground(2, 0), teams->cellBackground(1, 0));
    EXPECT_EQ(teamLabel->text(), u"Bravo"_qs) << "the team she was found in is named";
    EXPECT_EQ(form->statusText(), u"Cloete, Sue is in die span Bravo gevind en gemerk."_qs);
    EXPECT_EQ(meet->textMatrix(1, 2), u"x"_qs);
    shot(form.get(), u"history-import-af"_qs);
    {
        test::MessageAnswers answers;
        button(form.get(), "cmdKoppel")->click(); // no history athlete marked
        // The link needs a mark on both sides. The search has marked Cloete in the meeting, but no
        // athlete of the register is marked, so a message comes and nothing is stored.
        EXPECT_EQ(answers.texts.size(), 1);
    }
    EXPECT_EQ(results().size(), 1);
    list->setTextMatrix(1, 3, u"x"_qs);
    button(form.get(), "cmdKoppel")->click();
    // The link adds her final to the existing number 5 and makes no new athlete. The team is
    // stored by its abbreviation.
    EXPECT_EQ(results().last(), u"5|"_qs + QString::number(event(14, true)) + u"|15/03/2024|13.1|BRV"_qs);
}

TEST_F(Pages, OfficialsSaveReloadTemplateAndPrint)
{
    // On page 0 the name, Jan, stands in the Posisie column; on page 2 the name, Piet, stands in
    // the Naam column.
    m_officials->exec(
        u"INSERT INTO AtlD80 (Pos, Posisie, Naam, TB) VALUES ('Voorsitter', 'Jan', '', 0), ('Tydhouer', 'Hoof', 'Piet', 2)"_qs);
    auto form = open();
    form->resize(900, 600);
    form->show();
    OfficialsPage *page = form->officialsPage();
    form->findChild<QTabWidget *>(u"tabNuts"_qs)->setCurrentWidget(page);
    EXPECT_EQ(page->grid(0)->rows(), 2);
    EXPECT_EQ(page->grid(2)->textMatrix(1, 2), u"Piet"_qs);
    // The page's buttons stand side by side, each where it can be read and pressed.
    QList<QPushButton *> buttons;
    for (const char *name : {"cmdBDruk", "cmdBSkoon", "cmdBHerlees", "cmdBNuut", "cmdBSkraap", "cmdBStoor"})
        buttons << button(form.get(), name);
    // Compares each pair of the six buttons once. geometry() is relative to a widget's parent, so
    // the comparison holds only while the buttons share one parent.
    for (int i = 0; i < buttons.size(); ++i)
        for (int j = i + 1; j < buttons.size(); ++j)
            EXPECT_FALSE(buttons[i]->geometry().intersects(buttons[j]->geometry()))
                << buttons[i]->objectName().toStdString() << " and " << buttons[j]->objectName().toStdString();
    shot(form.get(), u"officials-af"_qs);
    form->setLanguage(Language::English);
    shot(form.get(), u"officials-en"_qs);

    button(form.get(), "cmdBNuut")->click(); // no current row: nothing
    EXPECT_EQ(page->grid(0)->rows(), 2);
    // A new row goes below the current one, so with row 1 current it becomes row 2.
    page->grid(0)->setCurrentDataRow(1);
    button(form.get(), "cmdBNuut")->click();
    ASSERT_EQ(page->grid(0)->rows(), 3);
    page->grid(0)->setTextMatrix(2, 0, u"Sekretaris"_qs);
    page->grid(0)->setTextMatrix(2, 1, u"Sannie"_qs);
    // A text longer than a cell holds is cut where it is typed, as the file keeps it.
    const QString fifty = u"Mev. "_qs + QString(45, u'a');
    page->grid(0)->setTextMatrix(2, 2, fifty + u"b"_qs);
    EXPECT_EQ(page->grid(0)->textMatrix(2, 2), fifty);
    page->grid(0)->setTextMatrix(1, 2, fifty);
    EXPECT_EQ(page->grid(0)->textMatrix(1, 2), fifty);
    EXPECT_TRUE(page->unsaved().isDirty());
    // Printing shows the stored list and leaves the edits in the grids.
    button(form.get(), "cmdBDruk")->click();
    ui::PreviewForm *preview = form->preview();
    ASSERT_TRUE(preview->isVisible());
    EXPECT_TRUE(preview->document()->pageText(0).contains(u"Voorsitter | Jan"_qs));
    EXPECT_FALSE(preview->document()->pageText(0).contains(u"Sannie"_qs));
    {
        // The suite's logo heads the list, as drawn on any sheet.
        docs::PrintControl alone;
        // Draws the logo alone on a sheet to get the image as the print code stores it. QImage
        // compares by content, so the same picture must turn up among the pictures of the printed
        // list's first page.
        alone.startDocument();
        alone.drawPicture(docs::suiteLogo(form->language()),
                          QRectF(docs::cm(12.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0)));
        alone.endDocument();
        const auto pictures = [](const docs::Document &doc) {
            QList<QImage> out;
            for (const docs::PageItem &item : doc.pages.at(0).items)
                if (const auto *picture = std::get_if<docs::PictureItem>(&item))
                    out << picture->image;
            return out;
        };
        // There has to be exactly one picture, since the next line takes the first one.
        ASSERT_EQ(pictures(*alone.document()).size(), 1);
        EXPECT_TRUE(pictures(*preview->document()).contains(pictures(*alone.document())[0]));
    }
    if (const QString path = test::shotPath(u"officials.pdf"_qs); !path.isEmpty())
        docs::writePdf(*preview->document(), path);
    preview->hide();
    EXPECT_EQ(page->grid(0)->textMatrix(2, 1), u"Sannie"_qs);
    // The printed list is also written as a document named in the form's language. It may land in
    // the program folder or in the data folder, and either will do.
    EXPECT_TRUE(QFile::exists(m_folder.path() + u"Officials.doc"_qs)
                || QFile::exists(form->data().dataFolder() + u"Officials.doc"_qs));

    QApplication::setActiveWindow(form.get());
    page->grid(0)->setFocus();
    QTest::keyClick(page->grid(0), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(page->unsaved().isDirty());
    // Rows are saved page by page, so the inserted Sekretaris on page 0 comes before Tydhouer on
    // page 2, though it was added last.
    EXPECT_EQ(test::dumpTable(m_folder.file(u"Kvd01.mdb"_qs), u"AtlD80"_qs, {u"Pos"_qs, u"Posisie"_qs, u"TB"_qs}),
              (QStringList{u"Voorsitter|Jan|0"_qs, u"Sekretaris|Sannie|0"_qs, u"Tydhouer|Hoof|2"_qs}));
    EXPECT_EQ(test::dumpTable(m_folder.file(u"Kvd01.mdb"_qs), u"AtlD80"_qs, {u"Naam"_qs}),
              (QStringList{fifty, fifty, u"Piet"_qs}));

    // The grids have just been saved, so the template replaces them without a question. Page 1 of
    // the template has four posts, which makes five rows with the heading.
    button(form.get(), "cmdBSkoon")->click();
    EXPECT_EQ(page->grid(1)->rows(), 5);
    page->grid(1)->setCurrentDataRow(1);
    // The delete button works on the page whose tab is shown, so the tab is changed to the grid
    // that has the current row.
    page->pages()->setCurrentIndex(1);
    button(form.get(), "cmdBSkraap")->click();
    EXPECT_EQ(page->grid(1)->rows(), 4);
    {
        // Einde with the template not stored asks first; Cancel keeps the program and the grids.
        test::MessageAnswers answers({QMessageBox::Cancel});
        button(form.get(), "cmdExit")->click();
        EXPECT_EQ(answers.texts.size(), 1);
    }
    EXPECT_EQ(page->grid(1)->rows(), 4);
    // Reading again drops the template and shows what was last saved: two officials on page 0 and
    // none on page 1.
    button(form.get(), "cmdBHerlees")->click();
    EXPECT_EQ(page->grid(0)->rows(), 3);
    EXPECT_EQ(page->grid(1)->rows(), 1);
    EXPECT_FALSE(page->unsaved().isDirty());
}

// Leaving with an official and a history result typed: Save stores both pages before the form ends.
TEST_F(Pages, LeavingSavesWhatWasTypedOnEitherPage)
{
    twoAthletes();
    m_officials->exec(u"INSERT INTO AtlD80 (Pos, Posisie, Naam, TB) VALUES ('Voorsitter', 'Jan', 'Gala', 0)"_qs);
    auto form = openShown();
    OfficialsPage *page = form->officialsPage();
    ASSERT_EQ(page->grid(0)->textMatrix(1, 2), u"Gala"_qs);
    // One change on each page, kept in two different files: the official in Kvd01.mdb and the
    // result in Kvd02.mdb. One answer of Save has to store both.
    page->grid(0)->setTextMatrix(1, 2, u"Sannie"_qs);
    grid(form.get(), "flxItems")->setTextMatrix(1, 1, u"12.40"_qs);
    ASSERT_TRUE(page->unsaved().isDirty());
    ASSERT_TRUE(form->historyPage()->unsaved().isDirty());
    {
        test::MessageAnswers save({QMessageBox::Save});
        EXPECT_TRUE(form->mayLeave());
        EXPECT_EQ(save.texts.size(), 1) << "one question for both pages";
    }
    EXPECT_EQ(test::dumpTable(m_folder.file(u"Kvd01.mdb"_qs), u"AtlD80"_qs, {u"Naam"_qs}), QStringList{u"Sannie"_qs});
    QStringList stored = results();
    stored.sort();
    EXPECT_EQ(stored, (QStringList{u"1|230|14/03/2023|12.4|A"_qs, u"2|245|14/03/2023|5.25|B"_qs}));
}

TEST_F(Pages, OfficialsClearAsksAboutTypedNamesAndEveryButtonSaysWhatItDid)
{
    m_officials->exec(u"INSERT INTO AtlD80 (Pos, Posisie, Naam, TB) VALUES ('Voorsitter', 'Jan', 'Gala', 0)"_qs);
    // Reads the Posisie column, because that is where page 0 keeps the name which the test
    // changes.
    const auto stored = [this] {
        return test::dumpTable(m_folder.file(u"Kvd01.mdb"_qs), u"AtlD80"_qs, {u"Pos"_qs, u"Posisie"_qs, u"TB"_qs});
    };
    // The number of template rows is read from the file, so the expected count follows the
    // template. More than one is required to tell it from the single stored official.
    const int templateRows = test::dumpTable(m_folder.file(u"Kvd01.mdb"_qs), u"AtlD81"_qs, {u"Pos"_qs}).size();
    ASSERT_GT(templateRows, 1);
    auto form = openShown();
    OfficialsPage *page = form->officialsPage();
    form->findChild<QTabWidget *>(u"tabNuts"_qs)->setCurrentWidget(page);
    auto *status = form->findChild<QLabel *>(u"lblBStatus"_qs);
    ASSERT_NE(status, nullptr);
    ui::Grid *management = page->grid(0);

    // A name typed in, then "Skoon": each answer of the question.
    management->setTextMatrix(1, 1, u"Sannie"_qs);
    {
        test::MessageAnswers answers({QMessageBox::Cancel});
        button(form.get(), "cmdBSkoon")->click();
        EXPECT_EQ(answers.texts.size(), 1);
    }
    EXPECT_EQ(management->textMatrix(1, 1), u"Sannie"_qs);
    EXPECT_TRUE(status->text().contains(u"gekanselleer"_qs)) << status->text().toStdString();
    {
        // Discard gives up the typed name and shows the template. The file keeps Jan, since
        // showing the template stores nothing.
        test::MessageAnswers answers({QMessageBox::Discard});
        button(form.get(), "cmdBSkoon")->click();
        EXPECT_EQ(answers.texts.size(), 1);
    }
    EXPECT_EQ(stored(), QStringList{u"Voorsitter|Jan|0"_qs});
    // Adds up the four pages without their heading rows, to compare with the rows of the template
    // table.
    int shown = 0;
    for (int k = 0; k < 4; ++k)
        shown += page->grid(k)->rows() - 1;
    EXPECT_EQ(shown, templateRows);
    EXPECT_TRUE(status->text().contains(QString::number(templateRows) + u" rye"_qs)) << status->text().toStdString();
    // The blank template's empty names keep columns one can type in, fitted as the program fits them.
    ui::ColumnFit::of(management)->refit();
    QApplication::processEvents();
    EXPECT_GE(management->columnWidth(1), 80);
    EXPECT_GE(management->columnWidth(2), 80);

    // Brings the stored list back with Jan in it, so that the next answer starts from the same
    // state as the two before.
    button(form.get(), "cmdBHerlees")->click();
    management->setTextMatrix(1, 1, u"Sannie"_qs);
    {
        test::MessageAnswers answers({QMessageBox::Save});
        button(form.get(), "cmdBSkoon")->click();
        EXPECT_EQ(answers.texts.size(), 1);
    }
    // Save stores the typed list before the template takes its place, so the file has Sannie and
    // not the template.
    EXPECT_EQ(stored(), QStringList{u"Voorsitter|Sannie|0"_qs});

    // The other buttons, in English too.
    form->setLanguage(Language::English);
    button(form.get(), "cmdBHerlees")->click();
    EXPECT_TRUE(status->text().startsWith(u"The stored list (1 rows) from "_qs)) << status->text().toStdString();
    // Row -1 means that no row is current. The button then changes nothing and says what to do
    // first, naming the page by its tab.
    management->setCurrentDataRow(-1);
    button(form.get(), "cmdBNuut")->click();
    EXPECT_EQ(status->text(), u"Choose a row on \"Management\" first: nothing was changed."_qs);
    management->setCurrentDataRow(1);
    button(form.get(), "cmdBNuut")->click();
    EXPECT_EQ(status->text(), u"An empty row was inserted below row 1 on \"Management\"."_qs);
    management->setCurrentDataRow(2);
    button(form.get(), "cmdBSkraap")->click();
    // The row is named by its number and its first cell, which is empty because the row was just
    // inserted. That leaves one official to save.
    EXPECT_EQ(status->text(), u"Row 2 (\"\") on \"Management\" was deleted; Save keeps the list so."_qs);
    button(form.get(), "cmdBStoor")->click();
    EXPECT_EQ(status->text(),
              u"The list of 1 rows was saved in "_qs + QDir::toNativeSeparators(m_folder.file(u"Kvd01.mdb"_qs))
                  + u"."_qs);
    // A page without rows has nothing to delete.
    ui::Grid *empty = page->grid(1);
    ASSERT_EQ(empty->rows(), 1);
    // The empty page is brought to the front, as the delete button works on the page shown. Only
    // the start and end of the text are checked, so the tab's name in between is left open.
    form->findChild<QTabWidget *>(u"tabBeam"_qs)->setCurrentIndex(1);
    button(form.get(), "cmdBSkraap")->click();
    EXPECT_TRUE(status->text().startsWith(u"The list on \""_qs)) << status->text().toStdString();
    EXPECT_TRUE(status->text().endsWith(u"\" is empty: there is nothing to delete."_qs))
        << status->text().toStdString();
}

TEST_F(Pages, TheReportOfAnEmptyRegisterSaysSo)
{
    auto form = openShown();
    const QString file = QDir::toNativeSeparators(m_folder.file(u"Kvd02.mdb"_qs));
    for (Language l : {Language::Afrikaans, Language::English}) {
        form->setLanguage(l);
        for (const char *press : {"cmdVertoon", "cmdVVertoon"}) {
            SCOPED_TRACE(press);
            // One answer is ready for the one message expected. The text is checked whole, with
            // the path of the register file in it.
            test::MessageAnswers answers({QMessageBox::Ok});
            form->historyPage()->findChild<QPushButton *>(QLatin1String(press))->click();
            ASSERT_EQ(answers.texts.size(), 1);
            EXPECT_EQ(answers.texts[0],
                      (l == Language::Afrikaans
                           ? u"Die geskiedenisregister (%1) het nog geen atlete nie: daar is niks om te vertoon nie."_qs
                           : u"The history register (%1) holds no athletes yet: there is nothing to display."_qs)
                          .arg(file));
            // The preview may not have been made yet, so the pointer is checked first. Either way
            // no preview may be in view.
            EXPECT_FALSE(form->preview() && form->preview()->isVisible());
        }
    }
    // With athletes but none marked the report says that none is marked.
    twoAthletes();
    // The athletes were stored after the form had opened; activating it again makes it read them.
    // The form is still in English from the last round, so the message is too.
    form->activate();
    test::MessageAnswers answers({QMessageBox::Ok});
    form->historyPage()->findChild<QPushButton *>(u"cmdVVertoon"_qs)->click();
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_EQ(answers.texts[0], u"No athlete is marked on the Athletes tab: the report has no lines."_qs);
}

TEST_F(Pages, ReportOfTheMarkedAthletesInThePreview)
{
    auto form = reportOfBothAthletes();
    ui::Grid *list = grid(form.get(), "flxAtleet");
    ui::Grid *lines = grid(form.get(), "flxDruk");
    ASSERT_EQ(lines->rows(), 4);
    // The lines stand by athlete, Botha's two first and then Cloete's. Columns 0 and 2 hold the
    // surname and the event.
    EXPECT_EQ(lines->textMatrix(1, 2), u"100m o13 (S-13)"_qs);
    EXPECT_EQ(lines->textMatrix(2, 2), u"Verspring o13 (S-13)"_qs);
    EXPECT_EQ(lines->textMatrix(3, 0), u"Cloete"_qs);
    EXPECT_EQ(form->findChild<QLineEdit *>(u"txtBegin"_qs)->text(), u"2022/02/01"_qs);
    EXPECT_EQ(list->currentDataRow(), 2);
    form->findChild<QTabWidget *>(u"tabNuts"_qs)->setCurrentWidget(form->historyPage());
    // With repeating turned off, the surname is shown on an athlete's first line only, so it is
    // blank on Botha's second.
    form->findChild<QCheckBox *>(u"chkHerhaal"_qs)->setChecked(false);
    EXPECT_EQ(lines->textMatrix(2, 0), QString());
    shot(form.get(), u"history-report-af"_qs);

    // A choice in the field list survives a language switch, its text translated.
    ui::Grid *fields = grid(form.get(), "flxVeld");
    // Row 9 of the field list is set to not print. After the language checks it is set back to
    // "Ja", so the printed report has the field again.
    fields->setTextMatrix(9, 1, u"Nee"_qs);
    form->setLanguage(Language::English);
    EXPECT_EQ(fields->textMatrix(9, 1), u"No"_qs);
    form->setLanguage(Language::Afrikaans);
    EXPECT_EQ(fields->textMatrix(9, 1), u"Nee"_qs);
    fields->setTextMatrix(9, 1, u"Ja"_qs);
    // Gives each athlete a page of their own, so two athletes make two pages, each with the
    // athlete's name in the heading.
    form->findChild<QCheckBox *>(u"chkBladsye"_qs)->setChecked(true);
    button(form.get(), "cmdVVertoon")->click();
    ui::PreviewForm *preview = form->preview();
    ASSERT_TRUE(preview->isVisible());
    EXPECT_EQ(preview->document()->pageCount(), 2);
    EXPECT_TRUE(preview->document()->pageText(0).contains(u"Atleet geskiedenis vir: Botha, Jan (03/04/2011)"_qs));
    // The page heading names the athlete: the name and birth date columns are left out.
    EXPECT_FALSE(preview->document()->pageText(0).contains(u"G Datum"_qs))
        << preview->document()->pageText(0).toStdString();
    EXPECT_TRUE(preview->document()->pageText(0).contains(u"B Datum"_qs));
    // Showing the report writes no export file, so the document has no path.
    EXPECT_TRUE(preview->document()->exported.path.isEmpty());
    if (const QString path = test::shotPath(u"history-report.pdf"_qs); !path.isEmpty())
        docs::writePdf(*preview->document(), path);
}

// A report with every field set to "Nee" prints nothing and says how to choose one.
TEST_F(Pages, AReportWithNoFieldToPrintSaysHowToChooseOne)
{
    auto form = reportOfBothAthletes();
    ui::Grid *fields = grid(form.get(), "flxVeld");
    // The field list has ten rows and all are set to "Nee". The sort button has to be pressed as
    // well, as the message tells the user.
    for (int r = 1; r <= 10; ++r)
        fields->setTextMatrix(r, 1, u"Nee"_qs);
    button(form.get(), "cmdSort")->click();
    for (Language l : {Language::Afrikaans, Language::English}) {
        form->setLanguage(l);
        test::MessageAnswers answers({QMessageBox::Ok});
        button(form.get(), "cmdVVertoon")->click();
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_EQ(answers.texts[0],
                  l == Language::Afrikaans
                      ? u"Geen veld is gekies om te druk nie: stel \"Gebruik\" op \"Ja\" en druk \"Sorteer Velde\"."_qs
                      : u"No field is chosen to print: set \"Use\" to \"Yes\" and press \"Sort fields\"."_qs);
        EXPECT_FALSE(form->preview() && form->preview()->isVisible());
    }
}

// The dates applied to the report say how many of its lines are left, in both languages.
TEST_F(Pages, TheDatesAppliedSayHowManyReportLinesAreLeft)
{
    auto form = reportOfBothAthletes();
    ui::Grid *lines = grid(form.get(), "flxDruk");
    ASSERT_EQ(lines->rows(), 4);
    form->findChild<QTabWidget *>(u"tabNuts"_qs)->setCurrentWidget(form->historyPage());
    // Turning this off lets the user give the dates and shows the button that applies them.
    form->findChild<QCheckBox *>(u"chkDatums"_qs)->setChecked(false);
    form->findChild<QLineEdit *>(u"txtBegin"_qs)->setText(u"2023/01/01"_qs);
    form->findChild<QLineEdit *>(u"txtEinde"_qs)->setText(u"2023/12/31"_qs);
    button(form.get(), "cmdDatum")->click();
    EXPECT_EQ(lines->rows(), 3) << "the line of 2022 is taken off";
    // The result of 1 February 2022 lies before the first date and goes; the two of 14 March 2023
    // stay, so 2 of 3 lines are left, or 3 grid rows with the heading.
    EXPECT_EQ(form->statusText(), u"Die datums 2023/01/01 tot 2023/12/31 is toegepas: 2 van 3 lyne bly oor."_qs);
    // The status line isn't left in the old language: the same message, numbers included, is
    // written again in the new one.
    form->setLanguage(Language::English);
    EXPECT_EQ(form->statusText(), u"The dates 2023/01/01 to 2023/12/31 were applied: 2 of 3 lines are left."_qs);
}

TEST_F(Pages, ALanguageSwitchRendersTheResultsAndMarksAreNoEdits)
{
    twoAthletes();
    auto form = open();
    ui::Grid *items = grid(form.get(), "flxItems");
    ASSERT_EQ(items->textMatrix(1, 0), u"100m o13 (S-13)"_qs);
    form->setLanguage(Language::English);
    // The stored item is the same; only the suffix for boys changes, from S to B, and back again.
    // The grid must be written anew on each switch.
    EXPECT_EQ(items->textMatrix(1, 0), u"100m o13 (B-13)"_qs);
    form->setLanguage(Language::Afrikaans);
    EXPECT_EQ(items->textMatrix(1, 0), u"100m o13 (S-13)"_qs);

    // Marking athletes changes nothing stored: reading the report asks nothing.
    test::MessageAnswers answers;
    // Marks stand in the same grid as the names, which can be edited, so they have to be told
    // apart from edits. Otherwise reading the report would first ask about saving.
    button(form.get(), "cmdMerk1")->click();
    button(form.get(), "cmdDlees")->click();
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u" | "_qs).toStdString();
    EXPECT_FALSE(form->historyPage()->unsaved().isDirty());
}

TEST_F(Pages, RegisteringAndLinkingSayWhatWasStored)
{
    build().team(1, u"Alfa"_qs, u"ALF"_qs);
    build().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 13);
    build().entry(1001, 230, 0, 12.5, 1);
    twoAthletes();
    auto form = open(Language::English);
    form->findChild<QTabWidget *>(u"tabNuts"_qs)->setCurrentWidget(form->historyPage());
    // Sets the mark straight in the grid, as a user would by ticking the row. The athlete has one
    // final, which makes the 1 result in the message.
    grid(form.get(), "flxBAtleet")->setTextMatrix(1, 2, u"x"_qs);
    button(form.get(), "cmdRegistreer")->click();
    EXPECT_EQ(form->statusText(), u"1 athletes with 1 results registered as new data."_qs);
    form->setLanguage(Language::Afrikaans);
    EXPECT_EQ(form->statusText(), u"1 atlete met 1 uitslae as nuwe data geregistreer."_qs);
}

// On a meeting whose history register holds no athlete every button of the history page says why it
// did nothing or what it did, in the form's language; the two that show the report, and a link to no
// marked athlete, say so by a message.
TEST_F(Pages, EveryHistoryButtonSaysWhyItDidNothingOnAnEmptyRegister)
{
    // The meeting has one athlete without any result, so marking finalists gives 0 of 1, while the
    // import buttons still have a list to work on.
    build().team(1, u"Alfa"_qs, u"ALF"_qs);
    build().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 13);
    auto form = openShown();
    form->findChild<QTabWidget *>(u"tabNuts"_qs)->setCurrentWidget(form->historyPage());
    form->findChild<QCheckBox *>(u"chkDatums"_qs)->setChecked(false); // shows the dates' own button
    const QString file = QDir::toNativeSeparators(m_folder.file(u"Kvd02.mdb"_qs));
    const QString empty = u"Die geskiedenisregister (%1) het nog geen atlete nie: "_qs.arg(file);
    const QString noLines = u"Die verslag het geen lyne nie: merk atlete op die Atlete-blad en druk \"Lees\"."_qs;
    // Each button with the exact status text it must give. They are pressed in this order on one
    // form, so each must leave the register empty for the next.
    const struct {
        const char *button;
        QString said;
    } presses[] = {
        {"cmdSkraap", empty + u"niks is geskrap nie."_qs},
        {"cmdVoegSaam",
         u"Merk eers twee atlete met 'n \"x\": die eerste kry die uitslae van die tweede. Niks is "
         u"gekoppel nie."_qs},
        {"cmdMerk1", empty + u"daar is niks om te merk nie."_qs},
        {"cmdVoegBy", empty + u"daar is geen atleet om 'n item by te voeg nie."_qs},
        {"cmdVerwyder", empty + u"niks is verwyder nie."_qs},
        {"cmdStoor", empty + u"daar is niks om te stoor nie."_qs},
        // The import tab lists the first team's athlete.
        {"cmdRegistreer", u"Geen atleet van die byeenkoms is gemerk nie: niks is geregistreer nie."_qs},
        {"cmdMerk", u"0 van die 1 atlete met 'n plek in 'n finaal is gemerk."_qs},
        {"cmdOnMerk", u"Die merke van die 1 atlete is verwyder."_qs},
        {"cmdSoek", empty + u"daar is geen naam om te soek nie."_qs},
        {"cmdSort", u"Die velde is volgens hul posisie gesorteer; die verslag druk die velde met \"Ja\"."_qs},
        {"cmdIItem", noLines},
        {"cmdIDatum", noLines},
        {"cmdDatum", noLines},
        {"cmdVSkraap", noLines},
        {"cmdVVerwyder", noLines},
    };
    for (const auto &p : presses) {
        SCOPED_TRACE(p.button);
        // The status line is cleared before each press, so a text left by the button before can't
        // pass for this one's.
        form->showStatus({});
        test::MessageAnswers none;
        QPushButton *b = button(form.get(), p.button);
        // click() does nothing on a disabled button, so the button has to be enabled for its
        // explanation to appear.
        ASSERT_TRUE(b->isEnabled());
        b->click();
        EXPECT_EQ(form->statusText(), p.said);
        EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(u" | "_qs).toStdString();
    }
    for (const char *report : {"cmdVertoon", "cmdDlees", "cmdKoppel"}) {
        SCOPED_TRACE(report);
        test::MessageAnswers answers({QMessageBox::Ok});
        button(form.get(), report)->click();
        EXPECT_EQ(answers.texts.size(), 1);
    }
    // The English form speaks English; a new athlete says where it went.
    form->setLanguage(Language::English);
    button(form.get(), "cmdVoegBy")->click();
    EXPECT_EQ(form->statusText(),
              u"The history register (%1) holds no athletes yet: there is no athlete to add an "
              u"event to."_qs.arg(file));
    // The register is empty, so the first reference is 1. The new athlete is only in the list
    // until it is saved, and it has no mark, so the join below still asks for two.
    button(form.get(), "cmdNuut")->click();
    EXPECT_EQ(form->statusText(),
              u"A new athlete (reference 1) was added at the foot of the list: type the names and "
              u"save it."_qs);
    button(form.get(), "cmdVoegSaam")->click();
    EXPECT_EQ(form->statusText(),
              u"Mark two athletes with an \"x\" first: the first takes the results of the second. "
              u"Nothing was linked."_qs);

    // A meeting without teams lists no athlete to mark or link.
    exec(u"DELETE FROM AtlD20"_qs);
    exec(u"DELETE FROM AtlD30"_qs);
    // The teams and athletes are deleted behind the form, which reads the meeting again when it is
    // activated.
    form->activate();
    for (const char *name : {"cmdMerk", "cmdOnMerk"}) {
        button(form.get(), name)->click();
        EXPECT_EQ(form->statusText(), u"Choose a team of the meeting first: the list holds no athletes."_qs) << name;
    }
    // With no meeting athlete to link, the answer comes in the status line. Above, where one was
    // listed but no history athlete was marked, it came as a message.
    button(form.get(), "cmdKoppel")->click();
    EXPECT_EQ(form->statusText(), u"Choose a team and an athlete of the meeting first: nothing was linked."_qs);
}

// With athletes in the register the buttons say what they did.
TEST_F(Pages, HistoryButtonsSayWhatTheyDid)
{
    twoAthletes();
    build().team(1, u"Alfa"_qs, u"ALF"_qs);
    build().athlete(1, 1, u"Jan"_qs, u"Botha"_qs, u"S"_qs, 13);
    auto form = openShown();
    const QString history = QDir::toNativeSeparators(m_folder.file(u"Kvd02.mdb"_qs));
    const QString meeting = QDir::toNativeSeparators(m_folder.file(u"Kvd00.mdb"_qs));
    ui::Grid *list = grid(form.get(), "flxAtleet");
    ui::Grid *items = grid(form.get(), "flxItems");
    // Clears the status line, presses the button and returns what it says, so each check sees only
    // the text of its own press.
    const auto press = [&](const char *name) {
        form->showStatus({});
        button(form.get(), name)->click();
        return form->statusText();
    };
    EXPECT_EQ(press("cmdMerk1"), u"Al 2 atlete is gemerk."_qs);
    EXPECT_EQ(press("cmdMerk1"), u"Die merke van al 2 atlete is verwyder."_qs);
    list->setCurrentDataRow(1);
    EXPECT_EQ(press("cmdStoor"), u"Botha, Jan met 1 uitslae is in %1 gestoor."_qs.arg(history));
    EXPECT_EQ(press("cmdVerwyder"), u"Kies eers 'n uitslag in die lys: niks is verwyder nie."_qs);
    items->setCurrentDataRow(1);
    // The result goes from the list only; the file keeps it until a save. The event added next is
    // therefore number 1 again.
    EXPECT_EQ(press("cmdVerwyder"), u"Uitslag 1 (100m o13 (S-13)) is uit die lys verwyder; Stoor hou die lys so."_qs);
    EXPECT_EQ(press("cmdVoegBy"),
              u"Nuwe uitslag 1 vir Botha, Jan: kies die item en tik die prestasie; Stoor hou dit."_qs);
    {
        // Leaving Botha with a changed list asks whether to save. Discard drops both the removal
        // and the new event, so his stored result is still there at the end.
        test::MessageAnswers dropEdits({QMessageBox::Discard});
        list->setCurrentDataRow(2);
    }
    EXPECT_EQ(press("cmdSoek"), u"Cloete, Sue is nie in die byeenkoms (%1) gevind nie."_qs.arg(meeting));
    list->setCurrentDataRow(1);
    EXPECT_EQ(press("cmdSoek"), u"Botha, Jan is in die span Alfa gevind en gemerk."_qs);
    EXPECT_EQ(press("cmdOnMerk"), u"Die merke van die 1 atlete is verwyder."_qs);
    // Botha was found by name but has no result in the meeting, so no one counts as a finalist.
    EXPECT_EQ(press("cmdMerk"), u"0 van die 1 atlete met 'n plek in 'n finaal is gemerk."_qs);

    // The report of both athletes: its orders and removals count its lines.
    list->setTextMatrix(1, 3, u"x"_qs);
    list->setTextMatrix(2, 3, u"x"_qs);
    EXPECT_EQ(press("cmdDlees"), u"Die verslag is gelees: 2 lyne van 2 gemerkte atlete."_qs);
    EXPECT_EQ(press("cmdIItem"), u"Die 2 lyne van die verslag staan in item-orde."_qs);
    EXPECT_EQ(press("cmdIDatum"), u"Die 2 lyne van die verslag staan in datum-orde."_qs);
    ui::Grid *lines = grid(form.get(), "flxDruk");
    // Without a current line both buttons refuse, and the report keeps its two lines, 3 rows with
    // the heading.
    lines->setCurrentDataRow(-1);
    EXPECT_EQ(press("cmdVVerwyder"), u"Kies eers 'n lyn in die verslag: niks is verwyder nie."_qs);
    EXPECT_EQ(press("cmdVSkraap"), u"Kies eers 'n lyn van die atleet in die verslag: niks is geskrap nie."_qs);
    EXPECT_EQ(lines->rows(), 3);
    lines->setCurrentDataRow(2);
    EXPECT_EQ(press("cmdVVerwyder"), u"Lyn 2 is uit die verslag verwyder."_qs);
    lines->setCurrentDataRow(1);
    EXPECT_EQ(press("cmdVSkraap"), u"Die atleet van lyn 1 is uit die verslag geskrap (1 lyne)."_qs);
    EXPECT_EQ(lines->rows(), 1);

    list->setCurrentDataRow(2);
    auto *current = form->findChild<QLabel *>(u"lblHuidig"_qs);
    EXPECT_EQ(current->text(), u"Cloete, Sue (2010/06/05)"_qs);
    EXPECT_EQ(items->rows(), 2);
    items->setTextMatrix(1, 1, u"5.30"_qs); // an edit the deletion makes void
    ASSERT_TRUE(form->historyPage()->unsaved().isDirty());
    // Stays in force to the end of the test, so a question at any later press would be recorded
    // and fail the last check.
    test::MessageAnswers none; // nothing is asked about edits the deletion made void
    EXPECT_EQ(press("cmdSkraap"), u"Cloete, Sue en sy uitslae is uit %1 geskrap."_qs.arg(history));
    EXPECT_EQ(athletes(), QStringList{u"1|Botha|Jan|03/04/2011"_qs});
    // The deleted athlete is no longer named above the results, nor are its results shown.
    EXPECT_EQ(current->text(), QString());
    EXPECT_EQ(items->rows(), 1);
    EXPECT_FALSE(form->historyPage()->unsaved().isDirty());
    // After the deletion no athlete is in view. Adding an event is refused, and the save that
    // follows must not bring Cloete back or change Botha.
    EXPECT_EQ(press("cmdVoegBy"), u"Kies eers 'n atleet in die lys: daar is geen atleet om 'n item by te voeg nie."_qs);
    EXPECT_EQ(items->rows(), 1);
    press("cmdStoor");
    EXPECT_EQ(athletes(), QStringList{u"1|Botha|Jan|03/04/2011"_qs});
    EXPECT_EQ(results(), QStringList{u"1|230|14/03/2023|12.5|A"_qs});
    EXPECT_TRUE(none.texts.isEmpty()) << none.texts.join(u" | "_qs).toStdString();
}

// The import page's grids show every column whole at the form's size, so an official reads each
// athlete's row and mark without scrolling sideways.
TEST_F(Pages, TheImportGridsShowEveryColumnWhole)
{
    build().team(1, u"Alfa"_qs, u"ALF"_qs);
    build().athlete(1, 1, u"Jan"_qs, u"Botha"_qs, u"S"_qs, 13);
    build().entry(1001, event(13, false), 0, 12.5, 1);
    auto form = openShown();
    form->findChild<QTabWidget *>(u"tabNuts"_qs)->setCurrentWidget(form->historyPage());
    // The import tab is brought to the front and the event loop run for a moment, so that the
    // layout has given the grids their size before they are measured.
    form->findChild<QTabWidget *>(u"tabGesk"_qs)->setCurrentIndex(1);
    QTest::qWait(50);
    for (const char *name : {"flxSpan", "flxBAtleet", "flxBItems"}) {
        ui::Grid *g = grid(form.get(), name);
        for (int c = 0; c < g->cols(); ++c) {
            if (g->isColumnHidden(c))
                continue;
            // A column's left edge plus its width is its right edge, which must lie within the
            // visible part of the grid. A column at 300 that is 90 wide needs a viewport of at
            // least 390. Hidden columns are skipped.
            EXPECT_LE(g->columnViewportPosition(c) + g->columnWidth(c), g->viewport()->width())
                << name << " column " << c;
        }
    }
}
