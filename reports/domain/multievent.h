#pragma once

#include "common/core/language.h"
#include "reports/domain/ranking.h"
#include "reports/domain/reportdata.h"

#include <QStringList>

#include <vector>

namespace dovrin::reports {

struct ReportContext;

/// One listed multi-event result.
struct MultiEventRow {
    QString SM;
    double age = 0;
    double athleteNumber = 0;
    int event = 0;
    double points = 0;
    QString pointsText; ///< as stored; empty when the field is
    QString placeText;
    QString performance;
    QString Naam, Van, team;
};

/// The multi-event result text: capture's special results (0.2 "DNR", 0.3 "DNF"), a time with a
/// leading blank, or "##0.00" for field events.
QString multiEventResultText(double performance, const EventDefRow &definition);

/// The rows of levels 7 to 10 with a performance and an athlete, by gender (men first), age and
/// athlete, each athlete's rows in read order.
std::vector<MultiEventRow> collectMultiEventRows(const ReportData &data, const std::vector<EntryRow> &entries);

/// The body of the table for the gender choice (0 men, 1 women, 2 both): one block
/// per athlete closed by its total line.
std::vector<QStringList> multiEventBody(const ReportData &data, const std::vector<MultiEventRow> &rows, int choice,
                                        Language l);

/// Slot 18.
void printMultiEventStandings(ReportContext &ctx);

} // namespace dovrin::reports
