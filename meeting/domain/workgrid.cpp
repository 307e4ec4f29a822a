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

namespace {

// The grid's generic order: numbers before text, numbers by value, text without regard to case.
int genericCompare(const QString &a, const QString &b)
{
    bool okA = false, okB = false;
    const double x = a.trimmed().toDouble(&okA);
    const double y = b.trimmed().toDouble(&okB);
    if (okA && okB)
        return x < y ? -1 : (x > y ? 1 : 0);
    if (okA != okB)
        return okA ? -1 : 1;
    return QString::compare(a, b, Qt::CaseInsensitive);
}

} // namespace

void WorkGrid::sort(const std::vector<GridSortKey> &keys)
{
    sortWith([&](const QStringList &ri, const QStringList &rj) {
        for (const GridSortKey &k : keys) {
            const QString a = k.col < ri.size() ? ri[k.col] : QString();
            const QString b = k.col < rj.size() ? rj[k.col] : QString();
            int c = 0;
            if (k.kind == GridSortKey::Kind::Numeric) {
                const double x = leadingNumber(a), y = leadingNumber(b);
                c = x < y ? -1 : (x > y ? 1 : 0);
            } else {
                c = genericCompare(a, b);
            }
            if (c != 0)
                return k.descending ? c > 0 : c < 0;
        }
        return false;
    });
}

void WorkGrid::sortWith(const std::function<bool(const QStringList &, const QStringList &)> &less)
{
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int i, int j) { return less(m_rows[i], m_rows[j]); });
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
