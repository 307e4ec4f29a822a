/*
 * Tests the tab that links finishing places to athletes, inside the real race form and against a
 * race file on disk. The fixture fills the file before the form opens, and the tests then select
 * rows, call linkPlaceToAthlete() with a command and look at the grids, the status line and the
 * stored tables. Links live in the two grids until Save writes them, so many tests turn on what
 * happens to unsaved work when something else reloads or closes. Grid rows count from 1, with the
 * headings in row 0. The stored tables are read through a RaceFile of their own, which shows what
 * was written and not what the form holds.
 */
#include "crosscountry/ui/linktab.h"
#include "crosscountry/ui/raceform.h"
#include "crosscountry/tests/raceformfixture.h"
#include "common/testing/fixtures.h"
#include "common/testing/gridtexts.h"
#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/widgetapp.h"
#include "common/ui/grid.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::crosscountry;
using namespace dovrin::crosscountry::testing;

namespace {

/// Three groups, two teams, four athletes (the last fits no group), five stored places and a race whose master
/// clock started at 09:00:00 and group 2 at 09:05:00.
class LinkTabTest : public RaceFormFixture {
protected:
    LinkTabTest()
    {
        // Forty minutes after the master start, so a place captured by registerPlace() gets the
        // time 00:40:00.
        now = QTime(9, 40, 0);
        // The link tab is the fourth page, counted from 0.
        startPage = 3;
        // The form loads its grids from this file, so everything below has to be stored before a
        // test calls openTab().
        auto f = RaceFile::open(folder.path());
        saveThreeGroups(*f);
        f->addTeam(u"Grey"_qs, u"GRY"_qs);
        f->addTeam(u"Brandwag"_qs, u"BRW"_qs);
        // Gives the second team a number that isn't its position, so a list index used by mistake
        // as a team number would show up.
        f->database().exec(u"update ZAV02 set Nommer = 12 where Naam = 'Brandwag'"_qs);
        QVector<Athlete> a{{-1, u"1001"_qs, u"Jan"_qs, u"Smit"_qs, 10, u"M"_qs, 1},
                           {-1, u"1002"_qs, u"Anna"_qs, u"Botha"_qs, 11, u"V"_qs, 1},
                           {-1, u"2001"_qs, u"Sara"_qs, u"Venter"_qs, 12, u"V"_qs, 12},
                           {-1, u"2002"_qs, u"Piet"_qs, u"Kok"_qs, 15, u"M"_qs, 12}};
        f->saveAthletes(a);
        // The last value of each place is its time in seconds: 00:27:30 is 27 * 60 + 30 = 1650.
        // Place 3 at 210 seconds lies before the 300 seconds that group 2 started late.
        f->savePlaces({{1, u"00:27:30"_qs, {}, {}, 1650},
                       {2, u"00:28:00"_qs, u"val"_qs, {}, 1680},
                       {3, u"00:03:30"_qs, {}, {}, 210},
                       {4, u"00:30:00"_qs, {}, {}, 1800},
                       {5, u"00:31:00"_qs, {}, {}, 1860}},
                      0);
        // Clock 0 is the master: 32400 is 9 * 3600. Group 2's 32700 is five minutes more, and
        // group 1 gets no start at all.
        f->storeStart(0, 32400, {});
        f->storeStart(2, 32700, u"09:05:00"_qs);
    }
    /// The form opened on the link tab, with the tab and its place and athlete grids at hand.
    struct OpenTab {
        // Owns the form that the tab and both grids belong to, so these are usable just as long as
        // this object lives. A test that unpacks it keeps it until the end of its block.
        std::unique_ptr<RaceForm> form;
        LinkTab &tab;
        ui::Grid *places;
        ui::Grid *athletes;
    };
    OpenTab openTab(Language l = Language::Afrikaans)
    {
        auto form = open(l);
        LinkTab &tab = *form->linkTab();
        // Braces evaluate from left to right, so form is already empty when the grids are fetched.
        // They come through the reference tab, and the form itself doesn't move in memory.
        return {std::move(form), tab, tab.placeGrid(), tab.athleteGrid()};
    }
    // Does what a user does: choose a place row, choose an athlete row, press Link. Both rows
    // count from 1, and a question may appear if either side is taken.
    static void link(LinkTab &tab, int place, int athlete)
    {
        tab.placeGrid()->setCurrentDataRow(place);
        tab.athleteGrid()->setCurrentDataRow(athlete);
        tab.linkPlaceToAthlete(LinkTab::Link);
    }
    static QStringList column(const ui::Grid *g, int col) { return test::gridColumn(g, col); }
    // Sends the focus-out event directly, so the handler has run when this returns and the test
    // doesn't depend on the window having the focus.
    static void leave(QWidget *w)
    {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(w, &out);
    }
    // Lives as long as the test, so a Save outside any block still gets its box answered. A
    // MessageAnswers made inside a test answers in its place.
    test::MessageAnswers saveMessages; ///< Save says what it stored; tests that look at a box answer it themselves
    // Opens the race file anew on each call. An empty field keeps its bar: "2|00:28:00||" has
    // neither a remark nor an athlete.
    QStringList rows(const QString &sql)
    {
        QStringList out;
        auto f = RaceFile::open(folder.path());
        db::Statement st(f->database(), sql);
        while (st.step()) {
            QStringList cells;
            for (int c = 0; c < st.columnCount(); ++c)
                cells << st.value(c).toString();
            out << cells.join(u'|');
        }
        return out;
    }
};

} // namespace

