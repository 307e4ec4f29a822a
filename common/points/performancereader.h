#pragma once

#include "core/eventkinds.h"

#include <QString>

namespace dovrin::points {

/// What a typed performance measures.
enum class Measure {
    Time,     ///< seconds; "m:ss.hh" and "h:mm:ss.hh" are read
    Distance, ///< metres (field events)
};

/// Field events are measured in metres, every other kind is timed.
Measure measureOfKind(EventKind kind);


/// Why a typed performance was refused. Forms map it to a message in their language.
enum class ReadError {
    None,
    Unreadable,   ///< a character that is no digit or separator, no digit at all, a misplaced decimal point
    TooManyParts, ///< more separators than the reading allows
    TooLarge,     ///< more than the measure can hold: a time of a day or more, a distance of 1000 m or more
};

/// A typed performance read as a number. A refused text has value 0 and must not be used.
struct TypedPerformance {
    double value = 0;    ///< seconds or metres; 0 for an empty text
    ReadError error = ReadError::None;
    bool empty = false;  ///< nothing but blanks was typed
    int separators = 0;  ///< readCapturedPerformance: the separators found, 0 to 3
    bool ok() const { return error == ReadError::None; }
};

/// A performance typed into a box that knows its event's measure. Blanks around the text are
/// ignored; "." and "," are the decimal point, at most one and after the last time separator.
/// For Time, ":" (or ";") separates hours, minutes and seconds: "75.5", "1:15.5", "1:15,5",
/// "1:02:15.5". For Distance only a decimal number is read: "12,5" is 12.5 metres.
/// A sign, blanks inside, letters or a fourth time part are refused; "" is 0 and `empty`.
TypedPerformance readPerformance(const QString &text, Measure measure);

/// A performance typed on the capture grid, where ".", ":", "," and ";" are equal separators and
/// their number decides the reading: "12.5" (whole, fraction), "3.2.0" (minutes, seconds,
/// fraction: 182), "1:23:45.6" (hours too: 5025.6). The fraction is read as decimal digits
/// ("12.05" is 12.05, "12.345" is 12.345). Four or more separators are refused, as is any text
/// with other characters; "" is 0 and `empty`.
TypedPerformance readCapturedPerformance(const QString &text);
/// The same, refusing (TooLarge) what the measure cannot hold, so that every result fits the capture
/// grid and the result papers: a time of a day or more, a distance of 1000 m or more.
TypedPerformance readCapturedPerformance(const QString &text, Measure measure);

/// The written form of a captured performance: "##0.00" for 0 or 1 separators, " m:ss.hh" for 2,
/// " h:mm:ss.hh" for 3 (one blank before the minutes or hours). Empty for a refused reading.
QString capturedPerformanceText(const TypedPerformance &p);

} // namespace dovrin::points
