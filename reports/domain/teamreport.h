#pragma once

#include "reports/domain/pageoptions.h"
#include "reports/domain/reportdata.h"

#include "common/core/levels.h"
#include "common/meet/athleterow.h"
#include "common/meet/entryrow.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <array>
#include <vector>

namespace dovrin::reports {

struct ReportContext;

/// One line of a team's table: columns 0 to 12 of the team line (number, surname, first name,
/// vest number, gender-age code, age, event, result, place, points key, TVW, IAAF, programme
/// number).
using TeamReportLine = std::array<QString, 13>;

struct TeamReportLines {
    std::vector<TeamReportLine> lines; ///< the athletes' lines in the chosen order, then the relays
    int gold = 0, silver = 0, bronze = 0;
};

/// The programme numbers by event definition and round, read once per report.
class ProgrammeNumbers {
public:
    explicit ProgrammeNumbers(const ReportData &data);
    /// "  7", " 42", "123": the item of that event and round, else the event's first item, else "0".
    QString text(int tnom, Level level) const;

private:
    struct Item {
        int tabverw;
        Level level; ///< UFvlak; a blank one reads as -1, no level
        int nommer;
    };
    std::vector<Item> m_items;
};

/// The rows of the team report, read once per report: the athletes of each team by SM, Van,
/// Naam, Oud; the entry rows of each entry number and the relay rows of each team in stored order.
class TeamReportRows {
public:
    explicit TeamReportRows(const ReportData &data);
    const std::vector<meet::AthleteRow> &athletes(int team) const;
    const std::vector<meet::EntryRow> &entries(double number) const;
    const std::vector<meet::EntryRow> &relays(int team) const;

private:
    QHash<int, std::vector<meet::AthleteRow>> m_athletes;
    QHash<double, std::vector<meet::EntryRow>> m_entries;
    QHash<int, std::vector<meet::EntryRow>> m_relays;
};

/// `collectTeamReportLines`: the lines and medals of one team for the report of `sex` ('S',
/// 'M' or ' ') under page 1's options.
TeamReportLines collectTeamReportLines(const ReportData &data, const TeamReportRows &rows, const ReportOptions &o,
                                       QChar sex, int team, const ProgrammeNumbers &programme, Language l);

/// Orders athletes' lines by the chosen order (0 to 5, TeamDetailsChoices::order); lines equal in every key keep their
/// order.
void orderTeamReportLines(std::vector<TeamReportLine> &lines, int order);

/// The report of slots 1 to 3 (`printTeamReport`).
void printTeamReport(ReportContext &ctx);

} // namespace dovrin::reports