TEST_F(LinkTabTest, LoadFillsBothGridsWithTheFilterOffAndNoTeamList)
{
    auto [form, tab, p, a] = openTab(Language::English);
    EXPECT_EQ(form->tabs()->tabText(3), u"Link Data");
    EXPECT_EQ(column(p, 1),
              (QStringList{u"00:27:30"_qs, u"00:28:00"_qs, u"00:03:30"_qs, u"00:30:00"_qs, u"00:31:00"_qs}));
    EXPECT_EQ(p->textMatrix(2, 2), u"val");
    EXPECT_EQ(column(a, 0), (QStringList{u"1001"_qs, u"1002"_qs, u"2001"_qs, u"2002"_qs}));
    // The file stores V; the English form shows F.
    EXPECT_EQ(column(a, 4), (QStringList{u"M"_qs, u"F"_qs, u"F"_qs, u"M"_qs}));
    EXPECT_EQ(a->textMatrix(0, 7), u"Time Grp");
    EXPECT_TRUE(a->isColumnHidden(8));
    // The caption names what the next press will do, so "On" means that the filter is off now.
    EXPECT_EQ(tab.button(LinkTab::Filter)->text(), u"Fi&lter On");
    EXPECT_FALSE(tab.filterFrame()->isVisibleTo(&tab));
    EXPECT_EQ(tab.filterChoice()->count(), 3);
    EXPECT_EQ(tab.filterChoice()->currentIndex(), 0);
    // The team list stays empty until the first Reread fills it.
    EXPECT_EQ(tab.teamChoice()->count(), 0);
    EXPECT_EQ(tab.markedPlaceRow(), 0);
    EXPECT_FALSE(tab.hasUnsavedWork());
}

TEST_F(LinkTabTest, LinkShowsTheGroupTimeAtOnceAndEveryClickDerives)
{
    auto [form, tab, p, a] = openTab();
    link(tab, 1, 2); // Anna, group 2, place 1 at 00:27:30
    EXPECT_EQ(p->textMatrix(1, 3), u"1002");
    EXPECT_EQ(a->textMatrix(2, 6), u"00:27:30");
    // The reading 00:27:30 less the five minutes that group 2 started after the master.
    EXPECT_EQ(a->textMatrix(2, 7), u"00:22:30");
    EXPECT_EQ(a->textMatrix(2, 8), u"2");
    EXPECT_EQ(a->textMatrix(2, 9), u"09:05:00");

    // Group 1 has no start: its race time is the reading plus the master's start.
    link(tab, 2, 1);
    // 00:28:00 plus the master's 09:00:00, with nothing to subtract for the group.
    EXPECT_EQ(a->textMatrix(1, 7), u"09:28:00");
    EXPECT_EQ(a->textMatrix(1, 9), u"");
    // No group fits: the derived cells stay as they are, whatever the clicks.
    a->setTextMatrix(4, 7, u"x"_qs);
    // Kok is 15 and fits no group, so neither this link nor the New after it touches the x.
    link(tab, 4, 4);
    tab.linkPlaceToAthlete(LinkTab::New);
    EXPECT_EQ(a->textMatrix(4, 7), u"x");
    EXPECT_EQ(a->textMatrix(4, 8), u"0"); // as stored

    // Before the group's delay: one leading minus.
    test::MessageAnswers yes({QMessageBox::Yes});
    link(tab, 3, 2);
    // 00:03:30 less 00:05:00 is a minute and a half below zero.
    EXPECT_EQ(a->textMatrix(2, 7), u"-00:01:30");
    EXPECT_TRUE(tab.hasUnsavedWork());
}

