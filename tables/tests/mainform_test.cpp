// The main form driven as a user drives it, on the shipped catalogue of a fresh program folder.
#include "tables/ui/cataloguegrid.h"
#include "tables/ui/mainform.h"
#include "tables/ui/printlistpage.h"
#include "tables/ui/tablepage.h"
#include "tables/tests/tablerowfixture.h"

#include "common/core/numbers.h"
#include "common/docs/logo.h"
#include "common/docs/units.h"
#include "common/points/performancetext.h"
#include "common/testing/fixtures.h"
#include "common/ui/grid.h"
#include "common/ui/preview/previewform.h"

#include <gtest/gtest.h>

#include "common/testing/accessiblenames.h"
#include "common/testing/messageanswers.h"
#include "common/testing/mnemonics.h"
#include "common/testing/namedchild.h"
#include "common/testing/screenreader.h"
#include "common/testing/shots.h"
#include "common/testing/waits.h"
#include "common/testing/widgetapp.h"

#include <QAccessible>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace dovrin;
using namespace dovrin::tables;

namespace {

// Drives a whole TablesForm with simulated clicks and keys on a temporary program folder, then
// reads back grids, captions, status lines, message boxes, the preview and the files saved under
// Data. The fixture opens the form in Afrikaans before each test; open() or the test itself may
// replace it with another. Tests find controls by object name, mark or choose rows through press()
// and clickRow(), and compare the outcome with grid cells, fixed texts or values read from the
// catalogue. The application object has to exist before a widget is made, so SetUp calls app()
// first.
QApplication &app() { return dovrin::test::app(); }

// GoogleTest builds a new fixture object for each test, so the marks, the language and the files
// saved by one test do not reach the next. In both grids row 0 is the heading and the data rows
// start at 1; the helpers take and return rows in that numbering.
class TablesFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        open(Language::Afrikaans);
    }
    // Tests also call this to start afresh in the other language. The new form is built before
    // reset() destroys the old one, and page and grid are then fetched from the new form. A failed
    // ASSERT here returns from open() only.
    void open(Language language)
    {
        ui::ModuleStart start{folder.path(), language, u"Hoërskool Toets"_qs};
        form.reset(TablesForm::create(start));
        ASSERT_TRUE(form);
        form->show();
        page = form->tablePage();
        grid = page->grid();
    }
    // Searches from the current form down, so after the form is replaced the same name gives the
    // new window's control. A pointer kept from before the change must not be used again.
    template <typename T> T *find(const QString &name) const { return test::child<T>(form.get(), name); }
    // Sends the press and release to the middle of the button, and the form's handlers run before
    // this returns, so a test can read the result on its next line.
    void press(const char16_t *name) { QTest::mouseClick(find<QPushButton>(QString::fromUtf16(name)), Qt::LeftButton); }
    // Takes a row in the grid's numbering, while item() counts data rows from 0: row 3 clicks
    // item(2, 1). The row is scrolled into view first, because a cell outside the viewport has no
    // place there that a click could hit. The click lands in column 1, beside the mark column, so
    // marking does not depend on hitting the mark itself.
    void clickRow(ui::Grid *g, int row)
    {
        g->scrollToItem(g->item(row - 1, 0));
        const QRect cell = g->visualItemRect(g->item(row - 1, 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // A mark is the text "x" in column 0. Whatever else stands there counts as unmarked, such as
    // the single space a newly opened items grid shows.
    int markedRows(ui::Grid *g) const
    {
        int n = 0;
        for (int r = 1; r < g->rows(); ++r)
            n += g->textMatrix(r, 0) == u"x" ? 1 : 0;
        return n;
    }
    /// The first grid row of a gender, age and short name.
    int rowOf(const QString &gender, int age, const QString &shortName) const
    {
        for (int r = 1; r < grid->rows(); ++r)
            if (grid->textMatrix(r, IcGender) == gender && grid->textMatrix(r, IcAge) == QString::number(age)
                && grid->textMatrix(r, IcShortName) == shortName)
                return r;
        // No match gives -1, which lies below the heading's row 0 as well, so one check for a row
        // above 0 tells a found row from none.
        return -1;
    }
    // The documents are saved in the folder's Data directory under names that depend on the
    // language, for instance Tabel.doc in Afrikaans and Table.doc in English.
    QString dataFile(const QString &name) const { return QDir(folder.path()).filePath(u"Data/"_qs + name); }
    // With DOVRIN_SHOTS set, pictures of the forms and the documents to look at.
    void shot(const QString &name) { test::shoot(form.get(), name); }
    void previewShot(const QString &name)
    {
        test::shoot(form->preview(), name + u".png"_qs);
        // An empty path means that no pictures were asked for, and then no PDF is written either.
        if (const QString pdf = test::shotPath(name + u".pdf"_qs); !pdf.isEmpty())
            form->preview()->savePdf(pdf);
    }

    // Declared before form, so it is destroyed after it: the form does not outlive the folder it
    // works in.
    test::TempProgramFolder folder;
    std::unique_ptr<TablesForm> form;
    // Not owned: page and grid point into the current form and die with it. A test that replaces
    // form without open() has to fetch them again before it uses them.
    TablePage *page = nullptr;
    ui::Grid *grid = nullptr;
};

} // namespace

TEST_F(TablesFormTest, OpensOnTheWholeCatalogue)
{
    EXPECT_EQ(form->windowTitle(), u"Dovrin Sport - Tabelle"_qs);
    EXPECT_EQ(find<QLabel>(u"lblOwner"_qs)->text(), u"Hoërskool Toets"_qs);
    EXPECT_TRUE(find<QLabel>(u"lblOwner"_qs)->font().bold());
    EXPECT_EQ(form->tabs()->currentIndex(), 0);
    // Every official and own definition, the official ones first (own rows have no short name).
    EXPECT_EQ(size_t(grid->rows() - 1), openMeetData(folder.path()).table.size());
    EXPECT_EQ(grid->textMatrix(1, IcAge), u"6"_qs);
    EXPECT_EQ(grid->textMatrix(1, IcMark), u" "_qs);
    EXPECT_EQ(grid->textMatrix(grid->rows() - 1, IcOfficial), u"N"_qs);
    EXPECT_TRUE(grid->textMatrix(grid->rows() - 1, IcShortName).isEmpty());
    // Only columns 0, 1, 3, 4 and 5 are shown. The hidden ones still hold their texts, and later
    // tests read IcStd, IcBesk and IcKind out of them through textMatrix().
    ASSERT_EQ(grid->cols(), kItemsColumns);
    for (int c = 0; c < kItemsColumns; ++c)
        EXPECT_EQ(grid->isColumnHidden(c), !(c == 0 || c == 1 || c == 3 || c == 4 || c == 5)) << c;
    EXPECT_EQ(find<QComboBox>(u"cmbItems"_qs)->currentText(), u"Alle items"_qs);
    EXPECT_EQ(find<QComboBox>(u"cmbItems"_qs)->count(), 65);
    EXPECT_EQ(find<QComboBox>(u"cmbLevel"_qs)->currentText(), u"Seevlak"_qs);
    EXPECT_EQ(find<QComboBox>(u"cmbLevel"_qs)->count(), 12);
    EXPECT_EQ(find<QLineEdit>(u"txtVan"_qs)->text(), u"6"_qs);
    EXPECT_EQ(find<QLineEdit>(u"txtTot"_qs)->text(), u"25"_qs);
    // A label's buddy is the control that gets the focus when the label's Alt key is pressed.
    EXPECT_EQ(find<QLabel>(u"Label8"_qs)->buddy(), find<QLineEdit>(u"txtVan"_qs));
    shot(u"tables-af.png"_qs);
}

// At the program's start the catalogues are read and checked, and the grid filled, once the window has
// painted, the pages off until then.
TEST_F(TablesFormTest, AtTheStartTheCataloguesAreReadOnceTheWindowHasPainted)
{
    // Written before the new form is made, so the level box can show 1400m at the end only if the
    // form read this height along with the catalogues.
    folder.open(u"Kvd00.mdb"_qs)->exec(u"UPDATE AtlD00 SET Hoogte = 5"_qs); // a meeting at 1400m
    form.reset(TablesForm::create(ui::ModuleStart{folder.path(), Language::English, u"Eienaar"_qs},
                                  ui::Opening::AfterFirstPaint));
    ASSERT_TRUE(form);
    grid = form->tablePage()->grid();
    // With AfterFirstPaint, create() returns before anything is read: the pages are disabled and
    // the grid has its heading row alone, so rows() is 1 and not 0.
    EXPECT_FALSE(form->tabs()->isEnabled());
    EXPECT_EQ(grid->rows(), 1);
    form->show();
    // The reading waits for the first paint, so the event loop has to run. Both waits keep it
    // running until their condition holds or their time is up, and the enabled tabs are the sign
    // that the data is in.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->tabs()->isEnabled(); }));
    EXPECT_EQ(size_t(grid->rows() - 1), openMeetData(folder.path()).table.size());
    auto *items = find<QComboBox>(u"cmbItems"_qs);
    EXPECT_EQ(items->count(), 65);
    EXPECT_EQ(items->currentText(), u"All events"_qs);
    EXPECT_EQ(find<QComboBox>(u"cmbLevel"_qs)->currentText(), u"1400m"_qs);
}

// A catalogue that cannot be read at the start is shown once the window has painted, and the program
// ends with its pages still off.
TEST_F(TablesFormTest, ACatalogueThatCannotBeReadAtTheStartIsShownAndEndsTheProgram)
{
    form.reset();
    ASSERT_TRUE(QFile::remove(folder.file(u"Kvd11.mdb"_qs)));
    const test::ProgramEndCatcher end;
    // Has to be in place before the form is shown: the error box comes up while the event loop
    // runs in the wait below, and it must be answered and its text kept.
    test::MessageAnswers ok;
    form.reset(TablesForm::create(ui::ModuleStart{folder.path(), Language::English, u"Eienaar"_qs},
                                  ui::Opening::AfterFirstPaint));
    ASSERT_TRUE(form);
    // Making the form raises no message, since the missing catalogue is not looked for until the
    // window has painted.
    EXPECT_TRUE(ok.texts.isEmpty());
    form->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !ok.texts.isEmpty(); }));
    EXPECT_TRUE(ok.texts[0].contains(u"Kvd11.mdb"_qs)) << ok.texts[0].toStdString();
    EXPECT_TRUE(test::programEndAsked());
    EXPECT_FALSE(form->tabs()->isEnabled());
}

