/*
 * Drives the page that merges a second meeting file into a main one, mostly by clicking its
 * widgets and then reading message texts, labels and database rows. Test data goes into two small
 * meeting files first; a page is then opened on the main one, a second file is chosen,
 * "cmdKombineer" opens the team mapping and "cmdKombi" asks for confirmation and writes. Message
 * boxes are answered from a scripted list, which must exist before the click that raises the box.
 * One test calls the combining function directly, and the last ones go through the whole utilities
 * form, where another page can change the main data set.
 */
#include "utilities/tests/fixture.h"

#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/shots.h"
#include "common/testing/widgetapp.h"
#include "utilities/ui/combinepage.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

using namespace dovrin;
using namespace dovrin::utilities;
using namespace dovrin::utilities::testing;

namespace {

// Supplies two meetings that overlap in one team and one athlete, so a single combination
// exercises both matching and adding. Tests may add rows through build() and second() before
// opening the page.
class CombinePageTest : public TwoMeetingsTest {
protected:
    void SetUp() override
    {
        test::app();
        // The main file uses team numbers 3 and 7, leaving a gap. New teams are expected after the
        // highest number, so Hawks becomes 8 and not 4.
        build().settings(u"Opm"_qs, u"Hoof"_qs).team(3, u"Eagles"_qs, u"EAG"_qs).team(7, u"Lions"_qs, u"LIO"_qs);
        build().athlete(7, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        // Lions is team 1 here but 7 in the main file, so teams have to be matched by something
        // other than number. Jan Smit is athlete 1001 here and 7001 there: team number times 1000
        // plus running number.
        second().settings(u"Opm"_qs, u"Tweede"_qs).team(1, u"Lions"_qs, u"LIO"_qs).team(2, u"Hawks"_qs, u"HAW"_qs);
        second().athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 12);
        // Piet Nel belongs to a team the main file lacks. With Hawks renumbered from 2 to 8, his
        // number 2004 becomes 8004, and his entry has to follow him.
        second().athlete(2, 4, u"Piet"_qs, u"Nel"_qs, u"S"_qs, 13);
        second().entry(1001, event(12, false), 0, 12.5, 1);
        second().entry(2004, event(13, false), 0, 12.9, 2);
        // Stands in the same folder as the second meeting, so a test can choose a file that exists
        // but cannot be read as a meeting.
        test::writeFile(otherFile(u"notes.txt"_qs), "no meeting here");
    }
    std::unique_ptr<CombinePage> open(Language l = Language::Afrikaans)
    {
        m_language = l;
        // The page gets a function rather than a fixed language, so a test can change m_language
        // and call retranslate() on the same page. The function holds a pointer to the fixture, so
        // the page must not outlive it.
        auto page = std::make_unique<CombinePage>(load(), [this] { return m_language; });
        page->activate();
        return page;
    }
    // Returns void because ASSERT_TRUE needs that. A failed assertion leaves only this helper, and
    // the calling test goes on with its next line. The folder has to be shown first, since the
    // file is picked from that folder's list.
    static void chooseIn(MeetingChooser *c, const QString &folder, const QString &name)
    {
        c->showFolder(folder);
        ASSERT_TRUE(c->chooseFile(name));
    }
    // Looks the button up by object name at any depth below w. The result is null when the name or
    // the type does not match, and callers use it unchecked, so renaming a button in the page
    // means renaming it here too.
    static QPushButton *button(QWidget *w, const char *name)
    {
        return w->findChild<QPushButton *>(QLatin1String(name));
    }
    static QRadioButton *option(QWidget *w, const char *name)
    {
        return w->findChild<QRadioButton *>(QLatin1String(name));
    }
    // Gives one string for each team of the main file, number and abbreviation joined by a bar,
    // such as "3|EAG". Tests compare it before and after to see whether anything was written.
    QStringList teams() const { return dump(u"AtlD20"_qs, {u"Nommer"_qs, u"Afkort"_qs}); }

    Language m_language = Language::Afrikaans;
};

/// Counts the times a widget is shown.
class ShowCounter : public QObject {
public:
    int shown = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            ++shown;
        // False lets the event travel on to the widget; true would swallow it and alter the
        // behaviour being watched.
        return false;
    }
};

} // namespace

