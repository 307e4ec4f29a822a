/*
 * Works out a sort order as a list of indices and leaves the athletes where they are: entry i
 * names the athlete that belongs at position i. The chosen key is compared first and its tie key
 * only when that gives equality.
 */
#include "crosscountry/domain/athletesort.h"

#include "common/core/textorder.h"

#include <algorithm>
#include <numeric>

namespace dovrin::crosscountry {

namespace {

const QString &field(const ShownAthlete &a, AthleteSortKey key)
{
    switch (key) {
    case AthleteSortKey::Number: return a.number;
    case AthleteSortKey::Name: return a.name;
    case AthleteSortKey::Surname: return a.surname;
    case AthleteSortKey::Age: return a.age;
    case AthleteSortKey::Gender: break;
    }
    return a.gender;
}

/// The key that settles ties of `key`: the one before it, none for the number.
std::optional<AthleteSortKey> tieKey(AthleteSortKey key)
{
    if (key == AthleteSortKey::Number)
        return std::nullopt;
    // Relies on the order of the enumerators: Surname gives Name, Age gives Surname. Moving one
    // changes the tie rule.
    return AthleteSortKey(int(key) - 1);
}

} // namespace

QVector<int> athleteSortOrder(const QVector<ShownAthlete> &athletes, std::optional<AthleteSortKey> key)
{
    QVector<int> order(athletes.size());
    std::iota(order.begin(), order.end(), 0);
    if (!key)
        return order;
    const std::optional<AthleteSortKey> second = tieKey(*key);
    // A stable sort is what keeps fully equal athletes in their order.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        int c = compareNumbersOrText(field(athletes[a], *key), field(athletes[b], *key));
        if (c == 0 && second)
            c = compareNumbersOrText(field(athletes[a], *second), field(athletes[b], *second));
        return c < 0;
    });
    return order;
}

} // namespace dovrin::crosscountry
