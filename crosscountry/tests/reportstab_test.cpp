/*
 * Drives the reports tab of the race form: reading the finishers, ranking them, showing the report
 * in the preview and handing the document to a word processor. The fixtures write a race file
 * before the form loads it, and the tests then use the tab's controls and compare grids, messages
 * and page texts. A read takes the finish data from the file, so changes have to be stored before
 * it. The list of registered times, which the form prints itself, is tested here as well, and so
 * are groups with different start times.
 */
#include "crosscountry/domain/racereport.h"
#include "crosscountry/ui/linktab.h"
#include "crosscountry/ui/raceform.h"
#include "crosscountry/ui/reportstab.h"
#include "crosscountry/tests/raceformfixture.h"
#include "common/testing/fixtures.h"
#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/shots.h"
#include "common/testing/widgetapp.h"
#include "common/ui/grid.h"
#include "common/ui/preview/previewform.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTableWidget>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::crosscountry;
using namespace dovrin::crosscountry::testing;

namespace {

// Joins the rows as "number=value" in the order shown, so one comparison checks both the values of
// column c and the sequence of the rows.
QString column(const QTableWidget *g, int c)
{
    QStringList out;
    for (int r = 0; r < g->rowCount(); ++r)
        out << cell(g, r, 0) + u'=' + cell(g, r, c);
    return out.join(u' ');
}

/// Two groups of 10 and 11 year olds, two teams, four finishers and one athlete still running.
class ReportsTabTest : public RaceFormFixture {
protected:
    // The file is written and closed again here, before open() makes a form on the same folder.
    // Runner 2003 has an empty finish text and is the one still running.
    ReportsTabTest()
    {
        auto f = RaceFile::open(folder.path());
        f->saveSetup(u"2026/05/04"_qs, u"Skole Landloop"_qs, {}, 2,
                     {{10, 11, u"M"_qs, 5, 1, u"2km"_qs}, {10, 11, u"V"_qs, 5, 2, u"1.5km"_qs}});
        f->addTeam(u"Grey"_qs, u"GR"_qs);
        f->addTeam(u"Eunice"_qs, u"EU"_qs);
        f->database().exec(u"insert into ZAV03 (Nommer, Naam, Van, Oud, Ges, Span, Klaar) values "
                           "('1001', 'Jan', 'Smit', 10, 'M', 1, '00:12:00'), "
                           "('1002', 'Piet', 'Kok', 11, 'M', 1, '00:10:00'), "
                           "('2001', 'Sarel', 'Bos', 11, 'M', 2, '00:11:00'), "
                           "('2002', 'Anna', 'Mol', 10, 'V', 2, '00:10:30'), "
                           "('2003', 'Mia', 'Vis', 10, 'V', 2, '')"_qs);
    }
};

} // namespace

