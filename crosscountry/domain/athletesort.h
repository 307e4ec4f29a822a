#pragma once

#include <QStringList>
#include <QVector>

namespace dovrin::crosscountry {

/// The order of the athlete grid's rows (number, name, surname, age, gender cells) when sorted by
/// `column`: number; name, number; surname, name; age, surname; gender, age. Keys compare as numbers
/// where both cells hold numbers and as text otherwise; equal rows keep their order. Any other column
/// leaves the order as it is.
QVector<int> athleteSortOrder(const QVector<QStringList> &rows, int column);

} // namespace dovrin::crosscountry
