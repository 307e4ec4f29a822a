/*
 * Builds real widgets, shows them and checks the geometry, tips, printed lines and dialogs that
 * come out. A typical test makes its window, changes it, calls settle() so that the posted layout
 * and paint events are handled, and only then reads widths and positions. Values wanted for
 * comparison are read before the change, because the widget keeps no record of them. The
 * application must exist before the first widget, so each test begins by asking for it, directly
 * or through WithRules. The file dialog tests work the other way round: the answer is prepared
 * first, since the call under test blocks until its dialog closes.
 */
#include "common/ui/columnfit.h"
#include "common/ui/filedialogs.h"
#include "common/ui/firstpaint.h"
#include "common/ui/windowfit.h"

#include "common/testing/holdsall.h"
#include "common/testing/waits.h"
#include "common/testing/widgetapp.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHelpEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <unistd.h>

using namespace dovrin;
using namespace dovrin::ui;

namespace {

// Brings the widgets to rest without a fixed delay. Work that depends on a timer or on the window
// system may still be pending afterwards; such places wait with qWaitFor or qWaitForWindowExposed
// instead.
void settle()
{
    // Handling one event can post another, as a resize posts a layout request and that a repaint,
    // so a single round would leave widths half settled.
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

/// A window with one grid of athletes: number, name, heat, lane, time.
struct WithRules {
    // The order matters: the application comes first, then the rules, and both before any widget.
    // AthleteWindow inherits from this struct for that reason, since a base is constructed before
    // the members, and a QWidget member built without an application would abort the program.
    WithRules()
    {
        dovrin::test::app();
        installLayoutRules();
    }
};

// Column 1, the name, is the only stretching column; the tests count on it to take up whatever
// width the other four leave. Nothing is shown here, so a test can still add rows, hide columns or
// set a sample row before the first layout.
struct AthleteWindow : WithRules {
    AthleteWindow()
    {
        grid = new QTableWidget(0, 5, &window);
        grid->setHorizontalHeaderLabels({u"Number"_qs, u"Name"_qs, u"Heat"_qs, u"Lane"_qs, u"Time"_qs});
        grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        auto *l = new QVBoxLayout(&window);
        l->addWidget(grid);
        window.resize(500, 300);
    }
    // Appends one row and fills it from the left. Fewer than five texts leave the last cells
    // without an item, and item() then gives null for them. The grid owns the items.
    void add(const QStringList &cells)
    {
        // Read before the insertion, the row count is the index of the new row: with 2 rows
        // present, the new one is row 2.
        const int r = grid->rowCount();
        grid->insertRow(r);
        for (int c = 0; c < cells.size(); ++c)
            grid->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    // The total width of the columns, to be held against the width of the viewport: equal means
    // the view is filled exactly, greater means it would have to scroll. A hidden column counts as
    // 0.
    int right() const
    {
        int sum = 0;
        for (int c = 0; c < grid->columnCount(); ++c)
            sum += grid->columnWidth(c);
        return sum;
    }
    // Owns the grid as its child, so the pointer below is good for as long as this struct lives
    // and must not be deleted.
    QWidget window;
    QTableWidget *grid;
};

TEST(ColumnFit, ColumnsFitTheirTextsAndTheStretchColumnTakesTheRoomLeft)
{
    AthleteWindow w;
    w.add({u"1001"_qs, u"Anna Botha"_qs, u"1"_qs, u"4"_qs, u"12.34"_qs});
    w.add({u"1002"_qs, u"Johannes van der Merwe"_qs, u"2"_qs, u"5"_qs, u"1:02:03.45"_qs});
    w.window.show();
    settle();
    const QFontMetrics fm(w.grid->font());
    // The second row holds the wider time and name, so a fit that looked at the first row alone
    // would fail here.
    EXPECT_GE(w.grid->columnWidth(4), fm.horizontalAdvance(u"1:02:03.45"_qs));
    EXPECT_GE(w.grid->columnWidth(1), fm.horizontalAdvance(u"Johannes van der Merwe"_qs));
    EXPECT_GE(w.grid->columnWidth(2), w.grid->horizontalHeader()->sectionSizeHint(2));
    // Every pixel of the view is used, none beyond it.
    EXPECT_EQ(w.right(), w.grid->viewport()->width());
    // A wider window gives the name the room.
    const int name = w.grid->columnWidth(1), lane = w.grid->columnWidth(3), room = w.grid->viewport()->width();
    // With 300 pixels more, the view must gain 300, the name the same 300 and the lane nothing.
    w.window.resize(w.window.width() + 300, w.window.height());
    settle();
    EXPECT_EQ(w.grid->viewport()->width(), room + 300);
    EXPECT_EQ(w.grid->columnWidth(1), name + 300);
    EXPECT_EQ(w.grid->columnWidth(3), lane);
}

// A form that shows fewer columns for another kind of item, and more again for the next.
TEST(ColumnFit, ColumnsTakenAwayOrAddedAreFittedAgain)
{
    AthleteWindow w;
    w.add({u"1001"_qs, u"Anna Botha"_qs, u"1"_qs, u"4"_qs, u"12.34"_qs});
    w.window.show();
    settle();
    const int name = w.grid->columnWidth(1), time = w.grid->columnWidth(4);
    // Dropping to four columns also deletes the items of column 4, so the time has to be set anew
    // once the column is back.
    w.grid->setColumnCount(4);
    settle();
    EXPECT_EQ(w.right(), w.grid->viewport()->width());
    EXPECT_EQ(w.grid->columnWidth(1), name + time); // the name takes the time's room
    w.grid->setColumnCount(5);
    settle();
    EXPECT_EQ(w.right(), w.grid->viewport()->width());
    w.grid->setItem(0, 4, new QTableWidgetItem(u"1:02:03.45"_qs));
    settle();
    EXPECT_EQ(w.right(), w.grid->viewport()->width());
    EXPECT_GE(w.grid->columnWidth(4), QFontMetrics(w.grid->font()).horizontalAdvance(u"1:02:03.45"_qs));
}

TEST(ColumnFit, ALongNameIsElidedNotScrolledAndLeavesTheWindowAsWide)
{
    AthleteWindow w;
    w.add({u"1001"_qs, u"Anna Botha"_qs, u"1"_qs, u"4"_qs, u"12.34"_qs});
    w.window.show();
    settle();
    // Width and minimum size are noted while the name is short; the long text must change neither.
    const int width = w.window.width();
    const QSize hint = w.window.minimumSizeHint();
    w.grid->item(0, 1)->setText(QString(3000, u'M'));
    settle();
    EXPECT_EQ(w.window.width(), width);
    EXPECT_EQ(w.window.minimumSizeHint(), hint);
    EXPECT_LE(w.right(), w.grid->viewport()->width());
    EXPECT_FALSE(w.grid->horizontalScrollBar()->isVisible());
    // Column 1 is left out because it is the one that gives way. The others must still show their
    // whole headings.
    for (int c : {0, 2, 3, 4})
        EXPECT_GE(w.grid->columnWidth(c), w.grid->horizontalHeader()->sectionSizeHint(c)) << c;
    EXPECT_EQ(w.grid->textElideMode(), Qt::ElideRight);

    // The name cut short is shown whole in its tip, as typed; a cell that fits, or has a tip of its own, is left be.
    const auto hover = [&w](int row, int col) {
        // The event is sent straight to the viewport, which spares the test the mouse and the tip
        // delay. The position is needed twice: in viewport coordinates to find the cell, and in
        // screen coordinates to place the tip.
        const QPoint at = w.grid->visualRect(w.grid->model()->index(row, col)).center();
        QHelpEvent event(QEvent::ToolTip, at, w.grid->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(w.grid->viewport(), &event);
    };
    // 27 characters repeated 30 times make 810, far too wide for the column. The brackets and the
    // ampersand would be read as markup if the tip did not escape them.
    const QString name = u"Anna-Marie <Botha> & Seuns "_qs.repeated(30);
    w.grid->item(0, 1)->setText(name);
    settle();
    hover(0, 1);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), u"<p>"_qs + name.toHtmlEscaped() + u"</p>"_qs);
    hover(0, 0);
    // Qt takes a tip down after a short delay, not at once, so its going is waited for.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    for (int c : {0, 2, 3}) { // narrower than their headings
        hover(0, c);
        EXPECT_FALSE(QToolTip::isVisible()) << c;
    }
    w.grid->item(0, 1)->setToolTip(u"Ingeskryf vir 3 items"_qs);
    hover(0, 1);
    EXPECT_EQ(QToolTip::text(), u"Ingeskryf vir 3 items"_qs);
}

TEST(ColumnFit, TypingAWiderTimeOrChangingTheFontRefitsTheColumns)
{
    AthleteWindow w;
    w.add({u"1"_qs, u"Anna"_qs, u"1"_qs, u"4"_qs, u"1.0"_qs});
    w.window.show();
    settle();
    const int time = w.grid->columnWidth(4);
    // Changed in place, with no row or column added: the change of text alone has to bring about
    // the new fit.
    w.grid->item(0, 4)->setText(u"10:02:03.45"_qs);
    settle();
    EXPECT_GT(w.grid->columnWidth(4), time);
    const int grown = w.grid->columnWidth(4);
    QFont big = w.grid->font();
    // Doubling works on a font sized in points; for one sized in pixels pointSizeF() gives -1.
    big.setPointSizeF(big.pointSizeF() * 2);
    w.grid->setFont(big);
    settle();
    EXPECT_GT(w.grid->columnWidth(4), grown);
}

TEST(ColumnFit, AWideTextDeepInALongListAndAColumnShownLaterAreFitted)
{
    AthleteWindow w;
    // Wide enough for all the texts together, so that no column is cut for lack of room.
    w.window.resize(900, 300);
    for (int r = 0; r < 900; ++r)
        w.add({QString::number(r), u"Anna"_qs, u"1"_qs, u"4"_qs, u"1.0"_qs});
    // This row has index 900, far below what the view shows, so its wide texts are missed by a fit
    // that measures only the visible rows or the first few.
    w.add({u"12345678"_qs, u"Anna"_qs, u"1"_qs, u"4"_qs, u"1:02:03.45"_qs});
    w.grid->setColumnHidden(3, true);
    // The text goes in while column 3 is hidden, so its width can only be seen to be right once
    // the column is shown again.
    w.grid->item(5, 3)->setText(u"lane 12345678"_qs);
    w.window.show();
    settle();
    const QFontMetrics fm(w.grid->font());
    EXPECT_GE(w.grid->columnWidth(0), fm.horizontalAdvance(u"12345678"_qs));
    EXPECT_GE(w.grid->columnWidth(4), fm.horizontalAdvance(u"1:02:03.45"_qs));
    w.grid->setColumnHidden(3, false);
    settle();
    EXPECT_GE(w.grid->columnWidth(3), fm.horizontalAdvance(u"lane 12345678"_qs));
}

TEST(ColumnFit, AnEmptyGridIsSizedToItsSampleRow)
{
    AthleteWindow w;
    // The grid has no rows, so apart from the headings these texts are all there is to measure.
    setSampleRow(w.grid, {u"9999"_qs, u"Name"_qs, u"99"_qs, u"99"_qs, u"99:99:99.99"_qs});
    w.window.show();
    settle();
    EXPECT_GE(w.grid->columnWidth(4), QFontMetrics(w.grid->font()).horizontalAdvance(u"99:99:99.99"_qs));
}

TEST(ColumnFit, WhereRoomIsShortTheOtherColumnsGiveWayBeforeTheKeyColumns)
{
    AthleteWindow w;
    // Columns 1 to 3 are to keep their texts; 0 and 4 are the ones that may be cut.
    setKeyColumns(w.grid, {1, 2, 3});
    w.window.show();
    settle();
    const QFontMetrics fm(w.grid->font());
    int room = w.grid->viewport()->width();
    // Room for the whole name, not for both texts: one common width would cut the name too.
    QString name = u"Johannes"_qs;
    // The name grows until it takes at least three fifths of the view. In a view of 480 pixels
    // that is 288 or more.
    while (fm.horizontalAdvance(name) < room * 3 / 5)
        name += u" Botha"_qs;
    // As many letters as fit the whole view: at 12 pixels each, 480 gives 40. Name and school
    // together then need far more than there is, so one of them must be cut.
    const QString school = QString(room / fm.horizontalAdvance(u'W'), u'W');
    w.add({u"1001"_qs, name, u"1"_qs, u"4"_qs, school});
    settle();
    // Measured again, because the first row can change the width of the row heading and so that of
    // the viewport.
    room = w.grid->viewport()->width();
    EXPECT_GE(w.grid->columnWidth(1), fm.horizontalAdvance(name));
    EXPECT_LT(w.grid->columnWidth(4), fm.horizontalAdvance(school));
    EXPECT_LE(w.right(), room);
}

TEST(FirstPaint, WorkWaitsForTheWindowsFirstPaintAndRunsOnce)
{
    WithRules rules;
    struct PaintCount : QObject {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            // Adds 1 for a paint event and 0 for any other. Returning false lets the event go on
            // to the widget, which would otherwise not be painted.
            paints += e->type() == QEvent::Paint;
            return false;
        }
    } count;
    QWidget window;
    auto *label = new QLabel(u"Atlete"_qs, &window);
    label->installEventFilter(&count);
    window.installEventFilter(&count);
    // Starting at -1 keeps two failures apart: it stays -1 if the work never runs and becomes 0 if
    // it runs before a paint.
    int runs = 0, paintsBefore = -1;
    QStringList order;
    afterFirstPaint(&window, [&] {
        ++runs;
        paintsBefore = count.paints;
        order << u"first"_qs;
    });
    afterFirstPaint(&window, [&] { order << u"second"_qs; });
    // The window is not shown yet, so events alone must not set the work going.
    settle();
    EXPECT_EQ(runs, 0);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    settle();
    EXPECT_EQ(runs, 1);
    EXPECT_GT(paintsBefore, 0);
    EXPECT_EQ(order, (QStringList{u"first"_qs, u"second"_qs}));
    // A second paint must not run the work again.
    window.update();
    settle();
    EXPECT_EQ(runs, 1);

