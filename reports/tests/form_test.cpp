// The main report form on the offscreen platform: start values in both languages, activation,
// the option handlers, the page buttons and a run of the participation analysis into the preview.
#include "reports/tests/fixture.h"

#include "common/testing/accessiblenames.h"
#include "common/testing/fixtures.h"
#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/namedchild.h"
#include "common/testing/waits.h"
#include "common/testing/widgetapp.h"
#include "reports/ui/optionfields.h"
#include "reports/ui/reportsform.h"
#include "common/ui/preview/previewform.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QDir>

#include <optional>
#include <set>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <set>

using namespace dovrin;
using namespace dovrin::reports;
using dovrin::reports::testing::ReportsTest;

namespace {

/// Answers the next message boxes with their default button and notes their texts.
struct MessageCatcher {
    // Texts of the boxes closed so far, in the order they came up. An empty list means the timer
    // met no message box.
    QStringList texts;
    QTimer timer;
    // A message box shown with exec() runs an event loop of its own and holds the test until it is
    // closed, so the test cannot answer it after the call that opened it. The timer fires inside
    // that loop, notes the box's text and closes it within about 10 ms. The catcher must therefore
    // exist before the step that may open a box.
    MessageCatcher()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            // The cast gives null for a modal widget of another kind, which is then left open.
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->accept();
            }
        });
        timer.start();
    }
};

} // namespace

// Opens report forms on a meeting of two teams with one boy and one girl of 13, each entered in a
// 100m event of their own. Many checks count on exactly these rows: two teams, two programme
// items, two entries, with Alfa's boy numbered 1001. A test that needs more adds it with another
// builder before it opens the form.
class FormTest : public ReportsTest {
protected:
    FormTest()
    {
        // Qt allows no widget before the application object exists, so this comes ahead of any
        // form.
        test::app();
        test::MeetingBuilder b(*m_meeting);
        b.team(1, u"Alfa"_qs, u"ALF"_qs).team(2, u"Bravo"_qs, u"BRA"_qs);
        const long long boy = b.athlete(1, 1, u"Jan"_qs, u"Smit"_qs, u"S"_qs, 13);
        // The last two numbers are the result and the place: 12.3 in first place here, 14.0 in
        // second place for the girl below.
        b.entry(boy, 101, 0, 12.3, 1);
        b.entry(b.athlete(2, 1, u"Mia"_qs, u"Bos"_qs, u"M"_qs, 13), 102, 0, 14.0, 2);
        b.item(1, 101).item(2, 102);
        b.commit();
    }
    // Gives a form that has read the meeting but is not on the screen. Checks of isHidden() work
    // on it as it is; a test that needs isVisible(), real focus or window activation calls show()
    // itself. Changes to the databases must be made before this call, or be followed by another
    // activate(), to reach the form.
    std::unique_ptr<ReportsForm> open(Language l)
    {
        auto form = std::make_unique<ReportsForm>(ui::ModuleStart{m_folder.path(), l, u"Skool"_qs}, l);
        // Takes the place of starting a real word processor: the call is noted and reported as a
        // success.
        form->program().openDocument = [this](const QString &program, const QString &document) {
            m_opened << program << document;
            return true;
        };
        // The form is not shown here, so the test makes the call that loads the meeting itself.
        form->activate();
        return form;
    }
    // Sends a real mouse press to the grid, which setCurrentCell() does not do; the team marks
    // react to the one and not to the other. A table view takes its mouse events on the viewport,
    // and visualRect() is in the viewport's coordinates, so the two belong together.
    static void clickRow(QTableWidget *grid, int row)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(row, 0)).center());
    }
    template <class T> static T *find(QWidget *form, const QString &name) { return test::child<T>(form, name); }
    static QCheckBox *box(QWidget *f, const QString &name) { return find<QCheckBox>(f, name); }
    static QWidget *frame(QWidget *f, const QString &name) { return find<QWidget>(f, name); }

    // Two strings for each openDocument call, the program and then its document, so value(1) is
    // the document of the first call.
    QStringList m_opened;
};

// Opens the form for three stored language numbers and checks what stands on it before the user
// touches anything. The start ticks differ between the languages, so they cannot be shared by the
// two forms: chkBest starts ticked in English only and chkitm(20) in Afrikaans only.
TEST_F(FormTest, OpensInTheStartLanguageWithItsStartValues)
{
    // Both 3 and 1 must lead to the English form, while 0 leads to the Afrikaans one; the checks
    // below split on taal == 0 for that reason.
    for (int taal : {0, 3, 1}) {
        const Language l = languageFromStored(taal);
        auto form = open(l);
        EXPECT_EQ(form->objectName(), taal == 0 ? u"frmAfr5"_qs : u"frmEng5"_qs);
        EXPECT_EQ(form->windowTitle(), taal == 0 ? u"Dovrin Sport - Verslae"_qs : u"Dovrin Sport - Reports"_qs);
        EXPECT_EQ(ui::PreviewForm::caption(ui::PreviewProgram::ZAV5, l),
                  taal == 0 ? u"Dovrin Sport - Verslae (Drukker)"_qs : u"Dovrin Sport - Reports (Printer)"_qs);
        auto *tabs = find<QTabWidget>(form.get(), u"tabVerslag"_qs);
        ASSERT_EQ(tabs->count(), 11);
        EXPECT_EQ(tabs->tabText(3), taal == 0 ? u"Ontleed"_qs : u"Analyze"_qs);
        EXPECT_EQ(tabs->currentIndex(), 0);
        EXPECT_TRUE(box(form.get(), u"chkSpan"_qs)->isChecked());
        EXPECT_EQ(box(form.get(), u"chkBest"_qs)->isChecked(), taal != 0);
        EXPECT_EQ(box(form.get(), u"chkitm(20)"_qs)->isChecked(), taal == 0);
        EXPECT_EQ(find<QLineEdit>(form.get(), u"txtMedP"_qs)->text(), u"3"_qs);
        EXPECT_EQ(find<QPushButton>(form.get(), u"cmdMerkO"_qs)->text(), taal == 0 ? u"Merk geen"_qs : u"Mark None"_qs);
        EXPECT_EQ(find<QLabel>(form.get(), u"lblOwner"_qs)->text(), u"Skool"_qs);
        // Activation ticks the two "all places" boxes, which hide their ranges.
        EXPECT_TRUE(frame(form.get(), u"fraPlkReeks"_qs)->isHidden());
        // The range field goes away with the tick as well as the frame above; isHidden() tells
        // this without the form being shown.
        EXPECT_TRUE(find<QLineEdit>(form.get(), u"txtVan"_qs)->isHidden());
        auto *teams = find<QListWidget>(form.get(), u"lstTeams(2)"_qs);
        ASSERT_EQ(teams->count(), 2);
        EXPECT_EQ(teams->item(0)->checkState(), Qt::Checked);
        // The row is -1 when no item is current: filling the list must leave no team selected,
        // although each one is ticked.
        EXPECT_EQ(teams->currentRow(), -1);
        // The same stored definition, sex "S" and age 13, is written "S- 13" in Afrikaans and "B-
        // 13" in English: the sex letter is translated for display and the row in the database is
        // not.
        EXPECT_EQ(find<QListWidget>(form.get(), u"lstProg(0)"_qs)->item(0)->text(),
                  taal == 0 ? u" 1 100m S- 13 Fin"_qs : u" 1 100m B- 13 Fin"_qs);
        // One row for each of the two teams of the meeting.
        EXPECT_EQ(find<QTableWidget>(form.get(), u"flxSpan"_qs)->rowCount(), 2);
        EXPECT_FALSE(frame(form.get(), u"fraGroep"_qs)->isHidden());
    }
}

// The buttons carry numbers one below their tab: cmdStel(0) and cmdVertoon(0) stand on tab 1,
// cmdStel(2) on tab 3. The set names the pages whose buttons must be on; a number left out of it
// would be expected off by the same loop.
TEST_F(FormTest, PagesWithoutTheirReportKeepTheirButtonsOff)
{
    auto form = open(Language::Afrikaans);
    const std::set<int> built{0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(find<QPushButton>(form.get(), u"cmdStel(%1)"_qs.arg(i))->isEnabled(), built.count(i) > 0) << i;
        EXPECT_EQ(find<QPushButton>(form.get(), u"cmdVertoon(%1)"_qs.arg(i))->isEnabled(), built.count(i) > 0) << i;
    }
    // The Mega page's button has no number and so is checked apart from the loop.
    EXPECT_TRUE(find<QPushButton>(form.get(), u"cmdVol"_qs)->isEnabled());
}

// Each of these boxes means "take them all", so the frame with the finer choice shows only while
// its box is unticked. The rest of the test follows the option buttons that swap frames or refill
// a number field.
TEST_F(FormTest, BoxesShowTheirFramesWhileUnticked)
{
    auto form = open(Language::English);
    // Box and frame are paired by object name, and the names do not follow one pattern; a new pair
    // has to be entered here by hand.
    const std::pair<const char *, const char *> pairs[] = {
        {"chkSSpanne", "fraTeam"},  {"chkSPlek", "fraSplek"},   {"chkPres", "fraBeste"},    {"chkOntSpan", "fraOSpan"},
        {"chkOntOud", "fraOntOud"}, {"chkMedSpan", "fraMSpan"}, {"chkHplk", "fraPlkReeks"}, {"chkHoud", "fraOudReeks"},
        {"chkSSpan", "fraStSpan"},  {"chkSItem", "fraStProg"},  {"chkVSpan", "fraVSpan"},   {"chkVItem", "fraVGroep"},
        {"chkASpan", "fraPrSpan"},  {"chkAItem", "fraPrGroep"},
    };
    for (const auto &[b, f] : pairs) {
        QCheckBox *c = box(form.get(), QLatin1String(b));
        // Unticking first makes the later tick a real change whatever the start value was;
        // setChecked() with the value already held sends no toggled signal, and the frame would
        // then not be tested.
        c->setChecked(false);
        EXPECT_FALSE(frame(form.get(), QLatin1String(f))->isHidden()) << b;
        c->setChecked(true);
        EXPECT_TRUE(frame(form.get(), QLatin1String(f))->isHidden()) << b;
    }
    // "Deel van bestes" follows "Sluit Aflosse in" and keeps its tick.
    QCheckBox *aflos = box(form.get(), u"chkAflos"_qs), *afl2 = box(form.get(), u"chkAfl2"_qs);
    // Both boxes are ticked before the first is taken away, so the last check can tell a box that
    // is merely hidden from one that was also cleared.
    aflos->setChecked(true);
    afl2->setChecked(true);
    aflos->setChecked(false);
    EXPECT_TRUE(afl2->isHidden());
    EXPECT_TRUE(afl2->isChecked());
    // Option pages.
    find<QRadioButton>(form.get(), u"optHitm(4)"_qs)->setChecked(true);
    // Choice 4 brings the records frame up and choice 0 takes it away again, so both directions
    // are seen.
    EXPECT_FALSE(frame(form.get(), u"fraItRecs"_qs)->isHidden());
    find<QRadioButton>(form.get(), u"optHitm(0)"_qs)->setChecked(true);
    EXPECT_TRUE(frame(form.get(), u"fraItRecs"_qs)->isHidden());
    find<QRadioButton>(form.get(), u"optTTab(1)"_qs)->setChecked(true);
    find<QRadioButton>(form.get(), u"optATabPnt(1)"_qs)->setChecked(true);
    // The field serves two methods and gets a fresh number with each change: 750 while points are
    // chosen, 20 when the other method comes back. The 750 must not stay behind to be read as a
    // count.
    EXPECT_EQ(find<QLineEdit>(form.get(), u"txtAtl"_qs)->text(), u"750"_qs);
    EXPECT_EQ(find<QLabel>(form.get(), u"lblMetode"_qs)->text(), u"Better than points"_qs);
    find<QRadioButton>(form.get(), u"optATabPnt(0)"_qs)->setChecked(true);
    EXPECT_EQ(find<QLineEdit>(form.get(), u"txtAtl"_qs)->text(), u"20"_qs);
    EXPECT_TRUE(frame(form.get(), u"fraTTab"_qs)->isHidden());
    find<QRadioButton>(form.get(), u"optMedItms(2)"_qs)->setChecked(true);
    // The third choice shows the groups and hides the programme list; the two frames are checked
    // together because showing one without hiding the other would still pass the first line.
    EXPECT_FALSE(frame(form.get(), u"fraMGroep"_qs)->isHidden());
    EXPECT_TRUE(frame(form.get(), u"fraMProg"_qs)->isHidden());
    QLineEdit *medP = find<QLineEdit>(form.get(), u"txtMedP"_qs);
    medP->setText(u"25"_qs);
    // QLineEdit sends editingFinished when the user leaves the field or presses Return, not on
    // setText(), so the test sends it. The field then holds itself to its upper limit: 25 becomes
    // 10.
    emit medP->editingFinished();
    EXPECT_EQ(medP->text(), u"10"_qs);
}

