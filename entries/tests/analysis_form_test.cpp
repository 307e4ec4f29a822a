/*
 * Tests the analysis tab of the entries form against a small meeting: counting entries per
 * programme item, short rest periods, entries for events off the programme, and events with an
 * unexpected number of entries. The fixture fills the meeting, open() builds the form in a
 * language, and the tests then call the tab's methods or click its buttons. They check the grids,
 * the labels, the message texts and the rows left in the entry table. Grid row 0 holds the
 * headings, so a grid with one row is an empty list.
 */
#include "entries/tests/fixture.h"

#include "entries/ui/analysistab.h"
#include "entries/ui/drawtab.h"
#include "entries/ui/entriesform.h"
#include "common/ui/grid.h"
#include "common/ui/preview/previewform.h"

#include "common/testing/holdsall.h"
#include "common/testing/gridkeys.h"
#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/namedchild.h"
#include "common/testing/shots.h"
#include "common/testing/widgetapp.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QTimer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

using namespace dovrin;
using namespace dovrin::entries;
using namespace dovrin::entries::testing;

namespace {

// The expected numbers in the tests come from this meeting. Ann (1001) is entered for events 4, 5
// and 10, Bea (1002) for 4, 10 and 11. The programme has event 4 at 08:00 and event 5 at 08:20, so
// the items count 2 and 1 entries, three entries are off the programme, and Ann alone has two
// programme events, 20 minutes apart.
class AnalysisForm : public EntriesTest {
protected:
    explicit AnalysisForm(bool withProgramme = true)
    {
        // Qt needs its application object before the first widget is made, and open() makes one.
        test::app();
        addSmallCatalogue();
        test::MeetingBuilder b(meeting());
        b.team(1, u"Alpha"_qs, u"A"_qs);
        b.athlete(1, 1, u"Ann"_qs, u"Smit"_qs, u"M"_qs, 12);
        b.athlete(1, 2, u"Bea"_qs, u"Roos"_qs, u"M"_qs, 12);
        b.entry(1001, 4).entry(1002, 4).entry(1001, 5);
        b.entry(1001, 10).entry(1002, 10).entry(1002, 11); // events off the programme
        if (withProgramme)
            b.item(1, 4, 0, u"08:00"_qs).item(2, 5, 0, u"08:20"_qs);
    }

    // A second call replaces the form and destroys the one before it, so any tab, grid or label
    // fetched earlier must be fetched again.
    AnalysisTab &open(Language l)
    {
        m_form = std::make_unique<EntriesForm>(ui::ModuleStart{m_folder.path(), l, u"Skool"_qs});
        m_form->show();
        auto *tabs = m_form->findChild<QTabWidget *>(u"tabVoor"_qs);
        auto *tab = m_form->findChild<AnalysisTab *>();
        tabs->setCurrentWidget(tab);
        return *tab;
    }
    // Looks in the current form, so open() has to come first.
    template <typename T> T *find(const QString &name) const { return test::child<T>(m_form.get(), name); }
    // Counts the rows on file, six at the start, rather than those a grid shows; this is how a
    // deletion is known to have reached the table.
    int entryCount() { return int(dump(u"AtlD37"_qs, {u"Nommer"_qs}).size()); }

    std::unique_ptr<EntriesForm> m_form;
};

// The same athletes and entries with no programme items, so there are entries but nothing to count
// them under.
class AnalysisWithoutProgramme : public AnalysisForm {
protected:
    AnalysisWithoutProgramme() : AnalysisForm(false) { }
};

} // namespace

// An empty programme has its own wording, both in the status line after counting and in the
// message on display. The display text must differ from the "read the data first" one, which is
// for a list not yet read.
TEST_F(AnalysisWithoutProgramme, CountingEntriesSaysThereAreNoEventsToCount)
{
    const struct {
        Language language;
        QString said, displayed;
    } cases[] = {
        {Language::Afrikaans, u"Die program het geen items nie: niks is getel nie."_qs,
         u"Daar is niks om te vertoon nie: die program het geen items nie."_qs},
        {Language::English, u"The programme has no events: nothing was counted."_qs,
         u"There is nothing to display: the programme has no events."_qs},
    };
    for (const auto &c : cases) {
        open(c.language);
        find<QPushButton>(u"cmdLees"_qs)->click();
        EXPECT_EQ(find<QLabel>(u"lblStatus"_qs)->text(), c.said);
        // Counted and found empty, not waiting to be read.
        test::MessageAnswers ok;
        find<QPushButton>(u"cmdADruk"_qs)->click();
        EXPECT_EQ(ok.texts, QStringList{c.displayed});
    }
}

