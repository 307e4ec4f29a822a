#pragma once

#include "common/core/eventkinds.h"
#include "common/points/performancereader.h"

#include <QString>

#include <optional>

namespace dovrin::meet {

/// How a record of an event kind is typed: a time for the kinds timed in minutes, a plain decimal otherwise.

points::Measure recordMeasure(EventKind kind);

/// Reads a record performance typed by a user through the suite's one performance reader: a time
/// with ":" or ";" for the timed types ("1:23.45", "0:58.3" is 58.3 s), a decimal for the others
/// ("5,60" is 5.6 m); a decimal comma reads as a point. Text that cannot be read, and empty
/// text, give no value, never 0 or its leading digits.
std::optional<double> readRecordText(const QString &text, EventKind kind);

/// A stored record as the programme documents print it, by the event type: types 1, 3 and 5 "#0.00";
/// 2, 4 and 6 minutes and seconds ("0:58.30", "62:05.00"); 7 and 8 "##0.00"; 9 and above hours
/// from one whole hour ("1:02:05.50"), else minutes. An unknown type (below 1) gives an empty text.
QString recordValueText(double value, EventKind kind);

} // namespace dovrin::meet