    // A window that goes before it paints runs nothing.
    auto *gone = new QWidget;
    // The window is deleted straight after show(). The events handled next would run the work if
    // it were still held for the dead window.
    afterFirstPaint(gone, [&] { ++runs; });
    gone->show();
    delete gone;
    settle();
    EXPECT_EQ(runs, 1);
}

// The start-up benchmark reads these lines: the paint is reported when it ends, not behind the work
// waiting for it, and the data once that work has run and the window painted again, each with the
// controls on screen.
TEST(FirstPaint, ReportsThePaintBeforeTheWorkWaitingForItAndTheDataAfter)
{
    dovrin::test::app();
    // Seconds on the monotonic clock, which changes of the system time do not set back. The times
    // in the report are compared with these, so both must come from the same clock.
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
    };
    qputenv("DOVRIN_REPORT_FIRST_PAINT", "1");
    // Unsets the variable on every way out, a failed ASSERT included, so that later tests in the
    // same process do not report too.
    const auto unset = qScopeGuard([] { qunsetenv("DOVRIN_REPORT_FIRST_PAINT"); });
    QTemporaryFile out;
    ASSERT_TRUE(out.open());
    // Text already buffered must go to the real output before descriptor 1 is pointed at the file.
    std::fflush(stdout);
    // Keeps the real standard output so that it can be put back. No ASSERT may stand between here
    // and its return: leaving early would send the output of later tests to the file.
    const int kept = dup(1);
    dup2(out.handle(), 1);
    double workStarted = 0, workEnded = 0;
    bool shownLine = false;
    QSize size;
    {
        QWidget window;
        window.resize(320, 200);
        new QLabel(u"Atlete"_qs, &window);
        (new QLabel(u"Span"_qs, &window))->hide();
        afterFirstPaint(&window, [&] {
            workStarted = now();
            // Keeps the work busy for 20 milliseconds, so its start and end are clearly apart:
            // begun at 10.00, it ends at 10.02 or later, and the second line must bear a later
            // time still.
            while (now() < workStarted + 0.02) { }
            workEnded = now();
        });
        reportFirstPaintWhenAsked(&window);
        window.show();
        // Each try flushes the buffer and reads the file through a handle of its own, leaving the
        // position of the shared one alone. The result is kept and asserted only when the output
        // is back in place.
        shownLine = QTest::qWaitFor([&] {
            std::fflush(stdout);
            QFile written(out.fileName());
            return written.open(QIODevice::ReadOnly) && written.readAll().contains("shown");
        });
        size = window.size();
    }
    std::fflush(stdout);
    dup2(kept, 1);
    close(kept);
    ASSERT_TRUE(shownLine);
    // Descriptor 1 shared this file's position, which now stands behind the written lines.
    out.seek(0);
    const QList<QByteArray> lines = out.readAll().split('\n');
    ASSERT_GE(lines.size(), 2);
    // Six fields parted by single blanks: the word, one not checked here, the time, the width, the
    // height and the number of controls.
    const QList<QByteArray> painted = lines[0].split(' '), shown = lines[1].split(' ');
    ASSERT_EQ(painted.size(), 6);
    ASSERT_EQ(shown.size(), 6);
    EXPECT_EQ(painted[0], "painted");
    EXPECT_EQ(shown[0], "shown");
    EXPECT_GT(workStarted, 0);
    EXPECT_LT(painted[2].toDouble(), workStarted);
    EXPECT_GT(shown[2].toDouble(), workEnded);
    EXPECT_EQ(painted[3] + ' ' + painted[4],
              QByteArray::number(size.width()) + ' ' + QByteArray::number(size.height()));
    // The controls on screen: the label shown, not the hidden one.
    EXPECT_EQ(painted[5], "1");
    EXPECT_EQ(shown[5], "1");
}

