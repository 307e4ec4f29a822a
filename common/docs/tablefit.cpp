/*
 * Chooses column widths and font sizes that bring a table into a given room, and reports what does
 * not fit in a document's tables. A quick check first leaves a fitting table alone. Otherwise
 * columns are widened to their needs and any excess is taken back, with smaller fonts if that
 * fails. Each try starts from the caller's widths and fonts, so rounding does not pile up. Small
 * tolerances in the comparisons absorb fractions of a twip.
 */
#include "common/docs/tablefit.h"

#include "common/docs/printcontrol.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dovrin::docs {

namespace {

// A word processor measures a little differently from us; this keeps a number on its line there.
constexpr double Slack = 40;
constexpr double SmallestFont = 6;

FontSpec cellFont(const Table &t, int r, int c, const FontSpec &base)
{
    FontSpec f = base;
    const Table::Cell &cell = t.cell(r, c);
    if (cell.bold)
        f.bold = *cell.bold;
    if (cell.fontSize)
        f.size = *cell.fontSize;
    return f;
}

double longestWord(const FontSpec &font, const QString &text)
{
    double widest = 0;
    QString t = text;
    t.replace(u'\t', u' ');
    t.replace(u'\n', u' ');
    for (const QString &word : t.split(u' ', Qt::SkipEmptyParts))
        widest = std::max(widest, textWidth(font, word));
    return widest;
}

/// What each column needs at least, and which columns hold text that may wrap.
struct Needs {
    // Twips, with the cell padding included, and Slack as well once a cell of the column was
    // measured.
    std::vector<double> least;
    // Set by non-numeric cells below the header rows; a title alone does not make its column one
    // that wraps.
    std::vector<bool> text;
};

/// With `quick`, a text that fits its given width whole counts as fitting, and its words are not
/// measured: enough to tell whether a table needs fitting at all. A word wider than a third of the
/// room (a name typed without a blank) claims nothing: it is broken inside its column, which gives
/// room as any text column does, instead of pushing every other column off the page.
Needs measureNeeds(const Table &t, const FontSpec &base, const std::vector<double> &given, double room, bool quick)
{
    const double overlong = room / 3;
    const int cols = t.columnCount();
    Needs n{std::vector<double>(size_t(cols), 2 * PrintControl::CellPadX), std::vector<bool>(size_t(cols), false)};
    const auto cover = t.coverMap();
    for (int r = 0; r < t.rowCount(); ++r)
        for (int c = 0; c < cols; ++c) {
            const Table::Cell &cell = t.cell(r, c);
            // A cell over several columns makes no demand on any single one of them.
            if (cover[size_t(r)][size_t(c)] || cell.colSpan != 1 || cell.text.trimmed().isEmpty())
                continue;
            const bool numeric = isNumericText(cell.text);
            if (!numeric && r >= t.headerRows())
                n.text[size_t(c)] = true;
            const FontSpec f = cellFont(t, r, c, base);
            double need = textWidth(f, numeric ? cell.text : cell.text.trimmed());
            if (!numeric && (!quick || need + 2 * PrintControl::CellPadX + Slack > given[size_t(c)])) {
                need = longestWord(f, cell.text);
                // In a room of 9000 twips the limit is 3000. Numbers are not held to it, as they
                // must stay whole.
                if (need > overlong)
                    need = 0;
            } else if (!numeric)
                need = 0;
            n.least[size_t(c)] = std::max(n.least[size_t(c)], need + 2 * PrintControl::CellPadX + Slack);
        }
    return n;
}

double total(const std::vector<double> &w) { return std::accumulate(w.begin(), w.end(), 0.0); }

/// Takes `excess` twips from the widest of the chosen columns, never below their least widths.
double narrowWidest(std::vector<double> &w, const std::vector<double> &least, const std::vector<bool> &chosen,
                    double excess)
{
    // Widths 3000, 2000 and 1000, least 500 each, excess 1500: the first gives 1000 to meet the
    // second, then both give 250, leaving 1750, 1750 and 1000.
    while (excess > 0.5) {
        // The widest columns that can give, and how far they can go together before the next.
        double top = -1, next = 0;
        for (size_t c = 0; c < w.size(); ++c)
            if (chosen[c] && w[c] > least[c] + 0.5)
                top = std::max(top, w[c]);
        // No chosen column can give more; the caller gets the remaining excess.
        if (top < 0)
            break;
        int count = 0;
        double floor = 0;
        for (size_t c = 0; c < w.size(); ++c) {
            if (!chosen[c] || w[c] <= least[c] + 0.5)
                continue;
            if (w[c] >= top - 0.5) {
                ++count;
                floor = std::max(floor, least[c]);
            } else {
                next = std::max(next, w[c]);
            }
        }
        // Goes down to the next narrower column, to the highest least width among the widest, or
        // by an even share of the excess, whichever is nearest. The first two lie more than half a
        // twip below the top, so the loop cannot stall.
        const double step = std::min({top - std::max(floor, next), excess / count});
        for (size_t c = 0; c < w.size(); ++c)
            if (chosen[c] && w[c] > least[c] + 0.5 && w[c] >= top - 0.5)
                w[c] = std::max(least[c], w[c] - step);
        excess -= step * count;
    }
    return excess;
}

Table scaledFonts(const Table &t, const FontSpec &base, double size, FontSpec &scaledBase)
{
    // Cells with their own size shrink by the same factor: from base 10 to 9, a 12-point cell
    // comes to 10.8 and is rounded to 11.
    const double factor = size / base.size;
    const auto half = [](double points) { return std::max(1.0, std::round(points * 2) / 2); };
    scaledBase = base;
    scaledBase.size = half(base.size * factor);
    Table out = t;
    for (int r = 0; r < t.rowCount(); ++r)
        for (int c = 0; c < t.columnCount(); ++c)
            if (const auto own = t.cell(r, c).fontSize)
                out.setFontSize({r, c, r, c}, half(*own * factor));
    return out;
}

} // namespace

