/*
 * Checks holdKeys with real key events on a shown, active window: opening a panel moves the focus
 * into it and disables what it covers, and closing it undoes both. The first two tests share the
 * page built by PanelPage, and press sends a key to whatever holds the focus, so a focus in the
 * wrong place shows as a wrong count or widget. The last test builds its own tabs, where a panel
 * can vanish with its page without being closed.
 */
#include "common/ui/grid.h"
#include "common/ui/panelkeys.h"

#include "common/testing/widgetapp.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QStringList>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace dovrin;
using namespace dovrin::ui;

namespace {

// Looks up the focus widget anew at each call, so the key goes where a user's would; some widget
// must hold the focus. Posted events are handled before it returns, so checks can follow at once.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QApplication::processEvents();
}

/// A page with a grid of marks, a panel that opens over it, the button that opens it, and a
/// language button after the panel in Tab order, where Qt puts a focus the panel drops.
struct PanelPage {
    // Declared first because the widgets below take it as parent while they are initialised; as
    // their parent it also deletes them.
    QWidget window;
    Grid *grid = new Grid(&window);
    QPushButton *opener = new QPushButton(u"&Ouderdom"_qs, &window);
    QGroupBox *panel = new QGroupBox(&window);
    QLineEdit *box = new QLineEdit(panel);
    QPushButton *go = new QPushButton(u"&Gaan"_qs, panel);
    QPushButton *cancel = new QPushButton(u"&Kanselleer"_qs, panel);
    QPushButton *language = new QPushButton(u"E&ngels"_qs, &window);
    int marks = 0;

    PanelPage()
    {
        grid->setCols(1);
        grid->addRow({u"a"_qs});
        grid->addRow({u"b"_qs});
        auto *l = new QGridLayout(&window);
        l->addWidget(grid, 0, 0);
        // Same cell as the grid, so the open panel lies right over it.
        l->addWidget(panel, 0, 0);
        l->addWidget(opener, 1, 0);
        l->addWidget(language, 2, 0);
        auto *pl = new QVBoxLayout(panel);
        for (QWidget *w : {static_cast<QWidget *>(box), static_cast<QWidget *>(go), static_cast<QWidget *>(cancel)})
            pl->addWidget(w);
        panel->setAutoFillBackground(true);
        panel->hide();
        // Fires only while the grid itself has the focus and is enabled, so marks tells whether
        // Space reached the grid.
        auto *space = new QShortcut(QKeySequence(Qt::Key_Space), grid, nullptr, nullptr, Qt::WidgetShortcut);
        QObject::connect(space, &QShortcut::activated, grid, [this] { ++marks; });
        QObject::connect(opener, &QPushButton::clicked, panel, [this] {
            panel->show();
            panel->raise();
        });
        QObject::connect(cancel, &QPushButton::clicked, panel, &QWidget::hide);
        QObject::connect(go, &QPushButton::clicked, panel, &QWidget::hide);
        window.show();
        window.activateWindow();
        // An ASSERT macro returns from its function and cannot stand in a constructor. Without an
        // active window there is no focus widget to send keys to.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
};

TEST(PanelKeys, APanelTakesTheFocusKeepsKeysFromWhatItCoversAndGivesTheFocusBack)
{
    test::app();
    // Each way a panel closes gives the focus back to where it was when it opened.
    const std::function<void(PanelPage &)> closings[] = {
        [](PanelPage &) { press(Qt::Key_Escape); },
        [](PanelPage &p) {
            // Space clicks a focused button, so this way closes by the button and not by Escape.
            p.cancel->setFocus();
            press(Qt::Key_Space);
        },
        [](PanelPage &p) { QTest::keyClick(p.go, Qt::Key_G, Qt::AltModifier), QTest::qWait(300); },
    };
    for (size_t i = 0; i < std::size(closings); ++i) {
        PanelPage p;
        // Neither first nor back is given, so the checks below expect the defaults: the panel's
        // first control, then the widget that had the focus before.
        holdKeys(p.panel, {.cancel = p.cancel, .covered = {p.grid}});
        p.grid->setFocus();
        // Row 2 and not the first, so that a current row reset while the grid is disabled would
        // show.
        p.grid->setCurrentDataRow(2, 0);
        // The mnemonic leaves the focus on the grid, which is therefore the place to return to.
        QTest::keyClick(p.grid, Qt::Key_O, Qt::AltModifier);
        QTest::qWait(300); // a mnemonic clicks after its animation
        ASSERT_TRUE(p.panel->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), p.box) << "the panel takes the focus on its first control";
        EXPECT_FALSE(p.grid->isEnabled()) << "a covered grid takes no keys";
        press(Qt::Key_Space);
        EXPECT_EQ(p.marks, 0);
        // A reader says every control the focus lands on, however briefly: never the language button.
        QStringList passed;
        // Connected once the panel is open, so it records the closing alone. The grid, controls
        // inside the panel and a focus on nothing are let pass.
        const auto watch = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget *, QWidget *now) {
            if (now && now != p.grid && !p.panel->isAncestorOf(now))
                passed << now->metaObject()->className() + (u' ' + now->objectName());
        });
        closings[i](p);
        // The lambda refers to passed and p, which end with this turn of the loop while qApp lives
        // on.
        QObject::disconnect(watch);
        EXPECT_TRUE(passed.isEmpty()) << i << ": the focus passed " << passed.join(u", "_qs).toStdString();
        EXPECT_FALSE(p.panel->isVisible()) << i;
        EXPECT_EQ(QApplication::focusWidget(), p.grid)
            << i << ": the focus goes back where it was, not on "
            << qPrintable(QApplication::focusWidget()->objectName()
                          + QApplication::focusWidget()->metaObject()->className());
        EXPECT_TRUE(p.grid->isEnabled()) << i;
        EXPECT_EQ(p.grid->currentDataRow(), 2) << i;
        press(Qt::Key_Space);
        EXPECT_EQ(p.marks, 1) << i << ": the grid takes its keys again";
    }
}