TEST_F(LinkTabTest, RelinkingAsksAndOneAthleteNeverHoldsTwoPlaces)
{
    auto [form, tab, p, a] = openTab(Language::English);
    link(tab, 1, 1);
    {
        test::MessageAnswers no({QMessageBox::No});
        link(tab, 4, 1);
        EXPECT_EQ(no.texts, QStringList{u"This athlete is already linked to position  1. Must this be changed?"_qs});
        EXPECT_EQ(no.titles.value(0), form->windowTitle());
    }
    // After No the athlete is still on place 1 and nowhere else; {} stands for an empty cell.
    EXPECT_EQ(column(p, 3), (QStringList{u"1001"_qs, {}, {}, {}, {}}));
    {
        test::MessageAnswers yes({QMessageBox::Yes});
        link(tab, 4, 1);
    }
    // Yes moves the link: the old place is emptied in the same step, so the number appears once.
    EXPECT_EQ(column(p, 3), (QStringList{{}, {}, {}, u"1001"_qs, {}}));
    EXPECT_EQ(a->textMatrix(1, 6), u"00:30:00");

    // A place that carries another athlete: asked, and on Yes that athlete loses his finish.
    {
        test::MessageAnswers no({QMessageBox::No});
        link(tab, 4, 3);
        EXPECT_EQ(no.texts, QStringList{u"This position is already linked to athlete 1001. Must this be changed?"_qs});
        EXPECT_EQ(p->textMatrix(4, 3), u"1001");
    }
    {
        test::MessageAnswers yes({QMessageBox::Yes});
        link(tab, 4, 3);
    }
    EXPECT_EQ(p->textMatrix(4, 3), u"2001");
    EXPECT_EQ(a->textMatrix(1, 6), u"");
    // The derived race time goes with the finish time, otherwise 1001 would keep a result without
    // a place.
    EXPECT_EQ(a->textMatrix(1, 7), u"");
    EXPECT_EQ(a->textMatrix(3, 6), u"00:30:00");
}

TEST_F(LinkTabTest, OperationsWithoutASelectedRowDoNothing)
{
    auto [form, tab, p, a] = openTab();
    // Takes away the current place. The athlete row is set, so the missing place is what stops the
    // three commands.
    p->setCurrentCell(-1, -1);
    a->setCurrentDataRow(1);
    tab.linkPlaceToAthlete(LinkTab::AddIn);
    EXPECT_EQ(tab.statusLine()->text(),
              u"Kies eers die plek waarna 'n plek ingevoeg moet word: niks is ingevoeg nie."_qs);
    tab.linkPlaceToAthlete(LinkTab::Delete);
    EXPECT_EQ(tab.statusLine()->text(), u"Kies eers die plek wat geskraap moet word: niks is geskraap nie."_qs);
    tab.linkPlaceToAthlete(LinkTab::Link);
    // Five places and the heading row, so nothing was added or deleted.
    EXPECT_EQ(p->rows(), 6);
    EXPECT_EQ(p->textMatrix(0, 0), u"Plek");
    EXPECT_EQ(a->textMatrix(1, 6), u"");
    EXPECT_FALSE(tab.hasUnsavedWork());
}

