#pragma once

#include "common/db/recordset.h"

namespace dovrin::meet {

/// The official event definitions (AtlD10) in the order every list of events shows them: by age,
/// gender, then event type. The own definitions (AtlD19) follow them in stored order.
db::Query officialDefinitionsInListOrder();

} // namespace dovrin::meet