TEST_F(ReportsTabTest, ReadAndRankEachWayWithThePointsShownOnTheControlTab)
{
    auto form = open();
    ReportsTab *tab = form->reportsTab();
    tab->readFinishers();
    QTableWidget *grid = tab->finisherGrid();
    ASSERT_EQ(grid->rowCount(), 4); // 2003 has not finished
    EXPECT_EQ(column(grid, 7), u"1001=00:12:00 1002=00:10:00 2001=00:11:00 2002=00:10:30"_qs);
    // The teams are listed as soon as the data is read; their medals stay blank until a ranking is
    // made.
    EXPECT_EQ(column(tab->medalGrid(), 1), u"1= 2="_qs);

    // Checking the option is enough to rank, without a further button. The rows are put in the
    // order of their places.
    tab->rankingOption(Ranking::Total)->setChecked(true);
    EXPECT_EQ(column(grid, 11), u"1002=1 2002=2 2001=3 1001=4"_qs);
    // The unsaved points of the group grid count.
    form->groupGrid()->item(0, 3)->setText(u"3"_qs);
    // With the boys' points changed from 5 to 3, the three boys get 3, 2 and 1, while the girls'
    // winner still gets 5. The rows now stand group by group.
    tab->rankingOption(Ranking::Group)->setChecked(true);
    EXPECT_EQ(column(grid, 15), u"1002=3 2001=2 1001=1 2002=5"_qs);
    EXPECT_EQ(column(grid, 11), u"1002=1 2001=3 1001=4 2002=2"_qs); // kept from the overall ranking
    EXPECT_TRUE(grid->isVisibleTo(tab));

    tab->rankingOption(Ranking::Medals)->setChecked(true);
    EXPECT_FALSE(grid->isVisibleTo(tab));
    EXPECT_TRUE(tab->medalGrid()->isVisibleTo(tab));
    // Both teams have two medals. The boys' go to 1002, 2001 and 1001, that is to teams 1, 2 and
    // 1, and the girls' gold goes to 2002 of team 2.
    EXPECT_EQ(column(tab->medalGrid(), 4), u"2=2 1=2"_qs); // Eunice gold and silver, Grey gold and bronze
    EXPECT_EQ(column(tab->medalGrid(), 1), u"2=1 1=1"_qs);

    // A read keeps the chosen kind and ranks what it read; choosing the chosen kind again ranks again.
    tab->rankingOption(Ranking::Total)->setChecked(true);
    tab->readFinishers();
    EXPECT_EQ(column(grid, 11), u"1002=1 2002=2 2001=3 1001=4"_qs);
    form->show();
    form->tabs()->setCurrentIndex(4);
    // Clicking a radio button that is already checked gives a clicked signal but no toggled one,
    // so a tab that listened to toggled alone would not rank again. The page must be shown for the
    // mouse click.
    QTest::mouseClick(tab->rankingOption(Ranking::Total), Qt::LeftButton);
    EXPECT_EQ(column(grid, 11), u"1002=1 2002=2 2001=3 1001=4"_qs);

    // A language switch keeps the ranking and shows the letters of the other language.
    form->switchLanguage();
    EXPECT_EQ(column(grid, 11), u"1002=1 2002=2 2001=3 1001=4"_qs);
    // The form was opened in Afrikaans, where Anna's letter is V; after the switch it is F. The
    // rows keep their ranked order.
    EXPECT_EQ(column(grid, 4), u"1002=M 2002=F 2001=M 1001=M"_qs);
    EXPECT_EQ(tab->rankingOption(Ranking::Total)->text(), u"&Total");
    // The document has another name in each language, so the path has to follow the switch.
    EXPECT_TRUE(tab->documentPath().endsWith(raceReportFileName(Language::English)));
}

TEST_F(ReportsTabTest, DisplayShowsThePreviewAndWritesTheDocumentInTheProgramFolder)
{
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = open(l);
        ReportsTab *tab = form->reportsTab();
        tab->readFinishers();
        tab->rankingOption(Ranking::Group)->setChecked(true);
        tab->pointSystemOption()->setChecked(true);
        tab->printRaceReport();
        ASSERT_TRUE(form->preview());
        EXPECT_TRUE(form->preview()->isVisible());
        // The progress bar must be gone once the preview is up.
        EXPECT_FALSE(tab->progressBar()->isVisible());
        const auto doc = form->preview()->document();
        ASSERT_EQ(doc->pageCount(), 5); // two groups, three standings
        const bool afr = l == Language::Afrikaans;
        EXPECT_TRUE(doc->pageText(1).contains(afr ? u"Groep posisies: Vroulik -  10- 11 V (1.5km)."_qs
                                                  : u"Group positions: Female -  10 -  11 F (1.5km)."_qs))
            << doc->pageText(1).toStdString();
        // Each group's winner gets 5 points. Eunice has 4 for the boys' second place and 5 for the
        // girls' first, together 9; Grey has 5 + 3 = 8.
        EXPECT_TRUE(doc->pageText(4).contains(u"Eunice | 9\nGrey | 8"_qs)) << doc->pageText(4).toStdString();
        EXPECT_TRUE(QFile::exists(folder.file(afr ? u"Pad.doc"_qs : u"Road.doc"_qs)));
        EXPECT_EQ(tab->documentPath(), folder.file(afr ? u"Pad.doc"_qs : u"Road.doc"_qs));
        form->preview()->close();
    }
}

