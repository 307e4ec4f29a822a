#pragma once

// The programme of a meeting file (AtlD40), read in programme order: by item Nommer, then Sub.

#include "common/db/database.h"

#include <functional>
#include <vector>

namespace dovrin::db::programme {

/// The event (TabVerw) of every item in programme order.
std::vector<int> itemEvents(Database &meeting);

/// Marks the item of event `tabVerw` and round `ufVlak` as captured, as a step of the caller's write,
/// whatever number the programme gives it now; false when the programme holds no such item.
bool markCaptured(Database &meeting, long long tabVerw, long long ufVlak);

/// An item as the team lists name it.
struct ListedItem {
    long long TabVerw = 0, Nommer = 0;
    QString Tyd;
    long long UFvlak = 0;
    QString Sub;
};
/// Hands every item to `take` in programme order.
void readListedItems(Database &meeting, const std::function<void(const ListedItem &)> &take);

} // namespace dovrin::db::programme