TEST_F(LinkTabTest, AddInDeleteNewAndSaveRenumberAndRefillTheOtherTabs)
{
    auto [form, tab, p, a] = openTab(Language::English);
    link(tab, 2, 2);
    // AddIn and Delete work on the current place row, so the test sets it before either.
    p->setCurrentDataRow(2);
    tab.linkPlaceToAthlete(LinkTab::AddIn);
    EXPECT_EQ(p->rows(), 7);
    // The added place repeats number 2. The duplicate stays in the grid until Save numbers the
    // places again.
    EXPECT_EQ(column(p, 0).mid(0, 4), (QStringList{u"1"_qs, u"2"_qs, u"2"_qs, u"3"_qs}));
    EXPECT_EQ(p->textMatrix(3, 1), u"00:28:00");
    // The remark isn't copied, though place 2 has one.
    EXPECT_EQ(p->textMatrix(3, 2), u"");
    EXPECT_EQ(p->textMatrix(3, 3), u""); // the athlete stays on one place
    EXPECT_EQ(tab.statusLine()->text(),
              u"A place with the time 00:28:00 was added after place 2; link its athlete and save."_qs);
    EXPECT_EQ(p->currentDataRow(), 3) << "the added place is the one whose athlete is linked next";
    p->setCurrentDataRow(1);
    // Read before the delete, because row 1 holds another place afterwards.
    const QString first = p->textMatrix(1, 1);
    tab.linkPlaceToAthlete(LinkTab::Delete);
    EXPECT_EQ(tab.statusLine()->text(), u"Place 1 (%1) was deleted; \"Save\" takes it out of the file."_qs.arg(first));

    tab.linkPlaceToAthlete(LinkTab::New);
    EXPECT_EQ(a->currentDataRow(), 5);
    a->setTextMatrix(5, 0, u"1003"_qs);
    a->setTextMatrix(5, 2, u"Nel"_qs);
    // The letter is dropped on saving: the athlete is stored with age 12, and the F typed below as
    // V.
    a->setTextMatrix(5, 3, u"12a"_qs);
    a->setTextMatrix(5, 4, u"F"_qs);
    tab.linkPlaceToAthlete(LinkTab::New); // left empty: not stored

    a->setTextMatrix(3, 2, u"Venter-Smit"_qs);
    // A place captured but not saved on the time tab survives the refill behind the stored ones.
    form->registerPlace();
    tab.linkPlaceToAthlete(LinkTab::Save);
    // The five remaining places are numbered 1 to 5 in grid order. Anna's place has moved from 2
    // to 1, and her 00:28:00 less five minutes is stored as 00:23:00.
    EXPECT_EQ(rows(u"select Plek, Tyd, Opm, Nommer from ZAV04 order by Plek"_qs),
              (QStringList{u"1|00:28:00|val|1002"_qs, u"2|00:28:00||"_qs, u"3|00:03:30||"_qs, u"4|00:30:00||"_qs,
                           u"5|00:31:00||"_qs}));
    // Kok's row is untouched, so his record keeps its empty group.
    EXPECT_EQ(rows(u"select Nommer, Van, Oud, Ges, Klaar, Tyd, Groep, Begin from ZAV03 order by rowid"_qs),
              (QStringList{u"1001|Smit|10|M|||1|"_qs, u"1002|Botha|11|V|00:28:00|00:23:00|2|09:05:00"_qs,
                           u"2001|Venter-Smit|12|V|||3|"_qs, u"2002|Kok|15|M||||"_qs, u"1003|Nel|12|V|||3|"_qs}));
    // The new athlete's row has received the key of its record, which lets a later Save update it
    // and not insert it again.
    EXPECT_GT(a->rowKey(5), 0);
    // The heading, the four first athletes, Nel and the row left empty. That last row stays in the
    // grid without being stored.
    EXPECT_EQ(a->rows(), 7);
    EXPECT_FALSE(tab.hasUnsavedWork());

    EXPECT_EQ(state->savedUpTo, 5);
    // Five stored places and the captured one, which is numbered 6 to follow them.
    EXPECT_EQ(form->placeGrid()->rowCount(), 6);
    EXPECT_EQ(form->placeGrid()->item(5, 0)->text(), u"6");
    EXPECT_EQ(form->savedLabel()->text(), u"5");
    form->savePlaces();
    EXPECT_EQ(rows(u"select count(*) from ZAV04"_qs), QStringList{u"6"_qs});
    // The athletes tab lists the stored rows again (the first team in name order is Brandwag).
    EXPECT_EQ(form->athleteGrid()->rowCount(), 2);
    EXPECT_EQ(form->athleteGrid()->item(0, 2)->text(), u"Venter-Smit");

    // Saving again keeps every athlete's record.
    tab.linkPlaceToAthlete(LinkTab::Save);
    // Four athletes and Nel: the second Save neither adds Nel twice nor stores the empty row.
    EXPECT_EQ(rows(u"select count(*) from ZAV03"_qs), QStringList{u"5"_qs});
}

TEST_F(LinkTabTest, SaveOfAnEmptyPlaceGridEmptiesTheTable)
{
    auto [form, tab, p, a] = openTab();
    // Deletes row 1 each time, as the next place moves up into it.
    for (int i = 0; i < 5; ++i) {
        p->setCurrentDataRow(1);
        tab.linkPlaceToAthlete(LinkTab::Delete);
    }
    tab.linkPlaceToAthlete(LinkTab::Save);
    // An empty grid is a valid state to save: it clears the table and isn't taken for a grid that
    // was never filled.
    EXPECT_EQ(rows(u"select count(*) from ZAV04"_qs), QStringList{u"0"_qs});
    EXPECT_EQ(form->placeGrid()->rowCount(), 0);
    EXPECT_EQ(form->savedLabel()->text(), u"0");
}