TEST_F(CombinePageTest, CombinesTheSecondFileIntoTheActiveMeetingAfterConfirming)
{
    auto page = open();
    EXPECT_EQ(page->mainChooser()->value(1), u"Hoof"_qs);
    // Before a second file is chosen, and for a file that is no meeting, "Kombineer" says what to do first.
    for (const QString &chosen : {QString(), u"notes.txt"_qs}) {
        if (!chosen.isEmpty())
            chooseIn(page->secondChooser(), m_other.path(), chosen);
        // A new set of answers for each round, so texts holds just the message of this click.
        test::MessageAnswers answers({QMessageBox::Ok});
        button(page.get(), "cmdKombineer")->click();
        EXPECT_EQ(answers.texts, QStringList{u"Kies eers die tweede datastel: 'n byeenkoms lêer in die lys."_qs})
            << chosen.toStdString();
        // The page itself is never shown in this test, so isVisible() would be false for every
        // child. isVisibleTo() asks whether the frame would appear if the page did.
        EXPECT_FALSE(page->mappingFrame()->isVisibleTo(page.get()));
    }

    // A file of the active meeting's name in another folder is another file.
    chooseIn(page->secondChooser(), m_other.path(), u"Kvd00.mdb"_qs);
    button(page.get(), "cmdKombineer")->click();
    ASSERT_TRUE(page->mappingFrame()->isVisibleTo(page.get()));
    EXPECT_FALSE(button(page.get(), "cmdKombineer")->isEnabled());
    ui::Grid *grid = page->mapping();
    // Two rows come before the teams, so the second file's two teams fill rows 2 and 3: Lions
    // paired with the main file's Lions, and Hawks offered as new team 8 with abbreviation HAW.
    ASSERT_EQ(grid->rows(), 4);
    EXPECT_EQ(grid->textMatrix(2, 0) + grid->textMatrix(2, 3), u"LionsLions"_qs);
    EXPECT_EQ(grid->textMatrix(3, 2) + grid->textMatrix(3, 4), u"8HAW"_qs);
    // "Kanselleer" gives the choosers back; "Kombineer" again reads the second file afresh.
    button(page.get(), "cmdKans")->click();
    EXPECT_FALSE(page->mappingFrame()->isVisibleTo(page.get()));
    EXPECT_TRUE(button(page.get(), "cmdKombineer")->isVisibleTo(page.get()));
    EXPECT_TRUE(button(page.get(), "cmdKombineer")->isEnabled());
    // Written to the second file while the mapping is closed. If the page reused the teams it read
    // the first time, the grid would stay at 4 rows; reading again gives 5, with Owls numbered 9
    // after Hawks took 8.
    second().team(5, u"Owls"_qs, u"OWL"_qs);
    button(page.get(), "cmdKombineer")->click();
    ASSERT_EQ(grid->rows(), 5);
    EXPECT_EQ(grid->textMatrix(4, 2) + grid->textMatrix(4, 4), u"9OWL"_qs);

    {
        // "Nee" writes nothing and keeps the mapping.
        test::MessageAnswers answers({QMessageBox::No});
        button(page.get(), "cmdKombi")->click();
        ASSERT_EQ(answers.texts.size(), 1);
        // The question has to name the full path of the file about to be changed, since both files
        // here are called Kvd00.mdb.
        EXPECT_TRUE(answers.texts[0].contains(QDir::toNativeSeparators(m_folder.file(u"Kvd00.mdb"_qs))));
        EXPECT_EQ(answers.defaults, QStringList{u"&Nee"_qs}) << "Enter changes no file";
        EXPECT_TRUE(page->mappingFrame()->isVisibleTo(page.get()));
        EXPECT_EQ(teams(), (QStringList{u"3|EAG"_qs, u"7|LIO"_qs}));
    }
    test::MessageAnswers answers({QMessageBox::Yes});
    button(page.get(), "cmdKombi")->click();
    // The confirmation is texts[0] and the summary texts[1]. Only the first has a scripted answer,
    // yet both are recorded.
    ASSERT_EQ(answers.texts.size(), 2);
    // Hawks and Owls are the two teams added, Piet Nel the one athlete added, and Jan Smit the one
    // updated because both files hold him.
    EXPECT_TRUE(answers.texts[1].contains(u"Spanne bygevoeg: 2\nAtlete bygevoeg: 1\nAtlete opgedateer: 1"_qs))
        << answers.texts[1].toStdString();
    EXPECT_TRUE(answers.texts[1].contains(u"Aflosinskrywings en veldpogings"_qs));
    EXPECT_EQ(teams(), (QStringList{u"3|EAG"_qs, u"7|LIO"_qs, u"8|HAW"_qs, u"9|OWL"_qs}));
    // Entries are renumbered along with their athletes: 1001 becomes 7001 through the match with
    // Lions, and 2004 becomes 8004 through the new team.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs}), (QStringList{u"7001"_qs, u"8004"_qs}));
    EXPECT_FALSE(page->mappingFrame()->isVisibleTo(page.get()));
    EXPECT_TRUE(button(page.get(), "cmdKombineer")->isVisibleTo(page.get()));
    EXPECT_TRUE(button(page.get(), "cmdKombineer")->isEnabled());
    // The item pass ran last: it names itself and the second file brought no item.
    EXPECT_EQ(page->findChild<QLabel *>(u"lblSpn"_qs)->text(), u"Toets vir ekstra items"_qs);
    EXPECT_EQ(page->findChild<QLabel *>(u"lblAtl"_qs)->text(), QString());
}

