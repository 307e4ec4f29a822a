#pragma once

// What the meeting-day suites share of driving the forms: finding a grid's row, letting the forms
// settle, and opening an item on the meeting program's capture page.

#include "meeting/ui/controls.h"
#include "meeting/ui/meetingform.h"
#include "testing/namedchild.h"
#include "ui/grid.h"

#include <QCoreApplication>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace dovrin::test {

/// The first data row of a grid whose cell in `col` reads `text` (blanks around it aside), or -1.
inline int rowWith(const ui::Grid *grid, int col, const QString &text)
{
    for (int r = 1; r < grid->rows(); ++r)
        if (grid->textMatrix(r, col).trimmed() == text)
            return r;
    return -1;
}

/// Lets posted events (a load after a row change, a deferred delete) run.
inline void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

/// Opens the programme item `number` from the meeting program's item list and shows the capture page;
/// its entry grid, or null when the item is not listed.
inline ui::Grid *openForCapture(meeting::MeetingForm *form, int number)
{
    auto *items = child<ui::Grid>(form, u"flxILys"_qs);
    const int row = rowWith(items, 1, QString::number(number));
    EXPECT_GT(row, 0) << "item " << number << " is not in the item list";
    if (row < 0)
        return nullptr;
    child<QTabWidget>(form, u"TabHoof"_qs)->setCurrentIndex(0);
    items->setFocus();
    items->setCurrentDataRow(row, 1);
    settle();
    child<QTabWidget>(form, u"TabHoof"_qs)->setCurrentIndex(1);
    settle();
    return child<ui::Grid>(form, u"flxInvoer"_qs);
}

} // namespace dovrin::test