TEST_F(LinkTabTest, RereadAsksAboutUnsavedLinksAndFillsTheTeamLists)
{
    auto [form, tab, p, a] = openTab(Language::English);
    link(tab, 1, 1);
    {
        test::MessageAnswers cancel({QMessageBox::Cancel});
        tab.linkPlaceToAthlete(LinkTab::Reread);
        EXPECT_EQ(cancel.texts.size(), 1);
    }
    EXPECT_EQ(p->textMatrix(1, 3), u"1001");
    // The cancelled reread stops before it reaches the team list.
    EXPECT_EQ(tab.teamChoice()->count(), 0);
    {
        test::MessageAnswers discard({QMessageBox::Discard});
        tab.linkPlaceToAthlete(LinkTab::Reread);
    }
    EXPECT_EQ(p->textMatrix(1, 3), u"");
    EXPECT_EQ(a->textMatrix(1, 6), u"");
    EXPECT_EQ(tab.teamChoice()->count(), 2);
    // The teams come in name order, so Brandwag is first with its number 12. The hidden list of
    // numbers runs in the same order.
    EXPECT_EQ(tab.teamChoice()->itemText(0), u"12, BRW - Brandwag");
    EXPECT_EQ(tab.teamNumbers()->itemText(0), u"12");
    EXPECT_FALSE(tab.teamNumbers()->isVisibleTo(&tab));
    // Read again, the list offers the teams with none chosen: passing through it changes no athlete.
    EXPECT_EQ(tab.teamChoice()->currentIndex(), -1);
    a->setCurrentDataRow(1);
    // Leaving the list is what hands a chosen team to the current athlete; with no choice made,
    // the numbers stay as they were.
    leave(tab.teamChoice());
    EXPECT_EQ(column(a, 5), (QStringList{u"1"_qs, u"1"_qs, u"12"_qs, u"12"_qs}));
    EXPECT_FALSE(tab.hasUnsavedWork());

    // Team choice: the current athlete takes the team's number when the list is left.
    a->setCurrentDataRow(1);
    tab.teamChoice()->setCurrentIndex(0);
    leave(tab.teamChoice());
    EXPECT_EQ(a->textMatrix(1, 5), u"12");
    EXPECT_TRUE(tab.hasUnsavedWork());
    // Without a current athlete the chosen team goes to nobody, and the column below shows just
    // the earlier change.
    a->setCurrentCell(-1, -1);
    tab.teamChoice()->setCurrentIndex(1);
    leave(tab.teamChoice());
    EXPECT_EQ(column(a, 5), (QStringList{u"12"_qs, u"1"_qs, u"12"_qs, u"12"_qs}));

    // Save from the question stores before the grids are read again.
    {
        test::MessageAnswers save({QMessageBox::Save});
        tab.linkPlaceToAthlete(LinkTab::Reread);
    }
    // The new team is in the file, and the reread grid shows it because the save ran first.
    EXPECT_EQ(rows(u"select Span from ZAV03 where Nommer = 1001"_qs), QStringList{u"12"_qs});
    EXPECT_EQ(a->textMatrix(1, 5), u"12");
}

// Read again after the teams changed, the list offers each team once, and the team chosen gives the
// athlete its own number.
TEST_F(LinkTabTest, ReadAgainAfterTheTeamsChangedOffersEachTeamOnceWithItsOwnNumber)
{
    auto [form, tab, p, a] = openTab(Language::English);
    // Fills the list once, so that the reread below would offer the old teams twice if it added to
    // the list without clearing it.
    tab.linkPlaceToAthlete(LinkTab::Reread);
    {
        auto f = RaceFile::open(folder.path());
        f->addTeam(u"Oranje"_qs, u"ORA"_qs);
        f->database().exec(u"update ZAV02 set Nommer = 14 where Naam = 'Oranje'"_qs);
    }
    // Nothing is unsaved here, so no question appears.
    tab.linkPlaceToAthlete(LinkTab::Reread);
    QStringList offered;
    for (int i = 0; i < tab.teamChoice()->count(); ++i)
        offered << tab.teamChoice()->itemText(i);
    EXPECT_EQ(offered.size(), 3) << offered.join(u" | "_qs).toStdString();
    EXPECT_EQ(offered.value(2), u"14, ORA - Oranje");
    // The numbers are looked up by the position chosen in the list, so both lists need the same
    // length and order.
    EXPECT_EQ(tab.teamNumbers()->count(), 3);
    a->setCurrentDataRow(1);
    tab.teamChoice()->setCurrentIndex(2);
    leave(tab.teamChoice());
    EXPECT_EQ(a->textMatrix(1, 5), u"14");
}

TEST_F(LinkTabTest, GroupFilterShowsOneGroupAndTwoPressesShowAll)
{
    auto [form, tab, p, a] = openTab();
    tab.linkPlaceToAthlete(LinkTab::New); // derives the groups of every row
    // Kok keeps the stored 0 and the new row is empty. Both count as having no group.
    EXPECT_EQ(column(a, 8), (QStringList{u"1"_qs, u"2"_qs, u"3"_qs, u"0"_qs, u""_qs}));
    EXPECT_EQ(a->maximumHeight(), 341);
    // Index 2 is the third group, which holds just Sara Venter, in row 3.
    tab.filterChoice()->setCurrentIndex(2);
    tab.linkPlaceToAthlete(LinkTab::Filter);
    EXPECT_EQ(tab.button(LinkTab::Filter)->text(), u"&Filter Af");
    EXPECT_TRUE(tab.filterFrame()->isVisibleTo(&tab));
    // The grid gives up 23 pixels of its maximum height while the filter frame is showing, and
    // gets them back when the filter goes off.
    EXPECT_EQ(a->maximumHeight(), 318);
    // Collects the visible data rows, starting at 1 to leave out the headings.
    const auto shown = [a] {
        QList<int> out;
        for (int r = 1; r < a->rows(); ++r)
            if (!a->isRowHiddenAt(r))
                out << r;
        return out;
    };
    EXPECT_EQ(shown(), QList<int>{3});
    // No choice in the list means "athletes without a group". The filter is applied when the list
    // is left, not when its index changes.
    tab.filterChoice()->setCurrentIndex(-1);
    leave(tab.filterChoice());
    EXPECT_EQ(shown(), (QList<int>{4, 5})); // no group: empty or 0

    // Sorting moves hidden rows with their athletes.
    a->setCurrentCell(0, 2); // by surname
    tab.linkPlaceToAthlete(LinkTab::Sort);
    // The new athlete has no surname and sorts first, which puts Kok in row 3.
    EXPECT_EQ(column(a, 2), (QStringList{u""_qs, u"Botha"_qs, u"Kok"_qs, u"Smit"_qs, u"Venter"_qs}));
    // The same two athletes are visible as before, in their new rows. Had the hidden state stayed
    // with the row numbers, rows 4 and 5 would still show.
    EXPECT_EQ(shown(), (QList<int>{1, 3}));
    EXPECT_EQ(a->currentDataRow(), 1);
    EXPECT_EQ(a->currentColumn(), 0);

    tab.linkPlaceToAthlete(LinkTab::Filter);
    EXPECT_EQ(tab.button(LinkTab::Filter)->text(), u"&Filter Aan");
    EXPECT_FALSE(tab.filterFrame()->isVisibleTo(&tab));
    EXPECT_EQ(shown().size(), 5);
    EXPECT_EQ(a->maximumHeight(), 341);
}