// While combining, the lines above the bar name each team and athlete of the second file in turn.
TEST_F(CombinePageTest, WhileCombiningTheLinesNameEachTeamAndAthleteInTurn)
{
    auto page = open();
    chooseIn(page->secondChooser(), m_other.path(), u"Kvd00.mdb"_qs);
    button(page.get(), "cmdKombineer")->click();
    auto *team = page->findChild<QLabel *>(u"lblSpn"_qs);
    auto *athlete = page->findChild<QLabel *>(u"lblAtl"_qs);
    QStringList seen;
    // The labels are read at the moment the bar moves, because after the combination they hold the
    // text of a later pass. This works only while the page sets both labels before it advances the
    // bar.
    QObject::connect(page->findChild<QProgressBar *>(u"pbarKombi"_qs), &QProgressBar::valueChanged, page.get(),
                     [&] { seen << team->text() + u" | "_qs + athlete->text(); });
    test::MessageAnswers answers({QMessageBox::Yes});
    button(page.get(), "cmdKombi")->click();
    EXPECT_TRUE(seen.contains(u"Lions (LIO) | Jan, Smit"_qs)) << seen.join(u" / "_qs).toStdString();
}

// Each count of the summary is its own: two new teams, three new athletes with four entries, an
// athlete the main file already holds, two new items, and three main athletes without events.
TEST_F(CombinePageTest, TheSummaryCountsEachKindOfRowApart)
{
    second().team(5, u"Owls"_qs, u"OWL"_qs);
    second().athlete(2, 5, u"Sara"_qs, u"Venter"_qs, u"M"_qs, 13);
    second().athlete(2, 6, u"Koos"_qs, u"Kok"_qs, u"S"_qs, 12);
    // With the fixture's two entries these make four: 1001, 2004, 2005 and 2006. All are new, as
    // the main file starts with none, so the overwritten count must stay 0.
    second().entry(2005, event(13, true), 0, 14.1, 1);
    second().entry(2006, event(12, false), 0, 13.2, 3);
    second().item(1, event(13, false), 0, u"09:00"_qs).item(2, event(14, false), 0, u"10:00"_qs);
    // Athletes 3002, 3003 and 3004 get no entries, so the clean-up ticked with "chkBehou" removes
    // them and gives the three removed rows of the summary.
    for (int running : {2, 3, 4})
        build().athlete(3, running, u"Naam"_qs, u"Van"_qs + QString::number(running), u"S"_qs, 14);
    auto page = open();
    // A child receives a Show event only when its parents are visible, so without this the counter
    // below would stay at 0.
    page->show();
    page->findChild<QCheckBox *>(u"chkItems"_qs)->setChecked(true);
    page->findChild<QCheckBox *>(u"chkBehou"_qs)->setChecked(true);
    chooseIn(page->secondChooser(), m_other.path(), u"Kvd00.mdb"_qs);
    button(page.get(), "cmdKombineer")->click();
    ASSERT_TRUE(page->mappingFrame()->isVisibleTo(page.get()));
    auto *bar = page->findChild<QProgressBar *>(u"pbarKombi"_qs);
    ShowCounter barShown;
    // Installed once the mapping is open, so that only showings caused by the combination itself
    // are counted.
    bar->installEventFilter(&barShown);
    test::MessageAnswers answers({QMessageBox::Yes, QMessageBox::Ok});
    button(page.get(), "cmdKombi")->click();
    ASSERT_EQ(answers.texts.size(), 2);
    // The bar showed the combination going through the second file's four athletes, and went with it.
    EXPECT_EQ(barShown.shown, 1);
    EXPECT_EQ(bar->maximum(), 4);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(answers.texts[1].contains(u"Spanne bygevoeg: 2\nAtlete bygevoeg: 3\nAtlete opgedateer: 1\n"
                                          u"Inskrywings bygevoeg: 4\nInskrywings oorskryf: 0\nItems bygevoeg: 2\n"
                                          u"Rye verwyder: 3\n"_qs))
        << answers.texts[1].toStdString();
    // One athlete and the three without entries, plus three added, less three removed, leaves
    // four: 7001, 8004, 8005 and 8006.
    EXPECT_EQ(dump(u"AtlD30"_qs, {u"Naam"_qs}).size(), 4);
}