// A list's scroll bars come with its rows: the count of controls stays the same when they show.
TEST(FirstPaint, ControlsOnScreenLeaveOutTheScrollBarsOfALongList)
{
    dovrin::test::app();
    QWidget window;
    window.resize(240, 160);
    auto *l = new QVBoxLayout(&window);
    l->addWidget(new QLabel(u"Atlete"_qs, &window));
    auto *list = new QListWidget(&window);
    list->addItems({u"Jan"_qs, u"Piet"_qs});
    l->addWidget(list);
    (new QLabel(u"Span"_qs, &window))->hide();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    settle();
    // The label and the list; the hidden label does not count.
    EXPECT_EQ(controlsOnScreen(&window), 2);
    // Too many rows and too wide a text for a window of 240 by 160, so both bars must appear. They
    // are asserted first, for without them the count would prove nothing.
    for (int i = 0; i < 200; ++i)
        list->addItem(QString(60, u'W'));
    settle();
    ASSERT_TRUE(list->verticalScrollBar()->isVisible());
    ASSERT_TRUE(list->horizontalScrollBar()->isVisible());
    EXPECT_EQ(controlsOnScreen(&window), 2);
}

TEST(WindowFit, ADataLabelNeverWidensItsWindow)
{
    dovrin::test::app();
    QWidget window;
    auto *label = new QLabel(&window);
    showsData(label);
    auto *l = new QVBoxLayout(&window);
    l->addWidget(label);
    l->addWidget(new QPushButton(u"&Stoor"_qs, &window));
    window.show();
    settle();
    // The least width with an empty label, set by the button and the margins.
    const int least = window.minimumSizeHint().width();
    label->setText(QString(3000, u'M'));
    settle();
    EXPECT_EQ(window.minimumSizeHint().width(), least);

    // What the label cannot show whole, its tip shows, as typed; a text that fits needs no tip.
    const auto hover = [label] {
        QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), label->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(label, &event);
    };
    const QString team = u"Hoërskool Noord <A> & Seuns "_qs.repeated(20);
    label->setText(team);
    hover();
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), u"<p>"_qs + team.toHtmlEscaped() + u"</p>"_qs);
    label->setToolTip(u"Die span se naam"_qs); // a tip of the label's own stands
    hover();
    EXPECT_EQ(QToolTip::text(), u"Die span se naam"_qs);
    label->setToolTip({});
    label->setText(u"Noord"_qs);
    hover();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
}

