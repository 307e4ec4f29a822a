#pragma once

#include <QString>

#include <optional>

namespace dovrin::meet {

/// The event types whose records are times with minutes and hours.
bool isTimedRecordType(int tipe);

/// Reads a record performance typed by a user. ":", ";" and "," separate hours, minutes and
/// seconds of a timed event ("1:23.45", "1;02;03.5", "0:58.3" is 58.3 s); a "," with no further
/// separator and no "." after it is a decimal comma ("58,3"). For other events one separator is a
/// decimal point ("5,60" is 5.6 m). Blanks around the text are ignored. Text that is not such a
/// number (letters, a minute or second part of 60 or more, a separator too many, nothing at all)
/// gives no value, never 0 or its leading digits.
std::optional<double> readRecordText(const QString &text, bool timed);

} // namespace dovrin::meet
