#pragma once

#include "reports/domain/reportdata.h"

#include "common/core/athlete.h"
#include "common/meet/athleterow.h"
#include "common/meet/entryrow.h"

#include <QHash>
#include <QString>

#include <vector>

namespace dovrin::reports {

struct ReportContext;

/// One section of a per-age-group report: its bounds and its pass number from 1.
struct AgeSection {
    int from = 0;
    int to = 0;
    int index = 1;
};
/// All ages from MinGrens to MaxGrens for `AgeMode` 2; otherwise one section per AtlD14 row up
/// to `Agp`, stopping at the last row when the table holds fewer.
std::vector<AgeSection> ageSections(const ReportData &data, int ageMode);

/// A stored performance as the ranking reports print it: "##0.00" for field events (kinds 7 and
/// 8), a time for everything else, also for an event missing from the catalogue.
QString rankingResultText(double performance, const EventDefRow &definition);

// The reports read an entry row's numbers as stored, fraction and all (value()), and tell a blank
// apart from 0 (isBlank()); the event cut to a whole number.
using meet::EntryRow;
inline int eventOf(const EntryRow &r) { return int(r.Tnom.value()); }
using meet::readEntryRows;
/// Every AtlD37 row in the order of `rsEntries` (Nommer, Tnom).
inline std::vector<EntryRow> readEntryRows(const ReportData &data) { return readEntryRows(data.rsEntries()); }

// The reports read an athlete's numbers as stored, a text's leading number and the age's fraction
// kept; the team and running number cut to whole numbers.
using meet::AthleteRow;
inline int athleteTeam(const AthleteRow &a) { return int(a.SpanNo.value()); }
inline long long entryNumberOf(const AthleteRow &a) { return athleteNumber(athleteTeam(a), int(a.Nommer.value())); }
/// Every athlete of `rsAthletes`, in its order.
std::vector<AthleteRow> readAthletes(const ReportData &data);

/// The first definition and event type of each number, found without a search of the tables.
class CatalogueIndex {
public:
    explicit CatalogueIndex(const ReportData &data);
    /// The first definition with that Nommer, or the spare (not present) entry.
    const EventDefRow &definition(int nommer) const;
    /// The first event type with that Nom; null without one.
    const meet::EventType *eventType(int nom) const;

private:
    const ReportData &m_data;
    QHash<int, int> m_definitions, m_types;
};

} // namespace dovrin::reports