// Groups and items exclude each other on this page. Choosing one unticks the other, swaps the
// frames, moves the team frame beside the one that shows, and marks everything in the choice that
// was left, so that a selection now out of sight cannot narrow the report.
TEST_F(FormTest, ScoresPageKeepsGroupsAndItemsApart)
{
    auto form = open(Language::Afrikaans);
    QCheckBox *groep = box(form.get(), u"chkGroep"_qs), *item = box(form.get(), u"chkItem"_qs);
    QCheckBox *span = box(form.get(), u"chkSpan"_qs);
    auto *prog1 = find<QListWidget>(form.get(), u"lstProg(1)"_qs);
    auto *prog4 = find<QListWidget>(form.get(), u"lstProg(4)"_qs);
    span->setChecked(false);
    // The position is compared with the form's own scoresLeft() and not with a pixel number, so
    // the check follows whatever scale the form uses. The argument is 4300 without the groups
    // frame and 6800 with it.
    EXPECT_EQ(frame(form.get(), u"fraPSpan"_qs)->x(), form->scoresLeft(4300));
    item->setChecked(true);
    // One event is taken out of the visible and of the hidden list, so that the ticks found after
    // the switch must have been set by the switch.
    prog1->item(0)->setCheckState(Qt::Unchecked);
    prog4->item(0)->setCheckState(Qt::Unchecked);
    groep->setChecked(true);
    EXPECT_FALSE(item->isChecked());
    EXPECT_EQ(prog1->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(prog4->item(0)->checkState(), Qt::Checked);
    // Both lists stand on their last event, the second of the two, and paint again.
    EXPECT_EQ(prog1->currentRow(), 1);
    EXPECT_EQ(prog4->currentRow(), 1);
    // Painting is held off while the lists are filled with ticks; it has to be on again
    // afterwards, or the list would stay frozen on the screen.
    EXPECT_TRUE(prog1->updatesEnabled() && prog4->updatesEnabled());
    EXPECT_TRUE(frame(form.get(), u"fraPProg"_qs)->isHidden());
    EXPECT_FALSE(frame(form.get(), u"fraPGroep"_qs)->isHidden());
    // The groups frame needs more room than the programme list, so the team frame must now stand
    // further right; the next line makes sure it does not land left of the groups.
    EXPECT_EQ(frame(form.get(), u"fraPSpan"_qs)->x(), form->scoresLeft(6800));
    EXPECT_GT(form->scoresLeft(6800), frame(form.get(), u"fraPGroep"_qs)->x());
    // The same check the other way round: a group taken out must be ticked again once items are
    // chosen.
    box(form.get(), u"chkitm(85)"_qs)->setChecked(false);
    item->setChecked(true);
    EXPECT_FALSE(groep->isChecked());
    EXPECT_TRUE(box(form.get(), u"chkitm(85)"_qs)->isChecked());
    EXPECT_TRUE(frame(form.get(), u"fraPGroep"_qs)->isHidden());
    EXPECT_FALSE(frame(form.get(), u"fraPProg"_qs)->isHidden());
    span->setChecked(true);
    EXPECT_TRUE(frame(form.get(), u"fraPSpan"_qs)->isHidden());
}

// Every page has a team list of its own: its button marks that list and leaves the other pages' lists.
TEST_F(FormTest, EachTeamListsMarkButtonMarksItsOwnList)
{
    auto form = open(Language::English);
    // Button and list are tied by this table, as the names give no hint of the number: cmdMerkO
    // marks lstTeams(2), the list of the analysis page.
    const std::pair<const char16_t *, int> buttons[] = {{u"cmdMarkT", 0}, {u"cmdMerkP", 1}, {u"cmdMerkO", 2},
                                                        {u"cmdMerkM", 3}, {u"cmdMerkV", 4}, {u"cmdMerkPr", 5},
                                                        {u"cmdMerkSt", 6}};
    std::vector<QListWidget *> lists;
    for (int l = 0; l < 7; ++l) {
        lists.push_back(find<QListWidget>(form.get(), u"lstTeams(%1)"_qs.arg(l)));
        // At least two rows are needed to tell a button that marks the whole list from one that
        // marks a single row.
        ASSERT_GT(lists.back()->count(), 1);
    }
    // Counts ticked rows, so 0 stands for "none" and count() for "all" in the checks below.
    const auto checked = [](QListWidget *list) {
        int n = 0;
        for (int r = 0; r < list->count(); ++r)
            n += list->item(r)->checkState() == Qt::Checked ? 1 : 0;
        return n;
    };
    for (const auto &[name, own] : buttons) {
        SCOPED_TRACE(QString::fromUtf16(name).toStdString());
        auto *mark = find<QPushButton>(form.get(), QString::fromUtf16(name));
        // Each list starts fully ticked, so the first press takes the ticks away: the button's own
        // list goes to 0 and the other six keep their full count.
        mark->click();
        for (int l = 0; l < 7; ++l)
            EXPECT_EQ(checked(lists[size_t(l)]), l == own ? 0 : lists[size_t(l)]->count()) << "list " << l;
        // The second press puts the ticks back. This is also what the next button's round relies
        // on, since it expects all lists but its own to be full.
        mark->click();
        EXPECT_EQ(checked(lists[size_t(own)]), lists[size_t(own)]->count());
    }
}

// A mark button does one of two things in turn, and its caption names what the next press will do.
// The test then looks at a button that serves two lists at once and at the family boxes of page 0,
// which take their tick from elsewhere.
TEST_F(FormTest, MarkAllAndFamilyBoxes)
{
    auto form = open(Language::English);
    auto *list = find<QListWidget>(form.get(), u"lstTeams(2)"_qs);
    auto *mark = find<QPushButton>(form.get(), u"cmdMerkO"_qs);
    mark->click();
    EXPECT_EQ(list->item(1)->checkState(), Qt::Unchecked);
    // The caption has turned: with nothing marked, the next press marks all.
    EXPECT_EQ(mark->text(), u"Mark all"_qs);
    mark->click();
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(mark->text(), u"Mark None"_qs);
    auto *block = find<QPushButton>(form.get(), u"cmdMerkGr"_qs);
    block->click(); // unticks what starts unticked on this form
    EXPECT_EQ(block->text(), u"Mark all"_qs);
    block->click();
    EXPECT_TRUE(box(form.get(), u"chkitm(39)"_qs)->isChecked());
    // This button writes "Mark none" with a small n where the team button above writes "Mark
    // None"; the comparison is exact, so one shared caption would break one of the two.
    EXPECT_EQ(block->text(), u"Mark none"_qs);

    // The prize scores' events button marks the hidden list the report reads with its visible one,
    // and leaves the other pages' lists as they were.
    auto *prizeEvents = find<QPushButton>(form.get(), u"cmdMerkPL"_qs);
    auto *prog1 = find<QListWidget>(form.get(), u"lstProg(1)"_qs);
    auto *prog4 = find<QListWidget>(form.get(), u"lstProg(4)"_qs);
    auto *standard = find<QListWidget>(form.get(), u"lstProg(3)"_qs);
    ASSERT_GT(prog1->count(), 1);
    // Both lists must start ticked, or finding prog4 unticked and the standard list still ticked
    // after the press would prove nothing.
    ASSERT_EQ(prog4->item(1)->checkState(), Qt::Checked);
    ASSERT_EQ(standard->item(1)->checkState(), Qt::Checked);
    prizeEvents->click();
    for (QListWidget *l : {prog1, prog4})
        for (int r = 0; r < l->count(); ++r)
            EXPECT_EQ(l->item(r)->checkState(), Qt::Unchecked) << l->objectName().toStdString() << r;
    EXPECT_EQ(standard->item(1)->checkState(), Qt::Checked);
    // The uninvolved list is now set against the next press as well. It stayed ticked while the
    // others were cleared, and here it must stay unticked while they are marked.
    standard->item(1)->setCheckState(Qt::Unchecked);
    prizeEvents->click();
    EXPECT_EQ(prog4->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(standard->item(1)->checkState(), Qt::Unchecked);

    // On page 0 a family box can be unticked but not ticked: Space on it says how it is ticked.
    QCheckBox *family = box(form.get(), u"chkVerslag(2)"_qs);
    // click() ticks a normal check box, so an unticked state after it shows that the form has
    // taken the tick back.
    family->click();
    EXPECT_FALSE(family->isChecked());
    auto *tabs = find<QTabWidget>(form.get(), u"tabVerslag"_qs);
    tabs->setCurrentIndex(0);
    // The key goes to the box that has the focus, as it would for a user at the keyboard.
    family->setFocus();
    QTest::keyClick(family, Qt::Key_Space);
    EXPECT_FALSE(family->isChecked());
    // One text serves both the status line and the tooltip, so the user gets the same explanation
    // after trying and before.
    const QString how =
        u"\"Analysis of event details.\" is ticked by \"Set\" or \"Display\" on the report's own page; here it "
        u"can only be unticked."_qs;
    EXPECT_EQ(find<QLabel>(form.get(), u"lblStatus"_qs)->text(), how);
    EXPECT_EQ(family->toolTip(), how);
    // The family is ticked from the report's own page, because a tick made while page 0 shows is
    // refused. Tab 3 answers to page number 2 here.
    tabs->setCurrentIndex(3);
    form->acceptPageSettings(2);
    tabs->setCurrentIndex(0);
    ASSERT_TRUE(family->isChecked());
    // Unticking on page 0 is allowed, so the same key that was refused before now works.
    QTest::keyClick(family, Qt::Key_Space);
    EXPECT_FALSE(family->isChecked());
}

// Follows one display from its own page through the preview to the saved file, then the runs from
// page 0 after it, and last an activation that empties the choice. The steps build on each other:
// the runs from page 0 print only because the first display left its family ticked.
TEST_F(FormTest, DisplayOnTheAnalysisPageRunsItIntoThePreviewAndSavesTheDocument)
{
    auto form = open(Language::Afrikaans);
    auto *tabs = find<QTabWidget>(form.get(), u"tabVerslag"_qs);
    tabs->setCurrentIndex(3);
    form->showPageReports(2);
    EXPECT_TRUE(box(form.get(), u"chkVerslag(2)"_qs)->isChecked());
    // The run leads the user back to the page the display was asked from.
    EXPECT_EQ(tabs->currentIndex(), 3);
    // The label counts the reports of this run, here one of one.
    EXPECT_EQ(find<QLabel>(form.get(), u"lblAntV"_qs)->text(), u"1 van 1"_qs);
    ui::PreviewForm &preview = form->program().framePreview();
    ASSERT_NE(preview.document(), nullptr);
    EXPECT_TRUE(preview.document()->pageText(0).contains(u"Deelname ontleding"_qs));
    EXPECT_TRUE(QFile::exists(m_folder.path() + u"Report.doc"_qs));
    preview.hide();

    // A later page-0 run returns once more to page 3, then stays on page 0.
    tabs->setCurrentIndex(0);
    form->showReports();
    EXPECT_EQ(tabs->currentIndex(), 3);
    tabs->setCurrentIndex(0);
    // The return to page 3 was used up by the run before, so from now on a run from page 0 ends
    // where it began.
    form->showReports();
    EXPECT_EQ(tabs->currentIndex(), 0);

    form->openInWordProcessor();
    EXPECT_EQ(m_opened.value(1), m_folder.path() + u"Report.doc"_qs);

    // The next activation clears every flag: nothing is listed, no run starts, and the user is told.
    form->activate();
    // Puts an empty document in the preview in place of the last report. The checks at the end can
    // then tell whether the refused run wrote anything: there must still be one page, without the
    // report's heading.
    preview.printControl().startDocument();
    preview.printControl().endDocument();
    test::MessageAnswers answers;
    form->showReports();
    // The whole list is compared, so a second box would fail the test as well as a wrong text.
    EXPECT_EQ(answers.texts, QStringList{u"Daar is niks om te druk vir die gekose bladsye nie."_qs});
    EXPECT_EQ(preview.printControl().pageCount(), 1);
    EXPECT_FALSE(preview.printControl().document()->pageText(0).contains(u"Deelname"_qs));
}

// "Set" only marks the page's report for later; the display button of page 0 then runs what is
// marked. Nothing may open a box on the way.
TEST_F(FormTest, SetMarksThenPageZeroDisplayRuns)
{
    auto form = open(Language::English);
    auto *tabs = find<QTabWidget>(form.get(), u"tabVerslag"_qs);
    tabs->setCurrentIndex(3);
    // The hidden programme list of page 2 takes the selection of the visible one.
    auto *prog1 = find<QListWidget>(form.get(), u"lstProg(1)"_qs);
    auto *prog4 = find<QListWidget>(form.get(), u"lstProg(4)"_qs);
    // The two lists are made to disagree in both rows. After "Set" the hidden one must read
    // unticked, ticked: a plain copy of the visible list, not a merge, which would leave both rows
    // unticked.
    prog1->item(0)->setCheckState(Qt::Unchecked);
    prog4->item(1)->setCheckState(Qt::Unchecked);
    // Stands ready before the click, since an unexpected box would otherwise hold the test for
    // good.
    MessageCatcher catcher;
    find<QPushButton>(form.get(), u"cmdStel(2)"_qs)->click();
    EXPECT_TRUE(catcher.texts.isEmpty()); // said in the status line, not in a box
    EXPECT_EQ(find<QLabel>(form.get(), u"lblStatus"_qs)->text(), u"Settings were accepted: Analyze"_qs);
    // Slot 16 of the catalogue is the participation analysis, the same report that lstVer names
    // below.
    EXPECT_TRUE(form->program().catalogue.flagged(16));
    EXPECT_EQ(prog4->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(prog4->item(1)->checkState(), Qt::Checked);
    tabs->setCurrentIndex(0);
    find<QPushButton>(form.get(), u"cmdDisplay"_qs)->click();
    EXPECT_EQ(find<QListWidget>(form.get(), u"lstVer"_qs)->item(0)->text(), u"Participation analysis"_qs);
    EXPECT_TRUE(form->program().framePreview().document()->pageText(0).contains(u"Participation"_qs));
}

// The window must appear at once and read the meeting afterwards, so the user does not wait before
// an empty screen. The form is built by hand because open() would activate it, and so load it,
// before it was ever painted.
TEST_F(FormTest, ShownAtStartTheFormReadsTheMeetingOnceItHasPainted)
{
    ReportsForm form(ui::ModuleStart{m_folder.path(), Language::English, u"Skool"_qs}, Language::English);
    // Whether the meeting was read when the window first painted.
    struct AtFirstPaint : QObject {
        ReportsForm *form;
        // Empty until the first paint event, then the state at that moment. Later paints are
        // ignored through the test of !loaded.
        std::optional<bool> loaded;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint && !loaded)
                loaded = form->program().data.settingsRead();
            // Returning false lets the event go on to the form; true would swallow it and the
            // window would not paint.
            return false;
        }
    } atPaint;
    atPaint.form = &form;
    // In place before show(), or the first paint could be missed.
    form.installEventFilter(&atPaint);
    MessageCatcher catcher;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // The reading comes from the event loop after the paint, so the test waits for it and does not
    // expect it right after show().
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.program().data.settingsRead(); }));
    // Compared as an optional, this fails in two cases: when the meeting was already read at the
    // first paint, and when no paint was seen at all and the value is still empty.
    EXPECT_EQ(atPaint.loaded, std::optional<bool>(false));
    EXPECT_EQ(find<QTableWidget>(&form, u"flxSpan"_qs)->rowCount(), 2);
}