TEST_F(LinkTabTest, SortKeysByColumnAndTheMarkFollowsTheCurrentRow)
{
    auto [form, tab, p, a] = openTab();
    // Gives two athletes the age 10, so the surname has to decide between them.
    a->setTextMatrix(3, 3, u"10"_qs); // Venter now the same age as Smit
    struct Case {
        int column;
        QStringList surnames;
    };
    // The cases run on the same grid, one after the other. Column 7 has no sort keys and must
    // leave the order that column 5 made.
    for (const Case &c : {Case{3, {u"Smit"_qs, u"Venter"_qs, u"Botha"_qs, u"Kok"_qs}},
                          Case{5, {u"Smit"_qs, u"Botha"_qs, u"Kok"_qs, u"Venter"_qs}},
                          Case{7, {u"Smit"_qs, u"Botha"_qs, u"Kok"_qs, u"Venter"_qs}}, // no keys: nothing moves
                          Case{1, {u"Botha"_qs, u"Smit"_qs, u"Kok"_qs, u"Venter"_qs}}}) {
        // The column of the current cell chooses the sort keys; the row doesn't matter.
        a->setCurrentCell(2, c.column);
        tab.linkPlaceToAthlete(LinkTab::Sort);
        EXPECT_EQ(column(a, 2), c.surnames) << c.column;
    }
    EXPECT_EQ(tab.markedAthleteRow(), 1);
    EXPECT_EQ(a->cellBackground(1, 0), tab.palette().color(QPalette::Highlight));
    a->setCurrentDataRow(3);
    EXPECT_EQ(tab.markedAthleteRow(), 3);
    // The row that was marked loses its colour again: an invalid colour means that none is set.
    EXPECT_FALSE(a->cellBackground(1, 0).isValid());
}

TEST_F(LinkTabTest, MaintenanceEmptiesTheLinkGrids)
{
    auto [form, tab, p, a] = openTab();
    link(tab, 1, 1);
    {
        // Answers both the report of the Save and the question of the clearing.
        test::MessageAnswers save({QMessageBox::Yes});
        tab.linkPlaceToAthlete(LinkTab::Save);
        form->clearRaceData(RaceForm::Maintenance::Results);
    }
    EXPECT_EQ(p->rows(), 1);
    // The four athletes stay when the results are cleared; they lose just their finish.
    EXPECT_EQ(a->rows(), 5);
    EXPECT_EQ(a->textMatrix(1, 6), u""); // stored back as removed
    {
        test::MessageAnswers yes({QMessageBox::Yes});
        form->clearRaceData(RaceForm::Maintenance::Athletes);
    }
    // Clearing the athletes leaves the heading row alone.
    EXPECT_EQ(a->rows(), 1);
}

TEST_F(LinkTabTest, TeamSaveRelistsTheLinkAthletesAfterAskingAboutUnsavedWork)
{
    auto [form, tab, p, a] = openTab();
    link(tab, 1, 1);
    {
        test::MessageAnswers cancel({QMessageBox::Cancel});
        // Saving the teams reloads the link tab's athletes, which would drop the unsaved link, so
        // it asks first. Cancel leaves the link in the grid.
        form->saveTeams();
    }
    EXPECT_EQ(a->textMatrix(1, 6), u"00:27:30");
    {
        test::MessageAnswers discard({QMessageBox::Discard});
        form->saveTeams();
    }
    // The link was in the grid only, so reading the athletes from the file again removes it.
    EXPECT_EQ(a->textMatrix(1, 6), u"");
}