// The first press of cmdFilter opens the frame and drops the marks but leaves the list whole. The
// second press closes the frame, and only then are the chosen options applied to the list.
TEST_F(TablesFormTest, FilterOfficialItemsAndMeetingAgesDropsTheMarks)
{
    const int all = grid->rows();
    // The button turns between marking all and clearing all, and its caption names what the next
    // press will do. The count in all includes the heading, so all - 1 rows get a mark.
    press(u"cmdSelect");
    EXPECT_EQ(markedRows(grid), all - 1);
    EXPECT_EQ(find<QPushButton>(u"cmdSelect"_qs)->text(), u"&Kies geen"_qs);

    press(u"cmdFilter");
    EXPECT_TRUE(find<QGroupBox>(u"fraFilter"_qs)->isVisible());
    EXPECT_EQ(find<QPushButton>(u"cmdFilter"_qs)->text(), u"&Filter Aktief"_qs);
    EXPECT_EQ(grid->rows(), all);
    EXPECT_EQ(markedRows(grid), 0);
    // This option exists under its name but is not offered, so the loop below passes over it along
    // with whatever else is hidden.
    EXPECT_FALSE(find<QRadioButton>(u"optFilter(2)"_qs)->isVisible());
    // At the window's opening size every option it offers stands whole inside the window.
    for (QRadioButton *option : find<QGroupBox>(u"fraFilter"_qs)->findChildren<QRadioButton *>()) {
        if (!option->isVisible())
            continue;
        // A widget's position is relative to its parent, so the option's corner is mapped into the
        // form's coordinates before the two rectangles are compared.
        const QRect place(option->mapTo(form.get(), QPoint(0, 0)), option->size());
        EXPECT_TRUE(form->rect().contains(place)) << option->objectName().toStdString();
    }
    EXPECT_EQ(find<QGroupBox>(u"fraFilter"_qs)->title(), u" Filter Opsies "_qs);
    shot(u"tables-filter-af.png"_qs);
    // Option 1 of optFilter keeps the official rows and option 1 of optAge those within the
    // meeting's age limits. Both have to hold at once for each row left in the list.
    find<QRadioButton>(u"optFilter(1)"_qs)->setChecked(true);
    find<QRadioButton>(u"optAge(1)"_qs)->setChecked(true);
    press(u"cmdFilter");
    EXPECT_FALSE(find<QGroupBox>(u"fraFilter"_qs)->isVisible());
    EXPECT_EQ(find<QPushButton>(u"cmdFilter"_qs)->text(), u"Stel &Filter"_qs);
    // With no rows left the loop would pass without having checked anything.
    ASSERT_GT(grid->rows(), 1);
    for (int r = 1; r < grid->rows(); ++r) {
        ASSERT_EQ(grid->textMatrix(r, IcOfficial), u"J"_qs);
        const double age = leadingNumber(grid->textMatrix(r, IcAge));
        ASSERT_TRUE(age >= 6 && age <= 25) << age; // the meeting's default limits
    }
    EXPECT_LT(grid->rows(), all);
    // The caption still names the next action: clearing.
    EXPECT_EQ(find<QPushButton>(u"cmdSelect"_qs)->text(), u"&Kies geen"_qs);
    // No row is marked at this point, yet this press clears and does not mark: the button keeps
    // its own turn and does not go by the number of marks in the grid.
    press(u"cmdSelect");
    EXPECT_EQ(markedRows(grid), 0);
    EXPECT_EQ(find<QPushButton>(u"cmdSelect"_qs)->text(), u"&Kies almal"_qs);
}

// Opened again, the filter shows the choices in force, so closing it unchanged keeps the same list.
TEST_F(TablesFormTest, TheFilterReopensOnTheChoicesInForce)
{
    const int all = grid->rows();
    const auto checked = [&](const char16_t *name) {
        return find<QRadioButton>(QString::fromUtf16(name))->isChecked();
    };
    press(u"cmdFilter");
    EXPECT_TRUE(checked(u"optFilter(0)"));
    EXPECT_TRUE(checked(u"optAge(0)"));
    press(u"cmdFilter");
    // Opening and closing the frame on its first choices has to give back the whole list.
    EXPECT_EQ(grid->rows(), all);

    press(u"cmdFilter");
    find<QRadioButton>(u"optAge(1)"_qs)->setChecked(true);
    press(u"cmdFilter");
    const int meetingAges = grid->rows();
    EXPECT_LT(meetingAges, all);
    // Nothing is changed between this press and the next one. Had the frame gone back to its first
    // choices, closing it would bring back all the rows instead of the meetingAges count.
    press(u"cmdFilter");
    EXPECT_TRUE(checked(u"optFilter(0)"));
    EXPECT_TRUE(checked(u"optAge(1)"));
    press(u"cmdFilter");
    EXPECT_EQ(grid->rows(), meetingAges);
}

TEST_F(TablesFormTest, TheFilterOpensAndClosesWithAScreenReaderRunning)
{
    // A fatal failure inside startScreenReader() returns from that function alone; the macro makes
    // it end this test too.
    ASSERT_NO_FATAL_FAILURE(test::startScreenReader());
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(grid);
    // The heading and every row in the five shown columns: mark, gender, age, event and note.
    const int all = grid->rows();
    ASSERT_EQ(list->childCount(), all * 5);
    // The children are numbered row by row over the shown columns, the heading first: 0 is the
    // mark, 1 the gender, 2 the age, 3 the event and 4 the note, so the first data row starts at
    // child 5.
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), u"Ges"_qs);
    EXPECT_EQ(list->child(3)->text(QAccessible::Name), u"Item"_qs);
    test::readAllChildren(list); // a reader that has read the list
    press(u"cmdFilter");
    EXPECT_TRUE(find<QGroupBox>(u"fraFilter"_qs)->isVisible());
    // However many cells the reader has gone through, no more than two tracked indexes may remain
    // in the model once the frame has opened, and again once the list is filtered.
    EXPECT_LE(test::trackedIndexes(grid->model()), 2);
    test::readAllChildren(list);
    find<QRadioButton>(u"optFilter(1)"_qs)->setChecked(true);
    press(u"cmdFilter");
    EXPECT_LE(test::trackedIndexes(grid->model()), 2);
    EXPECT_LT(grid->rows(), all);
    EXPECT_EQ(list->childCount(), grid->rows() * 5);
    // The last child is the last row's note, so the one before it is that row's event. This shows
    // that the reader's numbering has followed the shorter list.
    EXPECT_EQ(list->child(list->childCount() - 2)->text(QAccessible::Name),
              grid->textMatrix(grid->rows() - 1, IcShortName));
}

