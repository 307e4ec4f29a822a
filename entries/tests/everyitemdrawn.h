#pragma once

#include "entries/domain/draw.h"
#include "entries/domain/drawsummary.h"
#include "entries/domain/officialcards.h"

#include <vector>

namespace dovrin::test {

/// Every item of the draw list drawn as the draw tab holds it: eight to a heat, in the order
/// the entrants load; the officials' cards marked, and the draw summary's rows.
struct EveryItemDrawn {
    std::vector<entries::CardItem> cards;
    std::vector<entries::DrawnItem> drawn;
};

inline EveryItemDrawn drawEveryItemEightToAHeat(const entries::MeetData &data, const entries::EntrantNames &names,
                                                Language l)
{
    using namespace entries;
    EveryItemDrawn out;
    for (const DrawProgrammeItem &item : loadDrawItems(data, l)) {
        CardItem c;
        c.item = item;
        c.entrants = loadItemEntrants(data.meeting(), names, item.event, item.kind, item.level, false, l);
        for (size_t i = 0; i < c.entrants.size(); ++i) {
            c.entrants[i].heat = int(i / 8) + 1;
            c.entrants[i].lane = int(i % 8) + 1;
            c.heatCount = c.entrants[i].heat;
        }
        c.laneLines = 8;
        c.positions = 12;
        c.marked = true;
        out.drawn.push_back({item, c.entrants});
        out.cards.push_back(std::move(c));
    }
    return out;
}

} // namespace dovrin::test
