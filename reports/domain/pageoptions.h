#pragma once

#include "common/core/language.h"
#include "reports/domain/eventgroups.h"
#include "reports/domain/reportdata.h"

#include <QString>

#include <array>
#include <vector>

namespace dovrin::reports {

constexpr int kTeamLists = 7; ///< the team lists of the pages, 0 to 6
constexpr int kProgrammeLists = 5; ///< the programme lists of the pages, 0 to 4
constexpr int kMedalPlaces = 10; ///< the medal page's place weights

/// Ticks for men, women and both.
using SexTicks = std::array<bool, 3>;

/// The team details page (1).
struct TeamDetailsChoices {
    bool allTeams = false;
    bool heats = false; ///< heats' results listed too
    bool unplaced = false; ///< athletes without a place listed too
    bool allPlaces = false;
    QString lastPlace; ///< the lowest place listed when not all places are
    SexTicks sexes{};
    bool asaPoints = false;
    bool iaafPoints = false;
    int order =
        0; ///< 0 performance, 1 sex and performance, 2 names, 3 sex and names, 4 sex, age and names, 5 programme
};

/// The team scores page (2).
struct ScoreChoices {
    bool allTeams = false;
    bool averages = false;
    bool ratios = false;
    bool bCompetition = false;
    int bCompetitionShown = 0; ///< 0 together, 1 separately
    bool chosenEvents = false; ///< only the events ticked in programme list 1
    bool eventGroups = false; ///< only the event groups of boxes 80 to 99
    bool analysis = false;
    std::array<bool, 3> bases{}; ///< ASA, IAAF, the point system
    SexTicks sexes{};
    std::array<bool, 2> ages{}; ///< all ages, group sections
    bool allPerformances = false; ///< else the best-n counts below
    QString bestCountMen, bestCountWomen, bestCountTotal;
    bool relays = false;
    bool relaysInBest = false; ///< relays count among the best n
    int sortKey = 0; ///< 0 table points (Tpnt), 1 the point system (Pnt)
};

/// The participation page (3).
struct ParticipationChoices {
    bool allTeams = false;
    bool allAges = false;
    int sexes = 0; ///< 0 men, 1 women, 2 both apart, 3 both together
    QString ageFrom, ageTo;
};

/// The medals page (4).
struct MedalChoices {
    bool allTeams = false;
    bool perAthlete = false; ///< divided by the number of athletes
    int events = 0; ///< 0 all, 1 chosen in programme list 2, 2 event groups
    QString places; ///< the places that win a medal
    std::array<QString, kMedalPlaces> placeWeights;
};

/// The multi-event page (5).
struct MultiEventChoices {
    int sexes = 0; ///< 0 men, 1 women, 2 both
    int basis = 0; ///< 0 ASA, 1 IAAF
};

/// The reprint page (6).
struct ReprintChoices {
    int events = 0; ///< 0 all, 1 a series, 2 chosen, 3 groups, 4 records improved
    int recordsShown = 0; ///< 0 the whole event, 1 the record alone
    int rounds = 0; ///< 0 finals, 1 heats, 2 all results
    QString seriesFrom, seriesTo;
    bool allPlaces = false;
    QString placeFrom, placeTo;
    bool multiEvents = false;
    bool allAges = false;
    QString ageFrom, ageTo;
    bool asaPoints = false;
    bool iaafPoints = false;
};

/// The statistics page (7).
struct StatisticsChoices {
    bool allTeams = false;
    bool allEvents = false;
    SexTicks sexes{};
    std::array<bool, 2> ages{}; ///< all athletes together, group divisions
    bool averages = false;
    bool teamAnalysis = false;
    bool athletesPerEvent = false;
    bool allPlaces = false;
    QString placeFrom, placeTo;
};

/// The victor ludorum page (8).
struct VictorChoices {
    bool allTeams = false;
    bool allEvents = false;
    bool bCompetition = false;
    std::array<bool, 2> ages{}; ///< all athletes, groups
    std::array<bool, 2> sexes{}; ///< men, women
    int basis = 0; ///< 0 ASA, 1 points, 2 IAAF
    QString bonus, eventCount, listed;
};

/// The best performances page (9).
struct BestPerformanceChoices {
    bool allTeams = false;
    bool allEvents = false;
    bool bestOnly = false; ///< an athlete's best event alone
    SexTicks sexes{};
    std::array<bool, 2> ages{}; ///< all, groups
    int limit = 0; ///< 0 a number of athletes, 1 better than a number of points
    int table = 0; ///< 0 ASA, 1 IAAF
    QString limitText;
};

/// The choices of the report pages of one main form as values: the form fills them from its
/// controls, the slot rules and the generators read them. Each language's form keeps its own.
struct ReportOptions {
    TeamDetailsChoices teamDetails;
    ScoreChoices scores;
    ParticipationChoices participation;
    MedalChoices medals;
    MultiEventChoices multiEvents;
    ReprintChoices reprints;
    StatisticsChoices statistics;
    VictorChoices victor;
    BestPerformanceChoices best;
    int megaRules = 0; ///< 0 ASA, 1 IAAF
    /// The event-group boxes, five blocks of twenty.
    std::array<bool, kEventGroupBoxes> eventGroups{};
    /// The report family boxes of the first page.
    std::array<bool, 10> families{};
    std::array<std::vector<bool>, kTeamLists> teamSelection;
    std::array<std::vector<bool>, kProgrammeLists> programmeSelection;

    /// The ticks of one block of twenty event-group boxes.
    std::array<bool, kEventGroups> block(int base) const;
};

/// The values the forms hold before their first activation; they differ by language in a few
/// places (all teams on the scores page, best only, the ticked event-group blocks).
ReportOptions startOptions(Language l);

/// The values every activation gives the pages (their controls marked to be reset), from the
/// meeting settings, with every team and programme entry selected.
void applyActivationValues(ReportOptions &o, const ReportSettings &settings, int teamCount, int programmeCount);

/// Ticks every check box of the pages (not the event-group or family boxes): the fullest run.
void tickEveryBox(ReportOptions &o);

/// The medal places on leaving their box: below 1 becomes "1", above 10 "10", anything else stays as typed.
QString clampMedalPlaces(const QString &text);

} // namespace dovrin::reports
