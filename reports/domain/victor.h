#pragma once

#include "common/core/language.h"
#include "reports/domain/eventgroups.h"
#include "reports/domain/pageoptions.h"
#include "reports/domain/ranking.h"
#include "reports/domain/reportdata.h"

#include <QStringList>

#include <vector>

namespace dovrin::reports {

struct ReportContext;

/// The options of the page "Vict." as the report reads them.
struct VictorOptions {
    int basis = 0; ///< `VictorBasis`: 0 "ASA" (Tpnt), 1 place points, 2 "IAAF" (Tvw)
    QString bonusText = u"0"_qs; ///< the bonus as typed
    QString countText = u"4"_qs; ///< as typed: N performances per athlete
    QString listedText = u"5"_qs; ///< as typed: V men and V women
    bool allTeams = true;
    std::vector<bool> teams; ///< the teams ticked in team list 4, in the order of `rsTeams`
    bool allEvents = true;
    bool bCompetition = false;

    static VictorOptions fromPage(const ReportOptions &o, int basis);
};

/// A counted performance of one athlete.
struct VictorPerformance {
    QString sex; ///< `SM` of the event; empty when the event is not in the catalogue
    double points = 0;
    EntryRow row;
};

/// One athlete of the ranking.
struct VictorScore {
    QString sex;
    double total = 0;
    int athlete = 0; ///< position in `rsAthletes`
    std::vector<VictorPerformance> counted;
};

/// The ranking of one section: men's codes first, then by total, ties in athlete order.
std::vector<VictorScore> collectVictorScores(const ReportData &data, const std::vector<AthleteRow> &athletes,
                                             const std::vector<EntryRow> &entries, const VictorOptions &o,
                                             const EventGroupFilter &filter, bool allAges, int ageFrom, int ageTo);

/// The Victor (men) and Victrix (women) entries of the ranking, V each.
struct VictorSelection {
    std::vector<const VictorScore *> victor, victrix;
};
VictorSelection selectVictors(const std::vector<VictorScore> &ranking, double listed);

/// The eleven cells of each listing line of one athlete.
std::vector<QStringList> victorLines(const ReportData &data, const std::vector<AthleteRow> &athletes,
                                     const VictorScore &score, const VictorOptions &o);

/// Slots 60 to 71: one section for all ages or one per report age group.
void printVictorLudorumByAgeGroup(ReportContext &ctx);

} // namespace dovrin::reports
