#pragma once

#include "common/testing/meetingbuilder.h"

namespace dovrin::test {

/// Fills an empty meeting file with the default large meeting `factor` times as large: more teams,
/// athletes, events and items, with fields of the same size.
void generateScaledMeeting(db::Database &db, int factor);

} // namespace dovrin::test