TEST_F(LinkTabTest, MnemonicsAreUniqueOnTheTabInBothLanguages)
{
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = open(l);
        // The second round presses Filter, which brings the filter frame and its letters into the
        // check.
        for (bool filter : {false, true}) {
            if (filter)
                form->linkTab()->linkPlaceToAthlete(LinkTab::Filter);
            const QStringList problems = test::mnemonicProblems(form.get());
            EXPECT_TRUE(problems.isEmpty()) << problems.join(u"; "_qs).toStdString();
        }
    }
}

TEST_F(LinkTabTest, CapturedPlacesReachTheLinkGridSoItsSaveKeepsThem)
{
    auto [form, tab, p, a] = openTab();
    form->registerPlace();
    form->savePlaces();
    // Nothing was unsaved on the link tab, so the sixth place appears without a question.
    EXPECT_EQ(p->rows(), 7); // shown as stored
    EXPECT_EQ(p->textMatrix(6, 1), u"00:40:00");

    link(tab, 1, 1);
    form->registerPlace();
    form->savePlaces();
    // With a link unsaved the new place is added at the end of the grid. Reloading would lose the
    // link, and leaving the place out would make the next Save delete it from the table.
    EXPECT_EQ(p->rows(), 8); // appended behind the unsaved link
    EXPECT_EQ(p->textMatrix(1, 3), u"1001");
    tab.linkPlaceToAthlete(LinkTab::Save);
    // The count equals the highest number, so the captured places were kept and numbered on.
    EXPECT_EQ(rows(u"select count(*), max(Plek) from ZAV04"_qs), QStringList{u"7|7"_qs});

    // Exit with unsaved links asks; Cancel keeps the program and the links.
    link(tab, 2, 2);
    test::MessageAnswers cancel({QMessageBox::Cancel});
    for (QPushButton *b : form->findChildren<QPushButton *>())
        if (b->text() == u"E&inde")
            b->click();
    // Also fails if no button has the Afrikaans caption, since then nothing is clicked.
    EXPECT_EQ(cancel.texts.size(), 1);
    EXPECT_TRUE(tab.hasUnsavedWork());
}

TEST_F(LinkTabTest, LanguageSwitchKeepsUnsavedLinksAndWritesNoGenderItDidNotChange)
{
    auto [form, tab, p, a] = openTab();
    link(tab, 1, 1); // unsaved
    // Changed behind the grid: a Save that thought the shown letter changed would write it back.
    RaceFile::open(folder.path())->database().exec(u"update ZAV03 set Ges = 'M' where Nommer = 1002"_qs);
    form->switchLanguage();
    EXPECT_TRUE(tab.hasUnsavedWork());
    EXPECT_EQ(p->textMatrix(1, 3), u"1001");
    // The shown letter changes from V to F with the language, which must not count as a change to
    // the athlete.
    EXPECT_EQ(a->textMatrix(2, 4), u"F");
    EXPECT_EQ(tab.filterChoice()->itemText(1), u" 10 -  11 F");
    EXPECT_EQ(tab.button(LinkTab::Save)->text(), u"&Save");
    tab.linkPlaceToAthlete(LinkTab::Save);
    // Athlete 1002 keeps the M set in the file meanwhile. Writing back the letter of the grid
    // would have made it V again.
    EXPECT_EQ(rows(u"select Ges, Klaar from ZAV03 where Nommer in (1001, 1002) order by Nommer"_qs),
              (QStringList{u"M|00:27:30"_qs, u"M|"_qs}));
}

TEST_F(LinkTabTest, SaveWritesOnlyTheFieldsTheGridChanged)
{
    auto [form, tab, p, a] = openTab();
    // Renamed on the athletes tab after the link grid was filled.
    auto f = RaceFile::open(folder.path());
    // Changes a field in the file that the grid doesn't touch, on an athlete that the Save will
    // write because of his link.
    f->database().exec(u"update ZAV03 set Naam = 'Johannes' where Nommer = 1001"_qs);
    f->database().exec(u"update ZAV03 set Van = 'Botha-Nel' where Nommer = 1002"_qs);
    link(tab, 1, 1);
    // The surname is changed on both sides. The one typed in the grid wins, while 1001 keeps the
    // first name from the file.
    a->setTextMatrix(2, 2, u"Bothma"_qs);
    tab.linkPlaceToAthlete(LinkTab::Save);
    EXPECT_EQ(rows(u"select Naam, Van, Klaar from ZAV03 where Nommer in (1001, 1002) order by Nommer"_qs),
              (QStringList{u"Johannes|Smit|00:27:30"_qs, u"Anna|Bothma|"_qs}));
    // Saved rows count as stored: a second Save writes the grid's later change only.
    f->database().exec(u"update ZAV03 set Naam = 'Jan' where Nommer = 1001"_qs);
    // The age is the one field changed since the last Save, so the name just set in the file has
    // to survive the next one.
    a->setTextMatrix(1, 3, u"11"_qs);
    tab.linkPlaceToAthlete(LinkTab::Save);
    EXPECT_EQ(rows(u"select Naam, Oud from ZAV03 where Nommer = 1001"_qs), QStringList{u"Jan|11"_qs});
    // Each Save says what it did: stored, then with nothing typed since, nothing.
    tab.linkPlaceToAthlete(LinkTab::Save);
    // Three Saves, three boxes; stops here if one is missing, as the texts are read by index
    // below.
    ASSERT_EQ(saveMessages.texts.size(), 3);
    EXPECT_TRUE(saveMessages.texts[1].startsWith(u"Die plekke en hulle atlete is gestoor in "))
        << saveMessages.texts[1].toStdString();
    EXPECT_TRUE(saveMessages.texts[2].startsWith(u"Niks is verander nie")) << saveMessages.texts[2].toStdString();
}