TEST(WindowFit, AWindowOpenedFromAButtonLeavesTheButtonUncovered)
{
    WithRules rules;
    QWidget form;
    form.resize(700, 500);
    auto *print = new QPushButton(u"&Druk"_qs, &form);
    print->setGeometry(590, 300, 100, 30);
    form.show();
    settle();
    QWidget preview(&form, Qt::Window);
    preview.resize(500, 560);
    // Centred over the form, the preview would reach from x 100 to 600, borders aside, and cover
    // the first ten pixels of the button, which begins at 590. It has to be moved aside.
    fitToScreen(&preview, print);
    preview.show();
    settle();
    // Put in screen coordinates, like frameGeometry(), so that the two can be compared.
    const QRect button(print->mapToGlobal(QPoint()), print->size());
    EXPECT_FALSE(preview.frameGeometry().intersects(button));
    EXPECT_TRUE(form.screen()->availableGeometry().contains(preview.frameGeometry()));
}

// A dialog opens over the middle of its form, at least as large as its layout needs and never beyond
// the screen; a window that must leave a control clear at the left goes to the screen's right edge.
TEST(WindowFit, ADialogOpensCentredOverItsFormWholeOnTheScreen)
{
    WithRules rules;
    QWidget form;
    form.resize(600, 400);
    form.show();
    settle();
    const QRect room = form.screen()->availableGeometry();
    // Horizontal and vertical distance added together. The 2 allowed below leaves one pixel each
    // way for rounding when a size is odd.
    const auto centreGap = [&](const QWidget &w) {
        return (w.frameGeometry().center() - form.frameGeometry().center()).manhattanLength();
    };

    QWidget small(&form, Qt::Window); // resized by its code below what its layout needs
    auto *layout = new QVBoxLayout(&small);
    auto *list = new QListWidget(&small);
    list->setMinimumSize(320, 240);
    layout->addWidget(list);
    // Smaller than the list's minimum of 320 by 240, so fitToScreen must enlarge the window, and
    // do so before it is shown.
    small.resize(100, 80);
    fitToScreen(&small);
    EXPECT_GE(small.width(), small.minimumSizeHint().width());
    EXPECT_GE(small.height(), small.minimumSizeHint().height());
    small.show();
    settle();
    EXPECT_LE(centreGap(small), 2) << small.frameGeometry().center().x() << "," << small.frameGeometry().center().y();

    QWidget large(&form, Qt::Window);
    large.resize(room.width() * 2, room.height() * 2);
    fitToScreen(&large);
    large.show();
    settle();
    EXPECT_TRUE(room.contains(large.frameGeometry())) << large.width() << "x" << large.height();

    auto *left = new QPushButton(u"&Druk"_qs, &form);
    // Covers the form's left 300 pixels from top to bottom, so only the room to the right of it is
    // free.
    left->setGeometry(0, 0, 300, form.height());
    left->show();
    form.move(room.topLeft());
    settle();
    QWidget preview(&form, Qt::Window);
    // On a screen 1000 pixels wide this makes 510. It fits beside the button's 300, and at the
    // right edge it runs from 490 to 999.
    preview.resize(room.width() / 2 + 10, 200);
    fitToScreen(&preview, left);
    preview.show();
    settle();
    EXPECT_EQ(preview.frameGeometry().right(), room.right());
}