TEST_F(AnalysisForm, CountsMarksAndSwitchesTheView)
{
    AnalysisTab &tab = open(Language::Afrikaans);
    auto *grid = find<ui::Grid>(u"flxAItems"_qs);
    // The reading shows a count with Cancel; cancelled, it counts nothing.
    QTimer::singleShot(0, &tab, [&tab] {
        // The timer fires once the count lets events through, when the progress dialog is already
        // a child of the tab.
        if (auto *progress = tab.findChild<QProgressDialog *>(u"dlgVordering"_qs))
            progress->cancel();
    });
    tab.countEntriesPerItem();
    EXPECT_EQ(grid->rows(), 1);
    // The timer was single-shot, so this second count runs to its end.
    tab.countEntriesPerItem();
    ASSERT_EQ(grid->rows(), 3);
    // Event 4 has both athletes and event 5 has Ann alone.
    EXPECT_EQ(grid->textMatrix(1, 3), u"2"_qs);
    EXPECT_EQ(grid->textMatrix(2, 3), u"1"_qs);
    // The box starts at 3, so an item with 2 entries has fewer and is coloured.
    EXPECT_EQ(grid->cellBackground(1, 0), QColor(255, 192, 192));
    // The second view hides the items that have enough entries instead of colouring those with
    // fewer. At a limit of 3 both items have fewer, so row 2 stays visible and loses its colour.
    find<QRadioButton>(u"optMerk1"_qs)->setChecked(true);
    EXPECT_FALSE(grid->isRowHiddenAt(2));
    EXPECT_NE(grid->cellBackground(2, 0), QColor(255, 192, 192));
    auto *min = find<QLineEdit>(u"txtMin"_qs);
    min->setText(u"2"_qs);
    // QLineEdit emits textEdited for typing but not for setText, so the signal is sent by hand.
    emit min->textEdited(min->text());
    // Item 1 has 2 entries, which is not fewer than 2, so it drops out of the view.
    EXPECT_TRUE(grid->isRowHiddenAt(1));
    tab.printEntryDistribution();
    EXPECT_TRUE(m_form->preview()->isVisible());
    // The picture and the PDF are made only when shotPath gives a path to save to.
    if (const QString pdf = test::shotPath(u"analysis-af-items.pdf"_qs); !pdf.isEmpty()) {
        test::shoot(m_form.get(), u"analysis-af-items.png"_qs);
        m_form->preview()->savePdf(pdf);
    }
}

// The counts' short headings stand whole over their columns in either language.
TEST_F(AnalysisForm, TheCountsHeadingsShowWholeInEitherLanguage)
{
    for (const Language l : {Language::Afrikaans, Language::English}) {
        open(l);
        auto *grid = find<ui::Grid>(u"flxAItems"_qs);
        // The width is measured in the header's own font, which may differ from that of the cells.
        const QFontMetrics metrics = grid->horizontalHeader()->fontMetrics();
        for (int c : {4, 5}) {
            EXPECT_GE(grid->columnWidth(c), metrics.horizontalAdvance(grid->textMatrix(0, c)))
                << grid->textMatrix(0, c).toStdString();
        }
    }
}