bool isNumericText(const QString &text)
{
    // A separator needs digits on both sides, so "1." counts as text, as does "12 kg".
    static const QRegularExpression number(u"^\\s*[-+]?\\d+(?:[.,:]\\d+)*\\s*$"_qs);
    return number.match(text).hasMatch();
}

double tableRoom(double pageWidth, double leftMargin, double rightMargin)
{
    // A page of 12000 with margins of 600 left and 100 right leaves 12000 - 284 - 600 = 11116. A
    // negative left margin counts as 0.
    return pageWidth - std::max(rightMargin, PrintableEdge) - std::max(leftMargin, 0.0);
}

FittedTable fitTable(const Table &table, const FontSpec &base, double room)
{
    const int cols = table.columnCount();
    if (cols == 0 || table.rowCount() == 0)
        return {table, base};
    std::vector<double> given(static_cast<size_t>(cols));
    for (int c = 0; c < cols; ++c)
        given[size_t(c)] = table.columns()[c].width;

    {
        const Needs quick = measureNeeds(table, base, given, room, true);
        bool fits = total(given) <= room + 0.5;
        // The total alone is not enough: a number wider than its column also calls for fitting.
        for (int c = 0; c < cols && fits; ++c)
            fits = quick.least[size_t(c)] <= given[size_t(c)] + 0.5;
        if (fits)
            return {table, base};
    }
    // Given widths 1000 and 3000, with a number needing 1400, become 1400 and 3000, and a room of
    // 5000 takes them without narrowing. On failure `w` keeps the widths reached, which the last
    // step scales.
    const auto attempt = [&](const Table &t, const FontSpec &font, bool narrowAll, std::vector<double> &w) {
        const Needs needs = measureNeeds(t, font, given, room, false);
        w = given;
        for (size_t c = 0; c < w.size(); ++c)
            w[c] = std::max(w[c], needs.least[c]);
        double excess = total(w) - room;
        if (excess > 0.5)
            excess = narrowWidest(w, needs.least, needs.text, excess);
        if (excess > 0.5 && narrowAll)
            excess = narrowWidest(w, needs.least, std::vector<bool>(w.size(), true), excess);
        return excess <= 0.5;
    };
    const auto result = [&](const Table &t, const FontSpec &font, const std::vector<double> &w) {
        FittedTable fitted{t, font};
        for (int c = 0; c < cols; ++c)
            fitted.table.setColumnWidth(c, w[size_t(c)]);
        return fitted;
    };

    std::vector<double> w;
    if (attempt(table, base, false, w))
        return result(table, base, w);
    // A base of 10 is tried at 9.5, 9 and so on down to 6; a base of 6 or less skips the loop.
    for (double size = base.size - 0.5; size >= SmallestFont - 0.01; size -= 0.5) {
        FontSpec smaller;
        const Table t = scaledFonts(table, base, size, smaller);
        if (attempt(t, smaller, false, w))
            return result(t, smaller, w);
    }
    FontSpec smallest;
    // The smaller of the two, so a base of 5 points is not raised to 6.
    const Table t = scaledFonts(table, base, std::min(base.size, SmallestFont), smallest);
    if (!attempt(t, smallest, true, w)) {
        // Even the numbers cannot all stand whole: every column gives in proportion.
        const double factor = room / total(w);
        // Needs of 12000 in a room of 9000 scale each column by 0.75.
        for (double &width : w)
            width *= factor;
    }
    return result(t, smallest, w);
}

