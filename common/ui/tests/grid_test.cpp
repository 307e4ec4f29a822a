#include "common/ui/bilingualform.h"
#include "common/ui/grid.h"

#include "common/testing/gridtexts.h"
#include "common/testing/screenreader.h"
#include "common/testing/widgetapp.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QVBoxLayout>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace dovrin;
using namespace dovrin::ui;

namespace {

QApplication &app() { return dovrin::test::app(); }

QStringList column(const Grid &g, int col) { return dovrin::test::gridColumn(&g, col); }

class TwoLanguageForm : public BilingualForm {
public:
    TwoLanguageForm() : BilingualForm(Language::Afrikaans)
    {
        label = new QLabel(this);
        edit = new QLabel(this);
        retranslate();
    }
    void retranslate() override { label->setText(t(u"Spanne", u"Teams")); }
    QLabel *label;
    QLabel *edit;
};

} // namespace

TEST(Grid, CountsTheHeadingRowAndSortsStably)
{
    app();
    Grid g;
    g.setCols(3);
    g.setHeadings({u"Nr"_qs, u"Naam"_qs, u"Tyd"_qs});
    g.addRow({u"10"_qs, u"piet"_qs, u"12.5"_qs}, 101);
    g.addRow({u"9"_qs, u"Anna"_qs, u"12.5"_qs}, 102);
    g.addRow({u"100"_qs, u"Koos"_qs, u"11.9"_qs}, 103);
    g.addRow({u"9"_qs, u"bets"_qs, u"13"_qs}, 104);
    EXPECT_EQ(g.rows(), 5);
    EXPECT_EQ(g.textMatrix(0, 1), u"Naam"_qs);
    EXPECT_EQ(g.textMatrix(3, 1), u"Koos"_qs);

    g.sortRows({{0, true}});
    EXPECT_EQ(column(g, 1), (QStringList{u"Anna"_qs, u"bets"_qs, u"piet"_qs, u"Koos"_qs})); // numeric, stable
    g.sortRows({{2, true}, {1, false, true}});
    EXPECT_EQ(column(g, 1), (QStringList{u"Koos"_qs, u"piet"_qs, u"Anna"_qs, u"bets"_qs}));
    g.sortRows({{1}});
    EXPECT_EQ(column(g, 1), (QStringList{u"Anna"_qs, u"bets"_qs, u"Koos"_qs, u"piet"_qs})); // text without case
    EXPECT_EQ(g.rowKey(3), 103); // keys travel with their rows
    EXPECT_EQ(g.findRowByKey(101), 4);
    EXPECT_EQ(g.findRowByKey(999), -1);

    g.setCellBackground(2, 1, Qt::red);
    EXPECT_EQ(g.cellBackground(2, 1), QColor(Qt::red));
    g.setRowHiddenAt(2, true);
    g.sortRows({{1, false, true}});
    EXPECT_TRUE(g.isRowHiddenAt(3)); // "bets" stays hidden after moving
}

