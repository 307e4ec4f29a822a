#pragma once

#include <array>
#include <cstddef>

namespace dovrin::meet {

/// Which event type each column of a team workbook stands for, by age: rows 1 to 20 are the ages
/// 6 to 25, rows 21 to 33 the bands 30, 35 ... 90; column 0 holds the row's age, columns 1 to 67
/// the event type (Nom of the catalogue), 0 for none. Row 0 is not used.
struct SheetEvents {
    static constexpr int kRows = 34;
    static constexpr int kCols = 68;
    std::array<std::array<int, kCols>, kRows> cells{};

    int at(int row, int col) const { return cells[std::size_t(row)][std::size_t(col)]; }
    /// The row among 1..lastRow whose age is `age`; -1 without one.
    int rowForAge(int age, int lastRow = kRows - 1) const;
};

/// The boys' and men's columns.
const SheetEvents &sheetEventsBoys();
/// The girls' and women's columns.
const SheetEvents &sheetEventsGirls();

/// The age row an athlete's cells are looked up in: the age up to 25, above it the whole part of
/// age / 5 times 5 (27 gives 25, 34 gives 30).
double workbookAgeBand(double age);

/// The one column layout of the team workbook's athlete sheets, for every reader and writer: table
/// columns 1..47 stand in sheet columns F..AZ (6..52) and 62..67 in BA..BF (53..58); columns 48..61
/// have no place there. Sheet columns count from 1 (A). 0 when there is none.
int athleteSheetColumn(int tableColumn);
/// The table column an athlete-sheet column stands for; 0 outside F..BF.
int tableColumnOfAthleteSheet(int sheetColumn);
/// The relay sheet: table columns 54..64 in F..P (6..16); 0 when there is none.
int relaySheetColumn(int tableColumn);
int tableColumnOfRelaySheet(int sheetColumn);

/// The first and last event column of the athlete sheets (F, BF) and of the relay sheet (F, P).
constexpr int kFirstEventColumn = 6;
constexpr int kLastAthleteEventColumn = 58;
constexpr int kLastRelayEventColumn = 16;

} // namespace dovrin::meet
