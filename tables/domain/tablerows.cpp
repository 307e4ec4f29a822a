/*
 * Tests and reads stored points-table rows directly, with no grid in between. The row filters work
 * on the raw fields, while tableRowValues first gathers a row into one record, which groupMatches
 * then tests. Numbers pass through numberOf, so filters and records read a field the same way.
 */
#include "tables/domain/tablerows.h"

#include "common/core/ages.h"
#include "common/core/numbers.h"

#include <cmath>

namespace dovrin::tables {

namespace {

// A missing Amp gives an empty text and so counts as not official.
bool isOfficial(const PointsTableRow &row) { return row.col[PtAmp].toString() == u"J"; }

double numberOf(const PointsTableRow &row, int column) { return leadingNumber(cellText(row.col[size_t(column)])); }

} // namespace

bool passesFilter(const PointsTableRow &row, int itemFilter, int ageFilter, int ageMin, int ageMax)
{
    if (itemFilter == OfficialItems && !isOfficial(row))
        return false;
    // Own rows are those not marked "J", including rows without an Amp.
    if (itemFilter != AllItems && itemFilter != OfficialItems && isOfficial(row))
        return false;
    if (ageFilter != AllAges) {
        const double age = numberOf(row, PtOud);
        return ageMin <= age && age <= ageMax;
    }
    return true;
}

bool takenForPrintList(const PointsTableRow &row, int ages, bool officialOnly)
{
    const QVariant &age = row.col[PtOud];
    const bool hasAge = age.isValid() && !age.isNull();
    const double years = numberOf(row, PtOud);
    if (ages == PrintPrimaryAges && !(hasAge && years <= kLastPrimaryAge))
        return false;
    // Starts just above the bound that the primary choice includes, so no age falls into both
    // groups or between them.
    if (ages == PrintHighSchoolAges && !(hasAge && years > kLastPrimaryAge && years <= kLastHighSchoolAge))
        return false;
    const QVariant &amp = row.col[PtAmp];
    // The null tests come first because a missing Amp would also differ from "J" and the row would
    // be dropped. Here such a row stays, whereas passesFilter leaves it out of the official items.
    if (officialOnly && amp.isValid() && !amp.isNull() && amp.toString() != u"J")
        return false;
    return true;
}

// The language picks the short and full names only. groupMatches compares the full name exactly,
// so its item text must be in the language used here.
TableRowValues tableRowValues(const PointsTableRow &row, Language names)
{
    const bool english = names == Language::English;
    TableRowValues v;
    v.gender = cellText(row.col[PtSM]);
    v.besk = numberOf(row, PtBesk);
    v.age = numberOf(row, PtOud);
    v.shortName = cellText(row.col[english ? PtBske : PtBska]);
    v.note = cellText(row.col[PtNota]);
    v.standard = numberOf(row, PtStd);
    v.crv = numberOf(row, PtCrv);
    v.top = numberOf(row, PtTop);
    v.bot = numberOf(row, PtBot);
    v.t = numberOf(row, PtT);
    v.b = numberOf(row, PtB);
    v.handAdjustment = numberOf(row, PtHandReg);
    v.fullName = cellText(row.col[english ? PtIte : PtIta]);
    // Floor takes 2.9 to 2. It differs from a plain cast below zero, where -0.5 becomes -1 and not
    // 0.
    v.kind = eventKind(int(std::floor(numberOf(row, PtTipe))));
    return v;
}

bool groupMatches(const TableRowValues &row, int genderOption, double from, double to, const QString &itemText,
                  const QString &allItemsText)
{
    const bool genderPasses =
        (genderOption == 0 && row.gender == u"S") || (genderOption == 1 && row.gender == u"M") || genderOption == 2;
    const bool agePasses = from <= row.age && row.age <= to;
    const bool eventPasses = itemText == allItemsText || itemText == row.fullName;
    return genderPasses && agePasses && eventPasses;
}

} // namespace dovrin::tables