TEST(Grid, OnlyEditableColumnsTakeEdits)
{
    app();
    Grid g;
    g.setCols(2);
    g.setColumnEditable(1, true, u"99:99"_qs);
    g.addRow({u"a"_qs, u"10:00"_qs});
    EXPECT_FALSE(g.item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(g.item(0, 1)->flags() & Qt::ItemIsEditable);
}

TEST(Grid, ReplacedRowsCarryTheirKeysAndTheirColumnsWaysAndNothingOfTheOldRows)
{
    app();
    Grid g;
    g.setCols(3);
    g.setColumnEditable(1, true);
    g.setColumnAlignment(2, Qt::AlignHCenter);
    g.addRow({u"old"_qs, u"1"_qs, u"x"_qs, u"beyond"_qs}, 5);
    g.addRow({u"old2"_qs}, 6);
    g.setCellBackground(1, 0, Qt::red);

    g.replaceRows({{u"a"_qs, u"10"_qs, u"M"_qs}, {u"b"_qs}, {}}, {71, 72, 73});
    EXPECT_EQ(g.rows(), 4);
    EXPECT_EQ(column(g, 0), (QStringList{u"a"_qs, u"b"_qs, QString()}));
    EXPECT_EQ(g.textMatrix(2, 1), QString()); // a short row leaves the rest empty, not the old texts
    EXPECT_FALSE(g.cellBackground(1, 0).isValid());
    EXPECT_EQ(g.rowKey(2), 72);
    EXPECT_EQ(g.findRowByKey(73), 3); // a row without texts keeps its key too
    EXPECT_EQ(g.findRowByKey(5), -1);
    EXPECT_FALSE(g.item(0, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(g.item(0, 1)->flags() & Qt::ItemIsEditable);
    EXPECT_EQ(g.item(0, 2)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));

    // A column aligned afterwards takes its cells along, and so do cells made later.
    g.setColumnAlignment(0, Qt::AlignRight);
    EXPECT_EQ(g.item(1, 0)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    g.setTextMatrix(3, 2, u"V"_qs);
    EXPECT_EQ(g.item(2, 2)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
}

TEST(Grid, DataColumnsReadWriteAndTravelWithTheirRows)
{
    app();
    Grid g;
    g.setCols(4);
    g.setDataColumn(0); // the first column holds the others' texts: it stays a column of cells
    g.setDataColumn(2);
    g.setDataColumn(3);
    EXPECT_FALSE(g.isDataColumn(0));
    EXPECT_TRUE(g.isColumnHidden(2));
    g.setHeadings({u"Naam"_qs, u"Ges"_qs, u"Std"_qs, u"Tipe"_qs});
    EXPECT_EQ(g.textMatrix(0, 2), u"Std"_qs);

    g.replaceRows({{u"Anna"_qs, u"V"_qs, u"12.5"_qs, u"1"_qs},
                   {u"Koos"_qs, u"M"_qs, u"9.75"_qs},
                   {u"Bets"_qs, u"V"_qs, u"100"_qs, u"3"_qs}},
                  {11, 12, 13});
    EXPECT_EQ(column(g, 2), (QStringList{u"12.5"_qs, u"9.75"_qs, u"100"_qs}));
    EXPECT_EQ(column(g, 3), (QStringList{u"1"_qs, QString(), u"3"_qs}));
    EXPECT_EQ(g.item(0, 2), nullptr); // no cell of its own

    g.setTextMatrix(2, 3, u"7"_qs);
    g.addRow({u"Piet"_qs, u"M"_qs, u"10"_qs, u"2"_qs}, 14);
    g.setRowTexts(1, {u"Anna"_qs, u"F"_qs, u"12"_qs});
    EXPECT_EQ(dovrin::test::gridRow(&g, 1),
              (QStringList{u"Anna"_qs, u"F"_qs, u"12"_qs, u"1"_qs})); // a short row leaves the rest
    EXPECT_EQ(dovrin::test::gridRow(&g, 2), (QStringList{u"Koos"_qs, u"M"_qs, u"9.75"_qs, u"7"_qs}));

    g.sortRows({{2, true}});
    EXPECT_EQ(column(g, 0), (QStringList{u"Koos"_qs, u"Piet"_qs, u"Anna"_qs, u"Bets"_qs}));
    EXPECT_EQ(column(g, 3), (QStringList{u"7"_qs, u"2"_qs, u"1"_qs, u"3"_qs}));
    EXPECT_EQ(g.rowKey(4), 13);
    g.removeRowAt(1);
    EXPECT_EQ(dovrin::test::gridRow(&g, 1), (QStringList{u"Piet"_qs, u"M"_qs, u"10"_qs, u"2"_qs}));
}

TEST(Grid, CtrlTabSwitchesTheSurroundingTabsWhilePlainTabStaysInTheGrid)
{
    app();
    QTabWidget tabs;
    auto *g = new Grid;
    g->setCols(2);
    g->addRow({u"a"_qs, u"b"_qs});
    tabs.addTab(g, u"een"_qs);
    tabs.addTab(new QLabel(u"twee"_qs), u"twee"_qs);
    g->setCurrentCell(0, 0);
    g->setTabKeyNavigation(true);
    QTest::keyClick(g, Qt::Key_Tab);
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_EQ(g->currentColumn(), 1);
    QTest::keyClick(g, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs.currentIndex(), 1);
}

namespace {

/// A grid of a typed name, a masked time, a picked letter and a read-only number, with a box after it.
struct KeyedGrid {
    QWidget window;
    Grid *grid = new Grid(&window);
    QLineEdit *after = new QLineEdit(&window);
    KeyedGrid()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(grid);
        layout->addWidget(after);
        grid->setCols(4);
        grid->setColumnEditable(0, true);
        grid->setColumnEditable(1, true, u"99:99"_qs);
        grid->setColumnCombo(2, {u"S"_qs, u"M"_qs});
        grid->addRow({u"Anna"_qs, u"10:30"_qs, u"M"_qs, u"7"_qs});
        grid->addRow({u"Koos"_qs, u"11:45"_qs, u"S"_qs, u"8"_qs});
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        grid->setFocus();
    }
    QWidget *focus() const { return QApplication::focusWidget(); }
    void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(focus(), k, m);
        QCoreApplication::processEvents();
    }
    bool editing() const { return focus() && focus()->parentWidget() == grid->viewport(); }
};

} // namespace

TEST(Grid, ABatchWhileTheTabsHoldBackPaintingLeavesTheGridPaintingAfterTheSwitch)
{
    // A page that refills its grid as it is shown does so while the tab switch holds back painting.
    dovrin::test::app();
    QTabWidget tabs;
    auto *other = new QLabel(u"other"_qs);
    auto *grid = new Grid;
    grid->setCols(2);
    tabs.addTab(other, u"a"_qs);
    tabs.addTab(grid, u"b"_qs);
    struct Refill : QObject {
        Grid *grid;
        explicit Refill(Grid *g) : grid(g) { }
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Show) {
                Grid::Batch batch(grid);
                grid->setRows(2);
                grid->setRowTexts(1, {u"1"_qs, u"x"_qs});
            }
            return false;
        }
    } refill(grid);
    grid->installEventFilter(&refill);
    tabs.show();
    for (int i = 0; i < 2; ++i) {
        tabs.setCurrentIndex(1);
        EXPECT_TRUE(grid->updatesEnabled()) << i;
        EXPECT_TRUE(grid->viewport()->updatesEnabled()) << i;
        tabs.setCurrentIndex(0);
    }
    // A grid its form holds back stays held back through a batch.
    grid->setUpdatesEnabled(false);
    {
        Grid::Batch batch(grid);
    }
    EXPECT_FALSE(grid->updatesEnabled());
}

