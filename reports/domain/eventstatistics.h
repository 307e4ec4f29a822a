#pragma once

#include "common/core/language.h"
#include "reports/domain/pageoptions.h"
#include "reports/domain/reportdata.h"

#include <QChar>
#include <QString>

#include <vector>

namespace dovrin::reports {

struct ReportContext;

enum class Statistic { Averages, AthletesPerEvent, TeamsPerEvent };

/// What a statistics slot's number says: 24 + 12 s + 6 a + 3 e + t.
struct StatisticsSlot {
    QChar sex = u' '; ///< 'S', 'M' or ' '
    bool ageGroups = false; ///< a = 0: one section per report age group
    bool selectedItems = false; ///< e = 1: only the programme rows selected in programme list 3
    Statistic statistic = Statistic::Averages;
};
/// The slot's meaning; false outside 24 to 59.
bool statisticsSlot(int slot, StatisticsSlot &out);

/// One event line: label, entries of every team, of the chosen teams, placed, counted, points and
/// the average. The teams statistic counts teams in the first three for individual events.
struct EventLine {
    QString label;
    int entries = 0, chosen = 0, placed = 0, counted = 0;
    double points = 0;
    double average = 0;
    QString averageText;
};

/// The average per counted entry cut (not rounded) to two decimals, "0.00" when none is counted.
double truncatedAverage(double points, int counted);

/// What limits one section.
struct SectionScope {
    QChar sex = u' ';
    double ageFrom = 0, ageTo = 0;
    const std::vector<bool> *programmeChoice = nullptr; ///< null: every programme row
};

/// The lines of one section in programme order, before sorting.
std::vector<EventLine> collectEventLines(const ReportData &data, const ReportOptions &o, const SectionScope &scope,
                                         Statistic statistic, Language l);
/// The order of each statistic (ties keep their order).
void sortEventLines(std::vector<EventLine> &lines, Statistic statistic);

/// The three statistics reports.
void printEventAverages(ReportContext &ctx);
void printAthletesPerEvent(ReportContext &ctx);
void printTeamsPerEvent(ReportContext &ctx);

} // namespace dovrin::reports