TEST_F(TablesFormTest, MarkGroupReplacesEarlierMarks)
{
    // The first row is of age 6, outside the group of 10 to 12 chosen next, so its mark has to
    // disappear when the group is marked.
    clickRow(grid, 1);
    find<QLineEdit>(u"txtVan"_qs)->setText(u"10"_qs);
    find<QLineEdit>(u"txtTot"_qs)->setText(u"12"_qs);
    press(u"cmdSelGrp");
    int expected = 0;
    for (int r = 1; r < grid->rows(); ++r) {
        const double age = leadingNumber(grid->textMatrix(r, IcAge));
        // No gender has been chosen on the form yet, and the group is then the boys, "S". Both age
        // limits belong to the group. Comparing row by row finds a row left out as well as one
        // marked too many.
        const bool group = grid->textMatrix(r, IcGender) == u"S" && age >= 10 && age <= 12;
        expected += group ? 1 : 0;
        ASSERT_EQ(grid->textMatrix(r, 0) == u"x", group) << r;
    }
    EXPECT_GT(expected, 0);
    // One event, both genders.
    find<QRadioButton>(u"optGes(2)"_qs)->setChecked(true);
    find<QComboBox>(u"cmbItems"_qs)->setEditText(u"Hoogspring"_qs);
    press(u"cmdSelGrp");
    EXPECT_EQ(markedRows(grid), 6); // boys and girls of 10, 11 and 12
    // The events box can be typed in, so it may hold a name that no table has. The group is then
    // empty, and the six marks of the press before are taken away, not kept.
    find<QComboBox>(u"cmbItems"_qs)->setEditText(u"Bestaan nie"_qs);
    press(u"cmdSelGrp");
    EXPECT_EQ(markedRows(grid), 0);
}

TEST_F(TablesFormTest, ClickMarksTheRowAndShowsItsEntryForm)
{
    // A performance is entered in one of three frames: Fra6 starts with a box for hours, Fra5 with
    // one for minutes, and Fra4 has the single box txtPres. The last two cases share Fra4, one a
    // run and the other a jump, so the frame goes by the kind of event and not by its name.
    const struct {
        int age;
        const char16_t *name;
        const char16_t *frame, *firstBox;
    } cases[] = {{17, u"20kmSt", u"Fra6", u"txtPrh2"},
                 {14, u"4x400m", u"Fra5", u"txtPrm1"},
                 {12, u"100m", u"Fra4", u"txtPres"},
                 {12, u"VS", u"Fra4", u"txtPres"}};
    for (const auto &c : cases) {
        const int row = rowOf(u"S"_qs, c.age, QString::fromUtf16(c.name));
        ASSERT_GT(row, 0);
        clickRow(grid, row);
        EXPECT_EQ(grid->textMatrix(row, 0), u"x"_qs);
        for (const char16_t *f : {u"Fra4", u"Fra5", u"Fra6"})
            EXPECT_EQ(find<QFrame>(QString::fromUtf16(f))->isVisible(),
                      QString::fromUtf16(f) == QString::fromUtf16(c.frame))
                << c.age;
        // "&Prestasie" takes the focus to the first box of the frame shown.
        EXPECT_EQ(find<QLabel>(u"Label12"_qs)->buddy(), find<QLineEdit>(QString::fromUtf16(c.firstBox))) << c.age;
        // The items grid does not toggle on a click, while the print list's grid does: there a
        // second click takes the mark off.
        clickRow(grid, row); // a second click leaves it marked
        EXPECT_EQ(grid->textMatrix(row, 0), u"x"_qs);
    }
}

TEST_F(TablesFormTest, TheCoefficientColumnsShowTheStoredFieldsUnderTheirHeadings)
{
    // Each heading's column, found by its text, against the stored field of that name.
    const auto column = [&](const QString &heading) {
        for (int c = 0; c < grid->cols(); ++c)
            if (grid->textMatrix(0, c) == heading)
                return c;
        // An ASSERT cannot be used in a lambda that returns a value, so the failure is recorded
        // and column 0 handed back, which lets the remaining headings still be compared.
        ADD_FAILURE() << heading.toStdString();
        return 0;
    };
    const struct {
        const char16_t *heading, *field;
    } columns[] = {{u"Std", u"Std"}, {u"Crv", u"KA"}, {u"Top", u"KB"}, {u"Bot", u"KC"}, {u"B", u"KD"}, {u"T", u"Reg"}};
    // The test reads the catalogue by itself and by field name, so the expected values do not pass
    // through the column order that is being checked.
    auto catalogue = folder.open(u"Kvd11.mdb"_qs);
    int compared = 0, topDiffersFromBot = 0;
    for (const char *besk : {"3", "9", "42", "46"}) {
        SCOPED_TRACE(besk);
        const int row = [&] {
            for (int r = 1; r < grid->rows(); ++r)
                if (grid->textMatrix(r, IcGender) == u"S" && grid->textMatrix(r, IcAge) == u"14"
                    && grid->textMatrix(r, IcBesk) == QLatin1String(besk))
                    return r;
            return -1;
        }();
        ASSERT_GT(row, 0);
        for (const auto &c : columns) {
            // A field name cannot be bound as a parameter and is put into the statement's text;
            // the event type is a value and is bound.
            const QVariant stored = catalogue->scalar(
                u"SELECT %1 FROM AtlD10 WHERE SM = 'S' AND Oud = 14 AND Besk = ?"_qs.arg(QString::fromUtf16(c.field)),
                {QString::fromLatin1(besk)});
            // Both sides are compared as numbers, so a difference in how the same value is written
            // does not matter.
            EXPECT_EQ(leadingNumber(grid->textMatrix(row, column(QString::fromUtf16(c.heading)))),
                      leadingNumber(stored.toString()))
                << QString::fromUtf16(c.heading).toStdString();
            ++compared;
        }
        topDiffersFromBot += grid->textMatrix(row, column(u"Top"_qs)) != grid->textMatrix(row, column(u"Bot"_qs));
    }
    // Four event types by six headings make 24 comparisons.
    EXPECT_EQ(compared, 24);
    EXPECT_GT(topDiffersFromBot, 0); // else a swap could not show
}

TEST_F(TablesFormTest, CalculatorWorksBothWays)
{
    const int row = rowOf(u"S"_qs, 14, u"800m"_qs);
    ASSERT_GT(row, 0);
    clickRow(grid, row);
    const QString standard = grid->textMatrix(row, IcStd);
    // The standard scores 900 points, so s is both the input of the first direction and the
    // expected answer of the second.
    const double s = leadingNumber(standard);
    auto *minutes = find<QLineEdit>(u"txtPrm1"_qs);
    auto *seconds = find<QLineEdit>(u"txtPrs1"_qs);
    auto *points = find<QLineEdit>(u"txtTab"_qs);
    // The time is split into whole minutes and the seconds left over: 135.5 would become 2 and
    // 15.50.
    minutes->setText(QString::number(int(s / 60)));
    seconds->setText(QString::number(s - 60 * int(s / 60), 'f', 2));
    press(u"cmdBTabel");
    EXPECT_EQ(points->text(), u"900"_qs);
    // The answer is where the focus goes, ready to be read out or typed over.
    EXPECT_EQ(form->focusWidget(), points);
    EXPECT_EQ(points->selectedText(), u"900"_qs);

    points->setText(u"900"_qs);
    // Emptied, so that the time read back can only have come from cmdBPres.
    minutes->clear();
    seconds->clear();
    press(u"cmdBPres");
    EXPECT_EQ(leadingNumber(minutes->text()) * 60 + leadingNumber(seconds->text()), s);
    EXPECT_EQ(form->focusWidget(), minutes);

    // Points outside 0 to 1200 are brought to the nearer bound and the box is rewritten with it:
    // 1500 becomes 1200 and -20 becomes 0. The time for 1200 must be shorter than the standard,
    // since in a run less time scores more.
    points->setText(u"1500"_qs);
    press(u"cmdBPres");
    EXPECT_EQ(points->text(), u"1200"_qs);
    const double at1200 = leadingNumber(minutes->text()) * 60 + leadingNumber(seconds->text());
    EXPECT_LT(at1200, s);
    points->setText(u"-20"_qs);
    press(u"cmdBPres");
    EXPECT_EQ(points->text(), u"0"_qs);

    // Empty boxes score 0; hand timing scores the time plus the type's adjustment (none for 800 m).
    minutes->clear();
    seconds->clear();
    press(u"cmdBTabel");
    EXPECT_EQ(points->text(), u"0"_qs);

    const int sprint = rowOf(u"S"_qs, 14, u"100m"_qs);
    clickRow(grid, sprint);
    const double reference = leadingNumber(grid->textMatrix(sprint, IcStd));
    // Option 1 is hand timing, where 0.24 is added for this sprint before scoring. With a standard
    // of 12.24, a typed 12.00 would therefore score the same 900. In the other direction the 0.24
    // is taken off the answer again.
    find<QRadioButton>(u"optHE(1)"_qs)->setChecked(true);
    find<QLineEdit>(u"txtPres"_qs)->setText(QString::number(reference - 0.24, 'f', 2));
    press(u"cmdBTabel");
    EXPECT_EQ(points->text(), u"900"_qs);
    points->setText(u"900"_qs);
    press(u"cmdBPres");
    // The subtraction can leave a tail in binary, so the expected value is rounded to hundredths
    // before it is compared with the text in the box.
    EXPECT_DOUBLE_EQ(leadingNumber(find<QLineEdit>(u"txtPres"_qs)->text()), std::round((reference - 0.24) * 100) / 100);
    shot(u"tables-calculator-af.png"_qs);
}

