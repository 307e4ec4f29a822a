#pragma once

#include "common/meet/stickersheet.h"

#include <QStringList>

#include <vector>

namespace dovrin::test {

/// A layout of 1 cm left, 6 cm stickers, 0.5 cm gaps and 9 points with the values a test varies.
inline meet::LabelLayout stickerLayout(double n, double hoog, double onder, double bladsy, double bo = 0)
{
    meet::LabelLayout l;
    l.v = {n, 1, 6, 0.5, bo, hoog, onder, bladsy, 9};
    return l;
}

/// `count` stickers of `lines` lines: "A1L1", "A1L2", ...
inline std::vector<QStringList> numberedStickers(int count, int lines = 2)
{
    std::vector<QStringList> out;
    for (int i = 1; i <= count; ++i) {
        QStringList s;
        for (int l = 1; l <= lines; ++l)
            s << u"A%1L%2"_qs.arg(i).arg(l);
        out.push_back(s);
    }
    return out;
}

/// The sticker texts of a page's rows, blank gaps left out: "A1L1 A2L1" per row.
inline QStringList stickerTexts(const meet::StickerPage &page)
{
    QStringList out;
    for (const QStringList &row : page) {
        QStringList cells;
        for (int c = 2; c < row.size(); c += 2)
            cells << row[c];
        out << cells.join(u' ').trimmed();
    }
    return out;
}

} // namespace dovrin::test
