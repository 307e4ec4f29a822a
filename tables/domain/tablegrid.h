#pragma once

#include "core/language.h"
#include "pointstable.h"

#include <QStringList>

#include <functional>

namespace dovrin::tables {

/// The grid filters of the table page.
enum ItemFilter : int { AllItems = 0, OfficialItems = 1, OwnItems = 2 };
enum AgeFilter : int { AllAges = 0, MeetingAges = 1 };

/// Whether a row is listed under the filters. An item filter other than 0 and 1 lists own rows,
/// an age filter other than 0 the meeting's ages (both bounds inclusive).
bool passesFilter(const PointsTableRow &row, int itemFilter, int ageFilter, int ageMin, int ageMax);

/// Columns of the table grid `flxItems`.
enum ItemsColumn : int {
    IcMark = 0,
    IcGender = 1,
    IcBesk = 2,
    IcAge = 3,
    IcShortName = 4, ///< Bska on both language forms
    IcNote = 5,
    IcOfficial = 6,
    IcStd = 7,
    IcCrv = 8,
    IcTop = 9,
    IcBot = 10,
    IcT = 11,
    IcB = 12,
    IcHeight0 = 13, ///< H1000m .. H2000m in 13 .. 23
    IcHandReg = 24,
    IcFullName = 25, ///< Ita
    IcKind = 26,
    kItemsColumns = 27,
};

/// Columns of the print-list grid `flxPrint`.
enum PrintColumn : int {
    PcMark = 0,
    PcGender = 1,
    PcBesk = 2,
    PcAge = 3,
    PcShortName = 4, ///< Bska / Bske by the form's language
    PcNote = 5,
    PcOfficial = 6,
    PcStd = 7,
    PcCrv = 8,
    PcTop = 9,
    PcBot = 10,
    PcT = 11,
    PcB = 12,
    PcHeight = 13, ///< read by nothing
    PcHandReg = 14,
    PcFullName = 15, ///< Ita / Ite by the form's language
    PcKind = 16,
    kPrintColumns = 17,
};

/// The cells of a freshly filled `flxItems` row: a blank mark, then the row's fields.
QStringList itemsGridRow(const PointsTableRow &row);

/// Print-list age choices.
enum PrintAges : int { PrintAllAges = 0, PrintPrimaryAges = 1, PrintHighSchoolAges = 2 };

/// Whether the print list takes a row: primary ages are below 14, high-school ages 14 to 19; a row
/// without an age is taken only for all ages. "Official only" leaves out rows whose Amp is a text
/// other than "J"; a row without any Amp stays.
bool takenForPrintList(const PointsTableRow &row, int ages, bool officialOnly);

/// The cells of a freshly read `flxPrint` row; the short and full names follow the language.
QStringList printGridRow(const PointsTableRow &row, Language language);

/// The values of a grid row that the calculator and the documents use, read from its cell texts.
struct TableRowValues {
    QString gender;     ///< "S" male, anything else female
    double besk = 0;    ///< the event type's number
    double age = 0;
    QString shortName;  ///< the number it begins with gives the hand-time offset
    QString note;
    double standard = 0, crv = 0, top = 0, bot = 0, t = 0, b = 0;
    double handAdjustment = 0;
    QString fullName;
    double kind = 0;
};

/// Reads a `flxItems` row (cells 0 .. 26) or a `flxPrint` row (cells 0 .. 16); numbers are the
/// leading numbers of the cells.
TableRowValues itemsRowValues(const std::function<QString(int)> &cell);
TableRowValues printRowValues(const std::function<QString(int)> &cell);

/// The "Merk Groep" test of one row: gender option 0 male ("S"), 1 female ("M"), 2 both; ages
/// inclusive; the event passes for the all-items text or an equal full name (exact texts).
bool groupMatches(const QString &gender, const QString &ageCell, const QString &fullName, int genderOption, double from,
                  double to, const QString &itemText, const QString &allItemsText);

} // namespace dovrin::tables