// In a grid that selects whole rows, a step down draws the whole new row selected and the old one
// plain at once, not only the cell the key moved to.
TEST(Grid, ARowSelectionRedrawsBothWholeRowsOnAStep)
{
    app();
    QWidget window;
    auto *grid = new Grid(&window);
    (new QVBoxLayout(&window))->addWidget(grid);
    grid->setCols(3);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    for (const char16_t *naam : {u"Anna", u"Koos", u"Piet"})
        grid->addRow({QString::fromUtf16(naam), u"NRD"_qs, u"13"_qs});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    grid->setCurrentCell(0, 0);
    QCoreApplication::processEvents();
    struct Painted : QObject {
        QRegion region;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Paint)
                region += static_cast<QPaintEvent *>(e)->region();
            return false;
        }
    } painted;
    grid->viewport()->installEventFilter(&painted);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::qWait(50);
    grid->viewport()->removeEventFilter(&painted);
    ASSERT_EQ(grid->currentRow(), 1);
    for (int row : {0, 1})
        for (int col = 0; col < 3; ++col) {
            const QRect cell = grid->visualRect(grid->model()->index(row, col)) & grid->viewport()->rect();
            EXPECT_EQ(painted.region.intersected(cell), QRegion(cell)) << row << ", " << col;
        }
}

// An official who answers Cancel to "save the changes?" stays on the row, and sees that row chosen
// as the grid chooses: the whole row in a list of rows, the one cell in a grid of cells.
TEST(Grid, ARefusedMoveKeepsTheRowThatStayedSelectedAsTheGridSelects)
{
    app();
    for (const auto behaviour : {QAbstractItemView::SelectRows, QAbstractItemView::SelectItems}) {
        QWidget window;
        auto *grid = new Grid(&window);
        (new QVBoxLayout(&window))->addWidget(grid);
        grid->setCols(3);
        grid->setSelectionBehavior(behaviour);
        for (const char16_t *naam : {u"Anna", u"Koos", u"Piet"})
            grid->addRow({QString::fromUtf16(naam), u"NRD"_qs, u"13"_qs});
        int asked = 0;
        grid->setRowGuard([&](int, int) {
            ++asked;
            return false;
        });
        window.show();
        grid->setFocus();
        grid->setCurrentCell(0, 1);
        QCoreApplication::processEvents();
        const auto selected = [&] {
            std::vector<std::pair<int, int>> cells;
            for (const QModelIndex &i : grid->selectionModel()->selectedIndexes())
                cells.emplace_back(i.row(), i.column());
            std::sort(cells.begin(), cells.end());
            return cells;
        };
        const std::vector<std::pair<int, int>> kept = behaviour == QAbstractItemView::SelectRows
            ? std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 2}}
            : std::vector<std::pair<int, int>>{{0, 1}};
        QTest::keyClick(grid, Qt::Key_Down);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 1));
        EXPECT_EQ(selected(), kept) << "by the arrow key, " << behaviour;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(2, 2)).center());
        EXPECT_EQ(asked, 2);
        EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 1));
        EXPECT_EQ(selected(), kept) << "by a click, " << behaviour;
    }
}

TEST(Grid, SpaceNeverTypesOverACell)
{
    app();
    for (int col = 0; col < 4; ++col) {
        KeyedGrid k;
        const QString before = k.grid->textMatrix(1, col);
        k.grid->setCurrentCell(0, col);
        k.key(Qt::Key_Space);
        EXPECT_EQ(k.editing(), col < 3) << col; // an editable cell opens, a read-only one does nothing
        k.key(Qt::Key_Return);
        EXPECT_EQ(k.grid->textMatrix(1, col), before) << col;
    }
    // The editor opens on the text, the cursor after it: what is typed next is added.
    KeyedGrid k;
    k.grid->setCurrentCell(1, 0);
    k.key(Qt::Key_Space);
    QTest::keyClicks(k.focus(), u"tjie"_qs);
    k.key(Qt::Key_Return);
    EXPECT_EQ(k.grid->textMatrix(2, 0), u"Koostjie"_qs);

    // On a read-only column Space stays part of a name typed to find its row.
    KeyedGrid names;
    names.grid->setTextMatrix(1, 3, u"Du Toit"_qs);
    names.grid->setTextMatrix(2, 3, u"Du Plessis"_qs);
    names.grid->setCurrentCell(0, 3);
    QTest::keyClicks(names.grid, u"du p"_qs);
    EXPECT_EQ(names.grid->currentDataRow(), 2);

    // Where Space ticks, it ticks and opens nothing.
    KeyedGrid ticks;
    int ticked = 0;
    tickOnClick(ticks.grid, [&](int row, int) { ticked = row; });
    ticks.grid->setCurrentCell(1, 0);
    ticks.key(Qt::Key_Space);
    EXPECT_EQ(ticked, 2);
    EXPECT_FALSE(ticks.editing());
    EXPECT_EQ(ticks.grid->textMatrix(2, 0), u"Koos"_qs);
}

