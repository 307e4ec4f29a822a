#pragma once

#include "common/meet/sheetevents.h"
#include "common/meet/teamworkbook.h"

#include "common/core/language.h"
#include "entries/domain/entryrows.h"
#include "entries/domain/meetdata.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <map>
#include <tuple>
#include <optional>
#include <utility>
#include <vector>

namespace dovrin::entries {

/// The cells of a workbook as its reader gives them: worksheets by position and cells by row and
/// column, all counted from 1; each cell the text a person typed there, "" when empty or absent.
class WorkbookCells {
public:
    virtual ~WorkbookCells() = default;
    virtual int sheetCount() const = 0;
    virtual QString text(int sheet, int row, int col) const = 0;
};

/// A workbook held in memory, filled cell by cell.
class MemoryWorkbook : public WorkbookCells {
public:
    explicit MemoryWorkbook(int sheets = 5) : m_sheets(sheets) { }
    void set(int sheet, int row, int col, const QString &text) { m_cells[{sheet, row, col}] = text; }
    int sheetCount() const override { return m_sheets; }
    QString text(int sheet, int row, int col) const override;

private:
    struct Key {
        int sheet, row, col;
        bool operator<(const Key &o) const { return std::tie(sheet, row, col) < std::tie(o.sheet, o.row, o.col); }
    };
    int m_sheets;
    std::map<Key, QString> m_cells;
};

using meet::kBoysSheet;
using meet::kFirstAthleteRow;
using meet::kFirstRelayRow;
using meet::kGirlsSheet;
using meet::kLastAthleteRow;
using meet::kLastRelayRow;
using meet::kRelaySheet;
using meet::kTeamSheet;

/// The team's particulars of sheet 2, C5 to C15, as the import stores them.
struct WorkbookTeam {
    QString Naam, Afkort, Bestuurder, Adres1, Adres2, Plek, Pkode, Tel, Fax, Self, Epos;
};

/// One athlete row of sheet 4 or 5.
struct WorkbookAthlete {
    int row = 0;
    QString Bnom, age, Naam, Van, ID; ///< columns A to E as typed
    QStringList events; ///< columns F to BF
    /// Column B read as a number.
    double Oud() const;
    /// The event cells holding any text, a blank included.
    int eventCount() const;
};

/// One row of the relay sheet that is marked for boys (D), girls (E) or both.
struct WorkbookRelayRow {
    int row = 0;
    QString age; ///< column C
    bool boys = false, girls = false;
    QStringList cells; ///< columns F to P
};

struct TeamWorkbook {
    WorkbookTeam team;
    std::vector<WorkbookRelayRow> relays;
    std::vector<WorkbookAthlete> boys, girls;
    /// Athletes listed on after the last row read (kLastAthleteRow), up to the first empty age: not read.
    int boysNotRead = 0, girlsNotRead = 0;
};

/// Reads every cell a team workbook carries for the import, the summary and the entry test, the
/// athlete sheets to row kLastAthleteRow. None when it has fewer than five sheets or no team name in
/// C5 of sheet 2.
std::optional<TeamWorkbook> readTeamWorkbook(const WorkbookCells &cells);

/// What the browser shows of a workbook: team name and abbreviation, athletes on sheets 4 and 5.
struct WorkbookSummary {
    QString name, abbreviation;
    int boys = 0, girls = 0;
    int boysNotRead = 0, girlsNotRead = 0; ///< see TeamWorkbook
};
WorkbookSummary summaryOf(const TeamWorkbook &book);

/// One line of the entry test: "S"/"M" ("B"/"G" in English), the age read, names, filled event cells.
struct EntryTestRow {
    QString sex;
    double age = 0;
    QString Naam, Van;
    int events = 0;
};
/// The boys then the girls, most events first; equal counts keep the sheet order.
std::vector<EntryTestRow> testWorkbookEntries(const TeamWorkbook &book, Language language);

using meet::workbookAgeBand;

/// A best performance typed into an event cell: up to two characters none ("0", 0); otherwise the
/// text and its seconds by the colons in it (none: the number; 1 or 4 and more: minutes and
/// seconds; 2: hours, minutes, seconds; 3: days of 60 hours before them, as the workbook has always read it).
BestPerformance workbookBestPerformance(const QString &cell);

/// The lookups of the import, built once from the catalogue and the programme.
class WorkbookEvents {
public:
    WorkbookEvents(const std::vector<EventDefinition> &definitions, const std::vector<ProgrammeRow> &programme);

    /// The definitions an athlete's event cell at `sheetColumn` (F..BF) enters, in catalogue order.
    std::vector<const EventDefinition *> athleteCell(const QString &sm, double age, int sheetColumn) const;
    /// The definitions a relay cell at `sheetColumn` (F..P) enters for a row of that age (not banded).
    std::vector<const EventDefinition *> relayCell(const QString &sm, double age, int sheetColumn) const;
    /// The round a new entry of the definition goes into: its earliest stage on the programme below
    /// a B competition (heats before a quarter-final ... before a final), the final when it has none.
    Level entryLevel(int definition) const;

private:
    std::vector<const EventDefinition *> lookUp(const QString &sm, double age, int type) const;
    const std::vector<EventDefinition> &m_definitions;
    QHash<QString, std::vector<int>> m_byKey; // "SM|Oud|Besk" -> definitions in order
    QHash<int, Level> m_level;
};

} // namespace dovrin::entries