// Coming back from the preview activates the form's window again. Unlike a direct call of
// activate(), which clears the marks, this return must leave both the page the user went on to and
// the reports already marked.
TEST_F(FormTest, BackFromThePreviewTheTabAndTheMarkedReportsStay)
{
    auto form = open(Language::Afrikaans);
    form->show();
    auto *tabs = find<QTabWidget>(form.get(), u"tabVerslag"_qs);
    tabs->setCurrentIndex(7); // "Statistiek"
    form->showPageReports(6);
    ui::PreviewForm &preview = form->program().framePreview();
    ASSERT_TRUE(preview.isVisible());
    // Handling one event can queue another, as a window change does, so the queue is worked
    // through several times.
    const auto settle = [] {
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
    };
    // The preview must first be the active window, so that making the form active afterwards is a
    // real change and sends the event under test.
    QApplication::setActiveWindow(&preview);
    settle();
    tabs->setCurrentIndex(4); // the user goes on to another page while the preview is open
    preview.hide();
    QApplication::setActiveWindow(form.get());
    settle();
    EXPECT_EQ(tabs->currentIndex(), 4);

    tabs->setCurrentIndex(0);
    // The family box has a number of its own: the statistics page is number 6 for its buttons, but
    // its family is chkVerslag(8).
    ASSERT_TRUE(box(form.get(), u"chkVerslag(8)"_qs)->isChecked());
    // The old statistics leave the preview here, so the text found below can only come from the
    // new run.
    preview.printControl().startDocument();
    preview.printControl().endDocument();
    test::MessageAnswers answers;
    form->showReports();
    // Had the return cleared the marks, the run would have said that there is nothing to print.
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u"|"_qs).toStdString();
    EXPECT_TRUE(preview.document()->dump().contains(u"Itemstatistiek (alle ouderdomme)"_qs));
    preview.hide();
}

TEST_F(FormTest, EveryPageHasItsOwnMnemonicsAndNamedInputsInBothLanguages)
{
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = open(l);
        auto *tabs = find<QTabWidget>(form.get(), u"tabVerslag"_qs);
        for (int page = 0; page < tabs->count(); ++page) {
            // The page is made current before it is searched, so the checks see the form as the
            // user does on that page.
            tabs->setCurrentIndex(page);
            // The problems are joined to one text and compared with an empty one, so a failure
            // prints what was found and not just a count.
            EXPECT_EQ(test::mnemonicProblems(form.get()).join(u'\n').toStdString(), "") << int(l) << " page " << page;
            EXPECT_EQ(test::unnamedInputs(form.get()).join(u'\n').toStdString(), "") << int(l) << " page " << page;
            // Every tab has a key and no key is taken twice (input captions without a letter are not checked here).
            QStringList problems;
            for (const QString &problem : test::unreachableCaptions(form.get()))
                if (!problem.startsWith(u"no key: caption"_qs))
                    problems << problem;
            EXPECT_EQ(problems.join(u'\n').toStdString(), "") << int(l) << " page " << page;
        }
    }
}

// The texts that explain a page stand on it, in the form's language.
TEST_F(FormTest, EveryPagesExplanationStandsOnItsPageInTheFormsLanguage)
{
    // For each text: its page, the label's object name, the first words in both languages and
    // whether it is drawn in a box. Only the beginning is compared, so the rest of an explanation
    // can be reworded without a change here.
    const struct {
        int page;
        const char *name;
        const char16_t *af, *en;
        bool boxed;
    } texts[] = {
        {0, "Label13", u"Om enkele verslae aan te vra", u"To request a single report", true},
        {0, "Label1", u"Om 'n groep verslae aan te vra", u"To request a group of reports", false},
        {3, "Label49", u"Hierdie verslag gee 'n ontleding", u"Use this report to display the number", false},
        {3, "Label50", u"Ingeskryf was.\nNie geplaas was nie,", u"Was entered.\nWas not placed,", false},
        {5, "Label51", u"Op enige stadium gee hierdie verslag", u"This report shows the currently available", true},
    };
    for (Language l : {Language::Afrikaans, Language::English}) {
        auto form = open(l);
        // isVisible() is true only if every parent is visible too, so the form has to be shown and
        // the right page current before a label can pass.
        form->show();
        auto *tabs = find<QTabWidget>(form.get(), u"tabVerslag"_qs);
        for (const auto &c : texts) {
            const QString said = QString::fromUtf16(l == Language::Afrikaans ? c.af : c.en);
            tabs->setCurrentIndex(c.page);
            const auto *label = form->findChild<QLabel *>(QString::fromLatin1(c.name));
            ASSERT_NE(label, nullptr) << c.name;
            EXPECT_TRUE(label->text().startsWith(said)) << label->text().toStdString();
            EXPECT_TRUE(label->isVisible()) << said.toStdString();
            // Visibility alone would also be true of a label outside the tabs; this ties it to the
            // widget of its page.
            EXPECT_TRUE(tabs->widget(c.page)->isAncestorOf(label)) << said.toStdString();
            EXPECT_EQ(label->frameShape() == QFrame::Box, c.boxed) << said.toStdString();
        }
    }
}

// Compares two forms control by control through their object names. A tooltip left in Afrikaans on
// the English form shows up as a text equal to its twin's. A tip that is rightly the same in both
// languages would fail here too.
TEST_F(FormTest, EveryTooltipOfTheEnglishFormIsInEnglish)
{
    auto afrikaans = open(Language::Afrikaans);
    auto english = open(Language::English);
    int tips = 0;
    for (const QWidget *w : english->findChildren<QWidget *>()) {
        // Controls without a name cannot be paired, and only buttons and input lines are compared.
        if (w->objectName().isEmpty()
            || !(qobject_cast<const QAbstractButton *>(w) || qobject_cast<const QLineEdit *>(w)))
            continue;
        const auto *twin = afrikaans->findChild<QWidget *>(w->objectName());
        // A control whose Afrikaans twin has no tip asks for none in English either; one that has
        // a tip must have it in both.
        if (!twin || twin->toolTip().trimmed().isEmpty())
            continue;
        ++tips;
        EXPECT_FALSE(w->toolTip().trimmed().isEmpty()) << w->objectName().toStdString();
        EXPECT_NE(w->toolTip(), twin->toolTip()) << w->objectName().toStdString();
    }
    // Guards against an empty pass: were no pairs found, the loop would check nothing and report
    // no fault.
    EXPECT_GT(tips, 20);
    EXPECT_EQ(find<QCheckBox>(english.get(), u"chkSpan"_qs)->toolTip(), u"Include all teams"_qs);
    EXPECT_EQ(find<QCheckBox>(afrikaans.get(), u"chkSpan"_qs)->toolTip(), u"Sluit alle spanne in"_qs);
}

TEST_F(FormTest, CtrlAndANumberReachEveryPageNamedInItsTooltipInTheFormsLanguage)
{
    auto form = open(Language::Afrikaans);
    form->show();
    form->activateWindow();
    // Shortcuts work only in the active window, so the keys must wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto *tabs = find<QTabWidget>(form.get(), u"tabVerslag"_qs);
    ASSERT_EQ(tabs->count(), 11);
    // From the last page back to the first, so that every key moves the page.
    const std::pair<Qt::Key, int> keys[] = {{Qt::Key_Minus, 10}, {Qt::Key_0, 9}, {Qt::Key_9, 8}, {Qt::Key_8, 7},
                                            {Qt::Key_7, 6},      {Qt::Key_6, 5}, {Qt::Key_5, 4}, {Qt::Key_4, 3},
                                            {Qt::Key_3, 2},      {Qt::Key_2, 1}, {Qt::Key_1, 0}};
    for (const auto &[key, page] : keys) {
        // The key goes where the user's would, to the widget with the focus, so a control that
        // kept Ctrl and a digit for itself would be found out. Without a focus widget the form
        // takes it.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form.get(), key,
                        Qt::ControlModifier);
        EXPECT_EQ(tabs->currentIndex(), page) << page;
    }
    // The key is written the way the platform writes it, so the expected text is built with
    // NativeText and not typed out.
    EXPECT_EQ(tabs->tabToolTip(1),
              u"Spanne ("_qs + QKeySequence(u"Ctrl+2"_qs).toString(QKeySequence::NativeText) + u')');
    EXPECT_EQ(tabs->tabToolTip(10),
              u"Mega ("_qs + QKeySequence(u"Ctrl+-"_qs).toString(QKeySequence::NativeText) + u')');
    auto english = open(Language::English);
    EXPECT_EQ(find<QTabWidget>(english.get(), u"tabVerslag"_qs)->tabToolTip(2),
              u"Scores ("_qs + QKeySequence(u"Ctrl+3"_qs).toString(QKeySequence::NativeText) + u')');
}

// Changes one form, switches to the other and back, and checks that each has kept its own choices.
// Place, page and the catalogue's report names follow the switch; the ticks and option buttons do
// not.
TEST_F(FormTest, EachLanguageKeepsItsOwnOptions)
{
    auto af = open(Language::Afrikaans);
    af->show();
    // This box starts unticked in Afrikaans, so the tick found at the end is the one set here.
    box(af.get(), u"chkBest"_qs)->setChecked(true);
    find<QRadioButton>(af.get(), u"optOntSM(1)"_qs)->setChecked(true);
    // The other language opens where this one stands, on its page.
    const QRect place(60, 40, 1100, 690);
    af->setGeometry(place);
    find<QTabWidget>(af.get(), u"tabVerslag"_qs)->setCurrentIndex(3);
    ReportsForm *en = af->switchLanguage();
    ASSERT_NE(en, af.get());
    EXPECT_EQ(en->geometry(), place);
    EXPECT_EQ(find<QTabWidget>(en, u"tabVerslag"_qs)->currentIndex(), 3);
    // The program state follows the form now in use, even when it is read through the form that
    // was left.
    EXPECT_EQ(af->program().ModuleLanguage, Language::English);
    EXPECT_EQ(en->objectName(), u"frmEng5"_qs);
    EXPECT_EQ(en->program().catalogue.name[16], u"Participation analysis"_qs);
    // The English form stands on its own start choice 3, not on choice 1 that was just made in
    // Afrikaans.
    EXPECT_EQ(find<QRadioButton>(en, u"optOntSM(3)"_qs)->isChecked(), true);
    // A different choice here makes sure that the Afrikaans form does not take it over on the way
    // back.
    find<QRadioButton>(en, u"optOntSM(0)"_qs)->setChecked(true);
    ReportsForm *back = en->switchLanguage();
    // The first form itself returns, not a fresh one built for the language; a new form would have
    // lost the two choices checked below.
    EXPECT_EQ(back, af.get());
    EXPECT_EQ(af->program().ModuleLanguage, Language::Afrikaans);
    EXPECT_TRUE(box(af.get(), u"chkBest"_qs)->isChecked());
    EXPECT_TRUE(find<QRadioButton>(af.get(), u"optOntSM(1)"_qs)->isChecked());
    // The report names are one list that is rewritten at each switch, so they must read Afrikaans
    // again.
    EXPECT_EQ(af->program().catalogue.name[16], u"Deelname ontleding"_qs);
    // Opsies keeps the launcher's language.
    EXPECT_EQ(test::dumpTable(m_folder.file(u"Kvd05.mdb"_qs), u"Opsies"_qs, {u"Taal"_qs}), QStringList{u"0"_qs});
}

