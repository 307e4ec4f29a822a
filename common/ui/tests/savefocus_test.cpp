#include "common/ui/messages.h"
#include "common/ui/savefocus.h"

#include "common/testing/messageanswers.h"
#include "common/testing/widgetapp.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace dovrin;
using namespace dovrin::ui;

namespace {

/// A name typed, another box, and a save button that gives the focus back.
struct SaveForm {
    QWidget window;
    QLineEdit *name = new QLineEdit(&window);
    QLineEdit *other = new QLineEdit(&window);
    QPushButton *save = new QPushButton(u"&Stoor"_qs, &window);
    std::function<void()> onSave;
    int saves = 0;

    SaveForm()
    {
        auto *l = new QVBoxLayout(&window);
        l->addWidget(name);
        l->addWidget(other);
        l->addWidget(save);
        QObject::connect(save, &QPushButton::clicked, save, [this] {
            ++saves;
            if (onSave)
                onSave();
        });
        returnFocusAfter(save);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        name->setFocus(Qt::OtherFocusReason);
    }
    void byMnemonic()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QTest::qWait(300); // a mnemonic clicks after its animation
    }
};

} // namespace

TEST(SaveFocus, TheFocusGoesBackToTheWorkAfterASaveByItsKeyOrAClick)
{
    test::app();
    {
        SaveForm f;
        f.byMnemonic();
        EXPECT_EQ(f.saves, 1);
        EXPECT_EQ(QApplication::focusWidget(), f.name) << "by its key";
        QTest::mouseClick(f.save, Qt::LeftButton);
        EXPECT_EQ(f.saves, 2);
        EXPECT_EQ(QApplication::focusWidget(), f.name) << "by a click";
    }
    {
        // A message the save shows hands the focus to the button as it closes: it still comes back.
        SaveForm f;
        f.onSave = [&f] { inform(&f.window, Language::Afrikaans, u"Gestoor."_qs); };
        test::MessageAnswers answers;
        QTest::mouseClick(f.save, Qt::LeftButton);
        EXPECT_EQ(answers.texts, QStringList{u"Gestoor."_qs});
        EXPECT_EQ(f.window.focusWidget(), f.name);
    }
    {
        // Tabbed onto the button, the official is on it: Space saves and the focus stays.
        SaveForm f;
        QTest::keyClick(f.name, Qt::Key_Tab);
        QTest::keyClick(f.other, Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), f.save);
        QTest::keyClick(f.save, Qt::Key_Space);
        EXPECT_EQ(f.saves, 1);
        EXPECT_EQ(QApplication::focusWidget(), f.save);
    }
}

TEST(SaveFocus, ASaveThatMovesTheFocusOrClosesTheWorkKeepsItWhereItLands)
{
    test::app();
    {
        SaveForm f;
        f.onSave = [&f] { f.other->setFocus(Qt::OtherFocusReason); };
        QTest::mouseClick(f.save, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), f.other) << "the save chose where the work goes on";
    }
    {
        SaveForm f;
        f.onSave = [&f] { f.name->setEnabled(false); };
        QTest::mouseClick(f.save, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), f.save) << "a closed box takes no focus";
        // Opened again, the box is not where a later press of the button sends the focus.
        f.name->setEnabled(true);
        f.onSave = nullptr;
        QTest::keyClick(f.save, Qt::Key_Space);
        EXPECT_EQ(f.saves, 2);
        EXPECT_EQ(QApplication::focusWidget(), f.save);
    }
}

// Saving from a cell being typed in closes its editor: the focus goes back to the grid, not to nowhere.
TEST(SaveFocus, ASaveClickedWhileACellIsTypedInGivesTheFocusBackToItsGrid)
{
    test::app();
    SaveForm f;
    auto *grid = new QTableWidget(2, 2, &f.window);
    f.window.layout()->addWidget(grid);
    grid->show();
    grid->setFocus(Qt::OtherFocusReason);
    grid->setCurrentCell(1, 1);
    grid->edit(grid->model()->index(1, 1));
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid);
    ASSERT_EQ(editor->parentWidget()->parentWidget(), grid);
    QTest::keyClicks(editor, u"12.5"_qs);
    QTest::mouseClick(f.save, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.saves, 1);
    EXPECT_EQ(grid->item(1, 1)->text(), u"12.5"_qs);
    EXPECT_EQ(QApplication::focusWidget(), grid);
}