// The count must list the same items in the same order as the draw tab, including the awkward
// rows. It compares the two grids row by row, since a skipped item would shift all the rows after
// it.
TEST_F(AnalysisForm, CountsWalkTheDrawTabsItemList)
{
    // A multi-event row, and a row whose event has no definition: the draw tab lists both.
    test::MeetingBuilder(meeting()).item(3, 4, 5, u"09:00"_qs).item(4, 77, 0, u"10:00"_qs);
    for (Language l : {Language::Afrikaans, Language::English}) {
        AnalysisTab &tab = open(l);
        tab.countEntriesPerItem();
        auto *grid = find<ui::Grid>(u"flxAItems"_qs);
        // Belongs to the form just opened, so it is fetched anew in each language.
        const ui::Grid *items = m_form->drawTab()->itemGrid();
        // Asserted rather than expected, because the loop below reads both grids by the same row
        // index.
        ASSERT_EQ(grid->rows(), items->rows());
        QStringList levels;
        for (int r = 1; r < grid->rows(); ++r) {
            EXPECT_EQ(grid->textMatrix(r, 6), items->textMatrix(r, 1)) << r;
            levels << grid->textMatrix(r, 2);
        }
        // Only the third item has a non-zero third number, 5, and so shows "5M" or "5K" in place
        // of "Fin".
        EXPECT_EQ(levels, QStringList({u"Fin"_qs, u"Fin"_qs, l == Language::English ? u"5M"_qs : u"5K"_qs, u"Fin"_qs}));
        EXPECT_EQ(grid->textMatrix(3, 3), u"2"_qs); // the multi-event row counts the event's entries too
        // Event 77 has neither a definition nor entries: its row is kept, with a count of 0.
        EXPECT_EQ(grid->textMatrix(4, 3), u"0"_qs);
    }
}

// Covers the two lists that find problems in the meeting. Removing a rest row must bring the
// label's count down with the grid, and removing from an empty list must do no harm.
TEST_F(AnalysisForm, RestPeriodsAndEntryErrorsListAndRemoveRows)
{
    open(Language::English);
    auto &tab = *m_form->findChild<AnalysisTab *>();
    tab.findShortRestPeriods();
    auto *rest = find<ui::Grid>(u"flxtyd"_qs);
    // Bea has one event on the programme, so the single row is Ann's.
    ASSERT_EQ(rest->rows(), 2);
    // From 08:00 to 08:20.
    EXPECT_EQ(rest->textMatrix(1, 7), u"20"_qs);
    EXPECT_EQ(find<QLabel>(u"lblAtlete"_qs)->text(), u"1"_qs);
    if (const QString pdf = test::shotPath(u"analysis-en-rest.pdf"_qs); !pdf.isEmpty()) {
        tab.printShortRestList();
        m_form->preview()->savePdf(pdf);
    }
    // No row is chosen first: the list has a single row, and that is the one removed.
    tab.removeRestRow();
    EXPECT_EQ(rest->rows(), 1);
    EXPECT_EQ(find<QLabel>(u"lblAtlete"_qs)->text(), u"0"_qs);
    tab.removeRestRow(); // nothing left: nothing happens

    tab.findEntryCountErrors();
    auto *errors = find<ui::Grid>(u"flxFout"_qs);
    ASSERT_EQ(errors->rows(), 2); // long jump: one entrant of the expected two
    EXPECT_EQ(errors->textMatrix(1, 2), u"Long Jump"_qs);
    EXPECT_EQ(errors->textMatrix(1, 6), u"1"_qs);
    EXPECT_EQ(find<QLabel>(u"lblTeam"_qs)->text(), u"Completed"_qs);
    if (!test::shotsFolder().isEmpty()) {
        m_form->findChild<QTabWidget *>(u"tabOntleed"_qs)->setCurrentIndex(3);
        test::shoot(m_form.get(), u"analysis-en-errors.png"_qs);
    }
}

