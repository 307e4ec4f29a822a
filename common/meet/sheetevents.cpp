/*
 * Builds two lookup tables, one per gender, telling which event type a workbook column means at
 * each age, and converts between table columns and sheet columns. Each table is filled once from
 * the column list, on first use, and then shared read-only. A lookup goes from an athlete's age
 * through its band to a row, and from a sheet column to a table column; the two together pick the
 * cell.
 */
#include "common/meet/sheetevents.h"

#include "common/core/ages.h"

#include <QString>
#include <QStringList>

#include <cmath>

namespace dovrin::meet {

namespace {

/// Column, event type, and the ages that hold it for boys and for girls ("6-90", "13-14,19", "").
struct Column {
    int col;
    int type;
    const char *boys;
    const char *girls;
};

// Columns 48 to 50 have no entry, so their cells stay 0, as do ages outside an entry's ranges.
// Column 32 gives girls type 35 at 13, 14 and 19, but 0 at 15.
constexpr Column kColumns[] = {
    {1, 1, "6-90", "6-90"},     {2, 2, "6-90", "6-90"},     {3, 3, "6-90", "6-90"},     {4, 4, "6-90", "6-90"},
    {5, 5, "6-90", "6-90"},     {6, 6, "6-90", "6-90"},     {7, 7, "6-90", "6-90"},     {8, 8, "6-90", "6-90"},
    {9, 9, "6-90", "6-90"},     {10, 10, "6-90", "6-90"},   {11, 11, "6-90", "6-90"},   {12, 12, "8-90", "9-90"},
    {13, 13, "14-90", "14-90"}, {14, 14, "14-90", "14-90"}, {15, 15, "14-90", "14-90"}, {16, 16, "14-90", "14-90"},
    {17, 42, "8-90", "8-90"},   {18, 43, "8-90", "8-90"},   {19, 44, "14-90", "14-90"}, {20, 45, "13-90", "13-90"},
    {21, 46, "8-90", "8-90"},   {22, 47, "12-90", "12-90"}, {23, 48, "12-90", "12-90"}, {24, 49, "14-90", "14-90"},
    {25, 28, "10-11", "10-11"}, {26, 29, "12", "12-13"},    {27, 30, "13", "14"},       {28, 31, "14", "14-15"},
    {29, 32, "14-15", "16-90"}, {30, 33, "16-90", ""},      {31, 34, "12", "12"},       {32, 35, "13-14", "13-14,19"},
    {33, 36, "14-90", "14-90"}, {34, 37, "16-90", "16-90"}, {35, 50, "12-90", "14-90"}, {36, 51, "12-90", "12-90"},
    {37, 52, "14-90", "14-90"}, {38, 53, "14-90", "14-90"}, {39, 54, "14-90", "14-90"}, {40, 55, "17-90", "17-90"},
    {41, 56, "17-90", "20"},    {42, 38, "14-90", "14-90"}, {43, 39, "14-90", "14-90"}, {44, 40, "14-90", "14-90"},
    {45, 41, "14-90", "14-90"}, {46, 62, "6-19", "6-19"},   {47, 61, "6-19", "6-19"},   {51, 17, "8-9", "8-9"},
    {52, 18, "6-13", "6-13"},   {53, 19, "6-90", "6-90"},   {54, 20, "14-90", "14-90"}, {55, 21, "14-90", "14-90"},
    {56, 22, "14-90", "14-90"}, {57, 23, "14-90", "14-90"}, {58, 24, "8-90", "8-90"},   {59, 25, "14-90", "14-90"},
    {60, 26, "14-90", "14-90"}, {61, 27, "14-90", "14-90"}, {62, 57, "10-25", "10-25"}, {63, 58, "14-90", "14-90"},
    {64, 59, "14-90", "14-90"}, {65, 60, "14-90", "14-90"}, {66, 64, "14-90", "14-90"}, {67, 63, "14-90", "14-90"},
};

// Row r holds age code r + 5: the years 6 to 25, then the masters bands.
int ageOfRow(int row) { return ageForCode(row + 5); }

bool inRanges(int age, const char *ranges)
{
    // An empty list yields no parts and so matches no age, as for girls in column 30.
    for (const QString &range : QString::fromLatin1(ranges).split(u',', Qt::SkipEmptyParts)) {
        const QStringList ends = range.split(u'-');
        // A single age such as 12 splits into one part, which serves as both first and last.
        const int low = ends.first().trimmed().toInt();
        const int high = ends.last().trimmed().toInt();
        if (age >= low && age <= high)
            return true;
    }
    return false;
}

SheetEvents build(bool boys)
{
    SheetEvents t;
    for (int row = 1; row < SheetEvents::kRows; ++row) {
        t.cells[size_t(row)][0] = ageOfRow(row);
        for (const Column &c : kColumns)
            if (inRanges(ageOfRow(row), boys ? c.boys : c.girls))
                t.cells[size_t(row)][size_t(c.col)] = c.type;
    }
    return t;
}

} // namespace

// Test for -1 before handing the result to at(), which does not check its index. A lastRow of 20
// limits the search to the single years.
int SheetEvents::rowForAge(int age, int lastRow) const
{
    for (int row = 1; row <= lastRow && row < kRows; ++row)
        if (at(row, 0) == age)
            return row;
    return -1;
}

double workbookAgeBand(double age) { return age <= kOpenAgeCode ? age : std::floor(age / 5) * 5; }

int athleteSheetColumn(int c)
{
    if (c >= 1 && c <= 47)
        return c + 5;
    // Sheet column 53 follows 52 directly, so the jump over table columns 48 to 61 changes the
    // offset: 47 gives 52 and 62 gives 53.
    if (c >= 62 && c <= 67)
        return c - 9;
    return 0;
}

int tableColumnOfAthleteSheet(int w)
{
    if (w >= kFirstEventColumn && w <= 52)
        return w - 5;
    if (w >= 53 && w <= kLastAthleteEventColumn)
        return w + 9;
    return 0;
}

// Table columns 62 to 64 stand on both sheets: 62 is column 14 here and 53 on the athlete sheets.
int relaySheetColumn(int c) { return c >= 54 && c <= 64 ? c - 48 : 0; }

int tableColumnOfRelaySheet(int w) { return w >= kFirstEventColumn && w <= kLastRelayEventColumn ? w + 48 : 0; }

const SheetEvents &sheetEventsBoys()
{
    static const SheetEvents t = build(true);
    return t;
}

const SheetEvents &sheetEventsGirls()
{
    static const SheetEvents t = build(false);
    return t;
}

} // namespace dovrin::meet
