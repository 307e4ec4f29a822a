#pragma once

#include "common/docs/document.h"
#include "common/docs/fonts.h"
#include "common/docs/table.h"

#include <QStringList>

namespace dovrin::docs {

/// A number or a time as a cell shows it ("7", " 12", "-1.5", "10,90", "1:49:03.20", "+2.1"):
/// such a cell is never wrapped and its column is never made narrower than it.
bool isNumericText(const QString &text);

/// A table as it is laid out and written: its columns and fonts after fitting.
struct FittedTable {
    Table table;
    FontSpec font; ///< the table's base font
};

/// Fits a table into `room` twips. Every column first gets the room its numbers and its longest
/// word need; when the columns are then wider than the room, the widest columns holding text are
/// narrowed (their text wraps at blanks), then the font is made smaller, and only then are the
/// other columns narrowed to what their numbers need. A table that fits stays as it was given.
FittedTable fitTable(const Table &table, const FontSpec &base, double room);

/// The room a table has on a page with these margins: the margins, and never closer to the
/// paper's edge than a printer can print.
double tableRoom(double pageWidth, double leftMargin, double rightMargin);

/// Twips a printer leaves blank at the paper's edge.
constexpr double PrintableEdge = 284; // 0.5 cm

/// What is wrong with the tables of a document as written: a table wider than the room of its
/// page, or a number or time wider than its cell. One line per fault; empty when all fit.
QStringList tableFitProblems(const Document &document);

} // namespace dovrin::docs
