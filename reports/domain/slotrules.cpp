#include "slotrules.h"

#include <algorithm>

namespace dovrin::reports {

int familyOfPageButton(int pressedPage)
{
    static const int boxes[9] = {0, 1, 2, 3, 4, 5, 8, 6, 7};
    return pressedPage >= 0 && pressedPage < 9 ? boxes[pressedPage] : -1;
}

namespace {

QString indexed(const char *name, int i) { return QLatin1String(name) + u'(' + QString::number(i) + u')'; }

/// Rules A and D: per ticked sex box a base, then one slot per ticked age box.
void bySexAndAge(std::vector<int> &out, const ReportOptions &o, const char *sexBox, int firstBase,
                 const char *ageBox, int firstAgeIndex, bool selective)
{
    for (int s = 0; s < 3; ++s) {
        if (!o.check(indexed(sexBox, s)))
            continue;
        const int base = firstBase + 4 * s;
        if (o.check(indexed(ageBox, firstAgeIndex)))
            out.push_back(base + (selective ? 1 : 0));
        if (o.check(indexed(ageBox, 1 - firstAgeIndex)))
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
            if (o.check(indexed("chkSSges", s)))
                out.push_back(1 + s);
        break;
    case 1: // rule A: "Groepverdelings " before "Alle ouderdomme"
        bySexAndAge(out, o, "chkGes", 4, "chkOud", 1, o.check(u"chkItem"_qs));
        break;
    case 2: out.push_back(16); break;
    case 3: out.push_back(17); break;
    case 4: out.push_back(18); break;
    case 5: out.push_back(19 + std::clamp(o.option(u"optHitm"_qs), 0, 4)); break;
    case 6: { // rule B
        const bool groups = o.check(u"chkSOud(1)"_qs), all = o.check(u"chkSItem"_qs);
        const int offset = groups ? (all ? 0 : 3) : (all ? 6 : 9);
        for (int s = 0; s < 3; ++s) {
            if (!o.check(indexed("chkSges", s)))
                continue;
            const int base = 24 + 12 * s + offset;
            if (o.check(u"chkSGem"_qs))
                out.push_back(base);
            if (o.check(u"chkSAitm"_qs))
                out.push_back(base + 1);
            if (o.check(u"chkSOntl"_qs))
                out.push_back(base + 2);
        }
        break;
    }
    case 7: { // rule C
        const int base = 60 + 4 * std::clamp(o.option(u"optVVTab"_qs), 0, 2);
        const bool selective = !o.check(u"chkVItem"_qs);
        if (o.check(u"chkVOud(0)"_qs))
            out.push_back(base + (selective ? 1 : 0));
        if (o.check(u"chkVOud(1)"_qs))
            out.push_back(base + 2 + (selective ? 1 : 0));
        break;
    }
    case 8: // rule D
        bySexAndAge(out, o, "chkAGes", 72, "chkAOud", 0, !o.check(u"chkAItem"_qs));
        break;
    default: break;
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace dovrin::reports
