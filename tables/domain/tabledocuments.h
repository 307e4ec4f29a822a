#pragma once

#include "common/core/language.h"
#include "tables/domain/meetdata.h"
#include "tables/domain/tablerows.h"

#include "common/docs/printcontrol.h"

#include <array>
#include <vector>

namespace dovrin::tables {

/// File names of the documents, in the data folder.
QString pointsTableFileName(Language language); ///< "Tabel.doc" / "Table.doc"
QString itemsOrderTableFileName(Language language); ///< "ATabel.doc" / "ETabel.doc"
QString comparisonFileName(Language language); ///< "Vergelyk.doc" / "Compare.doc"
QString altitudeFileName(Language language); ///< "Aanpas.doc" / "Adjust.doc"
/// The full path of a document in the data folder.
QString documentFile(const meet::FolderPaths &paths, const QString &fileName);

constexpr int kTableEntries = 201; // every fifth points value from the top down to 0

/// The performances of one printed table, entry n for `topPoints` - 5n points, and their hand
/// times; repeated values are left on one row only (0: a blank cell).
struct TableLists {
    std::array<double, kTableEntries> performances{};
    std::array<double, kTableEntries> handTimes{};
};

/// Seconds taken off an electronic time for its hand time: 0.24 below 300 m, 0.14 from 300 m.
double handTimeOffset(const QString &shortName);

/// The hand time printed beside an electronic time: tenths taken down after the offset.
double handTime(double electronic, double offset);

TableLists computeTableLists(const TableRowValues &row, int topPoints);

/// A definition whose KA was not set has no points table (its coefficients read 0): the documents
/// print no table and no comparison line for it.
bool hasPointsTable(const TableRowValues &row);

/// "Seuns  12 Jaar", "Junior Mans 19 Jaar", "Mans" ... by gender letter and age.
QString groupCaption(const QString &gender, double age, Language language);

/// The heading line of a printed table: group, full name, note and, for timed kinds away from
/// sea level, the altitude in use.
QString tableHeading(const TableRowValues &row, Language language, const QString &levelText);

/// The heading's two parts: group, full name and note; and "Hoogte gebruik: 1500m" ("Height
/// used: ") or empty. In the heading six blanks stand between them.
std::pair<QString, QString> tableHeadingParts(const TableRowValues &row, Language language, const QString &levelText);

/// The table of one points table: header, 51 value rows of four column pairs, closing row.
docs::Table pointsTableLayout(const TableRowValues &row, const TableLists &lists, int topPoints, Language language);

/// Appends the heading and table of one row to the open document.
void printPointsTable(docs::PrintControl &printer, const TableRowValues &row, int topPoints, const QString &levelText,
                      Language language);

/// "Vertoon": the marked rows' tables, one a page, saved as Tabel.doc / Table.doc. Rows without
/// a points table are passed over.
void printMarkedTables(docs::PrintControl &printer, const QString &file, Language language,
                       const std::vector<TableRowValues> &marked, const QString &levelText);

/// The print-list page's "Vertoon": numbered pages under the list's title, one table a page.
void printTableList(docs::PrintControl &printer, const QString &file, Language language,
                    const std::vector<TableRowValues> &marked, const QString &levelText);

/// The text of one line's first cell in the comparison.
QString comparisonItemText(const TableRowValues &row, Language language);

/// "Vergelyk": the performance for 300 .. 1000 points of every marked table, in landscape; rows
/// without a points table get no line.
void compareTables(docs::PrintControl &printer, const QString &file, Language language,
                   const std::vector<TableRowValues> &marked, const QString &levelText, bool handTimed);

/// Whether the altitude document lists an event type: not kind 10, and an adjustment at 2000 m.
bool listsAltitude(const meet::EventType &type);

/// "Aanpas": the altitude adjustments of the event types.
void printAltitudeAdjustments(docs::PrintControl &printer, const QString &file, Language language,
                              const std::vector<meet::EventType> &types);

} // namespace dovrin::tables