TEST_F(FormTest, TheLanguageButtonShowsTheMegaPagesCaptionsInTheOtherLanguage)
{
    // Goes through the button as a user does and then fetches the other form from the program's
    // list, where index 0 is the Afrikaans form and 1 the English one.
    const auto press = [](ReportsForm *form) {
        find<QPushButton>(form, u"cmdAE"_qs)->click();
        return form->program().forms[form->language() == Language::Afrikaans ? 1 : 0].data();
    };
    // Two button captions and two frame titles, compared exactly with their key marks and blanks.
    const auto mega = [](ReportsForm *form) {
        return QStringList{
            find<QPushButton>(form, u"cmdGroep"_qs)->text(), find<QPushButton>(form, u"cmdVerslag"_qs)->text(),
            find<QGroupBox>(form, u"fraGroep"_qs)->title(), find<QGroupBox>(form, u"fraMVerslag"_qs)->title()};
    };
    const QStringList afrikaans{u"&Groepe"_qs, u"&Verslag"_qs, u" Groep samestelling "_qs, u" Verslag "_qs};
    const QStringList english{u"&Groups"_qs, u"&Report"_qs, u" Groups  "_qs, u" Report "_qs};
    // Starts once from each language, so each form is seen both as the first and as the one opened
    // by the button.
    for (Language first : {Language::Afrikaans, Language::English}) {
        auto form = open(first);
        form->show();
        // The Mega page as a user leaves it: on its report frame.
        find<QPushButton>(form.get(), u"cmdVerslag"_qs)->click();
        // The first press creates the other form's view of the page; the second must return to the
        // very form that was opened, with its own captions unchanged.
        ReportsForm *other = press(form.get());
        ASSERT_TRUE(other);
        ASSERT_NE(other->language(), first);
        EXPECT_EQ(mega(other), first == Language::Afrikaans ? english : afrikaans);
        ReportsForm *back = press(other);
        ASSERT_EQ(back, form.get());
        EXPECT_EQ(mega(back), first == Language::Afrikaans ? afrikaans : english);
    }
}

// The Mega grids and the Mega papers head their columns in the form's own words.
TEST_F(FormTest, MegaHeadingsSpeakTheFormsLanguage)
{
    // Needs a header item in each column: a column without one would give a null pointer here, so
    // the columns without a word carry an empty item.
    const auto headings = [](QTableWidget *grid) {
        QStringList out;
        for (int c = 0; c < grid->columnCount(); ++c)
            out << grid->horizontalHeaderItem(c)->text();
        return out;
    };
    // The empty heading of the team grid belongs to the column with the "x" marks. The last two
    // texts are heading lines as dump() writes them, with " | " between the cells.
    const struct {
        Language language;
        QStringList teams, scores;
        QString summary, teamPage;
    } cases[] = {
        {Language::Afrikaans,
         {u"Span"_qs, QString(), u"Nommer"_qs, u"Punte"_qs, u"Afkort"_qs},
         {u"Span"_qs, u"Groep"_qs, u"Tabel"_qs, u"Prestasie"_qs, u"Besk"_qs, u"Item"_qs, QString(), u"Averw"_qs},
         u"Plek | Span | Afkort | Punt"_qs,
         u"Atleet | Item | Groep | Prestasie | Punt"_qs},
        {Language::English,
         {u"Team"_qs, QString(), u"Number"_qs, u"Points"_qs, u"Abr"_qs},
         {u"Team"_qs, u"Group"_qs, u"Table"_qs, u"Result"_qs, u"Desc"_qs, u"Event"_qs, QString(), u"Position"_qs},
         u"Place | Team | Abr | Points"_qs,
         u"Athlete | Event | Group | Result | Points"_qs},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.language));
        auto form = open(c.language);
        EXPECT_EQ(headings(find<QTableWidget>(form.get(), u"flxSpan"_qs)), c.teams);
        EXPECT_EQ(headings(find<QTableWidget>(form.get(), u"flxGen"_qs)), c.scores);
        // The full report holds the summary and the team pages, so one press shows both heading
        // lines.
        find<QPushButton>(form.get(), u"cmdVol"_qs)->click();
        const QString text = form->program().framePreview().printControl().document()->dump();
        EXPECT_TRUE(text.contains(c.summary)) << text.toStdString();
        EXPECT_TRUE(text.contains(c.teamPage)) << text.toStdString();
        form->program().framePreview().hide();
    }
}

/// The spellings of `words` (matched without regard to case) in the captions of a form's buttons and labels.
QSet<QString> spellingsOf(QWidget *form, const QString &words)
{
    // A set keeps each spelling once. The search ignores case but the text is stored as it was
    // written, so "All events" and "All Events" count as two.
    QSet<QString> out;
    const auto take = [&](QString text) {
        // The key marker would split the words, as in "A&ll events", and hide them from the
        // search.
        text.remove(u'&');
        for (qsizetype at = text.indexOf(words, 0, Qt::CaseInsensitive); at >= 0;
             at = text.indexOf(words, at + 1, Qt::CaseInsensitive))
            out.insert(text.mid(at, words.size()));
    };
    for (QAbstractButton *b : form->findChildren<QAbstractButton *>())
        take(b->text());
    for (QLabel *l : form->findChildren<QLabel *>())
        take(l->text());
    return out;
}

TEST_F(FormTest, AllEventsIsSpeltOneWayOnEachForm)
{
    for (auto [l, words] :
         {std::pair{Language::Afrikaans, u"alle items"_qs}, std::pair{Language::English, u"all events"_qs}}) {
        auto form = open(l);
        const QSet<QString> spellings = spellingsOf(form.get(), words);
        // Exactly one: more means mixed spellings, and none means that the words no longer stand
        // on the form and the check has lost its object.
        EXPECT_EQ(spellings.size(), 1u) << QStringList(spellings.begin(), spellings.end()).join(u", "_qs).toStdString();
    }
}

// Each option is read from the control of its own name, and no two controls share a field.
TEST_F(FormTest, EveryOptionIsReadFromItsOwnControl)
{
    auto form = open(Language::English);
    // Serves only to list the control names. optionFields() gives pointers into the options it is
    // handed, which is why the values are looked up again in each set read from the form.
    ReportOptions names;
    const OptionFields fields = optionFields(names);
    // Addresses of the fields. Two names that point to one field add a single entry, and the set
    // then falls short of the sum of the three maps.
    std::set<const void *> distinct;
    for (const auto &[name, field] : fields.checks)
        distinct.insert(field);
    for (const auto &[name, field] : fields.options)
        distinct.insert(field);
    for (const auto &[name, field] : fields.texts)
        distinct.insert(field);
    EXPECT_EQ(distinct.size(), fields.checks.size() + fields.options.size() + fields.texts.size());

    for (const auto &[name, unused] : fields.checks) {
        QCheckBox *c = box(form.get(), name);
        // Each box is turned over and back, so both values are read once and the box is as before
        // when the next one has its turn. A field tied to the wrong box would miss at least one of
        // the two changes.
        c->setChecked(!c->isChecked());
        // The options are kept in a variable because the map from optionFields() points into them.
        ReportOptions read = form->readOptions();
        EXPECT_EQ(*optionFields(read).checks.at(name), c->isChecked()) << name.toStdString();
        c->setChecked(!c->isChecked());
        read = form->readOptions();
        EXPECT_EQ(*optionFields(read).checks.at(name), c->isChecked()) << name.toStdString();
    }
    for (const auto &[name, unused] : fields.options) {
        auto *group = form->findChild<QButtonGroup *>(name);
        ASSERT_TRUE(group) << name.toStdString();
        // The buttons of a group are numbered from 0, so the last id is the count less one. Three
        // buttons, for example, must read back as 2.
        const int last = int(group->buttons().size()) - 1;
        group->button(last)->setChecked(true);
        ReportOptions read = form->readOptions();
        EXPECT_EQ(*optionFields(read).options.at(name), last) << name.toStdString();
    }
    for (const auto &[name, unused] : fields.texts) {
        // Putting the control's name in the text makes each value different, so a field filled
        // from its neighbour is caught.
        find<QLineEdit>(form.get(), name)->setText(u"7"_qs + name);
        ReportOptions read = form->readOptions();
        EXPECT_EQ(*optionFields(read).texts.at(name), u"7"_qs + name);
    }
}

TEST_F(FormTest, ActivationRepairsTheMeetingData)
{
    // Two faults are planted before the form reads the meeting: a team without a name and an entry
    // of an athlete, 999, who does not exist.
    m_meeting->exec(u"UPDATE AtlD20 SET Naam = '' WHERE Nommer = 2"_qs);
    m_meeting->exec(u"INSERT INTO AtlD37 (Nommer, Tnom) VALUES (999, 101)"_qs);
    auto form = open(Language::Afrikaans);
    // The nameless team gets a name that can be seen and picked in the lists.
    EXPECT_EQ(find<QListWidget>(form.get(), u"lstTeams(0)"_qs)->item(0)->text(), u"XXXX"_qs);
    // Two entries remain, those of the boy and the girl; the third, without an athlete, has been
    // removed from the file itself.
    EXPECT_EQ(test::dumpTable(m_folder.file(u"Kvd00.mdb"_qs), u"AtlD37"_qs, {u"Nommer"_qs}).size(), 2);
}

TEST_F(FormTest, AMeetingFileThatCannotBeOpenedIsNamedOnceAndNothingRuns)
{
    {
        // The row with Orde 13 tells the form where the meeting file is; here it names a file that
        // is not in the folder. The block closes this database before the form opens.
        auto programs = m_folder.open(u"Kvd03.mdb"_qs);
        programs->exec(u"UPDATE Prog SET AfrT = ?, Afr = 'Gone.mdb' WHERE Orde = 13"_qs, {m_folder.path()});
    }
    MessageCatcher catcher;
    auto form = open(Language::English);
    // The message may come from the event loop after open() has returned, so the test waits for
    // it, for five seconds at most.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !catcher.texts.isEmpty(); }, 5000));
    EXPECT_EQ(catcher.texts.size(), 1);
    EXPECT_TRUE(catcher.texts[0].contains(u"Gone.mdb"_qs));
    EXPECT_TRUE(catcher.texts[0].contains(u"No report can be run."_qs));
    // With no meeting read, no button may start a run: neither the display of page 0 nor "Set" and
    // "Display" on the nine pages.
    EXPECT_FALSE(find<QPushButton>(form.get(), u"cmdDisplay"_qs)->isEnabled());
    for (int page = 0; page < 9; ++page)
        for (const char16_t *button : {u"cmdStel(%1)", u"cmdVertoon(%1)"})
            EXPECT_FALSE(find<QPushButton>(form.get(), QString::fromUtf16(button).arg(page))->isEnabled()) << page;
    EXPECT_EQ(find<QListWidget>(form.get(), u"lstTeams(0)"_qs)->count(), 0);
    // The second activation meets the same missing file. The queued work is let through first, so
    // a repeated message would have had its chance to appear before the count is taken.
    form->activate();
    ASSERT_TRUE(test::queuedWorkDone());
    EXPECT_EQ(catcher.texts.size(), 1);
}

