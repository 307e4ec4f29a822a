#pragma once

#include "reports/domain/pageoptions.h"
#include "reports/domain/reportdata.h"

#include <QChar>
#include <QStringList>

#include <array>
#include <vector>

namespace dovrin::reports {

struct ReportContext;

/// The nine counts of a row: athletes, no place, heat, semi-final, final, first six, bronze,
/// silver, gold.
using ParticipationCounts = std::array<int, 9>;

struct ParticipationRow {
    QString team; ///< Afkort
    QChar sex; ///< 'S', 'M' or ' '
    int maleKey = 0; ///< team number matched by men's athletes and by entry rows
    int femaleKey = 0; ///< team number matched by women's athletes
    ParticipationCounts men{};
    ParticipationCounts women{};
    /// The counts printed: the women's for an "M" row, the men's for any other.
    const ParticipationCounts &shown() const { return sex == u'M' ? women : men; }
};

/// The counted rows of the participation analysis and the totals of columns 2 to 10.
struct ParticipationTable {
    std::vector<ParticipationRow> rows;
    std::array<double, 9> totals{};
};

/// Counts athletes and entry rows per team as page 3's options ask: the sex choice, the teams
/// ticked in team list 2 unless all teams, the ages from and to unless all ages. Any number of teams.
ParticipationTable countParticipation(const ReportData &data, const ReportOptions &options);

/// The body rows of the printed table: team rows, an empty row, the totals row.
std::vector<QStringList> participationCells(const ParticipationTable &table, Language l);

/// The report of slot 16.
void printParticipationAnalysis(ReportContext &ctx);

} // namespace dovrin::reports
