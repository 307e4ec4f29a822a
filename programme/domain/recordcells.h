#pragma once

#include "common/core/language.h"
#include "programme/domain/documentdata.h"

#include <QStringList>

namespace dovrin::programme {

/// The record cells of one event of the standard programme: one entry per active set that holds a
/// record of it, with the padding blanks that push the next set's entry along.
struct RecordCells {
    QStringList value, holder, team, venue, date;
    /// What the event adds to the page's line counter besides its own line.
    int lines = 0;

    /// A cell's text as its entries follow one another (padding included).
    static QString joined(const QStringList &entries) { return entries.join(QString()); }
    /// A cell as printed: each set's entry on a line of its own.
    static QString printed(const QStringList &entries);
    /// True when the value cell holds more than blanks: only then does the event get record cells.
    bool shown() const { return !joined(value).trimmed().isEmpty(); }
};

/// The records of `tnom` in the active sets, in their order. `tipe` is the event's type (0 when
/// the definition is unknown: the value is then empty); `allData` adds holder, team, venue and date.
RecordCells buildRecordCells(const RecordIndex &records, const std::vector<RecordSetRow> &sets, int tnom,
                             EventKind kind, bool allData, RecordDate date, Language l);

} // namespace dovrin::programme
