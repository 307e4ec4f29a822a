#pragma once

#include "common/core/language.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace dovrin::reports {

constexpr int kEventGroups = 20;
constexpr int kEventGroupBoxes = 100; ///< five blocks of twenty event-group boxes
constexpr int kEventTypeFilterSize = 67; ///< event types 0 to 66

/// The event types of group k (0 to 19).
const std::vector<int> &eventTypesOfGroup(int k);
/// The caption of group k in the block from `base` (0, 20, 40, 60, 80); the blocks spell a few
/// captions otherwise.
QString eventGroupCaption(int base, int k, Language l);

/// What `applyEventGroupFilter` leaves for the generators.
struct EventGroupFilter {
    std::array<int, kEventTypeFilterSize> EventTypeFilter{};
    std::array<QString, 21> EventGroupLines;
    int EventGroupLineLast = -1;

    /// An event type outside 0 to 66 never passes.
    bool passes(int eventType) const
    {
        return eventType >= 0 && eventType < kEventTypeFilterSize && EventTypeFilter[size_t(eventType)] == 1;
    }
};

/// Rebuilds the flags from the ticked boxes of one block and joins their captions into heading
/// lines of at most 60 caption characters (the ", " between them not counted). Lines beyond the
/// last in use keep their old texts.
void applyEventGroupFilter(EventGroupFilter &filter, const std::array<bool, kEventGroups> &ticked,
                           const QStringList &captions);

} // namespace dovrin::reports