// Goes through the buttons where other tests call the tab's methods, so it also proves that the
// buttons are connected.
TEST_F(AnalysisForm, TheReadListsOpenInThePreviewAndAnErrorRowIsRemovedByItsButton)
{
    open(Language::English);
    // Returns the text of the document in the preview, or an empty string when there is none, so a
    // missing document fails the content check instead of crashing.
    const auto shown = [&] {
        EXPECT_TRUE(m_form->preview()->isVisible());
        const auto doc = m_form->preview()->document();
        return doc ? doc->dump() : QString();
    };
    find<QPushButton>(u"cmdTLees"_qs)->click();
    ASSERT_EQ(find<ui::Grid>(u"flxtyd"_qs)->rows(), 2);
    find<QPushButton>(u"cmdVDruk"_qs)->click();
    EXPECT_TRUE(shown().contains(u"Ann Smit"_qs)) << shown().toStdString();
    // Hidden so that the next call of shown() proves the second display opened the preview itself.
    m_form->preview()->hide();

    find<QPushButton>(u"cmdOLees"_qs)->click();
    find<QPushButton>(u"cmdODruk"_qs)->click();
    const QString unavailable = shown();
    // These are the three entries for events 10 and 11, which the programme lacks.
    EXPECT_TRUE(test::holdsAll(unavailable,
                               {u"100m  | M -  13 | Ann Smit | A", u"100m  | M -  13 | Bea Roos | A",
                                u"Long Jump  | M -  13 | Bea Roos | A"}));

    find<QPushButton>(u"Command1"_qs)->click();
    auto *errors = find<ui::Grid>(u"flxFout"_qs);
    ASSERT_EQ(errors->rows(), 2);
    // The button removes the current row, so one is chosen first.
    errors->setCurrentDataRow(1, 0);
    find<QPushButton>(u"Command2"_qs)->click();
    EXPECT_EQ(errors->rows(), 1);
    find<QPushButton>(u"Command2"_qs)->click(); // nothing left: nothing happens
    EXPECT_EQ(errors->rows(), 1);

    // Counted with the box empty, the status line gives the count alone.
    find<QLineEdit>(u"txtMin"_qs)->clear();
    find<QPushButton>(u"cmdLees"_qs)->click();
    EXPECT_EQ(find<QLabel>(u"lblStatus"_qs)->text(), u"The entries of 2 events were counted."_qs);
}

// The three option buttons choose what is deleted: optItem2 the current row, optItem1 the marked
// rows, optItem0 the whole list. The steps build on each other, taking the list from 3 to 2 to 1
// to 0, so their order matters.
TEST_F(AnalysisForm, DeletesTheCurrentMarkedOrAllUnavailableEntries)
{
    AnalysisTab &tab = open(Language::Afrikaans);
    tab.findUnavailableEntries();
    auto *grid = find<ui::Grid>(u"flxOnb"_qs);
    auto *count = find<QLabel>(u"lblFout"_qs);
    ASSERT_EQ(grid->rows(), 4);
    EXPECT_EQ(count->text(), u"3"_qs);
    if (!test::shotsFolder().isEmpty()) {
        m_form->findChild<QTabWidget *>(u"tabOntleed"_qs)->setCurrentIndex(2);
        test::shoot(m_form.get(), u"analysis-af-unavailable.png"_qs);
    }

    find<QRadioButton>(u"optItem2"_qs)->setChecked(true);
    {
        // Read, the list stands on its first row.
        test::MessageAnswers no({QMessageBox::No});
        tab.deleteUnavailableEntry();
        EXPECT_EQ(no.texts, QStringList{u"Skraap die inskrywing van "_qs + grid->textMatrix(1, 2) + u" ?"_qs});
    }
    grid->setCurrentDataRow(2, 0);
    // Kept before the deletion, to compare with the name the question gives.
    const QString name = grid->textMatrix(2, 2);
    {
        test::MessageAnswers no({QMessageBox::No});
        QMessageBox::StandardButton enter = QMessageBox::NoButton;
        // Reads the default button while the question is open: Enter must not delete an entry by
        // accident.
        no.seen = [&](QMessageBox *box) { enter = box->standardButton(box->defaultButton()); };
        tab.deleteUnavailableEntry();
        EXPECT_EQ(no.texts, QStringList{u"Skraap die inskrywing van "_qs + name + u" ?"_qs});
        EXPECT_EQ(enter, QMessageBox::No) << "yes deletes the entry";
    }
    // Both questions so far were answered No, so nothing has gone.
    EXPECT_EQ(entryCount(), 6);
    {
        test::MessageAnswers yes({QMessageBox::Yes});
        tab.deleteUnavailableEntry();
    }
    // Row 2 is deleted from the table and the label follows, leaving two of the unavailable
    // entries.
    EXPECT_EQ(entryCount(), 5);
    EXPECT_EQ(count->text(), u"2"_qs);

    find<QRadioButton>(u"optItem1"_qs)->setChecked(true);
    tab.deleteUnavailableEntry(); // nothing marked: nothing deleted, read again
    EXPECT_EQ(entryCount(), 5);
    // The cell is typed into like a user would, so its page has to be the one showing.
    m_form->findChild<QTabWidget *>(u"tabOntleed"_qs)->setCurrentIndex(2);
    ASSERT_TRUE(test::typeIntoCell(grid, 1, 5, u"x"_qs)) << "the mark is typed in its column";
    EXPECT_EQ(grid->textMatrix(1, 5), u"x"_qs);
    tab.deleteUnavailableEntry();
    // The mark was on one row, so one entry goes and the last stays for the next step.
    EXPECT_EQ(entryCount(), 4);
    EXPECT_EQ(count->text(), u"1"_qs);

    find<QRadioButton>(u"optItem0"_qs)->setChecked(true);
    tab.deleteUnavailableEntry();
    EXPECT_EQ(grid->rows(), 1);
    EXPECT_EQ(count->text(), u"0"_qs);
    {
        // Nothing deleted is shown again.
        test::MessageAnswers ok;
        find<QPushButton>(u"cmdODruk"_qs)->click();
        EXPECT_EQ(ok.texts,
                  QStringList{u"Daar is niks om te vertoon nie: die lys van inskrywings vir onbeskikbare "
                              u"items is leeg."_qs});
    }
    EXPECT_FALSE(m_form->preview()->isVisible());
    // What remains is exactly the three entries for events on the programme: no deletion touched
    // them.
    EXPECT_EQ(dump(u"AtlD37"_qs, {u"Nommer"_qs, u"Tnom"_qs}), QStringList({u"1001|4"_qs, u"1002|4"_qs, u"1001|5"_qs}));
}

