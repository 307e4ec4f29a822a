#pragma once

#include "common/core/language.h"

#include <QString>

#include <array>
#include <optional>

namespace dovrin::reports {

/// Slots 0 to 100; 1 to 85 are named.
constexpr int kSlotCount = 101;
constexpr int kLastNamedSlot = 85;
constexpr int kFamilyCount = 10;

/// The name of a slot in a language; empty for 0 and 86 to 100.
QString slotName(int slot, Language l);

/// `ReportCatalogue`: the name and flag of every slot, shared by both main forms.
struct ReportCatalogue {
    std::array<QString, kSlotCount> name;
    std::array<int, kSlotCount> flag{};

    /// The activation's step: every flag cleared, slots 1 to 85 named in the form's language.
    void reset(Language l);
    /// Slots 1 to 85 named in the form's language; the flags stay.
    void rename(Language l);
    void mark(int slot)
    {
        if (slot > 0 && slot < kSlotCount)
            flag[size_t(slot)] = 1;
    }
    bool flagged(int slot) const { return slot > 0 && slot < kSlotCount && flag[size_t(slot)] == 1; }
};

/// A report family: one family box of page 0 and its range of slots.
struct Family {
    int first;
    int last;
    int page; ///< the options page of `tabVerslag`
};
const std::array<Family, kFamilyCount> &families();
/// The family index of a slot; -1 for slot 0.
int familyOf(int slot);

/// The report generators a slot can call.
enum class Generator {
    None,
    TeamReport,
    TeamStandings,
    Participation,
    MedalStandings,
    MultiEvent,
    ReprintList,
    ReprintGroups,
    ReprintImprovedRecords,
    EventAverages,
    AthletesPerEvent,
    TeamsPerEvent,
    VictorLudorum,
    BestPerformances,
    MegaResults,
};

/// One row of the slot table: what the run sets before the slot's generator runs. A value left
/// empty keeps what an earlier report left.
struct SlotRule {
    Generator generator = Generator::None;
    int filterBase = 60; ///< the event-group block in effect when the generator starts
    std::optional<QChar> reportSex; ///< 'S', 'M' or ' '
    std::optional<int> ageMode; ///< 1 age groups, 2 all ages
    std::optional<int> victorBasis; ///< 0 "ASA", 1 "Punte", 2 "IAAF"
    std::optional<int> megaReportMode; ///< 1 summary, 2 full report
};
SlotRule slotRule(int slot);

} // namespace dovrin::reports