// "Hou prestasies as PB" alone makes the combined performances the best ones: left unticked, the
// entries added keep a nought for their best, whichever answer is chosen for existing athletes.
TEST_F(CombinePageTest, ThePerformancesBecomeTheBestOnlyWhenTheBoxIsTicked)
{
    auto page = open();
    chooseIn(page->secondChooser(), m_other.path(), u"Kvd00.mdb"_qs);
    // Runs one whole combination with the options as they stand. The second file is chosen once
    // outside, since the chooser keeps it between runs. An assertion that fails in here ends only
    // the lambda, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    const auto combine = [&] {
        button(page.get(), "cmdKombineer")->click();
        ASSERT_TRUE(page->mappingFrame()->isVisibleTo(page.get()));
        test::MessageAnswers answers({QMessageBox::Yes, QMessageBox::Ok});
        button(page.get(), "cmdKombi")->click();
        ASSERT_EQ(answers.texts.size(), 2);
    };
    const auto bests = [this] { return dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs, u"PB2"_qs}); };

    // Existing athletes replaced (the default), no PBs asked for.
    ASSERT_TRUE(option(page.get(), "optBestaan_0")->isChecked());
    ASSERT_NO_FATAL_FAILURE(combine());
    EXPECT_EQ(bests(), (QStringList{u"7001|12.5|0.0"_qs, u"8004|12.9|0.0"_qs}));

    // Existing athletes kept, PBs asked for: every performance is now the best.
    option(page.get(), "optBestaan_1")->setChecked(true);
    page->findChild<QCheckBox *>(u"chkBP"_qs)->setChecked(true);
    // This run starts from the result of the first. Its entries are already in the main file with
    // a best of 0.0, so the expected change shows that ticking the box also fills PB2 for rows
    // that were there before.
    ASSERT_NO_FATAL_FAILURE(combine());
    EXPECT_EQ(bests(), (QStringList{u"7001|12.5|12.5"_qs, u"8004|12.9|12.9"_qs}));
}

TEST_F(CombinePageTest, TheCurrentDataPanelNamesTheActiveFileInTheFormsLanguage)
{
    auto page = open();
    const QString path = QDir::toNativeSeparators(m_folder.file(u"Kvd00.mdb"_qs));
    EXPECT_EQ(page->findChild<QLabel *>(u"Label18"_qs)->text(), u"Huidige data:"_qs);
    EXPECT_EQ(page->findChild<QLabel *>(u"lblCurrentPath"_qs)->text(), path);
    // Changing the variable alone does nothing to the texts on screen; retranslate() makes the
    // page ask for the language again. The path is data and must come through unchanged.
    m_language = Language::English;
    page->retranslate();
    EXPECT_EQ(page->findChild<QLabel *>(u"Label18"_qs)->text(), u"Current Data:"_qs);
    EXPECT_EQ(page->findChild<QLabel *>(u"lblCurrentPath"_qs)->text(), path);
}

TEST_F(CombinePageTest, TheCleanUpPassesNameThemselves)
{
    second().item(1, event(13, false), 0, u"09:00"_qs);
    std::vector<std::pair<CombineStep, int>> seen;
    CombineOptions o;
    // Each of these switches on one clean-up pass, and the passes are expected in the order
    // selection, results, athletes.
    o.selectByTable = o.removeResults = o.removeAthletesWithoutEntries = true;
    load();
    combineMeetings(meeting(), *m_second, mapTeams(meeting(), *m_second), load().events(), o, {}, {},
                    [&](CombineStep pass, int added) { seen.emplace_back(pass, added); });
    // The item pass reports twice, with 0 when it starts and with 1 after the item is added. The
    // clean-up passes report once each, with 0.
    EXPECT_EQ(seen,
              (std::vector<std::pair<CombineStep, int>>{{CombineStep::Items, 0},
                                                        {CombineStep::Items, 1},
                                                        {CombineStep::Selection, 0},
                                                        {CombineStep::Results, 0},
                                                        {CombineStep::Athletes2, 0}}));
    // The clean-up passes speak Afrikaans on both forms.
    for (Language l : {Language::Afrikaans, Language::English})
        EXPECT_EQ(
            (QStringList{passText(CombineStep::Selection, l), passText(CombineStep::Results, l),
                         passText(CombineStep::Athletes2, l)}),
            (QStringList{u"Verwyder ekstra uitslae"_qs, u"Verwyder prestasies"_qs, u"Verwyder ekstra atlete"_qs}));
    EXPECT_EQ(passText(CombineStep::Items, Language::English), u"Check for extra events."_qs);

    // The page shows them: the item count after the item pass on the English form.
    m_second->exec(u"DELETE FROM AtlD40"_qs);
    second().item(2, event(14, false), 0, u"10:00"_qs);
    auto page = open(Language::English);
    chooseIn(page->secondChooser(), m_other.path(), u"Kvd00.mdb"_qs);
    button(page.get(), "cmdKombineer")->click();
    test::MessageAnswers answers({QMessageBox::Yes});
    button(page.get(), "cmdKombi")->click();
    EXPECT_EQ(page->findChild<QLabel *>(u"lblSpn"_qs)->text(), u"Check for extra events."_qs);
    EXPECT_EQ(page->findChild<QLabel *>(u"lblAtl"_qs)->text(), u" 1 events added"_qs);
    // Opened again, the mapping names nothing of the combination before it.
    button(page.get(), "cmdKombineer")->click();
    ASSERT_TRUE(page->mappingFrame()->isVisibleTo(page.get()));
    EXPECT_EQ(page->findChild<QLabel *>(u"lblSpn"_qs)->text(), QString());
    EXPECT_EQ(page->findChild<QLabel *>(u"lblAtl"_qs)->text(), QString());
}

