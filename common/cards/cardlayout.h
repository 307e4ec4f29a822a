#pragma once

#include "common/core/language.h"
#include "common/docs/table.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace dovrin::docs {
class PrintControl;
}

namespace dovrin::cards {

/// The officials' cards are printed by two programs whose texts differ in small wording: the
/// entries program's draw tab and the meeting program's next-round page.
enum class Wording { DrawTab, NextRound };

/// One entrant of a card: an athlete, or a relay team (name = the team's name, team = its
/// abbreviation). `position` is the lane, or the order of competing for field items; 0 is none.
struct CardEntrant {
    QString name, surname, team, vest;
    int heat = 0;
    int position = 0;
};

/// The options that shape every card.
struct CardOptions {
    Language language = Language::Afrikaans;
    Wording wording = Wording::DrawTab;
    bool namesFirst = false; ///< the "Alternatief" layout
    bool resultArea = true;
    bool certify = true;
    double fontSize = 8;
};

/// The heading block of one card, its texts as printed.
struct CardHeading {
    QString title;
    QString meeting, date, venue, itemNumber, itemLine, time, round, heat;
    struct Line {
        QString left, right;
    };
    /// The records block under "REKORDS": one line per record set (more than six grow the block).
    std::vector<Line> records;
    QString ownLogo; ///< picture file of the own logo; empty: none
};

/// A number with one blank before it where a minus sign would stand: " 4", "-4".
QString signedNumber(int n);
/// The card font sizes offered, 12 down to 6 in steps of 0.5; the ninth (8) is the usual one.
QStringList cardFontSizes();
/// The size a font box's text asks for; a text without a number gives 8, never an invisible 0.
double cardFontSize(const QString &text);
/// A record on a card heading: times as "h:mm:ss.00", " m:ss.00" or "#0.00", distances "##0.00".
QString headingRecordText(double value, bool timed);
/// The lap columns of a race: whole 400 m laps of the distance, 25 for an item text beginning "10k".
int lapCount(const QString &itemText);

/// Logos, the title and the heading block with the records. The caller starts the page.
void printCardHeading(docs::PrintControl &printer, const CardHeading &heading, const CardOptions &options);
/// The statements with their yes/no boxes and the officials' signature rows.
void printCertification(docs::PrintControl &printer, const CardOptions &options);

// ---- Lane cards ----

enum class LaneField { Lane, Number, Performance, Record, Wind, Place, Name, Surname, Team };
/// A lane table: its column format, its heading and which field each column shows.
struct LaneLayout {
    QString format;
    QString heading;
    std::vector<LaneField> fields;
};
struct LaneLine {
    int lane = 0;
    const CardEntrant *entrant = nullptr; ///< none: an empty lane
};
/// Every lane from 1 to `laneCount` gets one line, the heat's entrants in grid order each in the
/// next lane at or after the running one (an entrant without a lane, or in a lane already printed,
/// takes the next); entrants beyond `laneCount` are listed all the same.
std::vector<LaneLine> runningLanes(const std::vector<CardEntrant> &entrants, int heat, int laneCount);
/// The heat's entrants in grid order, each with its own lane, and no empty lanes.
std::vector<LaneLine> drawnLanes(const std::vector<CardEntrant> &entrants, int heat);
/// The table of the lines; names go in cell by cell, so "|" and ";" print as typed.
docs::Table laneTable(const LaneLayout &layout, const std::vector<LaneLine> &lines);
/// The result area of a lane card: `places` lines numbered 1.. in the place column.
docs::Table laneResultArea(const LaneLayout &layout, int places);

/// The lap counter's table for the runners of one heat that have a lane.
docs::Table lapCounterTable(const std::vector<CardEntrant> &entrants, int heat, int laps, const QString &heading);

// ---- Order cards (field events, vertical jumps, wind gauge) ----

enum class OrderField { None, Position, Number, Name, Surname, Team };
struct OrderColumn {
    double width = 0; ///< twips
    QString heading;
    OrderField field = OrderField::None;
};
/// A table of one row per position 1 .. `positions` under a heading row; each entrant of the heat
/// with a position stands on its row (a later one on the same position replaces an earlier one).
/// A position beyond `positions` grows the table to it, so no drawn entrant is left off.
/// `boxesFrom` (0: none) starts nine heading boxes of three columns each (vertical jumps).
docs::Table orderTable(const std::vector<OrderColumn> &columns, const std::vector<CardEntrant> &entrants, int heat,
                       int positions, int boxesFrom = 0);
/// The result area of the field cards: eight place rows numbered in `placeColumn` (from 0), the
/// cells left-aligned but `centredColumn`, the heading bold, the rows in 10 points.
docs::Table placeResultArea(const std::vector<OrderColumn> &columns, int placeColumn, int centredColumn);

/// Column widths from a list of twips.
std::vector<OrderColumn> orderColumns(const std::vector<double> &widths, const QStringList &headings,
                                      const std::vector<OrderField> &fields);

} // namespace dovrin::cards