// The calculator's answer stands in the other field and the group marking only changes marks: the
// status line says in words what each did, or why it did nothing, in the form's language.
TEST_F(TablesFormTest, CalculatorAndGroupMarkingSayWhatTheyDid)
{
    auto *status = test::child<QLabel>(page, u"lblStatus"_qs);
    ASSERT_TRUE(status->isVisible());
    const int row = rowOf(u"S"_qs, 14, u"800m"_qs);
    ASSERT_GT(row, 0);
    const double s = leadingNumber(grid->textMatrix(row, IcStd));
    // The seconds are padded to five characters with zeros, so 125.5 reads "2:05.50" and not
    // "2:5.50".
    const QString time = u"%1:%2"_qs.arg(int(s / 60)).arg(s - 60 * int(s / 60), 5, 'f', 2, u'0');
    // Counted from the grid itself, so the number in the message is checked against the rows and
    // not against a fixed figure. A language switch leaves the rows alone, so the count serves
    // both rounds.
    int boys10to12 = 0;
    for (int r = 1; r < grid->rows(); ++r) {
        const double age = leadingNumber(grid->textMatrix(r, IcAge));
        boys10to12 += grid->textMatrix(r, IcGender) == u"S" && age >= 10 && age <= 12 ? 1 : 0;
    }
    ASSERT_GT(boys10to12, 1);
    const struct {
        Language language;
        const char16_t *scores, *needs, *marked, *one, *none, *noTable;
    } cases[] = {
        {Language::Afrikaans, u"Seuns 14 - 800m: %1 gee 900 tabelpunte.", u"Seuns 14 - 800m: 900 tabelpunte vra %1.",
         u"%1 tabelle is gemerk.", u"1 tabel is gemerk.", u"Geen tabel pas by die groep nie: niks is gemerk nie.",
         u"Kies eers 'n tabel in die lys."},
        {Language::English, u"Boys 14 - 800m: %1 scores 900 points.", u"Boys 14 - 800m: 900 points need %1.",
         u"%1 tables are marked.", u"1 table is marked.", u"No table fits the group: nothing is marked.",
         u"Choose a table in the list first."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.language));
        // The first round uses the form as it was opened; the second switches it in place. The
        // switch has to empty this status line, as the words in it belong to the other language.
        if (c.language == Language::English) {
            press(u"cmdAE");
            EXPECT_TRUE(status->text().isEmpty()) << status->text().toStdString();
        }
        // With no table chosen nothing is worked out, and the line says what to do first.
        grid->setCurrentCell(-1, -1);
        find<QLineEdit>(u"txtTab"_qs)->setText(u"900"_qs);
        for (const char16_t *button : {u"cmdBTabel", u"cmdBPres"}) {
            // Cleared first, so that a button that says nothing cannot pass on the text of the
            // press before.
            status->clear();
            press(button);
            EXPECT_EQ(status->text(), QString::fromUtf16(c.noTable)) << QString::fromUtf16(button).toStdString();
            EXPECT_EQ(find<QLineEdit>(u"txtTab"_qs)->text(), u"900"_qs);
        }
        clickRow(grid, row);
        find<QLineEdit>(u"txtPrm1"_qs)->setText(QString::number(int(s / 60)));
        find<QLineEdit>(u"txtPrs1"_qs)->setText(QString::number(s - 60 * int(s / 60), 'f', 2));
        press(u"cmdBTabel");
        EXPECT_EQ(status->text(), QString::fromUtf16(c.scores).arg(time));
        find<QLineEdit>(u"txtTab"_qs)->setText(u"900"_qs);
        press(u"cmdBPres");
        EXPECT_EQ(status->text(), QString::fromUtf16(c.needs).arg(time));

        find<QLineEdit>(u"txtVan"_qs)->setText(u"10"_qs);
        find<QLineEdit>(u"txtTot"_qs)->setText(u"12"_qs);
        press(u"cmdSelGrp");
        EXPECT_EQ(status->text(), QString::fromUtf16(c.marked).arg(boys10to12));
        // The boys' high jump of one age is one table.
        find<QLineEdit>(u"txtVan"_qs)->setText(u"12"_qs);
        find<QLineEdit>(u"txtTot"_qs)->setText(u"12"_qs);
        find<QComboBox>(u"cmbItems"_qs)->setEditText(u"Hoogspring"_qs);
        press(u"cmdSelGrp");
        EXPECT_EQ(markedRows(grid), 1);
        EXPECT_EQ(status->text(), QString::fromUtf16(c.one));
        // Back to the entry for all events. With the high jump left in the box, the next
        // language's round would mark high jump tables only and miss its count.
        find<QComboBox>(u"cmbItems"_qs)->setCurrentIndex(0);
        find<QLineEdit>(u"txtVan"_qs)->setText(u"12"_qs);
        // From 12 to 10 is an empty range, as no age is both at least 12 and at most 10. The
        // limits are not swapped round, so the group comes out empty.
        find<QLineEdit>(u"txtTot"_qs)->setText(u"10"_qs);
        press(u"cmdSelGrp");
        EXPECT_EQ(status->text(), QString::fromUtf16(c.none));
    }
}

TEST_F(TablesFormTest, AllEventsIsSpeltOneWayOnTheForm)
{
    for (const QString &words : {u"alle items"_qs, u"all events"_qs}) {
        if (words == u"all events")
            press(u"cmdAE");
        QSet<QString> spellings;
        for (QAbstractButton *b : form->findChildren<QAbstractButton *>()) {
            // The ampersand of the Alt key can stand inside the words and would hide them from the
            // search.
            const QString text = b->text().remove(u'&');
            // The search ignores case but keeps the text as it is written, so "Alle items" and
            // "Alle Items" would be two entries in the set and fail the test.
            if (const qsizetype at = text.indexOf(words, 0, Qt::CaseInsensitive); at >= 0)
                spellings.insert(text.mid(at, words.size()));
        }
        EXPECT_EQ(spellings.size(), 1u) << QStringList(spellings.begin(), spellings.end()).join(u", "_qs).toStdString();
    }
}

TEST_F(TablesFormTest, CalculatorReadsCommasAndClockTimesAndRefusesTheRest)
{
    auto *points = find<QLineEdit>(u"txtTab"_qs);
    // Works the expected points out from the row's own values with the points functions, so this
    // test checks how the typed text is read and not the scoring itself.
    const auto expectPoints = [&](int row, double performance) {
        const points::TvwCalc c = tvwFromRow(page->rowValues(row), false);
        EXPECT_EQ(points->text(), points::plainNumberText(points::pointsForPerformance(c, performance)));
    };
    int field = -1;
    // The condition on field ends the search at the first row that fits. If none does, field stays
    // -1 and the check below stops the test.
    for (int r = 1; r < grid->rows() && field < 0; ++r)
        if (int kind = leadingInt(grid->textMatrix(r, IcKind));
            (kind == 7 || kind == 8) && leadingNumber(grid->textMatrix(r, IcStd)) > 12.5)
            field = r;
    ASSERT_GT(field, 0);
    clickRow(grid, field);
    find<QLineEdit>(u"txtPres"_qs)->setText(u"12,5"_qs);
    press(u"cmdBTabel");
    expectPoints(field, 12.5);
    shot(u"tables-comma-af.png"_qs);
    // Needed beside expectPoints(), which would also be content if both sides came to 0.
    EXPECT_NE(points->text(), u"0"_qs);

    const int run = rowOf(u"S"_qs, 14, u"800m"_qs);
    clickRow(grid, run);
    // The whole clock time goes into the seconds box with the minutes left empty: 2:15,5 is 2 * 60
    // + 15.5 = 135.5 seconds.
    find<QLineEdit>(u"txtPrm1"_qs)->clear();
    find<QLineEdit>(u"txtPrs1"_qs)->setText(u"2:15,5"_qs);
    press(u"cmdBTabel");
    expectPoints(run, 135.5);

    // Unreadable text is refused with a message naming it; the points shown stay as they were.
    const QString before = points->text();
    QStringList messages;
    // The message box runs an event loop of its own inside press(), so nothing after that call
    // could answer it. The timer fires within that loop, keeps the text and closes the box, and
    // only then does press() return.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            messages << box->text();
            test::shoot(box, u"tables-unreadable-af.png"_qs);
            box->close();
        }
    });
    answer.start(10);
    find<QLineEdit>(u"txtPrs1"_qs)->setText(u"2.15s"_qs);
    press(u"cmdBTabel");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(u"\"2.15s\""_qs)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].startsWith(u"Die prestasie"_qs));
    EXPECT_EQ(points->text(), before);
}