// Reading again lists what is on file then, and the status line says which of its three cases it is;
// entries removed elsewhere leave no row behind, even when none is left.
TEST_F(AnalysisForm, ReadingUnavailableEntriesAgainListsOnlyWhatIsOnFileThen)
{
    open(Language::English);
    auto *grid = find<ui::Grid>(u"flxOnb"_qs);
    auto *count = find<QLabel>(u"lblFout"_qs);
    // The cases run in order on one meeting and one form, each starting from what the one before
    // left: three unavailable entries, then two, then no entries at all, then a single entry for
    // event 4, which is on the programme.
    const struct {
        const char16_t *removedElsewhere; ///< what another program deletes before the read
        bool enteredAgain; ///< 1001 entered for event 4 before the read
        int rows;
        const char16_t *said;
    } reads[] = {
        {nullptr, false, 3, u"3 entries are for events not on the programme."},
        {u"Nommer = 1002 AND Tnom = 11", false, 2, u"2 entries are for events not on the programme."},
        {u"1 = 1", false, 0, u"The meeting has no entries: no unavailable events."},
        {nullptr, true, 0, u"Every entry is for an event on the programme."},
    };
    for (const auto &r : reads) {
        SCOPED_TRACE(QString::fromUtf16(r.said).toStdString());
        // Deletes straight from the table, so the form can learn of it only by reading again.
        if (r.removedElsewhere)
            meeting().exec(u"DELETE FROM AtlD37 WHERE "_qs + QString::fromUtf16(r.removedElsewhere));
        if (r.enteredAgain)
            test::MeetingBuilder(meeting()).entry(1001, 4);
        find<QPushButton>(u"cmdOLees"_qs)->click();
        // One more than the entries because of the heading row.
        EXPECT_EQ(grid->rows(), r.rows + 1);
        EXPECT_EQ(count->text(), QString::number(r.rows));
        EXPECT_EQ(find<QLabel>(u"lblStatus"_qs)->text(), QString::fromUtf16(r.said));
        // Read and found empty, the list gives another message than one that was not read yet.
        if (r.rows == 0) {
            test::MessageAnswers ok;
            find<QPushButton>(u"cmdODruk"_qs)->click();
            EXPECT_EQ(
                ok.texts,
                QStringList{u"There is nothing to display: the list of entries for unavailable events is empty."_qs});
        }
    }
}

