#pragma once

#include "common/core/language.h"
#include "programme/domain/programmegrid.h"
#include "programme/domain/records.h"

#include <QHash>
#include <QString>
#include <vector>

namespace dovrin::db {
class Database;
}
namespace dovrin::docs {
class PrintControl;
struct ExportResult;
} // namespace dovrin::docs

namespace dovrin::programme {

/// Entry rows per event-definition number (Tnom), over all rounds.
struct EntryCounts {
    QHash<int, int> individual; ///< AtlD37
    QHash<int, int> relay; ///< AtlD28
};
/// One grouped read of AtlD37 and AtlD28.
EntryCounts readEntryCounts(db::Database &meeting);
/// How many athletes the meeting holds (AtlD30).
int readAthleteCount(db::Database &meeting);

/// One event of the analysis.
struct AnalysisRow {
    QString number; ///< the event's number and sub-number: "9a"
    QString event;
    QString level; ///< the first letter of the round
    QString time;
    QString genderAge; ///< "M - 12"
    int entries = 0; ///< individual and relay entries over all rounds
    QString record, holder, year; ///< of the set's first record of the event
};

/// The cells of an analysis row, as the grid and the report show them: number, event, level, time,
/// gender and age, entries, record, holder, year.
QStringList analysisCells(const AnalysisRow &row);

/// The analysis rows and the summary as its labels show it.
struct Analysis {
    std::vector<AnalysisRow> rows;
    QString itemCount, athleteCount, participantCount, perAthlete, recordCount, recordSetTitle;
};

/// The title of the record set: "Rekord stel: " / "Record set: ", name, " (", symbol, ")".
QString analysisSetTitle(const QString &name, const QString &symbol, Language l);

/// Reads the analysis from the programme grid as it stands and the records grid as last displayed.
/// `displayedSetTitle` names the set the records grid shows; the title stays `previous.recordSetTitle` when no
/// event has a record, and an empty programme leaves `previous` as it was.
Analysis readAnalysisData(const ProgrammeRows &programme, const std::vector<RecordGridRow> &records,
                          const EntryCounts &counts, int athleteCount, const QString &displayedSetTitle,
                          const Analysis &previous = {});

enum class AnalysisOrder { Events, Number };
/// Orders the rows; rows equal on every key keep their order.
void fillAnalysisGrid(std::vector<AnalysisRow> &rows, AnalysisOrder order);

/// Builds the analysis report into `printer` and saves it as "Analyze.doc" in `dataFolder`; nothing is
/// built when the analysis has no rows (the result then has no path).
docs::ExportResult printAnalysisReport(docs::PrintControl &printer, const Analysis &analysis, const QString &dataFolder,
                                       double fontSize, const QString &ownLogo, Language l);

/// The ten field boxes of the records report, in their order.
enum RecordField {
    RfName = 0,
    RfSurname,
    RfGender,
    RfAge,
    RfYear,
    RfDate,
    RfTrack,
    RfTeam,
    RfRecord,
    RfEvent,
    kRecordFields
};
struct RecordsReportFields {
    bool ticked[kRecordFields] = {true, true, true, true, false, false, false, false, true, true};
};

/// Column format, heading and width in cm of the records report for the ticked boxes.
struct RecordsReportLayout {
    QString format, heading;
    double width = 0;
};
RecordsReportLayout recordsReportLayout(const RecordsReportFields &fields, Language l);

/// Builds the records report of the displayed set into `printer` and saves it as "Rekords.doc";
/// nothing is built when the records grid is empty.
docs::ExportResult printRecordsReport(docs::PrintControl &printer, const std::vector<RecordGridRow> &records,
                                      const RecordsReportFields &fields, const QString &setName,
                                      const QString &setSymbol, const QString &dataFolder, double fontSize, Language l);

} // namespace dovrin::programme
