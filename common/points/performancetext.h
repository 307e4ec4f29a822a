#pragma once

#include <QString>

namespace dovrin::points {

/// Which special result each stored value 0.1 .. 0.5 stands for. The suite writes them in two orders.
enum class StatusCodes {
    None, ///< the values are written as numbers
    DnsDnrDnf, ///< 0.1 "DNS", 0.2 "DNR", 0.3 "DNF", 0.4 "NR", 0.5 "DQ"
    DnsDnfDnr, ///< 0.1 "DNS", 0.2 "DNF", 0.3 "DNR", 0.4 "NR", 0.5 "DQ"
};

/// How a performance is written. The default is the time form: hours "#0:00:00.00" from 3600 s,
/// minutes "#0:00.00" from 60 s, below that "#0.00".
struct PerformanceFormat {
    bool plain = false; ///< "##0.00" whatever the size (field events, kinds printed in seconds)
    bool blankBeforeTime = false; ///< one blank before the hours or minutes: " 1:15.50"
    bool timeAboveLimits = false; ///< the time forms only above 60 s and 3600 s, not from them on
    bool alwaysMinutes = false; ///< below 60 s still minutes and seconds: "0:59.50"
    bool alwaysHours = false; ///< below 3600 s still hours: "0:01:15.50"
    bool neverHours = false; ///< minutes however many: "75:00.00"
    StatusCodes statusCodes = StatusCodes::None;
};

/// The text of a performance in seconds or metres. The value is rounded to hundredths before it
/// is split, so 119.999 gives "2:00.00", never "1:60.00". Negative values are written plainly.
QString formatPerformance(double value, const PerformanceFormat &format = {});

/// The value with a fixed number of decimals and at least one whole digit ("#0.0", "##0.00"),
/// rounded half away from zero as a decimal number (1.005 gives "1.01").
QString fixedText(double value, int decimals);

/// A stored number as plain text: a point as separator, no grouping, no exponent, no trailing
/// zeros (0.24, 12, 1500.5); empty for NaN or infinity.
QString plainNumberText(double value);

} // namespace dovrin::points
