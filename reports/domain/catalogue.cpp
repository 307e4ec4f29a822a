/*
 * Turns a slot number into the report's name, its options family and the settings its generator
 * needs. Within a range of slots, the offset from the first slot is split by division and
 * remainder into choices such as sex, ages and events. The names and the run rules split the same
 * ranges separately, so a change to the numbering must be made in both, and in the family ranges.
 */
#include "reports/domain/catalogue.h"

#include <QStringList>

namespace dovrin::reports {

namespace {

QString word(Language l, const char16_t *af, const char16_t *en) { return tr(l, af, en); }

QString sexWord(int s, Language l)
{
    switch (s) {
    case 0: return word(l, u"Manlik", u"Male");
    case 1: return word(l, u"Vroulik", u"Female");
    default: return word(l, u"Beide geslagte", u"Both Genders");
    }
}

QString eventsWord(int e, Language l)
{
    return e == 0 ? word(l, u"Alle items", u"All events") : word(l, u"Selektiewe items", u"Selective events");
}

QString allAges(Language l) { return word(l, u"Alle Ouderdomme", u"All Ages"); }
QString ageGroups(Language l) { return word(l, u"Ouderdomgroepe", u"Age Groups"); }

QString join(const QString &prefix, const QStringList &words) { return prefix + words.join(u", "_qs); }

} // namespace

// The switch handles slots with a name of their own; the ranges below build theirs from the
// offset. A slot in neither gets an empty name.
QString slotName(int slot, Language l)
{
    switch (slot) {
    case 1: return word(l, u"Spanne - Manlik", u"Teams - Male");
    case 2: return word(l, u"Spanne - Vroulik", u"Teams - Female");
    case 3: return word(l, u"Spanne - Beide geslagte", u"Teams - Both Genders");
    case 16: return word(l, u"Deelname ontleding", u"Participation analysis");
    case 17: return word(l, u"Stand van medaljes", u"Medal standings");
    case 18: return word(l, u"Veelkamp verslag", u"Multi event report");
    case 19: return word(l, u"Herdruk uitslae - Alle items", u"Reprint results - All events");
    case 20: return word(l, u"Herdruk uitslae - Reeks items", u"Reprint results - Series events");
    case 21: return word(l, u"Herdruk uitslae - Spesifieke items", u"Reprint results - Specific events");
    case 22: return word(l, u"Herdruk uitslae - Groepe items", u"Reprint results - Group events");
    case 23: return word(l, u"Herdruk uitslae - Verbeterde rekords", u"Reprint results - Improved records");
    case 84: return word(l, u"Mega reëls - Opsomming", u"Mega rules - Summary");
    case 85: return word(l, u"Mega reëls - Volle verslag", u"Mega rules - Full report");
    default: break;
    }
    // Slot 11 has offset 7, which gives s 1, a 1 and e 1: female, all ages, selective events.
    if (slot >= 4 && slot <= 15) {
        const int v = slot - 4, s = v / 4, a = (v / 2) % 2, e = v % 2;
        return join(word(l, u"Spanpunte - ", u"Team Scores - "),
                    {sexWord(s, l), a == 0 ? ageGroups(l) : allAges(l), eventsWord(e, l)});
    }
    // Here the kind changes fastest, then events, ages and sex. Slot 47 has offset 23, giving s 1,
    // a 1, e 1 and k 2: teams per event, female, all ages, selective events.
    if (slot >= 24 && slot <= 59) {
        const int v = slot - 24, s = v / 12, a = (v / 6) % 2, e = (v / 3) % 2, k = v % 3;
        const QString kind = k == 0 ? word(l, u"Gemiddeldes", u"Averages")
            : k == 1                ? word(l, u"Atlete/Item", u"Athletes/Event")
                                    : word(l, u"Spanne/Item", u"Teams/Event");
        const QString ages = a == 0 ? word(l, u"Ouderdomsgroepe", u"Age Groups") : allAges(l);
        return join(u"Statistiek ("_qs + kind + u") - "_qs, {sexWord(s, l), ages, eventsWord(e, l)});
    }
    // From this range on, age digit 0 means all ages, the reverse of the ranges above. Slot 66 has
    // offset 6, giving b 1, a 1 and e 0: Punte, age groups, all events.
    if (slot >= 60 && slot <= 71) {
        const int v = slot - 60, b = v / 4, a = (v / 2) % 2, e = v % 2;
        const QString basis = b == 0 ? u"TVW"_qs : b == 1 ? u"Punte"_qs : u"IAAF"_qs;
        return join(word(l, u"Victor en Victrix Ludorum - ", u"Victor and Victrix Ludorum - "),
                    {basis, a == 0 ? allAges(l) : ageGroups(l), eventsWord(e, l)});
    }
    if (slot >= 72 && slot <= 83) {
        const int v = slot - 72, s = v / 4, a = (v / 2) % 2, e = v % 2;
        return join(word(l, u"Beste prestasies - ", u"Best Performances - "),
                    {sexWord(s, l), a == 0 ? allAges(l) : ageGroups(l), eventsWord(e, l)});
    }
    return {};
}

void ReportCatalogue::reset(Language l)
{
    flag.fill(0);
    rename(l);
}

void ReportCatalogue::rename(Language l)
{
    // Slot 0 and the slots above the last named one are not written, so their names stay as they
    // were.
    for (int slot = 1; slot <= kLastNamedSlot; ++slot)
        name[size_t(slot)] = slotName(slot, l);
}

const std::array<Family, kFamilyCount> &families()
{
    // The list is not in slot order: 60 to 83 come before 24 to 59. Its order matters because
    // familyOf returns a position in it, which is not the page number either: slot 30 gives index
    // 8, whose page is 7.
    static const std::array<Family, kFamilyCount> f{{
        {1, 3, 1},
        {4, 15, 2},
        {16, 16, 3},
        {17, 17, 4},
        {18, 18, 5},
        {19, 23, 6},
        {60, 71, 8},
        {72, 83, 9},
        {24, 59, 7},
        {84, 100, 10},
    }};
    return f;
}

// The ranges cover 1 to 100 without overlap, so at most one family matches; any number outside
// them gives -1.
int familyOf(int slot)
{
    for (int i = 0; i < kFamilyCount; ++i)
        if (slot >= families()[size_t(i)].first && slot <= families()[size_t(i)].last)
            return i;
    return -1;
}

// Values that a branch does not set stay empty, apart from the filter base, which defaults to 60.
SlotRule slotRule(int slot)
{
    SlotRule r;
    // Uses the same order as sexWord, so the sex that is run agrees with the one in the slot's
    // name.
    const auto sexOf = [](int index) { return index == 0 ? QChar(u'S') : index == 1 ? QChar(u'M') : QChar(u' '); };
    if (slot >= 1 && slot <= 3) {
        r.generator = Generator::TeamReport;
        r.filterBase = 80;
        r.reportSex = sexOf(slot - 1);
    } else if (slot >= 4 && slot <= 15) {
        r.generator = Generator::TeamStandings;
        r.filterBase = 80;
        r.reportSex = sexOf((slot - 4) / 4);
        // Age digit 0 means age groups in this range, as in the name of the slot.
        r.ageMode = ((slot - 4) / 2) % 2 == 0 ? 1 : 2;
    } else if (slot == 16) {
        r.generator = Generator::Participation;
        r.filterBase = 80;
    } else if (slot == 17) {
        r.generator = Generator::MedalStandings;
        r.filterBase = 0;
    } else if (slot == 18) {
        r.generator = Generator::MultiEvent;
        r.filterBase = 80;
    } else if (slot >= 19 && slot <= 21) {
        r.generator = Generator::ReprintList;
        r.filterBase = 20;
    } else if (slot == 22) {
        r.generator = Generator::ReprintGroups;
        r.filterBase = 20;
    } else if (slot == 23) {
        r.generator = Generator::ReprintImprovedRecords;
        r.filterBase = 20;
    } else if (slot >= 24 && slot <= 59) {
        const int k = (slot - 24) % 3;
        r.generator = k == 0 ? Generator::EventAverages
            : k == 1         ? Generator::AthletesPerEvent
                             : Generator::TeamsPerEvent;
        r.filterBase = 20;
        r.reportSex = sexOf((slot - 24) / 12);
    } else if (slot >= 60 && slot <= 71) {
        r.generator = Generator::VictorLudorum;
        r.filterBase = 40;
        // The digit is reversed against the team standings: 0 is all ages, mode 2. Slot 66 has
        // offset 6, so its digit is 1 and the mode is 1, with basis 6 / 4 = 1.
        r.ageMode = ((slot - 60) / 2) % 2 == 0 ? 2 : 1;
        r.victorBasis = (slot - 60) / 4;
    } else if (slot >= 72 && slot <= 83) {
        r.generator = Generator::BestPerformances;
        r.filterBase = 60;
        r.reportSex = sexOf((slot - 72) / 4);
        // Slot 74 has offset 2: sex index 0 gives S, and age digit 1 gives mode 1, age groups.
        r.ageMode = ((slot - 72) / 2) % 2 == 0 ? 2 : 1;
    } else if (slot == 84 || slot == 85) {
        r.generator = Generator::MegaResults;
        r.filterBase = 60;
        r.megaReportMode = slot - 83;
    }
    // Slot 0 and slots 86 to 100 match no branch and return the default rule, with no generator.
    return r;
}

} // namespace dovrin::reports