TEST_F(LinkTabTest, RereadAndLinkSayWhatTheyDid)
{
    // Both rounds expect the same counts, which works because no link is saved and the file stays
    // as the fixture made it.
    for (Language l : {Language::Afrikaans, Language::English}) {
        const bool af = l == Language::Afrikaans;
        auto [form, tab, p, a] = openTab(l);
        const QString file = QDir::toNativeSeparators(RaceFile::open(folder.path())->database().path());
        tab.linkPlaceToAthlete(LinkTab::Reread);
        EXPECT_EQ(tab.statusLine()->text(),
                  af ? u"Herlees uit "_qs + file + u": 5 plekke en 4 atlete."_qs
                     : u"Read again from "_qs + file + u": 5 places and 4 athletes."_qs);
        link(tab, 2, 3);
        EXPECT_EQ(tab.statusLine()->text(),
                  af ? u"Plek 2 is aan 2001 Sara Venter gekoppel; \"Stoor\" hou dit in die lêer."_qs
                     : u"Place 2 was linked to 2001 Sara Venter; \"Save\" keeps it in the file."_qs);
        {
            test::MessageAnswers no({QMessageBox::No});
            // The status line must report the refusal and not keep the text of the earlier link.
            link(tab, 4, 3); // Sara holds place 2: asked, and No
            EXPECT_EQ(no.texts.size(), 1);
        }
        EXPECT_EQ(tab.statusLine()->text(),
                  af ? u"Niks is verander nie: plek 4 en 2001 Sara Venter bly soos hulle was."_qs
                     : u"Nothing changed: place 4 and 2001 Sara Venter stay as they were."_qs);
        p->setCurrentCell(-1, -1);
        tab.linkPlaceToAthlete(LinkTab::Link);
        EXPECT_EQ(tab.statusLine()->text(),
                  af ? u"Kies eers die plek en die atleet wat gekoppel word: niks is gekoppel nie."_qs
                     : u"Choose the place and the athlete to link first: nothing was linked."_qs);
        // A reread with the links unsaved asks first; Don't Save reads the file again.
        test::MessageAnswers dontSave({QMessageBox::Discard});
        tab.linkPlaceToAthlete(LinkTab::Reread);
        // The text is checked again here to show that the reread ran after the answer: the line
        // before it still held the message about choosing a row.
        EXPECT_TRUE(tab.statusLine()->text().contains(af ? u"5 plekke en 4 atlete"_qs : u"5 places and 4 athletes"_qs));
    }
}

TEST_F(LinkTabTest, RereadCountsOneAndNoneAsSuch)
{
    // Each case trims the file further.
    struct Case {
        // How many places and athletes to leave in the file. The numbers fall from case to case,
        // as deleted rows don't come back.
        int places, athletes;
        const char16_t *af, *en;
    };
    const Case cases[] = {
        {2, 1, u"2 plekke en 1 atleet", u"2 places and 1 athlete"},
        {1, 0, u"1 plek en 0 atlete", u"1 place and 0 athletes"},
    };
    for (const Case &c : cases)
        for (Language l : {Language::Afrikaans, Language::English}) {
            // The form loads before the rows are deleted, so the right counts can only come from
            // the reread.
            auto [form, tab, p, a] = openTab(l);
            auto f = RaceFile::open(folder.path());
            f->database().exec(u"delete from ZAV04 where Plek > %1"_qs.arg(c.places));
            // Keeps the athletes with the lowest numbers. With limit 0 the inner list is empty, so
            // "not in" holds for every row and the table is emptied.
            f->database().exec(u"delete from ZAV03 where Nommer not in (select Nommer from ZAV03 order by Nommer "
                               u"limit %1)"_qs.arg(c.athletes));
            const QString file = QDir::toNativeSeparators(f->database().path());
            tab.linkPlaceToAthlete(LinkTab::Reread);
            // One takes the singular and zero the plural, in both languages.
            EXPECT_EQ(tab.statusLine()->text(),
                      l == Language::Afrikaans
                          ? u"Herlees uit "_qs + file + u": "_qs + QString::fromUtf16(c.af) + u'.'
                          : u"Read again from "_qs + file + u": "_qs + QString::fromUtf16(c.en) + u'.');
        }
}