TEST_F(CombinePageTest, TheMainDataSetIsWhatTheGridShows)
{
    // Copied before the page opens, so the folder holds two readable meetings with the same
    // content but different paths. The settings text "Tweede" then shows that the grid reads the
    // chosen file and not the active one.
    QFile::copy(otherFile(u"Kvd00.mdb"_qs), otherFile(u"Ander.mdb"_qs));
    auto page = open();
    option(page.get(), "optSoek_1")->setChecked(true);
    EXPECT_TRUE(page->mainChooser()->lists()->isVisibleTo(page.get()));
    chooseIn(page->mainChooser(), m_other.path(), u"Ander.mdb"_qs);
    EXPECT_EQ(page->mainDataSet(), otherFile(u"Ander.mdb"_qs));
    EXPECT_EQ(page->mainChooser()->value(1), u"Tweede"_qs);

    // A main choice that cannot be read stops "Kombineer", which says what to choose.
    chooseIn(page->secondChooser(), m_other.path(), u"Kvd00.mdb"_qs);
    chooseIn(page->mainChooser(), m_other.path(), u"notes.txt"_qs);
    EXPECT_EQ(page->mainChooser()->value(0), u"Ongeldig"_qs);
    {
        test::MessageAnswers answers({QMessageBox::Ok});
        button(page.get(), "cmdKombineer")->click();
        EXPECT_EQ(answers.texts, QStringList{u"Kies eers die hoof datastel."_qs});
    }
    EXPECT_FALSE(page->mappingFrame()->isVisibleTo(page.get()));

    // "Huidige data" is the active meeting file again; another file's choice leaves it when unreadable.
    option(page.get(), "optSoek_0")->setChecked(true);
    EXPECT_EQ(page->mainDataSet(), m_folder.file(u"Kvd00.mdb"_qs));
    EXPECT_EQ(page->mainChooser()->value(1), u"Hoof"_qs);
    // A refused file returns false and leaves both the path and the grid as they were; a readable
    // one returns true and replaces both.
    EXPECT_FALSE(page->setMainDataSet(otherFile(u"notes.txt"_qs)));
    EXPECT_EQ(page->mainDataSet(), m_folder.file(u"Kvd00.mdb"_qs));
    EXPECT_EQ(page->mainChooser()->value(1), u"Hoof"_qs);
    EXPECT_TRUE(page->setMainDataSet(otherFile(u"Ander.mdb"_qs)));
    EXPECT_EQ(page->mainChooser()->value(1), u"Tweede"_qs);

    // The same file as second data set is refused, and said so.
    chooseIn(page->secondChooser(), m_other.path(), u"Ander.mdb"_qs);
    {
        test::MessageAnswers answers({QMessageBox::Ok});
        button(page.get(), "cmdKombineer")->click();
        EXPECT_EQ(answers.texts,
                  QStringList{u"Die tweede datastel is dieselfde lêer as die hoof datastel:\n"_qs
                              + QDir::toNativeSeparators(otherFile(u"Ander.mdb"_qs))});
    }
    EXPECT_FALSE(page->mappingFrame()->isVisibleTo(page.get()));
    // Activating the page drops the choice of another main file and goes back to the active
    // meeting.
    page->activate();
    EXPECT_EQ(page->mainDataSet(), m_folder.file(u"Kvd00.mdb"_qs));
}

TEST_F(CombinePageTest, TheSummaryNamesAFolderHoldingAPercentSignAsItIs)
{
    // A folder name such as "%3" must not take the place of a count, nor a count its place.
    const QString folder = QDir::cleanPath(m_other.path() + u"/Uitslae %3"_qs);
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(m_folder.file(u"Kvd00.mdb"_qs), folder + u"/Hoof.mdb"_qs));
    auto page = open();
    option(page.get(), "optSoek_1")->setChecked(true);
    chooseIn(page->mainChooser(), folder, u"Hoof.mdb"_qs);
    chooseIn(page->secondChooser(), m_other.path(), u"Kvd00.mdb"_qs);
    button(page.get(), "cmdKombineer")->click();
    test::MessageAnswers answers({QMessageBox::Yes});
    button(page.get(), "cmdKombi")->click();
    ASSERT_EQ(answers.texts.size(), 2);
    EXPECT_TRUE(answers.texts[1].contains(QDir::toNativeSeparators(folder + u"/Hoof.mdb"_qs)))
        << answers.texts[1].toStdString();
    // Here only the fixture's own rows take part: Hawks and Piet Nel are added and Jan Smit is
    // updated.
    EXPECT_TRUE(answers.texts[1].contains(u"Spanne bygevoeg: 1\nAtlete bygevoeg: 1\nAtlete opgedateer: 1"_qs))
        << answers.texts[1].toStdString();
}

