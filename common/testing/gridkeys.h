#pragma once

#include "common/ui/grid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace dovrin::test {

/// Space on a cell of a grid's data row, as a user ticks it from the keyboard: the grid takes the focus
/// and the row becomes current first.
inline void pressSpaceOn(ui::Grid *grid, int row, int col = 0)
{
    grid->setFocus();
    grid->setCurrentDataRow(row, col);
    QTest::keyClick(grid, Qt::Key_Space);
}

/// Keys typed where the keyboard's focus is now, so that the editor a first key opens takes the rest.
inline void typeAtFocus(QWidget *fallback, const QString &text)
{
    for (const QChar c : text) {
        QWidget *at = QApplication::focusWidget();
        QTest::keyClicks(at ? at : fallback, QString(c));
    }
}

/// The cell editor a grid shows now, or null.
inline QLineEdit *shownCellEditor(const QAbstractItemView *grid)
{
    for (QLineEdit *e : grid->viewport()->findChildren<QLineEdit *>())
        if (e->isVisible())
            return e;
    return nullptr;
}

/// Types into a cell of a grid's data row as a user does: the cell becomes current, F2 opens its
/// editor (or, where F2 does not, the first key typed does), the text replaces what was there and
/// Enter commits it. False when no editor opened.
inline bool typeIntoCell(ui::Grid *grid, int row, int col, const QString &text)
{
    grid->setFocus();
    grid->setCurrentDataRow(row, col);
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit *editor = shownCellEditor(grid);
    if (editor) {
        editor->selectAll();
        QTest::keyClicks(editor, text);
    } else {
        if (text.isEmpty())
            return false;
        QTest::keyClicks(grid, text.left(1));
        editor = shownCellEditor(grid);
        if (!editor)
            return false;
        QTest::keyClicks(editor, text.mid(1));
    }
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

/// A double click on a cell of a grid's data row as a mouse gives it: press, release, the double
/// click and its release, so that the view hears the first click as a click.
inline void doubleClickCell(ui::Grid *grid, int row, int col)
{
    grid->scrollTo(grid->model()->index(row - 1, col));
    const QPoint at = grid->visualRect(grid->model()->index(row - 1, col)).center();
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

} // namespace dovrin::test
