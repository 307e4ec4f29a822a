#include "athletesort.h"

#include "core/textorder.h"

#include <algorithm>
#include <numeric>

namespace dovrin::crosscountry {

QVector<int> athleteSortOrder(const QVector<QStringList> &rows, int column)
{
    QVector<int> order(rows.size());
    std::iota(order.begin(), order.end(), 0);
    static constexpr int kSecond[] = {-1, 0, 1, 2, 3};
    if (column < 0 || column > 4)
        return order;
    const int second = kSecond[column];
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        int c = compareNumbersOrText(rows[a].value(column), rows[b].value(column));
        if (c == 0 && second >= 0)
            c = compareNumbersOrText(rows[a].value(second), rows[b].value(second));
        return c < 0;
    });
    return order;
}

} // namespace dovrin::crosscountry
