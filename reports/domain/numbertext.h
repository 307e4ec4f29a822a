#pragma once

#include <QString>

namespace dovrin::reports {

/// A number as the reports join it into text: "6", "12.5".
QString plainText(double value);
/// The signed form: a blank before a number that is not negative (" 6"), a minus sign otherwise.
QString signedText(double value);

} // namespace dovrin::reports
