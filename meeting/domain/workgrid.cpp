#include "workgrid.h"

#include "core/numbers.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>

namespace dovrin::meeting {

WorkGrid::WorkGrid(int cols, QStringList headings) : m_cols(cols), m_headings(std::move(headings)) {}

QString WorkGrid::text(int row, int col) const
{
    if (row == 0)
        return col >= 0 && col < m_headings.size() ? m_headings[col] : QString();
    if (row < 1 || row >= rows() || col < 0)
        return {};
    const QStringList &cells = m_rows[row - 1];
    return col < cells.size() ? cells[col] : QString();
}

namespace {

/// A cell of plain decimal digits ("12", "-11.37", ".5"), read directly: up to 15 digits the quotient
/// of two exact numbers is the nearest double, as the general reading gives. Nothing for other text.
std::optional<double> plainDecimal(QStringView t)
{
    static constexpr double tens[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    qsizetype i = t.startsWith(u'-') ? 1 : 0;
    const bool negative = i == 1;
    long long digits = 0;
    int count = 0, decimals = 0;
    bool point = false;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c >= u'0' && c <= u'9') {
            digits = digits * 10 + (c - u'0');
            decimals += point ? 1 : 0;
            if (++count > 15)
                return std::nullopt;
        } else if (c == u'.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (count == 0)
        return std::nullopt;
    const double v = double(digits) / tens[decimals];
    return negative ? -v : v;
}

} // namespace

double WorkGrid::number(int row, int col) const
{
    // Placing and saving read numbers from every row; most cells hold plain digits.
    if (row >= 1 && row < rows() && col >= 0 && col < m_rows[row - 1].size()) {
        const QString &cell = m_rows[row - 1][col];
        if (const auto v = plainDecimal(cell))
            return *v;
        return leadingNumber(cell);
    }
    return leadingNumber(text(row, col));
}

void WorkGrid::setText(int row, int col, const QString &text)
{
    if (row < 1 || row >= rows() || col < 0 || col >= m_cols)
        return;
    QStringList &cells = m_rows[row - 1];
    while (cells.size() <= col)
        cells.append(QString());
    cells[col] = text;
}

int WorkGrid::addRow(QStringList cells)
{
    while (cells.size() < m_cols)
        cells.append(QString());
    m_rows.push_back(std::move(cells));
    m_hidden.push_back(false);
    return rows() - 1;
}

void WorkGrid::removeRow(int row)
{
    if (row < 1 || row >= rows())
        return;
    m_rows.erase(m_rows.begin() + (row - 1));
    m_hidden.erase(m_hidden.begin() + (row - 1));
}

void WorkGrid::setHidden(int row, bool hidden)
{
    if (row >= 1 && row < rows())
        m_hidden[row - 1] = hidden;
}

int WorkGrid::visibleRows() const { return int(std::count(m_hidden.begin(), m_hidden.end(), false)); }

namespace {

// A case-blind comparison of two ASCII texts is a plain comparison of their lower-case forms, code
// unit by code unit, as the general one folds them; made once per cell, it spares the general
// comparison at every step of the sort. Other texts keep the general comparison.
bool asciiFolded(const QString &text, std::string &folded)
{
    folded.resize(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (u >= 0x80)
            return false;
        folded[size_t(i)] = char(u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u);
    }
    return true;
}

} // namespace

GenericOrderKey::GenericOrderKey(const QString &t) : text(t)
{
    const QString trimmed = t.trimmed();
    // Names make up most sorted texts; parsing them as numbers is the costly part.
    const QChar first = trimmed.isEmpty() ? QChar() : trimmed.front();
    const bool mayBeNumber = !first.isLetter() || QStringView(u"iInN").contains(first);
    if (mayBeNumber)
        number = trimmed.toDouble(&isNumber);
    ascii = asciiFolded(t, folded);
}

int GenericOrderKey::compare(const GenericOrderKey &y) const
{
    if (isNumber && y.isNumber)
        return number < y.number ? -1 : (number > y.number ? 1 : 0);
    if (isNumber != y.isNumber)
        return isNumber ? -1 : 1;
    if (ascii && y.ascii)
        return folded.compare(y.folded);
    return QString::compare(text, y.text, Qt::CaseInsensitive);
}

void WorkGrid::sort(const std::vector<GridSortKey> &keys)
{
    // Each cell is read once, not at every comparison: a grid of hundreds of rows is sorted at
    // every item load.
    const size_t n = m_rows.size(), k = keys.size();
    std::vector<GenericOrderKey> cells(n * k);
    for (size_t r = 0; r < n; ++r)
        for (size_t i = 0; i < k; ++i) {
            const int col = keys[i].col;
            const QString text = col < m_rows[r].size() ? m_rows[r][col] : QString();
            GenericOrderKey &c = cells[r * k + i];
            if (keys[i].kind == GridSortKey::Kind::Numeric) {
                c.isNumber = true;
                c.number = leadingNumber(text);
            } else {
                c = GenericOrderKey(text);
            }
        }
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (size_t i = 0; i < k; ++i) {
            const int c = cells[size_t(a) * k + i].compare(cells[size_t(b) * k + i]);
            if (c != 0)
                return keys[i].descending ? c > 0 : c < 0;
        }
        return false;
    });
    arrange(order);
}

void WorkGrid::arrange(const std::vector<int> &order)
{
    std::vector<QStringList> rows;
    std::vector<bool> hidden;
    rows.reserve(order.size());
    hidden.reserve(order.size());
    for (int i : order) {
        rows.push_back(std::move(m_rows[i]));
        hidden.push_back(m_hidden[i]);
    }
    m_rows = std::move(rows);
    m_hidden = std::move(hidden);
}

} // namespace dovrin::meeting