// A letter shared by a page tab and a button on the page showing would make Alt with that letter
// ambiguous. The test collects all clashes into one list, so a failure names them together.
TEST_F(AnalysisForm, EveryPageAndButtonHasItsOwnLetter)
{
    open(Language::Afrikaans);
    auto *pages = find<QTabWidget>(u"tabOntleed"_qs);
    for (Language l : {Language::Afrikaans, Language::English}) {
        // Switches the language of the same form, so the pages pointer stays valid.
        m_form->setLanguage(l);
        for (int p = 0; p < pages->count(); ++p) {
            pages->setCurrentIndex(p);
            // Checks the letters of the page now showing; the loop below adds the letters of the
            // tabs.
            QStringList problems = test::mnemonicProblems(m_form.get());
            // The page tabs always show: their letters meet every page's buttons.
            for (int q = 0; q < pages->count(); ++q) {
                const QString letter = test::mnemonicOf(pages->tabText(q));
                if (letter.isEmpty())
                    problems << u"no letter: "_qs + pages->tabText(q);
                // isVisibleTo leaves out the buttons on the other pages, whose letters cannot
                // clash with what is on screen.
                for (const QAbstractButton *b : m_form->findChildren<QAbstractButton *>())
                    if (b->isVisibleTo(m_form.get()) && test::mnemonicOf(b->text()) == letter)
                        problems << pages->tabText(q) + u" and "_qs + b->text();
            }
            EXPECT_EQ(problems, QStringList()) << int(l) << " page " << p;
        }
    }
}

// First each list is displayed unread, where the message names the button that reads it; then one
// is read and found empty, where the message says so instead. In neither case may the preview
// open.
TEST_F(AnalysisForm, DisplayingAnEmptyListSaysWhyAndShowsNoPage)
{
    open(Language::English);
    const struct {
        const char16_t *display, *readWith;
    } lists[] = {{u"cmdADruk", u"Read Data"}, {u"cmdVDruk", u"Read Data"}, {u"cmdODruk", u"Read new data"}};
    for (const auto &list : lists) {
        test::MessageAnswers ok;
        find<QPushButton>(QString::fromUtf16(list.display))->click();
        EXPECT_EQ(ok.texts,
                  QStringList{u"There is nothing to display yet: read the data first with \"%1\"."_qs.arg(
                      QString::fromUtf16(list.readWith))});
    }
    EXPECT_FALSE(m_form->preview()->isVisible());

    // Read, and nothing found: the athletes' two events are 20 minutes apart.
    m_form->setLanguage(Language::Afrikaans);
    // 20 minutes is not shorter than 10, so Ann's pair is no longer listed.
    find<QLineEdit>(u"txtVerskil"_qs)->setText(u"10"_qs);
    find<QPushButton>(u"cmdTLees"_qs)->click();
    ASSERT_EQ(find<ui::Grid>(u"flxtyd"_qs)->rows(), 1);
    test::MessageAnswers ok;
    find<QPushButton>(u"cmdVDruk"_qs)->click();
    EXPECT_EQ(ok.texts, QStringList{u"Daar is niks om te vertoon nie: die lys van kort rusperiodes is leeg."_qs});
    EXPECT_FALSE(m_form->preview()->isVisible());
}

