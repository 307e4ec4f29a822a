#pragma once

#include "pageoptions.h"
#include "reportdata.h"

#include <QString>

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
    QString text(int tnom, int uvlak) const;

private:
    struct Item {
        int tabverw, ufvlak, nommer;
    };
    std::vector<Item> m_items;
};

/// `CollectTeamReportLines`: the lines and medals of one team for the report of `sex` ('S',
/// 'M' or ' ') under page 1's options.
TeamReportLines CollectTeamReportLines(const ReportData &data, const ReportOptions &o, QChar sex, int team,
                                       const ProgrammeNumbers &programme, Language l);

/// Orders athletes' lines by `optSvolg` (0 to 5); lines equal in every key keep their order.
void orderTeamReportLines(std::vector<TeamReportLine> &lines, int order);

/// The report of slots 1 to 3 (`PrintTeamReport`).
void PrintTeamReport(ReportContext &ctx);

} // namespace dovrin::reports
