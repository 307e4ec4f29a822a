#pragma once

#include "common/core/eventkinds.h"

#include <QString>

namespace dovrin::points {

/// What a typed performance measures.
enum class Measure {
    Time, ///< seconds; "m:ss.hh" and "h:mm:ss.hh" are read
    Distance, ///< metres (field events)
};

/// Field events are measured in metres, every other kind is timed.
Measure measureOfKind(EventKind kind);

/// Why a typed performance was refused. Forms map it to a message in their language.
enum class ReadError {
    None,
    Unreadable, ///< a character that is no digit or separator, no digit at all, a misplaced decimal point
    TooManyParts, ///< more separators than the reading allows
    TooLarge, ///< more than the measure can hold: a time of a day or more, a distance of 1000 m or more
};

/// A typed performance read as a number. A refused text has value 0 and must not be used.
struct TypedPerformance {
    double value = 0; ///< seconds or metres; 0 for an empty text
    ReadError error = ReadError::None;
    bool empty = false; ///< nothing but blanks was typed
    int separators = 0; ///< readCapturedPerformance: the separators found, 0 to 3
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

/// Performance texts of files and older grids, read by rules of their own that stored files and
/// their users rely on. Each says how a colon, a comma and trailing text are taken.
enum class TextReading {
    /// Best performances: only ":" separates, and the first three colons are seen (what follows the
    /// third is the last part). Each part is its leading number, so a comma or trailing text ends it
    /// ("1:02,5" is 62, "ab" is 0), and the parts are base-60 digits ("2:05:30" is 7530).
    Colons,
    /// As `Colons`, but four colons or more are minutes and seconds: the leading numbers before and
    /// after the first colon ("1:2:3:4:5" is 62).
    ColonsFourAsMinutes,
    /// ":" separates at most three parts, each a decimal number of its own with "." or "," as its
    /// point and blanks around it allowed, the parts base-60 digits. Other text, an empty text or
    /// part, a number below 0 and a fourth part are refused.
    StrictColons,
    /// ".", ":", "," and ";" are equal separators. The digits after the last one are its decimal
    /// fraction ("1:05" is 1.05, "1:05.23" is 65.23); the parts before it are, from the right, the
    /// leading numbers of seconds, minutes and hours; a fourth separator and what follows it are
    /// passed over.
    SeparatorsFraction,
};

/// A performance text read by `reading`. Only `StrictColons` refuses a text (`Unreadable`, or
/// `TooManyParts` for a fourth part); the others read every text, a blank one as 0 and `empty`.
TypedPerformance readPerformance(const QString &text, TextReading reading);

/// The written form of a captured performance: "##0.00" for 0 or 1 separators, " m:ss.hh" for 2,
/// " h:mm:ss.hh" for 3 (one blank before the minutes or hours). Empty for a refused reading.
QString capturedPerformanceText(const TypedPerformance &p);

} // namespace dovrin::points