TEST_F(ReportsTabTest, DisplayWithNothingToPrintSaysWhatIsMissingAndMakesNoPage)
{
    auto form = open();
    ReportsTab *tab = form->reportsTab();
    // Prints while the message answers are in force, checks that no preview is visible and returns
    // the first message. If none came the text is empty, so the check on its words fails.
    const auto displayed = [&] {
        test::MessageAnswers answers;
        tab->printRaceReport();
        EXPECT_FALSE(form->preview() && form->preview()->isVisible());
        return answers.texts.value(0);
    };
    tab->rankingOption(Ranking::Total)->setChecked(true);
    EXPECT_TRUE(displayed().contains(u"lees eers die data"_qs));

    // Read with no kind chosen: the rows are not ranked.
    auto unranked = open();
    tab = unranked->reportsTab();
    tab->readFinishers();
    {
        test::MessageAnswers answers;
        tab->printRaceReport();
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].startsWith(u"Kies eers hoe die uitslae gerangskik word"));
    }

    // Nobody finished.
    RaceFile::open(folder.path())->database().exec(u"update ZAV03 set Klaar = ''"_qs);
    tab->rankingOption(Ranking::Group)->setChecked(true);
    tab->readFinishers();
    test::MessageAnswers answers;
    tab->printRaceReport();
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(answers.texts[0].contains(u"geen atleet het die wedloop klaargemaak nie"));
    EXPECT_FALSE(unranked->preview() && unranked->preview()->isVisible());
}

TEST_F(ReportsTabTest, EditSaysWhenThereIsNoDocumentAndStartsTheWordProcessorWithThePath)
{
    auto form = open(Language::English);
    ReportsTab *tab = form->reportsTab();
    {
        // Nothing has been printed in this folder yet, so the message names the document that was
        // looked for.
        test::MessageAnswers answers;
        tab->editRaceReport();
        ASSERT_EQ(answers.texts.size(), 1);
        EXPECT_TRUE(answers.texts[0].contains(u"Road.doc"_qs));
    }
    tab->rankingOption(Ranking::Total)->setChecked(true);
    tab->readFinishers();
    tab->printRaceReport();
    form->preview()->close();

    // A word processor that writes down the argument it was given.
    const QString seen = folder.file(u"seen.txt"_qs);
    // The blank in the program's name shows whether the path is started as one program or split
    // into a program and an argument.
    const QString program = folder.file(u"word processor.sh"_qs);
    {
        QFile f(program);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Written aside and renamed, so the file is there only once it is whole.
        f.write(("#!/bin/sh\nprintf '%s' \"$1\" > '" + seen.toUtf8() + ".part' && mv '" + seen.toUtf8() + ".part' '"
                 + seen.toUtf8() + "'\n"));
        // Without the execute permission the system would refuse to start the script.
        f.setPermissions(f.permissions() | QFile::ExeOwner);
    }
    // The program is stored in the race's header row before the second form is opened, which loads
    // the race again. The document printed above is still in the folder.
    state->file->database().exec(u"update ZAV00 set Word = ?"_qs, {program});
    form = open(Language::English);
    test::MessageAnswers answers;
    form->reportsTab()->editRaceReport();
    // The script runs as a process of its own, so its file can appear well after the call returns;
    // the wait ends after ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(seen); }, 10000));
    QFile f(seen);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), folder.file(u"Road.doc"_qs));
    EXPECT_TRUE(answers.texts.isEmpty());
}

