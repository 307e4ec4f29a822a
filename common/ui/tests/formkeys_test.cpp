/*
 * Tests the keyboard behaviour of forms on real widgets: tab switching, Escape, tab order, the
 * first focus, status lines and tab letters. The key tests build a small window, apply the helper
 * under test, then show the window and send keys to whatever holds the focus. They wait for
 * activation before the first press, because no widget has the focus in an inactive window. The
 * tests of status lines and tab letters read the widgets' state and show no window.
 */
#include "common/ui/formkeys.h"
#include "common/ui/grid.h"
#include "common/ui/statusline.h"
#include "common/ui/tabkeys.h"

#include "common/testing/widgetapp.h"

#include <QAccessible>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::ui;

namespace {

// The ASSERT ends only this function: after a failed wait the calling test still runs on with its
// focus checks.
void showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The focus is looked up at each call, so a row of presses follows it from widget to widget as
// real typing would.
void pressAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

Grid *smallGrid(QWidget *parent)
{
    auto *g = new Grid(parent);
    g->setCols(2);
    g->addRow({u"a"_qs, u"b"_qs});
    g->addRow({u"c"_qs, u"d"_qs});
    return g;
}

TEST(FormKeys, CtrlTabAndCtrlNumberSwitchTabsFromAGridAndPlainTabLeavesIt)
{
    test::app();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *tabs = new QTabWidget(&window);
    layout->addWidget(tabs);
    auto *first = new QWidget;
    auto *firstLayout = new QVBoxLayout(first);
    Grid *grid = smallGrid(first);
    auto *after = new QLineEdit(first);
    firstLayout->addWidget(grid);
    firstLayout->addWidget(after);
    tabs->addTab(first, u"een"_qs);
    tabs->addTab(new QLineEdit, u"twee"_qs);
    tabs->addTab(new QLineEdit, u"drie"_qs);
    // Page 1 becomes a gap: stepping has to go from 0 to 2 and back, and Ctrl+2 has nothing to
    // open.
    tabs->setTabEnabled(1, false);
    switchTabsByKeys(tabs);
    showActive(window);

    grid->setFocus();
    // A cell remains to the right, so a Tab handled by the grid itself would move there and keep
    // the focus.
    grid->setCurrentCell(0, 0);
    pressAtFocus(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after) << "Tab stays in the grid";

    grid->setFocus();
    pressAtFocus(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 2) << "the disabled tab is passed over";
    // Qt reports Shift+Tab as Key_Backtab with Shift still set. From 2 this step passes over 1 to
    // 0, and the next one wraps to 2.
    pressAtFocus(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabs->currentIndex(), 0);
    pressAtFocus(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(tabs->currentIndex(), 2) << "from the first tab back to the last";
    pressAtFocus(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 0);
    QWidget *working = QApplication::focusWidget();
    pressAtFocus(Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 0) << "the key of a disabled tab opens nothing";
    EXPECT_EQ(QApplication::focusWidget(), working);
}

TEST(FormKeys, CtrlNumberOfTheShownPageLeavesTheWorkWhereItIsAndAnotherPageStartsOnItsFirstInput)
{
    test::app();
    QWidget window;
    auto *tabs = new QTabWidget(&window);
    (new QVBoxLayout(&window))->addWidget(tabs);
    QLineEdit *inputs[2][2];
    for (int p = 0; p < 2; ++p) {
        auto *page = new QWidget;
        auto *pageLayout = new QVBoxLayout(page);
        for (QLineEdit *&input : inputs[p])
            pageLayout->addWidget(input = new QLineEdit(page));
        tabs->addTab(page, p == 0 ? u"een"_qs : u"twee"_qs);
    }
    reachTabsByNumber(tabs, Qt::ControlModifier);
    showActive(window);

    inputs[0][1]->setFocus(Qt::TabFocusReason); // typing in the page's second box
    pressAtFocus(Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), inputs[0][1]) << "the key of the page shown moves nothing";
    // A reader says each control the focus lands on: the new page's first box alone, not the tabs
    // or a box of the page that leaves on the way.
    QList<QWidget *> landed;
    // The lambda writes to a local list while qApp outlives the test, so the connection is kept
    // and cut before the list goes out of scope.
    const auto watch = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget *, QWidget *now) {
        if (now)
            landed << now;
    });
    pressAtFocus(Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(tabs->currentIndex(), 1);
    EXPECT_EQ(landed, QList<QWidget *>{inputs[1][0]});
    inputs[1][1]->setFocus(Qt::TabFocusReason);
    landed.clear();
    // Page 0 was left from its second box, so landing on inputs[0][0] shows that the page starts
    // afresh and does not return to the box last used.
    pressAtFocus(Qt::Key_1, Qt::ControlModifier);
    QObject::disconnect(watch);
    EXPECT_EQ(landed, QList<QWidget *>{inputs[0][0]}) << "another page starts on its first box";
}

