/*
 * Translates the ticked event groups into a lookup by event type and into caption lines for the
 * report headings. A group is known only by its index, which ties together the type lists, both
 * caption tables and the tick array, so a reordering must be made in all of them.
 */
#include "reports/domain/eventgroups.h"

namespace dovrin::reports {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The index is not checked. Types 57 to 60 belong to no group, so they stay filtered
// out even when every group is ticked.
const std::vector<int> &eventTypesOfGroup(int k)
{
    static const std::array<std::vector<int>, kEventGroups> groups = [] {
        std::array<std::vector<int>, kEventGroups> g;
        auto range = [](int from, int to) {
            std::vector<int> v;
            for (int t = from; t <= to; ++t)
                v.push_back(t);
            return v;
        };
        g[0] = {1, 2, 3};
        g[1] = {4, 5};
        g[2] = {6, 7};
        g[3] = {8, 9, 10, 64};
        g[4] = {11, 12, 63};
        g[5] = range(13, 16);
        g[6] = range(28, 33);
        g[7] = range(34, 37);
        g[8] = range(50, 56);
        g[9] = range(38, 41);
        g[10] = {43};
        g[11] = {42};
        g[12] = {44};
        g[13] = {47};
        g[14] = {48};
        g[15] = {46};
        g[16] = {49};
        g[17] = {45};
        g[18] = {61, 62};
        g[19] = range(17, 27);
        return g;
    }();
    return groups[size_t(k)];
}

// The base tells which block of boxes the caption is for: block 0 has some shorter wordings, and
// the others use the common tables.
QString eventGroupCaption(int base, int k, Language l)
{
    static const char16_t *const af[kEventGroups] = {u"60 tot 100m", u"150/200m",   u"300/400m",      u"600 tot 1000m",
                                                     u"1200/1500m",  u"2000m +",    u"70 tot 110mH",  u"150 tot 400mH",
                                                     u"Stap",        u"Hindernis",  u"Hoogspring",    u"Verspring",
                                                     u"Driesprong",  u"Diskusgooi", u"Spiesgooi",     u"Gewigstoot",
                                                     u"Hammergooi",  u"Paalspring", u"Spesiale veld", u"Aflosse"};
    static const char16_t *const en[kEventGroups] = {
        u"60 to 100m", u"150/200m",     u"300/400m",     u"600 to 1000m",  u"1200/1500m",
        u"2000m +",    u"70 to 110mH",  u"150 to 400mH", u"Walk",          u"Steeple Chase",
        u"High Jump",  u"Long Jump",    u"Triple Jump",  u"Discus Throw",  u"Javelin Throw",
        u"Shot Put",   u"Hammer Throw", u"Pole Vault",   u"Special Field", u"Relays"};
    if (l == Language::Afrikaans)
        return base == 0 && k == 18 ? u"Spes veld"_qs : QString::fromUtf16(af[k]);
    if (base == 0) {
        switch (k) {
        case 9: return u"Steeple Chs"_qs;
        case 13: return u"Discus Throw"_qs;
        case 16: return u"Hammer "_qs;
        case 18: return u"Spcl Field"_qs;
        default: break;
        }
    }
    if (base == 60 && k == 13)
        return u"Discus Throw"_qs;
    return QString::fromUtf16(en[k]);
}

void applyEventGroupFilter(EventGroupFilter &f, const std::array<bool, kEventGroups> &ticked,
                           const QStringList &captions)
{
    // Clearing first keeps types from an earlier selection from staying switched on.
    f.EventTypeFilter.fill(0);
    for (int k = 0; k < kEventGroups; ++k)
        if (ticked[size_t(k)])
            for (int t : eventTypesOfGroup(k))
                f.EventTypeFilter[size_t(t)] = 1;
    int line = -1;
    qsizetype length = 0;
    for (int k = 0; k < kEventGroups; ++k) {
        if (!ticked[size_t(k)])
            continue;
        // A caption list shorter than the groups gives an empty caption, while the group's types
        // still count.
        const QString caption = k < captions.size() ? captions[k] : QString();
        const qsizetype L = caption.size();
        // The length adds up captions only, not the separators. Captions of 30 and 30 share a line
        // that is really 62 characters long, and a further one of 1 starts the next line.
        if (line == -1 || length + L > 60) {
            ++line;
            length = L;
            f.EventGroupLines[size_t(line)] = caption;
        } else {
            length += L;
            f.EventGroupLines[size_t(line)] += u", "_qs + caption;
        }
    }
    // This is an index, not a count, and is -1 when nothing is ticked. Lines beyond it may still
    // hold text from an earlier call, so readers must stop here.
    f.EventGroupLineLast = line;
}

} // namespace dovrin::reports
