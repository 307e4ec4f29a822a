#pragma once

#include <QString>

namespace dovrin::entries {

/// The leading number of a typed text rounded half to even, as a whole-number field takes it.
int wholeNumber(const QString &text);

} // namespace dovrin::entries
