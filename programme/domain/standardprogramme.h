#pragma once

#include "common/core/language.h"
#include "programme/domain/documentdata.h"
#include "programme/domain/programmegrid.h"

#include <functional>
#include <optional>

namespace dovrin::meet {
struct MeetSettings;
}
namespace dovrin::docs {
class PrintControl;
struct ExportResult;
} // namespace dovrin::docs

namespace dovrin::programme {

/// The caption of an event's gender and age in the programme ("Mans", "Seuns - 12", "Women - 30").
QString programmeCaption(const QString &genderText, const QString &age, Language l);

struct StandardProgrammeOptions {
    double fontSize = 12;
    std::optional<int> onlyDay; ///< print only this day's events, under its day line
    QString ownLogo; ///< empty: left out
    RecordsOption records = RecordsOption::None;
    RecordDate recordDate = RecordDate::None;
    std::function<void(int)> progress; ///< told the grid row (from 1) being printed
};

/// The records a programme document prints: the active sets, all records, and the event kind of a
/// definition number (kind 0 when unknown).
struct ProgrammeRecords {
    std::vector<RecordSetRow> sets;
    RecordIndex records;
    std::function<EventKind(int)> kindOf = [](int) { return EventKind{}; };
};

/// Page budgets in lines of the standard programme for a records option and `sets` active sets.
struct PageBudgets {
    int first = 40, later = 40;
};
PageBudgets standardPageBudgets(RecordsOption records, int sets);

/// The standard programme: one table per page under the page heading, a new page at every change
/// of day and when the page's lines pass its budget, with the records of the active sets when asked.
/// Records cannot be shown without an active set: `options.records` then becomes None. Saved as
/// `documentPath`.
docs::ExportResult printStandardProgramme(docs::PrintControl &printer, const ProgrammeRows &rows,
                                          const meet::MeetSettings &meet, const QString &documentPath,
                                          StandardProgrammeOptions &options, const ProgrammeRecords &records,
                                          Language l);

} // namespace dovrin::programme