// Both panels have their own Cancel and Escape in one window, and the focus starts in an edit
// outside them. Which panel answers must depend on which is shown, not on the focus.
TEST(FormKeys, EscapePressesTheCancelOfTheShownPanelOnly)
{
    test::app();
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *edit = new QLineEdit(&window);
    layout->addWidget(edit);
    int cancelled[2] = {0, 0};
    QGroupBox *panels[2];
    for (int i = 0; i < 2; ++i) {
        panels[i] = new QGroupBox(&window);
        auto *cancel = new QPushButton(u"&Kanselleer"_qs, panels[i]);
        (new QVBoxLayout(panels[i]))->addWidget(cancel);
        layout->addWidget(panels[i]);
        // The index is captured by value because the loop variable is gone when the button is
        // pressed. Cancel hides its own panel, so the second Escape finds both hidden.
        QObject::connect(cancel, &QPushButton::clicked, panels[i], [&, i] {
            ++cancelled[i];
            panels[i]->hide();
        });
        escapePresses(panels[i], cancel);
    }
    panels[0]->hide();
    showActive(window);
    edit->setFocus();
    pressAtFocus(Qt::Key_Escape);
    EXPECT_EQ(cancelled[0], 0);
    EXPECT_EQ(cancelled[1], 1);
    EXPECT_FALSE(panels[1]->isVisible());
    pressAtFocus(Qt::Key_Escape);
    EXPECT_EQ(cancelled[1], 1) << "a hidden panel answers no Escape";
}

// Qt's default tab order follows the making of the widgets: right, middleEdit, leftButton, left.
// The order expected is the exact reverse, so an untouched order cannot pass.
TEST(FormKeys, TabOrderFollowsTheLayoutNotTheOrderOfMaking)
{
    test::app();
    QWidget window;
    // Made right to left; laid out as a column of a grid and its buttons, then a second grid.
    Grid *right = smallGrid(&window);
    auto *middleEdit = new QLineEdit(&window);
    auto *leftButton = new QPushButton(u"&Nuut"_qs, &window);
    Grid *left = smallGrid(&window);
    auto *layout = new QHBoxLayout(&window);
    auto *column = new QVBoxLayout;
    column->addWidget(left);
    column->addWidget(leftButton);
    layout->addLayout(column);
    // The box is made last and its layout takes middleEdit over from the window, so the order must
    // also reach into a nested container.
    auto *box = new QGroupBox(&window);
    (new QVBoxLayout(box))->addWidget(middleEdit);
    layout->addWidget(box);
    layout->addWidget(right);
    orderTabsByLayout(&window);
    showActive(window);

    left->setFocus();
    QList<QWidget *> order;
    for (int i = 0; i < 4; ++i) {
        // Each stop is noted before the key is pressed, so the fourth Tab leaves right and has to
        // come back to left.
        order << QApplication::focusWidget();
        pressAtFocus(Qt::Key_Tab);
    }
    EXPECT_EQ(order, (QList<QWidget *>{left, leftButton, middleEdit, right}));
    EXPECT_EQ(QApplication::focusWidget(), left) << "the cycle closes";
}