// A heat shown alone hides the rows of the others: Enter goes down the rows in sight, typing or not.
TEST(Grid, EnterGoesDownTheRowsInSightOnly)
{
    app();
    KeyedGrid k;
    k.grid->addRow({u"Piet"_qs, u"12:00"_qs, u"S"_qs, u"9"_qs});
    k.grid->addRow({u"Sarel"_qs, u"12:15"_qs, u"S"_qs, u"10"_qs});
    k.grid->setRowHiddenAt(2, true);
    k.grid->setRowHiddenAt(3, true);
    k.grid->setCurrentDataRow(1, 0);
    k.key(Qt::Key_Return);
    EXPECT_EQ(k.grid->currentDataRow(), 4);
    k.grid->setCurrentDataRow(1, 0);
    QTest::keyClick(k.focus(), 'X');
    ASSERT_TRUE(k.editing());
    k.key(Qt::Key_Return);
    EXPECT_FALSE(k.editing());
    EXPECT_EQ(k.grid->textMatrix(1, 0), u"X"_qs);
    EXPECT_EQ(k.grid->currentDataRow(), 4);
    EXPECT_EQ(k.grid->textMatrix(2, 0), u"Koos"_qs) << "a hidden row takes nothing";
    // From the last row in sight Enter stays where it is.
    k.key(Qt::Key_Return);
    EXPECT_EQ(k.grid->currentDataRow(), 4);
}

