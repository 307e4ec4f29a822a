#pragma once

#include "common/sheets/writer.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

namespace dovrin::test {

/// Writes a team workbook: the team in C5/C6 of sheet 1 (no C5 when `naam` is empty), and rows of
/// number, age, name, surname from row 3 of sheet 2 (males) and 3 (females). Cells that read as
/// numbers are written as numbers, empty ones not at all; `sheets` below 3 leaves sheets out.
inline QString writeTeamWorkbook(const QString &path, const QString &naam, const QString &afkort,
                                 const QList<QStringList> &males, const QList<QStringList> &females, int sheets = 3)
{
    dovrin::sheets::Writer w(path);
    w.addSheet(u"Span"_qs);
    if (!naam.isEmpty())
        w.setText(5, 3, naam);
    w.setText(6, 3, afkort);
    for (int s = 2; s <= sheets; ++s) {
        w.addSheet();
        w.setText(1, 1, u"Nommer"_qs); // headings above row 3 are never read
        const QList<QStringList> &list = s == 2 ? males : females;
        for (int i = 0; i < list.size(); ++i)
            for (int c = 0; c < list[i].size(); ++c) {
                bool number = false;
                const double v = list[i][c].toDouble(&number);
                if (number)
                    w.setNumber(3 + i, c + 1, v);
                else if (!list[i][c].isEmpty())
                    w.setText(3 + i, c + 1, list[i][c]);
            }
    }
    EXPECT_TRUE(w.save()) << w.error().toStdString();
    return path;
}

} // namespace dovrin::test