TEST_F(CombinePageTest, AFailedStepIsNamedAndNothingIsWritten)
{
    auto page = open(Language::English);
    chooseIn(page->secondChooser(), m_other.path(), u"Kvd00.mdb"_qs);
    button(page.get(), "cmdKombineer")->click();
    ASSERT_TRUE(page->mappingFrame()->isVisibleTo(page.get()));
    // Dropped after the mapping was read, so the page gets as far as the combination itself and
    // fails while handling entries.
    m_second->exec(u"DROP TABLE AtlD37"_qs);
    test::MessageAnswers answers({QMessageBox::Yes});
    button(page.get(), "cmdKombi")->click();
    ASSERT_EQ(answers.texts.size(), 2);
    EXPECT_TRUE(answers.texts[1].contains(u"\"Entries\""_qs)) << answers.texts[1].toStdString();
    // Hawks would have been team 8. Its absence shows that a failure over entries leaves no teams
    // behind either.
    EXPECT_EQ(teams(), (QStringList{u"3|EAG"_qs, u"7|LIO"_qs}));
    EXPECT_FALSE(page->mappingFrame()->isVisibleTo(page.get()));
    EXPECT_TRUE(button(page.get(), "cmdKombineer")->isEnabled());

    // A second file gone since it was chosen: said, and the page is back as it was.
    m_second.reset();
    QFile::remove(otherFile(u"Kvd00.mdb"_qs));
    button(page.get(), "cmdKombineer")->click();
    // The same list of answers is still in force, so the count goes on: confirmation, failed step,
    // and now the missing file.
    EXPECT_EQ(answers.texts.size(), 3);
    EXPECT_FALSE(page->mappingFrame()->isVisibleTo(page.get()));
    EXPECT_TRUE(button(page.get(), "cmdKombineer")->isEnabled());
}

// Each step that fails is named by its own name in the form's language, and the main file is left alone.
TEST_F(CombinePageTest, EachFailedStepIsNamedInTheFormsLanguage)
{
    build().athlete(3, 1, u"Koos"_qs, u"Bos"_qs, u"S"_qs, 12); // no entries: a row the clean-up removes
    build().entry(7001, event(12, true), 0, 13.5, 0); // unplaced: a row the selection removes
    // Gives the item pass a row to insert, without which the trigger on AtlD40 would never fire.
    second().item(4, event(12, false), 0);
    // Pairs a trigger that makes one step fail with the box that must be ticked for that step to
    // run; null means it runs with the default options. Triggers on a single column, PB2 or Pres,
    // tell apart two steps that both update AtlD37.
    struct Case {
        const char *trigger, *option, *afrikaans, *english;
    } cases[] = {
        {"BEFORE INSERT ON AtlD20", nullptr, "Spanne", "Teams"},
        {"BEFORE INSERT ON AtlD30", nullptr, "Atlete", "Athletes"},
        {"BEFORE INSERT ON AtlD37", nullptr, "Inskrywings", "Entries"},
        {"BEFORE UPDATE OF PB2 ON AtlD37", "chkBP", "Beste prestasies", "Best performances"},
        {"BEFORE INSERT ON AtlD40", nullptr, "Programitems", "Programme events"},
        {"BEFORE DELETE ON AtlD37", "optAtlete_1", "Seleksie volgens tabel", "Selection according to table"},
        {"BEFORE UPDATE OF Pres ON AtlD37", "ckkVerwyder", "Verwyder uitslae", "Removing results"},
        {"BEFORE DELETE ON AtlD30", "chkBehou", "Atlete sonder items", "Athletes with no events"},
    };
    const QStringList before = dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs, u"PB2"_qs});
    for (const Case &c : cases)
        for (Language l : {Language::Afrikaans, Language::English}) {
            // RAISE(ABORT) makes SQLite reject the statement that set off the trigger, so the step
            // fails at its first matching row without damage to the tables.
            exec(u"CREATE TRIGGER forced %1 BEGIN SELECT RAISE(ABORT, 'forced'); END"_qs.arg(QLatin1String(c.trigger)));
            auto page = open(l);
            // Looked up as QAbstractButton because the names cover both check boxes and radio
            // buttons.
            if (c.option)
                page->findChild<QAbstractButton *>(QLatin1String(c.option))->setChecked(true);
            chooseIn(page->secondChooser(), m_other.path(), u"Kvd00.mdb"_qs);
            button(page.get(), "cmdKombineer")->click();
            test::MessageAnswers answers({QMessageBox::Yes});
            button(page.get(), "cmdKombi")->click();
            ASSERT_EQ(answers.texts.size(), 2) << c.trigger;
            const QString step = QString::fromUtf8(l == Language::Afrikaans ? c.afrikaans : c.english);
            EXPECT_TRUE(answers.texts[1].contains(u'"' + step + u'"')) << answers.texts[1].toStdString();
            // Has to go before the next round, which creates a trigger of the same name.
            exec(u"DROP TRIGGER forced"_qs);
            EXPECT_EQ(teams(), (QStringList{u"3|EAG"_qs, u"7|LIO"_qs})) << c.trigger;
            EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Pres"_qs, u"PB2"_qs}), before) << c.trigger;
            // Athletes 7001 and 3001 remain: none was added from the second file, and the one
            // without entries was not cleaned away.
            EXPECT_EQ(dump(u"AtlD30"_qs, {u"Nommer"_qs}).size(), 2) << c.trigger;
        }
}