// Follows the Mega page from typing groups to the full report. In the groups grid column 0 holds
// the group's number, 1 and 2 its limits, and from column 3 on there is one column for each event,
// so event n stands in column n + 2.
TEST_F(FormTest, MegaPageSavesItsGroupsAndTogglesTeamMarks)
{
    auto form = open(Language::Afrikaans);
    auto *count = find<QLineEdit>(form.get(), u"txtGroep"_qs);
    count->setText(u"2"_qs);
    emit count->editingFinished();
    auto *grid = find<QTableWidget>(form.get(), u"flxGroep"_qs);
    ASSERT_EQ(grid->rowCount(), 2);
    // The group's number follows from its row and cannot be typed over.
    EXPECT_FALSE(grid->item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(grid->item(0, 1)->text(), u"0"_qs); // the stored group's limits
    EXPECT_TRUE(grid->item(1, 1)->text().isEmpty()); // a new group's are blank
    grid->item(0, 3)->setText(u"x"_qs);
    grid->item(1, 1)->setText(u"1"_qs);
    grid->item(1, 2)->setText(u"12"_qs);
    grid->item(0, 2)->setText(u"9"_qs);
    grid->item(0, 1)->setText(u"abc"_qs); // stored as 0
    // The save is refused as a whole because group 2 has limits but no event yet; the message
    // names the group.
    find<QPushButton>(form.get(), u"cmdStoor"_qs)->click();
    EXPECT_EQ(find<QLabel>(form.get(), u"lblMes"_qs)->text(), u"Groep nommer  2 is leeg!!!"_qs);
    // Column 12 is event 10, which the events table shows as "2|10" below. A capital X counts as
    // well as the small one.
    grid->item(1, 12)->setText(u"X"_qs);
    find<QPushButton>(form.get(), u"cmdStoor"_qs)->click();
    EXPECT_EQ(find<QLabel>(form.get(), u"lblMes"_qs)->text(), u"Laaste wysigings is suksesvol gestoor."_qs);
    const QString file = m_folder.path() + u"/Kvd04.mdb"_qs;
    // The first value is the number of groups, now 2; the 10 beside it was not touched.
    EXPECT_EQ(test::dumpTable(file, u"AtlD44"_qs, {u"Groep"_qs, u"Aantal"_qs}), QStringList{u"2|10"_qs});
    EXPECT_EQ(test::dumpTable(file, u"AtlD45"_qs, {u"Groep"_qs, u"Item"_qs}), (QStringList{u"1|1"_qs, u"2|10"_qs}));
    // Group 1 was saved with 0 for the typed "abc", and with the 9 typed over its upper limit.
    EXPECT_EQ(test::dumpTable(file, u"AtlD46"_qs, {u"Groep"_qs, u"Min"_qs, u"Maks"_qs}),
              (QStringList{u"1|0|9"_qs, u"2|1|12"_qs}));

    // A click on a team row toggles its mark; a move of the current row alone does not.
    auto *teams = find<QTableWidget>(form.get(), u"flxSpan"_qs);
    // The rows need a place on the screen before they can be clicked.
    form->show();
    find<QPushButton>(form.get(), u"cmdVerslag"_qs)->click();
    // A row becomes current in many ways, by keys or by the form itself, so this alone must not
    // count as the user's choice.
    teams->setCurrentCell(1, 0);
    EXPECT_EQ(teams->item(1, 1)->text(), u"x"_qs);
    clickRow(teams, 1);
    EXPECT_EQ(teams->item(1, 1)->text(), QString());
    clickRow(teams, 1);
    EXPECT_EQ(teams->item(1, 1)->text(), u"x"_qs);
    // Alfa is taken out just before the activation, so the reload is tested with one team out and
    // one in.
    clickRow(teams, 0);
    form->activate(); // the official's choice stays through the reload
    EXPECT_EQ(teams->item(0, 1)->text(), QString());
    EXPECT_EQ(teams->item(1, 1)->text(), u"x"_qs);
    // Puts Alfa back, as the report below is searched for its page.
    clickRow(teams, 0);

    // Generate, then the full report as a document of its own in the preview.
    auto *tabs = form->findChild<QTabWidget *>();
    tabs->setCurrentIndex(tabs->count() - 1);
    find<QPushButton>(form.get(), u"cmdGenereer"_qs)->click();
    find<QPushButton>(form.get(), u"cmdVol"_qs)->click();
    const QString text = form->program().framePreview().printControl().document()->dump();
    EXPECT_TRUE(text.contains(u"Puntestand vir Alfa"_qs)) << text.toStdString();
    // Asking for the full report also ticks the Mega family, number 9, on page 0.
    EXPECT_TRUE(find<QCheckBox>(form.get(), u"chkVerslag(9)"_qs)->isChecked());
    form->program().framePreview().close();
}

// Showing the groups again (a count typed, a group deleted) leaves the limits as read: the grid's
// shorter text of a third is never taken back as what was typed.
TEST_F(FormTest, MegaGroupsShownAgainSaveTheLimitsTheyWereReadWith)
{
    {
        const std::unique_ptr<db::Database> mega = m_folder.open(u"Kvd04.mdb"_qs);
        mega->exec(u"DELETE FROM AtlD46"_qs);
        // A third has no exact short form in the grid, so a value read back from the cell would
        // differ from the one stored. That makes it a sharp test of where the saved number comes
        // from.
        mega->exec(u"INSERT INTO AtlD46 (Groep, Min, Maks) VALUES (1, 1.0 / 3, 2.0 / 3)"_qs);
    }
    auto form = open(Language::Afrikaans);
    auto *count = find<QLineEdit>(form.get(), u"txtGroep"_qs);
    // Typing a count shows the groups again, the first of the two redraws; the deletion of group 2
    // further down is the second.
    count->setText(u"2"_qs);
    emit count->editingFinished();
    auto *grid = find<QTableWidget>(form.get(), u"flxGroep"_qs);
    ASSERT_EQ(grid->rowCount(), 2);
    grid->item(0, 3)->setText(u"x"_qs);
    // The new group gets a limit and an event and is then removed, so the save sees only the group
    // whose limits were never edited.
    grid->item(1, 1)->setText(u"1"_qs);
    grid->item(1, 4)->setText(u"x"_qs);
    grid->setCurrentCell(1, 1);
    find<QPushButton>(form.get(), u"cmdSkraap"_qs)->click();
    ASSERT_EQ(grid->rowCount(), 1);
    find<QPushButton>(form.get(), u"cmdStoor"_qs)->click();
    EXPECT_EQ(find<QLabel>(form.get(), u"lblMes"_qs)->text(), u"Laaste wysigings is suksesvol gestoor."_qs);
    // The comparison is made by the database on the stored numbers, and 1 means equal. A limit
    // saved from a shortened text such as 0.33 would give 0.
    EXPECT_EQ(test::queryRows(m_folder.path() + u"/Kvd04.mdb"_qs,
                              u"SELECT Groep, Min = 1.0 / 3, Maks = 2.0 / 3 FROM AtlD46"_qs),
              QStringList{u"1|1|1"_qs});
}

// "Verslag" and "Groepe" swap the Mega page's two frames, each button off while its frame shows; an
// activation opens the page on its groups again.
TEST_F(FormTest, TheMegaButtonsSwapItsFramesAndAnActivationShowsTheGroups)
{
    auto form = open(Language::Afrikaans);
    auto *groups = find<QWidget>(form.get(), u"fraGroep"_qs);
    auto *report = find<QWidget>(form.get(), u"fraMVerslag"_qs);
    auto *groupsButton = find<QPushButton>(form.get(), u"cmdGroep"_qs);
    auto *reportButton = find<QPushButton>(form.get(), u"cmdVerslag"_qs);
    // Takes whether the groups should show and checks the four facts that go with it: one frame is
    // up, the other hidden, and the button of the frame in view is off.
    const auto expectGroups = [&](bool on, const char *when) {
        EXPECT_EQ(groups->isHidden(), !on) << when;
        EXPECT_EQ(report->isHidden(), on) << when;
        EXPECT_EQ(groupsButton->isEnabled(), !on) << when;
        EXPECT_EQ(reportButton->isEnabled(), on) << when;
    };
    expectGroups(true, "opened");
    reportButton->click();
    expectGroups(false, "Verslag");
    groupsButton->click();
    expectGroups(true, "Groepe");
    // The form is left on the report frame on purpose; activating it on the groups would not show
    // that the activation swaps the frames.
    reportButton->click();
    form->activate();
    expectGroups(true, "activated on the report");
}

// A save that failed keeps the engine's words under its message; a count typed after it starts the
// edit afresh, with no failure's words left under the prompt.
TEST_F(FormTest, AFailedMegaSaveIsDetailedUntilTheGroupsAreEditedAgain)
{
    auto form = open(Language::Afrikaans);
    auto *message = find<QLabel>(form.get(), u"lblMes"_qs);
    auto *count = find<QLineEdit>(form.get(), u"txtGroep"_qs);
    // A marked event keeps the group from being refused as empty, so the save gets as far as the
    // database.
    find<QTableWidget>(form.get(), u"flxGroep"_qs)->item(0, 3)->setText(u"x"_qs);
    m_folder.open(u"Kvd04.mdb"_qs)->exec(u"ALTER TABLE AtlD46 RENAME TO Weg"_qs); // the write's last step fails
    find<QPushButton>(form.get(), u"cmdStoor"_qs)->click();
    // The message names the file in plain words, while the engine's text, which names the table,
    // is kept in the tooltip.
    EXPECT_TRUE(message->text().contains(u"Kvd04.mdb"_qs)) << message->text().toStdString();
    EXPECT_TRUE(message->toolTip().contains(u"AtlD46"_qs)) << message->toolTip().toStdString();
    m_folder.open(u"Kvd04.mdb"_qs)->exec(u"ALTER TABLE Weg RENAME TO AtlD46"_qs);
    // The typing replaces the selected number, and Return ends the edit as a user would, so no
    // signal has to be sent by hand.
    count->selectAll();
    QTest::keyClicks(count, u"2"_qs);
    QTest::keyClick(count, Qt::Key_Return);
    EXPECT_EQ(message->text(), u"Wysig die groepe en stoor indien nodig"_qs);
    // An old tooltip would otherwise explain a failure under a message that no longer speaks of
    // one.
    EXPECT_EQ(message->toolTip(), QString());
}

TEST_F(FormTest, MegaDeleteTakesOutTheCurrentGroupAndKeepsTheLastOne)
{
    auto form = open(Language::Afrikaans);
    auto *count = find<QLineEdit>(form.get(), u"txtGroep"_qs);
    count->setText(u"4"_qs);
    emit count->editingFinished();
    auto *grid = find<QTableWidget>(form.get(), u"flxGroep"_qs);
    ASSERT_EQ(grid->rowCount(), 4);
    for (int r = 0; r < 4; ++r) {
        // Each group is given a lower limit and an event of its own: 10, 20, 30, 40 with events 1
        // to 4. A row that moves up can then be told by its limit, and its event must move with
        // it.
        grid->item(r, 1)->setText(QString::number(10 * (r + 1)));
        grid->item(r, 3 + r)->setText(u"x"_qs);
    }
    // Writes each row as number and lower limit, such as "2:30", so renumbering and order are
    // checked in one comparison.
    const auto lows = [grid] {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out << grid->item(r, 0)->text().trimmed() + u':' + grid->item(r, 1)->text();
        return out;
    };
    auto *remove = find<QPushButton>(form.get(), u"cmdSkraap"_qs);
    grid->setCurrentCell(1, 2);
    // Takes out the second group, 20. The later ones move up and are numbered afresh, which leaves
    // 10, 30, 40.
    remove->click();
    EXPECT_EQ(count->text(), u"3"_qs);
    EXPECT_EQ(lows(), (QStringList{u"1:10"_qs, u"2:30"_qs, u"3:40"_qs}));
    EXPECT_EQ(grid->currentRow(), 1) << "on the group that came after";
    EXPECT_EQ(grid->currentColumn(), 2);
    grid->setCurrentCell(0, 2);
    remove->click();
    EXPECT_EQ(lows(), (QStringList{u"1:30"_qs, u"2:40"_qs})) << "the first group goes as any other";
    EXPECT_EQ(grid->currentRow(), 0);
    // Now the last row is deleted. No group comes after it, so the current row has to step back
    // from 1 to 0 and not point past the end.
    grid->setCurrentCell(1, 2);
    remove->click();
    EXPECT_EQ(lows(), QStringList{u"1:30"_qs});
    EXPECT_EQ(grid->currentRow(), 0) << "on the group that is now the last";
    remove->click(); // the last group stays
    EXPECT_EQ(count->text(), u"1"_qs);
    EXPECT_EQ(lows(), QStringList{u"1:30"_qs});

    find<QPushButton>(form.get(), u"cmdStoor"_qs)->click();
    EXPECT_EQ(find<QLabel>(form.get(), u"lblMes"_qs)->text(), u"Laaste wysigings is suksesvol gestoor."_qs);
    const QString file = m_folder.path() + u"/Kvd04.mdb"_qs;
    EXPECT_EQ(test::dumpTable(file, u"AtlD46"_qs, {u"Groep"_qs, u"Min"_qs}), QStringList{u"1|30"_qs});
    // The remaining group was the third one made, with its mark in column 5; after moving up twice
    // it is group 1 and still has event 3.
    EXPECT_EQ(test::dumpTable(file, u"AtlD45"_qs, {u"Groep"_qs, u"Item"_qs}), QStringList{u"1|3"_qs});
}

// The marks decide which teams are scored, so moving the focus, pressing buttons or opening the
// preview must not change them. Only a click on the team or Space on its row does.
TEST_F(FormTest, MegaTeamMarksChangeOnlyByTheUsersOwnActionOnThatTeam)
{
    for (Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        auto form = open(l);
        form->show();
        QApplication::setActiveWindow(form.get());
        auto *tabs = find<QTabWidget>(form.get(), u"tabVerslag"_qs);
        tabs->setCurrentIndex(tabs->count() - 1);
        auto *teams = find<QTableWidget>(form.get(), u"flxSpan"_qs);
        const auto marks = [&] {
            QStringList out;
            for (int r = 0; r < teams->rowCount(); ++r)
                out << teams->item(r, 0)->text() + u'=' + teams->item(r, 1)->text();
            return out;
        };
        const QStringList all{u"Alfa=x"_qs, u"Bravo=x"_qs};
        ASSERT_EQ(marks(), all);

        // Every button of the page, pressed as a user presses it: the focus moves with the presses.
        MessageCatcher catcher;
        // "cmdVerslag" is pressed a second time because "cmdGroep" has brought the groups back and
        // the last three buttons belong to the report frame.
        for (const char *name : {"cmdVerslag", "cmdGroep", "cmdVerslag", "cmdGenereer", "cmdMOpsom", "cmdVol"}) {
            auto *b = find<QPushButton>(form.get(), QString::fromLatin1(name));
            // A mouse press is used and not click(), because it can move the focus as well; it is
            // the focus passing over the grid that could disturb a mark.
            QTest::mouseClick(b, Qt::LeftButton);
            form->program().framePreview().hide();
            EXPECT_EQ(marks(), all) << name;
        }

        // The user's own click takes a team out and Space on it puts it back.
        const int bravo = marks().indexOf(u"Bravo=x"_qs);
        clickRow(teams, bravo);
        EXPECT_EQ(teams->item(bravo, 1)->text(), QString());
        // Focus and current cell are set first, as Space acts on the current row. Setting them
        // does not toggle anything, so the one change comes from the key.
        teams->setFocus();
        teams->setCurrentCell(bravo, 0);
        QTest::keyClick(teams, Qt::Key_Space);
        EXPECT_EQ(teams->item(bravo, 1)->text(), u"x"_qs);
    }
}

// The Mega page's scores stand until the next generation: a return from the preview reloads the
// form, and the summary and the run's full report still print the totals the team pages add up to.
TEST_F(FormTest, MegaTotalsStandAfterThePreviewClosesAndTheWindowIsActivatedAgain)
{
    // Known points for the entries that exist so far: 450 for the boy in event 101 and 700 for the
    // girl. The second boy is added after this and gets his 320 by number, so the order of these
    // steps matters.
    m_meeting->exec(u"UPDATE AtlD37 SET Tpnt = CASE Tnom WHEN 101 THEN 450 ELSE 700 END"_qs);
    {
        test::MeetingBuilder b(*m_meeting);
        b.entry(b.athlete(1, 2, u"Piet"_qs, u"Smit"_qs, u"S"_qs, 13), 101, 0, 12.5, 2);
        b.commit();
    }
    m_meeting->exec(u"UPDATE AtlD37 SET Tpnt = 320 WHERE Nommer = 1002"_qs);
    {
        const std::unique_ptr<db::Database> mega = m_folder.open(u"Kvd04.mdb"_qs);
        // The stored rules are replaced by one group with limits 0 to 9 that takes each of the
        // Mega events, so no result is left out and the totals can be added up by hand.
        mega->exec(u"DELETE FROM AtlD44"_qs);
        mega->exec(u"DELETE FROM AtlD45"_qs);
        mega->exec(u"DELETE FROM AtlD46"_qs);
        mega->exec(u"INSERT INTO AtlD44 (Groep, Aantal) VALUES (1, 10)"_qs);
        mega->exec(u"INSERT INTO AtlD46 (Groep, Min, Maks) VALUES (1, 0, 9)"_qs);
        for (int item = 1; item <= kMegaEvents; ++item)
            mega->exec(u"INSERT INTO AtlD45 (Groep, Item) VALUES (1, ?)"_qs, {item});
    }
    auto form = open(Language::Afrikaans);
    form->show();
    QApplication::setActiveWindow(form.get());
    auto *tabs = find<QTabWidget>(form.get(), u"tabVerslag"_qs);
    tabs->setCurrentIndex(tabs->count() - 1);
    ui::PreviewForm &preview = form->program().framePreview();
    // Besides the pending events this waits for the work the form has queued, as the reload after
    // an activation may be among it.
    const auto settle = [] {
        for (int i = 0; i < 4; ++i)
            QApplication::processEvents();
        ASSERT_TRUE(test::queuedWorkDone());
    };
    const auto click = [&](const char *name) {
        QTest::mouseClick(find<QPushButton>(form.get(), QString::fromLatin1(name)), Qt::LeftButton);
        settle();
    };
    // Alfa: 450 + 320, Bravo: 700; the reload would list them at 0 in name order.
    const QString zeros = u"Plek | Span | Afkort | Punt\n1 | Alfa | ALF | 0\n2 | Bravo | BRA | 0\n"_qs;
    const QString ordered = u"Plek | Span | Afkort | Punt\n1 | Alfa | ALF | 770\n2 | Bravo | BRA | 700\n"_qs;
    // Does what a user does: the preview becomes active, is closed, and the form becomes active
    // again, which makes it read the meeting anew.
    const auto closePreviewAndComeBack = [&] {
        ASSERT_TRUE(preview.isVisible());
        QApplication::setActiveWindow(&preview);
        settle();
        preview.close();
        QApplication::setActiveWindow(form.get());
        settle();
    };
    click("cmdVerslag");
    click("cmdGenereer");
    // Each counted result in its team's rows: the entry row it came from last, its result right-aligned.
    auto *scores = find<QTableWidget>(form.get(), u"flxGen"_qs);
    // Writes the grid as text, one line for each row, with ">" after a cell that is aligned to the
    // right.
    QStringList shown;
    for (int r = 0; r < scores->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < scores->columnCount(); ++c)
            cells << scores->item(r, c)->text()
                    + (scores->item(r, c)->textAlignment() & Qt::AlignRight ? u">"_qs : QString());
        shown << cells.join(u' ');
    }
    for (const QAbstractItemView *view : form->findChildren<QAbstractItemView *>())
        EXPECT_TRUE(view->updatesEnabled()) << view->objectName().toStdString(); // each grid and list paints again
    // Read from the left: team, group, table points, result, then the event, and last the entry's
    // row in the file. The second Alfa boy was entered last and so carries row 3 although he
    // stands before Bravo.
    EXPECT_EQ(shown.join(u'\n').toStdString(),
              "ALF 1 450 12.30> 1 100m 0 1\n"
              "ALF 1 320 12.50> 1 100m 0 3\n"
              "BRA 1 700 14.00> 1 100m 0 2");
    click("cmdMOpsom");
    EXPECT_TRUE(preview.document()->dump().contains(ordered)) << preview.document()->dump().toStdString();
    closePreviewAndComeBack();

    // The return has put the page back on its groups, so the report frame must be called up again
    // before its buttons can be pressed.
    click("cmdVerslag");
    click("cmdMOpsom");
    EXPECT_TRUE(preview.document()->dump().contains(ordered)) << preview.document()->dump().toStdString();
    EXPECT_FALSE(preview.document()->dump().contains(zeros));
    closePreviewAndComeBack();

    // The run's full report, from the report page's display, after one more return.
    click("cmdVerslag");
    click("cmdVol");
    closePreviewAndComeBack();
    tabs->setCurrentIndex(0);
    test::MessageAnswers answers;
    form->showReports();
    const QString text = preview.document()->dump();
    EXPECT_TRUE(text.contains(ordered)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Puntestand vir Alfa"_qs));
    // The total on the team's page is the same sum as in the summary, 450 + 320.
    EXPECT_TRUE(text.contains(u"Totale punte = 770"_qs)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Totale punte = 700"_qs));
    EXPECT_FALSE(text.contains(u"Totale punte = 0"_qs));
    preview.hide();
}

// A team the official takes out before "Genereer" stays out when the form reloads on the return
// from a preview: the generation after it scores, and the summary lists, only the teams marked.
TEST_F(FormTest, MegaTeamTakenOutBeforeGeneratingStaysOutAfterTheReload)
{
    // Only the two entries of the fixture are there, so Alfa's total is 450 and Bravo's would be
    // 700. Bravo would therefore lead the summary if its mark came back.
    m_meeting->exec(u"UPDATE AtlD37 SET Tpnt = CASE Tnom WHEN 101 THEN 450 ELSE 700 END"_qs);
    {
        const std::unique_ptr<db::Database> mega = m_folder.open(u"Kvd04.mdb"_qs);
        mega->exec(u"DELETE FROM AtlD44"_qs);
        mega->exec(u"DELETE FROM AtlD45"_qs);
        mega->exec(u"DELETE FROM AtlD46"_qs);
        mega->exec(u"INSERT INTO AtlD44 (Groep, Aantal) VALUES (1, 10)"_qs);
        mega->exec(u"INSERT INTO AtlD46 (Groep, Min, Maks) VALUES (1, 0, 9)"_qs);
        for (int item = 1; item <= kMegaEvents; ++item)
            mega->exec(u"INSERT INTO AtlD45 (Groep, Item) VALUES (1, ?)"_qs, {item});
    }
    // The second form starts afresh with both teams marked, so the click below takes Bravo out
    // again; had the choice been carried over, that click would put it back.
    for (Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        auto form = open(l);
        form->show();
        QApplication::setActiveWindow(form.get());
        auto *tabs = find<QTabWidget>(form.get(), u"tabVerslag"_qs);
        tabs->setCurrentIndex(tabs->count() - 1);
        ui::PreviewForm &preview = form->program().framePreview();
        const auto settle = [] {
            for (int i = 0; i < 4; ++i)
                QApplication::processEvents();
            ASSERT_TRUE(test::queuedWorkDone());
        };
        const auto click = [&](const char *name) {
            QTest::mouseClick(find<QPushButton>(form.get(), QString::fromLatin1(name)), Qt::LeftButton);
            settle();
        };
        const auto closePreviewAndComeBack = [&] {
            ASSERT_TRUE(preview.isVisible());
            QApplication::setActiveWindow(&preview);
            settle();
            preview.close();
            QApplication::setActiveWindow(form.get());
            settle();
        };
        auto *teams = find<QTableWidget>(form.get(), u"flxSpan"_qs);
        click("cmdVerslag");
        // The click goes by row number, so the row is first shown to be Bravo's.
        ASSERT_EQ(teams->item(1, 0)->text(), u"Bravo"_qs);
        clickRow(teams, 1); // Bravo out, before any generation
        ASSERT_EQ(teams->item(1, 1)->text(), QString());
        // Nothing has been generated yet; this press is there to open the preview, so that closing
        // it brings the reload.
        click("cmdMOpsom");
        closePreviewAndComeBack();

        EXPECT_EQ(teams->item(0, 1)->text(), u"x"_qs);
        EXPECT_EQ(teams->item(1, 1)->text(), QString()) << "Bravo marked again by the reload";
        // The marks that survived are now put to use: the generation must read them from the grid
        // as they stand after the reload.
        click("cmdVerslag");
        click("cmdGenereer");
        click("cmdMOpsom");
        const QString text = preview.document()->dump();
        // Alfa alone is listed, in first place with the 450 of its one entry.
        EXPECT_TRUE(text.contains(u"1 | Alfa | ALF | 450"_qs)) << text.toStdString();
        EXPECT_FALSE(text.contains(u"Bravo"_qs)) << text.toStdString();
        preview.hide();
    }
}

/// A meeting with its programme and teams but no athlete, entry or result yet.
class EmptyMeetingTest : public ReportsTest {
protected:
    // Builds on ReportsTest and not on FormTest, whose constructor would enter two athletes. One
    // team and one programme item are left, so the lists on the pages are not empty while the
    // reports have nothing to print.
    EmptyMeetingTest()
    {
        test::app();
        test::MeetingBuilder b(*m_meeting);
        b.team(1, u"Alfa"_qs, u"ALF"_qs).item(1, 101);
        b.commit();
    }
};

TEST_F(EmptyMeetingTest, EveryDisplaySaysThereIsNothingToPrint)
{
    for (Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        // open() belongs to FormTest, so the form is made and activated here by hand.
        ReportsForm form(ui::ModuleStart{m_folder.path(), l, u"Skool"_qs}, l);
        form.activate();
        const QString nothing = l == Language::Afrikaans ? u"Daar is niks om te druk vir die gekose bladsye nie."_qs
                                                         : u"There is nothing to print for the chosen pages."_qs;
        // Names of the buttons to press: the page displays that are on, then page 0's display and
        // two from the Mega page.
        QStringList pressed;
        for (int i = 0; i < 9; ++i) {
            auto *b = form.findChild<QPushButton *>(u"cmdVertoon(%1)"_qs.arg(i));
            if (b && b->isEnabled())
                pressed << b->objectName();
        }
        pressed << u"cmdDisplay"_qs << u"cmdMOpsom"_qs << u"cmdVol"_qs;
        for (const QString &name : pressed) {
            // A new catcher for each button, so each must give exactly one message of its own.
            test::MessageAnswers answers;
            form.findChild<QPushButton *>(name)->click();
            EXPECT_EQ(answers.texts, QStringList{nothing}) << name.toStdString();
            EXPECT_FALSE(form.program().framePreview().isVisible()) << name.toStdString();
        }
        // Three names are added without a condition, so nine means that at least six page buttons
        // were on and pressed.
        EXPECT_GE(pressed.size(), 9);
    }
}

// Pages 6 and 7 are displayed with their start settings. The reprint writes the results of item 1
// with its heading, and the statistics give one section for men and one for women.
TEST_F(FormTest, DisplayOnTheReprintAndStatisticsPagesPrintsThroughThePreview)
{
    auto form = open(Language::Afrikaans);
    auto *tabs = find<QTabWidget>(form.get(), u"tabVerslag"_qs);
    tabs->setCurrentIndex(6); // "Herdruk"
    form->showPageReports(5);
    ui::PreviewForm &preview = form->program().framePreview();
    ASSERT_NE(preview.document(), nullptr);
    EXPECT_TRUE(preview.document()->dump().contains(u"Uitslag Item  1 - 100m Seuns  13Jaar  (Finaal)"_qs));
    EXPECT_TRUE(QFile::exists(m_folder.path() + u"Report.doc"_qs));
    preview.hide();

    tabs->setCurrentIndex(7); // "Statistiek"
    form->showPageReports(6); // the page's defaults: averages of men and of women, all ages
    const QString text = preview.document()->dump();
    // The heading comes once for each of the two sections; the lines below tell whose they are.
    EXPECT_EQ(text.count(u"Itemstatistiek (alle ouderdomme)"_qs), 2);
    EXPECT_TRUE(text.contains(u"Alle manlike atlete"_qs));
    EXPECT_TRUE(text.contains(u"Alle vroulike atlete"_qs));
    preview.hide();
}

/// Three teams with points, for the team pages: Alfa has two boys, so best 1 keeps only Jan's 10.
class TeamPagesTest : public FormTest {
protected:
    // Runs after FormTest's constructor, so its two teams and entries are already there. These
    // rows add a second boy to Alfa and a third team, which makes three boys in places 1, 2 and 3
    // of one event.
    TeamPagesTest()
    {
        test::MeetingBuilder b(*m_meeting);
        b.team(3, u"Charlie"_qs, u"CHA"_qs);
        b.entry(b.athlete(1, 2, u"Piet"_qs, u"Smit"_qs, u"S"_qs, 13), 101, 0, 12.9, 3);
        b.entry(b.athlete(3, 1, u"Sam"_qs, u"Nel"_qs, u"S"_qs, 13), 101, 0, 12.5, 2);
        b.settings(u"Agp"_qs, 1);
        b.commit();
        // Alfa's boys get 10 and 6, Charlie's 8, and the ELSE leaves 7 for Bravo's girl. Adding
        // both Alfa boys gives 16, so a limit of one per team shows clearly as 10.
        m_meeting->exec(
            u"UPDATE AtlD37 SET Tpnt = CASE Nommer WHEN 1001 THEN 10 WHEN 1002 THEN 6 WHEN 3001 THEN 8 ELSE 7 END"_qs);
        // The stored age bands are replaced by a single one, 12 to 13, into which the 13-year-old
        // athletes fall.
        m_meeting->exec(u"DELETE FROM AtlD14"_qs);
        m_meeting->exec(u"INSERT INTO AtlD14 (Onder, Bo) VALUES (12, 13)"_qs);
    }
    /// The options a user sets on pages 1, 2 and 4: two chosen teams, age groups with the best one
    /// boy per team, and weights 5, 3, 1 for the first three places.
    void setTeamOptions(ReportsForm *f)
    {
        // Unticking the "all teams" box comes first, as the list of teams counts only without it.
        // The same holds for chkPres and the number of results below.
        box(f, u"chkSSpanne"_qs)->setChecked(false);
        auto *teams = find<QListWidget>(f, u"lstTeams(0)"_qs);
        for (int r = 0; r < teams->count(); ++r)
            teams->item(r)->setCheckState(teams->item(r)->text() == u"Bravo"_qs ? Qt::Unchecked : Qt::Checked);
        box(f, u"chkOud(0)"_qs)->setChecked(false);
        box(f, u"chkOud(1)"_qs)->setChecked(true);
        box(f, u"chkPres"_qs)->setChecked(false);
        find<QLineEdit>(f, u"txtSPres"_qs)->setText(u"1"_qs);
        // 5 - 2 * k gives 5, 3 and 1 for the three places.
        for (int k = 0; k < 3; ++k)
            find<QLineEdit>(f, u"txtPlek(%1)"_qs.arg(k))->setText(QString::number(5 - 2 * k));
    }
    // Goes to the page, presses its button and gives back the text now in the preview. The page
    // number is that of the buttons, one below the tab. The preview is hidden again so the next
    // press starts from the form; the text is empty while no document exists.
    QString press(ReportsForm *f, const char *button, int page)
    {
        find<QTabWidget>(f, u"tabVerslag"_qs)->setCurrentIndex(page + 1);
        find<QPushButton>(f, QLatin1String(button) + u'(' + QString::number(page) + u')')->click();
        const auto d = f->program().framePreview().document();
        f->program().framePreview().hide();
        return d ? d->dump() : QString();
    }
};

// First displays the three team pages one at a time, then marks them with "Set" and runs them
// together from page 0. In both ways the figures are worked out from the few points and places of
// the fixture.
TEST_F(TeamPagesTest, EachTeamPageDisplaysThenAllRunTogetherFromPageZero)
{
    struct Case {
        Language language;
        const char16_t *report, *standings, *medals, *accepted;
    };
    const Case cases[] = {
        {Language::Afrikaans, u"Spanverslag ", u"Puntestand (Manlik)", u"Stand van medaljes",
         u"Instellings is aanvaar: Medaljes"},
        {Language::English, u"Team report for ", u"Scores (Male)", u"Medal standings",
         u"Settings were accepted: Medals"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.language));
        auto form = open(c.language);
        test::MessageAnswers answers; // none expected before "Stel"
        setTeamOptions(form.get());
        const QString report = QString::fromUtf16(c.report);

        // Each "Vertoon" marks its page and runs at once, returning to the page.
        QString text = press(form.get(), "cmdVertoon", 0);
        // One report for each of the two teams chosen; Bravo is left out by its tick.
        EXPECT_EQ(text.count(report), 2);
        EXPECT_TRUE(text.contains(report + u"Alfa (ALF)"_qs));
        EXPECT_TRUE(text.contains(report + u"Charlie (CHA)"_qs));
        EXPECT_FALSE(text.contains(u"Bravo"_qs));
        EXPECT_EQ(find<QTabWidget>(form.get(), u"tabVerslag"_qs)->currentIndex(), 1);

        text = press(form.get(), "cmdVertoon", 1);
        // Cuts the text at the men's heading, so the places found belong to that section.
        const QString men = text.mid(text.indexOf(QString::fromUtf16(c.standings)));
        // Best one boy per team: Alfa 10 (not 16), Charlie 8; the girls' section holds Bravo's 7.
        EXPECT_TRUE(men.contains(u" 1 | Alfa | ALF | 10 |"_qs)) << men.toStdString();
        EXPECT_TRUE(men.contains(u" 2 | Charlie | CHA | 8 |"_qs));

        text = press(form.get(), "cmdVertoon", 3);
        const QString medals = text.mid(text.indexOf(QString::fromUtf16(c.medals)));
        // Alfa: one gold and one bronze, 5 + 1; Charlie one silver, 3. The total stands on the second line.
        const auto rows = [&](const QString &pattern) { return QRegularExpression(pattern).match(medals).hasMatch(); };
        EXPECT_TRUE(rows(u"Alfa \\| \\S+ \\| 1 \\| 0 \\| 1 \\| \nALF +\\(2\\) \\| \\S+ \\|  \\|  \\|  \\| 6\n"_qs))
            << medals.toStdString();
        EXPECT_TRUE(rows(u"Charlie \\| \\S+ \\| 0 \\| 1 \\| 0 \\| \nCHA +\\(1\\) \\| \\S+ \\|  \\|  \\|  \\| 3\n"_qs));

        // A new activation clears the marks; "Stel" on the three pages, then page 0 runs them in one document.
        form->activate();
        // The choices are made again before "Set", so the marks are set with the same options as
        // the displays above.
        setTeamOptions(form.get());
        EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u'\n').toStdString();
        for (int page : {0, 1, 3})
            press(form.get(), "cmdStel", page);
        EXPECT_TRUE(answers.texts.isEmpty()); // each "Stel" says so in the status line, the last one standing
        EXPECT_EQ(find<QLabel>(form.get(), u"lblStatus"_qs)->text(), QString::fromUtf16(c.accepted));
        for (int box : {0, 1, 3})
            EXPECT_TRUE(this->box(form.get(), u"chkVerslag(%1)"_qs.arg(box))->isChecked()) << box;
        find<QTabWidget>(form.get(), u"tabVerslag"_qs)->setCurrentIndex(0);
        find<QPushButton>(form.get(), u"cmdDisplay"_qs)->click();
        text = form->program().framePreview().document()->dump();
        form->program().framePreview().hide();
        // The order in the document is that of the catalogue: team report, standings, medals.
        const qsizetype r = text.indexOf(report), s = text.indexOf(QString::fromUtf16(c.standings)),
                        m = text.indexOf(QString::fromUtf16(c.medals));
        EXPECT_TRUE(r >= 0 && r < s && s < m) << r << ' ' << s << ' ' << m;
        EXPECT_TRUE(QFile::exists(m_folder.path() + u"Report.doc"_qs));
        // The run's list ticks each report done; the count and the bar stand on the last of them.
        auto *list = find<QListWidget>(form.get(), u"lstVer"_qs);
        ASSERT_EQ(list->count(), 4); // the team report, the standings of each sex, the medals
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(list->item(i)->checkState(), Qt::Checked) << i;
        EXPECT_EQ(list->currentRow(), 3);
        EXPECT_EQ(find<QLabel>(form.get(), u"lblAntV"_qs)->text(),
                  c.language == Language::Afrikaans ? u"4 van 4"_qs : u"4 of 4"_qs);
        auto *bar = find<QProgressBar>(form.get(), u"pbReports"_qs);
        EXPECT_EQ(bar->maximum(), 4);
        // The bar moves when a report starts and not when it ends: 0, 1, 2 and 3 for four reports.
        // It therefore ends one short of its maximum while the label already says four of four.
        EXPECT_EQ(bar->value(), 3) << "where the last report started";
    }
}