QStringList tableFitProblems(const Document &document)
{
    QStringList problems;
    const double limit = document.pageSize.width() - PrintableEdge;
    int index = 0;
    for (const FlowBlock &block : document.flow) {
        const auto *ft = std::get_if<FlowTable>(&block);
        if (!ft)
            continue;
        // Counts tables only, from 1, while the rows and columns in the messages count from 0.
        ++index;
        const Table &t = ft->table;
        const QString name =
            u"table %1"_qs.arg(index) + (t.rowCount() > 0 ? u" (\""_qs + t.text(0, 0) + u"\")"_qs : QString());
        double right = document.margins.left + ft->indent;
        for (const Column &c : t.columns())
            right += c.width;
        // Compared with the printable edge, so a table reaching into the right margin is not
        // reported by itself.
        if (right > limit + 1)
            problems << u"%1 ends at %2 cm, beyond %3 cm"_qs.arg(name)
                            .arg(right / TwipsPerCm, 0, 'f', 2)
                            .arg(limit / TwipsPerCm, 0, 'f', 2);
        const auto cover = t.coverMap();
        for (int r = 0; r < t.rowCount(); ++r)
            for (int c = 0; c < t.columnCount(); ++c) {
                const Table::Cell &cell = t.cell(r, c);
                if (cover[size_t(r)][size_t(c)] || !isNumericText(cell.text))
                    continue;
                double width = 0;
                // A spanning number has the widths of all its columns; the limit guards against a
                // span reaching past the last one.
                for (int k = c; k < std::min(t.columnCount(), c + cell.colSpan); ++k)
                    width += t.columns()[k].width;
                // Slack is left out, so a column lacking only that reserve is not reported.
                const double need = textWidth(cellFont(t, r, c, ft->font), cell.text) + 2 * PrintControl::CellPadX;
                if (need > width + 0.5)
                    problems << u"%1: \"%2\" in row %3, column %4 needs %5 cm, has %6 cm"_qs.arg(name, cell.text)
                                    .arg(r)
                                    .arg(c)
                                    .arg(need / TwipsPerCm, 0, 'f', 2)
                                    .arg(width / TwipsPerCm, 0, 'f', 2);
            }
    }
    return problems;
}

} // namespace dovrin::docs
