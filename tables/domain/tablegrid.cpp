/*
 * Moves points-table rows between storage and the two grids as texts, and decides which rows are
 * listed, printed or marked. Going out, cellsOf lays a row's fields out as cell texts; coming
 * back, rowValues picks them up again by column index. The field lists here and the Ic and Pc
 * column enums must therefore keep the same order. Nothing is held between calls, as each result
 * depends on the arguments alone.
 */
#include "tablegrid.h"

#include "core/numbers.h"

namespace dovrin::tables {

namespace {

bool isOfficial(const PointsTableRow &row) { return row.col[PtAmp].toString() == u"J"; }

// The first cell is the blank mark, so the field at list position n lands in grid column n + 1. A
// negative entry gives an empty cell, which keeps the columns after it in place.
QStringList cellsOf(const PointsTableRow &row, std::initializer_list<int> columns)
{
    QStringList cells{u" "_qs};
    for (int c : columns)
        cells << (c < 0 ? QString() : cellText(row.col[size_t(c)]));
    return cells;
}

// Columns 1 to 12 are numbered alike in both grids, so the Ic constants serve for either. The last
// three differ, for example hand adjustment in 24 or 14, and are passed in. Renumbering the first
// twelve in one enum alone would break the reading of the other grid.
TableRowValues rowValues(const std::function<QString(int)> &cell, int handReg, int fullName, int kind)
{
    TableRowValues v;
    v.gender = cell(IcGender);
    v.besk = leadingNumber(cell(IcBesk));
    v.age = leadingNumber(cell(IcAge));
    v.shortName = cell(IcShortName);
    v.note = cell(IcNote);
    v.standard = leadingNumber(cell(IcStd));
    v.crv = leadingNumber(cell(IcCrv));
    v.top = leadingNumber(cell(IcTop));
    v.bot = leadingNumber(cell(IcBot));
    v.t = leadingNumber(cell(IcT));
    v.b = leadingNumber(cell(IcB));
    v.handAdjustment = leadingNumber(cell(handReg));
    v.fullName = cell(fullName);
    v.kind = leadingNumber(cell(kind));
    return v;
}

} // namespace

bool passesFilter(const PointsTableRow &row, int itemFilter, int ageFilter, int ageMin, int ageMax)
{
    if (itemFilter == OfficialItems && !isOfficial(row))
        return false;
    if (itemFilter != AllItems && itemFilter != OfficialItems && isOfficial(row))
        return false;
    // With bounds 13 and 19, an age of 19 is listed and 20 is not. Bounds in reverse order list
    // nothing.
    if (ageFilter != AllAges) {
        const double age = leadingNumber(cellText(row.col[PtOud]));
        return ageMin <= age && age <= ageMax;
    }
    return true;
}

QStringList itemsGridRow(const PointsTableRow &row)
{
    // Twelve fields, eleven heights and three closing fields follow the mark: 27 cells, matching
    // kItemsColumns.
    return cellsOf(row, {PtSM, PtBesk, PtOud, PtBska, PtNota, PtAmp, PtStd, PtCrv, PtTop, PtBot, PtT, PtB, PtH1000,
                         PtH1000 + 1, PtH1000 + 2, PtH1000 + 3, PtH1000 + 4, PtH1000 + 5, PtH1000 + 6, PtH1000 + 7,
                         PtH1000 + 8, PtH1000 + 9, PtH1000 + 10, PtHandReg, PtIta, PtTipe});
}

bool takenForPrintList(const PointsTableRow &row, int ages, bool officialOnly)
{
    const QVariant &age = row.col[PtOud];
    // Tested beside the number, so that a missing age can't pass as a low one.
    const bool hasAge = age.isValid() && !age.isNull();
    const double years = leadingNumber(cellText(age));
    if (ages == PrintPrimaryAges && !(hasAge && years < 14))
        return false;
    if (ages == PrintHighSchoolAges && !(hasAge && years > 13 && years < 20))
        return false;
    const QVariant &amp = row.col[PtAmp];
    if (officialOnly && amp.isValid() && !amp.isNull() && amp.toString() != u"J")
        return false;
    return true;
}

QStringList printGridRow(const PointsTableRow &row, Language language)
{
    const bool english = language == Language::English;
    // The -1 fills PcHeight; without it the hand adjustment would slip from column 14 to 13.
    return cellsOf(row, {PtSM, PtBesk, PtOud, english ? PtBske : PtBska, PtNota, PtAmp, PtStd, PtCrv, PtTop, PtBot,
                         PtT, PtB, -1, PtHandReg, english ? PtIte : PtIta, PtTipe});
}

TableRowValues itemsRowValues(const std::function<QString(int)> &cell) { return rowValues(cell, IcHandReg, IcFullName, IcKind); }

TableRowValues printRowValues(const std::function<QString(int)> &cell) { return rowValues(cell, PcHandReg, PcFullName, PcKind); }

bool groupMatches(const QString &gender, const QString &ageCell, const QString &fullName, int genderOption, double from,
                  double to, const QString &itemText, const QString &allItemsText)
{
    // An option other than 0, 1 or 2 matches no row.
    const bool genderPasses = (genderOption == 0 && gender == u"S") || (genderOption == 1 && gender == u"M") || genderOption == 2;
    const double age = leadingNumber(ageCell);
    const bool agePasses = from <= age && age <= to;
    const bool eventPasses = itemText == allItemsText || itemText == fullName;
    return genderPasses && agePasses && eventPasses;
}

} // namespace dovrin::tables
