/*
 * Turns the ticks on one options page into the numbers of the report slots to print. A switch on
 * the page index picks the arithmetic, and the pages own separate ranges: 1 to 3, 4 to 15, 16 to
 * 18, 19 to 23, 24 to 59, 60 to 71 and 72 to 83. Nothing is kept between calls, and an index
 * outside 0 to 8 gives an empty list.
 */
#include "reports/domain/slotrules.h"

#include <algorithm>

namespace dovrin::reports {

int familyOfPageButton(int pressedPage)
{
    // Indexes 0 to 5 map to themselves, but 6, 7 and 8 map to 8, 6 and 7, so the order here is not
    // the page order.
    static const int boxes[9] = {0, 1, 2, 3, 4, 5, 8, 6, 7};
    return pressedPage >= 0 && pressedPage < 9 ? boxes[pressedPage] : -1;
}

namespace {

/// Rules A and D: per ticked sex box a base, then one slot per ticked age box.
void bySexAndAge(std::vector<int> &out, const SexTicks &sexes, int firstBase, const std::array<bool, 2> &ages,
                 int firstAgeIndex, bool selective)
{
    for (int s = 0; s < 3; ++s) {
        if (!sexes[size_t(s)])
            continue;
        const int base = firstBase + 4 * s;
        if (ages[size_t(firstAgeIndex)])
            out.push_back(base + (selective ? 1 : 0));
        // firstAgeIndex must be 0 or 1, which makes this the other age box. Under rule A with s =
        // 2 and selective set, ages[1] gives 4 + 8 + 1 = 13 and ages[0] gives 15.
        if (ages[size_t(1 - firstAgeIndex)])
            out.push_back(base + 2 + (selective ? 1 : 0));
    }
}

} // namespace

std::vector<int> slotsForPage(int pressedPage, const ReportOptions &o)
{
    std::vector<int> out;
    switch (pressedPage) {
    case 0:
        for (int s = 0; s < 3; ++s)
            if (o.teamDetails.sexes[size_t(s)])
                out.push_back(1 + s);
        break;
    case 1: // rule A: "Groepverdelings " before "Alle ouderdomme"
        bySexAndAge(out, o.scores.sexes, 4, o.scores.ages, 1, o.scores.chosenEvents);
        break;
    case 2: out.push_back(16); break;
    case 3: out.push_back(17); break;
    case 4: out.push_back(18); break;
    case 5: out.push_back(19 + std::clamp(o.reprints.events, 0, 4)); break;
    case 6: { // rule B
        const bool groups = o.statistics.ages[1], all = o.statistics.allEvents;
        // Four blocks of three slots per sex. With s = 1, groups ticked and not all events, the
        // base is 24 + 12 + 3 = 39, so the three report kinds take 39, 40 and 41.
        const int offset = groups ? (all ? 0 : 3) : (all ? 6 : 9);
        for (int s = 0; s < 3; ++s) {
            if (!o.statistics.sexes[size_t(s)])
                continue;
            const int base = 24 + 12 * s + offset;
            if (o.statistics.averages)
                out.push_back(base);
            if (o.statistics.athletesPerEvent)
                out.push_back(base + 1);
            if (o.statistics.teamAnalysis)
                out.push_back(base + 2);
        }
        break;
    }
    case 7: { // rule C
        // The clamp keeps a stray basis from running into the slots of rule D, which start at 72.
        const int base = 60 + 4 * std::clamp(o.victor.basis, 0, 2);
        const bool selective = !o.victor.allEvents;
        if (o.victor.ages[0])
            out.push_back(base + (selective ? 1 : 0));
        if (o.victor.ages[1])
            out.push_back(base + 2 + (selective ? 1 : 0));
        break;
    }
    case 8: // rule D
        bySexAndAge(out, o.best.sexes, 72, o.best.ages, 0, !o.best.allEvents);
        break;
    default: break;
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace dovrin::reports
