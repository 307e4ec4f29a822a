#pragma once

#include "common/points/performancereader.h"

#include <QString>

#include <optional>

namespace dovrin::meeting {

/// The special results and the values they are stored under in Pres.
struct SpecialResult {
    const char16_t *code;
    double value;
};
inline constexpr SpecialResult kSpecialResults[] = {
    {u"DNS", 0.1}, {u"DNR", 0.2}, {u"DNF", 0.3}, {u"NR", 0.4}, {u"DQ", 0.5}};
/// The value of a code ("DNF" gives 0.3); none for any other text.
std::optional<double> specialValue(const QString &code);
/// Stored performances of 0.5 or less are no performance (0) or a special result.
inline bool isValidPerformance(double value) { return value > 0.5; }
/// A record of 0.01 marks a new event that has no record yet.
inline bool isRecordNotSet(double record) { return record > 0.0099999 && record < 0.0100001; }

/// A performance typed on the capture page, read: its number and how it is written.
struct TypedPerformance {
    double value = 0;
    int separators = 0; ///< the time separators typed, 0 to 3
    /// The written form: "##0.00" for up to one separator, " m:ss.hh" for two, " h:mm:ss.hh" for three.
    QString written() const;
};

/// Reads a typed performance through the suite's reader: numbers joined by ".", ":", "," or ";"
/// (all alike): "12.5", "12,05", "3.2.0" (minutes, seconds, fraction), "1:23:45.6". Empty text
/// is no performance (0, "0.00"). Anything else is refused: none. With `measure`, so is what that
/// measure cannot hold (a time of a day or more, a distance of 1000 m or more).
std::optional<TypedPerformance> readTypedPerformance(const QString &text,
                                                     std::optional<points::Measure> measure = std::nullopt);

/// Hand timing raises a time to the next full tenth unless it is one already (10.41 gives 10.5).
double roundUpToTenth(double value);

/// The text of a stored performance on the capture page: above 60 a time ("4:05.50",
/// "1:02:05.50") unless `plain`; otherwise "##0.00"; 0.1..0.5 as "DNS".."DQ".
QString storedPerformanceText(double value, bool plain);

/// "##0.00" with a point.
QString twoDecimals(double value);

} // namespace dovrin::meeting