TEST_F(CombinePageTest, OptionsCountTableAndMnemonics)
{
    auto page = open();
    page->show();
    auto *byTable = option(page.get(), "optAtlete_1");
    auto *fraItems = page->findChild<QWidget *>(u"fraItems"_qs);
    byTable->setChecked(true);
    EXPECT_TRUE(fraItems->isVisible());
    // A count typed in must survive hiding the table, so that trying the other option does not
    // cost the user the numbers.
    page->findChild<QLineEdit *>(u"txtAantal_2"_qs)->setText(u"5"_qs);
    option(page.get(), "optAtlete_0")->setChecked(true);
    EXPECT_FALSE(fraItems->isVisible());
    EXPECT_EQ(page->findChild<QLineEdit *>(u"txtAantal_2"_qs)->text(), u"5"_qs);
    option(page.get(), "optBestaan_1")->setChecked(true);
    byTable->setChecked(true);
    // Read after the clicks above: "optBestaan_1" turns replacing off and "optAtlete_1" turns the
    // table selection on. The others were not touched, so they show the defaults, with adding
    // items on.
    const CombineOptions o = page->options();
    EXPECT_FALSE(o.replaceExisting);
    EXPECT_TRUE(o.selectByTable);
    EXPECT_TRUE(o.addItems);
    EXPECT_FALSE(o.removeResults || o.removeAthletesWithoutEntries || o.keepAsPB);
    EXPECT_EQ(test::mnemonicProblems(page.get()), QStringList());

    m_language = Language::English;
    // The table option is still ticked, so it is the language alone that hides the frame now.
    page->retranslate();
    EXPECT_FALSE(fraItems->isVisible()); // the English page has no count table
    EXPECT_EQ(test::mnemonicProblems(page.get()), QStringList());
    chooseIn(page->secondChooser(), m_other.path(), u"Kvd00.mdb"_qs);
    // Opening the mapping brings other controls into view, so the access keys are checked again in
    // this state, and once more after changing language with the mapping still open.
    button(page.get(), "cmdKombineer")->click();
    EXPECT_EQ(test::mnemonicProblems(page.get()), QStringList());
    m_language = Language::Afrikaans;
    page->retranslate();
    EXPECT_EQ(test::mnemonicProblems(page.get()), QStringList());
}

#include "utilities/ui/utilitiesform.h"

#include <QComboBox>
#include <QTabWidget>

