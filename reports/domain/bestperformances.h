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

/// The options of the page "Prestasie" as the report reads them.
struct BestOptions {
    bool threshold = false; ///< every row at or above N points, else N rows
    QString limitText = u"20"_qs; ///< as typed: the count N or the threshold
    bool iaaf = false; ///< rank by Tvw, else by Tpnt
    bool allTeams = true;
    std::vector<bool> teams; ///< the teams ticked in team list 5, in the order of `rsTeams`
    bool allEvents = true;
    bool bestOnly = false; ///< one row per athlete
    bool groupAgeLine = false; ///< groups ticked: the age line names the bounds

    static BestOptions fromPage(const ReportOptions &o);
};

/// A listed row: the entry row and its points.
struct BestRow {
    double points = 0;
    const EntryRow *row = nullptr;
};

/// The ranked, cut-off rows of one section; `sex` is 'S', 'M' or ' '.
std::vector<BestRow> collectBestPerformances(const ReportData &data, const std::vector<EntryRow> &entries,
                                             const BestOptions &o, const EventGroupFilter &filter, QChar sex,
                                             int ageFrom, int ageTo);

/// The eight cells of each listed row: place, name, surname, age label, team, event, result, points.
std::vector<QStringList> bestPerformanceCells(const ReportData &data, const std::vector<BestRow> &rows, Language l);

/// Slots 72 to 83: one section for all ages or one per report age group.
void printBestPerformancesByAgeGroup(ReportContext &ctx);

} // namespace dovrin::reports