TEST(FormKeys, AWindowStartsOnItsFirstInputNotOnAButtonBeforeIt)
{
    test::app();
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *language = new QPushButton(u"&Engels"_qs, &window);
    auto *panel = new QScrollArea(&window);
    Grid *grid = smallGrid(&window);
    layout->addWidget(language);
    layout->addWidget(panel);
    layout->addWidget(grid);
    startOnFirstInput(&window);
    showActive(window);
    EXPECT_EQ(QApplication::focusWidget(), grid);

    // The control named is passed over while it is off, and so is a control the form focused
    // before showing that is not shown.
    for (const bool focusedHidden : {false, true}) {
        SCOPED_TRACE(focusedHidden);
        QWidget form;
        auto *l = new QVBoxLayout(&form);
        auto *lang = new QPushButton(u"&Engels"_qs, &form);
        auto *hidden = new QLineEdit(&form);
        auto *named = new QLineEdit(&form);
        Grid *list = smallGrid(&form);
        for (QWidget *w : {static_cast<QWidget *>(lang), static_cast<QWidget *>(hidden), static_cast<QWidget *>(named),
                           static_cast<QWidget *>(list)})
            l->addWidget(w);
        // One flag gives two cases. False: named is disabled and hidden never had the focus, so
        // the start falls to list. True: named is enabled and hidden was focused before it was
        // hidden, so the start is named.
        named->setEnabled(focusedHidden);
        if (focusedHidden)
            hidden->setFocus();
        hidden->hide();
        startOnFirstInput(&form, named);
        showActive(form);
        EXPECT_EQ(QApplication::focusWidget(), focusedHidden ? static_cast<QWidget *>(named) : list);
    }

    // A window of pages of buttons starts on the first button of the page, not on the tabs.
    QWidget pages;
    auto *tabs = new QTabWidget(&pages);
    (new QVBoxLayout(&pages))->addWidget(tabs);
    auto *page = new QWidget;
    auto *print = new QPushButton(u"&Druk"_qs, page);
    (new QVBoxLayout(page))->addWidget(print);
    tabs->addTab(page, u"een"_qs);
    startOnFirstInput(&pages);
    showActive(pages);
    EXPECT_EQ(QApplication::focusWidget(), print);
}

/// The accessibility events of a status line, as a screen reader is told of them.
std::vector<std::pair<QAccessible::Event, QString>> heard;
// The name is read while the event is being sent, so an event that came before the text changed
// would record the old text. The list is global, so a test has to clear it before listening.
void listen(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    heard.emplace_back(event->type(), iface ? iface->text(QAccessible::Name) : QString());
}

TEST(FormKeys, AStatusLineIsAStatusBarAndItsNewTextIsAnnounced)
{
    test::app();
    QWidget window;
    auto *status = new QLabel(&window);
    // This comes before the interface is asked for, since Qt keeps the interface it has once
    // created for an object.
    makeStatusLine(status);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(status);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::StatusBar);

    heard.clear();
    // The former listener is put back after the two calls, or later tests would go on adding to
    // the list.
    const StatusListener before = listenToStatusLines(listen);
    showStatus(status, u"Span gestoor"_qs);
    showStatus(status, u"Span gestoor"_qs); // the same text again is no news
    listenToStatusLines(before);
    EXPECT_EQ(iface->text(QAccessible::Name), u"Span gestoor"_qs);
    // One change of text gives two events, the name first and then the value. Announcing the
    // repeated text as well would give four.
    const std::vector<std::pair<QAccessible::Event, QString>> expected{{QAccessible::NameChanged, u"Span gestoor"_qs},
                                                                       {QAccessible::ValueChanged, u"Span gestoor"_qs}};
    EXPECT_EQ(heard, expected);
}

} // namespace

