#pragma once

#include "common/core/language.h"
#include "entries/domain/entryrows.h"
#include "entries/domain/meetdata.h"

#include <QStringList>

#include <vector>

namespace dovrin::entries {

/// How much of the best-performance cell the entry mark fills, in percent.
enum EntryMark : int {
    MarkNone = 0, ///< not touched, or ticked an event off the programme
    MarkUnticked = 30, ///< unticked since the fill
    MarkTicked = 60, ///< ticked since the fill, event on the programme
    MarkStored = 100, ///< an entry row was stored when the grid was filled
};

/// One line of an entry grid: an event the athlete (or, in the relay grid, the team) may enter,
/// with the values of its stored row carried for the save.
struct EntryLine {
    int definition = -1; ///< index into the event definitions
    int Tnom = 0;
    QString description;
    bool onProgramme = false;

    /// The stored row shown (the last of the event in the order Tnom, Uvlak); zeros when none.
    EntryRow row = unstoredEntryRow();
    int storedRows = 0;

    QString pb; ///< the best performance as shown or typed (column 0)
    QString pbFilled; ///< what the fill put there (column 14)
    double pb2 = 0; ///< the stored PB2 (column 15)
    bool ticked = false;
    int mark = MarkNone;
    bool resultMark = false; ///< the stored row holds a result; the line cannot be toggled

    bool stored() const { return storedRows > 0; }
    /// Ticked, unticked or typed since the fill: work a save would write or a refill would drop.
    bool changed() const { return ticked != stored() || pb != pbFilled; }
    bool hasResult() const { return entries::hasResult(row); }
    /// Entered for the team save: ticked, or a best performance typed beside it (blanks are none).
    bool enteredAsRelay() const { return ticked || !pb.trimmed().isEmpty(); }
    /// The 17 cells of the grid row.
    QStringList cells() const;
};

enum class EntryGridKind { Athlete, Relay };

/// What the grid offers: the athlete's gender and age group, and the programme-only view.
struct EntryFilter {
    QString gender; ///< "S" or "M"; blank when no athlete is chosen
    int ageGroup = 0; ///< see entryAgeGroup
    bool programmeOnly = false;
};

/// The lines a grid offers, in the order of the definitions. The athlete grid holds the events of
/// the athlete's gender and age group within the meeting's age limits (none while no athlete with an
/// age group above 5 is chosen); the relay grid every relay within the limits.
std::vector<EntryLine> eligibleLines(const MeetData &data, EntryGridKind kind, const EntryFilter &filter, Language l);

/// Ticks the lines of the stored rows and carries their values; the last row of an event wins.
/// Returns how many rows matched a line (every round of an event counts).
int applyStoredRows(std::vector<EntryLine> &lines, const std::vector<EntryRow> &rows, EntryGridKind kind, Language l);

/// What the grid shows for a stored row without a best performance: a blank on the Afrikaans
/// athlete screen, "0" on the English one and in the relay grids.
QString noBestPerformance(EntryGridKind kind, Language l);

/// A click on a line: ticks or unticks it and clears its best performance. A line whose stored
/// row holds a result does not change. Returns the change of the entered-events counter.
struct ToggleOutcome {
    bool changed = false;
    int countChange = 0;
};
ToggleOutcome toggleLine(EntryLine &line);
/// A best performance typed on a line that is not ticked ticks it, keeping what was typed; blanks
/// tick nothing.
ToggleOutcome enterForBestPerformance(EntryLine &line);

/// "Items: 3" ("Events: 3"), with " - Oorskry die maksimum!" when above the maximum.
QString counterText(int count, double maximum, Language l);
inline bool counterExceeds(int count, double maximum) { return count > maximum; }

/// Re-renders the language-dependent parts of the lines (descriptions, an untouched blank best
/// performance) after a change of language.
void retranslateLines(std::vector<EntryLine> &lines, const MeetData &data, EntryGridKind kind, Language from,
                      Language to);

} // namespace dovrin::entries