TEST_F(ReportsTabTest, TimesListPrintsTheRangeAndMovesOn)
{
    auto form = open();
    // Registers places 1 to 3, of which only the last is to be printed.
    for (int i = 0; i < 3; ++i)
        form->registerPlace();
    form->printFrom()->setText(u"3"_qs);
    form->printTo()->setText(u"3"_qs);
    // QLineEdit::setText does not emit textEdited, so the signal is sent by hand to make the form
    // take the value as typed by the official.
    form->printTo()->textEdited(u"3"_qs);
    form->printTimesList(); // a batch of one place
    ASSERT_TRUE(form->preview());
    const auto doc = form->preview()->document();
    EXPECT_TRUE(
        doc->pageText(0).contains(u"Skole Landloop - 2026/05/04\nTye reeds in: Vanaf  3 tot  3\nPos | Tyd\n3 | "_qs))
        << doc->pageText(0).toStdString();
    EXPECT_TRUE(QFile::exists(folder.file(u"Tyd.doc"_qs)));
    EXPECT_EQ(std::count_if(doc->pages[0].items.begin(), doc->pages[0].items.end(),
                            [](const docs::PageItem &i) { return std::holds_alternative<docs::PictureItem>(i); }),
              1); // the logo
    // After the print the range starts one past the last printed place. From 4 to 3 is an empty
    // range, which is why the next print shows nothing.
    EXPECT_EQ(form->printFrom()->text(), u"4");
    EXPECT_EQ(form->printTo()->text(), u"3");
    form->preview()->close();
    form->printTimesList();
    EXPECT_FALSE(form->preview()->isVisible()); // nothing new since

    form->registerPlace();
    form->registerPlace();
    form->printTimesList();
    // Places 4 and 5 were registered since, and the end of the range moved to 5 with them although
    // 3 had been typed before.
    EXPECT_TRUE(form->preview()->document()->pageText(0).contains(u"Vanaf  4 tot  5"_qs));
    EXPECT_EQ(form->printFrom()->text(), u"6");
}

TEST_F(ReportsTabTest, MnemonicsOfTheReportsTabAreUnique)
{
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = open(l);
        // The reports page is brought to the front first, so that its controls are the ones shown
        // together with the form's own.
        form->tabs()->setCurrentIndex(4);
        const QStringList problems = test::mnemonicProblems(form.get());
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u"; "_qs).toStdString();
    }
}

namespace {

/// Three groups started at three different times of day behind a master clock started at 09:00:00, one
/// finisher in each; the group rows hold different start delays, so a start read from another group's row shows.
class StaggeredStartTest : public RaceFormFixture {
protected:
    // The time of day is fixed at 09:45:00, after the last start. The starts are in seconds since
    // midnight: 32400 is 09:00:00 and 33030 is 09:10:30. The places hold readings of the master
    // clock, so 1650 is 27:30 after 09:00:00, whatever group the runner belongs to.
    StaggeredStartTest()
    {
        now = QTime(9, 45, 0);
        auto f = RaceFile::open(folder.path());
        f->saveSetup(u"2026/05/04"_qs, u"Skole Landloop"_qs, {}, 3,
                     {{10, 11, u"M"_qs, 5, 1, u"2km"_qs},
                      {10, 11, u"V"_qs, 5, 2, u"1.5km"_qs},
                      {12, 13, u"M"_qs, 5, 3, u"3km"_qs}});
        f->addTeam(u"Grey"_qs, u"GR"_qs);
        QVector<Athlete> a{{-1, u"1001"_qs, u"Jan"_qs, u"Smit"_qs, 10, u"M"_qs, 1, {}, {}, 0, {}},
                           {-1, u"1002"_qs, u"Anna"_qs, u"Mol"_qs, 11, u"V"_qs, 1, {}, {}, 0, {}},
                           {-1, u"1003"_qs, u"Piet"_qs, u"Kok"_qs, 12, u"M"_qs, 1, {}, {}, 0, {}}};
        f->saveAthletes(a);
        f->savePlaces(
            {{1, u"00:27:30"_qs, {}, {}, 1650}, {2, u"00:27:30"_qs, {}, {}, 1650}, {3, u"00:31:00"_qs, {}, {}, 1860}},
            0);
        // Slot 0 is the master clock and has no begin text; slots 1 to 3 belong to the groups in
        // the order of the setup.
        f->storeStart(0, 32400, {});
        f->storeStart(1, 32404, u"09:00:04"_qs);
        f->storeStart(2, 32700, u"09:05:00"_qs);
        f->storeStart(3, 33030, u"09:10:30"_qs);
    }
};

} // namespace

