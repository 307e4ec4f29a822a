#include "workgrid.h"

#include "core/numbers.h"

#include <algorithm>
#include <numeric>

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

double WorkGrid::number(int row, int col) const { return leadingNumber(text(row, col)); }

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

void WorkGrid::sort(const std::vector<GridSortKey> &keys)
{
    // Each cell is read once, not at every comparison: a grid of hundreds of rows is sorted at
    // every item load.
    struct Cell {
        bool isNumber = false;
        double number = 0;
        QString text;
    };
    const size_t n = m_rows.size(), k = keys.size();
    std::vector<Cell> cells(n * k);
    for (size_t r = 0; r < n; ++r)
        for (size_t i = 0; i < k; ++i) {
            const int col = keys[i].col;
            const QString text = col < m_rows[r].size() ? m_rows[r][col] : QString();
            Cell &c = cells[r * k + i];
            if (keys[i].kind == GridSortKey::Kind::Numeric) {
                c.isNumber = true;
                c.number = leadingNumber(text);
            } else {
                const QString t = text.trimmed();
                // Names make up most sorted cells; parsing them as numbers is the costly part.
                const QChar first = t.isEmpty() ? QChar() : t.front();
                const bool mayBeNumber = !first.isLetter() || QStringView(u"iInN").contains(first);
                if (mayBeNumber)
                    c.number = t.toDouble(&c.isNumber);
                c.text = text;
            }
        }
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        for (size_t i = 0; i < k; ++i) {
            const Cell &x = cells[size_t(a) * k + i], &y = cells[size_t(b) * k + i];
            int c = 0;
            // The grid's generic order: numbers before text, numbers by value, text without regard to case.
            if (x.isNumber && y.isNumber)
                c = x.number < y.number ? -1 : (x.number > y.number ? 1 : 0);
            else if (x.isNumber != y.isNumber)
                c = x.isNumber ? -1 : 1;
            else
                c = QString::compare(x.text, y.text, Qt::CaseInsensitive);
            if (c != 0)
                return keys[i].descending ? c > 0 : c < 0;
        }
        return false;
    });
    reorder(order);
}

void WorkGrid::sortWith(const std::function<bool(const QStringList &, const QStringList &)> &less)
{
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int i, int j) { return less(m_rows[i], m_rows[j]); });
    reorder(order);
}

void WorkGrid::reorder(const std::vector<int> &order)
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