TEST(Grid, TabWhileTypingGoesAlongTheRowAndOtherwiseLeavesTheGrid)
{
    app();
    KeyedGrid k;
    k.grid->setCurrentCell(1, 0);
    for (QChar c : u"Piet"_qs) // the first key opens the cell, the rest go to its editor
        QTest::keyClick(k.focus(), c.toLatin1());
    ASSERT_TRUE(k.editing());
    // The cell left behind closes its editor: one cell is typed in at a time.
    const auto openEditors = [&k] {
        int open = 0;
        for (const QWidget *w : k.grid->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            open += w->isVisible() ? 1 : 0;
        return open;
    };
    k.key(Qt::Key_Tab);
    EXPECT_EQ(k.grid->textMatrix(2, 0), u"Piet"_qs); // committed
    EXPECT_TRUE(k.editing());
    EXPECT_EQ(k.grid->currentColumn(), 1);
    EXPECT_EQ(openEditors(), 1);
    k.key(Qt::Key_Tab);
    EXPECT_TRUE(k.editing());
    EXPECT_EQ(k.grid->currentColumn(), 2);
    EXPECT_EQ(openEditors(), 1);
    k.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(k.editing());
    EXPECT_EQ(k.grid->currentColumn(), 1);
    EXPECT_EQ(k.grid->currentRow(), 1);
    EXPECT_EQ(openEditors(), 1);
    k.key(Qt::Key_Return);
    ASSERT_FALSE(k.editing());
    EXPECT_EQ(openEditors(), 0);
    // Not typing: Tab goes on to the next control.
    k.grid->setFocus();
    k.key(Qt::Key_Tab);
    EXPECT_EQ(k.focus(), k.after);
    // Typing in the row's last typed cell: Tab goes on to the next control too, the cell closed.
    k.grid->setFocus();
    k.grid->setCurrentCell(1, 1);
    for (QChar c : u"1205"_qs)
        QTest::keyClick(k.focus(), c.toLatin1());
    ASSERT_TRUE(k.editing());
    k.key(Qt::Key_Tab);
    ASSERT_TRUE(k.editing());
    EXPECT_EQ(k.grid->currentColumn(), 2);
    k.key(Qt::Key_Tab);
    EXPECT_EQ(k.focus(), k.after);
    EXPECT_EQ(openEditors(), 0);
    EXPECT_EQ(k.grid->textMatrix(2, 1), u"12:05"_qs);
    // A typed column out of sight is passed over, both ways.
    k.grid->setColHidden(1, true);
    k.grid->setFocus();
    k.grid->setCurrentCell(1, 0);
    QTest::keyClick(k.focus(), 'J');
    ASSERT_TRUE(k.editing());
    k.key(Qt::Key_Tab);
    EXPECT_TRUE(k.editing());
    EXPECT_EQ(k.grid->currentColumn(), 2);
    k.key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(k.editing());
    EXPECT_EQ(k.grid->currentColumn(), 0);
    EXPECT_EQ(openEditors(), 1);
}

TEST(Grid, ANumberColumnTakesWholeNumbersInItsRangeAndAnEmptyCellAndNamesTheRowOfAnyOther)
{
    app();
    struct Case {
        const char *typed;
        const char *stays;
        bool refused;
    };
    // The number column is the fourth; Koos, the second data row, holds 8.
    const Case cases[] = {
        {"12", "12", false}, {"0", "0", false}, {"20", "20", false}, // the ends of the range are numbers too
        {"21", "8", true},   {"x", "8", true},  {"2.5", "8", true},  {"", "", false}, // a cleared cell is no refusal
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        KeyedGrid k;
        std::vector<std::tuple<int, int, QString>> said;
        k.grid->setColumnNumbers(3, 0, 20,
                                 [&](int row, int col, const QString &typed) { said.emplace_back(row, col, typed); });
        k.grid->setCurrentCell(1, 3);
        k.key(Qt::Key_Space); // opens the cell on its text
        k.key(Qt::Key_Backspace);
        QTest::keyClicks(k.focus(), QString::fromLatin1(c.typed));
        k.key(Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_EQ(k.grid->textMatrix(2, 3), QString::fromLatin1(c.stays));
        EXPECT_EQ(k.grid->textMatrix(1, 3), u"7"_qs) << "the row above is left alone";
        if (c.refused)
            EXPECT_EQ(said, (std::vector<std::tuple<int, int, QString>>{{2, 3, QString::fromLatin1(c.typed)}}));
        else
            EXPECT_TRUE(said.empty());
    }
}

TEST(BilingualForm, SwitchesTextsInPlaceKeepingEdits)
{
    app();
    TwoLanguageForm f;
    f.edit->setText(u"unsaved"_qs);
    EXPECT_EQ(f.label->text(), u"Spanne"_qs);
    f.switchLanguage();
    EXPECT_EQ(f.language(), Language::English);
    EXPECT_EQ(f.label->text(), u"Teams"_qs);
    EXPECT_EQ(f.edit->text(), u"unsaved"_qs);
}

namespace {

/// What the views told the accessibility layer, by kind; a Focus event's child too.
struct ReaderLog {
    static inline std::vector<QAccessible::Event> events;
    static inline std::vector<int> focusChildren;
    static inline std::vector<std::pair<QAccessible::Event, int>> selectionChildren;
    static inline int resets = 0;
    static void take(QAccessibleEvent *e)
    {
        events.push_back(e->type());
        if (e->type() == QAccessible::Focus)
            focusChildren.push_back(e->child());
        if (e->type() == QAccessible::SelectionAdd || e->type() == QAccessible::SelectionRemove)
            selectionChildren.emplace_back(e->type(), e->child());
        if (e->type() == QAccessible::TableModelChanged
            && static_cast<QAccessibleTableModelChangeEvent *>(e)->modelChangeType()
                == QAccessibleTableModelChangeEvent::ModelReset)
            ++resets;
    }
    static void clear()
    {
        events.clear();
        focusChildren.clear();
        selectionChildren.clear();
        resets = 0;
    }
};

void startReader()
{
    app();
    static const bool started = [] {
        QAccessible::installUpdateHandler(&ReaderLog::take);
        dovrin::test::startScreenReader();
        return true;
    }();
    Q_UNUSED(started);
    ReaderLog::clear();
}

} // namespace

TEST(GridForScreenReaders, NamesTheHeadingsAndCellsOfTheShownColumnsOnly)
{
    startReader();
    Grid g;
    g.setCols(4);
    g.setDataColumn(2);
    g.setHeadings({u"Naam"_qs, u"Span"_qs, u"Kode"_qs, u"Oud"_qs});
    g.setColHidden(3, true);
    g.replaceRows({{u"Jan"_qs, u"Alfa"_qs, u"k1"_qs, u"12"_qs},
                   {u"Piet"_qs, u"Bravo"_qs, u"k2"_qs, u"13"_qs},
                   {u"Koos"_qs, u"Delta"_qs, u"k3"_qs, u"14"_qs}});
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&g);
    ASSERT_TRUE(iface && iface->tableInterface());
    EXPECT_EQ(iface->role(), QAccessible::Table);
    EXPECT_EQ(iface->tableInterface()->columnCount(), 2);
    EXPECT_EQ(iface->tableInterface()->rowCount(), 3);
    ASSERT_EQ(iface->childCount(), 4 * 2); // the heading row and three rows, two columns each
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i)
        names << iface->child(i)->text(QAccessible::Name);
    EXPECT_EQ(
        names,
        (QStringList{u"Naam"_qs, u"Span"_qs, u"Jan"_qs, u"Alfa"_qs, u"Piet"_qs, u"Bravo"_qs, u"Koos"_qs, u"Delta"_qs}));
    EXPECT_EQ(iface->child(0)->role(), QAccessible::ColumnHeader);
    QAccessibleInterface *delta = iface->tableInterface()->cellAt(2, 1);
    ASSERT_TRUE(delta);
    EXPECT_EQ(delta->text(QAccessible::Name), u"Delta"_qs);
    EXPECT_EQ(iface->indexOfChild(delta), 7);
    EXPECT_EQ(delta->parent()->object(), &g);
    QAccessibleTableCellInterface *cell = delta->tableCellInterface();
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->rowIndex(), 2);
    EXPECT_EQ(cell->columnIndex(), 1);
    ASSERT_EQ(cell->columnHeaderCells().size(), 1);
    EXPECT_EQ(cell->columnHeaderCells().front()->text(QAccessible::Name), u"Span"_qs);
    EXPECT_EQ(iface->tableInterface()->columnDescription(1), u"Span"_qs);

    // A cell read before its row moved reads what stands there now.
    g.sortRows({{1, false, true}});
    EXPECT_EQ(iface->child(3)->text(QAccessible::Name), u"Delta"_qs);
    g.removeRowAt(1);
    EXPECT_EQ(iface->childCount(), 3 * 2);
    EXPECT_EQ(iface->child(3)->text(QAccessible::Name), u"Bravo"_qs);
}