TEST_F(TablesFormTest, PointsBoxTakesANumberAndRefusesAloudWhatItCannotRead)
{
    for (Language l : {Language::Afrikaans, Language::English}) {
        // The English round gets a newly opened form, not a switched one, so the row and the
        // control pointers are looked up again inside the loop.
        if (l == Language::English)
            open(l);
        const bool af = l == Language::Afrikaans;
        const int run = rowOf(u"S"_qs, 14, u"800m"_qs);
        clickRow(grid, run);
        auto *points = find<QLineEdit>(u"txtTab"_qs);
        auto *minutes = find<QLineEdit>(u"txtPrm1"_qs);
        auto *status = test::child<QLabel>(page, u"lblStatus"_qs);
        // Keys that make no number are not taken; a sign and a point are.
        points->clear();
        points->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(points, u"abc"_qs);
        EXPECT_EQ(points->text(), QString());
        // Keys are refused one at a time: of "-2x0.5" only the x is dropped. The box takes -20.5
        // although it is below 0, because the bounds are applied when cmdBPres is pressed.
        QTest::keyClicks(points, u"-2x0.5"_qs);
        EXPECT_EQ(points->text(), u"-20.5"_qs);

        // Here said is the quoted text the message has to contain. It is null for the empty box,
        // where there is nothing to quote.
        const struct {
            const char16_t *text, *said;
        } refused[] = {
            {u"abc", u"\"abc\""},
            {u"12abc", u"\"12abc\""},
            {u"", nullptr},
        };
        for (const auto &c : refused) {
            const QString at = (af ? u"af \""_qs : u"en \""_qs) + QString::fromUtf16(c.text) + u'"';
            // The 7 is there to be overwritten: if the press worked out a performance in spite of
            // the refusal, this box would change.
            minutes->setText(u"7"_qs);
            status->clear();
            points->setText(QString::fromUtf16(c.text)); // pasted or put there otherwise
            // Made anew for each text, so its list holds the message of this one press alone.
            test::MessageAnswers ok;
            press(u"cmdBPres");
            ASSERT_EQ(ok.texts.size(), 1) << at.toStdString();
            EXPECT_TRUE(ok.texts[0].contains(af ? u"Tabelpunt benodig"_qs : u"Score"_qs)) << ok.texts[0].toStdString();
            if (c.said) {
                EXPECT_TRUE(ok.texts[0].contains(QString::fromUtf16(c.said))) << ok.texts[0].toStdString();
            }
            EXPECT_EQ(minutes->text(), u"7"_qs) << at.toStdString() << ": nothing is worked out from it";
            EXPECT_EQ(status->text(), QString()) << at.toStdString();
            EXPECT_EQ(points->text(), QString::fromUtf16(c.text)) << at.toStdString();
            EXPECT_EQ(form->focusWidget(), points) << at.toStdString();
            // What was refused is selected: the points typed next replace it.
            QTest::keyClicks(points, u"850"_qs);
            EXPECT_EQ(points->text(), u"850"_qs) << at.toStdString();
        }
        // Points typed to more than one decimal are taken and worked from as typed.
        points->clear();
        QTest::keyClicks(points, u"890.255"_qs);
        EXPECT_EQ(points->text(), u"890.255"_qs);
        {
            test::MessageAnswers none;
            press(u"cmdBPres");
            EXPECT_EQ(none.texts, QStringList());
        }
        EXPECT_TRUE(status->text().contains(u"890.255"_qs)) << status->text().toStdString();
        // A number out of range is still bounded as it was.
        points->setText(u"1500"_qs);
        press(u"cmdBPres");
        EXPECT_EQ(points->text(), u"1200"_qs);
        EXPECT_TRUE(status->text().contains(u"1200"_qs)) << status->text().toStdString();
    }
}

TEST_F(TablesFormTest, DocumentsOpenInThePreviewAndAreSaved)
{
    // Two tables are marked, so the document needs two pages at least; the same two marks are then
    // used for every document in this test.
    clickRow(grid, rowOf(u"S"_qs, 12, u"100m"_qs));
    clickRow(grid, rowOf(u"M"_qs, 14, u"VS"_qs));
    press(u"cmdDisplay");
    EXPECT_TRUE(form->preview()->isVisible());
    EXPECT_EQ(form->preview()->windowTitle(), u"Dovrin Sport - Tabelle (Drukker)"_qs);
    EXPECT_TRUE(QFileInfo::exists(dataFile(u"Tabel.doc"_qs))) << dataFile(u"Tabel.doc"_qs).toStdString();
    EXPECT_GE(form->preview()->document()->pageCount(), 2);
    EXPECT_TRUE(form->preview()->document()->pageText(0).contains(u"Seuns  12 Jaar - 100m"_qs));
    previewShot(u"tabel"_qs);

    // Entry 5 is 1400m. The choice outlasts the language switch, which is why the English table
    // further down names this height as well.
    find<QComboBox>(u"cmbLevel"_qs)->setCurrentIndex(5);
    press(u"cmdVergelyk");
    EXPECT_TRUE(QFileInfo::exists(dataFile(u"Vergelyk.doc"_qs)));
    EXPECT_EQ(form->preview()->document()->orientation, docs::Orientation::Landscape);
    EXPECT_TRUE(form->preview()->document()->pageText(0).contains(u"Hoogte gebruik: 1400m"_qs));
    previewShot(u"vergelyk"_qs);
    press(u"cmdAanpas");
    EXPECT_TRUE(QFileInfo::exists(dataFile(u"Aanpas.doc"_qs)));
    previewShot(u"aanpas"_qs);

    QTest::mouseClick(form->preview()->findChild<QPushButton *>(u"cmdExit"_qs), Qt::LeftButton);
    EXPECT_FALSE(form->preview()->isVisible());
    press(u"cmdAE");
    EXPECT_EQ(form->windowTitle(), u"Dovrin Sport - Tables"_qs);
    EXPECT_EQ(markedRows(grid), 2); // a language switch keeps the marks
    press(u"cmdDisplay");
    EXPECT_EQ(form->preview()->windowTitle(), u"Dovrin Sport - Tables (Printer)"_qs);
    EXPECT_TRUE(QFileInfo::exists(dataFile(u"Table.doc"_qs)));
    EXPECT_TRUE(form->preview()->document()->pageText(0).contains(u"Boys  12 Year - 100m      Height used: 1400m"_qs));
    previewShot(u"table-en"_qs);

    // The English comparison names its events, and its logo speaks, in English.
    press(u"cmdVergelyk");
    EXPECT_TRUE(QFileInfo::exists(dataFile(u"Compare.doc"_qs)));
    const QString compared = form->preview()->document()->pageText(0);
    EXPECT_TRUE(compared.contains(u"Boys 12 - 100m |"_qs)) << compared.toStdString();
    EXPECT_TRUE(compared.contains(u"Girls 14 - Long Jump |"_qs)) << compared.toStdString();
    EXPECT_FALSE(compared.contains(u"Verspring"_qs)) << compared.toStdString();
    // Gives the first picture on the document's first page, or a null image if that page has none.
    const auto logoOf = [](const docs::Document &doc) {
        for (const docs::PageItem &item : doc.pages.at(0).items)
            if (const auto *picture = std::get_if<docs::PictureItem>(&item))
                return picture->image;
        return QImage();
    };
    const QRectF logoBox(docs::cm(12.0), docs::cm(0.1), docs::cm(3.0), docs::cm(3.0));
    // The English logo is drawn into a document of its own, in a box of the same size, so both
    // images have gone through drawPicture() alike before they are compared.
    docs::PrintControl english;
    english.startDocument();
    english.drawPicture(docs::suiteLogo(Language::English), logoBox);
    english.endDocument();
    EXPECT_EQ(logoOf(*form->preview()->document()), logoOf(*english.document()));
    previewShot(u"compare-en"_qs);
}

// Opened in English, the pages speak English from the start, not only after a switch.
TEST_F(TablesFormTest, OpenedInEnglishThePagesSpeakEnglish)
{
    open(Language::English);
    EXPECT_EQ(find<QComboBox>(u"cmbItems"_qs)->currentText(), u"All events"_qs);
    // The calculator needs a current row, and this leaves the grid without one.
    grid->setCurrentCell(-1, -1);
    press(u"cmdBTabel");
    EXPECT_EQ(test::child<QLabel>(page, u"lblStatus"_qs)->text(), u"Choose a table in the list first."_qs);
    const int row = rowOf(u"S"_qs, 14, u"800m"_qs);
    ASSERT_GT(row, 0);
    clickRow(grid, row);
    find<QLineEdit>(u"txtTab"_qs)->setText(u"900"_qs);
    press(u"cmdBPres");
    EXPECT_TRUE(test::child<QLabel>(page, u"lblStatus"_qs)->text().startsWith(u"Boys 14 - 800m: 900 points need "_qs))
        << test::child<QLabel>(page, u"lblStatus"_qs)->text().toStdString();
}