// Teams and programme remain but no entry does, so neither "Set" nor "Display" may mark a report.
// A mark left behind would make a later run from page 0 print it.
TEST_F(FormTest, TeamPageButtonsMarkNothingWithoutEntriesAndDisplaySaysSo)
{
    m_meeting->exec(u"DELETE FROM AtlD37"_qs);
    auto form = open(Language::English);
    test::MessageAnswers answers;
    for (int page : {0, 1, 3}) {
        find<QTabWidget>(form.get(), u"tabVerslag"_qs)->setCurrentIndex(page + 1);
        find<QPushButton>(form.get(), u"cmdStel(%1)"_qs.arg(page))->click();
        find<QPushButton>(form.get(), u"cmdVertoon(%1)"_qs.arg(page))->click();
        EXPECT_FALSE(box(form.get(), u"chkVerslag(%1)"_qs.arg(page))->isChecked()) << page;
    }
    // Looks at the catalogue too, as the family box could be unticked while a report under it is
    // still flagged.
    for (int slot = 1; slot <= 17; ++slot)
        EXPECT_FALSE(form->program().catalogue.flagged(slot)) << slot;
    // Three messages for three pages: "Display" speaks each time and "Set" gives no box.
    EXPECT_EQ(answers.texts, QStringList(3, u"There is nothing to print for the chosen pages."_qs));
    // No run got as far as making a document, so the preview never received one.
    EXPECT_EQ(form->program().framePreview().document(), nullptr);
}

