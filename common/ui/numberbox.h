#pragma once

#include <optional>

class QLineEdit;
class QString;

namespace dovrin::ui {

/// Makes `box` take only numbers from `min` to `max` with at most `decimals` places ("." or ","
/// as the point): a key that would make anything else is not taken, so a sign, a letter or a
/// number too large for the field never reaches it.
void acceptNumbers(QLineEdit *box, double min, double max, int decimals = 0);

/// The number a box holds when it is one `acceptNumbers` allows, else nothing (empty, a text put
/// there by code, a number out of range).
std::optional<double> numberIn(const QLineEdit *box);

/// The same reading of a text for the range given.
std::optional<double> readNumber(const QString &text, double min, double max, int decimals = 0);

} // namespace dovrin::ui