TEST(PanelKeys, TheFocusGoesBackToTheWorkWhereOneIsGivenAndAPanelOnAnotherTabKeepsIt)
{
    test::app();
    PanelPage p;
    holdKeys(p.panel, {.cancel = p.cancel, .first = p.go, .covered = {p.grid}, .back = [&] {
                           return static_cast<QWidget *>(p.grid);
                       }});
    // The focus starts on the opener, so landing on the grid afterwards shows that back was asked.
    p.opener->setFocus();
    press(Qt::Key_Space);
    EXPECT_EQ(QApplication::focusWidget(), p.go) << "the control named first";
    press(Qt::Key_Space);
    EXPECT_FALSE(p.panel->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), p.grid) << "back to the work, not to the opener";

    // A panel whose focus is elsewhere when it closes leaves the focus where it is.
    p.opener->click();
    EXPECT_FALSE(p.grid->isEnabled());
    p.language->setFocus();
    // A click made by code moves no focus, so the panel closes with the focus still on the
    // language button.
    p.cancel->click();
    EXPECT_EQ(QApplication::focusWidget(), p.language);
    EXPECT_TRUE(p.grid->isEnabled()) << "what the panel covered takes keys again";
}

TEST(PanelKeys, APanelHiddenWithItsPageIsNotClosed)
{
    test::app();
    QTabWidget tabs;
    auto *page = new QWidget;
    auto *other = new QLineEdit;
    tabs.addTab(page, u"1"_qs);
    tabs.addTab(other, u"2"_qs);
    auto *l = new QVBoxLayout(page);
    auto *edit = new QLineEdit(page);
    auto *panel = new QGroupBox(page);
    auto *cancel = new QPushButton(u"&Kanselleer"_qs, panel);
    (new QVBoxLayout(panel))->addWidget(cancel);
    l->addWidget(edit);
    l->addWidget(panel);
    panel->hide();
    QObject::connect(cancel, &QPushButton::clicked, panel, &QWidget::hide);
    holdKeys(panel, {.cancel = cancel});
    tabs.show();
    tabs.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tabs));
    edit->setFocus();
    panel->show();
    EXPECT_EQ(QApplication::focusWidget(), cancel);
    // Its page leaves with the focus inside, and work on the other page closes it.
    tabs.setCurrentIndex(1);
    other->setFocus();
    // The page is hidden already, so this only marks the panel itself as hidden. Processing events
    // then lets a late focus move happen before the check.
    panel->hide();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), other) << "a page switch is no close";
    tabs.setCurrentIndex(0);
    panel->show();
    // Leaving and returning hides and shows the panel without closing it; Escape must afterwards
    // still close it and lead back to edit.
    tabs.setCurrentIndex(1);
    tabs.setCurrentIndex(0);
    // Set by hand, so Escape starts inside the panel wherever the tab switch left the focus.
    cancel->setFocus();
    press(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), edit) << QApplication::focusWidget()->metaObject()->className();
}

} // namespace