TEST_F(TablesFormTest, LanguageSwitchRetranslatesInPlace)
{
    // This mark has to survive the switch at the same row, which shows that the texts change in
    // place and the marks are not lost.
    clickRow(grid, 3);
    press(u"cmdAE");
    EXPECT_EQ(find<QPushButton>(u"cmdAE"_qs)->text(), u"Af&rikaans"_qs);
    EXPECT_EQ(find<QPushButton>(u"cmdEinde"_qs)->text(), u"E&xit"_qs);
    EXPECT_EQ(form->tabs()->tabText(0), u"2020 - 2023 Tables"_qs);
    EXPECT_EQ(grid->textMatrix(0, IcGender), u"Gen"_qs);
    EXPECT_EQ(find<QComboBox>(u"cmbItems"_qs)->currentText(), u"All events"_qs);
    EXPECT_EQ(find<QComboBox>(u"cmbLevel"_qs)->currentText(), u"Sea level"_qs);
    EXPECT_EQ(find<QLabel>(u"Label14"_qs)->text(), u"&Height above sea level"_qs);
    EXPECT_EQ(grid->textMatrix(3, 0), u"x"_qs);
    // The group's all-items entry is the English one now.
    find<QLineEdit>(u"txtVan"_qs)->setText(u"6"_qs);
    find<QLineEdit>(u"txtTot"_qs)->setText(u"6"_qs);
    // If the first entry were still known by its Afrikaans words alone, "All events" would be
    // taken for the name of an event, and no row would be marked.
    press(u"cmdSelGrp");
    EXPECT_GT(markedRows(grid), 0);
    shot(u"tables-en.png"_qs);
    // The filter frame is closed at this moment, but its title has to follow the language all the
    // same, so that it is right when the frame opens.
    EXPECT_EQ(find<QGroupBox>(u"fraFilter"_qs)->title(), u" Filter Options "_qs);
    press(u"cmdAE");
    EXPECT_EQ(form->windowTitle(), u"Dovrin Sport - Tabelle"_qs);
    EXPECT_EQ(find<QComboBox>(u"cmbItems"_qs)->currentText(), u"Alle items"_qs);
    EXPECT_EQ(find<QLabel>(u"Label14"_qs)->text(), u"&Hoogte bo seevlak"_qs);
}

TEST_F(TablesFormTest, PrintListButtonsSayWhatTheyDid)
{
    for (Language l : {Language::Afrikaans, Language::English}) {
        if (l == Language::English)
            open(l);
        const bool af = l == Language::Afrikaans;
        form->tabs()->setCurrentIndex(1);
        PrintListPage *list = form->printListPage();
        auto *status = test::child<QLabel>(list, u"lblPStatus"_qs);
        ASSERT_TRUE(status);
        // Empties the line, presses and gives back what was said, so a press that says nothing
        // returns an empty text and not the message before it.
        const auto said = [&](const char16_t *button) {
            status->clear();
            press(button);
            return status->text();
        };
        EXPECT_EQ(said(u"cmdPKies"),
                  af ? u"Daar is niks om te merk nie: lees eers die data met \"Lees data\"."_qs
                     : u"There is nothing to mark: read the data first with \"Read data\"."_qs);
        find<QRadioButton>(u"optAgeP(1)"_qs)->setChecked(true);
        const QString read = said(u"cmdPRead");
        const QString n = QString::number(list->grid()->rows() - 1);
        // The messages expected below are in the plural, and a list of one table is worded
        // differently. More than two grid rows, heading included, means at least two tables.
        ASSERT_GT(list->grid()->rows(), 2);
        EXPECT_EQ(read,
                  af ? n + u" tabelle is in die druklys gelees."_qs : n + u" tables were read into the print list."_qs);
        EXPECT_EQ(said(u"cmdPKies"),
                  af ? u"Al "_qs + n + u" tabelle in die druklys is gemerk."_qs
                     : u"All "_qs + n + u" tables of the print list were marked."_qs);
        EXPECT_EQ(said(u"cmdPKies"),
                  af ? u"Die merke van al "_qs + n + u" tabelle in die druklys is verwyder."_qs
                     : u"The marks were removed from all "_qs + n + u" tables of the print list."_qs);
        EXPECT_EQ(markedRows(list->grid()), 0);
        // The other language says the last of it again, in its own words.
        press(u"cmdAE");
        EXPECT_EQ(status->text(),
                  af ? u"The marks were removed from all "_qs + n + u" tables of the print list."_qs
                     : u"Die merke van al "_qs + n + u" tabelle in die druklys is verwyder."_qs);
    }
}

// A print list of one table, and one that no table fits, are said as such.
TEST_F(TablesFormTest, PrintListSaysWhenItHoldsOneTableOrNone)
{
    TablesData data = openMeetData(folder.path());
    // Three rows stand in for the whole catalogue: an unofficial one of 12 and official ones of 16
    // and 17. Primary ages fit the first alone and the official choice the other two, so both
    // together leave nothing.
    data.table = {tableRow(12, u"N"_qs), tableRow(16, u"J"_qs), tableRow(17, u"J"_qs)};
    // The data is moved into the form, so its table has to be filled before this call.
    form = std::make_unique<TablesForm>(ui::ModuleStart{folder.path(), Language::Afrikaans, u"Eienaar"_qs},
                                        std::move(data));
    form->show();
    form->tabs()->setCurrentIndex(1);
    auto *status = test::child<QLabel>(form->printListPage(), u"lblPStatus"_qs);
    const auto said = [&](const char16_t *button) {
        status->clear();
        press(button);
        return status->text();
    };
    // The one table of primary ages is no official one.
    find<QRadioButton>(u"optAgeP(1)"_qs)->setChecked(true);
    find<QRadioButton>(u"optOff(1)"_qs)->setChecked(true);
    EXPECT_EQ(said(u"cmdPRead"), u"Geen tabel pas by die keuses nie: die druklys is leeg."_qs);
    EXPECT_EQ(said(u"cmdPKies"), u"Daar is niks om te merk nie: lees eers die data met \"Lees data\"."_qs);

    find<QRadioButton>(u"optOff(0)"_qs)->setChecked(true);
    find<QRadioButton>(u"optSort(1)"_qs)->setChecked(true);
    EXPECT_EQ(said(u"cmdPRead"), u"1 tabel is in die druklys gelees."_qs);
    ui::Grid *g = form->printListPage()->grid();
    // The heading and the one table.
    ASSERT_EQ(g->rows(), 2);
    // Sorted, the one table is current: Space marks it and again takes the mark off.
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_EQ(markedRows(g), 1);
    QTest::keyClick(g, Qt::Key_Space);
    EXPECT_EQ(markedRows(g), 0);
    EXPECT_EQ(said(u"cmdPKies"), u"Die tabel in die druklys is gemerk."_qs);
    EXPECT_EQ(markedRows(form->printListPage()->grid()), 1);
    EXPECT_EQ(said(u"cmdPKies"), u"Die merk van die tabel in die druklys is verwyder."_qs);
    press(u"cmdAE");
    EXPECT_EQ(status->text(), u"The mark was removed from the table of the print list."_qs);
    EXPECT_EQ(said(u"cmdPRead"), u"1 table was read into the print list."_qs);
    EXPECT_EQ(said(u"cmdPKies"), u"The table of the print list was marked."_qs);
    find<QRadioButton>(u"optOff(1)"_qs)->setChecked(true);
    EXPECT_EQ(said(u"cmdPRead"), u"No table fits the choices: the print list is empty."_qs);
}