TEST_F(StaggeredStartTest, EveryReportTakesEachGroupsOwnStartAsTheLinkTabDoes)
{
    // Both passes use the same folder, so the second links places and athletes that the first has
    // already linked and saved, and must reach the same times.
    for (Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        auto form = open(l);
        LinkTab &link = *form->linkTab();
        // The data rows of this grid are numbered from 1.
        for (int row = 1; row <= 3; ++row) { // place n to athlete n
            link.placeGrid()->setCurrentDataRow(row);
            link.athleteGrid()->setCurrentDataRow(row);
            link.linkPlaceToAthlete(LinkTab::Link);
        }
        const ui::Grid *linked = link.athleteGrid();
        // The group's delay behind the master clock comes off each reading: 1650 - 4 = 1646 or
        // 27:26, 1650 - 300 = 1350 or 22:30, and 1860 - 630 = 1230 or 20:30. Two runners with the
        // same reading therefore get different times.
        const QStringList want{u"00:27:26"_qs, u"00:22:30"_qs, u"00:20:30"_qs};
        const QStringList begins{u"09:00:04"_qs, u"09:05:00"_qs, u"09:10:30"_qs};
        for (int row = 1; row <= 3; ++row) {
            EXPECT_EQ(linked->textMatrix(row, 7), want[row - 1]);
            EXPECT_EQ(linked->textMatrix(row, 9), begins[row - 1]);
        }
        {
            test::MessageAnswers saved;
            // The links have to be in the file before the reports tab reads its finishers from
            // there. The answers object takes the message a save may show, which would otherwise
            // wait for a person.
            link.linkPlaceToAthlete(LinkTab::Save);
        }

        ReportsTab *tab = form->reportsTab();
        tab->readFinishers();
        const QTableWidget *grid = tab->finisherGrid();
        ASSERT_EQ(grid->rowCount(), 3);
        for (int r = 0; r < 3; ++r) {
            // The finisher grid counts its rows from 0 and the link grid from 1, so row r here is
            // row r + 1 there.
            const int row = r + 1;
            EXPECT_EQ(cell(grid, r, 0), linked->textMatrix(row, 0));
            EXPECT_EQ(cell(grid, r, 7), linked->textMatrix(row, 7));
            EXPECT_EQ(cell(grid, r, 8), linked->textMatrix(row, 8));
            EXPECT_EQ(cell(grid, r, 9), linked->textMatrix(row, 9));
        }
        // The same times as seconds, which the ranking below follows: the least, 1230, comes
        // first.
        EXPECT_EQ(column(grid, 10), u"1001=1646 1002=1350 1003=1230"_qs);

        // The latest start wins overall although its finish came last.
        tab->rankingOption(Ranking::Total)->setChecked(true);
        EXPECT_EQ(column(grid, 11), u"1003=1 1002=2 1001=3"_qs);
        tab->printRaceReport();
        ASSERT_TRUE(form->preview());
        const QString page = form->preview()->document()->pageText(0);
        // The printed time is the runner's own 00:20:30, not the master clock's reading of
        // 00:31:00.
        EXPECT_TRUE(page.contains(u"1003 | 1 | Piet | Kok | M - 12 | GR | 00:20:30"_qs)) << page.toStdString();
        EXPECT_TRUE(page.contains(u"1002 | 2 | Anna | Mol | "_qs + (l == Language::English ? u"F"_qs : u"V"_qs)
                                  + u" - 11 | GR | 00:22:30"_qs))
            << page.toStdString();
        EXPECT_TRUE(page.contains(u"1001 | 3 | Jan | Smit | M - 10 | GR | 00:27:26"_qs)) << page.toStdString();
        // For a person to look at, when DOVRIN_SHOTS names a folder.
        if (const QString shots = test::shotsFolder(); !shots.isEmpty()) {
            const QString tag = l == Language::English ? u"en"_qs : u"af"_qs;
            form->resize(1300, 760);
            form->tabs()->setCurrentIndex(3);
            form->grab().save(shots + u"/race-link-"_qs + tag + u".png"_qs);
            form->tabs()->setCurrentIndex(4);
            form->grab().save(shots + u"/race-reports-"_qs + tag + u".png"_qs);
            // QFile::copy does not overwrite, so a document left by an earlier run is removed
            // first.
            QFile::remove(shots + u'/' + raceReportFileName(l));
            QFile::copy(tab->documentPath(), shots + u'/' + raceReportFileName(l));
        }
        form->preview()->close();
    }
}