// Each tab takes a letter no control of any page uses (a label's letter only where it names an input),
// the tabs with the fewest free letters first; a second call for pages added later keys those too.
TEST(TabKeys, EachTabGetsAFreeLetterTheScarcestFirstAndEveryPageANumber)
{
    test::app();
    QTabWidget tabs;
    const QStringList captions{u"Sa"_qs, u"Atlete"_qs, u"Nuus"_qs, u"Ok"_qs, u"Oo"_qs};
    for (const QString &c : captions)
        tabs.addTab(new QWidget, c);
    new QPushButton(u"&Stoor"_qs, tabs.widget(0));
    auto *name = new QLabel(u"&Naam"_qs, tabs.widget(1));
    name->setBuddy(new QLineEdit(tabs.widget(1)));
    new QLabel(u"&Tyd"_qs, tabs.widget(2)); // names nothing: its letter stays free

    // The result lists the letters in the order they were given. S and N are taken, so Sa, Nuus
    // and Oo have one free letter each and get A, U and O first. Ok is then left with K, and
    // Atlete, which had the most choice, takes T because A has gone.
    EXPECT_EQ(giveTabLetters(&tabs, {}), u"auokt"_qs);
    QStringList given;
    for (int i = 0; i < tabs.count(); ++i)
        given << tabs.tabText(i);
    EXPECT_EQ(given, (QStringList{u"S&a"_qs, u"A&tlete"_qs, u"N&uus"_qs, u"O&k"_qs, u"&Oo"_qs}));

    // The first call meets five pages and the second six. Keying the first five again would leave
    // eleven shortcuts where six are expected below.
    reachTabsByNumber(&tabs, Qt::AltModifier);
    tabs.addTab(new QWidget, u"Uitslae"_qs);
    reachTabsByNumber(&tabs, Qt::AltModifier);
    showTabKeys(&tabs);
    EXPECT_EQ(tabs.findChildren<QShortcut *>(Qt::FindDirectChildrenOnly).size(), 6);
    EXPECT_EQ(tabs.tabToolTip(1),
              u"Atlete ("_qs + tabKey(Qt::AltModifier, 1).toString(QKeySequence::NativeText) + u')');
    EXPECT_EQ(tabKey(Qt::AltModifier, 5), QKeySequence(Qt::ALT | Qt::Key_6));
    EXPECT_TRUE(tabs.tabToolTip(5).startsWith(u"Uitslae ("_qs));
    EXPECT_TRUE(tabKey(Qt::AltModifier, 12).isEmpty()) << "twelve keys, 1 to =";

    QTabWidget inner; // within a page: the letters of the form around it are taken
    inner.addTab(new QWidget, u"Spanne"_qs);
    inner.addTab(new QWidget, u"Atlete"_qs);
    // Without S and A, Spanne has P, N and E left and Atlete has T, L and E. With three each they
    // are served in tab order, each taking its first free letter.
    EXPECT_EQ(giveTabLetters(&inner, u"sa"_qs), u"pt"_qs);
    EXPECT_EQ(inner.tabText(0), u"S&panne"_qs);
    EXPECT_EQ(inner.tabText(1), u"A&tlete"_qs);
}

// What the last step did is shown, and kept in its tooltip, in the form's language, also after a switch.
TEST(StatusLineText, TheTextAndItsTooltipFollowTheFormsLanguage)
{
    test::app();
    QWidget form;
    StatusLine status(&form);
    // Both languages are handed over at once, because retranslate gets only a language and no new
    // text.
    status.show({u"Gestoor: 3 atlete"_qs, u"Saved: 3 athletes"_qs}, Language::Afrikaans);
    EXPECT_EQ(status.label()->text(), u"Gestoor: 3 atlete"_qs);
    EXPECT_EQ(status.label()->toolTip(), u"Gestoor: 3 atlete"_qs);
    EXPECT_TRUE(status.label()->wordWrap());
    status.retranslate(Language::English);
    EXPECT_EQ(status.label()->text(), u"Saved: 3 athletes"_qs);
    EXPECT_EQ(status.label()->toolTip(), u"Saved: 3 athletes"_qs);
    status.show({u"Geskrap: Botha"_qs, u"Deleted: Botha"_qs}, Language::English);
    EXPECT_EQ(status.label()->toolTip(), u"Deleted: Botha"_qs);
}