// The Mega page on a rules file with a damaged page: the activation names the file and table, the page
// shows no rules in place of the stored ones, and every button that would score, print or save from
// them says why it cannot; the run's Mega report names its slot; the file is left as it was.
TEST_F(FormTest, MegaPageOnDamagedRulesShowsNoDefaultsAndRefusesItsButtons)
{
    const QString path = m_folder.file(u"Kvd04.mdb"_qs);
    {
        // The rows are written and the database closed at the end of the block, before the file is
        // damaged from outside.
        auto mega = m_folder.open(u"Kvd04.mdb"_qs);
        mega->exec(u"INSERT INTO AtlD44 (Groep, Aantal) VALUES (2, 5)"_qs);
        mega->exec(u"INSERT INTO AtlD45 (Groep, Item) VALUES (1, 1), (2, 10)"_qs);
    }
    ASSERT_TRUE(test::zeroRootPage(path, u"AtlD45"_qs));
    // Taken after the damage, so the comparison at the end of each round shows that the form wrote
    // nothing to the file, neither a repair nor default rules.
    const QByteArray damaged = test::fileDigest(path);
    for (Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        const bool af = l == Language::Afrikaans;
        const QString table = (af ? u"Tabel: "_qs : u"Table: "_qs) + u"AtlD45"_qs;
        std::unique_ptr<ReportsForm> form;
        {
            // The catcher lives only as long as this step, so each later step counts its own
            // messages.
            test::MessageAnswers answers;
            form = open(l);
            ASSERT_EQ(answers.texts.size(), 1);
            EXPECT_TRUE(answers.texts[0].contains(path) && answers.texts[0].contains(table))
                << answers.texts[0].toStdString();
        }
        // Empty fields and no rows: showing start values here would look like rules that had been
        // read, and a save would put them over the stored ones.
        EXPECT_EQ(find<QLineEdit>(form.get(), u"txtGroep"_qs)->text(), QString());
        EXPECT_EQ(find<QLineEdit>(form.get(), u"txtAantal"_qs)->text(), QString());
        EXPECT_EQ(find<QTableWidget>(form.get(), u"flxGroep"_qs)->rowCount(), 0);
        const QString said = find<QLabel>(form.get(), u"lblMes"_qs)->text();
        EXPECT_TRUE(said.contains(path) && said.contains(u"AtlD45"_qs)) << said.toStdString();
        // The engine's own words are there for whoever looks closer.
        const QString detail = find<QLabel>(form.get(), u"lblMes"_qs)->toolTip();
        EXPECT_TRUE(detail.startsWith(u"Damaged pages: AtlD45"_qs)) << detail.toStdString();
        // A count typed and entered makes no group of rules that were never read, nor stands in the box.
        for (const QString &name : {u"txtAantal"_qs, u"txtGroep"_qs}) {
            auto *edit = find<QLineEdit>(form.get(), name);
            QTest::keyClicks(edit, u"3"_qs);
            QTest::keyClick(edit, Qt::Key_Return);
            EXPECT_EQ(edit->text(), QString()) << name.toStdString();
        }
        EXPECT_EQ(find<QTableWidget>(form.get(), u"flxGroep"_qs)->rowCount(), 0);
        EXPECT_EQ(find<QLabel>(form.get(), u"lblMes"_qs)->text(), said);

        // The save leaves the reason standing in the label; the unchanged digest below shows that
        // it wrote nothing.
        find<QPushButton>(form.get(), u"cmdStoor"_qs)->click();
        EXPECT_EQ(find<QLabel>(form.get(), u"lblMes"_qs)->text(), said);
        find<QPushButton>(form.get(), u"cmdVerslag"_qs)->click();
        // Each of these would need the rules, so each gives the same reason in a box and opens no
        // preview.
        for (const char *button : {"cmdGenereer", "cmdMOpsom", "cmdVol"}) {
            test::MessageAnswers answers;
            find<QPushButton>(form.get(), QString::fromLatin1(button))->click();
            ASSERT_EQ(answers.texts.size(), 1) << button;
            EXPECT_TRUE(answers.texts[0].contains(path) && answers.texts[0].contains(table)) << button;
            EXPECT_FALSE(form->program().framePreview().isVisible()) << button;
        }
        EXPECT_EQ(find<QTableWidget>(form.get(), u"flxGen"_qs)->rowCount(), 0);

        // Page 0 with the Mega summary marked: the run names that report and prints the others.
        auto *tabs = find<QTabWidget>(form.get(), u"tabVerslag"_qs);
        tabs->setCurrentIndex(tabs->count() - 1); // a family is ticked from its page, not on page 0
        // Slot 16, the participation analysis, does not need the rules and slot 84, the Mega
        // summary, does. With both marked the run has to go on past the one that fails.
        form->program().catalogue.mark(16);
        form->program().catalogue.mark(84);
        // The family boxes are ticked along with the slots; both are needed for the run from page
        // 0.
        box(form.get(), u"chkVerslag(2)"_qs)->setChecked(true);
        box(form.get(), u"chkVerslag(9)"_qs)->setChecked(true);
        {
            test::MessageAnswers answers;
            form->showReports();
            ASSERT_EQ(answers.texts.size(), 1);
            EXPECT_TRUE(answers.texts[0].contains(af ? u"kon nie gedruk word nie"_qs : u"could not be printed"_qs))
                << answers.texts[0].toStdString();
        }
        const QString text = form->program().framePreview().document()->dump();
        // The analysis is printed, and the refused report leaves no heading or half page behind.
        EXPECT_FALSE(text.contains(u"Megacup"_qs)) << text.toStdString();
        form->program().framePreview().hide();
        EXPECT_EQ(test::fileDigest(path), damaged);
    }
}

