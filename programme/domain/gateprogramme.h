#pragma once

#include "common/core/language.h"
#include "programme/domain/documentdata.h"
#include "programme/domain/programmegrid.h"
#include "programme/domain/standardprogramme.h"

namespace dovrin::docs {
class PrintControl;
struct ExportResult;
} // namespace dovrin::docs

namespace dovrin::programme {

/// The kind of the last event title built in a document.
enum class TitleKind { None, Alternative, Normal };

/// The one-line title of an event of the gate programmes (fields split by TAB). With
/// `alternativeLanguage` titles alternate normal, alternative (the Afrikaans word set), normal, ...
/// from `last`, which the call updates.
QString formatEventTitle(const ProgrammeGridRow &row, Language l, bool alternativeLanguage, TitleKind &last);

/// The heat label under a title of that kind: "Heat :" under a normal English title, else "Lopie :".
QString heatLabel(TitleKind title, Language l);

/// The record lines of an event after its "Rekord(s): " heading: per active set with a record,
/// its name, " - ", the value and three blanks, with holder, team, venue and date for all data.
QString formatEventRecords(const RecordIndex &records, const std::vector<RecordSetRow> &sets, int tnom, EventKind kind,
                           bool allData, RecordDate date, Language l);

/// The numbered blank result lines for 3, 6 or 9 places (CRLF between lines).
QString addResultLines(int places);

struct GateProgrammeOptions {
    double fontSize = 12;
    RecordsOption records = RecordsOption::None;
    RecordDate recordDate = RecordDate::None;
    bool includeNames = false;
    bool drawOrder = false; ///< names by heat and lane, always included
    bool initials = false;
    bool alternativeLanguage = false;
    int places = 3;
    std::function<void(int)> progress; ///< told the grid row (from 1) being printed
};

/// The text of every event's cell, in grid order (lines split by CRLF). An event whose level text
/// is not in the level list gets no entrants; entrants come in athlete-number order, or by heat and
/// lane with `drawOrder`.
QStringList gateProgrammeCells(const ProgrammeRows &rows, const GateData &data, const ProgrammeRecords &records,
                               const GateProgrammeOptions &options, Language l);

/// The gate programme: one table of one 18 cm column with a cell per event; saved as `documentPath`.
docs::ExportResult printGateProgramme(docs::PrintControl &printer, const ProgrammeRows &rows, const GateData &data,
                                      const ProgrammeRecords &records, const GateProgrammeOptions &options,
                                      const QString &documentPath, Language l);

} // namespace dovrin::programme
