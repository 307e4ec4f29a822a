#pragma once

#include "programme/domain/catalogue.h"
#include "common/core/language.h"
#include "common/core/levels.h"
#include "common/meet/meetdata.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace dovrin::db {
class Database;
class Recordset;
} // namespace dovrin::db

namespace dovrin::programme {

/// The sixteen columns of the programme grid.
enum ProgCol {
    ColNo = 0,
    ColSub,
    ColTime,
    ColGender,
    ColAge,
    ColItem,
    ColLevel,
    ColWhere,
    ColRecord, ///< position of the stored row when the grid was filled; "0" for an edited row
    ColTabVerw,
    ColInvoer,
    ColHE,
    ColItem2,
    ColWind,
    ColEng,
    ColDay,
    kProgCols
};

/// One grid row: kProgCols cells of text.
using ProgrammeGridRow = QStringList;
using ProgrammeRows = std::vector<ProgrammeGridRow>;

using meet::ProgrammeRow;

/// The grid row of a stored item, texts in the form's language.
ProgrammeGridRow buildProgrammeGridRow(const ProgrammeRow &item, const Catalogue &catalogue, Language l);

/// The stored programme in the order Draws, Nommer, Sub, as grid rows.
ProgrammeRows loadProgrammeGrid(db::Database &meeting, const Catalogue &catalogue, Language l);

/// Re-renders the language-dependent cells (gender, item, level) of rows built or edited in `from`.
/// The level a grid's level cell names, in the form's language or the other one (a row typed
/// before a language switch, an older workbook); none when it names none.
std::optional<Level> levelOfCell(const QString &cell, Language l);

void retranslateRows(ProgrammeRows &rows, const Catalogue &catalogue, Language from, Language to);

/// The age list of the editor from MinGrens to MaxGrens (age codes), each with a leading blank;
/// codes above 25 stand for 25 + 5 x (code - 25).
QStringList ageList(int minCode, int maxCode);

/// One entry of the editor's event list and its definition number.
struct ItemChoice {
    QString text;
    int nommer = 0;
};
/// The definitions of a gender and age whose type is known; only official ones when asked.
std::vector<ItemChoice> fillItemCombo(const Catalogue &catalogue, bool male, int age, bool officialOnly, Language l);

/// The four display orders of the grid.
enum class DisplayOrder { Number, Event, GenderAge, GenderAgeEvent };
void sortProgrammeRows(ProgrammeRows &rows, DisplayOrder order);

/// Takes the row at `from` out and puts it in at `to` (0-based); false, and nothing moved, when
/// either is outside the rows or they are the same.
bool moveProgrammeRow(ProgrammeRows &rows, int from, int to);

/// What "Gaan voort" renumbers.
struct RenumberOptions {
    bool allEvents = true;
    double begin = 1; ///< first number of a range
    double end = 0; ///< last number of a range
    double newStart = 1; ///< first new number of a range
    bool keepSubs = true;
};
/// Renumbers the rows in their shown order; only columns 0 and 1 change.
void renumberEvents(ProgrammeRows &rows, const RenumberOptions &options);

} // namespace dovrin::programme
