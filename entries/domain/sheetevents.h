#pragma once

#include <array>
#include <cstddef>

namespace dovrin::entries {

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
const SheetEvents &SheetEventsBoys();
/// The girls' and women's columns.
const SheetEvents &SheetEventsGirls();

} // namespace dovrin::entries