// A report write killed before its rename left its temporary copy: the next start clears it away, and
// only it; a "Vertoon" with nothing to print keeps the report file of the last run.
TEST_F(FormTest, TheStartClearsAReportLeftoverAndNothingToPrintKeepsTheLastFile)
{
    const QString doc = m_folder.path() + u"Report.doc"_qs;
    // Three files stand there before the start: the report itself, a copy with a six-letter ending
    // such as a broken write leaves, and a file of the user's own with a similar name.
    test::writeFile(doc, "{\\rtf1 the last run}");
    test::writeFile(doc + u".kIlLeD"_qs, "{\\rtf1 a whole copy}");
    test::writeFile(doc + u".notes"_qs, "{\\rtf1 the official's}");
    auto form = open(Language::Afrikaans);
    EXPECT_FALSE(QFile::exists(doc + u".kIlLeD"_qs));
    EXPECT_TRUE(QFile::exists(doc + u".notes"_qs));
    // Only the start clears: a copy made later may be another program's write under way.
    test::writeFile(doc + u".wRiTiN"_qs, "{\\rtf1 being written}");
    form->activate();
    EXPECT_TRUE(QFile::exists(doc + u".wRiTiN"_qs));

    // The team report with every team taken out prints no line.
    const QByteArray before = test::fileDigest(doc);
    box(form.get(), u"chkSSpanne"_qs)->setChecked(false);
    auto *teams = find<QListWidget>(form.get(), u"lstTeams(0)"_qs);
    for (int r = 0; r < teams->count(); ++r)
        teams->item(r)->setCheckState(Qt::Unchecked);
    // Tab 1 holds the team report, whose display button is cmdVertoon(0).
    find<QTabWidget>(form.get(), u"tabVerslag"_qs)->setCurrentIndex(1);
    test::MessageAnswers answers;
    find<QPushButton>(form.get(), u"cmdVertoon(0)"_qs)->click();
    EXPECT_EQ(answers.texts, QStringList{u"Daar is niks om te druk vir die gekose bladsye nie."_qs});
    EXPECT_EQ(test::fileDigest(doc), before);
}

// A paths file that cannot be read names no report file: the run shows its pages but saves none, and
// "Redigeer" opens nothing, each saying why, where the defaults would have written or opened another.
TEST_F(FormTest, UnreadablePathsSaveAndOpenNoReportFile)
{
    const QString doc = m_folder.path() + u"Report.doc"_qs;
    // A known report file is put in place first, so both a new write and an overwrite can be seen
    // from its digest.
    test::writeFile(doc, "{\\rtf1 the last run}");
    const QByteArray before = test::fileDigest(doc);
    // Only the table with the paths is damaged; the meeting can still be read, which is why pages
    // can be shown at all.
    ASSERT_TRUE(test::zeroRootPage(m_folder.file(u"Kvd07.mdb"_qs), u"Paths"_qs));
    std::unique_ptr<ReportsForm> form;
    {
        test::MessageAnswers answers;
        form = open(Language::English);
        ASSERT_FALSE(answers.texts.isEmpty());
        EXPECT_TRUE(answers.texts[0].contains(u"Table: Paths"_qs)) << answers.texts[0].toStdString();
    }
    {
        // The team report with every team taken out has nothing to print, so nothing to save: it says only that.
        test::MessageAnswers answers;
        // This step comes before a run that does print. The message about the paths belongs to
        // saving, and with no line to save it must not appear.
        box(form.get(), u"chkSSpanne"_qs)->setChecked(false);
        auto *teams = find<QListWidget>(form.get(), u"lstTeams(0)"_qs);
        for (int r = 0; r < teams->count(); ++r)
            teams->item(r)->setCheckState(Qt::Unchecked);
        find<QTabWidget>(form.get(), u"tabVerslag"_qs)->setCurrentIndex(1);
        find<QPushButton>(form.get(), u"cmdVertoon(0)"_qs)->click();
        EXPECT_EQ(answers.texts, QStringList{u"There is nothing to print for the chosen pages."_qs})
            << answers.texts.join(u'|').toStdString();
    }
    test::MessageAnswers answers;
    find<QTabWidget>(form.get(), u"tabVerslag"_qs)->setCurrentIndex(3);
    form->showPageReports(2);
    ASSERT_NE(form->program().framePreview().document(), nullptr);
    EXPECT_TRUE(form->program().framePreview().document()->pageText(0).contains(u"Participation"_qs));
    form->program().framePreview().hide();
    form->openInWordProcessor();
    EXPECT_TRUE(m_opened.isEmpty());
    const QString said = u"The paths in "_qs + m_folder.path() + u"Kvd07.mdb (table Paths) cannot be read; "_qs;
    // Two messages in this order, one from the run that could not save and one from the attempt to
    // open; both begin with the same words about the file and its table.
    EXPECT_EQ(answers.texts,
              QStringList({said + u"the report was not saved."_qs, said + u"no report can be opened."_qs}));
    EXPECT_EQ(test::fileDigest(doc), before);
}

// A word processor the paths name but that is not there is said once per form, at its first
// activation, and again by "Redigeer", which then opens nothing; once it is there, it opens the report.
TEST_F(FormTest, AWordProcessorThatCannotBeFoundIsSaidOnceAndOpensNothing)
{
    // The name has no folder and no such program exists yet, so the look-up has to fail in both
    // languages.
    m_folder.open(u"Kvd07.mdb"_qs)->exec(u"UPDATE Paths SET WP = 'skrywer' WHERE rowid = 1"_qs);
    for (Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        const QString said = l == Language::Afrikaans
            ? u"U Woordverwerker kan nie gevind word nie.  Stel dit reg met die 'Gids' opsie."_qs
            : u"Please set the path to your word/spreadsheet processor."_qs;
        std::unique_ptr<ReportsForm> form;
        {
            test::MessageAnswers answers;
            form = open(l);
            EXPECT_EQ(answers.texts, QStringList{said});
        }
        {
            test::MessageAnswers answers;
            // A second activation of the same form stays silent; the next language gets a new
            // form, which says it once again.
            form->activate();
            EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u'|').toStdString();
        }
        test::MessageAnswers answers;
        form->openInWordProcessor();
        EXPECT_EQ(answers.texts, QStringList{said});
        EXPECT_TRUE(m_opened.isEmpty());
    }
    const QString program = m_folder.path() + u"skrywer"_qs;
    test::writeFile(program, "#!/bin/sh\n");
    // A word processor has to be a program that can be started, so the file is given the right to
    // execute. The form then finds it in the program folder by its bare name.
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    test::MessageAnswers answers;
    auto form = open(Language::English);
    form->openInWordProcessor();
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(u'|').toStdString();
    // The program is handed over with its full path and not as the "skrywer" typed in the table.
    EXPECT_EQ(m_opened, (QStringList{program, m_folder.path() + u"Report.doc"_qs}));
}

// A report name with a folder in it is no file name: the run shows its pages and saves nothing.
TEST_F(FormTest, AReportNameThatIsNoFileNameIsSaidAndNothingIsSaved)
{
    // Joined to the folder, this name would lead to a file one level above it.
    m_folder.open(u"Kvd07.mdb"_qs)->exec(u"UPDATE Paths SET Rep = '../Verslag' WHERE rowid = 1"_qs);
    for (Language l : {Language::Afrikaans, Language::English}) {
        SCOPED_TRACE(int(l));
        auto form = open(l);
        find<QTabWidget>(form.get(), u"tabVerslag"_qs)->setCurrentIndex(3);
        test::MessageAnswers answers;
        form->showPageReports(2);
        ASSERT_NE(form->program().framePreview().document(), nullptr);
        form->program().framePreview().hide();
        EXPECT_EQ(answers.texts,
                  QStringList{l == Language::Afrikaans
                                  ? u"Die verslagnaam \"../Verslag\" in die Gids opsie is nie 'n lêernaam nie; die "
                                    u"verslag is nie gestoor nie."_qs
                                  : u"The report name \"../Verslag\" set in the paths is not a file name; the report "
                                    u"was not saved."_qs});
    }
    // Neither place may hold a report: not the folder above, where the name leads, nor the program
    // folder under the last part of the name.
    EXPECT_FALSE(QFile::exists(m_folder.path() + u"../Verslag.doc"_qs));
    EXPECT_FALSE(QFile::exists(m_folder.path() + u"Verslag.doc"_qs));
}

// Unreadable paths name no report file, so the start looks for no leftover of one: not beside the
// program folder's report, nor beside a bare "Report.doc" in the folder the program was started from.
TEST_F(FormTest, UnreadablePathsLeaveEveryFileLikeALeftoverAlone)
{
    // Stands for the folder the program is started from, which a bare file name would be looked up
    // in.
    QTemporaryDir startedIn;
    ASSERT_TRUE(startedIn.isValid());
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(startedIn.path()));
    const QStringList copies{m_folder.path() + u"Report.doc.kIlLeD"_qs, startedIn.filePath(u"Report.doc.kIlLeD"_qs)};
    for (const QString &copy : copies)
        test::writeFile(copy, "{\\rtf1 a whole copy}");
    // The result is kept and checked only after the current folder has been put back. An ASSERT at
    // this point would leave the test at once, and later tests would run in a temporary folder
    // that is already deleted.
    const bool broken = test::zeroRootPage(m_folder.file(u"Kvd07.mdb"_qs), u"Paths"_qs);
    if (broken) {
        test::MessageAnswers answers;
        auto form = open(Language::English);
        EXPECT_FALSE(form->program().data.pathsRead());
    }
    QDir::setCurrent(before);
    ASSERT_TRUE(broken);
    for (const QString &copy : copies)
        EXPECT_TRUE(QFile::exists(copy)) << copy.toStdString();
}
