#pragma once

#include <QString>
#include <QVector>

#include <optional>

namespace dovrin::crosscountry {

/// An athlete as the athlete grid shows him.
struct ShownAthlete {
    QString number, name, surname, age, gender;
};

/// What the athlete grid can be sorted by, each with the key that settles its ties.
enum class AthleteSortKey { Number, Name, Surname, Age, Gender };

/// The order of the athletes sorted by `key`: number; name, number; surname, name; age, surname;
/// gender, age. Keys compare as numbers where both hold numbers and as text otherwise; equal
/// athletes keep their order. No key leaves the order as it is.
QVector<int> athleteSortOrder(const QVector<ShownAthlete> &athletes, std::optional<AthleteSortKey> key);

} // namespace dovrin::crosscountry