TEST_F(TablesFormTest, PrintListReadsMarksAndPrints)
{
    form->tabs()->setCurrentIndex(1);
    PrintListPage *list = form->printListPage();
    ui::Grid *g = list->grid();
    // Each frame opens on its first choice.
    for (const char16_t *first : {u"optOff(0)", u"optAgeP(0)", u"optSort(0)"})
        EXPECT_TRUE(find<QRadioButton>(QString::fromUtf16(first))->isChecked())
            << QString::fromUtf16(first).toStdString();
    find<QRadioButton>(u"optAgeP(1)"_qs)->setChecked(true);
    press(u"cmdPRead");
    ASSERT_GT(g->rows(), 1);
    for (int r = 1; r < g->rows(); ++r)
        ASSERT_LT(leadingNumber(g->textMatrix(r, PcAge)), 14);
    press(u"cmdPKies");
    EXPECT_EQ(markedRows(g), g->rows() - 1);
    press(u"cmdPKies");
    EXPECT_EQ(markedRows(g), 0);
    // In this grid a click toggles: row 2 is marked, row 4 is marked and then cleared again, so
    // one mark remains.
    clickRow(g, 2);
    clickRow(g, 4);
    clickRow(g, 4);
    EXPECT_EQ(markedRows(g), 1);
    press(u"cmdPWys");
    EXPECT_TRUE(QFileInfo::exists(dataFile(u"Tabel.doc"_qs)));
    // The document keeps its header with %d still in it, so the pattern is compared and not a
    // finished page number.
    EXPECT_EQ(form->preview()->document()->header.text, u"| - %d -\n2020 - 2023 TVW Tabel"_qs);

    // Events order: by gender, event type and age; then the English names and file.
    find<QRadioButton>(u"optSort(1)"_qs)->setChecked(true);
    find<QRadioButton>(u"optAgeP(2)"_qs)->setChecked(true);
    press(u"cmdPRead");
    EXPECT_EQ(g->textMatrix(1, PcGender), u"M"_qs);
    EXPECT_EQ(g->textMatrix(1, PcBesk), u"3"_qs); // 100 m: the first type held at high-school ages
    // Sorted, the list starts at its first row, not at the row picked in the list before.
    EXPECT_EQ(std::pair(g->currentDataRow(), g->currentColumn()), std::pair(1, 0));
    const auto inEventsOrder = [&] {
        for (int r = 2; r < g->rows(); ++r) {
            // The key compares the gender as text but the type and the age as numbers; as texts,
            // "10" would sort before "9". Equal keys may follow one another, and a failure ends
            // this lambda but not the test.
            const auto key = [&](int row) {
                return std::make_tuple(g->textMatrix(row, PcGender), leadingNumber(g->textMatrix(row, PcBesk)),
                                       leadingNumber(g->textMatrix(row, PcAge)));
            };
            ASSERT_LE(key(r - 1), key(r)) << r;
        }
    };
    inEventsOrder();
    // All ages: an event's ages of one figure come before those of two.
    find<QRadioButton>(u"optAgeP(0)"_qs)->setChecked(true);
    press(u"cmdPRead");
    inEventsOrder();
    find<QRadioButton>(u"optAgeP(2)"_qs)->setChecked(true);
    press(u"cmdPRead");
    shot(u"printlist-af.png"_qs);
    press(u"cmdAE");
    // The list was read while the form was in Afrikaans and is not read again after the switch, so
    // the English names checked here must have been put into the rows already there.
    const int relay = [&] {
        for (int r = 1; r < g->rows(); ++r)
            if (g->textMatrix(r, PcBesk) == u"38")
                return r;
        return -1;
    }();
    ASSERT_GT(relay, 0);
    EXPECT_EQ(g->textMatrix(relay, PcShortName), u"1000mSC"_qs);
    EXPECT_EQ(g->textMatrix(relay, PcFullName), u"1000m Steeplechase"_qs);
    clickRow(g, relay);
    // In English the print list is saved as ETabel.doc, while the first tab's table goes to
    // Table.doc, so the two do not overwrite each other.
    press(u"cmdPWys");
    EXPECT_TRUE(QFileInfo::exists(dataFile(u"ETabel.doc"_qs)));
    EXPECT_TRUE(form->preview()->document()->pageText(0).contains(u"1000m Steeplechase"_qs));
    previewShot(u"etabel"_qs);
    shot(u"printlist-en.png"_qs);
}

// There are two reasons to refuse, each with its own message: nothing has been read yet, or rows
// have been read but none is marked. In neither case may a preview open or a file be saved.
TEST_F(TablesFormTest, DisplayingAnEmptyPrintListSaysWhatToDoFirst)
{
    form->tabs()->setCurrentIndex(1);
    {
        test::MessageAnswers ok;
        press(u"cmdPWys");
        EXPECT_EQ(ok.texts, QStringList{u"Daar is niks om te vertoon nie: lees eers die data met \"Lees data\"."_qs});
    }
    press(u"cmdPRead");
    ASSERT_GT(form->printListPage()->grid()->rows(), 1);
    press(u"cmdAE");
    {
        test::MessageAnswers ok;
        press(u"cmdPWys");
        EXPECT_EQ(ok.texts,
                  QStringList{u"There is nothing to display: mark the events to print first (click in the first "
                              u"column, or \"Mark/Remove\")."_qs});
    }
    EXPECT_FALSE(form->preview()->isVisible());
    EXPECT_FALSE(QFileInfo::exists(dataFile(u"Tabel.doc"_qs)));
    EXPECT_FALSE(QFileInfo::exists(dataFile(u"ETabel.doc"_qs)));
}

TEST_F(TablesFormTest, TheCalculatorFrameFollowsTheKeyboard)
{
    const auto formOf = [&](int row) {
        return performanceFormForKind(eventKind(int(leadingNumber(grid->textMatrix(row, IcKind)))));
    };
    // Looks for the first row that needs another frame than the row above it, so that a single
    // Down key has to change the frame. If no such row existed, the loop would end at rows() and
    // the check below would stop the test.
    int row = 2;
    while (row < grid->rows() && formOf(row) == formOf(row - 1))
        ++row;
    ASSERT_LT(row, grid->rows());
    grid->setFocus();
    grid->setCurrentDataRow(row - 1, 1);
    EXPECT_EQ(page->performanceForm(), formOf(row - 1));
    QTest::keyClick(grid, Qt::Key_Down);
    EXPECT_EQ(grid->currentDataRow(), row);
    EXPECT_EQ(page->performanceForm(), formOf(row));
    const char *frames[] = {"Fra4", "Fra5", "Fra6"};
    // The form's values start at 1, so 1 is taken off to index the names: a value of 2 gives
    // "Fra5".
    EXPECT_TRUE(find<QFrame>(QLatin1String(frames[int(formOf(row)) - 1]))->isVisibleTo(form.get()));
    QTest::keyClick(grid, Qt::Key_Up);
    EXPECT_EQ(page->performanceForm(), formOf(row - 1));
    EXPECT_NE(grid->textMatrix(row - 1, IcMark), u"x"_qs); // moving does not mark
    QTest::keyClick(grid, Qt::Key_Space);
    EXPECT_EQ(grid->textMatrix(row - 1, IcMark), u"x"_qs);
    QTest::keyClick(grid, Qt::Key_Down);
    shot(u"tables-keyboard-af.png"_qs);
    QTest::keyClick(grid, Qt::Key_Up);

    // Ctrl+End jumps to the last row without passing the rows between, and the frame has to follow
    // that too.
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(page->performanceForm(), formOf(grid->rows() - 1));
}

// What a reader names the boxes by, in the form's language. The events box's caption is "en" for its Alt
// key: a reader that names the box by its caption hears what the box chooses instead.
TEST_F(TablesFormTest, AReaderHearsEachBoxNamedByWhatItHoldsInTheFormsLanguage)
{
    auto *items = find<QComboBox>(u"cmbItems"_qs);
    const struct {
        const char16_t *box, *af, *en;
    } boxes[] = {
        {u"txtPres", u"Prestasie", u"Performance"}, {u"txtPrh2", u"Ure", u"Hours"},
        {u"txtPrm1", u"Minute", u"Minutes"},        {u"txtPrm2", u"Minute", u"Minutes"},
        {u"txtPrs1", u"Sekondes", u"Seconds"},      {u"txtPrs2", u"Sekondes", u"Seconds"},
    };
    const auto nameOf = [](QObject *o) { return QAccessible::queryAccessibleInterface(o)->text(QAccessible::Name); };
    for (const Language l : {Language::Afrikaans, Language::English}) {
        // Pressed only when the form is in the other language, so the first round uses it as it
        // was opened.
        if (form->language() != l)
            press(u"cmdAE");
        const bool af = l == Language::Afrikaans;
        SCOPED_TRACE(af ? "af" : "en");
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(items);
        ASSERT_TRUE(box);
        QString caption;
        // A box can have more than one label, so the one wanted is picked by its object. If it is
        // not among them, caption stays empty and the comparison below fails.
        for (const auto &[label, relation] : box->relations(QAccessible::Label))
            if (label->object() == find<QLabel>(u"Label10"_qs))
                caption = label->text(QAccessible::Name);
        EXPECT_EQ(caption, af ? u"Items"_qs : u"Events"_qs);
        // The edit line inside the box is an accessible object of its own, so its name is checked
        // apart from the box's label.
        EXPECT_EQ(nameOf(items->lineEdit()), af ? u"Items"_qs : u"Events"_qs);
        EXPECT_EQ(nameOf(find<QComboBox>(u"cmbLevel"_qs)->lineEdit()),
                  af ? u"Hoogte bo seevlak"_qs : u"Height above sea level"_qs);
        for (const auto &b : boxes)
            EXPECT_EQ(nameOf(find<QLineEdit>(QString::fromUtf16(b.box))), QString::fromUtf16(af ? b.af : b.en))
                << QString::fromUtf16(b.box).toStdString();
    }
}