TEST(FileDialogs, AnAfrikaansFormGetsQtsDialogInAfrikaans)
{
    dovrin::test::app();
    QStringList seen;
    // Starts as true, so the check below also fails if no dialog ever opened.
    bool native = true;
    // Runs while chooseOpenFile waits in its dialog, so it must exist before that call and must
    // close the dialog, or the call would not return.
    const dovrin::test::WhenModalOpens<QFileDialog> answer([&](QFileDialog *dialog) {
        native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
        // The object names Qt gives the labels of its own dialog. A native dialog has no such
        // children to read.
        for (auto name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"})
            if (auto *label = dialog->findChild<QLabel *>(QString::fromLatin1(name)))
                seen << label->text();
        if (auto *box = dialog->findChild<QDialogButtonBox *>())
            for (QAbstractButton *b : box->buttons())
                seen << b->text();
        dialog->reject();
    });
    const QString chosen =
        chooseOpenFile(nullptr, Language::Afrikaans, u"Tyd Invoer"_qs, QDir::tempPath(), u"*.txt"_qs);
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_FALSE(native);
    EXPECT_TRUE(test::holdsAll(seen, {u"Kyk in:", u"Lêer&naam:", u"&Oop", u"Kanselleer"}));
    // Once closed, Qt's texts are English again for whatever comes next.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), u"Look in:"_qs);
}

// The folder a form asks for is chosen among folders only, starting where the form says, and the one
// chosen comes back whole.
TEST(FileDialogs, AFolderIsChosenAmongFoldersFromWhereTheFormStarts)
{
    dovrin::test::app();
    QTemporaryDir tmp;
    ASSERT_TRUE(QDir(tmp.path()).mkpath(u"Kaarte"_qs));
    // A plain file beside the folder, so that the starting folder holds both kinds.
    QFile file(tmp.filePath(u"Notas.txt"_qs));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString wanted = tmp.filePath(u"Kaarte"_qs);
    QString started;
    bool foldersOnly = false;
    const dovrin::test::WhenModalOpens<QFileDialog> answer([&](QFileDialog *dialog) {
        started = dialog->directory().absolutePath();
        foldersOnly = dialog->fileMode() == QFileDialog::Directory && dialog->testOption(QFileDialog::ShowDirsOnly);
        dialog->selectFile(wanted);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
        // A dialog that opened the folder instead of taking it is closed, not waited on.
        QTimer::singleShot(100, dialog, [dialog] { dialog->reject(); });
    });
    EXPECT_EQ(chooseFolder(nullptr, Language::English, u"Excel folder"_qs, tmp.path()), wanted);
    EXPECT_EQ(started, QDir(tmp.path()).absolutePath());
    EXPECT_TRUE(foldersOnly);
}

} // namespace