// What "Lees data" says, the whole file path in it, stands under the tab's controls, wrapped to their
// column: the grids beside them stay where they were.
TEST_F(ReportsTabTest, TheReadDataStatusWrapsUnderTheControlsAndMovesNoGrid)
{
    auto form = open();
    form->resize(1100, 700);
    form->tabs()->setCurrentWidget(form->reportsTab());
    form->show();
    // Positions and sizes are final only once the window is on the screen and has been laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ReportsTab *tab = form->reportsTab();
    auto *status = tab->findChild<QLabel *>(u"lblVerslagStatus"_qs);
    ASSERT_TRUE(status);
    // The position is noted while the status is still empty, for comparison after the long text
    // has been set.
    const int gridAt = tab->finisherGrid()->x();
    tab->readFinishers();
    // A new text makes the layout run again through posted events; they are handled here so that
    // the geometry read below is the new one.
    QCoreApplication::processEvents();
    ASSERT_FALSE(status->text().isEmpty());
    EXPECT_EQ(tab->finisherGrid()->x(), gridAt);
    EXPECT_LT(status->geometry().right(), tab->finisherGrid()->x());
    // The height the text needs at the label's present width. The 10000 only leaves room
    // downwards, so the result is the height of the wrapped lines and not that of the label.
    const QRect wrapped =
        status->fontMetrics().boundingRect(QRect(0, 0, status->width(), 10000), Qt::TextWordWrap, status->text());
    EXPECT_LE(wrapped.height(), status->height()) << "every line of it is shown";
}

TEST_F(ReportsTabTest, ReadDataSaysHowManyFinishersItReadFromTheFile)
{
    for (Language l : {Language::Afrikaans, Language::English}) {
        const bool af = l == Language::Afrikaans;
        auto form = open(l);
        ReportsTab *tab = form->reportsTab();
        auto *status = tab->findChild<QLabel *>(u"lblVerslagStatus"_qs);
        ASSERT_TRUE(status);
        // The status shows the path with the separators of the platform, so the expected text is
        // built in the same way.
        const QString file = QDir::toNativeSeparators(RaceFile::open(folder.path())->database().path());
        tab->readFinishers();
        EXPECT_EQ(status->text(),
                  af ? u"4 atlete met 'n tyd is uit "_qs + file + u" gelees."_qs
                     : u"4 athletes with a time were read from "_qs + file + u"."_qs);
        // Leaves 1002 as the only finisher, to check that the sentence changes to the singular.
        RaceFile::open(folder.path())->database().exec(u"update ZAV03 set Klaar = '' where Nommer <> '1002'"_qs);
        tab->readFinishers();
        EXPECT_EQ(status->text(),
                  af ? u"1 atleet met 'n tyd is uit "_qs + file + u" gelees."_qs
                     : u"1 athlete with a time was read from "_qs + file + u"."_qs);
        RaceFile::open(folder.path())->database().exec(u"update ZAV03 set Klaar = ''"_qs);
        tab->readFinishers();
        EXPECT_EQ(status->text(),
                  af ? u"Geen atleet in "_qs + file + u" het nog 'n tyd nie: daar is niks om te rangskik nie."_qs
                     : u"No athlete in "_qs + file + u" has a time yet: there is nothing to rank."_qs);
        form->switchLanguage();
        EXPECT_TRUE(status->text().isEmpty()) << "what it said was in the other language";
        // The folder is shared by both passes of the loop, so the finish texts are put back for
        // the second one to count four finishers again. Runner 2003 falls under else and stays
        // without a time.
        RaceFile::open(folder.path())
            ->database()
            .exec(u"update ZAV03 set Klaar = case Nommer when '1001' then '00:12:00' when '1002' then '00:10:00' "
                  "when '2001' then '00:11:00' when '2002' then '00:10:30' else '' end"_qs);
    }
}