TEST(GridForScreenReaders, ReadsOnlyTheRowsAFilterShows)
{
    startReader();
    QWidget window;
    auto *g = new Grid(&window);
    g->setCols(3);
    g->setHeadings({u"Atleet"_qs, u"Lp"_qs, u"Kode"_qs});
    g->setDataColumn(2);
    // Two heats entered in turn, as a draw leaves them; heat 2 shown.
    g->replaceRows({{u"Jan"_qs, u"1"_qs, u"a"_qs},
                    {u"Piet"_qs, u"2"_qs, u"b"_qs},
                    {u"Koos"_qs, u"1"_qs, u"c"_qs},
                    {u"Sarel"_qs, u"2"_qs, u"d"_qs},
                    {u"Gert"_qs, u"1"_qs, u"e"_qs},
                    {u"Hans"_qs, u"2"_qs, u"f"_qs}});
    const auto showHeat = [&](const QString &heat) {
        for (int r = 1; r < g->rows(); ++r)
            g->setRowHiddenAt(r, g->textMatrix(r, 1) != heat);
    };
    showHeat(u"2"_qs);
    window.show();
    QApplication::setActiveWindow(&window);
    g->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(g);
    ASSERT_TRUE(iface && iface->tableInterface());
    const auto names = [&] {
        QStringList out;
        for (int i = 0; i < iface->childCount(); ++i)
            out << iface->child(i)->text(QAccessible::Name);
        return out;
    };
    EXPECT_EQ(iface->tableInterface()->rowCount(), 3);
    EXPECT_EQ(names(),
              (QStringList{u"Atleet"_qs, u"Lp"_qs, u"Piet"_qs, u"2"_qs, u"Sarel"_qs, u"2"_qs, u"Hans"_qs, u"2"_qs}));
    QAccessibleInterface *sarel = iface->tableInterface()->cellAt(1, 0);
    ASSERT_TRUE(sarel);
    EXPECT_EQ(sarel->text(QAccessible::Name), u"Sarel"_qs);
    EXPECT_EQ(sarel->tableCellInterface()->rowIndex(), 1);
    EXPECT_EQ(iface->indexOfChild(sarel), 4);
    EXPECT_EQ(iface->tableInterface()->cellAt(3, 0), nullptr);

    // A reader choosing its second row makes Sarel's row current, and hears of it as that row.
    g->setSelectionBehavior(QAbstractItemView::SelectRows); // a list of athletes chosen by the row
    ReaderLog::clear();
    ASSERT_TRUE(iface->tableInterface()->selectRow(1));
    EXPECT_EQ(g->currentDataRow(), 4);
    ASSERT_FALSE(ReaderLog::focusChildren.empty());
    EXPECT_EQ(iface->child(ReaderLog::focusChildren.back())->text(QAccessible::Name), u"Sarel"_qs);
    // The reader hears the chosen row by its place among the shown ones, and finds its cells where they stand.
    QAccessibleTableInterface *table = iface->tableInterface();
    EXPECT_EQ(table->selectedRows(), QList<int>{1});
    EXPECT_EQ(table->selectedRowCount(), 1);
    EXPECT_TRUE(table->isRowSelected(1));
    EXPECT_FALSE(table->isRowSelected(0));
    EXPECT_FALSE(table->isRowSelected(3));
    QStringList chosen;
    for (QAccessibleInterface *c : table->selectedCells())
        chosen << c->text(QAccessible::Name);
    EXPECT_EQ(chosen, (QStringList{u"Sarel"_qs, u"2"_qs}));
    EXPECT_EQ(table->selectedCellCount(), 2);
    const QRect at = sarel->rect();
    EXPECT_EQ(at.size(), g->visualRect(g->model()->index(3, 0)).size());
    EXPECT_EQ(iface->childAt(at.center().x(), at.center().y()), sarel);
    const QRect heading = iface->child(1)->rect();
    EXPECT_LT(heading.bottom(), at.top()) << "the heading stands above the rows";
    EXPECT_EQ(iface->childAt(heading.center().x(), heading.center().y()), nullptr);

    // Heat 1 shown instead: as many rows hidden as before, other ones.
    showHeat(u"1"_qs);
    EXPECT_EQ(iface->tableInterface()->rowCount(), 3);
    EXPECT_EQ(names(),
              (QStringList{u"Atleet"_qs, u"Lp"_qs, u"Jan"_qs, u"1"_qs, u"Koos"_qs, u"1"_qs, u"Gert"_qs, u"1"_qs}));
    // All heats: every row again.
    for (int r = 1; r < g->rows(); ++r)
        g->setRowHiddenAt(r, false);
    EXPECT_EQ(iface->tableInterface()->rowCount(), 6);
    EXPECT_EQ(iface->tableInterface()->cellAt(3, 0)->text(QAccessible::Name), u"Sarel"_qs);
}

