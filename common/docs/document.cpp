#include "common/docs/document.h"

#include <algorithm>
#include <cmath>

namespace dovrin::docs {

QSizeF paperSize(Orientation orientation)
{
    const QSizeF a4(11906, 16838);
    return orientation == Orientation::Portrait ? a4 : a4.transposed();
}

QString Document::pageText(int page) const
{
    if (page < 0 || page >= pageCount())
        return {};
    // Gather the printed lines (a line of text, a table row) as they were written ...
    struct Line {
        double top = 0;
        double left = 0;
        QStringList cells;
        int lastCell = -2;
    };
    std::vector<Line> lines;
    int current = -1;
    for (const PageItem &item : pages[page].items) {
        const auto *t = std::get_if<TextItem>(&item);
        if (!t)
            continue;
        const double top = t->origin.y() - lineMetrics(t->font).ascent;
        if (t->line != current || lines.empty()) {
            lines.push_back({top, t->origin.x(), {}, -2});
            current = t->line;
        }
        Line &l = lines.back();
        l.top = std::min(l.top, top);
        l.left = std::min(l.left, t->origin.x());
        if (t->cell != l.lastCell || l.cells.isEmpty()) {
            l.cells.append(t->text);
            l.lastCell = t->cell;
        } else {
            // A cell's next line, or running text's next run on the same line.
            QString &last = l.cells.last();
            if (t->cell >= 0 && !last.isEmpty() && !t->text.isEmpty())
                last += u' ';
            last += t->text;
        }
    }
    // ... then read them top to bottom; texts put side by side on one line read left to right.
    std::stable_sort(lines.begin(), lines.end(), [](const Line &a, const Line &b) { return a.top < b.top; });
    QStringList out;
    for (size_t i = 0; i < lines.size();) {
        size_t j = i + 1;
        while (j < lines.size() && std::abs(lines[j].top - lines[i].top) <= SameLine)
            ++j;
        std::stable_sort(lines.begin() + i, lines.begin() + j,
                         [](const Line &a, const Line &b) { return a.left < b.left; });
        QStringList parts;
        for (size_t k = i; k < j; ++k)
            parts.append(lines[k].cells.join(u" | "));
        out.append(parts.join(u" | "));
        i = j;
    }
    return out.join(u'\n');
}

QString Document::dump() const
{
    QString out;
    for (int p = 0; p < pageCount(); ++p) {
        out += QStringLiteral("--- page %1 ---\n").arg(p + 1);
        const QString text = pageText(p);
        if (!text.isEmpty())
            out += text + u'\n';
    }
    return out;
}

} // namespace dovrin::docs
