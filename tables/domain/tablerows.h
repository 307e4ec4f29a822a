#pragma once

#include "common/core/eventkinds.h"
#include "common/core/language.h"
#include "tables/domain/pointstable.h"

#include <QString>

namespace dovrin::tables {

/// The grid filters of the table page.
enum ItemFilter : int { AllItems = 0, OfficialItems = 1, OwnItems = 2 };
enum AgeFilter : int { AllAges = 0, MeetingAges = 1 };

/// Whether a row is listed under the filters. An item filter other than 0 and 1 lists own rows,
/// an age filter other than 0 the meeting's ages (both bounds inclusive).
bool passesFilter(const PointsTableRow &row, int itemFilter, int ageFilter, int ageMin, int ageMax);

/// Print-list age choices.
enum PrintAges : int { PrintAllAges = 0, PrintPrimaryAges = 1, PrintHighSchoolAges = 2 };

/// Whether the print list takes a row: primary ages are below 14, high-school ages 14 to 19; a row
/// without an age is taken only for all ages. "Official only" leaves out rows whose Amp is a text
/// other than "J"; a row without any Amp stays.
bool takenForPrintList(const PointsTableRow &row, int ages, bool officialOnly);

/// The values of a points table that the calculator, the group marking and the documents use.
struct TableRowValues {
    QString gender; ///< "S" male, anything else female
    double besk = 0; ///< the event type's number
    double age = 0;
    QString shortName; ///< the number it begins with gives the hand-time offset
    QString note;
    double standard = 0, crv = 0, top = 0, bot = 0, t = 0, b = 0;
    double handAdjustment = 0;
    QString fullName;
    EventKind kind{}; ///< Tipe, whole: the catalogue holds whole numbers
};

/// A stored row's values, each number the leading number of its field's text; the short and full
/// names in `names` (Bska / Ita or Bske / Ite).
TableRowValues tableRowValues(const PointsTableRow &row, Language names);

/// The "Merk Groep" test of one row: gender option 0 male ("S"), 1 female ("M"), 2 both; ages
/// inclusive; the event passes for the all-items text or an equal full name (exact texts).
bool groupMatches(const TableRowValues &row, int genderOption, double from, double to, const QString &itemText,
                  const QString &allItemsText);

} // namespace dovrin::tables