TEST(GridForScreenReaders, TheFocusAndTheSelectionNameTheCellAmongTheShownColumns)
{
    startReader();
    QWidget window;
    auto *g = new Grid(&window);
    g->setCols(5);
    for (int c : {1, 2})
        g->setDataColumn(c);
    g->replaceRows(
        {{u"a1"_qs, u"x"_qs, u"y"_qs, u"a3"_qs, u"a4"_qs}, {u"b1"_qs, u"x"_qs, u"y"_qs, u"b3"_qs, u"b4"_qs}});
    window.show();
    QApplication::setActiveWindow(&window);
    g->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ReaderLog::clear();
    g->setCurrentDataRow(2, 4);
    QTest::keyClick(g, Qt::Key_Up);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(g);
    QStringList focused;
    for (int child : ReaderLog::focusChildren)
        focused << iface->child(child)->text(QAccessible::Name);
    EXPECT_EQ(focused, (QStringList{u"b4"_qs, u"a4"_qs}));
    QStringList selection;
    for (const auto &[what, child] : ReaderLog::selectionChildren)
        selection << (what == QAccessible::SelectionAdd ? u"+"_qs : u"-"_qs)
                + iface->child(child)->text(QAccessible::Name);
    EXPECT_EQ(selection, (QStringList{u"+b4"_qs, u"+a4"_qs, u"-b4"_qs}));
    // Moved by the form while the focus is elsewhere: the reader is told of no focus in the grid.
    auto *other = new QLineEdit(&window);
    other->show();
    other->setFocus();
    ASSERT_TRUE(other->hasFocus());
    ReaderLog::clear();
    g->setCurrentDataRow(2, 3);
    EXPECT_TRUE(ReaderLog::focusChildren.empty());
}

TEST(GridForScreenReaders, APlainGridIsMetByTheColumnsInSightAndTellsItsFocusAmongThem)
{
    startReader();
    QWidget window;
    // A places list as the race program keeps it: the stored seconds hidden, a group number drawn zero wide.
    auto *g = new PlainGrid(0, 5, &window);
    g->setHorizontalHeaderLabels({u"Place"_qs, u"Time in"_qs, u"Secs"_qs, u"Nom"_qs, u"Remark"_qs});
    g->verticalHeader()->hide();
    g->setColumnHidden(2, true);
    g->setColumnWidth(3, 0);
    for (const QStringList &row : {QStringList{u"1"_qs, u"00:14:05"_qs, u"845"_qs, u"2"_qs, u"fell"_qs},
                                   QStringList{u"2"_qs, u"00:14:09"_qs, u"849"_qs, u"1"_qs, u"late"_qs}}) {
        const int r = g->rowCount();
        g->insertRow(r);
        for (int c = 0; c < row.size(); ++c)
            g->setItem(r, c, new QTableWidgetItem(row[c]));
    }
    window.show();
    QApplication::setActiveWindow(&window);
    g->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(g);
    ASSERT_TRUE(iface && iface->tableInterface());
    QAccessibleTableInterface *table = iface->tableInterface();
    QStringList headings;
    for (int c = 0; c < table->columnCount(); ++c)
        headings << table->columnDescription(c);
    EXPECT_EQ(headings, (QStringList{u"Place"_qs, u"Time in"_qs, u"Remark"_qs}));
    ASSERT_EQ(iface->childCount(), 3 * 3);
    EXPECT_EQ(iface->child(2)->text(QAccessible::Name), u"Remark"_qs);
    EXPECT_EQ(table->cellAt(1, 2)->text(QAccessible::Name), u"late"_qs);

    ReaderLog::clear();
    g->setCurrentCell(0, 4);
    QTest::keyClick(g, Qt::Key_Down);
    QStringList focused;
    for (int child : ReaderLog::focusChildren)
        focused << iface->child(child)->text(QAccessible::Name);
    EXPECT_EQ(focused, (QStringList{u"fell"_qs, u"late"_qs}));

    // The hidden column shown again is heard from then on, and the reader is told to read afresh.
    ReaderLog::clear();
    g->setColumnHidden(2, false);
    EXPECT_EQ(ReaderLog::resets, 1);
    EXPECT_EQ(table->columnCount(), 4);
    EXPECT_EQ(table->cellAt(1, 2)->text(QAccessible::Name), u"849"_qs);
    // A column only made wider moves no cell: the reader keeps its place.
    ReaderLog::clear();
    g->setColumnWidth(0, g->columnWidth(0) + 30);
    EXPECT_EQ(ReaderLog::resets, 0);
}

TEST(GridForScreenReaders, APlainGridCellIsHeardAsEditableOnlyWhereTypingOpensIt)
{
    startReader();
    // A meeting's caption and name: the name typed, the caption fixed.
    PlainGrid g(1, 2);
    auto *caption = new QTableWidgetItem(u"Byeenkoms"_qs);
    caption->setFlags(caption->flags() & ~Qt::ItemIsEditable);
    g.setItem(0, 0, caption);
    g.setItem(0, 1, new QTableWidgetItem(u"Gala"_qs));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&g);
    ASSERT_TRUE(iface && iface->tableInterface());
    const auto editable = [&](int column) { return iface->tableInterface()->cellAt(0, column)->state().editable; };
    EXPECT_FALSE(editable(0));
    EXPECT_TRUE(editable(1));
    // Without its heading row, as the form shows it: a reader hears no column numbers for headings.
    g.horizontalHeader()->hide();
    EXPECT_EQ(iface->tableInterface()->columnDescription(1), QString());
    EXPECT_TRUE(iface->tableInterface()->cellAt(0, 1)->tableCellInterface()->columnHeaderCells().isEmpty());
    g.horizontalHeader()->show();
    EXPECT_EQ(iface->tableInterface()->columnDescription(1), u"2"_qs) << "the heading row shown says its own";
    // The same details shown to choose a meeting by: nothing there opens for typing.
    g.setEditTriggers(QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(editable(0));
    EXPECT_FALSE(editable(1));
}

