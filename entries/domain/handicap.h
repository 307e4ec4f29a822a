#pragma once

#include "common/db/database.h"

#include <QMap>

namespace dovrin::entries {

/// Gives every team the handicap factor 1, in one transaction.
void resetHandicapFactors(db::Database &meeting);

/// Gives every team its number of entry rows divided by the smallest count above five, to two
/// decimals (half to even), at least 1, in one transaction. Returns the factor per team number.
QMap<int, double> setHandicapByTeamSize(db::Database &meeting);

/// count / smallest to two decimals, halves to the even hundredth, at least 1.
double handicapFactor(long long count, long long smallest);

} // namespace dovrin::entries
