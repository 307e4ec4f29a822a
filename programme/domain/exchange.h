#pragma once

#include "programme/domain/catalogue.h"
#include "programme/domain/programmegrid.h"
#include "common/sheets/reader.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace dovrin::db {
class Database;
}

namespace dovrin::programme {

/// One row of the exchange grid: an item as a workbook holds it, with the record of its event. The cells
/// stay texts as the workbook or the programme grid gave them: the programme's save checks them, and the
/// export writes the leading number of the number cells.
struct ExchangeRow {
    QString number{};
    QString sub{};
    QString time{}; ///< "hh:mm"
    QString gender{}; ///< in the form's language
    QString age{};
    QString event{};
    QString level{}; ///< in the form's language
    QString place{};
    QString record{};
    QString year{};
    QString name{};
    QString surname{};
    QString team{};
    QString table{}; ///< event-definition number
    std::optional<EventKind> kind{}; ///< kind of event of the definition `table` names; none when it names none

    bool operator==(const ExchangeRow &) const = default;
};
using ExchangeRows = std::vector<ExchangeRow>;

/// Items are read from this sheet row on, and at most up to the last row.
constexpr int kFirstItemRow = 6;
constexpr int kLastItemRow = 1000;

/// What reading a workbook came to.
struct WorkbookRead {
    enum class Status {
        Read, ///< `rows` replaces the grid
        NotItems, ///< row 6 holds no item (`cell`): the grid keeps its rows
        TextInNumberCell, ///< an item row holds text where a number belongs (`cell`): the grid keeps its rows
        Failed, ///< the file could not be read: the grid keeps its rows
    };
    Status status = Status::Failed;
    ExchangeRows rows;
    QString sheet; ///< the worksheet read
    QString cell; ///< the cell that made the sheet no programme, as "G6"
    sheets::Reader::Error error = sheets::Reader::Error::None;
    QString detail; ///< the reader's English text, for a message's details
};

/// Reads the first worksheet of a workbook into rows (the kinds left to fillEventKinds).
/// Gender and level names are given in the form's language `l`.
WorkbookRead readSpreadsheet(const QString &path, Language l);

/// A cell's time as "hh:mm": times given as text ("8:30"), as a time the reader wrote out
/// ("8:30:00.00", "45:00.00") or as a fraction of a day; other text unchanged.
QString exchangeTimeText(const QString &cell);
/// The gender word of a workbook cell in the form's language: a capital M first is male.
QString exchangeGender(const QString &cell, Language l);
/// The level name of a workbook cell in the form's language: a level name of either list gives its
/// level; other texts go by their first letter (F final, S semi-final, else quarter-final).
QString exchangeLevel(const QString &cell, Language l);

/// The kind of every row: that of the event definition its table number names, none for none.
void fillEventKinds(ExchangeRows &rows, const Catalogue &catalogue);

/// The programme grid's rows as exchange rows (the item's cells and the event-definition number).
ExchangeRows readProgrammeForExport(const ProgrammeRows &programme, const Catalogue &catalogue);
/// The exchange rows as programme grid rows, to be saved by the programme's own save.
struct ProgrammeImport {
    ProgrammeRows rows;
    std::vector<int> defaulted; ///< exchange rows (1-based) that match no item: "H", wind 0, no day
};
/// A workbook holds no day, timing or results mark: a row that matches an item of `programme`
/// (number, sub and event definition) keeps that item's; the others take "H" and wind 0, and the
/// save gives them day 1.
ProgrammeImport writeImportToProgramme(const ExchangeRows &rows, const ProgrammeRows &programme);

/// The record text of the exchange grid: kind 2 as "m:ss.xx" or "h:mm:ss.xx", others plain.
QString exchangeRecordText(double rek, EventKind kind);

/// Puts the set's record of each row's event into its record, year, name, surname and team; rows
/// without one stay as they are.
void readRecordsForExport(db::Database &meeting, int verw, ExchangeRows &rows);

struct RecordsWrite {
    int stored = 0;
    std::vector<int> skipped; ///< data rows (1-based) with a record text that was not stored
};
/// Stores the record of every row with a record text into set `verw`, replacing the set's record of
/// the event or adding one; rows whose performance is no value above 0 or whose event number is not
/// above 0 are skipped. One transaction; throws db::Error with nothing written on failure.
RecordsWrite writeImportToRecords(db::Database &meeting, int verw, const ExchangeRows &rows);

/// The export name: the typed text before its first "." with ".xlsx", "Program.xlsx" when empty.
QString normaliseExportName(const QString &typed);
/// A typed name that is no plain file name (a separator, "..").
bool exportNameRefused(const QString &typed);

/// "100m - 0007": the item key of the workbook's column H; none when the number is not a whole number.
std::optional<QString> exchangeItemKey(const QString &item, const QString &tableNumber);

struct ExportResult {
    enum class Status { Written, NoEventNumber, Exists, WriteFailed };
    Status status = Status::Written;
    int row = 0; ///< the data row without an event-definition number
    QString detail; ///< what failed, for a message's details
    bool diskFull = false;
};
/// Writes the rows as an exchange workbook at `path`, through a temporary file renamed into place so a
/// failure leaves no partial file; an existing file is replaced only when `replace` is set.
ExportResult exportWorkbook(const QString &path, const ExchangeRows &rows, bool replace);

} // namespace dovrin::programme
