#pragma once

#include "common/core/eventkinds.h"
#include "common/core/levels.h"
#include "common/db/database.h"
#include "entries/domain/entryrows.h"

#include <QSet>

#include <optional>
#include <stdexcept>
#include <vector>

namespace dovrin::entries {

/// Two entry rows of one item and level drawn into the same heat and lane: `written` is the row the
/// store was writing, `other` the row already there. Names are empty where the store did not know them.
struct SlotClash {
    long long writtenRow = 0, otherRow = 0;
    long long writtenNommer = 0, otherNommer = 0;
    QString writtenName, otherName;
    Level level = Level::Final;
    int heat = 0, lane = 0;
};

/// A store refused because it would put two rows into one heat and lane; nothing was written.
class SlotClashError : public std::runtime_error {
public:
    explicit SlotClashError(SlotClash clash)
        : std::runtime_error("two entrants in one heat and lane"), m_clash(std::move(clash))
    { }
    const SlotClash &clash() const { return m_clash; }

private:
    SlotClash m_clash;
};

/// Where one entry row of an event stands.
struct EntrySlot {
    long long row = 0, nommer = 0;
    Level level = Level::Final;
    int heat = 0, lane = 0;
};

/// The first of the `written` rows among `rows` (all rows of one event, in any order) that shares level,
/// heat and lane with another, in row order (as the file holds them, so that the same rows are named
/// however they were read); rows without a heat or lane share nothing.
std::optional<SlotClash> findSlotClash(const std::vector<EntrySlot> &rows, const QSet<long long> &written);
/// Relay items keep their entrants in AtlD28, all others in AtlD37.
EntryTable entryTableForKind(EventKind kind);

/// Deletes one entrant's row of the item whose definition number is `event`.
void removeDrawEntrant(db::Database &meeting, EntryTable table, int event, long long rowId);

/// Heats needed for `entrants` in heats of `lanes`: rounded up; 0 when no lane count is known.
int heatCount(int entrants, int lanes);

} // namespace dovrin::entries