TEST_F(CombinePageTest, TheTransferPageChoosesTheMainDataSet)
{
    // The transfer page's list leaves out notes.txt, so an unreadable file needs the .mdb ending
    // to be choosable there.
    test::writeFile(otherFile(u"Stukkend.mdb"_qs), "no meeting here");
    UtilitiesForm form(ui::ModuleStart{m_folder.path(), Language::Afrikaans, u"Eienaar"_qs});
    ASSERT_TRUE(form.activate());
    TransferPage *transfer = form.transferPage();
    CombinePage *combine = form.combinePage();
    // The three pages' drive boxes say whose drive they choose, in the form's language.
    const auto driveName = [&form](const char *name) {
        return form.findChild<QComboBox *>(QLatin1String(name))->accessibleName();
    };
    EXPECT_EQ(driveName("Drive1"), u"Data wat bygevoeg moet word: skyf"_qs);
    EXPECT_EQ(driveName("drvV"), u"Data wat verdeel moet word: skyf"_qs);
    EXPECT_EQ(combine->secondChooser()->findChild<QComboBox *>()->accessibleName(), u"Tweede byeenkoms: skyf"_qs);
    form.setLanguage(Language::English);
    EXPECT_EQ(driveName("drvV"), u"Data to be split: drive"_qs);
    form.setLanguage(Language::Afrikaans);
    // A choice on the transfer page is passed on to the combine page, whose main path and grid
    // must both follow.
    chooseIn(transfer->chooser(), m_other.path(), u"Kvd00.mdb"_qs);
    EXPECT_TRUE(transfer->chooser()->files()->findItems(u"notes.txt"_qs, Qt::MatchExactly).isEmpty());
    EXPECT_EQ(transfer->chooser()->value(3), u"Kvd00.mdb"_qs);
    EXPECT_EQ(combine->mainDataSet(), otherFile(u"Kvd00.mdb"_qs));
    EXPECT_EQ(combine->mainChooser()->value(1), u"Tweede"_qs);

    // An unreadable file keeps the previous main data set, and the page says which, on as many lines
    // as the message needs: none of it is cut off.
    form.resize(800, 600);
    form.show();
    // Climbs from the page to the window and brings each enclosing tab to the front. QTabWidget
    // keeps its pages in an inner stack, so the tab widget is the page's grandparent. Sizes
    // measured on a hidden page would mean nothing.
    for (QWidget *p = transfer; p && !p->isWindow(); p = p->parentWidget())
        if (auto *tabs = p->parentWidget() ? qobject_cast<QTabWidget *>(p->parentWidget()->parentWidget()) : nullptr)
            tabs->setCurrentWidget(p);
    const int width = form.width();
    chooseIn(transfer->chooser(), m_other.path(), u"Stukkend.mdb"_qs);
    // Layout changes are carried out through posted events, so they have to be processed before
    // the label is measured.
    QApplication::processEvents();
    QLabel *said = transfer->status();
    // The long path must wrap within the label; a window that grew to fit it would also show the
    // whole text, which is why the width is compared as well.
    EXPECT_EQ(form.width(), width);
    EXPECT_LE(said->sizeHint().width(), said->width());
    EXPECT_LE(said->heightForWidth(said->width()), said->height());
    EXPECT_EQ(transfer->chooser()->value(0), u"Ongeldig"_qs);
    EXPECT_EQ(combine->mainDataSet(), otherFile(u"Kvd00.mdb"_qs));
    EXPECT_TRUE(transfer->status()->text().endsWith(QDir::toNativeSeparators(otherFile(u"Kvd00.mdb"_qs)) + u"."_qs));

    chooseIn(transfer->chooser(), m_other.path(), u"Kvd00.mdb"_qs);
    EXPECT_TRUE(transfer->status()->text().isEmpty());
    // Activating the form puts the combine page back on the active meeting, while the transfer
    // page keeps the file chosen on it.
    ASSERT_TRUE(form.activate());
    EXPECT_EQ(combine->mainDataSet(), m_folder.file(u"Kvd00.mdb"_qs));
    EXPECT_EQ(transfer->chooser()->value(1), u"Tweede"_qs);

    form.show();
    auto *tabs = form.findChild<QTabWidget *>(u"tabNuts"_qs);
    tabs->setCurrentWidget(transfer);
    EXPECT_EQ(test::mnemonicProblems(&form), QStringList());
    form.setLanguage(Language::English);
    EXPECT_EQ(tabs->tabText(tabs->indexOf(transfer)), u"Data"_qs); // never the design name "Tab 5"
    // The English form has no file choice on this page and shows a label in its place.
    EXPECT_FALSE(transfer->chooser()->isVisible());
    EXPECT_TRUE(transfer->dataLabel()->isVisible());
}

// Pictures of the pages in both languages for looking at (DOVRIN_SHOTS=folder).
TEST_F(CombinePageTest, Screenshots)
{
    const QString folder = test::shotsFolder();
    // Without the folder the test is reported as skipped, so ordinary runs write no pictures.
    if (folder.isEmpty())
        GTEST_SKIP() << "DOVRIN_SHOTS not set";
    for (Language l : {Language::Afrikaans, Language::English}) {
        UtilitiesForm form(ui::ModuleStart{m_folder.path(), l, u"Eienaar"_qs});
        ASSERT_TRUE(form.activate());
        form.resize(1100, 760);
        form.show();
        const QString tag = l == Language::English ? u"en"_qs : u"af"_qs;
        auto *tabs = form.findChild<QTabWidget *>(u"tabNuts"_qs);
        tabs->setCurrentWidget(form.findChild<QTabWidget *>(u"tabKombi"_qs));
        CombinePage *page = form.combinePage();
        option(page, "optSoek_1")->setChecked(true);
        page->mainChooser()->showFolder(m_folder.path());
        // An unreadable second file is chosen on purpose, so the picture shows how the page
        // presents one.
        chooseIn(page->secondChooser(), m_other.path(), u"notes.txt"_qs);
        option(page, "optAtlete_1")->setChecked(true);
        form.grab().save(folder + u"/combine-choose-"_qs + tag + u".png"_qs);
        option(page, "optSoek_0")->setChecked(true);
        chooseIn(page->secondChooser(), m_other.path(), u"Kvd00.mdb"_qs);
        page->startCombine();
        form.grab().save(folder + u"/combine-mapping-"_qs + tag + u".png"_qs);
        {
            // Answering No leaves the main file unchanged, so the second language starts from the
            // same data as the first.
            test::MessageAnswers answers({QMessageBox::No});
            // Called with the box while it is open, the only time it can be pictured, as
            // combineDataSets() returns after it has been answered.
            answers.seen = [&](QMessageBox *box) {
                box->grab().save(folder + u"/combine-confirm-"_qs + tag + u".png"_qs);
            };
            page->combineDataSets();
        }
        // Closes the mapping that the No answer left open.
        page->cancelMapping();
        tabs->setCurrentWidget(form.transferPage());
        chooseIn(form.transferPage()->chooser(), m_other.path(), u"Kvd00.mdb"_qs);
        form.grab().save(folder + u"/transfer-"_qs + tag + u".png"_qs);
    }
}
