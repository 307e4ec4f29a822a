#pragma once

#include "core/language.h"
#include "eventgroups.h"
#include "reportdata.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

namespace dovrin::reports {

constexpr int kTeamLists = 7; ///< `lstTeams(0)` to `lstTeams(6)`
constexpr int kProgrammeLists = 5; ///< `lstProg(0)` to `lstProg(4)`

/// The option controls of the report pages of one main form as values, by control name
/// ("chkGes(0)", "optOntSM", "txtVanaf"): the form fills it from its widgets, the slot rules and
/// the generators read it. Each language's form keeps its own.
struct ReportOptions {
    std::map<QString, bool> checks;   ///< check boxes
    std::map<QString, int> options;   ///< option groups: the index of the selected button
    std::map<QString, QString> texts; ///< text boxes
    std::array<bool, kEventGroupBoxes> chkitm{};
    std::array<bool, 10> families{}; ///< `chkVerslag(0..9)`
    std::array<std::vector<bool>, kTeamLists> teamSelection;
    std::array<std::vector<bool>, kProgrammeLists> programmeSelection;

    bool check(const QString &name) const;
    int option(const QString &name) const;
    QString text(const QString &name) const;
    /// The ticks of one block of twenty event-group boxes.
    std::array<bool, kEventGroups> block(int base) const;
};

/// The values the forms hold before their first activation; they differ by language in a few
/// places (`chkSpan`, `chkBest`, the ticked event-group blocks).
ReportOptions startOptions(Language l);

/// The values every activation gives the pages (their controls marked to be reset), from the
/// meeting settings, with every team and programme entry selected.
void applyActivationValues(ReportOptions &o, const ReportSettings &settings, int teamCount, int programmeCount);

/// `txtMedP` on leaving it: below 1 becomes "1", above 10 "10", anything else stays as typed.
QString clampMedalPlaces(const QString &text);

} // namespace dovrin::reports