TEST(GridForScreenReaders, AnEditorInAGridWithoutHeadingsIsNamedByTheCaptionItsRowBeginsWith)
{
    app();
    QWidget window;
    auto *grid = new Grid(&window);
    (new QVBoxLayout(&window))->addWidget(grid);
    grid->setCols(2);
    grid->horizontalHeader()->hide();
    grid->setColumnEditable(0, true);
    grid->setColumnEditable(1, true);
    grid->addRow({u"Byeenkoms"_qs, u"Gala"_qs});
    grid->addRow({u"Plek"_qs, u"Tuks"_qs});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    // The value is typed under its caption; the caption itself is named by nothing, not by its own old text.
    const struct {
        int row, col;
        const char *name;
    } cells[] = {{1, 1, "Plek"}, {0, 1, "Byeenkoms"}, {1, 0, ""}};
    for (const auto &c : cells) {
        SCOPED_TRACE(c.name);
        grid->setCurrentCell(c.row, c.col);
        QTest::keyClick(grid, Qt::Key_Space);
        QWidget *editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && editor->parentWidget() == grid->viewport());
        EXPECT_EQ(editor->accessibleName(), QString::fromLatin1(c.name));
        QTest::keyClick(editor, Qt::Key_Escape);
    }
}

// A reader on Linux names a combo box by its label: each editor by its own column, whichever cell was
// edited before it, and a closed editor's label goes with it.
TEST(GridForScreenReaders, AComboEditorIsLabelledByItsOwnColumnAndItsLabelGoesWithIt)
{
    app();
    QWidget window;
    auto *grid = new Grid(&window);
    (new QVBoxLayout(&window))->addWidget(grid);
    grid->setCols(3);
    grid->setHeadings({u"Naam"_qs, u"Geslag"_qs, u"Span"_qs});
    grid->setColumnEditable(0, true);
    grid->setColumnCombo(1, {u"S"_qs, u"M"_qs});
    grid->setColumnCombo(2, {u"NRD"_qs, u"SUI"_qs});
    grid->addRow({u"Anna"_qs, u"M"_qs, u"NRD"_qs});
    grid->addRow({u"Koos"_qs, u"S"_qs, u"SUI"_qs});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    grid->setFocus();
    const auto captions = [grid] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return grid->viewport()->findChildren<QLabel *>(u"cellEditorCaption"_qs).size();
    };
    const struct {
        int row, col;
        const char *name;
    } cells[] = {{0, 1, "Geslag"}, {1, 2, "Span"}, {1, 1, "Geslag"}, {0, 1, "Geslag"}};
    for (const auto &c : cells) {
        SCOPED_TRACE(c.row * 10 + c.col);
        grid->setCurrentCell(c.row, c.col);
        grid->edit(grid->currentIndex());
        QWidget *editor = QApplication::focusWidget();
        while (editor && editor->parentWidget() != grid->viewport())
            editor = editor->parentWidget();
        ASSERT_TRUE(qobject_cast<QComboBox *>(editor));
        QStringList labels;
        for (const auto &[label, relation] :
             QAccessible::queryAccessibleInterface(editor)->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        EXPECT_EQ(labels, QStringList{QString::fromLatin1(c.name)});
        EXPECT_EQ(captions(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(captions(), 0);
    }
    // Straight on from one list's cell to the next's, while the label of the first is still going:
    // the new list has its own label.
    grid->setCurrentCell(0, 1);
    grid->edit(grid->currentIndex());
    grid->setCurrentCell(0, 2);
    grid->edit(grid->currentIndex());
    EXPECT_EQ(captions(), 1);
    QWidget *editor = QApplication::focusWidget();
    while (editor && editor->parentWidget() != grid->viewport())
        editor = editor->parentWidget();
    ASSERT_TRUE(qobject_cast<QComboBox *>(editor));
    QStringList labels;
    for (const auto &[label, relation] : QAccessible::queryAccessibleInterface(editor)->relations(QAccessible::Label))
        labels << label->text(QAccessible::Name);
    EXPECT_EQ(labels, QStringList{u"Span"_qs});
}

TEST(GridForScreenReaders, ARefillAfterAReaderWalkedEveryCellKeepsNoCellUpToDateAndSaysSoOnce)
{
    startReader();
    // The points tables' catalogue: 1,898 rows of 27 columns, five of them shown.
    Grid g;
    g.setCols(27);
    QStringList headings;
    for (int c = 0; c < 27; ++c)
        headings << u"K%1"_qs.arg(c);
    g.setHeadings(headings);
    for (int c = 5; c < 27; ++c)
        g.setDataColumn(c);
    std::vector<QStringList> rows(1898);
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < 27; ++c)
            rows[size_t(r)] << QString::number(r * 100 + c);
    g.replaceRows(rows);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&g);
    EXPECT_EQ(iface->childCount(), 1899 * 5);
    EXPECT_EQ(dovrin::test::readAllChildren(iface), 1899 * 5);
    ReaderLog::clear();
    rows.resize(700);
    g.replaceRows(rows);
    EXPECT_LE(dovrin::test::trackedIndexes(g.model()), 2); // the current cell's at most
    EXPECT_EQ(ReaderLog::resets, 1);
    EXPECT_EQ(iface->childCount(), 701 * 5);
    EXPECT_EQ(iface->child(701 * 5 - 1)->text(QAccessible::Name), u"69904"_qs);
}