// Letters must not enter a number box, and an empty box must stop the action with a message rather
// than count as 0. The message quotes the box's content and label, and the focus goes back to the
// box.
TEST_F(AnalysisForm, ANumberBoxTakesOnlyANumberAndAnEmptyOneIsRefusedAloudNotReadAsNought)
{
    open(Language::Afrikaans);
    m_form->activateWindow();
    // Key clicks and the focus checks below rely on the window being active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    find<QPushButton>(u"cmdLees"_qs)->click();
    // Both items, with 2 and 1 entries, are below the starting limit of 3.
    EXPECT_EQ(find<QLabel>(u"lblStatus"_qs)->text(),
              u"Die inskrywings van 2 items is getel. 2 het minder as 3 atlete."_qs);
    {
        // An item with as many athletes as the box says is not one with fewer.
        auto *fewest = find<QLineEdit>(u"txtMin"_qs);
        fewest->setFocus();
        fewest->selectAll();
        QTest::keyClicks(fewest, u"2"_qs);
        find<QPushButton>(u"cmdLees"_qs)->click();
        // At 2, event 4 with its two athletes no longer counts as having fewer; event 5 still
        // does.
        EXPECT_EQ(find<QLabel>(u"lblStatus"_qs)->text(),
                  u"Die inskrywings van 2 items is getel. 1 het minder as 2 atlete."_qs);
        fewest->selectAll();
        QTest::keyClicks(fewest, u"3"_qs);
    }
    find<QPushButton>(u"cmdOLees"_qs)->click();
    EXPECT_EQ(find<QLabel>(u"lblStatus"_qs)->text(), u"3 inskrywings is vir items wat nie op die program is nie."_qs);
    // The first case has no grid to check because the items were already counted above; the other
    // two lists must still be empty after the refusal.
    const struct {
        const char16_t *box, *button, *label, *grid; // the grid the button would fill
    } cases[] = {
        {u"txtMin", u"cmdADruk", u"Merk Items met minder as", nullptr},
        {u"txtVerskil", u"cmdTLees", u"Tydverskil", u"flxtyd"},
        {u"txtAantal", u"Command1", u"Verwagte aantal", u"flxFout"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.box).toStdString());
        auto *box = find<QLineEdit>(QString::fromUtf16(c.box));
        box->clear();
        // Of the three keys only the digit gets through. For txtMin this also sets the limit to 1
        // for a moment, which the marks checked at the end depend on.
        QTest::keyClicks(box, u"q1z"_qs);
        EXPECT_EQ(box->text(), u"1"_qs) << "letters are not taken";
        box->clear();
        test::MessageAnswers ok;
        find<QPushButton>(QString::fromUtf16(c.button))->click();
        // Asserted, because the next line reads the first text.
        ASSERT_EQ(ok.texts.size(), 1);
        EXPECT_EQ(ok.texts[0],
                  u"\"\" by \"%1\" is nie 'n heelgetal van 0 tot 999 nie: tik 'n getal. Niks is gedoen nie."_qs.arg(
                      QString::fromUtf16(c.label)));
        EXPECT_EQ(m_form->focusWidget(), box) << "back on the box";
        if (c.grid) {
            EXPECT_EQ(find<ui::Grid>(QString::fromUtf16(c.grid))->rows(), 1) << "nothing was read";
        }
    }
    EXPECT_FALSE(m_form->preview()->isVisible());
    // The marks stay as the "1" typed above left them while the box is empty, and follow it once it
    // holds a number again: item 2 has one athlete.
    auto *grid = find<ui::Grid>(u"flxAItems"_qs);
    // Event 5 has one athlete, which is not fewer than 1, so its colour went when the "1" was
    // typed.
    EXPECT_NE(grid->cellBackground(2, 0), QColor(255, 192, 192));
    QTest::keyClicks(find<QLineEdit>(u"txtMin"_qs), u"2"_qs);
    EXPECT_EQ(grid->cellBackground(2, 0), QColor(255, 192, 192));
}

// After a refusal the user should be able to type the right number at once. Two blanks are used
// because, unlike an empty box, they leave something that can be selected.
TEST_F(AnalysisForm, ARefusedBoxKeepsWhatWasTypedSelectedSoTheNumberTypedNextReplacesIt)
{
    open(Language::English);
    m_form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
    const struct {
        const char16_t *box, *button, *label;
    } cases[] = {
        {u"txtMin", u"cmdADruk", u"Mark events with less than"},
        {u"txtVerskil", u"cmdTLees", u"Time Diff"},
        {u"txtAantal", u"Command1", u"Expected number"},
    };
    find<QPushButton>(u"cmdLees"_qs)->click(); // counted, so the distribution can be printed
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.box).toStdString());
        auto *box = find<QLineEdit>(QString::fromUtf16(c.box));
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, u"  "_qs); // blanks are taken as typed, but are no number
        ASSERT_EQ(box->text(), u"  "_qs);
        {
            test::MessageAnswers ok;
            find<QPushButton>(QString::fromUtf16(c.button))->click();
            // The blanks appear in the message just as typed, not trimmed away.
            EXPECT_EQ(ok.texts,
                      QStringList{u"\"  \" at \"%1\" is not a whole number from 0 to 999: type a number. "
                                  u"Nothing was done."_qs.arg(QString::fromUtf16(c.label))});
        }
        EXPECT_EQ(m_form->focusWidget(), box);
        // The selection is what makes the next key replace the blanks.
        EXPECT_EQ(box->selectedText(), u"  "_qs);
        QTest::keyClicks(box, u"7"_qs);
        // Had the selection been lost, the box would still hold blanks beside the 7.
        EXPECT_EQ(box->text(), u"7"_qs);
    }
    EXPECT_FALSE(m_form->preview()->isVisible());
}