TEST_F(TablesFormTest, EveryButtonHasItsOwnMnemonicInBothLanguages)
{
    // The first round is in Afrikaans and the second, after the press at the end of the loop, in
    // English. Each tab is brought forward before it is checked.
    for (int round = 0; round < 2; ++round) {
        for (int tab = 0; tab < 2; ++tab) {
            form->tabs()->setCurrentIndex(tab);
            // The problems found are joined into one text, so a failure prints each of them and
            // not just their number.
            EXPECT_EQ(test::mnemonicProblems(form.get()).join(u'\n').toStdString(), "") << round << " tab " << tab;
            EXPECT_EQ(test::unnamedInputs(form.get()).join(u'\n').toStdString(), "") << round << " tab " << tab;
        }
        form->tabs()->setCurrentIndex(0);
        press(u"cmdAE");
    }
}

// Shrunk as far as it goes, the window still shows the shown columns of both grids whole, the mark
// column as narrow as it was drawn, and the short columns centred.
TEST_F(TablesFormTest, TheSmallestWindowShowsTheShownColumnsWhole)
{
    // The window cannot go below its minimum size, so asking for 1 by 1 gives exactly that
    // minimum. The events are run so that the layout has settled before widths are read.
    form->resize(1, 1);
    QApplication::processEvents();
    for (int tab : {0, 1}) {
        form->tabs()->setCurrentIndex(tab);
        QApplication::processEvents();
        auto *g = find<ui::Grid>(tab == 0 ? u"flxItems"_qs : u"flxPrint"_qs);
        // The divisions come out in whole pixels: 13, 27 and 64. The same three constants index
        // both grids, so the mark, the gender and the short name have to stand in the same columns
        // in each.
        EXPECT_EQ(g->columnWidth(IcMark), 195 / 15) << tab;
        EXPECT_EQ(g->columnWidth(IcGender), 405 / 15) << tab;
        EXPECT_EQ(g->columnWidth(IcShortName), 960 / 15) << tab;
        int shown = 0;
        for (int c = 0; c < g->cols(); ++c)
            if (!g->isColumnHidden(c))
                shown += g->columnWidth(c);
        // If the shown columns together were wider than the viewport, the last of them would be
        // cut off.
        EXPECT_LE(shown, g->viewport()->width()) << tab;
    }
    form->tabs()->setCurrentIndex(0);
    // Here item(0, col) is the first data row and not the heading, as item() counts from the data
    // rows.
    const auto centred = [&](int col) { return bool(grid->item(0, col)->textAlignment() & Qt::AlignHCenter); };
    EXPECT_TRUE(centred(IcGender));
    EXPECT_TRUE(centred(IcAge));
    EXPECT_FALSE(centred(IcShortName));
    EXPECT_FALSE(centred(IcNote));
}

// The six buttons stand in two rows of three, one width for all, in both languages; the three gender
// choices of the group stand side by side.
TEST_F(TablesFormTest, TheButtonsStandInTwoRowsOfThreeAndTheGendersSideBySide)
{
    // Gives a control's rectangle in the form's coordinates, so that controls with different
    // parents can be compared.
    const auto place = [&](const QString &name) {
        auto *w = find<QWidget>(name);
        return QRect(w->mapTo(form.get(), QPoint(0, 0)), w->size());
    };
    const QString rows[2][3] = {{u"cmdSelect"_qs, u"cmdDisplay"_qs, u"cmdVergelyk"_qs},
                                {u"cmdFilter"_qs, u"cmdSelGrp"_qs, u"cmdAanpas"_qs}};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QApplication::processEvents();
        // Measured again in each round, because the captions change with the language and the
        // common width may change with them.
        const int width = place(rows[0][0]).width();
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 3; ++c) {
                const QRect at = place(rows[r][c]);
                SCOPED_TRACE(rows[r][c].toStdString());
                EXPECT_EQ(at.width(), width);
                EXPECT_EQ(at.top(), place(rows[r][0]).top());
                // The first button of a row has no neighbour to its left. The strict comparison
                // with right() also rules out an overlap.
                if (c > 0) {
                    EXPECT_GT(at.left(), place(rows[r][c - 1]).right());
                }
                if (r > 0) {
                    EXPECT_EQ(at.left(), place(rows[0][c]).left());
                    EXPECT_GT(at.top(), place(rows[0][c]).bottom());
                }
            }
        for (int i = 1; i < 3; ++i) {
            const QRect at = place(u"optGes(%1)"_qs.arg(i)), before = place(u"optGes(%1)"_qs.arg(i - 1));
            EXPECT_EQ(at.top(), before.top()) << i;
            EXPECT_GT(at.left(), before.right()) << i;
        }
        press(u"cmdAE");
    }
}

// The comparison is worked out for the timing chosen, as the calculator is, and takes every marked
// row, the list's first row too.
TEST_F(TablesFormTest, TheComparisonTakesTheTimingChosenAndEveryMarkedRow)
{
    clickRow(grid, 1); // the girls' 60 m of 6
    const int row = rowOf(u"S"_qs, 14, u"100m"_qs);
    // The row has to be a different one from row 1, which is marked already, or there would be
    // only one table to compare.
    ASSERT_GT(row, 1);
    clickRow(grid, row);
    // Asks the calculator for the performance worth 900 points under the given timing. The
    // comparison document has to show the same figure in its column for 900.
    const auto calculated = [&](int timing) {
        find<QRadioButton>(u"optHE(%1)"_qs.arg(timing))->setChecked(true);
        find<QLineEdit>(u"txtTab"_qs)->setText(u"900"_qs);
        press(u"cmdBPres");
        return find<QLineEdit>(u"txtPres"_qs)->text();
    };
    const QString times[] = {calculated(0), calculated(1)};
    // If the two timings gave the same time, a comparison that ignored the choice would go
    // unnoticed.
    ASSERT_NE(times[0], times[1]);
    for (int timing : {0, 1}) {
        SCOPED_TRACE(timing);
        find<QRadioButton>(u"optHE(%1)"_qs.arg(timing))->setChecked(true);
        press(u"cmdVergelyk");
        const QStringList lines = form->preview()->document()->pageText(0).split(u'\n');
        // Finds the page's line for one table and splits it at the bars; an empty list means that
        // the table is missing. The bar after the name keeps a longer name with the same beginning
        // from matching.
        const auto line = [&](const QString &item) {
            for (const QString &l : lines)
                if (l.startsWith(item + u" |"_qs))
                    return l.split(u'|');
            return QStringList();
        };
        EXPECT_EQ(line(u"Dogters 6 - 60m"_qs).size(), 9);
        const QStringList sprint = line(u"Seuns 14 - 100m"_qs);
        ASSERT_EQ(sprint.size(), 9);
        EXPECT_EQ(sprint[7].trimmed(), times[timing]); // the column of 900 points
    }
    press(u"cmdDisplay");
    // One page for each marked table, in the order of the grid, so row 1 comes first although both
    // rows were marked before the comparisons.
    EXPECT_EQ(form->preview()->document()->pageCount(), 2);
    EXPECT_TRUE(form->preview()->document()->pageText(0).startsWith(u"Dogters  6 Jaar - 60m"_qs));
}

TEST_F(TablesFormTest, ALargerWindowGivesTheGridsTheRoom)
{
    EXPECT_NE(form->minimumSize(), form->maximumSize()); // not held at the size it was drawn
    // A copy of the size and not a reference, so it still holds the first size after the window
    // has grown.
    const QSize drawn = grid->size();
    form->resize(1900, 1000);
    QApplication::processEvents();
    EXPECT_GT(grid->height(), drawn.height() + 300);
    EXPECT_GT(grid->width(), drawn.width() + 900);
    // The controls beside the grid stay whole inside the window, right of the grid.
    for (const char *name : {"fraBer", "fraKies", "cmdAanpas"}) {
        auto *w = find<QWidget>(QString::fromLatin1(name));
        const QRect place(w->mapTo(form.get(), QPoint(0, 0)), w->size());
        EXPECT_TRUE(form->rect().contains(place)) << name;
        // The grid's right edge is mapped into the form's coordinates too, so the check holds
        // although the controls lie inside frames of their own.
        EXPECT_GT(place.left(), grid->mapTo(form.get(), QPoint(grid->width(), 0)).x()) << name;
    }
    // The filter frame stays on the grid's foot.
    press(u"cmdFilter");
    auto *filter = find<QGroupBox>(u"fraFilter"_qs);
    // The limits allow for a small offset between frame and grid. The grid has grown by more than
    // 300 pixels in height, so a frame left at its old place would be far outside them.
    EXPECT_NEAR(filter->geometry().bottom(), grid->geometry().bottom(), 40);
    EXPECT_NEAR(filter->geometry().left(), grid->geometry().left(), 20);
    form->tabs()->setCurrentIndex(1);
    // The page of the other tab gets its final size once it is shown, so the events are run before
    // it is measured.
    QApplication::processEvents();
    // Here drawn is the first size of the items grid; the print grid's height is measured against
    // that and not against its own earlier size.
    EXPECT_GT(find<ui::Grid>(u"flxPrint"_qs)->height(), drawn.height() + 300);
}
